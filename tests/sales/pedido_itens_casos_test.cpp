// Checks of the item entry by product code, the item's operation and its prices, each case's expected value
// worked out by hand beside it.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "finance/uLimiteCredito.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>

namespace {

class CasosItens : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE, CLIE) values ('00001', 'Ana', 'SP', '1', '123')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ASSUME_ICMS_SN, VAL_ITEM_IPI, ICMS) values "
                "(2, '2', 'VENDA', 'S', 'S', 12)");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ASSUME_ICMS_SN, VAL_ITEM_IPI, ICMS) values "
                "(3, '2', 'VENDA B', 'N', 'N', 7)");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (4, '2', 'VENDA C')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('01', 'A VISTA', 1, '0')");
        Produto("P1", "PCO_VENDA, ESTOQUE, PERCENTUAL_ICMS, AIQ_IPI", "10, 100, 18, 5");
        Empresa("ACEITA_NEGATIVO = 'S', UGDESABILITARESERVA = 'A', UGOFERECEKIT = 'N', PVDESCONTOPRCL = null, "
                "AT_PRECO_VENDA = null, PVTRUNCAVALOR = null, PVPCOANTERIOR = null, PVCONTACOMISSAO = null, "
                "PVUSUARIOVENDEDOR = null, NFBLOQUEARUFOPERACAO = null, PVIMPOSTO = null, PRCADASTRO = null, "
                "UGESPECIFICOEMPRESA = 0, LECODIGOPREF = null, LOCALESTOQUE = null, PRGRUPODESCONTO = null");
        Pedido("00042");
    }
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + (colunas.isEmpty() ? QString() : ", " + colunas) +
                ") values ('" + codigo + "', 'Produto " + codigo + "', 'UN'" + (valores.isEmpty() ? QString() : ", " + valores) +
                ")");
    }
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, BAIXA" + colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01', "
                "current_date - 3, 'F'" + valores + ")");
        Vendas().CarregaPedidoVenda(numero);
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A new item with the product typed (the entry's failure path may end the insert).
    void NovoItem(const QString& produto)
    {
        I().Append();
        try {
            Campo("CODIGO").SetAsString(produto);
        } catch (const db::EAbort&) {
        }
    }
    void Cancela()
    {
        if (I().State() != db::DataSetState::dsBrowse)
            I().Cancel();
    }
};

// ---------------------------------------------------------------- new item and product entry
TEST_F(CasosItens, ItemSemPedidoRecusado)
{
    Vendas().CarregaPedidoVenda({});
    EXPECT_ANY_THROW(I().Append());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Informe os dados do pedido."));
}

TEST_F(CasosItens, PadroesDoItemNovo)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCOMISSAO) values ('00007', 'Vend', 'V', 4)");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('009', 'Outra', '02')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('005', 'Loja', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('007', 'Loja 2', '01')");
    Empresa("PVUSUARIOVENDEDOR = 'C', LOCALESTOQUE = 'S', PVPARCIALUNICO = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    I().Append();
    EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(Campo("AOCODIGO").AsInteger(), 0);
    EXPECT_EQ(Campo("VEITLIBERAPRODUCAO").AsString(), "S");
    EXPECT_EQ(Campo("VEITENTREGA").AsString(), "I");
    for (const char* c : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT", "VEITQUANTIDADEALTERADA"})
        EXPECT_EQ(Campo(c).AsString(), "N") << c;
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 1.0);          // ACEITA_NEGATIVO "S"
    EXPECT_DOUBLE_EQ(Campo("VEITENTREGATOTAL").AsFloat(), 1.0);    // and PVPARCIALUNICO "S"
    EXPECT_EQ(Campo("LECODIGO").AsString(), "005");                // the branch's first location
    EXPECT_EQ(Campo("FOCODIGOVENDEDOR").AsString(), "00007");
    EXPECT_DOUBLE_EQ(Campo("VEITCOMISSAO").AsFloat(), 4.0);
    I().Cancel();
}

TEST_F(CasosItens, DadosDoProdutoNoItem)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G01', 'Grupo Um')");
    Produto("P2", "PCO_VENDA, PCO_CUSTO, ESTOQUE, QTDE_PRODUCAO, PERCENTUAL_ICMS, AIQ_IPI, GRUPO, OFCODIGO, DESCONTO",
            "20, 8, 50, 5, 18, 10, 'G01', '4', 3");
    NovoItem("P2");
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "Produto P2");
    EXPECT_EQ(Campo("VEITUNIDADE").AsString(), "UN");
    EXPECT_EQ(Campo("GRCODIGO").AsString(), "G01");
    EXPECT_EQ(Campo("DESCRICAOGRUPO").AsString(), "Grupo Um");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE").AsFloat(), 45.0);            // 50 less 5 reserved
    EXPECT_DOUBLE_EQ(Campo("RESERVADO").AsFloat(), 5.0);
    EXPECT_DOUBLE_EQ(Campo("VEITCUSTO").AsFloat(), 8.0);
    EXPECT_DOUBLE_EQ(Campo("ICMS").AsFloat(), 18.0);               // the operation assumes the product's ICMS
    EXPECT_DOUBLE_EQ(Campo("IPI").AsFloat(), 10.0);                // VAL_ITEM_IPI not "N"
    // the product's discount is taken, then replaced by the computed one (AT_PRECO_VENDA empty: 0)
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 0.0);
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 20.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 20.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORUNITARIOIPI").AsFloat(), 22.0);   // 20 x 1,10
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "4");                  // the product's operation
    I().Cancel();
    // an operation that does not assume the product's ICMS gives its own; no IPI under VAL_ITEM_IPI "N" (the
    // operation's, not the order table's column of the same name)
    Executa("update AVEC8501 set OPERACAO = '3'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    EXPECT_DOUBLE_EQ(Campo("ICMS").AsFloat(), 7.0);
    EXPECT_DOUBLE_EQ(Campo("IPI").AsFloat(), 0.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORUNITARIOIPI").AsFloat(), 20.0);
    I().Cancel();
}

TEST_F(CasosItens, ProdutosRecusadosNaoFicamNoItem)
{
    Produto("P8", "PCO_VENDA, PRATIVO", "10, 'N'");
    Produto("P9", "PCO_VENDA, PRIMUNE", "10, 'S'");
    struct Caso { const char* produto; const char* texto; };
    const Caso casos[] = {
        {"NAOEXISTE", "Produto não cadastrado."},
        {"P8", "Produto está inativo."},
        {"P9", "Cliente não possui inscrição GP para venda de produtos com imunidade!"},
    };
    for (const Caso& c : casos) {
        tela->Clear();
        NovoItem(c.produto);
        EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8(c.texto))) << c.produto << ": "
                                                                               << tela->MessageTexts().join(" / ").toStdString();
        // nothing of the entry survives: the code blank, the changes cancelled
        EXPECT_TRUE(I().State() == db::DataSetState::dsBrowse || Campo("CODIGO").AsString().trimmed().isEmpty()) << c.produto;
        Cancela();
        EXPECT_EQ(I().RecordCount(), 0) << c.produto;
    }
}

TEST_F(CasosItens, ProdutoDaListaDoCliente)
{
    Empresa("CLAPENASPERMITIDO = 'S'");
    NovoItem("P1");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto não permitido para esse cliente.")));
    Cancela();
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO) values ('P1', 1, '00001')");
    tela->Clear();
    NovoItem("P1");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
    Cancela();
}

// PVCONTACOMISSAO "1": the product's commission capped by the parent group's and the seller's, when above 0.
TEST_F(CasosItens, ComissaoComTetos)
{
    Empresa("PVCONTACOMISSAO = '1'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'Vend', 'V')");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, COMISSAO) values ('PAI', 'Pai', '0')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRCODIGOPAI) values ('G01', 'Filho', 'PAI')");
    struct Caso { double produto; const char* grupo; double vendedor; double esperado; };
    const Caso casos[] = {{5, "3", 0, 3}, {5, "0", 4, 4}, {2, "3", 4, 2}};
    int n = 0;
    for (const Caso& c : casos) {
        const QString p = QString("C%1").arg(++n);
        Produto(p, "PCO_VENDA, GRUPO, COMISSAO", QString("10, 'G01', %1").arg(c.produto));
        Executa(QString("update ACEC1201 set COMISSAO = '%1' where CODIGO = 'PAI'").arg(c.grupo));
        Executa(QString("update AUGC0501 set FCOMISSAO = %1 where FCOD = '00007'").arg(c.vendedor));
        Vendas().CarregaPedidoVenda("00042");
        NovoItem(p);
        EXPECT_DOUBLE_EQ(Campo("VEITCOMISSAO").AsFloat(), c.esperado) << c.produto << " " << c.grupo << " " << c.vendedor;
        Cancela();
    }
}

