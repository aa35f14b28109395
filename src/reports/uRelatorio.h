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
    explicit TqrRelatorio(bool horizontal = false);
    bool Horizontal() const { return horizontal_; }
    double LarguraBanda() const;                     // mm
    // Every text control takes the font.
    void NovaFonte(const report::FontSpec& fonte);
    // Band handlers callers attach.
    static void qrbnOcultarEstoqueLocalZero(report::Band& band, bool& imprime);
    static void qrbnOcultarPrevisaoZero(report::Band& band, bool& imprime);
    void qrbnLimitaRegistroPagina(report::Band& band, bool& imprime, int registro);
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

// Prints, previews modally or previews a report; `liberar` frees it afterwards.
void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool liberar);

