// The product registers held against their rules: units of measure numbered by value.
#include "BancoRegrasProdutos.h"
#include "platform/db/Errors.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_cadastros {

class ConfCadastros : public BancoRegrasProdutos {};

TEST_F(ConfCadastros, UnidadeNovaPeloMaiorCodigoComoNumero)
{
    // "10" is the highest read as a number (as text "2" would be): the new unit is 11
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('2', 'UN')");
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('10', 'KG')");
    db::Query& q = P().quUnMed;
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "11");
    q.FieldByName("DESCRICAO").SetAsString("CX");
    q.Post();
    EXPECT_EQ(Valor("select DESCRICAO from UNMED where CODIGO = '11'").toString(), "CX");
}

} // namespace conferencia_cadastros
