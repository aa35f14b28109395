// The payment table on the order, the instalment simulation and the print queue with its reservation.
#include "BancoVendas.h"
#include "support/DesdobraGravado.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "finance/uServicosExternos.h"
#include <functional>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>
#include <string>

namespace {

// Takes an order through its payment table, the simulated instalments and the print queue,
// checking stored rows and the message shown at each refusal. The fixture's rows give two
// operations and payment table 01, and its helpers add orders, lines and product P1 as a case
// needs them. Options and rows changed by SQL come before the load or call that reads them, and an
// answer is queued before the call that asks. The queue cases also read the quantity reserved on
// P1, which must match the orders that are in the queue.
class Fila : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
    }
    // Adds to the base's rows instead of replacing them. Operation 1 has type '2' and operation 2
    // has type '1', the pair told apart by the cash and credit cases. Table 01 has a minimum of
    // 100 and a maximum of 0, which sets no upper limit.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')", "insert into AFVC0901 (COD_OP, TIPO_OP) values (2, '1')",
            "insert into AFVT0101 (CODIGO, DESCRICAO, VALOR_MINIMO, TVVALORMAXIMO) values ('01', '30 DIAS', 100, 0)"};
    }
    // Table 01 as a split reads it: one instalment 30 days after the issue, written unpaid.
    void TabelaDeUmaParcela()
    {
        Executa("update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '30', DIA_VARIAVEIL = '30', "
                "TVQUITARPARCELA = 'A' where CODIGO = '01'");
    }
    // The simulation's instalments: "sequence:value due/table/series/order/issue/situation".
    QStringList Simuladas(const QString& documento)
    {
        return Coluna(ConsultaParcelas(documento, {"TVCODIGO", "CRSERIE", "PEDIDO", "cast(DATA_EMISSAO as date)",
                                                   "SITUACAO_DOCUMENTO"}));
    }
    // extra and valores lengthen the column list and the value list, so they must match and each
    // begin with a comma, as in ", IMPRESSO_NF" with ", 'n'". Left empty, they add nothing.
    void Pedido(const QString& numero, double total, const QString& extra = {}, const QString& valores = {})
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                        "VALOR_TOTAL%1) values ('%2', '01', '0', '00001', '1', '01', %3%4)")
                    .arg(extra, numero)
                    .arg(total)
                    .arg(valores));
    }
    void Item(const QString& numero, int cod, double quantidade, const QString& extra = {}, const QString& valores = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT%1) values "
                        "('%2', %3, 'P%3', %4, 10, %4 * 10%5)")
                    .arg(extra, numero)
                    .arg(cod)
                    .arg(quantidade)
                    .arg(valores));
    }
    // Null and empty both read as "", the state of an order that is not in the queue.
    QString Situacao(const QString& numero)
    {
        return Valor("select coalesce(IMPRESSO_NF, '') from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'").toString();
    }
    // The product the reservation cases queue, 10 in stock.
    void ProdutoP1() { Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'Produto P1', 10)"); }
    // The quantity the orders in the queue hold of P1.
    double ReservadoP1() { return Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(); }
};

// ---------------------------------------------------------------- payment table
TEST_F(Fila, LimitesDaTabela)
{
    // 150 passes although the maximum is 0, while 50 falls under the minimum of 100 and aborts
    // with both limits and the value in the message.
    Vendas().PVValidaTabelaVencimento("01", 150);
    EXPECT_THROW(Vendas().PVValidaTabelaVencimento("01", 50), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possivel efetuar a venda com a tabela de vencimento selecionada!\n"
                                                     "Valor Mínimo: 100,00\nValor Máximo: 0,00\nValor Atual: 50,00"));
    // A total of zero passes despite the minimum, so an order without value yet is not stopped.
    Vendas().PVValidaTabelaVencimento("01", 0);
    Executa("update AFVT0101 set VALOR_MINIMO = 0");
    Vendas().PVValidaTabelaVencimento("01", 1);
}

