// A sales order made from a quotation revision of 500 items (GeraPedido: the two column lists, the revision and
// item reads, the header and 500 item inserts by name, the revision's mark, the commit) against the same work
// written bare on the same rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "quotations/dmOrcamento.h"

namespace {

constexpr int kItens = 500;
// Both benchmarks work through this one session and its IBTransaction1; Prepara fills it and the
// last callback in main empties it.
std::unique_ptr<TdmGlobal> dm;

// Builds the quotation on a copy of the model database, so the model itself stays unchanged. The
// connection that fills it is closed before the session opens the same file.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, OPERACAO, DESCONTO_GERAL, VELOCAL) "
                     "values ('00001', 1, '00001', 5, '01')");
        q.ExecSQL();
        q.SetSQLText("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                     "DESCONTO, VEITCFOP) values ('00001', 1, :C, :P, 2, 10.5, 21, 0, '00001')");
        // Only the sequence and the product code vary (1 with P1 up to 500 with P500); every item
        // is 2 x 10.5 = 21.
        for (int i = 1; i <= kItens; ++i) {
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

void GeraPedido(benchmark::State& state)
{
    for (auto _ : state)
        dmOrcamento()->GeraPedido("00001", 1);
}

// The condition 1 = 0 brings no row, yet the opened query still knows its columns, so the names
// come from the table as it is in this database.
QStringList Colunas(const QString& tabela)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("select * from " + tabela + " where 1 = 0");
    q.Open();
    return q.FieldNames();
}

// Names each parameter after its column, which Copia relies on: columns A and B of T give "insert
// into T (A, B) values (:A, :B)".
QString Insercao(const QString& tabela, const QStringList& colunas)
{
    QStringList p;
    for (const QString& c : colunas)
        p << ":" + c;
    return "insert into " + tabela + " (" + colunas.join(", ") + ") values (" + p.join(", ") + ")";
}

// Goes by the destination's columns: a source column the destination lacks is ignored, and a
// destination column the source lacks is cleared, so nothing stays from the previous item when the
// query is reused.
void Copia(db::Query& destino, const QStringList& colunas, db::DataSet& origem)
{
    for (const QString& c : colunas)
        if (db::Field* f = origem.FindField(c))
            destino.ParamByName(c).SetValue(f->Value());
        else
            destino.ParamByName(c).Clear();
}

void Bare(benchmark::State& state)
{
    static int n = 0;   // across the runs the library makes
    for (auto _ : state) {
        // The inserts are committed at the end of each pass, so each pass needs a number of its
        // own: B1, B2 and so on.
        const QString numero = QString("B%1").arg(++n);
        const QStringList cp = Colunas("avec8501"), ci = Colunas("avec85it");
        db::Query o(&dm->Database1, &dm->IBTransaction1), d(&dm->Database1, &dm->IBTransaction1);
        o.SetSQLText("select * from avec85or where numero_pedido = '00001' and numero_revisao = 1");
        o.Open();
        d.SetSQLText(Insercao("avec8501", cp));
        Copia(d, cp, o);
        // Has to follow Copia, which has just put the quotation's own number in this parameter.
        d.ParamByName("NUMERO_PEDIDO").SetAsString(numero);
        d.ExecSQL();
        o.Close();
        o.SetSQLText("select * from avec85orit where numero_pedido = '00001' and numero_revisao = 1");
        o.Open();
        d.Close();
        d.SetSQLText(Insercao("avec85it", ci));
        // Prepared once; the 500 inserts below change only the parameter values.
        d.Prepare();
        for (; !o.Eof(); o.Next()) {
            Copia(d, ci, o);
            d.ParamByName("NUMERO_PEDIDO").SetAsString(numero);
            d.ExecSQL();
        }
        d.Close();
        d.SetSQLText("update avec85or set PDNUMERO_PEDIDO = null where numero_pedido = '00001' and numero_revisao = 1");
        d.ExecSQL();
        // Ends the pass as a lasting write, while the retained transaction stays open for the
        // queries of the next pass.
        dm->IBTransaction1.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"GeraPedido/500_itens", GeraPedido},
         {"Direto/500_itens", Bare}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("gerapedido/direto", relatorio.Razao("GeraPedido", "Direto"), 2);
        },
        [] { dm.reset(); });
}
