#pragma once
// The search grids' popup menu puPesq: print preview and print (through the report layer's grid print
// once it is registered), text and spreadsheet export of the grid it was opened on.
#include <QString>
#include <functional>

class QMenu;
class QPoint;
class QTableWidget;
namespace ui {
class DBGrid;
}

// Shows the popup for the grid at a position of the grid's viewport.
void MostraPopupPesquisa(ui::DBGrid& grade, const QPoint& posicao);
QMenu* puPesq();
// The data module's general grid popup: new, save, cancel and delete on the grid's dataset, print and
// preview (disabled until the report layer's grid print is registered), text and spreadsheet export.
QMenu* puGeral();
void MostraPopupGeral(ui::DBGrid& grade, const QPoint& posicao);
// The report layer's grid print (preview true: "Visualizar Impressão"); the two print items are disabled
// until it is registered.
void RegistrarImpressaoGrade(std::function<void(ui::DBGrid& grade, bool visualizar)> imprimir);
// The exports, also for tests: a tab-separated text of the visible columns, and the spreadsheet.
bool ExportaGradeTexto(ui::DBGrid& grade, const QString& arquivo);
void miPesqExpExcelClick(ui::DBGrid& grade);
// A text grid through StringGridtoExcel: the success notice only when the file was written.
void miPesqExpExcelTextoClick(QTableWidget& grade);
