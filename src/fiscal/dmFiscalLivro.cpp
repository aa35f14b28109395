// The fiscal book: its rows (quLFMov over ALFM2001), their items (quLFMovItem, ALFM20IT) and the conversion
// rows (quLFMovNF, ALFM20NF), each a table of field rows; the defaults of a new row with the memory of the
// last one, the checks before a save, the splitting of the accounting value, the partner and operation
// look-ups, the audit; and the checks that tie the book to the documents.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <memory>
#include <vector>

using documento::Codigo;
using documento::Desligado;
using documento::Numero;
using documento::NumeroDocumento;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;
using db::FieldKind;
using db::FieldType;

namespace {

// the fields of the book's rows are the fiscal document's kind, not the registers' ones
using CampoLivro = documento::CampoCadastro;

// The mask for money columns: thousands separated and two decimals. The percentage columns go
// without it, so a rate shows the decimals it holds.
const char* const mascaraDinheiroLivro = "###,###,##0.00";

// Each row gives the column, its type, its size (0 for what is not text), its label and, where
// needed, a display mask. The last two rows are fkCalculated: their values come from
// quLFMovCalcFields and not from the select on ALFM2001.
const std::vector<CampoLivro>& CamposLivro()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid. The field names here must match those used with FieldByName in the handlers
    // below.
    static const std::vector<CampoLivro> t{
        {"CODIGO", FieldType::ftInteger, 0, "Movimento Nº", "00000"},
        {"TIPO_MOVIMENTO_ESC", FieldType::ftString, 1, "Tipo de Movimento"},
        {"EMITENTE", FieldType::ftString, 5, "Emitente"},
        {"ESTADO", FieldType::ftString, 2, "Estado"},
        {"CODIGO_FISCAL", FieldType::ftString, 5, "Código Natureza Operação"},
        {"NUMERO_DOCUMENTO", FieldType::ftInteger, 0, "Documento", "000000"},
        {"SERIE", FieldType::ftString, 2, "Série"},
        {"ESPECIE", FieldType::ftString, 3, "Espécie"},
        {"FILIAL", FieldType::ftString, 2, "Filial"},
        {"DATA_DOC_FIS", FieldType::ftDateTime, 0, "Data do Documento", "dd/mm/yy"},
        {"DATA_MOV_ENT", FieldType::ftDateTime, 0, "Data de Entrada", "dd/mm/yy"},
        {"IAUX2", FieldType::ftInteger, 0, "Empresa"},
        {"A_NF", FieldType::ftString, 6, "Documento Final"},
        {"BASE_CALCULO", FieldType::ftFloat, 0, "Base de Cálculo ICMS", mascaraDinheiroLivro},
        {"ALIQ_ICMS", FieldType::ftFloat, 0, "% ICMS"},
        {"VL_ICMS", FieldType::ftFloat, 0, "Valor ICMS", mascaraDinheiroLivro},
        {"VL_ISENTO", FieldType::ftFloat, 0, "Isento ICMS", mascaraDinheiroLivro},
        {"VL_OUTRAS", FieldType::ftFloat, 0, "Outras ICMS", mascaraDinheiroLivro},
        {"ALIQ_IPI", FieldType::ftFloat, 0, "% IPI"},
        {"BASE_CALCULO_IPI", FieldType::ftFloat, 0, "Base de Cálculo IPI", mascaraDinheiroLivro},
        {"VALOR_IPI", FieldType::ftFloat, 0, "Valor IPI", mascaraDinheiroLivro},
        {"ISENTO_IPI", FieldType::ftFloat, 0, "Isento IPI", mascaraDinheiroLivro},
        {"OUTRAS_IPI", FieldType::ftFloat, 0, "Outras IPI", mascaraDinheiroLivro},
        {"RBASE_SUBSTITUICAO", FieldType::ftFloat, 0, "Base ICMS Substituição", mascaraDinheiroLivro},
        {"RICMS_SUBSTITUICAO", FieldType::ftFloat, 0, "ICMS Substituição", mascaraDinheiroLivro},
        {"VALOR_CONTABIL", FieldType::ftFloat, 0, "Valor Contábil", mascaraDinheiroLivro},
        {"OPERACAO", FieldType::ftString, 5, "Operação"},
        {"CODIGO_MSG", FieldType::ftString, 3, "Mensagem"},
        {"SAUX3", FieldType::ftString, 60, "Histórico"},
        {"HCCODIGO", FieldType::ftInteger, 0, "Histórico Padrão"},
        {"FMHISTORICO", FieldType::ftString, 400, "Histórico Contábil"},
        {"CODIGO_CONTABIL", FieldType::ftString, 10, "Conta Contábil", "0000000"},
        {"CRCODIGO", FieldType::ftString, 6, "Conta a Receber/Pagar"},
        {"OFCODIGOITEM", FieldType::ftString, 5, "Operação do Item"},
        {"RAUX1", FieldType::ftFloat, 0, "Auxiliar"},
        {"FMICMSDIFERENCIAL", FieldType::ftFloat, 0, "ICMS Diferencial de Alíquota", mascaraDinheiroLivro},
        {"FMOBSERVACAO", FieldType::ftString, 500, "Observação"},
        {"FMNFEDOCUMENTO", FieldType::ftString, 60, "Documento Eletrônico"},
        {"FMNFESERIE", FieldType::ftString, 3, "Série do Documento Eletrônico"},
        {"FMFRETE", FieldType::ftString, 2, "Frete"},
        {"FMMODELO", FieldType::ftString, 2, "Modelo"},
        {"AUX1", FieldType::ftString, 5, "Origem"},
        {"AUX2", FieldType::ftFloat, 0, "Auxiliar 2"},
        {"FMPISALIQ", FieldType::ftFloat, 0, "% PIS"},
        {"FMPISBC", FieldType::ftFloat, 0, "Base PIS", mascaraDinheiroLivro},
        {"FMPISVLR", FieldType::ftFloat, 0, "Valor PIS", mascaraDinheiroLivro},
        {"FMCOFINSALIQ", FieldType::ftFloat, 0, "% COFINS"},
        {"FMCOFINSBC", FieldType::ftFloat, 0, "Base COFINS", mascaraDinheiroLivro},
        {"FMCOFINSVLR", FieldType::ftFloat, 0, "Valor COFINS", mascaraDinheiroLivro},
        {"FMINDNATFRT", FieldType::ftString, 1, "Natureza do Frete"},
        {"FMHISTORICOISS", FieldType::ftString, 200, "Histórico ISS"},
        {"FMNFCODIGO", FieldType::ftInteger, 0, "Conversão"},
        {"FMAGRUPA", FieldType::ftInteger, 0, "Agrupamento"},
        {"FMCSTICMS", FieldType::ftString, 3, "CST ICMS"},
        {"FMCANCELADO", FieldType::ftString, 1, "Cancelado"},
        {"EmitenteNome", FieldType::ftString, 50, "Nome", nullptr, false, FieldKind::fkCalculated},
        {"EmitenteContaContabil", FieldType::ftInteger, 0, "Conta Contábil do Emitente", "0000000", false,
         FieldKind::fkCalculated},
    };
    return t;
}

