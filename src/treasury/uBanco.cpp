// The bank account register window over quBanco.
#include "treasury/uBanco.h"
#include "treasury/uBancoAjuda.h"
#include "treasury/uBancoCampos.h"
#include "treasury/uBancoNormaliza.h"
#include "treasury/uBancoValidacao.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaGeral.h"
#include "ui_uBanco.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <optional>
#include <utility>

// Edits the bank accounts of dmFinanceiro's quBanco in a tabbed window whose captions, masks and
// lists come from tables. Dataset events reach dsBancoDataChange through an observer, and it works
// out again which tabs, captions and CNAB options suit the current account. Saving, or opening one
// of the two settings pages, runs ValidaBanco, which may itself switch the page. Moving,
// searching, printing and closing first save pending edits. The code of a stored account changes
// only through TrocaCodigoBanco, which also rewrites the tables that refer to it.
TfmBanco* fmBanco = nullptr;

using namespace banco;

namespace {

// The constant exists for its initializer, which registers the window under its class name during
// static initialization; the constructor names it only to keep it in use.
const bool bcoJanelaRegistrada = [] {
    RegistrarJanelaModulo("TfmBanco", fmBanco);
    return true;
}();

// Needs the data module to exist. Code that can run without it, such as the destructor and
// FormShow, tests dmFinanceiro() before coming here.
db::Query& bcoBancos() { return dmFinanceiro()->quBanco; }

// The tables that name an account by its code, in the order they are rewritten; then the satellites.
struct bcoReferencia {
    const char* tabela;
    const char* coluna;
    const char* condicao;   // more than the code, where the column names other records too
};
// Both the key change and the instruction list are built from these rows, so a further table that
// stores account codes needs only a row here. The last row is the account table itself: accounts
// linked to the renamed one follow it to the new code.
const bcoReferencia bcoReferencias[] = {
    {"acpc6001", "CODIGO_BANCO", ""},      {"acrc5001", "NUMERO_DO_BANCO", ""}, {"aatc05ac", "bcCodigo", ""},
    {"avec8501", "bcCodigo", ""},          {"acem1401", "bcCodigo", ""},        {"augc0301", "COBRANCA", ""},
    {"augc09re", "codigo_banco", ""},      {"augc0501", "FBCO_CRED", ""},
    {"AUGC70FT", "FTCODIGO", " and FTID = 'B'"},   // the logo, not the other pictures of the code
    {"AUGC0901TV", "BCCODIGO", ""},        {"AUGC09CL", "BCCODIGO", ""},        {"AUGC72ID", "CODIGOBANCO", ""},
    {"AUGC0901", "BCCODIGOVINCULADO", ""},
};

QString bcoTrocaSQL(const bcoReferencia& r)
{
    // The logo row gives "update AUGC70FT set FTCODIGO = :NOVO where FTCODIGO = :ANTIGO and FTID =
    // 'B'". Table and column names must be part of the text, since SQL parameters stand only for
    // values; the two codes are passed as parameters.
    return QString("update %1 set %2 = :NOVO where %2 = :ANTIGO%3").arg(r.tabela, r.coluna, r.condicao);
}

// Lists the statements through the same function that TrocaCodigoBanco executes them with, so the
// list and the real updates cannot drift apart.
const RegistroInstrucoes bcoInstrucoes{"TfmBanco", [] {
    QStringList r;
    for (const bcoReferencia& x : bcoReferencias)
        r << bcoTrocaSQL(x);
    return r;
}};

// The page a control sits on, by the page widget it belongs to.
Pagina bcoPaginaDe(const Ui::TfmBanco& u, const QWidget* w)
{
    const std::pair<const QWidget*, Pagina> paginas[] = {
        {u.tsCadastro, Pagina::Cadastro},       {u.tsCANB, Pagina::CnabOutros},  {u.tsContasCtb, Pagina::Contabil},
        {u.tsBoleto, Pagina::Boleto},           {u.TbConfigBoleto, Pagina::ConfigBoleto},
        {u.TbCnab, Pagina::ConfigCnab},
    };
    for (const auto& [pagina, p] : paginas)
        if (pagina->isAncestorOf(w))
            return p;
    // A control under none of the six pages counts as Topo.
    return Pagina::Topo;
}

// ---------------------------------------------------------------- page choice and captions as data
struct bcoLegendaBoleto {
    Banco banco;
    const char* aba;
    const char* operacao;   // the caption beside BCCODOPERACAOCONTA, where the bank names it
};
// dsBancoDataChange takes the first row whose model fits the account. An empty operacao keeps the
// general caption "Operação".
const bcoLegendaBoleto bcoLegendasBoleto[] = {
    {Banco::Santander, "Config. Boleto Santander", ""}, {Banco::CaixaSICOB, "Config. Boleto Caixa SICOB", ""},
    {Banco::CaixaSIGCB, "Config. Boleto Caixa SIGCB", ""}, {Banco::BB, "Config. Boleto BB", ""},
    {Banco::Banrisul, "Config. Boleto Banrisul", ""},   {Banco::Itau, "Config. Boleto Itaú", ""},
    {Banco::HSBC, "Config. Boleto HSBC", ""},           {Banco::Sicredi, "Config. Boleto Sicredi", ""},
    {Banco::Unicred, "Config. Boleto Unicredi", "Singular"}, {Banco::Sicoob, "Config. Boleto Sicoob", "Modalid."},
    {Banco::Bradesco, "Config. Boleto Bradesco", "CIP"},
};

// The extras of "Config CNAB" by their columns.
constexpr const char* bcoSegR = "BCCNABSEGMENTOR";
constexpr const char* bcoSegS = "BCCNABSEGMENTOS";
constexpr const char* bcoObsCR = "BCCNABIMPCROBS";
constexpr const char* bcoEmail = "BCCNABENVIAEMAIL";
constexpr const char* bcoSegMulta = "BCCNABSEGMENTOMULTA";
// dsBancoDataChange hides this whole set before it shows what the account needs. An option named
// in bcoLegendasCnab but absent here would stay visible once shown.
const char* const bcoExtras[] = {bcoEmail, bcoSegR, bcoSegS, bcoObsCR, bcoSegMulta};

struct bcoLegendaLayout {
    // Read as a set of one-character codes: "12" fits layout "1" and layout "2".
    const char* layouts;   // the layouts of the row; "*" every other one
    const char* aba;
    std::vector<const char*> extras;
    bool convenioBB = false;       // the caption then follows the agreement's width
    bool officeBanking = false;
};
struct bcoLegendaCnab {
    Banco banco;
    bool soNumero;                 // the bank's number alone decides (Santander)
    std::vector<const char*> extrasSempre;
    std::vector<bcoLegendaLayout> layouts;
};
const std::vector<bcoLegendaCnab>& bcoLegendasCnab()
{
    // The rows are filled by position: the fourth value of a layout is convenioBB and the fifth
    // officeBanking, so Banrisul's "false, true" sets only the latter.
    static const std::vector<bcoLegendaCnab> l{
        {Banco::Santander, true, {}, {{"0", "Config. CNAB Santander 240", {bcoSegR}}, {"1", "Config. CNAB Santander 400", {}}}},
        {Banco::CaixaSIGCB, false, {},
         {{"0", "Config. CNAB Caixa SIGCB 240", {bcoSegR}}, {"1", "Config. CNAB SIGCB 400", {}}}},
        {Banco::CaixaSICOB, false, {},
         {{"0", "Config. CNAB Caixa SICOB 240", {}}, {"1", "Config. CNAB Caixa SICOB 400", {}}}},
        {Banco::BB, false, {},
         {{"1", "Config. CNAB BB 400", {bcoSegMulta}, true}, {"0", "Config. CNAB BB 240", {bcoSegR, bcoObsCR}}}},
        {Banco::Banrisul, false, {},
         {{"1", "Config. CNAB Banrisul 400", {}, false, true}, {"0", "Config. CNAB Banrisul 240", {bcoSegR, bcoSegS}}}},
        {Banco::Itau, false, {bcoEmail},
         {{"1", "Config. CNAB Itaú 400", {}}, {"2", "Config. CNAB Itaú 400 com Msg", {bcoObsCR}},
          {"*", "Config. CNAB Itaú 240", {}}}},
        {Banco::Bradesco, false, {}, {{"1", "Config. CNAB Bradesco 400", {}}, {"0", "Config. CNAB Bradesco 240", {bcoSegR}}}},
        {Banco::HSBC, false, {}, {{"12", "Config. CNAB HSBC 400", {}}, {"0", "Config. CNAB HSBC 240", {}}}},
        {Banco::Sicredi, false, {}, {{"1", "Config. CNAB Sicredi 400", {}}}},
        {Banco::Unicred, false, {}, {{"0", "Config. CNAB Unicred 240", {}}}},
        {Banco::Sicoob, false, {}, {{"0", "Config. CNAB SICOOB 240", {}}}},
    };
    return l;
}

// ---------------------------------------------------------------- key change
void bcoExecuta(const QString& sql, const QString& antigo, const QString& novo)
{
    // The query is shared through dmGlobal, so whatever it held is closed first. The text is set
    // before the parameters because they are found by the names in it.
    db::Query& q = dmGlobal->quExec;
    q.Close();
    q.SetSQLText(sql);
    q.ParamByName("NOVO").SetValue(novo);
    q.ParamByName("ANTIGO").SetValue(antigo);
    q.ExecSQL();
}

} // namespace

