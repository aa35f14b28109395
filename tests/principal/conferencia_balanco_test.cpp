// The automatic stock counts read from the documents they write: the count of the registered quantity with
// negatives zeroed or kept, and the general count summing the location counts of one date.
#include "principal_fixture.h"
#include "principal/uBancoDados.h"
#include "fiscal/dmFiscal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

class ConferenciaBalanco : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));   // the document inserts
        // registered stock: 5, -3 and 0
        Executa("insert into ACEC1101 (CODIGO, ESTOQUE, PCO_VENDA, PCO_CUSTO) values ('P1', 5, 10, 4)");
        Executa("insert into ACEC1101 (CODIGO, ESTOQUE, PCO_VENDA, PCO_CUSTO) values ('P2', -3, 20, -1)");
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        PrincipalTeste::TearDown();
    }
    QString Lista(const QString& sql) { return Valor("select list(x, ',') from (" + sql + ")").toString(); }
    QString Itens()
    {
        return Lista("select trim(CODIGOPRODUTO) || ':' || cast(QUNATIDADEPRODUTO as integer) as x from ACEM14IT"
                     " where SERIE = 'AC' order by SEQUENCIA");
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(ConferenciaBalanco, AtualZerandoOuMantendoONegativo)
{
    const QString data = QDate::currentDate().addDays(-1).toString("dd/MM/yy");
    for (const char* escolha : {"Zerar", "Manter"}) {
        SCOPED_TRACE(escolha);
        Executa("delete from ACEM14IT");
        Executa("delete from ACEM1401");
        Executa("update ACEC1101 set ESTOQUE = -3 where CODIGO = 'P2'");
        tela->Clear();
        tela->AnswerQuestion("Atual", "Zerar, carregar quantidade atual do cadastro");
        tela->AnswerText("");                 // every product
        tela->AnswerText(data);
        tela->AnswerText("");                 // no location
        tela->AnswerQuestion(escolha, "Zerar estoque negativo ou manter atual?");
        janela->btZerarComBalancoClick();
        EXPECT_EQ(tela->Pending(), 0) << tela->MessageTexts().join(" | ").toStdString();
        const QString numero = Valor("select DOCUMENTO from ACEM1401 where SERIE_DOC = 'AC'").toString();
        EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso!\nBalanço: ")) << tela->LastMessage().toStdString();
        // the number as the document routine gives it (six digits)
        EXPECT_EQ(tela->LastMessage().section("Balanço: ", 1).toInt(), numero.toInt());
        // P2's -3 becomes 0 with "Zerar", and its registered stock too
        EXPECT_EQ(Itens(), QString(escolha) == QString("Zerar") ? "P1:5,P2:0" : "P1:5,P2:-3");
        EXPECT_EQ(Valor("select cast(ESTOQUE as integer) from ACEC1101 where CODIGO = 'P2'").toInt(),
                  QString(escolha) == QString("Zerar") ? 0 : -3);
        EXPECT_EQ(Lista("select OBSERVACAO_NF || '|' || ENTRADA_SAIDA || '|' || COD_CLI as x from ACEM1401"
                        " where SERIE_DOC = 'AC'"),
                  "Balanço Automático|B|00000");
        // the item carries the product's prices; a cost that is not positive is written as 0
        EXPECT_EQ(Lista("select trim(CODIGOPRODUTO) || ':' || cast(PCO_VENDA as integer) || ':' || cast(PCO_CUSTO as integer)"
                        " as x from ACEM14IT where SERIE = 'AC' order by SEQUENCIA"),
                  "P1:10:4,P2:20:0");
    }
}

TEST_F(ConferenciaBalanco, GeralSomaOsLocaisDaData)
{
    const QDate dia = QDate::currentDate().addDays(-3);
    const QString iso = dia.toString("yyyy-MM-dd");
    // location counts of the day: P1 2 + 3 in two locations, P2 -4 (written as 0); one item without location
    int doc = 900;
    for (const char* l : {"P1|L1|2", "P1|L2|3", "P2|L1|-4", "P1||7"}) {
        const QStringList c = QString(l).split('|');
        ++doc;
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, DATA, CODIGOPRODUTO,"
                        " LECODIGO, QUNATIDADEPRODUTO) values (%1, 'AC', '01', '00000', 0, 1, '%2', '%3', %4, %5)")
                    .arg(doc).arg(iso, c[0], c[1].isEmpty() ? "null" : "'" + c[1] + "'", c[2]));
    }
    tela->AnswerQuestion("Sim", "Esse procedimento irá somar as quantidades de todos locais");
    tela->AnswerText(dia.toString("dd/MM/yy"));
    janela->BitBtn2Click();
    EXPECT_EQ(tela->Pending(), 0);
    const QString numero = Valor("select DOCUMENTO from ACEM1401 where OBSERVACAO_NF = 'Balanço - Soma p/ Local'").toString();
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso!\nBalanço: ")) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->LastMessage().section("Balanço: ", 1).toInt(), numero.toInt());
    EXPECT_EQ(Lista("select trim(CODIGOPRODUTO) || ':' || cast(QUNATIDADEPRODUTO as integer) || ':'"
                    " || OBSERVACAO_PRODUTO as x from ACEM14IT where DOCUMENTO = " + numero + " order by CODIGOPRODUTO"),
              "P1:5:Soma dos Locais,P2:0:Soma dos Locais");
}

} // namespace
