// Statements of the sales rules with their values bound in order.
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "platform/db/FieldFormat.h"
#include <QChar>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace {

QVariant Ligado(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v; }

} // namespace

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
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quExecVendas");
    Prepara(q, sql, valores);
    q.ExecSQL();
}

QVariant vendas::Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quValorVendas");
    Prepara(q, sql, valores);
    q.Open();
    if (q.IsEmpty() || q.FieldCount() == 0 || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).AsVariant();
}

void vendas::Abre(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    Prepara(q, sql, valores);
    q.Open();
}

QString vendas::TextoMoeda(double valor) { return db::FormatFloat("###,###,###,###,##0.00", valor); }
