/*
 * Shows, prints, saves and e-mails a report, letting a template file edited by the user take the
 * place of the report the caller passes in. For viewing and printing, the free functions at the
 * end build the window, hand it the caller's report, run CarregaModelo to pick the template and
 * bind data, and then prepare the pages. LerRelatorio decides which report is in force, and the
 * window's actions go through it. Print, save and e-mail read pages that are already prepared, so
 * Prepare has to come first. The ExportaPDF and ExportaJPEG functions take a shorter path: they
 * prepare the caller's report directly, without loading a template file.
 */
#include "uVisualizadorRelatorioFR.h"
#include "uRelatorioInterno.h"
#include "ui_uVisualizadorRelatorioFR.h"
#include "uVisualizadorRelatorio.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Export.h"
#include "platform/report/Printing.h"
#include "platform/report/Template.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "shared/uGlobal.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <QString>
#include <QWidget>
#include <memory>

namespace {

// The save dialog's entries and the patterns that choose the export by the name's extension.
struct EntradaModelo { const char* legenda; const char* padrao; };
// Positions matter: SalvarRelatorio takes a 1-based index into this table, and the pattern without
// its "*" becomes the extension it adds. Patterns stay in lower case because the file's suffix is
// lowered before the comparison. A new pattern also needs its own branch in Exporta; with an entry
// here alone, the save would answer a file name although nothing was written.
const EntradaModelo kSalvarModelo[] = {
    {"Arquivo Texto (*.txt)", "*.txt"},         {"Documento HTML  (*.htm)", "*.htm"},
    {"Documento Word (*.doc)", "*.doc"},         {"Separado por Ponto-e-vírgula (*.csv)", "*.csv"},
    {"Documento Excel (*.xlsx)", "*.xlsx"},      {"Arquivo Estruturado (*.txt)", "*.txt"},
    {"PDF (*.pdf)", "*.pdf"},                    {"XML (*xml)", "*.xml"},
    {"JPEG (*.jpeg)", "*.jpeg"},
};

// The PDF switches: fonts embedded and pictures for print, except on the bank payment form; the background as
// the caller says.
report::PdfOptions OpcoesPDF(const report::Report& r, bool fundo)
{
    // Both name and author have to match. A bank form called with `fundo` true gets {false, false,
    // true}, and any other report gets {true, true, true}.
    const bool boleto = r.Name == "FrItau" && r.Author == "Boleto";
    return {!boleto, !boleto, fundo};
}

// Writes the pages the report already holds; it does not prepare them. A pattern with no branch
// falls through without an error, so the caller checks the pattern first.
void Exporta(report::Report& r, const QString& padrao, const QString& arquivo)
{
    const report::PreparedReport& p = r.Prepared();
    if (padrao == "*.txt") report::ExportSimpleText(p, arquivo);
    else if (padrao == "*.htm") report::ExportHtml(p, arquivo);
    else if (padrao == "*.doc") report::ExportRtf(p, arquivo);
    else if (padrao == "*.csv") report::ExportCsv(p, arquivo, ';');
    else if (padrao == "*.xlsx") report::ExportXlsx(p, arquivo);
    else if (padrao == "*.pdf") report::ExportPdf(p, arquivo, OpcoesPDF(r, true));
    else if (padrao == "*.xml") report::ExportXml(p, arquivo);
    else if (padrao == "*.jpeg") report::ExportImages(p, arquivo, 150, "JPG");
}

// The generic list page the window shows when no template is set.
std::unique_ptr<report::Report> ModeloGenerico()
{
    // The bracketed names in the labels are report variables. CarregaModelo sets Titulo, SubTiulo,
    // NomePrograma and Observacao, so the spelling here and there has to stay identical,
    // "SubTiulo" included. The company name and CICCGC come from the dataset bound as "EA" in
    // LigaDataSets.
    auto r = std::make_unique<report::Report>("frRelatorio");
    r->Page.SetPaper("A4");
    using report::BandKind;
    report::Band& cab = r->AddBand(BandKind::PageHeader, "PageHeader1", 24);
    report::ReportObject& nome = cab.AddDataText("memEmpresa", 0, 0, 120, "EA", "NOME");
    nome.Font.Bold = true;
    cab.AddDataText("memCNPJ", 0, 5, 120, "EA", "CICCGC");
    cab.AddLabel("memSistema", 0, 10, "Sistema: Dravento Morvanto 3", 80);
    cab.AddLabel("memPrograma", 0, 15, "Programa: [NomePrograma]", 80);
    cab.Add(report::ObjectKind::SystemData, "memData", 160, 0, 30, 5).System = report::SystemKind::Date;
    cab.Add(report::ObjectKind::SystemData, "memHora", 160, 5, 30, 5).System = report::SystemKind::Time;
    report::ReportObject& titulo = cab.AddLabel("Rich1", 60, 10, "[Titulo]", 90);
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Size = 12;
    titulo.Font.Bold = true;
    // Tied to the header through Master and limited to the first page, so the subtitle takes no
    // space on the following ones.
    report::Band& filho = r->AddBand(BandKind::Child, "Child1", 6);
    filho.Master = &cab;
    filho.FirstPageOnly = true;
    filho.AddLabel("memSubTitulo", 0, 0, "[SubTiulo]", 190);
    report::Band& dados = r->AddBand(BandKind::Detail, "MasterData1", 5);
    dados.DataSetName = "Relatório";
    report::Band& rod = r->AddBand(BandKind::PageFooter, "PageFooter1", 10);
    rod.AddLabel("memPagina", 140, 0, "Página [Page] de [TotalPages#]", 50).Alignment = report::HAlign::Right;
    rod.AddLabel("memObservacao", 0, 0, "[Observacao]", 130);
    return r;
}

QString NomePrograma() { return os::ExecutableName(); }

} // namespace

