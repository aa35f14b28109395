/*
 * Edits one fiscal rule at a time together with its items, and copies a whole rule into a new one.
 * The form works on two shared datasets of dmOut, reached through Regra() and Itens();
 * CarregaOperacaoRegra positions both, and navigation, search and copying all end in that call.
 * Item edits stay pending in the dataset, so the methods that save, move or copy first go through
 * SalvaItemPendente. The item grid is built from fixed columns plus one column per registered tax
 * condition, and the company parameter NFBLOQUEARUFOPERACAO decides whether the user's saved grid
 * layout or a reduced view is used.
 */
#include "auxwindows/uOperacaoRegra.h"
#include "ui_uOperacaoRegra.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uReplicaColunaRF.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

TfmOperacaoRegra* fmOperacaoRegra = nullptr;

namespace {

// The lambda runs during static initialisation, so the window is registered by name before any
// code here is called.
const bool registradaRegra = [] {
    RegistrarJanelaModulo("TfmOperacaoRegra", fmOperacaoRegra);
    return true;
}();

// Looked up through dmOut at each call rather than kept, so both need dmOut to exist at that
// moment.
db::Query& Regra() { return dmOut->quOpReg; }
db::Query& Itens() { return dmOut->quOpRegIt; }
QString ParamRegra(const char* campo) { return dmGlobal->ParamEmpresa(campo); }

// One fixed grid column: dataset field, title, and whether the cell carries the button that leads
// to dbgdOperacaoRegraEditButtonClick.
struct ColunaDesenhada {
    const char* campo;
    const char* titulo;
    bool reticencias;
};
// The designed item columns; the tax-condition columns are added after them.
const ColunaDesenhada kColunas[] = {
    {"ORITUFDESTINO", "UF Destino", false},      {"OFCODIGO", "Código", true},
    {"DESC_OP_NF", "Operação", false},           {"ORITICMS", "% ICMS", false},
    {"ORITICMSSUBST", "% ICMS Subst.", false},   {"ORITICMSSUBSTBASE", "% Base Subst. ICMS", false},
    {"MGCODIGO", "Mensagem", true},              {"OFCODIGOENTRADA", "Operação Entrada", true},
    {"OFCODIGOFISICA", "Operação Pessoa Física", true},
};

// DuplicarRegraFiscal runs this text too. Its ordering decides the order in which copied items get
// their new sequence numbers.
const char* const kSQLItensDaRegra =
    "select * from afvc10orit It where it.orcodigo = :ORCODIGO order by it.ORITSEQUENCIA";
// The second statement repeats the text run by AdicionaColunasCondicao; a change to one has to be
// made in the other.
const RegistroInstrucoes instrucoesRegra{"TfmOperacaoRegra", [] {
    return QStringList{kSQLItensDaRegra, "select ORCTCODIGO, ORCTDESCRICAO from AFVC10ORCT order by ORCTCODIGO"};
}};

// Pads the code to two digits: 7 gives OFCODIGOCT07 and 12 gives OFCODIGOCT12.
QString ColunaCondicao(int codigo) { return QString("OFCODIGOCT%1").arg(codigo, 2, 10, QChar('0')); }

// Puts the handlers back when the copy ends, however it ends.
class HandlersSuspensos {
public:
    // Saves each dataset's two post handlers before clearing them. List a dataset only once: a
    // second entry would save the already cleared handlers, and the destructor would then put
    // those back last.
    explicit HandlersSuspensos(std::initializer_list<db::DataSet*> lista)
    {
        for (db::DataSet* ds : lista) {
            guardados_.push_back({ds, ds->BeforePost, ds->AfterPost});
            ds->BeforePost = nullptr;
            ds->AfterPost = nullptr;
        }
    }
    ~HandlersSuspensos()
    {
        for (Guardado& g : guardados_) {
            g.ds->BeforePost = g.antes;
            g.ds->AfterPost = g.depois;
        }
    }
    // A copy would restore the same handlers a second time when it ended, perhaps in the middle of
    // another suspension.
    HandlersSuspensos(const HandlersSuspensos&) = delete;
    HandlersSuspensos& operator=(const HandlersSuspensos&) = delete;

private:
    struct Guardado {
        db::DataSet* ds;
        std::function<void(db::DataSet&)> antes, depois;
    };
    std::vector<Guardado> guardados_;
};

} // namespace