// The columns of an item. FMITCODIGO identifies the row and FMCODIGO holds the CODIGO of the book
// row it belongs to; PreparaLivro saves by the first and selects by the second.
const std::vector<CampoLivro>& CamposLivroItem()
{
    static const std::vector<CampoLivro> t{
        {"FMITCODIGO", FieldType::ftInteger, 0, "Seq."},
        {"FMCODIGO", FieldType::ftInteger, 0, "Movimento"},
        {"MEITSEQUENCIA", FieldType::ftInteger, 0, "Item do Documento"},
        {"PRCODIGO", FieldType::ftString, 11, "Produto"},
        {"FMITUNIDADE", FieldType::ftString, 4, "Unidade"},
        {"FMITINDMOVIMENTO", FieldType::ftString, 1, "Movimentação"},
        {"FMITCFOP", FieldType::ftString, 5, "CFOP"},
        {"MEITCFOP", FieldType::ftString, 5, "Operação do Item"},
        {"FMITQUANTIDADE", FieldType::ftFloat, 0, "Quantidade"},
        {"FMITVALORMERCADORIAS", FieldType::ftFloat, 0, "Valor Mercadorias", mascaraDinheiroLivro},
        {"FMITVALORSERVICOS", FieldType::ftFloat, 0, "Valor Serviços", mascaraDinheiroLivro},
        {"FMITVALORDESCONTO", FieldType::ftFloat, 0, "Desconto", mascaraDinheiroLivro},
        {"FMITVALORCONTABIL", FieldType::ftFloat, 0, "Valor Contábil", mascaraDinheiroLivro},
        {"FMITICMSBASE", FieldType::ftFloat, 0, "Base ICMS", mascaraDinheiroLivro},
        {"FMITICMSALIQUOTA", FieldType::ftFloat, 0, "% ICMS"},
        {"FMITICMSVALOR", FieldType::ftFloat, 0, "Valor ICMS", mascaraDinheiroLivro},
        {"FMITICMSISENTO", FieldType::ftFloat, 0, "Isento ICMS", mascaraDinheiroLivro},
        {"FMITICMSOUTRAS", FieldType::ftFloat, 0, "Outras ICMS", mascaraDinheiroLivro},
        {"FMITICMSSTBASE", FieldType::ftFloat, 0, "Base ICMS ST", mascaraDinheiroLivro},
        {"FMITICMSSTALIQUOTA", FieldType::ftFloat, 0, "% ICMS ST"},
        {"FMITICMSSTVALOR", FieldType::ftFloat, 0, "Valor ICMS ST", mascaraDinheiroLivro},
        {"FMITIPIBASE", FieldType::ftFloat, 0, "Base IPI", mascaraDinheiroLivro},
        {"FMITIPIALIQUOTA", FieldType::ftFloat, 0, "% IPI"},
        {"FMITIPIVALOR", FieldType::ftFloat, 0, "Valor IPI", mascaraDinheiroLivro},
        {"FMITIPIISENTO", FieldType::ftFloat, 0, "Isento IPI", mascaraDinheiroLivro},
        {"FMITIPIOUTRAS", FieldType::ftFloat, 0, "Outras IPI", mascaraDinheiroLivro},
        {"FMITIPIVALOROBS", FieldType::ftFloat, 0, "IPI em Observação", mascaraDinheiroLivro},
        {"FMITPISBASE", FieldType::ftFloat, 0, "Base PIS", mascaraDinheiroLivro},
        {"FMITPISALIQUOTA", FieldType::ftFloat, 0, "% PIS"},
        {"FMITPISVALOR", FieldType::ftFloat, 0, "Valor PIS", mascaraDinheiroLivro},
        {"FMITCOFINSBASE", FieldType::ftFloat, 0, "Base COFINS", mascaraDinheiroLivro},
        {"FMITCOFINSALIQUOTA", FieldType::ftFloat, 0, "% COFINS"},
        {"FMITCOFINSVALOR", FieldType::ftFloat, 0, "Valor COFINS", mascaraDinheiroLivro},
        {"FMITBASEIRRF", FieldType::ftFloat, 0, "Base IRRF", mascaraDinheiroLivro},
        {"FMITVALORIRRF", FieldType::ftFloat, 0, "Valor IRRF", mascaraDinheiroLivro},
        {"FMITBASEINSS", FieldType::ftFloat, 0, "Base INSS", mascaraDinheiroLivro},
        {"FMITVALORINSS", FieldType::ftFloat, 0, "Valor INSS", mascaraDinheiroLivro},
        {"FMITBASEISSQN", FieldType::ftFloat, 0, "Base ISSQN", mascaraDinheiroLivro},
        {"FMITVALORISSQN", FieldType::ftFloat, 0, "Valor ISSQN", mascaraDinheiroLivro},
        {"FMITCSTICMS", FieldType::ftString, 3, "CST ICMS"},
        {"FMITCSTIPI", FieldType::ftString, 2, "CST IPI"},
        {"FMITCSTPIS", FieldType::ftString, 2, "CST PIS"},
        {"FMITCSTCOFINS", FieldType::ftString, 2, "CST COFINS"},
        {"FMITNATBCCREDITO", FieldType::ftString, 2, "Natureza da Base do Crédito"},
        {"FMITINDORIGCREDITO", FieldType::ftString, 1, "Origem do Crédito"},
        {"FMITCONTACONTABIL", FieldType::ftInteger, 0, "Conta Contábil", "0000000"},
        {"FMNFCODIGO", FieldType::ftInteger, 0, "Conversão"},
        {"FMAGRUPA", FieldType::ftInteger, 0, "Agrupamento"},
        {"FMITCANCELADO", FieldType::ftString, 1, "Cancelado"},
    };
    return t;
}

// The columns of a conversion row, identified by FMNFCODIGO. The same code appears as a column of
// the book's rows and of their items.
const std::vector<CampoLivro>& CamposLivroConversao()
{
    static const std::vector<CampoLivro> t{
        {"FMNFCODIGO", FieldType::ftInteger, 0, "Conversão"},
        {"MEDOCUMENTO", FieldType::ftString, 6, "Documento"},
        {"MEEMITENTE", FieldType::ftString, 5, "Emitente"},
        {"MESERIE", FieldType::ftString, 2, "Série"},
        {"MEOPERACAO", FieldType::ftString, 5, "Operação"},
        {"MELOCAL", FieldType::ftString, 2, "Filial"},
        {"FMNFAPURACAO", FieldType::ftString, 1, "Apuração"},
        {"FMNFCODSITUACAO", FieldType::ftString, 2, "Situação"},
        {"FMNFCHAVENFE", FieldType::ftString, 44, "Chave NF-e"},
        {"FMNFESPECIE", FieldType::ftString, 3, "Espécie"},
        {"FMNFTOTALDOCUMENTO", FieldType::ftFloat, 0, "Total do Documento", mascaraDinheiroLivro},
        {"FMNFTOTALDESCONTO", FieldType::ftFloat, 0, "Desconto", mascaraDinheiroLivro},
        {"FMNFVALORMERCADORIAS", FieldType::ftFloat, 0, "Valor Mercadorias", mascaraDinheiroLivro},
        {"FMNFINDPAGAMENTO", FieldType::ftString, 1, "Indicador de Pagamento"},
        {"FMNFINDFRETE", FieldType::ftString, 1, "Indicador de Frete"},
        {"FMNFVALORFRETE", FieldType::ftFloat, 0, "Frete", mascaraDinheiroLivro},
        {"FMNFVALORSEGURO", FieldType::ftFloat, 0, "Seguro", mascaraDinheiroLivro},
        {"FMNFVALOROUTRAS", FieldType::ftFloat, 0, "Outras Despesas", mascaraDinheiroLivro},
        {"FMNFICMSBASE", FieldType::ftFloat, 0, "Base ICMS", mascaraDinheiroLivro},
        {"FMNFICMSVALOR", FieldType::ftFloat, 0, "Valor ICMS", mascaraDinheiroLivro},
        {"FMNFICMSSTBASE", FieldType::ftFloat, 0, "Base ICMS ST", mascaraDinheiroLivro},
        {"FMNFICMSSTVALOR", FieldType::ftFloat, 0, "Valor ICMS ST", mascaraDinheiroLivro},
        {"FMNFIPIVALOR", FieldType::ftFloat, 0, "Valor IPI", mascaraDinheiroLivro},
        {"FMNFPISBASE", FieldType::ftFloat, 0, "Base PIS", mascaraDinheiroLivro},
        {"FMNFPISVALOR", FieldType::ftFloat, 0, "Valor PIS", mascaraDinheiroLivro},
        {"FMNFPISVALORRET", FieldType::ftFloat, 0, "PIS Retido", mascaraDinheiroLivro},
        {"FMNFCOFINSBASE", FieldType::ftFloat, 0, "Base COFINS", mascaraDinheiroLivro},
        {"FMNFCOFINSVALOR", FieldType::ftFloat, 0, "Valor COFINS", mascaraDinheiroLivro},
        {"FMNFCOFINSVALORRET", FieldType::ftFloat, 0, "COFINS Retido", mascaraDinheiroLivro},
        {"FMNFISSVALOR", FieldType::ftFloat, 0, "Valor ISS", mascaraDinheiroLivro},
        {"FMNFCANCELADO", FieldType::ftString, 1, "Cancelado"},
        {"FMNFSERVICO", FieldType::ftString, 1, "Serviço"},
        {"FMNFINDEMITENTE", FieldType::ftString, 1, "Indicador do Emitente"},
        {"FMNFINDOPERACAO", FieldType::ftString, 1, "Indicador da Operação"},
        {"FMNFMODELO", FieldType::ftString, 2, "Modelo"},
        {"FMNFDATADOCUMENTO", FieldType::ftDateTime, 0, "Data do Documento", "dd/mm/yy"},
        {"FMNFDATAMOVIMENTO", FieldType::ftDateTime, 0, "Data do Movimento", "dd/mm/yy"},
        {"FMNFCAIXA", FieldType::ftInteger, 0, "Caixa"},
        {"MENFEDOCUMENTO", FieldType::ftString, 60, "Documento Eletrônico"},
        {"FMNFNFEIDNOTAREFERENTE", FieldType::ftString, 100, "Nota Referente"},
    };
    return t;
}

