/*
 * Builds the return window and joins its controls to the rules object Regras and to the shared
 * datasets quDev (header) and quDevItem (items). The constructor creates the widgets, sets up the
 * item grid in FormCreate and then connects clicks and keys in Liga, which also gives Regras
 * callbacks to focus the grid, hide the window and close it. FormShow opens the lookup lists;
 * FormClose saves the pending header before it closes both datasets. The partner's tax number goes
 * through a field link that calls MostraCNPJ, which keeps the edit and its mask in step with the
 * current record.
 */
#include "invoicing/uDevolucao.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Events.h"
#include "sales/dmVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPopupPesquisa.h"
#include "shared/uGlobal.h"
#include "ui_uDevolucao.h"
#include <QKeyEvent>

TfmDevolucao* fmDevolucao = nullptr;

namespace {

// The comma expression is there for its side effect: the registration runs during static
// initialisation, and the bool only gives it a variable to initialise.
const bool fmDevolucaoRegistrada = (RegistrarJanelaModulo("TfmDevolucao", fmDevolucao), true);

// The item grid's columns in order: caption (the field's when empty), read-only and grey, ellipsis.
struct dvjColuna {
    const char* campo;
    const char* titulo;
    bool somenteLeitura, cinza, reticencias;
};
// The order counts beyond the looks: the key handler in Liga addresses columns by position, taking
// 0 as PRCODIGO and 4 as DEITQUANTIDADE. A row added or moved above those shifts the target, so
// change the handler with the table.
const dvjColuna dvjColunas[] = {
    {"PRCODIGO", "", false, false, true},
    {"PRDESCRICAO", "Descrição", true, false, true},
    {"DEITVALOR", "", false, false, false},
    {"DEITQUANTIDADEVENDIDA", "Qtde.", true, true, false},
    {"DEITQUANTIDADE", "Qtde.Dev.", false, false, false},
    {"DEITDESCONTO", "% Desc.", false, false, false},
    {"DEITIPI", "", false, false, false},
    {"DEITICMS", "", false, false, false},
    {"DEITVALORTOTAL", "", true, false, false},
    {"LECODIGO", "Local Saída", false, false, true},
    {"DEITREFERENCIADOCUMENTO", "Documento Venda", false, false, true},
    {"PRDESCRICAOCOMERCIAL", "Descrição Comercial", false, false, true},
    {"DEITGARANTIADOCUMENTO", "", false, false, true},
};

// The header's search buttons and the picker each runs.
struct dvjBotao {
    const char* botao;
    TRegrasDevolucao::Seletor seletor;
};
const dvjBotao dvjBotoes[] = {
    {"sbPesqFornecedor", TRegrasDevolucao::Seletor::Parceiro},
    {"sbPesqOperacao", TRegrasDevolucao::Seletor::Operacao},
    {"sbPesqVendedor", TRegrasDevolucao::Seletor::Vendedor},
    {"sbPesqTabela", TRegrasDevolucao::Seletor::TabelaVencimento},
    {"sbPesqTransportadora", TRegrasDevolucao::Seletor::Transportadora},
    {"sbPesqVendedorAux", TRegrasDevolucao::Seletor::VendedorAuxiliar},
    {"sbPesqCondicao", TRegrasDevolucao::Seletor::CondicaoTributaria},
};

// The labels that run a main-menu item.
struct dvjAtalho {
    const char* rotulo;
    const char* item;
};
const dvjAtalho dvjAtalhos[] = {
    {"laOperacao", "miPrincFaturamentoCadOperacao"},
    {"laTabela", "miPrincFaturamentoCadTabVenc"},
    {"laFornecedor", "miPrincFornecedorCadFornecedor"},
};

} // namespace

TfmDevolucao::TfmDevolucao(QWidget* parent) : ui::Form("fmDevolucao", parent), ui_(std::make_unique<Ui::TfmDevolucao>())
{
    // Has to come first, because the binding, FormCreate and Liga all work on widgets that this
    // call creates.
    ui_->setupUi(this);
    TdmFiscal& f = *dmFiscal();
    BindFields({&f.quDev, &f.quDevItem, &dmParceiros->quFornecedor, &dmParceiros->quVendedor,
                &dmParceiros->quTransportador, &dmVendas()->quTabVenc, &f.quOperacaoEntrada});
    KeyPreview = true;
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    setWindowState(Qt::WindowMaximized);
    FormCreate();
    Liga();
}

TfmDevolucao::~TfmDevolucao()
{
    // Clears the global only when it points at this instance, so destroying one window leaves the
    // pointer to another one intact.
    if (fmDevolucao == this)
        fmDevolucao = nullptr;
}

