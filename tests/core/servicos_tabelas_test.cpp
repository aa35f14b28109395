// The service tables (a struct whose members are walked by ParaCadaMembro) hold calls up only, typed: a member
// whose every caller stands where it could include its owner is scaffolding (the caller calls the owner), and no
// member takes a positional QVariantList (the sibling packages' entries keep theirs, outside the tables).
// The owner of a member is the folder that assigns it, its callers the folders that read it through the table.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>

namespace {

const QString raizFontesServicos = QStringLiteral(MOR3_FONTES);

// The folders and the folders each one's mor3_folder(<name> USES ...) line names.
struct Andares {
    QHash<QString, QStringList> usos;
};

Andares LerAndares()
{
    static const QRegularExpression chamada(R"re(mor3_folder\(\s*(\S+)([^)]*)\))re");
    Andares t;
    for (const QString& base : {QString(), QStringLiteral("platform")})
        for (const QString& d : QDir(raizFontesServicos + '/' + base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString pasta = base.isEmpty() ? d : base + '/' + d;
            QFile f(raizFontesServicos + '/' + pasta + "/CMakeLists.txt");
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QStringList palavras =
                chamada.match(QString::fromUtf8(f.readAll())).captured(2).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            if (!palavras.isEmpty())
                palavras.removeFirst();   // USES
            t.usos.insert(pasta, palavras);
        }
    return t;
}

QString PastaDe(const QString& caminho, const Andares&)
{
    return caminho.startsWith("platform/") ? caminho.section('/', 0, 1) : caminho.section('/', 0, 0);
}

bool Alcanca(const Andares& t, const QString& de, const QString& para)
{
    QSet<QString> vistos;
    QStringList fila{de};
    while (!fila.isEmpty()) {
        const QString p = fila.takeFirst();
        for (const QString& u : t.usos.value(p)) {
            if (u == para || (u == "platform" && para.startsWith("platform")))
                return true;
            if (!vistos.contains(u)) {
                vistos.insert(u);
                fila << u;
            }
        }
    }
    return false;
}

// May a file of folder `de` include folder `para`? When it does already, or when doing so makes no circle.
bool PodeIncluir(const QString& de, const QString& para, const Andares& t)
{
    return de == para || !Alcanca(t, para, de);
}

QMap<QString, QString> FontesServicos()
{
    QMap<QString, QString> r;
    const QDir src(raizFontesServicos);
    QDirIterator it(raizFontesServicos, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            r.insert(src.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()));
    }
    return r;
}

struct Tabela {
    QString funcao, estrutura, cabecalho, corpo;
    QStringList membros;
};

QList<Tabela> Tabelas(const QMap<QString, QString>& fontes)
{
    static const QRegularExpression estrutura(R"re(\bstruct\s+(\w+)\s*\{)re");
    static const QRegularExpression membro(R"re(\bv\(\s*"(\w+)"\s*,\s*\w+\s*\))re");
    QList<Tabela> r;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        if (!f.key().endsWith(".h"))
            continue;
        int desde = 0;
        for (int fim; (fim = f.value().indexOf("ParaCadaMembro", desde)) >= 0; desde = fim + 1) {
            Tabela t;
            int inicio = -1;
            for (auto it = estrutura.globalMatch(f.value().left(fim)); it.hasNext();) {
                const auto m = it.next();
                inicio = int(m.capturedStart());
                t.estrutura = m.captured(1);
            }
            if (inicio < 0)
                continue;
            const int fecha = f.value().indexOf("\n};", fim);
            t.cabecalho = f.key();
            t.corpo = f.value().mid(inicio, fecha - inicio);
            for (auto it = membro.globalMatch(t.corpo); it.hasNext();)
                t.membros << it.next().captured(1);
            const QRegularExpression funcao(t.estrutura + R"re(\s*&\s*(\w+)\(\)\s*;)re");
            t.funcao = funcao.match(f.value()).captured(1);
            if (!t.funcao.isEmpty() && !t.membros.isEmpty())
                r << t;
        }
    }
    return r;
}

struct Uso {
    QSet<QString> donos, chamadores;
};

