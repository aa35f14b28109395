// "Todos os itens" of a vehicle over 300 check items through the data module, against the statements each item
// needs run bare in the same process: the insert of the vehicle's item row, the three lookups of the item's
// change, the commit-retain, the refresh of the row with its join, the calculated next check, plus the
// reopening of the item list. A second baseline does the module's own work bare (its change reads the three
// values with one lookup). Each run takes a vehicle of its own. Prints both ratios; aim: within 2x.
#include "ApoioBench.h"
#include "auxiliary/uDmOut.h"
#include "platform/db/FieldFormat.h"
#include <cmath>

namespace {

constexpr int kItens = 300;
std::unique_ptr<TdmGlobal> dm;
int veiculo = 0;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (:C, :D, :T, :F)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("D").SetAsString(QString("ITEM %1").arg(i));
            q.ParamByName("T").SetAsString(i % 2 ? "P" : "K");
            q.ParamByName("F").SetAsInteger(30 + i);
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

int NovoVeiculo()
{
    ++veiculo;
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVPLACA, EVSTATUS) values (:C, 'V', 'CAMINHAO', :P, 'D')");
    q.ParamByName("C").SetAsInteger(veiculo);
    q.ParamByName("P").SetAsString(QString("ABC-%1").arg(veiculo, 4, 10, QChar('0')));
    q.ExecSQL();
    dm->IBTransaction1.CommitRetaining();
    return veiculo;
}

void Modulo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const int v = NovoVeiculo();
        dmOut->CarregaVeiculo(v);
        dmOut->CarregaVeiculoItensVerificacao(v);
        state.ResumeTiming();
        dmOut->InserirTodosItensVerificacao(v);
    }
}

// The next check as the item's calculated field writes it.
QString ProximaVerificacao(db::Query& q)
{
    const QString tipo = q.FieldByName("IVFREQTIPO").AsString();
    const double freq = q.FieldByName("IVFREQ").AsFloat();
    if (tipo == "K")
        return db::FormatFloat("###,###,###,###,##0.00", q.FieldByName("EVIVULTIMAKM").AsFloat() + freq);
    if (tipo == "P" && !q.FieldByName("EVIVULTIMADATA").IsNull())
        return q.FieldByName("EVIVULTIMADATA").AsDate().addDays(std::llround(freq)).toString("dd/MM/yy");
    return {};
}

void Bare(benchmark::State& state, int buscas)
{
    const QString item = "select it.EVCODIGO, it.IVCODIGO, it.EVIVULTIMAKM, it.EVIVULTIMADATA, iv.IVDESCRICAO, "
                         "iv.IVFREQ, iv.IVFREQTIPO from AUGC20EVIV it left join AUGC20IV iv on iv.IVCODIGO = it.IVCODIGO";
    for (auto _ : state) {
        state.PauseTiming();
        const int v = NovoVeiculo();
        state.ResumeTiming();
        db::Query lista(&dm->Database1, &dm->IBTransaction1);
        lista.SetSQLText("select * from AUGC20IV order by IVCODIGO");
        lista.Open();
        db::Query insere(&dm->Database1, &dm->IBTransaction1), busca(&dm->Database1, &dm->IBTransaction1),
            refresca(&dm->Database1, &dm->IBTransaction1);
        insere.SetSQLText("insert into AUGC20EVIV (EVCODIGO, IVCODIGO) values (:V, :I)");
        busca.SetSQLText("select IVDESCRICAO, IVFREQ, IVFREQTIPO from AUGC20IV where IVCODIGO = :IVCODIGO");
        refresca.SetSQLText(item + " where it.EVCODIGO = :V and it.IVCODIGO = :I");
        for (; !lista.Eof(); lista.Next()) {
            const int i = lista.FieldByName("IVCODIGO").AsInteger();
            for (int k = 0; k < buscas; ++k) {
                busca.ParamByName("IVCODIGO").SetAsInteger(i);
                busca.Open();
                benchmark::DoNotOptimize(busca.Fields(0).AsString());
                busca.Close();
            }
            insere.ParamByName("V").SetAsInteger(v);
            insere.ParamByName("I").SetAsInteger(i);
            insere.ExecSQL();
            dm->IBTransaction1.CommitRetaining();
            refresca.ParamByName("V").SetAsInteger(v);
            refresca.ParamByName("I").SetAsInteger(i);
            refresca.Open();
            benchmark::DoNotOptimize(ProximaVerificacao(refresca));
            refresca.Close();
        }
        lista.Close();
        db::Query reabre(&dm->Database1, &dm->IBTransaction1);
        reabre.SetSQLText(item + " where it.EVCODIGO = :V");
        reabre.ParamByName("V").SetAsInteger(v);
        reabre.Open();
        reabre.FetchAll();
    }
}

void Base(benchmark::State& state) { Bare(state, 3); }
void MesmoTrabalho(benchmark::State& state) { Bare(state, 1); }

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/itens_verificacao", Base},
         {"MesmoTrabalho/itens_verificacao", MesmoTrabalho},
         {"Modulo/todos_os_itens", Modulo}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("modulo/base", relatorio.Razao("Modulo", "Base"), 2);
            metas.Razao("modulo/mesmo_trabalho", relatorio.Razao("Modulo", "MesmoTrabalho"), 2);
        },
        [] { dm.reset(); });
}
