// The viewer's e-mail: the attachment's name and folder, the three other answers, the purchase order's
// product documents, the user's signature and the recipients from the contact list.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/db/MemTable.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include "support/PedidoAbertoTeste.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// Clicks the viewer's e-mail button under scripted answers and checks the message data that
// reaches a registered recorder. SetUp installs the recorder and opens the viewer over a five-line
// report; Envia queues the answer to the format question and clicks, and the tests read the last
// message and the send count. File names, folder and order number travel in globals set before the
// click. TearDown puts the former handler back and clears state that the next test would otherwise
// inherit.
class EmailRelatorio : public teste::SessaoRelatorio {
protected:
    void SetUp() override
    {
        SessaoRelatorio::SetUp();
        // Registering returns the handler that was in place, which TearDown needs to put back. The
        // lambda captures the fixture, so it must not stay registered after the test.
        envioAntes = RegistrarEnvioEmailRelatorio([this](const EnvioEmailRelatorio& e) {
            enviado = e;
            ++envios;
        });
        relatorio = Relatorio(5);
        w = new TfmVisualizadorRelatorio(*relatorio);
        // With caFree the window frees itself on closing, which is why w is a raw pointer that
        // nothing here deletes.
        w->DefaultCloseAction = ui::CloseAction::caFree;
        w->Show();
    }
    void TearDown() override
    {
        w->Close();
        // No event loop runs between tests, so the pending deletion is delivered by hand, while
        // the report the viewer was built on still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegistrarEnvioEmailRelatorio(envioAntes);   // the module's own e-mail window comes back
        AbreContatoRelatorio() = {};
        sNomeArquivoPDF.clear();
        sEmailDestino.clear();
        iOCImpressaoCorrente = 0;
        SessaoRelatorio::TearDown();
    }
    void Envia(const QString& resposta)
    {
        // The answer has to be queued before the click, because click() runs the handler, question
        // included, before it returns.
        ui.AnswerQuestion(resposta, "Deseja anexar arquivo texto ou no corpo do email?");
        w->sbEmail->click();
    }
    std::unique_ptr<report::Report> relatorio;
    TfmVisualizadorRelatorio* w = nullptr;
    EnvioEmailRelatorio enviado;
    int envios = 0;
    std::function<void(const EnvioEmailRelatorio&)> envioAntes;
};

