// The company parameter editor: the tabs' controls built from the layout table, the search, the keys, the
// labels with actions, the branch switch, and the parameter export and import.
#include "principal/uEmpresa.h"
#include "platform/ui/FieldLink.h"
#include <QPointer>
#include "partners/dmParceiros.h"
#include "admin/dmAdmin.h"
#include "admin/uEmpresaParametros.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "admin/uSite.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/os/Settings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uEmpresa.h"
#include "principal/uMenuPrincipal.h"
#include "products/uPesquisaProdutos.h"
#include <cmath>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTabWidget>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <QDateTime>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QRegularExpressionMatch>
#include <memory>
#include <utility>
#include <exception>

TfmEmpresa* fmEmpresa = nullptr;

namespace {

// A control whose "tag" property holds this value is kept when DestruirListaComponente clears a
// tab.
constexpr int tagFixo = 999;
// Background for combo boxes found by the search; it goes through CorBGR because its byte order is
// not that of a QColor.
constexpr int corPesquisa = 14803455;
const QString aspasEditor = QStringLiteral("\"");

// The scrolling panels: tab panel, maximum, large step, small step.
struct PainelRolagem {
    const char* painel;
    int maximo, passoGrande, passoPequeno;
};
// One name serves two widgets: the constructor derives the scroll bar's name from the panel's. A
// row whose panel or bar is not found is skipped.
const PainelRolagem paineisRolagem[] = {
    {"paClientes", 350, 200, 1},   {"paCReceber", 900, 100, 1},    {"paProdutos", 800, 300, 1},
    {"paPedidoVenda", 1100, 300, 1}, {"paNF", 1000, 300, 1},        {"paAtec", 1000, 600, 10},
    {"paProducao", 800, 300, 1},   {"paGeral", 1000, 300, 1},      {"paSeguranca", 300, 300, 1},
};

// The password's edit: at most the width of its column, every character shown as "*".
class DBSenhaEdit final : public ui::DBEdit {
public:
    DBSenhaEdit(db::DataSet* ds, const QString& campo, int largura, QWidget* pai)
        : ui::DBEdit(ds, campo, pai), largura_(largura)
    {
        setEchoMode(QLineEdit::Password);
    }

protected:
    void ShowField() override
    {
        // The limit is set after the base call, so the width given to the constructor holds each
        // time the field is shown.
        ui::DBEdit::ShowField();
        setMaxLength(largura_);
    }

private:
    int largura_;
};

// The focus can sit on an inner child of a data control, so the search climbs the parents until it
// meets one. An edit without a bound field, and a combo box, answer with the tooltip, where
// CriarListaAba stores the field name. Outside such a control the result is empty.
QString CampoDoControle(QWidget* w)
{
    for (QWidget* c = w; c; c = c->parentWidget()) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(c))
            return e->Field() ? e->Field()->FieldName : c->toolTip();
        if (dynamic_cast<ui::DBComboBox*>(c))
            return c->toolTip();
    }
    return {};
}

// The export leaves out pictures, memos, the identity columns and every secret.
bool ForaDaExportacao(const db::Field& f)
{
    // ImportarArquivoParametros applies the same test, so a column left out of the export is also
    // refused in a file that comes in.
    if (f.DataType == db::FieldType::ftBlob || f.DataType == db::FieldType::ftMemo)
        return true;
    const QString n = f.FieldName.toUpper();
    return n == "NOME" || n == "CODIGO" || n == "CICCGC" || n == "SN" || empresa::CampoSigiloso(n);
}

QString LiteralExportacao(const db::Field& f)
{
    // Quotes are doubled so that the value can be read back: D'Avila becomes 'D''Avila', and the
    // import undoes it. Null has no literal here; TextoExportacao writes it itself.
    QString v = f.AsString();
    return "'" + v.replace("'", "''") + "'";
}

// Turns the wheel over a scrolling panel into its scroll bar's movement.
class RodaDoPainel final : public QObject {
public:
    // The panel owns the filter, so both go together. The bar is held through a QPointer, which
    // turns null if the bar is destroyed first.
    RodaDoPainel(QScrollBar* barra, QObject* dono) : QObject(dono), barra_(barra) {}
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::Wheel || !barra_)
            return QObject::eventFilter(alvo, evento);
        // Qt reports 120 units for a usual wheel notch. A delta of 240 is 2 notches, so the bar
        // goes back 2 * 3 * 24 = 144 pixels; setValue keeps the result within the bar's range.
        const int entalhes = static_cast<QWheelEvent*>(evento)->angleDelta().y() / 120;
        barra_->setValue(barra_->value() - entalhes * 3 * 24);
        return true;
    }

