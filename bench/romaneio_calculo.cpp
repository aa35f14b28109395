// The packing list of an order of 200 lines (200 products, 37 each, 20 free packages of sizes 1 to 20 per product)
// by quantity: the window created and not shown computes every line (two passes each: 20, then 17) and
// "&Confirmar" writes the lines and the package marks on a unit, committed once. Baseline: the same work sent bare
// in the same process: per line the stock read, per pass the package query with the same conditions and
// exclusions, then the line and package updates and one commit. Aim: within 2x; the ratio is printed.
#include "ApoioBench.h"
#include "invoicing/uVendasRomaneio.h"

namespace {

constexpr int kLinhas = 200;
constexpr int kPacotes = 20;
std::unique_ptr<TdmGlobal> dm;
// The order as both sides receive it, filled by Prepara next to the database rows: codigo and cod
// must match CODIGO and COD of AVEC85IT, because the updates find the line by them.
std::vector<LinhaRomaneio> linhas;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // The package query joins on this operation and asks for TIPO_OP '5'; without this row no
        // package would be found.
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')");
        ExecutaBench(banco, "update EA set USOREMANEIO = 'P', PRSALVARPOSICAO = 'S', PRODUTOSPORNOTAFISCAL = 9999, "
                            "NFCONTINUA = 'N'");
        ExecutaBench(banco, "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                            "ENTRADA_SAIDA) values (200, '02', '01', '00009', 5, current_date, 'E')");
        ExecutaBench(banco, "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, IMPRESSO_NF) values "
                            "('00001', '01', '00001', '2', 'N')");
        db::Transaction tr(&banco);
        db::Query p(&banco, &tr), it(&banco, &tr), pe(&banco, &tr);
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values (:P, 'Produto', 1000)");
        it.SetSQLText("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                      "QUNATIDADEPRODUTO, AUX2, BAIXA, DATA) values (200, '02', '01', '00009', 5, :S, :P, :Q, :A, 'S', "
                      "current_date)");
        pe.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, DESCONTO) values "
                      "('00001', :C, :P, 37, 1, 37, 0)");
        // Runs on across products instead of restarting, so R1 has sequences 1 to 20, R2 starts at
        // 21 and the last package is 4000. A sequence alone therefore identifies a package within
        // document 200.
        int s = 0;
        for (int i = 1; i <= kLinhas; ++i) {
            const QString produto = QString("R%1").arg(i);
            p.ParamByName("P").SetAsString(produto);
            p.ExecSQL();
            for (int t = 1; t <= kPacotes; ++t) {
                it.ParamByName("S").SetAsInteger(++s);
                it.ParamByName("P").SetAsString(produto);
                // The size goes in twice, as the quantity and as text in AUX2. The package query
                // casts AUX2 to a number to filter and sort by it.
                it.ParamByName("Q").SetAsInteger(t);
                it.ParamByName("A").SetAsString(QString::number(t));
                it.ExecSQL();
            }
            pe.ParamByName("C").SetAsInteger(i);
            pe.ParamByName("P").SetAsString(produto);
            pe.ExecSQL();
            linhas.push_back({produto, "Produto", 37, i});
        }
        // Committed and closed before the session below opens the same file, so that it finds all
        // the rows.
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// The packages free again and the stock back, outside the timing.
void Libera()
{
    db::Transaction tr(&dm->Database1);
    db::Query q(&dm->Database1, &tr);
    // Without this, a second round of the direct side would take 19 and 18 instead of 20 and 17,
    // and the marks in the table would grow from 400 to 800.
    q.SetSQLText("update ACEM14IT set MEITROMANEIO = 'N' where DOCUMENTO = 200");
    q.ExecSQL();
    q.SetSQLText("update ACEC1101 set ESTOQUE = 1000 where CODIGO starting with 'R'");
    q.ExecSQL();
    tr.Commit();
}

void Janela(benchmark::State& state)
{
    // Stands in for the user: it presses the confirm button on the window it is handed. It is a
    // global, so it is cleared again after the loop.
    ResponderRomaneio = [](TfmVendasRomaneio& j) {
        j.bbConfirmarClick();
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        Libera();
        state.ResumeTiming();
        dm->UmaUnidade("BENCH_ROMANEIO", [] { CalcularRomaneio(linhas, "00001", "000001", "01", "01"); });
        state.PauseTiming();
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText("select count(*) from ACEM14IT where DOCUMENTO = 200 and MEITROMANEIO = 'S'");
        c.Open();
        // Two packages for each of 200 lines make 400 marks, as 37 is met by 20 + 17. This checks
        // the total over the document, with the clock stopped, so that a round that did less work
        // does not count as a fast one.
        if (c.Fields(0).AsInteger() != 2 * kLinhas)
            state.SkipWithError("the packing list did not take two packages per line");
        c.Close();
        state.ResumeTiming();
    }
    ResponderRomaneio = nullptr;
}

