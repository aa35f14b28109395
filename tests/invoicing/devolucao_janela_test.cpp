// The return window as the clerk uses it: opened from its menu item, a return typed and saved, found again,
// its zero-quantity items dropped, the partner found by tax number.
#include "BancoDevolucao.h"
#include "invoicing/uDevolucao.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Exercises the return window through its real widgets and its rules object. Each test opens the
// window with Abre, which hands back the global fmDevolucao, and the tests that need existing data
// then load return 7 into the datasets of dmFiscal. The window and the tests share those datasets,
// so a result can be read from a field, from the stored rows or from the last message on tela.
// Parameters and rows that the window must find are written before it is opened or the return is
// loaded.
class JanelaDevolucao : public BancoDevolucao {
public:
    void TearDown() override
    {
        if (fmDevolucao)
            delete fmDevolucao;
        BancoDevolucao::TearDown();
    }
    template <class W>
    static W* C(TfmDevolucao& f, const char* nome)
    {
        W* w = f.findChild<W*>(nome);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function and
        // this one returns a pointer.
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    TfmDevolucao& Abre()
    {
        AbrirJanelaModulo("TfmDevolucao", ModoJanela::PrimeiroUso, "Pedido Devolução");
        EXPECT_NE(fmDevolucao, nullptr);
        return *fmDevolucao;
    }
};

TEST_F(JanelaDevolucao, MenuAbreDigitaSalvaEPesquisa)
{
    TfmDevolucao& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Pedido de Devolução");
    C<QPushButton>(f, "bbNovo")->click();
    db::Query& dev = dmFiscal()->quDev;
    // The number is already there before the first save; it is kept to find the stored row
    // afterwards.
    const int numero = dev.FieldByName("DECODIGO").AsInteger();
    EXPECT_GT(numero, 0);
    C<ui::DBLookupComboBox>(f, "dblcOperacao")->SetKeyValue("11");
    // Typed key by key, so the field's own input handling runs as it does for a clerk. The test
    // sets no name: FNNOME has to be filled in from the code.
    QTest::keyClicks(C<QLineEdit>(f, "dbedFNCODIGO"), "00007");
    C<QPushButton>(f, "bbSalvar")->click();
    EXPECT_EQ(dev.FieldByName("FNNOME").AsString(), "CLIENTE SETE");
    // Read from the table, not from the dataset, to prove the save. In SQL a null on either side
    // of || makes the whole text null, so one comparison covers both columns.
    EXPECT_EQ(Valor(QString("select FNCODIGO || '/' || OFCODIGO from ADEC01DE where DECODIGO = %1").arg(numero)).toString(),
              "00007/11");
    f.resize(1100, 720);
    QApplication::processEvents();
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-devolucao.png");   // for a person to look at

    // Queued before the click further down, because that click stays inside the modal search until
    // it closes; the timer fires in the dialog's own event loop. The double click at the end makes
    // the pick and lets the click return.
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<TfmPesquisaDevolucao*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        // A date mask with no digits leaves the period open, so the issue date of return 7 does
        // not matter.
        w->DefinePeriodo("  /  /  ", "  /  /  ");
        w->Filtro("edNumero").setText("7");
        w->Onde(0);
        w->bbOKClick();
        w->dbgdDevolucaoDblClick();
    });
    C<QAbstractButton>(f, "sbPesquisarDevolucao")->click();
    EXPECT_EQ(dev.FieldByName("DECODIGO").AsInteger(), 7);
    EXPECT_EQ(dmFiscal()->quDevItem.RecordCount(), 2);
    tela->Clear();
}

TEST_F(JanelaDevolucao, F3TiraOsItensSemQuantidade)
{
    // Both items are zeroed in the table before the return is loaded, so the rule sees the zeros
    // in the dataset.
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 0 where DECODIGO = 7");
    TfmDevolucao& f = Abre();
    Carrega(7);
    // The answer has to be waiting before the rule runs, since the rule asks its question in the
    // middle of the call.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja excluir todos itens com quantidade de devolução zero?");
    f.Regras.ItemExcluirSemQuantidadePergunta();
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 7"), 0);
    tela->Clear();
}

TEST_F(JanelaDevolucao, ParceiroPeloCNPJ)
{
    // Set before the window opens: the parameter decides which partner field is shown, the code or
    // the tax number.
    Empresa("DECLIENTECNPJ = 'S'");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CGC_CNPJ, ESTADO) values ('00002', "
            "'CLIENTE DOIS', 'J', '11.222.333/0001-81', 'SP')");
    TfmDevolucao& f = Abre();
    EXPECT_FALSE(C<QLineEdit>(f, "dbedFNCODIGO")->isVisible());
    EXPECT_TRUE(C<QLineEdit>(f, "edCNPJ")->isVisible());
    Carrega(7);
    f.Regras.LocalizaCNPJClienteDevolucao("11.222.333/0001-81");
    const QString parceiro = dmFiscal()->quDev.FieldByName("FNCODIGO").AsString();
    // Return 7 starts with partner 00007, so a different code together with the new name shows
    // that the partner was really replaced. The new code itself is left open.
    EXPECT_NE(parceiro, "00007");
    EXPECT_EQ(dmFiscal()->quDev.FieldByName("FNNOME").AsString(), "CLIENTE DOIS");
    // A tax number that nobody has ends in EAbort with a message, not in an empty partner.
    EXPECT_THROW(f.Regras.LocalizaCNPJClienteDevolucao("99.999.999/0001-99"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente não cadastrado!");
    tela->Clear();
}

} // namespace

#include "core/uDataModProdutos.h"
#include "platform/ui/DBGrid.h"

