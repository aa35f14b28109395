// The small registers of the auxiliary data module: the variable quotes of a currency, the company's state
// registrations, the identifier texts, the NCM classifications and the formulas, with the grid windows three of
// them open in; and the field rows, placement and post-time keys the registers' areas share.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uContextoNS.h"
#include "core/uDrvDev.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

using F = db::FieldType;

// Handed to NumeraAoGravar by NumeraNaGravacao, so the registers that take their number while
// saving share one wording.
const char* const cadAvisoCodigoTomado = "Código já utilizado por outro usuário. Grave novamente.";

// QVariantList::value returns an invalid QVariant past the end of the list, so an argument left
// out reads as an empty string instead of failing. The windows below give empty text a meaning of
// its own.
QString cadTexto(const QVariantList& a, int i) { return a.value(i).toString(); }

// These statements are constants because each is used twice: listed in cadInstrucoes and set on a
// query when its window or loader runs. Editing the constant keeps both uses identical.
const char* const cadSQLIdTipo = "select * from AUGC72ID where IDID = :IDID";
const char* const cadSQLIEEmpresa = "select * from EAIE where EACODIGO = :EACODIGO";
const char* const cadSQLCotacoes = "select * from AGPC76MOIT where MOMOEDA = :MOMOEDA and MOPERIODO = :MOPERIODO "
                                   "order by MOITDATA desc, MOITHORA desc";

const RegistroInstrucoes cadInstrucoes{"TdmOut.Cadastros", [] {
    return QStringList{cadSQLIdTipo, cadSQLIEEmpresa, cadSQLCotacoes};
}};

// The value is irrelevant; initialising this constant runs the lambda, which registers the three
// windows under their names during static initialisation. Each handler unpacks its text arguments
// by position, in the order of the declared list, and returns an empty QVariant because the
// windows yield no result.
const bool cadEntradas = [] {
    AcrescentarEntradaOut({"AbreCadastroIdentificador", {"tipo:texto"}, [](QVariantList& a) {
                               AbreCadastroIdentificador(cadTexto(a, 0));
                               return QVariant();
                           }});
    AcrescentarEntradaOut({"AbreCadastroEAIE", {"empresa:texto"}, [](QVariantList& a) {
                               AbreCadastroEAIE(cadTexto(a, 0));
                               return QVariant();
                           }});
    AcrescentarEntradaOut({"AbreMoedaCotacaoVariavel", {"moeda:texto", "periodo:texto"}, [](QVariantList& a) {
                               AbreMoedaCotacaoVariavel(cadTexto(a, 0), cadTexto(a, 1));
                               return QVariant();
                           }});
    return true;
}();

// The current currency row of the finance part (MOEDA, ANO_MES, D01); null while it is not there.
db::DataSet* cadMoedaCorrente()
{
    // A closed or empty quMoeda counts as no row at all, so callers need only test the pointer
    // before reading fields.
    db::DataSet* ds = dmGlobal ? dmGlobal->DataSetPorNome("quMoeda") : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? ds : nullptr;
}

} // namespace

// ---------------------------------------------------------------- shared by the registers' areas

void ConectaQueryOut(db::Query& q)
{
    // dmGlobal is dereferenced without a test, so it must exist before a query is connected. All
    // queries connected here share its one database and transaction.
    q.SetDatabase(&dmGlobal->Database1);
    q.SetTransaction(&dmGlobal->IBTransaction1);
}

// Chains numbering onto the BeforePost already present, so call it after the query's own
// BeforePost is assigned; assigning that event later would drop this step. The number is taken
// again at post even if OnNewRecord gave one: if a new record showed 42 because the highest code
// was 41, and the highest read at post is 42, it is saved as 43.
void NumeraNaGravacao(db::Query& q, std::function<void(db::DataSet&)> numerar)
{
    // The old handler is copied before the event is replaced. Reading q.BeforePost inside the
    // lambda would find the lambda itself and recurse.
    auto antes = q.BeforePost;
    q.BeforePost = [antes, numerar](db::DataSet& ds) {
        if (antes)
            antes(ds);
        // Only inserts are numbered; an edited row must keep the key it was stored with.
        if (ds.State() == db::DataSetState::dsInsert)
            numerar(ds);
    };
    NumeraAoGravar(q, numerar, 1, cadAvisoCodigoTomado);
}

QVariant ValorCorrenteOut(const QString& dataset, const QString& campo)
{
    // With no dmGlobal a null dataset is passed on, which the other overload answers with an
    // invalid QVariant.
    return ValorCorrenteOut(dmGlobal ? dmGlobal->DataSetPorNome(dataset) : nullptr, campo);
}

