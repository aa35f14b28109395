// One unit of work on the main transaction: savepoints for the nesting, one commit at the outermost level,
// the actions that must follow that commit, and the transaction of the routines that commit on their own.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The savepoint of a unit: its name as an identifier, with the level so that a unit nested in one of
// the same name never replaces the outer savepoint. Firebird 3 takes 31 characters.
QString NomeSavepoint(const QString& ponto, int nivel)
{
    QString nome;
    for (const QChar c : ponto.toUpper())
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            nome += c;
    if (nome.isEmpty() || nome.front().isDigit())
        nome.prepend('U');
    const QString sufixo = "_" + QString::number(nivel);
    return nome.left(31 - sufixo.size()) + sufixo;
}

} // namespace

bool TdmGlobal::EmUnidade() const { return d->nivelUnidade > 0; }

void TdmGlobal::ConfirmaRetendo()
{
    if (!EmUnidade() && IBTransaction1.InTransaction())
        IBTransaction1.CommitRetaining();
}

void TdmGlobal::AposConfirmar(std::function<void()> acao)
{
    if (!acao)
        return;
    if (EmUnidade())
        d->aposConfirmar.push_back(std::move(acao));
    else
        acao();
}

void TdmGlobal::UmaUnidade(const QString& ponto, const std::function<void()>& corpo)
{
    const int nivel = d->nivelUnidade + 1;
    const bool externa = nivel == 1;
    const QString savepoint = NomeSavepoint(ponto, nivel);
    const size_t acoesAntes = d->aposConfirmar.size();
    TraceScope t("[TdmGlobal.UmaUnidade]");
    t(savepoint);
    if (!IBTransaction1.InTransaction())
        IBTransaction1.StartTransaction();
    Database1.ExecuteImmediate("savepoint " + savepoint, &IBTransaction1);
    d->nivelUnidade = nivel;
    try {
        corpo();
        Database1.ExecuteImmediate("release savepoint " + savepoint + " only", &IBTransaction1);
    } catch (...) {
        d->nivelUnidade = nivel - 1;
        d->aposConfirmar.resize(acoesAntes);
        t("Desfeita: " + savepoint);
        try {
            Database1.ExecuteImmediate("rollback to savepoint " + savepoint, &IBTransaction1);
            Database1.ExecuteImmediate("release savepoint " + savepoint + " only", &IBTransaction1);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("UmaUnidade", e, savepoint);
            // the savepoint is lost: the outermost unit still leaves nothing of itself behind
            if (externa && IBTransaction1.InTransaction()) {
                try {
                    IBTransaction1.RollbackRetaining();
                } catch (const std::exception& e2) {
                    TratarExcecaoBanco("UmaUnidade", e2, savepoint);
                }
            }
        }
        throw;
    }
    d->nivelUnidade = nivel - 1;
    if (!externa)
        return;

    std::vector<std::function<void()>> acoes = std::move(d->aposConfirmar);
    d->aposConfirmar.clear();
    try {
        IBTransaction1.CommitRetaining();
    } catch (...) {
        try {
            IBTransaction1.RollbackRetaining();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("UmaUnidade", e, savepoint);
        }
        throw;
    }
    t("Confirmada: " + savepoint);
    // the rows are committed: every follow-up runs, the first failure is the caller's to show
    std::exception_ptr primeira;
    for (std::function<void()>& acao : acoes) {
        try {
            acao();
        } catch (...) {
            if (!primeira)
                primeira = std::current_exception();
        }
    }
    if (primeira)
        std::rethrow_exception(primeira);
}

db::Transaction& TdmGlobal::TransacaoComitando() { return EmUnidade() ? IBTransaction1 : Trans_up; }

void TdmGlobal::GravaComitando(const QString& ponto, const std::function<void(db::Transaction&)>& corpo)
{
    if (EmUnidade()) {
        UmaUnidade(ponto, [&] { corpo(IBTransaction1); });
        return;
    }
    try {
        if (!Trans_up.InTransaction())
            Trans_up.StartTransaction();
        corpo(Trans_up);
        Trans_up.Commit();
    } catch (...) {
        try {
            if (Trans_up.InTransaction())
                Trans_up.Rollback();
        } catch (...) {
        }
        throw;
    }
}
