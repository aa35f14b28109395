// Quotation records: the datasets, loading, numbering, the last-revision and frozen rules, new revisions and
// deletion.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <typeinfo>
#include <utility>

using namespace orcamento;

namespace {

// After "Out", so the auxiliary module exists when this part joins its catalogue.
const char* const nomeParte = "OutOrcamento";

// Runs while static objects are being initialised, before any data module exists. The initialiser
// is there for its side effect, and the constant true only gives it something to initialise. The
// part itself is built later, when the registered factory is called with the module.
const bool parteRegistrada = [] {
    RegistrarParteDataModule(nomeParte, [](TdmGlobal& dm) { return std::make_unique<TdmOrcamento>(dm); });
    return true;
}();


// The first matching cast wins, so an error that is both kinds is named EIBError. The name goes
// only into the trace; the notices to the user show just the message.
QString NomeExcecao(const std::exception& e)
{
    if (dynamic_cast<const db::EIBError*>(&e))
        return "EIBError";
    if (dynamic_cast<const db::EDatabaseError*>(&e))
        return "EDatabaseError";
    return "Exception";
}

// An insert of every field of `ds` that comes from `tabela` and holds a value, bound by name.
void InsereCopia(db::Query& q, db::DataSet& ds, const QString& tabela, int revisao)
{
    // The two lists grow in step: entry n of params is the parameter of entry n of colunas, which
    // the joined column and value lists below rely on.
    QStringList colunas, params;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        // A field without a value is left out of the statement altogether, so its column takes the
        // table's default, or null where it has none.
        db::Field& f = ds.Fields(i);
        // a joined or aliased column (DACODIGOALTERNATIVO is it.CODIGO) is not the table's own
        if (f.Kind != db::FieldKind::fkData || f.IsNull() ||
            f.Origin.section('.', 0, 0).compare(tabela, Qt::CaseInsensitive) != 0 ||
            f.Origin.section('.', 1).compare(f.FieldName, Qt::CaseInsensitive) != 0)
            continue;
        colunas << f.Origin.section('.', 1);
        params << ":" + f.Origin.section('.', 1);
    }
    // The revision must be in the statement even when the source row holds none, because a value
    // is bound to it unconditionally further down.
    if (!colunas.contains("NUMERO_REVISAO", Qt::CaseInsensitive)) {
        colunas << "NUMERO_REVISAO";
        params << ":NUMERO_REVISAO";
    }
    // The callers pass one query for the header and then for each item, and its text changes with
    // the columns that hold values, so it is closed and rebuilt on every call.
    q.Close();
    q.SetSQLText("insert into " + tabela + " (" + colunas.join(", ") + ") values (" + params.join(", ") + ")");
    // The filter above admitted only fields named like their column, so the column name finds the
    // same field again here. The revision is passed over because it must not keep the source row's
    // value.
    for (const QString& c : colunas)
        if (c.compare("NUMERO_REVISAO", Qt::CaseInsensitive) != 0)
            q.ParamByName(c).SetValue(ds.FieldByName(c).Value());
    // The only value that differs from the source row. The quotation number is copied unchanged,
    // which makes the new row another revision of the same quotation.
    q.ParamByName("NUMERO_REVISAO").SetAsInteger(revisao);
    q.ExecSQL();
}

// The statements are collected by a function, not listed at start-up, because they come from the
// live part. While dmOrcamento() is null the list is empty.
const RegistroInstrucoes instrucoesOrcamento{"TdmOrcamento", [] {
    QStringList r;
    if (TdmOrcamento* o = dmOrcamento()) {
        // SelecaoItens() ends before its WHERE, so a literal key completes it into a whole
        // statement.
        r << o->SelecaoItens() + " where it.numero_pedido = '1' and (it.NUMERO_REVISAO = 1) order by it.cod"
          << orcamento::SQLSomasItens(true, true) << orcamento::SQLIPIItens(true, true) << orcamento::SQLPesos(true) << orcamento::SQLCliente(false)
          << orcamento::SQLCliente(true);
        for (const db::UpdateSQL* u : {&o->usOrcamento, &o->usOrcamentoItem})
            for (const QStringList* s : {&u->InsertSQL, &u->ModifySQL, &u->DeleteSQL, &u->RefreshSQL})
                if (!s->isEmpty())
                    r << s->join('\n');
    }
    return r;
}};

} // namespace

