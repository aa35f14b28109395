// The purchase-order window over the purchasing datasets: the menu's class, numbering, stepping, the unit
// switch, the price basis, the price search, the contacts call, deleting, the payable forecast, the cargo
// protocol, receiving, and the print.
#include "BancoJanelas.h"
#include "auxwindows/uCompras.h"
#include "auxwindows/uComprasImp.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "principal/uMenuPrincipal.h"
#include "products/dmCompras.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include <QFile>
#include <QMenu>
#include <QPrinterInfo>
#include <QLineEdit>
#include <QTest>
#include <QDialog>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QComboBox>
#include <QApplication>
#include "products/uServicosProdutos.h"
#include "support/OutraEstacao.h"

namespace {

// Fixture for the purchase-order tests. LinhasDeTodoCaso supplies partners and products, Ordem45
// and Itens45 add order 45 when a case wants it, and Abre loads the dataset and shows the window.
// Most expected figures below trace back to these rows, so changing a quantity, price, weight or
// code here shifts several assertions.
class ComprasJanela : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        // The contact fields feed the printed order: both phones, address, district, postcode and
        // city are matched there, and FOBS2 is expected back as the destination e-mail.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FFONE1, FFAX, FENDERECO, FBAIRRO, FCEP, FCIDADE, FUF, FOBS2) "
                "values ('00003', 'RECICLA LTDA', 'F', '(11) 4444-0000', '(11) 4444-0001', 'RUA A, 10', 'CENTRO', "
                "'01000-000', 'SAO PAULO', 'SP', 'compras@recicla.com')");
        // Type N marks this partner as acceptable for the responsible employee and unacceptable as
        // a supplier; both sides are exercised below.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00008', 'JOSE COMPRADOR', 'N')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'OUTRO FORNECEDOR', 'F')");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, CODCABECALHO) values (77, 'GRUPO OC', '1')");
        // P1 belongs to supplier 00003 and carries that supplier's code on the product row itself,
        // so REC-01 is found without any AUGM2101 row.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, COD_FORNECEDOR, PRCODIGOFORNECEDOR, PESO_BRUTO, "
                "PESO_MERCADORIA, UNIDADE_MEDIDA) values ('P1', 'PRODUTO UM', 77, '00003', 'REC-01', 1.2, 1.0, 'UN')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, COD_FORNECEDOR, PESO_BRUTO, PESO_MERCADORIA, "
                "UNIDADE_MEDIDA) values ('P2', 'PRODUTO DOIS', 77, '00009', 0.5, 0.4, 'UN')");
        // P3 belongs to another supplier, has no code from 00003 and weighs zero. It is the case
        // where the print falls back to the product's own code and the weight totals gain nothing.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, COD_FORNECEDOR, PESO_BRUTO, PESO_MERCADORIA, "
                "UNIDADE_MEDIDA) values ('P3', 'PRODUTO TRES', 77, '00009', 0, 0, 'UN')");
        // P2 belongs to 00009, yet 00003 also sells it as X99 at 4.80. This row feeds both the
        // supplier code on the print and the single line of the price search.
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR, PCO_VENDA) values "
                "('P2', '00003', 'X99', 4.80)");
    }
    void SetUp() override
    {
        BancoJanelas::SetUp();
        // The empty FAX matters: the print must show the company phone alone, with no slash after
        // it.
        Empresa("FONE = '(11) 3333-0000', FAX = ''");
    }
    void TearDown() override
    {
        // The windows go before the base class tears down, since they still work on its datasets.
        // Deleting a null pointer does nothing, so cases that opened no window need no check.
        delete fmComprasTorlan;
        delete fmCompras;
        BancoJanelas::TearDown();
    }
    // Stores the header of order 45 for supplier 00003, with payment condition T3 and cost centre
    // 3. The tests pass 'C' in baixado to get a quotation, and a total of their own where the
    // instalments depend on it.
    void Ordem45(const QString& baixado = "O", double total = 47.00)
    {
        // The total is formatted with two decimals and a point, as SQL needs: 900 becomes 900.00.
        // The first arg fills %1 and the second then fills %2, so their order must follow the
        // markers.
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, CODIGO_FORNECEDOR, LOCAL_PEDIDO, CONDICAO_PAGAMENTO, "
                        "DATA_EMISSAO, TOTAL_DOCUMENTO, CCCODIGO, BAIXADO, FRETE_CF, TOTAL_IPI) values (45, '00003', "
                        "'01', 'T3', '2024-01-10', %1, 3, '%2', 'C', 0)")
                    .arg(total, 0, 'f', 2)
                    .arg(baixado));
    }
    // Needs Ordem45 first for the header. Quantities add up to 10 + 4 + 2 = 16, and the gross
    // values to 25.00 + 20.00 + 2.00 = 47.00, the default total of Ordem45; the 10 in DESCONTO of
    // the first item is not taken off that figure.
    void Itens45()
    {
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, VALOR_UNITARIO, DESCONTO) values "
                "(45, 1, 'P1', 10, 2.50, 10)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, VALOR_UNITARIO, DESCONTO) values "
                "(45, 2, 'P2', 4, 5.00, 0)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, VALOR_UNITARIO, DESCONTO) values "
                "(45, 3, 'P3', 2, 1.00, 0)");
    }
    // Loads the purchasing dataset before the form exists, so the window comes up already on the
    // order. Rows must be inserted before this call. Cases that start without a stored order leave
    // pedido at -1.
    TfmComprasTorlan& Abre(int pedido = -1)
    {
        dmCompras()->CarregarCompras(pedido);
        auto& f = ui::CreateForm(fmComprasTorlan);
        f.Show();
        return f;
    }
};

