// Columns of purchase orders and their items that the order rules read and write and that no creator or
// yearly step of a new database makes yet.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroCompras{{}, {}, {
    // the order header
    {"ACOC8001", "CODIGO_FORNECEDOR VARCHAR(5)"},
    {"ACOC8001", "TRANSPORTADOR VARCHAR(5)"},
    {"ACOC8001", "CONDICAO_PAGAMENTO VARCHAR(5)"},
    {"ACOC8001", "CODIGO_REPRESENTANTE VARCHAR(5)"},
    {"ACOC8001", "OBSERVACAO VARCHAR(50)"},
    {"ACOC8001", "TOTAL_ICMS DOVALOR"},
    {"ACOC8001", "TOTAL_IPI DOVALOR"},
    {"ACOC8001", "TOTAL_DESCONTO DOVALOR"},
    {"ACOC8001", "TOTAL_DOCUMENTO DOVALOR"},
    {"ACOC8001", "OCVALORINSS DOVALOR"},
    {"ACOC8001", "OCVALORIR DOVALOR"},
    {"ACOC8001", "OCTOTALST DOVALOR"},
    {"ACOC8001", "FRETE_CF VARCHAR(1)"},
    {"ACOC8001", "ORCTCODIGO INTEGER"},
    {"ACOC8001", "BAIXADO VARCHAR(1)"},
    {"ACOC8001", "AUX1 DOVALOR"},
    {"ACOC8001", "AUX2 VARCHAR(10)"},
    {"ACOC8001", "DATA_RECEBIMENTO VARCHAR(10)"},
    {"ACOC8001", "NO_DOCUMENTO_RECEBIDO VARCHAR(6)"},
    {"ACOC8001", "CCCODIGO INTEGER"},
    // the items
    {"ACOC80IT", "VALOR_UNITARIO DOVALOR"},
    {"ACOC80IT", "DESCONTO DOVALOR"},
    {"ACOC80IT", "IPI DOVALOR"},
    {"ACOC80IT", "ICMS DOVALOR"},
    {"ACOC80IT", "CUSTO_FINANCEIRO DOVALOR"},
    {"ACOC80IT", "DATA_RECEBIMENTO {TIMESTAMP}"},
    {"ACOC80IT", "ENTREGA {TIMESTAMP}"},
    {"ACOC80IT", "NO_DOCUMENTO_RECEBIDO DOVALOR"},
    // planning values of items inserted by the planning packages
    {"ACOC80IT", "OCITESTIMADA DOVALOR"},
    {"ACOC80IT", "OCITINSESTOQUE DOVALOR"},
    {"ACOC80IT", "OCITINSBRUTA DOVALOR"},
    {"ACOC80IT", "OCITINSABERTA DOVALOR"},
    {"ACOC80IT", "OCITINSPONDERADA DOVALOR"},
    {"ACOC80IT", "OCITINSMEDIA DOVALOR"},
    // what the order rules read of the company, the operation and the supplier
    {"EA", "I_CC VARCHAR(1)"},
    {"AFVC0901", "VAL_ITEM_IPI VARCHAR(1)"},
    {"AFVC0901", "ICMS DOVALOR"},
    {"AUGC0501", "FCNPJ_CIC VARCHAR(18)"},
    {"AUGC0501", "FOBS VARCHAR(250)"},
    {"AUGC0501", "FOBS2 VARCHAR(250)"},
}};

} // namespace
} // namespace schema::base
