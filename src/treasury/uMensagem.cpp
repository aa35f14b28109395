// The standard messages register window over quMensagem.
#include "treasury/uMensagem.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusPanels.h"
#include "reports/uRelatorio.h"
#include "search/uPesquisaGeral.h"
#include "ui_uMensagem.h"
#include <QApplication>
#include <QString>
#include <optional>

// Edits the numbered messages straight on a dataset of dmFiscal(), with a read-only grid beside
// the bound fields. A state observer calls EstadoMudou, so the code can be typed only while a row
// is being inserted. Starting a new row, printing and closing first save what is pending. Closing
// the window also closes the dataset, and FormActivate opens it again when needed.
TfmMensagem* fmMensagem = nullptr;

namespace {

const bool mensagemRegistrada = [] {
    RegistrarJanelaModulo("TfmMensagem", fmMensagem);
    return true;
}();

// Dereferences dmFiscal() unchecked, so the constructor, event and FormClose test it before coming
// here.
db::Query& Mensagens() { return dmFiscal()->quMensagem; }

} // namespace

struct TfmMensagem::Impl {
    // Optional because it needs the dataset to be built: it stays empty when dmFiscal() is null.
    std::optional<tesouraria::AoMudarEstado> observador;
};

TfmMensagem::TfmMensagem(QWidget* parent)
    : ui::Form("fmMensagem", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmMensagem>())
{
    (void)mensagemRegistrada;
    ui_->setupUi(this);
    SetCaption("Controle de Mensagens");
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->stbMensagem->AddPanel(600, "Mensagens de código 996, 997, 998 e 999 estão resevadas para impressão no orçamento de venda");
    ui::DBGrid& g = *ui_->dbgdMensagens;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.AddColumn("CODIGO", "Código");
    for (const char* c : {"DESCRICAO", "MENSAGEM_1", "MENSAGEM_2", "MENSAGEM_3"})
        g.AddColumn(c);
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [] { dmGlobal->SalvarAlteracoes(Mensagens()); });
    // Cancel is reached only with an edit or insert under way; otherwise the button does nothing.
    ui::OnClick(ui_->bbCancelar, this, [] {
        if (tesouraria::Editando(Mensagens()))
            Mensagens().Cancel();
    });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->sbAnterior, this, [] { Mensagens().Prior(); });
    ui::OnClick(ui_->sbProximo, this, [] { Mensagens().Next(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    if (!dmFiscal())
        return;
    BindFields({&Mensagens()});
    d->observador.emplace(Mensagens(), [this] { EstadoMudou(); });
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // Brings the code field in line with the state the dataset is already in, without waiting for
    // a change.
    EstadoMudou();
}

TfmMensagem::~TfmMensagem() = default;

void TfmMensagem::EstadoMudou() { ui_->dbedCodigo->setEnabled(tesouraria::Inserindo(Mensagens())); }

bool TfmMensagem::event(QEvent* e)
{
    // An activation that arrives while a modal window is open is passed over, so a prompt or
    // search does not cause a reopen or move the focus. The event goes on to the base class in
    // either case.
    if (e->type() == QEvent::WindowActivate && !QApplication::activeModalWidget() && dmFiscal())
        ui::Guard([this] { FormActivate(); });
    return ui::Form::event(e);
}

void TfmMensagem::FormShow() { FormActivate(); }

void TfmMensagem::FormActivate()
{
    if (!Mensagens().Active())
        Mensagens().Open();
    // The code field is enabled only during an insert, so browsing an existing row leaves the
    // focus where it is.
    if (ui_->dbedCodigo->isEnabled())
        ui_->dbedCodigo->setFocus();
}

void TfmMensagem::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmFiscal())
        return;
    // Pending changes are saved while the dataset is still open, before the close below.
    dmGlobal->SalvarAlteracoes(Mensagens());
    Mensagens().Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

void TfmMensagem::bbNovoClick()
{
    dmGlobal->SalvarAlteracoes(Mensagens());
    Mensagens().Append();
    // Must precede setFocus, because a disabled field cannot take the focus.
    EstadoMudou();
    ui_->dbedCodigo->setFocus();
}

void TfmMensagem::sbProxCodClick()
{
    // The free code is written only into a row being inserted. From an existing row a new one is
    // started first, so that row's own code is not overwritten.
    if (!tesouraria::Inserindo(Mensagens()))
        bbNovoClick();
    // written as typed, so that the field's own three-digit form applies
    Mensagens().FieldByName("CODIGO").SetText(dmGlobal->CodigoCadastralDisponivel("codigo", "alfc2601", "000", 999));
}

void TfmMensagem::bbExcluirClick()
{
    db::Query& q = Mensagens();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Deseja excluir o registro corrente ?", {"Sim", "Não"}) == "Sim")
        q.Delete();
}

void TfmMensagem::sbPesquisaClick()
{
    QString codigo, descricao, mensagem;
    // An abandoned search leaves the current row alone. After a choice only the code is used; the
    // other two results are just received.
    if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, mensagem, "CODIGO", "DESCRICAO", "mensagem_1"))
        return;
    tesouraria::Localiza(Mensagens(), "CODIGO", codigo);
}

void TfmMensagem::bbRelatorioClick()
{
    // Saved first, so that the grid being printed holds the row as typed.
    dmGlobal->SalvarAlteracoes(Mensagens());
    GridtoRelatorio(*ui_->dbgdMensagens, true);
}
