// What collects a listed invoice: the boleto and duplicate decision, its receivables, the receivables of a queued
// order under the title lock and with its leaving the queue, the receipt mark and the gift list's discounts in cents.
#include "BancoNotaFiscal.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "support/DesdobraGravado.h"
#include "shared/uGlobal.h"
#include "support/CaixaSmtp.h"

namespace {

// Starts each case from order "00042" already invoiced and listed, with its titles removed, so a
// case adds just the titles it needs. The order has left the queue by then, so queue cases add an
// order of their own.
class Cobranca : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Gera("00042"));
        tela->Clear();
        // the cases start from invoices without titles
        Executa("delete from ACRC5001");
        // The handlers work on the list's current row, here invoice 000001.
        regras->qnota.First();
    }
    // the list read again, on its first invoice
    void Recarrega() { regras->NFSelecionaLote("000001", "000002", "01", {}, {}); }
    // Writes a bare title of customer "00001", branch "01" and series "01", due today. The
    // defaults fit invoice 000001, so most cases pass only the sequence.
    void Titulo(int sequencia, const QString& tipo = "2", double valor = 27.0, const QString& documento = "000001")
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, "
                        "TIPO_DOCUMENTO, VALOR_DOCUMENTO, DATA_VENCIMENTO) values ('00001', '%1', %2, '01', '01', '%3', "
                        "%4, current_date)")
                    .arg(documento)
                    .arg(sequencia)
                    .arg(tipo)
                    .arg(valor));
    }
};

// One row of the decision table: mode, term and title type go in; the expected question and the
// expected sibling call come out.
struct CasoBoleto {
    const char* nome;
    const char* modo;
    const char* tabela;      // "" none
    const char* tipoTabela;  // TVTIPODOCUMENTO of "01"
    bool avista;             // "01" one instalment on day 0
    const char* resposta;    // "" no question expected
    const char* pacote;      // "" nothing called
};
class Boleto : public Cobranca, public ::testing::WithParamInterface<CasoBoleto> {};

