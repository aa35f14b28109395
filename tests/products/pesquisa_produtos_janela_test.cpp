// The product search window offscreen and its pickers: row colours, the stock figures of a row, the keys,
// the collection item, and what each picker gives back or appends.
#include "BancoProdutos.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Protect.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "products/uServicosProdutos.h"
#include "shared/uGlobal.h"
#include "search/uPesquisa.h"
#include "support/PedidoAbertoTeste.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

// Here NaJanela just queues the work on the window, and the test itself calls the picker it wants.
// That lets one helper serve several pickers, and leaves return values and filled arguments to be
// checked once the picker has returned.
class PesquisaProdutosJanela : public BancoProdutos {
protected:
    void SetUp() override
    {
        // The base comes first because Executa is its method and needs what it prepares. The group
        // inserted is the '01' that Produto gives its products.
        BancoProdutos::SetUp();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('01', 'FERRAGENS')");
    }

public:
    // The code and the description are quoted and escaped here. `colunas` and `valores` are raw
    // SQL joined to the statement, so they need the same number of entries, and strings in
    // `valores` bring their own quotes.
    void Produto(const QString& codigo, const QString& descricao, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO" + (colunas.isEmpty() ? "" : ", " + colunas) +
                ") values (" + StrToSQLTeste(codigo) + ", " + StrToSQLTeste(descricao) + ", '01'" +
                (valores.isEmpty() ? "" : ", " + valores) + ")");
    }
    // Doubles the apostrophes inside the text, as SQL requires: D'AGUA becomes 'D''AGUA'.
    static QString StrToSQLTeste(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }
    static ui::MaskEdit& Edit(TfmPesquisaProdutos& f, const char* nome) { return *f.findChild<ui::MaskEdit*>(nome); }
    // The key is sent to the description field, so the test covers the window's keys as pressed
    // while typing there. sendEvent returns after the key has been handled, including any modal
    // window it opened.
    static void Tecla(TfmPesquisaProdutos& f, int tecla, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, tecla, m);
        QCoreApplication::sendEvent(f.Controle("edDescricao"), &e);
    }
    // Runs the window the picker opens: `age` acts on it, then it is confirmed unless `age` closed it.
    static void NaJanela(std::function<void(TfmPesquisaProdutos&)> age)
    {
        // This just queues the callback. The test must call a picker afterwards, whose event loop
        // runs it, and variables captured by reference must still exist by then.
        QTimer::singleShot(0, [age] {
            ASSERT_NE(fmPesquisaProdutos, nullptr);
            TfmPesquisaProdutos& f = *fmPesquisaProdutos;
            age(f);
            // Confirms a window that `age` left open. Without it the picker would never return,
            // and with it a test that just searches ends as if the user had accepted the current
            // row.
            if (fmPesquisaProdutos && f.isVisible())
                f.SetModalResult(ui::mrOk);
        });
    }
    static void Busca(TfmPesquisaProdutos& f, const QString& descricao)
    {
        Edit(f, "edDescricao").SetText(descricao);
        f.bbPesquisaClick();
    }
};

TEST_F(PesquisaProdutosJanela, ConfirmaSemPesquisaDevolveVazioEEscDevolveFalsoMantendoValores)
{
    // Starting values that are neither empty nor 0, so that a picker that overwrites its arguments
    // can be told from one that leaves them alone.
    QString codigo = "X", descricao = "Y";
    double custo = 5, venda = 6, icms = 7, ipi = 8, desconto = 9;
    NaJanela([](TfmPesquisaProdutos& f) {
        EXPECT_EQ(f.windowTitle(), "Pesquisa Estoque");
        EXPECT_EQ(f.width(), 672) << "the form's 643, widened so that its order captions fit the program's font";
    });
    // Confirming with no search done still counts as accepted: it returns true and clears the
    // arguments, in contrast with Escape below.
    EXPECT_TRUE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(descricao, "");
    EXPECT_EQ(custo + venda + icms + ipi + desconto, 0);
    // The global pointer is null again once the picker has returned, which is why the callbacks
    // check it before use.
    EXPECT_EQ(fmPesquisaProdutos, nullptr);

    codigo = "X";
    custo = 5;
    NaJanela([](TfmPesquisaProdutos& f) { Tecla(f, Qt::Key_Escape); });
    // Escape returns false and must not touch the arguments, so "X" and 5 are still there.
    EXPECT_FALSE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(codigo, "X");
    EXPECT_EQ(custo, 5);
}

TEST_F(PesquisaProdutosJanela, DescricaoBuscaEConfirmaAPrimeiraLinhaComF3)
{
    Produto("P1", "PARAFUSO", "PCO_VENDA, PCO_CUSTO, PERCENTUAL_ICMS, AIQ_IPI, DESCONTO", "10, 4, 18, 5, 2");
    Produto("P2", "PORCA");
    QString codigo, descricao, status;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    NaJanela([&](TfmPesquisaProdutos& f) {
        Edit(f, "edDescricao").SetText("PARA");
        // The search has run by the time this returns, as the panel read on the next line already
        // shows the count. "PARA" finds PARAFUSO by the start of its description and not PORCA.
        Tecla(f, Qt::Key_F3);
        status = f.Rodape()[1].Text();
        // Leaves a picture of the window beside the test program for looking at. Its result is not
        // checked, so a failed save does not fail the test.
        f.grab().save(QCoreApplication::applicationDirPath() + "/pesquisa_produtos.png");
    });
    // The values come back through the arguments, each from its own column. They are all
    // different, 10, 4, 18, 5 and 2, so that a swap of two of them would be noticed.
    EXPECT_TRUE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(status, "Registros Encontrados: 1");
    EXPECT_EQ(codigo, "P1");
    EXPECT_EQ(descricao, "PARAFUSO");
    EXPECT_EQ(venda, 10);
    EXPECT_EQ(custo, 4);
    EXPECT_EQ(icms, 18);
    EXPECT_EQ(ipi, 5);
    EXPECT_EQ(desconto, 2);
}

