// Several stations on the loopback server at once, each a process of its own (the program `estacao`): they
// take orders from one queue and turn them into invoices with their receivables, or take their receivables
// out of the queue, save cash movements with their counterparts and save new quotations, and afterwards no
// number is taken twice, nobody was refused, no invoice lacks its titles, no order is billed twice, no cash
// movement lacks its counterpart, the stock is what the movements say and the database validates clean. And a
// station killed at chosen steps of the invoice run, of the receivables split and of the cash save leaves each
// document whole or absent.
#include "support/LinhasFaturamento.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include "support/TextoNoTeste.h"
#include "platform/db/db.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// How long the test waits for the stations to end their work (ms), and so how long a station waits for a lock.
constexpr int kEsperaEstacoes = 240000;

const int kProdutos = 6;

// The run's database on the server: the new database with the invoicing rows, the products P01… of stock
// 1000, the queued orders 50001… of three lines each (two invoices each, two instalments per invoice), the
// bank account 000010 and cash account 000200 the stations' cash movements go between, and the rows of the
// run's own kind of work.
class BancoServidor {
public:
    // `mais`: the rows of the run's own kind of work, after those above.
    explicit BancoServidor(int pedidos, const QStringList& mais = {})
    {
        servidor_ = qEnvironmentVariable("MOR3_FB_SERVER");
        if (servidor_.isEmpty()) {
            motivo_ = "no Firebird server (MOR3_FB_SERVER not set): the many-station tests need the loopback server";
            return;
        }
        arquivo_ = pasta_.filePath("estacoes.fdb");
        QStringList linhas{"update EA set " + test::EmpresaFaturamento() + ", " + test::EmpresaReceber()};
        linhas << test::LinhasFaturamento() << test::TabelaDuasParcelas()
               << "insert into ACXC9001 (CONTA, DESCRICAO) values ('000010', 'Banco A')"
               << "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, CONTA_DE_DESPESA) values ('000200', "
                  "'Caixa Vendas', 'N', 'N')";
        // the products carry their fiscal classification, as a shop's do
        linhas << "insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (1, '8471.30.12', 'Computadores')";
        for (int p = 1; p <= kProdutos; ++p)
            linhas << test::ProdutoFaturamento(Produto(p)) << "update ACEC1101 set ESTOQUE = 1000, "
                                                                  "CLASSIFICACAO_FISCAL = '1' where CODIGO = '" +
                                                                  Produto(p) + "'";
        QRandomGenerator aleatorio(2024);
        for (int n = 0; n < pedidos; ++n) {
            const QString pedido = QString::number(50001 + n);
            linhas << test::PedidoFaturamento(pedido);
            for (int l = 1; l <= 3; ++l)
                linhas << test::ItemFaturamento(pedido, l, Produto(1 + int(aleatorio.bounded(quint32(kProdutos)))),
                                                1 + int(aleatorio.bounded(3u)), 10.00 + l * 1.25);
            linhas << "update AVEC8501 set VALOR_TOTAL = (select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = '" +
                          pedido + "') where NUMERO_PEDIDO = '" + pedido + "'";
        }
        linhas << mais;
        if (!test::CopiaModeloNovo(arquivo_, linhas)) {
            motivo_ = "the database could not be made";
            return;
        }
        test::FechaConexoes(arquivo_);   // the stations reach the file through the server
        banco_.DatabaseName = Nome();
        banco_.Params = {"user_name=SYSDBA", "password=" + qEnvironmentVariable("MOR3_FB_PASSWORD"),
                         "lc_ctype=ISO8859_1"};
        try {
            banco_.Open();
        } catch (const std::exception& e) {
            motivo_ = "no Firebird server reachable at " + servidor_ + ": " + QString::fromUtf8(e.what());
        }
    }
    ~BancoServidor()
    {
        if (banco_.Connected())
            banco_.Close();
    }
    static QString Produto(int p) { return QString("P%1").arg(p, 2, 10, QChar('0')); }
    // Why the tests cannot run here ("" when they can).
    const QString& Motivo() const { return motivo_; }
    QString Nome() const { return servidor_ + ":" + arquivo_; }
    QString Pasta() const { return pasta_.path(); }
    // The first column of each row, as the server has it committed now.
    QStringList Coluna(const QString& sql) { return test::ColunaEm(banco_, sql); }
    qint64 Numero(const QString& sql) { return Coluna(sql).value(0).toLongLong(); }
    void Fecha() { banco_.Close(); }

