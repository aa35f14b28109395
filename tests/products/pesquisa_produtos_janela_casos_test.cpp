// The product search window case by case: the mode labels' cycles, the status panels, the stock figures of
// a row, the display texts, the row colours, the discount calculator and the activation of a product.
#include "BancoProdutos.h"
#include "core/uSessao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "platform/db/MemTable.h"
#include "support/PedidoAbertoTeste.h"
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QDate>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>

namespace {

// The fixture the suites of these cases build on. A test inserts rows and settings first, then
// hands NaJanela a callback, which searches and checks while the window is open. Query, panels and
// check boxes belong to that window, so they are read inside the callback, while the database can
// also be read after it.
class CasosJanelaPesquisaProdutos : public BancoProdutos {
public:
    void SetUp() override
    {
        // The base is set up first, since the insert below goes through its Executa. Group '01' is
        // the one Produto writes in GRUPO.
        BancoProdutos::SetUp();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('01', 'FERRAGENS')");
    }
    // Builds the insert by joining text. `colunas` and `valores` go in as raw SQL, so they must be
    // both empty or both filled with the same number of entries, and strings in `valores` carry
    // their own quotes: "ESTOQUE, QTDE_PRODUCAO" with "10, 3" ends as ('P1', 'PARAFUSO', '01', 10,
    // 3). The code and the description are quoted here as they stand, so they must hold no
    // apostrophe.
    void Produto(const QString& codigo, const QString& descricao, const QString& colunas = {},
                 const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO" + (colunas.isEmpty() ? "" : ", " + colunas) +
                ") values ('" + codigo + "', '" + descricao + "', '01'" + (valores.isEmpty() ? "" : ", " + valores) +
                ")");
    }
    // The cast is not checked at run time, so `nome` must be the name of an existing ui::MaskEdit.
    static ui::MaskEdit& Edit(TfmPesquisaProdutos& f, const char* nome)
    {
        return *static_cast<ui::MaskEdit*>(f.Controle(nome));
    }
    // Sends a press and a release straight to the widget. sendEvent returns after the handlers
    // have run, so the caller can read the label's new text on its next line.
    static void Clica(QWidget* w)
    {
        QMouseEvent p(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QMouseEvent r(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &p);
        QApplication::sendEvent(w, &r);
    }
    static QString Rotulo(TfmPesquisaProdutos& f, const char* nome)
    {
        return static_cast<QLabel*>(f.Controle(nome))->text();
    }
    // The window as a picker opens it: `age` acts on it, then it is closed.
    void NaJanela(std::function<void(TfmPesquisaProdutos&)> age)
    {
        // Queued before the picker is called, because that call blocks in its own event loop. The
        // zero timer fires inside that loop, when the window exists. `age` is captured by value,
        // and a failing ASSERT in here leaves just this lambda, not the test.
        QTimer::singleShot(0, [age] {
            ASSERT_NE(fmPesquisaProdutos, nullptr);
            TfmPesquisaProdutos& f = *fmPesquisaProdutos;
            age(f);
            // The global is read again because `age` may already have closed the window. Without
            // this close the picker below would go on waiting and the test would hang.
            if (fmPesquisaProdutos && f.isVisible())
                f.SetModalResult(ui::mrCancel);
        });
        QStringList codigos;
        // The picker serves to open the window and its result is dropped. It returns after the
        // window has closed, so code that follows NaJanela in a test runs after the callback's
        // work is done.
        SelecionaMultiplosProdutos(codigos);
    }
    // Calls the search handler directly instead of clicking the button. The tests read the result
    // on the next line, so the rows must be there when it returns.
    static void Busca(TfmPesquisaProdutos& f, const QString& descricao)
    {
        Edit(f, "edDescricao").SetText(descricao);
        f.bbPesquisaClick();
    }
    // Reads the current row, so with more than one product found the caller must Locate the wanted
    // one first.
    static double Num(TfmPesquisaProdutos& f, const char* campo) { return f.quConsulta().FieldByName(campo).AsFloat(); }
};

// `ciclo` lists what the label shows after the first click, the second and so on, not its starting
// text. Comparing the whole list checks the order too: a click that did nothing would show as a
// repeated text.
TEST_F(CasosJanelaPesquisaProdutos, RotulosDeModoGiramNaOrdem)
{
    NaJanela([](TfmPesquisaProdutos& f) {
        const struct {
            const char* rotulo;
            QStringList ciclo;
        } casos[] = {
            {"laCodigo", {"Código No Fornecedor", "Código Alternativo", "Código"}},
            {"laDescricao", {"Descrição Alternativa", "Descrição Comercial", "Descrição"}},
            {"laFornecedor", {"Qualquer Fornecedor", "Código Fornecedor", "Co-Autor", "Fornecedor Preferencial"}},
        };
        for (const auto& c : casos) {
            QStringList vistos;
            for (int i = 0; i < c.ciclo.size(); ++i) {
                Clica(f.Controle(c.rotulo));
                vistos << Rotulo(f, c.rotulo);
                // Checked in the middle of the cycle, because the first click puts laCodigo on
                // "Código No Fornecedor" and the next one takes it off again.
                if (i == 0 && QString(c.rotulo) == "laCodigo") {
                    EXPECT_EQ(Edit(f, "edCodigo").maxLength(), 30);   // the supplier's code is longer
                }
            }
            EXPECT_EQ(vistos, c.ciclo) << c.rotulo;
        }
        // By now laCodigo has been clicked three times and stands at "Código", so the limit must
        // have gone from 30 back to 11. This shows that the length follows the mode in both
        // directions.
        EXPECT_EQ(Edit(f, "edCodigo").maxLength(), 11);
    });
}

// Panel 1 counts the rows of the search and panel 0 the whole register, so PORCA adds to the
// second alone: 2 found, 3 in total.
TEST_F(CasosJanelaPesquisaProdutos, PaineisDoRodapeContamOAchadoEOCadastro)
{
    // three products in the register, two of them screws
    Produto("P1", "PARAFUSO A");
    Produto("P2", "PARAFUSO B");
    Produto("P3", "PORCA");
    Empresa("UGCONTAREGISTROPESQ = 'N'");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        auto* rodape = f.findChild<ui::StatusPanels*>("stRodape");
        // Stops the callback before a null pointer is used. NaJanela still closes the window
        // afterwards.
        ASSERT_NE(rodape, nullptr);
        EXPECT_EQ(rodape->Panels(1).Text(), "Registros Encontrados: 2");
        EXPECT_EQ(rodape->Panels(0).Text(), "Total de Registros: 3");
    });
}