TEST_F(Fila, ReprecificacaoPelaTabela)
{
    // The price is worked out from the product's 10 and the table's rates: 10 plus 10% is 11.00.
    Empresa("PVDESCACRESCTV = 'T'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'Parafuso', 10)");
    Executa("update AFVT0101 set ACRESCIMO = 10, DESCONTO = 0");
    Pedido("00042", 10);
    Item("00042", 1, 1);
    Vendas().AtualizaVendaItemPrecoTabelaVencimento("00042", "01");
    db::DataSet& it = Vendas().quVendaItem;
    EXPECT_DOUBLE_EQ(it.FieldByName("VALOR").AsFloat(), 11.00);
    // The second pass starts again from the product's price. Starting from the 11.00 already on
    // the line would add the 10% twice and miss the expected 10.45.
    Executa("update AFVT0101 set DESCONTO = 5");
    Vendas().AtualizaVendaItemPrecoTabelaVencimento("00042", "01");
    EXPECT_DOUBLE_EQ(it.FieldByName("VALOR").AsFloat(), 10.45);   // Trunc2Casas(11.00 x 0.95)
    EXPECT_DOUBLE_EQ(it.FieldByName("TOTAL_UNIT").AsFloat(), 10.45);
    // The order's total is brought up to date in the same call, with no reload by the caller.
    EXPECT_DOUBLE_EQ(Vendas().quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 10.45);
}

TEST_F(Fila, DescontoLimitadoPelaTabelaRecalculaOsTotais)
{
    Empresa("PRGRUPODESCONTO = 'T', PVDESCACRESCTV = 'N'");
    Executa("update AFVT0101 set DESCONTO = 5");
    Pedido("00042", 0);
    Item("00042", 1, 10, ", DESCONTO", ", 8");
    Item("00042", 2, 10, ", DESCONTO", ", 3");
    Executa("update AVEC85IT set TOTAL_UNIT = 97 where COD = 2");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().quVenda.Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja calcular valores dos produtos");
    // Setting the field on the order in edit sets off the ceiling check, before any post. The
    // question queued above is declined, so prices are not worked out again and just the discount
    // changes.
    Vendas().quVenda.FieldByName("TABELA_VENCIMENTO").SetAsString("01");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Os itens com desconto maior que o permitido pela tabela de vencimento "
                                                     "foram alterados! Pressione qualquer tecla para continuar."));
    Vendas().quVenda.Post();
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where COD = 1").toDouble(), 5);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where COD = 1").toDouble(), 95);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where COD = 2").toDouble(), 3);
    // The order started with a total of 0, so 95 + 97 = 192 shows that it was summed again from
    // the lines.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501").toDouble(), 95 + 97);
}

// vezes and dias are text because they go into the table as typed, leading zeros included; an
// empty mensagem means that the check must pass.
struct CasoOperacaoTabela {
    const char* nome;
    const char* opcao;
    const char* operacao;
    const char* vezes;
    const char* dias;
    const char* mensagem;   // "" passes
};

class OperacaoTabela : public Fila, public ::testing::WithParamInterface<CasoOperacaoTabela> {};