TEST_F(ComprasJanela, OMenuAbreATorlanMaximizadaENaoModal)
{
    const auto tabela = TabelaMenuPrincipal();
    // The entry is looked up by its name rather than by position, so reordering the menu does not
    // disturb this case.
    auto item = std::find_if(tabela.begin(), tabela.end(),
                             [](const ItemMenuPrincipal& i) { return QString(i.nome) == "miPrincFornecOrdemCompra"; });
    ASSERT_NE(item, tabela.end());
    ASSERT_NE(item->comando.alvo.classe, nullptr);
    EXPECT_STREQ(item->comando.alvo.classe, "TfmComprasTorlan");
    AbrirJanelaModulo("TfmComprasTorlan", ModoJanela::PrimeiroUso, "Ordem de Compra");
    ASSERT_NE(fmComprasTorlan, nullptr);
    // The caller passes just "Ordem de Compra"; the prefix in the title is added while the window
    // is opened.
    EXPECT_EQ(fmComprasTorlan->windowTitle(), "Pcc01 - Ordem de Compra");
    EXPECT_EQ(fmComprasTorlan->objectName(), "fmComprasTorlan");
    EXPECT_TRUE(fmComprasTorlan->isMaximized());
    EXPECT_FALSE(fmComprasTorlan->isModal());
}

// An item the database refuses (another station holds its sequence) stays in the grid as typed, and the clerk is
// told why; it is never dropped unseen.
TEST_F(ComprasJanela, ItemRecusadoPeloBancoFicaNaGradeComOMotivo)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    test::OutraEstacao outra(caminhoBanco);
    // The other connection takes sequence 4, the next one after the three items of Itens45, and
    // holds it until Desfaz. The window's new item therefore collides with it on saving.
    outra.Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (45, 4, 'P2', 1)");
    f.Itens().Append();
    f.Itens().FieldByName("CODIGO").SetText("P3");
    f.Itens().FieldByName("QUANTIDADE").SetText("2");
    // Clears earlier messages so that LastMessage below can come from this save alone.
    tela->Clear();
    errosEsperados = 1;
    ui::Guard([&] { f.btSalvarClick(); });
    EXPECT_EQ(f.Itens().State(), db::DataSetState::dsInsert) << "the typed item stays";
    EXPECT_EQ(f.Itens().FieldByName("CODIGO").AsString(), "P3");
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao gravar o item da Ordem de Compra.")))
        << tela->LastMessage().toStdString();
    // Undoing the other station's insert frees the sequence, and the same pending item is saved
    // again without being retyped.
    outra.Desfaz();
    ui::Guard([&] { f.btSalvarClick(); });
    // Two rows match because Itens45 already holds P3 with quantity 2 as item 3; the second is the
    // one typed here. A count of 1 would mean the item was lost, 3 that it was stored twice.
    EXPECT_EQ(Conta("ACOC80IT", "where NUMERO_PEDIDO = 45 and CODIGO = 'P3' and QUANTIDADE = 2"), 2) << "saved once free";
}

// With no orders stored the next number is 1. The number box stays open until the first successful
// save, then locks.
TEST_F(ComprasJanela, ProximoNumeroNaTabelaVaziaESalvarDesabilitaONumero)
{
    auto& f = Abre();
    f.ProcuraNumero();
    EXPECT_EQ(f.Compra().FieldByName("NUMERO_PEDIDO").AsInteger(), 1);
    EXPECT_TRUE(f.NumeroPedido().isEnabled());
    f.Compra().FieldByName("CODIGO_FORNECEDOR").SetAsString("00003");
    f.btSalvarClick();
    EXPECT_FALSE(f.NumeroPedido().isEnabled());
    EXPECT_EQ(Conta("ACOC8001", "where NUMERO_PEDIDO = 1"), 1);
    // Order 1 is the sole one stored, so stepping back has nowhere to go and must stay on it.
    f.sbAnteriorClick();
    EXPECT_EQ(f.Compra().FieldByName("NUMERO_PEDIDO").AsInteger(), 1);
}

