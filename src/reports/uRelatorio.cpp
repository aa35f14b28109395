/*
 * Builds a list report at run time from a grid or a dataset and prints or previews it. The
 * TqrRelatorio constructor creates the named bands and controls; Grade and Consulta bind the data,
 * fill the heading, add columns one by one through Coluna and then show the result. The public
 * grid and query functions create a local report and choose the options for those two. Controls
 * are found by the names the constructor gives them, so a rename there must be carried through the
 * builders. During such a run, Execucao keeps the shared report pointer set and the dataset's
 * controls disabled, and undoes both at the end.
 */
#include "uRelatorio.h"
#include "uRelatorioInterno.h"
#include "uVisualizadorRelatorio.h"
#include "core/uDataMod.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/Printing.h"
#include "platform/ui/DBGrid.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QHeaderView>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <QString>
#include <memory>
#include <vector>

// GridtoRelatorioComInfo neither reads nor clears this text, so a pending subtitle waits for the
// next of the other grid builders.
QString sGridToRelSubTitulo;
TqrRelatorio* qrRelatorio = nullptr;

namespace {

// Millimetres per pixel at 96 dpi: 96 px give 25.4 mm, and a 16 px line step gives about 4.23 mm.
constexpr double kPx = 25.4 / 96.0;                 // the design's pixels

// Without a data module, an open company query or the field, the result is empty and the heading
// prints blank.
QString EmpresaCampo(const char* campo)
{
    if (!dmGlobal || !dmGlobal->quEmpresa.Active()) return {};
    db::Field* f = dmGlobal->quEmpresa.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

QString TituloJanelaAtiva()
{
    QWidget* w = QApplication::activeWindow();
    return w ? w->windowTitle() : QString();
}

// The dataset's controls disabled while the report runs, and the layout id emptied afterwards.
class Execucao {
public:
    // The pointer is taken by reference so that the destructor can reset the caller's own
    // variable. A closed dataset is opened here and stays open afterwards.
    Execucao(db::DataSet& ds, TqrRelatorio& r, TqrRelatorio*& global) : ds_(ds), global_(global)
    {
        global_ = &r;
        if (!ds_.Active()) ds_.Open();
        ds_.DisableControls();
    }
    // Also runs when building or printing throws, so the grid's controls come back and the global
    // does not keep pointing at a report that is about to be destroyed.
    ~Execucao()
    {
        ds_.EnableControls();
        sIdRelatorio.clear();
        global_ = nullptr;
    }
private:
    db::DataSet& ds_;
    TqrRelatorio*& global_;
};

// One column: a bold label in the header band and a data text in the detail band at (x, y) pixels. The wrap
// test adds `teste` to x (a grid's width, a query field's characters); `largura` is the controls' width.
struct Posicao { int x = 0, y = 0; };
// Adds the column at p and moves p on for the next one. Example with limit 730 and query fields of
// 40 characters, each 120 px wide: x runs 0, 140, 280, 420, 560; the sixth has 40 + 700 = 740 >
// 730, so it starts a new line at x 0, y 16.
Posicao Coluna(TqrRelatorio& r, Posicao& p, int teste, int largura, int limite, bool nomear,
               const QString& titulo, const QString& campo)
{
    report::Band* cab = r.FindBand("qrbnCabecalho");
    report::Band* reg = r.FindBand("qrbnRegistros");
    // A column whose test width reaches the limit by itself does not wrap, since a new line would
    // not make it fit.
    if (teste + p.x > limite && teste < limite) {
        // Header and detail grow together so that each label line has its data line. 4.5 mm covers
        // the 16 px step of about 4.23 mm.
        cab->Grow(4.5);
        reg->Grow(4.5);
        p.x = 0;
        p.y += 16;
    }
    const Posicao usada = p;
    // The name holds the pixel position, such as qrte140x0 and qrla140x0, so adding, removing or
    // resizing a column renames those after it.
    const QString n = QString("%1x%2").arg(p.x).arg(p.y);
    report::ReportObject& t =
        reg->AddDataText(nomear ? "qrte" + n : QString(), p.x * kPx, p.y * kPx, largura * kPx, "", campo);
    // The font comes from the band's first control, the hidden QRDBText1 or QRLabel1 of the
    // constructor, so the order of controls there matters.
    t.Font = reg->Objects().front()->Font;
    report::ReportObject& l =
        cab->AddLabel(nomear ? "qrla" + n : QString(), p.x * kPx, p.y * kPx, titulo, largura * kPx);
    l.Font = cab->Objects().front()->Font;
    l.Font.Bold = true;
    p.x += largura + 20;
    return usada;
}

// Width in pixels: the column's own, else the one on screen, else an estimate from the characters;
// 10 characters give 10 * 7 + 4 = 74.
int LarguraColuna(ui::DBGrid& g, int i)
{
    const ui::GridColumn& c = g.Columns(i);
    if (c.Width > 0) return c.Width;
    const int w = g.horizontalHeader()->sectionSize(i);
    return w > 0 ? w : ui::DBGrid::DisplayChars(c) * 7 + 4;
}

report::HAlign AlinhamentoColuna(const ui::GridColumn& c)
{
    Qt::Alignment a = c.Alignment;
    // The field's alignment is used only when the column sets none; without either, the column is
    // left-aligned.
    if (!a && c.Field) a = c.Field->Alignment;
    if (a & Qt::AlignRight) return report::HAlign::Right;
    if (a & Qt::AlignHCenter) return report::HAlign::Center;
    return report::HAlign::Left;
}

void Mostra(TqrRelatorio& r, bool visualizar)
{
    if (visualizar) r.Preview();
    else r.Print(report::PrintOptions{});
}

void Cabecalho(TqrRelatorio& r, const QString& titulo)
{
    r.FindObject("qrlaNomeSistema")->Text = "Morvanto 3";
    r.FindObject("qrlaNomePrograma")->Text = "Pesquisa";
    r.FindObject("qrlaTitulo")->Text = titulo;
}

void LigaDados(report::Report& r, db::DataSet& ds)
{
    // A dataset without a name cannot be registered for lookup by name and is reached only through
    // the detail band's pointer.
    if (!ds.Name.isEmpty()) r.SetDataSet(ds.Name, &ds);
    for (const auto& b : r.Bands())
        if (b->Kind == report::BandKind::Detail) {
            b->DataSet = &ds;
            // Only the first detail band is bound; later ones keep their own dataset.
            break;
        }
}

} // namespace

namespace relatorio {

void Grade(TqrRelatorio& r, TqrRelatorio*& global, ui::DBGrid& grade, bool visualizar, const OpcoesGrade& o)
{
    db::DataSet* ds = grade.DataSet();
    // Checked before Execucao exists, so a grid without data leaves the shared state untouched.
    if (!ds) throw std::runtime_error("A grade não tem dados.");
    Execucao exec(*ds, r, global);
    // A grid named gdItens gives the id "_gdItens"; it is set after Execucao starts and emptied by
    // its destructor.
    sIdRelatorio = "_" + grade.objectName();
    LigaDados(r, *ds);
    Cabecalho(r, o.titulo ? *o.titulo : TituloJanelaAtiva());
    report::ReportObject* sub = r.FindObject("qrlaSubTitulo");
    // A given subtitle wins, even an empty one. The one-time text is considered only without it,
    // and when blank leaves the control disabled.
    if (o.subtitulo) {
        sub->Enabled = true;
        sub->Text = *o.subtitulo;
    } else if (o.subtituloUnico) {
        if (!o.subtituloUnico->trimmed().isEmpty()) {
            if (o.subtitulo6) sub->Font.Size = 6;
            sub->Enabled = true;
            sub->Text = *o.subtituloUnico;
        }
        // Cleared even when it was blank, so the text cannot reach a second report. The options
        // are const, but the string they point to is not.
        o.subtituloUnico->clear();
    }
    if (o.rodape) {
        report::ReportObject* ro = r.FindObject("qrlaRodape");
        ro->Enabled = true;
        ro->Text = *o.rodape;
    }
    if (o.observacao && !o.observacao->trimmed().isEmpty()) {
        report::ReportObject* me = r.FindObject("qrmeObservacao");
        report::ReportObject* ro = r.FindObject("qrlaRodape");
        // Text already in the memo is kept, and the observation follows on a new line.
        me->Text = me->Text.isEmpty() ? *o.observacao : me->Text + "\n" + *o.observacao;
        me->Enabled = true;
        me->Font.Family = "Courier New";
        // The constructor puts the memo in the page footer; here it moves to the summary band, 14
        // px (about 3.7 mm) below the top of qrlaRodape, so it prints once at the end of the list.
        r.MoveObject(*me, *r.FindBand("qrbnRodape"), ro->Top + 14 * kPx);
        me->Left = ro->Left;
    }
    Posicao p;
    report::Band* reg = r.FindBand("qrbnRegistros");
    for (int i = 0; i < grade.ColumnCount(); ++i) {
        const ui::GridColumn& c = grade.Columns(i);
        // Hidden columns are skipped before Coluna, so they leave no gap.
        if (!c.Visible) continue;
        const int w = LarguraColuna(grade, i);
        // Width serves both as the wrap test and as the control's width, and the controls get no
        // names.
        Coluna(r, p, w, w, o.limite, false, c.Caption(), c.FieldName);
        if (o.comoColunas) {
            // Coluna has just appended this data text to the detail band, so back() is right only
            // while nothing else is added in between.
            report::ReportObject& t = *reg->Objects().back();
            t.Alignment = AlinhamentoColuna(c);
            t.Transparent = true;
            t.Width = w * kPx;
        }
    }
    for (const Soma& s : o.somas) {
        if (s.texto.isEmpty()) continue;
        // The name must be one of QRExpr5 to QRExpr10, which the constructor creates disabled; a
        // skipped sum therefore stays hidden.
        report::ReportObject* e = r.FindObject(QString::fromLatin1(s.objeto));
        e->Enabled = true;
        e->Text = s.texto;
        e->Left = s.esquerda;
        e->Width = s.largura;
    }
    Mostra(r, visualizar);
}

// Like Grade, but takes every field of the dataset, and can name the columns and apply a stored
// layout to them.
void Consulta(TqrRelatorio& r, TqrRelatorio*& global, db::DataSet& query, bool visualizar, const QString& id,
              bool nomear, bool aplicarLayout)
{
    Execucao exec(query, r, global);
    sIdRelatorio = id.trimmed().isEmpty() ? "_" + query.Name : id;
    LigaDados(r, query);
    Cabecalho(r, TituloJanelaAtiva());
    Posicao p;
    for (int i = 0; i < query.FieldCount(); ++i) {
        db::Field& f = query.Fields(i);
        // The display width comes first, then the size with a minimum of 4, then 10: a size of 2
        // gives 4 characters, an unknown size gives 10. Each character takes 3 px of control
        // width.
        const int chars = f.DisplayWidth > 0 ? f.DisplayWidth : std::max(4, f.Size > 0 ? f.Size : 10);
        Coluna(r, p, chars, 3 * chars, 730, nomear, f.Caption(), f.FieldName);
    }
    // Runs once all columns exist, because the layout finds controls by name, and before the
    // report is shown.
    if (aplicarLayout) CarregarFonteRelatorio(r, sIdRelatorio);
    Mostra(r, visualizar);
}

// Printing takes priority over `modal`. The pointer must hold a report on entry, and with
// `liberar` it is empty on return.
void Mostrar(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool liberar)
{
    if (imprimir) relatorio->Print(report::PrintOptions{});
    else if (modal) relatorio->PreviewModal();
    else relatorio->Preview();
    if (liberar) relatorio.reset();
}

} // namespace relatorio

// Builds the whole skeleton that the builders rely on. Controls that only some reports need start
// disabled, and a builder enables them when it has content.
TqrRelatorio::TqrRelatorio(const QString& nome, bool horizontal) : report::Report(nome), horizontal_(horizontal)
{
    // Previews are routed to QuickRepPreview; the handler captures this object, so it is valid
    // only as long as the report lives.
    OnPreview = [this](report::Report&, report::PreparedReport&) { QuickRepPreview(); };
    // Letter size, 8.5 by 11 inches, given in portrait form; landscape is set by the flag and not
    // by swapping the sides.
    Page.SetCustom(215.9, 279.4);
    Page.Landscape = horizontal;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 5;
    Page.FirstPageHeader = Page.LastPageFooter = Page.PrintIfEmpty = true;
    const double w = LarguraBanda();
    // Landscape shifts the date and time controls right by 232 px, about 61.4 mm, so the last one
    // ends near 265.4 mm inside a band of about 269.3 mm.
    const double dir = horizontal ? 232 * kPx : 0;     // the right-hand heading controls
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 66 * kPx);
    report::ReportObject& tit = ti.AddLabel("qrlaTitulo", 0, 1, {}, w);
    tit.Alignment = report::HAlign::Center;
    tit.Font.Size = 12;
    tit.Font.Bold = tit.Font.Underline = true;
    ti.AddLabel("QRLabelEmpresa", 0, 9 * kPx, "Empresa:", 18);
    ti.AddLabel("qrlaEmpresa", 18, 9 * kPx, EmpresaCampo("NOME"), 110);
    ti.AddLabel("QRLabelCNPJ", 0, 25 * kPx, "CNPJ:", 18);
    ti.AddLabel("qrlaCNPJ", 18, 25 * kPx, EmpresaCampo("CICCGC"), 60);
    ti.AddLabel("QRLabelSistema", 0, 41 * kPx, "Sistema:  ", 18);
    ti.AddLabel("qrlaNomeSistema", 18, 41 * kPx, {}, 50);
    ti.AddLabel("QRLabelPrograma", 70, 41 * kPx, "Programa : ", 20);
    ti.AddLabel("qrlaNomePrograma", 90, 41 * kPx, {}, 40);
    ti.AddLabel("QRLabelData", 150 + dir, 9 * kPx, "Data Emissão", 25);
    ti.Add(ObjectKind::SystemData, "qrsdData", 176 + dir, 9 * kPx, 28, 5).System = report::SystemKind::Date;
    ti.AddLabel("QRLabelHora", 150 + dir, 25 * kPx, "Hora Emissão", 25);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 176 + dir, 25 * kPx, 28, 5).System = report::SystemKind::Time;
    report::ReportObject& sub = ti.AddLabel("qrlaSubTitulo", 0, 52 * kPx, {}, w);
    sub.Alignment = report::HAlign::Center;
    sub.Font.Bold = true;
    sub.Enabled = false;

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 21 * kPx);
    report::Band& reg = AddBand(BandKind::Detail, "qrbnRegistros", 19 * kPx);
    // Ten hidden label and text pairs for callers that place columns themselves. The first pair
    // also lends its font to every column added at run time, so it must stay first in its band.
    for (int i = 1; i <= 10; ++i) {
        report::ReportObject& l = cab.AddLabel(QString("QRLabel%1").arg(i), 0, 0, {}, 20);
        l.Font.Size = 9;
        l.Font.Bold = true;
        l.Enabled = false;
        report::ReportObject& t = reg.Add(ObjectKind::DataText, QString("QRDBText%1").arg(i), 0, 0, 20, 5);
        t.Font.Size = 9;
        t.Enabled = false;
    }
    report::Band& ro = AddBand(BandKind::Summary, "qrbnRodape", 24 * kPx);
    ro.AddLabel("QRLabelTotal", 0, 1, "Total Registros", 30).Font.Bold = true;
    report::ReportObject& n = ro.Add(ObjectKind::SystemData, "qrsdTotal", 31, 1, 25, 5);
    n.System = report::SystemKind::RecordCount;
    n.Font.Bold = true;
    for (int i = 5; i <= 10; ++i) {
        // The six total fields stand 22 mm apart: QRExpr5 starts at 60 mm and QRExpr10 at 60 + 5 *
        // 22 = 170 mm, ending at 192 mm.
        report::ReportObject& e = ro.Add(ObjectKind::Expression, QString("QRExpr%1").arg(i), 60 + (i - 5) * 22, 1, 22, 5);
        e.Alignment = report::HAlign::Right;
        e.Mask = "###,###,##0.00";
        e.ResetAfterPrint = true;
        e.Enabled = false;
        e.Font.Bold = true;
    }
    report::ReportObject& rod = ro.AddLabel("qrlaRodape", 0, 8, {}, w);
    rod.Enabled = false;
    rod.Font.Bold = true;
    report::Band& pe = AddBand(BandKind::PageFooter, "qrbnFooter", 28 * kPx);
    // Flush with the right edge; the observation memo below is w - 40 wide, which leaves 5 mm
    // between them.
    report::ReportObject& pg = pe.Add(ObjectKind::SystemData, "qrsdPagina", w - 35, 1, 35, 5);
    pg.System = report::SystemKind::PageNumber;
    pg.Text = "Página: ";
    pg.Alignment = report::HAlign::Right;
    pe.Add(ObjectKind::Memo, "qrmeObservacao", 0, 1, w - 40, 5).Enabled = false;
}