// Ctrl+F on a found product lists its price bands.
TEST_F(PesquisaProdutosJanela, CtrlFMostraAsFaixasDoProduto)
{
    Produto("P1", "PARAFUSO");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'ATACADO')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR) values ('P1', 1, 'P', 1, 'ATACADO', 9)");
    QString codigo, descricao, titulo;
    // -1 means that the window of bands never appeared or had no data, which differs from a list
    // with 0 rows.
    int faixas = -1;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    NaJanela([&](TfmPesquisaProdutos& f) {
        Busca(f, "PARA");
        // Queued before the key is sent, because Ctrl+F opens a second modal window and Tecla does
        // not return until it has closed. The timer fires in that inner loop, reads the window and
        // closes it.
        QTimer::singleShot(0, [&] {
            if (auto* w = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget())) {
                titulo = w->windowTitle();
                faixas = w->DataSet() ? w->DataSet()->RecordCount() : -1;
                w->close();
            }
        });
        Tecla(f, Qt::Key_F, Qt::ControlModifier);
    });
    SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false);
    EXPECT_EQ(titulo, QString::fromUtf8("Faixas de Preço - Produtos :PARAFUSO"));
    EXPECT_EQ(faixas, 1);
}

// The popup's product lists open the grid window on the found product.
TEST_F(PesquisaProdutosJanela, MenuMostraGradeEAplicacaoDoProduto)
{
    Produto("P1", "PARAFUSO");
    QStringList titulos;
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    NaJanela([&](TfmPesquisaProdutos& f) {
        Busca(f, "PARA");
        for (const char* item : {"miMostrarAplicacao"}) {
            // Needed before trigger(), which blocks while the modal window it opens is shown. The
            // timer notes the title and closes that window.
            QTimer::singleShot(0, [&] {
                if (auto* w = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget())) {
                    titulos << w->windowTitle();
                    w->close();
                }
            });
            auto* a = f.findChild<QAction*>(item);
            ASSERT_NE(a, nullptr) << item;
            a->trigger();
        }
        // a product without a grid says so
        f.findChild<QAction*>("miMostrarGrade")->trigger();
        // The message is added to the same list as the window title, so one comparison checks both
        // texts and their order.
        titulos << tela->LastMessage();
    });
    SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false);
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Aplicações do Produto Código: P1"),
                                    QString::fromUtf8("Não há grade do produto!")}));
}

TEST_F(PesquisaProdutosJanela, F6FechaAbreOCadastroEDevolveFalso)
{
    QString codigo = "X", descricao;
    double custo = 1, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // F6 closes the window by itself, so NaJanela has nothing left to confirm.
    NaJanela([](TfmPesquisaProdutos& f) { Tecla(f, Qt::Key_F6); });
    EXPECT_FALSE(SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false));
    EXPECT_EQ(codigo, "X");
    EXPECT_EQ(custo, 1);
    // The picker gives no product back. It leaves this global set instead, to tell the caller that
    // the product register was asked for.
    EXPECT_TRUE(bPesqProdAbreCadastroProduto);
}

// F2 separates two kinds of fields: the typed criteria are emptied, while the locations and price
// bands chosen as configuration are kept with their quotes.
TEST_F(PesquisaProdutosJanela, F2LimpaOsCriteriosMasGuardaLocaisEFaixas)
{
    NaJanela([](TfmPesquisaProdutos& f) {
        Edit(f, "edDescricao").SetText("ABC");
        Edit(f, "edCodigo").SetText("12");
        Edit(f, "edEstoqueLocal03").SetText("'01'");
        Edit(f, "edCodigoFaixa02").SetText("'4'");
        Edit(f, "edCfgLocal").SetText("'02'");
        Tecla(f, Qt::Key_F2);
        EXPECT_EQ(Edit(f, "edDescricao").Text(), "");
        EXPECT_EQ(Edit(f, "edCodigo").Text(), "");
        EXPECT_EQ(Edit(f, "edEstoqueLocal03").Text(), "'01'");
        EXPECT_EQ(Edit(f, "edCodigoFaixa02").Text(), "'4'");
        EXPECT_EQ(Edit(f, "edCfgLocal").Text(), "'02'");
    });
    QStringList codigos;
    // Runs the queued callback. Confirming without any search counts as success for this picker
    // too.
    EXPECT_TRUE(SelecionaMultiplosProdutos(codigos));
}

// One row of the colour table. `colunas` and `valores` are passed to Produto, so strings need SQL
// quotes. Background and text colour are both compared in every case.
struct CasoCor {
    const char* nome;
    const char* parametros;   // EA assignment ("" = none)
    const char* colunas;
    const char* valores;
    QColor fundo;
    QColor texto;
};
// Adds GoogleTest's parameter interface to the fixture, so the test below runs once per case.
class CoresLinha : public PesquisaProdutosJanela, public ::testing::WithParamInterface<CasoCor> {};

TEST_P(CoresLinha, SeguemATabelaEmOrdem)
{
    const CasoCor& c = GetParam();
    if (*c.parametros)
        Empresa(c.parametros);
    Produto("P1", "PARAFUSO", c.colunas, c.valores);
    NaJanela([&](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        ui::CellStyle e;
        // Fills the style for the query's current row without painting. Each case inserts a single
        // product, so that row is the one under test.
        f.dbgdPesquisaProdutosDrawColumnCell(e);
        EXPECT_EQ(e.Background, c.fundo);
        EXPECT_EQ(e.Foreground, c.texto);
    });
    QStringList codigos;
    SelecionaMultiplosProdutos(codigos);
}

