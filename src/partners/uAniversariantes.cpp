// The personal-contacts window and its birthday list.
#include "partners/uAniversariantes.h"
#include "partners/dmParceiros.h"
#include "core/uJanelasModulo.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uAniversariantes.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QComboBox>
#include <QModelIndex>
#include <exception>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <QAbstractItemView>
#include <QList>
#include <QWidget>

// Fills the contact window's combos, wires its buttons to the quAniversariante data set of
// dmParceiros, and builds the birthday list as a report. Records are edited in that shared data
// set, and dmGlobal does the inserting, saving, cancelling and deleting. While the window lives it
// hooks the data set's AfterScroll, so that moving to another contact also switches the list of
// possible links. The month, previous, next and search buttons save a pending edit before they
// move or reload. The report reads the same data set and so lists the rows last loaded.
TfmAniversariantes* fmAniversariantes = nullptr;

namespace {

// The option texts of the two combos and the letters they store.
const std::pair<const char*, const char*> itensVinculo[] = {
    {"Fornecedor", "F"}, {"Cliente", "C"}, {"Funcionário", "U"}, {"Outros", "O"}};
// The stored letter is cut from the front of the text: "N - Financeiro" stores N. Two entries must
// not begin with the same letter, or the stored value could not tell them apart.
const char* const itensTipo[] = {"F - Funcionário", "C - Comprador", "P - Pessoal",  "G - Gerência",
                                 "D - Direção",     "E - Empresa",   "S - Sócio",    "O - Outros",
                                 "V - Vendedor",    "N - Financeiro", "L - Local de Entrega", "W - Newsletter"};

// The birthday list's columns: caption, field.
const std::pair<const char*, const char*> colunasAniversariantes[] = {
    {"Data", "ANDATA"}, {"Nome", "ANNOME"}, {"Função", "ANFUNCAO"}, {"Tipo Vínculo", "ANVINCULOCATEGORIA"},
    {"Vínculo", "ANVINCULOCODIGO"}};
// Matched to colunasAniversariantes by position: a column added there needs its width here at the
// same place, because the loop indexes this array without a bounds check.
constexpr double larguras[] = {20, 70, 40, 30, 20};   // mm

const bool registrada = [] {
    RegistrarJanelaModulo("TfmAniversariantes", fmAniversariantes);
    RegistrarJanelaTeste("TfmAniversariantes", fmAniversariantes);
    return true;
}();

} // namespace

// Starts from the layout TqrRelatorio brings, finds its bands and titles by name and adds the
// columns. The caller keeps contatos, which must outlive the report because the detail band points
// to it.
std::unique_ptr<TqrRelatorio> RelatorioAniversariantes(db::DataSet& contatos)
{
    auto r = std::make_unique<TqrRelatorio>();
    if (!contatos.Name.isEmpty())
        r->SetDataSet(contatos.Name, &contatos);
    r->FindBand("qrbnRegistros")->DataSet = &contatos;
    r->FindObject("qrlaTitulo")->Text = "Cadastro de Aniversariantes";
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Viz37";
    report::Band* cab = r->FindBand("qrbnCabecalho");
    report::Band* reg = r->FindBand("qrbnRegistros");
    double x = 0;
    int i = 0;
    for (const auto& [titulo, campo] : colunasAniversariantes) {
        // i goes up as the width is read, so array position 0 gives the names qrteAniv1 and
        // qrlaAniv1.
        const double w = larguras[i++];
        report::ReportObject& t = reg->AddDataText(QString("qrteAniv%1").arg(i), x, 0, w, "", campo);
        // The font comes from the first object of the band, so the added columns follow the
        // layout's own type.
        t.Font = reg->Objects().front()->Font;
        report::ReportObject& l = cab->AddLabel(QString("qrlaAniv%1").arg(i), x, 0, QString::fromUtf8(titulo), w);
        l.Font = cab->Objects().front()->Font;
        l.Font.Bold = true;
        // The 2 is the gap between columns: they start at 0, 22, 94, 136 and 168, and the last
        // ends at 188.
        x += w + 2;
    }
    return r;
}

