// Fixed accounts (recurring obligations to a supplier) and the payables generated from them for a month, a
// range of months or every so many days, as open titles or provisions. Each generated payable with its
// forecast copies is a unit of its own: a failed one leaves no half payable and the run goes on.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/dmFinanceiroDesdobra.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/ui/DBGrid.h"
#include "search/uServicosPesquisa.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <utility>

using namespace financeiro;

namespace {

// Which fixed accounts each frequency serves (PFID × frequency), in the run over every account and in the
// run over the selected rows.
enum class Gerador { Nenhum, UmMes, VariosMeses, Frequencia, PeriodoSelecao, FrequenciaSelecao };
// One served combination: an account's PFID, the frequency asked for and whether the run covers
// selected grid rows, with the generator that handles it.
struct Servida {
    const char* pfid;
    const char* frequencia;
    bool selecao;
    Gerador gerador;
};
// A combination that is not listed yields Nenhum, and the run passes that account without
// generating or deleting anything. Frequency "I" is listed for both kinds, so one such run serves
// "P" accounts by month and "F" accounts by interval, while "F" leaves the "P" accounts untouched.
const Servida servidas[] = {
    {"P", "P", false, Gerador::UmMes},          {"P", "M", false, Gerador::VariosMeses},
    {"P", "I", false, Gerador::VariosMeses},    {"F", "F", false, Gerador::Frequencia},
    {"F", "I", false, Gerador::Frequencia},     {"P", "M", true, Gerador::PeriodoSelecao},
    {"F", "S", true, Gerador::FrequenciaSelecao},
};
// Linear search for an exact match on the three keys. No combination is listed twice, so the order
// of the rows has no effect; a new row must keep it that way, or the earlier one wins.
Gerador GeradorDe(const QString& pfid, const QString& frequencia, bool selecao)
{
    for (const Servida& s : servidas)
        if (pfid == s.pfid && frequencia == s.frequencia && selecao == s.selecao)
            return s.gerador;
    return Gerador::Nenhum;
}

// The day of a month ("mm/yy"), or the month's last day when it lacks that day; invalid for a bad month.
QDate DiaDoMes(int dia, const QString& mes)
{
    // The first of the month is parsed rather than the wanted day, because a day such as 31 would
    // make the text of a shorter month an invalid date.
    const QDate primeiro = TextoParaData("01/" + mes.trimmed());
    if (!primeiro.isValid())
        return {};
    // The day is held between 1 and the month's length: day 31 gives the 30th in April, and day 0
    // gives the 1st.
    return QDate(primeiro.year(), primeiro.month(), qMin(qMax(dia, 1), primeiro.daysInMonth()));
}

// One calendar month on, keeping the account's day where the month has it.
QDate ProximoMes(const QDate& d, int dia)
{
    // addMonths alone would lose the account's day after a short month: 31 January becomes 28 or
    // 29 February, and from there 28 or 29 March. Rebuilding the date from dia brings 31 March
    // back.
    const QDate n = d.addMonths(1);
    return QDate(n.year(), n.month(), qMin(qMax(dia, 1), n.daysInMonth()));
}

// Callers have no return after this call and go on to use their dates as valid ones, so it has to
// leave by an exception.
[[noreturn]] void DataInvalida(const QString& motivo)
{
    MostraErro("Data informada inválida.\r" + motivo);
}

QString Mes(const QString& t) { return t.trimmed().mid(3, 5); }   // "dd/mm/yy" → "mm/yy"

} // namespace

