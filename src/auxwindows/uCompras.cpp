/*
 * Runs the purchase order window over two datasets of the purchasing module, quCompra for the
 * header and quCompraItem for its items. The constructor builds the item grid, binds the fields
 * and connects buttons, labels and popup entries from the tables below. Activation opens the
 * datasets and the lookup lists, deactivation hands the shared lists back, and closing saves
 * pending work and closes both datasets. The handlers act on whichever order is current in
 * quCompra, so those that print it or move to another order save it first. Posting an item can
 * change the header's totals, so several paths save the header, then the item, then the header
 * again.
 */
#include "auxwindows/uCompras.h"
#include "ui_uCompras.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uComprasImp.h"
#include "auxwindows/uEntradaImpParc.h"
#include "auxwindows/uPesqComp.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "products/dmCompras.h"
#include "products/uPesquisaProdutos.h"
#include "products/uServicosProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

TfmCompras* fmCompras = nullptr;
TfmComprasTorlan* fmComprasTorlan = nullptr;

namespace {

// Runs during static initialisation, before any window is created. The two pointers above are
// initialised with constants, so they are already null by then. The bool only gives the lambda
// something to initialise.
const bool registradaCompras = [] {
    RegistrarJanelaModulo("TfmCompras", fmCompras);
    RegistrarJanelaModulo("TfmComprasTorlan", fmComprasTorlan);
    RegistrarJanelaTeste("TfmCompras", fmCompras);
    RegistrarJanelaTeste("TfmComprasTorlan", fmComprasTorlan);
    return true;
}();

// Dereferences the module without a test, so callers need dmCompras() to be non-null. The
// destructor, which may run without the module, calls dmCompras() itself.
TdmCompras& Parte() { return *dmCompras(); }

// The buttons and speed buttons of the form: control → handler.
struct AcaoCompra {
    const char* controle;
    void (TfmCompras::*acao)();
};
// Each name must equal the object name of a button in the form. The constructor skips a row whose
// button it does not find, so a control renamed in the form needs its row changed too.
const AcaoCompra kAcoesCompra[] = {
    {"btNovo", &TfmCompras::btNovoClick},
    {"btSalvar", &TfmCompras::btSalvarClick},
    {"btImprimir", &TfmCompras::btImprimirClick},
    {"btCancelar", &TfmCompras::btCancelarClick},
    {"btExcluir", &TfmCompras::btExcluirClick},
    {"sbAnterior", &TfmCompras::sbAnteriorClick},
    {"sbProximo", &TfmCompras::sbProximoClick},
    {"sbProcurarNumero", &TfmCompras::ProcuraNumero},
    {"sbPesquisaOC", &TfmCompras::sbPesquisaOCClick},
    {"sbObservacao", &TfmCompras::sbObservacaoClick},
    {"sbPrevisao", &TfmCompras::sbPrevisaoClick},
    {"sbContato", &TfmCompras::sbContatoClick},
    {"sbPMC", &TfmCompras::sbPMCClick},
    {"sbNFEntrada", &TfmCompras::sbNFEntradaClick},
    {"sbPlaca", &TfmCompras::sbPlacaClick},
    {"sbPesqFornecedor", &TfmCompras::sbPesqFornecedorClick},
    {"sbPesqResponsavel", &TfmCompras::sbPesqResponsavelClick},
    // the carrier's button runs the employee's step, as the system always did
    {"sbPesqTransportador", &TfmCompras::sbPesqResponsavelClick},
    {"sbPesqCondicao", &TfmCompras::sbPesqCondicaoClick},
    {"sbPesqCentroCusto", &TfmCompras::sbPesqCentroCustoClick},
};
// The clickable labels: label → main-menu item.
const std::pair<const char*, const char*> kRotulosCompra[] = {
    {"lbFornecedor", "miPrincFornecedorCadFornecedor"},
    {"lbTransportador", "miPrincFornecedorCadFornecedor"},
    {"lbCentroCusto", "miPrincFornecedorCadFornecedor"},
    {"lbResponsavel", "miPrincFornecedorCadFornecedor"},
    {"lbCondicao", "miPrincFaturamentoCadTabVenc"},
    {"gbProdutos", "miPrincProdutosCadProduto"},
};
// The price basis of new items: popup tag, caption, the word kept in AUX2.
struct PrecoCompra {
    int tag;
    const char* titulo;
    const char* palavra;
};
// The word is what miPrecoClick stores in the header and what the popup compares with the stored
// value to tick the current basis. Changing a spelling here would leave saved orders without a
// tick.
const PrecoCompra kPrecosCompra[] = {
    {11, "Preço de Venda", "VENDA"},
    {12, "Preço de Custo", "CUSTO"},
    {13, "Preço em Moeda", "MOEDA"},
    {14, "Preço de Venda Anterior", "ANTERIOR"},
};
// The item grid: field, title (nullptr: the field's), read-only, ellipsis.
struct ColunaItemCompra {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
    bool botao;
};
// The rows are added to the grid in this order. The ellipsis columns are told apart by field name
// in dbgdItensEditButtonClick, and TrocaUnidade finds the unit column by the name given here, so a
// renamed field must be changed in those places as well.
const ColunaItemCompra kColunasItemCompra[] = {
    {"CODIGO", nullptr, false, true},
    {"DESCRICAOPRODUTO", "Descrição", true, true},
    {"QUANTIDADE", nullptr, false, false},
    {"UNIDADE_MEDIDA", "Un.Med.", true, false},
    {"VALOR_UNITARIO", nullptr, false, true},
    {"DESCONTO", "Desconto %", false, false},
    {"QUANTIDADE_RECEBIDA", nullptr, false, false},
    {"DATA_RECEBIMENTO", "Data Recebido", false, false},
    {"IPI", "IPI %", false, false},
    {"OBSERVACAO", nullptr, false, false},
};

// Return moves to the next control while the items are typed, except in multi-line edits and message boxes.
class FiltroEnterTab final : public QObject {
public:
    // The filter is installed on the application, so it sees the keys of every window, not just
    // this one. It swallows Return and sends the same target a Tab instead. That Tab comes back
    // through this filter but passes, since its key is not Return, so there is no recursion.
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!w || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QMessageBox*>(w->window()))
            return false;
        // The Enter of the numeric keypad carries the keypad modifier, which is removed so that
        // the target gets an ordinary Tab. Other modifiers are kept.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, k->modifiers() & ~Qt::KeypadModifier);
        QCoreApplication::sendEvent(alvo, &tab);
        return true;
    }
};

