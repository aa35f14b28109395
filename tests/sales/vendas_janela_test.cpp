// The sales-order window offscreen on a real database: opened as the main menu opens it, an order typed,
// saved, found by part of the customer's name and stepped through; the column set-up by company options, the
// return operation, the remaining credit, renumbering with its refusals, the window's delete and the grid's
// area price; and the order search's statement.
#include "BancoVendas.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasImpressao.h"
#include "partners/uObs.h"
#include "reports/uVisualizadorRelatorio.h"
#include "platform/report/Report.h"
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <string>

namespace {

// Cases drive the real window through its own handlers and fields, then compare the database, the
// datasets and the prompts recorded by `tela`. The window pointer, the data module and the
// remaining credit are global, so a case that changes them relies on TearDown to clear up.
class JanelaVendas : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customers' credit date is the day's: their rows are written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana Lima', 'SP', '010')");
        // The doubled quote is SQL's escape for O'Brien. The apostrophe in the stored name lets
        // the order search prove that typed text does not break its statement.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'O''Brien Ltda', 'SP')");
        Empresa("CLAPENASPERMITIDO = 'N'");
    }
    // Extends the base rows instead of replacing them. The cases count on these values: operation
    // 1 is a sale, 9 a return, payment table 01 is the default of the orders written here, and P1
    // costs 10.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')",
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('9', '9', 'DEVOLUCAO')",
            "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 10, "
            "'UN')"};
    }
    // The window goes first, while the database it works on is still there; deleting is harmless
    // if a case already closed it and left the pointer null. No event loop runs between cases, so
    // pending deferred deletions are carried out by hand. The credit returns to -1, the value for
    // a customer without a limit.
    void TearDown() override
    {
        delete fmVendas;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rLimitePedido = -1;
        BancoVendas::TearDown();
    }
    // Goes by the window's class name, as the menu does. The window reads its company options and
    // permissions while opening, so a case sets them before this call.
    TfmVendas& Abre()
    {
        AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
        EXPECT_NE(fmVendas, nullptr);
        return *fmVendas;
    }
    // These are the data module's datasets, the same ones the window's controls show. A value set
    // through them reaches the window as if it had been typed there.
    db::Query& V() { return Vendas().quVenda; }
    db::Query& I() { return Vendas().quVendaItem; }
    // Stores a header directly, as an order (AUX2 '0') of today under operation 1 and table 01.
    // Cases that need a quotation or another date update the row afterwards.
    void Pedido(const QString& numero, const QString& cliente = "00001")
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, "
                        "TABELA_VENCIMENTO, DATA_EMISSAO) values ('%1', '01', '0', '%2', '1', '01', current_date)")
                    .arg(numero, cliente));
    }
    // One P1 at 10 without discount, so that expected totals and reservations can be worked out by
    // hand.
    void Item(const QString& numero, int cod)
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                        "('%1', %2, 'P1', 1, 10, 10)")
                    .arg(numero)
                    .arg(cod));
    }
    QString Numero() { return V().FieldByName("NUMERO_PEDIDO").AsString(); }
};

// ---------------------------------------------------------------- the user's road
TEST_F(JanelaVendas, MenuAbreDigitaGravaPesquisaENavega)
{
    // Stored for O'Brien and not for Ana Lima, so the later search for "lim" finds one order out
    // of two, and the order saved in between gets 00001.
    Pedido("00000", "00002");   // the default numbering starts at 00000
    TfmVendas& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Pedido de Vendas & Orçamento"));
    // The window opens on a new order, whose number stays empty until it is saved.
    EXPECT_EQ(V().State(), db::DataSetState::dsInsert);
    EXPECT_TRUE(Numero().isEmpty());
    EXPECT_EQ(f.Paginas().currentWidget()->objectName(), "tsInformacoes");
    EXPECT_EQ(f.Itens().ColumnCount(), 25);
    EXPECT_EQ(f.Itens().toolTip(), "F9 - Pesquisa Produtos");

    // SetText takes the value as a user would type it, which is why the product can be given in
    // lower case as "p1".
    V().FieldByName("CODIGO_CLIENTE").SetText("00001");
    V().FieldByName("OPERACAO").SetText("1");
    V().FieldByName("TABELA_VENCIMENTO").SetText("01");
    I().Append();
    I().FieldByName("CODIGO").SetText("p1");
    I().FieldByName("QUANTIDADE").SetText("3");
    // F8 saves from an ordinary edit. The item was not posted by the test, so the save has to
    // store the pending item as well as the header: 3 x 10 gives 30 in both.
    ui::SendKey(f.findChild<QLineEdit*>("dbedObservacoes"), Qt::Key_F8);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 2);
    EXPECT_EQ(Numero(), "00001");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00001'").toDouble(), 30);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 30);
    // Checked as at least one entry, because the number of log lines written by one save is not
    // what matters here.
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Pedido de Venda 00001'").toInt(), 1);
    EXPECT_EQ(V().State(), db::DataSetState::dsBrowse);
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-pedido-vendas.png");   // for a person to look at

    // a new order, then the saved one found by part of the customer's name
    f.bbnovoClick2();
    EXPECT_EQ(V().State(), db::DataSetState::dsInsert);
    bool abriu = false;
    // Queued before the search opens, since the click below does not return until the window is
    // closed. The flag proves that the choice really ran.
    QTimer::singleShot(0, [&] {
        abriu = fmPesquisaVendas != nullptr;
        if (!abriu)
            return;
        CriterioPesquisaVendas c;
        c.texto = "lim";   // part of "Ana Lima"
        fmPesquisaVendas->DefineCriterio(c);
        fmPesquisaVendas->bbOkClick();
        EXPECT_EQ(fmPesquisaVendas->Consulta().RecordCount(), 1);
        fmPesquisaVendas->SetModalResult(ui::mrOk);
    });
    f.bbPesquisarClick();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(Numero(), "00001");
    EXPECT_EQ(I().RecordCount(), 1);

    // previous and next
    Pedido("00002");
    Pedido("00003");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00000");
    f.sbProxClick();
    EXPECT_EQ(Numero(), "00001");
    f.sbProxClick();
    EXPECT_EQ(Numero(), "00002");
    f.sbProxClick();
    EXPECT_EQ(Numero(), "00003");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00002");
}

