// Columns that the document header's rules, the fiscal book and the document conversions read and no creator
// or step adds: the header's purchase order and bases, the operation's message and account, the customer's
// default operation and term table, the payable's series and the book row's auxiliary columns.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroDocumentosRegras{{}, {}, {
    {"ACEM1401", "ORDEM_COMPRA INTEGER"},
    {"ACEM1401", "BCI DOVALOR"},
    {"ACEM1401", "RBCIIPI DOVALOR"},
    {"AFVC0901", "COD_MENSAGEM VARCHAR(3)", "Mensagem"},
    {"AFVC0901", "CTA_CONTABIL INTEGER", "Conta contábil do livro fiscal"},
    {"AUGC0301", "NATUREZA_OPERACAO VARCHAR(5)", "Operação padrão"},
    {"AUGC0301", "TABELA_VENCIMENTO VARCHAR(5)", "Tabela de vencimento padrão"},
    {"ACPC6001", "SERIE_DCTO VARCHAR(3)"},
    {"ALFM2001", "IAUX2 INTEGER", "Empresa de processamento"},
    {"ALFM2001", "SAUX3 VARCHAR(60)", "Histórico"},
    {"ALFM2001", "AUX1 VARCHAR(5)", "Origem"},
    {"ALFM2001", "AUX2 DOVALOR"},
    {"ALFM2001", "RAUX1 DOVALOR"},
}};

} // namespace
} // namespace schema::base
