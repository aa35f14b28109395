// A money action that failed once gives, run again in the same session, what a clean run gives. Each action the
// failure tests cover is made to fail once at each of its steps, the failure planted with rows (a second station
// holding a row, a numbering lock held, a key taken, a refusing row), then run again in that session once the
// plant is gone; its rows are held to a clean run on a copy of the same start, table by table and column by
// column, the keys generators hand out paired in the order drawn and the time of day left out. What breaks is
// named by its action and step. The text import into an order is no unit (each line posted stays when a later one
// fails, and a line that fails is passed over), so a retry of it adds the lines again: it is not walked.
#include "RetratoBanco.h"
#include "auxwindows/BancoJanelas.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "invoicing/BancoDevolucao.h"
#include "auxiliary/uDataOut.h"
#include "followup/uVendasConsig.h"
#include "fiscal/dmFiscal.h"
#include "sales/uProdutoImportarMovimento.h"
#include "shared/uGlobal.h"
#include "partners/dmParceiros.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "platform/os/Station.h"
#include <QCheckBox>
#include "invoicing/BancoNotaFiscal.h"
#include "sales/BancoVendas.h"
#include "support/OutraEstacao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "sales/uVendasEstoque.h"
#include "finance/dmFinanceiro.h"
#include "treasury/uReceberTitulo.h"
#include "platform/db/StatementLog.h"
#include <QSet>
#include <QVector>
#include <iostream>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A fixture of another folder as a session of the walk: set up and torn down by hand, once per run.
template <class F>
class Sessao final : public F {
public:
    // The constructor body runs after F itself is built, so a session is ready for use as soon as
    // it is declared. FazAcao declares one inside each run, which gives that run a start of its
    // own.
    Sessao() { F::SetUp(); }
    ~Sessao() override
    {
        // Counted before TearDown, while the database can still be read. The count is taken from
        // the table instead of being fixed because a planted failure may leave any number of
        // reports, and a clean run none.
        if (F::dm && F::dm->Database1.Connected())
            F::errosEsperados = F::Valor("select count(*) from ARQLOGEXCEPT").toInt();   // the failure's own report
        F::TearDown();
    }
    // TestBody is pure virtual in the googletest base. The empty override lets the fixture be
    // instantiated as a plain local object, without the framework running it.
    void TestBody() override {}
};

// What a plant keeps while it holds: the other station, and the settings it shortened.
struct Planta {
    // Stays null for the plants the session writes itself; those need a `retira` to take their
    // rows away again.
    std::unique_ptr<OutraEstacao> outra;
    std::vector<std::pair<QString, QVariant>> configuracoes;
    // Writes `durante` at once and keeps `depois` for Solta. The value in force before is not
    // read, so the caller must pass the value that is to stand afterwards, such as 10000 for the
    // series wait.
    void Configura(const QString& chave, const QVariant& durante, const QVariant& depois)
    {
        os::WriteSetting(chave, durante);
        configuracoes.emplace_back(chave, depois);
    }
    // Lets go of the other station first and then writes the kept settings back, so the repeated
    // action meets neither the held row nor the shortened wait. The list is emptied, which makes a
    // second call do nothing.
    void Solta()
    {
        outra.reset();
        for (const auto& [chave, valor] : configuracoes)
            os::WriteSetting(chave, valor);
        configuracoes.clear();
    }
};

template <class F>
struct Passo {
    using Rotina = std::function<void(Sessao<F>&)>;
    // `n` is kept as a pointer and not copied, so it must outlive the step; the walk passes string
    // literals. A step without `r` gets an empty function, which FazAcao tests before calling.
    Passo(const char* n, std::function<void(Sessao<F>&, Planta&)> p, Rotina r = Rotina())
        : nome(n), planta(std::move(p)), retira(std::move(r))
    {
    }
    const char* nome;
    std::function<void(Sessao<F>&, Planta&)> planta;
    Rotina retira;   // after the other station let go (none: nothing more)
};

// A statement of the clean run that changes rows the start already had: holding those rows from another station
// is a failure point of the action, whatever its failure tests plant.
struct Escrita {
    QString sql;
    // The parameter values that went with the text. The other station needs both to reach the same
    // rows the clean run changed.
    QVector<QVariant> valores;
};

// One run of the walk: the start, the rows it left, and whether a plant stopped the action first.
struct Execucao {
    // `fim` stays empty when the plant found no row to hold. The walk recognises that case by its
    // empty `colunas` and leaves the run out of the comparison and the counts.
    test::RetratoBanco inicio, fim;
    bool parou = false;
};

