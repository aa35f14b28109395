// The transfer script read from its text: the two lines of a row with each kind of value, the moments of
// change with their own forms, and a null key compared with Is Null.
#include "principal_fixture.h"
#include "principal/uBancoDados.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace {

class ConferenciaTransferencia : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        PrincipalTeste::TearDown();
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(ConferenciaTransferencia, LinhasDeInsertEUpdateComCadaTipoDeValor)
{
    Executa("insert into ACEC1101 (CODIGO, PCO_VENDA, PCO_CUSTO, ESTOQUE, DESCRICAO, DATA_MODIFICACAO, UGMODIFICADO)"
            " values ('O''K', 12.5, -3, 0, null, '2024-03-05 10:11:12', '2024-03-05 10:11:12')");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConferenciaTransferencia");
    q.SetSQLText("select CODIGO, PCO_VENDA, PCO_CUSTO, ESTOQUE, DESCRICAO, DATA_MODIFICACAO, UGMODIFICADO, PRDATANOVOVENDA"
                 " from ACEC1101 where CODIGO = 'O''K'");
    q.Open();
    // 12.5 -> 1250 hundredths; -3 -> -300 (divided by 100.00, so that a dialect 3 database keeps the cents:
    // a departure named in docs/desvios.md); a zero is its text in quotes; a null text " Null "; a date
    // without its time; UGMODIFICADO with its time and four-digit year; a null PRDATANOVOVENDA stays null
    // (not the zero date of 1899: a departure named in docs/desvios.md)
    const QString valores = "'O''K',1250/100.00,-300/100.00,'0', Null ,'03/05/2024','03/05/2024 10:11:12', Null ";
    EXPECT_EQ(TfmBancoDados::EscreveInsert(q, "ACEC1101").toStdString(),
              ("Insert Into ACEC1101(CODIGO,PCO_VENDA,PCO_CUSTO,ESTOQUE,DESCRICAO,DATA_MODIFICACAO,UGMODIFICADO,"
              "PRDATANOVOVENDA) Values (" + valores + ") ;").toStdString());
    const QString u = TfmBancoDados::EscreveUpdate(q, "ACEC1101", {"CODIGO"});
    EXPECT_TRUE(u.startsWith("Update ACEC1101 Set CODIGO = 'O''K',PCO_VENDA = 1250/100.00,PCO_CUSTO = -300/100.00,"
                             "ESTOQUE = '0',DESCRICAO =  Null ,DATA_MODIFICACAO = '03/05/2024',"
                             "UGMODIFICADO = '03/05/24 10:11:12',"))   // the update's own two-digit year
        << u.toStdString();
    EXPECT_TRUE(u.contains(" Where  CODIGO = 'O''K'")) << u.toStdString();
    EXPECT_TRUE(u.trimmed().endsWith(";")) << u.toStdString();

    // a null key column is compared with Is Null
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('K2', null)");
    db::Query k(&dm->Database1, &dm->IBTransaction1, "quConferenciaTransferencia2");
    k.SetSQLText("select CODIGO, DESCRICAO from ACEC1101 where CODIGO = 'K2'");
    k.Open();
    const QString u2 = TfmBancoDados::EscreveUpdate(k, "ACEC1101", {"CODIGO", "DESCRICAO"});
    EXPECT_TRUE(u2.contains(" Where  CODIGO = 'K2'")) << u2.toStdString();
    EXPECT_TRUE(u2.contains(" and DESCRICAO Is Null  ")) << u2.toStdString();
}

} // namespace
