// The quotation window as a clerk drives it: the stock update, the orders, the item operations and the search.
// Each expected figure is worked out beside its case.
#include "JanelaOrcamentoTeste.h"
#include "core/uSessao.h"
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/uPesquisaOrcamento.h"
#include <QDate>
#include <functional>

namespace {

// Turns an exception of any type into true, so that a refused action does not end the test.
bool RecusouJanelaConf(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

class JanelaConferencia : public JanelaOrcamentoTeste {};

// ---------------------------------------------------------------- the stock update of a quotation

class EstoqueDoOrcamento : public JanelaConferencia {
public:
    // Quotation 00012 of kind "0" (an order-like kind) with P1 2 x 10 and P2 1 x 5, worth 25; 10 of each in stock.
    void Orcamento12(const QString& cabecalho = {})
    {
        Empresa("I_CR = 'N', UGLETRA = 'A'");
        Executa("update ACEC1101 set ESTOQUE = 10");
        // The total of 25 is 2 x 10 + 1 x 5, written by hand because Item does not touch the
        // header. AUX2 '0' replaces the '1' that Revisao stores.
        Revisao("00012", 1, "AUX2 = '0', VALOR_TOTAL = 25");
        // There is no where clause: the assignments reach every stored revision, so further
        // quotations belong after this call.
        if (!cabecalho.isEmpty())
            Executa("update AVEC85OR set " + cabecalho);
        Item("00012", 1, 1, "P1", 2, 10, "VEITENTREGA = 'I'");
        Item("00012", 1, 2, "P2", 1, 5, "VEITENTREGA = 'I'");
    }
    // Loads the quotation into the window and runs the stock update. The result is false both when
    // Estoque returns false and when it throws, because feito keeps its starting value. Changes to
    // the stored items must be made before this call.
    bool Atualiza(const OpcoesEstoque& opcoes = {})
    {
        TfmOrcamento& j = Abre("00012");
        bool feito = false;
        RecusouJanelaConf([&] { feito = j.Estoque("00012", opcoes); });
        return feito;
    }
};

// P2 is set to quantity 0 after the quotation is stored. With PVQUANTIDADE 'S' the update still
// succeeds, but only P1 gets a movement item.
TEST_F(EstoqueDoOrcamento, QuantidadeZeroFicaForaComPVQUANTIDADE)
{
    Orcamento12();
    Empresa("PVQUANTIDADE = 'S'");
    Executa("update AVEC85ORIT set QUANTIDADE = 0 where CODIGO = 'P2'");
    ASSERT_TRUE(Atualiza());
    EXPECT_EQ(Coluna("select CODIGOPRODUTO from ACEM14IT"), QStringList{"P1"});
}

// P1 has a discount of 5 while P2 keeps the 0 that Item stores. One item without a discount is
// enough to refuse the whole update, and no movement header may remain.
TEST_F(EstoqueDoOrcamento, DesdobradaExigeDescontoEmTodosOsItens)
{
    Orcamento12();
    Executa("update AVEC85ORIT set DESCONTO = 5 where CODIGO = 'P1'");
    OpcoesEstoque o;
    o.bDescontoPorItem = true;
    EXPECT_FALSE(Atualiza(o));
    EXPECT_TRUE(tela->MessageTexts().contains("Informe um desconto válido para todos itens!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
}

// ---------------------------------------------------------------- orders from the window

TEST_F(JanelaConferencia, SalvarOrcamentoDeTipoOrcamentoNaoGeraOrdemDeProducao)
{
    // GPGERAPV is switched on, so it is the kind of the quotation, AUX2 '1', that keeps the
    // production order from being made.
    Empresa("GPGERAPV = 'A'");
    Revisao("00042", 1, "AUX2 = '1'");
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    j.bbSalvarClick();   // no question: the double fails on any
    EXPECT_EQ(Conta("AGPC10OP"), 0);
}

// ---------------------------------------------------------------- item operations

class OperacoesItens : public JanelaConferencia {};

TEST_F(OperacoesItens, ValorDoDescontoPelosCentesimos)
{
    // 12,346 % counts as 12,35 %: 100 x 0,1235 x 1 = 12,35
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 100);
    TfmOrcamento& j = Abre("00042");
    j.VendaItemDescontoPercentualGeral(false, 12.346);
    // Without the rounding of the percentage the value would be 12,346. The select needs no where
    // clause, as one revision is stored.
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC85OR").toDouble(), 12.35);
}

TEST_F(OperacoesItens, FreteEstimadoEPrevisaoDeEntrega)
{
    // 1 + 2 units x 2,50 = 7,50
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Item("00042", 1, 2, "P2", 2, 5);
    TfmOrcamento& j = Abre("00042");
    // The number is asked for inside the operation, so the answer has to be waiting. The freight
    // counts units, 1 + 2 = 3, not the two item lines.
    tela->AnswerNumber(2.5);
    j.PVCalculoFreteEstimadoCorrente();
    EXPECT_DOUBLE_EQ(Valor("select VEFRETEESTIMADO from AVEC85OR").toDouble(), 7.5);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rValor Calculado: 7,50");
    tela->AnswerNumber(5);
    j.PVPrevisaoEntregaDias();
    // The cast drops any time of day, leaving the date 5 days from today.
    EXPECT_EQ(Valor("select cast(DATA_ENTREGA as date) from AVEC85OR").toDate(), QDate::currentDate().addDays(5));
}

// ---------------------------------------------------------------- the quotation search

class PesquisaConferencia : public JanelaConferencia {
public:
    // Gives the found quotations as "number:revision", in the order of the query. A query that was
    // never opened gives an empty list, just like a search without matches. The cursor is left at
    // the end.
    QStringList Lista(TfmPesquisaOrcamento& p)
    {
        QStringList l;
        db::Query& q = p.Consulta();
        if (!q.Active())
            return l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("NUMERO_PEDIDO").AsString() + ":" + q.FieldByName("NUMERO_REVISAO").AsString();
        return l;
    }
    // Works like Lista on the item query, but gives "number:product" and leaves out the revision.
    QStringList Itens(TfmPesquisaOrcamento& p)
    {
        QStringList l;
        db::Query& q = p.ItensConsulta();
        if (!q.Active())
            return l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("NUMERO_PEDIDO").AsString() + ":" + q.FieldByName("CODIGO").AsString();
        return l;
    }
};

// One search: campo, modo and texto go into the criterion, especifico into the company's
// UGESPECIFICOEMPRESA, and achados lists the matches in sorted order.
struct ConfCasoPesquisa {
    const char* nome;
    int campo, modo;
    const char* texto;
    int especifico;
    QStringList achados;
};

class PesquisaPorTexto : public PesquisaConferencia, public ::testing::WithParamInterface<ConfCasoPesquisa> {};

TEST_P(PesquisaPorTexto, ListaPeloCampoEModo)
{
    const ConfCasoPesquisa& c = GetParam();
    Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
    // 00120 is stored without ENTREGUE, so that column stays null there; the cases with an empty
    // text depend on it.
    Revisao("00012", 1, "ENTREGUE = 'caixa azul'");
    Revisao("00120", 1);
    Revisao("00300", 1, "ENTREGUE = 'azulejo'");
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento k;
    k.campo = c.campo;
    k.modo = c.modo;
    k.texto = c.texto;
    p.DefineCriterio(k);
    p.PesquisarPorPedido();
    QStringList achados = Lista(p);
    // Sorting makes the comparison independent of the order in which the search lists its matches.
    achados.sort();
    EXPECT_EQ(achados, c.achados);
}

// Field 0 searches the number and field 4 ENTREGUE; modes 0 to 3 are containing, starting, ending
// and equal. "012" equals 00012 only when compared as a number, under especifico 5. Containing an
// empty text drops the null of 00120, while equal to an empty text filters nothing and lists all
// three. "AZ" finds 'azulejo', so case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisaPorTexto,
    ::testing::Values(ConfCasoPesquisa{"contendo_12", 0, 0, "12", 0, {"00012:1", "00120:1"}},
                      ConfCasoPesquisa{"igual", 0, 3, "00012", 0, {"00012:1"}},
                      ConfCasoPesquisa{"igual_como_numero", 0, 3, "012", 5, {"00012:1"}},
                      ConfCasoPesquisa{"igual_texto_sem_numero", 0, 3, "012", 0, {}},
                      ConfCasoPesquisa{"contendo_vazio_nao_nulos", 4, 0, "", 0, {"00012:1", "00300:1"}},
                      ConfCasoPesquisa{"igual_vazio_todos", 4, 3, "", 0, {"00012:1", "00120:1", "00300:1"}},
                      ConfCasoPesquisa{"comecando", 4, 1, "AZ", 0, {"00300:1"}},
                      ConfCasoPesquisa{"terminando", 4, 2, "azul", 0, {"00012:1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Customer 09999 does not exist. The search by quotation drops such a header, while the search by
// item still lists its line.
TEST_F(PesquisaConferencia, ClienteQueFaltaSoApareceNosItens)
{
    Revisao("00012", 1, "CODIGO_CLIENTE = '09999'");
    Item("00012", 1, 1, "P1", 1, 10);
    TfmPesquisaOrcamento p;
    p.PesquisarPorPedido();
    EXPECT_EQ(Lista(p), QStringList{});
    p.PesquisarPorItem(false, false);
    EXPECT_EQ(Itens(p), QStringList{"00012:P1"});
}

TEST_F(PesquisaConferencia, ItensPelaDescricaoEmVendedorOuComprador)
{
    Revisao("00012", 1);
    Item("00012", 1, 1, "P1", 1, 10);   // Parafuso
    Item("00012", 1, 2, "P2", 1, 5);    // Porca
    // Fields 5 and 6 must both search the product description here: "PARAF" finds Parafuso in
    // spite of the case and leaves Porca out. A new search object for each field keeps the
    // criteria apart.
    for (int campo : {5, 6}) {
        TfmPesquisaOrcamento p;
        CriterioPesquisaOrcamento k;
        k.campo = campo;
        k.texto = "PARAF";
        p.DefineCriterio(k);
        p.PesquisarPorItem(false, false);
        EXPECT_EQ(Itens(p), QStringList{"00012:P1"}) << campo;
    }
}

// The balance is summed over the revisions of a number. Taken alone, revision 1 of 00012 has 3
// left and would be listed; revision 2 brings -3 and cancels it. 00013 has 1 - 0 = 1 and stays.
TEST_F(PesquisaConferencia, ApenasComSaldoSomaTodasAsRevisoes)
{
    // revision 1: 5 to deliver, 2 delivered; revision 2: 1 to deliver, 4 delivered: 3 - 3 = 0, no balance
    Revisao("00012", 1);
    Item("00012", 1, 1, "P1", 1, 10, "VEITENTREGATOTAL = 5, VEITENTREGAQUANTIDADE = 2");
    Revisao("00012", 2);
    Item("00012", 2, 1, "P1", 1, 10, "VEITENTREGATOTAL = 1, VEITENTREGAQUANTIDADE = 4");
    Revisao("00013", 1);
    Item("00013", 1, 1, "P1", 1, 10, "VEITENTREGATOTAL = 1, VEITENTREGAQUANTIDADE = 0");
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento k;
    k.apenasSaldo = true;
    p.DefineCriterio(k);
    p.PesquisarPorPedido();
    EXPECT_EQ(Lista(p), QStringList{"00013:1"});
}

// One legend: empresa holds the assignments for the company record, paineis the expected captions
// in their order.
struct ConfCasoLegenda {
    const char* nome;
    const char* empresa;
    QStringList paineis;
};

class LegendaPesquisa : public PesquisaConferencia, public ::testing::WithParamInterface<ConfCasoLegenda> {};

// The legend comes from a free function that needs no search window, so setting the company's
// switches beforehand is enough.
TEST_P(LegendaPesquisa, PaineisDaLegenda)
{
    Empresa(GetParam().empresa);
    EXPECT_EQ(LegendaPesquisaOrcamento(), GetParam().paineis);
}

// Each case sets both switches, so none leans on the seeded values. PVPARCIALUNICO 'S' rewords the
// red caption alone. PVCOLORIRPROMOCAO 'O' gives the first three captions other colours and adds
// cancelled and printed orders; 'I' keeps the standard three and adds produced orders in green.
INSTANTIATE_TEST_SUITE_P(
    Casos, LegendaPesquisa,
    ::testing::Values(
        ConfCasoLegenda{"padrao", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = ''",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão", "Vermelho - Pedido de Pendência"}},
        ConfCasoLegenda{"saldo", "PVPARCIALUNICO = 'S', PVCOLORIRPROMOCAO = ''",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão",
                     "Vermelho - Pedido com Saldo Aberto"}},
        ConfCasoLegenda{"promocao_O", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = 'O'",
                    {"Roxo - Pedido Não Impresso", "Verde - Pedido na Fila de Impressão", "Laranja - Pedido de Pendência",
                     "Preto - Pedido Cancelado", "Branco - Pedido Impresso"}},
        ConfCasoLegenda{"producao_I", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = 'I'",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão", "Vermelho - Pedido de Pendência",
                     "Verde - Pedido Produzido"}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
