// The purchase quantities by branch, the shipping registers with the postal contract, and the delivery manifests
// on a real database.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/report/Report.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPesquisa.h"
#include "support/CaixaSmtp.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Adds nothing to its base; each case inserts the rows it needs.
class Registros : public BancoOut {};

// ---- purchase quantities by branch

TEST_F(Registros, QuantidadesPorFilialNumeramSobreATabelaInteira)
{
    // Order, item and product of a new row come from these fields of the module, so they must be
    // set before Append.
    O().iCompraFilialPedido = 10;
    O().iCompraFilialSequencia = 1;
    O().sCompraFilialProduto = "P1";
    O().CarregaCompraItemPorFilial(10, 1);
    for (const auto& [filial, qtde] : {std::pair{"01", 6.0}, std::pair{"02", 3.0}}) {
        O().quCompraFilial.Append();
        EXPECT_EQ(O().quCompraFilial.FieldByName("OCFLVALOR").AsFloat(), 0);
        O().quCompraFilial.FieldByName("OCFLLOCAL").SetAsString(filial);
        O().quCompraFilial.FieldByName("OCFLQUANTIDADE").SetAsFloat(qtde);
        O().quCompraFilial.Post();
    }
    // The second order's row gets number 3, not 1: the numbers go on over the whole table and do
    // not start again with each order.
    O().iCompraFilialPedido = 11;
    O().CarregaCompraItemPorFilial(11, 1);
    O().quCompraFilial.Append();
    O().quCompraFilial.Post();
    // Posting these rows does not commit them. This confirms them before the table is read.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select OCFLCODIGO || '/' || OCCODIGO || '/' || PRCODIGO from ACOC80OCFL order by OCFLCODIGO"),
              (QStringList{"1/10/P1", "2/10/P1", "3/11/P1"}));
}

// The window shows what is left of the ordered quantity after a row is saved: 10 - (6 + 3) = 1.
TEST_F(Registros, JanelaDaCompraPorFilialMostraOQueResta)
{
    Executa("insert into ACOC80OCFL (OCFLCODIGO, OCCODIGO, OCITSEQUENCIA, OCFLLOCAL, OCFLQUANTIDADE) values (1, 10, 1, '01', 6)");
    Executa("insert into ACOC80OCFL (OCFLCODIGO, OCCODIGO, OCITSEQUENCIA, OCFLLOCAL, OCFLQUANTIDADE) values (2, 10, 1, '02', 3)");
    QString restante;
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Quantidade Por Filial");
        EXPECT_EQ(f->CompraParametro, 77);
        EXPECT_EQ(O().quCompraFilial.RecordCount(), 2);
        O().quCompraFilial.Edit();
        // The current row is the first and already holds 6. The sum stays at 9, but the Post makes
        // the window work out its panel again.
        O().quCompraFilial.FieldByName("OCFLQUANTIDADE").SetAsFloat(6);
        O().quCompraFilial.Post();
        restante = f->stInformacao->Panels(0).Text();
    });
    // The fourth value is the ordered quantity and the last is passed on to the window as
    // CompraParametro.
    QVariantList a{10, 1, QString("P1"), 10.0, 77};
    siblings::Call("Mor3Out70", "AbreCompraItemFilial", a);
    EXPECT_EQ(restante, "Restante: 1");
    EXPECT_FALSE(O().quCompraFilial.Active());
}

// ---- shipping by postal code

TEST_F(Registros, IntervalosEFaixasDoIntervaloCarregado)
{
    O().quIntervaloCep.Open();
    O().quIntervaloCep.Append();
    EXPECT_EQ(O().quIntervaloCep.FieldByName("ICCODIGO").AsInteger(), 1);
    O().quIntervaloCep.FieldByName("ICDESCRICAO").SetAsString("Capital");
    O().quIntervaloCep.Post();
    // Weight ranges posted after this load take interval 7 without the test setting it.
    O().CarregaFaixaIntervaloCep(7);
    for (int n = 0; n < 2; ++n) {
        O().QuFaixaIntCEP.Append();
        O().QuFaixaIntCEP.FieldByName("ECCFTIPOPESO").SetAsString(n ? "C" : "P");
        O().QuFaixaIntCEP.Post();
    }
    EXPECT_EQ(O().QuFaixaIntCEP.FieldByName("ECCFTIPOPESO").DisplayText(), "C - Peso Cúbico");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select ECCFCODIGO || '/' || ICCODIGO from AUGC80ECCF order by ECCFCODIGO"),
              (QStringList{"1/7", "2/7"}));
    // An assert, because the next lines index into the list and would read past the end of a
    // shorter one.
    ASSERT_EQ(FaixasPesoCep().size(), 31u);
    EXPECT_EQ(FaixasPesoCep()[2].faixa, "01999");
    EXPECT_EQ(FaixasPesoCep().back().rotulo, "29,999");
    EXPECT_EQ(O().quCepValorServico.FieldByName("VSVALOR29999").DisplayFormat, "###,###,##0.00");
}

