// A cash movement while it is typed: the defaults of a new row, the reactions of its fields, the calculated
// fields and the checks before a saved row may be edited. Changing an account of a saved row only notes the
// old pair: the save breaks and rebuilds it, so that a cancelled edit leaves both rows as they were.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDrvDev.h"
#include "core/uNumeracao.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

using namespace financeiro;

namespace {

const char* const senhaEspecialTexto =
    "Conta possui saldo calculado após a data do lançamento. Informe Senha Especial para prosseguir";

// Runs `corpo` with the field's reaction suspended (restored whatever happens).
template <class F>
void SemReacao(db::Field& campo, F&& corpo)
{
    // Only OnChange is taken off; the field's OnValidate and OnSetText still run inside corpo.
    // Nesting on the same field works: the inner call saves and restores an empty handler, and the
    // outer one puts the real one back.
    auto reacao = std::exchange(campo.OnChange, nullptr);
    try {
        corpo();
    } catch (...) {
        campo.OnChange = std::move(reacao);
        throw;
    }
    campo.OnChange = std::move(reacao);
}

// "101" as "000101"; a text that is no integer leaves the field as it was.
void CodigoConta(db::Field& f, const QString& texto)
{
    // An empty text also fails the conversion, so clearing the editor keeps the account already in
    // the field.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (ok)
        f.SetAsString(Codigo6(n));
}

// The origin/destination's register row its check and its change read.
Registro LeDestino(TdmGlobal& dm, const QString& conta)
{
    // Validation hands this row on to the change reaction, so the select must keep each column
    // that quCXMovCODIGO_BANCOChange reads, even those the check itself ignores.
    return LeRegistro(
        dm, "Select descricao, xcModo, XCCODIGOORIGEM, HCCODIGO, CXHISTORICOPADRAO from acxc9001 Where conta = :C",
        {conta});
}

} // namespace

