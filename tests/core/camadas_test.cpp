// Includes go one way, floor by floor, as the floor table cmake/andares.txt says: a file includes its own
// folder, a folder of a lower floor, or a folder of its own floor when the table shares that floor; a quoted
// include names its file from src/ or from the including file's own folder. Each folder's CMakeLists.txt names
// the folders it includes (mor3_folder(<name> USES ...)).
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
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString raizFontes = QStringLiteral(MOR3_FONTES);
const QString arquivoAndares = QStringLiteral(MOR3_ANDARES);

struct Andares {
    QHash<QString, int> andar;       // folder -> floor
    QSet<QString> partilha;          // folders marked "+": they include the others so marked on their floor
    QStringList ordem;               // the folders as the table lists them
    QStringList erros;               // the table's own faults
};

// "floor folder [+]" per line, "#" to the end of a line is a comment.
Andares LerAndares(const QString& texto)
{
    Andares t;
    int anterior = -1;
    const QStringList linhas = texto.split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].section('#', 0, 0).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (campos.isEmpty())
            continue;
        bool ok = false;
        const int andar = campos.value(0).toInt(&ok);
        const QString pasta = campos.value(1);
        if (!ok || pasta.isEmpty() || campos.size() > 3 || (campos.size() == 3 && campos[2] != "+")) {
            t.erros << QString("andares.txt:%1: \"%2\": expected \"floor folder [+]\"").arg(i + 1).arg(linhas[i]);
            continue;
        }
        if (t.andar.contains(pasta))
            t.erros << QString("andares.txt:%1: %2 is listed twice").arg(i + 1).arg(pasta);
        if (andar < anterior)
            t.erros << QString("andares.txt:%1: %2 (floor %3) comes after floor %4").arg(i + 1).arg(pasta).arg(andar).arg(anterior);
        anterior = andar;
        t.andar.insert(pasta, andar);
        t.ordem << pasta;
        if (campos.size() == 3)
            t.partilha.insert(pasta);
    }
    return t;
}

Andares TabelaDoProjeto()
{
    QFile f(arquivoAndares);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return LerAndares(QString::fromUtf8(f.readAll()));
}

// The table's folder of a path under src/: the longest listed folder that holds it, else its first folder
// ("" for a file of src/ itself).
QString PastaDe(const QString& caminho, const Andares& t)
{
    QString melhor;
    for (const QString& p : t.ordem)
        if ((caminho == p || caminho.startsWith(p + '/')) && p.size() > melhor.size())
            melhor = p;
    if (melhor.isEmpty() && caminho.contains('/'))
        melhor = caminho.section('/', 0, 0);
    return melhor;
}

struct Inclusao {
    int linha;
    QString texto, pasta;   // as written; the table's folder of the file it names
};

// The quoted includes of one file; faults of form (not a path from src/) go to `faltas`.
QList<Inclusao> Inclusoes(const QString& arquivo, const QString& texto, const Andares& t, const QStringList& topo,
                          QStringList& faltas)
{
    static const QRegularExpression re(R"re(^\s*#\s*include\s*"([^"]+)")re", QRegularExpression::MultilineOption);
    QList<Inclusao> r;
    auto it = re.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString incluido = m.captured(1);
        const int linha = int(texto.left(m.capturedStart()).count('\n')) + 1;
        QString caminho;
        if (!incluido.contains('/'))
            caminho = QFileInfo(arquivo).path() + '/' + incluido;      // beside the file
        else if (topo.contains(incluido.section('/', 0, 0)))
            caminho = incluido;
        else {
            faltas << QString("%1:%2: \"%3\": not a path from src/").arg(arquivo).arg(linha).arg(incluido);
            continue;
        }
        r.append({linha, incluido, PastaDe(caminho, t)});
    }
    return r;
}

// The faults of one file's includes ("file:line: text: why").
QStringList FaltasDeInclusao(const QString& arquivo, const QString& texto, const Andares& t, const QStringList& topo)
{
    QStringList faltas;
    const QString de = PastaDe(arquivo, t);
    for (const Inclusao& i : Inclusoes(arquivo, texto, t, topo, faltas)) {
        if (i.pasta == de)
            continue;
        const QString onde = QString("%1:%2: \"%3\": ").arg(arquivo).arg(i.linha).arg(i.texto);
        if (de.isEmpty()) {
            faltas << onde + "a file of src/ itself includes only system headers";
            continue;
        }
        if (!t.andar.contains(de) || !t.andar.contains(i.pasta)) {
            faltas << onde + QString("folder %1 is not in the floor table").arg(t.andar.contains(de) ? i.pasta : de);
            continue;
        }
        const int a = t.andar.value(de), b = t.andar.value(i.pasta);
        if (b > a)
            faltas << onde + QString("%1 (floor %2) includes %3 (floor %4), a higher floor").arg(de).arg(a).arg(i.pasta).arg(b);
        else if (b == a && !(t.partilha.contains(de) && t.partilha.contains(i.pasta)))
            faltas << onde + QString("%1 and %3 share floor %2, which the table does not open to each other")
                                 .arg(de).arg(a).arg(i.pasta);
    }
    return faltas;
}

// Every source of src/ by its path under src/, with its text.
QMap<QString, QString> Fontes()
{
    QMap<QString, QString> r;
    const QDir src(raizFontes);
    QDirIterator it(raizFontes, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            r.insert(src.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()));
    }
    return r;
}

