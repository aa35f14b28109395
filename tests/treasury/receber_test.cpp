// The receivables register on a real database: typing and saving a title, the write-off cases, the instalment
// generators, the corrections, the partial-payment total, the list and the settlement with its merge.
#include "BancoTesouraria.h"
#include "core/uExcecao.h"
#include "support/BancoModulo.h"
#include "support/TestDatabase.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "sales/uServicosVendas.h"
#include "support/EscolhaNaPesquisa.h"
#include "support/VisualizadorTeste.h"
#include "treasury/uReceber.h"
#include "treasury/uReceberAcerto.h"
#include "treasury/uReceberImp.h"
#include "treasury/uReceberParc.h"
#include "treasury/uReceberTitulo.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ui::PromptKind;

// Fixture for the register's tests. They share one pattern: write rows by SQL, load a title into
// the shared dataset, queue the answers on `tela`, run the code, then read the result back by SQL.
// Queueing comes first because a prompt is answered from inside the call that raises it. The SQL
// read at the end matters because the dataset may hold an edit that was not posted.
class Receber : public BancoTesouraria {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the statements after it already write to its database.
        BancoTesouraria::SetUp();
        // Puts the company options in a neutral state, so that a test switches on just the option
        // it is about. UGESPECIFICOEMPRESA at 0 keeps out the rules of particular companies; later
        // tests set 39 or 561 to bring one in.
        Executa("update EA set AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'N', UGESPECIFICOEMPRESA = 0, "
                "CXPREVISAOCONTACAD = 'N', UGMAXIMIZAJANELA = 'N', UGRECUPERAPESQ = 'N', UGFILTRAFILIAL = 'N' "
                "where CODIGO = '01'");
        // The values are SQL text and carry their own quotes. The two customers stand for "the
        // title's customer" and "another customer" in the tests below, which rely on the codes
        // 00001 and 00002 and on both names.
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'ANA LIMA'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'BRUNO COSTA'"});
        Reabre();
    }
    // Windows are closed while the datasets and the database behind them are still there; Libera
    // and the base class follow. The null tests serve the tests that work on the dataset alone and
    // open no window.
    void TearDown() override
    {
        if (fmReceber)
            fmReceber->Close();
        if (fmReceberAcerto)
            fmReceberAcerto->Close();
        Libera();
        BancoTesouraria::TearDown();
    }
    // The company row is held in an open dataset, so an update of EA sent through Executa does not
    // reach it. Closing and opening reads the row again; a test that changes an option calls this
    // before running the code that depends on it.
    void Reabre()
    {
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    // Writes one title: unpaid, situation ' ', issued on 5 January 2025 and due on 10 January
    // 2025, dates on which many expected results rest. Further columns come in `extra`, parted by
    // commas, and their SQL values in `valores`, parted by bars, so "VALOR_DESCONTO,VALOR_JUROS"
    // goes with "5|2". Both lists need the same length and order. A column already in the base
    // list, such as VALOR_PAGO, is changed by a later update, because an insert cannot name a
    // column twice.
    void Titulo(const QString& doc, const QString& cli, int seq, double valor, const QString& extra = {},
                const QString& valores = {}, const QString& filial = "01")
    {
        QStringList c{"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "SITUACAO_DOCUMENTO",
                      "TIPO_DOCUMENTO", "VALOR_DOCUMENTO", "VALOR_PAGO", "DATA_EMISSAO", "DATA_VENCIMENTO"};
        QStringList v{"'" + doc + "'", "'" + cli + "'", QString::number(seq), "'" + filial + "'", "' '", "'2'",
                      QString::number(valor), "0", "'2025-01-05'", "'2025-01-10'"};
        if (!extra.isEmpty()) {
            c += extra.split(',');
            v += valores.split('|');
        }
        LinhaMinima("ACRC5001", c, v);
    }
    // Gives the very dataset the code under test works on, not a copy: an Edit or a field set
    // through it is what the window and the write-off then find.
    db::Query& R() { return dmFinanceiro()->quReceber; }
    // Loads the instalments of one document and customer in branch 01; rows of branch 02 stay out.
    // It is called again after a title is changed by SQL, since the loaded rows keep their old
    // values. A failed ASSERT in here leaves this helper alone, and the calling test goes on.
    void Carrega(const QString& doc, const QString& cli = "00001")
    {
        dmFinanceiro()->CarregaParcelasReceber(cli, doc, " and Rec.CODIGO_FILIAL = '01'");
        ASSERT_TRUE(R().Active());
        ASSERT_FALSE(R().IsEmpty());
    }
    // Goes through QVariant, where a null converts to 0. An expected 0 therefore also holds for a
    // null column.
    double Num(const QString& sql) { return Valor(sql).toDouble(); }
};

TEST_F(Receber, JanelaDigitaSalvaEContinuaOMesmoCliente)
{
    ASSERT_TRUE(JanelaModuloRegistrada("TfmReceber"));
    ASSERT_TRUE(JanelaModuloRegistrada("TfmReceberAcerto"));
    // the menu's way in: the window itself, not the placeholder
    AbrirJanelaModulo("TfmReceber", ModoJanela::PrimeiroUso, "Cadastro de Contas a Receber");
    ASSERT_NE(fmReceber, nullptr);
    EXPECT_TRUE(fmReceber->isVisible());
    // Branch 01 holds sequence 1 and branch 02 holds sequence 5. The new title must get 1 + 1 = 2;
    // counting both branches would give 6.
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 5, 100, {}, {}, "02");   // another branch does not count
    TfmReceber& j = ui::ShowForm(fmReceber);
    EXPECT_EQ(j.Caption(), "Pcr18 - Cadastro de Contas a Receber");
    Carrega("000100");
    // Queues "Sim" for a question holding this text. With a title loaded, bbNovoClick asks whether
    // to stay with the customer, and the yes keeps both the customer and the document number: the
    // saved row is looked up below as 000100, sequence 2. Pending() at the end of the test shows
    // whether a queued answer was left unused, that is, whether an expected question was not
    // asked.
    tela->AnswerQuestion("Sim", "Deseja continuar com o mesmo cliente?");
    j.bbNovoClick();
    EXPECT_EQ(R().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(R().FieldByName("SEQUENCIA").AsInteger(), 2);
    EXPECT_EQ(R().FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    // The expected date is built with Qt's addMonths, which falls back to the last day of a
    // shorter month: from 31 January it gives the end of February.
    EXPECT_EQ(R().FieldByName("DATA_VENCIMENTO").AsDate(), QDate::currentDate().addMonths(1));
    // The document number can be typed while the title is being inserted and is locked once it is
    // saved, as the same check after PerguntaSalvar shows.
    EXPECT_TRUE(j.findChild<QWidget*>("dbedNumDoc")->isEnabled());
    R().FieldByName("VALOR_DOCUMENTO").SetAsFloat(80);
    tela->AnswerQuestion("Sim", "Deseja salvar as alterações ?");
    j.PerguntaSalvar();
    EXPECT_EQ(R().State(), db::DataSetState::dsBrowse);
    EXPECT_FALSE(j.findChild<QWidget*>("dbedNumDoc")->isEnabled());
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000100' and SEQUENCIA = 2"), 80);
    // the balance label of a part-paid title
    R().Edit();
    // The current row is the instalment of 80 just saved, so paying 30 leaves 80 - 30 = 50 for the
    // label. The label is read after the save, when the row is back in browse.
    R().FieldByName("VALOR_PAGO").SetAsFloat(30);
    tela->AnswerQuestion("Sim", "Deseja salvar as alterações ?");
    j.PerguntaSalvar();
    EXPECT_TRUE(j.RotuloSaldo()->isVisibleTo(&j));
    EXPECT_EQ(j.RotuloSaldo()->text(), "Saldo R$ 50,00");
    R().Edit();
    R().FieldByName("VALOR_PAGO").SetAsFloat(0);
    // Answering no drops the edit: the 0 typed here does not reach the table and VALOR_PAGO stays
    // at the 30 saved before.
    tela->AnswerQuestion("Não", "Deseja salvar as alterações ?");
    j.PerguntaSalvar();
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001 where NUMERO_DOCUMENTO = '000100' and SEQUENCIA = 2"), 30);
    EXPECT_EQ(tela->Pending(), 0);
}

// A picker of the window (here the customer's) is no new activation: a new title keeps its key fields open to
// typing, as its data change left them, and the lists stay open; leaving for another window and coming back is.
TEST_F(Receber, PickerNaoTravaAsChavesDoTituloNovo)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    // Runs the event loop for about 200 ms (20 waits of 10 ms), so that activation and
    // deactivation events reach the windows. A fixed wait is used because several checks after it
    // assert that something did not change, and there is no condition to wait for.
    const auto espera = [] {
        for (int i = 0; i < 20; ++i)
            QTest::qWait(10);
    };
    // The lists and the key locks follow the window's activation, so the test makes the register
    // active by hand and lets the events settle before it starts the new title.
    QApplication::setActiveWindow(&j);
    espera();
    Carrega("000100");
    j.bbNovoLimpoClick();
    QWidget* documento = j.findChild<QWidget*>("dbedNumDoc");
    EXPECT_TRUE(documento->isEnabled());
    // Must be set before the click below: the picker is modal and the click does not return until
    // it closes, so this callback runs inside the picker's own event loop.
    QTimer::singleShot(50, [] {
        ASSERT_NE(fmPesquisaCliente, nullptr);
        // answered once the picker holds the activation, as a clerk's answer comes: on a loaded machine the
        // register's deactivation may otherwise arrive after the picker is gone
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == fmPesquisaCliente; }, 30000));
        QTest::qWait(20);
        // The order matters: bbOkClick runs the search and fills the result, Locate then moves to
        // the customer wanted, and the mrOk result closes the picker with that row as the choice.
        fmPesquisaCliente->Texto().SetText("BRUNO");
        fmPesquisaCliente->bbOkClick();
        fmPesquisaCliente->Consulta().Locate("CODIGO_CLIENTE", "00002", {});
        fmPesquisaCliente->SetModalResult(ui::mrOk);
    });
    j.findChild<QAbstractButton*>("sbPesqcli")->click();
    espera();
    // The choice has reached the title, which is still being inserted, with its document field
    // open and the bank list still loaded. A register that took the picker's closing for a new
    // activation would have locked the field.
    EXPECT_EQ(R().FieldByName("CODIGO_CLIENTE").AsString(), "00002");
    ASSERT_EQ(R().State(), db::DataSetState::dsInsert);
    EXPECT_TRUE(documento->isEnabled());
    EXPECT_TRUE(dmFinanceiro()->quBanco.Active());
    // The new title is dropped before the window is left, so that on the way back a stored title
    // is shown and the keys have to be locked.
    R().Cancel();
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    espera();
    EXPECT_FALSE(dmFinanceiro()->quBanco.Active());   // the lists close while the window is left
    QApplication::setActiveWindow(&j);
    espera();
    EXPECT_TRUE(dmFinanceiro()->quBanco.Active());
    EXPECT_FALSE(documento->isEnabled());              // a title shown: the keys locked again
}

