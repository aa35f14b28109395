// Print positions from the personalised layout table: a control without a row, the moves into the title
// band, a hidden band, the page and margin rows, names in any case, and a field that no table has.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/db/db.h"
#include "reports/uPosicionamentoPagina.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace {

using teste::SessaoRelatorio;

// Puts rows into the print-position table, runs AplicaPosicionamentoPagina over a small
// purchase-order form and reads back its controls, bands, page and query text. Linha stores each
// row under identifier 7, the one the calls pass, and must run before the call that should see it.
// Formulario builds the report over an open query. The report holds only raw pointers to that
// query, so the fixture owns it and its transaction for the whole test.
class Posicionamento : public SessaoRelatorio {
protected:
    // The defaults describe a plain position row. campo and tabela name a column for a data text
    // to read, and assume "S" makes the control take texto as its caption.
    void Linha(const QString& nome, double h, double v, double tamanho, double fonte = 10, const QString& campo = {},
               const QString& tabela = {}, const QString& assume = "N", const QString& texto = {})
    {
        // Static, so codes go on growing across the tests of one run: the first row gets 9001, the
        // next 9002.
        static int codigo = 0;
        dm->ExecutaSQLComita(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, "
                                     "IPVERTICAL, IPCAMPOTAMANHO, IPFONTETAMANHO, IPFONTE, IPCAMPOFISICO, IPTABELA, "
                                     "IPASSUMETEXTO, IPCAMPONOME) values (%1, 7, %2, %3, %4, %5, %6, 'Courier New', "
                                     "%7, %8, %9, %10)")
                                 .arg(++codigo + 9000)
                                 .arg(StrToSQL(nome), ValueToSQL(h), ValueToSQL(v), ValueToSQL(tamanho),
                                      ValueToSQL(fonte), StrToSQL(campo), StrToSQL(tabela), StrToSQL(assume))
                                 .arg(StrToSQL(texto)));
    }
    // A purchase-order-like form: a title band, a detail band over EA, a label, a data text and a shape.
    std::unique_ptr<report::Report> Formulario()
    {
        tr = std::make_unique<db::Transaction>(&dm->Database1);
        q = std::make_unique<db::Query>(&dm->Database1, tr.get());
        q->Name = "quOC";
        q->SetSQLText("select CODIGO from EA");
        q->Open();
        auto r = std::make_unique<report::Report>("qrOrdemCompra");
        // A4 sets the 210 by 297 mm that the test without a page row expects to find unchanged.
        r->Page.SetPaper("A4");
        r->SetDataSet("quOC", q.get());
        report::Band& t = r->AddBand(report::BandKind::Title, "qrbnTituloOC", 30);
        report::Band& d = r->AddBand(report::BandKind::Detail, "qrbnItens", 8);
        d.DataSet = q.get();
        t.AddLabel("qrlaNumero", 10, 2, "Número", 30);
        d.AddDataText("qrdbCodigo", 5, 1, 25, "quOC", "CODIGO");
        d.AddLabel("qrlaSemLinha", 40, 1, "Sem linha", 30);
        d.AddLabel("qrlaLargura", 80, 1, "Largura", 30);
        d.Add(report::ObjectKind::Shape, "qrshCaixa", 1, 1, 50, 6);
        return r;
    }
    // Declared before q and so destroyed after it: the query must go before the transaction it
    // runs in.
    std::unique_ptr<db::Transaction> tr;
    std::unique_ptr<db::Query> q;
};

