// The partner, group and discount curves of the product centre held against figures worked by hand: the classes
// and their shares, the order by value or by quantity, the document direction of each curve, and the discount
// ranking with its weighted total; the inventory analysis replayed by hand; the manufacturer and seller-order
// listings with their subtotals.
#include "ModeloRelatorios.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QPushButton>

namespace conferencia_curvas {

using teste::SessaoCentroProdutos;

// One document of one item: number, partner, direction, operation, day of March 2024, product, quantity,
// charged unit price, list unit price, item total, item seller.
struct Doc { int numero; const char* parceiro; const char* es; int op; int dia; const char* produto; double qtd;
             double unitario; double lista; double total; const char* vendedor = ""; };

QStringList Linhas(const std::vector<Doc>& docs)
{
    QStringList l = {
        "update EA set UGGERAL = '2'",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1, '2', 'VENDA')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'COMPRA')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('00010', 'V', 'CARLOS', 'SP')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('00020', 'F', 'FORNECEDOR UM', 'PR')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('G1', 'FERRAGENS')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('G2', 'TINTAS')",
    };
    for (const auto& [c, nome] : std::vector<std::pair<const char*, const char*>>{
             {"00001", "CLIENTE UM"}, {"00002", "CLIENTE DOIS"}, {"00003", "CLIENTE TRES"}, {"00004", "CLIENTE QUATRO"},
             {"00005", "CLIENTE CINCO"}})
        l << QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CODIGO_REPRESENTACAO) values ('%1', '%2', "
                     "'SP', '00010')").arg(c, nome);
    for (const auto& [p, grupo] : std::vector<std::pair<const char*, const char*>>{
             {"P1", "G1"}, {"P2", "G1"}, {"P3", "G2"}, {"P4", "G2"}})
        l << QString("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('%1', 'PRODUTO %1', '%2')").arg(p, grupo);
    for (const Doc& d : docs) {
        const QString data = QString("2024-03-%1").arg(d.dia, 2, 10, QChar('0'));
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                     "values (%1, '1', '01', '%2', %3, '%4', '%5')").arg(d.numero).arg(d.parceiro).arg(d.op).arg(data, d.es);
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                     "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, PCO_VENDA, VALOR_TOTAL_UNIT, VENDEDOR) values (%1, '%2', "
                     "%3, '1', 1, '01', '%4', '%5', %6, %7, %8, %9, '%10')")
                 .arg(d.numero).arg(d.parceiro).arg(d.op).arg(d.produto, data).arg(d.qtd).arg(d.unitario).arg(d.lista)
                 .arg(d.total).arg(d.vendedor);
    }
    return l;
}

class ConfCurvas : public SessaoCentroProdutos {
protected:
    void Busca(const QString& relatorio, const std::vector<int>& marcadas = {}, const QString& tipos = "-")
    {
        Escolhe(relatorio);
        for (int i : marcadas) Marca(i);
        if (tipos != "-") W<ui::MaskEdit>("edTipoOperacao")->SetText(tipos);
        W<ui::DateEdit>("deDataDe")->SetText("01/03/24");
        W<ui::DateEdit>("deDataAte")->SetText("31/03/24");
        W<QPushButton>("btPesquisar")->click();
    }
    // The rows of a table: the description and the columns asked, trimmed.
    static std::vector<QStringList> Tabela(db::DataSet* t, const std::vector<int>& colunas)
    {
        std::vector<QStringList> r;
        if (!t || !t->Active()) return r;
        for (t->First(); !t->Eof(); t->Next()) {
            QStringList l{t->Fields(0).AsString()};
            for (int c : colunas) l << t->Fields(c).AsString().trimmed();
            r.push_back(l);
        }
        return r;
    }
};

