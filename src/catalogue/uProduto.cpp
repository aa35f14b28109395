// The product register's frame: creation, showing, activation and closing, the rules that follow the record
// and the tab, and the helpers its units share.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBTreeView.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WorkWindow.h"
#include "products/dmProdutos.h"
#include "search/uGradeLayout.h"
#include "search/uPopupPesquisa.h"
#include "ui_uProduto.h"
#include <QApplication>
#include <algorithm>
#include <QTabWidget>
#include <QVariantList>
#include <exception>
#include <utility>

TfmProduto* fmProduto = nullptr;

namespace {

// The lambda runs during this unit's static initialisation, which is what registers the window.
// The bool only gives it somewhere to run, and the constructor mentions it so that it does not
// count as unused.
const bool janelaProdutoRegistrada = [] {
    RegistrarJanelaModulo("TfmProduto", fmProduto);
    return true;
}();

// The grids of the satellite tabs, their columns and captions; their layouts are saved under their names.
const std::vector<std::pair<const char*, std::vector<cadprod::ColunaGrade>>> colunasGrades{
    {"dbgdProdutoFornecedores",
     {{"FORNECEDOR", "Código", true}, {"FNOME", "Fornecedor"}, {"PCO_VENDA", "Preço de Custo"},
      {"FICODIGOFORNECEDOR", ""}, {"FIPRODUTODESCONTO", ""}, {"FICOD_OP", "", true}, {"FIPRODUTOICMS", ""},
      {"FIPRODUTOIPI", ""}, {"FIPRODUTOISSQN", ""}, {"FIDATAALTERACAO", "Modificado"}, {"FIUSUARIO", "Usuário"}}},
    {"dbgdProdutoDescAlt",
     {{"DADESCRICAO", ""}, {"DAIDENTIFICADOR", "Tipo"}, {"DACODIGOEMITENTE", "", true}, {"DACODIGOALTERNATIVO", ""}}},
    {"dbgdGrupoSimilar", {{"GRCODIGO", "", true}, {"DESCRICAO", "Descrição"}, {"PRGROBSERVACAO", ""}}},
    {"dbgdProdutoAplic",
     {{"PNCODIGO", ""}, {"PNDESCRICAO", "Tipo"}, {"ENCODIGO", ""}, {"ENDESCRICAO", "Modelo"}, {"PRAPDATAINICIO", ""},
      {"PRAPDATAFIM", ""}, {"PRAPDESCRICAO", ""}}},
    {"dbgdProdutoSimilar",
     {{"PRPRCODIGOFABRICANTE", "Código Fabricante"}, {"FNOME", "Linha"}, {"LOCALIZACAO", "Localização"},
      {"PCO_VENDA", "Preço Venda"}, {"PCO_CUSTO", "Preço Custo"}, {"ESTOQUE", "Estoque"}, {"PRPRDESCRICAO", ""}}},
    {"dbgdProdutoNumerosSerie",
     {{"NSNUMERO", "Nº Série"}, {"NSSTATUS", "Status"}, {"NSPOSICIONAMENTO", "Posicionamento"}, {"LECODIGO", "Cod. Local"},
      {"DESCRICAO", "Local"}, {"ACNUMEROCONTRATO", "Nº Contrato"}, {"NOME", "Cliente Contrato"},
      {"MEDOCUMENTO", "Documento"}, {"DTEMISSAO", "Data Emissão"}}},
    {"dbgdFaixaPreco",
     {{"PRCODIGO", ""}, {"PDSEQUENCIA", ""}, {"CLCODIGO", ""}, {"PDDESCONTO", ""}, {"PDVALOR", ""},
      {"PDQUANTIDADEMAXIMA", ""}, {"PDQUANTIDADEMINIMA", ""}, {"PDACRESCIMO", ""}, {"PDID", ""}, {"PXCODIGO", ""},
      {"PDFAIXAVENDA", ""}, {"PIPATRIMONIO", ""}, {"NSNUMERO", ""}, {"PDATACONTRATO", ""}, {"PDREMESSA", ""},
      {"PDUF", ""}, {"PDCOMISSAO", ""}}},
    {"dbgdProdutoDescManuais", {{"DCMADESCRICAO", "Descrição"}, {"DCMASUBDESCRICAO", "Sub Descrição"}}},
    {"dbgdCategorias", {{"CATCODIGO", "Cód. da Categoria"}, {"DESC_CAT", "Descrição"}}},
};

// The header's drop-down lists: the items and what each stores.
struct ItensLista {
    // The beginning of a combo's object name, not necessarily the whole of it:
    // PreencheListasEGrades matches it as a prefix.
    const char* combo;
    std::vector<std::pair<const char*, const char*>> itens;   // (text, stored)
};
// Adding a combo to the window needs a row here and nothing else, since the rows are matched to
// controls by name. Texts are read as UTF-8. The second string of a pair is what goes into the
// record, so changing it affects stored data, while changing the first affects only the display.
const ItensLista listasCabecalho[] = {
    {"dbcbOrigem",
     {{"1 - MATÉRIA PRIMA COMPRADA", "1"}, {"2 - PRODUTO ACABADO PRODUZIDO", "2"}, {"3 - MATÉRIA PRIMA PRODUZIDA", "3"},
      {"4 - PRODUTO ACABADO COMPRADO", "4"}, {"5 - CONTROLES FÍSICOS", "5"}, {"6 - OUTROS", "6"}, {"7 - SERVIÇO", "7"},
      {"8 - ATIVO IMOBILIZADO", "8"}, {"9 - EMBALAGEM", "9"}}},
    {"dbcbCurvaABC", {{"", ""}, {"A", "A"}, {"B", "B"}, {"C", "C"}, {"D", "D"}, {"E", "E"}}},
    {"dbcbListaPreco", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbTipoBarras", {{"EAN", "E"}, {"Outro", "O"}}},
    // the stock tab
    {"dbcbTipoGiro", {{"Alto", "A"}, {"Normal", "N"}, {"Baixo", "B"}, {"Sem Entrega", "S"}, {"", ""}}},
    {"dbcbCor",
     {{"Branco", "Branco"}, {"Preto", "Preto"}, {"Azul", "Azul"}, {"Amarelo", "Amarelo"}, {"Vermelho", "Vermelho"},
      {"Verde", "Verde"}, {"Cinza", "Cinza"}, {"Laranja", "Laranja"}, {"Marron", "Marron"}}},
    {"dbcbProdutoAtivo", {{"Sim", "S"}, {"Não", "N"}, {"Descontinuado", "D"}}},
    {"dbcbInventario", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbCertificado", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbCesta", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbIntegraPDV", {{"Sim", "S"}, {"Não", "N"}}},
    // the tax tab
    {"dbcbTipoTributacao",
     {{"T - Tributado", "T"}, {"I - Isento", "I"}, {"F - Substituição Tributária", "F"}, {"N - Não Tributada", "N"}}},
    {"dbcbOrigemFiscal",
     {{"0 - Nacional, exceto as indicadas nos códigos 3 a 5", "0"},
      {"1 - Estrangeira - Importação direta, exceto a indicada no código 6", "1"},
      {"2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7", "2"},
      {"3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40%", "3"},
      {"4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que "
       "tratam as legislações citadas nos Ajustes", "4"},
      {"5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%", "5"},
      {"6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX", "6"},
      {"7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX", "7"},
      {"8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%", "8"}}},
    {"dbcbImune", {{"Sim", "S"}, {"Não", "N"}}},
    // the rest of the additional information
    {"dbcbPesado", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbTipoControle",
     {{"P - Polícia Federal", "P"}, {"E - Exército", "E"}, {"A - Ambos", "A"}, {"2 - Polícia e Exército", "2"},
      {"I - IBAMA", "I"}, {"V - Venda", "V"}, {"S - Visa", "S"}, {"M - Medicamento\\Farmacêutico", "M"}, {"Nenhum", "N"},
      {"R - Rastreável (Enviar Rastro NF-e)", "R"}}},
    {"dbcbEscalaRelevante", {{"", ""}, {"Sim", "S"}, {"Não", "N"}}},
    {"dbcbVctoIndeterminado", {{"Sim", "S"}, {"Não", "N"}, {"Variável", "V"}}},
    // the additional-information tab
    {"dbcbGeraNS", {{"Sim", "S"}, {"Não", "N"}, {"Obrigatório", "O"}, {"Único", "Ú"}}},
    {"dbcbTipoControleNS", {{"1-Lote", "1"}, {"2-Número de Série", "2"}}},
    // the internet tab
    {"dbcbInternet",
     {{"S - Site", "S"}, {"M - Mobile", "M"}, {"T - Site e Mobile", "T"}, {"A - Apenas Sob Encomenda", "A"},
      {"N - Não", "N"}}},
    {"dbcbDestaque", {{"Sim", "S"}, {"Não", "N"}, {"Banner Principal", "B"}}},
    {"dbcbFreteGratis", {{"Sim", "S"}, {"Não", "N"}}},
    {"dbcbEncaixavel", {{"Sim", "S"}, {"Não", "N"}}},
};

// Captions that open a register through the main menu.
const std::pair<const char*, const char*> legendasMenu[] = {
    {"laGrupo", "miPrincProdutosCadGrupo"},
    {"laColecao", "miPrincProdutosCadColecao"},
    {"laLocalizacao", "miPrincProdutosCadLocal"},
};

// The layout names of the grids restored at creation (those of the application and similarity tabs only
// with PRAPLICACAO "S" or "M", the price bands only with PRCADASTRO "X").
const char* const gradesComLayout[] = {"dbgdProdutoDescAlt", "dbgdProdutoFornecedores"};
// Cria restores these layouts and FormClose saves them, both under the same parameter, so the two
// places have to keep the same condition.
const char* const gradesAplicacao[] = {"dbgdProdutoSimilar", "dbgdProdutoAplic"};

// The lookup datasets that an activation opens and a deactivation closes.
void AbreSeFechado(db::DataSet* ds)
{
    // A null pointer is accepted because the module that owns the dataset may be absent. An open
    // dataset is left alone and so keeps its current row and whatever statement it was opened
    // with.
    if (ds && !ds->Active())
        ds->Open();
}

} // namespace

// ---------------------------------------------------------------- helpers
namespace cadprod {

void PreencheLista(ui::DBComboBox& cb, const std::vector<std::pair<const char*, const char*>>& itens)
{
    // The two lists run in parallel: the stored value at an index belongs to the text at the same
    // index, so they must grow together.
    QStringList textos, valores;
    for (const auto& [texto, valor] : itens) {
        textos << QString::fromUtf8(texto);
        valores << QString::fromUtf8(valor);
    }
    cb.SetItems(textos, valores);
}

// Closes the lookups when the window loses activation; FormActivate opens them again. A dataset in
// edit or insert is skipped, because closing it would drop the entry under way.
void FechaListasProduto()
{
    TdmProdutos& p = P();
    // Both the fiscal and the partners module may be absent; their entries are then null and the
    // loop passes over them.
    db::DataSet* clas = dmFiscal() ? &dmFiscal()->quClasFisc : nullptr;
    // The casts give the braced list one element type, which its deduction needs, as the members
    // are of different dataset classes.
    for (db::DataSet* ds : {static_cast<db::DataSet*>(&p.quProdLocal), clas, static_cast<db::DataSet*>(&p.quGrupo),
                            static_cast<db::DataSet*>(&p.quColecao),
                            static_cast<db::DataSet*>(dmParceiros ? &dmParceiros->quFornecedor : nullptr),
                            static_cast<db::DataSet*>(&p.quFabricante)})
        if (ds && ds->Active() && ds->State() == db::DataSetState::dsBrowse)
            ds->Close();
}

// Gives each combo and grid below the widget its items or columns by object name. A control whose
// name matches no row is left as it is. It takes any widget, so a single page can be filled as
// well as the whole window.
void PreencheListasEGrades(QWidget& janela)
{
    // a control takes the row of its name, or of the longest name its own begins with (the copies of a page
    // for another record carry the name with a suffix)
    auto melhor = [](const QString& nome, auto& linhas) -> decltype(&linhas[0]) {
        decltype(&linhas[0]) achada = nullptr;
        int tamanho = -1;
        for (auto& l : linhas) {
            const QString base = QString::fromLatin1(l.first);
            // The longest match wins, whatever the order of the rows. "dbcbTipoControleNS" begins
            // with "dbcbTipoControle" (16 characters) and with its own full name (18), so it gets
            // the serial-number list. Taking the first match would give it the wrong items.
            if (nome.startsWith(base) && base.size() > tamanho) {
                achada = &l;
                tamanho = int(base.size());
            }
        }
        return achada;
    };
    // Rearranges the combo table once into pairs, so that the same matcher serves combos and grids
    // through l.first. It holds pointers into listasCabecalho, which stay valid because that table
    // is constant and lives as long as the program.
    static const auto listas = [] {
        std::vector<std::pair<const char*, const std::vector<std::pair<const char*, const char*>>*>> v;
        for (const ItensLista& l : listasCabecalho)
            v.emplace_back(l.combo, &l.itens);
        return v;
    }();
    for (auto* cb : janela.findChildren<ui::DBComboBox*>())
        if (auto* l = melhor(cb->objectName(), listas))
            PreencheLista(*cb, *l->second);
    for (auto* g : janela.findChildren<ui::DBGrid*>())
        if (auto* c = melhor(g->objectName(), colunasGrades))
            MontaColunas(*g, c->second);
}

// Trimmed so that comparisons such as == "C" hold for padded column values. Without the global
// module the answer is an empty string, the same as for a parameter left blank.
QString Param(const char* coluna) { return dmGlobal ? dmGlobal->ParamEmpresa(coluna).trimmed() : QString(); }

namespace {
// Sets each named parameter from its pair. Executa and Valor both pass their values this way, so
// values need no quoting in the SQL text.
void Vincula(db::Query& q, Valores valores)
{
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
}
} // namespace

// Runs a statement on the shared connection and transaction and returns the number of rows it
// touched. It does not commit, so the change belongs to whatever else that transaction holds.
// Exceptions go through to the caller.
int Executa(const QString& sql, Valores valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoExec");
    q.SetSQLText(sql);
    Vincula(q, valores);
    // Logged before execution, so a statement that fails is still in the log. Only the SQL text is
    // written, not the values bound to it.
    Log("[TfmProduto]", sql);
    q.ExecSQL();
    return q.RowsAffected();
}

// Reads a single value: the first column of the first row. Further rows are ignored, so the
// statement has to pick the wanted row itself.
QVariant Valor(const QString& sql, Valores valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoValor");
    q.SetSQLText(sql);
    Vincula(q, valores);
    q.Open();
    // An invalid QVariant means that no row was found. The value is taken into a local variable
    // before the query is closed.
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v;
}

// Hands the exception to the database error handling and returns the translated message, so that a
// caller can go on to use the text itself.
QString Relata(const QString& rotina, const std::exception& e, const QString& contexto)
{
    TratarExcecaoBanco(rotina, e, contexto);
    return TraduzirExcecao(e);
}
// Dereferences without a test, so the product module must exist. The window's handlers check
// dmProdutos() before they get here; new callers have to do the same.
TdmProdutos& P() { return *dmProdutos(); }
db::Query& Produtos() { return P().quProdutos; }

// An empty string stands for "no product", whether the query is closed or has no row. Callers test
// for it before they load anything by code.
QString CodigoAtual()
{
    const db::Query& q = Produtos();
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO").AsString().trimmed() : QString();
}

QString Texto(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed(); }

// Only a browsing dataset is switched to edit. One already in edit or insert keeps its state, so
// an insert under way is not disturbed, and a closed one is not touched.
void EditaSeNavegando(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsBrowse)
        ds.Edit();
}

// A menu item that cannot be run leaves only a log line; the user sees no error from here.
void ExecutaItemMenu(const char* item)
{
    if (!ExecutarItemPrincipal(item))
        Log("[TfmProduto]", QString("menu ausente: ") + item);
}

bool ItemMenuVisivel(const char* item) { return ItemPrincipalVisivel(item); }

// Makes a label act as a link. A null label is ignored, so a caller may pass the result of a
// lookup by name without testing it.
void CliqueLegenda(QWidget* legenda, std::function<void()> acao, bool duplo)
{
    if (!legenda)
        return;
    // The hand cursor marks single-click labels only; a label that reacts to a double click keeps
    // its normal cursor.
    if (!duplo)
        legenda->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(legenda, std::move(acao), duplo ? ui::MouseClick::DoubleClick : ui::MouseClick::Click);
}

// Replaces all of a grid's columns, in the order of the table. Since existing columns are cleared,
// this has to run before a saved layout is restored, as the constructor does by calling
// PreencheListasEGrades ahead of Cria.
void MontaColunas(ui::DBGrid& grade, const std::vector<ColunaGrade>& colunas)
{
    // Stays alive until the end of the function, so that clearing and adding fall within one
    // update of the columns.
    ui::ColumnsUpdate lote(grade);
    grade.ClearColumns();
    for (const ColunaGrade& c : colunas)
        grade.AddColumn(c.campo, QString::fromUtf8(c.titulo)).EllipsisButton = c.reticencias;
}

} // namespace cadprod

using namespace cadprod;

// ---------------------------------------------------------------- creation
TfmProduto::TfmProduto(QWidget* parent)
    : ui::Form("fmProduto", parent), ui_(std::make_unique<Ui::TfmProduto>()), d(std::make_unique<Impl>())
{
    (void)janelaProdutoRegistrada;
    TraceScope t("[TfmProduto.FormCreate]");
    ui_->setupUi(this);
    setObjectName("fmProduto");
    SetCaption("Controle de Produtos & Serviços");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    // Needs no data module, so the lists and columns are filled even when the test below fails and
    // Cria is skipped.
    PreencheListasEGrades(*this);
    if (dmProdutos() && dmParceiros)
        Cria();
}

// Defined here rather than in the header because the unique_ptr members need the complete types of
// what they delete.
TfmProduto::~TfmProduto() = default;

// One-time wiring, called by the constructor once both modules are known to exist. The order
// counts: parameters decide the pages, fields are bound, layouts are restored, the first tab is
// chosen, and only then are observers and signals connected.
void TfmProduto::Cria()
{
    // step 1 and steps 3 to 10, 12: the pages and controls the parameters decide at creation
    AplicaParametros(*this, Momento::Criacao);
    TdmProdutos& p = P();
    TdmParceiros& parc = *dmParceiros;
    QList<db::DataSet*> conjuntos{&p.quProdutos, &p.quGrupo,   &p.quColecao,  &p.quUnMed,    &p.quProdLocal,
                                  &p.quFabricante, &p.tbProdTipo, &p.quProdXForn, &p.quProdDesc, &p.quProdGru,
                                  &p.quProdAplic, &p.quProdSim, &p.quProdCli,   &p.quProdDescManual,
                                  &parc.quFornecedor, &parc.quFoto, &parc.quVeicModPesq, &parc.quPrestLinha};
    // The serial-number query joins the binding only when the fiscal module is there; the other
    // datasets come from modules already checked.
    if (dmFiscal())
        conjuntos << &dmFiscal()->quNSProduto;
    BindFields(conjuntos);
    // step 2: the window's layout
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // step 7: the grids' layouts
    for (const char* g : gradesComLayout)
        SalvarConfiguracaoDBGridComNome(*findChild<ui::DBGrid*>(g), true, g);
    if (Vale(chave::aplicacao))
        for (const char* g : gradesAplicacao)
            SalvarConfiguracaoDBGridComNome(*findChild<ui::DBGrid*>(g), true, g);
    // step 9
    if (Vale(chave::faixaPreco))
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdFaixaPreco, true, "dbgdFaixaPreco");
    // step 11: the CEST and service-type lists of the tax tab
    d->quCEST = dmGlobal->CriarIbQuery();
    // Both queries are created in any case, but stay unloaded without the fiscal module, so their
    // lists are then empty.
    d->quTipoServico = dmGlobal->CriarIbQuery();
    if (dmFiscal()) {
        dmFiscal()->CarregaImpostosGerais(*d->quCEST, "CEST");
        dmFiscal()->CarregaImpostosGerais(*d->quTipoServico, "REINFTAB06");
    }
    // Comes before currentChanged is connected, so choosing the first tab here triggers neither
    // AbaDeixada nor pcProdutoChange.
    PrimeiraAba();
    // FormClose sets d->fechando before it cancels and closes the product query. The changes this
    // causes are then ignored instead of refreshing the controls of a window that is going away.
    d->observadorProdutos.mudou = [this] {
        if (!d->fechando)
            ui::Guard([this] { dsProdutosDataChange(); });
    };
    d->observadorProdutos.Observa(p.quProdutos);
    d->observadorFoto.mudou = [this] {
        if (!d->fechando)
            ui::Guard([this] { dsFotoDataChange(); });
    };
    d->observadorFoto.Observa(parc.quFoto);
    LigaBotoes();
    LigaSatelites();
    LigaImagem();
    LigaCaracteristicas();
    LigaPrecos();
    LigaImpostos();
    LigaEstoque();
    // When the signal arrives the tab widget already shows the new page, so the page being left is
    // known only from d->abaAnterior. It must be dealt with first: pcProdutoChange closes the
    // supplier query, and an entry still pending there would be lost.
    ui::Connect(ui_->pcProduto, &QTabWidget::currentChanged, this, [this](int) {
        AbaDeixada(d->abaAnterior);
        d->abaAnterior = ui_->pcProduto->currentWidget();
        pcProdutoChange();
    });
    // Gives the first tab change a page to leave; from then on the handler above keeps it up to
    // date.
    d->abaAnterior = ui_->pcProduto->currentWidget();
}

