/*
 * Shows a prepared report in a maximized window where the user can page, print, save, mail or
 * change its layout. VisualizaRelatorio chooses between this window and a plain preview, and
 * AbreVisualizador blocks its caller in a local event loop until the window closes. Paper, margin
 * and layout changes alter the report itself and then pass through Reprepara, which prepares it
 * again and refreshes the page counts. Printing and the page exports work on what the preview
 * holds, which can be a file opened from disk. The layout id and several mail fields travel in
 * globals that closing the window clears.
 */
#include "uVisualizadorRelatorio.h"
#include "uRelatorioInterno.h"
#include "ui_uVisualizadorRelatorio.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Query.h"
#include "platform/os/Process.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/report/Export.h"
#include "platform/report/Printing.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>
#include <QDialog>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// Base name for a mailed PDF, without folder or extension: sbEmailClick puts sEmailRepositorio
// before it and ".pdf" after it. Empty means that sEmailNomeArqDestino is used.
QString sNomeArquivoPDF;

namespace {

// The sender lives in a function-local static, so it is constructed on first use and can be
// registered even while other files' globals are being initialized. It stays empty until
// RegistrarEnvioEmailRelatorio fills it.
std::function<void(const EnvioEmailRelatorio&)>& EnvioEmail()
{
    static std::function<void(const EnvioEmailRelatorio&)> envio;
    return envio;
}

// A company parameter of the open company record ("" while none is open or the column is missing).
QString ParametroEmpresa(const QString& campo)
{
    // A parameter that can't be read comes back empty and so matches none of the codes the callers
    // compare with; they need no separate error check.
    if (!dmGlobal || !dmGlobal->quEmpresa.Active()) return {};
    db::Field* f = dmGlobal->quEmpresa.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

// Typed numbers: the station writes a decimal comma, a dot is read too.
std::optional<double> LeNumero(const QString& texto)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The save dialog's entries: caption, extension.
struct EntradaSalvar { const char* legenda; const char* extensao; };
// The order matters: SalvarRelatorio takes the 1-based position in this table and its switch
// repeats the same numbering, so moving or inserting a row means renumbering the cases. ".txt"
// occurs twice, and a search by extension stops at the first.
const EntradaSalvar kSalvar[] = {
    {"Arquivo Texto (*.txt)", ".txt"},
    {"Documento HTML  (*.htm)", ".htm"},
    {"Arquivo Relatório (*.qrp)", ".qrp"},
    {"Documento Word (*.doc)", ".doc"},
    {"Separado por Ponto-e-vírgula (*.csv)", ".csv"},
    {"Documento Excel (*.xlsx)", ".xlsx"},
    {"Arquivo Estruturado (*.txt)", ".txt"},
    {"PDF (*.pdf)", ".pdf"},
    {"XML (*.xml)", ".xml"},
};

// The report's first detail dataset (the structured text dumps it).
db::DataSet* DataSetDoRelatorio(report::Report& r)
{
    // The first detail band with a dataset or a dataset name decides. If that name can't be
    // resolved, the lookup's result is returned as it is and later bands are not tried.
    for (const auto& b : r.Bands())
        if (b->Kind == report::BandKind::Detail) {
            if (b->DataSet) return b->DataSet;
            if (!b->DataSetName.isEmpty()) return r.DataSetByName(b->DataSetName);
        }
    return nullptr;
}

} // namespace

QString relatorio::PastaSalvar()
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString configurada = os::ReadSetting("Relatorios/PastaSalvar", documentos).toString();
    for (const QString& pasta : {configurada, documentos})
        if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
            return pasta;
    return QDir::homePath();
}

std::function<void(const EnvioEmailRelatorio&)> RegistrarEnvioEmailRelatorio(
    std::function<void(const EnvioEmailRelatorio&)> envio)
{
    // The previous sender is returned so that a caller can put it back later. Registering an empty
    // function removes the sender, and EnviaEmailRelatorio then throws.
    return std::exchange(EnvioEmail(), std::move(envio));
}