// The cases show rules laid over one another. 'D' alone gives the light yellow, but with control
// 'P' the row ends black with white text. A known colour name such as 'Laranja' sets the
// background, while the unknown 'Roxo' changes nothing, so the yellow set before it stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, CoresLinha,
    ::testing::Values(
        CasoCor{"descontinuado_controle_p_preto", "", "PRATIVO, PRTIPOCONTROLE", "'D', 'P'", Qt::black, Qt::white},
        CasoCor{"descontinuado_amarelo_claro", "", "PRATIVO", "'D'", QColor(255, 255, 193), Qt::black},
        CasoCor{"laranja_verde_azulado", "PVCOLORIRPROMOCAO = 'P'", "PRCOR", "'Laranja'", QColor(0, 128, 128), Qt::black},
        CasoCor{"cor_desconhecida_mantem_anterior", "PVCOLORIRPROMOCAO = 'P'", "PRATIVO, PRCOR", "'D', 'Roxo'",
                QColor(255, 255, 193), Qt::black},
        CasoCor{"giro_baixo_rosa", "PRPESQGIRO = 'S'", "PRTIPOGIRO", "'B'", QColor(255, 198, 198), Qt::black}),
    [](const auto& i) { return std::string(i.param.nome); });

// One configured location, reservations subtracted only with "Calcular Reservas": the location's stock is
// the positions table under PRSALVARPOSICAO "S", the documents otherwise (none here).
TEST_F(PesquisaProdutosJanela, EstoqueDeUmLocalSemCalcularReservas)
{
    Produto("P1", "PARAFUSO", "ESTOQUE, QTDE_PRODUCAO", "50, 5");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '01', 12, 2)");
    // Opens a new window at each call, so that the setting made just before is in force. The three
    // figures are the balance, what is available with reservations ignored, and what is available
    // with them subtracted.
    auto confere = [](double saldo, double semReserva, double comReserva) {
        NaJanela([=](TfmPesquisaProdutos& f) {
            Edit(f, "edCfgLocal").SetText("'01'");
            f.findChild<QCheckBox*>("ckCalcularReservas")->setChecked(false);
            Busca(f, "PARAFUSO");
            db::Query& q = f.quConsulta();
            EXPECT_DOUBLE_EQ(q.FieldByName("EstoqueReal").AsFloat(), saldo);
            EXPECT_DOUBLE_EQ(q.FieldByName("Disponivel").AsFloat(), semReserva) << "reservations are not subtracted";
            f.findChild<QCheckBox*>("ckCalcularReservas")->setChecked(true);
            // Changing the box does not alter rows already fetched as far as this test relies on
            // it. The search is run again to get the new figure.
            f.bbPesquisaClick();
            EXPECT_DOUBLE_EQ(q.FieldByName("Disponivel").AsFloat(), comReserva);
        });
        QStringList codigos;
        SelecionaMultiplosProdutos(codigos);
    };
    Empresa("PRSALVARPOSICAO = 'N'");
    // Under 'N' the positions row is not used and no document exists, so the balance is 0.
    // Subtracting the reserved 5 gives -5, which is shown as it is and not raised to 0.
    confere(0, 0, -5);
    Empresa("PRSALVARPOSICAO = 'S'");
    // Under 'S' the balance is 12 - 2 = 10, and 10 - 5 = 5 with reservations. The product's own
    // stock of 50 counts in neither setting.
    confere(10, 10, 5);
}

TEST_F(PesquisaProdutosJanela, ComponentesPermitemUnidadesInteiras)
{
    Empresa("GPPESQPRODCALCULO = 'M'");
    Produto("KIT", "KIT MONTADO", "COM_FAB_S_FS", "'2'");
    Produto("C1", "COMPONENTE", "ESTOQUE, QTDE_PRODUCAO", "39, 0");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('KIT', 1, 'C1', 5, 'N')");
    NaJanela([this](TfmPesquisaProdutos& f) {
        Busca(f, "KIT");
        // One kit takes 5 of C1 and there are 39, so 39 / 5 = 7,8 gives 7 whole kits: the fraction
        // is dropped, not rounded up.
        EXPECT_DOUBLE_EQ(f.quConsulta().FieldByName("EstoqueReal").AsFloat(), 7);
        Executa("update ACEC1101 set ESTOQUE = -3 where CODIGO = 'C1'");
        // Commits the change before the search is repeated, while the window stays open.
        // CommitRetaining keeps the transaction usable for what follows.
        dm->IBTransaction1.CommitRetaining();
        f.bbPesquisaClick();
        // A component below zero allows no kit at all, so the result is 0 and not a negative
        // number.
        EXPECT_DOUBLE_EQ(f.quConsulta().FieldByName("EstoqueReal").AsFloat(), 0);
    });
    QStringList codigos;
    SelecionaMultiplosProdutos(codigos);
}

TEST_F(PesquisaProdutosJanela, EstoquePorFilialComReservaAcimaDoEstoqueMostraZero)
{
    Empresa("PRESTOQUEPORFILIAL = 'S'");
    Produto("P1", "PARAFUSO", "ESTOQUE, QTDE_PRODUCAO", "3, 8");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        // 3 - 8 = -5 is shown as 0 under PRESTOQUEPORFILIAL 'S'. This differs from the figure for
        // a single location, where the negative value is kept.
        EXPECT_DOUBLE_EQ(f.quConsulta().FieldByName("Disponivel").AsFloat(), 0);
    });
    QStringList codigos;
    SelecionaMultiplosProdutos(codigos);
}

TEST_F(PesquisaProdutosJanela, ItemDaColecaoSoParaCodigoQueComecaComCOL)
{
    Produto("COL1", "COLECAO A");
    Produto("col2", "COLECAO B");
    Produto("CO1", "COLECAO C");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "COLECAO");
        db::Query& q = f.quConsulta();
        // The three codes mark the limits of the rule: the prefix counts in capitals or small
        // letters, and CO1 misses it by one letter although its description reads COLECAO like the
        // others.
        for (const auto& [codigo, visivel] : {std::pair{"COL1", true}, {"col2", true}, {"CO1", false}}) {
            // ColecaoVisivel answers for the current row, so the row must be found first.
            ASSERT_TRUE(q.Locate("CODIGOPROD", codigo));
            EXPECT_EQ(f.ColecaoVisivel(), visivel) << codigo;
        }
    });
    QStringList codigos;
    SelecionaMultiplosProdutos(codigos);
}

