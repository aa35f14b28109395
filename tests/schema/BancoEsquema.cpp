/*
 * Builds database files at successive stages of the schema upgrade, gives each test its own copy
 * with an engine on it, and reads the catalogue back as text that can be compared. Later stage
 * files start as copies of earlier ones, beginning with the base alone, so a step already run is
 * not run again. The fixture holds the copy, two transactions and an engine that works through
 * pointers to them, so they are released engine first and copy last. The catalogue readers use a
 * read-only transaction of their own and join the system tables in memory.
 */
#include "BancoEsquema.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Indices.h"
#include "support/ModeloNovoBanco.h"
#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <QFile>
#include <QUuid>
#include <memory>
#include <stdexcept>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace teste {

QString Modelo(int dialeto)
{
    const auto m = test::ModeloNovoBanco(dialeto);
    // A template with recorded errors fails the calling test, but the path is still returned: a
    // fatal assertion cannot be used in a function that returns a value.
    EXPECT_EQ(m.errosRegistrados, 0) << "template of dialect " << dialeto;
    return m.arquivo;
}

QString BaseSo(int dialeto)
{
    return test::ModeloDoBuild("base-so", dialeto, [dialeto](const QString& arquivo) {
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = test::EmbeddedParams();
        banco.CreateDatabase(dialeto);
        banco.Close();
        banco.Params << "force_write=0";     // the copies too: every addition commits
        banco.Open();
        banco.Close();
        // The extra parameter was needed for one connection only; the schema is then built over a
        // connection with the usual parameters.
        banco.Params = test::EmbeddedParams();
        banco.Open();
        {
            // The inner block ends the engine's life before Close(), because its context holds a
            // pointer to banco.
            schema::Contexto c;
            c.Database1 = &banco;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = schema::GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            schema::Esquema e(c);
            schema::base::CriarBase(e);
            e.ConcederUsoGeradores();
            e.CommitRetaining();
        }
        banco.Close();
        return true;
    });
}

QString BaseSoAtualizada(int dialeto)
{
    return test::ModeloDoBuild("base-so-atualizada", dialeto, [dialeto](const QString& arquivo) {
        // Without a good copy the upgrade would run on a file that is not the base, so the build
        // stops here.
        if (!test::CopiaBanco(BaseSo(dialeto), arquivo))
            throw std::runtime_error("could not copy the base template");
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        {
            // Declared before the context and the engine, so both transactions are destroyed after
            // the engine that points to them, and still before the database is closed.
            db::Transaction principal(&banco, "IBTransaction1"), separada(&banco, "Trans_up");
            // With read_committed each transaction sees what the other has committed. With nowait
            // a lock conflict between the two fails at once, where waiting would hang the build on
            // itself.
            principal.Params = separada.Params = QStringList{"read_committed", "rec_version", "nowait"};
            principal.DefaultAction = db::TransactionAction::CommitRetaining;
            schema::Contexto c;
            c.Database1 = &banco;
            c.IBTransaction1 = &principal;
            c.Trans_up = &separada;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = schema::GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            c.Filial = "01";
            schema::Esquema e(c);
            schema::AtualizarNaConexao(e);
            e.CommitRetaining();
            // A retaining commit leaves the transaction open, so a full commit is still needed
            // before the connection closes.
            if (principal.InTransaction())
                principal.Commit();
        }
        banco.Close();
        return true;
    });
}

// The places of the chain the tests start from, in its order: each is made from the one before it, so a step runs
// once per build whatever the number of places.
const char* const PARADAS_DA_CADEIA[] = {"AtualizacaoDataTRA", "AtualizacaoDataAuto", "AtualizacaoDataPat", "AtualizacaoDataTec",
                               "AtualizacaoDataTecCont", "Atualizacao2013", "Atualizacao2014", "Atualizacao2015"};

QStringList ParadasDaCadeia()
{
    QStringList r;
    for (const char* p : PARADAS_DA_CADEIA)
        r << QString::fromLatin1(p);
    return r;
}

