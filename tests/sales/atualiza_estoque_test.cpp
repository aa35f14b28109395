// The stock update of a sales order on a real database, with no window open: the refusals of the checks,
// the document number, the items the document takes, the band complement and the per-item discount, the
// commission titles and receivables as a recording stand-in sees them, and the whole unit rolled back after
// a refusal or a failing item.
#include "BancoVendas.h"
#include "support/DesdobraGravado.h"
#include "finance/dmFinanceiro.h"
#include <stdexcept>
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "sales/uVendasEstoque.h"
#include "shared/uGlobal.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "support/OutraEstacao.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <string>

namespace {

class AtualizaEstoque : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        Empresa("CLAPENASPERMITIDO = 'N', NFCONFEREESTOQUE = 'N', PVBAIXARIMPRIMIR = 'N', UGLETRAPV = null, "
                "UGLETRA = null, PVSERIE = null, I_CR = 'N', PVCONTACOMISSAO = 'N', CRSALVASIMULA = 'N', "
                "I_PEDIDOS = 'N', PVQUANTIDADE = 'N', PVPARCIALUNICO = 'N', SENHAATUALIZAPV = null");
    }
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')",
            "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA) values "
            "('P1', 'Produto P1', 10, 4, 'UN')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P2', 'Produto P2', 5, "
            "'UN')",
            // the receivables in one instalment 30 days after the issue, written unpaid
            "update AFVT0101 set QUANTAS_VEZES = 1, DIA__INICIAL = '30', DIA_VARIAVEIL = '30', "
            "TVQUITARPARCELA = 'A' where CODIGO = '01'"};
    }
    int Titulos() { return Valor("select count(*) from ACRC5001").toInt(); }
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, VALOR_TOTAL" + colunas + ") values ('" + numero +
                "', '01', '0', '00001', '1', '01', current_date, 100" + valores + ")");
    }
    void Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
              const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT%1) values "
                        "('%2', %3, '%4', %5, %6, %7%8)")
                    .arg(colunas, numero)
                    .arg(cod)
                    .arg(produto)
                    .arg(quantidade)
                    .arg(valor)
                    .arg(quantidade * valor)
                    .arg(valores));
    }
    // Runs the update; `abortou` tells whether it ended the caller's action.
    bool Roda(const QString& numero, const OpcoesEstoque& o)
    {
        abortou = false;
        try {
            return Estoque(numero, o);
        } catch (const db::EAbort&) {
            abortou = true;
            return false;
        }
    }
    int Documentos() { return Valor("select count(*) from ACEM1401").toInt(); }
    int ItensDocumento() { return Valor("select count(*) from ACEM14IT").toInt(); }
    static OpcoesEstoque Simples()
    {
        OpcoesEstoque o;
        o.bGerarContasReceber = true;
        return o;
    }
    bool abortou = false;
};

// ---------------------------------------------------------------- refusals: nothing written
struct CasoRecusaEstoque {
    const char* nome;
    const char* preparo;       // statement run after the order 00123 and its item exist ("" none)
    const char* empresa;       // company parameters ("" none)
    bool semItens, faixa;
    const char* mensagem;
};
class RecusaEstoque : public AtualizaEstoque, public ::testing::WithParamInterface<CasoRecusaEstoque> {};

