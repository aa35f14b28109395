// Printing the listed invoices: the question, the print forms driven row by row, the previous-invoice checks,
// the electronic hand-over, the order deleted after printing and the reprint of one number.
#include "BancoNotaFiscal.h"
#include "ImpressaoFalsa.h"
#include "core/uDataMod.h"
#include "fiscal/dmFiscal.h"
#include "printing/uNotaFiscalLayout.h"
#include "platform/db/Errors.h"
#include "platform/report/Printing.h"
#include "platform/siblings/Siblings.h"

namespace {

// Each case starts with order 00042 already invoiced as 000001 and 000002, both rows loaded in the
// rules' list. The fake print forms in f write what they are asked to do into f.log, so a case
// compares that log with the rows it expects. habilitado holds the last value the rules passed to
// HabilitaImprimir.
class ImpressaoNota : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        // A failed ASSERT inside the base SetUp returns from that function alone, so this one has
        // to look for the failure itself before it uses regras and tela.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Gera("00042"));   // 000001 and 000002 listed
        // Drops the messages and answers left over from generating the invoices, so that
        // LastMessage and Pending speak of the print alone.
        tela->Clear();
        Executa("delete from ACRC5001");   // the cases start from invoices without titles
        regras->HabilitaImprimir = [this](bool b) { habilitado = b; };
    }
    void Imprime()
    {
        // Some paths leave the click by raising EAbort. It is swallowed here so that the case can
        // go on to check the log, the database and the messages.
        try {
            regras->bbImprimirClick();
        } catch (const db::EAbort&) {
        }
    }
    FabricasFalsas f;
    bool habilitado = true;
};

TEST_F(ImpressaoNota, NaoAVisualizacaoImprimeCadaNotaListada)
{
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    Imprime();
    const QStringList uma{"prepara", "limpa", "paginas 1", "imprime"};
    // The whole log is compared, so this fixes the order as well: the first invoice is prepared,
    // cleared, paged and printed before the second one is opened.
    EXPECT_EQ(f.log, QStringList{"01 000001 01 2 00001"} + uma + QStringList{"01 000002 01 2 00001"} + uma);
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 1);
    EXPECT_TRUE(habilitado);
}

TEST_F(ImpressaoNota, CancelarNaoImprimeNemGuardaNada)
{
    // With this option on, the print also assigns a form number (see
    // NumeroDeImpressaoPerguntadoUmaVez). Having it on here shows that a cancelled preview
    // question leaves no number behind.
    Empresa("NFDADOSRODAPE = 'S'");
    tela->AnswerQuestion("Cancelar", "Deseja Visualizar Nota Fiscal?");
    Imprime();
    EXPECT_TRUE(f.log.isEmpty());
    // In SQL a null compared with <> is not true, so rows with a null number are not counted
    // either; the count finds only numbers that were really assigned.
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where MENUMEROIMPRESSAO <> '00000000'"), 0);
    EXPECT_TRUE(habilitado);
    // A closed list must lead to the message and not to an error from reading a closed dataset. No
    // answer is queued, because the preview question is not expected here.
    regras->qnota.Close();
    Imprime();
    EXPECT_EQ(tela->LastMessage(), "Não há notas fiscais para imprimir");
}