TEST_P(OperacaoTabela, DiasIniciaisComoNumero)
{
    const CasoOperacaoTabela& c = GetParam();
    Empresa(QString("PVVENDAOPTV = '%1'").arg(c.opcao));
    Executa(QString("update AFVT0101 set QUANTAS_VEZES = '%1', DIA__INICIAL = '%2'").arg(c.vezes, c.dias));
    Pedido("00042", 10);
    // The operation is replaced after the insert, as Pedido writes 1, and before the load, since
    // the check takes no arguments and reads the loaded order.
    Executa(QString("update AVEC8501 set OPERACAO = '%1'").arg(c.operacao));
    Vendas().CarregaPedidoVenda("00042");
    if (QString(c.mensagem).isEmpty()) {
        Vendas().PVValidacaoOperacaoTabela();
    } else {
        EXPECT_THROW(Vendas().PVValidacaoOperacaoTabela(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    }
}

// Days count as numbers: "030" is 30 and so credit, "00" is 0 and so cash. Under 'V', operation 2
// refuses credit and operation 1 refuses cash. Under 'S', three instalments are refused but a
// single one passes, even at 30 days.
INSTANTIATE_TEST_SUITE_P(
    Casos, OperacaoTabela,
    ::testing::Values(CasoOperacaoTabela{"trinta_com_zero_a_esquerda", "V", "2", "1", "030",
                                         "Não é possível vender à prazo com essa operação."},
                      CasoOperacaoTabela{"a_vista_zero_zero", "V", "2", "1", "00", ""},
                      CasoOperacaoTabela{"a_vista_em_operacao_a_prazo", "V", "1", "1", "0",
                                         "Não é possível vender à vista com essa operação."},
                      CasoOperacaoTabela{"S_parcelado", "S", "2", "3", "30",
                                         "Não é possível vender à prazo para esse cliente."},
                      CasoOperacaoTabela{"S_uma_parcela", "S", "2", "1", "30", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Fila, DiasDeVencimentoDoDocumento)
{
    // With 'N' the days are worked out from the titles instead of showing the table's description.
    Executa("update AFVT0101 set TVMOSTRADESCRICAO = 'N'");
    // Sequence 2 is inserted before 1 to show that the result is sorted. From 1 January 2026 to 31
    // January is 30 days and to 2 March is 60, giving " 30,60 Dias" with its leading space.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
            "DATA_VENCIMENTO) values ('00001', '000009', 2, '01', '2026-01-01', '2026-03-02')");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
            "DATA_VENCIMENTO) values ('00001', '000009', 1, '01', '2026-01-01', '2026-01-31')");
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000009", "00001", "01", "01"), " 30,60 Dias");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
            "DATA_VENCIMENTO) values ('00001', '000010', 1, '01', '2026-01-01', '2026-01-01')");
    // The one title falls due on its issue date, 0 days, so there is no day to list and the
    // table's description comes back instead.
    EXPECT_EQ(Vendas().RetornaDiasVencimento("000010", "00001", "01", "01"), "30 DIAS");
}

// ---------------------------------------------------------------- simulation
TEST_F(Fila, SimulacaoAutomaticaGuardaEConfere)
{
    Empresa("CRSALVASIMULA = 'S'");
    TabelaDeUmaParcela();
    Pedido("0012345", 100.004);
    Vendas().CarregaPedidoVenda("0012345");
    // Declining the view lets the simulation finish without opening the instalment window.
    tela->AnswerQuestion("Não", "visualizar parcelamento");
    Vendas().PVSimularParcelamento(true);
    // S + the order's last five digits: the total in one instalment of table 01 (100.004 kept to the cent),
    // due 30 days after today, series F, kept under "V"
    const QString hoje = DiaGravado(QDate::currentDate());
    EXPECT_EQ(Simuladas("S12345"), QStringList{"1:100.00 " + DiaGravado(QDate::currentDate().addDays(30)) +
                                               "/01/F/0012345/" + hoje + "/V"});
    // the simulation made today for the order's total and table fits (100.004 and 100.00 are equal)
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 100.00, OBSERVACAO = 'guardada'");
    // The check signals trouble by throwing, so returning at all is the pass here. The word put in
    // OBSERVACAO above marks the row, and a new split would write rows without it.
    Vendas().PVVerificaSimulacaoDiferenteCR("0012345");
    // the same table again: kept, not split again
    Vendas().PVSimularParcelamento(true);
    EXPECT_EQ(Coluna("select OBSERVACAO from ACRC5001"), QStringList{"guardada"});
    // a simulation of yesterday blocks the queue
    Executa("update ACRC5001 set DATA_EMISSAO = current_date - 1");
    // Value and table still fit; the issue date of yesterday alone makes the check abort.
    EXPECT_THROW(Vendas().PVVerificaSimulacaoDiferenteCR("0012345"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Data de Emissão das parcelas simuladas difere da Data Atual! Operação abortada."));
    // Under 'R' the same day-old simulation no longer stops the order.
    Empresa("CRSALVASIMULA = 'R'");
    Vendas().PVVerificaSimulacaoDiferenteCR("0012345");
}

TEST_F(Fila, OutraTabelaRefazASimulacaoSobV)
{
    Empresa("CRSALVASIMULA = 'V'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('02', '60 DIAS')");
    TabelaDeUmaParcela();
    Pedido("00042", 100);
    // The stored simulation has the order's value and today's date and differs just in its table,
    // 02 against 01, which is enough to have it made again.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "TVCODIGO, DATA_EMISSAO) values ('00001', 'S00042', 1, '01', 100, '02', current_date)");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion("Não", "visualizar parcelamento");
    Vendas().PVVerificaSimulacaoDiferenteCR("00042");
    // The first message is compared because the new split may show others after it. The text
    // speaks of the value although it is the table that differs here.
    EXPECT_EQ(tela->MessageTexts().first(), QString::fromUtf8("O valor de simulação do parcelamento difere do total do "
                                                              "pedido. O parcelamento será realizado novamente. "));
    // split once again on the order's table 01: the 100 in one instalment due 30 days after today
    EXPECT_EQ(Coluna(ConsultaParcelas("S00042", {"TVCODIGO"})),
              QStringList{"1:100.00 " + DiaGravado(QDate::currentDate().addDays(30)) + "/01"});
}

// An order with no total has nothing to split, so the call deals with the earlier simulation
// instead.
TEST_F(Fila, SimulacaoDeTotalZeroApagaOuMarcaAAnterior)
{
    Pedido("00042", 0);
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) values "
            "('00001', 'S00042', 1, '01', 50)");
    Vendas().CarregaPedidoVenda("00042");
    // 'I' runs first because it keeps the row and marks it 'V'; 'N' deletes it and would leave
    // nothing to mark.
    Empresa("CRSALVASIMULA = 'I'");
    Vendas().PVSimularParcelamento(true);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001").toString(), "V");
    Empresa("CRSALVASIMULA = 'N'");
    Vendas().PVSimularParcelamento(true);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 0);
}

