// The product search's keys and popup items as tables, and the small helpers of its files.
#include "products/uPesquisaProdutos.h"
#include "products/uPesquisaProdutosInterno.h"
#include "products/uServicosProdutos.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissaoMenu.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QVariant>
#include <functional>
#include <vector>

namespace pesqprod {

// Without dmGlobal the answer is an empty text, the same as a blank setting, so comparisons such
// as == "S" are simply false. The trim lets padded values compare equal.
QString Param(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }
// Blank or non-numeric text becomes 0, because toInt gives 0 when it can't convert.
int Especifico() { return Param("UGESPECIFICOEMPRESA").toInt(); }

// Index of the checked radio button among those named grupo followed by 0 to quantos - 1. With
// grupo "rg" and quantos 3 it looks at rg0, rg1 and rg2. Names that don't exist are skipped, and 0
// comes back both when the first button is checked and when none is, so callers can't tell the two
// apart.
int Marcado(const QWidget* janela, const QString& grupo, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela->findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return 0;
}

// Brackets each opening of the query with a start and an end line in the log. BeforeOpen is
// assigned outright, while a handler already in AfterOpen is kept and chained, so handlers that
// must survive have to be attached with this in mind. A second call on the same query would log
// the end line twice.
void LigarTraceAbertura(db::Query& q)
{
    q.BeforeOpen = [](db::DataSet& ds) {
        // The event hands over the base class; only a db::Query has an SQL text to log, so other
        // datasets get just the start line.
        auto* query = dynamic_cast<db::Query*>(&ds);
        Log("[" + ds.Name + "Open]", "***INICIO");
        if (query)
            Log("[" + ds.Name + "Open]", GetSQLtextComParametros(*query));
    };
    // Copied before AfterOpen is replaced: the new handler calls this copy, whereas reading
    // q.AfterOpen from inside it would make it call itself.
    auto depois = q.AfterOpen;
    q.AfterOpen = [depois](db::DataSet& ds) {
        if (depois)
            depois(ds);
        // Logged last, so the span between the two marks includes the work of the chained handler.
        Log("[" + ds.Name + "Open]", "***FIM");
    };
}

void MostraAba(QTabWidget& paginas, QWidget* aba, bool visivel)
{
    // indexOf gives -1 for a null page or one that isn't in this tab widget, and the call then
    // does nothing. Hiding only affects the tab: the page stays in the widget and keeps its index.
    const int i = paginas.indexOf(aba);
    if (i >= 0)
        paginas.setTabVisible(i, visivel);
}

// Sixteen control names, edEstoqueLocal01 to edEstoqueLocal10 and edCodigoFaixa01 to
// edCodigoFaixa06. The number is padded to two digits, so 1 gives "01" and 10 stays "10"; the
// controls must be named the same way to be found. The F2 key uses this list to know which edits
// it must not clear.
QStringList CamposLocalFaixa()
{
    QStringList r;
    for (int i = 1; i <= 10; ++i)
        r << QString("edEstoqueLocal%1").arg(i, 2, 10, QChar('0'));
    for (int i = 1; i <= 6; ++i)
        r << QString("edCodigoFaixa%1").arg(i, 2, 10, QChar('0'));
    return r;
}

// Translates a caption into the column of quProdutos that carries it. An empty coluna on return
// means no match, and tipo then keeps whatever the caller had in it, so test coluna first.
// dmGlobal must already exist here, unlike in Param.
void CampoLivre(const QString& legenda, QString& coluna, db::FieldType& tipo)
{
    coluna.clear();
    db::DataSet* produtos = dmGlobal->DataSetPorNome("quProdutos");
    if (!produtos)
        return;
    for (int i = 0; i < produtos->FieldCount(); ++i) {
        db::Field& f = produtos->Fields(i);
        // Only fkData fields qualify, so a field of another kind with the same caption is passed
        // over. A field without a display label is compared by its name, and the first match in
        // field order wins.
        if (f.Kind == db::FieldKind::fkData && (f.DisplayLabel.isEmpty() ? f.FieldName : f.DisplayLabel) == legenda) {
            coluna = f.FieldName;
            tipo = f.DataType;
            return;
        }
    }
}

// Copies what the open sales order says into the criteria. It only sets values and never resets
// them: a closed or empty header, or a missing field, leaves the members of c as they came in, so
// c should arrive with its defaults.
void PedidoAberto(TCriteriosPesquisaProdutos& c)
{
    if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active() && !venda->IsEmpty()) {
        c.pedidoAberto = true;
        if (db::Field* f = venda->FindField("PXCODIGO"))
            c.pedidoTabela = f->AsInteger();
        if (db::Field* f = venda->FindField("CODIGO_CLIENTE"))
            c.pedidoCliente = f->AsString();
        if (db::Field* f = venda->FindField("TIPO_OP"))
            c.pedidoTipoOperacao = f->AsString().trimmed();
    }
    // Tested apart from the header, and active is enough: an order whose item list is still empty
    // counts too.
    if (db::DataSet* itens = PedidoVendaItens(); itens && itens->Active())
        c.itensPedidoAbertos = true;
}

