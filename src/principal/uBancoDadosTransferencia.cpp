// The maintenance window's transfer files: a table's rows exported as pairs of insert and update statements
// (or as a fixed-width text) and such a file imported into this database. Numbers travel as hundredths over
// "/100.00" so that both dialects read the decimals; the import runs only single inserts, updates and deletes
// on user tables, whatever else the file holds.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/os/Process.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include "ui_uBancoDados.h"
#include "platform/db/NumberCheck.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTabWidget>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <cstdio>

namespace {

// The entry pcDadosChange adds to the table list, standing for two tables at once.
// btTransfExpClick recognises it by this same text, so both must use this constant.
const char* const planoContas = "Plano Contas Fluxo e Movimento";

// The name is appended directly, so sCaminhoSistema must end with its separator. The content is
// the log's plain text.
QString ArquivoLogTransf() { return sCaminhoSistema + "MorTransfLog.ini"; }

// Rewrites the whole file from the widget. Earlier entries survive because pcDadosChange loads
// them into the widget first. Without a log, or when the file can't be opened, nothing is saved
// and nothing is said.
void SalvaLogTransf(QPlainTextEdit* log)
{
    QFile f(ArquivoLogTransf());
    if (log && f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        f.write(log->toPlainText().toUtf8());
}

// The log is optional: a null one drops the text, so callers need not test it.
void RegistraTransf(QPlainTextEdit* log, const QString& texto)
{
    if (log)
        log->appendPlainText(texto);
}

// The first word of the statement outside quotes that spells a value that is not finite ("1e999/100", "inf"): the
// file carries a row's numbers unquoted ("1250/100"), so the statement would write no number; the line it is on
// (`primeira` the statement's first) goes to `linha`. Empty when none.
QString NumeroNaoFinitoTransf(const QString& instrucao, int primeira, int& linha)
{
    // The slash is a separator, so the two halves of a quotient are judged apart: "1e999/100.00"
    // gives "1e999" and "100.00", and the first is the one reported.
    static const QString separadores = QStringLiteral(" \t\r\n,=()/*;<>|");
    bool aspas = false;
    int n = primeira;
    QString palavra;
    // Sets the caller's line when the word is found not finite and otherwise leaves it alone.
    auto confere = [&](int naLinha) {
        const bool achou = db::NonFiniteText(palavra);
        if (achou)
            linha = naLinha;
        return achou;
    };
    for (const QChar c : instrucao) {
        // Each quote flips the state, so a doubled quote inside a text flips it twice and the text
        // goes on. The letters inside quotes are not collected: a description such as 'inf' is no
        // number.
        if (c == '\'') {
            aspas = !aspas;
            palavra.clear();
        } else if (!aspas && c == '(' && QStringView(palavra).mid(palavra.startsWith('+') || palavra.startsWith('-') ? 1 : 0)
                                                 .compare(u"nan", Qt::CaseInsensitive) == 0) {
            palavra += c;   // "nan(…)" is one word
        } else if (!aspas && c == ')' && palavra.contains('(')) {
            // Closes the bracket opened after "nan". The next branch then sees a finished word and
            // lets the following separator end it.
            palavra += c;
        } else if (!aspas && separadores.contains(c) && !(c != ')' && palavra.contains('(') && !palavra.endsWith(')'))) {
            // The word is checked before the line count rises, so one ended by a line break is
            // reported on its own line. With primeira 10, a word on the statement's third line
            // gives 12.
            if (confere(n))
                return palavra;
            palavra.clear();
        } else if (!aspas) {
            palavra += c;
        }
        if (c == '\n')
            ++n;
    }
    // The last word may end with the text, with no separator after it to trigger the check.
    return confere(n) ? palavra : QString();
}

// Decides which columns RetornaCampoConformeTipo writes as hundredths; other types go on to its
// date and text branches.
bool NumericoTransf(const db::Field& f)
{
    switch (f.DataType) {
    case db::FieldType::ftSmallint:
    case db::FieldType::ftInteger:
    case db::FieldType::ftLargeint:
    case db::FieldType::ftFloat:
    case db::FieldType::ftBCD:
        return true;
    default:
        return false;
    }
}

// EscreveInsert and EscreveUpdate both leave these columns out, so memo and blob contents do not
// travel in the script.
bool BlobTransf(const db::Field& f) { return f.DataType == db::FieldType::ftMemo || f.DataType == db::FieldType::ftBlob; }

// The tables already confirmed during an import, so that each is looked up once.
QSet<QString>& TabelasConfirmadas()
{
    static QSet<QString> tabelas;
    return tabelas;
}

// True for an ordinary table, false for system tables, views and unknown names. The name is
// compared with the catalogue as given, so callers raise it to upper case first. Positive answers
// are remembered; a name not found is looked up again each time.
bool TabelaDeUsuarioTransf(const QString& tabela)
{
    if (TabelasConfirmadas().contains(tabela))
        return true;
    db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel, "quTransfTabela");
    q.SetSQLText("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T and coalesce(RDB$SYSTEM_FLAG, 0) = 0"
                 " and RDB$VIEW_BLR is null");
    q.ParamByName("T").SetAsString(tabela);
    q.Open();
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    if (existe)
        TabelasConfirmadas().insert(tabela);
    return existe;
}

// Gives the primary key's columns in key order, or an empty list when the table has none; the
// export then asks for them. Six at most are taken, the same number the export prompts for.
QStringList ChavePrimariaTransf(const QString& tabela)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel, "quTransfChave");
    q.SetSQLText("select trim(s.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS rc join RDB$INDEX_SEGMENTS s"
                 " on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME where rc.RDB$RELATION_NAME = :T"
                 " and rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' order by s.RDB$FIELD_POSITION");
    q.ParamByName("T").SetAsString(tabela);
    q.Open();
    QStringList chaves;
    for (; !q.Eof() && chaves.size() < 6; q.Next())
        chaves << q.Fields(0).AsString().trimmed();
    q.Close();
    return chaves;
}

