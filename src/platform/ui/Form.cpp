#include "Form.h"
#include "DBControls.h"
#include "DBImage.h"
#include "DBText.h"
#include "DBGrid.h"
#include "DBNavigator.h"
#include "DBTreeView.h"
#include "Events.h"
#include "Guard.h"
#include "platform/db/DataSet.h"
#include "StatusPanels.h"
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <stdexcept>
#include <functional>
#include <utility>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLayoutItem>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QShowEvent>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QList>

namespace ui {

std::function<void(Form&)> Form::LoadLayoutHook;
std::function<void(Form&)> Form::SaveLayoutHook;

// Gives each form with KeyPreview its keys before the focused control. Qt hands a key that a widget
// ignores on to its parents, and the application filter sees every hand-over: only the first counts.
class KeyPreviewFilter : public QObject {
public:
    static void Install()
    {
        static KeyPreviewFilter* filter = nullptr;
        if (!filter && qApp) {
            filter = new KeyPreviewFilter(qApp);
            qApp->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            last_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(obj);
        if (event == last_ && lastWidget_ && lastWidget_ != widget && widget->isAncestorOf(lastWidget_)) {
            lastWidget_ = widget;     // the same key travelling up to a parent
            return false;
        }
        last_ = event;
        lastWidget_ = widget;
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form* form = OwnerForm(widget))
            return form->KeyPreview && form->PreviewKey(key);
        const auto other = Others().find(widget->window());
        if (other == Others().end())
            return false;
        bool consumed = false;
        const auto handler = other->second;
        Guard([&] { consumed = handler(key); });
        return consumed;
    }

public:
    static std::map<QWidget*, std::function<bool(QKeyEvent*)>>& Others()
    {
        static std::map<QWidget*, std::function<bool(QKeyEvent*)>> others;
        return others;
    }

private:
    using QObject::QObject;
    QEvent* last_ = nullptr;
    QPointer<QWidget> lastWidget_;
};

namespace {
bool InLayout(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || InLayout(item->layout(), widget))
            return true;
    }
    return false;
}
} // namespace

void InstallKeyPreview() { KeyPreviewFilter::Install(); }

void SetKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler)
{
    if (!window)
        return;
    if (!handler) {
        KeyPreviewFilter::Others().erase(window);
        return;
    }
    KeyPreviewFilter::Install();
    KeyPreviewFilter::Others()[window] = std::move(handler);
    QObject::connect(window, &QObject::destroyed, [window] { KeyPreviewFilter::Others().erase(window); });
}

FieldLink* LinkOf(QWidget* w)
{
    if (auto* c = dynamic_cast<DBEdit*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBNumberEdit*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBMemo*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBCheckBox*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBRadioGroup*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBComboBox*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBLookupComboBox*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBImage*>(w))
        return &c->Link();
    if (auto* c = dynamic_cast<DBText*>(w))
        return &c->Link();
    return nullptr;
}

void Form::BindFields(const QList<db::DataSet*>& dataSets)
{
    auto named = [&](QWidget* w, const QString& name) {
        db::DataSet* ds = nullptr;
        for (db::DataSet* d : dataSets)
            if (d && (name.isEmpty() || d->Name == name)) {
                ds = d;
                break;
            }
        if (!ds)
            throw std::runtime_error(QString("%1: %2 names the dataset \"%3\", which the form does not have")
                                         .arg(Name(), w->objectName(), name).toStdString());
        return ds;
    };
    for (QWidget* w : findChildren<QWidget*>()) {
        // a lookup's list: "listSource" names its dataset, "keyField" and "listField" its fields
        if (auto* lookup = dynamic_cast<DBLookupComboBox*>(w)) {
            const QString list = w->property("listSource").toString();
            if (!list.isEmpty())
                lookup->SetListSource(named(w, list), w->property("keyField").toString(),
                                      w->property("listField").toString());
        }
        const QString field = w->property("dataField").toString();
        const QString name = w->property("dataSet").toString();
        auto* grid = dynamic_cast<DBGrid*>(w);
        auto* navigator = dynamic_cast<DBNavigator*>(w);
        auto* tree = dynamic_cast<DBTreeView*>(w);
        const bool wholeDataSet = grid || navigator || tree;
        if (field.isEmpty() && !(wholeDataSet && !name.isEmpty()))
            continue;
        db::DataSet* ds = named(w, name);
        if (grid) {
            grid->SetDataSet(ds);
        } else if (navigator) {
            navigator->SetDataSet(ds);
        } else if (tree) {
            tree->SetDataSet(ds, w->property("keyField").toString(), w->property("parentField").toString(),
                             w->property("listField").toString());
        } else if (FieldLink* link = LinkOf(w)) {
            link->Bind(ds, field);
            link->Label = ControlCaption(w);
        } else {
            throw std::runtime_error(QString("%1: %2 has a dataField but is not a data-aware control")
                                         .arg(Name(), w->objectName()).toStdString());
        }
    }
}

void ShowFirstVisibleTab(QTabWidget& tabs)
{
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i)) {
            tabs.setCurrentIndex(i);
            return;
        }
}

