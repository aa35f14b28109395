// The quotation window as a clerk drives it: the tabs and columns the company's options show, saving, the new
// number, the generated-order label and the new revision. Each expected figure is worked out beside its case.
#include "JanelaOrcamentoTeste.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/uPesquisaOrcamento.h"
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <functional>

namespace {

bool RecusouJanelaConf(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

// A number column as its shortest text ("6", "10.5"), for lists of rows compared as text.
QString N(const QString& coluna)
{
    return "trim(trailing '.' from trim(trailing '0' from cast(cast(" + coluna + " as numeric(18,4)) as varchar(30))))";
}

class JanelaConferencia : public JanelaOrcamentoTeste {
public:
    QStringList AbasVisiveis(TfmOrcamento& j)
    {
        QStringList abas;
        QTabWidget& p = j.Paginas();
        for (int i = 0; i < p.count(); ++i)
            if (p.isTabVisible(i))
                abas << p.widget(i)->objectName();
        return abas;
    }
    bool ColunaVisivel(TfmOrcamento& j, const QString& campo)
    {
        ui::GridColumn* c = j.Itens().FindColumn(campo);
        return c && c->Visible;
    }
};

struct ConfCasoAbas {
    const char* completo;
    QStringList abas;
};

class AbasPorOpcao : public JanelaConferencia, public ::testing::WithParamInterface<ConfCasoAbas> {};

TEST_P(AbasPorOpcao, AbasPeloPVCOMPLETO)
{
    Empresa(QString("PVCOMPLETO = '%1'").arg(GetParam().completo));
    TfmOrcamento& j = Abre();
    QStringList abas = AbasVisiveis(j);
    abas.sort();
    QStringList esperadas = GetParam().abas;
    esperadas.sort();
    EXPECT_EQ(abas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbasPorOpcao,
    ::testing::Values(ConfCasoAbas{"A", {"tsTotalizador", "tsCliente", "tsDadosEntrega", "tsResumo", "tsOutrosDados"}},
                      ConfCasoAbas{"C", {"tsTotalizador", "tsCliente", "tsDadosEntrega", "tsOutrosDados"}},
                      ConfCasoAbas{"N", {"tsTotalizador"}}),
    [](const auto& i) { return std::string(i.param.completo); });

struct ConfCasoColuna {
    const char* nome;
    const char* empresa;
    const char* campo;
    bool visivel;
};

class ColunasPorOpcao : public JanelaConferencia, public ::testing::WithParamInterface<ConfCasoColuna> {};

TEST_P(ColunasPorOpcao, ColunaDaGradePelaOpcao)
{
    const ConfCasoColuna& c = GetParam();
    Empresa(c.empresa);
    TfmOrcamento& j = Abre();
    EXPECT_EQ(ColunaVisivel(j, c.campo), c.visivel);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColunasPorOpcao,
    ::testing::Values(ConfCasoColuna{"local_S", "LOCALESTOQUE = 'S'", "LECODIGO", true},
                      ConfCasoColuna{"local_N", "LOCALESTOQUE = 'N'", "LECODIGO", false},
                      ConfCasoColuna{"entrega_S", "I_PEDIDOS = 'S'", "VEITENTREGA", true},
                      ConfCasoColuna{"entrega_N", "I_PEDIDOS = 'N'", "VEITENTREGADATA", false},
                      ConfCasoColuna{"seq_Q", "PVLOCALIZACAO = 'Q'", "COD", true},
                      ConfCasoColuna{"seq_outro", "PVLOCALIZACAO = ''", "COD", false},
                      ConfCasoColuna{"qtde_impressa", "NFQTDEIMPRESSA = 'S'", "VEQUANTIDADEIMPRESSA", true},
                      ConfCasoColuna{"completo_C", "PVCOMPLETO = 'C'", "VEITCOMISSAO", true},
                      ConfCasoColuna{"completo_N", "PVCOMPLETO = 'N'", "VEITCOMISSAO", false},
                      ConfCasoColuna{"medida_sempre", "PVCOMPLETO = 'N'", "VEITMEDIDAINF1", true}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaConferencia, SalvarSemClienteNaoGravaNada)
{
    TfmOrcamento& j = Abre();
    C().FieldByName("DESCONTO_GERAL").SetAsFloat(1);
    j.salvar();
    EXPECT_EQ(Conta("AVEC85OR"), 0);
}

TEST_F(JanelaConferencia, SalvarGravaEConfirmaOOrcamento)
{
    TfmOrcamento& j = Abre();
    C().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    j.salvar();
    EXPECT_EQ(Coluna("select NUMERO_PEDIDO || ':' || NUMERO_REVISAO from AVEC85OR"), QStringList{"00001:1"});
}

struct ConfCasoNumero {
    const char* nome;
    const char* novo;
    const char* mensagem;
    QStringList numeros;   // stored afterwards, "number:revision:items"
};

class NovoNumero : public JanelaConferencia, public ::testing::WithParamInterface<ConfCasoNumero> {};

TEST_P(NovoNumero, TrocaONumeroDoOrcamento)
{
    const ConfCasoNumero& c = GetParam();
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 1, 10);
    Revisao("00050", 1);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja alterar o número do orçamento?");
    tela->AnswerText(c.novo);
    RecusouJanelaConf([&] { j.dbedNumPedDblClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(tela->MessageTexts().contains(c.mensagem)) << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Coluna("select o.NUMERO_PEDIDO || ':' || o.NUMERO_REVISAO || ':' || (select count(*) from AVEC85ORIT i "
                     "where i.NUMERO_PEDIDO = o.NUMERO_PEDIDO and i.NUMERO_REVISAO = o.NUMERO_REVISAO) from AVEC85OR o "
                     "order by 1"),
              c.numeros);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NovoNumero,
    ::testing::Values(ConfCasoNumero{"seis_caracteres", "123456", "Número inválido", {"00042:1:1", "00042:2:1", "00050:1:0"}},
                      ConfCasoNumero{"ja_existe", "00050", "Número inválido", {"00042:1:1", "00042:2:1", "00050:1:0"}},
                      ConfCasoNumero{"valido", "00077", "Operação efetuada com sucesso!",
                                 {"00050:1:0", "00077:1:1", "00077:2:1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaConferencia, RotuloDoPedidoGeradoENovaRevisaoRecusada)
{
    Revisao("00042", 1, "PDNUMERO_PEDIDO = '00007'");
    Item("00042", 1, 1, "P1", 1, 10);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    j.AtualizaPedidoGerado();
    EXPECT_EQ(j.Info().text(), "Gerou pedido: 00007");
    RecusouJanelaConf([&] { j.btnNovaRevisaoClick(); });
    EXPECT_TRUE(tela->MessageTexts().contains("Este orçamento gerou pedido nº: 00007 e não pode gerar nova revisão."))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("AVEC85OR"), 2);
}

TEST_F(JanelaConferencia, NovaRevisaoPelaJanelaFicaNaFrente)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    j.btnNovaRevisaoClick();
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00042'"), 2);
    EXPECT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
    EXPECT_EQ(I().RecordCount(), 1);
}

TEST_F(JanelaConferencia, SubTotalDoCabecalho)
{
    // 100 - 10 IPI - 20 freight + 5 discount = 75,00
    Empresa("PVCOMPLETO = 'A'");
    Revisao("00042", 1, "VALOR_TOTAL = 100, VALOR_IPI = 10, AUX1 = 20, DESCONTO_GERAL = 5");
    TfmOrcamento& j = Abre("00042");
    j.Paginas().setCurrentWidget(j.findChild<QWidget*>("tsOutrosDados"));
    j.dsvendaDataChange();
    QLabel* sub = j.findChild<QLabel*>("laValorSubTotal");   // the value beside the "Sub-Total" caption
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->text(), "75,00");
}

// ---------------------------------------------------------------- the stock update of a quotation

class EstoqueDoOrcamento : public JanelaConferencia {
public:
    // Quotation 00012 of kind "0" (an order-like kind) with P1 2 x 10 and P2 1 x 5, worth 25; 10 of each in stock.
    void Orcamento12(const QString& cabecalho = {})
    {
        Empresa("I_CR = 'N', UGLETRA = 'A'");
        Executa("update ACEC1101 set ESTOQUE = 10");
        Revisao("00012", 1, "AUX2 = '0', VALOR_TOTAL = 25");
        if (!cabecalho.isEmpty())
            Executa("update AVEC85OR set " + cabecalho);
        Item("00012", 1, 1, "P1", 2, 10, "VEITENTREGA = 'I'");
        Item("00012", 1, 2, "P2", 1, 5, "VEITENTREGA = 'I'");
    }
    bool Atualiza(const OpcoesEstoque& opcoes = {})
    {
        TfmOrcamento& j = Abre("00012");
        bool feito = false;
        JanelaConferenciaRecusa([&] { feito = j.Estoque("00012", opcoes); });
        return feito;
    }
    static void JanelaConferenciaRecusa(const std::function<void()>& f) { RecusouJanelaConf(f); }
};

TEST_F(EstoqueDoOrcamento, AtualizaEstoqueComUmDocumentoDeSaida)
{
    // UGLETRA set: the document is characters 2 to 6 of 00012 read as a number: 000012
    Orcamento12();
    EXPECT_TRUE(Atualiza());
    EXPECT_TRUE(tela->MessageTexts().contains("Atualização efetuada com sucesso!"))
        << tela->MessageTexts().join(" / ").toStdString();
    // the document number and operation are number columns
    EXPECT_EQ(Coluna("select DOCUMENTO || ':' || SERIE_DOC || ':' || COD_CLI || ':' || OPERACAO_DOC || ':' || "
                     "ENTRADA_SAIDA from ACEM1401 where COD_PEDIDO = '00012'"),
              QStringList{"12:F:00001:1:S"});
    EXPECT_EQ(Coluna("select SEQUENCIA || ':' || CODIGOPRODUTO || ':' || " + N("QUNATIDADEPRODUTO") +
                     " from ACEM14IT where DOCUMENTO = 12 order by SEQUENCIA"),
              (QStringList{"1:P1:2", "2:P2:1"}));
    EXPECT_EQ(Valor("select MEDOCUMENTOATUALIZADO || ':' || IMPRESSO_NF from AVEC85OR where NUMERO_PEDIDO = '00012'")
                  .toString(),
              "000012:S");
    EXPECT_EQ(Conta("AVEC8501"), 0);   // no sales order in between
}

TEST_F(EstoqueDoOrcamento, SegundaAtualizacaoRecusada)
{
    Orcamento12();
    ASSERT_TRUE(Atualiza());
    tela->Clear();
    Executa("update AVEC85OR set IMPRESSO_NF = null");
    EXPECT_FALSE(Atualiza());
    EXPECT_TRUE(tela->MessageTexts().contains("Pedido já foi atualizado no estoque!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 1);
}

struct ConfCasoRecusaEstoque {
    const char* nome;
    const char* cabecalho;
    bool semItens;
    const char* mensagem;
};

class RecusaEstoque : public EstoqueDoOrcamento, public ::testing::WithParamInterface<ConfCasoRecusaEstoque> {};

TEST_P(RecusaEstoque, RecusaSemDocumento)
{
    const ConfCasoRecusaEstoque& c = GetParam();
    Orcamento12(c.cabecalho);
    if (c.semItens)
        Executa("delete from AVEC85ORIT");
    EXPECT_FALSE(Atualiza());
    EXPECT_TRUE(tela->MessageTexts().contains(c.mensagem)) << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
    EXPECT_EQ(Conta("ACEM14IT"), 0);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaEstoque,
    ::testing::Values(
        ConfCasoRecusaEstoque{"sem_itens", "", true, "Pedido de venda não possui itens!"},
        ConfCasoRecusaEstoque{"cancelado", "IMPRESSO_NF = 'C'", false, "Pedido Cancelado não pode atualizar estoque!"},
        ConfCasoRecusaEstoque{"pendencia", "OPERACAO = '00000'", false,
                          "Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente"},
        ConfCasoRecusaEstoque{"orcamento", "AUX2 = '1'", false,
                          "Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar "
                          "consistência de estoque e tentar novamente"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EstoqueDoOrcamento, QuantidadeZeroFicaForaComPVQUANTIDADE)
{
    Orcamento12();
    Empresa("PVQUANTIDADE = 'S'");
    Executa("update AVEC85ORIT set QUANTIDADE = 0 where CODIGO = 'P2'");
    ASSERT_TRUE(Atualiza());
    EXPECT_EQ(Coluna("select CODIGOPRODUTO from ACEM14IT"), QStringList{"P1"});
}

TEST_F(EstoqueDoOrcamento, AtualizacaoDesdobradaPelaParteDoItem)
{
    // split: AUX2 40 on 3 x 10 gives discount 60 and total 12; every item needs a discount
    Orcamento12();
    Executa("update AVEC85ORIT set QUANTIDADE = 3, VALOR = 10, DESCONTO = 5, AUX2 = 40 where CODIGO = 'P1'");
    Executa("update AVEC85ORIT set DESCONTO = 5 where CODIGO = 'P2'");
    OpcoesEstoque o;
    o.bDescontoPorItem = true;
    ASSERT_TRUE(Atualiza(o));
    EXPECT_DOUBLE_EQ(Valor("select DESCONTOPRODUTO from ACEM14IT where CODIGOPRODUTO = 'P1'").toDouble(), 60);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT from ACEM14IT where CODIGOPRODUTO = 'P1'").toDouble(), 12);
}

TEST_F(EstoqueDoOrcamento, DesdobradaExigeDescontoEmTodosOsItens)
{
    Orcamento12();
    Executa("update AVEC85ORIT set DESCONTO = 5 where CODIGO = 'P1'");
    OpcoesEstoque o;
    o.bDescontoPorItem = true;
    EXPECT_FALSE(Atualiza(o));
    EXPECT_TRUE(tela->MessageTexts().contains("Informe um desconto válido para todos itens!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
}

// ---------------------------------------------------------------- orders from the window

TEST_F(JanelaConferencia, GeraPedidoDeRevisaoAntigaPergunta)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P2", 1, 5);
    TfmOrcamento& j = Abre("00042");
    C().Last();   // revision 1
    ASSERT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 1);
    tela->AnswerQuestion("Sim", "Esta não é a ultima revisão, deseja continuar?");
    j.bbGeraPedidoClick();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("select NUMERO_REVISAO || ':' || coalesce(PDNUMERO_PEDIDO, '-') from AVEC85OR order by 1"),
              (QStringList{"1:00000", "2:-"}));   // an empty AVEC8501 numbers its first order 00000
    EXPECT_EQ(Coluna("select CODIGO from AVEC85IT"), QStringList{"P1"});
    EXPECT_EQ(j.Info().text(), "Gerou pedido: 00000");
}

TEST_F(JanelaConferencia, GeraPedidoRecusadoQuandoJaGerou)
{
    Revisao("00042", 1, "PDNUMERO_PEDIDO = '00007'");
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    RecusouJanelaConf([&] { j.bbGeraPedidoClick(); });
    EXPECT_TRUE(tela->MessageTexts().contains("Este orçamento gerou pedido nº: 00007 e não pode gerar outro."))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Conta("AVEC8501"), 0);
}

TEST_F(JanelaConferencia, SalvarOrcamentoDeTipoOrcamentoNaoGeraOrdemDeProducao)
{
    Empresa("GPGERAPV = 'A'");
    Revisao("00042", 1, "AUX2 = '1'");
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    j.bbSalvarClick();   // no question: the double fails on any
    EXPECT_EQ(Conta("AGPC10OP"), 0);
}

struct ConfCasoFaltante {
    const char* nome;
    double estoque;
    QStringList itensOrcamento;   // "product:quantity" left on the quotation
    double novaLinha;             // quantity of the new order's line, 0 = no new order
};

class QuantidadeFaltante : public JanelaConferencia, public ::testing::WithParamInterface<ConfCasoFaltante> {};

TEST_P(QuantidadeFaltante, NovoPedidoComOQueFalta)
{
    const ConfCasoFaltante& c = GetParam();
    Empresa("PRSALVARPOSICAO = 'S'");   // the position is the product's stored stock
    Executa(QString("update ACEC1101 set ESTOQUE = %1, QTDE_PRODUCAO = 0 where CODIGO = 'P1'").arg(c.estoque));
    Executa("update ACEC1101 set ESTOQUE = 50, QTDE_PRODUCAO = 0 where CODIGO = 'P2'");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 10, 3);
    Item("00042", 1, 2, "P2", 1, 5);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir novo pedido de venda com os produtos sem "
                                "quantidades suficiente em estoque?");
    j.PVGeraPedidoQuantidadeFaltante("00042");
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("select CODIGO || ':' || " + N("QUANTIDADE") +
                     " from AVEC85ORIT where NUMERO_PEDIDO = '00042' order by COD"),
              c.itensOrcamento);
    if (c.novaLinha > 0) {
        EXPECT_EQ(Conta("AVEC8501"), 1);
        EXPECT_EQ(Coluna("select CODIGO || ':' || " + N("QUANTIDADE") + " from AVEC85IT"),
                  QStringList{QString("P1:%1").arg(c.novaLinha)});
        EXPECT_EQ(Valor("select OPERACAO from AVEC8501").toString(), "00000");
        EXPECT_TRUE(tela->LastMessage().contains("Itens: 1")) << tela->LastMessage().toStdString();
    } else {
        EXPECT_EQ(Conta("AVEC8501"), 0);
        EXPECT_EQ(tela->LastMessage(), "Não foi necessário gerar novo pedido!");
    }
    EXPECT_EQ(Conta("AVEC85OR"), 1);   // no stray quotation header
}

INSTANTIATE_TEST_SUITE_P(
    Casos, QuantidadeFaltante,
    ::testing::Values(ConfCasoFaltante{"tudo_em_estoque", 20, {"P1:10", "P2:1"}, 0},
                      ConfCasoFaltante{"falta_seis", 4, {"P1:4", "P2:1"}, 6},       // 10 - 4
                      ConfCasoFaltante{"sem_estoque", 0, {"P2:1"}, 10}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- commands and hot keys

class Teclas : public JanelaConferencia {
public:
    void Tecla(TfmOrcamento& j, int tecla, Qt::KeyboardModifiers mod)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, mod);
        QApplication::sendEvent(&j, &ev);
    }
};

TEST_F(Teclas, Ctrl3MostraOCodigoDoProdutoNoCliente)
{
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DACODIGOALTERNATIVO) "
            "values ('P1', 1, 'C', '00001', 'XYZ-9')");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    Tecla(j, Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("Código do Produto no Cliente:")) << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().endsWith("XYZ-9")) << tela->LastMessage().toStdString();
}

TEST_F(Teclas, F4PerguntaPeloDocumentoSoQuandoHa)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    Tecla(j, Qt::Key_F4, Qt::NoModifier);   // no document: no question (the double fails on one)
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO, ENTRADA_SAIDA) "
            "values ('000042', 'F', '01', '00001', '00001', '00042', 'S')");
    tela->AnswerQuestion("Não", "Tem certeza de que deseja visualizar documento?");
    Tecla(j, Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Teclas, ShiftCtrl1NaoFazNada)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    Tecla(j, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Teclas, OperacaoPendenteRetiradaPeloRotulo)
{
    Executa("update AUGC0301 set NATUREZA_OPERACAO = '00001' where CODIGO_CLIENTE = '00001'");
    Revisao("00042", 1, "OPERACAO = '00000'");
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    j.findChild<QWidget*>("dblcOperacao")->setEnabled(false);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja retirar pedido da pendência?!");
    RecusouJanelaConf([&] { j.laOperacaoClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select OPERACAO from AVEC85OR").toString(), "00001");
}

TEST_F(Teclas, TabelaAVistaPeloRotulo)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('030', '30', 1, '30')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('001', 'AV', 1, '0')");
    Revisao("00042", 1);
    TfmOrcamento& j = Abre("00042");
    j.findChild<QWidget*>("dblcTabVenc")->setEnabled(false);
    tela->AnswerQuestion("Sim", "Deseja selecionar uma tabela de vencimento a vista?");
    RecusouJanelaConf([&] { j.laTabVencClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(C().FieldByName("TABELA_VENCIMENTO").AsString(), "001");
}

// ---------------------------------------------------------------- item operations

class OperacoesItens : public JanelaConferencia {
public:
    QStringList Descontos()
    {
        return Coluna("select " + N("DESCONTO") + " || ':' || " + N("coalesce(AUX2, 0)") +
                      " || ':' || coalesce(VEITINFORMACAO, '') from AVEC85ORIT where NUMERO_PEDIDO = '00042' order by COD");
    }
};

struct ConfCasoDescontoGeral {
    const char* nome;
    bool acumular;
    int especifico;
    QStringList descontos;   // "DESCONTO:AUX2:VEITINFORMACAO"
};

class DescontoGeral : public OperacoesItens, public ::testing::WithParamInterface<ConfCasoDescontoGeral> {};

TEST_P(DescontoGeral, DescontoPercentualEmTodosOsItens)
{
    const ConfCasoDescontoGeral& c = GetParam();
    Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 100, "DESCONTO = 5");
    Item("00042", 1, 2, "P2", 1, 50);
    TfmOrcamento& j = Abre("00042");
    j.VendaItemDescontoPercentualGeral(c.acumular, 10);
    EXPECT_EQ(Descontos(), c.descontos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescontoGeral,
    ::testing::Values(
        ConfCasoDescontoGeral{"simples", false, 0, {"10:10:% Desc.: 10,00", "10:10:% Desc.: 10,00"}},
        ConfCasoDescontoGeral{"acumulativo", true, 0, {"15:10:% Desc.: 10,00", "10:10:% Desc.: 10,00"}},
        ConfCasoDescontoGeral{"especifico_3_acumulativo", true, 3, {"10:10:% Desc.: 10,00", "10:10:% Desc.: 10,00"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(OperacoesItens, ValorDoDescontoPelosCentesimos)
{
    // 12,346 % counts as 12,35 %: 100 x 0,1235 x 1 = 12,35
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 100);
    TfmOrcamento& j = Abre("00042");
    j.VendaItemDescontoPercentualGeral(false, 12.346);
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC85OR").toDouble(), 12.35);
}

TEST_F(OperacoesItens, LimiteDaTabelaDeMargensParaUsuarioComum)
{
    // 5 units, beyond every threshold of MARGENS: any percentage, 0 included, is refused
    Empresa("PVDESCONTOQTDE = 'S'");
    Executa("insert into MARGENS (MAGEM, INDICE, TOTAL, CDV) values (1, 5, 3, 'M')");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 5, 10);
    TfmOrcamento& j = Abre("00042");
    IbUserName = "JOAO";
    const bool recusou = RecusouJanelaConf([&] { j.VendaItemDescontoPercentualGeral(false, 0); });
    IbUserName = "SYSDBA";
    EXPECT_TRUE(recusou);
    EXPECT_TRUE(tela->MessageTexts().contains("Desconto concedido não é permitido para a quantidade vendida!\r"
                                              "Desconto máximo de 0,00 para esta quantidade."))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_EQ(Descontos(), QStringList{"0:0:"});
}

struct ConfCasoDescontoQuantidade {
    const char* nome;
    double quantidade, percentual, quantidadeFinal, aux2;
};

class DescontoQuantidade : public OperacoesItens, public ::testing::WithParamInterface<ConfCasoDescontoQuantidade> {};

TEST_P(DescontoQuantidade, DescontoNaQuantidade)
{
    const ConfCasoDescontoQuantidade& c = GetParam();
    Empresa("UGESPECIFICOEMPRESA = 22");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", c.quantidade, 10);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerNumber(c.percentual);
    j.VendaItemAplicaDescontoQuantidade();
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85ORIT").toDouble(), c.quantidadeFinal);
    EXPECT_DOUBLE_EQ(Valor("select AUX2 from AVEC85ORIT").toDouble(), c.aux2);
}

INSTANTIATE_TEST_SUITE_P(Casos, DescontoQuantidade,
                         ::testing::Values(ConfCasoDescontoQuantidade{"dez_de_dez", 10, 10, 1, 9},   // U = 9
                                           ConfCasoDescontoQuantidade{"um", 1, 10, 1, 0},
                                           ConfCasoDescontoQuantidade{"cem_por_cento", 2, 100, 2, 0}),   // U = 0
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(OperacoesItens, DescontosDosItensViramDescontoGeral)
{
    // 2 x 10 at 10 % = 2,00 and 1 x 5 at 0 %: general discount 1 + 2 = 3
    Revisao("00042", 1, "DESCONTO_GERAL = 1");
    Item("00042", 1, 1, "P1", 2, 10, "DESCONTO = 10");
    Item("00042", 1, 2, "P2", 1, 5);
    TfmOrcamento& j = Abre("00042");
    j.TransformaDescontoGeral("00042");
    EXPECT_EQ(Coluna("select " + N("DESCONTO") + " from AVEC85ORIT order by COD"), (QStringList{"0", "0"}));
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC85OR").toDouble(), 3);
}

TEST_F(OperacoesItens, TotalNoPrimeiroItem)
{
    // totals 10, 20, 30 and quantities 1, 2, 3: first item 6 x 10 = 60, the others closed collection
    Executa("update AFVC0901 set OFCUPOMFISCAL = 'L'");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10, "VEQUANTIDADEIMPRESSA = 1");
    Item("00042", 1, 2, "P2", 2, 10, "VEQUANTIDADEIMPRESSA = 2");
    Item("00042", 1, 3, "P1", 3, 10, "VEQUANTIDADEIMPRESSA = 3");
    TfmOrcamento& j = Abre("00042");
    j.PVTotalizaPrimeiroItem();
    EXPECT_EQ(Coluna("select " + N("QUANTIDADE") + " || ':' || " + N("VALOR") + " || ':' || " + N("TOTAL_UNIT") +
                     " || ':' || coalesce(OBS, '') from AVEC85ORIT order by COD"),
              (QStringList{"6:10:60:", "2:10:20:COLECAO FECHADA", "3:10:30:COLECAO FECHADA"}));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(OperacoesItens, TotalNoPrimeiroItemSoComOperacaoLiberada)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Item("00042", 1, 2, "P2", 2, 10);
    TfmOrcamento& j = Abre("00042");
    RecusouJanelaConf([&] { j.PVTotalizaPrimeiroItem(); });
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Opção não disponível para essa operação."});
    EXPECT_EQ(Conta("AVEC85ORIT", "where OBS = 'COLECAO FECHADA'"), 0);
}

TEST_F(OperacoesItens, UneProdutosRepetidosNoUltimo)
{
    // A, B, A, A: B and the last A, with 1 + 3 + 4 = 8 units and 10 + 30 + 40 = 80
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Item("00042", 1, 2, "P2", 2, 5);
    Item("00042", 1, 3, "P1", 3, 10);
    Item("00042", 1, 4, "P1", 4, 10);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja unir itens repetidos do pedido?");
    j.UnirProdutoIguaisPedido("00042");
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || " + N("QUANTIDADE") + " || ':' || " + N("TOTAL_UNIT") +
                     " from AVEC85ORIT order by COD"),
              (QStringList{"2:P2:2:10", "4:P1:8:80"}));
}

TEST_F(OperacoesItens, DuplicaOItemComSuasMedidas)
{
    Revisao("00042", 1);
    for (int cod = 1; cod <= 7; ++cod)
        Item("00042", 1, cod, cod % 2 ? "P1" : "P2", cod, 10 + cod);
    Executa("insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2, "
            "NUMERO_PEDIDO, COD) values (1, '00042', 3, 'P1', 50, 30, '00042', 3)");
    TfmOrcamento& j = Abre("00042");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja duplicar item corrente?");
    j.PVDuplicarItemCorrente("00042", 3);
    EXPECT_EQ(Valor("select CODIGO || ':' || QUANTIDADE || ':' || VALOR from AVEC85ORIT where COD = 8").toString(),
              Valor("select CODIGO || ':' || QUANTIDADE || ':' || VALOR from AVEC85ORIT where COD = 3").toString());
    EXPECT_EQ(Coluna("select VEITCODIGO || ':' || " + N("VEMEMEDIDA1") + " || ':' || " + N("VEMEMEDIDA2") +
                     " from AVEC85VEME order by VEITCODIGO"),
              (QStringList{"3:50:30", "8:50:30"}));
}

TEST_F(OperacoesItens, FreteEstimadoEPrevisaoDeEntrega)
{
    // 1 + 2 units x 2,50 = 7,50
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Item("00042", 1, 2, "P2", 2, 5);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerNumber(2.5);
    j.PVCalculoFreteEstimadoCorrente();
    EXPECT_DOUBLE_EQ(Valor("select VEFRETEESTIMADO from AVEC85OR").toDouble(), 7.5);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rValor Calculado: 7,50");
    tela->AnswerNumber(5);
    j.PVPrevisaoEntregaDias();
    EXPECT_EQ(Valor("select cast(DATA_ENTREGA as date) from AVEC85OR").toDate(), QDate::currentDate().addDays(5));
}

TEST_F(OperacoesItens, ResumoPorLocal)
{
    // location 001: 100 + 10 % IPI = 110,00, 1 unit, 1 product
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 100, "LECODIGO = '001', IPI = 10");
    TfmOrcamento& j = Abre("00042");
    j.InformarTotalLocalSaida("00042");
    EXPECT_EQ(tela->LastMessage(), "Resumo do Local 001\rValor Total: 110,00\rQuantiade: 1,00\rProdutos: 1\r"
                                   "--------------------------\r");
}

TEST_F(OperacoesItens, DescontoNoValorUnitarioExigeValorAlteravel)
{
    Empresa("REPOUSO = 'N'");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 100);
    TfmOrcamento& j = Abre("00042");
    RecusouJanelaConf([&] { j.VendaItemAplicaDescontoValorUnitario(); });
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Para usar essa opção o parâmetro \"Valor Unitário no Pedido de "
                                                "Venda\" deve estar habilitado para alteração!"});
}

