// The two partner register windows: one form, the simplified window's differences as data.
#include "partners/uFornecedor.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uFornecedorImpressao.h"
#include "partners/uPesquisaCliente.h"
#include "admin/dmAdmin.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uJanelaAtalhos.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WorkWindow.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "reports/uRelatorio.h"
#include "search/uControleTarefas.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uFormDinamica.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uFornecedor.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVariantList>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Both pointers are constant-initialised to null, so they already hold a defined value when the
// registration below runs during static initialisation.
TfmFornecedor* fmFornecedor = nullptr;
TfmFornecedorSimplificado* fmFornecedorSimplificado = nullptr;

namespace {

// The lambda runs once at start-up for its side effect: both windows are entered under their class
// names, for the module and for the automated tests. The resulting value carries no information;
// the constructor mentions it so that it counts as used.
const bool janelasFornecedorRegistradas = [] {
    RegistrarJanelaModulo("TfmFornecedor", fmFornecedor);
    RegistrarJanelaModulo("TfmFornecedorSimplificado", fmFornecedorSimplificado);
    RegistrarJanelaTeste("TfmFornecedor", fmFornecedor);
    RegistrarJanelaTeste("TfmFornecedorSimplificado", fmFornecedorSimplificado);
    return true;
}();

// The seller's commissions by product group, in the grid of the "Vendedor x Grupo" tab.
void ListaVendedoresGrupo(ui::DBGrid& grade, const QString& vendedor)
{
    // The query and its loader are services filled in by another part of the program, so either
    // may be absent. In that case the grid is left as it is instead of failing.
    db::Query* q = DataSetAcima(ServicosParceiros().VendedoresProduto);
    if (!q || !ServicosParceiros().CarregaVendedorProduto)
        return;
    // The grid is attached once and then kept, since this function runs again on each activation,
    // on each visit to the tab and after each navigation; rebinding the same dataset each time
    // would be needless.
    if (grade.DataSet() != q)
        grade.SetDataSet(q);
    // no partner: no rows (an empty seller would list every seller's)
    ServicosParceiros().CarregaVendedorProduto(QString(), vendedor.trimmed().isEmpty() ? QString(5, ' ') : vendedor);
}

// Indexed by the numeric value of JanelaFornecedor, so the order here must follow that
// enumeration. The chosen name becomes both the form name and the object name of the window.
const char* const nomesJanela[] = {"fmFornecedor", "fmFornecedorSimplificado"};

// The kinds of the full window in the kind table's order, and the simplified window's six.
const char* const tiposCompleta = "BVRFTODMPUIXCNAEKZHGS";
const char* const tiposSimplificada = "VFTDMI";

// What the simplified window does not have.
const char* const ocultosSimplificada[] = {
    "laLocal", "dbedLocal", "laBanco", "dblcBanco", "sbPesqBanco", "laAgencia", "dbedAgencia", "laConta",
    "dbedConta", "laMatriz", "dbedMatriz", "laJuros", "dbedJuros", "laStatus", "dblcStatus", "sbPesqStatus",
    "sbUltimasCompras", "sbProdutosFornecidos", "sbCamposDinamicos", "laOperador", "dbcbOperador", "laPgtoFixo",
    "dbcbPgtoFixo", "laComprador", "dblcComprador", "sbPesqComprador", "laCurvaA", "dbedCurvaA", "laCurvaB",
    "dbedCurvaB", "laCurvaC", "dbedCurvaC", "laValorFrete", "dbedValorFrete", "laPercFrete", "dbedPercFrete",
    "laContrPrevid", "dbcbContrPrevid", "laPlaca", "dbedPlaca"};
// These are tab pages, kept apart from the controls above because a page is hidden through its tab
// index in pcFornecedor, not by hiding the widget itself.
const char* const abasOcultasSimplificada[] = {"tsInternet",   "tsLinha",     "tsContatoNegocio",
                                               "tsContatoPessoal", "tsOutrasInformacoes", "tsDescendentes",
                                               "tsSeguranca",  "tsRotaVendedor", "tsVendedorGrupo"};

// The combos' items; the one-character columns keep the item's first character.
struct ItensComboForn {
    const char* controles;          // "|" between the combos of that column
    std::vector<const char*> itens;
};
// Within one combo the first characters must differ, because that character is the stored value:
// "J - Pessoa Jurídica" stores "J" and "Supervisor" stores "S". Changing the first letter of an
// item therefore changes what is written and no longer matches the rows already stored; the
// supervisor query of the constructor also filters on that "S".
const ItensComboForn itensCombosForn[] = {
    {"dbcbTipoPessoa", {"F - Pessoa Física", "J - Pessoa Jurídica"}},
    {"dbcbClassificacao",
     {"1 - Bom Fornecedor", "2 - Observar Fornecedor", "3 - Fornecedor Bloqueado", "4 - Sem Classificação",
      "5 - Inativo", "6 - SPC", "7 - Serasa", "8 - Prospecto", "X - Extinto", "N - Novo", "Z - Cliente"}},
    {"dbcbConcedeDesconto|dbcbCreditoAcumulado|dbcbOperador|dbcbPgtoFixo|dbcbSegBloqueado|dbcbSegAtraso|"
     "dbcbSegLimite|dbcbSegDesconto",
     {"Sim", "Não"}},
    {"dbcbSimples|dbcbDiarioAuxiliar|dbcbRelacaoProduto", {"Não", "Sim"}},
    {"dbcbVendedorTipo", {"Interno", "Externo", "Ambos", "Supervisor", "Gerente", "Diretor"}},
    {"dbcbTipoFrete", {"1 - Emitente", "2 - Destinatário/Remetente", "3 - Terceiros", "4 - Sem frete"}},
    {"dbcbSubstituicao", {"T - Tributado", "I - Isento", "F - Subst.Tributária", "N - Não Tributada"}},
    {"dbcbVinculo", {"Direto", "Indireto"}},
    {"dbcbContrPrevid", {"0 - Não", "1 - Sim"}},
};
// Shared by the partner's state combo and the plate's state combo; Configura adds the extra
// entries that each of them needs.
const char* const estadosForn[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// A picker of the generic search: its kind, result columns and the partner columns written.
struct SeletorForn {
    // The object name of the tool button. It serves twice: LigaBotoes finds the button by it and
    // Pesquisar finds this row by it, so it must equal the name in the form.
    const char* botao;
    TTipoPesquisa tipo;
    // Result column i goes to partner column i of the next field. A null second entry means that
    // the search returns one useful value.
    const char* colunas[2];
    const char* campos[2];
};
// The city row is the one that fills two columns: the chosen city's "codigo" goes to RCCODIGO and
// its "ESTADO" to FUF, so that city and state are changed together. A new single-result search
// needs a row here and a button of that name, with no new code.
const SeletorForn seletoresForn[] = {
    {"sbPesqBanco", tpBanco, {"codigo_banco", nullptr}, {"FBCO_CRED", nullptr}},
    {"bbPesqCid", tpCidade, {"codigo", "ESTADO"}, {"RCCODIGO", "FUF"}},
    {"sbPesqStatus", tpStatus, {"codigo", nullptr}, {"FSTATUS", nullptr}},
    {"sbPesqTabVenc", tpTabVenc, {"Codigo", nullptr}, {"TVCODIGO", nullptr}},
    {"sbPesqCondicaoTributaria", tpRegraCT, {"orctCOdigo", nullptr}, {"ORCTCODIGO", nullptr}},
};
// The partner searches and the column each writes.
const std::pair<const char*, const char*> seletoresFornecedor[] = {
    {"sbPesqTransportador", "FOTRANSPORTADOR"},
    {"sbPesqComprador", "FOCOMPRADOR"},
};

// Captions that open a main-menu item.
const std::pair<const char*, const char*> legendasMenuForn[] = {
    {"laCidade", "miPrincOutroCidade"},         {"laNacionalidade", "miPrincOutroCidade"},
    {"laStatus", "miPrincFornecedorCadStatus"}, {"laBanco", "miPrincOutroBanco"},
    {"laTransportador", "miPrincFornecedorCadFornecedor"}, {"laComissao", "miPrincFornecedorCadComissao"},
    {"laOperacao", "miPrincFaturamentoCadOperacao"},       {"laTabVenc", "miPrincFaturamentoCadTabVenc"},
};

QString ParamForn(const QString& campo) { return parceiros::ParamJanela(campo); }

db::Query& Prestador() { return dmParceiros->quPrestador; }
// Gives an empty text both for a closed query and for one without rows, so callers need no test of
// their own. ListaVendedoresGrupo relies on this and turns the empty text into five blanks.
QString CodigoPrestador()
{
    const db::Query& q = Prestador();
    return q.Active() && !q.IsEmpty() ? q.FieldByName("FCOD").AsString() : QString();
}

void EditaPrestador() { parceiros::EditaSeNavegando(Prestador()); }

void ExecutaMenuForn(const char* item) { ExecutaItemMenu("[TfmFornecedor]", item); }


// The columns of a grid whose ellipsis button opens a picker or the note editor (after every reload).
void BotoesReticencias(ui::DBGrid& grade, std::initializer_list<const char*> campos)
{
    if (grade.DefaultColumns()) {   // default columns are rebuilt on every reset: keep them as the grid's own
        // The columns are copied out before the first AddColumn changes the grid's own set.
        // Assigning the copy to the added column then restores all its properties, not just the
        // field, title and width passed in the call.
        std::vector<ui::GridColumn> atuais;
        for (int i = 0; i < grade.ColumnCount(); ++i)
            atuais.push_back(grade.Columns(i));
        for (const ui::GridColumn& c : atuais)
            grade.AddColumn(c.FieldName, c.Title, c.Width) = c;
    }
    // A field that has no column in the present layout is skipped, so the list may name columns
    // that a layout does not contain.
    for (const char* c : campos)
        if (ui::GridColumn* coluna = grade.FindColumn(c))
            coluna->EllipsisButton = true;
    grade.ApplyColumns();
}

} // namespace

// The window's private state. The two observers are registered by address with queries of the data
// module, so this object must not go away while they are still attached; the destructor of the
// window takes care of that.
struct TfmFornecedorCadastro::Impl {
    // Relays each event of the partner query, whatever its kind, to the routine that adapts tabs
    // and captions. That routine reads the current row itself, so the arguments are ignored.
    struct Observador final : db::DataSetObserver {
        TfmFornecedorCadastro* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override { janela->dsPrestadorDataChange(); }
    } observador;
    struct ObservadorContatos final : db::DataSetObserver {
        TfmFornecedorCadastro* janela = nullptr;
        // Breaks a recursion: the handler writes fields of the very dataset that is observed, and
        // such a write raises a data event again. While the flag is set, those nested events are
        // dropped.
        bool preenchendo = false;
        void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override
        {
            if (preenchendo)
                return;
            preenchendo = true;
            ui::Guard([this] { janela->dsContatosPessoaisDataChange(); });
            preenchendo = false;
        }
    } observadorContatos;
    // Owned by the window, unlike the other lists, which belong to dmParceiros. The activation
    // handlers leave it alone: it is opened in the constructor and closed in FormClose.
    db::Query quVendSuper{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendSuper"};
    QMenu* puTipoInscricao = nullptr;
    // The tab page shown before the current one, needed because the tab widget reports a change
    // after it has happened. It is null until the first change, and AbaDeixada then matches no
    // page and saves nothing.
    QWidget* abaAnterior = nullptr;
    // True between FormActivate and FormDeactivate. It keeps event() from running either of them
    // twice in a row.
    bool ativo = false;
    // Set by FormClose. A deactivation that arrives while the window goes away must not run
    // FormDeactivate any more.
    bool fechando = false;
};

// Builds the window in a fixed order: form and fixed combo items first, then data binding,
// handlers and observers, and last the layout and the parameters that depend on them. Without
// dmParceiros it stops after Configura, which leaves a window with filled combos but no data and
// no connected buttons.
TfmFornecedorCadastro::TfmFornecedorCadastro(JanelaFornecedor tipo, QWidget* parent)
    : ui::Form(nomesJanela[int(tipo)], parent), tipo_(tipo), d(std::make_unique<Impl>()),
      ui_(std::make_unique<Ui::TfmFornecedor>())
{
    (void)janelasFornecedorRegistradas;
    TraceScope t("[TfmFornecedor.FormCreate]");
    ui_->setupUi(this);
    setObjectName(nomesJanela[int(tipo)]);
    SetCaption("Controle de Fornecedores / Agentes");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    // Candidates for the supervisor combo: partners of kind "V" whose seller type is "S". Class
    // "5", the "Inativo" item of the classification combo, is left out. The null test is needed
    // because in SQL a null class compared with "5" is neither true nor false and the row would be
    // lost.
    d->quVendSuper.SQL = {"select fcod, fnome from augc0501", "where Coalesce(ftipo,'') ='V'",
                          "and Coalesce(FOVENDEDORTIPO,'') ='S'",
                          "and (foClassificacao<>'5' or foClassificacao is null)", "order by fnome"};
    d->quVendSuper.AddField("FCOD", db::FieldType::ftString, 5).Required = true;
    d->quVendSuper.AddField("FNOME", db::FieldType::ftString, 60);
    Configura();
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    BindFields({&p.quPrestador, &p.quPrestLinha, &p.quPrestIt, &p.quRotasVendedor, &p.quContato,
                &p.quAniversariante});
    ui_->dblcStatus->SetListSource(&p.quStatusFornec, "CODIGO", "DESCRICAO");
    ui_->dblcComissao->SetListSource(&p.quComissaoPesq, "CVCODIGO", "CVDESCRICAO");
    ui_->dblcTransportador->SetListSource(&p.quTransportador, "FCOD", "FNOME");
    ui_->dblcComprador->SetListSource(&p.quRepresentante, "FCOD", "FNOME");
    ui_->dblcSupervisor->SetListSource(&d->quVendSuper, "FCOD", "FNOME");
    // The due-date tables come from a service that may be missing; the combo then simply gets no
    // list.
    if (db::Query* tabelas = TabelasVencimentoVenda())
        ui_->dblcTabVenc->SetListSource(tabelas, "CODIGO", "DESCRICAO");
    // Done after the null test above, because most of these handlers use dmParceiros without
    // testing it.
    LigaBotoes();
    // The back pointer is set before AddObserver, since DataChanged follows it without a test and
    // could be called as soon as the observer is registered. The same order holds for the
    // contacts' observer.
    d->observador.janela = this;
    p.quPrestador.AddObserver(&d->observador);
    d->observadorContatos.janela = this;
    p.quAniversariante.AddObserver(&d->observadorContatos);

    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    p.VerificaTipoCadastroCidade("fcidade", p.quPrestador, ui_->dblcCidade, ui_->dbedCidade, ui_->dblcRegiao);
    // the split street shown, the single address edit hidden
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedNFEEnd, ui_->dbedNFENum, ui_->dbedNFEComp, ui_->laNFEEnd,
                                                      ui_->laNFENum, ui_->laNFEComp})
        w->setVisible(true);
    ui_->dbedEndereco->setVisible(false);
    ui_->laEndereco->setVisible(false);
    // the product lines: the description, or under PRAPLICACAO "C" the type and model columns
    ui::DBGrid& linhas = *ui_->dbgdLinhaProdutos;
    // PRAPLICACAO is read once here, so a changed parameter shows its effect in the next window
    // that is created. The code columns get an ellipsis button, served by the handler that
    // LigaBotoes sets; the description columns are filled by that same handler.
    const bool aplicacao = ParamForn("PRAPLICACAO") == "C";
    linhas.ClearColumns();
    if (aplicacao) {
        linhas.AddColumn("PNCODIGO").EllipsisButton = true;
        linhas.AddColumn("PNDESCRICAO", "Tipo");
        linhas.AddColumn("ENCODIGO").EllipsisButton = true;
        linhas.AddColumn("ENDESCRICAO", "Modelo");
    } else {
        linhas.AddColumn("LBDESCRICAO");
    }
    AbreListaAvisando([this] {
        if (!d->quVendSuper.Active())
            d->quVendSuper.Open();
    });
    // With PVCONTACOMISSAO "Q" the group tab is shown and its list loaded at once. FormActivate
    // tests the same value before it refreshes the list, so the two tests must stay alike.
    const bool porGrupo = ParamForn("PVCONTACOMISSAO") == "Q";
    ui_->pcFornecedor->setTabVisible(ui_->pcFornecedor->indexOf(ui_->tsVendedorGrupo), porGrupo);
    if (porGrupo) {
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdVendedorGrupo, true, "dbgdVendedorGrupo");
        AbreListaAvisando([this] { ListaVendedoresGrupo(*ui_->dbgdVendedorGrupo, CodigoPrestador()); });
    }
    PrimeiraAba();
}

