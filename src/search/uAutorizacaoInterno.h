#pragma once
// The prompt dialog's single-value dialogs without the service route: the prompts use them on the screen,
// and the module's interaction service shows them for what other code asks straight from the service.
#include "platform/ui/Interaction.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <QStringLiteral>

namespace autorizacao {

// The module's own dialogs appear only when a person answers on the screen; the double answers otherwise.
inline bool NaTela() { return ui::interaction().ShowsWindows(); }
// "True" / "False", as the traces write a result.
inline QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<QString> DialogoSenha(const QString& caption, const QString& texto, bool destacado);
// casas: 0 shows whole numbers (",0;- ,0"); a value of 0 or below starts empty unless qualquer.
std::optional<double> DialogoNumero(const QString& caption, const QString& texto, double valor, int casas,
                                    bool qualquer = false);
// largo: the edit widened for a caller's mask (the mask prompt); the date, time and plate keep it narrow.
std::optional<QString> DialogoMascara(const QString& caption, const QString& texto, const QString& mascara,
                                      const QString& valor, const QString& rotulo = {}, bool largo = true);
std::optional<QString> DialogoData(const QString& caption, const QString& texto, const QDate& data);
std::optional<QStringList> DialogoTextos(const QString& caption, const QStringList& rotulos,
                                         const QStringList& valores);
std::optional<std::pair<QString, QString>> DialogoLogin(const QString& caption);
std::optional<std::pair<QDate, QDate>> DialogoPeriodo(const QString& caption, const QString& grupo,
                                                      const QDate& inicio, const QDate& fim);

} // namespace autorizacao
