// AtualizacaoFiscal: the columns the document item and return rules read on the partner, company and
// document tables, the numbering of return orders (GEN_DECODIGO), set above the highest return number an
// older database holds so that a new return never takes a number already used, and the triggers whose text
// changed since an older database got them. Its list is data; the
// sentinel, written last, is a column of EA named by the length of the list, as the finance step's.
#include "Atualizacao.h"
#include "Quadros.h"
#include "Consistencia.h"
#include "platform/db/Query.h"
#include <QString>
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace schema {

namespace {

// Appended in order; the number of rows names the sentinel.
const ColunaPasso COLUNAS_FISCAL[] = {
    // the buyer a fiscal rule looks at: line of business and person kind
    {"AUGC0301", "RAMO VARCHAR(5)"},
    {"AUGC0301", "PESSOA_FISICAOUJURIDICA VARCHAR(1)"},
    // the partner of a return
    {"AUGC0501", "FJUR_FIS VARCHAR(1)"},
    {"AUGC0501", "FIE VARCHAR(20)"},
    // company options of the item rules: negative stock, the code a typed product text is
    {"EA", "ACEITA_NEGATIVO VARCHAR(1)"},
    {"EA", "I_ITENS_NF VARCHAR(1)"},
    // the price a document's items take (1: the previous sale price)
    {"ACEM1401", "ORDEM_COMPRA INTEGER"},
    // what a document and its items read on their way to the save: the operation's base share and FUNRURAL
    // rate, the delivery state of the sharing decision, the header's ICMS and IPI bases
    {"AFVC0901", "PERC_CALC DOVALOR"},
    {"AFVC0901", "FUNRURAL DOVALOR"},
    {"AUGC0301", "ESTADO_ENTREGA VARCHAR(2)"},
    {"ACEM1401", "BCI DOVALOR"},
    {"ACEM1401", "RBCIIPI DOVALOR"},
};

// Triggers whose text changed after databases got them: each creator replaces a text without its mark. Appended in
// order; they count in the sentinel's name, so a database that ran a shorter list runs the step again.
void (*const GATILHOS_FISCAL[])(Esquema&) = {
    // the lot movement compares the operation by its integer value
    &VerificarTriggerAUGC50NS,
    // and keeps a kind it does not map ('0', 'C') as the operation has it
    &VerificarTriggerAUGC50NS,
};

constexpr const char* GERADOR_DEVOLUCAO = "GEN_DECODIGO";
constexpr const char* TABELA_SENTINELA_FISCAL = "EA";
QString CampoSentinelaFiscal()
{
    return "UGATUALIZAFIS" + QString::number(std::size(COLUNAS_FISCAL) + std::size(GATILHOS_FISCAL));
}

qint64 Escalar(Esquema& e, const QString& sql)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        const qint64 v = q.IsEmpty() ? 0 : q.Fields(0).AsLargeInt();
        q.Close();
        return v;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.AtualizacaoFiscal", &ex);
        return 0;
    }
}

// The return numbering: made when missing, and never behind the highest return stored.
void NumeracaoDevolucao(Esquema& e)
{
    if (e.ExisteTabela("ADEC01DE") != Existencia::Sim)
        return;
    const qint64 maior = Escalar(e, "select coalesce(max(DECODIGO), 0) from ADEC01DE");
    if (!e.ExisteGenerator(GERADOR_DEVOLUCAO)) {
        if (e.ExecutaScriptSQL(QString("CREATE GENERATOR %1; SET GENERATOR %1 TO %2;")
                                   .arg(GERADOR_DEVOLUCAO)
                                   .arg(maior)))
            e.CommitRetaining();
        return;
    }
    if (Escalar(e, QString("select gen_id(%1, 0) from rdb$database").arg(GERADOR_DEVOLUCAO)) < maior &&
        e.ExecutaScriptSQL(QString("SET GENERATOR %1 TO %2;").arg(GERADOR_DEVOLUCAO).arg(maior)))
        e.CommitRetaining();
}

void AtualizacaoFiscal(Esquema& e, bool /*force*/)
{
    Rastro r(e, "AtualizacaoFiscal");
    CriarColunasPorTabela(e, std::begin(COLUNAS_FISCAL), std::end(COLUNAS_FISCAL));
    NumeracaoDevolucao(e);
    e.DescartarCatalogo();
    for (auto criar : GATILHOS_FISCAL)
        criar(e);
    e.DescartarCatalogo();
    e.CriarCampoTabela(TABELA_SENTINELA_FISCAL, CampoSentinelaFiscal() + " VARCHAR(1)", "Colunas do fiscal aplicadas");
}

bool PortaoFiscal(Esquema& e) { return !e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_FISCAL, CampoSentinelaFiscal()); }

const DefinePasso registroFiscal{"AtualizacaoFiscal", &AtualizacaoFiscal, {}, &PortaoFiscal};
const DefineSentinela sentinelaFiscal{"AtualizacaoFiscal", &CampoSentinelaFiscal};

} // namespace

} // namespace schema
