// Cash forecasts: the rows an instalment gets under each account mode, kept in step with a saved title, the
// check against the title, the confirmation into cash entries, and the rules of a forecast row (defaults,
// proposed value, save checks, account typing, the tax rows seeded per branch and the budget figures).
#include "BancoPagar.h"
#include "search/uServicosPesquisa.h"
#include "platform/db/Errors.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QTimer>
#include <QDate>
#include <QString>
#include <vector>

namespace {

// Drives the forecast routines of F() against a test database and reads the results back with
// plain SQL. A test sets company flags through Empresa, seeds accounts, titles or forecast rows,
// and calls the routine. Where the routine writes, Confirma() follows before the counts and sums
// are read. The dataset F().quCXPrev is shared state: its Tag tells which kind of forecast it
// holds, and a refused save leaves its row open until Cancel. Company flags stay set within a test
// until changed again, so the order of the Empresa calls matters.
class Previsao : public BancoPagar {
protected:
    // The base set-up runs first, then two more non-bank accounts in mode 'A' and CRPREVISAOCX =
    // 'S' are laid over it. A test that needs forecasts off, or another rule, overrides the flag
    // itself.
    void SetUp() override
    {
        BancoPagar::SetUp();
        Conta("000301", "Receita A", "CONTA_DE_BANCO = 'N', XCMODO = 'A'");
        Conta("000302", "Receita B", "CONTA_DE_BANCO = 'N', XCMODO = 'A'");
        Empresa("CRPREVISAOCX = 'S'");
    }
    // Builds the key that the seeded rows also use: document 000100, branch 01. A receivable ("R")
    // belongs to customer 00001 and carries the numeric sequence 1 with an empty payable sequence.
    // Any other kind belongs to 00007 and carries the text sequence "1" with the receivable one at
    // 0.
    PrevisaoTitulo Titulo(const QString& tipo, double valor)
    {
        PrevisaoTitulo p;
        p.documento = "000100";
        p.emitente = tipo == "R" ? "00001" : "00007";
        p.filial = "01";
        p.tipo = tipo;
        p.sequenciaPagar = tipo == "R" ? QString() : "1";
        p.sequenciaReceber = tipo == "R" ? 1 : 0;
        p.valor = valor;
        return p;
    }
    // The forecast rows as "account=value" in account order.
    QString Linhas(const QString& tipo = "P")
    {
        // The inner select sorts before list() joins the rows, and XPVALOR as second key keeps the
        // text stable when an account appears twice. The cast fixes two decimals, so 100 reads as
        // "000300=100.00"; it also rounds, which hides a value stored with more decimals.
        return Valor("select list(XCCODIGO || '=' || cast(XPVALOR as numeric(15, 2)), ' ') from (select XCCODIGO, XPVALOR from ACXC94XP where "
                     "XPID = '" + tipo + "' order by XCCODIGO, XPVALOR)")
            .toString();
    }
    // Seeds two items of the same supplier document, under item operations 601 and 602, after
    // tying each operation to its account. The title reaches them only if it carries series "1"
    // and operation "520", and the document number is the integer 100 here against the text
    // "000100" of the title.
    void Itens(const QString& a, double va, const QString& b, double vb)
    {
        Executa("insert into AFVC0901 (COD_OP, XCCODIGO) values (601, '" + a + "')");
        Executa("insert into AFVC0901 (COD_OP, XCCODIGO) values (602, '" + b + "')");
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, MEITCFOP, "
                        "VALOR_TOTAL_UNIT) values (100, '1', '00007', 520, '01', 1, 601, %1)")
                    .arg(va));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, MEITCFOP, "
                        "VALOR_TOTAL_UNIT) values (100, '1', '00007', 520, '01', 2, 602, %1)")
                    .arg(vb));
    }
    // Writes a forecast row directly, past the rules of the dataset. The payable sequence is text,
    // so it goes in already quoted or as a bare null, while the receivable sequence is a number.
    void Previsto(const QString& tipo, int codigo, const QString& conta, double valor, const QString& outros = {})
    {
        Executa(QString("insert into ACXC94XP (XPID, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, CPSEQUENCIA, "
                        "CRSEQUENCIA, XCCODIGO, XPVALOR) values ('%1', %2, '000100', '%3', '01', %4, %5, '%6', %7)")
                    .arg(tipo)
                    .arg(codigo)
                    .arg(tipo == "R" ? "00001" : "00007")
                    .arg(tipo == "R" ? "null" : "'1'")
                    .arg(tipo == "R" ? 1 : 0)
                    .arg(conta)
                    .arg(valor));
        // Extra columns come as a second statement so that they can also replace a column the
        // insert has just filled, such as CPSEQUENCIA = '2'. The update finds the row by XPCODIGO
        // alone, so codes must not repeat within a test.
        if (!outros.isEmpty())
            Executa(QString("update ACXC94XP set %1 where XPCODIGO = %2").arg(outros).arg(codigo));
    }
};

