// The XML path reader of the sibling packages: paths with or without the root's name, missing elements and
// accented values.
#include "platform/ui/ScriptedInteraction.h"
#include "reportcentres/uXMLReader.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own folder, document and reader, and a parse that fails in SetUp stops the
// test before its body.
class LeitorXML : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        QFile f(pasta.filePath("nota.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                "<NFe><infNFe versao=\"4.00\"><ide><nNF>123</nNF><xNome>Ação Ltda</xNome></ide></infNFe></NFe>").toUtf8());
        // Closing flushes the buffered bytes; the parser opens the file by name and could
        // otherwise find it short.
        f.close();
        ASSERT_TRUE(leitor.ParseXMLFile(pasta.filePath("nota.xml")));
    }
    QTemporaryDir pasta;
    ui::ScriptedInteraction tela;
    TXMLReader leitor;
};

TEST_F(LeitorXML, CaminhosEValores)
{
    // A space after a slash is tolerated, and a missing step gives an empty value instead of an
    // error.
    const struct { const char* caminho; const char* valor; } casos[] = {
        {"infNFe/ide/nNF", "123"},   {"NFe/infNFe/ide/nNF", "123"}, {"infNFe/ ide/xNome", "Ação Ltda"},
        {"infNFe/falta/nNF", ""},    {"NFe", ""},                   {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(leitor.RetornaNodoValor(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.valor)) << c.caminho;
    EXPECT_TRUE(tela.MessageTexts().isEmpty());
    // The root's name alone leaves no step below it, so the node lookup answers null where the
    // value lookup answers "".
    EXPECT_EQ(leitor.RetornaNodoCaminho("NFe"), nullptr);
    const auto inf = leitor.RetornaNodoCaminho("infNFe");
    ASSERT_TRUE(inf);
    EXPECT_EQ(inf->ReadTagPropertyByName("versao").value_or(""), "4.00");
    // Given a node, the path starts from that node and not from the root.
    EXPECT_EQ(leitor.RetornaNodoValor("ide/nNF", inf.get()), "123");
    // A node that wraps no element answers empty.
    const auto nada = inf->ReadNodeByName("falta");
    // A missing child comes back as an empty wrapper, not null, so lookups can be chained.
    EXPECT_TRUE(nada->Vazio());
    EXPECT_EQ(nada->GetNodeValue(), "");
    EXPECT_EQ(nada->ReadNodeByName("x")->GetNodeName(), "");
}

TEST_F(LeitorXML, ArquivoInvalidoAvisa)
{
    TXMLReader outro;
    // A file that can't be loaded is reported twice over: by the false result and by a message to
    // the user.
    EXPECT_FALSE(outro.ParseXMLFile(pasta.filePath("falta.xml")));
    EXPECT_TRUE(tela.LastMessage().startsWith("Erro Carregando Arquivo \""));
}

} // namespace