// quBanco must stand on the account antigo when this is called: the updates go by the code, but
// the account itself is edited as the current record. References and account are changed inside
// one UmaUnidade call, and a failure in one of them leaves as an exception.
void TrocaCodigoBanco(const QString& antigo, const QString& novo)
{
    TraceScope t("[TfmBanco.TrocaCodigoBanco]");
    db::Query& q = bcoBancos();
    try {
        dmGlobal->UmaUnidade("TrocaCodigoBanco", [&] {
            for (const bcoReferencia& r : bcoReferencias)
                bcoExecuta(bcoTrocaSQL(r), antigo, novo);
            // the account itself last, through its dataset, so that its save rules and audit row apply
            q.Edit();
            q.FieldByName("CODIGO_BANCO").SetAsString(novo);
            q.Post();
        });
    } catch (...) {
        // A failed Post leaves the record in edit state with the new code in it. Cancelling brings
        // back the stored code before the error goes on to the caller.
        if (q.Active() && q.State() != db::DataSetState::dsBrowse)
            q.Cancel();
        throw;
    }
}

// ---------------------------------------------------------------- the window
struct TfmBanco::Impl {
    struct Observador final : db::DataSetObserver {
        TfmBanco* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field*) override
        {
            // Only events that can change the record shown or the dataset's state pass. The
            // handler runs under Guard, so its own error does not break into the dataset operation
            // that sent the event.
            if (ev == db::DataEvent::RecordChange || ev == db::DataEvent::DataSetScroll ||
                ev == db::DataEvent::ActiveChange || ev == db::DataEvent::UpdateState ||
                ev == db::DataEvent::DataSetChange)
                ui::Guard([this] { janela->dsBancoDataChange(); });
        }
    } observador;
    AlvoValidacao alvo;
    bool selecionandoPagina = false;   // a check showing its page runs no further check
    // True from one activation of the window until it is deactivated, so repeated activation
    // events run FormActivate once.
    bool ativo = false;
    // Set as the last step of the constructor. It stays false when there is no data module, and
    // then event() does not touch the dataset.
    bool criada = false;
};

