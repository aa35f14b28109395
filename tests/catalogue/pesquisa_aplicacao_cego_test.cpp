// The statement of the product search by application, built from the criteria a clerk types, and run on
// products and applications written straight into their tables; and the manufacturer-code pickers.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "catalogue/uProdutoCodigoFabricante.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <gtest/gtest.h>

namespace {

QString Uma(const QString& s) { return s.simplified().toUpper(); }

class AplicacaoCego : public BancoCatalogo {
protected:
    int Roda(const CriteriosAplicacao& c, QStringList* codigos = nullptr)
    {
        const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesquisaCego");
        const int n = AbrePesquisaAplicacao(q, dm->IBTransaction1, p, false);
        if (codigos)
            for (q.First(); !q.Eof(); q.Next())
                *codigos << q.FieldByName("CODIGO").AsString();
        return n;
    }
};

// Nothing typed: by application, with the application join.
TEST_F(AplicacaoCego, SemNadaPorAplicacao)
{
    CriteriosAplicacao c;
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_TRUE(p.porAplicacao);
    EXPECT_TRUE(Uma(p.sql).contains("ACEC11PRAP APLIC")) << p.sql.toStdString();
}

// "Código Fabricante" AB1*: by code, joined with the similars, LIKE 'AB1%'.
TEST_F(AplicacaoCego, CodigoDoFabricanteComAsterisco)
{
    CriteriosAplicacao c;
    c.codigoFabricante = "AB1*";
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_FALSE(p.porAplicacao);
    const QString sql = Uma(p.sql);
    EXPECT_TRUE(sql.contains("INNER JOIN ACEC11PRPR SIM")) << p.sql.toStdString();
    EXPECT_TRUE(sql.contains("(SIM.PRPRCODIGOFABRICANTE COLLATE PT_PT) LIKE 'AB1%'")) << p.sql.toStdString();
}

// "Descrição" FILTRO OLEO: one condition per word; "Iniciando" with an empty code adds nothing on the code.
TEST_F(AplicacaoCego, DescricaoPorPalavras)
{
    Produto("P1", "FILTRO DE OLEO", "PRDESCRICAOCOMERCIAL", "'FILTRO DE OLEO MOTOR'");
    Produto("P2", "FILTRO DE AR", "PRDESCRICAOCOMERCIAL", "'FILTRO DE AR'");
    Produto("P3", "OLEO", "PRDESCRICAOCOMERCIAL", "'OLEO'");
    CriteriosAplicacao c;
    c.descricao = "FILTRO OLEO";
    const QString sql = Uma(MontaPesquisaAplicacao(c).sql);
    EXPECT_TRUE(sql.contains("CONTAINING 'FILTRO'")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("CONTAINING 'OLEO'")) << sql.toStdString();
    QStringList codigos;
    EXPECT_EQ(Roda(c, &codigos), 1);
    EXPECT_EQ(codigos, QStringList{"P1"});

    CriteriosAplicacao i;
    i.iniciando = true;
    i.descricao = "FILTRO";
    EXPECT_FALSE(Uma(MontaPesquisaAplicacao(i).sql).contains("PROD.CODIGO LIKE")) << MontaPesquisaAplicacao(i).sql.toStdString();
    EXPECT_EQ(Roda(i), 2);
}

// "Ano" 2005: applications in force in 2005 (started by its first day and not ended before it).
TEST_F(AplicacaoCego, AnoDaAplicacao)
{
    Produto("P1", "PECA 1");
    Produto("P2", "PECA 2");
    Produto("P3", "PECA 3");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDATAINICIO, PRAPDATAFIM) values (1, 'P1', '2000-01-01', "
            "'2010-12-31')");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDATAINICIO, PRAPDATAFIM) values (2, 'P2', '2006-01-01', "
            "'2010-12-31')");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDATAINICIO, PRAPDATAFIM) values (3, 'P3', '1990-01-01', "
            "'2003-12-31')");
    CriteriosAplicacao c;
    c.ano = "2005";
    QStringList codigos;
    Roda(c, &codigos);
    EXPECT_EQ(codigos, QStringList{"P1"});
    c.ano = "20x5";
    EXPECT_THROW(MontaPesquisaAplicacao(c), std::exception);
}

// "Código Faixa 3" 2,5: the highest price of bands 2 and 5; the other band columns 0.1.
TEST_F(AplicacaoCego, ColunaDeFaixa)
{
    Produto("P1", "COM FAIXAS");
    for (const auto& [faixa, valor] : {std::pair{1, 99.0}, std::pair{2, 10.0}, std::pair{5, 12.5}})
        Executa(QString("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('P1', %1, %1, %2)")
                    .arg(faixa)
                    .arg(valor));
    CriteriosAplicacao c;
    c.codigo = "P1";
    c.faixas[2] = "2,5";
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesquisaCego");
    ASSERT_EQ(AbrePesquisaAplicacao(q, dm->IBTransaction1, p, false), 1);
    EXPECT_NEAR(q.FieldByName("PrecoFaixa03").AsFloat(), 12.5, 1e-9);
    EXPECT_NEAR(q.FieldByName("PrecoFaixa01").AsFloat(), 0.1, 1e-9);
    EXPECT_NEAR(q.FieldByName("PosicaoEstoque01").AsFloat(), 0.1, 1e-9);
}

// Inactive products and inactive applications stay out with "Ocultar Inativo".
TEST_F(AplicacaoCego, OcultaInativos)
{
    Produto("P1", "ATIVO");
    Produto("P2", "INATIVO", "PRATIVO", "'N'");
    Produto("P3", "APLICACAO INATIVA");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO) values (1, 'P1')");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO) values (2, 'P2')");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPATIVO) values (3, 'P3', 'N')");
    CriteriosAplicacao c;
    QStringList codigos;
    Roda(c, &codigos);
    EXPECT_EQ(codigos, QStringList{"P1"});
}

// ---------------------------------------------------------------- the manufacturer-code pickers

// A code typed in lower case finds the one active product with that manufacturer code.
TEST_F(AplicacaoCego, CodigoDoFabricanteEmMinusculas)
{
    Produto("P1", "ATIVO", "PRCODIGOFORNECEDOR", "'XK-100'");
    Produto("P2", "INATIVO", "PRCODIGOFORNECEDOR, PRATIVO", "'XK-100', 'N'");
    QString destino = "ANTES";
    EXPECT_TRUE(SelecionaProdutoCodigoFabricanteString("xk-100", destino));
    EXPECT_EQ(destino, "P1");
}

} // namespace
