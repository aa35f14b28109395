// The creators of the receivable and payable objects: a second run changes nothing, a missing mark
// brings the object back, and the tables carry their keys, indexes, descriptions and grants.
#include "BancoTitulos.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/razao_pagar.h"
#include "schema/catalogue/razao_receber.h"
#include "schema/catalogue/valores_baixados.h"
#include <string>
#include <QString>
#include <QStringList>

namespace teste {

class CriadoresTitulos : public BancoTitulos {};

TEST_P(CriadoresTitulos, SegundaExecucaoNaoMudaMetadados)
{
    const QStringList antes = MetadadosDoModelo();
    PrepararTitulos(Novo());
    CriarObjetosTitulos(e());
    CriarObjetosTitulos(e());
    EXPECT_EQ(Metadados(), antes);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').right(3000).toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
}

TEST_P(CriadoresTitulos, SemAMarcaOObjetoVolta)
{
    struct Caso { const char* nome; const char* tipo; const char* marca; void (*criar)(schema::Esquema&); };
    const Caso casos[] = {
        {"TR_ACRC50LC_INC_EMISSAO", "ACRC5001", "VERSAO_TR:1.02", schema::CriarTriggerTR_ACRC50LC_INC_EMISSAO},
        {"TR_ACRC50LC_ALT_RECEBIMENTOS", "ACRC5001", "VERSAO_TR:1.06", schema::CriarTriggerTR_ACRC50LC_ALT_RECEBIMENTOS},
        {"TR_ACRC50LC_EXC_RECEBIMENTOS", "ACRC5001", "VERSAO_TR:1.02", schema::CriarTriggerTR_ACRC50LC_EXC_RECEBIMENTOS},
        {"TR_ACPC60LC_INC_EMISSAO", "ACPC6001", "VERSAO_TR:1.05", schema::CriarTriggerTR_ACPC60LC_INC_EMISSAO},
        {"TR_ACPC60LC_ALT_RECEBIMENTOS", "ACPC6001", "VERSAO_TR:1.05", schema::CriarTriggerTR_ACPC60LC_ALT_RECEBIMENTOS},
        {"TR_ACPC60LC_EXC_RECEBIMENTOS", "ACPC6001", "VERSAO_TR:1.05", schema::CriarTriggerTR_ACPC60LC_EXC_RECEBIMENTOS},
        {"TR_BANDEIRA_UPDATE", "ACRC5001", "VERSAO_TR:1.8", schema::AtualizaTrBandeira1_5},
        {"SP_ACRC5001_DATABASE", nullptr, "VERSAO_SP:1.2", schema::CriaSPDataBase},
        {"SP_ACPC6001_DATABASE", nullptr, "VERSAO_SP:1.2", schema::CriaSPDataBase},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString fonte = c.tipo
            ? QString("select rdb$trigger_source from rdb$triggers where rdb$trigger_name = '%1'").arg(c.nome)
            : QString("select rdb$procedure_source from rdb$procedures where rdb$procedure_name = '%1'").arg(c.nome);
        if (c.tipo)
            Exec(QString("create or alter trigger %1 for %2 active after update position 0 as begin --VERSAO_TR:0.9\nend")
                     .arg(c.nome, c.tipo));
        else
            Exec(QString("create or alter procedure %1 returns (VALOR double precision) as begin VALOR = 1; suspend; end")
                     .arg(c.nome));
        ASSERT_FALSE(Valor(fonte).contains(c.marca));
        c.criar(Novo());
        EXPECT_TRUE(Valor(fonte).contains(c.marca));
    }
    // and the ledgers post again
    Exec("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO)"
         " values ('C0001', '1', 1, '01', 10)");
    EXPECT_EQ(Inteiro("select count(*) from ACRC50LC"), 1);
}

TEST_P(CriadoresTitulos, TabelasComChavesIndicesEPermissoes)
{
    EXPECT_EQ(Linhas("select rdb$index_name from rdb$indices where rdb$relation_name = 'ACRC50LC'"
                     " and rdb$index_name starting with 'IDX_' order by 1"),
              (QStringList{"IDX_ACRC50LC_CODIGO_CLIENTE", "IDX_ACRC50LC_CODIGO_FILIAL", "IDX_ACRC50LC_CRLCDATALANCAMENTO",
                           "IDX_ACRC50LC_NUMERO_DOCUMENTO", "IDX_ACRC50LC_SEQUENCIA"}));
    EXPECT_EQ(Linhas("select rdb$relation_name, rdb$constraint_name from rdb$relation_constraints"
                     " where rdb$constraint_type = 'PRIMARY KEY' and rdb$relation_name in"
                     " ('ACRC50LC', 'ACRC50LCLOG', 'ACPC60LC', 'ACXM92ES', 'ACRC50FA01', 'ACRC50FAIT', 'AUGC09CL')"
                     " order by 1"),
              (QStringList{"ACPC60LC|PK_ACPC60LC", "ACRC50FA01|PK_ACRC50FA01", "ACRC50FAIT|PK_ACRC50FAIT",
                           "ACRC50LC|PK_ACRC50LC", "ACRC50LCLOG|PK_ACRC50LCLOG", "ACXM92ES|PK_ACXM92ES",
                           "AUGC09CL|PK_AUGC09CL"}));
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'ACRC50LC'"),
              "Tabela para historico de lancamentos financeiros em um registro do contas a receber");
    EXPECT_EQ(Linhas("select distinct rdb$user from rdb$user_privileges where rdb$relation_name = 'AUGC09CL'"
                     " and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER') order by 1"),
              (QStringList{"SYSDBA", "SYSTEMUSER"}));
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AUGC72ID'"
                      " and rdb$field_name in ('IDDIAS', 'TAXA', 'TARIFA', 'DIASEMANAREEMBOLSO', 'CXCONTA',"
                      " 'CXCONTACREDITO', 'IDTIPOPAG', 'BACODIGO')"), 8);
    // the ledger numbers its postings by itself
    Exec("insert into ACRC50LC (CRLCSEQUENCIA, CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL)"
         " values (500, 'C', 'D', 1, '01')");
    EXPECT_NE(Valor("select max(CRLCSEQUENCIA) from ACRC50LC"), "500");
    Exec("insert into ACPC60LC (CPLCSEQUENCIA, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, LOCAL) values (500, 'F', 'D', '01')");
    EXPECT_EQ(Valor("select max(CPLCSEQUENCIA) from ACPC60LC"), "500");
}

TEST_P(CriadoresTitulos, CodigoDaEspecieCopiadoLinhaALinha)
{
    Exec("alter table AUGC0901 drop BCESPECIETITULO");
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCNABESPECIETITULO) values ('001', '02')");
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCNABESPECIETITULO) values ('002', NULL)");
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCNABESPECIETITULO) values ('003', 'DM')");
    schema::CriarCampoBCESPECIETITULO(Novo());
    EXPECT_EQ(Linhas("select CODIGO_BANCO, BCESPECIETITULO from AUGC0901 order by 1"),
              (QStringList{"001|2", "002|null", "003|DM"}));
}

INSTANTIATE_TEST_SUITE_P(Dialetos, CriadoresTitulos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
