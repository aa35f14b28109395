#pragma once
// Spreadsheet export without an office program: a text grid with its texts turned into numbers and dates,
// and every record of a dataset under a highlighted header, in parts of a thousand records. Names the
// callers give as ".xls" are written as ".xlsx" ("X.xls" → "X.xlsx", parts "X.xlsx1", "X.xlsx2" ...).
#include <QString>

class QTableWidget;
namespace db {
class DataSet;
}

// The grid cell for cell as a string grid: row 0 is its title row (spreadsheet row 1, column widths the grid's
// own values), rows 1 on are data. True when the file was saved; false, silently, otherwise.
bool StringGridtoExcel(QTableWidget& grade, const QString& arquivo);
// Every field of every record; true when the last file was saved (a failure is reported under
// "GeraExcelFile"). The current record is the same afterwards.
bool GeraExcelFile(db::DataSet* ds, const QString& arquivo);
// The names GeraExcelFile writes: the file itself (parte 0) and its parts 1, 2 ...
QString ArquivoPlanilha(const QString& arquivo, int parte = 0);
