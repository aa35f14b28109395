/*
 * Runs the stock count window over two datasets owned by dmOut, one for the count header and one
 * for its items. The header's CGSITUACAO drives the flow: it names the counting round, 1 to 3,
 * that validation compares with stock and, in simple mode, the columns the grid shows. The form
 * observes the header dataset, so moving to another count readjusts those columns. Products enter
 * one by one in the grid, or by group through two paths with different commit rules. Pending edits
 * are posted before validating or calculating, since both work from the datasets' stored values.
 */
#include "auxwindows/uProdutoContagem.h"
#include "ui_uProdutoContagem.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "auxwindows/uProdutoContagemImp.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>

TfmProdutoContagem* fmProdutoContagem = nullptr;

namespace {

// Runs during static initialization, so the window is registered under its class name before any
// code asks for it; the bool exists only to give the lambda a place to run.
const bool registradaContagem = [] {
    RegistrarJanelaModulo("TfmProdutoContagem", fmProdutoContagem);
    return true;
}();

// Takes the group's products whatever their PRATIVO, in code order; sbInclusaoRapidaClick uses it,
// while InsereSelecao uses the narrower query below.
const char* const kSQLProdutosGrupo = "select CODIGO from ACEC1101 where GRUPO = :GRUPO order by CODIGO";
// The null test is needed because in SQL a null PRATIVO compared with 'N' gives unknown, not true:
// without it, products that never had the flag filled would drop out. It has no order clause,
// because InsereSelecao may still append a PRLOCAL condition.
const char* const kSQLSelecaoGrupo =
    "select CODIGO from ACEC1101 where GRUPO = :GRUPO and (PRATIVO <> 'N' or PRATIVO is null)";

// The second statement is the longest form InsereSelecao can build, with the PRLOCAL filter. The
// text is assembled separately in both places, so a change to one has to be repeated in the other.
const RegistroInstrucoes instrucoesContagemJanela{"TfmProdutoContagem", [] {
    return QStringList{kSQLProdutosGrupo, QString(kSQLSelecaoGrupo) + " and PRLOCAL = :PRLOCAL order by DESCRICAO"};
}};

db::Query& ContCab() { return dmOut->quCont; }
db::Query& ContItens() { return dmOut->quContIt; }
// Anything other than "S" in the company parameter, including an empty value, selects the
// composite grid.
bool Simples() { return dmGlobal->ParamEmpresa("PRCONTAGEM") == "S"; }

// One grid column as data: the dataset field, the title in UTF-8, and three flags in the order
// read-only, ellipsis button, visible. The ellipsis button is what leads to EditButton.
struct ColunaGradeContagem {
    const char* campo;
    const char* titulo;
    bool somenteLeitura, reticencias, visivel;
};
const ColunaGradeContagem kComposta[] = {
    {"PRCODIGO", "Código", false, true, true},          {"DESCRICAO", "Descrição", true, false, true},
    {"ESTOQUE", "Estoque", true, false, true},          {"CGQUANTIDADEC1", "1º Contagem", false, false, true},
    {"cgUltimaDif", "Diferença", true, false, true},    {"cgUltimaCont", "Última Contagem", true, false, true},
    {"cgUltimoResp", "Último Responsável", true, false, true}, {"CGDATAC1", "Data/Hora", false, false, true},
};
// All three rounds are declared here, but AjustaColunasContagem later leaves visible only the pair
// of the current round. CGMOTIVO starts hidden because it belongs to the third round.
const ColunaGradeContagem kSimples[] = {
    {"PRCODIGO", "Código", false, true, true},          {"DESCRICAO", "Descrição", true, false, true},
    {"ESTOQUE", "Estoque", true, false, true},          {"ESTOQUELOCAL", "Estoque do Local", true, false, true},
    {"CGQUANTIDADEC1", "1º Contagem", false, false, true}, {"cgDiferenca1", "Diferença", true, false, true},
    {"CGQUANTIDADEC2", "2º Contagem", false, false, true}, {"cgDiferenca2", "Diferença", true, false, true},
    {"CGQUANTIDADEC3", "3º Contagem", false, false, true}, {"cgDiferenca3", "Diferença", true, false, true},
    {"CGMOTIVO", "Motivo", false, false, false},
};

// The array is taken by reference so that its size is deduced; a table can gain or lose rows
// without a count to maintain.
template <size_t N>
void ColunasContagem(ui::DBGrid& g, const ColunaGradeContagem (&colunas)[N])
{
    ui::ColumnsUpdate lote(g);
    for (const ColunaGradeContagem& c : colunas) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        col.ReadOnly = c.somenteLeitura;
        col.EllipsisButton = c.reticencias;
        col.Visible = c.visivel;
    }
}

