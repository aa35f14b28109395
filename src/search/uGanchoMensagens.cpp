// The application's message hooks (general and search) and the help pages of the windows.
#include "search/uGanchoMensagens.h"
#include "core/uDataMod.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "prompts/uAutorizacao.h"
#include "prompts/uPergunta.h"
#include "shared/uGlobal.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include "shared/uLogin.h"
#include <QTabBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <initializer_list>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>

namespace {

const bool registradoGancho = [] {
    ui::SetMessageHook(ui::HookMode::General, ProcessaMsg);
    ui::SetMessageHook(ui::HookMode::Search, ProcessaMsgPesquisa);
    // the login behaves as a search window while it is shown: Enter confirms, F12 moves on
    RegistrarGanchosMensagemLogin([] { ui::PushHookMode(ui::HookMode::Search); }, [] { ui::PopHookMode(); });
    return true;
}();

QWidget* Foco() { return QApplication::focusWidget(); }

// The window of the focused control, or the active one.
QWidget* Janela(QWidget* foco) { return foco ? foco->window() : QApplication::activeWindow(); }

ui::DBGrid* Grade(QWidget* w) { return dynamic_cast<ui::DBGrid*>(w); }

bool Memo(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

// The boxes whose keys the hooks leave alone: the standard message box and the question box, and the file
// dialogs, which the classic platform ran in a loop of their own.
bool CaixaMensagem(const QWidget* janela)
{
    return qobject_cast<const QMessageBox*>(janela) || dynamic_cast<const TfmPergunta*>(janela) ||
           qobject_cast<const QFileDialog*>(janela);
}

// A key press as the focused control first receives it (a key it ignores travels on to its parents).
bool Tecla(QObject* receptor, QEvent* evento, std::initializer_list<int> teclas)
{
    if (evento->type() != QEvent::KeyPress || receptor != Foco())
        return false;
    const int k = static_cast<QKeyEvent*>(evento)->key();
    for (int t : teclas)
        if (k == t)
            return true;
    return false;
}

bool Enter(QObject* receptor, QEvent* evento) { return Tecla(receptor, evento, {Qt::Key_Return, Qt::Key_Enter}); }

// A consumed key reaches the control as the clear key (code 12), then Tab moves the focus on.
void ComoTab(QWidget* foco)
{
    QPointer<QWidget> alvo(foco);
    ui::SendKey(foco, Qt::Key_Clear);
    if (alvo)
        ui::SendKey(alvo, Qt::Key_Tab);
}

bool Atividade(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::ShortcutOverride:   // a key press on its way: it comes before the key itself
    case QEvent::KeyPress:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::NonClientAreaMouseMove:
        return true;
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton b = static_cast<QMouseEvent*>(evento)->button();
        return b == Qt::LeftButton || b == Qt::RightButton;
    }
    default:
        return false;
    }
}

// The steps both hooks take; false when the program is the point-of-sale front end (nothing more is done).
bool PassosComuns(QObject* receptor, QEvent* evento, const QString& tag, bool& consumido)
{
    QWidget* foco = Foco();
    // the wheel moves a focused grid one row per step
    if (evento->type() == QEvent::Wheel && Janela(foco) && Grade(foco)) {
        const QPoint delta = static_cast<QWheelEvent*>(evento)->angleDelta();
        if (delta.y() != 0) {
            bool numero = false;
            int acima = sScroll.trimmed().toInt(&numero);
            if (!numero)
                acima = 120;
            // the delta read as an unsigned 16-bit number, as the wheel message carries it
            const int lido = quint16(qint16(delta.y()));
            ui::SendKey(foco, lido == acima ? Qt::Key_Up : Qt::Key_Down);
            consumido = true;
        }
    }
    if (Janela(foco) && foco && Tecla(receptor, evento, {Qt::Key_F1}))
        MarcaTextoJanelaAtiva();
    if (os::ExecutableName() == "NFCE")
        return false;
    if (Atividade(evento))
        iTempoOcioso = TickAtual();
    if (dmGlobal && dmGlobal->Database1.Connected()) {
        const qint64 minutos = dmGlobal->ParamEmpresa("TEMPOOCIOSO").toInt();
        if (minutos > 0 && TickAtual() - iTempoOcioso > minutos * 60000) {
            Log(tag, QStringLiteral("Tempo Ocioso"));
            dmGlobal->Database1.Close();
        }
    }
    return true;
}

void ConfirmaJanela(QWidget* janela)
{
    if (auto* f = dynamic_cast<ui::Form*>(janela))
        f->SetModalResult(ui::mrOk);
    else if (auto* d = qobject_cast<QDialog*>(janela))
        d->accept();
}

// The data field of a bound control (nullptr when it has none).
template <class... Controles>
ui::FieldLink* LigacaoDe(QWidget* w)
{
    ui::FieldLink* r = nullptr;
    ((r = r ? r : dynamic_cast<Controles*>(w) ? &dynamic_cast<Controles*>(w)->Link() : nullptr), ...);
    return r;
}

