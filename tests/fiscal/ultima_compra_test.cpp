// A product's earlier purchases on a new database: the figures of its newest purchase item, the substitution a
// unit carried at its last entry (up to a day, by the operations' tax situations) and kept on an exit item's
// save, and one value of the newest purchase or return.
#include "BancoRegistrosFiscais.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

class UltimaCompra : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        Empresa("ESTADO = 'SP', UGCRT = '3'");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRODUTO P1')");
        // The second argument is the operation type: 5 is an entry by purchase, 1 an exit and D a
        // return. COD_TRIB, OFICMSSUBSTFE and OFCSOSN vary so that each substitution case below
        // has its own operation.
        Operacao(500, "5", "COD_TRIB = '00'");    // purchase entry
        Operacao(510, "1", "COD_TRIB = '00'");    // sale
        Operacao(520, "5", "COD_TRIB = '10', OFICMSSUBSTFE = 'N'");
        Operacao(530, "5", "COD_TRIB = '60'");
        Operacao(540, "5", "COD_TRIB = '10', OFICMSSUBSTFE = 'F'");
        Operacao(560, "1", "COD_TRIB = '60'");    // an exit whose product came with its substitution
        Operacao(570, "1", "COD_TRIB = '10', OFCSOSN = '500'");
        Operacao(580, "D", "COD_TRIB = '00'");    // return entry
    }
    // An item of product P1 (document `documento`, operation, date) with further columns.
    void Item(int documento, int operacao, const QDate& data, const QString& colunas = {}, const QString& valores = {},
              const QString& serie = "01", double quantidade = 1)
    {
        // Extra columns and values come in as SQL text, each list with a leading comma or not at
        // all, and must agree in number and order. The hour is the same for each item, so two
        // items of one day cannot be told apart by time.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA,"
                        " HORAMOVIMENTO, QUNATIDADEPRODUTO%1) values (%2, '%3', '00001', %4, '01', 1, 'P1', '%5',"
                        " '1899-12-30 10:00:00', %6%7)")
                    .arg(colunas.isEmpty() ? QString() : ", " + colunas)
                    .arg(documento)
                    .arg(serie)
                    .arg(operacao)
                    .arg(data.toString("yyyy-MM-dd"))
                    .arg(quantidade)
                    .arg(valores.isEmpty() ? QString() : ", " + valores));
    }
    // The header repeats the item's document, series, operation, place and customer 00001.
    // ValorDaUltimaCompraOuDevolucao writes it along with each item; the other tests get by with
    // items alone.
    void Cabecalho(int documento, int operacao, const QDate& data, const QString& serie)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values"
                        " (%1, '%2', '01', '00001', %3, '%4')")
                    .arg(documento)
                    .arg(serie)
                    .arg(operacao)
                    .arg(data.toString("yyyy-MM-dd")));
    }
};

TEST_F(UltimaCompra, FigurasDoItemMaisNovoDaCompra)
{
    // A product without purchases gives `encontrada` false and zeros, not an error, so callers can
    // use the figures without a check of their own.
    const UltimaCompraItem nenhuma = Fiscal().NFItemDadosUltimaCompra("P1");
    EXPECT_FALSE(nenhuma.encontrada);
    for (double v : {nenhuma.frete, nenhuma.despesas, nenhuma.seguro, nenhuma.aliqPisCofins, nenhuma.valorST,
                     nenhuma.aliqICMS, nenhuma.valorICMS, nenhuma.aliqIPI, nenhuma.valorIPI, nenhuma.valorPIS,
                     nenhuma.valorCOFINS, nenhuma.baseICMS})
        EXPECT_EQ(v, 0);

    // Two results are sums of two columns: aliqPisCofins is MEITPISALIQ + MEITCOFINSALIQ, 1.65 +
    // 7.60 = 9.25, and valorST is MEITVALORSUBST + MEITVALORSUBSTSELO, 3.00 + 1.00 = 4.00. The
    // others are read as stored.
    const QString colunas = "MEITFRETERATEADO, MEITDESPESASRATEADO, MEITSEGURORATEADO, MEITPISALIQ, MEITCOFINSALIQ,"
                            " MEITVALORSUBST, MEITVALORSUBSTSELO, ICMS_ITEM, MEITVALORICMS, IPI_ITEM, TOTAL_IPI_ITEM,"
                            " MEITPIS, MEITCOFINS, MEITBASEICMS";
    Item(1, 500, QDate(2026, 3, 5), colunas, "1.50, 0.50, 0.25, 1.65, 7.60, 3.00, 1.00, 18, 9.00, 5, 2.50, 0.83, 3.80, 50.00");
    // Document 2 has a higher number but an older date, and document 3 is the newest but a sale.
    // Their 9s and 7s would show up at once if either were taken for the last purchase.
    Item(2, 500, QDate(2026, 3, 1), colunas, "9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9");
    Item(3, 510, QDate(2026, 3, 9), colunas, "7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7");
    const UltimaCompraItem u = Fiscal().NFItemDadosUltimaCompra("P1");
    EXPECT_TRUE(u.encontrada);
    const std::vector<std::pair<double, double>> valores{
        {u.frete, 1.50},    {u.despesas, 0.50},  {u.seguro, 0.25},   {u.aliqPisCofins, 9.25},
        {u.valorST, 4.00},  {u.aliqICMS, 18},    {u.valorICMS, 9.00}, {u.aliqIPI, 5},
        {u.valorIPI, 2.50}, {u.valorPIS, 0.83},  {u.valorCOFINS, 3.80}, {u.baseICMS, 50.00}};
    for (const auto& [obtido, esperado] : valores)
        EXPECT_DOUBLE_EQ(obtido, esperado);
}