namespace {
// The windows active lately, the last first (a box that closed or a window hidden is skipped).
QList<QPointer<QWidget>>& RecentlyActive()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The form shown since the window manager last activated a window: the window the clerk looks at when the click
// that opened it asks something at once, before the manager activates it.
QPointer<QWidget>& ShownSinceActivation()
{
    static QPointer<QWidget> window;
    return window;
}

void TrackActiveWindows()
{
    static bool tracking = false;
    if (tracking || !qApp)
        return;
    tracking = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
        ShownSinceActivation() = nullptr;
        QWidget* active = QApplication::activeWindow();
        if (!active)
            return;
        auto& recent = RecentlyActive();
        recent.removeIf([active](const QPointer<QWidget>& w) { return !w || w == active; });
        recent.prepend(active);
        while (recent.size() > 16)
            recent.removeLast();
    });
}

bool ShownOnScreen(const QWidget* w)
{
    return w && w->isVisible() && w->isWindow() && !w->windowFlags().testFlag(Qt::Popup) &&
           !w->windowFlags().testFlag(Qt::ToolTip);
}

bool StaysOnTop(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
} // namespace

QWidget* ActiveWindow()
{
    TrackActiveWindows();
    if (QWidget* w = ShownSinceActivation(); ShownOnScreen(w))
        return w;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (const QPointer<QWidget>& w : RecentlyActive())
        if (ShownOnScreen(w))
            return w;
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!ShownOnScreen(w))
            continue;
        if (StaysOnTop(w))
            return w;
        shown = shown ? shown : w;
    }
    return shown;
}

bool OpenAbove(QWidget& box, QWidget* over)
{
    TrackActiveWindows();
    if (over == &box)
        over = nullptr;
    // the classic library lowered the windows that stay on top while a box ran; here the box stays on top
    // itself while one is shown, or the program looks frozen behind that window
    bool lifted = false;
    if (!StaysOnTop(&box))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &box && ShownOnScreen(w) && StaysOnTop(w)) {
                box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
                lifted = true;
                break;
            }
    // a box with no parent is still the transient of the window under it, which keeps it above that window
    // (after the flags: changing them makes the native window again)
    if (over && !box.parentWidget()) {
        box.winId();
        if (QWindow* handle = box.windowHandle())
            handle->setTransientParent(over->window()->windowHandle());
    }
    return lifted;
}

bool CloseShownForms()
{
    QList<QPointer<Form>> shown;
    for (const QPointer<QWidget>& w : RecentlyActive())
        if (auto* f = dynamic_cast<Form*>(w.data()); f && f->isVisible())
            shown << f;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form*>(w); f && f->isVisible() && !shown.contains(f))
            shown << f;
    for (const QPointer<Form>& f : shown) {
        if (!f || !f->isVisible())
            continue;
        f->Close();
        if (f && f->isVisible())
            return false;
    }
    return true;
}

Form* OwnerForm(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<Form*>(w))
            return form;
    return nullptr;
}

Form::Form(const QString& name, QWidget* parent) : QDialog(parent)
{
    TrackActiveWindows();
    InstallControlEvents();
    setObjectName(name);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    root_ = new QVBoxLayout(this);
    // the forms were drawn for their whole client area: a panel laid out in it fills it to the edges
    root_->setContentsMargins(0, 0, 0, 0);
    root_->setSpacing(0);
    client_ = new QVBoxLayout;
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    root_->addLayout(client_, 1);
    root_->addLayout(buttons_);
    KeyPreviewFilter::Install();
}

Form::~Form()
{
    // Its controls go after this: none of their handlers may run on what is left of the window (a focus-out
    // reading a box already freed). The guarded ones see it detached; the form's own filters and connections go.
    SetHandlersDetached(this, true);
    for (QObject* o : findChildren<QObject*>()) {
        o->removeEventFilter(this);
        QObject::disconnect(o, nullptr, this, nullptr);
    }
    for (auto& clear : onDestroyed_)
        clear();
}

void Form::Add(QWidget* widget, int stretch)
{
    client_->addWidget(widget, stretch);
}

QPushButton* Form::AddButton(const QString& caption, int modalResult)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    buttons_->setContentsMargins(8, 6, 8, 8);   // the row of buttons keeps off the edges; no row, no room
    buttons_->addWidget(button);
    // a shown window closes by it too ("Fechar" of a notice shown with Show), with that result
    if (modalResult != mrNone)
        connect(button, &QPushButton::clicked, this, [this, modalResult] {
            SetModalResult(modalResult);
            if (!modal_)
                Close();
        });
    return button;
}

StatusPanels* Form::StatusBar()
{
    if (!status_) {
        status_ = new StatusPanels(this);
        root_->addWidget(status_);
    }
    return status_;
}

void Form::SetFlags(Qt::WindowFlags on, Qt::WindowFlags off)
{
    // Qt hides a window whose flags change: a visible form is shown again, as the classic styles allow.
    const bool visible = isVisible();
    setWindowFlags((windowFlags() | on) & ~off);
    if (visible)
        show();
}