QStringList TextosDoControle(QWidget* w)
{
    QStringList textos{w->objectName()};
    if (ui::FieldLink* l = LigacaoDe<ui::DBEdit, ui::DBNumberEdit, ui::DBMemo, ui::DBCheckBox, ui::DBRadioGroup,
                                     ui::DBComboBox, ui::DBLookupComboBox>(w)) {
        textos << l->FieldName();
        if (const db::Field* f = l->Field())
            textos << f->Caption();
    }
    if (auto* l = qobject_cast<QLabel*>(w))
        textos << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        textos << b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        textos << g->title();
    return textos;
}

const char* const PropriedadeMarca = "MarcaTextoJanelaAtiva";

void Marca(QWidget* w, bool marcar)
{
    w->setProperty(PropriedadeMarca, marcar);
    w->setStyleSheet(marcar ? QStringLiteral("background-color: yellow;") : QString());
}

} // namespace

bool ProcessaMsg(QObject* receptor, QEvent* evento)
{
    bool consumido = false;
    if (!PassosComuns(receptor, evento, QStringLiteral("[ProcessaMsg]"), consumido))
        return consumido;
    try {
        QWidget* foco = Foco();
        QWidget* janela = Janela(foco);
        if (!janela || !foco || CaixaMensagem(janela) || Memo(foco) || janela->objectName() == "fmAviso")
            return consumido;
        // a lookup list that is open takes Enter as its choice
        if (QApplication::activePopupWidget())
            return consumido;
        if (Enter(receptor, evento)) {
            ComoTab(foco);
            return true;
        }
    } catch (...) {
        // Enter stays Enter
    }
    return consumido;
}

bool ProcessaMsgPesquisa(QObject* receptor, QEvent* evento)
{
    bool consumido = false;
    if (!PassosComuns(receptor, evento, QStringLiteral("[ProcessaMsgPesquisa]"), consumido))
        return consumido;
    QWidget* foco = Foco();
    QWidget* janela = Janela(foco);
    if (janela && Grade(foco)) {
        if (Enter(receptor, evento)) {
            ui::DBGrid* g = Grade(foco);
            ui::SendKey(g, Qt::Key_Clear);
            g->SetCurrentRowSelected(true);
            ConfirmaJanela(janela);
            return true;
        }
        return consumido;
    }
    if (foco && !Memo(foco) && !CaixaMensagem(janela) && Tecla(receptor, evento, {Qt::Key_F12})) {
        ComoTab(foco);
        return true;
    }
    return consumido;
}

int MarcaTextoJanelaAtiva()
{
    TraceScope t("[MarcaTextoJanelaAtiva]");
    if (fmAutorizacao)
        return 0;
    QPointer<QWidget> janela = QApplication::activeWindow();
    QString trecho;
    if (!Seleciona1Texto(QStringLiteral("Pesquisar trecho de parâmetro"), QStringLiteral("Trecho:"), trecho) ||
        trecho.trimmed().isEmpty() || !janela)
        return 0;
    const QString alvo = trecho.trimmed().toUpper();
    int encontrados = 0;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->property(PropriedadeMarca).toBool())
            Marca(w, false);
        bool achou = false;
        for (const QString& texto : TextosDoControle(w))
            achou = achou || texto.toUpper().contains(alvo);
        if (auto* abas = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->tabText(i).toUpper().contains(alvo)) {
                    abas->setTabTextColor(i, Qt::red);
                    achou = true;
                }
        if (achou) {
            Marca(w, true);
            ++encontrados;
        }
    }
    t(QString("Encontrados: %1").arg(encontrados));
    MostraAviso(QString("%1 controle(s) encontrado(s) com o trecho \"%2\".").arg(encontrados).arg(trecho.trimmed()));
    return encontrados;
}

void VerificarHelpOnLine(const QString& janela)
{
    TraceScope t("[VerificarHelpOnLine]");
    const QString pasta = sCaminhoSistema + "DrvHelp/";
    if (QFileInfo(pasta).isDir()) {
        const QString pagina = os::FindFileNoCase(pasta, janela + ".htm");
        if (QFileInfo::exists(pagina))
            AbrirArquivoAssociado(pagina);
        return;
    }
    QDir().mkpath(pasta);
    if (MostraPergunta(QStringLiteral("Não foram encontrados arquivos de ajuda das janelas do Morvanto 3. Deseja "
                                      "efetuar download agora?\rImportante: o arquivo a ser copiado é o morhelp.zip, e "
                                      "após terminada a cópia, será necessário descompactá-la"),
                       {QStringLiteral("Sim"), QStringLiteral("Não")}) != QStringLiteral("Sim"))
        return;
    const QString endereco = os::ReadSettingString("Software/Drave/Mor3/Ajuda/EnderecoPacote").trimmed();
    if (endereco.isEmpty()) {
        MostraAviso(QStringLiteral("Endereço de download da ajuda não configurado."));
        return;
    }
    AbrirArquivoAssociado(endereco);
}

extern "C" void VerificarHelpOnLine(const char* janela)
{
    ui::Guard([&] { VerificarHelpOnLine(QString::fromUtf8(janela ? janela : "")); });
}