// The kind chosen in the window's combo is the kind saved, whatever the company opens new orders as; the
// seller choice likewise.
TEST_F(JanelaVendas, TipoEscolhidoNaJanelaEOGravado)
{
    TfmVendas& f = Abre();
    auto* tipo = f.findChild<ui::DBComboBox*>("dbcbTipo");
    auto* vendido = f.findChild<ui::DBComboBox*>("dbcbVendedorEmpresa");
    ASSERT_TRUE(tipo && vendido);
    EXPECT_EQ(tipo->currentText(), "Pedido de Venda");
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user.
    // It is emitted by hand so that the combo passes the choice on to its field.
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    vendido->setCurrentIndex(1);
    emit vendido->activated(1);
    EXPECT_EQ(V().FieldByName("AUX2").AsString(), "1");
    V().FieldByName("CODIGO_CLIENTE").SetText("00001");
    V().FieldByName("OPERACAO").SetText("1");
    V().FieldByName("TABELA_VENCIMENTO").SetText("01");
    I().Append();
    I().FieldByName("CODIGO").SetText("p1");
    I().FieldByName("QUANTIDADE").SetText("2");
    ui::SendKey(f.findChild<QLineEdit*>("dbedObservacoes"), Qt::Key_F8);
    const QString numero = Numero();
    ASSERT_FALSE(numero.isEmpty());
    // Both choices are read in one string: "1" for a quotation and "V" for the seller.
    EXPECT_EQ(Valor("select AUX2 || VENDEDOR_EMPRESA from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'").toString(),
              "1V");
    EXPECT_EQ(tipo->currentText(), QString::fromUtf8("Orçamento"));

    // and back to an order
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    ui::SendKey(f.findChild<QLineEdit*>("dbedObservacoes"), Qt::Key_F8);
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '" + Numero() + "'").toString(), "0");
}

// The freight combo stores the chosen item's letter through the field's rule ("Emitente" keeps "E") and shows
// that item again, as it shows the item of a freight code the customer gave ("1").
TEST_F(JanelaVendas, FreteEscolhidoApareceNoCombo)
{
    TfmVendas& f = Abre();
    auto* frete = f.findChild<ui::DBComboBox*>("dbcbFrete");
    ASSERT_TRUE(frete);
    // The index alone would change the text shown and leave the field as it was; the signal stands
    // for the user's choice.
    frete->setCurrentIndex(0);
    emit frete->activated(0);
    EXPECT_EQ(V().FieldByName("FRETE").AsString(), "E");
    EXPECT_EQ(frete->currentText(), "Emitente");
    frete->setCurrentIndex(1);
    emit frete->activated(1);
    EXPECT_EQ(V().FieldByName("FRETE").AsString(), "D");
    EXPECT_EQ(frete->currentText(), QString::fromUtf8("Destinatário"));
    // Set on the field and not through the combo, so the text can only change if the combo follows
    // its field.
    V().FieldByName("FRETE").SetAsString("1");
    EXPECT_EQ(frete->currentText(), "Emitente");
}

// A new order without a customer is no error: the save returns without a message, stores nothing
// and leaves the insert open for the clerk to go on.
TEST_F(JanelaVendas, SalvarSemClienteNaoFazNada)
{
    TfmVendas& f = Abre();
    // Drops what opening the window may have recorded, so that an empty history speaks for the
    // save alone.
    tela->Clear();
    f.salvar();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(V().State(), db::DataSetState::dsInsert);
}

// The header is saved when the first item begins (the items need its number): an order left before any item
// is stored goes again, whether the clerk closes the window or starts another order; one with an item stays.
TEST_F(JanelaVendas, PedidoDeixadoAntesDoPrimeiroItemNaoFica)
{
    // `pedidos` is the expected count for headers and for items alike, because the one case that
    // stores an item stores exactly one.
    struct Caso { const char* nome; bool comItem; bool fecha; int pedidos; };
    for (const Caso& c : {Caso{"novo_pedido", false, false, 0}, Caso{"fecha_janela", false, true, 0},
                          Caso{"com_item", true, true, 1}}) {
        SCOPED_TRACE(c.nome);
        // The cases of this loop share one database, so the rows of the previous one are removed
        // before the next window opens.
        Executa("delete from AVEC85IT");
        Executa("delete from AVEC8501");
        TfmVendas& f = Abre();
        V().FieldByName("CODIGO_CLIENTE").SetText("00001");
        V().FieldByName("OPERACAO").SetText("1");
        V().FieldByName("TABELA_VENCIMENTO").SetText("01");
        // Beginning the item stores the header by itself, which is the state from which the order
        // is then left.
        I().Append();
        EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1) << "saved for the item";
        if (c.comItem) {
            I().FieldByName("CODIGO").SetText("p1");
            I().FieldByName("QUANTIDADE").SetText("2");
            I().Post();
        }
        tela->Clear();
        tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Deseja salvar alterações?"));
        if (!c.fecha) {
            f.bbnovoClick2();
            EXPECT_EQ(V().State(), db::DataSetState::dsInsert);
            EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), c.pedidos);
        }
        // Runs in the new-order case too: closing on the fresh, untouched order must not bring a
        // header back.
        f.close();
        // Carries out the deferred deletion of the closed window now, so the next round opens a
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), c.pedidos);
        EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), c.pedidos);
    }
}

// ---------------------------------------------------------------- set-up by the company options
TEST_F(JanelaVendas, ColunasPelasOpcoesDaEmpresa)
{
    {
        // The block ends the life of this reference together with its window; the second window
        // further down is another object.
        TfmVendas& f = Abre();
        // These columns stay hidden while the company has none of the options set below.
        for (int i : {12, 13, 14, 15, 16, 17, 18, 19, 23})
            EXPECT_FALSE(f.Itens().Columns(i).Visible) << i;
        EXPECT_EQ(f.Itens().Columns(4).FieldName, "UNIDADE_MEDIDA");
        EXPECT_FALSE(f.Itens().Columns(2).ReadOnly);
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fmVendas, nullptr);
    }
    // Set between the two windows because the columns are arranged on opening; a window already
    // open would not show the change.
    Empresa("LOCALESTOQUE = 'S', I_PEDIDOS = 'S', PVCOMPLETO = 'C', UGALTERAUNIDADE = 'S', REPOUSO = 'I'");
    TfmVendas& f = Abre();
    for (int i : {12, 13, 14, 15, 18, 19, 20, 21, 22, 23})
        EXPECT_TRUE(f.Itens().Columns(i).Visible) << i;
    EXPECT_TRUE(f.Itens().Columns(21).Visible);   // hidden at design time, PVCOMPLETO shows it
    // Column 4 is bound to another field and opened for typing: the unit kept on the item instead
    // of the product's own. Column 2, the price, goes the other way and becomes read-only.
    EXPECT_EQ(f.Itens().Columns(4).FieldName, "VEITUNIDADE");
    EXPECT_FALSE(f.Itens().Columns(4).ReadOnly);
    EXPECT_TRUE(f.Itens().Columns(2).ReadOnly);
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendas, nullptr);
}

