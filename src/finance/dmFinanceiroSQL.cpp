// Statements of the finance rules with their values bound, the numbering that survives a second station,
// and the unit of work the rules commit through.
#include "finance/dmFinanceiroInterno.h"
#include "core/uDataMod.h"
#include "finance/dmFinanceiro.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "core/uSessao.h"
#include <QStringList>
#include <QMetaType>
#include <QString>
#include <algorithm>
#include <iterator>
#include <optional>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <exception>
#include <memory>

namespace financeiro {

namespace {

// An empty string is bound as NULL, so a blank text reaches the database as no value. Other types
// pass unchanged, a zero included.
QVariant Ligado(const QVariant& v)
{
    return v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v;
}

} // namespace

// Only loads the query; the caller still opens or runs it. It is closed first because the
// statement is about to be replaced. Parameters beyond the end of `valores` are set to NULL, so
// nothing from an earlier run stays in them, and surplus values are ignored.
void Prepara(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    q.SetSQLText(sql);
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(i < valores.size() ? Ligado(valores[i]) : QVariant());
}

void Executa(TdmGlobal& dm, const QString& sql, const QVariantList& valores) { Linhas(dm, sql, valores); }

namespace {

// The rule's statement, kept prepared by the finance part (a query of its own when the part is absent); `corpo`
// runs it with the values bound and the query is closed afterwards.
template <class F>
auto ComOComando(TdmGlobal& dm, const QString& sql, const QVariantList& valores, F corpo)
{
    TdmFinanceiro* parte = dm.ParteDe<TdmFinanceiro>("Financeiro");
    std::unique_ptr<db::Query> propria;
    db::Query* q = nullptr;
    if (parte) {
        q = &parte->Comando(sql);
        if (q->Active())   // in use further up the stack: a query of its own
            q = nullptr;
    }
    if (!q) {
        // This query lives only for the call, which leaves the cursor of the outer use of the same
        // statement untouched.
        propria = std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quComandoFinanceiro");
        q = propria.get();
    }
    // Setting the text again would discard the prepared state that makes the shared query worth
    // keeping, so it is set only when it differs.
    if (q->SQLText() != sql)
        q->SetSQLText(sql);
    db::Params& p = q->GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(i < valores.size() ? Ligado(valores[i]) : QVariant());
    // Declared after `propria`, so it is destroyed first and closes the query while it still
    // exists, also when `corpo` throws. The result of `corpo` is built before that close, so it
    // must be a value and not a reference into the query.
    db::ClosedOnExit fecha(*q);
    return corpo(*q);
}

} // namespace

int Linhas(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return ComOComando(dm, sql, valores, [](db::Query& q) {
        // The count is read inside the lambda because the query is closed as soon as the lambda
        // returns.
        q.ExecSQL();
        return q.RowsAffected();
    });
}

// The rules' look-ups read their one row straight from the prepared statement: no dataset is opened for it.
QVariant Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return ComOComando(dm, sql, valores, [](db::Query& q) {
        QVector<QVariant> linha;
        // No row and a NULL column both come back as a null variant. Callers that apply toInt()
        // therefore get 0 in either case, which the `max(...) + 1` look-ups use to start at 1.
        if (!q.ReadFirstRow(linha) || linha.isEmpty())
            return QVariant();
        return linha.first();
    });
}

QVariantList Linha(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return ComOComando(dm, sql, valores, [](db::Query& q) {
        QVector<QVariant> linha;
        if (!q.ReadFirstRow(linha))
            return QVariantList();
        return QVariantList(linha.begin(), linha.end());
    });
}

Registro LeRegistro(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return ComOComando(dm, sql, valores, [](db::Query& q) {
        QVector<QVariant> linha;
        if (!q.ReadFirstRow(linha))
            return Registro{};
        const QStringList nomes = q.ColumnNames();
        Registro r;
        // Columns are paired with values by position, and the shorter list ends the loop. The
        // names are stored in upper case because Registro::Valor folds the name it looks for in
        // the same way.
        for (qsizetype i = 0; i < linha.size() && i < nomes.size(); ++i)
            r.valores.insert(nomes[i].toUpper(), linha[i]);
        return r;
    });
}