TEST_F(OperacoesItens, ProximoNumeroDeSeriePeloMaiorNumero)
{
    // the highest number, 10 (not the text "9"), plus its quantity 1
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10, "VEITNUMEROSERIE = '10'");
    Item("00042", 1, 2, "P2", 1, 10, "VEITNUMEROSERIE = '9'");
    TfmOrcamento& j = Abre("00042");
    EXPECT_EQ(j.RetornaNumeroSerieVenda("P1"), "11");
}

// ---------------------------------------------------------------- the quotation search

class PesquisaConferencia : public JanelaConferencia {
public:
    QStringList Lista(TfmPesquisaOrcamento& p)
    {
        QStringList l;
        db::Query& q = p.Consulta();
        if (!q.Active())
            return l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("NUMERO_PEDIDO").AsString() + ":" + q.FieldByName("NUMERO_REVISAO").AsString();
        return l;
    }
    QStringList Itens(TfmPesquisaOrcamento& p)
    {
        QStringList l;
        db::Query& q = p.ItensConsulta();
        if (!q.Active())
            return l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("NUMERO_PEDIDO").AsString() + ":" + q.FieldByName("CODIGO").AsString();
        return l;
    }
};

struct ConfCasoPesquisa {
    const char* nome;
    int campo, modo;
    const char* texto;
    int especifico;
    QStringList achados;
};

