#include "platform/ui/WebView.h"
#include "platform/os/Process.h"
#include "platform/ui/Guard.h"
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>
// the engine's headers are on the include path only where the build found Qt WebEngine
#if __has_include(<QWebEngineView>)
#define MOR3_WEBENGINE 1
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#endif

namespace ui {

namespace {

std::function<void(const QString&)>& TraceHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

void WebTrace(const QString& line)
{
    if (TraceHandler()) TraceHandler()(line);
    else qDebug().noquote() << "WebView:" << line;
}

// Why the engine stopped in this process ("" while it works): every later view goes to the user's browser.
QString& EngineFailure()
{
    static QString why;
    return why;
}

// Processes events for a while or until `done` says so.
template <class Done>
void WaitFor(int timeoutMs, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

#ifdef MOR3_WEBENGINE
// The flags the engine needs on this machine, given before its first page. Chromium's sandbox refuses to run as
// root; forms and consultation pages need no GPU, and without asking for one the engine also starts where there
// is none (the offscreen platform, a virtual display).
void PrepareEngine()
{
    static bool done = false;
    if (done) return;
    done = true;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto add = [&flags](const QByteArray& flag) {
        if (!flags.contains(flag)) flags += (flags.isEmpty() ? "" : " ") + flag;
    };
    if (::geteuid() == 0) add("--no-sandbox");
    add("--disable-gpu");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // a file a page offers for download is left to the user's browser, which asks where to keep it
    QObject::connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, qApp,
                     [](QWebEngineDownloadRequest* download) {
                         Guard([download] {
                             const QString address = download->url().toString();
                             download->cancel();
                             WebTrace("Arquivo da página entregue ao navegador do usuário: " + address);
                             if (WebView::Opener())
                                 WebView::Opener()(address);
                         });
                     });
}

QString EngineProcess()
{
    const QString set = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    return !set.isEmpty() ? set
                          : QDir(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)).filePath("QtWebEngineProcess");
}

// A page whose own dialogs are left out while its view is silent.
class SilentPage final : public QWebEnginePage {
public:
    SilentPage(const bool& silent, QObject* parent) : QWebEnginePage(parent), silent_(silent) {}
protected:
    void javaScriptAlert(const QUrl& origin, const QString& msg) override
    {
        if (!silent_) QWebEnginePage::javaScriptAlert(origin, msg);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& msg) override
    {
        return !silent_ && QWebEnginePage::javaScriptConfirm(origin, msg);
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& value, QString* result) override
    {
        return !silent_ && QWebEnginePage::javaScriptPrompt(origin, msg, value, result);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
private:
    const bool& silent_;
};
#endif

} // namespace

#ifdef MOR3_WEBENGINE
struct WebView::Engine {
    QWebEngineView* view = nullptr;
    bool loading = false;
    bool loaded = false;
};
#else
struct WebView::Engine {};
#endif

bool IsWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

std::function<void(const QString&)> SetWebTraceHandler(std::function<void(const QString&)> handler)
{
    return std::exchange(TraceHandler(), std::move(handler));
}

std::function<bool(const QString&)>& WebView::Opener()
{
    // the address stays on the view; why no browser took it goes to the trace
    static std::function<bool(const QString&)> opener = [](const QString& a) {
        return os::OpenDocument(a, [a](const QString& why) { WebTrace("O endereço " + a + " não abriu: " + why + "."); });
    };
    return opener;
}

bool& WebView::EmbeddedWanted()
{
    static bool wanted = true;
    return wanted;
}

bool WebView::EngineBuiltIn()
{
#ifdef MOR3_WEBENGINE
    return true;
#else
    return false;
#endif
}

bool WebView::EngineAvailable(QString* why)
{
    QString reason;
#ifdef MOR3_WEBENGINE
    if (!EngineFailure().isEmpty())
        reason = EngineFailure();
    else if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        reason = "sem aplicação de janelas";
    else if (!QFileInfo(EngineProcess()).isExecutable())
        reason = "o processo do navegador embutido não foi encontrado (" + EngineProcess() + ")";
#else
    reason = "o programa foi construído sem o Qt WebEngine";
#endif
    if (why) *why = reason;
    return reason.isEmpty();
}

WebView::WebView(QWidget* parent) : QWidget(parent), address_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setWordWrap(true);
    address_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(address_, 1);
}

WebView::~WebView() = default;

bool WebView::Embedded() const
{
#ifdef MOR3_WEBENGINE
    return engine_ && engine_->view;
#else
    return false;
#endif
}

void WebView::UseBrowser(const QString& why)
{
    WebTrace(QString("%1: o endereço %2 vai para o navegador do usuário.").arg(why, url_));
#ifdef MOR3_WEBENGINE
    if (engine_ && engine_->view) {
        engine_->view->hide();
        engine_->view->deleteLater();
        engine_->view = nullptr;
    }
#endif
    HandOver();
}

void WebView::HandOver()
{
    address_->show();
    if (Opener())
        Opener()(url_);
    if (OnNavigateComplete)
        OnNavigateComplete(url_);
}

