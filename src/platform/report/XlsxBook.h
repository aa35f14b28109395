#pragma once
// A spreadsheet file (.xlsx) written row by row, without any office program: texts, numbers, dates and
// formulas with number formats, bold titles and column widths. Rows must be written in order (one row kept
// in memory at a time, so large exports stay small).
#include <QDateTime>
#include <QString>
#include <map>
#include <tuple>
#include <stdexcept>
#include <utility>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace report {

// A report or export file could not be written; the message is a clear Portuguese text.
class EReportError : public std::runtime_error {
public:
    explicit EReportError(const QString& message);
    QString Message() const { return message_; }
private:
    QString message_;
};

// How a cell looks: bold or not, and a number format in the file's own notation ("#,##0.00", "dd/mm/yyyy";
// the spreadsheet shows it in the user's locale, "1.234,56" for Brazil). Empty = general.
struct CellFormat {
    bool bold = false;
    QString numberFormat;
    int fill = -1;                            // solid background 0xRRGGBB; -1 none
};

class XlsxBook {
public:
    // Starts the file with one sheet (named "Plan1" unless given); nothing is on disk until Close.
    explicit XlsxBook(const QString& path, const QString& sheetName = {});
    ~XlsxBook();                              // closes when Close was not called (errors are dropped)
    XlsxBook(const XlsxBook&) = delete;
    XlsxBook& operator=(const XlsxBook&) = delete;

    // Rows and columns from 0. Each throws EReportError on a failure.
    void WriteText(int row, int column, const QString& text, const CellFormat& format = {});
    void WriteNumber(int row, int column, double value, const CellFormat& format = {});
    void WriteDateTime(int row, int column, const QDateTime& value, const CellFormat& format);
    // A formula in the spreadsheet's English syntax ("=ROUND(A1*B1,2)"); computed when the file is opened.
    void WriteFormula(int row, int column, const QString& formula, const CellFormat& format = {});
    void SetColumnWidth(int column, double characters);
    // Writes the file; throws EReportError ("Não foi possível gravar ...") when it cannot.
    void Close();
    QString Path() const { return path_; }

private:
    lxw_format* Format(const CellFormat& format);
    void Check(int error, const char* what) const;
    QString path_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::map<std::tuple<bool, QString, int>, lxw_format*> formats_;
};

} // namespace report
