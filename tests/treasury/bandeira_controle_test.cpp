// The card brands register and the card receivables control on a real database: the card rows the triggers
// write for two instalments of a card payment type, their search, totals, export, settlement (with and
// without cash entries), undo and report.
#include "BancoTesouraria.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Query.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "support/EscolhaNaPesquisa.h"
#include "support/VisualizadorTeste.h"
#include "treasury/uBandeira.h"
#include "treasury/uBandeiraBaixa.h"
#include "treasury/uBandeiraControle.h"
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives the card windows the way a user would, then reads the tables back with SQL. SetUp stores
// one brand, one payment type and two instalments of 100,00; inserting an instalment makes the
// database produce its card row and cash forecasts, so the records it refers to go in first. The
// tests open a window, queue the answers to its questions on tela, click a button and compare
// receivables, card rows, forecasts, cash movements and audit entries. Answers must be queued
// before the click, because the questions come up while it runs.
class CartoesBandeira : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        // With CXPELAORIGEM at 'N' each instalment gets a single card row;
        // ParcelaDivididaPorContaPagaPelaSoma switches it to 'P' to get one row per product
        // account.
        Executa("update EA set CXPELAORIGEM = 'N', CROPCAO = '0', UGCONTAREGISTROPESQ = 'N' where CODIGO = '01'");
        Executa("insert into ACRC50BA (BACODIGO, BANOME) values (1, 'VISA')");
        // TAXA works as a percentage and TARIFA as a fixed amount: an instalment of 100,00 costs
        // 100 x 3% + 0,50 = 3,50. The search returns CXCONTACREDITO as CONTAMOV and CXCONTA as
        // CONTADESPESA.
        Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, SIGLA, IDTIPOPAG, IDDIAS, TAXA, TARIFA, CXCONTACREDITO, "
                "CXCONTA, BACODIGO) values (10, 'Cartão Visa', 'VS', 2, 0, 3.0, 0.50, '000110', '000420', 1)");
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'ANA LIMA'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'BRUNO COSTA'"});
        // 000001 is the account the cash tests pick in the search window, 000110 and 000420 are
        // the two of the payment type, and 000111 and 000112 belong to the products of the split
        // instalment.
        for (const char* conta : {"000001", "000110", "000420", "000111", "000112"})
            LinhaMinima("ACXC9001", {"CONTA", "DESCRICAO"}, {QString("'%1'").arg(conta), "'CONTA'"});
        // The due dates fall in different months, so a date filter or a settlement on the due date
        // can tell the two instalments apart.
        Parcela("000500", 1, "2025-02-03");
        Parcela("000500", 2, "2025-03-03");
        // An open dataset keeps the rows it has already read, so it is reopened after the update
        // of EA made by plain SQL.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    void TearDown() override
    {
        // The window pointers stay null in tests that open only the other window, hence the
        // checks. Both windows go before the base fixture ends.
        if (fmBandeiraControle)
            fmBandeiraControle->Close();
        if (fmBandeira)
            fmBandeira->Close();
        Libera();
        BancoTesouraria::TearDown();
    }
    // Only the document, sequence and due date vary. SITUACAO_DOCUMENTO starts as a blank, which
    // means open; settlement turns it into '*' and the undo puts the blank back.
    void Parcela(const QString& documento, int sequencia, const QString& vencimento)
    {
        LinhaMinima("ACRC5001",
                    {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "VALOR_DOCUMENTO",
                     "SITUACAO_DOCUMENTO", "TIPO_DOCUMENTO", "CCCODIGO", "DATA_EMISSAO", "DATA_VENCIMENTO", "IDCODIGO",
                     "VALOR_PAGO"},
                    {"'" + documento + "'", "'00001'", QString::number(sequencia), "'01'", "100", "' '", "'CC'", "1",
                     "'2025-01-02'", "'" + vencimento + "'", "10", "0"});
    }
    TfmBandeiraControle& Janela()
    {
        AbrirJanelaModulo("TfmBandeiraControle", ModoJanela::PrimeiroUso, "Controle de Bandeiras");
        // An EXPECT, since the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_NE(fmBandeiraControle, nullptr);
        return *fmBandeiraControle;
    }
    // Buttons are found by Qt object name, so renaming one in the window breaks the tests that
    // click it. click() runs the handler before returning, which lets the expectations follow at
    // once.
    void Clica(QWidget& w, const char* botao) { w.findChild<QPushButton*>(botao)->click(); }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
};

