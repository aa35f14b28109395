// The deletion of a 500-item document over 100 products through quMov (every check, the unit, the stock
// positions and integration rows after its commit), against the same work done bare in the same process:
// the observation and item deletions per item, the book, record, cash, reference and header deletions and
// the integration rows in one transaction, then the stock position of the 100 products. Aim: within 2x; the
// ratio is printed.
#include "ApoioBench.h"
#include "ApoioBenchFiscal.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include "schema/catalogue/produtos.h"
#include "support/TestDatabase.h"
#include <cstdio>

namespace {

// Times the deletion of documents that are built one at a time outside the clock. Each iteration
// takes the next number from a shared counter, inserts and commits a complete document, and only
// then lets the time run. One body loads the document into the data module and deletes it there,
// while the other sends literal statements over the same connection and transaction. Both depend
// on the set-up having created the database copy, the session and the data module, and neither
// reuses a document of the other.
constexpr int kItens = 500;
constexpr int kProdutos = 100;
// Shared by both benchmarks and raised before use, so the first document is 101 and no number
// comes back after its deletion.
int documento = 100;
TdmGlobal* dm = nullptr;
QString caminho;

void Preparar(const QString& pasta)
{
    caminho = pasta + "/bench.fdb";
    test::CopiaModeloNovo(caminho);
    test::PreparaSessao(pasta);
    test::ExecOn(caminho, "update EA set ESTADO = 'SP', UGUTILIZAINTEGRA = 'S'");
    test::ExecOn(caminho, "insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI) values"
                          " (1, '1', '00', 'C', 'N')");
    test::ExecOn(caminho, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLIE) values ('C1', 'CLIENTE', 'SP', '1')");
    // Codes run from P0 to P99, the same range that i % kProdutos gives in Documento: items 100,
    // 200 and so on up to 500 all fall on P0, and each product gets five items.
    for (int i = 0; i < kProdutos; ++i)
        test::ExecOn(caminho, QString("insert into ACEC1101 (CODIGO, DESCRICAO, TIPO_SUB_TRIB, COM_FAB_S_FS) values"
                                      " ('P%1', 'PRODUTO %1', 'T', '1')")
                                  .arg(i));
    dm = DataModuleFiscalBench(caminho);
    dmFiscal()->DataModuleCreate(*dm);
}

// Runs one statement in the data module's transaction and leaves it uncommitted, so callers group
// several calls and commit once themselves.
void Executa(const QString& sql)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText(sql);
    q.ExecSQL();
}

// Document `doc` with its items, an observation, an electronic record and two references, committed.
void Documento(int doc)
{
    const QString n = QString::number(doc);
    // Some tables compare the number as an integer and others as six-digit text: 101 goes in as
    // 101 in the header and items, but as '000101' in the record, the references and the
    // observation key.
    const QString seis = n.rightJustified(6, '0');
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) values"
            " (" + n + ", '01', '01', 'C1', 1, '2026-03-10', 'S')");
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                 " QUNATIDADEPRODUTO, DATA, BAIXA) values (:D, 'C1', 1, '01', :S, '01', :P, 1, '2026-03-10', 'S')");
    for (int i = 1; i <= kItens; ++i) {
        q.ParamByName("D").SetAsInteger(doc);
        q.ParamByName("S").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i % kProdutos));
        q.ExecSQL();
    }
    // For document 101 the key becomes '01000101011C1'. ExclusaoDireta builds the same text, so a
    // change here must be made there too.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01" + seis + "011C1', 'M', 1, 'obs')");
    Executa("insert into ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, NESEQUENCIA, NESITUACAO) values"
            " ('" + seis + "', '01', '01', 'C1', '1', " + n + ", 'E')");
    // This reference carries the document in its REFO columns and the next one in its REFD
    // columns, so each of the two reference deletions finds a row. The codes for document 101 are
    // 1011 and 1012.
    Executa("insert into ACEM14REF (REFCODIGO, REFODOCUMENTO, REFOCOD_CLI, REFOSERIE_DOC, REFOOPERACAO_DOC, REFOLOCAL_DOC,"
            " REFODATA) values (" + n + "1, '" + seis + "', 'C1', '01', '1', '01', '2026-03-10')");
    Executa("insert into ACEM14REF (REFCODIGO, REFDDOCUMENTO, REFDCOD_CLI, REFDSERIE_DOC, REFDOPERACAO_DOC, REFDLOCAL_DOC,"
            " REFDDATA) values (" + n + "2, '" + seis + "', 'C1', '01', '1', '01', '2026-03-10')");
    // Committing here keeps the inserts out of the transaction that the timed deletion later
    // commits.
    dm->IBTransaction1.CommitRetaining();
}

