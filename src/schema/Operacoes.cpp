// The schema-change operations, the column type and size changes and the grant routines.
#include "Esquema.h"
#include "Restritas.h"
#include "Retrato.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <QRegularExpression>
#include <QSet>
#include <utility>
#include <vector>
#include <algorithm>
#include <iterator>
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

namespace {
// "NOME TIPO ..." -> the column's name and the rest of its definition.
std::pair<QString, QString> SepararDefinicao(const QString& definicao)
{
    static const QRegularExpression espaco("\\s");     // compiled once: every column of a run comes here
    // The first whitespace ends the name: " OBS VARCHAR(10) DEFAULT 'N' " gives {"OBS",
    // "VARCHAR(10) DEFAULT 'N'"}. A definition with no whitespace is all name, with an empty rest.
    const QString def = definicao.trimmed();
    const int branco = def.indexOf(espaco);
    return {branco < 0 ? def : def.left(branco), branco < 0 ? QString() : def.mid(branco).trimmed()};
}
} // namespace

// Takes the first DEFAULT whose value is a quoted text or a plain number and returns it as
// written, quotes included, so it can be put straight into a statement: "CHAR(1) DEFAULT 'N' NOT
// NULL" gives 'N' with its quotes, "INTEGER DEFAULT -1" gives -1. "DEFAULT CURRENT_DATE" gives the
// empty string.
QString PadraoLiteral(const QString& definicao)
{
    // Inside the quotes a doubled '' counts as part of the text, so the match does not stop at it.
    // The lookahead wants a blank or the end after the value; without it "DEFAULT 12X" would be
    // taken as 12.
    static const QRegularExpression padrao("\\bDEFAULT\\s+('(?:[^']|'')*'|-?[0-9]+(?:\\.[0-9]+)?)(?=\\s|$)",
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = padrao.match(definicao);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Called after the column has been added and committed, since the UPDATE names the new column.
// Firebird leaves NULL in the existing rows when a nullable column is added with a default, and
// this fills that gap. Tables other than EA, and columns without a literal default, are left as
// they are.
void Esquema::PadraoNaEmpresa(const QString& tabela, const QString& campo, const QString& tipo)
{
    // an option added with a default: the company rows written before it read the default, as a new one does
    if (tabela.trimmed().compare("EA", Qt::CaseInsensitive) != 0)
        return;
    const QString valor = PadraoLiteral(tipo);
    if (valor.isEmpty())
        return;
    // The IS NULL condition keeps a value that a company already holds, so running this again
    // changes nothing. The commit follows only a successful update.
    if (ExecutaScriptSQL("UPDATE EA SET " + campo + " = " + valor + " WHERE " + campo + " IS NULL"))
        CommitRetaining();
}

// Adds one column in a fixed order: test, ALTER TABLE, note in the snapshot, commit, default for
// the company rows, description. The last two name the new column in statements of their own, so
// they have to come after the commit. A failure is reported and rolled back here instead of being
// raised to the caller.
void Esquema::CriarCampoTabela(const QString& tabela, const QString& definicao, const QString& descricao)
{
    Rastro r(*this, "CriarCampoTabela");
    const auto [campo, resto] = SepararDefinicao(definicao);
    const QString tipo = TipoNoDialeto(resto);
    try {
        // This test answers false when the catalogue cannot be read, so the ALTER TABLE is then
        // tried anyway; if the column does exist, the server refuses it and the handler below
        // reports that.
        if (VerificaExistenciaTabelaCampo(tabela, campo)) {
            r("Campo já existente.");
            return;
        }
        ExecutarDireto(" ALTER TABLE " + tabela + " ADD " + campo + " " + tipo, false);
        // Reached only when the ALTER TABLE did not raise. The column is written into the snapshot
        // by hand, in upper case as the server stores unquoted names, and the statement above
        // passes false for tocar.
        cat_->AnotarColuna(tabela.trimmed().toUpper(), campo.toUpper());
        CommitRetaining();
        PadraoNaEmpresa(tabela, campo, tipo);
        CriarDescriptionCampoTabela(tabela, campo, RemoveAcento(descricao));
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CriarCampoTabela", &e, " ALTER TABLE " + tabela + " ADD " + campo + " " + tipo);
        // The rollback clears what the failed step left pending. Its own failure is swallowed,
        // because the first error has already been reported.
        try {
            if (ctx_.IBTransaction1->InTransaction())
                ctx_.IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
    }
}

// Works in two passes: first it collects the columns that are missing, then it adds them in
// groups. After a group is accepted, only the defaults and descriptions remain to be done; after a
// refusal, CriarCampoTabela does the whole job for each column of that group.
void Esquema::CriarCamposTabela(const QString& tabela, const std::vector<std::pair<QString, QString>>& colunas)
{
    // Every ALTER TABLE makes a new format of the table and a table takes at most 255 of them, so the missing
    // columns go in one statement; when the server refuses it, each is tried on its own and the refused reported.
    Rastro r(*this, "CriarCamposTabela");
    // Keeps the definition as given beside its converted type: the joint statement uses campo and
    // tipo, while the fallback hands definicao to CriarCampoTabela, which splits and converts it
    // again.
    struct Nova {
        QString campo, definicao, tipo, descricao;
    };
    std::vector<Nova> novas;
    QSet<QString> vistas;
    for (const auto& [definicao, descricao] : colunas) {
        const auto [campo, resto] = SepararDefinicao(definicao);
        // A name repeated in the list would make the server refuse the whole joint statement, so
        // the first definition wins and later ones are dropped, whatever their case. The set is
        // asked first, which spares the catalogue test for a repeat.
        if (vistas.contains(campo.toUpper()) || VerificaExistenciaTabelaCampo(tabela, campo))
            continue;
        vistas.insert(campo.toUpper());
        novas.push_back({campo, definicao.trimmed(), TipoNoDialeto(resto), descricao});
    }
    constexpr size_t porComando = 100;
    // With 250 missing columns the groups are 0-99, 100-199 and 200-249, hence three statements.
    // Each group succeeds or falls back by itself, so a refused column in one does not slow down
    // the others.
    for (size_t i = 0; i < novas.size(); i += porComando) {
        const size_t fim = std::min(novas.size(), i + porComando);
        bool feito = false;
        // A group of one gains nothing from a joint statement: feito stays false and the loop
        // below sends the column to CriarCampoTabela.
        if (fim - i > 1) {
            QStringList adicoes;
            for (size_t j = i; j < fim; ++j)
                adicoes << "ADD " + novas[j].campo + " " + novas[j].tipo;
            db::Script s(ctx_.Database1, ctx_.IBTransaction1);
            s.AutoDDL = true;
            try {
                s.ExecuteScript("ALTER TABLE " + tabela + " " + adicoes.join(", "));
                // Without these notes the snapshot would still lack the columns, and a later
                // existence test in the same run could answer that they are missing.
                for (size_t j = i; j < fim; ++j)
                    cat_->AnotarColuna(tabela.trimmed().toUpper(), novas[j].campo.toUpper());
                CommitRetaining();
                feito = true;
            } catch (const std::exception& e) {
                // Only traced at this point, not reported as an error: the columns are about to be
                // tried singly, and CriarCampoTabela reports those that are really refused.
                r(QString("Comando único recusado, coluna a coluna: ") + e.what());
                // The transaction is cleaned before the single attempts begin, so that they do not
                // start on top of the refused statement.
                try {
                    if (ctx_.IBTransaction1->InTransaction())
                        ctx_.IBTransaction1->RollbackRetaining();
                } catch (...) {
                }
            }
        }
        for (size_t j = i; j < fim; ++j) {
            if (!feito) {
                CriarCampoTabela(tabela, novas[j].definicao, novas[j].descricao);
                continue;
            }
            PadraoNaEmpresa(tabela, novas[j].campo, novas[j].tipo);
            CriarDescriptionCampoTabela(tabela, novas[j].campo, RemoveAcento(novas[j].descricao));
        }
    }
}

// Builds the statement from the flags: unico and descendente with colunas "A, B" give CREATE
// UNIQUE DESCENDING INDEX ... ON T(A, B). With computado, colunas is an expression instead of a
// column list and goes inside "computed by (...)".
void Esquema::CriarIndexTabela(const QString& tabela, const QString& indice, const QString& colunas,
                               bool descendente, bool computado, bool unico)
{
    Rastro r(*this, "CriarIndexTabela");
    // This test answers true when the catalogue cannot be read, so in doubt no index is created.
    // It goes by the name alone: an index that exists under this name with other columns is kept
    // as it is.
    if (VerificaExistenciaTabelaIndex(tabela, indice))
        return;
    QString sql = QString("CREATE ") + (unico ? "UNIQUE" : "") + (descendente ? " DESCENDING INDEX " : " INDEX ")
                  + indice + " ON " + tabela
                  + (computado ? " computed by (" + colunas + ")" : "(" + colunas + ")");
    ExecutaScriptSQL(sql);
    CommitRetaining();
}

void Esquema::CriarDescriptionCampoTabela(const QString& tabela, const QString& campo, const QString& descricao,
                                          bool manterAcentos)
{
    Rastro r(*this, "CriarDescriptionCampoTabela");
    const QString texto = manterAcentos ? descricao : RemoveAcento(descricao);
    // Checked after the accents are removed. An empty text means there is nothing to store, so
    // this routine cannot be used to clear a description that exists already; CriarCampoTabela
    // relies on it when it is called without a description.
    if (texto.isEmpty()) {
        r("Descriçao Vazia");
        return;
    }
    try {
        // A blank campo means that the description belongs to the table itself.
        const bool coluna = !campo.trimmed().isEmpty();
        // From Firebird 3 on the system tables refuse direct updates, so the text goes through
        // COMMENT ON; older servers get an UPDATE of the RDB$ tables.
        if (ctx_.iVersaoFB >= 30) {
            ExecutaSQLComita(coluna ? " COMMENT ON COLUMN " + tabela + "." + campo + " IS " + StrToSQL(texto)
                                    : " COMMENT ON TABLE " + tabela + " IS " + StrToSQL(texto));
        } else if (coluna) {
            // Here the names are compared as text with what the catalogue stores, so they must
            // come in the stored case: 'ea' would match no row where the table is EA, and the
            // update would change nothing without any error.
            ExecutaScriptSQL(" UPDATE RDB$RELATION_FIELDS \r SET RDB$DESCRIPTION = " + StrToSQL(texto) + "\r"
                             + " WHERE (RDB$RELATION_NAME = " + StrToSQL(tabela) + ") \r"
                             + " AND (RDB$FIELD_NAME = " + StrToSQL(campo) + "); ");
        } else {
            ExecutaScriptSQL(" update RDB$RELATIONS set \r RDB$DESCRIPTION = " + StrToSQL(texto) + "\r"
                             + " where RDB$RELATION_NAME=" + StrToSQL(tabela) + "; ");
        }
        CommitRetaining();
    } catch (...) {
        // A description is only documentation, so a failure that gets this far is undone and not
        // passed on; the column or table it describes stays.
        try {
            if (ctx_.IBTransaction1->InTransaction())
                ctx_.IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
    }
}

// Answers true when the trigger is there at the end, whether it was found or just created. An
// existing trigger is accepted by name and table without looking at its body, so a changed corpo
// does not reach a database that has the trigger; ExisteTriggerVersao and a version mark serve
// that need, as in CriarTriggerRegInsUp.
bool Esquema::CriarTrigger(const QString& nome, const QString& tabela, const QString& corpo, const QString& evento)
{
    Rastro r(*this, "TfmAtualizacao.CriarTrigger");
    if (ExisteTrigger(nome, tabela))
        return true;
    CommitRetaining();
    // The body holds semicolons of its own, so the script changes its terminator to ^ around the
    // statement; corpo must therefore contain no ^. The evento text lands after ACTIVE, for
    // example "BEFORE INSERT POSITION 0".
    const QString script = "SET TERM ^ ;\nCREATE TRIGGER " + nome + " FOR " + tabela + " ACTIVE \n" + evento
                           + "\nAS BEGIN \n" + corpo + "\nEND\n^\nSET TERM ; ^";
    CommitRetaining();
    db::Script s(ctx_.Database1, ctx_.IBTransaction1);
    s.AutoDDL = false;
    // Passes each statement to the snapshot, so that later trigger tests do not answer from what
    // was read before the creation.
    s.OnStatement = [this](const QString& st) { cat_->Tocar(st); };
    try {
        s.ExecuteScript(script);
        CommitRetaining();
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("IBScriptExecuteError", &e, s.FailedStatement);
        try {
            // A full rollback, unlike the retaining one of the column routines: it ends the
            // transaction. Code that runs next must not assume that IBTransaction1 is still
            // active.
            if (ctx_.IBTransaction1->InTransaction())
                ctx_.IBTransaction1->Rollback();
        } catch (...) {
        }
        return false;
    }
}

// Gives a table its two date columns and the trigger that fills them. The columns come first
// because the trigger body names both through NEW and would not compile without them.
void Esquema::CriarTriggerRegInsUp(const QString& tabela)
{
    Rastro r(*this, "CriarTriggerRegInsUp");
    const QString t = tabela.trimmed().toUpper();
    // An empty column name turns the test into one for the table itself; nothing is done for a
    // table that is missing.
    if (!VerificaExistenciaTabelaCampo(t, {}))
        return;
    CriarCampoTabela(t, "UGINSERIDOREG DATE", "Data de Insercao do Registro");
    CriarCampoTabela(t, "UGMODIFICADOREG DATE", "Data de Alteracao do Registro");
    const QString nome = "TR_" + t + "_REGINSUP";
    // The mark is looked for in the stored trigger text, which is why the body below carries the
    // same words. Whoever changes the body must raise the mark in both places, or databases that
    // already have this version keep the old body. The test answers true on failure, so an
    // unreadable catalogue leaves the trigger alone.
    if (ExisteTriggerVersao(nome, "VERSAO_TR:1.00"))
        return;
    // CREATE OR ALTER lets the same script make the trigger or replace one with another mark. An
    // insert sets only UGINSERIDOREG and an update sets only UGMODIFICADOREG.
    if (ExecutaScriptSQL("SET TERM ^ ;\nCREATE OR ALTER TRIGGER " + nome + " FOR " + t
                         + " ACTIVE BEFORE INSERT OR UPDATE POSITION 0\nAS\nBEGIN\n  --VERSAO_TR:1.00\n"
                           "  IF (INSERTING) THEN NEW.UGINSERIDOREG = CURRENT_TIMESTAMP;\n"
                           "  IF (UPDATING) THEN NEW.UGMODIFICADOREG = CURRENT_TIMESTAMP;\nEND\n^\nSET TERM ; ^"))
        CommitRetaining();
}

// ---- type and size ------------------------------------------------------------------------------------------

int Esquema::VerificaTipoCampo(const QString& tabela, const QString& campo)
{
    Rastro r(*this, "TfmAtualizacao.VerificaTipoCampo");
    try {
        const auto* rel = cat_->BuscarRelacaoCompleta(tabela);
        int tipo = 0;
        // The name is looked up as given, so it has to be in the case the catalogue stores. A
        // missing table, a missing column and a failed read all end in 0, which AlteraTipoCampo
        // takes as a reason to change nothing.
        if (rel)
            if (auto it = rel->colunas.find(campo); it != rel->colunas.end())
                tipo = it->second.tipo;
        r("Resultado:" + QString::number(tipo));
        return tipo;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmAtualizacao.VerificaTipoCampo", &e);
        return 0;
    }
}

// For a key over several columns, each of its columns leads to the same key name. There is no
// handler here, so an error from the catalogue read goes to the caller.
QString Esquema::ChavePrimariaDoCampo(const QString& tabela, const QString& campo)
{
    const auto* rel = cat_->BuscarRelacaoComIndices(tabela);
    if (!rel)
        return {};
    for (const auto& [nome, colunas] : rel->chaves)
        if (colunas.contains(campo))
            return nome;
    return {};
}

// An unknown table or key gives an empty list. Callers that drop a key must ask before the drop,
// because afterwards the catalogue no longer tells which columns it had.
QStringList Esquema::ColunasDaChave(const QString& tabela, const QString& chave)
{
    const auto* rel = cat_->BuscarRelacaoComIndices(tabela);
    if (!rel)
        return {};
    auto it = rel->chaves.find(chave);
    return it == rel->chaves.end() ? QStringList() : it->second;
}

// Rebuilds a key from a name and columns saved earlier; "COD, FILIAL" for the columns COD and
// FILIAL ends up inside PRIMARY KEY (...). A failure, such as rows that became duplicates, is
// reported and shown but not raised, and the table then stays without this key.
void Esquema::RecriarChave(const QString& tabela, const QString& chave, const QStringList& colunas,
                           const QString& rotina)
{
    try {
        ExecutarDireto("ALTER TABLE " + tabela + " ADD CONSTRAINT " + chave + " PRIMARY KEY (" + colunas.join(", ") + ")");
        CommitRetaining();
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, &e, "Recriar PK");
        if (ctx_.LogWeb)
            ctx_.LogWeb("Atualizacao", "Erro ao recriar a chave primaria da tabela " + tabela, 0);
        MostraAviso("ERRO ao Recriar Chave Primária da Tabela " + tabela + "\n Contate o Suporte Técnico\n\n"
                    + TratarExcecao(e));
    }
}

// Firebird 3 keeps its system tables read-only: the type changes through ALTER TABLE ... ALTER ... TYPE,
// on the column itself, so other columns of a shared named domain keep theirs.
static QString TipoPorCodigo(int tipo, int tamanho)
{
    // The cases are the type codes of the system tables, the same ones VerificaTipoCampo returns.
    // Only CHAR and VARCHAR use tamanho. An unlisted code gives an empty text, on which the caller
    // stops before touching any key.
    switch (tipo) {
    case 7: return "SMALLINT";
    case 8: return "INTEGER";
    case 16: return "BIGINT";
    case 10: return "FLOAT";
    case 27: return "DOUBLE PRECISION";
    case 12: return "DATE";
    case 13: return "TIME";
    case 35: return "TIMESTAMP";
    case 14: return QString("CHAR(%1)").arg(tamanho);
    case 37: return QString("VARCHAR(%1)").arg(tamanho);
    default: return {};
    }
}

// Changes the type in this order: checks, saving the primary key, dropping it, altering the
// column, commit, key back. All checks stand before the first DROP, so a refused request leaves
// the table untouched.
void Esquema::AlteraTipoCampo(const QString& tabela, const QString& campo, const QString& tamanhoCaracteres,
                              int tipo, int tamanho)
{
    Rastro r(*this, "TfmAtualizacao.AlteraTipoCampo");
    const int atual = VerificaTipoCampo(tabela, campo);
    // Only the type code is compared. A new length for the same type is not handled here but in
    // AlterarTamanhoCampo.
    if (atual == tipo)
        return;
    if (atual == 0) {
        r("Campo não encontrado; nada a alterar.");
        return;
    }
    bool ok = false;
    const int caracteres = tamanhoCaracteres.toInt(&ok);
    // The length in characters wins when it is a positive number: "20" with tamanho 80 gives
    // VARCHAR(20), while an empty or unreadable text with 80 gives VARCHAR(80).
    const QString novo = TipoPorCodigo(tipo, ok && caracteres > 0 ? caracteres : tamanho);
    if (novo.isEmpty()) {
        r("Tipo não suportado: " + QString::number(tipo));
        return;
    }
    const auto* rel = cat_->BuscarRelacaoCompleta(tabela);
    if (rel && (tipo == 14 || tipo == 37)) {
        const auto& c = rel->colunas.at(campo);
        // The present length counts in characters where the catalogue has it, otherwise the stored
        // size is used. The check concerns only text to text: CHAR(30) to VARCHAR(20) is refused,
        // while a change from INTEGER to VARCHAR passes without a comparison.
        const int tem = c.tamanhoCaracteres > 0 ? c.tamanhoCaracteres : c.tamanho;
        if ((c.tipo == 14 || c.tipo == 37) && (ok && caracteres > 0 ? caracteres : tamanho) < tem) {
            r("Tamanho menor que o atual; o campo não é encurtado.");
            return;
        }
    }
    // Name and columns are copied before the drop, as they are the only source for rebuilding the
    // key.
    const QString chave = ChavePrimariaDoCampo(tabela, campo);
    const QStringList colunas = ColunasDaChave(tabela, chave);
    if (!chave.isEmpty()) {
        // A failed drop is reported but does not end the routine: the type change is still tried,
        // and the test at the end finds the key in place.
        try {
            ExecutarDireto("ALTER TABLE " + tabela + "  DROP CONSTRAINT " + chave);
            CommitRetaining();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmAtualizacao.AlteraTipoCampo", &e, "Deletar Chave Primária");
            if (ctx_.LogWeb)
                ctx_.LogWeb("Atualizacao", "Erro ao recriar a chave primaria da tabela " + tabela, 0);
            MostraAviso("ERRO ao Alterar Chave Primária da " + tabela + "\n *Contate o Suporte Técnico\n\n"
                        + TratarExcecao(e));
        }
    }
    const QString sql = "ALTER TABLE " + tabela + " ALTER " + campo + " TYPE " + novo;
    try {
        ExecutarDireto(sql);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmAtualizacao.AlteraTipoCampo", &e, "Alterar tipo campo\n" + sql);
        if (ctx_.LogWeb)
            ctx_.LogWeb("Atualizacao", "ERRO ao alterar tipo do campo " + campo + " da " + tabela, 0);
        MostraAviso("ERRO ao alterar tipo do campo " + campo + " da " + tabela + "\n *Contate o Suporte Técnico\n\n"
                    + TratarExcecao(e));
    }
    // Reached after a refused type change as well, since the key that was dropped above must come
    // back in either case.
    CommitRetaining();
    // The catalogue is asked again rather than assuming the drop worked: when it was refused the
    // key still exists, and adding it a second time would be an error.
    if (!chave.isEmpty() && !VerificaExistenciaTabelaChavePrimaria(tabela, chave))
        RecriarChave(tabela, chave, colunas, "TfmAtualizacao.AlteraTipoCampo");
}

bool Esquema::VerificaTamanhoCampo(const QString& tabela, const QString& campo, const QString& tamanho)
{
    Rastro r(*this, "VerificaTamanhoCampo");
    try {
        const auto* rel = cat_->BuscarRelacaoCompleta(tabela);
        if (!rel)
            return false;
        auto it = rel->colunas.find(campo);
        if (it == rel->colunas.end())
            return false;
        // Compared as text, so tamanho has to be written plainly: "50" matches a size of 50, "050"
        // does not. The size used is tamanho, not tamanhoCaracteres; AlterarTamanhoCampo makes the
        // finer comparison in characters.
        return QString::number(it->second.tamanho) == tamanho;
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível verificar tamanho do campo " + campo + " da tabela " + tabela + "\n"
                    + " O sistema não conseguiu atualizar a versão corretamente. Favor entrar em contato com o suporte.");
        r(" EXCEPTION --> " + TratarExcecao(e));
        // Answering that the size is right keeps AlterarTamanhoCampo from altering a column whose
        // present size could not be read.
        return true;
    }
}

// Only ever lengthens a column, and the result is a VARCHAR whatever the type was. Each check that
// fails is traced and ends the routine before the table is touched.
void Esquema::AlterarTamanhoCampo(const QString& tabela, const QString& campo, const QString& tamanho)
{
    Rastro r(*this, "AlterarTamanhoCampo");
    if (VerificaTamanhoCampo(tabela, campo, tamanho)) {
        r("Campo já está com o tamanho certo.");
        return;
    }
    bool ok = false;
    // Blanks around the number are accepted, so " 60 " is 60; "60A", zero and negative values are
    // refused.
    const int novo = tamanho.trimmed().toInt(&ok);
    if (!ok || novo <= 0) {
        r("Tamanho inválido: " + tamanho);
        return;
    }
    // A copy, not a pointer into the snapshot, so that the values stay valid whatever is read from
    // the catalogue later.
    Retrato::Coluna coluna;
    try {
        const auto* rel = cat_->BuscarRelacaoCompleta(tabela);
        if (!rel || !rel->colunas.count(campo)) {
            r("Campo não encontrado; nada a alterar.");
            return;
        }
        coluna = rel->colunas.at(campo);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AlterarTamanhoCampo", &e);
        return;
    }
    // With tamanhoCaracteres 50 and tamanho 200, as in a character set of four bytes, a request
    // for 60 must count as longer. Comparing it with 200 would wrongly refuse it.
    const int atual = coluna.tamanhoCaracteres > 0 ? coluna.tamanhoCaracteres : coluna.tamanho;
    if (novo <= atual) {
        r("Campo já tem tamanho igual ou maior; não é encurtado.");
        return;
    }
    // the keys over the column (its own and the foreign keys that refer to it) go off and come back around it
    AlterarTipoColuna(tabela, campo, "VARCHAR(" + QString::number(novo) + ")");
}

namespace {

// A key the server keeps over a column: it refuses a new type for an indexed segment of a constraint, so the
// constraints are taken off around the change and put back as they were.
struct Restricao {
    // tipo holds the server's own words, PRIMARY KEY, UNIQUE or FOREIGN KEY, because Recriacao
    // copies them into the statement.
    QString nome, tipo, tabela;
    QStringList colunas;
    QString referida, regraAlteracao, regraExclusao;   // a foreign key's table and rules
    // Matches colunas by position: the first column refers to the first one here, so the order of
    // both lists must be kept.
    QStringList colunasReferidas;
    bool semNome = false;                             // made without a name (INTEG_...)
};

// Returns the columns of an index in key order. The order by is essential: a key over (A, B) put
// back as (B, A) would be a different index, and a foreign key would pair the wrong columns. An
// unknown index gives an empty list.
QStringList Segmentos(db::Database* banco, db::Transaction* tr, const QString& indice)
{
    db::Query q(banco, tr);
    q.SetSQLText("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = :I order by rdb$field_position");
    q.ParamByName("I").SetAsString(indice);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    q.Close();
    return r;
}

// The primary and unique keys over the column, the foreign keys of its table over it, and the foreign keys of
// any table that refer to one of those keys; the foreign keys first, in the order they must be taken off.
std::vector<Restricao> RestricoesDaColuna(db::Database* banco, db::Transaction* tr, const QString& tabela,
                                          const QString& campo)
{
    std::vector<Restricao> chaves, estrangeiras;
    db::Query q(banco, tr);
    // One row comes back for each key that has the column among its segments, so a key over
    // several columns is found through any one of them. Names are trimmed because the system
    // tables pad them with blanks.
    q.SetSQLText("select trim(rc.rdb$constraint_name), trim(rc.rdb$constraint_type), trim(rc.rdb$index_name)"
                 " from rdb$relation_constraints rc join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                 " where rc.rdb$relation_name = :T and s.rdb$field_name = :C"
                 " and rc.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY')");
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.ParamByName("C").SetAsString(campo.toUpper());
    q.Open();
    // The rows are gathered and the query closed before the loop below runs further queries for
    // each of them.
    QList<QStringList> achadas;
    for (; !q.Eof(); q.Next())
        achadas << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
    q.Close();
    // Fills in one foreign key from both ends: its own columns through its index, then the key it
    // refers to, whose table and index give referida and colunasReferidas. All of this has to be
    // read before anything is dropped, for the drop removes it from the catalogue.
    auto estrangeira = [&](const QString& nome, const QString& tabelaFk, const QString& indice) {
        db::Query r(banco, tr);
        r.SetSQLText("select trim(rf.rdb$const_name_uq), trim(rf.rdb$update_rule), trim(rf.rdb$delete_rule),"
                     " trim(uq.rdb$relation_name), trim(uq.rdb$index_name) from rdb$ref_constraints rf"
                     " join rdb$relation_constraints uq on uq.rdb$constraint_name = rf.rdb$const_name_uq"
                     " where rf.rdb$constraint_name = :N");
        r.ParamByName("N").SetAsString(nome);
        r.Open();
        Restricao f;
        f.nome = nome;
        f.tipo = "FOREIGN KEY";
        f.tabela = tabelaFk;
        f.colunas = Segmentos(banco, tr, indice);
        if (!r.Eof()) {
            f.regraAlteracao = r.Fields(1).AsString();
            f.regraExclusao = r.Fields(2).AsString();
            f.referida = r.Fields(3).AsString();
            f.colunasReferidas = Segmentos(banco, tr, r.Fields(4).AsString());
        }
        r.Close();
        f.semNome = nome.startsWith("INTEG_");
        estrangeiras.push_back(f);
    };
    for (const QStringList& a : achadas) {
        if (a[1] == "FOREIGN KEY") {
            estrangeira(a[0], tabela.toUpper(), a[2]);
            continue;
        }
        Restricao k;
        k.nome = a[0];
        k.tipo = a[1];
        k.tabela = tabela.toUpper();
        k.colunas = Segmentos(banco, tr, a[2]);
        k.semNome = a[0].startsWith("INTEG_");
        chaves.push_back(k);
        // A primary or unique key may be the target of foreign keys in any table, and the server
        // does not let it go while one of them remains. This query finds them by the key's name.
        db::Query r(banco, tr);
        r.SetSQLText("select trim(rc.rdb$constraint_name), trim(rc.rdb$relation_name), trim(rc.rdb$index_name)"
                     " from rdb$ref_constraints rf join rdb$relation_constraints rc"
                     " on rc.rdb$constraint_name = rf.rdb$constraint_name where rf.rdb$const_name_uq = :N");
        r.ParamByName("N").SetAsString(a[0]);
        r.Open();
        QList<QStringList> referem;
        for (; !r.Eof(); r.Next())
            referem << QStringList{r.Fields(0).AsString(), r.Fields(1).AsString(), r.Fields(2).AsString()};
        r.Close();
        for (const QStringList& f : referem)
            if (std::none_of(estrangeiras.begin(), estrangeiras.end(), [&](const Restricao& x) { return x.nome == f[0]; }))
                estrangeira(f[0], f[1], f[2]);
    }
    // The caller drops from front to back and restores from back to front, so this single order
    // serves both directions.
    estrangeiras.insert(estrangeiras.end(), chaves.begin(), chaves.end());
    return estrangeiras;
}

// One statement and its commit, whose failure (the server checks many schema changes only at the commit) is
// reported and undone.
bool Definicao(Esquema& e, const QString& sql)
{
    // ExecutaScriptSQL reports its own failure, so false is simply passed on. Only the commit
    // needs a handler here. True means that the change is committed, and AlterarTipoColuna and
    // RefazerChavePrimaria count on that when they note what they have taken off.
    if (!e.ExecutaScriptSQL(sql))
        return false;
    try {
        e.CommitRetaining();
        return true;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("ExecutaScriptSQL", &ex, sql);
        try {
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
        return false;
    }
}

QString Regra(const QString& texto, const char* clausula)
{
    // "CASCADE" with "DELETE" gives " ON DELETE CASCADE". RESTRICT is what the catalogue shows for
    // a key made without a rule, so writing no clause restores the same state.
    return texto.isEmpty() || texto == "RESTRICT" ? QString() : QString(" ON %1 %2").arg(clausula, texto);
}

QString Recriacao(const Restricao& r)
{
    // A name made by the server is not written back; the server gives the key a new one. A named
    // key gives, for example, ALTER TABLE T ADD CONSTRAINT FK_X FOREIGN KEY (A) REFERENCES U (B)
    // ON DELETE CASCADE.
    const QString nome = r.semNome ? QString() : "CONSTRAINT " + r.nome + " ";
    if (r.tipo == "FOREIGN KEY")
        return "ALTER TABLE " + r.tabela + " ADD " + nome + "FOREIGN KEY (" + r.colunas.join(", ") + ") REFERENCES "
               + r.referida + " (" + r.colunasReferidas.join(", ") + ")" + Regra(r.regraAlteracao, "UPDATE")
               + Regra(r.regraExclusao, "DELETE");
    return "ALTER TABLE " + r.tabela + " ADD " + nome + r.tipo + " (" + r.colunas.join(", ") + ")";
}

} // namespace

// Reads the full list of keys first, takes them off, changes the type and puts them back. Each
// step is committed by itself, so there is no single rollback for the whole: the recreation loop
// is what restores the table after a refusal midway.
bool Esquema::AlterarTipoColuna(const QString& tabela, const QString& campo, const QString& tipo)
{
    Rastro r(*this, "AlterarTipoColuna");
    r(tabela + "." + campo + " " + tipo);
    std::vector<Restricao> restricoes;
    try {
        restricoes = RestricoesDaColuna(ctx_.Database1, ctx_.IBTransaction1, tabela, campo);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AlterarTipoColuna", &e);
        return false;
    }
    // Points into restricoes, which must not grow or be reordered from here on. It holds only the
    // keys that were really dropped, so the loop at the end never adds one that is still there.
    std::vector<const Restricao*> tiradas;
    bool ok = true;
    for (const Restricao& x : restricoes) {
        if (!Definicao(*this, "ALTER TABLE " + x.tabela + " DROP CONSTRAINT " + x.nome)) {
            ok = false;
            // Stops at the first refusal and skips the type change, which the remaining key would
            // block. With three keys and a refusal at the second, only the first is put back.
            break;
        }
        tiradas.push_back(&x);
    }
    if (ok)
        ok = Definicao(*this, "ALTER TABLE " + tabela + " ALTER " + campo + " TYPE " + tipo);
    // back as they were, the keys before the foreign keys that refer to them
    for (auto it = tiradas.rbegin(); it != tiradas.rend(); ++it) {
        if (Definicao(*this, Recriacao(**it))) {
            continue;
        }
        // The loop goes on after a failure, so one key that cannot return does not keep the others
        // away. The result is then false even though the column may already have its new type.
        ok = false;
        if (ctx_.LogWeb)
            ctx_.LogWeb("Atualizacao", "Erro ao recriar a restricao " + (*it)->nome + " da tabela " + (*it)->tabela, 0);
        MostraAviso("ERRO ao Recriar a Restrição " + (*it)->nome + " da Tabela " + (*it)->tabela
                    + "\n Contate o Suporte Técnico");
    }
    // Every statement above told the snapshot the table it changes. Only a failure, whose undo may take back
    // work the snapshot has already read, leaves it in doubt.
    if (!ok)
        DescartarCatalogo();
    return ok;
}

bool Esquema::RefazerChavePrimaria(const QString& tabela, const QString& nome, const QStringList& colunas)
{
    Rastro r(*this, "RefazerChavePrimaria");
    const QString t = tabela.toUpper();
    // The key's columns are read through the snapshot below, so it has to be fresh: they are what
    // the old key is rebuilt from.
    DescartarCatalogo();
    // the foreign keys of other tables that refer to the key go off and come back around it
    std::vector<Restricao> fora;
    QString atual;
    try {
        db::Query q(ctx_.Database1, ctx_.IBTransaction1);
        q.SetSQLText("select trim(rdb$constraint_name) from rdb$relation_constraints where rdb$relation_name = :T"
                     " and rdb$constraint_type = 'PRIMARY KEY'");
        q.ParamByName("T").SetAsString(t);
        q.Open();
        if (!q.Eof())
            atual = q.Fields(0).AsString();
        q.Close();
        // Each column of the old key is asked for its constraints, and only foreign keys that
        // refer to this table are kept. A foreign key to a key over two columns turns up once for
        // each column, hence the test by name. The table's own foreign keys to other tables do not
        // stand in the way and stay.
        if (!atual.isEmpty())
            for (const QString& c : ColunasDaChave(t, atual))
                for (Restricao& x : RestricoesDaColuna(ctx_.Database1, ctx_.IBTransaction1, t, c))
                    if (x.tipo == "FOREIGN KEY" && x.referida == t
                        && std::none_of(fora.begin(), fora.end(), [&](const Restricao& y) { return y.nome == x.nome; }))
                        fora.push_back(x);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RefazerChavePrimaria", &e);
        return false;
    }
    // Saved before the drop for the fallback below. A table without a primary key goes straight to
    // the creation of the new one.
    const QStringList colunasAtuais = atual.isEmpty() ? QStringList() : ColunasDaChave(t, atual);
    std::vector<const Restricao*> tiradas;
    bool ok = true;
    for (const Restricao& x : fora) {
        if (!Definicao(*this, "ALTER TABLE " + x.tabela + " DROP CONSTRAINT " + x.nome)) {
            ok = false;
            break;
        }
        tiradas.push_back(&x);
    }
    // Runs only when all the foreign keys came off, because the server refuses to drop a key that
    // is still referred to.
    if (ok && !atual.isEmpty())
        ok = Definicao(*this, "ALTER TABLE " + t + " DROP CONSTRAINT " + atual);
    if (ok) {
        const QString nova = "ALTER TABLE " + t + " ADD " + (nome.isEmpty() ? QString() : "CONSTRAINT " + nome + " ")
                             + "PRIMARY KEY (" + colunas.join(", ") + ")";
        ok = Definicao(*this, nova);
        // When the new key is refused, for instance because its columns hold duplicates or allow
        // NULL, the old one returns with its saved columns, and with its name unless the server
        // had made it. The result stays false.
        if (!ok && !atual.isEmpty())
            Definicao(*this, "ALTER TABLE " + t + " ADD " + (atual.startsWith("INTEG_") ? QString() : "CONSTRAINT " + atual + " ")
                                 + "PRIMARY KEY (" + colunasAtuais.join(", ") + ")");
    }
    for (auto it = tiradas.rbegin(); it != tiradas.rend(); ++it) {
        // The foreign keys return with the columns they referred to before. If the new key covers
        // other columns, say (A, B) instead of (A), and no other unique key covers (A), the server
        // refuses them; that is shown to the user and gives false.
        if (Definicao(*this, Recriacao(**it))) {
            continue;
        }
        ok = false;
        MostraAviso("ERRO ao Recriar a Restrição " + (*it)->nome + " da Tabela " + (*it)->tabela
                    + "\n Contate o Suporte Técnico");
    }
    DescartarCatalogo();
    return ok;
}

bool Esquema::RemoverCampoTabela(const QString& tabela, const QString& campo)
{
    // The blank test matters: ExisteCampo with an empty name answers for the table, so it would
    // say Sim although no column was named. An unknown answer counts like a missing column and
    // drops nothing.
    if (campo.trimmed().isEmpty() || ExisteCampo(tabela, campo) != Existencia::Sim)
        return false;
    // The comma expression commits only after a successful drop and then yields true; after a
    // failure there is no commit and the answer is false.
    return ExecutaScriptSQL("ALTER TABLE " + tabela + " DROP " + campo) && (CommitRetaining(), true);
}

bool Esquema::RemoverTabela(const QString& tabela)
{
    if (ExisteTabela(tabela) != Existencia::Sim)
        return false;
    return ExecutaScriptSQL("DROP TABLE " + tabela) && (CommitRetaining(), true);
}

// ---- grants ---------------------------------------------------------------------------------------------

// Names come from the system tables; only plain identifiers go into the statement. Only users (8) and roles
// (13) hold rights here: procedures, triggers and views also appear as grantees, and granting to them would
// leave rights that a later drop and re-creation of those objects does not bring back.
QString Esquema::ListaUsuariosComPrivilegio()
{
    QStringList nomes;
    // The names are joined into a statement without quotes, so a stored name with blanks, lower
    // case or other signs, such as "A B", is left out. PUBLIC passes and is part of the list when
    // it holds a right.
    static const QRegularExpression identificador("^[A-Z][A-Z0-9_$]*$");
    try {
        db::Query q(ctx_.Database1, ctx_.IBTransaction1);
        q.SetSQLText("select distinct rdb$user from rdb$user_privileges where rdb$user_type in (8, 13)");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString n = q.Fields(0).AsString().trimmed();
            if (identificador.match(n).hasMatch())
                nomes << n;
        }
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaVariosDados", &e);
    }
    return nomes.join(", ");
}

void Esquema::DarPermissaoTabela(const QString& tabela)
{
    Rastro r(*this, "TfmAtualizacao.DarPermissaoTabela");
    if (!UsuarioMestre())
        return;
    try {
        // The list is read anew at each call, so logins and roles that got their first right since
        // the last call are included.
        ExecutarDireto("Grant All On " + tabela + " To " + ListaUsuariosComPrivilegio() + ";  ");
    } catch (...) {
        // traced by the script's error report; the routine reports nothing of its own
    }
}

void Esquema::DarPermissaoProcedure(const QString& procedure)
{
    Rastro r(*this, "TfmAtualizacao.DarPermissaoProcedure");
    if (!UsuarioMestre())
        return;
    try {
        ExecutarDireto("Grant EXECUTE ON PROCEDURE " + procedure + " To " + ListaUsuariosComPrivilegio() + ";  ");
    } catch (...) {
    }
}

void Esquema::DarPermissaoSTP()
{
    Rastro r(*this, "TfmAtualizacao.DarPermissaoSTP");
    if (!UsuarioMestre())
        return;
    // Read once and used in all three grants, which therefore go to the same users.
    const QString lista = ListaUsuariosComPrivilegio();
    ExecutaScriptSQL(" grant EXECUTE ON PROCEDURE SPULTIMOBALANCOGERAL to " + lista + ";  \n"
                     " grant EXECUTE ON PROCEDURE SPULTIMOBALANCOLOCALPORDATA to " + lista + ";  \n"
                     " grant EXECUTE ON PROCEDURE SPMOVIMENTOESTOQUELOCALPORDATA to " + lista + ";  ");
    CommitRetaining();
}

// In a short no-wait transaction of its own: several stations starting together after an upgrade would
// otherwise wait on each other's grants; a conflict means another station is granting the same, and whatever
// is still missing is granted at the next connection.
void Esquema::ConcederUsoGeradores()
{
    static const QRegularExpression identificador("^[A-Z][A-Z0-9_$]*$");
    static const qint64 conflitos[] = {335544345, 335544336, 335544878};   // lock conflict, deadlock, update conflict
    // Looks for the server's error codes instead of the message text, which may vary. An exception
    // that is not a database error never counts as a conflict.
    const auto conflito = [](const std::exception& e) {
        const auto* ib = dynamic_cast<const db::EIBError*>(&e);
        return ib && std::any_of(std::begin(conflitos), std::end(conflitos), [&](qint64 c) { return ib->HasCode(c); });
    };
    db::Transaction t(ctx_.Database1);
    // read_committed with rec_version reads the last committed rows without waiting for open
    // changes, and nowait turns a lock held by another station into an immediate error, which the
    // handler below recognises.
    t.Params = QStringList{"read_committed", "rec_version", "nowait"};
    QStringList geradores;
    try {
        t.StartTransaction();
        db::Query q(ctx_.Database1, &t);
        // Selects the user generators that this login may grant and that PUBLIC cannot use yet.
        // Appending '' to rdb$user leaves the value unchanged but keeps the server from using the
        // index on that column for this comparison.
        q.SetSQLText("select trim(g.rdb$generator_name) from rdb$generators g "
                     "where coalesce(g.rdb$system_flag, 0) = 0 "
                     "and (g.rdb$owner_name = current_user or current_user = 'SYSDBA') "
                     "and not exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = "
                     "g.rdb$generator_name and (p.rdb$user || '') = 'PUBLIC' and p.rdb$privilege = 'G')");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString n = q.Fields(0).AsString().trimmed();
            if (identificador.match(n).hasMatch())
                geradores << n;
        }
        q.Close();
        // The usual case at a connection: nothing is missing, so it ends after one query, before
        // the trace is opened.
        if (geradores.isEmpty()) {
            t.Commit();
            return;
        }
        Rastro r(*this, "TfmAtualizacao.ConcederUsoGeradores");
        // All grants share one transaction, so a failure at any of them takes back the earlier
        // ones too.
        for (const QString& g : geradores) {
            q.SetSQLText("GRANT USAGE ON GENERATOR " + g + " TO PUBLIC");
            q.ExecSQL();
        }
        t.Commit();
    } catch (const std::exception& e) {
        try {
            if (t.InTransaction())
                t.Rollback();
        } catch (...) {
        }
        // A conflict is only logged, so several stations starting together leave no error records
        // for it.
        if (conflito(e)) {
            Log("[ConcederUsoGeradores]", "Concessão em andamento em outra estação: " + db::ExceptionMessage(e));
            return;
        }
        TratarExcecaoBanco("ConcederUsoGeradores", &e);
    }
}

void Esquema::ConcederDireitosSystemUser()
{
    if (!UsuarioMestre())
        return;    // a common login could grant none of it
    static const QRegularExpression identificador("^[A-Z][A-Z0-9_$]*$");
    static const qint64 conflitos[] = {335544345, 335544336, 335544878};   // lock conflict, deadlock, update conflict
    const auto conflito = [](const std::exception& e) {
        const auto* ib = dynamic_cast<const db::EIBError*>(&e);
        return ib && std::any_of(std::begin(conflitos), std::end(conflitos), [&](qint64 c) { return ib->HasCode(c); });
    };
    db::Transaction t(ctx_.Database1);
    t.Params = QStringList{"read_committed", "rec_version", "nowait"};
    try {
        t.StartTransaction();
        db::Query q(ctx_.Database1, &t);
        // what neither the account nor PUBLIC may read or run: tables made without grants (ACEC11PD among them)
        q.SetSQLText("select trim(r.rdb$relation_name) from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0"
                     " and not exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = r.rdb$relation_name"
                     " and p.rdb$object_type = 0 and p.rdb$privilege = 'S' and (p.rdb$user || '') in ('SYSTEMUSER', 'PUBLIC'))");
        q.Open();
        // The test for a table is the right to read (S), for a procedure the right to run (X). A
        // table that the account or PUBLIC can already read counts as done, even if other rights
        // are missing there.
        QStringList tabelas, procedimentos;
        for (; !q.Eof(); q.Next())
            if (const QString n = q.Fields(0).AsString().trimmed(); identificador.match(n).hasMatch())
                tabelas << n;
        q.Close();
        q.SetSQLText("select trim(pr.rdb$procedure_name) from rdb$procedures pr where coalesce(pr.rdb$system_flag, 0) = 0"
                     " and not exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = pr.rdb$procedure_name"
                     " and p.rdb$object_type = 5 and p.rdb$privilege = 'X' and (p.rdb$user || '') in ('SYSTEMUSER', 'PUBLIC'))");
        q.Open();
        for (; !q.Eof(); q.Next())
            if (const QString n = q.Fields(0).AsString().trimmed(); identificador.match(n).hasMatch())
                procedimentos << n;
        q.Close();
        if (tabelas.isEmpty() && procedimentos.isEmpty()) {
            t.Commit();
            return;
        }
        Rastro r(*this, "TfmAtualizacao.ConcederDireitosSystemUser");
        for (const QString& tabela : tabelas) {
            // the logs and permissions keep what a common login may hold there
            const QString direitos = DireitosConcedidos(tabela, "ALL");
            // An empty answer means that no right may be given on this table, and a GRANT without
            // a right would be a syntax error that undoes the whole transaction.
            if (direitos.isEmpty())
                continue;
            q.SetSQLText("GRANT " + direitos + " ON " + tabela + " TO USER SYSTEMUSER");
            q.ExecSQL();
        }
        for (const QString& procedimento : procedimentos) {
            q.SetSQLText("GRANT EXECUTE ON PROCEDURE " + procedimento + " TO USER SYSTEMUSER");
            q.ExecSQL();
        }
        t.Commit();
    } catch (const std::exception& e) {
        try {
            if (t.InTransaction())
                t.Rollback();
        } catch (...) {
        }
        if (conflito(e)) {
            Log("[ConcederDireitosSystemUser]", "Concessão em andamento em outra estação: " + db::ExceptionMessage(e));
            return;
        }
        TratarExcecaoBanco("ConcederDireitosSystemUser", &e);
    }
}

} // namespace schema
