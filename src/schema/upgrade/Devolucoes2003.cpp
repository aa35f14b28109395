// Steps 25042003 and 21052003: the return documents in their 2003 layout with the stock-addition procedure, and
// the accounting tables rebuilt per company. A table is dropped to be made anew only while it holds no row: a
// table with rows is kept and named in a notice, so no return or entry is ever lost.
#include "PassosManuais.h"
#include "Apoio.h"
#include "Quadros.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// One table kept as data, so that dropping and creating it work from the same entry. The types may
// hold marks in braces such as {TIMESTAMP} and {NOW}, which must go through Dialeto before they
// reach the server. The columns listed in chave are declared NOT NULL in the entries below, as a
// primary key requires.
struct TabelaRecriada {
    const char* nome;
    std::vector<ColumnDef> colunas;
    const char* chave;
};

// Order matters: the document table stands before its items. Atualizacao25042003 walks the list
// backwards to drop and then creates in this order.
const std::vector<TabelaRecriada> devolucoes = {
    {"ADEC01DE", {
        {"deCodigo", "INTEGER NOT NULL"}, {"deDataEmissao", "{TIMESTAMP} DEFAULT {NOW}"}, {"deObservacao", "VARCHAR(200)"},
        {"deFilaImpressao", "VARCHAR(1) DEFAULT 'N'"}, {"deValorTotal", "DOUBLE PRECISION"}, {"fnCodigo", "VARCHAR(5)"},
        {"ofCodigo", "VARCHAR(5)"}, {"tvCodigo", "VARCHAR(2)"}, {"veCodigo", "VARCHAR(5)"}, {"trCodigo", "VARCHAR(5)"},
    }, "deCodigo"},
    {"ADEC01DEIT", {
        {"deCodigo", "INTEGER NOT NULL"}, {"prCodigo", "VARCHAR(11) NOT NULL"}, {"deitSequencia", "SMALLINT NOT NULL"},
        {"deitQuantidade", "DOUBLE PRECISION"}, {"deitDesconto", "DOUBLE PRECISION"}, {"deitIcms", "DOUBLE PRECISION"},
        {"deitIPI", "DOUBLE PRECISION"}, {"deitValor", "DOUBLE PRECISION"}, {"deitValorTotal", "DOUBLE PRECISION"},
    }, "deCodigo, deitSequencia"},
};

// One column list for ACBM19TM and ACBM19LC, so the two tables cannot drift apart: a column added
// here reaches both. The definition ends right after the list that uses it.
#define LANCAMENTO_CONTABIL                                                                                          \
    {"PCCODIGO", "DOCONTACONTABIL NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"}, {"LCSEQUENCIA", "INTEGER NOT NULL"}, \
    {"LCLOTE", "INTEGER"}, {"CCCODIGO", "INTEGER"}, {"LCVALORDEBITO", "DOVALOR"}, {"LCVALORCREDITO", "DOVALOR"},     \
    {"LCCONTRAPARTIDA", "DOCONTACONTABIL"}, {"LCCONTRAPARTIDASEQ", "INTEGER"},                                        \
    {"LCDATAINCLUSAO", "{TIMESTAMP} DEFAULT {NOW}"}, {"LCDATALANCAMENTO", "{TIMESTAMP}"},                            \
    {"LCDOCUMENTO", "VARCHAR(8)"}, {"HCCODIGO", "INTEGER"}, {"LCHISTORICO", "VARCHAR(400)"}

