/*
 * Builds and prints a landscape listing of the rows behind a grid. The base constructor creates
 * the report and hooks its print event, then the landscape constructor fills the bands from a
 * table of pixel positions. The five texts and the grid have to be set before preparing,
 * previewing or printing, because the hooks read them at that time. AntesDeImprimir first copies
 * texts and captions, then the landscape override moves the columns by title or by grid widths. A
 * handler on the detail band restyles the shared cell objects for each row.
 */
#include "reportcentres/uProdutoRelatoriosHorizontal.h"
#include "ui_uProdutoRelatoriosHorizontal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Printing.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "shared/uTesteAutomatizado.h"
#include <QDate>
#include <QLocale>
#include <iterator>

// The registration below ties this variable to the class name, so the variable has to keep
// existing even while no form is assigned to it.
TfmProdutoRelatoriosHorizontal* fmProdutoRelatoriosHorizontal = nullptr;

namespace {

using report::ObjectKind;
// Layouts are in pixels at 96 to the inch while the report works in millimetres: 1123 px gives
// about 297.1 mm, the long side of an A4 sheet.
double PxParaMm(double px) { return px * 25.4 / 96.0; }
// Inverse of PxParaMm, needed where a new position is worked out from one already stored in the
// report, as for columns 7 to 9 of the seller listing.
double MmParaPx(double mm) { return mm * 96.0 / 25.4; }
// Column 0 reads DESCRICAO and column 3 reads COLUNA3, the same numbering that the rllaCOLUNA and
// rldbCOLUNA objects follow.
QString Campo(int i) { return i == 0 ? QString("DESCRICAO") : QString("COLUNA%1").arg(i); }
constexpr ObjectKind L = ObjectKind::Label, D = ObjectKind::DataText, H = ObjectKind::Shape;

// The landscape design: A4 across, 1123 x 794 pixels.
const ObjetoDesenho kHorizontal[] = {
    {"rlbnCabecalho", "rllaEmpresa", L, 1, 1, 500, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rllaCNPJ", L, 1, 19, 300, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rllaTitulo", L, 160, 19, 834, 18, 13, true, true, 'C', "Título"},
    {"rlbnCabecalho", "rllaSubTitulo", L, 8, 35, 1034, 18, 13, true, true, 'C', ""},
    {"rlbnCabecalho", "rllaPeriodo", L, 865, 3, 180, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rldwLinha", H, 0, 105, 1042, 2, 0, false, false, 'L', ""},
    {"rlbnCabecalho", "rllaDescricao", L, 2, 113, 190, 14, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rllaCOLUNA1", L, 194, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA2", L, 266, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA3", L, 330, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA4", L, 402, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA5", L, 474, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA6", L, 546, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA7", L, 618, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA8", L, 690, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA9", L, 762, 113, 54, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA10", L, 831, 113, 60, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA11", L, 903, 113, 60, 14, 11, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA12", L, 975, 113, 60, 14, 11, true, false, 'C', ""},
    {"rlbnDetalhe", "rlmeDESCRICAO", D, 0, 2, 192, 12, 9, false, false, 'L', "DESCRICAO"},
    {"rlbnDetalhe", "rldbCOLUNA1", D, 202, 2, 47, 12, 9, false, false, 'R', "COLUNA1"},
    {"rlbnDetalhe", "rldbCOLUNA2", D, 274, 2, 47, 12, 9, false, false, 'R', "COLUNA2"},
    {"rlbnDetalhe", "rldbCOLUNA3", D, 338, 2, 47, 12, 9, false, false, 'R', "COLUNA3"},
    {"rlbnDetalhe", "rldbCOLUNA4", D, 410, 2, 47, 12, 9, false, false, 'R', "COLUNA4"},
    {"rlbnDetalhe", "rldbCOLUNA5", D, 482, 2, 47, 12, 9, false, false, 'R', "COLUNA5"},
    {"rlbnDetalhe", "rldbCOLUNA6", D, 554, 2, 47, 12, 9, false, false, 'R', "COLUNA6"},
    {"rlbnDetalhe", "rldbCOLUNA7", D, 626, 2, 47, 12, 9, false, false, 'R', "COLUNA7"},
    {"rlbnDetalhe", "rldbCOLUNA8", D, 698, 2, 47, 12, 9, false, false, 'R', "COLUNA8"},
    {"rlbnDetalhe", "rldbCOLUNA9", D, 770, 2, 47, 12, 9, false, false, 'R', "COLUNA9"},
    {"rlbnDetalhe", "rldbCOLUNA10", D, 837, 2, 52, 12, 9, false, false, 'R', "COLUNA10"},
    {"rlbnDetalhe", "rldbCOLUNA11", D, 909, 2, 52, 12, 9, false, false, 'R', "COLUNA11"},
    {"rlbnDetalhe", "rldbCOLUNA12", D, 981, 2, 52, 12, 9, false, false, 'R', "COLUNA12"},
    {"rlbnRodape", "rldwRodape", H, 0, 4, 1042, 2, 0, false, false, 'L', ""},
    {"rlbnRodape", "rllaEmissao", L, 3, 16, 500, 14, 11, true, false, 'L', ""},
    {"rlbnRodape", "rllaPagina", L, 797, 16, 200, 14, 11, true, false, 'R', "Página: [Page#]"},
    {"rlbnRodape", "rllaUltimaPagina", L, 1000, 16, 40, 14, 11, true, false, 'L', "/[TotalPages#]"},
};

// "Alterações de Custo Médio (Log)": left, width and alignment of columns 1 to 9.
const struct { int esquerda, largura; char alinhamento; } kLog[] = {
    {70, 30, 'L'}, {140, 20, 'L'}, {200, 30, 'L'}, {280, 220, 'L'}, {500, 70, 'R'},
    {600, 110, 'R'}, {720, 110, 'R'}, {850, 70, 'R'}, {950, 70, 'R'},
};

// A column the clerk narrowed to a sliver shows nothing in the grid: the print leaves it out too, rather than cut.
bool Imprimivel(const ui::GridColumn& c) { return c.Visible && c.Width >= 10; }

// Letters other than 'R' and 'C' fall through to the left.
report::HAlign Alinha(char a)
{
    return a == 'R' ? report::HAlign::Right : a == 'C' ? report::HAlign::Center : report::HAlign::Left;
}

// Runs once while the static objects of the program are initialised, before any form exists; the
// constructor mentions the constant merely to use it.
const bool registradas = [] {
    RegistrarJanelaTeste("TfmProdutoRelatoriosHorizontal", fmProdutoRelatoriosHorizontal);
    return true;
}();

} // namespace

// Leaves the report without bands: the derived constructor has to call Desenha, since Preparar and
// Visualizar dereference the detail band without a test.
TfmProdutoRelatoriosBase::TfmProdutoRelatoriosBase(const QString& nome, const QString& nomeRelatorio, bool paisagem,
                                                   QWidget* parent)
    : ui::Form(nome, parent), relatorio(std::make_unique<report::Report>(nomeRelatorio))
{
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    relatorio->Page.SetPaper("A4");
    relatorio->Page.Landscape = paisagem;
    // The call is virtual and happens at print time, when the object is complete, so the derived
    // layout runs and texts assigned after construction are still picked up.
    relatorio->BeforePrint = [this](report::Report&) { AntesDeImprimir(); };
}

// Creates the three bands first and then places each object in the band it names. A band name in
// the table other than these three would make FindBand's result unusable, as it is dereferenced at
// once.
void TfmProdutoRelatoriosBase::Desenha(const ObjetoDesenho* objetos, int quantos, int alturaCabecalho,
                                       int alturaDetalhe, int alturaRodape, int fonteBase)
{
    using report::BandKind;
    report::Report& r = *relatorio;
    report::Band& cab = r.AddBand(BandKind::PageHeader, "rlbnCabecalho", PxParaMm(alturaCabecalho));
    cab.FrameSides = 8;   // bottom border
    report::Band& det = r.AddBand(BandKind::Detail, "rlbnDetalhe", PxParaMm(alturaDetalhe));
    det.FrameSides = 8;
    det.FrameColor = Qt::gray;
    r.AddBand(BandKind::PageFooter, "rlbnRodape", PxParaMm(alturaRodape));
    for (int i = 0; i < quantos; ++i) {
        const ObjetoDesenho& d = objetos[i];
        report::Band& b = *r.FindBand(QString::fromLatin1(d.banda));
        report::ReportObject& o =
            d.tipo == ObjectKind::DataText
                ? b.AddDataText(d.nome, PxParaMm(d.esquerda), PxParaMm(d.topo), PxParaMm(d.largura), "Dados", QString::fromLatin1(d.texto))
                : b.Add(d.tipo, d.nome, PxParaMm(d.esquerda), PxParaMm(d.topo), PxParaMm(d.largura), PxParaMm(d.altura));
        // AddDataText takes no height, unlike Add, so the height is set here for both kinds.
        o.Height = PxParaMm(d.altura);
        // Shapes are drawn as a horizontal rule of 2 px, about 0.53 mm, and skip the text, font
        // and alignment settings below.
        if (d.tipo == ObjectKind::Shape) {
            o.Shape = report::ShapeKind::HorizontalLine;
            o.PenWidth = PxParaMm(2);
            continue;
        }
        // For a data text the same table entry is a field name, already passed to AddDataText, and
        // must not become a caption.
        if (d.tipo == ObjectKind::Label) o.Text = QString::fromUtf8(d.texto);
        o.Font.Family = "Arial";
        // A font height of 0 in the table takes the form's base height. With 96 pixels and 72
        // points to the inch, 12 px becomes 9 points.
        o.Font.Size = (d.fonte ? d.fonte : fonteBase) * 0.75;   // pixels to points
        o.Font.Bold = d.negrito;
        o.Font.Underline = d.sublinhado;
        o.Alignment = Alinha(d.alinhamento);
    }
    // Written while the form is built, not at each print, so a form kept open overnight still
    // carries the date on which it was created.
    if (report::ReportObject* e = Objeto("rllaEmissao"))
        e->Text = "Emissão: " + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDate::currentDate(), QLocale::LongFormat);
    // Runs before each detail row. The same objects serve row after row, so colour, bold and
    // wrapping are assigned in both directions; otherwise a group row's look would carry over to
    // the rows after it.
    det.BeforePrint = [this](report::Band& banda, bool&) {
        db::DataSet* ds = banda.DataSet;
        if (!ds) return;
        const bool grupo = LinhaDeGrupo(ds->FieldByName("DESCRICAO").AsString());
        banda.Color = grupo ? QColor(Qt::lightGray) : QColor(Qt::white);
        
        for (auto& o : banda.Objects()) {
            if (o->Kind != ObjectKind::DataText) continue;
            // The content decides the alignment here, overriding the one given by the layout table
            // or by AntesDeImprimir for the cells of this row.
            if (FormataCelulas())
                if (db::Field* f = ds->FindField(o->DataField)) FormatarDados(*o, f->AsString());
            // Has to follow FormatarDados, which clears the bold. Group rows are bold throughout;
            // in other rows bold survives just where FormatarDados found a date.
            o->Font.Bold = grupo || (FormataCelulas() && o->Font.Bold);
            if (o->DataField == "DESCRICAO") {
                // A group heading grows to its full text and runs over the neighbouring columns,
                // while an ordinary description keeps its column width and wraps if the layout
                // asked for it.
                o->AutoSize = grupo;
                o->WordWrap = o->AutoStretch = quebraDescricao_ && !grupo;
            }
        }
    };
}

