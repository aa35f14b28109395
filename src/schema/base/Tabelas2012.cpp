// Tables that the 2012 layout adds columns to and that a new database would otherwise lack at its first
// connection: the fixed accounts, the returns and their items (base tables), the contacts (made by the
// consistency step too, which then finds them), the print layouts and the contract items (made only by forced
// steps, run here when they are registered).
#include "Base.h"
#include "schema/catalogue/devolucoes.h"

namespace schema::base {
namespace {

const TableDef ACPC9601{"ACPC9601", Grants::Public, {
    {"CODIGO_FORNECEDOR", "VARCHAR(5) NOT NULL"},
    {"SEQUENCIA",         "INTEGER NOT NULL"},
    {"DESCRICAO",         "VARCHAR(40)"},
    {"DIA_VENCIMENTO",    "INTEGER"},
    {"CONTA_CONTABIL",    "VARCHAR(6)"},
    {"VALOR",             "DOVALOR"},
}, Form::Full, PrimaryKey{"CODIGO_FORNECEDOR, SEQUENCIA"}, Creator{"Base"}};

const TableDef AUGC11IP{"AUGC11IP", Grants::None, {
    {"IPCODIGO",          "INTEGER NOT NULL"},
    {"IPIDENTIFICADOR",   "SMALLINT"},
    {"IPNOMECOMPONENTE",  "VARCHAR(100)"},
    {"IPCAMPONOME",       "VARCHAR(100)"},
    {"IPCAMPOTAMANHO",    "DOVALOR"},
    {"IPFONTE",           "VARCHAR(50) DEFAULT 'Arial'"},
    {"IPFONTETAMANHO",    "DOUBLE PRECISION DEFAULT 10"},
    {"IPFONTECOR",        "VARCHAR(30) DEFAULT 'clBlack'"},
    {"IPFONTENEGRITO",    "VARCHAR(1) DEFAULT 'N'"},
    {"IPFONTEITALICO",    "VARCHAR(1) DEFAULT 'N'"},
    {"IPFONTESUBLINHADO", "VARCHAR(1) DEFAULT 'N'"},
    {"IPHORIZONTAL",      "DOVALOR"},
    {"IPVERTICAL",        "DOVALOR"},
}, Form::Full, PrimaryKey{"IPCODIGO", "PK_AUGC11IP"}, Creator{"Base"}};

const TableDef AATC05ACIT{"AATC05ACIT", Grants::Public, {
    {"ACITCODIGO",       "INTEGER NOT NULL"},
    {"CLCODIGO",         "VARCHAR(5) NOT NULL"},
    {"PRCODIGO",         "VARCHAR(11) CHARACTER SET ISO8859_1 NOT NULL"},
    {"ACCODIGO",         "INTEGER"},
    {"ACITNUMEROSERIE",  "VARCHAR(30) CHARACTER SET ISO8859_1"},
    {"ACITMODELO",       "VARCHAR(30) CHARACTER SET ISO8859_1"},
    {"ACITNF",           "VARCHAR(6) CHARACTER SET ISO8859_1"},
    {"ACITNFSERIE",      "VARCHAR(2) CHARACTER SET ISO8859_1"},
    {"ACITCOBERTURA",    "VARCHAR(3) CHARACTER SET ISO8859_1"},
    {"ACITGARANTIA",     "VARCHAR(1) CHARACTER SET ISO8859_1"},
    {"ACITGARANTIADATA", "{TIMESTAMP}"},
    {"ACITVALOR",        "DOVALOR"},
    {"ACITVERSAOINICIO", "VARCHAR(10) CHARACTER SET ISO8859_1"},
    {"ACITVERSAOFIM",    "VARCHAR(10) CHARACTER SET ISO8859_1"},
    {"ACITOBSERVACAO",   "VARCHAR(255)"},
    {"ACITGRUPO",        "VARCHAR(3)"},
    {"ACITINSTALACAO",   "{TIMESTAMP}"},
    {"ACITNUMEROLOGICO", "VARCHAR(5)"},
}, Form::Full, PrimaryKey{"ACITCODIGO"}, Creator{"Base"}};

const TableDef CADCOM{"CADCOM", Grants::None, {
    {"COD_CLI",         "VARCHAR(5) NOT NULL"},
    {"SEQUENCIA",       "INTEGER NOT NULL"},
    {"VENDEDOT",        "VARCHAR(5)"},
    {"DATA_SOLICITADA", "{TIMESTAMP}"},
    {"HORA_SOLICITADA", "{TIMESTAMP}"},
    {"DATA_VISITA",     "{TIMESTAMP}"},
    {"HORA_VISITA",     "{TIMESTAMP}"},
    {"TIPO_CONTATO",    "VARCHAR(20)"},
    {"PESSOA_CONTATO",  "VARCHAR(50)"},
    {"RESUMIDA",        "VARCHAR(100)"},
    {"OBSERVACAO",      "VARCHAR(800)"},
    {"CONTRATO",        "INTEGER"},
}, Form::Full, PrimaryKey{"COD_CLI, SEQUENCIA", ""}, Creator{"Base"}};

const Registro registro2012{
    {&ACPC9601, &ADEC01DE, &CADCOM, &AUGC11IP, &AATC05ACIT}, {}, {},
    {{"AUGC11IP", "Atualizacao08102003"}}};

} // namespace
} // namespace schema::base
