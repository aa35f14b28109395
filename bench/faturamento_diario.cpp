// "Faturamento > Diário com Contas a Receber" over 5,000 documents of 4 items and 3 instalments each on an
// embedded database: the loader, builder and drawer filling the item and listing tables, against the same main
// statement and the 5,000 receivables statements run bare on a read-only query, fetched, with the same item rows
// and listing lines appended to bare memory tables. Aim: within 2x.
#include "ApoioBench.h"
#include "platform/db/Field.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosFaturamento.h"
#include <QDate>

namespace {

// Fills a database inside the engine, opens a session on it and compares the report centre with a
// hand-written loop that issues the same statements. Both sides start from the same filter, so
// they select the same documents. The centre's tables live as long as its window and are emptied
// on each pass, while the bare loop creates its own tables anew. Set-up must have opened the
// session and built the window before either side runs.
std::unique_ptr<TdmGlobal> dm;
QString pasta;
TfmProdutosRelatorios64* centro = nullptr;

TFiltrosProdutoRelatorio Filtros()
{
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Faturamento > Diário com Contas a Receber";
    f.dataDe = QDate(2024, 1, 1);
    f.dataAte = QDate(2024, 3, 31);
    // The list must have its three entries before any is indexed; the third option stays off.
    f.opcoes.assign(3, false);
    f.opcoes[0] = f.opcoes[1] = true;   // "Por Vendedor", "Exibir totalizador"
    return f;
}

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // The loops are Firebird blocks that run in the engine, so 5,000 documents, 20,000 items
        // and 15,000 instalments need no round trip per row; names such as :d are variables of the
        // block, not parameters to bind. Document 1 belongs to customer 00002, is dated
        // 2024-01-03, has 00006 as its first product and falls due on 2 February, 3 March and 2
        // April. The latest document date is 2024-03-21, inside the period of Filtros.
        for (const char* sql : {
                 "update EA set JMD = 0.1 where CODIGO = '01'",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '1')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('001', 'V', 'Vendedor Um')",
                 "execute block as declare c integer = 1; begin while (c <= 200) do begin "
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values (lpad(:c, 5, '0'), 'Cliente ' || :c, 'SP'); "
                 "c = c + 1; end end",
                 "execute block as declare p integer = 1; begin while (p <= 100) do begin "
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values (lpad(:p, 5, '0'), 'Produto ' || :p, 10 + :p); "
                 "p = p + 1; end end",
                 "execute block as declare d integer = 1; declare i integer; begin while (d <= 5000) do begin "
                 "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA, "
                 "VENDEDOR_DOC, TOTAL_DOC) values (:d, '1', '01', lpad(mod(:d, 200) + 1, 5, '0'), 1, 'S', "
                 "dateadd(mod(:d, 80) day to date '2024-01-02'), '001', 400); "
                 "i = 1; while (i <= 4) do begin "
                 "insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, DATA, "
                 "VALOR_TOTAL_UNIT, VALOR_UNITARIOPRODUTO, QUNATIDADEPRODUTO, MEITVALORDESCONTO, VENDEDOR) values "
                 "(:i, :d, lpad(mod(:d, 200) + 1, 5, '0'), '1', 1, '01', lpad(mod(:d * 4 + :i, 100) + 1, 5, '0'), "
                 "dateadd(mod(:d, 80) day to date '2024-01-02'), 100, 50, 2, 0, '001'); i = i + 1; end "
                 "i = 1; while (i <= 3) do begin "
                 "insert into ACRC5001 (CODIGO_FILIAL, CODIGO_CLIENTE, NUMERO_DOCUMENTO, OFCODIGO, CRSERIE, SEQUENCIA, "
                 "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('01', lpad(mod(:d, 200) + 1, 5, '0'), :d, 1, '1', :i, "
                 "dateadd(mod(:d, 80) + 30 * :i day to date '2024-01-02'), 133.33); i = i + 1; end "
                 "d = d + 1; end end"})
            banco.ExecuteImmediate(sql);
        // The filling connection is closed before the session opens the same file.
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    centro = new TfmProdutosRelatorios64();
}

