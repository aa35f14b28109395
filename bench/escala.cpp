// What a clerk waits on, at 1,000 and at 100,000 customers, products, orders, invoices and receivables: the
// same operations of the module on two databases that differ only in their size, each the company of
// EmpresaEscala.h (one real sale cloned row for row), made once per build and kept with the test templates (the
// fill, outside every timing). Aims: an operation on one row (or a fixed amount of work) within 2x its time at
// 1,000 rows, or within 1 ms of it, whichever is larger; invoicing one order within 1.5x; the receivables of a
// month and the ABC curve of a month in line with the rows they show (their time per row within 2x).
// The sessions are SYSDBA's, whose first login measures the indexes' statistics again as a master user's does
// once a register has grown. ESCALA_PLANOS=1 prints, before the runs, the plan of every statement each operation
// ran, on both databases; ESCALA_ESTATISTICAS=1 measures every index's statistics on both copies first;
// ESCALA_RASTRO=1 prints the messages the operations raised.
#include "EmpresaEscala.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "search/uPesquisaGeral.h"
#include "support/LinhasFaturamento.h"
#include "treasury/uPesquisaReceber.h"
#include <QDate>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace escala;

// The sale of the company every row is cloned from, on the new database: one invoice per order.
void SementeEscala(const QString& arquivo, const QString& pasta)
{
    QString empresa = test::EmpresaFaturamento();
    empresa.replace("PRODUTOSPORNOTAFISCAL = 2", "PRODUTOSPORNOTAFISCAL = 19");
    QStringList linhas{"update EA set " + empresa + ", " + test::EmpresaReceber()};
    linhas << test::LinhasFaturamento() << test::TabelaDuasParcelas()
           << "update AUGC0301 set NOME = 'CLIENTE 00001 SILVA', CIDADE = 'SÃO PAULO' where CODIGO_CLIENTE = '00001'";
    Semente(arquivo, pasta, linhas, test::PedidoFaturamento(Pedido(1)));
}

// ---------------------------------------------------------------- the two databases and their sessions

constexpr int kPequeno = 1000, kGrande = 100000;
constexpr int kAlvo = 777;   // the customer, order, invoice and product the one-row operations look for

// The template of a size, made once per build.
QString Modelo(int n)
{
    return test::ModeloDoBuild(QString("escala-%1").arg(n), 3, [n](const QString& arquivo) {
        if (!test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, arquivo))
            return false;
        QTemporaryDir pasta;
        SementeEscala(arquivo, pasta.path());
        Clones(arquivo, n);
        return true;
    });
}

QString pastaBench;
QString arquivos[2];
int tamanhoAberto = 0;
std::unique_ptr<TdmGlobal> dm;
QDate dataVenda;   // the day the sale was invoiced: the clones' dates lie before it

int Tamanho(int i) { return i == 0 ? kPequeno : kGrande; }

// Every index's statistics measured again, as the maintenance window or a restore does (a database whose indexes
// were made on empty tables keeps, until then, the statistics of an empty table).
void RecalculaEstatisticas(const QString& arquivo)
{
    db::Database banco;
    AbreBench(banco, arquivo);
    QStringList indices;
    {
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("select trim(rdb$index_name) from rdb$indices where coalesce(rdb$system_flag, 0) = 0");
        for (q.Open(); !q.Eof(); q.Next())
            indices << q.Fields(0).AsString();
        q.Close();
        tr.Commit();
    }
    for (const QString& indice : indices)
        ExecutaBench(banco, "set statistics index " + indice);
    banco.Close();
}

void Prepara(const QString& pasta)
{
    pastaBench = pasta;
    for (int i = 0; i < 2; ++i) {
        arquivos[i] = QString("%1/escala-%2.fdb").arg(pasta).arg(Tamanho(i));
        if (!test::CopiaBanco(Modelo(Tamanho(i)), arquivos[i]))
            qFatal("no copy of the scale template");
        if (qEnvironmentVariableIsSet("ESCALA_ESTATISTICAS"))
            RecalculaEstatisticas(arquivos[i]);
    }
}

// The session on the database of `n` rows (the other one's closed first).
TdmGlobal& Sessao(int n)
{
    if (tamanhoAberto != n) {
        dm.reset();
        dm = SessaoBench(pastaBench, arquivos[n == kPequeno ? 0 : 1]);
        tamanhoAberto = n;
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("select DATA from ACEM1401 where COD_PEDIDO = '" + Pedido(1) + "'");
        q.Open();
        dataVenda = q.Fields(0).AsDate();
        q.Close();
    }
    return *dm;
}

