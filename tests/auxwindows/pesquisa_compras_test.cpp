// The purchase-order search on a small set of orders: the number search with its statuses and colours, the
// situation and type conditions, the item search, the picker's double click on an item, the branch preset,
// bound texts and the failure message.
#include "BancoJanelas.h"
#include "auxwindows/uPesqComp.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "products/dmCompras.h"
#include <QLineEdit>

namespace {

// Builds five purchase orders in different states of delivery and checks how the search window
// filters, labels and colours them. Pesquisa applies a filter, presses the search button and reads
// one column from whichever dataset that kind of search fills. Cor and the status checks then work
// on the row where the window's query stands, so they need a search that lists the order first.
// Cases that depend on a company setting change it before Abre creates the window.
class PesquisaCompras : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'RECICLA LTDA', 'F')");
        for (const char* p : {"'P1', 'PRODUTO UM'", "'P2', 'PRODUTO DOIS'", "'P3', 'PRODUTO TRES'"})
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values (%1)").arg(p));
        // Situation 9 is the one order 7 points to; its colour matters only when UGCOLORIRSITUACAO
        // is on.
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASCOR) values (9, 'ATRASADA', 'clYellow')");
        // Order 12 is partly delivered: P1 has 10 of 10 received, P2 has 0 of 5.
        Ordem(12, "O");
        Item(12, 1, "P1", 10, 10);
        Item(12, 2, "P2", 5, 0);
        Ordem(120, "O");
        // More received than ordered (5 against 4) still counts as delivered.
        Item(120, 1, "P3", 4, 5);
        // A quotation with no items at all, which the status column reports as not delivered.
        Ordem(312, "C");
        Ordem(45, "O");
        // Both items are written off with "S", which makes the whole order cancelled rather than
        // partly cancelled.
        Item(45, 1, "P2", 2, 0, "S");
        Item(45, 2, "P3", 2, 0, "S");
        Ordem(7, "E", "01", "9");
        Item(7, 1, "P3", 3, 0);
    }
    void TearDown() override
    {
        delete fmPesquisaCompras;
        BancoJanelas::TearDown();
    }
    void Ordem(int n, const char* tipo, const char* filial = "01", const char* situacao = "null")
    {
        // The situation goes in unquoted, so the default text "null" becomes an SQL NULL and "9" a
        // number.
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, BAIXADO, CODIGO_FORNECEDOR, LOCAL_PEDIDO, ASCODIGO) "
                        "values (%1, '%2', '00003', '%3', %4)")
                    .arg(n)
                    .arg(tipo, filial, situacao));
    }
    void Item(int n, int seq, const char* produto, double qtde, double recebida, const char* baixa = "")
    {
        Executa(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, "
                        "OCITBAIXA) values (%1, %2, '%3', %4, %5, '%6')")
                    .arg(n)
                    .arg(seq)
                    .arg(produto)
                    .arg(qtde)
                    .arg(recebida)
                    .arg(baixa));
    }
    TfmPesquisaCompras& Abre()
    {
        auto& f = ui::CreateForm(fmPesquisaCompras);
        f.Show();
        return f;
    }
    QStringList Pesquisa(TfmPesquisaCompras& f, const FiltroCompras& filtro, const char* coluna = "NUMERO_PEDIDO")
    {
        f.SetFiltro(filtro);
        f.BitBtn1Click();
        // Searches by item put their rows in the shared dm->quAux, the others in the window's own
        // query. The cast gives both branches the same type.
        db::DataSet& ds = PesquisaPorItem(filtro.campo) ? static_cast<db::DataSet&>(dm->quAux) : f.quConsulta;
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(coluna).AsString();
        return r;
    }
    ui::CellStyle Cor(TfmPesquisaCompras& f, int numero)
    {
        // CorDaOrdem reads the current row, so the query must stand on the order before it is
        // called. A number missing from the last search fails here.
        EXPECT_TRUE(f.quConsulta.Locate("NUMERO_PEDIDO", numero));
        ui::CellStyle s;
        CorDaOrdem(f.quConsulta, s);
        return s;
    }
};

