/*
 * Answers the interaction service without a user: each call writes a line to standard error and
 * returns at once with no choice made. The prompts share one fixed notice, while messages and
 * questions print their own text. UnattendedRun separately tells whether the process is running
 * with nobody to answer.
 */
#include "UnattendedInteraction.h"
#include <QGuiApplication>
#include <cstdio>
#include <QByteArray>
#include <QDate>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <functional>
#include <optional>
#include <utility>

namespace ui {

namespace {
void Escreve(const QString& titulo, const QString& texto)
{
    QString linha = texto;
    // Carriage returns become line feeds, so "a\rb" prints as two lines and the second does not
    // overwrite the first on a terminal.
    linha.replace('\r', '\n');
    const QByteArray bytes = ((titulo.isEmpty() ? QString() : titulo + ": ") + linha + '\n').toUtf8();
    // Written by length, not as a format string, so a percent sign in the text prints as it is.
    // The flush gets the line out even if the process ends abruptly afterwards.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
void Sem(const QString& titulo) { Escreve(titulo, QStringLiteral("(sem resposta: execução sem usuário)")); }
} // namespace

void UnattendedInteraction::Message(MessageKind kind, const QString& text, const QString& title)
{
    // A given title wins; otherwise the kind chooses the label, and a kind other than error or
    // warning falls to the last one. An untitled error with the text "x" prints "Erro: x".
    const QString rotulo = !title.isEmpty()                     ? title
                           : kind == MessageKind::Error         ? QStringLiteral("Erro")
                           : kind == MessageKind::Warning       ? QStringLiteral("Aviso")
                                                                : QStringLiteral("Informação");
    Escreve(rotulo, text);
}

// The offered buttons are not looked at. The empty result stands for no button chosen, so callers
// must not take it as consent.
QString UnattendedInteraction::Question(const QString& text, const QStringList&, const QString& title)
{
    Escreve(title.isEmpty() ? QStringLiteral("Pergunta") : title, text);
    return {};
}

std::optional<QString> UnattendedInteraction::PromptText(const QString& title, const QString&, const QString&)
{
    // The comma operator writes the notice first and then yields the empty optional. The initial
    // value is not handed back, so a caller cannot mistake a default for an answer; the prompts
    // below work the same way.
    return Sem(title), std::nullopt;
}
std::optional<QString> UnattendedInteraction::PromptPassword(const QString& title, const QString&)
{
    return Sem(title), std::nullopt;
}
std::optional<double> UnattendedInteraction::PromptNumber(const QString& title, const QString&, double, int)
{
    return Sem(title), std::nullopt;
}
std::optional<QColor> UnattendedInteraction::PromptColor(const QString& title, const QColor&)
{
    return Sem(title), std::nullopt;
}
std::optional<QDate> UnattendedInteraction::PromptDate(const QString& title, const QString&, const QDate&)
{
    return Sem(title), std::nullopt;
}
std::optional<std::pair<QDate, QDate>> UnattendedInteraction::PromptPeriod(const QString& title, const QDate&,
                                                                           const QDate&)
{
    return Sem(title), std::nullopt;
}
std::optional<QStringList> UnattendedInteraction::PromptTexts(const QString& title, const QStringList&,
                                                              const QStringList&)
{
    return Sem(title), std::nullopt;
}
std::optional<std::pair<QString, QString>> UnattendedInteraction::PromptLogin(const QString& title)
{
    return Sem(title), std::nullopt;
}
std::optional<QString> UnattendedInteraction::PromptMaskedText(const QString& title, const QString&, const QString&,
                                                               const QString&)
{
    return Sem(title), std::nullopt;
}
std::optional<QList<int>> UnattendedInteraction::PromptSelection(const QString& title, const QString&,
                                                                 const QStringList&, const QList<QStringList>&, bool,
                                                                 int)
{
    return Sem(title), std::nullopt;
}
// The toggled callback is not called, since no mark changes.
std::optional<QStringList> UnattendedInteraction::PromptChecks(const QString& title, const QString&,
                                                               const QStringList&, const QStringList&,
                                                               const std::function<void(int, bool)>&)
{
    return Sem(title), std::nullopt;
}
// File names have no optional to leave empty, so an empty string means cancelled here and in
// SaveFileName.
QString UnattendedInteraction::OpenFileName(const QString& title, const QString&, const QString&)
{
    return Sem(title), QString();
}
QString UnattendedInteraction::SaveFileName(const QString& title, const QString&, const QString&)
{
    return Sem(title), QString();
}

bool UnattendedRun()
{
    // Only the presence of a variable counts: one set to "0" still makes the run unattended. This
    // test does not depend on the application object, unlike the platform name below.
    if (qEnvironmentVariableIsSet("MOR3_FECHAR_APOS_EXIBIR") || qEnvironmentVariableIsSet("MOR3_DESASSISTIDO"))
        return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

} // namespace ui
