#include "auxwindows/uCadIntervaloCep.h"
#include "ui_uCadIntervaloCep.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaTransporte.h"

TfmCadIntervaloCep* fmCadIntervaloCep = nullptr;

namespace {

const bool registradaIntervaloCep = [] {
    RegistrarJanelaModulo("TfmCadIntervaloCep", fmCadIntervaloCep);
    return true;
}();

db::Query& Intervalo() { return dmOut->quIntervaloCep; }

// The interval's boxes: field and caption, in the panel's order.
const std::pair<const char*, const char*> kCaixasIntervalo[] = {
    {"ICDESCRICAO", "Descrição"},      {"ICCEPINICIAL", "Cep Inicial"}, {"ICCEPFINAL", "Cep Final"},
    {"ICCEPCONSULTA", "Cep Consulta"}, {"FOCODIGO", "Cód. Transp."},    {"ICDIASENTREGA", "Dias Para Entrega"},
};

} // namespace

TfmCadIntervaloCep::TfmCadIntervaloCep(QWidget* parent)
    : ui::Form("fmCadIntervaloCep", parent), ui_(std::make_unique<Ui::TfmCadIntervaloCep>())
{
    ui_->setupUi(this);
    setObjectName("fmCadIntervaloCep");
    SetStayOnTop(true);
    // "Sa&ir" only hides it: the window stays created
    DefaultCloseAction = ui::CloseAction::caHide;
    CriarDataOut();
    ui::DBGrid& g = *ui_->dbcgIntervalos;
    {
        ui::ColumnsUpdate lote(g);
        for (const auto& [campo, titulo] : kCaixasIntervalo)
            g.AddColumn(campo, QString::fromUtf8(titulo));
    }
    g.OnDblClick = [this, &g] {
        ui::GridColumn* c = g.CurrentColumn();
        if (!c)
            return;
        if (c->FieldName == "FOCODIGO")
            FOCODIGODblClick();
        else if (c->FieldName == "ICDIASENTREGA")
            ICDIASENTREGADblClick();
    };
    BindFields({&Intervalo()});
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmCadIntervaloCep::~TfmCadIntervaloCep() = default;

ui::DBGrid& TfmCadIntervaloCep::Intervalos() { return *ui_->dbcgIntervalos; }

void TfmCadIntervaloCep::FormShow()
{
    if (!Intervalo().Active())
        Intervalo().Open();
    if (Intervalo().IsEmpty())
        bbNovoClick();
}

// "Sa&ir" only hides it, whoever opened it: the window stays created
void TfmCadIntervaloCep::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caHide; }

void TfmCadIntervaloCep::bbNovoClick() { dmGlobal->InserirRegistro(Intervalo()); }
void TfmCadIntervaloCep::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Intervalo()); }
void TfmCadIntervaloCep::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Intervalo()); }
void TfmCadIntervaloCep::bbExcluirClick() { dmGlobal->ExcluirRegistro(Intervalo()); }

void TfmCadIntervaloCep::FOCODIGODblClick()
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") || codigo.isEmpty())
        return;
    if (Intervalo().State() == db::DataSetState::dsBrowse)
        Intervalo().Edit();
    Intervalo().FieldByName("FOCODIGO").SetAsString(codigo);
}

void TfmCadIntervaloCep::ICDIASENTREGADblClick()
{
    if (Intervalo().State() == db::DataSetState::dsInsert)
        dmGlobal->SalvarAlteracoes(Intervalo());
    if (Intervalo().IsEmpty())
        return;
    const int intervalo = Intervalo().FieldByName("ICCODIGO").AsInteger();
    dmOut->CarregaFaixaIntervaloCep(intervalo);
    dmOut->iFaixaIntervaloCep = intervalo;
    CadastraFaixaValorIntervaloCEP(dmOut->QuFaixaIntCEP);
}
