#include "auxwindows/uCadastroOut.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QAbstractButton>
#include <QApplication>
#include <stdexcept>

namespace {

TdmOut& Out()
{
    CriarDataOut();
    return *dmOut;
}

void ReabreTudo(db::Query& q)
{
    q.Close();
    q.Open();
}

// The wheel positions and tyre dimensions open on no row, the brands and models on every row; the tyres and
// repairs open as their datasets stand.
const std::vector<CadastroOut>& Cadastros()
{
    using T = TTipoPesquisa;
    static const std::vector<CadastroOut> cadastros{
        {"TfmVeicPosicao", "Cadastro de Posição", [] () -> db::Query& { return Out().quVeicPos; },
         [] { Out().CarregaVeicPosicao(0); }, T::tpVeicPosicao, "esCodigo", [](const QString& c) { Out().CarregaVeicPosicao(c.toInt()); }},
        {"TfmVeicDimensao", "Cadastro de Dimensão", [] () -> db::Query& { return Out().quVeicDim; },
         [] { Out().CarregaVeicDimensao(0); }, T::tpVeicDimensao, "eiCodigo", [](const QString& c) { Out().CarregaVeicDimensao(c.toInt()); }},
        {"TfmVeicMarca", "Cadastro de Marca", [] () -> db::Query& { return Out().quVeicMar; },
         [] { Out().CarregaVeicMarca(0); }, T::tpVeicMarca, "erCodigo", [](const QString& c) { Out().CarregaVeicMarca(c.toInt()); }},
        {"TfmVeicModelo", "Cadastro de Modelo", [] () -> db::Query& { return Out().quVeicMod; },
         [] { Out().CarregaVeicModelo(0, {}); }, T::tpVeicModelo, "enCodigo",
         [](const QString& c) { Out().CarregaVeicModelo(c.toInt(), {}); }},
        {"TfmVeicPneu", "Controle de Pneus", [] () -> db::Query& { return Out().quVeicPneu; },
         [] { if (!Out().quVeicPneu.Active()) Out().quVeicPneu.Open(); }, T::tpVeicPneu, "epCodigo",
         [](const QString& c) { Out().CarregaVeicPneu(c.toInt()); }},
        {"TfmVeicConserto", "Lançamento de Consertos", [] () -> db::Query& { return Out().quVeicConserto; },
         [] { if (!Out().quVeicConserto.Active()) Out().quVeicConserto.Open(); }, T::tpVeicConserto, "ecCodigo",
         [](const QString& c) { Out().CarregaVeicConserto(c.toInt()); }},
        {"TfmContainer", "Cadastro De Containers", [] () -> db::Query& { return Out().quContainer; },
         [] { ReabreTudo(Out().quContainer); }, T::tpContainer, "PMITCODIGO",
         [](const QString& c) { Out().quContainer.Locate("PMITCODIGO", c); }},
        {"TfmPMC", "PMC - Protocolo de Movimento de Cargas", [] () -> db::Query& { return Out().quPMC; },
         [] { if (!Out().quPMC.Active()) Out().quPMC.Open(); }, T::tpPMC, "pmcodigo",
         [](const QString& c) { Out().CarregaPMC(c.toInt(), 0, 0, "M"); }},
        {"TfmProdutoEmbalagem", "Cadastro de Embalagens", [] () -> db::Query& { return Out().quEmbalagens; },
         [] { if (!Out().quEmbalagens.Active()) Out().quEmbalagens.Open(); }, T::tpVeicPosicao, nullptr, {}},
    };
    return cadastros;
}

} // namespace

const CadastroOut& CadastroOutDe(const QString& classe)
{
    for (const CadastroOut& c : Cadastros())
        if (classe == QLatin1String(c.classe))
            return c;
    throw std::logic_error("cadastro sem linha: " + classe.toStdString());
}

TfmCadastroOut::TfmCadastroOut(const QString& nome, const QString& classe, QWidget* parent)
    : ui::Form(nome, parent), cadastro_(CadastroOutDe(classe))
{
}

db::Query& TfmCadastroOut::Dados() const { return cadastro_.dados(); }