// In the order they are dropped, then made.
const std::vector<TabelaRecriada> contabilidade = {
    {"ACBC15DC", {
        {"DCID", "CHAR(1) NOT NULL"}, {"PCCODIGO", "INTEGER NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
        {"DCCODIGO", "INTEGER NOT NULL"}, {"MOMOEDA", "VARCHAR(2)"},
    }, "DCID, PCCODIGO, PACODIGO, DCCODIGO"},
    {"ACBC21SC", {
        {"PCCODIGO", "DOCONTACONTABIL NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"}, {"MOMOEDA", "VARCHAR(2) NOT NULL"},
        {"SCPERIODO", "{TIMESTAMP} NOT NULL"}, {"SCSALDOANTERIOR", "DOVALOR"}, {"SCSALDOATUAL", "DOVALOR"},
        {"SCVALORDEBITO", "DOVALOR"}, {"SCVALORCREDITO", "DOVALOR"},
    }, "PCCODIGO, PACODIGO, SCPERIODO, MOMOEDA"},
    {"ACBC22FC", {
        {"PCCODIGO", "DOCONTACONTABIL NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"}, {"CCCODIGO", "INTEGER NOT NULL"},
        {"MOMOEDA", "VARCHAR(2) NOT NULL"}, {"FCPERIODO", "VARCHAR(6) NOT NULL"}, {"FCVALOR", "DOVALOR"},
    }, "PCCODIGO, PACODIGO, CCCODIGO, FCPERIODO, MOMOEDA"},
    {"ACBM19TM", {LANCAMENTO_CONTABIL}, "PCCODIGO, PACODIGO, LCSEQUENCIA"},
    {"ACBM19LC", {LANCAMENTO_CONTABIL}, "PCCODIGO, PACODIGO, LCSEQUENCIA"},
};
#undef LANCAMENTO_CONTABIL

// Builds the statement without running it. For ADEC01DE it gives "CREATE TABLE ADEC01DE (", one
// line for each column, starting with "deCodigo INTEGER NOT NULL", and "PRIMARY KEY (deCodigo)" as
// the last line before the closing bracket.
QString CriacaoTabela(Esquema& e, const TabelaRecriada& t)
{
    QStringList c;
    for (const auto& col : t.colunas)
        c << QString("  %1 %2").arg(col.name, e.Dialeto(col.type));
    // The key joins the list as one more item, so the join puts the comma between it and the last
    // column.
    c << QString("  PRIMARY KEY (%1)").arg(t.chave);
    return QString("CREATE TABLE %1 (\n%2)").arg(t.nome, c.join(",\n"));
}

// Dropped when it is missing or empty (then true: it is to be made); a table with rows, or one the server
// will not drop, stays (false), and its name goes to `mantidas` when it holds rows.
bool Desocupar(Esquema& e, const char* tabela, QStringList& mantidas)
{
    const Existencia existe = e.ExisteTabela(tabela);
    if (existe == Existencia::Nao)
        return true;
    // An answer that is neither Sim nor Nao leaves the table alone: returning true here would have
    // the caller create a table that may already exist.
    if (existe != Existencia::Sim)
        return false;
    const int linhas = Numero(e, QString("select count(*) from %1").arg(tabela));
    // A count is never negative, so a negative number is taken as no answer: the table stays, as
    // one with rows does, but it is not named in the notice.
    if (linhas != 0) {
        if (linhas > 0)
            mantidas << tabela;
        return false;
    }
    return Script(e, QString("DROP TABLE %1").arg(tabela));
}

// Runs a script on the main transaction and commits it before returning, so each call stands by
// itself. The cached catalogue is discarded on success and on failure alike, because the next
// existence check must not answer from what was read before the script. The exception goes on to
// the caller, which decides whether to continue.
void Executa(Esquema& e, const QString& sql)
{
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        s.ExecuteScript(sql);
    } catch (...) {
        e.DescartarCatalogo();
        throw;
    }
    e.CommitRetaining();
    e.DescartarCatalogo();
}

// SET TERM makes ^ the terminator while the bodies are sent, since the semicolons inside them
// would otherwise cut the statements short. The procedure adds to the stock: 10 in ESTOQUE with an
// RQUANTIDADE of 2.5 becomes 12.5, and a negative quantity takes away.
const char* const SPSOMAESTOQUE = R"(SET TERM ^ ;
CREATE PROCEDURE SPSOMAESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  EXIT;
END^
ALTER PROCEDURE SPSOMAESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  UPDATE ACEC1101 SET ESTOQUE = ESTOQUE + :RQUANTIDADE WHERE CODIGO = :SCODIGO;
END^
SET TERM ; ^
)";