TEST_F(CasosItens, DisponivelDoConjunto)
{
    Empresa("GPPESQPRODCALCULO = 'M'");
    Produto("K1", "PCO_VENDA, COM_FAB_S_FS, ESTOQUE", "10, '2', 0");
    Executa("update ACEC1101 set UNIDADE_MEDIDA = 'CJ' where CODIGO = 'K1'");
    Produto("C1", "ESTOQUE, QTDE_PRODUCAO", "12, 2");   // 10 available
    Produto("C2", "ESTOQUE, QTDE_PRODUCAO", "7, 0");    // 7 available
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('K1', 1, 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('K1', 2, 'C2', 3)");
    NovoItem("K1");
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE").AsFloat(), 2.0);   // min(10 / 2, 7 / 3 = 2,33) cut to 2
    Cancela();
}

TEST_F(CasosItens, ProdutoPorNumeroNoCliente5)
{
    Empresa("UGESPECIFICOEMPRESA = 5");
    Produto("00123", "PCO_VENDA", "10");
    NovoItem("0123");
    EXPECT_EQ(Campo("CODIGO").AsString(), "00123");
    Cancela();
    tela->Clear();
    NovoItem("ABC");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto não cadastrado.")));
    Cancela();
}

TEST_F(CasosItens, LocalEntregaETextosDoItem)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('005', 'Loja', '01')");
    NovoItem("P1");
    EXPECT_ANY_THROW(Campo("LECODIGO").SetAsString("999"));
    EXPECT_EQ(tela->LastMessage(), "Local inválido");
    Campo("LECODIGO").SetAsString("005");
    EXPECT_EQ(Campo("LECODIGO").AsString(), "005");
    EXPECT_ANY_THROW(Campo("VEITENTREGA").SetText("e"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Só é possível escolher a opção entregue após emitir nota fiscal do pedido!"));
    Campo("VEITENTREGA").SetText("f");
    EXPECT_EQ(Campo("VEITENTREGA").AsString(), "F");
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    const Caso casos[] = {
        {"VEITENTREGA", "I", "Imediata"},      {"VEITENTREGA", "F", "Futura"},
        {"VEITENTREGA", "C", "Cancelado"},     {"VEITPROMOCAO", "C", "Cliente"},
        {"VEITENCOMENDASIT", "P", "Pago"},     {"VEITENCOMENDASIT", "N", "Nenhum"},
        {"VEITENCOMENDASIT", "Q", ""},         {"VEITENCOMENDACONF", "L", "Liberado"},
        {"VEITENCOMENDACONF", "E", "Entregue"}, {"VEITAPROVACAO", "A", "Aprovado"},
        {"VEITAPROVACAO", "N", "Não Aprovado"},
    };
    for (const Caso& c : casos) {
        Campo(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(Campo(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo << " " << c.codigo;
    }
    I().Cancel();
}

// ---------------------------------------------------------------- the item's operation
TEST_F(CasosItens, OperacaoPorClienteFilial)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'C'");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "2");   // no row, no product operation: the order's
    Cancela();
    // the customer's row belongs to another branch: still the order's
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUMOVIMENTO, PRCODIGO, CLCODIGO, OULOCAL) values "
            "(1, '3', 'P', 'S', 'P1', '00001', '02')");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "2");
    Cancela();
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUMOVIMENTO, PRCODIGO, CLCODIGO, OULOCAL) values "
            "(2, '4', 'P', 'S', 'P1', '00001', '01')");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "4");
    Cancela();
}

TEST_F(CasosItens, OperacaoPorProdutoSemRegraFiscal)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'P'");
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUMOVIMENTO, PRCODIGO, CLCODIGO) values "
            "(1, '3', 'P', 'S', 'P1', '00001')");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "3");
    Cancela();
    Executa("update AFVC0901 set OFREGRAFISCAL = 'N' where COD_OP = 2");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "2");   // the row is ignored
    Cancela();
}

TEST_F(CasosItens, OperacaoPelaUFDeDestino)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'U'");
    Executa("update EA set ESTADO = 'PR'");
    // only the destination state fits (its origin is RS)
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUMOVIMENTO, PRCODIGO, OUUF, OUUFORIGEM, OULOCAL) values "
            "(1, '3', 'P', 'S', 'P1', 'RJ', 'RS', '01')");
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUMOVIMENTO, PRCODIGO, OUUF, OULOCAL) values "
            "(2, '4', 'P', 'S', 'P1', 'SP', '01')");
    NovoItem("P1");
    EXPECT_EQ(Campo("VEITCFOP").AsString(), "4");
    Cancela();
}

TEST_F(CasosItens, TrocaDaOperacaoDosItens)
{
    for (int cod = 1; cod <= 3; ++cod)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCFOP) values "
                        "('00042', %1, 'P1', 1, 10, 10, '%2')").arg(cod).arg(cod == 3 ? "4" : "2"));
    Vendas().CarregaPedidoVenda("00042");
    db::Query& v = Vendas().quVenda;
    v.Edit();
    v.FieldByName("OPERACAO").SetAsString("3");
    tela->AnswerQuestion("Sim", QString::fromUtf8("Tem certeza de que deseja alterar operação dos itens? "));
    Vendas().PVVerificaAlteracaoOperacaoItem();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("select VEITCFOP from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"3", "3", "4"}));
    v.Cancel();
    // the stored order is on 2, no item is: it cannot be queued
    EXPECT_ANY_THROW(Vendas().PVComparaOperacaoItemCabecalho("00042", ""));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não há itens inseridos com operação selecionada no pedido de vendas!"));
    Executa("update AVEC85IT set VEITCFOP = '2' where COD = 1");
    Vendas().PVComparaOperacaoItemCabecalho("00042", "");
}

// ---------------------------------------------------------------- prices
TEST_F(CasosItens, ProdutoEmPromocao)
{
    const QDateTime nada;
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    EXPECT_TRUE(TdmVendas::ProdutoEmPromocao(5, nada, nada));
    EXPECT_FALSE(TdmVendas::ProdutoEmPromocao(0, nada, nada));
    EXPECT_FALSE(TdmVendas::ProdutoEmPromocao(5, nada, hoje.addDays(1)));    // starts tomorrow
    EXPECT_TRUE(TdmVendas::ProdutoEmPromocao(5, hoje, hoje));                // today is inside
    EXPECT_FALSE(TdmVendas::ProdutoEmPromocao(5, hoje.addDays(-1), nada));   // ended yesterday
}

TEST_F(CasosItens, QuantidadePromocionalEsgotada)
{
    const QDateTime inicio(QDate::currentDate().addDays(-10), QTime(0, 0));
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITPROMOCAO, DATA_EMISSAO) values "
            "('00042', 1, 'P1', 9, 'S', current_date - 2)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITPROMOCAO, DATA_EMISSAO) values "
            "('00042', 2, 'P1', 5, 'S', current_date - 20)");   // before the start: not counted
    EXPECT_DOUBLE_EQ(Vendas().RetornaValorProdutoEmPromocao("P1", 10, 7.555, inicio), 7.56);   // 9 of 10 sold
    Executa("update AVEC85IT set QUANTIDADE = 10 where COD = 1");
    EXPECT_DOUBLE_EQ(Vendas().RetornaValorProdutoEmPromocao("P1", 10, 7.555, inicio), 0.0);    // 10 of 10 sold
    EXPECT_DOUBLE_EQ(Vendas().RetornaValorProdutoEmPromocao("P1", 0, 7.555, inicio), 7.56);    // no quantity limit
}

TEST_F(CasosItens, PrecoPromocionalNaEntrada)
{
    Produto("P3", "PCO_VENDA, PRPRECOPROMOCIONAL", "10, 8");
    Empresa("PVDESCONTOCOLUNA = 'P'");
    tela->AnswerQuestion("Sim", QString::fromUtf8("O produto está com preço promocional de R$ 8,00\rDeseja utilizá-lo?"));
    NovoItem("P3");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 8.0);
    EXPECT_EQ(Campo("VEITPROMOCAO").AsString(), "S");
    Cancela();
    tela->AnswerQuestion(QString::fromUtf8("Não"));
    NovoItem("P3");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);
    Cancela();
}

TEST_F(CasosItens, FaixaDeOutraFilial)
{
    Empresa("PVDESCONTOPRCL = 'P'");
    Executa("update AUGC0301 set CLFAIXAVENDA = 'OURO'");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXLOCAL) values (1, 'OURO', '02')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDFAIXAVENDA, PDVALOR) values ('P1', 1, 1, 'OURO', 7)");
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);   // the band is branch 02's: PCO_VENDA
    Cancela();
    Executa("update ACEC11PX set PXLOCAL = '01'");
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 7.0);
    Cancela();
}