TEST_F(ImpressaoNota, NumeroDeImpressaoPerguntadoUmaVez)
{
    Empresa("NFDADOSRODAPE = 'S'");
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    // One answer is queued for two invoices. The first takes the typed 00000005 and the second
    // gets 00000005 + 1 = 00000006 without another question.
    tela->AnswerMaskedText("00000005");
    Imprime();
    // The inner select sorts by DOCUMENTO before list() joins the numbers, so the text follows the
    // invoice order.
    EXPECT_EQ(Valor("select list(MENUMEROIMPRESSAO, ',') from (select MENUMEROIMPRESSAO from ACEM1401 order by DOCUMENTO)")
                  .toString(),
              "00000005,00000006");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ImpressaoNota, NotaAnteriorNaoImpressaEReimpressaoImpedida)
{
    Empresa("NFAVISOIMPRESSO = 'S'");
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    Imprime();   // 000001 checks 000000: never asks
    // Two prints also mean that 000002 passed its check against 000001, which was printed just
    // before it in the same run.
    EXPECT_EQ(f.log.count("imprime"), 2);
    f.log.clear();
    // Number 10 is inserted without a number 9, so the check on the previous invoice looks for
    // 000009 and has to ask.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) values "
            "(10, '01', '01', '00001', 2, 'S')");
    regras->CarregaNotaFiscalImpressao("000010", "01", "01", false, false);
    tela->Clear();
    tela->AnswerQuestion("Não", "Nota Fiscal anterior, número 000009, não impressa! Tem certeza de que deseja continuar?");
    Imprime();
    EXPECT_TRUE(f.log.isEmpty());

    Empresa("NFAVISOIMPRESSO = 'I'");
    // Marking all invoices as printed turns the next click into a reprint, which option 'I'
    // refuses to an ordinary user.
    Executa("update ACEM1401 set MEIMPRESSO = 'S'");
    tela->Clear();
    // IbUserName is shared by the whole process, so the old value is kept and put back once the
    // last print has run. The checks in between are EXPECTs, which do not leave the function
    // early.
    const QString usuario = IbUserName;
    IbUserName = "BALCAO";
    Imprime();
    EXPECT_EQ(tela->LastMessage(), "Sistema configurado para impedir re-impressão de nota fiscal!");
    EXPECT_TRUE(f.log.isEmpty());
    // The master user gets past the block that stopped BALCAO. The list still holds just 000010,
    // hence the single print counted below.
    IbUserName = NomeUsuarioMestre();
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    Imprime();
    IbUserName = usuario;
    EXPECT_EQ(f.log.count("imprime"), 1);
}

TEST_F(ImpressaoNota, FalhaNaImpressaoAvisaERestauraAImpressora)
{
    const QString antes = report::SelectedPrinter();
    // The fake fails on the second invoice, so the error comes in the middle of the list, after
    // 000001 has been handled.
    f.falhaEm = "000002";
    errosEsperados = 1;
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    Imprime();
    // Only the text up to the carriage return is fixed; what follows it is left out of the
    // comparison.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao imprimir nota fiscal\r")) << tela->LastMessage().toStdString();
    EXPECT_EQ(report::SelectedPrinter(), antes);
    EXPECT_TRUE(habilitado);
}

TEST_F(ImpressaoNota, NFeEntregaAListaAoPacoteSemImprimir)
{
    Empresa("NFE = 'S'");
    Executa("update ACEM1401 set SERIE_DOC = 'E1' where DOCUMENTO = 1");
    // The list is loaded again after the update so that its rows carry the new series: 000001 in
    // E1, 000002 still in 01.
    regras->NFSelecionaLote("000001", "000002", "01", {}, {});
    siblings::Recorder r;
    QString sql;
    r.Answer("Mor3NFe70", "NFEExecutarProcedimento", [&](QVariantList& a) {
        // The second argument of the call is kept because it carries the query that tells the
        // package which invoices to handle.
        sql = a.value(1).toString();
        return QVariant(QString());
    });
    Imprime();   // current row 000001, series E1
    // Both listed invoices are prepared, the paper one included, yet neither goes to the printer.
    EXPECT_EQ(f.log.count("prepara"), 2);
    EXPECT_EQ(f.log.count("imprime"), 0);
    ASSERT_FALSE(sql.isEmpty());
    // The text holds the query first and its parameters after the marker. The part before the
    // marker is wrapped as a subquery, so it must run by itself and return both invoices.
    EXPECT_EQ(Conta("select count(*) from (" + sql.section("\n-- [Parametros]", 0, 0) + ")"), 2);
    // from the paper row only the paper rows print
    f.log.clear();
    regras->qnota.Locate("DOCUMENTO", 2);   // the clerk's click on the paper row
    Imprime();
    EXPECT_EQ(f.log.count("visualiza"), 1);   // NFIMPRESSAO "N" keeps the preview
    EXPECT_EQ(f.log.value(0), "01 000002 01 2 00001");
}