TEST_F(PesquisaProdutosJanela, MultiplosDevolveOsMarcadosNaOrdemDoResultado)
{
    for (const char* p : {"A", "B", "C"})
        Produto(p, QString("ITEM ") + p);
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "ITEM");
        db::Query& q = f.quConsulta();
        // Marked in the reverse of the result's order, C before A, so that the expected A, C
        // cannot come from the order of marking.
        for (const char* c : {"C", "A"}) {
            q.Locate("CODIGOPROD", c);
            // A mark is kept by bookmark, so it stays with its row when the cursor moves on to the
            // next one.
            f.Grade().SelectRow(q.GetBookmark(), true);
        }
    });
    QStringList codigos;
    EXPECT_TRUE(SelecionaMultiplosProdutos(codigos));
    EXPECT_EQ(codigos, (QStringList{"A", "C"}));
}

// The caller's item dataset of an inserting picker.
struct Itens {
    // Builds an open, empty table. The field names are the ones the tests pass to the picker as
    // text, so a change here must be made in those calls too.
    explicit Itens(const QString& nome) : ds(nome)
    {
        ds.AddField("PRODUTO", db::FieldType::ftString, 11);
        ds.AddField("QTDE", db::FieldType::ftFloat);
        ds.CreateDataSet();
    }
    db::MemTable ds;
};

TEST_F(PesquisaProdutosJanela, InserirEmQuMovItemPostaVariosEDeixaUmSemPost)
{
    for (const char* p : {"A", "B", "C"})
        Produto(p, QString("ITEM ") + p);
    // Queues a window that marks the first `quantos` rows of the result. It must be called right
    // before the picker it is meant for.
    auto marca = [](int quantos) {
        NaJanela([quantos](TfmPesquisaProdutos& f) {
            Busca(f, "ITEM");
            db::Query& q = f.quConsulta();
            int n = 0;
            // `n` stops the loop at the wanted number, and Eof stops it when fewer rows were
            // found.
            for (q.First(); !q.Eof() && n < quantos; q.Next(), ++n)
                f.Grade().SelectRow(q.GetBookmark(), true);
        });
    };
    Itens tres("quMovItem");
    marca(3);
    EXPECT_TRUE(SelecionaInseriProduto("COMPRA", &tres.ds, "QTDE", "PRODUTO", {}, {}, false, false, {}, {}));
    EXPECT_EQ(tres.ds.RecordCount(), 3);
    // dsBrowse shows that the last row was posted as well. With several products the picker
    // finishes them itself and leaves no row in edit.
    EXPECT_EQ(tres.ds.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Coluna(tres.ds, "PRODUTO"), (QStringList{"A", "B", "C"}));

    Itens um("quMovItem");
    marca(1);
    EXPECT_TRUE(SelecionaInseriProduto("COMPRA", &um.ds, "QTDE", "PRODUTO", {}, {}, false, false, {}, {}));
    EXPECT_EQ(um.ds.State(), db::DataSetState::dsInsert) << "the caller completes the single row";
    EXPECT_EQ(um.ds.FieldByName("PRODUTO").AsString(), "A");
    // The quantity starts at 1 in the row that is still being inserted.
    EXPECT_EQ(um.ds.FieldByName("QTDE").AsFloat(), 1);
}

// With PRAPLICACAO "S" the inserting picker is the search by application: each chosen code a row, quantity and
// price 1 where they read 0, posted when two or more were chosen, the single one left for the caller.
TEST_F(PesquisaProdutosJanela, PelaAplicacaoDoisPostadosUmDeixadoAoChamador)
{
    Empresa("PRAPLICACAO = 'S'");
    // The services are global to the program, so a copy is kept to be put back at the end. Between
    // the two the test uses EXPECT and not ASSERT, since an early return would leave the
    // replacement in place for later tests.
    const TServicosProdutos antes = ServicosProdutos();
    QStringList escolhidos;
    // Replaces the search by application with one that answers at once. It holds `escolhidos` by
    // reference, so changing the list between the two calls changes what is chosen.
    ServicosProdutos().SelecionaMultiplosProdutoAplicacao = [&escolhidos](QStringList& codigos, QStringList& descricoes) {
        codigos = escolhidos;
        descricoes = escolhidos;
        return true;
    };
    struct Linha {
        db::MemTable ds{"quVendaItemTeste"};
        Linha()
        {
            ds.AddField("PRODUTO", db::FieldType::ftString, 11);
            ds.AddField("QTDE", db::FieldType::ftFloat);
            ds.AddField("VALOR", db::FieldType::ftFloat);
            ds.CreateDataSet();
        }
    };
    Linha duas;
    escolhidos = {"A", "B"};
    EXPECT_TRUE(SelecionaInseriProduto("VENDA", &duas.ds, "QTDE", "PRODUTO", "VALOR", {}, false, false, {}, {}));
    EXPECT_EQ(duas.ds.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Coluna(duas.ds, "PRODUTO"), (QStringList{"A", "B"}));
    for (duas.ds.First(); !duas.ds.Eof(); duas.ds.Next()) {
        // Nothing set a quantity or a price in the new rows, so both read 0 and became 1.
        EXPECT_EQ(duas.ds.FieldByName("QTDE").AsFloat(), 1);
        EXPECT_EQ(duas.ds.FieldByName("VALOR").AsFloat(), 1);
    }
    Linha uma;
    escolhidos = {"C"};
    EXPECT_TRUE(SelecionaInseriProduto("VENDA", &uma.ds, "QTDE", "PRODUTO", "VALOR", {}, false, false, {}, {}));
    EXPECT_EQ(uma.ds.State(), db::DataSetState::dsInsert) << "the caller completes the single row";
    EXPECT_EQ(uma.ds.FieldByName("PRODUTO").AsString(), "C");
    EXPECT_EQ(uma.ds.FieldByName("VALOR").AsFloat(), 1);
    EXPECT_EQ(fmPesquisaProdutos, nullptr) << "the search window is not shown";
    ServicosProdutos() = antes;
}