TfmBanco::TfmBanco(QWidget* parent)
    : ui::Form("fmBanco", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmBanco>())
{
    (void)bcoJanelaRegistrada;
    ui_->setupUi(this);
    SetCaption("Viz09 - Cadastro Contas de Bancos");
    DefaultCloseAction = ui::CloseAction::caFree;
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    SetStayOnTop(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    SetClientSize(918, 672);
    setFixedSize(918, 672);   // single border: the size is the form's

    d->alvo.form = this;
    d->alvo.paginaConfigVisivel = [this] {
        QWidget* atual = ui_->pCCadastro->currentWidget();
        return atual == ui_->TbConfigBoleto || atual == ui_->TbCnab;
    };
    // setCurrentWidget emits currentChanged before it returns, which calls pCCadastroChange.
    // Without the flag around it, the check that asked for the page would start again from inside
    // itself.
    d->alvo.selecionaPagina = [this](int tag) {
        d->selecionandoPagina = true;
        ui_->pCCadastro->setCurrentWidget(tag == TagConfigBoleto ? ui_->TbConfigBoleto : ui_->TbCnab);
        d->selecionandoPagina = false;
    };

    ui::OnClick(ui_->bbnovo, this, [this] { bbnovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->BBrEL, this, [this] { BBrELClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntProxClick(false); });
    ui::OnClick(ui_->sbProx, this, [this] { sbAntProxClick(true); });
    ui::OnClick(ui_->bbPesq, this, [this] { bbPesqClick(); });
    ui::OnClick(ui_->sbProxNum, this, [this] { sbProxNumClick(); });
    ui::OnClick(ui_->sbFoto, this, [this] { sbFotoClick(); });
    ui::OnClick(ui_->sbDraveCreator, this, [this] { sbDraveCreatorClick(); });
    ui::OnClick(ui_->sbFormasPGTO, this, [this] { sbFormasPGTOClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbPesqCli, this, [this] { sbPesqCliClick(); });
    ui::OnClick(ui_->BtPesqContaVinculada, this, [this] { BtPesqContaVinculadaClick(); });
    ui::Connect(ui_->pCCadastro, &QTabWidget::currentChanged, this, [this](int) { pCCadastroChange(); });
    // merros is shown exactly while it holds text; meErro2 always
    ui::Connect(ui_->merros, &QPlainTextEdit::textChanged, this,
                [this] { ui_->merros->setVisible(!ui_->merros->toPlainText().isEmpty()); });
    for (QLabel* l : {ui_->Label1, ui_->Label109})
        tesouraria::AoClicar(l, [this] { Label1Click(); });
    LigaAjudaBanco(*this);

    // the settings edits format on leaving and filter what is typed
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) {
        const Pagina p = bcoPaginaDe(*ui_, e);
        if (p == Pagina::ConfigBoleto || p == Pagina::ConfigCnab || p == Pagina::CnabOutros)
            e->installEventFilter(this);
        // Columns that ColunaDe does not know give null, and their edits keep the settings of the
        // form.
        if (const ColunaBanco* c = ColunaDe(e->property("dataField").toString())) {
            if (*c->mascara)
                e->DefaultMask = QString::fromLatin1(c->mascara);
            // The column's own input limit comes before its size: with limite 0 and tamanho 10 the
            // edit takes 10 characters. When both are 0 no limit is set.
            const int limite = c->limite ? c->limite : c->tamanho;
            if (limite > 0)
                e->setMaxLength(limite);
        }
    }
    for (ui::DBCheckBox* b : findChildren<ui::DBCheckBox*>())
        if (const ColunaBanco* c = ColunaDe(b->property("dataField").toString())) {
            // The stored codes for checked and unchecked are in place before BindFields ties the
            // boxes to the record.
            b->ValueChecked = QString::fromLatin1(c->marcado);
            b->ValueUnchecked = QString::fromLatin1(c->desmarcado);
        }
    // Without the data module the window stops here: no lists, no bound fields and no observer.
    if (!dmFinanceiro())
        return;
    PreparaListas();
    BindFields({&bcoBancos()});
    // The observer calls through this pointer, so it is set before the observer is added.
    d->observador.janela = this;
    bcoBancos().AddObserver(&d->observador);
    // FormCreate
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // Comes after the saved window settings are loaded, so the window opens on the register page
    // whatever they hold.
    ui_->pCCadastro->setCurrentWidget(ui_->tsCadastro);
    d->criada = true;
}

TfmBanco::~TfmBanco()
{
    // quBanco belongs to the data module and can outlive this window, while the observer is freed
    // with d. Left in the list, it would be called after its memory is gone.
    if (dmFinanceiro())
        bcoBancos().RemoveObserver(&d->observador);
}

int TfmBanco::TagPaginaValidada() const { return d->alvo.TagPaginaValidada; }

// Gives the fields their labels and the combo boxes their items. It runs in the constructor and
// again after AbreTodasContas, since the labels can be set only while the dataset is open.
void TfmBanco::PreparaListas()
{
    db::Query& q = bcoBancos();
    if (q.Active())
        for (const ColunaBanco& c : ColunasBanco())
            if (db::Field* f = q.FindField(QLatin1String(c.nome)); f && *c.rotulo)
                f->DisplayLabel = QString::fromUtf8(c.rotulo);
    for (ui::DBComboBox* cb : findChildren<ui::DBComboBox*>()) {
        const ColunaBanco* c = ColunaDe(cb->property("dataField").toString());
        if (!c)
            continue;
        // The page counts as well as the column, so the same column may offer different items on
        // two pages.
        const QStringList itens = ItensDaPagina(*c, bcoPaginaDe(*ui_, cb));
        // the lists the data module reads back itself get the item text; the others the stored code
        if (c->gravacao == Gravacao::AntesDoHifen || QLatin1String(c->nome) == QLatin1String("BCCNABIDTITULO")) {
            cb->SetItems(itens);
            continue;
        }
        // codigos runs parallel to itens: the code at a position is what the text at that position
        // stands for, so both lists must keep the same length and order.
        QStringList codigos;
        for (const QString& i : itens)
            codigos << CodigoDoItem(*c, i).toString();
        cb->SetItems(itens, codigos);
    }
}

bool TfmBanco::event(QEvent* e)
{
    if (d->criada && e->type() == QEvent::WindowActivate && !d->ativo) {
        d->ativo = true;
        ui::Guard([this] { FormActivate(); });
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Forgetting the activation here makes FormActivate run again when the user comes back
        // from another window; it opens the dataset only if it was closed meanwhile.
        d->ativo = false;
    }
    return ui::Form::event(e);
}

void TfmBanco::FormActivate()
{
    if (!bcoBancos().Active())
        bcoBancos().Open();
}

void TfmBanco::FormShow()
{
    if (!dmFinanceiro())
        return;
    AbreTodasContas();
    // Called directly so that tabs and captions are right for the first display, without relying
    // on an event from the opening.
    dsBancoDataChange();
}

// The register lists the inactive accounts too: the data module's active-only rule is left out for this open
// and put back, so other windows keep seeing active accounts only.
void TfmBanco::AbreTodasContas()
{
    db::Query& q = bcoBancos();
    if (!q.UpdateObject)
        q.Open();   // the rule prepares the statements the register writes with
    q.Close();
    // exchange takes the rule out and leaves an empty one in a single step. Both ways out below
    // put it back, because the query is shared and a lost rule would show inactive accounts
    // elsewhere.
    const auto regra = std::exchange(q.BeforeOpen, nullptr);
    try {
        TdmGlobal::LimpaFiltro(q);
        q.Open();
    } catch (...) {
        q.BeforeOpen = regra;
        throw;
    }
    q.BeforeOpen = regra;
    PreparaListas();
}

void TfmBanco::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmFinanceiro())
        return;
    // Saving comes before Close, which ends the edit. When saving raises, the dataset is not
    // closed here and the window settings are not written.
    dmGlobal->SalvarAlteracoes(bcoBancos());
    bcoBancos().Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// Called when another account becomes current or edits are dropped, so that marks from the last
// check do not stay on fields they no longer describe. Tag 0 means there is no checked page to
// clear.
void TfmBanco::LimpaMarcas()
{
    if (d->alvo.TagPaginaValidada != 0)
        MarcaFundoVermelho(d->alvo, {}, {}, true);
}

void TfmBanco::bbnovoClick()
{
    dmGlobal->InserirRegistro(bcoBancos());
    // A disabled control cannot take the focus, so the code field is enabled before setFocus.
    ui_->dbedCodigo->setEnabled(true);
    ui_->dbedCodigo->setFocus();
}

void TfmBanco::bbSalvarClick()
{
    db::Query& q = bcoBancos();
    // a refusal of the record's own save rules still lets the checks show the settings; a database error does not
    bool recusado = false;
    const auto regra = q.BeforePost;
    // The wrapper runs the rule that was there and notes when that rule itself aborted, then
    // passes the abort on so that the post still stops. An abort raised elsewhere in the save
    // leaves recusado false, and the checks are then not run.
    q.BeforePost = [&recusado, regra](db::DataSet& ds) {
        try {
            if (regra)
                regra(ds);
        } catch (const db::EAbort&) {
            recusado = true;
            throw;
        }
    };
    try {
        dmGlobal->SalvarAlteracoes(q);
    } catch (const db::EAbort&) {
        q.BeforePost = regra;
        if (recusado)
            ValidaBanco();
        throw;
    }
    q.BeforePost = regra;
    ValidaBanco();
}

void TfmBanco::ValidaBanco()
{
    // The date is taken anew for each check, so a window left open past midnight does not check
    // against yesterday.
    d->alvo.hoje = QDate::currentDate();
    // The namespace must be written out: inside the class the plain name means this method.
    banco::ValidaBanco(bcoBancos(), d->alvo);
}

void TfmBanco::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(bcoBancos());
    LimpaMarcas();
}