// A web table source with a canned answer: it returns the same text whatever table is asked for
// and records each request.
class RespostaWebBandeira final : public FonteTabelasWeb {
public:
    explicit RespostaWebBandeira(QString texto) : texto_(std::move(texto)) {}
    QString Ler(const QString& tipo) override
    {
        pedidos << tipo;
        return texto_;
    }
    QString texto_;
    // Static because the instance is handed over to dmFiscal() and the test keeps no pointer to
    // it. It outlives the instances and must be cleared before requests are compared.
    static inline QStringList pedidos;
};

TEST_F(CartoesBandeira, CadastroNumeraECarregaDaWeb)
{
    AbrirJanelaModulo("TfmBandeira", ModoJanela::PrimeiroUso, "Bandeiras");
    ASSERT_NE(fmBandeira, nullptr);
    TfmBandeira& f = *fmBandeira;
    db::Query& q = dmFinanceiro()->quBandeira;
    EXPECT_EQ(f.windowTitle(), "Cadastro de Bandeiras");
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("BANOME").AsString(), "VISA");
    Clica(f, "bbNovo");
    q.FieldByName("BANOME").SetAsString("MASTERCARD");
    // MASTERCARD is still unsaved at this click. The list below, with 2=MASTERCARD, shows that
    // starting another row stores the pending one first, since bbSalvar is clicked only after ELO.
    Clica(f, "bbNovo");
    q.FieldByName("BANOME").SetAsString("ELO");
    Clica(f, "bbSalvar");
    // The inner select sorts the rows because LIST joins them in the order they reach it.
    EXPECT_EQ(Texto("select list(BACODIGO || '=' || BANOME) from (select * from ACRC50BA order by BACODIGO)"),
              "1=VISA,2=MASTERCARD,3=ELO");
    // Starts a new row with the next code already filled in: the highest is 3, so 4.
    f.findChild<QToolButton*>("sbProxCod")->click();
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(q.FieldByName("BACODIGO").AsInteger(), 4);
    Clica(f, "bbCancelar");
    tela->Clear();
    Clica(f, "bbNovo");
    Clica(f, "bbSalvar");   // no name: the dataset refuses it
    EXPECT_EQ(Conta("ACRC50BA"), 3);
    // Drops the refused row, still pending in the dataset, before the web load uses the same
    // table.
    dmGlobal->CancelarAlteracoes(q);

    RespostaWebBandeira::pedidos.clear();
    // Entries are separated by '#' and their fields by ';'. Here VISA comes with code 1 and AMEX
    // with code 3.
    dmFiscal()->InstalarFonteTabelasWeb(
        std::make_unique<RespostaWebBandeira>("#QKBEGIN#1;BA;1;;;VISA#2;BA;3;;;AMEX#QKEND#"));
    tela->CancelUnscripted = true;
    os::WriteSetting("Fiscal/IntervaloCargaTabelasMs", 1);
    f.findChild<QToolButton*>("sbCargaWeb")->click();
    EXPECT_EQ(RespostaWebBandeira::pedidos, QStringList{"BA"});
    // Brands are matched by name, not by number: AMEX is added although its code 3 equals ELO's
    // BACODIGO, and VISA is not repeated. The existing VISA row does not receive the code 1
    // either; coalesce shows its null as 0.
    EXPECT_EQ(Texto("select list(BANOME || '=' || coalesce(BACODSEFAZ, 0)) from (select * from ACRC50BA order by BACODIGO)"),
              "VISA=0,MASTERCARD=0,ELO=0,AMEX=3");
    // A reply without text adds nothing and removes nothing, so the count stays at the three
    // brands typed plus AMEX.
    dmFiscal()->InstalarFonteTabelasWeb(std::make_unique<RespostaWebBandeira>(QString()));
    f.findChild<QToolButton*>("sbCargaWeb")->click();
    EXPECT_EQ(Conta("ACRC50BA"), 4);
    f.Close();
}

