#include "platform/ui/WebView.h"
#include "platform/os/Process.h"
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

bool IsWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

std::function<bool(const QString&)>& WebView::Opener()
{
    static std::function<bool(const QString&)> opener = [](const QString& a) { return os::OpenDocument(a); };
    return opener;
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

bool WebView::Navigate(const QString& address)
{
    if (!IsWebAddress(address))
        return false;
    url_ = address.trimmed();
    address_->setText(url_);
    if (Opener())
        Opener()(url_);
    if (OnNavigateComplete)
        OnNavigateComplete(url_);
    return true;
}

} // namespace ui
