/*
 * Shows the picture of the current order item's product group with the item's measures, in one
 * window kept through a global pointer. Static initialisation enters the window and its entry
 * points into the registries, so callers can reach it through JanelaVendaImagemDetalhe.
 * MostrarVendaItemCorrente loads the picture, applies the group's layout, shows the window and
 * fills in the measures; called with false it only refreshes a window already open.
 * ConfigurarJanelaImagemGrupo arranges a group on a separate modal instance that is not put in the
 * global pointer. Order and item are read from the sales data module's datasets, which may be
 * missing, closed or empty.
 */
#include "followup/uVendasImagemDetalhe.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uVendasImagemDetalhe.h"
#include "sales/dmVendas.h"
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

TfmVendasImagemDetalhe* fmVendasImagemDetalhe = nullptr;

namespace {

// The lambda runs once during static initialisation. The pointer above is constant-initialised, so
// it is already null when it is registered here.
const bool imagemRegistrada = [] {
    RegistrarJanelaModulo("TfmVendasImagemDetalhe", fmVendasImagemDetalhe);
    RegistrarJanelaTeste("TfmVendasImagemDetalhe", fmVendasImagemDetalhe);
    TJanelaVendaImagemDetalhe& j = JanelaVendaImagemDetalhe();
    j.MostrarVendaItemCorrente = MostrarVendaItemCorrente;
    j.Existe = [] { return fmVendasImagemDetalhe != nullptr; };
    j.Fechar = [] {
        if (fmVendasImagemDetalhe) fmVendasImagemDetalhe->Close();
    };
    // A missing argument reads as false, so the call then only refreshes an open window.
    AcrescentarEntradaOut({"MostrarVendaItemCorrente", {"criar"}, [](QVariantList& a) -> QVariant {
                               MostrarVendaItemCorrente(a.value(0).toBool());
                               return {};
                           }});
    AcrescentarEntradaOut({"ConfigurarJanelaImagemGrupo", {"grupo"}, [](QVariantList& a) -> QVariant {
                               ConfigurarJanelaImagemGrupo(a.value(0).toString());
                               return {};
                           }});
    return true;
}();

// Gives an empty text when the sales module is missing or its item dataset is closed or empty;
// callers cannot tell that from a blank field.
QString ItemCorrente(const char* campo)
{
    db::DataSet* it = dmVendas() ? &dmVendas()->quVendaItem : nullptr;
    return it && it->Active() && !it->IsEmpty() ? it->FieldByName(campo).AsString() : QString();
}

QString PedidoCorrente()
{
    db::DataSet* v = dmVendas() ? &dmVendas()->quVenda : nullptr;
    return v && v->Active() && !v->IsEmpty() ? v->FieldByName("NUMERO_PEDIDO").AsString() : QString();
}

} // namespace

TfmVendasImagemDetalhe::TfmVendasImagemDetalhe(QWidget* parent)
    : ui::Form("fmVendasImagemDetalhe", parent), ui_(std::make_unique<Ui::fmVendasImagemDetalhe>())
{
    (void)imagemRegistrada;
    ui_->setupUi(this);
    DefaultCloseAction = ui::CloseAction::caFree;
    // without the sales part (a session that has none) the two texts stay unbound
    if (TdmVendas* vendas = dmVendas()) BindFields(QList<db::DataSet*>{&vendas->quVenda, &vendas->quVendaItem});
    ui::OnMouseClick(ui_->imImagem, [this] {
        const QString arquivo = ui::interaction().OpenFileName("Imagem", {}, "Imagens (*.png *.jpg *.jpeg *.bmp)");
        QImage img;
        // shown, never stored
        if (!arquivo.isEmpty() && img.load(arquivo)) ui_->imImagem->setPixmap(QPixmap::fromImage(img));
    }, ui::MouseClick::DoubleClick);
}

TfmVendasImagemDetalhe::~TfmVendasImagemDetalhe()
{
    // A modal instance made to arrange a group must not clear the pointer to the window the user
    // still has open.
    if (fmVendasImagemDetalhe == this) fmVendasImagemDetalhe = nullptr;
}

void TfmVendasImagemDetalhe::FormShow() { ui_->paGeometria->setVisible(false); }

void TfmVendasImagemDetalhe::FormClose(ui::CloseAction& action)
{
    // while a group is arranged the caller saves the layout and frees the window itself
    action = configurando ? ui::CloseAction::caHide : ui::CloseAction::caFree;
}