void TfmBanco::bbExcluirClick()
{
    dmGlobal->ExcluirRegistro(bcoBancos());
    LimpaMarcas();
}

void TfmBanco::sbAntProxClick(bool proximo)
{
    // When the save raises, the cursor does not move and the user stays on the account with the
    // problem.
    dmGlobal->SalvarAlteracoes(bcoBancos());
    if (proximo)
        bcoBancos().Next();
    else
        bcoBancos().Prior();
    LimpaMarcas();
}

void TfmBanco::bbPesqClick()
{
    dmGlobal->SalvarAlteracoes(bcoBancos());
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpBanco, codigo, r2, r3, "codigo_banco"))
        return;
    // The reopening drops the filter and the active-only rule, so the chosen account can be found
    // even when the previous view left it out. It also closes the dataset, which is why pending
    // edits were saved above; a cancelled search returns without it.
    AbreTodasContas();
    tesouraria::Localiza(bcoBancos(), "CODIGO_BANCO", codigo);
}

void TfmBanco::sbProxNumClick()
{
    // A free code is meant for a new account: an insertion under way is used, otherwise one is
    // begun first, so a stored account's code is not overwritten.
    if (!tesouraria::Inserindo(bcoBancos()))
        bbnovoClick();
    bcoBancos().FieldByName("CODIGO_BANCO").SetText(
        dmGlobal->CodigoCadastralDisponivel("codigo_banco", "Augc0901", "000", 999, "", false));
}