// Works by recursion over the places of the chain. For "AtualizacaoDataPat" the place before is
// "AtualizacaoDataAuto": the file starts as a copy of BaseAntesDe(..., "AtualizacaoDataAuto"), and
// only the steps from AtualizacaoDataAuto up to, but not including, AtualizacaoDataPat are run on
// it.
QString BaseAntesDe(int dialeto, const QString& passo)
{
    QString anterior;     // the place before this one ("" the base alone)
    for (const char* p : PARADAS_DA_CADEIA) {
        if (passo == p)
            break;
        anterior = p;
    }
    // For a step that is not one of the places, the loop above ends on the last place, which may
    // come after that step in the chain. Clearing it makes the build start from the base and run
    // every chain step before the one asked for.
    if (!anterior.isEmpty() && std::find(std::begin(PARADAS_DA_CADEIA), std::end(PARADAS_DA_CADEIA), passo) == std::end(PARADAS_DA_CADEIA))
        anterior.clear();
    return test::ModeloDoBuild("antes-" + passo, dialeto, [dialeto, passo, anterior](const QString& arquivo) {
        if (!test::CopiaBanco(anterior.isEmpty() ? BaseSo(dialeto) : BaseAntesDe(dialeto, anterior), arquivo))
            throw std::runtime_error("could not copy the base template");
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        {
            db::Transaction principal(&banco, "IBTransaction1"), separada(&banco, "Trans_up");
            principal.Params = separada.Params = QStringList{"read_committed", "rec_version", "nowait"};
            principal.DefaultAction = db::TransactionAction::CommitRetaining;
            schema::Contexto c;
            c.Database1 = &banco;
            c.IBTransaction1 = &principal;
            c.Trans_up = &separada;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = schema::GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            c.Filial = "01";
            schema::Esquema e(c);
            // With no earlier place the steps run from the start of the registry; otherwise they
            // are skipped until the earlier place is reached, since the copied file already has
            // them.
            bool depoisDoAnterior = anterior.isEmpty();
            for (const auto& p : schema::RegistroPassos::Instancia().Passos()) {
                // Tested before anything else, so the step asked for is never run and ends the
                // loop even when it belongs to another stage.
                if (p.nome == passo)
                    break;
                // Tested before the skip below, because the copied file is the state before this
                // step: the step itself still has to run.
                if (p.nome == anterior)
                    depoisDoAnterior = true;
                if (!depoisDoAnterior)
                    continue;
                if (p.etapa != schema::Etapa::Cadeia)
                    continue;
                // Runs whatever the gate decides, and before it, so the gate sees what this part
                // left in the database.
                if (p.antes)
                    p.antes(e, false);
                // The step's own gate decides when it has one; otherwise the body runs only when
                // its sentinel table or column is missing. The false passed to the body means the
                // step is not forced.
                if (p.corpo
                    && (p.portao ? p.portao(e) : !e.VerificaExistenciaTabelaCampo(p.tabelaSentinela, p.campoSentinela)))
                    p.corpo(e, false);
                e.CommitRetaining();
            }
            if (principal.InTransaction())
                principal.Commit();
        }
        banco.Close();
        return true;
    });
}

// Compares the listings as sets: {x, y} against {y, z} gives "- x" and "+ z". A line that both
// have, but a different number of times, is not reported, so an empty result means the same
// distinct lines.
QStringList Diferenca(const QStringList& a, const QStringList& b)
{
    // the catalogue has thousands of lines: looked up in sets, in the lists' order
    const QSet<QString> emA(a.begin(), a.end()), emB(b.begin(), b.end());
    QStringList d;
    for (const QString& l : a)
        if (!emB.contains(l))
            d << "- " + l;
    for (const QString& l : b)
        if (!emA.contains(l))
            d << "+ " + l;
    return d;
}

void BancoEsquema::SetUp()
{
    AbrirCopia(Modelo(Dialeto()));
}