// The next and previous instalment buttons read the instalment again: a payment another station wrote after
// the list was loaded shows.
TEST_F(Receber, SequenciaSeguinteLidaDeNovo)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // Puts the cursor on sequence 1 before the outside change; the next button then has sequence 2
    // to go to.
    R().First();
    // Written past the dataset, whose loaded copy of sequence 2 still says unpaid. The 40 and the
    // "P" expected after the click can come only from a fresh read of the row.
    Executa("update ACRC5001 set VALOR_PAGO = 40, SITUACAO_DOCUMENTO = 'P' where SEQUENCIA = 2");
    j.findChild<QAbstractButton*>("sbprox")->click();
    ASSERT_EQ(R().FieldByName("SEQUENCIA").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(R().FieldByName("VALOR_PAGO").AsFloat(), 40);
    EXPECT_EQ(R().FieldByName("SITUACAO_DOCUMENTO").AsString(), "P");
    // The same check for the way back. Sequence 1 was loaded and shown earlier, and returning to
    // it must still bring the 10 written since.
    Executa("update ACRC5001 set VALOR_PAGO = 10 where SEQUENCIA = 1");
    j.findChild<QAbstractButton*>("sbant")->click();
    ASSERT_EQ(R().FieldByName("SEQUENCIA").AsInteger(), 1);
    EXPECT_DOUBLE_EQ(R().FieldByName("VALOR_PAGO").AsFloat(), 10);
}

TEST_F(Receber, TituloMostradoTravaAsChavesEFechaSemSalvar)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // Called directly, so the locking is tested without depending on the window system to deliver
    // the activation.
    j.FormActivate();
    const auto habilitado = [&j](const char* nome) { return j.findChild<QWidget*>(nome)->isEnabled(); };
    for (const char* chave : {"dbedNumDoc", "dbedCodigoCliente", "dbedSeq", "dblcNomeCliente"})
        EXPECT_FALSE(habilitado(chave)) << chave;
    // The result of save is not checked, so a folder that cannot be written to does not fail the
    // test.
    j.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-contas-receber.png");   // for a person to look at
    // the label "Sequência" frees the sequence alone
    QTest::mouseClick(j.findChild<QWidget*>("laSequencia"), Qt::LeftButton);
    EXPECT_TRUE(habilitado("dbedSeq"));
    for (const char* chave : {"dbedNumDoc", "dbedCodigoCliente", "dblcNomeCliente"})
        EXPECT_FALSE(habilitado(chave)) << chave;
    // a typed change, then closing with "Não": the row as it was
    auto* valor = j.findChild<QLineEdit*>("dbedValorDocumento");
    ASSERT_NE(valor, nullptr);
    QApplication::setActiveWindow(&j);   // the focus moves only in the active window
    valor->setFocus();
    valor->selectAll();
    // Everything is selected first, so the typed 555 replaces the shown value and is not added to
    // it. Closing with this edit pending raises the save question; the "Não" leaves 100 in the
    // table.
    QTest::keyClicks(valor, "555");
    tela->AnswerQuestion("Não", "Deseja salvar as alterações ?");
    j.Close();
    Libera();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001"), 100);
}

// With no title loaded there is no customer to carry over, so bbNovoClick goes straight to the
// insert. The empty history proves that no prompt came up, while the due date is still filled in
// with a month from today.
TEST_F(Receber, NovoSemClienteNaoPergunta)
{
    TfmReceber& j = ui::ShowForm(fmReceber);
    j.bbNovoClick();
    EXPECT_EQ(R().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(R().FieldByName("DATA_VENCIMENTO").AsDate(), QDate::currentDate().addMonths(1));
    EXPECT_TRUE(tela->History().isEmpty());
    R().Cancel();
}

TEST_F(Receber, JustificativasEmAzul)
{
    Titulo("000100", "00001", 1, 100);
    // The note's key is branch, document, customer and sequence run together: 01 + 000100 + 00001
    // + 1. OBSEQUENCIA tells which field the note explains; 1 turns the discount label blue.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01000100000011', 'R', 1, 'desconto')");
    // The same title's key without the branch in front, with note 4 for the observation. Both
    // forms of the key have to be found. The return label has no note in either form and stays
    // black.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('000100000011', 'R', 4, 'obs')");
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    j.dsReceberDataChange();
    EXPECT_TRUE(j.Rotulo("laValorDesconto")->styleSheet().contains("blue"));
    EXPECT_TRUE(j.Rotulo("laObservacao")->styleSheet().contains("blue"));
    EXPECT_TRUE(j.Rotulo("laValorDevolucao")->styleSheet().contains("black"));
}

TEST_F(Receber, SaldoSoDeTituloComPagamento)
{
    // Three cases: a part payment of 30 on 100 shows a balance of 70, company 39 hides the label
    // for the same payment, and a title with nothing paid shows none.
    const struct { const char* nome; int empresa; const char* pago; bool visivel; } casos[] = {
        {"pago_em_parte", 0, "30", true}, {"empresa_39", 39, "30", false}, {"sem_pagamento", 0, "0", false}};
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    for (const auto& c : casos) {
        // Both the company row and the title change behind their datasets, so each round reads
        // both again before the data change handler decides on the label.
        Executa(QString("update EA set UGESPECIFICOEMPRESA = %1 where CODIGO = '01'").arg(c.empresa));
        Executa(QString("update ACRC5001 set VALOR_PAGO = %1").arg(c.pago));
        Reabre();
        Carrega("000100");
        j.dsReceberDataChange();
        EXPECT_EQ(j.RotuloSaldo()->isVisibleTo(&j), c.visivel) << c.nome;
        if (c.visivel) {
            EXPECT_EQ(j.RotuloSaldo()->text(), "Saldo R$ 70,00") << c.nome;
        }
    }
}

TEST_F(Receber, JustificativaAbreANotaDoTitulo)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    QString codigo;
    // Starts at -1, a value no note has, so a callback that did not run cannot pass for the right
    // sequence.
    int sequencia = -1;
    bool modal = false;
    // Set before the click, because the note opens in a modal window that holds the click until it
    // closes. The callback reads the note's key while the window is up and then closes it, without
    // which the test would hang.
    QTimer::singleShot(0, [&] {
        db::DataSet& n = dmParceiros->quObsGeral;
        codigo = n.FieldByName("OBCODIGO").AsString();
        sequencia = n.FieldByName("OBSEQUENCIA").AsInteger();
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = true;
            w->close();
        }
    });
    QTest::mouseClick(j.findChild<QWidget*>("laValorDevolucao"), Qt::LeftButton);
    // Gives the callback a chance to run even when no modal window opened. It holds references to
    // this test's variables and must not be left waiting after they are gone.
    QCoreApplication::processEvents();
    EXPECT_TRUE(modal);
    EXPECT_EQ(codigo, "01000100000011");
    // Sequence 2 is the note for the return value, next to 1 for the discount and 4 for the
    // observation in the test of the blue labels.
    EXPECT_EQ(sequencia, 2);
}

// One write-off case: the title's amounts before it, the company option and bordereau type in
// force, the answer to its question, and the amounts and situation expected after it. `despesa`
// and `devolucao` come last with defaults so that rows not concerned with them can leave them out.
struct CasoBaixa {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters,
    // digits and underscores.
    const char* nome;
    double pago, desconto, juros, pag10;
    const char* bordero;
    const char* opcao;
    const char* resposta;
    double pagoFinal, descontoFinal, jurosFinal;
    const char* situacao;
    double despesa = 0, devolucao = 0;
};

// Joins the fixture's database set-up with the case parameter, so each case starts from its own
// fresh SetUp.
class Baixa : public Receber, public ::testing::WithParamInterface<CasoBaixa> {};

// With nothing paid beforehand, the write-off works the amount out: value + interest + expense -
// discount - return. For "formula" that is 100 + 2 - 5 = 97, and with expense 1 and return 3 it is
// 100 + 2 + 1 - 5 - 3 = 95. A bordereau of type "S" takes the plain 100 and ignores the extras.
TEST_P(Baixa, DecideOPagoEASituacao)
{
    const CasoBaixa& c = GetParam();
    Executa(QString("update EA set CRBANCOOBRIGATORIO = '%1' where CODIGO = '01'").arg(c.opcao));
    Reabre();
    // QString::arg writes a double with six significant digits. That is just enough for 100.004
    // and 100.001; a case with one more digit would be rounded on its way into the SQL.
    Titulo("000100", "00001", 1, 100, "VALOR_DESCONTO,VALOR_JUROS,PAG10,CRBORDEROTIPO",
           QString("%1|%2|%3|'%4'").arg(c.desconto).arg(c.juros).arg(c.pag10).arg(c.bordero));
    Executa(QString("update ACRC5001 set VALOR_PAGO = %1, CRVALORDESPESA = %2, VALOR_DEVOLUCAO = %3")
                .arg(c.pago).arg(c.despesa).arg(c.devolucao));
    Carrega("000100");
    // Queued without a text, because the question that comes up differs by case: confirming the
    // write-off, or deciding about an excess or a shortfall.
    tela->AnswerQuestion(c.resposta);
    receber::CRBaixarTitulo();
    EXPECT_EQ(R().State(), db::DataSetState::dsBrowse);
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001"), c.pagoFinal);
    EXPECT_DOUBLE_EQ(Num("select VALOR_DESCONTO from ACRC5001"), c.descontoFinal);
    EXPECT_DOUBLE_EQ(Num("select VALOR_JUROS from ACRC5001"), c.jurosFinal);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), c.situacao);
}

