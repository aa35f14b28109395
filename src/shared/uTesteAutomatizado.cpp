// The automated window test and the registry of the windows it runs over.
#include "shared/uTesteAutomatizado.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Guard.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <cxxabi.h>
#include <map>
#include <exception>
#include <functional>
#include <utility>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>

// Runs the registered windows one after another through creation, display, a round over their
// controls and closing, and collects what fails. Subsystems put factories into a shared registry
// by name; TestaJanelasRegistradas looks each one up and hands it to TestaJanela. Failures come in
// by two ways, exceptions caught around a stage and those that reach the application's exception
// handler, and both end in Falha, which feeds the log, the list and the summary. TestaJanela
// changes two application-wide settings, the message switch and that handler, and puts both back
// at its end.
TFmTesteAutomatizado* FmTesteAutomatizado = nullptr;

namespace {

struct JanelaTeste {
    FabricaJanelaTeste fabrica;
    bool liberar = true;
};

// A static inside the function is built on first use, so registrations made by static initializers
// elsewhere find the map ready. std::map keeps the names sorted, and that is the order of
// JanelasTeste.
std::map<QString, JanelaTeste>& Registro()
{
    static std::map<QString, JanelaTeste> r;
    return r;
}

void Processa()
{
    QCoreApplication::processEvents();
    // processEvents alone does not carry out deleteLater requests when no event loop takes control
    // back, so the deferred deletions are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's tab pages and every control that takes the focus, in turn: their enter and exit rules run.
void ExercitaControles(QWidget* janela)
{
    for (const QPointer<QTabWidget> abas : janela->findChildren<QTabWidget*>())
        for (int i = 0; abas && i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            Processa();
        }
    // Guarded pointers are taken before the first focus move, since an enter or exit handler run
    // by Processa may free a control that is still to come.
    QList<QPointer<QWidget>> controles;
    for (QWidget* w : janela->findChildren<QWidget*>())
        controles << w;
    for (const QPointer<QWidget>& w : controles) {
        // The null test must come first: when the window itself was freed its children went with
        // it, and janela may no longer be touched.
        if (!w || !janela->isVisible())
            break;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            Processa();
        }
    }
}

} // namespace

void RegistrarJanelaTeste(const QString& nome, FabricaJanelaTeste fabrica, bool liberar)
{
    Registro()[nome] = {std::move(fabrica), liberar};
}

void RemoverJanelaTeste(const QString& nome) { Registro().erase(nome); }

QWidget* CriaJanelaTeste(const QString& nome)
{
    const auto it = Registro().find(nome);
    return it == Registro().end() || !it->second.fabrica ? nullptr : it->second.fabrica();
}

QStringList JanelasTeste()
{
    QStringList r;
    for (const auto& [nome, janela] : Registro())
        r << nome;
    return r;
}

FabricaJanelaTeste FabricaJanelaTesteDe(const QString& nome)
{
    const auto it = Registro().find(nome);
    return it == Registro().end() ? FabricaJanelaTeste() : it->second.fabrica;
}

TFmTesteAutomatizado::TFmTesteAutomatizado(QWidget* parent) : ui::Form("FmTesteAutomatizado", parent)
{
    setWindowTitle("Teste Automatizado");
    resize(620, 400);
    lbResumo = new QLabel(this);
    Add(lbResumo);
    lbFalhas = new QListWidget(this);
    Add(lbFalhas, 1);
    MostraResumo();
}

QString TFmTesteAutomatizado::NomeClasse(const char* nomeTipo)
{
    int estado = 0;
    char* nome = abi::__cxa_demangle(nomeTipo, nullptr, nullptr, &estado);
    QString r = QString::fromLatin1(estado == 0 && nome ? nome : nomeTipo);
    std::free(nome);
    // For "ui::Form" the last "::" is at 2, mid(3) gives ":Form" and remove leaves "Form". Without
    // a "::" the index is -1, so mid(0) keeps the whole name.
    return r.mid(r.lastIndexOf("::") + 1).remove(':');
}

