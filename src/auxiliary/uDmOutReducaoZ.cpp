// Z reductions of the fiscal printer: the staged days of an import, their breakdown by tax situation and rate,
// and the day's consumer-sale documents they are checked against.
#include "auxiliary/uDmOut.h"
#include "core/uSQL.h"
#include "core/uSessao.h"

namespace {

// Describes one column for both Declara and Mascaras, so its declaration and its format come from
// the same line.
struct CampoRZ {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    bool valor;   // money mask
};
using F = db::FieldType;

const CampoRZ camposPreRedZ[] = {
    {"RZTMCODIGO", F::ftInteger, 0, "Sequência", false},
    {"RZTMID", F::ftString, 1, "Identificador", false},
    {"RZTMCFCODIGO", F::ftInteger, 0, "Código Configuração", false},
    {"RZTMREG", F::ftString, 4, "Registro", false},
    {"RZTMDTDOC", F::ftDateTime, 0, "Data", false},
    {"RZTMCRO", F::ftInteger, 0, "Pos. Contador Reinício", false},
    {"RZTMCRZ", F::ftInteger, 0, "Pos. Contador Red. Z", false},
    {"RZTMNUMCOOFIN", F::ftInteger, 0, "Nº C.  Ordem Operação", false},
    {"RZTMGTFIN", F::ftFloat, 0, "Vlr. Grande Total Final", true},
    {"RZTMVLBRT", F::ftFloat, 0, "Vlr. Venda Bruta", true},
    {"RZTMVLPIS", F::ftFloat, 0, "Vlr. PIS", true},
    {"RZTMVLCOFINS", F::ftFloat, 0, "Vlr. COFINS", true},
};
// RZTMITCODIGO is the code of the day the item belongs to, so it repeats across that day's items;
// RZTMITSEQUENCIA tells them apart and sets their order.
const CampoRZ camposPreRedZIt[] = {
    {"RZTMITCODIGO", F::ftInteger, 0, "Sequência", false},
    {"RZTMITSEQUENCIA", F::ftInteger, 0, "Item", false},
    {"RZTMITCST", F::ftString, 11, "Cód. Sit. Tributária", false},
    {"RZTMITALIQICMS", F::ftFloat, 0, "Alíquota ICMS", true},
    {"RZTMITVALOR", F::ftFloat, 0, "Valor do Item", true},
};
// CANCELADO is not listed here: the query computes it, and LigaReducaoZ declares it separately.
const CampoRZ camposRzSaidas[] = {
    {"DOCUMENTO", F::ftInteger, 0, "Documento", false},
    {"COD_CLI", F::ftString, 5, "Cód. Cliente", false},
    {"SERIE_DOC", F::ftString, 2, "Série", false},
    {"OPERACAO_DOC", F::ftString, 5, "Operação", false},
    {"OPERACAOP", F::ftString, 2, "Situação Operação", false},
    {"DATA", F::ftDateTime, 0, "Data", false},
    {"TOTAL_DOC", F::ftFloat, 0, "Total do Documento", true},
};

// The array is taken by reference so that its length N is deduced and no count has to be kept in
// step with the lists.
template <size_t N>
void Declara(db::Query& q, const CampoRZ (&campos)[N])
{
    for (const CampoRZ& c : campos)
        q.AddField(c.nome, c.tipo, c.tamanho).DisplayLabel = QString::fromUtf8(c.rotulo);
}

// Called from AfterOpen. A column the dataset doesn't have is skipped, as FindField gives null for
// it.
template <size_t N>
void Mascaras(db::DataSet& q, const CampoRZ (&campos)[N])
{
    for (const CampoRZ& c : campos)
        if (c.valor)
            if (db::Field* f = q.FindField(c.nome))
                f->DisplayFormat = "###,###,##0.00";
}

} // namespace

