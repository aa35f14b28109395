// Branch enabling of records: the rules of the AUGC02HL rows and the check list of the register windows.
#include "admin/dmAdmin.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "prompts/uAutorizacao.h"
#include <QString>
#include <QStringList>
#include <QLatin1String>
#include <QStringLiteral>

namespace {

// Validates and numbers the rows that enable a record for branches, and opens the window where
// those branches are ticked. PreparaHabFilial hangs the handlers on the shared QuHabFilial query
// and must run before rows are posted. From then on a post passes the required-field checks and an
// insert takes its number, while a number found taken leads to another try. HabFilialInsDel opens
// the same query for one type and key and hands the branches found to the check list.
struct TipoHabFilial {
    const char* id;
    const char* titulo;
    const char* lista;
};
// The id is matched exactly and is also the value stored as HLID; a type without a row here gets
// no window.
const TipoHabFilial tiposHabFilial[] = {
    {"P", "Filiais Habilitadas", " Filial X Produto "},
    {"F", "Filiais Habilitadas", " Filial X Fornecedor "},
    {"C", "Filiais Habilitadas", " Filial X Cliente "},
    {"X", "Filiais Habilitadas", " Filial X Plano Contas Fluxo "},
    {"T", "Filiais Habilitadas", " Filial X Tabela de Vencimento "},
    {"L", "Estoque Disponível", " Filial X Local de Estoque "},
    {"O", "Filiais Habilitadas", " Filial X Operação "},
};

// An empty table gives 1 and a highest code of 7 gives 8; two stations can read the same maximum,
// hence the retry in OnPostError.
void NumeraHabFilial(TdmGlobal& dm, db::DataSet& ds)
{
    ds.FieldByName("HLCODIGO").SetAsInteger(
        dm.CarregaNumeroInteiro("coalesce(max(HLCODIGO), 0) + 1", "AUGC02HL", "", &dm.quAux));
}

} // namespace

// The handlers capture this object, so it must live as long as the query can fire them.
void TdmAdmin::PreparaHabFilial(TdmGlobal& dm)
{
    dm.QuHabFilial.BeforePost = [this](db::DataSet& ds) { QuHabFilialBeforePost(ds); };
    dm.QuHabFilial.AfterOpen = [this](db::DataSet& ds) { QuHabFilialAfterOpen(ds); };
    // another station took that number meanwhile: the next free one, a few times, instead of losing the row
    dm.QuHabFilial.OnPostError = [this](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        const auto* ib = dynamic_cast<const db::EIBError*>(&e);
        // The counter rises only when the tests before it pass: failures one to five retry, the
        // sixth leaves acao as it came.
        if (ds.State() != db::DataSetState::dsInsert || !ib || !(ib->HasCode(335544665) || ib->HasCode(335544349)) ||
            ++tentativasHabFilial_ > 5)
            return;
        // Retrying with the old number would only collide again.
        NumeraHabFilial(dm_, ds);
        acao = db::DataAction::daRetry;
    };
}

void TdmAdmin::QuHabFilialBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.QuHabFilialBeforePost]");
    tentativasHabFilial_ = 0;
    if (ds.FieldByName("HLID").AsString().trimmed().isEmpty())
        MostraAviso(QStringLiteral("Você deve informar o ID"), true);
    if (ds.FieldByName("HLCHAVE").AsString().trimmed().isEmpty())
        MostraAviso(QStringLiteral("Você deve informar a chave referêncial"), true);
    if (ds.FieldByName("HLLOCAL").AsString().trimmed().isEmpty())
        MostraAviso(QStringLiteral("Você deve informar a filial"), true);
    // An edited row keeps its number.
    if (ds.State() == db::DataSetState::dsInsert)
        NumeraHabFilial(dm_, ds);
}

void TdmAdmin::QuHabFilialAfterOpen(db::DataSet&)
{
    TraceScope t("[TdmGlobal.QuHabFilialAfterOpen]");
}

void HabFilialInsDel(const QString& tipo, const QString& chave)
{
    TraceScope t("[HabFilialInsDel]");
    const TipoHabFilial* tipoHab = nullptr;
    for (const TipoHabFilial& h : tiposHabFilial)
        if (tipo == QLatin1String(h.id))
            tipoHab = &h;
    if (!tipoHab || !dmGlobal)
        return;
    db::Query& q = dmGlobal->QuHabFilial;
    // Closed first, so that opening reads the rows of the new type and key.
    q.Close();
    q.ParamByName("hlid").SetAsString(tipo);
    q.ParamByName("hlchave").SetAsString(chave);
    q.Open();
    QStringList habilitadas;
    // Must be built like the SQL list below, for example "01 - Matriz", for the two texts to be
    // equal.
    for (q.First(); !q.Eof(); q.Next())
        habilitadas << q.FieldByName("HLLOCAL").AsString().trimmed() + " - " + q.FieldByName("NOME").AsString().trimmed();
    SelecionaListaCheck(TpHabFilial, QString::fromUtf8(tipoHab->titulo), QString::fromUtf8(tipoHab->lista),
                        "select trim(CODIGO) || ' - ' || trim(NOME) from EA order by CODIGO", habilitadas, tipo, chave);
}