// Gates both halves of the quoted-item flow, ConfirmaOuDetalha and CapturaItemCotado, so the two
// must keep using the same test.
bool JustificaItemCotado() { return Param("PVITEMCOTADO") == "S" || Param("PVITEMCOTADO") == "P"; }

// Only the first of the three results goes into the edit; a cancelled picker leaves the edit's
// text alone.
void PesquisaGrupo(ui::MaskEdit& campo)
{
    QString r1, r2, r3;
    if (SelecionaPesquisaGeral(tpGrupo, r1, r2, r3, "descricao"))
        campo.SetText(r1);
}

// The picker returns a code, but the edit receives the supplier's name, looked up by that code and
// cut to 40 characters. Cancelling leaves the edit unchanged. The third argument is false only
// when the setting is exactly "N", so a blank setting counts as true.
void PesquisaFornecedor(ui::MaskEdit& campo)
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, Param("UGRECUPERAPESQ") != "N"))
        return;
    campo.SetText(dmGlobal->CarregaDado("FNOME", "AUGC0501", "where FCOD = " + StrToSQL(codigo)).left(40));
}

namespace {

// Empty when the result is closed or has no rows. Several popup actions pass this on untested, so
// what they call may receive an empty code.
QString CodigoCorrente(TfmPesquisaProdutos& f)
{
    db::Query& q = f.quConsulta();
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGOPROD").AsString() : QString();
}

QTabWidget* Paginas(TfmPesquisaProdutos& f) { return f.findChild<QTabWidget*>("pcPesquisa"); }

void MostraOutros(TfmPesquisaProdutos& f)
{
    if (QTabWidget* p = Paginas(f)) {
        p->setCurrentWidget(f.Controle("tsOutros"));
        if (auto* e = f.findChild<ui::MaskEdit*>("edCodigoOutros"))
            e->SetText(CodigoCorrente(f));
    }
    // Set even when the tab widget isn't found. CapturaItemCotado requires this mark before it
    // inserts anything.
    f.insercao.detalhesVistos = true;
}

// isHidden reports whether the button itself was hidden. isVisible would also be false whenever a
// parent, such as a tab page that isn't in front, is not on screen.
bool InserirVisivel(TfmPesquisaProdutos& f)
{
    QWidget* b = f.Controle("bbInserir");
    return b && !b->isHidden();
}

void Sibling(const QString& pacote, const QString& entrada, QVariantList argumentos)
{
    siblings::Call(pacote, entrada, argumentos);
}

void BloquearPermissaoPopup() { BloquearPermissaoUsuarioComum(); }

void MostrarFaixas(TfmPesquisaProdutos& f)
{
    // every band of the product, for no customer; what was picked is only looked at here
    double preco = 0, comissao = 0;
    QString observacao;
    int faixa = 0;
    SelecionaProdutoFaixaPreco(CodigoCorrente(f), QString(), -1, preco, comissao, observacao, faixa);
}

void VisualizarImagem(TfmPesquisaProdutos& f)
{
    const QString codigo = CodigoCorrente(f);
    // The cast is needed because the lookup returns a plain DataSet while InserirImagem is given a
    // query. Without a current product or without quFoto nothing is shown.
    auto* foto = dynamic_cast<db::Query*>(dmGlobal->DataSetPorNome("quFoto"));
    if (codigo.isEmpty() || !foto)
        return;
    dmGlobal->InserirImagem("ftFoto", codigo, "P", 0, *foto, "Imagem do Produto");
}

// ---- the popup, in its order
struct ItemPopup {
    // Becomes the action's object name and is also the key that Popup and AntesDoPopup search by,
    // so a rename has to be made there and in the key table too.
    const char* nome;
    const char* legenda;
    // Receives the window as an argument instead of capturing it, which lets one static table
    // serve each window that is created.
    std::function<void(TfmPesquisaProdutos&)> acao;
};

// Asks for a file name and exports the result to it, as text when texto is true and as Excel
// otherwise. Cancelling the dialog writes nothing. extensao is applied only on the Excel path.
void SalvaComo(TfmPesquisaProdutos& f, const QString& filtro, const QString& extensao, bool texto)
{
    TdmGlobal::DialogoSalvar& s = dmGlobal->s_SalvarArquivo;
    s.Filter = filtro;
    const bool escolheu = s.Execute();
    // The dialog object belongs to dmGlobal and is shared, so the filter is cleared on both
    // outcomes, before the early return, or it would linger for the next user of the dialog.
    s.Filter.clear();
    if (!escolheu)
        return;
    QString arquivo = s.FileName;
    if (texto) {
        // Text export goes ahead only while the window's focus widget is a grid; otherwise the
        // chosen name is dropped and no export runs.
        if (!dynamic_cast<ui::DBGrid*>(f.focusWidget()) && f.focusWidget() != &f.Grade())
            return;
        // The name goes on as chosen, since ExportarTexto expects it without ".txt".
        f.ExportarTexto(arquivo);
        return;
    }
    // Case is ignored, so "lista" becomes "lista.xlsx" while "lista.XLSX" stays as it is.
    if (!arquivo.endsWith(extensao, Qt::CaseInsensitive))
        arquivo += extensao;
    f.ExportarExcel(arquivo);
}

// Built once, on the first call, and returned by reference. The order of the entries is the order
// of the menu.
const std::vector<ItemPopup>& ItensPopup()
{
    static const std::vector<ItemPopup> itens = {
        {"miInserir", "Inserir Produtos &Selecionados", [](TfmPesquisaProdutos& f) { f.SetModalResult(ui::mrOk); }},
        {"miSelecionarTodos", "&Selecionar Todos os Produtos", [](TfmPesquisaProdutos& f) { f.miSelecionarTodosClick(); }},
        {"miImprimir", "&Imprimir", [](TfmPesquisaProdutos& f) { f.Imprimir(false); }},
        {"miVisualizar", "&Visualizar", [](TfmPesquisaProdutos& f) { f.Imprimir(true); }},
        {"miExportarTexto", "Exportar para &Texto",
         [](TfmPesquisaProdutos& f) {
             BloquearPermissaoPopup();
             SalvaComo(f, "Texto (*.txt)|*.txt", ".txt", true);
         }},
        {"miExportarExcel", "Exportar para &Excel",
         [](TfmPesquisaProdutos& f) {
             BloquearPermissaoPopup();
             SalvaComo(f, "Excel (*.xlsx)|*.xlsx", ".xlsx", false);
         }},
        {"miOrcamentoEmail", "&Orçamento Via Email",
         [](TfmPesquisaProdutos&) { MostrarJanelaIndisponivel("&Orçamento Via Email"); }},
        {"miMostraComp", "Mostrar &Composição", [](TfmPesquisaProdutos& f) { f.miMostraCompClick(); }},
        {"AbrirColeo1", "Mostrar &Produtos da Coleção", [](TfmPesquisaProdutos& f) { f.AbrirColeo1Click(); }},
        {"miPesquisaLocal", "Pesquisa Estoque Por &Local",
         [](TfmPesquisaProdutos& f) { Sibling("Mor3Prd70", "PesquisaProdutoLocal", {CodigoCorrente(f)}); }},
        {"miMostrarFaixas", "Mostrar Faixas", [](TfmPesquisaProdutos& f) { MostrarFaixas(f); }},
        {"miCalculaDesconto", "Calcula Desco&nto %", [](TfmPesquisaProdutos& f) { f.CalculaDesconto(); }},
        {"miVisualizarImagem", "Visualizar Imagem", [](TfmPesquisaProdutos& f) { VisualizarImagem(f); }},
        {"miAnaliseProduto", "Análise do Produto",
         [](TfmPesquisaProdutos& f) {
             // The service is a slot that may be unfilled; calling it without this test would
             // fail, so the user gets the unavailable message instead.
             if (!ServicosProdutos().SelecionaAnaliseProduto) {
                 MostrarJanelaIndisponivel("Análise do Produto");
                 return;
             }
             // The period runs from one month back to today. addMonths falls back to the last
             // valid day, so on 31/03/2025 it goes from "28/02/25" to "31/03/25".
             const QDate hoje = QDate::currentDate();
             ServicosProdutos().SelecionaAnaliseProduto(CodigoCorrente(f), hoje.addMonths(-1).toString("dd/MM/yy"),
                                                        hoje.toString("dd/MM/yy"));
         }},
        {"miMovimentoItem", "Movimento Por Item",
         [](TfmPesquisaProdutos& f) { Sibling("Mor3Prd70", "AbrirProdutoMovimentoItem", {CodigoCorrente(f), "", ""}); }},
        {"miProdutoAlternativo", "Mostrar Produto Alternativo",
         [](TfmPesquisaProdutos& f) { f.MostrarProdutoAlternativo(); }},
        {"miMostrarPrecos", "Mostrar Preços",
         [](TfmPesquisaProdutos& f) {
             // shown read only: the search only looks at the prices
             QString descricao, unidade;
             double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
             SelecionaProdutoQuantidade(CodigoCorrente(f), descricao, valor, quantidade, desconto, comissao, true, unidade);
         }},
        {"miCamposDraveCreator", "Mostrar Campos DraveCreator",
         [](TfmPesquisaProdutos& f) {
             const QString codigo = CodigoCorrente(f);
             if (!codigo.isEmpty())
                 AbrirFormDinamica("ACEC1101", {"CODIGO"}, {"Código"}, {codigo}, true);
         }},
        {"miMostrarGrade", "Mostrar &Grade",
         [](TfmPesquisaProdutos& f) {
             // With "M" the grid window of the sibling package opens, addressed by a single text
             // whose parts are joined with semicolons; any other value, blank included, opens the
             // local one.
             if (Param("PRGRADE") == "M")
                 Sibling("Mor3Prd70", "ShowJanelaPrd", {"FmProdutoArvoreInsUp;Estoque;" + CodigoCorrente(f)});
             else
                 MostrarGradeJanela(CodigoCorrente(f));
         }},
        {"miMostrarAplicacao", "Mostrar Aplicação",
         [](TfmPesquisaProdutos& f) { MostrarProdutoAplicacao(CodigoCorrente(f)); }},
        {"miQuantidadeConsignada", "Quantidade Consignada (Ctrl+G)",
         [](TfmPesquisaProdutos& f) { f.QuantidadeConsignada(); }},
        {"miAtivarProduto", "Ativar Produto (Ctrl+A)", [](TfmPesquisaProdutos& f) { f.AtivarProduto(); }},
        {"miInseriItemCotado", "Inserir Item Cotado (Ctrl+F)", [](TfmPesquisaProdutos& f) { f.miInseriItemCotadoClick(); }},
        {"miObservacaoAdicional", "Observação Adicional (Ctrl+O)",
         [](TfmPesquisaProdutos& f) {
             if (ServicosPesquisa().InserirObservacaoAdicional)
                 ServicosPesquisa().InserirObservacaoAdicional("obTexto", CodigoCorrente(f), {}, 0, false, 0, "P");
             else
                 MostrarJanelaIndisponivel("Observação Adicional (Ctrl+O)");
         }},
        {"miGerarFCI", "Gerar FCI", [](TfmPesquisaProdutos& f) { f.miGerarFCIClick(); }},
        {"miPesquisaLoteNS", "Pesquisa Lote/NS",
         [](TfmPesquisaProdutos& f) {
             db::Query& q = f.quConsulta();
             if (!q.Active() || q.IsEmpty())
                 return;
             // Both globals are filled before the picker is called, because it doesn't take them
             // as arguments. The three results are discarded: this item only looks.
             sPesqEdit1Default = q.FieldByName("DESCRICAO").AsString();
             sPesqEdit2Default = q.FieldByName("CODIGOPROD").AsString();
             QString r1, r2, r3;
             SelecionaPesquisaGeral(TTipoPesquisa(97), r1, r2, r3, "nsNumero");
         }},
        {"miProjecaoEstoque", "Projecão de Estoque",
         [](TfmPesquisaProdutos& f) {
             if (!CodigoCorrente(f).isEmpty())
                 Sibling("Mor3Prd70", "ShowJanelaPrd", {"fmProjEstoque;" + CodigoCorrente(f)});
         }},
        {"miSair", "&Sair", [](TfmPesquisaProdutos& f) { f.Close(); }},
    };
    return itens;
}

} // namespace

