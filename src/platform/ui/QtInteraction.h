/*
 * Declares the interaction service that answers with real windows. It overrides every pure virtual
 * of Interaction, so it can be created directly, and it declares no data of its own: each call
 * stands alone and no order between calls is needed. ProgressAdvanced is left as inherited and so
 * always answers false, because the stop button belongs to the progress window itself.
 */
#pragma once
// The interaction service over Qt dialogs (Portuguese button texts), parented to the active window.
#include "Interaction.h"
#include <functional>
#include <optional>
#include <utility>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

class QtInteraction : public Interaction {
public:
    // Default arguments follow the static type of the object, not the override that runs. Those
    // below repeat the ones in Interaction, so change both together, or a call through
    // QtInteraction and one through Interaction& would pass different values.
    void Message(MessageKind kind, const QString& text, const QString& title = {}) override;
    QString Question(const QString& text, const QStringList& buttons, const QString& title = {}) override;
    std::optional<QString> PromptText(const QString& title, const QString& label, const QString& initial = {}) override;
    std::optional<QString> PromptPassword(const QString& title, const QString& label) override;
    std::optional<double> PromptNumber(const QString& title, const QString& label, double initial = 0,
                                       int decimals = 2) override;
    std::optional<QDate> PromptDate(const QString& title, const QString& label, const QDate& initial = {}) override;
    std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& from = {},
                                                        const QDate& to = {}) override;
    std::optional<QStringList> PromptTexts(const QString& title, const QStringList& labels,
                                           const QStringList& initial = {}) override;
    std::optional<std::pair<QString, QString>> PromptLogin(const QString& title) override;
    std::optional<QString> PromptMaskedText(const QString& title, const QString& label, const QString& mask,
                                            const QString& initial = {}) override;
    std::optional<QList<int>> PromptSelection(const QString& title, const QString& label, const QStringList& headers,
                                              const QList<QStringList>& rows, bool multiple,
                                              int current = -1) override;
    std::optional<QStringList> PromptChecks(const QString& title, const QString& label, const QStringList& items,
                                            const QStringList& checked,
                                            const std::function<void(int, bool)>& toggled = {}) override;
    std::optional<QColor> PromptColor(const QString& title, const QColor& initial = {}) override;
    QString OpenFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
    QString SaveFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
    // Replaces the inherited version, which accepts the options unchanged without showing
    // anything.
    bool SelectPrinter(PrintOptions& options) override;
    // Callers that open windows of their own test this first; the inherited answer is false.
    bool ShowsWindows() const override { return true; }
};

} // namespace ui
