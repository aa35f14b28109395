// The commission tool's calculation for 20 sellers over 50,000 document items (rule "V", the seller's own
// rate, the items written; their commission columns cleared before each run), against its own statements
// recorded once and replayed bare (the reads, the per-item look-ups and updates with their triggers), in the
// same run; aim: within 2x. The old baseline, the bare sum of the same items' value expression in one statement
// (old aim 10x), leaves out the look-ups and the writes of every item; its ratio is printed beside.
// Recalculo runs the same calculation again, over items that already hold their values (no aim).
#include "ApoioBench.h"
#include "partners/uFornecedorComissaoCalculo.h"
#include "Reproducao.h"
#include <cstdio>

namespace {

constexpr int kVendedores = 20;
constexpr int kItens = 50000;
// 50,000 items at 10 per document make 5,000 documents, which is 250 documents and 2,500 items for
// each of the 20 sellers.
constexpr int kItensPorDocumento = 10;
std::unique_ptr<TdmGlobal> dm;
// Built on *dm, so it is created after the session and released before it.
std::unique_ptr<TCalculoComissao> calculo;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        {
            // The new columns get a transaction of their own, committed before the data is
            // written, because Firebird makes a table change usable by other statements only after
            // the commit.
            db::Transaction ddl(&banco);
            db::Query q(&banco, &ddl);
            // the columns the calculation reads, where the new database lacks them
            const struct { const char* tabela; const char* coluna; const char* tipo; } colunas[] = {
                {"ACEM1401", "OPERACAOP", "varchar(2)"},
                {"ACEM14IT", "MEITDEVABATERCOMISSAO", "varchar(1)"},
                {"ACPC6001", "TIPO_DCTO", "varchar(1)"},
            };
            for (const auto& c : colunas) {
                // This system table has one row per column of a table, so the count is 0 or 1.
                // Firebird stores unquoted names in upper case, and the names in the list must be
                // written that way to be found.
                q.SetSQLText("select count(*) from rdb$relation_fields where rdb$relation_name = :T and "
                             "rdb$field_name = :C");
                q.ParamByName("T").SetAsString(c.tabela);
                q.ParamByName("C").SetAsString(c.coluna);
                q.Open();
                const bool existe = q.Fields(0).AsInteger() > 0;
                q.Close();
                if (existe)
                    continue;
                // Table and column names cannot be statement parameters, so they are put in the
                // text, from the fixed list above.
                q.SetSQLText(QString("alter table %1 add %2 %3").arg(c.tabela, c.coluna, c.tipo));
                q.ExecSQL();
            }
            ddl.Commit();
        }
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        // For statements without parameters; they share one transaction with the documents and
        // items below, so all the data is committed together.
        auto exec = [&](const QString& sql) {
            q.SetSQLText(sql);
            q.ExecSQL();
        };
        exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (101, '1')");
        exec("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C0001', 'CLIENTE')");
        exec("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('P1', 'PRODUTO', '0')");
        exec("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO, CVMONTIPO, CVMONPERCENTUAL, CVALIQUOTA, "
             "CVPAGAMENTO, CVSERVICO, CVVARTIPO, CVALIQUOTAMANUAL) values (1, 0, 'VENDEDOR', 'V', 100, 'V', 'V', 'N', "
             "'D', 'N')");
        // One arg call fills both places marked %1, padded to three digits: seller 7 becomes '007'
        // and 'VENDEDOR 007'.
        for (int v = 1; v <= kVendedores; ++v)
            exec(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, CVCODIGO, FCOMISSAO) values ('%1', 'VENDEDOR %1', "
                         "'V', 1, 5)")
                     .arg(v, 3, 10, QChar('0')));
        db::Query doc(&banco, &tr), item(&banco, &tr);
        doc.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                       "VENDEDOR_DOC, TOTAL_DOC) values (:D, '1', '01', 'C0001', 101, '2026-03-10', :V, 1000)");
        item.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (:D, 'C0001', 101, '1', :S, '01', 'P1', "
                        "'2026-03-10', 1, 100)");
        for (int d = 1; d <= kItens / kItensPorDocumento; ++d) {
            doc.ParamByName("D").SetAsInteger(d);
            // Deals the documents out in turn, with the same three-digit codes as the sellers
            // above: document 1 goes to '002', 19 to '020' and 20 to '001'. Ten items of 100 add
            // up to the document's total of 1000.
            doc.ParamByName("V").SetAsString(QString("%1").arg(d % kVendedores + 1, 3, 10, QChar('0')));
            doc.ExecSQL();
            for (int s = 1; s <= kItensPorDocumento; ++s) {
                item.ParamByName("D").SetAsInteger(d);
                item.ParamByName("S").SetAsInteger(s);
                item.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    calculo = std::make_unique<TCalculoComissao>(*dm);
    // The period has to cover the fixed date that the inserts above give to the documents and
    // items.
    calculo->filtros.dataInicial = QDate(2026, 3, 1);
    calculo->filtros.dataFinal = QDate(2026, 3, 31);
}

// The items and documents as before any calculation.
void Zera()
{
    for (const char* sql : {"update ACEM14IT set COMISSAO = null, MEITCOMISSAOPER = null, MEITCOMISSAOAUX = null, "
                            "MEITCOMISSAODEVVALOR = null",
                            "update ACEM1401 set MECOMISSAOTMP = null"})
        ExecutaBench(dm->Database1, sql);
}

// Clearing is done with the clock stopped, so only the calculation is timed, and each pass finds
// the items without values, as the first one did.
void Calculo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Zera();
        state.ResumeTiming();
        calculo->CalcularComissao();
        benchmark::DoNotOptimize(calculo->cdsComissao.RecordCount());
    }
}