TEST_F(PesquisaCompras, NumeroContendoListaDoMaiorParaOMenorComStatusECores)
{
    auto& f = Abre();
    FiltroCompras filtro;
    filtro.texto = "12";
    // "12" is looked for anywhere in the number, so 312 and 120 match as well as 12, while 45 and
    // 7 do not.
    EXPECT_EQ(Pesquisa(f, filtro), (QStringList{"312", "120", "12"}));
    auto status = [&](int n) {
        f.quConsulta.Locate("NUMERO_PEDIDO", n);
        return f.quConsulta.FieldByName("Entrega").AsString();
    };
    EXPECT_EQ(status(12), "Parcialmente");
    EXPECT_EQ(status(120), "Entregue");
    EXPECT_EQ(status(312), "Nao Entregue");
    // Relies on the line before it, which left the cursor on order 312.
    EXPECT_EQ(f.quConsulta.FieldByName("CANCELADO").AsInteger(), 1);
    EXPECT_EQ(Cor(f, 12).Background, QColor(255, 149, 149));
    EXPECT_EQ(Cor(f, 12).Foreground, QColor(Qt::white));
    EXPECT_EQ(Cor(f, 120).Background, QColor(Qt::red));
    EXPECT_EQ(Cor(f, 312).Background, QColor(234, 234, 234));
    // Order 45 is not in the result for "12", so its colours need a search of their own.
    filtro.texto = "45";
    Pesquisa(f, filtro);
    EXPECT_EQ(Cor(f, 45).Background, QColor(Qt::black));
    EXPECT_EQ(Cor(f, 45).Foreground, QColor(Qt::white));
    filtro.texto.clear();
    Pesquisa(f, filtro);
    Retrato(f, "pesquisa-ordem-compra");
}

struct CasoSituacao {
    const char* nome;
    const char* situacao;
    const char* tipo;
    QStringList esperado;   // by number, ascending
};
class PesquisaComprasSituacao : public PesquisaCompras, public ::testing::WithParamInterface<CasoSituacao> {};