// Who assigns and who reads each member ("Tabela.membro"), through the table's function, a reference taken from
// it or a parameter of its type.
QHash<QString, Uso> Usos(const QList<Tabela>& tabelas, const QMap<QString, QString>& fontes, const Andares& andares)
{
    QHash<QString, Uso> r;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        const QString pasta = PastaDe(f.key(), andares);
        for (const Tabela& t : tabelas) {
            if (!f.value().contains(t.funcao + "()") && !f.value().contains(t.estrutura))
                continue;
            QStringList acessos{QRegularExpression::escape(t.funcao) + R"(\(\))"};
            const QRegularExpression apelido("(?:auto|" + t.estrutura + ")\\s*&\\s*(\\w+)\\s*(?:=\\s*" + t.funcao +
                                             "\\(\\)|[,)])");
            for (auto it = apelido.globalMatch(f.value()); it.hasNext();)
                acessos << "\\b" + it.next().captured(1);
            const QRegularExpression uso("(" + acessos.join('|') + R"re()\s*\.\s*(\w+)(\s*=(?!=))?)re");
            for (auto it = uso.globalMatch(f.value()); it.hasNext();) {
                const auto m = it.next();
                if (!t.membros.contains(m.captured(2)) || f.key() == t.cabecalho)
                    continue;
                const bool atribui = !m.captured(3).isEmpty() ||
                                     f.value().mid(qMax(0, int(m.capturedStart()) - 12), 12).trimmed().endsWith("Preenche(");
                Uso& u = r[t.funcao + "." + m.captured(2)];
                (atribui ? u.donos : u.chamadores).insert(pasta);
            }
        }
    }
    return r;
}

QStringList Andaimes(const QHash<QString, Uso>& usos, const Andares& t)
{
    QStringList r;
    for (auto u = usos.begin(); u != usos.end(); ++u) {
        if (u->donos.isEmpty() || u->chamadores.isEmpty())
            continue;
        bool todos = true;
        for (const QString& c : u->chamadores)
            for (const QString& d : u->donos)
                todos = todos && PodeIncluir(c, d, t);
        if (todos)
            r << u.key();
    }
    r.sort();
    return r;
}

// The folders whose headers declare a dataset member of each name (upper case, as the look-up by name is).
QHash<QString, QSet<QString>> DonosDataSets(const QMap<QString, QString>& fontes, const Andares& andares)
{
    static const QRegularExpression declaracao(R"re(^[ \t]*(?:db::\w+|\w*Query\w*)[ \t]+(\w+(?:[ \t]*,[ \t]*\w+)*)[ \t]*;)re",
                                               QRegularExpression::MultilineOption);
    QHash<QString, QSet<QString>> r;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        if (!f.key().endsWith(".h"))
            continue;
        for (auto it = declaracao.globalMatch(f.value()); it.hasNext();)
            for (const QString& nome : it.next().captured(1).split(','))
                r[nome.trimmed().toUpper()].insert(PastaDe(f.key(), andares));
    }
    return r;
}

// Each look-up of a dataset by its name ("file: name") from a folder that may include no folder declaring it:
// the caller stands below the dataset's owner and reads it by name instead of through a typed call up.
QStringList PorNomeDeBaixo(const QMap<QString, QString>& fontes, const Andares& andares)
{
    static const QRegularExpression busca(R"re(\b(?:DataSetPorNome|ConsultaPorNome|DataSetPesquisa|DataSetPesquisaPorNome|)re"
                                          R"re(DataSetGlobal|ValorCorrenteOut)\(\s*"(\w+)")re");
    const QHash<QString, QSet<QString>> donos = DonosDataSets(fontes, andares);
    QStringList r;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        const QString pasta = PastaDe(f.key(), andares);
        for (auto it = busca.globalMatch(f.value()); it.hasNext();) {
            const QString nome = it.next().captured(1);
            const QSet<QString> d = donos.value(nome.toUpper());
            bool alcanca = d.isEmpty();
            for (const QString& dono : d)
                alcanca = alcanca || PodeIncluir(pasta, dono, andares);
            if (!alcanca)
                r << f.key() + ": " + nome;
        }
    }
    r.removeDuplicates();
    r.sort();
    return r;
}

// Every member is a call up and takes typed parameters: a new scaffolding member or positional list fails.
const QStringList andaimesRestantes = {};
const QStringList posicionaisRestantes = {};

// No dataset is looked up by name from below its owner: a lower floor reaches it through a typed member.
const QStringList porNomeRestantes = {};

TEST(ServicosTabelas, NenhumDataSetProcuradoPeloNomeDeBaixo)
{
    const Andares andares = LerAndares();
    ASSERT_GT(andares.usos.size(), 10) << raizFontesServicos.toStdString();
    const QMap<QString, QString> fontes = FontesServicos();
    ASSERT_TRUE(DonosDataSets(fontes, andares).value("QUVENDA").contains("sales"));
    const QStringList achados = PorNomeDeBaixo(fontes, andares);
    EXPECT_EQ(achados, porNomeRestantes) << "\"" << achados.join("\",\n\"").toStdString() << "\"";
}

