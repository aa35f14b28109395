// The mirror records of customers and partners under UGUNIRCLIFOR "S".
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Saves and deletes records through the customer and partner queries of P(), then reads the tables
// AUGC0301 and AUGC0501 to see what happened to the linked record. The link is held on both sides:
// CLCODIGO in the partner row and FOCODIGO in the customer row. SetUp turns the setting on after
// the base fixture is ready, so the tests differ just in the side they start from.
class Espelho : public BancoParceiros {
protected:
    void SetUp() override
    {
        BancoParceiros::SetUp();
        Empresa("UGUNIRCLIFOR = 'S'");
    }
};

TEST_F(Espelho, ClienteSalvoCriaFornecedorVinculado)
{
    P().CarregaCliente("");
    db::Query& c = P().quCliente;
    c.Append();
    c.FieldByName("NOME").SetAsString("LOJA DO ZE");
    c.FieldByName("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    c.FieldByName("CIDADE").SetAsString("CIDADE COM UM NOME BEM COMPRIDO");
    c.FieldByName("EMAIL").SetAsString("ze@loja.com");
    c.Post();
    // One concatenated string checks six columns, and a null in one of them would make the whole
    // result null. The city has 31 characters and arrives cut to 25.
    EXPECT_EQ(Valor("select FNOME || '|' || FCNPJ_CIC || '|' || CLCODIGO || '|' || FTIPO || '|' || FOBS2 || '|' || FCIDADE "
                    "from AUGC0501").toString(),
              "LOJA DO ZE|11.222.333/0001-81|00001|F|ze@loja.com|CIDADE COM UM NOME BEM CO");
    EXPECT_EQ(Valor("select FOCODIGO from AUGC0301").toString(), "00001");
    c.Edit();
    c.FieldByName("NOME").SetAsString("LOJA DO JOSE");
    c.Post();
    // The second save finds the partner through the link and renames it, so the count stays at
    // one.
    EXPECT_EQ(Conta("AUGC0501"), 1);
    EXPECT_EQ(Valor("select FNOME from AUGC0501").toString(), "LOJA DO JOSE");
}

TEST_F(Espelho, FornecedorSalvoCriaClienteEExclusaoOfereceApagalo)
{
    P().CarregaPrestador("00000");
    db::Query& f = P().quPrestador;
    f.Append();
    f.FieldByName("FNOME").SetAsString("DISTRIBUIDORA");
    f.FieldByName("FFONE1").SetAsString("1133334444");
    f.Post();
    EXPECT_EQ(Valor("select NOME || '|' || TELEFONE1 || '|' || FOCODIGO from AUGC0301").toString(),
              "DISTRIBUIDORA|1133334444|00001");
    EXPECT_EQ(Valor("select CLCODIGO from AUGC0501").toString(), "00001");
    // Scripted before Delete because the question comes up during that call.
    tela->AnswerQuestion("Sim", "Esse fornecedor tem um cliente vinculado");
    f.Delete();
    EXPECT_EQ(Conta("AUGC0501"), 0);
    EXPECT_EQ(Conta("AUGC0301"), 0);
}

TEST_F(Espelho, ClienteComFornecedorInexistenteNaoPergunta)
{
    // The customer points to a partner code that has no row, so there is nothing to offer for
    // deletion.
    GravaCliente("00001", "A", "FOCODIGO", "'99999'");
    P().CarregaCliente("00001");
    P().quCliente.Delete();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    EXPECT_TRUE(tela->History().isEmpty());
}

} // namespace