// ---- the splitting of the accounting value and the tax values, as rows of data
struct ValoresLivro {
    // Filled by position in LerValores. The members are all double, so a changed order here would
    // still compile there and silently exchange, say, the IPI value with its base.
    double contabil, base, aliqIcms, ipi, baseIpi, aliqIpi, isentoIpi;
};

// Icms is matched against the CFOP's OUTRA_SOMAS_ICMS and Ipi against its ENQUADRAMENTO_IPI.
// Nenhum marks a row that applies whatever the CFOP says, and its codigo is not looked at.
enum class CodigoRateio { Nenhum, Icms, Ipi };
// Tests on the row's values at the moment the rule is reached, after the rules before it have
// written. A new value here needs its case in CondicaoAtende.
enum class CondicaoRateio { Sempre, BaseNaoPositiva, BaseIpiNaoPositiva, BaseAbaixoContabil, AliqIcmsPositiva,
                            AliqIpiPositiva, AliqIpiNaoPositiva, ContabilAcimaBaseIpi };

// One rule: when the event's field is entered, and the CFOP code and the condition agree, the
// formula's result goes into the column. The event and the column are both field names of the
// book's row.
struct RegraRateio {
    const char* evento;          // the field whose leaving runs the row
    CodigoRateio qual;           // the CFOP's code the row depends on
    const char* codigo;          // its value ("*": any the other rows of the same code do not name)
    // Tested after the CFOP code has matched. A named row whose condition fails still keeps the
    // "*" row of its code from running.
    CondicaoRateio condicao;
    const char* coluna;          // the column written
    // A plain function pointer, so the lambdas in the table can capture nothing: a formula sees
    // the seven values of ValoresLivro and no more.
    double (*formula)(const ValoresLivro&);
};

// The table that says where the accounting value goes. Example for the ICMS code "U": accounting
// value 1000, base 800 and IPI 50 give VL_ISENTO = 1000 - 800 - 50 = 150, while "I" with the same
// values gives 200.
const std::vector<RegraRateio>& RegrasRateio()
{
    using V = const ValoresLivro&;
    // The order of the rows counts within one event, because a later formula reads what an earlier
    // one wrote. For BASE_CALCULO_IPI, with accounting value 1000, base 900, rate 5 and exempt 20,
    // VALOR_IPI becomes 45 and then OUTRAS_IPI becomes 1000 - 900 - 20 = 80.
    static const std::vector<RegraRateio> t{
        {"VALOR_CONTABIL", CodigoRateio::Icms, "I", CondicaoRateio::Sempre, "VL_ISENTO", [](V v) { return v.contabil - v.base; }},
        {"VALOR_CONTABIL", CodigoRateio::Icms, "U", CondicaoRateio::Sempre, "VL_ISENTO",
         [](V v) { return v.contabil - v.base - v.ipi; }},
        {"VALOR_CONTABIL", CodigoRateio::Icms, "O", CondicaoRateio::Sempre, "VL_OUTRAS", [](V v) { return v.contabil - v.base; }},
        {"VALOR_CONTABIL", CodigoRateio::Icms, "*", CondicaoRateio::BaseNaoPositiva, "BASE_CALCULO",
         [](V v) { return v.contabil; }},
        {"VALOR_CONTABIL", CodigoRateio::Ipi, "I", CondicaoRateio::Sempre, "ISENTO_IPI",
         [](V v) { return v.contabil - v.baseIpi - v.ipi; }},
        {"VALOR_CONTABIL", CodigoRateio::Ipi, "O", CondicaoRateio::Sempre, "OUTRAS_IPI",
         [](V v) { return v.contabil - v.baseIpi - v.ipi; }},
        {"VALOR_CONTABIL", CodigoRateio::Ipi, "*", CondicaoRateio::BaseIpiNaoPositiva, "BASE_CALCULO_IPI",
         [](V v) { return v.contabil; }},
        {"BASE_CALCULO", CodigoRateio::Nenhum, "*", CondicaoRateio::AliqIcmsPositiva, "VL_ICMS",
         [](V v) { return v.aliqIcms / 100 * v.base; }},
        {"BASE_CALCULO", CodigoRateio::Icms, "I", CondicaoRateio::BaseAbaixoContabil, "VL_ISENTO",
         [](V v) { return v.contabil - v.base; }},
        {"BASE_CALCULO", CodigoRateio::Icms, "U", CondicaoRateio::BaseAbaixoContabil, "VL_ISENTO",
         [](V v) { return v.contabil - v.base - v.ipi; }},
        {"BASE_CALCULO", CodigoRateio::Icms, "T", CondicaoRateio::BaseAbaixoContabil, "VL_OUTRAS",
         [](V v) { return v.contabil - v.base - v.ipi; }},
        {"BASE_CALCULO", CodigoRateio::Icms, "*", CondicaoRateio::BaseAbaixoContabil, "VL_OUTRAS",
         [](V v) { return v.contabil - v.base; }},
        {"ALIQ_ICMS", CodigoRateio::Nenhum, "*", CondicaoRateio::AliqIcmsPositiva, "VL_ICMS",
         [](V v) { return v.aliqIcms / 100 * v.base; }},
        {"ALIQ_IPI", CodigoRateio::Nenhum, "*", CondicaoRateio::AliqIpiPositiva, "VALOR_IPI",
         [](V v) { return v.aliqIpi / 100 * v.baseIpi; }},
        {"ALIQ_IPI", CodigoRateio::Nenhum, "*", CondicaoRateio::AliqIpiNaoPositiva, "VALOR_IPI", [](V) { return 0.0; }},
        {"BASE_CALCULO_IPI", CodigoRateio::Nenhum, "*", CondicaoRateio::AliqIpiPositiva, "VALOR_IPI",
         [](V v) { return v.aliqIpi / 100 * v.baseIpi; }},
        {"BASE_CALCULO_IPI", CodigoRateio::Nenhum, "*", CondicaoRateio::ContabilAcimaBaseIpi, "OUTRAS_IPI",
         [](V v) { return v.contabil - v.baseIpi - v.isentoIpi; }},
    };
    return t;
}

// A snapshot of the current row. It is taken anew for each rule, since a write makes the previous
// one stale.
ValoresLivro LerValores(db::DataSet& ds)
{
    // The order follows the members of ValoresLivro: accounting value, ICMS base and rate, IPI
    // value, base and rate, exempt IPI.
    return {Numero(ds, "VALOR_CONTABIL"), Numero(ds, "BASE_CALCULO"), Numero(ds, "ALIQ_ICMS"), Numero(ds, "VALOR_IPI"),
            Numero(ds, "BASE_CALCULO_IPI"), Numero(ds, "ALIQ_IPI"), Numero(ds, "ISENTO_IPI")};
}

// Decides whether a rule applies to the values just read. The comparisons are made on the raw
// floating values, without rounding to cents.
bool CondicaoAtende(CondicaoRateio c, const ValoresLivro& v)
{
    // There is no default case, so a compiler that checks enum switches can point out a condition
    // added without a test.
    switch (c) {
    case CondicaoRateio::Sempre: return true;
    // With no base entered yet, the whole accounting value becomes the base. A base typed earlier
    // is above zero and is kept.
    case CondicaoRateio::BaseNaoPositiva: return v.base <= 0;
    case CondicaoRateio::BaseIpiNaoPositiva: return v.baseIpi <= 0;
    // Strictly below: a base equal to the accounting value leaves no remainder, so the rule does
    // not write and its column keeps the value it had.
    case CondicaoRateio::BaseAbaixoContabil: return v.base < v.contabil;
    case CondicaoRateio::AliqIcmsPositiva: return v.aliqIcms > 0;
    case CondicaoRateio::AliqIpiPositiva: return v.aliqIpi > 0;
    // The complement of the case above, so that for the IPI rate one of the two rules always
    // applies, and a rate of 0 still writes a value.
    case CondicaoRateio::AliqIpiNaoPositiva: return v.aliqIpi <= 0;
    case CondicaoRateio::ContabilAcimaBaseIpi: return v.contabil > v.baseIpi;
    }
    // Reached only with a value outside the enum; such a rule does not apply.
    return false;
}