// The grid's column of the field, found without regard to case.
ui::GridColumn* ColunaContagemDe(ui::DBGrid& g, const QString& campo)
{
    QStringList campos;
    for (int i = 0; i < g.ColumnCount(); ++i)
        campos << g.Columns(i).FieldName;
    // A negative index means the grid has no such column, and callers get nullptr, which they must
    // test before use.
    const int i = RetornaColuna(campo, campos);
    return i < 0 ? nullptr : &g.Columns(i);
}

} // namespace

TfmProdutoContagem::TfmProdutoContagem(QWidget* parent)
    : ui::Form("fmProdutoContagem", parent), ui_(std::make_unique<Ui::TfmProdutoContagem>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoContagem");
    SetCaption("Contagem de Estoque");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    // Both grids are filled whatever the mode, because the layout calls here and in FormClose
    // handle both; the mode only decides which one is visible.
    ColunasContagem(*ui_->dbgdItensComposto, kComposta);
    ColunasContagem(*ui_->dbgdItensSimples, kSimples);
    BindFields({&ContCab(), &ContItens()});
    const bool simples = Simples();
    ui_->dbgdItensSimples->setVisible(simples);
    ui_->dbgdItensComposto->setVisible(!simples);
    ui_->gbAndamento->setVisible(simples);
    dmOut->CarregaContagem(0);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItensComposto, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItensSimples, true);
    ContCab().AddObserver(this);
    observando_ = true;
    // The observer is attached after CarregaContagem, so the state already loaded has not been
    // announced to the form. This call by hand applies it, and comes after the layout step so that
    // the round has the last word on column visibility.
    DataChanged(ContCab(), db::DataEvent::DataSetChange, nullptr);
    // textEdited fires only for typing, not for setText, so rewriting the text in upper case does
    // not call the handler again.
    for (QLineEdit* e : {ui_->edSelCodigo, ui_->edSelPosicao})
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) { e->setText(s.toUpper()); });
    for (ui::DBGrid* g : {ui_->dbgdItensComposto, ui_->dbgdItensSimples}) {
        g->OnEditButtonClick = [this](ui::GridColumn& c) { EditButton(c); };
        // The shared title handler wants a column index but the event brings the column itself, so
        // the index is found by comparing addresses.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    }
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(ContCab()); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(ContCab()); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesquisar, this, [this] { sbPesquisarClick(); });
    ui::OnClick(ui_->sbInclusaoRapida, this, [this] { sbInclusaoRapidaClick(); });
    ui::OnClick(ui_->btSelPesquisar, this, [this] { btSelPesquisarClick(); });
    ui::OnClick(ui_->sbValidar, this, [this] { sbValidarClick(); });
    ui::OnClick(ui_->sbMostrarTodos, this, [this] { sbMostrarTodosClick(); });
    ui::OnClick(ui_->bbCalcular, this, [this] { bbCalcularClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
}

TfmProdutoContagem::~TfmProdutoContagem()
{
    // FormClose and DataSetDestroyed both clear observando_, so the observer is removed once at
    // most and never from a dataset already gone. dmOut is tested because the data module may be
    // destroyed before the form.
    if (observando_ && dmOut)
        ContCab().RemoveObserver(this);
}

ui::DBGrid& TfmProdutoContagem::GradeSimples() { return *ui_->dbgdItensSimples; }
ui::DBGrid& TfmProdutoContagem::GradeComposta() { return *ui_->dbgdItensComposto; }
QGroupBox& TfmProdutoContagem::Andamento() { return *ui_->gbAndamento; }
QLineEdit& TfmProdutoContagem::SelecaoCodigo() { return *ui_->edSelCodigo; }
QLineEdit& TfmProdutoContagem::SelecaoPosicao() { return *ui_->edSelPosicao; }

// Returns 0 when the dataset is closed or empty, which is why callers treat any number below 1 as
// "no count selected".
int TfmProdutoContagem::Numero() const
{
    return ContCab().Active() && !ContCab().IsEmpty() ? ContCab().FieldByName("CGCODIGO").AsInteger() : 0;
}
QString TfmProdutoContagem::Situacao() const
{
    return ContCab().Active() && !ContCab().IsEmpty() ? ContCab().FieldByName("CGSITUACAO").AsString().trimmed() : QString();
}

// Called for every event of the header dataset, so it returns at once unless the state text
// differs from the last one seen. Without that test, each event would reset the column visibility.
void TfmProdutoContagem::DataChanged(db::DataSet&, db::DataEvent, db::Field*)
{
    const QString s = Situacao();
    if (s == situacaoVista_)
        return;
    situacaoVista_ = s;
    if (Simples())
        AjustaColunasContagem(s.toInt());
}

// The dataset is already on its way out, so only the flag is cleared; calling RemoveObserver later
// would touch a dead object.
void TfmProdutoContagem::DataSetDestroyed(db::DataSet&) { observando_ = false; }

// Hides all six round columns, then shows the pair for round n: with n = 2, CGQUANTIDADEC2 and
// cgDiferenca2. Outside 1 to 3 the six stay hidden and CGMOTIVO is left as it was. Columns are
// looked up by field each time, and missing ones are skipped.
void TfmProdutoContagem::AjustaColunasContagem(int n)
{
    ui::DBGrid& g = *ui_->dbgdItensSimples;
    ui::ColumnsUpdate lote(g);
    for (const char* c : {"CGQUANTIDADEC1", "CGQUANTIDADEC2", "CGQUANTIDADEC3", "cgDiferenca1", "cgDiferenca2",
                          "cgDiferenca3"})
        if (ui::GridColumn* col = ColunaContagemDe(g, c))
            col->Visible = false;
    if (n < 1 || n > 3)
        return;
    for (const QString& c : {"CGQUANTIDADEC" + QString::number(n), "cgDiferenca" + QString::number(n)})
        if (ui::GridColumn* col = ColunaContagemDe(g, c))
            col->Visible = true;
    ui::GridColumn* motivo = ColunaContagemDe(g, "CGMOTIVO");
    if (n == 3) {
        if (!motivo)
            motivo = &g.AddColumn("CGMOTIVO", "Motivo");
        motivo->Title = "Motivo";
        motivo->Visible = true;
    } else if (motivo) {
        motivo->Visible = false;
    }
}

void TfmProdutoContagem::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdItensComposto, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItensSimples, false);
    // Stops observing before the datasets close, so that closing them does not call back into a
    // form that is going away. The items close before their header.
    if (observando_) {
        ContCab().RemoveObserver(this);
        observando_ = false;
    }
    ContItens().Close();
    ContCab().Close();
    action = ui::CloseAction::caFree;
}