// The copy comes first, since both transactions are made on its database, and the engine last,
// since its context takes all three pointers. When a copy is already open, go through Reabrir():
// assigning a new copy here would destroy the old database while the old transactions still point
// to it.
void BancoEsquema::AbrirCopia(const QString& modelo)
{
    copia = test::TestDatabase::CopyOf(modelo, Dialeto());
    // Key of the per-template caches, so it has to change together with the copy.
    modeloAberto = modelo;
    bancoPtr = &copia->Db();
    principal = std::make_unique<db::Transaction>(bancoPtr, "IBTransaction1");
    principal->Params = QStringList{"read_committed", "rec_version", "nowait"};
    principal->DefaultAction = db::TransactionAction::CommitRetaining;
    separada = std::make_unique<db::Transaction>(bancoPtr, "Trans_up");
    separada->Params = principal->Params;
    Novo();
}

// Releases everything in the reverse order of its dependence: engine, transactions, database.
// Notices and trace are kept; callers that want them empty clear them afterwards.
void BancoEsquema::Reabrir(const QString& modelo)
{
    esquema.reset();
    // The null check matters after FeitoUmaVez() has built its file, as the transaction has
    // already been released there.
    if (principal && principal->InTransaction())
        principal->Commit();
    principal.reset();
    separada.reset();
    copia.reset();
    AbrirCopia(modelo);
}

void BancoEsquema::CadeiaAntesDe(const QString& passo)
{
    Reabrir(BaseAntesDe(Dialeto(), passo));
    avisos.clear();
    rastro.clear();
}

// `preparar` runs on this fixture only when the file has to be made. A test must therefore rely on
// nothing it does outside the database, such as setting a member, because a test that finds the
// file ready gets only the copy.
void BancoEsquema::FeitoUmaVez(const QString& nome, const std::function<void()>& preparar)
{
    const QString arquivo = test::ModeloDoBuild(nome, Dialeto(), [&](const QString& destino) {
        preparar();
        esquema.reset();
        if (principal->InTransaction())
            principal->Commit();
        principal.reset();
        separada.reset();
        // The file is copied as a plain file, so all transactions must have ended and the
        // connection must be closed before the copy is taken.
        copia->Db().Close();
        // HasFailure() covers the whole current test, so an expectation that failed even before
        // `preparar` also makes the build report failure.
        return QFile::copy(copia->Path(), destino) && !::testing::Test::HasFailure();
    });
    Reabrir(arquivo);
    // Drops what the preparation wrote, so that a test sees the same empty trace whether it made
    // the file or found it ready.
    avisos.clear();
    rastro.clear();
}

// The existence check lets the call be repeated, or made on a database that never had the indexes,
// without a failing drop. The name is put in upper case because the server stores unquoted names
// that way.
void BancoEsquema::SemCatalogoDeIndices(const QString& tabela)
{
    for (const schema::IndiceCatalogo& d : schema::CatalogoIndices())
        if (tabela.compare(d.tabela, Qt::CaseInsensitive) == 0 &&
            Inteiro(QString("select count(*) from rdb$indices where rdb$index_name = '%1'").arg(QString(d.nome).toUpper())) > 0)
            copia->Exec(QString("drop index %1").arg(d.nome));
}

// Any reference taken earlier from e() or Novo() is dead after this call. Notices, trace and the
// count of opened companies go on accumulating from one engine to the next.
schema::Esquema& BancoEsquema::Novo()
{
    schema::Contexto c;
    c.Database1 = bancoPtr;
    c.IBTransaction1 = principal.get();
    c.Trans_up = separada.get();
    c.iDialetoDB = bancoPtr->DBSQLDialect();
    c.iVersaoFB = schema::GeracaoServidor(bancoPtr->ServerVersion());
    c.IbUserName = "SYSDBA";
    c.Filial = "01";
    // The callbacks capture the fixture, so the engine must not outlive it.
    c.Log = [this](const QString& tag, const QString& texto) { rastro << tag + " " + texto; };
    c.MostraAviso = [this](const QString& texto) { avisos << texto; };
    c.AbrirEmpresa = [this] { ++empresasAbertas; };
    // Released before the next one is made; a plain assignment would keep the old engine alive
    // while the new one is constructed.
    esquema.reset();
    esquema = std::make_unique<schema::Esquema>(c);
    return *esquema;
}

void BancoEsquema::TearDown()
{
    esquema.reset();
    // A commit that fails, for instance on a connection the test has broken, must not stop the
    // releases below, which have to happen in this order.
    try {
        if (principal && principal->InTransaction())
            principal->Commit();
    } catch (...) {
    }
    principal.reset();
    separada.reset();
    copia.reset();
}