// UGALTERAUNIDADE = 'S' opens the unit column for editing. On screen the column is bound to
// OCITUNIDADE, but the saved layout must name it UNIDADE_MEDIDA.
TEST_F(ComprasJanela, UnidadeEditavelEGravadaComoUnidadeMedida)
{
    Empresa("UGALTERAUNIDADE = 'S'");
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    ui::GridColumn* c = f.Grade().FindColumn("OCITUNIDADE");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->ReadOnly);
    // The name is taken before Close, because the grid belongs to the window being closed. Closing
    // is also what writes the layout file.
    const QString arquivo = ArquivoLayoutGrade(f.Grade().objectName());
    f.Close();
    QFile layout(ArquivoLayoutGrade("dbgdItens"));
    QFile outro(arquivo);
    // The layout is read under the name dbgdItens when that file exists, otherwise under the
    // grid's own object name.
    QFile& lido = layout.exists() ? layout : outro;
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QString texto = QString::fromUtf8(lido.readAll());
    EXPECT_TRUE(texto.contains("UNIDADE_MEDIDA"));
    EXPECT_FALSE(texto.contains("OCITUNIDADE"));
}

TEST_F(ComprasJanela, BaseDePrecoNoPopup)
{
    Ordem45();
    auto& f = Abre(45);
    QAction* custo = nullptr;
    for (QAction* a : f.Popup().actions())
        if (a->text() == "Preço de Custo")
            custo = a;
    ASSERT_NE(custo, nullptr);
    f.miPrecoClick(custo);
    EXPECT_EQ(f.Compra().FieldByName("AUX2").AsString(), "CUSTO");
    // Raises the signal the menu sends before it opens, so the check marks are refreshed without
    // showing a popup that would wait for the user.
    emit f.Popup().aboutToShow();
    for (QAction* a : f.Popup().actions())
        if (a->isCheckable()) {
            // The checkable entries behave as one choice: the chosen basis is ticked and the
            // others are not.
            EXPECT_EQ(a->isChecked(), a == custo) << a->text().toStdString();
        }
}

TEST_F(ComprasJanela, F8MostraOsPrecosDoProdutoPorFornecedor)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    Retrato(f, "ordem-compra");
    f.Itens().Locate("CODIGO", "P2");
    QString titulo;
    QStringList linhas, titulos;
    // The handler has to be registered before the search starts, because the search runs modally
    // and does not return until its window is closed. Results are copied into local variables
    // there, as the dataset may be gone afterwards.
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        auto& p = dynamic_cast<TfmPesquisa&>(*w);
        db::DataSet* ds = p.dbgdPesquisa->DataSet();
        // DisplayText gives the price as the clerk sees it, so the stored 4.80 is expected as
        // 4,80.
        for (ds->First(); !ds->Eof(); ds->Next())
            linhas << ds->FieldByName("FORNECEDOR").AsString() + "|" + ds->FieldByName("FNOME").AsString() + "|" +
                          ds->FieldByName("PCO_VENDA").DisplayText();
        for (int i = 0; i < p.dbgdPesquisa->ColumnCount(); ++i)
            if (p.dbgdPesquisa->Columns(i).Visible)
                titulos << p.dbgdPesquisa->Columns(i).Caption();
    });
    f.PesquisaProdutoPreco();
    EXPECT_EQ(titulo, "Pesquisa de Preços do Produto \"PRODUTO DOIS\"");
    // Only 00003 is listed. P2's own supplier, 00009, has no price row in AUGM2101 and so does not
    // appear.
    EXPECT_EQ(linhas, QStringList{"00003|RECICLA LTDA|4,80"});
    EXPECT_EQ(titulos, (QStringList{"Código", "Fornecedor", "Preço Custo", "% Desc.", "% ICMS", "% IPI"}));
}

// The order has a header but no items, so there is no product to search for; the search must stop
// with a message.
TEST_F(ComprasJanela, F8SemProdutoAvisa)
{
    Ordem45();
    auto& f = Abre(45);
    ui::Guard([&f] { f.PesquisaProdutoPreco(); });
    EXPECT_EQ(tela->LastMessage(), "Selecione um produto para pesquisa de preços.");
}

TEST_F(ComprasJanela, ContatoComFornecedorChamaOPacote)
{
    Ordem45();
    auto& f = Abre(45);
    // The answer is set up before the click, so the recorded call has a reply waiting. The first
    // argument must be the supplier code of the open order.
    gravador->AnswerWith("Mor3Cli70", "SelecionaCadastroContatoFornecedores", {});
    f.sbContatoClick();
    const auto chamadas = gravador->CallsOf("Mor3Cli70", "SelecionaCadastroContatoFornecedores");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "00003");
}