void TFmTesteAutomatizado::Falha(const QString& janela, const QString& texto)
{
    const QString linha = janela + ": " + texto;
    Log("[TFmTesteAutomatizado.TestaForm]", "Falha: " + linha);
    slFalhas << linha;
    lbFalhas->addItem(linha);
    MostraResumo();
}

void TFmTesteAutomatizado::MostraResumo()
{
    lbResumo->setText(QString("Janelas testadas: %1   Falhas: %2").arg(iTestadas).arg(slFalhas.size()));
}

void TFmTesteAutomatizado::TestaJanela(const QString& nome, const FabricaJanelaTeste& fabrica, bool liberar)
{
    TraceScope t("[TFmTesteAutomatizado.TestaForm]");
    t("Janela: " + nome);
    ++iTestadas;
    // iTestadas and the failure list grow over the whole run; the difference from this count gives
    // the failures of this window alone.
    const int falhasAntes = Falhas();
    const bool mensagens = bDesligarMensagens;
    // With messages off, a confirmation asked by one of the window's handlers answers with its
    // first option instead of holding the run in a modal loop.
    bDesligarMensagens = true;
    // a failure inside a handler of the window is caught by the one guard: it is counted here instead
    const ui::ExceptionHandler anterior = ui::ApplicationExceptionHandler();
    ui::SetApplicationExceptionHandler([this, nome](const std::exception& e) {
        if (OperacaoAbortada(e))
            return;
        TratarExcecaoBanco("TFmTesteAutomatizado.TestaForm", e, "Janela: " + nome);
        Falha(nome, db::ExceptionMessage(e));
    });
    // Runs one stage and turns its exception into a counted failure. An EAbort is a cancelled
    // operation, so it counts as success.
    auto protegido = [&](const char* etapa, const std::function<void()>& fn) {
        try {
            fn();
            return true;
        } catch (const db::EAbort&) {
            return true;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TFmTesteAutomatizado.TestaForm", e, "Janela: " + nome);
            Falha(nome, QString::fromUtf8(etapa) + ": " + db::ExceptionMessage(e));
        } catch (...) {
            Falha(nome, QString::fromUtf8(etapa) + ": exceção desconhecida");
        }
        return false;
    };
    QPointer<QWidget> janela;
    // A creation that threw is already counted and gives false here; only a factory that ended
    // without a window, or was aborted, adds this second kind of failure.
    if (protegido("criação", [&] { janela = fabrica ? fabrica() : nullptr; }) && !janela)
        Falha(nome, QStringLiteral("a janela não foi criada"));
    if (janela) {
        protegido("exibição", [&] {
            if (auto* form = dynamic_cast<ui::Form*>(janela.data()))
                form->Show();
            else
                janela->show();
            janela->activateWindow();
            Processa();
            if (janela && !janela->isVisible())
                Falha(nome, QStringLiteral("a janela não foi exibida"));
            if (janela)
                ExercitaControles(janela);
        });
        protegido("fechamento", [&] {
            if (!janela)
                return;
            // An instance that is to be kept is only hidden, so its owner's pointer stays valid.
            if (!liberar) {
                janela->hide();
                return;
            }
            if (auto* form = dynamic_cast<ui::Form*>(janela.data()))
                form->Close();
            else
                janela->close();
            Processa();
            // A window that frees itself on closing is gone after Processa; the guarded pointer is
            // then null and the delete does nothing.
            delete janela.data();
        });
    }
    ui::SetApplicationExceptionHandler(anterior);
    bDesligarMensagens = mensagens;
    t(Falhas() == falhasAntes ? QStringLiteral("Sem falhas") : QString("Falhas: %1").arg(Falhas() - falhasAntes));
    MostraResumo();
}

void TFmTesteAutomatizado::TestaJanelasRegistradas()
{
    TraceScope t("[TFmTesteAutomatizado.TestaJanelasRegistradas]");
    // The names are a copy and each is looked up again, so a window that registers or removes
    // names during its test does not disturb this loop.
    for (const QString& nome : JanelasTeste()) {
        auto it = Registro().find(nome);
        if (it != Registro().end())
            TestaJanela(nome, it->second.fabrica, it->second.liberar);
    }
    t(QString("Testadas: %1; Falhas: %2").arg(iTestadas).arg(Falhas()));
}