// Keeps the bare pointer without taking ownership, so the grid has to live until the printing is
// over. The data set is fetched from it later, at preparation or preview.
void TfmProdutoRelatoriosBase::Ligar(ui::DBGrid* grade, bool comPrecoCusto)
{
    grade_ = grade;
    comPrecoCusto_ = comPrecoCusto;
}

// The test is a case-sensitive prefix, so the headings "VENDEDOR: ..." and the "TOTAL >>" rows
// written by the listing builders depend on their exact capitals to come out grey and bold.
bool TfmProdutoRelatoriosBase::LinhaDeGrupo(const QString& d) const
{
    return d.startsWith("CURVA") || d.startsWith("TOTAL") || d.startsWith("VENDEDOR");
}

// "Total Geral:" needs an entry of its own because the base test for "TOTAL" distinguishes
// capitals.
bool TfmProdutoRelatoriosHorizontal::LinhaDeGrupo(const QString& d) const
{
    return TfmProdutoRelatoriosBase::LinhaDeGrupo(d) || d.startsWith("Total Geral:") || d.startsWith("Razão") ||
           d.startsWith(">>>");
}

// Tries a date first, then a number, then plain text. Bold and colour are reset at the start
// because the object still carries the previous row's values.
void TfmProdutoRelatoriosBase::FormatarDados(report::ReportObject& t, const QString& valor)
{
    t.Font.Bold = false;
    t.Font.Color = Qt::black;
    const QString v = valor.trimmed();
    if (!v.isEmpty() && ui::ParseDate(v).isValid()) {
        t.Font.Bold = true;
        t.Alignment = report::HAlign::Right;
        return;
    }
    QString numero = v;
    // Dots are dropped as thousands separators before parsing, so "1.234,50" is tried as
    // "1234,50". The cell's own text is not changed.
    numero.remove('.');
    if (const auto n = db::ParseNumber(numero); n && !numero.isEmpty()) {
        t.Alignment = report::HAlign::Right;
        if (*n < 0) t.Font.Color = Qt::red;
        return;
    }
    t.Alignment = report::HAlign::Left;
}