// Checks the search at three levels: the values of each row, the totals of the selected rows, and
// which instalments each filter lets through.
TEST_F(CartoesBandeira, PesquisaUmaLinhaPorCartao)
{
    TfmBandeiraControle& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Controle de Bandeiras");
    Clica(f, "bbPesquisar");
    db::Query& q = f.quConsulta;
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("BANOME").AsString(), "VISA");
    // The sequence over the number of instalments of the same document.
    EXPECT_EQ(q.FieldByName("STRPARCELA").AsString(), "1 de 2");
    // Gross, expense and net of one card: 100,00 x 3% = 3,00, plus the 0,50 fee gives 3,50, and
    // 100,00 - 3,50 = 96,50.
    EXPECT_EQ(q.FieldByName("CRBAVALORCR").DisplayText(), "100,00");
    EXPECT_EQ(q.FieldByName("CRBAVALORDESPESAS").DisplayText(), "3,50");
    EXPECT_EQ(q.FieldByName("CRBAVALOR").DisplayText(), "96,50");
    EXPECT_EQ(q.FieldByName("CRBADATAVENCIMENTO").AsDate(), QDate(2025, 2, 3));
    EXPECT_EQ(q.FieldByName("CONTAMOV").AsString(), "000110");
    EXPECT_EQ(q.FieldByName("CONTADESPESA").AsString(), "000420");
    q.Next();
    EXPECT_EQ(q.FieldByName("STRPARCELA").AsString(), "2 de 2");
    EXPECT_EQ(q.FieldByName("CRBADATAVENCIMENTO").AsDate(), QDate(2025, 3, 3));
    // Each instalment has two forecasts: the gross 100 on the credit account and the 3,50 on the
    // expense account. Settlement and undo must treat the pair together.
    EXPECT_EQ(Conta("ACXC94XP", "where XPID = 'R' and XPDOCUMENTO = '000500' and CRSEQUENCIA = 1 and ((XPVALOR = 100 "
                                "and XCCODIGO = '000110') or (XPVALOR = 3.5 and XCCODIGO = '000420'))"),
              2);

    // Both rows count: 2 x 100,00 = 200,00, 2 x 3,50 = 7,00 and 2 x 96,50 = 193,00.
    f.Grade().SelectAllRows();
    tela->Clear();
    f.TotalSelecionado();
    EXPECT_EQ(tela->LastMessage(), "Valor Total Movimentado: R$ 200,00\rValor Total Despesa: R$ 7,00\rValor Total "
                                   "Crédito: R$ 193,00");

    // One filter case: muda changes a default filter, and sequencias lists the instalments
    // expected in the order of the query, empty when none should come.
    struct Caso {
        const char* nome;
        std::function<void(bandeira::FiltroBandeira&)> muda;
        QList<int> sequencias;
    };
    // Code filters take quoted values, such as "'1'". The two forged cases carry text that would
    // make the condition true for both rows if it were pasted into the statement as SQL, so
    // finding no row shows that it is handled as a value. In "marco" both ends of the range lie in
    // March, which leaves only sequence 2, due on 03/03.
    const QList<Caso> casos{
        {"todos", [](auto&) {}, {1, 2}},
        {"outra_bandeira", [](auto& x) { x.bandeira = "'2'"; }, {}},
        {"bandeira_1", [](auto& x) { x.bandeira = "'1'"; }, {1, 2}},
        {"codigo_forjado", [](auto& x) { x.tipoPagamento = "1') or (1=1"; }, {}},
        {"filial_forjada", [](auto& x) { x.filial = "01') or ('1'='1"; }, {}},
        {"filial", [](auto& x) { x.filial = "'01'"; }, {1, 2}},
        {"pago", [](auto& x) { x.situacao = "Pago"; }, {}},
        {"aberto", [](auto& x) { x.situacao = "Aberto"; }, {1, 2}},
        {"cartao_credito", [](auto& x) { x.tipoDocumento = "CC - Cartão Crédito"; }, {1, 2}},
        {"boleto", [](auto& x) { x.tipoDocumento = "BO - Boleto"; }, {}},
        {"marco", [](auto& x) { x.vencimentoInicial = {2025, 3, 1}; x.vencimentoFinal = {2025, 3, 31}; }, {2}},
        {"centro_custo", [](auto& x) { x.centroCusto = "'1'"; }, {1, 2}},
    };
    for (const Caso& c : casos) {
        // A fresh filter for each case, so that no criterion carries over from the one before.
        bandeira::FiltroBandeira filtro;
        c.muda(filtro);
        // Rewrites the statement of the window's own dataset, which is then opened here without
        // going through the search button.
        bandeira::MontaPesquisaBandeira(q, filtro);
        q.Open();
        QList<int> achadas;
        for (q.First(); !q.Eof(); q.Next())
            achadas << q.FieldByName("SEQUENCIA").AsInteger();
        EXPECT_EQ(achadas, c.sequencias) << c.nome;
    }

    // a second forecast of the same value does not list the card row twice
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, XPVALOR, "
            "XPDATA, XPTIPO) values ('R', 9999, '000111', '00001', '000500', '01', 1, 100, '2025-02-03', '+')");
    // The click also replaces the statement left by the last filter case. The added forecast has
    // the value of the 000110 one, so a join on document, sequence and value alone would return
    // instalment 1 twice, three rows in all.
    Clica(f, "bbPesquisar");
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(CartoesBandeira, VencimentoEditadoNaGrade)
{
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    db::Query& q = f.quConsulta;
    q.First();
    // The key is kept before the edit, so the checks read the same card row whatever the dataset's
    // position is afterwards.
    const int codigo = q.FieldByName("CRBACODIGO").AsInteger();
    q.Edit();
    q.FieldByName("CRBADATAVENCIMENTO").SetAsDate({2025, 2, 10});
    q.Post();
    // The edit is confirmed before the table is read back.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor(QString("select cast(CRBADATAVENCIMENTO as date) from ACRC50CRBA where CRBACODIGO = %1").arg(codigo)).toDate(),
              QDate(2025, 2, 10));
    // Nothing in the test fills UGMODIFICADO, so a value here shows that saving the edit stamps
    // the row.
    EXPECT_FALSE(Valor(QString("select UGMODIFICADO from ACRC50CRBA where CRBACODIGO = %1").arg(codigo)).isNull());
}

