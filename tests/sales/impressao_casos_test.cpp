// The order window's print helpers, the personalised print's computed texts and the quotation print.
#include "ImpressaoPersonalizadaFixture.h"
#include "platform/report/Prepared.h"
#include "sales/uVendas.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasImpressaoPersonalizada.h"
#include "sales/uVendasOrcamento.h"

namespace {

class CasosImpressao : public ImpressaoPersonalizadaBase {
protected:
    // Every printed text of the prepared pages.
    static QStringList Textos(const report::PreparedReport& p)
    {
        QStringList t;
        for (const report::Page& pg : p.Pages)
            for (const report::PageItem& i : pg.items)
                if (i.type == report::PageItem::Type::Text)
                    t << i.text;
        return t;
    }
};

// One line per product with the summed quantity, after a header; code in 11, two blanks, quantity right in 11.
TEST_F(CasosImpressao, QuantidadePorCodigo)
{
    Pedido();
    Item("00001", 1, "P1", 2.5, 1);
    Item("00001", 2, "P2", 1.5, 1);
    Executa("update AVEC85IT set QUANTIDADE = 1234.5678 where COD = 2");   // the fixture writes six digits
    Item("00001", 3, "P1", 1.25, 1);
    QStringList linhas{"antes"};
    PVImpressaoTotalPorCodigo("00001", linhas);
    EXPECT_EQ(linhas, (QStringList{
                          QString::fromUtf8("Código     ") + "  " + "      Qtde.",
                          "P1         " + QString("  ") + "       3,75",   // 2,5 + 1,25
                          "P2         " + QString("  ") + " 1.234,5678",   // up to four decimals kept
                      }));
}

TEST_F(CasosImpressao, OrdemDosItensDoPedido)
{
    for (const auto& [valor, ordem] : {std::pair{"S", "Order by Prod.prPosicionamento, Loc.descricao"},
                                       {"P", "Order by  Prod.prPosicionamento"},
                                       {"Q", "Order by it.cod"},
                                       {"N", "Order by it.cod"}}) {
        Empresa(QString("PVLOCALIZACAO = '%1'").arg(valor));
        EXPECT_EQ(OrdemItensImpressaoPedido(), ordem) << valor;
    }
}

// The packages column keeps up to two decimals of a quantity that does not fill whole packs.
TEST_F(CasosImpressao, PersonalizadaEmbalagemFracionada)
{
    Bandas(5);
    Linha(5, "qrteProdQtdeEmb", 20, 8, 100, 1);
    Pedido();
    Item("00001", 1, "P1", 30, 2);   // QTDE_EMBALAGEM 12, packing "D": 30 / 12 = 2,5
    TqrVendasImpressaoPersonalizada r;
    r.GerarImpressaoPedidoVenda("00001", "", "PV");
    const auto emb = Impresso(r.Prepare(), "qrteProdQtdeEmb");
    ASSERT_TRUE(emb.has_value());
    EXPECT_EQ(emb->text, "2,5");
}

// The proposal's payment condition: the payment table's description after its caption.
TEST_F(CasosImpressao, OrcamentoCondicaoDePagamento)
{
    Pedido();
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('030', '30 dias')");
    Executa("update AVEC8501 set TABELA_VENCIMENTO = '030'");
    Item("00001", 1, "P1", 1, 10);
    Vendas().CarregaPedidoVendaComItens("00001", "");
    TfmVendasOrcamento r;
    const QStringList t = Textos(r.Prepare());
    EXPECT_TRUE(t.contains(QString::fromUtf8("Condição de Pgto: 30 dias"))) << t.join(" | ").toStdString();
}

// The variants: no fall-back identifier, and a second order joins without PVINTEGRAPENDENCIA.
TEST_F(CasosImpressao, VariantesM1EM2)
{
    using V = VarianteImpressaoPersonalizada;
    Bandas(5);
    Linha(5, "qrteProdCodigo", 20, 8, 10, 1);
    Pedido();
    Item("00001", 1, "Z9", 1, 10);
    Item("00001", 2, "A1", 1, 10);
    Pedido("00002");
    Item("00002", 3, "M5", 1, 10);   // its own sequence after both
    Empresa("PVLOCALIZACAO = 'Q', PVINTEGRAPENDENCIA = 'N'");
    auto codigos = [](const report::PreparedReport& p) {
        QStringList c;
        for (const report::Page& pg : p.Pages)
            for (const report::PageItem& i : pg.items)
                if (i.objectName == "qrteProdCodigo")
                    c << i.text;
        return c.join(",");
    };
    {
        TqrVendasImpressaoPersonalizada r;
        r.GerarImpressaoPedidoVenda("00001", "00002", "PV");
        EXPECT_EQ(r.IdLayout(), "5");
        EXPECT_EQ(codigos(r.Prepare()), "Z9,A1") << "the second order only with PVINTEGRAPENDENCIA";
    }
    for (V v : {V::M1, V::M2}) {
        sIdImpPV.clear();
        TqrVendasImpressaoPersonalizada vazio(v);
        vazio.GerarImpressaoPedidoVenda("00001", "", "PV");
        EXPECT_EQ(vazio.IdLayout(), "") << "the caller sets the layout";
        sIdImpPV = "5";
        TqrVendasImpressaoPersonalizada r(v);
        r.GerarImpressaoPedidoVenda("00001", "00002", "PV");
        EXPECT_EQ(codigos(r.Prepare()), "Z9,A1,M5") << int(v);
    }
}

}  // namespace