void TfmProdutoContagem::bbNovoClick() { dmGlobal->InserirRegistro(ContCab()); }

void TfmProdutoContagem::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(ContItens());
    dmGlobal->SalvarAlteracoes(ContCab());
}

// the list is newest first: "Anterior" is the next row, "Próximo" the one before
void TfmProdutoContagem::sbAnteriorClick()
{
    if (ContCab().Active() && !ContCab().Eof())
        ContCab().Next();
}
void TfmProdutoContagem::sbProximoClick()
{
    if (ContCab().Active() && !ContCab().Bof())
        ContCab().Prior();
}

void TfmProdutoContagem::sbPesquisarClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpContagem, codigo, r2, r3, "CGCODIGO") && !codigo.isEmpty())
        ContCab().Locate("CGCODIGO", codigo.toInt());
}

void TfmProdutoContagem::btSelPesquisarClick()
{
    // Conditions and values grow together, so each placeholder in the text has its entry in the
    // map. With both boxes empty no condition is added. The position is put in upper case on both
    // sides, making its match independent of case.
    QString condicao;
    QVariantMap valores;
    if (!ui_->edSelCodigo->text().trimmed().isEmpty()) {
        condicao += " and pr.CODIGO = :PCODIGO";
        valores.insert("PCODIGO", ui_->edSelCodigo->text().trimmed());
    }
    if (!ui_->edSelPosicao->text().trimmed().isEmpty()) {
        condicao += " and upper(pr.PRPOSICIONAMENTO) = :PPOSICAO";
        valores.insert("PPOSICAO", ui_->edSelPosicao->text().trimmed().toUpper());
    }
    dmOut->CarregaItensContagem(Numero(), condicao, valores, {});
}