// The contract counts as usable only with both login and password. The password is stored
// protected, shown masked and read in clear through SenhaContratoCorreios.
TEST_F(Registros, ContratoDosCorreiosExigeLoginESenhaDaFilial)
{
    // Settings and the installation's key file go to the test's temporary folder, away from the
    // real ones.
    os::SetSettingsFolder(pasta.path());
    // Logging is turned on so that the search of the log at the end has something to look through.
    bGravaLog = true;
    EXPECT_FALSE(ECVerificaContrato());
    Executa("insert into AUGC80ECEA (EACODIGO, EALOGINCORREIOS) values (1, 'empresa')");
    // Closed so that the next check loads the row just inserted.
    O().quECParam.Close();
    EXPECT_FALSE(ECVerificaContrato());
    db::Query& p = O().quECParam;
    ASSERT_TRUE(p.Locate("EACODIGO", 1));
    p.Edit();
    // Set as typed text, the way a user enters it.
    p.FieldByName("EASENHACORREIOS").SetText("s3nha");
    p.Post();
    dm->ConfirmaRetendo();
    EXPECT_TRUE(ECVerificaContrato());
    const QString guardada = Valor("select EASENHACORREIOS from AUGC80ECEA").toString();
    EXPECT_TRUE(os::IsProtectedShared(guardada));
    EXPECT_EQ(p.FieldByName("EASENHACORREIOS").DisplayText(), "********");
    EXPECT_EQ(SenhaContratoCorreios(1), "s3nha");

    // the installation's key lies in the program folder, private to its owner
    const QFileInfo chave(pasta.filePath("Mor3Chave.key"));
    ASSERT_TRUE(chave.exists());
    EXPECT_EQ(chave.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    // another station (another user's own key) reads it through the installation's key
    const QString chaveUsuario = os::ProtectionKeyFile();
    // Another user's key file is put in place for one read. The password still comes out, so it
    // does not depend on the user's own key; the former file is restored right after.
    os::SetProtectionKeyFile(pasta.filePath("outro_usuario.key"));
    EXPECT_EQ(SenhaContratoCorreios(1), "s3nha");
    os::SetProtectionKeyFile(chaveUsuario);

    // a clear password of an older database: read as it is, protected at the next save
    Executa("update AUGC80ECEA set EASENHACORREIOS = 'antiga'");
    EXPECT_EQ(SenhaContratoCorreios(1), "antiga");
    // The dataset still holds the previous password, so it is opened again before the edit.
    // Otherwise the save could not be tested on the clear one.
    p.Close();
    p.Open();
    p.Edit();
    // Only the login is changed. The same Post must also protect the clear password, whose value
    // stays the same.
    p.FieldByName("EALOGINCORREIOS").SetAsString("empresa2");
    p.Post();
    dm->ConfirmaRetendo();
    EXPECT_TRUE(os::IsProtectedShared(Valor("select EASENHACORREIOS from AUGC80ECEA").toString()));
    EXPECT_EQ(SenhaContratoCorreios(1), "antiga");

    // the key named by the setting; one that cannot be read gives the notice and no password
    QFile danificada(pasta.filePath("danificada.key"));
    ASSERT_TRUE(danificada.open(QIODevice::WriteOnly));
    // Far too short for a key. The result must be an empty password and a notice, not a wrong
    // password.
    danificada.write("curta");
    danificada.close();
    os::WriteSetting("Seguranca/ArquivoChaveInstalacao", danificada.fileName());
    EXPECT_EQ(SenhaContratoCorreios(1), "");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível ler a chave de proteção da instalação.");
    // Setting and folder are put back so that later tests do not use the damaged key or this
    // folder.
    os::DeleteSetting("Seguranca/ArquivoChaveInstalacao");
    os::SetSettingsFolder({});

    QFile log(ArquivoLogAtual());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromLatin1(log.readAll()).contains("s3nha"));
}

// ---- delivery manifests