TEST_P(RecusaEstoque, MostraAMensagemENadaGrava)
{
    const CasoRecusaEstoque& c = GetParam();
    Pedido("00123");
    if (!c.semItens)
        Item("00123", 1, "P1", 2, 10);
    if (*c.preparo)
        Executa(c.preparo);
    if (*c.empresa)
        Empresa(c.empresa);
    OpcoesEstoque o = Simples();
    o.bComplementoFaixa = c.faixa;
    const int antes = Documentos();
    EXPECT_FALSE(Roda("00123", o));
    EXPECT_TRUE(abortou);
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(QString::fromUtf8(c.mensagem)))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(Documentos(), antes);
    EXPECT_EQ(ItensDocumento(), 0);
    EXPECT_TRUE(Valor("select MEDOCUMENTOATUALIZADO from AVEC8501 where NUMERO_PEDIDO = '00123'").isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaEstoque,
    ::testing::Values(
        CasoRecusaEstoque{"sem_itens", "", "", true, false, "Pedido de venda não possui itens!"},
        CasoRecusaEstoque{"cancelado", "update AVEC8501 set IMPRESSO_NF = 'C'", "", false, false,
                   "Pedido Cancelado não pode atualizar estoque!"},
        CasoRecusaEstoque{"pendencia", "update AVEC8501 set OPERACAO = '00000'", "", false, false,
                   "Operação Pendência não pode gerar nota fiscal"},
        CasoRecusaEstoque{"orcamento", "update AVEC8501 set AUX2 = '1'", "", false, false,
                   "Orçamento não pode gerar nota fiscal"},
        CasoRecusaEstoque{"sem_entrega_imediata", "update AVEC85IT set VEITENTREGA = 'F'", "I_PEDIDOS = 'S'", false, false,
                   "Não há itens para entrega imediata!"},
        CasoRecusaEstoque{"fracao_de_faixa_1", "update AVEC85IT set AUX2 = 1", "", false, true,
                   "Fração de faixa inválida no item 1."},
        CasoRecusaEstoque{"ja_atualizado",
                   "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO, "
                   "ENTRADA_SAIDA) values (500, 'F', '01', '00001', 1, '00123', 'S')",
                   "", false, false, "Pedido já foi atualizado no estoque!"},
        CasoRecusaEstoque{"total_zero", "update AVEC8501 set VALOR_TOTAL = 0", "", false, false, "Valor Inválido"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the document number
struct CasoNumeroEstoque {
    const char* nome;
    const char* pedido;
    const char* empresa;
    const char* existente;     // a document already in series F of branch 01 ("" none)
    const char* esperado;
};
class NumeroDocumento : public AtualizaEstoque, public ::testing::WithParamInterface<CasoNumeroEstoque> {};

TEST_P(NumeroDocumento, EscritoComOsItensEOPedidoMarcado)
{
    const CasoNumeroEstoque& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    if (*c.existente)
        for (const QString& d : QString(c.existente).split(','))
            Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) "
                    "values (" + d + ", 'F', '01', '00001', 1, 'S')");
    Pedido(c.pedido);
    Item(c.pedido, 1, "P1", 2, 10);
    Item(c.pedido, 2, "P2", 1, 5);
    EXPECT_TRUE(Roda(c.pedido, Simples()));
    EXPECT_FALSE(abortou);
    const QString pedido = QString("'%1'").arg(c.pedido);
    EXPECT_EQ(Valor("select DOCUMENTO from ACEM1401 where COD_PEDIDO = " + pedido).toInt(),
              QString(c.esperado).toInt());
    EXPECT_EQ(Valor("select MEDOCUMENTOATUALIZADO from AVEC8501 where NUMERO_PEDIDO = " + pedido).toString(),
              c.esperado);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = " + pedido).toString(), "S");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = " + QString(c.esperado)).toInt(), 2);
    EXPECT_EQ(Valor("select list(SEQUENCIA || ':' || CODIGOPRODUTO || ':' || VEITSEQUENCIA, ',') from "
                    "(select * from ACEM14IT where DOCUMENTO = " + QString(c.esperado) + " order by SEQUENCIA)")
                  .toString(),
              "1:P1:1,2:P2:2");
    EXPECT_EQ(Valor("select VECODIGO from ACEM14IT where SEQUENCIA = 1 and DOCUMENTO = " + QString(c.esperado))
                  .toString(),
              c.pedido);
    EXPECT_EQ(Valor("select MEITCFOP from ACEM14IT where SEQUENCIA = 1 and DOCUMENTO = " + QString(c.esperado))
                  .toString(),
              "1");
    EXPECT_EQ(Valor("select VEITENTREGADOCUMENTO from AVEC85IT where COD = 1 and NUMERO_PEDIDO = " + pedido)
                  .toString()
                  .toInt(),
              QString(c.esperado).toInt());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização efetuada com sucesso!"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroDocumento,
    ::testing::Values(CasoNumeroEstoque{"numero_do_pedido", "00123", "", "", "000123"},
                      CasoNumeroEstoque{"sem_a_letra_da_filial", "A0123", "UGLETRA = 'A'", "", "000123"},
                      CasoNumeroEstoque{"seguinte_da_serie", "00123", "PVBAIXARIMPRIMIR = 'A'", "41", "000042"},
                      CasoNumeroEstoque{"primeiro_livre_depois_de_999999", "00123", "PVBAIXARIMPRIMIR = 'A'",
                                 "999999,1,2,4", "000003"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the series asked
// Under "E" the stock check is for common users only, and it asks instead of refusing.
TEST_F(AtualizaEstoque, ConferenciaDeEstoqueSoParaUsuarioComum)
{
    Empresa("NFCONFEREESTOQUE = 'E'");
    Executa("update ACEC1101 set ESTOQUE = 0 where CODIGO = 'P1'");
    const struct {
        const char* usuario;
        const char* pedido;
    } casos[] = {{"SYSDBA", "00123"}, {"JOAO", "00124"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        Pedido(c.pedido);
        Item(c.pedido, 1, "P1", 2, 10);
        tela->Clear();
        IbUserName = c.usuario;
        const bool comum = QString(c.usuario) == "JOAO";
        if (comum)
            tela->AnswerQuestion("Sim", "não possui estoque suficiente. Deseja Continuar?");
        const int antes = ItensDocumento();
        const bool feito = Roda(c.pedido, Simples());
        IbUserName = "SYSDBA";
        EXPECT_TRUE(feito);
        QStringList vistos;
        for (const ui::Shown& m : tela->History())
            vistos << m.text;
        EXPECT_EQ(vistos.join("|").contains("estoque suficiente"), comum) << vistos.join("|").toStdString();
        EXPECT_EQ(ItensDocumento(), antes + 1);
    }
}

TEST_F(AtualizaEstoque, SerieInformadaEmMaiusculasOuRecusada)
{
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    OpcoesEstoque o = Simples();
    o.bInformarSerie = true;
    tela->AnswerText("abc");
    EXPECT_FALSE(Roda("00123", o));
    EXPECT_TRUE(abortou);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Série inválida!")));
    EXPECT_EQ(Documentos(), 0);

    tela->AnswerText("x1").AnswerQuestion("Não", "Deseja abrir documento de saída");
    EXPECT_TRUE(Roda("00123", o));
    EXPECT_EQ(Valor("select SERIE_DOC from ACEM1401 where COD_PEDIDO = '00123'").toString(), "X1");
    EXPECT_EQ(Valor("select DOCUMENTO from ACEM1401 where COD_PEDIDO = '00123'").toInt(), 1);
}

// ---------------------------------------------------------------- the numbering lock
// Another station numbering in the series and branch holds their lock row and its document unseen until it
// commits: the update waits for it and numbers after that document, never beside it.
TEST_F(AtualizaEstoque, NumeraDepoisDoDocumentoQueOutraEstacaoNumerava)
{
    Empresa("PVBAIXARIMPRIMIR = 'A'");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'Bia Reis', 'SP')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) values "
            "(40, 'F', '01', '00001', 1, 'S')");
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('F', '01')");
    outra.Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA) "
                  "values (41, 'F', '01', '00002', 1, 'S')");
    outra.ConfirmaEm(300);
    // waited for past the other station's commit however busy the machine is
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 60000);
    EXPECT_TRUE(Roda("00123", Simples()));
    EXPECT_EQ(Valor("select DOCUMENTO from ACEM1401 where COD_PEDIDO = '00123'").toInt(), 42);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 41").toInt(), 1);
}