// Connects the data set and its fields to the methods below. The handlers work together through
// caixa_: a field change notes the old pair there, a cancel drops the note, and a failed post or
// delete undoes the unit whose number is kept there.
void TdmFinanceiro::CriaRegrasCaixa()
{
    db::DataSet& ds = quCXMov;
    ds.OnNewRecord = [this](db::DataSet& d) { quCXMovNewRecord(d); };
    ds.BeforeClose = [](db::DataSet& d) { DrvDevVerificarEvento(d, "BEFORECLOSE"); };
    ds.AfterScroll = [](db::DataSet& d) { DrvDevVerificarEvento(d, "AFTERSCROLL"); };
    ds.OnCalcFields = [this](db::DataSet& d) { quCXMovCalcFields(d); };
    ds.AfterCancel = [this](db::DataSet&) { caixa_.parDesfeito = false; };
    LigaRegrasCaixa(true);
    // a new row's number that another station holds (its row not committed yet): a fresh one, in the same
    // unit; any other failure of the store takes back what the save wrote for it
    ds.OnPostError = [this](db::DataSet& d, db::EDatabaseError& e, db::DataAction& acao) {
        // The tests run left to right, so an attempt is counted only for a new row whose key is
        // taken. When the count reaches tentativasNumeracao, or no positive number comes back,
        // control falls through to the undo below.
        if (d.State() == db::DataSetState::dsInsert && ChaveJaUsada(e) &&
            ++caixa_.numerosTomados < tentativasNumeracao) {
            const int novo = SequenciaCXMovimento(d.FieldByName("CONTA").AsString());
            if (novo > 0) {
                d.FieldByName("CONTROLE").SetAsFloat(novo);
                acao = db::DataAction::daRetry;
                return;
            }
        }
        caixa_.baixar = false;
        EsqueceContasDaGravacao();
        // The unit number is zeroed as it is handed over, so a second error cannot undo the same
        // unit again.
        if (caixa_.unidade)
            dm_.DesfazUnidade(std::exchange(caixa_.unidade, 0));
    };
    ds.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        if (caixa_.unidadeExclusao)
            dm_.DesfazUnidade(std::exchange(caixa_.unidadeExclusao, 0));
    };
    // Both helpers look the field up by name and bind a member function to it, so a reaction is
    // added with one line in the lists below.
    auto texto = [this](const char* c, void (TdmFinanceiro::*m)(db::Field&, const QString&)) {
        quCXMov.FieldByName(c).OnSetText = [this, m](db::Field& f, const QString& t) { (this->*m)(f, t); };
    };
    auto muda = [this](const char* c, void (TdmFinanceiro::*m)(db::Field&)) {
        quCXMov.FieldByName(c).OnChange = [this, m](db::Field& f) { (this->*m)(f); };
    };
    texto("CONTA", &TdmFinanceiro::quCXMovCONTASetText);
    texto("CODIGO_BANCO", &TdmFinanceiro::quCXMovCODIGO_BANCOSetText);
    texto("VALOR_ENTRADA", &TdmFinanceiro::quCXMovVALOR_ENTRADASetText);
    texto("VALOR_SAIDA", &TdmFinanceiro::quCXMovVALOR_SAIDASetText);
    quCXMov.FieldByName("CONTA").OnValidate = [this](db::Field& f) { quCXMovCONTAValidate(f); };
    // an origin/destination that is empty or not in the register is refused before it is stored; the row read
    // for it is the one the change that follows shows
    quCXMov.FieldByName("CODIGO_BANCO").OnValidate = [this](db::Field& f) {
        // Cleared before the check, so a refused value cannot leave the row of an earlier account
        // behind for the change reaction.
        caixa_.destinoValidado.reset();
        // An empty code skips the query and yields an empty record, which then fails on DESCRICAO
        // just as an unknown account does.
        const Registro r = Preenchido(f.AsString()) ? LeDestino(dm_, f.AsString()) : Registro{};
        if (!Preenchido(r.Texto("DESCRICAO"))) {
            PoeJuntada(quCXMov, "NOMEDESTINO", QVariant());
            dm_.MostraErro("Selecione uma conta destino/aplicação válida!");
        }
        // The account text is stored beside its values so that the change reaction can tell
        // whether the row belongs to the value it was called for.
        caixa_.destinoValidado = std::make_pair(f.AsString(), r.valores);
    };
    muda("CONTA", &TdmFinanceiro::quCXMovCONTAChange);
    muda("CODIGO_BANCO", &TdmFinanceiro::quCXMovCODIGO_BANCOChange);
    muda("HCCODIGO", &TdmFinanceiro::quCXMovHCCODIGOChange);
    muda("HCCODIGOADICIONAL", &TdmFinanceiro::quCXMovHCCODIGOADICIONALChange);
    muda("CLFOCODIGO", &TdmFinanceiro::quCXMovCLFOCODIGOChange);
    muda("EVPLACA", &TdmFinanceiro::quCXMovEVPLACAChange);
    muda("EVCODIGO", &TdmFinanceiro::quCXMovEVCODIGOChange);
    muda("IVCODIGO", &TdmFinanceiro::quCXMovIVCODIGOChange);
    for (const char* c : {"DATA_MVTO", "XMEMISSAOCONTA"})
        quCXMov.FieldByName(c).OnSetText = [](db::Field& f, const QString& t) { dmGlobal->ValidaData(f, t); };
    quCXMov.FieldByName("EVPLACA").ReadOnly = false;
}

// Switches the data set's edit and post handlers off and on, counting the detaches in
// caixa_.ligacoes. Two detaches bring the count to 2; the first attach lowers it to 1 and returns,
// the second reaches 0 and connects the handlers. Each detach therefore needs exactly one attach.
// With the count at 0, as in a first setup, an attach connects at once.
void TdmFinanceiro::LigaRegrasCaixa(bool ligar)
{
    // nested detaches: the handlers come back when the outermost rule is done
    if (!ligar && caixa_.ligacoes++ > 0)
        return;
    if (ligar && caixa_.ligacoes > 0 && --caixa_.ligacoes > 0)
        return;
    db::DataSet& ds = quCXMov;
    if (!ligar) {
        // The delete handlers are not cleared here: a detach covers Edit and Post only.
        ds.BeforeEdit = ds.BeforePost = ds.AfterPost = nullptr;
        return;
    }
    ds.BeforeEdit = [this](db::DataSet& d) { quCXMovBeforeEdit(d); };
    ds.BeforePost = [this](db::DataSet& d) { quCXMovBeforePost(d); };
    ds.AfterPost = [this](db::DataSet& d) { quCXMovAfterPost(d); };
    ds.BeforeDelete = [this](db::DataSet& d) { quCXMovBeforeDelete(d); };
    ds.AfterDelete = [this](db::DataSet& d) { quCXMovAfterDelete(d); };
}