void TfmDevolucao::FormCreate()
{
    TraceScope t("TfmDevolucao.FormCreate");
    dmGlobal->CarregarConfiguracaoJanela(this);
    ui::DBGrid& g = *ui_->dbgdItens;
    g.BeginUpdateColumns();
    g.ClearColumns();
    for (const dvjColuna& c : dvjColunas) {
        ui::GridColumn& k = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        k.ReadOnly = c.somenteLeitura;
        if (c.cinza)
            k.Color = QColor(Qt::lightGray);
        k.EllipsisButton = c.reticencias;
        k.TitleFontColor = QColor(Qt::blue);
    }
    g.EndUpdateColumns();
    SalvarConfiguracaoDBGrid(g, true);
    // The first list holds the captions and the second the values behind them, matched by
    // position: "2 - Destinatário" stands for "2".
    ui_->dbcbTipoFrete->SetItems({"1 - Emitente", "2 - Destinatário"}, {"1", "2"});
    ui_->dbckCalculo->ValueChecked = "S";
    ui_->dbckCalculo->ValueUnchecked = "N";
    dmFiscal()->CarregaDevolucao(0, {});
    // In this mode the partner is found by tax number, so the code edit gives way to edCNPJ.
    // MostraCNPJ reads the visibility set here as its switch and does nothing while edCNPJ is
    // hidden.
    if (dmGlobal->ParamEmpresa("DECLIENTECNPJ") == "S") {
        ui_->dbedFNCODIGO->setVisible(false);
        ui_->edCNPJ->setVisible(true);
        ui_->sbMascara->setVisible(true);
        ui_->sbImportarCliente->setVisible(false);
        ui_->dblcFornecedor->setMinimumWidth(177);
    }
    if (dmGlobal->ParamEmpresa("GPQTDEIMPRESSA") == "S")
        g.SetMultiSelect(true);
    // Refreshes edCNPJ on each data change of the linked field. The member cnpj_ is declared after
    // ui_ and is therefore destroyed before it, so the callback can't run on a ui_ that is already
    // gone.
    cnpj_.Bind(&dmFiscal()->quDev, "FCNPJ_CIC");
    cnpj_.OnDataChange = [this] { MostraCNPJ(); };
}