QStringList Topo() { return QDir(raizFontes).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

// The folders that include one another, as a graph: from -> to.
QHash<QString, QSet<QString>> Grafo(const QMap<QString, QString>& fontes, const Andares& t)
{
    QHash<QString, QSet<QString>> g;
    QStringList ignoradas;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        const QString de = PastaDe(f.key(), t);
        for (const Inclusao& i : Inclusoes(f.key(), f.value(), t, Topo(), ignoradas))
            if (i.pasta != de && !de.isEmpty())
                g[de].insert(i.pasta);
    }
    return g;
}

// A circle of folders (a, b, ..., a) when the graph has one, else empty.
QStringList Circulo(const QHash<QString, QSet<QString>>& g)
{
    QHash<QString, int> estado;   // 1 on the path, 2 done
    QStringList caminho, achado;
    std::function<bool(const QString&)> visita = [&](const QString& v) {
        estado[v] = 1;
        caminho << v;
        QStringList vizinhos(g.value(v).begin(), g.value(v).end());
        vizinhos.sort();
        for (const QString& w : vizinhos) {
            if (estado.value(w) == 1) {
                achado = caminho.mid(caminho.indexOf(w)) << w;
                return true;
            }
            if (estado.value(w) == 0 && visita(w))
                return true;
        }
        caminho.removeLast();
        estado[v] = 2;
        return false;
    };
    QStringList vertices = g.keys();
    vertices.sort();
    for (const QString& v : vertices)
        if (estado.value(v) == 0 && visita(v))
            return achado;
    return {};
}

TEST(Camadas, NenhumArquivoIncluiUmAndarAcima)
{
    const Andares t = TabelaDoProjeto();
    ASSERT_FALSE(t.ordem.isEmpty()) << arquivoAndares.toStdString();
    EXPECT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    const QMap<QString, QString> fontes = Fontes();
    EXPECT_GT(fontes.size(), 100);
    QStringList faltas;
    QSet<QString> pastas;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        faltas << FaltasDeInclusao(f.key(), f.value(), t, Topo());
        pastas.insert(PastaDe(f.key(), t));
    }
    // a folder that exists is on the table; a listed one may still be to come (src/pch.h stands outside them)
    for (const QString& p : pastas)
        if (!p.isEmpty() && !t.andar.contains(p))
            faltas << QString("folder %1 is not in the floor table").arg(p);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
    const QStringList circulo = Circulo(Grafo(fontes, t));
    EXPECT_TRUE(circulo.isEmpty()) << "circle between folders: " << circulo.join(" -> ").toStdString();
}

// Each folder's mor3_folder(<name> USES ...) names exactly the folders its sources include ("platform" stands
// for every folder of the platform), so the build files show the graph the table allows.
TEST(Camadas, CadaPastaDeclaraAsPastasQueUsa)
{
    const Andares t = TabelaDoProjeto();
    const QHash<QString, QSet<QString>> g = Grafo(Fontes(), t);
    static const QRegularExpression chamada(R"re(mor3_folder\(\s*(\S+)([^)]*)\))re");
    QStringList faltas;
    int listas = 0;
    for (const QString& pasta : t.ordem) {
        QFile f(raizFontes + '/' + pasta + "/CMakeLists.txt");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const auto m = chamada.match(QString::fromUtf8(f.readAll()));
        if (!m.hasMatch())
            continue;
        ++listas;
        QStringList palavras = m.captured(2).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        QSet<QString> declaradas;
        if (!palavras.isEmpty() && palavras.takeFirst() == "USES")
            declaradas = QSet<QString>(palavras.begin(), palavras.end());
        QSet<QString> usadas;
        for (const QString& u : g.value(pasta))
            usadas.insert(u.startsWith("platform/") && !pasta.startsWith("platform/") ? QString("platform") : u);
        for (const QString& u : usadas - declaradas)
            faltas << QString("%1/CMakeLists.txt: includes %2 but does not name it in USES").arg(pasta, u);
        for (const QString& u : declaradas - usadas)
            faltas << QString("%1/CMakeLists.txt: names %2 in USES but includes nothing of it").arg(pasta, u);
    }
    EXPECT_GT(listas, 10);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// A small table of its own: two business floors, a shared floor and an unshared one.
const char* const tabelaTeste = R"(# floor folder
0 platform/db +
0 platform/ui +
1 core
2 shared
5 admin
7 search
7 outra
9 fiscal
12 sales
23 principal
)";