// The operation list shows every column MODOPROCURAOPERACAO names, so that two operations of one CFOP differ.
TEST_F(JanelaVendas, ListaDeOperacoesPeloModoDeProcura)
{
    // Gives the sale the same CFOP as the operation added next, so the code alone cannot tell them
    // apart in the list.
    Executa("update AFVC0901 set COD_NATUREZA = '05102' where COD_OP = 1");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values ('4', '1', 'CONSUMIDOR', '05102')");
    // `modo` goes into the update as it stands, hence the bare null and the quotes inside the
    // other two. In the three modes CONSUMIDOR comes before VENDA, even where the text begins with
    // 4 and 1, so the list is not sorted by operation number there.
    const struct {
        const char* modo;
        QStringList itens;
    } casos[] = {
        {"null", {"05102 - CONSUMIDOR", "05102 - VENDA"}},
        {"'I'", {"4 - 05102 - CONSUMIDOR", "1 - 05102 - VENDA"}},
        {"'D'", {"CONSUMIDOR - 4 - 05102", "VENDA - 1 - 05102"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        Empresa(QString("MODOPROCURAOPERACAO = %1").arg(c.modo));
        TfmVendas& f = Abre();
        auto* operacao = f.findChild<QComboBox*>("dblcOperacao");
        ASSERT_NE(operacao, nullptr);
        QStringList itens;
        // The return operation from the fixed rows has no CFOP and is left out of the comparison.
        for (int i = 0; i < operacao->count(); ++i)
            if (!operacao->itemText(i).contains("DEVOLUCAO"))
                itens << operacao->itemText(i);
        EXPECT_EQ(itens, c.itens);
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JanelaVendas, PrecoEditavelSoComPermissaoSobREPOUSOU)
{
    Empresa("REPOUSO = 'U'");
    TfmVendas& f = Abre();
    EXPECT_TRUE(f.Itens().Columns(2).ReadOnly);   // no price permission row for the user
    // Deleted outright because the permission is looked up when the window opens; `f` must not be
    // used after this.
    delete fmVendas;
    // A row with PEID 'V' for the current user is what unlocks the price under this option.
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO) values (1, 'V', 'SYSDBA')");
    TfmVendas& g = Abre();
    EXPECT_FALSE(g.Itens().Columns(2).ReadOnly);
}

// The window follows the operation field at once, without a save: a return brings out columns 16
// and 17 and renames the date caption, and going back to a sale undoes both.
TEST_F(JanelaVendas, OperacaoDeDevolucaoMostraAReferencia)
{
    TfmVendas& f = Abre();
    auto* legenda = f.findChild<QLabel*>("laDataEntrega");
    V().FieldByName("CODIGO_CLIENTE").SetText("00001");
    V().FieldByName("OPERACAO").SetAsString("9");
    EXPECT_TRUE(f.Itens().Columns(16).Visible);
    EXPECT_TRUE(f.Itens().Columns(17).Visible);
    EXPECT_EQ(legenda->text(), QString::fromUtf8("Data Devolução"));
    V().FieldByName("OPERACAO").SetAsString("1");
    EXPECT_FALSE(f.Itens().Columns(16).Visible);
    EXPECT_EQ(legenda->text(), "Data Entrega");
}

// ---------------------------------------------------------------- the remaining credit
TEST_F(JanelaVendas, CreditoRestanteDoCliente)
{
    // The limit of 1000 less the open receivable of 300 and the recent sale of 200 leaves 500. Had
    // the sale of 30 days ago counted too, its 999 would have taken the result down to -499.
    Executa("update AUGC0301 set LIMITE_CREDITO = 1000 where CODIGO_CLIENTE = '00001'");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) values "
            "('00001', '000010', 1, '01', 300)");
    // a credit sale of five days ago on a deferred table, and one too old to count
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, TAB_VENC, TOTAL_DOC) "
            "values (1, '01', '00001', 1, '01', current_date - 5, '01', 200)");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, TAB_VENC, TOTAL_DOC) "
            "values (2, '01', '00001', 1, '01', current_date - 30, '01', 999)");
    TfmVendas& f = Abre();
    V().FieldByName("CODIGO_CLIENTE").SetText("00001");
    EXPECT_DOUBLE_EQ(rLimitePedido, 500);
    EXPECT_EQ(f.LimiteValor().text(), "R$ 500,00");
    // isHidden reads the widget's own hide state, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(f.LimiteValor().isHidden());
    EXPECT_FALSE(f.LimiteCredito().isHidden());
    EXPECT_TRUE(f.LimiteValor().styleSheet().contains("red"));
    // the same customer again: not computed again
    rLimitePedido = 7;
    // The 7 planted above is a value the calculation would not give. It survives, which shows that
    // setting the same customer again does not start the calculation.
    V().FieldByName("CODIGO_CLIENTE").SetText("00001");
    EXPECT_DOUBLE_EQ(rLimitePedido, 7);
    // a customer without a limit
    V().FieldByName("CODIGO_CLIENTE").SetText("00002");
    // -1 stands for no limit and is different from a credit of 0, which would be a real amount.
    // The caption and the value disappear together.
    EXPECT_DOUBLE_EQ(rLimitePedido, -1);
    EXPECT_TRUE(f.LimiteValor().isHidden());
    EXPECT_TRUE(f.LimiteCredito().isHidden());
    // Abandons the half-typed order, so the window is not destroyed with an insert still open.
    V().Cancel();
}