TdmOrcamento* dmOrcamento() { return dmGlobal ? dmGlobal->ParteDe<TdmOrcamento>(nomeParte) : nullptr; }

// The four queries share one database and one transaction, so a commit on IBTransaction1 covers
// the pending work of them all. dm is kept by reference and must outlive this part.
TdmOrcamento::TdmOrcamento(TdmGlobal& dm)
    : quOrcamento(&dm.Database1, &dm.IBTransaction1, "quOrcamento"),
      quOrcamentoItem(&dm.Database1, &dm.IBTransaction1, "quOrcamentoItem"),
      quTmp(&dm.Database1, &dm.IBTransaction1, "quTmp"),
      quCondicaoTributaria(&dm.Database1, &dm.IBTransaction1, "quCondicaoTributaria"), dm_(dm)
{
}

TdmOrcamento::~TdmOrcamento() = default;

void TdmOrcamento::DataModuleCreate(TdmGlobal&)
{
    TraceScope t("[TdmOut.DataModuleCreate.Orcamento]");
    LigaCabecalho();
    LigaItens();
    if (dmOut) {
        dmOut->DeclararQuery(quTmp, {.ganchoAoFechar = false, .ganchoAoExcluir = false});
        quCondicaoTributaria.SetSQLText(
            "select ORCTCODIGO, ORCTDESCRICAO, PXCODIGO, UGINSERIDOREG, UGMODIFICADOREG from AFVC10ORCT");
        quCondicaoTributaria.AddField("ORCTCODIGO", db::FieldType::ftInteger);
        quCondicaoTributaria.AddField("ORCTDESCRICAO", db::FieldType::ftString, 50);
        quCondicaoTributaria.AddField("PXCODIGO", db::FieldType::ftInteger);
        quCondicaoTributaria.AddField("UGINSERIDOREG", db::FieldType::ftDateTime);
        quCondicaoTributaria.AddField("UGMODIFICADOREG", db::FieldType::ftDateTime);
        // Locks the fields declared so far; a field added after this loop would not be covered by
        // it.
        for (int i = 0; i < quCondicaoTributaria.FieldCount(); ++i)
            quCondicaoTributaria.Fields(i).ReadOnly = true;
        dmOut->DeclararQuery(quCondicaoTributaria, {.ganchoAoFechar = false, .ganchoAoExcluir = false});
    }
}