// Null is accepted, because a lookup by name may find no dataset. A list that fails to open is
// reported to the exception handler and the window goes on without it; only an EAbort reaches the
// caller, which is why it is caught first.
void AbreLista(db::DataSet* ds)
{
    if (!ds)
        return;
    try {
        // A query goes through its own statement even when it is already open, whereas another
        // kind of dataset is opened only when closed.
        if (auto* q = dynamic_cast<db::Query*>(ds))
            dmGlobal->AbreComInstrucaoPropria(*q);   // a shared list on its own statement
        else if (!ds->Active())
            ds->Open();
        ds->MoveBy(3);   // its first rows fetched
        ds->First();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmCompras.FormActivate", e);
    }
}

int Pedido() { return Parte().quCompra.FieldByName("NUMERO_PEDIDO").AsInteger(); }
QString Fornecedor() { return Parte().quCompra.FieldByName("CODIGO_FORNECEDOR").AsString(); }

} // namespace

// Order 123 gives "1000123". The width is a minimum, so a longer number is not cut: 1234567 gives
// "11234567".
QString DocumentoPagarOrdem(int pedido) { return "1" + QString("%1").arg(pedido, 6, 10, QChar('0')); }

int ProximoNumeroOrdem()
{
    return dmGlobal->CarregaNumeroInteiro("coalesce(max(NUMERO_PEDIDO), 0) + 1", "ACOC8001", {});
}

// Looks for instalments already stored under the order's supplier and document number and creates
// them only when there are none. A second call for the same order therefore offers to show the
// existing ones instead of adding more.
void GerarPrevisaoContasPagar()
{
    TraceScope t("[TfmCompras.GerarPrevisaoContasPagar]");
    db::Query& c = Parte().quCompra;
    TdmFinanceiro& f = ParteFinanceiro("CarregaParcelasPagar");
    ui::BusyCursor ampulheta;
    // quPagar belongs to the finance module, so the guard closes it on every way out, exceptions
    // included.
    db::ClosedOnExit fecha(f.quPagar);
    const QString documento = DocumentoPagarOrdem(c.FieldByName("NUMERO_PEDIDO").AsInteger());
    const QString fornecedor = c.FieldByName("CODIGO_FORNECEDOR").AsString();
    f.CarregaParcelasPagar(fornecedor, documento, {}, {});
    if (f.quPagar.IsEmpty()) {
        // The negated comparison catches a NaN total as well as zero and negative ones.
        if (!(c.FieldByName("TOTAL_DOCUMENTO").AsFloat() > 0))
            MostraAviso("Valor Inválido do Documento", true);
        const QDateTime emissao = c.FieldByName("DATA_EMISSAO").AsDateTime();
        // The whole order total goes in as one value, with the payment condition as the table for
        // the split. The order's issue date serves as both document date and issue date.
        f.DesdobraContasPagar(ArgumentosDesdobraPagar{
            .filial = c.FieldByName("LOCAL_PEDIDO").AsString(),
            .documento = documento,
            .fornecedor = fornecedor,
            .tabela = c.FieldByName("CONDICAO_PAGAMENTO").AsString(),
            .tipoDocumento = QStringLiteral("D"),
            .dataDocumento = emissao,
            .valor = c.FieldByName("TOTAL_DOCUMENTO").AsFloat(),
            .situacao = QStringLiteral("V"),
            .observacao = QStringLiteral("Conta Gerada como Previsão de Ordem de Compra"),
            .emissao = emissao,
            .centroCusto = c.FieldByName("CCCODIGO").AsInteger()});
        dmGlobal->GravaLog(IbUserName, "Gerou Previsão de Contas à Pagar",
                           "O.C.:" + c.FieldByName("NUMERO_PEDIDO").AsString(), "acpc6001", QDate::currentDate(),
                           QTime::currentTime());
        return;
    }
    if (MostraPergunta("Já existe previsão para essa ordem de compra! Deseja visualizar parcelamento?",
                       {"Sim", "Não"}) != "Sim")
        return;
    // Called while quPagar is still open on this order's instalments; the guard closes it only
    // after this returns.
    ImprimeParcelamentoPagar();
}