TfmAniversariantes::TfmAniversariantes(QWidget* parent)
    : ui::Form("fmAniversariantes", parent), ui_(std::make_unique<Ui::fmAniversariantes>())
{
    (void)registrada;
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // the combos' option texts are the window's own; the data exist only with a data module
    QStringList textos, letras;
    for (const auto& [t, l] : itensVinculo) {
        textos << QString::fromUtf8(t);
        letras << l;
    }
    ui_->dbcbTipoVinculo->SetItems(textos, letras);
    textos.clear();
    letras.clear();
    for (const char* t : itensTipo) {
        textos << QString::fromUtf8(t);
        letras << QString::fromUtf8(t).left(1);
    }
    ui_->dbcbTipoContato->SetItems(textos, letras);
    // Without the data module the window still builds, but stops here with its combos filled and
    // none of the buttons below connected.
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    BindFields({&p.quAniversariante});
    ui_->dblcRamo->SetListSource(&p.quRamo, "Cod_ramo", "DESC_RAMO");
    ui_->dblcVendedor->SetListSource(&p.quVendedor, "FCOD", "FNOME");

    const QList<QRadioButton*> meses = findChildren<QRadioButton*>(QRegularExpression("^rbMes\\d+$"));
    for (QRadioButton* rb : meses) {
        // Drops the five characters of "rbMes" and counts from zero: rbMes3 gives 2, and MesClick
        // adds the one back to load month 3.
        const int indice = rb->objectName().mid(5).toInt() - 1;
        ui::OnClick(rb, this, [this, indice] { MesClick(indice); });
    }
    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(ui_->btCancelar, this, [] { dmGlobal->CancelarAlteracoes(dmParceiros->quAniversariante); });
    ui::OnClick(ui_->btExcluir, this, [] { dmGlobal->ExcluirRegistro(dmParceiros->quAniversariante); });
    ui::OnClick(ui_->btSair, this, [this] { close(); });
    ui::OnClick(ui_->btRelatorio, this, [this] { btRelatorioClick(); });
    ui::OnClick(ui_->btAnterior, this, [this] {
        SalvaPendente();
        dmParceiros->quAniversariante.Prior();
    });
    ui::OnClick(ui_->btProximo, this, [this] {
        SalvaPendente();
        dmParceiros->quAniversariante.Next();
    });
    ui::OnClick(ui_->btPesquisaDetalhada, this, [this] { btPesquisaDetalhadaClick(); });
    ui::OnClick(ui_->btDraveCreator, this, [] {
        AbrirFormDinamica("AUGC3701", {"ANCODIGO"}, {QString::fromUtf8("Código")},
                          {dmParceiros->quAniversariante.FieldByName("ANCODIGO").AsString()}, true);
    });
    ui::OnClick(ui_->btImagem, this, [this] {
        SalvaPendente();
        TdmParceiros& p = *dmParceiros;
        dmGlobal->InserirImagem("ftFoto", p.quAniversariante.FieldByName("ANCODIGO").AsString(), "A", 0, p.quFoto,
                                "Imagem do Contato");
    });
    ui::OnClick(ui_->btRamos, this, [] {
        SelecionaRamoContato(dmParceiros->quAniversariante.FieldByName("ANCODIGO").AsInteger());
    });
    ui::Connect(ui_->dbcbTipoVinculo, &QComboBox::activated, this, [this](int) { AtualizaVinculo(); });
    // the link list follows the contact's category as the rows change
    rolagemAnterior_ = p.quAniversariante.AfterScroll;
    // Runs the earlier handler first, so that hooking in does not cut it off. The lambda holds
    // this, which is why the destructor puts the old handler back.
    p.quAniversariante.AfterScroll = [this](db::DataSet& ds) {
        if (rolagemAnterior_)
            rolagemAnterior_(ds);
        AtualizaVinculo();
    };
    ui::Connect(ui_->dbgdContatos, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { dbgdContatosDblClick(); });

    dmGlobal->CarregarConfiguracaoJanela(this);
    p.CarregaAniversariantesDoMes(0);
}

TfmAniversariantes::~TfmAniversariantes()
{
    if (dmParceiros)
        dmParceiros->quAniversariante.AfterScroll = rolagemAnterior_;
}

// Opens the lookup lists first and calls AtualizaVinculo last, so that the list it attaches has
// already been loaded.
void TfmAniversariantes::FormShow()
{
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    p.AbrequFornecedor("", false);
    p.AbrequClienteConsulta();
    try {
        // A failure here is logged and the window goes on without this list; an error from the
        // other loads leaves FormShow.
        p.AbrequRamo();
    } catch (const std::exception& e) {
        Log("[fmAniversariantes]", QString("quRamo: ") + e.what());
    }
    p.CarregaVendedores();
    AtualizaVinculo();
}