// The rows of the event that apply, in order: for a CFOP code, the row naming it, else its "*" row.
void AplicaRateio(db::DataSet& ds, const QString& evento, const QString& codigoIcms, const QString& codigoIpi)
{
    const auto& regras = RegrasRateio();
    // Tells whether some row of this event names the code, which shuts out the "*" row. The event
    // is part of the test: "T" has its own row under BASE_CALCULO but falls to "*" under
    // VALOR_CONTABIL, and "O" does the reverse.
    auto nomeado = [&](CodigoRateio qual, const QString& codigo) {
        for (const RegraRateio& r : regras)
            if (evento == QLatin1String(r.evento) && r.qual == qual && codigo == QLatin1String(r.codigo))
                return true;
        return false;
    };
    // The whole table is walked, without stopping at the first match: one event can fill several
    // columns, as VALOR_CONTABIL does with an ICMS row and an IPI row.
    for (const RegraRateio& r : regras) {
        if (evento != QLatin1String(r.evento))
            continue;
        if (r.qual != CodigoRateio::Nenhum) {
            // The ICMS and IPI codes are independent: "I" for one and "O" for the other run the
            // "I" row of the first and the "O" row of the second.
            const QString& codigo = r.qual == CodigoRateio::Icms ? codigoIcms : codigoIpi;
            const bool eDele = codigo == QLatin1String(r.codigo);
            // A code that no row of the event names, an empty one included, takes the "*" row. So
            // a CFOP without a code still gets the general split.
            if (!eDele && !(QLatin1String(r.codigo) == QLatin1String("*") && !nomeado(r.qual, codigo)))
                continue;
        }
        // Read inside the loop, as the rule before may have changed a column. A write to a field
        // with its own validation also runs that field's rules: accounting value 1000 with base 0
        // and a "*" code sets BASE_CALCULO to 1000, and from there an ICMS rate of 18 gives
        // VL_ICMS = 180.
        const ValoresLivro v = LerValores(ds);
        if (CondicaoAtende(r.condicao, v))
            ds.FieldByName(r.coluna).SetAsFloat(r.formula(v));
    }
}

// Gives a numeric code the five-digit form used for the look-ups: "5102" becomes "05102".
QString CincoDigitosLivro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Text that is not a whole number goes back exactly as typed, spaces included. Padding does
    // not cut either, so six digits stay six digits.
    return ok ? QString::number(n).rightJustified(5, '0') : texto;
}

} // namespace

// ---------------------------------------------------------------- the datasets
void TdmFiscal::PreparaLivro(TdmGlobal& dm)
{
    // Sets up the three datasets once, before anything opens them. For each: the select, the
    // fields with the save statements built from them, then the handlers. The fields must be
    // declared first, because the handlers below are hung on them by name.
    quLFMov.SetSQLText("select lf.* from ALFM2001 lf where lf.CODIGO = :Codigo");
    MontaGravacao(usLFMov, "ALFM2001", documento::DeclaraCampos(quLFMov, CamposLivro()), {"CODIGO"});
    quLFMov.UpdateObject = &usLFMov;
    // The items are selected by their movement but saved by their own key, FMITCODIGO. The order
    // by the same key keeps them in the sequence they were numbered.
    quLFMovItem.SetSQLText("select it.* from ALFM20IT it where it.FMCODIGO = :FMCODIGO order by it.FMITCODIGO");
    MontaGravacao(usLFMovItem, "ALFM20IT", documento::DeclaraCampos(quLFMovItem, CamposLivroItem()), {"FMITCODIGO"});
    quLFMovItem.UpdateObject = &usLFMovItem;
    // A conversion is selected by its own code. CarregaLFMovimento does not open this dataset; who
    // needs it must set the parameter and open it.
    quLFMovNF.SetSQLText("select nf.* from ALFM20NF nf where nf.FMNFCODIGO = :FMNFCODIGO");
    MontaGravacao(usLFMovNF, "ALFM20NF", documento::DeclaraCampos(quLFMovNF, CamposLivroConversao()), {"FMNFCODIGO"});
    quLFMovNF.UpdateObject = &usLFMovNF;
    documento::LigarListasLivro(quLFMov);

    // These handlers work as a chain. Changing the operation writes the CFOP, whose validation
    // writes the movement type; changing a value runs the splitting, which can write another
    // validated value; BeforePost then checks the result and AfterPost remembers it for the next
    // row.
    quLFMov.OnNewRecord = [this](db::DataSet& ds) { quLFMovNewRecord(ds); };
    quLFMov.BeforePost = [this](db::DataSet& ds) { quLFMovBeforePost(ds); };
    quLFMov.AfterPost = [this](db::DataSet& ds) { quLFMovAfterPost(ds); };
    quLFMov.BeforeDelete = [this](db::DataSet& ds) { quLFMovBeforeDelete(ds); };
    quLFMov.OnCalcFields = [this](db::DataSet& ds) { quLFMovCalcFields(ds); };
    // The handlers go on the Field objects of quLFMov. NewRecord and the document check replace
    // some of them for a time through Desligado, so a handler assigned elsewhere in the meantime
    // could be lost.
    auto campo = [this](const char* nome) -> db::Field& { return quLFMov.FieldByName(nome); };
    campo("CODIGO_FISCAL").OnSetText = [this](db::Field& f, const QString& t) { quLFMovCODIGO_FISCALSetText(f, t); };
    campo("CODIGO_FISCAL").OnValidate = [this](db::Field& f) { quLFMovCODIGO_FISCALValidate(f); };
    campo("VALOR_CONTABIL").OnValidate = [this](db::Field& f) { quLFMovVALOR_CONTABILValidate(f); };
    campo("BASE_CALCULO").OnValidate = [this](db::Field& f) { quLFMovBASE_CALCULOValidate(f); };
    campo("ALIQ_ICMS").OnValidate = [this](db::Field& f) { quLFMovALIQ_ICMSValidate(f); };
    campo("ALIQ_IPI").OnValidate = [this](db::Field& f) { quLFMovALIQ_IPIValidate(f); };
    campo("BASE_CALCULO_IPI").OnValidate = [this](db::Field& f) { quLFMovBASE_CALCULO_IPIValidate(f); };
    campo("EMITENTE").OnSetText = [this](db::Field& f, const QString& t) { quLFMovEMITENTESetText(f, t); };
    campo("EMITENTE").OnChange = [this](db::Field& f) { quLFMovEMITENTEChange(f); };
    campo("OPERACAO").OnSetText = [this](db::Field& f, const QString& t) { quLFMovOPERACAOSetText(f, t); };
    campo("OPERACAO").OnChange = [this](db::Field& f) { quLFMovOPERACAOChange(f); };
    campo("CODIGO_MSG").OnChange = [this](db::Field& f) { quLFMovCODIGO_MSGChange(f); };
    campo("HCCODIGO").OnChange = [this](db::Field& f) { quLFMovHCCODIGOChange(f); };
    // a number another station took first: the next one, up to five posts
    documento::NumeraComRepeticao(quLFMov, "CODIGO", [this] {
        // On an empty table max gives null, which toInt reads as 0, so numbering starts at 1. Two
        // stations can read the same maximum, which is why the post has to be able to repeat.
        return Ler("select max(CODIGO) as M from ALFM2001").value("M").toInt() + 1;
    });

    quLFMovItem.OnNewRecord = [this](db::DataSet& ds) { quLFMovItemNewRecord(ds); };
    documento::NumeraComRepeticao(quLFMovItem, "FMITCODIGO", [this] {
        return Ler("select max(FMITCODIGO) as M from ALFM20IT").value("M").toInt() + 1;
    });
    quLFMovNF.OnNewRecord = [this](db::DataSet& ds) { quLFMovNFNewRecord(ds); };
    documento::NumeraComRepeticao(quLFMovNF, "FMNFCODIGO", [this] {
        return Ler("select max(FMNFCODIGO) as M from ALFM20NF").value("M").toInt() + 1;
    });

    // the generic handlers: the commit after a post and a delete, the developer hook, the trace
    for (db::Query* q : {&quLFMov, &quLFMovItem, &quLFMovNF}) {
        // quLFMov already has its AfterPost, which commits and calls the hook itself, so it is
        // left alone. The items and conversions have none at this point and receive the generic
        // one. This is why the loop comes after the assignments above.
        if (!q->AfterPost)
            q->AfterPost = [this](db::DataSet& ds) {
                // The commit comes before the developer hook, so the hook sees the row already
                // saved.
                dm_.ConfirmaRetendo();
                DrvDevVerificarEvento(ds, "AFTERPOST");
            };
        q->AfterDelete = [this](db::DataSet& ds) {
            // For the book this commit also covers the items that quLFMovBeforeDelete removed in
            // the same transaction.
            dm_.ConfirmaRetendo();
            DrvDevVerificarEvento(ds, "AFTERDELETE");
        };
        // Runs while the dataset is still open, so the hook can still read its current row.
        q->BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
        dm.LigarTrace(*q);
        dm.RegistrarDataSet(*q);
    }
}

