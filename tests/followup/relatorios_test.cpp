// The follow-up's report module: one instance per session, the quotation revision printed from its bound
// parameters, the settlement print from the window's memory tables.
#include "ApoioAcompanhamento.h"
#include "support/DocumentosDoModulo.h"
#include "auxiliary/uDataOut.h"
#include "core/uSessao.h"
#include "followup/uDmRelOut.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include <QDir>
#include <QString>
#include <QStringList>

namespace {

// Revision 1 gets its items in reverse: COD 2 (P2) goes in before COD 1 (P1), so insertion order
// alone would not give the order the print is checked for. Revision 0 holds a single item whose
// quantity and total are both 9, a figure that appears nowhere in revision 1. P1's total of 45 is
// 5 x 10 less the 10 percent discount. P2 leaves QTDE_PRODUCAO null.
QStringList FixtureOrcamento()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', CIDADE = 'Recife' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO) values ('P1', 'PARAFUSO', 10, 4)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P2', 'PORCA', 3)",
        "insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, CODIGO_CLIENTE, DATA_EMISSAO) "
        "values ('00007', 0, '00001', '2024-03-05')",
        "insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, CODIGO_CLIENTE, DATA_EMISSAO) "
        "values ('00007', 1, '00001', '2024-03-06')",
        "insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, DESCONTO) "
        "values ('00007', 0, 1, 'P1', 9, 1, 9, 0, 0)",
        "insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, DESCONTO) "
        "values ('00007', 1, 2, 'P2', 2.5, 5, 12.5, 0, 0)",
        "insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, DESCONTO) "
        "values ('00007', 1, 1, 'P1', 5, 10, 45, 10, 10)",
    };
}

class RelatoriosAcompanhamento : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureOrcamento()); }
    // The settlement window's two memory tables with one document row.
    static void TabelasAcerto(db::MemTable& filtros, db::MemTable& acerto)
    {
        filtros.AddField("DATA", db::FieldType::ftString, 60);
        filtros.AddField("DOCUMENTO", db::FieldType::ftString, 60);
        filtros.AddField("FILTROGERAL", db::FieldType::ftString, 250);
        filtros.AddField("PRODUTO", db::FieldType::ftString, 60);
        // The texts are ftString columns and the amounts ftFloat, so the row below sets each one
        // with the matching setter. The row is consistent in itself: quantity 10, settled 5,
        // balance 5.
        for (const char* c : {"medocumento", "clcodigo", "descricao", "flag"})
            acerto.AddField(c, db::FieldType::ftString, 60);
        for (const char* c : {"miquantidade", "mivalorunitario", "saldo", "QtdAcertada"})
            acerto.AddField(c, db::FieldType::ftFloat);
        // The fields are all added before CreateDataSet, and rows are appended only afterwards.
        filtros.CreateDataSet();
        acerto.CreateDataSet();
        filtros.Append();
        filtros.FieldByName("FILTROGERAL").SetAsString(" Código do Documento: 000100");
        filtros.Post();
        acerto.Append();
        acerto.FieldByName("medocumento").SetAsString("000100");
        acerto.FieldByName("clcodigo").SetAsString("P1");
        acerto.FieldByName("descricao").SetAsString("PARAFUSO");
        acerto.FieldByName("flag").SetAsString("1");
        acerto.FieldByName("miquantidade").SetAsFloat(10);
        acerto.FieldByName("mivalorunitario").SetAsFloat(5);
        acerto.FieldByName("saldo").SetAsFloat(5);
        acerto.FieldByName("QtdAcertada").SetAsFloat(5);
        acerto.Post();
    }
};

