// Columns that the text imports write and no creator or step adds: the fiscal-book row's (ALFM2001) range end,
// rates, dates, state, movement kind and ICMS and IPI amounts; the purchase item's remark; the customer's trade
// name.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroImportacao{{}, {}, {
    {"AUGC0301", "NOME_FANTASIA VARCHAR(40)"},
    {"ACOC80IT", "OBSERVACAO VARCHAR(35)"},
    {"ALFM2001", "A_NF VARCHAR(6)"},
    {"ALFM2001", "ALIQ_ICMS DOVALOR"},
    {"ALFM2001", "ALIQ_IPI DOVALOR"},
    {"ALFM2001", "OPERACAO VARCHAR(5)"},
    {"ALFM2001", "DATA_MOV_ENT {TIMESTAMP}"},
    {"ALFM2001", "DATA_DOC_FIS {TIMESTAMP}"},
    {"ALFM2001", "ESTADO VARCHAR(2)"},
    {"ALFM2001", "TIPO_MOVIMENTO_ESC VARCHAR(1)"},
    {"ALFM2001", "ISENTO_IPI DOVALOR"},
    {"ALFM2001", "OUTRAS_IPI DOVALOR"},
    {"ALFM2001", "RBASE_SUBSTITUICAO DOVALOR"},
    {"ALFM2001", "RICMS_SUBSTITUICAO DOVALOR"},
    {"ALFM2001", "VALOR_CONTABIL DOVALOR"},
    {"ALFM2001", "VALOR_IPI DOVALOR"},
    {"ALFM2001", "VL_ICMS DOVALOR"},
    {"ALFM2001", "VL_ISENTO DOVALOR"},
    {"ALFM2001", "VL_OUTRAS DOVALOR"},
    {"ALFM2001", "BASE_CALCULO DOVALOR"},
    {"ALFM2001", "BASE_CALCULO_IPI DOVALOR"},
}};

} // namespace
} // namespace schema::base
