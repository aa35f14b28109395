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

TEST_F(BuscaDeDevolucoes, SemFiltrosTodasPorNumero)
{
    Devolucao(12);
    Devolucao(9);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = 9");
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 12");
    janela = std::make_unique<TfmPesquisaDevolucao>();
    janela->show();
    janela->DefinePeriodo("  /  /  ", "  /  /  ");
    janela->bbOKClick();
    QStringList numeros, fila;
    for (janela->quDevolucao.First(); !janela->quDevolucao.Eof(); janela->quDevolucao.Next()) {
        numeros << janela->quDevolucao.FieldByName("DECODIGO").AsString();
        fila << janela->quDevolucao.FieldByName("DEFILAIMPRESSAO").DisplayText();
    }
    EXPECT_EQ(numeros, (QStringList{"7", "9", "12"}));
    EXPECT_EQ(fila, (QStringList{"Devolução na Fila de Impressão", "Nota Fiscal Impressa",
                                 "Devolução na Fila de Impressão"}));
    bool contou = false;
    for (int i = 0; i < janela->Status().Count(); ++i)
        contou = contou || janela->Status()[i].Text() == "Registros Encontrados: 3";
    EXPECT_TRUE(contou);
}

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