TEST_F(CasosJanelaPesquisaProdutos, SaldoDisponivelReservadoETransito)
{
    // stock 10, in production 3: balance 10, reserved 3, available 10 - 3 = 7; open purchase 4 - 0 = 4
    Produto("P1", "PARAFUSO", "ESTOQUE, QTDE_PRODUCAO", "10, 3");
    // No received quantity is given here, so the column's missing value has to count as 0 for the
    // 4 ordered to be in transit in full.
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (1, 1, 'P1', 4)");
    // received above the order: 2 - 5 = -3 in transit becomes 0
    Produto("P2", "PARAFUSO SOBRA", "ESTOQUE", "1");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (1, 2, 'P2', 2, 5)");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        db::Query& q = f.quConsulta();
        // Both products match the search, so the row has to be chosen before Num reads it. ASSERT
        // is used because the figures of another row would only produce misleading failures.
        ASSERT_TRUE(q.Locate("CODIGOPROD", "P1"));
        EXPECT_DOUBLE_EQ(Num(f, "EstoqueReal"), 10);
        EXPECT_DOUBLE_EQ(Num(f, "Reservado"), 3);
        EXPECT_DOUBLE_EQ(Num(f, "Disponivel"), 7);
        EXPECT_DOUBLE_EQ(Num(f, "Previsao"), 4);
        ASSERT_TRUE(q.Locate("CODIGOPROD", "P2"));
        EXPECT_DOUBLE_EQ(Num(f, "Previsao"), 0);
    });
}

TEST_F(CasosJanelaPesquisaProdutos, LocalConfiguradoSemCalcularReservasDaAQuantidadeDoLocal)
{
    // location 001: 12 in, 2 out = 10; the product's own stock 50 and reserved 4 do not count
    Produto("P1", "PARAFUSO", "ESTOQUE, QTDE_PRODUCAO", "50, 4");
    // The location code must equal the text typed in edCfgLocal below. The row gives 12 - 2 = 10,
    // far enough from the product's own 50 to show which source was used.
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '001', 12, 2)");
    // Under 'S' the stock of a location is read from the positions table filled above. Like the
    // other settings, it is written before the window opens.
    Empresa("PRSALVARPOSICAO = 'S'");
    NaJanela([](TfmPesquisaProdutos& f) {
        Edit(f, "edCfgLocal").SetText("001");
        // With the box cleared Disponivel equals EstoqueReal. If reservations were subtracted it
        // would be 10 - 4 = 6 instead of 10.
        if (auto* ck = f.findChild<QCheckBox*>("ckCalcularReservas"))
            ck->setChecked(false);
        Busca(f, "PARAFUSO");
        ASSERT_EQ(f.quConsulta().RecordCount(), 1);
        EXPECT_DOUBLE_EQ(Num(f, "EstoqueReal"), 10);
        EXPECT_DOUBLE_EQ(Num(f, "Disponivel"), 10);
    });
}

