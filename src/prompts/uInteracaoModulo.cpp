// The module's interaction service: what other code asks straight from the service is answered in the
// prompt dialog; messages and questions keep the standard boxes (the data module's boxes choose the
// module's own question box and notices themselves, by the company parameters).
#include "core/uSessao.h"
#include "platform/ui/QtInteraction.h"
#include "prompts/uAutorizacaoInterno.h"
#include <optional>
#include <utility>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace {

class TInteracaoModulo final : public ui::QtInteraction {
public:
    std::optional<QString> PromptText(const QString& title, const QString& label, const QString& initial) override
    {
        const auto v = autorizacao::DialogoTextos(title, {label}, {initial});
        return v ? std::optional<QString>(v->value(0)) : std::nullopt;
    }
    std::optional<QString> PromptPassword(const QString& title, const QString& label) override
    {
        return autorizacao::DialogoSenha(title, label, false);
    }
    std::optional<double> PromptNumber(const QString& title, const QString& label, double initial,
                                       int decimals) override
    {
        return autorizacao::DialogoNumero(title, label, initial, decimals, true);
    }
    std::optional<QDate> PromptDate(const QString& title, const QString& label, const QDate& initial) override
    {
        const auto texto = autorizacao::DialogoData(title, label, initial);
        if (!texto)
            return std::nullopt;
        const QDate d = TextoParaData(*texto);
        if (!d.isValid()) {
            if (bDesligarMensagens)
                return std::nullopt;
            MostraErro(QStringLiteral("Data informada inválida."));
        }
        return d;
    }
    std::optional<std::pair<QDate, QDate>> PromptPeriod(const QString& title, const QDate& from,
                                                        const QDate& to) override
    {
        return autorizacao::DialogoPeriodo(title, title, from, to);
    }
    std::optional<QStringList> PromptTexts(const QString& title, const QStringList& labels,
                                           const QStringList& initial) override
    {
        return autorizacao::DialogoTextos(title, labels, initial);
    }
    std::optional<std::pair<QString, QString>> PromptLogin(const QString& title) override
    {
        return autorizacao::DialogoLogin(title);
    }
    std::optional<QString> PromptMaskedText(const QString& title, const QString& label, const QString& mask,
                                            const QString& initial) override
    {
        return autorizacao::DialogoMascara(title, label, mask, initial);
    }
};

// Kept for the whole run: the service may be asked until the process ends.
const bool instalado = [] {
    ui::SetDefaultInteraction(new TInteracaoModulo);
    return true;
}();

} // namespace