// Band width in mm, matching the page less its two 5 mm margins: 778 px is about 205.8 of 205.9 mm
// in portrait, 1018 px about 269.3 of 269.4 mm in landscape.
double TqrRelatorio::LarguraBanda() const { return (horizontal_ ? 1018 : 778) * kPx; }

void TqrRelatorio::NovaFonte(const report::FontSpec& fonte) { SetFontAll(fonte); }

// Prints the band only for a TOTAL above 0; a zero or negative total, or a band without a dataset,
// suppresses it.
void TqrRelatorio::qrbnOcultarEstoqueLocalZero(report::Band& band, bool& imprime)
{
    db::DataSet* ds = band.DataSet;
    imprime = ds && ds->FieldByName("TOTAL").AsFloat() > 0;
}

void TqrRelatorio::qrbnOcultarPrevisaoZero(report::Band& band, bool& imprime)
{
    db::DataSet* ds = band.DataSet;
    imprime = ds && ds->FieldByName("PREVISAO").AsFloat() > 0;
}

// Breaks the page at one record number only, not at each multiple: with registro 20, record 40
// starts no new page. The print flag is left as it came.
void TqrRelatorio::qrbnLimitaRegistroPagina(report::Band& band, bool&, int registro)
{
    if (band.DataSet && band.DataSet->RecNo() == registro) NewPage();
}