void TfmBanco::Label1Click()
{
    db::Query& q = bcoBancos();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Deseja alterar código chave do banco?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> novo = ui::interaction().PromptText("Novo código", "Informe o novo código do banco:");
    // No value means the prompt was cancelled, and nothing has been changed by then.
    if (!novo)
        return;
    if (novo->size() > 3 || dmGlobal->ContadorDados("CODIGO_BANCO", "augc0901", *novo) > 0)
        MostraAviso("Banco já cadastrado ou código inválido.", true);
    // what the user sees is what is rewritten
    dmGlobal->SalvarAlteracoes(q);
    // Read after the save, so it is the code as stored, which the other tables refer to.
    const QString antigo = q.FieldByName("CODIGO_BANCO").AsString();
    try {
        TrocaCodigoBanco(antigo, *novo);
    } catch (const db::EAbort&) {
        // An abort is passed on without an error message, unlike the other exceptions below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBanco.Label1Click", e);
        MostraErro(TraduzirExcecao(e));
    }
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmBanco::BBrELClick()
{
    dmGlobal->SalvarAlteracoes(bcoBancos());
    tesouraria::RelatorioCadastro(bcoBancos(), "quBanco", "Cadastro de Bancos", "Uso Geral", "Viz09",
                                  {{"Código", "codigo_banco", 16}, {"Nome", "nome_banco", 60},
                                   {"Agência", "cod_agencia", 18}, {"Nome Agência", "nome_agencia", 40},
                                   {"Conta", "NUMERO_CONTA_CORRENTE", 24}});
}

void TfmBanco::sbFotoClick()
{
    dmGlobal->SalvarAlteracoes(bcoBancos());
    // "B" is the same mark that the AUGC70FT row of bcoReferencias filters by; the two must agree
    // for the logo to follow a key change.
    dmGlobal->InserirImagem("ftFoto", bcoBancos().FieldByName("CODIGO_BANCO").AsString(), "B", 0, dmParceiros->quFoto,
                            "Logotipo do Banco");
}

void TfmBanco::sbDraveCreatorClick()
{
    db::Query& q = bcoBancos();
    AbrirFormDinamica("AUGC0901", {"CODIGO_BANCO", "COD_AGENCIA"}, {"Código Banco", "Código Agência"},
                      {q.FieldByName("CODIGO_BANCO").AsString(), q.FieldByName("COD_AGENCIA").AsString()}, false);
}

void TfmBanco::sbFormasPGTOClick() { MostrarBancoFormasPagamento(dmFinanceiro()->quBancoTabVenc); }

void TfmBanco::sbPesquisaClick()
{
    // the choice is only shown: the user types the number into the account field
    if (MostraPergunta("Deseja pesquisar Contas Contábeis ou Histórico?", {"Contas", "Histórico"}) == "Contas") {
        QString conta, texto;
        pacotes::SelecionaCtbConta(conta, texto);
        return;
    }
    QString r1, r2, r3;
    SelecionaPesquisaGeral(tpCtbHistorico, r1, r2, r3, "hcDescricao", "hcDescricao", "hcCodigo");
}

void TfmBanco::sbPesqCliClick()
{
    tesouraria::EmEdicao(bcoBancos());
    QString nome, codigo, tipo;
    if (SelecionaCliente(nome, codigo, tipo, false))
        bcoBancos().FieldByName("BCCLCODIGO").SetAsString(codigo);
}

void TfmBanco::BtPesqContaVinculadaClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpBanco, codigo, r2, r3, "codigo_banco"))
        return;
    // The record must be in edit or insert state before a field is set. Doing this after the
    // search means that a cancelled choice leaves the record as it was.
    tesouraria::EmEdicao(bcoBancos());
    bcoBancos().FieldByName("BCCODIGOVINCULADO").SetAsString(codigo);
}