TEST(ServicosTabelas, SoChamadasParaCimaSemListasPosicionais)
{
    const Andares andares = LerAndares();
    ASSERT_GT(andares.usos.size(), 10) << raizFontesServicos.toStdString();
    const QMap<QString, QString> fontes = FontesServicos();
    const QList<Tabela> tabelas = Tabelas(fontes);
    ASSERT_GE(tabelas.size(), 10);
    QStringList posicionais;
    for (const Tabela& t : tabelas)
        for (const QString& linha : t.corpo.split('\n'))
            if (linha.contains("QVariantList") || linha.contains("QVariant("))
                posicionais << t.funcao + ": " + linha.trimmed();
    EXPECT_EQ(posicionais, posicionaisRestantes) << posicionais.join('\n').toStdString();
    const QStringList andaimes = Andaimes(Usos(tabelas, fontes, andares), andares);
    EXPECT_EQ(andaimes, andaimesRestantes) << "\"" << andaimes.join("\",\n\"").toStdString() << "\"";
}

// The check itself on a small house: a member owned below its callers is scaffolding, one owned above is a call
// up, and a QVariantList in a table is named.
TEST(ServicosTabelas, AVerificacaoAcusaAndaimeEListaPosicional)
{
    const Andares t = [] {
        Andares a;
        a.usos = {{"core", {}}, {"fiscal", {"core"}}, {"sales", {"fiscal", "core"}}, {"principal", {"sales", "core"}}};
        return a;
    }();
    const QMap<QString, QString> fontes = {
        {"fiscal/uServicosFiscal.h", "struct TServicosFiscal {\n    std::function<void(QVariantList& a)> Velho;\n"
                                     "    std::function<void()> Sobe, Andaime;\n"
                                     "    template <class V> void ParaCadaMembro(V&& v)\n    {\n"
                                     "        v(\"Velho\", Velho);\n        v(\"Sobe\", Sobe);\n"
                                     "        v(\"Andaime\", Andaime);\n    }\n};\nTServicosFiscal& ServicosFiscal();\n"},
        {"sales/dmVendas.cpp", "void f() { ServicosFiscal().Sobe = [] {}; }\n"},
        {"fiscal/dmFiscal.cpp", "void g() { ServicosFiscal().Andaime = [] {}; if (ServicosFiscal().Sobe) ServicosFiscal().Sobe(); }\n"},
        {"principal/uPrincipal.cpp", "void h() { TServicosFiscal& s = ServicosFiscal(); s.Andaime(); }\n"},
    };
    const QList<Tabela> tabelas = Tabelas(fontes);
    ASSERT_EQ(tabelas.size(), 1);
    EXPECT_EQ(tabelas[0].funcao, "ServicosFiscal");
    EXPECT_EQ(tabelas[0].membros, (QStringList{"Velho", "Sobe", "Andaime"}));
    EXPECT_TRUE(tabelas[0].corpo.contains("QVariantList"));
    const QHash<QString, Uso> usos = Usos(tabelas, fontes, t);
    EXPECT_EQ(usos.value("ServicosFiscal.Sobe").donos, QSet<QString>{"sales"});
    EXPECT_EQ(usos.value("ServicosFiscal.Sobe").chamadores, QSet<QString>{"fiscal"});
    EXPECT_EQ(usos.value("ServicosFiscal.Andaime").chamadores, QSet<QString>{"principal"});
    EXPECT_EQ(Andaimes(usos, t), QStringList{"ServicosFiscal.Andaime"});
}

// The check on a small house: a dataset declared on a higher floor and looked up by name from a lower one is
// named, one looked up from its own floor or from above is not, nor a name no header declares.
TEST(ServicosTabelas, AVerificacaoAcusaDataSetProcuradoDeBaixo)
{
    Andares t;
    t.usos = {{"core", {}}, {"fiscal", {"core"}}, {"sales", {"fiscal", "core"}}, {"invoicing", {"sales"}}};
    const QMap<QString, QString> fontes = {
        {"sales/dmVendas.h", "struct TdmVendas {\n    db::Query quVenda;        // the order\n    db::Query quItem, quObs;\n};\n"},
        {"fiscal/dmFiscal.h", "class TdmFiscal {\n    QueryOut quMov;\n};\n"},
        {"fiscal/dmFiscalLotes.cpp", "void a() { dm_.DataSetPorNome(\"quVenda\"); ConsultaPorNome(\"QUOBS\"); "
                                     "dm_.DataSetPorNome(\"quMov\"); dm_.DataSetPorNome(\"quSolto\"); }\n"},
        {"sales/dmVendas.cpp", "void b() { dmGlobal->DataSetPorNome(\"quItem\"); }\n"},
        {"invoicing/uNota.cpp", "void c() { DataSetPesquisa(\"quVenda\"); }\n"},
        {"core/uRotulos.cpp", "void d() { ValorCorrenteOut(\"quMov\", \"DATA\"); }\n"},
    };
    EXPECT_EQ(DonosDataSets(fontes, t).value("QUOBS"), QSet<QString>{"sales"});
    EXPECT_EQ(PorNomeDeBaixo(fontes, t), (QStringList{"core/uRotulos.cpp: quMov", "fiscal/dmFiscalLotes.cpp: QUOBS",
                                                      "fiscal/dmFiscalLotes.cpp: quVenda"}));
}

} // namespace