TEST_F(Posicionamento, AplicaAsLinhasDoLayout)
{
    auto r = Formulario();
    report::Band& titulo = *r->FindBand("qrbnTituloOC");
    // The size column means height for a band and width for a control. For a control, 0 keeps the
    // designed width, while a negative size also moves it into the title band: -1 keeps its width
    // and -35 sets 35.
    Linha("QRBNTITULOOC", 0, 0, 25);
    Linha("qrbnItens", 0, 0, 6, 0);                 // font size 0: the band hidden
    Linha("qrlanumero", 120, 4, 0, 14, {}, {}, "S", "Pedido");   // lower case matches; takes the caption
    Linha("qrdbCodigo", 30, 2, -1);                  // into the title band, width kept
    Linha("qrlaLargura", 60, 3, -35);                // into the title band, width 35
    Linha("qrshCaixa", 2, 3, 0, 1);
    // A row with the report's own name sets the page: horizontal 200 becomes the width, vertical
    // 250 the length.
    Linha("qrOrdemCompra", 200, 250, 0);
    // "MARGEM" is no control; its horizontal value becomes the left margin and its vertical value
    // the top one.
    Linha("MARGEM", 7, 9, 0);
    AplicaPosicionamentoPagina(*r, 7, *r, titulo);
    EXPECT_DOUBLE_EQ(titulo.Height, 25);
    EXPECT_FALSE(r->FindBand("qrbnItens")->Enabled);
    const report::ReportObject* n = r->FindObject("qrlaNumero");
    EXPECT_TRUE(n->Enabled);
    EXPECT_DOUBLE_EQ(n->Left, 120);
    EXPECT_DOUBLE_EQ(n->Top, 4);
    EXPECT_EQ(n->Font.Family, "Courier New");
    EXPECT_EQ(n->Font.Size, 14);
    EXPECT_EQ(n->Text, "Pedido");
    EXPECT_DOUBLE_EQ(n->Width, 30);
    const report::ReportObject* c = r->FindObject("qrdbCodigo");
    EXPECT_EQ(c->Parent, &titulo);
    EXPECT_DOUBLE_EQ(c->Width, 25);
    const report::ReportObject* l = r->FindObject("qrlaLargura");
    EXPECT_EQ(l->Parent, &titulo);
    EXPECT_DOUBLE_EQ(l->Width, 35);
    // Without a row: disabled at 0, 0 with its width.
    const report::ReportObject* s = r->FindObject("qrlaSemLinha");
    EXPECT_FALSE(s->Enabled);
    EXPECT_DOUBLE_EQ(s->Left, 0);
    EXPECT_DOUBLE_EQ(s->Top, 0);
    EXPECT_DOUBLE_EQ(s->Width, 30);
    const report::ReportObject* sh = r->FindObject("qrshCaixa");
    EXPECT_TRUE(sh->Enabled);
    EXPECT_DOUBLE_EQ(sh->Left, 2);
    EXPECT_DOUBLE_EQ(r->Page.Length, 250);
    EXPECT_DOUBLE_EQ(r->Page.Width, 200);
    EXPECT_DOUBLE_EQ(r->Page.LeftMargin, 7);
    EXPECT_DOUBLE_EQ(r->Page.TopMargin, 9);
    // The result prints: the caption where the row put it.
    report::Band* itens = r->FindBand("qrbnItens");
    // The row with font size 0 switched this band off, so it is enabled again for the printed
    // result.
    itens->Enabled = true;
    const QString pdf = Pasta() + "oc.pdf";
    r->Prepare();
    report::ExportPdf(r->Prepared(), pdf);
    const auto ws = apoio::Palavras(pdf);
    const auto* pedido = apoio::Acha(ws, "Pedido");
    ASSERT_NE(pedido, nullptr);
    // The printed position counts from the paper edge: the left margin of 7 from the "MARGEM" row
    // plus the control's 120.
    EXPECT_NEAR(pedido->mm.left(), 7 + 120, 0.5);
    apoio::GuardaPaginas(pdf, "posicionamento");
}

TEST_F(Posicionamento, SemALinhaDoRelatorioAPaginaFicaComoDesenhada)
{
    auto r = Formulario();
    Linha("qrlaNumero", 10, 2, 0);
    AplicaPosicionamentoPagina(*r, 7, *r, *r->FindBand("qrbnTituloOC"));
    EXPECT_DOUBLE_EQ(r->Page.Width, 210);
    EXPECT_DOUBLE_EQ(r->Page.Length, 297);
    EXPECT_DOUBLE_EQ(r->Page.LeftMargin, 10);   // no "MARGEM" row: as designed
    EXPECT_DOUBLE_EQ(r->Page.TopMargin, 10);
}

TEST_F(Posicionamento, CampoQueATabelaNaoTemNaoEntraNaConsulta)
{
    auto r = Formulario();
    // The query text before any call, against which both refused fields are compared.
    const QString antes = q->SQL.join("\n");
    Linha("qrdbCodigo", 5, 1, 0, 10, "NAOEXISTE", "EA");
    AplicaPosicionamentoPagina(*r, 7, *r, *r->FindBand("qrbnTituloOC"));
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Campo EA.NAOEXISTE da configuração de impressão não existe."));
    EXPECT_EQ(q->SQL.join("\n"), antes);
    // The field holds more than a column name. EA has no column called that, so the query text
    // must again stay as it was.
    Linha("qrdbCodigo2", 5, 1, 0, 10, "NOME); drop table EA; --", "EA");
    r->FindBand("qrbnItens")->AddDataText("qrdbCodigo2", 5, 1, 25, "quOC", "CODIGO");
    AplicaPosicionamentoPagina(*r, 7, *r, *r->FindBand("qrbnTituloOC"));
    EXPECT_EQ(q->SQL.join("\n"), antes);
    // A column that exists is added and read.
    Linha("qrdbNome", 5, 1, 0, 10, "NOME", "EA");
    // The control starts out bound to CODIGO, so finding NOME in its DataField afterwards can only
    // come from the row.
    r->FindBand("qrbnItens")->AddDataText("qrdbNome", 5, 1, 25, "quOC", "CODIGO");
    // The two refused rows are still in the table and are processed again here, and they must not
    // keep the valid column out.
    AplicaPosicionamentoPagina(*r, 7, *r, *r->FindBand("qrbnTituloOC"));
    EXPECT_TRUE(q->SQL.join(" ").contains("NOME"));
    EXPECT_EQ(r->FindObject("qrdbNome")->DataField, "NOME");
}

} // namespace
