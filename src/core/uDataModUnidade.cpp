// One unit of work on the main transaction: savepoints for the nesting, one commit at the outermost level,
// the actions that must follow that commit, and the transaction of the routines that commit on their own.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "platform/db/DataSet.h"
#include <QChar>
#include <QString>
#include <QStringLiteral>
#include <algorithm>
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

// What undone units left in the session besides their rows: the edits begun after `marca` are cancelled, then the
// state they found is given back (`restauradores` innermost unit first). A failure here is traced: the rows are
// undone already.
void DeixaSessaoLimpa(quint64 marca, const std::vector<std::function<void()>>& restauradores, const QString& ponto)
{
    for (db::DataSet* ds : db::EditedSince(marca)) {
        try {
            Log("[TdmGlobal.UmaUnidade]", "Edição cancelada: " + ds->Name);
            ds->Cancel();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("UmaUnidade", e, "Cancelar " + ds->Name);
        }
    }
    for (const std::function<void()>& r : restauradores) {
        try {
            r();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("UmaUnidade", e, ponto);
        }
    }
}

// A savepoint statement of the main transaction, kept prepared by its text: every save of a title opens and
// releases one, and parsing the same text anew each time cost more than running it.
void ExecutaPontoDaUnidade(TdmGlobal& dm, const QString& sql)
{
    bool novo = false;
    db::Query& q = ComandoDaSessao(dm, QStringLiteral("PontosDaUnidade"), "quPontoUnidade", sql, novo);
    if (novo)
        q.SetSQLText(sql);
    q.ExecSQL();
}

} // namespace

int TdmGlobal::RegistrarEstadoUnidade(std::function<std::function<void()>()> guarda)
{
    const int registro = ++d->proximoEstadoUnidade;
    d->estadosUnidade[registro] = std::move(guarda);
    return registro;
}

void TdmGlobal::RemoverEstadoUnidade(int registro) { d->estadosUnidade.erase(registro); }

std::vector<std::function<void()>> TdmGlobal::Restauradores(size_t desde) const
{
    std::vector<std::function<void()>> r;
    for (size_t i = d->unidades.size(); i-- > desde;)
        for (auto it = d->unidades[i].restauradores.rbegin(); it != d->unidades[i].restauradores.rend(); ++it)
            r.push_back(*it);
    return r;
}

bool TdmGlobal::EmUnidade() const { return !d->unidades.empty(); }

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

int TdmGlobal::AbreUnidade(const QString& ponto)
{
    const int nivel = int(d->unidades.size()) + 1;
    const QString savepoint = NomeSavepoint(ponto, nivel);
    Log("[TdmGlobal.UmaUnidade]", savepoint);
    if (!IBTransaction1.InTransaction())
        IBTransaction1.StartTransaction();
    ExecutaPontoDaUnidade(*this, "savepoint " + savepoint);
    Impl::UnidadeAberta u{savepoint, d->aposConfirmar.size(), db::EditMark(), {}};
    for (const auto& [registro, guarda] : d->estadosUnidade)
        if (guarda)
            if (std::function<void()> r = guarda())
                u.restauradores.push_back(std::move(r));
    d->unidades.push_back(std::move(u));
    return nivel;
}

void TdmGlobal::DesfazUnidade(int token)
{
    if (token < 1 || token > int(d->unidades.size()))
        return;
    const Impl::UnidadeAberta u = d->unidades[size_t(token - 1)];
    const std::vector<std::function<void()>> restauradores = Restauradores(size_t(token - 1));
    const bool externa = token == 1;
    d->unidades.resize(size_t(token - 1));
    d->aposConfirmar.resize(std::min(d->aposConfirmar.size(), u.acoesAntes));
    Log("[TdmGlobal.UmaUnidade]", "Desfeita: " + u.savepoint);
    try {
        ExecutaPontoDaUnidade(*this, "rollback to savepoint " + u.savepoint);
        ExecutaPontoDaUnidade(*this, "release savepoint " + u.savepoint + " only");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UmaUnidade", e, u.savepoint);
        // the savepoint is lost: the outermost unit still leaves nothing of itself behind
        if (externa && IBTransaction1.InTransaction()) {
            try {
                IBTransaction1.RollbackRetaining();
            } catch (const std::exception& e2) {
                TratarExcecaoBanco("UmaUnidade", e2, u.savepoint);
            }
        }
    }
    DeixaSessaoLimpa(u.marcaEdicao, restauradores, u.savepoint);
}

void TdmGlobal::ConcluiUnidade() { ConcluiUnidade(int(d->unidades.size())); }
void TdmGlobal::DesfazUnidade() { DesfazUnidade(int(d->unidades.size())); }

void TdmGlobal::ConcluiUnidade(int token)
{
    if (token < 1 || token > int(d->unidades.size()))
        return;
    if (token != 1) {
        // a unit opened inside this one and left open closes with it
        while (int(d->unidades.size()) > token) {
            const QString interno = d->unidades.back().savepoint;
            d->unidades.pop_back();
            ExecutaPontoDaUnidade(*this, "release savepoint " + interno + " only");
        }
        const QString savepoint = d->unidades.back().savepoint;
        try {
            ExecutaPontoDaUnidade(*this, "release savepoint " + savepoint + " only");
        } catch (...) {
            DesfazUnidade(token);
            throw;
        }
        d->unidades.pop_back();
        return;
    }
    // the outermost unit's commit ends every savepoint of the transaction, its own and any left open inside it:
    // none is released one by one before it
    const QString savepoint = d->unidades.front().savepoint;
    const quint64 marca = d->unidades.front().marcaEdicao;
    const std::vector<std::function<void()>> restauradores = Restauradores(0);
    d->unidades.clear();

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
        DeixaSessaoLimpa(marca, restauradores, savepoint);
        throw;
    }
    Log("[TdmGlobal.UmaUnidade]", "Confirmada: " + savepoint);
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

void TdmGlobal::UmaUnidade(const QString& ponto, const std::function<void()>& corpo)
{
    TraceScope t("[TdmGlobal.UmaUnidade]");
    const int token = AbreUnidade(ponto);
    try {
        corpo();
    } catch (...) {
        DesfazUnidade(token);
        throw;
    }
    ConcluiUnidade(token);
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