// Detaches both observers while Impl still exists, because the queries belong to the data module
// and would otherwise keep pointers into freed memory. The test covers a window built without the
// data module and a module that has gone first.
TfmFornecedorCadastro::~TfmFornecedorCadastro()
{
    if (dmParceiros) {
        dmParceiros->quPrestador.RemoveObserver(&d->observador);
        dmParceiros->quAniversariante.RemoveObserver(&d->observadorContatos);
    }
}

QTabWidget& TfmFornecedorCadastro::Abas() { return *ui_->pcFornecedor; }

void TfmFornecedorCadastro::PrimeiraAba() { ui::ShowFirstVisibleTab(*ui_->pcFornecedor); }

// Prepares all that needs no data: it hides what the simplified window lacks and fills the fixed
// combos. It runs before the test for dmParceiros in the constructor and so must not touch the
// data module.
void TfmFornecedorCadastro::Configura()
{
    if (Simplificada()) {
        for (const char* nome : ocultosSimplificada)
            if (QWidget* w = findChild<QWidget*>(nome))
                w->setVisible(false);
        for (const char* nome : abasOcultasSimplificada)
            ui_->pcFornecedor->setTabVisible(ui_->pcFornecedor->indexOf(findChild<QWidget*>(nome)), false);
        ui_->laNFEComp->setText("Complemento");
    } else {
        // the full window shows the plate in its header only
        ui_->laPlacaTransporte->setVisible(false);
        ui_->dbedPlacaTransporte->setVisible(false);
    }
    QStringList textos, valores;
    // Walks the letters of the chosen string. The letter itself is the stored value and its text
    // comes from the "FTIPO" equivalence table, so a new kind needs its letter here and its text
    // there.
    for (const char* c = Simplificada() ? tiposSimplificada : tiposCompleta; *c; ++c) {
        textos << RetornaSituacaoEquivalente(QString(QChar(*c)), "FTIPO");
        valores << QString(QChar(*c));
    }
    ui_->dbcbTipoFornecedor->SetItems(textos, valores);
    for (const ItensComboForn& c : itensCombosForn)
        for (const QString& controle : QString(c.controles).split('|')) {
            // Controls are looked up by name, so an entry without a matching control in the form
            // is passed over silently. A misspelt name shows itself as an empty combo.
            auto* cb = findChild<ui::DBComboBox*>(controle);
            if (!cb)
                continue;
            QStringList t, v;
            for (const char* i : c.itens) {
                t << QString::fromUtf8(i);
                v << QString::fromUtf8(i).left(1);
            }
            cb->SetItems(t, v);
        }
    QStringList uf;
    for (const char* e : estadosForn)
        uf << e;
    // The plate combo is filled before "EX" is appended, so that code is offered for the partner's
    // address but not for a vehicle plate. The empty item lets the user clear the state again.
    ui_->dbcbPlacaUF->SetItems(uf + QStringList{""}, uf + QStringList{""});
    uf << "EX" << "";
    ui_->dbcbEstado->SetItems(uf, uf);
    // the flex controls show only under AT_PRECO_VENDA "F" (FormShow)
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laSaldoFlex, ui_->dbedSaldoFlex, ui_->bbVerificarTabelaFlex})
        w->setVisible(false);
}