struct CasoInclusao {
    const char* arquivo;
    const char* texto;
    const char* falta;   // nullptr: no fault; else a text the fault holds
};

const CasoInclusao casos[] = {
    {"core/uDataMod.cpp", "#include \"shared/uGlobal.h\"\n", "core (floor 1) includes shared (floor 2)"},
    {"core/uDataMod.cpp", "int a;\n  #  include \"admin/uPrincipal.h\"  // late\n", "core/uDataMod.cpp:2:"},
    {"platform/db/Query.cpp", "#include \"core/uSessao.h\"\n", "platform/db (floor 0) includes core (floor 1)"},
    {"platform/ui/Form.cpp", "#include \"platform/db/db.h\"\n", nullptr},
    {"shared/uLogin.cpp", "#include \"core/uDataMod.h\"\n#include \"platform/ui/Form.h\"\n", nullptr},
    {"fiscal/dmFiscal.cpp", "#include \"core/uDataMod.h\"\n#include \"sales/dmVendas.h\"\n",
     "fiscal/dmFiscal.cpp:2: \"sales/dmVendas.h\": fiscal (floor 9) includes sales (floor 12), a higher floor"},
    {"sales/uVendas.cpp", "#include \"fiscal/dmFiscal.h\"\n#include \"search/uPesquisa.h\"\n", nullptr},
    {"search/uPesquisa.cpp", "#include \"outra/uOutra.h\"\n", "search and outra share floor 7"},
    {"admin/uUsuario.cpp", "#include \"principal/uPrincipal.h\"\n", "admin (floor 5) includes principal (floor 23)"},
    {"nova/uNova.cpp", "#include \"core/uSessao.h\"\n", "folder nova is not in the floor table"},
    {"admin/uUsuario.cpp", "#include \"base/Base.h\"\n", "not a path from src/"},
    {"admin/uUsuario.cpp", "#include \"../core/uSessao.h\"\n", "not a path from src/"},
    {"fiscal/base/Base.cpp", "#include \"Base.h\"\n", nullptr},
    {"core/uSQL.cpp", "#include <QString>\n// #include \"shared/uGlobal.h\"\n", nullptr},
    {"pch.h", "#include \"core/uSessao.h\"\n", "a file of src/ itself includes only system headers"},
};

TEST(Camadas, AVerificacaoAcusaCadaInclusaoErrada)
{
    const Andares t = LerAndares(QString::fromUtf8(tabelaTeste));
    ASSERT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    const QStringList topo = {"platform", "core", "shared", "admin", "search", "outra", "fiscal", "sales", "principal", "nova"};
    for (const CasoInclusao& c : casos) {
        const QString faltas = FaltasDeInclusao(c.arquivo, QString::fromUtf8(c.texto), t, topo).join('\n');
        if (c.falta)
            EXPECT_TRUE(faltas.contains(QString::fromUtf8(c.falta))) << c.arquivo << ": " << c.texto << "\n" << faltas.toStdString();
        else
            EXPECT_TRUE(faltas.isEmpty()) << c.arquivo << ": " << c.texto << faltas.toStdString();
    }
}

TEST(Camadas, ATabelaAcusaSuasPropriasFaltas)
{
    const Andares t = LerAndares(QString::fromUtf8("1 core\n0 platform/db\n2 shared +\n2 shared\n3 schema x\nquatro admin\n"));
    const QString erros = t.erros.join('\n');
    EXPECT_TRUE(erros.contains("andares.txt:2: platform/db (floor 0) comes after floor 1")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("andares.txt:4: shared is listed twice")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("andares.txt:5:")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("andares.txt:6:")) << erros.toStdString();
    EXPECT_EQ(t.erros.size(), 4);
}

} // namespace
