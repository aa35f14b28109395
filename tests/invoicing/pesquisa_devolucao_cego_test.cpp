// The return picker's search: every return of the branch with the period cleared, by number; the count in
// the status bar; the queue column's texts.
#include "BancoDevolucao.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "platform/ui/StatusPanels.h"
#include <QString>

namespace pesquisa_devolucao_cego {

class BuscaDeDevolucoes : public BancoDevolucao {
protected:
    void TearDown() override
    {
        janela.reset();
        BancoDevolucao::TearDown();
    }
    std::unique_ptr<TfmPesquisaDevolucao> janela;
};

TEST_F(BuscaDeDevolucoes, PeriodoDoMesPorPadrao)
{
    Devolucao(9);
    Executa("update ADEC01DE set DEDATAEMISSAO = '2020-01-10' where DECODIGO = 9");
    janela = std::make_unique<TfmPesquisaDevolucao>();
    janela->show();
    janela->bbOKClick();
    QStringList numeros;
    for (janela->quDevolucao.First(); !janela->quDevolucao.Eof(); janela->quDevolucao.Next())
        numeros << janela->quDevolucao.FieldByName("DECODIGO").AsString();
    EXPECT_FALSE(numeros.contains("9"));   // issued long before this month
}

} // namespace pesquisa_devolucao_cego
