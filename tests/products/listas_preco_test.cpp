// Price lists on a real database: validity days, the largest discount, the excluded states, the item's
// final price and discount recomputed, the refusal without a sale price, the items deleted with their list
// in one unit, and the loader the sibling packages call.
#include "BancoRegrasProdutos.h"
#include "support/OutraEstacao.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <dlfcn.h>
#include <string>

namespace {

class ListasPreco : public BancoRegrasProdutos {
protected:
    QStringList LinhasFixas() const override
    {
        return BancoRegrasProdutos::LinhasFixas() +
               QStringList{"insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'PARAFUSO', 200)",
                           "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P0', 'SEM PRECO', 0)"};
    }
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        // the customers' credit date is the day's: their rows are written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'PAULISTA', 'SP')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'MINEIRO', 'MG')");
    }
    // A list valid from `de` to `ate` days from today, with its discount for P1.
    void Lista(int codigo, int de, int ate, double desconto, const QString& excetoUF = {}, const QString& ramo = {})
    {
        const QDate hoje = QDate::currentDate();
        Executa(QString("insert into ACEC11LP (LPCODIGO, LPDESCRICAO, LPDATAINICIO, LPDATAFIM, LPEXCETOUF, RACODIGO) "
                        "values (%1, 'LISTA %1', '%2', '%3', %4, %5)")
                    .arg(codigo)
                    .arg(hoje.addDays(de).toString("yyyy-MM-dd"), hoje.addDays(ate).toString("yyyy-MM-dd"),
                         excetoUF.isEmpty() ? "null" : "'" + excetoUF + "'", ramo.isEmpty() ? "null" : "'" + ramo + "'"));
        Executa(QString("insert into ACEC11LPIT (LPCODIGO, PRCODIGO, LPITDESCONTOPERC) values (%1, 'P1', %2)")
                    .arg(codigo)
                    .arg(desconto));
    }
    double Desconto(const QString& cliente, const QString& ramo = {})
    {
        return P().RetornaDescontoListaPreco("P1", ramo, "", cliente);
    }
};

TEST_F(ListasPreco, ValeDoPrimeiroAoUltimoDiaIncluidos)
{
    Lista(1, -9, 0, 4);   // today is the last day
    EXPECT_EQ(Desconto("00002"), 4);
    Executa("update ACEC11LP set LPDATAINICIO = current_date, LPDATAFIM = current_date + 9");
    EXPECT_EQ(Desconto("00002"), 4) << "today is the first day";
    Executa("update ACEC11LP set LPDATAINICIO = current_date + 1");
    EXPECT_EQ(Desconto("00002"), 0);
}