// Starts with the generic list page as its report, so LerRelatorio has something to answer even
// before EscreveRelatorio is called. The data module may be absent: the company query is then not
// created, and the methods that use it return early.
TfmVisualizadorRelatorioFR::TfmVisualizadorRelatorioFR(QWidget* parent)
    : ui::Form("fmVisualizadorRelatorioFR", parent), frRelatorio(ModeloGenerico())
{
    Ui::TfmVisualizadorRelatorioFR form;
    // `form` is a local that ends with the constructor, while the widgets it created belong to the
    // window. Their pointers are therefore copied to the members the other methods use.
    form.setupUi(this);
    sbPirmeiro = form.sbPirmeiro;
    sbAnterior = form.sbAnterior;
    sbProx = form.sbProx;
    sbUltimo = form.sbUltimo;
    bbImprimir = form.bbImprimir;
    bbFontes = form.bbFontes;
    sbSalvar = form.sbSalvar;
    sbEmail = form.sbEmail;
    bbSair = form.bbSair;
    sbIr = form.sbIr;
    sdZoom = form.sdZoom;
    sePagina = form.sePagina;
    frPreview = form.frPreview;
    Add(form.pnCliente, 1);
    KeyPreview = true;
    SetStayOnTop(true);
    // Five panels, indexed 0 to 4: Prepara writes its progress to panel 0, which Estado reads
    // back, and PaginaAtual writes to panel 2.
    ui::StatusPanels* st = StatusBar();
    st->setObjectName("stProgresso");
    for (int w : {200, 200, 200, 200, 50}) st->AddPanel(w);
    (*st)[2].SetText("Página Atual: 1");
    if (dmGlobal) {
        // Only created here, not opened: AbreEmpresaSelecionada supplies the code and opens it.
        // The window owns this query, which is why the destructor has to unbind it from the
        // caller's report.
        QuEmpresaSelecionada = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1,
                                                          "QuEmpresaSelecionada");
        QuEmpresaSelecionada->SetSQLText("Select * from ea\nwhere codigo=:codigo");
    }
    // Each move is followed by PaginaAtual, which asks the preview where it really is instead of
    // counting, so a move that goes nowhere still shows the right page.
    ui::OnClick(sbPirmeiro, this, [this] { frPreview->First(); PaginaAtual(); });
    ui::OnClick(sbAnterior, this, [this] { frPreview->Prior(); PaginaAtual(); });
    ui::OnClick(sbProx, this, [this] { frPreview->Next(); PaginaAtual(); });
    ui::OnClick(sbUltimo, this, [this] { frPreview->Last(); PaginaAtual(); });
    ui::OnClick(sbIr, this, [this] { sbIrClick(); });
    ui::OnClick(bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(bbFontes, this, [this] { bbFontesClick(); });
    ui::OnClick(sbSalvar, this, [this] { sbSalvarClick(); });
    ui::OnClick(sbEmail, this, [this] { sbEmailClick(); });
    ui::OnClick(bbSair, this, [this] { Close(); });
    ui::Connect(sdZoom, &QSpinBox::valueChanged, this, [this](int v) { frPreview->SetZoom(v); });
}