TEST_F(CasosItens, PrecoDoCliente)
{
    Empresa("PVDESCONTOPRCL = 'S'");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO, PDDESCONTO, PDVALOR) values ('P1', 1, '00001', 10, 50)");
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 10.0);
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);   // the base price kept
    EXPECT_EQ(Campo("VEITPROMOCAO").AsString(), "C");
    Cancela();
    Executa("update ACEC11PD set PDDESCONTO = 0");
    NovoItem("P1");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 50.0);
    EXPECT_EQ(Campo("VEITPROMOCAO").AsString(), "C");
    Cancela();
}

TEST_F(CasosItens, AcrescimoEDescontoDaTabela)
{
    Executa("update AFVT0101 set ACRESCIMO = 10, DESCONTO = 5");
    NovoItem("P1");
    // 10,00 x 1,10 = 11,00, then x 0,95 = 10,45
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.45);
    Cancela();
    // as a discount: the surcharge 10 becomes -10, then the table's discount 5 replaces it
    NovoItem("P1");
    Vendas().PVVerificaItemTabelaVencimentoDesconto("01");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 5.0);
    Cancela();
    Executa("update AFVT0101 set DESCONTO = 0");
    NovoItem("P1");
    Vendas().PVVerificaItemTabelaVencimentoDesconto("01");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), -10.0);
    Cancela();
}

TEST_F(CasosItens, PrecoDaColecao)
{
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO) values ('123', 'Colecao')");
    Produto("A1", "PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO", "10, 4.5, '123'");
    Produto("A2", "PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO", "20, 5.25, '123'");
    Produto("A3", "PCO_VENDA, PCO_VDA_ANTERIOR, COD_EMB_COLECAO", "99, 99, '999'");
    Produto("COL123", "PCO_VENDA", "1");
    NovoItem("COL123");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 30.0);   // 10 + 20
    Cancela();
    Executa("update AVEC8501 set BAIXA = 'T'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("COL123");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 9.75);   // 4,50 + 5,25
    Cancela();
}

TEST_F(CasosItens, ArredondaValorUnitario)
{
    Empresa("CASASVALORUNITARIO = null");
    EXPECT_DOUBLE_EQ(Vendas().ArredondaValorUnitario(1.23456), 1.2346);
    Empresa("CASASVALORUNITARIO = '2'");
    EXPECT_DOUBLE_EQ(Vendas().ArredondaValorUnitario(1.23456), 1.23);
    Empresa("CASASVALORUNITARIO = '3'");
    EXPECT_DOUBLE_EQ(Vendas().ArredondaValorUnitario(1.23456), 1.235);
}

TEST_F(CasosItens, PrecoTruncadoOuArredondado)
{
    Produto("P4", "PCO_VENDA", "10.456");
    struct Caso { const char* opcao; double esperado; };
    // "U" keeps it; "A" rounds to the cent (10,46); any other truncates by Trunc2Casas (written with two
    // decimals and read back: 10,46)
    const Caso casos[] = {{"U", 10.456}, {"A", 10.46}};
    for (const Caso& c : casos) {
        Empresa(QString("PVTRUNCAVALOR = '%1'").arg(c.opcao));
        Vendas().CarregaPedidoVenda("00042");
        NovoItem("P4");
        EXPECT_NEAR(Campo("VALOR").AsFloat(), c.esperado, 1e-9) << c.opcao;
        Cancela();
    }
}

// ---------------------------------------------------------------- discounts
struct CasoDescontoCalculado {
    const char* nome;
    const char* esquema;     // AT_PRECO_VENDA
    const char* ramo;        // the customer's line of business
    const char* operacao;    // 2: kind "2", 6: kind "4", 7: kind "1"
    const char* grupo;
    double descontoProduto;
    double esperado;
};
class CasosDescontoCalculado : public CasosItens, public ::testing::WithParamInterface<CasoDescontoCalculado> {};

TEST_P(CasosDescontoCalculado, Esquema)
{
    const CasoDescontoCalculado& c = GetParam();
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (6, '4')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (7, '1')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('003', 'Tres', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('009', 'Nove', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, TIPO_PRODUTO) values ('P01', 'Peca', 'P')");
    Executa(QString("update AUGC0301 set RAMO = '%1'").arg(c.ramo));
    Empresa(QString("AT_PRECO_VENDA = '%1'").arg(c.esquema));
    Vendas().CarregaPedidoVenda({});
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", c.operacao, "01", c.grupo, c.descontoProduto, "P1"), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosDescontoCalculado, ::testing::Values(
    CasoDescontoCalculado{"um_023_47", "1", "023", "2", "009", 47, 35},
    CasoDescontoCalculado{"um_023_45", "1", "023", "2", "009", 45, 0},
    CasoDescontoCalculado{"um_023_53", "1", "023", "2", "009", 53, 50},
    CasoDescontoCalculado{"um_ramo_002", "1", "002", "2", "009", 0, 20},
    CasoDescontoCalculado{"um_grupo_003_tipo4", "1", "010", "6", "003", 0, 27},
    CasoDescontoCalculado{"um_grupo_003_tipo1", "1", "010", "7", "003", 0, 30},
    CasoDescontoCalculado{"um_grupo_009_tipo2_43", "1", "010", "2", "009", 43, 20},
    CasoDescontoCalculado{"um_tipo1_43", "1", "010", "7", "009", 43, 30},
    CasoDescontoCalculado{"um_tipo4_43", "1", "010", "6", "009", 43, 27},
    CasoDescontoCalculado{"um_50", "1", "010", "2", "009", 50, 35},
    CasoDescontoCalculado{"um_outro", "1", "010", "2", "009", 12, 0},
    CasoDescontoCalculado{"dois_outro_ramo", "2", "010", "2", "009", 0, 20},
    CasoDescontoCalculado{"dois_007_tipo2", "2", "007", "2", "009", 0, 27},
    CasoDescontoCalculado{"dois_007_peca", "2", "007", "2", "P01", 0, 35},
    CasoDescontoCalculado{"dois_007_tipo1", "2", "007", "7", "009", 0, 30},
    CasoDescontoCalculado{"zero", "0", "010", "2", "009", 12.5, 12.5},
    CasoDescontoCalculado{"nenhum", "3", "010", "2", "009", 12.5, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosItens, DescontoDoPrimeiroItemNoEsquema2)
{
    Empresa("AT_PRECO_VENDA = '2'");
    Executa("update AUGC0301 set RAMO = '010'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, DESCONTO) values "
            "('00042', 1, 'P1', 1, 10, 8.8, 12)");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "009", 0, "P1"), 12.0);
}

TEST_F(CasosItens, DescontoDoClienteForaDaPromocao)
{
    Empresa("AT_PRECO_VENDA = 'E'");
    Executa("update AUGC0301 set CLDESCONTO = 6");
    Produto("P5", "PCO_VENDA, PRPRECOPROMOCIONAL", "10, 8");
    Produto("P6", "PCO_VENDA, DESCONTO", "10, 4");
    Vendas().CarregaPedidoVenda({});
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "P5"), 0.0);   // in promotion
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "P6"), 6.0);   // the customer's
    Executa("update AUGC0301 set CLDESCONTO = 0");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "P6"), 4.0);   // then the product's
}

TEST_F(CasosItens, DescontoDaColecaoNoRamo1)
{
    Empresa("AT_PRECO_VENDA = '5'");
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO, DESCONTO_NA_COLECAO) values ('045', 'Verao', 15)");
    Executa("update AUGC0301 set RAMO = '1'");
    Produto("COL045", "PCO_VENDA", "1");
    Vendas().CarregaPedidoVenda({});
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "COL045"), 15.0);
    Executa("update AUGC0301 set RAMO = '2'");
    EXPECT_DOUBLE_EQ(Vendas().DescontoCalculado("00001", "2", "01", "", 0, "COL045"), 20.0);
}

TEST_F(CasosItens, MaiorDescontoSemLinhasVencidas)
{
    Empresa("AT_PRECO_VENDA = 'S'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G01', 'Grupo')");
    Produto("P7", "PCO_VENDA, GRUPO", "10, 'G01'");
    Executa("update AUGC0301 set CLDESCONTO = 3");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO, PDID, PDDESCONTO) values ('P7', 1, '00001', 'P', 5)");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO, PDID, PDDESCONTO, PDVALIDADEINICIAL, PDVALIDADEFINAL) "
            "values ('G01', 2, '00001', 'G', 8, current_date - 30, current_date - 1)");
    NovoItem("P7");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 5.0);   // 5, 8 expired, 3
    EXPECT_DOUBLE_EQ(Campo("VEITDESCORIGINAL").AsFloat(), 5.0);
    Cancela();
}

