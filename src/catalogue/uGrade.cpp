#include "catalogue/uGrade.h"
#include "ui_uGrade.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uDmUG.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include <QLabel>

TFmGrade* FmGrade = nullptr;

namespace {

TDmUG& Ug() { return *DmUG; }
db::Query& Grades() { return DmUG->QuGrade; }
db::Query& ItensGrade() { return DmUG->QuGradeItem; }

int GradeAtual()
{
    db::Query& g = Grades();
    return g.Active() && !g.IsEmpty() ? g.FieldByName("GRCODIGO").AsInteger() : 0;
}

} // namespace

TFmGrade::TFmGrade(int tipo, QWidget* parent)
    : ui::Form("FmGrade", parent), ui_(std::make_unique<Ui::TFmGrade>()), tipo_(tipo)
{
    ui_->setupUi(this);
    setObjectName("FmGrade");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caHide;
    LayoutName = "Caract" + QString::number(tipo);
    {
        ui::DBGrid& g = *ui_->DBGDPredGradeItens;
        ui::ColumnsUpdate lote(g);
        g.AddColumn("GRITORDEM", "Ordem");
        ui::GridColumn& c = g.AddColumn("CARDESCRICAO", "Caracteristica");
        c.EllipsisButton = true;
        g.AddColumn("GRITATIVO", "Ativo");
    }
    {
        ui::DBGrid& g = *ui_->DBGDDisponiveis;
        ui::ColumnsUpdate lote(g);
        g.AddColumn("CARCODIGO", "Código").ReadOnly = true;
        g.AddColumn("CARDESCRICAO", "Descrição").ReadOnly = true;
        g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    BindFields({&Grades(), &ItensGrade(), &Ug().QuCaracteristicas});
    ui_->dblcCaracPadrao->SetListSource(&Ug().QuCaractPadrao, "CARCODIGO", "CARDESCRICAO");
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesq, this, [this] { sbPesqClick(); });
    ui::OnClick(ui_->bbnovo, this, [this] { bbnovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->BtSelecionar, this, [this] { BtSelecionarClick(); });
    ui::OnClick(ui_->BtDisponibilizar, this, [this] { BtDisponibilizarClick(); });
    ui::OnClick(ui_->BtFiltra, this, [this] { BtFiltraClick(); });
    ui::OnMouseClick(ui_->LbOcultar, [this] { LbOcultarClick(); });
    ui::Connect(ui_->EdFiltroSel, &QLineEdit::editingFinished, this, [this] { BtFiltraClick(); });
    ui_->DBGDDisponiveis->OnDblClick = [this] { BtSelecionarClick(); };
    ui_->DBGDPredGradeItens->OnDblClick = [this] { BtDisponibilizarClick(); };
    ui_->DBGDPredGradeItens->OnEditButtonClick = [this](ui::GridColumn&) { DBGDPredGradeItensEditButtonClick(); };
    ui_->DBGDPredGradeItens->OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& g = *ui_->DBGDPredGradeItens;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
        SalvarConfiguracaoDBGridComNome(g, false, NomeLayoutItens());
    };
}

TFmGrade::~TFmGrade() = default;

ui::DBGrid& TFmGrade::Itens() { return *ui_->DBGDPredGradeItens; }
ui::DBGrid& TFmGrade::Disponiveis() { return *ui_->DBGDDisponiveis; }
QString TFmGrade::NomeLayoutItens() const { return "DBGDPredGradeItensCaract" + QString::number(tipo_); }

void TFmGrade::Navega(const QString& direcao)
{
    dmGlobal->SalvarAlteracoes(Grades());
    const QString codigo = dmGlobal->RegistroAnteriorProximo("AUGC11GR", "GRCODIGO", direcao, "GRCODIGO",
                                                             QString::number(GradeAtual()),
                                                             " and TPCODIGO=" + QString::number(tipo_));
    Ug().AbreGrade(codigo.isEmpty() ? 0 : codigo.toInt(), tipo_);
}

void TFmGrade::sbAnteriorClick() { Navega("<"); }
void TFmGrade::sbProximoClick() { Navega(">"); }

