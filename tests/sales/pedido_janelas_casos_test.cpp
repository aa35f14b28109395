// Checks of what the sales-order window does through the routines it shares with other windows: the stock
// update of an order, the renumbering, the general discount and the trash, each figure worked out by hand from
// the rules of the order window.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "sales/uClienteEndereco.h"
#include "platform/report/Report.h"
#include "sales/UntImpExtrato.h"
#include "sales/uProdutoImportarMovimento.h"
#include "sales/dmVendasInterno.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasColecao.h"
#include "sales/uVendasConferencia.h"
#include "sales/uVendasPendencia.h"
#include "sales/uVendasEstoque.h"
#include "support/DocumentosDoModulo.h"
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

class CasosJanelaVendas : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        for (const QString& l : fixtures::CadastrosVenda())
            Executa(l);
        Empresa("NFCONFEREESTOQUE = null, UGNSPORUNIDADE = null, I_PEDIDOS = null, PVSERIE = null, PVPARCIALUNICO = null, "
                "SENHAATUALIZAPV = null, PVBAIXARIMPRIMIR = 'N', UGLETRA = null, UGLETRAPV = null, PVCONTACOMISSAO = null, "
                "PVQUANTIDADE = null, CRSALVASIMULA = 'N', I_CR = 'N', ACEITA_NEGATIVO = 'S', CLMOSTRACREDITO = 'N'");
        Pedido("00123");
    }
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "VALOR_TOTAL, DATA_EMISSAO" + colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01', 50, "
                "current_date" + valores + ")");
    }
    void Item(const QString& numero, int cod, const QString& produto, double q, double v, const QString& colunas = {},
              const QString& valores = {})
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA%1) "
                        "values ('%2', %3, '%4', %5, %6, %7, 'I'%8)")
                    .arg(colunas, numero)
                    .arg(cod)
                    .arg(produto)
                    .arg(q)
                    .arg(v)
                    .arg(q * v)
                    .arg(valores));
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        BancoVendas::TearDown();
    }
    OpcoesEstoque Opcoes() { return OpcoesEstoque{}; }
};

// ---------------------------------------------------------------- the stock update
TEST_F(CasosJanelaVendas, RecusasAntesDeEscrever)
{
    EXPECT_ANY_THROW(Estoque("00123", Opcoes()));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido de venda não possui itens!"));
    Item("00123", 1, "P1", 2, 10);
    struct Caso { const char* atribuicao; const char* texto; };
    const Caso casos[] = {
        {"IMPRESSO_NF = 'C'", "Pedido Cancelado não pode atualizar estoque!"},
        {"OPERACAO = '00000'", "Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente"},
        {"AUX2 = '1'", "Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de "
                       "estoque e tentar novamente"},
    };
    for (const Caso& c : casos) {
        Executa("update AVEC8501 set IMPRESSO_NF = null, OPERACAO = '2', AUX2 = '0' where NUMERO_PEDIDO = '00123'");
        Executa(QString("update AVEC8501 set %1 where NUMERO_PEDIDO = '00123'").arg(c.atribuicao));
        Vendas().CarregaPedidoVenda({});
        tela->Clear();
        EXPECT_ANY_THROW(Estoque("00123", Opcoes())) << c.atribuicao;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.texto)) << c.atribuicao;
    }
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 0);
    // a series of three characters
    Executa("update AVEC8501 set IMPRESSO_NF = null, OPERACAO = '2', AUX2 = '0'");
    OpcoesEstoque o = Opcoes();
    o.bInformarSerie = true;
    tela->AnswerText("ABC");
    EXPECT_ANY_THROW(Estoque("00123", o));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Série inválida!"));
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 0);
}

