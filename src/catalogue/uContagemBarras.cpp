#include "catalogue/uContagemBarras.h"
#include "ui_uContagemBarras.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TFmContagemBarras* FmContagemBarras = nullptr;

namespace {

const bool registradaBarras = [] {
    RegistrarJanelaModulo("TFmContagemBarras", FmContagemBarras);
    return true;
}();

const char* const cbPorBarras = "select first 1 CODIGO from ACEC1101 where OUTRO_CODIGO = :CODIGO";
const char* const cbPorCodigo = "select first 1 CODIGO from ACEC1101 where CODIGO = :CODIGO";

const RegistroInstrucoes cbInstrucoes{"TFmContagemBarras", [] { return QStringList{cbPorBarras, cbPorCodigo}; }};

} // namespace

TFmContagemBarras::TFmContagemBarras(QWidget* parent)
    : ui::Form("FmContagemBarras", parent), ui_(std::make_unique<Ui::TFmContagemBarras>())
{
    (void)registradaBarras;
    ui_->setupUi(this);
    setObjectName("FmContagemBarras");
    SetCaption("Contagem");
    SetClientSize(317, 86);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    for (QLabel* l : {ui_->LbCampo, ui_->LbQuantidade})
        ui::OnMouseClick(l, [this] { LbCampoClick(); });
    ui::OnClick(ui_->BtOk, this, [this] { BtOkClick(); });
    ui::Connect(ui_->EdCodigo, &QLineEdit::editingFinished, this, [this] { EdCodigoExit(); });
    ui::Connect(ui_->EdQuantidade, &QLineEdit::editingFinished, this, [this] { EdQuantidadeExit(); });
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TFmContagemBarras::~TFmContagemBarras() = default;

QLabel& TFmContagemBarras::Campo() { return *ui_->LbCampo; }
QLineEdit& TFmContagemBarras::Codigo() { return *ui_->EdCodigo; }
ui::NumberEdit& TFmContagemBarras::Quantidade() { return *ui_->EdQuantidade; }
QCheckBox& TFmContagemBarras::Somar() { return *ui_->CkSomar; }
QCheckBox& TFmContagemBarras::Fixa() { return *ui_->CkFixa; }

void TFmContagemBarras::FormClose(ui::CloseAction&) { dmGlobal->SalvarConfiguracaoJanela(this); }

void TFmContagemBarras::LbCampoClick()
{
    ui_->LbCampo->setText(ui_->LbCampo->text().trimmed() == "Código de Barras:" ? "Código Produto:"
                                                                                  : "Código de Barras:");
}

void TFmContagemBarras::EdCodigoExit()
{
    if (ui_->EdCodigo->text().trimmed().isEmpty())
        return;
    if (ui_->CkFixa->isChecked())
        BtOkClick();
    else
        ui_->EdQuantidade->setFocus();
}

void TFmContagemBarras::EdQuantidadeExit()
{
    if (!ui_->EdCodigo->text().trimmed().isEmpty())
        BtOkClick();
}

void TFmContagemBarras::BtOkClick()
{
    TraceScope t("[TFmContagemBarras.BtOkClick]");
    struct Sempre {
        TFmContagemBarras& f;
        ~Sempre()
        {
            if (!f.ui_->CkFixa->isChecked())
                f.ui_->EdQuantidade->SetValue(0);
            f.ui_->EdCodigo->clear();
            f.ui_->EdCodigo->setFocus();
        }
    } sempre{*this};
    const QString lido = ui_->EdCodigo->text().trimmed();
    if (lido.isEmpty())
        return;
    const bool porBarras = ui_->LbCampo->text().trimmed() == "Código de Barras:";
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContagemBarras");
    q.SetSQLText(porBarras ? cbPorBarras : cbPorCodigo);
    q.ParamByName("CODIGO").SetAsString(lido);
    q.Open();
    const QString produto = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    if (produto.isEmpty()) {
        BeepErro();
        MostraAviso("Produto não encontrado.");
        return;
    }
    QApplication::processEvents();
    db::Query& it = dmOut->QuContProdIT;
    const double quantidade = ui_->EdQuantidade->AsFloat();
    double anterior = 0;
    if (it.Locate("PRCODIGO", produto)) {
        anterior = it.FieldByName("CONTAGEM").AsFloat();
        it.Edit();
    } else
        it.Append();
    if (it.FieldByName("PRCODIGO").AsString() != produto)
        it.FieldByName("PRCODIGO").SetAsString(produto);
    if (it.State() == db::DataSetState::dsBrowse)
        it.Edit();
    it.FieldByName("CONTAGEM").SetAsFloat(ui_->CkSomar->isChecked() ? anterior + quantidade : quantidade);
    it.Post();
    it.Edit();
    it.Post();
}

void AbrirContagemBarras()
{
    struct Libera {
        ~Libera()
        {
            delete FmContagemBarras;
            FmContagemBarras = nullptr;
        }
    } libera;
    if (!FmContagemBarras)
        FmContagemBarras = new TFmContagemBarras();
    FmContagemBarras->ShowModal();
}
