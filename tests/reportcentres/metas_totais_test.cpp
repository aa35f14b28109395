// The sellers' goals and the totals per product within its group, from exit documents.
#include "ModeloRelatorios.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "reportcentres/dmRelUG.h"
#include <QString>
#include <QStringList>

namespace {

using teste::SessaoCentro;

// Checks the sellers' goals report and the totals by product code against small sets of documents
// whose sums can be followed by hand. The goals are tested twice: CarregaMetas fills a query that
// Linhas flattens into text rows, and AbreFrRelatorioMetas prints a PDF whose text is searched.
// The totals by code are checked through their PDF alone. Each fixture class loads its own rows in
// SetUp, before the test asks for a report.
QStringList FixtureMetas()
{
    QStringList l = {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGGERAL = '2' where CODIGO = '01'",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, OBJETIVO) values ('00010', 'V', 'CARLOS', 8000)",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, OBJETIVO) values ('00011', 'V', 'DANIELA', 0)",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (5102, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (1202, 'D')",
    };
    // Seller 00010 has two exits, 6000 and 4000, and one entry of 10.60 under operation 1202,
    // whose type is 'D' and which counts as a return. Document 601 falls on the first day of the
    // period and is the one with IPI, 300.
    const struct { int doc; const char* es; const char* vendedor; const char* data; int op; double total, ipi; } docs[] = {
        {601, "S", "00010", "2024-03-01", 5102, 6000, 300}, {602, "S", "00010", "2024-03-15", 5102, 4000, 0},
        {603, "S", "00011", "2024-03-10", 5102, 500, 0},    {701, "E", "00010", "2024-03-20", 1202, 10.60, 0}};
    // Each arg call fills the lowest-numbered markers still left, so the chain must keep this
    // order: document and operation take %1 and %2, the three strings %3 to %5, the two totals %6
    // and %7.
    for (const auto& d : docs)
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, "
                     "VENDEDOR_DOC, DATA, TOTAL_DOC, TOTAL_IPI) values (%1, '1', '01', '00001', %2, '%3', '%4', '%5', "
                     "%6, %7)")
                 .arg(d.doc)
                 .arg(d.op)
                 .arg(d.es, d.vendedor, d.data)
                 .arg(d.total)
                 .arg(d.ipi);
    return l;
}

class Metas : public SessaoCentro {
protected:
    void SetUp() override { Abre(FixtureMetas()); }
    QStringList Linhas(const QString& de, const QString& filial, const QString& series, bool ipi)
    {
        TdmRelUG m;
        m.CarregaMetas("01/03/2024", "31/03/2024", de, "", filial, series, "", "", ipi);
        QStringList r;
        // The loop does not call First, so it relies on CarregaMetas leaving the query open on its
        // first row.
        for (db::Query& q = m.quRelatorioMetas; !q.Eof(); q.Next())
            r << QStringList{q.FieldByName("NOME").AsString(), q.FieldByName("TOTALVENDA").AsString(),
                             q.FieldByName("META").AsString(), q.FieldByName("PRCMETA").AsString(),
                             q.FieldByName("NUMDOCS").AsString(), q.FieldByName("TOTALDEV").AsString()}
                     .join('|');
        return r;
    }
};

TEST_F(Metas, VendasDevolucoesEPercentual)
{
    // CARLOS sells 6000 + 4000 less the 10.60 returned, 9989.4; the return is not counted in
    // NUMDOCS, which stays at 2. With the last argument true the IPI of 300 also comes off, giving
    // 9689.4, while the percentage remains 125%. DANIELA's goal is zero and yields 0%.
    EXPECT_EQ(Linhas("", "", "", false), QStringList({"CARLOS|9989.4|8000|125%|2|10.6", "DANIELA|500|0|0%|1|0"}));
    EXPECT_EQ(Linhas("", "", "", true), QStringList({"CARLOS|9689.4|8000|125%|2|10.6", "DANIELA|500|0|0%|1|0"}));
    EXPECT_EQ(Linhas("00011", "", "", false), QStringList({"DANIELA|500|0|0%|1|0"}));
    EXPECT_TRUE(Linhas("", "02", "", false).isEmpty());
    // The series filter is a list of values already in quotes. Series '2' has no documents, so
    // adding it to the list changes nothing, and asking for it alone returns no rows.
    EXPECT_EQ(Linhas("", "", "'1', '2'", false).size(), 2);
    EXPECT_TRUE(Linhas("", "", "'2'", false).isEmpty());
    EXPECT_TRUE(Linhas("", "", "1') or (1=1", false).isEmpty());
}

