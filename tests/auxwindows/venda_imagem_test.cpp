// Sale by picture on a real database: one button per group at its place, the scroll bar from six groups, the
// search, the configuration's messages and the items a touch adds to a new or the open order.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxwindows/uVendasImg.h"
#include "sales/dmVendas.h"
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Clients, operations and sellers come in pairs: Configura() uses the first of each, and the open
// order of a later test uses the second, which shows whose values end up in the header.
class VendaImagem : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'CLIENTE UM', 'SP')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'CLIENTE DOIS', 'SP')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00010', '2', 'VENDA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00020', '2', 'OUTRA')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'PRODUTO UM', 10, 'UN')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00030', 'VENDEDOR UM', 'V')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00031', 'VENDEDOR DOIS', 'V')");
    }
    // The window builds its buttons as it opens, so the groups and their picture must be in place
    // before the menu click. Group 001 has a real picture file, 002 points to one that does not
    // exist, and the other four have none.
    void SetUp() override
    {
        BancoJanelas::SetUp();
        QImage foto(16, 16, QImage::Format_RGB32);
        foto.fill(Qt::red);
        ASSERT_TRUE(foto.save(pasta.filePath("Bolos.jpg")));
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRFOTOMINI) values ('001', 'BOLOS', '" +
                pasta.filePath("Bolos.jpg") + "')");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRFOTOMINI) values ('002', 'TORTAS', 'C:\\Nada\\Tortas.jpg')");
        // Each text carries the inner quotes itself, so a single %1 between quotes expands to two
        // values: '003', 'DOCES'.
        for (const char* g : {"003', 'DOCES", "004', 'SALGADOS", "005', 'PAES", "006', 'TORTAS DOCES"})
            Executa(QString("insert into ACEC1201 (CODIGO, DESCRICAO) values ('%1')").arg(g));
        Empresa("ACEITA_NEGATIVO = 'S'");
        CliqueMenu("miPrincFaturamentoOutrosVendaImagem");
        ASSERT_NE(fmVendasImagem, nullptr);
    }
    void TearDown() override
    {
        FechaJanelasEPrincipal();
        BancoJanelas::TearDown();
    }
    TfmVendasImagem& J() { return *fmVendasImagem; }
    // A button is recognised by the group code in its tooltip. It is looked up again for each
    // click, and the result is null when no button has that code.
    QPushButton* Botao(const QString& grupo)
    {
        for (QPushButton* b : J().Botoes())
            if (b->toolTip() == grupo)
                return b;
        return nullptr;
    }
    void Configura()
    {
        J().Operacao().setText("00010");
        J().Cliente().setText("00001");
        J().Produto().setText("P1");
        J().Vendedor().setText("00030");
    }
};

TEST_F(VendaImagem, SeisBotoesEmSeusLugaresEABarra)
{
    EXPECT_EQ(J().windowTitle(), "Venda Por Imagem");
    QList<int> esquerdas;
    for (QPushButton* b : J().Botoes())
        esquerdas << b->x();
    // The buttons stand 140 pixels apart starting at 3, and the panel takes 140 for each plus 6:
    // six give 846, and the two left by the search give 286.
    EXPECT_EQ(esquerdas, QList<int>({3, 143, 283, 423, 563, 703}));
    EXPECT_EQ(J().PainelImagem().width(), 846);
    // isVisibleTo() asks about the bar relative to its window, so the answer does not depend on
    // the window itself being shown.
    EXPECT_TRUE(J().Barra().isVisibleTo(&J()));
    EXPECT_EQ(J().Barra().maximum(), 106);
    ASSERT_NE(Botao("001"), nullptr);
    EXPECT_FALSE(Botao("001")->icon().isNull());
    // A picture that cannot be found leaves a button without an icon, not a missing button.
    EXPECT_TRUE(Botao("002")->icon().isNull());
    Retrato(J(), "venda_por_imagem");

    // The search ignores case and matches part of the description, so "torta" finds both TORTAS
    // and TORTAS DOCES.
    J().Grupo().setText("torta");
    J().btPesquisarClick();
    EXPECT_EQ(J().Botoes().size(), 2);
    EXPECT_EQ(J().PainelImagem().width(), 286);
    EXPECT_FALSE(J().Barra().isVisibleTo(&J()));
    J().Grupo().setText("XYZ");
    J().btPesquisarClick();
    EXPECT_TRUE(J().Botoes().isEmpty());
}

