/*
 * Copies one tax condition's column over another's in all items of a fiscal rule. Both combos list
 * the conditions from the one query quCondicao_; the button handler takes their keys, reads the
 * rule from the register's query quOpReg, asks before overwriting and then calls
 * ReplicaColunaRegra. After the write the rule is loaded again through dmOut.
 */
#include "auxwindows/uReplicaColunaRF.h"
#include "ui_uReplicaColunaRF.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"

TfmReplicaRegraColuna* fmReplicaRegraColuna = nullptr;

namespace {

// A column name cannot be bound as a parameter, so the code is checked and padded to two digits: 7
// gives OFCODIGOCT07, 50 gives OFCODIGOCT50, and 0 or 51 throws.
QString ColunaReplica(int codigo)
{
    // the column names come from the codes, never from the screen
    if (codigo < 1 || codigo > 50)
        throw db::EDatabaseError(QString("Condição tributária inválida: %1").arg(codigo));
    return QString("OFCODIGOCT%1").arg(codigo, 2, 10, QChar('0'));
}

// Each item copies from its own row, so an empty origin also empties the destination.
QString SQLReplica(int origem, int destino)
{
    return "update AFVC10ORIT set " + ColunaReplica(destino) + " = " + ColunaReplica(origem) +
           " where ORCODIGO = :ORCODIGO";
}

const RegistroInstrucoes instrucoesReplica{"TfmReplicaRegraColuna", [] { return QStringList{SQLReplica(1, 50)}; }};

// No selection becomes 0, which the button handler treats as below the first valid code.
int Codigo(const ui::DBLookupComboBox& c)
{
    const QVariant k = c.KeyValue();
    return k.isNull() ? 0 : k.toInt();
}

} // namespace

void ReplicaColunaRegra(int regra, int origem, int destino)
{
    // Built ahead of the write, so a code out of range throws before the transaction is asked for.
    const QString sql = SQLReplica(origem, destino);
    dmGlobal->GravaComitando("SP_REPLICACOLUNA", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quReplicaColuna");
        q.SetSQLText(sql);
        q.ParamByName("ORCODIGO").SetAsInteger(regra);
        q.ExecSQL();
    });
}

TfmReplicaRegraColuna::TfmReplicaRegraColuna(QWidget* parent)
    : ui::Form("fmReplicaRegraColuna", parent),
      quCondicao_(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCondicaoTributaria"),
      ui_(std::make_unique<Ui::TfmReplicaRegraColuna>())
{
    ui_->setupUi(this);
    setObjectName("fmReplicaRegraColuna");
    SetCaption("Replicar Colunas");
    SetStayOnTop(true);
    // Closing hides the form and it can be shown again, which is why FormShow reads the conditions
    // afresh and clears both choices.
    DefaultCloseAction = ui::CloseAction::caHide;
    quCondicao_.SetSQLText("select ORCTCODIGO, ORCTDESCRICAO from AFVC10ORCT order by ORCTCODIGO");
    ui_->dbcbCondOrigem->SetListSource(&quCondicao_, "ORCTCODIGO", "ORCTDESCRICAO");
    ui_->dbcbCondDestino->SetListSource(&quCondicao_, "ORCTCODIGO", "ORCTDESCRICAO");
    ui::OnClick(ui_->btReplicar, this, [this] { btReplicarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqOrigem, this, [this] { Pesquisa(*ui_->dbcbCondOrigem); });
    ui::OnClick(ui_->sbPesqDestino, this, [this] { Pesquisa(*ui_->dbcbCondDestino); });
}

TfmReplicaRegraColuna::~TfmReplicaRegraColuna() = default;

ui::DBLookupComboBox& TfmReplicaRegraColuna::Origem() { return *ui_->dbcbCondOrigem; }
ui::DBLookupComboBox& TfmReplicaRegraColuna::Destino() { return *ui_->dbcbCondDestino; }

void TfmReplicaRegraColuna::FormShow()
{
    quCondicao_.Close();
    quCondicao_.Open();
    // The rows are all brought in before the two combos rebuild their lists from the shared query.
    quCondicao_.FetchAll();
    ui_->dbcbCondOrigem->ReloadList();
    ui_->dbcbCondDestino->ReloadList();
    ui_->dbcbCondOrigem->SetKeyValue({});
    ui_->dbcbCondDestino->SetKeyValue({});
}

void TfmReplicaRegraColuna::FormClose(ui::CloseAction&)
{
    ui_->dbcbCondOrigem->SetKeyValue({});
    ui_->dbcbCondDestino->SetKeyValue({});
    quCondicao_.Close();
}

void TfmReplicaRegraColuna::Pesquisa(ui::DBLookupComboBox& combo)
{
    QString codigo, r2, r3;
    // A cancelled search or an empty code leaves the combo's current choice as it was.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpRegraCT, codigo, r2, r3, "ORCTCODIGO") && !codigo.isEmpty())
        combo.SetKeyValue(codigo.toInt());
}

void TfmReplicaRegraColuna::btReplicarClick()
{
    TraceScope t("[TfmReplicaRegraColuna.btReplicarClick]");
    // the keys the combos hold: two conditions may share a description
    const int origem = Codigo(*ui_->dbcbCondOrigem), destino = Codigo(*ui_->dbcbCondDestino);
    if (origem < 1)
        MostraAviso("Selecione uma Condição de Origem válida!", true);
    if (destino < 1)
        MostraAviso("Selecione uma Condição de Destino válida!", true);
    if (origem == destino)
        MostraAviso("Selecione Condições de Origem e Destino diferentes!", true);
    db::Query& r = dmOut->quOpReg;
    // 0 stands for no rule: the register's query is closed or has no row.
    const int regra = r.Active() && !r.IsEmpty() ? r.FieldByName("ORCODIGO").AsInteger() : 0;
    if (regra < 1)
        MostraAviso("Você deve selecionar um cadastro de regra primeiro.", true);
    const QString para = ColunaReplica(destino);
    // Counts the rule's items whose destination column already holds something; null and the empty
    // string both count as blank. The question comes up when there is at least one such item, and
    // an answer other than "Sim" ends the handler before anything is written.
    if (dmGlobal->CarregaNumeroInteiro("count(*)", "AFVC10ORIT",
                                       "where ORCODIGO = " + QString::number(regra) + " and coalesce(" + para +
                                           ", '') <> ''") > 0 &&
        MostraPergunta("A Condição de Destino selecionada possui regras cadastradas, deseja sobrescrever?",
                       {"Sim", "Não"}) != "Sim")
        return;
    ReplicaColunaRegra(regra, origem, destino);
    dmOut->CarregaOperacaoRegra(regra);
    MostraAviso("Operação efetuada com sucesso!");
}