TfmVisualizadorRelatorio::TfmVisualizadorRelatorio(report::Report& relatorio, QWidget* parent)
    : ui::Form("fmVisualizadorRelatorio", parent), relatorio_(relatorio)
{
    // This object only carries pointers. The widgets that setupUi creates belong to the window and
    // outlive it, which is why the pointers are copied into members.
    Ui::TfmVisualizadorRelatorio form;
    form.setupUi(this);
    sbPrimeira = form.sbPrimeira;
    sbAnterior = form.sbAnterior;
    sbProx = form.sbProx;
    sbUltima = form.sbUltima;
    bbImprimir = form.bbImprimir;
    sbConfig = form.sbConfig;
    bbFontes = form.bbFontes;
    bbPapel = form.bbPapel;
    sbAbrir = form.sbAbrir;
    sbSalvar = form.sbSalvar;
    sbEmail = form.sbEmail;
    bbSair = form.bbSair;
    sdZoom = form.sdZoom;
    qrpvVisualizador = form.qrpvVisualizador;
    Add(form.pnCliente, 1);
    KeyPreview = true;
    SetStayOnTop(true);
    ui::StatusPanels* st = StatusBar();
    st->setObjectName("stProgresso");
    for (int w : {200, 200, 200, 200, 50}) st->AddPanel(w);
    (*st)[0].SetText("Aguarde...");
    (*st)[2].SetText("Página Atual: 1");

    ui::OnClick(sbPrimeira, this, [this] { qrpvVisualizador->First(); PaginaAtual(); });
    ui::OnClick(sbAnterior, this, [this] { qrpvVisualizador->Prior(); PaginaAtual(); });
    ui::OnClick(sbProx, this, [this] { qrpvVisualizador->Next(); PaginaAtual(); });
    ui::OnClick(sbUltima, this, [this] { qrpvVisualizador->Last(); PaginaAtual(); });
    ui::OnClick(bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(sbConfig, this, [this] { sbConfigClick(); });
    ui::OnClick(bbPapel, this, [this] { bbPapelClick(); });
    ui::OnClick(bbFontes, this, [this] { bbFontesClick(); });
    ui::OnClick(sbSalvar, this, [this] { sbSalvarClick(); });
    ui::OnClick(sbAbrir, this, [this] { sbAbrirClick(); });
    ui::OnClick(sbEmail, this, [this] { sbEmailClick(); });
    ui::OnClick(bbSair, this, [this] { Close(); });
    ui::Connect(sdZoom, &QSpinBox::valueChanged, this, [this](int v) { qrpvVisualizador->SetZoom(v); });
    ui::Connect(qrpvVisualizador, &report::PreviewWidget::PagesAvailable, this,
                [this](int n) { PaginasDisponiveis(n); });
    // The PagesAvailable connection is made before the report is handed over, so that pages
    // announced from here on are counted. The direct call that follows covers pages that were
    // ready beforehand.
    qrpvVisualizador->SetReport(relatorio_.SharedPrepared());
    PaginasDisponiveis(qrpvVisualizador->PageCount());
}

TfmVisualizadorRelatorio::~TfmVisualizadorRelatorio()
{
    // Cleared here as well as in FormClose, for a window destroyed without being closed. A
    // leftover id would be taken by IdLayoutRelatorio as the layout of the next report.
    sIdRelatorio.clear();
}

const QStringList& TfmVisualizadorRelatorio::FiltrosSalvar()
{
    static const QStringList filtros = [] {
        QStringList f;
        for (const auto& e : kSalvar) f << QString::fromUtf8(e.legenda);
        return f;
    }();
    return filtros;
}

// The text of the first status panel doubles as the viewer's state: bbImprimirClick compares it
// with the literal that PaginasDisponiveis writes, so the two strings must change together.
QString TfmVisualizadorRelatorio::Estado() const
{
    return const_cast<TfmVisualizadorRelatorio*>(this)->StatusBar()->Panels(0).Text();
}

void TfmVisualizadorRelatorio::FormShow()
{
    Log("", "Nome Componente de Relatório:" + relatorio_.Name);
    if (relatorio_.Name.compare("qrRP", Qt::CaseInsensitive) == 0) bbFontes->setEnabled(false);
    const QString pv = ParametroEmpresa("PVINTEGRAPENDENCIA");
    // "R" applies to any report, while "2" applies only to the one named qrRP; a master user is
    // exempt from both.
    const bool restrito = (pv == "R" || (pv == "2" && relatorio_.Name.compare("qrRP", Qt::CaseInsensitive) == 0))
                          && !UsuarioMestre();
    if (restrito)
        for (QPushButton* b : {bbImprimir, sbSalvar, sbEmail}) b->setEnabled(false);
    // The report is never placed on a window here: its layout file is the report's own.
    Log("", "(qrpvVisualizador.QRPrinter.ParentReport as TQuickRep).Parent =  Nil");
    const QString id = IdLayoutRelatorio(relatorio_);
    // The report arrives already prepared, so a stored layout that is loaded now shows only after
    // it is prepared again. Without a layout file that second pass is skipped.
    if (QFile::exists(ArquivoFonteRelatorio(relatorio_, id))) {
        CarregarFonteRelatorio(relatorio_, id);
        Reprepara();
    }
    Impressora.Printer = report::ResolvePrinter({});
    bbImprimir->setToolTip("Impressora Padrão:" + Impressora.Printer);
}

// An explicitly set sIdRelatorio wins. Otherwise only the report named exactly "qrRelatorio" gets
// an id, taken from the dataset of its first detail band that has one, so lists sharing that
// report name can keep separate layouts. Other reports get an empty id.
QString IdLayoutRelatorio(report::Report& relatorio)
{
    if (!sIdRelatorio.trimmed().isEmpty()) return sIdRelatorio;
    if (relatorio.Name == "qrRelatorio")
        for (const auto& b : relatorio.Bands())
            if (b->Kind == report::BandKind::Detail && b->DataSet) return b->DataSet->Name;
    return {};
}

namespace {

// The typed text against the stored report-alteration password: its hash, or once the clear value of an
// older database, which is then kept only as its hash.
bool SenhaRelatorioConfere(const QString& digitada, const QString& gravada)
{
    if (os::IsPasswordHash(gravada)) return os::VerifyPassword(digitada, gravada);
    if (!os::ConstantTimeEquals(digitada.toUtf8(), gravada.toUtf8())) return false;
    // Reached only after the clear text has matched. The row then holds the hash, so once it is
    // read again the check above takes the hash branch.
    dmGlobal->UpdateCampoVariavelCommit("EA", "SENHAMORREL", os::HashPassword(digitada),
                                        "where CODIGO = " + StrToSQL(dmGlobal->FilialAtual()));
    return true;
}

} // namespace

bool LiberaAlteracaoRelatorio(const QString& avisoSenhaInvalida)
{
    const QString gravada = ParametroEmpresa("SENHAMORREL");
    // With no password stored the change is refused, not let through: an empty value must not
    // count as a password that matches empty input.
    if (gravada.isEmpty()) {
        MostraAviso("Senha não definida pelo usuário administrador para alteração de relatórios!\n"
                    "Verificar em Outros > Dados da Empresa > Senha Para Operações Especiais");
        return false;
    }
    QString senha;
    // Cancelling the prompt refuses without a message; only a wrong password shows the caller's
    // warning.
    if (!SelecionaSenha("Senha", "Informe a Senha Para Alteração de Relatórios", senha)) return false;
    if (SenhaRelatorioConfere(senha, gravada)) return true;
    MostraAviso(avisoSenhaInvalida);
    return false;
}

void AbreNoEditor(const QString& arquivo)
{
    const QString editor = os::ReadSetting("Programas/EditorTexto", "xdg-open").toString();
    try {
        os::StartDetached(editor, {arquivo});   // not awaited
    } catch (const std::exception& e) {
        Log("", QString("Editor não iniciado: ") + e.what());   // a failing editor is not reported
    }
}

void TfmVisualizadorRelatorio::bbFontesClick()
{
    if (!LiberaAlteracaoRelatorio("Senha inválida.")) return;
    // The file is generated before Close, because closing clears sIdRelatorio and can free this
    // window. After Close only the local file name is used, no member.
    const QString arquivo = GerarFonteRelatorio(relatorio_, IdLayoutRelatorio(relatorio_));
    if (arquivo.isEmpty()) return;
    Close();
    AbreNoEditor(arquivo);
}

// These globals describe a single report. Left filled, they would give the next report this one's
// layout id, attachment name, subject and folder.
void TfmVisualizadorRelatorio::FormClose(ui::CloseAction&)
{
    sIdRelatorio.clear();
    sEmailNomeArqDestino.clear();
    sEmailAssunto.clear();
    sEmailRepositorio.clear();
}

void TfmVisualizadorRelatorio::PaginaAtual()
{
    StatusBar()->Panels(2).SetText("Página Atual: " + QString::number(qrpvVisualizador->CurrentPage()));
}

void TfmVisualizadorRelatorio::PaginasDisponiveis(int paginas)
{
    try {
        const report::PreparedReport* p = qrpvVisualizador->Prepared();
        const int total = p ? p->PageCount() : 0;
        // Finished alone is not enough: the announced page count must also have caught up with the
        // prepared one. Until then the progress is shown in Brazilian format; 25 of 40 pages reads
        // "62,50 %". With no pages yet, the progress panel is left alone, which also avoids
        // dividing by zero.
        const bool fim = p && p->Finished && paginas == total;
        ui::StatusPanels* st = StatusBar();
        st->Panels(0).SetText(fim ? "Relatório Finalizado." : "Processando Relatório. Aguarde...");
        st->Panels(1).SetText("Total de Páginas: " + QString::number(paginas));
        // This is the upper limit IrParaPagina accepts, so navigation can't run ahead of the pages
        // announced so far.
        ultimaPagina_ = paginas;
        if (fim) st->Panels(3).SetText("Andamento: 100 % Gerado");
        else if (total > 0)
            st->Panels(3).SetText("Andamento: " + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                      .toString(double(paginas) / total * 100, 'f', 2) + " % Gerado");
    } catch (const std::exception& e) {
        // The handler gets the exception first, and the user sees a message only if the operation
        // was not aborted. The print, save, PDF, recipient and mail handlers follow the same
        // pattern.
        TratarExcecaoBanco("qrpvVisualizadorPageAvailable", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao calcular andamento\n" + TraduzirExcecao(e));
    }
}

void TfmVisualizadorRelatorio::bbImprimirClick()
{
    // A click while pages are still being produced is ignored without a message, so a partial
    // report is not printed. The final text is written only when a prepared report exists, which
    // the dereference below relies on.
    if (Estado() != "Relatório Finalizado.") return;
    try {
        // The result is stored before AfterPrint runs, because the callback receives it. If
        // printing throws, the callback is not called.
        UltimaImpressao = report::Print(*qrpvVisualizador->Prepared(), Impressora, relatorio_.Name);
        if (relatorio_.AfterPrint) relatorio_.AfterPrint(relatorio_, UltimaImpressao);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("bbImprimirClick", e);
        if (!OperacaoAbortada(e)) MostraAviso("O Windows reportou uma falha na impressão.\n" + TraduzirExcecao(e));
    }
}

void TfmVisualizadorRelatorio::sbConfigClick()
{
    if (!ui::interaction().SelectPrinter(Impressora)) return;
    bbImprimir->setToolTip("Impressora Padrão:" + report::ResolvePrinter(Impressora.Printer));
}

void TfmVisualizadorRelatorio::SetarConfiguracoesImpressora()
{
    // The default printer's paper and duplex, as the driver gives them.
    Impressora.Printer = report::ResolvePrinter({});
    Impressora.UseDriverDefaults = true;
    if (relatorio_.Page.Duplex) Impressora.Duplex = 2;
    qrpvVisualizador->FitPage();
}

// Must follow any change to the page or layout, since the preview shows prepared pages and not the
// report definition. It also brings the preview back to relatorio_ if a saved file had been opened
// in its place.
void TfmVisualizadorRelatorio::Reprepara()
{
    relatorio_.Prepare();
    qrpvVisualizador->SetReport(relatorio_.SharedPrepared());
    PaginasDisponiveis(qrpvVisualizador->PageCount());
}

void TfmVisualizadorRelatorio::TamanhoPapel(int largura, int altura)
{
    // The check comes before the page is touched, so a zero or negative size leaves the report
    // unchanged.
    if (largura <= 0 || altura <= 0) throw report::EReportError("Dimensão Informada Inválida");
    relatorio_.Page.Landscape = false;
    relatorio_.Page.SetCustomHundredths(largura, altura);
    Reprepara();
}

void TfmVisualizadorRelatorio::MargemPapel(double superior, double esquerda)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString arquivo = sCaminhoSistema + "Ver_margem.ini";
    QFile::remove(arquivo);
    // The values are written before they are applied, so they remain on disk even if preparing
    // fails. Margins of 12.5 and 10 give the lines "[Margem Superior]", "12,5", "[Margem
    // Esquerda]" and "10".
    SalvarLinhasTXT(arquivo, {"[Margem Superior]", br.toString(superior), "[Margem Esquerda]", br.toString(esquerda)});
    try {
        relatorio_.Page.TopMargin = superior;
        relatorio_.Page.LeftMargin = esquerda;
        Reprepara();
    } catch (const std::exception&) {
        MostraAviso("Não foi possível configurar tamanho da página, verifique o arquivo ver.ini !");
        throw;
    }
}

// Lines of ver.ini are addressed by position, not by section name. The first four are kept, the
// next three are overwritten, and the eighth holds the substitution value.
void TfmVisualizadorRelatorio::SalvarConfiguracaoVer(const QString& substituir)
{
    const QString arquivo = sCaminhoSistema + "ver.ini";
    QStringList linhas;
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) {
        linhas = QString::fromLatin1(f.readAll()).split('\n');
        f.close();
        for (QString& l : linhas) if (l.endsWith('\r')) l.chop(1);
        // A final line break leaves an empty last element after the split; kept, it would count as
        // a line of its own in the size test below.
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    } else {
        linhas = {"[Largura]", "", "[Comprimento]", ""};
    }
    while (linhas.size() < 8) linhas << QString();
    linhas[4] = "[PageSize]";
    linhas[5] = "Default";
    linhas[6] = "[SubstituirFolha]";
    // An empty argument keeps the eighth line an existing file already had. When there was no
    // file, the padded blank is dropped, so a new file gets seven lines ending in
    // "[SubstituirFolha]".
    if (!substituir.trimmed().isEmpty()) linhas[7] = substituir;
    else if (!f.exists()) linhas.removeLast();
    SalvarLinhasTXT(arquivo, linhas);
}