// Five customers, T = 1000, LA = 800, LB = 150, LC = 50 (cut to the cent):
//   600: 0,6 <= 800 -> A (SA 600); 200: 600,2 <= 800 -> A (SA 800); 100: 800,1 > 800, 0,1 <= 150 -> B (SB 100);
//   60: 800,06 > 800, 100,06 <= 150 -> B (SB 160); 40: 800,04 > 800, 160,04 > 150, 0,04 <= 50 -> C (SC 40).
// "%" is the share of the class (600/800 = 75 %), "% Total" of the grand total (600/1000 = 60 %); the grand row's
// "%" is (100 + 100 + 100) / 3, the last class being C.
TEST_F(ConfCurvas, PorClienteClassesEParticipacoes)
{
    Abre(Linhas({{1, "00001", "S", 1, 4, "P1", 6, 100, 100, 600}, {2, "00002", "S", 1, 5, "P1", 4, 50, 50, 200},
                 {3, "00003", "S", 1, 6, "P2", 10, 10, 10, 100}, {4, "00004", "S", 1, 7, "P2", 3, 20, 20, 60},
                 {5, "00005", "S", 1, 8, "P3", 2, 20, 20, 40},
                 // an entry is no sale
                 {6, "00005", "E", 1, 8, "P3", 1, 500, 500, 500}}));
    Busca("Curva ABC > Por Cliente");
    const std::vector<QStringList> esperado = {
        {"CURVA A", "", "", "", ""},
        {"00001 - CLIENTE UM", "600,00", "6,00", "75,00", "60,00"},
        {"00002 - CLIENTE DOIS", "200,00", "4,00", "25,00", "20,00"},
        {"TOTAL", "800,00", "10,00", "100,00", "80,00"},
        {"CURVA B", "", "", "", ""},
        {"00003 - CLIENTE TRES", "100,00", "10,00", "62,50", "10,00"},
        {"00004 - CLIENTE QUATRO", "60,00", "3,00", "37,50", "6,00"},
        {"TOTAL", "160,00", "13,00", "100,00", "16,00"},
        {"CURVA C", "", "", "", ""},
        {"00005 - CLIENTE CINCO", "40,00", "2,00", "100,00", "4,00"},
        {"TOTAL", "40,00", "2,00", "100,00", "4,00"},
        {"TOTAL CURVAS ", "1.000,00", "25,00", "100,00", "100,00"},
    };
    EXPECT_EQ(Tabela(P().Grade()->DataSet(), {2, 3, 4, 5}), esperado);
    // the customer's seller is written on a detail row even while its column is hidden; 0 on the class totals;
    // state and seller code on the detail rows
    const auto extra = Tabela(P().Grade()->DataSet(), {1, 7, 9});
    ASSERT_EQ(extra.size(), 12u);
    EXPECT_EQ(extra[1], QStringList({"00001 - CLIENTE UM", "CARLOS", "SP", "00010"}));
    EXPECT_EQ(extra[3].value(1), "0,00");
}

// By quantity: 10, 6, 4, 3, 2 of T = 25 (LA 20, LB 3,75): 0,4 / 10,24 / 16,16 <= 20 -> A (SA 20); 3: 20,12 > 20,
// 0,12 <= 3,75 -> B (SB 3); 2: 20,08 > 20, 3,08 <= 3,75 -> B. Shares of the quantity: 10/20 = 50 %, 3/5 = 60 %.
TEST_F(ConfCurvas, PorClientePelaQuantidade)
{
    Abre(Linhas({{1, "00001", "S", 1, 4, "P1", 6, 100, 100, 600}, {2, "00002", "S", 1, 5, "P1", 4, 50, 50, 200},
                 {3, "00003", "S", 1, 6, "P2", 10, 10, 10, 100}, {4, "00004", "S", 1, 7, "P2", 3, 20, 20, 60},
                 {5, "00005", "S", 1, 8, "P3", 2, 20, 20, 40}}));
    Busca("Curva ABC > Por Cliente", {1});
    const std::vector<QStringList> esperado = {
        {"CURVA A", ""},
        {"00003 - CLIENTE TRES", "50,00"},
        {"00001 - CLIENTE UM", "30,00"},
        {"00002 - CLIENTE DOIS", "20,00"},
        {"TOTAL", "100,00"},
        {"CURVA B", ""},
        {"00004 - CLIENTE QUATRO", "60,00"},
        {"00005 - CLIENTE CINCO", "40,00"},
        {"TOTAL", "100,00"},
        {"TOTAL CURVAS ", "100,00"},
    };
    EXPECT_EQ(Tabela(P().Grade()->DataSet(), {4}), esperado);
}

