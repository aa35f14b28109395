// The partner, group and discount curves of the product centre held against figures worked by hand: the classes
// and their shares, the order by value or by quantity, the document direction of each curve, and the discount
// ranking with its weighted total.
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

} // namespace conferencia_curvas