TEST_F(CasosItens, CadeiaDeDescontosG)
{
    Empresa("AT_PRECO_VENDA = 'G'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO, GRDESCONTOINICIO, GRDESCONTOFIM) values "
            "('G01', 'Grupo', '10', current_date - 1, current_date + 1)");
    Produto("P7", "PCO_VENDA, GRUPO, DESCONTO", "10, 'G01', 0");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO, PDID, PDDESCONTO) values ('G01', 1, '00001', 'G', 5)");
    Executa("update AFVT0101 set DESCONTO = 2");
    Executa("insert into AUGC1601 (CODIGO, NOME, RCID, RCDESCONTO) values ('R1', 'SP', 'R', 3)");
    NovoItem("P7");
    // the table's 2 % first lowers the price (10,00 x 0,98 = 9,80); then D = 10 (group window) + 5 (customer
    // group row) = 15: 9,80 x 0,85 = 8,33
    EXPECT_NEAR(Campo("VALOR").AsFloat(), 8.33, 0.005);
    // 100 - 0,98 x 0,97 x 100 = 4,94
    EXPECT_NEAR(Campo("DESCONTO").AsFloat(), 4.94, 1e-9);
    Cancela();
}

TEST_F(CasosItens, DescontoPeloValorEDigitado)
{
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(4);
    Campo("VALOR").SetAsFloat(25);
    Campo("VEITVALORDESCONTO").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 10.0);   // 10 x 100 / (25 x 4)
    EXPECT_NEAR(Campo("TOTAL_UNIT").AsFloat(), 90.0, 0.001);
    EXPECT_ANY_THROW(Campo("DESCONTO").SetText("abc"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor %s inválido."));
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 10.0);
    Empresa("PVDESCONTOCOLUNA = 'C'");
    Campo("IPI").SetAsFloat(0);
    Campo("VEITVALORCOMIPIDESCONTO").SetAsFloat(20);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 20.0);   // 100 / 25 x (25 - 20)
    Cancela();
}

// ---------------------------------------------------------------- quantity and value typed
TEST_F(CasosItens, QuantidadeInsuficientePergunta)
{
    Produto("P2", "PCO_VENDA, ESTOQUE, QTDE_PRODUCAO", "10, 7, 2");   // 5 available, 2 reserved
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P2', 3, 10, 30)");
    Empresa("ACEITA_NEGATIVO = 'A', UGDESABILITARESERVA = 'A', PRAVISALOCAL = null");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    tela->AnswerQuestion(QString::fromUtf8("Não"),
                         QString::fromUtf8("Quantidade insuficiente disponível de \"Produto P2\". Total do produto "
                                           "disponível: 5,00.\rQuantidade Reservada: 2.\rTotal Lançado no Pedido: 6.\r"
                                           "Deseja continuar?"));
    EXPECT_THROW(Campo("QUANTIDADE").SetText("3"), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
    // a quotation takes it silently
    Cancela();
    Executa("update AVEC8501 set AUX2 = '1'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    tela->Clear();
    Campo("QUANTIDADE").SetText("3");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 3.0);
    EXPECT_TRUE(tela->History().isEmpty());
    Cancela();
}

TEST_F(CasosItens, QuantidadeLiberadaComSenha)
{
    Produto("P2", "PCO_VENDA, ESTOQUE, QTDE_PRODUCAO", "10, 5, 0");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P2', 2, 10, 20)");
    Empresa("ACEITA_NEGATIVO = 'C', UGDESABILITARESERVA = 'A', PRAVISALOCAL = null, SENHAMORREL = '" +
            os::HashPassword("lib", 1000) + "'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    tela->AnswerQuestion("Sim").AnswerPassword("lib");
    Campo("QUANTIDADE").SetText("4");   // 4 + 2 = 6 wanted, 5 available
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 4.0);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Liberação de Estoque Indisponível com senha'").toString(),
              "Qtde Liberada: 1,00");
    tela->AnswerQuestion("Sim").AnswerPassword("errada");
    EXPECT_ANY_THROW(Campo("QUANTIDADE").SetText("5"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 4.0);
    Cancela();
}

TEST_F(CasosItens, PrecoAbaixoRecusadoPeloGrupo)
{
    Empresa("REPOUSO = 'T'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('G01', 'Grupo', 'N')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('G02', 'Fixo', 'P')");
    Produto("P2", "PCO_VENDA, GRUPO", "10, 'G01'");
    Produto("P3", "PCO_VENDA, GRUPO", "10, 'G02'");
    NovoItem("P2");
    EXPECT_ANY_THROW(Campo("VALOR").SetText("9,50"));
    // the refusal's own message, then the notice (a refusal has no further text to add)
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Nos Dados da Empresa está configurado para não permitir "
                                                                "alteração de valor para menos!")));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Valor Unitário Inválido."))) << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);
    Campo("VALOR").SetText("12,00");   // above is allowed
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 12.0);
    Cancela();
    NovoItem("P3");
    EXPECT_ANY_THROW(Campo("VALOR").SetText("12,00"));
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 10.0);
    Cancela();
}

TEST_F(CasosItens, PrecoComFreteDeRedespacho)
{
    Empresa("UGFRETE = '4', CASASVALORUNITARIO = null");
    Executa("insert into AUGC16RT (FOCODIGO, RCCODIGO, RTVALOR, RTCODIGO) values ('00009', 'R1', 3, 1)");
    Executa("update AVEC8501 set RCCODIGOREDESPACHO = 'R1', CODIG_TRANSPORTADORA = '00009', VEVALORCUSTOFINANCEIROPERC = 2");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("VALOR").SetText("95,00");
    // 95 / (1 - 5 %) = 100; the original price 100 x (1 - 3 %) = 97
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 100.0);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 97.0);
    Cancela();
}

TEST_F(CasosItens, TotalDigitadoDaOPreco)
{
    Empresa("PVLIBERATOTALITEM = 'S'");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(4);
    Campo("TOTAL_UNIT").SetAsFloat(30);
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 7.5);
    EXPECT_EQ(Campo("VEITTOTALALTERADO").AsString(), "S");
    Cancela();
}

TEST_F(CasosItens, UnidadeSemFracao)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('01', 'UN', 'N')");   // found by its name
    Empresa("UGCONTROLEFRACAO = 'S'");
    NovoItem("P1");
    Campo("QUANTIDADE").SetText("2,5");
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 2.0);
    EXPECT_FALSE(tela->Messages().isEmpty());
    Cancela();
}

TEST_F(CasosItens, QuantidadeJaLancada)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 1, 'P1', 3, 10, 30, '001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 2, 'P1', 2, 10, 20, '002')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, LECODIGO) values ('00042', 3, 'P1', -1, 10, -10, '001')");
    Vendas().CarregaPedidoVenda("00042");
    I().Locate("COD", 2, {});
    I().Edit();
    EXPECT_DOUBLE_EQ(Vendas().PVItemQuantidadeJaLancada(), 3.0);   // the other items above 0
    Empresa("UGDESABILITARESERVA = 'E'");
    EXPECT_DOUBLE_EQ(Vendas().PVItemQuantidadeJaLancada(), 0.0);   // location 002 only: none other
    I().Cancel();
}

// ---------------------------------------------------------------- measures
TEST_F(CasosItens, MedidasDigitadasNoItem)
{
    Empresa("PVMEDIDAITEM = 'S', VE2MEDIDAS = 'S'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, 10)");
    Vendas().CarregaPedidoVenda("00042");
    I().Edit();
    Campo("VEITMEDIDAINF1").SetAsFloat(2.5);
    Campo("VEITMEDIDAINF2").SetAsFloat(1.2);
    Campo("VEQUANTIDADEIMPRESSA").SetAsFloat(4);
    Vendas().PVVerificaMedidaItem(false);
    EXPECT_NEAR(Campo("QUANTIDADE").AsFloat(), 12.0, 1e-9);   // 4 x 2,5 x 1,2
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select VEMECODIGO || ':' || VEMEMEDIDA1 || ':' || VEMEMEDIDA2 from AVEC85VEME where VECODIGO = '00042' "
                     "and VEITCODIGO = 1 and PRCODIGO = 'P1' order by VEMECODIGO").size(), 1);
    Campo("VEITMEDIDAINF3").SetAsFloat(3);
    Vendas().PVVerificaMedidaItem(false);
    EXPECT_NEAR(Campo("QUANTIDADE").AsFloat(), 36.0, 1e-9);   // a second row (3, 0): 4 x 2,5 x 1,2 x 3
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select count(*) from AVEC85VEME where VECODIGO = '00042' and VEITCODIGO = 1").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("select VEMEMEDIDA1 from AVEC85VEME where VECODIGO = '00042' and VEITCODIGO = 1 and "
                           "VEMECODIGO = 2").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P1", 1), 9.0);   // 2,5 x 1,2 x 3
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P1", 7), 1.0);   // no rows
    I().Cancel();
}

