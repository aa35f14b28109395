// A document item as it is typed: what choosing a product fills in, how quantity, unit value, discount and
// total recompute each other, the stock an exit needs, and the guards on the item's key and location.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QString>

namespace item_digitado {

class ItemDigitado : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Executa("update ACEC1101 set PCO_VENDA = 100, PCO_CUSTO = 60, PCO_VDA_ANTERIOR = 90, ESTOQUE = 5 where "
                "CODIGO = 'P1'");
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        DocumentoRegras::TearDown();
    }
    // A new item with the product typed.
    void Produto(const QString& codigo)
    {
        I().Append();
        I().FieldByName("CODIGOPRODUTO").SetAsString(codigo);
    }
    double F(const char* c) { return I().FieldByName(c).AsFloat(); }
};

// Under "C" the special-operations password releases it; a wrong one puts the quantity to 0.
TEST_F(ItemDigitado, SenhaLiberaEstoqueNegativo)
{
    Empresa(QString("ACEITA_NEGATIVO = 'C', SENHAMORREL = '%1'").arg(os::HashPassword("libera", 1000)));
    Abre();
    Produto("P1");
    tela->AnswerPassword("libera");
    EXPECT_NO_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(8));
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 8);
    tela->AnswerPassword("errada");
    EXPECT_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetText("9"), db::EAbort);   // as the clerk types it
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 0);
    I().Cancel();
}

TEST_F(ItemDigitado, QuantidadeIlegivelRecusada)
{
    Abre();
    Produto("P1");
    EXPECT_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetText("dois"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Quantidade Inválida");
    I().FieldByName("QUNATIDADEPRODUTO").SetText("2,5");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 2.5);
    I().Cancel();
}

TEST_F(ItemDigitado, LocalInexistenteRecusado)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Abre();
    Produto("P1");
    EXPECT_THROW(I().FieldByName("LECODIGO").SetAsString("ZZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Local inválido");
    EXPECT_NO_THROW(I().FieldByName("LECODIGO").SetAsString("L1"));
    I().Cancel();
}

// Under LOCALESTOQUE "S" the branch's first location, but not on a count.
TEST_F(ItemDigitado, LocalDaFilialNoItem)
{
    Empresa("LOCALESTOQUE = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Abre();
    Produto("P1");
    EXPECT_EQ(I().FieldByName("LECODIGO").AsString(), "L1");
    I().Cancel();
    Abre(125, 1, "AC", "ENTRADA_SAIDA = null");
    Produto("P1");
    EXPECT_EQ(I().FieldByName("LECODIGO").AsString(), "");
    I().Cancel();
}

// A converted document's items are not edited.
TEST_F(ItemDigitado, ItemDeDocumentoConvertidoNaoSeEdita)
{
    Abre();
    NovoItem("P1", 1, 10);
    Executa("insert into ALFM20NF (FMNFCODIGO, MEDOCUMENTO, MEEMITENTE, MESERIE, MEOPERACAO, MELOCAL) values (1, "
            "'000123', '00001', '01', '1', '01')");
    EXPECT_THROW(I().Edit(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Registro não pode ser alterado após a conversão do livro fiscal."));
}

} // namespace item_digitado

namespace item_digitado {

} // namespace item_digitado
