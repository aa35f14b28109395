// The invoicing desk's queues as the clerk searches them: which orders and returns wait, the filters by text
// and branch, the count shown; the quantity an order item is invoiced by; and the window's buttons and popups
// under the company's settings.
#include "BancoDevolucao.h"
#include "core/uJanelasModulo.h"
#include "invoicing/uNotaFiscal.h"
#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include "platform/ui/DBGrid.h"
#include <QString>
#include <QStringList>

namespace fila_cego {

class FilasDoFaturamento : public BancoDevolucao {
protected:
    void TearDown() override
    {
        if (fmNotaFiscal)
            delete fmNotaFiscal;
        BancoDevolucao::TearDown();
    }
    QStringList Fila(int tipo, const QString& texto = {}, const QString& filial = {})
    {
        regras->rgTipo = tipo;
        regras->rgCampo = 0;
        regras->rgOrdem = 0;
        regras->edTexto = texto;
        regras->edFilial = filial;
        regras->bbPesquisarClick();
        QStringList numeros;
        for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
            numeros << regras->quPedido.FieldByName(tipo == 0 ? "NUMERO_PEDIDO" : "DECODIGO").AsString();
        return numeros;
    }
};

// Only orders waiting for their invoice: not operation "00000", not AUX2 "1" or "4", not already invoiced.
TEST_F(FilasDoFaturamento, SoPedidosQueEsperamNota)
{
    Pedido("00043");
    Executa("update AVEC8501 set OPERACAO = '00000' where NUMERO_PEDIDO = '00043'");
    Pedido("00044");
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00044'");
    Pedido("00045");
    Executa("update AVEC8501 set AUX2 = '4' where NUMERO_PEDIDO = '00045'");
    Pedido("00046");
    Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00046'");
    Pedido("00047");
    EXPECT_EQ(Fila(0), (QStringList{"00042", "00047"}));
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 2");
    EXPECT_EQ(regras->gbPesquisaPedido, "Pedidos de Vendas na Fila de Impressão");
}

// Under PVUNIRSOMAR "A" two numbers with a comma list exactly those; otherwise the text is contained.
TEST_F(FilasDoFaturamento, NumerosSeparadosPorVirgula)
{
    for (const char* p : {"00043", "00142", "00420"})
        Pedido(p);
    Empresa("PVUNIRSOMAR = 'A'");
    EXPECT_EQ(Fila(0, "00042,00420"), (QStringList{"00042", "00420"}));
    EXPECT_EQ(Fila(0, "0042"), (QStringList{"00042", "00420"}));
    Empresa("PVUNIRSOMAR = 'N'");
    EXPECT_EQ(Fila(0, "142"), QStringList{"00142"});
    EXPECT_TRUE(Fila(0, "00042,00420").isEmpty());
}

// The branch typed narrows the queue; under UGFILTRAFILIAL "T" only the connected branch ever shows.
TEST_F(FilasDoFaturamento, FilialDaFila)
{
    Executa("insert into EA (CODIGO, ESTADO) values ('02', 'SP')");
    Pedido("00050");
    Executa("update AVEC8501 set VELOCAL = '02' where NUMERO_PEDIDO = '00050'");
    EXPECT_EQ(Fila(0, {}, "02"), QStringList{"00050"});
    EXPECT_EQ(Fila(0), (QStringList{"00042", "00050"}));
    Empresa("UGFILTRAFILIAL = 'T'");
    EXPECT_EQ(Fila(0, {}, "02"), QStringList{});
    EXPECT_EQ(Fila(0), QStringList{"00042"});
}

// The returns' queue: those sent to the queue ("N"); the number by its first five characters.
TEST_F(FilasDoFaturamento, FilaDasDevolucoes)
{
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 7");
    Devolucao(8);
    Devolucao(9);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = 8");
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 9");
    EXPECT_EQ(Fila(1), (QStringList{"7", "9"}));
    EXPECT_EQ(regras->gbPesquisaPedido, "Pedidos de Devolução na Fila de Impressão");
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 2");
    Devolucao(12345);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 12345");
    EXPECT_EQ(Fila(1, "1234567"), QStringList{"12345"});   // its first five characters: "12345"
}

// The quantity an order item is invoiced by: the printed one under NFQTDEIMPRESSA "S" with a manual option.
TEST_F(FilasDoFaturamento, QuantidadeDoItemAFaturar)
{
    Executa("update AVEC85IT set VEQUANTIDADEIMPRESSA = 5 where NUMERO_PEDIDO = '00042' and COD = 1");
    regras->quPedidoItem.Close();
    regras->MostraVendasProdutos("00042", {}, {}, {}, false, false);
    ASSERT_TRUE(regras->quPedidoItem.Locate("CODIGO", "P1"));
    EXPECT_DOUBLE_EQ(regras->RetornaQuantidadeNormalImpressaPV(), 3);   // NFQTDEIMPRESSA off
    Empresa("NFQTDEIMPRESSA = 'S'");
    EXPECT_DOUBLE_EQ(regras->RetornaQuantidadeNormalImpressaPV(), 3);   // option "N"
    Executa("update AVEC85IT set VEITOPCAOMANUAL = 'I' where NUMERO_PEDIDO = '00042' and COD = 1");
    regras->MostraVendasProdutos("00042", {}, {}, {}, false, false);
    ASSERT_TRUE(regras->quPedidoItem.Locate("CODIGO", "P1"));
    EXPECT_DOUBLE_EQ(regras->RetornaQuantidadeNormalImpressaPV(), 5);
}

// The window: the print buttons named after the electronic document in use; under PVCONTACOMISSAO "6" the
// invoices' popup offers only the pre-registration's commands.
TEST_F(FilasDoFaturamento, BotoesEPopupPelaEmpresa)
{
    Empresa("NFE = 'S', NFSE = 'N'");
    AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
    ASSERT_NE(fmNotaFiscal, nullptr);
    auto* imprimir = fmNotaFiscal->findChild<QPushButton*>("bbImprimir");
    auto* reimprimir = fmNotaFiscal->findChild<QPushButton*>("bbReimprimir");
    ASSERT_TRUE(imprimir && reimprimir);
    EXPECT_EQ(imprimir->text(), "Processar NF-e");
    EXPECT_EQ(reimprimir->text(), "Situação NF-e");
    delete fmNotaFiscal;
    Empresa("NFE = 'N', NFSE = 'N', PVCONTACOMISSAO = '6'");
    AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
    ASSERT_NE(fmNotaFiscal, nullptr);
    EXPECT_EQ(fmNotaFiscal->findChild<QPushButton*>("bbImprimir")->text(), "&Imprimir");
    QMenu& menu = fmNotaFiscal->PopupNota();
    auto* grade = fmNotaFiscal->findChild<ui::DBGrid*>("dbgdNota");
    ASSERT_NE(grade, nullptr);
    emit grade->customContextMenuRequested(QPoint(1, 1));   // the clerk's right click on the invoices
    menu.hide();
    QStringList visiveis;
    for (QAction* a : menu.actions())
        if (a->isVisible() && !a->isSeparator())
            visiveis << a->text();
    EXPECT_EQ(visiveis, (QStringList{"Alterar  N&umeração", "Pesquisa Saídas", "Pesquisa Entradas", "Abrir Pedido",
                                     "Abrir Documento"}));
}

} // namespace fila_cego