// ---------------------------------------------------------------- renumbering
struct CasoRenumeracao {
    // Used as the last part of the test's name, so it has to be unique and may contain just
    // letters, digits and underscores.
    const char* nome;
    const char* digitado;
    const char* vinculo;   // a statement that links the order elsewhere ("" for none)
    const char* mensagem;
};
// Takes over the window fixture, so each row of the table runs as a test of its own with a fresh
// SetUp.
class Renumeracao : public JanelaVendas, public ::testing::WithParamInterface<CasoRenumeracao> {};

TEST_P(Renumeracao, RecusaENadaMuda)
{
    const CasoRenumeracao& c = GetParam();
    Pedido("00005");
    Item("00005", 1);
    // A second order, for two of the cases: it makes 00009 a number in use, and it is the order
    // that can point at 00005.
    Pedido("00009");
    // An empty string means that nothing links the order, and no statement is run.
    if (*c.vinculo)
        Executa(c.vinculo);
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    tela->AnswerQuestion("Sim", "alterar o número").AnswerText(c.digitado);
    // The guard turns the exception of a refusal into the message the user sees, so the test can
    // go on to check that header, item and open order still carry 00005.
    ui::Guard([&] { f.dbedNumPedDblClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00005'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00005'").toInt(), 1);
    EXPECT_EQ(Numero(), "00005");
}
// The first three fail on the typed number: six characters, a number already taken, and text that
// is no integer. The others type a free number and fail on a link: a measurement row, a document,
// or another order naming 00005 while 00005 is a pending one. In that last update the first CASE
// has no ELSE, so the orders other than 00009 get null there.
INSTANTIATE_TEST_SUITE_P(
    Casos, Renumeracao,
    ::testing::Values(
        CasoRenumeracao{"seis_caracteres", "000006", "", "Número inválido"},
        CasoRenumeracao{"em_uso", "00009", "", "Número inválido"},
        CasoRenumeracao{"nao_inteiro", "1a", "", "Número inválido"},
        CasoRenumeracao{"medidas", "00006",
                   "insert into AVEC85VEME (VEMECODIGO, VECODIGO, NUMERO_PEDIDO, COD, VEITCODIGO, PRCODIGO) values "
                   "(1, '00005', '00005', 1, 1, 'P1')",
                   "Não é possível alterar o número: o pedido possui registros vinculados."},
        CasoRenumeracao{"documento", "00006",
                   "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO) values "
                   "(7, 'F', '00001', 1, '01', '00005')",
                   "Não é possível alterar o número: o pedido possui registros vinculados."},
        CasoRenumeracao{"pendencia_de_outro", "00006",
                   "update AVEC8501 set NUMERO_O_COM = case NUMERO_PEDIDO when '00009' then '00005' end, OPERACAO = "
                   "case NUMERO_PEDIDO when '00005' then '00000' else OPERACAO end",
                   "Não é possível alterar o número: o pedido possui registros vinculados."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaVendas, RenumeraCabecalhoEItens)
{
    Pedido("00005");
    Item("00005", 1);
    Item("00005", 2);
    // the order's own purchase-order number is no link
    Executa("update AVEC8501 set NUMERO_O_COM = '00005'");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // "6" is stored as typed, without padding to five digits, and the checks below look for it in
    // that form.
    tela->AnswerQuestion("Sim", "alterar o número").AnswerText("6");
    f.dbedNumPedDblClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '6'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '6'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00005'").toInt(), 0);
    EXPECT_EQ(Numero(), "6");
    // The open item dataset has to follow the new number too; one still bound to 00005 would come
    // back empty.
    EXPECT_EQ(I().RecordCount(), 2);
}

// ---------------------------------------------------------------- delete
TEST_F(JanelaVendas, ExcluiSemSenhaGuardaOsItensENaoApagaODocumento)
{
    // A deletion password is set for the company, so the absence of a password prompt at the end
    // means that this path does not ask, and not that there was nothing to ask for.
    Empresa("SENHAEXCLUSAOVENDAS = '" + os::HashPassword("apaga", 1000) + "'");
    Pedido("00005");
    Item("00005", 1);
    Item("00005", 2);
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO) values "
            "(7, 'F', '00001', 1, '01', '00005')");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // Two separate decisions: the order is deleted, while "Não" to the second question keeps
    // document 7, which is linked to it.
    tela->AnswerQuestion("Sim", "Deseja excluir o registro corrente?")
        .AnswerQuestion("Não", "Deseja excluir a atualização de estoque realizada pelo pedido corrente?");
    f.bbExcluirClick2();
    // No answer is left over, so both questions were really put.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    // the window's trash keeps the fourteen columns only
    EXPECT_EQ(Valor("select count(*) from AVEC85LX where NUMERO_PEDIDO = '00005' and CLCODIGO is null").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 7").toInt(), 1);
    // Goes through the whole history, because the prompt could have come before either question.
    for (const ui::Shown& s : tela->History())
        EXPECT_NE(s.kind, ui::PromptKind::Password);
}

// ---------------------------------------------------------------- the queue and the prints
TEST_F(JanelaVendas, FilaSemPerguntaDaNotaSobNFIMPRESSAON)
{
    Empresa("NFIMPRESSAO = 'N'");
    Pedido("00005");
    Item("00005", 1);
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    tela->Clear();
    // Pressed through the button itself, which covers its connection to the handler as well.
    f.findChild<QPushButton*>("bbFila")->click();
    // 'N' is the mark of an order waiting in the queue; an order outside it has null here.
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00005'").toString(), "N");
    // the queued order reserves its one P1
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 1);
    for (const ui::Shown& s : tela->History())
        EXPECT_FALSE(s.text.contains("Deseja Abrir Nota Fiscal agora?"));
    // With no invoice to open, the window stays, in contrast to the case where the invoice is
    // opened.
    ASSERT_NE(fmVendas, nullptr);
}

// Before the queue the items' stock locations are checked: location 001 holding 2 of the 3 asked refuses the
// order, which stays out of the queue; with 3 there it is queued.
TEST_F(JanelaVendas, FilaConfereOEstoqueDosLocais)
{
    Empresa("NFIMPRESSAO = 'N', PRAVISALOCAL = 'S', ACEITA_NEGATIVO = 'N', PRSALVARPOSICAO = 'S'");
    Executa("update ACEC1101 set ESTOQUE = 3 where CODIGO = 'P1'");   // the reservation leaves none negative
    Pedido("00005");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values "
            "('00005', 1, 'P1', 3, 10, 30, '001')");
    // The location's stock is entries less exits, here 2 - 0 = 2 against the 3 asked for.
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '001', 2, 0)");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    tela->Clear();
    // The guard returns false when the call raised. The check comes before the mark is written, so
    // the refused order can be queued again from the same window once the stock is there.
    EXPECT_FALSE(ui::Guard([&] { f.bbFilaClick(); }));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Local de Estoque 001 do produto Produto P1 não possui quantidade "
                                                     "suficiente! \rQuantidade em Estoque: 2,00\rQuantidade Requisitada: 3,00"));
    EXPECT_TRUE(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00005'").isNull());
    Executa("update ACEC11PO set POENTRADA = 3 where PRCODIGO = 'P1'");
    f.bbFilaClick();
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00005'").toString(), "N");
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 3);
}

