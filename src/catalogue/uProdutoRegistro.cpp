// The product register's verbs (new, save, cancel, delete, close, report), its search and navigation, the
// header's pickers and caption links, and the keyboard.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uEntradasPacotes.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "search/uControleTarefas.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutos.h"
#include "ui_uProduto.h"
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QLineEdit>
#include <QTabWidget>
#include <QVariant>
#include <QVariantList>
#include <utility>
#include <vector>

using namespace cadprod;

namespace {

// What "&Novo" offers to take from the product shown before.
const char* const camposRecuperados[] = {"DESCRICAO",          "UNIDADE_MEDIDA",      "GRUPO",
                                         "TIPO_SUB_TRIB",      "PERCENTUAL_ICMS",     "COM_FAB_S_FS",
                                         "COMPLEMENTO_DESC",   "COD_LISTA_PRECO",     "PRDESCRICAOCOMERCIAL",
                                         "PRINFORMACAO",       "FOFABRICANTE",        "CLASSIFICACAO_FISCAL"};

// Climbs the parent chain starting with the widget itself, so the header counts as inside itself
// and a null widget gives false.
bool NoCabecalho(QWidget* w, QWidget* cabecalho)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p == cabecalho)
            return true;
    return false;
}

// Moves the focus only when the widget can take it and sits under the given panel; otherwise the
// focus stays where it was. Qt reports a widget as not visible while an ancestor is hidden. The
// widget must not be null, since it is dereferenced first.
void Foca(QWidget* w, QWidget* cabecalho)
{
    if (w->isVisible() && w->isEnabled() && NoCabecalho(w, cabecalho))
        w->setFocus();
}

// "." typed on the group lookup empties the product's group.
class PontoLimpaGrupo final : public QObject {
public:
    using QObject::QObject;
    // Swallows the key after clearing the group, so the "." never reaches the lookup as typed
    // text. Everything else goes on to QObject's default handling.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The type test has to come before the cast, because only key events may be read as
        // QKeyEvent. The produced text is compared, not a key code, so whichever key yields "."
        // works.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == ".") {
            ui::Guard([] {
                EditaSeNavegando(Produtos());
                Produtos().FieldByName("GRUPO").Clear();
            });
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// Opens the product list editor on the statement (an empty one: the editor's own list).
void ListaProdutos(const QString& sql)
{
    AbreCadastroListagem("Cadastro de Produtos", "Acec1101", sql, Produtos());
}

} // namespace

namespace cadprod {

const std::vector<const char*>& CamposRecuperados()
{
    // Built once, on the first call, in the order of the array. The reference stays valid
    // afterwards and the pointers refer to string literals, so callers need not copy either.
    static const std::vector<const char*> campos(std::begin(camposRecuperados), std::end(camposRecuperados));
    return campos;
}

} // namespace cadprod

