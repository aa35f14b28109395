// Statements of the sales rules with their values bound in order.
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "platform/db/FieldFormat.h"
#include <QChar>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <map>
#include <memory>

namespace {

// An empty text is bound as NULL; values of other types pass unchanged, a zero included.
QVariant Ligado(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v; }

// The look-ups and statements of the sales rules, each text prepared once for the session: an order's items run
// the same few of them for every item (a file import, thousands).
db::Query& ComandoSessao(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    bool novo = false;
    db::Query& q = ComandoDaSessao(dm, QStringLiteral("ComandosVendasSessao"), "quComandosVendas", sql, novo);
    if (novo) {
        vendas::Prepara(q, sql, valores);
        return q;
    }
    // The statement is already prepared here, so only its values change. A parameter without a
    // value gets NULL, or it would keep the one from the previous call.
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(i < valores.size() ? Ligado(valores[i]) : QVariant());
    return q;
}

} // namespace

// Each "?" becomes a numbered parameter: "A = ? and B = ?" turns into "A = :P1 and B = :P2", and
// valores[0] goes to P1. Every "?" counts, so the text must hold none inside a literal.
void vendas::Prepara(db::Query& q, const QString& sql, const QVariantList& valores)
{
    QString texto;
    int n = 0;
    for (const QChar c : sql)
        texto += c == '?' ? QString(":P%1").arg(++n) : QString(c);
    q.SetSQLText(texto);
    for (int i = 0; i < n && i < valores.size(); ++i)
        q.ParamByName(QString("P%1").arg(i + 1)).SetValue(Ligado(valores[i]));
}

db::Query& vendas::Comandos::Prepara(const QString& sql, const QVariantList& valores)
{
    // The reference is to the map's own slot, which is null on the first use of a text; filling it
    // below keeps the query for later calls. Two calls with the same text share one query, so the
    // second closes the first one's result.
    std::unique_ptr<db::Query>& q = q_[sql];
    if (!q) {
        q = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quComandosVendas");
        vendas::Prepara(*q, sql, valores);
        return *q;
    }
    q->Close();
    // the parameters stand in the order of their "?"
    db::Params& p = q->GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(i < valores.size() ? Ligado(valores[i]) : QVariant());
    return *q;
}

void vendas::Comandos::Executa(const QString& sql, const QVariantList& valores) { Prepara(sql, valores).ExecSQL(); }

db::Query& vendas::Comandos::Abre(const QString& sql, const QVariantList& valores)
{
    db::Query& q = Prepara(sql, valores);
    q.Open();
    return q;
}

void vendas::Executa(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    ComandoSessao(dm, sql, valores).ExecSQL();
}

// Answers the first column of the first row. No row and a NULL column both give an invalid
// QVariant, so the caller can't tell them apart.
QVariant vendas::Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    db::Query& q = ComandoSessao(dm, sql, valores);
    q.Open();
    QVariant r;
    if (!q.IsEmpty() && q.FieldCount() > 0 && !q.Fields(0).IsNull())
        r = q.Fields(0).AsVariant();
    // The query is shared by the session, so the value is taken out before the result is closed.
    q.Close();
    return r;
}

void vendas::Abre(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    Prepara(q, sql, valores);
    q.Open();
}

QString vendas::TextoMoeda(double valor) { return db::FormatFloat("###,###,###,###,##0.00", valor); }
