// The quotation search by part of the customer's name over 100,000 quotation rows of 2,000 customers, with the
// open balance (PVPARCIALUNICO "S") and the production count (PVCOLORIRPROMOCAO "I") computed for every row it
// shows, through the search window (its statement, its calculated columns, the colours' options) fetching the
// 100 rows the grid first shows, against the same statement opened bare on a read-only query with the same two
// per-row statements run bare for those 100 rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "quotations/uPesquisaOrcamento.h"
#include "support/SessaoTeste.h"
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kOrcamentos = 100000, kClientes = 2000, kLinhas = 100;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmPesquisaOrcamento> janela;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1, '2', 'VENDA')");
        ExecutaBench(banco, "update EA set PVPARCIALUNICO = 'S', PVCOLORIRPROMOCAO = 'I'");
        // numbers 1..n from two small recursive lists (a recursion stops at 1,024 levels)
        const QString numeros = "with recursive a(i) as (select 0 from rdb$database union all select i + 1 from a "
                                "where i < 999), b(j) as (select 0 from rdb$database union all select j + 1 from b "
                                "where j < %1), n(k) as (select a.i * (%1 + 1) + b.j + 1 from a cross join b) ";
        // one customer in twenty is a "Silva": 5,000 quotations match
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) " + numeros.arg(kClientes / 1000 - 1) +
                                "select lpad(k, 5, '0'), 'Cliente ' || k || iif(mod(k, 20) = 0, ' Silva', ' Souza'), "
                                "'SP' from n");
        ExecutaBench(banco, "insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL, AUX2, CODIGO_CLIENTE, "
                            "OPERACAO, DATA_EMISSAO, VALOR_TOTAL) " + numeros.arg(kOrcamentos / 1000 - 1) +
                                QString("select lpad(k, 6, '0'), 1, '01', '0', lpad(mod(k, %1) + 1, 5, '0'), '1', "
                                        "current_date, 100 from n")
                                    .arg(kClientes));
        // one item per quotation, with a balance to deliver, and a production line for one in ten
        ExecutaBench(banco, "insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, "
                            "TOTAL_UNIT, VEITENTREGATOTAL, VEITENTREGAQUANTIDADE) select NUMERO_PEDIDO, 1, 1, 'P1', 2, "
                            "10, 20, 2, 1 from AVEC85OR");
        ExecutaBench(banco, "insert into AGPC10OP (OPCODIGO, VECODIGO) select cast(NUMERO_PEDIDO as integer) / 10, "
                            "NUMERO_PEDIDO from AVEC85OR where mod(cast(NUMERO_PEDIDO as integer), 10) = 0");
        ExecutaBench(banco, "insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITVECODIGO) "
                            "select OPCODIGO, 1, 'P1', 1, VECODIGO from AGPC10OP");
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    janela = std::make_unique<TfmPesquisaOrcamento>();
}

CriterioPesquisaOrcamento Criterio()
{
    CriterioPesquisaOrcamento c;
    c.campo = 1;   // "Cliente"
    c.modo = 0;    // "Contendo"
    c.texto = "silva";
    return c;
}

int Busca(db::DataSet& ds)
{
    int n = 0;
    for (ds.First(); !ds.Eof() && n < kLinhas; ds.Next())
        ++n;
    return n;
}

void PesquisaJanela(benchmark::State& state)
{
    janela->DefineCriterio(Criterio());
    for (auto _ : state) {
        janela->bbOKClick();
        benchmark::DoNotOptimize(Busca(janela->Consulta()));
    }
}

// The two statements each shown row runs for its quotation number, as the window writes them.
const char* const kSaldo = "select sum(VEITENTREGATOTAL - VEITENTREGAQUANTIDADE) from AVEC85ORIT WHERE NUMERO_PEDIDO = :NUMERO";
const char* const kProduzir =
    "select count(ocit.opcodigo) from agpc10opit ocit  left join avec85orit pedit    on pedit.numero_pedido = "
    "ocit.opitvecodigo and       pedit.cod = ocit.opitsequencia where ocit.opitvecodigo = :NUMERO  and "
    "coalesce(pedit.veitentrega, ' ') <> 'E'   and coalesce(pedit.cod,0) <> 0 ";

void ConsultaDireta(benchmark::State& state)
{
    QVariantMap valores;
    const QString sql = MontaSQLPesquisaOrcamento(Criterio(), &valores);
    db::Transaction tr(&dm->Database1);
    tr.Params = {"read_committed", "rec_version", "nowait", "read"};
    db::Query q(&dm->Database1, &tr), saldo(&dm->Database1, &tr), produzir(&dm->Database1, &tr);
    q.SetSQLText(sql);
    saldo.SetSQLText(kSaldo);
    produzir.SetSQLText(kProduzir);
    for (auto _ : state) {
        q.Close();
        for (auto v = valores.cbegin(); v != valores.cend(); ++v)
            q.ParamByName(v.key()).SetValue(v.value());
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof() && n < kLinhas; q.Next(), ++n) {
            const QString numero = q.FieldByName("NUMERO_PEDIDO").AsString();
            for (db::Query* linha : {&saldo, &produzir}) {
                linha->Close();
                linha->ParamByName("NUMERO").SetAsString(numero);
                linha->Open();
                benchmark::DoNotOptimize(linha->Fields(0).AsFloat());
            }
        }
        saldo.Close();
        produzir.Close();
        benchmark::DoNotOptimize(n);
    }
    q.Close();
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Pesquisa/janela_100_linhas", PesquisaJanela},
                          {"Direta/consulta_100_linhas", ConsultaDireta}, 5, "pesquisa_janela/consulta_direta", 2,
                          [] {
                              janela.reset();
                              dm.reset();
                          });
}
