#pragma once
// What the vehicle, cargo, tyre, shipping, manifest, purchase and agenda registers of the auxiliary data module
// share: their fields declared from tables of rows, the texts their codes show, audit rows, lookups with bound
// values and the keys drawn again when the row is written.
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <initializer_list>
#include <vector>

class QueryOut;

// A column of a dataset: name, type, size, caption, display and edit format, edit mask.
struct CampoOut {
    const char* nome;
    db::FieldType tipo;
    int tamanho = 0;
    const char* rotulo = "";
    const char* formato = nullptr;
    const char* mascara = nullptr;
};
// Declares the columns on the query; answers their names, in order.
QStringList DeclaraCamposOut(db::Query& q, std::initializer_list<CampoOut> campos);
QStringList DeclaraCamposOut(db::Query& q, const std::vector<CampoOut>& campos);

// The text a column shows for a code; a row without code is the text of every other code.
struct TextoColunaOut {
    const char* coluna;
    const char* codigo;   // nullptr: any other code
    const char* texto;
};
// Binds one GetText to every column the table names; a code without a row shows nothing.
void MostraTextosOut(db::DataSet& ds, const std::vector<TextoColunaOut>& textos);
// The text of a column's code as the table gives it.
QString TextoCodigoOut(const std::vector<TextoColunaOut>& textos, const QString& coluna, const QString& codigo);

// An audit row of the logged-in user, dated now.
void GravaLogOut(const QString& acao, const QString& tabela, const QString& observacao = {});
// The first column of the first row of the statement with its values bound, on the main transaction (so a
// unit's rows are seen); null when none.
QVariant ConsultaOut(const QString& sql, const QVariantMap& valores = {});
// The highest value of the column plus one (1 for an empty table).
int ProximoCodigoOut(const QString& coluna, const QString& tabela);
// Keys drawn again when an inserted row is written (the new-record number is only what the window shows), and
// once more when another station took it. Call after BeforePost is set.
void NumeraNaGravacaoOut(db::Query& q, const QString& coluna, const QString& tabela);
// Closes the query, gives it the statement (traced under the tag when given) and opens it.
void ReabreOut(db::Query& q, const QString& sql, const QString& tag = {});
// After its trace mark on opening, the dataset takes the data module's display formats for the fields without one.
void MascarasAposAbrirOut(db::DataSet& ds);
// The dataset joins the main connection and transaction.
void ConectaOut(std::initializer_list<db::Query*> queries);
