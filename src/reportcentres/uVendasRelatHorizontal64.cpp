/*
 * Builds a landscape A4 report in code and fills it from a grid's result table, the order centre's
 * own unless Ligar gave another. The constructor makes the bands with their hidden captions and
 * data texts once; Preparar binds the grid's table to the detail band and runs the report. Two
 * callbacks do the rest: one puts captions and texts in the places listed for the kind in
 * sTipoRelatorio, the other colours and formats a row. The caller sets that kind, the company
 * texts and the period before Preparar, because the first callback reads them.
 */
#include "reportcentres/uVendasRelatHorizontal64.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "ui_uVendasRelatHorizontal64.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "shared/uTesteAutomatizado.h"
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <vector>

TfmVendasRelatHorizontal64* fmVendasRelatHorizontal64 = nullptr;

namespace {

// Report pixels (1/96 inch) to millimetres.
double Mm(double px) { return px * 25.4 / 96.0; }

// Column 0 gives DESCRICAO and 4 gives COLUNA4. The data texts are bound by this name, so it has
// to agree with the fields of the result table.
QString NomeCampo(int i) { return i == 0 ? QString("DESCRICAO") : QString("COLUNA%1").arg(i); }
// The pattern breaks at 13: 12 gives rllaCOLUNA12, 13 gives rllaCOL13, 14 gives rllaCOLUNA14.
// Captions are found again by name, so creation and look-up must both go through here.
QString NomeRotulo(int i) { return i == 0 ? QString("RLLDescricao") : i == 13 ? QString("rllaCOL13") : QString("rllaCOLUNA%1").arg(i); }
// The same exception holds for the data texts: rldbCOL13 stands between rldbCOLUNA12 and
// rldbCOLUNA14.
QString NomeTexto(int i) { return i == 0 ? QString("RLDBDescricao") : i == 13 ? QString("rldbCOL13") : QString("rldbCOLUNA%1").arg(i); }

// The column layout of each report kind: caption, left and width in report pixels, alignment ('R', 'L' or
// the design's); a column the kind does not list stays hidden, and COLUNA10 prints as a caption-less sliver.
struct ColunaImpressa { int coluna; const char* titulo; int esquerda, largura; char alinhamento; };
// tipo is compared with the trimmed sTipoRelatorio; titulo is the heading printed in its place.
struct LayoutTipo { const char* tipo; const char* titulo; std::vector<ColunaImpressa> colunas; };
// Positions are turned into millimetres by Mm: in "Por Pedido" the product starts at 200 pixels
// (52.9 mm) and is 170 wide, so it ends at 370, ten pixels before the sold quantity. Columns 0 to
// 13 have their objects from the constructor on.
const LayoutTipo kLayouts[] = {
    {"Por Pedido", "Relatório de Pedidos (por Nº do Pedido)",
     {{0, "Pedido", 20, 50, ' '}, {1, "Emissão", 80, 60, ' '}, {2, "Entrada", 140, 60, ' '}, {3, "Produto", 200, 170, ' '},
      {4, "Qtd.Venda", 380, 45, 'R'}, {5, "Qtd.Saída", 435, 45, 'R'}, {6, "Qtd.Saldo", 490, 45, 'R'},
      {7, "Pr.Venda", 545, 55, 'R'}, {8, "%Desc.", 610, 45, 'R'}, {9, "Total", 665, 55, 'R'}, {10, "", 670, 2, ' '},
      {11, "Cliente", 730, 120, 'L'}, {12, "Vendedor", 860, 95, 'L'}, {13, "Tp.Pagto.", 970, 60, 'L'}}},
    {"Por Item", "Relatório de Pedidos (por Item)",
     {{0, "Produto", 20, 170, ' '}, {1, "Emissão", 210, 55, ' '}, {2, "NºPedido", 310, 60, ' '}, {3, "Entrega", 360, 55, ' '},
      {4, "Qtd.Venda", 415, 45, 'R'}, {5, "Qtd.Saída", 465, 45, 'R'}, {6, "Qtd.Saldo", 515, 45, 'R'},
      {7, "Pr.Venda", 565, 60, 'R'}, {8, "%Desc.", 625, 40, 'R'}, {9, "Total", 665, 60, 'R'},
      {11, "Cliente", 740, 125, 'L'}, {12, "Vendedor", 870, 100, 'L'}, {13, "Tp.Pagto.", 980, 60, 'L'}}},
    {"Por Cliente", "Relatório de Pedidos (por Cliente)",
     {{0, "Cliente", 10, 160, ' '}, {1, "Emissão", 215, 50, ' '}, {2, "NºPedido", 270, 55, ' '}, {3, "Entrega", 320, 50, ' '},
      {4, "Produto", 380, 170, ' '}, {5, "Qtd.Venda", 550, 45, 'R'}, {6, "Qtd.Saída", 600, 45, 'R'},
      {7, "Qtd.Saldo", 650, 45, 'R'}, {8, "Pr.Venda", 700, 70, 'R'}, {9, "%Desc.", 780, 40, 'R'},
      {11, "Total", 820, 70, 'R'}, {12, "Vendedor", 900, 90, 'L'}, {13, "Tp.Pagto.", 995, 60, 'L'}}},
    {"Por Data de Emissão", "Relatório de Pedidos (por Data de Emissão)",
     {{0, "Emissão", 20, 55, ' '}, {1, "NºPedido", 120, 55, ' '}, {2, "Entrega", 185, 60, ' '}, {3, "Produto", 255, 190, ' '},
      {4, "Qtd.Venda", 450, 45, 'R'}, {5, "Qtd.Saída", 505, 45, 'R'}, {6, "Qtd.Saldo", 560, 45, 'R'},
      {7, "Pr.Venda", 615, 60, 'R'}, {8, "%Desc.", 680, 45, 'R'}, {9, "Total", 725, 55, 'R'}, {10, "", 790, 5, ' '},
      {11, "Cliente", 800, 95, 'L'}, {12, "Vendedor", 900, 85, 'L'}, {13, "Tp.Pagto.", 1000, 60, 'L'}}},
    {"Por Vendedor", "Relatório de Pedidos (por Vendedor)",
     {{0, "Vendedor", 10, 160, ' '}, {1, "Emissão", 215, 50, ' '}, {2, "NºPedido", 270, 55, ' '}, {3, "Entrega", 320, 50, ' '},
      {4, "Produto", 380, 170, ' '}, {5, "Qtd.Venda", 550, 45, 'R'}, {6, "Qtd.Saída", 600, 45, 'R'},
      {7, "Qtd.Saldo", 650, 45, 'R'}, {8, "Pr.Venda", 700, 70, 'R'}, {9, "%Desc.", 780, 40, 'R'},
      {11, "Total", 820, 70, 'R'}, {12, "Cliente", 900, 90, 'L'}, {13, "Tp.Pagto.", 995, 60, 'L'}}},
};

// The initialiser runs as the program starts, which registers the window without a call from
// elsewhere; the bool exists to carry it.
const bool registradaHorizontal = [] {
    RegistrarJanelaTeste("TfmVendasRelatHorizontal64", fmVendasRelatHorizontal64);
    return true;
}();

} // namespace