TEST_F(Previsao, ModosDeConta)
{
    // "N" and "N": nothing in any mode
    Empresa("CRPREVISAOCX = 'N', CXPREVISAOCONTACAD = 'N'");
    // The title is given a default account on purpose: an empty table at the end then proves that
    // the flags stopped the rows, not the lack of an account to post to.
    for (const char* modo : {"C", "F", "R", "N"}) {
        Empresa(QString("CXPELAORIGEM = '%1'").arg(modo));
        PrevisaoTitulo p = Titulo("P", 100);
        p.contaPadrao = "000300";
        F().InserirCXPrevisao(p);
    }
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    // "C": the supplier's own account, with its configuration accounts
    Empresa("CRPREVISAOCX = 'S', CXPELAORIGEM = 'C'");
    F().InserirCXPrevisao(Titulo("P", 100));
    Confirma();
    EXPECT_EQ(Linhas(), "000400=100.00");
    // With no configuration row the two accounting accounts must be stored as 0. A null in either
    // would make the whole concatenation null and the text empty.
    EXPECT_EQ(Valor("select PCCODIGOCREDITO || '/' || PCCODIGODEBITO from ACXC94XP").toString(), "0/0");
    Executa("delete from ACXC94XP");
    // An 'E' row for supplier 00007 at branch 01 is the configuration that the next forecast
    // copies its credit and debit accounts from.
    Executa("insert into ACXC94XP (XPID, XPCODIGO, FOCODIGO, XPLOCAL, PCCODIGOCREDITO, PCCODIGODEBITO) values ('E', 90, "
            "'00007', '01', 2101, 1101)");
    F().InserirCXPrevisao(Titulo("P", 100));
    Confirma();
    // The filter on 'P' keeps the configuration row out, as it holds the same 2101/1101 and would
    // satisfy the check by itself.
    EXPECT_EQ(Valor("select PCCODIGOCREDITO || '/' || PCCODIGODEBITO from ACXC94XP where XPID = 'P'").toString(),
              "2101/1101");
}

// Mode 'R' spreads the title over the accounts whose XCCODIGOORIGEM equals the customer's
// CONTA_CONTABIL. For 200.00 the shares are 60 % = 120.00 and 30 % = 60.00; the percentages add up
// to 90 and the remaining 20.00 is given to no row.
TEST_F(Previsao, RateioPelaContaOrigem)
{
    Empresa("CXPELAORIGEM = 'R'");
    Executa("update AUGC0301 set CONTA_CONTABIL = '000200' where CODIGO_CLIENTE = '00001'");
    Executa("update ACXC9001 set XCCODIGOORIGEM = '000200', XCRATEIOPERC = 60 where CONTA = '000301'");
    Executa("update ACXC9001 set XCCODIGOORIGEM = '000200', XCRATEIOPERC = 30 where CONTA = '000302'");
    F().InserirCXPrevisao(Titulo("R", 200));
    Confirma();
    EXPECT_EQ(Linhas("R"), "000301=120.00 000302=60.00");
    Executa("delete from ACXC94XP");
    // 200 x 30.003 % is 60.006, which must be stored as 60.01. The value is read without Linhas(),
    // whose cast would round it and hide an unrounded column.
    Executa("update ACXC9001 set XCRATEIOPERC = 30.003 where CONTA = '000302'");
    F().InserirCXPrevisao(Titulo("R", 200));
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select XPVALOR from ACXC94XP where XCCODIGO = '000302'").toDouble(), 60.01);
}