TEST_F(CasosJanelaVendas, DocumentoComONumeroDoPedido)
{
    Item("00123", 1, "P1", 2, 10);
    Item("00123", 2, "P2", 3, 10);
    EXPECT_TRUE(Estoque("00123", Opcoes()));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização efetuada com sucesso!"));
    // document 123 of series "F" with the two items; the order marked done and pointing at it
    EXPECT_EQ(Valor("select DOCUMENTO || ':' || trim(SERIE_DOC) || ':' || COD_PEDIDO from ACEM1401").toString(), "123:F:00123");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123").toInt(), 2);
    EXPECT_EQ(Valor("select IMPRESSO_NF || ':' || MEDOCUMENTOATUALIZADO from AVEC8501 where NUMERO_PEDIDO = '00123'").toString(),
              "S:000123");
    EXPECT_EQ(Coluna("select VEITENTREGA from AVEC85IT where NUMERO_PEDIDO = '00123' order by COD"), (QStringList{"E", "E"}));
    // updating it again is refused
    tela->Clear();
    EXPECT_ANY_THROW(Estoque("00123", Opcoes()));
    EXPECT_TRUE(tela->LastMessage() == QString::fromUtf8("Pedido já foi atualizado no estoque!") ||
                tela->LastMessage() == QString::fromUtf8("Pedido já gerou nota fiscal, não é possível atualizar o estoque a "
                                                         "partir dele!"))
        << tela->LastMessage().toStdString();
}

TEST_F(CasosJanelaVendas, DocumentoSemALetraDaFilial)
{
    Empresa("UGLETRA = 'A'");
    Pedido("A0124");
    Item("A0124", 1, "P1", 2, 10);
    EXPECT_TRUE(Estoque("A0124", Opcoes()));
    EXPECT_EQ(Valor("select DOCUMENTO from ACEM1401 where COD_PEDIDO = 'A0124'").toInt(), 124);   // characters 2 to 6
}

TEST_F(CasosJanelaVendas, ItensDeQuantidadeZeroFora)
{
    Empresa("PVQUANTIDADE = 'S'");
    Item("00123", 1, "P1", 2, 10);
    Item("00123", 2, "P2", 0, 10);
    EXPECT_TRUE(Estoque("00123", Opcoes()));
    EXPECT_EQ(Coluna("select CODIGOPRODUTO from ACEM14IT where DOCUMENTO = 123"), (QStringList{"P1"}));
}

TEST_F(CasosJanelaVendas, DescontoPorItem)
{
    Item("00123", 1, "P1", 2, 10, ", AUX2, DESCONTO", ", 30, 1");
    OpcoesEstoque o = Opcoes();
    o.bDescontoPorItem = true;
    EXPECT_TRUE(Estoque("00123", o));
    // discount 100 - 30 = 70; total 2 x 10 x 0,30 = 6
    EXPECT_DOUBLE_EQ(Valor("select DESCONTOPRODUTO from ACEM14IT where DOCUMENTO = 123").toDouble(), 70.0);
    EXPECT_NEAR(Valor("select VALOR_TOTAL_UNIT from ACEM14IT where DOCUMENTO = 123").toDouble(), 6.0, 1e-9);
    // an item without discount is refused before anything is written
    Pedido("00125");
    Item("00125", 1, "P1", 2, 10, ", DESCONTO", ", 0");
    EXPECT_ANY_THROW(Estoque("00125", o));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Informe um desconto válido para todos itens!"));
}

TEST_F(CasosJanelaVendas, ComplementoSemItensDeFaixa)
{
    Item("00123", 1, "P1", 2, 10, ", AUX2", ", 0");
    OpcoesEstoque o = Opcoes();
    o.bComplementoFaixa = true;
    tela->Clear();
    EXPECT_FALSE(Estoque("00123", o));
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 0);
}

// ---------------------------------------------------------------- renumbering
TEST_F(CasosJanelaVendas, RenumeracaoDoPedido)
{
    Item("00123", 1, "P1", 2, 10);
    Pedido("00200");
    for (const char* novo : {"123456", "00200", "12A"})
        EXPECT_EQ(RenumeraPedidoVenda("00123", novo), QString::fromUtf8("Número inválido")) << novo;
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00123'").toInt(), 1);
    EXPECT_EQ(RenumeraPedidoVenda("00123", "00321"), "");
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00321'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00321'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00123'").toInt(), 0);
}