// The month whose titles fall due and whose invoices the curve reads: a year before the sale.
QDate InicioMes() { return QDate(dataVenda.year() - 1, dataVenda.month(), 1); }
QDate FimMes() { return InicioMes().addMonths(1).addDays(-1); }

void Marca(QWidget& janela, const QString& nome)
{
    if (auto* r = janela.findChild<QRadioButton*>(nome))
        r->setChecked(true);
    else
        qFatal("no radio button %s", qPrintable(nome));
}

QString NomeAlvo() { return "CLIENTE " + Cliente(kAlvo); }

// ---------------------------------------------------------------- the operations

// A new queued order of ten items for customer 1, outside the timing.
QString NovoPedido(TdmGlobal& d)
{
    static int proximo = 0;
    const QString numero = Pedido(kGrande + 1000 + ++proximo);
    QStringList comandos{test::PedidoFaturamento(numero)};
    for (int j = 1; j <= kItens; ++j)
        comandos << test::ItemFaturamento(numero, j, Produto(10 + j), j % 3 + 1, 10.00 + j * 1.25);
    db::Transaction tr(&d.Database1);
    db::Query q(&d.Database1, &tr);
    for (const QString& sql : comandos) {
        q.Close();
        q.SetSQLText(sql);
        q.ExecSQL();
    }
    tr.Commit();
    return numero;
}

// One operation on one database: what precedes each timed pass (untimed), the pass (answers the rows it showed),
// what follows it (untimed: a check).
struct Corrida {
    std::function<void()> antes;
    std::function<double()> passo;
    std::function<void()> depois;
};

// The queue searched for the order's number and the order invoiced, as the invoicing window does.
Corrida Faturamento(int n)
{
    TdmGlobal& d = Sessao(n);
    auto regras = std::make_shared<TRegrasNotaFiscal>();
    auto numero = std::make_shared<QString>();
    return {[&d, numero] {
                RecolheVersoes(d, {"AVEC8501 where NUMERO_PEDIDO > '00100000'", "ACEM1401 where COD_CLI = '00001'",
                                   "ACRC5001 where CODIGO_CLIENTE = '00001'"});
                *numero = NovoPedido(d);
            },
            [regras, numero] {
                regras->rgTipo = 0;
                regras->rgCampo = 0;
                regras->edTexto = *numero;
                regras->bbPesquisarClick();
                regras->GerarNotaFiscal(true);
                return 1.0;
            },
            [&d, numero] {
                db::Query c(&d.Database1, &d.IBTransaction1);
                c.SetSQLText("select count(*) from ACEM1401 where COD_CLI = '00001' and COD_PEDIDO = :N");
                c.ParamByName("N").SetAsString(*numero);
                c.Open();
                if (c.Fields(0).AsInteger() != 1)
                    qFatal("the order %s was not invoiced", qPrintable(*numero));
            }};
}

// The sales order search, customer "Começando com" the name of a customer with one order.
Corrida PedidosDoCliente(int n)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaVendas>();
    CriterioPesquisaVendas c;
    c.campo = 1;
    c.modo = 1;
    c.texto = NomeAlvo();
    janela->DefineCriterio(c);
    return {{}, [janela] {
                janela->bbOkClick();
                db::DataSet& q = janela->Consulta();
                int quantas = 0;
                for (q.First(); !q.Eof(); q.Next())
                    ++quantas;
                return double(quantas);
            }, {}};
}

FiltroTitulo FiltroMes(const QDate& inicio, const QDate& fim)
{
    FiltroTitulo f;
    f.vencimentoInicial = inicio.toString("dd/MM/yy");
    f.vencimentoFinal = fim.toString("dd/MM/yy");
    return f;
}

// The receivable search for the titles due in one month, every row read with its calculated balance.
Corrida ReceberMes(int n, bool vazio)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaReceber>();
    const FiltroTitulo f = vazio ? FiltroMes(dataVenda.addMonths(6), dataVenda.addMonths(7))
                                 : FiltroMes(InicioMes(), FimMes());
    return {{}, [janela, f] {
                benchmark::DoNotOptimize(janela->Pesquisar(f));
                int quantas = 0;
                db::Query& q = janela->quConsulta;
                for (q.First(); !q.Eof(); q.Next(), ++quantas)
                    benchmark::DoNotOptimize(q.FieldByName("Saldo").AsFloat());
                return double(quantas);
            }, {}};
}