// ---------------------------------------------------------------- the header dataset
void TdmOrcamento::LigaCabecalho()
{
    db::Query& q = quOrcamento;
    // The fields must be declared first: the code texts and the customer check at the end of this
    // method attach to fields that have to exist by then.
    orcamento::DeclaraCampos(q, orcamento::CamposCabecalho());
    // The condition matches no row, so opening the dataset before CarregaOrcamento has given it a
    // filter loads nothing.
    q.SetSQLText(orcamento::SelecaoCabecalho() + " where 1 = 0 " + orcamento::OrdemCabecalho());
    // One column list feeds both the insert and the update, so they cannot drift apart.
    // NUMERO_PEDIDO, for example, yields ":NUMERO_PEDIDO" for the insert and "NUMERO_PEDIDO =
    // :NUMERO_PEDIDO" for the update.
    const QStringList colunas = orcamento::ColunasGravadas(orcamento::CamposCabecalho());
    QStringList params, sets;
    for (const QString& c : colunas) {
        params << ":" + c;
        sets << c + " = :" + c;
    }
    // The OLD_ parameters carry the key as it was before the edit, so the stored row is still
    // found when the key itself was changed. The refresh uses the current key instead, since by
    // then the row is stored under it.
    const QString chave = "where NUMERO_PEDIDO = :OLD_NUMERO_PEDIDO and NUMERO_REVISAO = :OLD_NUMERO_REVISAO";
    usOrcamento.InsertSQL = {"insert into AVEC85OR (" + colunas.join(", ") + ")", "values (" + params.join(", ") + ")"};
    usOrcamento.ModifySQL = {"update AVEC85OR set " + sets.join(", "), chave};
    usOrcamento.DeleteSQL = {"delete from AVEC85OR", chave};
    usOrcamento.RefreshSQL = {orcamento::SelecaoCabecalho(),
                              "where Orc.NUMERO_PEDIDO = :NUMERO_PEDIDO and Orc.NUMERO_REVISAO = :NUMERO_REVISAO"};
    q.UpdateObject = &usOrcamento;
    if (dmOut)
        dmOut->DeclararQuery(quOrcamento, {.ganchoAoFechar = false, .ganchoAoExcluir = false, .porNome = true,
                                           .aposExcluir = [this](db::DataSet& ds) { quOrcamentoAfterDelete(ds); }});
    q.AfterOpen = [this](db::DataSet& ds) {
        orcamento::SoltaJuntas(ds, orcamento::CamposCabecalho());
        Log("[" + ds.Name + "Open]", "***FIM");
        CarregaOrcamentoItem();
        // Set only when there is a first row to scroll to. Left true after an empty opening, it
        // would make the next real scroll skip its items.
        itensDaAbertura_ = !ds.IsEmpty();
    };
    q.AfterScroll = [this](db::DataSet& ds) {
        // the scroll onto the first row that ends the opening finds its items loaded already
        if (std::exchange(itensDaAbertura_, false))
            return;
        // A row being inserted has no revision until it is saved, and so no items to look for.
        if (!ds.FieldByName("NUMERO_REVISAO").IsNull())
            CarregaOrcamentoItem();
    };
    q.BeforePost = [this](db::DataSet& ds) { quOrcamentoBeforePost(ds); };
    q.BeforeEdit = [this](db::DataSet& ds) { quOrcamentoBeforeEdit(ds); };
    q.OnNewRecord = [this](db::DataSet& ds) { quOrcamentoNewRecord(ds); };
    // a number drawn here that is taken (a row another program numbered): a fresh one; a save that fails for
    // good leaves the number to be drawn again, never a number that was refused
    auto tentativas = std::make_shared<int>(0);
    // The counter is held by a shared pointer because this handler and AfterPost both change it
    // long after LigaCabecalho has returned.
    q.OnPostError = [this, tentativas](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        // Only an insert whose number was drawn by the save is handled. A typed number that is
        // taken, or a failing update, keeps its error.
        if (!numeroSorteado_ || ds.State() != db::DataSetState::dsInsert)
            return;
        // The counter moves only on a duplicate key, since the second test is not reached
        // otherwise. With a limit of 5, the first four duplicates would retry and the fifth would
        // fall through to the clean-up.
        if (ChaveJaUsada(e) && ++*tentativas < tentativasNumeracao) {
            numeroProvisorio_ = ProximoNumeroOrcamento();
            // Field and member must hold the same text: quOrcamentoBeforePost compares them to
            // tell a drawn number from a typed one.
            ds.FieldByName("NUMERO_PEDIDO").SetAsString(numeroProvisorio_);
            acao = db::DataAction::daRetry;
            return;
        }
        *tentativas = 0;
        // With the field empty, the next save takes the drawing branch of quOrcamentoBeforePost
        // again.
        ds.FieldByName("NUMERO_PEDIDO").Clear();
        numeroProvisorio_.clear();
    };
    // Once the row is stored its number is final. Forgetting it here keeps it from being taken for
    // a provisional one, and the next new quotation starts with its full count of tries.
    q.AfterPost = [this, tentativas](db::DataSet&) {
        *tentativas = 0;
        numeroProvisorio_.clear();
        Log("[TdmOut.quOrcamentoPost]", "***FIM");
    };
    q.AfterCancel = [this](db::DataSet&) { numeroProvisorio_.clear(); };
    orcamento::LigaTextosCodigo(q);
    q.FieldByName("CODIGO_CLIENTE").OnValidate = [this](db::Field& f) { quOrcamentoCODIGO_CLIENTEValidate(f); };
}

