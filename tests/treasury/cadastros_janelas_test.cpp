// The small finance registers on a real database, each opened as its menu item opens it: messages,
// currency quotations with the copy of a month, cost centres with the code change as one unit, payment
// types with their brands and duplication, and commission tables with their bands.
#include "BancoTesouraria.h"
#include "auxiliary/uDmOut.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusPanels.h"
#include "../platform/report/ApoioRelatorio.h"
#include "support/EscolhaNaPesquisa.h"
#include "support/TestDatabase.h"
#include "support/VisualizadorTeste.h"
#include "treasury/uCentroCusto.h"
#include "treasury/uComissao.h"
#include "treasury/uMensagem.h"
#include "treasury/uMoeda.h"
#include "treasury/uTipoPagamento.h"
#include "quotations/uOrcamento.h"
#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Opens each finance register, works its shared dataset and buttons, and checks the result by SQL.
// Field values are set on the datasets of the data modules, which the windows react to, and
// buttons are clicked by object name through Clica, whose assertion leaves only Clica itself when
// a button is not found. Answers to questions are queued on tela before the action that asks them.
// Tests finish with bbSair and then Libera, after which the window pointer is null. The commission
// window is worked from a timer queued before it opens.
template <class T> void Clica(T& janela, const char* botao)
{
    QAbstractButton* b = janela.template findChild<QAbstractButton*>(botao);
    ASSERT_NE(b, nullptr) << botao;
    b->click();
}

class Cadastros : public BancoTesouraria {};

// Follows a message code from typing to deletion: padding to three digits, the refusal of
// repeated, empty and non-numeric codes, and the choice of the next free one.
TEST_F(Cadastros, MensagensNumeradasComTresDigitos)
{
    AbrirJanelaModulo("TfmMensagem", ModoJanela::PrimeiroUso, "Mensag&em");
    ASSERT_NE(fmMensagem, nullptr);
    TfmMensagem& f = *fmMensagem;
    db::Query& q = dmFiscal()->quMensagem;
    EXPECT_EQ(f.windowTitle(), "Controle de Mensagens");
    EXPECT_TRUE(f.findChild<ui::StatusPanels*>("stbMensagem")->Panels(0).Text().contains("996, 997, 998 e 999"));
    // The code box is enabled only while a row is being inserted, and it closes again after the
    // save further down.
    EXPECT_FALSE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());
    Clica(f, "bbExcluir");   // an empty table: nothing asked
    EXPECT_TRUE(tela->History().isEmpty());

    Clica(f, "bbNovo");
    EXPECT_TRUE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());
    // SetText goes through the field's handling of typed text, which turns "7" into "007".
    q.FieldByName("CODIGO").SetText("7");
    q.FieldByName("DESCRICAO").SetAsString("Aviso");
    Clica(f, "bbSalvar");
    EXPECT_EQ(Conta("ALFC2601", "where CODIGO = '007' and DESCRICAO = 'Aviso'"), 1);
    EXPECT_TRUE(Auditoria().join("\n").contains("Alterou Mensagem 007 Descricao :Aviso")) << Auditoria().join("\n").toStdString();
    EXPECT_FALSE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());

    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // "7" becomes "007" and meets the row saved above; the empty case leaves the field as bbNovo
    // created it.
    for (const Caso& k : {Caso{"7", "Código do Mensagem já cadastrado. Gravação abortada, para continuar selecione "
                                     "outro código e tente novamente."},
                          Caso{"", "Código da mensagem inválido"}}) {
        Clica(f, "bbNovo");
        if (*k.codigo)
            q.FieldByName("CODIGO").SetText(k.codigo);
        q.FieldByName("DESCRICAO").SetAsString("Aviso2");
        tela->Clear();
        Clica(f, "bbSalvar");
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(k.mensagem)) << k.codigo;
        // A refused save keeps the row in insertion with what was typed, so the user can correct
        // it and try again.
        EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Aviso2");
        Clica(f, "bbCancelar");
    }
    Clica(f, "bbNovo");
    // The message is shown first and EAbort then stops the assignment. It reaches the test because
    // SetText is called directly.
    EXPECT_THROW(q.FieldByName("CODIGO").SetText("abc"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código da mensagem deve ser numérico."));
    Clica(f, "bbCancelar");

    // the next free code: past the highest, or the first gap once 999 is taken; on the row being inserted
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('001', 'A')");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('002', 'B')");
    // Rows inserted by plain SQL are not in the open dataset until it is read again.
    q.Close();
    q.Open();
    // The codes are 001, 002 and 007: the highest plus one gives 008, not the gap at 003.
    Clica(f, "sbProxCod");
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "008");
    Clica(f, "sbProxCod");
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    Clica(f, "bbCancelar");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('999', 'C')");
    Clica(f, "sbProxCod");
    // With 999 taken there is nothing above the highest, so the first gap after 001 and 002 is
    // used. The dataset was not reopened here after the SQL insert.
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "003");
    Clica(f, "bbCancelar");
    // 001, 002, 007 and 999: the cancelled insertions left nothing behind.
    EXPECT_EQ(Conta("ALFC2601"), 4);

    tela->AnswerQuestion("Sim", "Deseja excluir o registro corrente ?");
    q.Locate("CODIGO", "007", {});
    Clica(f, "bbExcluir");
    EXPECT_EQ(Conta("ALFC2601", "where CODIGO = '007'"), 0);
    Clica(f, "bbSair");
    Libera();
    EXPECT_EQ(fmMensagem, nullptr);
    // Closing the window also closes the dataset, although it belongs to the data module.
    EXPECT_FALSE(q.Active());
}