void TFmGrade::sbPesqClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::TpGrade, codigo, r2, r3, "GRCODIGO", {}, {},
                               " where gr.tpcodigo=" + QString::number(tipo_)) &&
        !codigo.trimmed().isEmpty())
        Ug().AbreGrade(codigo.toInt(), tipo_);
}

void TFmGrade::bbnovoClick()
{
    dmGlobal->InserirRegistro(Grades());
    ui_->dbedDescricao->setFocus();
}

void TFmGrade::bbSalvarClick() { dmGlobal->SalvarAlteracoes(Grades()); }
void TFmGrade::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Grades()); }
void TFmGrade::bbExcluirClick() { dmGlobal->ExcluirRegistro(Grades()); }

void TFmGrade::BtSelecionarClick()
{
    db::Query& car = Ug().QuCaracteristicas;
    if (!car.Active() || car.IsEmpty())
        return;
    const int codigo = car.FieldByName("CARCODIGO").AsInteger();
    const QString descricao = car.FieldByName("CARDESCRICAO").AsString();
    db::Query& it = ItensGrade();
    if (!it.Active())
        Ug().AbreItemGrade(GradeAtual());
    it.Append();
    it.FieldByName("CARCODIGO").SetAsInteger(codigo);
    it.FieldByName("CARDESCRICAO").SetAsString(descricao);
    it.Post();
}

void TFmGrade::BtDisponibilizarClick()
{
    if (ItensGrade().Active() && !ItensGrade().IsEmpty())
        dmGlobal->ExcluirRegistro(ItensGrade());
}

void TFmGrade::BtFiltraClick()
{
    const QString texto = ui_->EdFiltroSel->text();
    Ug().AbreCaracteristicas(-1, tipo_, texto.isEmpty() ? QString() : " and car.cardescricao containing " + StrToSQL(texto));
}

void TFmGrade::LbOcultarClick()
{
    db::Query& it = ItensGrade();
    it.Tag = it.Tag == 0 ? 1 : 0;
    ui_->LbOcultar->setText(it.Tag == 0 ? "Visualizar Itens Inativos" : "Ocultar Itens Inativos");
    Ug().AbreItemGrade(GradeAtual());
}

void TFmGrade::DBGDPredGradeItensEditButtonClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::TpCarcateristicas, codigo, r2, r3, "CARCODIGO", {}, {},
                                " where car.TPCODIGO=" + QString::number(tipo_)))
        return;
    db::Query& it = ItensGrade();
    if (it.State() == db::DataSetState::dsBrowse)
        it.Edit();
    bool numero = false;
    const int car = codigo.trimmed().toInt(&numero);
    it.FieldByName("CARCODIGO").SetAsInteger(numero ? car : -1);
}

void CadastraGrade(int grade, int tipo)
{
    TraceScope t("[CadastraGrade]");
    Log("[CadastraGrade]", "Código do Tipo de Caracteristica:" + QString::number(tipo));
    if (!DmUG)
        RotinaNaoDisponivel("TDmUG");
    TDmUG& m = Ug();
    m.AbreGrade(grade >= 0 ? grade : -1, tipo);
    m.QuGrade.Tag = tipo;
    std::unique_ptr<TFmGrade> janela(FmGrade ? FmGrade : new TFmGrade(tipo));
    FmGrade = janela.get();
    struct Limpa {
        ~Limpa() { FmGrade = nullptr; }
    } limpa;
    janela->SetCaption("Configurador de " +
                       dmGlobal->CarregaDado("TPDESCRICAO", "AUGC11CT", " where TPCODIGO = " + QString::number(tipo)));
    SalvarConfiguracaoDBGridComNome(janela->Itens(), true, janela->NomeLayoutItens());
    m.AbreGrade(grade >= 0 ? grade : -1, tipo);
    janela->ShowModal();
    SalvarConfiguracaoDBGridComNome(janela->Itens(), false, janela->NomeLayoutItens());
    if (m.QuGrade.Active() && m.QuGrade.State() != db::DataSetState::dsBrowse)
        m.QuGrade.Cancel();
}
