/*
 * Drives a stock count through three shared queries of the data module: the count header, its
 * details and the items of the current detail. Items enter by product selection, by group or by
 * copying an earlier detail; finalizing records the compared stock in each item and turns the
 * detail's status from A to F, which opens the way to a follow-up count or to the stock
 * adjustment. The finalizing and inserting loops run under a busy flag that the key and close
 * handlers also consult, because the loops let events through. Rules attached to the datasets take
 * part in inserts and posts, so some steps suspend one of them for their duration.
 */
#include "catalogue/uProdutoContagemLocal.h"
#include "ui_uProdutoContagemLocal.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uContagemBarras.h"
#include "catalogue/uProdutoContagemAcerto.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "shared/uProgresso.h"
#include "products/dmProdutos.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <vector>

TFmProdutoContagemLocal* FmProdutoContagemLocal = nullptr;

namespace {

// The registration runs as a side effect of initializing this constant, during static
// initialization; the bool only gives the call a place to happen.
const bool registradaContagemLocal = [] {
    RegistrarJanelaModulo("TFmProdutoContagemLocal", FmProdutoContagemLocal);
    return true;
}();

const char* const clOperacoesEntrada =
    "select COD_OP, DESC_OP_NF, COD_NATUREZA from AFVC0901 where TIPO_OP in ('0', '5', 'A', 'D') order by COD_OP";
const char* const clOperacoesSaida =
    "select COD_OP, DESC_OP_NF, COD_NATUREZA from AFVC0901 where TIPO_OP in ('1', '2', '4', '7', '8') order by COD_OP";
const char* const clItensDetalhe = "select PRCODIGO from ACEM16CTIT where CTDTCODIGO = :CODIGO";
// Appended directly to the statement above, which must therefore keep ending inside its where
// clause; the leading blank separates the two.
const char* const clSoDiferencas = " and DIFERENCA <> 0";
const char* const clProdutoNoDetalhe =
    "select count(*) from ACEM16CTIT where CTDTCODIGO = :CTDTCODIGO and PRCODIGO = :PRCODIGO";
const char* const clArquivoOperacoes = "fmProdutoContagemLocal.ini";

// The products of the chosen groups at the branch's own location: a position row counts only when its
// code is all digits and equal as a number to "0" + the branch code (integer: dialect 1 has no bigint).
const char* const clPorGrupo =
    "select pr.CODIGO, pr.DESCRICAO, coalesce(pr.ESTOQUE, 0) as ESTOQUE,\n"
    "  coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0) as ESTOQUELOCAL\n"
    "from ACEC1101 pr\n"
    "join ACEC11PO po on po.PRCODIGO = pr.CODIGO\n"
    "  and (case when po.LECODIGO similar to '[0-9]{1,9}' then cast(po.LECODIGO as integer) end) = :LOCAL\n";
// A left join, so a product with no matching supplier row stays in the result. The joined table
// serves only the ordering by supplier name.
const char* const clJuncaoFornecedor = "left join AUGC0501 fo on fo.FCOD = pr.COD_FORNECEDOR\n";

// The group statements appear here in sample forms with two and one group markers, while
// InserirPorGrupo writes one marker per chosen group. A change to the shared parts reaches this
// list by itself; a change to how that method joins them has to be repeated here.
const RegistroInstrucoes clInstrucoes{"TFmProdutoContagemLocal", [] {
    return QStringList{clOperacoesEntrada,
                       clOperacoesSaida,
                       clItensDetalhe,
                       QString(clItensDetalhe) + clSoDiferencas,
                       clProdutoNoDetalhe,
                       QString(clPorGrupo) + "where pr.GRUPO in (:G0, :G1) order by pr.DESCRICAO",
                       QString(clPorGrupo) + clJuncaoFornecedor +
                           "where pr.GRUPO in (:G0) and pr.COD_FORNECEDOR = :FORNECEDOR and ESTOQUE > 0 "
                           "order by fo.FNOME, pr.DESCRICAO"};
}};

// Dereferences the pointer on each call, so the data module must exist before the window's
// constructor runs, which already binds these queries.
TdmOut& Out() { return *dmOut; }

struct clColuna {
    const char* campo;
    const char* titulo;
    bool somenteLeitura, reticencias;
};
// The order matters: the constructor sets the status pick list by position, on column 4, which is
// CTDTSTATUS here.
const clColuna clColunasDetalhe[] = {
    {"CTDTNUMERO", "Nº", false, false},           {"CTDTDATA", "", false, false},
    {"CTDTLOCALESTOQUE", "Cód. Local Estoque", false, true}, {"CTDTOBS", "", false, false},
    {"CTDTSTATUS", "", true, false},
};
const clColuna clColunasItens[] = {
    {"PRCODIGO", "", false, true},       {"CONTAGEM", "Contagem", false, false}, {"ESTOQUE_GERAL", "", true, false},
    {"ESTOQUE_LOCAL", "", true, false},  {"ESTOQUE_COMP", "", true, false},
    {"QTDE_PRODUCAO", "Estoque Reservado", true, false}, {"DIFERENCA", "", true, false},
};

// The array length is deduced, so a new row in a column table needs no count changed anywhere.
template <size_t N>
void clColunas(ui::DBGrid& g, const clColuna (&colunas)[N])
{
    ui::ColumnsUpdate lote(g);
    for (const clColuna& c : colunas) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        col.ReadOnly = c.somenteLeitura;
        col.EllipsisButton = c.reticencias;
    }
}