QString BancoEsquema::Valor(const QString& sql)
{
    return copia->Scalar(sql).toString().trimmed();
}

// Reads in a separate transaction, so changes that the session's own transactions have not yet
// committed do not show in the result.
QList<QStringList> BancoEsquema::Celulas(const QString& sql, const QString& nulo)
{
    QList<QStringList> linhas;
    db::Transaction t(bancoPtr);
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    t.StartTransaction();
    db::Query q(bancoPtr, &t);
    q.SetSQLText(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QVariant v = q.Fields(i).Value();
            if (v.isNull())
                campos << nulo;
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                campos << QString::number(v.toDouble(), 'f', 2);
            else if (v.typeId() == QMetaType::QDate)
                campos << v.toDate().toString("yyyy-MM-dd");
            else if (v.typeId() == QMetaType::QDateTime)
                campos << v.toDateTime().toString("yyyy-MM-dd");
            else
                campos << v.toString().trimmed();
        }
        linhas << campos;
    }
    q.Close();
    t.Commit();
    return linhas;
}

// Rows (1, null) and (2, 3.5), the last a double, read "1 -, 2 3.50" with the default separator.
// No rows give an empty text.
QString BancoEsquema::Linhas(const QString& sql, const QString& entreLinhas)
{
    QStringList linhas;
    for (const QStringList& campos : Celulas(sql, "-"))
        linhas << campos.join(' ');
    return linhas.join(entreLinhas);
}

namespace {

// A read-only transaction over the catalogue, with one query run over it row by row.
struct LeitorCatalogo {
    // Must stay declared before the query: members are constructed in this order, and the query is
    // given the transaction's address.
    db::Transaction t;
    db::Query q;
    explicit LeitorCatalogo(db::Database* banco) : t(banco), q(banco, &t)
    {
        t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
        t.StartTransaction();
    }
    ~LeitorCatalogo()
    {
        if (t.InTransaction())
            t.Commit();
    }
    // Calls `linha` once per row with no arguments; it reads the current row through `q` or
    // Texto(). A callback must not start another Ler(), since the one query is shared and its row
    // would be lost.
    template <class Linha>
    void Ler(const QString& sql, Linha linha)
    {
        q.SetSQLText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            linha();
        q.Close();
    }
    // Every column of the row as text, trimmed, joined by "|".
    void Linhas(const QString& sql, QStringList& linhas)
    {
        Ler(sql, [&] {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields(i).AsString().trimmed();
            linhas << campos.join('|');
        });
    }
    QString Texto(int i) { return q.Fields(i).AsString().trimmed(); }
    // The columns of every index, in their order, by index name.
    QHash<QString, QStringList> Segmentos()
    {
        // Keyed by position, so the columns come out in index order however the rows arrive: (1,
        // B) followed by (0, A) gives A, B.
        QHash<QString, QMap<int, QString>> porPosicao;
        Ler("select rdb$index_name, rdb$field_name, rdb$field_position from rdb$index_segments",
            [&] { porPosicao[Texto(0)].insert(q.Fields(2).AsInteger(), Texto(1)); });
        QHash<QString, QStringList> r;
        for (auto it = porPosicao.cbegin(); it != porPosicao.cend(); ++it)
            r.insert(it.key(), it.value().values());
        return r;
    }
};

} // namespace

