// Includes go one way: platform <- core <- shared <- the subsystem folders, never back; and a quoted include
// names its file from src/ or from the including file's own folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <QIODevice>
#include <QStringLiteral>

namespace {

const QString raizFontes = QStringLiteral(MOR3_FONTES);

// The rank of a path under src/ by its first folder; the subsystem folders share the top rank.
int Camada(const QString& caminho)
{
    const QString pasta = caminho.section('/', 0, 0);
    if (pasta == "platform")
        return 0;
    if (pasta == "core")
        return 1;
    if (pasta == "shared")
        return 2;
    return 3;
}

// The faults of one file's includes ("line: text: why"); arquivo is its path under src/, pastas the
// folders of src/.
QStringList FaltasDeInclusao(const QString& arquivo, const QString& texto, const QStringList& pastas)
{
    static const QRegularExpression re(R"re(^\s*#\s*include\s*"([^"]+)")re", QRegularExpression::MultilineOption);
    QStringList faltas;
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString incluido = m.captured(1);
        const int linha = int(texto.left(m.capturedStart()).count('\n')) + 1;
        QString caminho;
        if (!incluido.contains('/'))
            caminho = QFileInfo(arquivo).path() + '/' + incluido;      // beside the file
        else if (pastas.contains(incluido.section('/', 0, 0)))
            caminho = incluido;
        else {
            faltas << QString("%1:%2: \"%3\": not a path from src/").arg(arquivo).arg(linha).arg(incluido);
            continue;
        }
        if (Camada(caminho) > Camada(arquivo))
            faltas << QString("%1:%2: \"%3\": includes a layer above its own").arg(arquivo).arg(linha).arg(incluido);
    }
    return faltas;
}

TEST(Camadas, NenhumArquivoIncluiContraACamada)
{
    const QDir src(raizFontes);
    ASSERT_TRUE(src.exists()) << raizFontes.toStdString();
    const QStringList pastas = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList faltas;
    int arquivos = 0;
    QDirIterator it(raizFontes, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        faltas << FaltasDeInclusao(src.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()), pastas);
        ++arquivos;
    }
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

struct CasoInclusao {
    const char* arquivo;
    const char* texto;
    bool falta;
};

const CasoInclusao casos[] = {
    {"core/uDataMod.cpp", "#include \"shared/uGlobal.h\"\n", true},
    {"core/uDataMod.cpp", "int a;\n  #  include \"admin/uPrincipal.h\"  // late\n", true},
    {"platform/db/Query.cpp", "#include \"core/uSessao.h\"\n", true},
    {"platform/ui/Form.cpp", "#include \"platform/db/db.h\"\n", false},
    {"shared/uLogin.cpp", "#include \"search/uPergunta.h\"\n", true},
    {"shared/uLogin.cpp", "#include \"core/uDataMod.h\"\n#include \"platform/ui/Form.h\"\n", false},
    {"admin/uPrincipal.cpp", "#include \"search/uPergunta.h\"\n#include \"shared/uGlobal.h\"\n", false},
    {"schema/NovoBanco.cpp", "#include \"base/Base.h\"\n", true},
    {"schema/NovoBanco.cpp", "#include \"../core/uSessao.h\"\n", true},
    {"schema/base/Base.cpp", "#include \"Base.h\"\n", false},
    {"core/uSQL.cpp", "#include <QString>\n// #include \"shared/uGlobal.h\"\n", false},
};

TEST(Camadas, AVerificacaoAcusaCadaInclusaoErrada)
{
    const QStringList pastas = {"platform", "core", "shared", "schema", "admin", "search", "host"};
    for (const CasoInclusao& c : casos) {
        const QStringList faltas = FaltasDeInclusao(c.arquivo, QString::fromUtf8(c.texto), pastas);
        EXPECT_EQ(!faltas.isEmpty(), c.falta) << c.arquivo << ": " << c.texto << faltas.join('\n').toStdString();
    }
}

} // namespace