// One walk's row: what it runs, on which start, and the steps it is made to fail at.
struct Acao {
    const char* nome;
    // the start and the rows of a clean run (no step), of a named step's retry, or of the retry after another
    // station held the rows of a statement of the clean run
    // (the clean run's statements go to `log` when given)
    std::function<Execucao(const char* passo, const Escrita* presa, std::vector<db::LoggedRun>* log)> executa;
    // The step names alone, in the order given to FazAcao. The plants depend on the fixture type
    // F, so they stay inside `executa`, and a step is asked for by its name.
    std::vector<const char*> passos;
    std::vector<Escrita> escritas;   // the clean run's, filled by its first run
};

// Tables that say how a run went rather than what it did: the failure's error rows and the numbering locks.
const QStringList foraDoRetrato{"ARQLOGEXCEPT", "ACEM14TRAVA"};
// Settings that hold how long an action waits for a lock on the numbering or on a product. The
// plants shorten them so that a held row makes the action give up soon instead of stalling the
// walk.
const QString esperaSerie = "Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie";
const QString esperaProduto = "Software/Drave/Mor3/Estoque\\EsperaTravaProduto";

// The clean run's statements that change rows (one per text, with the values of its first run).
std::vector<Escrita> EscritasDe(const std::vector<db::LoggedRun>& log)
{
    // Inserts are left out because they name no row of the start that another station could hold.
    // The order of the log is kept.
    std::vector<Escrita> r;
    QSet<QString> vistas;
    for (const db::LoggedRun& l : log) {
        // Seven characters are enough for "update " or "delete " with its blank; trimming and
        // lowering let "  UPDATE ACEC1101 ..." match too.
        const QString inicio = l.sql.trimmed().left(7).toLower();
        if (l.kind != db::LoggedRun::Execute || !(inicio.startsWith("update") || inicio.startsWith("delete")) ||
            vistas.contains(l.sql))
            continue;
        // The key is the text without its values. An update run with P1 and then with P2 as its
        // parameter gives one entry, with P1; where the product is written into the text itself,
        // the two count as different statements.
        vistas.insert(l.sql);
        r.push_back({l.sql, l.values});
    }
    return r;
}

// Builds an action from a fixture type, hiding F behind `executa` so that actions over different
// fixtures fit in one vector. `prepara` runs once per session, before the first snapshot; `roda`
// may run twice, so it must be repeatable in the same session and return false when the action did
// not go through.
template <class F>
Acao FazAcao(const char* nome, std::function<void(Sessao<F>&)> prepara, std::function<bool(Sessao<F>&)> roda,
             std::vector<Passo<F>> passos)
{
    Acao a;
    a.nome = nome;
    for (const Passo<F>& p : passos)
        a.passos.push_back(p.nome);
    // what the guard does with a failure that reaches it: the action stopped
    auto tenta = [roda](Sessao<F>& s) {
        try {
            return roda(s);
        } catch (const std::exception&) {
            s.tela->Clear();
            return false;
        }
    };
    // One run in a session of its own: prepare, snapshot the start, plant, run, release, run again
    // if it was stopped, snapshot the end. With neither `passo` nor `presa` it is the clean run.
    // The captures are copies because the closure outlives FazAcao's arguments.
    a.executa = [nome, prepara, roda = tenta, passos](const char* passo, const Escrita* presa,
                                                      std::vector<db::LoggedRun>* log) {
        Sessao<F> s;
        // Done before the snapshot, so whatever the preparation writes belongs to the start and is
        // not taken for the action's work.
        prepara(s);
        // Taken before the plant goes in. Rows of a plant that were not removed again would
        // therefore show up as a difference at the end.
        const test::RetratoBanco inicio = test::Retrata(s.caminhoBanco, foraDoRetrato);
        const std::string qual = passo ? std::string(passo) : presa ? "linha presa de " + presa->sql.left(80).toStdString()
                                                                    : std::string("limpa");
        // Starting as true lets the clean run skip the plant block and go straight to the logged
        // run below, so a clean run and a retry pass through the same lines.
        bool falhou = true;
        if (passo || presa) {
            Planta planta;
            // The comparison with QByteArray is by text, not by pointer. The names within one
            // action must differ, or two plants would go in together.
            for (const Passo<F>& p : passos)
                if (passo && QByteArray(p.nome) == passo)
                    p.planta(s, planta);
            if (presa) {
                // Both waits are shortened whatever the statement is, since its text is not
                // examined to see which of the locks it concerns.
                planta.Configura(esperaSerie, 0, 10000);
                planta.Configura(esperaProduto, 300, 5000);
                // The other station runs the clean run's own statement with the same values, so it
                // takes hold of exactly the rows the action will want, and keeps them until Solta.
                planta.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                // Stays 0 if the statement throws, so after the failure is recorded the run ends
                // at the test below instead of going on without a plant.
                int presas = 0;
                try {
                    presas = planta.outra->Executa(presa->sql, presa->valores);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << nome << " / " << qual << ": the session holds the row before it runs: " << e.what();
                }
                // A typical case is an update of a document the action had inserted moments
                // before: on a fresh start it matches 0 rows. The empty `fim` tells the walk that
                // nothing was tried.
                if (presas <= 0)
                    return Execucao{inicio, {}, false};   // rows the run itself makes: no plant
            }
            // `roda` here is the wrapped version, so an exception derived from std::exception also
            // arrives as false.
            falhou = !roda(s);
            // A named step must stop the action, since it was planted for that. A held row need
            // not: if the action gets through in spite of it, `falhou` is false, there is no
            // second run, and the rows are compared all the same.
            if (passo) {
                EXPECT_TRUE(falhou) << nome << " / " << qual << ": the planted failure did not stop it";
            }
            // The other station has to let go before `retira` runs and before the retry; otherwise
            // both could meet the rows it still holds.
            planta.Solta();
            for (const Passo<F>& p : passos)
                if (passo && QByteArray(p.nome) == passo && p.retira)
                    p.retira(s);
            // Drops the messages of the planted failure, so that the text printed if the retry
            // fails is the retry's own.
            s.tela->Clear();
        }
        if (falhou) {
            // Logging covers the action alone: the preparation and the plant have already run, and
            // the log is switched off right after. The walk passes a log for the clean run only,
            // so for the other runs this sets null.
            db::SetStatementLog(log);
            const bool feito = roda(s);
            db::SetStatementLog(nullptr);
            EXPECT_TRUE(feito) << nome << " / " << qual << ": " << s.tela->MessageTexts().join(" | ").toStdString();
            s.tela->Clear();
        }
        // The snapshot is taken while the session is still open, since `s` is torn down after the
        // return value is built. `parou` is false for the clean run although `falhou` is true
        // there.
        return Execucao{inicio, test::Retrata(s.caminhoBanco, foraDoRetrato), (passo || presa) && falhou};
    };
    return a;
}