TEST_F(CartoesBandeira, ExportaParaPlanilha)
{
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    const QString arquivo = pasta.filePath("bandeiras.xlsx");
    // The file name is queued first because the save dialog opens inside ExportaExcel.
    tela->AnswerSaveFile(arquivo);
    f.ExportaExcel();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    ASSERT_TRUE(QFile::exists(arquivo));
    QProcess unzip;
    // An xlsx file is a zip archive; -p writes the contents of its entries to standard output,
    // where the brand name is searched. The unzip program must be on the machine.
    unzip.start("unzip", {"-p", arquivo});
    unzip.waitForFinished();
    EXPECT_TRUE(unzip.readAllStandardOutput().contains("VISA"));
}

// One way of dating a settlement. opcao is the text typed at the option question: "1" takes each
// instalment's due date, "2" the current date and "3" a date asked for next.
struct CasoBaixaBandeira {
    const char* nome;
    const char* opcao;
    QDate data;                 // for "3"
    QDate esperado1, esperado2; // settlement dates of sequences 1 and 2; none: the day the test runs
};

// Adds the parameter to the seeded fixture, so each case starts from its own SetUp.
class BaixaBandeiraOpcoes : public CartoesBandeira, public ::testing::WithParamInterface<CasoBaixaBandeira> {};

