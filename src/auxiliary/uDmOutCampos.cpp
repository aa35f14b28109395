/*
 * Turns rows of constants into dataset behaviour: DeclaraCamposOut adds the fields and hands back
 * their names, and other helpers attach handlers for code texts, keys and display formats.
 * NumeraNaGravacaoOut and MascarasAposAbrirOut wrap the handler present when they are called, so a
 * handler assigned later replaces theirs. Lookups, numbering and connections go through dmGlobal's
 * Database1 and IBTransaction1, so dmGlobal must exist before they run.
 */
#include "auxiliary/uDmOutCampos.h"
#include "auxiliary/uDmOut.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include <QDate>
#include <QTime>

QStringList DeclaraCamposOut(db::Query& q, const std::vector<CampoOut>& campos)
{
    QStringList nomes;
    for (const CampoOut& c : campos) {
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        // A null format or mask leaves the field's own setting untouched, which differs from
        // setting an empty one.
        if (c.formato)
            f.DisplayFormat = f.EditFormat = QString::fromUtf8(c.formato);
        if (c.mascara)
            f.EditMask = QString::fromUtf8(c.mascara);
        nomes << c.nome;
    }
    return nomes;
}

QStringList DeclaraCamposOut(db::Query& q, std::initializer_list<CampoOut> campos)
{
    // The explicit vector selects the other overload; passing campos itself would call this one
    // again without end.
    return DeclaraCamposOut(q, std::vector<CampoOut>(campos));
}

QString TextoCodigoOut(const std::vector<TextoColunaOut>& textos, const QString& coluna, const QString& codigo)
{
    const TextoColunaOut* outro = nullptr;
    for (const TextoColunaOut& t : textos) {
        if (coluna.compare(QLatin1String(t.coluna), Qt::CaseInsensitive) != 0)
            continue;
        // The row without code is only remembered, so an exact match further down still wins over
        // it.
        if (!t.codigo)
            outro = &t;
        else if (codigo == QLatin1String(t.codigo))
            return QString::fromUtf8(t.texto);
    }
    return outro ? QString::fromUtf8(outro->texto) : QString();
}

void MostraTextosOut(db::DataSet& ds, const std::vector<TextoColunaOut>& textos)
{
    QStringList colunas;
    for (const TextoColunaOut& t : textos)
        if (!colunas.contains(QLatin1String(t.coluna)))
            colunas << t.coluna;
    // The handlers keep a reference to textos, not a copy, so the table must outlive the dataset.
    for (const QString& c : colunas)
        ds.FieldByName(c).OnGetText = [&textos](db::Field& f, QString& texto, bool) {
            texto = TextoCodigoOut(textos, f.FieldName, f.AsString());
        };
}

void GravaLogOut(const QString& acao, const QString& tabela, const QString& observacao)
{
    dmGlobal->GravaLog(IbUserName, acao, observacao, tabela, QDate::currentDate(), QTime::currentTime());
}

QVariant ConsultaOut(const QString& sql, const QVariantMap& valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsultaOut");
    q.SetSQLText(sql);
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        q.ParamByName(i.key()).SetValue(i.value());
    q.Open();
    // An empty result is tested first, so the first field is read only when a row exists.
    return q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).AsVariant();
}

int ProximoCodigoOut(const QString& coluna, const QString& tabela)
{
    return ConsultaOut("select coalesce(max(" + coluna + "), 0) + 1 from " + tabela).toInt();
}

void NumeraNaGravacaoOut(db::Query& q, const QString& coluna, const QString& tabela)
{
    auto numera = [coluna, tabela](db::DataSet& ds) {
        ds.FieldByName(coluna).SetAsInteger(ProximoCodigoOut(coluna, tabela));
    };
    auto antes = q.BeforePost;
    // The key is drawn before the earlier handler runs, so that handler sees the final number; an
    // edited row keeps its key.
    q.BeforePost = [antes, numera](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert)
            numera(ds);
        if (antes)
            antes(ds);
    };
    NumeraAoGravar(q, numera, 1, QStringLiteral("Código já utilizado por outro usuário. Grave novamente."));
}

void ConectaOut(std::initializer_list<db::Query*> queries)
{
    for (db::Query* q : queries) {
        q->SetDatabase(&dmGlobal->Database1);
        q->SetTransaction(&dmGlobal->IBTransaction1);
    }
}

void ReabreOut(db::Query& q, const QString& sql, const QString& tag)
{
    q.Close();
    q.SetSQLText(sql);
    if (!tag.isEmpty())
        Log(tag, sql);
    q.Open();
}

void MascarasAposAbrirOut(db::DataSet& ds)
{
    auto trace = ds.AfterOpen;
    ds.AfterOpen = [trace](db::DataSet& d) {
        if (trace)
            trace(d);
        dmGlobal->SetaMascaraFieldSemDisplay(d);
    };
}
