#pragma once
// A page view for web addresses. There is no embedded browser here: the view shows the address it was sent
// to and hands it to the user's browser. Only "http" and "https" addresses are taken.
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace ui {

class WebView : public QWidget {
public:
    explicit WebView(QWidget* parent = nullptr);

    // Goes to the address; false (and nothing changes) for an address that is not http or https.
    bool Navigate(const QString& address);
    // The address of the last navigation ("" before the first).
    QString LocationURL() const { return url_; }
    // No messages of the page's own (kept for callers that ask for it).
    bool Silent = false;
    // Runs after each navigation with the address.
    std::function<void(const QString&)> OnNavigateComplete;

    // Who opens the address; the user's browser by default. Tests install a recording stand-in.
    static std::function<bool(const QString&)>& Opener();

private:
    QLabel* address_;
    QString url_;
};

// True for an absolute http or https address with a host.
bool IsWebAddress(const QString& address);

} // namespace ui
