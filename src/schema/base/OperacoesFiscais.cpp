// Columns of the fiscal operation that its register shows and validates (the tax situation and the switches
// of consumption, service, ICMS and IPI bases) and that no creator or yearly step of a new database makes yet.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroOperacoesFiscais{{}, {}, {
    {"AFVC0901", "COD_TRIB VARCHAR(2)"},
    {"AFVC0901", "SERVICO VARCHAR(1)"},
    {"AFVC0901", "CON_REV VARCHAR(1)"},
    {"AFVC0901", "ASSUME_ICMS_SN VARCHAR(1)"},
    {"AFVC0901", "BASE_CALC_IPI VARCHAR(1)"},
}};

} // namespace
} // namespace schema::base
