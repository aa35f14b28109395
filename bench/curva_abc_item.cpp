// "Curva ABC > Por Item" over 100,000 items of 2,000 products in 20,000 documents on an embedded database:
// the loader filling the centre's result table, against its two statements (grand total and detail) run bare on
// a read-only query, fetched to the end, with the same rows and class rows appended to a bare memory table of
// the same fields. Aim: within 2x.
#include "ApoioBench.h"
#include "platform/db/Field.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QDate>

namespace {

std::unique_ptr<TdmGlobal> dm;
QString pasta;
// Created at the end of Prepara and deleted by the last callback in main; both benchmarks run
// between the two.
TfmProdutosRelatorios64* centro = nullptr;

// Shared by the loader and the bare statements so that both cover the same rows.
TFiltrosProdutoRelatorio Filtros()
{
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Curva ABC > Por Item";
    f.dataDe = QDate(2024, 1, 1);
    // The last document date is 2 January plus 79 days, 21 March, so the period takes in all
    // 20,000 documents.
    f.dataAte = QDate(2024, 3, 31);
    f.tiposOperacao = "'1', '2', '4', '7'";
    // Sized first, because the next line writes by index.
    f.opcoes.assign(16, false);
    f.opcoes[0] = true;
    return f;
}

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // Document d takes the five consecutive products from mod(d * 5 + 1, 2000) + 1 on,
        // wrapping after 2,000. A block of 400 documents therefore touches each product once, and
        // the 20,000 documents give each product 50 items. All belong to one customer, so the
        // number of products, not of customers, sets the size of the report.
        for (const char* sql : {
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '1')",
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Cliente Um', 'SP')",
                 "execute block as declare p integer = 1; begin while (p <= 2000) do begin "
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values (lpad(:p, 5, '0'), 'Produto ' || :p); p = p + 1; "
                 "end end",
                 "execute block as declare d integer = 1; declare i integer; begin while (d <= 20000) do begin "
                 "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) "
                 "values (:d, '1', '01', '00001', '00001', 'S', dateadd(mod(:d, 80) day to date '2024-01-02')); "
                 "i = 1; while (i <= 5) do begin "
                 "insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
                 "VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO, MEITCMV, MEITCFOP, MEITVALORICMS, MEITPIS, MEITCOFINS) values "
                 "(:i, :d, '00001', '1', '00001', '01', lpad(mod(:d * 5 + :i, 2000) + 1, 5, '0'), "
                 "10 + mod(:d * 7 + :i, 500), 1 + mod(:d + :i, 9), 5, '00001', 1.8, 0.16, 0.76); i = i + 1; end "
                 "d = d + 1; end end"})
            banco.ExecuteImmediate(sql);
        banco.Close();
    }
    // The loading connection is closed by now; the centre is built after the session it works
    // with.
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    centro = new TfmProdutosRelatorios64();
}

void Centro(benchmark::State& state)
{
    const TFiltrosProdutoRelatorio f = Filtros();
    for (auto _ : state) {
        // Starts each run from an empty table, which also keeps the counter below at the rows of a
        // single run.
        centro->jvmdHorizontal.EmptyTable();
        centro->CarregaDadosCurvaABCPorItem(f);
    }
    state.counters["linhas"] = double(centro->jvmdHorizontal.RecordCount());
}

void Base(benchmark::State& state)
{
    // Taken from the report's own builder with the same filters, so the baseline follows any
    // change to the report's SQL.
    const InstrucoesCurvaItem sql = InstrucoesCurvaABCPorItem(Filtros());
    db::Transaction leitura(&dm->Database1);
    // Read-only and read committed, without waiting on locks, and separate from the session's own
    // transaction.
    leitura.Params = {"read_committed", "rec_version", "nowait", "read"};
    for (auto _ : state) {
        // Built anew in each iteration, so creating its 31 text fields is part of the baseline's
        // time.
        db::MemTable t("mtBase");
        t.AddField("DESCRICAO", db::FieldType::ftString, 100);
        for (int i = 1; i <= 30; ++i) t.AddField(QString("COLUNA%1").arg(i), db::FieldType::ftString, 30);
        t.CreateDataSet();
        db::Query total(&dm->Database1, &leitura);
        total.SetSQLText(sql.total);
        total.Open();
        benchmark::DoNotOptimize(total.Fields(0).AsFloat());
        db::Query q(&dm->Database1, &leitura);
        q.SetSQLText(sql.detalhe);
        q.Open();
        // Brings in the whole result before the walk, which then starts again from the first row.
        q.FetchAll();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next(), ++n) {
            // Also true for n = 0, so the table opens with a heading. With 2,000 detail rows,
            // headings are added at 0, 700 and 1400, three rows in all.
            if (n % 700 == 0) {   // a class heading and total now and then
                t.Append();
                t.Fields(0).SetAsString("CURVA");
                t.Post();
            }
            t.Append();
            // The first two query columns are joined into the one wide description field.
            t.Fields(0).SetAsString(q.Fields(0).AsString() + " - " + q.Fields(1).AsString());
            // Query columns 2 to 4 are skipped: column 5 goes to COLUNA1 and column 30, at most,
            // to COLUNA26. The second condition stops the copy when the query has fewer columns.
            for (int i = 1; i <= 26 && i + 4 < q.FieldCount(); ++i) t.Fields(i).SetAsString(q.Fields(i + 4).AsString());
            t.Post();
        }
        // Closes the read transaction so that the next iteration does not go on in the same one.
        if (leitura.InTransaction()) leitura.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& dir) {
            pasta = dir;
            Prepara();
        },
        {{"CurvaPorItem/centro", Centro, 3},
         {"BaseCurva/consulta", Base, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // The limit of 2 applies to the loader's time over the baseline's.
            metas.Razao("curva/consulta", relatorio.Razao("CurvaPorItem", "BaseCurva"), 2);
        },
        [] {
            // Deleted by hand because it is a plain pointer, and before the session is released.
            delete centro;
            dm.reset();
        });
}