// A dataset rule switched off for one step and put back on every way out.
struct SuspendeRegra {
    std::function<void(db::DataSet&)>& regra;
    std::function<void(db::DataSet&)> guardada;
    // A moved-from std::function is left in an unspecified state, so the rule is emptied
    // explicitly after the move. The rule is held by reference, so the dataset must outlive this
    // object.
    explicit SuspendeRegra(std::function<void(db::DataSet&)>& r) : regra(r), guardada(std::move(r)) { regra = nullptr; }
    ~SuspendeRegra() { regra = std::move(guardada); }
    // A copy would restore twice, and the second restore would overwrite the rule with an already
    // moved-from function.
    SuspendeRegra(const SuspendeRegra&) = delete;
    SuspendeRegra& operator=(const SuspendeRegra&) = delete;
};

// With a closed or empty dataset the answer is an empty text. Callers lean on that: the status
// then equals neither A nor F, and toInt() of a code gives 0.
QString clCampo(const db::DataSet& ds, const char* campo)
{
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(campo).AsString() : QString();
}

// The wait cursor for a loop, put back on every way out.
struct CursorEspera {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; this pairing
    // lets the guard nest with the one in Bloqueia.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// A stop of the progress window between two products: the items inserted stay in the count.
void clInsercaoInterrompida(int feitos, int total)
{
    // The first number counts the products looked at, including those skipped without an insert,
    // so it can be higher than the number of new items.
    MostraAviso(QString("Inserção interrompida pelo usuário: %1 de %2 produtos verificados.\rOs itens já "
                        "inseridos permanecem na contagem.")
                    .arg(feitos)
                    .arg(total));
}

// Binds the items to whatever detail is current at the call, so the detail must be positioned
// first; with no detail the code bound is 0. Everything is fetched at once so that later record
// counts are complete.
void clReabreItens()
{
    db::Query& it = Out().QuContProdIT;
    it.Close();
    it.ParamByName("CTDTCODIGO").SetAsInteger(clCampo(Out().QuContProdDT, "CTDTCODIGO").toInt());
    it.Open();
    it.FetchAll();
}

// An item of the current detail with the product; the item rules post it on the code and keep it in edit.
void clInsereItem(const QString& produto)
{
    db::Query& it = Out().QuContProdIT;
    it.Append();
    it.FieldByName("PRCODIGO").SetAsString(produto);
    // Setting the code may already have posted the row through the item rules. Only a row still
    // being inserted or edited is posted here.
    if (it.State() != db::DataSetState::dsBrowse)
        it.Post();
}

// The answer of the comparison question → what both stocks must satisfy ("" = no condition).
struct clComparacao {
    // The button text is also the key the answer is compared with, so the texts must stay distinct
    // from each other and from "Cancelar".
    const char* botao;
    const char* operador;
};
const clComparacao clComparacoes[] = {
    {"Todos", ""},         {"Igual 0", "= 0"},         {"Diferente 0", "<> 0"},     {"Maior 0", "> 0"},
    {"Menor 0", "< 0"},    {"Maior/Igual 0", ">= 0"},  {"Menor/Igual 0", "<= 0"},
};

} // namespace

// Every command of the window is off while one of its loops runs; they come back on every way out.
struct OcupaContagem {
    TFmProdutoContagemLocal& f;
    // Busy state found on entry. A guard built while another one is alive changes nothing, so an
    // inner guard going out of scope does not unlock the window in the middle of the outer loop.
    bool anterior;
    explicit OcupaContagem(TFmProdutoContagemLocal& janela) : f(janela), anterior(janela.ocupada_)
    {
        if (!anterior)
            f.Bloqueia(true);
    }
    ~OcupaContagem()
    {
        if (!anterior)
            f.Bloqueia(false);
    }
};

