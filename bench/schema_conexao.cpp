// What the upgrade costs a station at connection, with the steps the module registers:
//   forcada:      a whole forced run on a copy of a new database;
//   atualizada:   open, the connection's upgrade on an up-to-date database, close;
//   so_conexao:   a bare open and close of the same file.
//   completa:     the same on a copy whose chain is complete: the tables that steps not in this build yet
//                 would make are made through the catalogue and a forced run gives them their columns.
// The aim is atualizada < 3 x so_conexao; the ratio and the catalogue queries of one connection are printed.
// Embedded always; also through the server on 127.0.0.1 when MOR3_FB_SERVER and MOR3_FB_PASSWORD are set.
#include "ApoioBench.h"
#include "schema/Esquema.h"
#include "schema/NovoBanco.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/compras.h"
#include "schema/catalogue/consignacao.h"
#include "schema/catalogue/contagens.h"
#include "schema/catalogue/dfe_config.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/fluxo_caixa.h"
#include "schema/catalogue/pdv.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/transporte.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <map>

namespace {

QString pasta, modelo, completo;  // the new database and its complete copy, never opened by the runs
QString servidor, senha;          // "" = embedded
struct Medida { double ns = 0; long n = 0; int consultas = 0; };
std::map<std::string, Medida> medidas;

void Modo(bool remoto) { servidor = remoto ? qEnvironmentVariable("MOR3_FB_SERVER") : QString(); }

void Abrir(db::Database& b, const QString& arquivo)
{
    b.DatabaseName = servidor.isEmpty() ? arquivo : servidor + ":" + arquivo;
    b.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1"};
    if (!servidor.isEmpty())
        b.Params << "password=" + senha;
    b.Open();
}

schema::Contexto ContextoDe(db::Database& b)
{
    schema::Contexto c;
    c.Database1 = &b;
    c.iDialetoDB = b.DBSQLDialect();
    c.iVersaoFB = schema::GeracaoServidor(b.ServerVersion());
    c.IbUserName = b.ParamValue("user_name");
    return c;
}

QString Copia(const QString& nome, const QString& de = modelo)
{
    const QString arquivo = pasta + "/" + nome;
    QFile::remove(arquivo);
    QFile::copy(de, arquivo);
    return arquivo;
}

// The new database with the tables the earlier steps of the chain make (among them the chain gate's own
// ACXM80MV) and one forced run: an up-to-date database once the whole chain is in the build.
void Completar(const QString& arquivo)
{
    QFile::copy(modelo, arquivo);
    db::Database b;
    b.DatabaseName = arquivo;
    b.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1"};
    b.Open();
    {
        schema::Esquema e(ContextoDe(b));
        for (const schema::TableDef* t :
             {&schema::ACXM80MV, &schema::EANFC, &schema::EANFE, &schema::ACRCAUXNFCE, &schema::ACEMAUXNFCE,
              &schema::ACEMAUXNFCE2, &schema::AFVT01AG, &schema::ACEC11PF, &schema::ACEM14MTIT, &schema::ACEM14REF,
              &schema::ACEM16CT, &schema::ACOC80COIT, &schema::ACRC50BA, &schema::ACVC03TCCC, &schema::ACXC90HS,
              &schema::AUGC03VP})
            e.Criar(*t);
        schema::Atualizacao01122003(e, true);
        e.CommitRetaining();
    }
    b.Close();
}

void Forcada(benchmark::State& state, bool remoto)
{
    Modo(remoto);
    for (auto _ : state) {
        state.PauseTiming();
        const QString arquivo = Copia("forcada.fdb");
        state.ResumeTiming();
        db::Database b;
        Abrir(b, arquivo);
        {
            schema::Esquema e(ContextoDe(b));
            schema::Atualizacao01122003(e, true);
            e.CommitRetaining();
            state.counters["consultas_catalogo"] = e.ConsultasCatalogo();
        }
        b.Close();
    }
}

// An up-to-date database opened and closed, with the connection's upgrade run between (or, for the
// baseline, without it).
void Conexao(benchmark::State& state, bool remoto, const std::string& chave, bool atualiza, bool deCompleto)
{
    Modo(remoto);
    const QString arquivo = Copia(deCompleto ? "completa.fdb" : "atualizada.fdb", deCompleto ? completo : modelo);
    auto& m = medidas[chave];
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        db::Database b;
        Abrir(b, arquivo);
        if (atualiza) {
            schema::Esquema e(ContextoDe(b));
            schema::AtualizarNaConexao(e);
            e.CommitRetaining();
            m.consultas = e.ConsultasCatalogo();
        }
        b.Close();
        m.ns += double(t.nsecsElapsed());
        ++m.n;
    }
    if (atualiza)
        state.counters["consultas_catalogo"] = m.consultas;
}

// The runs of one way to the database (embedded or through the server).
std::vector<Lado> Lados(bool remoto)
{
    const std::string m = remoto ? "/servidor" : "/embutido";
    return {{"Conexao/forcada" + m, [remoto](benchmark::State& s) { Forcada(s, remoto); }, 1},
            {"Conexao/atualizada" + m, [remoto, m](benchmark::State& s) { Conexao(s, remoto, "atualizada" + m, true, false); }},
            {"Conexao/completa" + m, [remoto, m](benchmark::State& s) { Conexao(s, remoto, "completa" + m, true, true); }},
            {"Conexao/so_conexao" + m, [remoto, m](benchmark::State& s) { Conexao(s, remoto, "so_conexao" + m, false, false); }}};
}

// The connection's upgrade against the bare open and close, for each kind of up-to-date database.
void Razoes(const TemposDasRodadas& relatorio, Metas& metas, const std::string& m)
{
    for (const char* tipo : {"atualizada", "completa"}) {
        std::printf("%s %s: consultas ao catalogo %d\n", m.c_str() + 1, tipo, medidas[tipo + m].consultas);
        metas.Razao(tipo + m + "/so_conexao", relatorio.Razao("Conexao/" + std::string(tipo) + m, "Conexao/so_conexao" + m),
                    3);
    }
}

void Prepara(const QString& dir)
{
    pasta = dir;
    modelo = pasta + "/novo.fdb";
    QElapsedTimer t;
    t.start();
    const auto r = schema::CriarNovoBanco(modelo, 3);
    std::printf("banco novo: %.0f ms (primeira conexao %.0f ms, %d erro(s) registrado(s))\n", t.nsecsElapsed() / 1e6,
                r.msAtualizacao, r.errosRegistrados);
    completo = pasta + "/completo.fdb";
    Completar(completo);
    senha = qEnvironmentVariable("MOR3_FB_PASSWORD");
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(argc, argv, Prepara, LadosDosModos(Lados), [](const TemposDasRodadas& relatorio, Metas& metas) {
        Razoes(relatorio, metas, "/embutido");
        if (ServidorBench())
            Razoes(relatorio, metas, "/servidor");
    });
}
