// The due-date tables linked to a customer (AUGC03CLTV joined with AFVT0101).
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uSQL.h"
#include <QString>
#include <QStringList>
#include <vector>

using namespace parceiros;

namespace {

// The due-date table's columns, read only through the join (their types come from the table).
const char* const colunasTabela[] = {
    "CODIGO", "QUANTAS_VEZES", "DIA__INICIAL", "DIA_VARIAVEIL", "DIAS_3_MENSALIDADE", "TP_FATURAMENTO",
    "VALOR_MINIMO", "DP_DOC", "MENSAGEM", "BOLETO", "OBSERVACAO_DA_TABELA", "MEDIA_DD", "DESCRICAO", "ACRESCIMO",
    "DESCONTO", "PARCELA_VAR1", "PARCELA_VAR2", "PARCELA_VAR3", "VENCIMENTO_VAR1", "VENCIMENTO_VAR2",
    "VENCIMENTO_VAR3", "MOSTRAR_DESDOBRAMENTO", "BCCODIGO", "TVINTERNET", "TVACRESCIMOPARCELA", "TVDESCONTOPARCELA",
    "TVCUPOMFISCAL", "OFCODIGO", "TVFINALIDADE", "TVMOSTRADESCRICAO", "TVMANUAL", "TVMANUALDIAS", "TVQUITARPARCELA",
    "TVPARCELAVAR4", "TVVENCIMENTOVAR4", "UGORIGINADO", "UGMODIFICADO", "TVTIPODOCUMENTO", "TVVALORMAXIMO",
    "TVRECIBO", "TVARQCONDICAO", "TVCUSTOFINANCEIRO", "TVCREDITO", "TVCAMPODESCONTO", "TVDIAFIXO", "TVDIASEMANA",
    "TVTIPOESPECIFICO", "MGCODIGO", "PVCOMISSAO", "IDCODIGO"};

// The select and join are shared by the opening query and the single-row statement given to
// MontaAtualizacao. LigarRegrasCliTab appends a different where clause to each, so this list must
// stay without one.
const QStringList sqlCliTab{"Select cltv.*, tv.*", "from augc03cltv cltv",
                            "join afvt0101 tv on tv.codigo = cltv.tvcodigo"};

} // namespace

