// Columns of the sales order, its items and the payment-term tables that the order rules, windows and prints
// read and write and that no creator or step of a new database adds (typed as the quotation tables, which mirror
// the order's), and the generator of the order numbers.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroPedidos{{}, {}, {
    {"AVEC8501", "OPERACAO VARCHAR(5)"},        {"AVEC8501", "OPERADOR VARCHAR(20)"},
    {"AVEC8501", "CODIGO_ENTREGA VARCHAR(5)"},  {"AVEC8501", "VENDEDOR_EMPRESA VARCHAR(1)"},
    {"AVEC8501", "CODIG_TRANSPORTADORA VARCHAR(5)"}, {"AVEC8501", "COD_REPRES VARCHAR(5)"},
    {"AVEC8501", "IMPRESSO_NF VARCHAR(1)"},     {"AVEC8501", "BAIXA VARCHAR(1)"},
    {"AVEC8501", "VAL_ITEM_IPI VARCHAR(1)"},    // "N": entry items imported into the order carry no IPI
    {"AVEC8501", "ENTREGUE VARCHAR(50)"},       {"AVEC8501", "FRETE VARCHAR(2)"},
    {"AVEC8501", "AUX2 VARCHAR(10)"},           {"AVEC8501", "VALOR_TOTAL DOVALOR"},
    {"AVEC8501", "VALOR_ICMS DOVALOR"},         {"AVEC8501", "VALOR_IPI DOVALOR"},
    {"AVEC8501", "VEW3MOBILE VARCHAR(1)"},
    {"AVEC85OR", "VEW3MOBILE VARCHAR(1)"},      // carried by the quotation into its revisions and its order
    {"AVEC85IT", "DATA_EMISSAO {TIMESTAMP}"},   {"AVEC85IT", "IPI DOVALOR"},
    {"AVEC85IT", "ICMS DOVALOR"},
    {"AVEC85IT", "VEITENTREGA CHAR(1) DEFAULT 'I'"}, {"AVEC85IT", "VEITENTREGADATA {TIMESTAMP} DEFAULT 'NOW'"},
    {"AVEC85IT", "VEITENTREGAQUANTIDADE DOVALOR"}, {"AVEC85IT", "BAIXA VARCHAR(1)"},
    {"AVEC85IT", "AUX2 DOVALOR"},               {"AVEC85IT", "AUX3 DOVALOR"},
    {"AVEC85IT", "AUX4 DOVALOR"},               {"AVEC85IT", "AUX5 DOVALOR"},
    {"AVEC85IT", "AUX7 DOUBLE PRECISION"},      {"AVEC85IT", "AUX8 DOUBLE PRECISION"},
    {"AVEC85IT", "AUX9 DOUBLE PRECISION"},      {"AVEC85IT", "OBS2 VARCHAR(100)"},
    {"AVEC85IT", "OBS3 VARCHAR(100)"},
    // the payment-term table: instalments, days, limits, shares and the fixed due dates
    {"AFVT0101", "QUANTAS_VEZES DOVALOR"},      {"AFVT0101", "DIA__INICIAL VARCHAR(3)"},
    {"AFVT0101", "DIA_VARIAVEIL VARCHAR(2)"},   {"AFVT0101", "DIAS_3_MENSALIDADE VARCHAR(2)"},
    {"AFVT0101", "MEDIA_DD VARCHAR(3)"},        {"AFVT0101", "TP_FATURAMENTO VARCHAR(1)"},
    {"AFVT0101", "VALOR_MINIMO DOVALOR"},       {"AFVT0101", "DP_DOC DOVALOR"},
    {"AFVT0101", "PARCELA_VAR1 DOVALOR"},       {"AFVT0101", "PARCELA_VAR2 DOVALOR"},
    {"AFVT0101", "PARCELA_VAR3 DOVALOR"},       {"AFVT0101", "VENCIMENTO_VAR1 VARCHAR(10)"},
    {"AFVT0101", "VENCIMENTO_VAR2 VARCHAR(10)"}, {"AFVT0101", "VENCIMENTO_VAR3 VARCHAR(10)"},
    {"AFVT0101", "MENSAGEM VARCHAR(20)"},       {"AFVT0101", "BOLETO VARCHAR(20)"},
    {"AFVT0101", "OBSERVACAO_DA_TABELA VARCHAR(20)"}, {"AFVT0101", "MOSTRAR_DESDOBRAMENTO VARCHAR(1)"},
}, {}, {}, {"GEN_VECODIGO"}};

} // namespace
} // namespace schema::base