// The supplier curve counts entries only; the group curve counts entries and exits together.
TEST_F(ConfCurvas, DirecaoDoFornecedorEDoGrupo)
{
    Abre(Linhas({{1, "00020", "E", 5, 4, "P1", 3, 100, 100, 300}, {2, "00020", "S", 5, 5, "P3", 1, 100, 100, 100},
                 {3, "00001", "S", 1, 6, "P2", 1, 50, 50, 50}}));
    Busca("Curva ABC > Por Fornecedor");
    // only document 1 (operation kind 5, entry): 300 of 300
    std::vector<QStringList> r = Tabela(P().Grade()->DataSet(), {2});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], QStringList({"00020 - FORNECEDOR UM", "300,00"}));
    EXPECT_EQ(r[3], QStringList({"TOTAL CURVAS ", "300,00"}));

    Busca("Curva ABC > Por Grupo", {}, "");
    // G1: the entry of P1 (300) and the exit of P2 (50) = 350; G2: the exit of P3 (100); T = 450
    r = Tabela(P().Grade()->DataSet(), {2});
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1], QStringList({"G1 - FERRAGENS", "350,00"}));
    EXPECT_EQ(r.back(), QStringList({"TOTAL CURVAS ", "450,00"}));
}

// Discounts against the list price, smallest first; P3 was sold above its list price and is left out.
//   P2: 100 - (95 + 100) / (100 + 100) x 100 = 2,5 %, value 195; P1: 100 - 90/100 x 100 = 10 %, value 180;
//   P4: 100 - 40/50 x 100 = 20 %, value 200. W = 2,5 x 195 + 10 x 180 + 20 x 200 = 6287,5.
//   Share (column 8): 487,5 x 100 / 6287,5 = 7,75; 1800 x 100 / 6287,5 = 28,63; 4000 x 100 / 6287,5 = 63,62;
//   its sum cut at each step: 7,75 -> 36,38 -> 100,00. The total's "% Desconto" is the sum 32,50.
TEST_F(ConfCurvas, PercentualDeDesconto)
{
    Abre(Linhas({{1, "00001", "S", 1, 4, "P1", 2, 90, 100, 180}, {2, "00001", "S", 1, 5, "P2", 1, 95, 100, 95},
                 {3, "00002", "S", 1, 6, "P2", 1, 100, 100, 100}, {4, "00002", "S", 1, 7, "P3", 1, 120, 100, 120},
                 {5, "00003", "S", 1, 8, "P4", 5, 40, 50, 200}}));
    Busca("Por Percentual de Desconto");
    const std::vector<QStringList> esperado = {
        {"P2 - PRODUTO P2", "195,00", "2,00", "2,50", "7,75", "6.287,50"},
        {"P1 - PRODUTO P1", "180,00", "2,00", "10,00", "28,63", "6.287,50"},
        {"P4 - PRODUTO P4", "200,00", "5,00", "20,00", "63,62", "6.287,50"},
        {"TOTAL ", "575,00", "9,00", "32,50", "100,00", "0,00"},
    };
    EXPECT_EQ(Tabela(&P().jvmdHorizontal, {1, 2, 5, 8, 12}), esperado);
}