void TfmAniversariantes::FormClose(ui::CloseAction& action)
{
    // Set before the data module test, so the window asks to be freed in either case.
    action = ui::CloseAction::caFree;
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    p.quAniversariante.Close();
    for (db::Query* q : {&p.quFornecedor, &p.quClienteConsulta, &p.quRamo, &p.quVendedor})
        q->Close();
    dmGlobal->SalvarConfiguracaoJanela(this);
}

// Active is tested first because a closed data set is not in browse state either. An open one
// outside browse, such as during an edit or insert, is saved.
void TfmAniversariantes::SalvaPendente()
{
    db::DataSet& ds = dmParceiros->quAniversariante;
    if (ds.Active() && ds.State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(ds);
}

void TfmAniversariantes::MesClick(int indice)
{
    SalvaPendente();
    dmParceiros->CarregaAniversariantesDoMes(indice + 1);
}

void TfmAniversariantes::btNovoClick()
{
    dmGlobal->InserirRegistro(dmParceiros->quAniversariante);
    ui_->edNome->setFocus();
}

void TfmAniversariantes::btSalvarClick() { dmGlobal->SalvarAlteracoes(dmParceiros->quAniversariante); }

// "F" lists suppliers and "C" clients. For another letter, such as "U" or "O", or with the data
// set closed, the list is disabled but keeps its previous source. dmParceiros must exist.
void TfmAniversariantes::AtualizaVinculo()
{
    TdmParceiros& p = *dmParceiros;
    const QString categoria =
        p.quAniversariante.Active() ? p.quAniversariante.FieldByName("ANVINCULOCATEGORIA").AsString() : QString();
    if (categoria == "F") {
        ui_->dblcVinculo->SetListSource(&p.quFornecedor, "Fcod", "Fnome");
        ui_->dblcVinculo->setEnabled(true);
    } else if (categoria == "C") {
        ui_->dblcVinculo->SetListSource(&p.quClienteConsulta, "Codigo_cliente", "Nome");
        ui_->dblcVinculo->setEnabled(true);
    } else {
        ui_->dblcVinculo->setEnabled(false);
    }
}

void TfmAniversariantes::btRelatorioClick()
{
    TdmParceiros& p = *dmParceiros;
    // An answer other than "Sim" loads month 0 into the window's own data set, which the report
    // then reads; "Sim" prints the rows already loaded.
    if (MostraPergunta("Deseja imprimir apenas aniversariantes do mês selecionado?", {"Sim", "Não"}) != "Sim")
        p.CarregaAniversariantesDoMes(0);
    std::unique_ptr<report::Report> r = RelatorioAniversariantes(p.quAniversariante);
    MostrarRelatorio(r, false, false, true);
}

void TfmAniversariantes::btPesquisaDetalhadaClick()
{
    SalvaPendente();
    QString codigo, r2, r3;
    // A cancelled search returns before the cursor and controls are touched, leaving the current
    // contact in place.
    if (!SelecionaPesquisaGeral(tpContatoPessoa, codigo, r2, r3, "ANCODIGO"))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    db::DataSet& ds = dmParceiros->quAniversariante;
    // The wait cursor and the disabled controls must be undone once on either way out, hence the
    // catch that restores both and throws again.
    ds.DisableControls();
    try {
        ds.Locate("ancodigo", codigo, db::LocateOptions{true});
    } catch (...) {
        ds.EnableControls();
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    ds.EnableControls();
    QGuiApplication::restoreOverrideCursor();
}

void TfmAniversariantes::dbgdContatosDblClick()
{
    if (MostraPergunta("Deseja emitir etiquetas dos aniversariantes?", {"Sim", "Não"}) != "Sim")
        return;
    // Stays 0 when no month button is checked, the same value the window's opening load uses.
    int mes = 0;
    for (int i = 1; i <= 12; ++i)
        if (auto* rb = findChild<QRadioButton*>(QString("rbMes%1").arg(i)); rb && rb->isChecked())
            mes = i;
    dmParceiros->CarregaAniversariantesDoMes(mes);
    siblings::ShowWindow("Rep", "fmClienteRelatorioCadastroImpressaoAniversariante");
}