// ---------------------------------------------------------------- order tools
TEST_F(CasosJanelaVendas, DescontoGeralSomadoOuNao)
{
    Empresa("PVDESCONTOQTDE = null, UGESPECIFICOEMPRESA = 0");
    Item("00123", 1, "P1", 2, 10, ", DESCONTO", ", 5");
    Vendas().CarregaPedidoVenda("00123");
    VendaItemDescontoPercentualGeral(true, 10);
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where NUMERO_PEDIDO = '00123'").toDouble(), 15.0);   // 5 + 10
    EXPECT_DOUBLE_EQ(Valor("select AUX2 from AVEC85IT where NUMERO_PEDIDO = '00123'").toDouble(), 10.0);
    EXPECT_EQ(Valor("select VEITINFORMACAO from AVEC85IT where NUMERO_PEDIDO = '00123'").toString(), "% Desc.: 10,00");
    // 10 % of 2 x 10 = 2,00
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC8501 where NUMERO_PEDIDO = '00123'").toDouble(), 2.0);
    Vendas().CarregaPedidoVenda("00123");
    VendaItemDescontoPercentualGeral(false, 10);
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where NUMERO_PEDIDO = '00123'").toDouble(), 10.0);
    EXPECT_EQ(Vendas().quVendaItem.Tag, 0);
}

TEST_F(CasosJanelaVendas, DescontoGeralLimitadoPelaQuantidade)
{
    Empresa("PVDESCONTOQTDE = 'S', UGESPECIFICOEMPRESA = 0");
    Executa("insert into MARGENS (MAGEM, INDICE, TOTAL) values (1, 10, 100)");
    Item("00123", 1, "P1", 50, 10);
    Vendas().CarregaPedidoVenda("00123");
    IbUserName = "MARIA";   // not the master user
    EXPECT_ANY_THROW(VendaItemDescontoPercentualGeral(false, 10));
    IbUserName = "SYSDBA";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Desconto concedido não é permitido para a quantidade vendida!\r"
                                                     "Desconto máximo de 10,00 para esta quantidade."));
    IbUserName = "MARIA";
    VendaItemDescontoPercentualGeral(false, 9.99);
    IbUserName = "SYSDBA";
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where NUMERO_PEDIDO = '00123'").toDouble(), 9.99);
}

// ---------------------------------------------------------------- the bar-code conference
TEST_F(CasosJanelaVendas, ConferenciaPorCodigoDeBarras)
{
    Executa("update ACEC1101 set OUTRO_CODIGO = '7890000000001' where CODIGO = 'P1'");
    Item("00123", 1, "P1", 1, 10);
    Item("00123", 2, "P1", 1, 10);
    Item("00123", 3, "P2", 1, 10);
    TfmVendasConferencia janela;
    janela.CarregaPedidoVenda("00123", true);
    EXPECT_EQ(janela.Situacao().text(), QString::fromUtf8("Faltam conferir 3 produtos"));
    janela.IncrementaProdutoConferido("7890000000001");
    // the first item in sequence takes the scan; the plural wording after a scan
    EXPECT_EQ(Coluna("select cast(coalesce(AUX2, 0) as integer) from AVEC85IT where NUMERO_PEDIDO = '00123' order by COD"),
              (QStringList{"1", "0", "0"}));
    EXPECT_EQ(janela.Situacao().text(), QString::fromUtf8("Faltam conferir 2 produtos"));
    // the first is complete: the next scan goes on to the second item of the code; when both are complete, it is
    // refused
    janela.IncrementaProdutoConferido("7890000000001");
    EXPECT_EQ(Coluna("select cast(coalesce(AUX2, 0) as integer) from AVEC85IT where NUMERO_PEDIDO = '00123' order by COD"),
              (QStringList{"1", "1", "0"}));
    tela->Clear();
    EXPECT_ANY_THROW(janela.IncrementaProdutoConferido("7890000000001"));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto já conferido!")));
    EXPECT_EQ(Coluna("select cast(coalesce(AUX2, 0) as integer) from AVEC85IT where NUMERO_PEDIDO = '00123' order by COD"),
              (QStringList{"1", "1", "0"}));
    // a code of no item: the notice, the question, then the error that ends the scan
    tela->Clear();
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja continuar?");
    EXPECT_ANY_THROW(janela.IncrementaProdutoConferido("123"));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produtos não encontrado. Verifique se produto realmente faz "
                                                                "parte do documento!")));
    // one unit left after loading: the singular wording
    Executa("update AVEC85IT set AUX2 = 1 where NUMERO_PEDIDO = '00123' and COD = 2");
    janela.CarregaPedidoVenda("00123", false);
    EXPECT_EQ(janela.Situacao().text(), QString::fromUtf8("Falta conferir 1 produto"));
    janela.LimparConferencia();
    EXPECT_EQ(Valor("select sum(coalesce(AUX2, 0)) from AVEC85IT where NUMERO_PEDIDO = '00123'").toInt(), 0);
}