// Covers the average worked out while quotations are typed, the question asked before changes are
// stored, and the copy of one month to another.
TEST_F(Cadastros, MoedasMediaECopiaDoMes)
{
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, D01, D02, HRMONTA, MEDIA) values "
            "('202501', 'US', 'DOLAR', 5.0000, 5.2000, 1.5, 5.1)");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO) values ('202412', 'US', 'DOLAR')");
    AbrirJanelaModulo("TfmMoeda", ModoJanela::PrimeiroUso, "&Moedas");
    ASSERT_NE(fmMoeda, nullptr);
    TfmMoeda& f = *fmMoeda;
    db::Query& q = dmFinanceiro()->quMoeda;
    EXPECT_EQ(f.windowTitle(), "Viz22 - Manutenção de Moedas ");
    // The newest month comes first, although 202412 was inserted last.
    EXPECT_EQ(q.FieldByName("ANO_MES").AsString(), "202501");

    // a new month: the name found in the other rows, the average over the days with a quotation
    Clica(f, "bbNovo");
    q.FieldByName("ANO_MES").SetAsString("202503");
    q.FieldByName("MOEDA").SetAsString("US");
    // Setting the currency code is enough to bring the description from rows of other months.
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "DOLAR");
    // Fills D01 to D20, the number padded to two digits: nineteen days at 5 and one at 7. The
    // average is (19 x 5 + 7) / 20 = 102 / 20 = 5,1; the days left empty do not enter the divisor.
    for (int i = 1; i <= 20; ++i)
        q.FieldByName(QString("D%1").arg(i, 2, 10, QChar('0'))).SetAsFloat(i == 10 ? 7.0 : 5.0);
    EXPECT_NEAR(q.FieldByName("MEDIA").AsFloat(), 5.1, 1e-9);
    tela->AnswerQuestion("Sim", "Deseja salvar as alterações ?");
    Clica(f, "bbSalvar");
    // Compared with a tolerance, because the average is a floating-point value.
    EXPECT_EQ(Conta("AGPC7601", "where ANO_MES = '202503' and MOEDA = 'US' and abs(MEDIA - 5.1) < 0.00001"), 1);

    // "Não" drops the change, a new row too
    q.Edit();
    q.FieldByName("D05").SetAsFloat(9);
    tela->AnswerQuestion("Não", "Deseja salvar as alterações ?");
    // Clicked with an edit pending: the question comes first, and after "Não" the new row starts
    // without D05 = 9 having been stored.
    Clica(f, "bbNovo");
    q.FieldByName("ANO_MES").SetAsString("202504");
    q.FieldByName("MOEDA").SetAsString("US");
    q.FieldByName("D01").SetAsFloat(1);
    tela->AnswerQuestion("Não", "Deseja salvar as alterações ?");
    // Moving to another row raises the same question for the row still being inserted.
    Clica(f, "sbProximo");
    EXPECT_EQ(Conta("AGPC7601", "where ANO_MES = '202504'"), 0);
    EXPECT_EQ(Conta("AGPC7601", "where ANO_MES = '202503' and D05 = 9"), 0);

    // the copy of a month: the whole row under the period typed; a bad or taken period copies nothing
    ASSERT_TRUE(q.Locate("ANO_MES;MOEDA", QVariantList{"202501", "US"}, {}));
    tela->Clear();
    // Two prompts: the confirmation, then the text of the target period.
    tela->AnswerQuestion("Sim", "copiar cotação").AnswerText("202502");
    Clica(f, "sbCopiar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Conta("AGPC7601", "where ANO_MES = '202502' and MOEDA = 'US' and DESCRICAO = 'DOLAR' and D01 = 5 and "
                                "abs(D02 - 5.2) < 0.00001 and HRMONTA = 1.5 and abs(MEDIA - 5.1) < 0.00001"),
              1);
    // In order: a period that already has this currency, a month 13, one too short, one with a
    // letter, and one carrying SQL text. All get the same message, and the count of 4 (202412,
    // 202501, 202502, 202503) shows that no row was added or deleted.
    for (const char* periodo : {"202412", "202513", "2025", "2025A1", "202501'); delete from AGPC7601; --"}) {
        // Each attempt starts from the source month again, whatever row the last one left current.
        ASSERT_TRUE(q.Locate("ANO_MES;MOEDA", QVariantList{"202501", "US"}, {}));
        tela->Clear();
        tela->AnswerQuestion("Sim").AnswerText(periodo);
        Clica(f, "sbCopiar");
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível copiar moeda. Verifique o período informado!"))
            << periodo;
        EXPECT_EQ(Conta("AGPC7601"), 4) << periodo;
    }
    tela->Clear();
    // Cancelling the period is not an error: no message appears.
    tela->AnswerQuestion("Sim").Cancel(ui::PromptKind::Text);
    Clica(f, "sbCopiar");
    EXPECT_EQ(tela->LastMessage(), "");
    // The copy can also be called without the window, with source month, currency and target
    // month; it returns whether it was done.
    EXPECT_EQ(CopiaCotacaoMoeda("202501", "US", "202601"), true);
    const QString texto = apoio::Texto(test::PdfDoVisualizador(pasta.path() + "/", [&] { Clica(f, "bbRelatorio"); }));
    for (const char* t : {"Cadastro de Moedas", "Viz22", "Ano/Mês", "Média", "DOLAR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(Conta("AGPC7601", "where ANO_MES = '202601'"), 1);
    Clica(f, "bbSair");
    Libera();
    EXPECT_EQ(fmMoeda, nullptr);
}

// The search shows the month chosen until the user leaves the window: coming back from the search window
// itself is not a new activation, coming back from another window is.
TEST_F(Cadastros, PesquisaDeMoedaValeAteAJanelaSerDeixada)
{
    // Two months with different currencies, so the number of rows tells the full list from the
    // search result.
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO) values ('202501', 'US', 'DOLAR')");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO) values ('202412', 'EU', 'EURO')");
    AbrirJanelaModulo("TfmMoeda", ModoJanela::PrimeiroUso, "&Moedas");
    ASSERT_NE(fmMoeda, nullptr);
    TfmMoeda& f = *fmMoeda;
    // Waits about 200 ms (20 x 10) while events are processed, so that window activation and the
    // work it sets off can happen before the next check.
    const auto espera = [] {
        for (int i = 0; i < 20; ++i)
            QTest::qWait(10);
    };
    QApplication::setActiveWindow(&f);
    espera();
    db::Query& q = dmFinanceiro()->quMoeda;
    EXPECT_EQ(q.RecordCount(), 2);
    EscolhaNaPesquisa escolha("MOEDA", "EU");
    Clica(f, "sbPesquisa");
    ASSERT_TRUE(escolha.Escolhido());
    espera();
    // Focus came back from the search window, and the list still holds only the chosen row.
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("MOEDA").AsString(), "EU");
    // A plain window from outside the register takes the activation; coming back from it reads the
    // full list again.
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    espera();
    QApplication::setActiveWindow(&f);
    espera();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("ANO_MES").AsString(), "202501");   // newest month first
    Clica(f, "bbSair");
    Libera();
}