// The whole file or none: a failed write keeps the file that was there.
bool GravaTextoTransf(const QString& arquivo, const QStringList& linhas)
{
    // QSaveFile writes to a temporary file that takes the real name at commit. It remembers a
    // failed write and makes commit return false, so the writes in the loop need no test of their
    // own.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The line ending is written out because the file is not opened in text mode, so it is the
    // same on every platform.
    for (const QString& l : linhas)
        f.write((l + "\r\n").toUtf8());
    return f.commit();
}

// The transfer's rows advance the progress window in blocks: a repaint per row would cost more than the row.
constexpr int kLinhasPorPasso = 100;
// Rounds up so that the last, partial block has its step: 250 rows give 3 steps, 100 give 1, and 0
// or a negative count gives none.
int PassosTransf(int linhas) { return (std::max(linhas, 0) + kLinhasPorPasso - 1) / kLinhasPorPasso; }

struct ProgressoTransf {
    ui::ProgressWindow& p = ui::progress();
    // Finishes the window on every way out, including an exception and the early break of a stop.
    ~ProgressoTransf() { p.Finish(); }
};

} // namespace

// Writes one field as SQL text. The order of the tests matters: numbers come before the null test
// because a null number is written as 0, and the named moment columns come before the general date
// branch because that one drops the time.
QString TfmBancoDados::RetornaCampoConformeTipo(const db::Field& f, const QString& coluna, bool atualizacao)
{
    auto eh = [&coluna](const char* nome) { return coluna.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; };
    if (NumericoTransf(f)) {
        if (f.IsNull())
            return "0";
        const double v = f.AsFloat();
        // Keeps two decimals: 12.5 becomes "1250/100.00" and 0.126 becomes "13/100.00". A zero is
        // not written as a quotient; it falls through to StrToSQL at the end.
        if (v != 0)
            return QString::number(qint64(std::llround(v * 100.0))) + "/100.00";
    }
    if (f.IsNull())
        return " Null ";   // a missing moment stays missing, never the zero date
    if (eh("UGMODIFICADO") || eh("UGINSERIDO") || eh("HORAMOVIMENTO") || eh("PRDATANOVOVENDA")) {
        const QDateTime dt = f.AsDateTime();
        // The SET part of an update takes a two-digit year: 5 March 2024, 14:07:09 gives '03/05/24
        // 14:07:09'. An insert, a key condition and HORAMOVIMENTO in any case take '03/05/2024
        // 14:07:09'.
        if (atualizacao && !eh("HORAMOVIMENTO"))
            return "'" + dt.toString("MM/dd/yy hh:mm:ss") + "'";
        return "'" + dt.toString("MM/dd/yyyy HH:mm:ss") + "'";
    }
    if (f.DataType == db::FieldType::ftDate || f.DataType == db::FieldType::ftTime ||
        f.DataType == db::FieldType::ftDateTime) {
        // written straight: the formatter reparses its pattern for every value of a table of thousands of rows
        const QDate d = f.AsDateTime().date();
        // The fixed layout below holds a four-digit year; anything else goes through Qt's
        // formatter.
        if (!d.isValid() || d.year() < 1 || d.year() > 9999)
            return "'" + d.toString("MM/dd/yyyy") + "'";
        // The quoted date takes 12 characters and the closing zero, 13 in all, so 16 is enough for
        // the years let through above.
        char texto[16];
        std::snprintf(texto, sizeof texto, "'%02d/%02d/%04d'", d.month(), d.day(), d.year());
        return QString::fromLatin1(texto);
    }
    return StrToSQL(f.AsString());
}