// Objects that a layout lacks are skipped, which lets forms with different designs share this
// method.
void TfmProdutoRelatoriosBase::AntesDeImprimir()
{
    const std::pair<const char*, const QString*> textos[] = {
        {"rllaEmpresa", &sEmpresa}, {"rllaCNPJ", &sCNPJ}, {"rllaPeriodo", &sPeriodo},
        {"rllaTitulo", &sTitulo},   {"rllaSubTitulo", &sSubTitulo}};
    for (const auto& [nome, texto] : textos)
        if (report::ReportObject* o = Objeto(nome)) o->Text = *texto;
    // Column titles as the grid shows them.
    for (int i = 0; grade_ && i <= colunas_ && i < grade_->ColumnCount(); ++i) {
        // The layouts spell the name of the first title differently, so whichever of the two
        // exists is used.
        report::ReportObject* o = Objeto(i == 0 ? (Objeto("rllaDescricao") ? "rllaDescricao" : "rllaDESCRICAO")
                                                : QString("rllaCOLUNA%1").arg(i));
        if (o) o->Text = grade_->Columns(i).Caption();
    }
}

// The data set goes to the report under the name "Dados", which the data texts refer to, and to
// the detail band, whose row handler reads the fields from it. A null grid gives a null data set.
void TfmProdutoRelatoriosBase::Preparar()
{
    db::DataSet* dados = grade_ ? grade_->DataSet() : nullptr;
    relatorio->SetDataSet("Dados", dados);
    relatorio->FindBand("rlbnDetalhe")->DataSet = dados;
    relatorio->Prepare();
}