// One confirmation covers both tables: the items go together with the header, leaving no orphan
// rows in ACOC80IT.
TEST_F(ComprasJanela, ExcluirApagaItensECabecalho)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    tela->AnswerQuestion("Sim", "Deseja excluir o registro corrente ?");
    f.btExcluirClick();
    EXPECT_EQ(Conta("ACOC80IT", "where NUMERO_PEDIDO = 45"), 0);
    EXPECT_EQ(Conta("ACOC8001", "where NUMERO_PEDIDO = 45"), 0);
}

TEST_F(ComprasJanela, PrevisaoDeContasAPagarChamaODesdobramento)
{
    Ordem45("O", 900.00);
    // three instalments 30 days apart from the order's date: 900,00 in three of 300,00 due 9 Feb, 10 Mar, 9 Apr
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
            "values ('T3', '30/60/90', 3, '30', '30', 'A')");
    // Cost centre 3 is the CCCODIGO that Ordem45 stores, and T3 above is its payment condition;
    // the generated instalments copy both.
    Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (3, 'COMPRAS')");
    auto& f = Abre(45);
    tela->AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    f.sbPrevisaoClick();
    // Order 45 is filed as document 1000045. The dates count 30 days at a time, not calendar
    // months: 10 January gives 9 February, then 10 March because 2024 has a 29 February, then 9
    // April.
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA_DOCUMENTO as integer) || '/' || cast(VALOR_DCTO as numeric(15, 2)) "
                    "|| '/' || cast(DATA_VCTO as date), ' ') from (select * from ACPC6001 where NUMERO_DOCUMENTO = "
                    "'1000045' and CODIGO_FORNECEDOR = '00003' order by SEQUENCIA_DOCUMENTO)")
                  .toString(),
              "1/300.00/2024-02-09 2/300.00/2024-03-10 3/300.00/2024-04-09");
    // The distinct list collapses to one entry only if all the instalments share the same place,
    // type, status, condition, issue date, cost centre and note. One differing row would add a
    // second entry and fail the comparison.
    EXPECT_EQ(Valor("select list(distinct PGLOCAL || '/' || TIPO_DCTO || '/' || SITUACAO || '/' || TVCODIGO || '/' || "
                    "cast(DATA_EMISSAO as date) || '/' || CCCODIGO || '/' || OBSERVACAO) from ACPC6001")
                  .toString(),
              "01/D/V/T3/2024-01-10/3/Conta Gerada como Previsão de Ordem de Compra");
    EXPECT_EQ(Conta("ARQLOG", "where ACAO = 'Gerou Previsão de Contas à Pagar' and OBSERVACAO = 'O.C.:45' and TABELA = 'acpc6001'"), 1);
}

// When instalments already exist the window asks before showing them. No payment condition is
// stored here, so the rows shown are the ones inserted below.
TEST_F(ComprasJanela, PrevisaoExistentePerguntaEMostraAsParcelas)
{
    Ordem45("O", 900.00);
    int seq = 0;
    // The sequence is padded to two digits, giving 01, 02 and 03.
    for (const char* v : {"2024-02-09", "2024-03-10", "2024-04-09"})
        Executa(QString("insert into ACPC6001 (PGLOCAL, LOCAL, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO,"
                        " VALOR_DCTO, DATA_VCTO, DATA_EMISSAO) values ('01', '1', '00003', '1000045', '%1', 300, "
                        "'%2', '2024-01-10')")
                    .arg(++seq, 2, 10, QChar('0'))
                    .arg(v));
    auto& f = Abre(45);
    tela->AnswerQuestion("Não", "Já existe previsão");
    // Refusing must leave the viewer unopened, hence no text at all; the same click is then
    // repeated with the opposite answer.
    EXPECT_TRUE(TextosDoVisualizador([&] { f.sbPrevisaoClick(); }).isEmpty());
    tela->AnswerQuestion("Sim", "Já existe previsão");
    const QString texto = TextosDoVisualizador([&] { f.sbPrevisaoClick(); }).join('\n');
    EXPECT_TRUE(texto.contains("Parcelamento de Contas à Pagar"));
    // One amount per instalment makes three. "Parcelas" is expected once, and the title does not
    // add to that count, since "Parcelamento" does not contain it.
    EXPECT_EQ(texto.count("300,00"), 3) << texto.toStdString();
    EXPECT_EQ(texto.count("Parcelas"), 1);
}

// The payment condition is stored, so the zero total is what stops the forecast. The refusal comes
// before any instalment reaches ACPC6001.
TEST_F(ComprasJanela, PrevisaoDeValorZeroRecusada)
{
    Ordem45("O", 0);
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL) values ('T3', "
            "'30/60/90', 3, '30', '30')");
    auto& f = Abre(45);
    ui::Guard([&f] { f.sbPrevisaoClick(); });
    EXPECT_EQ(tela->LastMessage(), "Valor Inválido do Documento");
    EXPECT_EQ(Conta("ACPC6001", ""), 0);
}