// Writes the row the data set stands on. Columns and values are collected in the same pass, which
// keeps the two lists in step when a blob is left out. The closing ";" is what the import looks
// for to find the statement's end.
QString TfmBancoDados::EscreveInsert(const db::DataSet& ds, const QString& tabela)
{
    QStringList colunas, valores;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        if (BlobTransf(f))
            continue;
        colunas << f.FieldName;
        valores << RetornaCampoConformeTipo(f, f.FieldName);
    }
    return "Insert Into " + tabela + "(" + colunas.join(",") + ") Values (" + valores.join(",") + ") ;";
}

// Sets every column but the blobs, the keys included, and finds the row by the columns named in
// chaves. Those names are compared exactly, case included, with the data set's field names.
QString TfmBancoDados::EscreveUpdate(const db::DataSet& ds, const QString& tabela, const QStringList& chaves)
{
    QStringList atribuicoes, condicoes;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        if (BlobTransf(f))
            continue;
        atribuicoes << f.FieldName + " = " + RetornaCampoConformeTipo(f, f.FieldName, true);
        // A null key needs "Is Null", since "= Null" matches no row in SQL. This also covers
        // numeric keys, which would otherwise be compared with the 0 that stands for a null
        // number.
        if (chaves.contains(f.FieldName))
            condicoes << (f.IsNull() ? f.FieldName + " Is Null  " : f.FieldName + " = " +
                                                                        RetornaCampoConformeTipo(f, f.FieldName));
    }
    return "Update " + tabela + " Set " + atribuicoes.join(",") + " Where  " + condicoes.join(" and ") + ";";
}