void TfmVisualizadorRelatorio::bbPapelClick()
{
    const QString r = MostraPergunta("Deseja informar as dimensões do papel ou carregar configurações do driver da "
                                     "impressora no windows?", {"Informar", "Driver", "Margem", "Duplex"});
    if (r == "Informar" || r == "Margem") {
        const bool papel = r == "Informar";
        const auto a = ui::interaction().PromptText(papel ? "Dimensão do Papel" : "Margem Superior",
                                                    papel ? "Informe a largura do papel:" : "Informe a Margem Superior:");
        if (!a) return;
        const auto b = ui::interaction().PromptText(papel ? "Dimensão do Papel" : "Margem Esquerda",
                                                    papel ? "Informe a altura do papel:" : "Informe a Margem Esquerda:");
        if (!b) return;
        // Both answers are read as integers and as decimals, but only the pair belonging to the
        // choice is tested. "21,5" is therefore refused as a paper width and accepted as a margin.
        bool okA = false, okB = false;
        const int la = a->trimmed().toInt(&okA), al = b->trimmed().toInt(&okB);
        const auto ma = LeNumero(*a), mb = LeNumero(*b);
        try {
            if (papel ? !(okA && okB) : !(ma && mb)) throw report::EReportError("Dimensão Informada Inválida");
            if (papel) TamanhoPapel(la, al);
            else MargemPapel(*ma, *mb);
        } catch (const std::exception&) {
            MostraAviso("Dimensão Informada Inválida");
        }
    } else if (r == "Driver") {
        SalvarConfiguracaoVer({});
        SetarConfiguracoesImpressora();
    } else if (r == "Duplex") {
        // Marked on the report too, because SetarConfiguracoesImpressora looks at Page.Duplex:
        // choosing "Driver" later still turns duplex on for the printer.
        relatorio_.Page.Duplex = 1;
        Impressora.Duplex = 1;
        MostraAviso("Duplex informado com sucesso");
    }
}