void ImprimirPMCOrdem()
{
    TraceScope t("[TfmCompras.ImprimirPMC]");
    const int pedido = Pedido();
    if (pedido < 1)
        MostraAviso("OC inválida!", true);
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    // max returns one row even when the order has no entry, so the missing case shows up below as
    // a value under 1 and not as an empty result.
    q.SetSQLText("select max(PMCODIGO) from ACOC81PM where OCCODIGO = :OC");
    q.ParamByName("OC").SetAsInteger(pedido);
    q.Open();
    const int pmc = q.Fields(0).AsInteger();
    // quTmp is shared through dmGlobal, so it is closed before the menu item runs code that may
    // need it too.
    q.Close();
    ExecutarItemPrincipal("miPrincOutroVeiculoPMC");
    if (pmc < 1) {
        q.SetSQLText("select sum(QUANTIDADE) from ACOC80IT where NUMERO_PEDIDO = :OC");
        q.ParamByName("OC").SetAsInteger(pedido);
        q.Open();
        // The quantities of all items are added up and handed over as one figure: items of 100 and
        // 50 send 150.
        const double peso = q.Fields(0).AsFloat();
        q.Close();
        siblings::Call("Mor3Out70", "InserirPMCOrdemCompra", QVariantList{Fornecedor(), pedido, peso});
    } else {
        siblings::Call("Mor3Out70", "CarregaPMC", QVariantList{pmc});
    }
}

