// The daily billing with receivables held against a hand computation: the financial cost of each instalment at
// the company's daily rate, the document totals on every row, the cost spread over the items by sale value, and
// the listing's document and seller total lines; month by month over fourteen months; consumption by code with
// the stock before the period.
#include "ModeloRelatorios.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Edits.h"
#include <QPushButton>
#include <map>
#include <tuple>

namespace conferencia_faturamento {

using teste::SessaoCentroProdutos;

// Rate 0,1 % a day. Document 101 (seller CARLOS, 01/03/2024): P1 2 x 100 (cost 60 each), P2 1 x 300 (cost 150);
// instalments 250 due 31/03 (30 days), 150 due 30/04 (60 days), 100 due 30/05 (90 days).
// Document 102 (seller DANIELA, 05/03/2024): P1 1 x 100, one instalment of 100 due the same day. A title's number
// is the document's six-digit text.
QStringList Linhas()
{
    QStringList l = {
        "update EA set UGGERAL = '2', JMD = 0.1 where CODIGO = '01'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'V', 'DANIELA')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'CLIENTE DOIS')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('P1', 'PARAFUSO', 60)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('P2', 'PORCA', 150)",
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, VENDEDOR_DOC) "
        "values (101, '1', '01', '00001', 1, '2024-03-01', 'S', '00010')",
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, VENDEDOR_DOC) "
        "values (102, '1', '01', '00002', 1, '2024-03-05', 'S', '00011')",
    };
    const struct { int doc; const char* cli; int seq; const char* produto; double qtd, unitario; } itens[] = {
        {101, "00001", 1, "P1", 2, 100}, {101, "00001", 2, "P2", 1, 300}, {102, "00002", 1, "P1", 1, 100}};
    for (const auto& i : itens)
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                     "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (%1, '%2', 1, '1', %3, '01', "
                     "'%4', '2024-03-01', %5, %6, %7)")
                 .arg(i.doc).arg(i.cli).arg(i.seq).arg(i.produto).arg(i.qtd).arg(i.unitario).arg(i.qtd * i.unitario);
    const struct { int doc; const char* cli; int seq; const char* vencimento; double valor; } parcelas[] = {
        {101, "00001", 1, "2024-03-31", 250}, {101, "00001", 2, "2024-04-30", 150}, {101, "00001", 3, "2024-05-30", 100},
        {102, "00002", 1, "2024-03-05", 100}};
    for (const auto& p : parcelas)
        l << QString("insert into ACRC5001 (CODIGO_FILIAL, CODIGO_CLIENTE, NUMERO_DOCUMENTO, OFCODIGO, CRSERIE, SEQUENCIA, "
                     "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('01', '%1', '%2', 1, '1', %3, '%4', %5)")
                 .arg(p.cli).arg(p.doc, 6, 10, QChar('0')).arg(p.seq).arg(p.vencimento).arg(p.valor);
    return l;
}

class ConfDiario : public SessaoCentroProdutos {
protected:
    void Busca(const std::vector<int>& marcadas)
    {
        Escolhe("Faturamento > Diário com Contas a Receber");
        for (int i : marcadas) Marca(i);
        W<ui::DateEdit>("deDataDe")->SetText("01/03/24");
        W<ui::DateEdit>("deDataAte")->SetText("31/03/24");
        W<QPushButton>("btPesquisar")->click();
    }
    static double N(db::DataSet& t, const char* campo) { return t.FieldByName(campo).AsFloat(); }
    static QString T(db::DataSet& t, const char* campo) { return t.FieldByName(campo).AsString().trimmed(); }
};