// Writes the report in the format at the 1-based position in kSalvar and returns the name really
// used, which the mail code needs for its attachment: base "Arquivo" with index 4 returns
// "Arquivo.doc". An index outside the table falls back to plain text. The preview must already
// hold a prepared report.
QString TfmVisualizadorRelatorio::SalvarRelatorio(const QString& nome, int indice)
{
    if (indice < 1 || indice > int(std::size(kSalvar))) indice = 1;
    const QString ext = QString::fromLatin1(kSalvar[indice - 1].extensao);
    // The entry's extension once: added only when the typed name lacks it ("a.pdf" as text is "a.pdf.txt").
    QString arquivo = nome;
    if (!arquivo.endsWith(ext, Qt::CaseInsensitive)) arquivo += ext;
    const report::PreparedReport& p = *qrpvVisualizador->Prepared();
    switch (indice) {
    case 1: report::ExportText(p, arquivo); break;
    case 2: report::ExportHtml(p, arquivo); break;
    case 3: p.Save(arquivo); break;
    case 4: report::ExportRtf(p, arquivo); break;
    case 5: report::ExportCsv(p, arquivo, ','); break;
    case 6: report::ExportXlsx(p, arquivo); break;
    case 7: {
        // Unlike the other formats, this one dumps the rows of the report's dataset and not its
        // laid-out pages, so it can't work for a report without one.
        db::DataSet* ds = DataSetDoRelatorio(relatorio_);
        if (!ds) throw report::EReportError("O relatório não tem dados para gravar.");
        // The rows go to a side file first, so an error while generating them leaves an earlier
        // file of the same name untouched.
        const QString tmp = arquivo + ".tmp";
        QFile::remove(tmp);
        if (!dmGlobal->GeraTexto(*ds, tmp, 2, 10, true, false))
            throw report::EReportError("Não foi possível gravar o arquivo " + arquivo + ".");
        // QFile::rename refuses to overwrite, so the old file has to go first.
        QFile::remove(arquivo);
        if (!QFile::rename(tmp, arquivo)) {
            QFile::remove(tmp);
            throw report::EReportError("Não foi possível gravar o arquivo " + arquivo + ".");
        }
        MostraAviso("Operação efetuada com sucesso!");
        break;
    }
    case 8: QuickReportToPDF(arquivo, true); break;
    default: report::ExportXml(p, arquivo); break;
    }
    Log("", "Nome arquivo=" + arquivo);
    return arquivo;
}

