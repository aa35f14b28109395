#pragma once
// A page view for web addresses. Where the program is built with Qt WebEngine and the engine can start, the view
// shows the page itself; otherwise (or when turned off) it shows the address it was sent to and hands it to the
// user's browser, with a trace saying why. Only "http" and "https" addresses are taken.
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace ui {

class WebView : public QWidget {
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // Goes to the address; false (and nothing changes) for an address that is not http or https.
    bool Navigate(const QString& address);
    // The address of the last navigation ("" before the first).
    QString LocationURL() const { return url_; }
    // No messages of the page's own (its script dialogs are not shown).
    bool Silent = false;
    // Runs after each navigation with the address: once the page has loaded (or failed to) when the view shows it,
    // at once when the address went to the user's browser.
    std::function<void(const QString&)> OnNavigateComplete;

    // Who opens the address where the view does not show it; the user's browser by default. Tests install a
    // recording stand-in.
    static std::function<bool(const QString&)>& Opener();
    // Whether views may show pages themselves (true by default). Off, every address goes to Opener, as where the
    // engine is missing; tests that must not reach the network turn it off.
    static bool& EmbeddedWanted();
    // True when the program is built with the embedded engine.
    static bool EngineBuiltIn();
    // True when the program is built with the engine and it can start here; `why` says what stops it.
    static bool EngineAvailable(QString* why = nullptr);

    // True when this view shows its pages itself.
    bool Embedded() const;
    // Waits until the page being loaded has finished (true when it loaded); true at once when not embedded.
    bool WaitLoaded(int timeoutMs = 30000);
    // The page's text as the engine reads it ("" when not embedded).
    QString PageText(int timeoutMs = 10000);
    // A picture of the page shown, `width` pixels wide and `height` high, or as high as the whole page (a screenful
    // of 768 at least) when height is 0 or less. A null image when the view does not show pages itself.
    QImage Capture(int height, int width);

private:
    struct Engine;
    void UseBrowser(const QString& why);
    void HandOver();   // shows the address, gives it to Opener and reports the navigation done
    QLabel* address_;
    std::unique_ptr<Engine> engine_;
    QString url_;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(const QString& address);

// The view's trace lines (why pages go to the user's browser, a page that failed); the session installs a handler
// that writes them to its log, without one they go to Qt's debug output. Returns the previous handler.
std::function<void(const QString&)> SetWebTraceHandler(std::function<void(const QString&)> handler);

} // namespace ui