// Connects controls to their actions. Pickers and clickable captions come from the tables at the
// top of the unit and are found by object name; a button or label that does not exist is skipped.
// The grid handlers write straight to the data module's queries, so the partner queries must
// outlive the window's use.
void TfmFornecedorCadastro::LigaBotoes()
{
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntProxClick(false); });
    ui::OnClick(ui_->sbProx, this, [this] { sbAntProxClick(true); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->bbPesquisa, this, [this] { bbPesquisaClick(); });
    ui::OnClick(ui_->sbTransformarCliente, this, [this] { sbTransformarClienteClick(); });
    ui::OnClick(ui_->bbVerificarTabelaFlex, this, [this] { bbVerificarTabelaFlexClick(); });
    ui::OnClick(ui_->bbValidaIE, this, [] {
        db::Query& q = Prestador();
        dmParceiros->ValidaInscricaoEstadual(q.FieldByName("FIE").AsString(), q.FieldByName("FUF").AsString(), true);
    });
    ui::OnClick(ui_->sbImagem, this, [] {
        db::Query& q = Prestador();
        if (q.Active() && !q.IsEmpty())
            dmGlobal->InserirImagem("ftFoto", q.FieldByName("FCOD").AsString(), "F", 0, dmParceiros->quFoto,
                                    "Imagem do Fornecedor");
    });
    ui::OnClick(ui_->sbCamposDinamicos, this, [] {
        AbrirFormDinamica("AUGC0501", {"FCOD"}, {QString::fromUtf8("Código")},
                          {Prestador().FieldByName("FCOD").AsString()}, true);
    });
    ui::OnClick(ui_->sbAgenda, this, [] { SelecionaAgendaVendedor(Prestador().FieldByName("FCOD").AsString()); });
    ui::OnClick(ui_->sbCXPrevisao, this, [] { SelecionaCXPrevisao("E", &Prestador()); });
    ui::OnClick(ui_->sbProdutosFornecidos, this, [] {
        MontarProdutoFornecedor(false, nullptr, QString(), Prestador().FieldByName("FCOD").AsString());
    });
    ui::OnClick(ui_->sbUltimasCompras, this, [] {
        db::Query& q = Prestador();
        // Only the answer "Compras" opens the purchases. Whatever else the question returns leads
        // to the contacts window.
        if (MostraPergunta("Deseja abrir Controle de Contatos ou Últimas Compras do fornecedor?",
                           {"Contatos", "Compras"}) == "Compras")
            siblings::Call("Mor3For70", "AbrirFornecedorVendas",
                           QVariantList{q.FieldByName("FCOD").DisplayText(), q.FieldByName("FNOME").DisplayText()});
        else
            siblings::Call("Mor3Cli70", "SelecionaCadastroContatoFornecedores",
                           QVariantList{q.FieldByName("FCOD").AsString()});
    });
    ui::Connect(ui_->dbedCodigo, &QLineEdit::editingFinished, this, [this] { dbedCodigoExit(); });
    for (const SeletorForn& s : seletoresForn)
        if (auto* b = findChild<QToolButton*>(s.botao))
            ui::OnClick(b, this, [this, nome = QString(s.botao)] { Pesquisar(nome); });
    for (const auto& [botao, campo] : seletoresFornecedor)
        if (auto* b = findChild<QToolButton*>(botao))
            ui::OnClick(b, this, [this, nome = QString(botao)] { Pesquisar(nome); });
    // These four pickers need checks or questions of their own, so they are not in the tables;
    // Pesquisar handles them by name after it has gone through both tables.
    for (const char* b : {"sbPesqOperacao", "sbPesqCliente", "sbPesqConta", "bbPesqCEP"})
        if (auto* w = findChild<QToolButton*>(b))
            ui::OnClick(w, this, [this, nome = QString(b)] { Pesquisar(nome); });
    for (const auto& [legenda, item] : legendasMenuForn)
        if (auto* l = findChild<QLabel*>(legenda)) {
            l->setCursor(Qt::PointingHandCursor);
            // The name comes from a structured binding, hence the copy under a new name. Copying
            // the pointer is enough, as it points to a string literal that lives as long as the
            // program.
            ui::OnMouseClick(l, [i = item] { ExecutaMenuForn(i); });
        }
    auto clique = [](QLabel* l, std::function<void()> acao, bool duplo = false) {
        l->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(l, std::move(acao), duplo ? ui::MouseClick::DoubleClick : ui::MouseClick::Click);
    };
    clique(ui_->laLocal, [] {
        HabFilialInsDel("F", Prestador().FieldByName("FCOD").AsString());
    });
    clique(ui_->laContato, [this] {
        db::Query& q = Prestador();
        // Kind "I" has its own contact category "FI"; the other kinds share "F". Once AbreContato
        // returns, the current tab is loaded again so that it reflects the contact rows as they
        // now are.
        const QString tipo = q.FieldByName("FTIPO").AsString() == "I" ? "FI" : "F";
        AbreContato(tipo, q.FieldByName("FCOD").AsString(), nullptr, true, false);
        pcFornecedorChange();
    });
    clique(ui_->laSaldoFlex, [this] { laSaldoFlexDblClick(); }, true);
    // the registration kind popup of the state registration caption
    d->puTipoInscricao = new QMenu(this);
    d->puTipoInscricao->setObjectName("puTipoInscricao");
    int n = 0;
    // The position of an item is the index into the table of TipoInscricao, so both lists must be
    // reordered together. The counter is captured by value; each action keeps its own number from
    // 0 to 3.
    for (const char* item : {"Contribuinte", "Isento", "Não Contribuinte", "Não Contribuinte Com IE"}) {
        QAction* a = d->puTipoInscricao->addAction(QString::fromUtf8(item));
        ui::Connect(a, &QAction::triggered, this, [this, n](bool) { TipoInscricao(n); });
        ++n;
    }
    ui_->laIE->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->laIE, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { d->puTipoInscricao->popup(ui_->laIE->mapToGlobal(p)); });
    // The order matters: first the edits of the page just left are stored, then the new page is
    // remembered, and then its rows are loaded. Loading first could replace a contact row that is
    // still being edited.
    ui::Connect(ui_->pcFornecedor, &QTabWidget::currentChanged, this, [this](int) {
        AbaDeixada(d->abaAnterior);
        d->abaAnterior = ui_->pcFornecedor->currentWidget();
        pcFornecedorChange();
    });
    // grid ellipses: descendants and routes pick a partner or a customer
    ui_->dbgdPrestIt->OnEditButtonClick = [](ui::GridColumn&) {
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, ParamForn("UGRECUPERAPESQ") != "N"))
            return;
        db::Query& it = dmParceiros->quPrestIt;
        if (it.State() == db::DataSetState::dsBrowse)
            it.Edit();
        it.FieldByName("FOCODIGODESCENDENTE").SetAsString(codigo);
    };
    ui_->dbgdRotaVendedor->OnEditButtonClick = [](ui::GridColumn& c) {
        if (c.FieldName.compare("CLCODIGO", Qt::CaseInsensitive) != 0)
            return;
        QString nome, codigo, pessoa;
        if (!SelecionaCliente(nome, codigo, pessoa, false))
            return;
        db::Query& r = dmParceiros->quRotasVendedor;
        if (r.State() == db::DataSetState::dsBrowse)
            r.Edit();
        r.FieldByName("CLCODIGO").SetAsString(codigo);
    };
    ui_->dbgdLinhaProdutos->OnEditButtonClick = [](ui::GridColumn& c) {
        // One handler serves two columns: PNCODIGO searches product types and ENCODIGO vehicle
        // models. A click in another column does nothing.
        const bool tipo = c.FieldName.compare("PNCODIGO", Qt::CaseInsensitive) == 0;
        if (!tipo && c.FieldName.compare("ENCODIGO", Qt::CaseInsensitive) != 0)
            return;
        QString codigo, descricao, r3;
        if (!SelecionaPesquisaGeral(tipo ? tpTipoProdutos : tpVeicModelo, codigo, descricao, r3,
                                    tipo ? "pnCodigo" : "enCodigo", tipo ? "pnDescricao" : "enDescricao"))
            return;
        // A result that is not a whole number is discarded before the row is touched: " 12 " is
        // accepted and stored as "12", whereas "A1" leaves the line unchanged.
        bool inteiro = false;
        codigo.trimmed().toInt(&inteiro);
        if (!inteiro)
            return;
        db::Query& l = dmParceiros->quPrestLinha;
        if (l.State() == db::DataSetState::dsBrowse)
            l.Edit();
        l.FieldByName(tipo ? "PNCODIGO" : "ENCODIGO").SetAsString(codigo.trimmed());
        l.FieldByName(tipo ? "PNDESCRICAO" : "ENDESCRICAO").SetAsString(descricao.trimmed());
    };
    // the seller's group: the group search, written with the seller
    ui_->dbgdVendedorGrupo->OnEditButtonClick = [this](ui::GridColumn&) {
        db::DataSet* q = ui_->dbgdVendedorGrupo->DataSet();
        if (!q || !q->Active())
            return;
        if (q->State() == db::DataSetState::dsBrowse)
            q->Edit();
        QString codigo, r2, r3;
        if (!SelecionaPesquisaGeral(tpGrupo, codigo, r2, r3, "CODIGO"))
            return;
        // The partner's code is written together with the group, so that a newly inserted row
        // belongs to the seller shown in the window.
        q->FieldByName("GRCODIGO").SetAsString(codigo);
        q->FieldByName("FOCODIGO").SetAsString(CodigoPrestador());
    };
    ui_->dbgdFornecedorContatoNegocio->OnEditButtonClick = [this](ui::GridColumn& c) {
        dbgdFornecedorContatoNegocioEditButtonClick(c.FieldName);
    };
    ui_->dbgdFornecedorContatoPessoal->OnEditButtonClick = [this](ui::GridColumn& c) {
        dbgdFornecedorContatoPessoalEditButtonClick(c.FieldName);
    };
    // The text is the key under which the grid's layout is kept. It must equal the name used where
    // the layout is handled in the constructor and in pcFornecedorChange, or the user's changes
    // would be stored under one key and looked for under another.
    for (const auto& [grade, layout] : {std::pair{ui_->dbgdFornecedorContatoNegocio, "dbgdFornecedorContatoNegocio"},
                                        {ui_->dbgdFornecedorContatoPessoal, "dbgdFornecedorContatoPessoal"},
                                        {ui_->dbgdRotaVendedor, "dbgdRotaVendedor"},
                                        {ui_->dbgdVendedorGrupo, "dbgdVendedorGrupo"}})
        grade->OnTitleClick = [grade = grade, layout = QString(layout)](ui::GridColumn& coluna) {
            // The title of the type column first offers to register a new type; whatever the
            // answer, the ordinary title click follows.
            if (layout == "dbgdFornecedorContatoPessoal" && coluna.FieldName.compare("ANTIPO", Qt::CaseInsensitive) == 0 &&
                MostraPergunta("Deseja cadastrar um novo tipo?", {"Sim", "Não"}) == "Sim")
                siblings::Call("Mor3Out70", "AbreCadastroIdentificador", {QString("T")});
            for (int i = 0; i < grade->ColumnCount(); ++i)
                if (&grade->Columns(i) == &coluna) {
                    dbgdGeralTitleClick(*grade, i);
                    break;
                }
            SalvarConfiguracaoDBGridComNome(*grade, false, layout);
        };
    parceiros::EngoleAtalhos(*this);
}