// Freezes the stock each item is compared with, then marks the detail F. Returns false, with a
// message, when the status is not A, which includes the case of no current detail. It takes no
// busy guard of its own; the menu command holds one around the call.
bool FinalizarDetalheContagem()
{
    TraceScope t("[TFmProdutoContagemLocal.FinalizarContagem]");
    db::Query& dt = Out().QuContProdDT;
    db::Query& it = Out().QuContProdIT;
    if (clCampo(dt, "CTDTSTATUS").trimmed() != "A") {
        MostraAviso("Contagem já finalizada");
        return false;
    }
    if (it.State() != db::DataSetState::dsBrowse)
        it.Post();
    // Decides the source for the whole detail: with a location filled in, an item with
    // ESTOQUE_GERAL 10 and ESTOQUE_LOCAL 4 stores 4; with a blank location it stores 10.
    const bool comLocal = !clCampo(dt, "CTDTLOCALESTOQUE").trimmed().isEmpty();
    it.FetchAll();
    it.DisableControls();
    // Turns the controls back on even when a post in the loop throws; otherwise the grid would
    // stay frozen on the items.
    struct Reativa {
        db::DataSet& ds;
        ~Reativa() { ds.EnableControls(); }
    } reativa{it};
    for (it.First(); !it.Eof(); it.Next()) {
        it.Edit();
        it.FieldByName("ESTOQUEATUAL").SetAsFloat(it.FieldByName(comLocal ? "ESTOQUE_LOCAL" : "ESTOQUE_GERAL").AsFloat());
        it.Post();
        // Keeps the window painting during a long loop. User events are delivered too, which is
        // why the commands have to be disabled meanwhile.
        QApplication::processEvents();
    }
    it.First();
    // The status changes last: an exception in the loop above leaves the detail at A, so the
    // finalization can be started again.
    dt.Edit();
    dt.FieldByName("CTDTSTATUS").SetAsString("F");
    // Suspended from here to the end of the function, so only this post escapes the rule. Locals
    // are destroyed in reverse order, so the rule is back before the controls are enabled.
    SuspendeRegra semRegra(dt.BeforePost);
    dt.Post();
    return true;
}

// The order of the steps counts: the grid columns are created before one is addressed by position,
// and the two operation queries are opened before LeMemoriaOperacoes looks up the remembered codes
// in them.
TFmProdutoContagemLocal::TFmProdutoContagemLocal(QWidget* parent)
    : ui::Form("FmProdutoContagemLocal", parent), ui_(std::make_unique<Ui::TFmProdutoContagemLocal>()),
      quOpEntrada(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOpEntrada")),
      quOpSaida(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOpSaida"))
{
    (void)registradaContagemLocal;
    ui_->setupUi(this);
    setObjectName("FmProdutoContagemLocal");
    SetCaption("Contagem");
    SetClientSize(681, 621);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    clColunas(*ui_->dbgdDetalhes, clColunasDetalhe);
    clColunas(*ui_->dbgdItens, clColunasItens);
    ui_->dbgdDetalhes->Columns(4).PickList = {"", "Aberta", "Finalizada", "Gerou Acerto"};
    ui_->dbcbStatus->SetItems({"Aberta", "Finalizada"}, {"A", "F"});
    BindFields({&Out().QuContProd, &Out().QuContProdDT, &Out().QuContProdIT});
    quOpEntrada->SetSQLText(clOperacoesEntrada);
    quOpSaida->SetSQLText(clOperacoesSaida);
    ui::StatusPanels& st = *ui_->stbContagem;
    st.AddPanel(180, "F10 - Contagem via leitura");
    st.AddPanel(180, "F11 - Inserção Por Grupo");
    st.AddPanel(200, "F12 - Inserção Por Fornecedor");
    // A shortcut works only while its action belongs to a widget. This action appears in neither
    // context menu built below, so it is attached to the form itself.
    addAction(ui_->AbrirContagemAutomatica1);
    ui_->dbgdItens->addAction(ui_->miExcluirTodosItens);
    // Limits the shortcut to focus inside the items grid, so the key cannot empty the items while
    // the user is working in another field.
    ui_->miExcluirTodosItens->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbUltimo, this, [this] { sbUltimoClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbOpEntrada, this, [this] {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpOperacaoEntrada, codigo, r2, r3, "COD_OP"))
            ui_->dblcOpEntrada->SetKeyValue(codigo);
    });
    ui::OnClick(ui_->sbOpSaida, this, [this] {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpOperacaoSaida, codigo, r2, r3, "COD_OP"))
            ui_->dblcOpSaida->SetKeyValue(codigo);
    });
    const std::pair<QAction*, std::function<void()>> acoes[] = {
        {ui_->miFinalizarContagem, [this] { miFinalizarContagemClick(); }},
        {ui_->miNovaContagemTodos, [this] { NovaContagem(false); }},
        {ui_->miNovaContagemDiferenca, [this] { NovaContagem(true); }},
        {ui_->MiGerarAcerto, [this] { MiGerarAcertoClick(); }},
        {ui_->miExcluirTodosItens, [this] { miExcluirTodosItensClick(); }},
        {ui_->AbrirContagemAutomatica1, [this] { AbrirContagemAutomatica1Click(); }},
    };
    for (const auto& [acao, corpo] : acoes)
        ui::OnTriggered(acao, this, corpo);

    ui::DBGrid& detalhes = *ui_->dbgdDetalhes;
    ui::DBGrid& itens = *ui_->dbgdItens;
    detalhes.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&detalhes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Visibility depends on the statuses and on the current row, so it is worked out anew on
        // each request, before the actions are put in the menu.
        AtualizaMenuDetalhes();
        QMenu menu(this);
        menu.addActions({ui_->miFinalizarContagem, ui_->miNovaContagemTodos, ui_->miNovaContagemDiferenca,
                         ui_->miSeparador, ui_->MiGerarAcerto});
        menu.exec(ui_->dbgdDetalhes->viewport()->mapToGlobal(p));
    });
    itens.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&itens, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(ui_->miExcluirTodosItens);
        menu.exec(ui_->dbgdItens->viewport()->mapToGlobal(p));
    });
    // The column argument is ignored because the location is the only detail column created with a
    // button.
    detalhes.OnEditButtonClick = [](ui::GridColumn&) {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpLocal, codigo, r2, r3, "Codigo")) {
            db::Query& dt = Out().QuContProdDT;
            // A row already being inserted or edited keeps its state. This handler does not post,
            // so the chosen location can still be cancelled with the row.
            if (dt.State() == db::DataSetState::dsBrowse)
                dt.Edit();
            dt.FieldByName("CTDTLOCALESTOQUE").SetAsString(codigo);
        }
    };
    itens.OnEditButtonClick = [this](ui::GridColumn&) { InserirPorSelecao(); };
    for (ui::DBGrid* g : {&detalhes, &itens})
        g->OnTitleClick = [this, g](ui::GridColumn& c) {
            // The event hands over the column object while TituloClick works with its position, so
            // the position is found by comparing addresses.
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    TituloClick(*g, i);
        };

    // creation
    dmGlobal->CarregarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(detalhes, true);
    SalvarConfiguracaoDBGrid(itens, true);
    ocupada_ = false;
    quOpEntrada->Open();
    quOpSaida->Open();
    ui_->dblcOpEntrada->SetListSource(quOpEntrada.get(), "COD_OP", "DESC_OP_NF;COD_NATUREZA");
    ui_->dblcOpSaida->SetListSource(quOpSaida.get(), "COD_OP", "DESC_OP_NF;COD_NATUREZA");
    LeMemoriaOperacoes();
}