TEST_P(Boleto, DecidePeloModo)
{
    const CasoBoleto& c = GetParam();
    // Title and payment term get the same type, so a case means the same whichever of the two the
    // rules read.
    Titulo(1, c.tipoTabela);
    // A cash case is one instalment on day 0, the others three starting at day 30.
    Executa(QString("update AFVT0101 set TVTIPODOCUMENTO = '%1', QUANTAS_VEZES = %2, DIA__INICIAL = %3 where CODIGO = '01'")
                .arg(c.tipoTabela)
                .arg(c.avista ? 1 : 3)
                .arg(c.avista ? 0 : 30));
    // Cases that expect silence queue nothing. In the others the zero pending answers checked
    // below show that the question was really asked.
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta);
    siblings::Recorder r;
    r.AnswerWith("Mor3Fat70", "AbrirFaturaBoletoDocumento", QVariant());
    r.AnswerWith("Mor3Cxa70", "AbrirDuplicataImpressaoSelecionada", QVariant());
    regras->VerificarImpressaoBoletoDuplicata("000001", c.modo, c.tabela, "00001", "01", "01");
    EXPECT_EQ(tela->Pending(), 0);
    if (!*c.pacote) {
        // Not one call to either sibling, rather than just none to the expected entry.
        EXPECT_TRUE(r.Calls().isEmpty());
        return;
    }
    ASSERT_EQ(r.Calls().size(), 1);
    EXPECT_EQ(r.Calls()[0].entry, c.pacote);
    // The two entries take different arguments: the boleto gets the customer "00001" after the
    // number, while the duplicate gets no customer and ends in an empty text.
    if (QString(c.pacote) == "AbrirFaturaBoletoDocumento")
        EXPECT_EQ(r.Calls()[0].args, (QVariantList{"000001", "00001", "01"}));
    else
        EXPECT_EQ(r.Calls()[0].args, (QVariantList{"000001", "01", ""}));
}
// What the table pins down: "D" and "B" ask, and "Não" calls nothing. "E" asks on a term even for
// type 1 but stays silent on a cash one. "T" goes by the type: 2 asks, 1 does not. "A" never asks:
// BO is produced at once, 1 is left out. The first field becomes the test's name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Boleto,
    ::testing::Values(CasoBoleto{"duplicata", "D", "01", "2", false, "Sim", "AbrirDuplicataImpressaoSelecionada"},
                      CasoBoleto{"boleto", "B", "01", "2", false, "Sim", "AbrirFaturaBoletoDocumento"},
                      CasoBoleto{"boleto_nao", "B", "01", "2", false, "Não", ""},
                      CasoBoleto{"exceto_prazo", "E", "01", "1", false, "Sim", "AbrirFaturaBoletoDocumento"},
                      CasoBoleto{"exceto_avista", "E", "01", "1", true, "", ""},
                      CasoBoleto{"tipo_duplicata", "T", "01", "2", false, "Sim", "AbrirFaturaBoletoDocumento"},
                      CasoBoleto{"tipo_carne", "T", "01", "1", false, "", ""},
                      CasoBoleto{"anexar_bo", "A", "01", "BO", false, "", "AbrirFaturaBoletoDocumento"},
                      CasoBoleto{"anexar_carne", "A", "01", "1", false, "", ""},
                      CasoBoleto{"sem_tabela_carne", "E", "", "1", false, "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Cobranca, SemTitulosNadaEmModoAlgum)
{
    siblings::Recorder r;
    // SetUp removed the titles, so the five modes must all end before a question or a call, "A"
    // included, which would otherwise produce without asking.
    for (const char* m : {"D", "B", "E", "T", "A"})
        regras->VerificarImpressaoBoletoDuplicata("000001", m, "01", "00001", "01", "01");
    EXPECT_TRUE(r.Calls().isEmpty());
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Cobranca, ContasReceberDaNotaComOsArgumentosDoDesdobramento)
{
    // Gives the invoice a different value in nearly every field the split receives, so an argument
    // passed in the wrong place shows in the titles.
    Executa("update ACEM1401 set TOTAL_DOC = 81, VENDEDOR_DOC = '00003', BCCODIGO = '001', DATA_SAIDA = current_date, "
            "MECREDITO = 'N' where DOCUMENTO = 1");
    // The update went straight to the table; the open list still holds the old row until it is
    // read again.
    Recarrega();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas à receber da Nota Fiscal \"000001\" ?");
    regras->bbContasReceberClick();
    // the invoice's 81 on its term 01 in two instalments of 40.50 due 30 and 60 days after its leaving today;
    // its seller, bank, series, branch, operation and order; no operator, till, TEF data, transport, billing
    // or consumer payment
    const QDate hoje = QDate::currentDate();
    // The shared tail of both titles, in the order of the columns asked for below. The gap between
    // the last two slashes is the operator, till and TEF texts joined, all empty; the final 0 is
    // the sum of the transport, billing, consumer payment and last code columns.
    const QString comum = "/01/00001/00003/001/" + DiaGravado(hoje) + "/81.00/01/01/2/00042/0//0";
    EXPECT_EQ(Parcelas("000001", {"TVCODIGO", "CODIGO_CLIENTE", "CODIGO_VENDEDOR", "NUMERO_DO_BANCO",
                                  "cast(DATA_EMISSAO as date)", "cast(PAG10 as numeric(15,2))", "CRSERIE",
                                  "CODIGO_FILIAL", "OFCODIGO", "PEDIDO", "cast(AOCODIGO as integer)",
                                  "coalesce(CROPERADOR, '') || coalesce(CRCAIXA, '') || coalesce(CRCHAVETEF, '') || "
                                  "coalesce(CRTEFAUTORIZACAO, '') || coalesce(CRTEFOBSERVACAO, '') || "
                                  "coalesce(CRTEFCONTROLE, '')",
                                  "coalesce(TCCODIGO, 0) + coalesce(FACODIGO, 0) + coalesce(NFCSEQUENCIAPAGAMENTO, 0) + "
                                  "coalesce(AGCODIGO, 0)"}),
              (QStringList{"1:40.50 " + DiaGravado(hoje.addDays(30)) + comum,
                           "2:40.50 " + DiaGravado(hoje.addDays(60)) + comum}));

    // a split that stops (the term with no instalments) is reported, and nothing is printed
    Executa("update AFVT0101 set QUANTAS_VEZES = 0 where CODIGO = '01'");
    // Created only now, so it sees the second run alone.
    siblings::Recorder r;
    // The start of the question is enough for the script to match it; the first run above gave the
    // whole text.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas");
    regras->bbContasReceberClick();
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    // Two messages in a fixed order: the split first gives its own reason, then the handler
    // reports that the receivables were not made.
    EXPECT_EQ(m[m.size() - 2], "Tabela de Vencimento cadastrado com 0 (Zero) número de vezes.");
    EXPECT_TRUE(m.last().startsWith("Não foi possível desdobrar Contas a Receber.")) << m.last().toStdString();
    EXPECT_TRUE(r.Calls().isEmpty());
}

TEST_F(Cobranca, ContasReceberRecusaNotaCancelada)
{
    Executa("update ACEM1401 set OPERACAOP = 'CA' where DOCUMENTO = 1");
    // Without this the handler would still see the list row from before the cancelling.
    Recarrega();
    EXPECT_THROW(regras->bbContasReceberClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nota Fiscal Cancelada!");
    // With the list closed there is no invoice to work on, which is refused by a message of its
    // own.
    regras->qnota.Close();
    EXPECT_THROW(regras->bbContasReceberClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma Nota Fiscal Válida!");
    // Checked after both refusals: neither left a title behind.
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Cobranca, ContasReceberDaFilaRetiraOPedido)
{
    // The extra columns and values are spliced into the insert, which is why both texts begin with
    // a comma. The third decimal of the total is there to show the cut.
    Pedido("P1234", ", VALOR_TOTAL, CODIGO_VENDEDOR", ", 100.459, '00003'");
    Item("P1234", 1, "P1", 1, 100.459);
    // With this letter set, order "P1234" gives title "001234": the letter goes and the digits are
    // padded to six.
    Empresa("UGLETRA = 'P'");
    // Set by hand to the quantity of the one item, so that leaving the queue must bring it back to
    // exactly 0.
    Executa("update ACEC1101 set QTDE_PRODUCAO = 1 where CODIGO = 'P1'");   // what the queued order held
    Pesquisa("P1234");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas a receber e retirar da fila de impressão?")
        .AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    regras->ContasaReceber1Click();
    // the order's 100.459 cut to 100.45 and split on its term 01: 100.45 / 2 = 50.225, rounded 50.23, the
    // -0.01 rest on the first; the title is the order's number on six digits, series F, the uncut total kept
    const QString pag10 = "/F/100.459";
    EXPECT_EQ(Parcelas("001234", {"CRSERIE", "cast(PAG10 as numeric(15,3))"}),
              (QStringList{"1:50.22 " + DiaGravado(QDate::currentDate().addDays(30)) + pag10,
                           "2:50.23 " + DiaGravado(QDate::currentDate().addDays(60)) + pag10}));
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = 'P1234'").toString(), "S");
    // out of the queue, its P1 is no longer held (order 00042 was invoiced before)
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 0);
}

// The titles of a queued order and its leaving the queue are one unit: while another station holds the order
// nothing is written, and once the titles stand the order is out of the queue, so no invoice adds them again.
using FilaReceber = BancoNotaFiscal;

// Runs on the plain base fixture, because Cobranca's SetUp would already have invoiced order 00042
// and taken it out of the queue.
TEST_F(FilaReceber, TitulosSaemComOPedidoDaFila)
{
    Executa("update AVEC8501 set VALOR_TOTAL = 88.99 where NUMERO_PEDIDO = '00042'");
    const QString pergunta = "Tem certeza de que deseja gerar contas a receber e retirar da fila de impressão?";
    {
        OutraEstacao outra(caminhoBanco);
        // Writes the value that is already there: the data does not change, but the row stays held
        // by the other connection until Desfaz.
        outra.Executa("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = '00042' and IMPRESSO_NF = 'N'");
        Pesquisa("00042");
        // Only the first answer is queued, since the run must stop before the split gets to ask
        // about the instalments.
        tela->AnswerQuestion("Sim", pergunta);
        EXPECT_THROW(regras->ContasaReceber1Click(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(),
                  "Pedido de venda foi retirado da fila de impressão enquanto aguardava a emissão da nota fiscal!");
        // No title may remain from the refused run, even though it was confirmed.
        EXPECT_EQ(Devido(), 0);
        EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
        outra.Desfaz();
    }
    // Clears what the refused run left in the script. The same order is then searched and run
    // again, which shows that the refusal left it fit for a retry.
    tela->Clear();
    Pesquisa("00042");
    tela->AnswerQuestion("Sim", pergunta).AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    regras->ContasaReceber1Click();
    EXPECT_EQ(tela->Pending(), 0);
    // The total of 88.99 in cents, now owed once: the first attempt added nothing to it.
    EXPECT_EQ(Devido(), 8899);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
    Pesquisa("00042");
    EXPECT_TRUE(regras->quPedido.IsEmpty());
}

TEST_F(Cobranca, NumeroDoTituloDaFilaSobATrava)
{
    // Under this setting the title is not named after the order: "00043" comes out as 000108, the
    // next free number.
    Empresa("PVBAIXARIMPRIMIR = 'A'");
    // Titles of another customer in series F. "S00043" would sort above the digits as text, so it
    // checks that only numeric numbers count towards the highest.
    for (const char* n : {"000041", "000107", "S00043"})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE) values "
                        "('00002', '%1', 1, '01', 'F')")
                    .arg(n));
    Pedido("00043", ", VALOR_TOTAL", ", 10");
    Item("00043", 1, "P1", 1, 10);
    // No wait could succeed here, since the other connection lets go only at Desfaz, further down
    // in this same sequence.
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 0);
    {
        OutraEstacao outra(caminhoBanco);
        // Takes the lock row of series F for the receivables, marked 'CR' where a branch would
        // stand, and leaves it uncommitted, so the run's own attempt at that row collides with it.
        outra.Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('F', 'CR')");
        Pesquisa("00043");
        tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas a receber");
        EXPECT_THROW(regras->ContasaReceber1Click(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Outra estação está gerando títulos desta série. Tente novamente.");
        EXPECT_EQ(Titulos(), 3);   // only the three above
        // The order must still be in the queue, or it would be left with neither titles nor an
        // invoice.
        EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00043'").toString(), "N");
        outra.Desfaz();
    }
    // There is no new search: the refused run left the order selected, so the user can simply try
    // again.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar contas a receber")
        .AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    regras->ContasaReceber1Click();
    // the next number after the highest numeric title 000107, the order's 10.00 in two instalments of 5.00
    EXPECT_EQ(Parcelas("000108"), (QStringList{"1:5.00 " + DiaGravado(QDate::currentDate().addDays(30)),
                                               "2:5.00 " + DiaGravado(QDate::currentDate().addDays(60))}));
}

TEST_F(Cobranca, ReciboMarcaOPedido)
{
    // A fresh order is needed, as 00042 was invoiced in SetUp and is no longer in the queue.
    Pedido("00044");
    Item("00044", 1, "P1", 1, 10);
    Pesquisa("00044");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar recibo do pedido 00044?");
    regras->GerarRecibo1Click();
    EXPECT_EQ(Valor("select VERECIBO from AVEC8501 where NUMERO_PEDIDO = '00044'").toString(), "S");
}

// Three instalments and the discount expected on each, in the order of their sequence.
struct CasoLista {
    const char* nome;
    double parcelas[3];
    double descontos[3];
};
class ListaPresente : public Cobranca, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListaPresente, DescontosEmCentavos)
{
    const CasoLista& c = GetParam();
    // The term asks for a discount per instalment, and its three instalments match the three
    // titles inserted below.
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TVDESCONTOPARCELA, QUANTAS_VEZES) values ('05', 'LISTA', 1, 3)");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Noiva')");
    Pedido("00070");
    Executa("update AVEC8501 set CODIGO_CLIENTE = '00002' where NUMERO_PEDIDO = '00070'");
    // The list is order 00070 of customer 00002. Its items name 00042 as the order that delivers
    // them, and that link is how the method finds the list from the order being invoiced.
    Item("00070", 1, "P1", 1, 10, ", VEITENTREGADOCUMENTO", ", '00042'");
    Item("00070", 2, "P2", 1, 10, ", VEITENTREGADOCUMENTO", ", '00042'");
    for (int i = 0; i < 3; ++i)
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, TVCODIGO, "
                        "VALOR_DOCUMENTO) values ('00001', '000001', %1, '01', '01', '05', %2)")
                    .arg(i + 1)
                    .arg(c.parcelas[i]));
    siblings::Recorder r;
    r.AnswerWith("Mor3Rep70", "ShowJanelaRepComprovante", QVariant());
    // The discount is what the instalments lack to reach the 100.00 passed here. 30 + 30 + 30
    // leaves 10.00, or 3.33 each with the spare cent on the first: 3.34, 3.33, 3.33. 30 + 30 +
    // 30.01 leaves 9.99, exactly 3.33 each.
    regras->NFVerificaListaPresente("00042", "000001", "00001", "2", "01", "01", "05", 100.00);
    // Both items must point to the invoice by number, series and branch, so the two references are
    // read as one text.
    EXPECT_EQ(Valor("select list(VEITREFERENCIADOCUMENTO || '/' || VEITREFERENCIASERIE || '/' || VEITREFERENCIALOCAL) "
                    "from AVEC85IT where NUMERO_PEDIDO = '00070'")
                  .toString(),
              "000001/01/01,000001/01/01");
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(Valor(QString("select VALOR_DESCONTO from ACRC5001 where SEQUENCIA = %1 and TVCODIGO = '05'")
                                   .arg(i + 1))
                             .toDouble(),
                         c.descontos[i])
            << i;
    // The delivery goes to the list's customer 00002, not to the buyer 00001.
    EXPECT_EQ(Valor("select MECODIGOENTREGA from ACEM1401 where DOCUMENTO = 1").toString(), "00002");
    EXPECT_EQ(tela->LastMessage(), "Lista de Presente nº 00070 Atualizada!");
    // One receipt for the whole list, although two of its items were matched; it carries the
    // list's number and the buyer.
    ASSERT_EQ(r.Calls().size(), 1);
    EXPECT_EQ(r.Calls()[0].args, (QVariantList{"000001", "01", "01", "00070", "2", "00001"}));
}
INSTANTIATE_TEST_SUITE_P(Casos, ListaPresente,
                         ::testing::Values(CasoLista{"resto_na_primeira", {30, 30, 30}, {3.34, 3.33, 3.33}},
                                           CasoLista{"sem_resto", {30, 30, 30.01}, {3.33, 3.33, 3.33}}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace

// ---------------------------------------------------------------- e-mail to the customer
namespace {

// Adds the people who may receive the mail and a test mailbox that collects what is sent.
class EmailCliente : public Cobranca {
public:
    void SetUp() override
    {
        Cobranca::SetUp();
        // The base SetUp may have stopped at its own assertion; without this check the rows below
        // would go into an unfinished scenario.
        if (HasFatalFailure())
            return;
        Empresa("NOME = 'EMPRESA TESTE', EMAIL = 'empresa@ex.com'");
        Executa("update AUGC0301 set NOME = 'CLIENTE UM', EMAIL = 'cliente@ex.com', RAMO = '01'");
        // A chain of addresses: the customer's RAMO "01" leads to partner 00077, whose
        // FOSUPERVISOR leads to 00078. Both have an address in FOBS2, while the seller 00003 and
        // the carrier 00005 have none and so receive nothing.
        Executa("insert into RAMO (COD_RAMO, DESC_RAMO, FOCODIGO) values ('01', 'VAREJO', '00077')");
        for (const char* p : {"('00003', 'VENDEDOR', 'V', null, null)", "('00077', 'RAMO', 'V', 'ramo@ex.com', '00078')",
                              "('00078', 'SUPERVISOR', 'V', 'sup@ex.com', null)", "('00005', 'TRANSP X', 'T', null, null)"})
            Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOBS2, FOSUPERVISOR) values %1").arg(p));
        // Three instalments of 27.00 for invoice 000001 alone; the mail shows the value of an
        // instalment, "27,00", and not only their sum of 81.
        for (int s = 1; s <= 3; ++s)
            Titulo(s);
        // Without a port the mailbox is not listening, and the sending would fail for a reason
        // that has nothing to do with the rules.
        ASSERT_GT(caixa.Porta(), 0);
        ASSERT_TRUE(caixa.GravaConta(pasta.path() + "/cfgemail.INI", "empresa@ex.com", "Empresa"));
    }
    // soft line breaks of the quoted-printable body taken out
    QStringList Recebidas()
    {
        QStringList r;
        // The body is broken into short lines by a "=" at the end, which could fall inside a
        // searched text. The loop works on copies, so the mailbox keeps the messages as received.
        // Accented letters stay encoded, so the searched parts should be plain ASCII.
        for (QString m : caixa.Recebidas())
            r << m.remove("=\r\n").remove("=\n");
        return r;
    }
    test::CaixaSmtp caixa;
};

TEST_F(EmailCliente, ClienteRamoSupervisorEACopiaDaEmpresa)
{
    // The end of the question is enough to match it; the addresses before it need not be spelled
    // out.
    tela->AnswerQuestion("Sim", "E-mail do vendedor:");
    EXPECT_TRUE(regras->NFEnviarEmailCliente("000001", "01", "00001", "2", "01", "00005", {}, "FRAGIL", "00003",
                                             "20/12/26"));
    const QStringList m = Recebidas();
    // One message for the customer, partner and supervisor together, and a separate copy for the
    // company.
    ASSERT_EQ(m.size(), 2);
    // Accepts the recipients as one joined list or each address somewhere in the message, so the
    // exact layout of the header does not matter.
    EXPECT_TRUE(m[0].contains("<cliente@ex.com>,<ramo@ex.com>,<sup@ex.com>") ||
                (m[0].contains("cliente@ex.com") && m[0].contains("ramo@ex.com") && m[0].contains("sup@ex.com")))
        << m[0].toStdString();
    EXPECT_TRUE(m[1].contains("empresa@ex.com"));
    for (const char* parte : {"Remetente: EMPRESA TESTE", "Transportadora: TRANSP X", "Documento: 000001",
                              "Valor: 27,00"})
        EXPECT_TRUE(m[0].contains(parte)) << parte;
    Executa("update AUGC0301 set EMAIL = null");
    // No answer is queued here: without an address the method must return false before it asks.
    EXPECT_FALSE(regras->NFEnviarEmailCliente("000001", "01", "00001", "2", "01", "00005", {}, "", "00003", ""));
    // The menu entry treats the same lack as an error: it tells the user and aborts, where the
    // direct call just returned false.
    EXPECT_THROW(regras->EnviarEmail1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível enviar e-mail para cliente, verifique se o endereço "
                                                     "foi corretamente informado em seu cadastro!"));
}

} // namespace

#include "ImpressaoFalsa.h"

namespace {

TEST_F(EmailCliente, ImpressaoMandaOEmailDeCadaNota)
{
    // Keeps the run away from real print forms; the original factories come back when f leaves
    // scope.
    FabricasFalsas f;
    Empresa("NFDADOSRODAPE = 'A'");
    // Lists invoices 000001 and 000002, the two that order 00042 was split into.
    Recarrega();
    tela->AnswerQuestion("Não", "Deseja Visualizar Nota Fiscal?");
    // The script needs one answer per invoice, as the question is asked again for each.
    tela->AnswerQuestion("Sim", "E-mail do vendedor:").AnswerQuestion("Sim", "E-mail do vendedor:");
    regras->bbImprimirClick();
    EXPECT_EQ(f.log.count("imprime"), 2);
    EXPECT_EQ(Recebidas().size(), 4);   // each invoice: the customer's mail and the company's copy
}

} // namespace