TEST_F(UltimaCompra, DuasComprasNoMesmoDiaPeloDocumento)
{
    // Date and hour are equal, so the highest document number decides. Number 9 is inserted in the
    // middle, so neither the first nor the last row written gives the right answer by chance.
    Item(7, 500, QDate(2026, 3, 5), "MEITVALORICMS", "7");
    Item(9, 500, QDate(2026, 3, 5), "MEITVALORICMS", "9");
    Item(8, 500, QDate(2026, 3, 5), "MEITVALORICMS", "8");
    EXPECT_DOUBLE_EQ(Fiscal().NFItemDadosUltimaCompra("P1").valorICMS, 9);
}

// One row of the table below: the company and document operation of the call, the single entry on
// file, and the figures expected back for one unit.
struct CasoEntrada {
    const char* nome;
    const char* empresa;      // company options
    int operacaoDocumento;    // the call's document operation
    int dias;                 // the entry's date, from today
    int operacaoPropria;      // MEITCFOP of the entry
    QString colunas, valores; // the entry's substitution columns
    bool encontra;
    // Bases and amounts are per unit, while percFCP and percST are rates and come back undivided.
    double base, valor, baseFCP, percFCP, valorFCP, percST;
};

TEST_F(UltimaCompra, SubstituicaoPorUnidadeDaUltimaEntrada)
{
    // The entry has 4 units, so these become 400 / 4 = 100, 40 / 4 = 10, 400 / 4 = 100 and 8 / 4 =
    // 2 per unit, with the rates 2 and 18 unchanged.
    const QString st = "MEITBASESUBST, MEITVALORSUBST, MEITBASEFCPST, MEITPERCFCPST, MEITVALORFCPST, MEITICMSSUBST";
    const QString stValores = "400, 40, 400, 2, 8, 18";
    // The document's operation must itself call for the figures: COD_TRIB 60, or CSOSN 500 with
    // UGCRT 1. The entry's operation then picks the columns. Operation 530 (60) reads the retained
    // pair, 200 / 4 = 50 and 20 / 4 = 5. Operation 540, with OFICMSSUBSTFE 'F', reads the FE pair,
    // 120 / 4 = 30, and leaves the 400 in MEITBASESUBST alone.
    const std::vector<CasoEntrada> casos{
        {"ST da última nota", "UGCRT = '3'", 560, -1, 520, st, stValores, true, 100, 10, 100, 2, 2, 18},
        {"entrada depois do dia", "UGCRT = '3'", 560, 1, 520, st, stValores, false, 0, 0, 0, 0, 0, 0},
        {"documento sem ST", "UGCRT = '3'", 510, -1, 520, st, stValores, false, 0, 0, 0, 0, 0, 0},
        {"Simples com CSOSN 500", "UGCRT = '1'", 570, -1, 520, st, stValores, true, 100, 10, 100, 2, 2, 18},
        {"entrada 60: a ST retida", "UGCRT = '3'", 560, -1, 530, "MEITBASESUBSTENT, MEITVALORSUBSTENT", "200, 20", true,
         50, 5, 0, 0, 0, 0},
        {"substituição FE na 10", "UGCRT = '3'", 560, -1, 540, "MEITFEBASESUBST, MEITFEVALORSUBST, MEITBASESUBST",
         "120, 12, 400", true, 30, 3, 0, 0, 0, 0},
    };
    int documento = 100;
    for (const CasoEntrada& c : casos) {
        SCOPED_TRACE(c.nome);
        // Entries of earlier cases would be valid answers for later ones, so each case starts with
        // an empty item table.
        Executa("delete from ACEM14IT");
        Empresa(c.empresa);
        // COD_OP stays 500 in all cases. The operation whose tax situation counts is the one in
        // MEITCFOP.
        Item(++documento, 500, QDate::currentDate().addDays(c.dias), "MEITCFOP, " + c.colunas,
             QString("'%1', ").arg(c.operacaoPropria) + c.valores, "01", 4);
        const UltimaEntradaST u =
            Fiscal().NFItemUltimaEntradaSTICMS(QString::number(c.operacaoDocumento), "", "P1", QDate::currentDate());
        // The number grows with each case, so a match shows that the figures came from this case's
        // entry. When nothing is found the number is empty.
        EXPECT_EQ(u.documento, c.encontra ? QString::number(documento) : QString());
        EXPECT_DOUBLE_EQ(u.baseST, c.base);
        EXPECT_DOUBLE_EQ(u.valorST, c.valor);
        EXPECT_DOUBLE_EQ(u.baseFCP, c.baseFCP);
        EXPECT_DOUBLE_EQ(u.percFCPST, c.percFCP);
        EXPECT_DOUBLE_EQ(u.valorFCPST, c.valorFCP);
        EXPECT_DOUBLE_EQ(u.percSTRetido, c.percST);
    }
}