// ---------------------------------------------------------------- the pending-order window
TEST_F(CasosJanelaVendas, DescontoDaPendenciaPeloEsquema)
{
    // scheme "2": line "003" gives 20 whatever the product; outside the groups 001 to 005 the product's 43 gives
    // 30 under kind "1", 20 under kind "2", 27 under another kind
    EXPECT_DOUBLE_EQ(DescontoPendencia("2", "003", "009", "2", 0), 20.0);
    EXPECT_DOUBLE_EQ(DescontoPendencia("2", "003", "001", "4", 43), 20.0);
    EXPECT_DOUBLE_EQ(DescontoPendencia("2", "010", "009", "1", 43), 30.0);
    EXPECT_DOUBLE_EQ(DescontoPendencia("2", "010", "009", "2", 43), 20.0);
    EXPECT_DOUBLE_EQ(DescontoPendencia("2", "010", "009", "4", 43), 27.0);
    EXPECT_DOUBLE_EQ(DescontoPendencia("X", "010", "009", "4", 12.5), 12.5);   // another scheme keeps it
}

TEST_F(CasosJanelaVendas, PedidoDePendenciaNaJanela)
{
    Empresa("PVNUMERO = 'P', AT_PRECO_VENDA = null");
    TfmVendasPendencia janela;
    const QString n = janela.AbrePendencia("00001", "", "", "01", "");
    dm->ConfirmaRetendo();   // the window's statements run on the main transaction, which its caller commits
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toString(), "00000");
    db::Query& q = janela.quPendencia;
    q.Append();
    q.FieldByName("CODIGO").SetAsString("P1");
    q.FieldByName("QUANTIDADE").SetAsFloat(2);
    q.FieldByName("VALOR").SetAsFloat(10);
    q.FieldByName("DESCONTO").SetAsFloat(10);
    q.Post();
    janela.CalculaPedido(n);
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where NUMERO_PEDIDO = '" + n + "'").toDouble(), 18.0);   // 2 x 10 less 10 %
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toDouble(), 18.0);
}

// ---------------------------------------------------------------- the collection and the address windows
TEST_F(CasosJanelaVendas, ColecaoFechadaOuAberta)
{
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO) values ('123', 'Verao')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE, QTDE_PRODUCAO, COD_EMB_COLECAO) values "
            "('C1', 'Um', 10, 5, 0, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE, QTDE_PRODUCAO, COD_EMB_COLECAO) values "
            "('C2', 'Dois', 10, 2, 1, '123')");
    EXPECT_FALSE(TfmVendasColecao::PrecosDiferentes("123"));
    EXPECT_TRUE(TfmVendasColecao::ColecaoCompleta("123"));     // 5 and 1 available
    Executa("update ACEC1101 set PCO_VENDA = 12 where CODIGO = 'C2'");
    EXPECT_TRUE(TfmVendasColecao::PrecosDiferentes("123"));
    Executa("update ACEC1101 set QTDE_PRODUCAO = 2 where CODIGO = 'C2'");
    EXPECT_FALSE(TfmVendasColecao::ColecaoCompleta("123"));    // C2 has none left
}

TEST_F(CasosJanelaVendas, EnderecoSemCodigo)
{
    EXPECT_ANY_THROW(SelecionaEndereco(tjeFornecedor, ""));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código inválido"));
}

