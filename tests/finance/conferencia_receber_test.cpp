// Receivable creation checked from what a caller sees: the columns one instalment takes from its arguments, the
// paid variant inside its caller's unit, the split of a document (its due dates, instalments born paid, types,
// adjustments, bank and separated amounts) and a seller's discount credit.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

namespace {

// Gives midnight on the day. The tests compare only the date part, through toDateTime().date(), so
// the time of day plays no role in the due-date checks.
QDateTime DiaReceber(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// A test sets company parameters and payment-term tables, fills the argument struct with Args or
// Parcela, runs the routine through F(), then reads ACRC5001 back with Parcelas or Col. The checks
// therefore rest on stored rows and not on return values.
class ConferenciaReceber : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        // A fatal assertion in the base SetUp returns from that function but not from this one, so
        // without this test the parameters below would be written to a database that failed to
        // come up.
        if (HasFatalFailure())
            return;
        // Baseline that the expected figures rest on. A test needing another value calls Empresa
        // again for that column alone: CRGERAVISTA, CRDESDOBRASEMCENTAVO and AT_PRECO_VENDA are
        // changed further down. With CRGERAVISTA at 'D' an instalment due on the issue date stays
        // open, so changing a value here shifts tests that never mention it.
        Empresa("CRDESDOBRASEMCENTAVO = 'P', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'D', CRPREVISAOCX = 'N', "
                "CXMOSTRAPREVISAO = 'N', PVCONTACOMISSAO = 'N', AT_PRECO_VENDA = 'N', CRCONTACORRENTE = 'N', "
                "PVABRIRRECIBO = 'N', CRCARNEBARRAS = 'N', CROPCAO = 'N', UGESPECIFICOEMPRESA = 0, "
                "CLCODIGOLACUNA = 'N', SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    }
    // A payment-term table with the columns given beside code and count.
    void Tabela(const QString& codigo, int vezes, const QString& atribuicao = {})
    {
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('" + codigo + "', 'Tabela " +
                codigo + "', " + QString::number(vezes) + ")");
        // The text is pasted as the SET list, so string values need their own quotes and columns
        // are separated by commas. An empty text has to skip the update, since "set where" is not
        // valid SQL.
        if (!atribuicao.isEmpty())
            Executa("update AFVT0101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
    }
    // The base date is 01/01/2024, and the due dates expected in the tests count from it: 30 days
    // give 31/01, another 30 give 01/03 because 2024 is a leap year. A test that needs an
    // operation, order, bank or series sets it on the returned struct.
    ArgumentosDesdobra Args(double valor, const QString& tabela, const QString& documento = "000700")
    {
        ArgumentosDesdobra a;
        a.valor = valor;
        // The value to split equals the document total, so the instalments of one call cover the
        // whole document.
        a.totalDocumento = valor;
        a.tabela = tabela;
        a.documento = documento;
        a.cliente = "00001";
        a.dataDocumento = DiaReceber(2024, 1, 1);
        a.filial = "01";
        return a;
    }
    // The split run as a caller does; true when it ended by the silent abort.
    bool Desdobra(const ArgumentosDesdobra& a)
    {
        // Only EAbort is turned into a result; another exception escapes and fails the test. A
        // false result says the routine came back normally, not that rows exist, which is why the
        // tests go on to read them.
        try {
            F().DesdobraContasReceber(a);
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }
    // One stored instalment. situacao is kept as read, blanks included: "*" marks a settled one,
    // and tests for an open one trim it first.
    struct Linha {
        int sequencia;
        double valor;
        QDate vencimento;
        QString situacao;
    };
    // Returns the rows in SEQUENCIA order, so index 0 is the first instalment or the first portion
    // of a down payment. The default filter leaves out sequences from 1000 up; a caller passing
    // its own condition replaces that filter instead of adding to it.
    std::vector<Linha> Parcelas(const QString& documento, const QString& extra = "SEQUENCIA < 1000")
    {
        // Valor does not see what the routine's transaction has yet to commit, as the paid-variant
        // test shows with its count of 0, so this call has to come before the first select.
        Confirma();
        std::vector<Linha> r;
        // Valor brings back a single value, so the rows are counted first and then fetched one
        // column at a time.
        const int n = Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' and " +
                            extra).toInt();
        for (int i = 0; i < n; ++i) {
            // "rows 2 to 2" picks the second row, counting from 1, hence i + 1. The order by must
            // stay: four separate selects use this text, and without a fixed order they could mix
            // columns of different rows. The two-string arg() fills %1 and %2 together, then the
            // second arg() fills both places of %3.
            const QString cond = QString(" from ACRC5001 where NUMERO_DOCUMENTO = '%1' and %2 order by SEQUENCIA "
                                         "rows %3 to %3")
                                     .arg(documento, extra)
                                     .arg(i + 1);
            Linha l;
            l.sequencia = Valor("select SEQUENCIA" + cond).toInt();
            l.valor = Valor("select VALOR_DOCUMENTO" + cond).toDouble();
            l.vencimento = Valor("select DATA_VENCIMENTO" + cond).toDateTime().date();
            l.situacao = Valor("select SITUACAO_DOCUMENTO" + cond).toString();
            r.push_back(l);
        }
        return r;
    }
    // Hands back the raw QVariant so that a test can tell null from zero; toInt() alone would give
    // 0 for both.
    QVariant Col(const QString& coluna, const QString& documento, int sequencia)
    {
        Confirma();
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA = %3")
                         .arg(coluna, documento)
                         .arg(sequencia));
    }
    // Looks for a fragment anywhere in the messages shown so far, case-sensitive, so a test can
    // quote part of a message.
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    // A valid instalment with fixed dates, issued 05/02/2024 and due 05/03/2024. The tests change
    // fields on the returned struct before passing it on.
    ParcelaReceber Parcela(const QString& documento, int sequencia, double valor, const QString& situacao = " ")
    {
        ParcelaReceber p;
        p.cliente = "00001";
        p.documento = documento;
        p.filial = "01";
        p.tipoDocumento = "2";
        p.situacao = situacao;
        p.sequencia = sequencia;
        p.valorDocumento = valor;
        // Paid value follows the status: Parcela("000504", 1, 7.50, "*") carries 7.50 as paid,
        // while the default blank status carries 0.
        p.valorPago = situacao == "*" ? valor : 0;
        p.emissao = DiaReceber(2024, 2, 5);
        p.vencimento = DiaReceber(2024, 3, 5);
        p.data10 = QDate(2024, 2, 5);
        p.pag10 = valor;
        return p;
    }
};

// ---------------------------------------------------------------- one instalment written by the routine

TEST_F(ConferenciaReceber, InsereParcelaCortaOsCodigosEGravaCadaArgumento)
{
    // The values checked below differ from one another, for instance 7, 3, 11, 12 and 4 among the
    // integers, so two arguments written to each other's column would show up as a failure.
    ParcelaReceber p = Parcela("000500", 1, 10.00);
    p.vendedor = "00002";
    p.portadorBanco = "1234";     // "123"
    p.pedido = "P1";
    p.banco = "001";
    p.observacao = "obs";
    p.desconto = 1.236;           // 1.24
    p.devolucao = 2.001;          // 2.00
    p.juros = 3.338;              // 3.34
    p.representante = 4.444;      // 4.44
    p.outros = 5.556;             // 5.56
    p.operador = "ABCDEF";        // "ABCDE"
    p.caixa = "123";              // "12"
    p.ordemServico = 7;
    p.obs10 = "nota";
    p.origem = "XY";              // "X"
    p.documentoOriginal = "000400";
    p.tipoPagamento = 3;
    p.contaDebito = 11;
    p.contaCredito = 12;
    p.tabelaVencimento = "02";
    p.observacaoTef = "tef";
    p.agCodigo = 4;
    // No Confirma() follows, unlike in Parcelas and Col. A row left uncommitted by the routine
    // would make the selects below come back empty.
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    // read on another connection: the routine committed the row
    const QString chave = " from ACRC5001 where NUMERO_DOCUMENTO = '000500' and SEQUENCIA = 1";
    struct Caso { const char* coluna; QVariant esperado; };
    // Codes longer than their column are expected cut on the right. The comparison trims the
    // stored text, so padding blanks do not count as a difference.
    const Caso textos[] = {
        {"CODIGO_PORTADOR_BANCO", "123"}, {"CROPERADOR", "ABCDE"}, {"CRCAIXA", "12"}, {"CRORIGEM", "X"},
        {"CODIGO_VENDEDOR", "00002"}, {"PEDIDO", "P1"}, {"NUMERO_DO_BANCO", "001"}, {"OBSERVACAO", "obs"},
        {"OBS10", "nota"}, {"CRDOCUMENTOORIGINAL", "000400"}, {"TVCODIGO", "02"}, {"CRTEFOBSERVACAO", "tef"},
    };
    for (const Caso& c : textos)
        EXPECT_EQ(Valor(QString("select %1").arg(c.coluna) + chave).toString().trimmed(), c.esperado.toString())
            << c.coluna;
    // The tolerance of 1e-9 makes this a check of rounding too: 1.236 stored unrounded would miss
    // 1.24 by 0.004 and fail.
    const Caso numeros[] = {
        {"VALOR_DESCONTO", 1.24}, {"VALOR_DEVOLUCAO", 2.00}, {"VALOR_JUROS", 3.34}, {"REP", 4.44}, {"OUTROS", 5.56},
        {"AOCODIGO", 7}, {"IDCODIGO", 3}, {"PCCODIGODEBITO", 11}, {"PCCODIGOCREDITO", 12}, {"AGCODIGO", 4},
    };
    for (const Caso& c : numeros)
        EXPECT_NEAR(Valor(QString("select %1").arg(c.coluna) + chave).toDouble(), c.esperado.toDouble(), 1e-9)
            << c.coluna;
}

TEST_F(ConferenciaReceber, InsereParcelaPagaDaOutraVersaoFicaNaTransacaoDoChamador)
{
    // Wraps the ordinary instalment in p and adds the payment date. The "*" status also makes
    // Parcela fill the paid value with 7.50.
    ParcelaReceberPaga p;
    p.p = Parcela("000504", 1, 7.50, "*");
    p.p.historico = "R";
    p.p.operacao = "510";
    p.dataPagamento = DiaReceber(2024, 2, 7);
    // The routine is to run inside a transaction owned by the test. Starting one while another is
    // active is an error, hence the check.
    if (!dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.StartTransaction();
    F().InseriParcelaReceberPaga(p);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000504'").toInt(), 0);   // not committed
    // Has to sit between the two reads: before it the row must be invisible to Valor, after it Col
    // must find it. A commit made inside the routine would already break the count of 0 above.
    dm->IBTransaction1.Commit();
    EXPECT_EQ(Col("DATA_PAGAMENTO", "000504", 1).toDateTime().date(), QDate(2024, 2, 7));
    EXPECT_TRUE(Col("XMCODIGO", "000504", 1).isNull());   // no cash entry from this variant
    // Counts the whole cash table, not just this document, so the test depends on the set-up
    // leaving ACXM9201 empty.
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
}

// ---------------------------------------------------------------- the down payments of an order

// ---------------------------------------------------------------- the calendar

// ---------------------------------------------------------------- the split

TEST_F(ConferenciaReceber, DesdobraDeUmaParcelaSemEntrada)
{
    // one instalment: the whole value, no down-payment percentage
    Tabela("D1", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', DP_DOC = 30");
    EXPECT_FALSE(Desdobra(Args(80.00, "D1", "000701")));
    const auto p = Parcelas("000701");
    // DP_DOC = 30 would take 24.00 of the 80.00 as down payment and leave 56.00, giving two rows.
    // One row of 80.00 shows that the percentage is ignored when the table has a single
    // instalment.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].valor, 80.00, 1e-9);
}

TEST_F(ConferenciaReceber, DesdobraVencimentosContamDoVencimentoCalculado)
{
    // base 01/01/2024: the fixed day never carries over (31/01 → 10/01, 01/03 → 10/03, 31/03 → 10/03), and the
    // third instalment counts DIAS_3_MENSALIDADE (11/01, + 20 = 31/01, + 5 = 05/02)
    Tabela("DX", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIAFIXO = 10");
    Tabela("D3", 3, "DIA__INICIAL = '10', DIA_VARIAVEIL = '20', DIAS_3_MENSALIDADE = '5', TVQUITARPARCELA = 'A'");
    struct Caso {
        const char* tabela;
        std::vector<QDate> vencimentos;
    };
    // Each date counts from the computed due date, not from the adjusted one. If the fixed day
    // carried over, the second DX date would be 10/01 + 30 = 09/02, moved to 10/02, instead of
    // 10/03. Without DIAS_3_MENSALIDADE the third D3 date would be 31/01 + 20 = 20/02.
    const Caso casos[] = {
        {"DX", {QDate(2024, 1, 10), QDate(2024, 3, 10), QDate(2024, 3, 10)}},
        {"D3", {QDate(2024, 1, 11), QDate(2024, 1, 31), QDate(2024, 2, 5)}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // A document number per table, 000901 and 000902, keeps the rows of one case out of the
        // count of the next. The single digit leaves room for nine cases.
        const QString doc = QString("00090%1").arg(++n);
        EXPECT_FALSE(Desdobra(Args(90.00, c.tabela, doc))) << c.tabela;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.vencimentos.size()) << c.tabela;
        for (size_t i = 0; i < p.size(); ++i)
            EXPECT_EQ(p[i].vencimento, c.vencimentos[i]) << c.tabela << " #" << i;
    }
    // the original due date keeps the computed one
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000901", 1).toDateTime().date(), QDate(2024, 1, 10));
}

TEST_F(ConferenciaReceber, DesdobraDiaDaSemanaDaTabelaSemODoCliente)
{
    // the table's Friday when the customer has no weekday: 31/01/2024 → Friday 02/02, 01/03 (a Friday) stays
    Tabela("DW", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIASEMANA = '6'");
    // The customer's own weekday has to be empty for the table's to apply, so it is cleared here
    // instead of relying on what the set-up stored.
    Executa("update AUGC0301 set CLDIASEMANA = null where CODIGO_CLIENTE = '00001'");
    EXPECT_FALSE(Desdobra(Args(50.00, "DW", "000951")));
    const auto q = Parcelas("000951");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].vencimento, QDate(2024, 2, 2));
    // Counted from the computed 31/01, not from the moved 02/02, which would give 03/03, a Sunday,
    // and so a later Friday.
    EXPECT_EQ(q[1].vencimento, QDate(2024, 3, 1));
}

TEST_F(ConferenciaReceber, DesdobraPorcoesDaEntradaNosDiasManuais)
{
    const QDate d0(2024, 1, 1);
    // "A": 20 % of 1,000.00 in two portions on day 0 and day 15, then 800.00 in four of 200.00
    Tabela("MA", 4, "TVMANUAL = 'A', TVMANUALDIAS = '0;15;', DP_DOC = 20, DIA__INICIAL = '30', "
                    "DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    EXPECT_FALSE(Desdobra(Args(1000.00, "MA", "000961")));
    const auto a = Parcelas("000961");
    // Two down-payment portions plus four instalments; QUANTAS_VEZES counts only the latter.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_NEAR(a[0].valor, 100.00, 1e-9);
    EXPECT_EQ(a[0].vencimento, d0);
    EXPECT_NEAR(a[1].valor, 100.00, 1e-9);
    EXPECT_EQ(a[1].vencimento, d0.addDays(15));
    double soma = 0;
    for (size_t i = 2; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].valor, 200.00, 1e-9) << i;
        // Numbering runs on from the down payment: the portions take 1 and 2, so the row at index
        // 2 is sequence 3 and the last is 6.
        EXPECT_EQ(a[i].sequencia, int(i) + 1);
        soma += a[i].valor;
    }
    EXPECT_NEAR(soma, 800.00, 1e-9);
    // The first ordinary instalment counts its 30 days from the document date, not from the
    // portion on 16/01, which would give 15/02.
    EXPECT_EQ(a[2].vencimento, QDate(2024, 1, 31));
}

TEST_F(ConferenciaReceber, DesdobraParcelaNoDiaDaEmissaoNasceQuitadaConformeCRGERAVISTA)
{
    // DIA__INICIAL = '0' puts the first instalment on the issue date. TVQUITARPARCELA is left
    // unset, unlike in most tables here, so that the company parameter decides whether it is born
    // paid.
    Tabela("AV", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30'");
    const char* modos[] = {"S", "N", "D"};
    int n = 0;
    for (const char* modo : modos) {
        Empresa(QString("CRGERAVISTA = '%1'").arg(modo));
        const QString doc = QString("00097%1").arg(++n);
        ArgumentosDesdobra a = Args(100.00, "AV", doc);
        a.operacao = "510";
        EXPECT_FALSE(Desdobra(a)) << modo;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), 2u) << modo;
        // Both 'S' and 'N' settle the instalment due on the issue date; 'D' leaves it open.
        const bool quitada = QString(modo) != "D";
        EXPECT_EQ(p[0].situacao.trimmed(), quitada ? "*" : "") << modo;
        EXPECT_EQ(p[1].situacao.trimmed(), "") << modo;   // due 30 days later
        if (quitada) {
            EXPECT_NEAR(Col("VALOR_PAGO", doc, 1).toDouble(), 50.00, 1e-9) << modo;
            // The payment takes the day of the run, not the document's 01/01/2024.
            EXPECT_EQ(Col("DATA_PAGAMENTO", doc, 1).toDateTime().date(), QDate::currentDate()) << modo;
            EXPECT_GT(Col("XMCODIGO", doc, 1).toInt(), 0) << modo;   // its cash entry
        } else {
            // Null and 0 both count as no cash entry.
            EXPECT_TRUE(Col("XMCODIGO", doc, 1).isNull() || Col("XMCODIGO", doc, 1).toInt() == 0);
        }
    }
    // TVQUITARPARCELA "S" settles every instalment
    Tabela("AQ", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'S'");
    // The loop ended with CRGERAVISTA at 'D' and neither instalment is due on the issue date, so a
    // "*" here can come only from the table's own setting.
    EXPECT_FALSE(Desdobra(Args(100.00, "AQ", "000979")));
    for (const auto& l : Parcelas("000979"))
        EXPECT_EQ(l.situacao, "*");
}

TEST_F(ConferenciaReceber, DesdobraTipoDoDocumentoPelaOperacaoPeloPedidoEPelaTabela)
{
    // An operation of type '7' is expected to give document type "8", while type '4' passes
    // through as "4". Operation 520 gets no row in this test and ends as "2".
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (570, '7')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (540, '4')");
    Tabela("TT", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A'");
    Tabela("TN", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', TVTIPODOCUMENTO = '5'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VETIPOPAGAMENTO) values ('PV9', '3')");
    struct Caso { const char* operacao; const char* tabela; const char* pedido; const char* tipo; };
    // The last three cases build the precedence on operation and table: alone, operation 570 gives
    // "8"; order PV9 overrides it with its '3'; table TN overrides both with '5'.
    const Caso casos[] = {
        {"570", "TT", "", "8"}, {"540", "TT", "", "4"}, {"520", "TT", "", "2"},
        {"570", "TT", "PV9", "3"}, {"570", "TN", "PV9", "5"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00098%1").arg(++n);
        ArgumentosDesdobra a = Args(10.00, c.tabela, doc);
        a.operacaoDocumento = c.operacao;
        a.pedido = c.pedido;
        EXPECT_FALSE(Desdobra(a));
        EXPECT_EQ(Col("TIPO_DOCUMENTO", doc, 1).toString().trimmed(), c.tipo) << c.operacao << " " << c.pedido;
    }
}

TEST_F(ConferenciaReceber, DesdobraDiaInicialInvalidoNadaEscrito)
{
    // 'X' cannot be read as a number of days, so the split must stop before its first insert, even
    // though the second interval is valid.
    Tabela("TB", 2, "DIA__INICIAL = 'X', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    // True means the routine left through EAbort; the message and the row count are then checked
    // separately, since the abort itself carries neither.
    EXPECT_TRUE(Desdobra(Args(100, "TB", "000991")));
    EXPECT_TRUE(Mostrou("Dia Inicial da Tabela de Vencimento Inválido"));
    EXPECT_EQ(Parcelas("000991").size(), 0u);
    // Must stay after the Mostrou() check, which reads from the same tela.
    tela->Clear();
}

// ---------------------------------------------------------------- the value adjustments and the bank

TEST_F(ConferenciaReceber, DesdobraAcrescimoEDescontoDaTabela)
{
    // 1,000.00 + 2 % - 1 % = 1,010.00 ("V"); with "D" the value grows by 2 % only and each instalment
    // carries 1 % of its value as discount
    Tabela("AV", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 2, "
                    "TVDESCONTOPARCELA = 1, TVCAMPODESCONTO = 'V'");
    Tabela("AD", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 2, "
                    "TVDESCONTOPARCELA = 1, TVCAMPODESCONTO = 'D'");
    EXPECT_FALSE(Desdobra(Args(1000.00, "AV", "001001")));
    auto v = Parcelas("001001");
    ASSERT_EQ(v.size(), 2u);
    // Both percentages apply to the original 1,000.00: + 20.00 - 10.00. Taking the 1 % from the
    // raised 1,020.00 would give 1,009.80 and fail.
    EXPECT_NEAR(v[0].valor + v[1].valor, 1010.00, 1e-9);
    EXPECT_NEAR(v[0].valor, 505.00, 1e-9);
    EXPECT_FALSE(Desdobra(Args(1000.00, "AD", "001002")));
    auto d = Parcelas("001002");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].valor + d[1].valor, 1020.00, 1e-9);
    // The discount is recorded beside the value and not subtracted from it: 1,020.00 / 2 = 510.00
    // stays as the instalment value, with 5.10 in VALOR_DESCONTO.
    EXPECT_NEAR(Col("VALOR_DESCONTO", "001002", 1).toDouble(), 5.10, 1e-9);   // 1 % of 510.00
    EXPECT_NEAR(Col("VALOR_DESCONTO", "001002", 2).toDouble(), 5.10, 1e-9);
    // a consumer-invoice payment split applies neither
    ArgumentosDesdobra n = Args(1000.00, "AV", "001003");
    // Same table AV as the first split, so a total of 1,000.00 instead of 1,010.00 can be due only
    // to this field.
    n.nfcSequencia = 1;
    EXPECT_FALSE(Desdobra(n));
    auto c = Parcelas("001003");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].valor + c[1].valor, 1000.00, 1e-9);
}

TEST_F(ConferenciaReceber, DesdobraBancoERepresentantePorPrecedencia)
{
    // The customer's bank and representative are the last resort, used when neither the table nor
    // the arguments supply one.
    Executa("update AUGC0301 set COBRANCA = '237', CODIGO_REPRESENTACAO = '00004' where CODIGO_CLIENTE = '00001'");
    Tabela("B0", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A'");
    Tabela("B1", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', BCCODIGO = '341'");
    struct Caso { const char* tabela; const char* banco; const char* representante; const char* eBanco; const char* eRep; };
    // For the bank, the table's BCCODIGO wins over the argument and the argument over the
    // customer: 341, then 001, then 237. For the representative, the argument 00005 wins over the
    // customer's 00004.
    const Caso casos[] = {
        {"B0", "", "", "237", "00004"},
        {"B0", "001", "00005", "001", "00005"},
        {"B1", "001", "", "341", "00004"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00110%1").arg(++n);
        ArgumentosDesdobra a = Args(10.00, c.tabela, doc);
        a.banco = c.banco;
        a.representante = c.representante;
        EXPECT_FALSE(Desdobra(a));
        EXPECT_EQ(Col("NUMERO_DO_BANCO", doc, 1).toString().trimmed(), c.eBanco) << c.tabela << " " << c.banco;
        // The representative ends up in CODIGO_VENDEDOR of the instalment.
        EXPECT_EQ(Col("CODIGO_VENDEDOR", doc, 1).toString().trimmed(), c.eRep) << c.tabela << " " << c.banco;
    }
}

TEST_F(ConferenciaReceber, DesdobraSeparaFreteEImpostosDaPrimeiraParcela)
{
    // the document row of ACEM1401 the modes read
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, FRETE, ICMS_SUBST, "
            "TOTAL_IPI) values ('001200', '00001', '01', '1', '520', 30, 12, 9)");
    Tabela("SP", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    struct Caso {
        const char* modo;
        const char* serie;
        std::vector<double> esperado;
        double impostos;     // CRIMPOSTOS of the first
    };
    // In each case the instalments add up to the full 300.00: the separated amount leaves the base
    // before the division and returns whole on the first instalment. For "3" that is 128 + 86 +
    // 86.
    const Caso casos[] = {
        // "E": 300 - 30 = 270 in three of 90, the first + 30
        {"E", "1", {120.00, 90.00, 90.00}, 0},
        // "3": 300 - 12 - 30 = 258 in three of 86; the first + 12 + 30; CRIMPOSTOS the substitution only
        {"3", "1", {128.00, 86.00, 86.00}, 12},
        // "F": 300 - 12 = 288 in three of 96, the first + 12
        {"F", "1", {108.00, 96.00, 96.00}, 12},
        // "4": IPI 9: 291 / 3 = 97, the first + 9
        {"4", "1", {106.00, 97.00, 97.00}, 9},
        // "I" with the series blank: nothing separated
        {"I", "", {100.00, 100.00, 100.00}, 0},
    };
    int n = 0;
    for (const Caso& c : casos) {
        Empresa(QString("CRDESDOBRASEMCENTAVO = '%1'").arg(c.modo));
        const QString doc = "001200";
        // All modes must use 001200, the number of the ACEM1401 row, so the previous mode's
        // instalments are removed first; otherwise the second pass would find six rows instead of
        // three.
        Executa("delete from ACRC5001 where NUMERO_DOCUMENTO = '001200'");
        ArgumentosDesdobra a = Args(300.00, "SP", doc);
        // '1' matches the series of the ACEM1401 row inserted above; the blank in the last case
        // does not match it.
        a.serie = c.serie;
        a.operacaoDocumento = "520";
        ++n;
        EXPECT_FALSE(Desdobra(a)) << c.modo;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.esperado.size()) << c.modo;
        for (size_t i = 0; i < p.size(); ++i)
            EXPECT_NEAR(p[i].valor, c.esperado[i], 1e-9) << c.modo << " #" << i;
        // Freight stays out of CRIMPOSTOS: mode "E" adds 30 to the first instalment yet leaves 0
        // here, and mode "3" adds 42 but records 12.
        EXPECT_NEAR(Col("CRIMPOSTOS", doc, 1).toDouble(), c.impostos, 1e-9) << c.modo;
    }
}

// ---------------------------------------------------------------- customer credits

TEST_F(ConferenciaReceber, CreditoDeDescontoDoVendedorPeloContasAReceber)
{
    // Replaces the 'N' of SetUp. The seller's row below is likewise given
    // FOCREDITODESCONTOACUMULADO = 'S' before the credit is asked for.
    Empresa("AT_PRECO_VENDA = 'R'");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCREDITODESCONTOACUMULADO) values ('00009', 'V', 'Vend', 'S')");
    Titulo("00001", "000530", 1, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = '*', CRDESCONTOCREDITO = 5");
    Titulo("00001", "000530", 2, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = ' ', CRDESCONTOCREDITO = 7");
    // A negative credit counts as spent although its title is still open, while the positive 7 of
    // the open row above is ignored. Counting that row would give 10, and counting paid rows alone
    // would give 5.
    Titulo("00001", "000530", 3, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = ' ', CRDESCONTOCREDITO = -2");
    // earned 5 (the paid row only) and spent 2
    EXPECT_NEAR(F().RetornaCreditoDisponivelVendedor("00009", QDate(2024, 3, 1)), 3.0, 1e-9);
    // An empty seller code yields zero instead of the credit of some other seller.
    EXPECT_NEAR(F().RetornaCreditoDisponivelVendedor("", QDate(2024, 3, 1)), 0.0, 1e-9);
}

// ---------------------------------------------------------------- cash entries of titles born paid

} // namespace
