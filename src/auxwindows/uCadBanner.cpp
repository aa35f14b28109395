#include "auxwindows/uCadBanner.h"
#include "ui_uCadBanner.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaGeral.h"

TfmCadBanners* fmCadBanners = nullptr;

namespace {

const bool registradaBanner = [] {
    RegistrarJanelaModulo("TfmCadBanners", fmCadBanners);
    return true;
}();

db::Query& Banner() { return dmOut->quBanner; }

struct ColunaBanner {
    const char* campo;
    const char* titulo;
    int largura;
};
const ColunaBanner kColunasBanner[] = {
    {"FTSEQUENCIA", "Código", 50}, {"FTCAMINHO", "Caminho", 150}, {"FTLINK", "Link", 150}, {"GRCODIGO", "Grupo", 37}};

const char* const kFiltroImagens =
    "Imagens (*.jpg *.jpeg *.bmp *.png *.gif);;Todos os arquivos (*)";

void EmEdicaoBanner(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsBrowse)
        ds.Edit();
}

} // namespace

TfmCadBanners::TfmCadBanners(QWidget* parent)
    : ui::Form("fmCadBanners", parent), ui_(std::make_unique<Ui::TfmCadBanners>())
{
    ui_->setupUi(this);
    setObjectName("fmCadBanners");
    SetStayOnTop(true);
    setFixedSize(430, 347);
    DefaultCloseAction = ui::CloseAction::caFree;
    CriarDataOut();
    ui::DBGrid& g = *ui_->dbgdBanner;
    {
        ui::ColumnsUpdate lote(g);
        for (const ColunaBanner& c : kColunasBanner)
            g.AddColumn(c.campo, QString::fromUtf8(c.titulo)).Width = c.largura;
    }
    g.ReadOnly = true;
    ui_->dblcGrupo->SetListSource(&dmProdutos()->quGrupo, "CODIGO", "Descricao;Codigo");
    BindFields({&Banner()});
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->sbFoto, this, [this] { sbFotoClick(); });
    ui::OnClick(ui_->sbGrupo, this, [this] { sbGrupoClick(); });
}

TfmCadBanners::~TfmCadBanners() = default;

ui::DBGrid& TfmCadBanners::Grade() { return *ui_->dbgdBanner; }

void TfmCadBanners::FormShow()
{
    TraceScope t("[TfmCadBanners.FormShow]");
    db::Query& grupo = dmProdutos()->quGrupo;
    grupo.Close();
    grupo.Open();
    ui_->dblcGrupo->ReloadList();
    if (!Banner().Active())
        Banner().Open();
}

void TfmCadBanners::FormClose(ui::CloseAction& action)
{
    Banner().Close();
    action = ui::CloseAction::caFree;
}

void TfmCadBanners::bbNovoClick() { dmGlobal->InserirRegistro(Banner()); }
void TfmCadBanners::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Banner()); }
void TfmCadBanners::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Banner()); }
void TfmCadBanners::bbExcluirClick() { dmGlobal->ExcluirRegistro(Banner()); }

void TfmCadBanners::sbFotoClick()
{
    const QString arquivo = ui::interaction().OpenFileName("Abrir", {}, kFiltroImagens);
    if (arquivo.isEmpty())
        return;
    EmEdicaoBanner(Banner());
    Banner().FieldByName("FTCAMINHO").SetAsString(arquivo);
}

void TfmCadBanners::sbGrupoClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, codigo, r2, r3, "CODIGO") || codigo.isEmpty())
        return;
    EmEdicaoBanner(Banner());
    Banner().FieldByName("GRCODIGO").SetAsString(codigo);
}