void TqrRelatorio::QuickRepPreview()
{
    const QWidget* ativa = QApplication::activeWindow();
    // The choice rests on the window's object name and not its title, so renaming one of these
    // forms changes how its preview opens.
    const QString janela = ativa ? ativa->objectName() : QString();
    const bool normal = horizontal_ || janela == "fmPesquisaFornecedor" || janela == "fmFornecedorStatus"
                        || janela.startsWith("fmPesquisa") || janela == "fmComissao"
                        || janela == "fmEmpresaProcessada";
    const bool padrao = ParametroEmpresaRelatorio("PVINTEGRAPENDENCIA") == "U";
    AbreVisualizador(*this, normal, [this, padrao](TfmVisualizadorRelatorio& v) {
        // Any parameter value other than "U" leaves the viewer's printer settings as they are.
        if (!padrao) return;
        // The default printer's paper, and its duplex when the report asks for it.
        v.Impressora.UseDriverDefaults = true;
        v.Impressora.Duplex = Page.Duplex ? 2 : 0;
    });
}

report::Element* AchaParent(const QString& nome, report::Report& relatorio) { return relatorio.FindElement(nome); }

// The report is local to this call; Grade has reset qrRelatorio by the time it is destroyed.
void GridtoRelatorio(ui::DBGrid& grade, bool visualizar)
{
    TqrRelatorio r;
    relatorio::OpcoesGrade o;
    o.subtituloUnico = &sGridToRelSubTitulo;
    relatorio::Grade(r, qrRelatorio, grade, visualizar, o);
}