TEST_F(UltimaCompra, ValorDaUltimaCompraOuDevolucao)
{
    // The expression is SQL text over the alias `item`, so the caller decides which columns make
    // up the value.
    const QString expressao = "item.total_ipi_item + item.meitvalorsubst";
    EXPECT_DOUBLE_EQ(Fiscal().RetornaImpostosUltimaCompra("P1", expressao), 0);
    struct {
        int documento, operacao;
        QDate data;
        const char* serie;
        const char* valores;
    } itens[] = {{1, 500, QDate(2026, 3, 5), "01", "2.50, 3.00"},
                 {2, 580, QDate(2026, 3, 10), "PR", "9, 9"},
                 {3, 510, QDate(2026, 3, 12), "01", "7, 7"}};
    for (const auto& i : itens) {
        Cabecalho(i.documento, i.operacao, i.data, i.serie);
        Item(i.documento, i.operacao, i.data, "TOTAL_IPI_ITEM, MEITVALORSUBST", i.valores, i.serie);
    }
    EXPECT_DOUBLE_EQ(Fiscal().RetornaImpostosUltimaCompra("P1", expressao), 5.50);
    // Same return operation 580 as document 2, but in series "02" and three days after the
    // purchase. It now counts, and 1.00 + 0 replaces 5.50, so it was the series that kept document
    // 2 out.
    Cabecalho(4, 580, QDate(2026, 3, 8), "02");
    Item(4, 580, QDate(2026, 3, 8), "TOTAL_IPI_ITEM, MEITVALORSUBST", "1.00, 0", "02");
    EXPECT_DOUBLE_EQ(Fiscal().RetornaImpostosUltimaCompra("P1", expressao), 1.00);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaImpostosUltimaCompra("P9", expressao), 0);

    // Announces the one database error that the unknown column provokes on purpose in the next
    // call.
    errosEsperados = 1;
    tela->Clear();
    // A failing query is reported to the user and gives 0 instead of throwing. The size check
    // below makes sure that the reason follows the fixed text.
    EXPECT_DOUBLE_EQ(Fiscal().RetornaImpostosUltimaCompra("P1", "item.naoexiste"), 0);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao carregar última compra do item P1\r"));
    EXPECT_GT(tela->LastMessage().size(), QString("Falha ao carregar última compra do item P1\r").size());
}

} // namespace