private:
    QPointer<QScrollBar> barra_;
};

// The wheel step of the calibration: one notch written into the edit as an unsigned 16-bit number.
bool ProcessaMsgScroll(QObject* receptor, QEvent* evento)
{
    // Other events are reported as not handled. A wheel event is reported as handled even when no
    // edit was there to take the number.
    if (evento->type() != QEvent::Wheel)
        return false;
    const int passo = static_cast<QWheelEvent*>(evento)->angleDelta().y();
    QLineEdit* edit = qobject_cast<QLineEdit*>(receptor);
    // The wheel may be turned over something other than the edit, so the focused edit is the
    // second choice.
    if (!edit)
        edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A notch up writes "120". A notch down is -120, which wraps to 65416 as an unsigned 16-bit
    // number, so the text has no minus sign and passes the check in laAjustarScrollClick.
    if (edit)
        edit->setText(QString::number(quint16(passo)));
    return true;
}

} // namespace

// Only the fixed widgets are set up here. The parameter controls come from sParamList, one tab at
// a time, when pcGeralChange enters the tab.
TfmEmpresa::TfmEmpresa(QWidget* parent)
    : ui::Form("fmEmpresa", parent), quOperacaoServico(&dmGlobal->Database1, &dmGlobal->IBTransaction1,
                                                       "quOperacaoServico"),
      ui_(std::make_unique<Ui::TfmEmpresa>())
{
    ui_->setupUi(this);
    DefaultCloseAction = ui::CloseAction::caFree;
    KeyPreview = true;
    BindFields({&dmGlobal->quEmpresa, &dmGlobal->quCadEmp});
    ui_->dbgdFiliais->AddColumn("NOME", "Razão Social", 220);
    ui_->dbgdFiliais->AddColumn("CICCGC", "CNPJ", 110);
    ui_->dbgdFiliais->OnDblClick = [this] { dbgdFiliaisDblClick(); };
    // service operations: exits, not of the kinds 5, A, 0, D, not marked "I" for the fiscal coupon
    quOperacaoServico.SetSQLText("select COD_OP, Cod_natureza || ' ; ' || DESC_OP_NF as DESCRICAO from AFVC0901"
                                 " where TIPO_OP not in ('5', 'A', '0', 'D')"
                                 " and coalesce(OFCUPOMFISCAL, '') <> 'I' order by Cod_natureza");
    ui_->dblcOperacaoServico->SetListSource(&quOperacaoServico, "COD_OP", "DESCRICAO");

    for (const PainelRolagem& p : paineisRolagem) {
        // The first two letters are swapped: "paClientes" finds the bar "sbClientes".
        auto* barra = findChild<QScrollBar*>(QStringLiteral("sb") + QString::fromLatin1(p.painel).mid(2));
        auto* painel = findChild<QWidget*>(QString::fromLatin1(p.painel));
        if (!barra || !painel)
            continue;
        barra->setRange(0, p.maximo);
        barra->setPageStep(p.passoGrande);
        barra->setSingleStep(p.passoPequeno);
        // The bar's value is a pixel offset: at 350 the panel's top stands 350 pixels above the
        // top of its page.
        ui::Connect(barra, &QScrollBar::valueChanged, this, [painel](int v) { painel->move(0, -v); });
        // the wheel over the panel (or what its boxes leave to it) moves it as the bar does, three rows a notch
        auto* roda = new RodaDoPainel(barra, painel);
        painel->installEventFilter(roda);
        // The page gets the same filter, so the wheel also works where the panel does not cover
        // it.
        if (QWidget* pagina = painel->parentWidget())
            pagina->installEventFilter(roda);
    }
    ui::Connect(ui_->pcGeral, &QTabWidget::currentChanged, this, [this](int i) { pcGeralChange(i); });
    ui::OnClick(ui_->btSalvar, this, [] { dmGlobal->SalvarAlteracoes(dmGlobal->quEmpresa); });
    ui::OnClick(ui_->btCancelar, this, [] { dmGlobal->CancelarAlteracoes(dmGlobal->quEmpresa); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->btLogotipo, this, [this] { btLogotipoClick(); });
    ui::OnClick(ui_->btPesquisar, this, [this] {
        const QString texto = Pesquisar();
        if (!texto.isEmpty())
            MostraAviso(texto);
    });
    ui::OnClick(ui_->btPesquisaFrete, this, [this] { btPesquisaFreteClick(); });
    ui::OnClick(ui_->btInscricoesEstaduais, this, [] { pacotes::AbreCadastroEAIE(dmGlobal->FilialAtual()); });
    LigarRotulos();
}

TfmEmpresa::~TfmEmpresa() = default;

void TfmEmpresa::LigarRotulos()
{
    // Each action runs at the click, not here. The key for laLogoOSFilial therefore uses the
    // branch that is current when the label is clicked, not the one at construction.
    const struct {
        QLabel* rotulo;
        std::function<void()> acao;
    } rotulos[] = {
        {ui_->laMensagemOC, [this] { laMensagemClick("C", -1, true); }},
        {ui_->laMensagemOrcamento, [this] { laMensagemClick("A", -1, true); }},
        {ui_->laMensagemOS, [this] { laMensagemClick("A", 1, true); }},
        {ui_->laMensagemPV1, [this] { laMensagemClick("V", 5, true); }},
        {ui_->laMensagemPV2, [this] { laMensagemClick("V", 12, true); }},
        {ui_->laMensagemConhecimento, [this] { laMensagemClick("H", 0, false); }},
        {ui_->laImpressoraOrcamento, [this] { laImpressoraClick("ACIPO.INI", "[Impressora_Padrao_Orcamento]"); }},
        {ui_->laImpressoraOC, [this] { laImpressoraClick("ACIPC.INI", "[Impressora_Padrao_Ordem_Compra]"); }},
        {ui_->laLogoOS, [this] { laLogoOSClick("OSSERVICO"); }},
        {ui_->laLogoOSFilial, [this] { laLogoOSClick("OSSERVICO" + dmGlobal->FilialAtual()); }},
        {ui_->laEmailBaixa, [this] { laEmailBaixaClick(); }},
        {ui_->laAjustarScroll, [this] { laAjustarScrollClick(); }},
    };
    for (const auto& r : rotulos)
        ui::OnMouseClick(r.rotulo, r.acao);
}

QTabWidget* TfmEmpresa::Abas() const { return ui_->pcGeral; }

QWidget* TfmEmpresa::ContainerDaAba(int indice) const
{
    // widget() gives null for an index out of range, and callers have to expect that null.
    QWidget* aba = ui_->pcGeral->widget(indice);
    if (!aba)
        return nullptr;
    // a tab with a scrolling panel builds into the panel
    const QString painel = "pa" + aba->objectName().mid(2);
    if (auto* p = aba->findChild<QWidget*>(painel))
        return p;
    return aba;
}

void TfmEmpresa::FormShow()
{
    TraceScope t("TfmEmpresa.FormShow");
    ui_->pcGeral->setCurrentIndex(0);
    // setCurrentIndex sends no signal when tab 0 is already current, so the tab is entered
    // explicitly. If the signal did come, the test at the top of pcGeralChange turns this second
    // call into nothing.
    pcGeralChange(0);
    dmGlobal->quCadEmp.Close();
    // Closing and opening again reads the branch list afresh each time the window is shown; the
    // service operations below get the same treatment.
    dmGlobal->quCadEmp.Open();
    quOperacaoServico.Close();
    quOperacaoServico.Open();
    ui_->dblcOperacaoServico->SetListSource(&quOperacaoServico, "COD_OP", "DESCRICAO");
}

void TfmEmpresa::pcGeralChange(int indice)
{
    if (abaAtual_ == indice)
        return;
    // leaving a tab frees its controls, except on "Cadastro"
    if (abaAtual_ > 0)
        DestruirListaComponente(ContainerDaAba(abaAtual_));
    // The index changes only after the old tab was cleared, because the clearing above finds its
    // container through abaAtual_.
    abaAtual_ = indice;
    if (QWidget* c = ContainerDaAba(indice))
        CriarListaAba(c);
}

// Builds the controls that sParamList assigns to this container. The container stays hidden and
// the dataset's controls disabled until all are in place, so an early return added in between
// would have to undo both.
void TfmEmpresa::CriarListaAba(QWidget* container)
{
    TraceScope t("TfmEmpresa.CriarListaAba");
    ui::BusyCursor ampulheta;
    container->hide();
    db::DataSet& ds = dmGlobal->quEmpresa;
    ds.DisableControls();
    for (const TParamList& l : sParamList()) {
        // The name is looked up in the whole form, so a control that still exists is not built
        // twice. This matters for tab 0, whose controls survive a tab change.
        if (l.Container != container->objectName() || findChild<QWidget*>(l.Name))
            continue;
        QWidget* w = nullptr;
        if (l.Class == "TDBComboBox") {
            auto* cb = new ui::DBComboBox(&ds, l.Field, container);
            QStringList itens = l.Items.split(';');
            // "S;N;" splits into "S", "N" and an empty string, and only the empty one may go. An
            // entry without the final ";" would lose its last real choice.
            itens.removeLast();   // each entry ends with ";"
            // by their codes too: an offered text may differ from the one the field shows for its code
            const QStringList codigos = empresa::CodigosOferecidos(l.Field);
            // Codes and texts are paired by position, so the codes are passed only when both lists
            // have the same length; otherwise the combo box gets the texts alone.
            cb->SetItems(itens, codigos.size() == itens.size() ? codigos : QStringList());
            cb->setEditable(false);
            w = cb;
        } else if (l.Class == "TLabel") {
            w = new QLabel(l.Field, container);
        } else if (l.Items == "*") {
            // The column's width limits the password; a field without a parameter description gets
            // 10 characters.
            const empresa::CampoParametro* c = empresa::CampoParametroPorNome(l.Field);
            w = new DBSenhaEdit(&ds, l.Field, c ? c->tamanho : 10, container);
        } else {
            w = new ui::DBEdit(&ds, l.Field, container);
        }
        w->setObjectName(l.Name);
        // CampoDoControle reads the field name back from this tooltip for F2 and F7, so it must
        // stay the bare name.
        if (l.Class != "TLabel")
            w->setToolTip(l.Field);
        w->setGeometry(l.Left, l.Top, l.Width, l.Class == "TLabel" ? 16 : 21);
        if (l.Class == "TLabel")
            w->adjustSize();
        w->show();
    }
    // each parameter is named in messages by its row's label
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ui::FieldLink* link = ui::LinkOf(w); link && link->Label.isEmpty())
            link->Label = ui::ControlCaption(w);
    // Controls just built have no search colours yet, so the marks of the last search are put on
    // again for this tab.
    AssinalaItensAba();
    container->show();
    ds.EnableControls();
}