    // What must hold whatever the stations did; each broken rule is listed with its rows.
    void ConfereConsistencia()
    {
        // one number per invoice of the series and branch
        EXPECT_EQ(Coluna("select DOCUMENTO from ACEM1401 group by DOCUMENTO, SERIE_DOC, LOCAL_DOC having count(*) > 1"),
                  QStringList());
        // an order is billed once: both its invoices, or its queue titles, or nothing and it is still queued
        EXPECT_EQ(Coluna("select Ped.NUMERO_PEDIDO || ' ' || Ped.IMPRESSO_NF || ' notas ' || (select count(*) from "
                         "ACEM1401 Doc where Doc.COD_PEDIDO = Ped.NUMERO_PEDIDO) || ' fila ' || (select count(*) from "
                         "ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = '0' || Ped.NUMERO_PEDIDO and Rec.CRSERIE = 'F') from "
                         "AVEC8501 Ped where not ((Ped.IMPRESSO_NF = 'N' and not exists (select 1 from ACEM1401 Doc where "
                         "Doc.COD_PEDIDO = Ped.NUMERO_PEDIDO) and not exists (select 1 from ACRC5001 Rec where "
                         "Rec.NUMERO_DOCUMENTO = '0' || Ped.NUMERO_PEDIDO)) or (Ped.IMPRESSO_NF = 'S' and (select "
                         "count(*) from ACEM1401 Doc where Doc.COD_PEDIDO = Ped.NUMERO_PEDIDO) = 2 and not exists "
                         "(select 1 from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = '0' || Ped.NUMERO_PEDIDO)) or "
                         "(Ped.IMPRESSO_NF = 'S' and not exists (select 1 from ACEM1401 Doc where Doc.COD_PEDIDO = "
                         "Ped.NUMERO_PEDIDO) and exists (select 1 from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = '0' || "
                         "Ped.NUMERO_PEDIDO)))"),
                  QStringList());
        // every invoice has its lines and titles summing to its total, to the cent
        EXPECT_EQ(Coluna("select Doc.DOCUMENTO || ' ' || Doc.TOTAL_DOC || ' ' || coalesce((select sum(Rec.VALOR_DOCUMENTO) "
                         "from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = lpad(cast(Doc.DOCUMENTO as varchar(9)), 6, '0') and "
                         "Rec.CODIGO_CLIENTE = Doc.COD_CLI and Rec.CODIGO_FILIAL = Doc.LOCAL_DOC and Rec.CRSERIE = "
                         "Doc.SERIE_DOC), 0) from ACEM1401 Doc where not exists (select 1 from ACEM14IT It where "
                         "It.DOCUMENTO = Doc.DOCUMENTO and It.SERIE = Doc.SERIE_DOC and It.MELOCAL = Doc.LOCAL_DOC) or "
                         "round(Doc.TOTAL_DOC * 100) <> coalesce((select round(sum(Rec.VALOR_DOCUMENTO) * 100) from "
                         "ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = lpad(cast(Doc.DOCUMENTO as varchar(9)), 6, '0') and Rec.CODIGO_CLIENTE = "
                         "Doc.COD_CLI and Rec.CODIGO_FILIAL = Doc.LOCAL_DOC and Rec.CRSERIE = Doc.SERIE_DOC), 0) or not "
                         "exists (select 1 from ARQLOG Log where Log.ACAO = 'Inseriu Nota Fiscal nº ' || "
                         "lpad(cast(Doc.DOCUMENTO as varchar(9)), 6, '0'))"),
                  QStringList());
        // the queue's titles are the order's total, and lines never lack their invoice
        EXPECT_EQ(Coluna("select Ped.NUMERO_PEDIDO from AVEC8501 Ped where exists (select 1 from ACRC5001 Rec where "
                         "Rec.NUMERO_DOCUMENTO = '0' || Ped.NUMERO_PEDIDO) and round(Ped.VALOR_TOTAL * 100) <> (select "
                         "round(sum(Rec.VALOR_DOCUMENTO) * 100) from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = '0' || "
                         "Ped.NUMERO_PEDIDO)"),
                  QStringList());
        EXPECT_EQ(Coluna("select It.DOCUMENTO from ACEM14IT It where not exists (select 1 from ACEM1401 Doc where "
                         "Doc.DOCUMENTO = It.DOCUMENTO and Doc.SERIE_DOC = It.SERIE and Doc.LOCAL_DOC = It.MELOCAL)"),
                  QStringList());
        // the stock is the count less what left in invoice lines
        EXPECT_EQ(Coluna("select Prod.CODIGO || ' ' || Prod.ESTOQUE || ' ' || (1000 - coalesce((select "
                         "sum(It.QUNATIDADEPRODUTO) from ACEM14IT It where It.CODIGOPRODUTO = Prod.CODIGO), 0)) from "
                         "ACEC1101 Prod where Prod.ESTOQUE <> 1000 - coalesce((select sum(It.QUNATIDADEPRODUTO) from "
                         "ACEM14IT It where It.CODIGOPRODUTO = Prod.CODIGO), 0)"),
                  QStringList());
        // every cash movement has its counterpart of the same value pointing back at it, and its audit row
        EXPECT_EQ(Coluna("select x.CONTA || '/' || x.CONTROLE || ' ' || x.LANCAMENTO from ACXM9201 x where not exists "
                         "(select 1 from ACXM9201 y where y.CONTA = x.CODIGO_BANCO and y.CODIGO_BANCO = x.CONTA and "
                         "y.CONTROLE = cast(x.LANCAMENTO as integer) and y.LANCAMENTO = cast(x.CONTROLE as varchar(60)) "
                         "and y.VALOR_ENTRADA + y.VALOR_SAIDA = x.VALOR_ENTRADA + x.VALOR_SAIDA) or (x.CONTA = '000010' "
                         "and not exists (select 1 from ARQLOG Log where Log.ACAO = 'Alterou Mov.Fluxo:000010/' || "
                         "x.CONTROLE))"),
                  QStringList());
        EXPECT_EQ(Coluna("select CONTROLE from ACXM9201 group by CONTROLE having count(*) > 1"), QStringList());
        // a new quotation is revision 1 under a number of five digits, each number once
        EXPECT_EQ(Coluna("select NUMERO_PEDIDO || ' ' || NUMERO_REVISAO from AVEC85OR where NUMERO_REVISAO <> 1 or "
                         "char_length(NUMERO_PEDIDO) <> 5 or NUMERO_PEDIDO not similar to '[0-9]+'"),
                  QStringList());
        EXPECT_EQ(Coluna("select NUMERO_PEDIDO from AVEC85OR group by NUMERO_PEDIDO having count(*) > 1"), QStringList());
        EXPECT_EQ(Coluna("select EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)) "
                         "from ARQLOGEXCEPT"),
                  QStringList());
    }