QTabWidget& TfmProduto::Abas() { return *ui_->pcProduto; }

void TfmProduto::PrimeiraAba() { ui::ShowFirstVisibleTab(*ui_->pcProduto); }

// ---------------------------------------------------------------- showing and activation
void TfmProduto::FormShow()
{
    AplicaParametros(*this, Momento::Exibicao);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Called directly so that the data is ready on showing. It sets d->ativo, so the activation
    // event for the same showing finds the flag set and does not load everything twice.
    FormActivate();
}

// The d->ativo test in each callback pairs the two handlers: activation runs only after a
// deactivation and the other way round. Once d->fechando is set, losing the focus no longer runs
// FormDeactivate.
bool TfmProduto::event(QEvent* e)
{
    // a modal prompt of the window's own handlers neither deactivates nor activates it again
    ui::FollowActivation(*this, e, [this] { if (!d->ativo && dmProdutos()) FormActivate(); },
                         [this] { if (d->ativo && dmProdutos() && !d->fechando) FormDeactivate(); });
    return ui::Form::event(e);
}

// Prepares the window each time it comes to the front, reopening the lookups that FormDeactivate
// closed. The product query is opened only if it is closed, so a record being viewed or edited
// survives a visit to another window.
void TfmProduto::FormActivate()
{
    if (!dmProdutos() || !dmParceiros)
        return;
    // Set before any work, so that an activation event arriving during the loading does not start
    // it again.
    d->ativo = true;
    TraceScope t("[TfmProduto.FormActivate]");
    TdmProdutos& p = P();
    db::Query& q = p.quProdutos;
    // the record opened empty
    if (!q.Active()) {
        // The condition yields the table's fields without a product, which lets the bound controls
        // work before a search has been made.
        q.SQL = QStringList{"Select Prod.* from acec1101 Prod Where Prod.codigo is null"};
        q.Open();
    }
    // the lookups
    if (dmFiscal())
        AbreSeFechado(&dmFiscal()->quClasFisc);
    // Limits the groups to those without a parent; Coalesce makes a null parent count like an
    // empty one. It runs before AbreSeFechado, which would otherwise open the list first on its
    // existing statement.
    if (Vale(chave::grupoApenas))
        CarregaGrupo({}, {}, p.quGrupo, " and Coalesce(Gru.GRCODIGOPAI, '') = ''  ");
    AbreSeFechado(&p.quGrupo);
    AbreSeFechado(&p.quColecao);
    AbreSeFechado(&p.quUnMed);
    dmParceiros->AbrequFornecedor({});
    dmGlobal->AbreComInstrucaoPropria(p.quFabricante);   // the makers' list on its own statement
    AbreSeFechado(&p.quProdLocal);
    AbreSeFechado(&p.quProdTipo);
    AbreSeFechado(&p.tbProdTipo);
    if (ui_->pcProduto->currentWidget() == ui_->tsAplicacao)
        ProdutoAbreListaAplicacaoModelo();
    // the types, the makers of the product's type and the models of its type and maker
    if (Vale(chave::equipamento) || Param("PRCADASTRO") == "C") {
        AbreSeFechado(&p.quProdTipo);
        // Type 0 and an empty maker stand for "no product", so the two lists are still loaded when
        // the query has no row.
        const int tipo = q.IsEmpty() ? 0 : q.FieldByName("PNCODIGO").AsInteger();
        CarregaFabricantesTipo(tipo);
        CarregaModelosTipoFabricante(tipo, q.IsEmpty() ? QString() : Texto(q, "FOFABRICANTE"));
    }
    // The code field is enabled only while a product is being inserted, so focus moves there only
    // then. An invisible window does not take it.
    if (ui_->dbedCodigo->isEnabled() && isVisible())
        ui_->dbedCodigo->setFocus();
    // a restored layout may have moved the type list out of its panel
    if (ui_->dblcAplicTipo->parentWidget() != ui_->paAplicacaoInclusao)
        ProdutoAbreListaAplicacaoModelo();
    AplicaParametros(*this, Momento::Ativacao);
    if (Vale(chave::imagens))
        AplicaModoImagem();
    if (Vale(chave::modeloProprio))
        ProdutoAbreListaAplicacaoModelo();
}

