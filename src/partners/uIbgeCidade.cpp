// The IBGE municipality window.
#include "partners/uIbgeCidade.h"
#include "core/uJanelasModulo.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include "ui_uIbgeCidade.h"
#include <QDate>
#include <QPushButton>
#include <QString>
#include <QTime>
#include <QToolButton>
#include <memory>
#include <vector>

// Lists the municipalities in a grid and edits one at a time, with the state's letters joined from
// the state table. The constructor hangs the checks, commits and log entries on the query's
// events, so the buttons just ask dmGlobal to insert, save, cancel or delete. An observer on the
// municipality query calls Estado, which locks or frees the code field. MostrarIbgeCidade opens
// the query and finds the row before the window is shown.
TfmIbgeCidade* fmIbgeCidade = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma operator drops whatever the registration returns and stores true, so the call runs
// while the program initialises its statics.
const bool fmIbgeCidadeRegistrada = (RegistrarJanelaModulo("TfmIbgeCidade", fmIbgeCidade), true);
} // namespace

namespace {

// One list feeds both the field definitions and the update statements, so the two cannot drift
// apart. SIGLA comes from the joined table and is marked NaoGravado. A column added here must also
// be in the select of the constructor.
const std::vector<parceiros::CampoDef>& CamposIbgeCidade()
{
    static const std::vector<parceiros::CampoDef> c{
        {"RCIMID", db::FieldType::ftInteger, 0, "Ibge", parceiros::Obrigatorio},
        {"RCIMIDUF", db::FieldType::ftInteger, 0, "Estado", parceiros::Obrigatorio},
        {"RCIMNOME", db::FieldType::ftString, 55, "Cidade"},
        {"SIGLA", db::FieldType::ftString, 2, "UF", parceiros::NaoGravado},
    };
    return c;
}

// Leaves by exception after the message, so BeforePost stops at the first failed check and does
// not reach the later ones.
void RecusaIbge(const QString& mensagem)
{
    MostraAviso(mensagem, true);
    throw db::EAbort();
}

} // namespace

struct TfmIbgeCidade::Impl {
    db::Query quCidades{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCidades"};
    db::Query quEstados{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEstados"};
    db::UpdateSQL usCidades;
    struct Observador final : db::DataSetObserver {
        TfmIbgeCidade* janela = nullptr;
        // The event's arguments are ignored, as the refresh is the same for any of them. janela is
        // not tested, so it must be set before the observer is added.
        void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override { janela->Estado(); }
    } observador;
};

TfmIbgeCidade::TfmIbgeCidade(QWidget* parent)
    : ui::Form("fmIbgeCidade", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmIbgeCidade>())
{
    db::Query& q = d->quCidades;
    const QStringList selecao{"select im.RCIMID, im.RCIMIDUF, im.RCIMNOME, upper(ie.RCIESIGLA) as SIGLA",
                              "from AUGC16RCIM im", "left outer join AUGC16RCIE ie on ie.RCIEID = im.RCIMIDUF"};
    q.SQL = selecao + QStringList{"order by im.RCIMNOME"};
    parceiros::DefineCampos(q, CamposIbgeCidade());
    parceiros::MontaAtualizacao(d->usCidades, "AUGC16RCIM", CamposIbgeCidade(), {"RCIMID"},
                                selecao + QStringList{"where im.RCIMID = :RCIMID"});
    q.UpdateObject = &d->usCidades;
    d->quEstados.SQL = {"select RCIEID, upper(RCIENOME) as RCIENOME, upper(RCIESIGLA) as SIGLA from AUGC16RCIE",
                        "order by RCIENOME"};
    parceiros::LigarTraceAbertura(q);
    parceiros::LigarTraceAbertura(d->quEstados);
    // a failed check keeps the row in edit, with what was typed
    q.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("RCIMID").IsNull())
            RecusaIbge("Código Municipio IBGE não pode ser vazio.");
        if (ds.FieldByName("RCIMIDUF").IsNull())
            RecusaIbge("Estado não pode ser vazio.");
        if (ds.FieldByName("RCIMNOME").AsString().trimmed().isEmpty())
            RecusaIbge("Cidade não pode ser vazio.");
        // The count runs for a new row alone: on an edit the stored row would count itself, give 1
        // and refuse a valid save.
        if (ds.State() == db::DataSetState::dsInsert &&
            dmGlobal->CarregaNumeroInteiro("count(*)", "AUGC16RCIM",
                                           "where RCIMID = " + QString::number(ds.FieldByName("RCIMID").AsInteger())) > 0)
            RecusaIbge("Código Municipio IBGE já cadastrado");
    };
    q.AfterPost = [](db::DataSet& ds) {
        // CommitRetaining makes the change permanent but keeps the transaction's context, so the
        // open queries can go on being used.
        dmGlobal->IBTransaction1.CommitRetaining();
        const QString codigo = ds.FieldByName("RCIMID").AsString();
        dmGlobal->GravaLogComChave(IbUserName, "Alterou Cidade " + ds.FieldByName("RCIMNOME").AsString(),
                                   "Código:" + codigo, "AUGC16RCIM", QDate::currentDate(), QTime::currentTime(), codigo);
    };
    // The code is kept before the delete because in AfterDelete the current record is no longer
    // the deleted one, and the log needs the code twice.
    q.BeforeDelete = [](db::DataSet& ds) { sCodigoExcluido = ds.FieldByName("RCIMID").AsString(); };
    q.AfterDelete = [](db::DataSet&) {
        dmGlobal->IBTransaction1.CommitRetaining();
        dmGlobal->GravaLogComChave(IbUserName, "Deletou Cidade ", "Código:" + sCodigoExcluido, "AUGC16RCIM",
                                   QDate::currentDate(), QTime::currentTime(), sCodigoExcluido);
    };