// The customer search window, "Nome" "Começando com" a prefix only one customer has.
Corrida ClientePrefixo(int n)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaCliente>();
    Marca(*janela, "rg10");
    Marca(*janela, "rg30");
    janela->Texto().SetText(NomeAlvo());
    return {{}, [janela] {
                janela->bbOkClick();
                return double(janela->Consulta().RecordCount());
            }, {}};
}

// The product search window: the code "Igual" to one product's, or the description "Começando com" its own.
Corrida ProdutoBusca(int n, bool porCodigo)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaProdutos>();
    if (porCodigo) {
        Marca(*janela, "rgOnde4");
        janela->findChild<ui::MaskEdit*>("edCodigo")->SetText(Produto(kAlvo));
    } else {
        Marca(*janela, "rgOnde0");
        janela->findChild<ui::MaskEdit*>("edDescricao")->SetText("PRODUTO " + Produto(kAlvo).mid(1));
    }
    return {{}, [janela] {
                janela->bbPesquisaClick();
                return double(janela->quConsulta().RecordCount());
            }, {}};
}

// The generic search on its customer kind, "Nome" "Começando com" a prefix only one customer has, counted.
Corrida GeralClientes(int n)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaGeral>();
    janela->PreencherArraysPesquisa(tpCliente, true);
    Marca(*janela, "rgOnde0");
    return {{}, [janela] {
                janela->mdCampo[1]->SetText(NomeAlvo());
                janela->bbPesquisaClick();
                return double(janela->quConsulta.RecordCount());
            }, {}};
}

// The receivable search, customer "Começando com" the name of a customer with two instalments.
Corrida ReceberDoCliente(int n)
{
    Sessao(n);
    auto janela = std::make_shared<TfmPesquisaReceber>();
    FiltroTitulo f;
    f.nome = NomeAlvo();
    f.onde = 0;
    return {{}, [janela, f] {
                benchmark::DoNotOptimize(janela->Pesquisar(f));
                return double(janela->quConsulta.RecordCount());
            }, {}};
}

// A new customer typed with its name and a tax number nobody has, saved with every rule: its code is the next
// one under the ceiling. Outside the timing it goes again, so every save meets the same register.
Corrida ClienteNovo(int n)
{
    TdmGlobal& d = Sessao(n);
    auto codigo = std::make_shared<QString>();
    return {[&d] { RecolheVersoes(d, {"AUGC0301 where CODIGO_CLIENTE >= '99990'", "ARQLOG"}); },
            [codigo] {
                TdmParceiros& p = *dmParceiros;
                p.CarregaCliente("");
                p.quCliente.Append();
                p.quCliente.FieldByName("NOME").SetAsString("CLIENTE NOVO DA ESCALA");
                p.quCliente.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
                p.quCliente.FieldByName("CGC_CNPJ").SetAsString("99.888.777/0001-66");
                p.quCliente.Post();
                *codigo = p.quCliente.FieldByName("CODIGO_CLIENTE").AsString();
                return 1.0;
            },
            [&d, codigo, n] {
                const QString esperado = Cliente(n - kCodigosLivres);
                if (*codigo != esperado)
                    qFatal("the new customer got code %s, not %s", qPrintable(*codigo), qPrintable(esperado));
                dmParceiros->quCliente.Close();
                db::Query q(&d.Database1, &d.IBTransaction1);
                q.SetSQLText("delete from AUGC0301 where CODIGO_CLIENTE = :C");
                q.ParamByName("C").SetAsString(*codigo);
                q.ExecSQL();
                d.IBTransaction1.Commit();
            }};
}

// The customer of the one-row operations opened, a column changed and saved with every rule.
Corrida ClienteEditado(int n)
{
    TdmGlobal& d = Sessao(n);
    auto vez = std::make_shared<int>(0);
    return {[&d] { RecolheVersoes(d, {"AUGC0301 where CODIGO_CLIENTE = '00777'", "ARQLOG"}); },
            [vez] {
                TdmParceiros& p = *dmParceiros;
                p.CarregaCliente(Cliente(kAlvo));
                p.quCliente.Edit();
                p.quCliente.FieldByName("BAIRRO").SetAsString(++*vez % 2 ? "CENTRO" : "JARDIM");
                p.quCliente.Post();
                return 1.0;
            },
            {}};
}

constexpr int kItensGrande = 300;