TEST_F(JanelaVendas, FilaAbreANotaEFechaAJanela)
{
    // Declared before the hook that refers to it, and the hook is removed before this list goes
    // out of scope.
    QStringList nota;
    ServicosVendas().TfmNotaFiscal = [&](const QString& pedido) { nota << pedido; };
    Empresa("NFIMPRESSAO = 'S'");
    Pedido("00005");
    Item("00005", 1);
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    tela->AnswerQuestion("Sim", "Deseja Abrir Nota Fiscal agora?");
    f.bbFilaClick();
    ServicosVendas().TfmNotaFiscal = nullptr;
    EXPECT_EQ(nota, QStringList{"00005"});
    // The window closes itself through a deferred deletion, so the pointer becomes null after
    // these events have been processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendas, nullptr);
}

// An order without items is refused before a preview is opened.
TEST_F(JanelaVendas, ImprimirSemItensRecusa)
{
    Pedido("00005");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    ui::Guard([&] { f.bbImprimirClick(); });
    EXPECT_EQ(tela->LastMessage(), "Nenhum item registrado");
}

// "&Imprimir" without the quick print: a stored order previews its standard print, a quotation its proposal
// with the free texts of messages 996 to 999.
TEST_F(JanelaVendas, ImprimirPreviewDoPedidoEDoOrcamento)
{
    Pedido("00005");
    Item("00005", 1);
    Pedido("00006");
    Item("00006", 1);
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00006'");
    // The heading joins description and first message line into "Proposta valida por 10 dias".
    // Message 999 is stored empty, which is why its place in the expected line below is empty.
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO, MENSAGEM_1) values ('996', 'Proposta', 'valida por 10 dias')");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('999', '')");
    TfmVendas& f = Abre();
    QStringList vistos;
    // Records what a preview shows before closing it. The heading object exists in the quotation's
    // report and not in the order's, so the order leaves its bare report name and the quotation
    // adds heading, message 999 and whether the amount in words is switched on.
    auto fecha = [&vistos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(w); v && v->isVisible()) {
                report::Report& r = v->Relatorio();
                QString linha = r.Name;
                if (report::ReportObject* o = r.FindObject("qrlaCabecalho"))
                    linha += "|" + o->Text.trimmed() + "|" + r.FindObject("qrlaMensagem999")->Text + "|" +
                             (r.FindObject("qrlaExtenso")->Enabled ? "extenso" : "");
                vistos << linha;
                v->close();
            }
    };
    // the preview waits in its own loop until closed; the timer closes it once it shows
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, fecha);
    vigia.start();
    // The watching timer is already running, because the print call further down does not come
    // back until its preview has been closed.
    for (const char* numero : {"00005", "00006"}) {
        Vendas().CarregaPedidoVenda(numero);
        tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Deseja impressão rápida?"));
        // The question about writing the unit value in words belongs to the quotation and is not
        // answered for the order.
        if (QString(numero) == "00006")
            tela->AnswerQuestion("Sim", "valor unitário por extenso");
        ui::Guard([&] { f.bbImprimirClick(); });
    }
    vigia.stop();
    // Stops here if a preview is missing, since the next lines index both entries.
    ASSERT_EQ(vistos.size(), 2) << vistos.join(" / ").toStdString();
    EXPECT_EQ(vistos[0], "qrPedidoVendas");
    EXPECT_EQ(vistos[1], "qrVendasOrcamento|Proposta valida por 10 dias||extenso");
}

// The direct prints: each refuses the other kind of document, and previews (waiting for the preview) its own.
TEST_F(JanelaVendas, ImpressoesDiretasDoPedidoEDoOrcamento)
{
    Pedido("00005");
    Item("00005", 1);
    Pedido("00006");
    Item("00006", 1);
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00006'");
    TfmVendas& f = Abre();
    QStringList vistos;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&vistos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(w); v && v->isVisible()) {
                vistos << v->Relatorio().Name;
                v->close();
            }
    });
    vigia.start();
    Vendas().CarregaPedidoVenda("00006");
    // Refuses a quotation by raising, which the guard reports as false. The quotation print
    // refuses an order in a milder way, with an information message and a normal return, so it
    // needs no guard below.
    EXPECT_FALSE(ui::Guard([&] { f.sbImprimePedidoClick(); }));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Opção válida somente para pedido de venda."));
    tela->AnswerQuestion(QString::fromUtf8("Não"), "valor unitário por extenso");
    f.sbImprimeOrcamentoClick();
    Vendas().CarregaPedidoVenda("00005");
    f.sbImprimeOrcamentoClick();
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Esta opção só é válida para orçamentos!"));
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Informação"));
    f.sbImprimePedidoClick();
    vigia.stop();
    // Two previews for four calls: the refused ones opened nothing.
    EXPECT_EQ(vistos, (QStringList{"qrVendasOrcamento", "qrPedidoVendas"}));
}