// Built on the first call and then shared: 8 fixed fields plus OFCODIGOCT01 to OFCODIGOCT50, 58
// names in all. ORCODIGO and ORITSEQUENCIA are left out because the copy assigns its own values to
// them. A new item field that a copy should carry has to be added here.
const QStringList& ColunasCopiaRegraItem()
{
    static const QStringList colunas = [] {
        QStringList c{"ORITUFDESTINO", "OFCODIGO", "ORITICMS", "ORITICMSSUBST", "ORITICMSSUBSTBASE",
                      "MGCODIGO", "OFCODIGOENTRADA", "OFCODIGOFISICA"};
        for (int n = 1; n <= 50; ++n)
            c << ColunaCondicao(n);
        return c;
    }();
    return colunas;
}

int DuplicarRegraFiscal(int regra)
{
    TraceScope t("[TfmOperacaoRegra.DuplicarRegraFiscal]");
    TdmGlobal& dm = *dmGlobal;
    db::Query& r = Regra();
    db::Query& it = Itens();
    // Positions the shared datasets on the source rule, whatever the form was showing before.
    dmOut->CarregaOperacaoRegra(regra);
    if (r.IsEmpty())
        MostraAviso("Você deve selecionar um cadastro de regra primeiro.", true);
    // The header values go into locals now, because Append below moves the same dataset to a new,
    // blank record and the source can no longer be read from it.
    const QString descricao = r.FieldByName("ORDESCRICAO").AsString(), origem = r.FieldByName("ORUFORIGEM").AsString(),
                  id = r.FieldByName("ORID").AsString(), filial = r.FieldByName("ORFILIALORIGEM").AsString();
    const QVariant classificacao = r.FieldByName("FLCODIGO").AsVariant();
    int nova = 0;
    {
        // Both guards sit outside the try, so the cancel and reload in the catch block still run
        // with the handlers off. They end in reverse order: the item controls come back first,
        // then the handlers. The final load of the new rule happens after both have ended.
        HandlersSuspensos suspensos{&r, &it};
        const db::ControlsOff reativa(&it);
        try {
            dm.UmaUnidade("SP_DUPLICAREGRA", [&] {
                // With 57 as the highest code in the table the copy becomes 58. The number is read
                // inside the unit, next to the insert that uses it.
                nova = dm.CarregaNumeroInteiro("max(ORCODIGO)", "AFVC10OR", "") + 1;
                r.Append();
                r.FieldByName("ORCODIGO").SetAsInteger(nova);
                r.FieldByName("ORDESCRICAO").SetAsString(descricao + " Cópia");
                r.FieldByName("ORUFORIGEM").SetAsString(origem);
                r.FieldByName("ORID").SetAsString(id);
                r.FieldByName("ORFILIALORIGEM").SetAsString(filial);
                r.FieldByName("FLCODIGO").SetAsVariant(classificacao);
                r.Post();
                // The source items are read through a separate query, since the item dataset
                // itself is receiving the new rows.
                db::Query& laco = dm.quLaco;
                laco.Close();
                laco.SetSQLText(kSQLItensDaRegra);
                laco.ParamByName("ORCODIGO").SetAsInteger(regra);
                laco.Open();
                // The maximum is taken over the whole item table, not per rule. If it is 240, a
                // rule with three items gets 241, 242 and 243.
                int sequencia = dm.CarregaNumeroInteiro("max(ORITSEQUENCIA)", "AFVC10ORIT", "");
                for (; !laco.Eof(); laco.Next()) {
                    it.Append();
                    it.FieldByName("ORCODIGO").SetAsInteger(nova);
                    it.FieldByName("ORITSEQUENCIA").SetAsInteger(++sequencia);
                    for (const QString& c : ColunasCopiaRegraItem())
                        it.FieldByName(c).SetAsVariant(laco.FieldByName(c).AsVariant());
                    it.Post();
                }
                laco.Close();
            });
        } catch (...) {
            // A record left half entered by the failure is dropped first, so that the reload
            // starts from datasets in browse state. The source rule is then shown again and the
            // error goes on to the caller.
            if (r.State() != db::DataSetState::dsBrowse)
                r.Cancel();
            if (it.State() != db::DataSetState::dsBrowse)
                it.Cancel();
            dmOut->CarregaOperacaoRegra(regra);
            throw;
        }
    }
    // Leaves the new rule as the current one, which is why the form's button can ignore the
    // returned code.
    dmOut->CarregaOperacaoRegra(nova);
    return nova;
}