// Opens one movement and its items. A code that is not in the table leaves both datasets open and
// empty, without an error, so the caller has to test for a row. sTipo goes to the trace and does
// not filter.
void TdmFiscal::CarregaLFMovimento(const QString& sMovimento, const QString& sTipo)
{
    TraceScope t("[TdmGlobal.CarregaLFMovimento]");
    t("Tipo: " + sTipo);
    // Closed before the parameter changes, because an open dataset would keep the rows of the
    // previous movement.
    quLFMov.Close();
    quLFMov.ParamByName("Codigo").SetValue(Codigo(sMovimento));
    quLFMov.Open();
    // The items are not tied to the book's cursor: they are loaded here with the same code and
    // have to be opened again when another movement is loaded.
    quLFMovItem.Close();
    quLFMovItem.ParamByName("FMCODIGO").SetValue(Codigo(sMovimento));
    quLFMovItem.Open();
}

// Puts a date into the memory of the last row, at midnight, so the next new row takes it as
// DATA_DOC_FIS. The next post replaces it with its own date. An invalid date makes the new row
// skip the column.
void TdmFiscal::DefinirUltimaDataMovimento(const QDate& dData)
{
    memoriaLivro_.data = QDateTime(dData, QTime(0, 0));
}

// The three codes of a CFOP that steer the book: direction, IPI treatment and ICMS treatment. They
// come in upper case from the query because the code compares them exactly with "E", "S", "I" and
// the like.
QVariantMap TdmFiscal::CFOPLivro(const QString& sCFOP)
{
    return Ler("select upper(ENTRADA_SAIDA) as ENTRADA_SAIDA, upper(ENQUADRAMENTO_IPI) as ENQUADRAMENTO_IPI,"
               " upper(OUTRA_SOMAS_ICMS) as OUTRA_SOMAS_ICMS from ALFC2101 where CODIGO_OPERACAO = :C",
               {sCFOP});
}

// ---------------------------------------------------------------- new row and save
void TdmFiscal::quLFMovNewRecord(db::DataSet& ds)
{
    // Fills a new row in steps whose order matters: zeros, fixed defaults, the memory of the last
    // posted row, the partner, and finally the branch and company in process, which can replace
    // the branch set at first.
    TraceScope t("[TdmGlobal.quLFMovNewRecord]");
    {
        // zeros are not typed values: the splitting does not run for them
        std::vector<std::unique_ptr<Desligado<std::function<void(db::Field&)>>>> semValidacao;
        // These are the five fields whose validation runs AplicaRateio. The guards sit in a vector
        // so that they last to the end of the block, where the handlers come back before any real
        // value is written.
        for (const char* c : {"VALOR_CONTABIL", "BASE_CALCULO", "ALIQ_ICMS", "ALIQ_IPI", "BASE_CALCULO_IPI"})
            semValidacao.push_back(std::make_unique<Desligado<std::function<void(db::Field&)>>>(ds.FieldByName(c).OnValidate));
        TdmGlobal::ZerarNumericField(ds);
        for (const char* c : {"ALIQ_IPI", "ALIQ_ICMS", "AUX2", "BASE_CALCULO", "BASE_CALCULO_IPI", "ISENTO_IPI",
                              "OUTRAS_IPI", "RAUX1", "RBASE_SUBSTITUICAO", "RICMS_SUBSTITUICAO", "VALOR_CONTABIL",
                              "VALOR_IPI", "VL_ICMS", "VL_ISENTO", "VL_OUTRAS"})
            ds.FieldByName(c).SetAsFloat(0);
    }
    ds.FieldByName("AUX1").SetAsString("IMP");
    ds.FieldByName("CODIGO_CONTABIL").SetAsString("0");
    ds.FieldByName("FILIAL").SetAsString(dm_.FilialAtual());
    // "NEN" turns the memory off, and then today's entry date is not filled in either. Whatever
    // other value the parameter holds turns it on.
    if (dm_.ParamEmpresa("RECUPERAULTIMAINSERCAO") != "NEN") {
        // the last row's values as they were posted: their own change rules would derive them again
        Desligado<std::function<void(db::Field&)>> semOperacao(ds.FieldByName("OPERACAO").OnChange),
            semCFOP(ds.FieldByName("CODIGO_FISCAL").OnValidate);
        // The entry date is today and not the remembered one; the memory holds the document's
        // date, which goes to DATA_DOC_FIS below.
        ds.FieldByName("DATA_MOV_ENT").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // With its validation off, this write does not set TIPO_MOVIMENTO_ESC. quLFMovBeforePost
        // derives the type from the CFOP when the row is saved.
        ds.FieldByName("CODIGO_FISCAL").SetAsString(memoriaLivro_.cfop);
        ds.FieldByName("SERIE").SetAsString(memoriaLivro_.serie);
        ds.FieldByName("ESPECIE").SetAsString(memoriaLivro_.especie);
        if (memoriaLivro_.data.isValid())
            ds.FieldByName("DATA_DOC_FIS").SetAsDateTime(memoriaLivro_.data);
        ds.FieldByName("OPERACAO").SetAsString(memoriaLivro_.operacao);
    }
    // Set after the CFOP and with its change handler on: quLFMovEMITENTEChange reads the CFOP to
    // choose between customer and supplier and then fills ESTADO. Written before the CFOP, it
    // would find no direction and leave the state empty.
    if (dm_.ParamEmpresa("RECUPERAULTIMAINSERCAO") != "NEN" && !memoriaLivro_.emitente.isEmpty())
        ds.FieldByName("EMITENTE").SetAsString(memoriaLivro_.emitente);
    // A failure here is traced and the new row goes on with what it has, such as the current
    // branch set above.
    try {
        db::Query& proc = dm_.quEmpProc;
        // 0 stands for no company in process. Above 0, the code padded to two digits becomes the
        // branch, so 7 gives "07".
        const int empresa = proc.Active() && !proc.IsEmpty() ? proc.FieldByName("PACODIGO").AsInteger() : 0;
        if (empresa > 0)
            ds.FieldByName("FILIAL").SetAsString(QString::number(empresa).rightJustified(2, '0'));
        // With a company in process IAUX2 takes its code; otherwise it takes the current branch
        // read as a number.
        ds.FieldByName("IAUX2").SetAsInteger(proc.Active() && !proc.IsEmpty() ? empresa
                                                                            : dm_.FilialAtual().toInt());
    } catch (const std::exception& e) {
        t(QString("Falha ignorada: ") + e.what());
    }
}

