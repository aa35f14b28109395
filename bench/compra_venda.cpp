// The purchase-versus-sale analysis over a year of 365 days with 40 items a day (sales of every channel, sales
// returns, purchases with their documents, purchase returns) and the period of its first 31 days (the daily lines
// cost the same per day whatever the period; the whole year took about a minute a side a run): the listing and
// every figure of both blocks and of the daily lines through a prepared standard print, against the listing
// fetched whole, the 24 block statements and the 5 daily statements of each day run bare in the same process.
// Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "followup/uFaturamentoRelatorioCompraVenda.h"
#include "platform/db/db.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times the purchase and sale analysis for January against its own statements run bare, over a
// database that holds the whole year. Prepara generates the year's items and opens the session in
// dm. Analise goes through the report class, while Base asks a MotorCompraVenda for the text of
// each statement before the clock starts and then only executes them. Both sides use the filter
// from Ano, whose dates must agree with kDiasMedidos: Analise checks the number of days
// calculated, and Base uses it as its count of daily rounds.
constexpr int kDias = 365;
constexpr int kItensDia = 40;
constexpr int kDiasMedidos = 31;   // the period: January
std::unique_ptr<TdmGlobal> dm;

// Dates are text with the day first. The period is 31 days although the data covers 365, so the
// statements also have to pass over the rows of the other eleven months.
FiltroCompraVenda Ano()
{
    FiltroCompraVenda f;
    f.dataIni = "01/01/23";
    f.dataFim = "31/01/23";
    f.internet = true;   // every statement runs
    return f;
}

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const char* sql :
             {"insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('001', 'GERAL', 'S')",
              "insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('002', 'FORA', 'N')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('P1', 'PARAFUSO', '1', '001')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('S1', 'SERVICO', '7', '001')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('P2', 'PORCA', '1', '002')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO, PRINTERNET) values ('PI', 'LOJA', '1', "
              "'001', 'S')",
              "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
              "insert into AFVC0901 (COD_OP, TIPO_OP) values (20, 'D')",
              "insert into AFVC0901 (COD_OP, TIPO_OP) values (30, '5')",
              "insert into AFVC0901 (COD_OP, TIPO_OP) values (40, '9')"})
            ExecutaBench(banco, sql);
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query item(&banco, &tr), doc(&banco, &tr);
        item.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, VALOR_TOTAL_UNIT, MEITVALORSUBST, MEITFRETERATEADO, AOCODIGO, AUX1, VENDEDOR) values "
                        "(:DOC, :CLI, :OP, :SERIE, :SEQ, '01', :PR, :DATA, :V, 1, 0.5, :AO, :AUX1, '00010')");
        doc.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
                       "values (:DOC, :SERIE, '01', '00002', 30, :DATA, :T)");
        // a day's 40 items: the kinds in turn
        struct Tipo { int op; const char* serie; const char* produto; int ao; const char* aux1; };
        // Twelve kinds shared by 40 items: three full turns make 36, and the first four kinds come
        // once more. Each day thus has four items of each of the first four kinds and three of
        // each of the others.
        const Tipo tipos[] = {{10, "1", "P1", 0, ""},   {10, "1", "P1", 7, ""},    {10, "1", "S1", 0, ""},
                              {10, "1", "PI", 0, ""},   {10, "1", "P2", 0, ""},    {10, "1", "P1", 0, "0"},
                              {20, "1", "P1", 0, ""},   {20, "1", "PI", 3, ""},    {30, "1", "P1", 0, ""},
                              {30, "CN", "P1", 0, ""},  {40, "1", "P1", 0, ""},    {10, "AC", "P1", 0, ""}};
        // Purchase numbers run on through the year. Two of the twelve kinds have operation 30,
        // which makes six purchases a day and 2,190 in all, well below the 500000 where the other
        // numbers start.
        int documento = 1;
        for (int d = 0; d < kDias; ++d) {
            const QDateTime data(QDate(2023, 1, 1).addDays(d), QTime(10, 0));
            for (int i = 0; i < kItensDia; ++i) {
                const Tipo& t = tipos[i % std::size(tipos)];
                const bool compra = t.op == 30;
                // Each purchase item gets a document of its own, while the day's other 34 items
                // share one number, 500000 on the first day and 500364 on the last. Within that
                // number SEQUENCIA tells them apart.
                const int numero = compra ? documento++ : 500000 + d;
                item.ParamByName("DOC").SetAsInteger(numero);
                item.ParamByName("CLI").SetAsString(compra ? "00002" : "00001");
                item.ParamByName("OP").SetAsInteger(t.op);
                item.ParamByName("SERIE").SetAsString(t.serie);
                item.ParamByName("SEQ").SetAsInteger(i + 1);
                item.ParamByName("PR").SetAsString(t.produto);
                item.ParamByName("DATA").SetAsDateTime(data);
                item.ParamByName("V").SetAsFloat(10 + i);
                item.ParamByName("AO").SetAsInteger(t.ao);
                item.ParamByName("AUX1").SetAsString(t.aux1);
                item.ExecSQL();
                // Only purchases get a document row. Its total, 100 + i, is set independently of
                // the item's value, 10 + i: the day's first purchase, i = 8, has 108 against 18.
                if (compra) {
                    doc.ParamByName("DOC").SetAsInteger(numero);
                    doc.ParamByName("SERIE").SetAsString(t.serie);
                    doc.ParamByName("DATA").SetAsDateTime(data);
                    doc.ParamByName("T").SetAsFloat(100 + i);
                    doc.ExecSQL();
                }
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

void Analise(benchmark::State& state)
{
    for (auto _ : state) {
        TqrFaturamentoRelatorioCompraVenda r;
        r.GerarRelatorio(Ano());
        r.Prepare();
        // Guards the comparison: if the filter and kDiasMedidos stopped agreeing, the two sides
        // would cover different numbers of days.
        if (r.Motor()->DiasCalculados() != kDiasMedidos) state.SkipWithError("unexpected days");
        benchmark::DoNotOptimize(r.Texto("qrlaMovPerVendaBruta"));
    }
}

// Runs a statement and returns the first column of its first row. The query is closed on entry
// because its text is about to change, and again on exit so that the next call can reuse it.
double Um(db::Query& q, const QString& sql)
{
    q.Close();
    q.SetSQLText(sql);
    q.Open();
    const double v = q.Fields(0).AsFloat();
    q.Close();
    return v;
}

void Base(benchmark::State& state)
{
    // the statements as the print builds them, run bare
    MotorCompraVenda motor(Ano());
    db::Query listagem(&dm->Database1, &dm->IBTransaction1, "quBaseListagem");
    // Called only to obtain the listing's text; the timed loop sets that text again and opens it
    // itself.
    motor.PreparaListagem(listagem);
    const QString sqlListagem = listagem.SQLText();
    QStringList blocos;
    for (const FiguraCompraVenda& f : FigurasCompraVenda())
        if (QLatin1String(f.bloco) == QLatin1String("Anual") || QLatin1String(f.bloco) == QLatin1String("Periodo"))
            blocos << motor.Instrucao(f.nome);
    // Stops the benchmark before its first run if the engine's list of figures changes, as the
    // bare side would then no longer do the amount of work it is meant to.
    if (blocos.size() != 24) state.SkipWithError("not 24 block statements");
    QStringList diarios;
    // The daily statements are built for 1 January only and serve as templates for the other days.
    for (const char* n : {"DiaDevolucao", "DiaServico", "DiaOficina", "DiaBalcao", "DiaInternet"})
        diarios << motor.Instrucao(n, {}, {}, QDate(2023, 1, 1));
    // The opening quote and the closing space are part of the pattern, so only a date that starts
    // a quoted literal and is followed by a time is replaced. It has to match the way Instrucao
    // writes the date: with another format nothing would be replaced and all 31 rounds would read
    // 1 January.
    const QString dia0 = "'2023-01-01 ";
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quBase");
    for (auto _ : state) {
        listagem.Close();
        listagem.SetSQLText(sqlListagem);
        listagem.Open();
        listagem.FetchAll();
        double soma = 0;
        // The results are added up only so that they are used; the sum has no meaning as a figure.
        for (const QString& s : blocos) soma += Um(q, s);
        for (int d = 0; d < kDiasMedidos; ++d) {
            const QString dia = "'" + QDate(2023, 1, 1).addDays(d).toString("yyyy-MM-dd") + " ";
            // Works on a copy, since replace changes the string in place and the template is
            // needed for the next day. For d = 4 the literal starts with '2023-01-05 instead of
            // '2023-01-01. With five statements on 31 days this makes 155, besides the 24 block
            // statements and the listing.
            for (const QString& s : diarios) soma += Um(q, QString(s).replace(dia0, dia));
        }
        benchmark::DoNotOptimize(soma);
        listagem.Close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The session is released through this callback; left to itself, the global dm would be
    // destroyed only after main had returned.
    return ComparaComBase(argc, argv, Prepara, {"Analise/31_dias", Analise}, {"Base/31_dias", Base}, 1, "analise/base", 2,
                          [] { dm.reset(); });
}