TEST_P(PesquisaComprasSituacao, CondicaoDeCadaSituacao)
{
    auto& f = Abre();
    FiltroCompras filtro;
    filtro.situacao = QString::fromUtf8(GetParam().situacao);
    filtro.tipo = QString::fromUtf8(GetParam().tipo);
    QStringList r = Pesquisa(f, filtro);
    // Sorted as numbers, because as text "12" would come before "7".
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(r, GetParam().esperado);
}
// Order 45 is found as cancelled but also as open and as not delivered, so these conditions
// overlap. No order has only some items written off, which is why the partly cancelled case
// expects nothing. The last case leaves the situation open and filters by type alone, which finds
// the order stored with "C".
INSTANTIATE_TEST_SUITE_P(Casos, PesquisaComprasSituacao, ::testing::Values(
    CasoSituacao{"cancelado", "Cancelado", "Todos", {"45"}},
    CasoSituacao{"entregue", "Entregue", "Todos", {"120"}},
    CasoSituacao{"em_aberto", "Em Aberto", "Todos", {"7", "12", "45"}},
    CasoSituacao{"parcialmente", "Parcialmente Entregue", "Todos", {"12"}},
    CasoSituacao{"entregue_ou_parcial", "Entregue/Parcialmente", "Todos", {"12", "120"}},
    CasoSituacao{"nao_entregue", "Não Entregue", "Todos", {"7", "45", "312"}},
    CasoSituacao{"cancelado_parcial", "Cancelado Parcialmente", "Todos", {}},
    CasoSituacao{"cotacao", "Todas", "Cotação de Preços", {"312"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaCompras, PesquisaPorProdutoEDuploCliqueDevolveAPropriaOrdem)
{
    auto& f = Abre();
    FiltroCompras filtro;
    filtro.campo = "Produto";
    filtro.texto = "PRODUTO UM";
    EXPECT_EQ(Pesquisa(f, filtro, "CODIGO"), QStringList{"P1"});
    // Pesquisa ran to the end of quAux, and the field still reads its only row.
    EXPECT_EQ(dm->quAux.FieldByName("NUMERO_PEDIDO").AsInteger(), 12);
    filtro.situacao = "Entregue";
    // Order 12 as a whole is only partly delivered, yet its item P1, with 10 of 10 received, is
    // still found under "Entregue".
    EXPECT_EQ(Pesquisa(f, filtro, "CODIGO"), QStringList{"P1"});

    int escolhido = 0;
    // The picker uses the same global window pointer, so the window opened above has to go first.
    delete fmPesquisaCompras;
    // Registered before the call, because SelecionaCompra does not return until its modal window
    // closes. The cast to a reference throws if some other window comes up.
    NaJanelaModal([&](QWidget* w) {
        auto& j = dynamic_cast<TfmPesquisaCompras&>(*w);
        FiltroCompras porItem;
        porItem.campo = "Produto";
        porItem.texto = "PRODUTO UM";
        j.SetFiltro(porItem);
        j.BitBtn1Click();
        ui::Guard([&j] { j.dbgdItensDblClick(); });
    });
    ASSERT_TRUE(SelecionaCompra(escolhido));
    EXPECT_EQ(escolhido, 12);
}

TEST_F(PesquisaCompras, CorDaSituacaoComTextoPreto)
{
    Empresa("UGCOLORIRSITUACAO = 'S'");
    auto& f = Abre();
    Pesquisa(f, {});
    EXPECT_EQ(Cor(f, 7).Background, QColor(Qt::yellow));
    EXPECT_EQ(Cor(f, 7).Foreground, QColor(Qt::black));
}

TEST_F(PesquisaCompras, FilialPreenchidaAteOUsuarioLimpar)
{
    Empresa("UGFILTRAFILIAL = 'T'");
    Ordem(500, "O", "02");
    auto& f = Abre();
    // Pressed directly instead of through Pesquisa, whose SetFiltro would overwrite the branch the
    // window filled in by itself.
    f.BitBtn1Click();
    QStringList r;
    for (f.quConsulta.First(); !f.quConsulta.Eof(); f.quConsulta.Next())
        r << f.quConsulta.FieldByName("NUMERO_PEDIDO").AsString();
    EXPECT_FALSE(r.contains("500"));
    EXPECT_TRUE(r.contains("12"));
    // An empty filter clears the preset branch, and order 500 of branch 02 appears.
    EXPECT_TRUE(Pesquisa(f, {}).contains("500"));
}

TEST_F(PesquisaCompras, TextoDigitadoVinculadoEDataImpossivel)
{
    auto& f = Abre();
    FiltroCompras filtro;
    filtro.campo = "Fornecedor ";
    // Spliced into the SQL, this text would make the condition true for each row. As a bound value
    // it is just a supplier name that matches nothing and raises no message.
    filtro.texto = "12' or '1'='1";
    EXPECT_TRUE(Pesquisa(f, filtro).isEmpty());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(PesquisaCompras, DataImpossivelFalhaAPesquisaELimpaOTexto)
{
    auto& f = Abre();
    FiltroCompras filtro;
    filtro.campo = "Data da Emissão";
    f.SetFiltro(filtro);
    // Typed after SetFiltro so that the box holds something, and its being empty at the end proves
    // that the failure cleared it.
    f.Texto().setText("ALGO");
    auto* de = f.findChild<QLineEdit*>("edDataDe");
    ASSERT_NE(de, nullptr);
    de->setText("31/02/24");
    ui::Guard([&f] { f.BitBtn1Click(); });
    EXPECT_EQ(tela->LastMessage(), "Falha ao realizar pesquisa\rData inválida: 31/02/24. Informe a data no formato dd/mm/aa.");
    EXPECT_TRUE(f.Texto().text().isEmpty());
}

TEST_F(PesquisaCompras, OnLineCarregaAOrdemDaLinha)
{
    // Returns with the window still open, so the test can go on using it through the global
    // pointer.
    SelecionaCompraOnLine();
    ASSERT_NE(fmPesquisaCompras, nullptr);
    FiltroCompras filtro;
    filtro.texto = "120";
    Pesquisa(*fmPesquisaCompras, filtro);
    ASSERT_TRUE(fmPesquisaCompras->quConsulta.Locate("NUMERO_PEDIDO", 120));
    // Nothing is double-clicked here: standing on the row is enough to load order 120 into the
    // purchases module.
    EXPECT_EQ(dmCompras()->quCompra.FieldByName("NUMERO_PEDIDO").AsInteger(), 120);
}

} // namespace