TEST_F(ComprasJanela, ProtocoloDeCargaNovoOuCarregado)
{
    Ordem45();
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (45, 1, 'P1', 10)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (45, 2, 'P2', 4)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (45, 3, 'P3', 2)");
    auto& f = Abre(45);
    gravador->AnswerWith("Mor3Out70", "InserirPMCOrdemCompra", {});
    gravador->AnswerWith("Mor3Out70", "CarregaPMC", {});
    f.sbPMCClick();
    auto novo = gravador->CallsOf("Mor3Out70", "InserirPMCOrdemCompra");
    ASSERT_EQ(novo.size(), 1);
    // A new protocol receives the supplier, the order number and the summed item quantity: 10 + 4
    // + 2 = 16.
    EXPECT_EQ(novo[0].args, (QVariantList{"00003", 45, 16.0}));
    // Once a row ties protocol 12 to the order, the same button loads that protocol instead of
    // creating another.
    Executa("insert into ACOC81PM (PMCODIGO, OCCODIGO) values (12, 45)");
    f.sbPMCClick();
    auto carrega = gravador->CallsOf("Mor3Out70", "CarregaPMC");
    ASSERT_EQ(carrega.size(), 1);
    EXPECT_EQ(carrega[0].args, QVariantList{12});
}

TEST_F(ComprasJanela, ProtocoloDeOrdemZeroRecusado)
{
    auto& f = Abre();
    // A freshly appended order has no number yet, which the button treats as an invalid order.
    f.Compra().Append();
    ui::Guard([&f] { f.sbPMCClick(); });
    EXPECT_EQ(tela->LastMessage(), "OC inválida!");
}