// Both public classes are built here. `nome` becomes the object name, while `classe` is kept for
// Tag(), which labels trace and error messages.
TfmCompras::TfmCompras(const QString& nome, const QString& classe, QWidget* parent)
    : ui::Form(nome, parent), classe_(classe), ui_(std::make_unique<Ui::TfmCompras>())
{
    ui_->setupUi(this);
    setObjectName(nome);
    if (nome == "fmComprasTorlan")
        move(74, 42);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    // The two lists are paired by position, each caption with its one-letter value, so entries
    // must be added or moved in both.
    ui_->cbFrete->SetItems({"CIF (Pago)", "FOB (A Pagar)"}, {"C", "F"});
    ui_->cbTipo->SetItems({"Ordem de Compra", "Cotação de Preços"}, {"O", "C"});
    ui_->edNumeroPedido->setEnabled(false);

    motorista_ = &dmParceiros->quMotorista;
    TdmParceiros& p = *dmParceiros;
    db::DataSet* tabVenc = dmGlobal->DataSetPorNome("quTabVenc");
    db::DataSet* cc = dmGlobal->DataSetPorNome("quCCusto");
    {
        ui::DBGrid& g = *ui_->dbgdItens;
        // The enclosing block ends this batch of column changes before the fields are bound
        // further down.
        ui::ColumnsUpdate lote(g);
        for (const ColunaItemCompra& c : kColunasItemCompra) {
            ui::GridColumn& col = g.AddColumn(c.campo, c.titulo ? QString::fromUtf8(c.titulo) : QString());
            col.ReadOnly = c.somenteLeitura;
            col.EllipsisButton = c.botao;
            col.TitleFontColor = Qt::blue;
        }
    }
    // The two lists looked up by name may be missing. They are added only when found, so that no
    // null pointer gets among the binding sources.
    QList<db::DataSet*> fontes{&Parte().quCompra, &Parte().quCompraItem, &p.quFornecedor, &p.quTransportador, motorista_};
    for (db::DataSet* lista : {tabVenc, cc})
        if (lista)
            fontes << lista;
    BindFields(fontes);
    ui_->dbgdItens->OnEditButtonClick = [this](ui::GridColumn& c) { dbgdItensEditButtonClick(c); };
    // The event hands over the column but the title-click service wants its index, so the index is
    // found by comparing addresses.
    ui_->dbgdItens->OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& g = *ui_->dbgdItens;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    for (const AcaoCompra& a : kAcoesCompra)
        if (auto* b = findChild<QAbstractButton*>(a.controle))
            ui::OnClick(b, this, [this, m = a.acao] { (this->*m)(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    for (const auto& [rotulo, item] : kRotulosCompra)
        if (auto* w = findChild<QWidget*>(rotulo))
            ui::OnMouseClick(w, [i = QString(item)] { ExecutarItemPrincipal(i); });
    // Delete empties the carrier and the responsible employee
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cbTransportador, ui_->cbResponsavel})
        w->installEventFilter(this);
    // the number is typed only while inserting
    struct DadosCompra final : db::DataSetObserver {
        QWidget* numero;
        explicit DadosCompra(QWidget* n) : numero(n) {}
        void DataChanged(db::DataSet& ds, db::DataEvent e, db::Field*) override
        {
            // Only opening, closing and state changes matter here. Posting or cancelling an insert
            // leaves dsInsert and so locks the number box again, while moving the cursor or typing
            // in a field does not touch it.
            if (e == db::DataEvent::UpdateState || e == db::DataEvent::ActiveChange)
                numero->setEnabled(ds.State() == db::DataSetState::dsInsert);
        }
        void DataSetDestroyed(db::DataSet&) override {}
    };
    dsCompra_ = std::make_unique<DadosCompra>(ui_->edNumeroPedido);
    // The dataset belongs to the purchasing module and not to the form, so the destructor has to
    // remove this observer before the form's members are destroyed.
    Parte().quCompra.AddObserver(dsCompra_.get());
    // Leaving the box locks the number once the focus has really moved away, even if the insert is
    // still going on. ProcuraNumero and btNovoClick enable it again.
    ui::OnFocusChange(ui_->edNumeroPedido, [this](bool entrando) {
        if (!entrando)
            ui_->edNumeroPedido->setEnabled(Parte().quCompra.State() == db::DataSetState::dsInsert &&
                                            ui_->edNumeroPedido->hasFocus());
    });

    popup_ = new QMenu(this);
    // These are the same dmGlobal verbs that serve the header, but here they act on the items, so
    // "Excluir" in the popup removes one item and not the order.
    const std::pair<const char*, void (TdmGlobal::*)(db::DataSet&)> verbos[] = {
        {"&Novo", &TdmGlobal::InserirRegistro}, {"&Salvar", &TdmGlobal::SalvarAlteracoes},
        {"&Cancelar", &TdmGlobal::CancelarAlteracoes}, {"&Excluir", &TdmGlobal::ExcluirRegistro}};
    for (const auto& [texto, verbo] : verbos)
        ui::OnTriggered(popup_->addAction(QString::fromUtf8(texto)), this,
                        [v = verbo] { (dmGlobal->*v)(Parte().quCompraItem); });
    popup_->addSeparator();
    for (const PrecoCompra& pc : kPrecosCompra) {
        QAction* a = popup_->addAction(QString::fromUtf8(pc.titulo));
        a->setCheckable(true);
        a->setData(QString(pc.palavra));
        a->setProperty("tag", pc.tag);
        ui::OnTriggered(a, this, [this, a] { miPrecoClick(a); });
    }
    popup_->addSeparator();
    ui::OnTriggered(popup_->addAction(QString::fromUtf8("Análise do Produto")), this, [this] { miAnaliseProdutoClick(); });
    // The ticks are worked out each time the menu opens, because the current order may have
    // changed since. With quCompra closed none of the price entries matches.
    connect(popup_, &QMenu::aboutToShow, this, [this] {
        const QString aux2 = Parte().quCompra.Active() ? Parte().quCompra.FieldByName("AUX2").AsString() : QString();
        for (QAction* a : popup_->actions())
            if (a->isCheckable())
                a->setChecked(a->data().toString() == aux2);
    });
    ui_->dbgdItens->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in the coordinates of its viewport, so it is mapped through
    // the viewport and not through the grid itself.
    connect(ui_->dbgdItens, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pt) { popup_->popup(ui_->dbgdItens->viewport()->mapToGlobal(pt)); });
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmCompras::~TfmCompras()
{
    // FormClose normally removes the filter. This covers a window destroyed without being closed,
    // which would otherwise leave the application calling a deleted object.
    if (filtroEnter_)
        qApp->removeEventFilter(filtroEnter_.get());
    // The module is tested because it may be gone before the window is destroyed.
    if (TdmCompras* c = dmCompras())
        c->quCompra.RemoveObserver(dsCompra_.get());
}

db::DataSet& TfmCompras::Compra() const { return Parte().quCompra; }
db::DataSet& TfmCompras::Itens() const { return Parte().quCompraItem; }
ui::DBGrid& TfmCompras::Grade() { return *ui_->dbgdItens; }
QWidget& TfmCompras::NumeroPedido() { return *ui_->edNumeroPedido; }
QMenu& TfmCompras::Popup() { return *popup_; }

// Turns one grid column from the read-only UNIDADE_MEDIDA into the editable OCITUNIDADE, or back.
// The column is found by the field it should currently show, so a repeated call with the same
// argument finds nothing and changes nothing.
void TfmCompras::TrocaUnidade(bool alterar)
{
    ui::GridColumn* c = ui_->dbgdItens->FindColumn(alterar ? "UNIDADE_MEDIDA" : "OCITUNIDADE");
    if (!c)
        return;
    c->FieldName = alterar ? "OCITUNIDADE" : "UNIDADE_MEDIDA";
    c->ReadOnly = !alterar;
    ui_->dbgdItens->ApplyColumns();
}

void TfmCompras::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // The layout call comes before the unit swap here and after the swap is undone in FormClose,
    // so both meet the column under UNIDADE_MEDIDA. Changing either order would mix the swapped
    // field into the layout.
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, true);
    if (dmGlobal->ParamEmpresa("UGALTERAUNIDADE") == "S")
        TrocaUnidade(true);
    Ativa();
}

