// The tax run of a 500-item document (three operations, fifty products, per-item settings on): for each item the
// rates, IPI, ICMS with substitution and DIFAL, the outside-protocol check, the other taxes and ISSQN, as the
// document run passes them, reading what each step reads, then the item's tax columns written with one update.
// Baseline: the run's own statements (each step's look-ups and the item updates with their triggers), recorded
// once and replayed bare in the same process; aim: within 2x. The old baseline, the same 500 ACEM14IT rows
// inserted bare (old aim 10x), leaves out the look-ups and updates the run must make; its ratio is printed beside,
// with the share of each step.
#include "ApoioBench.h"
#include "ApoioBenchFiscal.h"
#include "Reproducao.h"
#include "core/uExcecao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <QElapsedTimer>
#include <array>
#include <cstdio>
#include <QVariant>
#include <QVariantList>

namespace {

// Made before the data module in the setup and released after it in the teardown, so it outlives
// everything that runs on the session.
std::unique_ptr<ui::ScriptedInteraction> tela;

constexpr int kItens = 500;
constexpr int kProdutos = 50;
// Runs in step with etapas, which is filled by position in CalculaDocumento and printed by the
// same index. A new step needs a name, a slot and its own timing at matching places.
const char* const nomesEtapas[] = {"T1 aliquotas", "T2 IPI", "T3 ICMS", "T4 FE", "T5 outros", "T6 ISSQN", "gravacao"};
// Nanoseconds per step, summed over every item of every document calculated since the last
// clearing.
std::array<double, 7> etapas{};
// Last document number handed out. Callers increment it before use, so each insert gets a new
// number; the first, 101, goes to the recorded run.
int documento = 100;

// Owned through a raw pointer: Preparar sets it and the teardown in main deletes it.
TdmGlobal* dm = nullptr;
QString caminho;

// Fills the database through its file path and opens the data module last, once the settings,
// operations, customer and products are in place.
void Preparar(const QString& pasta)
{
    caminho = pasta + "/bench.fdb";
    test::CopiaModeloNovo(caminho);
    test::PreparaSessao(pasta);
    test::ExecOn(caminho, "update EA set ESTADO = 'SP', UGCRT = 3, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'");
    // Operations 1, 2 and 3 are what 1 + i % 3 yields. Operation 1 is the plain one, 2 carries the
    // substitution base and rate with PIS and COFINS, and 3 the DIFAL and IRRF settings, so
    // consecutive items take different paths.
    test::ExecOn(caminho, "insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI, ICMS) "
                          "values (1, '1', '00', 'C', 'N', 18)");
    test::ExecOn(caminho, "insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI, OFICMSSUBSTBASE, "
                          "OFICMSSUBST, OFICMSFRETE, OFIPIFRETE, OFCALCPIS, OFPIS, OFCALCPISBASE, OFCALCCOFINS, OFCOFINS, "
                          "OFCALCCOFINSBASE) values (2, '1', '10', 'C', 'N', 40, 18, 'S', 'S', 'D', 1.65, 'T', 'D', 7.6, 'T')");
    test::ExecOn(caminho, "insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI, OFICMSALIQINTDEST, "
                          "OFCALCULARDIFAL, OFTIPOCALCBASEDIFAL, OFCALCIRRF, OFIRRF) values (3, '1', '00', 'C', 'S', 18, 1, 2, "
                          "'S', 1.5)");
    // The customer is in MG while the company is in SP, which makes the sale interstate. The state
    // and the 'NAO CONTRIBUINTE' text are passed again as literals in CalculaDocumento and have to
    // agree with this row.
    test::ExecOn(caminho, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLIE) values ('C1', 'CLIENTE', 'MG', "
                          "'NAO CONTRIBUINTE')");
    // Codes run from P0 to P49, the range of i % kProdutos. Every tenth product gets '7'.
    // CalculaDocumento derives the same mark from the item number, which agrees only while
    // kProdutos is a multiple of 10: item 60 is P10, and both give '7'.
    for (int i = 0; i < kProdutos; ++i)
        test::ExecOn(caminho, QString("insert into ACEC1101 (CODIGO, DESCRICAO, TIPO_SUB_TRIB, COM_FAB_S_FS, AIQ_IPI, "
                                      "PERCENTUAL_ICMS, SERV_ISSQN) values ('P%1', 'PRODUTO %1', 'T', '%2', 5, 12, 3)")
                                  .arg(i)
                                  .arg(i % 10 == 0 ? "7" : "1"));
    dm = DataModuleFiscalBench(caminho);
}

// The bare rows: one prepared insert, the item's own columns only.
void InserirItens(int doc)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // The literals 'C1', 1, '1' and '01' are repeated in the where clause of the update in main.
    // Changing one side alone would leave that update matching no row.
    q.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                 "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, IPI_ITEM, ICMS_ITEM, MEITCFOP) values "
                 "(:D, 'C1', 1, '1', :S, '01', :P, 10, 100, 1000, 5, 12, :O)");
    for (int i = 1; i <= kItens; ++i) {
        q.ParamByName("D").SetAsInteger(doc);
        q.ParamByName("S").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i % kProdutos));
        q.ParamByName("O").SetAsInteger(1 + i % 3);
        q.ExecSQL();
    }
    // The commit counts in the timing of Insercao, just as CalculaDocumento includes its own.
    dm->IBTransaction1.CommitRetaining();
}