// Touches the caller's report through relatorio_, so that report has to be alive until the window
// is destroyed.
TfmVisualizadorRelatorioFR::~TfmVisualizadorRelatorioFR()
{
    // The company datasets belong to the session: detached before the template outlives the window.
    if (relatorio_)
        for (const char* n : {"Empresa Selecionada", "Empresa Logada", "EA"}) relatorio_->SetDataSet(n, nullptr);
}

// Lets go of the old pages and of any loaded template before the new report counts. If modelo_
// were kept, LerRelatorio would go on answering the template of the previous report. A null
// pointer is accepted and brings back the generic page. Call CarregaModelo afterwards, since this
// neither binds data nor looks for a template file.
void TfmVisualizadorRelatorioFR::EscreveRelatorio(report::Report* relatorio)
{
    frPreview->SetReport(nullptr);
    relatorio_ = relatorio;
    modelo_.reset();
}

// Order of preference: the template loaded from file, then the caller's report, then the generic
// page. The answer can change with each CarregaModelo or EscreveRelatorio, so do not keep the
// reference across those calls.
report::Report& TfmVisualizadorRelatorioFR::LerRelatorio()
{
    if (modelo_) return *modelo_;
    return relatorio_ ? *relatorio_ : *frRelatorio;
}

// Closed first so that the new code takes effect on reopening. ComVisualizador calls this before
// CarregaModelo, so the record is already there when the dataset is bound; without a branch the
// query is bound while still closed.
void TfmVisualizadorRelatorioFR::AbreEmpresaSelecionada(const QString& filial)
{
    Log("", "sFilialSelecionada:" + filial);
    if (!QuEmpresaSelecionada) return;
    QuEmpresaSelecionada->Close();
    QuEmpresaSelecionada->ParamByName("codigo").SetAsString(filial);
    QuEmpresaSelecionada->Open();
}

// "Empresa Logada" and "EA" are two names for the same dataset, so templates may use either.
void TfmVisualizadorRelatorioFR::LigaDataSets(report::Report& r)
{
    if (!dmGlobal) return;
    // Binding errors are of no consequence to the report: ignored.
    try {
        r.SetDataSet("Empresa Selecionada", QuEmpresaSelecionada.get());
        r.SetDataSet("Empresa Logada", &dmGlobal->quEmpresa);
        r.SetDataSet("EA", &dmGlobal->quEmpresa);
        QStringList lista;
        // Takes the three company names out before putting them back at the end, so repeated calls
        // add no duplicates: {"Itens", "EA"} becomes {"Itens", "Empresa Selecionada", "Empresa
        // Logada", "EA"}, and a second call leaves it the same.
        for (const QString& n : r.ExpectedDataSets)
            if (n != "Empresa Selecionada" && n != "Empresa Logada" && n != "EA") lista << n;
        r.ExpectedDataSets = lista << "Empresa Selecionada" << "Empresa Logada" << "EA";
    } catch (const std::exception& e) {
        Log("", QString("Dataset não ligado: ") + e.what());
    }
}

// Built from the original report and not from LerRelatorio, so the path stays the same whether or
// not a template is loaded. It depends on prefixo_, which CarregaModelo sets; that has to run
// before this path is used elsewhere.
QString TfmVisualizadorRelatorioFR::ArquivoModelo() const
{
    const report::Report& r = relatorio_ ? *relatorio_ : *frRelatorio;
    return report::Template::OverridePath(sCaminhoMorRel, prefixo_, r.Name);
}