// The order of 300 items of each session, typed through the item dataset once (outside every timing).
QString PedidoGrande(TdmGlobal& d)
{
    static std::map<QString, QString> feitos;   // by database file
    if (auto it = feitos.find(d.Database1.DatabaseName); it != feitos.end())
        return it->second;
    const QString numero = Pedido(kGrande + 900);
    {
        db::Transaction tr(&d.Database1);
        db::Query q(&d.Database1, &tr);
        q.SetSQLText(test::PedidoFaturamento(numero));
        q.ExecSQL();
        tr.Commit();
    }
    TdmVendas& v = *dmVendas();
    v.CarregaPedidoVenda(numero);
    for (int i = 0; i < kItensGrande; ++i) {
        v.quVendaItem.Append();
        v.quVendaItem.FieldByName("CODIGO").SetText(Produto(11 + i % kItens));
        v.quVendaItem.FieldByName("QUANTIDADE").SetText("2");
        v.quVendaItem.Post();
    }
    v.PedidoVendaAtualizarTotalizador();
    v.quVenda.Post();
    d.IBTransaction1.CommitRetaining();
    return feitos.emplace(d.Database1.DatabaseName, numero).first->second;
}

// One item typed into an order of 300 items and saved, as the order window does (product, quantity, post: the
// item's rules and the order's totals). Outside the timing the order is loaded with every item read, and the
// typed item goes again afterwards.
Corrida ItemNoPedido(int n)
{
    TdmGlobal& d = Sessao(n);
    const QString numero = PedidoGrande(d);
    auto vez = std::make_shared<int>(0);
    return {[&d, numero] {
                RecolheVersoes(d, {"AVEC85IT where NUMERO_PEDIDO = '00100900'"});
                TdmVendas& v = *dmVendas();
                v.quVendaItem.Close();
                v.CarregaPedidoVenda(numero);
                v.quVendaItem.Last();
            },
            [vez] {
                TdmVendas& v = *dmVendas();
                v.quVendaItem.Append();
                v.quVendaItem.FieldByName("CODIGO").SetText(Produto(11 + ++*vez % kItens));
                v.quVendaItem.FieldByName("QUANTIDADE").SetText("2");
                v.quVendaItem.Post();
                return 1.0;
            },
            [&d, numero] {
                TdmVendas& v = *dmVendas();
                const int cod = v.quVendaItem.FieldByName("COD").AsInteger();
                db::Query q(&d.Database1, &d.IBTransaction1);
                q.SetSQLText("delete from AVEC85IT where NUMERO_PEDIDO = :N and COD = :C");
                q.ParamByName("N").SetAsString(numero);
                q.ParamByName("C").SetAsInteger(cod);
                q.ExecSQL();
                d.IBTransaction1.CommitRetaining();
                v.quVenda.Cancel();
            }};
}

TFiltrosProdutoRelatorio FiltrosCurva()
{
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Curva ABC > Por Item";
    f.dataDe = InicioMes();
    f.dataAte = FimMes();
    f.tiposOperacao = "'1', '2', '4', '7'";
    f.opcoes.assign(16, false);
    f.opcoes[0] = true;
    return f;
}

// "Curva ABC > Por Item" of one month: the loader filling the centre's result table.
Corrida CurvaMes(int n)
{
    Sessao(n);
    auto centro = std::make_shared<TfmProdutosRelatorios64>();
    const TFiltrosProdutoRelatorio f = FiltrosCurva();
    return {{}, [centro, f] {
                centro->jvmdHorizontal.EmptyTable();
                centro->CarregaDadosCurvaABCPorItem(f);
                return double(centro->jvmdHorizontal.RecordCount());
            }, {}};
}

struct Operacao {
    const char* nome;
    std::function<Corrida(int)> monta;
    int iteracoes = 0;
};

const std::vector<Operacao>& Operacoes()
{
    static const std::vector<Operacao> ops = {
        // ten a repetition: of three, one repetition that fell in a quiet spell of the host set one size's best
        // far below the other's (26 ms against a usual 38 to 52)
        {"faturamento", Faturamento, 10},
        {"pedidos", PedidosDoCliente},
        {"receber", [](int n) { return ReceberMes(n, false); }},
        {"receber_vazio", [](int n) { return ReceberMes(n, true); }},
        {"cliente", ClientePrefixo},
        {"produto_codigo", [](int n) { return ProdutoBusca(n, true); }},
        {"produto_descricao", [](int n) { return ProdutoBusca(n, false); }},
        {"geral", GeralClientes},
        {"curva", CurvaMes},
        {"receber_cliente", ReceberDoCliente},
        {"cliente_novo", ClienteNovo},
        {"cliente_editado", ClienteEditado},
        {"item_pedido_300", ItemNoPedido},
    };
    return ops;
}