TFmProdutoContagemLocal::~TFmProdutoContagemLocal() = default;

ui::DBGrid& TFmProdutoContagemLocal::GradeDetalhes() { return *ui_->dbgdDetalhes; }
ui::DBGrid& TFmProdutoContagemLocal::GradeItens() { return *ui_->dbgdItens; }
ui::DBLookupComboBox& TFmProdutoContagemLocal::OpEntrada() { return *ui_->dblcOpEntrada; }
ui::DBLookupComboBox& TFmProdutoContagemLocal::OpSaida() { return *ui_->dblcOpSaida; }
// The name must be the object name of an existing child: findChild returns null for an unknown
// one, and the result is dereferenced. The same holds for Botao.
QAction& TFmProdutoContagemLocal::Acao(const char* nome) { return *findChild<QAction*>(nome); }
QPushButton& TFmProdutoContagemLocal::Botao(const char* nome) { return *findChild<QPushButton*>(nome); }

// The queries belong to the shared data module, so a count already open there is kept. FormClose
// closes them, which makes the next window load again.
void TFmProdutoContagemLocal::FormShow()
{
    if (!Out().QuContProd.Active())
        Out().CarregarContagem(0);
}

// Calls must come in pairs, because each lock pushes a wait cursor and each release pops one;
// OcupaContagem takes care of that. The release enables everything touched here without
// remembering earlier states, so an item meant to stay disabled would have to be disabled again
// afterwards.
void TFmProdutoContagemLocal::Bloqueia(bool bloquear)
{
    ocupada_ = bloquear;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->gbDadosGerais, ui_->gbDetalhes, ui_->gbItens, ui_->bbNovo,
                                                      ui_->bbSalvar, ui_->bbCancelar, ui_->bbExcluir,
                                                      ui_->bbVisualizar, ui_->bbSair})
        w->setEnabled(!bloquear);
    // Disabling the group boxes does not stop action shortcuts, so the actions are switched off as
    // well.
    for (QAction* a : findChildren<QAction*>())
        a->setEnabled(!bloquear);
    if (bloquear)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- header
void TFmProdutoContagemLocal::sbAnteriorClick()
{
    // A pending header is posted before moving, and its code is read after that post. When no
    // neighbour is found the answer is empty and the current count stays.
    db::Query& ct = Out().QuContProd;
    if (ct.State() != db::DataSetState::dsBrowse)
        ct.Post();
    const QString codigo =
        dmGlobal->RegistroAnteriorProximo("ACEM16CT", "CTCODIGO", "<", "CTCODIGO", clCampo(ct, "CTCODIGO"));
    if (!codigo.isEmpty())
        Out().CarregarContagem(codigo.toInt());
}

void TFmProdutoContagemLocal::sbProximoClick()
{
    db::Query& ct = Out().QuContProd;
    if (ct.State() != db::DataSetState::dsBrowse)
        ct.Post();
    const QString codigo =
        dmGlobal->RegistroAnteriorProximo("ACEM16CT", "CTCODIGO", ">", "CTCODIGO", clCampo(ct, "CTCODIGO"));
    if (!codigo.isEmpty())
        Out().CarregarContagem(codigo.toInt());
}