// The unit-level standard print: the quotation's own title, heading and total, the items in the order the company
// asks, kept prepared for a caller on request.
TEST_F(JanelaVendas, ImpressaoPadraoDoOrcamentoPelaLocalizacao)
{
    // The two orderings are made to disagree. P2 is item 2 but lies at A-01, P1 is item 1 and lies
    // at B-01, so sorting by location gives P2, P1 and sorting by item gives P1, P2.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PRPOSICIONAMENTO) values ('P2', 'Produto P2', 5, 'A-01')");
    Executa("update ACEC1101 set PRPOSICIONAMENTO = 'B-01' where CODIGO = 'P1'");
    Pedido("00006");
    Item("00006", 1);
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('00006', 2, 'P2', 2, 5, 10)");
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00006'");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('996', 'Proposta Comercial')");
    Abre();
    Vendas().CarregaPedidoVenda("00006");
    struct Caso { const char* localizacao; QStringList produtos; };
    for (const Caso& c : {Caso{"P", {"P2", "P1"}}, Caso{"", {"P1", "P2"}}}) {
        Empresa(QString("PVLOCALIZACAO = '%1'").arg(c.localizacao));
        // Leaves the prepared report in the global pointer, so its pages can be read without a
        // preview. From then on the caller owns it.
        ImpressaoPadraoPedido(false, true);
        ASSERT_NE(fmVendasImpressao, nullptr);
        EXPECT_EQ(fmVendasImpressao->Title, QString::fromUtf8("Orçamento"));
        // The texts are taken in page order, so picking out the product codes gives the order in
        // which the items were printed.
        const QStringList textos = fmVendasImpressao->Prepared().PageTexts(0);
        EXPECT_TRUE(textos.contains(QString::fromUtf8("Orçamento  00006 - Proposta Comercial"))) << textos.join("|").toStdString();
        EXPECT_TRUE(textos.contains(QString::fromUtf8("Total Geral do Orçamento")));
        EXPECT_TRUE(textos.contains("Un.Med."));
        QStringList produtos;
        for (const QString& t : textos)
            if (t == "P1" || t == "P2")
                produtos << t;
        EXPECT_EQ(produtos, c.produtos) << "PVLOCALIZACAO " << c.localizacao;
        // Freed and set to null for the next round; otherwise the check for a new report would be
        // satisfied by the old pointer.
        delete fmVendasImpressao;
        fmVendasImpressao = nullptr;
    }
}

TEST_F(JanelaVendas, QuantidadePorProdutoParaAImpressaoPersonalizada)
{
    Pedido("00005");
    Item("00005", 1);
    // Same product as item 1, so the two quantities are joined in one line: 1 + 1234.5 = 1235.5,
    // written "1.235,50".
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('00005', 2, 'P1', 1234.5, 10, 10)");
    TfmVendas& f = Abre();
    // The earlier entry is gone from the result, so the method clears the list it is given instead
    // of adding to it.
    QStringList linhas{"antes"};
    f.PVImpressaoTotalPorCodigo("00005", linhas);
    // Fixed-width columns: the code is padded to 13 characters on the right, and the quantity is
    // set right-aligned in 11.
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("Código       ") + "      Qtde.",
                                   "P1           " + QString("   1.235,50")}));
}

// The "Tabela Vencimento" caption: the register or the simulation while the table can be chosen, else the offer of
// the cash table (one instalment, first due day 0).
TEST_F(JanelaVendas, LegendaDaTabelaDeVencimento)
{
    // Table 07 meets the test for cash: due on day 0 and paid once. Table 01 has neither value
    // filled in.
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, DIA__INICIAL, QUANTAS_VEZES) values ('07', 'A VISTA', 0, 1)");
    Pedido("00005");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    tela->AnswerQuestion("Cadastro", "simular parcelamento");
    f.laTabVencClick();
    EXPECT_EQ(tela->Pending(), 0);
    // Disabling the combo stands for an order whose table may no longer be chosen; the caption
    // then offers cash instead of the register.
    f.findChild<QWidget*>("dblcTabVenc")->setEnabled(false);
    // "Não" leaves table 01 on the order, and "Sim" further down changes it to 07.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "tabela de vencimento a vista");
    f.laTabVencClick();
    EXPECT_EQ(V().FieldByName("TABELA_VENCIMENTO").AsString(), "01");
    tela->AnswerQuestion("Sim", "tabela de vencimento a vista");
    f.laTabVencClick();
    EXPECT_EQ(V().FieldByName("TABELA_VENCIMENTO").AsString(), "07");
    EXPECT_EQ(tela->Pending(), 0);
    // The accepted offer left an unsaved change in the header, which is dropped here.
    V().Cancel();
    auto* popup = f.findChild<QMenu*>("puCliente");
    ASSERT_NE(popup, nullptr);
    QStringList itens;
    for (QAction* a : popup->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"Abrir Cliente no Cadastro", QString::fromUtf8("Endereço de Entrega"),
                                  QString::fromUtf8("Endereço de Cobrança")}));
}

// "Observação Adicional": the last typed observation on "Sim"; an observation left empty is not stored.
TEST_F(JanelaVendas, ObservacaoAdicionalDoPedido)
{
    Pedido("00005");
    Item("00005", 1);
    Pedido("00006");
    Item("00006", 1);
    // The observation of another order, and the last one typed so far, is what the question offers
    // to reuse.
    Executa("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('00004', 'Entregar pela manhã')");
    TfmVendas& f = Abre();
    QTimer vigia;
    vigia.setInterval(20);
    // The observation dialog is modal and would wait for a user. The timer closes it without
    // typing, so what ends up stored depends on the answer alone.
    QObject::connect(&vigia, &QTimer::timeout, [] {
        if (auto* d = dynamic_cast<TfmObservacao*>(QApplication::activeModalWidget()))
            d->close();
    });
    vigia.start();
    Vendas().CarregaPedidoVenda("00005");
    tela->AnswerQuestion("Sim", QString::fromUtf8("última observação"));
    ui::Guard([&] { f.sbObservacaoClick(); });
    Vendas().CarregaPedidoVenda("00006");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("última observação"));
    ui::Guard([&] { f.sbObservacaoClick(); });
    vigia.stop();
    // Order 00005 took over the offered text. Order 00006 answered "Não", left the text empty and
    // therefore has no row.
    EXPECT_EQ(Valor("select list(VECODIGO || ':' || VOTEXTO, ' ') from (select * from AVEC85VO order by VECODIGO)")
                  .toString(),
              QString::fromUtf8("00004:Entregar pela manhã 00005:Entregar pela manhã"));
}

