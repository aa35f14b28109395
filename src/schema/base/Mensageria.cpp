// Columns of the supplied base database that the mail, mass-mailing, agenda and accounting-export windows
// read and that no creator or step of a new database makes yet.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroMensageria{{}, {}, {
    // customers: the recipient search and the partner files of the accounting export
    {"AUGC0301", "CONTATO VARCHAR(25)"},
    {"AUGC0301", "DATA_CADASTRO VARCHAR(10)", "Data de cadastro (dd/mm/aa)"},
    {"AUGC0301", "CIDADE VARCHAR(30)"},
    {"AUGC0301", "TIPO_CLIENTE VARCHAR(1)"},
    {"AUGC0301", "RAMO VARCHAR(4)"},
    {"AUGC0301", "ENDERECO VARCHAR(60)"},
    {"AUGC0301", "BAIRRO VARCHAR(30)"},
    {"AUGC0301", "PESSOA_FISICAOUJURIDICA VARCHAR(1)"},
    {"AUGC0301", "CGC_CNPJ VARCHAR(18)"},
    {"AUGC0301", "INSCRICAO_ESTADUAL VARCHAR(20)"},
    // partners
    {"AUGC0501", "FCONTATO VARCHAR(15)"},
    {"AUGC0501", "FCIDADE VARCHAR(25)"},
    {"AUGC0501", "FSTATUS VARCHAR(5)"},
    {"AUGC0501", "FENDERECO VARCHAR(50)"},
    {"AUGC0501", "FBAIRRO VARCHAR(40)"},
    {"AUGC0501", "FCEP VARCHAR(9)"},
    {"AUGC0501", "FJUR_FIS VARCHAR(1)"},
    {"AUGC0501", "FIE VARCHAR(15)"},
    // contacts linked to a customer or a supplier, and the origin of a contact-history row
    {"AUGC3701", "ANVINCULOCODIGO VARCHAR(5)"},
    {"AUGC3701", "ANVINCULOCATEGORIA VARCHAR(2)"},
    {"CADCOM", "IDORIGEM VARCHAR(1)"},
    // documents and operations of the first accounting system's files
    {"ACEM1401", "BCI DOVALOR"},
    {"ACEM1401", "RBCIIPI DOVALOR"},
    {"AFVC0901", "COD_TRIB VARCHAR(2)"},
    // the company's address for the second system's files, of the parameter catalogue's types
    {"EA", "ENDERECO VARCHAR(40)"},
    {"EA", "CEP VARCHAR(15)"},
    {"EA", "CIDADE VARCHAR(30)"},
    {"EA", "INSC_EST VARCHAR(20)"},
    // the cash accounts, movements and titles of the second system's files
    {"ACXC9001", "CONTA_DE_BANCO VARCHAR(1)"},
    {"ACXM9201", "LOCAL VARCHAR(2)"},
    {"ACXM9201", "NUMERO_DOCUMENTO VARCHAR(8)"},
    {"ACXM9201", "HISTORICO VARCHAR(78)"},
    {"ACPC6001", "OBSERVACAO VARCHAR(100)"},
    {"ACRC5001", "OBSERVACAO VARCHAR(20)"},
    // the report viewer's filters of an e-mail notice
    {"AUGC34MA", "MAFILTROSCPV BLOB SUB_TYPE 1"},
}};

} // namespace
} // namespace schema::base