// The gate before a save. Missing data goes to MostraAviso with true and has no return of its own
// here, while the lock and the refused questions throw EAbort. Values are derived along the way,
// so the order of the steps is part of the result.
void TdmFiscal::quLFMovBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quLFMovBeforePost]");
    // Null and blank text count alike as not filled in.
    auto vazio = [&ds](const char* c) { return ds.FieldByName(c).IsNull() || ds.FieldByName(c).AsString().trimmed().isEmpty(); };
    if (vazio("CODIGO_FISCAL"))
        MostraAviso(QStringLiteral("Natureza da Operação não informada."), true);
    // The lock is looked up by the entry date and not by the document's date.
    if (VerificaBloqueioAlteracao(ds.FieldByName("DATA_MOV_ENT").AsDate(), "LF"))
        throw db::EAbort();
    // "C" is kept as it is. Another type is derived again from the CFOP, so at the save the CFOP's
    // direction replaces what the operation or an earlier CFOP had set.
    if (Texto(ds, "TIPO_MOVIMENTO_ESC") != "C")
        ds.FieldByName("TIPO_MOVIMENTO_ESC")
            .SetAsString(TextoM(CFOPLivro(Texto(ds, "CODIGO_FISCAL")), "ENTRADA_SAIDA"));
    // the column is a number in the database: a new row's 0 is no document either
    if (vazio("NUMERO_DOCUMENTO") || Numero(ds, "NUMERO_DOCUMENTO") == 0)
        MostraAviso(QStringLiteral("Documento não informado."), true);
    // The number in its document form, used in the messages from here on; the field itself is not
    // changed.
    const QString numero = NumeroDocumento(Texto(ds, "NUMERO_DOCUMENTO"));
    const QString citado = " \"" + numero + "\" ";
    if (Numero(ds, "BASE_CALCULO") < 0)
        MostraAviso("Base de Cálculo do documento" + citado + "Inválido.", true);
    if (vazio("DATA_DOC_FIS"))
        MostraAviso("Data do documento" + citado + "não informado.", true);
    if (vazio("DATA_MOV_ENT"))
        MostraAviso("Data de Entrada do documento" + citado + "não informada.", true);
    if (vazio("FILIAL"))
        MostraAviso("Filial do documento" + citado + "não informada.", true);
    if (vazio("ESTADO"))
        MostraAviso("Estado do documento" + citado + "não informado.", true);
    if (vazio("EMITENTE"))
        MostraAviso("Cliente ou Fornecedor do documento" + citado + " não informado.", true);
    // The ICMS columns must add up to the accounting value: 1000 against 700 + 200 + 100 passes,
    // and against 700 + 200 + 50 it asks. Both sides go through Trunc2Casas first. A zero or
    // negative accounting value is not checked, and the IPI columns take no part.
    const double contabil = Numero(ds, "VALOR_CONTABIL");
    if (contabil > 0 &&
        Trunc2Casas(contabil) != Trunc2Casas(Numero(ds, "BASE_CALCULO") + Numero(ds, "VL_ISENTO") + Numero(ds, "VL_OUTRAS")) &&
        MostraPergunta("O documento " + numero +
                           " NÃO possui Valor contábil igual à Base de cálculo ICMS+Valor Isento ICMS+Valor Outros ICMS."
                           " Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // The state is read before the count because it decides how many equal rows are normal.
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    // Equal means number, series, kind, CFOP and type. Partner and branch are not compared, so the
    // same number from another supplier also brings up the question, which the user can answer
    // with "Sim".
    const int iguais = Ler("select count(*) as N from ALFM2001 where NUMERO_DOCUMENTO = :D and SERIE = :S and"
                           " ESPECIE = :E and CODIGO_FISCAL = :C and TIPO_MOVIMENTO_ESC = :T",
                           {Codigo(Texto(ds, "NUMERO_DOCUMENTO")), Texto(ds, "SERIE"), Texto(ds, "ESPECIE"),
                            Texto(ds, "CODIGO_FISCAL"), Texto(ds, "TIPO_MOVIMENTO_ESC")})
                           .value("N")
                           .toInt();
    // An inserted row is not in the table yet, so one match is already a repeat. An edited row
    // finds its own stored copy, so it takes a second one.
    if (((inserindo && iguais > 0) || (!inserindo && iguais > 1)) &&
        MostraPergunta("Documento " + numero + " já existe. Deseja continuar?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // The number is taken after the checks, so a refused save uses none. Until here the new row
    // has no number that items could refer to.
    if (inserindo)
        ds.FieldByName("CODIGO").SetAsInteger(Ler("select max(CODIGO) as M from ALFM2001").value("M").toInt() + 1);
    // Runs before the write so that the value is saved with the same row.
    LFMovICMSDiferencialCorrente();
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// Works on the current row of quLFMov, which must be in insert or edit because it writes a field.
// The rate comes from the operation and the amount from the ICMS base or, without one, from the
// accounting value.
void TdmFiscal::LFMovICMSDiferencialCorrente()
{
    TraceScope t("[TdmGlobal.LFMovICMSDiferencialCorrente]");
    // The operation holds a percentage: 6 becomes 0.06, so a base of 1000 gives 60.
    const double taxa =
        NumeroM(Operacao(Texto(quLFMov, "OPERACAO"), "OFICMSDIFERENCIAL"), "OFICMSDIFERENCIAL") / 100;
    // An operation without a differential leaves FMICMSDIFERENCIAL as it is; it is not set to
    // zero.
    if (taxa <= 0)
        return;
    // The base comes first: 800 of base in an accounting value of 1000 at 6 percent gives 48. With
    // base 0 the result is 60, and with neither above zero the column is not touched.
    const double base = Numero(quLFMov, "BASE_CALCULO"), contabil = Numero(quLFMov, "VALOR_CONTABIL");
    if (base > 0)
        quLFMov.FieldByName("FMICMSDIFERENCIAL").SetAsFloat(base * taxa);
    else if (contabil > 0)
        quLFMov.FieldByName("FMICMSDIFERENCIAL").SetAsFloat(contabil * taxa);
}

// Runs when the row is in the database: commit, audit line, developer hook, memory for the next
// row. It does the generic handler's work itself, which is why PreparaLivro does not replace it.
void TdmFiscal::quLFMovAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quLFMovAfterPost]");
    dm_.ConfirmaRetendo();
    // The same text is logged for an inserted row and for a changed one. The details hold partner,
    // document date, operation and accounting value, in that order.
    dm_.GravaLog(IbUserName, "Alterou Movimento do LF:" + ds.FieldByName("CODIGO").DisplayText(),
                 "Em/DtDoc/Op/Val:" + Texto(ds, "EMITENTE") + "/" + ds.FieldByName("DATA_DOC_FIS").DisplayText() + "/" +
                     Texto(ds, "OPERACAO") + "/" + ds.FieldByName("VALOR_CONTABIL").DisplayText(),
                 "ALFM2001", QDate::currentDate(), QTime::currentTime());
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // Taken after the post, so a row that was refused does not change what the next new row
    // suggests. These are the values as saved, which quLFMovNewRecord writes back without deriving
    // them again.
    memoriaLivro_.data = ds.FieldByName("DATA_DOC_FIS").AsDateTime();
    memoriaLivro_.cfop = Texto(ds, "CODIGO_FISCAL");
    memoriaLivro_.serie = Texto(ds, "SERIE");
    memoriaLivro_.especie = Texto(ds, "ESPECIE");
    memoriaLivro_.operacao = Texto(ds, "OPERACAO");
    memoriaLivro_.emitente = Texto(ds, "EMITENTE");
}

// Keeps a description of the row in a global while its fields can still be read, the values joined
// by "/", and then removes the items. The conversion rows in ALFM20NF are not touched.
void TdmFiscal::quLFMovBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quLFMovBeforeDelete]");
    ::sCodigoExcluido = QStringList{ds.FieldByName("CODIGO").DisplayText(), Texto(ds, "OPERACAO"),
                                    ds.FieldByName("DATA_DOC_FIS").DisplayText(), Texto(ds, "EMITENTE"),
                                    Texto(ds, "FILIAL"), Texto(ds, "TIPO_MOVIMENTO_ESC"), Texto(ds, "CODIGO_FISCAL"),
                                    ds.FieldByName("VALOR_CONTABIL").DisplayText()}
                            .join("/");
    // the items go with the row: the after-delete's commit takes both
    Executa("delete from ALFM20IT where FMCODIGO = :CODIGO", {Codigo(Texto(ds, "CODIGO"))});
}

void TdmFiscal::quLFMovCalcFields(db::DataSet& ds)
{
    // Without partner or type there is no table to ask. A name already filled ends the work too,
    // which saves a query when the fields are calculated again for the same values.
    if (Texto(ds, "EMITENTE").isEmpty() || Texto(ds, "TIPO_MOVIMENTO_ESC").isEmpty() || !Texto(ds, "EmitenteNome").isEmpty())
        return;
    try {
        // "E" reads the supplier and every other type the customer. The aliases give both tables
        // the same column names, so the lines below serve either one.
        const QVariantMap p = Texto(ds, "TIPO_MOVIMENTO_ESC") == "E"
                                  ? Ler("select FNOME as NOME, FCTACTB as CONTA from AUGC0501 where FCOD = :C",
                                        {Texto(ds, "EMITENTE")})
                                  : Ler("select NOME, CONTA_CONTABIL as CONTA from AUGC0301 where CODIGO_CLIENTE = :C",
                                        {Texto(ds, "EMITENTE")});
        ds.FieldByName("EmitenteNome").SetAsString(TextoM(p, "NOME"));
        ds.FieldByName("EmitenteContaContabil").SetAsInteger(TextoM(p, "CONTA").toInt());
    } catch (const std::exception&) {
        // a partner that cannot be read leaves the columns empty
    }
}