// ---------------------------------------------------------------- the dataset and its rules
void TdmFinanceiro::CriaFixo()
{
    // The outer join keeps a fixed account in the list even when its supplier row is not found.
    // The key is the supplier plus SEQUENCIA, so a sequence number identifies an account only
    // together with its supplier.
    MontaDataSet(dm_, quFixo, usFixo,
                 {{"select Cta.*, f.FNOME as NOMEFORNECEDOR from ACPC9601 Cta left outer join AUGC0501 f on "
                   "Cta.CODIGO_FORNECEDOR = f.FCOD"},
                  CamposFixo(), "ACPC9601", {"CODIGO_FORNECEDOR", "SEQUENCIA"}});
    quFixo.OnNewRecord = [this](db::DataSet& ds) { quFixoNewRecord(ds); };
    quFixo.BeforePost = [this](db::DataSet& ds) { quFixoBeforePost(ds); };
    quFixo.AfterPost = [this](db::DataSet& ds) { quFixoAfterPost(ds); };
    quFixo.BeforeDelete = [this](db::DataSet& ds) { quFixoBeforeDelete(ds); };
    quFixo.AfterDelete = [this](db::DataSet& ds) { quFixoAfterDelete(ds); };
    quFixo.FieldByName("CODIGO_FORNECEDOR").OnChange = [this](db::Field& f) { quFixoCODIGO_FORNECEDORChange(f); };
    quFixo.FieldByName("XCCODIGO").OnChange = [this](db::Field& f) { quFixoXCCODIGOChange(f); };
    // Changes the displayed text alone. The stored value stays "P" or "F", which is what GeradorDe
    // compares; any other value shows as empty.
    quFixo.FieldByName("PFID").OnGetText = [](db::Field& f, QString& texto, bool) {
        const QString c = f.AsString();
        texto = c == "P" ? QStringLiteral("Período") : c == "F" ? QStringLiteral("Frequencia") : QString();
    };
}

// Starting values of a new fixed account. The zero amount is deliberately not postable, since
// quFixoBeforePost refuses it until a real one is entered, and CONTA_CONTABIL "P" is what lets the
// supplier change handler look up the name.
void TdmFinanceiro::quFixoNewRecord(db::DataSet& ds)
{
    ds.FieldByName("VALOR").SetAsFloat(0);
    ds.FieldByName("DIA_VENCIMENTO").SetAsInteger(1);
    ds.FieldByName("CONTA_CONTABIL").SetAsString("P");
    ds.FieldByName("PFID").SetAsString("P");
    ds.FieldByName("PFLOCAL").SetAsString(dm_.FilialAtual());
}

void TdmFinanceiro::quFixoCODIGO_FORNECEDORChange(db::Field& f)
{
    // NOMEFORNECEDOR comes from the join when the row is read, so a supplier code typed later
    // needs its own lookup to show the matching name. A blank code, or a CONTA_CONTABIL other than
    // "P", leaves the name as it was.
    db::DataSet& ds = f.Owner();
    if (Preenchido(f.AsString()) && ds.FieldByName("CONTA_CONTABIL").AsString() == "P")
        PoeJuntada(ds, "NOMEFORNECEDOR", Valor(dm_, "select FNOME from AUGC0501 where FCOD = :C", {f.AsString()}));
}

void TdmFinanceiro::quFixoXCCODIGOChange(db::Field& f)
{
    // A blank account is accepted; a filled one has to exist in ACXC9001.
    if (Preenchido(f.AsString()) &&
        Valor(dm_, "select count(*) from ACXC9001 where CONTA = :C", {f.AsString()}).toInt() == 0)
        dm_.MostraAviso("Conta inválida!", true);
}

