// The queue's commands: the items view, taking orders out, unions, the split by location, the selection
// total, the load sequence, the whole-selection run, and the transfer of an invoice's goods.
#include "platform/ui/Busy.h"
#include "BancoNotaFiscal.h"
#include "core/uJanelasModulo.h"
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"

namespace {

using Fila = BancoNotaFiscal;

// The cases run against the sales queue, where IMPRESSO_NF on an order is 'N' while it waits, 'S'
// once invoiced and null when taken out. A search fills regras->quPedido, so orders added by SQL
// are seen after the next bbPesquisarClick. Commands then act on the current row, on the bookmarks
// that LinhasSelecionadas returns, or on the whole search. Results are read from the tables, the
// captions and tela, whose answers must be queued before the command that asks.
TEST_F(Fila, MostrarProdutosEPedidos)
{
    Pesquisa("00042");
    regras->dbgdNotaFiscalPedidoDblClick();
    EXPECT_EQ(regras->gbPesquisaPedido, "Total de Itens do Pedido de Venda: 3");
    EXPECT_TRUE(regras->bItensVisiveis);
    // The double click on the items goes back to the orders, and the caption has to follow.
    regras->dbgdItensPedidoDblClick();
    EXPECT_EQ(regras->gbPesquisaPedido, "Pedidos de Vendas na Fila de Impressão");
    EXPECT_FALSE(regras->bItensVisiveis);
}

TEST_F(Fila, RetirarDaFila)
{
    // The 3 is deliberately stale: the command must work out the reservation from the orders still
    // queued, which gives 0.
    Executa("update ACEC1101 set QTDE_PRODUCAO = 3 where CODIGO = 'P1'");   // what the queued order held
    Pesquisa("00042");
    regras->miPedRetirarFilaClick();
    // the reservation recomputed: no order in the queue holds P1
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 0);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Null and not 'S': the order leaves the queue without counting as invoiced.
    EXPECT_TRUE(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").isNull());
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 0");
    tela->Clear();
}

TEST_F(Fila, RetirarTodasAsDevolucoes)
{
    // The returns below name this supplier, so it is created first.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('F0001', 'Fornecedor', 'F')");
    for (int d : {1, 2, 3})
        Executa(QString("insert into ADEC01DE (DECODIGO, DELOCAL, FNCODIGO, DEFILAIMPRESSAO, DEVALORTOTAL) values "
                        "(%1, '01', 'F0001', 'N', 10)")
                    .arg(d));
    // Type 1 switches the search to the returns, whose queue mark is DEFILAIMPRESSAO.
    regras->rgTipo = 1;
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 3");
    // Works on everything the search found; no rows are selected here.
    regras->miPedRetirarTodosFilaClick();
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DEFILAIMPRESSAO is null"), 3);
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 0");
    tela->Clear();
}

// A union needs at least two orders. With one, the command reports it by a message and does not
// throw.
TEST_F(Fila, UnirUmSoPedidoNaoMudaNada)
{
    Pesquisa("00042");
    // Stands in for the rows marked in the grid; here it holds just the current one.
    regras->LinhasSelecionadas = [this] { return QList<db::Bookmark>{regras->quPedido.GetBookmark()}; };
    regras->miPedUnirPedidosClick(false);
    EXPECT_EQ(tela->LastMessage(), "Selecione mais de um pedido para realizar união.");
    EXPECT_EQ(Conta("select count(*) from AVEC8501"), 1);
    tela->Clear();
}

TEST_F(Fila, UniaoDosPedidosEmAbertoDoCliente)
{
    // The company's row keeps the password as a hash, so the test stores the hash and later types
    // the plain text.
    Empresa("PVUNIRSOMAR = 'A', SENHAMORREL = '" + os::HashPassword("especial", 1000) + "'");
    Pesquisa("00042");
    QStringList pedidos;
    // one open order only: nothing asked, the run goes on as usual
    EXPECT_FALSE(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos));
    // An empty history proves that no question was put for a single open order.
    EXPECT_EQ(tela->History().size(), 0);
    // A second open order of the same customer is what brings up the question.
    Pedido("00046");
    Item("00046", 1, "P2", 1, 25.50);
    const QString pergunta = "Aviso: Cliente possui Pedidos em Aberto e/ou Fila de Impressão.\rDeseja Unir os Pedidos "
                             "em aberto do Cliente e Gerar Nota Fiscal?";
    // The clerk agrees to the union but leaves the password box, which counts as a wrong password
    // and aborts the run.
    tela->AnswerQuestion("Sim", pergunta).Cancel(ui::PromptKind::Password);
    EXPECT_THROW(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rA senha informada é inválida!");
    // Clears the first attempt from the script before the second one is queued.
    tela->Clear();
    tela->AnswerQuestion("Sim", pergunta).AnswerPassword("especial");
    EXPECT_TRUE(regras->UnirPedidosEmAbertoCliente("00042", "00001", QDate::currentDate(), pedidos));
    // The numbers come back already in single quotes, the form in which an SQL list takes them.
    EXPECT_EQ(pedidos, QStringList({"'00042'", "'00046'"}));
    tela->Clear();
}

TEST_F(Fila, TotalDaSelecao)
{
    // Without a where clause this sets the one order present to 10; the next one adds 5.50, hence
    // 15,50.
    Executa("update AVEC8501 set VALOR_TOTAL = 10");
    Pedido("00047", ", VALOR_TOTAL", ", 5.50");
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    QList<db::Bookmark> todas;
    for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
        todas << regras->quPedido.GetBookmark();
    // The list is captured by reference, so clearing it below empties the selection without
    // installing a new callback.
    regras->LinhasSelecionadas = [&] { return todas; };
    EXPECT_EQ(regras->MostraPedidoTotalSelecionado(), "Valor Total Selecionado: R$ 15,50");
    todas.clear();
    // An empty selection gives a zero total, not an error or an empty text.
    EXPECT_EQ(regras->MostraPedidoTotalSelecionado(), "Valor Total Selecionado: R$ 0,00");
    tela->Clear();
}

TEST_F(Fila, SequenciaDeCargaPeloGerador)
{
    Pedido("00048");
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    QList<db::Bookmark> todas;
    for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
        todas << regras->quPedido.GetBookmark();
    regras->LinhasSelecionadas = [&] { return todas; };
    // A step of 0 reads the generator without moving it, so n is the last number handed out.
    const int n = Valor("select gen_id(GEN_VESEQCONTCARGA, 0) from RDB$DATABASE").toInt();
    regras->GerarSequnciadeCarga1Click();
    // One click takes one number for the whole selection: both orders carry n + 1.
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where VESEQCONTCARGA = " + QString::number(n + 1)), 2);
    regras->quPedido.First();
    todas = {regras->quPedido.GetBookmark()};
    // The second click takes the next number, n + 2, even for an order that already has one.
    regras->GerarSequnciadeCarga1Click();
    EXPECT_EQ(tela->LastMessage(), "Controle de Carga número: " + QString::number(n + 2) + " gerado com sucesso!");
    tela->Clear();
}

// The items lie in two locations and one has none. Items without a location form a group of their
// own, so the order becomes three.
TEST_F(Fila, SeparaPorLocalComItensSemLocal)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('001', 'Depósito 1')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('002', 'Depósito 2')");
    Executa("update AVEC85IT set LECODIGO = '001' where COD = 1");
    Executa("update AVEC85IT set LECODIGO = '002' where COD = 2");
    Executa("update AVEC85IT set LECODIGO = null where COD = 3");
    Pesquisa("00042");
    // Makes sure that the column really is null and was not filled in by the database; otherwise
    // the third group would prove nothing.
    ASSERT_EQ(Valor("select coalesce(LECODIGO, '<nulo>') from AVEC85IT where COD = 3").toString(), "<nulo>");
    regras->SepararPedidoLocalEstoque("00042");
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso. Foram gerados os pedidos: "));
    // Three order numbers in the message are separated by two commas, which gives three parts.
    EXPECT_EQ(tela->LastMessage().split(',').size(), 3);
    // The original order is replaced by the new ones, not kept beside them.
    EXPECT_EQ(Conta("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'"), 0);
    EXPECT_EQ(Conta("select count(*) from AVEC8501"), 3);
    // Still three items in all: they were moved, not copied.
    EXPECT_EQ(Conta("select count(*) from AVEC85IT"), 3);
    tela->Clear();
    Executa("update AVEC85IT set LECODIGO = '001'");
    Pedido("00049");
    Item("00049", 1, "P1", 1, 1);
    Executa("update AVEC85IT set LECODIGO = '001' where NUMERO_PEDIDO = '00049'");
    // With every item in the same location there is nothing to split, so the command aborts.
    EXPECT_THROW(regras->SepararPedidoLocalEstoque("00049"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Pedido não possui mais de um local de estoque.");
    tela->Clear();
}

TEST_F(Fila, GerarTodaSelecaoPulaOQueFalhaENomeiaNoFim)
{
    // This customer has no tax number and is made the company's CLCLIENTECF; order 00082 is given
    // to it so that its invoice fails.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, "
            "TIPO_CLIENTE) values ('00002', 'Consumidor', 'F', '', '', 'SP', '1')");
    Empresa("CLCLIENTECF = '00002'");
    Executa("delete from AVEC85IT");
    Executa("delete from AVEC8501");
    for (const char* p : {"00081", "00082", "00083"}) {
        Pedido(p);
        Item(p, 1, "P1", 1, 10.00);
    }
    Executa("update AVEC8501 set CODIGO_CLIENTE = '00002' where NUMERO_PEDIDO = '00082'");
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    // Questions that the script does not foresee are cancelled, so 00082 fails by itself and the
    // run can go on to 00083.
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar nota fiscal de todos pedidos pesquisados?");
    regras->GerarNFTodaSeleo1Click();
    // The inner select orders the rows before list() joins them, so the text can be compared. The
    // order that failed keeps 'N' between two invoiced ones.
    EXPECT_EQ(Valor("select list(NUMERO_PEDIDO || IMPRESSO_NF, ',') from (select * from AVEC8501 order by NUMERO_PEDIDO)")
                  .toString(),
              "00081S,00082N,00083S");
    EXPECT_EQ(tela->LastMessage(), "Pedidos não faturados: 00082");
    tela->Clear();
}

// The run shows its progress and stops between two orders when asked: the invoice under way is whole, those made
// stay, the orders not reached stay in the queue.
TEST_F(Fila, GerarTodaSelecaoCanceladaDeixaORestoNaFila)
{
    // a start while the run's window shows is a phase of it (each invoice's stock recompute): only the run's own
    // steps are counted
    struct Progresso final : ui::ProgressWindow {
        // fases counts the starts not yet finished: 1 is the run itself, and anything above it a
        // phase inside the run.
        int passos = 0, total = -1, fases = 0;
        QStringList textos;
        void Start(int t, const QString&) override
        {
            // The outermost start alone sets the total, so a nested phase cannot overwrite the 4
            // orders.
            if (fases++ == 0)
                total = t;
        }
        void Step(const QString& texto) override
        {
            // Steps of nested phases arrive with fases at 2 or more and are left out.
            if (fases == 1) {
                ++passos;
                textos << texto;
            }
        }
        void SetText(const QString&) override {}
        // Pairs with the increment in Start; without it the next order's step would be taken for a
        // nested one.
        void Finish() override { --fases; }
        // Turns true as soon as the second order is announced. That order is still completed, and
        // the run stops before the third.
        bool AbortRequested() const override { return passos >= 2; }   // the clerk cancels during the second
    } progresso;
    // The former window is kept because progresso lives on this function's stack and must not stay
    // installed after the case.
    ui::ProgressWindow* anterior = ui::SetProgressWindow(&progresso);
    Executa("delete from AVEC85IT");
    Executa("delete from AVEC8501");
    for (const char* p : {"00081", "00082", "00083", "00084"}) {
        Pedido(p);
        Item(p, 1, "P1", 1, 10.00);
    }
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar nota fiscal de todos pedidos pesquisados?");
    regras->GerarNFTodaSeleo1Click();
    ui::SetProgressWindow(anterior);
    EXPECT_EQ(progresso.total, 4);
    EXPECT_EQ(progresso.textos, (QStringList{"Pedido 00081 (1 de 4)", "Pedido 00082 (2 de 4)"}));
    // The first two orders are invoiced and the other two still wait, ready for another run.
    EXPECT_EQ(Valor("select list(NUMERO_PEDIDO || IMPRESSO_NF, ',') from (select * from AVEC8501 order by NUMERO_PEDIDO)")
                  .toString(),
              "00081S,00082S,00083N,00084N");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 2) << "each invoice whole, with its line";
    tela->Clear();
}

