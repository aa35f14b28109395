// "&Pesquisar" of the product analysis on a product with 100,000 movement items over three years (three years:
// 72 monthly cells, the stock, the consumption and the "Compras" page), against the same work run bare: the 72 cell
// statements on a plain query, the stock and consumption routines called directly, and the "Compras" page's own
// statement opened on a plain query and read for the rows its grid reads. Aim: within 2x.
// The page lists every item column of the product's 20,000 purchases in date order, so the engine sorts them all
// before its first row: about as long as the 72 cells together. A base without it held the window's own search to
// a ratio near 2 that no removable work accounted for.
// Returns are left unticked: each item then looks for the items that reference it, and the reference columns
// (text) cannot use an index against the item's number, so one cell over 100,000 items of one product takes
// minutes in both runs alike.
#include "ApoioBench.h"
#include "catalogue/uProdutoAnalise.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/Edits.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QVariantList>
#include <cstdio>

namespace {

constexpr int kItens = 100000;
std::unique_ptr<TdmGlobal> dm;
TfmProdutoAnalise* janela = nullptr;
QDate de, ate;
QString sqlCompras;
QVariantList valoresCompras;
int linhasCompras = 0;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    const int ano = QDate::currentDate().year();
    de = QDate(ano - 2, 1, 1);
    ate = QDate(ano, 12, 31);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const QString& sql : QStringList{
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values ('5102', '1')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values ('1102', '5')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values ('1202', 'D')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, UNIDADE_MEDIDA) values ('P0100', 'ROLAMENTO', 6, 'UN')",
                 // seven in ten items sold, two bought, one returned, spread over the three years
                 QString("execute block as declare i integer = 1; declare op varchar(5); begin while (i <= %1) do begin "
                         "op = case mod(i, 10) when 0 then '1202' when 1 then '1102' when 2 then '1102' else '5102' end; "
                         "insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_OP, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
                         "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, BAIXA) values (:i, '1', '01', :op, '00001', 1, "
                         "'P0100', dateadd(mod(:i, 1095) day to date '%2'), 1 + mod(:i, 5), 10 + mod(:i, 90), 'S'); "
                         "i = i + 1; end end")
                     .arg(kItens)
                     .arg(de.toString("yyyy-MM-dd"))})
            banco.ExecuteImmediate(sql);
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    janela = new TfmProdutoAnalise();
    janela->findChild<QLineEdit*>("edCodProd")->setText("P0100");
    janela->findChild<ui::DateEdit*>("edDe")->SetDate(de);
    janela->findChild<ui::DateEdit*>("edAte")->SetDate(ate);
    janela->findChild<QCheckBox*>("ck3Anos")->setChecked(true);
    // once: the "Compras" page's own statement, its values and the rows its grid read
    janela->bbPesquisarClick();
    const db::Query& pagina = dm->quTmp;
    sqlCompras = pagina.SQLText();
    for (int i = 0; i < const_cast<db::Query&>(pagina).GetParams().Count(); ++i)
        valoresCompras << const_cast<db::Query&>(pagina).GetParams()[i].Value;
    linhasCompras = pagina.BufferedRowCount();
    std::printf("\"Compras\" page: %d rows read of the product's purchases\n", linhasCompras);
}

void Janela(benchmark::State& state)
{
    for (auto _ : state)
        janela->bbPesquisarClick();
}

void Base(benchmark::State& state)
{
    const QString venda = InstrucaoMensalAnalise(0, false, "op.TIPO_OP in (:TIPO0, :TIPO1, :TIPO2, :TIPO3)");
    const QString compra = InstrucaoMensalAnalise(0, false, "op.TIPO_OP = '5'");
    const QDate inicio(QDate::currentDate().year(), 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dmFiscal()->PosicaoEstoquePassado("P0100", QDate::currentDate(), false, "", false, false, false, ""));
        benchmark::DoNotOptimize(dmFiscal()->CalculaQuantidadeEstimada(
            "P0100", de.toString("dd/MM/yyyy"), ate.toString("dd/MM/yyyy"), 30, 0, false, false, false, false, false,
            "", false, false, false, false, false));
        // the "Compras" page: its statement opened bare and the rows its grid read
        db::Query compras(&dm->Database1, &dm->IBTransaction1);
        compras.SetSQLText(sqlCompras);
        for (int i = 0; i < valoresCompras.size(); ++i)
            compras.GetParams()[i].SetValue(valoresCompras[i]);
        compras.Open();
        for (int i = 1; i < linhasCompras && !compras.Eof(); ++i)
            compras.Next();
        benchmark::DoNotOptimize(compras.Fields(0).AsString());
        compras.Close();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        for (int m = 0; m < 12; ++m)
            for (int anos = 0; anos < 3; ++anos)
                for (const QString* sql : {&venda, &compra}) {
                    const QDate mes = inicio.addMonths(m - 12 * anos);
                    q.SetSQLText(*sql);
                    q.ParamByName("PRODUTO").SetAsString("P0100");
                    if (sql == &venda)
                        for (int t = 0; t < 4; ++t)
                            q.ParamByName(QString("TIPO%1").arg(t)).SetAsString(QStringList{"1", "2", "4", "7"}[t]);
                    q.ParamByName("DE").SetAsDateTime(QDateTime(mes, QTime(0, 0)));
                    q.ParamByName("ATE").SetAsDateTime(QDateTime(mes.addMonths(1), QTime(0, 0)));
                    q.Open();
                    benchmark::DoNotOptimize(q.Fields(0).AsFloat());
                    q.Close();
                }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/celulas_e_rotinas", Base},
         {"Analise/pesquisar", Janela}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("analise/base", relatorio.Razao("Analise", "Base"), 2);
        },
        [] {
            delete janela;
            dm.reset();
        });
}