void TfmProdutoContagem::sbValidarClick()
{
    TraceScope t("[TfmProdutoContagem.sbValidarClick]");
    const int n = Situacao().toInt();
    // The code below relies on this notice not returning: round 3 is the last, and a fourth would
    // need a CGQUANTIDADEC4.
    if (n >= 3)
        MostraAviso("Recontagem máxima (3) alcançada!", true);
    static const QString pergunta =
        "Deseja validar contagem atual? Atenção: Não será mais possível fazer alterações na contagem corrente.";
    if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
        return;
    dmGlobal->SalvarAlteracoes(ContItens());
    // A named object, so the controls stay off until the method ends, covering both the loop and
    // the reload; a temporary would switch them back on at once.
    const db::ControlsOff reativa(&ContItens());
    dmGlobal->UmaUnidade("SP_VALIDACONTAGEM", [&] {
        // The header's PRCODIGO holds a state text here, not a product. For n = 1, "VALIDADO ("
        // has 10 characters and the digit makes 11, so left(11) gives "VALIDADO (1". The header
        // and the items change as one unit.
        ContCab().Edit();
        // the state text keeps the column's 11 characters
        ContCab().FieldByName("PRCODIGO").SetAsString(("VALIDADO (" + QString::number(n)).left(11));
        ContCab().FieldByName("CGSITUACAO").SetAsString(QString::number(n + 1));
        ContCab().Post();
        const QString contada = "CGQUANTIDADEC" + QString::number(n);
        // An item whose count equals the stock needs no further counting, so its figure is carried
        // into the remaining rounds. In round 1, stock 10 and count 10 fill the second and third
        // counts with 10; in round 2 only the third is filled. A count of 8 against 10 is skipped
        // and left for the next round.
        for (ContItens().First(); !ContItens().Eof(); ContItens().Next()) {
            if (ContItens().FieldByName(contada).AsFloat() != ContItens().FieldByName("ESTOQUE").AsFloat())
                continue;
            ContItens().Edit();
            if (n == 1)
                ContItens().FieldByName("CGQUANTIDADEC2").SetAsFloat(ContItens().FieldByName("CGQUANTIDADEC1").AsFloat());
            ContItens().FieldByName("CGQUANTIDADEC3").SetAsFloat(ContItens().FieldByName(contada).AsFloat());
            ContItens().Post();
        }
    });
    AjustaColunasContagem(n + 1);
    // Situacao() is read again after the post, so the reload receives the new round, not n.
    // sbMostrarTodosClick passes an empty state instead.
    dmOut->CarregaItensContagem(Numero(), {}, {}, Situacao());
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmProdutoContagem::sbMostrarTodosClick()
{
    if (MostraPergunta("Deseja mostrar todos itens da contagem?", {"Sim", "Não"}) == "Sim")
        dmOut->CarregaItensContagem(Numero(), {}, {}, {});
}

void TfmProdutoContagem::sbInclusaoRapidaClick()
{
    if (Numero() < 1)
        MostraAviso("Para usar esta função, você deve selecionar/criar uma contagem.", true);
    QString grupo, descricao, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, grupo, descricao, r3, "CODIGO", "DESCRICAO") ||
        grupo.trimmed().isEmpty())
        return;
    if (MostraPergunta("Grupo escolhido: " + descricao + "\n" +
                           "Deseja inserir na contagem os produtos vinculados a este grupo?",
                       {"Inserir", "Cancelar"}) != "Inserir") {
        MostraAviso("Operação Cancelada !");
        return;
    }
    // The codes are all gathered before the first Append, so the loop that posts and commits does
    // not depend on the position of the query.
    QStringList produtos;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutosGrupo");
    q.SetSQLText(kSQLProdutosGrupo);
    q.ParamByName("GRUPO").SetAsString(grupo);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Inserção Rápida de Produtos / Por Grupo (Sql)", q.SQLText(), false, "Confirmação");
    try {
        for (q.Open(); !q.Eof(); q.Next())
            produtos << q.Fields(0).AsString();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível abrir os dados de produtos para inserção dos registros da contagem.\rErro: " +
                        QString::fromUtf8(e.what()),
                    true);
    }
    // each product through the item's rules; a refused one stops there, the ones before it stay
    for (const QString& p : produtos) {
        if (p.trimmed().isEmpty())
            continue;
        ContItens().Append();
        ContItens().FieldByName("PRCODIGO").SetAsString(p);
        ContItens().Post();
        // Commits after each product, and this is what keeps the earlier ones: if the third of
        // five is refused, the first two are already stored.
        dmGlobal->ConfirmaRetendo();
    }
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmProdutoContagem::InsereSelecao()
{
    // Posts the header first, because its number, person, place and start date are copied from the
    // dataset into every inserted row.
    dmGlobal->SalvarAlteracoes(ContCab());
    const int numero = Numero();
    if (numero < 1)
        MostraAviso("Selecione uma contagem válida!", true);
    const QString responsavel = ContCab().FieldByName("CGRESPONSAVELC1").AsString(),
                  filial = ContCab().FieldByName("CGLOCAL").AsString().trimmed(), atual = Situacao();
    const QVariant inicio = ContCab().FieldByName("CGDATAC1").AsVariant();
    QString grupo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, grupo, r2, r3, "CODIGO") || grupo.trimmed().isEmpty())
        throw db::EAbort();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSelecaoGrupo");
    // The place filter is added only when the count has a CGLOCAL, and its parameter is set under
    // the same condition. The order by DESCRICAO also decides the sequence numbers given below.
    q.SetSQLText(QString(kSQLSelecaoGrupo) + (filial.isEmpty() ? "" : " and PRLOCAL = :PRLOCAL") + " order by DESCRICAO");
    q.ParamByName("GRUPO").SetAsString(grupo);
    if (!filial.isEmpty())
        q.ParamByName("PRLOCAL").SetAsString(filial);
    QStringList produtos;
    for (q.Open(); !q.Eof(); q.Next())
        produtos << q.Fields(0).AsString();
    q.Close();
    // Numbering continues from the count's highest sequence: with 12 stored, the first new row
    // gets 13. On a count without items coalesce gives 0 and the first row gets 1.
    int sequencia = dmGlobal->CarregaNumeroInteiro("coalesce(max(CGSEQUENCIA), 0)", "ACEM16CG",
                                                   "where CGCODIGO = " + QString::number(numero));
    // All rows go in as one unit: a failed insert throws and ends the whole selection, unlike the
    // product-by-product commits of sbInclusaoRapidaClick. The inserts go straight to the table,
    // so the items must be reloaded afterwards to appear in the grid.
    dmGlobal->UmaUnidade("SP_SELECAOCONTAGEM", [&] {
        for (const QString& p : produtos)
            if (!dmGlobal->InsertTable("ACEM16CG",
                                       {"CGCODIGO", "PRCODIGO", "CGSEQUENCIA", "CGRESPONSAVELC1", "CGDATAC1",
                                        "CGQUANTIDADEC1"},
                                       {numero, p, ++sequencia, responsavel, inicio, 0.0}))
                throw db::EAbort();
    });
    dmOut->CarregaItensContagem(numero, {}, {}, atual);
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmProdutoContagem::bbCalcularClick()
{
    dmGlobal->SalvarAlteracoes(ContItens());
    dmGlobal->SalvarAlteracoes(ContCab());
    AbreSincroniaContagem(Numero(), false);
}

