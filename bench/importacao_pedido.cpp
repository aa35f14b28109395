// The text import of a sales order as the clerk runs it: a file of 20,000 lines read into the window's grid
// ("&Abrir Arquivo") and every line posted as an item of the open order through the item rules ("Importar
// &Registros"). Aims: per line, the 20,000-line import costs no more than 1.5x the 2,000-line one (it grew with
// the square of the file: 500 lines 4.1 s, 2,000 lines 27.8 s); the reading of the 20,000 lines into the grid,
// and the whole import, each stay within 2x of the same 20,000 rows inserted into AVEC85IT by one prepared
// statement in one transaction. The same rows are the ones an import stored: read back once from an imported
// order, outside the timing, with every column the item's insert binds, and inserted again under a new order
// number. The whole file is one unit; what the item rules read from the order, its products, operation,
// customer and quotes is read once per run and kept as running figures, and the rules run once per distinct
// line: a repeat is stored by the item's own insert, with the number, place, stock and reservation worked out
// again (the file names 50 products in 9 quantities: 450 lines go through the rules).
#include "ApoioBench.h"
#include "platform/ui/ScriptedInteraction.h"
#include "sales/dmVendas.h"
#include "sales/uProdutoImportarMovimento.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLinhas = 20000;
constexpr int kPoucas = 2000;
constexpr int kProdutos = 50;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<ui::ScriptedInteraction> tela;
QString arquivoGrande, arquivoPequeno;
int pedido = 0;
int colunasInseridas = 0;

// A file of `linhas` lines: product code in columns 1-4, quantity in 5-7.
QString Arquivo(const QString& pasta, int linhas)
{
    QStringList l;
    for (int i = 0; i < linhas; ++i)
        l << QString("P%1").arg(i % kProdutos + 1).leftJustified(4) + QString::number(i % 9 + 1).rightJustified(3);
    const QString caminho = pasta + QString("/pedido_%1.txt").arg(linhas);
    GravarLinhasArquivo(caminho, l);
    return caminho;
}

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        ExecutaTodos(banco, tr,
                     {"insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')",
                      "insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')", "update EA set CLAPENASPERMITIDO = 'N'",
                      "delete from AUGC11IP where IPIDENTIFICADOR = 11",
                      "insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                      "IPDIVIDIR) values (90001, 11, 'CodigoItem', 1, 4, 0)",
                      "insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                      "IPDIVIDIR) values (90002, 11, 'Quantidade', 5, 3, 0)"});
        for (int p = 1; p <= kProdutos; ++p)
            ExecutaTodos(banco, tr,
                         {QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values "
                                  "('P%1', 'Produto %1', %2, 'UN', 1000000)")
                              .arg(p)
                              .arg(10 + p * 0.37)});
    });
    tela = std::make_unique<ui::ScriptedInteraction>();
    dm = SessaoBench(pasta, arquivo);   // messages off: "Tem certeza ...?" takes its first answer, "Sim"
    arquivoGrande = Arquivo(pasta, kLinhas);
    arquivoPequeno = Arquivo(pasta, kPoucas);
}

QString NovoPedido()
{
    const QString numero = QString("%1").arg(++pedido, 10, 10, QChar('0'));
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO) values ('" +
                 numero + "', '01', '0', '00001', '1', current_date)");
    q.ExecSQL();
    dm->IBTransaction1.CommitRetaining();
    return numero;
}

int ItensDoPedido(const QString& numero)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("select count(*) from AVEC85IT where NUMERO_PEDIDO = '" + numero + "'");
    q.Open();
    return q.Fields(0).AsInteger();
}

// The order opened in the sales window's datasets, the file read and imported (the timing around the two
// buttons alone, when `cronometrada`); outside the timing the order is checked whole and the versions it left
// collected.
QString ImportaUmPedido(benchmark::State& state, const QString& arquivo, int linhas, bool cronometrada = true)
{
    const QString numero = NovoPedido();
    TdmVendas& v = *dmVendas();
    v.quVendaItem.Close();
    v.CarregaPedidoVenda(numero);
    auto janela = std::make_unique<TfmProdutoImportarMovimento>("PEDIDOVENDA");
    if (cronometrada)
        state.ResumeTiming();
    janela->AbrirMovimentoTexto(arquivo);
    janela->ImportarRegistroPedidoVenda();
    if (cronometrada)
        state.PauseTiming();
    janela.reset();
    if (ItensDoPedido(numero) != linhas)
        state.SkipWithError("the import did not store every line");
    v.quVenda.Cancel();
    RecolheVersoes(*dm, {"AVEC85IT", "AVEC8501"});
    return numero;
}

