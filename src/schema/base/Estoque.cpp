// Columns of the base tables that the stock, cost, apportionment and history triggers read and write and
// that no creator adds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registro{{}, {}, {
    {"EA", "UGCRT INTEGER"},
    {"EA", "PVIMPOSTO VARCHAR(1)"},
    {"EA", "OCTOTALITEM VARCHAR(1)"},
    {"ACEM14IT", "MEITVALORDESCONTO DOVALOR"},
    {"ACEM14IT", "MEITVALORSUBST DOVALOR"},
    {"ACEM14IT", "MEITFRETERATEADO DOVALOR"},
    {"ACEM14IT", "MEITDESPESASRATEADO DOVALOR"},
    {"ACEM14IT", "MEITSEGURORATEADO DOVALOR"},
    {"ACEM14IT", "MEITDESCONTORATEADO DOVALOR"},
    {"ACEM14IT", "MEITDESPESAUNITARIA DOVALOR"},
    {"ACEM14IT", "MEITPIS DOVALOR"},
    {"ACEM14IT", "MEITCOFINS DOVALOR"},
    {"ACEM14IT", "MEITINSS DOVALOR"},
    {"ACEM14IT", "MEITIR DOVALOR"},
    {"ACEM14IT", "MEITIMPIMPOSTO DOVALOR"},
    {"ACEM14IT", "VECODIGO VARCHAR(20)"},
    {"AVEC8501", "ASCODIGO INTEGER"},
    {"AVEC85IT", "VEITFRETERATEADO DOVALOR"},
    {"AVEC85IT", "VEITDESCONTORATEADO DOVALOR"},
    {"ACOC80IT", "OCITFRETERATEADO DOVALOR"},
}};

} // namespace
} // namespace schema::base