// A settlement has to leave the same date in three places for each instalment: the receivable, its
// card row and both of its forecasts.
TEST_P(BaixaBandeiraOpcoes, DataCadaParcelaSeuCartaoESuasPrevisoes)
{
    const CasoBaixaBandeira& c = GetParam();
    const QDate hoje = QDate::currentDate();
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    // The answers follow the order of the questions: confirmation, date option, the date itself,
    // then all rows or only the selected ones. The second argument is part of the question's text.
    tela->AnswerQuestion("Sim", "Efetuar Baixa").AnswerQuestion(c.opcao, "Opção de Baixa");
    // The date is queued for option "3" alone, the one that asks for it.
    if (QString(c.opcao) == "3")
        tela->AnswerDate(c.data);
    tela->AnswerQuestion("Todos", "todos ou apenas");
    Clica(f, "bbBaixar");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    for (int s : {1, 2}) {
        const QDate dado = s == 1 ? c.esperado1 : c.esperado2;
        // An empty QDate is invalid and means today in the case table.
        const QDate esperado = dado.isValid() ? dado : hoje;
        const QString chave = QString("NUMERO_DOCUMENTO = '000500' and SEQUENCIA = %1").arg(s);
        EXPECT_EQ(Texto("select SITUACAO_DOCUMENTO from ACRC5001 where " + chave), "*") << s;
        EXPECT_DOUBLE_EQ(Valor("select VALOR_PAGO from ACRC5001 where " + chave).toDouble(), 100.0) << s;
        EXPECT_EQ(Valor("select cast(DATA_PAGAMENTO as date) from ACRC5001 where " + chave).toDate(), esperado) << s;
        EXPECT_EQ(Valor("select cast(CRBADATAPAGAMENTO as date) from ACRC50CRBA where " + chave).toDate(), esperado) << s;
        // Two forecasts per instalment, the gross and the expense, both with the settlement date.
        EXPECT_EQ(Conta("ACXC94XP", QString("where XPDOCUMENTO = '000500' and CRSEQUENCIA = %1 and "
                                            "cast(XPDATAPAGAMENTO as date) = '%2'")
                                        .arg(s)
                                        .arg(esperado.toString("yyyy-MM-dd"))),
                  2)
            << s;
    }
    const QString auditoria = Auditoria().join("\n");
    // The audit holds an entry for the card row, naming brand, payment type abbreviation and due
    // date, and another for the receivable with its value and the amount paid.
    EXPECT_TRUE(auditoria.contains("Baixa Bandeira: Band\\Tipo Pag\\Vencimento|VISA \\ VS \\ 03/02/2025|ACRC50CRBA"))
        << auditoria.toStdString();
    EXPECT_TRUE(auditoria.contains("Baixou Documento a Receber 000500/1| Valor:100,00 Pago:100,00|ACRC5001"));
    EXPECT_EQ(f.quConsulta.RecordCount(), 2);   // searched again
    EXPECT_FALSE(f.quConsulta.FieldByName("CRBADATAPAGAMENTO").IsNull());
}

// With "1" the two instalments get different dates, 03/02 and 03/03; with "3" both get the typed
// 10/02. The case names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Opcoes, BaixaBandeiraOpcoes,
                         ::testing::Values(CasoBaixaBandeira{"data_atual", "2", {}, {}, {}},
                                           CasoBaixaBandeira{"vencimento", "1", {}, {2025, 2, 3}, {2025, 3, 3}},
                                           CasoBaixaBandeira{"data_informada", "3", {2025, 2, 10}, {2025, 2, 10}, {2025, 2, 10}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CartoesBandeira, BaixaRecusadaOuSoSelecionadas)
{
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    // Cancelling the date question ends the settlement with a message before any receivable is
    // touched.
    tela->AnswerQuestion("Sim").AnswerQuestion("3").Cancel(ui::PromptKind::Date);
    Clica(f, "bbBaixar");
    EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
    EXPECT_EQ(Conta("ACRC5001", "where SITUACAO_DOCUMENTO = '*'"), 0);

    // Only the first row, sequence 1, is marked, and "Selecionados" must leave sequence 2 open.
    f.quConsulta.First();
    f.Grade().SetCurrentRowSelected(true);
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Selecionados");
    Clica(f, "bbBaixar");
    EXPECT_EQ(Texto("select list(cast(SEQUENCIA as integer)) from ACRC5001 where SITUACAO_DOCUMENTO = '*'"), "1");

    f.Grade().ClearSelectedRows();
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Selecionados");
    tela->Clear();
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Selecionados");
    Clica(f, "bbBaixar");
    // With no row marked, "Selecionados" still ends in the success message but settles nothing
    // more: sequence 1 of the round before stays the only one.
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Conta("ACRC5001", "where SITUACAO_DOCUMENTO = '*'"), 1);
}