void TfmEmpresa::DestruirListaComponente(QWidget* container)
{
    // Covers a tab without a container and keeps "tsCadastro" whole, whatever index it has.
    if (!container || container == ui_->tsCadastro)
        return;
    for (const TParamList& l : sParamList()) {
        if (l.Container != container->objectName())
            continue;
        QWidget* w = container->findChild<QWidget*>(l.Name);
        // Deleting a widget also takes it out of its parent, so CriarListaAba finds the name free
        // and builds it again on the next visit.
        if (w && w->property("tag").toInt() != tagFixo)
            delete w;
    }
}

// Searches the whole table, not just the open tab, and returns the message for the caller to show.
// The names found stay in sItensPesquisa, from which tabs opened later are coloured.
QString TfmEmpresa::Pesquisar()
{
    const std::optional<QString> trecho =
        ui::interaction().PromptText("Informe o trecho:", "Informe um trecho do parâmetro a ser pesquisado:");
    // Cancelling returns an empty text and keeps the marks of the previous search. An empty answer
    // confirmed with OK is different: every entry contains it, so all of them match.
    if (!trecho)
        return {};
    const QString procurado = trecho->toUpper();
    sItensPesquisa.clear();
    QStringList abas;
    for (const TParamList& l : sParamList()) {
        // For a label the Field column holds its caption, so captions are searched as well as
        // field names and choices.
        if (!l.Field.toUpper().contains(procurado) && !l.Items.toUpper().contains(procurado))
            continue;
        sItensPesquisa.insert(l.Name);
        const QString aba = AbaDoContainer(l.Container);
        // Several hits on one tab name it once, in the order in which the table first reaches it.
        if (!abas.contains(aba))
            abas << aba;
    }
    AssinalaItensAba();
    QString texto = "Registros Encontrados: " + QString::number(sItensPesquisa.size()) + "." + "\n";
    if (!sItensPesquisa.isEmpty())
        texto += "Aba(s) do(s) registro(s):\n" + abas.join("\n");
    return texto;
}