TEST_F(Previsao, PelaOperacaoDoItem)
{
    Empresa("CXPELAORIGEM = 'O'");
    // The title is shared out by item value: the items total 400, so 200 x 300 / 400 = 150.00 goes
    // to the first account and 200 x 100 / 400 = 50.00 to the second. The item values set the
    // proportion only, not the amounts.
    Itens("000301", 300, "000302", 100);
    PrevisaoTitulo p = Titulo("P", 200);
    p.serie = "1";
    p.operacao = "520";
    F().InserirCXPrevisao(p);
    Confirma();
    EXPECT_EQ(Linhas(), "000301=150.00 000302=50.00");
    // items without value: the general step's row
    Executa("delete from ACXC94XP");
    // With both values at 0 there is no total to divide by. The default account set below then
    // takes the full 200.00 in a single row.
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 0");
    p.contaPadrao = "000300";
    F().InserirCXPrevisao(p);
    Confirma();
    EXPECT_EQ(Linhas(), "000300=200.00");
}

TEST_F(Previsao, MantidaEmDiaComOTitulo)
{
    // In mode 'N' the routine is left to work on rows already present. With exactly one row there
    // is no doubt where the new value belongs, so 80 becomes 95 without asking.
    Empresa("CXPELAORIGEM = 'N'");
    Previsto("P", 1, "000300", 80);
    Pagar("00007", "000100", "1");
    F().CarregaParcelasPagar("00007", "000100", {}, {});
    // The value 95 differs from both the row's 80 and the loaded title's own value, so the result
    // shows that the amount comes from this argument.
    PrevisaoTitulo p = Titulo("P", 95);
    F().AtualizaCXPrevCadastroConta(p, F().quPagar);
    Confirma();
    EXPECT_EQ(Linhas(), "000300=95.00");
    Previsto("P", 2, "000301", 5);
    // two accounts: the forecast window opens on the payable's kind and the user leaves it
    bool abriu = false;
    int marca = -1;
    // The update blocks inside the modal window, so the check must be queued before the call; the
    // zero timer fires once the window's own event loop runs. Cancelling there is what lets the
    // call return. The captured variables are locals that are read only after that.
    QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<ui::Form*>(QApplication::activeModalWidget());
        abriu = w != nullptr;
        marca = F().quCXPrev.Tag;
        if (w)
            w->SetModalResult(ui::mrCancel);
    });
    p.valor = 120;
    F().AtualizaCXPrevCadastroConta(p, F().quPagar);
    Confirma();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(marca, 1) << "the payables' kind";
    // Leaving the window must change nothing: the rows stay at 95.00 and 5.00 although the title
    // now says 120.
    EXPECT_EQ(Linhas(), "000300=95.00 000301=5.00");
}

