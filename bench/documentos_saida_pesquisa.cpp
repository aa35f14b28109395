// The exit document search over 100,000 headers (95 % of exit kinds, 4 % of entry kinds, 1 % of series "AC")
// of 2,000 customers and 300,000 items: (a) the document list by customer "Contendo" "paula" over every date,
// (b) item mode with a product code "Começando com" a prefix of 1 % of the items; each fetches its first 100
// rows and its count. Against: the very statements the window ran, read back from its query and its count,
// opened bare through the data layer in the same process, the same 100 rows and the count fetched.
// Aim: within 2x for both.
#include "ApoioBench.h"
#include "invoicing/uPesqDocSai.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>

namespace {

constexpr int kCabecalhos = 100000;
// Three items under each of the 100,000 headers give the 300,000 item rows.
constexpr int kItensPorCabecalho = 3;
constexpr int kClientes = 2000;
// The window is created after the session and released before it, because its searches run over
// the session's connection. Bare also borrows the connection and transaction from here.
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmPesquisaDocumentosSaida> janela;

// Fills a copy of the template through a connection of its own, then opens the session and the
// window the runs share. Every value derives from loop counters, so each run meets the same data.
void Prepara(const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    test::CopiaModeloNovo(arquivo);
    db::Database banco;
    AbreBench(banco, arquivo);
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    const auto exec = [&q](const QString& sql) {
        q.SetSQLText(sql);
        q.ExecSQL();
    };
    // 50 operations: 45 of exit kinds, 5 of entry kinds
    const char* saidas[] = {"1", "2", "3", "4", "6", "7", "8", "9", "B", "C"};
    const char* entradas[] = {"5", "A", "D", "0", "5"};
    // Operations 1 to 45 cycle through the ten exit kinds by i % 10; 46 to 50 take the entry kinds
    // in order, so 48 gets entradas[2], 'D'.
    for (int i = 1; i <= 50; ++i)
        exec(QString("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (%1, '%2', 'OPERACAO %1', "
                     "'5102')").arg(i).arg(i <= 45 ? saidas[i % 10] : entradas[i - 46]));
    for (int i = 1; i <= 10; ++i)
        exec(QString("insert into AFVT0101 (CODIGO, DESCRICAO) values ('%1', 'PRAZO %1')").arg(i, 2, 10, QChar('0')));
    for (int i = 1; i <= 30; ++i)
        exec(QString("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('%1', 'V', 'PARCEIRO %1')").arg(i, 5, 10, QChar('0')));
    for (int i = 0; i < 100; ++i)
        exec(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values ('PR%1', 'PRODUTO %1')").arg(i, 3, 10, QChar('0')));
    // The only product code starting with "ZZ", the prefix Modo types for item mode.
    exec("insert into ACEC1101 (CODIGO, DESCRICAO) values ('ZZ1', 'PRODUTO RARO')");
    // Every hundredth customer is a MARIA PAULA, which makes 20 of the 2,000 names contain the
    // text searched for.
    for (int i = 1; i <= kClientes; ++i)
        exec(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE) values ('%1', '%2', 'CIDADE')")
                 .arg(i, 5, 10, QChar('0'))
                 .arg(i % 100 == 0 ? QString("MARIA PAULA %1").arg(i) : QString("CLIENTE %1").arg(i)));
    // Both inserts get their text once, before the loop; each pass only sets parameters and
    // executes again.
    db::Query cab(&banco, &tr), item(&banco, &tr);
    cab.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TAB_VENC, "
                   "VENDEDOR_DOC, TOTAL_DOC) values (:D, :S, '01', :C, :O, :DT, :T, :V, 10)");
    item.SetSQLText("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                    "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (:D, :S, '01', :C, :O, :Q, "
                    ":P, 1, 10, 10, :DT)");
    const QDate inicio(2020, 1, 1);
    for (int d = 1; d <= kCabecalhos; ++d) {
        const int resto = d % 100;
        // Remainders 0 to 94 and 99 take an exit operation, 95 to 98 an entry one. For d = 97, 46
        // + 97 % 5 is operation 48.
        const int operacao = resto < 95 ? 1 + d % 45 : resto < 99 ? 46 + d % 5 : 1 + d % 45;
        const QString serie = resto == 99 ? "AC" : "01";
        const QString cliente = QString("%1").arg(1 + d % kClientes, 5, 10, QChar('0'));
        // Dates run from 1 January 2020 to 8 February 2024 (1,499 days later), inside the range
        // typed into the window below.
        const QDateTime data(inicio.addDays(d % 1500), QTime(0, 0));
        cab.ParamByName("D").SetAsInteger(d);
        cab.ParamByName("S").SetAsString(serie);
        cab.ParamByName("C").SetAsString(cliente);
        cab.ParamByName("O").SetAsInteger(operacao);
        cab.ParamByName("DT").SetAsDateTime(data);
        cab.ParamByName("T").SetAsString(QString("%1").arg(1 + d % 10, 2, 10, QChar('0')));
        cab.ParamByName("V").SetAsString(QString("%1").arg(1 + d % 30, 5, 10, QChar('0')));
        cab.ExecSQL();
        for (int s = 0; s < kItensPorCabecalho; ++s) {
            // Numbers the items consecutively across headers, so exactly one in a hundred becomes
            // ZZ1: d = 33, s = 1 gives n = 100.
            const int n = d * kItensPorCabecalho + s;
            item.ParamByName("D").SetAsInteger(d);
            item.ParamByName("S").SetAsString(serie);
            item.ParamByName("C").SetAsString(cliente);
            item.ParamByName("O").SetAsInteger(operacao);
            item.ParamByName("Q").SetAsInteger(s);
            item.ParamByName("P").SetAsString(n % 100 == 0 ? QString("ZZ1") : QString("PR%1").arg(n % 100, 3, 10, QChar('0')));
            item.ParamByName("DT").SetAsDateTime(data);
            item.ExecSQL();
        }
    }
    // The fill must be committed before the session opens, since another connection sees only
    // committed rows.
    tr.Commit();
    banco.Close();
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    janela = std::make_unique<TfmPesquisaDocumentosSaida>();
    janela->show();
    // These names must match the window's object names, as findChild answers null for an unknown
    // one. The dates stay set for all runs; Modo changes only the other criteria.
    janela->findChild<QLineEdit*>("edDataInicial")->setText("01/01/19");
    janela->findChild<QLineEdit*>("edDataFinal")->setText("31/12/40");
}

// The first 100 rows of a query.
void Cem(db::Query& q)
{
    int i = 0;
    // First rewinds on each call, and a shorter result ends at Eof. Reading a field of each row
    // keeps the fetch from being optimized away.
    for (q.First(); !q.Eof() && i < 100; q.Next(), ++i)
        benchmark::DoNotOptimize(q.Fields(0).AsString());
}

// Puts the shared window into one mode whatever the previous run left. The box is clicked only
// when its state differs, because a click toggles it; unlike setChecked, it also emits the clicked
// signal.
void Modo(bool itens)
{
    auto* item = janela->findChild<QCheckBox*>("ckPesquisarPorItem");
    if (item->isChecked() != itens)
        item->click();
    janela->findChild<QLineEdit*>("edCliente")->setText(itens ? "" : "paula");
    janela->findChild<QRadioButton*>(itens ? "rgOnde0" : "rgOnde1")->setChecked(true);
    if (itens)
        janela->findChild<QLineEdit*>("edProduto")->setText("ZZ");
}

// Times the whole search as the button runs it, plus the reading of the rows. Setting the criteria
// stays outside the loop.
void Pesquisar(benchmark::State& state, bool itens)
{
    Modo(itens);
    for (auto _ : state) {
        janela->bbOkClick();
        // Item mode leaves its rows in quAux, the document list in quConsulta.
        Cem(itens ? janela->quAux : janela->quConsulta);
    }
}

// The same statements, opened bare.
void Bare(benchmark::State& state, bool itens)
{
    Modo(itens);
    // One untimed search makes the window build its statements; the list and count texts can be
    // read only after it.
    janela->bbOkClick();
    const QString lista = (itens ? janela->quAux : janela->quConsulta).SQLText();
    const QString contagem = janela->UltimaContagem();
    for (auto _ : state) {
        // A new query each pass makes the baseline pay for setting up and opening the statement
        // every time. No parameters are bound, so the texts must carry their criteria as literals.
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(lista);
        q.Open();
        Cem(q);
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText(contagem);
        c.Open();
        benchmark::DoNotOptimize(c.Fields(0).AsInteger());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/documentos", [](benchmark::State& s) { Bare(s, false); }},
         {"Pesquisar/documentos", [](benchmark::State& s) { Pesquisar(s, false); }},
         {"Base/itens", [](benchmark::State& s) { Bare(s, true); }},
         {"Pesquisar/itens", [](benchmark::State& s) { Pesquisar(s, true); }}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // The names must be spelled as in the list of runs above. At 30 ms for the window
            // against 20 ms bare, the ratio is 1.5, within the limit of 2.
            metas.Razao("documentos/sentencas", relatorio.Razao("Pesquisar/documentos", "Base/documentos"), 2);
            metas.Razao("itens/sentencas", relatorio.Razao("Pesquisar/itens", "Base/itens"), 2);
        },
        [] {
            janela.reset();
            dm.reset();
        });
}
