/*
 * Gives the application its menu separators and its access-key underlines. One process-wide flag
 * joins the parts: the proxy style reads it when a style hint is asked for, an application-wide
 * event filter turns it on at the first Alt press, and the setter repaints the widgets when it
 * changes. ApplyFormStyle puts the style and the filter in place and needs an existing
 * QApplication.
 */
#include "platform/ui/Style.h"
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace ui {

namespace {

bool pistasVisiveis = false;

class EstiloDosFormularios final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return pistasVisiveis ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty()) {
                // The option is const and belongs to the caller, so the caption is cleared on a
                // copy, which keeps the rectangle, state and palette.
                QStyleOptionMenuItem linha(*item);
                linha.text.clear();   // the classic menus draw a separator's caption as nothing but the line
                QProxyStyle::drawControl(element, &linha, painter, widget);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        // Measured with the same emptied caption that drawControl paints; otherwise a style could
        // reserve room for text that is not drawn.
        if (type == CT_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                item && item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty()) {
                QStyleOptionMenuItem linha(*item);
                linha.text.clear();
                return QProxyStyle::sizeFromContents(type, &linha, size, widget);
            }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// Alt shows the underlines in every window, as the Windows desktop does once the keyboard is used.
class VigiaAlt final : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The flag is tested first, so once the cues show, other events cost one comparison. The
        // base call returns false, so Alt still reaches its widget.
        if (!pistasVisiveis && evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Alt)
            SetKeyboardCuesShown(true);
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

bool KeyboardCuesShown() { return pistasVisiveis; }

void SetKeyboardCuesShown(bool shown)
{
    if (pistasVisiveis == shown)
        return;
    pistasVisiveis = shown;
    // Without a QApplication there are no widgets to repaint, yet the flag is kept for later.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (QWidget* w : QApplication::allWidgets())
            w->update();
}

void ApplyFormStyle()
{
    static bool aplicado = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A call made before the QApplication exists leaves the mark unset, so a later call can still
    // apply the style.
    if (aplicado || !app)
        return;
    aplicado = true;
    // The base style is passed by name, so the proxy creates its own instance and does not hold
    // the current one, which setStyle replaces.
    QApplication::setStyle(new EstiloDosFormularios(QApplication::style()->name()));
    app->installEventFilter(new VigiaAlt);
}

} // namespace ui
