// The stock update of one order of 500 items (Estoque: the checks, the document header posted twice, one
// product lookup, item insert, extra columns and sequence query per item, the order's marks, the delivered
// marks and stock positions after the unit) against its own statements recorded once and replayed bare (the
// inserts with the triggers they fire, the look-ups, the marks, the positions), in the same run; aim: within 1.5x.
// The old baseline, 500 bare inserts of the same document items in one unit (old aim 5x), leaves out the
// look-ups, marks, positions and triggers the update must run; its ratio is printed beside.
#include "ApoioBench.h"
#include "Reproducao.h"
#include "sales/dmVendas.h"
#include "sales/uVendasEstoque.h"
#include <QDateTime>
#include <cstdio>

namespace {

constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1, '2', 'VENDA')");
        ExecutaBench(banco, "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')");
        ExecutaBench(banco, "update EA set NFCONFEREESTOQUE = 'N', PVBAIXARIMPRIMIR = 'N', UGLETRAPV = null, UGLETRA = null, "
                       "PRSALVARPOSICAO = 'S'");
        ExecutaBench(banco, "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, "
                       "TABELA_VENCIMENTO, DATA_EMISSAO, VALOR_TOTAL) values ('00001', '01', '0', '00001', '1', '01', "
                       "current_date, 10500)");
        db::Transaction tr(&banco);
        db::Query p(&banco, &tr), q(&banco, &tr);
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA) values "
                     "(:P, 'Produto', 10.5, 4, 'UN')");
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS) "
                     "values ('00001', :C, :P, 2, 10.5, 21, 10, 18)");
        for (int i = 1; i <= kItens; ++i) {
            p.ParamByName("P").SetAsString(QString("P%1").arg(i));
            p.ExecSQL();
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// The order back as it was before its update, outside the timing.
void Desfaz()
{
    // the series' numbering lock row too: the replay inserts it as the recorded run did
    for (const char* sql : {"delete from ACEM14IT", "delete from ACEM1401", "delete from ACEM14TRAVA",
                            "update AVEC8501 set IMPRESSO_NF = null, MEDOCUMENTOATUALIZADO = null",
                            "update AVEC85IT set VEITENTREGA = null, VEITENTREGADOCUMENTO = null, "
                            "VEITENTREGAQUANTIDADE = 0, VEITCONTROLENF = null"})
        if (!dm->ExecutaNaQuery("bench", sql, dm->quExec, {}))
            std::fprintf(stderr, "falhou: %s\n", sql);
    dm->IBTransaction1.CommitRetaining();
    // the deleted document, its items, the marks and the stock the triggers wrote leave nothing behind that the
    // next run reads: without this each repetition walked the versions of every earlier one
    RecolheVersoes(*dm, {"ACEM14IT", "ACEM1401", "AVEC8501", "AVEC85IT", "ACEC1101"});
    dmVendas()->CarregaPedidoVenda("00001");   // the open order as the window would show it again
}

void EstoquePedido(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Estoque("00001", OpcoesDaChamada(ChamadaEstoque::CtrlDois)));
    }
}

std::unique_ptr<Reproducao> motor;

void Motor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        motor->Executa();
        state.PauseTiming();
        motor->Encerra();
        state.ResumeTiming();
    }
}

void InsercoesDiretas(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        db::Transaction tr(&dm->Database1);
        db::Query q(&dm->Database1, &tr);
        q.SetSQLText("insert into ACEM14IT (MELOCAL, DOCUMENTO, SEQUENCIA, QUNATIDADEPRODUTO, COD_CLI, DATA, SERIE, "
                     "COD_OP, CODIGOPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, BAIXA) values ('01', 1, :S, 2, "
                     "'00001', :D, 'F', 1, :P, 10.5, 21, 'S')");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("S").SetAsInteger(i);
            q.ParamByName("D").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            Prepara(pasta);
            Desfaz();
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([] {
                benchmark::DoNotOptimize(Estoque("00001", OpcoesDaChamada(ChamadaEstoque::CtrlDois)));
            }));
        },
        {{"Estoque/500_itens", EstoquePedido, 3},
         {"Motor/500_itens", Motor, 3},
         {"Insercoes/500_itens", InsercoesDiretas, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("estoque");
            metas.Razao("estoque/motor", relatorio.Razao("Estoque", "Motor"), 1.5);
            metas.Antiga("estoque/insercoes", relatorio.Razao("Estoque", "Insercoes"), 5);
            motor.reset();
        },
        [] { dm.reset(); });
}
