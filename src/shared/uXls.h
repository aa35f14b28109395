#pragma once
// Spreadsheets: TXls opens the user's own workbook in LibreOffice Calc (headless, one office for the whole
// session), writes inputs and reads the values its formulas compute; GridToExcelFile writes a grid to .xlsx
// files without any office program.
#include <QString>

namespace ui { class DBGrid; }

class TXls {
public:
    TXls();
    ~TXls();                                   // closes the workbook without saving it
    TXls(const TXls&) = delete;
    TXls& operator=(const TXls&) = delete;

    // Opens the workbook (.xls, .xlsx, .ods); false with the reason in Erro() when it cannot.
    bool AbrirXLS(const QString& arquivo);
    // Sheets from 1; rows and columns from 0 (row 0, column 0 is A1). A text beginning with "=" is a formula
    // in the spreadsheet's English syntax ("=ROUND(A1*B1,2)"). Raises os::EOSError on a failure.
    void GravarCelularXLS(int planilha, int linha, int coluna, const QString& texto);
    // The computed value: numbers with a decimal point and no grouping ("30.85"), texts as they are.
    QString LerCelularXLS(int planilha, int linha, int coluna);
    void FecharXLS();
    bool Aberto() const { return iPasta > 0; }
    QString Erro() const { return sErro; }

private:
    int iPasta = 0;
    QString sErro;
};

// The grid's visible columns and every row of its dataset into "<name>.xlsx": titles in bold, widths from
// the fields' display widths, amounts as numbers shown "#.###.##0,00", dates as dates, whole numbers as
// numbers, other cells as text. Every 5000 rows the file is saved and "<name>_2.xlsx", "<name>_3.xlsx" ...
// begun. The grid is hidden and its dataset's controls disabled meanwhile; the progress window shows the
// rows and its cancel button ends the export early (the rows written so far are kept, false is returned).
// Failures to write reach the caller (report::EReportError).
bool GridToExcelFile(ui::DBGrid* grade, const QString& arquivo);