    // gfix's full validation of the file, through the server, once every station is gone: its report ("" clean).
    QString Valida()
    {
        Fecha();
        QProcess gfix;
        gfix.start("gfix", {"-v", "-full", "-user", "SYSDBA", "-password", qEnvironmentVariable("MOR3_FB_PASSWORD"),
                            Nome()});
        if (!gfix.waitForFinished(120000))
            return "gfix did not end";
        return QString::fromUtf8(gfix.readAllStandardOutput() + gfix.readAllStandardError()).trimmed() +
               (gfix.exitCode() == 0 ? QString() : " (exit " + QString::number(gfix.exitCode()) + ")");
    }

private:
    QTemporaryDir pasta_;
    QString servidor_, arquivo_, motivo_;
    db::Database banco_{"dbEstacoes"};
};

// A station process and the lines it said.
struct Estacao {
    std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();
    QStringList linhas;
    QString resto;
    void Le()
    {
        resto += QString::fromUtf8(processo->readAllStandardOutput());
        const int fim = resto.lastIndexOf('\n');
        if (fim < 0)
            return;
        linhas << resto.left(fim).split('\n', Qt::SkipEmptyParts);
        resto = resto.mid(fim + 1);
    }
    bool Disse(const QString& inicio) const
    {
        for (const QString& l : linhas)
            if (l.startsWith(inicio))
                return true;
        return false;
    }
};

std::unique_ptr<Estacao> Inicia(BancoServidor& banco, int indice, const QStringList& argumentos)
{
    auto e = std::make_unique<Estacao>();
    const QString pasta = banco.Pasta() + "/estacao" + QString::number(indice);
    QDir().mkpath(pasta);
    e->processo->setProcessChannelMode(QProcess::SeparateChannels);
    e->processo->setStandardErrorFile(pasta + "/stderr.txt");
    // a station waits for another's lock as long as the test waits for the stations: on a busy machine the others
    // take longer, and what is tested is that each waits its turn, not how long a turn takes
    e->processo->start(MOR3_ESTACAO, QStringList{"--pasta", pasta, "--banco", banco.Nome(), "--estacao",
                                                 QString::number(indice), "--espera-trava",
                                                 QString::number(kEsperaEstacoes)} +
                                         argumentos);
    return e;
}