// Under option "O", PAG10 replaces the title's value when the two differ by a cent or more: 120 +
// 2 + 1 - 5 - 3 = 115, while 100.004 counts as 100 and gives 95. With an amount already paid, the
// answer decides. For 110 on 100, yes leaves a credit "C" and no books the extra 10 as interest.
// For 90 on 100, yes books 10 as discount and closes the title, and no leaves it part paid, "P".
INSTANTIATE_TEST_SUITE_P(Casos, Baixa, ::testing::Values(
    CasoBaixa{"bordero_pelo_valor", 0, 5, 2, 0, "S", "N", "Sim", 100, 5, 2, "*"},
    CasoBaixa{"formula", 0, 5, 2, 0, " ", "N", "Sim", 97, 5, 2, "*"},
    CasoBaixa{"formula_com_despesa_e_devolucao", 0, 5, 2, 0, " ", "N", "Sim", 95, 5, 2, "*", 1, 3},
    CasoBaixa{"opcao_O_pag10_mais_acrescimos", 0, 5, 2, 120, " ", "O", "Sim", 115, 5, 2, "*", 1, 3},
    CasoBaixa{"opcao_O_igual_ao_centavo", 0, 5, 2, 100.004, " ", "O", "Sim", 95, 5, 2, "*", 1, 3},
    CasoBaixa{"opcao_O_pag10_difere", 0, 0, 0, 120, " ", "O", "Sim", 120, 0, 0, "*"},
    CasoBaixa{"opcao_O_pag10_igual", 0, 0, 0, 100.001, " ", "O", "Sim", 100, 0, 0, "*"},
    CasoBaixa{"excesso_credito", 110, 0, 0, 0, " ", "N", "Sim", 110, 0, 0, "C"},
    CasoBaixa{"excesso_juros", 110, 0, 0, 0, " ", "N", "Não", 110, 0, 10, "*"},
    CasoBaixa{"menor_desconto", 90, 0, 0, 0, " ", "N", "Sim", 90, 10, 0, "*"},
    CasoBaixa{"menor_parcial", 90, 0, 0, 0, " ", "N", "Não", 90, 0, 0, "P"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Two refusals on one title. The card brand is checked first; with that option off, the required
// bank stops the same title, which has none. No answer is queued, as both refusals come before any
// question, and the title must keep its ' ' situation.
TEST_F(Receber, BaixaRecusaBandeiraESemBanco)
{
    Titulo("000100", "00001", 1, 100, "IDCODIGO", "3");
    Executa("update EA set AV_BANDEIRA = 'S' where CODIGO = '01'");
    Reabre();
    Carrega("000100");
    EXPECT_THROW(receber::CRBaixarTitulo(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Não é possível baixar conta a receber vinculado a uma bandeira."));
    Executa("update EA set AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'S' where CODIGO = '01'");
    Reabre();
    EXPECT_THROW(receber::CRBaixarTitulo(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível baixar conta a receber sem banco!");
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), " ");
}

TEST_F(Receber, ExcessoNovoCriaParcelaDeCredito)
{
    // The excess of 110 - 100 = 10 becomes a title of its own while the first one is closed at
    // 100. The credit gets sequence 4 + 1 = 5, unlike a new title typed in the window, whose
    // sequence counts its own branch.
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 4, 50, {}, {}, "02");   // the credit's sequence counts every branch
    Executa("update ACRC5001 set VALOR_PAGO = 110 where SEQUENCIA = 1");
    Carrega("000100");
    tela->AnswerQuestion("Novo");
    receber::CRBaixarTitulo();
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001 where SEQUENCIA = 1"), 100);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001 where SEQUENCIA = 1").toString(), "*");
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where SEQUENCIA = 5 and SITUACAO_DOCUMENTO = 'C' "
                         "and TIPO_DOCUMENTO = 'C'"), 10);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rCrédito documento: 000100/5");
}

// Another station's credit of the same document, written a moment ago and not committed yet, holds the next
// sequence: the credit takes the one after it instead of being refused.
TEST_F(Receber, ExcessoNovoDepoisDoCreditoDeOutraEstacao)
{
    Titulo("000100", "00001", 1, 100);
    Executa("update ACRC5001 set VALOR_PAGO = 110 where SEQUENCIA = 1");
    {
        // Keeps a second connection's insert of sequence 2 open until the block ends. Firebird
        // does not show that row to this connection, yet its key is taken, so sequence 2 cannot be
        // written and the credit must move on to 3. The write-off has to run inside the block,
        // while the row is still held.
        OutraEstacao outra(caminhoBanco, "insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, "
                                         "CODIGO_FILIAL, SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_DOCUMENTO) values "
                                         "('000100', '00001', 2, '01', 'C', 'C', 7)");
        Carrega("000100");
        tela->AnswerQuestion("Novo");
        receber::CRBaixarTitulo();
    }
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rCrédito documento: 000100/3");
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where SEQUENCIA = 3 and SITUACAO_DOCUMENTO = 'C' "
                         "and TIPO_DOCUMENTO = 'C'"), 10);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001 where SEQUENCIA = 1").toString(), "*");
}

TEST_F(Receber, ExcessoNovoRecusadoNaoAnunciaSucesso)
{
    Titulo("000100", "00001", 1, 100);
    Executa("update ACRC5001 set VALOR_PAGO = 110 where SEQUENCIA = 1");
    // the numbers the next audit rows take are held by rows already there: the payment's rows cannot be recorded
    for (int n = 1; n <= 20; ++n)
        Executa(QString("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + %1, 'ocupado' "
                        "from RDB$DATABASE")
                    .arg(n));
    Carrega("000100");
    tela->AnswerQuestion("Novo");
    QString mostrado;
    // The inner catch turns the exception into the text a user would see and then throws it on;
    // without the rethrow the macro would report that nothing was thrown.
    EXPECT_ANY_THROW({
        try {
            receber::CRBaixarTitulo();
        } catch (const std::exception& e) {
            mostrado = TraduzirExcecao(e);   // what the guard shows
            throw;
        }
    });
    // Joins the exception's text with the messages already shown, so a success notice is caught
    // whichever way it was given.
    mostrado += "|" + tela->MessageTexts().join("|");
    EXPECT_TRUE(mostrado.contains("ARQLOG")) << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains("Operação efetuada com sucesso!")) << mostrado.toStdString();
    // the paid title and its credit go together: the excess stays on the title
    EXPECT_EQ(Conta("ACRC5001"), 1);
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001"), 110);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), " ");
}

TEST_F(Receber, ComissaoSemValorEDataNaoConfirmada)
{
    Executa("update EA set CRBANCOOBRIGATORIO = 'G' where CODIGO = '01'");
    Reabre();
    // The title names a seller and order 000777, but no AVEC8501 row gives that order a
    // commission. Accepting the commission after declining the write-off therefore ends in the
    // refusal, and ACPC6001 must stay empty.
    Titulo("000100", "00001", 1, 100, "CODIGO_VENDEDOR,PEDIDO", "'00010'|'000777'");
    Carrega("000100");
    tela->AnswerQuestion("Não", "Deseja baixar este documento?").AnswerQuestion("Sim", "comissão do Vendedor");
    EXPECT_THROW(receber::CRBaixarTitulo(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Comissão não calculada!\rNenhum lançamento será efetuado");
    EXPECT_EQ(Conta("ACPC6001"), 0);
}

TEST_F(Receber, MultiplasParcelasEmPassosDeDias)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 100);
    Carrega("000100");
    // The generator starts from the current instalment, so the cursor is set explicitly; this one
    // is due on 10 January.
    R().First();
    // Three instalments, 30 days apart. From 10 January that gives 9 February, 11 March and 10
    // April, numbered on from the existing 2 as 3, 4 and 5. Steps of a calendar month would give
    // the 10th each time.
    tela->AnswerQuestion("Sim", "Deseja Gerar Múltiplas Parcelas?").AnswerTexts({"3", "30"});
    EXPECT_EQ(receber::CRGerarMultiplasParcelas({}), 3);
    EXPECT_EQ(tela->LastMessage(), "3 parcelas geradas com sucesso.");
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || '=' || extract(day from DATA_VENCIMENTO) || '/' || "
                    "extract(month from DATA_VENCIMENTO), ' ') from (select * from ACRC5001 where SEQUENCIA > 2 "
                    "order by SEQUENCIA)").toString(),
              "3=9/2 4=11/3 5=10/4");
    // The shared dataset shows all five instalments, so the generator has read the document again
    // after writing.
    EXPECT_EQ(R().RecordCount(), 5);

    // a company number beginning with "56" subtracts the instalments the document has
    Executa("update EA set UGESPECIFICOEMPRESA = 561 where CODIGO = '01'");
    Reabre();
    // Five are asked for and the document already has five, so 5 - 5 = 0 are left to write and the
    // table is unchanged.
    tela->AnswerQuestion("Sim", "Deseja Gerar Múltiplas Parcelas?").AnswerTexts({"5", "30"});
    EXPECT_EQ(receber::CRGerarMultiplasParcelas({}), 0);
    EXPECT_EQ(tela->LastMessage(), "Nenhuma parcela a ser gerada.");
    EXPECT_EQ(Conta("ACRC5001"), 5);

    // The zero interval is refused even though 3 asked less 5 present leaves nothing to generate:
    // the days are checked before the count.
    tela->AnswerQuestion("Sim", "Deseja Gerar Múltiplas Parcelas?").AnswerTexts({"3", "0"});
    EXPECT_THROW(receber::CRGerarMultiplasParcelas({}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor de dias entre as parcerlas deve ser MAIOR que ZERO.");
}

TEST_F(Receber, MultiplasParcelasComPrevisaoDoCadastro)
{
    // each new instalment's forecast holds its value with the extras: 100 + 2 - 5 - 3
    Executa("update EA set CXPREVISAOCONTACAD = 'S' where CODIGO = '01'");
    Executa("update AUGC0301 set CONTA_CONTABIL = '1.01' where CODIGO_CLIENTE = '00001'");
    Reabre();
    Titulo("000100", "00001", 1, 100, "VALOR_DESCONTO,VALOR_JUROS,CRVALORDESPESA,VALOR_DEVOLUCAO", "5|2|1|3");
    // Empties the forecasts first, so the rows read below are those of the generator. Its list
    // starts at sequence 2, as the title it copies from has none left. The expense of 1 does not
    // enter the forecast: with it the value would be 95, not 94.
    Executa("delete from ACXC94XP");
    Carrega("000100");
    tela->AnswerQuestion("Sim", "Deseja Gerar Múltiplas Parcelas?").AnswerTexts({"3", "30"});
    EXPECT_EQ(receber::CRGerarMultiplasParcelas({}), 3);
    EXPECT_EQ(Valor("select list(cast(CRSEQUENCIA as integer) || '=' || cast(XPVALOR as integer), ' ') from "
                    "(select * from ACXC94XP where XPID = 'R' and XPDOCUMENTO = '000100' order by CRSEQUENCIA)")
                  .toString(),
              "2=94 3=94 4=94");
}

TEST_F(Receber, SaldoRecusaValorEContagemAntesDeMudar)
{
    Titulo("000100", "00001", 1, 100, "OBS10", "'X'");
    Carrega("000100");
    // A partial payment has to be below the title's value; 100 of 100 is refused.
    tela->AnswerQuestion("Sim").AnswerNumber(100);
    EXPECT_THROW(receber::CRGerarParcelasSaldo(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor inválido para pagamento parcial.");
    // A valid 40 followed by zero instalments for the rest. The refusal must come before anything
    // is written, so both OBS10 and the value are checked as they were.
    tela->AnswerQuestion("Não").AnswerNumber(40).AnswerNumber(0);
    EXPECT_THROW(receber::CRGerarParcelasSaldo(), db::EAbort);
    EXPECT_EQ(Valor("select OBS10 from ACRC5001").toString(), "X");
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001"), 100);

    // Records calls made to the other modules from here on, so it must exist before the code runs.
    siblings::Recorder pacotes;
    // The title is cut to the 40 paid, and the remaining 60 is split in two of 30. The first gets
    // the date given, 1 March. The second date prompt is cancelled, and that instalment falls in
    // January, the month of the title's own due date.
    tela->AnswerQuestion("Não").AnswerNumber(40).AnswerNumber(2).AnswerDate({2025, 3, 1}).Cancel(PromptKind::Date);
    receber::CRGerarParcelasSaldo();
    const auto baixas = pacotes.CallsOf("Mor3Cxa70", "BaixarContasReceber");
    ASSERT_EQ(baixas.size(), 1);
    const QVariantList& a = baixas[0].args;
    // Stops the test when the argument count is different, since the lines below index into the
    // list.
    ASSERT_EQ(a.size(), 11);
    EXPECT_EQ(a[0].toString(), "000100");
    EXPECT_EQ(a[1].toInt(), 1);
    EXPECT_EQ(a[2].toString(), "00001");
    EXPECT_DOUBLE_EQ(a[3].toDouble(), 40);
    EXPECT_EQ(a[5].toString(), "01");
    EXPECT_EQ(Valor("select OBS10 from ACRC5001 where SEQUENCIA = 1").toString(), "X / Pagamento Parcial");
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where SEQUENCIA = 1"), 40);
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || ':' || cast(VALOR_DOCUMENTO as integer) || ':' || extract(month from DATA_VENCIMENTO), ' ') "
                    "from (select * from ACRC5001 where SEQUENCIA > 1 order by SEQUENCIA)").toString(),
              "2:30:3 3:30:1");
}