// ---------------------------------------------------------------- the standard order print
class TextosDoImpresso : public report::LayoutWatcher {
public:
    TextosDoImpresso() : antes_(report::SetLayoutWatcher(this)) {}
    ~TextosDoImpresso() override { report::SetLayoutWatcher(antes_); }
    void TextLaid(const report::TextLaidOut& t) override { textos << t.text; }
    QStringList textos;
private:
    report::LayoutWatcher* antes_;
};

TEST_F(CasosJanelaVendas, VolumesEPendenciaNoImpressoPadrao)
{
    Empresa("PVCOMPLETO = 'C', PVOCULTARSRV = null");
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('001', 'Caixa', 'M')");
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('002', 'Fardo', 'D')");
    Executa("update ACEC1101 set NO_VOLUMES = 12, COD_EMB_COLECAO = '002', PESO_BRUTO = 0.5 where CODIGO = 'P1'");
    Executa("update ACEC1101 set NO_VOLUMES = 0, PESO_BRUTO = 1 where CODIGO = 'P2'");
    // 3,6 / 12 = 0,3 volumes + 1 for the item of a product without volumes = 1,3: printed as 2
    Item("00123", 1, "P1", 3.6, 10);
    Item("00123", 2, "P2", 2, 10);
    Executa("update AVEC8501 set OPERACAO = '00000'");
    TextosDoImpresso vigia;
    {
        TfmVendasImpressao r;
        r.AbreDados("00123");
        r.Prepare();
        EXPECT_NEAR(r.Volumes, 1.3, 1e-9);
        EXPECT_NEAR(r.PesoBruto, 3.8, 1e-9);   // 3,6 x 0,5 + 2 x 1
    }
    EXPECT_TRUE(vigia.textos.contains(QString::fromUtf8("PENDÊNCIA"))) << vigia.textos.join(" | ").toStdString();
    bool volumes = false;
    for (const QString& t : vigia.textos)
        volumes = volumes || t == "Volume (s) : 2,00";
    EXPECT_TRUE(volumes) << vigia.textos.join(" | ").toStdString();
    // under the packing rule "M" 2 units of 12 volumes add 24
    Executa("update ACEC1101 set COD_EMB_COLECAO = '001' where CODIGO = 'P1'");
    Executa("update AVEC85IT set QUANTIDADE = 2 where COD = 1");
    TfmVendasImpressao r;
    r.AbreDados("00123");
    r.Prepare();
    EXPECT_NEAR(r.Volumes, 25.0, 1e-9);   // 24 + 1
}

// ---------------------------------------------------------------- quick text print and the text import
TEST(CasosImpressaoRapida, ValoresFormatados)
{
    struct Caso { const char* texto; int casas; const char* esperado; };
    const Caso casos[] = {
        {"1234,5", 2, "1234,50"}, {"0", 2, "0,00"},   {"12,3456", 2, "12,34"},   // extra decimals cut off
        {"007", 0, "7"},          {"12,99", 0, "12"}, {",5", 2, "0,50"},        {"", 2, "0,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatVal(nullptr, QString::fromUtf8(c.texto), c.casas), QString::fromUtf8(c.esperado)) << c.texto;
    EXPECT_EQ(AlignText("abc", "12", 10), "     12");   // 10 - 3 - 2 = 5 blanks
    EXPECT_EQ(AlignText("abcdefghij", "12", 10), " 12");   // at least one
}

TEST(CasosImportacaoTexto, LimpezaDeNumeros)
{
    EXPECT_EQ(TirarEspaco(" 12.50 "), "12,50");
    EXPECT_EQ(TirarEspacoPonto(" 12.50 "), "1250");
    EXPECT_EQ(TirarEspacoPonto("1.234,56"), "1234,56");
    EXPECT_EQ(TirarEspaco("1.234,56"), "1,234,56");   // no number for the reader
}

TEST_F(CasosJanelaVendas, PosicaoDoComponenteNoLayout)
{
    Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, IPDIVIDIR) "
            "values (9001, 4, 'CodigoItem', 3.4, 6.6, 1)");
    db::Query layout(&dm->Database1, &dm->IBTransaction1);
    layout.SQL = QStringList{"select * from AUGC11IP where IPIDENTIFICADOR = 4"};
    layout.Open();
    const PosicaoTamanho p = CarregaPosicaoTamanho(layout, "codigoitem");   // the name without regard to case
    EXPECT_EQ(p.posicao, 3);   // rounded
    EXPECT_EQ(p.tamanho, 7);
    EXPECT_DOUBLE_EQ(p.divisor, 1.0);
    const PosicaoTamanho nada = CarregaPosicaoTamanho(layout, "NaoExiste");
    EXPECT_EQ(nada.posicao, 0);
    EXPECT_EQ(nada.tamanho, 0);
    EXPECT_DOUBLE_EQ(nada.divisor, 0.0);
}