// Waits until every station said `linha` (or ended); false after the time-out.
bool Espera(std::vector<std::unique_ptr<Estacao>>& estacoes, const QString& linha, int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        bool todas = true;
        for (auto& e : estacoes) {
            e->processo->waitForReadyRead(20);
            e->Le();
            todas = todas && (e->Disse(linha) || e->processo->state() == QProcess::NotRunning);
        }
        if (todas)
            return true;
        if (relogio.elapsed() > ms)
            return false;
    }
}

TEST(Estacoes, VariasEstacoesNaMesmaFila)
{
    const int n = qEnvironmentVariableIsSet("MOR3_ESTACOES") ? qEnvironmentVariableIntValue("MOR3_ESTACOES") : 4;
    const int operacoes = 20, movimentos = 10, orcamentos = 10;
    BancoServidor banco(n * operacoes);
    if (!banco.Motivo().isEmpty())
        GTEST_SKIP() << banco.Motivo().toStdString();
    const QString inicio = banco.Pasta() + "/inicio";
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 1; i <= n; ++i)
        estacoes.push_back(Inicia(banco, i, {"--operacoes", QString::number(operacoes), "--caixa",
                                             QString::number(movimentos), "--orcamentos", QString::number(orcamentos),
                                             "--inicio", inicio}));
    ASSERT_TRUE(Espera(estacoes, "PRONTO", 120000)) << "the stations did not come up";
    QFile(inicio).open(QIODevice::WriteOnly);   // all at once from here
    ASSERT_TRUE(Espera(estacoes, "FIM", kEsperaEstacoes)) << "the stations did not end";
    std::map<QString, int> feitas, tomadas;
    QStringList recusas, chavesCaixa, chavesOrcamento;
    for (auto& e : estacoes) {
        e->processo->waitForFinished(30000);
        e->Le();
        EXPECT_EQ(e->processo->exitCode(), 0);
        EXPECT_TRUE(e->Disse("FIM"));
        for (const QString& l : e->linhas) {
            const QStringList c = l.split('\t');
            const QString tipo = c.value(1), resultado = c.value(3);
            if (c[0] == "OPERACAO" && resultado == "feita") {
                ++feitas[tipo];
                if (tipo == "caixa")
                    chavesCaixa << c.value(2);
                else if (tipo == "orcamento")
                    chavesOrcamento << c.value(2);
            } else if (c[0] == "OPERACAO" && (tipo == "nota" || tipo == "fila") &&
                       (resultado == "tomada" || resultado == "interrompida")) {
                ++tomadas[tipo];   // another station took the order: its notice is read below
            } else if (c[0] == "OPERACAO") {
                recusas << tipo + " " + c.value(2) + " " + resultado;   // a failure, or a save that did not pass
            } else if (c[0] == "AVISO" && !c.value(1).startsWith("Atenção!") && !c.value(1).contains("retirado da fila")) {
                // the notice of the queue's receivables, and the order another station took meanwhile, are no refusal
                recusas << c.value(1);
            }
        }
    }
    EXPECT_EQ(recusas, QStringList());
    const qint64 notas = banco.Numero("select count(*) from ACEM1401");
    const qint64 fila = banco.Numero("select count(distinct NUMERO_DOCUMENTO) from ACRC5001 where CRSERIE = 'F'");
    const qint64 pares = banco.Numero("select count(*) from ACXM9201") / 2;
    const qint64 duplicados =
        banco.Numero("select (select count(*) from (select DOCUMENTO from ACEM1401 group by DOCUMENTO, SERIE_DOC, "
                     "LOCAL_DOC having count(*) > 1)) + (select count(*) - count(distinct CONTROLE) from ACXM9201) + "
                     "(select count(*) - count(distinct NUMERO_PEDIDO) from AVEC85OR) from RDB$DATABASE");
    EXPECT_GT(notas, 0);
    EXPECT_GT(feitas["nota"] + feitas["fila"], n * operacoes / 2);
    EXPECT_EQ(feitas["caixa"], n * movimentos);
    EXPECT_EQ(feitas["orcamento"], n * orcamentos);
    // what each station was told it stored is what the database holds, each number once
    chavesCaixa.sort();
    chavesOrcamento.sort();
    EXPECT_EQ(chavesCaixa, banco.Coluna("select CONTROLE || '/' || LANCAMENTO from ACXM9201 where CONTA = '000010' "
                                        "order by 1"));
    EXPECT_EQ(chavesOrcamento, banco.Coluna("select NUMERO_PEDIDO from AVEC85OR order by 1"));
    banco.ConfereConsistencia();
    EXPECT_EQ(banco.Valida(), "");
    const int pedidos = feitas["nota"] + feitas["fila"] + tomadas["nota"] + tomadas["fila"];
    std::printf("estações %d; operações %d: pedidos %d (notas %d, fila %d, %d com o pedido já tomado), movimentos de "
                "caixa %d, orçamentos %d; feitas %d; notas %lld, receber da fila %lld, pares de caixa %lld, recusas %lld, "
                "números duplicados %lld\n",
                n, pedidos + n * (movimentos + orcamentos), pedidos, feitas["nota"], feitas["fila"],
                tomadas["nota"] + tomadas["fila"], n * movimentos, n * orcamentos,
                feitas["nota"] + feitas["fila"] + feitas["caixa"] + feitas["orcamento"], notas, fila,
                pares, qint64(recusas.size()), duplicados);
    ::testing::Test::RecordProperty("estacoes", n);
    ::testing::Test::RecordProperty("operacoes", pedidos + n * (movimentos + orcamentos));
    ::testing::Test::RecordProperty("movimentos_caixa", feitas["caixa"]);
    ::testing::Test::RecordProperty("orcamentos", feitas["orcamento"]);
    ::testing::Test::RecordProperty("recusas", int(recusas.size()));
    ::testing::Test::RecordProperty("duplicados", int(duplicados));
}