TEST_F(CasosItens, MedidasSeguemONovoNumeroDoItem)
{
    Empresa("PVMEDIDAITEM = 'S'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 3, 'P1', 1, 10, 10)");
    Executa("insert into AVEC85VEME (VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, NUMERO_PEDIDO, COD) values "
            "(1, 3, '00042', 'P1', 2, '00042', 3)");
    Vendas().CarregaPedidoVenda("00042");
    I().Edit();
    Campo("COD").SetAsInteger(2);
    EXPECT_EQ(Valor("select VEITCODIGO from AVEC85VEME where VECODIGO = '00042'").toInt(), 2);
    I().Cancel();
}

// ---------------------------------------------------------------- item save
class CasosGravacaoItem : public CasosItens {
public:
    void SetUp() override
    {
        CasosItens::SetUp();
        Empresa("PVQUANTIDADE = null, PVOBRIGATORIOVALOR = null, PRDESCONTOPROMOCAO = null, PVPARCIALUNICO = null, "
                "CLDEFAULT = null, PVIMPEDIRVENDEDOROP = null, PVMEDIDAITEM = null");
        limiteAntes_ = rLimitePedido;
        rLimitePedido = -1;
    }
    void TearDown() override
    {
        rLimitePedido = limiteAntes_;   // the module value other tests start from
        CasosItens::TearDown();
    }
    double limiteAntes_ = 0;
    // A new item of the product with quantity and value, posted; true when stored.
    bool Grava(const QString& produto, double quantidade, double valor = 10)
    {
        NovoItem(produto);
        if (I().State() == db::DataSetState::dsBrowse)
            return false;
        Campo("QUANTIDADE").SetAsFloat(quantidade);
        Campo("VALOR").SetAsFloat(valor);
        try {
            I().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QVariant Gravado(const QString& coluna, int cod = 1)
    {
        return Valor(QString("select %1 from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = %2").arg(coluna).arg(cod));
    }
};

TEST_F(CasosGravacaoItem, QuantidadeZeroPelaOpcao)
{
    Empresa("PVQUANTIDADE = 'P'");
    ASSERT_TRUE(Grava("P1", 0));
    EXPECT_EQ(Gravado("COD").toInt(), 1);                // the first item gets sequence 1
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 1.0);
    Empresa("PVQUANTIDADE = 'N'");
    EXPECT_FALSE(Grava("P1", 0));
    EXPECT_TRUE(tela->MessageTexts().contains("Quantidade deve ser maior que zero!"));
    Cancela();
    Empresa("PVQUANTIDADE = 'S'");
    ASSERT_TRUE(Grava("P1", 0));
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE", 2).toDouble(), 0.0);
}

TEST_F(CasosGravacaoItem, ColunasDerivadas)
{
    Produto("P2", "PCO_VENDA, PESO_BRUTO", "10, 1.5");
    ASSERT_TRUE(Grava("P2", 4));
    // the product's weight is a column of the item's select: a saved item has it
    I().Edit();
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("VEITPESOTOTAL").toDouble(), 6.0);          // 4 x 1,5
    EXPECT_DOUBLE_EQ(Gravado("VEITTOTALCALCULADO").toDouble(), 40.0);    // the total
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT").toDouble(), 40.0);
    EXPECT_EQ(Gravado("VEITORDEM").toInt(), 1);                          // a null order takes COD
    EXPECT_FALSE(Gravado("UGMODIFICADO").isNull());
}

TEST_F(CasosGravacaoItem, QuantidadeAcimaDoRequisitado)
{
    Empresa("PVPARCIALUNICO = 'S'");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(5);
    Campo("VEITENTREGATOTAL").SetAsFloat(4);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), "Quantidade deve ser menor ou igual a quantidade total requisitada");
    Campo("QUANTIDADE").SetAsFloat(3);
    Campo("VEITENTREGAQUANTIDADE").SetAsFloat(2);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), "(Quantidade+Quantidade Entregue) deve ser menor ou igual a quantidade total requisitada");
    EXPECT_TRUE(I().State() == db::DataSetState::dsInsert);   // the typed values stay
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 3.0);
    Cancela();
}

TEST_F(CasosGravacaoItem, GrupoEOperacaoDoItem)
{
    NovoItem("P1");
    Campo("GRCODIGO").SetAsString("ZZZ");
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Grupo não cadastrado!"));
    Cancela();
    Empresa("NFBLOQUEARUFOPERACAO = 'V'");
    NovoItem("P1");
    Campo("VEITCFOP").Clear();
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi informada operação no Item.\rOperação Abortada."));
    Campo("VEITCFOP").SetAsString("99");
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação informada não cadastrada.\rOperação Abortada."));
    Cancela();
}

TEST_F(CasosGravacaoItem, DescontoZeradoNaPromocao)
{
    Empresa("PRDESCONTOPROMOCAO = 'S'");
    Produto("P2", "PCO_VENDA, PRINICIOPROMOCAO, PRDATAPROMOCAO", "10, current_date - 1, current_date + 1");
    NovoItem("P2");
    Campo("QUANTIDADE").SetAsFloat(2);
    Campo("DESCONTO").SetAsFloat(10);
    tela->Clear();
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("DESCONTO").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Gravado("VEITVALORDESCONTO").toDouble(), 0.0);
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
}

TEST_F(CasosGravacaoItem, CreditoDoPedidoNoItem)
{
    Executa("update AFVC0901 set OFCREDITO = null");
    rLimitePedido = 25;
    EXPECT_FALSE(Grava("P1", 3));   // 30,00 over 25,00 of a kind-2 operation
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não há mais Crédito para venda à prazo para o cliente!\r"
                                                     "Limite de crédito disponível: 25,00"));
    Cancela();
    rLimitePedido = -1;             // no limit: no check
    EXPECT_TRUE(Grava("P1", 3));
    rLimitePedido = 25;
    Executa("update AVEC8501 set AUX2 = '1'");   // a quotation: no check
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_TRUE(Grava("P1", 3));
}

TEST_F(CasosGravacaoItem, ItemEntregueDePedidoFaturadoNaoUsaCredito)
{
    Executa("update AFVC0901 set OFCREDITO = null");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA) values "
            "('00042', 1, 'P1', 3, 10, 30, 'E')");
    Executa("update AVEC8501 set IMPRESSO_NF = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    rLimitePedido = 10;
    I().Edit();
    Campo("OBS").SetAsString("visto");
    I().Post();
    EXPECT_EQ(Gravado("OBS").toString(), "visto");
}

TEST_F(CasosGravacaoItem, OrdemRepetidaVoltaAAnterior)
{
    ASSERT_TRUE(Grava("P1", 1));
    ASSERT_TRUE(Grava("P1", 1));
    EXPECT_EQ(Gravado("VEITORDEM", 2).toInt(), 2);
    I().Edit();
    Campo("VEITORDEM").SetAsInteger(1);
    I().Post();
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Já existe um produto com esta ordenção!")));
    EXPECT_EQ(Gravado("VEITORDEM", 2).toInt(), 2);
}

// ---------------------------------------------------------------- item checks
TEST_F(CasosGravacaoItem, LimiteEMinimoPorCliente)
{
    Empresa("PVLIMITARQUANTIDADE = 'S'");
    ASSERT_TRUE(Grava("P1", 2));   // no customer row: maximum 0, the notice, stored
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Não é possível vender mais esse produto para o cliente Ana!\r"
                                                                "Máximo : 0\rVendido: 0")))
        << tela->MessageTexts().join(" / ").toStdString();
    Empresa("PVLIMITARQUANTIDADE = 'M'");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, CLCODIGO, PDQUANTIDADEMINIMA) values ('P1', 1, '00001', 3)");
    EXPECT_TRUE(Grava("P1", 3));   // equal to the minimum
    EXPECT_FALSE(Grava("P1", 2));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é possível vender mais essa quantidade para o cliente Ana!\rMínimo : 3"));
    Cancela();
}

TEST_F(CasosGravacaoItem, EstoqueMinimo)
{
    Empresa("PRESTOQUEMINIMO = 'S'");
    Produto("P2", "PCO_VENDA, ESTOQUE, ESTOQUE_MINIMO", "10, 5, 10");
    Produto("S2", "PCO_VENDA, ESTOQUE, ESTOQUE_MINIMO, COM_FAB_S_FS", "10, 5, 10, '7'");
    Produto("P3", "PCO_VENDA, ESTOQUE, ESTOQUE_MINIMO", "10, 5, 0");
    ASSERT_TRUE(Grava("P2", 1));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto está abaixo do estoque Mínimo!")));
    tela->Clear();
    ASSERT_TRUE(Grava("S2", 1));   // a service
    ASSERT_TRUE(Grava("P3", 1));   // no minimum
    EXPECT_FALSE(tela->MessageTexts().contains(QString::fromUtf8("Produto está abaixo do estoque Mínimo!")));
}