namespace parceiros {

// Builds the definitions on the first call and hands out the same list afterwards, so a reference
// to it stays valid. The link's own columns come first and the joined ones follow.
const std::vector<CampoDef>& CamposCliTab()
{
    static const std::vector<CampoDef> c = [] {
        std::vector<CampoDef> r{{"CLTVCODIGO", db::FieldType::ftInteger, 0, "Código Identificador do Registro", Obrigatorio},
                                {"CLTVCODVINCULO", db::FieldType::ftString, 5, "Código Vínculo"},
                                {"CLTVTIPOVINCULO", db::FieldType::ftString, 1, "Tipo Vínculo"},
                                {"TVCODIGO", db::FieldType::ftString, 5, "Código Tabela de Vencimento"},
                                {"CLTVID", db::FieldType::ftString, 2, "ID (CT=Cliente X Tabela de Vencimento)"}};
        // NaoGravado tells the joined columns from the link's own;
        // CarregaClientesTabelasVencimento tests the same mark to lift their Required flag.
        for (const char* n : colunasTabela)
            r.push_back({n, db::FieldType::ftString, 100, "Não Disponível", NaoGravado});
        return r;
    }();
    return c;
}

// The handlers keep a reference to p's TdmGlobal, so it must outlive QuCliTab. DefineCampos runs
// before FieldByName hangs a handler on TVCODIGO, and the update object is filled before the query
// is pointed at it.
void LigarRegrasCliTab(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    db::Query& q = p.QuCliTab;
    q.SQL = sqlCliTab + QStringList{"where cltv.cltvid = :id and cltv.cltvcodvinculo = :codigoVinculo and "
                                    "cltv.cltvtipovinculo = :tipoVinculo"};
    DefineCampos(q, CamposCliTab());
    MontaAtualizacao(p.UsCliTab, "AUGC03CLTV", CamposCliTab(), {"CLTVCODIGO"},
                     sqlCliTab + QStringList{"where cltv.CLTVCODIGO = :CLTVCODIGO"});
    q.UpdateObject = &p.UsCliTab;
    LigarTraceAbertura(q);
    // A new link takes its id, kind and linked code from the DefaultExpression values left by the
    // last load, after the numeric fields are zeroed.
    q.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarNumericField(ds);
        for (const char* c : {"CLTVID", "CLTVTIPOVINCULO", "CLTVCODVINCULO"})
            ds.FieldByName(c).SetAsString(ds.FieldByName(c).DefaultExpression);
    };
    // A changed table code fetches its description by a separate lookup, because the join is not
    // run again while the row is being edited.
    q.FieldByName("TVCODIGO").OnChange = [&dm](db::Field& f) {
        f.Owner().FieldByName("DESCRICAO").SetAsString(
            dm.CarregaDado("Descricao", "afvt0101", " where codigo=" + StrToSQL(f.AsString())));
    };
    // Blank link columns are refused first, then an unknown table. The key is drawn last, so a
    // refused row takes no number.
    q.BeforePost = [&dm](db::DataSet& ds) {
        if (Texto(ds, "CLTVID").isEmpty())
            MostraAviso("Você deve informar o ID", true);
        if (Texto(ds, "CLTVCODVINCULO").isEmpty())
            MostraAviso("Você deve informar o código do Vinculo", true);
        if (Texto(ds, "CLTVTIPOVINCULO").isEmpty())
            MostraAviso("Você deve informar o Tipo do Vinculo", true);
        // The due-date table must exist for a link whose ID is CT: a count of 0 is refused.
        if (Texto(ds, "CLTVID") == "CT" &&
            dm.CarregaNumeroInteiro("coalesce(count(codigo),0)", "afvt0101",
                                    " where codigo=" + StrToSQL(ds.FieldByName("TVCODIGO").AsString())) <= 0)
            MostraAviso("Tabela De Vencimento Inválida.", true);
        // The key is drawn at insertion: an empty table gives 0+1 = 1, a highest key of 41 gives
        // 42. An edited row keeps its key.
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("CLTVCODIGO").SetAsInteger(
                dm.CarregaNumeroInteiro("coalesce(max(CLTVCODIGO),0)+1", "augc03cltv", ""));
    };
    for (db::DataSet::Event* e : {&q.AfterPost, &q.AfterDelete})
        *e = [&dm](db::DataSet&) {
            if (dm.IBTransaction1.InTransaction())
                dm.IBTransaction1.CommitRetaining();
        };
}

} // namespace parceiros

// Closes the query before its parameters change and reopens it with the new ones. The statement is
// traced with its values filled in before the opening, so the trace already holds it if the
// opening fails.
void TdmParceiros::CarregaClientesTabelasVencimento(const QString& id, const QString& codigoVinculo,
                                                    const QString& tipoVinculo)
{
    TraceScope t("[TdmGlobal.CarregaClientesTabelasVencimento]");
    QuCliTab.Close();
    QuCliTab.ParamByName("id").SetAsString(id);
    QuCliTab.ParamByName("tipoVinculo").SetAsString(tipoVinculo);
    QuCliTab.ParamByName("codigoVinculo").SetAsString(codigoVinculo);
    const QString sql = GetSQLtextComParametros(QuCliTab);
    t(sql);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SQL Cliente X Tab. Venc.", sql);
    QuCliTab.Open();
    // the due-date table's columns are read, never written: their keys are no requirement of a link
    for (const CampoDef& c : CamposCliTab())
        if (c.opcoes & NaoGravado)
            QuCliTab.FieldByName(c.nome).Required = false;
    // These repeat the three values the where clause filters by. OnNewRecord copies them into an
    // added row; without them BeforePost would refuse that row as blank.
    QuCliTab.FieldByName("CLTVID").DefaultExpression = id;
    QuCliTab.FieldByName("CLTVCODVINCULO").DefaultExpression = codigoVinculo;
    QuCliTab.FieldByName("CLTVTIPOVINCULO").DefaultExpression = tipoVinculo;
}