void TdmFinanceiro::quFixoBeforePost(db::DataSet& ds)
{
    // Written as a negated comparison so that zero, negative amounts and a not-a-number value are
    // all refused.
    const double valor = ds.FieldByName("VALOR").AsFloat();
    if (!(valor > 0))
        dm_.MostraErro(QString("Valor %1 inválido.").arg(TextoValor(valor)));
    // DIA_VENCIMENTO has two readings: the day of the month for accounts generated by month, and
    // the number of days between payables for accounts generated by interval. Both need a positive
    // value; a day beyond the month's end is cut back later by DiaDoMes and ProximoMes.
    if (!(ds.FieldByName("DIA_VENCIMENTO").AsInteger() > 0))
        dm_.MostraErro("Vencimento Inválido");
    // Sequences are numbered per supplier, on insert alone, so an edited account keeps the number
    // its payables carry in PFCODIGO. Existing numbers 1, 2 and 5 give 6; a supplier's first
    // account gets a null maximum, read as 0, and becomes 1.
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("SEQUENCIA").SetAsInteger(
            Valor(dm_, "select max(SEQUENCIA) from ACPC9601 where CODIGO_FORNECEDOR = :C",
                  {ds.FieldByName("CODIGO_FORNECEDOR").AsString()})
                .toInt() +
            1);
}

// The grid's save commits these rows (the dataset commits nothing of its own).
void TdmFinanceiro::quFixoAfterPost(db::DataSet& ds)
{
    dm_.GravaLog(IbUserName, "Alterou pagamento fixo", "Fornecedor: " + ds.FieldByName("CODIGO_FORNECEDOR").AsString(),
                 "ACPC9601", QDate::currentDate(), QTime::currentTime());
}

void TdmFinanceiro::quFixoBeforeDelete(db::DataSet& ds)
{
    // The row can no longer be read once it is deleted, so its description is kept in
    // sCodigoExcluido for the log entry that quFixoAfterDelete writes. Accounts removed by a
    // generation run pass through here too.
    sCodigoExcluido = "Fornecedor/Valor/Vcto: " + ds.FieldByName("CODIGO_FORNECEDOR").AsString() + "/" +
                      ds.FieldByName("VALOR").AsString() + "/" + ds.FieldByName("DIA_VENCIMENTO").AsString();
}

void TdmFinanceiro::quFixoAfterDelete(db::DataSet&)
{
    dm_.GravaLog(IbUserName, "Excluiu pagamento fixo", sCodigoExcluido, "ACPC9601", QDate::currentDate(),
                 QTime::currentTime());
}