// Sets up a cascade: moving to a staged day in quPreRedZ reloads its breakdown in quPreRedZIt and
// the sales of that date in quRzSaidas.
void TdmOut::LigaReducaoZ()
{
    quPreRedZ.SetSQLText("select * from ACEM14RZTM where 1=1 order by RZTMDTDOC, RZTMCODIGO");
    Declara(quPreRedZ, camposPreRedZ);
    DeclararQuery(quPreRedZ);
    quPreRedZ.AfterOpen = [](db::DataSet& ds) {
        Log("[quPreRedZOpen]", "***FIM");
        Mascaras(ds, camposPreRedZ);
    };
    // With no staged day there is no row to read, so the breakdown is asked for code 0 and the
    // sales for an empty date. Both are still reopened, so the rows of the previous day don't stay
    // on screen.
    quPreRedZ.AfterScroll = [this](db::DataSet& ds) {
        const bool vazio = ds.IsEmpty();
        CarregarPreITReducao(vazio ? 0 : ds.FieldByName("RZTMCODIGO").AsInteger());
        quRzSaidas.Close();
        // The time is cut to midnight here and the query casts both sides to a date, so a sale
        // made at 18:30 still matches its day.
        quRzSaidas.ParamByName("DATA").SetAsDateTime(vazio ? QDateTime() : QDateTime(ds.FieldByName("RZTMDTDOC").AsDateTime().date(), QTime(0, 0)));
        quRzSaidas.Open();
    };

    quPreRedZIt.SetSQLText("select * from ACEM14RZTMIT where RZTMITCODIGO = :RZTMITCODIGO order by RZTMITSEQUENCIA");
    Declara(quPreRedZIt, camposPreRedZIt);
    DeclararQuery(quPreRedZIt);
    quPreRedZIt.AfterOpen = [](db::DataSet& ds) { Mascaras(ds, camposPreRedZIt); };

    // Takes only series '03'. Cancelled documents, those with OPERACAOP 'CA', stay in the list and
    // are marked in words; the others get a single blank.
    quRzSaidas.SetSQLText("select DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, OPERACAOP, DATA, TOTAL_DOC,\n"
                          "  cast(case when OPERACAOP = 'CA' then 'Cancelado' else ' ' end as varchar(9)) as CANCELADO\n"
                          "from ACEM1401 where SERIE_DOC = '03' and cast(DATA as date) = cast(:DATA as date)\n"
                          "order by DOCUMENTO");
    Declara(quRzSaidas, camposRzSaidas);
    quRzSaidas.AddField("CANCELADO", F::ftString, 9).DisplayLabel = "Situação";
    DeclararQuery(quRzSaidas);
    quRzSaidas.AfterOpen = [](db::DataSet& ds) { Mascaras(ds, camposRzSaidas); };

    // CFFilial and CFCaixa get 2 characters, the other two 5. The names are compared as
    // QLatin1String because comparing the char pointers would test addresses, not text.
    for (const char* c : {"CFOpCodigo", "CFClCodigo", "CFFilial", "CFCaixa"})
        cdsConfiguracao.AddField(c, F::ftString, QLatin1String(c) == QLatin1String("CFFilial") ||
                                                         QLatin1String(c) == QLatin1String("CFCaixa") ? 2 : 5);
}

// Loads the staged days from inicio to fim, both included. The upper bound is "before the day
// after fim": for the 1st to the 31st it asks for dates before the 1st of the next month, so a row
// stamped late on the 31st is still found. The old filter is cleared first, so that the range
// replaces the previous one.
void TdmOut::CarregarPreReducao(const QDate& inicio, const QDate& fim)
{
    quPreRedZ.Close();
    TdmGlobal::LimpaFiltro(quPreRedZ);
    TdmGlobal::AlocaFiltro("RZTMDTDOC >= " + DateToSQL(inicio) + " and RZTMDTDOC < " +
                               DateToSQL(fim.addDays(1)),
                           quPreRedZ);
    quPreRedZ.Open();
}

// The text never changes; only the parameter does, between a close and a reopen. AfterScroll calls
// this for each day the user moves to, with 0 when there is none.
void TdmOut::CarregarPreITReducao(int codigo)
{
    quPreRedZIt.Close();
    quPreRedZIt.ParamByName("RZTMITCODIGO").SetAsInteger(codigo);
    quPreRedZIt.Open();
}