QVariant ValorCorrenteOut(db::DataSet* ds, const QString& campo)
{
    // The pointer is tested first because the later tests dereference it. An unknown field name is
    // treated like a missing row, so a caller gets an invalid QVariant in each of these cases.
    if (!ds || !ds->Active() || ds->IsEmpty() || !ds->FindField(campo))
        return {};
    return ds->FieldByName(campo).AsVariant();
}

void AvisaErroSQLOut(const QString& texto)
{
    // With bDetectarErroSQL off the text is dropped silently.
    if (bDetectarErroSQL)
        MostraAviso(texto);
}

// ---------------------------------------------------------------- the datasets

void TdmOut::LigaCadastros()
{
    // Connection comes first, then each block below sets the SQL, declares the fields, links the
    // writing and finally assigns events. The column list returned by DeclaraCamposOut feeds
    // LigaGravacaoColunas, so a field added to the declaration also reaches that call.
    for (QueryOut* q : {&quMoedaVar, &quEmpIE, &quId, &quNCM, &quFormula})
        ConectaQueryOut(*q);

    quMoedaVar.SetSQLText("select * from AGPC76MOIT");
    const QStringList colunasMoeda = DeclaraCamposOut(
        quMoedaVar, {{"MOITCODIGO", F::ftInteger, 0, "Código"},
                     {"MOMOEDA", F::ftString, 2, "Moeda"},
                     {"MOPERIODO", F::ftString, 6, "Período"},
                     {"MOITCOTACAO", F::ftFloat, 0, "Cotação", "###,###,##0.0000"},
                     {"MOITQUANTIDADE", F::ftFloat, 0, "Qtde. Comprada", "###,###,##0.00"},
                     {"MOITDATA", F::ftDate, 0, "Data"},
                     {"MOITHORA", F::ftDateTime, 0, "Hora", "HH:MM"}});
    LigaGravacaoColunas(quMoedaVar, usMoedaVar, "AGPC76MOIT", colunasMoeda, {"MOITCODIGO"});
    DeclararQuery(quMoedaVar, {.ganchoAoExcluir = false});
    quMoedaVar.OnNewRecord = [this](db::DataSet& ds) {
        // Runs before the assignments below, so the quote copied from D01 is the value that
        // stands.
        dm_.ZerarFloatField(ds);
        // Without a current currency row these three fields are skipped, while date, time and code
        // are still filled.
        if (db::DataSet* moeda = cadMoedaCorrente()) {
            ds.FieldByName("MOMOEDA").SetAsString(moeda->FieldByName("MOEDA").AsString());
            ds.FieldByName("MOPERIODO").SetAsString(moeda->FieldByName("ANO_MES").AsString());
            ds.FieldByName("MOITCOTACAO").SetAsFloat(moeda->FieldByName("D01").AsFloat());
        }
        ds.FieldByName("MOITDATA").SetAsDate(QDate::currentDate());
        ds.FieldByName("MOITHORA").SetAsDateTime(QDateTime::currentDateTime());
        // The code comes from a generator, read through the one-row system table RDB$DATABASE.
        // Generators work outside transactions, so each new record consumes a number even if it is
        // abandoned, and gaps are normal. That is why this query needs no NumeraNaGravacao.
        ds.FieldByName("MOITCODIGO")
            .SetAsInteger(dm_.CarregaNumeroInteiro("gen_id(GEN_MOITCodigo, 1)", "RDB$DATABASE", ""));
    };
    quMoedaVar.BeforePost = [](db::DataSet& ds) {
        // The period is derived from the quote's date: 15 March 2024 gives "202403". It replaces
        // the period OnNewRecord copied, so changing the date moves the quote to another month;
        // the comparison with ANO_MES only decides whether the notice is shown.
        const QString periodo = ds.FieldByName("MOITDATA").AsDateTime().date().toString("yyyyMM");
        if (db::DataSet* moeda = cadMoedaCorrente(); moeda && moeda->FieldByName("ANO_MES").AsString() != periodo)
            MostraAviso("Data informada difere do período da moeda.");
        ds.FieldByName("MOPERIODO").SetAsString(periodo);
    };

    quEmpIE.SetSQLText("select * from EAIE");
    const QStringList colunasIE = DeclaraCamposOut(quEmpIE, {{"EAIECODIGO", F::ftInteger, 0, "Sequência"},
                                                             {"EACODIGO", F::ftString, 2, "Código Empresa"},
                                                             {"EAIEESTADO", F::ftString, 2, "Estado"},
                                                             {"EAIEINSCRICAO", F::ftString, 20, "Inscrição Estadual"}});
    LigaGravacaoColunas(quEmpIE, usEmpIE, "EAIE", colunasIE, {"EAIECODIGO"});
    DeclararQuery(quEmpIE, {.ganchoAoFechar = false, .ganchoAoExcluir = false});
    // Assigned before NumeraNaGravacao below, which wraps it: the company is filled first, then
    // the sequence. Edited rows keep their company.
    quEmpIE.BeforePost = [this](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("EACODIGO").SetAsString(dm_.ParamEmpresa("CODIGO"));
    };
    NumeraNaGravacao(quEmpIE, [this](db::DataSet& ds) {
        // The sequence runs over the whole table, not per company: if the highest is 7, the next
        // row gets 8 whichever company it belongs to.
        ds.FieldByName("EAIECODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(EAIECODIGO)", "EAIE", "") + 1);
    });

    quId.SetSQLText("select * from AUGC72ID");
    const QStringList colunasId = DeclaraCamposOut(quId, {{"IDCODIGO", F::ftInteger, 0, "Código"},
                                                          {"IDID", F::ftString, 1, "ID"},
                                                          {"IDCARACTER", F::ftString, 2, "Caracter"},
                                                          {"IDTEXTO", F::ftString, 100, "Texto"},
                                                          {"IDDIAS", F::ftInteger, 0, "Dias"}});
    quId.FieldByName("IDDIAS").Required = true;
    LigaGravacaoColunas(quId, usId, "AUGC72ID", colunasId, {"IDCODIGO"});
    DeclararQuery(quId, {.ganchoAoExcluir = false});
    // Shared by OnNewRecord, which lets the user see a provisional code, and by the numbering at
    // post, which settles it.
    auto numeraId = [this](db::DataSet& ds) {
        ds.FieldByName("IDCODIGO").SetAsInteger(dm_.MaximoDado("IDCODIGO", "AUGC72ID", "", "") + 1);
    };
    quId.OnNewRecord = [this, numeraId](db::DataSet& ds) {
        numeraId(ds);
        // IdentificadorCorrente is set by AbreCadastroIdentificador, so a row added in a filtered
        // window starts with the type being shown. When the window lists all types, it starts
        // empty.
        ds.FieldByName("IDID").SetAsString(IdentificadorCorrente);
        // IDDIAS is declared required above, so a new row starts at 0 rather than null.
        ds.FieldByName("IDDIAS").SetAsInteger(0);
    };
    NumeraNaGravacao(quId, numeraId);

    quNCM.SetSQLText("select * from ACEC15NC");
    const QStringList colunasNCM = DeclaraCamposOut(quNCM, {{"NCCODIGO", F::ftString, 15, "Código", nullptr, "9999.99.99;1;_"},
                                                            {"NCDESCRICAO", F::ftString, 50, "Descrição"},
                                                            {"NCIPI", F::ftFloat, 0, "% IPI", "###,###,##0.00"},
                                                            {"NCII", F::ftFloat, 0, "% Índice Imp.", "###,###,##0.00"},
                                                            {"NCCUSTO", F::ftFloat, 0, "Custo", "###,###,##0.00"}});
    LigaGravacaoColunas(quNCM, usNCM, "ACEC15NC", colunasNCM, {"NCCODIGO"});
    DeclararQuery(quNCM, {.porNome = true, .aposGravar = [](db::DataSet&) { AposGravarVendasCotado(); }});
    quNCM.OnNewRecord = [](db::DataSet& ds) {
        for (const char* c : {"NCIPI", "NCII", "NCCUSTO"})
            ds.FieldByName(c).SetAsFloat(0);
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    quNCM.BeforePost = [this](db::DataSet& ds) {
        // Trimmed first, so a description made only of spaces counts as missing.
        if (ds.FieldByName("NCDESCRICAO").AsString().trimmed().isEmpty())
            MostraErro("Preenchimento da Descrição obrigatório");
        // The code is typed by the user rather than numbered, hence the duplicate test. It is
        // limited to inserts because an edited row is already in the table and would be counted as
        // its own duplicate.
        if (ds.State() == db::DataSetState::dsInsert &&
            dm_.ContadorDados("NCCODIGO", "ACEC15NC", ds.FieldByName("NCCODIGO").AsString()) > 0)
            MostraErro("Código já inserido!");
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };

    quFormula.SetSQLText("select * from AUGC55CF");
    const QStringList colunasFormula = DeclaraCamposOut(quFormula, {{"CFCODIGO", F::ftInteger, 0, "Código"},
                                                                    {"CFDESCRICAO", F::ftString, 100, "Descrição"},
                                                                    {"CFFORMULA", F::ftMemo, 0, "Fórmula"}});
    LigaGravacaoColunas(quFormula, usFormula, "AUGC55CF", colunasFormula, {"CFCODIGO"});
    DeclararQuery(quFormula, {.ganchoAoExcluir = false, .porNome = true});
    auto numeraFormula = [this](db::DataSet& ds) {
        // The maximum arrives as a double, so it is truncated to a whole number before adding one:
        // 12.0 gives 13.
        const double maior = dm_.CarregaNumero("max(CFCODIGO)", "AUGC55CF", "", &dm_.quExec);
        ds.FieldByName("CFCODIGO").SetAsInteger(int(std::trunc(maior)) + 1);
    };
    quFormula.OnNewRecord = numeraFormula;
    NumeraNaGravacao(quFormula, numeraFormula);
}