TEST_F(Previsao, ConfereComOTitulo)
{
    Conta("000700", "Descontos", "CONTA_DE_BANCO = 'N', TIPO_CONTA = 'D'");
    // The qualified name is needed because this fixture's own Titulo hides the one of the base
    // class. The title's due figure is 100 + 2 interest - 1 discount = 101, the number the cases
    // below are measured against.
    BancoFinanceiro::Titulo("00001", "000100", 1, "01",
                            "VALOR_DOCUMENTO = 100, VALOR_JUROS = 2, VALOR_DESCONTO = 1, IDCODIGO = 3");
    F().CarregaParcelasReceber("00001", "000100", {}, {});
    F().quCXPrev.Tag = 0;
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, double>> linhas;
        const char* empresa;
        bool confere;
        bool mensagem;
    };
    // A row on the 'D' account counts as a deduction, so 110 - 9 = 101 agrees. With AV_BANDEIRA =
    // 'S' a difference is still refused, but silently. No rows at all pass under
    // UGVERVALORDESDOBRE = 'N' and fail under 'V'. The cases run in order: the last one does not
    // set AV_BANDEIRA and relies on the 'N' left by the one before.
    const Caso casos[] = {
        {"igual", {{"000301", 101}}, "AV_BANDEIRA = 'N'", true, false},
        {"com_desconto", {{"000301", 110}, {"000700", 9}}, "AV_BANDEIRA = 'N'", true, false},
        {"menor", {{"000301", 95}}, "AV_BANDEIRA = 'N'", false, true},
        {"bandeira", {{"000301", 95}}, "AV_BANDEIRA = 'S'", false, false},
        {"zero", {}, "AV_BANDEIRA = 'N', UGVERVALORDESDOBRE = 'N'", true, false},
        {"zero_verificado", {}, "UGVERVALORDESDOBRE = 'V'", false, true},
    };
    for (const Caso& c : casos) {
        Executa("delete from ACXC94XP");
        int n = 0;
        for (const auto& [conta, valor] : c.linhas)
            Previsto("R", ++n, conta, valor);
        Empresa(c.empresa);
        F().CarregaParcelasReceber("00001", "000100", {}, {});
        // An old message would be taken for one of this case; "bandeira", which expects silence,
        // comes straight after a case that reports.
        tela->Clear();
        EXPECT_EQ(F().CXPrevValidaValorLancado(false, false), c.confere) << c.nome;
        EXPECT_EQ(!tela->LastMessage().isEmpty(), c.mensagem) << c.nome;
        if (c.mensagem) {
            EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8(
                "Valor do lançamento no fluxo de caixa difere do valor da parcela (+ Juros - Desconto)!\rInformado: ")))
                << tela->LastMessage().toStdString();
        }
    }
}

TEST_F(Previsao, ConfirmadaEmLancamentos)
{
    Previsto("R", 1, "000301", 100);
    Previsto("R", 2, "000600", 5);
    Previsto("R", 3, "000302", 50);
    // The three rows sum to 155.00 but the call returns 50.00, so its result must not be read as
    // the total of the forecast.
    const double soma = F().GerarCXPrevisaoLancamento("000100", "00001", "1", "R", "01", "000010",
                                                      DataHora(2024, 3, 1), DataHora(2024, 2, 1), {}, 0, 0);
    Confirma();
    EXPECT_DOUBLE_EQ(soma, 50.00);
    // Three rows give six movements. The second count, without the filter, shows that none was
    // written without the 'L' mark.
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where XMPREVISAOCONTA = 'L'").toInt(), 6);
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 6);

    Executa("delete from ACXM9201");
    Executa("delete from ACXC94XP");
    Empresa("CXBANCODEFAULT = 'X'");
    Previsto("R", 1, "000301", 100);
    Previsto("R", 2, "000302", 60);
    // The last two arguments scale the rows by 50 / 200, a quarter: 100 becomes 25.00, 60 becomes
    // 15.00, and the result is their sum, 40.00. With 0 and 0, as above, there is no such scaling.
    EXPECT_DOUBLE_EQ(F().GerarCXPrevisaoLancamento("000100", "00001", "1", "R", "01", "000010", DataHora(2024, 3, 1),
                                                   DataHora(2024, 2, 1), {}, 50, 200),
                     40.00);
    Confirma();
    EXPECT_EQ(Valor("select list(cast(VALOR_ENTRADA as numeric(15, 2)), ' ') from (select VALOR_ENTRADA from ACXM9201 where CONTA in "
                    "('000301', '000302') order by VALOR_ENTRADA)")
                  .toString(),
              "15.00 25.00");
}

