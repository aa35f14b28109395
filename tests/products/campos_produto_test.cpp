// The product's fields as the user types on a real database: normalised texts, the group copy, the
// collection-wide location, the supplier relation written at once, the cash account and the display lists.
#include "BancoRegrasProdutos.h"
#include <QString>
#include <QStringList>
#include <string>

namespace {

// Checks what happens when values are typed into a product record that is already open for editing
// on a real database. SetUp stores product P1, loads it through P() and leaves quProdutos in edit,
// so a test can go straight to SetText and then read back the field, the tables or the messages. A
// test about another product has to cancel that pending edit first. The parameterised suite at the
// end reuses the same open record to compare stored codes with the texts they display.
class CamposProduto : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, TIPO_SUB_TRIB, COD_FORNECEDOR) "
                "values ('P1', 'PARAFUSO', 'UN', 'I', '00007')");
        P().CarregarProduto("P1");
        Q().Edit();
    }
    db::Query& Q() { return P().quProdutos; }
    db::Field& Campo(const char* nome) { return Q().FieldByName(nome); }
};

TEST_F(CamposProduto, TextosDigitadosSaoNormalizados)
{
    Campo("CODIGO").SetText("abc12");
    Campo("PRFUNDAP").SetText("s");
    Campo("PRNSTIPOCONTROL").SetText("2-Número de Série");
    EXPECT_EQ(Campo("CODIGO").AsString(), "ABC12");
    EXPECT_EQ(Campo("PRFUNDAP").AsString(), "S");
    EXPECT_EQ(Campo("PRNSTIPOCONTROL").AsInteger(), 2);
    // A text with no number in front is not refused: it replaces the 2 taken from "2-Número de
    // Série" with 0.
    Campo("PRNSTIPOCONTROL").SetText("Lote");
    EXPECT_EQ(Campo("PRNSTIPOCONTROL").AsInteger(), 0);
}

TEST_F(CamposProduto, OGrupoCopiaSeusValoresMasNaoUmTipoDeTributoVazio)
{
    // The group leaves TIPO_SUB_TRIB null, so the product must keep its own I, while supplier
    // 00009 must replace the 00007 given in SetUp.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRICMSSAIDA, GRMARGEMLUCRO, CODFORNECEDOR) "
            "values ('005', 'FERRAGENS', 17, 30, '00009')");
    // The question comes up inside SetText on GRUPO, so its answer has to be queued before the
    // group is typed.
    tela->AnswerQuestion("Sim", "Deseja carregar as informações do Grupo para o Cadastro do Produto?");
    Campo("GRUPO").SetText("005");
    EXPECT_EQ(Campo("TIPO_SUB_TRIB").AsString(), "I");
    EXPECT_DOUBLE_EQ(Campo("PERCENTUAL_ICMS").AsFloat(), 17);
    EXPECT_DOUBLE_EQ(Campo("MARGEM_LUCRO").AsFloat(), 30);
    EXPECT_EQ(Campo("COD_FORNECEDOR").AsString(), "00009");
}

TEST_F(CamposProduto, ALocalizacaoDeUmaColecaoVaiParaTodosOsSeusProdutos)
{
    // P1 is still in edit from SetUp; that edit is dropped before another product is loaded into
    // the same query.
    Q().Cancel();
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO) values ('COL005', 'COLEÇÃO', '005')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO) values ('A1', 'A', '005')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO, LOCALIZACAO) values ('B1', 'B', '006', '001')");
    P().CarregarProduto("COL005");
    Q().Edit();
    tela->AnswerQuestion("Sim", "Deseja atualizar a localização em todos os produtos desta coleção?");
    Campo("LOCALIZACAO").SetText("002");
    dm->IBTransaction1.CommitRetaining();
    // A1 and COL005 belong to collection 005 and take 002. B1 is in collection 006 and keeps 001,
    // and P1 has no location, shown as a dash.
    EXPECT_EQ(Valor("select list(CODIGO || ':' || coalesce(LOCALIZACAO, '-'), ',') from (select * from ACEC1101 "
                    "order by CODIGO)")
                  .toString(),
              "A1:002,B1:001,COL005:002,P1:-");
}

TEST_F(CamposProduto, CustoECodigoDoFornecedorVaoJaParaARelacao)
{
    // The pair 00007 and P1 matches the supplier and code from SetUp, which is how the typed
    // values find this row.
    Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO, PCO_VENDA) values ('00007', 'P1', 1)");
    Campo("PCO_CUSTO").SetAsFloat(12.5);
    Campo("PRCODIGOFORNECEDOR").SetText("ab-9");
    EXPECT_FALSE(Campo("PRDATANOVOCUSTO").IsNull());
    // The product has not been posted by the test, yet the relation already holds the cost 12.5 in
    // PCO_VENDA and the supplier code in capitals.
    EXPECT_EQ(Valor("select cast(PCO_VENDA as numeric(15, 2)) || '/' || FICODIGOFORNECEDOR from AUGM2101").toString(), "12.50/AB-9");
}

TEST_F(CamposProduto, AContaDeCaixaPrecisaSerAnalitica)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000123', 'CAIXA', 'S')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000124', 'BANCO', 'A')");
    EXPECT_THROW(Campo("XCCODIGO").SetText("123"), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "});
    EXPECT_TRUE(Campo("XCCODIGO").IsNull());
    // The typed 124 finds the account stored as 000124, so the lookup pads with zeros, while the
    // field keeps the short form.
    Campo("XCCODIGO").SetText("124");
    EXPECT_EQ(Campo("XCCODIGO").AsString(), "124");
}

struct CasoExibicao {
    const char* coluna;
    const char* valor;
    const char* texto;
};

class Exibicao : public CamposProduto, public ::testing::WithParamInterface<CasoExibicao> {};

TEST_P(Exibicao, OCodigoMostraSeuTexto)
{
    // The stored code is set directly, without going through typed text, so the comparison
    // concerns the display side.
    Campo(GetParam().coluna).SetAsString(GetParam().valor);
    EXPECT_EQ(Campo(GetParam().coluna).DisplayText(), GetParam().texto);
}

// X in PRATIVO shows an empty text. Some columns repeat the code before the description, as in "7
// - SERVIÇO", and others show the description alone, as in "Sim".
INSTANTIATE_TEST_SUITE_P(Casos, Exibicao,
                         ::testing::Values(CasoExibicao{"PRATIVO", "X", ""}, CasoExibicao{"PRATIVO", "D", "Descontinuado"},
                                           CasoExibicao{"COM_FAB_S_FS", "7", "7 - SERVIÇO"},
                                           CasoExibicao{"TIPO_SUB_TRIB", "F", "F - Substituição Tributária"},
                                           CasoExibicao{"PRGERANS", "Ú", "Único"}, CasoExibicao{"PRGERANS", "S", "Sim"},
                                           CasoExibicao{"PRNSTIPOCONTROL", "2", "2-Número de Série"}));

} // namespace