// Binds the data again instead of relying on an earlier Preparar, so a grid linked in between is
// the one shown.
void TfmProdutoRelatoriosBase::Visualizar()
{
    db::DataSet* dados = grade_ ? grade_->DataSet() : nullptr;
    relatorio->SetDataSet("Dados", dados);
    relatorio->FindBand("rlbnDetalhe")->DataSet = dados;
    relatorio->PreviewModal();
}

// Prepares anew each time, so the pages sent to the printer reflect the grid and texts of this
// moment.
void TfmProdutoRelatoriosBase::Imprimir()
{
    Preparar();
    report::Print(relatorio->Prepared(), {}, relatorio->Name);
}

// ---- the landscape form

TfmProdutoRelatoriosHorizontal::TfmProdutoRelatoriosHorizontal(QWidget* parent)
    : TfmProdutoRelatoriosBase("fmProdutoRelatoriosHorizontal", "rlImpressaoHorizontal", true, parent)
{
    (void)registradas;
    // The Ui object can be a local: setupUi creates the widgets as children of the form, which
    // owns them afterwards.
    Ui::fmProdutoRelatoriosHorizontal form;
    form.setupUi(this);
    // Header, detail and footer heights in pixels, then the base font height. The detail band's 17
    // px hold texts of 12 px placed 2 px down.
    Desenha(kHorizontal, int(std::size(kHorizontal)), 131, 17, 32, 9);
}