void GridtoRelatorioComInfo(ui::DBGrid& grade, bool visualizar, const QString& titulo, const QString& subtitulo,
                            const QString& rodape, const QString& observacao)
{
    TqrRelatorio r;
    relatorio::OpcoesGrade o;
    // The options hold pointers to the caller's strings, which only need to last for this call.
    // Subtitle and footer are enabled even when empty, while a blank observation is skipped.
    o.titulo = &titulo;
    o.subtitulo = &subtitulo;
    o.rodape = &rodape;
    o.observacao = &observacao;
    relatorio::Grade(r, qrRelatorio, grade, visualizar, o);
}

void GridtoRelatorioComTotal(ui::DBGrid& grade, bool visualizar, const QString& soma1, const QString& soma2,
                             double esquerda1, double esquerda2, double largura1, double largura2)
{
    TqrRelatorio r;
    relatorio::OpcoesGrade o;
    o.subtituloUnico = &sGridToRelSubTitulo;
    o.comoColunas = true;
    // The totals go to QRExpr5 and QRExpr8; the four-total version uses 5, 7, 8 and 9, so its
    // second sum is in QRExpr7 and its third in QRExpr8.
    o.somas = {{"QRExpr5", soma1, esquerda1, largura1}, {"QRExpr8", soma2, esquerda2, largura2}};
    relatorio::Grade(r, qrRelatorio, grade, visualizar, o);
}