// ---------------------------------------------------------------- the invoice run: order 00042 of three items

Acao GeracaoDeNotas()
{
    using S = Sessao<BancoNotaFiscal>;
    // The same order is asked for in both attempts, with nothing prepared in between, so the retry
    // starts from whatever the failed attempt left in the session.
    return FazAcao<BancoNotaFiscal>(
        "geração de notas fiscais", [](S&) {}, [](S& s) { return s.Gera("00042"); },
        {
            {"pedido tomado por outra estação",
             [](S& s, Planta& p) {
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 p.outra->Executa("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = '00042'");
             }},
            {"numeração da série presa",
             [](S& s, Planta& p) {
                 // With a wait of 0 the action does not sit out the lock. The lock is a row for
                 // series '01' at location '01' in ACEM14TRAVA, a table the snapshots leave out.
                 p.Configura(esperaSerie, 0, 10000);
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 p.outra->Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('01', '01')");
             }},
            {"estoque de um produto preso",
             [](S& s, Planta& p) {
                 p.Configura(esperaProduto, 300, 5000);
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 // Setting the column to itself takes hold of the row without altering the stock,
                 // so the plant adds no change of its own to the comparison.
                 p.outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = 'P2'");
             }},
            {"linha da segunda nota com a chave tomada",
             [](S& s, Planta&) {
                 // Written by the session itself and not by another station, so releasing the
                 // plant does not remove it. The product 'P9' marks the row, and the undo deletes
                 // by that mark.
                 s.Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) "
                           "values (2, '01', '00001', 2, '01', 0, 'P9')");
             },
             [](S& s) { s.Executa("delete from ACEM14IT where CODIGOPRODUTO = 'P9'"); }},
            {"registro de auditoria da nota",
             [](S& s, Planta&) {
                 // gen_id with a step of 0 reads the generator without moving it. If it stands at
                 // 57, the rows take 58 to 77, so the next twenty numbers drawn are already in
                 // use. The text 'ocupado' lets the undo find them.
                 for (int n = 1; n <= 20; ++n)
                     s.Executa(QString("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + %1, "
                                       "'ocupado' from RDB$DATABASE")
                                   .arg(n));
             },
             [](S& s) { s.Executa("delete from ARQLOG where ACAO = 'ocupado'"); }},
        });
}

