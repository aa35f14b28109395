#pragma once
// The interaction service over Qt dialogs (Portuguese button texts), parented to the active window.
#include "Interaction.h"

namespace ui {

class QtInteraction : public Interaction {
public:
    void Message(MessageKind kind, const QString& text, const QString& title = {}) override;
    QString Question(const QString& text, const QStringList& buttons, const QString& title = {}) override;
    std::optional<QString> PromptText(const QString& title, const QString& label, const QString& initial = {}) override;
    std::optional<QString> PromptPassword(const QString& title, const QString& label) override;
    std::optional<double> PromptNumber(const QString& title, const QString& label, double initial = 0,
                                       int decimals = 2) override;
    std::optional<QDate> PromptDate(const QString& title, const QString& label, const QDate& initial = {}) override;
    std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& from = {},
                                                        const QDate& to = {}) override;
    QString OpenFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
    QString SaveFileName(const QString& title, const QString& folder = {}, const QString& filter = {}) override;
};

} // namespace ui