// The stations' work lists: the items of `itens` dealt one by one to `n` stations, each its own list.
std::vector<QStringList> Reparte(const QStringList& itens, int n)
{
    std::vector<QStringList> listas(size_t(std::max(n, 1)));
    for (int i = 0; i < itens.size(); ++i)
        listas[size_t(i % n)] << itens[i];
    return listas;
}

// Runs one station per list at once on the run's database; each line it said, by station.
std::vector<QStringList> Roda(BancoServidor& banco, const QString& acao, const std::vector<QStringList>& listas,
                              const QString& pausa)
{
    const QString inicio = banco.Pasta() + "/inicio";
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (size_t i = 0; i < listas.size(); ++i)
        estacoes.push_back(Inicia(banco, int(i) + 1, {"--acao", acao, "--lista", listas[i].join(','), "--pausa", pausa,
                                                      "--inicio", inicio}));
    std::vector<QStringList> ditas;
    if (!Espera(estacoes, "PRONTO", 120000)) {
        ADD_FAILURE() << "the stations did not come up";
        return ditas;
    }
    QFile(inicio).open(QIODevice::WriteOnly);   // all at once from here
    EXPECT_TRUE(Espera(estacoes, "FIM", kEsperaEstacoes)) << "the stations did not end";
    for (auto& e : estacoes) {
        e->processo->waitForFinished(30000);
        e->Le();
        EXPECT_EQ(e->processo->exitCode(), 0);
        EXPECT_TRUE(e->Disse("FIM"));
        ditas.push_back(e->linhas);
    }
    return ditas;
}

// What the stations said of their work: the keys of what each stored, and everything else it reported or was
// shown but the questions of the work and its success messages.
struct Relato {
    QStringList chaves, recusas;
};
Relato Relata(const std::vector<QStringList>& ditas, const QString& sucesso)
{
    Relato r;
    for (const QStringList& linhas : ditas)
        for (const QString& l : linhas) {
            const QStringList c = l.split('\t');
            if (c[0] == "OPERACAO" && c.value(3) == "feita")
                r.chaves << c.value(2);
            else if (c[0] == "OPERACAO" || (c[0] == "AVISO" && !c.value(1).startsWith(sucesso)))
                r.recusas << c.mid(1).join(" ");
        }
    r.chaves.sort();
    return r;
}