// One row of the table of starting quantities. `tipo` and `naoNegativo` are handed to the picker,
// and `estoque` is written in the product. Since no case expects a negative quantity, -1 is free
// to mean a field left null.
struct CasoQuantidade {
    const char* nome;
    const char* tipo;
    const char* parametros;
    bool naoNegativo;
    double estoque;
    double esperado;   // -1: left empty
};
class QuantidadeInserida : public PesquisaProdutosJanela, public ::testing::WithParamInterface<CasoQuantidade> {};

TEST_P(QuantidadeInserida, SegueATabela)
{
    const CasoQuantidade& c = GetParam();
    if (*c.parametros)
        Empresa(c.parametros);
    Produto("A", "ITEM A", "ESTOQUE", QString::number(c.estoque));
    Itens itens("quVendaItemTeste");
    // Searches and marks nothing, so confirming takes the current row, the single product A.
    NaJanela([](TfmPesquisaProdutos& f) { Busca(f, "ITEM"); });
    EXPECT_TRUE(SelecionaInseriProduto(c.tipo, &itens.ds, "QTDE", "PRODUTO", {}, {}, c.naoNegativo, false, {}, {}));
    ASSERT_EQ(itens.ds.RecordCount(), 1);
    // A null field would also read as 0, so the empty case needs IsNull to be told apart from the
    // cases that expect a real 0.
    if (c.esperado < 0)
        EXPECT_TRUE(itens.ds.FieldByName("QTDE").IsNull());
    else
        EXPECT_EQ(itens.ds.FieldByName("QTDE").AsFloat(), c.esperado);
}

// The same stock of 5 gives different quantities by type: none for a sale with the customer
// discount 'O', 0 for a plain sale, 1 for OSPECA, 5 for BALANÇO, which copies the stock, and 1 for
// a purchase. For OSPECA the sign of the stock decides: with -2 the quantity is 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, QuantidadeInserida,
    ::testing::Values(CasoQuantidade{"venda_desconto_cliente_o", "VENDA", "PVDESCONTOPRCL = 'O'", true, 5, -1},
                      CasoQuantidade{"venda_sem_negativo", "VENDA", "", true, 5, 0},
                      CasoQuantidade{"ospeca_sem_negativo", "OSPECA", "", true, 5, 1},
                      CasoQuantidade{"ospeca_estoque_negativo", "OSPECA", "", true, -2, 0},
                      CasoQuantidade{"balanco_estoque", "BALANÇO", "", false, 5, 5},
                      CasoQuantidade{"outro", "COMPRA", "", false, 5, 1}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaProdutosJanela, TipoEditJuntaOsCodigosEntreAspas)
{
    Produto("B", "ITEM B");
    // The picker gets no dataset here, just the name of a field, edLista. The dialog that holds
    // the field is shown and made active before the call, so that the field can be found by that
    // name.
    QDialog chamador;
    auto* campo = new QLineEdit(&chamador);
    campo->setObjectName("edLista");
    campo->setText("'A'");
    chamador.show();
    chamador.activateWindow();
    NaJanela([](TfmPesquisaProdutos& f) { Busca(f, "ITEM"); });
    EXPECT_TRUE(SelecionaInseriProduto("edit", nullptr, {}, "edLista", {}, {}, false, false, {}, {}));
    // The new code is added after the old content, quoted and set off by a comma, so the text
    // stays a list that fits in an SQL "in".
    EXPECT_EQ(campo->text(), "'A', 'B'");
}

} // namespace