// grade_ is still null while this runs, so CriaLabel and CriaDBText put their objects at 0 with a
// width of 10. The real places come at print time.
TfmVendasRelatHorizontal64::TfmVendasRelatHorizontal64(QWidget* parent)
    : ui::Form("fmVendasRelatHorizontal64", parent), rlImpressaoHorizontal(std::make_unique<report::Report>("rlImpressaoHorizontal"))
{
    (void)registradaHorizontal;
    // A local is enough: setupUi makes the widgets children of this window, and they outlive the
    // form object.
    Ui::fmVendasRelatHorizontal64 form;
    form.setupUi(this);
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    report::Report& r = *rlImpressaoHorizontal;
    r.Page.SetPaper("A4");
    r.Page.Landscape = true;
    using report::BandKind;
    // 131 pixels leave room for captions at 113 with a height of 14, which end at 127. The band is
    // cut to 60 once a layout applies.
    report::Band& cab = r.AddBand(BandKind::PageHeader, "rlbnCabecalho", Mm(131));
    cab.FrameSides = 8;   // bottom border
    // Makes a header label without text; rlImpressaoHorizontalBeforePrint finds it by name and
    // fills it.
    const auto rotulo = [&](const QString& nome, double x, double y, double w, int tamanho, bool negrito) -> report::ReportObject& {
        report::ReportObject& o = cab.AddLabel(nome, x, y, {}, w);
        o.Font.Family = "Arial";
        o.Font.Size = tamanho;
        o.Font.Bold = negrito;
        return o;
    };
    rotulo("rllaEmpresa", 0, 0, 120, 9, true);
    rotulo("rllaCNPJ", 0, 4.5, 120, 9, true);
    rotulo("rllaPeriodo", 180, 0, 97, 9, false).Alignment = report::HAlign::Right;
    // Centred by its numbers: 40 on the left plus 197 of width leaves 40 of the 277 used across
    // the page.
    report::ReportObject& titulo = rotulo("rllaTitulo", 40, 6, 197, 13, true);
    titulo.Font.Underline = true;
    titulo.Alignment = report::HAlign::Center;
    cab.Add(report::ObjectKind::Shape, "rldwLine", 0, Mm(40), 277, 0.5).Shape = report::ShapeKind::HorizontalLine;
    report::Band& det = r.AddBand(BandKind::Detail, "rlbnDetalhe", Mm(19));
    det.FrameSides = 8;
    det.FrameColor = Qt::gray;
    // The layouts find these objects by name later. They start hidden because the report kind
    // decides which of them print.
    for (int i = 0; i <= 13; ++i) {
        report::ReportObject& l = CriaLabel(cab, i, false, nullptr);
        l.Visible = false;
        report::ReportObject& t = CriaDBText(det, i, false, nullptr);
        t.Visible = false;
    }
    report::Band& rod = r.AddBand(BandKind::PageFooter, "rlbnRodape", 8);
    rod.Add(report::ObjectKind::Shape, "rldwRodape", 0, 0, 277, 0.5).Shape = report::ShapeKind::HorizontalLine;
    report::ReportObject& emissao = rod.AddLabel("rllaEmissao", 0, 1.5, "Emissão: " + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDate::currentDate(), QLocale::LongFormat), 150);
    // 197 plus 80 ends at 277, the right end of the footer line.
    report::ReportObject& pagina = rod.AddLabel("rllaPagina", 197, 1.5, "Página: [Page#]/[TotalPages#]", 80);
    for (report::ReportObject* o : {&emissao, &pagina}) {
        o->Font.Family = "Arial";
        o->Font.Size = 11;
        o->Font.Bold = true;
    }
    pagina.Alignment = report::HAlign::Right;
    // Both callbacks capture this window, and the report belongs to it, so they are not meant to
    // run once the window is gone.
    r.BeforePrint = [this](report::Report&) { rlImpressaoHorizontalBeforePrint(); };
    det.BeforePrint = [this](report::Band& b, bool&) { rlbnDetalheBeforePrint(b); };
}