bool TfmVendasImagemDetalhe::CarregaImagemGrupo(const QString& grupo)
{
    // Cleared first, so that a group without a readable picture does not keep showing the previous
    // group's.
    ui_->imImagem->clear();
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("select FOTO from ACEC1201 where CODIGO = :CODIGO");
    q->ParamByName("CODIGO").SetAsString(grupo);
    q->Open();
    const QString foto = q->IsEmpty() ? QString() : q->Fields(0).AsString().trimmed();
    if (foto.isEmpty()) return false;
    const QString arquivo = CaminhoLocalDoBanco(foto);
    QImage img;
    if (!QFileInfo(arquivo).isFile() || !img.load(arquivo)) return false;
    ui_->imImagem->setPixmap(QPixmap::fromImage(img));
    return true;
}

void TfmVendasImagemDetalhe::AplicaLayoutGrupo(const QString& grupo, bool desenho)
{
    // the layout file keeps the window's geometry, not the edits' texts: a saved layout stands for the edits
    if (dmGlobal->CarregarConfiguracaoJanela(this, desenho, true, "_Grupo_" + grupo)) GuardaGeometria();
    // Comprimento is the height and Largura the width: edits of 300 and 400 give resize(400, 300).
    // Both must be positive to resize, while one non-zero coordinate is enough to move.
    const double altura = ui_->edComprimento->AsFloat(), largura = ui_->edLargura->AsFloat();
    if (altura > 0 && largura > 0) resize(int(largura), int(altura));
    if (ui_->edEsquerda->Value() || ui_->edTopo->Value()) move(int(ui_->edEsquerda->AsFloat()), int(ui_->edTopo->AsFloat()));
}

void TfmVendasImagemDetalhe::GuardaGeometria()
{
    ui_->edComprimento->SetValue(height());
    ui_->edLargura->SetValue(width());
    ui_->edEsquerda->SetValue(x());
    ui_->edTopo->SetValue(y());
}

void TfmVendasImagemDetalhe::MostraMedidas()
{
    const QString formato =
        dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 7 ? "###,###,##0.000" : "###,###,##0.00";
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("select VEMEMEDIDA1, VEMEMEDIDA2 from AVEC85VEME where VECODIGO = :VECODIGO and VEITCODIGO = "
                  ":VEITCODIGO order by VEMECODIGO");
    q->ParamByName("VECODIGO").SetAsString(PedidoCorrente());
    // Without a current item the empty text becomes 0.
    q->ParamByName("VEITCODIGO").SetAsInteger(ItemCorrente("COD").toInt());
    q->Open();
    int k = 1;
    for (q->First(); !q->Eof(); q->Next(), ++k)
        for (int m = 0; m < 2; ++m)
            if (auto* l = findChild<QLabel*>(QString("laMedida%1").arg(2 * k - 1 + m)))
                l->setText(db::FormatFloat(formato, q->Fields(m).AsFloat()));
    update();
}

void MostrarVendaItemCorrente(bool criar)
{
    TraceScope t("[MostrarVendaItemCorrente]");
    if (criar) {
        if (!fmVendasImagemDetalhe) fmVendasImagemDetalhe = new TfmVendasImagemDetalhe();
        TfmVendasImagemDetalhe& f = *fmVendasImagemDetalhe;
        const QString grupo = ItemCorrente("GRCODIGO");
        f.CarregaImagemGrupo(grupo);
        f.AplicaLayoutGrupo(grupo, false);
        // MostraMedidas writes only the labels its rows reach, so a reused window would otherwise
        // keep figures of the previous item.
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->objectName().startsWith("laMedida")) l->setText("0,00");
        f.Show();
    }
    if (!fmVendasImagemDetalhe) return;
    fmVendasImagemDetalhe->MostraMedidas();
}

void ConfigurarJanelaImagemGrupo(const QString& grupo)
{
    TraceScope t("[ConfigurarJanelaImagemGrupo]");
    auto* f = new TfmVendasImagemDetalhe();
    // Must be set before ShowModal: FormClose then hides the window, and f is still read and saved
    // below.
    f->configurando = true;
    f->GuardaGeometria();
    f->CarregaImagemGrupo(grupo);
    f->AplicaLayoutGrupo(grupo, true);
    f->ShowModal();
    // Copies the final geometry into the edits before the layout is saved.
    f->GuardaGeometria();
    dmGlobal->SalvarConfiguracaoJanela(f, true, true, "_Grupo_" + grupo);
    dmGlobal->DesativarDraveControlControle(f);
    delete f;
}