// The product query is not among the datasets closed here, so an edit under way stays open while
// the user works in another window.
void TfmProduto::FormDeactivate()
{
    d->ativo = false;
    FechaListasProduto();
}

// ---------------------------------------------------------------- closing
void TfmProduto::FormClose(ui::CloseAction& action)
{
    // Set before the module test, so the window is freed even when there is nothing to save.
    action = ui::CloseAction::caFree;
    if (!dmProdutos())
        return;
    TraceScope t("[TfmProduto.FormClose]");
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    db::Query& q = Produtos();
    if (q.Active() && q.State() != db::DataSetState::dsBrowse) {
        // The question is asked only if the Salvar button is enabled. If it is disabled, the
        // changes are dropped without asking.
        if (ui_->bbSalvar->isEnabled()) {
            // "Não" leaves the changes to the close below, which drops them
            if (MostraPergunta("Deseja salvar alterações?", {"Sim", "Não"}) == "Sim")
                dmGlobal->SalvarAlteracoes(q);
        } else {
            dmGlobal->CancelarAlteracoes(q);
        }
    }
    TdmProdutos& p = P();
    if (Vale(chave::aplicacao)) {
        // Has to come while the grids still exist. The flag is false here and true in Cria, which
        // tells storing a layout from restoring it.
        for (const char* g : gradesAplicacao)
            SalvarConfiguracaoDBGridComNome(*findChild<ui::DBGrid*>(g), false, g);
        for (db::Query* s : {&p.quProdSim, &p.quProdAplic})
            if (s->Active() && s->State() != db::DataSetState::dsBrowse)
                s->Cancel();
    }
    // Set only after the saving or cancelling above, so those steps still update the controls.
    // From here on the observers stay silent while the datasets are cancelled and closed.
    d->fechando = true;
    // Reached in edit state after the answer "Não", or when saving has left the record unsaved.
    // Cancelling first makes the close start from browse state.
    if (q.Active() && q.State() != db::DataSetState::dsBrowse)
        q.Cancel();
    q.Close();
    p.quProdXForn.Close();
    p.quProdDesc.Close();
}