void TfmVisualizadorRelatorio::sbSalvarClick()
{
    const QString nome = ui::interaction().SaveFileName("Salvar Relatório Como...", relatorio::PastaSalvar(),
                                                        FiltrosSalvar().join(";;"));
    if (nome.isEmpty()) return;
    // The dialog service answers the name only: the entry follows the typed extension (".txt" is plain text).
    int indice = 1;
    const QString ext = "." + QFileInfo(nome).suffix().toLower();
    // "vendas.csv" matches at i = 4 and gives index 5. The break keeps ".txt" on entry 1 instead
    // of 7, and a name with an unknown extension or none stays on plain text.
    for (int i = 0; i < int(std::size(kSalvar)); ++i)
        if (ext == kSalvar[i].extensao) { indice = i + 1; break; }
    // No table row carries ".xls", so without this line such a name would be saved as text.
    if (ext == ".xls") indice = 6;
    Log("", "s_SalvarRelatorio.FilterIndex=" + QString::number(indice));
    try {
        SalvarRelatorio(nome, indice);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVisualizadorRelatorio.sbSalvarClick", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao salvar o relatório. \n" + TraduzirExcecao(e));
    }
}

void TfmVisualizadorRelatorio::sbAbrirClick()
{
    const QString arquivo = ui::interaction().OpenFileName("Abrir Relatório", relatorio::PastaSalvar(),
                                                           "Relatórios do Morvanto 3  (*.qrp *.QRP)");
    if (arquivo.isEmpty()) return;
    try {
        // The file is opened completely before the preview is changed, so an unreadable one leaves
        // the current pages on screen. relatorio_ itself is not replaced.
        auto p = std::make_shared<report::PreparedReport>(report::PreparedReport::Open(arquivo));
        qrpvVisualizador->SetReport(p);
        PaginasDisponiveis(p->PageCount());
        PaginaAtual();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("sbAbrirClick", e);
        MostraAviso("Não foi possível abrir relatório");
    }
}