// Each grid row is settled as a unit of its own. The first stays settled, the second is undone as
// a whole when the database refuses part of it, and the error is shown. The other station keeps
// its hold while outra is in scope, so it must outlive the click.
TEST_F(CartoesBandeira, UmaRecusaDesfazSuaLinhaEPara)
{
    // another station holds the cash forecasts of the second instalment
    OutraEstacao outra(caminhoBanco, "update ACXC94XP set XPDATAPAGAMENTO = XPDATAPAGAMENTO where CRSEQUENCIA = 2");
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Todos");
    Clica(f, "bbBaixar");
    // the receivable's own write-off meets the held forecasts (its trigger rewrites them)
    EXPECT_TRUE(tela->LastMessage().startsWith("Não Foi Possivel Fazer Baixa no Contas a Receber. Erro: "))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(Texto("select SITUACAO_DOCUMENTO from ACRC5001 where SEQUENCIA = 1"), "*");
    EXPECT_EQ(Texto("select SITUACAO_DOCUMENTO from ACRC5001 where SEQUENCIA = 2"), " ");
    // The card row and the forecasts of the refused instalment carry no date, in step with the
    // receivable that is still open.
    EXPECT_EQ(Conta("ACRC50CRBA", "where SEQUENCIA = 2 and CRBADATAPAGAMENTO is not null"), 0);
    EXPECT_EQ(Conta("ACXC94XP", "where CRSEQUENCIA = 2 and XPDATAPAGAMENTO is not null"), 0);
    EXPECT_EQ(Conta("ACXC94XP", "where CRSEQUENCIA = 1 and XPDATAPAGAMENTO is not null"), 2);
}

TEST_F(CartoesBandeira, CaixaEBaixaLancaEntradaEDespesa)
{
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    // Created before the click, since it makes the choice in the account search that opens while
    // bbCaixaBaixa runs.
    EscolhaNaPesquisa conta("CONTA", "000001");
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Todos");
    Clica(f, "bbCaixaBaixa");
    EXPECT_TRUE(conta.Escolhido());
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // CONTA is the account chosen and CODIGO_BANCO the one from the payment type. Each instalment
    // brings in the gross 100 and takes out 3,50 separately; the net 96,50 is not posted as one
    // movement.
    for (int s : {1, 2}) {
        const QString base = QString("where CONTA = '000001' and NUMERO_DOCUMENTO = '000500' and CRSEQUENCIA = %1 and "
                                     "CLFOCODIGO = '00001' and IDCODIGO = 10 and CCCODIGO = 1").arg(s);
        // The entry's history is the client's name, and XMEMISSAOCONTA takes the issue date of the
        // receivable, not the day of settlement.
        EXPECT_EQ(Conta("ACXM9201", base + " and CODIGO_BANCO = '000110' and VALOR_ENTRADA = 100 and HISTORICO = 'ANA LIMA' "
                                           "and cast(XMEMISSAOCONTA as date) = '2025-01-02'"),
                  1)
            << s;
        EXPECT_EQ(Conta("ACXM9201", base + " and CODIGO_BANCO = '000420' and VALOR_SAIDA = 3.5"), 1) << s;
    }
}

TEST_F(CartoesBandeira, SemContaDeDespesaSoAEntrada)
{
    // The expense account is cleared after SetUp has inserted the instalments. The settlement then
    // posts the two gross entries and no outgoing movement.
    Executa("update AUGC72ID set CXCONTA = null where IDCODIGO = 10");
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    EscolhaNaPesquisa conta("CONTA", "000001");
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Todos");
    Clica(f, "bbCaixaBaixa");
    EXPECT_EQ(Conta("ACXM9201", "where CONTA = '000001' and VALOR_ENTRADA = 100"), 2);
    EXPECT_EQ(Conta("ACXM9201", "where CONTA = '000001' and VALOR_SAIDA > 0"), 0);
}