// ---------------------------------------------------------------- the order's stock update: order 00123
class EstoquePedido : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')");
        // The terms give two instalments. DIA_VARIAVEIL is a text column, which is what allows a
        // plant to store 'X' in it later.
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
                "TVQUITARPARCELA) values ('01', '30 DIAS', 'I', 2, '30', '30', 'A')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, ESTOQUE) values "
                "('P1', 'Produto P1', 10, 4, 'UN', 20)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values ('P2', "
                "'Produto P2', 5, 'UN', 20)");
        Empresa("CLAPENASPERMITIDO = 'N', NFCONFEREESTOQUE = 'N', PVBAIXARIMPRIMIR = 'A', UGLETRAPV = null, "
                "UGLETRA = null, PVSERIE = null, I_CR = 'N', PVCONTACOMISSAO = 'N', CRSALVASIMULA = 'N', "
                "I_PEDIDOS = 'N', PVQUANTIDADE = 'N', PVPARCIALUNICO = 'N', SENHAATUALIZAPV = null");
        // The total agrees with the two lines added next: 2 x 10 for P1 and 1 x 5 for P2 make 25.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, VALOR_TOTAL) values ('00123', '01', '0', '00001', '1', '01', current_date, 25)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('00123', 1, 'P1', 2, 10, 20)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('00123', 2, 'P2', 1, 5, 5)");
    }
    bool Atualiza()
    {
        OpcoesEstoque o;
        // Turned on so that the update also makes the receivables; the plant on the second
        // instalment has nothing to hit without them.
        o.bGerarContasReceber = true;
        // EAbort is turned into false here; another exception goes on to the catch that FazAcao
        // puts around the action.
        try {
            return Estoque("00123", o);
        } catch (const db::EAbort&) {
            return false;
        }
    }
};

Acao EstoqueDoPedido()
{
    using S = Sessao<EstoquePedido>;
    // The instalment plant changes the payment terms in the session's own database, so its undo
    // must write '30' back. Left at 'X', the terms would stop the retry as well and differ from
    // the clean run's table.
    return FazAcao<EstoquePedido>(
        "atualização do estoque do pedido", [](S&) {}, [](S& s) { return s.Atualiza(); },
        {
            {"numeração da série presa",
             [](S& s, Planta& p) {
                 p.Configura(esperaSerie, 0, 10000);
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 p.outra->Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('F', '01')");
             }},
            {"segunda parcela recusada pela tabela",
             [](S& s, Planta&) { s.Executa("update AFVT0101 set DIA_VARIAVEIL = 'X' where CODIGO = '01'"); },
             [](S& s) { s.Executa("update AFVT0101 set DIA_VARIAVEIL = '30' where CODIGO = '01'"); }},
        });
}

// ---------------------------------------------------------------- the merge of three orders into the first
class UniaoPedidos : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Empresa("PVNUMERO = '1', PVUNIRSOMAR = 'A', PVDELETAUNIDO = 'S'");
        // `n` gives the order number, the quantity and the total at a price of 3. The second pass
        // writes order 0000000002 with 2 of P2 and a total of 6, so a line that goes missing or is
        // added twice shows in the figures.
        int n = 0;
        for (const char* produto : {"P1", "P2", "P6"}) {
            const QString numero = QString::number(++n).rightJustified(10, '0');
            Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, AUX1, "
                    "DESCONTO_GERAL, VEVALORDESPESA, ENTREGUE, VEPROJETO) values ('" + numero +
                    "', '01', '0', '00001', '00003', 0, 1, 2, 'ENTREGA " + QString::number(n) + "', 'PRJ')");
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values "
                            "(1, '%1', %2, 3, %3, '%4')")
                        .arg(produto)
                        .arg(n)
                        .arg(3 * n)
                        .arg(numero));
        }
    }
    bool Une()
    {
        // The grid is opened anew in each attempt, so the retry marks the orders as the tables
        // hold them after the failure and not as the first attempt saw them.
        db::Query grade(&dm->Database1, &dm->IBTransaction1, "quGradeUniao");
        grade.SetSQLText("select NUMERO_PEDIDO, cast(null as integer) as Cod, CODIGO_CLIENTE, CODIGO_VENDEDOR, AUX1, "
                         "VEVALORDESPESA, DESCONTO_GERAL, ENTREGUE, VEOBSERVACAOPAGAMENTO, VEOBSERVACAOOC from AVEC8501 "
                         "order by NUMERO_PEDIDO");
        grade.Open();
        // All records are fetched before moving by record number, so that positions 1 to 3 exist.
        // The query's order by makes position 1 the order 0000000001.
        grade.FetchAll();
        QList<db::Bookmark> marcados;
        for (int l : {1, 2, 3}) {
            grade.SetRecNo(l);
            marcados << grade.GetBookmark();
        }
        try {
            // Success here means just that the call came back without an exception. Whether the
            // orders were joined properly is left to the comparison of the rows.
            Vendas().UnirPedidos(grade, marcados, false, false, false);
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
};

Acao UniaoDePedidos()
{
    using S = Sessao<UniaoPedidos>;
    return FazAcao<UniaoPedidos>("união de pedidos", [](S&) {}, [](S& s) { return s.Une(); },
                                 {
                                     {"pedido de origem tomado por outra estação",
                                      [](S& s, Planta& p) {
                                          // The second of the three orders is held, not the one
                                          // that receives the others, so the plant strikes at one
                                          // of the sources.
                                          p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                                          p.outra->Executa("update AVEC8501 set ENTREGUE = ENTREGUE where "
                                                           "NUMERO_PEDIDO = '0000000002'");
                                      }},
                                 });
}

// ---------------------------------------------------------------- the return 7's entry invoices
Acao EntradaDaDevolucao()
{
    using S = Sessao<BancoDevolucao>;
    // Return 7 comes from the BancoDevolucao fixture. One plant holds the return's own row, the
    // other the stock row of product P1; both set a column to itself and so change no value.
    return FazAcao<BancoDevolucao>(
        "notas de entrada da devolução", [](S&) {}, [](S& s) { return s.GeraEntrada(7); },
        {
            {"devolução tomada por outra estação",
             [](S& s, Planta& p) {
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 p.outra->Executa("update ADEC01DE set DEOBSERVACAO = DEOBSERVACAO where DECODIGO = 7");
             }},
            {"estoque de um produto preso",
             [](S& s, Planta& p) {
                 p.Configura(esperaProduto, 300, 5000);
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 p.outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = 'P1'");
             }},
        });
}

// ---------------------------------------------------------------- the settlement of a title, discount and interest
class BaixaTitulo : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'N', UGESPECIFICOEMPRESA = 0, CXPREVISAOCONTACAD = 'N', "
                "UGFILTRAFILIAL = 'N'");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA LIMA')");
        // An open title of 100 with a discount of 5 and interest of 2, nothing paid yet. It is the
        // one row this setup puts into ACRC5001, which is why Baixa can read the situation without
        // a where clause.
        Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO, "
                "TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_JUROS, DATA_EMISSAO, "
                "DATA_VENCIMENTO) values ('000100', '00001', 1, '01', ' ', '2', 100, 0, 5, 2, '2025-01-05', "
                "'2025-01-10')");
    }
    bool Baixa()
    {
        // The instalments are loaded again in each attempt, so the retry works on what the table
        // holds and not on the dataset the failed attempt left behind. The answer must be in place
        // before the call that asks.
        dmFinanceiro()->CarregaParcelasReceber("00001", "000100", " and Rec.CODIGO_FILIAL = '01'");
        tela->AnswerQuestion("Sim");
        try {
            receber::CRBaixarTitulo();
        } catch (const db::EAbort&) {
            return false;
        }
        // Returning without an exception is not enough: the dataset must be out of edit, and the
        // row must have gone from ' ' to '*'.
        return dmFinanceiro()->quReceber.State() == db::DataSetState::dsBrowse &&
               Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString() == "*";
    }
};

