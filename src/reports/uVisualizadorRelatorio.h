#pragma once
// The program's report viewer: every banded report previewed on screen shows here, with paging, zoom,
// print, printer and paper set-up, save and export in nine forms, open of a saved report and e-mail.
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;

// The base name of the PDF attachment a caller gives to VisualizaRelatorio.
extern QString sNomeArquivoPDF;

// What the viewer hands to the report e-mail window: recipients and subject (empty: the window's own), the
// message that replaces the window's own (none: it stays), the user's signature and the attachments.
struct EnvioEmailRelatorio {
    QString Destino, Assunto;
    std::optional<QString> Corpo;
    QString Assinatura;
    QStringList Arquivos;
};
// The report e-mail window registers itself here; while none is, "Falha ao enviar e-mail" is shown. The one it
// replaces comes back, for a stand-in to put it back.
std::function<void(const EnvioEmailRelatorio&)> RegistrarEnvioEmailRelatorio(
    std::function<void(const EnvioEmailRelatorio&)> envio);
// Hands the mail to the registered window (EReportError while none is).
void EnviaEmailRelatorio(const EnvioEmailRelatorio& envio);
// With the company's UGFORNECEDORCTB "A": the user's e-mail signature, which the window puts after an empty line
// at the end of its message.
void EnvioEmailRelatorioComAssinatura(EnvioEmailRelatorio& envio);

// The contact list of a customer in multiple selection (kind "C", the customer's code): the chosen e-mail
// addresses. The contact picker registers itself here; until it does, the recipient selection fails.
std::function<QString(const QString& tipo, const QString& codigo)>& AbreContatoRelatorio();
// Appends the documents of the products of a purchase order's items (their non-empty file paths).
void OCAnexarArquivos(int ordemCompra, QStringList& arquivos);

class TfmVisualizadorRelatorio final : public ui::Form {
public:
    // The report stays the caller's; the window shows what it prepared.
    explicit TfmVisualizadorRelatorio(report::Report& relatorio, QWidget* parent = nullptr);
    ~TfmVisualizadorRelatorio() override;

    report::Report& Relatorio() const { return relatorio_; }
    // The nine entries of the save dialog, 1-based; the extension is added once.
    static const QStringList& FiltrosSalvar();
    // Writes the report as entry `indice` of the save dialog to `arquivo` (its extension added when missing);
    // answers the file written.
    QString SalvarRelatorio(const QString& arquivo, int indice);
    bool QuickReportToPDF(const QString& arquivo, bool sobrescrever);
    void TamanhoPapel(int largura, int altura);      // hundredths of a millimetre
    void MargemPapel(double superior, double esquerda);
    void SalvarConfiguracaoVer(const QString& substituir);
    void SetarConfiguracoesImpressora();
    void IrParaPagina(int pagina);                    // a page beyond 1..last is ignored
    int UltimaPagina() const { return ultimaPagina_; }
    QString Estado() const;                           // panel 0

    QPushButton *sbPrimeira, *sbAnterior, *sbProx, *sbUltima, *bbImprimir, *sbConfig, *bbFontes, *bbPapel,
        *sbAbrir, *sbSalvar, *sbEmail, *bbSair;
    QSpinBox* sdZoom;
    report::PreviewWidget* qrpvVisualizador;
    report::PrintOptions Impressora;
    report::PrintResult UltimaImpressao;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void PaginaAtual();
    void PaginasDisponiveis(int paginas);
    void bbImprimirClick();
    void sbConfigClick();
    void bbPapelClick();
    void sbSalvarClick();
    void sbAbrirClick();
    void sbEmailClick();
    bool SelecaoMultiplaDestinatarios();
    void Reprepara();
    void bbFontesClick();
    report::Report& relatorio_;
    int ultimaPagina_ = 0;
};

// Shows the prepared report in the viewer (or, with the company's PVINTEGRAPENDENCIA "V", in the engine's
// standard preview) and returns when the window closes. A non-empty pdfName becomes sNomeArquivoPDF.
void VisualizaRelatorio(report::Report& relatorio, const QString& pdfName = {});
// Makes a report preview in this viewer (its Preview() calls VisualizaRelatorio).
void UsaVisualizador(report::Report& relatorio);
// "Impre&ssoras" of the main menu: the printer set-up dialog chooses the printer the session's prints go to.
void ConfiguraImpressora();
// A new viewer for the report, stay-on-top unless `estiloNormal`; `prepara` runs before it shows. Returns when
// the window closes.
void AbreVisualizador(report::Report& relatorio, bool estiloNormal,
                      const std::function<void(TfmVisualizadorRelatorio&)>& prepara = {});
// A company parameter of the open company record ("" while none is open or the column is missing).
QString ParametroEmpresaRelatorio(const QString& campo);

// The report-alteration password step: the company's password set, asked (masked) and compared in hashed form;
// a missing or wrong password is told to the user (with `avisoSenhaInvalida`), a cancel is quiet.
bool LiberaAlteracaoRelatorio(const QString& avisoSenhaInvalida);
// The report's file opened in the text editor of setting "Programas/EditorTexto" (default xdg-open), not awaited.
void AbreNoEditor(const QString& arquivo);

// The layout id of a preview: sIdRelatorio, or for the run-time report its dataset's name.
QString IdLayoutRelatorio(report::Report& relatorio);
// The report-layout text file sCaminhoMorRel + container name + id + ".Ini": the writer (answers the file
// written, "" on failure, reported in the error log) and the reader (nothing when the file is missing).
QString GerarFonteRelatorio(report::Report& container, const QString& id);
void CarregarFonteRelatorio(report::Report& container, const QString& id);
// The layout file's name, found case-insensitively when it exists.
QString ArquivoFonteRelatorio(report::Report& container, const QString& id);
