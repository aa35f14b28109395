// AtualizacaoFaturamento: what the invoicing window reads and locks: the header's volume count, the lock row
// of a series' numbering (ACEM14TRAVA) and the load-sequence numbering of sales orders (GEN_VESEQCONTCARGA),
// set at the highest sequence an older database holds. Its list is data; the sentinel, written last, is a
// column of EA named by the length of the list, as the fiscal step's.
#include "Atualizacao.h"
#include "Quadros.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "platform/db/Query.h"
#include <QString>
#include <exception>
#include <iterator>

namespace schema {

namespace {

// Appended in order; the number of rows names the sentinel.
const ColunaPasso COLUNAS_FATURAMENTO[] = {
    {"ACEM1401", "QTDE_VOLUMES DOVALOR"},
};

constexpr const char* GERADOR_CARGA = "GEN_VESEQCONTCARGA";
// The balance rows of returned raw material are numbered by a generator, set at the highest code held.
constexpr const char* GERADOR_BALANCO = "GEN_MECOCODIGO";

// Generators created set at the largest value their table holds.
struct GeradorPasso {
    const char* gerador;
    const char* maior;
};
const GeradorPasso GERADORES_FATURAMENTO[] = {
    {GERADOR_CARGA, "select coalesce(max(VESEQCONTCARGA), 0) from AVEC8501"},
    {GERADOR_BALANCO, "select coalesce(max(MECOCODIGO), 0) from ACEM14MECO"},
};

constexpr const char* TABELA_SENTINELA_FATURAMENTO = "EA";
// Named by the rows of both lists: a database that ran a shorter list runs the step again.
QString CampoSentinelaFaturamento()
{
    const size_t n = std::size(COLUNAS_FATURAMENTO) + std::size(GERADORES_FATURAMENTO);
    return "UGATUALIZAFAT" + QString::number(n);
}

qint64 MaiorValor(Esquema& e, const char* sql)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        const qint64 v = q.IsEmpty() ? 0 : q.Fields(0).AsLargeInt();
        q.Close();
        return v;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.AtualizacaoFaturamento", &ex);
        return 0;
    }
}

void AtualizacaoFaturamento(Esquema& e, bool /*force*/)
{
    Rastro r(e, "AtualizacaoFaturamento");
    CriarColunasPorTabela(e, std::begin(COLUNAS_FATURAMENTO), std::end(COLUNAS_FATURAMENTO));
    if (e.ExisteTabela("ACEM14TRAVA") != Existencia::Sim)
        CriarTabelaACEM14TRAVA(e);
    for (const GeradorPasso& g : GERADORES_FATURAMENTO)
        if (!e.ExisteGenerator(g.gerador) &&
            e.ExecutaScriptSQL(
                QString("CREATE GENERATOR %1; SET GENERATOR %1 TO %2;").arg(g.gerador).arg(MaiorValor(e, g.maior))))
            e.CommitRetaining();
    e.DescartarCatalogo();
    e.CriarCampoTabela(TABELA_SENTINELA_FATURAMENTO, CampoSentinelaFaturamento() + " VARCHAR(1)",
                       "Colunas do faturamento aplicadas");
}

bool PortaoFaturamento(Esquema& e)
{
    return !e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_FATURAMENTO, CampoSentinelaFaturamento());
}

const DefinePasso registroFaturamento{"AtualizacaoFaturamento", &AtualizacaoFaturamento, {}, &PortaoFaturamento};
const DefineSentinela sentinelaFaturamento{"AtualizacaoFaturamento", &CampoSentinelaFaturamento};

} // namespace

} // namespace schema
