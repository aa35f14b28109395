// The product mirror case by case: the bar code a new product takes from its code, and the origin indicator
// of an edited product.
#include "BancoProdutos.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "products/uDmUG.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class CasosEspelho : public BancoProdutos {
public:
    db::Query& E() { return Ug().quProdutosCaract; }
    db::Field& F(const char* nome) { return E().FieldByName(nome); }
    // A new product in the mirror (the mirror opened empty first).
    void Novo(const QString& codigo, const QString& descricao = "PARAFUSO")
    {
        Ug().CarregarProdutoCaract("");
        E().Append();
        if (!codigo.isEmpty())
            F("CODIGO").SetAsString(codigo);
        F("DESCRICAO").SetAsString(descricao);
    }
    // Posts; true when it went through, false when refused (the message is in the history).
    bool Grava()
    {
        try {
            E().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from ACEC1101 where CODIGO = '" + codigo + "'").toString();
    }
    QString UltimaMensagem() const
    {
        const QStringList m = tela->MessageTexts();
        return m.isEmpty() ? QString() : m.last();
    }
};

struct CasoBarrasCodigo {
    const char* nome;
    const char* parametro;   // PRBARRASVAZIO
    const char* codigo;
    const char* barras;      // the bar code saved ("" = none)
};
class BarrasDoProdutoNovo : public CasosEspelho, public ::testing::WithParamInterface<CasoBarrasCodigo> {};

TEST_P(BarrasDoProdutoNovo, CompletaPeloParametro)
{
    Empresa(QString("PRBARRASVAZIO = '%1'").arg(GetParam().parametro));
    Novo(GetParam().codigo);
    ASSERT_TRUE(Grava()) << UltimaMensagem().toStdString();
    EXPECT_EQ(Coluna(GetParam().codigo, "coalesce(OUTRO_CODIGO, '')"), GetParam().barras);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, BarrasDoProdutoNovo,
    ::testing::Values(
        CasoBarrasCodigo{"G_o_codigo", "G", "P77", "P77"},
        CasoBarrasCodigo{"S_o_codigo", "S", "P78", "P78"},
        CasoBarrasCodigo{"N_nada", "N", "P79", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosEspelho, IndicadorDeOrigemSobeCemNaEdicao)
{
    // 0 -> 100; 150 stays
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRINDORIGEM) values ('P1', 'PARAFUSO', 0)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRINDORIGEM) values ('P2', 'PORCA', 150)");
    for (const char* c : {"P1", "P2"}) {
        Ug().CarregarProdutoCaract(c);
        E().Edit();
        F("COMPLEMENTO_DESC").SetAsString("X");
        ASSERT_TRUE(Grava()) << c;
    }
    EXPECT_EQ(Coluna("P1", "PRINDORIGEM"), "100");
    EXPECT_EQ(Coluna("P2", "PRINDORIGEM"), "150");
}

} // namespace