// Failures inside are shown to the user and reported as false instead of being thrown, so a caller
// that needs the file has to look at the result or at the disk.
bool TfmVisualizadorRelatorio::QuickReportToPDF(const QString& arquivo, bool sobrescrever)
{
    if (arquivo.trimmed().isEmpty()) {
        MostraAviso("Nome do Arquivo não informado.");
        return false;
    }
    if (QFile::exists(arquivo) && !sobrescrever) {
        MostraAviso("Arquivo Já existente.");
        return false;
    }
    try {
        const QString exportador = os::ReadSetting("Programas/ExportadorPDF", sCaminhoSistema + "ExportadorPDF.exe").toString();
        const QString ug = ParametroEmpresa("UGGERAL");
        // The external exporter runs only if the company parameter asks for it and the program
        // exists; otherwise the built-in export is used.
        if ((ug == "1" || ug == "3") && QFile::exists(exportador)) {
            Log("", "EXPORTAR PDF EM modo de COMPATIBILIDADE");
            // Cutting four characters assumes a name ending in ".pdf": "a.pdf" becomes "a.qrp".
            // This temporary file is the exporter's input.
            QString qrp = arquivo.left(arquivo.size() - 4) + ".qrp";
            QFile::remove(qrp);
            qrpvVisualizador->Prepared()->Save(qrp);
            // The path goes unquoted into a single command line, where a space would split it. "a
            // b.qrp" is passed as "a#b.qrp", while the file on disk keeps its space.
            const QString marcado = QString(qrp).replace(' ', '#');
            // Removing the old PDF first means that one found afterwards comes from this run;
            // sbEmailClick decides by that existence.
            QFile::remove(arquivo);
            ExecutaeEspera(exportador + " " + marcado, 0, -1);
            QFile::remove(qrp);
        } else {
            Log("", "Exportador padrão de PDF");
            report::ExportPdf(*qrpvVisualizador->Prepared(), arquivo);   // replaces the old file only when done
        }
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVisualizadorRelatorio.QuickReportToPDF", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao exportar relatório para PDF.\n" + TraduzirExcecao(e));
        return false;
    }
}

bool TfmVisualizadorRelatorio::SelecaoMultiplaDestinatarios()
{
    try {
        db::DataSet* venda = PedidoVendaCabecalho();
        // No open sale means there is nobody to choose from: the recipient stays as it was and the
        // mail goes on. Only an exception gives false, which makes sbEmailClick stop.
        if (!venda || !venda->Active()) return true;
        if (!AbreContatoRelatorio()) throw report::EReportError("A lista de contatos não está disponível.");
        sEmailDestino = AbreContatoRelatorio()("C", venda->FieldByName("CODIGO_CLIENTE").AsString());
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVisualizadorRelatorio.SelecaoMultiplaDestinatarios", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao selecionar multiplos destinatários\n" + TraduzirExcecao(e));
        return false;
    }
}

