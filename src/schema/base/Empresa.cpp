// Options and company data of the company record (EA) that the module reads and no creator or step adds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroEmpresa{{}, {}, {
    // company data and logos
    {"EA", "ENDERECO VARCHAR(40)"}, {"EA", "CIDADE VARCHAR(30)"},  {"EA", "CEP VARCHAR(15)"},
    {"EA", "FONE VARCHAR(15)"},     {"EA", "FAX VARCHAR(15)"},     {"EA", "INSC_EST VARCHAR(20)"},
    {"EA", "INSC_MUN VARCHAR(20)"}, {"EA", "LOGO01 BLOB SUB_TYPE 0"}, {"EA", "LOGO02 BLOB SUB_TYPE 0"},
    {"EA", "SN DOVALOR"},
    // general options and last numbers
    {"EA", "TROCO VARCHAR(1)"},      {"EA", "ATUA_COMI VARCHAR(1)"},   {"EA", "AT_CAD_FORNECEDOR VARCHAR(1)"},
    {"EA", "I_FV VARCHAR(1)"},       {"EA", "I_CREDIARIO VARCHAR(1)"}, {"EA", "I_FILIAL VARCHAR(1)"},
    {"EA", "I_CP VARCHAR(1)"},       {"EA", "I_CR VARCHAR(1)"},        {"EA", "ULT_CARNE VARCHAR(10)"},
    {"EA", "ULT_PGRD VARCHAR(10)"},  {"EA", "ULT_FATURA VARCHAR(10)"}, {"EA", "ULT_TPGRS VARCHAR(10)"},
    {"EA", "ULT_PGFAT VARCHAR(10)"}, {"EA", "MARGEMMINIMA DOVALOR"},   {"EA", "UGCAMINHOQUORVO VARCHAR(100)"},
    {"EA", "CAD_UN_PLF VARCHAR(1)"}, {"EA", "TIPO_IMP VARCHAR(1)"},
    // the screen-customisation and report-viewer switches
    {"EA", "UGDRAVECONTROL VARCHAR(1)"}, {"EA", "DRAVEPREVIEW VARCHAR(1)"}, {"EA", "DRAVEDEVELOPER VARCHAR(1)"},
    // orders, invoices and products
    {"EA", "AT_PRECO_VENDA VARCHAR(1)"}, {"EA", "I_PEDIDOS VARCHAR(1)"},  {"EA", "REPOUSO VARCHAR(1)"},
    {"EA", "BLOQDIASATRASO INTEGER"},    {"EA", "VALORUNITARIONF INTEGER"}, {"EA", "VLR_MVTO VARCHAR(1)"},
    {"EA", "CABECALHO VARCHAR(1)"},      {"EA", "IMPRIMIRCOMPLPRODNF VARCHAR(1)"},
    {"EA", "PRODUTOSPORNOTAFISCAL INTEGER"}, {"EA", "ACEITA_NEGATIVO VARCHAR(1)"}, {"EA", "I_ITENS_NF VARCHAR(1)"},
    {"EA", "PRPESQUISALUCRO VARCHAR(1) DEFAULT 'N'"},
    // the release word of the minimum margin, wide enough for its protected form
    {"EA", "MARGEMMINIMASENHA VARCHAR(200)"},
}};

} // namespace
} // namespace schema::base
