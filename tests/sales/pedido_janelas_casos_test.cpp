// What the sales-order windows do through the routines they share, beside the window tests: the general discount
// within the quantity margins, the address window without a code, the layout lookup of the text import and the
// order search by date and order, each expected value worked out by hand beside it.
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

// Seeds the shared registrations, resets the company options and stores order 00123 as a bare
// header, so a case that needs items adds them before it loads the order.
class CasosJanelaVendas : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        for (const QString& l : fixtures::CadastrosVenda())
            Executa(l);
        // Written before each case, so a case names only the options it changes. The text is a
        // plain list of column assignments.
        Empresa("NFCONFEREESTOQUE = null, UGNSPORUNIDADE = null, I_PEDIDOS = null, PVSERIE = null, PVPARCIALUNICO = null, "
                "SENHAATUALIZAPV = null, PVBAIXARIMPRIMIR = 'N', UGLETRA = null, UGLETRAPV = null, PVCONTACOMISSAO = null, "
                "PVQUANTIDADE = null, CRSALVASIMULA = 'N', I_CR = 'N', ACEITA_NEGATIVO = 'S', CLMOSTRACREDITO = 'N'");
        Pedido("00123");
    }
    // colunas and valores are spliced in as they stand: each must open with a comma, and both must
    // list the same number of entries. The header total is 50 whatever items follow.
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "VALOR_TOTAL, DATA_EMISSAO" + colunas + ") values ('" + numero + "', '01', '0', '00001', '2', '01', 50, "
                "current_date" + valores + ")");
    }
    // TOTAL_UNIT is stored as q x v (50 x 10 = 500), so a discount passed in colunas does not
    // lower it. valores is filled in last, so a percent sign in its text cannot be taken for a
    // placeholder.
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
        // The user name outlives the case: one that threw while MARIA was set would otherwise hand
        // her on to the next test.
        IbUserName = "SYSDBA";
        BancoVendas::TearDown();
    }
    OpcoesEstoque Opcoes() { return OpcoesEstoque{}; }
};

TEST_F(CasosJanelaVendas, DescontoGeralLimitadoPelaQuantidade)
{
    Empresa("PVDESCONTOQTDE = 'S', UGESPECIFICOEMPRESA = 0");
    // The 50 units sold lie below this row's TOTAL of 100, and its INDICE of 10 is the limit the
    // message names. The limit itself is refused: 10 fails, 9.99 goes through.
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
    // Committed first and then read back from the table, so the check covers what was stored and
    // not what the open dataset shows.
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO from AVEC85IT where NUMERO_PEDIDO = '00123'").toDouble(), 9.99);
}

TEST_F(CasosJanelaVendas, EnderecoSemCodigo)
{
    EXPECT_ANY_THROW(SelecionaEndereco(tjeFornecedor, ""));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código inválido"));
}

TEST_F(CasosJanelaVendas, PosicaoDoComponenteNoLayout)
{
    // 3.4 and 6.6 lie on either side of the half: rounding gives 3 and 7, where truncation would
    // give 3 and 6.
    Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, IPDIVIDIR) "
            "values (9001, 4, 'CodigoItem', 3.4, 6.6, 1)");
    db::Query layout(&dm->Database1, &dm->IBTransaction1);
    layout.SQL = QStringList{"select * from AUGC11IP where IPIDENTIFICADOR = 4"};
    layout.Open();
    const PosicaoTamanho p = CarregaPosicaoTamanho(layout, "codigoitem");   // the name without regard to case
    EXPECT_EQ(p.posicao, 3);   // rounded
    EXPECT_EQ(p.tamanho, 7);
    EXPECT_DOUBLE_EQ(p.divisor, 1.0);
    // An unknown component yields zeros, not an exception, and nothing of the previous find is
    // carried over. The divisor is 0 as well, so a caller has to test it before dividing.
    const PosicaoTamanho nada = CarregaPosicaoTamanho(layout, "NaoExiste");
    EXPECT_EQ(nada.posicao, 0);
    EXPECT_EQ(nada.tamanho, 0);
    EXPECT_DOUBLE_EQ(nada.divisor, 0.0);
}

// ---------------------------------------------------------------- the order search
class CasosPesquisaPedidos : public CasosJanelaVendas {
public:
    // Numbers come back in the order of the result, so callers check the sorting along with the
    // filter. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a
    // value.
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
    // With a time of 15:30, a plain comparison with midnight of the 31st would miss this order.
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
    // tipo and modo keep their values from the first search, so "Igual" (3) still applies here.
    c.campo = 1;
    c.ordem = 1;
    c.ordenacao = 1;
    // Customer 00002 comes first with 2 January before 1 January, then 00001 with 31 December
    // before 30 December.
    EXPECT_EQ(Numeros(c), (QStringList{"00126", "00125", "00124", "00123"}));
}

} // namespace
