#pragma once
// What only the sales folder shares between its files.
#include "sales/dmVendasCampos.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

class TdmGlobal;

namespace vendas {

// Detaches a handler for a while and puts it back whatever happens.
template <class F> class Desligado {
public:
    explicit Desligado(F& f) : f_(f), guardado_(f) { f_ = nullptr; }
    ~Desligado() { f_ = guardado_; }
    Desligado(const Desligado&) = delete;
    Desligado& operator=(const Desligado&) = delete;
private:
    F& f_;
    F guardado_;
};

// A looked-up value as text or number (null: "" or 0), and whether a dataset is being edited or inserted.
inline QString TextoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
inline double NumeroDe(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
inline bool EmEdicao(const db::DataSet& ds)
{
    return ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert;
}

// Declares the persistent fields of a dataset from its field table.
void DeclaraCampos(db::DataSet& ds, const std::vector<CampoVenda>& campos);

// Freight charged to the customer by the operation's OFSOMARFRETE and the order's freight mode.
bool RetornaFreteCobrar(const QString& operacao, const QString& frete);

// Statements of the sales rules on the main transaction, each "?" a parameter bound in order (an empty text
// binds null). Failures reach the caller: the rules that must not take a failed read for a value use them.
void Executa(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// The first column of the first row; a null QVariant when there is no row.
QVariant Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// Sets the statement on the query with its values bound (each "?" in order; an empty text binds null).
void Prepara(db::Query& q, const QString& sql, const QVariantList& valores);
// Opens the query on the statement with its values bound.
void Abre(db::Query& q, const QString& sql, const QVariantList& valores = {});

// The same statements run for every row of a loop: each text is prepared once on the main transaction and
// kept while the object lives; "?" bound in order as Executa and Abre bind them.
class Comandos {
public:
    explicit Comandos(TdmGlobal& dm) : dm_(dm) {}
    void Executa(const QString& sql, const QVariantList& valores = {});
    // Opened on the statement; stays open until the next call with the same text.
    db::Query& Abre(const QString& sql, const QVariantList& valores = {});
private:
    db::Query& Prepara(const QString& sql, const QVariantList& valores);
    TdmGlobal& dm_;
    std::map<QString, std::unique_ptr<db::Query>> q_;
};

// "###,###,###,###,##0.00" as the messages of the sales rules show amounts.
QString TextoMoeda(double valor);

} // namespace vendas