TEST_F(CasosJanelaPesquisaProdutos, ProducaoEEmbarcadoDaLinha)
{
    // production: (10 - 4) + (5 - 0) = 11 still to produce; shipped: 7 + 2 on lines not yet received (the 50
    // of a line already received in part does not count)
    Produto("P1", "PARAFUSO");
    // The order header that both production items below refer to through OPCODIGO 1.
    Executa("insert into AGPC10OP (OPCODIGO) values (1)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITQUANTIDADEPRODUZIDATOTAL) "
            "values (1, 1, 'P1', 10, 4)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITQUANTIDADEPRODUZIDATOTAL) "
            "values (1, 2, 'P1', 5, 0)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, OCITEMBARCADO) "
            "values (1, 1, 'P1', 20, 0, 7)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, OCITEMBARCADO) "
            "values (1, 2, 'P1', 20, 0, 2)");
    // The received 10 takes this line out as a whole, not in proportion. If it counted, Embarcado
    // would be 7 + 2 + 50 = 59 instead of 9.
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, OCITEMBARCADO) "
            "values (1, 3, 'P1', 90, 10, 50)");
    Empresa("GPPESQPRODCALCULO = 'S'");
    Empresa("OCOPCAO = 'Q'");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        ASSERT_EQ(f.quConsulta().RecordCount(), 1);
        EXPECT_DOUBLE_EQ(Num(f, "Producao"), 11);
        EXPECT_DOUBLE_EQ(Num(f, "Embarcado"), 9);
    });
}

// Each view starts from the current row of the search and replaces the rows of the same query.
// That is why a new search, narrow enough to find one product, comes before each view.
TEST_F(CasosJanelaPesquisaProdutos, VisoesDeComposicaoColecaoEProdutoAlternativo)
{
    // KIT is made of C1 and C2; COL123 is a collection whose products carry COD_EMB_COLECAO '123';
    // A1 and A2 share the alternative code ALT, A3 has another one.
    Produto("KIT", "PARAFUSO KIT");
    Produto("C1", "COMPONENTE UM");
    Produto("C2", "COMPONENTE DOIS");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 1, 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 2, 'C2', 1)");
    Produto("COL123", "PARAFUSO COLECAO");
    Produto("M1", "MODELO UM", "COD_EMB_COLECAO", "'123'");
    Produto("M2", "MODELO DOIS", "COD_EMB_COLECAO", "'124'");
    Produto("A1", "PARAFUSO ALT UM", "PRCODIGOALTERNATIVO", "'ALT'");
    Produto("A2", "ARRUELA ALT DOIS", "PRCODIGOALTERNATIVO", "'ALT'");
    Produto("A3", "ARRUELA OUTRA", "PRCODIGOALTERNATIVO", "'OUT'");
    NaJanela([](TfmPesquisaProdutos& f) {
        db::Query& q = f.quConsulta();
        // Holds the query by reference, so each call reads what the last view left in it. Sorting
        // makes the comparison independent of the order in which the view returns its rows.
        const auto codigos = [&q] {
            QStringList r = BancoProdutos::Coluna(q, "CODIGOPROD");
            r.sort();
            return r;
        };
        Busca(f, "PARAFUSO KIT");
        f.miMostraCompClick();
        EXPECT_EQ(codigos(), (QStringList{"C1", "C2"}));
        EXPECT_TRUE(q.FindField("PRECOFAIXA06") != nullptr);   // every column of a search
        Busca(f, "PARAFUSO COLECAO");
        f.AbrirColeo1Click();
        // The digits after COL in the code COL123 select the models: M1 carries '123' and is
        // shown, M2 carries '124' and is not.
        EXPECT_EQ(codigos(), QStringList{"M1"});
        Busca(f, "PARAFUSO ALT UM");
        f.MostrarProdutoAlternativo();
        // A2 is described as ARRUELA, so the search for "PARAFUSO ALT UM" could not have found it.
        // It is here through the shared code 'ALT', and A3 with 'OUT' stays out.
        EXPECT_EQ(codigos(), (QStringList{"A1", "A2"}));
    });
}

