/*
 * Runs the statements that build and test the database schema, and reports their failures.
 * Existence and version questions are answered by a Retrato, a snapshot of the system tables, and
 * the statement services pass it the text they run so that it can follow the changes. Ordinary
 * work goes through IBTransaction1 and stays pending until CommitRetaining, while ExecutaSQLComita
 * and the default error report use Trans_up. Callbacks in the context supply the windows, the
 * trace and the error handling; without them there are defaults or silence. What a test answers
 * when the system tables cannot be read differs from test to test, and the creators depend on it.
 */
#include "Esquema.h"
#include "Retrato.h"
#include "core/uExcecao.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

namespace schema {

// The pointer goes into this definition's own vector, so it lasts only as long as the definition
// and its column list stay unchanged.
const ColumnDef* TableDef::Column(const char* columnName) const
{
    for (const auto& c : columns)
        if (QString(c.name).compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The count of exceptions in flight is taken at the start, so that the destructor can tell a new
// one from one that was already unwinding.
Rastro::Rastro(const Esquema& e, QString tag) : e_(e), tag_(std::move(tag)), excecoes_(std::uncaught_exceptions())
{
    e_.Log(tag_, "***INICIO");
}
// An exception that leaves the routine skips its end line.
Rastro::~Rastro()
{
    // Started during another exception's unwinding, the count is 1 at both ends and the end line
    // is written; an exception leaving the routine itself raises it to 2 and the line is skipped.
    if (std::uncaught_exceptions() <= excecoes_)
        e_.Log(tag_, "***FIM");
}
void Rastro::operator()(const QString& texto) const { e_.Log(tag_, texto); }

// ---------------------------------------------------------------------------------------------------------

Esquema::Esquema(Contexto contexto) : ctx_(std::move(contexto))
{
    if (!ctx_.Database1)
        throw std::logic_error("schema::Esquema needs a connection");
    // A caller with no transactions of its own (scripts/newdb) gets the data module's kind.
    auto nova = [this](const char* nome) {
        auto t = std::make_unique<db::Transaction>(ctx_.Database1, nome);
        // With nowait a lock conflict fails at once instead of hanging the caller, and
        // read_committed lets each transaction see what the other has committed.
        t->Params = QStringList{"read_committed", "rec_version", "nowait"};
        t->DefaultAction = db::TransactionAction::CommitRetaining;
        proprias_.push_back(std::move(t));
        // The vector owns the transaction through a unique_ptr, so this raw pointer stays valid
        // when the vector grows.
        return proprias_.back().get();
    };
    // Only a missing transaction is created. One supplied by the caller does not enter proprias_,
    // so the destructor neither commits nor frees it.
    if (!ctx_.IBTransaction1)
        ctx_.IBTransaction1 = nova("IBTransaction1");
    if (!ctx_.Trans_up)
        ctx_.Trans_up = nova("Trans_up");
    // Built last because it reads through IBTransaction1, which has to exist by now. Sharing that
    // transaction lets it see schema changes not yet committed.
    cat_ = std::make_unique<Retrato>(ctx_.Database1, ctx_.IBTransaction1);
}

Esquema::~Esquema()
{
    // The snapshot goes first because it uses a transaction that may be freed below. Work still
    // pending in an owned transaction is committed, and a failure there is swallowed because a
    // destructor must not throw.
    cat_.reset();
    for (auto& t : proprias_)
        try {
            if (t->InTransaction())
                t->Commit();
        } catch (...) {
        }
}

bool Esquema::UsuarioMestre() const
{
    QString u = ctx_.IbUserName.isEmpty() ? ctx_.Database1->ParamValue("user_name") : ctx_.IbUserName;
    u = u.trimmed().toUpper();
    // The emptiness test keeps an unset UsuarioPrivilegiado from matching an empty login name. A
    // login typed as " sysdba " passes, since it was trimmed and upper-cased.
    return u == "SYSDBA" || (!ctx_.UsuarioPrivilegiado.isEmpty() && u == ctx_.UsuarioPrivilegiado.toUpper());
}

void Esquema::DescartarCatalogo() { cat_->Descartar(); }
int Esquema::ConsultasCatalogo() const { return cat_->Consultas(); }
int Esquema::AlteracoesEsquema() const { return cat_->Alteracoes(); }
void Esquema::SimularFalhaCatalogo(std::function<bool()> falhar)
{
    cat_->falhar = std::move(falhar);
    // Discarded after the function is installed, so that answers learnt earlier do not hide its
    // effect.
    cat_->Descartar();
}

void Esquema::Log(const QString& tag, const QString& texto) const
{
    // "X" is logged as "[X]", while a tag that already opens with a bracket is kept as it is.
    if (ctx_.Log)
        ctx_.Log(tag.startsWith('[') ? tag : '[' + tag + ']', texto);
}

void Esquema::MostraAviso(const QString& texto) const
{
    Log("TdmGlobal.MostraAviso", texto);
    if (ctx_.MostraAviso)
        ctx_.MostraAviso(texto);
}

void Esquema::MostraErro(const QString& texto) const
{
    // Traced before the callback, which may raise to end the action. Without a callback this
    // returns normally, so callers still need their own return after it.
    Log("TdmGlobal.MostraErro", "Mensagem:" + texto);
    if (ctx_.MostraErro)
        ctx_.MostraErro(texto);
}

void Esquema::Andamento(const QString& texto) const
{
    Log("TdmGlobal.PreparaSplashForm", texto);
    if (ctx_.Andamento)
        ctx_.Andamento(texto);
}

QString Esquema::MostraPergunta(const QString& pergunta, const QStringList& respostas) const
{
    // With no window to ask, the first answer is taken, so the order of respostas decides what an
    // unattended run does. An empty list gives an empty answer.
    QString r = ctx_.MostraPergunta ? ctx_.MostraPergunta(pergunta, respostas) : respostas.value(0);
    Log("MostraPergunta", "Pergunta:" + pergunta);
    Log("MostraPergunta", "Resposta:" + r);
    return r;
}

// Rethrows the stored exception to recover its type for TratarExcecao. A later successful script
// does not clear it, so the text is meaningful only right after ExecutaScriptSQL answers false. It
// is empty when nothing has failed yet.
QString Esquema::CausaUltimaFalha() const
{
    QString causa;
    try {
        if (ultimaFalha_)
            std::rethrow_exception(ultimaFalha_);
    } catch (const std::exception& e) {
        causa = TratarExcecao(e);
    } catch (...) {
    }
    return causa;
}

void Esquema::MostraFalhaCriacao(const QString& nome)
{
    MostraErro("Não foi possível criar " + nome + ".\r Causa do Erro " + CausaUltimaFalha());
}

QString Esquema::TratarExcecao(const std::exception& e) const
{
    return ctx_.TratarExcecao ? ctx_.TratarExcecao(e) : db::ExceptionMessage(e);
}

void Esquema::TratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& extra)
{
    // Called from catch blocks that go on to return a fallback value, so nothing may escape from
    // here. With a null e the text comes from extra.
    try {
        if (ctx_.TratarExcecaoBanco)
            ctx_.TratarExcecaoBanco(rotina, e, extra);
        else
            PadraoTratarExcecaoBanco(rotina, e, extra);
    } catch (...) {
        // the error report never raises
    }
}

// The error report without a data module (a new database, the schema tests): a trace block and one
// ARQLOGEXCEPT row in Trans_up through core's writer, committed at once.
void Esquema::PadraoTratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& extra)
{
    QString nome = rotina;
    // Log adds the brackets again, and the row below stores the bare routine name.
    nome.remove('[').remove(']');
    const QString texto = e ? "Exceção:\n" + db::ExceptionMessage(*e) + "\n\nMensagem Tratada:\n" + TratarExcecao(*e)
                            : extra;
    Log(nome, " EXCEPTION--> " + texto);
    // An action that was aborted on purpose leaves its trace but no row in the table.
    const QString minusculo = texto.toLower();
    if (minusculo.contains("operation aborted") || minusculo.contains("operação anulada"))
        return;
    if (relatando_)
        return;     // a failure while reporting is only traced
    // ExisteCampo below reports its own failures through this same routine. The flag stops that
    // from recursing, and the guard clears it on each way out, exceptions included.
    struct Guarda { bool& b; Guarda(bool& x) : b(x) { b = true; } ~Guarda() { b = false; } } guarda(relatando_);
    if (ExisteCampo("ARQLOGEXCEPT", "EXCCODIGO") != Existencia::Sim)
        return;     // not created yet: the insert could only fail
    QString classe = e ? db::ExceptionClassName(*e) : QString();
    // A null e is fine here: dynamic_cast of a null pointer gives null, and the class stays empty.
    if (auto ib = dynamic_cast<const db::EIBError*>(e))
        classe += QString(" (%1)").arg(ib->IBErrorCode());
    const QString excecao = "Banco:" + ctx_.Database1->DatabaseName
        + "\nInicialização do sistema:" + ctx_.dDataInicializacao.toString("dd/MM/yy hh:mm:ss.zzz")
        + "\nForm Ativo:Não há form Ativo"
        + "\nClasse da exceção:" + classe
        + (extra.isEmpty() ? QString() : "\n" + extra)
        + "\n" + texto;
    LinhaExcecao l;
    l.rotina = nome;
    l.excecao = excecao.toLatin1();
    l.filial = ctx_.Filial;
    l.userMaquina = ctx_.Maquina;
    l.maquina = ctx_.UsuarioMaquina;
    l.versaoSistema = ctx_.VersaoSistema;
    // The optional columns are looked up first so that a table that lacks them can still take the
    // row.
    l.temColunasMaquina = ExisteCampo("ARQLOGEXCEPT", "EXCMAQUINA") == Existencia::Sim;
    l.temColunaVersao = ctx_.VersaoSistema.isValid()
                        && ExisteCampo("ARQLOGEXCEPT", "EXCVERSAOSISTEMA") == Existencia::Sim;
    l.temColunaPrint = false;   // no window to picture here
    try {
        // Trans_up is separate from the main transaction, so the row survives if the failed work
        // is rolled back.
        db::Query q(ctx_.Database1, ctx_.Trans_up);
        GravaLinhaExcecao(q, *ctx_.Trans_up, l);
    } catch (...) {
        // the report never raises; the row is lost, the trace above keeps the error
    }
}

void Esquema::CommitRetaining()
{
    // Does nothing when no transaction is active. The retaining form keeps the transaction open,
    // so the caller can go on with the next statement.
    if (ctx_.IBTransaction1->InTransaction())
        ctx_.IBTransaction1->CommitRetaining();
}

// ---- existence and version tests ------------------------------------------------------------------------

Existencia Esquema::ExisteCampo(const QString& tabela, const QString& campo)
{
    try {
        // Names are upper-cased because the server stores unquoted names that way. A failed read
        // becomes Desconhecido rather than Nao, so callers can tell "absent" from "could not
        // look".
        return cat_->TemColuna(tabela.trimmed().toUpper(), campo.trimmed().toUpper()) ? Existencia::Sim
                                                                                       : Existencia::Nao;
    } catch (const std::exception& e) {
        // Kept for the warning that VerificaExistenciaTabelaCampo shows.
        ultimoErro_ = TratarExcecao(e);
        TratarExcecaoBanco("VerificaExistenciaTabelaCampo", &e);
        return Existencia::Desconhecido;
    }
}

void Esquema::SondarCampos(const QString& tabela, const QStringList& campos)
{
    QStringList nomes;
    for (const QString& c : campos)
        nomes << c.trimmed().toUpper();
    try {
        cat_->Sondar(tabela.trimmed().toUpper(), nomes);
    } catch (const std::exception&) {
        // nothing learnt: the test itself asks again and reports the failure
    }
}

static QString VF(bool b) { return b ? "True" : "False"; }

bool Esquema::VerificaExistenciaTabelaCampo(const QString& tabela, const QString& campo)
{
    const Existencia x = ExisteCampo(tabela, campo);
    // Unknown is answered as false, so a creator that asks first will still try to create the
    // object.
    if (x == Existencia::Desconhecido) {
        MostraAviso("Falha ao verificar existência do campo " + campo + " na tabela " + tabela + "\n" + ultimoErro_);
        return false;
    }
    if (ctx_.Log)
        Log("TdmGlobal.VerificaExistenciaTabelaCampo", "Resultado:" + VF(x == Existencia::Sim));
    return x == Existencia::Sim;
}

// The table has the named index or key (any one when the name is empty); raises when the system tables
// cannot be read.
template <class Conjunto>
static bool TemNaRelacao(Retrato& cat, const QString& tabela, const QString& nome, Conjunto Retrato::Relacao::*membro)
{
    // A table that is not there gives null and so answers false. The member pointer lets one body
    // serve both the indexes and the keys.
    const Retrato::Relacao* r = cat.BuscarRelacaoComIndices(tabela.trimmed().toUpper());
    const QString n = nome.trimmed().toUpper();
    return r && (n.isEmpty() ? !(r->*membro).empty() : (r->*membro).count(n) > 0);
}

bool Esquema::VerificaExistenciaTabelaIndex(const QString& tabela, const QString& indice)
{
    try {
        return TemNaRelacao(*cat_, tabela, indice, &Retrato::Relacao::indices);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaExistenciaTabelaIndex", &e);
        MostraAviso("Não foi possível verificar a existência do index " + indice + " da tabela " + tabela + "\n"
                    + TratarExcecao(e));
        // The opposite of the column test: when in doubt the index counts as present, so a caller
        // that creates what is missing leaves it alone.
        return true;
    }
}

bool Esquema::VerificaExistenciaTabelaChavePrimaria(const QString& tabela, const QString& nome)
{
    try {
        return TemNaRelacao(*cat_, tabela, nome, &Retrato::Relacao::chaves);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaExistenciaTabelaChavePrimaria", &e);
        return true;
    }
}

// A name test of the snapshot: false (and the error report) when the system tables cannot be read.
template <class Teste>
static bool TesteDeNome(Esquema& e, const char* rotina, bool rastrear, Teste teste)
{
    try {
        const bool r = teste();
        if (rastrear)
            e.Log(rotina, "Resultado:" + VF(r));
        return r;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(rotina, &ex);
        return false;
    }
}

bool Esquema::ExisteGenerator(const QString& nome)
{
    return TesteDeNome(*this, "ExisteGenerator", true, [&] { return cat_->TemGenerator(nome.trimmed().toUpper()); });
}

bool Esquema::ExisteDominio(const QString& nome)
{
    return TesteDeNome(*this, "ExisteDominio", false, [&] { return cat_->TemDominio(nome.trimmed().toUpper()); });
}

bool Esquema::ExisteRole(const QString& nome)
{
    return TesteDeNome(*this, "ExisteRole", false, [&] { return cat_->TemRole(nome.trimmed().toUpper()); });
}

bool Esquema::ExisteTrigger(const QString& trigger, const QString& tabela)
{
    try {
        const auto* t = cat_->BuscarTrigger(trigger.trimmed().toUpper());
        // The name alone is not enough: a trigger of that name on another table answers false.
        const bool r = t && t->relacao == tabela.trimmed().toUpper();
        Log("ExisteTrigger", "Resultado: " + VF(r));
        return r;
    } catch (const std::exception& e) {
        Log("ExisteTrigger", "EXCEPTION --> " + TratarExcecao(e));
        return false;
    }
}

bool Esquema::ExisteProcedure(const QString& nome)
{
    try {
        const bool r = cat_->BuscarProcedure(nome.trimmed().toUpper()) != nullptr;
        Log("ExisteProcedure", "Resultado: " + VF(r));
        return r;
    } catch (const std::exception& e) {
        Log("ExisteProcedure", "EXCEPTION --> " + TratarExcecao(e));
        return false;
    }
}

bool Esquema::ExisteVersao(bool procedure, const QString& nome, const QString& marca, const QString& tag)
{
    const QString aviso = procedure ? QStringLiteral("Não foi possível verificar se a PROCEDURE ")
                                    : QStringLiteral("Não foi possível verificar se a TRIGGER ");
    try {
        const auto* o = procedure ? cat_->BuscarProcedure(nome.trimmed().toUpper())
                                  : cat_->BuscarTrigger(nome.trimmed().toUpper());
        // The mark is a plain piece of text inside the source, so a new mark must not be contained
        // in the old one: "1.1" would be found in a stored "1.10" and the object would not be
        // renewed.
        const bool r = o && o->fonte.contains(marca, Qt::CaseInsensitive);
        Log(tag, "Resultado:" + VF(r));
        return r;
    } catch (const std::exception& e) {
        MostraAviso(aviso + nome + " está na versão " + marca + "\n"
                    + " O sistema não conseguiu atualizar a versão corretamente. Favor entrar em contato com o suporte.");
        Log(tag, "EXCEPTION --> " + TratarExcecao(e));
        // True on failure, so CriarVersionado does not replace an object whose version could not
        // be read.
        return true;
    }
}

bool Esquema::ExisteProcedureVersao(const QString& nome, const QString& marca)
{
    return ExisteVersao(true, nome, marca, "ExisteProcedureVersao");
}

bool Esquema::ExisteTriggerVersao(const QString& nome, const QString& marca)
{
    return ExisteVersao(false, nome, marca, "ExisteTriggerVersao");
}

QString Esquema::RetornaDominio(const QString& tabela, const QString& campo)
{
    // The names are used as given, neither trimmed nor upper-cased, unlike in the tests above. An
    // absent table or column raises instead of giving an empty domain.
    const auto* r = cat_->BuscarRelacaoCompleta(tabela);
    if (r)
        if (auto it = r->colunas.find(campo); it != r->colunas.end())
            return it->second.dominio;
    throw db::EDatabaseError("Campo " + campo + " não encontrado na tabela " + tabela);
}

int Esquema::RetornaTamanhoField(const QString& tabela, const QString& campo)
{
    // This call raises when the table or column is absent, which is why the next line can
    // dereference the relation and use at() without a test.
    const QString dominio = RetornaDominio(tabela, campo);
    return cat_->BuscarRelacaoCompleta(tabela)->colunas.at(campo).tamanho;
}

// ---- statement services ----------------------------------------------------------------------------------

bool Esquema::ExecutaSQL(const QString& sql, bool abrir)
{
    Log("ExecutaSQL", sql);
    try {
        db::Query q(ctx_.Database1, ctx_.IBTransaction1);
        q.SetSQLText(sql);
        // The snapshot is told before the statement runs. Nothing is committed here: the caller
        // decides when.
        cat_->Tocar(sql);
        if (abrir) {
            q.Open();
            q.Close();
        } else {
            q.ExecSQL();
        }
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ExecutaSQL", &e, sql);
        return false;
    }
}

// The raising counterpart of ExecutaSQL: an error goes to the caller unreported, and there is no
// result to test.
void Esquema::Executar(const QString& sql)
{
    Log("quExec", sql);
    db::Query q(ctx_.Database1, ctx_.IBTransaction1);
    q.SetSQLText(sql);
    cat_->Tocar(sql);
    q.ExecSQL();
}

bool Esquema::ExecutaSQLComita(const QString& sql, bool abrir)
{
    Log("ExecutaSQLComita", sql);
    try {
        // Commits the main transaction first, so that the statement in Trans_up sees its changes
        // and does not meet its locks. Pending main work is thus made permanent even if the
        // statement then fails.
        CommitRetaining();
        db::Transaction* t = ctx_.Trans_up;
        if (!t->InTransaction())
            t->StartTransaction();
        db::Query q(ctx_.Database1, t);
        q.SetSQLText(sql);
        cat_->Tocar(sql);
        if (abrir) {
            q.Open();
            q.Close();
        } else {
            q.ExecSQL();
        }
        // If Trans_up was already active, whatever was pending in it is committed along with this
        // statement.
        t->Commit();
        return true;
    } catch (const std::exception& e) {
        // Rolled back before reporting because the default report writes its row in Trans_up and
        // commits it; the failed work must not go along.
        if (ctx_.Trans_up->InTransaction())
            try { ctx_.Trans_up->Rollback(); } catch (...) {}
        TratarExcecaoBanco("ExecutaSQLComita", &e, sql);
        return false;
    }
}

bool Esquema::ExecutaScriptSQL(const QString& script)
{
    Log("ExecutaScriptSQL", script);
    db::Script s(ctx_.Database1, ctx_.IBTransaction1);
    s.Terminator = ";";
    // Schema statements do not commit by themselves here, which is why the creators call
    // CommitRetaining between stages.
    s.AutoDDL = false;
    s.OnStatement = [this](const QString& st) { cat_->Tocar(st); };
    try {
        s.ExecuteScript(script);
        return true;
    } catch (const std::exception& e) {
        // Kept for CausaUltimaFalha, which the creators call after seeing false.
        ultimaFalha_ = std::current_exception();
        TratarExcecaoBanco("ExecutaScriptSQL", &e, s.FailedStatement);
        return false;
    }
}

bool Esquema::ExecutarDireto(const QString& sql, bool tocar)
{
    db::Script s(ctx_.Database1, ctx_.IBTransaction1);
    // Unlike ExecutaScriptSQL, schema statements commit as they run, and a failure is reported and
    // then rethrown. With tocar false the snapshot is not told of the statements.
    s.AutoDDL = true;
    if (tocar)
        s.OnStatement = [this](const QString& st) { cat_->Tocar(st); };
    try {
        s.ExecuteScript(sql);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("IBScriptExecuteError", &e, s.FailedStatement);
        throw;
    }
    return true;
}

// ---- dialect pieces ----------------------------------------------------------------------------------------

QString Esquema::Dialeto(const QString& texto) const
{
    // "{TIMESTAMP} DEFAULT {NOW}" becomes "TIMESTAMP DEFAULT CURRENT_TIMESTAMP" in dialect 3 and
    // "DATE DEFAULT "now"" in any other. In dialect 1 a DATE also holds the time, so both keep the
    // full moment.
    QString t = texto;
    t.replace("{TIMESTAMP}", ctx_.iDialetoDB == 3 ? "TIMESTAMP" : "DATE");
    t.replace("{NOW}", ctx_.iDialetoDB == 3 ? "CURRENT_TIMESTAMP" : "\"now\"");
    return t;
}

QString Esquema::TipoNoDialeto(const QString& tipo) const
{
    QString t = Dialeto(tipo);
    // Plain text replacement, wherever the word appears: "DOVALOR DEFAULT 0" becomes "DOUBLE
    // PRECISION DEFAULT 0". A column-wise DATE thus becomes TIMESTAMP in dialect 3; a column
    // without a time of day needs Form::Full or Form::Classic, which use Dialeto alone.
    if (ctx_.iDialetoDB == 3) {
        t.replace("DOCEP", "VARCHAR(9)", Qt::CaseInsensitive);
        t.replace("DOVALOR", "DOUBLE PRECISION", Qt::CaseInsensitive);
        t.replace("DATE", "TIMESTAMP", Qt::CaseInsensitive);
    }
    return t;
}

} // namespace schema