// "Margem: Pco. Venda/Pco. Custo" puts the unit margin in column 8: the summed list prices over the summed item
// costs, a missing cost counting 1 (P2: 200 / 2 = 100; P1: 100 / 1; P4: 50 / 1); column 9 is it over the value:
// 100 / 195 = 51,28 %, 100 / 180 = 55,56 %, 50 / 200 = 25 %; the total row sums both (250; 51,28 + 55,56 + 25 =
// 131,84).
TEST_F(ConfCurvas, PercentualDeDescontoComMargemSobreCusto)
{
    Abre(Linhas({{1, "00001", "S", 1, 4, "P1", 2, 90, 100, 180}, {2, "00001", "S", 1, 5, "P2", 1, 95, 100, 95},
                 {3, "00002", "S", 1, 6, "P2", 1, 100, 100, 100}, {5, "00003", "S", 1, 8, "P4", 5, 40, 50, 200}}));
    Busca("Por Percentual de Desconto", {2});
    const std::vector<QStringList> esperado = {
        {"P2 - PRODUTO P2", "100,00", "51,28"},
        {"P1 - PRODUTO P1", "100,00", "55,56"},
        {"P4 - PRODUTO P4", "50,00", "25,00"},
        {"TOTAL ", "250,00", "131,84"},
    };
    EXPECT_EQ(Tabela(&P().jvmdHorizontal, {8, 9}), esperado);
}

// By the item's seller: CARLOS sold 100 with a shared discount of 20, DANIELA 80. By value CARLOS leads; with
// "Valor com Desconto Rateado" both have 80 and the tie goes to the higher code first (00011 before 00010);
// T = 160, 80/160 = 50 % each, both in A (0,5 and 80,5 <= 128).
TEST_F(ConfCurvas, PorVendedorComDescontoRateado)
{
    QStringList l = Linhas({{1, "00001", "S", 1, 4, "P1", 1, 100, 100, 100, "00010"},
                            {2, "00002", "S", 1, 5, "P2", 1, 80, 80, 80, "00011"}});
    l << "insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('00011', 'V', 'DANIELA', 'SP')"
      << "update ACEM14IT set MEITDESCONTORATEADO = 20 where DOCUMENTO = 1";
    Abre(l);
    Busca("Curva ABC > Por Vendedor");
    std::vector<QStringList> r = Tabela(P().Grade()->DataSet(), {2});
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1], QStringList({"00010 - CARLOS", "100,00"}));
    Marca(2);
    Busca("Curva ABC > Por Vendedor");
    const std::vector<QStringList> esperado = {
        {"CURVA A", "", ""},
        {"00011 - DANIELA", "80,00", "50,00"},
        {"00010 - CARLOS", "80,00", "50,00"},
        {"TOTAL", "160,00", "100,00"},
        {"TOTAL CURVAS ", "160,00", "100,00"},
    };
    EXPECT_EQ(Tabela(P().Grade()->DataSet(), {2, 4}), esperado);
}

// ------------------------------------------------------------------ economic groups