void Centro(benchmark::State& state)
{
    const TFiltrosProdutoRelatorio f = Filtros();
    for (auto _ : state) {
        // Both tables belong to the window and keep their rows between iterations, so they are
        // emptied first; otherwise the counts below would add up over all passes.
        centro->JvMdFatDiarioComContasReceb.EmptyTable();
        centro->JvMdFatDiarioComContasRecebTela.EmptyTable();
        TResultadosProdutoRelatorio r = centro->Resultados();
        CarregaDadosDiarioNFContasReceber(f, r);
    }
    // Read after the loop, so the counters show the last pass alone.
    state.counters["itens"] = double(centro->JvMdFatDiarioComContasReceb.RecordCount());
    state.counters["linhas"] = double(centro->JvMdFatDiarioComContasRecebTela.RecordCount());
}

void Base(benchmark::State& state)
{
    const QString principal = InstrucaoDiarioNFContasReceber(Filtros());
    db::Transaction leitura(&dm->Database1);
    // Read committed with rec_version takes the latest committed version of a row, and the last
    // entry makes the transaction read-only.
    leitura.Params = {"read_committed", "rec_version", "nowait", "read"};
    int linhas = 0;
    for (auto _ : state) {
        db::MemTable itens("mtItens");
        for (int i = 0; i < 26; ++i) itens.AddField(QString("CAMPO%1").arg(i), db::FieldType::ftString, 40);
        itens.CreateDataSet();
        db::MemTable tela("mtTela");
        tela.AddField("TheBigLine", db::FieldType::ftString, 1000);
        tela.CreateDataSet();
        const auto linha = [&](const QString& texto) {
            tela.Append();
            tela.Fields(0).SetAsString(texto);
            tela.Post();
        };
        db::Query q(&dm->Database1, &leitura);
        q.SetSQLText(principal);
        q.Open();
        q.FetchAll();
        db::Query cr(&dm->Database1, &leitura);
        // Prepared once per pass and then run with new parameters for each document.
        cr.SetSQLText(InstrucaoParcelasDiarioNF());
        cr.Prepare();
        QString documento;
        for (q.First(); !q.Eof(); q.Next()) {
            // Starts a new group when the number differs from the row before, so the rows of one
            // document must come together. With four items each, the receivables are queried once
            // in four rows. The variable starts empty, which makes the first row open a group.
            if (q.FieldByName("DOCUMENTO").AsString() != documento) {
                documento = q.FieldByName("DOCUMENTO").AsString();
                // The previous document's result is closed before the new key is bound.
                cr.Close();
                cr.ParamByName("FILIAL").SetAsString(q.FieldByName("LOC").AsString());
                cr.ParamByName("CLIENTE").SetAsString(q.FieldByName("CLI").AsString());
                cr.ParamByName("DOCUMENTO").SetAsInteger(q.FieldByName("DOCUMENTO").AsInteger());
                cr.ParamByName("OPERACAO").SetAsInteger(q.FieldByName("OPE").AsInteger());
                cr.ParamByName("SERIE").SetAsString(q.FieldByName("SERIE").AsString());
                cr.Open();
                cr.FetchAll();
                cr.First();
                linha("CLIENTE: " + q.FieldByName("CLIENTE").AsString());
            }
            itens.Append();
            // Stops at 14 columns, or earlier if the statement returns fewer, which keeps field 14
            // free for the instalment.
            for (int i = 0; i < 14 && i < q.FieldCount(); ++i) itens.Fields(i).SetAsString(q.Fields(i).AsString());
            // Instalments are laid beside the items, one per row: with three instalments and four
            // items, the fourth row leaves field 14 empty. The cursor moves on here and is reset
            // only by the next document.
            if (!cr.Eof()) {
                itens.Fields(14).SetAsString(cr.Fields(1).AsString() + "  " + cr.Fields(0).AsString());
                cr.Next();
            }
            itens.Post();
            // After Post the table still stands on the row just added, so its fields can be read
            // back for the line.
            linha(itens.Fields(0).AsString() + itens.Fields(9).AsString() + itens.Fields(14).AsString());
        }
        // Copied out because the table ends with the iteration. One customer line per document
        // plus one line per item gives 25,000 when each item yields a row.
        linhas = tela.RecordCount();
        // Ends the read transaction so that the next pass does not carry on in it.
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
            Prepara();
        },
        {{"FaturamentoDiario/centro", Centro, 2},
         {"BaseFaturamentoDiario/consultas", Base, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("diario/consultas", relatorio.Razao("FaturamentoDiario", "BaseFaturamentoDiario"), 2);
        },
        [] {
            // The window goes before the data module it was created under.
            delete centro;
            dm.reset();
        });
}