void TfmEmpresa::AssinalaItensAba()
{
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette p = l->palette();
        // Blue labels and labels with their own style sheet keep their look. The others are set to
        // red or black on every pass, which also removes the red of an earlier search.
        if (p.color(QPalette::WindowText) != QColor(Qt::blue) && l->styleSheet().isEmpty()) {
            p.setColor(QPalette::WindowText, sItensPesquisa.contains(l->objectName()) ? QColor(Qt::red)
                                                                                      : QColor(Qt::black));
            l->setPalette(p);
        }
    }
    for (ui::DBComboBox* c : findChildren<ui::DBComboBox*>()) {
        QPalette p = c->palette();
        // A combo box that was not found goes back to white, so marks from an earlier search do
        // not stay.
        const QColor cor = sItensPesquisa.contains(c->objectName()) ? CorBGR(corPesquisa) : QColor(Qt::white);
        p.setColor(QPalette::Button, cor);
        p.setColor(QPalette::Base, cor);
        c->setPalette(p);
    }
}

// Returns true only for a key that was acted on. F2 and F7 need a focused parameter control and
// otherwise report the key as not handled.
bool TfmEmpresa::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F7: {
        const QString campo = CampoDoControle(QApplication::focusWidget());
        if (campo.isEmpty())
            return false;
        MostraAviso(campo);
        return true;
    }
    case Qt::Key_F2: {
        const QString campo = CampoDoControle(QApplication::focusWidget());
        if (campo.isEmpty())
            return false;
        SelecionarSite("Manual de Parâmetro", EnderecoManualParametro(campo),
                       "Para consulta do manual de parâmetros atualizado o computador deve estar conectado à internet");
        return true;
    }
    case Qt::Key_F8:
        RecebeParametroEmail();
        return true;
    case Qt::Key_F9:
        EnviarParametroEmail();
        return true;
    default:
        return false;
    }
}