// Chooses the report to show and makes it ready for Prepare. With a template file present, the
// loaded copy takes over and inherits from the original what it lacks; otherwise the original is
// used as it is. The pages are not rebuilt here: the caller follows with Prepara or Prepare.
void TfmVisualizadorRelatorioFR::CarregaModelo()
{
    report::Report& original = relatorio_ ? *relatorio_ : *frRelatorio;
    // Trimming is only for the test: a name made of spaces counts as empty and gives way to the
    // program's name, while any other name is used untrimmed.
    prefixo_ = original.OptionsName.trimmed().isEmpty() ? NomePrograma() : original.OptionsName;
    const QString arquivo = ArquivoModelo();
    // Dropped before the load, so if reading the file throws, LerRelatorio falls back to the
    // original and not to an outdated template.
    modelo_.reset();
    if (QFile::exists(arquivo)) {
        Log("", "Vai carregar:" + arquivo);
        modelo_ = report::Template::Load(arquivo);
        // The file may carry another name, but the code below goes on using Name for the print job
        // and for recognising the bank form in OpcoesPDF.
        modelo_->Name = original.Name;
        // Only gaps are filled: a dataset the template already has under that name stays, and the
        // same holds for the variables below. The template thus keeps its own settings while data
        // the caller supplied still reaches it.
        for (auto it = original.DataSets().begin(); it != original.DataSets().end(); ++it)
            if (!modelo_->DataSetByName(it.key())) modelo_->SetDataSet(it.key(), it.value());
        for (const QString& v : original.VariableNames())
            if (!modelo_->HasVariable(v)) modelo_->SetVariable(v, original.Variable(v));
        // The template's rules follow it into the user's file, on the bands and objects it still has.
        if (original.AttachRules) {
            modelo_->AttachRules = original.AttachRules;
            modelo_->AttachRules(*modelo_);
        }
    } else {
        Log("", "Não Encontrou:" + arquivo);
    }
    // Read only now, because modelo_ has just been decided. The four variables are set on
    // whichever report won, replacing values of the same name, and the title and subtitle come
    // from that report's own OptionsName and Description.
    report::Report& r = LerRelatorio();
    LigaDataSets(r);
    r.SetVariable("Titulo", r.OptionsName);
    r.SetVariable("SubTiulo", r.Description);
    r.SetVariable("NomePrograma", NomePrograma());
    r.SetVariable("Observacao", QString());
}

// Rebuilds the pages of the report in force and shows them from page 1. Needed after each
// CarregaModelo whose result is to be seen, since the preview holds prepared pages and not the
// template.
void TfmVisualizadorRelatorioFR::Prepara()
{
    report::Report& r = LerRelatorio();
    ui::StatusPanels* st = StatusBar();
    st->Panels(0).SetText("Iniciando...");
    r.OnProgress = [st](int paginas, bool fim) {
        if (!fim) st->Panels(0).SetText("Gerando Página " + QString::number(paginas));
    };
    r.Prepare();
    // The callback holds a pointer to this window's status bar, and the caller's report can
    // outlive the window, so it is removed once the pages are done.
    r.OnProgress = nullptr;
    st->Panels(0).SetText("Relatório Finalizado.");
    const int paginas = r.Prepared().PageCount();
    // An empty report still gives a valid range: 0 pages become 1..1, 12 pages 1..12. The range
    // goes first because a spin box clamps its value to the range in force.
    sePagina->setRange(1, std::max(1, paginas));
    sePagina->setValue(1);
    frPreview->SetReport(r.SharedPrepared());
    PaginaAtual();
}

QString TfmVisualizadorRelatorioFR::Estado() const
{
    return const_cast<TfmVisualizadorRelatorioFR*>(this)->StatusBar()->Panels(0).Text();
}

void TfmVisualizadorRelatorioFR::FormShow()
{
    bbImprimir->setToolTip("Padrão:" + os::DefaultPrinterName());
    frPreview->setFocus();
}

// The attachment name, subject and folder last no longer than the window, so the next report does
// not inherit them. An empty folder is filled again by sbEmailClick.
void TfmVisualizadorRelatorioFR::FormClose(ui::CloseAction&)
{
    sEmailNomeArqDestino.clear();
    sEmailAssunto.clear();
    sEmailRepositorio.clear();
}

// The page typed, then the field again with its text selected for the next one.
void TfmVisualizadorRelatorioFR::sbIrClick()
{
    frPreview->SetPage(sePagina->value());
    PaginaAtual();
    sePagina->setFocus();
    sePagina->selectAll();
}

