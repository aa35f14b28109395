// Includes go one way, along the graph of what each folder uses: a folder of src/ is a directory (of src/ or of
// src/platform/) with its CMakeLists.txt, whose mor3_folder(<target> USES ...) names the folders its files may
// include, with all that those use in turn. A file includes its own folder or a folder its folder reaches so; the
// graph has no circle; a quoted include names its file from src/ or from the including file's own folder.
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

struct Grafo {
    QMap<QString, QStringList> usos;   // folder -> the folders its USES line names
    QStringList erros;                 // the graph's own faults
};

// One folder's CMakeLists.txt text per folder (path from src/); a folder without mor3_folder uses nothing.
Grafo LerGrafo(const QMap<QString, QString>& listas)
{
    static const QRegularExpression chamada(R"re(mor3_folder\(\s*(\S+)([^)]*)\))re");
    Grafo g;
    for (auto l = listas.begin(); l != listas.end(); ++l) {
        QStringList palavras;
        const auto m = chamada.match(l.value());
        if (m.hasMatch())
            palavras = m.captured(2).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (!palavras.isEmpty() && palavras.takeFirst() != "USES")
            g.erros << QString("%1/CMakeLists.txt: expected \"mor3_folder(<target> USES <folder>...)\"").arg(l.key());
        g.usos.insert(l.key(), palavras);
    }
    for (auto u = g.usos.begin(); u != g.usos.end(); ++u)
        for (const QString& p : u.value()) {
            if (!g.usos.contains(p))
                g.erros << QString("%1/CMakeLists.txt: USES %2, which is not a folder of src/").arg(u.key(), p);
            else if (p == u.key())
                g.erros << QString("%1/CMakeLists.txt: USES itself").arg(p);
        }
    for (auto u = g.usos.begin(); u != g.usos.end(); ++u)
        if (QSet<QString>(u.value().begin(), u.value().end()).size() != u.value().size())
            g.erros << QString("%1/CMakeLists.txt: names a folder twice in USES").arg(u.key());
    return g;
}

Grafo GrafoDoProjeto()
{
    QMap<QString, QString> listas;
    const QDir src(raizFontes);
    for (const QString& base : {QString(), QStringLiteral("platform")})
        for (const QString& d : QDir(raizFontes + '/' + base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString pasta = base.isEmpty() ? d : base + '/' + d;
            QFile f(raizFontes + '/' + pasta + "/CMakeLists.txt");
            if (f.open(QIODevice::ReadOnly))
                listas.insert(pasta, QString::fromUtf8(f.readAll()));
        }
    return LerGrafo(listas);
}

// The folders a folder reaches through its USES, followed down (itself only if a circle brings it back).
QSet<QString> Alcance(const Grafo& g, const QString& pasta)
{
    QSet<QString> r;
    QStringList fila = g.usos.value(pasta);
    while (!fila.isEmpty()) {
        const QString p = fila.takeLast();
        if (!r.contains(p)) {
            r.insert(p);
            fila << g.usos.value(p);
        }
    }
    return r;
}

// The folder of a path under src/: the longest folder that holds it, else its first directory ("" for a file
// of src/ itself).
QString PastaDe(const QString& caminho, const Grafo& g)
{
    QString melhor;
    for (auto u = g.usos.begin(); u != g.usos.end(); ++u)
        if ((caminho == u.key() || caminho.startsWith(u.key() + '/')) && u.key().size() > melhor.size())
            melhor = u.key();
    if (melhor.isEmpty() && caminho.contains('/'))
        melhor = caminho.section('/', 0, 0);
    return melhor;
}

struct Inclusao {
    int linha;
    QString texto, pasta;   // as written; the folder of the file it names
};

// The quoted includes of one file; faults of form (not a path from src/) go to `faltas`.
QList<Inclusao> Inclusoes(const QString& arquivo, const QString& texto, const Grafo& g, const QStringList& topo,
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
        r.append({linha, incluido, PastaDe(caminho, g)});
    }
    return r;
}

