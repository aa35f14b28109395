// Columns of the partner registers that the customer, partner, city, contact, agenda and line-of-business records
// read and write and that no creator or step of a new database adds, with the supplier status table.
#include "Base.h"

namespace schema::base {
namespace {

// Feeds the shared registry during static initialisation; CriarBase and CompletarBase later turn
// what it holds into tables, columns and a generator. The registry keeps the address of this
// definition, so it must live as long as the program, and it stands above registroCadastros
// because that constructor reads its name and objects in one file initialise in order of
// declaration. Creator "Base" marks the layout as the one that yields: a layout of AUGC1501
// registered with another creator takes its place, whichever comes first, while a second "Base"
// layout is listed by ConflitosRegistro and the first one stays.
const TableDef AUGC1501{"AUGC1501", Grants::Public, {
    {"CODIGO", "VARCHAR(4) NOT NULL"}, {"DESCRICAO", "VARCHAR(25)"}, {"OBS", "VARCHAR(30)"}, {"FOCODIGO", "VARCHAR(5)"},
}, Form::Full, PrimaryKey{"CODIGO"}, Creator{"Base"}};

const Registro registroCadastros{{&AUGC1501}, {}, {
    // the customer record: documents, classification, addresses, credit, work and spouse
    {"AUGC0301", "PESSOA_FISICAOUJURIDICA VARCHAR(1)"}, {"AUGC0301", "CGC_CNPJ VARCHAR(18)"},
    {"AUGC0301", "INSCRICAO_ESTADUAL VARCHAR(20)"},     {"AUGC0301", "INSCRICAO_MUNICIPAL VARCHAR(15)"},
    {"AUGC0301", "CARTEIRA_TRABALHO VARCHAR(8)"},        {"AUGC0301", "CARTEIRA_TRABALHO_SERIE VARCHAR(5)"},
    {"AUGC0301", "ESTADO_CIVIL VARCHAR(1)"},             {"AUGC0301", "NATURALIDADE VARCHAR(20)"},
    {"AUGC0301", "NOME_PAI VARCHAR(40)"},                {"AUGC0301", "NOME_MAE VARCHAR(40)"},
    {"AUGC0301", "TIPO_CLIENTE VARCHAR(1)"},             {"AUGC0301", "TIPO_PAGAMENTO VARCHAR(1)"},
    {"AUGC0301", "ESTRUTURA VARCHAR(7)"},                {"AUGC0301", "RAMO VARCHAR(4)"},
    {"AUGC0301", "REGIAO VARCHAR(4)"},                   {"AUGC0301", "CODIGO_MATRIZ VARCHAR(5)"},
    {"AUGC0301", "LOCAL_EMPRESA VARCHAR(2)"},            {"AUGC0301", "DATA_CADASTRO VARCHAR(10)"},
    {"AUGC0301", "ENDERECO VARCHAR(60)"},                {"AUGC0301", "BAIRRO VARCHAR(30)"},
    {"AUGC0301", "CIDADE VARCHAR(30)"},                  {"AUGC0301", "ENDERECO_ANTERIOR VARCHAR(40)"},
    {"AUGC0301", "CASA_PROPRIA VARCHAR(15)"},            {"AUGC0301", "ALUGUEL DOVALOR"},
    {"AUGC0301", "RAMAL VARCHAR(4)"},                    {"AUGC0301", "CONTATO VARCHAR(25)"},
    {"AUGC0301", "HOME_PAGE VARCHAR(50)"},               {"AUGC0301", "OBSERVACAO VARCHAR(100)"},
    {"AUGC0301", "ESTADO_ENTREGA VARCHAR(2)"},           {"AUGC0301", "CEP_ENTREGA VARCHAR(9)"},
    {"AUGC0301", "BAIRRO_COBRANCA VARCHAR(20)"},         {"AUGC0301", "ESTADO_COBRANCA VARCHAR(2)"},
    {"AUGC0301", "CEP_COBRANCA VARCHAR(9)"},             {"AUGC0301", "COBRANCA VARCHAR(5)"},
    {"AUGC0301", "CODIGO_AGENCIA VARCHAR(5)"},           {"AUGC0301", "LIMITE_CREDITO DOVALOR"},
    {"AUGC0301", "TABELA_VENCIMENTO VARCHAR(5)"},        {"AUGC0301", "TRANSPORTADORA VARCHAR(5)"},
    {"AUGC0301", "NATUREZA_OPERACAO VARCHAR(5)"},        {"AUGC0301", "PEDIDO VARCHAR(10)"},
    {"AUGC0301", "EMPRESA_TRABALHO VARCHAR(15)"},        {"AUGC0301", "ENDERECO_TRABALHO VARCHAR(40)"},
    {"AUGC0301", "FONE_TRABALHO VARCHAR(13)"},           {"AUGC0301", "CARGO_TRABALHO VARCHAR(15)"},
    {"AUGC0301", "ENTRADA_TRABALHO VARCHAR(10)"},        {"AUGC0301", "HORARIO_TRABALHO VARCHAR(15)"},
    {"AUGC0301", "RENDA DOVALOR"},                       {"AUGC0301", "REFERENCIA VARCHAR(20)"},
    {"AUGC0301", "CONJUGE VARCHAR(25)"},                 {"AUGC0301", "CPF_CONJUGE VARCHAR(15)"},
    {"AUGC0301", "NUM_IDENTIDADE_CONJUGE VARCHAR(15)"},  {"AUGC0301", "PAI_CONJUGE VARCHAR(20)"},
    {"AUGC0301", "MAE_CONJUGE VARCHAR(20)"},             {"AUGC0301", "NASCIMENTO_CONJUGE VARCHAR(10)"},
    {"AUGC0301", "EMPRESA_TRABALHO_CONJUGE VARCHAR(20)"}, {"AUGC0301", "CARGO_TRABALHO_CONJUGE VARCHAR(10)"},
    {"AUGC0301", "ENDERECO_TRABALHO_CONJUGE VARCHAR(30)"}, {"AUGC0301", "FONE_TRABALHO_CONJUGE VARCHAR(13)"},
    {"AUGC0301", "ENTRADA_TRABALHO_CONJUGE VARCHAR(10)"},
    // the partner record: kind, status, address, bank, interest and the representation goals
    {"AUGC0501", "FJUR_FIS VARCHAR(1)"},     {"AUGC0501", "FSTATUS VARCHAR(5)"},   {"AUGC0501", "FLOCAL VARCHAR(3)"},
    {"AUGC0501", "FMATRIZ VARCHAR(5)"},      {"AUGC0501", "FENDERECO VARCHAR(50)"}, {"AUGC0501", "FBAIRRO VARCHAR(40)"},
    {"AUGC0501", "FCIDADE VARCHAR(25)"},     {"AUGC0501", "FCEP VARCHAR(9)"},      {"AUGC0501", "FCONTATO VARCHAR(15)"},
    {"AUGC0501", "FIE VARCHAR(15)"},         {"AUGC0501", "FSUBSTITUICAO_TRIB VARCHAR(1)"},
    {"AUGC0501", "FBCO_CRED VARCHAR(4)"},    {"AUGC0501", "FAGENCIA VARCHAR(10)"}, {"AUGC0501", "FJUROS DOVALOR"},
    {"AUGC0501", "FPGTOFIXO VARCHAR(1)"},    {"AUGC0501", "OBJETIVO DOVALOR"},
    {"AUGC0501", "REPRES1 DOVALOR"},         {"AUGC0501", "REPRES2 DOVALOR"},      {"AUGC0501", "REPRES3 DOVALOR"},
    {"AUGC0501", "REPRES4 DOVALOR"},         {"AUGC0501", "REPRES5 DOVALOR"},
    // cities and regions
    {"AUGC1601", "ICMS DOVALOR"}, {"AUGC1601", "REPRESENTANTE VARCHAR(5)"}, {"AUGC1601", "FRETEVALOR DOVALOR"},
    {"AUGC1601", "FRETETIPO VARCHAR(1)"},
    // personal contacts (the link category as the module's step widens it), the agenda, the lines of business,
    // and the origin of a business contact
    {"AUGC3701", "ANFUNCAO VARCHAR(30)"}, {"AUGC3701", "ANVINCULOCODIGO VARCHAR(5)"},
    {"AUGC3701", "ANVINCULOCATEGORIA VARCHAR(2)"},
    {"AUGC3301", "NOME VARCHAR(25)"},
    {"AUGC03RR", "RROBSERVACAO VARCHAR(30)"},
    {"CADCOM", "IDORIGEM CHAR(1) DEFAULT 'C'"},
}, {}, {}, {"GEN_ANCODIGO"}};

} // namespace
} // namespace schema::base