void TfmBanco::pCCadastroChange()
{
    // Does nothing while a check is switching the page itself, nor while there is no open dataset
    // to check.
    if (d->selecionandoPagina || !dmFinanceiro() || !bcoBancos().Active())
        return;
    QWidget* atual = ui_->pCCadastro->currentWidget();
    if (atual == ui_->TbConfigBoleto || atual == ui_->TbCnab)
        ValidaBanco();
}

// Rebuilds everything that depends on the current account, starting from a neutral state: options
// hidden and default captions set, then whatever fits is shown. It runs on scrolling and state
// changes as well as on show, so it must give the same result however often it is called. With an
// empty dataset both settings tabs are hidden.
void TfmBanco::dsBancoDataChange()
{
    if (!dmFinanceiro())
        return;
    db::Query& q = bcoBancos();
    const bool aberto = q.Active() && !q.IsEmpty();
    // the code is typed only while a new account is inserted; stored codes change through the key change
    ui_->dbedCodigo->setEnabled(tesouraria::Inserindo(q));
    const QString opcao = dmGlobal->ParamEmpresa("UGBOLETODIFERENTE");
    // The company parameter decides which settings pages can appear: "A" allows the payment slip
    // page only, "V" allows that page and the CNAB page, and other values allow neither.
    const bool boleto = opcao == "A" || opcao == "V";
    bool modeloConhecido = false, numeroConhecido = false;
    for (const IdentidadeBanco& b : BancosIdentificados()) {
        // aberto is tested first because the model and number are read from the current record,
        // which an empty dataset does not have.
        modeloConhecido = modeloConhecido || (aberto && EhModelo(q, b.banco));
        numeroConhecido = numeroConhecido || (aberto && EhNumero(q, b.banco));
    }
    QTabWidget& abas = *ui_->pCCadastro;
    const int iBoleto = abas.indexOf(ui_->TbConfigBoleto), iCnab = abas.indexOf(ui_->TbCnab);
    abas.setTabVisible(iBoleto, boleto && modeloConhecido);
    abas.setTabVisible(iCnab, opcao == "V" && numeroConhecido);
    // Finds the option by the column it is bound to. A column without a check box on the page
    // gives null, and mostra then does nothing.
    auto extra = [this](const char* coluna) -> QWidget* {
        for (ui::DBCheckBox* b : ui_->TbCnab->findChildren<ui::DBCheckBox*>())
            if (b->property("dataField").toString() == QLatin1String(coluna))
                return b;
        return nullptr;
    };
    auto mostra = [&extra](const char* coluna, bool sim) {
        if (QWidget* w = extra(coluna)) {
            w->setVisible(sim);
            w->setEnabled(sim);
        }
    };
    // Options shown for the previous account are cleared before the early returns below, so they
    // cannot stay visible for an account without them.
    for (const char* c : bcoExtras)
        mostra(c, false);
    ui_->Label139->setText("Cód. Conv. Comp.");
    if (!aberto)
        return;
    if (boleto) {
        // The default is set first, so going from a bank with its own term, such as Unicred's
        // "Singular", to one without brings "Operação" back.
        ui_->LbOperacao->setText("Operação");
        for (const bcoLegendaBoleto& l : bcoLegendasBoleto)
            if (EhModelo(q, l.banco)) {
                abas.setTabText(iBoleto, QString::fromUtf8(l.aba));
                if (*l.operacao)
                    ui_->LbOperacao->setText(QString::fromUtf8(l.operacao));
                break;
            }
    }
    if (opcao != "V")
        return;
    const QString layout = Layout(q);
    for (const bcoLegendaCnab& b : bcoLegendasCnab()) {
        // Most banks must fit by model and number; a row with soNumero set asks for the number
        // only.
        if (!(b.soNumero ? EhNumero(q, b.banco) : EhModeloENumero(q, b.banco)))
            continue;
        // the first bank that holds decides, even when its layout sets nothing
        for (const char* c : b.extrasSempre)
            mostra(c, true);
        // An exact layout wins over "*", wherever the rows stand. For Itaú, "2" gives "Config.
        // CNAB Itaú 400 com Msg", while "0" fits no exact row and falls to "*", the 240 caption.
        // The size test is needed because contains() is true for an empty text, so an account
        // without a layout would otherwise fit the first row.
        const bcoLegendaLayout* escolhida = nullptr;
        for (const bcoLegendaLayout& l : b.layouts)
            if (*l.layouts != '*' && layout.size() == 1 && QString::fromLatin1(l.layouts).contains(layout)) {
                escolhida = &l;
                break;
            }
        for (const bcoLegendaLayout& l : b.layouts)
            if (!escolhida && *l.layouts == '*')
                escolhida = &l;
        if (!escolhida)
            break;
        QString aba = QString::fromUtf8(escolhida->aba);
        if (escolhida->convenioBB) {
            // 123456 gives the caption with 6 positions and 1234567 the one with 7. Zero, a longer
            // number or the -1 for text that is no number keeps "Config. CNAB BB 400".
            const qint64 convenio = InteiroOu(Texto(q, "CONTA_CNAB"), -1);
            if (convenio >= 1 && convenio <= 999999)
                aba = "Config. CNAB BB 400 6 Posições";
            else if (convenio >= 1000000 && convenio <= 9999999)
                aba = "Config. CNAB BB 400 7 Posições";
        }
        abas.setTabText(iCnab, aba);
        for (const char* c : escolhida->extras)
            mostra(c, true);
        if (escolhida->officeBanking)
            ui_->Label139->setText("Office Banking");
        break;
    }
}

