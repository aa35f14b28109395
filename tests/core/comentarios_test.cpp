// A comment says what a block is for: a bare step number ("// 24.", "// 3 to 7", a number after a statement)
// points at a list no reader of the code has. README says in a few lines what the module does not do at all and
// points at docs/desvios.md, the one home of its departures.
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

namespace {

// One number ("24", "24.", "13.9", "2.a") or a run of them joined by ",", "and", "to" or "-".
const QString numeros = QStringLiteral(
    R"re([0-9]+(?:\.[0-9a-z]+)*\.?(?:\s*(?:,|and|to|-)\s*[0-9]+(?:\.[0-9a-z]+)*\.?)*)re");

// The lines of a file that hold a bare step number: a comment line of numbers alone anywhere, or numbers alone
// after a statement of a .cpp (a header's member may carry its place in the argument list it is read from).
QStringList NumerosSoltos(const QString& arquivo, const QString& texto)
{
    static const QRegularExpression so("^\\s*//\\s*" + numeros + "\\s*$");
    static const QRegularExpression depois("^.*\\S\\s*//\\s*" + numeros + "\\s*$");
    const bool codigo = arquivo.endsWith(".cpp");
    QStringList r;
    const QStringList linhas = texto.split('\n');
    for (int i = 0; i < linhas.size(); ++i)
        if (so.match(linhas[i]).hasMatch() || (codigo && depois.match(linhas[i]).hasMatch()))
            r << QString("%1:%2: %3").arg(arquivo).arg(i + 1).arg(linhas[i].trimmed());
    return r;
}

TEST(Comentarios, NenhumComentarioEhSoUmNumeroDePasso)
{
    const QString raiz = QStringLiteral(MOR3_FONTES);
    QStringList achados;
    int arquivos = 0;
    QDirIterator it(raiz, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++arquivos;
        achados << NumerosSoltos(f.fileName().mid(raiz.size() + 1), QString::fromUtf8(f.readAll()));
    }
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(achados.isEmpty()) << achados.join('\n').toStdString();
}

struct CasoComentario {
    const char* arquivo;
    const char* linha;
    bool solto;
};

const CasoComentario casosComentario[] = {
    {"sales/a.cpp", "    // 24.", true},
    {"sales/a.cpp", "// 3", true},
    {"sales/a.cpp", "\t//  13.9  ", true},
    {"sales/a.cpp", "        // 2.a", true},
    {"sales/a.cpp", "    // 15. and 16.", true},
    {"sales/a.cpp", "    // 3 to 7", true},
    {"sales/a.cpp", "    // 1., 2.", true},
    {"sales/a.cpp", "    // 8-10", true},
    {"sales/a.cpp", "    d.filial = p.filial;      // 1", true},
    {"sales/a.cpp", "    Grava(); // 24.", true},
    {"sales/a.h", "    // 24.", true},
    {"sales/a.h", "    QString cliente;          // 1", false},
    {"sales/a.cpp", "    // 21. the commission titles, with the document", false},
    {"sales/a.cpp", "    // the stock of every item, one document", false},
    {"sales/a.cpp", "    x = 2; // rounded to 2", false},
    {"schema/a.h", "void Passo(Esquema& e, bool force);   // 2017, 13", false},
    {"sales/a.cpp", "    const int passo = 24;", false},
};

TEST(Comentarios, AVerificacaoAcusaSoONumeroSolto)
{
    for (const CasoComentario& c : casosComentario)
        EXPECT_EQ(!NumerosSoltos(c.arquivo, QString::fromUtf8(c.linha)).isEmpty(), c.solto) << c.arquivo << ": " << c.linha;
}

// The section runs from its heading to the next heading of its level, or to the end.
TEST(Documentos, OQueNaoFazEhCurtoEApontaOsDesvios)
{
    const QString raiz = QStringLiteral(MOR3_FONTES) + "/..";
    QFile f(raiz + "/README.md");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    const QString titulo = QStringLiteral("\n## What it does not do\n");
    const qsizetype inicio = texto.indexOf(titulo);
    ASSERT_GE(inicio, 0) << "README has no \"What it does not do\"";
    const qsizetype fim = texto.indexOf("\n## ", inicio + titulo.size());
    const QString secao = texto.mid(inicio + 1, fim < 0 ? -1 : fim - inicio - 1);
    EXPECT_LE(secao.size(), 4000);
    EXPECT_TRUE(secao.contains("](docs/desvios.md)"));
    EXPECT_TRUE(QFile::exists(raiz + "/docs/desvios.md"));
}

} // namespace