// Judges one statement of the import file by its form, by the number of statements in it and by
// its table. All three must pass before ExecutarScriptInsertUpdate runs it.
bool TfmBancoDados::InstrucaoPermitida(const QString& sql)
{
    // The verb must open the text and the table name must be followed by a blank or a bracket.
    // "Insert Into ACXC9001(" captures ACXC9001; a select, a DDL statement or a name with a dot in
    // it does not match.
    static const QRegularExpression forma(
        R"re(^\s*(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+"?([A-Za-z0-9_$]+)"?[\s(])re",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(sql);
    if (!m.hasMatch())
        return false;
    // a terminator inside (outside quotes) would carry a second statement
    QString corpo = sql.trimmed();
    if (corpo.endsWith(';'))
        corpo.chop(1);
    // The costlier split runs just when a ";" is left after the closing one is cut. One inside a
    // quoted value, as in 'a;b', still counts as a single statement and passes.
    if (corpo.contains(';') && db::Script::Split(sql).size() != 1)
        return false;
    // The pattern ignores case while the catalogue holds unquoted names in upper case, so the name
    // is raised before the lookup.
    return TabelaDeUsuarioTransf(m.captured(1).toUpper());
}

void TfmBancoDados::LigarAbaTransferencia()
{
    ui::OnClick(ui_->btTransfExp, this, [this] { btTransfExpClick(); });
    ui::OnClick(ui_->btTransfImp, this, [this] { btTransfImpClick(); });
    ui::OnClick(ui_->sbTransExpAbre, this, [this] { sbTransExpAbreClick(); });
    ui::OnClick(ui_->sbTransImpAbre, this, [this] { sbTransImpAbreClick(); });
    // Fires on any change of tab; pcDadosChange itself sorts out whether the transfer tab is the
    // one shown.
    ui::Connect(ui_->pcDados, &QTabWidget::currentChanged, this, [this](int) { pcDadosChange(); });
}

// Prepares the transfer tab each time it is shown: the log is read back from its file and the
// table list is filled anew. Log text that SalvaLogTransf has not written is therefore lost on the
// next visit.
void TfmBancoDados::pcDadosChange()
{
    if (ui_->pcDados->currentWidget() != ui_->tsTransferencia)
        return;
    ui_->meTransfLog->clear();
    QFile f(ArquivoLogTransf());
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        ui_->meTransfLog->setPlainText(QString::fromUtf8(f.readAll()).trimmed());
    // Cleared first, or each visit would add the tables once more.
    ui_->cbTransExpTab->clear();
    ui_->cbTransExpTab->addItems(CarregarTabelas());
    ui_->cbTransExpTab->addItem(QString::fromUtf8(planoContas));
    ui_->pcTransfLog->setCurrentWidget(ui_->tsTransfLog);
}

// Both file pickers run the same dialog object and copy its name into their own field; cancelling
// leaves the field as it was.
void TfmBancoDados::sbTransExpAbreClick()
{
    if (dmGlobal->s_SalvarArquivo.Execute())
        ui_->edTransfExpArq->setText(dmGlobal->s_SalvarArquivo.FileName);
}

void TfmBancoDados::sbTransImpAbreClick()
{
    if (dmGlobal->s_SalvarArquivo.Execute())
        ui_->edTransfImpArq->setText(dmGlobal->s_SalvarArquivo.FileName);
}

// The accounts entry exports two tables with the same filter, one after the other. A stop in the
// first throws EAbort, so the second is not started; a plain return from the first, as on an
// invalid table, lets it go on.
void TfmBancoDados::btTransfExpClick()
{
    TraceScope t("[TfmBancoDados.btTransfExpClick]");
    const QString escolhida = ui_->cbTransExpTab->currentText();
    const QString filtro = ui_->edTransfExpSQL->text(), arquivo = ui_->edTransfExpArq->text();
    if (escolhida == QString::fromUtf8(planoContas)) {
        ExportarArquivoTranferencia("ACXC9001", filtro, arquivo, ui_->meTransfLog);
        ExportarArquivoTranferencia("ACXM9201", filtro, arquivo, ui_->meTransfLog);
    } else {
        ExportarArquivoTranferencia(escolhida, filtro, arquivo, ui_->meTransfLog);
    }
}

void TfmBancoDados::ExportarArquivoTranferencia(const QString& tabelaEscolhida, const QString& filtro,
                                                const QString& arquivo, QPlainTextEdit* log)
{
    TraceScope t("[TfmBancoDados.ExportarArquivoTranferencia]");
    const bool plano = tabelaEscolhida == "ACXC9001" || tabelaEscolhida == "ACXM9201";
    // The listed name is translated to the table's own name; when that gives nothing, the choice
    // itself is taken as the name.
    QString tabela = plano ? tabelaEscolhida : RetornarNomeTabelas(tabelaEscolhida);
    if (tabela.trimmed().isEmpty())
        tabela = tabelaEscolhida;
    tabela = tabela.trimmed().toUpper();
    // The name is joined into the select's text, where a parameter can't stand, so it must first
    // be a table the catalogue knows.
    if (!TabelaDeUsuarioTransf(tabela)) {
        MostraAviso(QStringLiteral("Tabela inválida"));
        return;
    }
    QDate inicioMes, fimMes;
    // This table is exported one month at a time; the others leave both dates invalid, which later
    // switches the date condition off.
    if (tabela == "ACXM9201") {
        QString mes = QDate::currentDate().toString("MM/yy");
        if (!Seleciona1Texto("Entrada Dados", QStringLiteral("Informe mês e ano para geração arquivo."), mes))
            return;
        const QDate d = QDate::fromString("01/" + mes.trimmed(), "dd/MM/yy");
        if (!d.isValid()) {
            MostraAviso(QStringLiteral("Mês/ano inválido."));
            return;
        }
        // Qt reads a two-digit year as 19xx, so years before 1950 are moved up a century: "07/24"
        // is read as 1924 and becomes 2024, while "07/60" stays 1960.
        inicioMes = d.addYears(d.year() < 1950 ? 100 : 0);
        // The first of the next month less one day gives the last day whatever the month's length:
        // 01/02/2024 leads to 29/02/2024.
        fimMes = inicioMes.addMonths(1).addDays(-1);
    }
    QStringList chaves;
    if (ui_->ckTransfUGCU->isChecked()) {
        // With the box ticked, UGCU alone identifies the row and the table's primary key is not
        // looked up.
        chaves << "UGCU";
    } else {
        chaves = ChavePrimariaTransf(tabela);
        if (chaves.isEmpty()) {
            // Asked when the catalogue gives no key. A blank answer is passed over and the next
            // prompt still comes; cancelling any of them ends the export.
            for (int i = 1; i <= 6; ++i) {
                QString chave;
                const QString texto = i == 1 ? QStringLiteral("Não foi possível localiza chave primária da tabela, deseja informar manualmente?")
                                             : QStringLiteral("Não foi possível localiza chave primária da tabela, deseja informar manualmente? Caso não seja chave composto, pressione OK.");
                if (!Seleciona1Texto("Chave " + QString::number(i) + " da tabela", texto, chave))
                    return;   // nothing written
                if (!chave.trimmed().isEmpty())
                    chaves << chave.trimmed();
            }
        }
    }
    const bool texto = ui_->ckTransfCfgTXT->isChecked();
    // Each of the two accounts tables gets a file of its own in the system folder, so the second
    // does not overwrite the first; the file chosen on the screen is not used for them.
    const QString destino = plano ? sCaminhoSistema + tabela + ".txt" : arquivo;
    QStringList script;
    QString falha;
    bool interrompida = false;
    {
        ui::BusyCursor ampulheta;
        // the module's progress window, modal while it runs; its stop writes no file at all
        ProgressoTransf progresso;
        db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel, "quTransfExporta");
        // Closes the query on every way out of the block: the normal end, the stop and a caught
        // error.
        const auto fecha = qScopeGuard([&] { q.Close(); });
        try {
            QString sql = "Select * from " + tabela;
            if (inicioMes.isValid())
                sql += "\n where DATA_MVTO >= :INICIO and DATA_MVTO <= :FIM";
            // The filter is appended to whatever stands before it. For ACXM9201 the where is
            // already there, so the filter must continue it with "and"; for other tables it must
            // bring its own where.
            if (!filtro.trimmed().isEmpty())
                sql += "\n" + filtro;
            db::Query conta(&dmGlobal->Database1, &dmGlobal->TransSel, "quTransfConta");
            // Wraps the very select that is exported, filter and dates included, so the total
            // matches the rows of the loop below.
            conta.SetSQLText("select count(*) from (" + sql + ")");
            q.SetSQLText(sql);
            if (inicioMes.isValid()) {
                // Both selects carry the same two date parameters, so both must be given them
                // before either is opened.
                for (db::Query* c : {&conta, &q}) {
                    c->ParamByName("INICIO").SetAsDate(inicioMes);
                    c->ParamByName("FIM").SetAsDate(fimMes);
                }
            }
            conta.Open();
            const int total = conta.Fields(0).AsInteger();
            conta.Close();
            // For a text file GeraTexto does the whole job in one call with no steps from here, so
            // the window starts with 0; a script advances by blocks of rows.
            progresso.p.Start(texto ? 0 : PassosTransf(total), QStringLiteral("Gerando Script de Exportação"));
            q.Open();
            if (texto) {
                dmGlobal->GeraTexto(q, destino, 2, 8, true);
            } else {
                int n = 0;
                for (; !q.Eof(); q.Next()) {
                    // The update must come right after its insert: the import skips it when the
                    // insert succeeds and runs it when the row already exists.
                    script << EscreveInsert(q, tabela) << EscreveUpdate(q, tabela, chaves);
                    // Steps at each full block and at the last row: 250 rows step at 100, 200 and
                    // 250, the 3 steps PassosTransf announced. The stop is looked at in these
                    // places too, so it may take up to a block to be heard.
                    if (++n % kLinhasPorPasso == 0 || n == total) {
                        progresso.p.Step(QStringLiteral("Gerando Script de Exportação: ") + QString::number(n) +
                                         " de " + QString::number(total));
                        if (progresso.p.AbortRequested()) {
                            interrompida = true;
                            break;
                        }
                    }
                }
            }
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmBancoDados.ExportarArquivoTranferencia", e, q.SQLText());
            // The error is kept instead of thrown again, so the code below still writes the rows
            // gathered so far. The message is shown at the very end.
            falha = TraduzirExcecao(e);
        }
    }
    if (interrompida) {
        // half a table's script would read as the whole table at the other end
        RegistraTransf(log, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss") +
                          QStringLiteral(" - Exportação interrompida pelo usuário, arquivo não gerado: ") + destino);
        SalvaLogTransf(log);
        MostraAviso(QStringLiteral("Exportação interrompida pelo usuário. O arquivo ") + destino +
                    QStringLiteral(" não foi gerado."));
        // Thrown rather than returned so that the caller stops too: btTransfExpClick then does not
        // go on to the second accounts table.
        throw db::EAbort();
    }
    // what was built is kept, logged and handed on even after a failure
    if (!texto && !GravaTextoTransf(destino, script) && falha.isEmpty())
        falha = QStringLiteral("Não foi possível gravar o arquivo ") + destino;
    RegistraTransf(log, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss") +
                      QStringLiteral(" - Arquivo de Exportação Gerado: ") + destino);
    SalvaLogTransf(log);
    // The optional program is run once the file has been handled and the log saved, so it can pick
    // the file up.
    const QString programa = ui_->edTransfPgm->text().trimmed();
    if (!programa.isEmpty()) {
        try {
            os::RunAndWait(os::SplitCommandLine(programa), -1);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmBancoDados.ExportarArquivoTranferencia", e, programa);
            falha = TraduzirExcecao(e);
        }
    }
    if (!falha.isEmpty())
        MostraAviso(falha);
}