void TfmBanco::CampoSaiu(QWidget* edit)
{
    auto* e = dynamic_cast<ui::DBEdit*>(edit);
    if (!e || !dmFinanceiro())
        return;
    // Page and column together choose the formatting, so the edit itself holds no rule of its own.
    NormalizaAoSair(bcoBancos(), bcoPaginaDe(*ui_, e), e->property("dataField").toString());
}

bool TfmBanco::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QWidget*>(o);
    if (edit && dmFinanceiro() && bcoBancos().Active()) {
        const QString coluna = edit->property("dataField").toString();
        if (e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // Only a single printable character is tested; Backspace, arrows and shortcuts pass.
            // Returning true swallows the key, so a refused character does not reach the edit.
            if (t.size() == 1 && t[0].isPrint() && !AceitaCaractere(bcoBancos(), bcoPaginaDe(*ui_, edit), coluna, t[0]))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            // the edit's text is in its field already (the controls write it before any exit handler runs)
            ui::Guard([this, edit] { CampoSaiu(edit); });
        }
    }
    // Leaving a field is passed on after the formatting, so the edit still gets its own focus
    // handling.
    return ui::Form::eventFilter(o, e);
}

// Enter moves to the next control (not from a memo, nor while a list is open); Esc closes an open list, else the
// window; every other key keeps its effect. Nothing here may stop the key's handling with an error.
bool TfmBanco::FormKeyDown(QKeyEvent* event)
{
    try {
        QWidget* foco = focusWidget();
        auto* combo = qobject_cast<QComboBox*>(foco);
        // combo is null when the focus is on another kind of control, and that counts as no open
        // list.
        const bool listaAberta = combo && combo->view() && combo->view()->isVisible();
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // False leaves the key to the focused control, so Enter adds a line in a memo or takes
            // the marked item of an open list.
            if (!foco || listaAberta || qobject_cast<QPlainTextEdit*>(foco) || foco->inherits("QTextEdit"))
                return false;
            focusNextChild();
            return true;
        case Qt::Key_Escape:
            if (listaAberta) {
                combo->hidePopup();
                // Reporting the key as handled stops the same Esc from closing the window too;
                // that takes a second press.
                return true;
            }
            Close();
            return true;
        default: return false;
        }
    } catch (...) {
        return false;
    }
}