TEST_F(ImpressaoNota, NFeAnexandoBoletoGeraOsBoletosAntesDoPacote)
{
    Empresa("NFE = 'S', DUPLICATAAUTOMATICA = 'A'");
    Executa("update AFVT0101 set TVTIPODOCUMENTO = 'BO' where CODIGO = '01'");
    Executa("update ACEM1401 set SERIE_DOC = 'E1'");
    // Each invoice gets one title in series E1. The number is padded to six digits, so 1 becomes
    // 000001, the form in which NUMERO_DOCUMENTO is stored.
    for (int d : {1, 2})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE) values "
                        "('00001', '%1', 1, '01', 'E1')")
                    .arg(d, 6, 10, QChar('0')));
    regras->NFSelecionaLote("000001", "000002", "01", {}, {});
    siblings::Recorder r;
    r.AnswerWith("Mor3Fat70", "AbrirFaturaBoletoDocumento", QVariant());
    r.AnswerWith("Mor3NFe70", "NFEExecutarProcedimento", QString());
    Imprime();
    // The calls are reduced to their names, and the bank slip calls keep the document number as
    // well, so one comparison proves that both slips come before the package.
    QStringList ordem;
    for (const siblings::CallRecord& c : r.Calls())
        if (c.entry != "DrvDevVerificarEvento")   // the dataset rules' developer hook
            ordem << c.entry + (c.entry == "AbrirFaturaBoletoDocumento" ? " " + c.args.value(0).toString() : QString());
    EXPECT_EQ(ordem, (QStringList{"AbrirFaturaBoletoDocumento 000001", "AbrirFaturaBoletoDocumento 000002",
                                  "NFEExecutarProcedimento"}));
    EXPECT_EQ(f.log.count("prepara"), 2);
    EXPECT_EQ(f.log.count("imprime"), 0);
}

// One row of the deletion table. excluir, tipo and ofExcluir go into NFEXCLUIRPV, TIPO_OP and
// OFEXCLUIRPEDIDO; a non-empty contrato sets ATOPCAOCONTRATO to 'E', and an empty one sets it to
// null. A non-empty resposta means that the deletion question is expected, and apagado tells
// whether the order is gone afterwards.
struct CasoExclusao {
    const char* nome;
    const char* excluir;
    const char* tipo;
    const char* ofExcluir;
    const char* contrato;
    const char* resposta;
    bool apagado;
};
class ExclusaoPedido : public ImpressaoNota, public ::testing::WithParamInterface<CasoExclusao> {};