// ---------------------------------------------------------------- the order search
class CasosPesquisaPedidos : public CasosJanelaVendas {
public:
    QStringList Numeros(const CriterioPesquisaVendas& c)
    {
        const SQLPesquisaVendas s = MontaSQLPesquisaVendas(c);
        EXPECT_TRUE(s.erro.isEmpty()) << s.erro.toStdString();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        vendas::Abre(q, s.sql, s.valores);
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_PEDIDO").AsString();
        q.Close();
        return r;
    }
};

TEST_F(CasosPesquisaPedidos, PorDataOrdenacaoEIgualVazio)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'Zilda', 'SP')");
    Executa("update AVEC8501 set DATA_EMISSAO = '2024-12-30' where NUMERO_PEDIDO = '00123'");
    Pedido("00124");
    Executa("update AVEC8501 set DATA_EMISSAO = '2024-12-31 15:30:00' where NUMERO_PEDIDO = '00124'");
    Pedido("00125");
    Executa("update AVEC8501 set DATA_EMISSAO = '2025-01-01', CODIGO_CLIENTE = '00002' where NUMERO_PEDIDO = '00125'");
    Pedido("00126");
    Executa("update AVEC8501 set DATA_EMISSAO = '2025-01-02', CODIGO_CLIENTE = '00002' where NUMERO_PEDIDO = '00126'");
    CriterioPesquisaVendas c;
    c.tipo = 2;   // both kinds
    // "Data de Emissão" 31/12/24: that day only, whatever its time
    c.campo = 2;
    c.modo = 3;
    c.texto = "31/12/24";
    EXPECT_EQ(Numeros(c), (QStringList{"00124"}));
    // "Igual" with a blank text: no text condition; by customer descending, the newest first within one
    c.texto.clear();
    c.campo = 1;
    c.ordem = 1;
    c.ordenacao = 1;
    EXPECT_EQ(Numeros(c), (QStringList{"00126", "00125", "00124", "00123"}));
}

// ---------------------------------------------------------------- production order from the order
TEST_F(CasosJanelaVendas, OrdemDeProducaoPorComandos)
{
    Executa("update ACEC1101 set COM_FAB_S_FS = '2' where CODIGO = 'P1'");
    Item("00123", 1, "P1", 2, 10);
    Item("00123", 2, "P2", 3, 10);   // not produced
    Vendas().CarregaPedidoVenda("00123");
    const QString op = Vendas().GeraOrdemProducaoVenda("00123");
    dm->ConfirmaRetendo();
    ASSERT_FALSE(op.isEmpty());
    EXPECT_EQ(Valor("select VECODIGO from AGPC10OP where OPCODIGO = " + op).toString(), "00123");
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || cast(OPITQUANTIDADE as integer) from AGPC10OPIT where OPCODIGO = " + op),
              (QStringList{"P1:2"}));
    EXPECT_EQ(Valor("select OPCODIGO from AVEC8501 where NUMERO_PEDIDO = '00123'").toInt(), op.toInt());
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Operação efetuada com sucesso! Ordem de Produção Gerada Nº ")))
        << tela->LastMessage().toStdString();
    // again: the overwrite question; "Não" keeps it as it was
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("deseja sobreescrever?"));
    EXPECT_ANY_THROW(Vendas().GeraOrdemProducaoVenda("00123"));
    EXPECT_EQ(Valor("select count(*) from AGPC10OPIT where OPCODIGO = " + op).toInt(), 1);
}

} // namespace