void TfmCadastroOut::Prepara(const QList<db::DataSet*>& outros)
{
    SetCaption(QString::fromUtf8(cadastro_.legenda));
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    if (!ModuloOutPronto())
        return;
    QList<db::DataSet*> conjuntos{&Dados()};
    conjuntos << outros;
    BindFields(conjuntos);
    const auto liga = [this](const char* nome, std::function<void()> fn) {
        if (auto* b = findChild<QAbstractButton*>(nome))
            ui::OnClick(b, this, std::move(fn));
    };
    liga("bbNovo", [this] { bbNovoClick(); });
    liga("bbSalvar", [this] { dmGlobal->SalvarAlteracoes(Dados()); });
    liga("bbCancelar", [this] { dmGlobal->CancelarAlteracoes(Dados()); });
    liga("bbExcluir", [this] { dmGlobal->ExcluirRegistro(Dados()); });
    liga("bbSair", [this] { Close(); });
    liga("sbAnt", [this] { MoverRegistro(false); });
    liga("sbProx", [this] { MoverRegistro(true); });
    liga("sbPesquisar", [this] { sbPesquisarClick(); });
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    if (cadastro_.aoCriar)
        cadastro_.aoCriar();
}

void TfmCadastroOut::bbNovoClick()
{
    dmGlobal->InserirRegistro(Dados());
    if (QWidget* w = PrimeiroCampo())
        w->setFocus();
}

void TfmCadastroOut::sbPesquisarClick()
{
    dmGlobal->SalvarAlteracoes(Dados());
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(cadastro_.pesquisa, codigo, r2, r3, cadastro_.campoPesquisa) && !codigo.isEmpty())
        cadastro_.carrega(codigo);
}

void TfmCadastroOut::MoverRegistro(bool proximo)
{
    dmGlobal->SalvarAlteracoes(Dados());
    if (proximo)
        Dados().Next();
    else
        Dados().Prior();
}

void TfmCadastroOut::Edita()
{
    db::Query& q = Dados();
    if (!q.Active())
        q.Open();
    if (!EmEdicaoOut(q))
        q.Edit();
}

void TfmCadastroOut::FormActivate()
{
    if (!Dados().Active())
        Dados().Open();
}

void TfmCadastroOut::FormShow()
{
    if (ModuloOutPronto())
        FormActivate();
}

bool TfmCadastroOut::event(QEvent* e)
{
    if (!ModuloOutPronto())
        return ui::Form::event(e);
    if (e->type() == QEvent::WindowActivate && !QApplication::activeModalWidget())
        ui::Guard([this] { FormActivate(); });
    else if (e->type() == QEvent::WindowDeactivate && isVisible() && !QApplication::activeModalWidget())
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

void TfmCadastroOut::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!ModuloOutPronto())
        return;
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    Dados().Close();
    action = ui::CloseAction::caFree;
}

AoMudarRegistro::AoMudarRegistro(db::DataSet& ds, std::function<void()> rotina, QString campo)
    : rotina_(std::move(rotina)), campo_(std::move(campo))
{
    ds.AddObserver(this);
}

void AoMudarRegistro::DataChanged(db::DataSet&, db::DataEvent evento, db::Field* campo)
{
    using E = db::DataEvent;
    const bool linha = evento == E::DataSetScroll || evento == E::ActiveChange || evento == E::DataSetChange;
    const bool doCampo = evento == E::RecordChange && campo && !campo_.isEmpty() &&
                         campo->FieldName.compare(campo_, Qt::CaseInsensitive) == 0;
    if (linha || doCampo)
        ui::Guard(rotina_);
}

bool ModuloOutPronto()
{
    if (!dmGlobal || !dmParceiros || !dmFinanceiro())
        return false;
    CriarDataOut();
    return dmOut != nullptr;
}

bool EmEdicaoOut(db::DataSet& ds)
{
    return ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert;
}

QString PrestadorDoTipo(const QString& tipo, const QString& aviso)
{
    QString codigo, tipoEscolhido;
    if (!SelecionaFornecedor(codigo, tipoEscolhido, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") ||
        codigo.trimmed().isEmpty())
        return {};
    if (tipoEscolhido.trimmed() != tipo)
        dmGlobal->MostraErro(aviso);
    return codigo;
}

void LegendaAbreItem(QWidget* legenda, const QString& item)
{
    ui::OnMouseClick(legenda, [item] { ExecutarItemPrincipal(item); });
}