// Every way the update numbers (after the series' highest, after the asked series' highest, from the order
// number) takes the lock of the series and branch first: held by another station past the wait, the update
// writes nothing and says why.
struct CasoTrava {
    const char* nome;
    const char* empresa;
    bool informarSerie;
};
class TravaNumeracaoEstoque : public AtualizaEstoque, public ::testing::WithParamInterface<CasoTrava> {};

TEST_P(TravaNumeracaoEstoque, PresaPorOutraEstacaoNadaGrava)
{
    const CasoTrava& c = GetParam();
    Empresa(c.empresa);
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    OpcoesEstoque o = Simples();
    o.bInformarSerie = c.informarSerie;
    if (c.informarSerie)
        tela->AnswerText("F");
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 0);
    OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('F', '01')");
    const bool feito = Roda("00123", o);
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 10000);
    EXPECT_FALSE(feito);
    EXPECT_TRUE(abortou);
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(
        QString::fromUtf8("Outra estação está numerando documentos da série F. Tente novamente.")))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(ItensDocumento(), 0);
    EXPECT_TRUE(Valor("select MEDOCUMENTOATUALIZADO from AVEC8501 where NUMERO_PEDIDO = '00123'").isNull());
    outra.Desfaz();
}

INSTANTIATE_TEST_SUITE_P(Casos, TravaNumeracaoEstoque,
                         ::testing::Values(CasoTrava{"seguinte_da_serie", "PVBAIXARIMPRIMIR = 'A'", false},
                                           CasoTrava{"seguinte_na_emissao", "PVBAIXARIMPRIMIR = 'P'", false},
                                           CasoTrava{"serie_informada", "PVBAIXARIMPRIMIR = 'N'", true},
                                           CasoTrava{"numero_do_pedido", "PVBAIXARIMPRIMIR = 'N'", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The order's items are marked delivered by the document in its unit: another station holding an item undoes the
// update whole, and the same update once it let go writes the document and the marks. Before, the marks followed
// the commit, so the document and its stock stayed with the items still to deliver, and the update run again was
// refused ("Pedido já foi atualizado no estoque!").
TEST_F(AtualizaEstoque, ItemPresoPorOutraEstacaoDesfazEDepoisAtualizaInteiro)
{
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    {
        OutraEstacao outra(caminhoBanco);
        outra.Executa("update AVEC85IT set OBS = OBS where NUMERO_PEDIDO = '00123'");
        errosEsperados = 1;   // the failure's report
        EXPECT_FALSE(Roda("00123", Simples()));
        EXPECT_TRUE(abortou);
        EXPECT_EQ(Documentos(), 0);
        EXPECT_EQ(ItensDocumento(), 0);
        EXPECT_TRUE(Valor("select MEDOCUMENTOATUALIZADO from AVEC8501").isNull());
    }
    tela->Clear();
    EXPECT_TRUE(Roda("00123", Simples())) << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(Valor("select VEITENTREGA || '|' || VEITCONTROLENF || '|' || cast(VEITENTREGAQUANTIDADE as integer) || "
                    "'|' || VEITENTREGADOCUMENTO from AVEC85IT")
                  .toString(),
              "E|S|2|" + Valor("select MEDOCUMENTOATUALIZADO from AVEC8501").toString());
}

// ---------------------------------------------------------------- which items
TEST_F(AtualizaEstoque, SoItensImediatosESemQuantidadeZero)
{
    Empresa("I_PEDIDOS = 'S', PVQUANTIDADE = 'S'");
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10, ", VEITENTREGA", ", 'I'");
    Item("00123", 2, "P2", 1, 5, ", VEITENTREGA", ", 'F'");
    Item("00123", 3, "P2", 0, 5, ", VEITENTREGA", ", 'I'");
    EXPECT_TRUE(Roda("00123", Simples()));
    EXPECT_EQ(Valor("select list(CODIGOPRODUTO) from ACEM14IT").toString(), "P1");
}

// The product columns of the document item: the sale and cost prices by the upper-cased code, the cost and
// equilibrium columns by the code as the item has it.
TEST_F(AtualizaEstoque, ColunasDoProdutoNoItemDoDocumento)
{
    Executa("update ACEC1101 set PRPRECOEQUILIBRIO = 7, PRFCI = 'FCI1', PRCUSTOMEDIO = 3.5 where CODIGO = 'P1'");
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    Item("00123", 2, "p1", 1, 10);
    EXPECT_TRUE(Roda("00123", Simples()));
    auto coluna = [this](const char* c, int sequencia) {
        return Valor(QString("select %1 from ACEM14IT where SEQUENCIA = %2").arg(c).arg(sequencia));
    };
    EXPECT_DOUBLE_EQ(coluna("MEITPE", 1).toDouble(), 7);
    EXPECT_EQ(coluna("MEITNUMEROFCI", 1).toString(), "FCI1");
    EXPECT_DOUBLE_EQ(coluna("MEITCUSTOMEDIO", 1).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(coluna("MEITPCOMEDIO", 1).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(coluna("PCO_CUSTO", 1).toDouble(), 4);
    EXPECT_DOUBLE_EQ(coluna("PCO_VENDA", 2).toDouble(), 10);
    EXPECT_EQ(coluna("UNIDADE_MEDIDA", 2).toString(), "UN");
    EXPECT_TRUE(coluna("MEITPE", 2).isNull());
    EXPECT_TRUE(coluna("MEITNUMEROFCI", 2).isNull());
}

// ---------------------------------------------------------------- band complement and per-item discount
TEST_F(AtualizaEstoque, ComplementoDeFaixaSemFracaoNaoFazNada)
{
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    OpcoesEstoque o = OpcoesDaChamada(ChamadaEstoque::FaixaCliente22);
    EXPECT_FALSE(Roda("00123", o));
    EXPECT_FALSE(abortou);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Documentos(), 0);
}

TEST_F(AtualizaEstoque, ComplementoDeFaixaPelaFracao)
{
    Pedido("00123");
    Item("00123", 1, "P1", 3, 10, ", AUX2, DESCONTO, VEITVALORORIGINAL, VEITBASEICMS",
         ", 0.5, 5, 10, 30");
    Item("00123", 2, "P2", 1, 5);
    EXPECT_TRUE(Roda("00123", OpcoesDaChamada(ChamadaEstoque::FaixaCliente22)));
    EXPECT_EQ(ItensDocumento(), 1);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIOPRODUTO from ACEM14IT").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTOPRODUTO from ACEM14IT").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT from ACEM14IT").toDouble(), 30);
    EXPECT_DOUBLE_EQ(Valor("select MEITBASEICMS from ACEM14IT").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORORIGINAL from ACEM14IT").toDouble(), 10);
}

TEST_F(AtualizaEstoque, DescontoPorItemPeloPercentualDaFaixa)
{
    Pedido("00123");
    Item("00123", 1, "P1", 3, 10, ", AUX2, DESCONTO", ", 30, 5");
    OpcoesEstoque o = Simples();
    o.bDescontoPorItem = true;
    o.bComplementoFaixa = true;
    EXPECT_TRUE(Roda("00123", o));
    EXPECT_DOUBLE_EQ(Valor("select DESCONTOPRODUTO from ACEM14IT").toDouble(), 70);
    EXPECT_NEAR(Valor("select VALOR_TOTAL_UNIT from ACEM14IT").toDouble(), 3 * 10 * 0.3, 1e-9);
}

// ---------------------------------------------------------------- one unit
TEST_F(AtualizaEstoque, NaoAsContasAReceberNadaGrava)
{
    Empresa("I_CR = 'S'");
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    Executa("update AFVT0101 set TP_FATURAMENTO = 'I'");
    tela->AnswerQuestion("Não", "Deseja emitir contas a receber do pedido de vendas?");
    EXPECT_FALSE(Roda("00123", Simples()));
    EXPECT_TRUE(abortou);
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(ItensDocumento(), 0);
    EXPECT_EQ(Titulos(), 0);
    EXPECT_TRUE(Valor("select IMPRESSO_NF from AVEC8501").isNull());
}

TEST_F(AtualizaEstoque, ItemQueFalhaDesfazDocumentoTitulosEPedido)
{
    Empresa("PVCONTACOMISSAO = 'S'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('R0001', 'Representada', 'F', '00001')");
    Pedido("00123", ", COD_REPRES, VECOMISSAOVEN", ", 'R0001', 3");
    Item("00123", 1, "P1", 2, 10);
    Item("00123", 2, "P2", 1, 5);
    errosEsperados = 1;
    // the company writes off referenced products, and P2 names one by a code longer than a product's: the database
    // refuses P2's line
    Executa("update EA set PRBAIXAREFERENTE = 'S'");
    Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'REFERENTE-LONGO-20', PRQUANTIDADEREFERENTE = 1 where CODIGO = 'P2'");
    EXPECT_FALSE(Roda("00123", Simples()));
    EXPECT_TRUE(abortou);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Não foi possível atualizar pedido de venda. Causa do Erro: \r")));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(ItensDocumento(), 0);
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(Valor("select count(*) from ACPC6001").toInt(), 0);
    EXPECT_TRUE(Valor("select IMPRESSO_NF from AVEC8501").isNull());
    EXPECT_TRUE(Valor("select MEDOCUMENTOATUALIZADO from AVEC8501").isNull());
    EXPECT_TRUE(Valor("select VEITENTREGADOCUMENTO from AVEC85IT where COD = 1").isNull());
}

// A split that wrote a title and then failed leaves neither the document nor the title: the title's own
// commit waits for the stock update's unit.
TEST_F(AtualizaEstoque, DesdobramentoQueFalhaDepoisDoTituloNaoDeixaNada)
{
    // the first of two instalments is written, the second's day is not a number
    Executa("update AFVT0101 set QUANTAS_VEZES = 2, DIA_VARIAVEIL = 'X'");
    Executa("update AFVT0101 set TP_FATURAMENTO = 'I'");   // receivables at once, without the question
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    EXPECT_FALSE(Roda("00123", Simples()));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Dia Variável da Tabela de Vencimento Inválido")));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(ItensDocumento(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 0);
    EXPECT_TRUE(Valor("select IMPRESSO_NF from AVEC8501").isNull());
}

// The receivable carries the seller's share on the represented firm's customer, the payable the
// representative's share to the seller, as the order has always written them.
TEST_F(AtualizaEstoque, TitulosDeComissaoComODocumento)
{
    Empresa("PVCONTACOMISSAO = 'S'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('R0001', 'Representada', 'F', '00009')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('V0001', 'Vendedor', 'V')");
    // (the fixture's table: the payable and the receivable each in one instalment 30 days on)
    Pedido("00123", ", COD_REPRES, CODIGO_VENDEDOR, VECOMISSAOVEN, VECOMISSAOREP", ", 'R0001', 'V0001', 3, 5");
    Executa("update AVEC8501 set VALOR_TOTAL = 1000");
    Item("00123", 1, "P1", 100, 10);
    tela->AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    EXPECT_TRUE(Roda("00123", Simples()));
    // the seller's 3% of 1.000,00 = 30.00 on the represented firm's customer 00009, title "0" + the order's
    // number, one instalment due 30 days after the order's issue (today); no receivable of the document itself
    EXPECT_EQ(Coluna(ConsultaParcelas("000123", {"CODIGO_CLIENTE", "TVCODIGO", "PEDIDO"})),
              QStringList{"1:30.00 " + DiaGravado(QDate::currentDate().addDays(30)) + "/00009/01/00123"});
    EXPECT_EQ(Titulos(), 1);
    // the representative's 5% of 1.000,00 to the seller
    EXPECT_EQ(Valor("select list(NUMERO_DOCUMENTO || '/' || CODIGO_FORNECEDOR || '/' || cast(VALOR_DCTO as "
                    "numeric(15, 2)) || '/' || TIPO_DCTO || '/' || OBSERVACAO) from ACPC6001")
                  .toString(),
              "000123/V0001/50.00/D/Gerado pelo PV");
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("Contas de comissão geradas com sucesso!\rNúmero Documento: 000123")));
    EXPECT_EQ(Documentos(), 1);
}

TEST_F(AtualizaEstoque, ParcelasSimuladasAproveitadasSemNovasContas)
{
    Empresa("CRSALVASIMULA = 'S', I_CR = 'S'");
    Executa("update AFVT0101 set TP_FATURAMENTO = 'I'");
    Pedido("00123");
    Item("00123", 1, "P1", 2, 10);
    Executa("insert into ACRC5001 (CODIGO_FILIAL, NUMERO_DOCUMENTO, CODIGO_CLIENTE, DATA_EMISSAO, SEQUENCIA) values "
            "('01', 'S00123', '00001', current_date, 1)");
    tela->AnswerQuestion("Não", "Deseja mostrar desdobramento?");
    EXPECT_TRUE(Roda("00123", Simples()));
    // only the simulated instalment, taken over by the document: no new split
    EXPECT_EQ(Titulos(), 1);
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO from ACRC5001").toString().toInt(), 123);
}

// A collection line writes its products off on the order's own branch, after the branch question.
TEST_F(AtualizaEstoque, ColecaoNaFilialDoPedido)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, COD_EMB_COLECAO) values "
            "('C1', 'Camisa', 20, 'UN', '001')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('COL001', 'Colecao', 20, "
            "'UN')");
    Pedido("00123");
    Executa("update AVEC8501 set VELOCAL = '02'");
    Item("00123", 1, "COL001", 1, 20);
    Item("00123", 2, "P1", 1, 10);
    tela->AnswerQuestion("Sim", "mas a filial do pedido é 02");
    EXPECT_TRUE(Roda("00123", Simples()));
    EXPECT_EQ(Valor("select list(distinct MELOCAL) from ACEM14IT").toString(), "02");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = 'C1'").toInt(), 1);
    // the item after the collection's lines takes the next sequence of the document
    EXPECT_EQ(Valor("select count(distinct SEQUENCIA) - count(*) from ACEM14IT").toInt(), 0);
    EXPECT_EQ(Valor("select SEQUENCIA from ACEM14IT where CODIGOPRODUTO = 'P1'").toInt(),
              Valor("select max(SEQUENCIA) from ACEM14IT").toInt());
    EXPECT_EQ(Valor("select LOCAL_DOC from ACEM1401").toString(), "02");
}

TEST_F(AtualizaEstoque, OpcoesDosChamadores)
{
    const OpcoesEstoque botao = OpcoesDaChamada(ChamadaEstoque::Atualizar);
    EXPECT_TRUE(botao.bPerguntar && botao.bGerarContasReceber && !botao.bSemPerguntaFila);
    const OpcoesEstoque serie = OpcoesDaChamada(ChamadaEstoque::NotaFiscalSerie);
    EXPECT_TRUE(serie.bPerguntar && serie.bSemPerguntaFila && serie.bGerarContasReceber && serie.bInformarSerie);
    const OpcoesEstoque faixa = OpcoesDaChamada(ChamadaEstoque::Faixa);
    EXPECT_TRUE(faixa.bGerarContasReceber && faixa.bSemBaixa && faixa.bComplementoFaixa && !faixa.bDescontoPorItem);
    const OpcoesEstoque c47 = OpcoesDaChamada(ChamadaEstoque::FaixaCliente47);
    EXPECT_TRUE(c47.bDescontoPorItem && c47.bEscolherTabela && c47.bComplementoFaixa && !c47.bSemBaixa);
}

} // namespace