class Romaneio : public BancoOut {
public:
    // Document 000010 exists in two series: 01 of 1 March with a total of 100, and 02 of 5 March
    // with 250.5. Only the date and the total show which of them a manifest picked.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00009', 'T', 'Transportes Rápidos')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Cliente Dois')");
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO) values (1, 'Entregue')");
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO) values (2, 'Devolvida')");
        for (const char* serie : {"01", "02"})
            Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
                            "values ('000010', '%1', '01', '00002', '00001', '%2', %3)")
                        .arg(serie, serie == QString("01") ? "2024-03-01" : "2024-03-05", serie == QString("01") ? "100" : "250.5"));
    }
    // Loading 0 gives an empty list. The posted manifest stays current in quRomaneio, and NovaNota
    // then adds its notes to it.
    void NovoRomaneio()
    {
        O().CarregaRomaneio(0);
        O().quRomaneio.Append();
        O().quRomaneio.FieldByName("FCOD").SetAsString("00009");
        O().quRomaneio.Post();
    }
    // Only the document number is typed; series, total and customer are looked up from it. A
    // manifest must be current.
    void NovaNota(const QString& documento)
    {
        O().quNotas_Romaneio.Append();
        O().quNotas_Romaneio.FieldByName("DOCUMENTO").SetAsString(documento);
        O().quNotas_Romaneio.Post();
    }
};

// A manifest without a carrier is refused. Notes are numbered over all manifests, so the first
// note of manifest 2 gets number 2.
TEST_F(Romaneio, TransportadorExigidoENumeracaoDasNotasCorreEntreRomaneios)
{
    O().CarregaRomaneio(0);
    EXPECT_TRUE(O().quRomaneio.IsEmpty());
    O().quRomaneio.Append();
    EXPECT_EQ(O().quRomaneio.FieldByName("RODATA").AsDate(), QDate::currentDate());
    EXPECT_THROW(O().quRomaneio.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe o Transportador. ");
    O().quRomaneio.Cancel();
    NovoRomaneio();
    NovaNota("000010");
    NovoRomaneio();
    NovaNota("000010");
    EXPECT_EQ(Coluna("select ROCODIGO || '/' || ROITCODIGO || '/' || SERIE_DOC from ACVC04ROIT order by ROITCODIGO"),
              (QStringList{"1/1/02", "2/2/02"}));   // the most recent of the two series
    EXPECT_EQ(O().quNotas_Romaneio.FieldByName("TOTAL_DOC").DisplayText(), "250,50");
    EXPECT_EQ(O().quNotas_Romaneio.FieldByName("NOME").AsString(), "Cliente Dois");
    EXPECT_EQ(Conta("ArqLog", "where ACAO = 'Alterou Romaneio' and OBSERVACAO = 'Cód.: 2' and TABELA = 'ACVC04RO'"), 1);
}

// Deleting the manifest takes both notes along and leaves one audit row, not one for each row
// deleted.
TEST_F(Romaneio, ExcluirORomaneioLevaSuasNotasEUmaAuditoria)
{
    NovoRomaneio();
    NovaNota("000010");
    NovaNota("000010");
    O().CarregaRomaneio(1);
    O().quRomaneio.Delete();
    EXPECT_EQ(Conta("ACVC04RO"), 0);
    EXPECT_EQ(Conta("ACVC04ROIT"), 0);
    EXPECT_EQ(Conta("ArqLog", "where ACAO = 'Deletou Romaneio' and OBSERVACAO = 'Cód.: 1'"), 1);
    // The unit of work opened for the delete must be finished, or later changes would still hang
    // on it.
    EXPECT_FALSE(dm->EmUnidade());
}

// The situation is typed as text and stored as its code: Devolvida becomes 2, and DisplayText
// gives the word back.
TEST_F(Romaneio, SituacaoPeloTextoESemVendedorNenhumEmail)
{
    NovoRomaneio();
    NovaNota("000010");
    db::Query& n = O().quNotas_Romaneio;
    n.Edit();
    n.FieldByName("ASCODIGO").SetText("Devolvida");
    EXPECT_EQ(n.FieldByName("ASCODIGO").AsInteger(), 2);
    EXPECT_EQ(n.FieldByName("ASCODIGO").DisplayText(), "Devolvida");
    n.Post();   // the document has no seller: nothing is sent, nothing is asked
    EXPECT_EQ(Valor("select ASCODIGO from ACVC04ROIT").toInt(), 2);
    EXPECT_TRUE(tela->Messages().isEmpty());
}

} // namespace