// True while the partner row is being inserted or edited; a closed query counts as not editing. It
// reads dmParceiros without a test, so FormCloseQuery checks the pointer first.
bool TfmFornecedorCadastro::Editando() const
{
    const db::Query& q = dmParceiros->quPrestador;
    return q.Active() && q.State() != db::DataSetState::dsBrowse;
}

void TfmFornecedorCadastro::FormShow()
{
    if (!dmParceiros)
        return;
    dmParceiros->CarregaPrestador("00000");
    const bool flex = ParamForn("AT_PRECO_VENDA") == "F";
    // Reverses the hiding done by Configura when the parameter asks for the flex balance, and
    // hides the three controls again when it does not.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laSaldoFlex, ui_->dbedSaldoFlex, ui_->bbVerificarTabelaFlex})
        w->setVisible(flex);
    // Called directly so that the lists are ready when the window appears. It sets the active
    // flag, so an activation event that follows finds nothing left to do.
    FormActivate();
}

bool TfmFornecedorCadastro::event(QEvent* e)
{
    // Activation and deactivation are passed on only when they change the state kept in Impl.
    // Without these tests a repeated event would reopen all lists and throw the user back to the
    // first tab.
    ui::FollowActivation(*this, e, [this] { if (!d->ativo && dmParceiros) FormActivate(); },
                         [this] { if (d->ativo && dmParceiros && !d->fechando) FormDeactivate(); });
    return ui::Form::event(e);
}

