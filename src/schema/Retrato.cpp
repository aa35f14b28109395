/*
 * Answers whether tables, columns, indices, triggers, procedures, generators, domains and roles
 * exist, from a cache of the Firebird system tables filled on demand. A question goes through
 * Buscar, which returns a stored entry or calls a reader; the readers run their SQL in Consultar
 * and store the rows in the Tipo of that kind. An entry has three states: missing from the map
 * (not read, or absent once the whole kind was read), stored empty (read and not found), or stored
 * with a value. Tocar must be told of each statement run, so that it can forget the names affected
 * and later questions read them again. Pointers handed out point into the cache and are lost once
 * their entry is forgotten or the kind is read whole.
 */
#include "Retrato.h"
#include "platform/db/Query.h"
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace schema {

// After a whole read, a name missing from the map counts as nonexistent, so erasing it would
// answer "no". Putting it in velhos forces a new read; before a whole read, the erasure is enough.
template <class T>
void Retrato::Tipo<T>::Esquecer(const QString& chave)
{
    itens.erase(chave);
    if (tudo)
        velhos.insert(chave);
}

// A whole read replaces the map and settles every stale name. A read of one name only stores the
// row found; when there is none, Buscar records the absence.
template <class T>
void Retrato::Tipo<T>::Guardar(std::map<QString, std::optional<T>>&& lidos, const QString* nome)
{
    if (!nome) {
        itens = std::move(lidos);
        tudo = true;
        velhos.clear();
    } else {
        for (auto& [k, v] : lidos)
            itens[k] = std::move(v);
    }
}

Retrato::Retrato(db::Database* database, db::Transaction* transaction) : db_(database), tr_(transaction) {}

// The counters of queries and alterations are kept, but each kind starts again at reading name by
// name.
void Retrato::Descartar()
{
    LimparRelacoes();
    triggers_.Limpar();
    procedures_.Limpar();
    generators_.Limpar();
    dominios_.Limpar();
    roles_.Limpar();
}

// Runs one catalogue query and calls linha for each row while the cursor is open. A null nome
// binds no :NOME, so the SQL must contain that parameter exactly when nome is given. Errors pass
// through to whoever asked the question.
template <class Linha>
void Retrato::Consultar(const QString& sql, const QString* nome, Linha linha, const QStringList& colunas)
{
    // Counted before the read, so a failing one counts too.
    ++consultas_;
    if (falhar && falhar())
        throw db::EDatabaseError("Falha ao ler o catálogo do banco de dados");
    db::Query q(db_, tr_);
    q.SetSQLText(sql);
    if (nome)
        q.ParamByName("NOME").SetAsString(*nome);
    for (int i = 0; i < colunas.size(); ++i)
        q.ParamByName(QString("C%1").arg(i)).SetAsString(colunas[i]);
    q.Open();
    while (!q.Eof()) {
        linha(q);
        q.Next();
    }
    q.Close();
}

// Returns a reference into the map, or to a shared empty value when the object does not exist.
// With LIMIAR at 6, the first six unknown names are read one at a time and the seventh reads the
// whole kind. After that, only names in velhos go back to the database, one by one and without
// being counted.
template <class T, class Ler>
const std::optional<T>& Retrato::Buscar(Tipo<T>& tipo, const QString& chave, Ler ler)
{
    static const std::optional<T> ausente;
    const bool velho = tipo.velhos.count(chave) > 0;
    auto it = tipo.itens.find(chave);
    if (it != tipo.itens.end() && !velho)
        return it->second;
    if (tipo.tudo && !velho)
        return ausente;
    if (!tipo.tudo && ++tipo.lidosUmAUm > LIMIAR) {
        ler(nullptr);
    } else {
        // The old entry goes before the read and the stale mark only after it, so a read that
        // throws leaves the name to be asked again. The final try_emplace stores an empty entry
        // when no row came, which spares a second query for a missing object.
        tipo.itens.erase(chave);
        ler(&chave);
        tipo.velhos.erase(chave);
        tipo.itens.try_emplace(chave, std::nullopt);
    }
    it = tipo.itens.find(chave);
    return it == tipo.itens.end() ? ausente : it->second;
}

// Catalogue names can come padded with blanks; trimmed, they match the keys callers ask with.
static QString Nome(const db::Field& f) { return f.AsString().trimmed(); }

// Probe answers must go together with the relation, as TemColuna consults them first.
void Retrato::EsquecerRelacao(const QString& nome)
{
    relacoes_.Esquecer(nome);
    sondas_.erase(nome);
}

void Retrato::LimparRelacoes()
{
    relacoes_.Limpar();
    sondas_.clear();
}

// Fills relacoes_ with columns only; indices and keys wait for LerIndices. A whole read always
// brings domains and sizes, whatever comDetalhes_ says, because the names-only form needs a nome.
void Retrato::LerRelacoes(const QString* nome)
{
    // what the read brings replaces a probe's answers (and a failing read leaves none)
    if (nome)
        sondas_.erase(*nome);
    else
        sondas_.clear();
    std::map<QString, std::optional<Relacao>> lidas;
    // the whole-catalogue read leaves the server's own relations out; they are read by name when asked
    const QString onde = nome ? QStringLiteral(" where rf.rdb$relation_name = :NOME")
                              : QStringLiteral(" where coalesce(rf.rdb$system_flag, 0) = 0");
    // one relation asked for its columns' existence (the gates' checks, of a table of hundreds of columns):
    // their names only; domains and sizes are read when someone asks for them
    const bool soNomes = nome && !comDetalhes_;
    const QString colunas =
        soNomes ? QStringLiteral("select rf.rdb$relation_name, rf.rdb$field_name from rdb$relation_fields rf")
                : QStringLiteral("select rf.rdb$relation_name, rf.rdb$field_name, rf.rdb$field_source,"
                                 " f.rdb$field_type, f.rdb$field_length, f.rdb$character_length"
                                 " from rdb$relation_fields rf"
                                 " left join rdb$fields f on f.rdb$field_name = rf.rdb$field_source");
    Consultar(colunas + onde, nome, [&](db::Query& q) {
        // There is one row per column, so the first row of a relation creates its entry and the
        // following ones add to it.
        auto& r = lidas[Nome(q.Fields(0))];
        if (!r)
            r.emplace();
        Coluna c;
        if (soNomes) {
            // Marks the column as known by name only; BuscarRelacaoCompleta looks for this mark to
            // decide whether to read again.
            c.anotada = true;
        } else {
            c.dominio = Nome(q.Fields(2));
            c.tipo = q.Fields(3).AsInteger();
            c.tamanho = q.Fields(4).AsInteger();
            c.tamanhoCaracteres = q.Fields(5).AsInteger();
        }
        r->colunas[Nome(q.Fields(1))] = c;
    });
    if (!nome) {
        relacoes_.itens = std::move(lidas);
        relacoes_.tudo = true;
        relacoes_.velhos.clear();
        // The relations just stored carry no indices, so the next questions about them may again
        // justify a bulk read.
        indicesTodos_ = false;
    } else if (auto it = lidas.find(*nome); it != lidas.end()) {
        relacoes_.itens[*nome] = std::move(it->second);
    }
}

// The filter is always present, so the name condition can follow with "and". For one procedure the
// text becomes "select rdb$procedure_name, '', rdb$procedure_source from rdb$procedures where 1 =
// 1 and rdb$procedure_name = :NOME", the quoted blank leaving relacao empty.
void Retrato::LerObjetos(Tipo<Objeto>& tipo, const char* tabela, const char* campoNome, const char* campoRelacao,
                         const char* campoFonte, const char* filtro, const QString* nome)
{
    QString sql = QString("select %1, %2, %3 from %4 where %5").arg(campoNome, campoRelacao, campoFonte, tabela, filtro);
    if (nome)
        sql += QString(" and %1 = :NOME").arg(campoNome);
    std::map<QString, std::optional<Objeto>> lidos;
    Consultar(sql, nome, [&](db::Query& q) {
        lidos[Nome(q.Fields(0))] = Objeto{Nome(q.Fields(1)), q.Fields(2).AsString()};
    });
    tipo.Guardar(std::move(lidos), nome);
}

// The SQL given must end in " where" and the name field. To read one name, " = :NOME" is appended;
// to read all, the expression cuts that ending, so "select rdb$role_name from rdb$roles where
// rdb$role_name" loses its last two words. The stored value is always true: presence is what
// callers test.
void Retrato::LerNomes(Tipo<bool>& tipo, const char* sql, const QString* nome)
{
    QString texto = sql;
    std::map<QString, std::optional<bool>> lidos;
    if (nome)
        texto += " = :NOME";
    else
        texto.replace(QRegularExpression(" where [^ ]+$"), QString());
    Consultar(texto, nome, [&](db::Query& q) { lidos[Nome(q.Fields(0))] = true; });
    tipo.Guardar(std::move(lidos), nome);
}

// Only adds to relations already in the map; rows of others are ignored. The sets are emptied
// first so that dropped indices do not linger.
void Retrato::LerIndices(const QString* nome)
{
    auto& lidas = relacoes_.itens;
    for (auto& [k, r] : lidas)
        if (r && (!nome || k == *nome)) {
            r->indices.clear();
            r->chaves.clear();
        }
    Consultar(QString("select rdb$relation_name, rdb$index_name from rdb$indices")
                  + (nome ? " where rdb$relation_name = :NOME" : ""),
              nome, [&](db::Query& q) {
                  auto it = lidas.find(Nome(q.Fields(0)));
                  if (it != lidas.end() && it->second)
                      it->second->indices.insert(Nome(q.Fields(1)));
              });
    // The left join keeps a key even if no segment is found, with an empty column list. Ordering
    // by field position makes each list follow the order of the key's columns.
    Consultar(QString("select rc.rdb$relation_name, rc.rdb$constraint_name, s.rdb$field_name"
                      " from rdb$relation_constraints rc"
                      " left join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                      " where rc.rdb$constraint_type = 'PRIMARY KEY'")
                  + (nome ? " and rc.rdb$relation_name = :NOME" : "")
                  + " order by rc.rdb$relation_name, rc.rdb$constraint_name, s.rdb$field_position",
              nome, [&](db::Query& q) {
                  auto it = lidas.find(Nome(q.Fields(0)));
                  if (it == lidas.end() || !it->second)
                      return;
                  auto& colunas = it->second->chaves[Nome(q.Fields(1))];
                  if (!q.Fields(2).IsNull())
                      colunas << Nome(q.Fields(2));
              });
    // Set only after both queries succeed, so a failure in either makes the next question read
    // again.
    for (auto& [k, r] : lidas)
        if (r && (!nome || k == *nome))
            r->comIndices = true;
}

// LerIndices changes the relation in place, so the pointer obtained first remains valid. The bulk
// read also requires all relations to be loaded, because it can fill only those in the map.
const Retrato::Relacao* Retrato::BuscarRelacaoComIndices(const QString& nome)
{
    const Relacao* r = BuscarRelacao(nome);
    if (r && !r->comIndices) {
        // once every relation's indices are known, a relation whose own changed is read alone
        if (++indicesUmAUm_ > LIMIAR && relacoes_.tudo && !indicesTodos_) {
            LerIndices(nullptr);
            indicesTodos_ = true;
        } else {
            LerIndices(&nome);
        }
    }
    return r;
}

void Retrato::EsquecerIndices(const QString& relacao)
{
    auto it = relacoes_.itens.find(relacao);
    if (it == relacoes_.itens.end() || relacoes_.velhos.count(relacao))
        return;     // not known, or to be read again anyway
    if (!it->second) {
        EsquecerRelacao(relacao);     // a table the snapshot does not know of
        return;
    }
    // The columns stay, and BuscarRelacaoComIndices sees the flag down and reads the indices and
    // keys again.
    it->second->comIndices = false;
    it->second->indices.clear();
    it->second->chaves.clear();
}

static bool DoServidor(const QString& nome)
{
    return nome.startsWith("RDB$") || nome.startsWith("MON$") || nome.startsWith("SEC$");
}

// The whole read skips the server's relations, so their absence from the map proves nothing.
// Marking RDB$INDICES as stale, for instance, makes Buscar read it by name; once stored, it is
// answered from the map.
const Retrato::Relacao* Retrato::BuscarRelacao(const QString& nome)
{
    if (relacoes_.tudo && DoServidor(nome) && !relacoes_.itens.count(nome))
        relacoes_.velhos.insert(nome);
    const auto& r = Buscar(relacoes_, nome, [&](const QString* n) { LerRelacoes(n); });
    return r ? &*r : nullptr;
}

// Relations read by name, or given a column by AnotarColuna, may lack domains and sizes. If any
// column is so marked, the relation is forgotten and read again with details, which also drops its
// indices until they are next asked for.
const Retrato::Relacao* Retrato::BuscarRelacaoCompleta(const QString& nome)
{
    const Relacao* r = BuscarRelacao(nome);
    if (r && std::any_of(r->colunas.begin(), r->colunas.end(), [](const auto& c) { return c.second.anotada; })) {
        relacoes_.Esquecer(nome);
        comDetalhes_ = true;
        // Lowers the flag on leaving the block even if the read throws; otherwise later reads by
        // name would all bring the details.
        struct Detalhes {
            bool& b;
            ~Detalhes() { b = false; }
        } detalhes{comDetalhes_};
        // The earlier pointer died with the forgotten entry, so it must be replaced.
        r = BuscarRelacao(nome);
    }
    return r;
}

// colunas needs at least one name, since the list fills an IN clause. If AATC01AO exists with
// AOBAIXA but without AODATASAIDA, probing both stores existe true, AOBAIXA true and AODATASAIDA
// false.
void Retrato::Sondar(const QString& relacao, const QStringList& colunas)
{
    const bool velho = relacoes_.velhos.count(relacao) > 0;
    if (!velho && (relacoes_.itens.count(relacao) || (relacoes_.tudo && !DoServidor(relacao))))
        return;     // the snapshot already answers
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QString(":C%1").arg(i);
    Sonda s;
    // Starting from rdb$relations with a left join, a table having none of the columns still
    // returns one row with a null field name, which tells it apart from a missing table.
    Consultar("select r.rdb$relation_name, rf.rdb$field_name from rdb$relations r"
              " left join rdb$relation_fields rf on rf.rdb$relation_name = r.rdb$relation_name"
              " and rf.rdb$field_name in (" + marcas.join(", ") + ")"
              " where r.rdb$relation_name = :NOME",
              &relacao, [&](db::Query& q) {
                  s.existe = true;
                  if (!q.Fields(1).IsNull())
                      s.colunas[Nome(q.Fields(1))] = true;
              }, colunas);
    // Columns that did not come back are stored as false, so TemColuna can deny them without
    // another query.
    for (const QString& c : colunas)
        s.colunas.try_emplace(c, false);
    sondas_[relacao] = std::move(s);
}

// A column the probe did not ask about falls through to reading the relation, which discards the
// probe.
bool Retrato::TemColuna(const QString& relacao, const QString& coluna)
{
    if (auto s = sondas_.find(relacao); s != sondas_.end()) {
        if (!s->second.existe || coluna.isEmpty())
            return s->second.existe;
        if (auto c = s->second.colunas.find(coluna); c != s->second.colunas.end())
            return c->second;
    }
    const Relacao* r = BuscarRelacao(relacao);
    return r && (coluna.isEmpty() || r->colunas.count(coluna));
}

// Adds the column without a query when the relation is loaded and current. If it is unknown, stale
// or recorded as missing, it is forgotten, and the next question reads the real columns.
void Retrato::AnotarColuna(const QString& relacao, const QString& coluna)
{
    ++alteracoes_;
    sondas_.erase(relacao);
    auto it = relacoes_.itens.find(relacao);
    if (it == relacoes_.itens.end() || !it->second || relacoes_.velhos.count(relacao)) {
        EsquecerRelacao(relacao);
        return;
    }
    Coluna c;
    c.anotada = true;
    it->second->colunas[coluna] = c;
}

// System triggers are filtered out, so asking for one returns nullptr.
const Retrato::Objeto* Retrato::BuscarTrigger(const QString& nome)
{
    const auto& r = Buscar(triggers_, nome, [&](const QString* n) {
        LerObjetos(triggers_, "rdb$triggers", "rdb$trigger_name", "rdb$relation_name", "rdb$trigger_source",
                   "coalesce(rdb$system_flag, 0) = 0", n);
    });
    return r ? &*r : nullptr;
}

const Retrato::Objeto* Retrato::BuscarProcedure(const QString& nome)
{
    const auto& r = Buscar(procedures_, nome, [&](const QString* n) {
        LerObjetos(procedures_, "rdb$procedures", "rdb$procedure_name", "''", "rdb$procedure_source", "1 = 1", n);
    });
    return r ? &*r : nullptr;
}

bool Retrato::TemGenerator(const QString& nome)
{
    return Buscar(generators_, nome, [&](const QString* n) {
        LerNomes(generators_, "select rdb$generator_name from rdb$generators where rdb$generator_name", n);
    }).has_value();
}

bool Retrato::TemDominio(const QString& nome)
{
    return Buscar(dominios_, nome, [&](const QString* n) {
        LerNomes(dominios_, "select rdb$field_name from rdb$fields where rdb$field_name", n);
    }).has_value();
}

bool Retrato::TemRole(const QString& nome)
{
    return Buscar(roles_, nome, [&](const QString* n) {
        LerNomes(roles_, "select rdb$role_name from rdb$roles where rdb$role_name", n);
    }).has_value();
}

// The words of a statement, upper-cased, comments skipped; quoted names keep their case.
static QStringList Palavras(const QString& sql, int quantas)
{
    QStringList palavras;
    int i = 0;
    const int n = sql.size();
    while (i < n && palavras.size() < quantas) {
        const QChar c = sql[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int fim = sql.indexOf("*/", i + 2);
            // A comment or quoted name left open runs to the end of the text, so the loop still
            // ends.
            i = fim < 0 ? n : fim + 2;
            continue;
        }
        if (c == '"') {
            const int fim = sql.indexOf('"', i + 1);
            palavras << sql.mid(i + 1, (fim < 0 ? n : fim) - i - 1);
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        if (c.isLetterOrNumber() || c == '_' || c == '$') {
            const int ini = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == '_' || sql[i] == '$')) ++i;
            palavras << sql.mid(ini, i - ini).toUpper();
            continue;
        }
        palavras << QString(c);
        ++i;
    }
    return palavras;
}

// Reads the first twelve tokens to find what a statement changes, and forgets as little as it can.
// When the target cannot be told, everything is discarded: that costs new queries, whereas a stale
// entry would give wrong answers.
void Retrato::Tocar(const QString& sql)
{
    QStringList p = Palavras(sql, 12);
    if (p.isEmpty())
        return;
    const QString verbo = p.takeFirst();
    if (verbo == "CREATE" || verbo == "ALTER" || verbo == "DROP" || verbo == "RECREATE"
        || (verbo == "EXECUTE" && sql.contains("EXECUTE STATEMENT", Qt::CaseInsensitive)))
        ++alteracoes_;
    static const QSet<QString> semEfeito{"GRANT", "REVOKE", "COMMENT", "INSERT", "DELETE", "SELECT", "SET",
                                         "COMMIT", "ROLLBACK", "DECLARE", "MERGE", "WITH"};
    if (semEfeito.contains(verbo))
        return;
    // Ordinary data updates leave the snapshot alone; only a direct update of a system table
    // discards it.
    if (verbo == "UPDATE") {
        if (!p.isEmpty() && p[0].startsWith("RDB$"))
            Descartar();
        return;
    }
    // A block that runs dynamic SQL could change any object. Other EXECUTE statements leave the
    // cache as it is.
    if (verbo == "EXECUTE") {
        if (!p.isEmpty() && p[0] == "BLOCK" && sql.contains("EXECUTE STATEMENT", Qt::CaseInsensitive))
            Descartar();
        return;
    }
    if (verbo != "CREATE" && verbo != "ALTER" && verbo != "DROP" && verbo != "RECREATE") {
        Descartar();
        return;
    }
    // Removes OR ALTER and the modifiers so that the kind comes first and the name second: "CREATE
    // UNIQUE DESC INDEX I ON T" is left as INDEX, I, ON, T.
    if (p.size() >= 2 && p[0] == "OR" && p[1] == "ALTER")
        p = p.mid(2);
    while (!p.isEmpty() && (p[0] == "UNIQUE" || p[0] == "ASC" || p[0] == "ASCENDING" || p[0] == "DESC"
                            || p[0] == "DESCENDING" || p[0] == "GLOBAL" || p[0] == "TEMPORARY"))
        p.removeFirst();
    if (p.size() < 2) {
        Descartar();
        return;
    }
    const QString tipo = p[0], nome = p[1];
    if (tipo == "TABLE" || tipo == "VIEW") {
        EsquecerRelacao(nome);
    } else if (tipo == "INDEX") {
        // an index changes the table's indices alone; its columns stay as the snapshot has them
        const int on = p.indexOf("ON");
        if (on > 0 && on + 1 < p.size()) {
            EsquecerIndices(p[on + 1]);
        } else {
            // DROP/ALTER INDEX name: the table is the one that holds it in the snapshot
            bool achou = false;
            // Only relations whose indices were read can be matched. If none holds the name, its
            // table is unknown and all relations are dropped.
            for (auto& [rel, r] : relacoes_.itens)
                if (r && r->comIndices && r->indices.count(nome)) {
                    EsquecerIndices(QString(rel));
                    achou = true;
                    break;
                }
            if (!achou)
                LimparRelacoes();
        }
    } else if (tipo == "TRIGGER") {
        triggers_.Esquecer(nome);
    } else if (tipo == "PROCEDURE") {
        procedures_.Esquecer(nome);
    } else if (tipo == "GENERATOR" || tipo == "SEQUENCE") {
        generators_.Esquecer(nome);
    } else if (tipo == "DOMAIN") {
        dominios_.Esquecer(nome);
        // A new domain has no columns using it yet, so only ALTER and DROP reach the relations.
        if (verbo != "CREATE")
            LimparRelacoes();     // the columns of the domain change with it
    } else if (tipo == "ROLE") {
        roles_.Esquecer(nome);
    } else if (tipo == "EXCEPTION" || tipo == "USER" || tipo == "FUNCTION" || tipo == "EXTERNAL"
               || tipo == "PACKAGE" || tipo == "COLLATION" || tipo == "CHARACTER" || tipo == "SHADOW") {
        // nothing the tests look at
    } else {
        Descartar();
    }
}

} // namespace schema
