// The prompt dialog and its single-value prompts.
#include "prompts/uAutorizacao.h"
#include "core/uDataMod.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "prompts/uAutorizacaoInterno.h"
#include "prompts/uPergunta.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <typeinfo>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QResizeEvent>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QWidget>

// Shows a modal dialog for each small input, or asks the interaction service when NaTela() is
// false, and hands the answer back through reference arguments. Each Seleciona function picks the
// route; on the screen a Dialogo builds a fresh TfmAutorizacao, a Layout method chooses which
// widgets show, Dimensiona fixes the size, and the values are read from the edits after ShowModal
// returns mrOk and before the Dialogo is destroyed. An empty optional means cancelled all along
// the way, which keeps it apart from an empty text or a zero. This pointer is the one shared
// piece: it names the innermost open prompt dialog, and is null when none is open.
TfmAutorizacao* fmAutorizacao = nullptr;

namespace {

using autorizacao::Bool;
using autorizacao::NaTela;

// Height of the strip at the bottom of the group layouts that holds BtOK and BtCancel; Alinha
// takes it off the height of the group above.
constexpr int AlturaResultado = 40;

// Starts from the widget's own font so that the family stays. The widget is not resized here, so a
// label needs adjustSize afterwards or its larger text is cut.
void Destaca(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(12);
    f.setBold(true);
    w->setFont(f);
}

// A label wider than the font of the design pushes its edit to the right, within the group.
void AfastaDoRotulo(QLabel* rotulo, QWidget* edicao)
{
    // Worked case: a label at x 8, 100 wide, gives minimo 114. An edit at x 90, 120 wide, in a
    // parent 200 wide, would end at 234, past the limit of 194, so it becomes 80 wide at x 114.
    // The floor of 40 wins over the limit when hardly any room is left.
    rotulo->adjustSize();
    const int minimo = rotulo->x() + rotulo->width() + 6;
    if (edicao->x() >= minimo)
        return;
    // the edit keeps its width where the dialog has room for it, else it ends at the dialog's edge
    const int direita = minimo + edicao->width();
    const int limite = edicao->parentWidget() ? edicao->parentWidget()->width() - 6 : direita;
    edicao->setGeometry(minimo, edicao->y(), std::max(40, std::min(direita, limite) - minimo), edicao->height());
}

// The width a prompt needs so that every label keeps its edit beside it at the edit's drawn width, with the
// margin the form leaves right of the edits; never narrower than the form's own width.
int LarguraComRotulos(const QList<QLabel*>& rotulos, const QList<QWidget*>& edicoes, int largura)
{
    // Worked case with largura 273: an edit at x 120, 100 wide, leaves a margin of 53; a label at
    // x 8, 200 wide, then needs 8 + 200 + 6 + 100 + 53 = 367. The widest need of all the pairs
    // wins, and the result is capped at 1000 however long the text is.
    int precisa = largura;
    for (int i = 0; i < rotulos.size() && i < edicoes.size(); ++i) {
        QLabel* r = rotulos[i];
        // An unused label, such as the second one of a one-text prompt, must not widen the dialog.
        if (r->text().isEmpty())
            continue;
        r->adjustSize();
        const int margem = std::max(6, largura - (edicoes[i]->x() + edicoes[i]->width()));
        precisa = std::max(precisa, r->x() + r->width() + 6 + edicoes[i]->width() + margem);
    }
    return std::min(precisa, 1000);
}

// The window that was active: the dialog stays above it.
QWidget* JanelaAtiva()
{
    // A modal window goes first because it blocks the others: a dialog parented to a blocked
    // window could open behind it. With no active window the result is null and the dialog has no
    // parent.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// A prompt's dialog, in fmAutorizacao while it is shown (a prompt opened from inside another gives the
// variable back when it ends).
class Dialogo {
public:
    // The parent is looked up before the new dialog exists, so it is the window the user was
    // working in. The global is saved first and then replaced, which lets prompts nest like a
    // stack.
    explicit Dialogo(const QString& caption) : anterior_(fmAutorizacao), f_(std::make_unique<TfmAutorizacao>(JanelaAtiva()))
    {
        fmAutorizacao = f_.get();
        f_->SetCaption(caption);
    }
    // The dialog is destroyed before the global goes back to the outer prompt, so during its
    // destructor fmAutorizacao still holds this dialog's address.
    ~Dialogo()
    {
        f_.reset();
        fmAutorizacao = anterior_;
    }
    Dialogo(const Dialogo&) = delete;
    Dialogo& operator=(const Dialogo&) = delete;
    TfmAutorizacao* operator->() const { return f_.get(); }
    // Any end other than mrOk counts as cancelled. The dialog object survives the call, so its
    // edits can still be read, and it can be run again, as DialogoPeriodo does.
    bool Executa() const { return f_->ShowModal() == ui::mrOk; }

private:
    // The outer prompt's dialog or null; only remembered here, not owned.
    TfmAutorizacao* anterior_;
    std::unique_ptr<TfmAutorizacao> f_;
};

// The prompts differ only in what they show; the number prompts by these options.
struct VarianteNumero {
    // Decimal places given to the edit and to the service; the edit ignores it when inteiro is
    // set.
    int casas = 2;
    bool qualquer = false;     // the value is shown also when 0 or below
    bool comTipo = false;      // the "%" / "R$" choice
    bool destacado = false;    // the enlarged layout
    bool inteiro = false;      // whole numbers
};

// tipo follows rgTipo: 0 for the first option, 1 for the second. It means something only to
// prompts with comTipo.
struct RespostaNumero {
    double valor = 0;
    int tipo = 0;
};

std::optional<RespostaNumero> DialogoNumeroVariante(const QString& caption, const QString& texto, double valor,
                                                    int tipo, const VarianteNumero& v)
{
    // The order of the steps matters: LayoutSimples and LayoutDestacado both hide rgTipo, so the
    // kind is shown after the first, and Dimensiona comes last, when the visible widgets are
    // settled.
    Dialogo f(caption);
    f->LayoutSimples(TfmAutorizacao::Entrada::Numero, texto, v.destacado ? caption : QStringLiteral("Valor"));
    f->edValor->Decimals = v.inteiro ? 1 : v.casas;
    if (v.inteiro)
        f->edValor->DisplayFormat = QStringLiteral(",0;- ,0");
    // Without qualquer, a value of 0 or below is not put in the edit, so the user is not made to
    // erase a meaningless zero.
    if (v.qualquer || valor > 0)
        f->edValor->SetValue(valor);
    if (v.comTipo) {
        f->rgTipo->show();
        // The caller's kind is preselected only together with a value above 0; otherwise the
        // choice stays as the form set it up.
        if (valor > 0)
            f->SetTipoValor(tipo);
    }
    if (v.destacado) {
        f->LayoutDestacado(f->edValor, caption, false);
        f->Dimensiona(426, 166);
    } else {
        f->Dimensiona(273, 140);
    }
    if (!f.Executa())
        return std::nullopt;
    RespostaNumero r;
    const double lido = f->edValor->AsFloat();
    // Whole numbers are cut toward zero, not rounded: 7.9 gives 7 and -7.9 gives -7.
    r.valor = v.inteiro ? double(qint64(lido)) : lido;
    r.tipo = f->TipoValor();
    return r;
}

// The number prompts: the dialog on the screen, else the service's number prompt.
bool PerguntaNumero(const QString& caption, const QString& texto, double& valor, const VarianteNumero& v,
                    int* tipo = nullptr)
{
    std::optional<RespostaNumero> r;
    if (NaTela()) {
        r = DialogoNumeroVariante(caption, texto, valor, tipo ? *tipo : 0, v);
    } else if (const auto n = ui::interaction().PromptNumber(caption, texto, (v.qualquer || valor > 0) ? valor : 0,
                                                             v.casas)) {
        // The service answers only a number, so the kind goes back as it came in. The cut to a
        // whole number is the same as in the dialog, so both routes agree.
        r = RespostaNumero{v.inteiro ? double(qint64(*n)) : *n, tipo ? *tipo : 0};
    }
    // Cancelled: valor and tipo keep what the caller had.
    if (!r)
        return false;
    valor = r->valor;
    if (tipo)
        *tipo = r->tipo;
    return true;
}

// A text typed into a mask: the dialog on the screen, else the service's masked prompt.
std::optional<QString> PerguntaMascara(const QString& caption, const QString& texto, const QString& mascara,
                                       const QString& valor, const QString& rotulo, bool largo = false)
{
    if (NaTela())
        return autorizacao::DialogoMascara(caption, texto, mascara, valor, rotulo, largo);
    // The label and the wide edit exist only in the dialog; the service gets just the caption,
    // text, mask and value.
    return ui::interaction().PromptMaskedText(caption, texto, mascara, valor);
}

// The texts are matched by position: valores[i] fills the edit of rotulos[i], and the callers read
// the answer in the same order.
std::optional<QStringList> PerguntaTextos(const QString& caption, const QStringList& rotulos,
                                          const QStringList& valores)
{
    if (NaTela())
        return autorizacao::DialogoTextos(caption, rotulos, valores);
    return ui::interaction().PromptTexts(caption, rotulos, valores);
}

// A time typed as "hh:mm:ss" (the seconds may stay blank); invalid otherwise.
QTime TextoParaHora(const QString& texto)
{
    // Blanks left by the mask go first, then the colons they leave at the end. "12:30:  " becomes
    // "12:30", fails the format with seconds and is read by the second one as 12:30:00. An
    // untouched mask shrinks to an empty text, and "12:  :  " to "12"; both give an invalid time.
    QString t = texto;
    t.remove(' ');
    while (t.endsWith(':'))
        t.chop(1);
    QTime h = QTime::fromString(t, QStringLiteral("H:m:s"));
    if (!h.isValid())
        h = QTime::fromString(t, QStringLiteral("H:m"));
    return h;
}

} // namespace

// ---------------------------------------------------------------- the dialog

TfmAutorizacao::TfmAutorizacao(QWidget* parent) : ui::Form("fmAutorizacao", parent), JvMD("JvMD")
{
    SetCaption(QStringLiteral("fmAutorizacao"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    SetStayOnTop(true);
    SetCloseBox(false);
    AutoPlace = false;
    SaveLayoutOnClose = false;
    KeyPreview = true;
    {
        TraceScope t("[TfmAutorizacao.FormCreate]");
        // Taken before this dialog is shown, while the caller's window is still the active one;
        // the destructor gives the focus back to it. It can be null.
        fmAnterior = QApplication::activeWindow();
        t("Janela anterior: " + (fmAnterior ? fmAnterior->objectName() : QString()));
    }

    // The widgets exist only from here on, so the arrays below, the handlers and the masks must
    // come after it. The arrays let the code walk the numbered widgets by index.
    setupUi(this);
    rgTipoItens[0] = rgTipoItem0;
    rgTipoItens[1] = rgTipoItem1;
    lb3Label[0] = lb3Label1;
    lb3Label[1] = lb3Label2;
    lb3Label[2] = lb3Label3;
    ed3Campo[0] = ed3Campo1;
    ed3Campo[1] = ed3Campo2;
    ed3Campo[2] = ed3Campo3;
    // labels take the size of their text, as the prompts' layouts expect
    for (QLabel* l : findChildren<QLabel*>())
        if (!l->wordWrap())
            l->adjustSize();
    BindFields({&JvMD});
    edValor->DisplayFormat = QStringLiteral(",0.##");
    edValor->DecimalsAlwaysShown = false;
    mdData->SetEditMask(QStringLiteral("!99/99/99;1;_"));
    DefaultButton = bbOk;
    // bbOk serves the simple layouts and checks the edit before closing. BtOK serves the group
    // layouts and closes at once, so whoever runs such a dialog checks the values afterwards, as
    // DialogoPeriodo does.
    ui::OnClick(bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(bbCancelar, this, [this] { SetModalResult(ui::mrCancel); });
    ui::OnClick(BtOK, this, [this] { SetModalResult(ui::mrOk); });
    ui::OnClick(BtCancel, this, [this] { SetModalResult(ui::mrCancel); });
    for (QLineEdit* e : {EdCampo1, ed3Campo[0], static_cast<QLineEdit*>(EdLoginUser)})
        e->installEventFilter(this);
    // the maintenance keys (the menu itself never shows)
    ui::OnTriggered(Ctrle1, this, [this] { Ctrle1Click(); });
    ui::OnTriggered(CtrlQ1, this, [this] { CtrlQ1Click(); });
    ui::OnTriggered(CtrlL1, this, [this] { CtrlL1Click(); });

    PmCheck = new QMenu(this);
    PmCheck->setObjectName("PmCheck");
    PmAddColum = new QMenu(this);
    PmAddColum->setObjectName("PmAddColum");

    // The columns are declared first because CreateDataSet builds the table from them. Checado
    // holds a one-character mark.
    JvMD.AddField("campo", db::FieldType::ftString, 500).DisplayLabel = QStringLiteral("Campo");
    JvMD.AddField("CampoDado", db::FieldType::ftString, 500);
    JvMD.AddField("Checado", db::FieldType::ftString, 1);
    JvMD.CreateDataSet();
    Dimensiona(524, 690);
}

// Resetting gancho_ again is harmless when FormClose already did it. The focus work sits in a try
// because an exception that leaves a destructor ends the program.
TfmAutorizacao::~TfmAutorizacao()
{
    gancho_.reset();
    const QString tag = "[TfmAutorizacao.FormDestroy]";
    try {
        if (fmAnterior) {
            Log(tag, "Vai setar o foco na janela: " + fmAnterior->objectName());
            if (fmAnterior->isVisible())
                fmAnterior->activateWindow();
        } else {
            Log(tag, QStringLiteral(" Não Há form ativo para dar o foco"));
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmAutorizacao.FormDestroy", e);
    }
}

// Clears the form before one group is shown. The typeid test matches exact classes, so widgets of
// derived classes other than ui::MaskEdit are left alone, which a qobject_cast would not do. A
// child hidden here stays hidden even when its group is shown again; Tag 1 is what spares the
// widgets a group needs.
void TfmAutorizacao::EscondeTudo()
{
    TraceScope t("[TfmAutorizacao.EscondeTudo]");
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property("Tag").toInt() == 1)
            continue;
        const std::type_info& tipo = typeid(*w);
        if (tipo == typeid(QGroupBox) || tipo == typeid(QLabel) || tipo == typeid(QLineEdit) ||
            tipo == typeid(ui::MaskEdit) || tipo == typeid(QPushButton))
            w->hide();
    }
    // Otherwise Alinha would go on stretching a group that is now hidden.
    grupoCliente_ = nullptr;
}

// Meant for one call on a fresh dialog: it shows the chosen edit but does not hide mdData, and
// once it has disabled mdSenhaUsuario it does not enable it again. For a password rotulo is
// ignored and the form's own label stays.
void TfmAutorizacao::LayoutSimples(Entrada entrada, const QString& texto, const QString& rotulo)
{
    if (entrada == Entrada::Senha) {
        mdSenhaUsuario->show();
        edValor->hide();
    } else {
        mdSenhaUsuario->hide();
        mdSenhaUsuario->setEnabled(false);
        (entrada == Entrada::Numero ? static_cast<QWidget*>(edValor) : mdData)->show();
    }
    laAviso->setText(texto);
    rgTipo->hide();
    if (entrada != Entrada::Senha)
        laSenhaUsuario->setText(rotulo);
    laSenhaUsuario->adjustSize();
    FocoInicial = entrada == Entrada::Senha ? static_cast<QWidget*>(mdSenhaUsuario)
                  : entrada == Entrada::Numero ? static_cast<QWidget*>(edValor)
                                               : mdData;
    DefaultButton = bbOk;
}

// Goes after LayoutSimples, whose label it replaces. The buttons end at y 120 (90 + 30), so the
// caller must give the dialog more height than that; the callers here use 150 and 166.
void TfmAutorizacao::LayoutDestacado(QWidget* entrada, const QString& caption, bool vermelho)
{
    for (QPushButton* b : {bbOk, bbCancelar})
        b->setGeometry(b->x(), 90, 100, 30);
    bbCancelar->move(195, 90);
    entrada->setGeometry(300, entrada->y(), entrada->width(), 30);
    entrada->setEnabled(true);
    laAviso->resize(350, laAviso->height());
    rgTipo->hide();
    laSenhaUsuario->setText(caption);
    if (vermelho)
        laSenhaUsuario->setStyleSheet(QStringLiteral("color: red"));
    for (QWidget* w : {static_cast<QWidget*>(bbOk), static_cast<QWidget*>(bbCancelar), entrada,
                       static_cast<QWidget*>(laAviso), static_cast<QWidget*>(laSenhaUsuario)})
        Destaca(w);
    // Measured only now, since the bold 12-point font set just above makes the text wider.
    laSenhaUsuario->adjustSize();
}

// Texts that decide the width must be set before the call, and anything that relies on the final
// geometry, such as AfastaDoRotulo or moving BtOK, must come after it. The result strip and its
// buttons are shown again because EscondeTudo hides plain group boxes and buttons that lack Tag 1.
void TfmAutorizacao::LayoutGrupo(QGroupBox* grupo, int largura, int altura)
{
    EscondeTudo();
    grupo->show();
    grupoCliente_ = grupo;
    GbResultado->show();
    BtOK->move(58, 11);
    BtCancel->move(141, 11);
    BtOK->show();
    BtCancel->show();
    DefaultButton = BtOK;
    Dimensiona(largura, altura);
}

// Alinha is called directly because Qt holds back the resize event of a window that is not shown
// yet. Without it, code that runs between the layout and ShowModal would read the old group
// widths.
void TfmAutorizacao::Dimensiona(int largura, int altura)
{
    setFixedSize(largura, altura);
    Alinha();
    CenterOnScreen();
}

// isVisibleTo tells whether the strip would show once the dialog does; isVisible would be false
// for everything before ShowModal. At 273 x 140 the strip sits at y 100 and the group takes the
// 273 x 100 above it; without the strip the group fills the whole window.
void TfmAutorizacao::Alinha()
{
    const int resultado = GbResultado->isVisibleTo(this) ? AlturaResultado : 0;
    if (resultado)
        GbResultado->setGeometry(0, height() - AlturaResultado, width(), AlturaResultado);
    if (grupoCliente_)
        grupoCliente_->setGeometry(0, 0, width(), height() - resultado);
}

void TfmAutorizacao::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    Alinha();
    AjustaColunas();
}

// Answers 0 also when neither option is checked.
int TfmAutorizacao::TipoValor() const { return rgTipoItens[1]->isChecked() ? 1 : 0; }

// Any index other than 1 selects the first option, so an odd value from a caller cannot go past
// the array.
void TfmAutorizacao::SetTipoValor(int indice) { rgTipoItens[indice == 1 ? 1 : 0]->setChecked(true); }

// A usable mdData comes before the filter edit of tpFiltraLista, and both come before FocoInicial.
// A target that is not visible is ignored. The search hook mode is held from here until FormClose.
void TfmAutorizacao::FormShow()
{
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    QWidget* foco = FocoInicial;
    if (mdData->isVisible() && mdData->isEnabled())
        foco = mdData;
    else if (TipoLista == tpFiltraLista && EdFiltro->isVisible() && EdFiltro->isEnabled())
        foco = EdFiltro;
    if (foco && foco->isVisible()) {
        foco->setFocus();
        // what is typed replaces the whole value, as when the edit is entered by Tab
        if (auto* e = qobject_cast<QLineEdit*>(foco))
            e->selectAll();
    }
}

// The hook mode ends with the closing, not with the object, since the prompts still read the edits
// of a closed dialog. Showing it again makes a new one in FormShow.
void TfmAutorizacao::FormClose(ui::CloseAction&)
{
    gancho_.reset();
}

// Visibility tells which edit the current layout uses, so the unused ones cannot block the
// confirmation. Returning without a modal result keeps the dialog open with what was typed.
void TfmAutorizacao::bbOkClick()
{
    // what the edits cannot hold stays in the dialog, with a word on it
    if (edValor->isVisible() && !edValor->IsValid()) {
        MostraAviso(QStringLiteral("Valor inválido."));
        edValor->setFocus();
        return;
    }
    if (mdData->isVisible() && !mdData->ValidateEdit()) {
        MostraAviso(QStringLiteral("Valor inválido."));
        mdData->setFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

// Goes through the button's click so that Esc and Cancel take the same path. From other widgets,
// or with a modifier held, it returns false and leaves the key unhandled here.
bool TfmAutorizacao::FormKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    // Esc cancels only from the edits of the text and login groups
    const QWidget* foco = QApplication::focusWidget();
    for (const QWidget* e : {static_cast<QWidget*>(EdCampo1), static_cast<QWidget*>(EdCampo2),
                             static_cast<QWidget*>(ed3Campo[0]), static_cast<QWidget*>(ed3Campo[1]),
                             static_cast<QWidget*>(ed3Campo[2]), static_cast<QWidget*>(EdLoginUser),
                             static_cast<QWidget*>(EdLoginSenha)})
        if (foco == e) {
            BtCancel->click();
            return true;
        }
    return false;
}

bool TfmAutorizacao::eventFilter(QObject* watched, QEvent* event)
{
    // Seleciona1Texto: leaving the edit for another control of the dialog confirms it, except for Cancel
    if (watched == EdCampo1 && event->type() == QEvent::FocusOut && UmTexto && isVisible()) {
        const QWidget* novo = QApplication::focusWidget();
        if (novo && novo->window() == this && novo != BtCancel)
            ui::Guard([this] { SetModalResult(ui::mrOk); });
    }
    return ui::Form::eventFilter(watched, event);
}

void TfmAutorizacao::Ctrle1Click()
{
    bDetectarErroSQL = !bDetectarErroSQL;
    MostraAviso(bDetectarErroSQL ? QStringLiteral("Log de SQL ativado!") : QStringLiteral("Log de SQL desativado."));
}

// The flag is flipped first, so the rest of the method runs only when the log has just been turned
// on.
void TfmAutorizacao::CtrlQ1Click()
{
    bGravaLog = !bGravaLog;
    if (!bGravaLog) {
        MostraInformacao(QStringLiteral("Log de ARQUIVO desativado."));
        return;
    }
    // the run's trace file, when one was written today
    const QString arquivo = ArquivoLogAtual();
    // The day is read from the name of the folder that holds the file: on 5 March 2024 it must be
    // "2024_03_05". Only an explicit "Sim" below deletes the file; any other answer keeps it.
    const bool deHoje = !arquivo.isEmpty() && QFileInfo::exists(arquivo) &&
                        QFileInfo(arquivo).dir().dirName() == QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
    if (deHoje && SelecionaPergunta(QStringLiteral("Já existe um arquivo de Log criado. Deseja Excluí-lo?"),
                                    {QStringLiteral("Não"), QStringLiteral("Sim")}) == QStringLiteral("Sim")) {
        QFile::remove(arquivo);
        bPrimeiroLog = true;
    }
    MostraInformacao(QStringLiteral("Log de ARQUIVO ativado!"));
}

void TfmAutorizacao::CtrlL1Click()
{
    if (UsuarioMestre())
        siblings::ShowWindow("Out", "fmPrincipalLog");
}

// ---------------------------------------------------------------- the dialogs of the prompts

namespace autorizacao {

// The highlighted form shows the caption in red beside the edit, in a larger window. The password
// comes back exactly as typed, possibly empty.
std::optional<QString> DialogoSenha(const QString& caption, const QString& texto, bool destacado)
{
    Dialogo f(caption);
    f->LayoutSimples(TfmAutorizacao::Entrada::Senha, texto, {});
    if (destacado) {
        f->LayoutDestacado(f->mdSenhaUsuario, caption, true);
        f->Dimensiona(480, 150);
    } else {
        f->Dimensiona(273, 140);
    }
    if (!f.Executa())
        return std::nullopt;
    return f->mdSenhaUsuario->text();
}

// casas 0 switches to whole numbers, so a typed fraction is cut off.
std::optional<double> DialogoNumero(const QString& caption, const QString& texto, double valor, int casas,
                                    bool qualquer)
{
    VarianteNumero v;
    v.casas = casas;
    v.inteiro = casas == 0;
    v.qualquer = qualquer;
    const auto r = DialogoNumeroVariante(caption, texto, valor, 0, v);
    return r ? std::optional<double>(r->valor) : std::nullopt;
}

std::optional<QString> DialogoMascara(const QString& caption, const QString& texto, const QString& mascara,
                                      const QString& valor, const QString& rotulo, bool largo)
{
    Dialogo f(caption);
    f->LayoutSimples(TfmAutorizacao::Entrada::Mascara, texto, rotulo);
    // a caller's mask may be long: the edit is wider for it
    if (largo)
        f->mdData->setGeometry(120, f->mdData->y(), 120, f->mdData->height());
    // The mask is set before the text because the edit still carries the constructor's date mask,
    // which would be the one applied to the value.
    f->mdData->SetEditMask(mascara);
    f->mdData->SetText(valor);
    f->Dimensiona(273, 140);
    if (!f.Executa())
        return std::nullopt;
    return f->mdData->Text();
}

std::optional<QString> DialogoData(const QString& caption, const QString& texto, const QDate& data)
{
    // Dates up to and including 01/01/1900 count as not filled in and show an empty mask.
    // 05/03/2024 is shown as "05/03/24"; the answer is the typed text, still to be turned into a
    // date by the caller.
    const bool mostra = data.isValid() && data > QDate(1900, 1, 1);
    return DialogoMascara(caption, texto, QStringLiteral("!99/99/99;1;_"),
                          mostra ? data.toString(QStringLiteral("dd/MM/yy")) : QString(), QStringLiteral("Data"), false);
}

// One or two labels use Gb2Texto, more use Gb3Texto. There are three edits at most, so labels
// after the third are neither shown nor answered.
std::optional<QStringList> DialogoTextos(const QString& caption, const QStringList& rotulos,
                                         const QStringList& valores)
{
    Dialogo f(caption);
    QList<QLineEdit*> edicoes;
    if (rotulos.size() <= 2) {
        if (rotulos.size() == 1) {
            // one text: the second label and edit go with everything else
            f->EdCampo2->setProperty("Tag", 0);
            f->LbCampo2->setProperty("Tag", 0);
            // Lets eventFilter confirm when the edit loses the focus. The Tags above must be
            // cleared before LayoutGrupo, since its EscondeTudo reads them.
            f->UmTexto = true;
        }
        edicoes = {f->EdCampo1, f->EdCampo2};
        // Set before LayoutGrupo because LarguraComRotulos measures these texts. With a single
        // label, value(1) is empty and adds nothing to the width.
        f->LbCampo1->setText(rotulos.value(0));
        f->LbCampo2->setText(rotulos.value(1));
        // a long question ("Qual o motivo da alteração do campo ...?") widens the dialog for it and its box
        f->LayoutGrupo(f->Gb2Texto,
                       LarguraComRotulos({f->LbCampo1, f->LbCampo2}, {f->EdCampo1, f->EdCampo2}, 273),
                       rotulos.size() == 1 ? 110 : 140);
    } else {
        edicoes = {f->ed3Campo[0], f->ed3Campo[1], f->ed3Campo[2]};
        for (int i = 0; i < 3; ++i)
            f->lb3Label[i]->setText(rotulos.value(i));
        f->LayoutGrupo(f->Gb3Texto,
                       LarguraComRotulos({f->lb3Label[0], f->lb3Label[1], f->lb3Label[2]},
                                         {f->ed3Campo[0], f->ed3Campo[1], f->ed3Campo[2]}, 313),
                       160);
    }
    const QList<QLabel*> rotulosDosCampos = rotulos.size() <= 2 ? QList<QLabel*>{f->LbCampo1, f->LbCampo2}
                                                                 : QList<QLabel*>{f->lb3Label[0], f->lb3Label[1], f->lb3Label[2]};
    // Runs once the group has its final width, which is the limit for the edits that are pushed
    // aside.
    for (int i = 0; i < rotulosDosCampos.size(); ++i)
        AfastaDoRotulo(rotulosDosCampos[i], edicoes[i]);
    for (int i = 0; i < rotulos.size() && i < edicoes.size(); ++i)
        if (!valores.value(i).trimmed().isEmpty())
            edicoes[i]->setText(valores.value(i));
    f->FocoInicial = edicoes.first();
    if (!f.Executa())
        return std::nullopt;
    QStringList textos;
    // One text for each label shown, untrimmed: a one-text prompt returns one entry although
    // edicoes holds two edits.
    for (int i = 0; i < rotulos.size() && i < edicoes.size(); ++i)
        textos << edicoes[i]->text();
    return textos;
}

// The title is set before the layout because it decides the width: 400 pixels of text give a
// window of 432, while a short one keeps 273. The user name is put in upper case, the password is
// left as typed.
std::optional<std::pair<QString, QString>> DialogoLogin(const QString& caption, const QString& rotulo)
{
    Dialogo f(caption);
    int largura = 273;
    if (!rotulo.isEmpty()) {
        f->GbLogin->setTitle(rotulo);
        // the title is read whole: the window widens for it
        largura = std::max(largura, f->GbLogin->fontMetrics().horizontalAdvance(rotulo) + 32);
    }
    f->LayoutGrupo(f->GbLogin, largura, 140);
    AfastaDoRotulo(f->Label3, f->EdLoginUser);
    AfastaDoRotulo(f->Label4, f->EdLoginSenha);
    f->FocoInicial = f->EdLoginUser;
    if (!f.Executa())
        return std::nullopt;
    return std::make_pair(f->EdLoginUser->Text().toUpper(), f->EdLoginSenha->text());
}

std::optional<std::pair<QDate, QDate>> DialogoPeriodo(const QString& caption, const QString& grupo,
                                                      const QDate& inicio, const QDate& fim)
{
    Dialogo f(caption);
    f->GbPeriodo->setTitle(grupo);
    f->DeDataIni->SetDate(inicio);
    f->DeDataFim->SetDate(fim);
    f->LayoutGrupo(f->GbPeriodo, 273, 140);
    AfastaDoRotulo(f->Label1, f->DeDataIni);
    AfastaDoRotulo(f->Label2, f->DeDataFim);
    // Has to follow LayoutGrupo, which shows both buttons. BtOK is then centred in the strip: with
    // a strip of 273 and a button 75 wide, it goes to x 136 - 37 = 99.
    f->BtCancel->hide();
    f->BtOK->move(f->GbResultado->width() / 2 - f->BtOK->width() / 2, f->BtOK->y());
    f->FocoInicial = f->DeDataIni;
    // The same dialog is shown again after a refused answer, so the typed dates remain. Validity
    // is checked before the order, since comparing an invalid date says nothing. Equal dates pass
    // as a period of one day.
    while (true) {
        if (!f.Executa())
            return std::nullopt;
        const QDate a = f->DeDataIni->Date(), b = f->DeDataFim->Date();
        if (!a.isValid() || !b.isValid())
            MostraAviso(QStringLiteral("Data informada inválida."));
        else if (a > b)
            MostraAviso(QStringLiteral("Data inicial maior que a data final."));
        else
            return std::make_pair(a, b);
    }
}

} // namespace autorizacao

// ---------------------------------------------------------------- the prompts

bool SelecionaSenha(const QString& caption, const QString& texto, QString& senha)
{
    TraceScope t("[SelecionaSenha]");
    const auto v = NaTela() ? autorizacao::DialogoSenha(caption, texto, false)
                            : ui::interaction().PromptPassword(caption, texto);
    if (v)
        senha = *v;
    // Only whether there was an answer goes to the trace, not the password.
    t("Resultado:" + Bool(v.has_value()));
    return v.has_value();
}

// The highlighting exists only in the dialog; through the service this is the same question as
// SelecionaSenha.
bool SelecionaSenhaDestacado(const QString& caption, const QString& texto, QString& senha)
{
    const auto v = NaTela() ? autorizacao::DialogoSenha(caption, texto, true)
                            : ui::interaction().PromptPassword(caption, texto);
    if (v)
        senha = *v;
    return v.has_value();
}

// The empty options stand for the defaults of VarianteNumero: two decimals, and a starting value
// shown only when above 0.
bool SelecionaValorNumerico(const QString& caption, const QString& texto, double& valor)
{
    TraceScope t("[SelecionaValorNumerico]");
    return PerguntaNumero(caption, texto, valor, {});
}

bool SelecionaValorNumericoDouble(const QString& caption, const QString& texto, double& valor)
{
    VarianteNumero v;
    v.casas = 6;
    return PerguntaNumero(caption, texto, valor, v);
}

// Unlike the other number prompts, a starting value of 0 or -3.5 is shown too, so the user sees
// what is being changed.
bool SelecionaValorNumericoQualquer(const QString& caption, const QString& texto, double& valor)
{
    VarianteNumero v;
    v.casas = 6;
    v.qualquer = true;
    return PerguntaNumero(caption, texto, valor, v);
}

// On the screen tipo is rewritten at each confirmation, even when the starting value was 0 or
// below and the given kind was not preselected.
bool SelecionaValorNumericoComTipo(const QString& caption, const QString& texto, double& valor, int& tipo)
{
    VarianteNumero v;
    v.comTipo = true;
    return PerguntaNumero(caption, texto, valor, v, &tipo);
}

bool SelecionaValorNumericoDestacado(const QString& caption, const QString& texto, double& valor)
{
    VarianteNumero v;
    v.destacado = true;
    return PerguntaNumero(caption, texto, valor, v);
}

bool SelecionaValorInteiro(const QString& caption, const QString& texto, int& valor)
{
    TraceScope t("[SelecionaValorInteiro]");
    VarianteNumero v;
    v.casas = 0;
    v.inteiro = true;
    // The shared prompt works on a double, which holds any 32-bit int exactly; valor itself is
    // touched only after a confirmation.
    double d = valor;
    if (!PerguntaNumero(caption, texto, d, v))
        return false;
    valor = int(d);
    return true;
}

bool SelecionaData(const QString& caption, const QString& texto, QDate& data)
{
    TraceScope t("[SelecionaData]");
    t("Data Informada: " + data.toString("dd/MM/yyyy"));
    std::optional<QDate> lida;
    if (NaTela()) {
        if (const auto digitado = autorizacao::DialogoData(caption, texto, data))
            lida = TextoParaData(*digitado);
    } else {
        // The same rule as in DialogoData, so an unfilled date reaches the service as a null
        // QDate.
        const bool mostra = data.isValid() && data > QDate(1900, 1, 1);
        lida = ui::interaction().PromptDate(caption, texto, mostra ? data : QDate());
    }
    // An empty lida is a cancel, while an invalid one is a confirmed text that is no date. With
    // messages off the second is turned into the first, so the caller's date stays and the result
    // is false.
    if (lida && !lida->isValid()) {
        if (bDesligarMensagens)
            lida.reset();
        else
            MostraErro(QStringLiteral("Data informada inválida."));
    }
    if (lida)
        data = *lida;
    t("Data Informada: " + data.toString("dd/MM/yyyy"));
    t("Resultado:" + Bool(lida.has_value()));
    return lida.has_value();
}

bool SelecionaHora(const QString& caption, const QString& texto, QTime& hora)
{
    // dmGlobal is tested because it may be null; the label is then "Data". The label matters only
    // in the dialog.
    const QString rotulo = dmGlobal && dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 37
                               ? QString()
                               : QStringLiteral("Data");
    const auto v = PerguntaMascara(caption, texto, QStringLiteral("!99:99:99;1;_"),
                                   hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString(), rotulo);
    if (!v)
        return false;
    // The seconds may be left blank and count as 00; an empty or half-typed time comes out
    // invalid.
    const QTime h = TextoParaHora(*v);
    if (!h.isValid()) {
        if (bDesligarMensagens)
            return false;
        MostraErro(QStringLiteral("Hora Inválida"));
    }
    hora = h;
    return true;
}

// The mask comes from the caller, so the wide edit is asked for.
bool SelecionaMascara(const QString& caption, const QString& texto, const QString& mascara, QString& valor)
{
    const auto v = PerguntaMascara(caption, texto, mascara, valor, {}, true);
    if (v)
        valor = *v;
    return v.has_value();
}

bool SelecionaPlaca(const QString& caption, const QString& texto, QString& placa)
{
    const auto v = PerguntaMascara(caption, texto, QStringLiteral("AAA-9999;1;_"), placa, QStringLiteral("Placa"));
    if (v)
        placa = *v;
    return v.has_value();
}

// A list with one label selects the one-text layout, where leaving the edit also confirms. A blank
// starting value is passed to the service as empty, matching the dialog, which does not put blank
// values in its edits.
bool Seleciona1Texto(const QString& caption, const QString& rotulo, QString& valor)
{
    std::optional<QString> v;
    if (NaTela()) {
        if (const auto textos = autorizacao::DialogoTextos(caption, {rotulo}, {valor}))
            v = textos->value(0);
    } else {
        v = ui::interaction().PromptText(caption, rotulo, valor.trimmed().isEmpty() ? QString() : valor);
    }
    if (v)
        valor = *v;
    return v.has_value();
}

bool Seleciona2Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2, QString& valor1,
                     QString& valor2)
{
    TraceScope t("[Seleciona2Texto]");
    const auto v = PerguntaTextos(caption, {rotulo1, rotulo2}, {valor1, valor2});
    if (!v)
        return false;
    valor1 = v->value(0);
    valor2 = v->value(1);
    return true;
}

bool Seleciona3Texto(const QString& caption, const QString& rotulo1, const QString& rotulo2,
                     const QString& rotulo3, QString& valor1, QString& valor2, QString& valor3)
{
    const auto v = PerguntaTextos(caption, {rotulo1, rotulo2, rotulo3}, {valor1, valor2, valor3});
    if (!v)
        return false;
    valor1 = v->value(0);
    valor2 = v->value(1);
    valor3 = v->value(2);
    return true;
}

// Starts from "0" and "0", not from the values passed in, and a cancel overwrites both with 0, so
// a caller that needs its old values must keep a copy.
bool Seleciona2Inteiros(const QString& caption, const QString& rotulo1, const QString& rotulo2, int& valor1,
                        int& valor2)
{
    TraceScope t("[Seleciona2Inteiros]");
    QStringList textos{QStringLiteral("0"), QStringLiteral("0")};
    while (true) {
        const auto v = PerguntaTextos(caption, {rotulo1, rotulo2}, textos);
        if (!v) {
            valor1 = 0;
            valor2 = 0;
            return false;
        }
        bool ok1 = false, ok2 = false;
        const int a = v->value(0).trimmed().toInt(&ok1);
        const int b = v->value(1).trimmed().toInt(&ok2);
        // Both must convert before either is written. " 5 " is accepted after trimming; an empty
        // text, "x" or a number too large for an int asks again.
        if (ok1 && ok2) {
            valor1 = a;
            valor2 = b;
            return true;
        }
        textos = *v;   // shown again as typed
    }
}

bool SelecionaLogin(const QString& caption, QString& usuario, QString& senha, const QString& rotulo)
{
    TraceScope t("[SelecionaLogin]");
    // rotulo titles the group in the dialog only; the service is given just the caption.
    const auto v = NaTela() ? autorizacao::DialogoLogin(caption, rotulo) : ui::interaction().PromptLogin(caption);
    if (!v)
        return false;
    // Repeated here because the service's answer has not been through DialogoLogin. The trace
    // below gets the user name alone, without the password.
    usuario = v->first.toUpper();
    senha = v->second;
    t("Usuário:" + usuario);
    return true;
}

bool SelecionaPeriodo(const QString& grupo, QDate& inicio, QDate& fim)
{
    return SelecionaPeriodo(grupo, grupo, inicio, fim);
}

bool SelecionaPeriodo(const QString& caption, const QString& grupo, QDate& inicio, QDate& fim)
{
    // The checks for valid dates and their order are in DialogoPeriodo; an answer from the service
    // is taken as it comes, and grupo is not passed to it.
    const auto v = NaTela() ? autorizacao::DialogoPeriodo(caption, grupo, inicio, fim)
                            : ui::interaction().PromptPeriod(caption, inicio, fim);
    if (!v)
        return false;
    inicio = v->first;
    fim = v->second;
    return true;
}