TEST_F(CartoesBandeira, DesfazSoAsBaixadas)
{
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    EscolhaNaPesquisa conta("CONTA", "000001");
    f.quConsulta.First();
    f.Grade().SetCurrentRowSelected(true);
    tela->AnswerQuestion("Sim").AnswerQuestion("1").AnswerQuestion("Selecionados");
    Clica(f, "bbCaixaBaixa");
    ASSERT_EQ(Conta("ACXM9201", "where NUMERO_DOCUMENTO = '000500' and CRSEQUENCIA = 1"), 4);
    EXPECT_EQ(Conta("ACXM9201", "where NUMERO_DOCUMENTO = '000500' and CRSEQUENCIA = 1 and coalesce(HISTORICO, '') = ''"), 4);
    // A cash movement of sequence 2, which was never settled. It agrees with that instalment in
    // document, branch, client and payment type, and the undo must still leave it alone.
    LinhaMinima("ACXM9201", {"CONTROLE", "CONTA", "NUMERO_DOCUMENTO", "LOCAL", "CRSEQUENCIA", "CLFOCODIGO", "IDCODIGO", "VALOR_ENTRADA"},
                {"900", "'000001'", "'000500'", "'01'", "2", "'00001'", "10", "5"});
    // Empties the log so that the count below covers the undo alone.
    Executa("delete from ARQLOG");
    tela->AnswerQuestion("Sim", "Desfazer").AnswerQuestion("Todos");
    Clica(f, "bbDesfazer");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The receivable returns to its state before settlement: blank status, nothing paid and no
    // payment date.
    EXPECT_EQ(Texto("select SITUACAO_DOCUMENTO from ACRC5001 where SEQUENCIA = 1"), " ");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_PAGO from ACRC5001 where SEQUENCIA = 1").toDouble(), 0.0);
    EXPECT_TRUE(Valor("select DATA_PAGAMENTO from ACRC5001 where SEQUENCIA = 1").isNull());
    EXPECT_EQ(Conta("ACRC50CRBA", "where CRBADATAPAGAMENTO is not null"), 0);
    EXPECT_EQ(Conta("ACXC94XP", "where XPDATAPAGAMENTO is not null"), 0);
    // All cash movements of the settled instalment go, while the one written by hand for sequence
    // 2 remains.
    EXPECT_EQ(Conta("ACXM9201", "where NUMERO_DOCUMENTO = '000500' and CRSEQUENCIA = 1"), 0);
    EXPECT_EQ(Conta("ACXM9201", "where NUMERO_DOCUMENTO = '000500' and CRSEQUENCIA = 2"), 1);
    // One entry, because the open row is skipped without being logged.
    EXPECT_EQ(Auditoria().size(), 1);
    EXPECT_TRUE(Auditoria().value(0).startsWith("Desfez Baixa Bandeira: Band\\Tipo Pag\\Vencimento|VISA"));
}

