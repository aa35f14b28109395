// The spreadsheet wrapper over LibreOffice Calc and the grid export to .xlsx.
#include "shared/uXls.h"
#include "shared/uProgresso.h"
#include "shared/uSplashStatus.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/os/Calc.h"
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include <QFileInfo>
#include <memory>
#include <exception>
#include <functional>
#include <QList>
#include <QString>
#include <QStringLiteral>

// ---------------------------------------------------------------- TXls

TXls::TXls() = default;

// A TXls holds at most one workbook, known by iPasta: above 0 it is open, 0 means none. Copying is
// disabled in the class, so two objects cannot close the same workbook.
TXls::~TXls() { FecharXLS(); }

bool TXls::AbrirXLS(const QString& arquivo)
{
    TraceScope t("[TXls.AbrirXLS]");
    t("Arquivo: " + arquivo);
    // Closing first leaves iPasta at 0, so a failed opening returns false with no workbook open,
    // even when one was open before the call.
    FecharXLS();
    sErro.clear();
    const QString raiz = "Software/Drave/Mor3/Planilha/";
    os::CalcPrograms programas;
    programas.python = os::ReadSettingString(raiz + "Python", programas.python);
    programas.soffice = os::ReadSettingString(raiz + "Soffice", programas.soffice);
    os::SetCalcPrograms(programas);
    if (!QFileInfo::exists(arquivo)) {
        sErro = QStringLiteral("Arquivo não encontrado: ") + arquivo;
    } else {
        try {
            ui::BusyCursor ampulheta;
            // When CalcOpen throws, the assignment does not happen and iPasta stays 0. Only
            // os::EOSError becomes text for Erro(); other exceptions go on to the caller.
            iPasta = os::CalcOpen(arquivo);
        } catch (const os::EOSError& e) {
            sErro = e.Message();
        }
    }
    if (!sErro.isEmpty())
        t("Erro: " + sErro);
    return iPasta > 0;
}

void TXls::GravarCelularXLS(int planilha, int linha, int coluna, const QString& texto)
{
    if (!Aberto())
        throw os::EOSError(QStringLiteral("Nenhuma planilha aberta."));
    // Callers count sheets from 1 and the Calc layer from 0, so only the sheet is shifted: (1, 0,
    // 0) is A1 of the first sheet.
    os::CalcSetCell(iPasta, planilha - 1, linha, coluna, texto);
}

QString TXls::LerCelularXLS(int planilha, int linha, int coluna)
{
    if (!Aberto())
        throw os::EOSError(QStringLiteral("Nenhuma planilha aberta."));
    const QString valor = os::CalcCell(iPasta, planilha - 1, linha, coluna);
    Log("[TXls.LerCelularXLS]", QString("Planilha %1, linha %2, coluna %3: %4").arg(planilha).arg(linha).arg(coluna).arg(valor));
    return valor;
}

void TXls::FecharXLS()
{
    if (iPasta > 0)
        os::CalcClose(iPasta);
    // The zero makes a further call do nothing, which lets AbrirXLS and the destructor call this
    // without asking first.
    iPasta = 0;
}

// ---------------------------------------------------------------- GridToExcelFile

namespace {

// Data rows only; the title row of each file is not counted.
constexpr int linhasPorArquivo = 5000;

QString NomeDoArquivo(const QString& base, int numero)
{
    return numero == 1 ? base + ".xlsx" : QString("%1_%2.xlsx").arg(base).arg(numero);
}

void EscreveCelula(report::XlsxBook& livro, int linha, int coluna, const db::Field& f)
{
    // A null field leaves its cell empty instead of writing a zero or an empty text.
    if (f.IsNull())
        return;
    // A field with its own display handler is exported as the text it shows, even when its type is
    // numeric or a date, so this test comes before the switch.
    if (f.OnGetText) {
        livro.WriteText(linha, coluna, f.DisplayText());
        return;
    }
    switch (f.DataType) {
    case db::FieldType::ftFloat:
    case db::FieldType::ftBCD:
        livro.WriteNumber(linha, coluna, f.AsFloat(), {false, "#,##0.00"});
        return;
    case db::FieldType::ftSmallint:
    case db::FieldType::ftInteger:
    case db::FieldType::ftLargeint:
        livro.WriteNumber(linha, coluna, double(f.AsLargeInt()));
        return;
    case db::FieldType::ftDate:
        livro.WriteDateTime(linha, coluna, f.AsDateTime(), {false, "dd/mm/yyyy"});
        return;
    case db::FieldType::ftDateTime:
        livro.WriteDateTime(linha, coluna, f.AsDateTime(), {false, "dd/mm/yyyy hh:mm:ss"});
        return;
    default:
        livro.WriteText(linha, coluna, f.DisplayText());
    }
}

// Starts a file with its titles in row 0, which is why the caller writes data from row 1.
std::unique_ptr<report::XlsxBook> NovoLivro(const QString& arquivo, const QList<ui::GridColumn*>& colunas)
{
    auto livro = std::make_unique<report::XlsxBook>(arquivo);
    for (int j = 0; j < colunas.size(); ++j) {
        livro->SetColumnWidth(j, ui::DBGrid::DisplayChars(*colunas[j]) + 1);
        livro->WriteText(0, j, colunas[j]->Caption(), {true, {}});
    }
    return livro;
}

} // namespace