// Changes the current row and saves it without the checks and follow-up work of a typed edit. Only
// the data set's edit and post handlers are off: the field reactions still run for whatever muda
// writes, and so do OnPostError and AfterCancel.
void TdmFinanceiro::GravaMovimentoSemRegras(const std::function<void()>& muda)
{
    db::DataSet& ds = quCXMov;
    LigaRegrasCaixa(false);
    try {
        ds.Edit();
        muda();
        ds.Post();
    } catch (...) {
        // A failure in Edit may leave the data set browsing, with nothing to cancel. The cancel
        // comes before the handlers are attached again, and both before the exception goes on to
        // the caller.
        if (ds.State() != db::DataSetState::dsBrowse)
            ds.Cancel();
        LigaRegrasCaixa(true);
        throw;
    }
    LigaRegrasCaixa(true);
}

// ---------------------------------------------------------------- a new row
void TdmFinanceiro::quCXMovNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXMovNewRecord]");
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    // The fixed defaults further down are written after ZerarFloatField, so they stand over
    // whatever it puts in the same columns.
    campo("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    TdmGlobal::ZerarFloatField(ds);
    // Uses the date kept in dUltimaDataMovimento; while that is not valid, the row gets today at
    // midnight.
    campo("DATA_MVTO").SetAsDateTime(dUltimaDataMovimento.isValid() ? dUltimaDataMovimento
                                                                    : QDateTime(QDate::currentDate(), QTime(0, 0)));
    campo("NUMERO_DOCUMENTO").SetAsString("00000000");
    campo("CODIGO_HISTORICO").SetAsString("N");
    campo("RECEITA_SN").SetAsString("N");
    campo("XMCONTABILIZA").SetAsString("S");
    campo("LOCAL").SetAsString(dm_.FilialAtual());
    campo("CCCODIGO").SetAsInteger(0);
    caixa_.parDesfeito = false;
    // Called last, so that the event sees the row with its defaults already filled in.
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// ---------------------------------------------------------------- typed values
void TdmFinanceiro::quCXMovCONTASetText(db::Field& f, const QString& texto) { CodigoConta(f, texto); }

void TdmFinanceiro::quCXMovCODIGO_BANCOSetText(db::Field& f, const QString& texto) { CodigoConta(f, texto); }

void TdmFinanceiro::quCXMovVALOR_ENTRADASetText(db::Field& f, const QString& texto)
{
    // The field converts the text itself; the number it understood is then read back, rounded and
    // stored again, so the row holds the rounded amount and not the typed one.
    f.SetAsString(texto);
    f.SetAsFloat(Arredonda2Monetario(f.AsFloat()));
}

void TdmFinanceiro::quCXMovVALOR_SAIDASetText(db::Field& f, const QString& texto)
{
    f.SetAsString(texto);
    f.SetAsFloat(Arredonda2Monetario(f.AsFloat()));
}

void TdmFinanceiro::quCXMovCONTAValidate(db::Field& f)
{
    // One of the three is enough to accept the account. "000000" is tested first, so the
    // replacement written below is itself a valid value.
    if (f.AsString() == "000000" || VerificaContaCxBanco(f.AsString()) || dm_.ParamEmpresa("CXBANCODEFAULT") == "P")
        return;
    f.SetAsString("000000");
    dm_.MostraAviso("Conta origem deve ser menor de 100 ou tipo \"Conta Banco\"!");
}

// ---------------------------------------------------------------- the accounts
void TdmFinanceiro::quCXMovCONTAChange(db::Field& f)
{
    TraceScope t("[TdmGlobal.quCXMovCONTAChange]");
    db::DataSet& ds = quCXMov;
    // With an empty account the joined origin fields keep what they showed before.
    if (!Preenchido(f.AsString()))
        return;
    const Registro r =
        LeRegistro(dm_, "SELECT DESCRICAO, XCMODO, CXHISTORICOPADRAO FROM ACXC9001 Where conta = :C", {f.AsString()});
    PoeJuntada(ds, "NOMEORIGEM", r.Valor("DESCRICAO"));
    PoeJuntada(ds, "MODOORIGEM", r.Valor("XCMODO"));
    PoeJuntada(ds, "CXHISTORICOPADRAO", r.Valor("CXHISTORICOPADRAO"));
    // Only a saved row can have a pair to break, hence dsEdit. The flag makes the first change
    // win: if CONTA and then CODIGO_BANCO are altered, the second reaction finds it set and notes
    // nothing.
    if (ds.State() == db::DataSetState::dsEdit && Preenchido(f.OldValue().toString()) && !caixa_.parDesfeito) {
        // the pair is broken at the save (the old counter-row goes then; the row keeps its number)
        caixa_.parDesfeito = true;
        // OldValue gives the counter-account as stored, even when the row already shows another
        // one. A LANCAMENTO that is not a number is noted as 0.
        caixa_.partidaAntiga = ds.FieldByName("CODIGO_BANCO").OldValue().toString();
        caixa_.lancamentoAntigo = ds.FieldByName("LANCAMENTO").OldValue().toString().trimmed().toInt();
    }
}

void TdmFinanceiro::quCXMovCODIGO_BANCOChange(db::Field& f)
{
    TraceScope t("[TdmGlobal.quCXMovCODIGO_BANCOChange]");
    db::DataSet& ds = quCXMov;
    const QString antigo = f.OldValue().toString();
    // The same note as in quCXMovCONTAChange, for the case where the counter-account changes
    // first. A row stored without one has no pair, so nothing is noted.
    if (ds.State() == db::DataSetState::dsEdit && Preenchido(antigo) && !caixa_.parDesfeito) {
        caixa_.parDesfeito = true;
        caixa_.partidaAntiga = antigo;
        caixa_.lancamentoAntigo = ds.FieldByName("LANCAMENTO").OldValue().toString().trimmed().toInt();
    }
    // The validated row is taken out and used once. If it is absent or was read for another
    // account, the register is queried again.
    const auto validado = std::exchange(caixa_.destinoValidado, std::nullopt);
    const Registro r =
        validado && validado->first == f.AsString() ? Registro{validado->second} : LeDestino(dm_, f.AsString());
    PoeJuntada(ds, "NOMEDESTINO", r.Valor("DESCRICAO"));
    PoeJuntada(ds, "MODODESTINO", r.Valor("XCMODO"));
    PoeJuntada(ds, "CXHISTORICOPADRAODEST", r.Valor("CXHISTORICOPADRAO"));
    // Setting CONTA runs its own reaction, which fills the origin fields. The old pair was already
    // noted above, so that nested change does not note it again.
    if (Preenchido(r.Texto("XCCODIGOORIGEM")) &&
        MostraPergunta("Conta possui conta de origem vinculado, deseja carregá-la?", {"Sim", "Não"}) == "Sim")
        ds.FieldByName("CONTA").SetAsString(r.Texto("XCCODIGOORIGEM"));
    if (Preenchido(r.Texto("HCCODIGO")))
        ds.FieldByName("XMHISTORICOADICIONAL")
            .SetAsString(Valor(dm_, "select hcDescricao from ACBC16HC where hcCodigo = :H", {r.Valor("HCCODIGO")})
                             .toString());
}

void TdmFinanceiro::quCXMovHCCODIGOChange(db::Field& f)
{
    if (f.AsInteger() <= 0)
        return;
    // The description is appended to the text already there, with no separator: "PAGTO " followed
    // by "ALUGUEL" gives "PAGTO ALUGUEL". A second code adds to the first, unlike the additional
    // history below, which is replaced.
    db::Field& historico = quCXMov.FieldByName("HISTORICO");
    historico.SetAsString(
        historico.AsString() +
        Valor(dm_, "select hcDescricao from ACBC16HC where hcCodigo = :H", {f.AsInteger()}).toString());
}

void TdmFinanceiro::quCXMovHCCODIGOADICIONALChange(db::Field& f)
{
    if (f.AsInteger() <= 0)
        return;
    quCXMov.FieldByName("XMHISTORICOADICIONAL")
        .SetAsString(Valor(dm_, "select hcDescricao from ACBC16HC where hcCodigo = :H", {f.AsInteger()}).toString());
}

void TdmFinanceiro::quCXMovCLFOCODIGOChange(db::Field& f)
{
    db::DataSet& ds = quCXMov;
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    // the entry value typed first says which register the code belongs to
    if (ds.FieldByName("VALOR_ENTRADA").AsFloat() > 0) {
        PoeJuntada(ds, "NOME", Valor(dm_, "select nome from AUGC0301 where Codigo_Cliente = :C", {codigo}));
        PoeJuntada(ds, "NOMECLIENTEFORNECEDOR", ds.FieldByName("NOME").Value());
        return;
    }
    // Reached whenever the entry value is not above zero, so a row with no values typed yet is
    // also looked up here.
    const Registro r = LeRegistro(dm_, "select fnome, FCTACTB from AUGC0501 where Fcod = :C", {codigo});
    PoeJuntada(ds, "FNOME", r.Valor("FNOME"));
    const QString conta = r.Texto("FCTACTB").trimmed();
    // The account is checked first because validation of CODIGO_BANCO refuses one that is not in
    // the register. Setting it also runs that field's change, with its question about the linked
    // origin.
    if (!conta.isEmpty() && Valor(dm_, "select count(*) from ACXC9001 where CONTA = :C", {conta}).toInt() > 0)
        ds.FieldByName("CODIGO_BANCO").SetAsString(conta);
    PoeJuntada(ds, "NOMECLIENTEFORNECEDOR", ds.FieldByName("FNOME").Value());
}

// ---------------------------------------------------------------- the vehicle and its check item
void TdmFinanceiro::quCXMovEVPLACAChange(db::Field& f)
{
    db::DataSet& ds = quCXMov;
    const QString placa = f.AsString().trimmed().toUpper();
    if (placa.isEmpty())
        return;
    const Registro v =
        LeRegistro(dm_, "select evCodigo, evModelo, EVCONTROLE from AUGC20EV where upper(evPlaca) = :P", {placa});
    // EVCODIGO's own reaction would look the vehicle up again and write the plate back, so it is
    // suspended while the code is stored.
    SemReacao(ds.FieldByName("EVCODIGO"), [&] { ds.FieldByName("EVCODIGO").SetValue(v.Valor("EVCODIGO")); });
    PoeJuntada(ds, "EVMODELO", v.Valor("EVMODELO"));
    PoeJuntada(ds, "EVCONTROLE", v.Valor("EVCONTROLE"));
    // The final reading of the vehicle's latest movement by data_mvto becomes the start of this
    // one: a last final reading of 1450 starts the new row at 1450.
    ds.FieldByName("XMTRAKMINICIAL")
        .SetAsFloat(Valor(dm_, "select first 1 XMTRAKMFINAL from ACXM9201 where evCodigo = :V order by data_mvto desc",
                          {v.Valor("EVCODIGO")})
                        .toDouble());
}

void TdmFinanceiro::quCXMovEVCODIGOChange(db::Field& f)
{
    db::DataSet& ds = quCXMov;
    if (f.AsInteger() <= 0)
        return;
    const Registro v =
        LeRegistro(dm_, "select evPlaca, evModelo, EVCONTROLE from AUGC20EV where evCodigo = :V", {f.AsInteger()});
    // The mirror of the plate's reaction: EVPLACA is written with its reaction off, so the two
    // fields do not trigger each other.
    SemReacao(ds.FieldByName("EVPLACA"), [&] { ds.FieldByName("EVPLACA").SetValue(v.Valor("EVPLACA")); });
    PoeJuntada(ds, "EVMODELO", v.Valor("EVMODELO"));
    PoeJuntada(ds, "EVCONTROLE", v.Valor("EVCONTROLE"));
    // A vehicle with EVCONTROLE "H" continues from its last final minute reading; the others
    // continue from the last final kilometre reading.
    if (v.Texto("EVCONTROLE") != "H")
        ds.FieldByName("XMTRAKMINICIAL")
            .SetAsFloat(Valor(dm_,
                              "select first 1 XMTRAKMFINAL from ACXM9201 where evCodigo = :V order by data_mvto desc",
                              {f.AsInteger()})
                            .toDouble());
    else
        ds.FieldByName("XMTRAMINUTOINICIAL")
            .SetAsFloat(Valor(dm_,
                              "select first 1 XMTRAMINUTOFINAL from ACXM9201 where evCodigo = :V order by data_mvto desc",
                              {f.AsInteger()})
                            .toDouble());
}

void TdmFinanceiro::quCXMovIVCODIGOChange(db::Field& f)
{
    if (f.AsInteger() > 0)
        PoeJuntada(quCXMov, "IVDESCRICAO",
                   Valor(dm_, "select ivDescricao from augc20iv where ivCodigo = :I", {f.AsInteger()}));
}

// Derives the distance, the average and the shown name from the row's other fields. With a start
// of 1000, an end of 1450 and 45 litres, XMCALCKM becomes 450 and XMCALCMEDIA 10.
void TdmFinanceiro::quCXMovCalcFields(db::DataSet& ds)
{
    auto n = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
    // For "H" vehicles the same two result fields are worked out from the minute readings, so
    // XMCALCKM then holds minutes.
    const bool horas = ds.FieldByName("EVCONTROLE").AsString() == "H";
    const double inicio = horas ? n("XMTRAMINUTOINICIAL") : n("XMTRAKMINICIAL");
    const double fim = horas ? n("XMTRAMINUTOFINAL") : n("XMTRAKMFINAL");
    if (inicio < fim)
        ds.FieldByName("XMCALCKM").SetAsFloat(fim - inicio);
    // Uses the XMCALCKM just calculated, so it must come after it; the test on litres also avoids
    // a division by zero.
    if (n("XMCALCKM") > 0 && n("XMTRALITROS") > 0)
        ds.FieldByName("XMCALCMEDIA").SetAsFloat(n("XMCALCKM") / n("XMTRALITROS"));
    if (Preenchido(ds.FieldByName("CLFOCODIGO").AsString())) {
        // The entry value is tested first, as in quCXMovCLFOCODIGOChange, so a row with both
        // values shows NOME.
        if (n("VALOR_ENTRADA") > 0)
            ds.FieldByName("NOMECLIENTEFORNECEDOR").SetValue(ds.FieldByName("NOME").Value());
        else if (n("VALOR_SAIDA") > 0)
            ds.FieldByName("NOMECLIENTEFORNECEDOR").SetValue(ds.FieldByName("FNOME").Value());
    }
}

// ---------------------------------------------------------------- before a saved row is edited
void TdmFinanceiro::quCXMovBeforeEdit(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXMovBeforeEdit]");
    // Each edit starts with no old pair noted, so the first account change in it can note one.
    caixa_.parDesfeito = false;
    const QDateTime data = ds.FieldByName("DATA_MVTO").AsDateTime();
    VerificaAlteracaoRetroativa(data.date());
    // The tests go from cheap to intrusive: the count runs only when the parameter is "I", and the
    // password is asked only if ACXC9301 has a row for the account on or after the movement's day.
    // For a movement of the 10th, a row of the 10th or 12th asks for it; one of the 9th does not.
    // A password not accepted throws, and the check below is not reached.
    if (dm_.ParamEmpresa("CXBANCODEFAULT") == "I" &&
        Valor(dm_, "select count(*) from ACXC9301 where Conta = :C and data >= :D",
              {ds.FieldByName("CONTA").AsString(), DiaSQL(data)})
                .toInt() > 0 &&
        !VerificaValidadeSenhaComTexto(dm_.ParamEmpresa("SENHAMORREL"), "Senha Especial", senhaEspecialTexto))
        throw db::EAbort();
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R")
        dm_.MostraAviso("Não é possível alterar o lançamento!", true);
}