TEST_F(Fila, AproveitamentoRenumeraParcelasEPrevisao)
{
    // the instalment view is the auxiliary windows': record the titles the split loaded for it
    QString mostrado;
    // The hook is shared by the whole program, so the old one is kept to be put back. The
    // replacement opens no window and notes the document number loaded at the moment the view
    // would appear.
    const auto antigo = ServicosExternosFinanceiro().MostraParcelamento;
    ServicosExternosFinanceiro().MostraParcelamento = [&mostrado](bool) {
        mostrado = dmFinanceiro()->quReceber.FieldByName("NUMERO_DOCUMENTO").AsString();
    };
    // The destructor restores the hook on any way out, an exception included. Left in place, the
    // replacement would write to a local variable that no longer exists.
    struct Repoe {
        std::function<void(bool)> a;
        ~Repoe() { ServicosExternosFinanceiro().MostraParcelamento = a; }
    } repoe{antigo};
    for (int s : {1, 2})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                        "SITUACAO_DOCUMENTO, DATA_EMISSAO) values ('00001', 'S00042', %1, '01', 'V', '2026-01-05')")
                    .arg(s));
    // A forecast row under the simulated number must follow the instalments to the real document.
    Executa("insert into ACXC94XP (XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, XPID) values (1, 'S00042', '00001', '01', 'R')");
    tela->AnswerQuestion("Sim", "Deseja mostrar desdobramento?");
    // The simulated S00042 becomes 000777: both instalments take the new number and series 01,
    // lose their 'V' and get today's issue date.
    Vendas().CRVerificaAproveitamentoSimulacao("S00042", "000777", "00001", "1", "01", "01");
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000777' and SITUACAO_DOCUMENTO is null and "
                    "CRSERIE = '01' and cast(DATA_EMISSAO as date) = current_date").toInt(), 2);
    EXPECT_EQ(Valor("select XPDOCUMENTO from ACXC94XP").toString(), "000777");
    // The question shows the simulation's old issue date, day first, so the user can judge how old
    // it is.
    EXPECT_TRUE(tela->History().last().text.contains("Emissão: 05/01/2026"));
    // The view must find the titles under their new number, so the renumbering comes before it is
    // opened.
    EXPECT_EQ(mostrado, "000777");
}