void ExclusaoPelasRegras(benchmark::State& state)
{
    TdmFiscal& f = *dmFiscal();
    for (auto _ : state) {
        state.PauseTiming();
        const int doc = ++documento;
        Documento(doc);
        // Header and items are loaded while the clock is stopped, because Delete acts on the
        // record the data set stands on. Only the deletion itself is measured.
        f.CarregarDocumento(QString::number(doc), "C1", "01", "1", "01");
        f.CarregaDocumentoItem(QString::number(doc), "C1", "01", "1", "01", false);
        state.ResumeTiming();
        f.quMov.Delete();
    }
}

void ExclusaoDireta(benchmark::State& state)
{
    TdmFiscal& f = *dmFiscal();
    for (auto _ : state) {
        state.PauseTiming();
        const int doc = ++documento;
        Documento(doc);
        const QString n = QString::number(doc), seis = n.rightJustified(6, '0');
        const QString chave = " where DOCUMENTO = " + n + " and SERIE = '01' and COD_CLI = 'C1' and COD_OP = 1 and"
                                                          " MELOCAL = '01'";
        state.ResumeTiming();
        for (int i = 1; i <= kItens; ++i) {
            // The key is the same on every pass: the first removes the single observation and the
            // other 499 run without finding a row.
            Executa("delete from AUGC70OB where OBID = 'M' and OBCODIGO = '01" + seis + "011C1'");
            // The filter names the product and not the sequence, so the pass for i = 1 takes items
            // 1, 101, 201, 301 and 401 together.
            Executa("delete from ACEM14IT" + chave + " and upper(CODIGOPRODUTO) = 'P" + QString::number(i % kProdutos) +
                    "'");
        }
        const QString onde = " where MEDOCUMENTO = '" + seis + "' and MESERIE = '01' and CLCODIGO = 'C1' and OFCODIGO = '1'";
        Executa("delete from ALFM2001 where NUMERO_DOCUMENTO = " + n + " and OPERACAO = '00001' and SERIE = '01' and"
                " FILIAL = '01' and EMITENTE = 'C1'");
        Executa("delete from ACEM14NE" + onde + " and MEFILIAL = '01'");
        Executa("delete from ACXM80MV where DOCUMENTO = '" + seis + "' and COD_CLI = 'C1' and SERIE_DOC = '01' and"
                " OPERACAO_DOC = '1' and LOCAL_DOC = '01'");
        Executa("delete from ACEM14VL" + onde + " and MELOCAL = '01'");
        Executa("delete from ACEM14REF where REFODOCUMENTO = '" + seis + "'");
        Executa("delete from ACEM14REF where REFDDOCUMENTO = '" + seis + "'");
        Executa("delete from ACEM1401 where DOCUMENTO = " + n + " and SERIE_DOC = '01' and COD_CLI = 'C1' and"
                " OPERACAO_DOC = 1 and LOCAL_DOC = '01'");
        // The inclusive bound gives 501 rows, one for each item and one more.
        for (int i = 0; i <= kItens; ++i)
            Executa("insert into ArqLog (ID_SEQUENCIA, TABELA, INSTRUCAOSQL) values (gen_id(Gen_ALSequencia, 1),"
                    " 'ACEM14IT', 'DOCUMENTO=" + n + "')");
        dm->IBTransaction1.CommitRetaining();
        for (int p = 0; p < kProdutos; ++p)
            f.PosicaoEstoque(QString("P%1").arg(p));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            ui::ScriptedInteraction tela;
            Preparar(pasta);
        },
        {{"ExclusaoDireta500", ExclusaoDireta, 3},
         {"ExclusaoPelasRegras500", ExclusaoPelasRegras, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("exclusao_regras/direta", relatorio.Razao("ExclusaoPelasRegras500", "ExclusaoDireta500"), 2);
            // The global pointer is cleared before the object goes, so it never points at a
            // destroyed data module.
            dmGlobal = nullptr;
            delete dm;
        });
}