// Qt does not support exceptions that leave an event handler, so both steps run under ui::Guard
// before the base class gets the event.
bool TfmCompras::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        ui::Guard([this] { Ativa(); });
    else if (e->type() == QEvent::WindowDeactivate)
        ui::Guard([this] { Desativa(); });
    return ui::Form::event(e);
}

// Runs on show and again on each activation. Header and items are opened only when closed, so an
// edit in progress survives a visit to another window; the lookup lists are brought back because
// Desativa closed them.
void TfmCompras::Ativa()
{
    TdmCompras& c = Parte();
    if (!c.quCompra.Active())
        c.quCompra.Open();
    if (!c.quCompraItem.Active())
        c.quCompraItem.Open();
    dmParceiros->AbrequFornecedor({});
    // The buyer list is the drivers' list of the partners module, switched to buyers while the window is open.
    if (!motorista_->Active()) {
        // The parameter counts when the query opens, so it is set while the list is closed.
        motorista_->ParamByName("FTIPO").SetAsString("N");
        AbreLista(motorista_);
    }
    for (const char* nome : {"quTabVenc", "quTransportador", "quCCusto"})
        AbreLista(dmGlobal->DataSetPorNome(nome));
}

// Gives the shared lists back to the other windows. The drivers' list is closed before its type
// returns to "M", so that whoever opens it next gets drivers and not buyers. Header and items stay
// open.
void TfmCompras::Desativa()
{
    dmParceiros->quFornecedor.Close();
    motorista_->Close();
    motorista_->ParamByName("FTIPO").SetAsString("M");
    for (const char* nome : {"quTransportador", "quTabVenc"})
        if (db::DataSet* ds = dmGlobal->DataSetPorNome(nome))
            ds->Close();
}

void TfmCompras::FormClose(ui::CloseAction&)
{
    TrocaUnidade(false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, false);
    TdmCompras& c = Parte();
    // An EAbort raised while saving ends the saving but not the closing: the datasets are still
    // closed and the window goes away.
    try {
        dmGlobal->SalvarAlteracoes(c.quCompra);
        salvaritem();
        dmGlobal->SalvarAlteracoes(c.quCompra);   // with the totals of the item just saved
    } catch (const db::EAbort&) {
    }
    c.quCompra.Close();
    c.quCompraItem.Close();
    dmGlobal->SalvarConfiguracaoJanela(this);
    if (filtroEnter_) {
        qApp->removeEventFilter(filtroEnter_.get());
        filtroEnter_.reset();
    }
}

// True marks the key as handled. Any other key returns false and keeps its normal effect in the
// focused control.
bool TfmCompras::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F9) {
        PesquisaInsereProduto();
        return true;
    }
    if (e->key() == Qt::Key_F8) {
        PesquisaProdutoPreco();
        return true;
    }
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        // Picks the header field behind the focused combo. With the focus elsewhere `campo` stays
        // null, so Delete still erases text as usual.
        const char* campo = f == ui_->cbTransportador ? "TRANSPORTADOR"
                            : f == ui_->cbResponsavel ? "FOCODIGORESPONSAVEL" : nullptr;
        if (campo) {
            Edita();
            Compra().FieldByName(campo).Clear();
            return true;
        }
    }
    return false;
}

// Starts an edit only from dsBrowse, so an insert or edit in progress goes on undisturbed and a
// closed dataset is left alone.
void TfmCompras::Edita()
{
    db::DataSet& c = Compra();
    if (c.State() == db::DataSetState::dsBrowse)
        c.Edit();
}