// Puts one row under cost centre 5 and one under 7 in each table that carries the code. The tests
// change 5, while 7 serves as the control that must not move.
class CentrosDeCusto : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (1, 'ADMINISTRATIVO')");
        Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (5, 'OBRA NORTE')");
        Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (7, 'OBRA SUL')");
        // Starts at 1 because the first table of the list is the register itself, filled by the
        // inserts above.
        for (int i = 1; i < 13; ++i)
            for (const char* codigo : {"5", "7"}) {
                // Asks the database catalogue whether the table has the CCCODIGO column, so a
                // wrong entry in the list fails with the table's name.
                ASSERT_EQ(Conta("rdb$relation_fields", QString("where rdb$relation_name = '%1' and "
                                                               "rdb$field_name = 'CCCODIGO'")
                                                           .arg(kTabelasCentroCusto[i])),
                          1)
                    << kTabelasCentroCusto[i];
                LinhaMinima(kTabelasCentroCusto[i], {"CCCODIGO"}, {codigo});
            }
    }
    // The rows of each of the thirteen tables under the code.
    QStringList Linhas(int codigo)
    {
        QStringList r;
        for (const char* t : kTabelasCentroCusto)
            r << QString("%1:%2").arg(t).arg(Conta(t, "where CCCODIGO = " + QString::number(codigo)));
        return r;
    }
    // The expected counterpart of Linhas, in the same format and table order, so a failed
    // comparison shows which table differs.
    static QStringList Todas(int n)
    {
        QStringList r;
        for (const char* t : kTabelasCentroCusto)
            r << QString("%1:%2").arg(t).arg(n);
        return r;
    }
};