// Group 7 holds customers 1 and 2 (6 + 4 units), customer 3 (6) and customer 4 (1) have no group, group 8 holds
// customer 5 (3). By quantity, T = 20, LA = 16, LB = 3, LC = 1: 0,5 and 10,3 <= 16 -> A (SA 16); 16,15 > 16,
// 0,15 <= 3 -> B (SB 3); 16,05 > 16, 3,05 > 3, 0,05 <= 1 -> C. Shares of the class: 10/16 = 62,5 %, 6/16 = 37,5 %.
TEST_F(ConfCurvas, GrupoEconomicoPelaQuantidade)
{
    QStringList l = Linhas({{1, "00001", "S", 1, 4, "P1", 6, 10, 10, 100}, {2, "00002", "S", 1, 5, "P1", 4, 25, 25, 100},
                            {3, "00003", "S", 1, 6, "P2", 6, 50, 50, 500}, {4, "00005", "S", 1, 7, "P2", 3, 10, 10, 50},
                            {5, "00004", "S", 1, 8, "P3", 1, 10, 10, 10}});
    l << "insert into AUGC03CLLC (CLLCCODIGO, CLLCNOME) values (7, 'GRUPO SETE')"
      << "insert into AUGC03CLLC (CLLCCODIGO, CLLCNOME) values (8, 'GRUPO OITO')"
      << "update AUGC0301 set CLLCCODIGO = 7 where CODIGO_CLIENTE in ('00001', '00002')"
      << "update AUGC0301 set CLLCCODIGO = 8 where CODIGO_CLIENTE = '00005'";
    Abre(l);
    Busca("Curva ABC > Grupo Econômico", {1});
    std::vector<QStringList> r;
    db::MemTable& t = P().mtCurvaAbcGrpEco;
    for (t.First(); !t.Eof(); t.Next())
        r.push_back({t.FieldByName("REG_TIPO").AsString(), t.FieldByName("CODIGO_NOME").AsString(),
                     t.FieldByName("VLR_MVTO").DisplayText(), t.FieldByName("QDTE").DisplayText(),
                     t.FieldByName("PERC").DisplayText(), t.FieldByName("PERC_TOTAL").DisplayText()});
    const std::vector<QStringList> esperado = {
        {"0", "CURVA A", "", "", "", ""},
        {"1", "GRUPO SETE", "200,00", "10,00", "62,50", "50,00"},
        {"1", "CLIENTE TRES", "500,00", "6,00", "37,50", "30,00"},
        {"3", "TOTAL", "700,00", "16,00", "100,00", "80,00"},
        {"0", "CURVA B", "", "", "", ""},
        {"1", "GRUPO OITO", "50,00", "3,00", "100,00", "15,00"},
        {"3", "TOTAL", "50,00", "3,00", "100,00", "15,00"},
        {"0", "CURVA C", "", "", "", ""},
        {"1", "CLIENTE QUATRO", "10,00", "1,00", "100,00", "5,00"},
        {"3", "TOTAL", "10,00", "1,00", "100,00", "5,00"},
        {"", "TOTAL CURVAS ", "760,00", "20,00", "100,00", "100,00"},
    };
    EXPECT_EQ(r, esperado);
}

// No sale in the period: the builder still runs and ends with the grand row, all zeros.
TEST_F(ConfCurvas, GrupoEconomicoSemVendas)
{
    Abre(Linhas({}));
    Busca("Curva ABC > Grupo Econômico");
    db::MemTable& t = P().mtCurvaAbcGrpEco;
    ASSERT_TRUE(t.Active());
    ASSERT_FALSE(t.IsEmpty());
    t.Last();
    EXPECT_EQ(t.FieldByName("CODIGO_NOME").AsString(), "TOTAL CURVAS ");
    EXPECT_EQ(t.FieldByName("VLR_MVTO").DisplayText(), "0,00");
    EXPECT_EQ(t.FieldByName("PERC").DisplayText(), "0,00");
}

// "Valor com Desconto Rateado" takes the shared discount off the values and the value shares, not the
// quantities: customer 1 sold 100 less 20 = 80 in 2 units, customer 2 sold 50 in 3; T = 130, 5 units.
// %Vlr. 80/130 = 61,54 and 50/130 = 38,46; %Qtde 2/5 = 40 and 3/5 = 60.
TEST_F(ConfCurvas, TresNiveisComDescontoRateado)
{
    QStringList l = Linhas({{1, "00001", "S", 1, 4, "P1", 2, 50, 50, 100}, {2, "00002", "S", 1, 5, "P2", 3, 50, 50, 50}});
    l << "update ACEM14IT set MEITDESCONTORATEADO = 20 where DOCUMENTO = 1";
    Abre(l);
    Busca("Curva ABC > Em 3 Níveis", {2});
    const auto r = Tabela(P().Grade()->DataSet(), {1, 2, 3, 4});
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(r[0], QStringList({"Total Geral:", "130,00", "5,00", "", ""}));
    EXPECT_EQ(r[4], QStringList({">>>00001 - CLIENTE UM", "80,00", "2,00", "61,54", "40,00"}));
    EXPECT_EQ(r[5], QStringList({"PRODUTO P1", "80,00", "2,00", "", ""}));
    EXPECT_EQ(r[6], QStringList({">>>00002 - CLIENTE DOIS", "50,00", "3,00", "38,46", "60,00"}));
}

// ------------------------------------------------------------------ inventory analysis