Acao BaixaDeTitulo()
{
    using S = Sessao<BaixaTitulo>;
    // There are no named steps. The failures of this action come entirely from holding the rows of
    // the statements its clean run logs.
    return FazAcao<BaixaTitulo>("baixa de título a receber", [](S&) {}, [](S& s) { return s.Baixa(); }, {});
}

// ---------------------------------------------------------------- the balance of count 7 in three products
class BalancoContagem : public BancoJanelas {
public:
    void SetUp() override
    {
        BancoJanelas::SetUp();
        for (const char* l : {"001", "002", "003"})
            Executa(QString("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('%1', 'LOCAL %1', '01')").arg(l));
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('001', 'INVENTARIO', 'S')");
        // The counts and the location are kept as SQL text so that "null" can go in as a real
        // null; for that reason the location carries its own quotes. Product 00003 has no third
        // count, and 00002 and 00003 have no location.
        const struct {
            const char* codigo;
            double estoque, medio, venda, custo;
            const char *c1, *c2, *c3, *local;
        } produtos[] = {{"00001", 10, 2.00, 5.00, 1.80, "10", "11", "12", "'001'"},
                        {"00002", 5, 4.00, 10.00, 3.50, "5", "6", "5", "null"},
                        {"00003", 0, 1.00, 3.00, 0.90, "0", "1", "null", "null"}};
        Executa("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO, PRCODIGO, CGRESPONSAVELC1, CGDATAC1) values "
                "(7, 0, '3', '', 'JOAO', '2024-03-01 08:00')");
        int sequencia = 0;
        for (const auto& p : produtos) {
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, PCO_CUSTO, GRUPO, "
                            "UNIDADE_MEDIDA) values ('%1', 'PRODUTO %1', %2, %3, %4, %5, '001', 'UN')")
                        .arg(p.codigo)
                        .arg(p.estoque)
                        .arg(p.medio)
                        .arg(p.venda)
                        .arg(p.custo));
            // The first arg fills %1 with the sequence, the second fills %2 to %6 in one pass. The
            // last product becomes (7, 3, '00003', 0, 1, null, null, ...).
            Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC1, CGQUANTIDADEC2, "
                            "CGQUANTIDADEC3, LECODIGO, CGDATAC1) values (7, %1, '%2', %3, %4, %5, %6, '2024-03-01 10:00')")
                        .arg(++sequencia)
                        .arg(p.codigo, p.c1, p.c2, p.c3, p.local));
        }
    }
    void TearDown() override
    {
        // The window goes before the base takes the database down. Deleting a null pointer does
        // nothing, so this also holds when no window was opened.
        delete fmProdutoContagemBalanco;
        BancoJanelas::TearDown();
    }
    bool Balanco()
    {
        // Objects waiting on deleteLater are destroyed now, since no event loop runs between
        // attempts to do it. The retry thus does not share the screen with a window closed in the
        // first attempt.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AbreSincroniaContagem(7, false);
        if (!fmProdutoContagemBalanco)
            return false;
        tela->AnswerQuestion("Sim", "Inserir Balanço");
        bool feito = true;
        // The exception is caught inside the callback, so it does not pass through
        // TextosDoVisualizador; `feito` carries the outcome out.
        TextosDoVisualizador([&] {
            try {
                fmProdutoContagemBalanco->EmitirBalancoProdutoContado();
            } catch (const std::exception&) {
                feito = false;
            }
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return feito && Valor("select PRCODIGO from ACEM16CG where CGCODIGO = 7 and CGSEQUENCIA = 0").toString() ==
                            "FINALIZADO";
    }
};

Acao BalancoDaContagem()
{
    using S = Sessao<BalancoContagem>;
    // Product 00001 is the first line of the count, so the held stock row belongs to a product the
    // balance has to handle.
    return FazAcao<BalancoContagem>("balanço da contagem", [](S&) {}, [](S& s) { return s.Balanco(); },
                                    {
                                        {"estoque de um produto preso",
                                         [](S& s, Planta& p) {
                                             p.Configura(esperaProduto, 300, 5000);
                                             p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                                             p.outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = '00001'");
                                         }},
                                    });
}

// ---------------------------------------------------------------- the consignment: its settled exit and its return
class Consignacao : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // `ref` is the line of document 100 that the new line refers to. Lines start at 1, so 0 is
        // free to mean no reference, and the six reference columns are then left out and stay
        // null.
        auto item = [](int documento, int operacao, int sequencia, const char* produto, double qtd, double valor,
                       double desconto, int ref) {
            QString colunas = "DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                              "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO";
            QString valores = QString("%1, '00001', %2, '1', %3, '01', '%4', '2024-03-10', %5, %6, %7")
                                  .arg(documento).arg(operacao).arg(sequencia).arg(produto).arg(qtd).arg(valor).arg(desconto);
            if (ref) {
                colunas += ", MEITREFERENCIACLCODIGO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                           "MEITREFERENCIAOFCODIGO, MEITREFERENCIASEQUENCIA";
                valores += QString(", '00001', '000100', '1', '01', '00050', %1").arg(ref);
            }
            return "insert into ACEM14IT (" + colunas + ") values (" + valores + ")";
        };
        Empresa("NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', PVCONTACOMISSAO = 'G', UGESPECIFICOEMPRESA = 0");
        // Document 100 carries 10 of P1 and 4 of P2. Document 200 refers to its first line with a
        // quantity of 2, so when the action starts, that line has already been dealt with in part.
        for (const QString& l : QStringList{
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
                 "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
                 "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00900', 'Maria', 'F')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (50, 'B')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (70, 'A')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (80, 'C')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
                 "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, VENDEDOR_DOC, "
                 "TAB_VENC) values (100, '1', '01', '00001', 50, '2024-03-10', '00010', '01')",
                 "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (200, '1', "
                 "'01', '00001', 10, '2024-03-10')",
                 item(100, 50, 1, "P1", 10, 5, 10, 0), item(100, 50, 2, "P2", 4, 8, 0, 0),
                 item(200, 10, 1, "P1", 2, 5, 0, 1)})
            Executa(l);
        // This name outlives the fixture, so TearDown clears it again; otherwise the action that
        // follows in the same walk would run under it.
        os::SetExecutableName("SISTEMA");
    }
    // The window is closed and its deferred deletion carried out before the base TearDown, so that
    // it does not outlive the database it works on.
    void TearDown() override
    {
        if (fmVendasConsignacao)
            fmVendasConsignacao->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        os::SetExecutableName({});
        BancoVendas::TearDown();
    }
    // Opens the window on first use and then returns the same one. The preparation runs once per
    // session, so the retry uses the window, its grid and its chosen customer just as the failed
    // attempt left them.
    TfmVendasConsignacao& Janela()
    {
        if (!fmVendasConsignacao)
            ShowJanelaOut("fmVendasConsignacao");
        return *fmVendasConsignacao;
    }
    // The customer's open consignment found, and (for the exit) 4 of its first line settled.
    void Prepara(bool saida)
    {
        Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
        ui::Guard([&] { Janela().PesquisarAcertoConsignacao("00001", {}, {}, "  /  /  ", "  /  /  "); });
        if (saida) {
            // The 4 is typed into the window's own grid and posted there. First() comes before the
            // edit so that it lands on the first line found by the search.
            db::DataSet& g = Janela().JvAcerto;
            g.First();
            ui::Guard([&] {
                g.Edit();
                g.FieldByName("mtacerto").SetAsFloat(4);
                g.Post();
            });
        }
        // The customer query is opened and the list reloaded before the key is set, so that
        // '00001' is in the list when the combo looks for it.
        dmParceiros->AbrequClienteConsulta();
        auto* c = Janela().findChild<ui::DBLookupComboBox*>("dbcbCliente");
        c->ReloadList();
        c->SetKeyValue("00001");
        tela->Clear();
    }
    bool Gera(bool saida)
    {
        tela->AnswerQuestion("Sim");
        tela->AnswerQuestion(QString::fromUtf8("Não"));
        // What Guard returns is not used; the result is read from the tables in the next step.
        ui::Guard([&] { saida ? Janela().bbGerarSaidaClick() : Janela().bbGerarDevolucaoClick(); });
        // Exactly one document must exist. If the failed attempt had left one behind, the retry
        // would bring the count to 2 and be reported as failed.
        const bool feito = Valor(saida ? "select count(*) from AVEC8501" : "select count(*) from ADEC01DE").toInt() == 1;
        tela->Clear();
        return feito;
    }
};