TEST_F(CasosJanelaPesquisaProdutos, SelecionarTodosMarcaCadaLinhaContandoNoProgresso)
{
    Produto("P1", "PARAFUSO A");
    Produto("P2", "PARAFUSO B");
    Produto("P3", "PARAFUSO C");
    NaJanela([this](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        // Marks the rows of the whole result in the grid, and reports progress on the way, which
        // `tela` records.
        f.miSelecionarTodosClick();
        auto* grade = f.findChild<ui::DBGrid*>("dbgdPesquisaProdutos");
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->SelectedRows().size(), 3);
        QStringList textos;
        // The progress texts are gathered in one list because the test asks whether two of them
        // occurred, not in which position. The joined list is printed on failure to show what was
        // reported instead.
        for (const auto& p : tela->Progress())
            textos << p.text;
        EXPECT_TRUE(textos.contains("3 registros encontrados")) << textos.join("|").toStdString();
        // The text for the last item proves that the count ran through to the end: item 3 of 3.
        EXPECT_TRUE(textos.contains("Selecionando 3º item de 3")) << textos.join("|").toStdString();
    });
}

TEST_F(CasosJanelaPesquisaProdutos, TextosDaDescricaoEDoGiro)
{
    Produto("P1", "PARAFUSO", "COMPLEMENTO_DESC, PRTIPOGIRO", "'ZINCADO', 'B'");
    Produto("P2", "PARAFUSO X", "PRTIPOGIRO", "'Q'");
    // The joined description is checked under this setting. P1 has a complement to join, and P2
    // has none.
    Empresa("PRUNIRCOMPLEMENTO = 'S'");
    NaJanela([](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        db::Query& q = f.quConsulta();
        ASSERT_TRUE(q.Locate("CODIGOPROD", "P1"));
        EXPECT_EQ(q.FieldByName("DESCRICAO").DisplayText(), "PARAFUSOZINCADO");   // no separator
        // DisplayText gives what the grid shows, not the stored letter: 'B' reads "Baixo".
        EXPECT_EQ(q.FieldByName("PRTIPOGIRO").DisplayText(), "Baixo");
        ASSERT_TRUE(q.Locate("CODIGOPROD", "P2"));
        // 'Q' has no text of its own, so the cell is empty instead of showing the raw letter.
        EXPECT_EQ(q.FieldByName("PRTIPOGIRO").DisplayText(), "");
    });
}

// One row of the colour table. `empresa` is a settings assignment, with "" for none. `colunas` and
// `valores` go to Produto unchanged, so the strings in `valores` are quoted as SQL. `fundo` is
// always compared.
struct CasoCorPesquisa {
    const char* nome;
    const char* empresa;
    const char* colunas;
    const char* valores;
    QColor fundo;
    QColor texto;   // invalid: not checked
};
// Joins the window fixture with GoogleTest's parameter interface, so that the test body runs once
// per row of the table, with a new fixture for each.
class CorDaLinhaPesquisa : public CasosJanelaPesquisaProdutos, public ::testing::WithParamInterface<CasoCorPesquisa> {};