void Importa(benchmark::State& state, const QString& arquivo, int linhas)
{
    for (auto _ : state) {
        state.PauseTiming();
        ImportaUmPedido(state, arquivo, linhas);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * linhas);
}

// Only the reading into the grid, for the printed figure.
void Le(benchmark::State& state)
{
    auto janela = std::make_unique<TfmProdutoImportarMovimento>("PEDIDOVENDA");
    for (auto _ : state)
        janela->AbrirMovimentoTexto(arquivoGrande);
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

// The rows an import of the whole file stored, every column the item's insert binds: read once, from an order
// imported for them the first time they are asked for.
struct LinhasGravadas {
    QStringList colunas;
    std::vector<QVector<QVariant>> linhas;
};
const LinhasGravadas& LinhasDaImportacao(benchmark::State& state)
{
    static LinhasGravadas g;
    if (!g.linhas.empty())
        return g;
    const QString numero = ImportaUmPedido(state, arquivoGrande, kLinhas, false);
    db::Query insercao(&dm->Database1, &dm->IBTransaction1);
    insercao.SetSQLText(dmVendas()->usVendaItem.InsertSQL.join('\n'));
    for (int i = 0; i < insercao.ParamCount(); ++i)
        g.colunas << insercao.GetParams()[i].Name.toUpper();
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("select " + g.colunas.join(", ") + " from AVEC85IT where NUMERO_PEDIDO = :N order by COD");
    q.ParamByName("N").SetAsString(numero);
    for (q.Open(); !q.Eof(); q.Next()) {
        QVector<QVariant> linha(g.colunas.size());
        for (int i = 0; i < g.colunas.size(); ++i)
            linha[i] = q.Fields(i).Value();
        g.linhas.push_back(std::move(linha));
    }
    q.Close();
    colunasInseridas = int(g.colunas.size());
    if (int(g.linhas.size()) != kLinhas)
        state.SkipWithError("the imported order was not read back whole");
    RecolheVersoes(*dm, {"AVEC85IT", "AVEC8501"});
    return g;
}

// The same rows by one prepared statement in one transaction, under a new order number.
void Insere(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const LinhasGravadas& g = LinhasDaImportacao(state);
        const int pedidoColuna = int(g.colunas.indexOf("NUMERO_PEDIDO"));
        QStringList marcas;
        for (const QString& c : g.colunas)
            marcas << ":" + c;
        const QString numero = NovoPedido();
        state.ResumeTiming();
        db::Transaction tr(&dm->Database1);
        tr.StartTransaction();
        db::Query q(&dm->Database1, &tr);
        q.SetSQLText("insert into AVEC85IT (" + g.colunas.join(", ") + ") values (" + marcas.join(", ") + ")");
        q.Prepare();
        db::Params& p = q.GetParams();
        for (const QVector<QVariant>& linha : g.linhas) {
            for (int i = 0; i < linha.size(); ++i)
                p[i].SetValue(i == pedidoColuna ? QVariant(numero) : linha[i]);
            q.ExecSQL();
        }
        tr.Commit();
        state.PauseTiming();
        RecolheVersoes(*dm, {"AVEC85IT", "AVEC8501"});
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, Prepara,
        {{"Importacao/20000_linhas", [](benchmark::State& s) { Importa(s, arquivoGrande, kLinhas); }, 1,
          benchmark::kMillisecond, 5},
         {"Importacao/2000_linhas", [](benchmark::State& s) { Importa(s, arquivoPequeno, kPoucas); }, 1,
          benchmark::kMillisecond, 3},
         {"Leitura/20000_linhas", Le, 2},
         {"Insercoes/20000_linhas", Insere, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            const double grande = relatorio.Tempo("Importacao/20000_linhas") / kLinhas,
                         pequeno = relatorio.Tempo("Importacao/2000_linhas") / kPoucas,
                         leitura = relatorio.Tempo("Leitura/20000_linhas") / kLinhas,
                         insercao = relatorio.Tempo("Insercoes/20000_linhas") / kLinhas;
            std::printf("per line: %.3f ms imported of 20,000, %.3f ms of 2,000, %.4f ms read into the grid; "
                        "%.4f ms per row inserted bare (%d columns)\n",
                        grande, pequeno, leitura, insercao, colunasInseridas);
            metas.Razao("por_linha_20000/por_linha_2000", pequeno > 0 ? grande / pequeno : 0, 1.5);
            metas.Razao("leitura_20000/insercoes_20000", relatorio.Razao("Leitura/20000", "Insercoes/20000"), 2);
            metas.Razao("importacao_20000/insercoes_20000", relatorio.Razao("Importacao/20000", "Insercoes/20000"), 2);
        },
        [] {
            dm.reset();
            tela.reset();
        });
}