class PesquisaPorTexto : public PesquisaConferencia, public ::testing::WithParamInterface<ConfCasoPesquisa> {};

TEST_P(PesquisaPorTexto, ListaPeloCampoEModo)
{
    const ConfCasoPesquisa& c = GetParam();
    Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
    Revisao("00012", 1, "ENTREGUE = 'caixa azul'");
    Revisao("00120", 1);
    Revisao("00300", 1, "ENTREGUE = 'azulejo'");
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento k;
    k.campo = c.campo;
    k.modo = c.modo;
    k.texto = c.texto;
    p.DefineCriterio(k);
    p.PesquisarPorPedido();
    QStringList achados = Lista(p);
    achados.sort();
    EXPECT_EQ(achados, c.achados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesquisaPorTexto,
    ::testing::Values(ConfCasoPesquisa{"contendo_12", 0, 0, "12", 0, {"00012:1", "00120:1"}},
                      ConfCasoPesquisa{"igual", 0, 3, "00012", 0, {"00012:1"}},
                      ConfCasoPesquisa{"igual_como_numero", 0, 3, "012", 5, {"00012:1"}},
                      ConfCasoPesquisa{"igual_texto_sem_numero", 0, 3, "012", 0, {}},
                      ConfCasoPesquisa{"contendo_vazio_nao_nulos", 4, 0, "", 0, {"00012:1", "00300:1"}},
                      ConfCasoPesquisa{"igual_vazio_todos", 4, 3, "", 0, {"00012:1", "00120:1", "00300:1"}},
                      ConfCasoPesquisa{"comecando", 4, 1, "AZ", 0, {"00300:1"}},
                      ConfCasoPesquisa{"terminando", 4, 2, "azul", 0, {"00012:1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaConferencia, ClienteQueFaltaSoApareceNosItens)
{
    Revisao("00012", 1, "CODIGO_CLIENTE = '09999'");
    Item("00012", 1, 1, "P1", 1, 10);
    TfmPesquisaOrcamento p;
    p.PesquisarPorPedido();
    EXPECT_EQ(Lista(p), QStringList{});
    p.PesquisarPorItem(false, false);
    EXPECT_EQ(Itens(p), QStringList{"00012:P1"});
}

TEST_F(PesquisaConferencia, DataInvalidaFalhaAPesquisa)
{
    Revisao("00012", 1);
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento k;
    k.campo = 2;
    k.texto = "99/99/99";
    p.DefineCriterio(k);
    RecusouJanelaConf([&] { p.PesquisarPorPedido(); });
    ASSERT_FALSE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao realizar pesquisa")) << tela->LastMessage().toStdString();
    EXPECT_FALSE(p.Consulta().Active());
    errosEsperados = Conta("ARQLOGEXCEPT");
}

TEST_F(PesquisaConferencia, ItensPelaDescricaoEmVendedorOuComprador)
{
    Revisao("00012", 1);
    Item("00012", 1, 1, "P1", 1, 10);   // Parafuso
    Item("00012", 1, 2, "P2", 1, 5);    // Porca
    for (int campo : {5, 6}) {
        TfmPesquisaOrcamento p;
        CriterioPesquisaOrcamento k;
        k.campo = campo;
        k.texto = "PARAF";
        p.DefineCriterio(k);
        p.PesquisarPorItem(false, false);
        EXPECT_EQ(Itens(p), QStringList{"00012:P1"}) << campo;
    }
}

TEST_F(PesquisaConferencia, ApenasComSaldoSomaTodasAsRevisoes)
{
    // revision 1: 5 to deliver, 2 delivered; revision 2: 1 to deliver, 4 delivered: 3 - 3 = 0, no balance
    Revisao("00012", 1);
    Item("00012", 1, 1, "P1", 1, 10, "VEITENTREGATOTAL = 5, VEITENTREGAQUANTIDADE = 2");
    Revisao("00012", 2);
    Item("00012", 2, 1, "P1", 1, 10, "VEITENTREGATOTAL = 1, VEITENTREGAQUANTIDADE = 4");
    Revisao("00013", 1);
    Item("00013", 1, 1, "P1", 1, 10, "VEITENTREGATOTAL = 1, VEITENTREGAQUANTIDADE = 0");
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento k;
    k.apenasSaldo = true;
    p.DefineCriterio(k);
    p.PesquisarPorPedido();
    EXPECT_EQ(Lista(p), QStringList{"00013:1"});
}

struct ConfCasoLegenda {
    const char* nome;
    const char* empresa;
    QStringList paineis;
};

class LegendaPesquisa : public PesquisaConferencia, public ::testing::WithParamInterface<ConfCasoLegenda> {};

TEST_P(LegendaPesquisa, PaineisDaLegenda)
{
    Empresa(GetParam().empresa);
    EXPECT_EQ(LegendaPesquisaOrcamento(), GetParam().paineis);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LegendaPesquisa,
    ::testing::Values(
        ConfCasoLegenda{"padrao", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = ''",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão", "Vermelho - Pedido de Pendência"}},
        ConfCasoLegenda{"saldo", "PVPARCIALUNICO = 'S', PVCOLORIRPROMOCAO = ''",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão",
                     "Vermelho - Pedido com Saldo Aberto"}},
        ConfCasoLegenda{"promocao_O", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = 'O'",
                    {"Roxo - Pedido Não Impresso", "Verde - Pedido na Fila de Impressão", "Laranja - Pedido de Pendência",
                     "Preto - Pedido Cancelado", "Branco - Pedido Impresso"}},
        ConfCasoLegenda{"producao_I", "PVPARCIALUNICO = '', PVCOLORIRPROMOCAO = 'I'",
                    {"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão", "Vermelho - Pedido de Pendência",
                     "Verde - Pedido Produzido"}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the item grid

class GradeItens : public JanelaConferencia {
public:
    ui::CellStyle Cor(TfmOrcamento& j, const QString& campo, int linha = 0)
    {
        ui::CellStyle st;
        ui::GridColumn* c = j.Itens().FindColumn(campo);
        EXPECT_NE(c, nullptr) << campo.toStdString();
        if (c && j.Itens().OnCellColor)
            j.Itens().OnCellColor(linha, *c, st);
        return st;
    }
};

struct ConfCasoCor {
    const char* nome;
    const char* empresa;
    const char* item;       // item assignments
    const char* produto;    // product P1 assignments, "" none
    QColor fundo;
};

class CoresDaGrade : public GradeItens, public ::testing::WithParamInterface<ConfCasoCor> {};

TEST_P(CoresDaGrade, CorDaCelula)
{
    const ConfCasoCor& c = GetParam();
    Empresa(c.empresa);
    if (*c.produto)
        Executa(QString("update ACEC1101 set %1 where CODIGO = 'P1'").arg(c.produto));
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10, c.item);
    TfmOrcamento& j = Abre("00042");
    EXPECT_EQ(Cor(j, "QUANTIDADE").Background, c.fundo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CoresDaGrade,
    ::testing::Values(
        ConfCasoCor{"colorir", "PVCOLORIRPROMOCAO = '', PVLIBERATOTALITEM = ''", "VEITCOLORIR = 'S'", "", QColor(0, 198, 99)},
        // a cancelled line is red over the rule that coloured it
        ConfCasoCor{"cancelado_sobre_colorir", "PVCOLORIRPROMOCAO = '', PVLIBERATOTALITEM = 'C'",
                "VEITCOLORIR = 'S', VEITENTREGA = 'C'", "", QColor(Qt::red)},
        ConfCasoCor{"promocao", "PVCOLORIRPROMOCAO = 'S'", "VEITPROMOCAO = 'S'", "", QColor(223, 239, 255)},
        ConfCasoCor{"valor_original", "PVCOLORIRPROMOCAO = 'D'", "VEITVALORORIGINAL = 12", "", QColor(183, 219, 255)},
        ConfCasoCor{"laranja_e_verde_azulado", "PVCOLORIRPROMOCAO = 'P', PRPESQGIRO = ''", "", "PRCOR = 'Laranja'",
                QColor(0, 128, 128)},
        ConfCasoCor{"cinza", "PVCOLORIRPROMOCAO = 'P', PRPESQGIRO = ''", "", "PRCOR = 'Cinza'", QColor(128, 128, 128)}),
    [](const auto& i) { return std::string(i.param.nome); });

struct ConfCasoSaida {
    const char* nome;
    const char* repouso;
    int coluna;
};

class SaidaDoCodigo : public GradeItens, public ::testing::WithParamInterface<ConfCasoSaida> {};

TEST_P(SaidaDoCodigo, CursorDepoisDoCodigo)
{
    Empresa(QString("REPOUSO = '%1'").arg(GetParam().repouso));
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    ui::DBGrid& g = j.Itens();
    g.setCurrentIndex(g.model()->index(0, 0));
    j.dbgdOrcamentoItensColExit();
    EXPECT_EQ(g.CurrentColumnIndex(), GetParam().coluna);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaidaDoCodigo,
                         ::testing::Values(ConfCasoSaida{"para_no_valor", "S", 2}, ConfCasoSaida{"quantidade", "N", 3},
                                           ConfCasoSaida{"so_generico_para", "G", 3}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(GradeItens, F5CalculaOValorPelasMedidas)
{
    // (50 + 30) x 2 x 10,00 / 100 = 16,00, quantity 1
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 3, 10);
    TfmOrcamento& j = Abre("00042");
    tela->AnswerText("50");
    tela->AnswerText("30");
    j.PrecoArea();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(I().FieldByName("QUANTIDADE").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(I().FieldByName("VALOR").AsFloat(), 16);
    if (I().State() != db::DataSetState::dsBrowse)
        I().Cancel();
}

TEST_F(GradeItens, F5SemPrecoAvisa)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 3, 0);
    TfmOrcamento& j = Abre("00042");
    RecusouJanelaConf([&] { j.PrecoArea(); });
    EXPECT_EQ(tela->MessageTexts(),
              QStringList{"O Produto não possui preço unitátio, portanto não é possível calcular valor"});
}

TEST_F(GradeItens, TituloDoDescontoLevaAoDescontoGeral)
{
    Empresa("PVDESCONTOCOLUNA = 'S'");
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 2, 10, "DESCONTO = 10");
    TfmOrcamento& j = Abre("00042");
    ui::GridColumn* c = j.Itens().FindColumn("DESCONTO");
    ASSERT_NE(c, nullptr);
    int indice = -1;
    for (int i = 0; i < j.Itens().ColumnCount(); ++i)
        if (&j.Itens().Columns(i) == c)
            indice = i;
    tela->AnswerQuestion("Sim", "Deseja lançar descontos percentuais no desconto geral?");
    j.dbgdOrcamentoItensTitleClick(indice);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC85OR").toDouble(), 2);   // 10 % of 2 x 10
}

// ---------------------------------------------------------------- the quotation's prints and mail

TEST_F(JanelaConferencia, QuantidadesPorCodigo)
{
    // P1 2 + 3 = 5, P2 1,5: a heading, then two codes a line
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 2, 10);
    Item("00042", 1, 2, "P2", 1.5, 10);
    Item("00042", 1, 3, "P1", 3, 10);
    QStringList linhas{"velha"};
    orcamento::PVImpressaoTotalPorCodigo("00042", linhas);
    EXPECT_EQ(linhas, (QStringList{"Código       " + QString("Qtde.").rightJustified(11),
                                   "P1         " + QString("  ") + QString("5,00").rightJustified(11) + "    " +
                                       "P2         " + "  " + QString("1,50").rightJustified(11)}));
}

struct ConfCasoRastreio {
    const char* nome;
    const char* email;
    const char* rastreio;
    const char* mensagem;
};

class EmailDeRastreio : public JanelaConferencia, public ::testing::WithParamInterface<ConfCasoRastreio> {};

TEST_P(EmailDeRastreio, RecusaSemEmailOuCodigo)
{
    const ConfCasoRastreio& c = GetParam();
    Executa(QString("update AUGC0301 set EMAIL = '%1'").arg(c.email));
    Revisao("00042", 1, QString("VECODIGORASTREAMENTOCORREIOS = '%1'").arg(c.rastreio));
    Item("00042", 1, 1, "P1", 1, 10);
    TfmOrcamento& j = Abre("00042");
    RecusouJanelaConf([&] { j.sbEmailClick(); });
    EXPECT_TRUE(tela->MessageTexts().contains(c.mensagem)) << tela->MessageTexts().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, EmailDeRastreio,
                         ::testing::Values(ConfCasoRastreio{"sem_email", "", "BR123", "Email não encontrado."},
                                           ConfCasoRastreio{"sem_codigo", "a@b.com", "",
                                                        "Código para Rastreamento não informado."}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