TEST_F(CasosGravacaoItem, SaldoDoDocumentoDeCredito)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, TOTAL_DOC) values "
            "(77, '1', '01', '00001', 2, 100)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('00041', '01', '0', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCREDOCUMENTO, "
            "VEITCRECLCODIGO, VEITCREOFCODIGO, VEITCRESERIE, VEITCRELOCAL) values ('00041', 1, 'P1', 6, 10, 60, '000077', "
            "'00001', '2', '1', '01')");
    // 60 used: 40 is the balance
    EXPECT_ANY_THROW(Vendas().VerificaSaldoNFCredito("000077", "00001", "2", "01", "1", "00042", "1", 40.01));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não há crédito disponível para compra desse item!\rCrédito: 100,00\r"
                                                     "Comprado: 60,00\rSaldo Restante:40,00"));
    Vendas().VerificaSaldoNFCredito("000077", "00001", "2", "01", "1", "00042", "1", 40.0);
    // the item itself is not counted among the others
    Vendas().VerificaSaldoNFCredito("000077", "00001", "2", "01", "1", "00041", "1", 100.0);
}

TEST_F(CasosGravacaoItem, SenhaDeCancelamentoDoItem)
{
    Empresa("PVLIBERATOTALITEM = 'C', SENHAEXCLUSAOVENDAS = '" + os::HashPassword("canc", 1000) + "'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA) values "
            "('00042', 1, 'P1', 1, 10, 10, 'I')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA) values "
            "('00042', 2, 'P1', 1, 10, 10, 'C')");
    Vendas().CarregaPedidoVenda("00042");
    I().Locate("COD", 1, {});
    I().Edit();
    Campo("VEITENTREGA").SetAsString("F");   // I -> F: nothing asked
    Vendas().PVVerificaSenhaCancelamentoItemCorrente();
    Campo("VEITENTREGA").SetAsString("C");   // I -> C: the password
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().PVVerificaSenhaCancelamentoItemCorrente(), db::EAbort);
    tela->AnswerPassword("canc");
    Vendas().PVVerificaSenhaCancelamentoItemCorrente();
    I().Cancel();
    I().Locate("COD", 2, {});
    I().Edit();
    tela->Clear();
    Vendas().PVVerificaSenhaCancelamentoItemCorrente();   // C stays C: nothing asked
    EXPECT_TRUE(tela->History().isEmpty());
    Campo("VEITENTREGA").SetAsString("I");                 // C -> I: restoring asks
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Vendas().PVVerificaSenhaCancelamentoItemCorrente());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    I().Cancel();
}

TEST_F(CasosGravacaoItem, ProdutoRepetidoComMesmoValor)
{
    Empresa("PRODUTOREPETIDO = 'C'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, 10)");
    auto verifica = [&](double valor) {
        Vendas().VerificaVendaProdutoPrecoRepetido("P1", "CODIGO", "AVEC85IT", " and numero_pedido='00042'", "QUANTIDADE",
                                                   "VALOR", "COD", valor, 2);
    };
    EXPECT_ANY_THROW(verifica(10.004));   // rounded to 10,00: the same
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Produto já inserido!"));
    verifica(10.01);
    // its own row does not count
    Vendas().VerificaVendaProdutoPrecoRepetido("P1", "CODIGO", "AVEC85IT", " and numero_pedido='00042'", "QUANTIDADE",
                                               "VALOR", "COD", 10, 1);
}

TEST_F(CasosGravacaoItem, ProdutoRepetidoNaEntrada)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 1, 10, 10)");
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = 'P'");
    Vendas().CarregaPedidoVenda("00042");
    tela->Clear();
    NovoItem("P1");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");   // accepted without a question
    EXPECT_TRUE(tela->History().isEmpty());
    Cancela();
    Empresa("PRODUTOREPETIDO = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Produto já inserido!")));
    Cancela();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
    // "Somar": the first row's quantity grows by the number typed
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = null");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion("Somar", QString::fromUtf8("Produto já inserido! Deseja continuar?")).AnswerNumber(4);
    NovoItem("P1");
    Cancela();
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = 1").toDouble(), 5.0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
}

TEST_F(CasosGravacaoItem, QuantidadeDaPromocao)
{
    Produto("P2", "PCO_VENDA, PRQUANTIDADEPROMOCAO, PRINICIOPROMOCAO", "10, 10, current_date - 5");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITPROMOCAO, DATA_EMISSAO) "
            "values ('00042', 1, 'P2', 8, 10, 80, 'S', current_date)");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Quantidade disponível em promoção é menor que a quantidade "
                                                                      "vendida!\rQuantidade Restante em Promoção: 2\rTem certeza "
                                                                      "de que deseja continuar?"));
    EXPECT_THROW(Vendas().PVVerificaItemPromocao("P2", 3), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
    tela->Clear();
    Vendas().PVVerificaItemPromocao("P2", 2);   // 8 + 2 = 10: within
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(CasosGravacaoItem, RentabilidadeForaDoEstado)
{
    Empresa("PRCADASTRO = 'I', ESTADO = 'SP'");
    Executa("update AUGC0301 set ESTADO = 'RJ'");
    Produto("P2", "PCO_VENDA, PRFUNDAP", "10, 'N'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    Campo("TOTAL_UNIT").SetAsFloat(123.45);
    Campo("VEITVALORICMS").SetAsFloat(20);
    Campo("VEITPIS").SetAsFloat(1);
    Campo("VEITCOFINS").SetAsFloat(2);
    Campo("VEITCOMISSAO").SetAsFloat(10);
    Vendas().PVVerificaItemRentabilidade();
    EXPECT_DOUBLE_EQ(Campo("VEITVALORICMSRENTABILIDADE").AsFloat(), 1.23);   // 1 % of 123,45 = 1,2345
    // 123,45 - 1,23 - 1 - 2 - 12,345 = 106,875
    EXPECT_NEAR(Campo("VEITVALORVENDALIQUIDO").AsFloat(), 106.875, 1e-9);
    Cancela();
}

TEST_F(CasosGravacaoItem, TetosDoGrupoEForaDoEstado)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('G01', 'Grupo', '10')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('G02', 'Torto', 'abc')");
    Executa("update AUGC0301 set CLDESCONTO = 2");
    Produto("P2", "PCO_VENDA, GRUPO", "10, 'G01'");
    Empresa("MARGEMMINIMASENHA = '" + os::HashPassword("mg", 1000) + "', AT_PRECO_VENDA = null");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    Vendas().VerificaGrupoDescontoMaximo("G01", 10);   // not above
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Vendas().VerificaGrupoDescontoMaximo("G01", 12));
    EXPECT_EQ(tela->History()[tela->History().size() - 2].title, "Senha para desconto");
    EXPECT_EQ(tela->History()[tela->History().size() - 2].text,
              QString::fromUtf8("Desconto concedido excede o limite do grupo \"G01\" que é de 10 %."));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    // a group discount that is no number: the notice, and the discount is not let through
    errosEsperados = 1;
    EXPECT_THROW(Vendas().VerificaGrupoDescontoMaximo("G02", 12), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao verificar desconto máximo pelo grupo.")));
    // out of state: 2 (customer) + 10 (group) = 12
    Vendas().VerificaDescontoVendaItemForaEstado(12);
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().VerificaDescontoVendaItemForaEstado(12.5), db::EAbort);
    EXPECT_EQ(tela->History().last().title, "Senha para Desconto");
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Desconto excedeu o máximo do grupo+cliente de 12 %"));
    Cancela();
    // an order in RS never has the out-of-state ceiling
    Executa("update AUGC0301 set ESTADO = 'RS'");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    tela->Clear();
    Vendas().VerificaDescontoVendaItemForaEstado(50);
    EXPECT_TRUE(tela->History().isEmpty());
    Cancela();
}

// ---------------------------------------------------------------- after-post, delete and re-save
TEST_F(CasosGravacaoItem, ExclusaoDoItemComSenhaESemSenha)
{
    Empresa("SENHAEXCLUSAOVENDAS = '" + os::HashPassword("exc", 1000) + "'");
    for (int cod = 1; cod <= 3; ++cod)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                        "('00042', %1, 'P%1', 1, 10, 10)").arg(cod));
    Produto("P2", "PCO_VENDA", "10");
    Produto("P3", "PCO_VENDA", "10");
    Vendas().CarregaPedidoVenda("00042");
    I().Locate("COD", 2, {});
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(I().Delete(), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 3);
    tela->AnswerPassword("exc");
    I().Delete();
    EXPECT_EQ(Coluna("select COD from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"), (QStringList{"1", "3"}));
    // the audit row names the deleted item, not the one that became current
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou item P2 Seq 2 do pedido de venda 00042' and "
                    "TABELA = 'AVEC85IT'").toInt(), 1);
    // the whole order being deleted (tag 9): no password
    I().Tag = 9;
    tela->Clear();
    I().Delete();
    I().Tag = 0;
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
}