// ---------------------------------------------------------------- queue
TEST_F(Fila, LimitesDaTabelaNaFila)
{
    ProdutoP1();
    Empresa("PVBLOQMINMAXTABVENC = 'S'");
    // With a maximum of 200 both limits can be tried, and both are inclusive: 100 and 200 enter
    // the queue, 99.99 does not.
    Executa("update AFVT0101 set TVVALORMAXIMO = 200");
    Pedido("00042", 100);
    Item("00042", 1, 1);
    EXPECT_TRUE(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(Situacao("00042"), "N");
    Pedido("00043", 200);
    Item("00043", 1, 2);
    EXPECT_TRUE(Vendas().EnviaPedidoFilaAbreNota("00043"));
    Pedido("00044", 99.99);
    // The 4 units would raise the reserved quantity from 3 to 7 if the refused order reserved
    // anything before the limit check.
    Item("00044", 1, 4);
    EXPECT_THROW(Vendas().EnviaPedidoFilaAbreNota("00044"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Envio para a fila abortado! Valor do pedido é menor que o valor "
                                                     "mínimo estabelecido no cadastro dessa tabela de vencimento."));
    EXPECT_EQ(Situacao("00044"), "");
    // the two queued orders reserve their P1 (1 + 2), the refused one nothing
    EXPECT_DOUBLE_EQ(ReservadoP1(), 3);
}

TEST_F(Fila, PedidoNaFilaPerguntaSeRetira)
{
    ProdutoP1();
    Empresa("PRLOTERESERVA = 'S'");
    // The lower-case 'n' already counts as being in the queue, so sending the order again asks
    // whether to take it out.
    Pedido("00042", 10, ", IMPRESSO_NF", ", 'n'");
    Item("00042", 1, 5);
    Executa("update ACEC1101 set QTDE_PRODUCAO = 5 where CODIGO = 'P1'");   // what the queued order held
    Executa("insert into AUGC50NS (NSCODIGO, VECODIGO, NSMOVIMENTO) values (1, '00042', 'B')");
    Executa("insert into AUGC50NS (NSCODIGO, VECODIGO, NSMOVIMENTO) values (2, '00042', null)");
    tela->AnswerQuestion("Sim", "O pedido já encontra-se na fila");
    // False means that the order did not enter the queue: with "Sim" it was taken out, its mark is
    // cleared and its lots are released.
    EXPECT_FALSE(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(Situacao("00042"), "");
    // Lots marked 'B' and lots with no mark both end as 'N'.
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSMOVIMENTO = 'N'").toInt(), 2);
    EXPECT_DOUBLE_EQ(ReservadoP1(), 0);   // taken out, it holds nothing
}

// The reservation refuses an order that leaves P1 negative (10 in stock, 11 asked, no negative stock accepted).
TEST_F(Fila, ReservaRecusadaDeixaPedidoELotesAbertos)
{
    ProdutoP1();
    // With negative stock not accepted there is no question to answer: 10 - 11 is below zero and
    // the reservation refuses the order outright.
    Empresa("PRLOTERESERVA = 'S', ACEITA_NEGATIVO = 'N', PRSEMRESERVA = 'N'");
    Pedido("00042", 10);
    Item("00042", 1, 11);
    Executa("insert into AUGC50NS (NSCODIGO, VECODIGO, NSMOVIMENTO) values (1, '00042', 'N')");
    EXPECT_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("O produto P1 possui quantidade reservada negativa! Operação abortada.")));
    // The product's own message comes first and the general one last. Just its beginning is
    // compared, since details may follow it.
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível Atualizar Reserva de Estoque.")));
    // A refusal must leave no half-done work: the order has no queue mark and its lot keeps the
    // 'N' it had.
    EXPECT_EQ(Situacao("00042"), "");
    EXPECT_EQ(Valor("select NSMOVIMENTO from AUGC50NS").toString(), "N");
}

// The user refuses to go on with P1 negative: the reservation ends quietly and the queue says so once.
TEST_F(Fila, ReservaAbortadaAvisaSemOTextoDoAbort)
{
    ProdutoP1();
    // Under 'A' negative stock is the user's choice, so the same shortage leads to a question
    // instead of a refusal.
    Empresa("ACEITA_NEGATIVO = 'A'");
    Pedido("00042", 10);
    Item("00042", 1, 11);
    tela->AnswerQuestion(QString::fromUtf8("Não"), "possui quantidade reservada negativa. Deseja continuar?");
    EXPECT_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"), db::EAbort);
    // The whole text is compared, so nothing may be added after it when the user was the one to
    // stop.
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível Atualizar Reserva de Estoque."));
    for (const QString& m : tela->MessageTexts())
        EXPECT_FALSE(m.contains("Operation aborted")) << m.toStdString();
    EXPECT_EQ(Situacao("00042"), "");
}