// Builds the grid in a fixed order: designed columns, then the saved layout or the reduced view,
// then the condition columns. The event handlers are connected last, after the datasets have been
// loaded.
TfmOperacaoRegra::TfmOperacaoRegra(QWidget* parent)
    : ui::Form("fmOperacaoRegra", parent), ui_(std::make_unique<Ui::TfmOperacaoRegra>())
{
    ui_->setupUi(this);
    setObjectName("fmOperacaoRegra");
    SetCaption("Cadastro de Regras Fiscais");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->dbcbRegra->SetItems(sUF);
    ui_->dbcbRegra->setToolTip("Ativado com parâmetro");
    // The first list is what the user sees and the second what is stored: "Exceção" is written as
    // E.
    ui_->dbcbExcecao->SetItems({"Regra", "Exceção", "Classificação"}, {"R", "E", "C"});
    // Stays disabled unless FormShow finds the blocking parameter on.
    ui_->dbcbExcecao->setEnabled(false);
    ui::DBGrid& g = *ui_->dbgdOperacaoRegra;
    {
        // The block ends the batch of column changes before the layout code below touches the
        // grid.
        ui::ColumnsUpdate lote(g);
        for (const ColunaDesenhada& c : kColunas) {
            ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
            col.EllipsisButton = c.reticencias;
            if (QLatin1String(c.campo) == QLatin1String("ORITUFDESTINO")) {
                col.PickList = sUF;
                col.PickListFirstChar = false;
            }
            if (QLatin1String(c.campo) == QLatin1String("DESC_OP_NF"))
                col.ReadOnly = true;
        }
    }
    BindFields({&Regra(), &Itens(), &dmFiscal()->quClasFisc});
    // step 1: the layout of the grid, rule 0, the state lists, the condition columns
    if (ParamRegra("NFBLOQUEARUFOPERACAO") != "V") {
        SalvarConfiguracaoDBGrid(g, true);
    } else {
        ui::ColumnsUpdate lote(g);
        // Starts at 1, so the destination state stays visible and the other designed columns are
        // hidden. AdicionaColunasCondicao then adds the condition columns as visible, which leaves
        // the state plus the conditions on screen.
        for (int i = 1; i < g.ColumnCount(); ++i)
            g.Columns(i).Visible = false;
    }
    // Code 0 stands for no rule; Navega and Label5Click use the same convention.
    dmOut->CarregaOperacaoRegra(0);
    // The origin is entered either as a branch or as a state, so exactly one of the two boxes is
    // enabled.
    const bool porFilial = ParamRegra("NFTRANSACAO") == "F";
    ui_->dbedFilial->setEnabled(porFilial);
    ui_->dbcbRegra->setEnabled(!porFilial);
    AdicionaColunasCondicao();

    ui::OnMouseClick(ui_->Label5, [this] { Label5Click(); });
    g.OnEditButtonClick = [this](ui::GridColumn& c) { dbgdOperacaoRegraEditButtonClick(c); };
    // The grid hands over the column, but the title handler wants its index, so the column is
    // found again by address.
    g.OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& gr = *ui_->dbgdOperacaoRegra;
        for (int i = 0; i < gr.ColumnCount(); ++i)
            if (&gr.Columns(i) == &c)
                dbgdGeralTitleClick(gr, i);
    };
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesq, this, [this] { sbPesqClick(); });
    ui::OnClick(ui_->sbPesqCF, this, [this] { sbPesqCFClick(); });
    ui::OnClick(ui_->sbEstados, this, [this] { sbEstadosClick(); });
    ui::OnClick(ui_->sbCadastroCT, this, [this] { sbCadastroCTClick(); });
    ui::OnClick(ui_->btnDuplicaCadastro, this, [this] { btnDuplicaCadastroClick(); });
    ui::OnClick(ui_->btnReplicarColuna, this, [this] { btnReplicarColunaClick(); });
}