void Insercao(benchmark::State& state)
{
    for (auto _ : state)
        InserirItens(++documento);
}

// Set up once in main and reused for every item, so its statement text is not set again inside the
// timed run.
std::unique_ptr<db::Query> gravar;

// The tax run of one document's items, each item's tax columns written with one update, then the commit.
void CalculaDocumento(int doc)
{
    // The rows of doc must already be inserted, since the last step updates them. Steps run in a
    // fixed order because each feeds later ones: the rates go into IPI and ICMS, the IPI value
    // into ICMS and the other taxes, the ICMS value into the other taxes.
    TdmFiscal& f = *dmFiscal();
    QElapsedTimer t;
    for (int i = 1; i <= kItens; ++i) {
        const QString produto = QString("P%1").arg(i % kProdutos), cfop = QString::number(1 + i % 3);
        // Every start() restarts the clock, so a step's share includes filling its input structure
        // as well as the call.
        t.start();
        impostos::EntradaPercentuais p;
        p.rIPIItem = 5;
        p.rICMSPedido = 12;
        p.rICMSCabecalho = 18;
        p.sCodigoProduto = produto;
        p.sAssumeICMS = "S";
        p.sTipoTributacao = "T";
        p.sInscricaoEstadual = "NAO CONTRIBUINTE";
        p.sCodOpIt = cfop;
        p.sCodOpDoc = "1";
        p.sCalculaPorItem = "S";
        const impostos::SaidaPercentuais r = f.NFCarregaPercentualIPIeICMS(p);
        etapas[0] += t.nsecsElapsed();
        t.start();
        impostos::EntradaIPI e2;
        e2.rPercentualIPI = r.rPercentualIPI;
        e2.rValorTotal = 1000;
        e2.rValorFrete = 500;
        // 1000 times 500 items gives 500,000, the sum of the item totals inserted for the
        // document.
        e2.rTotalDocumento = 1000.0 * kItens;
        e2.rValorLiquidoItem = 1000;
        e2.sCodOpIt = cfop;
        e2.sCodigoProduto = produto;
        e2.rQuantidade = 10;
        const impostos::SaidaIPI ipi = f.NFCarregaBaseValorIPI(e2);
        etapas[1] += t.nsecsElapsed();
        t.start();
        impostos::EntradaICMS e3;
        e3.rPercentualICMS = r.rPercentualICMS;
        e3.rValorTotal = 1000;
        e3.rItRedICMS = r.rItRedICMS;
        e3.sSomarBaseIPI = "N";
        e3.rItValorIPI = ipi.rItValorIPI;
        e3.rPercentualSubstICMS = r.rPercentualSubstICMS;
        e3.rItSubst = r.rItSubst;
        e3.sCodOpDoc = "1";
        e3.sCodOpIt = cfop;
        e3.rValorFrete = 500;
        e3.rValorTotalNFBruto = 1000.0 * kItens;
        e3.rValorTotalITBruto = 1000;
        e3.rQuantidade = 10;
        e3.sCodigoProduto = produto;
        e3.sEstado = "MG";
        e3.bConsumidorFinal = true;
        e3.sCodigoParceiro = "C1";
        e3.sFilial = "01";
        const impostos::SaidaICMS s = f.NFCarregaBaseValorICMS(e3);
        etapas[2] += t.nsecsElapsed();
        t.start();
        double fe = 0;
        f.NFVerificaSubstituicaoFE("1", cfop, nullptr, s.rItValorSubst, fe);
        etapas[3] += t.nsecsElapsed();
        t.start();
        impostos::EntradaOutros e5;
        e5.sCodigoProduto = produto;
        e5.sCalculaPorItem = "S";
        e5.sCodOpIt = cfop;
        e5.sOrigemItem = i % 10 == 0 ? "7" : "1";
        e5.rTotalDocumento = 1000.0 * kItens;
        e5.rValorTotalItem = 1000;
        e5.rItValorIPI = ipi.rItValorIPI;
        e5.sCodigoCliente = "C1";
        e5.rChaveDocumento = doc;
        e5.iSequencia = i;
        // Rounded by the same helper as the stored MEITVALORICMS, so this step works from the
        // figure the row will hold.
        e5.rItValorICMS = Arredonda2Monetario(s.rItValorICMS);
        const impostos::SaidaOutros o = f.NFCarregaOutrosImpostosItem(e5);
        etapas[4] += t.nsecsElapsed();
        t.start();
        // Declared outside the condition because the update binds its fields for every item. Only
        // 50 of the 500 items, those with i divisible by 10, make the ISSQN call; the others write
        // the values of a fresh structure.
        impostos::SaidaISSQN iss;
        if (e5.sOrigemItem == "7") {
            impostos::EntradaISSQN e6;
            e6.sCalculoISSQN = "N";
            e6.rISSQNItem = 3;
            e6.sCodOpIt = cfop;
            e6.sCalculaPorItem = "S";
            e6.sCodigoProduto = produto;
            e6.rValorTotal = 1000;
            iss = f.NFCarregaPercentualISSQN(e6);
        }
        etapas[5] += t.nsecsElapsed();
        t.start();
        auto a = [](double v) { return Arredonda2Monetario(v); };
        // The order is that of the parameters in the update in main: 23 tax values, then document
        // and sequence. Binding is by position, so a column added or moved there must be added or
        // moved here too.
        const QVariantList valores{r.rPercentualIPI, r.rPercentualICMS, Trunc2Casas(r.rItSubst),
                                   Trunc2Casas(r.rPercentualSubstICMS), Trunc2Casas(ipi.rItValorIPI),
                                   Trunc2Casas(ipi.rItBaseIPI), a(s.rItBaseICMS), a(s.rItValorICMS),
                                   a(s.rItBaseSubst), a(s.rItValorSubst), a(s.rBaseICMSUFDest),
                                   a(s.rValorICMSDestino), a(s.rValorICMSOrigem), a(s.rBaseFCP), a(s.rValorFCP),
                                   a(o.rValorPIS), a(o.rValorCOFINS), a(o.rValorIRRF), a(o.rBasePIS),
                                   a(o.rBaseCOFINS), Trunc2Casas(iss.rPercentualISSQN), a(iss.rBaseISSQN),
                                   a(iss.rValorISSQN), doc, i};
        db::Params& ps = gravar->GetParams();
        for (int k = 0; k < ps.Count(); ++k)
            ps[k].SetValue(valores[k]);
        gravar->ExecSQL();
        etapas[6] += t.nsecsElapsed();
    }
    // Falls outside the seven step timings, so the printed shares leave the commit out although
    // the benchmark's time includes it.
    dm->IBTransaction1.CommitRetaining();
}

