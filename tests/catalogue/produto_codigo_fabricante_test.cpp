// A clerk types a manufacturer's code or words of a description into an item line: one active product is
// taken at once, several are chosen in the picker, none is refused and the line keeps its product.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoCodigoFabricante.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisaProdutos.h"
#include <QApplication>
#include <QTimer>

namespace {

// Six products give each search a distinct outcome: AB123 belongs to one active product, XY9 to
// two active and one inactive, ABX to an inactive one alone. The target row stays in insert with
// "ANTES" in CODIGO, so a case can tell a column left alone from one that was written.
class CodigoFabricante : public BancoCatalogo {
protected:
    db::MemTable alvo{"quAlvo"};
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Produto("P0001", "PARAFUSO SEXTAVADO M8", "PRCODIGOFORNECEDOR, PRATIVO", "'AB123', 'S'");
        Produto("P0002", "PORCA", "PRCODIGOFORNECEDOR, PRATIVO", "'XY9', 'S'");
        Produto("P0003", "ARRUELA", "PRCODIGOFORNECEDOR, PRATIVO", "'XY9', 'S'");
        Produto("P0004", "ARRUELA VELHA", "PRCODIGOFORNECEDOR, PRATIVO", "'XY9', 'N'");
        Produto("P0005", "PINO D'AGUA", "PRCODIGOFORNECEDOR, PRATIVO", "'AB45', 'S'");
        Produto("P0006", "PINO VELHO", "PRCODIGOFORNECEDOR, PRATIVO", "'ABX', 'N'");
        alvo.AddField("CODIGO", db::FieldType::ftString, 11);
        alvo.CreateDataSet();
        alvo.Append();
        alvo.FieldByName("CODIGO").SetAsString("ANTES");
    }
    // While the picker is open: the codes it lists; then confirms the row of `escolhe` ("" cancels).
    QStringList listados;
    QString legenda;
    // Call this just before the search that opens the picker, since that call does not return
    // until the picker is answered. The timer looks every 10 ms for a visible picker, records what
    // it shows and sets its result. It stops itself only once it has seen the picker, so arm it
    // only where one opens. The choice is captured by value because the callback runs after this
    // method has returned.
    void NoPicker(const QString& escolhe)
    {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, escolhe] {
            if (!fmProdutoCodigoFabricante || !fmProdutoCodigoFabricante->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            TfmProdutoCodigoFabricante& f = *fmProdutoCodigoFabricante;
            legenda = f.windowTitle();
            listados.clear();
            for (f.quProd.First(); !f.quProd.Eof(); f.quProd.Next())
                listados << f.quProd.FieldByName("CODIGO").AsString();
            // Sorted so that the expectations do not depend on the order in which the picker lists
            // its rows.
            listados.sort();
            if (escolhe.isEmpty()) {
                f.SetModalResult(ui::mrCancel);
                return;
            }
            // The confirmed row is the current one of quProd, so the position has to be set before
            // the result.
            f.quProd.Locate("CODIGO", escolhe);
            f.SetModalResult(ui::mrOk);
        });
        timer->start();
    }
    QString Alvo() { return alvo.FieldByName("CODIGO").AsString(); }
};

// Typed in lower case against the stored AB123 and SEXTAVADO, so matching ignores case. No picker
// answer is armed: a single active match must fill the target directly.
TEST_F(CodigoFabricante, UmAtivoEntraNaHora)
{
    EXPECT_TRUE(SelecionaProdutoCodigoFabricante("ab123", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(Alvo(), "P0001");
    EXPECT_TRUE(SelecionaProdutoDescricao("sextavado", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(Alvo(), "P0001");
    QString texto;
    EXPECT_TRUE(SelecionaProdutoCodigoFabricanteString("ab123", texto));
    EXPECT_EQ(texto, "P0001");
    EXPECT_EQ(fmProdutoCodigoFabricante, nullptr);
}

TEST_F(CodigoFabricante, VariosSaoEscolhidosNoPicker)
{
    NoPicker("P0003");
    EXPECT_TRUE(SelecionaProdutoCodigoFabricante("XY9", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(legenda, "Pesquisa por Código do Fabricante");
    EXPECT_EQ(listados, (QStringList{"P0002", "P0003"})) << "the inactive one is left out";
    EXPECT_EQ(Alvo(), "P0003");
    EXPECT_EQ(fmProdutoCodigoFabricante, nullptr) << "freed in every case";

    // Put back so that the cancelled pick below can be told from the earlier P0003.
    alvo.FieldByName("CODIGO").SetAsString("ANTES");
    NoPicker("");
    EXPECT_FALSE(SelecionaProdutoCodigoFabricante("XY9", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(Alvo(), "ANTES");

    NoPicker("P0005");
    // The approximate search takes "ab" as a beginning: AB123 and AB45 fit, ABX fits too but its
    // product is inactive.
    EXPECT_TRUE(SelecionaProdutoCodigoFabricanteAproximado("ab", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(listados, (QStringList{"P0001", "P0005"}));
    EXPECT_EQ(Alvo(), "P0005");

    NoPicker("P0003");
    // Descriptions match inside a word as well: "ar" is found in PARAFUSO and at the start of
    // ARRUELA, while PORCA has none.
    EXPECT_TRUE(SelecionaProdutoDescricao("ar", alvo.FieldByName("CODIGO")));
    EXPECT_EQ(legenda, "Pesquisa Por Descrição ");
    EXPECT_EQ(listados, (QStringList{"P0001", "P0003"}));
    EXPECT_EQ(Alvo(), "P0003");
}

// A text that matches no active product shows its message and raises db::EAbort, leaving the
// target as it was. ABX exists but is inactive, so it counts as not found. Texts with quotes are
// compared as plain text, and an empty text just returns false, with no exception.
TEST_F(CodigoFabricante, NadaEncontradoAvisaEInterrompe)
{
    struct Caso {
        const char* texto;
        bool descricao;
        const char* mensagem;
    } casos[] = {{"ZZZ", false, "Código no Fabricante Não Encontrado!"},
                 {"ABX", false, "Código no Fabricante Não Encontrado!"},
                 {"D'AGUA'", false, "Código no Fabricante Não Encontrado!"},
                 {"PARAFUSO' OR '1'='1", true, "Descrição Não Encontrada!"}};
    for (const Caso& c : casos) {
        EXPECT_THROW(c.descricao ? SelecionaProdutoDescricao(c.texto, alvo.FieldByName("CODIGO"))
                                 : SelecionaProdutoCodigoFabricante(c.texto, alvo.FieldByName("CODIGO")),
                     db::EAbort)
            << c.texto;
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
        EXPECT_EQ(Alvo(), "ANTES");
    }
    EXPECT_TRUE(SelecionaProdutoDescricao("D'AGUA", alvo.FieldByName("CODIGO"))) << "an apostrophe is matched as text";
    EXPECT_EQ(Alvo(), "P0005");
    EXPECT_FALSE(SelecionaProdutoCodigoFabricante("", alvo.FieldByName("CODIGO")));
    // All six products are still in the table after the searches with quotes in them.
    EXPECT_EQ(Conta("ACEC1101"), 6);
}

} // namespace
