/*
 * Wraps one libxlsxwriter workbook holding a single sheet. The write methods get a shared library
 * format from Format and pass the result code to Check, which turns a failure into EReportError.
 * The workbook owns the sheet and the formats, so those pointers end with it and nothing may be
 * written after Close.
 */
#include "XlsxBook.h"
#include <QFileInfo>
#include <xlsxwriter.h>
#include <stdexcept>
#include <utility>
#include <tuple>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringLiteral>

namespace report {

EReportError::EReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

// The path is made absolute at once, so changing the working directory before Close does not move
// the file.
XlsxBook::XlsxBook(const QString& path, const QString& sheetName) : path_(QFileInfo(path).absoluteFilePath())
{
    lxw_workbook_options options{};
    // The library flushes a row when a later one starts, so an earlier row cannot be revisited.
    options.constant_memory = LXW_TRUE;
    book_ = workbook_new_opt(QFile::encodeName(path_).constData(), &options);
    if (!book_)
        throw EReportError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(path_));
    const QByteArray name = (sheetName.isEmpty() ? QStringLiteral("Plan1") : sheetName).toUtf8();
    sheet_ = workbook_add_worksheet(book_, name.constData());
    // The library refuses some names, such as one over 31 characters.
    if (!sheet_) {
        // The destructor does not run when a constructor throws, so the workbook is released here.
        workbook_close(book_);
        book_ = nullptr;
        throw EReportError(QStringLiteral("Não foi possível criar a planilha do arquivo %1.").arg(path_));
    }
}

XlsxBook::~XlsxBook()
{
    if (book_)
        workbook_close(book_);
}

void XlsxBook::Check(int error, const char* what) const
{
    // The three-argument arg() replaces in one pass, so a "%3" inside the path stays as it is.
    if (error != LXW_NO_ERROR)
        throw EReportError(QStringLiteral("Falha ao gravar %1 em %2: %3")
                               .arg(QString::fromUtf8(what), path_, QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

lxw_format* XlsxBook::Format(const CellFormat& format)
{
    // A plain cell takes the library's default format and adds nothing to the workbook.
    if (!format.bold && format.numberFormat.isEmpty() && format.fill < 0)
        return nullptr;
    // Equal formats share one library object. A field added to CellFormat must join this key, or
    // different looks would share a format.
    auto key = std::make_tuple(format.bold, format.numberFormat, format.fill);
    auto it = formats_.find(key);
    if (it != formats_.end())
        return it->second;
    lxw_format* f = workbook_add_format(book_);
    if (format.bold)
        format_set_bold(f);
    if (!format.numberFormat.isEmpty())
        format_set_num_format(f, format.numberFormat.toUtf8().constData());
    // 0 is black, a real fill, so just negative values mean none.
    if (format.fill >= 0) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, lxw_color_t(format.fill));
    }
    formats_[key] = f;
    return f;
}

void XlsxBook::WriteText(int row, int column, const QString& text, const CellFormat& format)
{
    if (text.isEmpty()) {
        // An empty text still needs a blank cell when it has a look, or a filled row would show
        // gaps.
        if (format.bold || !format.numberFormat.isEmpty() || format.fill >= 0)
            Check(worksheet_write_blank(sheet_, row, lxw_col_t(column), Format(format)), "célula");
        return;
    }
    Check(worksheet_write_string(sheet_, row, lxw_col_t(column), text.toUtf8().constData(), Format(format)), "texto");
}

void XlsxBook::WriteNumber(int row, int column, double value, const CellFormat& format)
{
    Check(worksheet_write_number(sheet_, row, lxw_col_t(column), value, Format(format)), "número");
}

void XlsxBook::WriteDateTime(int row, int column, const QDateTime& value, const CellFormat& format)
{
    // An invalid date writes nothing, not even the fill.
    if (!value.isValid())
        return;
    // Milliseconds go into the seconds: 12 s and 345 ms become 12.345.
    lxw_datetime d{value.date().year(), value.date().month(), value.date().day(), value.time().hour(),
                   value.time().minute(), value.time().second() + value.time().msec() / 1000.0};
    Check(worksheet_write_datetime(sheet_, row, lxw_col_t(column), &d, Format(format)), "data");
}

void XlsxBook::WriteFormula(int row, int column, const QString& formula, const CellFormat& format)
{
    Check(worksheet_write_formula(sheet_, row, lxw_col_t(column), formula.toUtf8().constData(), Format(format)),
          "fórmula");
}

void XlsxBook::SetColumnWidth(int column, double characters)
{
    Check(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), characters, nullptr), "largura");
}

void XlsxBook::Close()
{
    if (!book_)
        return;
    lxw_workbook* book = book_;
    // Cleared first because workbook_close frees the workbook even when it fails; the destructor
    // or a second Close then finds nothing to do.
    book_ = nullptr;
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                               .arg(path_, QString::fromUtf8(lxw_strerror(error))));
}

} // namespace report