// Products X (inventory price 10 at the end of March, 12 at the end of April), Y (5 and 5) and Z (only 7 in
// April). X: a count of 20 on 02/03 (series AC), an entry of 10 at 16 on 05/03, an exit of 5 on 10/04; the entry
// operation does not recompute the average, so the costs before come from the row before.
QStringList LinhasInventario()
{
    QStringList l = {
        "update EA set UGGERAL = '2', PRSALVARPOSICAO = 'N'",
        "insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (1, '2', 'N')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (5, '5', 'N')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (7, 'A', 'N')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('X', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('Y', 'PORCA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('Z', 'ARRUELA')",
        "insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, LECODIGO, BLLOCAL) values ('X', '2024-03-31', 10, '01', '01')",
        "insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, LECODIGO, BLLOCAL) values ('X', '2024-04-30', 12, '01', '01')",
        "insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, LECODIGO, BLLOCAL) values ('Y', '2024-03-31', 5, '01', '01')",
        "insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, LECODIGO, BLLOCAL) values ('Y', '2024-04-30', 5, '01', '01')",
        "insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, LECODIGO, BLLOCAL) values ('Z', '2024-04-30', 7, '01', '01')",
    };
    const struct { int doc; const char* serie; int op; const char* data; const char* hora; double qtd, medio, considerado; } m[] = {
        {1, "AC", 7, "2024-03-02", "10:00:00", 20, 10, 10},
        {2, "1", 5, "2024-03-05", "09:00:00", 10, 12, 16},
        {3, "1", 1, "2024-04-10", "14:30:00", 5, 12, 0},
    };
    for (const auto& i : m) {
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                     "values (%1, '%2', '01', '00001', %3, '%4', 'S')").arg(i.doc).arg(i.serie).arg(i.op).arg(i.data);
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, LECODIGO, CODIGOPRODUTO, "
                     "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, MEITCUSTOMEDIO, MEITCUSTOCONSIDERADO, MEITCMV) values (%1, "
                     "'00001', %2, '%3', 1, '01', '01', 'X', '%4', '1899-12-30 %5', %6, %7, %8, 3)")
                 .arg(i.doc).arg(i.op).arg(i.serie, i.data, i.hora).arg(i.qtd).arg(i.medio).arg(i.considerado);
    }
    return l;
}

class ConfInventario : public ConfCurvas {
protected:
    std::vector<QStringList> Analisa(const QString& produto = {})
    {
        Escolhe("Análise de Inventário");
        W<ui::MaskEdit>("edCodProdutoDe")->SetText(produto);
        W<ui::DateEdit>("deDataDe")->SetText("15/03/24");
        W<ui::DateEdit>("deDataAte")->SetText("20/04/24");
        W<QPushButton>("btPesquisar")->click();
        return Tabela(&P().jvmdVertical, {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16});
    }
    static const QStringList* Produto(const std::vector<QStringList>& r, const QString& inicio)
    {
        for (const auto& l : r)
            if (l.value(0).startsWith(inicio)) return &l;
        return nullptr;
    }
};

