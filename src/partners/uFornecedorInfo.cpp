// The information request window, its option dialog and its letter.
#include "partners/uFornecedorInfo.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "core/uJanelasModulo.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "reports/uVisualizadorRelatorio.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uFornecedorInfo.h"
#include "ui_uFornecedorInfoOpcao.h"
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QPushButton>

// Runs the window in which an information request to a supplier is written, searched, saved and
// printed. The request and its items live in two queries of another module, reached through
// OutInfo once InfoDisponivel has confirmed that the services table is filled. Button and grid
// handlers edit those queries directly, and EditaItem brings the item query into an editing state
// before a chosen value is written. The lookup lists are opened when the window becomes active and
// closed when it loses activation. Printing saves and reloads the request, then builds the letter
// from the same two queries.
TfmFornecedorInfo* fmFornecedorInfo = nullptr;
// Holds the option dialog just while it is open: the grid handler creates it, deletes it and sets
// this back to null.
TfmFornecedorInfoOpcao* fmFornecedorInfoOpcao = nullptr;

namespace {

// Initialising this constant is what registers the window, both for the module and for the
// automated tests, without a call from elsewhere.
const bool janelasInfoRegistradas = [] {
    RegistrarJanelaModulo("TfmFornecedorInfo", fmFornecedorInfo);
    RegistrarJanelaTeste("TfmFornecedorInfo", fmFornecedorInfo);
    return true;
}();

// The information requests are datasets of the auxiliary module, above this floor: handed down and loaded
// through this floor's table.
struct TOutInfo {
    // References to queries owned by the other module, so copying this struct copies no data and
    // two copies work on the same records.
    db::Query& quInfo;
    db::Query& quInfoIt;
    void CarregaRequisicaoInformacao(int codigo) const { ServicosParceiros().CarregaRequisicaoInformacao(codigo); }
};
// Has to be true before OutInfo is used, since OutInfo calls the table's functions without
// checking them.
bool InfoDisponivel()
{
    const TServicosParceiros& s = ServicosParceiros();
    return s.RequisicaoInformacao && s.RequisicaoInformacaoItens && s.CarregaRequisicaoInformacao;
}
TOutInfo OutInfo()
{
    const TServicosParceiros& s = ServicosParceiros();
    return {s.RequisicaoInformacao(), s.RequisicaoInformacaoItens()};
}

// Makes the current item writable. An item already being edited or inserted is left alone, so a
// second lookup adds to the same pending item.
void EditaItem()
{
    db::Query& it = OutInfo().quInfoIt;
    if (it.State() != db::DataSetState::dsBrowse)
        return;
    if (it.IsEmpty())
        it.Append();   // an empty list starts a new item
    else
        it.Edit();
}

} // namespace

// ---------------------------------------------------------------- the option dialog

TfmFornecedorInfoOpcao::TfmFornecedorInfoOpcao(QWidget* parent)
    : ui::Form("fmFornecedorInfoOpcao", parent), ui_(std::make_unique<Ui::fmFornecedorInfoOpcao>())
{
    ui_->setupUi(this);
    SetStayOnTop(true);
    SetToolWindow(true);
    ui::OnClick(ui_->bbOk, this, [this] { SetModalResult(ui::mrOk); });
    ui::OnClick(ui_->bbCancelar, this, [this] { SetModalResult(ui::mrCancel); });
}

TfmFornecedorInfoOpcao::~TfmFornecedorInfoOpcao() = default;

// Joins the captions of the ticked boxes; a box captioned "Abc" adds " (X) Abc ;". With nothing
// ticked the result is empty.
QString TfmFornecedorInfoOpcao::TextoOpcoes() const
{
    QString r;
    // the order in which the boxes were created, which is not the order they show in
    for (const QCheckBox* c : {ui_->ckCodigo, ui_->ckCodigoBarras, ui_->ckPrazo, ui_->ckPreco, ui_->ckPrazo2,
                               ui_->ckDisponibilidade})
        if (c->isChecked())
            r += " (X) " + c->text() + " ;";
    return r;
}

// ---------------------------------------------------------------- the letter