// Changing a cost centre's code rewrites it in thirteen tables, and the test compares all of them
// after each attempt: either every row of the centre has the new code or none has.
TEST_F(CentrosDeCusto, TrocaDeCodigoEmTodasAsTabelasOuEmNenhuma)
{
    for (const char* item : {"Centros de Custo", "Centros de Custos", "C&entros de Custo"}) {
        AbrirJanelaModulo("TfmCentroCusto", ModoJanela::NovaCadaVez, item);
        ASSERT_NE(fmCentroCusto, nullptr) << item;
    }
    TfmCentroCusto& f = *fmCentroCusto;
    db::Query& q = dmFinanceiro()->quCCusto;
    EXPECT_EQ(f.windowTitle(), "Viz19 - Cadastro de Centros de Custo");
    ASSERT_TRUE(q.Locate("CCCODIGO", 5, {}));

    struct Caso {
        const char* resposta;
        const char* mensagem;
    };
    // A code already used by another centre, zero, a negative number and text that is no number.
    // Each is refused with the thirteen tables unchanged.
    for (const Caso& k : {Caso{"7", "Código já está em uso por outro Centro de Custo!"},
                          Caso{"0", "Código do Centro de Custo inválido"}, Caso{"-3", "Código do Centro de Custo inválido"},
                          Caso{"abc", "Código do Centro de Custo inválido"}}) {
        tela->Clear();
        tela->AnswerQuestion("Sim", "Deseja alterar o código do Centro de Custo?").AnswerText(k.resposta);
        ui::Guard([&] { f.laCodigoClick(); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(k.mensagem)) << k.resposta;
        EXPECT_EQ(Linhas(5), Todas(1)) << k.resposta;
    }
    tela->Clear();
    tela->AnswerQuestion("Sim").Cancel(ui::PromptKind::Text);
    ui::Guard([&] { f.laCodigoClick(); });
    EXPECT_EQ(Linhas(5), Todas(1));

    tela->Clear();
    tela->AnswerQuestion("Sim").AnswerText("12");
    ui::Guard([&] { f.laCodigoClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // All rows of 5 are now under 12, the rows of 7 are untouched, and the dataset still stands on
    // the renamed centre.
    EXPECT_EQ(Linhas(12), Todas(1));
    EXPECT_EQ(Linhas(5), Todas(0));
    EXPECT_EQ(Linhas(7), Todas(1));
    EXPECT_EQ(q.FieldByName("CCCODIGO").AsInteger(), 12);

    // a rewrite the database refuses (another station holds a cash movement of the cost centre) undoes
    // the ones before it
    {
        // The other station holds the ACXM9201 row for the length of this block, so the rewrite
        // fails part of the way through. The hold ends with the block, before the tables are
        // counted.
        OutraEstacao outra(caminhoBanco, "update ACXM9201 set CCCODIGO = CCCODIGO where CCCODIGO = 12");
        tela->Clear();
        tela->AnswerQuestion("Sim").AnswerText("20");
        ui::Guard([&] { f.laCodigoClick(); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível efetuar a troca do Código do Centro de Custo!"));
    }
    // No table keeps the code 20, not even those rewritten before the refusal.
    EXPECT_EQ(Linhas(20), Todas(0));
    EXPECT_EQ(Linhas(12), Todas(1));
    Clica(f, "bbSair");
    Libera();
}

TEST_F(CentrosDeCusto, NovoCodigoCepERelatorio)
{
    AbrirJanelaModulo("TfmCentroCusto", ModoJanela::NovaCadaVez, "Centros de Custo");
    TfmCentroCusto& f = *fmCentroCusto;
    db::Query& q = dmFinanceiro()->quCCusto;
    Clica(f, "bbNovo");
    // The highest code, 7, plus one; the free numbers between 1 and 7 are not reused.
    EXPECT_EQ(q.FieldByName("CCCODIGO").AsInteger(), 8);
    Clica(f, "bbNovo");   // on the row being inserted: renumbered, no second row
    EXPECT_EQ(q.FieldByName("CCCODIGO").AsInteger(), 8);
    tela->Clear();
    Clica(f, "bbSalvar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Descrição não informada. Gravação abortada"));
    // The refused row is still being inserted, so filling in the description is enough to save it
    // without another bbNovo.
    q.FieldByName("CCDESCRICAO").SetAsString("OBRA LESTE");
    Clica(f, "bbSalvar");
    EXPECT_EQ(Conta("AUGC19CC", "where CCCODIGO = 8 and CCDESCRICAO = 'OBRA LESTE'"), 1);
    q.Edit();
    Clica(f, "bbNovo");   // a row being edited: nothing
    EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
    q.Cancel();
    const QString texto = apoio::Texto(test::PdfDoVisualizador(pasta.path() + "/", [&] { Clica(f, "bbRelatorio"); }));
    for (const char* t : {"Cadastro de Centro de Custo", "Viz19", "Uso Geral", "Valor Médio", "Rateio %", "OBRA NORTE", "OBRA LESTE"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    Clica(f, "bbSair");
    Libera();
}

// Shows how the brand box follows the kind of payment type, how a new type is numbered, and how
// copies are made.
TEST_F(Cadastros, TiposDePagamentoBandeirasEDuplicacao)
{
    // Starts from an empty table, so the codes and counts below depend only on the rows inserted
    // here.
    Executa("delete from AUGC72ID");
    Executa("insert into ACRC50BA (BACODIGO, BANOME) values (1, 'VISA')");
    Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDTIPOPAG, IDDIAS) values (4, 'BOLETO', 1, 0)");
    Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDTIPOPAG, IDDIAS, BACODIGO) values (10, 'CARTAO', 2, 30, 1)");
    AbrirJanelaModulo("TfmTipoPagamento", ModoJanela::PrimeiroUso, "Tipos de Pagamento");
    ASSERT_NE(fmTipoPagamento, nullptr);
    TfmTipoPagamento& f = *fmTipoPagamento;
    db::Query& q = dmFinanceiro()->quTipoPagamento;
    EXPECT_EQ(f.windowTitle(), "Cadastro de Tipo de Pagamento");
    QWidget* bandeira = f.findChild<QWidget*>("dblcBandeira");
    // The first row by code is BOLETO, of kind 1, which has no brand. isHidden tells the state set
    // on the box itself, whether or not its parent is on screen.
    EXPECT_TRUE(bandeira->isHidden());
    ASSERT_TRUE(q.Locate("IDCODIGO", 10, {}));
    EXPECT_FALSE(bandeira->isHidden());
    EXPECT_EQ(f.findChild<QComboBox*>("dblcBandeira")->currentText(), "VISA");
    q.Edit();
    // The box reacts to the field at once, before any save: kind 6 hides it and kind 2 brings it
    // back.
    q.FieldByName("IDTIPOPAG").SetAsInteger(6);
    EXPECT_TRUE(bandeira->isHidden());
    Executa("insert into ACRC50BA (BACODIGO, BANOME) values (2, 'ELO')");
    q.FieldByName("IDTIPOPAG").SetAsInteger(2);
    EXPECT_FALSE(bandeira->isHidden());
    // ELO was inserted by SQL while the box was hidden. Both brands are there when it shows again,
    // so the list is read anew at that point.
    EXPECT_EQ(dmFinanceiro()->quBandeira.RecordCount(), 2);
    Clica(f, "bbSalvar");
    EXPECT_EQ(Valor("select IDTIPOPAG from AUGC72ID where IDCODIGO = 10").toInt(), 2);

    Clica(f, "sbProxCod");
    EXPECT_EQ(q.FieldByName("IDCODIGO").AsInteger(), 11);
    EXPECT_EQ(q.FieldByName("IDATIVO").AsString(), "S");
    // The number of days is required: without it the save stores nothing and the row has to be
    // cancelled.
    q.FieldByName("IDDIAS").Clear();
    tela->Clear();
    Clica(f, "bbSalvar");
    EXPECT_EQ(Conta("AUGC72ID", "where IDCODIGO = 11"), 0);
    Clica(f, "bbCancelar");

    ASSERT_TRUE(q.Locate("IDCODIGO", 4, {}));
    tela->Clear();
    // Three copies of type 4 take the codes after the highest, 10 + 1 to 10 + 3, and the dataset
    // ends on the last one, 13.
    tela->AnswerNumber(3);
    Clica(f, "sbDuplicar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cadastro \"4\" duplicado com sucesso!"));
    EXPECT_EQ(Conta("AUGC72ID", "where IDTEXTO = 'BOLETO' and IDCODIGO in (11, 12, 13)"), 3);
    EXPECT_EQ(q.FieldByName("IDCODIGO").AsInteger(), 13);
    tela->Clear();
    tela->AnswerNumber(0);
    Clica(f, "sbDuplicar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cadastro \"13\" duplicado com sucesso!"));
    // Zero copies add nothing, although the success message still appears: two original types plus
    // the three copies make 5.
    EXPECT_EQ(Conta("AUGC72ID"), 5);
    Clica(f, "bbSair");
    Libera();
    EXPECT_EQ(fmTipoPagamento, nullptr);
}

// The payment types are one list the quotation window also opens, on its cards and vouchers only: the register
// lists every type by code whether the quotation window opened the list before it or while it was open, and the
// quotation window opened again reads its own few kinds.
TEST_F(Cadastros, TiposDePagamentoListamTodosDepoisDoOrcamento)
{
    Executa("delete from AUGC72ID");
    // The kinds are the third value of each row. The quotation window lists codes 2, 3 and 9,
    // whose kinds are 2, 3 and 7; the register lists all five.
    for (const char* linha : {"(4, 'BOLETO', 1, 0)", "(2, 'CARTAO CREDITO', 2, 30)", "(9, 'VALE', 7, 0)",
                              "(6, 'DINHEIRO', 6, 0)", "(3, 'CARTAO DEBITO', 3, 1)"})
        Executa(QString("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDTIPOPAG, IDDIAS) values ") + linha);
    db::Query& q = dmFinanceiro()->quTipoPagamento;
    // Walks the shared dataset and joins the codes it finds; a closed dataset gives an empty text.
    // The walk leaves the dataset at its end, so a test that cares about the current row must
    // place it again.
    auto codigos = [&q](bool ordena = false) {
        QList<int> c;
        if (q.Active())
            for (q.First(); !q.Eof(); q.Next())
                c << q.FieldByName("IDCODIGO").AsInteger();
        if (ordena)   // the quotation's statement gives no order
            std::sort(c.begin(), c.end());
        QStringList t;
        for (int i : c)
            t << QString::number(i);
        return t.join(",");
    };
    pacotes::ShowJanela("Out", "fmOrcamento");
    ASSERT_NE(fmOrcamento, nullptr);
    EXPECT_EQ(codigos(true), "2,3,9");
    AbrirJanelaModulo("TfmTipoPagamento", ModoJanela::PrimeiroUso, "Tipos de Pagamento");
    ASSERT_NE(fmTipoPagamento, nullptr);
    TfmTipoPagamento& f = *fmTipoPagamento;
    // Read without sorting, because the register's own statement must give the order by code.
    EXPECT_EQ(codigos(), "2,3,4,6,9");
    Clica(f, "sbProxCod");
    q.FieldByName("IDTEXTO").SetAsString("PIX");
    q.FieldByName("IDTIPOPAG").SetAsInteger(8);
    q.FieldByName("IDDIAS").SetAsInteger(0);
    Clica(f, "bbSalvar");
    EXPECT_TRUE(q.Locate("IDCODIGO", 10, {})) << "a type just saved is found";

    // the quotation window shown again over the open register reads its own kinds; the register, active again,
    // every type, on the row it showed
    fmOrcamento->close();
    // Releases the closed quotation window, so that the next ShowJanela opens a new one over the
    // register.
    Libera();
    pacotes::ShowJanela("Out", "fmOrcamento");
    ASSERT_NE(fmOrcamento, nullptr);
    EXPECT_EQ(codigos(true), "2,3,9");
    // The walk above ended past the last row. The dataset is put on a known type, to check that
    // the reread keeps it.
    ASSERT_TRUE(q.Locate("IDCODIGO", 3, {}));
    // The activation event is sent straight to the register, so the check does not depend on the
    // desktop giving it focus.
    QEvent ativa(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&f, &ativa);
    // Checked before codigos() runs, since that call moves the current row.
    EXPECT_EQ(q.FieldByName("IDCODIGO").AsInteger(), 3);
    EXPECT_EQ(codigos(), "2,3,4,6,9,10");
    fmOrcamento->close();
    Clica(f, "bbSair");
    Libera();
}

TEST_F(Cadastros, TabelasDeComissaoComSuasFaixas)
{
    // A row with CVSEQUENCIA 0 describes the table itself, and the rows from 1 up are its bands.
    // Table 3 has two bands, table 4 has one.
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO, CVALIQUOTA, CVSERVICO) values (3, 0, 'TABELA A', 'D', 'N')");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO) values (3, 1, 0, 1000, 2)");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO) values (3, 2, 1000, 5000, 3)");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO, CVALIQUOTA, CVSERVICO) values (4, 0, 'TABELA B', 'V', 'S')");
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO) values (4, 1, 0, 100, 1)");
    bool abriu = false;
    // Queued before ShowJanela because the window has its own event loop, and the lines after that
    // call run only once it is closed. The timer fires inside that loop; abriu records whether the
    // window was there, so steps that never ran cannot pass unnoticed.
    QTimer::singleShot(0, [&] {
        abriu = fmComissao != nullptr;
        if (!abriu)
            return;
        TfmComissao& f = *fmComissao;
        db::Query& t = dmOut->quComissao;
        db::Query& b = dmOut->quComissaoIt;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Cadastro de Comissões"));
        ASSERT_TRUE(t.Locate("CVCODIGO", 3, {}));
        // The bands can be edited for table 3, whose CVALIQUOTA is 'D', and not for table 4, where
        // it is 'V'.
        EXPECT_TRUE(f.findChild<QWidget*>("dbgdFaixas")->isEnabled());
        EXPECT_EQ(b.RecordCount(), 2);
        EXPECT_TRUE(f.findChild<QWidget*>("dbedServicoCom")->isHidden());
        // a band changed alone is kept by the save
        b.First();
        b.Edit();
        b.FieldByName("CVVARCOMISSAO").SetAsFloat(2.5);
        // Moving on stores the band although the table's own row was not changed; the value 2,5 is
        // read back after the window has closed.
        Clica(f, "sbProximo");
        EXPECT_EQ(t.FieldByName("CVCODIGO").AsInteger(), 4);
        EXPECT_FALSE(f.findChild<QWidget*>("dbgdFaixas")->isEnabled());
        // The bands follow the current table: two for 3, one for 4, even while their grid is
        // disabled.
        EXPECT_EQ(b.RecordCount(), 1);
        t.Edit();
        // The service commission box shows for 'V' and hides for 'S' and 'N', following the field
        // before any save.
        t.FieldByName("CVSERVICO").SetAsString("V");
        EXPECT_FALSE(f.findChild<QWidget*>("dbedServicoCom")->isHidden());
        t.FieldByName("CVSERVICO").SetAsString("S");
        EXPECT_TRUE(f.findChild<QWidget*>("dbedServicoCom")->isHidden());
        t.Cancel();
        Clica(f, "bbNovo");
        EXPECT_EQ(t.FieldByName("CVCODIGO").AsInteger(), 5);
        EXPECT_EQ(f.findChild<QComboBox*>("dbcbMontante")->currentText(), "V - Vendido Pelo Vendedor");
        tela->Clear();
        Clica(f, "bbSalvar");
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Descrição não informada. Gravação abortada!"));
        EXPECT_EQ(t.State(), db::DataSetState::dsInsert);
        t.FieldByName("CVDESCRICAO").SetAsString("TABELA C");
        // Leaves with TABELA C still being inserted. The count at the end of the test shows that
        // closing the window saves it.
        Clica(f, "bbSair");
    });
    pacotes::ShowJanela("Out", "fmComissao");
    Libera();
    ASSERT_TRUE(abriu);
    EXPECT_EQ(fmComissao, nullptr);
    // what the other stations see
    EXPECT_EQ(Valor("select CVVARCOMISSAO from AUGC05CV where CVCODIGO = 3 and CVSEQUENCIA = 1").toDouble(), 2.5);
    // Only the description was typed: the other values are those a new table starts with, and the
    // row is stored as sequence 0.
    EXPECT_EQ(Conta("AUGC05CV", "where CVCODIGO = 5 and CVSEQUENCIA = 0 and CVDESCRICAO = 'TABELA C' and "
                                "CVMONTIPO = 'V' and CVMONPERCENTUAL = 100 and CVVARTIPO = 'D' and CVSERVICO = 'S'"),
              1);
}

} // namespace