void TfmEmpresa::dbgdFiliaisDblClick()
{
    // Any answer other than "Sim" leaves the current branch open.
    if (MostraPergunta("Tem certeza de que deseja conectar na empresa selecionada?", {"Sim", "Não"}) != "Sim")
        return;
    const QString codigo = dmGlobal->quCadEmp.FieldByName("CODIGO").AsString();
    db::Query& q = dmGlobal->quEmpresa;
    // A pending edit belongs to the branch still loaded, so it is saved before Close gives up that
    // row. The new code was read beforehand and does not depend on what the save does.
    if (q.State() == db::DataSetState::dsEdit)
        dmGlobal->SalvarAlteracoes(q);
    q.Close();
    // The query keeps this statement and its parameter, so a later close and open, as after an
    // import, reads the same branch again.
    q.SetSQLText("select * from EA where CODIGO = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.Open();
}

void TfmEmpresa::btLogotipoClick()
{
    db::Query& q = dmGlobal->quEmpresa;
    if (q.IsEmpty())
        return;
    const QString arquivo = ui::interaction().OpenFileName("Logotipo", {}, "Bitmaps (*.bmp)");
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        MostraErro("Não foi possível ler o arquivo " + arquivo + ".");
    const QByteArray imagem = f.readAll();
    // Edit is called only from browse state, so changes already being typed are kept; the save
    // below then posts them together with the picture.
    if (q.State() == db::DataSetState::dsBrowse)
        q.Edit();
    const QString resposta =
        MostraPergunta("Esse logo deve ser salvo como principal ou apenas para relatórios?", {"Principal", "Relatório"});
    // Only the answer "Principal" selects LOGO01; every other answer goes to LOGO02.
    q.FieldByName(resposta == "Principal" ? "LOGO01" : "LOGO02").SetAsBytes(imagem);
    dmGlobal->SalvarAlteracoes(q);
}

// The chosen code is only put into the record, not saved. It is posted with the other edits by the
// save button or on closing the window.
void TfmEmpresa::btPesquisaFreteClick()
{
    db::Query& q = dmGlobal->quEmpresa;
    if (q.State() == db::DataSetState::dsBrowse)
        q.Edit();
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // Only the code is used; the other results are there because the call fills them. The last
    // argument is true for any parameter value except "N", blank included.
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto,
                         ParametroEmpresa("UGRECUPERAPESQ").trimmed() != "N"))
        q.FieldByName("PRCODIGOFRETE").SetAsString(codigo);
}

void TfmEmpresa::laImpressoraClick(const QString& arquivo, const QString& cabecalho)
{
    ui::PrintOptions opcoes;
    if (!ui::interaction().SelectPrinter(opcoes))
        return;
    // The file is replaced by two lines, the section header and the printer's name.
    if (!GravarLinhasArquivo(ArquivoPrograma(arquivo), {cabecalho, opcoes.Printer}))
        MostraErro("Não foi possível gravar o arquivo " + arquivo + ".");
}

void TfmEmpresa::laMensagemClick(const QString& tipo, int numero, bool simNao)
{
    // The search service may be unset, so it is tested before the call and the user is told that
    // the window is unavailable.
    if (!ServicosPesquisa().InserirObservacaoAdicional) {
        MostrarJanelaIndisponivel("Mensagem Fixa");
        return;
    }
    ServicosPesquisa().InserirObservacaoAdicional("obTexto", "FIXO", tipo, numero, simNao, 0, QString());
}