TEST_F(Fila, OrcamentoEPendenciaRecusadosDepoisDasPerguntas)
{
    Empresa("PVPARCIALUNICO = 'G'");
    Pedido("00042", 10);
    Executa("update AVEC8501 set AUX2 = '1'");
    Item("00042", 1, 0, ", VEITENTREGATOTAL", ", 5");
    Item("00042", 2, 3, ", VEITENTREGATOTAL", ", 5");
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Gerar novo pedido com o saldo?");
    // The queued question is answered before the quotation is refused, so the clean-up of the
    // lines must wait until the refusals are past.
    EXPECT_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de "
                                                     "Vendas para verificar consistência de estoque e tentar novamente"));
    // the refused order keeps its items as they were
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGATOTAL from AVEC85IT where COD = 2").toDouble(), 5);
    // Now a sales order, but on the pending operation 00000, it gets past the first refusal and
    // meets the second. The question comes up again, so its answer is queued again.
    Executa("update AVEC8501 set AUX2 = '0', OPERACAO = '00000'");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Gerar novo pedido com o saldo?");
    EXPECT_THROW(Vendas().EnviaPedidoFilaAbreNota("00042"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Pendência não pode gerar nota fiscal. Verificar a operação "
                                                     "correta e tentar novamente"));
    // a sales order passes: the item without quantity goes, the requested total comes down to the quantity
    Executa("update AVEC8501 set OPERACAO = '1'");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Gerar novo pedido com o saldo?");
    EXPECT_TRUE(Vendas().EnviaPedidoFilaAbreNota("00042"));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGATOTAL from AVEC85IT where COD = 2").toDouble(), 3);
}

TEST_F(Fila, MarcaDoDocumentoEReabertura)
{
    Pedido("00042", 10);
    // The third argument decides: "Outro" leaves the order unmarked and "Saida" marks it 'S'.
    Vendas().AtualizaPedidoImpresso("01", "00042", "Outro");
    EXPECT_EQ(Situacao("00042"), "");
    Vendas().AtualizaPedidoImpresso("01", "00042", "Saida");
    EXPECT_EQ(Situacao("00042"), "S");

    Empresa("PVPARCIALUNICO = 'S'");
    // The line starts as fully delivered by document 000100, the state that reopening has to undo.
    Item("00042", 1, 5, ", VEITENTREGADOCUMENTO, VEITENTREGAQUANTIDADE, VEITENTREGA", ", '000100', 5, 'E'");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO) values "
            "(100, '01', '01', '00001', 1, '00042')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
            "VEITSEQUENCIA, QUNATIDADEPRODUTO) values (100, '01', '01', '00001', 1, 1, 'P1', 1, 5)");
    // Reopening for document 000100 clears the order's mark and takes back the delivery: the line
    // goes from 'E' with 5 to 'I' with 0, as no other document delivered any of it.
    Vendas().AbreSituacaoPedidoVenda("00042", "000100", "01", "00001", "1", "01", false);
    EXPECT_EQ(Situacao("00042"), "");
    EXPECT_EQ(Valor("select VEITENTREGA || '|' || cast(VEITENTREGAQUANTIDADE as integer) from AVEC85IT").toString(), "I|0");

    // a second document of the order, not cancelled, keeps its delivered quantity
    Executa("update AVEC85IT set VEITENTREGADOCUMENTO = '000100', VEITENTREGA = 'E', VEITENTREGAQUANTIDADE = 5");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO) values "
            "(101, '01', '01', '00001', 1, '00042')");
    // Document 101 delivered 2 of the same line. After 100 is reopened the line falls from 5 to
    // those 2 and not to 0, so the delivered quantity comes from the documents that remain.
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
            "VEITSEQUENCIA, QUNATIDADEPRODUTO) values (101, '01', '01', '00001', 1, 1, 'P1', 1, 2)");
    Vendas().AbreSituacaoPedidoVenda("00042", "000100", "01", "00001", "1", "01", false);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT").toDouble(), 2);
}

} // namespace
