// Columns of the product register and of the partners that the product search lists and that no creator
// or upgrade step adds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroPesquisaProdutos{{}, {}, {
    {"ACEC1101", "PCO_MOEDA DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_COMPOSICAO DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_FASES DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_ADMINISTRATIVO DOVALOR"},
    {"AUGC0501", "FNOME_FANTASIA VARCHAR(60)"},
}};

} // namespace
} // namespace schema::base
