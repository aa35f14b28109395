// Columns of the product register, the partners, the alternative descriptions and the payment terms that the
// product search and its pickers read and that no creator or upgrade step adds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroPesquisaProdutos{{}, {}, {
    {"ACEC1101", "PCO_MOEDA DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_COMPOSICAO DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_FASES DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_ADMINISTRATIVO DOVALOR"},
    {"AUGC0501", "FNOME_FANTASIA VARCHAR(60)"},
    // the alternative descriptions the search lists and compares
    {"ACEC11DA", "DADESCRICAO VARCHAR(1000)"},
    {"ACEC11DA", "DACODIGOALTERNATIVO VARCHAR(30)"},
    // the payment term's extra discount of an inserted product
    {"AFVT0101", "DESCONTO DOVALOR"},
    // the group's discount (a text, as the group register keeps it) beside the customer's special prices
    {"ACEC1201", "DESCONTO VARCHAR(5)"},
}};

} // namespace
} // namespace schema::base