// Brings the window up to date whenever it regains the focus: back to the first visible tab, all
// lookup lists reopened, then the tab contents and the visibility rules applied. Closing and
// reopening the lists picks up records that were registered in another window in the meantime.
void TfmFornecedorCadastro::FormActivate()
{
    if (!dmParceiros)
        return;
    d->ativo = true;
    TraceScope t("[TfmFornecedor.FormActivate]");
    TdmParceiros& p = *dmParceiros;
    PrimeiraAba();
    AbreListaAvisando([&p] { p.quStatusFornec.Close(); p.quStatusFornec.Open(); });
    // The partner query stays open across a change of window, so the row on screen survives. It is
    // loaded here just when it is found closed.
    if (!p.quPrestador.Active())
        p.CarregaPrestador("00000");
    AbreListaAvisando([&p] { p.CarregaCidade({}, "C"); });
    AbreListaAvisando([&p] {
        p.quTransportador.Close();
        dmGlobal->AbreComInstrucaoPropria(p.quTransportador);
    });
    if (ServicosParceiros().CarregaTabelaVencimento)
        AbreListaAvisando([] { ServicosParceiros().CarregaTabelaVencimento({}); });
    AbreListaAvisando([&p] { p.quComissaoPesq.Close(); p.quComissaoPesq.Open(); });
    // the entry operations of the fiscal part, shown by MODOPROCURAOPERACAO
    const QString colunasOperacao = RetornaSituacaoEquivalente(ParamForn("MODOPROCURAOPERACAO"), "MODOPROCURAOPERACAO");
    ui_->dblcOperacao->setProperty("listField", colunasOperacao);
    // The operations belong to another package and may be absent; that is written to the trace and
    // the combo stays without a list. The displayed columns depend on the parameter read above, so
    // the list source is set anew on each activation.
    if (db::DataSet* entradas = DataSetAcima(ServicosParceiros().OperacoesEntrada)) {
        AbreListaAvisando([entradas] {
            entradas->Close();
            entradas->Open();
        });
        ui_->dblcOperacao->SetListSource(entradas, "COD_OP", colunasOperacao);
    } else {
        t(QStringLiteral("Operações de entrada não disponíveis"));
    }
    // FormDeactivate also closes quRepresentante, which is not reopened above; this call does it
    // when the purchase tab is the current one, and otherwise a later visit to that tab does.
    pcFornecedorChange();
    dsPrestadorDataChange();
    if (ParamForn("PVCONTACOMISSAO") == "Q")
        AbreListaAvisando([this] { ListaVendedoresGrupo(*ui_->dbgdVendedorGrupo, CodigoPrestador()); });
}

// Releases the lookup lists while another window is in use; FormActivate opens them again. The
// partner query is not among them, so unsaved edits remain.
void TfmFornecedorCadastro::FormDeactivate()
{
    d->ativo = false;
    TdmParceiros& p = *dmParceiros;
    for (db::Query* q : {&p.quStatusFornec, &p.quComissaoPesq, &p.quTransportador, &p.quRepresentante})
        if (q->State() == db::DataSetState::dsBrowse)
            q->Close();
    if (db::DataSet* entradas = DataSetAcima(ServicosParceiros().OperacoesEntrada);
        entradas && entradas->State() == db::DataSetState::dsBrowse)
        entradas->Close();
    if (db::Query* tabelas = TabelasVencimentoVenda())
        tabelas->Close();
}

