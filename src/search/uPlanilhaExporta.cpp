/*
 * Writes .xlsx books from two sources. StringGridtoExcel takes a text grid, guesses numbers and
 * dates from the typed text and answers failures with a plain false. GeraExcelFile walks a
 * dataset, writes the fields as text and splits long results into parts, building each book under
 * a temporary name before giving it the final one. Both get their file names from ArquivoPlanilha,
 * so a caller that has to find the files must ask it too.
 */
#include "search/uPlanilhaExporta.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QRegularExpression>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <exception>
#include <memory>
#include <QString>
#include <QTime>

namespace {

// The cut in GeraExcelFile follows the dataset's record number, not the count of rows in the
// current book.
constexpr int registrosPorParte = 1000;

// A QTableWidget has no item for a cell that was never set, so a null item reads as empty text.
QString TextoCelulaGrade(const QTableWidget& g, int linha, int coluna)
{
    const QTableWidgetItem* item = g.item(linha, coluna);
    return item ? item->text() : QString();
}

// A date as the user types it, "dd/mm/yyyy" or "dd/mm/yy"; only a two-digit year is windowed (00-49 are 2000-2049,
// 50-99 are 1950-1999); 01/01/1900 when the text is not a date.
QDate DataDoUsuario(const QString& texto)
{
    static const QRegularExpression data(R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})$)");
    const QRegularExpressionMatch m = data.match(texto.trimmed());
    if (!m.hasMatch())
        return QDate(1900, 1, 1);
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        ano += ano < 50 ? 2000 : 1900;
    // The pattern lets impossible days through: 31/02/2024 matches but is no valid QDate, and
    // falls back to 01/01/1900 like any other text.
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? d : QDate(1900, 1, 1);
}

// Dots are removed as thousands separators before parsing: "1.234,50" becomes "1234,50" and is
// written as 1234.5. A number needs a comma and a value other than zero, so "1234" and "0,00" stay
// text, which keeps codes as typed. Dates up to 01/01/1901 also stay text, because DataDoUsuario
// returns 01/01/1900 for "not a date".
void EscreveCelulaTexto(report::XlsxBook& livro, int linha, int coluna, const QString& t)
{
    const QString semPontos = QString(t).remove('.');
    bool ok = false;
    double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(semPontos.trimmed(), &ok);
    if (!ok)
        n = 0;
    const QDate d = DataDoUsuario(semPontos);
    if (n != 0 && t.contains(','))
        livro.WriteNumber(linha, coluna, n);
    else if (d <= QDate(1901, 1, 1))
        livro.WriteText(linha, coluna, t.trimmed());
    else
        livro.WriteDateTime(linha, coluna, QDateTime(d, QTime(0, 0)), {false, "dd/mm/yyyy"});
}

// An explicit display width wins, then the size of a text field; 10 and 12 are the fallbacks.
int LarguraExibicao(const db::Field& f)
{
    if (f.DisplayWidth > 0)
        return f.DisplayWidth;
    if (f.IsText())
        return f.Size > 0 ? f.Size : 10;
    return f.IsDateTime() ? 10 : 12;
}

} // namespace

// Only .xls and .xlsx, in any case, become .xlsx: "rel.csv" keeps its suffix and "rel" gets none.
// The extra character chopped is the dot.
QString ArquivoPlanilha(const QString& arquivo, int parte)
{
    QString base = arquivo, extensao;
    const QString sufixo = QFileInfo(arquivo).suffix();
    if (sufixo.compare("xls", Qt::CaseInsensitive) == 0 || sufixo.compare("xlsx", Qt::CaseInsensitive) == 0) {
        base.chop(sufixo.size() + 1);
        extensao = ".xlsx";
    } else if (!sufixo.isEmpty()) {
        base.chop(sufixo.size() + 1);
        extensao = "." + sufixo;
    }
    // a part is the whole name followed by its number ("X.xlsx1"), as the parts were always named
    return parte <= 0 ? base + extensao : base + extensao + QString::number(parte);
}

bool StringGridtoExcel(QTableWidget& grade, const QString& arquivo)
{
    try {
        report::XlsxBook livro(ArquivoPlanilha(arquivo));
        for (int c = 0; c < grade.columnCount(); ++c) {
            try {
                livro.WriteText(0, c, TextoCelulaGrade(grade, 0, c));
                livro.SetColumnWidth(c, grade.columnWidth(c));
            } catch (const std::exception&) {
                // the column is left out, the rest goes on
            }
        }
        for (int r = 1; r < grade.rowCount(); ++r)
            for (int c = 0; c < grade.columnCount(); ++c) {
                try {
                    EscreveCelulaTexto(livro, r, c, TextoCelulaGrade(grade, r, c));
                } catch (const std::exception&) {
                    // the cell stays empty
                }
            }
        // Closed inside the try, so an exception while saving returns false rather than true.
        livro.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool GeraExcelFile(db::DataSet* ds, const QString& arquivo)
{
    TraceScope t("[GeraExcelFile]");
    ui::BusyCursor ampulheta;
    // Turns the controls off for the whole walk and back on at every exit, by return or by
    // exception. It is built before the null test, so it has to accept a null dataset.
    struct Controles {
        db::DataSet* ds;
        explicit Controles(db::DataSet* d) : ds(d) { if (ds) ds->DisableControls(); }
        ~Controles() { if (ds) ds->EnableControls(); }
    } controles(ds);
    if (!ds || !ds->Active())
        return false;
    // a part's name is known only when it is full: each book is written aside and then named
    const QString emAndamento = ArquivoPlanilha(arquivo) + ".parcial";
    try {
        auto livro = std::make_unique<report::XlsxBook>(emAndamento);
        // The book must be closed before its file is renamed. The old target is removed first
        // because QFile::rename refuses to overwrite.
        const auto grava = [&](const QString& destino) {
            livro->Close();
            QFile::remove(destino);
            if (!QFile::rename(emAndamento, destino))
                throw report::EReportError("Não foi possível gravar o arquivo " + destino);
        };
        const db::Bookmark posicao = ds->GetBookmark();
        ds->First();
        // An empty dataset gets no header row but still produces a saved book.
        if (!ds->IsEmpty())
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const db::Field& f = ds->Fields(i);
                livro->WriteText(0, i, f.Caption(), {true, {}, 0xFF0000});
                livro->SetColumnWidth(i, LarguraExibicao(f));
            }
        int linha = 0, parte = 0;
        while (!ds->Eof()) {
            ++linha;
            for (int i = 0; i < ds->FieldCount(); ++i)
                livro->WriteText(linha, i, ds->Fields(i).AsString());
            ds->Next();
            if (ds->RecNo() % registrosPorParte == 0) {
                grava(ArquivoPlanilha(arquivo, ++parte));
                // The new book reuses the temporary name, which is free only because grava has
                // just renamed the previous one.
                livro = std::make_unique<report::XlsxBook>(emAndamento);
                linha = 0;
            }
        }
        if (posicao && ds->BookmarkValid(posicao))
            ds->GotoBookmark(posicao);
        // What follows the last cut goes to the name without a number.
        grava(ArquivoPlanilha(arquivo));
        return true;
    } catch (const db::EAbort&) {
        // An abort is passed on to the caller without a report; other exceptions are reported and
        // become false.
        throw;
    } catch (const std::exception& e) {
        // Removes only the unfinished book; parts that already have their final names stay on
        // disk.
        QFile::remove(emAndamento);
        TratarExcecaoBanco("GeraExcelFile", e, arquivo);
        return false;
    }
}