TqrFornecedorInfoImp::TqrFornecedorInfoImp(db::DataSet& info, db::DataSet& itens) : report::Report("qrFornecedorInfoImp")
{
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.FirstPageHeader = Page.LastPageFooter = Page.PrintIfEmpty = true;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 15;
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    // The names given here are the ones the data texts of the item band refer to, so they must
    // stay the same in both places.
    SetDataSet("quInfo", &info);
    SetDataSet("quInfoIt", &itens);
    // An empty or closed dataset gives an empty text, so the letter can be built without a
    // request. FieldByName is used here, so the field names must exist in the query.
    auto texto = [](db::DataSet& ds, const char* campo) {
        return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(campo).AsString() : QString();
    };
    const QString igual(86, '=');
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 62);
    ti.AddLabel("qrlaCarro", 0, 0, QString::fromUtf8("Carro Nº:"), 20);
    // The heading shows the car and client of the item that is current while the letter is built;
    // the detail band further down repeats both for the individual items.
    ti.AddLabel("qrteCarro", 21, 0, texto(itens, "INITIDENTIFICACAO"), 60);
    ti.AddLabel("qrlaClienteTitulo", 90, 0, "Cliente:", 16);
    ti.AddLabel("qrteClienteTitulo", 107, 0, texto(itens, "CLIENTE"), w - 107);
    report::ReportObject& data = ti.AddLabel("qrlaData", 0, 8, {}, w);
    data.Alignment = report::HAlign::Right;
    ti.AddLabel("qrlaRef", 0, 16, "Ref.:", 12);
    ti.AddLabel("qrteRef", 13, 16, texto(info, "INASSUNTO"), w - 13);
    ti.AddLabel("qrlaAtt", 0, 22, "Att.: ", 12);
    ti.AddLabel("qrteAtt", 13, 22, texto(info, "INCONTATO"), w - 13);
    report::ReportObject& corpo = ti.Add(ObjectKind::Memo, "qrmeTexto", 0, 30, w, 10);
    corpo.WordWrap = true;
    ti.AddLabel("qrlaObs", 0, 42, "Obs.:", 12);
    report::ReportObject& obs = ti.Add(ObjectKind::Memo, "qrmeObservacao", 13, 42, w - 13, 10);
    obs.WordWrap = true;
    ti.AddLabel("qrlaLinhaTitulo", 0, 55, igual, w);
    // Date, body and remarks are filled when the title is printed, not when the letter is built.
    // The handler holds info by reference, so that query must still be alive and on the right
    // request at print time.
    ti.BeforePrint = [&info, texto](report::Band& b, bool&) {
        b.Owner->FindObject("qrlaData")->Text = dmGlobal->ParamEmpresa("CIDADE").trimmed() + ", " +
                                                 QDate::currentDate().toString("dd/MM/yyyy");
        b.Owner->FindObject("qrmeTexto")->Text = texto(info, "INTEXTO");
        b.Owner->FindObject("qrmeObservacao")->Text = texto(info, "INOBSERVACAO");
    };
    // Printed once per record of itens, with its data texts read from the current item.
    report::Band& it = AddBand(BandKind::Detail, "qrbnItens", 26);
    it.DataSet = &itens;
    it.AddLabel("qrlaProduto", 0, 1, "Produto:", 22).Font.Bold = true;
    it.AddDataText("qrteProduto", 23, 1, 30, "quInfoIt", "PRCODIGO");
    it.AddDataText("qrteDescricao", 55, 1, w - 55, "quInfoIt", "INITDESCRICAO");
    it.AddLabel("qrlaInformar", 0, 7, "Informar:", 22).Font.Bold = true;
    it.AddDataText("qrteInformar", 23, 7, w - 23, "quInfoIt", "INITDUVIDA");
    it.AddLabel("qrlaCarroNumero", 0, 13, QString::fromUtf8("Carro Número:"), 22).Font.Bold = true;
    it.AddDataText("qrteCarroNumero", 23, 13, w - 23, "quInfoIt", "INITIDENTIFICACAO");
    it.AddLabel("qrlaCliente", 0, 19, "Cliente:", 22).Font.Bold = true;
    it.AddDataText("qrteCliente", 23, 19, w - 23, "quInfoIt", "CLIENTE");
    report::Band& ro = AddBand(BandKind::Summary, "qrbnRodapeItens", 22);
    ro.FrameSides = 1;   // the rule along its top
    ro.AddLabel("qrlaLinhaRodape", 0, 2, igual, w);
    ro.AddLabel("qrlaAtenciosamente", 0, 10, "Atenciosamente", 40);
    // the signature's place is left empty: nothing names whose it is
    ro.AddLabel("qrteAssinatura", 0, 16, {}, w);
    report::FontSpec arial;
    arial.Family = "Arial";
    arial.Size = 10;
    // Runs once the last object has been added. The bold flag is saved because assigning the whole
    // font would clear it from the item captions.
    for (auto& b : Bands())
        for (auto& o : b->Objects()) {
            const bool negrito = o->Font.Bold;
            o->Font = arial;
            o->Font.Bold = negrito;
        }
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}