// Adapts tabs, captions and the code field to the kind of the current partner. It runs on each
// data event, so it must stay cheap and must not write to the partner query, which would raise the
// next event from inside this one.
void TfmFornecedorCadastro::dsPrestadorDataChange()
{
    db::Query& q = Prestador();
    if (!q.Active())
        return;
    QTabWidget& pc = *ui_->pcFornecedor;
    auto mostra = [&pc](QWidget* aba, bool visivel) { pc.setTabVisible(pc.indexOf(aba), visivel); };
    const QString tipo = q.FieldByName("FTIPO").AsString();
    if (!Simplificada()) {
        const bool placa = tipo == "T" || tipo == "P" || tipo == "M";
        ui_->laPlaca->setVisible(placa);
        ui_->dbedPlaca->setVisible(placa);
    }
    if (ParamForn("PVIMPEDIRVENDEDOROP") == "U")
        mostra(ui_->tsSeguranca, QString("VNHGS").contains(tipo) && !tipo.isEmpty());
    if (ParamForn("UGFORNECEDORCTB") == "V")
        mostra(ui_->tsVendedor, tipo == "V" || tipo == "R");
    if (tipo == "C" || tipo == "V") {
        pc.setTabText(pc.indexOf(ui_->tsVendedor), tipo == "C" ? "Dados do Comprador" : "Dados do Vendedor");
        mostra(ui_->tsVendedor, true);
        if (Simplificada()) {
            mostra(ui_->tsCompra, false);
            mostra(ui_->tsTransporte, false);
        }
    }
    // Kinds not named in this chain keep the tabs as the previous partner left them. For "M" the
    // transport tab is likewise not touched, while "V" has already been dealt with above: seller
    // tab on, purchase and transport off.
    if (Simplificada()) {
        if (tipo == "D") {
            mostra(ui_->tsVendedor, false);
            mostra(ui_->tsCompra, false);
            mostra(ui_->tsTransporte, false);
        } else if (tipo == "M") {
            mostra(ui_->tsVendedor, false);
            mostra(ui_->tsCompra, false);
        } else if (tipo == "F" || tipo == "T") {
            mostra(ui_->tsVendedor, false);
            mostra(ui_->tsCompra, true);
            mostra(ui_->tsTransporte, true);
        }
    } else {
        ui_->laPgtoFixo->setText(tipo == "U" ? "Gera Conhecimento" : "Pagamento Fixo");
    }
    // The code identifies the partner, so it can be typed while a row is inserted and is locked
    // for a stored one.
    ui_->dbedCodigo->setEnabled(q.State() == db::DataSetState::dsInsert);
}

// Loads the rows of the visible tab and no other, which keeps navigation quick. For that reason
// each routine that moves to another partner must call it afterwards, or the tab would go on
// showing the rows of the one before.
void TfmFornecedorCadastro::pcFornecedorChange()
{
    if (!dmParceiros || !Prestador().Active())
        return;
    TdmParceiros& p = *dmParceiros;
    const QString codigo = Prestador().IsEmpty() ? QString() : Prestador().FieldByName("FCOD").AsString();
    QWidget* aba = ui_->pcFornecedor->currentWidget();
    if (aba == ui_->tsCompra) {
        AbreListaAvisando([&p] { dmGlobal->AbreComInstrucaoPropria(p.quRepresentante); });
    } else if (aba == ui_->tsContatoNegocio) {
        p.CarregaContato(codigo, "F");
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdFornecedorContatoNegocio, true, "dbgdFornecedorContatoNegocio");
        // Comes after the layout call, which may rebuild the columns and so lose the ellipsis
        // buttons. The personal contacts below follow the same order.
        BotoesReticencias(*ui_->dbgdFornecedorContatoNegocio, {"OBSERVACAO", "CTOBSADICIONAL"});
    } else if (aba == ui_->tsRotaVendedor) {
        p.CarregaRotaVendedor(codigo);
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdRotaVendedor, true, "dbgdRotaVendedor");
    } else if (aba == ui_->tsContatoPessoal) {
        // Without a partner, five blanks are passed in place of an empty code, as
        // ListaVendedoresGrupo does.
        AbreContato("F", codigo.isEmpty() ? QString(5, ' ') : codigo, ui_->dbgdFornecedorContatoPessoal, false, false);
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdFornecedorContatoPessoal, true, "dbgdFornecedorContatoPessoal");
        BotoesReticencias(*ui_->dbgdFornecedorContatoPessoal, {"FOCODIGO", "RACODIGO"});
    } else if (aba == ui_->tsVendedorGrupo) {
        // the rows follow the partner after a navigation
        AbreListaAvisando([this] { ListaVendedoresGrupo(*ui_->dbgdVendedorGrupo, CodigoPrestador()); });
    } else if (aba == ui_->tsLinha) {
        p.CarregaLinhaFornecedor(codigo, false);
    } else if (aba == ui_->tsDescendentes) {
        p.CarregaPrestadorItem(codigo);
    }
}

// Opens the note editor for the two note columns; other columns are ignored. Partner and contact
// are saved first, so that the note is attached to rows that exist in the database, and the
// partner's code is checked after that save.
void TfmFornecedorCadastro::dbgdFornecedorContatoNegocioEditButtonClick(const QString& campo)
{
    const QString coluna = campo.toUpper();
    if (coluna != "OBSERVACAO" && coluna != "CTOBSADICIONAL")
        return;
    TdmParceiros& p = *dmParceiros;
    dmGlobal->SalvarAlteracoes(Prestador());
    dmGlobal->SalvarAlteracoes(p.quContato);
    if (Prestador().IsEmpty() || Prestador().FieldByName("FCOD").AsString().trimmed().isEmpty())
        MostraAviso("Fornecedor inválido", true);
    if (coluna == "OBSERVACAO")
        p.InserirObservacaoMemo(p.quContato, 800, "OBSERVACAO", "Observação", false);
    else
        p.InserirObservacaoMemo(p.quContato, 0, "CTOBSADICIONAL", "Observação Adicional", false);
}

void TfmFornecedorCadastro::dbgdFornecedorContatoPessoalEditButtonClick(const QString& campo)
{
    TdmParceiros& p = *dmParceiros;
    db::Query& contato = p.quAniversariante;
    const QString coluna = campo.toUpper();
    if (coluna == "FOCODIGO") {
        QString codigo, tipo;
        if (SelecionaFornecedor(codigo, tipo, ParamForn("UGRECUPERAPESQ") != "N")) {
            if (contato.State() == db::DataSetState::dsBrowse)
                contato.Edit();
            contato.FieldByName("FOCODIGO").SetAsString(codigo);
            // The return belongs to a successful choice. If the partner search is left without
            // one, the request goes on to the general reference search at the end.
            return;
        }
    } else if (coluna == "RACODIGO") {
        SelecionaRamoContato(contato.FieldByName("ANCODIGO").AsInteger());
        return;
    }
    // the other references of the row are the purchasing package's search
    siblings::Call("Mor3Cpr70", "AbrirPesquisaReferentePelaGrid",
                   {ui_->dbgdFornecedorContatoPessoal->objectName(), campo});
}

// Ties a contact row being inserted to the partner on screen, by code and category "F". It acts
// while the personal contacts tab is the current one, since the query belongs to the data module
// and may change for other reasons. Values already present are kept.
void TfmFornecedorCadastro::dsContatosPessoaisDataChange()
{
    if (!dmParceiros)
        return;
    db::Query& contato = dmParceiros->quAniversariante;
    if (contato.State() != db::DataSetState::dsInsert || ui_->pcFornecedor->currentWidget() != ui_->tsContatoPessoal ||
        !Prestador().Active() || Prestador().IsEmpty())
        return;
    const QString codigo = Prestador().FieldByName("FCOD").AsString();
    if (codigo.trimmed().isEmpty())
        return;
    if (contato.FieldByName("ANVINCULOCODIGO").AsString().trimmed().isEmpty())
        contato.FieldByName("ANVINCULOCODIGO").SetAsString(codigo);
    if (contato.FieldByName("ANVINCULOCATEGORIA").AsString().trimmed().isEmpty())
        contato.FieldByName("ANVINCULOCATEGORIA").SetAsString("F");
}

// Stores pending contact edits when their tab is left, so that loading the next tab or partner
// does not lose them. Descendants and product lines are not handled here; they are stored by
// bbSalvarClick.
void TfmFornecedorCadastro::AbaDeixada(QWidget* aba)
{
    if (!dmParceiros)
        return;
    if (aba == ui_->tsContatoNegocio && dmParceiros->quContato.Active())
        dmGlobal->SalvarAlteracoes(dmParceiros->quContato);
    else if (aba == ui_->tsContatoPessoal && dmParceiros->quAniversariante.Active())
        dmGlobal->SalvarAlteracoes(dmParceiros->quAniversariante);
}

