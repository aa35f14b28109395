// The return search: filters as parameters, the count of what it lists, the queue state in words, the items
// of one return and the pick.
#include "BancoDevolucao.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

// Runs the return search without showing it: a test sets filters, calls bbOKClick and reads the
// listed numbers, the status panels or the items. SetUp provides four returns, 7, 12, 112 and 20,
// with 20 in branch 02, so that number and branch filters give different lists. The last test
// drops this window and goes through SelecionaDevolucao, which opens its own.
class PesquisaDevolucao : public BancoDevolucao {
public:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        // A null queue flag must not keep the return out of the list.
        Executa("update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = 7");
        for (int n : {12, 112})
            Devolucao(n);
        Executa("insert into ADEC01DE (DECODIGO, DELOCAL, FNCODIGO, OFCODIGO, DEDATAEMISSAO) values (20, '02', '00007', "
                "'11', current_date)");
        janela = std::make_unique<TfmPesquisaDevolucao>();
        janela->DefinePeriodo("  /  /  ", "  /  /  ");
    }
    void TearDown() override
    {
        janela.reset();
        BancoDevolucao::TearDown();
    }
    // Walks the result from the first row and leaves the cursor at the end; no rows give an empty
    // string.
    QString Numeros()
    {
        QStringList n;
        db::Query& q = janela->quDevolucao;
        for (q.First(); !q.Eof(); q.Next())
            n << q.FieldByName("DECODIGO").AsString();
        return n.join(",");
    }
    std::unique_ptr<TfmPesquisaDevolucao> janela;
};

TEST_F(PesquisaDevolucao, FiltrosEContagem)
{
    janela->bbOKClick();
    EXPECT_EQ(Numeros(), "7,12,20,112");
    EXPECT_EQ(janela->Status()[1].Text(), "Registros Encontrados: 4");
    EXPECT_EQ(janela->Status()[0].Text(), "Total de Registros: 4");
    janela->Filtro("edNumero").setText("12");
    // In this mode 12 also matches 112.
    janela->Onde(2);
    janela->bbOKClick();
    EXPECT_EQ(Numeros(), "12,112");
    EXPECT_EQ(janela->Status()[1].Text(), "Registros Encontrados: 2");
    // Filters stay set between searches, so each one is cleared before the next is tried.
    janela->Filtro("edNumero").clear();
    janela->Filtro("edFilial").setText("02");
    janela->bbOKClick();
    EXPECT_EQ(Numeros(), "20");
    janela->Filtro("edFilial").clear();
    // The apostrophe would end a quoted SQL text; as a parameter it is plain data, and the search
    // simply finds nothing.
    janela->Filtro("edFornecedor").setText("O'BRIEN");
    janela->bbOKClick();
    EXPECT_EQ(Numeros(), "");
}

TEST_F(PesquisaDevolucao, FilaEmPalavrasEItens)
{
    janela->Filtro("edNumero").setText("7");
    janela->Onde(0);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 7");
    janela->bbOKClick();
    EXPECT_EQ(janela->quDevolucao.FieldByName("DEFILAIMPRESSAO").DisplayText(), "Devolução na Fila de Impressão");
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = 7");
    // The list shows the new flag after searching again.
    janela->bbOKClick();
    EXPECT_EQ(janela->quDevolucao.FieldByName("DEFILAIMPRESSAO").DisplayText(), "Nota Fiscal Impressa");
    janela->VisualizarProdutosClick();
    ASSERT_EQ(janela->quItens.RecordCount(), 2);
    janela->quItens.First();
    EXPECT_EQ(janela->quItens.FieldByName("DEITVALOR").DisplayText(), "10,00");
    janela->quItens.Next();
    EXPECT_EQ(janela->quItens.FieldByName("DEITVALORTOTAL").DisplayText(), "90,00");
}

TEST_F(PesquisaDevolucao, DuploCliqueEscolhe)
{
    janela.reset();
    // Queued first, because SelecionaDevolucao blocks in its modal window until the double click
    // picks the row.
    QTimer::singleShot(0, [] {
        auto* w = dynamic_cast<TfmPesquisaDevolucao*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->DefinePeriodo("  /  /  ", "  /  /  ");
        w->Filtro("edNumero").setText("7");
        w->Onde(0);
        w->bbOKClick();
        w->dbgdDevolucaoDblClick();
    });
    int numero = 0;
    QString filial;
    EXPECT_TRUE(SelecionaDevolucao(numero, filial));
    EXPECT_EQ(numero, 7);
    EXPECT_EQ(filial, "01");
}

} // namespace