// One click over many orders frees each progress window as it closes: before, every order left one behind
// until the click ended.
TEST_F(Fila, GerarTodaSelecaoNaoAcumulaJanelas)
{
    Executa("delete from AVEC85IT");
    Executa("delete from AVEC8501");
    for (int n = 81; n <= 86; ++n) {
        const QString p = QString("000%1").arg(n);
        Pedido(p);
        Item(p, 1, "P1", 1, 10.00);
    }
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    // Deletions left pending by earlier work are carried out now, so their windows are not counted
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // the windows still alive, closed ones included, as long as no event loop ran
    const auto progresso = [] {
        int n = 0;
        // topLevelWidgets also lists hidden windows, so one that is closed but not yet freed still
        // counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == "SplashForm";
        return n;
    };
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar nota fiscal de todos pedidos pesquisados?");
    regras->GerarNFTodaSeleo1Click();
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 6);
    // Six orders were invoiced, so windows that piled up would show as about six; one at most may
    // remain.
    EXPECT_LE(progresso(), 1);
    tela->Clear();
}

TEST_F(Fila, ServicoDeColecaoFechadaNuncaAbreNota)
{
    // With one product allowed per invoice, a second item would normally need an invoice of its
    // own, which is what S1 must not cause.
    Empresa("NFDADOSRODAPE = 'L', PRODUTOSPORNOTAFISCAL = 1");
    Produto("S1");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'S1'");
    Executa("delete from AVEC85IT");
    Item("00042", 1, "P1", 1, 10.00);
    // The item's note is what sets this service apart as a closed collection.
    Item("00042", 2, "S1", 1, 5.00, ", OBS", ", 'COLECAO FECHADA'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 1);
    EXPECT_EQ(Valor("select CODIGOPRODUTO from ACEM14IT").toString(), "P1");
    // The item left out is not marked as invoiced either.
    EXPECT_TRUE(Valor("select VEITCONTROLENF from AVEC85IT where COD = 2").isNull());
    Pedido("00090");
    Item("00090", 1, "S1", 1, 5.00, ", OBS", ", 'COLECAO FECHADA'");
    // With nothing else on the order, the call still returns true, but a message says that no
    // products are pending and the invoice count stays at 1.
    ASSERT_TRUE(Gera("00090"));
    EXPECT_TRUE(tela->LastMessage().startsWith("Pedido de venda não possui produtos pendentes para emissão de Nota Fiscal."));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 1);
    tela->Clear();
}