// ---------------------------------------------------------------- the buttons and captions
void TfmProduto::LigaBotoes()
{
    // The lambdas capture the form or nothing, never this local reference, so they remain usable
    // after the method returns.
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(u.bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(u.bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(u.bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(u.bbSair, this, [this] { Close(); });
    ui::OnClick(u.bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(u.sbProxReg, this, [this] { sbProxRegClick(); });
    ui::OnClick(u.sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(u.sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(u.sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(u.sbFoto, this, [this] { sbFotoClick(); });
    ui::OnClick(u.sbObservacao, this, [this] { sbObservacaoClick(); });
    ui::OnClick(u.sbDuplicaCadastro, this, [this] { sbDuplicaCadastroClick(); });
    // The code is asked for inside the lambda, so it is that of the product shown at the moment of
    // the click, not the one present when the buttons were wired.
    ui::OnClick(u.sbCamposDinamicos, this, [] {
        AbrirFormDinamica("ACEC1101", {"CODIGO"}, {QString::fromUtf8("Código")}, {CodigoAtual()}, true);
    });
    ui::OnClick(u.bbPesqLocal, this, [] { siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", {CodigoAtual()}); });
    // A cancelled search returns before EditaSeNavegando, so the product is left untouched. The
    // third result is not needed here, which is why its column simply repeats CODIGO.
    ui::OnClick(u.sbPesqGrupo, this, [] {
        QString codigo, descricao, r3;
        if (!SelecionaPesquisaGeral(TTipoPesquisa(TipoPesquisaGrupo()), codigo, descricao, r3, "CODIGO", "DESCRICAO",
                                    "CODIGO"))
            return;
        EditaSeNavegando(Produtos());
        Produtos().FieldByName("GRUPO").SetAsString(codigo);
    });
    ui::OnClick(u.sbPesqColecao, this, [] {
        QString codigo, descricao, r3;
        if (!SelecionaPesquisaGeral(tpColecao, codigo, descricao, r3, "codigo", "descricao", "descricao"))
            return;
        EditaSeNavegando(Produtos());
        Produtos().FieldByName("COD_EMB_COLECAO").SetAsString(codigo);
    });
    // The product search also fills in cost, sale price, taxes and discount; these are only
    // receivers for its signature, and just the code is stored.
    ui::OnClick(u.sbPesqProdutoAlternativo, this, [] {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
            return;
        EditaSeNavegando(Produtos());
        Produtos().FieldByName("PRCODIGOALTERNATIVO").SetAsString(codigo);
    });
    // Qt emits editingFinished on Return as well as on loss of focus, so the handler can run while
    // the code edit still has the focus.
    ui::Connect(u.dbedCodigo, &QLineEdit::editingFinished, this, [this] { dbedCodigoExit(); });
    // The menu item is copied into the lambda by an init-capture because a structured binding
    // cannot be captured portably by name. Copying the pointer is enough, since it refers to a
    // literal.
    for (const auto& [legenda, item] : {std::pair{"laGrupo", "miPrincProdutosCadGrupo"},
                                        {"laColecao", "miPrincProdutosCadColecao"},
                                        {"laLocalizacao", "miPrincProdutosCadLocal"}})
        CliqueLegenda(findChild<QWidget*>(legenda), [i = item] { ExecutaItemMenu(i); });
    CliqueLegenda(u.laMaisOpcoes, [] { pacotes::ShowJanela("Prd", "fmProdutoUnidadeMedida"); });
    CliqueLegenda(u.laCadastroItensReferentes, [this] { laCadastroItensReferentesClick(); });
    CliqueLegenda(u.laComissao, [] { pacotes::ShowJanela("Out", "fmProdutoVendedor"); });
    CliqueLegenda(u.laCodigoBarra, [] {
        if (Vale(chave::codigosBarras))
            MostrarCBQ(CodigoAtual());
    });
    // The cursor is settled once, during wiring, while the click above tests the same key again
    // each time.
    if (!Vale(chave::codigosBarras))
        u.laCodigoBarra->unsetCursor();
    // "." empties the group
    u.dblcGrupo->installEventFilter(new PontoLimpaGrupo(u.dblcGrupo));
}

// ---------------------------------------------------------------- record verbs
void TfmProduto::bbNovoClick()
{
    // The order matters here: the old values are read while the previous product is still current,
    // then the row is inserted and coded, and only then are the old values offered back.
    TraceScope t("[TfmProduto.bbNovoClick]");
    db::Query& q = Produtos();
    PrimeiraAba();
    Foca(ui_->dbedDescricao, ui_->paTopo);
    std::vector<QVariant> anteriores;
    const bool havia = q.Active() && !q.IsEmpty();
    // Exactly one entry is pushed per name, a null QVariant where there is no product or no such
    // field. This keeps the positions aligned with camposRecuperados for the copy further down.
    for (const char* c : camposRecuperados)
        anteriores.push_back(havia && q.FindField(c) ? q.FieldByName(c).Value() : QVariant());
    // Index 0 is DESCRICAO, so that name must stay first in camposRecuperados. A blank description
    // counts as having no previous product, and the recovery question is then not asked.
    const QString descricaoAnterior = anteriores[0].toString().trimmed();
    QString cadastro;
    if (Vale(chave::equipamento))
        cadastro = MostraPergunta("Deseja efetuar um Novo Cadastro?", {"Equip.", "Item"});
    // Loading with an empty code is how a closed query is dealt with before the insert that
    // follows.
    if (!q.Active())
        P().CarregarProduto({});
    dmGlobal->InserirRegistro(q);
    if (Vale(chave::integra)) {
        q.FieldByName("UNIDADE_MEDIDA").SetAsString("PC");
        sbProxRegClick();
    }
    // The answer is empty when the equipment key is off, so neither branch runs and the code is
    // left as the steps above made it.
    if (cadastro == "Equip.")
        sbProxRegClick();
    else if (cadastro == "Item")
        ProximoCodigoItem();
    if (!descricaoAnterior.isEmpty() &&
        MostraPergunta("Deseja recuperar dados do produto anterior?", {"Sim", "Não"}) == "Sim") {
        // The counter walks both lists together: 0 puts back DESCRICAO, 1 UNIDADE_MEDIDA, and so
        // on. Nulls are copied too, and the previous unit replaces the "PC" set above.
        int i = 0;
        for (const char* c : camposRecuperados)
            q.FieldByName(c).SetValue(anteriores[size_t(i++)]);
    }
    Foca(ui_->dbedCodigo, ui_->paTopo);
}

void TfmProduto::bbSalvarClick()
{
    // The product goes first; the applications follow only when their feature is on and their
    // query is open.
    dmGlobal->SalvarAlteracoes(Produtos());
    if (Vale(chave::aplicacao) && P().quProdAplic.Active())
        dmGlobal->SalvarAlteracoes(P().quProdAplic);
}

void TfmProduto::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Produtos()); }

void TfmProduto::bbExcluirClick()
{
    dmGlobal->ExcluirRegistro(Produtos());
    PrimeiraAba();
}

void TfmProduto::bbRelatorioClick()
{
    // Pending edits are saved before the call, because a report that reads the table would not see
    // them.
    dmGlobal->SalvarAlteracoes(Produtos());
    siblings::Call("Mor3Prd70", "AbrirRelatorioCadastroProduto");
}

// ---------------------------------------------------------------- search and navigation
void TfmProduto::sbPesquisaClick()
{
    PrimeiraAba();
    // Saving comes before the search because CarregarProduto moves on to another product. It has
    // therefore already happened even if the user then cancels the search and stays on the same
    // product.
    dmGlobal->SalvarAlteracoes(Produtos());
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
        P().CarregarProduto(codigo);
}

void TfmProduto::sbAnteriorProximoClick(bool proximo)
{
    PrimeiraAba();
    db::Query& q = Produtos();
    dmGlobal->SalvarAlteracoes(q);
    const QString direcao = proximo ? ">" : "<";
    // The question appears only when the setas key is on. Without it, or with any answer other
    // than "Descrição", the neighbour is looked up by code.
    const bool porDescricao =
        Vale(chave::setas) &&
        MostraPergunta("Deseja próximo registro por código ou descrição?", {"Código", "Descrição"}) == "Descrição";
    // Both forms ask for a product code and differ in the column compared. For example, the next
    // button without the question passes ">" on Codigo with the current code. An empty query has
    // no description to read, so an empty string is passed.
    const QString vizinho =
        porDescricao ? dmGlobal->RegistroAnteriorProximo("Acec1101", "codigo", direcao, "descricao",
                                                         q.IsEmpty() ? QString() : q.FieldByName("DESCRICAO").AsString(),
                                                         {}, true)
                     : dmGlobal->RegistroAnteriorProximo("Acec1101", "Codigo", direcao, "Codigo", CodigoAtual(), {},
                                                         true);
    P().CarregarProduto(vizinho);
}

void TfmProduto::dbedCodigoExit()
{
    // Does nothing until the product query is open; spaces around the typed code are dropped
    // before the lookup.
    db::Query& q = Produtos();
    if (q.Active())
        dmGlobal->AbreSeJaExiste("codigo", ui_->dbedCodigo->text().trimmed(), "acec1101", q);
}

void TfmProduto::sbObservacaoClick()
{
    // The contract check is a hook that may be unset, so it is tested before being called.
    if (Vale(chave::equipamento) && VerificaBloqueioContrato)
        VerificaBloqueioContrato();
    dmGlobal->SalvarAlteracoes(Produtos());
    dmParceiros->InserirObservacaoAdicional("obTexto", CodigoAtual(), "P", 0, dmParceiros->quObsGeral, false, 0, {});
}

// ---------------------------------------------------------------- keys
namespace cadprod {

// Returns true when the key was consumed. Only the local action is tested for presence; the code,
// search, detail, import, minimise and reload actions are called directly, so a caller must supply
// them.
bool TeclaRegistroProduto(QKeyEvent* event, const AcoesTecla& a)
{
    // Other flags, such as the keypad one, are masked out, since the tests below compare for
    // equality and would otherwise miss.
    const Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QString codigo = a.codigo();
    // the function keys act whatever the shift state; the letters only with exactly their modifiers
    switch (event->key()) {
    // The key counts as handled even when the menu item is hidden and nothing opens.
    case Qt::Key_F10:
        if (ItemMenuVisivel("miPrincProdutosRelMovItem"))
            siblings::Call("Mor3Prd70", "AbrirProdutoMovimentoItem", {codigo, QString(), QString()});
        return true;
    case Qt::Key_F9: a.pesquisa(); return true;
    case Qt::Key_F8: a.detalhada(); return true;
    // Without a local action the key is reported as not handled, leaving it to the caller.
    case Qt::Key_F7:
        if (!a.local)
            return false;
        a.local();
        return true;
    case Qt::Key_F6: a.importar(); return true;
    case Qt::Key_F5: {
        // the code change window of the product-grade package, then its code edit gets this product's code
        a.minimiza();
        pacotes::ShowJanela("Prd", "fmProdutoTrocaCodigoSemModal");
        // The product is loaded again under the code read on entry, so the fields used below to
        // format the code belong to that product.
        P().CarregarProduto(codigo);
        db::Query& q = Produtos();
        const QString tipo = P().quProdAplic.Active() && !P().quProdAplic.IsEmpty()
                                 ? P().quProdAplic.FieldByName("PNCODIGO").AsString()
                                 : QString();
        const QString formatado =
            q.IsEmpty() ? QString()
                        : P().FormataCodigoProdutoGrupo(Texto(q, "GRUPO"), Texto(q, "COD_EMB_COLECAO"),
                                                        Texto(q, "PRLOCAL"), Texto(q, "FOFABRICANTE"), tipo,
                                                        Texto(q, "PRORIGEMFISCAL"));
        // The component is looked up in the active window, so this works only after the window has
        // been shown. If it is absent or not a line edit, nothing is filled in.
        if (auto* e = qobject_cast<QLineEdit*>(ComponenteJanelaAtiva("ecod")))
            e->setText(formatado);
        for (const char* nome : {"sbAnterior", "sbProximo", "bbPesq"})
            if (QWidget* w = ComponenteJanelaAtiva(nome))
                w->setVisible(false);
        return true;
    }
    // Two independent answers give four lists: supplier chosen or not, inactive items hidden or
    // not. Cancelling the supplier search does not stop the key; it only drops the supplier
    // condition. A null prativo counts as active through the Coalesce.
    case Qt::Key_F3: {
        QString parceiro, tipo;
        const bool escolheu = SelecionaFornecedor(parceiro, tipo, Vale(chave::recuperaPesquisa));
        const bool ocultar = MostraPergunta("Deseja Ocultar Itens Inativos?", {"Sim", "Não"}) == "Sim";
        const QString ativos = "Select Prod.* from acec1101 Prod where Coalesce(prativo,'S') = 'S' and prod.cod_fornecedor=";
        if (escolheu)
            ListaProdutos((ocultar ? ativos : "Select Prod.* from acec1101 Prod where prod.cod_fornecedor=") +
                          StrToSQL(parceiro));
        else
            ListaProdutos(ocultar ? "Select Prod.* from acec1101 Prod where Coalesce(prativo,'S') = 'S' " : QString());
        return true;
    }
    // Unlike F3, cancelling the partner search ends here, with the key still consumed. Any answer
    // other than "Fornecedor" filters by manufacturer.
    case Qt::Key_F2: {
        QString parceiro, tipo;
        if (!SelecionaFornecedor(parceiro, tipo, Vale(chave::recuperaPesquisa)))
            return true;
        const bool fornecedor =
            MostraPergunta("Desejar filtrar pelo fornecedor preferencial ou fabricante do produto?",
                           {"Fornecedor", "Fabricante"}) == "Fornecedor";
        ListaProdutos((fornecedor ? "Select * from Acec1101 Where Cod_Fornecedor = "
                                  : "Select * from Acec1101 Where foFabricante = ") +
                      StrToSQL(parceiro));
        return true;
    }
    default:
        break;
    }
    // Equality rather than a bit test: Ctrl+Shift+T, for instance, does not enter this block.
    if (m == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_T: MostrarControleTarefasTabela("ACEC1101"); return true;
        case Qt::Key_R: MostrarControleTarefasTabelaComChave("ACEC1101", codigo, {}); return true;
        // The reload comes after the calculation so that the form can pick up new values; without
        // a fiscal module only the reload takes place.
        case Qt::Key_E:
            if (dmFiscal())
                dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo(codigo, false, false, true, false);
            a.recarrega(codigo);
            return true;
        default: break;
        }
    }
    if (m == (Qt::ShiftModifier | Qt::ControlModifier) && event->key() == Qt::Key_P) {
        // A result that cannot be converted to a number becomes 0, and the message is shown all
        // the same.
        const double valor = siblings::Call("Mor3Pro70", "ProRetornaComposicaoValorPlanilha", {codigo}).toDouble();
        MostraAviso("Valor calculado pela planilha: " + db::FormatFloat("###,###,###,###,##0.00", valor));
        return true;
    }
    return false;
}

} // namespace cadprod

// Supplies the form's own actions to the shared key handler. The search keys go through the
// buttons' click(), which Qt ignores on a disabled button, so a key does no more than the button
// would. The local action is set here, so F7 is handled on this form.
bool TfmProduto::FormKeyDown(QKeyEvent* event)
{
    AcoesTecla a;
    a.codigo = [] { return CodigoAtual(); };
    a.pesquisa = [this] { ui_->sbPesquisa->click(); };
    a.detalhada = [this] { ui_->bbPesqDetalhada->click(); };
    a.local = [this] { ui_->bbPesqLocal->click(); };
    a.importar = [this] { ImportarCadastroOutroProduto(); };
    a.minimiza = [this] { showMinimized(); };
    a.recarrega = [](const QString& codigo) { P().CarregarProduto(codigo); };
    return TeclaRegistroProduto(event, a);
}