namespace {

// The insert button of the side views: the simulator's last row (10 % off a sale price of 100) is the floor.
class InserirDoSimulador : public PesquisaProdutosJanela {
protected:
    // Margins of 5 % and 10 % on a sale price of 100 give the simulator rows 95 and 90. The 10 %
    // row comes last, so the tests type prices around 90.
    void SetUp() override
    {
        PesquisaProdutosJanela::SetUp();
        Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (1, 5, 0, 'D', 0)");
        Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (2, 10, 0, null, 0)");
        Produto("P1", "PARAFUSO", "PCO_VENDA, PCO_CUSTO", "100, 50");
        IbUserName = "VENDEDOR";   // a common user: the simulator's floor applies
    }

public:
    struct Linha {
        db::MemTable ds{"quVendaItemTeste"};
        // The fields must exist before CreateDataSet opens the table. The four names are the ones
        // Insere passes to the picker.
        Linha()
        {
            for (const char* c : {"QTDE", "VALOR", "DESC"})
                ds.AddField(c, db::FieldType::ftFloat);
            ds.AddField("PRODUTO", db::FieldType::ftString, 11);
            ds.CreateDataSet();
        }
    };
    // Opens the side views on P1, types the price and discount and presses "&Inserir".
    void Insere(Linha& l, double preco, double desconto, const QString& tabela = {})
    {
        NaJanela([=](TfmPesquisaProdutos& f) {
            Busca(f, "PARAFUSO");
            // Going to this tab fills the simulator for the current product. The two rows are
            // checked next, because the floor depends on them.
            f.findChild<QTabWidget*>("pcPesquisa")->setCurrentWidget(f.Controle("tsOutros"));
            EXPECT_EQ(f.Simulador().RecordCount(), 2);
            // Leaves the cursor on the last row, where 100 less 10 % is 90.
            f.Simulador().Last();
            EXPECT_DOUBLE_EQ(f.Simulador().FieldByName("Unitario").AsFloat(), 90);
            f.findChild<ui::NumberEdit*>("edValorVenda")->SetValue(preco);
            f.findChild<ui::NumberEdit*>("edDescontoPerc")->SetValue(desconto);
            f.findChild<QPushButton*>("bbInserir")->click();
            // The insertion happens during the click, so the window can be cancelled afterwards
            // without undoing it. This also closes it when the click was refused.
            f.SetModalResult(ui::mrCancel);
        });
        // Runs the queued callback. The return value is not used: the tests judge the outcome by
        // the rows in `l`.
        SelecionaInseriProduto("VENDA", &l.ds, "QTDE", "PRODUTO", "VALOR", "DESC", false, true, {}, tabela);
    }
};

TEST_F(InserirDoSimulador, UsuarioComumAbaixoDoPisoPedeSenhaEComASenhaCertaInsere)
{
    // The setting stores a hash made from the password, never the password, so the test has to
    // build it the same way.
    Empresa("REPOUSO = 'A', MARGEMMINIMASENHA = '" + os::HashPassword("segredo", 1000) + "'");
    // Two prompts are expected, the password for the low price and then the quantity, and both
    // answers must be ready before the window opens.
    tela->AnswerPassword("segredo").AnswerNumber(3);
    Linha l;
    Insere(l, 89.99, 0);
    // Collects the messages shown, so that a missing row is reported together with what the window
    // said.
    QStringList vistos;
    for (const auto& m : tela->History())
        vistos << m.title + ": " + m.text;
    ASSERT_EQ(l.ds.RecordCount(), 1) << vistos.join(" / ").toStdString();
    EXPECT_EQ(l.ds.FieldByName("PRODUTO").AsString(), "P1");
    EXPECT_DOUBLE_EQ(l.ds.FieldByName("VALOR").AsFloat(), 89.99);
    EXPECT_DOUBLE_EQ(l.ds.FieldByName("QTDE").AsFloat(), 3);
    // Looks for the password prompt by kind and title. The inserted row alone would not prove that
    // the password had been asked for.
    bool pediu = false;
    for (const auto& m : tela->History())
        pediu = pediu || (m.kind == ui::PromptKind::Password && m.title == "Senha para valor menor");
    EXPECT_TRUE(pediu);
}

// Uses the same price, 89,99 against a floor of 90, but without the REPOUSO 'A' setting of the
// test above. There is then no password to offer as a way through: the price is refused and no row
// is added.
TEST_F(InserirDoSimulador, UsuarioComumSemRepousoNaoPassaDoPiso)
{
    Linha l;
    Insere(l, 89.99, 0);
    EXPECT_EQ(l.ds.RecordCount(), 0);
    QStringList mensagens;
    for (const auto& m : tela->History())
        mensagens << m.text;
    EXPECT_TRUE(mensagens.contains("Apenas o administrador do sistema pode selecionar um valor menor que o permitido."))
        << mensagens.join(" / ").toStdString();
}

TEST_F(InserirDoSimulador, DescontoDaTabelaDePagamentoSomaAoEscolhido)
{
    Executa("insert into AFVT0101 (CODIGO, DESCONTO) values ('T1', 2)");
    // Just a quantity is prepared. The price of 95 is above the floor of 90, so no password is
    // expected.
    tela->AnswerNumber(1);
    Linha l;
    Insere(l, 95, 5, "T1");
    ASSERT_EQ(l.ds.RecordCount(), 1);
    // The 5 typed in the window and the 2 of payment table T1 are added: 5 + 2 = 7.
    EXPECT_DOUBLE_EQ(l.ds.FieldByName("DESC").AsFloat(), 7);
}

} // namespace

namespace {

// The side views of "Outras Informações" on one product, P1, and a second one, P2.
class VisoesOutras : public PesquisaProdutosJanela {
protected:
    // Prepares one set of rows for all the side views, built so that each filter has something to
    // keep and something to drop. Dates are counted back from today, so the rows stay recent or
    // old whenever the test runs.
    void SetUp() override
    {
        PesquisaProdutosJanela::SetUp();
        Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (1, 10, 0, 'D', 0)");
        Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (7, 3, 0, 'M', 0)");   // not shown
        Produto("P1", "PARAFUSO", "PCO_VENDA, PCO_CUSTO", "100, 50");
        Produto("P2", "PARAFUSO LONGO", "PCO_VENDA, PCO_CUSTO", "40, 0");
        // Two and seven months lie on either side of the limit for recent orders. The views leave
        // the older one out until the box for complete movements is checked.
        const QString recente = QDate::currentDate().addMonths(-2).toString("yyyy-MM-dd");
        const QString antiga = QDate::currentDate().addMonths(-7).toString("yyyy-MM-dd");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO, BAIXADO) values (1, '" + recente + "', 'E')");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (2, '" + antiga + "')");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (3, '" + recente + "')");
        // For P1, order 1 still lacks 5 - 2 = 3 and is recent, order 2 lacks all 5 but is old, and
        // order 3 lacks 4 - 4 = 0. Order 3 also holds the single line of P2, with nothing
        // received.
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (1, 1, 'P1', 5, 2)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (2, 1, 'P1', 5, 0)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (3, 1, 'P1', 4, 4)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (3, 2, 'P2', 9)");
        // Each text holds the first three values of the insert: number, type and the invoiced
        // mark. The marks null, 'N' and 'S' cover the cases that the sales view has to tell apart.
        for (const char* pedido : {"'V1', '1', null", "'V2', '0', 'N'", "'V3', '0', 'S'"}) {
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, IMPRESSO_NF, DATA_EMISSAO) values (%1, '%2')")
                        .arg(QString::fromLatin1(pedido), recente));
            // Takes the part before the first comma, which is the order number with its quotes, so
            // it can go into the statement as it is.
            Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values (%1, 1, 'P1', 1)")
                        .arg(QString::fromLatin1(pedido).section(',', 0, 0)));
        }
    }
    // Runs `age` on the window's side views of the first row found for "PARAFUSO" (P1), then cancels.
    void NasVisoes(std::function<void(TfmPesquisaProdutos&)> age)
    {
        NaJanela([age](TfmPesquisaProdutos& f) {
            Busca(f, "PARAFUSO");
            // The side views belong to this tab and follow the current row, so the search comes
            // before the change of tab.
            f.findChild<QTabWidget*>("pcPesquisa")->setCurrentWidget(f.Controle("tsOutros"));
            age(f);
            // Cancels unless `age` has already closed the window, so that NaJanela does not
            // confirm it. The values from the picker below are not used.
            if (fmPesquisaProdutos)
                f.SetModalResult(ui::mrCancel);
        });
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false);
    }
    static QStringList Linhas(db::DataSet& ds, const QString& campo) { return BancoProdutos::Coluna(ds, campo); }
    // Changing the inner tab loads that tab's view. The tests also use it to have a view read
    // again.
    static void Aba(TfmPesquisaProdutos& f, const char* aba)
    {
        f.findChild<QTabWidget*>("pcOutros")->setCurrentWidget(f.Controle(aba));
    }
};