TEST_F(ComprasJanela, NFDeEntradaAbreUmDocumentoDaOrdem)
{
    Ordem45();
    auto& f = Abre(45);
    f.sbNFEntradaClick();
    EXPECT_EQ(dmFiscal()->quMov.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(dmFiscal()->quMov.FieldByName("ORDEM_COMPRA").AsInteger(), 45);
    // The button leaves an unsaved fiscal document open in a data module that does not belong to
    // this window, so the pending insert is dropped here.
    dmFiscal()->quMov.Cancel();
}

// Prints order 45 with supplier codes and checks the text of the viewer. REC-01 comes from the
// product row, X99 from AUGM2101, and P3 keeps its own code. Net weight is 10 x 1.0 + 4 x 0.4 + 2
// x 0 = 11.60; gross is 10 x 1.2 + 4 x 0.5 + 2 x 0 = 14.00.
TEST_F(ComprasJanela, ImpressaoComCodigosDoFornecedorEPesos)
{
    Ordem45();
    Itens45();
    // A text filed under the order number belongs to that order, while the one under FIXO is
    // printed on it too. The order's own text must come first.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('45', 'C', -1, 'ENTREGAR PELA MANHA')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('FIXO', 'C', -1, "
            "'PAGAMENTO SOMENTE COM NF')");
    tela->AnswerQuestion("Sim", "código do fornecedor");
    tela->AnswerQuestion("Não", "complemento");
    const QString t = TextosDoVisualizador([] { ImprimeOrdemCompra(45); }).join('\n');
    for (const char* s : {"REC-01", "X99", "P3", "Código Fornecedor", "2,50", "5,00", "1,00", "CIF (Pago)",
                          "(11) 3333-0000", "(11) 4444-0000 / (11) 4444-0001", "RUA A, 10 - Bairro CENTRO - CEP 01000-000",
                          "SAO PAULO/SP", "Quantidade Total", "16,00", "Valor SubTotal", "47,00", "Peso Líquido: 11,60",
                          "Peso Bruto:   14,00", "ENTREGAR PELA MANHA", "PAGAMENTO SOMENTE COM NF"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("(11) 3333-0000 /"));
    EXPECT_LT(t.indexOf("ENTREGAR PELA MANHA"), t.indexOf("PAGAMENTO SOMENTE COM NF"));
    EXPECT_EQ(sEmailDestino, "compras@recicla.com");
}

// With BAIXADO = 'C' the order prints as a quotation: unit prices and weights are left out, while
// the IPI and total labels stay. Declining the supplier code makes P1 appear instead of REC-01.
TEST_F(ComprasJanela, CotacaoSemValoresNemPesos)
{
    Ordem45("C");
    Itens45();
    tela->AnswerQuestion("Não", "código do fornecedor");
    tela->AnswerQuestion("Não", "complemento");
    const QString t = TextosDoVisualizador([] { ImprimeOrdemCompra(45); }).join('\n');
    EXPECT_TRUE(t.contains("Cotação de Preço Nº:"));
    EXPECT_FALSE(t.contains("2,50"));
    EXPECT_FALSE(t.contains("Peso"));
    EXPECT_TRUE(t.contains("Valor IPI"));
    EXPECT_TRUE(t.contains("Valor Total"));
    EXPECT_TRUE(t.contains("P1"));
}

// OCORDEM = 'D' sorts the printed items by description, so DOIS, TRES, UM replaces the typed order
// UM, DOIS, TRES.
TEST_F(ComprasJanela, OrdemPorDescricaoEImpressoraDoArquivo)
{
    Empresa("OCORDEM = 'D'");
    Ordem45();
    Itens45();
    QFile ini(pasta.filePath("ACIPC.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Impressora_Padrao_Ordem_Compra]\r\nIMPRESSORA QUE NAO EXISTE\r\n");
    ini.close();
    // A printer named in the file but not installed on the station yields an empty name rather
    // than the name from the file.
    EXPECT_EQ(ImpressoraOrdemCompra(), "");
    tela->AnswerQuestion("Não", "código do fornecedor");
    tela->AnswerQuestion("Não", "complemento");
    const QString t = TextosDoVisualizador([] { ImprimeOrdemCompra(45); }).join('\n');
    EXPECT_LT(t.indexOf("PRODUTO DOIS"), t.indexOf("PRODUTO TRES")) << t.toStdString();
    EXPECT_LT(t.indexOf("PRODUTO TRES"), t.indexOf("PRODUTO UM"));
    // indexOf returns -1 for a missing text, which would satisfy the first comparison above; this
    // makes sure the product was printed.
    EXPECT_GE(t.indexOf("PRODUTO DOIS"), 0);
}

// With OCPERSONAL = 'S' the report is built without a single question and the supplier code is
// switched on by itself, in the column title as well as in each item.
TEST_F(ComprasJanela, ImpressaoPersonalizadaNaoPerguntaEUsaOCodigoDoFornecedor)
{
    Empresa("OCPERSONAL = 'S'");
    Ordem45();
    Itens45();
    TfmComprasImpressao r(45);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_TRUE(r.bCodigoFornecedor);
    QStringList codigos;
    for (r.QITEM.First(); !r.QITEM.Eof(); r.QITEM.Next())
        codigos << r.TextoCodigo();
    EXPECT_EQ(codigos, (QStringList{"REC-01", "X99", "P3"}));
    EXPECT_EQ(r.FindObject("qrlaCodigo")->Text, "Código Fornecedor");
}

// Prepare adds up the weights, so it must start from zero each time. If the sums carried over, the
// second run would give 23.2 and 28.0 instead of 11.6 and 14.0.
TEST_F(ComprasJanela, PesosRecomecamACadaImpressao)
{
    Ordem45();
    Itens45();
    // Building the report asks two questions, about the supplier code and the complement; one
    // answer is queued for each.
    tela->AnswerQuestion("Não").AnswerQuestion("Não");
    TfmComprasImpressao r(45);
    r.Prepare();
    const double liquido = r.rPesoLiquido, bruto = r.rPesoBruto;
    r.Prepare();
    EXPECT_DOUBLE_EQ(r.rPesoLiquido, liquido);
    EXPECT_DOUBLE_EQ(r.rPesoBruto, bruto);
    EXPECT_NEAR(liquido, 11.6, 1e-9);
    EXPECT_NEAR(bruto, 14.0, 1e-9);
}

// Answers the next partner picker with the first partner whose name holds the text.
void EscolheParceiro(const QString& nome)
{
    // Must be called before the click that opens the picker. The name is captured by value because
    // the handler runs after this function has returned. F3 then confirms the search.
    BancoJanelas::NaJanelaModal([nome](QWidget* w) {
        if (auto* e = w->findChild<QLineEdit*>("edTexto"))
            e->setText(nome);
        QTest::keyClick(w, Qt::Key_F3);
    });
}

// RECICLA is of type F, so picking it leaves the responsible field empty; JOSE, of type N, is
// accepted and stored as 00008.
TEST_F(ComprasJanela, FuncionarioResponsavelSoDoTipoN)
{
    Ordem45();
    auto& f = Abre(45);
    EscolheParceiro("RECICLA");
    f.sbPesqResponsavelClick();
    EXPECT_TRUE(f.Compra().FieldByName("FOCODIGORESPONSAVEL").AsString().isEmpty());
    EscolheParceiro("JOSE");
    f.sbPesqResponsavelClick();
    EXPECT_EQ(f.Compra().FieldByName("FOCODIGORESPONSAVEL").AsString(), "00008");
}

// The refused choice must not touch the order: the supplier stays 00003.
TEST_F(ComprasJanela, FornecedorDeOutroTipoRecusado)
{
    Ordem45();
    auto& f = Abre(45);
    EscolheParceiro("JOSE");
    ui::Guard([&f] { f.sbPesqFornecedorClick(); });
    EXPECT_EQ(tela->LastMessage(), "Prestador selecionado não é do tipo Fornecedor");
    EXPECT_EQ(f.Compra().FieldByName("CODIGO_FORNECEDOR").AsString(), "00003");
}

// Any plate typed is saved on the order, but a cargo protocol is requested only when the plate
// matches a vehicle in AUGC20EV. The single call at the end therefore comes from ABC-1234, not
// from ZZZ-0000.
TEST_F(ComprasJanela, PlacaGravadaEProtocoloSoDeVeiculoCadastrado)
{
    Ordem45();
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA) values (1, 'V', 'ABC-1234')");
    auto& f = Abre(45);
    gravador->AnswerWith("Mor3Out70", "InserirPMCOrdemCompra", {});
    tela->AnswerMaskedText("ZZZ-0000");
    f.sbPlacaClick();
    EXPECT_EQ(Valor("select OCPLACA from ACOC8001 where NUMERO_PEDIDO = 45").toString(), "ZZZ-0000");
    EXPECT_TRUE(gravador->CallsOf("Mor3Out70", "InserirPMCOrdemCompra").isEmpty());
    tela->AnswerMaskedText("ABC-1234");
    f.sbPlacaClick();
    EXPECT_EQ(Valor("select OCPLACA from ACOC8001 where NUMERO_PEDIDO = 45").toString(), "ABC-1234");
    EXPECT_EQ(gravador->CallsOf("Mor3Out70", "InserirPMCOrdemCompra").size(), 1);
}

TEST_F(ComprasJanela, AnaliseDoProdutoDeUmMes)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    QStringList visto;
    // The service entry is shared, so the previous one is kept and put back. The replacement
    // refers to local variables of this test and must not outlive it.
    auto anterior = ServicosProdutos().SelecionaAnaliseProduto;
    ServicosProdutos().SelecionaAnaliseProduto = [&](const QString& p, const QString& de, const QString& ate) {
        visto = {p, de, ate};
    };
    f.Itens().First();
    f.miAnaliseProdutoClick();
    ServicosProdutos().SelecionaAnaliseProduto = anterior;
    const QDate hoje = QDate::currentDate();
    // The period runs from one month ago to today. addMonths stays inside the shorter month, so 31
    // March would start at the last day of February.
    EXPECT_EQ(visto, (QStringList{"P1", hoje.addMonths(-1).toString("dd/MM/yy"), hoje.toString("dd/MM/yy")}));
}