TEST_P(CorDaLinhaPesquisa, PelaRegraQueValePorUltimo)
{
    // Looks at the first character, so an empty string means that no setting is changed.
    if (*GetParam().empresa)
        Empresa(GetParam().empresa);
    Produto("P1", "PARAFUSO", GetParam().colunas, GetParam().valores);
    // "Inativos" brings the "N" product in and leaves a "D" one out
    const bool inativo = QString(GetParam().valores).contains("'N'");
    NaJanela([inativo](TfmPesquisaProdutos& f) {
        f.findChild<QCheckBox*>("ckInativo")->setChecked(inativo);
        Busca(f, "PARAFUSO");
        // The handler called below colours the query's current row, so exactly one product must
        // have been found for the expected colour to be its own.
        ASSERT_EQ(f.quConsulta().RecordCount(), 1);
        ui::CellStyle estilo;
        // Starts from plain white and black, so a background left untouched by the rules would
        // stay white and fail against the expected colour.
        estilo.Background = Qt::white;
        estilo.Foreground = Qt::black;
        // The drawing handler is called directly with a style to fill in. Nothing has to be
        // painted for the colour to be checked.
        f.dbgdPesquisaProdutosDrawColumnCell(estilo);
        EXPECT_EQ(estilo.Background, GetParam().fundo) << estilo.Background.name().toStdString();
        // A default-made QColor is invalid, which is how a case leaves out the text colour. Just
        // the black background names one, white.
        if (GetParam().texto.isValid()) {
            EXPECT_EQ(estilo.Foreground, GetParam().texto) << estilo.Foreground.name().toStdString();
        }
    });
}
// The last lambda turns `nome` into part of the test's name. GoogleTest therefore needs the names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorDaLinhaPesquisa,
    ::testing::Values(
        CasoCorPesquisa{"giro_alto", "PRPESQGIRO = 'S'", "PRTIPOGIRO", "'A'", QColor(Qt::green), QColor()},   // lime
        CasoCorPesquisa{"inativo", "", "PRATIVO", "'N'", QColor(Qt::gray), QColor()},
        CasoCorPesquisa{"controle_V", "", "PRTIPOCONTROLE", "'V'", QColor(157, 206, 255), QColor()},
        // the inactive grey under a named colour drawn at that point: the colour wins
        CasoCorPesquisa{"inativo_e_cor_preta", "PVCOLORIRPROMOCAO = 'P'", "PRATIVO, PRCOR", "'N', 'Preto'",
                        QColor(Qt::black), QColor(Qt::white)}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosJanelaPesquisaProdutos, CalculadoraDeDescontoDaOPrecoPromocional)
{
    // 100,00 less 12,5 % = 100 - 12,5 x 100 / 100 = 87,50
    Produto("P1", "PARAFUSO", "PCO_VENDA", "100");
    NaJanela([this](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        // The answer is queued before the call that asks for it, since CalculaDesconto shows its
        // prompt and finishes within the call. The percentage is typed with a decimal comma.
        tela->AnswerText("12,5");
        f.CalculaDesconto();
        // Guards the next line, as last() must not be called on an empty list.
        ASSERT_FALSE(tela->History().isEmpty());
        EXPECT_EQ(tela->History().last().text, "Preço Promocional : 87,50");
        tela->AnswerText("abc");
        // The call may end in an exception after showing its message. It is caught here so that
        // the message can still be checked.
        try {
            f.CalculaDesconto();
        } catch (const std::exception&) {
        }
        EXPECT_EQ(tela->History().last().text, "Valor abc inválido.");
    });
}

TEST_F(CasosJanelaPesquisaProdutos, AtivarProdutoSoParaOMestreEAlternaAMarca)
{
    Produto("P1", "PARAFUSO", "PRATIVO", "'S'");
    NaJanela([this](TfmPesquisaProdutos& f) {
        f.findChild<QCheckBox*>("ckInativo")->setChecked(true);
        Busca(f, "PARAFUSO");
        // IbUserName is a global, so it is put back straight after the refused call. The second
        // activation below depends on the original user, and so may whatever runs later.
        const QString antes = IbUserName;
        IbUserName = "VENDEDOR";
        try {
            f.AtivarProduto();
        } catch (const std::exception&) {
        }
        IbUserName = antes;
        EXPECT_EQ(tela->History().last().text, "Operação permitida apenas usuário Mestre.");
        // Read from the table, not from the grid, to show that the refusal came before any write:
        // the mark is still "S".
        EXPECT_EQ(Valor("select PRATIVO from ACEC1101 where CODIGO = 'P1'").toString(), "S");
        f.AtivarProduto();   // SYSDBA is a master user
        EXPECT_EQ(tela->History().last().text, "Operação efetuada com sucesso!");
        // The same action that was refused above now turns "S" into "N". It toggles the mark and
        // does not merely set it to active.
        EXPECT_EQ(Valor("select PRATIVO from ACEC1101 where CODIGO = 'P1'").toString(), "N");
    });
}

} // namespace

// ---------------------------------------------------------------- the pickers

