// The older order and billing report windows over 500 orders of 10 items and 5,000 document items on an
// embedded database, the outside programs pointed at one that exits at once: (a) "&Visualizar" of the order
// window, kind 00, no filter (the selection, the document lookup of every order and "avec85.txt"), against the
// same selection fetched bare plus one document lookup per order; (b) the billing dump "acem14.txt" of kind 09
// over the month, against its selection opened bare as the search opens it, then reopened and fetched whole as
// the dump reads it. Each repetition runs (a) once and (b) twice. Aim: within 2x.
#include "ApoioBench.h"
#include "platform/db/Field.h"
#include "platform/os/Settings.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ScriptedInteraction.h"
#include "reportcentres/uFaturaRel.h"
#include "reportcentres/uVendasRel.h"
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <cstdio>

namespace {

// Every order's document is looked up in a table of as many documents, read whole (a new database has no index
// on the order): the work grows with the square of the orders, so a few hundred keep a run within its time on
// both sides alike.
constexpr int kPedidos = 500;

std::unique_ptr<TdmGlobal> dm;
QString pasta;
std::unique_ptr<ui::ScriptedInteraction> tela;
TfmVendasRelatorios* vendas = nullptr;
TfmFaturaRelatorios* fatura = nullptr;

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const char* sql : {"update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90' "
                                "where CODIGO = '01'",
                                "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
                                "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')"})
            ExecutaBench(banco, sql);
        db::Transaction tr(&banco);
        db::Query ped(&banco, &tr), item(&banco, &tr), doc(&banco, &tr), ditem(&banco, &tr);
        ped.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, DATA_ENTREGA, CODIGO_CLIENTE, "
                       "CODIGO_VENDEDOR, VELOCAL, AUX2, VALOR_TOTAL) values (:N, :D, :D, '00001', '00010', '01', "
                       "'0', 1000)");
        item.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                        "DATA_EMISSAO) values (:N, :C, 'P1', 1, 100, 100, :D)");
        doc.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                       "COD_PEDIDO, VENDEDOR_DOC, TOTAL_DOC, OPERACAOP, ENTRADA_SAIDA) values (:N, '1', '01', "
                       "'00001', 1, :D, :P, '00010', 1000, 'NF', 'S')");
        ditem.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                         "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (:N, '00001', 1, '1', :S, '01', 'P1', :D, "
                         "1, 100)");
        const QDateTime inicio(QDate(2024, 3, 1), QTime(0, 0));
        for (int p = 1; p <= kPedidos; ++p) {
            const QString n = QString::number(p).rightJustified(10, '0');
            const QDateTime d = inicio.addDays(p % 28);
            ped.ParamByName("N").SetAsString(n);
            ped.ParamByName("D").SetAsDateTime(d);
            ped.ExecSQL();
            doc.ParamByName("N").SetAsInteger(p);
            doc.ParamByName("D").SetAsDateTime(d);
            doc.ParamByName("P").SetAsString(n);
            doc.ExecSQL();
            for (int c = 1; c <= 10; ++c) {
                item.ParamByName("N").SetAsString(n);
                item.ParamByName("C").SetAsInteger(c);
                item.ParamByName("D").SetAsDateTime(d);
                item.ExecSQL();
                ditem.ParamByName("N").SetAsInteger(p);
                ditem.ParamByName("S").SetAsInteger(c);
                ditem.ParamByName("D").SetAsDateTime(d);
                ditem.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    for (const char* p : {"Programas/Pve03", "Programas/pce03del.exe", "Programas/Ver.exe"})
        os::WriteSetting(p, "/bin/true");
    vendas = new TfmVendasRelatorios();
    fatura = new TfmFaturaRelatorios();
    fatura->findChild<ui::MaskEdit*>("meDataIni")->SetText("01/03/24");
    fatura->findChild<ui::MaskEdit*>("meDataFim")->SetText("31/03/24");
    fatura->findChild<QComboBox*>("cbRelatorio")->setCurrentIndex(9);
}

void Vendas(benchmark::State& state)
{
    for (auto _ : state) {
        vendas->RelVendasPesquisar(false);
        vendas->GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst");
    }
    state.counters["linhas"] = double(vendas->quRelVenda.RecordCount());
}

void VendasBase(benchmark::State& state)
{
    vendas->RelVendasPesquisar(false);
    const QString sql = vendas->quRelVenda.SQLText();
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1), d(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql);
        d.SetSQLText("Select max(documento) as Doc from acem1401 Where cod_pedido = :PEDIDO");
        q.Open();
        q.FetchAll();
        QSet<QString> lidos;
        for (q.First(); !q.Eof(); q.Next()) {
            for (int i = 0; i < q.FieldCount(); ++i)
                benchmark::DoNotOptimize(q.Fields(i).AsString());
            const QString pedido = q.FieldByName("NUMERO_PEDIDO1").AsString();
            if (lidos.contains(pedido))
                continue;
            lidos.insert(pedido);
            d.Close();
            d.ParamByName("PEDIDO").SetAsString(pedido);
            d.Open();
            benchmark::DoNotOptimize(d.Fields(0).AsString());
        }
    }
}

void Faturamento(benchmark::State& state)
{
    for (auto _ : state) {
        fatura->bbpesqClick();
        fatura->GerarRelatorioFat(false, "pce03del.exe  /p:1", true, false);
    }
    state.counters["linhas"] = double(fatura->quRelFat.RecordCount());
}

void FaturamentoBase(benchmark::State& state)
{
    fatura->bbpesqClick();
    const QString sql = fatura->quRelFat.SQLText();
    for (auto _ : state) {
        // the search opens the selection for its grid; the dump reopens it and reads it whole
        db::Query pesquisa(&dm->Database1, &dm->IBTransaction1), q(&dm->Database1, &dm->IBTransaction1);
        pesquisa.SetSQLText(sql);
        pesquisa.Open();
        benchmark::DoNotOptimize(pesquisa.Fields(0).AsString());
        pesquisa.Close();
        q.SetSQLText(sql);
        q.Open();
        q.FetchAll();
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                benchmark::DoNotOptimize(q.Fields(i).AsString());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& dir) {
            pasta = dir;
            tela = std::make_unique<ui::ScriptedInteraction>();
            Prepara();
        },
        {{"Vendas/janela", Vendas, 1},
         {"BaseVendas/consulta", VendasBase, 1},
         {"Faturamento/janela", Faturamento, 2},
         {"BaseFaturamento/consulta", FaturamentoBase, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("vendas/consulta", relatorio.Razao("Vendas", "BaseVendas"), 2);
            metas.Razao("faturamento/consulta", relatorio.Razao("Faturamento", "BaseFaturamento"), 2);
            for (const QString& m : tela->MessageTexts())
                std::fprintf(stderr, "mensagem: %s\n", qPrintable(m));
        },
        [] {
            delete vendas;
            delete fatura;
            dm.reset();
            tela.reset();
        });
}