TEST_F(ComprasJanela, F9AbreAPesquisaDeProdutos)
{
    Ordem45();
    auto& f = Abre(45);
    QString tipo;
    // The search blocks until closed, so its object name is noted from inside; an empty name
    // afterwards means no window opened.
    NaJanelaModal([&](QWidget* w) { tipo = w->objectName(); });
    f.PesquisaInsereProduto();
    EXPECT_FALSE(tipo.isEmpty()) << "the product search opens";
    EXPECT_FALSE(f.FiltroEnterAtivo()) << "nothing inserted: Return keeps its meaning";
}

// The Return filter turns the key into a step to the next cell, from column 2 to 3 here, but must
// leave multi-line boxes alone, even in another dialog, where Return still breaks the line.
TEST_F(ComprasJanela, EnterViraTabForaDasCaixasDeVariasLinhas)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    f.AtivaEnterComoTab();
    ui::DBGrid& g = f.Grade();
    g.setFocus();
    g.setCurrentIndex(g.model()->index(0, 2));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.currentIndex().column(), 3) << "Return moves to the next cell";
    QDialog caixa;
    auto* memo = new QPlainTextEdit(&caixa);
    caixa.show();
    memo->setFocus();
    QTest::keyClicks(memo, "A");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "B");
    EXPECT_EQ(memo->toPlainText(), "A\nB");
    f.Close();
    // Closing schedules the window's deletion, which needs an event loop to happen. Delivering the
    // deferred deletes by hand lets the pointer be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmComprasTorlan, nullptr) << "closing frees the window and takes the filter away";
}

// Without a supplier the save is refused, and since nothing was stored the number must remain
// editable.
TEST_F(ComprasJanela, SalvarSemFornecedorRecusadoEONumeroContinuaLiberado)
{
    auto& f = Abre();
    f.ProcuraNumero();
    ui::Guard([&f] { f.btSalvarClick(); });
    EXPECT_TRUE(tela->MessageTexts().join("|").contains("Fornecedor inválido")) << tela->MessageTexts().join("|").toStdString();
    EXPECT_TRUE(f.NumeroPedido().isEnabled());
}

// Counterpart of the unknown-printer case: a name that matches an installed printer is returned as
// written. Stations without printers skip it, having no name to use.
TEST_F(ComprasJanela, ImpressoraInstaladaNomeadaNoArquivoESelecionada)
{
    const QStringList instaladas = QPrinterInfo::availablePrinterNames();
    if (instaladas.isEmpty())
        GTEST_SKIP() << "no printer installed on this station";
    QFile ini(pasta.filePath("ACIPC.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Impressora_Padrao_Ordem_Compra]\r\n" + instaladas.first() + "\r\n").toUtf8());
    ini.close();
    EXPECT_EQ(ImpressoraOrdemCompra(), instaladas.first());
}

} // namespace