TfmVendasRelatHorizontal64::~TfmVendasRelatHorizontal64() = default;

void TfmVendasRelatHorizontal64::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

// Keeps the grid pointer without owning it, so the grid has to live until Preparar is done.
// Setting tipoLigado_ stops Preparar from taking the centre's grid and kind, even when the kind
// given here is empty.
void TfmVendasRelatHorizontal64::Ligar(ui::DBGrid* grade, const QString& tipoSituacao)
{
    grade_ = grade;
    tipoSituacao_ = tipoSituacao;
    tipoLigado_ = true;
}

// Adds up the pixel widths of the visible columns ahead of indice: with visible widths of 130, 70
// and 70, index 2 gives 200. Hidden columns and negative widths count as 0, and without a grid the
// result is 0.
int TfmVendasRelatHorizontal64::RetornaPosicaoEsqueda(int indice) const
{
    int x = 0;
    for (int i = 0; grade_ && i < indice && i < grade_->ColumnCount(); ++i)
        if (grade_->Columns(i).Visible) x += std::max(0, grade_->Columns(i).Width);
    return x;
}

// Creates the caption when rotulo is null and otherwise moves the one given. Width, text and
// visibility are taken from the grid when it has that column; if not, they stay as they were.
report::ReportObject& TfmVendasRelatHorizontal64::CriaLabel(report::Band& banda, int indice, bool autoSize,
                                                          report::ReportObject* rotulo)
{
    if (!rotulo) rotulo = &banda.AddLabel(NomeRotulo(indice), 0, 0, {}, 10);
    rotulo->Left = Mm(RetornaPosicaoEsqueda(indice));
    rotulo->Top = Mm(113);
    rotulo->Height = Mm(14);
    rotulo->AutoSize = autoSize;
    rotulo->Font.Family = "Arial";
    rotulo->Font.Size = 8;
    rotulo->Font.Bold = true;
    rotulo->Font.Color = Qt::black;
    if (grade_ && indice < grade_->ColumnCount()) {
        rotulo->Width = Mm(grade_->Columns(indice).Width);
        rotulo->Text = grade_->Columns(indice).Caption();
        rotulo->Visible = grade_->Columns(indice).Visible;
    }
    return *rotulo;
}