// With widths 190, 60 and 70, column 2 starts at 190 + 60 = 250. Negative widths count as zero,
// and without a grid the result is 0.
int TfmProdutoRelatoriosHorizontal::RetornaPosicaoEsqueda(int coluna) const
{
    int x = 0;
    for (int i = 0; grade_ && i < coluna && i < grade_->ColumnCount(); ++i) x += std::max(0, grade_->Columns(i).Width);
    return x;
}

// Needs a linked grid, which it dereferences. The top of 113 px and the height of 14 match the
// title row of the design, so moved titles stay in line with the fixed ones.
void TfmProdutoRelatoriosHorizontal::CriaLabel(int coluna, report::ReportObject& l)
{
    const ui::GridColumn& c = grade_->Columns(coluna);
    l.Left = PxParaMm(RetornaPosicaoEsqueda(coluna));
    l.Top = PxParaMm(113);
    l.Width = PxParaMm(c.Width);
    l.Height = PxParaMm(14);
    l.Text = c.Caption();
    l.Font.Family = "Arial";
    l.Font.Color = Qt::black;
    l.Font.Size = 11 * 0.75;
    l.Font.Bold = true;
    // A column left out of the print still leaves its width blank, because the positions of the
    // following ones count it.
    l.Visible = Imprimivel(c);
}

// Top and height repeat the design's detail row. The field is chosen by the column's index, not by
// asking the grid, so grid column i must be the one that shows COLUNAi.
void TfmProdutoRelatoriosHorizontal::CriaDBText(int coluna, report::ReportObject& t)
{
    const ui::GridColumn& c = grade_->Columns(coluna);
    t.Left = PxParaMm(RetornaPosicaoEsqueda(coluna));
    t.Top = PxParaMm(2);
    t.Width = PxParaMm(c.Width);
    t.Height = PxParaMm(12);
    t.AutoSize = false;
    t.DataSetName = "Dados";
    t.DataField = Campo(coluna);
    t.Visible = Imprimivel(c);
}

void TfmProdutoRelatoriosHorizontal::CriaColuna(int coluna, report::ReportObject& titulo, report::ReportObject& texto)
{
    CriaLabel(coluna, titulo);
    CriaDBText(coluna, texto);
}

