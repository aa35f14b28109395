// Quotation rules read from what a clerk sees: revisions and freezing, deletion, the coded header texts, the item
// rules, the totals, the customer check, the order made from a revision and the product and price of an item.
// Each expected figure is worked out beside its case.
#include "BancoOrcamento.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <cmath>
#include <functional>

namespace {

// Runs `acao`; true when it ended in an exception (a refusal), false when it went through.
bool RecusouConf(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

class Conferencia : public BancoOrcamento {
public:
    db::Query& C() { return O().quOrcamento; }
    db::Query& I() { return O().quOrcamentoItem; }
    db::Field& CC(const char* nome) { return C().FieldByName(nome); }
    db::Field& IC(const char* nome) { return I().FieldByName(nome); }
    // The header row of revision `revisao` made current (rows come highest first).
    void NaRevisao(int revisao)
    {
        C().First();
        while (!C().Eof() && CC("NUMERO_REVISAO").AsInteger() != revisao)
            C().Next();
        ASSERT_EQ(CC("NUMERO_REVISAO").AsInteger(), revisao);
    }
    // Quotation 00042 with revisions 1..n, each with items 1 (P1, 2 x 10) and 2 (P2, 1 x 5).
    void Revisoes(int n)
    {
        for (int r = 1; r <= n; ++r) {
            Revisao("00042", r);
            Item("00042", r, 1, "P1", 2, 10);
            Item("00042", r, 2, "P2", 1, 5);
        }
    }
};

// ---------------------------------------------------------------- records, revisions, freezing, deletion

TEST_F(Conferencia, RevisaoAntigaNaoAceitaEdicaoNemItemNovo)
{
    Revisoes(3);
    O().CarregaOrcamento("00042");
    NaRevisao(2);
    EXPECT_TRUE(RecusouConf([&] { C().Edit(); }));
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    EXPECT_NE(C().State(), db::DataSetState::dsEdit);
    tela->Clear();
    EXPECT_TRUE(RecusouConf([&] { I().Insert(); }));
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    tela->Clear();
    EXPECT_TRUE(RecusouConf([&] {
        I().Edit();
        IC("QUANTIDADE").SetAsFloat(9);
        I().Post();
    }));
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85ORIT where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 2 "
                    "and COD = 1").toDouble(),
              2);
}

TEST_F(Conferencia, PedidoDeUmaRevisaoCongelaAsOutras)
{
    // revision 2 of 3 made order 00007: revision 3, the highest, can no longer be saved, header nor item
    Revisoes(3);
    Executa("update AVEC85OR set PDNUMERO_PEDIDO = '00007' where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 2");
    O().CarregaOrcamento("00042");
    ASSERT_EQ(CC("NUMERO_REVISAO").AsInteger(), 3);
    EXPECT_TRUE(RecusouConf([&] {
        C().Edit();
        CC("DESCONTO_GERAL").SetAsFloat(3);
        C().Post();
    }));
    EXPECT_EQ(tela->LastMessage(), "Este orçamento gerou pedido nº00007 e não pode ser alterado.");
    EXPECT_EQ(Valor("select DESCONTO_GERAL from AVEC85OR where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 3")
                  .toDouble(),
              0);
    C().Cancel();
    tela->Clear();
    EXPECT_TRUE(RecusouConf([&] {
        I().Edit();
        IC("QUANTIDADE").SetAsFloat(9);
        I().Post();
    }));
    EXPECT_EQ(tela->LastMessage(), "Este orçamento gerou pedido nº00007 e não pode ser alterado.");
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85ORIT where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 3 "
                    "and COD = 1").toDouble(),
              2);
}

TEST_F(Conferencia, NovaRevisaoCopiaCabecalhoEItensEFicaCorrente)
{
    Revisao("00042", 1, "DESCONTO_GERAL = 10, AUX1 = 20, PDNUMERO_PEDIDO = '00009'");
    Item("00042", 1, 1, "P1", 2, 10, "DESCONTO = 5");
    Item("00042", 1, 2, "P2", 1, 5);
    O().CarregaOrcamento("00042");
    O().OrcamentoNovaRevisao();
    EXPECT_EQ(CC("NUMERO_REVISAO").AsInteger(), 2);
    EXPECT_EQ(Valor("select DESCONTO_GERAL || '|' || AUX1 || '|' || PDNUMERO_PEDIDO from AVEC85OR "
                    "where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 2")
                  .toString(),
              Valor("select DESCONTO_GERAL || '|' || AUX1 || '|' || PDNUMERO_PEDIDO from AVEC85OR "
                    "where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 1")
                  .toString());
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO "
                     "from AVEC85ORIT where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 2 order by COD"),
              Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO "
                     "from AVEC85ORIT where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 1 order by COD"));
    EXPECT_EQ(I().RecordCount(), 2);
    // the copy carries the order number along: the new revision is frozen too
    EXPECT_EQ(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_PEDIDO = '00042' and NUMERO_REVISAO = 2")
                  .toString(),
              "00009");
}

struct ConfCasoExclusao {
    const char* nome;
    int revisoes;
    const char* pedido;      // PDNUMERO_PEDIDO of revision 1 ("" none)
    int revisaoPedida;
    const char* resposta;    // "" = no question expected
    const char* mensagem;    // "" = none
    QStringList restam;      // revisions left, "rev:items"
};

class Exclusao : public Conferencia, public ::testing::WithParamInterface<ConfCasoExclusao> {};

