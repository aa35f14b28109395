// The connection-time upgrade on an up-to-date database, against the same existence questions asked one
// query at a time (what a run costs without the snapshot).
//   unforced: the two gates of a run on an up-to-date database;
//   forced:   every step re-checks every column of the base, as a forced run finds everything in place;
//   Perguntas: the forced run's questions alone, from the snapshot.
// Embedded always; also through the server on 127.0.0.1 when MOR3_FB_SERVER and MOR3_FB_PASSWORD are set
// (a station reaches its database over the network; every query is a round trip there).
// Aims: through the server, what the snapshot is for, each run and the questions alone cost no more than the
// same questions asked one at a time (within 1x); embedded, where a question is a call into the engine with no
// round trip, the snapshot's few catalogue reads cost about what they save: each run within 2x of its questions
// one at a time, and the questions alone (the snapshot read against one local call per column) printed without
// an aim.
#include "ApoioBench.h"
#include "schema/Esquema.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include <QCoreApplication>
#include <utility>

namespace {

QString caminho;
QString servidor, senha;      // "" = embedded
std::vector<std::pair<QString, QString>> colunasDaBase;   // every (table, column) of the base definitions

// Each chain step asks about every base column, as an up-to-date database answers "present" to all.
void RegistrarPassos()
{
    for (const auto* t : schema::base::Tabelas())
        for (const auto& c : t->columns)
            colunasDaBase.emplace_back(t->name, c.name);
    // and the company columns a new database sets at its end, which steps stood in for here would have made
    for (const char* c : {"CLAPENASPERMITIDO", "PVVENDAOPTV", "UGOUTROSRELATORIOS"})
        colunasDaBase.emplace_back("EA", c);
    auto& r = schema::RegistroPassos::Instancia();
    for (const auto& p : r.Passos())
        r.Definir(p.nome, [](schema::Esquema& e, bool) {
            for (const auto& [t, c] : colunasDaBase)
                e.CriarCampoTabela(t, c + " VARCHAR(1)");
        });
}

struct Conexao {
    db::Database banco;
    Conexao()
    {
        banco.DatabaseName = servidor.isEmpty() ? caminho : servidor + ":" + caminho;
        banco.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1"};
        if (!servidor.isEmpty())
            banco.Params << "password=" + senha;
        banco.Open();
    }
};

schema::Contexto ContextoDe(db::Database& b)
{
    schema::Contexto c;
    c.Database1 = &b;
    c.iDialetoDB = b.DBSQLDialect();
    c.iVersaoFB = schema::GeracaoServidor(b.ServerVersion());
    return c;
}

int PerguntasDoRun(bool force)
{
    Conexao cx;
    schema::Esquema e(ContextoDe(cx.banco));
    int perguntas = 0;
    e.Ctx().Log = [&](const QString& tag, const QString& texto) {
        if (tag == "[TdmGlobal.VerificaExistenciaTabelaCampo]" && texto.startsWith("Resultado:"))
            ++perguntas;
    };
    schema::Atualizacao01122003(e, force);
    return perguntas;
}

void Modo(bool remoto) { servidor = remoto ? qEnvironmentVariable("MOR3_FB_SERVER") : QString(); }

void Perguntas(benchmark::State& state, bool remoto)
{
    Modo(remoto);
    Conexao cx;
    for (auto _ : state) {
        schema::Esquema e(ContextoDe(cx.banco));
        for (const auto& [t, c] : colunasDaBase)
            benchmark::DoNotOptimize(e.VerificaExistenciaTabelaCampo(t, c));
        state.counters["consultas_catalogo"] = e.ConsultasCatalogo();
    }
    state.counters["perguntas"] = double(colunasDaBase.size());
}

void PerguntasUmaAUma(benchmark::State& state, bool remoto)
{
    Modo(remoto);
    Conexao cx;
    db::Transaction t(&cx.banco);
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    t.StartTransaction();
    db::Query q(&cx.banco, &t);
    q.SetSQLText("select count(*) from rdb$relation_fields where rdb$relation_name = :T and rdb$field_name = :C");
    for (auto _ : state)
        for (const auto& [tab, col] : colunasDaBase) {
            q.ParamByName("T").SetAsString(tab);
            q.ParamByName("C").SetAsString(col);
            q.Open();
            benchmark::DoNotOptimize(q.Fields(0).AsInteger());
            q.Close();
        }
    t.Commit();
    state.counters["perguntas"] = double(colunasDaBase.size());
}

void Atualizacao(benchmark::State& state, bool force, bool remoto)
{
    Modo(remoto);
    Conexao cx;
    int consultas = 0;
    for (auto _ : state) {
        schema::Esquema e(ContextoDe(cx.banco));
        schema::Atualizacao01122003(e, force);
        consultas = e.ConsultasCatalogo();
    }
    state.counters["perguntas"] = PerguntasDoRun(force);
    state.counters["consultas_catalogo"] = consultas;
}

// The same questions, one query per question (the column test of the data module).
void UmaAUma(benchmark::State& state, bool force, bool remoto)
{
    Modo(remoto);
    const int perguntas = PerguntasDoRun(force);
    Conexao cx;
    db::Transaction t(&cx.banco);
    t.Params = QStringList{"read_committed", "rec_version", "nowait"};
    for (auto _ : state) {
        t.StartTransaction();
        db::Query q(&cx.banco, &t);
        q.SetSQLText("select count(*) from rdb$relation_fields where rdb$relation_name = :T and rdb$field_name = :C");
        for (int i = 0; i < perguntas; ++i) {
            const auto& [tab, col] = colunasDaBase[size_t(i) % colunasDaBase.size()];
            q.ParamByName("T").SetAsString(tab);
            q.ParamByName("C").SetAsString(col);
            q.Open();
            benchmark::DoNotOptimize(q.Fields(0).AsInteger());
            q.Close();
        }
        t.Commit();
    }
    state.counters["perguntas"] = perguntas;
}


std::vector<Lado> Lados(bool remoto)
{
    const std::string m = remoto ? "/servidor" : "/embutido";
    return {{"Atualizacao/nao_forcada" + m, [remoto](benchmark::State& s) { Atualizacao(s, false, remoto); }},
            {"UmaAUma/nao_forcada" + m, [remoto](benchmark::State& s) { UmaAUma(s, false, remoto); }},
            {"Atualizacao/forcada" + m, [remoto](benchmark::State& s) { Atualizacao(s, true, remoto); }},
            {"UmaAUma/forcada" + m, [remoto](benchmark::State& s) { UmaAUma(s, true, remoto); }},
            {"Perguntas/retrato" + m, [remoto](benchmark::State& s) { Perguntas(s, remoto); }},
            {"Perguntas/uma_a_uma" + m, [remoto](benchmark::State& s) { PerguntasUmaAUma(s, remoto); }}};
}

void Prepara(const QString& dir)
{
    caminho = dir + "/bench.fdb";
    RegistrarPassos();
    schema::CriarNovoBanco(caminho, 3);
    {
        // up to date: the gates' sentinels are in place
        Conexao cx;
        schema::Esquema e(ContextoDe(cx.banco));
        e.CriarCampoTabela("EA", "REINF VARCHAR(1)");
        e.ExecutaScriptSQL("CREATE TABLE ACXM80MV (MVCODIGO INTEGER NOT NULL, MVTELEENTREGA VARCHAR(1));");
        e.CommitRetaining();
    }
    senha = qEnvironmentVariable("MOR3_FB_PASSWORD");
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(argc, argv, Prepara, LadosDosModos(Lados), [](const TemposDasRodadas& relatorio, Metas& metas) {
        for (const std::string m : {"/embutido", "/servidor"}) {
            if (m == "/servidor" && !ServidorBench())
                continue;
            const double meta = m == "/servidor" ? 1 : 2;
            metas.Razao("nao_forcada" + m + "/uma_a_uma",
                        relatorio.Razao("Atualizacao/nao_forcada" + m, "UmaAUma/nao_forcada" + m), meta);
            metas.Razao("forcada" + m + "/uma_a_uma", relatorio.Razao("Atualizacao/forcada" + m, "UmaAUma/forcada" + m), meta);
            const double perguntas = relatorio.Razao("Perguntas/retrato" + m, "Perguntas/uma_a_uma" + m);
            if (m == "/servidor")
                metas.Razao("perguntas" + m + "/uma_a_uma", perguntas, 1);
            else
                metas.SemMeta("perguntas" + m + "/uma_a_uma", perguntas);
        }
    });
}