// Each line begins with the kind of object and its name, so that a difference between two listings
// shows by itself what changed.
QStringList BancoEsquema::Metadados()
{
    // the catalogue tables are read whole and joined here: a join on the server looks up every one of thousands of
    // columns and index segments one by one
    static const char* consultas[] = {
        "select 'PK', rdb$relation_name, rdb$constraint_name, rdb$constraint_type, rdb$index_name"
        " from rdb$relation_constraints where rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE')",
        "select 'TRG', rdb$trigger_name, rdb$relation_name, rdb$trigger_type, rdb$trigger_sequence,"
        " rdb$trigger_source from rdb$triggers where coalesce(rdb$system_flag, 0) = 0",
        "select 'PRC', rdb$procedure_name, rdb$procedure_source from rdb$procedures",
        "select 'GEN', rdb$generator_name from rdb$generators where coalesce(rdb$system_flag, 0) = 0",
        "select 'DOM', rdb$field_name, rdb$field_type from rdb$fields"
        " where rdb$field_name not starting with 'RDB$' and rdb$field_name not starting with 'MON$'"
        " and rdb$field_name not starting with 'SEC$'",
        "select 'PRV', rdb$user, rdb$privilege, rdb$relation_name, rdb$object_type from rdb$user_privileges"
        " where rdb$relation_name not starting with 'RDB$' and rdb$relation_name not starting with 'MON$'"
        " and rdb$relation_name not starting with 'SEC$'",
    };
    QStringList linhas;
    LeitorCatalogo l(bancoPtr);
    for (const char* sql : consultas)
        l.Linhas(sql, linhas);
    // columns: type and length of their field
    QHash<QString, QString> tipos;
    tipos.reserve(16384);
    // System fields are read too, because a column declared with a plain type has a field named
    // RDB$ and a number as its source.
    l.Ler("select rdb$field_name, rdb$field_type, rdb$field_length from rdb$fields",
          [&] { tipos.insert(l.Texto(0), l.Texto(1) + "|" + l.Texto(2)); });
    // descriptions and sources are blobs: each one read costs a round of its own, so only those there are
    // ("" for the others, as a missing one reads)
    QHash<QString, QString> descricoes;
    l.Ler("select rdb$relation_name, rdb$field_name, rdb$description from rdb$relation_fields"
          " where rdb$description is not null and coalesce(rdb$system_flag, 0) = 0",
          [&] { descricoes.insert(l.Texto(0) + "|" + l.Texto(1), l.Texto(2)); });
    l.Ler("select rdb$relation_name, rdb$field_name, rdb$field_source, coalesce(rdb$null_flag, 0)"
          " from rdb$relation_fields where coalesce(rdb$system_flag, 0) = 0",
          [&] {
              const QString fonte = l.Texto(2);
              const auto tipo = tipos.constFind(fonte);
              // A column whose field is not found is left out, as an inner join would do.
              if (tipo == tipos.constEnd())
                  return;
              const QString nome = l.Texto(0) + "|" + l.Texto(1);
              // The number in an RDB$ source depends on the order of creation, so it is blanked;
              // otherwise equal columns of two databases would differ. A named domain is kept.
              linhas << QStringList{"COL", nome, *tipo, l.Texto(3), descricoes.value(nome),
                                    fonte.startsWith("RDB$") ? QString() : fonte}.join('|');
          });
    QHash<QString, QString> descricoesRel, fontesRel;
    l.Ler("select rdb$relation_name, rdb$description from rdb$relations"
          " where rdb$description is not null and coalesce(rdb$system_flag, 0) = 0",
          [&] { descricoesRel.insert(l.Texto(0), l.Texto(1)); });
    l.Ler("select rdb$relation_name, rdb$view_source from rdb$relations"
          " where rdb$view_source is not null and coalesce(rdb$system_flag, 0) = 0",
          [&] { fontesRel.insert(l.Texto(0), l.Texto(1)); });
    l.Ler("select rdb$relation_name from rdb$relations where coalesce(rdb$system_flag, 0) = 0", [&] {
        const QString r = l.Texto(0);
        linhas << QStringList{"REL", r, descricoesRel.value(r), fontesRel.value(r)}.join('|');
    });
    // indexes: one line per column, or one with none for an index without columns
    QHash<QString, QList<std::pair<QString, QString>>> segmentos;
    l.Ler("select rdb$index_name, rdb$field_name, rdb$field_position from rdb$index_segments",
          [&] { segmentos[l.Texto(0)].append({l.Texto(1), l.Texto(2)}); });
    l.Ler("select rdb$relation_name, rdb$index_name, coalesce(rdb$unique_flag, 0), coalesce(rdb$index_type, 0)"
          " from rdb$indices where coalesce(rdb$system_flag, 0) = 0",
          [&] {
              // The prefix ends with "|", so an index without columns still has as many cells as
              // the others: "IDX|T|I|0|0||" beside "IDX|T|I|0|0|A|0".
              const QString inicio = QStringList{"IDX", l.Texto(0), l.Texto(1), l.Texto(2), l.Texto(3)}.join('|') + "|";
              const auto s = segmentos.constFind(l.Texto(1));
              if (s == segmentos.constEnd())
                  linhas << inicio + "|";
              else
                  for (const auto& [campo, posicao] : *s)
                      linhas << inicio + campo + "|" + posicao;
          });
    // Rows arrive in whatever order the server gives them; sorting makes listings of two databases
    // comparable.
    linhas.sort();
    return linhas;
}

