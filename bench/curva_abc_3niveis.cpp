// "Curva ABC > Em 3 Níveis" with the product summary over 100,000 items of 2,000 customers in 20,000 documents on
// an embedded database, for the period of the first 10 days (2,250 documents of the 80 days; the whole quarter
// took most of a minute a run): the loader filling the centre's result table, against its statements (grand total,
// customers, the products of each customer bound, summary) run bare on a read-only query, fetched to the end,
// with the same rows appended to a bare memory table. Aim: within 2x.
#include "ApoioBench.h"
#include "platform/db/Field.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosCurvasABC.h"
#include <QDate>

namespace {

std::unique_ptr<TdmGlobal> dm;
QString pasta;
// Owned by this program through a plain pointer: Prepara creates it once the session is open, and
// the last callback in main deletes it before the session is dropped.
TfmProdutosRelatorios64* centro = nullptr;

// Both sides take their filters from here, so a change to the period or the options reaches the
// loader and the bare statements alike.
TFiltrosProdutoRelatorio Filtros()
{
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Curva ABC > Em 3 Níveis";
    f.dataDe = QDate(2024, 1, 1);
    // Documents are dated 2 January plus mod(d, 80) days, so this end date admits the offsets 0 to
    // 8: 9 days of 250 documents, or 2,250.
    f.dataAte = QDate(2024, 1, 10);
    // Already quoted as an SQL list. The single operation loaded below has type '1', so it has to
    // stay in this list for the documents to count.
    f.tiposOperacao = "'1', '2', '4', '7'";
    // The vector must have its size before an option is set by index.
    f.opcoes.assign(16, false);
    f.opcoes[1] = true;   // "Resumo por Produto"
    return f;
}

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // Run in this order, with customers and products ahead of the documents. Document d
        // belongs to customer mod(d, 2000) + 1 and takes five consecutive products: document 1
        // goes to customer 00002 with products 00007 to 00011. Because 2,000 is a multiple of 80,
        // the ten documents of a customer share one date, and they also repeat the same five
        // products, so the 2,250 documents of the period belong to 225 customers.
        for (const char* sql : {
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '1')",
                 "execute block as declare c integer = 1; begin while (c <= 2000) do begin "
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values (lpad(:c, 5, '0'), 'Cliente ' || :c, 'SP'); "
                 "c = c + 1; end end",
                 "execute block as declare p integer = 1; begin while (p <= 500) do begin "
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values (lpad(:p, 5, '0'), 'Produto ' || :p); p = p + 1; "
                 "end end",
                 "execute block as declare d integer = 1; declare i integer; begin while (d <= 20000) do begin "
                 "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) "
                 "values (:d, '1', '01', lpad(mod(:d, 2000) + 1, 5, '0'), '00001', 'S', "
                 "dateadd(mod(:d, 80) day to date '2024-01-02')); "
                 "i = 1; while (i <= 5) do begin "
                 "insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
                 "VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO) values "
                 "(:i, :d, lpad(mod(:d, 2000) + 1, 5, '0'), '1', '00001', '01', lpad(mod(:d * 5 + :i, 500) + 1, 5, '0'), "
                 "10 + mod(:d * 7 + :i, 500), 1 + mod(:d + :i, 9)); i = i + 1; end "
                 "d = d + 1; end end"})
            banco.ExecuteImmediate(sql);
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    centro = new TfmProdutosRelatorios64();
}

void Centro(benchmark::State& state)
{
    const TFiltrosProdutoRelatorio f = Filtros();
    for (auto _ : state) {
        // Without emptying, the rows of each iteration would pile up; this way the counter after
        // the loop shows the rows of one run.
        centro->jvmdVertical.EmptyTable();
        TResultadosProdutoRelatorio r = centro->Resultados();
        CarregaDadosCurvaABC3Niveis(f, r);
    }
    state.counters["linhas"] = double(centro->jvmdVertical.RecordCount());
}

void Base(benchmark::State& state)
{
    // The statements come from the report's own builder and are built once, outside the timing.
    const InstrucoesCurva3Niveis sql = InstrucoesCurvaABC3Niveis(Filtros());
    db::Transaction leitura(&dm->Database1);
    // A read-only transaction of its own, apart from the session's, that sees committed rows and
    // does not wait on locks.
    leitura.Params = {"read_committed", "rec_version", "nowait", "read"};
    int linhas = 0;
    for (auto _ : state) {
        db::MemTable t("mtBase");
        for (int i = 0; i < 7; ++i) t.AddField(QString("COLUNA%1").arg(i), db::FieldType::ftString, 100);
        t.CreateDataSet();
        // Copies columns 0 to ate inclusive as text, so 4 means five columns, and stops early if
        // the query has fewer. The table has seven columns, so ate must not exceed 6.
        const auto linha = [&](db::DataSet& q, int ate) {
            t.Append();
            for (int i = 0; i <= ate && i < q.FieldCount(); ++i) t.Fields(i).SetAsString(q.Fields(i).AsString());
            t.Post();
        };
        db::Query total(&dm->Database1, &leitura);
        total.SetSQLText(sql.total);
        total.Open();
        benchmark::DoNotOptimize(total.Fields(0).AsFloat());
        db::Query clientes(&dm->Database1, &leitura);
        clientes.SetSQLText(sql.clientes);
        clientes.Open();
        clientes.FetchAll();
        db::Query produtos(&dm->Database1, &leitura);
        // The statement has a placeholder for an extra condition. Filling it with a bound
        // parameter lets one prepared query serve all the customers.
        produtos.SetSQLText(sql.produtos.arg(" and nf.cod_cli = :CLIENTE "));
        produtos.Prepare();
        for (clientes.First(); !clientes.Eof(); clientes.Next()) {
            linha(clientes, 4);
            // Closed before the next customer is bound. Column 0 of the customer query has to be
            // the customer code, since it feeds the parameter.
            produtos.Close();
            produtos.ParamByName("CLIENTE").SetAsString(clientes.Fields(0).AsString());
            produtos.Open();
            for (; !produtos.Eof(); produtos.Next()) linha(produtos, 5);
        }
        db::Query resumo(&dm->Database1, &leitura);
        resumo.SetSQLText(sql.resumo);
        resumo.Open();
        for (; !resumo.Eof(); resumo.Next()) linha(resumo, 4);
        // Taken here because the memory table is destroyed at the end of the iteration.
        linhas = t.RecordCount();
        // Ends the read transaction so that the next iteration starts with a new one.
        if (leitura.InTransaction()) leitura.Commit();
    }
    state.counters["linhas"] = double(linhas);
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& dir) {
            pasta = dir;
            // The database is built here, before any measurement, so neither side carries the cost
            // of loading it.
            Prepara();
        },
        {{"Curva3Niveis/centro_10_dias", Centro, 1},
         {"BaseCurva3Niveis/consulta_10_dias", Base, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("curva3niveis/consulta", relatorio.Razao("Curva3Niveis", "BaseCurva3Niveis"), 2);
        },
        [] {
            // The centre was created while the session was open, so it goes first.
            delete centro;
            dm.reset();
        });
}
