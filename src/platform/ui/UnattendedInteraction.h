#pragma once
// The interaction service of a run nobody answers (no display, batch modes): every message is written to
// standard error and every question or prompt is answered as cancelled, so nothing ever waits.
#include "Interaction.h"
#include <functional>
#include <optional>
#include <utility>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

class UnattendedInteraction : public Interaction {
public:
    void Message(MessageKind kind, const QString& text, const QString& title = {}) override;
    QString Question(const QString& text, const QStringList& buttons, const QString& title = {}) override;
    std::optional<QString> PromptText(const QString& title, const QString&, const QString& = {}) override;
    std::optional<QString> PromptPassword(const QString& title, const QString&) override;
    std::optional<double> PromptNumber(const QString& title, const QString&, double = 0, int = 2) override;
    std::optional<QDate> PromptDate(const QString& title, const QString&, const QDate& = {}) override;
    std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& = {},
                                                        const QDate& = {}) override;
    std::optional<QStringList> PromptTexts(const QString& title, const QStringList&, const QStringList& = {}) override;
    std::optional<std::pair<QString, QString>> PromptLogin(const QString& title) override;
    std::optional<QString> PromptMaskedText(const QString& title, const QString&, const QString&,
                                            const QString& = {}) override;
    std::optional<QList<int>> PromptSelection(const QString& title, const QString&, const QStringList&,
                                              const QList<QStringList>&, bool, int = -1) override;
    std::optional<QStringList> PromptChecks(const QString& title, const QString&, const QStringList&,
                                            const QStringList&, const std::function<void(int, bool)>& = {}) override;
    std::optional<QColor> PromptColor(const QString& title, const QColor& = {}) override;
    QString OpenFileName(const QString& title, const QString& = {}, const QString& = {}) override;
    QString SaveFileName(const QString& title, const QString& = {}, const QString& = {}) override;
};

// True when nobody can answer a window: the offscreen platform, or MOR3_FECHAR_APOS_EXIBIR / MOR3_DESASSISTIDO set.
bool UnattendedRun();

} // namespace ui