TEST_F(Receber, NovoDocumentoDivididoPelaTabela)
{
    // F6: a new document, numbered after the highest, split by the table for the customer chosen
    Executa("update EA set CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'N', "
            "CRCONTACORRENTE = 'N' where CODIGO = '01'");
    // A table of three instalments, the first after 30 days and the others 30 days apart. The test
    // of the slip shows the dates it gives from 15 January: 14 February, 16 March and 15 April.
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('01', 'Tres vezes', 3, '30', '30', 'A')");
    Reabre();
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // Waits for the customer picker that the F6 key opens; it must be queued before the key, which
    // does not return while the picker is up.
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaCliente, nullptr);
        fmPesquisaCliente->Texto().SetText("BRUNO");
        fmPesquisaCliente->bbOkClick();
        fmPesquisaCliente->Consulta().Locate("CODIGO_CLIENTE", "00002", {});
        fmPesquisaCliente->SetModalResult(ui::mrOk);
    });
    // Answers the search for the table by choosing the row with CODIGO 01. It has to stay alive
    // until the key has been handled.
    EscolhaNaPesquisa tabela("CODIGO", "01");
    tela->AnswerDate({2025, 1, 15}).AnswerNumber(300).AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    EXPECT_TRUE(j.TeclaReceber(Qt::Key_F6, Qt::NoModifier));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // One line for the whole split: three titles that add up to 300, in branch 01, issued on the
    // date given. The number 000101 is the highest one, 000100, plus 1.
    EXPECT_EQ(Valor("select count(*) || '|' || cast(sum(VALOR_DOCUMENTO) as integer) || '|' || min(CODIGO_FILIAL) || '|' "
                    "|| min(extract(day from DATA_EMISSAO)) || '/' || min(extract(month from DATA_EMISSAO)) from ACRC5001 "
                    "where NUMERO_DOCUMENTO = '000101' and CODIGO_CLIENTE = '00002'").toString(),
              "3|300|01|15/1");
    // The register moves on to the new document instead of staying on 000100.
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "000101");
}

// "Sim" to "Deseja visualizar parcelamento?" shows the instalment slip of the split just made, the module's own
// print, never a notice that it is missing.
TEST_F(Receber, VisualizarParcelamentoMostraAsParcelasDoDesdobramento)
{
    Executa("update EA set CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'N', "
            "CRCONTACORRENTE = 'N' where CODIGO = '01'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('01', 'Tres vezes', 3, '30', '30', 'A')");
    Reabre();
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaCliente, nullptr);
        fmPesquisaCliente->Texto().SetText("BRUNO");
        fmPesquisaCliente->bbOkClick();
        fmPesquisaCliente->Consulta().Locate("CODIGO_CLIENTE", "00002", {});
        fmPesquisaCliente->SetModalResult(ui::mrOk);
    });
    EscolhaNaPesquisa tabela("CODIGO", "01");
    tela->AnswerDate({2025, 1, 15}).AnswerNumber(300).AnswerQuestion("Sim", "Deseja visualizar parcelamento?");
    // Runs the key inside the helper, which gives back the PDF of what the viewer showed. An empty
    // path means that nothing was shown.
    const QString pdf = test::PdfDoVisualizador(pasta.path() + "/", [&] { j.TeclaReceber(Qt::Key_F6, Qt::NoModifier); });
    ASSERT_FALSE(pdf.isEmpty());
    for (const QString& m : tela->MessageTexts())
        EXPECT_FALSE(m.contains("ainda não está disponível") || m.contains("não instalado")) << m.toStdString();
    QProcess p;
    // The external pdftotext turns the PDF into text. "-layout" keeps a row's columns on one line,
    // which the row pattern below needs, and "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Parcelamento de Contas a Receber", "00002 - BRUNO COSTA", "14/02/25", "16/03/25", "15/04/25"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Counts whole rows of the slip: number, one-digit sequence, branch 01 and 100,00 on the same
    // line. 300 in three parts gives three such rows.
    EXPECT_EQ(texto.count(QRegularExpression("000101 +\\d +01 .*100,00")), 3) << texto.toStdString();
}

TEST_F(Receber, CorrecaoPelaMoeda)
{
    // Holds the day 30 days ago, whose month selects the newer rate.
    const QDate hoje = QDate::currentDate().addDays(-30);
    // The rate is 2 for the title's month, January 2025, and 3 for the month of 30 days ago. The
    // corrected value is 100 * 3 / 2 = 150, the amount the second question must show.
    Executa("insert into AGPC7601 (MOEDA, ANO_MES, MEDIA) values ('US', '202501', 2)");
    Executa("insert into AGPC7601 (MOEDA, ANO_MES, MEDIA) values ('US', '" + hoje.toString("yyyyMM") + "', 3)");
    Titulo("000100", "00001", 1, 100, "MOMOEDA", "'US'");
    Titulo("000200", "00001", 1, 100);
    Carrega("000100");
    tela->AnswerQuestion("Sim", "Deseja calcular correção pela moeda?").AnswerQuestion("Sim", "O valor atualizado do documento é R$ 150,00");
    receber::CalculaIGPM({});
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000100'"), 150);
    // no currency: no month found, nothing changes or is asked
    Carrega("000200");
    // Empties the history, so the single entry counted below is this call's first question and no
    // second one followed.
    tela->Clear();
    tela->AnswerQuestion("Sim", "Deseja calcular correção pela moeda?");
    receber::CalculaIGPM({});
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->History().size(), 1);
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000200'"), 100);
}

TEST_F(Receber, CorrecaoRecusadaNaoSalva)
{
    Executa("insert into AGPC7601 (MOEDA, ANO_MES, MEDIA) values ('US', '202501', 2)");
    Titulo("000100", "00001", 1, 100, "MOMOEDA", "'US'");
    Carrega("000100");
    // Leaves a typed change pending on purpose. A refused correction must neither save it nor drop
    // it: the dataset stays in edit and the table still has no observation.
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("digitada");
    tela->AnswerQuestion("Não", "Deseja calcular correção pela moeda?");
    receber::CalculaIGPM({});
    EXPECT_EQ(tela->History().size(), 1);
    EXPECT_EQ(R().State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Valor("select coalesce(OBSERVACAO, '') from ACRC5001").toString(), "");
    R().Cancel();
}

TEST_F(Receber, TotalDosPagamentosParciais)
{
    // Of the numbered payment and date pairs, 1 and 3 are filled, with a gap at 2 and a negative
    // amount. The total is 30 - 5 = 25, so the title is part paid, and the payment date comes from
    // the March entry.
    Titulo("000100", "00001", 1, 100, "PAG1,DATA1,PAG3,DATA3", "30|'2025-02-01'|-5|'2025-03-01'");
    Carrega("000100");
    EXPECT_TRUE(receber::CRCalculaTotalPagoParcial());
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001"), 25);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), "P");
    EXPECT_EQ(Valor("select extract(month from DATA_PAGAMENTO) from ACRC5001").toInt(), 3);
    // Brings the total to 30 + 80 - 5 = 105, which covers the 100, so the code now asks whether to
    // close the title. Once it is "*", a third call changes nothing and returns false.
    Executa("update ACRC5001 set PAG2 = 80, DATA2 = '2025-02-15'");
    Carrega("000100");
    tela->AnswerQuestion("Sim", "Deseja quitar pagamento?");
    EXPECT_TRUE(receber::CRCalculaTotalPagoParcial());
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), "*");
    Carrega("000100");
    EXPECT_FALSE(receber::CRCalculaTotalPagoParcial());
    EXPECT_EQ(tela->LastMessage(), "O documento já está pago totalmente, não serão efetuados cálculos.");
}