TEST_F(CartoesBandeira, ParcelaDivididaPorContaPagaPelaSoma)
{
    // The two instalments of SetUp are removed so that the search shows only the split one.
    Executa("delete from ACRC5001");
    Executa("update EA set CXPELAORIGEM = 'P' where CODIGO = '01'");
    // Each product points to its own cash account, which is what divides the instalment.
    for (const auto& [produto, conta] : {std::pair{"P60", "000111"}, std::pair{"P40", "000112"}})
        LinhaMinima("ACEC1101", {"CODIGO", "XCCODIGO"}, {QString("'%1'").arg(produto), QString("'%1'").arg(conta)});
    LinhaMinima("ACEM1401", {"DOCUMENTO", "COD_CLI", "SERIE_DOC", "OPERACAO_DOC", "LOCAL_DOC"},
                {"600", "'00001'", "'1'", "'5102'", "'01'"});
    int item = 0;
    // Items of 60 and 40 on the same document add up to the instalment of 100.
    for (const auto& [produto, valor] : {std::pair{"P60", "60"}, std::pair{"P40", "40"}})
        LinhaMinima("ACEM14IT", {"DOCUMENTO", "COD_CLI", "SERIE", "COD_OP", "MELOCAL", "CODIGOPRODUTO", "VALOR_TOTAL_UNIT",
                                 "SEQUENCIA"},
                    {"600", "'00001'", "'1'", "'5102'", "'01'", QString("'%1'").arg(produto), valor,
                     QString::number(++item)});
    // Inserted last, because the split is made from items and product accounts that must already
    // exist. Document, client, series, operation and branch tie it to the items above.
    LinhaMinima("ACRC5001",
                {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "CRSERIE", "OFCODIGO",
                 "VALOR_DOCUMENTO", "SITUACAO_DOCUMENTO", "TIPO_DOCUMENTO", "DATA_EMISSAO", "DATA_VENCIMENTO", "IDCODIGO",
                 "VALOR_PAGO"},
                {"'000600'", "'00001'", "1", "'01'", "'1'", "5102", "100", "' '", "'CC'", "'2025-01-02'", "'2025-02-03'",
                 "10", "0"});
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    TfmBandeiraControle& f = Janela();
    Clica(f, "bbPesquisar");
    db::Query& q = f.quConsulta;
    ASSERT_EQ(q.RecordCount(), 2);
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("CRBAVALORCR").DisplayText() + "/" + q.FieldByName("CRBAVALORDESPESAS").DisplayText() +
                      "/" + q.FieldByName("CRBAVALOR").DisplayText() + "/" + q.FieldByName("CONTAMOV").AsString();
    // Sorted as text, so the comparison does not depend on the order of the query.
    linhas.sort();
    // The expense is worked out on the whole instalment, 100 x 3% + 0,50 = 3,50, and charged once,
    // to the 60 part: 60,00 - 3,50 = 56,50. The 40 part has no expense.
    EXPECT_EQ(linhas, (QStringList{"40,00/0,00/40,00/000112", "60,00/3,50/56,50/000111"}));
    EscolhaNaPesquisa conta("CONTA", "000001");
    tela->AnswerQuestion("Sim").AnswerQuestion("2").AnswerQuestion("Todos");
    Clica(f, "bbCaixaBaixa");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Two card rows settle one receivable, and the amount paid must be their sum, 60 + 40, not the
    // value of the last row handled.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_PAGO from ACRC5001 where NUMERO_DOCUMENTO = '000600'").toDouble(), 100.0);
    const QString base = "where CONTA = '000001' and NUMERO_DOCUMENTO = '000600' ";
    // Each part enters under its own product account, while the expense leaves in a single
    // movement.
    EXPECT_EQ(Conta("ACXM9201", base + "and CODIGO_BANCO = '000111' and VALOR_ENTRADA = 60"), 1);
    EXPECT_EQ(Conta("ACXM9201", base + "and CODIGO_BANCO = '000112' and VALOR_ENTRADA = 40"), 1);
    EXPECT_EQ(Conta("ACXM9201", base + "and CODIGO_BANCO = '000420' and VALOR_SAIDA = 3.5"), 1);
}

TEST_F(CartoesBandeira, RelatorioPorBandeiraTipoEVencimento)
{
    TfmBandeiraControle& f = Janela();
    // The dates are set before the search, which reads them, and they cover both instalments.
    f.findChild<ui::DateEdit*>("mdVencIni")->SetDate({2025, 2, 1});
    f.findChild<ui::DateEdit*>("mdVencFim")->SetDate({2025, 3, 31});
    f.findChild<QLineEdit*>("edBandeira")->setText("'1'");
    Clica(f, "bbPesquisar");
    EXPECT_TRUE(f.SubTitulo().contains(" Venc. Ini: ")) << f.SubTitulo().toStdString();
    EXPECT_TRUE(f.SubTitulo().contains(" Bandeira: '1'"));
    // The report is requested inside the helper, which returns the path of the PDF made from the
    // viewer.
    const QString pdf = test::PdfDoVisualizador(pasta.path() + "/", [&] { Clica(f, "bbRelatorio"); });
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    // -layout keeps the columns in place. The pdftotext program must be installed.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Controle de Bandeiras", "Bandeira:", "VISA", "Tipo Pagamento", "Valor Mov.", "Valor Crédito",
                          "Despesa", "03/02/2025", "03/03/2025", "193,00", "200,00", "7,00", "96,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(texto.count("Cartão Visa"), 2);   // the group lines only
    // The subtitle reads the fields when it is called, so the new date appears without another
    // search.
    f.findChild<ui::DateEdit*>("mdPagFim")->SetDate({2025, 4, 1});
    EXPECT_TRUE(f.SubTitulo().contains(" Pag. Fim: "));
}

} // namespace