// ---------------------------------------------------------------- the record
void TfmProduto::dsProdutosDataChange()
{
    // Runs on each change notified by the product query, including its closing and its moves
    // between browse, edit and insert. It therefore has to cope with a closed or empty query and
    // avoid needless database reads.
    if (!dmProdutos())
        return;
    db::Query& q = Produtos();
    // The code can be typed only while inserting, so an existing product's code cannot be altered
    // here. It stands before the test for a closed query so that closing also disables the field.
    ui_->dbedCodigo->setEnabled(q.Active() && q.State() == db::DataSetState::dsInsert);
    if (!q.Active())
        return;
    // the currency's description, read again only when the product's currency changes
    const QString moeda = q.IsEmpty() && q.State() == db::DataSetState::dsBrowse ? QString() : Texto(q, "MOMOEDA");
    // An empty query in browse state counts as having no currency. During an insert into an empty
    // query the new row is read, so its currency shows at once.
    if (!moeda.isEmpty()) {
        if (moeda != d->moedaLembrada) {
            ui_->laDescricaoMoeda->setText(
                dmGlobal->CarregaDado("descricao", "agpc7601", "Where moeda=" + StrToSQL(moeda)));
            d->moedaLembrada = moeda;
        }
    } else {
        ui_->laDescricaoMoeda->clear();
        // Forgetting the currency along with the text matters: going from one currency to none and
        // back to the same one must read the description again, or the label would stay blank.
        d->moedaLembrada.clear();
    }
    // the labour part of the price
    const double mdo = q.FieldByName("PCO_MDO").AsFloat();
    const double custo = q.FieldByName("PCO_CUSTO").AsFloat();
    // The label shows the cost without labour, and only if labour is a real part of it. Labour 30
    // in a cost of 100 shows 70.00; labour 0, or labour of 100 or more, hides the label.
    const bool composicao = mdo > 0 && mdo < custo;
    if (composicao)
        ui_->laPrecoComposicao->setText("Composição:" + db::FormatFloat("###,###,###,###,##0.00", custo - mdo));
    ui_->laPrecoComposicao->setVisible(composicao);
    // the equipment's technical description
    if (Vale(chave::equipamento))
        ui_->meConfiguracaoEspecificacao->setPlainText(P().RetornaProdutoEspecificacao(CodigoAtual()));
    // the supplier's code the similarity rows carry: as this product was loaded, saved or given back
    const bool navegando = q.State() == db::DataSetState::dsBrowse;
    // Read again only in browse state, and then only after an edit or for another product. While
    // the user is editing, the remembered code stays at the value from before the edit, even if
    // the field has already changed.
    if (navegando && (d->editandoProduto || CodigoAtual() != d->produtoDoCodigoLembrado)) {
        d->produtoDoCodigoLembrado = CodigoAtual();
        d->codigoFornecedorLembrado = q.IsEmpty() ? QString() : q.FieldByName("PRCODIGOFORNECEDOR").AsString();
    }
    // Updated last, because the test above needs the state of the previous notification to see
    // that an edit has just ended.
    d->editandoProduto = !navegando;
}

