// "Todos" of the cost calculation over the first 2,000 of 10,000 products (a tenth with three price bands, under
// "Atualiza Preço Por Faixa"; the whole table took over half a minute a run) against the same per-product lookups
// and inserts run bare on plain queries in the same process, each run meeting the calculation's table emptied of
// the last run's rows, their versions collected (outside the timing, on both sides alike). Aim: within 2x the
// baseline.
#include "ApoioBench.h"
#include "products/uCalculoCusto.h"
#include <cstdio>

namespace {

constexpr int kProdutos = 10000;
constexpr int kMedidos = 2000;   // the products "Todos" picks: the first codes
const QString kAte = QString::number(kMedidos).rightJustified(11, '0');
std::unique_ptr<TdmGlobal> dm;

// The last run's rows gone and their versions collected before a run: left behind the session's retained
// transaction, each row's sequence read walked them, more or less after the other side's run.
void Esvazia()
{
    ExecutaBench(dm->Database1, "delete from ACEM14MC where MCUSUARIO = 'SYSDBA'");
    RecolheVersoes(*dm, {"ACEM14MC"});
}

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query produto(&banco, &tr), faixa(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PCO_VENDA, MARGEM_LUCRO) "
                           "values (:C, :D, 10, 13, 30)");
        faixa.SetSQLText("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO, PDVALOR) values (:S, :C, :F, 12)");
        for (int f = 1; f <= 3; ++f)
            ExecutaBench(banco, QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (%1, 'F%1')").arg(f));
        int s = 0;
        for (int i = 1; i <= kProdutos; ++i) {
            const QString c = QString::number(i).rightJustified(11, '0');
            produto.ParamByName("C").SetAsString(c);
            produto.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            produto.ExecSQL();
            if (i % 10 == 0)
                for (int f = 1; f <= 3; ++f) {
                    faixa.ParamByName("S").SetAsInteger(++s);
                    faixa.ParamByName("C").SetAsString(c);
                    faixa.ParamByName("F").SetAsInteger(f);
                    faixa.ExecSQL();
                }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void Todos(benchmark::State& state)
{
    TCalculoCusto c;
    c.op.atualizaPrecoFaixa = true;
    int n = 0;
    Esvazia();
    for (auto _ : state)
        n = c.IncluirTodos("and CODIGO <= :ATE", {kAte});
    if (n != kMedidos)
        state.SkipWithError("not every product inserted");
}

// The same reads and writes per product: the register row, the operation, the group, the bands, the sequence
// and the insert of each row, committed as the calculation commits.
void Base(benchmark::State& state)
{
    Esvazia();
    for (auto _ : state) {
        db::Query del(&dm->Database1, &dm->IBTransaction1);
        del.SetSQLText("delete from ACEM14MC where MCUSUARIO = 'SYSDBA'");
        del.ExecSQL();
        db::Query produtos(&dm->Database1, &dm->IBTransaction1), um(&dm->Database1, &dm->IBTransaction1),
            op(&dm->Database1, &dm->IBTransaction1), grupo(&dm->Database1, &dm->IBTransaction1),
            faixas(&dm->Database1, &dm->IBTransaction1), seq(&dm->Database1, &dm->IBTransaction1),
            ins(&dm->Database1, &dm->IBTransaction1);
        produtos.SetSQLText("select * from ACEC1101 where CODIGO <= :ATE order by CODIGO");
        produtos.ParamByName("ATE").SetAsString(kAte);
        produtos.Open();
        produtos.FetchAll();
        int s = 100000, lote = 0;
        for (; !produtos.Eof(); produtos.Next()) {
            const QString c = produtos.FieldByName("CODIGO").AsString();
            um.Close();
            um.SetSQLText("select * from ACEC1101 where CODIGO = :P");
            um.ParamByName("P").SetAsString(c);
            um.Open();
            op.Close();
            op.SetSQLText("select COD_TRIB from AFVC0901 where COD_OP = :O");
            op.ParamByName("O").SetAsInteger(0);
            op.Open();
            grupo.Close();
            grupo.SetSQLText("select GRMARGEMLUCRO from ACEC1201 where CODIGO = :G");
            grupo.ParamByName("G").SetAsString(um.FieldByName("GRUPO").AsString());
            grupo.Open();
            faixas.Close();
            faixas.SetSQLText("select PXCODIGO, PDVALOR, PDMARGEM from ACEC11PD where PRCODIGO = :P and PXCODIGO > 0");
            faixas.ParamByName("P").SetAsString(c);
            faixas.Open();
            int linhas = 0;
            for (; !faixas.Eof() || linhas == 0; ++linhas) {
                seq.Close();
                seq.SetSQLText("select max(MCSEQUENCIA) from ACEM14MC");
                seq.Open();
                ins.SetSQLText("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO) "
                               "values ('SYSDBA', :P, :S, 10)");
                ins.ParamByName("P").SetAsString(c);
                ins.ParamByName("S").SetAsInteger(++s);
                ins.ExecSQL();
                if (faixas.Eof())
                    break;
                faixas.Next();
            }
            if (++lote == 70) {   // the calculation commits every 70 products
                dm->IBTransaction1.CommitRetaining();
                lote = 0;
            }
        }
        dm->IBTransaction1.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            Prepara(pasta);
            bDesligarMensagens = true;
        },
        {{"Base/consultas_e_insercoes", Base, 1},
         {"Todos/2000_produtos", Todos, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("todos/consultas_e_insercoes", relatorio.Razao("Todos/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
