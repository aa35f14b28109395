// Columns of the registers that the data corrections rewrite and that no creator or yearly step of a new
// database makes yet: the telephones of customers and suppliers, the sales order's purchase number.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroTelefones{{}, {}, {
    {"AUGC0301", "TELEFONE1 DOTELEFONE"},
    {"AUGC0301", "TELEFONE2 DOTELEFONE"},
    {"AUGC0301", "FAX DOTELEFONE"},
    {"AUGC0501", "FFONE1 DOTELEFONE"},
    {"AUGC0501", "FFONE2 DOTELEFONE"},
    {"AUGC0501", "FFAX DOTELEFONE"},
    {"AVEC8501", "NUMERO_O_COM VARCHAR(10)"},
}};

} // namespace
} // namespace schema::base