TEST_F(RelatoriosAcompanhamento, UmModuloPorSessaoCriadoPeloModuloAuxiliar)
{
    // SetUp has opened the session by now, so this shows that opening it does not create the
    // module; CriarDataOut does.
    EXPECT_FALSE(DmRelOutExiste());
    CriarDataOut();
    ASSERT_TRUE(DmRelOutExiste());
    TDmRelOut* primeiro = DmRelOut();
    AbreFrAcerto("Outro modo");   // does nothing, and frees nothing
    EXPECT_EQ(DmRelOut(), primeiro);
    // A real print follows the ignored mode, and the pointer is compared again to show that
    // printing keeps the same instance too.
    PdfDoVisualizadorFR([] { AbreFrOrcamentoRevisao("00007", 1); }, "orcamento");
    EXPECT_EQ(DmRelOut(), primeiro);
}

TEST_F(RelatoriosAcompanhamento, RevisaoDoOrcamentoComSeusItensNaOrdemDoItem)
{
    const QString pdf = PdfDoVisualizadorFR([] { AbreFrOrcamentoRevisao("00007", 1); }, "orcamento");
    ASSERT_FALSE(pdf.isEmpty());
    // simplified() turns every run of blanks and line breaks into one space, so the cells of a
    // printed row can be matched as a single text such as "P2 PORCA 2,50 5,00 12,50".
    const QString texto = apoio::Texto(pdf).simplified();
    // The expected total is that of revision 1 alone: 45,00 + 12,50 = 57,50. The literals are
    // UTF-8, hence fromUtf8 for the accented labels.
    for (const char* t : {"Orçamento", "Empresa: Loja Teste", "CNPJ: 12.345.678/0001-90", "Orçamento: 00007",
                          "Revisão: 1", "Codigo", "Descrição", "Quantidade", "Valor", "Total",
                          "P1 PARAFUSO 5,00 10,00 45,00", "P2 PORCA 2,50 5,00 12,50", "TOTAL >> 57,50", "Página:1/1",
                          "Emissão:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("9,00")) << "the other revision's item";
    EXPECT_LT(texto.indexOf("P1 PARAFUSO"), texto.indexOf("P2 PORCA"));

    // The query is still open after the print, so its calculated fields can be read from the same
    // rows the report went through. First() is needed because the print may have left the cursor
    // elsewhere.
    db::Query& it = DmRelOut()->quRelOrcamentoItem;
    it.First();
    // P1 has 4 in QTDE_PRODUCAO, which comes out as the reserve, and the stock is shown net of it:
    // 10 - 4 = 6.
    EXPECT_DOUBLE_EQ(it.FieldByName("RESERVADO").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(it.FieldByName("ESTOQUE").AsFloat(), 6);
    // With quantity 5, price 10, IPI 10 and discount 10: the discounted total 45 plus IPI is 49.5,
    // one unit plus IPI is 11, that unit less the discount is 9.9, and 5 units with IPI but no
    // discount are 55. The products involve fractions that binary doubles cannot hold exactly,
    // hence EXPECT_NEAR.
    EXPECT_NEAR(it.FieldByName("VEITVALORIPICALC").AsFloat(), 49.5, 1e-9);
    EXPECT_NEAR(it.FieldByName("VEITVALORUNITARIOIPI").AsFloat(), 11, 1e-9);
    EXPECT_NEAR(it.FieldByName("VEITVALORCOMIPIDESCONTO").AsFloat(), 9.9, 1e-9);
    EXPECT_NEAR(it.FieldByName("VEITVALORIPISEMDESCONTO").AsFloat(), 55, 1e-9);
    it.Next();
    EXPECT_DOUBLE_EQ(it.FieldByName("RESERVADO").AsFloat(), 0) << "an empty reserve counts 0";
    EXPECT_EQ(DmRelOut()->quRelOrcamento.FieldByName("NOME").AsString(), "Maria");
}

// A quotation as its window saves it (the quotation rules number it and total its items) prints its revision.
TEST_F(RelatoriosAcompanhamento, RevisaoDeUmOrcamentoGravadoPelasRegras)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS) values (2, '2', 'VENDA', 18)");
    fixtures::Orcamento o;
    // Each item is product, quantity and price, so the lines below expect 3 x 10 = 30 and 2 x 5 =
    // 10, with 40 as the total. The descriptions come from the product rows of the fixture.
    o.itens = {{"P1", 3, 10.00}, {"P2", 2, 5.00}};
    const QString numero = fixtures::GravaOrcamento(o);
    ASSERT_FALSE(numero.isEmpty());
    const QString pdf = PdfDoVisualizadorFR([&] { AbreFrOrcamentoRevisao(numero, 1); }, "orcamento_gravado");
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = apoio::Texto(pdf).simplified();
    for (const QString& t : {"Orçamento: " + numero, QString("P1 PARAFUSO 3,00 10,00 30,00"),
                             QString("P2 PORCA 2,00 5,00 10,00"), QString("TOTAL >> 40,00")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

TEST_F(RelatoriosAcompanhamento, NumeroDoOrcamentoVaiComoParametro)
{
    // The quotes in this number would end a string literal if it were pasted into the SQL text,
    // and the "or" would then make the condition true for other rows. Bound as a parameter it is
    // compared as one plain value, which equals no stored number, so the item query comes back
    // empty.
    PdfDoVisualizadorFR([] { AbreFrOrcamentoRevisao("00007' or '1'='1", 1); }, "orcamento");
    EXPECT_TRUE(DmRelOut()->quRelOrcamentoItem.IsEmpty());
    const QStringList rastro = Rastro();
    // Exactly one start and one end line are expected, so a print that finds no items must still
    // run through to its end.
    EXPECT_TRUE(rastro.filter("[AbreFrOrcamentoRevisao]").filter("***INICIO").size() == 1);
    EXPECT_TRUE(rastro.filter("[AbreFrOrcamentoRevisao]").filter("***FIM").size() == 1);
    EXPECT_FALSE(rastro.filter("[quRelOrcamentoItemOpen]").isEmpty());
}

TEST_F(RelatoriosAcompanhamento, AcertoVisualizadoDasTabelasDaJanela)
{
    db::MemTable filtros, acerto;
    TabelasAcerto(filtros, acerto);
    // The module keeps working with these two tables, which are locals of the test. It outlives
    // them, so they are unbound again before they go out of scope.
    DmRelOut()->LigaAcerto(&filtros, &acerto);
    const QString pdf = PdfDoVisualizadorFR([] { AbreFrAcerto("Visualizar"); }, "acerto");
    const QString texto = apoio::Texto(pdf).simplified();
    for (const char* t : {"Acerto de Consignação", "Filtros: Código do Documento: 000100", "Qtde Acertada",
                          "P1 000100 PARAFUSO 10,00 5,00 5,00 5,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    DmRelOut()->LigaAcerto(nullptr, nullptr);
}

TEST_F(RelatoriosAcompanhamento, AcertoImpressoSemDialogoNaImpressoraPadrao)
{
    // The test looks for its result as a PDF in a folder, so it applies only to a station without
    // printers and is skipped elsewhere.
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    // The setting is stored outside the fixture, so it is deleted again right after the print,
    // before any assertion can end the test early.
    os::WriteSetting("Relatorios/PastaImpressao", Pasta() + "impressos");
    db::MemTable filtros, acerto;
    TabelasAcerto(filtros, acerto);
    DmRelOut()->LigaAcerto(&filtros, &acerto);
    AbreFrAcerto("Imprimir");
    DmRelOut()->LigaAcerto(nullptr, nullptr);
    os::DeleteSetting("Relatorios/PastaImpressao");
    for (const auto& s : ui.History()) EXPECT_NE(s.kind, ui::PromptKind::Printer) << "no print dialog";
    const QStringList pdfs = QDir(Pasta() + "impressos").entryList({"*.pdf"});
    // This has to be an ASSERT: pdfs[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(pdfs.size(), 1);
    const QString texto = apoio::Texto(Pasta() + "impressos/" + pdfs[0]).simplified();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("P1 000100 PARAFUSO 10,00 5,00 5,00 5,00"))) << texto.toStdString();
    const QStringList rastro = Rastro().filter("[AbreFrAcerto]");
    EXPECT_EQ(rastro.filter("***INICIO").size(), 1);
    EXPECT_EQ(rastro.filter("***FIM").size(), 1);
}

} // namespace