void EnviaEmailRelatorio(const EnvioEmailRelatorio& envio)
{
    if (!EnvioEmail()) throw report::EReportError("Janela de envio de e-mail indisponível.");
    EnvioEmail()(envio);
}

void EnvioEmailRelatorioComAssinatura(EnvioEmailRelatorio& envio)
{
    if (ParametroEmpresa("UGFORNECEDORCTB") != "A") return;
    // quTmp is shared, so it is closed before use and again on both the normal and the exception
    // path; the next user must not find it open with this statement. A user without a row gets an
    // empty signature.
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText("select fc.foemailassinatura from augc0501 fc where fc.fousuario = :USUARIO");
    q.ParamByName("USUARIO").SetAsString(IbUserName.trimmed());
    QString assinatura;
    try {
        q.Open();
        if (!q.Eof()) assinatura = q.Fields(0).AsString();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    envio.Assinatura = assinatura;
}

void TfmVisualizadorRelatorio::sbEmailClick()
{
    // Declared outside the try so that the catch block can undo the window change, and does so
    // only if it had been made.
    int nivel = 0;
    bool minimizadas = false;
    try {
        if (sEmailRepositorio.isEmpty() || !QDir(sEmailRepositorio).exists()) sEmailRepositorio = sCaminhoSistema;
        if (ParametroEmpresa("UGENVIOEMAIL") == "S" && !SelecaoMultiplaDestinatarios()) return;
        if (sEmailNomeArqDestino.trimmed().isEmpty()) sEmailNomeArqDestino = "Arquivo";
        EnvioEmailRelatorio envio;
        envio.Destino = sEmailDestino;
        envio.Assunto = sEmailAssunto;
        const QString r = MostraPergunta("Deseja anexar arquivo texto ou no corpo do email?", {"TXT", "Corpo", "DOC", "PDF"});
        if (r.isEmpty()) return;
        // The windows are changed only after the questions have been answered, so the early
        // returns above have nothing to restore.
        AjustaJanelas(true, true, nivel);
        minimizadas = true;
        // Plain concatenation: sEmailRepositorio has to end with a path separator, or the folder
        // name would run into the file name.
        const QString base = sEmailRepositorio + sEmailNomeArqDestino;
        if (r == "TXT") {
            envio.Arquivos = {SalvarRelatorio(base, 1)};
        } else if (r == "DOC") {
            envio.Arquivos = {SalvarRelatorio(base, 4)};
        } else if (r == "Corpo") {
            Log("", "Anexo:" + base + ".txt");
            // For the body, the text export is still written to disk, then read back line by line;
            // no file is attached by this choice.
            envio.Corpo = LerLinhasArquivo(SalvarRelatorio(base, 1)).join('\n');
        } else {
            const bool doPdf = !sNomeArquivoPDF.trimmed().isEmpty();
            const QString nome = (doPdf ? sNomeArquivoPDF : sEmailNomeArqDestino) + ".pdf";
            QuickReportToPDF(sEmailRepositorio + nome, true);
            envio.Arquivos.clear();
            // The PDF is looked for in the mail folder, then relative to the current directory,
            // and only then is the user asked. Cancelling that dialog adds no file, and the mail
            // still goes on.
            if (QFile::exists(sEmailRepositorio + nome)) {
                envio.Arquivos << sEmailRepositorio + nome;
            } else if (QFile::exists(nome)) {
                envio.Arquivos << nome;
            } else {
                const QString escolhido = ui::interaction().OpenFileName(
                    "Abrir Relatório", QDir(sEmailRepositorio).filePath(doPdf ? nome : QString("Output.pdf")),
                    "Arquivo PDF  (*.pdf);;Arquivo Texto (*.txt);;Todos Arquivos (*.*)");
                if (!escolhido.isEmpty()) envio.Arquivos << escolhido;
            }
        }
        // Runs after the report's own file has been chosen, so the purchase order's files are
        // appended behind it.
        if (iOCImpressaoCorrente > 0) OCAnexarArquivos(iOCImpressaoCorrente, envio.Arquivos);
        EnvioEmailRelatorioComAssinatura(envio);
        EnviaEmailRelatorio(envio);
        AjustaJanelas(false, true, nivel);
    } catch (const std::exception& e) {
        if (minimizadas) AjustaJanelas(false, true, nivel);
        TratarExcecaoBanco("TfmVisualizadorRelatorio.sbEmailClick", e);
        if (!OperacaoAbortada(e)) MostraAviso("Falha ao enviar e-mail\n" + TraduzirExcecao(e));
    }
}

// Appends the files of the order's products in item sequence. A product listed twice adds its file
// twice, while blank names and items without a matching product row add nothing.
void OCAnexarArquivos(int ordemCompra, QStringList& arquivos)
{
    TraceScope t("TdmGlobal.OCAnexarArquivos");
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    if (!q) return;
    q->SetSQLText("select p.PRARQUIVO from ACOC80IT i join ACEC1101 p on p.CODIGO = i.CODIGO "
                  "where i.NUMERO_PEDIDO = :PEDIDO order by i.SEQ");
    q->ParamByName("PEDIDO").SetAsInteger(ordemCompra);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString arquivo = q->Fields(0).AsString().trimmed();
        if (!arquivo.isEmpty()) arquivos << arquivo;
    }
}