TEST_F(ConfInventario, ReplayDoProdutoQueMudouDePreco)
{
    Abre(LinhasInventario());
    const auto r = Analisa();
    ASSERT_FALSE(r.empty());
    const QStringList* x = Produto(r, "X - PARAFUSO");
    const QStringList* y = Produto(r, "Y - PORCA");
    const QStringList* z = Produto(r, "Z - ARRUELA");
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(x->mid(3, 3), QStringList({"10,00", "12,00", "Diferença"}));
    EXPECT_EQ(x->value(11), "1");
    EXPECT_EQ(y->value(5), "Igual");
    EXPECT_EQ(z->value(5), "Diferença") << "only in the final inventory: the previous price counts as 0";

    // X's rows follow it: the heading, the count, the entry, the exit.
    const size_t i = size_t(x - r.data());
    ASSERT_GE(r.size(), i + 5);
    EXPECT_EQ(r[i + 1], QStringList({"Filial - Série - Documento - Data - Local Est. - Tipo OP", "Estoque Anterior",
                                     "Custo Considerado Anterior", "Custo Médio Anterior", "Quantidade Movimentada",
                                     "Custo Considerado", "Estoque Posterior", "Custo Médio Posterior", "CMV", "Cálculo",
                                     "CAB", ""}));
    // the count sets the stock to 20, without a formula
    const QStringList& contagem = r[i + 2];
    EXPECT_EQ(contagem.value(0), "Entrada:01-AC-1(02/03/24 10:00)Local:01-(A)C. Méd.:N");
    EXPECT_EQ(contagem.value(6), "20,00");
    EXPECT_EQ(contagem.value(9), "");
    EXPECT_EQ(contagem.mid(10, 2), QStringList({"AC", "E"}));
    // the entry: (20 x 10 + 10 x 16) / (10 + 20) = 360 / 30 = 12; stock 30
    EXPECT_EQ(r[i + 3], QStringList({"Entrada:01-1-2(05/03/24 09:00)Local:01-(5)C. Méd.:N", "20,00", "10,00", "10,00",
                                     "10,00", "16,00", "30,00", "12,00", "3,00",
                                     "12,00=((20,00*10,00)+(10,00*16,00))/(10,00+20,00)", "", "E"}));
    // the exit: stock 30 - 5 = 25, the costs before are the entry's
    EXPECT_EQ(r[i + 4], QStringList({"Saída:  01-1-3(10/04/24 14:30)Local:01", "30,00", "16,00", "12,00", "5,00", "0,00",
                                     "25,00", "12,00", "3,00", "", "", "S"}));
    // Y (equal prices) has no movements after it: the next row is another product or the end
    const size_t j = size_t(y - r.data());
    if (j + 1 < r.size()) {
        EXPECT_EQ(r[j + 1].value(11), "1");
    }
}

TEST_F(ConfInventario, SoOProdutoInformado)
{
    Abre(LinhasInventario());
    const auto r = Analisa("Y");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0), "Y - PORCA");
}

TEST_F(ConfInventario, SemInventarioAvisa)
{
    Abre({"update EA set UGGERAL = '2', PRSALVARPOSICAO = 'N'",
          "insert into ACEC1101 (CODIGO, DESCRICAO) values ('X', 'PARAFUSO')"});
    EXPECT_TRUE(Analisa().empty());
    EXPECT_TRUE(ui.LastMessage().contains(
        QString::fromUtf8("Não foi encontrado registro de inventário no início nem no final do período informado.")))
        << ui.LastMessage().toStdString();
}

// ------------------------------------------------------------------ listings