QVariant Registro::Valor(const char* coluna) const
{
    // a short ASCII name (every name in the code) is folded on the stack: no string is made to find it
    char16_t nome[64];
    qsizetype n = 0;
    // Stops at the terminator, at the first non-ASCII byte or when the buffer is full. Lower case
    // is folded by subtracting 32: 'a' (97) becomes 'A' (65).
    for (; coluna[n] && n < qsizetype(std::size(nome)); ++n) {
        const unsigned char c = static_cast<unsigned char>(coluna[n]);
        if (c >= 0x80)
            break;
        nome[n] = char16_t(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    // Something is left of the name, so it was too long or not plain ASCII, and the whole of it is
    // folded through a QString instead.
    if (coluna[n])
        return valores.value(QString::fromLatin1(coluna).toUpper());
    // fromRawData does not copy `nome`, so this key may be used only for the look-up and must not
    // outlive the function. A column that is not in the record gives a null variant.
    return valores.value(QString::fromRawData(reinterpret_cast<const QChar*>(nome), n));
}

// Takes a copy of the dataset's current row, under the same upper-case keys as LeRegistro, so
// later moves of the dataset do not change it.
Registro RegistroDe(db::DataSet& ds)
{
    Registro r;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        r.valores.insert(f.FieldName.toUpper(), f.IsNull() ? QVariant() : f.AsVariant());
    }
    return r;
}

QList<QVariantList> Todas(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return ComOComando(dm, sql, valores, [](db::Query& q) {
        QList<QVariantList> r;
        for (q.Open(); !q.Eof(); q.Next()) {
            QVariantList linha;
            for (int i = 0; i < q.FieldCount(); ++i)
                linha << (q.Fields(i).IsNull() ? QVariant() : q.Fields(i).AsVariant());
            r << linha;
        }
        return r;
    });
}

QString TextoComValores(db::Query& q)
{
    try {
        // If the values cannot be put into the text, the bare statement is returned, so a caller
        // that is reporting an error does not get a second one from here.
        return GetSQLtextComParametros(q, true);
    } catch (...) {
        return q.SQLText();
    }
}

bool ChaveDuplicada(const std::exception& e) { return ChaveJaUsada(e); }

int ProximoComRepeticao(TdmGlobal& dm, const QString& maximo, const QVariantList& valores,
                        const std::function<void(int numero)>& inserir)
{
    int ultimo = 0;
    return int(InsereNumerado(
        [&]() -> qint64 {
            // Counts on from the last number tried as well as from the database. If the maximum
            // reads 7, the first try is 8; if 8 is taken but this transaction still reads 7, the
            // next try is 9 and not 8 again.
            ultimo = std::max(ultimo + 1, Valor(dm, maximo, valores).toInt() + 1);
            return ultimo;
        },
        [&](qint64 n) { inserir(int(n)); }));
}

void NumeraNaChave(db::DataSet& ds, const QString& campo, const std::function<int()>& proximo)
{
    // Held by shared pointer because the handler outlives this function and its copies must count
    // together.
    auto tentativas = std::make_shared<int>(0);
    ds.OnPostError = [campo, proximo, tentativas](db::DataSet& d, db::EDatabaseError& e, db::DataAction& acao) {
        // The order matters: `&&` stops early, so only a duplicate key during an insert raises the
        // counter. Other errors, and the attempt that reaches the limit, leave `acao` as it came.
        if (d.State() != db::DataSetState::dsInsert || !ChaveDuplicada(e) || ++*tentativas >= tentativasNumeracao) {
            *tentativas = 0;
            return;
        }
        db::Field& f = d.FieldByName(campo);
        // Moves past the number that just failed even if `proximo` still returns it: 12 in the
        // field and 12 from `proximo` give 13, while 15 from `proximo` gives 15.
        f.SetAsInteger(std::max(f.AsInteger() + 1, proximo()));
        acao = db::DataAction::daRetry;
    };
}

// ---------------------------------------------------------------- the unit of work
bool EmUnidade(TdmGlobal& dm) { return dm.EmUnidade(); }

void ConfirmaRetendo(TdmGlobal& dm) { dm.ConfirmaRetendo(); }

void UmaUnidade(TdmGlobal& dm, const QString& ponto, const std::function<void()>& corpo) { dm.UmaUnidade(ponto, corpo); }

void Audita(TdmGlobal& dm, const QString& acao, const QString& observacao, const QString& tabela)
{
    dm.GravaLog(IbUserName, acao, observacao, tabela, QDate::currentDate(), QTime::currentTime());
}

// ---------------------------------------------------------------- texts
QString TextoValor(double valor, const char* formato) { return db::FormatFloat(QString::fromLatin1(formato), valor); }

// Cuts the time off, so 14:30 on a day becomes 00:00 of that day; an invalid date becomes a null
// variant.
QVariant DiaSQL(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    return QDateTime(d.date(), QTime(0, 0));
}

// Pads to six digits without cutting: 42 gives "000042" and 1234567 stays at seven digits.
QString Codigo6(qint64 numero) { return QString("%1").arg(numero, 6, 10, QChar('0')); }

} // namespace financeiro