// The detail-band counterpart of CriaLabel. The text refers to its data set by the name "Dados",
// which Preparar registers, so both spellings must match.
report::ReportObject& TfmVendasRelatHorizontal64::CriaDBText(report::Band& banda, int indice, bool autoSize,
                                                           report::ReportObject* texto)
{
    if (!texto) texto = &banda.AddDataText(NomeTexto(indice), 0, 0, 10, "Dados", NomeCampo(indice));
    texto->Left = Mm(RetornaPosicaoEsqueda(indice));
    texto->Top = Mm(2);
    texto->Height = Mm(12);
    texto->AutoSize = autoSize;
    texto->Font.Family = "Arial";
    texto->Font.Size = 7;
    if (grade_ && indice < grade_->ColumnCount()) {
        texto->Width = Mm(grade_->Columns(indice).Width);
        texto->Visible = grade_->Columns(indice).Visible;
    }
    return *texto;
}

// Null arguments make new objects under the standard names. Passing the ones already found by name
// moves them instead, which keeps a second print from adding duplicates.
void TfmVendasRelatHorizontal64::CriaColuna(int indice, report::ReportObject* rotulo, report::ReportObject* texto)
{
    CriaLabel(*rlImpressaoHorizontal->FindBand("rlbnCabecalho"), indice, false, rotulo);
    CriaDBText(*rlImpressaoHorizontal->FindBand("rlbnDetalhe"), indice, false, texto);
}

void TfmVendasRelatHorizontal64::FormatarDados(report::ReportObject& t, const QString& valor)
{
    // The same object serves row after row, so weight and colour go back to plain first; otherwise
    // a red negative would colour the rows after it.
    t.Font.Bold = false;
    t.Font.Color = Qt::black;
    if (ui::ParseDate(valor.trimmed()).isValid()) {
        t.Font.Bold = true;
        t.Alignment = report::HAlign::Right;
        return;
    }
    // The thousands dots go before parsing: "1.234,56" becomes "1234,56". A blank text is not
    // taken as a number and ends up on the left.
    QString numero = valor.trimmed();
    numero.remove('.');
    if (const auto n = db::ParseNumber(numero); n && !numero.isEmpty()) {
        t.Alignment = report::HAlign::Right;
        if (*n < 0) t.Font.Color = Qt::red;
        return;
    }
    t.Alignment = report::HAlign::Left;
}

