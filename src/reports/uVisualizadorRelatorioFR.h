#pragma once
// The template viewer: a report template shown modally with the company datasets and the viewer's variables,
// the user's override file in place of the built-in template, print, save by extension and e-mail; and the
// headless PDF and JPEG exports the sibling packages call.
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <QWidget>

class QPushButton;
class QSpinBox;
namespace db { class Query; }

class QKeyEvent;

class TfmVisualizadorRelatorioFR final : public ui::Form {
public:
    explicit TfmVisualizadorRelatorioFR(QWidget* parent = nullptr);
    ~TfmVisualizadorRelatorioFR() override;

    // The report shown (the window's own generic template while none is set).
    void EscreveRelatorio(report::Report* relatorio);
    report::Report& LerRelatorio();
    // The company datasets and the branch record bound to the report, after its own datasets.
    void LigaDataSets(report::Report& relatorio);
    void AbreEmpresaSelecionada(const QString& filial);
    // The override file of the report shown, loaded in its place when it exists; the viewer's variables set.
    void CarregaModelo();
    QString ArquivoModelo() const;
    void Prepara();
    QString Estado() const;
    // Save by the typed name's extension (the entry's when it has none); "" when nothing was written.
    QString SalvarRelatorio(const QString& arquivo, int indice);
    static const QStringList& FiltrosSalvar();
    // The attachment's base name from the variable "NomeArquivoAnexoEmail".
    QString NomeArquivoAnexo();

    QPushButton *sbPirmeiro, *sbAnterior, *sbProx, *sbUltimo, *bbImprimir, *bbFontes, *sbSalvar, *sbEmail, *bbSair,
        *sbIr;
    QSpinBox *sdZoom, *sePagina;
    report::PreviewWidget* frPreview;
    std::unique_ptr<report::Report> frRelatorio;
    std::unique_ptr<db::Query> QuEmpresaSelecionada;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void PaginaAtual();
    void sbIrClick();
    void bbImprimirClick();
    void bbFontesClick();
    void sbSalvarClick();
    void sbEmailClick();
    report::Report* relatorio_ = nullptr;
    std::unique_ptr<report::Report> modelo_;   // the override loaded in place of the caller's template
    QString prefixo_;
};

// Shows the template modally (reported under "ExibirRelatorioFR" with "Falha ao visualizar o relatório.").
void ExibirRelatorioFR(report::Report& relatorio);
void ExibirRelatorioFR(report::Report& relatorio, const QString& filial);
// Prints without preview: "P" the print dialog, a printer name that printer, "" the template's own settings.
void ImprimirRelatorioFR(report::Report& relatorio, const QString& impressora);
// Headless exports of a complete template (no company datasets, override or variables); the PDF draws the
// fills of bands and objects when `fundo` is set.
void ExportaPDF(report::Report& relatorio, const QString& arquivo, bool fundo);
void ExportaPDF(report::Report& relatorio, const QString& arquivo, bool fundo, const QString& filial);
void ExportaJPEG(report::Report& relatorio, const QString& arquivo);
void ExportaJPEG(report::Report& relatorio, const QString& arquivo, const QString& filial);
