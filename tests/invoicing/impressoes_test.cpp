// The prints of both searches, read from their prepared pages: groups per document, item lines or none,
// footers and summaries with their totals, the cancelled mark and the bold operation of a return entry.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocEntImp.h"
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uPesqDocSaiImp.h"
#include "platform/report/Export.h"
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>

namespace {

using documentos::Cabecalho;
using documentos::F;
using documentos::Item;

class Impressoes : public BancoDocumentos {
public:
    // Left empty on purpose of order: the base preparation must run with the documents of the
    // chosen search, so each case calls Prepara itself before it opens a window.
    void SetUp() override {}
    void Prepara(bool entradas)
    {
        QStringList l = documentos::Fixture(false);
        if (entradas) {
            l << Cabecalho(9, "00007", 11, "OPERACAOP = 'CA', TOTAL_DOC = 5, BCI = 5")
              << Cabecalho(10, "00007", 5, "BCI = 15, TOTAL_DOC = 26, MEFRETEDOCUMENTO = '000011'")
              << Cabecalho(11, "00007", 8, "SERIE_DOC = 'CN', DESPESAS = 3.5")
              << Item(9, "00007", 11, 0, "P5", 4, 1.25) << Item(10, "00007", 5, 0, "P4", 10, 2)
              << Item(10, "00007", 5, 1, "P5", 2, 3);
        } else {
            l << Cabecalho(1, "00001", 1, "DESCONTO_GERAL = 1, TOTAL_DOC = 80") << Cabecalho(2, "00002", 1, "TOTAL_DOC = 7.99")
              << Item(1, "00001", 1, 0, "P1", 3, 10) << Item(1, "00001", 1, 1, "P2", 2, 25.5)
              << Item(2, "00002", 1, 0, "P3", 1, 7.99);
        }
        BancoDocumentos::Prepara(l);
    }
    // Works for both search windows because they share these control names. Cancelled documents
    // are switched to visible, since the entry print is checked for its cancelled mark.
    template <class J> void Periodo(J& j)
    {
        j.show();
        QApplication::processEvents();
        F(j, "edDataInicial")->setText("01/01/20");
        F(j, "edDataFinal")->setText("31/12/40");
        F<QCheckBox>(j, "ckOcultarCancelados")->setChecked(false);
    }
    // Prepares the report and joins the text of its pages, with a bar between pages so that words
    // from two pages cannot run together.
    static QString Paginas(report::Report& r)
    {
        const report::PreparedReport& p = r.Prepare();
        QStringList t;
        for (int i = 0; i < p.PageCount(); ++i)
            t << p.PageTexts(i);
        return t.join("|");
    }
    // Exports the pages already prepared, so Paginas has to be called on the same report first.
    // The size check catches an almost empty PDF.
    void Guarda(report::Report& r, const QString& nome)
    {
        const QString pdf = qEnvironmentVariable("MOR3_BUILD_DIR", pasta.path()) + "/" + nome;
        report::ExportPdf(r.Prepared(), pdf);   // for a person to look at
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
};

TEST_F(Impressoes, SaidaComItensESoDocumentos)
{
    ASSERT_NO_FATAL_FAILURE(Prepara(false));
    TfmPesquisaDocumentosSaida j;
    Periodo(j);
    for (bool soDocumentos : {false, true}) {
        auto r = MontaImpressaoDocumentosSaida(j, soDocumentos);
        const QString t = Paginas(*r);
        EXPECT_TRUE(t.contains("Impressão de Documentos de Saída")) << t.toStdString();
        // These amounts belong to item lines, such as 3 x 10 = 30,00 and 2 x 25,50 = 51,00, so
        // they must vanish when just the documents are printed.
        for (const char* linha : {"30,00", "51,00", "25,50"})
            EXPECT_EQ(t.contains(linha), !soDocumentos) << linha << " " << t.toStdString();
        // Products: 30,00 + 51,00 + 7,99 = 88,99. Documents: 80,00 + 7,99 = 87,99, as the first
        // one has a discount of 1. Quantities: 3 + 2 = 5 for the first document and 6 with the
        // second. The totals must be the same with or without item lines.
        for (const char* total : {"80,00", "7,99", "5,00", "Total Geral Produto: R$ 88,99",
                                  "Total Geral Documento: R$ 87,99", "6,00"})
            EXPECT_TRUE(t.contains(total)) << total << " " << t.toStdString();
        if (!soDocumentos)
            Guarda(*r, "documentos-saida.pdf");
    }
}

TEST_F(Impressoes, SaidaEmModoItemImprimeCadaDocumentoUmaVez)
{
    ASSERT_NO_FATAL_FAILURE(Prepara(false));
    TfmPesquisaDocumentosSaida j;
    Periodo(j);
    // In item mode the search returns a row per item, so document 1 appears twice in the list. Its
    // group must still print once, and the total must stay at 88,99.
    F<QCheckBox>(j, "ckPesquisarPorItem")->click();
    auto r = MontaImpressaoDocumentosSaida(j, false);
    const QString t = Paginas(*r);
    EXPECT_EQ(t.count("LAPIS"), 1) << t.toStdString();
    EXPECT_TRUE(t.contains("Total Geral Produto: R$ 88,99")) << t.toStdString();
}

TEST_F(Impressoes, EntradaComCanceladoQuilosEOutros)
{
    ASSERT_NO_FATAL_FAILURE(Prepara(true));
    TfmPesquisaDocumentosEntrada j;
    Periodo(j);
    j.bbOkClick();
    for (bool itens : {true, false}) {
        auto r = MontaImpressaoDocumentosEntrada(j, itens);
        const QString t = Paginas(*r);
        EXPECT_TRUE(t.contains("Impressão de Documentos de Entrada")) << t.toStdString();
        EXPECT_EQ(t.count("CANCELADO"), 1) << t.toStdString();
        // Document 9 has 4 units and document 10 has 10 + 2 = 12, together 16. Their totals 5 + 26
        // give 31,00, so the cancelled document 9 counts in the sum. The 3,50 are the expenses of
        // document 11, the one document with an "Outros:" line.
        for (const char* texto : {"Qtde Total: 4,00", "Qtde Total: 12,00", "Outros:", "3,50", "Total Geral: 31,00",
                                  "Total Kg/Lt: 9,00", "Qtde Total: 16,00", "11,00"})
            EXPECT_TRUE(t.contains(texto)) << texto << " " << t.toStdString();
        EXPECT_EQ(t.count("Outros:"), 1);
        EXPECT_EQ(t.contains("REGUA"), itens);
        EXPECT_FALSE(t.contains("Custo Cad.")) << t.toStdString();
        // the operation of a return entry in bold, of a purchase in regular type
        QStringList operacoes;
        // The joined page text carries no fonts, so the prepared items are read one by one to see
        // which operation is bold.
        for (const report::Page& pg : r->Prepared().Pages)
            for (const report::PageItem& i : pg.items)
                if (i.objectName == "qrdbOperacao")
                    operacoes << i.text + (i.font.Bold ? ":negrito" : ":normal");
        EXPECT_EQ(operacoes, (QStringList{"ENTRADA DEVOLUCAO:negrito", "COMPRA:normal"}));
        if (itens)
            Guarda(*r, "documentos-entrada.pdf");
    }
    // The option is read when the print is built: the same window, without a new search, now
    // yields the cost column that was missing above.
    Empresa("PRUSACMV = 'S'");
    auto r = MontaImpressaoDocumentosEntrada(j, true);
    EXPECT_TRUE(Paginas(*r).contains("Custo Cad."));
}

} // namespace