void TfmEmpresa::laLogoOSClick(const QString& chave)
{
    db::Query& q = dmGlobal->quEmpresa;
    if (q.State() == db::DataSetState::dsBrowse)
        q.Edit();
    db::Field& gravaFoto = q.FieldByName("PRFOTOGRAVA");
    // The previous value must be read before the next line overwrites it, since Restaura writes it
    // back.
    const QVariant antes = gravaFoto.Value();
    gravaFoto.SetAsString("S");   // the picture goes into the database
    // the flag comes back and the record is posted also when the picture service fails
    struct Restaura {
        db::Query& q;
        QVariant antes;
        ~Restaura()
        {
            // This runs from a destructor, possibly while another exception is on its way. A
            // second one leaving it would end the program, so database errors are caught and
            // handled here.
            try {
                // The picture service may have posted the record, and a field can be set only in
                // edit state.
                if (q.State() == db::DataSetState::dsBrowse)
                    q.Edit();
                q.FieldByName("PRFOTOGRAVA").SetValue(antes);
                dmGlobal->SalvarAlteracoes(q);
            } catch (const std::exception& e) {
                TratarExcecaoBanco("laLogoOSClick", e);
            }
        }
    } restaura{q, antes};
    // The restoring object already exists at this point, so the flag also comes back when the
    // partners' module is absent.
    if (dmParceiros)
        dmGlobal->InserirImagem("ftFoto", chave, "A", 0, dmParceiros->quFoto, "Logotipo");
    else
        MostrarJanelaIndisponivel("Logotipo");
}

void TfmEmpresa::laEmailBaixaClick()
{
    static const char* const origens[] = {
        "Origem: 1 - MATÉRIA PRIMA COMPRADA", "Origem: 2 - PRODUTO ACABADO PRODUZIDO",
        "Origem: 3 - MATÉRIA PRIMA PRODUZIDA", "Origem: 4 - PRODUTO ACABADO COMPRADO",
        "Origem: 5 - CONTROLES FÍSICOS", "Origem: 6 - OUTROS", "Origem: 7 - SERVIÇO",
    };
    const QString arquivo = ArquivoPrograma("EmailBaixaOrigMin.ini");
    const QStringList guardadas = QFileInfo::exists(arquivo) ? LerLinhasArquivo(arquivo) : QStringList();
    QStringList linhas{"[Envio e-mail na baixa de estoque produto abaixo mínimo]"};
    for (int i = 0; i < 7; ++i) {
        const std::optional<QString> endereco = ui::interaction().PromptText(
            "Envio e-mail na baixa de estoque produto abaixo mínimo", QString::fromUtf8(origens[i]),
            guardadas.value(i + 1));
        if (!endereco)
            return;   // nothing half-written
        linhas << *endereco;
    }
    if (!GravarLinhasArquivo(arquivo, linhas))
        MostraErro("Não foi possível gravar o arquivo EmailBaixaOrigMin.ini.");
}

void TfmEmpresa::laAjustarScrollClick()
{
    const QString arquivo = ArquivoPrograma("Scroll.ini");
    const QString atual = QFileInfo::exists(arquivo) ? LerLinhasArquivo(arquivo).value(0) : QString();
    ui::SetMessageHook(ui::HookMode::Scroll, ProcessaMsgScroll);
    ui::InstallMessageHook();
    std::optional<QString> valor;
    {
        // The scope ends before the answer is examined, so the wheel mode is on only while the
        // prompt is open.
        ui::HookModeScope modo(ui::HookMode::Scroll);   // the pick-list's mode comes back afterwards
        valor = ui::interaction().PromptText("Configuração:",
                                             "Role o Scroll para o lado de cima e clique " + aspasEditor + "OK" + aspasEditor,
                                             atual);
    }
    if (!valor)
        return;
    bool numero = false;
    // toUInt accepts "120" or "65416" and refuses "-120", "1.5" and an empty text.
    valor->trimmed().toUInt(&numero);
    // There is no return here: that bad text is not written rests on MostraErro leaving the
    // method, as in the other methods that report errors this way.
    if (!numero)
        MostraErro("Informe um número inteiro.");
    if (!GravarLinhasArquivo(arquivo, {valor->trimmed()}))
        MostraErro("Não foi possível gravar o arquivo Scroll.ini.");
}