TEST_F(CasosGravacaoItem, ExclusaoDeItemImportadoDevolveOSaldo)
{
    Empresa("PVCONTACOMISSAO = 'C', SENHAEXCLUSAOVENDAS = null");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('00041', '01', '0', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGAQUANTIDADE) values "
            "('00041', 4, 'P1', 10, 10, 100, 7.75)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEPEDIDOORIGEM, "
            "VEITSEQUENCIAORIGEM) values ('00042', 1, 'P1', 2.5, 10, 25, '00041', 4)");
    Vendas().CarregaPedidoVenda("00042");
    I().Delete();
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00041'").toDouble(), 5.25);
}

TEST_F(CasosGravacaoItem, ComponentesSeguemOTotalDoGenerico)
{
    Empresa("GPITEMGENERICO = 'X', GPGERAPV = null");
    Produto("G1", "PCO_VENDA", "10");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'G1', 1, 10, 10)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITCODIGOGENERICO) values "
            "('00042', 2, 'P1', 1, 0, 0, 'G1')");
    Vendas().CarregaPedidoVenda("00042");
    I().Locate("COD", 1, {});
    I().Edit();
    Campo("VEITENTREGATOTAL").SetAsFloat(2.5);
    I().Post();
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = 2").toDouble(), 2.5);
}

TEST_F(CasosGravacaoItem, ReservaSoComPedidoNaFila)
{
    Empresa("UGDESABILITARESERVA = 'A'");
    Executa("update ACEC1101 set QTDE_PRODUCAO = 77 where CODIGO = 'P1'");
    ASSERT_TRUE(Grava("P1", 2));   // an open order: the reservation is not touched
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 77.0);
}

TEST_F(CasosGravacaoItem, RevisaoDeTodosOsItens)
{
    Produto("P2", "PCO_VENDA, PERCENTUAL_ICMS", "10, 18");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS) values ('00042', 1, 'P2', 1, 10, 10, 0)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, GRCODIGO) values "
            "('00042', 2, 'P2', 1, 10, 10, 0, 'ZZZ')");   // refused by its group
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS) values ('00042', 3, 'P2', 1, 10, 10, 0)");
    Vendas().CarregaPedidoVenda("00042");
    Vendas().PVLacoGravacaoItem();
    if (I().State() != db::DataSetState::dsBrowse)
        I().Cancel();
    // the items around the failing one are saved with the product's ICMS (the operation assumes it)
    EXPECT_EQ(Coluna("select cast(ICMS as integer) from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"18", "0", "18"}));
    EXPECT_TRUE(bool(Vendas().quVenda.BeforePost));
    EXPECT_TRUE(bool(Vendas().quVenda.AfterPost));
    EXPECT_TRUE(bool(Vendas().quVenda.OnCalcFields));
}

// ---------------------------------------------------------------- stock availability
class CasosEstoqueItem : public CasosGravacaoItem {
public:
    void SetUp() override
    {
        CasosGravacaoItem::SetUp();
        Produto("P2", "PCO_VENDA, ESTOQUE, QTDE_PRODUCAO", "10, 6, 0");   // 6 available
        Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'N', PRSEMRESERVA = null, PRAVISALOCAL = null, "
                "PVINTEGRAPENDENCIA = null, PVABREOC = null, I_PEDIDOS = null, OFVERIFICA = null");
        Vendas().CarregaPedidoVenda("00042");
    }
    QString Pendente() { return Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(); }
};

TEST_F(CasosEstoqueItem, QuantidadeCortadaAoDisponivel)
{
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Quantidade disponível de \"Produto P2\" INSUFICIENTE.\r"
                                                                      "Total Disponível deste Produto: 6,00\rTotal Lançado no "
                                                                      "Pedido: 10.\rDeseja colocar em pedido pendente?"));
    ASSERT_TRUE(Grava("P2", 10));
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 6.0);   // D - J = 6 - 0
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(CasosEstoqueItem, SemDisponivelRecusadoERemovido)
{
    Executa("update ACEC1101 set ESTOQUE = 0 where CODIGO = 'P2'");
    Empresa("PVINTEGRAPENDENCIA = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion(QString::fromUtf8("Não"));
    EXPECT_FALSE(Grava("P2", 10));
    Cancela();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 0);
}

TEST_F(CasosEstoqueItem, FaltaVaiParaOPedidoPendente)
{
    tela->AnswerQuestion("Sim", QString::fromUtf8("Deseja colocar em pedido pendente?"));
    ASSERT_TRUE(Grava("P2", 10));
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 6.0);   // this item keeps D - J
    const QString pendente = Pendente();
    ASSERT_FALSE(pendente.trimmed().isEmpty());
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + pendente + "'").toString(), "00000");
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '" + pendente + "'").toString(), "00001");
    EXPECT_DOUBLE_EQ(Valor("select sum(QUANTIDADE) from AVEC85IT where NUMERO_PEDIDO = '" + pendente + "' and CODIGO = 'P2'")
                         .toDouble(), 4.0);   // Q + J - D = 10 - 6
}

TEST_F(CasosEstoqueItem, PendenteComAQuantidadeInteira)
{
    Empresa("UGDESABILITARESERVA = 'Q'");
    Vendas().CarregaPedidoVenda("00042");
    tela->AnswerQuestion("Sim");
    ASSERT_TRUE(Grava("P2", 10));
    EXPECT_DOUBLE_EQ(Valor("select sum(QUANTIDADE) from AVEC85IT where NUMERO_PEDIDO = '" + Pendente() + "'").toDouble(), 10.0);
}

TEST_F(CasosEstoqueItem, AvisoGravaOPedido)
{
    Empresa("ACEITA_NEGATIVO = 'A'");
    Vendas().CarregaPedidoVenda("00042");
    ASSERT_TRUE(Grava("P2", 10));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Quantidade disponível de \"Produto P2\" INSUFICIENTE.\r"
                                                                "Total Disponível deste Produto: 6,00\rTotal Lançado no "
                                                                "Pedido: 10,00")))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 10.0);
}

TEST_F(CasosEstoqueItem, OrcamentoServicoESemBaixaNaoChegam)
{
    Produto("S2", "PCO_VENDA, ESTOQUE, COM_FAB_S_FS", "10, 0, '7'");
    tela->Clear();
    ASSERT_TRUE(Grava("S2", 10));   // a service
    Executa("update AVEC8501 set AUX2 = '1'");
    Vendas().CarregaPedidoVenda("00042");
    ASSERT_TRUE(Grava("P2", 10));   // a quotation
    Executa("update AVEC8501 set AUX2 = '0', OPERACAO = '8'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (8, 'C')");
    Vendas().CarregaPedidoVenda("00042");
    ASSERT_TRUE(Grava("P2", 10));   // an operation without stock
    EXPECT_TRUE(tela->History().isEmpty()) << tela->LastMessage().toStdString();
    EXPECT_EQ(Coluna("select cast(QUANTIDADE as integer) from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"10", "10", "10"}));
}

TEST_F(CasosEstoqueItem, LocalComMenosQueOPedido)
{
    // the location's quantity is the saved position of ACEC11PO under PRSALVARPOSICAO "S"
    Empresa("ACEITA_NEGATIVO = 'A', PRAVISALOCAL = 'S', PRSALVARPOSICAO = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('001', 'Loja', '01')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P2', '001', 5, 3)");   // 2 there
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P2");
    Campo("LECODIGO").SetAsString("001");
    Campo("QUANTIDADE").SetAsFloat(3);
    I().Post();
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Local de Estoque 001 não possui quantidade suficiente! \r"
                                                                "Quantidade em Estoque: 2,00\rQuantidade Requisitada: 3,00")))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 3.0);
}

TEST_F(CasosEstoqueItem, ListaDosItensEmFalta)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P2', 4, 10, 40)");
    QString texto = "x";
    Vendas().ValidaQuantidadePedido("00042", texto);
    EXPECT_EQ(texto, "");   // 4 of 6
    // under "E" every row is held against its location: one without a location has nothing there
    Empresa("UGDESABILITARESERVA = 'E'");
    texto = "x";
    Vendas().ValidaQuantidadePedido("00042", texto);
    EXPECT_TRUE(texto.contains("P2 - Produto P2")) << texto.toStdString();
    Empresa("UGDESABILITARESERVA = 'N'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 2, 'P1', 200, 10, 2000)");
    Vendas().ValidaQuantidadePedido("00042", texto);
    EXPECT_EQ(texto, "\rP1 - Produto P1\r");
}