TEST_F(Previsao, NovaLinhaPropoeOQueFalta)
{
    // The proposal is what the title still lacks: 100 + 2 - 1 - 60 = 41.00. PAG10 is set to a
    // figure far from the due amount so that the two bases cannot be confused.
    BancoFinanceiro::Titulo("00001", "000100", 1, "01",
                            "VALOR_DOCUMENTO = 100, VALOR_JUROS = 2, VALOR_DESCONTO = 1, PAG10 = 120");
    Previsto("R", 1, "000301", 60);
    F().CarregaParcelasReceber("00001", "000100", {}, {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    db::Query& q = F().quCXPrev;
    q.Append();
    EXPECT_EQ(q.FieldByName("XPID").AsString(), "R");
    EXPECT_EQ(q.FieldByName("XPEMITENTE").AsString(), "00001");
    EXPECT_DOUBLE_EQ(q.FieldByName("XPVALOR").AsFloat(), 41.00);
    q.Cancel();
    // Under 'A' the base is PAG10 instead, so the new row proposes 120 - 60 = 60.00. Title and
    // forecast are loaded again after the flag changes.
    Empresa("CRPREVISAOCX = 'A'");
    F().CarregaParcelasReceber("00001", "000100", {}, {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    q.Append();
    EXPECT_DOUBLE_EQ(q.FieldByName("XPVALOR").AsFloat(), 60.00);
    q.Cancel();
}

TEST_F(Previsao, GravacaoDaLinha)
{
    db::Query& q = F().quCXPrev;
    Pagar("00007", "000100", "1");
    F().CarregaParcelasPagar("00007", "000100", {}, {});
    F().CarregaCXPrevisao("000100", "00007", "1", "P", "01", {}, {}, {});
    q.Append();
    // SetText follows the path of typed input, which pads the account to six digits. Text that is
    // not a number is refused at once, before any save.
    q.FieldByName("XCCODIGO").SetText("301");
    EXPECT_EQ(q.FieldByName("XCCODIGO").AsString(), "000301");
    EXPECT_THROW(q.FieldByName("XCCODIGO").SetText("2a"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Conta inválida!"));
    q.FieldByName("XPVALOR").SetAsFloat(0);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor da previsão é inválido."));
    // The row is still open after the refused Post, so the test goes on with it: the value is
    // corrected to 10 and the next check, the cost centre, comes into play.
    Executa("update ACXC9001 set XCCCUSTOOBRIG = 'S' where CONTA = '000301'");
    q.FieldByName("XPVALOR").SetAsFloat(10);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Centro de Custo é Obrigatório para essa Conta!"));
    q.Cancel();
    Conta("000900", "Sintética", "XCMODO = 'S'");
    q.Append();
    // The account's mode is checked on assignment, not at the save, so code that sets the field
    // without typed input can get the abort as well.
    EXPECT_THROW(q.FieldByName("XCCODIGO").SetAsString("000900"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "));
    q.Cancel();

    // configuration rows: a value of 0 passes, a second row of the same customer and branch does not
    q.Close();
    // The dataset is closed before its kind changes. Rows of kind 'S' go with Tag 7, set here by
    // the caller, as Orcamento does with 5 for 'O'.
    q.Tag = 7;
    F().CarregaCXPrevisao({}, {}, {}, "S", {}, {}, {}, {});
    for (int vez = 0; vez < 2; ++vez) {
        q.Append();
        q.FieldByName("CLCODIGO").SetAsString("00001");
        q.FieldByName("XCCODIGO").SetAsString("000300");
        q.FieldByName("PCCODIGOCREDITO").Clear();   // no accounting account yet: the value check alone
        q.FieldByName("PCCODIGODEBITO").Clear();
        // The first round saves its row; the second leaves an identical one open so that its Post
        // can be checked after the loop.
        if (vez == 0)
            q.Post();
    }
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Já existe configuração dessa filial para esse cliente."));
    q.Cancel();
    // The last argument is added to the query as SQL text, hence its leading " and ". The
    // condition is meant to match no tax row, leaving the appended one to be tested.
    F().CarregaCXPrevisao({}, {}, {}, "I", {}, {}, {}, " and xp.XPOBSERVACAO = 'nenhum'");
    q.Append();
    q.FieldByName("XPOBSERVACAO").SetAsString("XYZ");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Imposto inválido"));
    q.Cancel();
}

TEST_F(Previsao, ImpostosSemeadosPorFilial)
{
    Executa("insert into EA (CODIGO, NOME) values ('02', 'Filial 2')");
    // Loading the tax kind writes as well as reads: it creates the rows that the branches lack.
    // With a second branch that makes 16, eight for each, and the loader itself moves Tag to 9.
    F().CarregaCXPrevisao({}, {}, {}, "I", {}, {}, {}, {});
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXC94XP where XPID = 'I'").toInt(), 16);
    EXPECT_EQ(F().quCXPrev.Tag, 9);
}

TEST_F(Previsao, FecharComDiferencaMantemAberta)
{
    Pagar("00007", "000100", "1");
    Previsto("P", 1, "000300", 80);
    F().CarregaParcelasPagar("00007", "000100", {}, {});
    F().CarregaCXPrevisao("000100", "00007", "1", "P", "01", {}, {}, {});
    // Closing runs the check against the title, and 80 against 100 aborts it. Code that closes
    // this dataset must be ready for the exception and for a dataset that stays open.
    EXPECT_THROW(F().quCXPrev.Close(), db::EAbort);
    EXPECT_TRUE(F().quCXPrev.Active());
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8(
        "Valor do lançamento no fluxo de caixa difere do valor da parcela (+ Juros)!\rInformado: 80.00\rConta a Pagar: "
        "100.00")))
        << tela->LastMessage().toStdString();
}

TEST_F(Previsao, Orcamento)
{
    Conta("000500", "Despesas Gerais", "XCMODO = 'S'");
    // The budget is set on the summary account 000500 while the forecasts sit on its two children,
    // so the committed figure has to be gathered through XCCODIGOSINTETICO.
    Executa("update ACXC9001 set XCCODIGOSINTETICO = '000500' where CONTA in ('000301', '000302')");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPLOCAL, XPDATA, XPVALOR, XPCOMPROMETIDOMANUAL) values "
            "('O', 50, '000500', '01', '2024-04-01', 1000, 0)");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPLOCAL, XPDATA, XPVALOR, XPCOMPROMETIDOMANUAL) values "
            "('O', 51, '000300', '01', '2024-04-01', 1000, 300)");
    // The two instalments fall on different sides of April: the first is due in April but dated
    // March, the second is due in May but dated April. Whichever date is used picks exactly one of
    // them.
    Pagar("00007", "000100", "1", "DATA_VCTO = '2024-04-10', DATA_DCTO = '2024-03-20'");
    Pagar("00007", "000100", "2", "DATA_VCTO = '2024-05-10', DATA_DCTO = '2024-04-20'");
    Previsto("P", 1, "000301", 70);
    Previsto("P", 2, "000302", 40, "CPSEQUENCIA = '2'");
    F().quCXPrev.Tag = 5;
    F().CarregaCXPrevisao({}, {}, {}, "O", {}, {}, {}, " order by xp.XPCODIGO");
    db::Query& q = F().quCXPrev;
    // By due date only the first instalment counts for April: 70 committed, 1000 - 70 = 930 left.
    EXPECT_DOUBLE_EQ(q.FieldByName("XPCOMPROMETIDO").AsFloat(), 70.00);
    EXPECT_DOUBLE_EQ(q.FieldByName("XPSALDOORCADO").AsFloat(), 930.00);
    q.Next();
    // The second budget row has no forecasts on its account, so its manual commitment is what is
    // taken off: 1000 - 300 = 700.
    EXPECT_DOUBLE_EQ(q.FieldByName("XPSALDOORCADO").AsFloat(), 700.00);
    Empresa("CPOPCAO = 'O'");
    F().CarregaCXPrevisao({}, {}, {}, "O", {}, {}, {}, " order by xp.XPCODIGO");
    // With CPOPCAO = 'O' the document date decides, so the April figure becomes the 40 of the
    // second instalment.
    EXPECT_DOUBLE_EQ(F().quCXPrev.FieldByName("XPCOMPROMETIDO").AsFloat(), 40.00);
}

} // namespace
