// Checks of the auxiliary windows written from what the clerk reads and the rows they leave.
#include "BancoJanelas.h"
#include "auxwindows/uProdutoContagemBal.h"
#include <QString>
#include <utility>
#include <vector>

namespace conferencia_janelas {

class ConfereSincronia : public BancoJanelas {};

// The nine figures over a negative stock sum and no cost on record: grouped thousands, a negative cost
// difference, the distance of the sums and no variation.
TEST_F(ConfereSincronia, FigurasDaSincronia)
{
    const struct {
        EstatisticaContagem e;
        std::vector<const char*> textos;
    } casos[] = {
        // no cost on record: the ratio stays 0,00; stock sum -4: |-4 - 6| = 10 and the variation 0,00
        {{3, 1, 6, -4, 0, 1234.5, 0}, {"3", "1", "1.234,50", "0,00", "0,00", "-1.234,50", "0,00", "10,00", "0,00"}},
    };
    const char* titulos[] = {"Produtos Cadastrados", "Produtos Contados", "Custo Médio Contado", "Preço Venda Contado",
                             "Custo Médio Atual", "Diferença Custo Médio", "% Variação Custo Médio",
                             "Diferença Sincronização", "% Variação (Estoque)"};
    for (const auto& c : casos) {
        const auto figuras = FigurasContagem(c.e);
        ASSERT_EQ(figuras.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(figuras[size_t(i)].first, QString::fromUtf8(titulos[i]));
            EXPECT_EQ(figuras[size_t(i)].second, QString::fromUtf8(c.textos[size_t(i)])) << titulos[i];
        }
    }
}

} // namespace conferencia_janelas