// Holds the recorded statements. main creates it once the data is ready, since recording means
// running the calculation.
std::unique_ptr<Reproducao> motor;

// Starts from the same cleared items as Calculo, so both write over the same state. Only Executa
// is timed; the clock must be running again when the pass ends, because the next one begins by
// pausing it.
void Motor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Zera();
        state.ResumeTiming();
        motor->Executa();
        state.PauseTiming();
        motor->Encerra();
        state.ResumeTiming();
    }
}

void Recalculo(benchmark::State& state)
{
    // Runs before the loop and so is not timed. Without it the first pass could find the items
    // cleared by Zera and measure a first calculation instead.
    calculo->CalcularComissao();   // the values in place, whatever ran before
    for (auto _ : state) {
        calculo->CalcularComissao();
        benchmark::DoNotOptimize(calculo->cdsComissao.RecordCount());
    }
}

// Reads only: one grouped sum per seller, with every group fetched. The factor 10000/10000.00 is 1
// and leaves the value unchanged, while the value expression itself is taken from calculo.
void Base(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("select Doc.VENDEDOR_DOC, sum(((" + calculo->ComissaoRetornarCampoValorItem() +
                     ") * (10000/10000.00))) from ACEM1401 Doc join ACEM14IT Item on Item.DOCUMENTO = Doc.DOCUMENTO "
                     "and Item.COD_CLI = Doc.COD_CLI and Item.COD_OP = Doc.OPERACAO_DOC and Item.SERIE = Doc.SERIE_DOC "
                     "and Item.MELOCAL = Doc.LOCAL_DOC group by Doc.VENDEDOR_DOC");
        q.Open();
        for (; !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(1).AsFloat());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            Prepara(pasta);
            // The items must be cleared before recording, so that the statements kept are those of
            // a calculation over empty values, the case that Calculo measures.
            Zera();
            // Recording leaves the items with their values written; that does no harm to the
            // timings, as Calculo and Motor clear them before each pass.
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([] { calculo->CalcularComissao(); }));
        },
        {{"Calculo/comissao_vendedores", Calculo, 1},
         {"Motor/comissao_vendedores", Motor, 1},
         {"Recalculo/comissao_vendedores", Recalculo, 1},
         {"Base/comissao_vendedores", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("calculo");
            metas.Razao("calculo/motor", relatorio.Razao("Calculo", "Motor"), 2);
            metas.Antiga("calculo/base", relatorio.Razao("Calculo", "Base"), 10);
        },
        [] {
            // Released in the reverse order of creation: the replay uses the session's connection
            // and the calculation was built on the session, so dm goes last.
            motor.reset();
            calculo.reset();
            dm.reset();
        });
}