void CalculoImpostos(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const int doc = ++documento;
        // Inserted with the clock paused, so only the calculation, the updates and their commit
        // are measured.
        InserirItens(doc);
        state.ResumeTiming();
        CalculaDocumento(doc);
    }
}

std::unique_ptr<Reproducao> motor;

void Motor(benchmark::State& state) { motor->Mede(state); }

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            tela = std::make_unique<ui::ScriptedInteraction>();
            SetFuncaoEncerramento([](int) {});
            Preparar(pasta);
            gravar = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1);
            gravar->SetSQLText(
                "update ACEM14IT set IPI_ITEM = :IPI, ICMS_ITEM = :ICMS, MEITSUBST = :MVA, MEITICMSSUBST = :ALIQST, "
                "TOTAL_IPI_ITEM = :VIPI, MEITBASEIPI = :BIPI, MEITBASEICMS = :BICMS, MEITVALORICMS = :VICMS, "
                "MEITBASESUBST = :BST, MEITVALORSUBST = :VST, MEITBASEICMSUFDEST = :BDEST, MEITVALORICMSUFDEST = :VDEST, "
                "MEITVALORICMSUFREMET = :VREMET, MEITBASEFCP = :BFCP, MEITVALORICMSFCPDEST = :VFCP, MEITPIS = :PIS, "
                "MEITCOFINS = :COFINS, MEITIR = :IR, MEITBASEPIS = :BPIS, MEITBASECOFINS = :BCOFINS, ISSQN_ITEM = :ISS, "
                "MEITBASEISSQN = :BISS, MEITVALORISSQN = :VISS where DOCUMENTO = :D and COD_CLI = 'C1' and COD_OP = 1 and "
                "SERIE = '1' and SEQUENCIA = :S and MELOCAL = '01'");
            // The rows are inserted and committed before the recording starts, which keeps the
            // inserts out of the replayed statements.
            const int registrado = ++documento;
            InserirItens(registrado);
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([registrado] { CalculaDocumento(registrado); }));
            // Drops the times the recorded run added, so the shares come from the benchmark's own
            // runs.
            etapas = {};
        },
        {{"Impostos/insercao_500_itens", Insercao, 3},
         {"Impostos/calculo_500_itens", CalculoImpostos, 3},
         {"Impostos/motor_500_itens", Motor, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // Shares are relative to the sum of the steps, so the number of iterations cancels
            // out: 2 ms of 8 ms prints 25.0 %. The sum stays zero when the calculation did not
            // run, hence the guard on the division.
            double soma = 0;
            for (double e : etapas)
                soma += e;
            for (size_t i = 0; i < etapas.size(); ++i)
                std::printf("  %-14s %5.1f %%\n", nomesEtapas[i], soma > 0 ? 100 * etapas[i] / soma : 0.0);
            motor->Imprime("impostos");
            metas.Razao("impostos/motor", relatorio.Razao("Impostos/calculo", "Impostos/motor"), 2);
            metas.Antiga("impostos/insercao", relatorio.Razao("Impostos/calculo", "Impostos/insercao"), 10);
        },
        [] {
            // The replay and the update query go first because both were built on this database;
            // only then is it closed and its module deleted.
            motor.reset();
            gravar.reset();
            dm->Database1.Close();
            delete dm;
            dmGlobal = nullptr;
            tela.reset();
        });
}