// Returns normally even when the database refuses the item, so a caller that must know the outcome
// has to look at the state of Itens().
void TfmCompras::salvaritem()
{
    // Moving the focus out of the grid makes an open cell editor hand over its text before the
    // post. Two controls are used so that the focus changes even when one of them already had it.
    ui_->cbFornecedor->setFocus();
    ui_->edDataEmissao->setFocus();
    db::DataSet& i = Itens();
    if (i.State() == db::DataSetState::dsEdit || i.State() == db::DataSetState::dsInsert) {
        try {
            i.Post();
            ui_->edNumeroPedido->setEnabled(false);
        } catch (const db::EIBError& e) {
            // the item the clerk typed stays in the grid, with the reason: dropping it would lose it unseen
            TratarExcecaoBanco("TfmCompras.salvaritem", e);
            MostraErro(QStringLiteral("Falha ao gravar o item da Ordem de Compra.") + "\n" + TraduzirExcecao(e));
        }
    }
}

void TfmCompras::btNovoClick()
{
    // When a save raises an exception, Append is not reached and the current order stays on
    // screen.
    try {
        salvaritem();
        dmGlobal->SalvarAlteracoes(Compra());
        Compra().Append();
        ui_->edNumeroPedido->setEnabled(true);
        ui_->edNumeroPedido->setFocus();
    } catch (const std::exception&) {
    }
}

void TfmCompras::btSalvarClick()
{
    dmGlobal->SalvarAlteracoes(Compra());
    // The number is locked only if the header really returned to browse. After a failed save the
    // clerk can still correct it.
    if (Compra().State() == db::DataSetState::dsBrowse)
        ui_->edNumeroPedido->setEnabled(false);
    salvaritem();
    // the pending item's totals went into the header: saved too, so that the stored total has every item
    dmGlobal->SalvarAlteracoes(Compra());
}

void TfmCompras::btCancelarClick()
{
    try {
        dmGlobal->CancelarAlteracoes(Compra());
        dmGlobal->CancelarAlteracoes(Itens());
    } catch (const std::exception&) {
    }
}

void TfmCompras::btExcluirClick()
{
    TraceScope t(Tag("btExcluirClick"));
    db::DataSet& c = Compra();
    if (!c.Active() || c.IsEmpty())
        return;
    if (MostraPergunta("Deseja excluir o registro corrente ?", {"Sim", "Não"}) != "Sim")
        return;
    // Read now, because the header record is gone once the deletion has run.
    const int pedido = c.FieldByName("NUMERO_PEDIDO").AsInteger();
    try {
        // Items and header are deleted inside one unit of work, with the item query on the same
        // database and transaction as the rest, so that the two deletions belong together.
        dmGlobal->UmaUnidade("ExcluiOrdemCompra", [&] {
            db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quExcluiItensOC");
            q.SetSQLText("delete from ACOC80IT where NUMERO_PEDIDO = :NUMERO_PEDIDO");
            q.ParamByName("NUMERO_PEDIDO").SetAsInteger(pedido);
            q.ExecSQL();
            // The SQL above removed the rows without the dataset knowing, so it is closed before
            // the header goes and opened again after the unit has finished.
            Itens().Close();
            c.Delete();
        });
        Itens().Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(Tag("btExcluirClick"), e);
        MostraAviso("Erro desconhecido.Não foi possível excluir o registro", true);
    }
}

void TfmCompras::btImprimirClick()
{
    TraceScope t(Tag("btImprimirClick"));
    // the buttons and the cursor are back whatever the print does
    struct Volta {
        QWidget* janela;
        ~Volta() { janela->setEnabled(true); }
    } volta{ui_->btImprimir};
    ui_->btImprimir->setEnabled(false);
    try {
        ui::BusyCursor ampulheta;
        // The report is given only the order number, so what is still being typed must be stored
        // first.
        dmGlobal->SalvarAlteracoes(Compra());
        salvaritem();
        ImprimeOrdemCompra(Pedido());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível gerar relatório! Erro:" + QString::fromUtf8(e.what()), true);
    }
}

void TfmCompras::sbAnteriorClick()
{
    dmGlobal->SalvarAlteracoes(Compra());
    const QString n = dmGlobal->RegistroAnteriorProximo("ACOC8001", "NUMERO_PEDIDO", "<", "NUMERO_PEDIDO",
                                                        QString::number(Pedido()));
    // toInt gives 0 for a blank or non-numeric answer, and order 1 is then loaded. An answer of
    // "41" loads order 41.
    Parte().CarregarCompras(n.toInt() > 0 ? n.toInt() : 1);
}

void TfmCompras::sbProximoClick()
{
    dmGlobal->SalvarAlteracoes(Compra());
    const QString n = dmGlobal->RegistroAnteriorProximo("ACOC8001", "NUMERO_PEDIDO", ">", "NUMERO_PEDIDO",
                                                        QString::number(Pedido()));
    Parte().CarregarCompras(n.toInt() > 0 ? n.toInt() : 1);
}

void TfmCompras::ProcuraNumero()
{
    try {
        db::DataSet& c = Compra();
        // An insert already under way is kept with what was typed in it, and only its number is
        // replaced.
        if (c.State() != db::DataSetState::dsInsert)
            c.Append();
        c.FieldByName("NUMERO_PEDIDO").SetAsInteger(ProximoNumeroOrdem());
        ui_->edNumeroPedido->setEnabled(true);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não foi possível encontrar código disponível!", true);
    }
}

