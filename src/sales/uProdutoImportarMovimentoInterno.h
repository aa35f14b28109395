#pragma once
// Helpers the text import's files share (not for other folders).
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace db { class Query; }

namespace importacao {

// A lookup of one value by :P1, prepared once for a whole run and answered from memory for a value it already
// answered (a file names the same few products on thousands of lines). A failure is reported under the routine
// and answers an invalid value, as Consulta does.
class ConsultaGuardada {
public:
    ConsultaGuardada(QString rotina, QString sql);
    ~ConsultaGuardada();
    QVariant operator()(const QString& valor);
    // A value the run itself wrote (a customer created by the line before).
    void Guarda(const QString& valor, const QVariant& resposta) { respostas_.insert(valor, resposta); }

private:
    QString rotina_, sql_;
    std::unique_ptr<db::Query> q_;
    QHash<QString, QVariant> respostas_;
};

// The first column of the first row of a statement with :P1, :P2 ... bound in order, on the main transaction
// (rows the run posted are seen); a failure is reported under the routine and answers an invalid value.
QVariant Consulta(const QString& rotina, const QString& sql, const QVariantList& valores = {});
// The first row as column -> value; empty when there is none (or after the reported failure).
QVariantMap Linha(const QString& rotina, const QString& sql, const QVariantList& valores = {});
// The same for a row (column -> value, empty when there is none).
class ConsultaLinhaGuardada {
public:
    ConsultaLinhaGuardada(QString rotina, QString sql);
    ~ConsultaLinhaGuardada();
    QVariantMap operator()(const QString& valor);

private:
    QString rotina_, sql_;
    std::unique_ptr<db::Query> q_;
    QHash<QString, QVariantMap> respostas_;
};

// The shortest decimal text of a number, with the decimal comma.
QString TextoNumero(double v);
// A text read with the decimal comma, as the user types numbers ("12,5"; "1.234,56" and "12.5" are none); "nan",
// "inf" and a number too large come back as read, for the check of their column to refuse.
std::optional<double> NumeroVirgula(const QString& texto);

} // namespace importacao