// Enter acts as a click on sbIr, but only while the focus is in the page field or in a widget
// inside it. For any other key or focus the answer is false, meaning the key was not handled here.
bool TfmVisualizadorRelatorioFR::FormKeyDown(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* foco = focusWidget();
    if (!enter || !foco || (foco != sePagina && !sePagina->isAncestorOf(foco))) return false;
    sbIrClick();
    return true;
}

void TfmVisualizadorRelatorioFR::PaginaAtual()
{
    StatusBar()->Panels(2).SetText("Página Atual: " + QString::number(frPreview->CurrentPage()));
}

// The button stays disabled during the print so a second click cannot start another one. The catch
// lets nothing through, so the last line enables it again after a failure too.
void TfmVisualizadorRelatorioFR::bbImprimirClick()
{
    bbImprimir->setEnabled(false);
    try {
        report::Report& r = LerRelatorio();
        // While the pages are still being generated the click does nothing and shows no message.
        // AfterPrint receives the result whatever it is, so the report itself decides what counts
        // as printed.
        if (!r.Preparing()) {
            const report::PrintResult res = report::Print(r.Prepared(), report::PrintOptions{}, r.Name);
            if (r.AfterPrint) r.AfterPrint(r, res);
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("bbImprimirClick", e, "1)");
        // An abort is still logged, but the user gets no message for it.
        if (!OperacaoAbortada(e)) MostraAviso("O Windows reportou um erro na impressão.\n" + TraduzirExcecao(e));
    }
    bbImprimir->setEnabled(true);
}

// Writes the report in force to its template file, lets the user edit that file outside the
// program and then loads it back. Reports that are not editable, and a password step that fails,
// stop it before anything is written.
void TfmVisualizadorRelatorioFR::bbFontesClick()
{
    bbFontes->setEnabled(false);
    // Enables the button again on whichever return is taken, so new early exits need no extra
    // line.
    struct Religa { QPushButton* b; ~Religa() { b->setEnabled(true); } } religa{bbFontes};
    report::Report& r = LerRelatorio();
    if (!r.Editable) {
        MostraAviso("Este relatório NÃO é editável");
        return;
    }
    if (!LiberaAlteracaoRelatorio("Senha Inválida")) return;
    const QString arquivo = ArquivoModelo();
    try {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        // Saves what LerRelatorio answers: the first time the caller's report, later the user's
        // own template, so earlier edits are carried forward and not reset to the original.
        report::Template::Save(r, arquivo);
        CarregaModelo();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("bbFontesClick", e);
        MostraAviso("Não foi possível salvar/carregar o relatório");
    }
    // In place of a designer: the template's file in the text editor, reloaded when the user says so.
    AbreNoEditor(arquivo);
    // The editor is not awaited, so this question is what tells the program that the file is
    // finished. Any answer but "Recarregar", closing the question included, leaves the preview as
    // it is.
    if (MostraPergunta("Edite o modelo no editor e confirme para recarregar o relatório.", {"Recarregar", "Cancelar"})
        != "Recarregar")
        return;
    try {
        report::Template::Load(arquivo);   // a broken file leaves the template shown as it was
        CarregaModelo();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("bbFontesClick", e);
        MostraAviso("Não foi possível salvar/carregar o relatório\n" + TraduzirExcecao(e));
        return;
    }
    // CarregaModelo has only swapped the template; the preview shows the edited layout once the
    // pages are generated again.
    Prepara();
}

const QStringList& TfmVisualizadorRelatorioFR::FiltrosSalvar()
{
    static const QStringList f = [] {
        QStringList l;
        for (const auto& e : kSalvarModelo) l << QString::fromUtf8(e.legenda);
        return l;
    }();
    return f;
}

// The extension in the name decides the format; `indice` only supplies one when the name has none,
// and an index out of range counts as 1. "rel" with index 7 becomes "rel.pdf", while "rel.XLSX" is
// written as a spreadsheet whatever the index. A dot inside the name counts as an extension: "Nota
// 1.5" has the suffix "5", matches no entry and is not written. An empty answer means no export
// was completed.
QString TfmVisualizadorRelatorioFR::SalvarRelatorio(const QString& nome, int indice)
{
    if (indice < 1 || indice > int(std::size(kSalvarModelo))) indice = 1;
    QString arquivo = nome;
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QString::fromLatin1(kSalvarModelo[indice - 1].padrao).mid(1);
    const QString padrao = "*." + QFileInfo(arquivo).suffix().toLower();
    for (const auto& e : kSalvarModelo)
        if (padrao == QLatin1String(e.padrao)) {
            try {
                Exporta(LerRelatorio(), padrao, arquivo);
                return arquivo;
            } catch (const std::exception& ex) {
                // The user is not told: the save goes on as if written, only the trace keeps it.
                TratarExcecaoBanco("TfmVisualizadorRelatorioFR.sbSalvarClick", ex);
                return {};
            }
        }
    Log("", "Extensão não exportada:" + arquivo);
    return {};
}

void TfmVisualizadorRelatorioFR::sbSalvarClick()
{
    const QString nome = ui::interaction().SaveFileName("Salvar Relatório Como...",
                                                        relatorio::PastaSalvar(),
                                                        FiltrosSalvar().join(";;"));
    if (nome.isEmpty()) return;
    SalvarRelatorio(nome, 1);
}

// Builds the attachment's base name, without folder or extension, from the report variable
// NomeArquivoAnexoEmail. Tags of the form <dataset."field"> are replaced by the field's current
// value: with NUMERO at 123, Pedido <Venda."NUMERO"> turns into Pedido_123. If the variable is
// absent or empty, or the tags are malformed, the name is "Arquivo".
QString TfmVisualizadorRelatorioFR::NomeArquivoAnexo()
{
    QString n = "Arquivo";
    try {
        report::Report& r = LerRelatorio();
        QString texto = r.HasVariable("NomeArquivoAnexoEmail") ? r.Variable("NomeArquivoAnexoEmail").toString() : QString();
        // Replaces one tag per turn, always the first, until no ">" is left. A field value may
        // itself contain a tag, which would be expanded in turn; the limit on turns ends a value
        // that keeps producing itself. A ">" ahead of the first "<", as in a>b<c>, throws and
        // leads to "Arquivo".
        for (int volta = 0; texto.contains('>'); ++volta) {
            const int ini = texto.indexOf('<');
            const int fim = texto.indexOf('>');
            if (ini < 0 || fim < ini || volta > 1000)
                throw std::runtime_error("Campo do nome do anexo sem \"<\" correspondente.");
            const QString token = texto.mid(ini, fim - ini + 1);
            const int ponto = token.indexOf('.');
            const QString conjunto = ponto > 0 ? token.mid(1, ponto - 1) : QString();
            const int a1 = token.indexOf('"'), a2 = a1 >= 0 ? token.indexOf('"', a1 + 1) : -1;
            const QString campo = a2 > a1 ? token.mid(a1 + 1, a2 - a1 - 1) : QString();
            QString valor;
            // An unknown dataset or field is no error: the tag is replaced by nothing and the rest
            // of the name is kept.
            if (db::DataSet* ds = conjunto.isEmpty() ? nullptr : r.DataSetByName(conjunto))
                if (db::Field* f = ds->FindField(campo)) valor = f->AsString();
            texto = texto.left(ini) + valor + texto.mid(fim + 1);
        }
        // Spaces turn into underscores before the quote and plus signs are removed, so "A + B"
        // ends as "A__B".
        texto = texto.trimmed().replace(' ', '_').remove('\'').remove('+');
        if (!texto.isEmpty()) n = texto;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVisualizadorRelatorioFR.sbEmailClick", e);
        n = "Arquivo";
    }
    Log("", "Nome Arquivo:" + n);
    return n;
}

// Exports the prepared pages to a file in sEmailRepositorio and hands the mail to the registered
// e-mail window. An abort or failure at any step jumps to the final catch, and the button is
// enabled again after it.
void TfmVisualizadorRelatorioFR::sbEmailClick()
{
    Log("", "[TfmVisualizadorRelatorioFR.sbEmailClick]");
    sbEmail->setEnabled(false);
    int nivel = 0;
    try {
        // A folder that is empty or no longer exists gives way to sCaminhoSistema. The file name
        // is appended to it directly, so the folder has to end with its separator.
        if (sEmailRepositorio.isEmpty() || !QDir(sEmailRepositorio).exists()) sEmailRepositorio = sCaminhoSistema;
        const QString n = NomeArquivoAnexo();
        // With this parameter at "S" and a sales order open, the contacts chosen for the order's
        // customer replace sEmailDestino. Otherwise the recipient stays as it was.
        if (ParametroEmpresaRelatorio("UGENVIOEMAIL") == "S") {
            db::DataSet* venda = PedidoVendaCabecalho();
            if (venda && venda->Active()) {
                try {
                    if (!AbreContatoRelatorio()) throw std::runtime_error("A lista de contatos não está disponível.");
                    sEmailDestino = AbreContatoRelatorio()("C", venda->FieldByName("CODIGO_CLIENTE").AsString());
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("TfmVisualizadorRelatorioFR.SelecaoMultiplaDestinatarios", e);
                    MostraAviso("Falha ao selecionar multiplos destinatários\n" + TraduzirExcecao(e));
                    // The user has just been told, so an abort leaves the whole sending without a
                    // second message.
                    throw db::EAbort();
                }
            }
        }
        if (sEmailNomeArqDestino.trimmed().isEmpty()) sEmailNomeArqDestino = "Arquivo";
        EnvioEmailRelatorio envio;
        envio.Destino = sEmailDestino;
        envio.Assunto = sEmailAssunto;
        const QString r = MostraPergunta("Deseja anexar arquivo texto ou no corpo do email?", {"TXT", "Corpo", "DOC", "PDF"});
        // Closing the question without an answer cancels the e-mail before any file is written.
        if (r.isEmpty()) throw db::EAbort();
        const QString base = sEmailRepositorio + n;
        const report::PreparedReport& p = LerRelatorio().Prepared();
        if (r == "TXT") {
            report::ExportSimpleText(p, base + ".txt");
            envio.Arquivos = {base + ".txt"};
        } else if (r == "DOC") {
            report::ExportRtf(p, base + ".doc");
            envio.Arquivos = {base + ".doc"};
        } else if (r == "Corpo") {
            // The text export is only a way to get the body: it is written, read back line by line
            // and placed in the message, without being attached.
            report::ExportSimpleText(p, base + ".txt");
            envio.Corpo = LerLinhasArquivo(base + ".txt").join('\n');
        } else {
            // Tries the requested path first, then the same name relative to the current folder,
            // and finally asks the user for a file. If that is cancelled too, the mail goes on
            // without the report attached.
            report::ExportPdf(p, base + ".pdf", OpcoesPDF(LerRelatorio(), true));
            if (QFile::exists(base + ".pdf")) envio.Arquivos = {base + ".pdf"};
            else if (QFile::exists(n + ".pdf")) envio.Arquivos = {n + ".pdf"};
            else if (const QString f = ui::interaction().OpenFileName("Abrir Relatório", "Output.pdf",
                                                                       "PDF (*.pdf);;Arquivo Texto (*.txt);;Todos Arquivos (*.*)");
                     !f.isEmpty())
                envio.Arquivos = {f};
        }
        // Has to come after the format branches, because they assign the attachment list and would
        // wipe out documents added earlier.
        if (iOCImpressaoCorrente > 0) OCAnexarArquivos(iOCImpressaoCorrente, envio.Arquivos);
        EnvioEmailRelatorioComAssinatura(envio);
        AjustaJanelas(true, false, nivel);
        EnviaEmailRelatorio(envio);
        AjustaJanelas(false, false, nivel);
    } catch (const std::exception& e) {
        // Told to nobody: the trace keeps it.
        TratarExcecaoBanco("TfmVisualizadorRelatorioFR.sbEmailClick", e);
    }
    sbEmail->setEnabled(true);
}

namespace {

// Showing, printing: the viewer prepared with the company datasets, the override and the variables.
template <class F> void ComVisualizador(report::Report& relatorio, const QString* filial, F&& faz)
{
    Log("", "Relatorio:" + relatorio.Name);
    auto w = std::make_unique<TfmVisualizadorRelatorioFR>();
    Log("", "Criou e vai setar dataset básicos");
    if (filial) w->AbreEmpresaSelecionada(*filial);
    w->EscreveRelatorio(&relatorio);
    w->CarregaModelo();
    faz(*w);
}

// The pages are generated before the window opens, so a failure in Prepare gives a message and no
// empty viewer. The call returns when the window closes.
void Exibe(report::Report& relatorio, const QString* filial)
{
    try {
        ComVisualizador(relatorio, filial, [](TfmVisualizadorRelatorioFR& w) {
            w.Prepara();
            w.ShowModal();
        });
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ExibirRelatorioFR", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao visualizar o relatório.\n" + TraduzirExcecao(e));
    }
}

// Prepares the caller's own report, with neither a template file nor LigaDataSets, so its datasets
// and variables have to be in place before the call. `rotina` goes to the trace and `falha` to the
// user's message. Exceptions end here, so the caller gets no sign that the file was not written.
template <class F> void ExportaSemJanela(report::Report& relatorio, const QString& arquivo, const QString* filial,
                                         const char* rotina, const char* falha, F&& exporta)
{
    try {
        Log("", "Path:" + arquivo);
        Log("", "Relatorio:" + relatorio.Name);
        TfmVisualizadorRelatorioFR w;
        if (filial) w.AbreEmpresaSelecionada(*filial);
        relatorio.Prepare();
        exporta(relatorio.Prepared());
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e);
        if (!OperacaoAbortada(e)) MostraAviso(QString::fromUtf8(falha) + "\n" + TraduzirExcecao(e));
    }
}

} // namespace