// Several stations update the stock from their own orders at once (PVBAIXARIMPRIMIR "A": each exit document
// numbered after the highest of its series and branch), the orders of three customers, held a moment at every
// document line as over a slow link: each document has its own number, each order its one whole document with
// its lines and receivables, and no station was refused.
TEST(Estacoes, AtualizacaoDeEstoqueDeVariasEstacoes)
{
    const int n = qEnvironmentVariableIsSet("MOR3_ESTACOES") ? qEnvironmentVariableIntValue("MOR3_ESTACOES") : 4;
    const int porEstacao = 8;
    QStringList mais{"update EA set PVBAIXARIMPRIMIR = 'A', PVSERIE = null, NFCONFEREESTOQUE = null, UGLETRAPV = null"};
    for (const char* c : {"00002", "00003"})
        mais << QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, ESTADO, TIPO_CLIENTE) "
                        "values ('%1', 'Cliente %1', 'F', 'SP', '1')").arg(c);
    mais << "update AVEC8501 set CODIGO_CLIENTE = '0000' || (1 + mod(cast(NUMERO_PEDIDO as integer), 3))";
    BancoServidor banco(n * porEstacao, mais);
    if (!banco.Motivo().isEmpty())
        GTEST_SKIP() << banco.Motivo().toStdString();
    const QStringList pedidos = banco.Coluna("select NUMERO_PEDIDO from AVEC8501 order by NUMERO_PEDIDO");
    const auto ditas = Roda(banco, "estoque", Reparte(pedidos, n), "TdmGlobal.InseriItemAcem14it|***FIM|30");
    const Relato r = Relata(ditas, "Atualização efetuada com sucesso!");
    EXPECT_EQ(r.recusas, QStringList());
    // what each station was told it stored is what the database holds: every order with its own document
    EXPECT_EQ(r.chaves, banco.Coluna("select Ped.NUMERO_PEDIDO || '/' || Ped.MEDOCUMENTOATUALIZADO from AVEC8501 Ped "
                                     "join ACEM1401 Doc on Doc.COD_PEDIDO = Ped.NUMERO_PEDIDO and Doc.DOCUMENTO = "
                                     "cast(Ped.MEDOCUMENTOATUALIZADO as integer) where Ped.IMPRESSO_NF = 'S' order by 1"));
    EXPECT_EQ(r.chaves.size(), pedidos.size());
    const qint64 duplicados = banco.Numero("select count(*) from (select DOCUMENTO from ACEM1401 group by DOCUMENTO, "
                                           "SERIE_DOC, LOCAL_DOC having count(*) > 1)");
    EXPECT_EQ(banco.Coluna("select DOCUMENTO || ' ' || list(COD_PEDIDO) from ACEM1401 group by DOCUMENTO, SERIE_DOC, "
                           "LOCAL_DOC having count(*) > 1"),
              QStringList());
    // one document per order, with the order's lines and quantities, and titles summing to its total
    EXPECT_EQ(banco.Coluna("select Ped.NUMERO_PEDIDO || ' ' || (select count(*) from ACEM1401 Doc where Doc.COD_PEDIDO = "
                           "Ped.NUMERO_PEDIDO) from AVEC8501 Ped where (select count(*) from ACEM1401 Doc where "
                           "Doc.COD_PEDIDO = Ped.NUMERO_PEDIDO) <> 1"),
              QStringList());
    EXPECT_EQ(banco.Coluna("select Doc.DOCUMENTO || ' ' || It.COD from ACEM1401 Doc join AVEC85IT It on "
                           "It.NUMERO_PEDIDO = Doc.COD_PEDIDO where not exists (select 1 from ACEM14IT Mi where "
                           "Mi.DOCUMENTO = Doc.DOCUMENTO and Mi.SERIE = Doc.SERIE_DOC and Mi.MELOCAL = Doc.LOCAL_DOC and "
                           "Mi.COD_CLI = Doc.COD_CLI and Mi.VEITSEQUENCIA = It.COD and Mi.CODIGOPRODUTO = It.CODIGO and "
                           "Mi.QUNATIDADEPRODUTO = It.QUANTIDADE) or (select count(*) from ACEM14IT Mi where "
                           "Mi.DOCUMENTO = Doc.DOCUMENTO and Mi.SERIE = Doc.SERIE_DOC and Mi.MELOCAL = Doc.LOCAL_DOC) <> 3"),
              QStringList());
    EXPECT_EQ(banco.Coluna("select Doc.DOCUMENTO || ' ' || Doc.TOTAL_DOC || ' ' || coalesce((select "
                           "sum(Rec.VALOR_DOCUMENTO) from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = "
                           "lpad(cast(Doc.DOCUMENTO as varchar(9)), 6, '0') and Rec.CODIGO_CLIENTE = Doc.COD_CLI), 0) "
                           "from ACEM1401 Doc where round(Doc.TOTAL_DOC * 100) <> coalesce((select "
                           "round(sum(Rec.VALOR_DOCUMENTO) * 100) from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = "
                           "lpad(cast(Doc.DOCUMENTO as varchar(9)), 6, '0') and Rec.CODIGO_CLIENTE = Doc.COD_CLI), 0)"),
              QStringList());
    EXPECT_EQ(banco.Coluna("select EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)) "
                           "from ARQLOGEXCEPT"),
              QStringList());
    EXPECT_EQ(banco.Valida(), "");
    std::printf("estações %d; atualizações de estoque %lld: feitas %lld, recusas %lld, números repetidos %lld\n", n,
                qint64(pedidos.size()), qint64(r.chaves.size()), qint64(r.recusas.size()), duplicados);
    ::testing::Test::RecordProperty("estacoes", n);
    ::testing::Test::RecordProperty("recusas", int(r.recusas.size()));
    ::testing::Test::RecordProperty("duplicados", int(duplicados));
}

