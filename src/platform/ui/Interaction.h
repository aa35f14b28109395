#pragma once
// Every message box, question and prompt goes through one service, so that tests can answer them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace ui {

enum class MessageKind { Information, Warning, Error };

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
    // File dialogs; "" when cancelled.
    virtual QString OpenFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) = 0;
    virtual QString SaveFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) = 0;
};

// The service in use (Qt dialogs unless a test or the module installed another).
Interaction& interaction();
// Installs another service (nullptr restores the Qt dialogs); the caller keeps ownership.
void SetInteraction(Interaction* service);

} // namespace ui