namespace {

// A template's catalogue, read on its first unchanged copy: the file is the template's state.
template <class Leitura, class Ler>
const Leitura& DoModelo(std::map<QString, Leitura>& lidos, const QString& modelo, Ler ler)
{
    if (modelo.isEmpty())
        throw std::logic_error("no template opened");
    auto it = lidos.find(modelo);
    // The reader runs only when the template is not yet in the map, and if it throws nothing is
    // stored. Entries of a std::map do not move, so references handed out earlier stay valid as
    // other templates are added.
    if (it == lidos.end())
        it = lidos.emplace(modelo, ler()).first;
    return it->second;
}

} // namespace

const QStringList& BancoEsquema::MetadadosDoModelo()
{
    // Shared by every test of the binary, so a first call on a changed copy would give that
    // changed state to all later tests as the template's.
    static std::map<QString, QStringList> lidos;
    return DoModelo(lidos, modeloAberto, [this] { return Metadados(); });
}

const QStringList& BancoEsquema::ObjetosDoModelo()
{
    static std::map<QString, QStringList> lidos;
    return DoModelo(lidos, modeloAberto, [this] { return Objetos(); });
}

const QMap<QString, QString>& BancoEsquema::CatalogoDoModelo()
{
    static std::map<QString, QMap<QString, QString>> lidos;
    return DoModelo(lidos, modeloAberto, [this] { return Catalogo(); });
}

QStringList BancoEsquema::Objetos()
{
    return Objetos(ColunasDoBanco(banco()));
}

QStringList BancoEsquema::Objetos(const QMap<QString, ColunaBanco>& colunas)
{
    static const char* consultas[] = {
        "select 'TRG', trim(rdb$trigger_name), trim(rdb$relation_name) from rdb$triggers"
        " where coalesce(rdb$system_flag, 0) = 0",
        "select 'PRC', trim(rdb$procedure_name) from rdb$procedures",
        "select 'GEN', trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0",
        "select 'VIEW', trim(rdb$relation_name) from rdb$relations where rdb$view_blr is not null"
        " and coalesce(rdb$system_flag, 0) = 0",
    };
    QStringList linhas;
    // Keys have the form TABLE.COLUMN: section 0 is the table, and everything after the first dot
    // is the column.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        const ColunaBanco& c = it.value();
        linhas << QStringList{"COL", it.key().section('.', 0, 0), it.key().section('.', 1), QString::number(c.tipo),
                              QString::number(c.tamanho), QString::number(c.escala), QString::number(c.subtipo),
                              c.naoNulo ? "1" : "0"}.join('|');
    }
    LeitorCatalogo l(bancoPtr);
    for (const char* sql : consultas)
        l.Linhas(sql, linhas);
    const QHash<QString, QStringList> segmentos = l.Segmentos();
    // An unnamed constraint gets INTEG_ and a number from the server. That number follows the
    // order of creation, so the name is left empty and only the key's columns are compared.
    l.Ler("select rdb$relation_name, rdb$constraint_name, rdb$index_name from rdb$relation_constraints"
          " where rdb$constraint_type = 'PRIMARY KEY'",
          [&] {
              const auto s = segmentos.constFind(l.Texto(2));
              if (s == segmentos.constEnd())
                  return;
              const QString nome = l.Texto(1);
              linhas << QStringList{"PK", l.Texto(0), nome.startsWith("INTEG_") ? QString() : nome, s->join(',')}.join('|');
          });
    // Indexes that the server names itself, such as the one behind an unnamed primary key, carry a
    // number too and are left out.
    l.Ler("select rdb$relation_name, rdb$index_name, coalesce(rdb$unique_flag, 0) from rdb$indices"
          " where coalesce(rdb$system_flag, 0) = 0 and rdb$index_name not starting with 'RDB$'",
          [&] { linhas << QStringList{"IDX", l.Texto(0), l.Texto(1), l.Texto(2), segmentos.value(l.Texto(1)).join(',')}.join('|'); });
    // a right given more than once (by several grantors, or with and without grant option) is one line
    QSet<QString> direitos;
    l.Ler("select rdb$user, rdb$privilege, rdb$relation_name from rdb$user_privileges"
          " where rdb$relation_name not starting with 'RDB$' and rdb$relation_name not starting with 'MON$'"
          " and rdb$relation_name not starting with 'SEC$' and rdb$object_type in (0, 5)",
          [&] { direitos.insert(QStringList{"PRV", l.Texto(0), l.Texto(1), l.Texto(2)}.join('|')); });
    for (const QString& d : direitos)
        linhas << d;
    linhas.sort();
    return linhas;
}

