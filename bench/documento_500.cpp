// The header save of a 500-item document with the per-item taxes apportioned (NFCALCULAPORITEM "S",
// NFCALCULAPORITEMOUTROS "I"): every item re-posted through its save rule, then the totals. Baseline: the
// engine work the save requires, its own statements recorded once and replayed bare (the refresh of each
// item, the tax look-ups, each item's update with the triggers it fires, the totals, the header's update and
// the commits); aim: within 2x. The old baseline, the same 500 ACEM14IT rows inserted bare (old aim 12x),
// leaves out that work and is printed beside it.
#include "ApoioBench.h"
#include "ApoioBenchFiscal.h"
#include "Reproducao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/TestDatabase.h"
#include <cstdio>

namespace {

std::unique_ptr<ui::ScriptedInteraction> tela;

constexpr int kItens = 500;
int documento = 100;
TdmGlobal* dm = nullptr;
QString caminho;

void Preparar(const QString& pasta)
{
    caminho = pasta + "/bench.fdb";
    test::CopiaModeloNovo(caminho);
    test::PreparaSessao(pasta);
    test::ExecOn(caminho, "update EA set ESTADO = 'SP', UGCRT = 3, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'I'");
    test::ExecOn(caminho, "insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI, ICMS, "
                          "OFSOMARFRETE) values (1, '1', '00', 'C', 'N', 18, 'S')");
    test::ExecOn(caminho, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLIE) values ('C1', 'CLIENTE', 'SP', '1')");
    for (int i = 0; i < 50; ++i)
        test::ExecOn(caminho, QString("insert into ACEC1101 (CODIGO, DESCRICAO, TIPO_SUB_TRIB, COM_FAB_S_FS, AIQ_IPI, "
                                      "PERCENTUAL_ICMS) values ('P%1', 'PRODUTO %1', 'T', '1', 5, 12)")
                                  .arg(i));
    dm = DataModuleFiscalBench(caminho);
    dmFiscal()->DataModuleCreate(*dm);
}

void InserirItens(int doc)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                 "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, IPI_ITEM, ICMS_ITEM, MEITCFOP, BAIXA) "
                 "values (:D, 'C1', 1, '01', :S, '01', :P, 10, 100, 1000, 5, 12, '1', 'S')");
    for (int i = 1; i <= kItens; ++i) {
        q.ParamByName("D").SetAsInteger(doc);
        q.ParamByName("S").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i % 50));
        q.ExecSQL();
    }
    dm->IBTransaction1.CommitRetaining();
}

void Insercao(benchmark::State& state)
{
    for (auto _ : state)
        InserirItens(++documento);
}

// A new document of 500 items, loaded with all its items read (the replay starts from there too).
void PreparaDocumento(int doc)
{
    test::ExecOn(caminho, QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA,"
                                  " MECHAVE, MECALCULOAUTOMATICO, FRETE, FRETE1_2, DESPESAS, VALOR_SEGURO,"
                                  " DESCONTO_GERAL, TOTAL_DOC) values (%1, '01', '01', 'C1', 1, '2026-03-10', %1,"
                                  " 'S', 500, '2', 20, 10, 5, 0)")
                              .arg(doc));
    InserirItens(doc);
    TdmFiscal& f = *dmFiscal();
    f.CarregarDocumento(QString::number(doc), "C1", "01", "1", "01");
    f.CarregaDocumentoItem(QString::number(doc), "C1", "01", "1", "01", false);
    f.quMovItem.Last();
    f.quMovItem.First();
}

// The header saved with a new freight.
void GravaCabecalho()
{
    TdmFiscal& f = *dmFiscal();
    f.quMov.Edit();
    f.quMov.FieldByName("FRETE").SetAsFloat(600);
    f.quMov.Post();
    dm->IBTransaction1.CommitRetaining();
}

void GravacaoCabecalho(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PreparaDocumento(++documento);
        state.ResumeTiming();
        GravaCabecalho();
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
            Preparar(pasta);
            PreparaDocumento(++documento);
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(GravaCabecalho));
        },
        {{"Insercao500", Insercao, 5},
         {"GravacaoCabecalho500", GravacaoCabecalho, 5},
         {"Motor500", Motor, 5}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("gravacao do cabecalho");
            metas.Razao("gravacao_cabecalho/motor", relatorio.Razao("GravacaoCabecalho500", "Motor500"), 2);
            metas.Antiga("gravacao_cabecalho/insercao", relatorio.Razao("GravacaoCabecalho500", "Insercao500"), 12);
        },
        [] {
            motor.reset();
            dmGlobal = nullptr;
            delete dm;
            tela.reset();
        });
}
