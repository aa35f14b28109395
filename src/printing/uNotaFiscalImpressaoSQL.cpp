/*
 * Runs the small SQL lookups behind the printed invoice and formats what they return. Callers pass
 * SQL with "?" marks and a list of values; nfimpPrepara turns the marks into named parameters, and
 * Valor, Lista and Abre run the query. Texto and Numero convert the result of Valor, where no row
 * or a NULL ends as blank text or zero.
 */
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include <QMetaType>
#include <utility>

namespace {

// Marks and values pair by position: "a = ? and b = ?" becomes "a = :P1 and b = :P2". A "?" inside
// a quoted literal is replaced and counted too.
void nfimpPrepara(db::Query& q, const QString& sql, const QVariantList& valores)
{
    QString texto;
    int n = 0;
    for (const QChar c : sql)
        texto += c == '?' ? QString(":P%1").arg(++n) : QString(c);
    q.SetSQLText(texto);
    for (int i = 0; i < n && i < valores.size(); ++i) {
        // An empty string is bound as NULL, so "col = ?" with a blank value matches no row.
        const QVariant& v = valores[i];
        q.ParamByName(QString("P%1").arg(i + 1))
            .SetValue(v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v);
    }
}

} // namespace

QVariant nfimp::Valor(const QString& sql, const QVariantList& valores, bool leitura)
{
    db::Query q(&dmGlobal->Database1, leitura ? &dmGlobal->TransSel : &dmGlobal->IBTransaction1, "quValorImpressao");
    // The read transaction is started on demand and stays open when the query ends.
    if (leitura && !dmGlobal->TransSel.InTransaction())
        dmGlobal->TransSel.StartTransaction();
    nfimpPrepara(q, sql, valores);
    q.Open();
    if (q.IsEmpty() || q.FieldCount() == 0 || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).AsVariant();
}

QString nfimp::Texto(const QString& sql, const QVariantList& valores) { return Valor(sql, valores).toString(); }

double nfimp::Numero(const QString& sql, const QVariantList& valores) { return Valor(sql, valores).toDouble(); }

QStringList nfimp::Lista(const QString& sql, const QVariantList& valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quListaImpressao");
    nfimpPrepara(q, sql, valores);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

void nfimp::Abre(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    nfimpPrepara(q, sql, valores);
    q.Open();
}

QString nfimp::F(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

QString nfimp::Mascara(const QString& mascara, double v) { return db::FormatFloat(mascara, v); }

bool nfimp::Vazio(const QString& s) { return s.trimmed().isEmpty(); }

QString nfimp::TextoCFOP(const QString& codigo)
{
    // "05102" gives "5.102" and "63101" gives "63.101"; text that is no whole number, blank
    // included, comes back untouched.
    QString t = codigo.trimmed();
    bool ok = false;
    t.toLongLong(&ok);
    if (!ok)
        return codigo;
    // the register keeps the four digits behind a "0": its five characters are no five-digit code
    if (t.size() == 5 && t.startsWith('0'))
        t = t.mid(1);
    return t.size() == 5 ? t.mid(0, 2) + "." + t.mid(2, 3) : t.mid(0, 1) + "." + t.mid(1, 3);
}

namespace {

const db::Field* nfimpCampo(const db::DataSet& ds, const char* campo)
{
    return ds.Active() && !ds.IsEmpty() ? ds.FindField(campo) : nullptr;
}

} // namespace

QString nfimp::CampoTexto(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = nfimpCampo(ds, campo);
    return f ? f->AsString() : QString();
}

double nfimp::CampoNumero(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = nfimpCampo(ds, campo);
    return f ? f->AsFloat() : 0;
}

void nfimp::AbreNotaFiscal(db::Query& q, const QString& serie, const QString& documento, const QString& filial,
                           const QString& operacao, const QString& cliente)
{
    q.Close();
    q.ParamByName("Serie_Doc").SetAsString(serie);
    // Leading zeros go: "000123" is bound as "123", and text that is no number as "0". The query
    // must already hold SQL with these five parameter names.
    q.ParamByName("Documento").SetAsString(QString::number(documento.toLongLong()));
    q.ParamByName("Local_Doc").SetAsString(filial);
    q.ParamByName("Cod_Cli").SetAsString(cliente);
    q.ParamByName("Operacao_Doc").SetAsString(QString::number(operacao.toLongLong()));
    q.Open();
}

void nfimp::AvisaLayoutIncompleto(bool& avisou, const QString& arquivo, int linha, const QString& motivo)
{
    // Sets the caller's flag and tests its old value in one step, so one flag gives one warning.
    if (std::exchange(avisou, true))
        return;
    MostraAviso(QString::fromUtf8("Layout de impressão incompleto: o arquivo ") + arquivo +
                QString::fromUtf8(" não foi aplicado a partir da linha ") + QString::number(linha) + "." +
                (motivo.isEmpty() ? QString() : "\r" + motivo));
}