// ---------------------------------------------------------------- CFOP, splitting and taxes
void TdmFiscal::quLFMovCODIGO_FISCALSetText(db::Field& campo, const QString& texto)
{
    // Padded before the value is stored, so the validation looks the CFOP up in its five-digit
    // form.
    campo.SetAsString(CincoDigitosLivro(texto));
}

// Derives the movement type from the CFOP. An empty CFOP leaves the type alone, which matters when
// an operation without a CFOP has just set it.
void TdmFiscal::quLFMovCODIGO_FISCALValidate(db::Field& campo)
{
    const QString cfop = campo.AsString().trimmed();
    if (cfop.isEmpty())
        return;
    const QString es = TextoM(CFOPLivro(cfop), "ENTRADA_SAIDA");
    // A direction other than "E" or "S", or a CFOP that is not found, clears the type and does not
    // leave the one of the previous CFOP.
    quLFMov.FieldByName("TIPO_MOVIMENTO_ESC").SetAsString(es == "E" || es == "S" ? es : QString());
}

// The one event that needs both CFOP codes, because it splits the value into the ICMS and the IPI
// columns. The CFOP should be in the row by then; without it the "*" rules apply.
void TdmFiscal::quLFMovVALOR_CONTABILValidate(db::Field&)
{
    const QVariantMap cfop = CFOPLivro(Texto(quLFMov, "CODIGO_FISCAL"));
    AplicaRateio(quLFMov, "VALOR_CONTABIL", TextoM(cfop, "OUTRA_SOMAS_ICMS"), TextoM(cfop, "ENQUADRAMENTO_IPI"));
    // With this flag on, the values are shown as they stand after the rules have run.
    if (bDetectarErroSQL)
        MostraAviso("ENQUADRAMENTO_IPI: " + TextoM(cfop, "ENQUADRAMENTO_IPI") + "\rValor Contábil: " +
                    Texto(quLFMov, "VALOR_CONTABIL") + "\rBase IPI: " + Texto(quLFMov, "BASE_CALCULO_IPI") +
                    "\rValor IPI: " + Texto(quLFMov, "VALOR_IPI") + "\rOutras IPI: " + Texto(quLFMov, "OUTRAS_IPI"));
}

void TdmFiscal::quLFMovBASE_CALCULOValidate(db::Field&)
{
    // No BASE_CALCULO rule depends on the IPI code, so it goes in empty. A rule added for it would
    // need the CFOP's ENQUADRAMENTO_IPI passed here.
    AplicaRateio(quLFMov, "BASE_CALCULO",
                 TextoM(CFOPLivro(Texto(quLFMov, "CODIGO_FISCAL")), "OUTRA_SOMAS_ICMS"), QString());
}

void TdmFiscal::quLFMovALIQ_ICMSValidate(db::Field&)
{
    // The rules of this event do not look at the CFOP, so none is read. A rate of 18 on a base of
    // 1000 writes 180; a rate of 0 matches no rule and VL_ICMS keeps its value.
    AplicaRateio(quLFMov, "ALIQ_ICMS", QString(), QString());
}

void TdmFiscal::quLFMovALIQ_IPIValidate(db::Field&)
{
    // Unlike the ICMS rate, a rate of 0 here writes 0 to VALOR_IPI. A rate of 10 on an IPI base of
    // 500 writes 50.
    AplicaRateio(quLFMov, "ALIQ_IPI", QString(), QString());
}

void TdmFiscal::quLFMovBASE_CALCULO_IPIValidate(db::Field&)
{
    // Runs the tax value and the remainder: with a rate above 0 VALOR_IPI follows the new base,
    // and with an accounting value above the base OUTRAS_IPI takes what is left after the exempt
    // part.
    AplicaRateio(quLFMov, "BASE_CALCULO_IPI", QString(), QString());
}

// ---------------------------------------------------------------- partner and operation
void TdmFiscal::quLFMovEMITENTESetText(db::Field& campo, const QString& texto)
{
    // Clearing is a change like another: the field becomes null, and the save later asks for a
    // partner.
    if (texto.trimmed().isEmpty()) {
        campo.Clear();
        return;
    }
    // Text that is not a number is dropped and the field keeps its former partner, whereas the
    // CFOP and the operation accept such text as typed.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (ok)
        campo.SetAsString(QString::number(n).rightJustified(5, '0'));
}

// Checks the partner and fills the state. Customer or supplier is decided by the CFOP's direction
// and not by TIPO_MOVIMENTO_ESC, so the CFOP has to be entered first.
void TdmFiscal::quLFMovEMITENTEChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quLFMovEMITENTEChange]");
    // the partner's name is a calculated column: it is read again with the row
    const QString numero = NumeroDocumento(Texto(quLFMov, "NUMERO_DOCUMENTO"));
    const QString cfop = Texto(quLFMov, "CODIGO_FISCAL").trimmed();
    const QString es = cfop.isEmpty() ? QString() : TextoM(CFOPLivro(cfop), "ENTRADA_SAIDA");
    // A CFOP without a valid direction brings a warning without the stopping flag. The look-up is
    // then skipped by the test further down, and ESTADO keeps its value.
    if (!cfop.isEmpty() && es != "E" && es != "S")
        MostraAviso("Selecione uma CFOP válida para o documento '" + numero + "'.");
    const QString codigo = campo.AsString().trimmed();
    if (codigo.isEmpty() || (es != "E" && es != "S"))
        return;
    // "S" reads the customer and "E" the supplier. FUF is renamed so that the state has one name
    // for both.
    const QVariantMap p = es == "S" ? Ler("select ESTADO from AUGC0301 where CODIGO_CLIENTE = :C", {codigo})
                                    : Ler("select FUF as ESTADO from AUGC0501 where FCOD = :C", {codigo});
    if (p.isEmpty())
        MostraAviso(QString(es == "S" ? "Cliente código" : "Fornecedor código") + " \"'" + codigo + "'\" do documento '" +
                        numero + "' não encontrado.",
                    true);
    // The state comes from the partner's register and replaces the one in the row;
    // quLFMovBeforePost refuses a row without it.
    if (!p.isEmpty())
        quLFMov.FieldByName("ESTADO").SetAsString(TextoM(p, "ESTADO"));
}

void TdmFiscal::quLFMovOPERACAOSetText(db::Field& campo, const QString& texto)
{
    // The same five-digit form as the CFOP, so 12 is stored as "00012".
    campo.SetAsString(CincoDigitosLivro(texto));
}

// Brings in what the operation defines: type, CFOP and account. On a row already saved it also
// offers to carry the new operation to the billed document, which can post the book's row before
// this method returns.
void TdmFiscal::quLFMovOPERACAOChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quLFMovOPERACAOChange]");
    const QString codigo = campo.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    const QVariantMap op = Operacao(codigo, "TIPO_OP, COD_NATUREZA, CTA_CONTABIL");
    // Written before the CFOP on purpose of order: the next line's validation sets the type again
    // from the CFOP's direction. This value stands when the operation has no CFOP.
    quLFMov.FieldByName("TIPO_MOVIMENTO_ESC").SetAsString(documento::TipoEntrada(TextoM(op, "TIPO_OP")) ? "E" : "S");
    quLFMov.FieldByName("CODIGO_FISCAL").SetAsString(TextoM(op, "COD_NATUREZA"));
    // Passes through a number, so leading zeros go and a missing account becomes "0", the same
    // default a new row has.
    quLFMov.FieldByName("CODIGO_CONTABIL").SetAsString(QString::number(op.value("CTA_CONTABIL").toInt()));
    // A row being inserted has no earlier operation by which a document could be found.
    if (quLFMov.State() == db::DataSetState::dsInsert)
        return;
    // The document is still stored under the previous operation, so the old value serves to find
    // it and the new one to change it.
    VerificaDocumentoFaturamentoLivroFiscal(Texto(quLFMov, "NUMERO_DOCUMENTO"), Texto(quLFMov, "SERIE"),
                                            Texto(quLFMov, "FILIAL"), Texto(quLFMov, "EMITENTE"),
                                            campo.OldValue().toString().trimmed(), codigo);
}

void TdmFiscal::quLFMovCODIGO_MSGChange(db::Field& campo)
{
    // Copies the message's text into the row, where it can then be edited. Clearing the code
    // leaves the text that is already there.
    const QString codigo = campo.AsString().trimmed();
    if (!codigo.isEmpty())
        quLFMov.FieldByName("SAUX3").SetAsString(
            TextoM(Ler("select DESCRICAO from ALFC2601 where CODIGO = :C", {codigo}), "DESCRICAO"));
}