TEST_F(Receber, RelatorioDeUmTituloEDosAbertos)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00002", 1, 70);   // same number, another customer
    Titulo("000200", "00001", 1, 50);
    Executa("update ACRC5001 set SITUACAO_DOCUMENTO = 'V' where NUMERO_DOCUMENTO = '000200'");
    {
        TqrReceberImpressao r;
        // A full key picks one title. Customer 00002 has the same number and sequence, so a
        // selection without the customer would find two.
        r.Seleciona("000100", "00001", "01", 1);
        r.Prepare();
        EXPECT_TRUE(r.Subtitulo().isEmpty());
        r.quRelatorio.Open();
        EXPECT_EQ(r.quRelatorio.RecordCount(), 1);
    }
    {
        TqrReceberImpressao r;
        // Empty keys with sequence 0 select the open titles. The "V" one is left out, which leaves
        // two of the three, and the heading says so.
        r.Seleciona({}, {}, {}, 0);
        EXPECT_EQ(r.Subtitulo(), "Documentos em Aberto");
        r.quRelatorio.Open();
        EXPECT_EQ(r.quRelatorio.RecordCount(), 2);
    }
    EXPECT_EQ(TqrReceberImpressao::TextoSituacao("V"), "");
    EXPECT_EQ(TqrReceberImpressao::TextoSituacao(" "), "  - Aberta");
    EXPECT_EQ(TqrReceberImpressao::TextoSituacao("*"), "*  -  Paga");
}

TEST_F(Receber, AcertoSelecionaUmaVezETotaliza)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 60);
    Titulo("000300", "00001", 1, 40);
    Executa("update ACRC5001 set SITUACAO_DOCUMENTO = 'V' where NUMERO_DOCUMENTO = '000300'");
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    EXPECT_EQ(j.Caption(), "Pcr28 - Acerto de Contas a Receber");
    j.AdicionaDocumento("000100", "00001", "01", 1);
    // Adding the same title twice must count it once.
    j.AdicionaDocumento("000100", "00001", "01", 1);
    j.CRAcertoAtualizaTotal();
    EXPECT_EQ(j.Total("laTotDocumentos"), "1");
    EXPECT_EQ(j.quSelecao.RecordCount(), 1);
    // The last argument is a sequence or a special value. Here -1 takes every sequence of the
    // document, and -2 with empty document and branch brings in the customer's "V" title 000300.
    // Together with the title already there this makes three: 100 + 60 + 40 = 200.
    j.AdicionaDocumento("000100", "00001", "01", -1);
    j.AdicionaDocumento({}, "00001", {}, -2);
    j.CRAcertoAtualizaTotal();
    EXPECT_EQ(j.Total("laTotDocumentos"), "3");
    EXPECT_EQ(j.Total("laTotValor"), "200,00");
    EXPECT_DOUBLE_EQ(rValTotSel, 200);
    j.quSelecao.First();
    // The count is checked without another call to CRAcertoAtualizaTotal: removing a title
    // refreshes the totals itself.
    j.RemoveSelecionado();
    EXPECT_EQ(j.Total("laTotDocumentos"), "2");
    // the search of open titles lists every customer's; a found title of another customer is refused
    Titulo("000400", "00002", 1, 10);
    j.bbPesquisarClick();
    // The three found are 000100/1, 000100/2 and 000400/1. Title 000300 is "V" and does not count
    // as open here, although it can be selected for a settlement.
    EXPECT_EQ(j.quPesquisa.RecordCount(), 3);
    ASSERT_TRUE(j.quPesquisa.Locate("CODIGO_CLIENTE", "00002"));
    EXPECT_THROW(j.AdicionaEncontrado(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Registro não corresponde ao mesmo cliente dos documentos já selecionados.");
}

TEST_F(Receber, ReunirEmUmTituloComPrevisoes)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 60);
    Executa("update ACRC5001 set VALOR_PAGO = 10 where SEQUENCIA = 1");
    Executa("delete from ACXC94XP");
    // One forecast for each title, 40 and 60, on the same account, so the merged title's forecasts
    // must add up to 100.
    for (int s : {1, 2})
        LinhaMinima("ACXC94XP", {"XPID", "XPLOCAL", "XPDOCUMENTO", "XPEMITENTE", "CRSEQUENCIA", "XCCODIGO", "XPVALOR"},
                    {"'R'", "'01'", "'000100'", "'00001'", QString::number(s), "'000001'", s == 1 ? "40" : "60"});
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    j.AdicionaDocumento("000100", "00001", "01", -1);
    j.CRAcertoAtualizaTotal();
    // The first date is the new title's due date, and the text is its document number. The answers
    // are used in the order the prompts come up.
    tela->AnswerDate({2025, 6, 30}).AnswerDate({2025, 6, 1}).AnswerText("000900");
    j.bbReunirClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Criado documento 000900/1");
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000100'"), 0);
    // The merge adds the full values, 100 + 60 = 160, and carries the 10 already paid over
    // separately instead of subtracting it.
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000900' and SEQUENCIA = 1"), 160);
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001 where NUMERO_DOCUMENTO = '000900'"), 10);
    EXPECT_EQ(Valor("select CRORIGEM from ACRC5001 where NUMERO_DOCUMENTO = '000900'").toString(), "A");
    // Each merged title leaves its number and issue day in OBS10. Both entries read the same
    // because the two sequences share a document and an issue date.
    EXPECT_EQ(Valor("select OBS10 from ACRC5001 where NUMERO_DOCUMENTO = '000900'").toString(), "000100-05/01;000100-05/01");
    EXPECT_DOUBLE_EQ(Num("select sum(XPVALOR) from ACXC94XP where XPDOCUMENTO = '000900' and XPID = 'R'"), 100);
    EXPECT_EQ(Conta("ACXC94XP", "where XPDOCUMENTO = '000100'"), 0);
    EXPECT_TRUE(Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '01000900000011' and OBSEQUENCIA = 4").toString()
                    .contains(" Documento: 000100/2 Emissão: 05/01/25 Vencimento: 10/01/25"));
    EXPECT_TRUE(Auditoria().contains("Acerto de Contas à Receber|Reuniu 2 documentos na parcela nº 000900/1 Cliente 00001|ACRC5001"));
    EXPECT_TRUE(j.Selecionados().empty());
}

TEST_F(Receber, ReunirQueFalhaNaoPerdeTitulos)
{
    Titulo("000100", "00001", 1, 100, "CRSERIE,OFCODIGO", "'1'|'5102'");
    // An exit document matching the title by number, series, customer, operation and branch. The
    // merge writes the new number into it, and that is the step "ABC" breaks.
    LinhaMinima("ACEM1401", {"DOCUMENTO", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "LOCAL_DOC"},
                {"100", "'1'", "'00001'", "'5102'", "'01'"});
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    j.AdicionaDocumento("000100", "00001", "01", 1);
    j.CRAcertoAtualizaTotal();
    // a number the exit document's column cannot hold fails the merge after the titles were deleted
    tela->AnswerDate({2025, 6, 30}).AnswerDate({2025, 6, 1}).AnswerText("ABC");
    EXPECT_THROW(j.bbReunirClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível inserir parcela no contas à receber.");
    // The old title is back and the new one is absent, so the deletion and the insert belong to
    // one transaction.
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000100'"), 1);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = 'ABC'"), 0);
    EXPECT_FALSE(Auditoria().join("\n").contains("Reuniu"));
}

TEST_F(Receber, TeclasDaJanela)
{
    // A title closed with interest, one part payment and both dates, so that reopening has
    // something to clear in each of them.
    Titulo("000100", "00001", 1, 100, "VALOR_JUROS,PAG1,DATA1,DATA_PAGAMENTO", "5|30|'2025-02-01'|'2025-02-01'");
    Executa("update ACRC5001 set SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // Ctrl with Shift or Alt is not the reopen key
    EXPECT_FALSE(j.TeclaReceber(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(tela->History().isEmpty());
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja abrir documento?");
    EXPECT_TRUE(j.TeclaReceber(Qt::Key_A, Qt::ControlModifier));
    // Reopening resets the situation to a blank, the amounts to 0 and the dates to null. The
    // coalesce is needed because one null would turn the whole joined text into null.
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '|' || cast(VALOR_PAGO as integer) || '|' || cast(VALOR_JUROS as integer) "
                    "|| '|' || cast(PAG1 as integer) || '|' || coalesce(DATA1, 'nula') || '|' || coalesce(DATA_PAGAMENTO, 'nula') "
                    "from ACRC5001").toString(),
              " |0|0|0|nula|nula");
}

TEST_F(Receber, ProximoDocumentoNaFilialDaEmpresa)
{
    Titulo("000007", "00001", 1, 100);
    Titulo("000020", "00002", 1, 100, {}, {}, "02");
    TfmReceber& j = ui::ShowForm(fmReceber);
    // Starts from a closed dataset: the button itself has to open it and begin the insert. The
    // number is the highest of the company's branch plus 1, 7 + 1 = 8; the 20 belongs to branch
    // 02.
    R().Close();
    j.sbproxDocClick();
    EXPECT_EQ(R().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "000008");
    R().Cancel();
}

TEST_F(Receber, ProximoDocumentoDoCliente)
{
    // a new title of "00001" without a branch: the company's branch and that customer's numbers only
    Titulo("000001", "00001", 1, 100);
    Titulo("000003", "00001", 1, 100);
    Titulo("000009", "00002", 1, 100);
    Titulo("000012", "00001", 1, 100, {}, {}, "02");
    // In branch 01 customer 00001 has 1 and 3. With the gap option off the next number is 3 + 1 =
    // 4; with it on, the first hole, 2, is used. The 9 of the other customer and the 12 of branch
    // 02 count in neither case.
    const struct { const char* lacuna; const char* numero; } casos[] = {{"N", "000004"}, {"S", "000002"}};
    TfmReceber& j = ui::ShowForm(fmReceber);
    for (const auto& c : casos) {
        Executa(QString("update EA set CLCODIGOLACUNA = '%1' where CODIGO = '01'").arg(c.lacuna));
        Reabre();
        R().Close();
        // The first click opens the insert. The second, once the customer is set and the branch
        // blanked, is the one whose number is checked.
        j.sbproxDocClick();
        R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
        R().FieldByName("CODIGO_FILIAL").SetAsString("");
        j.sbproxDocClick();
        EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), c.numero) << c.lacuna;
        R().Cancel();
    }
}

TEST_F(Receber, AcertoPeloPedidoEPelaNotaFiscal)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 60);
    Titulo("000300", "00001", 1, 40);
    Titulo("000400", "00002", 1, 10);
    Executa("update ACRC5001 set SITUACAO_DOCUMENTO = 'V' where NUMERO_DOCUMENTO = '000300'");
    // The sales side reaches this window through a function that has to be registered; calling an
    // empty one would throw.
    ASSERT_TRUE(ServicosVendas().TfmReceberAcerto);
    ServicosVendas().TfmReceberAcerto("000100", "00001", "01");
    ASSERT_NE(fmReceberAcerto, nullptr);
    // Opened from document 000100, the window already has the document's two titles and the
    // customer's "V" title selected: 100 + 60 + 40 = 200.
    EXPECT_EQ(fmReceberAcerto->Total("laTotDocumentos"), "3");
    EXPECT_EQ(fmReceberAcerto->Total("laTotValor"), "200,00");
    EXPECT_EQ(fmReceberAcerto->quPesquisa.RecordCount(), 2);   // the customer's open titles
    // Closes and releases the first window, so that the invoice route below is checked on a new
    // one and not on a leftover selection.
    fmReceberAcerto->Close();
    Libera();
    // The invoice route searches by customer and issue date. It lists the one title issued on 5
    // January but selects nothing.
    AbreAcertoNotaFiscal("00002", QDate(2025, 1, 5), QDate(2025, 1, 5));
    ASSERT_NE(fmReceberAcerto, nullptr);
    EXPECT_EQ(fmReceberAcerto->quPesquisa.RecordCount(), 1);
    EXPECT_EQ(fmReceberAcerto->Total("laTotDocumentos"), "0");
}