std::function<QString(const QString&, const QString&)>& AbreContatoRelatorio()
{
    static std::function<QString(const QString&, const QString&)> abre;
    return abre;
}

void TfmVisualizadorRelatorio::IrParaPagina(int pagina)
{
    // Numbers outside 1 to the last announced page are ignored without a message; while no page is
    // ready the limit is 0 and nothing passes.
    if (pagina < 1 || pagina > ultimaPagina_) return;
    qrpvVisualizador->SetPage(pagina);
    PaginaAtual();
}

bool TfmVisualizadorRelatorio::FormKeyDown(QKeyEvent* event)
{
    // Compared for equality, not tested as a flag, so Ctrl+Shift+P or Ctrl+Alt+N does not trigger
    // these shortcuts.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_P) {
        if (ui::interaction().SelectPrinter(Impressora)) bbImprimirClick();
        return true;
    }
    if (ctrl && event->key() == Qt::Key_N) {
        SelecionaValorInteiro("Seleção Página", "Informe o Nº página que deseja Visualizar.", iAuxiliarGeral);
        IrParaPagina(iAuxiliarGeral);
        return true;
    }
    if (event->key() == Qt::Key_Home) { qrpvVisualizador->First(); PaginaAtual(); return true; }
    if (event->key() == Qt::Key_End) { IrParaPagina(ultimaPagina_); return true; }
    return false;
}

QString ParametroEmpresaRelatorio(const QString& campo) { return ParametroEmpresa(campo); }

void VisualizaRelatorio(report::Report& relatorio, const QString& pdfName)
{
    // An empty name leaves the global alone, so a name set beforehand still holds when the report
    // is shown through the OnPreview callback.
    if (!pdfName.isEmpty()) sNomeArquivoPDF = pdfName;
    if (ParametroEmpresa("PVINTEGRAPENDENCIA") == "V") {
        report::ShowPreview(relatorio.SharedPrepared(), relatorio.Name);
        return;
    }
    AbreVisualizador(relatorio, false);
}

void AbreVisualizador(report::Report& relatorio, bool estiloNormal,
                      const std::function<void(TfmVisualizadorRelatorio&)>& prepara)
{
    auto* w = new TfmVisualizadorRelatorio(relatorio);
    w->DefaultCloseAction = ui::CloseAction::caFree;   // one window per preview
    if (estiloNormal) w->SetStayOnTop(false);
    // Runs after construction and before the window is shown, which lets the caller adjust the
    // viewer before it appears.
    if (prepara) prepara(*w);
    // The window frees itself on closing, so the raw pointer can't tell whether it still exists;
    // QPointer becomes null when it is destroyed.
    QPointer<TfmVisualizadorRelatorio> vivo(w);
    QEventLoop espera;
    QObject::connect(w, &QObject::destroyed, &espera, &QEventLoop::quit);
    QObject::connect(w, &QDialog::finished, &espera, &QEventLoop::quit);
    w->Show();
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    // If the window was already destroyed while being shown, its quit signal came before the loop
    // started and was lost. Entering the loop then would wait forever.
    if (vivo) espera.exec();
}

void UsaVisualizador(report::Report& relatorio)
{
    relatorio.OnPreview = [](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r); };
}

namespace {
// Defined after sNomeArquivoPDF in this same file, so it is destroyed before it at program exit
// and the string still exists when it is cleared.
struct LimpaNomePdf { ~LimpaNomePdf() { sNomeArquivoPDF.clear(); } } limpaNomePdf;
} // namespace

void ConfiguraImpressora()
{
    ui::PrintOptions opcoes;
    // The dialog starts from the current selection, and cancelling leaves that selection as it
    // was.
    opcoes.Printer = report::SelectedPrinter();
    if (ui::interaction().SelectPrinter(opcoes))
        report::SetSelectedPrinter(opcoes.Printer);
}
