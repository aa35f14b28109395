// The guides the build makes from docs/: the clerk's guide that "Ajuda > Conteúdo e Índice" opens, with every
// picture it shows beside it; and the installer's nightly backup and its restore, run as the guide gives them on a
// database made here.
#include "principal/uPrincipal.h"
#include "platform/os/Station.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The guide's shell block whose text holds `marca`, written as an executable script.
QString Script(const QString& guia, const QString& marca, const QString& destino)
{
    static const QRegularExpression bloco("```sh\\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bloco.globalMatch(guia); it.hasNext();) {
        const QString texto = it.next().captured(1);
        if (!texto.contains(marca))
            continue;
        QFile f(destino);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(texto.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return destino;
    }
    return {};
}

int Roda(const QString& script, const QStringList& argumentos, const QStringList& ambiente, QString* saida)
{
    QProcess p;
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    for (const QString& v : ambiente)
        a.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(a);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(script, argumentos);
    p.waitForFinished(120000);
    *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(Guias, AjudaAbreOGuiaDoBalconistaComAsSuasFiguras)
{
    os::SetProgramFolder(qEnvironmentVariable("MOR3_BUILD_DIR") + "/bin");
    const QString guia = GuiaDoBalconista();
    os::SetProgramFolder({});
    EXPECT_EQ(guia, QDir::cleanPath(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ajuda/guia-do-balconista.html"));
    const QString html = Ler(guia);
    ASSERT_FALSE(html.isEmpty());
    for (const char* capitulo : {"O cadastro do cliente", "O orçamento", "O pedido", "A nota fiscal",
                                 "As contas a receber e a baixa", "A devolução", "Os relatórios do dia"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(capitulo))) << capitulo;
    static const QRegularExpression figura("<img src=\"([^\"]+)\"");
    int figuras = 0;
    for (auto it = figura.globalMatch(html); it.hasNext(); ++figuras) {
        const QString f = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(guia).dir().filePath(f))) << f.toStdString();
    }
    EXPECT_GE(figuras, 20);
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(guia).dir().filePath("guia-do-instalador.html")));
}

TEST(Guias, CopiaDaNoiteERestauracaoDoGuiaDoInstalador)
{
    QTemporaryDir pasta;
    const QString guia = Ler(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/docs/guia-do-instalador.md");
    const QString copia = Script(guia, "mor3ug70-copia:", pasta.filePath("mor3ug70-copia"));
    const QString restaura = Script(guia, "mor3ug70-restaura:", pasta.filePath("mor3ug70-restaura"));
    ASSERT_FALSE(copia.isEmpty());
    ASSERT_FALSE(restaura.isEmpty());
    const QString banco = pasta.filePath("EMPRESA.FDB");
    ASSERT_TRUE(test::CopiaModeloNovo(banco, {"insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('91', 'GUIA', 'N')"}));
    test::FechaConexoes(banco);

    QString saida;
    const QString destino = pasta.filePath("copias");
    ASSERT_EQ(Roda(copia, {}, {"BANCO=" + banco, "DESTINO=" + destino}, &saida), 0) << saida.toStdString();
    const QStringList copias = QDir(destino).entryList({"EMPRESA-*.fbk"}, QDir::Files);
    ASSERT_EQ(copias.size(), 1) << saida.toStdString();
    EXPECT_TRUE(QRegularExpression("^EMPRESA-\\d{4}-\\d{2}-\\d{2}\\.fbk$").match(copias[0]).hasMatch());
    EXPECT_TRUE(QDir(destino).entryList({"*.parcial"}, QDir::Files).isEmpty());

    const QString novo = pasta.filePath("EMPRESA-RESTAURADO.FDB");
    ASSERT_EQ(Roda(restaura, {QDir(destino).filePath(copias[0]), novo}, {}, &saida), 0) << saida.toStdString();
    EXPECT_EQ(test::ScalarOn(novo, "select DESCRICAO from UNMED where CODIGO = '91'").toString(), "GUIA");
    // the restore never writes over a database that exists
    EXPECT_NE(Roda(restaura, {QDir(destino).filePath(copias[0]), novo}, {}, &saida), 0);
    test::FechaConexoes(novo);
}

} // namespace