// The faults of one file's includes ("file:line: text: why").
QStringList FaltasDeInclusao(const QString& arquivo, const QString& texto, const Grafo& g, const QStringList& topo)
{
    QStringList faltas;
    const QString de = PastaDe(arquivo, g);
    const QSet<QString> alcance = Alcance(g, de);
    for (const Inclusao& i : Inclusoes(arquivo, texto, g, topo, faltas)) {
        if (i.pasta == de)
            continue;
        const QString onde = QString("%1:%2: \"%3\": ").arg(arquivo).arg(i.linha).arg(i.texto);
        if (de.isEmpty()) {
            faltas << onde + "a file of src/ itself includes only system headers";
            continue;
        }
        if (!g.usos.contains(de) || !g.usos.contains(i.pasta)) {
            faltas << onde + QString("%1 is not a folder of src/ (no CMakeLists.txt)").arg(g.usos.contains(de) ? i.pasta : de);
            continue;
        }
        if (!alcance.contains(i.pasta))
            faltas << onde + QString("%1 includes %2, which its USES (%3) do not reach")
                                 .arg(de, i.pasta, g.usos.value(de).join(' '));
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

// The folders each folder's files include, other than its own: from -> to.
QHash<QString, QSet<QString>> Incluidas(const QMap<QString, QString>& fontes, const Grafo& g)
{
    QHash<QString, QSet<QString>> r;
    QStringList ignoradas;
    for (auto f = fontes.begin(); f != fontes.end(); ++f) {
        const QString de = PastaDe(f.key(), g);
        for (const Inclusao& i : Inclusoes(f.key(), f.value(), g, Topo(), ignoradas))
            if (i.pasta != de && !de.isEmpty())
                r[de].insert(i.pasta);
    }
    return r;
}

// A circle of folders (a, b, ..., a) along the USES lines when there is one, else empty.
QStringList Circulo(const Grafo& g)
{
    QHash<QString, int> estado;   // 1 on the path, 2 done
    QStringList caminho, achado;
    std::function<bool(const QString&)> visita = [&](const QString& v) {
        estado[v] = 1;
        caminho << v;
        QStringList vizinhos = g.usos.value(v);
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
    for (auto u = g.usos.begin(); u != g.usos.end(); ++u)
        if (estado.value(u.key()) == 0 && visita(u.key()))
            return achado;
    return {};
}

// A USES line names the fewest folders that reach what the folder includes: each one it includes itself, and
// none that another of the line reaches already (that one is then used through it).
QStringList FaltasDeUsos(const Grafo& g, const QHash<QString, QSet<QString>>& incluidas)
{
    QStringList faltas;
    for (auto u = g.usos.begin(); u != g.usos.end(); ++u)
        for (const QString& p : u.value()) {
            if (!incluidas.value(u.key()).contains(p))
                faltas << QString("%1/CMakeLists.txt: names %2 in USES but includes nothing of it").arg(u.key(), p);
            for (const QString& outra : u.value())
                if (outra != p && Alcance(g, outra).contains(p)) {
                    faltas << QString("%1/CMakeLists.txt: names %2 in USES, which %3 reaches already")
                                  .arg(u.key(), p, outra);
                    break;
                }
        }
    return faltas;
}

TEST(Camadas, NenhumArquivoIncluiForaDoQueSuaPastaUsa)
{
    const Grafo g = GrafoDoProjeto();
    ASSERT_GT(g.usos.size(), 10) << raizFontes.toStdString();
    EXPECT_TRUE(g.erros.isEmpty()) << g.erros.join('\n').toStdString();
    const QStringList circulo = Circulo(g);
    EXPECT_TRUE(circulo.isEmpty()) << "circle between folders: " << circulo.join(" -> ").toStdString();
    const QMap<QString, QString> fontes = Fontes();
    EXPECT_GT(fontes.size(), 100);
    QStringList faltas;
    for (auto f = fontes.begin(); f != fontes.end(); ++f)
        faltas << FaltasDeInclusao(f.key(), f.value(), g, Topo());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

TEST(Camadas, CadaPastaDeclaraAsPastasQueUsa)
{
    const Grafo g = GrafoDoProjeto();
    const QStringList faltas = FaltasDeUsos(g, Incluidas(Fontes(), g));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// A small graph of its own: the platform's two folders, a line of business folders, two side by side (search
// and outra) under fiscal.
const QMap<QString, QString> listasTeste = {
    {"platform/db", "mor3_folder(platform_db)"},
    {"platform/ui", "mor3_folder(platform_ui USES platform/db)"},
    {"core", "mor3_folder(core USES platform/ui)"},
    {"shared", "mor3_folder(shared USES core)"},
    {"admin", "mor3_folder(admin USES shared)"},
    {"search", "mor3_folder(search USES shared)"},
    {"outra", "mor3_folder(outra USES shared)"},
    {"fiscal", "mor3_folder(fiscal\n  USES admin search)"},
    {"sales", "mor3_folder(sales USES fiscal)"},
    {"principal", "mor3_folder(principal USES sales outra)"},
};

struct CasoInclusao {
    const char* arquivo;
    const char* texto;
    const char* falta;   // nullptr: no fault; else a text the fault holds
};

const CasoInclusao casos[] = {
    {"core/uDataMod.cpp", "#include \"shared/uGlobal.h\"\n", "core includes shared, which its USES (platform/ui) do not reach"},
    {"core/uDataMod.cpp", "int a;\n  #  include \"admin/uPrincipal.h\"  // late\n", "core/uDataMod.cpp:2:"},
    {"platform/db/Query.cpp", "#include \"core/uSessao.h\"\n", "platform/db includes core"},
    {"platform/db/Query.cpp", "#include \"platform/ui/Form.h\"\n", "platform/db includes platform/ui"},
    {"platform/ui/Form.cpp", "#include \"platform/db/db.h\"\n", nullptr},
    // what the used folders use in turn: shared reaches the platform through core
    {"shared/uLogin.cpp", "#include \"core/uDataMod.h\"\n#include \"platform/db/db.h\"\n", nullptr},
    {"fiscal/dmFiscal.cpp", "#include \"core/uDataMod.h\"\n#include \"sales/dmVendas.h\"\n",
     "fiscal/dmFiscal.cpp:2: \"sales/dmVendas.h\": fiscal includes sales, which its USES (admin search) do not reach"},
    {"sales/uVendas.cpp", "#include \"search/uPesquisa.h\"\n#include \"platform/ui/Form.h\"\n", nullptr},
    // side by side: neither uses the other
    {"search/uPesquisa.cpp", "#include \"outra/uOutra.h\"\n", "search includes outra"},
    {"sales/uVendas.cpp", "#include \"outra/uOutra.h\"\n", "sales includes outra"},
    {"admin/uUsuario.cpp", "#include \"principal/uPrincipal.h\"\n", "admin includes principal"},
    {"nova/uNova.cpp", "#include \"core/uSessao.h\"\n", "nova is not a folder of src/"},
    {"core/uSessao.cpp", "#include \"nova/uNova.h\"\n", "nova is not a folder of src/"},
    {"admin/uUsuario.cpp", "#include \"base/Base.h\"\n", "not a path from src/"},
    {"admin/uUsuario.cpp", "#include \"../core/uSessao.h\"\n", "not a path from src/"},
    {"fiscal/base/Base.cpp", "#include \"Base.h\"\n", nullptr},
    {"core/uSQL.cpp", "#include <QString>\n// #include \"shared/uGlobal.h\"\n", nullptr},
    {"pch.h", "#include \"core/uSessao.h\"\n", "a file of src/ itself includes only system headers"},
};

TEST(Camadas, AVerificacaoAcusaCadaInclusaoErrada)
{
    const Grafo g = LerGrafo(listasTeste);
    ASSERT_TRUE(g.erros.isEmpty()) << g.erros.join('\n').toStdString();
    ASSERT_TRUE(Circulo(g).isEmpty());
    const QStringList topo = {"platform", "core", "shared", "admin", "search", "outra", "fiscal", "sales", "principal", "nova"};
    for (const CasoInclusao& c : casos) {
        const QString faltas = FaltasDeInclusao(c.arquivo, QString::fromUtf8(c.texto), g, topo).join('\n');
        if (c.falta)
            EXPECT_TRUE(faltas.contains(QString::fromUtf8(c.falta))) << c.arquivo << ": " << c.texto << "\n" << faltas.toStdString();
        else
            EXPECT_TRUE(faltas.isEmpty()) << c.arquivo << ": " << c.texto << faltas.toStdString();
    }
}

TEST(Camadas, OGrafoAcusaSuasPropriasFaltas)
{
    Grafo g = LerGrafo({{"core", "mor3_folder(core USES platform/db)"},
                        {"shared", "mor3_folder(shared USES core core)"},
                        {"admin", "mor3_folder(admin USES admin)"},
                        {"search", "mor3_folder(search shared)"},
                        {"host", "add_executable(SISTEMA main.cpp)"}});
    const QString erros = g.erros.join('\n');
    EXPECT_TRUE(erros.contains("core/CMakeLists.txt: USES platform/db, which is not a folder of src/")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("shared/CMakeLists.txt: names a folder twice in USES")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("admin/CMakeLists.txt: USES itself")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("search/CMakeLists.txt: expected")) << erros.toStdString();
    EXPECT_EQ(g.erros.size(), 4) << erros.toStdString();
    EXPECT_TRUE(g.usos.value("host").isEmpty());

    // a circle through three folders, named from its first folder back to it
    g = LerGrafo({{"core", "mor3_folder(core)"},
                  {"fiscal", "mor3_folder(fiscal USES core sales)"},
                  {"products", "mor3_folder(products USES fiscal)"},
                  {"sales", "mor3_folder(sales USES products)"}});
    EXPECT_EQ(Circulo(g).join(" -> ").toStdString(), "fiscal -> sales -> products -> fiscal");
}

TEST(Camadas, CadaUsoDeclaradoEhIncluidoENaoSeAlcancaPorOutro)
{
    const Grafo g = LerGrafo(listasTeste);
    QHash<QString, QSet<QString>> incluidas = {
        {"platform/ui", {"platform/db"}}, {"core", {"platform/ui", "platform/db"}}, {"shared", {"core", "platform/ui"}},
        {"admin", {"shared"}}, {"search", {"shared"}}, {"outra", {"shared", "core"}}, {"fiscal", {"admin", "search"}},
        {"sales", {"fiscal", "search"}}, {"principal", {"sales", "outra", "core"}}};
    EXPECT_TRUE(FaltasDeUsos(g, incluidas).isEmpty()) << FaltasDeUsos(g, incluidas).join('\n').toStdString();

    incluidas["fiscal"].remove("search");   // fiscal now reaches nothing of search
    Grafo largo = LerGrafo(listasTeste);
    largo.usos["sales"] << "admin";         // fiscal reaches admin already
    const QString faltas = FaltasDeUsos(largo, incluidas).join('\n');
    EXPECT_TRUE(faltas.contains("fiscal/CMakeLists.txt: names search in USES but includes nothing of it")) << faltas.toStdString();
    EXPECT_TRUE(faltas.contains("sales/CMakeLists.txt: names admin in USES, which fiscal reaches already")) << faltas.toStdString();
    EXPECT_TRUE(faltas.contains("sales/CMakeLists.txt: names admin in USES but includes nothing of it")) << faltas.toStdString();
    EXPECT_EQ(FaltasDeUsos(largo, incluidas).size(), 3) << faltas.toStdString();
}

} // namespace