// The callback captures this form, so it must not outlive it. FormClose clears it too; this covers
// a form destroyed without being closed. dmOut may already be gone at this point.
TfmOperacaoRegra::~TfmOperacaoRegra()
{
    if (dmOut)
        dmOut->RecolorirRegra = nullptr;
}

ui::DBGrid& TfmOperacaoRegra::Grade() { return *ui_->dbgdOperacaoRegra; }
QLabel& TfmOperacaoRegra::RotuloClassificacao() { return *ui_->Label5; }

bool TfmOperacaoRegra::Bloqueado() const { return ParamRegra("NFBLOQUEARUFOPERACAO") == "V"; }

// Shows one column per registered tax condition. It runs after the layout step, so a column that
// already exists is reused and only its title, button and visibility are refreshed.
void TfmOperacaoRegra::AdicionaColunasCondicao()
{
    ui::DBGrid& g = *ui_->dbgdOperacaoRegra;
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select ORCTCODIGO, ORCTDESCRICAO from AFVC10ORCT order by ORCTCODIGO");
    q.Open();
    ui::ColumnsUpdate lote(g);
    for (; !q.Eof(); q.Next()) {
        const int codigo = q.Fields(0).AsInteger();
        // Only codes 1 to 50 have a field in ColunasCopiaRegraItem. Code 51 would otherwise give a
        // column OFCODIGOCT51 that a copied rule does not carry over.
        if (codigo < 1 || codigo > 50)
            continue;
        const QString campo = ColunaCondicao(codigo);
        ui::GridColumn* c = g.FindColumn(campo);
        if (!c)
            c = &g.AddColumn(campo);
        c->Title = q.Fields(1).AsString();
        c->EllipsisButton = true;
        c->Visible = true;
    }
    q.Close();
}

void TfmOperacaoRegra::FormShow()
{
    // Lets the data module ask for the label to be recoloured without knowing the form. The
    // visibility test skips the count query while the form is hidden.
    dmOut->RecolorirRegra = [this] {
        if (isVisible())
            VerificaQtdClassRegra();
    };
    db::Query& cf = dmFiscal()->quClasFisc;
    // FormClose closes this dataset, so it may need opening again here.
    if (!cf.Active())
        cf.Open();
    if (Bloqueado())
        ui_->dbcbExcecao->setEnabled(true);
    VerificaQtdClassRegra();
}

// The rule is saved while its dataset is still open, and the recolour callback is removed before
// the datasets close.
void TfmOperacaoRegra::FormClose(ui::CloseAction& action)
{
    if (Regra().Active())
        dmGlobal->SalvarAlteracoes(Regra());
    // In blocked mode the columns were hidden by code, so storing that view would overwrite the
    // layout the user chose.
    if (!Bloqueado())
        SalvarConfiguracaoDBGrid(*ui_->dbgdOperacaoRegra, false);
    dmOut->RecolorirRegra = nullptr;
    Itens().Close();
    Regra().Close();
    dmFiscal()->quClasFisc.Close();
    action = ui::CloseAction::caFree;
}

// Posts an item that is still being inserted or edited, and does nothing when the dataset is
// closed or only browsing. Call it before anything that saves, reloads or moves the rule.
void TfmOperacaoRegra::SalvaItemPendente()
{
    if (Itens().Active() && Itens().State() != db::DataSetState::dsBrowse)
        Itens().Post();
}