TEST_F(VisoesOutras, OrdensDeCompraAbertasRecentesOuTodasELegendaDoCodigoNoFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F1', 'B', 'FORNECEDOR UM')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('P1', 'F1', 'XP-1')");
    QStringList recentes, todas, outroCodigo;
    QString legenda;
    double simulado = 0;
    NasVisoes([&](TfmPesquisaProdutos& f) {
        recentes = Linhas(f.Visao("quOutros"), "NUMERO_PEDIDO");
        legenda = f.findChild<QGroupBox*>("gbOutCompra")->title();
        f.findChild<QCheckBox*>("ckMovimentacoesCompletas")->setChecked(true);
        // The new state of the box is picked up by going to another tab and back, which loads the
        // purchases again.
        Aba(f, "tsOutPedidos");
        Aba(f, "tsOutCompra");
        todas = Linhas(f.Visao("quOutros"), "NUMERO_PEDIDO");
        // another code typed: its orders, while the simulator still prices the current row
        Edit(f, "edCodigoOutros").SetText("P2");
        // Orders of P2 are asked for while P1 is still the current row of the search.
        f.PesquisaOutrosCompras("P2");
        outroCodigo = Linhas(f.Visao("quOutros"), "NUMERO_PEDIDO");
        f.Simulador().First();
        simulado = f.Simulador().FieldByName("Unitario").AsFloat();
    });
    EXPECT_EQ(recentes, QStringList{"1"}) << "fully received and older orders are left out";
    // Checking the box brings back the old order 2 but not order 3, which has nothing left to
    // receive.
    EXPECT_EQ(todas, (QStringList{"1", "2"}));
    EXPECT_EQ(legenda, QString::fromUtf8("Código No Fornecedor: XP-1"));
    EXPECT_EQ(outroCodigo, QStringList{"3"});
    // 100 less 10 % is 90, the price of P1. Had the simulator followed the typed code P2, at 40,
    // it would show 36.
    EXPECT_DOUBLE_EQ(simulado, 90);
}

TEST_F(VisoesOutras, PedidosDeVendaSoOsNaoFaturadosComOTipoEscrito)
{
    QStringList pedidos, tipos;
    NasVisoes([&](TfmPesquisaProdutos& f) {
        Aba(f, "tsOutPedidos");
        // The same view, quOutros, holds the purchases on the other tab. It must be read after the
        // change of tab to hold sales orders.
        db::Query& q = f.Visao("quOutros");
        pedidos = Linhas(q, "NUMERO_PEDIDO");
        for (q.First(); !q.Eof(); q.Next())
            tipos << q.FieldByName("AUX2").DisplayText();
    });
    pedidos.sort();
    // The null and the 'N' marks both count as not invoiced, so V1 and V2 stay, and V3 with 'S'
    // goes.
    EXPECT_EQ(pedidos, (QStringList{"V1", "V2"})) << "an order already turned into a document is left out";
    EXPECT_TRUE(tipos.contains(QString::fromUtf8("Orçamento")) || tipos.contains("1")) << tipos.join(",").toStdString();
}

TEST_F(VisoesOutras, MovimentosNomeiamClienteOuFornecedorPeloTipoDaOperacao)
{
    // Customer and supplier share the code C1 on purpose of the check below: the code alone cannot
    // tell them apart, so the name must come from the operation's type, '0' for the supplier and
    // '1' for the customer.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C1', 'CLIENTE UM')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('C1', 'B', 'FORNECEDOR C1')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1, '0', 'COMPRA')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (2, '1', 'VENDA')");
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    int seq = 0;
    // Each text gives two columns at once, the operation and the series, with the quotes already
    // in it.
    for (const char* linha : {"1, 'NF'", "2, 'NF'", "2, 'AC'"})
        Executa(QString("insert into ACEM14IT (DOCUMENTO, MELOCAL, SEQUENCIA, CODIGOPRODUTO, COD_CLI, COD_OP, SERIE, "
                        "DATA, QUNATIDADEPRODUTO) values ('000001', '01', %1, 'P1', 'C1', %2, '%3', 1)")
                    .arg(++seq)
                    .arg(QString::fromLatin1(linha))
                    .arg(hoje));
    QStringList nomes;
    NasVisoes([&](TfmPesquisaProdutos& f) {
        Aba(f, "tsOutMov");
        nomes = Linhas(f.Visao("quOutMov"), "ClienteOuFornecedor");
    });
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"CLIENTE UM", "FORNECEDOR C1"})) << "series AC is left out";
}