// Confirms the window, or in the quoted-item flow turns to the details page instead. In that
// second case no modal result is set, so the window stays open and the user can look before
// inserting.
void ConfirmaOuDetalha(TfmPesquisaProdutos& f)
{
    if (JustificaItemCotado() && InserirVisivel(f)) {
        MostraOutros(f);
        return;
    }
    f.SetModalResult(ui::mrOk);
}

// Inserts the current product without asking for the quantity, but only once MostraOutros has
// marked the details as seen. If any of the three conditions fails it does nothing.
void CapturaItemCotado(TfmPesquisaProdutos& f)
{
    if (JustificaItemCotado() && f.insercao.detalhesVistos && InserirVisivel(f))
        f.InserirProdutoCorrente(false);
}

// The menu is a child of the window and is destroyed with it, so the reference to f held by the
// actions doesn't outlive the window.
QMenu* MontaPopup(TfmPesquisaProdutos& f)
{
    auto* menu = new QMenu(&f);
    menu->setObjectName("puPesquisa");
    for (const ItemPopup& i : ItensPopup()) {
        QAction* a = menu->addAction(QString::fromUtf8(i.legenda));
        a->setObjectName(i.nome);
        const auto acao = i.acao;
        ui::OnTriggered(a, &f, [&f, acao] { acao(f); });
    }
    return menu;
}