void TdmOut::CarregaEmpIE(const QString& empresa)
{
    // Closed before its SQL changes, then reopened, so calling this again reloads the rows. An
    // empty company lists every registration; the parameter exists only in the filtered statement
    // and is bound only for it.
    quEmpIE.Close();
    quEmpIE.SetSQLText(empresa.isEmpty() ? QString("select * from EAIE")
                                         : QString(cadSQLIEEmpresa));
    if (!empresa.isEmpty())
        quEmpIE.ParamByName("EACODIGO").SetAsString(empresa);
    quEmpIE.Open();
}

// ---------------------------------------------------------------- the grid windows

void AbreCadastroIdentificador(const QString& tipo)
{
    TraceScope t("[AbreCadastroIdentificador]");
    CriarDataOut();
    db::Query& q = dmOut->quId;
    // Built before the query opens, with no window yet, so its destructor also runs if opening or
    // creating the window fails. The window is stored in it once created.
    LiberaJanelaGrade libera{nullptr, &q};
    // Must be set before the window is shown, since quId reads it whenever a record is added.
    dmOut->IdentificadorCorrente = tipo;
    q.Close();
    q.SetSQLText(tipo.isEmpty() ? QString("select * from AUGC72ID")
                                : QString(cadSQLIdTipo));
    if (!tipo.isEmpty())
        q.ParamByName("IDID").SetAsString(tipo);
    q.Open();
    libera.f = NovaJanelaGrade({tpdComposicaoGenerica, "Identificadores", 360, janPopupGeral,
                                {{"IDCARACTER", "", 50}, {"IDTEXTO", "", 200}}},
                               &q);
    libera.f->ShowModal();
}