// Two invoices share number 7 but differ in series and branch, so items fetched by number alone
// would bring P2 along.
TEST_F(Fila, TransferenciaLevaSoOsItensDoDocumentoListado)
{
    // Operation 8 has type '0', the type that the transfer insists on.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (8, '0', 'ENTRADA SEM BAIXA')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('009', 'Depósito 9')");
    for (const char* d : {"7, 'E1', '01', 'P1'", "7, '01', '02', 'P2'"}) {
        // Splitting gives number, series, branch and product, still quoted for the SQL below.
        const QStringList v = QString(d).split(", ");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (" + v[0] +
                ", " + v[1] + ", " + v[2] + ", '00001', 2, current_date)");
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                "QUNATIDADEPRODUTO, DATA) values (" + v[0] + ", " + v[1] + ", " + v[2] + ", '00001', 2, 0, " + v[3] +
                ", 4, current_date)");
    }
    regras->CarregaNF("7", "E1", "01", "2", "00001");
    ASSERT_EQ(regras->qnota.RecordCount(), 1);
    // The arguments are the number, the series, the target location and the operation of the
    // entry.
    regras->GravaTransferenciaEntrada("7", "E1", "009", "8");
    // The transfer is written as one new document of series TE, holding P1 alone.
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where SERIE_DOC = 'TE'"), 1);
    EXPECT_EQ(Valor("select list(CODIGOPRODUTO) from ACEM14IT where SERIE = 'TE'").toString(), "P1");
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso!\rDocumento Inserido:\rEntrada: "));
    tela->Clear();
    // Operation 2 is not of type '0', so the transfer is refused.
    EXPECT_THROW(regras->GravaTransferenciaEntrada("7", "E1", "009", "2"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação deve ser do tipo \"0 - Entrada Sem Baixa de Estoque\"");
    tela->Clear();
}