void TfmDevolucao::Liga()
{
    ui::OnClick(ui_->bbNovo, this, [this] { Regras.bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { Regras.bbSalvarClick(); });
    ui::OnClick(ui_->bbFilaImpressao, this, [this] { Regras.bbFilaImpressaoClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { Regras.bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { Regras.bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesquisarDevolucao, this, [this] { Regras.sbPesquisarDevolucaoClick(); });
    ui::OnClick(ui_->sbImportar, this, [this] { Regras.bbImportarClick(); });
    ui::OnClick(ui_->sbAtualizar, this, [this] { Regras.bbAtualizarClick(); });
    // The list is reloaded after the import, as the lookup would otherwise go on showing the
    // partners it had read before.
    ui::OnClick(ui_->sbImportarCliente, this, [this] {
        Regras.ImportarClienteFornecedor();
        ui_->dblcFornecedor->ReloadList();
    });
    // Buttons are found by object name. A name in the table that matches no widget is skipped
    // silently, so renaming a button in the form leaves it without its picker until the table
    // follows.
    for (const dvjBotao& b : dvjBotoes)
        if (auto* botao = findChild<QAbstractButton*>(b.botao)) {
            const TRegrasDevolucao::Seletor s = b.seletor;
            ui::OnClick(botao, this, [this, s] { Regras.Seleciona(s); });
        }
    // Flips the mask by hand until MostraCNPJ sets it from the record again. With a record that is
    // not "F" the flag is false: the first click makes it true and asks for the "F" mask, the
    // second returns to "J".
    ui::OnClick(ui_->sbMascara, this, [this] {
        mascaraCPF_ = !mascaraCPF_;
        ui_->edCNPJ->SetEditMask(TRegrasDevolucao::MascaraCNPJ(mascaraCPF_ ? "F" : "J"));
    });
    // Qt emits editingFinished on Enter and also when the edit loses focus, so the search can run
    // on text the user has not changed.
    ui::Connect(ui_->edCNPJ, &QLineEdit::editingFinished, this,
                [this] { Regras.LocalizaCNPJClienteDevolucao(ui_->edCNPJ->Text().trimmed()); });
    for (const dvjAtalho& a : dvjAtalhos)
        if (QWidget* r = findChild<QWidget*>(a.rotulo)) {
            r->setCursor(Qt::PointingHandCursor);
            const QString rotulo = a.rotulo, item = a.item;
            ui::OnMouseClick(r, [rotulo, item] {
                ExecutarItemPrincipal(item);
                // After the partner item has run, the partner is loaded again by the return's
                // FNCODIGO. Without an open quDev there is no code to read, so the step is
                // skipped.
                if (rotulo == "laFornecedor" && dmFiscal()->quDev.Active())
                    dmParceiros->CarregaPrestador(dmFiscal()->quDev.FieldByName("FNCODIGO").AsString());
            });
        }
    ui::DBGrid& g = *ui_->dbgdItens;
    g.OnEditButtonClick = [this](ui::GridColumn& c) { Regras.ItemReticencias(c.FieldName); };
    g.OnTitleClick = [this, &g](ui::GridColumn& c) {
        Regras.ItemTituloClick(c.FieldName, &c);
        if (c.FieldName.compare("PRCODIGO", Qt::CaseInsensitive) == 0) {
            g.ApplyColumns();
            SalvarConfiguracaoDBGrid(g, false);
        }
        // The callback gets the column itself while dbgdGeralTitleClick takes an index, so the
        // position is recovered by comparing addresses.
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    g.OnKeyDown = [this, &g](QKeyEvent* e) {
        if (e->key() == Qt::Key_F3)
            Regras.ItemExcluirSemQuantidadePergunta();
        // leaving the code goes to the returned quantity
        else if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Return) && g.CurrentColumnIndex() == 0 && g.model())
            g.setCurrentIndex(g.model()->index(g.currentIndex().row(), 4));
    };
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [&g](const QPoint& p) { MostraPopupGeral(g, p); });
    Regras.FocarQuantidade = [this, &g] {
        // With no current cell the row is -1, and max turns that into row 0.
        if (g.model())
            g.setCurrentIndex(g.model()->index(std::max(0, g.currentIndex().row()), 3));
        g.setFocus();
    };
    Regras.EsconderJanela = [this] { hide(); };
    Regras.FecharJanela = [this] { Close(); };
}

void TfmDevolucao::FormShow()
{
    TraceScope t("TfmDevolucao.FormActivate");
    ui_->pcInformacoes->setCurrentIndex(0);
    dmParceiros->AbrequFornecedor({});
    dmParceiros->CarregaVendedores();
    dmGlobal->AbreComInstrucaoPropria(dmParceiros->quTransportador);
    dmVendas()->CarregaTabelaVencimento({});
    TdmFiscal& f = *dmFiscal();
    // The query belongs to the data module, so it may already be open, and is then used as it
    // stands.
    if (!f.quOperacaoEntrada.Active())
        f.quOperacaoEntrada.Open();
    // The parameter chooses the column the operation list shows. A blank result, or one naming a
    // field the query lacks, falls back to DESC_NATUREZA, so the lookup always gets an existing
    // column or that default.
    QString coluna = RetornaSituacaoEquivalente(dmGlobal->ParamEmpresa("MODOPROCURAOPERACAO"), "MODOPROCURAOPERACAO");
    if (coluna.trimmed().isEmpty() || !f.quOperacaoEntrada.FindField(coluna.trimmed()))
        coluna = "DESC_NATUREZA";
    ui_->dblcOperacao->SetListSource(&f.quOperacaoEntrada, "COD_OP", coluna.trimmed());
    // Reloaded only here, after the datasets behind the lists have been opened above.
    for (ui::DBLookupComboBox* l : {ui_->dblcFornecedor, ui_->dblcVendedor, ui_->dblcTabela, ui_->dblcTransportadora,
                                    ui_->dblcVendedorAux})
        l->ReloadList();
    MostraCNPJ();
}

void TfmDevolucao::FormClose(ui::CloseAction& action)
{
    TraceScope t("TfmDevolucao.FormClose");
    TdmFiscal& f = *dmFiscal();
    // Saving comes before the two Close calls because closing a dataset drops an edit that was not
    // posted. If the save throws, the lines below don't run and both datasets stay open.
    if (f.quDev.Active())
        dmGlobal->SalvarAlteracoes(f.quDev);
    f.quDev.Close();
    f.quDevItem.Close();
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, false);
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

bool TfmDevolucao::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        Regras.ItemSelecionaProduto();
        return true;
    }
    if (event->key() == Qt::Key_Delete)
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(focusWidget())) {
            // Delete clears a lookup
            if (l->Link().Edit() && l->Link().Field())
                l->Link().Field()->Clear();
            // The key counts as handled even when the link refuses the edit, so it does not go on
            // to the lookup. With the focus on another kind of control, Delete falls through to
            // false and keeps its usual effect there.
            return true;
        }
    return false;
}

void TfmDevolucao::MostraCNPJ()
{
    // isVisibleTo answers for the edit's own setting even while the window is not on screen yet;
    // isVisible would be false until then.
    if (!ui_->edCNPJ->isVisibleTo(this))
        return;
    db::Query& dev = dmFiscal()->quDev;
    const bool ativo = dev.Active() && !dev.IsEmpty();
    // Only "F" selects the "F" mask; another value, a blank one or no record at all gives "J". The
    // mask is set before the text, so that the number is laid out under the mask that belongs to
    // it.
    mascaraCPF_ = ativo && dev.FieldByName("FJUR_FIS").AsString() == "F";
    ui_->edCNPJ->SetEditMask(TRegrasDevolucao::MascaraCNPJ(mascaraCPF_ ? "F" : "J"));
    ui_->edCNPJ->SetText(ativo ? dev.FieldByName("FCNPJ_CIC").AsString() : QString());
}