// Decides the fate of a pending edit before the window closes. The answer selects between saving
// and cancelling and does not keep the window open: the result is true on each path. In the
// simplified window a changed existing partner is cancelled without a question, while a new one
// still brings up the question.
bool TfmFornecedorCadastro::FormCloseQuery()
{
    if (!dmParceiros || !Editando())
        return true;
    db::Query& q = Prestador();
    // the simplified window asks only for a new partner; an edit there is dropped
    if (Simplificada() && q.State() != db::DataSetState::dsInsert) {
        dmGlobal->CancelarAlteracoes(q);
        return true;
    }
    if (MostraPergunta("Deseja Salvar Alterações?", {"Sim", "Não"}) == "Sim")
        dmGlobal->SalvarAlteracoes(q);
    else
        dmGlobal->CancelarAlteracoes(q);
    return true;
}

void TfmFornecedorCadastro::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    // Set before anything is closed, so that losing the focus during the shutdown does not run
    // FormDeactivate on queries that are being closed here.
    d->fechando = true;
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    // An edit still open at this point is dropped rather than posted; FormCloseQuery is where the
    // user was offered to save it.
    if (p.quPrestador.Active() && p.quPrestador.State() != db::DataSetState::dsBrowse)
        p.quPrestador.Cancel();
    p.quPrestador.Close();
    p.quPrestIt.Close();
    TdmGlobal::LimpaFiltro(p.quPrestador);
    d->quVendSuper.Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

bool TfmFornecedorCadastro::FormKeyDown(QKeyEvent* event)
{
    // Other modifier bits, such as the one for the numeric keypad, are masked out, so that the
    // comparisons below test just Shift, Ctrl and Alt.
    const Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_F3 && m == Qt::NoModifier) {
        if (UsuarioMestre())
            AbreCadastroListagem("Cadastro de Fornecedores", "AUGC0501", {}, Prestador());
        // F3 counts as handled for users without master rights too; for them it does nothing, but
        // the key goes no further.
        return true;
    }
    if (m == Qt::ControlModifier && event->key() == Qt::Key_T) {
        MostrarControleTarefasTabela("AUGC0501");
        return true;
    }
    if (m == Qt::ControlModifier && event->key() == Qt::Key_R) {
        MostrarControleTarefasTabelaComChave("AUGC0501", Prestador().FieldByName("FCOD").AsString(), {});
        return true;
    }
    return false;
}

// Saves the current partner, starts a new row and proposes a code for it. As the row is already
// being inserted, sbProxCodClick fills in the code without appending a second one. The focus then
// goes to the code, which the user may overwrite.
void TfmFornecedorCadastro::bbNovoClick()
{
    db::Query& q = Prestador();
    if (!q.Active())
        dmParceiros->CarregaPrestador("00000");
    dmGlobal->SalvarAlteracoes(q);
    q.Append();
    sbProxCodClick();
    ui_->dbedCodigo->setEnabled(true);
    ui_->dbedCodigo->setFocus();
}

void TfmFornecedorCadastro::sbProxCodClick()
{
    Log("[TfmFornecedor.sbProxCodClick]", "***INICIO");
    db::Query& q = Prestador();
    if (!q.Active())
        dmParceiros->CarregaPrestador("00000");
    // Read before Append, because afterwards the current row is the new one and the kind of the
    // partner on screen can no longer be seen. An empty query at rest has no row to read from.
    const QString tipo = q.IsEmpty() && q.State() == db::DataSetState::dsBrowse ? QString()
                                                                                 : q.FieldByName("FTIPO").AsString();
    if (q.State() != db::DataSetState::dsInsert)
        q.Append();
    const bool lacuna = ParamForn("CLCODIGOLACUNA") == "S";
    q.FieldByName("FCOD").SetAsString(dmGlobal->CodigoCadastralDisponivel("fcod", "augc0501", "00000", 99999, {}, lacuna));
    if (!tipo.isEmpty()) {
        // codes are numbered per kind while they stay unique in the whole table
        const QString porTipo = dmGlobal->CodigoCadastralDisponivel("fcod", "augc0501", "00000", 99999,
                                                                    " Where ftipo=" + StrToSQL(tipo), lacuna);
        // The code found for the kind replaces the general one only if no partner of any kind has
        // it. Suppose the general search gives 00120 and the search within kind "F" gives 00045:
        // if a partner of kind "T" already holds 00045, the count is 1 and 00120 stays.
        if (dmGlobal->ContadorDados("fcod", "augc0501", porTipo) == 0)
            q.FieldByName("FCOD").SetAsString(porTipo);
    }
    Log("[TfmFornecedor.sbProxCodClick]", "***FIM");
}

void TfmFornecedorCadastro::dbedCodigoExit()
{
    db::Query& q = Prestador();
    if (!q.Active())
        return;
    dmGlobal->AbreSeJaExiste("fcod", ui_->dbedCodigo->text().trimmed(), "augc0501", q);
}

// The partner goes first, since descendants and product lines refer to its code. Those two queries
// are opened when their tabs are visited, so they may still be closed and are then skipped.
// Contacts are not included: leaving their tab stores them.
void TfmFornecedorCadastro::bbSalvarClick()
{
    TdmParceiros& p = *dmParceiros;
    dmGlobal->SalvarAlteracoes(p.quPrestador);
    for (db::Query* q : {&p.quPrestIt, &p.quPrestLinha})
        if (q->Active())
            dmGlobal->SalvarAlteracoes(*q);
}

void TfmFornecedorCadastro::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Prestador()); }

void TfmFornecedorCadastro::bbExcluirClick()
{
    dmGlobal->ExcluirRegistro(Prestador());
    PrimeiraAba();
}

// Saves the current row before another one takes its place, then loads the neighbour by code: ">"
// for the next, "<" for the previous. With no partner on screen the search starts from an empty
// code.
void TfmFornecedorCadastro::sbAntProxClick(bool proximo)
{
    db::Query& q = Prestador();
    dmGlobal->SalvarAlteracoes(q);
    const QString atual = !q.Active() || q.IsEmpty() ? QString() : q.FieldByName("FCOD").AsString();
    // the branch condition is the lookup's own
    const QString codigo = dmGlobal->RegistroAnteriorProximo("Augc0501", "FCOD", proximo ? ">" : "<", "FCOD", atual,
                                                             sFiltroCadastroFornecedor, true);
    dmParceiros->CarregaPrestador(codigo);
    pcFornecedorChange();
}

// Pending changes are stored before the search opens, so they are kept even if the user then gives
// up the search. In that case the partner on screen stays and nothing is reloaded.
void TfmFornecedorCadastro::bbPesquisaClick()
{
    db::Query& q = Prestador();
    dmGlobal->SalvarAlteracoes(q);
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, ParamForn("UGRECUPERAPESQ") != "N"))
        return;
    dmParceiros->CarregaPrestador(codigo);
    pcFornecedorChange();
    ui_->dbedNome->setFocus();
}

void TfmFornecedorCadastro::sbTransformarClienteClick()
{
    db::Query& q = Prestador();
    if (!q.Active() || q.IsEmpty())
        return;
    const QString cliente =
        dmParceiros->TransformaFornecedorEmCliente(q.FieldByName("FCOD").AsString(), false, false, true);
    // An empty code means that no customer came out of the conversion, so there is nothing to
    // commit or to announce.
    if (cliente.isEmpty())
        return;
    // The commit precedes the success message, so the message speaks of stored data. The retaining
    // form keeps the transaction context alive, and the queries open on it can go on being used.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    MostraAviso("Operação efetuada com sucesso! Cadastro do Cliente código " + cliente);
}

