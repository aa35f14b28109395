#pragma once
// Every message box, question and prompt goes through one service, so that tests can answer them.
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <QList>

class QWidget;

namespace ui {

enum class MessageKind { Information, Warning, Error };

// What a print job asks for: the printer set-up dialog shows and changes it (report printing).
struct PrintOptions {
    QString Printer;              // by name (compared case-insensitively); "" = the default printer
    bool ShowDialog = false;      // the printer set-up dialog before printing
    int Copies = 1;
    bool Collate = true;
    int FromPage = 0, ToPage = 0; // 0 = every page
    int Duplex = 0;               // 0 none, 1 long edge, 2 short edge
    bool Grey = false;
    QString PaperName;            // "A4", "Letter"…; "" = the report's page
    double PaperWidth = 0, PaperLength = 0;   // mm, a custom paper when > 0
    int PaperSource = 0;
    bool UseDriverDefaults = false;           // the default printer's paper and duplex
    bool RememberPrinter = false;             // restore the application's selected printer afterwards
};

class Interaction {
public:
    virtual ~Interaction() = default;
    virtual void Message(MessageKind kind, const QString& text, const QString& title = {}) = 0;
    // A question with named buttons; returns the caption chosen ("" when the box was closed without one).
    virtual QString Question(const QString& text, const QStringList& buttons, const QString& title = {}) = 0;
    // Prompts; std::nullopt when cancelled.
    virtual std::optional<QString> PromptText(const QString& title, const QString& label, const QString& initial = {}) = 0;
    virtual std::optional<QString> PromptPassword(const QString& title, const QString& label) = 0;
    virtual std::optional<double> PromptNumber(const QString& title, const QString& label, double initial = 0,
                                               int decimals = 2) = 0;
    virtual std::optional<QDate> PromptDate(const QString& title, const QString& label, const QDate& initial = {}) = 0;
    virtual std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& from = {},
                                                                 const QDate& to = {}) = 0;
    // Several texts at once, one edit per label (initial values in the same order); the texts in order.
    virtual std::optional<QStringList> PromptTexts(const QString& title, const QStringList& labels,
                                                   const QStringList& initial = {}) = 0;
    // A user name and a password; the pair (user, password).
    virtual std::optional<std::pair<QString, QString>> PromptLogin(const QString& title) = 0;
    // A text typed into an edit mask (EditMask notation); the edit's text as the mask gives it back.
    virtual std::optional<QString> PromptMaskedText(const QString& title, const QString& label, const QString& mask,
                                                    const QString& initial = {}) = 0;
    // Rows of a table (one text per column, headers above); the indexes of the rows chosen, in row order.
    // One row at most unless multiple; current is the row that starts focused (-1 none).
    virtual std::optional<QList<int>> PromptSelection(const QString& title, const QString& label,
                                                      const QStringList& headers, const QList<QStringList>& rows,
                                                      bool multiple, int current = -1) = 0;
    // Items with check marks; toggled runs at once for every mark the user changes (index, now checked).
    // The items ticked when confirmed, in list order.
    virtual std::optional<QStringList> PromptChecks(const QString& title, const QString& label,
                                                    const QStringList& items, const QStringList& checked,
                                                    const std::function<void(int, bool)>& toggled = {}) = 0;
    // A colour chosen in the colour dialog, starting from `initial`.
    virtual std::optional<QColor> PromptColor(const QString& title, const QColor& initial = {}) = 0;
    // File dialogs; "" when cancelled. `folder` is a folder to open in, or a path that proposes a file name;
    // a saved name typed without an extension gets the extension of the type chosen in the dialog.
    virtual QString OpenFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) = 0;
    virtual QString SaveFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) = 0;

    // The printer set-up dialog over the options; false when cancelled.
    virtual bool SelectPrinter(PrintOptions& options) { (void)options; return true; }

    // A progress window was shown or moved on (`window`, at `position` of `maximum`); true when the person pressed
    // its stop there. On the screen a person presses the window's own button, so this service answers false.
    virtual bool ProgressAdvanced(QWidget* window, const QString& text, int position, int maximum)
    {
        (void)window; (void)text; (void)position; (void)maximum;
        return false;
    }

    // True when a person answers in windows on the screen; an application shows its own windows only then.
    virtual bool ShowsWindows() const { return false; }
};

// The service in use (the default one unless a test or the module installed another).
Interaction& interaction();
// A box's text without the silent abort's own text ("Operation aborted", which a caller may have appended as
// the cause of an action that a message already ended), nor the separator left before it; "" when nothing else
// is left, and no box is shown then. Every service's message and question go through it.
QString WithoutAbortText(const QString& text);
// A file dialog filter of the classic form ("Name (*.a;*.b)|*.a;*.b|Other|*.c") in Qt's form
// ("Name (*.a *.b);;Other (*.c)"); a text without "|" is returned as it is.
QString QtFileFilter(const QString& classic);
// Installs another service (nullptr restores the default); the caller keeps ownership.
void SetInteraction(Interaction* service);
// Replaces the default service, the one used while nothing is installed (nullptr = the Qt dialogs);
// an application puts its own windows here. The caller keeps ownership.
void SetDefaultInteraction(Interaction* service);

} // namespace ui