TEST_P(Exclusao, ExcluiRevisaoOuOrcamento)
{
    const ConfCasoExclusao& c = GetParam();
    Revisoes(c.revisoes);
    if (*c.pedido)
        Executa(QString("update AVEC85OR set PDNUMERO_PEDIDO = '%1' where NUMERO_REVISAO = 1").arg(c.pedido));
    O().CarregaOrcamento("00042");
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja excluir: ");
    O().ExcluirOrcamento("00042", c.revisaoPedida);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->MessageTexts(), *c.mensagem ? QStringList{c.mensagem} : QStringList{});
    EXPECT_EQ(Coluna("select o.NUMERO_REVISAO || ':' || (select count(*) from AVEC85ORIT i where i.NUMERO_PEDIDO = "
                     "o.NUMERO_PEDIDO and i.NUMERO_REVISAO = o.NUMERO_REVISAO) from AVEC85OR o order by 1"),
              c.restam);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Exclusao,
    ::testing::Values(
        ConfCasoExclusao{"gerou_pedido", 1, "00005", 1, "", "Esse orçamento gerou pedido de venda e não pode ser excluido",
                     {"1:2"}},
        ConfCasoExclusao{"revisao_antiga", 2, "", 1, "", "Alterações permitidas apenas na última revisão.", {"1:2", "2:2"}},
        ConfCasoExclusao{"so_a_revisao", 2, "", 2, "Revisão", "", {"1:2"}},
        ConfCasoExclusao{"o_orcamento_inteiro", 2, "", 2, "Orçamento", "", {}},
        ConfCasoExclusao{"cancela", 2, "", 2, "Cancela", "", {"1:2", "2:2"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conferencia, ExcluirARevisaoMostraAAnterior)
{
    Revisoes(2);
    O().CarregaOrcamento("00042");
    tela->AnswerQuestion("Revisão");
    O().ExcluirOrcamento("00042", 2);
    ASSERT_TRUE(C().Active());
    EXPECT_EQ(CC("NUMERO_REVISAO").AsInteger(), 1);
    EXPECT_EQ(I().RecordCount(), 2);
}

struct ConfCasoTexto {
    const char* campo;
    const char* digitado;
    const char* antes;
    const char* guardado;
};

class TextosCodificados : public Conferencia, public ::testing::WithParamInterface<ConfCasoTexto> {};

TEST_P(TextosCodificados, TextoDigitadoViraCodigo)
{
    const ConfCasoTexto& c = GetParam();
    Revisao("00042", 1, QString("%1 = '%2'").arg(c.campo, c.antes));
    O().CarregaOrcamento("00042");
    C().Edit();
    CC(c.campo).SetText(c.digitado);
    EXPECT_EQ(CC(c.campo).AsString(), c.guardado);
    C().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosCodificados,
    ::testing::Values(ConfCasoTexto{"AUX2", "Amostras", "1", "3"}, ConfCasoTexto{"AUX2", "Pedido de Venda", "1", "0"},
                      ConfCasoTexto{"AUX2", "Lista de Presente", "2", "2"}, ConfCasoTexto{"AUX2", "qualquer", "2", "2"},
                      ConfCasoTexto{"VENDEDOR_EMPRESA", "Pelo Vendedor", "E", "V"},
                      ConfCasoTexto{"VENDEDOR_EMPRESA", "Pela Internet", "E", "I"},
                      ConfCasoTexto{"VENDEDOR_EMPRESA", "outro", "E", "E"},
                      ConfCasoTexto{"FRETE", "2 - Contratação do Frete por Conta do Destinatário (FOB)", "1", "2"},
                      ConfCasoTexto{"VEFRETEREDESPACHO", "4 - Sem Ocorrência de Transporte", "1", "4"},
                      ConfCasoTexto{"VEINDPRES", "4 - NFC-e em operação com entrega em domicílio", "0", "4"},
                      ConfCasoTexto{"VEINDPRES", "abc", "1", "0"}, ConfCasoTexto{"VEINDPRES", " 9 - x", "1", "9"}),
    [](const auto& i) {
        return std::string(i.param.campo) + "_" + std::to_string(i.index);
    });

TEST_F(Conferencia, CodigosMostramSeusTextos)
{
    Revisao("00042", 1, "AUX2 = '4', VENDEDOR_EMPRESA = 'I', FRETE = '6', VECONSUMIDORFINAL = 'S', VERECIBO = 'N', "
                        "VEINDPRES = 9");
    Revisao("00043", 1, "AUX2 = '7', VENDEDOR_EMPRESA = 'Z', FRETE = '9', VECONSUMIDORFINAL = 'X', VEINDPRES = 5");
    O().CarregaOrcamento("00042");
    EXPECT_EQ(CC("AUX2").DisplayText(), "Lista de Presente");
    EXPECT_EQ(CC("VENDEDOR_EMPRESA").DisplayText(), "Pela Internet");
    EXPECT_EQ(CC("FRETE").DisplayText(), "6 - Transporte Próprio por Conta do Destinatário");
    EXPECT_EQ(CC("VECONSUMIDORFINAL").DisplayText(), "Sim");
    EXPECT_EQ(CC("VERECIBO").DisplayText(), "Não");
    EXPECT_EQ(CC("VEINDPRES").DisplayText(), "9 - Operação não presencial, outros");
    O().CarregaOrcamento("00043");
    for (const char* campo : {"AUX2", "VENDEDOR_EMPRESA", "FRETE", "VECONSUMIDORFINAL", "VEINDPRES"})
        EXPECT_EQ(CC(campo).DisplayText(), "") << campo;
}

TEST_F(Conferencia, ItemExcluidoDeixaLinhaDeAuditoria)
{
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Last();
    I().Delete();
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00042'"), 1);   // committed at once
    EXPECT_EQ(Conta("ARQLOG", "where ACAO = 'Deletou item do orçamento 00042' and TABELA = 'AVEC85ORIT' "
                              "and USUARIO = '" + IbUserName + "'"),
              1);
}

TEST_F(Conferencia, ItemGravadoEConfirmadoRecalculaOTotal)
{
    // a new item 3 x 10 on a revision with items 20 + 5: stored at once, the header shows 25 + 30 = 55
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Insert();
    IC("CODIGO").SetAsString("P1");
    IC("QUANTIDADE").SetAsFloat(3);
    IC("VALOR").SetAsFloat(10);
    I().Post();
    EXPECT_EQ(Valor("select TOTAL_UNIT from AVEC85ORIT where NUMERO_PEDIDO = '00042' and COD = 3").toDouble(), 30);
    EXPECT_DOUBLE_EQ(CC("VALOR_TOTAL").AsFloat(), 55);
}

// ---------------------------------------------------------------- item entry rules

TEST_F(Conferencia, ItemNovoRecebeSeusPadroes)
{
    // seller 00003 with 4 % commission on the header; PVUSUARIOVENDEDOR "C" copies it into the item
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCOMISSAO) values ('00003', 'V', 'Vendedor Tres', 4)");
    Empresa("PVUSUARIOVENDEDOR = 'C'");
    Revisao("00042", 1, "CODIGO_VENDEDOR = '00003', DATA_EMISSAO = '2024-03-05'");
    O().CarregaOrcamento("00042");
    I().Insert();
    EXPECT_EQ(IC("QUANTIDADE").AsFloat(), 0);
    EXPECT_EQ(IC("VALOR").AsFloat(), 0);
    EXPECT_EQ(IC("VEITENTREGA").AsString(), "I");
    for (const char* campo : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT",
                              "VEITQUANTIDADEALTERADA"})
        EXPECT_EQ(IC(campo).AsString(), "N") << campo;
    EXPECT_EQ(IC("VEITLIBERAPRODUCAO").AsString(), "S");
    EXPECT_EQ(IC("AOCODIGO").AsInteger(), 0);
    EXPECT_FALSE(IC("AOCODIGO").IsNull());
    EXPECT_EQ(IC("DATA_EMISSAO").AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(IC("FOCODIGOVENDEDOR").AsString(), "00003");
    EXPECT_DOUBLE_EQ(IC("VEITCOMISSAO").AsFloat(), 4);
    I().Cancel();
}

TEST_F(Conferencia, ItemNovoComEstoqueNegativoComecaComUm)
{
    Empresa("ACEITA_NEGATIVO = 'S', PVPARCIALUNICO = 'S'");
    Revisao("00042", 1);
    O().CarregaOrcamento("00042");
    I().Insert();
    EXPECT_EQ(IC("QUANTIDADE").AsFloat(), 1);
    EXPECT_EQ(IC("VEITENTREGATOTAL").AsFloat(), 1);
    I().Cancel();
}

TEST_F(Conferencia, IPIRecalculaValoresComIPI)
{
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Edit();
    IC("VALOR").SetAsFloat(100);
    IC("IPI").SetAsFloat(10);   // 100 x 1.10 = 110
    for (const char* campo : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"})
        EXPECT_NEAR(IC(campo).AsFloat(), 110, 1e-9) << campo;
    IC("IPI").SetAsFloat(0);
    for (const char* campo : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"})
        EXPECT_EQ(IC(campo).AsFloat(), 0) << campo;
    I().Cancel();
}

struct ConfCasoValorComIPI {
    const char* nome;
    double ipi, digitado, valorAntes, valor;
};

class ValorComIPI : public Conferencia, public ::testing::WithParamInterface<ConfCasoValorComIPI> {};

TEST_P(ValorComIPI, ValorUnitarioVoltaDoValorComIPI)
{
    const ConfCasoValorComIPI& c = GetParam();
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Edit();
    IC("VALOR").SetAsFloat(c.valorAntes);
    IC("IPI").SetAsFloat(c.ipi);
    IC("VEITVALORUNITARIOIPI").SetAsFloat(c.digitado);
    EXPECT_NEAR(IC("VALOR").AsFloat(), c.valor, 1e-9);
    I().Cancel();
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorComIPI,
                         ::testing::Values(ConfCasoValorComIPI{"ipi_10", 10, 220, 7, 200},   // 220 / 1.1
                                           ConfCasoValorComIPI{"sem_ipi", 0, 50, 7, 50},
                                           ConfCasoValorComIPI{"zero_nao_muda", 10, 0, 7, 7}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct ConfCasoTotalDigitado {
    const char* nome;
    const char* libera;
    double quantidade, total, totalGuardado, valor;
    const char* alterado;
};

class TotalDigitado : public Conferencia, public ::testing::WithParamInterface<ConfCasoTotalDigitado> {};

TEST_P(TotalDigitado, TotalDigitadoDaOValorUnitario)
{
    const ConfCasoTotalDigitado& c = GetParam();
    Empresa(QString("PVLIBERATOTALITEM = '%1'").arg(c.libera));
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Edit();
    IC("VALOR").SetAsFloat(7);
    IC("QUANTIDADE").SetAsFloat(c.quantidade);
    IC("VEITTOTALALTERADO").SetAsString("N");
    IC("TOTAL_UNIT").SetAsFloat(c.total);
    EXPECT_NEAR(IC("TOTAL_UNIT").AsFloat(), c.totalGuardado, 1e-9);
    EXPECT_NEAR(IC("VALOR").AsFloat(), c.valor, 1e-9);
    EXPECT_EQ(IC("VEITTOTALALTERADO").AsString(), c.alterado);
    I().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalDigitado,
    ::testing::Values(ConfCasoTotalDigitado{"libera_S", "S", 4, 100, 100, 25, "S"},        // 100 / 4
                      ConfCasoTotalDigitado{"libera_R", "R", 4, 10, 10, 2.5, "S"},
                      ConfCasoTotalDigitado{"total_zero", "S", 4, 0, 0, 0, "N"},
                      ConfCasoTotalDigitado{"nao_libera_so_arredonda", "N", 4, 100.456, 100.46, 7, "N"},
                      ConfCasoTotalDigitado{"sem_quantidade", "S", 0, 100, 100, 7, "N"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conferencia, ValorDoDescontoDaOPercentual)
{
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Edit();
    IC("VALOR").SetAsFloat(50);
    IC("QUANTIDADE").SetAsFloat(2);
    IC("VEITVALORDESCONTO").SetAsFloat(10);   // 10 x 100 / (50 x 2) = 10 %
    EXPECT_NEAR(IC("DESCONTO").AsFloat(), 10, 1e-9);
    IC("QUANTIDADE").SetAsFloat(0);
    IC("VEITVALORDESCONTO").SetAsFloat(4);
    EXPECT_EQ(IC("DESCONTO").AsFloat(), 0);
    I().Cancel();
}

TEST_F(Conferencia, ItemGravadoTomaOProximoCodDaRevisaoEOSeuTotal)
{
    // revision 1 has items 1..3, revision 2 only item 1: the new item of revision 2 is COD 2
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 1);
    Item("00042", 1, 2, "P2", 1, 1);
    Item("00042", 1, 3, "P1", 1, 1);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 1, 1);
    O().CarregaOrcamento("00042");
    I().Insert();
    IC("CODIGO").SetAsString("P2");
    IC("QUANTIDADE").SetAsFloat(3);
    IC("VALOR").SetAsFloat(10);
    IC("DESCONTO").SetAsFloat(10);
    I().Post();
    // 3 x (10 - 10 % of 10) = 27,00; gross 30,00; discount 3,00; unit after discount 9,00
    EXPECT_EQ(Valor("select COD from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toDouble(),
                     27);
    EXPECT_DOUBLE_EQ(
        Valor("select VEITVALORBRUTOITEM from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toDouble(), 30);
    EXPECT_DOUBLE_EQ(
        Valor("select VEITVALORDESCONTO from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toDouble(), 3);
    EXPECT_DOUBLE_EQ(
        Valor("select VEITVALORCOMDESCONTO from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toDouble(), 9);
}

TEST_F(Conferencia, ItemSemClienteNoCabecalhoNaoEGravado)
{
    Revisao("00042", 1, "CODIGO_CLIENTE = null");
    O().CarregaOrcamento("00042");
    I().Insert();
    IC("CODIGO").SetAsString("P1");
    IC("QUANTIDADE").SetAsFloat(1);
    EXPECT_TRUE(RecusouConf([&] { I().Post(); }));
    EXPECT_TRUE(tela->MessageTexts().contains("Campo 'Cliente' não informado.")) << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("AVEC85ORIT"), 0);
    I().Cancel();
}

// ---------------------------------------------------------------- totals

struct ConfCasoTotais {
    const char* nome;
    const char* empresa;        // company parameters, "" none
    const char* somaFrete;      // the operation's OFSOMARFRETE
    const char* cabecalho;      // header assignments
    const char* itemA;          // assignments of item 1 (P1, 1 x 100)
    const char* itemB;          // assignments of item 2 (P2, 1 x 50)
    double valorTotal, valorIcms, valorIpi;
};

class TotaisRevisao : public Conferencia, public ::testing::WithParamInterface<ConfCasoTotais> {};

TEST_P(TotaisRevisao, TotalDaRevisaoPelaFormula)
{
    const ConfCasoTotais& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    Executa(QString("update AFVC0901 set OFSOMARFRETE = '%1'").arg(c.somaFrete));
    Revisao("00042", 1, c.cabecalho);
    Item("00042", 1, 1, "P1", 1, 100, c.itemA);
    Item("00042", 1, 2, "P2", 1, 50, c.itemB);
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    EXPECT_NEAR(CC("VALOR_TOTAL").AsFloat(), c.valorTotal, 1e-9);
    EXPECT_NEAR(CC("VALOR_ICMS").AsFloat(), c.valorIcms, 1e-9);
    EXPECT_NEAR(CC("VALOR_IPI").AsFloat(), c.valorIpi, 1e-9);
    C().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisRevisao,
    ::testing::Values(
        // 150 - 10 + 20 = 160
        ConfCasoTotais{"frete_cobrado", "", "S", "DESCONTO_GERAL = 10, AUX1 = 20", "", "", 160, 0, 0},
        // 150 - 10 = 140
        ConfCasoTotais{"frete_nao_cobrado", "", "N", "DESCONTO_GERAL = 10, AUX1 = 20", "", "", 140, 0, 0},
        // "V" charges unless the freight mode is "1"
        ConfCasoTotais{"frete_v_cif", "", "V", "DESCONTO_GERAL = 10, AUX1 = 20, FRETE = '1'", "", "", 140, 0, 0},
        ConfCasoTotais{"frete_v_fob", "", "V", "DESCONTO_GERAL = 10, AUX1 = 20, FRETE = '2'", "", "", 160, 0, 0},
        // 5 + (150 - 10 + 20 + 10) = 175; ICMS 18 + 6 = 24; IPI 10
        ConfCasoTotais{"ipi_icms_despesa", "", "S", "DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 5",
                   "IPI = 10, ICMS = 18", "ICMS = 12", 175, 24, 10},
        // 5 % of 33,33 = 1,6665 -> 1,67; 33,33 + 50 + 1,67 = 85,00
        ConfCasoTotais{"ipi_em_33_33", "", "S", "", "TOTAL_UNIT = 33.33, VALOR = 33.33, IPI = 5", "", 85, 0, 1.67},
        // per item: Trunc2(150 - 10 + 20 + 0 + 5 + 10) = 175; the item's own IPI and ICMS values, not the rates
        ConfCasoTotais{"imposto_por_item", "PVIMPOSTO = 'S'", "S", "DESCONTO_GERAL = 10, AUX1 = 20, VEVALORDESPESA = 5",
                   "VEITVALORIPI = 10, VEITVALORICMS = 7", "VEITVALORICMS = 3", 175, 10, 10},
        // cancelled item 2 left out under "C": 100
        ConfCasoTotais{"cancelado_fora", "PVLIBERATOTALITEM = 'C'", "S", "", "", "VEITENTREGA = 'C'", 100, 0, 0},
        ConfCasoTotais{"cancelado_conta_sem_C", "", "S", "", "", "VEITENTREGA = 'C'", 150, 0, 0},
        // closed collection left out under NFDADOSRODAPE "Z"
        ConfCasoTotais{"colecao_fechada", "NFDADOSRODAPE = 'Z'", "S", "", "", "OBS = 'COLECAO FECHADA'", 100, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Conferencia, TotaisSemRentabilidadeLevamCMVComDescontoEFrete)
{
    // PRCADASTRO "R": no profitability; CMV = round(80 - 10 + 20 uncharged + 0) = 90; discount total 3 + 10
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    Revisao("00042", 1, "DESCONTO_GERAL = 10, AUX1 = 20");
    Item("00042", 1, 1, "P1", 1, 100, "VEITCMV = 60, VEITVALORDESCONTO = 3, VEITVALORBRUTOITEM = 103");
    Item("00042", 1, 2, "P2", 1, 50, "VEITCMV = 20, VEITVALORBRUTOITEM = 50");
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    EXPECT_NEAR(CC("VEVALORTOTALCMV").AsFloat(), 90, 1e-9);
    EXPECT_NEAR(CC("VEVALORTOTALDESCONTO").AsFloat(), 13, 1e-9);
    EXPECT_NEAR(CC("VEVALORTOTALBRUTOITEM").AsFloat(), 153, 1e-9);
    C().Cancel();
}

TEST_F(Conferencia, RentabilidadeDaRevisao)
{
    // items 100 + 50, general discount 10, freight 20 not charged: VALOR_TOTAL 140, f = 100 / 140
    Empresa("PRCADASTRO = 'I', PVMARKUPCOLORIR = 5");
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, TVCUSTOFINANCEIRO) values ('001', 'T', 1, 2)");
    Revisao("00042", 1, "DESCONTO_GERAL = 10, AUX1 = 20, TABELA_VENCIMENTO = '001'");
    Item("00042", 1, 1, "P1", 1, 100, "VEITCMV = 60, VEITVALORRENTABILIDADE = 30, VEITCOMISSAO = 10");
    Item("00042", 1, 2, "P2", 1, 50, "VEITCMV = 20, VEITVALORRENTABILIDADE = 10");
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    const double f = 100.0 / 140;
    EXPECT_NEAR(CC("VALOR_TOTAL").AsFloat(), 140, 1e-9);
    EXPECT_NEAR(CC("VEVALORFRETEPERC").AsFloat(), 20 * f, 1e-6);                 // 14,2857...
    EXPECT_NEAR(CC("VEVALORTOTALCOMISSAO").AsFloat(), 10, 1e-9);                 // 10 % of 100
    EXPECT_NEAR(CC("VEVALORTOTALCOMISSAOPERC").AsFloat(), 10 * f, 1e-6);
    EXPECT_NEAR(CC("VEVALORTOTALLIQUIDO").AsFloat(), 140, 1e-9);                 // no taxes, no charged freight
    EXPECT_NEAR(CC("VEVALORTOTALCMV").AsFloat(), 80, 1e-9);
    EXPECT_NEAR(CC("VEVALORTOTALCMVPERC").AsFloat(), 80 * f, 1e-6);
    EXPECT_NEAR(CC("VEVALORCONTRIBUICAO").AsFloat(), 60, 1e-9);                  // 140 - 80
    EXPECT_NEAR(CC("VEVALORCONTRIBUICAOPERC").AsFloat(), 60 * f, 1e-6);
    EXPECT_NEAR(CC("VEVALORCUSTOFINANCEIRO").AsFloat(), 2.8, 1e-9);              // 2 % of 140
    EXPECT_NEAR(CC("VEVALORCUSTOFINANCEIROPERC").AsFloat(), 2, 1e-6);
    EXPECT_NEAR(CC("VEVALORCUSTOFIXO").AsFloat(), 7, 1e-9);                      // 5 % of 140
    EXPECT_NEAR(CC("VEVALORCUSTOFIXOPERC").AsFloat(), 5, 1e-6);
    // 40 - 2,80 - 20 - 7 = 10,20; 10,20 x 100 / 140 = 7,2857 cut to 7,28
    EXPECT_NEAR(CC("VEVALORRENTABILIDADE").AsFloat(), 10.2, 1e-9);
    EXPECT_NEAR(CC("VEVALORRENTABILIDADEPERC").AsFloat(), 7.28, 1e-9);
    C().Cancel();
}

TEST_F(Conferencia, RevisaoDeTotalZeroTemPercentuaisZero)
{
    Empresa("PRCADASTRO = 'I'");
    Revisao("00042", 1, "AUX1 = 20");
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    EXPECT_EQ(CC("VALOR_TOTAL").AsFloat(), 0);
    for (const char* campo : {"VEVALORIMPOSTOPERC", "VEVALORTOTALCOMISSAOPERC", "VEVALORTOTALCMVPERC",
                              "VEVALORCONTRIBUICAOPERC", "VEVALORFRETEPERC", "VEVALORRENTABILIDADEPERC"}) {
        EXPECT_EQ(CC(campo).AsFloat(), 0) << campo;
        EXPECT_TRUE(std::isfinite(CC(campo).AsFloat())) << campo;
    }
    C().Cancel();
}

struct ConfCasoPesos {
    const char* nome;
    const char* empresa;
    double liquido, bruto;
};

class Pesos : public Conferencia, public ::testing::WithParamInterface<ConfCasoPesos> {};

TEST_P(Pesos, PesosDaRevisao)
{
    const ConfCasoPesos& c = GetParam();
    Empresa(c.empresa);
    Revisao("00042", 1, "VEPESOLIQUIDO = 99, VEPESOBRUTO = 98");
    Item("00042", 1, 1, "P1", 2, 10);                             // 2 x 2 net, 2 x 2,5 gross
    Item("00042", 1, 2, "P2", 3, 5);                              // 3 x 1 net, 3 x 1,2 gross
    Item("00042", 1, 3, "P1", 4, 1, "VEITENTREGA = 'C'");        // left out only under "C"
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    EXPECT_NEAR(CC("VEPESOLIQUIDO").AsFloat(), c.liquido, 1e-9);
    EXPECT_NEAR(CC("VEPESOBRUTO").AsFloat(), c.bruto, 1e-9);
    C().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Pesos,
    ::testing::Values(ConfCasoPesos{"pelos_produtos", "NFPESOQUANTIDADE = ''", 4 + 3 + 8, 5 + 3.6 + 10},
                      ConfCasoPesos{"cancelado_fora", "NFPESOQUANTIDADE = '', PVLIBERATOTALITEM = 'C'", 7, 8.6},
                      ConfCasoPesos{"pela_quantidade", "NFPESOQUANTIDADE = 'Q'", 9, 9},
                      ConfCasoPesos{"quantidade_S_sem_cancelado", "NFPESOQUANTIDADE = 'S', PVLIBERATOTALITEM = 'C'", 5, 5},
                      ConfCasoPesos{"manual_fica", "NFPESOQUANTIDADE = 'M'", 99, 98}),
    [](const auto& i) { return std::string(i.param.nome); });

struct ConfCasoBaseImposto {
    const char* nome;
    const char* empresa;
    double valorItem, baseFrete;
};

class BaseImposto : public Conferencia, public ::testing::WithParamInterface<ConfCasoBaseImposto> {};

TEST_P(BaseImposto, BaseDoRateioEValorDoItem)
{
    const ConfCasoBaseImposto& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    Revisao("00042", 1);
    // item 1: 2 x 3,3333 less 10 % = 5,99994 (stored total 6,00); item 2: 1 x 5
    Item("00042", 1, 1, "P1", 2, 3.3333, "DESCONTO = 10, TOTAL_UNIT = 6");
    Item("00042", 1, 2, "P2", 1, 5);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 1, 1000);   // another revision: not in the base
    O().CarregaOrcamento("00042");
    NaRevisao(1);
    I().First();
    const EntradaImpostoOrc e = O().EntradasImpostoItem();
    EXPECT_NEAR(e.valorItem, c.valorItem, 1e-9);
    EXPECT_NEAR(e.baseFrete, c.baseFrete, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BaseImposto,
    ::testing::Values(ConfCasoBaseImposto{"sem_arredondar", "PVTRUNCAVALOR = ''", 5.99994, 11},
                      ConfCasoBaseImposto{"trunc2casas", "PVTRUNCAVALOR = 'S'", 6, 11},
                      ConfCasoBaseImposto{"arredonda", "PVTRUNCAVALOR = 'A'", 6, 11},
                      ConfCasoBaseImposto{"especifico_22_sem_desconto", "PVTRUNCAVALOR = '', UGESPECIFICOEMPRESA = 22",
                                      6.6666, 11}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the customer of the header

class ClienteDoOrcamento : public Conferencia {
public:
    void SetUp() override
    {
        Conferencia::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS) values ('00002', '1', 'VENDA FORA', 12)");
        Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, FRETEVALOR) values ('0001', 'FLORIANOPOLIS', 'SC', 35)");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('030', '30 DIAS', 1)");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('001', 'A VISTA', 1)");
        // customer 00002 of SC: out-of-state operation 00002, own operation 00001
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, NATUREZA_OPERACAO, OFCODIGOFORAESTADO, "
                "TABELA_VENCIMENTO, TRANSPORTADORA, CLTIPOFRETE, CLDESCONTO, CODIGO_REPRESENTACAO, FOREPRESENTADA) "
                "values ('00002', 'Cliente Dois', 'SC', 'FLORIANOPOLIS', '00001', '00002', '030', '00009', '2', 7, "
                "'00004', '00006')");
        // customer 00003 of RS with the same settings
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, NATUREZA_OPERACAO, OFCODIGOFORAESTADO, "
                "TABELA_VENCIMENTO) values ('00003', 'Cliente Tres', 'RS', 'PORTO ALEGRE', '00001', '00002', '030')");
    }
    // A new header with customer 00001 accepted, then `codigo` typed (after `roteiro` scripts the prompts);
    // true when it was refused.
    bool Digita(const QString& codigo, const QString& operacao = {}, const std::function<void()>& roteiro = {})
    {
        O().CarregaOrcamento({});
        C().Insert();
        CC("CODIGO_CLIENTE").SetAsString("00001");
        if (!operacao.isEmpty())
            CC("OPERACAO").SetAsString(operacao);
        tela->Clear();
        if (roteiro)
            roteiro();
        return RecusouConf([&] { CC("CODIGO_CLIENTE").SetAsString(codigo); });
    }
    void Tipo(const QString& cliente, const QString& tipo)
    {
        Executa(QString("update AUGC0301 set TIPO_CLIENTE = '%1' where CODIGO_CLIENTE = '%2'").arg(tipo, cliente));
    }
};

TEST_F(ClienteDoOrcamento, ClienteInexistenteERecusado)
{
    EXPECT_TRUE(Digita("99999"));
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Cliente não encontrado! "});
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00001");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, DadosDoClienteVemParaOCabecalho)
{
    ASSERT_FALSE(Digita("00002"));
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00002");
    EXPECT_EQ(CC("NOME").AsString(), "Cliente Dois");
    EXPECT_EQ(CC("OPERACAO").AsString(), "00002");            // SC is not the company's RS
    EXPECT_EQ(CC("TABELA_VENCIMENTO").AsString(), "030");
    EXPECT_EQ(CC("CODIG_TRANSPORTADORA").AsString(), "00009");
    EXPECT_EQ(CC("FRETE").AsString(), "2");
    EXPECT_DOUBLE_EQ(CC("AUX1").AsFloat(), 35);               // the city's freight
    EXPECT_DOUBLE_EQ(CC("CLDESCONTO").AsFloat(), 7);
    EXPECT_EQ(CC("VECREDITO").AsString(), "N");
    EXPECT_EQ(CC("CODIGO_VENDEDOR").AsString(), "00004");     // PVUSUARIOVENDEDOR empty: the representation is the seller
    EXPECT_EQ(CC("COD_REPRES").AsString(), "00006");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, RepresentacaoVaiParaORepresentanteComVendedorDoUsuario)
{
    Empresa("PVUSUARIOVENDEDOR = 'S'");
    ASSERT_FALSE(Digita("00002"));
    EXPECT_EQ(CC("COD_REPRES").AsString(), "00004");
    EXPECT_NE(CC("CODIGO_VENDEDOR").AsString(), "00004");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, OperacaoPeloEstadoDoCliente)
{
    ASSERT_FALSE(Digita("00003"));
    EXPECT_EQ(CC("OPERACAO").AsString(), "00001");            // same state: its own operation
    C().Cancel();
    ASSERT_FALSE(Digita("00002", "00000"));
    EXPECT_EQ(CC("OPERACAO").AsString(), "00000");            // "00000" stays whatever the customer says
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, OperacaoPadraoQuandoOClienteNaoTem)
{
    Empresa("OFCODIGOPADRAO = '00002'");
    Executa("update AUGC0301 set NATUREZA_OPERACAO = null, OFCODIGOFORAESTADO = null where CODIGO_CLIENTE = '00003'");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_EQ(CC("OPERACAO").AsString(), "00002");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, InativoAtivadoSegue)
{
    Tipo("00002", "5");
    tela->AnswerQuestion("Ativar", "Cliente está INATIVO, tem certeza de que deseja continuar?");
    EXPECT_FALSE(RecusouConf([&] {
        O().CarregaOrcamento({});
        C().Insert();
        CC("CODIGO_CLIENTE").SetAsString("00002");
    }));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00002");
    EXPECT_EQ(Valor("select coalesce(TIPO_CLIENTE, '') from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, InativoRecusadoComNaoSemOutraMensagem)
{
    Tipo("00002", "5");
    O().CarregaOrcamento({});
    C().Insert();
    CC("CODIGO_CLIENTE").SetAsString("00001");
    tela->Clear();
    tela->AnswerQuestion("Não", "Cliente está INATIVO");
    EXPECT_TRUE(RecusouConf([&] { CC("CODIGO_CLIENTE").SetAsString("00002"); }));
    EXPECT_EQ(tela->Messages().size(), 0);
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Valor("select TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "5");
    C().Cancel();
}

struct ConfCasoTipoCliente {
    const char* nome;
    const char* tipo;
    const char* cldefault;
    const char* mensagem;   // "" = accepted
};

class TipoCliente : public ClienteDoOrcamento, public ::testing::WithParamInterface<ConfCasoTipoCliente> {};

TEST_P(TipoCliente, SituacaoDoClienteRecusaOuAceita)
{
    const ConfCasoTipoCliente& c = GetParam();
    Empresa(QString("CLDEFAULT = '%1'").arg(c.cldefault));
    Tipo("00003", c.tipo);
    const bool recusou = Digita("00003");
    EXPECT_EQ(recusou, *c.mensagem != 0);
    EXPECT_EQ(tela->MessageTexts(), *c.mensagem ? QStringList{c.mensagem} : QStringList{});
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), *c.mensagem ? "00001" : "00003");
    C().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoCliente,
    ::testing::Values(
        ConfCasoTipoCliente{"bloqueado", "3", "", "Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"spc", "6", "", "Cliente SPC. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"serasa", "7", "", "Cliente Serasa. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"extinto", "X", "", "Cliente Extinto. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"bloqueado_T", "3", "T", ""}, ConfCasoTipoCliente{"spc_T", "6", "T", ""},
        ConfCasoTipoCliente{"extinto_T", "X", "T", ""}, ConfCasoTipoCliente{"ativo", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ClienteDoOrcamento, PadraoTDaATabelaAVistaAoBloqueado)
{
    Empresa("CLDEFAULT = 'T'");
    Tipo("00003", "3");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_EQ(CC("TABELA_VENCIMENTO").AsString(), "001");
    C().Cancel();
    Tipo("00003", "");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_NE(CC("TABELA_VENCIMENTO").AsString(), "030");   // "T" gives the customer's own table to nobody
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, BloqueadoLiberadoPelaSenhaDeUmVendedor)
{
    Empresa("PVIMPEDIRVENDEDOROP = 'U'");
    Tipo("00003", "3");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOSEGBLOQUEADO, FOVENDEDORREGISTRO) values ('00005', 'V', 'V', 'S', '4321')");
    EXPECT_FALSE(Digita("00003", {}, [&] {
        tela->AnswerQuestion("Sim", "Cliente Bloqueado. Não é possível realizar venda. Deseja emitir mesmo assim o pedido?");
        tela->AnswerPassword("4321");
    }));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00003");
    EXPECT_EQ(Conta("ARQLOG", "where ACAO = 'Liberação cliente bloqueado' and OBSERVACAO = 'Senha do Operador: 1'"), 1);
    C().Cancel();
    EXPECT_TRUE(Digita("00003", {}, [&] {
        tela->AnswerQuestion("Sim");
        tela->AnswerPassword("9999");
    }));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00001");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, ChequesDevolvidosRecusam)
{
    for (int n : {1, 2})
        Executa(QString("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, CODIGO_EMITENTE, "
                        "TIPO_LANCAMENTO) values ('001', '0001', '%1', %1, '00003', 'D')")
                    .arg(n));
    EXPECT_TRUE(Digita("00003"));
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Cliente possui 2 Cheque(s) Devolvido(s). Venda abortada!"});
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00001");
    C().Cancel();
}

TEST_F(ClienteDoOrcamento, OrcamentoEmAbertoDoClienteEAberto)
{
    Empresa("PVORCAMENTOABERTO = 'S'");
    Revisao("00040", 1, "CODIGO_CLIENTE = '00003', AUX2 = '1'");
    Revisao("00041", 1, "CODIGO_CLIENTE = '00003', AUX2 = '1', IMPRESSO_NF = 'S'");   // not open
    O().CarregaOrcamento({});
    C().Insert();
    CC("CODIGO_CLIENTE").SetAsString("00001");
    tela->AnswerQuestion("Sim", "O cliente possui o orçamento nº 00040 em aberto, deseja abrí-lo? ");
    EXPECT_TRUE(RecusouConf([&] { CC("CODIGO_CLIENTE").SetAsString("00003"); }));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(CC("NUMERO_PEDIDO").AsString(), "00040");
}

// ---------------------------------------------------------------- the order made from a revision

TEST_F(Conferencia, PedidoCopiaRevisaoComSeusItensEValores)
{
    Revisao("00042", 1, "AUX2 = '3', VALOR_TOTAL = 123.45, DESCONTO_GERAL = 2.5");
    Item("00042", 1, 1, "P1", 2, 10, "DESCONTO = 5, IPI = 10, VEITVALORIPI = 1.9, TOTAL_UNIT = 19");
    Item("00042", 1, 2, "P2", 1, 5);
    Item("00042", 1, 3, "P1", 4, 2.5);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('00000', '01')");   // the next order is 00001
    O().GeraPedido("00042", 1);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Pedido nº: 00001 gerado com sucesso"});
    // nothing recomputed: the order takes the quotation's stored totals
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00001'").toString(), "0");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00001'").toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC8501 where NUMERO_PEDIDO = '00001'").toDouble(), 2.5);
    EXPECT_EQ(Valor("select VEUSUARIO from AVEC8501 where NUMERO_PEDIDO = '00001'").toString(), IbUserName);
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO || ':' || "
                     "TOTAL_UNIT || ':' || IPI || ':' || VEITVALORIPI from AVEC85IT where NUMERO_PEDIDO = '00001' "
                     "order by COD"),
              Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO || ':' || "
                     "TOTAL_UNIT || ':' || IPI || ':' || VEITVALORIPI from AVEC85ORIT where NUMERO_PEDIDO = '00042' "
                     "order by COD"));
    EXPECT_EQ(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_PEDIDO = '00042'").toString(), "00001");
    // a column the quotation lacks stays empty in the order
    EXPECT_TRUE(Valor("select VESERIENF from AVEC8501 where NUMERO_PEDIDO = '00001'").isNull());
}

TEST_F(Conferencia, PedidoDeRevisaoSemItensSoTemCabecalho)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 2, 10);
    Revisao("00042", 2);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('00000', '01')");
    O().GeraPedido("00042", 2);
    EXPECT_EQ(Conta("AVEC8501"), 2);
    EXPECT_EQ(Conta("AVEC85IT", "where NUMERO_PEDIDO = '00001'"), 0);
    EXPECT_EQ(Coluna("select NUMERO_REVISAO || ':' || coalesce(PDNUMERO_PEDIDO, '-') from AVEC85OR order by 1"),
              (QStringList{"1:-", "2:00001"}));
}

// ---------------------------------------------------------------- the product and price of an item

class ProdutoDoItem : public Conferencia {
public:
    // A new item of revision 1 of 00042 with `codigo` typed; true when it was refused.
    bool Digita(const QString& codigo)
    {
        if (!C().Active() || C().IsEmpty()) {
            Revisao("00042", 1);
            O().CarregaOrcamento("00042");
        }
        I().Insert();
        IC("QUANTIDADE").SetAsFloat(3);
        return RecusouConf([&] { IC("CODIGO").SetAsString(codigo); });
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        Conferencia::TearDown();
    }
};

TEST_F(ProdutoDoItem, ProdutoInexistenteOuInativoCancelaOItem)
{
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = 'P2'");
    for (const auto& [codigo, mensagem] :
         {std::pair{"P9", "Produto não cadastrado."}, std::pair{"P2", "Produto está inativo."}}) {
        tela->Clear();
        Digita(codigo);
        EXPECT_TRUE(tela->MessageTexts().contains(mensagem)) << tela->MessageTexts().join(" / ").toStdString();
        EXPECT_NE(I().State(), db::DataSetState::dsInsert) << codigo;
        EXPECT_TRUE(I().IsEmpty()) << codigo;
    }
    EXPECT_EQ(Conta("AVEC85ORIT"), 0);
}

TEST_F(ProdutoDoItem, ProdutoTrazPrecoAliquotasEDados)
{
    // P1: price 10, cost 8, ICMS 12, IPI 5: VALOR 10 and the unit value with IPI 10,50
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 12, AIQ_IPI = 5, DESCONTO = 3 where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(IC("ICMS").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(IC("IPI").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(IC("DESCONTO").AsFloat(), 3);
    EXPECT_NEAR(IC("VEITVALORUNITARIOIPI").AsFloat(), 10.5, 1e-9);
    EXPECT_EQ(IC("DESCRICAO").AsString(), "Parafuso");
    EXPECT_DOUBLE_EQ(IC("VEITCUSTO").AsFloat(), 8);
    I().Cancel();
}

struct ConfCasoAliquota {
    const char* nome;
    const char* operacao;   // assignments of operation 00001 (ICMS 18)
    const char* cliente;    // CLIE of customer 00001
    double icms, ipi;
};

class Aliquotas : public ProdutoDoItem, public ::testing::WithParamInterface<ConfCasoAliquota> {};

TEST_P(Aliquotas, AliquotasPelaOperacao)
{
    const ConfCasoAliquota& c = GetParam();
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 12, AIQ_IPI = 5 where CODIGO = 'P1'");
    Executa(QString("update AFVC0901 set %1").arg(c.operacao));
    Executa(QString("update AUGC0301 set CLIE = '%1'").arg(c.cliente));
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("ICMS").AsFloat(), c.icms);
    EXPECT_DOUBLE_EQ(IC("IPI").AsFloat(), c.ipi);
    I().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Aliquotas,
    ::testing::Values(ConfCasoAliquota{"do_produto", "ASSUME_ICMS_SN = 'S', VAL_ITEM_IPI = 'S'", "123", 12, 5},
                      ConfCasoAliquota{"da_operacao", "ASSUME_ICMS_SN = 'n', VAL_ITEM_IPI = 'S'", "123", 18, 5},
                      ConfCasoAliquota{"isento_leva_o_do_produto", "ASSUME_ICMS_SN = 'N', OFISENTOIE = 'C'", "isento", 12, 5},
                      ConfCasoAliquota{"ipi_nao_vem", "ASSUME_ICMS_SN = 'S', VAL_ITEM_IPI = 'N'", "123", 12, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProdutoDoItem, PrecoSemArredondamentoOuPeloCentavo)
{
    Executa("update ACEC1101 set PCO_VENDA = 10.005 where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_NEAR(IC("VALOR").AsFloat(), 10.01, 1e-9);   // Trunc2Casas: half away from zero
    I().Cancel();
    Empresa("PVTRUNCAVALOR = 'U'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_NEAR(IC("VALOR").AsFloat(), 10.005, 1e-9);
    I().Cancel();
}

TEST_F(ProdutoDoItem, PromocaoPerguntadaOuAplicada)
{
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 8.5, PRINICIOPROMOCAO = CURRENT_DATE - 1, "
            "PRDATAPROMOCAO = CURRENT_DATE + 1 where CODIGO = 'P1'");
    Empresa("PVDESCONTOCOLUNA = 'P'");
    tela->AnswerQuestion("Não", "O produto está com preço promocional de R$ 8,50");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    EXPECT_NE(IC("VEITPROMOCAO").AsString(), "S");
    I().Cancel();
    tela->AnswerQuestion("Sim", "Deseja utilizá-lo?");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 8.5);
    EXPECT_EQ(IC("VEITPROMOCAO").AsString(), "S");
    I().Cancel();
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ProdutoDoItem, PromocaoVencidaNaoConta)
{
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 8.5, PRINICIOPROMOCAO = CURRENT_DATE - 10, "
            "PRDATAPROMOCAO = CURRENT_DATE - 1 where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    EXPECT_NE(IC("VEITPROMOCAO").AsString(), "S");
    I().Cancel();
}

TEST_F(ProdutoDoItem, DescontoDoClienteNoPrecoComTabela7)
{
    // AT_PRECO_VENDA "7" and a 10 % customer discount: DESCONTO 0, VALOR 90 % of 10
    Empresa("AT_PRECO_VENDA = '7'");
    Executa("update AUGC0301 set CLDESCONTO = 10 where CODIGO_CLIENTE = '00001'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("DESCONTO").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 9);
    I().Cancel();
}

TEST_F(ProdutoDoItem, DescontoDoClienteNoItemSemTabela7)
{
    Empresa("AT_PRECO_VENDA = ''");
    Executa("update AUGC0301 set CLDESCONTO = 10 where CODIGO_CLIENTE = '00001'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("DESCONTO").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    I().Cancel();
}

TEST_F(ProdutoDoItem, TabelaDePrecoDoCliente)
{
    // PVDESCONTOPRCL "0": the customer's price table 3; P1 priced 12 there, P2 priced 0 keeps its 5
    Empresa("PVDESCONTOPRCL = '0'");
    Executa("update AUGC0301 set PXCODIGO = 3 where CODIGO_CLIENTE = '00001'");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDID) values ('P1', 1, 3, 12, 'P')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDID) values ('P2', 1, 3, 0, 'P')");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 12);
    I().Cancel();
    ASSERT_FALSE(Digita("P2"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 5);
    I().Cancel();
}

TEST_F(ProdutoDoItem, CodigoDeColecaoSomaOsProdutosDaColecao)
{
    Executa("update ACEC1101 set COD_EMB_COLECAO = 'ABC' where CODIGO in ('P1', 'P2')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COLABC', 'Colecao ABC', 99)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COLABCD', 'Outro', 7)");
    ASSERT_FALSE(Digita("COLABC"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 15);   // 10 + 5
    I().Cancel();
    ASSERT_FALSE(Digita("COLABCD"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 7);    // seven characters: an ordinary product
    I().Cancel();
}

TEST_F(ProdutoDoItem, ValorMenorRecusadoAoUsuarioComum)
{
    Empresa("PVVALORINFERIOR = 'N'");
    ASSERT_FALSE(Digita("P1"));
    IbUserName = "JOAO";
    EXPECT_TRUE(RecusouConf([&] { IC("VALOR").SetText("9,99"); }));
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Nos Dados da Empresa está configurado para não permitir alteração de valor para menos!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    IbUserName = "SYSDBA";
    tela->Clear();
    EXPECT_FALSE(RecusouConf([&] { IC("VALOR").SetText("9,99"); }));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 9.99);
    EXPECT_NEAR(IC("VEITVALORBRUTOITEM").AsFloat(), 29.97, 1e-9);   // 3 x 9,99
    I().Cancel();
}

TEST_F(ProdutoDoItem, GrupoQueNaoDeixaMudarOValor)
{
    Empresa("REPOUSO = 'T'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('001', 'G', 'P')");
    Executa("update ACEC1101 set GRUPO = '001' where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_TRUE(RecusouConf([&] { IC("VALOR").SetText("11"); }));
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Nos Dados da Empresa está configurado para não permitir alteração de valor!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    I().Cancel();
}

TEST_F(ProdutoDoItem, ValorQueNaoENumero)
{
    ASSERT_FALSE(Digita("P1"));
    EXPECT_TRUE(RecusouConf([&] { IC("VALOR").SetText("abc"); }));
    ASSERT_FALSE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(tela->LastMessage().startsWith("Valor Unitário Inválido.")) << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    I().Cancel();
}

} // namespace
