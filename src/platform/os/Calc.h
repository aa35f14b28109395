#pragma once
// LibreOffice Calc driven headless through a small UNO helper run by Debian's python3: workbooks are opened,
// cells written and their computed values read back. One office process serves the whole session; it is
// started on first use and ended when the application ends (or by CalcShutdown).
#include <QString>

namespace os {

// The programs the session starts (settings of the caller; the defaults suit Debian's packages).
struct CalcPrograms {
    QString python = "/usr/bin/python3";   // the interpreter python3-uno installs into
    QString soffice = "soffice";           // a path or a name looked up on PATH
};

// Takes effect when the office process is started next (the running one is kept).
void SetCalcPrograms(const CalcPrograms& programs);

// Opens a workbook (.xls, .xlsx, .ods ...) hidden and returns its handle; throws EOSError with a clear text
// when the office is missing, does not start or cannot open the file.
int CalcOpen(const QString& path);
// Writes a cell of the sheet (from 0), row and column (from 0): a text beginning with "=" is a formula in
// the spreadsheet's English syntax ("=ROUND(A1*2,2)"), anything else a text. Throws EOSError.
void CalcSetCell(int workbook, int sheet, int row, int column, const QString& text);
// The computed value of a cell after recalculating the workbook: numbers with a decimal point and no
// grouping ("1234.5"), texts as they are, errors as the spreadsheet shows them ("#NAME?"). Throws EOSError.
QString CalcCell(int workbook, int sheet, int row, int column);
// Closes the workbook without saving it; never throws.
void CalcClose(int workbook) noexcept;
// Ends the office process now (the next CalcOpen starts another); never throws.
void CalcShutdown() noexcept;
// True while an office process is running for the session.
bool CalcRunning();

} // namespace os