namespace financeiro {

// One shared instance, built on the first call, so it can be used during static initialisation
// whatever the order of the source files.
TRotinasPrevisaoRecibo& RotinasPrevisaoRecibo()
{
    static TRotinasPrevisaoRecibo r;
    return r;
}

TJanelasFinanceiro& JanelasFinanceiro()
{
    static TJanelasFinanceiro j;
    return j;
}

void RotinaAusente(const QString& rotina) { Log("[" + rotina + "]", rotina + " ausente"); }

namespace {

void PoeNaJuntada(db::Field* f, const QVariant& valor)
{
    // A dataset whose select lacks the column is accepted, and the value is then dropped.
    if (!f)
        return;
    const bool somenteLeitura = f->ReadOnly;
    f->ReadOnly = false;
    try {
        f->SetValue(valor);
    } catch (...) {
        // The flag is put back on the error path too, otherwise a failed assignment would leave
        // the field writable.
        f->ReadOnly = somenteLeitura;
        throw;
    }
    f->ReadOnly = somenteLeitura;
}

} // namespace

void PoeJuntada(db::DataSet& ds, const QString& campo, const QVariant& valor) { PoeNaJuntada(ds.FindField(campo), valor); }

void PoeJuntada(db::DataSet& ds, const char* campo, const QVariant& valor) { PoeNaJuntada(ds.FindField(campo), valor); }

QString ValoresDaLinha(db::DataSet& ds)
{
    QStringList r;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const db::Field& f = ds.Fields(i);
        // Calculated or joined columns and NULLs are left out, so the text looks like "A=1; B=2".
        if (f.Kind == db::FieldKind::fkData && !f.IsNull())
            r << f.FieldName + "=" + f.AsString();
    }
    return r.join("; ");
}

bool SenhaLiberacaoConfere(const QString& digitada)
{
    const QString gravada = dmGlobal ? dmGlobal->ParamEmpresa("SENHAMORREL") : QString();
    if (gravada.trimmed().isEmpty())
        return digitada.isEmpty();
    return os::VerifyPassword(digitada, gravada);
}

double ValorDigitado(const QString& texto)
{
    const std::optional<double> v = TextoParaNumero(texto);
    if (!v)
        MostraAviso(QString("Valor %1 inválido.").arg(texto), true);
    return *v;
}

// Spaces around the number are accepted and leading zeros are lost: " 007 " gives 7. Text that is
// not wholly a number, such as "12-A", gives NULL.
QVariant NumeroDocumento(const QString& documento)
{
    bool ok = false;
    const qint64 n = documento.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

} // namespace financeiro