namespace pickers {

// Adds an open sales order to the window fixture, for the pickers that depend on its number and
// customer. A test calls Pedido before it opens the window.
class CasosSeletoresProdutos : public CasosJanelaPesquisaProdutos {
public:
    // The open order's header: number and customer.
    void Pedido(const QString& numero, const QString& cliente)
    {
        // The header is a table in memory. Its fields must exist before CreateDataSet, and the one
        // row is posted, so readers find a finished record and not one being edited.
        venda = std::make_unique<db::MemTable>("quVenda");
        venda->AddField("NUMERO_PEDIDO", db::FieldType::ftString, 20);
        venda->AddField("CODIGO_CLIENTE", db::FieldType::ftString, 5);
        venda->CreateDataSet();
        venda->Append();
        venda->FieldByName("NUMERO_PEDIDO").SetAsString(numero);
        venda->FieldByName("CODIGO_CLIENTE").SetAsString(cliente);
        venda->Post();
        // Receives a plain pointer to the header and no item dataset. The header stays owned by
        // `venda` and must live as long as `aberto`.
        aberto = std::make_unique<PedidoAbertoTeste>(venda.get(), nullptr);
    }
    void TearDown() override
    {
        // Released in this order because `aberto` was given a pointer to `venda`. The base is torn
        // down last, when neither is left.
        aberto.reset();
        venda.reset();
        CasosJanelaPesquisaProdutos::TearDown();
    }
    // Declared before `aberto`, so that destruction without TearDown, which runs in reverse order
    // of declaration, also releases the order before its header.
    std::unique_ptr<db::MemTable> venda;
    std::unique_ptr<PedidoAbertoTeste> aberto;
};

TEST_F(CasosSeletoresProdutos, ItemCotadoGravaUmaLinhaComOProximoCodigoDoPedido)
{
    // price 12,344 written 12,34; the order's last quoted row is 4, another order's 9: the new row is 5
    Produto("P1", "PARAFUSO", "PCO_VENDA, DESCONTO, PERCENTUAL_ICMS, AIQ_IPI", "12.344, 2, 18, 5");
    // The two rows differ in their order numbers, so the test can tell a maximum per order from
    // one over the table: 4 + 1 = 5 for '00123', against 9 + 1 = 10 if '00999' counted.
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID) values ('P1', 4, '00123', 'C')");
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID) values ('P1', 9, '00999', 'C')");
    Pedido("00123", "C0001");
    NaJanela([this](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        // The answer to the quantity prompt, queued before the click that raises it. It is the 3
        // expected in QUANTIDADE.
        tela->AnswerNumber(3);
        f.miInseriItemCotadoClick();
        EXPECT_EQ(tela->History().last().text, "Operação efetuada com sucesso!");
    });
    // Joins the columns in one text so that a single comparison covers the row. Money is
    // multiplied by 100 and cast, to avoid decimals: 12,34 gives 1234. TOTAL_UNIT and VALOR both
    // hold the price of one unit, not 3 x 12,34 = 37,02.
    EXPECT_EQ(Valor("select LXID || '|' || CODIGO || '|' || cast(QUANTIDADE as integer) || '|' || "
                    "cast(DESCONTO as integer) || '|' || cast(ICMS as integer) || '|' || cast(IPI as integer) || '|' || "
                    "cast(TOTAL_UNIT * 100 as integer) || '|' || cast(VALOR * 100 as integer) || '|' || CLCODIGO "
                    "from AVEC85LX where NUMERO_PEDIDO = '00123' and COD = 5")
                  .toString(),
              "C|P1|3|2|18|5|1234|1234|C0001");
    // The cast drops any time of day, leaving the date to compare with today's.
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from AVEC85LX where NUMERO_PEDIDO = '00123' and COD = 5")
                  .toDate(),
              QDate::currentDate());
}

TEST_F(CasosSeletoresProdutos, ItemCotadoComQuantidadeCanceladaGravaUm)
{
    Produto("P1", "PARAFUSO", "PCO_VENDA", "10");
    Pedido("", "C0001");   // an order without a number yet
    NaJanela([this](TfmPesquisaProdutos& f) {
        Busca(f, "PARAFUSO");
        // Makes the quantity prompt be cancelled. The item is written all the same, with quantity
        // 1.
        tela->Cancel(ui::PromptKind::Number);
        f.miInseriItemCotadoClick();
    });
    // With an empty order number the row is stored under '00000'. No row existed there, so the
    // numbering starts at COD 1.
    EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) || '|' || COD from AVEC85LX where NUMERO_PEDIDO = '00000'")
                  .toString(),
              "1|1");
}

