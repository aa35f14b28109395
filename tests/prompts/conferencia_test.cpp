// The filterable list on the screen: its size from the longest text and the filter by a fragment in any case.
#include "support/ApoioBusca.h"
#include "prompts/uAutorizacao.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

using teste::Filho;
using teste::Roteiro;

TEST(ConferenciaFiltraLista, FiltroPorTrechoEmQualquerCaixaELarguraMinima)
{
    // Texts of at most 6 characters: 7 * 6 = 42 < 292, so the window is 292 x 405.
    QSize tamanho;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        tamanho = d->size();
        auto* filtro = Filho<QLineEdit>(d, "EdFiltro");
        teste::Digita(filtro, "RRO");
        teste::Tecla(filtro, Qt::Key_Return);
        Filho<QPushButton>(d, "BtOK")->click();
    });
    QString escolhido;
    // "ferro" contains RRO in another case; "Barro" too; the first match after filtering is "ferro".
    EXPECT_TRUE(SelecionaFitraLista("Lista", "Campos", {"aço", "ferro", "Barro"}, escolhido));
    EXPECT_EQ(escolhido, "ferro");
    EXPECT_EQ(tamanho, QSize(292, 405));
}

TEST(ConferenciaFiltraLista, LarguraDeSeteVezesOTextoMaisLongo)
{
    // The longest text has 50 characters: 7 * 50 = 350 wide, 405 high.
    QSize tamanho;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        tamanho = d->size();
        Filho<QPushButton>(d, "BtOK")->click();
    });
    QString escolhido;
    EXPECT_TRUE(SelecionaFitraLista("Lista", "Campos", {"curto", QString(50, 'x')}, escolhido));
    EXPECT_EQ(escolhido, "curto");
    EXPECT_EQ(tamanho, QSize(350, 405));
}

} // namespace
