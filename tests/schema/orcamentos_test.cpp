// Sales quotations: the tables made once, and the spread of a revision's discount and freight over its items.
#include "BancoEsquema.h"
#include "schema/catalogue/orcamentos.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

class Orcamentos : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        CriarTabelaAVEC85OR(e());
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        for (const char* sql : {"update or insert into EA (CODIGO, PVIMPOSTO) values ('01', 'S')",
                                "update or insert into EA (CODIGO, PVIMPOSTO) values ('02', 'N')",
                                "insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('P1', '1')",
                                "insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('P2', '1')",
                                "insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('SV', '7')"})
            copia->Exec(sql);
    }
    void Item(int revisao, int cod, const char* produto, double total, const char* numero = "Q1")
    {
        copia->Exec(QString("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, TOTAL_UNIT)"
                            " values ('%1', %2, %3, '%4', %5)").arg(numero).arg(revisao).arg(cod).arg(produto).arg(total));
    }
    QString Partes(const char* coluna, int revisao)
    {
        return Linhas(QString("select %1 from AVEC85ORIT where NUMERO_PEDIDO = 'Q1' and NUMERO_REVISAO = %2 order by COD")
                          .arg(coluna).arg(revisao), " ");
    }
};

TEST_P(Orcamentos, TabelasUmaVezComChavesIndicesDescricoesEGatilhos)
{
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AVEC85OR'"), 165 + 3);   // VEW3MOBILE from the base
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AVEC85ORIT'"), 168 + 2);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name in ('AVEC85OR', 'AVEC85ORIT')"
                      " and rdb$description is not null and rdb$field_name not in ('UGINSERIDOREG', 'UGMODIFICADOREG')"),
              36);
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'AVEC85ORIT'"
                    " and rdb$field_name = 'VEITCODIGORASTREAMENTOCORREIOS'"), "Site   Codigo de Rastreamento dos Correios");
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$relation_name in ('AVEC85OR', 'AVEC85ORIT')"
                      " and rdb$index_name not starting with 'RDB$'"), 10 + 2);
    for (const char* t : {"TR_AVEC85ORRATEIODESCONTO", "TR_AVEC85ORRATEIOFRETE"})
        EXPECT_TRUE(Novo().ExisteTriggerVersao(t, "VERSAO_TR:3.12")) << t;
    EXPECT_TRUE(e().ExisteTrigger("TR_AVEC85OR_REGINSUP", "AVEC85OR"));
    EXPECT_TRUE(e().ExisteTrigger("TR_AVEC85ORIT_REGINSUP", "AVEC85ORIT"));
    EXPECT_EQ(Inteiro("select count(distinct rdb$user) from rdb$user_privileges where rdb$relation_name = 'AVEC85ORIT'"
                      " and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER') and rdb$privilege = 'S'"), 3);

    // the stamp of an unchanged header starts at 01/01/2001 12:00 in both dialects
    copia->Exec("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO) values ('Q0', 1)");
    EXPECT_EQ(Valor("select extract(year from UGMODIFICADO) || '/' || extract(hour from UGMODIFICADO) || ' '"
                    " || VELOCAL || ' ' || VEPEDIDOIMPRESSO from AVEC85OR"), "2001/12 01 N");

    // once the header table is there, nothing of this creator runs again
    const QStringList uma = Metadados();
    CriarTabelaAVEC85OR(Novo());
    EXPECT_EQ(Metadados(), uma);
}

TEST_P(Orcamentos, DescontoEFreteDeCadaRevisaoNosSeusItens)
{
    // insert: the header arrives after its items
    Item(1, 1, "P1", 100);
    Item(1, 2, "P2", 100);
    Item(1, 3, "P1", 100);
    Item(1, 4, "SV", 50);
    copia->Exec("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL, DESCONTO_GERAL, AUX1)"
                " values ('Q1', 1, '01', 10, 100)");
    // the total counts the service, which takes no share; the first product item takes the remainder
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "4.28 2.86 2.86 0.00");
    EXPECT_EQ(Partes("VEITFRETERATEADO", 1), "42.86 28.57 28.57 0.00");

    // a revision spreads its own values over its own items and leaves the earlier revision as it was
    Item(2, 1, "P1", 100);
    Item(2, 2, "P2", 50);
    Item(2, 3, "P1", 50);
    copia->Exec("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL, DESCONTO_GERAL, AUX1)"
                " values ('Q1', 2, '01', 10, 20)");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 2), "5.00 2.50 2.50");
    EXPECT_EQ(Partes("VEITFRETERATEADO", 2), "10.00 5.00 5.00");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "4.28 2.86 2.86 0.00");
    copia->Exec("update AVEC85OR set DESCONTO_GERAL = 1 where NUMERO_REVISAO = 2");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 2), "0.50 0.25 0.25");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "4.28 2.86 2.86 0.00");

    // an item deleted: the next save spreads over the ones left
    copia->Exec("delete from AVEC85ORIT where NUMERO_REVISAO = 1 and COD = 1");
    copia->Exec("update AVEC85OR set DESCONTO_GERAL = 10 where NUMERO_REVISAO = 1");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "6.00 4.00 0.00");
    EXPECT_EQ(Linhas("select sum(VEITDESCONTORATEADO) from AVEC85ORIT where NUMERO_REVISAO = 1"), "10.00");

    // back to zero resets every item, the service included; a branch without the option moves nothing
    copia->Exec("update AVEC85ORIT set VEITDESCONTORATEADO = 7 where CODIGO = 'SV'");
    copia->Exec("update AVEC85OR set DESCONTO_GERAL = 0 where NUMERO_REVISAO = 1");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "0.00 0.00 0.00");
    copia->Exec("update AVEC85OR set VELOCAL = '02', DESCONTO_GERAL = 50 where NUMERO_REVISAO = 1");
    EXPECT_EQ(Partes("VEITDESCONTORATEADO", 1), "0.00 0.00 0.00");

    // items whose totals add up to nothing get no share at all
    Item(1, 1, "P1", 0, "Q2");
    copia->Exec("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL, DESCONTO_GERAL) values ('Q2', 1, '01', 5)");
    EXPECT_EQ(Linhas("select VEITDESCONTORATEADO from AVEC85ORIT where NUMERO_PEDIDO = 'Q2'"), "-");
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Orcamentos, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
