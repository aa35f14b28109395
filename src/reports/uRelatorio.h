#pragma once
// The run-time list report: any grid or query printed or previewed as a plain list, one header label and
// one data text per column or field, laid out left to right and wrapped to further lines at the page width.
#include "platform/report/Report.h"
#include <QString>
#include <memory>
#include <vector>

namespace db { class DataSet; }
namespace ui { class DBGrid; }

// The letter-size portrait list report with the bands and controls the layout file addresses by name.
class TqrRelatorio : public report::Report {
public:
    TqrRelatorio() : TqrRelatorio("qrRelatorio", false) {}
    bool Horizontal() const { return horizontal_; }
    double LarguraBanda() const;                     // mm
    // Every text control takes the font.
    void NovaFonte(const report::FontSpec& fonte);
    // Band handlers callers attach.
    static void qrbnOcultarEstoqueLocalZero(report::Band& band, bool& imprime);
    static void qrbnOcultarPrevisaoZero(report::Band& band, bool& imprime);
    void qrbnLimitaRegistroPagina(report::Band& band, bool& imprime, int registro);
    // The preview event: the program's viewer, with the paper and window-style rules of the run-time report.
    void QuickRepPreview();
protected:
    TqrRelatorio(const QString& nome, bool horizontal);
private:
    bool horizontal_;
};

// A subtitle the next grid report uses once.
extern QString sGridToRelSubTitulo;
// The report being built or shown (nullptr otherwise).
extern TqrRelatorio* qrRelatorio;

// The band or control of that name in the report (case-insensitive), or nullptr.
report::Element* AchaParent(const QString& nome, report::Report& relatorio);

// Grid builders: preview (true) or print (false) the grid's visible columns.
void GridtoRelatorio(ui::DBGrid& grade, bool visualizar);
void GridtoRelatorioComInfo(ui::DBGrid& grade, bool visualizar, const QString& titulo, const QString& subtitulo,
                            const QString& rodape, const QString& observacao);
// With up to two (four) report expressions summed in the summary band at left positions and widths in mm;
// an empty sum text leaves its expression off.
void GridtoRelatorioComTotal(ui::DBGrid& grade, bool visualizar, const QString& soma1, const QString& soma2,
                             double esquerda1, double esquerda2, double largura1, double largura2);
void GridtoRelatorioCom4Totais(ui::DBGrid& grade, bool visualizar, const QString& soma1, const QString& soma2,
                               const QString& soma3, const QString& soma4, double esquerda1, double esquerda2,
                               double esquerda3, double esquerda4, double largura1, double largura2,
                               double largura3, double largura4);
// Query builders: every field of the query; the id names the layout (empty: "_" + the query's name).
void QuerytoRelatorio(db::DataSet& query, bool visualizar);
void QuerytoRelatorioComId(db::DataSet& query, bool visualizar, const QString& id);

// A list of chosen columns of a dataset: title, system and program captions of the layout, then one bold
// header label and one data text per column, left to right, 2 mm apart. Controls are named prefix + number.
struct ColunaRelatorio {
    const char* titulo;   // UTF-8
    const char* campo;
    double largura;       // mm
};
std::unique_ptr<TqrRelatorio> RelatorioDeColunas(db::DataSet& dados, const QString& nomeDados, const QString& titulo,
                                                 const QString& prefixo, const std::vector<ColunaRelatorio>& colunas);

// For callers that place the design-time controls themselves: the layout id, the dataset and the heading.
void InicializarRelatorioDinamico(report::Report& relatorio, report::ReportObject& titulo,
                                  report::ReportObject& subtitulo, report::ReportObject& sistema,
                                  report::ReportObject& programa, db::DataSet& dados, const QString& textoTitulo,
                                  const QString& textoSubtitulo, const QString& codigoPrograma,
                                  const QString& nomeSistema);
// A label and its data text enabled and bound; each of width, top, left and height above 0 (mm) set on both.
void ConfigurarTexto(report::Report& relatorio, report::ReportObject& label, const QString& legenda,
                     report::ReportObject& texto, report::HAlign alinhamento, db::DataSet& dados,
                     const QString& campo, bool tamanhoAutomatico, double largura, double topo, double esquerda,
                     double altura);

// Prints, previews modally or previews a report; `novaInstancia` puts a new run-time report in its place
// first; `liberar` frees it afterwards.
void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool novaInstancia,
                      bool liberar);
void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool liberar);