void TfmVendasRelatHorizontal64::rlImpressaoHorizontalBeforePrint()
{
    report::Report& r = *rlImpressaoHorizontal;
    report::Band& cab = *r.FindBand("rlbnCabecalho");
    // Grid columns past the twelfth get a caption and a text of their own.
    for (int i = 13; grade_ && i < grade_->ColumnCount(); ++i)
        CriaColuna(i, r.FindObject(NomeRotulo(i)), r.FindObject(NomeTexto(i)));
    r.FindObject("rllaEmpresa")->Text = sEmpresa;
    r.FindObject("rllaCNPJ")->Text = sCNPJ;
    r.FindObject("rllaPeriodo")->Text = sPeriodo;
    QString titulo = sTipoRelatorio;
    // Has to follow CriaColuna, which shows columns as the grid does. From here on a column is
    // visible when the layout lists it. 0 to 15 are the columns of the centre's result table.
    for (int i = 0; i <= 15; ++i) {
        if (report::ReportObject* l = r.FindObject(NomeRotulo(i))) l->Visible = false;
        if (report::ReportObject* t = r.FindObject(NomeTexto(i))) t->Visible = false;
    }
    // A kind without an entry leaves the loop with titulo still equal to sTipoRelatorio.
    for (const LayoutTipo& k : kLayouts) {
        if (sTipoRelatorio.trimmed() != QString::fromUtf8(k.tipo)) continue;
        titulo = QString::fromUtf8(k.titulo);
        cab.Height = Mm(60);
        r.FindObject("rldwLine")->Top = Mm(40);
        for (const ColunaImpressa& c : k.colunas) {
            report::ReportObject* l = r.FindObject(NomeRotulo(c.coluna));
            report::ReportObject* t = r.FindObject(NomeTexto(c.coluna));
            if (!l || !t) continue;
            l->Visible = t->Visible = true;
            l->Top = Mm(47);
            l->Text = QString::fromUtf8(c.titulo);
            l->Left = t->Left = Mm(c.esquerda);
            l->Width = t->Width = Mm(c.largura);
            // This alignment lasts for the captions. The data texts are aligned again in each row
            // by FormatarDados, according to their value.
            if (c.alinhamento == 'R') l->Alignment = t->Alignment = report::HAlign::Right;
            else if (c.alinhamento == 'L') l->Alignment = t->Alignment = report::HAlign::Left;
        }
    }
    // With the kind "Por Item" and a choice X, the heading reads "Relatório de Pedidos (por Item)
    // - Tipo/Situação: X".
    if (!tipoSituacao_.trimmed().isEmpty()) titulo += " - Tipo/Situação: " + tipoSituacao_;
    r.FindObject("rllaTitulo")->Text = titulo;
}

void TfmVendasRelatHorizontal64::rlbnDetalheBeforePrint(report::Band& banda)
{
    db::DataSet* ds = banda.DataSet;
    if (!ds) return;
    // Five characters cover both labels the centre writes, "TOTAL >>" and "GERAL>>", in spite of
    // their different spacing.
    const QString inicio = ds->FieldByName("DESCRICAO").AsString().left(5);
    const bool destaque = inicio == "TOTAL" || inicio == "GERAL";
    banda.Color = destaque ? QColor(Qt::lightGray) : QColor(Qt::white);
    for (auto& o : banda.Objects()) {
        if (o->Kind != report::ObjectKind::DataText || o->DataField.isEmpty()) continue;
        // FormatarDados clears bold, so the bold of a total row can be set only after it.
        if (db::Field* f = ds->FindField(o->DataField)) FormatarDados(*o, f->AsString());
        if (destaque) o->Font.Bold = true;
    }
}

void TfmVendasRelatHorizontal64::Preparar()
{
    // The centre's grid and kind, unless the caller gave others.
    if (!tipoLigado_ && fmVendasRelatorios64) {
        grade_ = fmVendasRelatorios64->Grade();
        if (auto* tipo = fmVendasRelatorios64->findChild<QComboBox*>("cbTipo")) tipoSituacao_ = tipo->currentText();
    }
    report::Report& r = *rlImpressaoHorizontal;
    db::DataSet* dados = grade_ ? grade_->DataSet() : nullptr;
    r.SetDataSet("Dados", dados);
    // rlbnDetalheBeforePrint reads the row through the band's own DataSet, so the band needs it
    // besides the named binding that the texts use. With no grid both are null, and that callback
    // returns at once.
    r.FindBand("rlbnDetalhe")->DataSet = dados;
    r.Prepare();
}
