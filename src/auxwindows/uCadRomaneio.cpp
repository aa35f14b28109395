#include "auxwindows/uCadRomaneio.h"
#include "ui_uCadRomaneio.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uNotasRomaneio.h"
#include "auxwindows/uPesquisaRomaneio.h"
#include "auxwindows/uRelatorioRomaneio.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include <QMenu>

TfmCadRomaneio* fmCadRomaneio = nullptr;

namespace {

const bool registradaCadRomaneio = [] {
    RegistrarJanelaModulo("TfmCadRomaneio", fmCadRomaneio);
    return true;
}();

db::Query& Ro() { return dmOut->quRomaneio; }
db::Query& Notas_() { return dmOut->quNotas_Romaneio; }

// The notes grid: field, title, read-only, ellipsis.
struct ColunaNotaRomaneio {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
    bool reticencias;
};
const ColunaNotaRomaneio kColunasNotas[] = {
    {"DOCUMENTO", "Nº Doc.", false, false}, {"NOME", "Cliente", true, false},
    {"SERIE_DOC", "Serie", true, false},    {"DESC_OP_NF", "Operação", true, false},
    {"LOCAL_DOC", "Local", true, false},    {"DATA", "Data", true, false},
    {"ASCODIGO", "Situação", false, true},  {"TOTAL_DOC", "Total", true, false},
    {"ROITMOTIVO", "Motivo", false, false},
};

// A modal window made for one showing and freed afterwards.
template <class T>
void MostraModalLiberada(T*& global)
{
    if (!global) {
        global = new T();
        global->BindGlobal(&global);
    }
    global->ShowModal();
    delete global;
}

} // namespace

TfmCadRomaneio::TfmCadRomaneio(QWidget* parent)
    : ui::Form("fmCadRomaneio", parent), ui_(std::make_unique<Ui::TfmCadRomaneio>())
{
    ui_->setupUi(this);
    setObjectName("fmCadRomaneio");
    CriarDataOut();
    ui::DBGrid& g = *ui_->dbgdNotas;
    {
        ui::ColumnsUpdate lote(g);
        for (const ColunaNotaRomaneio& c : kColunasNotas) {
            ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
            col.ReadOnly = c.somenteLeitura;
            col.EllipsisButton = c.reticencias;
        }
    }
    g.OnEditButtonClick = [this](ui::GridColumn& c) { dbgdNotasEditButtonClick(c); };
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c) {
                dbgdGeralTitleClick(g, i);
                SalvarConfiguracaoDBGrid(g, false);
            }
    };
    ui_->dblcTransportador->SetListSource(&dmOut->quTransportador, "FCOD", "FNOME");
    BindFields({&Ro(), &Notas_()});
    SalvarConfiguracaoDBGrid(g, true);
    auto* menu = new QMenu(this);
    ui::Connect(menu->addAction("Adicionar Notas"), &QAction::triggered, this, [this](bool) { AdicionarNotas(); });
    ui::Connect(menu->addAction("Deletar Registro"), &QAction::triggered, this, [this](bool) { DeletarRegistro(); });
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [&g, menu](const QPoint& p) { menu->popup(g.viewport()->mapToGlobal(p)); });
    const std::pair<QAbstractButton*, void (TfmCadRomaneio::*)()> botoes[] = {
        {ui_->bbNovo, &TfmCadRomaneio::bbNovoClick},         {ui_->bbSalvar, &TfmCadRomaneio::bbSalvarClick},
        {ui_->bbCancelar, &TfmCadRomaneio::bbCancelarClick}, {ui_->bbExcluir, &TfmCadRomaneio::bbExcluirClick},
        {ui_->bbImprimir, &TfmCadRomaneio::bbImprimirClick}, {ui_->sbAnterior, &TfmCadRomaneio::sbAnteriorClick},
        {ui_->sbProximo, &TfmCadRomaneio::sbProximoClick},   {ui_->sbPesquisa, &TfmCadRomaneio::sbPesquisaClick},
        {ui_->sbTransportador, &TfmCadRomaneio::sbTransportadorClick},
    };
    for (const auto& [botao, acao] : botoes)
        ui::OnClick(botao, this, [this, acao = acao] { (this->*acao)(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmCadRomaneio::~TfmCadRomaneio() = default;

ui::DBGrid& TfmCadRomaneio::Notas() { return *ui_->dbgdNotas; }

void TfmCadRomaneio::FormShow()
{
    TraceScope t("[TfmCadRomaneio.FormShow]");
    dmOut->CarregaRomaneio(0);
    iOrdenacao = 0;
    db::Query& tr = dmOut->quTransportador;
    tr.Close();
    tr.Open();
    ui_->dblcTransportador->ReloadList();
}

void TfmCadRomaneio::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdNotas, false);
    dmOut->jvNotasSelecionadas.Close();
    Ro().Close();
    Notas_().Close();
    action = ui::CloseAction::caFree;
}

void TfmCadRomaneio::bbNovoClick() { dmGlobal->InserirRegistro(Ro()); }

void TfmCadRomaneio::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(Ro());
    if (Notas_().Active())
        dmGlobal->SalvarAlteracoes(Notas_());
}

void TfmCadRomaneio::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(Notas_());
    dmGlobal->CancelarAlteracoes(Ro());
}

void TfmCadRomaneio::bbExcluirClick() { dmGlobal->ExcluirRegistro(Ro()); }

void TfmCadRomaneio::bbImprimirClick() { MostraModalLiberada(fmRelatorioRomaneio); }

void TfmCadRomaneio::Navega(const QString& direcao)
{
    const QString atual = Ro().Active() && !Ro().IsEmpty() ? Ro().FieldByName("ROCODIGO").AsString() : "0";
    const QString codigo = dmGlobal->RegistroAnteriorProximo("ACVC04RO", "ROCODIGO", direcao, "ROCODIGO", atual);
    bool ok = false;
    const int n = codigo.toInt(&ok);
    dmOut->CarregaRomaneio(ok ? n : 0);
}

void TfmCadRomaneio::sbAnteriorClick() { Navega("<"); }
void TfmCadRomaneio::sbProximoClick() { Navega(">"); }

void TfmCadRomaneio::sbPesquisaClick()
{
    if (!fmPesquisaRomaneio) {
        fmPesquisaRomaneio = new TfmPesquisaRomaneio();
        fmPesquisaRomaneio->BindGlobal(&fmPesquisaRomaneio);
    }
    fmPesquisaRomaneio->ShowModal();
}

void TfmCadRomaneio::sbTransportadorClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpTransportador, codigo, r2, r3, "FCOD") || codigo.isEmpty())
        return;
    if (Ro().State() == db::DataSetState::dsBrowse)
        Ro().Edit();
    Ro().FieldByName("FCOD").SetAsString(codigo);
}

void TfmCadRomaneio::AdicionarNotas()
{
    bbSalvarClick();
    MostraModalLiberada(fmNotasRomaneio);
}

void TfmCadRomaneio::DeletarRegistro() { dmGlobal->ExcluirRegistro(Notas_()); }

void TfmCadRomaneio::dbgdNotasEditButtonClick(ui::GridColumn& coluna)
{
    if (coluna.FieldName.toUpper() != "ASCODIGO")
        return;
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpAssSituacaoNotasRomaneio, codigo, r2, r3, "ASCODIGO") ||
        codigo.isEmpty())
        return;
    if (Notas_().State() == db::DataSetState::dsBrowse)
        Notas_().Edit();
    Notas_().FieldByName("ASCODIGO").SetAsInteger(codigo.toInt());
}
