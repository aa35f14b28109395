/*
 * Lets the user run one upgrade step picked from a combo box, run the whole set, or update the
 * catalogue's indexes. Each action builds its own Esquema over the global data module and hands it
 * to the schema functions. The picked step travels as a bare combo box index, so the entries must
 * keep the order of ListaAtualizacoes. For a single step, a callback drives the progress bar.
 */
#include "schema/upgrade/uAtualizacao.h"
#include "ui_uAtualizacao.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Indices.h"
#include "schema/upgrade/Quadros.h"
#include "shared/uTesteAutomatizado.h"
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <utility>

TfmAtualizacao* fmAtualizacao = nullptr;

namespace {

// btOK is enabled again however the step ends
struct Reabilita {
    QPushButton* botao;
    ~Reabilita() { botao->setEnabled(true); }
};

} // namespace

TfmAtualizacao::TfmAtualizacao(QWidget* parent)
    : ui::Form("fmAtualizacao", parent), ui_(std::make_unique<Ui::TfmAtualizacao>())
{
    ui_->setupUi(this);
    gbAtualizacao = ui_->gbAtualizacao;
    cbAtualizacao = ui_->cbAtualizacao;
    Pb = ui_->Pb;
    paAcao = ui_->paAcao;
    LbAtualizaTudo = ui_->LbAtualizaTudo;
    LbIndice = ui_->LbIndice;
    btOK = ui_->btOK;
    btSair = ui_->btSair;
    DefaultCloseAction = ui::CloseAction::caFree;
    SaveLayoutOnClose = false;
    SetToolWindow(true);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    for (const auto& l : schema::ListaAtualizacoes())
        cbAtualizacao->addItem(QString::fromUtf8(l.legenda));
    ui::OnClick(btOK, this, [this] { btOKClick(); });
    ui::OnClick(btSair, this, [this] { btSairClick(); });
    ui::OnMouseClick(LbAtualizaTudo, [this] { LbAtualizaTudoClick(); });
    ui::OnMouseClick(LbIndice, [this] { LbIndiceClick(); });
    // Comes after the combo box is filled, because FormCreate selects one of its entries.
    ui::Guard([this] { FormCreate(); });
}

TfmAtualizacao::~TfmAtualizacao()
{
    // Another window may have taken over the global pointer; only the one it points to clears it.
    if (fmAtualizacao == this)
        fmAtualizacao = nullptr;
}

void TfmAtualizacao::FormCreate()
{
    // Indexes count from zero, so this selects the 106th entry.
    cbAtualizacao->setCurrentIndex(105);
    Pb->hide();
}

void TfmAtualizacao::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
}

void TfmAtualizacao::btOKClick()
{
    btOK->setEnabled(false);
    // Being a local object, it also gives the button back when the step throws.
    Reabilita reabilita{btOK};
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    e.Ctx().Progresso = [this](int posicao, int maximo) {
        if (maximo <= 0) {
            Pb->hide();
            return;
        }
        Pb->setMaximum(maximo);
        Pb->setValue(posicao);
        Pb->show();
        // Paints at once, since the step keeps this thread busy and a queued repaint would wait.
        Pb->repaint();
    };
    schema::ExecutarLinhaDaJanela(e, cbAtualizacao->currentIndex());
}

void TfmAtualizacao::LbAtualizaTudoClick()
{
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    schema::AtualizarTudoDaJanela(e);
}

void TfmAtualizacao::LbIndiceClick()
{
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    schema::AtualizarIndicesCatalogo(e);
}

void TfmAtualizacao::btSairClick()
{
    Close();
}

namespace {
const bool janelaAtualizacaoRegistrada = [] {
    RegistrarJanelaModulo("TfmAtualizacao", fmAtualizacao);
    RegistrarJanelaTeste("TfmAtualizacao", fmAtualizacao);
    return true;
}();
} // namespace