// Financial cost: 30 x 250 x 0,1 / 100 = 7,50; 60 x 150 x 0,1 / 100 = 9,00; the third instalment, 90 x 100 x
// 0,1 / 100 = 9,00, is a "CR" row before document 102. TotCs 25,50, sale 200 + 300 = 500, cost 120 + 150 = 270.
// Spread by sale value: P1 200 x 25,5 / 500 = 10,20, margin 200 - 10,2 - 120 = 69,80, % (189,8 / 120 - 1) x 100 =
// 58,17; P2 300 x 0,051 = 15,30, margin 134,70, % (284,7 / 150 - 1) x 100 = 89,80.
TEST_F(ConfDiario, CustoFinanceiroTotaisERateio)
{
    Abre(Linhas());
    Busca({2});
    db::MemTable& t = P().JvMdFatDiarioComContasReceb;
    ASSERT_EQ(t.RecordCount(), 4);
    t.First();
    const struct { const char* id; int dias; double parcela, csfin; } esperado[] = {
        {"NF", 30, 250, 7.5}, {"NF", 60, 150, 9}, {"CR", 0, 0, 9}, {"NF", 0, 100, 0}};
    for (const auto& e : esperado) {
        SCOPED_TRACE(t.RecNo());
        EXPECT_EQ(T(t, "Identificador"), e.id);
        EXPECT_EQ(t.FieldByName("Dias").AsInteger(), e.dias);
        EXPECT_NEAR(N(t, "VlrDocumento"), e.parcela, 1e-9);
        EXPECT_NEAR(N(t, "CsFin"), e.csfin, 1e-9);
        const bool d101 = T(t, "Documento") == "101";
        EXPECT_NEAR(N(t, "TotCs"), d101 ? 25.5 : 0, 1e-9);
        EXPECT_NEAR(N(t, "VlrVendaTot"), d101 ? 500 : 100, 1e-9);
        EXPECT_NEAR(N(t, "VlrCustoTot"), d101 ? 270 : 60, 1e-9);
        EXPECT_NEAR(N(t, "Juros"), e.id == QString("CR") ? 0 : 0.1, 1e-9);
        if (T(t, "Codigo") == "P1" && d101) {
            EXPECT_NEAR(N(t, "VlrVenda"), 200, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargem"), 80, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargemPerc"), (200.0 / 120 - 1) * 100, 1e-9);
            EXPECT_NEAR(N(t, "CsFinSobreVlrVenda"), 10.2, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargemCsFin"), 69.8, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargemPercCsFin"), (189.8 / 120 - 1) * 100, 1e-9);
        }
        if (T(t, "Codigo") == "P2") {
            EXPECT_NEAR(N(t, "CsFinSobreVlrVenda"), 15.3, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargemCsFin"), 134.7, 1e-9);
            EXPECT_NEAR(N(t, "VlrMargemPercCsFin"), (284.7 / 150 - 1) * 100, 1e-9);
        }
        t.Next();
    }
    t.SetRecNo(3);
    EXPECT_EQ(t.FieldByName("ContasAReceber").AsString(), "    100,00  30/05/24");
    EXPECT_EQ(T(t, "Vendedor"), "CARLOS");
    EXPECT_EQ(T(t, "Codigo"), "");
}

// With "Exibir totalizador" and the spread: the document line subtracts TotCs from the margin
// (500 - 25,5 - 270 = 204,50; (474,5 / 270 - 1) x 100 = 75,74), and CARLOS's seller line sums the same.
TEST_F(ConfDiario, LinhasDeTotalDaListagem)
{
    Abre(Linhas());
    Busca({1, 2});
    QStringList linhas;
    db::MemTable& l = P().JvMdFatDiarioComContasRecebTela;
    for (l.First(); !l.Eof(); l.Next()) linhas << l.FieldByName("TheBigLine").AsString();
    const auto numeros = [](const char* a, const char* b, const char* c, const char* d, const char* e, int primeira) {
        return QString(a).rightJustified(primeira) + QString(b).rightJustified(13) + QString(c).rightJustified(13) +
               QString(d).rightJustified(10) + QString(e).rightJustified(10);
    };
    const QString documento = QString("TOTAL: ").rightJustified(109) + numeros("500,00", "270,00", "25,50", "204,50", "75,74", 13);
    const QString vendedor = QString("TOTAL VENDEDOR: CARLOS").rightJustified(108) + numeros("500,00", "270,00", "25,50", "204,50", "75,74", 14);
    const auto tem = [&](const QString& esperada) {
        for (const QString& x : linhas)
            if (x.trimmed() == esperada.trimmed()) return true;
        return false;
    };
    EXPECT_TRUE(tem(documento)) << linhas.join("\n").toStdString();
    EXPECT_TRUE(tem(vendedor)) << linhas.join("\n").toStdString();
    EXPECT_TRUE(tem("VENDEDOR: CARLOS"));
    EXPECT_TRUE(tem("CLIENTE: CLIENTE UM"));
}

// ------------------------------------------------------------------ month by month and goals

// Items of exit documents on the days given: product, day, quantity, total.
QStringList Movimento(const std::vector<std::tuple<const char*, const char*, double, double>>& itens)
{
    QStringList l = {
        "update EA set UGGERAL = '2'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRODUTO P1')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PRODUTO P2')",
    };
    int n = 0;
    for (const auto& [produto, dia, qtd, total] : itens) {
        ++n;
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                     "values (%1, '1', '01', '00001', 1, '%2', 'S')").arg(n).arg(dia);
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                     "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (%1, '00001', 1, '1', 1, '01', '%2', '%3', %4, %5)")
                 .arg(n).arg(produto, dia).arg(qtd).arg(total);
    }
    return l;
}