void GridtoRelatorioCom4Totais(ui::DBGrid& grade, bool visualizar, const QString& soma1, const QString& soma2,
                               const QString& soma3, const QString& soma4, double esquerda1, double esquerda2,
                               double esquerda3, double esquerda4, double largura1, double largura2,
                               double largura3, double largura4)
{
    TqrRelatorio r;
    relatorio::OpcoesGrade o;
    o.subtituloUnico = &sGridToRelSubTitulo;
    o.comoColunas = true;
    o.somas = {{"QRExpr5", soma1, esquerda1, largura1}, {"QRExpr7", soma2, esquerda2, largura2},
               {"QRExpr8", soma3, esquerda3, largura3}, {"QRExpr9", soma4, esquerda4, largura4}};
    relatorio::Grade(r, qrRelatorio, grade, visualizar, o);
}

void QuerytoRelatorio(db::DataSet& query, bool visualizar) { QuerytoRelatorioComId(query, visualizar, {}); }

void QuerytoRelatorioComId(db::DataSet& query, bool visualizar, const QString& id)
{
    TqrRelatorio r;
    // Naming and layout go together: the layout can address only columns that have names.
    relatorio::Consulta(r, qrRelatorio, query, visualizar, id, true, true);
}

// Works without Execucao: the dataset is not opened, and qrRelatorio and sIdRelatorio stay
// untouched. The report keeps a pointer to `dados`, which must outlive it.
std::unique_ptr<TqrRelatorio> RelatorioDeColunas(db::DataSet& dados, const QString& nomeDados, const QString& titulo,
                                                 const QString& prefixo, const std::vector<ColunaRelatorio>& colunas)
{
    auto r = std::make_unique<TqrRelatorio>();
    r->SetDataSet(nomeDados, &dados);
    r->FindBand("qrbnRegistros")->DataSet = &dados;
    r->FindObject("qrlaTitulo")->Text = titulo;
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Viz16";
    report::Band* cab = r->FindBand("qrbnCabecalho");
    report::Band* reg = r->FindBand("qrbnRegistros");
    double x = 0;
    int i = 0;
    for (const ColunaRelatorio& c : colunas) {
        ++i;
        // Columns stay on a single line, so the caller keeps their sum within the band. Widths 30
        // and 50 put the first three columns at 0, 32 and 84 mm; prefix Item names the first pair
        // qrteItem1 and qrlaItem1.
        report::ReportObject& t = reg->AddDataText(QString("qrte%1%2").arg(prefixo).arg(i), x, 0, c.largura, "", c.campo);
        t.Font = reg->Objects().front()->Font;
        report::ReportObject& l =
            cab->AddLabel(QString("qrla%1%2").arg(prefixo).arg(i), x, 0, QString::fromUtf8(c.titulo), c.largura);
        l.Font = cab->Objects().front()->Font;
        l.Font.Bold = true;
        x += c.largura + 2;
    }
    return r;
}