TEST_F(ListasPreco, UmaListaCriadaHojeValeAPartirDeAmanha)
{
    P().CarregarListaPrecoProduto(0);
    db::Query& q = P().quListaPreco;
    q.Append();
    EXPECT_EQ(q.FieldByName("LPCODIGO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("LPDATAINICIO").AsDate(), QDate::currentDate().addDays(1));
    q.FieldByName("LPDESCRICAO").SetAsString("NOVA");
    q.Post();
    q.Refresh();
    P().quListaPrecoIt.Append();
    EXPECT_EQ(P().quListaPrecoIt.FieldByName("LPCODIGO").AsInteger(), 1) << "the item takes the current list";
    P().quListaPrecoIt.FieldByName("PRCODIGO").SetAsString("P1");
    P().quListaPrecoIt.FieldByName("LPITDESCONTOPERC").SetAsFloat(7);
    P().quListaPrecoIt.Post();
    EXPECT_EQ(Conta("ACEC11LPIT", "where LPCODIGO = 1"), 1);
    EXPECT_EQ(Desconto("00002"), 0);
    QStringList eventos = Eventos("quListaPreco");
    eventos.removeAll("AFTERSCROLL");
    EXPECT_EQ(eventos.mid(0, 3), (QStringList{"ONNEWRECORD", "BEFOREPOST", "AFTERPOST"}));
}

struct CasoExcecaoUF {
    const char* nome;
    const char* cliente;
    double esperado;
};

class ExcecaoUF : public ListasPreco, public ::testing::WithParamInterface<CasoExcecaoUF> {};

TEST_P(ExcecaoUF, OMaiorDescontoForaDosEstadosExcluidos)
{
    Lista(1, -1, 1, 5);
    Lista(2, -1, 1, 8, "sp, RJ");   // only the 8 % list excludes SP and RJ
    EXPECT_EQ(Desconto(GetParam().cliente), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExcecaoUF,
                         ::testing::Values(CasoExcecaoUF{"cliente_de_SP", "00001", 5},
                                           CasoExcecaoUF{"cliente_de_MG", "00002", 8},
                                           CasoExcecaoUF{"sem_cadastro", "99999", 5}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListasPreco, UmRamoSoNasListasDoRamoOuSemRamo)
{
    Lista(1, -1, 1, 3, {}, "001");
    Lista(2, -1, 1, 2);
    EXPECT_EQ(Desconto("00002", "001"), 3);
    EXPECT_EQ(Desconto("00002", ""), 2) << "a customer without a line only gets lists without one";
    EXPECT_EQ(P().RetornaDescontoListaPreco("P9", "", "", "00002"), 0);
}

TEST_F(ListasPreco, OItemRecalculaPrecoFinalOuDesconto)
{
    Lista(1, -1, 1, 0);
    P().CarregarListaPrecoProduto(1);
    db::Query& it = P().quListaPrecoIt;
    ASSERT_EQ(it.RecordCount(), 1);
    it.Edit();
    it.FieldByName("LPITDESCONTOPERC").SetAsFloat(10);
    it.Post();
    EXPECT_DOUBLE_EQ(it.FieldByName("LPITPRECOFINAL").AsFloat(), 180);
    EXPECT_EQ(it.FieldByName("LPITPRECOFINAL").DisplayText(), "180,00");
    it.Edit();
    it.FieldByName("LPITPRECOFINAL").SetAsFloat(150);
    it.Post();
    EXPECT_DOUBLE_EQ(it.FieldByName("LPITDESCONTOPERC").AsFloat(), 25);
    EXPECT_DOUBLE_EQ(Valor("select LPITDESCONTOPERC from ACEC11LPIT").toDouble(), 25);
}

TEST_F(ListasPreco, PrecoFinalSemPrecoDeVendaERecusado)
{
    Lista(1, -1, 1, 0);
    Executa("update ACEC11LPIT set PRCODIGO = 'P0'");
    P().CarregarListaPrecoProduto(1);
    db::Query& it = P().quListaPrecoIt;
    it.Edit();
    it.FieldByName("LPITPRECOFINAL").SetAsFloat(150);
    EXPECT_THROW(it.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Produto sem preço de venda: não é possível calcular o desconto pelo preço final.");
    EXPECT_EQ(it.State(), db::DataSetState::dsEdit);
    it.Cancel();
    EXPECT_TRUE(Valor("select LPITPRECOFINAL from ACEC11LPIT").isNull() ||
                Valor("select LPITPRECOFINAL from ACEC11LPIT").toDouble() == 0);
}

TEST_F(ListasPreco, OsItensSaemComAListaEFicamSeElaNaoSai)
{
    Lista(1, -1, 1, 5);
    Lista(2, -1, 1, 6);
    P().CarregarListaPrecoProduto(0);
    // a list another station is changing: its delete is refused
    OutraEstacao outra(caminhoBanco);
    outra.Executa("update ACEC11LP set LPDESCRICAO = LPDESCRICAO where LPCODIGO = 2");
    db::Query& q = P().quListaPreco;
    ASSERT_TRUE(q.Locate("LPCODIGO", 1));
    q.Delete();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC11LP", "where LPCODIGO = 1"), 0);
    EXPECT_EQ(Conta("ACEC11LPIT", "where LPCODIGO = 1"), 0);
    ASSERT_TRUE(q.Locate("LPCODIGO", 2));
    EXPECT_ANY_THROW(q.Delete());
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC11LP", "where LPCODIGO = 2"), 1);
    EXPECT_EQ(Conta("ACEC11LPIT", "where LPCODIGO = 2"), 1) << "the items stay with a list that stays";
}

TEST_F(ListasPreco, OPacoteIrmaoCarregaAListaPeloSimboloExportado)
{
    Lista(3, -1, 1, 5);
    using Carregar = void (*)(int);
    auto carregar = reinterpret_cast<Carregar>(dlsym(RTLD_DEFAULT, "CarregarListaPrecoProduto"));
    ASSERT_NE(carregar, nullptr);
    carregar(3);
    ASSERT_EQ(P().quListaPreco.RecordCount(), 1);
    EXPECT_EQ(P().quListaPreco.FieldByName("LPDESCRICAO").AsString(), "LISTA 3");
    EXPECT_EQ(P().quListaPrecoIt.RecordCount(), 1) << "the items follow the current list";
}

} // namespace
