// Columns that the product save, copy and delete and the production-order completion read and write and
// that no creator or yearly step of a new database makes yet.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroProdutosGravacao{{}, {}, {
    {"ACEC1101", "PRINDORIGEM INTEGER"},
    {"ACEC1101", "PRCODIGOINTEGRACAO VARCHAR(100)"},
    {"ACEC1101", "DATA_INCLUSAO DATE"},
    // the maker's CNPJ the product keeps
    {"AUGC0501", "FCNPJ_CIC VARCHAR(20)"},
    // the sales order and the order and item a complementary production order was made for
    {"AGPC10OP", "VECODIGO VARCHAR(10)"},
    {"AGPC10OP", "OPCODIGOORIGEM INTEGER"},
    // the item of the product whose need created a production-order item, and the two stock locations
    {"AGPC10OPIT", "OPITREFERENTESEQUENCIA INTEGER"},
    {"AGPC10OPIT", "LECODIGO VARCHAR(3)"},
    {"AGPC10OPIT", "LECODIGOCOMPOSTO VARCHAR(3)"},
    {"AGPC10OPCM", "LECODIGO VARCHAR(3)"},
    {"AGPC10OPCM", "OPCMQUANTIDADEBASE DOVALOR"},
    // the cost centre's average hourly value the phases of an order take as machine hour, of the type the cost
    // centres' dated step gives it
    {"AUGC19CC", "CCVALORMEDIO DOUBLE PRECISION"},
    // "COLECAO FECHADA" marks a sales-order item as a generic sub-item of another
    {"AVEC85IT", "OBS VARCHAR(60)"},
}};

} // namespace
} // namespace schema::base