QMap<QString, QString> BancoEsquema::Catalogo()
{
    QMap<QString, QString> r;
    const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(banco());
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        const ColunaBanco& c = it.value();
        // a default in one form: the value alone, as the server keeps it
        QString padrao = c.padrao.simplified();
        // "default 0" and "0" both end up as "0": the seven letters of the keyword are cut and the
        // rest is trimmed.
        if (padrao.startsWith("DEFAULT", Qt::CaseInsensitive))
            padrao = padrao.mid(7).trimmed();
        // Inserted again for each column of the table; the equal key keeps it a single entry.
        r.insert("TAB|" + it.key().section('.', 0, 0), "");
        r.insert("COL|" + it.key().section('.', 0, 0) + "|" + it.key().section('.', 1),
                 QStringList{QString::number(c.tipo), QString::number(c.tamanho), QString::number(c.escala),
                             QString::number(c.subtipo), c.naoNulo ? "NOT NULL" : "", c.dominio, padrao}.join('|'));
    }
    LeitorCatalogo l(bancoPtr);
    const QHash<QString, QStringList> segmentos = l.Segmentos();
    l.Ler("select rdb$relation_name, rdb$constraint_name, rdb$index_name, rdb$constraint_type from rdb$relation_constraints"
          " where rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE')",
          [&] {
              const QString nome = l.Texto(1).startsWith("INTEG_") ? QString() : l.Texto(1);
              const QString campos = segmentos.value(l.Texto(2)).join(',');
              // A table has one primary key at most, so the table is key enough. It may have
              // several unique keys, which are told apart by their columns.
              if (l.Texto(3) == "PRIMARY KEY")
                  r.insert("PK|" + l.Texto(0), nome + "|" + campos);
              else
                  r.insert("UQ|" + l.Texto(0) + "|" + campos, nome);
          });
    // The column is part of the key, and stays empty for a right on the whole table. A right given
    // by several grantors falls on one key.
    l.Ler("select rdb$user, rdb$privilege, rdb$relation_name, rdb$field_name from rdb$user_privileges"
          " where rdb$object_type = 0 and rdb$relation_name not starting with 'RDB$'"
          " and rdb$relation_name not starting with 'MON$' and rdb$relation_name not starting with 'SEC$'",
          [&] { r.insert(QStringList{"PRV", l.Texto(0), l.Texto(1), l.Texto(2), l.Texto(3)}.join('|'), ""); });
    return r;
}

} // namespace teste

namespace {

// The upgrade is these tests' subject: every login of theirs, on a copy of a template too, runs the whole pass.
class AtualizacaoEmTodoLogin : public ::testing::Environment {
    void SetUp() override { test::AtualizaEmTodoLogin(); }
};

// Initialised before main(), so the environment is registered before the tests start. The
// framework takes ownership of the object, and nothing here may delete it; the variable exists
// only to make the call happen.
[[maybe_unused]] ::testing::Environment* const atualizacaoEmTodoLogin =
    ::testing::AddGlobalTestEnvironment(new AtualizacaoEmTodoLogin);

} // namespace