// The calculation depends on the number of groups alone, so it needs no database or window. Five
// groups take 706 and do not scroll; the sixth brings the bar and a range of 106.
TEST(GeometriaGrupos, CincoSemBarraSeisComBarra)
{
    EXPECT_FALSE(CalculaGeometriaGrupos(5).barraVisivel);
    EXPECT_EQ(CalculaGeometriaGrupos(5).largura, 706);
    EXPECT_EQ(CalculaGeometriaGrupos(5).maximo, 0);
    EXPECT_TRUE(CalculaGeometriaGrupos(6).barraVisivel);
    EXPECT_EQ(CalculaGeometriaGrupos(6).maximo, 106);
}

// The settings are checked in the order client, product, operation, and a touch stops at the first
// one missing. Filling them one at a time brings out each message in turn, and no order may have
// been created along the way.
TEST_F(VendaImagem, ConfiguracaoIncompletaNaoGrava)
{
    Botao("001")->click();
    EXPECT_EQ(tela->LastMessage(), "Informe um cliente válido na aba configuração");
    J().Cliente().setText("00001");
    Botao("001")->click();
    EXPECT_EQ(tela->LastMessage(), "Informe um produto válido na aba configuração");
    J().Produto().setText("P1");
    Botao("001")->click();
    EXPECT_EQ(tela->LastMessage(), "Informe uma operação válida na aba configuração");
    EXPECT_EQ(Conta("AVEC8501"), 0);
}

// The first touch creates the order and the second adds to it, hence one header and two items.
// Both items carry the configured product and differ in the group that was touched.
TEST_F(VendaImagem, DoisToquesNumPedidoNovo)
{
    Configura();
    J().MostraNomes();
    EXPECT_EQ(J().NomeDe("Cliente"), "CLIENTE UM");
    EXPECT_EQ(J().NomeDe("Operacao"), "VENDA");
    Botao("001")->click();
    Botao("002")->click();
    // The commit comes before the counts, so that they look at what was really written, and keeps
    // the transaction in use.
    dmGlobal->ConfirmaRetendo();
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '|' || OPERACAO || '|' || CODIGO_VENDEDOR from AVEC8501").toString(),
              "00001|00010|00030");
    EXPECT_EQ(Coluna("select CODIGO || ':' || GRCODIGO from AVEC85IT order by COD"), QStringList({"P1:001", "P1:002"}));
}

TEST_F(VendaImagem, OPedidoAbertoRecebeOItemEMantemOCabecalho)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, CODIGO_VENDEDOR, DATA_EMISSAO) "
            "values ('00200', '01', '00002', '00020', '00031', current_date)");
    // The order is loaded before the settings are filled in with other values. The touch must add
    // its item to 00200 and leave the client, operation and seller of that order as they were.
    dmVendas()->CarregaPedidoVenda("00200");
    Configura();
    J().QuantidadeImpressa().setChecked(true);
    // With the box ticked, the touch asks for a number, so the 3 is queued before the click. The
    // cast in the query below makes it read "3" without decimals.
    tela->AnswerNumber(3);
    Botao("003")->click();
    dmGlobal->ConfirmaRetendo();
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '|' || OPERACAO || '|' || CODIGO_VENDEDOR from AVEC8501 "
                    "where NUMERO_PEDIDO = '00200'").toString(),
              "00002|00020|00031");
    EXPECT_EQ(Coluna("select CODIGO || ':' || GRCODIGO || ':' || cast(VEQUANTIDADEIMPRESSA as integer) from AVEC85IT "
                     "where NUMERO_PEDIDO = '00200'"),
              QStringList({"P1:003:3"}));
}

// The key is sent straight to the window, so the result does not depend on which control has the
// focus. The pointer becomes null once the pending delete has been delivered.
TEST_F(VendaImagem, CtrlIFecha)
{
    QKeyEvent ctrlI(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier);
    QApplication::sendEvent(&J(), &ctrlI);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendasImagem, nullptr);
}

} // namespace
