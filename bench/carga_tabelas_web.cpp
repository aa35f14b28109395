// The national code lists' web load from an in-process source of the panel: CargaWebAFVC09IG of kind "CEST"
// with 10,000 records, against the bare statements the load needs on the same rows (the kind's delete, 10,000
// prepared inserts, the commit); and of kind "NCM" with "Ambos" over 2,000 records, half of them registered
// classifications, against the bare delete and inserts, one look-up per record, the description updates and
// the classification inserts with their highest-code and duplicate reads. Prints both ratios; aim: within 2x.
#include "ApoioBench.h"
#include "fiscal/dmFiscal.h"
#include <cstdio>
#include <utility>

namespace {

constexpr int kCest = 10000;
constexpr int kNcm = 2000;
constexpr int kNcmRegistrados = kNcm / 2;
constexpr int kPrimeiroNcm = 100001;     // the panel's record numbers are unique over every kind
// A CEST load takes a few tenths of a second: one alone per repetition was too short to compare steadily
constexpr int kIteracoesCest = 4;
std::unique_ptr<TdmGlobal> dm;

QString CodigoCest(int i) { return QString::number(100000 + i).rightJustified(7, '0'); }
QString CodigoNcm(int i) { return "8" + QString::number(i).rightJustified(7, '0'); }

QString RespostaCest()
{
    QStringList r;
    for (int i = 1; i <= kCest; ++i)
        r << QString("%1;x;%2;a;b;Segmento %1;G%3;").arg(i).arg(CodigoCest(i)).arg(i % 7);
    return "#QKBEGIN#" + r.join('#') + "#QKEND#";
}

QString RespostaNcm()
{
    QStringList r;
    for (int i = 0; i < kNcm; ++i)
        r << QString("%1;x;%2;a;b;Mercadoria %3;G;").arg(kPrimeiroNcm + i).arg(CodigoNcm(i)).arg(i);
    return "#QKBEGIN#" + r.join('#') + "#QKEND#";
}

// the panel answering at once, from memory
class FonteMemoria final : public FonteTabelasWeb {
public:
    QString Ler(const QString& sTipo) override { return sTipo == "CEST" ? cest_ : ncm_; }

private:
    QString cest_ = RespostaCest(), ncm_ = RespostaNcm();
};

void Executa(const QString& sql) { ExecutaBench(dm->Database1, sql); }

// the classifications the NCM load registers go again before the next run
void VoltaClassificacoes() { Executa(QString("delete from AFVC1201 where CODIGO > %1").arg(kNcmRegistrados)); }

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (:C, :N, :D)");
        for (int i = 0; i < kNcmRegistrados; ++i) {
            q.ParamByName("C").SetAsInteger(i + 1);
            q.ParamByName("N").SetAsString(CodigoNcm(i));
            q.ParamByName("D").SetAsString("Classificação " + QString::number(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    dmFiscal()->InstalarFonteTabelasWeb(std::make_unique<FonteMemoria>());
}

// Outside the timing, after each run of either side: the versions the kind's delete left behind collected, so the
// next run, whichever side it is, meets the same table instead of paying for the last run's garbage.
void RecolheCest(benchmark::State& state)
{
    state.PauseTiming();
    RecolheVersoes(*dm, {"AFVC09IG"});
    state.ResumeTiming();
}

void CargaCest(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(dmFiscal()->CargaWebAFVC09IG("CEST", {}, false, false));
        RecolheCest(state);
    }
}

void BaseCest(benchmark::State& state)
{
    const QString resposta = RespostaCest();
    for (auto _ : state) {
        db::Transaction tr(&dm->Database1);
        db::Query q(&dm->Database1, &tr);
        q.SetSQLText("delete from AFVC09IG where IGID = 'CEST'");
        q.ExecSQL();
        q.SetSQLText("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO, IGGRUPOCST, IGCODIGOPAI)"
                     " values (:C, 'CEST', :T, :D, :G, null)");
        q.Prepare();
        const QString corpo = resposta.mid(9, resposta.size() - 16);
        for (const QString& registro : corpo.split('#')) {
            const QStringList f = registro.split(';');
            q.ParamByName("C").SetAsInteger(f.value(0).toInt());
            q.ParamByName("T").SetAsString(f.value(2));
            q.ParamByName("D").SetAsString(f.value(5));
            q.ParamByName("G").SetAsString(f.value(6));
            q.ExecSQL();
        }
        tr.Commit();
        RecolheCest(state);
    }
}

void CargaNcm(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(dmFiscal()->CargaWebAFVC09IG("NCM", "Ambos", false, false));
        state.PauseTiming();
        VoltaClassificacoes();
        state.ResumeTiming();
    }
}

void BaseNcm(benchmark::State& state)
{
    for (auto _ : state) {
        db::Transaction tr(&dm->Database1);
        db::Transaction trUp(&dm->Database1);
        db::Query q(&dm->Database1, &tr), existe(&dm->Database1, &tr), maior(&dm->Database1, &tr),
            duplicado(&dm->Database1, &tr), insere(&dm->Database1, &tr), atualiza(&dm->Database1, &trUp);
        q.SetSQLText("delete from AFVC09IG where IGID = 'NCM'");
        q.ExecSQL();
        q.SetSQLText("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO, IGGRUPOCST, IGCODIGOPAI)"
                     " values (:C, 'NCM', :T, :D, 'G', null)");
        existe.SetSQLText("select count(*) from AFVC1201 where NUMERO_CF = :N");
        maior.SetSQLText("select max(CODIGO) from AFVC1201");
        duplicado.SetSQLText("select count(*) from AFVC1201 where CODIGO = :C");
        insere.SetSQLText("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLDESCNCM) values (:C, :N, :D, :F)");
        atualiza.SetSQLText("update AFVC1201 set FLDESCNCM = :D where NUMERO_CF = :N");
        for (int i = 0; i < kNcm; ++i) {
            q.ParamByName("C").SetAsInteger(kPrimeiroNcm + i);
            q.ParamByName("T").SetAsString(CodigoNcm(i));
            q.ParamByName("D").SetAsString("Mercadoria " + QString::number(i));
            q.ExecSQL();
        }
        tr.CommitRetaining();
        for (int i = 0; i < kNcm; ++i) {
            const QString ncm = CodigoNcm(i), descricao = "Mercadoria " + QString::number(i);
            existe.ParamByName("N").SetAsString(ncm);
            existe.Open();
            const bool registrado = existe.Fields(0).AsInteger() > 0;
            existe.Close();
            if (registrado) {
                atualiza.ParamByName("D").SetAsString(descricao);
                atualiza.ParamByName("N").SetAsString(ncm);
                atualiza.ExecSQL();
                trUp.Commit();
                continue;
            }
            maior.Open();
            const int codigo = maior.Fields(0).AsInteger() + 1;
            maior.Close();
            duplicado.ParamByName("C").SetAsInteger(codigo);
            duplicado.Open();
            benchmark::DoNotOptimize(duplicado.Fields(0).AsInteger());
            duplicado.Close();
            insere.ParamByName("C").SetAsInteger(codigo);
            insere.ParamByName("N").SetAsString(ncm);
            insere.ParamByName("D").SetAsString(ncm.left(4) + "." + ncm.mid(4, 2) + "." + ncm.mid(6, 2));
            insere.ParamByName("F").SetAsString(descricao);
            insere.ExecSQL();
            tr.CommitRetaining();
        }
        tr.Commit();
        state.PauseTiming();
        VoltaClassificacoes();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Carga/CEST", CargaCest, kIteracoesCest},
         {"Base/CEST", BaseCest, kIteracoesCest},
         {"Carga/NCM", CargaNcm},
         {"Base/NCM", BaseNcm}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            for (const char* tipo : {"CEST", "NCM"})
                metas.Razao(std::string("carga_") + tipo + "/base", relatorio.Razao(std::string("Carga/") + tipo, std::string("Base/") + tipo),
                            2);
        },
        [] { dm.reset(); });
}