TEST_F(VisoesOutras, MargemAcimaDaMaximaSoParaOMestreEExclusaoPeloDuploClique)
{
    IbUserName = "VENDEDOR";
    // The highest margin shown in the simulator is 10 %, so 15 % is above the maximum and needs
    // the master user.
    NasVisoes([](TfmPesquisaProdutos& f) { f.InserirMargem(15, 100, 50); });
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Apenas o usuário mestre possui permissão para inserir margem de lucro maior que a máxima."));
    // The two rows are those of SetUp, so the refusal wrote nothing.
    EXPECT_EQ(Conta("MARGENS"), 2);

    IbUserName = "SYSDBA";
    int linhas = 0;
    NasVisoes([&](TfmPesquisaProdutos& f) {
        f.InserirMargem(15, 100, 50);
        linhas = f.Simulador().RecordCount();
    });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // The simulator is up to date as soon as the margin is inserted: 10 % and 15 %. The 'M' row
    // stays hidden.
    EXPECT_EQ(linhas, 2);
    dm->IBTransaction1.CommitRetaining();
    // The new number is 8, one above the highest, 7, which belongs to a row the simulator does not
    // show. The price is 100 less 15 %, that is 85, and the row is marked 'D'.
    EXPECT_EQ(Valor("select MAGEM || ' ' || cast(UNITARIO as integer) || ' ' || CDV from MARGENS where INDICE = 15")
                  .toString(),
              "8 85 D");

    // The deletion asks for confirmation, so the answer is queued first, matched by a part of the
    // question's text.
    tela->AnswerQuestion("Sim", "excluir registro");
    NasVisoes([&](TfmPesquisaProdutos& f) {
        db::MemTable& s = f.Simulador();
        // The loop has an empty body because its work is to move the cursor. ExcluirMargem acts on
        // the current row, so the cursor must stop on the 15 % margin.
        for (s.First(); !s.Eof() && s.FieldByName("Indice").AsFloat() != 15; s.Next()) {
        }
        // Without this check a failed search would go on to ask for a deletion with no row under
        // the cursor.
        ASSERT_FALSE(s.Eof());
        f.ExcluirMargem();
        linhas = f.Simulador().RecordCount();
    });
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(Conta("MARGENS", "where INDICE = 15"), 0);
}

// With a sales order open the result prices each product for the order's customer, or at its promotion.
TEST_F(PesquisaProdutosJanela, PrecoDoPedidoAbertoPeloClienteOuPelaPromocao)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C1', 'CLIENTE UM')");
    Produto("P1", "PARAFUSO", "PCO_VENDA", "100");
    Produto("P2", "PARAFUSO LONGO", "PCO_VENDA, PRPRECOPROMOCIONAL", "50, 40");
    db::MemTable venda("quVenda");
    venda.AddField("CODIGO_CLIENTE", db::FieldType::ftString, 5);
    venda.CreateDataSet();
    venda.Append();
    venda.FieldByName("CODIGO_CLIENTE").SetAsString("C1");
    venda.Post();
    // Declared after `venda`, whose address it receives, so that it is destroyed first.
    PedidoAbertoTeste aberto(&venda, nullptr);
    // Opens the window, reads the price of each product found and returns them as sorted texts
    // like "P1=100". It is called twice, so that the same rows are read under both settings.
    auto precos = [this] {
        QStringList p;
        // `p` is captured by reference. That holds because SelecionaProduto below runs the
        // callback before this lambda returns.
        NaJanela([&p](TfmPesquisaProdutos& f) {
            Busca(f, "PARAFUSO");
            db::Query& q = f.quConsulta();
            for (q.First(); !q.Eof(); q.Next())
                p << q.FieldByName("CODIGOPROD").AsString() + "=" + QString::number(q.FieldByName("PrecoPedidoVenda").AsFloat());
            f.SetModalResult(ui::mrCancel);
        });
        QString codigo, descricao;
        double custo = 0, v = 0, icms = 0, ipi = 0, desconto = 0;
        SelecionaProduto(codigo, descricao, custo, v, icms, ipi, desconto, false);
        p.sort();
        return p;
    };
    EXPECT_EQ(precos(), (QStringList{"P1=0", "P2=0"})) << "only with the customer's price bands";
    Empresa("PVDESCONTOPRCL = 'I'");
    // P1 has no promotion and keeps its sale price of 100. P2 takes its promotional 40 in place of
    // 50.
    EXPECT_EQ(precos(), (QStringList{"P1=100", "P2=40"}));
}

// With pictures kept as files, the box beside the result shows the current product's picture, or none.
TEST_F(PesquisaProdutosJanela, FotoDoProdutoPeloCaminhoAutomatico)
{
    Produto("P1", "PARAFUSO");
    Produto("P2", "PARAFUSO LONGO");
    // Just P1 gets a picture row. P2 has neither row nor file, so it stands for the product
    // without a picture.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA) values ('P1', 'P', 1)");
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    // The file must be named after the product code and lie in the folder given by PRCAMINHOFOTO
    // below, since no path is stored in the picture row.
    ASSERT_TRUE(imagem.save(Pasta() + "P1.JPG", "JPG"));
    Empresa("PRPESQUISALUCRO = 'F', PRFOTOGRAVA = 'N', PRCAMINHOFOTO = '" + Pasta() + "'");
    bool visivel = false, comFoto = false, semFoto = true;
    NaJanela([&](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        auto* foto = f.findChild<QLabel*>("imgFotoProduto");
        visivel = !foto->isHidden();
        // Moving the query is enough to change the picture: First shows that of P1, and Next must
        // clear the box, or P2 would appear with the picture of P1.
        f.quConsulta().First();
        comFoto = !foto->pixmap().isNull();
        f.quConsulta().Next();
        semFoto = foto->pixmap().isNull();
        f.SetModalResult(ui::mrCancel);
    });
    QString codigo, descricao;
    double custo = 0, v = 0, icms = 0, ipi = 0, desconto = 0;
    SelecionaProduto(codigo, descricao, custo, v, icms, ipi, desconto, false);
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(comFoto);
    EXPECT_TRUE(semFoto) << "a product without picture rows clears the box";
}

} // namespace