bool WebView::Navigate(const QString& address)
{
    if (!IsWebAddress(address))
        return false;
    url_ = address.trimmed();
    address_->setText(url_);
#ifdef MOR3_WEBENGINE
    QString why;
    if (EmbeddedWanted() && !Embedded() && EngineAvailable(&why)) {
        PrepareEngine();
        engine_ = std::make_unique<Engine>();
        auto* view = new QWebEngineView(this);
        view->setObjectName(objectName() + "Pagina");
        view->setPage(new SilentPage(Silent, view));
        static_cast<QVBoxLayout*>(layout())->addWidget(view, 1);
        engine_->view = view;
        QPointer<QWebEngineView> guarded(view);
        QObject::connect(view, &QWebEngineView::loadFinished, this, [this, guarded](bool ok) {
            Guard([&] {
                if (!engine_ || engine_->view != guarded) return;
                engine_->loading = false;
                engine_->loaded = ok;
                if (!ok) WebTrace("Página não carregada: " + url_);
                if (OnNavigateComplete) OnNavigateComplete(url_);
            });
        });
        QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, this,
                         [this, guarded](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                             Guard([&] {
                                 if (status == QWebEnginePage::NormalTerminationStatus || !engine_ ||
                                     engine_->view != guarded)
                                     return;
                                 EngineFailure() = QString("o navegador embutido parou (situação %1, código %2)")
                                                       .arg(int(status)).arg(code);
                                 engine_->loading = false;
                                 UseBrowser(EngineFailure());
                             });
                         });
    } else if (EmbeddedWanted() && !Embedded()) {
        WebTrace("Navegador embutido indisponível: " + why + ".");
    }
    if (EmbeddedWanted() && Embedded()) {
        address_->hide();
        engine_->view->show();
        engine_->loading = true;
        engine_->loaded = false;
        engine_->view->load(QUrl(url_));
        return true;
    }
    if (engine_ && engine_->view)
        engine_->view->hide();
#else
    if (EmbeddedWanted()) {
        QString why;
        EngineAvailable(&why);
        WebTrace("Navegador embutido indisponível: " + why + ".");
    }
#endif
    HandOver();
    return true;
}

bool WebView::WaitLoaded(int timeoutMs)
{
#ifdef MOR3_WEBENGINE
    if (!Embedded()) return true;
    WaitFor(timeoutMs, [this] { return !engine_ || !engine_->view || !engine_->loading; });
    return Embedded() && !engine_->loading && engine_->loaded;
#else
    (void)timeoutMs;
    return true;
#endif
}

QString WebView::PageText(int timeoutMs)
{
#ifdef MOR3_WEBENGINE
    if (!Embedded()) return {};
    auto text = std::make_shared<std::optional<QString>>();
    engine_->view->page()->toPlainText([text](const QString& t) { *text = t; });
    WaitFor(timeoutMs, [text] { return text->has_value(); });
    return text->value_or(QString());
#else
    (void)timeoutMs;
    return {};
#endif
}

QImage WebView::Capture(int height, int width)
{
#ifdef MOR3_WEBENGINE
    if (!Embedded() || width <= 0) return {};
    WaitLoaded();
    QWebEngineView* view = engine_->view;
    // drawn on a stage of its own at the size asked: a view draws nothing while its window is hidden, and in
    // the window's layout it could not take a size larger than the window's
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const QSize minimo = view->minimumSize(), maximo = view->maximumSize();
    QWidget stage;
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    layout->removeWidget(view);
    view->setParent(&stage);
    view->move(0, 0);
    view->setFixedSize(width, height > 0 ? height : 768);
    stage.resize(view->size());
    stage.show();
    view->show();
    // what the page script answers, as text ("" when it did not answer in time)
    const auto ask = [view](const QString& script) {
        auto answer = std::make_shared<std::optional<QString>>();
        view->page()->runJavaScript(script, [answer](const QVariant& v) { *answer = v.toString(); });
        WaitFor(5000, [answer] { return answer->has_value(); });
        return answer->value_or(QString());
    };
    QImage picture;
    // a page with text never draws as one colour: until it shows some, the engine has not drawn it yet
    const bool hasText = ask("(document.body ? document.body.innerText : document.documentElement ? "
                             "document.documentElement.textContent : '').trim().length").toInt() > 0;
    const auto blank = [](const QImage& image) {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    };
    // the page first takes the new size and draws a frame at it (two animation frames), then the engine hands the
    // frame over: the picture is taken once four grabs in a row agree and show the page
    const auto grabbed = [&] {
        const QString size = QString("%1x%2").arg(view->width()).arg(view->height());
        WaitFor(5000, [&] { return ask("window.innerWidth + 'x' + window.innerHeight") == size; });
        ask("window.__mor3Quadro = 0; requestAnimationFrame(function() { requestAnimationFrame(function() { "
            "window.__mor3Quadro = 1; }); }); 0");
        WaitFor(5000, [&] { return ask("window.__mor3Quadro") == "1"; });
        QImage previous;
        int same = 0;
        WaitFor(10000, [&] {
            picture = view->grab().toImage();
            const bool drawn = picture.size() == view->size() && !(hasText && blank(picture));
            same = drawn && picture == previous ? same + 1 : 0;
            previous = picture;
            return same >= 3;
        });
    };
    grabbed();
    if (height <= 0) {
        const int whole = std::max(768, ask("Math.max(document.body ? document.body.scrollHeight : 0, "
                                            "document.documentElement.scrollHeight)").toInt());
        if (whole != view->height()) {
            view->setFixedSize(width, whole);
            stage.resize(view->size());
            grabbed();
        }
    }
    view->hide();
    view->setParent(this);
    view->setMinimumSize(minimo);
    view->setMaximumSize(maximo);
    layout->addWidget(view, 1);
    view->show();
    return picture;
#else
    (void)height;
    (void)width;
    return {};
#endif
}

} // namespace ui
