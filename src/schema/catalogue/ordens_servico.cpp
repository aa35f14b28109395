#include "ordens_servico.h"
#include "completar.h"
#include "schema/Esquema.h"

namespace schema {

// Pairs of parent and child technicians of AATC06AT.
const TableDef AATC06ATDC{"AATC06ATDC", Grants::PublicSysdbaSystemuser, {
    {"ATDCCODIGO",    "INTEGER NOT NULL", "Identificador do Registro"},
    {"ATCODIGOPAI",   "INTEGER",          "FK AATC06AT - pai"},
    {"ATCODIGOFILHO", "INTEGER",          "FK AATC06AT - filho"},
}, Form::Full, TestColumn{"ATDCCODIGO"}, PrimaryKey{"ATDCCODIGO"},
   Indexes{{{"IDX_AATC06ATDC_ATCODIGOPAI", "ATCODIGOPAI"}}},
   Description{"Tabela para registrar os descendentes do tecnico"}, FailureNotice{}};

// Expenses of a service order (completing form); AVHORAINICIO and AVHORAFIM hold times in date columns.
const TableDef AATC01AV{"AATC01AV", Grants::PublicSysdbaSystemuser, {
    {"AVCODIGO",        "INTEGER NOT NULL"},
    {"AOCODIGO",        "INTEGER NOT NULL"},
    {"AVDATA",          "DATE"},
    {"AVHORAINICIO",    "DATE"},
    {"AVHORAFIM",       "DATE"},
    {"AVPEDQUANTIDADE", "INTEGER"},
    {"AVPEDVALOR",      "DOUBLE PRECISION"},
    {"AVPEDVALORTOTAL", "DOUBLE PRECISION"},
    {"AVKMVALOR",       "DOUBLE PRECISION"},
    {"AVKMPERCORRIDO",  "DOUBLE PRECISION"},
    {"AVKMVALORTOTAL",  "DOUBLE PRECISION"},
    {"AVVALORTOTAL",    "DOUBLE PRECISION"},
    {"AVOBSERVACAO",    "VARCHAR(100)"},
    {"ATCODIGO",        "INTEGER"},
    {"NUMERO_PEDIDO",   "VARCHAR(20)",      "FK AVEC8501 - Numero do pedido de vendas"},
}, PrimaryKey{"AVCODIGO, AOCODIGO", ""}, Indexes{{{"IDX_AATC01AV_AOCODIGO", "AOCODIGO"}}},
   Description{"Tabela para armazenamento de despesas de viagem da OS"}};

const TableDef AATC01AX{"AATC01AX", Grants::PublicSysdbaSystemuser, {
    {"AXCODIGO",              "INTEGER NOT NULL"},
    {"AOCODIGO",              "INTEGER NOT NULL"},
    {"AXNUMERO",              "VARCHAR(6)"},
    {"AXSERIE",               "VARCHAR(10)"},
    {"AXDATA",                "DATE"},
    {"AXVALOR",               "DOUBLE PRECISION"},
    {"FOCODIGOTRANSPORTADOR", "VARCHAR(5)"},
    {"AXTIPO",                "VARCHAR(30)"},
    {"AXOBSERVACAO",          "VARCHAR(50)"},
    {"FOCODIGO",              "VARCHAR(5)"},
    {"PRCODIGO",              "VARCHAR(11)"},
    {"ATCODIGO",              "INTEGER"},
    {"NUMERO_PEDIDO",         "VARCHAR(20)",      "FK AVEC8501 - Numero do pedido de vendas"},
}, PrimaryKey{"AXCODIGO, AOCODIGO", ""}, Indexes{{{"IDX_AATC01AX_AOCODIGO", "AOCODIGO"}}},
   Description{"Tabela para armazenamento de despesas de Extras da OS"}};

// Cost formation of a service order.
const TableDef AATC08AF{"AATC08AF", Grants::Public, {
    {"AFCODIGO",         "INTEGER NOT NULL"},
    {"AFID",             "CHAR(1) DEFAULT 'S' NOT NULL"},
    {"AFVALOR",          "DOVALOR"},
    {"AFVALORACUMULADO", "DOVALOR"},
    {"PRCODIGO",         "VARCHAR(11)"},
    {"CFCODIGO",         "INTEGER"},
    {"AOCODIGO",         "INTEGER"},
    {"AACODIGO",         "SMALLINT"},
    {"APSEQUENCIA",      "SMALLINT"},
}, Form::Classic, PrimaryKey{"AFCODIGO"}, Creator{"CriarTabelaATCusto"}};

// Everything a service order holds: parts, services, extra and travel expenses, items.
const ViewDef V_OSCOMPLETA{"V_OSCOMPLETA", R"(
CREATE VIEW V_OSCOMPLETA (AOCODIGO, AOITCODIGO, OSSEQUENCIA, PRCODIGO, AOID) AS
SELECT AOCODIGO, AOITCODIGO, CAST(APSEQUENCIA AS INTEGER), PRCODIGO, 'P' FROM AATC01AP
UNION ALL
SELECT AOCODIGO, AOITCODIGO, CAST(AACODIGO AS INTEGER), PRCODIGO, 'S' FROM AATC01AA
UNION ALL
SELECT AOCODIGO, 0, CAST(AXCODIGO AS INTEGER), CAST(' ' AS VARCHAR(11)), 'E' FROM AATC01AX
UNION ALL
SELECT AOCODIGO, 0, CAST(AVCODIGO AS INTEGER), CAST(' ' AS VARCHAR(11)), 'V' FROM AATC01AV
UNION ALL
SELECT AOCODIGO, AOITCODIGO, 0, CAST(' ' AS VARCHAR(11)), 'I' FROM AATC01AOIT)", {}, "CriarTabelaVirtualOrdemServico"};

// Registration of the view for the user-defined reports of the report tool.
static const char* const REGISTRO_V_OSCOMPLETA = R"(
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (81, 'P', 'Tabela Virtual de Ordem de Serviço', 'V_OSCOMPLETA', NULL, NULL, NULL, NULL, 0, 0, 'Assistência', 'E', 'V_OSCOMPLETA', NULL);
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (82, 'C', 'Número da Ordem de Serviço', 'V_OSCOMPLETA', 2, 1, 35, 'N', NULL, NULL, NULL, 'E', 'AOCODIGO', 'N');
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (83, 'C', 'Código do Item da Ordem de Serviço', 'V_OSCOMPLETA', 2, NULL, 36, 'N', NULL, NULL, NULL, 'E', 'AOITCODIGO', 'N');
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (84, 'C', 'Sequência do Produto/Serviço/Outros', 'V_OSCOMPLETA', 2, NULL, 37, 'N', NULL, NULL, NULL, 'E', 'OSSEQUENCIA', 'N');
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (85, 'C', 'Código do Produto', 'V_OSCOMPLETA', 3, 11, 38, 'N', NULL, NULL, NULL, 'E', 'PRCODIGO', 'N');
INSERT INTO AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYORDEM, CYPREDEFFIXO, CYCOMPRIMENTO, CYLARGURA, CYSISTEMA, CYORIGEM, CYNOMEFISICO, CYGRID)
  VALUES (86, 'C', 'Identificador', 'V_OSCOMPLETA', 3, 1, 39, 'N', NULL, NULL, NULL, 'E', 'AOID', 'N');
COMMIT WORK;
)";

void CriarTabelaAATC06ATDC(Esquema& e) { e.Criar(AATC06ATDC); }
void CriarTabelaAATC01AV(Esquema& e) { CriarCompletando(e, AATC01AV); }
void CriarTabelaAATC01AX(Esquema& e) { CriarCompletando(e, AATC01AX); }

void CriarTabelaATCusto(Esquema& e) { e.Criar(AATC08AF); }

void CriarTabelaVirtualOrdemServico(Esquema& e)
{
    Rastro r(e, "CriarTabelaVirtualOrdemServico");
    e.Criar(V_OSCOMPLETA);
    if (ContarLinhas(e, "AUGC90CY", "CYTABELA = 'V_OSCOMPLETA'") == 0
        && e.ExecutaScriptSQL(REGISTRO_V_OSCOMPLETA))
        e.MostraAviso("Criado script para uso da V_OSCOMPLETA no DravePreview!.");
}

} // namespace schema