void Form::SetStayOnTop(bool on)
{
    on ? SetFlags(Qt::WindowStaysOnTopHint, {}) : SetFlags({}, Qt::WindowStaysOnTopHint);
}

void Form::SetToolWindow(bool on)
{
    on ? SetFlags(Qt::Tool, {}) : SetFlags(Qt::Dialog, Qt::WindowFlags(Qt::Tool & ~Qt::Dialog));
}

void Form::SetCloseBox(bool on)
{
    if (on)
        SetFlags(Qt::WindowCloseButtonHint | Qt::WindowTitleHint, Qt::CustomizeWindowHint);
    else
        SetFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint, Qt::WindowCloseButtonHint);
}

void Form::SetClientSize(int width, int height) { resize(width, height); }

void Form::CenterOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modal_)
        done(result);
}

int Form::ShowModal()
{
    if (isVisible() && !modal_)
        throw std::logic_error("Cannot make a visible window modal");
    previous_ = ActiveWindow();
    const bool emFrente = OpenAbove(*this, previous_);
    modal_ = true;
    modalResult_ = mrNone;
    freeAfterModal_ = false;
    exec();
    modal_ = false;
    if (emFrente)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    else if (!parentWidget() && windowHandle())
        windowHandle()->setTransientParent(nullptr);   // a form kept and shown later is a window of its own
    // done() stored the result; a form freed on close goes only once this returns, and only at the caller's own
    // event loop: one that owns it (and frees it right after) is never left with a form freed inside exec()
    if (freeAfterModal_) {
        freeAfterModal_ = false;
        deleteLater();
    }
    return modalResult_ == mrNone ? int(mrCancel) : modalResult_;
}

void Form::Show()
{
    if (!isVisible())
        previous_ = QApplication::activeWindow();
    modalResult_ = mrNone;
    show();
}

void Form::Close() { close(); }

void Form::done(int result)
{
    RunClose(result);
}

void Form::reject() { done(mrCancel); }

bool Form::RunClose(int result)
{
    if (closing_)
        return true;
    bool allowed = false;
    if (!Guard([&] { allowed = FormCloseQuery(); }) || !allowed)
        return false;
    CloseAction action = DefaultCloseAction;
    closeResult_ = mrNone;
    if (!Guard([&] { FormClose(action); }) || action == CloseAction::caNone)
        return false;
    if (closeResult_ != mrNone)
        result = closeResult_;
    modalResult_ = result == mrNone ? int(mrCancel) : result;
    if (SaveLayoutOnClose)
        Guard([&] { SaveLayout(); });
    // a window that goes once closed runs no handler of its controls from here on (hiding moves the focus)
    if (action == CloseAction::caFree)
        SetHandlersDetached(this, true);
    closing_ = true;
    QDialog::done(modalResult_);
    closing_ = false;
    ReturnFocus();
    if (action == CloseAction::caFree) {
        // posted inside the modal loop it may run before exec() returns, under a caller that still holds the form
        if (modal_)
            freeAfterModal_ = true;
        else
            deleteLater();
    }
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    if (RunClose(modalResult_ != mrNone ? modalResult_ : int(mrCancel)))
        event->accept();
    else
        event->ignore();
}

void Form::ReturnFocus()
{
    if (previous_ && previous_ != this && previous_->isVisible()) {
        previous_->raise();
        previous_->activateWindow();
    }
}

void Form::PlaceLoose()
{
    for (QObject* child : children()) {
        if (!child->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(child);
        if (w->isWindow() || w == status_ || qobject_cast<QSizeGrip*>(w) || w->testAttribute(Qt::WA_Moved) ||
            InLayout(layout(), w))
            continue;
        client_->addWidget(w, 1);
    }
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (isWindow() && QApplication::activeWindow() != this) {
        TrackActiveWindows();
        ShownSinceActivation() = this;
    }
    SetHandlersDetached(this, false);
    if (!shownOnce_) {
        shownOnce_ = true;
        if (AutoPlace)
            PlaceLoose();
        Guard([&] { LoadLayout(); });
        if (WindowPosition == Position::poScreenCenter)
            CenterOnScreen();
        else if (WindowPosition == Position::poOwnerFormCenter && parentWidget()) {
            QRect frame = frameGeometry();
            frame.moveCenter(parentWidget()->window()->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    Guard([&] { FormShow(); });
}

bool Form::PreviewKey(QKeyEvent* event)
{
    bool consumed = false;
    Guard([&] { consumed = FormKeyDown(event); });
    return consumed;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // A dialog closes on Esc by itself; the classic form does only when it asks to.
        if (CloseOnEscape && event->modifiers() == Qt::NoModifier)
            done(mrCancel);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (DefaultButton && DefaultButton->isVisible() && DefaultButton->isEnabled())
            DefaultButton->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Form::LoadLayout()
{
    if (LoadLayoutHook)
        LoadLayoutHook(*this);
}

void Form::SaveLayout()
{
    if (SaveLayoutHook)
        SaveLayoutHook(*this);
}

} // namespace ui