// Writes one assignment per line and a final "Where" line, for example "A = '1' , ", then "B =
// Null", then "Where Codigo = '01'". ImportarArquivoParametros matches this layout exactly, spaces
// and capitals included, so both must change together.
QString TfmEmpresa::TextoExportacao() const
{
    const db::Query& q = dmGlobal->quEmpresa;
    QStringList linhas;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        // Only fields of kind fkData are written; the import makes the same demand before it puts
        // a name into its update.
        if (f.Kind != db::FieldKind::fkData || ForaDaExportacao(f))
            continue;
        linhas << f.FieldName + (f.IsNull() ? QStringLiteral(" = Null , ") : " = " + LiteralExportacao(f) + " , ");
    }
    // The three characters are the " , " that was added to each line; the import refuses a last
    // assignment that still has its comma.
    if (!linhas.isEmpty())
        linhas.last().chop(3);   // no separator after the last assignment
    linhas << "Where Codigo = '" + QString(dmGlobal->FilialAtual()).replace("'", "''") + "'";
    return linhas.join("\n") + "\n";
}

void TfmEmpresa::EnviarParametroEmail()
{
    const std::optional<QString> usuario = ui::interaction().PromptText("Email", "Email", "suporte");
    if (!usuario)
        return;
    // Only the part before the "@" may be typed: "suporte" passes, while a full address fails on
    // the "@". The domain comes from the settings.
    static const QRegularExpression caixa(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!caixa.match(usuario->trimmed()).hasMatch())
        MostraErro("Informe apenas o nome do usuário de e-mail, sem domínio.");
    ui::BusyCursor ampulheta;
    const QString arquivo = ArquivoPrograma("Tmp.txt");
    QFile f(arquivo);
    bool enviado = false;
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(TextoExportacao().toUtf8());
        // The file is closed before the mail is sent, so that its buffered text is on disk when it
        // is attached. If it cannot be opened, enviado stays false and the error is shown.
        f.close();
        const QString destino = usuario->trimmed() + "@" + os::ReadSettingString("Suporte/DominioEmail");
        enviado = EnviarEmail(os::ReadSettingString("Suporte/Remetente"), "Dados Da Empresa", destino,
                              "Segue em anexo Dados Da Empresa", arquivo);
    }
    if (enviado)
        MostraAviso("Operação efetuada com sucesso!");
    else
        MostraErro("Não foi possível concluir operação");
}