// Several stations settle over-paid instalments of the same two documents at once, each with a new credit for
// the excess numbered after the document's highest sequence, held a moment after each credit is written as
// over a slow link: every instalment is paid at its value with its credit of the excess, each credit under a
// sequence of its own, and no station was refused.
TEST(Estacoes, CreditoDoExcessoDeVariasEstacoes)
{
    const int n = qEnvironmentVariableIsSet("MOR3_ESTACOES") ? qEnvironmentVariableIntValue("MOR3_ESTACOES") : 4;
    const int porEstacao = 6, documentos = 2;
    QStringList mais{"update EA set AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'N', UGESPECIFICOEMPRESA = 0, "
                     "CXPREVISAOCONTACAD = 'N', UGFILTRAFILIAL = 'N'"},
        titulos;
    const int porDocumento = n * porEstacao / documentos;
    for (int s = 1; s <= porDocumento; ++s)
        for (int d = 1; d <= documentos; ++d) {
            const QString documento = QString("%1").arg(700 + d, 6, 10, QChar('0'));
            mais << QString("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, "
                            "SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, DATA_EMISSAO, "
                            "DATA_VENCIMENTO, CRSERIE) values ('%1', '00001', %2, '01', ' ', '2', 100, 110, current_date, "
                            "current_date + 30, 'F')")
                        .arg(documento)
                        .arg(s);
            titulos << documento + "/" + QString::number(s);
        }
    BancoServidor banco(0, mais);
    if (!banco.Motivo().isEmpty())
        GTEST_SKIP() << banco.Motivo().toStdString();
    const auto ditas =
        Roda(banco, "credito", Reparte(titulos, n), "[TdmGlobal.InseriParcelaReceber]|insert into ACRC5001|60");
    const Relato r = Relata(ditas, "Operação efetuada com sucesso!\\nCrédito documento: ");
    EXPECT_EQ(r.recusas, QStringList());
    // what each station was told it stored is what the database holds: a credit of the excess per instalment
    EXPECT_EQ(r.chaves, banco.Coluna("select NUMERO_DOCUMENTO || '/' || cast(SEQUENCIA as integer) from ACRC5001 where "
                                     "TIPO_DOCUMENTO = 'C' and SITUACAO_DOCUMENTO = 'C' and VALOR_DOCUMENTO = 10 order by 1"));
    EXPECT_EQ(r.chaves.size(), titulos.size());
    EXPECT_EQ(banco.Coluna("select NUMERO_DOCUMENTO || '/' || SEQUENCIA || ' ' || SITUACAO_DOCUMENTO || ' ' || VALOR_PAGO "
                           "from ACRC5001 where TIPO_DOCUMENTO = '2' and (SITUACAO_DOCUMENTO <> '*' or VALOR_PAGO <> 100)"),
              QStringList());
    EXPECT_EQ(banco.Coluna("select NUMERO_DOCUMENTO || ' ' || count(*) from ACRC5001 where TIPO_DOCUMENTO = 'C' group by "
                           "NUMERO_DOCUMENTO having count(*) <> " + QString::number(porDocumento)),
              QStringList());
    EXPECT_EQ(banco.Coluna("select EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)) "
                           "from ARQLOGEXCEPT"),
              QStringList());
    EXPECT_EQ(banco.Valida(), "");
    std::printf("estações %d; créditos do excesso %lld: feitos %lld, recusas %lld\n", n, qint64(titulos.size()),
                qint64(r.chaves.size()), qint64(r.recusas.size()));
    ::testing::Test::RecordProperty("estacoes", n);
    ::testing::Test::RecordProperty("recusas", int(r.recusas.size()));
}