TEST_F(Fila, PesquisaDeSaidaRecusaSerieF)
{
    regras->EscolheDocumentoSaida = [](DocumentoEscolhido& d) {
        d = {.documento = "000005", .serie = "F", .operacao = "2", .parceiro = "00001", .filial = "01"};
        return true;
    };
    // Series F is refused with a message, and the query must not even be opened.
    regras->miPesquisarSaidaClick();
    EXPECT_EQ(tela->LastMessage(), "Documento não trata-se de uma nota fiscal válida.");
    EXPECT_FALSE(regras->qnota.Active());
    tela->Clear();
    ASSERT_TRUE(Gera("00042"));
    // Places the cursor on the invoice that the next command writes to.
    regras->qnota.First();
    regras->EscolheDocumentoSaida = [](DocumentoEscolhido& d) {
        d = {.documento = "000321", .serie = "01", .operacao = "2", .parceiro = "00001", .filial = "01"};
        return true;
    };
    regras->sbPesqDocSaidConsigClick();
    // The picked document's number is kept on the current invoice as a number, so "000321" is read
    // back as 321.
    EXPECT_DOUBLE_EQ(Valor("select QTDE_ANTERIOR_BALANCO from ACEM1401 where DOCUMENTO = 1").toDouble(), 321);
}

} // namespace

namespace {

// Each command checks its own ground first: the order check refuses the returns' queue, and the
// two invoice commands refuse when no invoice is loaded.
TEST_F(Fila, ConferenciaEObservacaoSemPedidoValido)
{
    regras->rgTipo = 1;
    regras->bbPesquisarClick();
    EXPECT_THROW(regras->miPedConferenciaClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Opção válida apenas para pedido de vendas.");
    EXPECT_THROW(regras->Conferncia1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma nota fiscal válida");
    EXPECT_THROW(regras->Observaodopedido1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Documento não possui observação do pedido");
    tela->Clear();
}

} // namespace