namespace {

// The item grid titles its columns in Portuguese, the column names never; the "..." of a column opens in the cell
// being typed, at its right edge, beside the text it serves.
TEST_F(ComprasJanela, GradeDeItensTituladaEComOBotaoNaCelula)
{
    Ordem45();
    Itens45();
    auto& f = Abre(45);
    // Keeps the window off the real screen while it is still laid out, so the cell and button
    // positions measured below are meaningful once events are processed.
    f.setAttribute(Qt::WA_DontShowOnScreen);
    QApplication::processEvents();
    ui::DBGrid& g = f.Grade();
    const std::pair<const char*, const char*> titulos[] = {{"CODIGO", "Produto"}, {"QUANTIDADE", "Quantidade"},
                                                           {"VALOR_UNITARIO", "Valor Unitário"},
                                                           {"QUANTIDADE_RECEBIDA", "Qtde. Recebida"},
                                                           {"OBSERVACAO", "Observação"}};
    for (const auto& [campo, titulo] : titulos) {
        ui::GridColumn* c = g.FindColumn(campo);
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_EQ(c->Caption(), QString::fromUtf8(titulo)) << campo;
    }
    // Setting the environment variable to a file path saves a picture of the window; otherwise
    // this step is passed over.
    if (const QString fotos = qEnvironmentVariable("MOR3_COMPRAS_FOTO"); !fotos.isEmpty())
        f.grab().save(fotos);
    for (int coluna = 0; coluna < g.ColumnCount(); ++coluna) {
        // A read-only cell opens no editor, so no button could appear in it.
        if (!g.Columns(coluna).EllipsisButton || g.Columns(coluna).ReadOnly)
            continue;
        // The model may have leading columns that the grid does not count. The difference between
        // the two counts shifts the index: 13 model columns against 12 grid columns would put grid
        // column 0 at model column 1.
        const QModelIndex celula = g.model()->index(0, coluna + (g.model()->columnCount() - g.ColumnCount()));
        g.setCurrentIndex(celula);
        // Going through the meta-object picks the one-argument edit slot by its signature.
        QMetaObject::invokeMethod(&g, "edit", Q_ARG(QModelIndex, celula));
        QApplication::processEvents();
        QToolButton* botao = nullptr;
        // Buttons of earlier cells may still exist as hidden children, so only a visible one
        // counts.
        for (QToolButton* b : g.viewport()->findChildren<QToolButton*>())
            if (b->isVisible())
                botao = b;
        ASSERT_NE(botao, nullptr) << g.Columns(coluna).FieldName.toStdString();
        const QRect rc = g.visualRect(celula);
        // The button's corner is mapped into viewport coordinates, the system visualRect uses;
        // otherwise the two rectangles could not be compared.
        const QRect rb(botao->mapTo(g.viewport(), QPoint(0, 0)), botao->size());
        EXPECT_TRUE(rc.contains(rb.center())) << g.Columns(coluna).FieldName.toStdString();
        EXPECT_LE(std::abs(rb.right() - rc.right()), 2) << g.Columns(coluna).FieldName.toStdString();
        // Escape closes the editor before the next column is tried, so its button is not mistaken
        // for the next one's.
        if (QWidget* foco = QApplication::focusWidget())
            QTest::keyClick(foco, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

} // namespace

namespace {

// A "..." searches for the box it sits beside: each one ends its box's row, touching it; the buttons beside the
// order number, which serve no box, tell what they do.
TEST_F(ComprasJanela, CadaReticenciasAoLadoDaSuaCaixa)
{
    auto& f = Abre();
    f.setAttribute(Qt::WA_DontShowOnScreen);
    QApplication::processEvents();
    int reticencias = 0;
    for (QToolButton* b : f.findChildren<QToolButton*>()) {
        if (b->text() != "..." || !b->isVisible())
            continue;
        ++reticencias;
        QWidget* caixa = nullptr;
        // Only siblings are considered, because geometry is relative to the parent and is
        // comparable just among them. A box matches when the vertical centres differ by at most 3
        // pixels and the gap is 0 to 4: a box ending at 200 accepts a button starting from 200 to
        // 204.
        for (QWidget* w : b->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)) && w->isVisible() &&
                std::abs(w->geometry().center().y() - b->geometry().center().y()) <= 3 &&
                b->geometry().left() - w->geometry().right() >= 0 && b->geometry().left() - w->geometry().right() <= 4)
                caixa = w;
        EXPECT_NE(caixa, nullptr) << b->objectName().toStdString() << " is beside no box";
    }
    // Pins the number of visible buttons, so the loop cannot pass by finding none; adding or
    // removing a search button means updating it.
    EXPECT_EQ(reticencias, 5);
}

} // namespace
