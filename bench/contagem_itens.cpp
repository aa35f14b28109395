// Listing the items of a composed-mode count of 2,000 items whose products each have an earlier count row, fetched
// to the end with the calculated fields (each reads the product's latest other count row), against the item
// statement and the 2,000 per-row look-ups run bare in the same process. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "auxiliary/uDmOut.h"
#include <QDir>

namespace {

// Number of products, of items in each count, and the row count Itens expects back, so changing it
// scales all three together. The benchmark labels in main carry 2000 as plain text and have to be
// changed by hand.
constexpr int kItens = 2000;
// Serves both as how many counts are created and as the code of the one that is listed. With 2,
// count 2 is listed and count 1 supplies the earlier row of each product; with 1 the look-ups
// would find nothing.
constexpr int kContagem = 2;
std::unique_ptr<TdmGlobal> dm;
// Filled by the first callback in main; Prepara reads it later, when the first benchmark runs.
QString pastaBench;

// Pads the number to five digits, so 7 gives "P00007" and the text order of the codes follows the
// numeric order.
QString Codigo(int p) { return QString("P%1").arg(p, 5, 10, QChar('0')); }

// Both sides only read: they share one database.
void Prepara()
{
    // Itens and Base both call this before their timed loops. The first call builds the database
    // and opens the session, and a later call finds dm set and returns, so neither depends on
    // running first.
    if (dm)
        return;
    const QString pasta = pastaBench + "/contagem";
    QDir().mkpath(pasta);
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set PRCONTAGEM = 'C' where CODIGO = '01'");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), item(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, UNIDADE_MEDIDA) "
                           "values (:C, 'PRODUTO', 10, 'UN')");
        item.SetSQLText("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGDATAC1, CGRESPONSAVELC1, "
                        "CGQUANTIDADEC1) values (:C, :S, :P, :D, 'ANA', 8)");
        for (int c = 1; c <= kContagem; ++c) {
            db::Query cabecalho(&banco, &tr);
            // Sequence 0 marks the heading row of a count. Items start at 1, which is how the
            // statements in Base tell headings (= 0) from items (> 0).
            cabecalho.SetSQLText(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA) values (%1, 0)").arg(c));
            cabecalho.ExecSQL();
        }
        for (int p = 1; p <= kItens; ++p) {
            produto.ParamByName("C").SetAsString(Codigo(p));
            produto.ExecSQL();
            // Each product gets one row in each count with its own number as the sequence, so
            // 2,000 products and 2 counts give 4,000 item rows.
            for (int c = 1; c <= kContagem; ++c) {
                item.ParamByName("C").SetAsInteger(c);
                item.ParamByName("S").SetAsInteger(p);
                item.ParamByName("P").SetAsString(Codigo(p));
                // The count number is used as the day of March: count 1 falls on 1 March and count
                // 2 on 2 March at 10:00, which gives the look-up ordered by date a definite order.
                item.ParamByName("D").SetAsDateTime(QDateTime(QDate(2024, 3, c), QTime(10, 0)));
                item.ExecSQL();
            }
        }
        tr.Commit();
        // The loading connection is closed before the session opens the same database file.
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

void Itens(benchmark::State& state)
{
    Prepara();
    for (auto _ : state) {
        dmOut->CarregaContagem(kContagem);
        dmOut->CarregaItensContagem(kContagem, {}, {}, {});
        db::Query& q = dmOut->quContIt;
        // Reading the calculated field on each row is what makes its look-up part of the measured
        // time.
        for (q.First(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.FieldByName("cgUltimoResp").AsString());
        // A list of the wrong length would make the ratio meaningless, so the process is aborted
        // rather than reporting it.
        if (q.RecordCount() != kItens)
            qFatal("the count lists %d items", q.RecordCount());
        q.Close();
    }
}

void Base(benchmark::State& state)
{
    Prepara();
    db::Database& b = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query cabecalho(&b, &tr), lista(&b, &tr), ultima(&b, &tr);
    cabecalho.SetSQLText("select cg.* from ACEM16CG cg where cg.CGSEQUENCIA = 0 order by cg.CGCODIGO desc");
    lista.SetSQLText(
        "select cg.*, pr.DESCRICAO, pr.ESTOQUE, pr.UNIDADE_MEDIDA, pr.PCO_CUSTO, pr.PCO_VENDA, pr.PRCODIGOFORNECEDOR, "
        "pr.PRPOSICIONAMENTO, gr.CODIGO as CODGRUPO, gr.DESCRICAO as DESCGRUPO, coalesce((select "
        "sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) from ACEC11PO po where po.PRCODIGO = cg.PRCODIGO "
        "and po.LECODIGO = cg.LECODIGO), 0) as ESTOQUELOCAL from ACEM16CG cg left join ACEC1101 pr on pr.CODIGO = "
        "cg.PRCODIGO left join ACEC1201 gr on gr.CODIGO = pr.GRUPO where cg.CGSEQUENCIA > 0 and cg.CGCODIGO = "
        ":CGCODIGO order by cg.CGSEQUENCIA");
    // Leaves out the listed count itself and takes the newest remaining item row; on equal dates
    // the higher count code wins. For P00007 in count 2 it returns the row of 1 March.
    ultima.SetSQLText("select first 1 CGDATAC1, CGRESPONSAVELC1, CGQUANTIDADEC1 from ACEM16CG where PRCODIGO = :P and "
                      "CGCODIGO <> :C and CGSEQUENCIA > 0 order by CGDATAC1 desc, CGCODIGO desc");
    for (auto _ : state) {
        cabecalho.Open();
        cabecalho.FetchAll();
        cabecalho.Close();
        lista.ParamByName("CGCODIGO").SetAsInteger(kContagem);
        for (lista.Open(); !lista.Eof(); lista.Next()) {
            // Runs once per listed item, 2,000 times an iteration. The query is closed after each
            // read so that it can be bound to the next product.
            ultima.ParamByName("P").SetAsString(lista.FieldByName("PRCODIGO").AsString());
            ultima.ParamByName("C").SetAsInteger(kContagem);
            ultima.Open();
            benchmark::DoNotOptimize(ultima.Fields(1).AsString());
            ultima.Close();
        }
        lista.Close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { pastaBench = pasta; },
        {{"Itens/2000", Itens, 3},
         {"Base/2000", Base, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // Time of Itens divided by time of Base, held against a limit of 2.
            metas.Razao("itens/base", relatorio.Razao("Itens/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