TEST_P(ExclusaoPedido, DepoisDeImprimir)
{
    const CasoExclusao& c = GetParam();
    Empresa(QString("NFEXCLUIRPV = '%1', ATOPCAOCONTRATO = %2").arg(c.excluir, *c.contrato ? "'E'" : "null"));
    Executa(QString("update AFVC0901 set TIPO_OP = '%1', OFEXCLUIRPEDIDO = '%2' where COD_OP = 2").arg(c.tipo, c.ofExcluir));
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja excluir o Pedido de Venda que gerou esta N.F?");
    if (c.apagado)   // the order rules' own question on an invoiced order
        tela->AnswerQuestion("Sim", "Pedido no banco de dados está gravado com a situação de documento gerado.");
    // The rule is called directly, without a print before it, so the outcome depends on the
    // settings above alone.
    regras->VerificarExclusaoPedido("2", "00042", "000001", "01", "01");
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), c.apagado ? 0 : 1);
    // When the order goes, the invoice stays and its COD_PEDIDO becomes a single blank, not null.
    EXPECT_EQ(Valor("select COD_PEDIDO from ACEM1401 where DOCUMENTO = 1").toString(), c.apagado ? " " : "00042");
    // An answer still waiting would mean that an expected question was never asked.
    EXPECT_EQ(tela->Pending(), 0);
}
// Option 'S' deletes without asking and 'P' asks first, but neither touches the order when the
// operation type is 2. That type loses its order when the operation's own flag is 'S' or the
// contract option is 'E', even with NFEXCLUIRPV at 'N'. nome becomes the suffix of the test name,
// so it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExclusaoPedido,
    ::testing::Values(CasoExclusao{"sim_outro_tipo", "S", "3", "N", "", "", true},
                      CasoExclusao{"sim_venda", "S", "2", "N", "", "", false},
                      CasoExclusao{"pergunta_sim", "P", "3", "N", "", "Sim", true},
                      CasoExclusao{"pergunta_nao", "P", "3", "N", "", "Não", false},
                      CasoExclusao{"pergunta_venda", "P", "2", "N", "", "", false},
                      CasoExclusao{"operacao_exclui", "N", "2", "S", "", "", true},
                      CasoExclusao{"locacao", "N", "2", "N", "E", "", true}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoNota, ReimpressaoPelaFilialEONumeroInexistente)
{
    // Number 2 now exists in branches 01 and 02, so the number alone finds two invoices and the
    // number with branch 02 finds one.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) values "
            "(2, '01', '02', '00001', 2, 'S')");
    tela->AnswerText("000002");
    tela->AnswerText("");
    regras->bbReimprimirClick();
    EXPECT_EQ(regras->qnota.RecordCount(), 2);
    tela->AnswerText("000002");
    tela->AnswerText("02");
    regras->bbReimprimirClick();
    ASSERT_EQ(regras->qnota.RecordCount(), 1);
    EXPECT_EQ(regras->qnota.FieldByName("LOCAL_DOC").AsString(), "02");
    EXPECT_EQ(tela->LastMessage(), "Nota Fiscal encontrada, para finalizar clique em \"Imprimir\".");
    tela->AnswerText("999999");
    regras->bbReimprimirClick();
    EXPECT_EQ(tela->LastMessage(), "Nenhuma Nota Fiscal foi encontrada com esse número.");
    // A search without result leaves the list open and empty, so code that reads it afterwards
    // does not meet a closed dataset.
    EXPECT_TRUE(regras->qnota.Active());
    EXPECT_EQ(regras->qnota.RecordCount(), 0);
}

TEST_F(ImpressaoNota, SegundoLeiauteComparaAsImpressoras)
{
    Empresa("VLR_MVTO = 'C'");
    {
        QStringList linhas;
        // The layout has 371 lines, and the one at index 128, counted from zero, names a printer.
        // That name differs from the system's printer, which brings up the question.
        for (int i = 0; i < 371; ++i)
            linhas << (i == 128 ? "HP_Fiscal" : "0");
        GravarLayoutNotaFiscal(RetornaArquivoConfiguracaoNotaFiscal("01"), linhas);
    }
    tela->AnswerQuestion("Não", "Padrão Sistema:");
    Imprime();
    // Refusing the printer stops the run before a form is opened.
    EXPECT_TRUE(f.log.isEmpty());
    tela->AnswerQuestion("Sim", "Padrão Sistema:");
    tela->AnswerQuestion("Sim", "Deseja Visualizar Nota Fiscal?");
    Imprime();
    // Eight entries are four for each of the two invoices. The ASSERT also protects the indexes
    // read below.
    ASSERT_EQ(f.log.size(), 8);
    EXPECT_EQ(f.log[0], "abre 000001 01 2 00001 01");
    EXPECT_TRUE(f.log[1].startsWith("configura "));
    EXPECT_EQ(f.log[2], "visualiza");
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 1);
}