void TFmProdutoContagemLocal::sbUltimoClick()
{
    // Creates a count rather than moving to one: it appends a header unless one is already being
    // inserted, gives it the code returned as available and posts it.
    db::Query& ct = Out().QuContProd;
    if (ct.State() != db::DataSetState::dsInsert)
        ct.Append();
    ct.FieldByName("CTCODIGO").SetAsString(
        dmGlobal->CodigoCadastralDisponivel("CTCODIGO", "ACEM16CT", "0", 99999999999LL, " Where ctcodigo >0 "));
    ct.Post();
}

void TFmProdutoContagemLocal::sbPesquisaClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(tpContProd, codigo, r2, r3, "CTCODIGO") && !codigo.isEmpty())
        Out().CarregarContagem(codigo.toInt());
}

void TFmProdutoContagemLocal::bbNovoClick()
{
    db::Query& ct = Out().QuContProd;
    // Append needs an open dataset. No code is set here, unlike in sbUltimoClick, so filling the
    // new header is left to the dataset before or during the post.
    if (!ct.Active())
        Out().CarregarContagem(0);
    ct.Append();
    ct.Post();
}

void TFmProdutoContagemLocal::bbSalvarClick()
{
    // Posts from parent to child: header, detail, item. If one post throws, the ones below it are
    // not attempted and stay pending.
    for (db::Query* q : {&Out().QuContProd, &Out().QuContProdDT, &Out().QuContProdIT})
        if (q->Active() && q->State() != db::DataSetState::dsBrowse)
            q->Post();
}

void TFmProdutoContagemLocal::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Out().QuContProd); }

void TFmProdutoContagemLocal::bbExcluirClick() { dmGlobal->ExcluirRegistro(Out().QuContProd); }

void TFmProdutoContagemLocal::bbVisualizarClick()
{
    OcupaContagem ocupa(*this);
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4 &&
        MostraPergunta("Deseja pesquisar pelos detalhes da contagem?", {"Sim", "Não"}) == "Sim") {
        RelatorioDetalhes();
        return;
    }
    RelatorioNormal();
}

void TFmProdutoContagemLocal::TituloClick(ui::DBGrid& grade, int coluna)
{
    // The offer to open the product window comes in addition to the general title handling:
    // whatever the answer, the code goes on to that handling and to the grid configuration below.
    if (&grade == ui_->dbgdItens && grade.Columns(coluna).FieldName.compare("PRCODIGO", Qt::CaseInsensitive) == 0 &&
        MostraPergunta("Deseja acessar cadastro de produtos?", {"Sim", "Não"}) == "Sim") {
        const QString produto = clCampo(Out().QuContProdIT, "PRCODIGO");
        ExecutarItemPrincipal("miPrincProdutosCadProduto");
        // The product data may be unavailable after the command, so the pointer is tested; in that
        // case the product is simply not loaded.
        if (TdmProdutos* produtos = dmProdutos())
            produtos->CarregarProduto(produto);
    }
    dbgdGeralTitleClick(grade, coluna);
    SalvarConfiguracaoDBGrid(grade, false);
}

// ---------------------------------------------------------------- details
void TFmProdutoContagemLocal::AtualizaMenuDetalhes()
{
    const QString d = clCampo(Out().QuContProdDT, "CTDTSTATUS").trimmed();
    const QString h = clCampo(Out().QuContProd, "CTSTATUS").trimmed();
    db::Query& dt = Out().QuContProdDT;
    // The adjustment is offered on the last detail only. With three details, row 2 gives false and
    // row 3 gives true, so an earlier detail in status F offers new counts but no adjustment.
    const bool ultima = dt.Active() && !dt.IsEmpty() && dt.RecNo() == dt.RecordCount();
    const bool empresa4 = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4;
    const bool finalizada = d == "F" && h == "A";
    // Example: header A, detail F on the last row and parameter 4 show the full new count, the
    // separator and the adjustment, but hide the count of differences. Once the header leaves A,
    // nothing in the menu is visible.
    const std::pair<QAction*, bool> visiveis[] = {
        {ui_->miFinalizarContagem, d == "A" && h == "A"},
        {ui_->miNovaContagemTodos, finalizada},
        {ui_->miNovaContagemDiferenca, finalizada && !empresa4},
        {ui_->miSeparador, finalizada},
        {ui_->MiGerarAcerto, finalizada && ultima},
    };
    for (const auto& [acao, visivel] : visiveis)
        acao->setVisible(visivel);
}

void TFmProdutoContagemLocal::miFinalizarContagemClick()
{
    OcupaContagem ocupa(*this);
    // Tested before the question so that the user is not asked to confirm something that will be
    // refused; FinalizarDetalheContagem tests it again for its other callers.
    if (clCampo(Out().QuContProdDT, "CTDTSTATUS").trimmed() != "A") {
        MostraAviso("Contagem já finalizada");
        return;
    }
    if (MostraPergunta("Você realmente deja finalizar essa contagem?", {"Sim", "Não"}) != "Sim")
        return;
    FinalizarDetalheContagem();
}