// Seller 00010: order 101 of P1 x 10 (4 invoiced by document 501) and order 103 of P2 x 5 (never invoiced);
// seller 00011: order 102 of P1 x 2, no document. Sums of CARLOS: ordered 15, invoiced 4, pending 11, values 120, totals 1100.
TEST_F(ConfCurvas, PedidosPorVendedorFaturadoEPendente)
{
    Abre({"update EA set UGGERAL = '2'",
          "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
          "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'BETA LTDA')",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'V', 'DANIELA')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('P1', 'PARAFUSO', 60)",
          "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('P2', 'PORCA', 12)",
          "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
          "('0000000101', '2024-03-04', '00001', '00010', '01')",
          "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000101', 1, 'P1', "
          "10, 100, 1000)",
          "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
          "('0000000103', '2024-03-06', '00001', '00010', '01')",
          "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000103', 1, 'P2', "
          "5, 20, 100)",
          "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
          "('0000000102', '2024-03-05', '00002', '00011', '01')",
          "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000102', 1, 'P1', "
          "2, 100, 200)",
          "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, COD_PEDIDO) "
          "values (501, '1', '01', '00001', 1, '2024-03-06', 'S', '0000000101')",
          "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
          "QUNATIDADEPRODUTO, VEITSEQUENCIA) values (501, '00001', 1, '1', 1, '01', 'P1', '2024-03-06', 4, 1)"});
    Busca("Pedidos > Por Vendedor");
    const std::vector<QStringList> esperado = {
        {"VENDEDOR: 00010 - CARLOS", "", "", "", "", "", "", "", "", "", ""},
        {"0000000101", "501", "P1 - PARAFUSO", "10,00", "4,00", "6,00", "", "100,00", "1.000,00", "ALFA COMERCIO", "04/03/24"},
        {"0000000103", "", "P2 - PORCA", "5,00", "0,00", "5,00", "", "20,00", "100,00", "ALFA COMERCIO", "06/03/24"},
        {"", "", "", "15,00", "4,00", "11,00", "", "120,00", "1.100,00", "", ""},
        {"VENDEDOR: 00011 - DANIELA", "", "", "", "", "", "", "", "", "", ""},
        {"0000000102", "", "P1 - PARAFUSO", "2,00", "0,00", "2,00", "", "100,00", "200,00", "BETA LTDA", "05/03/24"},
        {"TOTAL", "", "", "2,00", "0,00", "2,00", "", "100,00", "200,00", "", ""},
    };
    EXPECT_EQ(Tabela(&P().jvmdHorizontal, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), esperado);
    // the cost price only with "Com Preço de Custo"
    Busca("Pedidos > Por Vendedor", {0});
    const auto r = Tabela(&P().jvmdHorizontal, {6});
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1].value(1), "60,00");
    EXPECT_EQ(r[2].value(1), "12,00");
}

// Manufacturer A makes P1 and P3, B makes P2; one customer bought all three. The customer shows once under A and
// again under B; A's subtotal 2 + 1 = 3 units, 10 + 30 = 40 of unit values, 20 + 30 = 50; the grand row 7, 45, 70.
TEST_F(ConfCurvas, PorFabricanteParceiroUmaVezPorFabricante)
{
    Abre({"update EA set UGGERAL = '2'",
          "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')",
          "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F01', 'F', 'FABRICA A')",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F02', 'F', 'FABRICA B')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, FOFABRICANTE) values ('P1', 'PARAFUSO', 'F01')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, FOFABRICANTE) values ('P2', 'PORCA', 'F02')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, FOFABRICANTE) values ('P3', 'ARRUELA', 'F01')",
          "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) values "
          "(1, '1', '01', '00001', 1, '2024-03-04', 'S')",
          "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
          "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (1, '00001', 1, '1', 1, '01', 'P1', "
          "'2024-03-04', 2, 10, 20)",
          "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
          "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (1, '00001', 1, '1', 2, '01', 'P3', "
          "'2024-03-04', 1, 30, 30)",
          "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
          "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (1, '00001', 1, '1', 3, '01', 'P2', "
          "'2024-03-04', 4, 5, 20)"});
    Busca("Faturamento > Por Fabricante");
    const auto r = Tabela(&P().jvmdHorizontal, {1, 2, 3, 7, 8, 9});
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], QStringList({"", "", "", "", "", "", ""})) << "the empty first row";
    EXPECT_EQ(r[1].mid(0, 4), QStringList({"FABRICA A", "00001", "CLIENTE UM", "04/03/2024"}));
    EXPECT_EQ(r[2].mid(0, 3), QStringList({"FABRICA A", "", ""}));
    EXPECT_EQ(r[3], QStringList({"TOTAL >>", "", "", "", "3,00", "40,00", "50,00"}));
    EXPECT_EQ(r[4].mid(0, 3), QStringList({"FABRICA B", "00001", "CLIENTE UM"}));
    EXPECT_EQ(r[4].mid(4), QStringList({"4,00", "5,00", "20,00"}));
    EXPECT_EQ(r[5], QStringList({"TOTAL >>", "", "", "", "4,00", "5,00", "20,00"}));
    EXPECT_EQ(r[6].value(0), "");
    EXPECT_EQ(r[7], QStringList({"GERAL>>", "", "", "", "7,00", "45,00", "70,00"}));
}

} // namespace conferencia_curvas