// Steps of the invoice run, of the receivables split and of the cash save where a station dies: a trace line of
// the routine and its occurrence in the run.
struct PontoMorte {
    const char* nome;
    const char* acao;      // "nota": the order's invoices; "fila": its receivables from the queue; "caixa": a cash
                           // movement and its counterpart, under the order's number as its document
    const char* morte;     // TAG|TEXT|OCCURRENCE
    bool inteiro;          // killed after the commit: the document stands whole
};
const PontoMorte pontos[] = {
    {"primeiro_cabecalho", "nota", "TdmGlobal.InseriDocumentoAcem1401|***FIM|1", false},
    {"segunda_baixa", "nota", "TdmGlobal.SubtraiEstoque|Executou SPSUBTRAIESTOQUE|2", false},
    {"linhas_e_totais", "nota", "TfmNotaFiscal.EmissaoNotaFiscalSaida|Terminou de inserir a nota|1", false},
    {"primeira_parcela", "nota", "[TdmGlobal.DesdobraContasReceber]|Executou quReceber.post|1", false},
    {"parcela_da_segunda_nota", "nota", "[TdmGlobal.DesdobraContasReceber]|Executou quReceber.post|3", false},
    {"auditoria", "nota", "[TdmGlobal.GravaLog]|SP_ARQLOG|2", false},
    {"confirmada", "nota", "[TdmGlobal.UmaUnidade]|Confirmada: SP_GERA_NOTA_FISCAL|1", true},
    {"fila_primeira_parcela", "fila", "[TdmGlobal.DesdobraContasReceber]|Executou quReceber.post|1", false},
    {"fila_confirmada", "fila", "[TdmGlobal.UmaUnidade]|Confirmada: SP_CONTAS_RECEBER_FILA|1", true},
    {"caixa_primeira_linha", "caixa", "[TdmGlobal.quCXMovAfterPost]|Vai lançar contra-partida|1", false},
    {"caixa_contrapartida", "caixa", "[TdmGlobal.InseriCXMovimento]|Result:|1", false},
    {"caixa_auditoria", "caixa", "[TdmGlobal.GravaLog]|SP_ARQLOG|1", false},
    {"caixa_confirmada", "caixa", "[TdmGlobal.UmaUnidade]|Confirmada: SP_CXMOV_GRAVA|1", true},
};

TEST(Estacoes, EstacaoMortaNoMeioDeixaODocumentoInteiroOuNada)
{
    BancoServidor banco(int(std::size(pontos)));
    if (!banco.Motivo().isEmpty())
        GTEST_SKIP() << banco.Motivo().toStdString();
    int indice = 0;
    for (const PontoMorte& p : pontos) {
        SCOPED_TRACE(p.nome);
        const QString pedido = QString::number(50001 + indice);
        std::vector<std::unique_ptr<Estacao>> uma;
        uma.push_back(Inicia(banco, ++indice, {"--acao", p.acao, "--pedido", pedido, "--morte", p.morte}));
        ASSERT_TRUE(uma[0]->processo->waitForFinished(120000));
        uma[0]->Le();
        EXPECT_EQ(uma[0]->processo->exitStatus(), QProcess::CrashExit) << uma[0]->linhas.join("\n").toStdString();
        EXPECT_TRUE(uma[0]->Disse("MORTE")) << "the station never reached " << p.morte;
        const qint64 notas = banco.Numero("select count(*) from ACEM1401 where COD_PEDIDO = '" + pedido + "'");
        const qint64 titulos = banco.Numero("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '0" + pedido + "'");
        const QString estado = banco.Coluna("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'")
                                   .value(0);
        const qint64 movimentos = banco.Numero("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '" + pedido + "'");
        if (QString(p.acao) == "caixa")
            EXPECT_EQ(QString("%1 movimentos").arg(movimentos), p.inteiro ? "2 movimentos" : "0 movimentos");
        else if (!p.inteiro)
            EXPECT_EQ(QString("%1 notas, %2 títulos, fila %3").arg(notas).arg(titulos).arg(estado),
                      "0 notas, 0 títulos, fila N");
        else if (QString(p.acao) == "nota")
            EXPECT_EQ(QString("%1 notas, fila %2").arg(notas).arg(estado), "2 notas, fila S");
        else
            EXPECT_EQ(QString("%1 títulos, fila %2").arg(titulos).arg(estado), "2 títulos, fila S");
        banco.ConfereConsistencia();
    }
    EXPECT_EQ(banco.Valida(), "");
}

} // namespace