void AbreCadastroEAIE(const QString& empresa)
{
    TraceScope t("[AbreCadastroEAIE]");
    CriarDataOut();
    LiberaJanelaGrade libera{nullptr, &dmOut->quEmpIE};
    dmOut->CarregaEmpIE(empresa);
    libera.f = NovaJanelaGrade({tpdComposicaoGenerica, "IE da Empresa Código " + empresa, 360, janPopupGeral,
                                {{"EAIEESTADO", "", 50}, {"EAIEINSCRICAO", "", 200}}},
                               &dmOut->quEmpIE);
    libera.f->ShowModal();
}

void AbreMoedaCotacaoVariavel(const QString& moeda, const QString& periodo)
{
    TraceScope t("[AbreMoedaCotacaoVariavel]");
    if (moeda.isEmpty())
        MostraAviso("Selecione uma moeda válida!", true);
    CriarDataOut();
    db::Query& q = dmOut->quMoedaVar;
    LiberaJanelaGrade libera{nullptr, &q};
    q.Close();
    // Newest quotes come first: 14:30 on the 10th precedes 09:00 on the 10th, which precedes
    // anything on the 9th. Both parameters are always bound, so unlike the other two windows this
    // one has no form that lists everything.
    q.SetSQLText(cadSQLCotacoes);
    q.ParamByName("MOMOEDA").SetAsString(moeda);
    q.ParamByName("MOPERIODO").SetAsString(periodo);
    q.Open();
    libera.f = NovaJanelaGrade({tpdComposicaoGenerica, "Cotação Variável de Moeda", 0, janPopupGeral,
                                {{"MOITCOTACAO", ""}, {"MOITDATA", ""}, {"MOITHORA", ""}, {"MOITQUANTIDADE", ""}}},
                               &q);
    // ShowModal returns only when the window closes, so libera stays in scope for as long as the
    // grid is using the query.
    libera.f->ShowModal();
}