TEST_F(Receber, ReunirProvisaoSemTituloDeProvisao)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    j.SetSituacaoProvisao("Sim");
    j.AdicionaDocumento("000100", "00001", "01", 1);
    j.CRAcertoAtualizaTotal();
    // Only the number is queued: in this mode the merge asks for no dates. The new title becomes
    // "V" with no due date and is issued today, even though the title merged was not a "V".
    tela->AnswerText("000500");
    j.bbReunirClick();
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '|' || coalesce(DATA_VENCIMENTO, 'nula') from ACRC5001 "
                    "where NUMERO_DOCUMENTO = '000500'").toString(),
              "V|nula");
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from ACRC5001 where NUMERO_DOCUMENTO = '000500'").toDate(),
              QDate::currentDate());
}

TEST_F(Receber, ReunirPelaTabelaDeVencimento)
{
    Executa("update EA set CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'N', "
            "CRCONTACORRENTE = 'N' where CODIGO = '01'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('T2', 'Tabela T2', 2, '30', '30', 'A')");
    Reabre();
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 60);
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    j.AdicionaDocumento("000100", "00001", "01", -1);
    j.CRAcertoAtualizaTotal();
    // Lets a payment table set the due dates, so no date answers are queued; the table is picked
    // by the search helper declared next.
    j.findChild<QComboBox*>("cbTabelaVencimento")->setCurrentText("Sim");
    EscolhaNaPesquisa escolha("CODIGO", "T2");
    tela->AnswerText("000600").AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    j.bbReunirClick();
    // The sum of 160 over the table's two instalments gives 80 each. Both carry the full list of
    // merged titles in OBS10, and each has its own note 4.
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || ':' || cast(VALOR_DOCUMENTO as integer) || ':' || OBS10, ' ') from "
                    "(select * from ACRC5001 where NUMERO_DOCUMENTO = '000600' order by SEQUENCIA)").toString(),
              "1:80:000100-05/01;000100-05/01 2:80:000100-05/01;000100-05/01");
    EXPECT_EQ(Conta("AUGC70OB", "where OBCODIGO starting with '01000600' and OBSEQUENCIA = 4"), 2);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000100'"), 0);
}

TEST_F(Receber, RelatorioPelaJanela)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000200", "00002", 1, 50);
    // A part-paid title still counts as open, so it must appear in the report with its 20 paid.
    // The document total expected is 100 + 50 = 150.
    Executa("update ACRC5001 set SITUACAO_DOCUMENTO = 'P', VALOR_PAGO = 20, VALOR_JUROS = 3 where NUMERO_DOCUMENTO = '000200'");
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    tela->AnswerQuestion("Não", "Deseja imprimir apenas este documento?");
    const QString pdf = test::PdfDoVisualizador(pasta.path() + "/", [&] { j.bbRelatorioClick(); });
    ASSERT_FALSE(pdf.isEmpty());
    // The button is usable again once the viewer has closed.
    EXPECT_TRUE(j.findChild<QWidget*>("bbRelatorio")->isEnabled());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Relatório de Contas a Receber", "Documentos em Aberto", "Dravento Morvanto 3",
                          "ANA LIMA", "BRUNO COSTA", "P - Paga parcialmente em andamento", "Total de Parcelas",
                          "150,00", "20,00", "Juros Estimado"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(Receber, RelatorioEstimaAMultaDoAtraso)
{
    // the interest stays at 0 until its rule is settled: the estimate is the fine alone
    Executa("update EA set UGMULTA = 2, UGMULTADIAS = 5 where CODIGO = '01'");
    Reabre();
    // Counted back from today, since lateness is measured against the current date.
    const QDate vencimento = QDate::currentDate().addDays(-10);
    Titulo("000100", "00001", 1, 100);
    Executa("update ACRC5001 set DATA_VENCIMENTO = '" + vencimento.toString("yyyy-MM-dd") + "'");
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    tela->AnswerQuestion("Sim", "Deseja imprimir apenas este documento?");
    const QString pdf = test::PdfDoVisualizador(pasta.path() + "/", [&] { j.bbRelatorioClick(); });
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QRegularExpression("Juros/Multa:\\s*2,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Contas a Receber")) << texto.toStdString();
    // short dates: a four-digit year ran into the next column
    EXPECT_TRUE(texto.contains(vencimento.toString("dd/MM/yy"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(vencimento.toString("dd/MM/yyyy"))) << texto.toStdString();
    // not yet late enough: no fine
    Executa("update ACRC5001 set DATA_VENCIMENTO = '" + QDate::currentDate().addDays(-3).toString("yyyy-MM-dd") + "'");
    Carrega("000100");
    tela->AnswerQuestion("Sim", "Deseja imprimir apenas este documento?");
    // The "b" in the path keeps the second PDF apart from the first, whose text must not be read
    // again.
    const QString pdf2 = test::PdfDoVisualizador(pasta.path() + "/b", [&] { j.bbRelatorioClick(); });
    ASSERT_FALSE(pdf2.isEmpty());
    QProcess p2;
    p2.start("pdftotext", {"-layout", pdf2, "-"});
    p2.waitForFinished();
    const QString texto2 = QString::fromUtf8(p2.readAllStandardOutput());
    EXPECT_TRUE(texto2.contains(QRegularExpression("Juros/Multa:\\s*0,00"))) << texto2.toStdString();
}

TEST_F(Receber, RelatorioReciboECarne)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // Lives to the end of the test, so the booklet's call is kept here and not sent to the cash
    // module.
    siblings::Recorder pacotes;
    tela->AnswerQuestion("Carnê", "Deseja imprimir apenas este documento?");
    j.bbRelatorioClick();
    EXPECT_EQ(pacotes.CallsOf("Mor3Cxa70", "GeraCarneContasReceber").size(), 1);
    // the receipt of the title, then the register out of the way
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    tela->AnswerQuestion("Recibo", "Deseja imprimir apenas este documento?")
        .AnswerQuestion("Recebedor", "A empresa será Pagador ou Recebedor?");
    j.bbRelatorioClick();
    EXPECT_EQ(Valor("select RBTEXTO || '|' || cast(RBVALOR as integer) from AUGC40RB").toString(),
              "Referente à Conta Nº 000100|100");
    // The receipt's number is also stored on the title, which links the two rows.
    EXPECT_EQ(Num("select RBCODIGO from ACRC5001"), Num("select RBCODIGO from AUGC40RB"));
    EXPECT_TRUE(j.isMinimized());
}