TEST_F(Metas, ImpressaoComTotalGeral)
{
    const QString pdf = PdfDoVisualizador(
        [] { TdmRelUG::AbreFrRelatorioMetas("01/03/2024", "31/03/2024", "", "", "", "", "", "", false); }, "metas.pdf");
    // Runs of spaces and line breaks collapse to one space, so an expected text does not depend on
    // how the PDF lays it out.
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"RELATÓRIO DE METAS", "CARLOS", "R$ 9.989,40", "R$ 8.000,00", "125%", "R$ 10,60",
                          "TOTAL GERAL>>", "R$ 10.489,40"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The global module pointer must be null once the viewer is done.
    EXPECT_FALSE(dmRelUG);
}

QStringList FixtureTotais()
{
    QStringList l = {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGGERAL = '2' where CODIGO = '01'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (5102, '1')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FIXACAO')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('002', 'ELETRICA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P1', 'PARAFUSO', '001')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P2', 'PORCA', '001')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P3', 'FIO', '002')",
    };
    // P1 totals 3 + 2 = 5 units and 50,00, but its second item is at 15:00 on the last day. A
    // period cut at midnight of the 31st would show 3 units and 30,00.
    const struct { int seq; const char* produto; double qtd, unit; const char* data; } itens[] = {
        {1, "P1", 3, 10, "2024-03-10 10:00"}, {2, "P1", 2, 10, "2024-03-31 15:00"},
        {3, "P2", 1, 5, "2024-03-15 09:00"},  {4, "P3", 4, 10, "2024-03-12 09:00"}};
    for (const auto& i : itens)
        l << QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                     "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (900, '00001', 5102, '1', %1, "
                     "'01', '%2', '%3', %4, %5, %6)")
                 .arg(i.seq)
                 .arg(i.produto, i.data)
                 .arg(i.qtd)
                 .arg(i.unit)
                 .arg(i.qtd * i.unit);
    return l;
}

class TotaisPorCodigo : public SessaoCentro {
protected:
    void SetUp() override { Abre(FixtureTotais()); }
};

// The end day counts whole; the group range restricts the products.
TEST_F(TotaisPorCodigo, GrupoEUltimoDiaInteiro)
{
    QString pdf = PdfDoVisualizador(
        [] { TdmRelUG::AbrirRelatorioCodigoTotalGrupo("01/03/2024", "31/03/2024", "001", "001", ""); }, "t1.pdf");
    // Group 001 adds 5 + 1 = 6 units and 50,00 + 5,00 = 55,00.
    QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"RELATÓRIO POR CÓDIGO", "Grupo: 001 - FIXACAO", "P1 PARAFUSO 5,00 R$ 50,00",
                          "P2 PORCA 1,00 R$ 5,00", "TOTAL GRUPO >>> 6", "TOTAL GERAL>>", "R$ 55,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("ELETRICA"));
    // Empty group bounds lift the restriction: group 002 joins with 4 x 10 = 40,00 and the grand
    // total rises from 55,00 to 95,00.
    pdf = PdfDoVisualizador(
        [] { TdmRelUG::AbrirRelatorioCodigoTotalGrupo("01/03/2024", "31/03/2024", "", "", ""); }, "t2.pdf");
    t = apoio::Texto(pdf).simplified();
    for (const char* s : {"Grupo: 002 - ELETRICA", "P3 FIO 4,00 R$ 40,00", "R$ 95,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

} // namespace