// Opens a new detail at the same location and gives it the product codes of the finalized one;
// counted quantities are not carried over. The new detail must be current before the items are
// reopened, and the items reopened before the first insert, or the products would go to the old
// detail.
void TFmProdutoContagemLocal::NovaContagem(bool soDiferencas)
{
    OcupaContagem ocupa(*this);
    db::Query& dt = Out().QuContProdDT;
    db::Query& it = Out().QuContProdIT;
    if (clCampo(dt, "CTDTSTATUS").trimmed() != "F") {
        MostraAviso("Contagem Aberta");
        return;
    }
    // Read before the append, which makes the new row current and puts the old values out of
    // reach.
    const QString local = clCampo(dt, "CTDTLOCALESTOQUE");
    const int codigo = clCampo(dt, "CTDTCODIGO").toInt();
    {
        SuspendeRegra semRegra(dt.BeforeInsert);
        dt.Append();
        dt.FieldByName("CTDTLOCALESTOQUE").SetAsString(local);
        dt.Post();
    }
    clReabreItens();
    // The codes are collected in memory first, so the reading query is gone before the inserts
    // begin. For differences 0, -2 and 5, the count of differences takes the last two products; a
    // null difference is left out too, since SQL does not treat it as unequal to 0.
    std::vector<QString> produtos;
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNovaContagem");
        q.SetSQLText(QString(clItensDetalhe) + (soDiferencas ? clSoDiferencas : ""));
        q.ParamByName("CODIGO").SetAsInteger(codigo);
        for (q.Open(); !q.Eof(); q.Next())
            produtos.push_back(q.Fields(0).AsString());
    }
    // Covers the whole loop, so the rule does not run for any of the copied products; it returns
    // when the method ends.
    SuspendeRegra semRegra(it.BeforeInsert);
    for (const QString& p : produtos) {
        clInsereItem(p);
        QApplication::processEvents();
    }
}

void TFmProdutoContagemLocal::MiGerarAcertoClick()
{
    OcupaContagem ocupa(*this);
    // An operation not chosen goes in as an empty text. The result is not looked at because
    // AcertarContagem checks the operations and shows its own messages.
    AcertoContagem a;
    a.contagem = clCampo(Out().QuContProd, "CTCODIGO").toInt();
    a.detalhe = clCampo(Out().QuContProdDT, "CTDTCODIGO").toInt();
    a.opEntrada = ui_->dblcOpEntrada->KeyValue().toString();
    a.opSaida = ui_->dblcOpSaida->KeyValue().toString();
    AcertarContagem(a);
}

// ---------------------------------------------------------------- items
void TFmProdutoContagemLocal::miExcluirTodosItensClick()
{
    db::Query& it = Out().QuContProdIT;
    if (!it.Active() || it.IsEmpty())
        return;
    it.FetchAll();
    // The number of rows is taken once as an upper limit: should a delete leave its row in place,
    // the loop still ends after n attempts. FetchAll comes first so that rows not yet read are
    // counted.
    const int n = it.RecordCount();
    for (int i = 0; i < n && !it.IsEmpty(); ++i)
        it.Delete();
}

void TFmProdutoContagemLocal::AbrirContagemAutomatica1Click()
{
    if (clCampo(Out().QuContProdDT, "CTDTSTATUS") != "A") {
        MostraAviso("Contagem finalizada");
        return;
    }
    AbrirContagemBarras();
}

void TFmProdutoContagemLocal::InserirPorSelecao()
{
    QStringList codigos;
    {
        // This cursor covers only the selection and is gone before the busy guard sets its own; a
        // cancelled or empty selection returns without locking the window.
        CursorEspera espera;
        if (!SelecionaMultiplosProdutos(codigos) || codigos.isEmpty())
            return;
    }
    OcupaContagem ocupa(*this);
    // Refreshes the items on every way out, including a stop. Being declared after the busy guard,
    // it is destroyed first, so the items are reopened while the window is still locked.
    struct Reabre {
        ~Reabre() { clReabreItens(); }
    } reabre;
    const int total = int(codigos.size());
    // the module's progress window, modal while it runs; its stop comes between two products: the items
    // inserted stay in the count (a next run skips them), the products not reached are not inserted
    AndamentoProgresso andamento(total, "Carregando os itens selecionados...");
    const int detalhe = clCampo(Out().QuContProdDT, "CTDTCODIGO").toInt();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoNoDetalhe");
    q.SetSQLText(clProdutoNoDetalhe);
    for (int n = 1; n <= total; ++n) {
        // The product numbered n has not been handled yet, so a stop noticed at the third of five
        // reports 2 of 5.
        if (andamento.Interrompido()) {
            clInsercaoInterrompida(n - 1, total);
            return;
        }
        const QString& produto = codigos[n - 1];
        andamento.Passo("Inserindo " + QString::number(n) + "º item de " + QString::number(total));
        q.Close();
        q.ParamByName("CTDTCODIGO").SetAsInteger(detalhe);
        q.ParamByName("PRCODIGO").SetAsString(produto);
        q.Open();
        // count(*) returns one row even when nothing matches, so the field can be read without an
        // end test.
        const int ja = q.Fields(0).AsInteger();
        q.Close();
        if (ja > 0)
            continue;
        clInsereItem(produto);
    }
}