void InicializarRelatorioDinamico(report::Report& relatorio, report::ReportObject& titulo,
                                  report::ReportObject& subtitulo, report::ReportObject& sistema,
                                  report::ReportObject& programa, db::DataSet& dados, const QString& textoTitulo,
                                  const QString& textoSubtitulo, const QString& codigoPrograma,
                                  const QString& nomeSistema)
{
    // There is no Execucao here, so the id is still set when this returns, ready for the caller's
    // own steps.
    sIdRelatorio = "_" + dados.Name;
    LigaDados(relatorio, dados);
    titulo.Text = textoTitulo;
    // An empty subtitle leaves the control's text and visibility unchanged.
    if (!textoSubtitulo.isEmpty()) {
        subtitulo.Text = textoSubtitulo;
        subtitulo.Enabled = true;
    }
    sistema.Text = nomeSistema;
    programa.Text = codigoPrograma;
}

void ConfigurarTexto(report::Report& relatorio, report::ReportObject& label, const QString& legenda,
                     report::ReportObject& texto, report::HAlign alinhamento, db::DataSet& dados,
                     const QString& campo, bool tamanhoAutomatico, double largura, double topo, double esquerda,
                     double altura)
{
    // An existing registration under this name is kept, so repeated calls for several columns
    // register the dataset once.
    if (!dados.Name.isEmpty() && !relatorio.DataSetByName(dados.Name)) relatorio.SetDataSet(dados.Name, &dados);
    label.Enabled = true;
    label.Text = legenda;
    texto.Enabled = true;
    texto.DataSetName = dados.Name;
    texto.DataField = campo;
    texto.Alignment = alinhamento;
    texto.AutoSize = tamanhoAutomatico;
    // Label and text receive the same values, so they line up when placed in the header and detail
    // bands. A value of 0 keeps the present one and cannot move a control to the edge.
    for (report::ReportObject* o : {&label, &texto}) {
        if (largura > 0) o->Width = largura;
        if (topo > 0) o->Top = topo;
        if (esquerda > 0) o->Left = esquerda;
        if (altura > 0) o->Height = altura;
    }
}

void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool novaInstancia,
                      bool liberar)
{
    // The new report replaces and frees the one the pointer held, along with its bindings and
    // columns. Without this flag the pointer must already hold a report.
    if (novaInstancia) relatorio = std::make_unique<TqrRelatorio>();
    relatorio::Mostrar(relatorio, imprimir, modal, liberar);
}

void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool liberar)
{
    MostrarRelatorio(relatorio, imprimir, modal, false, liberar);
}