void TdmOrcamento::CarregaOrcamento(const QString& numero)
{
    TraceScope t(orcamento::tagCarrega);
    try {
        quOrcamento.Close();
        // The previous quotation's filter has to go before the new one is added, as both name the
        // same column.
        TdmGlobal::LimpaFiltro(quOrcamento);
        TdmGlobal::AlocaFiltro("Orc.Numero_Pedido = " + StrToSQL(numero), quOrcamento);
        t("Abriu QuVenda " + quOrcamento.SQLText());
        // Opening also loads the items, through the AfterOpen handler set in LigaCabecalho.
        quOrcamento.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure stops here and the caller gets no sign of it, so code that needs the rows
        // has to look at quOrcamento itself.
        Log("[CarregaOrcmento]", "--> EXCEPTION " + QString::fromUtf8(e.what()));
    }
}

QString TdmOrcamento::NumeroCabecalho() const
{
    return quOrcamento.Active() && !quOrcamento.IsEmpty() ? quOrcamento.FieldByName("NUMERO_PEDIDO").AsString()
                                                           : QString();
}

// ---------------------------------------------------------------- numbering
namespace {
// one sequence for the whole table; only numbers made of digits count (a code such as "ABC12" would make the cast
// fail), read as double precision, which both dialects have
const SequenciaNumeros numerosOrcamento = SequenciaRegistrada(
    "TdmOut.ProximoNumeroOrcamento", {"GEN_ORNUMERO",
                                      "select max(cast(NUMERO_PEDIDO as double precision)) from AVEC85OR "
                                      "where NUMERO_PEDIDO similar to '[0-9]+' and char_length(NUMERO_PEDIDO) <= 15",
                                      {}});
} // namespace

QString TdmOrcamento::ProximoNumeroOrcamento()
{
    // Pads to five digits and never cuts: 42 becomes "00042", while 123456 stays "123456".
    return QString::number(ProximoNumero(dm_, numerosOrcamento)).rightJustified(5, '0');
}

// ---------------------------------------------------------------- the header rules
void TdmOrcamento::VerificaUltimaRevisao(db::DataSet& ds)
{
    // the header's own number: a revision without items must not escape the rule
    const QString numero = quOrcamento.Active() ? quOrcamento.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    // The number is tested first, so the revision field is not read while the header is closed. A
    // new row without number or revision passes, as there is nothing to compare yet.
    if (numero.trimmed().isEmpty() || quOrcamento.FieldByName("NUMERO_REVISAO").IsNull())
        return;
    const int maior = dm_.MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", numero, {}, true);
    // With revisions 1 to 3 stored, a current revision 2 is refused and 3 passes. A maximum of 0
    // also passes: it stands for a number with no stored revision.
    if (maior == quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger() || maior == 0)
        return;
    ds.Cancel();
    dm_.MostraAviso(QString::fromUtf8(avisoUltimaRevisao));
    throw db::EAbort();
}

QString TdmOrcamento::PedidoGerado()
{
    const QString numero = quOrcamento.Active() ? quOrcamento.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    if (numero.trimmed().isEmpty())
        return {};
    try {
        auto q = dm_.CriarIbQuery();
        // The maximum runs over all revisions and ignores nulls, so an order made from revision 1
        // freezes revision 2 as well.
        q->SetSQLText("select max(pdnumero_pedido) as pdNumero_pedido from avec85or where numero_pedido = :N");
        q->ParamByName("N").SetAsString(numero);
        q->Open();
        return q->Fields(0).AsString();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return {};   // a failing look-up does not stop the save
    }
}

void TdmOrcamento::VerificaCongelado(db::DataSet& ds)
{
    const QString pedido = PedidoGerado();
    if (pedido.isEmpty())
        return;
    ds.Cancel();
    dm_.MostraAviso("Este orçamento gerou pedido nº" + pedido + " e não pode ser alterado.");
    throw db::EAbort();
}