// The one who confirmed the rebuild, as the question promises.
void RegistrarConfirmacao(Esquema& e)
{
    try {
        db::Transaction* t = e.Ctx().Trans_up;
        // Trans_up may already be open with other work; it is started only when it is not.
        if (!t->InTransaction())
            t->StartTransaction();
        db::Query q(e.Ctx().Database1, t);
        q.SetSQLText("insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO, OBSERVACAO, TABELA, DATA, HORA) values "
                     "(gen_id(Gen_ALSequencia, 1), substring(CURRENT_USER from 1 for 30), "
                     "'Reconstrução da contabilidade multiempresa', 'Atualizacao21052003', 'ACBC15DC', "
                     "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP)");
        q.ExecSQL();
        // Committed here, before the caller drops its first table, so the record does not depend
        // on how the rebuild ends.
        t->CommitRetaining();
    } catch (const std::exception& ex) {
        // A failure is reported and not passed on, so the caller continues with the rebuild.
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao21052003", &ex, "ARQLOG");
    }
}

} // namespace

void Atualizacao25042003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao25042003]");
    if (!e.ExisteGenerator("gen_deCodigo"))
        Script(e, "CREATE GENERATOR gen_deCodigo");
    QStringList mantidas;
    // Points into the constant list, whose elements never move, so the pointers stay valid. The
    // drops go from last to first, and inserting at the front turns the order round again:
    // ADEC01DEIT goes in first, then ADEC01DE is put before it and is created first.
    std::vector<const TabelaRecriada*> fazer;
    // the items first: they may point at their documents
    for (auto it = devolucoes.rbegin(); it != devolucoes.rend(); ++it)
        if (Desocupar(e, it->nome, mantidas))
            fazer.insert(fazer.begin(), &*it);
    // The script opens with CREATE PROCEDURE, which the server refuses while the name is taken, so
    // an existing one goes first.
    if (e.ExisteProcedure("SPSOMAESTOQUE"))
        Script(e, "DROP PROCEDURE SPSOMAESTOQUE");
    try {
        Executa(e, SPSOMAESTOQUE);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("ExecutaScriptSQL", &ex, "SPSOMAESTOQUE");
    }
    for (const TabelaRecriada* t : fazer) {
        // Each table has its own handler: one that fails is reported under its name and the next
        // is still tried. Only EAbort ends the step.
        try {
            Executa(e, CriacaoTabela(e, *t));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& ex) {
            e.TratarExcecaoBanco("ExecutaScriptSQL", &ex, t->nome);
        }
    }
    if (!mantidas.isEmpty())
        e.MostraAviso("Tabelas com devoluções não foram reconstruídas: " + mantidas.join(", "));
}

void Atualizacao21052003(Esquema& e, bool)
{
    // Any answer other than "Sim" leaves before anything is recorded or dropped.
    if (e.MostraPergunta("Serão destruídas tabelas da contabilidade para sua reconstrução. Seu nome de usuário será "
                         "armazenado por segurança. Deseja cotinuar?", {"Sim", "Não"}) != "Sim")
        return;
    RegistrarConfirmacao(e);
    QStringList mantidas;
    std::vector<const TabelaRecriada*> fazer;
    for (const auto& t : contabilidade)
        if (Desocupar(e, t.nome, mantidas))
            fazer.push_back(&t);
    // Creation has its own order: ACBM19LC comes before ACBM19TM here, while the drops above
    // follow the list, where ACBM19TM is first. The inner loop finds the entry by name, so a table
    // that Desocupar kept is passed over.
    for (const char* nome : {"ACBC15DC", "ACBC21SC", "ACBC22FC", "ACBM19LC", "ACBM19TM"})
        for (const TabelaRecriada* t : fazer)
            if (QString(t->nome) == nome)
                QuadroPorObjeto(e, "Erro! Não foi possível criar tabela: ", [&] { Executa(e, CriacaoTabela(e, *t)); });
    if (!mantidas.isEmpty())
        e.MostraAviso("Tabelas com lançamentos não foram reconstruídas: " + mantidas.join(", "));
}

} // namespace schema