void TfmCompras::sbPesquisaOCClick()
{
    dmGlobal->SalvarAlteracoes(Compra());
    salvaritem();
    // A number still blank after the save means an insert that was never filled in; it is
    // cancelled before another order is loaded.
    if (Compra().FieldByName("NUMERO_PEDIDO").AsString().isEmpty())
        Compra().Cancel();
    int numero = 0;
    if (SelecionaCompra(numero))
        Parte().CarregarCompras(numero);
}

void TfmCompras::sbPesqFornecedorClick()
{
    Edita();
    QString codigo, tipo;
    // The parameter counts as on unless it is exactly "N", so a company that has not set it gets
    // the same as "S".
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        return;
    if (tipo != "F")
        MostraAviso("Prestador selecionado não é do tipo Fornecedor", true);
    Compra().FieldByName("CODIGO_FORNECEDOR").SetAsString(codigo);
}

void TfmCompras::sbPesqResponsavelClick()
{
    Edita();
    QString codigo, tipo;
    // Only type "N" is accepted, the letter Ativa also gives the list behind this field. Any other
    // choice is dropped without a message.
    if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") && tipo == "N")
        Compra().FieldByName("FOCODIGORESPONSAVEL").SetAsString(codigo);
}

void TfmCompras::sbPesqCondicaoClick()
{
    Edita();
    QString r1, r2, r3;
    if (SelecionaPesquisaGeral(tpTabVenc, r1, r2, r3, "Codigo"))
        Compra().FieldByName("CONDICAO_PAGAMENTO").SetText(r1);
}

void TfmCompras::sbPesqCentroCustoClick()
{
    QString r1, r2, r3;
    // The header enters edit mode only after a choice, so a cancelled search leaves it as it was.
    if (SelecionaPesquisaGeral(tpCCusto, r1, r2, r3, "ccCodigo")) {
        Edita();
        Compra().FieldByName("CCCODIGO").SetAsString(r1);
    }
}

void TfmCompras::sbObservacaoClick()
{
    dmGlobal->SalvarAlteracoes(Compra());
    // The -1 stands where the grid's ellipsis passes an item's SEQ, so this note belongs to the
    // order and not to one item.
    dmParceiros->InserirObservacaoAdicional("obTexto", QString::number(Pedido()), "C", -1, dmParceiros->quObsGeral,
                                            false, 0, "Observação Adicional");
}

void TfmCompras::sbPrevisaoClick() { GerarPrevisaoContasPagar(); }

void TfmCompras::sbContatoClick()
{
    // The supplier list is closed while the contacts window runs and is opened again by the guard
    // on every way out. The supplier code passed below comes from quCompra, so closing this list
    // does not affect it.
    dmParceiros->quFornecedor.Close();
    struct Reabre {
        ~Reabre()
        {
            // A destructor that lets an exception out ends the program, so a failed reopening
            // stops here; the next activation tries again.
            try {
                dmParceiros->AbrequFornecedor({});
            } catch (...) {
            }
        }
    } reabre;
    pacotes::SelecionaCadastroContatoFornecedores(Fornecedor());
}

void TfmCompras::sbPMCClick() { ImprimirPMCOrdem(); }

void TfmCompras::sbNFEntradaClick()
{
    // Taken before the menu item and the Close below, after which the current order can no longer
    // be read. The new entry is left in insert state, linked to this order, for the user to
    // complete.
    const int pedido = Pedido();
    ExecutarItemPrincipal("miPrincFaturamentoEntrada");
    Compra().Close();
    db::Query& mov = dmFiscal()->quMov;
    if (!mov.Active())
        mov.Open();
    mov.Append();
    mov.FieldByName("ORDEM_COMPRA").SetAsInteger(pedido);
}

void TfmCompras::sbPlacaClick()
{
    QString placa;
    if (!SelecionaPlaca("Placa", "Informe a placa do veículo:", placa))
        return;
    Edita();
    Compra().FieldByName("OCPLACA").SetAsString(placa);
    Compra().Post();
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText("select count(*) from AUGC20EV where EVPLACA = :PLACA");
    q.ParamByName("PLACA").SetAsString(placa);
    q.Open();
    const int n = q.Fields(0).AsInteger();
    // Closed before sbPMCClick, which runs its own statements on the same shared query. A plate
    // not found in AUGC20EV is just stored in the order.
    q.Close();
    if (n > 0)
        sbPMCClick();
}

void TfmCompras::miPrecoClick(QAction* item)
{
    for (QAction* a : popup_->actions())
        if (a->isCheckable())
            a->setChecked(false);
    Edita();
    Compra().FieldByName("AUX2").SetAsString(item->data().toString());
    // Clicking a checkable entry toggles it, so choosing the basis already in use would untick it;
    // this puts the tick back. The entries are in no exclusive group, hence the loop that clears
    // the others.
    item->setChecked(true);
}