void ExibirRelatorioFR(report::Report& relatorio) { Exibe(relatorio, nullptr); }
void ExibirRelatorioFR(report::Report& relatorio, const QString& filial) { Exibe(relatorio, &filial); }

// Prints without showing the window, yet still goes through CarregaModelo, so the user's template
// applies on paper as it does on screen. "P" opens the print dialog, an empty name leaves the
// default options, and any other text is taken as the printer's name.
void ImprimirRelatorioFR(report::Report& relatorio, const QString& impressora)
{
    try {
        ComVisualizador(relatorio, nullptr, [&](TfmVisualizadorRelatorioFR& w) {
            report::Report& r = w.LerRelatorio();
            r.Prepare();
            report::PrintOptions o;
            if (impressora == "P") o.ShowDialog = true;
            else if (!impressora.isEmpty()) o.Printer = impressora;
            const report::PrintResult res = report::Print(r.Prepared(), o, r.Name);
            if (r.AfterPrint) r.AfterPrint(r, res);
        });
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ExibirRelatorioFR", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao visualizar o relatório.\n" + TraduzirExcecao(e));
    }
}

// The lambda captures by reference, which holds because ExportaSemJanela runs it before returning.
// `fundo` only controls the background; the other two switches follow from the report, as in
// OpcoesPDF.
void ExportaPDF(report::Report& relatorio, const QString& arquivo, bool fundo)
{
    ExportaSemJanela(relatorio, arquivo, nullptr, "ExportaPDF", "Não foi possível exportar o relatório para PDF.",
                     [&](const report::PreparedReport& p) { report::ExportPdf(p, arquivo, OpcoesPDF(relatorio, fundo)); });
}

void ExportaPDF(report::Report& relatorio, const QString& arquivo, bool fundo, const QString& filial)
{
    ExportaSemJanela(relatorio, arquivo, &filial, "ExportaPDF", "Não foi possível exportar o relatório para PDF.",
                     [&](const report::PreparedReport& p) { report::ExportPdf(p, arquivo, OpcoesPDF(relatorio, fundo)); });
}

void ExportaJPEG(report::Report& relatorio, const QString& arquivo)
{
    ExportaSemJanela(relatorio, arquivo, nullptr, "ExportaJPEG", "Não foi possível exportar o relatório para JPEG.",
                     [&](const report::PreparedReport& p) { report::ExportImages(p, arquivo, 150, "JPG"); });
}

void ExportaJPEG(report::Report& relatorio, const QString& arquivo, const QString& filial)
{
    ExportaSemJanela(relatorio, arquivo, &filial, "ExportaJPEG", "Não foi possível exportar o relatório para JPEG.",
                     [&](const report::PreparedReport& p) { report::ExportImages(p, arquivo, 150, "JPG"); });
}