void Direto(benchmark::State& state)
{
    // Finds one free package of the product no larger than :F, what the line still lacks. With the
    // descending order on column 8 added later, that is the largest that fits. A null or empty
    // mark counts as free too.
    const QString livres = "select first 1 It.DOCUMENTO, It.SEQUENCIA, It.SERIE, It.MELOCAL, It.COD_CLI, It.COD_OP, "
                           "It.QUNATIDADEPRODUTO, cast(It.AUX2 as double precision) from ACEM14IT It join AFVC0901 Op on "
                           "Op.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :P and Op.TIPO_OP = '5' and "
                           "coalesce(It.MEITROMANEIO, 'N') in ('N', '') and coalesce(It.BAIXA, '') <> 'C' and "
                           "coalesce(cast(It.AUX2 as double precision), 0) > 0 and cast(It.AUX2 as double precision) <= :F";
    for (auto _ : state) {
        state.PauseTiming();
        Libera();
        state.ResumeTiming();
        // Starts after Libera has committed, so it sees the packages free, and it holds the whole
        // round up to the single commit.
        db::Transaction tr(&dm->Database1);
        db::Query e(&dm->Database1, &tr), q(&dm->Database1, &tr), u(&dm->Database1, &tr);
        // What the final update needs to mark one package. The choices are collected first and
        // written only after all lines are computed.
        struct Tomado {
            QString produto;
            int sequencia, linha;
            double tamanho;
        };
        std::vector<Tomado> tomados;
        std::vector<double> alocados;
        for (const LinhaRomaneio& l : linhas) {
            e.SetSQLText("select ESTOQUE from ACEC1101 where CODIGO = :P");
            e.ParamByName("P").SetAsString(l.codigo);
            // The value is not used; the read is there for its cost, as the window's side reads
            // the stock for each line.
            e.Open();
            e.Close();
            double a = 0;
            // Nothing is marked until the end, so a chosen package still looks free to the next
            // query and has to be excluded by hand. For a quantity of 40, the package of 20 would
            // otherwise be taken twice.
            QString exclusao;
            std::vector<int> excluidos;
            // For 37, the first pass asks for at most 37 and gets 20, the second asks for at most
            // 17 and gets 17, and the loop ends at 37.
            while (a < l.quantidade) {
                q.SetSQLText(livres + exclusao + " order by 8 desc");
                q.ParamByName("P").SetAsString(l.codigo);
                q.ParamByName("F").SetAsFloat(l.quantidade - a);
                // The SQL text was just set again with one more exclusion per earlier pass, so all
                // of S0, S1 and so on are bound each time.
                for (size_t k = 0; k < excluidos.size(); ++k)
                    q.ParamByName(QString("S%1").arg(k)).SetAsInteger(excluidos[k]);
                q.Open();
                // No remaining package fits: the line keeps what it has so far, which may be less
                // than ordered or zero.
                if (q.IsEmpty())
                    break;
                // Fields count from 0, so this is column 8 of the selection, the one it is sorted
                // by. Both values are read before the query closes.
                const double tamanho = q.Fields(7).AsFloat();
                const int sequencia = q.Fields(1).AsInteger();
                q.Close();
                tomados.push_back({l.codigo, sequencia, l.cod, tamanho});
                // The parameter takes its number from the list size before the push below: the
                // first exclusion is :S0, matching index 0 in the binding loop.
                exclusao += QString(" and not (It.DOCUMENTO = 200 and It.SEQUENCIA = :S%1 and It.COD_CLI = '00009' and "
                                    "It.SERIE = '02' and It.COD_OP = 5 and It.MELOCAL = '01')")
                                .arg(excluidos.size());
                excluidos.push_back(sequencia);
                a += tamanho;
            }
            // Added even when nothing was found, so that position i here is always line i of
            // linhas in the update below.
            alocados.push_back(a);
        }
        // With 37 allocated, a price of 1 and no discount, the total is 37 * 1 * (1 - 0 / 100) =
        // 37, the values the line began with, so Libera need not restore the order lines.
        u.SetSQLText("update AVEC85IT set QUANTIDADE = :Q, TOTAL_UNIT = :Q * VALOR * (1 - coalesce(DESCONTO, 0) / 100) "
                     "where NUMERO_PEDIDO = '00001' and CODIGO = :P and COD = :C");
        for (size_t i = 0; i < linhas.size(); ++i) {
            u.ParamByName("Q").SetAsFloat(alocados[i]);
            u.ParamByName("P").SetAsString(linhas[i].codigo);
            u.ParamByName("C").SetAsInteger(linhas[i].cod);
            u.ExecSQL();
        }
        // The reference values are the ones Janela passes to CalcularRomaneio, and :L ties the
        // package to its order line.
        u.SetSQLText("update ACEM14IT set MEITROMANEIO = 'S', MEITREFERENCIADOCUMENTO = '000001', MEITREFERENCIASERIE = "
                     "'01', MEITREFERENCIALOCAL = '01', MEITREFERENCIASEQUENCIA = :L where DOCUMENTO = 200 and "
                     "CODIGOPRODUTO = :P and MELOCAL = '01' and SERIE = '02' and SEQUENCIA = :S and cast(AUX2 as double "
                     "precision) = :A");
        for (const Tomado& t : tomados) {
            u.ParamByName("L").SetAsInteger(t.linha);
            u.ParamByName("P").SetAsString(t.produto);
            u.ParamByName("S").SetAsInteger(t.sequencia);
            u.ParamByName("A").SetAsFloat(t.tamanho);
            u.ExecSQL();
        }
        tr.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Janela/200_linhas", Janela, 2},
         {"Direto/200_linhas", Direto, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("janela/direto", relatorio.Razao("Janela", "Direto"), 2);
        },
        [] { dm.reset(); });
}