Acao ConsignacaoGera(bool saida)
{
    using S = Sessao<Consignacao>;
    // another station writing a line under the key the new document's second line takes (the order "00000" the
    // exit numbers, the return 1)
    const QString tomada = saida ? "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO) values ('00000', 2, 'X')"
                                 : "insert into ADEC01DEIT (DECODIGO, DEITSEQUENCIA, PRCODIGO) values (1, 1, 'X')";
    // `saida` and `tomada` are captured by value because the closures outlive this function. The
    // second line is COD 2 in the exit but DEITSEQUENCIA 1 in the return, whose lines count from
    // 0.
    return FazAcao<Consignacao>(saida ? "consignação: Gerar Saída" : "consignação: Gerar Devolução",
                                [saida](S& s) { s.Prepara(saida); }, [saida](S& s) { return s.Gera(saida); },
                                {{"segunda linha do novo documento sob a chave de outra estação",
                                  [tomada](S& s, Planta& p) {
                                      p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                                      p.outra->Executa(tomada);
                                  }}});
}

// ---------------------------------------------------------------- the text import of two lines into a document
class ImportacaoDocumento : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
                "('1234', 'Parafuso', 'UNID', 10, 6, 0)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
                "('P2', 'Porca', 'KG', 3, 2, 0)");
        // Clears the layout already stored under identifier 4, so that the columns inserted below
        // are the whole layout.
        Executa("delete from AUGC11IP where IPIDENTIFICADOR = 4");
        // Positions count from 1 and follow on without gaps: the item code takes 11 to 14, and the
        // last column, 28 to 32, ends a line of 32 characters.
        const struct {
            const char* nome;
            int posicao, tamanho;
        } layout[] = {{"DataOperacao", 1, 6}, {"HoraOperacao", 7, 4}, {"CodigoItem", 11, 4}, {"NumeroItem", 15, 3},
                      {"Lote", 18, 5},        {"Quantidade", 23, 5}, {"ValorUnitario", 28, 5}};
        for (const auto& c : layout)
            Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, "
                            "IPCAMPOTAMANHO, IPDIVIDIR) select coalesce(max(IPCODIGO), 0) + 1, 4, '%1', %2, %3, 0 from "
                            "AUGC11IP")
                        .arg(c.nome)
                        .arg(c.posicao)
                        .arg(c.tamanho));
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, HORA_SAIDA) values "
                "(321, 'E1', '01', '00001', 5, '2026-03-10', '10:15')");
        // Loaded after the inserts, because the import works on the document held in dmFiscal.
        Carrega();
        arquivo = pasta.filePath("mov.txt");
        // Cut by the layout, the first line is date 100326, time 0930, item 1234, number 1, lot
        // L1, quantity 3 and value 10. The second has P2, number 2, a blank lot, quantity 2 and
        // value 4.
        GravarLinhasArquivo(arquivo, {"1003260930" "1234" "1  " "L1   " "    3" "   10",
                                      "1003260930" "P2  " "2  " "     " "    2" "    4"});
    }
    void TearDown() override
    {
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoVendas::TearDown();
    }
    // Reads document 321 into the fiscal data module. After a direct update of the row it must be
    // called again, or the import would go on with the old values; the refused exit time does so
    // both when planted and when undone.
    void Carrega() { dmFiscal()->CarregarDocumento("321", "00001", "E1", "5", "01"); }
    bool Importa()
    {
        // A new window and a new reading of the file for each attempt, so nothing chosen or loaded
        // in the failed one carries over.
        janela = std::make_unique<TfmProdutoImportarMovimento>("ENTRADA");
        janela->AbrirMovimentoTexto(arquivo);
        tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar itens?");
        const bool feito = ui::Guard([&] { janela->ImportarRegistroMovimento(); });
        tela->Clear();
        // The file has two lines, so the document must end with exactly two items. Items left by a
        // failed attempt would push the count past 2.
        return feito && Valor("select count(*) from ACEM14IT where DOCUMENTO = 321").toInt() == 2;
    }
    QString arquivo;
    std::unique_ptr<TfmProdutoImportarMovimento> janela;
};