// Adjusts the items that depend on the current row or the settings, so it has to run before each
// showing. The menu must come from MontaPopup: the actions are looked up by name and used without
// a null test.
void AntesDoPopup(TfmPesquisaProdutos& f, QMenu& menu)
{
    auto item = [&menu](const char* nome) { return menu.findChild<QAction*>(nome); };
    item("AbrirColeo1")->setVisible(f.ColecaoVisivel());
    db::Query& q = f.quConsulta();
    // Only "N" counts as inactive. With no row, or with a blank or other value, the caption offers
    // to inactivate.
    const bool inativo = q.Active() && !q.IsEmpty() && q.FieldByName("PRATIVO").AsString().trimmed() == "N";
    item("miAtivarProduto")->setText(inativo ? "Ativar Cadastro" : "Inativar Cadastro");
    item("miProjecaoEstoque")->setVisible(Param("PRPROJECAO") == "S");
    item("miGerarFCI")->setVisible(Especifico() == 18);
}

// ---- the keys (Qt key, modifiers, action)
namespace {
struct Tecla {
    int tecla;
    // Must match exactly: an entry with NoModifier doesn't fire while Ctrl, Shift or Alt is held.
    Qt::KeyboardModifiers modificadores;
    std::function<void(TfmPesquisaProdutos&)> acao;
};

// Runs a popup item from the keyboard by its name, without going through the menu, so an item's
// visibility plays no part. An unknown name does nothing.
void Popup(TfmPesquisaProdutos& f, const char* nome)
{
    for (const ItemPopup& i : ItensPopup())
        if (QString(i.nome) == nome)
            i.acao(f);
}

const std::vector<Tecla>& Teclas()
{
    static const std::vector<Tecla> teclas = {
        {Qt::Key_F2, Qt::NoModifier,
         [](TfmPesquisaProdutos& f) {
             // Clears the mask edits of the window except the sixteen location and band ones and
             // edCfgLocal. Other kinds of control are not touched.
             const QStringList guardar = CamposLocalFaixa() << "edCfgLocal";
             for (ui::MaskEdit* e : f.findChildren<ui::MaskEdit*>())
                 if (!guardar.contains(e->objectName()))
                     e->SetText({});
         }},
        {Qt::Key_F3, Qt::NoModifier,
         [](TfmPesquisaProdutos& f) {
             // Searches and accepts in one key. The cursor is put on the first row before
             // confirming, so that is the row taken as current; the confirmation runs even if the
             // result didn't open.
             f.bbPesquisaClick();
             if (f.quConsulta().Active())
                 f.quConsulta().First();
             ConfirmaOuDetalha(f);
         }},
        {Qt::Key_F6, Qt::NoModifier,
         [](TfmPesquisaProdutos& f) {
             // Set before Close, so the flag is already true while the window is closing.
             bPesqProdAbreCadastroProduto = true;
             f.Close();
         }},
        {Qt::Key_F7, Qt::NoModifier, [](TfmPesquisaProdutos& f) { f.miInseriItemCotadoClick(); }},
        {Qt::Key_F8, Qt::NoModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miPesquisaLocal"); }},
        {Qt::Key_F9, Qt::NoModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miAnaliseProduto"); }},
        {Qt::Key_F10, Qt::NoModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miMovimentoItem"); }},
        {Qt::Key_F11, Qt::NoModifier, [](TfmPesquisaProdutos& f) { f.Grade().setFocus(); }},
        {Qt::Key_F12, Qt::NoModifier, [](TfmPesquisaProdutos& f) { f.Controle("edDescricao")->setFocus(); }},
        {Qt::Key_Escape, Qt::NoModifier, [](TfmPesquisaProdutos& f) { f.SetModalResult(ui::mrCancel); }},
        {Qt::Key_F, Qt::ControlModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miMostrarFaixas"); }},
        {Qt::Key_G, Qt::ControlModifier, [](TfmPesquisaProdutos& f) { f.QuantidadeConsignada(); }},
        {Qt::Key_A, Qt::ControlModifier, [](TfmPesquisaProdutos& f) { f.AtivarProduto(); }},
        {Qt::Key_O, Qt::ControlModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miObservacaoAdicional"); }},
        {Qt::Key_R, Qt::ControlModifier,
         [](TfmPesquisaProdutos& f) { Sibling("Mor3Prd70", "SelecionaGradeEstoque", {CodigoCorrente(f)}); }},
        {Qt::Key_I, Qt::ControlModifier, [](TfmPesquisaProdutos& f) { Popup(f, "miVisualizarImagem"); }},
        {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier,
         [](TfmPesquisaProdutos& f) {
             MostrarSQLGenerico("Tabela de estoques",
                                "Select * from acec11po where prCodigo = " + StrToSQL(CodigoCorrente(f)));
         }},
    };
    return teclas;
}
} // namespace

// Runs the table entry for the key and tells the caller whether there was one. True means the key
// was recognised, not that its action had any effect.
bool TeclaPesquisa(TfmPesquisaProdutos& f, QKeyEvent* evento)
{
    // Other modifier bits, such as the keypad one, are dropped before the comparison. Ctrl+Shift+L
    // therefore matches its entry, while Ctrl+L or Shift+F3 match none.
    const Qt::KeyboardModifiers m = evento->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    for (const Tecla& t : Teclas())
        if (t.tecla == evento->key() && t.modificadores == m) {
            // The action may close the window, so nothing here uses f afterwards.
            t.acao(f);
            return true;
        }
    return false;
}

} // namespace pesqprod