// Asks for groups, optionally a supplier, and a stock comparison, then builds one statement and
// inserts each product found into the current detail. The questions come before the busy guard, so
// backing out leaves the window untouched.
void TFmProdutoContagemLocal::InserirPorGrupo(bool porFornecedor)
{
    const QString rotina =
        porFornecedor ? "InserirProdutosContagemPorGrupoFornecedor" : "InserirProdutosContagemPorGrupo";
    TraceScope t("[TFmProdutoContagemLocal." + rotina + "]");
    QStringList grupos;
    if (!SelecionaMultiplosRegistros(tpGrupo, "CODIGO", grupos)) {
        MostraAviso("Operação Cancelada!");
        return;
    }
    QString fornecedor;
    if (porFornecedor) {
        QString r2, r3;
        // Leaving the supplier search does not cancel the insertion: the supplier filter is
        // dropped, while the ordering by supplier name remains.
        if (!SelecionaPesquisaGeral(tpFornecedor, fornecedor, r2, r3, "FCOD"))
            fornecedor.clear();
    }
    const QStringList botoes = [] {
        QStringList b;
        for (const clComparacao& c : clComparacoes)
            b << QString::fromUtf8(c.botao);
        return b << "Cancelar";
    }();
    const QString resposta =
        MostraPergunta("Deseja inserir na contagem os produtos vinculados a este(s) grupo(s)?", botoes);
    QString operador;
    bool escolhida = false;
    for (const clComparacao& c : clComparacoes)
        if (resposta == QString::fromUtf8(c.botao)) {
            operador = QString::fromLatin1(c.operador);
            escolhida = true;
        }
    if (!escolhida) {
        MostraAviso(porFornecedor ? "Operação Cancelada!" : "Operação Cancelada !");
        return;
    }
    // Without a group the statement would contain "in ()", which is not valid SQL.
    if (grupos.isEmpty())
        return;

    // the statement: every group code, the supplier and the branch's location bound
    QString sql = clPorGrupo;
    if (porFornecedor)
        sql += clJuncaoFornecedor;
    QStringList marcas;
    // Two groups give ":G0, :G1"; the binding loop further down rebuilds the same names from the
    // same indexes.
    for (int i = 0; i < grupos.size(); ++i)
        marcas << ":G" + QString::number(i);
    sql += "where pr.GRUPO in (" + marcas.join(", ") + ")\n";
    if (porFornecedor && !fornecedor.trimmed().isEmpty())
        sql += "and pr.COD_FORNECEDOR = :FORNECEDOR\n";
    // The condition is applied to each stock separately. A product with 5 in general and 0 at the
    // location passes neither "> 0" nor "= 0", but does pass ">= 0".
    if (!operador.isEmpty())
        sql += "and coalesce(pr.ESTOQUE, 0) " + operador +
               " and coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0) " + operador + "\n";
    sql += porFornecedor ? "order by fo.FNOME, pr.DESCRICAO" : "order by pr.DESCRICAO";
    bool ok = false;
    // The leading zero lets an empty branch code convert to 0, while "3" becomes "03" and then 3,
    // matching positions coded 3, 03 or 003. A code that is not a number binds -1, which no
    // all-digit position code can equal, so the query finds nothing.
    const int local = ("0" + dmGlobal->FilialAtual().trimmed()).toInt(&ok);
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPorGrupo");
    q.SetSQLText(sql);
    q.ParamByName("LOCAL").SetAsInteger(ok ? local : -1);
    for (int i = 0; i < grupos.size(); ++i)
        q.ParamByName("G" + QString::number(i)).SetAsString(grupos[i]);
    // Must stay the same test as the one that added the clause above, since the parameter exists
    // in the statement only then.
    if (porFornecedor && !fornecedor.trimmed().isEmpty())
        q.ParamByName("FORNECEDOR").SetAsString(fornecedor);
    if (bDetectarErroSQL)
        MostraAvisoExtenso(rotina, q.SQLText(), false, "Confirmação");
    try {
        q.Open();
        // Fetching everything here makes RecordCount below the true total for the progress window.
        q.FetchAll();
    } catch (const db::EAbort&) {
        // Handlers are tried in order, so this one stands first: a silent abort passes on to the
        // caller instead of being shown as a database error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TFmProdutoContagemLocal." + rotina, e, q.SQLText());
        MostraAviso("Não foi possível abrir os dados de produtos para inserção dos registros da contagem.\rErro: " +
                    TratarExcecao(e));
        return;
    }
    OcupaContagem ocupa(*this);
    // the module's progress window, modal while it runs; its stop comes between two products: each item is
    // committed as it is inserted and stays, the products not reached are not inserted
    const int total = q.RecordCount();
    AndamentoProgresso andamento(total, "Aguarde...");
    try {
        for (int linha = 1; !q.Eof(); q.Next(), ++linha) {
            if (andamento.Interrompido()) {
                clInsercaoInterrompida(linha - 1, total);
                return;
            }
            const QString produto = q.FieldByName("CODIGO").AsString();
            // A blank code still advances the progress and the line number, so both keep matching
            // the position in the query.
            if (produto.trimmed().isEmpty()) {
                andamento.Passo();
                continue;
            }
            andamento.Passo("Inserindo " + QString::number(linha) + "° item");
            clInsereItem(produto);
            // Confirming inside the loop limits what a failure costs: if the fourth item fails,
            // the handlers below cancel that row and the first three remain.
            dmGlobal->ConfirmaRetendo();
        }
    } catch (const db::EAbort&) {
        // a rule's refusal already said why
        Out().QuContProdIT.Cancel();
        return;
    } catch (const std::exception& e) {
        // Drops the row left half inserted, so the items dataset does not stay in insert state
        // after the message.
        Out().QuContProdIT.Cancel();
        MostraAviso((porFornecedor ? QString("Falha ao inserir produtos por Grupo/Fonecedor. Operação abortada!\r")
                                   : QString("Falha ao inserir produtos por grupo. Operação abortada!\r")) +
                    db::ExceptionClassName(e) + ": " + TratarExcecao(e));
        return;
    }
    // Also reached when the query found no product; it tells that the loop ran to its end, not
    // that something was inserted.
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- keys and closing
bool TFmProdutoContagemLocal::FormKeyDown(QKeyEvent* event)
{
    const int tecla = event->key();
    if (tecla != Qt::Key_F10 && tecla != Qt::Key_F11 && tecla != Qt::Key_F12)
        return false;
    if (ocupada_)
        return true;
    if (tecla == Qt::Key_F10)
        AbrirContagemAutomatica1Click();
    else if (tecla == Qt::Key_F11)
        InserirPorGrupo(false);
    else if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 3)
        InserirPorGrupo(true);
    return true;
}