Acao ImportacaoParaDocumento()
{
    using S = Sessao<ImportacaoDocumento>;
    return FazAcao<ImportacaoDocumento>(
        "importação de texto para documento de estoque", [](S&) {}, [](S& s) { return s.Importa(); },
        {
            {"hora de saída do documento recusada",
             [](S& s, Planta&) {
                 s.Executa("update ACEM1401 set HORA_SAIDA = 'xx' where DOCUMENTO = 321");
                 s.Carrega();
             },
             [](S& s) {
                 s.Executa("update ACEM1401 set HORA_SAIDA = '10:15' where DOCUMENTO = 321");
                 s.Carrega();
             }},
            {"estoque de um produto preso",
             [](S& s, Planta& p) {
                 p.Configura(esperaProduto, 300, 5000);
                 p.outra = std::make_unique<OutraEstacao>(s.caminhoBanco);
                 // P2 is the item of the file's second line, so the held product is not the first
                 // one the import comes to.
                 p.outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = 'P2'");
             }},
        });
}

// The keys generators hand out (a document's MECHAVE, the audit rows' number, the receivables' and the serial
// rows' codes): a failed run draws its own and gives none back.
const QStringList chavesGeradas{"MECHAVE",   "ID_SEQUENCIA",  "NSCODIGO", "CRCODIGO",
                                "CONTROLE",  "MEITCHAVE",     "CRLCSEQUENCIA", "DECODIGO", "HSCODIGO"};

