#include "invoicing/uNotaFiscalInterno.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include <QChar>
#include <QMetaType>
#include <QStringView>
#include <map>
#include <memory>
#include <vector>

namespace {

QVariant Ligado(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v; }

// "P1", "P2", ... made once, not a string per parameter of every row (nor a copy of one: each is used at once)
const QString& NomeMarca(int i)
{
    static const std::vector<QString> nomes = [] {
        std::vector<QString> v;
        for (int n = 1; n <= 256; ++n)
            v.push_back(QString("P%1").arg(n));
        return v;
    }();
    if (i < int(nomes.size()))
        return nomes[size_t(i)];
    thread_local QString alem;
    alem = QString("P%1").arg(i + 1);
    return alem;
}

// The rules' look-ups and statements, each text prepared once for the session: an invoice's lines and a
// return's items run the same few for every row. Each is closed before its call returns, so none is in use when
// the kept ones are let go.
db::Query& Comando(const QString& sql, const QVariantList& valores)
{
    bool novo = false;
    db::Query& q = ComandoDaSessao(*dmGlobal, QStringLiteral("ComandosNotaFiscalSessao"), "quComandoNotaFiscal", sql, novo);
    nf::Prepara(q, sql, valores);
    return q;
}

// The values of the first `marcas` marks ("?" made ":P1", ":P2", ...), in their order.
void LigaMarcas(db::Query& q, const QVariantList& valores, int marcas)
{
    // the marks are the parameters in their order, unless the text names others of its own
    db::Params& p = q.GetParams();
    const bool emOrdem = p.Count() == marcas;
    for (int i = 0; i < marcas && i < valores.size(); ++i) {
        db::Param& param = emOrdem && p[i].Name == NomeMarca(i) ? p[i] : p.ByName(NomeMarca(i));
        param.SetValue(Ligado(valores[i]));
    }
}

} // namespace

void nf::Prepara(db::Query& q, const QString& sql, const QVariantList& valores)
{
    // one string grown in place: a string per character made every statement of a long run cost its length
    QString texto;
    texto.reserve(sql.size() + 16);
    int n = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < sql.size(); ++i)
        if (sql[i] == QChar('?')) {
            texto.append(QStringView(sql).mid(inicio, i - inicio));
            texto.append(QChar(':'));
            texto.append(NomeMarca(n++));
            inicio = i + 1;
        }
    texto.append(QStringView(sql).mid(inicio));
    if (q.SQLText() != texto)
        q.SetSQLText(texto);
    LigaMarcas(q, valores, n);
}

void nf::Liga(db::Query& q, const QVariantList& valores) { LigaMarcas(q, valores, int(q.GetParams().Count())); }

void nf::Executa(const QString& sql, const QVariantList& valores) { ExecutaContando(sql, valores); }

int nf::ExecutaContando(const QString& sql, const QVariantList& valores)
{
    db::Query& q = Comando(sql, valores);
    db::ClosedOnExit fecha(q);   // the kept statement, whichever way the call ends
    q.ExecSQL();
    return q.RowsAffected();
}

int nf::Reivindica(const QString& sql, const QVariantList& valores)
{
    try {
        return ExecutaContando(sql, valores);
    } catch (const db::EIBError& e) {
        if (ConflitoDeTrava(e))
            return 0;
        throw;
    }
}

QVariant nf::Valor(const QString& sql, const QVariantList& valores)
{
    db::Query& q = Comando(sql, valores);
    db::ClosedOnExit fecha(q);   // the kept statement, whichever way the call ends
    q.Open();
    if (q.IsEmpty() || q.FieldCount() == 0 || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).AsVariant();
}

QString nf::Texto(const QString& sql, const QVariantList& valores) { return Valor(sql, valores).toString(); }

double nf::Numero(const QString& sql, const QVariantList& valores) { return Valor(sql, valores).toDouble(); }

void nf::Abre(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    Prepara(q, sql, valores);
    q.Open();
}

QString nf::Seis(qint64 n) { return QString("%1").arg(n, 6, 10, QChar('0')); }

QString nf::Aspas(const QString& s) { return "'" + s + "'"; }

QString nf::MoedaTexto(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

QString nf::P(const char* parametro) { return dmGlobal->ParamEmpresa(parametro); }

QString nf::T(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = ds.FindField(campo);
    return f ? f->AsString() : QString();
}

double nf::N(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = ds.FindField(campo);
    return f ? f->AsFloat() : 0.0;
}

QString nf::D(const db::DataSet& ds)
{
    const db::Field* f = ds.FindField("DOCUMENTO");
    return f && !f->IsNull() ? Seis(f->AsVariant().toLongLong()) : QString();
}