void TfmCompras::miAnaliseProdutoClick()
{
    const QDate hoje = QDate::currentDate();
    // The service is a hook that may be empty, so it is tested before the call.
    const auto& analise = ServicosProdutos().SelecionaAnaliseProduto;
    if (!analise) {
        RotinaNaoDisponivel("SelecionaAnaliseProduto");
        return;
    }
    // The period runs from one month ago to today. addMonths falls back to the last day of a
    // shorter month, so on the 31st of March it starts on the last day of February.
    analise(Itens().FieldByName("CODIGO").AsString(), hoje.addMonths(-1).toString("dd/MM/yy"), hoje.toString("dd/MM/yy"));
}

void TfmCompras::PesquisaInsereProduto()
{
    if (!SelecionaInseriProduto("COMPRA", &Itens(), "quantidade", "Codigo", "valor_unitario", "desconto", false, true,
                                {}, {}))
        return;
    // Reached only when the search confirmed a product. The row is kept, the cursor goes to model
    // column 3 for typing, and from here on Return acts as Tab.
    ui_->dbgdItens->setCurrentIndex(ui_->dbgdItens->model()->index(ui_->dbgdItens->currentIndex().row(), 3));
    ui_->dbgdItens->setFocus();
    AtivaEnterComoTab();
}

void TfmCompras::AtivaEnterComoTab()
{
    // Repeated insertions find the filter already there, so it is installed once and stays until
    // the window closes.
    if (!filtroEnter_) {
        filtroEnter_ = std::make_unique<FiltroEnterTab>();
        qApp->installEventFilter(filtroEnter_.get());
    }
}

void TfmCompras::PesquisaProdutoPreco()
{
    // With the items closed the code is left empty, which leads to the same notice as a row
    // without a product.
    const QString produto = Itens().Active() ? Itens().FieldByName("CODIGO").AsString().trimmed() : QString();
    if (produto.isEmpty())
        MostraAviso("Selecione um produto para pesquisa de preços.", true);
    const QString descricao = dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", "where CODIGO = " + StrToSQL(produto));
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisaPreco");
    // The outer join keeps a price whose supplier has no row in AUGC0501; its name is then blank.
    q.SetSQLText("select p.FORNECEDOR, f.FNOME, p.PCO_VENDA, p.FICODIGOFORNECEDOR, p.FIPRODUTODESCONTO, "
                 "p.FIPRODUTOICMS, p.FIPRODUTOIPI, p.FIPRODUTOISSQN from AUGM2101 p "
                 "left outer join AUGC0501 f on f.FCOD = p.FORNECEDOR where p.PRODUTO = :PRODUTO");
    q.ParamByName("PRODUTO").SetAsString(produto);
    q.Open();
    // The masks are applied after Open, when the query has its fields. The window shows q
    // directly, so q stays open until ShowModal returns.
    dmGlobal->SetaMascaraField(q);
    TfmPesquisa janela;
    MontaJanelaGrade(janela,
                     {tpdComposicaoGenerica, "Pesquisa de Preços do Produto \"" + descricao + "\"", 500,
                      janSomenteLeitura,
                      {{"FORNECEDOR", "Código", 40, colSomenteLeitura},
                       {"FNOME", "Fornecedor", 220, colSomenteLeitura},
                       {"PCO_VENDA", "Preço Custo", 70, colSomenteLeitura},
                       {"FIPRODUTODESCONTO", "% Desc.", 50, colSomenteLeitura},
                       {"FIPRODUTOICMS", "% ICMS", 40, colSomenteLeitura},
                       {"FIPRODUTOIPI", "% IPI", 40, colSomenteLeitura}}},
                     &q);
    janela.bSemPassosAoMostrar = true;
    janela.SetCaption("Pesquisa de Preços do Produto \"" + descricao + "\"");
    janela.SetClientSize(500, 200);
    janela.ShowModal();
    q.Close();
}

void TfmCompras::dbgdItensEditButtonClick(ui::GridColumn& coluna)
{
    // Upper case makes the comparison independent of how the column spells its field. An ellipsis
    // on a column not named here does nothing.
    const QString campo = coluna.FieldName.toUpper();
    if (campo == "CODIGO") {
        PesquisaInsereProduto();
    } else if (campo == "DESCRICAOPRODUTO") {
        // The item is posted first so that the note is attached to the SEQ of a stored item.
        salvaritem();
        dmParceiros->InserirObservacaoAdicional("obTexto", QString::number(Pedido()), "C",
                                                Itens().FieldByName("SEQ").AsInteger(), dmParceiros->quObsGeral, false,
                                                0, "Observação Adicional");
    } else if (campo == "VALOR_UNITARIO") {
        PesquisaProdutoPreco();
    }
}
