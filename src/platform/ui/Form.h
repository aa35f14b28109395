#pragma once
// The window base: a named dialog with the classic form behaviour (modal result, key preview,
// close actions, first-use creation into a global pointer, layout hooks).
#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QString>
#include <QWidget>

namespace db { class DataSet; }

class QBoxLayout;
class QTabWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace ui {

class StatusPanels;

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                   mrNo = 7, mrClose = 8, mrAll = 12 };
enum class CloseAction { caNone, caHide, caFree };
enum class Position { poDesigned, poScreenCenter, poOwnerFormCenter };

class Form : public QDialog {
public:
    // name: the component name ("fmVendas"); it names the window's layout too.
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // ---- showing and closing
    int ShowModal();                          // runs modally; returns the modal result (mrCancel when closed)
    void Show();                              // non-modal
    void Close();                             // FormCloseQuery, FormClose, then hides or frees as the action says
    int GetModalResult() const { return modalResult_; }
    // Setting a result other than mrNone on a modal form closes it with that result (the classic rule).
    void SetModalResult(int result);
    bool IsModal() const { return modal_; }
    // What closing does: caHide (default) keeps the object; caFree deletes it once closed.
    CloseAction DefaultCloseAction = CloseAction::caHide;

    // ---- keys
    // When true, FormKeyDown sees every key before the focused control; returning true consumes it.
    bool KeyPreview = false;
    // When true, Esc closes the form with mrCancel; otherwise Esc does nothing unless FormKeyDown acts on it.
    bool CloseOnEscape = false;

    // ---- styles
    Position WindowPosition = Position::poScreenCenter;
    void SetStayOnTop(bool on);
    void SetToolWindow(bool on);
    void SetCloseBox(bool on);                // the title bar's close button
    void SetClientSize(int width, int height);
    void CenterOnScreen();

    // ---- layout of the window (the format belongs to whoever installs the hooks)
    // Called on the first show and on close with the form; the data-module core installs them.
    static std::function<void(Form&)> LoadLayoutHook;
    static std::function<void(Form&)> SaveLayoutHook;
    QString LayoutName;                       // the layout's key; the form's name when empty
    QString EffectiveLayoutName() const { return LayoutName.isEmpty() ? Name() : LayoutName; }
    bool SaveLayoutOnClose = true;

    // ---- building the window
    QVBoxLayout* ClientLayout() const { return client_; }   // where controls go (top to bottom)
    QHBoxLayout* ButtonLayout() const { return buttons_; }  // the row of buttons at the bottom, right-aligned
    void Add(QWidget* widget, int stretch = 0);             // appends to the client area
    // A button of the bottom row; one with a modal result closes the form with it, modal or not.
    QPushButton* AddButton(const QString& caption, int modalResult = mrNone);
    // Enter presses this button (and only this one: a dialog's automatic default button is off).
    QPushButton* DefaultButton = nullptr;
    StatusPanels* StatusBar();                              // created on first use, at the bottom
    // Direct children never placed in a layout nor moved are appended to the client area on the first show.
    bool AutoPlace = true;

    // Binds the form's data-aware controls as their dynamic properties say: "dataField" names the field and
    // "dataSet" the dataset (by its name; the first given when absent); a grid or a navigator needs only
    // "dataSet", a tree "dataSet", "keyField", "parentField" and "listField"; a lookup lists the rows of its
    // "listSource" by "keyField", showing "listField". A control naming a dataset not given raises.
    void BindFields(const QList<db::DataSet*>& dataSets);

    // Sets the global pointer to null when the form is destroyed (see CreateForm).
    template <class T> void BindGlobal(T** global)
    {
        onDestroyed_.push_back([global] { *global = nullptr; });
    }

protected:
    // Hooks (each runs through the guard).
    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }          // false keeps the form open
    virtual void FormClose(CloseAction& action) { (void)action; }
    // From FormClose: the result the closing window returns, whatever closed it.
    void SetCloseResult(int result) { closeResult_ = result; }
    // Key preview: true consumes the key (the control never sees it).
    virtual bool FormKeyDown(QKeyEvent* event) { (void)event; return false; }
    virtual void LoadLayout();                              // calls LoadLayoutHook
    virtual void SaveLayout();                              // calls SaveLayoutHook

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
    void reject() override;

private:
    friend class KeyPreviewFilter;
    bool PreviewKey(QKeyEvent* event);
    void SetFlags(Qt::WindowFlags on, Qt::WindowFlags off);
    void PlaceLoose();
    void ReturnFocus();
    bool RunClose(int result);                // false when refused

    QVBoxLayout* root_;
    QVBoxLayout* client_;
    QHBoxLayout* buttons_;
    StatusPanels* status_ = nullptr;
    QPointer<QWidget> previous_;
    std::vector<std::function<void()>> onDestroyed_;
    int modalResult_ = mrNone;
    int closeResult_ = mrNone;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool closing_ = false;
    bool freeAfterModal_ = false;   // closed with caFree while modal: freed once ShowModal returns
};

// Creates the form into its global pointer on first use (the pointer returns to null when it is freed).
template <class T, class... Args>
T& CreateForm(T*& global, Args&&... args)
{
    if (!global) {
        global = new T(std::forward<Args>(args)...);
        global->BindGlobal(&global);
    }
    return *global;
}

// Creates on first use, frees on close, and shows it (non-modal), raising it when it already exists.
template <class T, class... Args>
T& ShowForm(T*& global, Args&&... args)
{
    T& form = CreateForm(global, std::forward<Args>(args)...);
    form.DefaultCloseAction = CloseAction::caFree;
    form.Show();
    form.raise();
    form.activateWindow();
    return form;
}

// The form that owns a widget, or nullptr.
Form* OwnerForm(QWidget* widget);

// The window a box or a modal window opens over: a form shown since the window manager last activated a window
// (the click that opened it asks at once, before the manager activates it), else the active modal window, else the
// active window, else the one that was active last and is still shown (none is active while the box before has
// just closed), else a shown window that stays on top.
QWidget* ActiveWindow();
// Makes a box or modal window (a top-level widget not shown yet) open above `over`, whether that one stays on
// top or not: transient for it, and on top itself while a window that stays on top is shown. True when it
// turned the box's stay-on-top on (the caller turns it off once the box is closed, for a box kept).
bool OpenAbove(QWidget& box, QWidget* over);

// Closes every form shown, the last activated first, as each closes on its own (its FormCloseQuery and FormClose:
// the question about pending changes included); false, with the rest left open, when one stays open.
bool CloseShownForms();

// Makes the first page the tab set shows (hidden pages skipped) the current one.
void ShowFirstVisibleTab(QTabWidget& tabs);

// Puts the key-preview filter on the application now (the first form does it otherwise); the message hook
// installs itself after it, so that the hook sees each key before a form's key preview does.
void InstallKeyPreview();
// Key preview for a window that is not a Form (a main window): the handler sees each key of the window's
// controls first, once; true consumes it. An empty handler takes it off; it goes when the window does.
void SetKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler);

} // namespace ui
