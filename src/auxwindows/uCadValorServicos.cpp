#include "auxwindows/uCadValorServicos.h"
#include "ui_uCadValorServicos.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uWSCorreios.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uGradeLayout.h"
#include "shared/uMensagens.h"
#include "shared/uProgresso.h"
#include <QComboBox>

TfmCadValorServicos* fmCadValorServicos = nullptr;

namespace {

const bool registradaValorServicos = [] {
    RegistrarJanelaModulo("TfmCadValorServicos", fmCadValorServicos);
    return true;
}();

db::Query& Valores() { return dmOut->quCepValorServico; }

} // namespace

TfmCadValorServicos::TfmCadValorServicos(QWidget* parent)
    : ui::Form("fmCadValorServicos", parent), ui_(std::make_unique<Ui::TfmCadValorServicos>())
{
    ui_->setupUi(this);
    setObjectName("fmCadValorServicos");
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    CriarDataOut();
    ui_->cbServico->addItems(EscolhasServicoCorreios());
    ui_->cbServico->setCurrentIndex(-1);
    ui::DBGrid& g = *ui_->dbgdValores;
    BindFields({&Valores()});
    dmGlobal->CarregarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(g, true);
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    ui::Connect(ui_->cbServico, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!trocando_)
            cbServicoChange();
    });
    ui::OnClick(ui_->bbAtualizar, this, [this] { bbAtualizarClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmCadValorServicos::~TfmCadValorServicos() = default;

ui::DBGrid& TfmCadValorServicos::Grade() { return *ui_->dbgdValores; }
QComboBox& TfmCadValorServicos::Servico() { return *ui_->cbServico; }

void TfmCadValorServicos::FormShow()
{
    if (!dmOut->quECParam.Active())
        dmOut->quECParam.Open();
    if (ui_->cbServico->currentIndex() < 0) {
        trocando_ = true;
        ui_->cbServico->setCurrentIndex(0);
        trocando_ = false;
    }
    cbServicoChange();
}

void TfmCadValorServicos::cbServicoChange()
{
    const QString codigo = CodigoServicoEscolhido(ui_->cbServico->currentText(), ECVerificaContrato());
    if (codigo.isEmpty()) {
        trocando_ = true;
        ui_->cbServico->setCurrentIndex(escolhaAnterior_);
        trocando_ = false;
        MostraAviso("Método disponível apenas para quem tem contrato com os correios.", true);
    }
    escolhaAnterior_ = ui_->cbServico->currentIndex();
    db::Query& q = Valores();
    q.Close();
    TdmGlobal::LimpaFiltro(q);
    TdmGlobal::AlocaFiltroFinal("vs.VSSERVICO = :VSSERVICO", q);
    q.ParamByName("VSSERVICO").SetAsInteger(codigo.toInt());
    q.Open();
}

void TfmCadValorServicos::bbAtualizarClick()
{
    TraceScope t("[TfmCadValorServicos.bbAtualizarClick]");
    Valores().Close();
    auto* mensagens = new TfmMensagens();
    mensagens->BindGlobal(&fmMensagens);
    fmMensagens = mensagens;
    dependentes_ << mensagens;
    auto* progresso = new TfmProgresso();
    progresso->BindGlobal(&fmProgresso);
    fmProgresso = progresso;
    struct Reabre {
        TfmProgresso* progresso;
        ~Reabre()
        {
            progresso->deleteLater();
            Valores().Open();
        }
    } reabre{progresso};
    AtualizaPrecoPrazoCorreios(*mensagens, *progresso);
}

void TfmCadValorServicos::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Valores()); }
void TfmCadValorServicos::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Valores()); }

void TfmCadValorServicos::FormClose(ui::CloseAction& action)
{
    for (const QPointer<QWidget>& w : dependentes_)
        if (w && w->isVisible())
            w->close();
    SalvarConfiguracaoDBGrid(*ui_->dbgdValores, false);
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}