void TfmBancoDados::btTransfImpClick()
{
    TraceScope t("[TfmBancoDados.btTransfImpClick]");
    const QString arquivo = ui_->edTransfImpArq->text();
    if (arquivo.trimmed().isEmpty() || !QFile::exists(arquivo)) {
        MostraAviso(QStringLiteral("Arquivo de importação inválido"), true);
        return;
    }
    ExecutarScriptInsertUpdate(arquivo, ui_->meTransfLog);
}

// Runs the file statement by statement, committing each. A refused or failed statement does not
// end the import: it is skipped and, except for a failed insert, logged.
void TfmBancoDados::ExecutarScriptInsertUpdate(const QString& arquivo, QPlainTextEdit* log)
{
    TraceScope t("[TfmBancoDados.ExecutarScriptInsertUpdate]");
    // The remembered tables are dropped before and after the run, so each import asks the
    // catalogue afresh about tables that may have been created or removed in between.
    TabelasConfirmadas().clear();
    const auto esquece = qScopeGuard([] { TabelasConfirmadas().clear(); });
    QStringList linhas;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            MostraAviso(QStringLiteral("Arquivo de importação inválido"), true);
            return;
        }
        // The whole file is held in memory, because the loop looks ahead to the following line and
        // the progress needs the number of lines.
        QTextStream in(&f);
        while (!in.atEnd())
            linhas << in.readLine();
    }
    // Stays -1 when the run reaches the end; otherwise it is the index of the first line not
    // imported.
    int interrompidaEm = -1;
    {
        ui::BusyCursor ampulheta;
        // the module's progress window, modal while it runs; each row commits as it goes, so its stop keeps the
        // rows imported and ends before the next statement (importing the file again finishes it)
        ProgressoTransf progresso;
        progresso.p.Start(PassosTransf(int(linhas.size())), "Importando Arquivo");
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTransfImporta");
        int i = 0;
        while (i < linhas.size()) {
            int fim = i;
            QString instrucao = linhas.at(i);
            // A text value may hold line breaks, so lines are joined until one ends with ";". A
            // statement on indexes 4 to 6 leaves fim at 6 and proxima at 7. The bounds test lets a
            // last statement without a terminator end with the file.
            while (!linhas.at(fim).trimmed().endsWith(';') && fim + 1 < linhas.size())
                instrucao += "\n" + linhas.at(++fim);
            const QString ultima = linhas.at(fim).trimmed().toUpper();
            int proxima = fim + 1;
            if (instrucao.trimmed().isEmpty()) {
                i = proxima;
                continue;
            }
            if (!InstrucaoPermitida(instrucao)) {
                RegistraTransf(log, QStringLiteral(" Instrução não permitida: ") + arquivo + "\r Script: " + instrucao);
                i = proxima;
                continue;
            }
            int linhaNumero = 0;
            // Passes i + 1 because the index starts at 0 while the line named in the log starts at
            // 1.
            if (const QString numero = NumeroNaoFinitoTransf(instrucao, i + 1, linhaNumero); !numero.isEmpty()) {
                RegistraTransf(log, " " + db::NonFiniteMessage(numero, "da linha " + QString::number(linhaNumero) +
                                                                       " do arquivo " + arquivo) +
                                        "\r Script: " + instrucao);
                i = proxima;
                continue;
            }
            QString sql = instrucao.trimmed();
            // The terminator separates statements in the file and is not part of the SQL, so it is
            // cut before the text goes to the query.
            if (sql.endsWith(';'))
                sql.chop(1);
            const QString tipo = sql.left(6).toUpper();   // "INSERT", "UPDATE" or "DELETE"
            try {
                // One query object runs statements of differing text, so the previous one is
                // closed and unprepared before the new text is set.
                q.Close();
                q.Unprepare();
                q.SetSQLText(sql);
                q.ExecSQL();
                dmGlobal->IBTransaction1.CommitRetaining();
                // a row that could be inserted needs no update
                if (ultima.startsWith("INSERT") && proxima < linhas.size() &&
                    linhas.at(proxima).trimmed().toUpper().startsWith("UPDATE"))
                    ++proxima;
            } catch (const std::exception& e) {
                // Undoes the failed statement alone, since each earlier one was committed by
                // itself, and leaves the transaction usable for the next.
                dmGlobal->IBTransaction1.RollbackRetaining();
                if (tipo == "DELETE")
                    RegistraTransf(log, QStringLiteral(" Não foi possível EXCLUIR registro: ") + arquivo + "\r Script: " +
                                      instrucao + "\r Causa: " + TraduzirExcecao(e));
                else if (tipo == "UPDATE")
                    RegistraTransf(log, QStringLiteral(" Não foi possível ATUALIZAR registro: ") + arquivo + "\r Script: " +
                                      instrucao + "\r Causa: " + TraduzirExcecao(e));
                // a failed insert is silent: the update that follows takes the existing row
            }
            // Steps when the statement crosses into another block of 100 lines or reaches the end:
            // going from 98 to 100 steps, going from 100 to 102 does not. This follows the blocks
            // PassosTransf counted at the start.
            if (proxima / kLinhasPorPasso != i / kLinhasPorPasso || proxima >= linhas.size()) {
                progresso.p.Step("Importando Arquivo: linha " + QString::number(std::min<qsizetype>(proxima, linhas.size())) +
                                 " de " + QString::number(linhas.size()));
                // A stop pressed during the last statement has nothing left to hold back, so the
                // import ends as complete.
                if (progresso.p.AbortRequested() && proxima < linhas.size()) {
                    interrompidaEm = proxima;
                    break;
                }
            }
            i = proxima;
        }
    }
    // The index starts at 0, so the line shown is one higher: the first line still to be imported.
    // On a second import, the rows already there fail their insert quietly and are set again by
    // their updates.
    if (interrompidaEm >= 0) {
        RegistraTransf(log, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss") +
                          QStringLiteral(" - Importação interrompida pelo usuário na linha ") +
                          QString::number(interrompidaEm + 1) + ": " + arquivo);
        SalvaLogTransf(log);
        MostraAviso(QStringLiteral("Importação interrompida pelo usuário na linha ") + QString::number(interrompidaEm + 1) +
                    " de " + QString::number(linhas.size()) +
                    QStringLiteral(".\rOs registros anteriores foram gravados; importe o arquivo novamente para concluir."));
        return;
    }
    // Reached when the file was read to its end, even if statements were refused or failed; those
    // have their own entries above this one in the log.
    RegistraTransf(log, QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss") + " - Arquivo Importado: " + arquivo);
    SalvaLogTransf(log);
}