// Walks the actions one by one: a clean run gives the measure and the list of statements, then
// come the named steps, then the held rows. Differences are recorded without stopping, so one run
// of the test reports them all.
TEST(Retentativas, CadaAcaoRepetidaDepoisDeUmaFalhaGravaComoUmaExecucaoLimpa)
{
    std::vector<Acao> acoes{GeracaoDeNotas(), EstoqueDoPedido(), UniaoDePedidos(), EntradaDaDevolucao(),
                            BaixaDeTitulo(), BalancoDaContagem(), ConsignacaoGera(true), ConsignacaoGera(false),
                            ImportacaoParaDocumento()};
    for (Acao& a : acoes) {
        std::vector<db::LoggedRun> log;
        // This run stands outside the try below: without its end there is nothing to compare with.
        // It is also the one run that fills `log`.
        const Execucao limpa = a.executa(nullptr, nullptr, &log);
        const std::vector<Escrita> escritas = EscritasDe(log);
        // Setting the environment variable SONDA, even to nothing, prints the statements the clean
        // run executed, cut to 200 characters. It serves to find out where an action can be made
        // to fail.
        if (qEnvironmentVariableIsSet("SONDA"))
            for (const db::LoggedRun& l : log)
                if (l.kind == db::LoggedRun::Execute)
                    std::cerr << "SONDA " << a.nome << ": " << l.sql.left(200).toStdString() << "\n";
        int paradas = 0, presas = 0;
        // Runs one failure and compares. An exception is recorded under the action and step, and
        // the walk goes on with the next one.
        auto executa = [&](const std::string& qual, const char* passo, const Escrita* e) {
            try {
                const Execucao x = a.executa(passo, e, nullptr);
                // The plant held no row, so there is nothing to compare; returning here also keeps
                // the statement out of `presas`.
                if (x.fim.colunas.empty())
                    return;
                paradas += x.parou;
                presas += e != nullptr;
                // The clean run's start serves for both ends, which relies on the fixture building
                // the same rows in each session. The columns in `chavesGeradas` are paired and not
                // compared by value, because the failed attempt has already drawn numbers.
                const QString diferenca = test::DiferencaDeRetratos(limpa.inicio, x.fim, limpa.fim, chavesGeradas);
                EXPECT_TRUE(diferenca.isEmpty()) << a.nome << " / " << qual << ":\n  " << diferenca.toStdString();
            } catch (const std::exception& x) {
                ADD_FAILURE() << a.nome << " / " << qual << ": " << x.what();
            }
        };
        for (const char* passo : a.passos)
            executa(passo, passo, nullptr);
        for (const Escrita& e : escritas)
            executa("linha presa de " + e.sql.left(120).toStdString(), nullptr, &e);
        // what the walk went through, for whoever reads the run
        std::cout << a.nome << ": " << a.passos.size() << " falhas plantadas, " << presas << " de " << escritas.size()
                  << " escritas com a linha presa por outra estação; " << paradas << " pararam a ação\n";
    }
}

} // namespace