// 01/01/2023 to 29/02/2024: 424 days / 30,4375 = 13,9, so 13 + 1 = 14 months. P1 sold 2 in January 2023, 3 in
// January 2024 and 7 in February 2024 (values 20, 30, 70): January 5 / 50,00, February 7 / 70,00, total 12 / 120,00,
// over 14 months 0,86 -> "1" and 8,57, over 12 "1,0" and 10,00. P2 sold 5 in June (50,00): 5/14 -> "0", 3,57,
// 5/12 -> "0,4", 4,17. The grand rows: 17 / 170,00, 1,21 -> "1", 12,14, "1,4", 14,17.
TEST_F(ConfDiario, MesAMesEmQuatorzeMeses)
{
    Abre(Movimento({{"P1", "2023-01-10", 2, 20}, {"P1", "2024-01-15", 3, 30}, {"P1", "2024-02-20", 7, 70},
                    {"P2", "2023-06-05", 5, 50}}));
    Escolhe("Faturamento > Mês a Mês");
    W<ui::DateEdit>("deDataDe")->SetText("01/01/23");
    W<ui::DateEdit>("deDataAte")->SetText("29/02/24");
    W<QPushButton>("btPesquisar")->click();
    const auto meses = [](std::map<int, const char*> m, const char* zero) {
        QStringList l;
        for (int i = 1; i <= 12; ++i) l << (m.count(i) ? m[i] : zero);
        return l;
    };
    const std::vector<QStringList> esperado = {
        QStringList{"P1 PRODUTO P1"} + meses({{1, "5"}, {2, "7"}}, "0") + QStringList{"12", "1", "1,0"},
        QStringList{"Valor:"} + meses({{1, "50,00"}, {2, "70,00"}}, "0,00") + QStringList{"120,00", "8,57", "10,00"},
        QStringList{""} + QStringList(15, ""),
        QStringList{"P2 PRODUTO P2"} + meses({{6, "5"}}, "0") + QStringList{"5", "0", "0,4"},
        QStringList{"Valor:"} + meses({{6, "50,00"}}, "0,00") + QStringList{"50,00", "3,57", "4,17"},
        QStringList{""} + QStringList(15, ""),
        QStringList{"TOTALIZADOR GERAL"} + meses({{1, "5"}, {2, "7"}, {6, "5"}}, "0") + QStringList{"17", "1", "1,4"},
        QStringList{"Valor:"} + meses({{1, "50,00"}, {2, "70,00"}, {6, "50,00"}}, "0,00") + QStringList{"170,00", "12,14", "14,17"},
    };
    std::vector<QStringList> r;
    db::MemTable& t = P().jvmdHorizontal;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList l;
        for (int i = 0; i <= 15; ++i) l << t.Fields(i).AsString().trimmed();
        r.push_back(l);
    }
    EXPECT_EQ(r, esperado);
}

// P1: a count of 30 on 01/02 (series AC, the general count, without a stock location), an entry of 5 on 10/02 and an exit of 3 on 20/02 leave 32 at the end
// of February. In March an entry of 10 at 8,00 and exits of 4 and 6 at 15,00: entries 10, exits 10, balance
// 32 + 10 - 10 = 32; the average unit price is that of the items of the listed operation kinds (the two exits,
// 15,00), the consumption 10 x 15 = 150,00. The totals row shows whole numbers.
TEST_F(ConfDiario, ConsumoPorCodigoComEstoqueAnterior)
{
    QStringList l = {
        "update EA set UGGERAL = '2', PRSALVARPOSICAO = 'N'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (7, 'A')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE) values ('P1', 'PARAFUSO', 'UN', 32)",
    };
    const struct { int doc; const char* serie; int op; const char* es; const char* dia; double qtd, unitario; } m[] = {
        {1, "AC", 7, "E", "2024-02-01", 30, 0}, {2, "1", 5, "E", "2024-02-10", 5, 8}, {3, "1", 1, "S", "2024-02-20", 3, 15},
        {4, "1", 5, "E", "2024-03-05", 10, 8}, {5, "1", 1, "S", "2024-03-10", 4, 15}, {6, "1", 1, "S", "2024-03-20", 6, 15}};
    for (const auto& i : m) {
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                     "values (%1, '%2', '01', '00001', %3, '%4', '%5')").arg(i.doc).arg(i.serie).arg(i.op).arg(i.dia, i.es);
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                     "HORAMOVIMENTO, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (%1, '00001', %2, "
                     "'%3', 1, '01', 'P1', '%4', '1899-12-30 10:00:00', %5, %6, %7)")
                 .arg(i.doc).arg(i.op).arg(i.serie, i.dia).arg(i.qtd).arg(i.unitario).arg(i.qtd * i.unitario);
    }
    Abre(l);
    Escolhe("Por Código (Consumo)");
    W<ui::MaskEdit>("edTipoOperacao")->SetText("'1', '2', '4', '7'");
    W<ui::DateEdit>("deDataDe")->SetText("01/03/24");
    W<ui::DateEdit>("deDataAte")->SetText("31/03/24");
    W<QPushButton>("btPesquisar")->click();
    std::vector<QStringList> r;
    db::MemTable& t = P().jvmdHorizontal;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList x;
        for (int i = 0; i <= 8; ++i) x << t.Fields(i).AsString().trimmed();
        r.push_back(x);
    }
    const std::vector<QStringList> esperado = {
        QStringList(9, ""),
        {"P1", "PARAFUSO", "UN", "32,00", "10,00", "10,00", "32,00", "15,00", "150,00"},
        {"TOTAL >>", "", "", "", "10", "10", "32", "15", "150"},
    };
    EXPECT_EQ(r, esperado) << ui.MessageTexts().join("|").toStdString();
}

} // namespace conferencia_faturamento
