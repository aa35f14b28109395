// The order report centre over 1,000 orders of 10 items and 2,000 situation changes on an embedded database:
// (a) "Por Pedido" with no filter, its grid query and its rows into the result table, against the same
// statement opened bare with every row fetched and the 15 columns the rows read read; (b) "Por Situação",
// against its statement fetched bare plus one holiday lookup per calendar day its spans cover. Aim: within 2x.
#include "ApoioBench.h"
#include "platform/db/Field.h"
#include "reportcentres/uVendasRelatorios64.h"
#include <QDate>
#include <QDateTime>
#include <QTreeWidget>

namespace {

std::unique_ptr<TdmGlobal> dm;
QString pasta;
// Owned here and deleted by hand at the end of main, ahead of the session.
TfmVendasRelatorios64* centro = nullptr;

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // One customer, one seller, one product and the two situations that every order refers to.
        // The holiday, 13 March 2024, is a Wednesday inside the days the situation changes cover.
        for (const char* sql : {"insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
                                "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
                                "insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASTEMPOPREVISTO) values (1, 'ABERTO', 'F', 20)",
                                "insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASTEMPOPREVISTO) values (2, 'FECHADO', 'F', 0)",
                                "insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2024-03-13')"})
            ExecutaBench(banco, sql);
        db::Transaction tr(&banco);
        db::Query ped(&banco, &tr), item(&banco, &tr), hist(&banco, &tr);
        ped.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL, "
                       "AUX2, VALOR_TOTAL) values (:N, :D, '00001', '00010', '01', '0', 1000)");
        item.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                        "(:N, :C, 'P1', 1, 100, 100)");
        hist.SetSQLText("insert into AATC01ASHS (HSID, NUMERO_PEDIDO, DATASITUACAO, ASCODIGONOVO) values (1, :N, :D, :S)");
        const QDateTime inicio(QDate(2024, 3, 1), QTime(9, 0));
        for (int p = 1; p <= 1000; ++p) {
            const QString n = QString::number(p).rightJustified(10, '0');
            ped.ParamByName("N").SetAsString(n);
            // Issue dates cycle through 1 to 28 March 2024, always at 09:00: order 27 falls on the
            // 28th and order 28 on the 1st again.
            ped.ParamByName("D").SetAsDateTime(inicio.addDays(p % 28));
            ped.ExecSQL();
            // Ten items of 100 add up to the 1,000 stored as the order's VALOR_TOTAL; change one
            // and the other has to follow.
            for (int c = 1; c <= 10; ++c) {
                item.ParamByName("N").SetAsString(n);
                item.ParamByName("C").SetAsInteger(c);
                item.ExecSQL();
            }
            for (int s = 1; s <= 2; ++s) {
                hist.ParamByName("N").SetAsString(n);
                // The changes come 20 and 40 hours after the issue. Order 27, issued on the 28th
                // at 09:00, changes on the 29th at 05:00 and on the 30th at 01:00. This is the
                // latest case, so no change leaves March, the month PorSituacaoBase counts its
                // holiday lookups over.
                hist.ParamByName("D").SetAsDateTime(inicio.addDays(p % 28).addSecs(s * 3600 * 20));
                hist.ParamByName("S").SetAsInteger(s);
                hist.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    centro = new TfmVendasRelatorios64();
}

// Selects a report by its visible text among the direct children of the tree's first item. A name
// that matches nothing leaves the previous selection in place without an error, so the text must
// agree with the tree to the accent; otherwise another report would be timed.
void Escolhe(const QString& relatorio)
{
    auto* arvore = centro->findChild<QTreeWidget*>("tvRelatorios");
    QTreeWidgetItem* raiz = arvore->topLevelItem(0);
    for (int i = 0; i < raiz->childCount(); ++i)
        if (raiz->child(i)->text(0) == relatorio) arvore->setCurrentItem(raiz->child(i));
}

// Runs whichever report is selected, with no filter filled in, so Escolhe has to come first.
void Pesquisa()
{
    centro->MontarDadosRelatorio({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, -1, -1);
}

void PorPedido(benchmark::State& state)
{
    Escolhe("Por Pedido");
    for (auto _ : state) Pesquisa();
    // Read after the loop, so it shows the rows the last search left in the result table. A zero
    // here would mean the time was taken on an empty report.
    state.counters["linhas"] = double(centro->jvmdHorizontal.RecordCount());
}

void PorPedidoBase(benchmark::State& state)
{
    Escolhe("Por Pedido");
    // One search through the window before the loop, because the statement is then read back from
    // the window's own query. It is not timed.
    Pesquisa();
    const QString sql = oQueryPedidoPorNro->SQLText();
    const char* const campos[] = {"PEDIDO", "ENTREGA", "EMISSAO", "PRODUTO", "QTD_VENDA", "QTD_SAIDA", "QTD_SALDO",
                                  "PRECO_VENDA", "PERC_DESC", "DESC_RATEADO", "VALOR_TOTAL", "VLR_TOT_PED", "CLIENTE",
                                  "VENDEDOR", "TP_PAGTO"};
    for (auto _ : state) {
        // A new query per iteration, so the statement is set, opened and fetched from scratch each
        // time.
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        q.FetchAll();
        // Reads by field name, so the base also pays for a lookup by name on each of the fifteen
        // columns of a row.
        for (q.First(); !q.Eof(); q.Next())
            for (const char* c : campos) benchmark::DoNotOptimize(q.FieldByName(c).AsString());
    }
}

void PorSituacao(benchmark::State& state)
{
    Escolhe("Por Situação");
    for (auto _ : state) Pesquisa();
}

void PorSituacaoBase(benchmark::State& state)
{
    Escolhe("Por Situação");
    // The window hands over this statement directly, so no search is needed first, unlike in
    // PorPedidoBase.
    const QString sql = centro->RetornaSqlPorSituacao();
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        q.FetchAll();
        // Reads a single column as a date and time, by position: reordering the select's columns
        // would change what is read here.
        for (q.First(); !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.Fields(2).AsDateTime());
        // One holiday lookup per calendar day of the spans (the first of March to the end of the month).
        db::Query f(&dm->Database1, &dm->IBTransaction1);
        f.SetSQLText("select count(*) from AUGC3301 where AGID = 'F' and AGDATA = :D");
        // 31 lookups per iteration, whatever the number of orders. The window's search stays
        // within its aim only if it does not look up the same day again for each order.
        for (QDate d(2024, 3, 1); d <= QDate(2024, 3, 31); d = d.addDays(1)) {
            f.Close();
            // Bound at midnight, so that it compares equal to a holiday stored as a plain date.
            f.ParamByName("D").SetAsDateTime(QDateTime(d, QTime(0, 0)));
            f.Open();
            benchmark::DoNotOptimize(f.Fields(0).AsInteger());
        }
    }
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
        {{"PorPedido/centro", PorPedido, 3},
         {"BasePedido/consulta", PorPedidoBase, 3},
         {"PorSituacao/centro", PorSituacao, 3},
         {"BaseSituacao/consulta", PorSituacaoBase, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // The two reports are judged separately, each against its own statement, so a slow one
            // cannot hide behind the other.
            metas.Razao("pedido/consulta", relatorio.Razao("PorPedido", "BasePedido"), 2);
            metas.Razao("situacao/consulta", relatorio.Razao("PorSituacao", "BaseSituacao"), 2);
        },
        [] {
            // The window was created on top of the session, so it is deleted while the session
            // still exists.
            delete centro;
            dm.reset();
        });
}