// ---------------------------------------------------------------- order tools
TEST_F(JanelaVendas, DescontoGeralSomaOuSubstitui)
{
    Pedido("00005");
    Item("00005", 1);
    Executa("update AVEC85IT set DESCONTO = 5");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // With true the percentage is added to the one on the item, 5 + 10 = 15; with false it takes
    // its place and gives 10.
    f.VendaItemDescontoPercentualGeral(true, 10);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT").toDouble(), 15);
    // The note holds the percentage applied by this call and not the resulting 15.
    EXPECT_EQ(Valor("select VEITINFORMACAO from AVEC85IT").toString(), "% Desc.: 10,00");
    f.VendaItemDescontoPercentualGeral(false, 10);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT").toDouble(), 10);
    // 10% of the single item's 10 is 1, carried into the header as the items' discount.
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC8501").toDouble(), 1);
}

TEST_F(JanelaVendas, DescontoDiretoLigadoERecusaTextoQueNaoENumero)
{
    Pedido("00005");
    Item("00005", 1);
    Item("00005", 2);
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // Text that is no number is refused by raising, so the items are untouched when the second try
    // begins.
    tela->AnswerText("abc");
    ui::Guard([&] { f.sbDescontoClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor Inválido"));
    tela->AnswerText("10");
    f.sbDescontoClick();
    // the window's own transaction sees the update at once; the next save commits it
    EXPECT_EQ(I().RecordCount(), 2);
    // Read from the window's own dataset, because the change is not committed yet. 10% off 10
    // leaves 9 on each item.
    for (I().First(); !I().Eof(); I().Next()) {
        EXPECT_DOUBLE_EQ(I().FieldByName("DESCONTO").AsFloat(), 10);
        EXPECT_DOUBLE_EQ(I().FieldByName("TOTAL_UNIT").AsFloat(), 9);
    }
}

TEST_F(JanelaVendas, ProdutosDaLixeiraVoltamComoPendencia)
{
    Pedido("00005");
    // The restored order is turned into a pending one, and this is the operation it is moved to.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00000', '2', 'PENDENCIA')");
    // The quantities are 1 and 2, so the sum of 3 at the end shows that both rows came back with
    // their own quantity.
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into AVEC85LX (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, DESCONTO) values "
                        "('00042', %1, 'P1', %1, 10, 0)")
                    .arg(i));
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // Two refusals first: a number of six characters is rejected as such, while 00041 is well
    // formed but has nothing in the trash.
    tela->AnswerText("123456");
    ui::Guard([&] { f.sbCarregarLixeiraClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Número Inválido"));
    tela->AnswerText("00041");
    ui::Guard([&] { f.sbCarregarLixeiraClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Lixeira não possui esse pedido de venda"));
    // The question names the number of products found, so the answer fits just if both rows were
    // counted.
    tela->AnswerText("00042").AnswerQuestion("Sim", "Pedido possui 2 produto(s)");
    f.sbCarregarLixeiraClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00005'").toString(), "00000");
    EXPECT_DOUBLE_EQ(Valor("select sum(QUANTIDADE) from AVEC85IT where NUMERO_PEDIDO = '00005'").toDouble(), 3);
    EXPECT_EQ(Valor("select count(*) from AVEC85LX").toInt(), 2);   // the trash keeps its rows
}

// ---------------------------------------------------------------- the grid's area price
TEST_F(JanelaVendas, PrecoPorAreaEsuasRecusas)
{
    Pedido("00005");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // The conditions are met one after the other on the same open item, so each refusal below is
    // caused by the one thing still lacking: first the product, then a unit price, then a readable
    // measure.
    I().Append();
    ui::Guard([&] { f.PrecoArea(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Informe um produto válido para cálculo do valor"));
    I().FieldByName("CODIGO").SetText("P1");
    // Choosing the product fills in its price of 10, so the price is set back to zero to reach the
    // next refusal.
    I().FieldByName("VALOR").SetAsFloat(0);
    ui::Guard([&] { f.PrecoArea(); });
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("O Produto não possui preço unitátio, portanto não é possível calcular valor"));
    I().FieldByName("VALOR").SetAsFloat(10);
    tela->AnswerText("abc");
    ui::Guard([&] { f.PrecoArea(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor abc inválido."));
    // With 50 and 30 as measures, the unit price of 10 becomes 16 and the quantity is 1: the
    // result goes into the price and not into the quantity.
    tela->AnswerText("50").AnswerText("30");
    f.PrecoArea();
    EXPECT_DOUBLE_EQ(I().FieldByName("QUANTIDADE").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(I().FieldByName("VALOR").AsFloat(), 16);
    // Drops the unposted item before the window is destroyed.
    I().Cancel();
}

// ---------------------------------------------------------------- the order search
TEST_F(JanelaVendas, PesquisaLigaOTextoEFiltra)
{
    Pedido("00001", "00001");
    Pedido("00002", "00002");
    Pedido("00003", "00001");
    // The time of day is there on purpose: a search for 31/12/24 has to find the order although
    // its emission is not at midnight. It also shows that the two-digit year is read as 2024.
    Executa("update AVEC8501 set DATA_EMISSAO = '2024-12-31 10:30' where NUMERO_PEDIDO = '00003'");
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00002'");
    struct Caso {
        const char* nome;
        std::function<void(CriterioPesquisaVendas&)> ajusta;
        QStringList esperados;
    };
    // A case changes just the criteria it is about and leaves the rest at their defaults. In
    // "decrescente" O'Brien's order comes first, then Ana Lima's two with the higher number ahead.
    const Caso casos[] = {
        {"aspas", [](CriterioPesquisaVendas& c) { c.texto = "o'brien"; c.tipo = 3; }, {"00002"}},
        {"igual_vazio", [](CriterioPesquisaVendas& c) { c.modo = 3; }, {"00001", "00002", "00003"}},
        {"data", [](CriterioPesquisaVendas& c) { c.campo = 2; c.texto = "31/12/24"; }, {"00003"}},
        {"decrescente", [](CriterioPesquisaVendas& c) { c.ordem = 1; c.ordenacao = 1; c.tipo = 3; },
         {"00002", "00003", "00001"}},
        {"comecando", [](CriterioPesquisaVendas& c) { c.texto = "ana"; c.modo = 1; }, {"00001", "00003"}},
        {"orcamento", [](CriterioPesquisaVendas& c) { c.tipo = 1; }, {"00002"}},
    };
    // One window serves the whole loop, so a criterion left over from the previous search would
    // show up in the next result.
    TfmPesquisaVendas p;
    for (const Caso& c : casos) {
        CriterioPesquisaVendas cr;
        c.ajusta(cr);
        const SQLPesquisaVendas s = MontaSQLPesquisaVendas(cr);
        // The typed text is handed over apart from the statement, so the apostrophe in "o'brien"
        // cannot end a string in the SQL. The check holds for the other cases too, whose text does
        // not contain it.
        EXPECT_FALSE(s.sql.contains("brien", Qt::CaseInsensitive)) << c.nome;
        p.DefineCriterio(cr);
        p.bbOkClick();
        QStringList achados;
        for (p.Consulta().First(); !p.Consulta().Eof(); p.Consulta().Next())
            achados << p.Consulta().FieldByName("NUMERO_PEDIDO").AsString();
        // Just this case is about the order of the rows; the others are sorted so that they
        // compare the set found.
        if (QString(c.nome) != "decrescente")
            achados.sort();
        EXPECT_EQ(achados, c.esperados) << c.nome;
    }
    // a date that is no date: the message, and the grid keeps its rows
    CriterioPesquisaVendas cr;
    cr.campo = 2;
    // Day 32 and month 13 cannot be read as a date. The last search of the loop found the single
    // quotation, so a count of 1 afterwards means that the failed search left the grid as it was.
    cr.texto = "32/13/24";
    p.DefineCriterio(cr);
    p.bbOkClick();
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível efetuar a pesquisa.\r")));
    EXPECT_EQ(p.Consulta().RecordCount(), 1);
}

TEST_F(JanelaVendas, PesquisaOcultaPedidoComDocumentoAoUsuarioComum)
{
    Pedido("00001");
    Pedido("00002");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO) values "
            "(7, 'F', '00001', 1, '01', '00001')");
    Empresa("NFOCULTASERIEF = 'A'");
    // The user name is read while the statement is built, so it is changed for that call alone and
    // put back straight after. It is global, and this fixture's own TearDown does not reset it.
    IbUserName = "JOAO";
    CriterioPesquisaVendas cr;
    const SQLPesquisaVendas s = MontaSQLPesquisaVendas(cr);
    IbUserName = "SYSDBA";
    // The text of the statement is compared and not its rows: for a common user it leaves out
    // orders that a document refers to, here 00001.
    EXPECT_TRUE(s.sql.contains("not exists (select 1 from ACEM1401 d where d.cod_pedido = Ped.numero_pedido)"));
    EXPECT_FALSE(MontaSQLPesquisaVendas(cr).sql.contains("from ACEM1401 d"));   // the master user sees them
}

} // namespace

#include "platform/siblings/Siblings.h"

namespace {

// The quantity column's button shows the product's stock per location (the product package); the quick
// customer button lists the customer's orders.
TEST_F(JanelaVendas, EstoquePorLocalEPedidosDoCliente)
{
    Pedido("00005");
    Item("00005", 1);
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // Records the calls to the product package, so the test can check name and argument without
    // that package's window.
    siblings::Recorder gravador;
    // The button acts on the current cell, so the quantity column (3) of the first item is made
    // current first.
    f.Itens().setCurrentIndex(f.Itens().model()->index(0, 3));
    f.dbgdVendaItensEditButtonClick();
    ASSERT_EQ(gravador.CallsOf("Mor3Prd70", "PesquisaProdutoLocal").size(), 1);
    EXPECT_EQ(gravador.CallsOf("Mor3Prd70", "PesquisaProdutoLocal").value(0).args, QVariantList{"P1"});

    QString titulo;
    // -1 tells a window without a grid or model from a list that is merely empty.
    int linhas = -1;
    // Queued before the click, as the list is modal: it notes the title and the row count, then
    // closes the window so that the click can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            titulo = w->objectName();
            if (auto* grade = w->findChild<ui::DBGrid*>())
                linhas = grade->model() ? grade->model()->rowCount() : -1;
            w->close();
        }
    });
    ui::Guard([&] { f.findChild<QAbstractButton*>("sbPesqRapidaCliente")->click(); });
    EXPECT_FALSE(titulo.isEmpty()) << "the customer's orders are listed in a window";
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(tela->Failures().isEmpty());
}

} // namespace

#include "core/uPrincipal.h"
#include "principal/uPrincipal.h"

namespace {

// "Cliente" opens the customer's register of its kind, through the main menu's own items.
TEST_F(JanelaVendas, LegendaDoClienteAbreOCadastroDoSeuTipo)
{
    // The kind of person is what decides between the two registers, so the customers get one kind
    // each.
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'F' where CODIGO_CLIENTE = '00001'");
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'J' where CODIGO_CLIENTE = '00002'");
    CriarJanelaPrincipal();
    ASSERT_NE(fmPrincipal, nullptr);
    QStringList executados;
    for (const char* item : {"miPrincClienteCadPFisica", "miPrincClienteCadJuridica"}) {
        TMenuModelo::Item* i = fmPrincipal->Menu.Encontrar(item);
        ASSERT_NE(i, nullptr) << item;
        // Replaces the action of the real menu item, so the register is noted and not opened. The
        // name is copied into the lambda, while the list is held by reference and has to outlive
        // the menu.
        i->OnClick = [&executados, nome = QString(item)] { executados << nome; };
    }
    Pedido("00005", "00001");
    Pedido("00006", "00002");
    TfmVendas& f = Abre();
    Vendas().CarregaPedidoVenda("00005");
    // Goes by the customer of the loaded order, which is why another order is loaded between the
    // two calls.
    ui::Guard([&] { f.Pesquisar("laCliente"); });
    Vendas().CarregaPedidoVenda("00006");
    ui::Guard([&] { f.Pesquisar("laCliente"); });
    delete fmPrincipal;   // later tests run without a main window, as before
    EXPECT_EQ(executados, (QStringList{"miPrincClienteCadPFisica", "miPrincClienteCadJuridica"}));
}

} // namespace