// Checks a file made by TextoExportacao and applies it to the branch that the file names, which
// need not be the current one. The file's text is never run as SQL: known column names build the
// statement and the values travel as parameters. An empty result means success; otherwise it is
// the message to show, and the update has not run.
QString TfmEmpresa::ImportarArquivoParametros(const QString& arquivo)
{
    // Group 1 is the column, 2 is Null or the quoted literal, 3 is the literal without its outer
    // quotes and 4 is the separator.
    static const QRegularExpression atribuicao(
        QStringLiteral("^([A-Za-z0-9_$]+) = (Null|'((?:[^']|'')*)')( ,)?\\s*$"));
    static const QRegularExpression condicao(QStringLiteral("^Where Codigo = '((?:[^']|'')*)'\\s*$"));
    QStringList linhas = LerLinhasArquivo(arquivo, nullptr);
    // Blank lines at the end are dropped so that the last line is the "Where" line, which the size
    // tests below count on.
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    const auto invalido = [](const QString& linha) { return "Arquivo de parâmetros inválido: " + linha; };
    if (linhas.size() < 2)
        return invalido(linhas.value(0));
    const db::Query& q = dmGlobal->quEmpresa;
    QStringList colunas;
    QList<std::optional<QString>> valores;
    for (int i = 0; i < linhas.size() - 1; ++i) {
        const QRegularExpressionMatch m = atribuicao.match(linhas[i]);
        const bool ultima = i == linhas.size() - 2;
        // Every assignment needs the separator except the last, which must not have it. With three
        // lines, index 0 needs it and index 1 must end without it, so a file cut short or joined
        // wrongly is refused.
        if (!m.hasMatch() || m.captured(4).isEmpty() != ultima)
            return invalido(linhas[i]);
        const QString coluna = m.captured(1).toUpper();
        const db::Field* f = q.FindField(coluna);
        // Refuses unknown columns, those the export leaves out, and a column given twice.
        if (!f || f->Kind != db::FieldKind::fkData || coluna == "CODIGO" || ForaDaExportacao(*f) ||
            colunas.contains(coluna))
            return invalido(linhas[i]);
        colunas << coluna;
        // Null and '' stay apart: the first becomes an empty optional and clears the parameter,
        // the second is an empty string.
        valores << (m.captured(2) == "Null" ? std::nullopt
                                             : std::optional<QString>(m.captured(3).replace("''", "'")));
    }
    const QRegularExpressionMatch fim = condicao.match(linhas.last());
    if (!fim.hasMatch())
        return invalido(linhas.last());
    const QString filial = fim.captured(1).replace("''", "'");
    db::Query existe(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFilialImportacao");
    existe.SetSQLText("select count(*) from EA where CODIGO = :CODIGO");
    existe.ParamByName("CODIGO").SetAsString(filial);
    existe.Open();
    // An update that matches no row raises no error, so a branch that does not exist is refused
    // here.
    const bool ha = existe.Fields(0).AsInteger() > 0;
    existe.Close();
    if (!ha)
        return invalido(linhas.last());

    QStringList atribuicoes;
    // Two columns A and B give "A = :P0, B = :P1". Lines, columns and values share one index,
    // since each assignment line added exactly one of each.
    for (int i = 0; i < colunas.size(); ++i)
        atribuicoes << QStringLiteral("%1 = :P%2").arg(colunas[i]).arg(i);
    db::Query u(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImportaParametros");
    u.SetSQLText("update EA set " + atribuicoes.join(", ") + " where CODIGO = :CODIGO_FILIAL");
    for (int i = 0; i < colunas.size(); ++i) {
        db::Param& p = u.ParamByName(QStringLiteral("P%1").arg(i));
        const db::Field& f = *q.FindField(colunas[i]);
        if (!valores[i]) {
            p.Clear();
        } else if (f.IsDateTime()) {
            const QString v = *valores[i];
            // The length decides the format: "01/02/2024" has 10 characters and is read as a date,
            // and anything longer must carry a time.
            const QDateTime dt = QDateTime::fromString(v, v.size() > 10 ? "dd/MM/yyyy hh:mm:ss" : "dd/MM/yyyy");
            if (!dt.isValid())
                return invalido(linhas[i]);
            p.SetAsDateTime(dt);
        } else if (f.IsNumeric()) {
            // "nan", "Infinity", "1e999" and what the column cannot hold refuse the file before anything is written
            const QString onde = QStringLiteral("de %1 na linha %2 do arquivo").arg(colunas[i]).arg(i + 1);
            if (QString recusa = db::NonFiniteMessage(*valores[i], onde); !recusa.isEmpty())
                return recusa;
            bool ok = false;
            const double d = valores[i]->toDouble(&ok);
            if (!ok && !std::isinf(d))
                return invalido(linhas[i]);
            const QString problema =
                db::NumberMessage(d, *valores[i], db::ColumnLimit(dmGlobal->Database1, "EA", colunas[i]), onde);
            if (!problema.isEmpty())
                return problema;
            p.SetAsFloat(d);
        } else {
            p.SetAsString(*valores[i]);
        }
    }
    u.ParamByName("CODIGO_FILIAL").SetAsString(filial);
    db::Query& empresa = dmGlobal->quEmpresa;
    // Pending edits are posted before the update, so they cannot be written over the imported
    // values later. This waits until the whole file was accepted, so a refused file does not post
    // them.
    if (empresa.State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(empresa);
    u.ExecSQL();
    // The commit keeps the transaction's context open for the other queries that share it. Closing
    // and opening quEmpresa then shows the stored values.
    dmGlobal->IBTransaction1.CommitRetaining();
    empresa.Close();
    empresa.Open();
    return {};
}

void TfmEmpresa::RecebeParametroEmail()
{
    const QString arquivo = ui::interaction().OpenFileName("Importar Parâmetros", sCaminhoSistema, "*.txt");
    if (arquivo.isEmpty())
        return;
    const QString erro = ImportarArquivoParametros(arquivo);
    if (!erro.isEmpty())
        MostraErro(erro);
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmEmpresa::FormClose(ui::CloseAction& action)
{
    // Closing the window saves pending edits without asking. The parameter query stays open, while
    // the branch list is closed.
    if (dmGlobal->quEmpresa.State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(dmGlobal->quEmpresa);
    dmGlobal->quCadEmp.Close();
    action = ui::CloseAction::caFree;
}

namespace {
// The constant is there for its initialiser, which registers the window under its class name
// during static initialisation.
const bool janelaRegistrada = [] {
    RegistrarJanelaModulo("TfmEmpresa", fmEmpresa);
    RegistrarJanelaTeste("TfmEmpresa", fmEmpresa);
    return true;
}();
} // namespace