bool GridToExcelFile(ui::DBGrid* grade, const QString& arquivo)
{
    TraceScope t("[GridToExcelFile]");
    db::DataSet* ds = grade ? grade->DataSet() : nullptr;
    if (!ds || !ds->Active()) {
        t("Grade sem dados abertos");
        return false;
    }
    QList<ui::GridColumn*> colunas;
    for (int i = 0; i < grade->ColumnCount(); ++i)
        if (grade->Columns(i).Visible && grade->Columns(i).Field)
            colunas << &grade->Columns(i);
    // Only a spreadsheet suffix is taken off, with its dot: "contas.XLS" loses 4 characters and
    // gives "contas.xlsx", while "contas.csv" stays whole and gives "contas.csv.xlsx".
    QString base = arquivo;
    const QString sufixo = QFileInfo(arquivo).suffix();
    if (sufixo.compare("xls", Qt::CaseInsensitive) == 0 || sufixo.compare("xlsx", Qt::CaseInsensitive) == 0)
        base.chop(sufixo.size() + 1);
    // The count serves the log and the progress window; the loop below goes by Eof.
    const int total = ds->RecordCount();
    t(QString("Arquivo: %1; colunas: %2; linhas: %3").arg(NomeDoArquivo(base, 1)).arg(colunas.size()).arg(total));

    // The export shows the Esc progress window, unless the caller installed a progress window of its own.
    ui::ProgressWindow& progresso =
        &ui::progress() == &ProgressoPadraoDoModulo() ? ProgressoSplashStatus() : ui::progress();
    const bool gradeVisivel = grade->isVisible();
    const db::Bookmark posicao = ds->GetBookmark();
    grade->hide();
    ds->DisableControls();
    // The destructor runs fn on each way out of the function, including an exception from writing,
    // so the grid does not stay hidden nor its dataset's controls disabled.
    struct Restaura {
        std::function<void()> fn;
        ~Restaura() { fn(); }
    } restaura{[&] {
        progresso.Finish();
        // This runs inside a destructor, where an escaping exception would end the program, so a
        // row that cannot be found again is only logged.
        try {
            if (posicao && ds->BookmarkValid(posicao))
                ds->GotoBookmark(posicao);
        } catch (const std::exception& e) {
            Log("[GridToExcelFile]", "Posição não restaurada: " + db::ExceptionMessage(e));
        }
        // The controls come back after the cursor has returned to its row, so the grid does not
        // follow the way back.
        ds->EnableControls();
        grade->setVisible(gradeVisivel);
    }};
    progresso.Start(total, "Exportando os Dados para Excel");

    int numeroArquivo = 1, linha = 1;
    auto livro = NovoLivro(NomeDoArquivo(base, numeroArquivo), colunas);
    bool abortado = false;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (progresso.AbortRequested()) {
            abortado = true;
            t("Exportação interrompida pelo usuário");
            break;
        }
        // The test stands before a row is written, so a new file begins only when there is a row
        // for it. After 5000 rows linha is 5001: row 5001 opens "_2" and goes to its row 1, while
        // a dataset of exactly 5000 rows gives one file.
        if (linha > linhasPorArquivo) {
            livro->Close();
            t(QString("Gravado: %1 (%2 linhas)").arg(livro->Path()).arg(linha - 1));
            livro = NovoLivro(NomeDoArquivo(base, ++numeroArquivo), colunas);
            linha = 1;
        }
        for (int j = 0; j < colunas.size(); ++j)
            EscreveCelula(*livro, linha, j, *colunas[j]->Field);
        ++linha;
        progresso.Step();
    }
    // Reached after an early end too, so the rows written so far are saved. An empty dataset gives
    // a file with titles only and returns true.
    livro->Close();
    t(QString("Gravado: %1 (%2 linhas)").arg(livro->Path()).arg(linha - 1));
    return !abortado;
}