// ---------------------------------------------------------------- the window

TfmFornecedorInfo::TfmFornecedorInfo(QWidget* parent)
    : ui::Form("fmFornecedorInfo", parent), ui_(std::make_unique<Ui::fmFornecedorInfo>())
{
    (void)janelasInfoRegistradas;
    ui_->setupUi(this);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    // Closing the window frees it.
    DefaultCloseAction = ui::CloseAction::caFree;
    // Without the request services or the partner module the window still opens, but its fields
    // stay unbound and its buttons get no handlers.
    if (!InfoDisponivel() || !dmParceiros)
        return;
    BindFields({&OutInfo().quInfo, &OutInfo().quInfoIt});
    ui_->dblcFornecedor->SetListSource(&dmParceiros->quFornecedor, "FCOD", "FNOME");
    ui::DBGrid& g = *ui_->dbgdFornecedorInfo;
    g.ClearColumns();
    struct Coluna { const char* campo; const char* titulo; bool reticencias; bool leitura; };
    // The columns marked with an ellipsis are PRCODIGO, INITDUVIDA and CLCODIGO, the same three
    // that dbgdFornecedorInfoEditButtonClick handles; a new ellipsis column needs a branch there.
    // CLIENTE is read-only because the client is chosen through its code.
    for (const Coluna& c : {Coluna{"PRCODIGO", "Código", true, false}, Coluna{"INITDESCRICAO", "Produto", false, false},
                            Coluna{"INITIDENTIFICACAO", "", false, false}, Coluna{"INITDUVIDA", "", true, false},
                            Coluna{"CLCODIGO", "Código", true, false}, Coluna{"CLIENTE", "Cliente", false, true},
                            Coluna{"INITRESPOSTA", "", false, false}}) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        col.EllipsisButton = c.reticencias;
        col.ReadOnly = c.leitura;
        col.TitleFontColor = Qt::blue;
    }
    g.OnEditButtonClick = [this](ui::GridColumn& c) { dbgdFornecedorInfoEditButtonClick(c.FieldName); };
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    // The request is saved before its items, in the same order as before printing.
    ui::OnClick(ui_->bbSalvar, this, [] {
        dmGlobal->SalvarAlteracoes(OutInfo().quInfo);
        dmGlobal->SalvarAlteracoes(OutInfo().quInfoIt);
    });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(OutInfo().quInfo); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(OutInfo().quInfo); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbPesquisarFornecedor, this, [this] { bbPesquisarFornecedorClick(); });
    // Starts the window on code 0, the value bbRelatorioClick also uses when there is no request.
    OutInfo().CarregaRequisicaoInformacao(0);
}

TfmFornecedorInfo::~TfmFornecedorInfo() = default;

// Opens the lists at once and sets ativo_, so the activation event that follows does not open them
// a second time.
void TfmFornecedorInfo::FormShow() { FormActivate(); }

bool TfmFornecedorInfo::event(QEvent* e)
{
    // While another modal window is up, such as a search or the option dialog, activation changes
    // go straight to the base class. Otherwise opening a prompt could close the lists this window
    // is still using.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return ui::Form::event(e);
    // ativo_ lets through just the changes of state, so repeated activation events do not reopen
    // the queries.
    if (e->type() == QEvent::WindowActivate && !ativo_ && dmParceiros)
        ui::Guard([this] { FormActivate(); });
    else if (e->type() == QEvent::WindowDeactivate && ativo_ && dmParceiros)
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

void TfmFornecedorInfo::FormActivate()
{
    if (!dmParceiros)
        return;
    ativo_ = true;
    dmParceiros->AbrequFornecedor({}, false);
    dmParceiros->AbrequClienteConsulta({});
}

// Uses dmParceiros without a check of its own; event() tests it before calling.
void TfmFornecedorInfo::FormDeactivate()
{
    ativo_ = false;
    dmParceiros->quFornecedor.Close();
    dmParceiros->quClienteConsulta.Close();
}

void TfmFornecedorInfo::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!InfoDisponivel())
        return;
    // The queries belong to the other module and outlive this window, so they are closed here
    // rather than left open with the last request.
    OutInfo().quInfo.Close();
    OutInfo().quInfoIt.Close();
}