TEST_F(EmailRelatorio, NomeEPastaDoAnexo)
{
    const QString repo = Pasta() + "repo/";
    ASSERT_TRUE(QDir().mkpath(repo));
    struct Caso { const char* resposta; const char* pdf; const char* destino; QString repositorio, esperado; };
    // The first name that is not empty wins. A PDF tries sNomeArquivoPDF, then
    // sEmailNomeArqDestino, then "Arquivo"; in the TXT row "Pedido_123" is passed over for
    // "Lista". A folder that does not exist gives way to sCaminhoSistema, as in the third row.
    const Caso casos[] = {
        {"PDF", "Pedido_123", "Outro", repo, repo + "Pedido_123.pdf"},
        {"PDF", "", "Outro", repo, repo + "Outro.pdf"},
        {"PDF", "", "", Pasta() + "nao/existe/", sCaminhoSistema + "Arquivo.pdf"},
        {"TXT", "Pedido_123", "Lista", repo, repo + "Lista.txt"},
        {"DOC", "", "", repo, repo + "Arquivo.doc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        sNomeArquivoPDF = c.pdf;
        sEmailNomeArqDestino = c.destino;
        sEmailRepositorio = c.repositorio;
        Envia(c.resposta);
        ASSERT_EQ(enviado.Arquivos, QStringList{c.esperado});
        EXPECT_TRUE(QFile::exists(c.esperado));
        EXPECT_FALSE(enviado.Corpo) << "an attachment leaves the window's own message";
    }
    EXPECT_TRUE(apoio::Texto(repo + "Pedido_123.pdf").contains("Linha 5"));
    // "Corpo": the text export in the message, nothing attached.
    sEmailRepositorio = repo;
    Envia("Corpo");
    EXPECT_TRUE(enviado.Arquivos.isEmpty());
    ASSERT_TRUE(enviado.Corpo);
    EXPECT_TRUE(enviado.Corpo->contains("Linha 3"));
}

TEST_F(EmailRelatorio, DocumentosDosProdutosDaOrdemDeCompra)
{
    dm->ExecutaSQLComita("insert into ACEC1101 (CODIGO, PRARQUIVO) values ('P1', '/docs/p1.pdf')");
    dm->ExecutaSQLComita("insert into ACEC1101 (CODIGO, PRARQUIVO) values ('P2', '')");
    dm->ExecutaSQLComita("insert into ACEC1101 (CODIGO, PRARQUIVO) values ('P3', '/docs/p3.pdf')");
    // Order 78 repeats P1, so a lookup that ignored the order number could attach /docs/p1.pdf
    // twice.
    for (const char* v : {"(77, 1, 'P1')", "(77, 2, 'P2')", "(77, 3, 'P3')", "(78, 1, 'P1')"})
        dm->ExecutaSQLComita(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO) values ") + v);
    sNomeArquivoPDF = "OC77";
    iOCImpressaoCorrente = 77;
    Envia("PDF");
    // The report itself comes first, then the documents of items 1 and 3; P2 adds nothing because
    // its path is empty.
    EXPECT_EQ(enviado.Arquivos, (QStringList{sCaminhoSistema + "OC77.pdf", "/docs/p1.pdf", "/docs/p3.pdf"}));
}

TEST_F(EmailRelatorio, AssinaturaDoUsuario)
{
    Parametro("UGFORNECEDORCTB", "A");
    // This row belongs to another user, so finding it would mean the lookup had not matched
    // FOUSUARIO with the current login.
    dm->ExecutaSQLComita("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO) values ('00009', 'F', 'OUTRO', 'OUTRO')");
    Envia("PDF");
    EXPECT_FALSE(enviado.Corpo);
    EXPECT_TRUE(enviado.Assinatura.isEmpty());   // no signature for this user: the message unchanged
    dm->ExecutaSQLComita("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO, FOEMAILASSINATURA) values "
                         "('00010', 'F', 'EU', " + StrToSQL(IbUserName) + ", 'Att,' || ascii_char(10) || 'Fulano')");
    Envia("Corpo");
    ASSERT_TRUE(enviado.Corpo);
    EXPECT_TRUE(enviado.Corpo->contains("Linha 3"));
    EXPECT_EQ(enviado.Assinatura, "Att,\nFulano");
    // An attachment keeps the window's own message ("Segue anexo do"), the signature goes after it.
    Envia("PDF");
    EXPECT_FALSE(enviado.Corpo);
    EXPECT_EQ(enviado.Assinatura, "Att,\nFulano");
}

TEST_F(EmailRelatorio, DestinatariosDaListaDeContatos)
{
    Parametro("UGENVIOEMAIL", "S");
    // The open order supplies the customer code: its "00042" reaches the contact list below
    // together with the type "C".
    auto venda = apoio::Tabela("quVenda", {"CODIGO_CLIENTE:S"}, {{"00042"}});
    PedidoAbertoTeste aberto(&*venda, nullptr);
    // Without the contact list: the failure told, nothing sent.
    Envia("PDF");
    EXPECT_EQ(envios, 0);
    EXPECT_TRUE(ui.LastMessage().startsWith(QString::fromUtf8("Falha ao selecionar multiplos destinatários")));
    ui.Clear();
    QString pedido;
    // The callback holds references to locals of this test; TearDown empties it before another
    // test could call it.
    AbreContatoRelatorio() = [&](const QString& tipo, const QString& codigo) {
        pedido = tipo + ":" + codigo;
        return QString("a@exemplo.com;b@exemplo.com");
    };
    Envia("PDF");
    EXPECT_EQ(pedido, "C:00042");
    EXPECT_EQ(enviado.Destino, "a@exemplo.com;b@exemplo.com");
}

} // namespace
