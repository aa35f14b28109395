// Collections expanded into document and purchase-order lines, kits, and the hidden component lines of a composed
// product by composition mode, document kind, origin and the inputs' return mode.
#include "BancoDocumentos.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>

namespace {

const QDate dia(2026, 4, 6);

class ColecoesKits : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(21, "TIPO_OP = '1'");   // sale
        Operacao(23, "TIPO_OP = '3'");   // production transfer
        Operacao(25, "TIPO_OP = '5'");   // purchase entry
        Cliente("00001");
    }
    // What the routines left pending in the main transaction, made visible to the other connections.
    void Confirma()
    {
        if (dm->IBTransaction1.InTransaction())
            dm->IBTransaction1.CommitRetaining();
    }
    QString Linhas(const QString& documento, const QString& colunas)
    {
        Confirma();
        QStringList r;
        db::Database banco;
        banco.DatabaseName = caminhoBanco;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        db::Transaction t(&banco);
        db::Query q(&banco, &t);
        q.SetSQLText("select " + colunas + " from ACEM14IT where DOCUMENTO = '" + documento + "' order by SEQUENCIA");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).AsString();
            r << l.join('|');
        }
        q.Close();
        t.Commit();
        return r.join(';');
    }
};

TEST_F(ColecoesKits, KitSoComModoKEUnidadeCJ)
{
    Produto("KCJ", "UNIDADE_MEDIDA = 'CJ'");
    Produto("KUN", "UNIDADE_MEDIDA = 'UN'");
    struct {
        const char* modo;
        const char* produto;
        bool kit;
    } casos[] = {{"K", "KCJ", true}, {"K", "KUN", false}, {"B", "KCJ", false}, {"Q", "KCJ", false}};
    for (const auto& c : casos) {
        Empresa(QString("GPGERAPV = '%1'").arg(c.modo));
        EXPECT_EQ(Fiscal().BaixaKitHabilitada(c.produto), c.kit) << c.modo << " " << c.produto;
    }
}

TEST_F(ColecoesKits, ColecaoNaCompraComTaxasEDescontoDoProduto)
{
    Produto("COL001", "DESCRICAO = 'COLECAO VERAO'");
    // previous 10, discount 10, quantity 3: 10 x (1 - 10/100) x 3 = 27
    Produto("CA", "DESCRICAO = 'A BLUSA', COD_EMB_COLECAO = '001', PCO_VDA_ANTERIOR = 10, PCO_CUSTO = 4, "
                  "PCO_MOEDA = 6, PCO_VENDA = 20, DESCONTO = 10, AIQ_IPI = 5, PERCENTUAL_ICMS = 18");
    // no discount: previous 8 x 3 = 24
    Produto("CB", "DESCRICAO = 'B SAIA', COD_EMB_COLECAO = '001', PCO_VDA_ANTERIOR = 8, PCO_CUSTO = 2, "
                  "PCO_MOEDA = 3, PCO_VENDA = 12, DESCONTO = 0");
    Produto("CX", "DESCRICAO = 'C OUTRA', COD_EMB_COLECAO = '002', PCO_VENDA = 99");
    Fiscal().AbreColecaoCompras("COL001", 1, 2, 3, "ANTERIOR");
    Confirma();
    // description order: A BLUSA gets sequence 3, B SAIA 4 (the other collection's product stays out)
    EXPECT_EQ(Valor("select list(CODIGO || ':' || SEQ, ',') from (select CODIGO, SEQ from ACOC80IT "
                    "where NUMERO_PEDIDO = 1 order by SEQ)")
                  .toString(),
              "CA:3,CB:4");
    EXPECT_NEAR(Valor("select VALOR_TOTAL from ACOC80IT where CODIGO = 'CA'").toDouble(), 27, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_UNITARIO from ACOC80IT where CODIGO = 'CA'").toDouble(), 10, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_TOTAL from ACOC80IT where CODIGO = 'CB'").toDouble(), 24, 1e-9);
    EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) || '|' || cast(DESCONTO as integer) || '|' || "
                    "cast(IPI as integer) || '|' || cast(ICMS as integer) || '|' || cast(QUANTIDADE_RECEBIDA as integer) "
                    "from ACOC80IT where CODIGO = 'CA' and NUMERO_PEDIDO = 1")
                  .toString(),
              "3|10|5|18|0");
}

TEST_F(ColecoesKits, ColecaoNoDocumentoUmItemPorProdutoEProximaSequencia)
{
    Produto("COL007", "DESCRICAO = 'COLECAO'");
    Produto("DB", "DESCRICAO = 'B CALCA', COD_EMB_COLECAO = '007', PCO_VENDA = 30, PCO_VDA_ANTERIOR = 25");
    Produto("DA", "DESCRICAO = 'A CAMISA', COD_EMB_COLECAO = '007', PCO_VENDA = 20, PCO_VDA_ANTERIOR = 15");
    // last sequence 5, two products: items 6 and 7, next free 8
    EXPECT_EQ(Fiscal().BaixaEstoqueColecao("COL007", "000070", "01", "00001", "21", dia, 2, 5, 0, "", false,
                                           "COLECAO FECHADA", false, "", "01"),
              8);
    // sale price x quantity: 20 x 2 = 40 and 30 x 2 = 60
    EXPECT_EQ(Linhas("000070", "SEQUENCIA, CODIGOPRODUTO, cast(VALOR_TOTAL_UNIT as numeric(15,2)), OBSERVACAO_PRODUTO"),
              "6|DA|40|COLECAO FECHADA;7|DB|60|COLECAO FECHADA");
    // with the previous price: 15 x 2 = 30 and 25 x 2 = 50
    EXPECT_EQ(Fiscal().BaixaEstoqueColecao("COL007", "000071", "01", "00001", "21", dia, 2, 0, 0, "", true,
                                           "COLECAO FECHADA", false, "", "01"),
              3);
    EXPECT_EQ(Linhas("000071", "SEQUENCIA, cast(VALOR_TOTAL_UNIT as numeric(15,2))"), "1|30;2|50");
}

