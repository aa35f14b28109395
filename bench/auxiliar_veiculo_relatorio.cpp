// The vehicle report "Completo" over 200 vehicles with 50 cash movements each on two accounts (10,000 rows, a
// page or more per vehicle) prepared and written to PDF, against, in the same process, the same statement fetched
// bare, per vehicle the statements the print needs (consumption, total kilometres, highest arrival odometer,
// links, check items) run bare, and the rows printed to PDF by a report of the same bands built straight with the
// engine. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uVeiculoRelatorioImp.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

namespace {

constexpr int kVeiculos = 200;
constexpr int kMovimentos = 50;
std::unique_ptr<TdmGlobal> dm;
QString pastaBench;

FiltroVeiculoRelatorio Todos()
{
    FiltroVeiculoRelatorio f;
    f.somenteContasVinculadas = false;
    return f;
}

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO) values ('000050', 'CAIXA')");
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('000150', 'COMB', 'C')");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query v(&banco, &tr), m(&banco, &tr);
        v.SetSQLText("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (:C, 'V', :P, :M)");
        m.SetSQLText("insert into ACXM9201 (CONTROLE, EVCODIGO, CONTA, CODIGO_BANCO, DATA_MVTO, VALOR_SAIDA, "
                     "XMTRAKMINICIAL, XMTRAKMFINAL, XMTRALITROS, HISTORICO) values (:K, :V, :C, :B, '2024-03-01', "
                     ":VL, :I, :F, 40, 'MOVIMENTO')");
        // Runs on across vehicles, so CONTROLE is unique from 1 to 10,000: vehicle 2 starts at 51.
        int k = 0;
        for (int i = 1; i <= kVeiculos; ++i) {
            v.ParamByName("C").SetAsInteger(i);
            v.ParamByName("P").SetAsString(QString("PLC-%1").arg(i, 4, 10, QChar('0')));
            v.ParamByName("M").SetAsString(QString("MODELO %1").arg(i));
            v.ExecSQL();
            for (int j = 0; j < kMovimentos; ++j) {
                m.ParamByName("K").SetAsInteger(++k);
                m.ParamByName("V").SetAsInteger(i);
                // The two accounts swap roles on each movement: even ones have 000150 as CONTA and
                // 000050 as CODIGO_BANCO, odd ones the reverse, 25 of each per vehicle.
                m.ParamByName("C").SetAsString(j % 2 ? "000050" : "000150");
                m.ParamByName("B").SetAsString(j % 2 ? "000150" : "000050");
                m.ParamByName("VL").SetAsFloat(10 + j);
                // Each movement starts at the odometer value where the last one ended: 0 to 100,
                // 100 to 200, up to 4900 to 5000. For each vehicle the total kilometres statement
                // in Base therefore gives 5000 - 100 = 4900.
                m.ParamByName("I").SetAsFloat(j * 100);
                m.ParamByName("F").SetAsFloat(j * 100 + 100);
                m.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    CriarDataOut();
}

void Completo(benchmark::State& state)
{
    for (auto _ : state) {
        // A new report object is built for each run, so its construction is part of the measured
        // time. Prepared() is read only after Prepare() has laid out the pages.
        TqrVeiculoRelatorioImp r(false);
        r.Prepara(Todos());
        r.Prepare();
        report::ExportPdf(r.Prepared(), pastaBench + "/completo.pdf");
        benchmark::DoNotOptimize(r.Prepared().PageCount());
    }
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        // Declared before the report that reads it, so it is destroyed after it. The rows fetched
        // here are the ones printed further down, and the query has to stay open until then.
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quBase");
        q.SetSQLText(SQLRelatorioVeiculo(Todos()));
        q.Open();
        q.FetchAll();
        db::Query aux(&dm->Database1, &dm->IBTransaction1, "quAuxBase");
        for (int i = 1; i <= kVeiculos; ++i) {
            const QString v = QString::number(i);
            // Five statements for each of the 200 vehicles, 1,000 in a run, each with the
            // vehicle's number written into its text. All movements share one date, so the first
            // statement may return any of them, but each gives the same 100 kilometres and 40
            // litres.
            for (const QString& sql :
                 {"select first 1 XMTRAKMFINAL - XMTRAKMINICIAL, XMTRALITROS from ACXM9201 where EVCODIGO = " + v +
                      " order by DATA_MVTO desc",
                  "select max(XMTRAKMFINAL) - min(XMTRAKMFINAL) from ACXM9201 where EVCODIGO = " + v,
                  "select max(PMDESTINOODOMETRO) from ACOC81PM where EVCODIGO = " + v,
                  "select EVCODIGOVINCULADO from AUGC20EVIT where EVCODIGO = " + v,
                  "select IVCODIGO from AUGC20EVIV where EVCODIGO = " + v}) {
                aux.Close();
                aux.SetSQLText(sql);
                aux.Open();
                aux.FetchAll();
            }
        }
        aux.Close();
        report::Report r("base");
        // The name given here is what the bands use to find the query: it appears in the group key
        // and in every AddDataText call.
        r.SetDataSet("q", &q);
        report::Band& g = r.AddBand(report::BandKind::GroupHeader, "g", 24);
        g.GroupKey = "q.EVCODIGO";
        // Each vehicle starts a new page, so the PDF has at least 200 pages.
        g.NewPage = true;
        g.AddDataText("placa", 0, 1, 40, "q", "EVPLACA");
        report::Band& d = r.AddBand(report::BandKind::Detail, "d", 5);
        d.DataSet = &q;
        for (const char* c : {"DATA_MVTO", "NUMERO_DOCUMENTO", "VALOR_SAIDA", "HISTORICO", "XMTRAKMFINAL", "XMTRALITROS"})
            d.AddDataText(c, 0, 0, 30, "q", c);
        r.Prepare();
        report::ExportPdf(r.Prepared(), pastaBench + "/base.pdf");
        benchmark::DoNotOptimize(r.Prepared().PageCount());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            pastaBench = pasta;
            Prepara(pasta);
        },
        {{"Completo/10000", Completo, 2},
         {"Base/10000", Base, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // The ratio is asked for by the beginnings of the two names registered above; renaming
            // a benchmark means changing them here too.
            metas.Razao("completo/base", relatorio.Razao("Completo/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