void TdmFiscal::quLFMovHCCODIGOChange(db::Field& campo)
{
    bool ok = false;
    // An empty or non-numeric code fails the conversion, and FMHISTORICO is left as it is.
    const int codigo = campo.AsString().trimmed().toInt(&ok);
    if (ok)
        quLFMov.FieldByName("FMHISTORICO").SetAsString(
            TextoM(Ler("select HCDESCRICAO from ACBC16HC where HCCODIGO = :C", {codigo}), "HCDESCRICAO"));
}

// ---------------------------------------------------------------- items and conversions
void TdmFiscal::quLFMovItemNewRecord(db::DataSet& ds)
{
    // Takes the next number when the item is created. Another station may use it before the post,
    // a case left to the repetition set up in PreparaLivro.
    ds.FieldByName("FMITCODIGO").SetAsInteger(Ler("select max(FMITCODIGO) as M from ALFM20IT").value("M").toInt() + 1);
    // Ties the item to the current book row. That row receives its CODIGO in quLFMovBeforePost, so
    // a new movement has to be saved before items are added to it. With the book closed the link
    // stays null.
    ds.FieldByName("FMCODIGO").SetValue(quLFMov.Active() ? quLFMov.FieldByName("CODIGO").Value() : QVariant());
}

void TdmFiscal::quLFMovNFNewRecord(db::DataSet& ds)
{
    // Numbered in the same way as the items; the other columns are left to whoever inserts the
    // row.
    ds.FieldByName("FMNFCODIGO").SetAsInteger(Ler("select max(FMNFCODIGO) as M from ALFM20NF").value("M").toInt() + 1);
}

// ---------------------------------------------------------------- the book and the documents
bool TdmFiscal::VerificaRegistroLivroFiscal(const QString& sDocumento, const QString& sSerie, const QString& sParceiro,
                                            const QString& sOperacao, const QString& sFilial, bool bPerguntar)
{
    // Tells whether the document is in the book and, if asked to, offers to delete it. Without
    // bPerguntar it is a pure check that changes nothing.
    TraceScope t("[TdmGlobal.VerificaRegistroLivroFiscal]");
    // One filter for the count and both deletes, so what is deleted is picked by the same rule as
    // what was found.
    const QString onde = "NUMERO_DOCUMENTO = :D and OPERACAO = :O and SERIE = :S and FILIAL = :F and EMITENTE = :E";
    // The values follow the order of the parameters in the filter: document, operation, series,
    // branch, partner. Changing one line means changing the other.
    const QVariantList v{Codigo(sDocumento), documento::CodigoLivro(sOperacao), sSerie, sFilial, sParceiro};
    const bool existe = Ler("select count(*) as N from ALFM2001 where " + onde, v).value("N").toInt() > 0;
    if (existe && bPerguntar &&
        MostraPergunta(QStringLiteral("Documento possui lançamento no livro fiscal. Deseja Excluir?"), {"Sim", "Não"}) == "Sim") {
        // Both deletes form one unit. The items go first because they are found through the book's
        // rows, which the second delete removes.
        dm_.UmaUnidade("SP_LIVRO_DOCUMENTO", [&] {
            Executa("delete from ALFM20IT where FMCODIGO in (select CODIGO from ALFM2001 where " + onde + ")", v);
            Executa("delete from ALFM2001 where " + onde, v);
        });
    }
    // The answer from before the question: it is true even when the user has just had the rows
    // deleted.
    return existe;
}

void TdmFiscal::VerificaDocumentoFaturamentoLivroFiscal(const QString& sDocumento, const QString& sSerie,
                                                        const QString& sFilial, const QString& sParceiro,
                                                        const QString& sOperacaoAnterior,
                                                        const QString& sOperacaoNova)
{
    // Looks for the billed document behind a book row and, if the user agrees, gives it the new
    // operation. Nothing is changed when no document is found or the answer is no.
    TraceScope t("[TdmGlobal.VerificaDocumentoFaturamentoLivroFiscal]");
    // Closes quMov on every way out, the early returns and an exception included.
    db::ClosedOnExit fecha(quMov);
    QString operacao = sOperacaoAnterior;
    // For series "01" the operation is read from the document itself, by branch and number, and
    // not taken from the book's previous value.
    if (sSerie == "01")
        operacao = TextoM(Ler("select first 1 OPERACAO_DOC from ACEM1401 where SERIE_DOC = '01' and LOCAL_DOC = :F and"
                              " DOCUMENTO = :D",
                              {sFilial, Codigo(sDocumento)}),
                          "OPERACAO_DOC");
    // The number conversion drops the leading zeros of the book's form: "00123" is looked up as
    // "123". Text that is not a number becomes "0".
    CarregarDocumento(sDocumento, sParceiro, sSerie, QString::number(operacao.toInt()), sFilial);
    if (!quMov.Active() || quMov.IsEmpty())
        return;
    if (MostraPergunta(QStringLiteral("Deseja alterar operação do documento no faturamento associado? "), {"Sim", "Não"}) !=
        "Sim")
        return;
    quMov.Edit();
    // Set as text, as if typed, and without the leading zeros, like the code used for the search
    // above.
    quMov.FieldByName("OPERACAO_DOC").SetText(QString::number(sOperacaoNova.toInt()));
    quMov.Post();
    // The book's row is posted with its BeforePost off, so the checks, questions and derived
    // values there do not run for this save. AfterPost still runs, so the commit, the audit line
    // and the memory take place.
    Desligado<db::DataSet::Event> semRegras(quLFMov.BeforePost);
    quLFMov.Post();
}

// The credit and debit come in with the caller's accounts and are replaced only where a configured
// one is found. The search goes from the partner's line to the operation's line.
void TdmFiscal::LFMovVerificaContaContabilFilial(int& iCredito, int& iDebito, const QString& sFilial,
                                                 const QString& sParceiro, const QString& sOperacao)
{
    TraceScope t("[TdmGlobal.LFMovVerificaContaContabilFilial]");
    // The column name is put into the SQL text and comes from the fixed names below; the line's
    // kind, the branch and the key go as parameters.
    auto conta = [this](const char* id, const char* coluna, const QString& filial, const QString& chave) {
        const QString sql = QString("select first 1 PCCODIGOCREDITO, PCCODIGODEBITO from ACXC94XP where XPID = :ID and"
                                    " XPLOCAL = :F and %1 = :C")
                                .arg(QLatin1String(coluna));
        return Ler(sql, {QString::fromLatin1(id), filial, chave});
    };
    const QString tipo = TextoM(Operacao(sOperacao, "TIPO_OP"), "TIPO_OP");
    QVariantMap linha;
    const bool entrada = documento::TipoEntrada(tipo);
    // Entries look for the supplier's line and exits for the customer's.
    linha = entrada ? conta("E", "FOCODIGO", sFilial, sParceiro) : conta("S", "CLCODIGO", sFilial, sParceiro);
    // The operation's line is used when the partner has no line at all. A partner's line with one
    // account at zero does not fall back, and that account stays as the caller gave it.
    if (linha.isEmpty())
        linha = conta("T", "OFCODIGO", sFilial, sOperacao);
    // A missing line or an empty account reads as 0, which means not configured. With 100 and 200
    // coming in, an exit whose line has credit 0 and debit 350 leaves 100 and 350.
    const int credito = linha.value("PCCODIGOCREDITO").toInt(), debito = linha.value("PCCODIGODEBITO").toInt();
    if (credito != 0)
        iCredito = credito;
    // For an entry the debit is left to the caller when CBLOTEDIARIO is "9"; the credit has no
    // such exception.
    if (debito != 0 && (!entrada || dm_.ParamEmpresa("CBLOTEDIARIO") != "9"))
        iDebito = debito;
}

// The same search for callers that pass plain pointers. The numbers pointed to are both input and
// output, so they must hold valid values before the call.
void LFMovVerificaContaContabilFilial(int* credito, int* debito, const char* filial, const char* parceiro,
                                      const char* operacao)
{
    TdmFiscal* f = dmFiscal();
    // Without the module or without a place for the results nothing is done, and the caller's
    // numbers stay as they were.
    if (!f || !credito || !debito)
        return;
    // The texts are read as UTF-8, and a null pointer counts as empty text.
    auto texto = [](const char* s) { return QString::fromUtf8(s ? s : ""); };
    f->LFMovVerificaContaContabilFilial(*credito, *debito, texto(filial), texto(parceiro), texto(operacao));
}
