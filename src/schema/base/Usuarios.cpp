// Who may use what: the permission rows, the user table with the columns its later steps add, and the
// company options the session start reads (branch question, permission mode, session folders).
#include "Base.h"

namespace schema::base {
namespace {

const TableDef AUGC71PE{"AUGC71PE", Grants::Public, {
    {"PECODIGO",              "SMALLINT NOT NULL"},
    {"PEID",                  "CHAR(1) NOT NULL"},
    {"PEUSUARIO",             "VARCHAR(50) NOT NULL"},
    {"PEPERMISSAO",           "CHAR(1) DEFAULT 'S'"},
    {"PENOMECAMPO",           "VARCHAR(50)"},
    {"PENOMEOBJETO",          "VARCHAR(50)"},
    {"PETIPO",                "VARCHAR(1)"},
    {"PENATIVO",              "VARCHAR(1)"},
    {"PELOGIN",               "VARCHAR(1)"},
    {"PEINDICE",              "SMALLINT"},
    {"PENOMEPAI",             "VARCHAR(50)"},
    {"PELINHAEXECUCAO",       "VARCHAR(100)"},
    {"PECAMINHOCONFIGURACAO", "VARCHAR(100)"},
    {"PECAMINHOMORREL",       "VARCHAR(100)"},
    {"PECAMINHOACINF",        "VARCHAR(100)",  "Caminho acinf(e)"},
}, Form::Full, PrimaryKey{"PECODIGO, PEID, PEUSUARIO"},
   Indexes{{{"AUGC71PEPECODIGODESCX", "PECODIGO", Index::Descending}, {"AUGC71PEPEUSUARIOX", "PEUSUARIO"},
            {"AUGC71PEIDX", "PEID"}}},
   Creator{"Base"}};

// The user table as its creator and later steps leave it. The release password holds two salted hashes
// (exact text and case-folded text), which do not fit the 50 characters of the older column.
const TableDef AUGC01USER{"AUGC01USER", Grants::Public, {
    {"USERCODIGO",             "INTEGER NOT NULL",  "Chave Primaria"},
    {"USERNOME",               "VARCHAR(70)",       "Nome do Usuario"},
    {"USERLIBERADESCONTO",     "VARCHAR(1)",        "Libera Desconto(S/N)"},
    {"USERGRUPO",              "VARCHAR(100)",      "Grupo do Usuário"},
    {"USERSENHA1",             "VARCHAR(200)",      "Resumo da senha de liberacao"},
    {"USERLIBERACP",           "VARCHAR(1)",        "Libera contas a pagar lancadas no caixa"},
    {"USERLIBERACR",           "VARCHAR(1)",        "Libera contas a receber lancadas no caixa"},
    {"USERLIBERALIMCREDITO",   "VARCHAR(1)",        "Libera alteracao do limite de credito"},
    {"USERNIVEL",              "INTEGER",           "Nivel do usuario"},
    {"USERVISUALIZADASHBORD",  "VARCHAR(1)",        "Visualizar DashBoard"},
    {"USERLIBERANFCEPENDENTE", "VARCHAR(1)",        "Libera Abertura de frente de caixa com emissao pendente do NFCe"},
    {"USERLIBERAVALORFAIXA",   "VARCHAR(1)",        "Liberar valor da faixa de preço"},
    {"NFBLOQUEIAEMISSAOCONF",  "VARCHAR(200)",      "Libera nota de cliente bloqueado"},
    {"PVLIBERACLICRED",        "VARCHAR(200)",      "Libera pedido de cliente sem credito"},
}, Form::Full, PrimaryKey{"USERCODIGO"}, Indexes{{{"IDX_AUGC01USER_USERNOME", "USERNOME"}}},
   Description{"Usuarios do Sistema"}, Creator{"Base"}};

const Registro registroUsuarios{
    {&AUGC71PE, &AUGC01USER},
    {},
    {
        // the company options read when the company record opens and when the permissions apply
        {"EA", "UGPEDIRFILIAL VARCHAR(1) DEFAULT 'N'"},
        {"EA", "UGPERMISSAOMENU VARCHAR(1) DEFAULT 'N'"},
        {"EA", "DRVDEVCAMINHO VARCHAR(50)"},
        {"EA", "DRAVECONTROL VARCHAR(1) DEFAULT 'N'"},
        {"EA", "UGALTERACOLUNA VARCHAR(1) DEFAULT 'N'"},
        {"EA", "UGCAMINHOBOLETO VARCHAR(200)"},
        {"EA", "UGEMPATIVALOCAL VARCHAR(1) DEFAULT 'N'"},
        {"EA", "PRGRADE VARCHAR(1) DEFAULT 'N'"},
        {"EA", "CLDEFAULT VARCHAR(1) DEFAULT 'N'"},
    }};

} // namespace
} // namespace schema::base