class ComponentesOcultos : public ColecoesKits {
protected:
    void SetUp() override
    {
        ColecoesKits::SetUp();
        Produto("COMP", "DESCRICAO = 'COMPOSTO', COM_FAB_S_FS = '2', UNIDADE_MEDIDA = 'UN'");
        Produto("CP12", "DESCRICAO = 'CAIXA COM 12', NO_VOLUMES = 12, UNIDADE_MEDIDA = 'UN'");
        Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMVALOR, CMTOTAL) "
                "values ('COMP', 1, 'CP12', 1, 3, 3)");
        // a composition row pointing to the product itself is never a line
        Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('COMP', 2, 'COMP', 1)");
    }
    void Vende(const QString& documento, const QString& operacao, const QString& serie, double quantidade)
    {
        Fiscal().BaixaCompostoOcultoDocumento("01", documento, "00001", serie, operacao, "", "COMP", dia,
                                              QTime(10, 0), quantidade, quantidade, 1);
    }
};

TEST_F(ComponentesOcultos, QuantidadeDoComponentePeloModo)
{
    Operacao(24, "TIPO_OP = 'D'");   // a return entry
    Executa("update AGPC03CM set CMQUANTIDADE = 2 where CMCODIGO = 'CP12'");
    struct {
        const char* modo;
        const char* unidade;   // of the composed product
        double volumes, peso;  // of the component
        const char* operacao;
        const char* linha;     // "" = no component line
    } casos[] = {
        {"B", "UN", 12, 0, "21", "CP12|4"},     // 24 x 2 / 12 volumes
        {"B", "UN", 0, 0.5, "21", "CP12|96"},   // no volumes: 24 x 2 / 0.5 of weight
        {"B", "UN", 0, 0, "21", "CP12|24"},     // neither: the quantity sold itself
        {"Q", "UN", 12, 0, "21", "CP12|48"},    // 24 x 2, the volumes do not matter
        {"K", "CJ", 12, 0, "21", "CP12|48"},
        {"U", "CJ", 12, 0, "21", "CP12|48"},    // 2 x 24
        {"U", "UN", 12, 0, "21", "CP12|48"},
        {"U", "UN", 12, 0, "24", "CP12|48"},    // with "U" a return entry counts as an exit
        {"B", "UN", 12, 0, "24", ""},           // with any other mode it is no exit
    };
    int documento = 90;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.unidade + " " + c.operacao);
        Empresa(QString("GPGERAPV = '%1'").arg(c.modo));
        Executa(QString("update ACEC1101 set UNIDADE_MEDIDA = '%1' where CODIGO = 'COMP'").arg(c.unidade));
        Executa(QString("update ACEC1101 set NO_VOLUMES = %1, PESO_MERCADORIA = %2 where CODIGO = 'CP12'")
                    .arg(c.volumes)
                    .arg(c.peso));
        const QString d = QString("0000%1").arg(++documento);
        Vende(d, c.operacao, "01", 24);
        EXPECT_EQ(Linhas(d, "CODIGOPRODUTO, cast(QUNATIDADEPRODUTO as numeric(15,3))"), c.linha);
    }
}

TEST_F(ComponentesOcultos, SemLinhaForaDeSaidaDeProducaoOuDeOrigemComprada)
{
    Empresa("GPGERAPV = 'B'");
    Vende("000082", "23", "01", 24);   // kind "3": not an exit
    Vende("000083", "21", "PR", 24);   // production document
    Executa("update ACEC1101 set COM_FAB_S_FS = '1' where CODIGO = 'COMP'");
    Vende("000084", "21", "01", 24);   // origin "1", PRAPLICACAO not "E"
    for (const char* d : {"000082", "000083", "000084"})
        EXPECT_EQ(Linhas(d, "CODIGOPRODUTO"), "") << d;
    // structured application: the origin no longer matters
    Empresa("PRAPLICACAO = 'E'");
    Vende("000085", "21", "01", 24);
    EXPECT_EQ(Linhas("000085", "CODIGOPRODUTO"), "CP12");
}

TEST_F(ComponentesOcultos, DevolucaoDeInsumosComValorDaComposicaoEOperacaoPropria)
{
    Empresa("GPGERAPV = 'B', NFDADOSRODAPE = 'T', NFOPERACAOSRV = '25'");
    Vende("000086", "21", "01", 24);
    EXPECT_EQ(Linhas("000086", "OBSERVACAO_PRODUTO, MEITCFOP, cast(VALOR_UNITARIOPRODUTO as numeric(15,2)), "
                               "cast(VALOR_TOTAL_UNIT as numeric(15,2)), COD_OP"),
              "Devolução|25|3|3|21");
}

} // namespace
