// Question box routes (the plain forms through the interaction service until the module's own box exists).
#include "search/uPergunta.h"
#include "platform/ui/Interaction.h"

QString SelecionaPergunta(const QString& mensagem, const QStringList& botoes)
{
    QStringList usados;
    for (const QString& b : botoes.mid(0, 24))
        if (!b.isEmpty())
            usados << b;
    return ui::interaction().Question(mensagem, usados, QStringLiteral("Confirmação"));
}

void MostraInformacao(const QString& mensagem)
{
    ui::interaction().Message(ui::MessageKind::Information, mensagem, QStringLiteral("Informação"));
}

void MostraInfoErro(const QString& mensagem)
{
    ui::interaction().Message(ui::MessageKind::Error, mensagem, QStringLiteral("Erro"));
}