void TdmOrcamento::quOrcamentoBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmOut.quOrcamentoBeforePost]");
    // Both refusals come before anything is filled in, so a save that is turned away draws no
    // number. Each cancels the pending changes and ends the save with EAbort.
    VerificaUltimaRevisao(ds);
    VerificaCongelado(ds);
    if (ds.FieldByName("VELOCAL").AsString().trimmed().isEmpty())
        ds.FieldByName("VELOCAL").SetAsString(dm_.FilialAtual());
    if (ds.FieldByName("AUX2").AsString().trimmed().isEmpty())
        ds.FieldByName("AUX2").SetAsString("1");
    // a new quotation's number is drawn at its save; one drawn by a save that did not pass is drawn again
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString().trimmed();
    // Cleared on every save, so that the error handler does not replace a typed number because an
    // earlier save had drawn one.
    numeroSorteado_ = false;
    // An empty number is drawn, and so is "00042" if a failed save left it there; a typed "00050"
    // differs from the provisional number and is kept.
    if (numero.isEmpty() || (inserindo && !numeroProvisorio_.isEmpty() && numero == numeroProvisorio_)) {
        try {
            numeroProvisorio_ = ProximoNumeroOrcamento();
            ds.FieldByName("NUMERO_PEDIDO").SetAsString(numeroProvisorio_);
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Without a number the row cannot be saved: the error is handed on for treatment and
            // EAbort then stops the post.
            TratarExcecaoBanco("TdmOut.quOrcamentoBeforePost", e);
            throw db::EAbort();
        }
        // a number drawn here is a new quotation
        ds.FieldByName("NUMERO_REVISAO").SetAsInteger(1);
        numeroSorteado_ = true;
    }
    // Reached with a typed number and no revision. If revisions 1 and 2 are stored the row becomes
    // 3; if none is, 0 + 1 gives 1. A number drawn above already has revision 1.
    if (ds.FieldByName("NUMERO_REVISAO").IsNull() || ds.FieldByName("NUMERO_REVISAO").AsInteger() < 1)
        ds.FieldByName("NUMERO_REVISAO").SetAsInteger(
            dm_.MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", ds.FieldByName("NUMERO_PEDIDO").AsString(),
                           {}, true) + 1);
    // the totals as the items and the header stand now: a discount, freight or expense typed last counts too
    GravaTotaisOrcamento(ds);
}

// Applies only the last-revision rule. The check for a generated order waits until the save, in
// quOrcamentoBeforePost.
void TdmOrcamento::quOrcamentoBeforeEdit(db::DataSet&)
{
    // the items' pending changes go, as the Part's rule does on a mismatch
    const QString numero = NumeroCabecalho();
    if (numero.trimmed().isEmpty() || quOrcamento.FieldByName("NUMERO_REVISAO").IsNull())
        return;
    const int maior = dm_.MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", numero, {}, true);
    if (maior == 0 || maior == quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger())
        return;
    quOrcamentoItem.Cancel();
    dm_.MostraAviso(QString::fromUtf8(avisoUltimaRevisao));
    throw db::EAbort();
}