    ui_->setupUi(this);
    SetCaption("Cidades");
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->bbSalvar;
    BindFields({&q});
    ui_->dblcEstado->SetListSource(&d->quEstados, "RCIEID", "SIGLA");
    ui_->dbgdCidades->ReadOnly = true;
    ui_->dbgdCidades->SetRowSelect(true);
    ui_->dbgdCidades->AddColumn("RCIMID", "Ibge");
    ui_->dbgdCidades->AddColumn("SIGLA", "UF");
    ui_->dbgdCidades->AddColumn("RCIMNOME", "Cidade");
    ui::OnClick(ui_->bbNovo, this, [this] { dmGlobal->InserirRegistro(d->quCidades); });
    ui::OnClick(ui_->bbSalvar, this, [this] {
        dmGlobal->SalvarAlteracoes(d->quCidades);
        // The query is closed and opened again so that a renamed city moves to its place in the
        // RCIMNOME order. The code is read before the close, while the row is still current, and
        // used afterwards to return to it.
        const QVariant atual = d->quCidades.FieldByName("RCIMID").Value();
        d->quCidades.Close();
        d->quCidades.Open();
        d->quCidades.Locate("RCIMID", atual, {});
    });
    ui::OnClick(ui_->bbCancelar, this, [this] { dmGlobal->CancelarAlteracoes(d->quCidades); });
    ui::OnClick(ui_->bbExcluir, this, [this] { dmGlobal->ExcluirRegistro(d->quCidades); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbPesquisar, this, [this] { sbPesquisarClick(); });
    d->observador.janela = this;
    q.AddObserver(&d->observador);
}

TfmIbgeCidade::~TfmIbgeCidade()
{
    // ui_ is destroyed before d, and the widgets, being children of the window, later still by the
    // base class. The observer and the grid therefore let go of the query here, while both sides
    // exist.
    d->quCidades.RemoveObserver(&d->observador);
    ui_->dbgdCidades->SetDataSet(nullptr);
}

db::Query& TfmIbgeCidade::quCidades() { return d->quCidades; }
db::Query& TfmIbgeCidade::quEstados() { return d->quEstados; }

// The code of a stored municipality cannot be changed; a new row takes any code.
void TfmIbgeCidade::Estado()
{
    const db::Query& q = d->quCidades;
    ui_->dbedCodigo->setReadOnly(!(q.Active() && q.State() == db::DataSetState::dsInsert));
}

void TfmIbgeCidade::FormShow()
{
    // Opens a query if it is still closed, so the row found by MostrarIbgeCidade is not lost to a
    // second opening.
    if (!d->quCidades.Active())
        d->quCidades.Open();
    if (!d->quEstados.Active())
        d->quEstados.Open();
    Estado();
}

void TfmIbgeCidade::sbAnteriorProximoClick(bool proximo)
{
    db::Query& q = d->quCidades;
    // Pending changes are saved before the move. With three rows, Next from the third meets Eof
    // and goes to the first; Prior from the first meets Bof and goes to the third.
    dmGlobal->SalvarAlteracoes(q);
    if (proximo) {
        q.Next();
        if (q.Eof())
            q.First();
    } else {
        q.Prior();
        if (q.Bof())
            q.Last();
    }
}

void TfmIbgeCidade::sbPesquisarClick()
{
    QString codigo, nome, r3;
    if (!SelecionaPesquisaGeral(tpMunicipioIBGE, codigo, nome, r3, "RCIMID", "RCIMNOME"))
        return;
    d->quCidades.Locate("RCIMID", codigo.toInt(), {});
}

void MostrarIbgeCidade(int municipio)
{
    fmIbgeCidade = new TfmIbgeCidade();
    std::unique_ptr<TfmIbgeCidade> dono(fmIbgeCidade);
    // limpa is declared after dono and so destroyed first: the global is null before the window is
    // deleted, also when ShowModal leaves by exception.
    struct Limpa {
        ~Limpa() { fmIbgeCidade = nullptr; }
    } limpa;
    fmIbgeCidade->quCidades().Open();
    fmIbgeCidade->quCidades().Locate("RCIMID", municipio, {});
    fmIbgeCidade->ShowModal();
}
