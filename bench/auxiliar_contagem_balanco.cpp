// Computing a simple-mode count of 2,000 items (500 in a stock location) and writing its balance document,
// against the statements that work needs run bare in the same process on one transaction: the list fetched,
// the product count, the header insert, and per item the sequence read, the item insert and the item's stock
// position read (the recompute's statement), plus the branch-wide position reads of the located rows. Each
// side writes on a database of its own. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "auxwindows/uProdutoContagemBal.h"
#include <QDir>

namespace {

constexpr int kItens = 2000;
// Located items cost more: the base writes two item rows for each of them and does extra position
// reads.
constexpr int kComLocal = 500;
std::unique_ptr<TdmGlobal> dm;
QString pastaBench;
// Runs on through the whole process and is not reset by Prepara, so a count code is not used twice
// even though the two sides have separate databases.
int contagem = 0;

QString Codigo(int p) { return QString("P%1").arg(p, 5, 10, QChar('0')); }

// Called by each side at its start, not by the program's setup. It replaces the shared session
// with one on a new database in a folder named after the side, so the documents written by one
// side do not burden the other.
void Prepara(const QString& nome)
{
    // The previous side's session is released before the next database is built and opened.
    dm.reset();
    const QString pasta = pastaBench + "/" + nome;
    QDir().mkpath(pasta);
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set PRCONTAGEM = 'S' where CODIGO = '01'");
        // Three locations in the branch, which is why the base makes three branch-wide position
        // reads for a located row.
        for (const char* l : {"001", "002", "003"})
            ExecutaBench(banco, QString("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('%1', 'L', '01')").arg(l));
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, PCO_CUSTO, "
                           "UNIDADE_MEDIDA) values (:C, 'PRODUTO', 10, 2, 5, 1.8, 'UN')");
        for (int p = 1; p <= kItens; ++p) {
            produto.ParamByName("C").SetAsString(Codigo(p));
            produto.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// A new count in count 3 over every product, the first 500 in location 001.
int NovaContagem()
{
    ++contagem;
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // The header is the row with sequence 0, and the items run from 1. The base's list (sequence >
    // 0) and its closing update (sequence = 0) tell them apart by this alone.
    q.SetSQLText("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO) values (:C, 0, '3')");
    q.ParamByName("C").SetAsInteger(contagem);
    q.ExecSQL();
    q.SetSQLText("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC3, LECODIGO) "
                 "values (:C, :S, :P, 12, :L)");
    for (int p = 1; p <= kItens; ++p) {
        q.ParamByName("C").SetAsInteger(contagem);
        q.ParamByName("S").SetAsInteger(p);
        q.ParamByName("P").SetAsString(Codigo(p));
        // Item 500 is the last with a location; from 501 on the column is null.
        q.ParamByName("L").SetValue(p <= kComLocal ? QVariant("001") : QVariant());
        q.ExecSQL();
    }
    // Committed here, while the caller still has the clock stopped, so the 2,001 inserts of the
    // count are not left to a commit inside the timing.
    dm->IBTransaction1.CommitRetaining();
    return contagem;
}

void Balanco(benchmark::State& state)
{
    Prepara("balanco");
    for (auto _ : state) {
        // Each run needs a count of its own, since processing one leaves a document behind and, in
        // the base, marks the count as finished.
        state.PauseTiming();
        const int c = NovaContagem();
        state.ResumeTiming();
        // The calculation comes before the balance for the same count, and one scratch query
        // serves both calls in turn.
        CalculaContagem(dm->quTmp, c);
        benchmark::DoNotOptimize(GravaBalancoContagem(dm->quTmp, c));
    }
}

void Base(benchmark::State& state)
{
    Prepara("base");
    // These references are valid only because Prepara has already run: it replaces dm, and
    // references taken earlier would point into the destroyed session.
    db::Database& b = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query lista(&b, &tr), conta(&b, &tr), cabecalho(&b, &tr), sequencia(&b, &tr), item(&b, &tr), posicao(&b, &tr),
        locais(&b, &tr), marca(&b, &tr);
    // The loop below reads these columns by position: 0 product, 1 counted quantity, 3 sale price,
    // 5 cost, 6 unit, 7 location. Inserting or moving a column here means changing those indexes.
    lista.SetSQLText("select cg.PRCODIGO, coalesce(cg.CGQUANTIDADEC3, 0) as Q, pr.ESTOQUE, pr.PCO_VENDA, pr.PRCUSTOMEDIO, "
                     "pr.PCO_CUSTO, pr.UNIDADE_MEDIDA, cg.LECODIGO from ACEM16CG cg join ACEC1101 pr on pr.CODIGO = "
                     "cg.PRCODIGO where cg.CGCODIGO = :C and cg.CGSEQUENCIA > 0 order by cg.CGSEQUENCIA");
    conta.SetSQLText("select count(*) from ACEC1101");
    cabecalho.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                         "ENTRADA_SAIDA, OBSERVACAO_NF) values (:D, 'AC', '01', '00000', 0, current_date, 'A', 'B')");
    // On a document with no items max is null, the coalesce makes it 0, and the first sequence is
    // 1.
    sequencia.SetSQLText("select coalesce(max(SEQUENCIA), 0) + 1 from ACEM14IT where DOCUMENTO = :D and SERIE = 'AC' "
                         "and COD_CLI = '00000' and COD_OP = 0 and MELOCAL = '01'");
    item.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                    "HORAMOVIMENTO, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, PCO_CUSTO, PCO_VENDA, UNIDADE_MEDIDA, "
                    "LECODIGO) values (:D, '00000', 0, 'AC', :S, '01', :P, current_date, current_timestamp, :Q, :V, :V2, "
                    ":PV, :U, :L)");
    // The newest 'AC' row of the product up to today, by date and then by time, is its latest
    // stock position.
    posicao.SetSQLText("select first 1 It.QUNATIDADEPRODUTO, It.DATA, It.HORAMOVIMENTO from ACEM14IT It where "
                       "It.CODIGOPRODUTO = :P and It.SERIE = 'AC' and It.DATA <= current_date order by It.DATA desc, "
                       "It.HORAMOVIMENTO desc");
    locais.SetSQLText("select CODIGO from ACEC1401 where LEFILIAL = '01'");
    marca.SetSQLText("update ACEM16CG set PRCODIGO = 'FINALIZADO' where CGCODIGO = :C and CGSEQUENCIA = 0");
    int documento = 0;
    // Reads the first column of every row and closes the query, so it can be opened again.
    // Parameters must be bound before the call.
    const auto le = [](db::Query& q) {
        for (q.Open(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(0).AsString());
        q.Close();
    };
    for (auto _ : state) {
        state.PauseTiming();
        const int c = NovaContagem();
        state.ResumeTiming();
        lista.ParamByName("C").SetAsInteger(c);
        lista.Open();
        lista.FetchAll();
        le(conta);
        cabecalho.ParamByName("D").SetAsInteger(++documento);
        cabecalho.ExecSQL();
        // Writes one item from the current row of lista, so it may only be called while that list
        // stands on a row. The sequence is read again each time because the previous insert has
        // just raised it. Over a run it reaches 2,000 + 500 = 2,500.
        const auto grava = [&](double q, const QVariant& local) {
            sequencia.ParamByName("D").SetAsInteger(documento);
            sequencia.Open();
            const int s = sequencia.Fields(0).AsInteger();
            sequencia.Close();
            item.ParamByName("D").SetAsInteger(documento);
            item.ParamByName("S").SetAsInteger(s);
            item.ParamByName("P").SetAsString(lista.Fields(0).AsString());
            item.ParamByName("Q").SetAsFloat(q);
            // The unit value and the cost both come from column 5, 1.8 for the prepared products.
            item.ParamByName("V").SetAsFloat(lista.Fields(5).AsFloat());
            item.ParamByName("V2").SetAsFloat(lista.Fields(5).AsFloat());
            item.ParamByName("PV").SetAsFloat(lista.Fields(3).AsFloat());
            item.ParamByName("U").SetAsString(lista.Fields(6).AsString());
            item.ParamByName("L").SetValue(local);
            item.ExecSQL();
            posicao.ParamByName("P").SetAsString(lista.Fields(0).AsString());
            le(posicao);
        };
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const QString local = lista.Fields(7).AsString();
            // An empty location is stored as null, not as an empty string.
            grava(lista.Fields(1).AsFloat(), local.isEmpty() ? QVariant() : QVariant(local));
            // A located row costs the location list, three more position reads, and a second item
            // without location holding 12, the quantity NovaContagem gave every item. A run thus
            // makes 2,500 position reads in grava and 500 * 3 = 1,500 here.
            if (!local.isEmpty()) {
                le(locais);
                for (int l = 0; l < 3; ++l) {
                    posicao.ParamByName("P").SetAsString(lista.Fields(0).AsString());
                    le(posicao);
                }
                grava(12, QVariant());
            }
        }
        lista.Close();
        marca.ParamByName("C").SetAsInteger(c);
        marca.ExecSQL();
        // One commit for the whole document, header, items and finished mark together.
        tr.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The setup only remembers the folder, as each side prepares its own database. The closing
    // step releases the session of whichever side ran last.
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { pastaBench = pasta; },
        {{"Balanco/2000", Balanco, 2},
         {"Base/2000", Base, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("balanco/base", relatorio.Razao("Balanco/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