void TfmProdutoContagem::BalancoProduto() { AbreSincroniaContagem(Numero(), true); }

// With no count selected it passes an empty text instead of "0".
void TfmProdutoContagem::bbImprimirClick() { ImprimeContagem(Numero() > 0 ? QString::number(Numero()) : QString()); }

void TfmProdutoContagem::EditButton(ui::GridColumn& coluna)
{
    const QString campo = coluna.FieldName.toUpper();
    QString codigo, r2, r3;
    if (campo == "PRCODIGO") {
        QString descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
            return;
    } else if (campo == "LECODIGO") {
        if (!SelecionaPesquisaGeral(TTipoPesquisa::tpLocal, codigo, r2, r3, "CODIGO"))
            return;
    } else {
        return;
    }
    // Edit is called only from browse state; a row already being inserted or edited simply
    // receives the code. The row is not posted here, so the choice can still be cancelled.
    if (ContItens().State() == db::DataSetState::dsBrowse)
        ContItens().Edit();
    ContItens().FieldByName(coluna.FieldName).SetAsString(codigo);
}

// Returns true for the keys it handled and false for the rest. KeyPreview, set in the constructor,
// lets the form see F7 and F8 while a grid or edit box has the focus.
bool TfmProdutoContagem::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F7) {
        InsereSelecao();
        return true;
    }
    if (event->key() == Qt::Key_F8) {
        BalancoProduto();
        return true;
    }
    return false;
}
