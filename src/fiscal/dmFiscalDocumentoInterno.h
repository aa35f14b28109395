#pragma once
// Small helpers the document rules share (item save, lifecycle, totals, header, annulment, counts).
#include "platform/db/db.h"
#include <QApplication>
#include <QCursor>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QStringList>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace documento {

inline QString Texto(db::DataSet& ds, const char* c)
{
    db::Field* f = ds.FindField(c);
    return f ? f->AsString() : QString();
}
inline double Numero(db::DataSet& ds, const char* c)
{
    db::Field* f = ds.FindField(c);
    return f ? f->AsFloat() : 0.0;
}
// An older database may lack a tax column: what it cannot hold is left out.
inline void GravaNumero(db::DataSet& ds, const char* c, double v)
{
    if (db::Field* f = ds.FindField(c))
        f->SetAsFloat(v);
}
inline void GravaTexto(db::DataSet& ds, const char* c, const QString& v)
{
    if (db::Field* f = ds.FindField(c))
        f->SetAsString(v);
}
inline QString TextoM(const QVariantMap& m, const char* c) { return m.value(c).toString().trimmed(); }
inline double NumeroM(const QVariantMap& m, const char* c) { return m.value(c).toDouble(); }

// A code column holds digits; blanks read as null so that no row matches.
inline QVariant Codigo(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// A document number as the text columns of its satellites keep it: six digits ("000123").
inline QString NumeroDocumento(const QString& documento)
{
    bool ok = false;
    const qint64 n = documento.trimmed().toLongLong(&ok);
    return ok ? QString::number(n).rightJustified(6, '0') : documento.trimmed();
}
// An operation as the fiscal book keeps it: five digits ("00300").
inline QString CodigoLivro(const QString& operacao)
{
    bool ok = false;
    const qint64 n = operacao.trimmed().toLongLong(&ok);
    return ok ? QString::number(n).rightJustified(5, '0') : operacao.trimmed();
}
// The owner key of a document's observations (AUGC70OB kind "M"): branch + number + series + operation +
// customer.
inline QString ChaveObservacao(const QString& filial, const QString& documento, const QString& serie,
                               const QString& operacao, const QString& cliente)
{
    return filial + NumeroDocumento(documento) + serie + operacao.trimmed() + cliente;
}
// The entry kinds of an operation ("0", "5", "A", "D").
inline bool TipoEntrada(const QString& tipo)
{
    const QString t = tipo.trimmed();
    return t == "5" || t == "A" || t == "D" || t == "0";
}

// The five keys of the header's items (ACEM14IT rows of the document), bound in this order.
inline const char* CondicaoItens()
{
    return " It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE and It.COD_CLI = :COD_CLI and It.COD_OP = :COD_OP"
           " and It.MELOCAL = :MELOCAL ";
}
inline QVariantList ChaveItens(const QString& doc, const QString& serie, const QString& cli, const QString& op,
                               const QString& filial)
{
    return {Codigo(doc), serie, cli, Codigo(op), filial};
}

// The display lists of the header's coded columns (on each open of quMov) and of the fiscal book's.
void LigarListasCabecalho(db::DataSet& ds);
void LigarListasLivro(db::DataSet& ds);

// One field of a dataset declared as a row of data: name, type, size, caption, display format, required.
struct CampoCadastro {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    const char* formato = nullptr;
    bool obrigatorio = false;
    db::FieldKind tipoCampo = db::FieldKind::fkData;
};
// Declares the dataset's fields from its rows; answers the data columns' names, for its update object.
QStringList DeclaraCampos(db::DataSet& ds, const std::vector<CampoCadastro>& campos);

// True for the server's refusal of a repeated key.
bool ChaveDuplicada(const std::exception& e);
// A new row numbered as the highest + 1: when another station took the number first, the post takes the
// number `proximo` answers and tries again, up to `tentativas` posts in all.
void NumeraComRepeticao(db::DataSet& ds, const QString& campo, std::function<int()> proximo, int tentativas = 5);

// The hourglass while a routine runs (only where there is a screen), the normal cursor back in every case.
struct Ampulheta {
    const bool ativa = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    Ampulheta()
    {
        if (ativa)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Ampulheta()
    {
        if (ativa)
            QApplication::restoreOverrideCursor();
    }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

// A handler detached for a scope and given back whatever happens.
template <typename T>
class Desligado {
public:
    explicit Desligado(T& alvo) : alvo_(alvo), guardado_(std::exchange(alvo, T{})) {}
    ~Desligado() { alvo_ = std::move(guardado_); }
    Desligado(const Desligado&) = delete;
    Desligado& operator=(const Desligado&) = delete;
private:
    T& alvo_;
    T guardado_;
};

} // namespace documento