TEST_F(CasosSeletoresProdutos, ClienteApenasPermitidoMostraSoOsProdutosComPrecoDele)
{
    Produto("P1", "PARAFUSO COM PRECO");
    Produto("P2", "PARAFUSO SEM PRECO");
    // Both products have a customer price, but for different customers, so a filter that just
    // asked whether a price exists would let P2 through.
    Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PXCODIGO, PDVALOR, PDSEQUENCIA) values ('P1', 'C0001', 1, 5, 1)");
    Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PXCODIGO, PDVALOR, PDSEQUENCIA) values ('P2', 'C0002', 1, 5, 2)");
    Empresa("CLAPENASPERMITIDO = 'S'");
    Pedido("00123", "C0001");
    // The caller's item table. The picker receives its field names as text, so they must match the
    // ones passed in the call below.
    db::MemTable itens("quVendaItem");
    itens.AddField("CODIGO", db::FieldType::ftString, 11);
    itens.AddField("QUANTIDADE", db::FieldType::ftFloat);
    itens.CreateDataSet();
    QStringList achados;
    // NaJanela cannot serve here, because it opens the picker for several products. The timer is
    // therefore set by hand, with the same rule: it comes before the call that blocks.
    QTimer::singleShot(0, [&achados] {
        ASSERT_NE(fmPesquisaProdutos, nullptr);
        TfmPesquisaProdutos& f = *fmPesquisaProdutos;
        Busca(f, "PARAFUSO");
        db::Query& q = f.quConsulta();
        for (q.First(); !q.Eof(); q.Next())
            achados << q.FieldByName("CODIGOPROD").AsString();
        f.SetModalResult(ui::mrCancel);
    });
    // A cancelled picker returns false and must leave the caller's table without a new row, which
    // the record count below confirms.
    EXPECT_FALSE(SelecionaInseriProduto("VENDA", &itens, "QUANTIDADE", "CODIGO", "", "", false, false, "", ""));
    EXPECT_EQ(achados, QStringList{"P1"});
    EXPECT_EQ(itens.RecordCount(), 0);
}

} // namespace pickers

// ---------------------------------------------------------------- the side views

namespace visoes {

// Runs a callback on the side views of a found product. The views are reached by name through
// Visao, or through Simulador for the margin table.
class CasosVisoesProdutos : public CasosJanelaPesquisaProdutos {
public:
    // The side views of the first product found for "PARAFUSO".
    void NasVisoes(std::function<void(TfmPesquisaProdutos&)> age)
    {
        NaJanela([age](TfmPesquisaProdutos& f) {
            Busca(f, "PARAFUSO");
            // On failure this leaves just the lambda: `age` is skipped, and NaJanela still closes
            // the window.
            ASSERT_GE(f.quConsulta().RecordCount(), 1);
            age(f);
        });
    }
    // Reads one column from top to bottom. A view that was never opened gives an empty list, and a
    // null is written as "null" to keep it apart from an empty text. The cursor is left at the
    // end, so a caller that reads fields afterwards must position it again.
    static QStringList Linhas(db::DataSet& ds, const QString& campo)
    {
        QStringList r;
        if (!ds.Active())
            return r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << (ds.FieldByName(campo).IsNull() ? QString("null") : ds.FieldByName(campo).AsString().trimmed());
        return r;
    }
};

TEST_F(CasosVisoesProdutos, SimuladorDaPrecoEMarkupSobreOCusto)
{
    // Rows 10 % (D), 20 % (null) and 30 % (X, not shown). Sale 100, cost 60:
    // 10 % -> 90,00 and 90 x 100 / 60 - 100 = 50 %; 20 % -> 80,00 and 80 x 100 / 60 - 100 = 33,33 %.
    Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (1, 20, 0, null, 5)");
    Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (2, 10, 0, 'D', 0)");
    Executa("insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (3, 30, 0, 'X', 0)");
    Produto("P1", "PARAFUSO", "PCO_VENDA, PCO_CUSTO", "100, 60");
    NasVisoes([](TfmPesquisaProdutos& f) {
        // The sale price and the cost are arguments, so the two calls in this test can differ in
        // cost alone.
        f.PesquisaOutrosSimulador(100, 60);
        db::MemTable& s = f.Simulador();
        // Sorted by percentage and not by insertion, since the 20 % row was inserted first.
        EXPECT_EQ(Linhas(s, "Indice"), (QStringList{"10", "20"}));
        // Linhas has left the cursor at the end.
        s.First();
        EXPECT_NEAR(s.FieldByName("Unitario").AsFloat(), 90.00, 1e-9);
        EXPECT_NEAR(s.FieldByName("Total").AsFloat(), 50.00, 1e-9);
        EXPECT_EQ(s.FieldByName("Margem").AsInteger(), 2);
        s.Next();
        EXPECT_NEAR(s.FieldByName("Unitario").AsFloat(), 80.00, 1e-9);
        EXPECT_NEAR(s.FieldByName("Total").AsFloat(), 80.0 * 100 / 60 - 100, 1e-9);
        // Qtde carries the TOTAL column of MARGENS, 5 for this row, while the simulator's own
        // Total is the markup.
        EXPECT_NEAR(s.FieldByName("Qtde").AsFloat(), 5, 1e-9);
        // no cost: the markup stays empty
        f.PesquisaOutrosSimulador(100, 0);
        // The markup divides by the cost, so a cost of 0 gives null instead of a number. Both rows
        // are still listed.
        EXPECT_EQ(Linhas(f.Simulador(), "Total"), (QStringList{"null", "null"}));
    });
}

TEST_F(CasosVisoesProdutos, FornecedoresESimilaresDoProduto)
{
    Produto("P1", "PARAFUSO");
    Produto("P2", "PARAFUSO SIMILAR", "PCO_VENDA, ESTOQUE", "7.5, 3");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F1', 'F', 'METALURGICA NORTE')");
    // The supplier code 'F1' ties this row, and the similar product's row below, to the name in
    // AUGC0501. Both views must show that name.
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('P1', 'F1', 'MN-77')");
    Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRCODIGOSIMILAR, FOCODIGO, PRPRCODIGOFABRICANTE) "
            "values ('P1', 1, 'P2', 'F1', 'FAB-9')");
    NasVisoes([](TfmPesquisaProdutos& f) {
        db::Query& fornecedores = f.Visao("quOutFornecedores");
        f.PesquisaOutrosFornecedores("P1", fornecedores);
        EXPECT_EQ(Linhas(fornecedores, "FNOME"), QStringList{"METALURGICA NORTE"});
        EXPECT_EQ(Linhas(fornecedores, "FICODIGOFORNECEDOR"), QStringList{"MN-77"});
        // Takes no query as argument, unlike the suppliers' call above. Its result is found in the
        // view quSimilares.
        f.PesquisaSimilares("P1");
        db::Query& similares = f.Visao("quSimilares");
        EXPECT_EQ(Linhas(similares, "PRPRCODIGOFABRICANTE"), QStringList{"FAB-9"});
        EXPECT_EQ(Linhas(similares, "FNOME"), QStringList{"METALURGICA NORTE"});
    });
}

