// The customised order print read from what the page shows: the items' order and the address chosen.
#include "ImpressaoFortesFixture.h"
#include "sales/uVendas.h"

namespace {

class ImpressaoConferencia : public ImpressaoFortesBase {
public:
    // Layout `layout` with its bands and the item sequence, code and description printed.
    void Layout(int layout)
    {
        Bandas(layout);
        Linha(layout, "qrteProdSeq", 10, 8, 5, 1);
        Linha(layout, "qrteProdCodigo", 20, 8, 20, 1);
        Linha(layout, "qrlaPedidoVenda", 60, 12, 60, 5);
        Linha(layout, "qrtePedNumero", 30, 10, 150, 5);
    }
    // Prepares the report anew and returns the sequence numbers from top to bottom as printed,
    // which shows the order of the items.
    QStringList Sequencias(TfmVendasImpressaoPersonalizadaFortes& f)
    {
        return Textos(f.rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq");
    }
};

struct ConfCasoOrdemImpressa {
    const char* nome;
    const char* localizacao;
    QStringList sequencias;
};

class OrdemDosItens : public ImpressaoConferencia, public ::testing::WithParamInterface<ConfCasoOrdemImpressa> {};

// Option C sorts by product code: P1, P2, P3 are items 2, 1, 3. Option L sorts by LECODIGO: 001,
// 002, 003 are items 3, 1, 2. VEITORDEM would give 2, 3, 1 and the order of entry 1, 2, 3, so
// neither can pass for an expected result.
TEST_P(OrdemDosItens, ItensNaOrdemDaOpcao)
{
    Empresa(QString("PVLOCALIZACAO = '%1'").arg(GetParam().localizacao));
    Layout(5);
    Pedido();
    ItemPedido("00001", 1, "P2", 1, 10, "VEITORDEM = 3, LECODIGO = '002'");
    ItemPedido("00001", 2, "P1", 1, 10, "VEITORDEM = 1, LECODIGO = '003'");
    ItemPedido("00001", 3, "P3", 1, 10, "VEITORDEM = 2, LECODIGO = '001'");
    // P3 is missing from the seeded products and has to exist before Gera runs.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P3', 'Arruela', 1)");
    auto f = Gera();
    EXPECT_EQ(Sequencias(*f), GetParam().sequencias);
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdemDosItens,
                         ::testing::Values(ConfCasoOrdemImpressa{"codigo", "C", {"2", "1", "3"}},
                                           ConfCasoOrdemImpressa{"local", "L", {"3", "1", "2"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoConferencia, EnderecoDeEntregaEscolhido)
{
    Layout(5);
    Linha(5, "qrtePedCidade", 40, 8, 5, 30);
    Pedido();
    // The delivery city differs from the main one, so the printed city tells which address was
    // used.
    Executa("update AUGC0301 set CIDADE = 'PORTO ALEGRE', CIDADE_ENTREGA = 'CANOAS', ENDERECO_ENTREGA = 'Rua A, 1'");
    ItemPedido("00001", 1, "P1", 1, 10);
    // The question comes up inside Gera, so its answer is queued first; Pending at 0 afterwards
    // proves that it was asked.
    tela->AnswerQuestion("Entrega", "Deseja imprimir endereço Principal,de Entrega, ou de Cobrança?");
    auto f = Gera();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedCidade"), QStringList{"CANOAS"});
}

// The seeded customer has no delivery address, so the main city is printed without a question.
TEST_F(ImpressaoConferencia, ClienteSemOutrosEnderecosNaoEPerguntado)
{
    Layout(5);
    Linha(5, "qrtePedCidade", 40, 8, 5, 30);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10);
    auto f = Gera();   // the double fails on a question
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedCidade"), QStringList{"PORTO ALEGRE"});
}

} // namespace