namespace {

TEST_F(Romaneio, RelatorioAgrupaAsNotasPorRomaneio)
{
    NovoRomaneio();
    NovaNota("000010");
    O().quRelRomaneio.Open();
    std::unique_ptr<report::Report> r = O().RelatorioRomaneio("Período 01/03/24 a 31/03/24");
    // Prepare returns a reference, so the report in r is kept in scope for as long as the pages
    // are read.
    report::PreparedReport& p = r->Prepare();
    ASSERT_EQ(p.PageCount(), 1);
    // All texts of the page are joined into one, so the test checks that they are present and not
    // where they stand.
    const QString textos = p.PageTexts(0).join("|");
    for (const char* t : {"Relatório de Romaneio", "Filtros: Período 01/03/24 a 31/03/24", "Romaneio: 1",
                          "Transportador: Transportes Rápidos", "Cliente Dois", "000010", "Página:1/1", "Emissão: ",
                          "Documento", "Cliente", "Cidade", "Volume", "Endereço", "Data"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.toStdString();
}

} // namespace

namespace {

// The two groups differ on purpose: a freight register commits at each Post, while quantities by
// branch wait for a later confirmation.
TEST_F(Registros, CadastrosDeFreteConfirmamAoGravarEAsQuantidadesPorFilialNao)
{
    O().quIntervaloCep.Open();
    O().quIntervaloCep.Append();
    O().quIntervaloCep.Post();
    EXPECT_EQ(Conta("AUGC80ECIC"), 1);   // committed
    O().CarregaCompraItemPorFilial(1, 1);
    O().quCompraFilial.Append();
    O().quCompraFilial.Post();
    EXPECT_EQ(Conta("ACOC80OCFL"), 0);   // the grid window's closing commits it
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("ACOC80OCFL"), 1);
}

} // namespace

namespace {

// The seller gets a mail when a note joins a manifest and when its situation changes, the latter
// only after the Post.
TEST_F(Romaneio, VendedorSabeDaNotaAdicionadaEDaSituacaoDepoisDeGravada)
{
    // A local mailbox takes the mails, and the account file written below points the program to
    // it.
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "romaneio@empresa.com", "Romaneio"));
    // The seller's mail address is kept in FOBS2.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOBS2) values ('00050', 'V', 'Vendedor', 'vendedor@empresa.com')");
    // The name holds an accent and the characters <, & and >, so it tests both the encoding and
    // the HTML escaping of the message.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00060', 'R', 'Fábrica <A&B>')");
    Executa("update ACEM1401 set VENDEDOR_DOC = '00050', COD_REPRES = '00060'");
    NovoRomaneio();
    NovaNota("000010");
    db::Query& n = O().quNotas_Romaneio;
    O().AvisaVendedorRomaneio(n, true, 1);
    // Saving the new note has sent nothing yet; the one mail comes from the direct call above.
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    // quoted-printable: its soft line breaks taken out
    auto recebida = [&](int i) { return caixa.Recebidas()[i].remove("=\r\n").remove("=\n"); };
    EXPECT_TRUE(recebida(0).contains("Foi adicionado ao Romaneio 1.<br>"));
    // The body is UTF-8 in quoted-printable, where á becomes =C3=A1, and the special characters of
    // the name arrive as HTML entities.
    EXPECT_TRUE(recebida(0).contains("Representada: F=C3=A1brica &lt;A&amp;B&gt;<br><br>"));
    n.Edit();
    n.FieldByName("ASCODIGO").SetText("Entregue");
    EXPECT_EQ(caixa.Recebidas().size(), 1);   // not before the note is written
    // The typed situation is dropped. The count of 2 after the later Post shows that the cancelled
    // change sent no mail.
    n.Cancel();
    n.Edit();
    n.FieldByName("ASCODIGO").SetText("Entregue");
    n.Post();
    ASSERT_EQ(caixa.Recebidas().size(), 2);
    EXPECT_TRUE(recebida(1).contains("A situa=C3=A7=C3=A3o deste documento foi alterada para Entregue.<br>"));
}

} // namespace