// ---------------------------------------------------------------- one payable of a fixed account
void TdmFinanceiro::CPPreencherDadosContaFixa(int conta, const QString& fornecedor, const QDate& vencimento,
                                              double valor, const QString& contaCaixa, const QString& filial,
                                              const QString& observacao, bool provisao, int centroCusto)
{
    auto campo = [this](const char* c) -> db::Field& { return quPagar.FieldByName(c); };
    // The due date doubles as the document number: 15 March 2024 gives "150324". Payables of one
    // supplier due on the same day therefore share a number and are told apart by
    // SEQUENCIA_DOCUMENTO, and GerarContaAutomatica1Mes finds an earlier payable by this same
    // text.
    const QString documento = vencimento.toString("ddMMyy");
    // an edited payable keeps its key; a new one is numbered below, so the reactions propose none
    const bool inserindo = quPagar.State() == db::DataSetState::dsInsert;
    {
        // Proposals are switched off for an insert, while an edit keeps the current setting. Volta
        // puts the former value back at the end of the block, also when setting a field throws, so
        // later manual entry is not left without proposals.
        const bool propoe = std::exchange(propoeSequenciaPagar_, !inserindo && propoeSequenciaPagar_);
        struct Volta {
            bool& flag;
            bool valor;
            ~Volta() { flag = valor; }
        } volta{propoeSequenciaPagar_, propoe};
        campo("CODIGO_FORNECEDOR").SetAsString(fornecedor);
        campo("PFCODIGO").SetAsInteger(conta);
        campo("DATA_VCTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
        campo("NUMERO_DOCUMENTO").SetAsString(documento);
    }
    campo("VALOR_DCTO").SetAsFloat(valor);
    // The cast makes the maximum numeric; compared as text, "9" would rank above "10". Sequences
    // 1, 2 and 10 give 11, and a document with no rows gives 1. Branches are counted together
    // here.
    if (inserindo)
        campo("SEQUENCIA_DOCUMENTO")
        .SetAsString(QString::number(
            Valor(dm_,
                  "select coalesce(max(cast(coalesce(SEQUENCIA_DOCUMENTO, 0) as integer)), 0) from ACPC6001 where "
                  "CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO = :D",
                  {fornecedor, documento})
                .toInt() +
            1));
    // Zero or less means the account has no cost centre to pass on, and the row's present value
    // stays. A blank branch and an empty note are treated the same way below.
    if (centroCusto > 0)
        campo("CCCODIGO").SetAsInteger(centroCusto);
    campo("CONTA_CAIXA_ACESSO").SetAsString(contaCaixa);
    if (Preenchido(filial))
        campo("PGLOCAL").SetAsString(filial);
    if (!observacao.isEmpty())
        campo("OBSERVACAO").SetAsString(observacao);
    // Without provisao the SITUACAO is left as it stands; if it is null, quPagarBeforePost fills
    // it with a blank.
    if (provisao)
        campo("SITUACAO").SetAsString("V");
    const QString opcao = dm_.ParamEmpresa("CPOPCAO");
    // Read back from the row instead of taken from the parameter, because a blank filial leaves
    // whatever branch the row already had, and the queries below must match what will be stored.
    const QString local = campo("PGLOCAL").AsString();
    // Under these options the sequence restarts per branch, provided this fixed account has no
    // payable yet for the document in that branch. With sequences 1 to 3 in one branch and none in
    // another, the first numbering gives 4 and this one replaces it with 1 for the empty branch.
    if (inserindo && (opcao == "F" || opcao == "A" || opcao == "3")) {
        if (Valor(dm_,
                  "select count(*) from ACPC6001 where PFCODIGO = :P and NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR "
                  "= :C and PGLOCAL = :F",
                  {conta, documento, fornecedor, local})
                .toInt() == 0)
            campo("SEQUENCIA_DOCUMENTO")
                .SetAsString(QString::number(
                    Valor(dm_,
                          "select max(SEQUENCIA_DOCUMENTO) from ACPC6001 where NUMERO_DOCUMENTO = :D and "
                          "CODIGO_FORNECEDOR = :C and PGLOCAL = :F",
                          {documento, fornecedor, local})
                        .toString()
                        .trimmed()
                        .toInt() +
                    1));
    }
    // the payable of the same fixed account and document is replaced, not doubled
    if (inserindo && (opcao == "S" || opcao == "1" || opcao == "2"))
        Executa(dm_,
                "delete from ACPC6001 where PFCODIGO = :P and NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR = :C and "
                "PGLOCAL = :F",
                {conta, documento, fornecedor, local});
}

void TdmFinanceiro::InserirPrevisaoDaContaFixa(const QString& fornecedor, const QString& documento,
                                               const QString& filial, const QString& sequencia, int conta)
{
    // The rows with XPID 'X' are the account's forecast template, found by supplier and by the
    // account's sequence held in CPSEQUENCIA. Copies become 'P' rows with a fresh XPCODIGO and the
    // payable's document and branch, and there CPSEQUENCIA holds the payable's sequence instead.
    // An account without template rows inserts nothing.
    Executa(dm_,
            "insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPVALOR, CCCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, "
            "CPSEQUENCIA) select 'P', gen_id(GEN_XPCODIGO, 1), XCCODIGO, XPVALOR, CCCODIGO, :D, XPEMITENTE, :F, :S "
            "from ACXC94XP where XPID = 'X' and XPEMITENTE = :C and CPSEQUENCIA = :K",
            {documento, filial, sequencia, fornecedor, QString::number(conta)});
}

// quPagar opened on none of the supplier's payables, for new rows. The accounts of one supplier and filter in a
// row share the opening: what it holds since are the rows they posted, which none of them reads again.
void TdmFinanceiro::AbrePagarSemLinhas(const QString& fornecedor, const QString& condicao)
{
    // The line break keeps supplier and condition apart, so two different pairs cannot join into
    // the same key.
    const QString chave = fornecedor + '\n' + condicao;
    // The key alone is not enough: comparing the SQL text detects that quPagar was loaded with
    // another query since, and the state test keeps a row still being edited from being taken for
    // a ready dataset.
    if (quPagar.Active() && quPagar.State() == db::DataSetState::dsBrowse && chave == pagarSemLinhas_.first &&
        quPagar.SQLText() == pagarSemLinhas_.second)
        return;
    CarregaParcelasPagar(fornecedor, {}, condicao, {});
    // Taken after the load, because the SQL text to compare with next time is the one the load has
    // just set.
    pagarSemLinhas_ = {chave, quPagar.SQLText()};
}

// The current fixed account's payable on the current quPagar row (appended or edited), posted with its
// forecast copies as one unit; a failure is reported and the row cancelled.
bool TdmFinanceiro::GravaPagarFixo(const QDate& vencimento, bool provisao, const QString& observacaoPadrao)
{
    auto f = [this](const char* c) -> db::Field& { return quFixo.FieldByName(c); };
    try {
        // The flag tells quPagarBeforePost not to open a unit of its own, as the one opened below
        // already covers the save, and lets quPagarAfterPost skip its refresh. Volta restores it
        // during unwinding, so it is already back when the catch block cancels the row.
        const bool antes = std::exchange(gravaNaUnidadeFixa_, true);
        struct Volta {
            bool& flag;
            bool valor;
            ~Volta() { flag = valor; }
        } volta{gravaNaUnidadeFixa_, antes};
        // Filling the row may delete the payable it replaces, so that step belongs inside the unit
        // as well: when the post is refused, the delete is undone with it.
        UmaUnidade(dm_, "SP_PAGAR_FIXO", [&] {
            // The account's own description wins; the caller's default text serves when it is
            // empty.
            const QString observacao = f("DESCRICAO").AsString();
            CPPreencherDadosContaFixa(f("SEQUENCIA").AsInteger(), f("CODIGO_FORNECEDOR").AsString(), vencimento,
                                      f("VALOR").AsFloat(), f("XCCODIGO").AsString(), f("PFLOCAL").AsString(),
                                      observacao.isEmpty() ? observacaoPadrao : observacao, provisao,
                                      f("CCCODIGO").AsInteger());
            // The post has to come before the forecast copies, which take document, branch and
            // sequence from the row as posted, after the filling and the save rules have settled
            // them.
            quPagar.Post();
            if (dm_.ParamEmpresa("CRPREVISAOCX") == "S")
                InserirPrevisaoDaContaFixa(quPagar.FieldByName("CODIGO_FORNECEDOR").AsString(),
                                           quPagar.FieldByName("NUMERO_DOCUMENTO").AsString(),
                                           quPagar.FieldByName("PGLOCAL").AsString(),
                                           quPagar.FieldByName("SEQUENCIA_DOCUMENTO").AsString(),
                                           f("SEQUENCIA").AsInteger());
        });
        return true;
    } catch (const std::exception& e) {
        // A refused post leaves the dataset in insert or edit state. Cancelling returns it to
        // browse, which the next Append and the reuse test in AbrePagarSemLinhas count on.
        if (quPagar.State() != db::DataSetState::dsBrowse)
            quPagar.Cancel();
        // An operation the user aborted is not reported a second time. In both cases the exception
        // stops here, so the loops over months and intervals go on to their next date.
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("TdmGlobal.GerarContaAutomatica", e);
        return false;
    }
}

QString TdmFinanceiro::FiltroFilialFixo()
{
    // Conditions start with " and " because they are appended to an existing where clause. The
    // PFCODIGO condition limits the search to this account's own payables; without it, a payable
    // of the same supplier, branch and due date from another source can be the one found and
    // edited.
    QString filtro;
    const QString filial = quFixo.FieldByName("PFLOCAL").AsString();
    if (Preenchido(filial))
        filtro = " and pgLocal = " + StrToSQL(filial);
    const QString opcao = dm_.ParamEmpresa("CPOPCAO");
    if (opcao == "F" || opcao == "A" || opcao == "3")
        filtro += " and pfCodigo = " + QString::number(quFixo.FieldByName("SEQUENCIA").AsInteger());
    return filtro;
}

void TdmFinanceiro::GerarContaAutomatica1Mes(const QString& filtro, const QString& mes, bool provisao)
{
    TraceScope t("[TdmGlobal.GerarContaAutomatica1Mes]");
    const QDate vencimento = DiaDoMes(quFixo.FieldByName("DIA_VENCIMENTO").AsInteger(), mes);
    if (!vencimento.isValid())
        DataInvalida(mes);
    // The document number is the due date, so generating the same month again finds the earlier
    // payable and edits the first match instead of appending another.
    CarregaParcelasPagar(quFixo.FieldByName("CODIGO_FORNECEDOR").AsString(), vencimento.toString("ddMMyy"), filtro, {});
    if (quPagar.IsEmpty())
        quPagar.Append();
    else {
        quPagar.First();
        quPagar.Edit();
    }
    GravaPagarFixo(vencimento, provisao, {});
}

void TdmFinanceiro::GerarContaAutomaticaVariosMeses(const QString& filtro, const QString& ultimoMes,
                                                    const QString& primeiroMes, const QString& frequencia,
                                                    bool provisao, QDate& inicio, QDate& fim)
{
    TraceScope t("[TdmGlobal.GerarContaAutomaticaVariosMeses]");
    QString ultimo = ultimoMes, primeiro = primeiroMes;
    // With "I" the limits arrive as full dates and are reduced to their months, since the day
    // comes from the account. Note the parameter order: the last month precedes the first.
    if (frequencia == "I") {
        ultimo = Mes(ultimoMes);
        primeiro = Mes(primeiroMes);
    }
    const int dia = quFixo.FieldByName("DIA_VENCIMENTO").AsInteger();
    // Both limits are built with the account's own day, so the last month is included. Day 31 from
    // "01/24" to "03/24" gives 31 January, 29 February and 31 March; a first month after the last
    // gives no payable.
    inicio = DiaDoMes(dia, primeiro);
    fim = DiaDoMes(dia, ultimo);
    if (!inicio.isValid() || !fim.isValid())
        DataInvalida(primeiro + " - " + ultimo);
    // every month is a new row
    AbrePagarSemLinhas(quFixo.FieldByName("CODIGO_FORNECEDOR").AsString(), filtro + " and 1 = 0");
    for (QDate d = inicio; d <= fim; d = ProximoMes(d, dia)) {
        quPagar.Append();
        GravaPagarFixo(d, provisao, {});
    }
}

void TdmFinanceiro::GerarContaAutomaticaFrequencia(const QString& inicial, const QString& frequencia, bool provisao,
                                                   QDate& inicio, QDate& fim)
{
    TraceScope t("[TdmGlobal.GerarContaAutomaticaFrequencia]");
    // Just "I" takes the start from the text; otherwise the date the caller placed in inicio is
    // used.
    if (frequencia == "I" && Preenchido(inicial))
        inicio = TextoParaData(inicial);
    // a run without a start date is refused, not guessed
    if (!inicio.isValid() || !fim.isValid())
        DataInvalida(inicial);
    const int n = quFixo.FieldByName("DIA_VENCIMENTO").AsInteger();
    // An interval of zero or less would never carry the date past fim, and the loop below would
    // not end.
    if (n <= 0)
        return;
    AbrePagarSemLinhas(quFixo.FieldByName("CODIGO_FORNECEDOR").AsString(), " and 1 = 0");
    // The first payable falls one interval after the start, not on it: from 1 January with 10 days
    // and a limit of 31 January, the dates are 11, 21 and 31. On return inicio holds the last date
    // reached, which the run over selected rows carries on from.
    while (inicio.addDays(n) <= fim) {
        inicio = inicio.addDays(n);
        quPagar.Append();
        GravaPagarFixo(inicio, provisao, "Geração Automática de Contas a Pagar por Frequência");
    }
}

// ---------------------------------------------------------------- the runs
void TdmFinanceiro::GerarContas(const QString& periodo, const QString& tipo, const QString& frequencia,
                                const QString& inicial, ui::DBGrid* grade)
{
    TraceScope t(grade ? "[TdmGlobal.GerarContaAutomaticaUnica]" : "[TdmGlobal.GerarContaAutomatica]");
    t("Periodo:" + periodo + " Tipo:" + tipo + " Frequencia:" + frequencia + " DataInicial:" + inicial);
    QDate inicio, fim;
    // The run over selected rows takes both limits as full dates, whatever the frequency.
    if (grade) {
        inicio = TextoParaData(inicial);
        fim = TextoParaData(periodo);
        if (!inicio.isValid() || !fim.isValid())
            dm_.MostraErro("Data informada inválida.");
    } else {
        // Here the form of the start depends on the run: "mm/yy" for months, a full date
        // otherwise. It may be blank except for "M"; a generator that needs it refuses the run
        // itself.
        if (tipo == "P" && frequencia == "M")
            inicio = TextoParaData("01/" + inicial.trimmed());
        else if (Preenchido(inicial))
            inicio = TextoParaData(inicial);
        if ((frequencia == "M" && !inicio.isValid()) || (Preenchido(inicial) && !inicio.isValid()))
            DataInvalida(inicial);
        // The end is a month for "P" and "M" and a full date for "F" and "I". Checking it here
        // refuses a bad value before the user is asked anything and before a payable is made.
        if (frequencia == "P" || frequencia == "M") {
            if (!TextoParaData("01/" + periodo.trimmed()).isValid())
                DataInvalida(periodo);
        } else if (frequencia == "F" || frequencia == "I") {
            fim = TextoParaData(periodo);
            if (!fim.isValid())
                DataInvalida(periodo);
        }
    }
    const bool provisao =
        MostraPergunta("Deseja lançar como provisão ou conta aberta?", {"Aberta", "Provisão"}) == "Provisão";
    if (tipo != "P")
        return;
    const int total = Valor(dm_, "select count(*) from ACPC9601").toInt();
    // the module's progress window, modal while it runs; its stop comes between two fixed accounts: the payables
    // of the accounts reached stay (each in its own unit), the accounts not reached generate nothing
    AndamentoProgresso andamento(total, "Aguarde. Verificando " + QString::number(total) + " Contas... ");
    // the payables are filled field by field and never shown: their calculated fields are worked out once before
    // each post (and when a row is read) instead of at every value set
    struct Fim {
        TdmFinanceiro& f;
        bool calculos;
        ~Fim()
        {
            // Runs on every way out, including a stop or an exception. Clearing pagarSemLinhas_
            // goes with the close, as the remembered opening no longer exists.
            f.quPagar.Close();
            f.quPagar.AutoCalcFields = calculos;
            f.pagarSemLinhas_ = {};
        }
    } fimRun{*this, std::exchange(quPagar.AutoCalcFields, false)};
    // every payable of the run shows its supplier's and branch's names: each read once (the run writes neither)
    LembraNomes nomes(*this);
    const QString opcao = dm_.ParamEmpresa("CPOPCAO");
    const QDate inicioDado = inicio;
    QString ultimoFornecedor;
    int linha = 0;
    quFixo.First();
    while (!quFixo.Eof()) {
        if (andamento.Interrompido()) {
            dm_.MostraAviso(QString("Geração interrompida pelo usuário: %1 de %2 contas verificadas.\rAs contas a "
                                    "pagar já geradas permanecem; as demais contas fixas não foram geradas.")
                                .arg(linha)
                                .arg(total));
            // A stopped run has still created payables, so it leaves the same audit row as a
            // complete one.
            Audita(dm_, "Gerou contas a pagar automática dos pgtos fixos", "Mês: " + periodo, "ACPC6001");
            return;
        }
        ++linha;
        andamento.Passo("Aguarde. Verificando " + QString::number(linha) + "º Conta... ");
        const QString filtro = FiltroFilialFixo();
        const QString fornecedor = quFixo.FieldByName("CODIGO_FORNECEDOR").AsString();
        const Gerador g = GeradorDe(quFixo.FieldByName("PFID").AsString(), frequencia, grade != nullptr);
        const bool selecionada = !grade || grade->IsSelected(quFixo.GetBookmark());
        // In the run by interval over selected rows, inicio moves forward from account to account;
        // a new supplier starts again from the date the user gave.
        if (grade && !ultimoFornecedor.isEmpty() && fornecedor != ultimoFornecedor)
            inicio = inicioDado;
        // The position is kept because the delete or the move at the end of the pass acts on the
        // current row, which must still be this account.
        const db::Bookmark aqui = quFixo.GetBookmark();
        bool gerou = selecionada && g != Gerador::Nenhum;
        if (gerou) {
            // Most generators get copies of the limits, since they write to them and the next
            // account has to start from the run's own values.
            QDate i = inicio, e = fim;
            switch (g) {
            case Gerador::UmMes: GerarContaAutomatica1Mes(filtro, periodo, provisao); break;
            case Gerador::VariosMeses:
                GerarContaAutomaticaVariosMeses(filtro, periodo, inicial, frequencia, provisao, i, e);
                break;
            case Gerador::Frequencia: GerarContaAutomaticaFrequencia(inicial, frequencia, provisao, i, e); break;
            // The dates are rewritten as "01/MM/yy" and passed with "I", which makes the generator
            // cut them back to months: 20 March 2024 becomes "01/03/24" and then "03/24".
            case Gerador::PeriodoSelecao:
                GerarContaAutomaticaVariosMeses(filtro, "01/" + fim.toString("MM/yy"), "01/" + inicio.toString("MM/yy"),
                                                "I", provisao, i, e);
                break;
            case Gerador::FrequenciaSelecao:
                // The run's own inicio is passed here, not a copy, so that the next account of the
                // same supplier continues from the date reached.
                GerarContaAutomaticaFrequencia({}, frequencia, provisao, inicio, e);
                ultimoFornecedor = fornecedor;
                break;
            case Gerador::Nenhum: break;
            }
        }
        quFixo.GotoBookmark(aqui);
        // Under these options a fixed account is used up by its generation. The delete already
        // brings the following row into place, so a Next after it would skip an account.
        if (gerou && (opcao == "E" || opcao == "A"))
            quFixo.Delete();
        else
            quFixo.Next();
    }
    dm_.MostraAviso("Operação efetuada com sucesso!");
    Audita(dm_, "Gerou contas a pagar automática dos pgtos fixos", "Mês: " + periodo, "ACPC6001");
}

// No grid means that every account in quFixo is considered.
void TdmFinanceiro::GerarContaAutomatica(const QString& periodo, const QString& tipo, const QString& frequencia,
                                         const QString& inicial)
{
    GerarContas(periodo, tipo, frequencia, inicial, nullptr);
}

// With a grid, just its selected rows generate, and the frequencies served are those marked for
// selection in servidas.
void TdmFinanceiro::GerarContaAutomaticaUnica(const QString& periodo, const QString& tipo, const QString& frequencia,
                                              const QString& inicial, ui::DBGrid& grade)
{
    GerarContas(periodo, tipo, frequencia, inicial, &grade);
}
