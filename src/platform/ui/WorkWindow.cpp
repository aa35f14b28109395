#include "WorkWindow.h"
#include "Form.h"
#include "Guard.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

void StartWorkWindow(Form& form, const QString& caption)
{
    form.SetCaption(caption);
    form.SetStayOnTop(true);
    form.KeyPreview = true;
    form.DefaultCloseAction = CloseAction::caFree;
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

void CreateOrUndo(const std::function<void()>& create, const std::function<void()>& undo)
{
    try {
        create();
    } catch (...) {
        undo();
        throw;
    }
}

void FollowActivation(QWidget& window, const QEvent* event, const std::function<void()>& activate,
                      const std::function<void()>& deactivate)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window)
        return;
    if (event->type() == QEvent::WindowActivate)
        Guard(activate);
    else if (event->type() == QEvent::WindowDeactivate)
        Guard(deactivate);
}

} // namespace ui