namespace {

// A third branch with 2 brings the sum to 6 + 3 + 2 = 11 for an order of 10. The window shows -1
// and the row is saved all the same.
TEST_F(Registros, TerceiraFilialAlemDoPedidoFicaNegativaEAceita)
{
    Executa("insert into ACOC80OCFL (OCFLCODIGO, OCCODIGO, OCITSEQUENCIA, OCFLLOCAL, OCFLQUANTIDADE) values (1, 345, 1, '01', 6)");
    Executa("insert into ACOC80OCFL (OCFLCODIGO, OCCODIGO, OCITSEQUENCIA, OCFLLOCAL, OCFLQUANTIDADE) values (2, 345, 1, '02', 3)");
    QString restante;
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        db::Query& q = O().quCompraFilial;
        q.Append();
        q.FieldByName("OCFLLOCAL").SetAsString("03");
        q.FieldByName("OCFLQUANTIDADE").SetAsFloat(2);
        q.Post();
        restante = f->stInformacao->Panels(0).Text();
    });
    QVariantList a{345, 1, QString("P1"), 10.0, 0};
    siblings::Call("Mor3Out70", "AbreCompraItemFilial", a);
    EXPECT_EQ(restante, "Restante: -1");
    dm->ConfirmaRetendo();
    // The cast to integer keeps decimals out of the text being compared.
    EXPECT_EQ(Coluna("select OCFLCODIGO || '/' || cast(OCFLQUANTIDADE as integer) from ACOC80OCFL where OCCODIGO = 345 "
                     "order by OCFLCODIGO"),
              (QStringList{"1/6", "2/3", "3/2"}));
}

// With 1, 2 and 4 stored, the new range gets 5. It neither fills the gap at 3 nor counts the rows,
// which would give 4 again.
TEST_F(Registros, FaixaNovaDepoisDaMaiorGravada)
{
    for (int n : {1, 2, 4})
        Executa(QString("insert into AUGC80ECCF (ECCFCODIGO, ICCODIGO, ECCFTIPOPESO) values (%1, 7, 'P')").arg(n));
    O().CarregaFaixaIntervaloCep(7);
    O().QuFaixaIntCEP.Append();
    O().QuFaixaIntCEP.FieldByName("ECCFTIPOPESO").SetAsString("P");
    O().QuFaixaIntCEP.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select max(ECCFCODIGO) from AUGC80ECCF").toInt(), 5);
    EXPECT_EQ(Valor("select ICCODIGO from AUGC80ECCF where ECCFCODIGO = 5").toInt(), 7);
}

TEST_F(Romaneio, SerieDoDocumentoPeloLocalEDocumentoDigitadoComAspas)
{
    // With this company setting the series is looked for only among the documents of E1. Series 01
    // is therefore chosen, although 02 is the more recent.
    Empresa("UGESPECIFICOEMPRESA = 44");
    Executa("update ACEM1401 set LOCAL_DOC = 'E1' where SERIE_DOC = '01'");
    NovoRomaneio();
    NovaNota("000010");
    EXPECT_EQ(Valor("select SERIE_DOC from ACVC04ROIT").toString(), "01") << "only the documents of E1";
    Empresa("UGESPECIFICOEMPRESA = 0");
    db::Query& n = O().quNotas_Romaneio;
    // Both texts would change the meaning of a select if pasted into it: the first breaks the
    // literal, the second makes the condition true for all rows. They must be treated as plain
    // numbers that match no document.
    for (const char* documento : {"12'3", "1' or '1'='1"}) {
        SCOPED_TRACE(documento);
        n.Append();
        n.FieldByName("DOCUMENTO").SetAsString(documento);
        EXPECT_TRUE(n.FieldByName("SERIE_DOC").AsString().isEmpty());
        EXPECT_TRUE(n.FieldByName("TOTAL_DOC").IsNull());
        n.Cancel();
    }
}

// A mail follows each save in which the situation was set, even if the value is the same as
// before.
TEST_F(Romaneio, MesmaSituacaoGravadaDeNovoAvisaDeNovo)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "romaneio@empresa.com", "Romaneio"));
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOBS2) values ('00050', 'V', 'Vendedor', 'vendedor@empresa.com')");
    Executa("update ACEM1401 set VENDEDOR_DOC = '00050'");
    NovoRomaneio();
    NovaNota("000010");
    db::Query& n = O().quNotas_Romaneio;
    // The second pass sets Entregue over Entregue, and the count must still go from 1 to 2.
    for (int vez = 1; vez <= 2; ++vez) {
        n.Edit();
        n.FieldByName("ASCODIGO").SetText("Entregue");
        n.Post();
        EXPECT_EQ(caixa.Recebidas().size(), vez);
    }
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Subject: Romaneio"));
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Documento: 000010<br>"));
}

} // namespace