TEST_F(CasosVisoesProdutos, OrdemDeProducaoReservadaDaAQuantidadeEquivalente)
{
    // Order 1, item KIT x 4 reserved; its composition keeps component C1 at 2,5 per kit: 4 x 2,5 = 10.
    // A generic component and an unreserved item do not show.
    Produto("KIT", "PARAFUSO KIT");
    Produto("C1", "COMPONENTE");
    Produto("C2", "GENERICO");
    Executa("insert into AGPC10OP (OPCODIGO, VECODIGO) values (1, '00042')");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA) "
            "values (1, 1, 'KIT', 4, 'S')");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA) "
            "values (1, 2, 'KIT', 9, 'N')");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('KIT', 1, 'C1', 2.5, 'N')");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('KIT', 2, 'C2', 1, 'S')");
    // Each entry fills one row in column order. The first is the one that should show, the second
    // is the generic C2, and the third repeats C1 under item 2, which is not reserved.
    for (const char* linha : {"1, 1, 'KIT', 1, 'C1'", "1, 1, 'KIT', 2, 'C2'", "1, 2, 'KIT', 1, 'C1'"})
        Executa(QString("insert into AGPC10OPCM (OPCODIGO, OPITSEQUENCIA, PRCODIGO, CMSEQUENCIA, CMCODIGO) values (") +
                linha + ")");
    NasVisoes([](TfmPesquisaProdutos& f) {
        f.PesquisaReservaOrdemProducao("", "");
        db::Query& op = f.Visao("quPesqOP");
        EXPECT_EQ(Linhas(op, "OPCODIGO"), QStringList{"1"});
        EXPECT_EQ(Linhas(op, "VECODIGO"), QStringList{"00042"});
        // One row proves both exclusions. Had item 2 counted, it would have added 9 x 2,5 = 22,5
        // as another row or to the quantity.
        ASSERT_EQ(op.RecordCount(), 1);
        op.First();
        EXPECT_NEAR(op.FieldByName("QTDEEQUIV").AsFloat(), 10.0, 1e-9);
    });
}

} // namespace visoes

