// Columns of the product register that the second data module's product mirror holds and writes and that no
// creator or upgrade step adds: the production and import cost figures, the sales-expense code and AUX1.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroProdutosEspelho{{}, {}, {
    {"ACEC1101", "PCO_MDO DOVALOR"},
    {"ACEC1101", "OUTROS_CUSTOS DOVALOR"},
    {"ACEC1101", "CDV VARCHAR(3)"},
    {"ACEC1101", "AUX1 DOVALOR"},
    {"ACEC1101", "CUSTO_ADMINISTRATIVO DOVALOR"},
    {"ACEC1101", "CUSTO_DAS_FASES DOVALOR"},
    {"ACEC1101", "TOTAL_DE_FASES DOVALOR"},
    {"ACEC1101", "QUANTIDADE_FASE DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_TOTAL DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_UNITARIO DOVALOR"},
    {"ACEC1101", "CUSTO_TOTAL_PRODUCAO DOVALOR"},
    {"ACEC1101", "QTDE_PCO_VENDA DOVALOR"},
    {"ACEC1101", "QTDE_CUSTO_UNITARIO_FASES DOVALOR"},
}};

} // namespace
} // namespace schema::base