// The base version runs first because it sets the captions; the branches below then choose
// positions by comparing the title with exact texts. Renaming a report's title therefore drops it
// into the general branch.
void TfmProdutoRelatoriosHorizontal::AntesDeImprimir()
{
    TfmProdutoRelatoriosBase::AntesDeImprimir();
    report::ReportObject& descricao = *Objeto("rllaDescricao");
    report::ReportObject& memo = *Objeto("rlmeDESCRICAO");
    const auto titulo = [&](int i) -> report::ReportObject& { return *Objeto(QString("rllaCOLUNA%1").arg(i)); };
    const auto texto = [&](int i) -> report::ReportObject& { return *Objeto(QString("rldbCOLUNA%1").arg(i)); };
    // Moves title and cell together and gives the cell the title's width, so a cell that needs
    // another width must receive it after this call.
    const auto coloca = [&](int i, double esquerdaPx) {
        titulo(i).Left = texto(i).Left = PxParaMm(esquerdaPx);
        texto(i).Width = titulo(i).Width;
    };
    const QString nome = sTitulo.trimmed();
    descricao.Visible = true;
    if (nome == "Pedidos > Por Vendedor") {
        memo.AutoSize = true;
        coloca(1, 54);
        coloca(2, 146);
        // the order and the document columns end where the next one starts
        memo.Width = PxParaMm(54 - 2);
        // Overrides the width just copied by coloca: 146 - 54 - 2 = 90 px, leaving a gap of 2 px
        // before column 2.
        titulo(1).Width = texto(1).Width = PxParaMm(146 - 54 - 2);
        // The product text gets 220 px and ends at 366, short of column 3 at 380.
        texto(2).Width = PxParaMm(220);
        coloca(3, 380);
        coloca(4, 452);
        coloca(5, 524);
        // Column 6 carries the cost price, which the seller listing fills in just when its option
        // is on.
        if (comPrecoCusto_) coloca(6, 596);
        else titulo(6).Visible = texto(6).Visible = false;
        // Columns 7 to 9 follow the title before them.
        for (int i = 7; i <= 9; ++i) coloca(i, MmParaPx(titulo(i - 1).Left) + 70);
        for (report::ReportObject* o : {&titulo(9), &texto(9)}) {
            o->Visible = true;
            o->Alignment = report::HAlign::Left;
        }
        texto(9).Width = PxParaMm(180);
        titulo(10).Visible = texto(10).Visible = true;
        coloca(10, 970);
        // column 10 takes the place of the last two
        for (int i = 11; i <= 12; ++i) titulo(i).Visible = texto(i).Visible = false;
    } else if (nome == "Alterações de Custo Médio (Log)") {
        // The first column shrinks to 30 px here, and the cell copies the settings of its title so
        // that both stay aligned.
        descricao.AutoSize = false;
        descricao.Width = PxParaMm(30);
        descricao.Alignment = report::HAlign::Left;
        memo.Visible = descricao.Visible;
        memo.AutoSize = descricao.AutoSize;
        memo.Width = descricao.Width;
        memo.Alignment = descricao.Alignment;
        // kLog starts at index 0 for column 1 and has nine entries, hence the bound and the index
        // shift. Raising the bound without adding entries would read past the table.
        for (int i = 1; i <= 9; ++i) {
            titulo(i).Left = texto(i).Left = PxParaMm(kLog[i - 1].esquerda);
            titulo(i).Width = texto(i).Width = PxParaMm(kLog[i - 1].largura);
            titulo(i).Alignment = texto(i).Alignment = Alinha(kLog[i - 1].alinhamento);
        }
        for (int i = 10; i <= 12; ++i) titulo(i).Visible = texto(i).Visible = false;
    } else if (grade_) {
        descricao.Text = grade_->Columns(0).Caption();
        memo.AutoSize = true;
        // the description wraps within the grid's first column, the row growing, instead of running under the next
        quebraDescricao_ = true;
        // The 2 px keep the text off the next column: a first grid column of 190 px gives a width
        // of 188. With a single column there is no edge to measure, so the design width stays.
        if (grade_->ColumnCount() > 1) memo.Width = descricao.Width = PxParaMm(RetornaPosicaoEsqueda(1) - 2);
        // Starts at 1, as the description was placed above, and stops at 12 because the design has
        // no title or cell objects beyond that.
        for (int i = 1; i <= 12 && i < grade_->ColumnCount(); ++i) CriaColuna(i, titulo(i), texto(i));
    }
}
