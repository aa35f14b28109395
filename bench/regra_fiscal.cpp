// The fiscal rule lookup of 2 of 2,000 products under a header operation of switch "S": each one reads the
// classification rules (none for this origin), then the product's exceptions (none for this origin) and its
// rules (one), over 5,000 rules with 20,000 lines; against the same statements run bare on prepared queries
// (the operation, product and customer reads and the three rule selects per product). Prints the ratio;
// aim: within 2x.
#include "ApoioBench.h"
#include "fiscal/dmFiscal.h"
#include <cstdio>

namespace {

constexpr int kProdutos = 2000;
constexpr int kClassificacoes = 200;
constexpr int kExcecoes = 1000;
constexpr int kRegras = 5000;   // kProdutos rules, kExcecoes exceptions, the rest of classifications
// Products looked up per run: each lookup reads the rules' links without an index on both sides (some 5 s of CPU),
// so a run over all 2,000 took hours; the per-product cost is the same on the first few.
constexpr int kMedidos = 2;
// One line is written per rule and destination, 5,000 x 4 = 20,000. The customer's state is RJ, so
// just the first of each rule's four lines can match.
const char* const kDestinos[] = {"RJ", "MG", "PR", "SC"};
std::unique_ptr<TdmGlobal> dm;

// Gives "P00007" for 7. The setup, the lookup and the bare statements all build the key here, so a
// change of format keeps them in step.
QString Produto(int i) { return "P" + QString::number(i).rightJustified(5, '0'); }

// Fills a copy of the model database through one transaction, closes it, and then opens the
// session on the same file. Its rules are spread so that, from origin SP, only a product's own
// rule matches; the other kinds cost their search and return nothing.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set ESTADO = 'SP', NFBLOQUEARUFOPERACAO = 'R', NFTRANSACAO = null");
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, OFREGRAFISCAL) values (100, '1', 'S')");
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, PESSOA_FISICAOUJURIDICA) values"
                            " ('C1', 'CLIENTE', 'RJ', 'J')");
        db::Transaction tr(&banco);
        db::Query cf(&banco, &tr), pr(&banco, &tr), regra(&banco, &tr), linha(&banco, &tr), vinculo(&banco, &tr);
        cf.SetSQLText("insert into AFVC1201 (CODIGO, NUMERO_CF) values (:C, :N)");
        pr.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, CLASSIFICACAO_FISCAL) values (:C, :D, :F)");
        regra.SetSQLText("insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (:C, :I, :F, :U)");
        linha.SetSQLText("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO)"
                         " values (:S, :C, :D, :O, '001')");
        vinculo.SetSQLText("insert into AFVC09OU (OUCODIGO, OUID, PRCODIGO, ORCODIGO) values (:C, 'P', :P, :R)");
        for (int i = 1; i <= kClassificacoes; ++i) {
            cf.ParamByName("C").SetAsInteger(i);
            cf.ParamByName("N").SetAsString(QString::number(84710000 + i));
            cf.ExecSQL();
        }
        for (int i = 1; i <= kProdutos; ++i) {
            pr.ParamByName("C").SetAsString(Produto(i));
            pr.ParamByName("D").SetAsString("Produto " + QString::number(i));
            // The classifications are dealt out in turn, ten products to each: product 1 gets 2,
            // product 199 gets 200 and product 200 gets 1.
            pr.ParamByName("F").SetAsString(QString::number(i % kClassificacoes + 1));
            pr.ExecSQL();
        }
        // Keys for the rule lines and the product links, counted across all the rules; they end at
        // 20,000 and 3,000.
        int sequencia = 0, vinculos = 0;
        for (int r = 1; r <= kRegras; ++r) {
            // the products' own rules from SP; their exceptions and the classifications' rules from elsewhere
            const bool propria = r <= kProdutos, excecao = !propria && r <= kProdutos + kExcecoes;
            regra.ParamByName("C").SetAsInteger(r);
            regra.ParamByName("I").SetAsString(propria ? "R" : excecao ? "E" : "C");
            // Only classification rules carry FLCODIGO; the product rules and exceptions leave it
            // null and reach their product through AFVC09OU. Rule 3001 gets classification 3001 %
            // 200 + 1 = 2, the one product 1 has, so the classification select has candidates that
            // only the origin rejects.
            regra.ParamByName("F").SetValue(propria || excecao ? QVariant() : QVariant(r % kClassificacoes + 1));
            // The lookups ask for origin SP. Giving SP to the exceptions or the classification
            // rules would make them match too, and the measured path would no longer be the one
            // described above.
            regra.ParamByName("U").SetAsString(propria ? "SP" : excecao ? "MG" : "BA");
            regra.ExecSQL();
            for (const char* d : kDestinos) {
                linha.ParamByName("S").SetAsInteger(++sequencia);
                linha.ParamByName("C").SetAsInteger(r);
                linha.ParamByName("D").SetAsString(d);
                // The operation runs from 100 to 108 with the rule number: rule 1 gets 101, rule 9
                // gets 100.
                linha.ParamByName("O").SetAsString(QString::number(100 + r % 9));
                linha.ExecSQL();
            }
            if (propria || excecao) {
                vinculo.ParamByName("C").SetAsInteger(++vinculos);
                // Product rules link one to one, rule 7 to product 7. Exceptions go to the even
                // products: rule 2001 to product 2, rule 3000 to product 2000. Of the two products
                // measured, product 2 therefore has an exception link, from origin MG, and product
                // 1 has none.
                vinculo.ParamByName("P").SetAsString(Produto(propria ? r : (r - kProdutos) * 2));
                vinculo.ParamByName("R").SetAsInteger(r);
                vinculo.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// One iteration looks up both products. The operation "100", the customer "C1" and the origin "SP"
// must stay those of the setup, and the same as the values Base binds.
void Regra(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 1; i <= kMedidos; ++i) {
            QString mensagem;
            benchmark::DoNotOptimize(
                dmFiscal()->RetornaOperacaoRegraFiscal("SP", "C1", "100", Produto(i), mensagem, true, "01", 0));
        }
}

// Replays the reads of one lookup with the answers already known: the destination RJ and the
// origin SP are bound as constants, where the lookup has to work them out. The statement texts are
// set once before the loop, so an iteration pays for binding, opening and fetching.
void Base(benchmark::State& state)
{
    db::Transaction tr(&dm->Database1);
    db::Query op(&dm->Database1, &tr), pr(&dm->Database1, &tr), cl(&dm->Database1, &tr), cf(&dm->Database1, &tr),
        ex(&dm->Database1, &tr);
    op.SetSQLText("select OFREGRAFISCAL from AFVC0901 where COD_OP = :C");
    pr.SetSQLText("select CLASSIFICACAO_FISCAL from ACEC1101 where CODIGO = :C");
    cl.SetSQLText("select c.ESTADO, c.PESSOA_FISICAOUJURIDICA, r.RACONSUMOREVENDA from AUGC0301 c left join RAMO r on"
                  " r.COD_RAMO = c.RAMO where c.CODIGO_CLIENTE = :C");
    // A rule can reach a classification through its own FLCODIGO or through a row of AFVC10ORCF.
    // The setup writes none of the latter, but the subquery stays because its cost belongs to the
    // comparison. The classification is bound twice, as F and as G.
    cf.SetSQLText("select it.OFCODIGO, it.OFCODIGOFISICA, it.OFCODIGOENTRADA, it.MGCODIGO from AFVC10OR r join"
                  " AFVC10ORIT it on it.ORCODIGO = r.ORCODIGO where r.ORID = 'C' and (r.FLCODIGO = :F or exists (select 1"
                  " from AFVC10ORCF cf where cf.ORCODIGO = r.ORCODIGO and cf.CFCODIGO = :G)) and it.ORITUFDESTINO = :D"
                  " and r.ORUFORIGEM = :O order by r.ORCODIGO, it.ORITSEQUENCIA");
    // Serves both exceptions and product rules; only the :T value tells them apart.
    ex.SetSQLText("select it.OFCODIGO, it.OFCODIGOFISICA, it.OFCODIGOENTRADA, it.MGCODIGO from AFVC10OR r join"
                  " AFVC10ORIT it on it.ORCODIGO = r.ORCODIGO where r.ORID = :T and exists (select 1 from AFVC09OU ou"
                  " where ou.ORCODIGO = r.ORCODIGO and ou.OUID = 'P' and ou.PRCODIGO = :P) and it.ORITUFDESTINO = :D"
                  " and r.ORUFORIGEM = :O order by r.ORCODIGO, it.ORITSEQUENCIA");
    // Reads the first column of each row to the end, then closes the query so that the next
    // product can bind new values and open it again.
    auto abre = [](db::Query& q) {
        q.Open();
        for (; !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(0).AsString());
        q.Close();
    };
    for (auto _ : state)
        for (int i = 1; i <= kMedidos; ++i) {
            op.ParamByName("C").SetAsInteger(100);
            abre(op);
            pr.ParamByName("C").SetAsString(Produto(i));
            // Opened by hand and not through abre, because the classification it returns feeds the
            // next select. The column holds text, "2" for product 1, and is turned into a number
            // for the two parameters.
            pr.Open();
            const double classificacao = pr.Fields(0).AsString().toDouble();
            pr.Close();
            cl.ParamByName("C").SetAsString("C1");
            abre(cl);
            cf.ParamByName("F").SetAsFloat(classificacao);
            cf.ParamByName("G").SetAsFloat(classificacao);
            cf.ParamByName("D").SetAsString("RJ");
            cf.ParamByName("O").SetAsString("SP");
            abre(cf);
            // Exceptions first, then the product's own rules. For product 1 the first pass finds
            // nothing and the second finds one line, the RJ line of rule 1 with operation 101.
            for (const char* tipo : {"E", "R"}) {
                ex.ParamByName("T").SetAsString(tipo);
                ex.ParamByName("P").SetAsString(Produto(i));
                ex.ParamByName("D").SetAsString("RJ");
                ex.ParamByName("O").SetAsString("SP");
                abre(ex);
            }
        }
    // One transaction spans all iterations and ends here, outside the timed loop.
    tr.Commit();
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Regra/2_de_2000", Regra, 1},
         {"Base/2_de_2000", Base, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // Both sides look up the same two products per iteration, so the times divide directly
            // with no scaling by product.
            metas.Razao("regra/base", relatorio.Razao("Regra/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