void TfmFornecedorInfo::bbNovoClick()
{
    const TOutInfo o = OutInfo();
    // Position i here belongs to valores[i], and the count 6 is repeated in the array and both
    // loops, so they change together. FOCODIGO stays first, since setting the supplier fills other
    // fields that are then overwritten.
    static const char* const copiados[] = {"FOCODIGO", "INCONTATO", "INASSUNTO", "INEMAIL", "INTEXTO", "INOBSERVACAO"};
    QString valores[6];
    if (MostraPergunta("Deseja recuperar dados da última requisição?", {"Sim", "Não"}) == "Sim") {
        // Takes the request with the highest code as the last one and loads it into the same
        // query. The values are copied out before the insert, because the query then stands on the
        // new record.
        o.CarregaRequisicaoInformacao(dmGlobal->CarregaNumeroInteiro("max(INCODIGO)", "ACEC11IN", ""));
        if (!o.quInfo.IsEmpty())
            for (int i = 0; i < 6; ++i)
                valores[i] = o.quInfo.FieldByName(copiados[i]).AsString();
    }
    dmGlobal->InserirRegistro(o.quInfo);
    // the supplier fills contact and e-mail first; the kept values are written over them
    for (int i = 0; i < 6; ++i)
        o.quInfo.FieldByName(copiados[i]).SetAsString(valores[i]);
}

void TfmFornecedorInfo::bbPesquisarClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TpOutRequisicaoInformacao, codigo, r2, r3, "inCodigo"))
        return;
    // A text that is not a number turns into 0 and loads as code 0.
    OutInfo().CarregaRequisicaoInformacao(codigo.toInt());
}

void TfmFornecedorInfo::bbPesquisarFornecedorClick()
{
    QString codigo, tipo;
    // Anything but "N" in the company parameter, an empty value included, passes true.
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N"))
        return;
    db::Query& q = OutInfo().quInfo;
    // A new request being inserted is not in browse state and so keeps its insert; a saved one is
    // switched to editing first.
    if (q.State() == db::DataSetState::dsBrowse)
        q.Edit();
    q.FieldByName("FOCODIGO").SetAsString(codigo);
}

void TfmFornecedorInfo::dbgdFornecedorInfoEditButtonClick(const QString& coluna)
{
    db::Query& it = OutInfo().quInfoIt;
    const QString c = coluna.toUpper();
    if (c == "PRCODIGO") {
        QString codigo, descricao;
        // The product search is optional: when it is not registered, or the user cancels it, the
        // item is left untouched.
        auto& seleciona = ServicosPesquisa().SelecionaProduto;
        if (!seleciona || !seleciona(codigo, descricao))
            return;
        // Called after the choice is made, so a cancelled search does not leave an item in edit or
        // append an empty one.
        EditaItem();
        it.FieldByName("PRCODIGO").SetAsString(codigo);
    } else if (c == "INITDUVIDA") {
        TfmFornecedorInfoOpcao& f = ui::CreateForm(fmFornecedorInfoOpcao);
        const int r = f.ShowModal();
        // Read before the dialog is deleted, as the text comes from its check boxes. The deletion
        // happens on both OK and cancel.
        const QString texto = f.TextoOpcoes();
        delete fmFornecedorInfoOpcao;
        fmFornecedorInfoOpcao = nullptr;
        if (r != ui::mrOk)
            return;
        EditaItem();
        db::Field& duvida = it.FieldByName("INITDUVIDA");
        // Adds to the text already there and keeps the first 200 characters: with 180 present and
        // 40 new, the last 20 of the new text are cut.
        duvida.SetAsString((duvida.AsString() + texto).left(200));
    } else if (c == "CLCODIGO") {
        QString nome, codigo, pessoa;
        if (!SelecionaCliente(nome, codigo, pessoa, false))
            return;
        EditaItem();
        // Writes the client's code alone; the name column CLIENTE is not set here.
        it.FieldByName("CLCODIGO").SetAsString(codigo);
    }
}

void TfmFornecedorInfo::bbRelatorioClick()
{
    const TOutInfo o = OutInfo();
    dmGlobal->SalvarAlteracoes(o.quInfo);
    dmGlobal->SalvarAlteracoes(o.quInfoIt);
    // Reloads the saved request so that the letter prints what was stored. The code is read from
    // the current record before the reload replaces it.
    o.CarregaRequisicaoInformacao(o.quInfo.IsEmpty() ? 0 : o.quInfo.FieldByName("INCODIGO").AsInteger());
    auto r = std::make_unique<TqrFornecedorInfoImp>(o.quInfo, o.quInfoIt);
    // These shared variables are set before the preview so that they hold this request's address
    // and subject while it is shown. An empty request clears what an earlier letter left in them.
    sEmailDestino = o.quInfo.IsEmpty() ? QString() : o.quInfo.FieldByName("INEMAIL").AsString();
    sEmailAssunto = o.quInfo.IsEmpty() ? QString() : o.quInfo.FieldByName("INASSUNTO").AsString();
    r->Preview();
}
