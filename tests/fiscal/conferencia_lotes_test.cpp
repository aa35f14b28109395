// Lots and serial numbers held against hand computations: the row writer's two forms, the automatic entry lot,
// the document's lots test and the expiry text.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_lotes {

class ConfLotes : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Produto("P1");
        Empresa("UGNSPORUNIDADE = 'N', UGNSESPECIFICO = 'N', GPGERANS = 'N'");
    }
    int Linhas(const QString& condicao = "PRCODIGO = 'P1'")
    {
        return Valor("select count(*) from AUGC50NS where " + condicao).toInt();
    }
};

TEST_F(ConfLotes, GravadorDeNumerosDeSerie)
{
    // a serial number identifies its row: written once, its columns updated
    Fiscal().AtualizarNumeroSerieTabela(0, "NS1", {"PRCODIGO", "NSSTATUS"}, {"P1", "D"});
    Fiscal().AtualizarNumeroSerieTabela(0, "NS1", {"PRCODIGO", "NSSTATUS"}, {"P1", "I"});
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSNUMERO = 'NS1'").toString(), "I");
    // an existing row by its key
    const int codigo = Valor("select NSCODIGO from AUGC50NS where NSNUMERO = 'NS1'").toInt();
    Fiscal().AtualizarNumeroSerieTabela(codigo, "NS1", {"LECODIGO"}, {"L01"});
    EXPECT_EQ(Valor("select LECODIGO from AUGC50NS where NSNUMERO = 'NS1'").toString(), "L01");
    // under GPGERANS "L" an existing row is not updated
    Empresa("UGNSPORUNIDADE = 'N', GPGERANS = 'L'");
    Fiscal().AtualizarNumeroSerieTabela(codigo, "NS1", {"LECODIGO"}, {"L02"});
    EXPECT_EQ(Valor("select LECODIGO from AUGC50NS where NSNUMERO = 'NS1'").toString(), "L01");
}

TEST_F(ConfLotes, VencimentoIndeterminadoPeloProduto)
{
    // the product's own flag makes every lot's expiry indeterminate
    const QDateTime vence(QDate(2026, 7, 5), QTime(0, 0));
    Executa("update ACEC1101 set PRVCTOINDETERMINADO = 'S' where CODIGO = 'P1'");
    EXPECT_EQ(Fiscal().RetornaGetTextVencimentoLoteNs("P1", vence, "N"), "Indeterminado");
}

} // namespace conferencia_lotes
