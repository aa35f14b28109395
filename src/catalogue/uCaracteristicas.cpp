#include "catalogue/uCaracteristicas.h"
#include "ui_uCaracteristicas.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uDmUG.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"

TfmCaracteristicas* fmCaracteristicas = nullptr;

namespace {

db::Query& carLista() { return DmUG->QuCaracteristicas; }

} // namespace

int PerguntaTipoCaracteristica(const QString& pergunta, bool* semTipos, const QStringList& extras)
{
    TDmUG& m = *DmUG;
    m.AbreTipoCaracteristicas(-1, " tp.tpcodigo ");
    db::Query& tp = m.QuTipoCaract;
    if (semTipos)
        *semTipos = tp.IsEmpty();
    if (tp.IsEmpty())
        return -1;
    QStringList botoes;
    for (tp.First(); !tp.Eof(); tp.Next())
        botoes << tp.FieldByName("TPCODIGO").AsString() + " - " + tp.FieldByName("TPDESCRICAO").AsString();
    tp.First();
    botoes << extras;
    const QString resposta = MostraPergunta(pergunta, botoes);
    bool numero = false;
    const int tipo = resposta.section('-', 0, 0).trimmed().toInt(&numero);
    return numero ? tipo : -1;
}

TfmCaracteristicas::TfmCaracteristicas(int tipo, QWidget* parent)
    : ui::Form("fmCaracteristicas", parent), ui_(std::make_unique<Ui::TfmCaracteristicas>()), tipo_(tipo)
{
    ui_->setupUi(this);
    setObjectName("fmCaracteristicas");
    SetClientSize(440, 480);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    LayoutName = "Caract" + QString::number(tipo);
    ui::DBGrid& g = *ui_->dbgdCadastroCaract;
    {
        ui::ColumnsUpdate lote(g);
        g.AddColumn("CARNUMERO", "Numeração");
        g.AddColumn("CARDESCRICAO", "Descrição");
        g.AddColumn("CARORDEM", "Ordenação");
    }
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.SetRowSelect(true);
    BindFields({&carLista()});
    g.SetDataSet(&carLista());
    g.OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& gr = *ui_->dbgdCadastroCaract;
        for (int i = 0; i < gr.ColumnCount(); ++i)
            if (&gr.Columns(i) == &c)
                dbgdGeralTitleClick(gr, i);
    };
    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(ui_->btbbcancelar, this, [this] { btbbcancelarClick(); });
    ui::OnClick(ui_->btExcluir, this, [this] { btExcluirClick(); });
    ui::OnClick(ui_->btBBsAIR, this, [this] { Close(); });
    ui::OnClick(ui_->btAnt, this, [this] { btAntClick(); });
    ui::OnClick(ui_->btProx, this, [this] { btProxClick(); });
    ui::OnClick(ui_->btPesq, this, [this] { btPesqClick(); });
}

TfmCaracteristicas::~TfmCaracteristicas() = default;

ui::DBGrid& TfmCaracteristicas::Grade() { return *ui_->dbgdCadastroCaract; }
QString TfmCaracteristicas::NomeLayoutGrade() const { return "dbgdCadastroCaract" + QString::number(tipo_); }

void TfmCaracteristicas::btNovoClick()
{
    dmGlobal->InserirRegistro(carLista());
    ui_->dbedDescricao->setFocus();
}

void TfmCaracteristicas::btSalvarClick() { dmGlobal->SalvarAlteracoes(carLista()); }
void TfmCaracteristicas::btbbcancelarClick() { dmGlobal->CancelarAlteracoes(carLista()); }
void TfmCaracteristicas::btExcluirClick() { dmGlobal->ExcluirRegistro(carLista()); }

void TfmCaracteristicas::btAntClick()
{
    dmGlobal->SalvarAlteracoes(carLista());
    carLista().Prior();
}

void TfmCaracteristicas::btProxClick()
{
    dmGlobal->SalvarAlteracoes(carLista());
    carLista().Next();
}

void TfmCaracteristicas::btPesqClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::TpCarcateristicas, codigo, r2, r3, "CARCODIGO", {}, {},
                               " where car.TPCODIGO=" + QString::number(tipo_)) &&
        !codigo.trimmed().isEmpty())
        carLista().Locate("carcodigo", codigo.trimmed().toInt());
}

void CadastraCaracteristica(int caracteristica, int tipo)
{
    TraceScope t("[CadastraCaracteristica]");
    Log("[CadastraCaracteristica]", "Código do Tipo de Caracteristica:" + QString::number(tipo));
    if (!DmUG)
        RotinaNaoDisponivel("TDmUG");
    TDmUG& m = *DmUG;
    m.AbreTipoCaracteristicas(-1, " tp.tpcodigo ");
    if (m.QuTipoCaract.IsEmpty()) {
        MostraAviso("Você deve inserir primeiro os tipos de caracteristicas");
        return;
    }
    if (tipo < 0)
        tipo = PerguntaTipoCaracteristica("Você deseja cadastrar caracteristica de que tipo?");
    m.QuCaracteristicas.Tag = tipo;
    // no type: nothing listed (an open filter would list every type's)
    const QString semTipo = tipo < 0 ? QString(" and car.tpcodigo = -1") : QString();
    m.AbreCaracteristicas(-1, tipo, semTipo);
    std::unique_ptr<TfmCaracteristicas> janela(new TfmCaracteristicas(tipo));
    fmCaracteristicas = janela.get();
    struct Limpa {
        ~Limpa() { fmCaracteristicas = nullptr; }
    } limpa;
    janela->SetCaption("Cadastro de " +
                       dmGlobal->CarregaDado("TPDESCRICAO", "AUGC11CT", " where TPCODIGO = " + QString::number(tipo)));
    SalvarConfiguracaoDBGridComNome(janela->Grade(), true, janela->NomeLayoutGrade());
    m.AbreCaracteristicas(-1, tipo, semTipo);
    if (caracteristica >= 0)
        m.QuCaracteristicas.Locate("CARCODIGO", caracteristica);
    janela->ShowModal();
    SalvarConfiguracaoDBGridComNome(janela->Grade(), false, janela->NomeLayoutGrade());
    if (m.QuCaracteristicas.Active() && m.QuCaracteristicas.State() != db::DataSetState::dsBrowse)
        m.QuCaracteristicas.Cancel();
}