TEST_F(CasosEstoqueItem, PedidoInteiroAntesDaBaixa)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P2', 10, 10, 100)");
    EXPECT_ANY_THROW(Vendas().VerificaPedidoVendaQuantidadeEstoque("00042", true, false, false));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Produto P2 - Produto P2 não possui estoque suficiente. \r"
                                                     "Quantidade do pedido: 10,00\rQuantidade Disponível: 6,00\r"
                                                     "Operação Abortada!"));
    tela->AnswerQuestion("Excluir Item", QString::fromUtf8("Produto P2 - Produto P2 não possui estoque suficiente. Deseja Continuar?"));
    Vendas().VerificaPedidoVendaQuantidadeEstoque("00042", false, false, false);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 0);
    tela->Clear();
    Vendas().VerificaPedidoVendaQuantidadeEstoque(" ", false, false, false);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível efetuar verificação de estoque!"));
}

// ---------------------------------------------------------------- discount ceilings and floors
TEST_F(CasosGravacaoItem, TetoPorTipoDeVendedorSemLinha)
{
    Empresa("UGESPECIFICOEMPRESA = 23, ACEITA_NEGATIVO = 'S'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO, FOVENDEDORTIPO) values ('00007', 'Eu', 'V', 'SYSDBA', 'E')");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("DESCONTO").SetAsFloat(0.5);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Abortada!\r Desconto máximo permitido para este produto por "
                                                     "este vendedor é de: 0 %"));
    Campo("DESCONTO").SetAsFloat(0);
    I().Post();
}

TEST_F(CasosGravacaoItem, TetosDoClienteEDaTabela)
{
    Empresa("PRGRUPODESCONTO = 'C', MARGEMMINIMASENHA = '" + os::HashPassword("mg", 1000) + "'");
    Executa("update AFVT0101 set DESCONTO = 3");
    Executa("update AUGC0301 set CLDESCONTO = 0");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("DESCONTO").SetAsFloat(5);
    // above the customer's 0 and above the table's 3: both releases
    tela->AnswerPassword("mg").AnswerPassword("mg");
    I().Post();
    EXPECT_EQ(tela->Pending(), 0);
    QStringList textos;
    for (const ui::Shown& h : tela->History())
        if (h.kind == ui::PromptKind::Password)
            textos << h.text;
    EXPECT_EQ(textos, (QStringList{QString::fromUtf8("Desconto maior que o permitido pelo cadastro do Cliente 0,00. Informe a senha para continuar:"),
                                   QString::fromUtf8("Desconto maior que o permitido pela tabela de vencimento 3,00. Informe a senha para continuar:")}));
}

TEST_F(CasosGravacaoItem, FaixaSemDescontoPermitido)
{
    Empresa("AT_PRECO_VENDA = 'V'");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXDESCONTOMAXIMO) values (1, 'Faixa', 0)");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("PXCODIGO").SetAsInteger(1);
    Campo("DESCONTO").SetAsFloat(1);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\rDesconto não permitido para a Faixa!"));
    Cancela();
}

TEST_F(CasosGravacaoItem, MaximoDoVendedorESemDesconto)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FODESCONTOMAXIMO) values ('00007', 'Vend', 'V', 5)");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    Empresa("AT_PRECO_VENDA = '9', CLDEFAULT = null");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("DESCONTO").SetAsFloat(6);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Abortada! Desconto máximo permitido ao vendedor: 5 %"));
    Campo("DESCONTO").SetAsFloat(5);
    I().Post();
    Empresa("AT_PRECO_VENDA = null, PVDESCONTOQTDE = 'S'");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("DESCONTO").SetAsFloat(1);
    EXPECT_ANY_THROW(I().Post());
    EXPECT_EQ(tela->LastMessage(), "Desconto abortado!");
    Cancela();
}

TEST_F(CasosGravacaoItem, TabelaFlexDoVendedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSALDOTABELAFLEX) values ('00007', 'Vend', 'V', 50)");
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00007'");
    Executa("update ACEC1101 set PRTABELAFLEX = 'S' where CODIGO = 'P1'");
    Empresa("AT_PRECO_VENDA = 'F'");
    Vendas().CarregaPedidoVenda("00042");
    ASSERT_TRUE(Grava("P1", 2, 10));   // at the sale price: nothing recorded
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), 0);
    ASSERT_TRUE(Grava("P1", 2, 12));   // above: a credit of (12 - 10) x 2 = 4
    EXPECT_EQ(Valor("select ITDSTIPO from AVEC85ITDS where ITSEQUENCIA = 2").toString(), "C");
    EXPECT_DOUBLE_EQ(Valor("select ITDSVALORCREDITO from AVEC85ITDS where ITSEQUENCIA = 2").toDouble(), 4.0);
    tela->Clear();
    ASSERT_TRUE(Grava("P1", 3, 9));    // below, within the balance: a debit of (10 - 9) x 3 = 3, no prompt
    EXPECT_EQ(Valor("select ITDSTIPO from AVEC85ITDS where ITSEQUENCIA = 3").toString(), "D");
    EXPECT_DOUBLE_EQ(Valor("select ITDSVALORDEBITO from AVEC85ITDS where ITSEQUENCIA = 3").toDouble(), 3.0);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(CasosGravacaoItem, PrecoPorQuantidade)
{
    // the items are typed before the option is on: under it the product entry opens the quantity-band picker
    Empresa("MARGEMMINIMASENHA = '" + os::HashPassword("mg", 1000) + "'");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR, DACOMISSAO) values "
            "('P1', 1, 'Q', 1, 10, 2)");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR, DACOMISSAO) values "
            "('P1', 2, 'Q', 10, 8, 1)");
    Vendas().CarregaPedidoVenda("00042");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(10);
    Campo("VALOR").SetAsFloat(7.5);   // below the 8,00 of 10 units
    Empresa("PVDESCONTOPRCL = 'O'");
    tela->AnswerPassword("mg");
    I().Post();
    EXPECT_EQ(tela->History().last().title, QString::fromUtf8("Senha para diminuição de valor"));
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Não é possível alteração do valor para menos (Preço mínimo:8,00)! "
                                                              "Informe a senha para continuar:"));
    EXPECT_EQ(Gravado("VEITLIBERADOSENHA").toString(), "S");
    EXPECT_DOUBLE_EQ(Gravado("VEITCOMISSAO").toDouble(), 0.0);   // no row at or below 7,50
    Empresa("PVDESCONTOPRCL = null");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(10);
    Campo("VALOR").SetAsFloat(9);
    Empresa("PVDESCONTOPRCL = 'O'");
    I().Post();                                                  // 9,00: the row of 8,00 gives 1 %
    EXPECT_DOUBLE_EQ(Gravado("VEITCOMISSAO", 2).toDouble(), 1.0);
}

// ---------------------------------------------------------------- formulas and the item total
TEST_F(CasosGravacaoItem, TotalImpressoSemFormulas)
{
    Empresa("NFQTDEIMPRESSA = 'N', PVLIBERATOTALITEM = null");
    NovoItem("P1");
    Campo("QUANTIDADE").SetAsFloat(3);
    Campo("VALOR").SetAsFloat(10);
    Campo("VEQUANTIDADEIMPRESSA").SetAsFloat(4);
    Campo("TOTAL_UNIT").SetAsFloat(99);
    Vendas().PVVerificaQuantidadeImpressa(true, true, true, true, true, true, true);
    EXPECT_DOUBLE_EQ(Campo("VEITTOTALIMPRESSO").AsFloat(), 40.0);   // 10 x 4
    EXPECT_DOUBLE_EQ(Campo("TOTAL_UNIT").AsFloat(), 99.0);          // untouched
    Campo("DESCONTO").SetAsFloat(10);
    Vendas().PVVerificaValorTotalItem();
    EXPECT_NEAR(Campo("TOTAL_UNIT").AsFloat(), 27.0, 1e-9);          // 3 x 10 less 10 %
    Empresa("PVLIBERATOTALITEM = 'S'");
    Campo("TOTAL_UNIT").SetAsFloat(25);
    Campo("VEITTOTALALTERADO").SetAsString("S");
    Vendas().PVVerificaValorTotalItem();
    EXPECT_DOUBLE_EQ(Campo("TOTAL_UNIT").AsFloat(), 25.0);          // typed by hand: kept
    Cancela();
}

TEST_F(CasosGravacaoItem, PrecoDaPlanilha)
{
    double composicao = -1;
    EXPECT_DOUBLE_EQ(Vendas().RetornaProdutoValorPlanilha("P1", 0, 1, 1, 1, composicao), 0.0);   // no workbook
    Executa("update ACEC1101 set PRPLACAMINHO = '/nao/existe/planilha.xlsx', PRPLAVALORLIN = 1, PRPLAVALORCOL = 1 "
            "where CODIGO = 'P1'");
    EXPECT_ANY_THROW(Vendas().RetornaProdutoValorPlanilha("P1", 0, 1, 1, 1, composicao));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível abrir arquivo!\rErro: ")))
        << tela->LastMessage().toStdString();
}

} // namespace