// Loads what the newly chosen tab shows, for the current product. Tabs tested with comCodigo load
// nothing when no product is selected. The work is done on each change of tab, so rows follow the
// product that is current at that moment.
void TfmProduto::pcProdutoChange()
{
    if (!dmProdutos() || !Produtos().Active())
        return;
    TraceScope t("[TfmProduto.pcProdutoChange]");
    TdmProdutos& p = P();
    // Supplier and description rows are closed on any tab change, so rows of an earlier product
    // are not left open when their tab is skipped or there is no code.
    p.quProdXForn.Close();
    p.quProdDesc.Close();
    const QString codigo = CodigoAtual();
    QWidget* aba = ui_->pcProduto->currentWidget();
    const bool comCodigo = !codigo.isEmpty();
    db::Query& q = Produtos();
    if (aba == ui_->tsFornecedores && comCodigo) {
        p.CarregaProdutoXFornecedor(codigo, {}, {});
    } else if (aba == ui_->tsGrupoSimilar) {
        AbreSeFechado(&p.quProdGru);
    } else if (aba == ui_->tsDescAlt && comCodigo) {
        p.CarregaProdutoDescricaoQuantidade(codigo, {}, "P");
    } else if (aba == ui_->tsAplicacao) {
        ProdutoAbreListaAplicacaoModelo();
    } else if (aba == ui_->tsConfiguracao) {
        AbreSeFechado(&p.quProdTipo);
        const int tipo = q.IsEmpty() ? 0 : q.FieldByName("PNCODIGO").AsInteger();
        CarregaFabricantesTipo(tipo);
        CarregaModelosTipoFabricante(tipo, q.IsEmpty() ? QString() : Texto(q, "FOFABRICANTE"));
        if (Vale(chave::modeloProprio) && dmParceiros)
            AbreSeFechado(&dmParceiros->quVeicModPesq);
    } else if (aba == ui_->tsSimilaridade && comCodigo) {
        p.CarregaProdutoSimilaridade(codigo);
        // Closed first so that the makers' list is read anew on its own statement instead of
        // staying as another tab left it.
        p.quFabricante.Close();
        dmGlobal->AbreComInstrucaoPropria(p.quFabricante);
    } else if (aba == ui_->tsNumerosSerie && comCodigo) {
        // the auxiliary module loads the rows into the dataset it is given by name
        siblings::Call("Mor3Out70", "CarregaNumerosSerieProduto",
                       {codigo, QString(), QString(), QString("quNSProduto"), QString()});
        // Fetched by the same name that was passed in the call above. It may be null or closed if
        // the loading did not work, hence the tests below.
        db::DataSet* ns = dmGlobal->DataSetPorNome("quNSProduto");
        if (!ns || !ns->Active())
            t("CarregaNumerosSerieProduto: nenhum número de série carregado");
        // A missing or closed dataset counts as 0, so the label does not keep the total of the
        // product shown before.
        ui_->laTotalRegistrosNS->setText("Total de Registros: " +
                                         QString::number(ns && ns->Active() ? ns->RecordCount() : 0));
    } else if (aba == ui_->tsCaracteristicaPadrao && comCodigo) {
        CarregarDescricaoPadrao(codigo);
    } else if (aba == ui_->tsImagem) {
        // Lets the picture reach to 2 pixels above the footer: a footer at y = 400 allows 398. The
        // lower bound of 0 covers a footer near the top, where the difference would be negative.
        ui_->imProduto->setMaximumHeight(std::max(0, ui_->paImagemRodape->y() - 2));
    } else if (aba == ui_->TsCategorias && comCodigo) {
        CarregarCategorias(codigo);
    }
    // Comes after the loading, so the parameter rules for a tab change see the tab's data already
    // in place.
    AplicaParametros(*this, Momento::TrocaAba);
}

// Settles pending entries on the tab being left. Supplier rows are saved without asking, while
// changes on the application and similarity tabs are dropped. Tabs not named here keep their
// state.
void TfmProduto::AbaDeixada(QWidget* aba)
{
    if (!dmProdutos())
        return;
    TdmProdutos& p = P();
    // Saves only a row in edit or insert; in browse state there is nothing to write.
    if (aba == ui_->tsFornecedores && p.quProdXForn.Active() && p.quProdXForn.State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(p.quProdXForn);
    else if (aba == ui_->tsAplicacao && p.quProdAplic.Active())
        dmGlobal->CancelarAlteracoes(p.quProdAplic);
    else if (aba == ui_->tsSimilaridade && p.quProdSim.Active())
        dmGlobal->CancelarAlteracoes(p.quProdSim);
}
