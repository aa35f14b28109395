// "Inserir Grade" of a 20 x 50 grid pair (1,000 variants under 20 intermediate products) on a parent with two
// remarks, three composition and two phase lines and two price rows, on the worker's own attachment, against
// the same statements in the same order run bare on one attachment with the same transaction settings, the
// same savepoint per variant and the same commits. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "ApoioBenchVariantes.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <cstdio>

namespace {

// This is both the number of parents prepared for each series and the iteration count given to the
// benchmarks. The two must agree, since each iteration uses up one parent.
constexpr int kRodadas = 2;
std::unique_ptr<TdmGlobal> dm;
QString arquivo;

QString Lit(const QString& s) { return "'" + s + "'"; }
// Pai('A', 1) is "PA1" and Pai('B', 2) is "PB2", so the two benchmarks never work on the same
// parent.
QString Pai(char serie, int rodada) { return QString("P%1%2").arg(serie).arg(rodada); }
// Series A yields 101 and 102, series B 201 and 202. Generated product codes begin with this
// number, so the separate ranges keep the two benchmarks from producing the same codes.
QString Integracao(char serie, int rodada) { return QString::number(serie == 'A' ? 100 + rodada : 200 + rodada); }

void Proposta(benchmark::State& state)
{
    // The counter is static so that a further call of this function would go on to the next parent
    // instead of repeating one that already has its variants.
    static int rodada = 0;
    ResumoGrade r;
    for (auto _ : state) {
        ++rodada;
        // The attachment is opened inside the timed loop, and Base does the same, so both sides
        // carry the cost of connecting.
        AnexoBench anexo(arquivo);
        ConexaoVariantes c{&anexo.banco, anexo.tr.get(), 3};
        SaidaVariantes saida;
        r = InserirGrade(Pai('A', rodada), Integracao('A', rodada), {1, 2}, c, saida);
    }
    if (r.criadas != kCores * kTamanhos)
        state.SkipWithError(("created " + std::to_string(r.criadas)).c_str());
}

// The statements of one generation as the routine runs them, written out.
void Base(benchmark::State& state)
{
    // The column lists are read once, before the timing starts. They leave out the column named in
    // the third argument, because the copying inserts supply the new product code for it
    // themselves.
    db::Query campos(&dm->Database1, &dm->IBTransaction1);
    const QString produto = RetornarCamposQu("acec1101", ",", "CODIGO", 0, campos);
    const QString fases = RetornarCamposQu("AGPC02FS", ",", "PRCODIGO", 0, campos);
    const QString composicao = RetornarCamposQu("AGPC03CM", ",", "PRCODIGO", 0, campos);
    QStringList lp = RetornarCamposQu("ACEC11PD", ",", "PRCODIGO", 0, campos).split(',');
    // The copied price rows need sequence numbers of their own, so this column is taken out of the
    // list and computed in the insert.
    lp.removeAll("PDSEQUENCIA");
    const QString precos = lp.join(",");
    const QString hoje = "'" + QDate::currentDate().toString("yyyy-MM-dd") + "'";
    static int rodada = 0;
    int feitas = 0;
    for (auto _ : state) {
        ++rodada;
        // The integration number is padded to five digits: round 1 gives "00201", the common
        // prefix of the codes generated for this parent.
        const QString pai = Pai('B', rodada), S = Lit(pai), base = Integracao('B', rodada).rightJustified(5, '0');
        AnexoBench a(arquivo);
        db::Transaction& tr = *a.tr;
        db::Query q(&a.banco, &tr);
        // exec and valor share the one query q and replace its text, so a caller must be finished
        // with any rows in q before using either.
        auto exec = [&](const QString& sql) {
            if (!tr.InTransaction())
                tr.StartTransaction();
            q.Close();
            q.SetSQLText(sql);
            q.ExecSQL();
        };
        // Returns the first field of the first row, or an empty QVariant when there is no row.
        // Callers rely on this: toInt then yields 0, and isNull reports that the product does not
        // exist.
        auto valor = [&](const QString& sql) {
            if (!tr.InTransaction())
                tr.StartTransaction();
            q.Close();
            q.SetSQLText(sql);
            q.Open();
            const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
            q.Close();
            return v;
        };
        // Copies the parent under a new code: product row, remarks 2 and 0, phases, composition
        // and prices. The closing update must come last, since it replaces values just copied from
        // the parent: the new product gets its own code in OUTRO_CODIGO, is active, has no stock
        // and carries today's date.
        auto duplica = [&](const QString& novo) {
            const QString N = Lit(novo);
            exec("Insert into acec1101 (codigo, " + produto + ")\rSelect " + N + "," + produto + " from acec1101 \rWhere codigo  = " + S);
            for (int s : {2, 0})
                exec(QString("Insert into augc70ob (obid, obsequencia, obcodigo, obtexto) \rSelect 'P', %1, ").arg(s) + N +
                     ", obtexto from augc70ob \rwhere obid = 'P' and obsequencia = " + QString::number(s) + " and obcodigo = " + S);
            exec("Insert into AGPC02FS ( " + fases + ", PRCODIGO ) \rSelect " + fases + ", " + N + " from AGPC02FS  \rWHERE PRCODIGO = " + S);
            exec("Insert into AGPC03CM ( " + composicao + ", PRCODIGO ) \rSelect " + composicao + ", " + N + " from AGPC03CM  \rWHERE PRCODIGO = " + S);
            // PDSEQUENCIA is numbered across the whole table, so the copies continue from its
            // maximum. With a maximum of 40, two price rows become 41 and 42. The "not in"
            // condition skips the copy when the new product already has prices.
            const int ultima = valor("select coalesce(max(PDSEQUENCIA), 0) from ACEC11PD").toInt();
            exec("Insert into ACEC11PD ( PDSEQUENCIA, " + precos + ", PRCODIGO ) \rSelect " + QString::number(ultima) +
                 " + row_number() over (order by PDSEQUENCIA), " + precos + ", " + N + " from ACEC11PD  \rWHERE PRCODIGO = " + S +
                 "\r and prcodigo not in (select pd1.prcodigo from acec11pd pd1 where pd1.prcodigo=" + N + ")");
            exec(" update acec1101 set \r OUTRO_CODIGO =" + N + "\r ,PRATIVO = 'S'\r ,ESTOQUE=0, QTDE_PRODUCAO=0\r ,DATA_INCLUSAO=" + hoje +
                 "\r where codigo = " + N);
        };
        // Adds one characteristic of a variant. CPCODIGO is computed inside the insert as the
        // current maximum plus one, so consecutive calls get consecutive keys.
        auto linha = [&](int car, int nivel, const QString& novo, const QString& intermediario) {
            exec(QString("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, CPCODIGOPAI, CPINATIVO, PRCODIGONOVO, PRCODIGOPAI) "
                         "values ((select coalesce(max(CPCODIGO), 0) + 1 from ACEC11CP), %1, %2, %3, 0, 'N', %4, %5)")
                     .arg(S)
                     .arg(car)
                     .arg(nivel)
                     .arg(Lit(novo), Lit(intermediario)));
        };
        // The 'GP' rows of this parent are removed first because the grade loop below writes them
        // anew, one for each grade.
        exec(" DELETE FROM ACEC11PF WHERE PFID='GP' AND PRCODIGO=" + S);
        tr.CommitRetaining();
        exec("update acec1101 set PRATIVO = 'N' where codigo in (select PRCODIGONOVO from ACEC11CP where prcodigo =" + S + ")");
        tr.CommitRetaining();
        for (int grade : {1, 2}) {
            exec(QString("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFVALOR, PFUF, PFPERCENTUAL, PFID, PFDESCONTOPERC, PFFILIAL, "
                         "PFTIPOVENDEDOR, GRCODIGO) values ((select coalesce(max(PFCODIGO), 0) + 1 from ACEC11PF), %1, 0, '', 0, "
                         "'GP', 0, '', '', %2)")
                     .arg(S)
                     .arg(grade));
            valor(" select grit.CARCODIGO, gr.tpcodigo \r from AUGC11GRIT grit \r join AUGC11GR gr on (gr.grcodigo=grit.grcodigo) \r"
                  " where grit.grcodigo=" + QString::number(grade) + "\r ORDER BY grit.GRITORDEM, grit.GRITCODIGO");
        }
        // Reset in each round, so the counter reported at the end is the number of variants of the
        // last round.
        feitas = 0;
        for (int cor = 1; cor <= kCores; ++cor)
            for (int tam = 1; tam <= kTamanhos; ++tam) {
                // Colours use codes 1001 to 1020 and sizes 2001 to 2050, so one number identifies
                // a characteristic of either kind.
                const int c1 = 1000 + cor, c2 = 2000 + tam;
                // the check for an existing combination: the levels holding either characteristic, each read
                const QString linhas = "CARCODIGO= " + QString::number(c1) + "\r or CARCODIGO= " + QString::number(c2) + "\r";
                q.Close();
                q.SetSQLText(" select cp.cpnivel \r from acec11cp cp  \r where cp.prcodigo=" + S + "\r and cp.cpnivel > 0\r and (\r" +
                             linhas + ")group by 1 ");
                q.Open();
                // The levels are gathered first because q is needed again for the select of each
                // level. Their number grows as the grid fills: for the last pair, colour 20 and
                // size 50, there are 49 earlier levels with that colour and 19 with that size,
                // which makes 68 selects. The condition cpnivel > 0 leaves out the intermediate
                // products, stored at level -1.
                std::vector<int> numeros;
                for (; !q.Eof(); q.Next())
                    numeros.push_back(q.Fields(0).AsInteger());
                q.Close();
                for (int nivel : numeros) {
                    q.SetSQLText(" select PRCODIGONOVO, PRCODIGOPAI from acec11cp cp \r where cp.prcodigo=" + S + "\r and cp.cpnivel= " +
                                 QString::number(nivel) + "\r and (\r" + linhas + ")");
                    q.Open();
                    for (; !q.Eof(); q.Next())
                        benchmark::DoNotOptimize(q.Fields(0).AsString());
                    q.Close();
                }
                a.banco.ExecuteImmediate("SAVEPOINT SP_INSERECARACTERISTICA", &tr);
                // Both rows of a variant share one level, and each variant takes the next one.
                // When the parent has no rows, max is null, toInt gives 0 and the first level is
                // 1.
                const int n = valor("select max(CPNIVEL) from ACEC11CP where prcodigo=" + S).toInt() + 1;
                const QString numero = valor("select CARNUMERO from AUGC11CAR where CARCODIGO = " + QString::number(c1)).toString().trimmed();
                // The intermediate code is the prefix plus the colour's number in six digits:
                // "00201" and "7" give "00201000007".
                const QString inter = base + numero.rightJustified(6, '0');
                // Only the first size of a colour finds no intermediate product and creates it;
                // the other 49 reuse it. The check on the level -1 row below works the same way,
                // so 1,000 variants come with 20 intermediates and 1,020 product copies.
                if (valor("select codigo from acec1101 where codigo = " + Lit(inter)).isNull())
                    duplica(inter);
                if (valor("select count(*) from ACEC11CP WHERE PRCODIGO=" + S + " AND CPNIVEL=-1 AND PRCODIGONOVO=" + Lit(inter)).toInt() == 0)
                    linha(c1, -1, inter, "");
                // Level 1 under the prefix "00201" becomes "00201E0001".
                const QString novo = base + "E" + QString::number(n).rightJustified(4, '0');
                // The colour and size rows carry the same level and the same new code, which is
                // what ties them together as one variant.
                linha(c1, n, novo, inter);
                linha(c2, n, novo, inter);
                duplica(novo);
                // Each variant is committed by itself, which also ends its savepoint, so the next
                // one can set the same name again.
                tr.CommitRetaining();
                ++feitas;
            }
    }
    state.counters["variantes"] = feitas;
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
            {
                db::Database banco;
                AbreBench(banco, arquivo);
                PreparaGradesBench(banco);
                int sequencia = 0;
                // Every parent that the two benchmarks will use is created here, two series by two
                // rounds. One sequencia variable is handed through all four calls.
                for (char serie : {'A', 'B'})
                    for (int r = 1; r <= kRodadas; ++r)
                        PaiBench(banco, Pai(serie, r), Integracao(serie, r), sequencia);
                banco.Close();
            }
            // The session opens only after the setup connection has closed. Base needs it to read
            // its column lists.
            dm = test::AbreSessaoSysdba(pasta, arquivo);
        },
        {{"Base/instrucoes", Base, 1, benchmark::kMillisecond, kRodadas},
         {"Proposta/inserir_grade", Proposta, 1, benchmark::kMillisecond, kRodadas}},   // a parent per run
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("inserir_grade/instrucoes", relatorio.Razao("Proposta/inserir_grade", "Base/instrucoes"), 2);
        },
        [] { dm.reset(); });
}