bool TFmProdutoContagemLocal::FormCloseQuery()
{
    if (ocupada_) {
        MostraAviso("Um processo de finalização está rodando, aguarde.");
        return false;
    }
    // For parameter 4 a count without items is not left behind: it is either deleted or the window
    // stays open. A header still being edited skips this test and goes to the save question below.
    db::Query& ct = Out().QuContProd;
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4 && ct.Active() && !ct.IsEmpty() &&
        ct.State() == db::DataSetState::dsBrowse && Out().QuContProdIT.Active() && Out().QuContProdIT.IsEmpty()) {
        if (MostraPergunta("Não há produtos contados. Deseja deletar a contagem?", {"Sim", "Não"}) == "Sim")
            dmGlobal->ExcluirRegistro(ct);
        else {
            MostraAviso("Insira ao menos um produto na contagem.");
            return false;
        }
    }
    // Any answer other than "Sim" discards the pending header, so the window does not close with
    // the shared query still in edit.
    if (ct.Active() && ct.State() != db::DataSetState::dsBrowse) {
        if (MostraPergunta("Deseja salvar alterações?", {"Sim", "Não"}) == "Sim")
            ct.Post();
        else
            ct.Cancel();
    }
    return true;
}

void TFmProdutoContagemLocal::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(*ui_->dbgdDetalhes, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, false);
    // Closed from child to parent, so items and details do not stay open under a closed header.
    // The grid settings are saved before this, while the grids still have their data.
    Out().QuContProdIT.Close();
    Out().QuContProdDT.Close();
    Out().QuContProd.Close();
    GravaMemoriaOperacoes();
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- the operations' memory
void TFmProdutoContagemLocal::LeMemoriaOperacoes()
{
    const QStringList linhas = LerLinhasArquivo(ArquivoPrograma(clArquivoOperacoes));
    const std::pair<ui::DBLookupComboBox*, db::Query*> listas[] = {{ui_->dblcOpEntrada, quOpEntrada.get()},
                                                                   {ui_->dblcOpSaida, quOpSaida.get()}};
    for (int i = 0; i < 2 && i < linhas.size(); ++i) {
        const QString codigo = linhas[i].trimmed();
        // only a code of the list is taken
        if (!codigo.isEmpty() && listas[i].second->Locate("COD_OP", codigo))
            listas[i].first->SetKeyValue(codigo);
    }
}

void TFmProdutoContagemLocal::GravaMemoriaOperacoes()
{
    // Both lines are written even when a box is empty, so the exit code keeps its place on the
    // second line; the blank line is skipped when read back.
    GravarLinhasArquivo(ArquivoPrograma(clArquivoOperacoes),
                        {ui_->dblcOpEntrada->KeyValue().toString(), ui_->dblcOpSaida->KeyValue().toString()});
}