// The argument is the position in the popup menu, 0 to 3, and is used as an index without a range
// check. Item 1, "Isento", writes "ISENTO" and indicator "2"; item 3 clears the registration and
// sets indicator "9", which sets it apart from item 0, equally blank but with "1".
void TfmFornecedorCadastro::TipoInscricao(int item)
{
    // "NÃOCONTRIBUINTE" is written without the blank, as the registers of partners hold it
    static const std::pair<const char*, const char*> tipos[] = {
        {"", "1"}, {"ISENTO", "2"}, {"NÃOCONTRIBUINTE", "9"}, {"", "9"}};
    EditaPrestador();
    db::Query& q = Prestador();
    q.FieldByName("FIE").SetAsString(QString::fromUtf8(tipos[item].first));
    q.FieldByName("FOINDIEDEST").SetAsString(tipos[item].second);
}

// Runs the search that belongs to a button and writes its result to the partner. The two tables
// are tried first, then the buttons with rules of their own. In each branch the partner enters
// edit mode after a choice has been made, so a cancelled search leaves the row untouched.
void TfmFornecedorCadastro::Pesquisar(const QString& botao)
{
    db::Query& q = Prestador();
    for (const SeletorForn& s : seletoresForn) {
        if (botao != s.botao)
            continue;
        QString r[3];
        if (!SelecionaPesquisaGeral(s.tipo, r[0], r[1], r[2], s.colunas[0], s.colunas[1] ? s.colunas[1] : ""))
            return;
        EditaPrestador();
        // Stops at the first missing column. For "bbPesqCid" it runs twice, r[0] to RCCODIGO and
        // r[1] to FUF; for "sbPesqStatus" it runs once.
        for (int i = 0; i < 2 && s.campos[i]; ++i) {
            if (QString(s.campos[i]) == "FBCO_CRED")
                q.FieldByName(s.campos[i]).SetText(r[i]);
            else
                q.FieldByName(s.campos[i]).SetAsString(r[i]);
        }
        return;
    }
    for (const auto& [b, campo] : seletoresFornecedor) {
        if (botao != b)
            continue;
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, ParamForn("UGRECUPERAPESQ") != "N"))
            return;
        EditaPrestador();
        q.FieldByName(campo).SetAsString(codigo);
        return;
    }
    if (botao == "sbPesqOperacao") {
        QString codigo, tipo, r3;
        if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op"))
            return;
        // The search lists operations of other kinds as well, so the kind returned beside the code
        // is checked before the partner is touched.
        if (!QStringList{"5", "A", "0", "D"}.contains(tipo.trimmed()))
            MostraAviso("Tipo de operação inválido!", true);
        EditaPrestador();
        q.FieldByName("OFCODIGO").SetAsString(codigo);
    } else if (botao == "sbPesqCliente") {
        QString nome, codigo, pessoa;
        if (!SelecionaCliente(nome, codigo, pessoa, false))
            return;
        EditaPrestador();
        q.FieldByName("CLCODIGO").SetAsString(codigo);
    } else if (botao == "sbPesqConta") {
        // Both account searches write the same column, FCTACTB. "Fluxo" continues with the
        // cash-flow accounts below, and any other answer takes the chart of accounts.
        if (MostraPergunta("Deseja efetuar pesquisa das contas do fluxo de caixa ou do plano de contas?",
                           {"Fluxo", "Contabilidade"}) != "Fluxo") {
            QString conta, texto;
            if (!pacotes::SelecionaCtbConta(conta, texto))
                return;
            EditaPrestador();
            q.FieldByName("FCTACTB").SetAsString(conta);
            return;
        }
        QString conta, descricao, r3;
        if (!SelecionaPesquisaGeral(tpCXConta, conta, descricao, r3, "conta", "descricao"))
            return;
        // The full window asks for an account whose XCMODO is "A"; the simplified one takes the
        // chosen account without this test.
        if (!Simplificada() &&
            dmGlobal->CarregaDado("XCMODO", "ACXC9001", "where conta = " + StrToSQL(conta)) != "A")
            MostraAviso(QString::fromUtf8("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "),
                        true);
        EditaPrestador();
        q.FieldByName("FCTACTB").SetAsString(conta);
    } else if (botao == "bbPesqCEP") {
        bbPesqCEPClick();
    }
}

void TfmFornecedorCadastro::bbPesqCEPClick()
{
    // The postal-code search is a function supplied by another package. It is tested before use,
    // because calling an empty function object would raise an exception instead of telling the
    // user that the window is not available.
    if (!ServicoSelecionaCEP()) {
        MostrarJanelaIndisponivel("Pesquisa de CEP");
        return;
    }
    QString cep, rua, bairro, cidade, uf;
    if (!ServicoSelecionaCEP()(cep, rua, bairro, cidade, uf))
        return;
    db::Query& q = Prestador();
    // The question is asked when the present street has at least four characters after trimming;
    // shorter remains are not thought worth one.
    const bool longo = q.FieldByName("FENDERECO").AsString().trimmed().size() >= 4;
    // a street already typed is replaced only on "Sim"; an empty one takes the street without a question
    bool sobrescreve = false;
    if (longo)
        sobrescreve = MostraPergunta("Deseja sobrescrever o endereço informado?", {"Sim", "Não"}) == "Sim";
    EditaPrestador();
    const bool vazio = q.FieldByName("FOENDERECO").AsString().trimmed().isEmpty();
    q.FieldByName("FENDERECO").SetAsString(rua);
    if (sobrescreve || vazio)
        q.FieldByName("FOENDERECO").SetAsString(rua);
    q.FieldByName("FBAIRRO").SetAsString(bairro);
    q.FieldByName("FUF").SetAsString(uf);
    q.FieldByName("FCIDADE").SetAsString(cidade);
    const QString digitos = QString(cep).remove(QRegularExpression("[^0-9]"));
    // Rebuilds the code in one form, whatever separators the search returned: "12.345-678" is
    // reduced to "12345678" and stored as "12345-678". Digits after the eighth are cut off.
    q.FieldByName("FCEP").SetAsString(digitos.left(5) + "-" + digitos.mid(5, 3));
}

void TfmFornecedorCadastro::bbRelatorioClick()
{
    db::Query& q = Prestador();
    // "Listagem" prints the list built from the query; any other answer prints the registration
    // form of the current partner.
    if (MostraPergunta("Deseja imprimir Listagem ou Relatório do Cadastro?", {"Listagem", "Cadastro"}) == "Listagem") {
        std::unique_ptr<report::Report> r = RelatorioListagemFornecedores(q);
        MostrarRelatorio(r, false, false, true);
        return;
    }
    ImprimeCadastroFornecedor(q);
}

void TfmFornecedorCadastro::bbVerificarTabelaFlexClick()
{
    db::Query& q = Prestador();
    // The report works on the current partner row, so there must be one. The double click on the
    // flex balance has the same precondition.
    if (!q.Active() || q.IsEmpty())
        return;
    RelatorioTabelaFlex(q);
}

void TfmFornecedorCadastro::laSaldoFlexDblClick()
{
    db::Query& q = Prestador();
    if (!q.Active() || q.IsEmpty())
        return;
    AcertaSaldoTabelaFlex(q);
}