TEST_F(Receber, ImpostosPelaOperacao)
{
    Titulo("000100", "00001", 1, 100);
    Carrega("000100");
    // PAG10 holds the invoice total this calculation starts from. The first title has none, so the
    // call is refused.
    EXPECT_THROW(receber::CalcularImpostoCFOPContas(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor Total da N.F. não informado.");
    Executa("insert into AFVC0901 (COD_OP, ICMS, PERC_CALC) values (5102, 0, 100)");
    Executa("update ACRC5001 set PAG10 = 250, OFCODIGO = '5102'");
    Carrega("000100");
    receber::CalcularImpostoCFOPContas();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The calculation leaves its result in the dataset, unsaved. The Cancel below drops the 250
    // and the table still has 100.
    EXPECT_EQ(R().State(), db::DataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(R().FieldByName("VALOR_DOCUMENTO").AsFloat(), 250);
    R().Cancel();
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001"), 100);
}

TEST_F(Receber, BotoesChamamOsPacotes)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    siblings::Recorder pacotes;
    j.bbRetencaoImpostosClick();
    const auto retencao = pacotes.CallsOf("Mor3Ctb70", "LFAbrirRetencaoConta");
    ASSERT_EQ(retencao.size(), 1);
    EXPECT_EQ(retencao[0].args, (QVariantList{"000100", "00001", "1", "01", "R"}));
    // the automatic write-off only while its menu item is visible
    if (ItemPrincipalVisivel("miPrincCRecBxAutomatica")) {
        j.bbBaixaAutomaticaClick();
        const auto baixa = pacotes.CallsOf("Mor3Cxa70", "BaixaAutomaticaAbrirSelecao");
        ASSERT_EQ(baixa.size(), 1);
        EXPECT_EQ(baixa[0].args, (QVariantList{"000100", "00001", "01", "1", 1}));
    } else {
        EXPECT_THROW(j.bbBaixaAutomaticaClick(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Usuário não possui acesso para baixa automática!");
    }
    Executa("update EA set CROBRIGACHEQUE = 'C' where CODIGO = '01'");
    Reabre();
    j.bbChequesClick();
    EXPECT_EQ(pacotes.CallsOf("Mor3Cxa70", "LancaChequeCorrelacionado").size(), 1);
    EXPECT_TRUE(j.TeclaReceber(Qt::Key_F5, Qt::NoModifier));
    const auto periodo = pacotes.CallsOf("Mor3Cxa70", "CaixaPesquisarPeriodoCliente");
    ASSERT_EQ(periodo.size(), 1);
    // F5 asks for the whole month of the title's dates: from 1 January to the first day of the
    // following month.
    EXPECT_EQ(periodo[0].args, (QVariantList{"00001", QDate(2025, 1, 1), QDate(2025, 2, 1)}));
}

TEST_F(Receber, LigacoesDosRotulos)
{
    // the order/contract link goes by the title's origin; the payment-type link opens the receivables' kinds
    const struct { const char* origem; const char* rotina; } casos[] = {
        {"C", "CarregaContrato"}, {"P", "CarregaOrdemServico"}, {"", "CarregaOrdemServico"}};
    Titulo("000100", "00001", 1, 100, "AOCODIGO", "7");
    TfmReceber& j = ui::ShowForm(fmReceber);
    for (const auto& c : casos) {
        // An empty origin is written as a null without quotes, which must behave like "P" and open
        // the service order.
        Executa(QString("update ACRC5001 set CRORIGEM = %1").arg(*c.origem ? QString("'%1'").arg(c.origem) : "null"));
        Carrega("000100");
        // A new recorder for each case, so the count of one cannot include the round before.
        siblings::Recorder pacotes;
        QTest::mouseClick(j.findChild<QWidget*>("laOrdemServico"), Qt::LeftButton);
        const auto chamadas = pacotes.CallsOf("Mor3Tec70", c.rotina);
        ASSERT_EQ(chamadas.size(), 1) << c.origem;
        EXPECT_EQ(chamadas[0].args.value(0).toInt(), 7) << c.origem;
    }
    siblings::Recorder pacotes;
    // the kinds' register is the auxiliary module's own modal window: looked at and closed here
    QString aberta;
    // Set before the click, since the register it deals with is modal and holds the click until it
    // is closed.
    test::BancoModulo::NaJanelaModal([&aberta](QWidget* w) { aberta = w->windowTitle(); });
    QTest::mouseClick(j.findChild<QWidget*>("laTipoPagamento"), Qt::LeftButton);
    const auto tipos = pacotes.CallsOf("Mor3Out70", "AbreCadastroIdentificador");
    ASSERT_EQ(tipos.size(), 1);
    EXPECT_EQ(tipos[0].args.value(0).toString(), "R");
    EXPECT_EQ(aberta, "Identificadores");
}

TEST_F(Receber, OrdenacaoSoPorColunaDoTitulo)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000050", "00002", 1, 100);
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    auto* ordem = j.findChild<QComboBox*>("cbOrdenacao");
    ASSERT_NE(ordem, nullptr);
    db::Query& r = dmFinanceiro()->quReceber;
    // The combo's entries stand in the order of the dataset's fields, so the field's position is
    // the index to choose. A name that is not found gives -1, which selects nothing.
    const auto posicao = [&r](const char* campo) {
        for (int i = 0; i < r.FieldCount(); ++i)
            if (r.Fields(i).FieldName == campo)
                return i;
        return -1;
    };
    ordem->setCurrentIndex(posicao("NUMERO_DOCUMENTO"));
    j.bbPesquisarClick();
    EXPECT_TRUE(j.quPesquisa.SQLText().contains("Order by Cr.NUMERO_DOCUMENTO"));
    EXPECT_EQ(j.quPesquisa.FieldByName("NUMERO_DOCUMENTO").AsString(), "000050");
    // NOME belongs to the customer, not to the title's own columns, so choosing it must leave the
    // search without an "Order by". A column of the title does sort: 000050 comes first although
    // it was inserted second.
    ordem->setCurrentIndex(posicao("NOME"));
    j.bbPesquisarClick();
    EXPECT_FALSE(j.quPesquisa.SQLText().contains("Order by"));
}

TEST_F(Receber, JanelaDeParcelamento)
{
    Titulo("000100", "00001", 1, 100);
    TfmReceber& r = ui::ShowForm(fmReceber);
    Carrega("000100");
    r.FormActivate();
    {
        // The block destroys the window before the table is read, so the result checked does not
        // depend on it.
        TfmReceberParcelamento j(&r);
        EXPECT_EQ(j.Caption(), "Parcelamento de Pagamento");
        EXPECT_EQ(j.NomeCliente(), "ANA LIMA");
        auto* pag = j.findChild<ui::DBNumberEdit*>("dbedPAG9");
        ASSERT_NE(pag, nullptr);
        R().Edit();
        // The ninth payment alone covers the title, so OK brings up the question about closing it.
        // The window works on the shared dataset, and the Edit has to come before the fields are
        // set.
        R().FieldByName("PAG9").SetAsFloat(100);
        R().FieldByName("DATA9").SetAsDateTime(QDateTime(QDate(2025, 4, 2), QTime(0, 0)));
        tela->AnswerQuestion("Sim", "Deseja quitar pagamento?");
        j.bbOkClick();
    }
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || cast(VALOR_PAGO as integer) from ACRC5001").toString(), "*100");
    {
        TfmReceberParcelamento j(&r);
        R().Edit();
        R().FieldByName("PAG1").SetAsFloat(5);
        // Cancelling drops the 5 typed and returns the dataset to browse; nothing is written.
        j.bbCancelarClick();
    }
    EXPECT_EQ(R().State(), db::DataSetState::dsBrowse);
    EXPECT_DOUBLE_EQ(Num("select coalesce(PAG1, 0) from ACRC5001"), 0);
}

TEST_F(Receber, PlanilhaDoMestre)
{
    Titulo("000100", "00001", 1, 100);
    Titulo("000100", "00001", 2, 100);
    Titulo("000200", "00001", 1, 100);
    TfmReceber& j = ui::ShowForm(fmReceber);
    Carrega("000100");
    // The worksheet is for the master user alone. For another user the rest of the test is skipped
    // and not reported as failed.
    if (!UsuarioMestre())
        GTEST_SKIP() << "the session's user is not the master user";
    int linhas = -1;
    // Counts the rows while the worksheet is open. The -1 shows a callback that did not run or a
    // dataset that was closed.
    QTimer::singleShot(0, [&] {
        linhas = R().Active() ? R().RecordCount() : -1;
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    tela->AnswerQuestion("Não", "Deseja ver todas contas em planilha?");
    EXPECT_TRUE(j.TeclaReceber(Qt::Key_F3, Qt::NoModifier));
    EXPECT_EQ(linhas, 2);   // the titles of the document, customer and branch shown
    EXPECT_EQ(R().FindField("NOME")->DisplayLabel, "Não Disponível");
}

TEST_F(Receber, ComissaoGeraOPagarDoVendedor)
{
    Executa("update EA set CRBANCOOBRIGATORIO = 'G' where CODIGO = '01'");
    Reabre();
    LinhaMinima("AUGC0501", {"FCOD", "FNOME"}, {"'00010'", "'VENDEDOR DEZ'"});
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('T1', 'Tabela T1', 1, '0', '0', 'A')");
    // The commission of order 777 is 25. The payable must carry this amount and not the title's
    // 100.
    LinhaMinima("AVEC8501", {"NUMERO_PEDIDO", "VEVALORTOTALCOMISSAO"}, {"777", "25"});
    Titulo("000100", "00001", 1, 100, "CODIGO_VENDEDOR,PEDIDO,TVCODIGO", "'00010'|'777'|'T1'");
    Carrega("000100");
    // The answers follow the order of the prompts: the write-off, the commission, the payable's
    // date and the offer to view the split. Table T1 has a single instalment, so one payable is
    // written.
    tela->AnswerQuestion("Sim", "Deseja baixar este documento?")
        .AnswerQuestion("Sim", "comissão do Vendedor")
        .AnswerDate({2025, 7, 10})
        .AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    receber::CRBaixarTitulo();
    EXPECT_EQ(Valor("select CODIGO_FORNECEDOR || '|' || cast(VALOR_DCTO as integer) || '|' || OBSERVACAO from ACPC6001")
                  .toString(),
              "00010|25|Pagamento de comissão");
    EXPECT_TRUE(Auditoria().contains("Gerou Contas à Pagar de Comissão|Vendedor:777|ACPC6001"));
}

// No answer is queued: an empty selection is refused before the merge asks for a date or a number.
TEST_F(Receber, ReunirSemSelecaoERecusado)
{
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    EXPECT_THROW(j.bbReunirClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nenhum documento selecionado para o acerto.");
}

// T1, "000100"/2 and "000200"/1 with their forecasts, the first two of exit document 100, the three selected
// (T1 first) in the settlement window.
class Reuniao : public Receber {
protected:
    // Expects a database without these titles. The values are 100, 50 and 30, and the last has 10
    // paid already. The merged title should therefore show 180 with 10 paid.
    TfmReceberAcerto& TresTitulosSelecionados()
    {
        Titulo("000100", "00001", 1, 100, "CRSERIE,OFCODIGO", "'1'|'5102'");
        Titulo("000100", "00001", 2, 50, "CRSERIE,OFCODIGO", "'1'|'5102'");
        Titulo("000200", "00001", 1, 30);
        Executa("delete from ACXC94XP");
        // Two forecasts share account 1.01 and the third has 1.02, so a merge that sums by account
        // leaves two rows: 150 and 30.
        const struct { const char* doc; int seq; const char* conta; const char* valor; } previsoes[] = {
            {"000100", 1, "1.01", "100"}, {"000100", 2, "1.01", "50"}, {"000200", 1, "1.02", "30"}};
        for (const auto& p : previsoes)
            LinhaMinima("ACXC94XP", {"XPID", "XPLOCAL", "XPDOCUMENTO", "XPEMITENTE", "CRSEQUENCIA", "XCCODIGO", "XPVALOR"},
                        {"'R'", "'01'", QString("'%1'").arg(p.doc), "'00001'", QString::number(p.seq),
                         QString("'%1'").arg(p.conta), p.valor});
        // Different due and issue dates tell the titles apart in the note, which lists both dates
        // for each of them.
        Executa("update ACRC5001 set DATA_VENCIMENTO = '2025-03-05' where NUMERO_DOCUMENTO = '000100' and SEQUENCIA = 2");
        Executa("update ACRC5001 set VALOR_PAGO = 10, DATA_EMISSAO = '2025-01-10', DATA_VENCIMENTO = '2025-02-10' "
                "where NUMERO_DOCUMENTO = '000200'");
        // the customer's accounts, taken by the new forecasts
        LinhaMinima("ACXC94XP", {"XPID", "XPLOCAL", "CLCODIGO", "PCCODIGOCREDITO", "PCCODIGODEBITO"},
                    {"'S'", "'01'", "'00001'", "11", "22"});
        LinhaMinima("ACEM1401", {"DOCUMENTO", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "LOCAL_DOC"},
                    {"100", "'1'", "'00001'", "5102", "'01'"});
        TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
        // The order of selection is the order in which the merged titles are listed in OBS10 and
        // in the note.
        j.AdicionaDocumento("000100", "00001", "01", -1);
        j.AdicionaDocumento("000200", "00001", "01", 1);
        j.CRAcertoAtualizaTotal();
        return j;
    }
};

TEST_F(Reuniao, ReunirQueFalhaNaPrevisaoDesfazTudo)
{
    // With this option on, a successful merge records the keys of the titles it deletes. It has to
    // be on here, or finding no such record after the failure would prove nothing.
    Executa("update EA set UGUTILIZAINTEGRA = 'S' where CODIGO = '01'");
    Reabre();
    TfmReceberAcerto& j = TresTitulosSelecionados();
    // the key the new title's forecast takes (the forecasts' generator is past the rows above) is held by a forecast
    // already there
    Executa(test::GeradorEm("GEN_XPCODIGO", 100));
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPDOCUMENTO) values ('R', 101, 'OUTRO')");
    tela->AnswerDate({2025, 4, 10}).AnswerDate({2025, 4, 1}).AnswerText("000300");
    EXPECT_THROW(j.bbReunirClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível inserir parcela no contas à receber.");
    // every delete, mark, insert and note undone; no deleted key recorded
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO in ('000100', '000200')"), 3);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000300'"), 0);
    // The inserted obstacle is left out of the list. The other three must be as they were, each on
    // its own title, and not summed.
    EXPECT_EQ(Valor("select list(XPDOCUMENTO || '/' || cast(CRSEQUENCIA as integer) || '=' || cast(XPVALOR as integer)) "
                    "from (select * from ACXC94XP where XPID = 'R' and XPDOCUMENTO <> 'OUTRO' order by XPDOCUMENTO, "
                    "CRSEQUENCIA)").toString(),
              "000100/1=100,000100/2=50,000200/1=30");
    EXPECT_EQ(Valor("select coalesce(ORDEM_COMPRA, 0) || '|' || coalesce(OPERACAOP, '') from ACEM1401").toString(), "0|");
    EXPECT_EQ(Conta("AUGC70OB", "where OBCODIGO = '01000300000011'"), 0);
    EXPECT_EQ(Conta("ARQLOG", "where INSTRUCAOSQL is not null"), 0);
    EXPECT_FALSE(Auditoria().join("\n").contains("Reuniu"));
}

// The merge's note and audit row are part of it: when either cannot be written (another station holds the
// note's row, the audit rows' next numbers are taken) the merge goes back whole and says so, never that it
// went well.
TEST_F(Reuniao, NotaOuAuditoriaQueNaoGravaDesfazAReuniao)
{
    const struct {
        const char* nome;
        bool nota;
    } casos[] = {{"nota", true}, {"auditoria", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both rounds use the same keys, so the rows of the round before are removed first.
        Executa("delete from ACRC5001");
        Executa("delete from ACEM1401");
        Executa("delete from AUGC70OB");
        TfmReceberAcerto& j = TresTitulosSelecionados();
        // Declared outside the branch so that the other station's lock lasts through the merge.
        std::unique_ptr<OutraEstacao> outra;
        if (c.nota) {
            LinhaMinima("AUGC70OB", {"OBCODIGO", "OBSEQUENCIA", "OBID", "OBTEXTO"},
                        {"'01000300000011'", "4", "'R'", "'anterior'"});
            // An update that changes nothing, left uncommitted: in Firebird it is enough to keep
            // the merge from writing the same note.
            outra = std::make_unique<OutraEstacao>(
                caminhoBanco, "update AUGC70OB set OBTEXTO = OBTEXTO where OBCODIGO = '01000300000011'");
        } else {
            for (int n = 1; n <= 20; ++n)
                Executa(QString("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + %1, "
                                "'ocupado' from RDB$DATABASE")
                            .arg(n));
        }
        // Drops the messages of the earlier round, so the search for "sucesso" covers this merge
        // alone.
        tela->Clear();
        tela->AnswerDate({2025, 4, 10}).AnswerDate({2025, 4, 1}).AnswerText("000300");
        EXPECT_THROW(j.bbReunirClick(), db::EAbort);
        // Lets the other station go before the results are read and before the next round deletes
        // the notes.
        outra.reset();
        EXPECT_EQ(tela->LastMessage(), "Não foi possível inserir parcela no contas à receber.");
        EXPECT_FALSE(tela->MessageTexts().join("|").contains("sucesso"));
        EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO in ('000100', '000200')"), 3);
        EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000300'"), 0);
        EXPECT_EQ(Valor("select coalesce(ORDEM_COMPRA, 0) || '|' || coalesce(OPERACAOP, '') from ACEM1401").toString(),
                  "0|");
        EXPECT_FALSE(Auditoria().join("\n").contains("Reuniu"));
        if (fmReceberAcerto)
            fmReceberAcerto->Close();
        Libera();
    }
}

TEST_F(Reuniao, ImprimeASelecao)
{
    TfmReceberAcerto& j = TresTitulosSelecionados();
    const QString pdf = test::PdfDoVisualizador(pasta.path() + "/", [&] { j.bbImprimirClick(); });
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // Each selected title is printed once: two rows for 000100 and one for 000200.
    EXPECT_EQ(texto.count("000100"), 2) << texto.toStdString();
    EXPECT_EQ(texto.count("000200"), 1) << texto.toStdString();
}

TEST_F(Reuniao, ReunirTresTitulosEmUm)
{
    TfmReceberAcerto& j = TresTitulosSelecionados();
    EXPECT_EQ(j.Total("laTotDocumentos"), "3");
    tela->AnswerDate({2025, 4, 10}).AnswerDate({2025, 4, 1}).AnswerText("000300");
    j.bbReunirClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Criado documento 000300/1");
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000200' and SEQUENCIA = 1"), 0);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000100'"), 0);
    // Gathers the new title in one line: 100 + 50 + 30 = 180, the 10 paid, an open situation,
    // origin "A", the merged titles in selection order and the first date answered as the due
    // date.
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as integer) || '|' || cast(VALOR_PAGO as integer) || '|' || "
                    "SITUACAO_DOCUMENTO || '|' || CRORIGEM || '|' || OBS10 || '|' || "
                    "extract(day from DATA_VENCIMENTO) || '/' || extract(month from DATA_VENCIMENTO) from ACRC5001 "
                    "where NUMERO_DOCUMENTO = '000300' and CODIGO_CLIENTE = '00001' and SEQUENCIA = 1 and "
                    "CODIGO_FILIAL = '01'").toString(),
              "180|10| |A|000100-05/01;000100-05/01;000200-10/01|10/4");
    EXPECT_EQ(Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '01000300000011' and OBSEQUENCIA = 4 and "
                    "OBID = 'R'").toString(),
              " Documento: 000100/1 Emissão: 05/01/25 Vencimento: 10/01/25\r"
              " Documento: 000100/2 Emissão: 05/01/25 Vencimento: 05/03/25\r"
              " Documento: 000200/1 Emissão: 10/01/25 Vencimento: 10/02/25\r");
    // the forecasts summed by account, on the new title's key, with the customer's accounts
    EXPECT_EQ(Valor("select list(XCCODIGO || '=' || cast(XPVALOR as integer) || ':' || cast(CRSEQUENCIA as integer) "
                    "|| ':' || PCCODIGOCREDITO || ':' || PCCODIGODEBITO) from (select * from ACXC94XP where "
                    "XPID = 'R' order by XCCODIGO)").toString(),
              "1.01=150:1:11:22,1.02=30:1:11:22");
    // The exit document's column is numeric, so 000300 is stored as 300.
    EXPECT_EQ(Valor("select ORDEM_COMPRA || '|' || OPERACAOP from ACEM1401").toString(), "300|F");
    EXPECT_TRUE(Auditoria().contains(
        "Acerto de Contas à Receber|Reuniu 3 documentos na parcela nº 000300/1 Cliente 00001|ACRC5001"));
}

TEST_F(Receber, ReunirMilTitulos)
{
    // a selection far past the size one statement could carry as text; a thousand titles written in one block, as a
    // thousand runs of the invoicing would take the suite's whole budget
    Executa("update EA set UGUTILIZAINTEGRA = 'S' where CODIGO = '01'");
    Reabre();
    Executa("delete from ACXC94XP");
    // Documents 000001 to 001000, each worth 10 with 1 paid, a forecast of 5 and an exit document
    // of its own. The totals follow from that: 10,000 in value, 1,000 paid and 5,000 forecast. The
    // forecast keys are given directly, from 100001 on.
    Executa("execute block as declare i integer = 1; begin while (i <= 1000) do begin "
            "insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO, "
            "TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, DATA_EMISSAO, DATA_VENCIMENTO, CRSERIE, OFCODIGO) values "
            "(lpad(:i, 6, '0'), '00001', 1, '01', 'V', '2', 10, 1, '2025-01-05', '2025-01-10', '1', '5102'); "
            "insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, XPDOCUMENTO, XPEMITENTE, CRSEQUENCIA, XCCODIGO, XPVALOR) "
            "values ('R', 100000 + :i, '01', lpad(:i, 6, '0'), '00001', 1, '1.01', 5); "
            "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC) values "
            "(:i, '1', '00001', 5102, '01'); i = i + 1; end end");
    // A title of another customer, which neither the selection nor the merge may touch.
    Titulo("005000", "00002", 1, 70);
    TfmReceberAcerto& j = ui::ShowForm(fmReceberAcerto);
    // The titles are "V", so -2 brings in all thousand with one call, without naming any of them.
    j.AdicionaDocumento({}, "00001", {}, -2);
    j.CRAcertoAtualizaTotal();
    EXPECT_EQ(j.quSelecao.RecordCount(), 1000);
    EXPECT_EQ(j.Total("laTotDocumentos"), "1000");
    EXPECT_EQ(j.Total("laTotValor"), "10.000,00");
    tela->AnswerDate({2025, 4, 10}).AnswerDate({2025, 4, 1}).AnswerText("009999");
    j.bbReunirClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Criado documento 009999/1");
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00001'"), 1);
    EXPECT_DOUBLE_EQ(Num("select VALOR_DOCUMENTO from ACRC5001 where CODIGO_CLIENTE = '00001'"), 10000);
    EXPECT_DOUBLE_EQ(Num("select VALOR_PAGO from ACRC5001 where CODIGO_CLIENTE = '00001'"), 1000);
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00002'"), 1);
    EXPECT_DOUBLE_EQ(Num("select sum(XPVALOR) from ACXC94XP where XPID = 'R' and XPDOCUMENTO = '009999'"), 5000);
    // The thousand forecasts share one account, so a single row of 5,000 is left.
    EXPECT_EQ(Conta("ACXC94XP", "where XPID = 'R'"), 1);
    // Each of the thousand exit documents must point to the new title, so the update may not stop
    // at the first part of a long selection.
    EXPECT_EQ(Conta("ACEM1401", "where ORDEM_COMPRA = 9999 and OPERACAOP = 'F'"), 1000);
    // the deleted titles' keys, recorded after the commit
    EXPECT_EQ(Conta("ARQLOG", "where INSTRUCAOSQL is not null and TABELA = 'ACRC5001'"), 1000);
    EXPECT_TRUE(Auditoria().contains(
        "Acerto de Contas à Receber|Reuniu 1000 documentos na parcela nº 009999/1 Cliente 00001|ACRC5001"));
}

} // namespace