TEST_F(ImpressaoNota, ImpressaoRapidaGeraOsArquivosEChamaORelatorio)
{
    Empresa("VLR_MVTO = 'V'");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00042', 'V', 1, 'PRIMEIRA')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00042', 'V', 2, 'SEGUNDA')");
    QList<QVariantList> chamadas;
    // The service is global and this lambda refers to the local chamadas, so it has to be cleared
    // before the case ends. It is set back to nullptr right after the print.
    ServicosImpressaoNotaFiscal().GerarRelatorioFat = [&](const QString& d, const QString& s, const QString& o, bool i,
                                                          const QString& p, bool a, bool l) {
        chamadas << QVariantList{d, s, o, i, p, a, l};
    };
    siblings::Recorder r;
    // The recorder stands in for the cash module and writes the title file that the module would
    // leave. The print then adds its own lines to that file.
    r.Answer("Mor3Cxa70", "AbrirReceberRelatorioGeraTexto", [&](QVariantList&) {
        QFile arq(sCaminhoSistema + "acrc50.txt");
        arq.open(QIODevice::WriteOnly);
        arq.write("TITULO 1\r\n");
        return QVariant();
    });
    regras->TextoMensagem = [] { return QString("MSG"); };
    regras->qnota.First();
    regras->qnota.Edit();
    regras->qnota.FieldByName("OBSERVACAO_NF").SetAsString("OBS X");
    regras->qnota.Post();
    Imprime();
    ServicosImpressaoNotaFiscal().GerarRelatorioFat = nullptr;
    QFile ob(sCaminhoSistema + "acem14ob.txt"), dc(sCaminhoSistema + "acem14dc.txt"), cr(sCaminhoSistema + "acrc50.txt");
    ASSERT_TRUE(ob.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dc.open(QIODevice::ReadOnly));
    ASSERT_TRUE(cr.open(QIODevice::ReadOnly));
    const QStringList linhasOb = QString::fromLatin1(ob.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhasOb.size(), 2);
    EXPECT_TRUE(linhasOb[0].startsWith("IT "));
    EXPECT_EQ(QString::fromLatin1(dc.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), 2);
    const QStringList linhasCr = QString::fromLatin1(cr.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // One line comes from the recorder and five are appended by the print, the last of them with
    // the observation typed into the row above.
    ASSERT_EQ(linhasCr.size(), 6);
    EXPECT_EQ(linhasCr[0], "TITULO 1");
    EXPECT_EQ(linhasCr[5], "+ Obs      : OBS X");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0], (QVariantList{"000001", "01", "2", false, "ruv52 /p:1", false, true}));
}

} // namespace

// ---------------------------------------------------------------- from the window
#include "invoicing/uNotaFiscal.h"
#include "core/uJanelasModulo.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

using ImpressaoJanela = BancoNotaFiscal;

TEST_F(ImpressaoJanela, MenuGeraEImprimeAsNotasListadas)
{
    FabricasFalsas f;
    AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
    ASSERT_NE(fmNotaFiscal, nullptr);
    TfmNotaFiscal& j = *fmNotaFiscal;
    // The controls are found by their object names, so renaming one in the window makes findChild
    // return null here.
    QTest::keyClicks(j.findChild<QLineEdit*>("edTexto"), "00042");
    j.findChild<QPushButton*>("bbPesquisar")->click();
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda \"00042\" ?");
    j.findChild<QPushButton*>("bbGeraNota")->click();
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    QPushButton* imprimir = j.findChild<QPushButton*>("bbImprimir");
    imprimir->click();
    EXPECT_EQ(f.log.count("imprime"), 2);
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_EQ(tela->Pending(), 0);
    // The window is deleted while the fake factories and the fixture's database are still alive.
    delete fmNotaFiscal;
}

} // namespace