void TfmOperacaoRegra::bbNovoClick()
{
    dmGlobal->InserirRegistro(Regra());
    ui_->dbedDescricao->setFocus();
}

void TfmOperacaoRegra::bbSalvarClick()
{
    // The item goes first, so that the confirmation at the end covers it along with the rule.
    SalvaItemPendente();
    dmGlobal->SalvarAlteracoes(Regra());
    // the items posted since the rule was last saved are kept with it
    dmGlobal->ConfirmaRetendo();
}

void TfmOperacaoRegra::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Regra()); }
void TfmOperacaoRegra::bbExcluirClick() { dmGlobal->ExcluirRegistro(Regra()); }

// Takes "<" or ">" as direction and searches from the current code, or from 0 when no rule is
// loaded. An empty answer means there is no neighbour, and the current rule stays.
void TfmOperacaoRegra::Navega(const QString& direcao)
{
    SalvaItemPendente();
    const QString atual = Regra().Active() && !Regra().IsEmpty() ? Regra().FieldByName("ORCODIGO").AsString() : "0";
    const QString codigo = dmGlobal->RegistroAnteriorProximo("afvc10or", "orCodigo", direcao, "orCodigo", atual);
    if (!codigo.isEmpty())
        dmOut->CarregaOperacaoRegra(codigo.toInt());
}

void TfmOperacaoRegra::sbAnteriorClick() { Navega("<"); }
void TfmOperacaoRegra::sbProximoClick() { Navega(">"); }

void TfmOperacaoRegra::sbPesqClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpOperacaoRestricao, codigo, r2, r3, "orCodigo") && !codigo.isEmpty())
        dmOut->CarregaOperacaoRegra(codigo.toInt());
}

void TfmOperacaoRegra::sbPesqCFClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpCFiscal, codigo, r2, r3, "CODIGO") || codigo.isEmpty())
        return;
    // A rule already being inserted or edited accepts the value as it is; only a browsing one has
    // to be switched to edit. The choice stays pending until the rule is saved.
    if (Regra().State() == db::DataSetState::dsBrowse)
        Regra().Edit();
    Regra().FieldByName("FLCODIGO").SetAsFloat(codigo.toDouble());
}

void TfmOperacaoRegra::sbEstadosClick()
{
    if (MostraPergunta("Tem certeza de que deseja inserir todas UFs na regra corrente?", {"Sim", "Não"}) != "Sim")
        return;
    // Posted outside the unit below, so a failure while adding the states does not belong to the
    // same step as the user's own item.
    SalvaItemPendente();
    dmGlobal->UmaUnidade("SP_PREENCHEESTADOS", [] {
        for (const QString& uf : sUF) {
            // Only the state is filled in here. Unlike in DuplicarRegraFiscal, the datasets' post
            // handlers stay active for these rows.
            Itens().Append();
            Itens().FieldByName("ORITUFDESTINO").SetAsString(uf);
            Itens().Post();
        }
    });
}