void TdmOrcamento::quOrcamentoNewRecord(db::DataSet& ds)
{
    // Only null fields are filled, so values already set on the new row survive. The quotation
    // number is left empty on purpose of the save, which draws it.
    if (ds.FieldByName("DESCONTO_GERAL").IsNull())
        ds.FieldByName("DESCONTO_GERAL").SetAsFloat(0);
    if (ds.FieldByName("VALOR_TOTAL").IsNull())
        ds.FieldByName("VALOR_TOTAL").SetAsFloat(0);
    if (ds.FieldByName("DATA_EMISSAO").IsNull())
        ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void TdmOrcamento::quOrcamentoAfterDelete(db::DataSet& ds)
{
    // the deleted row's own key, under the quotation table
    dm_.GravaLog(IbUserName,
                 "Deletou orçamento " + ds.FieldByName("NUMERO_PEDIDO").OldValue().toString() + " revisão " +
                     ds.FieldByName("NUMERO_REVISAO").OldValue().toString(),
                 {}, "AVEC85OR", QDate::currentDate(), QTime::currentTime());
}

// ---------------------------------------------------------------- new revision
void TdmOrcamento::OrcamentoNovaRevisao()
{
    TraceScope t("[TdmOut.OrcamentoNovaRevisao]");
    try {
        const QString numero = quOrcamento.FieldByName("NUMERO_PEDIDO").AsString();
        // Counts from the highest stored revision, not the current one: copying revision 1 while 3
        // exists creates 4.
        const int revisao = dm_.MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", numero, {}, true) + 1;
        dm_.UmaUnidade("SP_ORCAMENTO_REVISAO", [&] {
            auto q = dm_.CriarIbQuery();
            InsereCopia(*q, quOrcamento, "AVEC85OR", revisao);
            quOrcamentoItem.DisableControls();
            try {
                // Copies the rows loaded in the dataset, so they must belong to the header's
                // current revision. A revision without items yields just the header copy.
                for (quOrcamentoItem.First(); !quOrcamentoItem.Eof(); quOrcamentoItem.Next())
                    InsereCopia(*q, quOrcamentoItem, "AVEC85ORIT", revisao);
            } catch (...) {
                // The controls must be switched on again on the failing path too; the rethrow then
                // lets the unit fail as a whole, header copy included.
                quOrcamentoItem.EnableControls();
                throw;
            }
            quOrcamentoItem.EnableControls();
        });
        dm_.ConfirmaRetendo();
        // Revisions load highest first, so the new one becomes the current row.
        CarregaOrcamento(numero);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(NomeExcecao(e) + ": " + QString::fromUtf8(e.what()));
        dm_.MostraAviso("Não foi possível concluir a operação: " + QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- deletion
void TdmOrcamento::ExcluirOrcamento(const QString& numero, int revisao)
{
    TraceScope t("[TdmOut.ExcluirOrcamento]");
    try {
        auto q = dm_.CriarIbQuery();
        // An aggregate without grouping returns one row even for an unknown number. Both values
        // are then null, and the revision reads as 0.
        q->SetSQLText(
            "select max(avec85or.pdnumero_pedido) as pv, max(avec85or.numero_revisao) as revisao from avec85or where avec85or.numero_pedido = :orcamento");
        q->ParamByName("orcamento").SetAsString(numero);
        q->Open();
        // Both results are taken out before the close, because q is used again for the deletions.
        const bool gerou = !q->FieldByName("pv").IsNull();
        const int maior = q->FieldByName("revisao").AsInteger();
        q->Close();
        if (gerou) {
            dm_.MostraAviso("Esse orçamento gerou pedido de venda e não pode ser excluido");
            return;
        }
        // Applies to either kind of deletion: even the whole quotation can only be removed from
        // its last revision.
        if (maior != revisao) {
            dm_.MostraAviso("Alterações permitidas apenas na última revisão.");
            return;
        }
        const QString resposta = MostraPergunta("Deseja excluir: ", {"Revisão", "Orçamento", "Cancela"});
        // From here on every answer has to reload, since both datasets are closed. The refusals
        // above return earlier and leave them open.
        quOrcamentoItem.Close();
        quOrcamento.Close();
        if (resposta == "Revisão") {
            dm_.UmaUnidade("SP_ORCAMENTO_EXCLUIR", [&] {
                // Items go before their header, so at no point do items exist without one.
                q->SetSQLText("delete from avec85orit where numero_pedido = :pedido and numero_revisao = :revisao");
                q->ParamByName("pedido").SetAsString(numero);
                q->ParamByName("revisao").SetAsInteger(revisao);
                q->ExecSQL();
                q->SetSQLText("delete from avec85or where numero_pedido = :pedido and numero_revisao = :revisao");
                q->ParamByName("pedido").SetAsString(numero);
                q->ParamByName("revisao").SetAsInteger(revisao);
                q->ExecSQL();
            });
            dm_.ConfirmaRetendo();
            // The revision before the deleted one comes up as the current row; if it was the only
            // one, the dataset opens empty.
            CarregaOrcamento(numero);
        } else if (resposta == "Orçamento") {
            dm_.UmaUnidade("SP_ORCAMENTO_EXCLUIR", [&] {
                q->SetSQLText("delete from avec85orit where numero_pedido = :pedido");
                q->ParamByName("pedido").SetAsString(numero);
                q->ExecSQL();
                q->SetSQLText("delete from avec85or where numero_pedido = :pedido");
                q->ParamByName("pedido").SetAsString(numero);
                q->ExecSQL();
            });
            dm_.ConfirmaRetendo();
            CarregaOrcamento({});
        } else {
            CarregaOrcamento(numero);   // nothing deleted: the quotation is shown again
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(NomeExcecao(e) + ": " + QString::fromUtf8(e.what()));
        dm_.MostraAviso("Não foi possível concluir a operação: " + QString::fromUtf8(e.what()));
    }
}