namespace {

TEST_F(JanelaDevolucao, TituloDoCodigoTrocaAPesquisaRapida)
{
    TfmDevolucao& f = Abre();
    Carrega(7);
    ui::DBGrid* g = C<ui::DBGrid>(f, "dbgdItens");
    ASSERT_NE(g->FindColumn("PRCODIGO"), nullptr);
    struct Caso {
        const char* resposta;
        const char* tipo;
        const char* titulo;
        int tamanho;
    };
    // One click on the title asks one question, and the answer sets three things together: the
    // global search type, the column title and the field's display width. "Barras" gives BARRAS,
    // "Código Barras" and 13. The plain code comes last, so the global ends up empty again.
    for (const Caso c : {Caso{"Barras", "BARRAS", "Código Barras", 13}, Caso{"Posição", "POSICIONAMENTO", "Posicionamento", 20},
                         Caso{"Código", "", "Código", 11}}) {
        tela->AnswerQuestion(c.resposta, "Deseja pesquisar produto pelo código de barras ou posicionamento no local?");
        f.Regras.ItemTituloClick("PRCODIGO", g->FindColumn("PRCODIGO"));
        EXPECT_EQ(sTipoPesquisaRapidaProduto, c.tipo);
        EXPECT_EQ(g->FindColumn("PRCODIGO")->Title, c.titulo);
        EXPECT_EQ(dmFiscal()->quDevItem.FieldByName("PRCODIGO").DisplayWidth, c.tamanho);
    }
    EXPECT_EQ(dmFiscal()->quDevItem.RecordCount(), 2);
    tela->Clear();
}

} // namespace

#include "platform/ui/DBGrid.h"
#include "support/ApoioBusca.h"
#include <QRadioButton>

namespace {

TEST_F(JanelaDevolucao, SeletoresRecusamOutroTipo)
{
    TfmDevolucao& f = Abre();
    Carrega(7);
    teste::Roteiro r;
    // the seller's search turned to every kind, the carrier picked
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("TRANSPORTES");
        teste::Tecla(d, Qt::Key_F3);
    });
    // The scripted step must be registered first, because this call opens the search and returns
    // after the pick. The refused carrier leaves the seller at 00003.
    f.Regras.Seleciona(TRegrasDevolucao::Seletor::Vendedor);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor selecionado não é do tipo Vendedor");
    EXPECT_EQ(dmFiscal()->quDev.FieldByName("VECODIGO").AsString(), "00003");
    // an exit operation chosen in the operation search leaves the return's as it was, silently
    tela->Clear();
    r.Depois([](QWidget* d) {
        QTest::mouseClick(teste::Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
        auto* g = teste::Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        ASSERT_TRUE(g->DataSet()->Locate("COD_OP", 1));
        if (g->OnDblClick)
            g->OnDblClick();
    });
    f.Regras.Seleciona(TRegrasDevolucao::Seletor::Operacao);
    EXPECT_EQ(dmFiscal()->quDev.FieldByName("OFCODIGO").AsString().trimmed(), "11");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(",").toStdString();
    tela->Clear();
}

} // namespace

#include "platform/ui/DBGrid.h"

namespace {

// The sale and warranty documents a clerk types in the item grid are stored as the six digits the documents and
// their serial numbers are compared in; a text that is no number stays as typed, trimmed, an empty cell is no
// document, and a number longer than the column is refused rather than cut into another document's number.
TEST_F(JanelaDevolucao, DocumentoDigitadoNaGradeGuardaSeisDigitos)
{
    TfmDevolucao& f = Abre();
    Carrega(7);
    ui::DBGrid* g = C<ui::DBGrid>(f, "dbgdItens");
    const struct {
        const char* digitado;
        const char* guardado;   // nullptr: null
    } casos[] = {{"1", "000001"}, {" 42 ", "000042"}, {"1234567", "000042"}, {"NF12", "NF12"}, {"", nullptr}};
    for (const char* coluna : {"DEITREFERENCIADOCUMENTO", "DEITGARANTIADOCUMENTO"}) {
        // The column is looked up by field name, so the test does not depend on the grid's column
        // order; -1 means it was not found.
        int indice = -1;
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i).FieldName == coluna)
                indice = i;
        ASSERT_GE(indice, 0) << coluna;
        for (const auto& c : casos) {
            // Back to the first item on each pass, to match row 0 of the grid and the lowest
            // DEITSEQUENCIA read below. The model index is also taken anew, as Qt indexes are not
            // meant to be kept across model changes.
            dmFiscal()->quDevItem.First();
            const QModelIndex celula = g->model()->index(0, indice);
            tela->Clear();
            g->model()->setData(celula, QString::fromUtf8(c.digitado), Qt::EditRole);
            if (QString(c.digitado) == "1234567")
                EXPECT_EQ(tela->LastMessage(), "O número de documento 1234567 tem mais de 6 dígitos.") << coluna;
            else
                EXPECT_TRUE(tela->MessageTexts().isEmpty()) << coluna << ": " << tela->LastMessage().toStdString();
            C<QPushButton>(f, "bbSalvar")->click();
            const QVariant v = Valor(QString("select %1 from ADEC01DEIT where DECODIGO = 7 and DEITSEQUENCIA = "
                                             "(select min(DEITSEQUENCIA) from ADEC01DEIT where DECODIGO = 7)").arg(coluna));
            // A null converts to an empty string, so the empty cell is checked with isNull;
            // comparing texts would also accept a stored empty string.
            if (c.guardado)
                EXPECT_EQ(v.toString(), c.guardado) << coluna << " <- '" << c.digitado << "'";
            else
                EXPECT_TRUE(v.isNull()) << coluna << " <- '" << c.digitado << "': " << v.toString().toStdString();
        }
    }
    tela->Clear();
}

} // namespace