// Links classifications to the current rule. Pending changes are saved first, so the rule's code
// is settled before it is handed over, and the label is recoloured afterwards because the links
// may have changed.
void TfmOperacaoRegra::Label5Click()
{
    SalvaItemPendente();
    if (Regra().Active() && Regra().State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(Regra());
    const int regra = Regra().Active() && !Regra().IsEmpty() ? Regra().FieldByName("ORCODIGO").AsInteger() : 0;
    if (regra < 1)
        MostraAviso("Você deve selecionar um cadastro de regra primeiro.", true);
    dmOut->CadastraRegraXncm(regra);
    VerificaQtdClassRegra();
}

void TfmOperacaoRegra::VerificaQtdClassRegra()
{
    const int regra = Regra().Active() && !Regra().IsEmpty() ? Regra().FieldByName("ORCODIGO").AsInteger() : 0;
    // Without a rule the first test fails and no count query is sent.
    const bool tem = regra > 0 &&
                     dmGlobal->CarregaNumeroInteiro("count(*)", "AFVC10ORCF", "where ORCODIGO = " + QString::number(regra)) > 0;
    QPalette p = ui_->Label5->palette();
    // The normal colour comes from the form's palette, since the label's own may still be red from
    // the previous rule.
    p.setColor(QPalette::WindowText, tem ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    ui_->Label5->setPalette(p);
}

void TfmOperacaoRegra::sbCadastroCTClick() { AbreCadastroCondicaoTriburatia(); }

void TfmOperacaoRegra::btnDuplicaCadastroClick()
{
    if (MostraPergunta("Deseja duplicar o cadastro de regras fiscais?", {"Sim", "Não"}) != "Sim")
        return;
    // DuplicarRegraFiscal reloads the source by its code, so edits still held in the datasets have
    // to be saved first to be part of the copy.
    SalvaItemPendente();
    dmGlobal->SalvarAlteracoes(Regra());
    if (!Regra().Active() || Regra().IsEmpty())
        MostraAviso("Você deve selecionar um cadastro de regra primeiro.", true);
    DuplicarRegraFiscal(Regra().FieldByName("ORCODIGO").AsInteger());
    ui_->dbedDescricao->setFocus();
}

void TfmOperacaoRegra::btnReplicarColunaClick()
{
    // An open replication window is reused; a new one is created only while the global pointer is
    // null.
    if (!fmReplicaRegraColuna) {
        fmReplicaRegraColuna = new TfmReplicaRegraColuna();
        fmReplicaRegraColuna->BindGlobal(&fmReplicaRegraColuna);
    }
    fmReplicaRegraColuna->Show();
}

// Chooses the search by field name. The prefix test covers OFCODIGO, OFCODIGOENTRADA,
// OFCODIGOFISICA and the condition fields such as OFCODIGOCT07; other columns do nothing.
void TfmOperacaoRegra::dbgdOperacaoRegraEditButtonClick(ui::GridColumn& coluna)
{
    const QString campo = coluna.FieldName.toUpper();
    QString codigo, r2, r3;
    bool escolhido = false;
    if (campo == "MGCODIGO")
        escolhido = SelecionaPesquisaGeral(TTipoPesquisa::tpMensagem, codigo, r2, r3, "CODIGO");
    else if (campo.startsWith("OFCODIGO"))
        escolhido = SelecionaPesquisaGeral(TTipoPesquisa::tpOperacao, codigo, r2, r3, "cod_op");
    else
        return;
    if (!escolhido)
        return;
    // The item enters edit only after a choice was made, so a cancelled search leaves it
    // untouched. The value is not posted here.
    if (Itens().State() == db::DataSetState::dsBrowse)
        Itens().Edit();
    Itens().FieldByName(coluna.FieldName).SetAsString(codigo);
}

void TfmOperacaoRegra::AbreOperacaoDaColuna()
{
    ui::GridColumn* c = ui_->dbgdOperacaoRegra->CurrentColumn();
    // Needs a current operation column and at least one item; otherwise the shortcut has no
    // effect.
    if (!c || !c->FieldName.toUpper().startsWith("OFCODIGO") || !Itens().Active() || Itens().IsEmpty())
        return;
    const QString codigo = Itens().FieldByName(c->FieldName).AsString().trimmed();
    if (codigo.isEmpty())
        return;
    ExecutarItemPrincipal("miPrincFaturamentoCadOperacao");
    // the register opens through the event loop: position it once it is there
    QTimer::singleShot(500, [codigo] { ui::Guard([&] { CarregaOperacaoTransacao(codigo, {}, {}); }); });
}

// Answering true marks the key as handled. Only the Ctrl bit is tested, so Ctrl+Shift+O works as
// well, and the grid itself must have the focus.
bool TfmOperacaoRegra::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_O && (event->modifiers() & Qt::ControlModifier) &&
        ui_->dbgdOperacaoRegra->hasFocus()) {
        AbreOperacaoDaColuna();
        return true;
    }
    return false;
}