// The rows each operation showed, by "name/size".
std::map<std::string, double> linhas;

void Mede(benchmark::State& state, const Operacao& op, int n)
{
    double quantas = 0;
    {
        const Corrida c = op.monta(n);
        for (auto _ : state) {
            if (c.antes) {
                state.PauseTiming();
                c.antes();
                state.ResumeTiming();
            }
            quantas = c.passo();
            if (c.depois) {
                state.PauseTiming();
                c.depois();
                state.ResumeTiming();
            }
        }
    }
    linhas[std::string(op.nome) + "/" + std::to_string(n)] = quantas;
    state.counters["linhas"] = quantas;
}

// ---------------------------------------------------------------- the plans

// Every distinct statement one pass of the operation sent, with the plan the server gives it on this database.
void Planos(const Operacao& op, int n)
{
    const Corrida c = op.monta(n);
    if (c.antes)
        c.antes();
    std::vector<db::LoggedRun> log;
    db::SetStatementLog(&log);
    try {
        c.passo();
    } catch (...) {
        db::SetStatementLog(nullptr);
        throw;
    }
    db::SetStatementLog(nullptr);
    if (c.depois)
        c.depois();
    std::map<QString, int> vezes;
    std::vector<QString> ordem;
    for (const db::LoggedRun& r : log)
        if (r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor)
            if (vezes[r.sql]++ == 0)
                ordem.push_back(r.sql);
    std::printf("==== %s at %d: %zu statements, %zu texts\n", op.nome, n, log.size(), ordem.size());
    db::Transaction tr(&dm->Database1);
    for (const QString& sql : ordem) {
        QString plano;
        try {
            db::fb::Statement st(dm->Database1);
            st.Prepare(tr, sql, false);
            plano = st.Plan().simplified();
        } catch (const std::exception& e) {
            plano = QString("(not prepared: %1)").arg(e.what());
        }
        std::printf("-- %dx %s\n   %s\n", vezes[sql], qPrintable(QString(sql).simplified().left(3000)),
                    qPrintable(plano));
    }
    if (tr.InTransaction())
        tr.Commit();
}

} // namespace

int main(int argc, char** argv)
{
    // nine repetitions of each run, its best kept: a side's lucky or unlucky repetition on a shared machine moves a
    // ratio of two sizes as much as the sizes do
    if (qEnvironmentVariableIsSet("ESCALA_RASTRO"))
        ObservarTrace([](const QString& tag, const QString& texto) {
            if (tag.contains("Mostra") || tag.contains("Excecao") || tag.contains("Exception"))
                std::fprintf(stderr, "%s %s\n", qPrintable(tag), qPrintable(texto.left(500)));
        });
    std::vector<Lado> lados;
    for (const Operacao& op : Operacoes())
        for (int n : {kPequeno, kGrande})
            lados.push_back({std::string(op.nome) + "/" + (n == kPequeno ? "1k" : "100k"),
                             [&op, n](benchmark::State& s) { Mede(s, op, n); }, op.iteracoes, benchmark::kMillisecond,
                             9});
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            Prepara(pasta);
            if (qEnvironmentVariableIsSet("ESCALA_PLANOS"))
                for (int n : {kPequeno, kGrande})
                    for (const Operacao& op : Operacoes())
                        Planos(op, n);
        },
        lados,
        [](const TemposDasRodadas& r, Metas& metas) {
            for (const Operacao& op : Operacoes()) {
                const std::string nome(op.nome);
                const double pequeno = r.Tempo(nome + "/1k"), grande = r.Tempo(nome + "/100k");
                const double lp = linhas[nome + "/" + std::to_string(kPequeno)],
                             lg = linhas[nome + "/" + std::to_string(kGrande)];
                std::printf("%-18s 1k %9.2f ms  100k %9.2f ms   rows %g / %g\n", op.nome, pequeno, grande, lp, lg);
                const double razao = pequeno > 0 ? grande / pequeno : 0;
                if (nome == "faturamento")
                    metas.Razao(nome + " 100k/1k", razao, 1.5);
                else if (nome == "receber" || nome == "curva")
                    metas.Razao(nome + " per row 100k/1k", lp > 0 && lg > 0 ? razao * lp / lg : 0, 2);
                else   // 2x, or 1 ms more, whichever is larger
                    metas.Razao(nome + " 100k/1k", razao, pequeno > 0 ? std::max(2.0, (pequeno + 1) / pequeno) : 2);
            }
        },
        [] { dm.reset(); });
}
