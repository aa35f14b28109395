#pragma once
// The question box: a question answered by the caption of one of up to 24 named buttons, and the plain
// information and error notices. Everything asks through the interaction service, so tests answer it.
#include <QString>
#include <QStringList>

// The caption of the button pressed; "" when the box was closed with its close box. Empty captions
// show no button; captions past the 24th are ignored.
QString SelecionaPergunta(const QString& mensagem, const QStringList& botoes);
// An information notice (caption "Informação", one "OK" button).
void MostraInformacao(const QString& mensagem);
// The same as an error notice (caption "Erro").
void MostraInfoErro(const QString& mensagem);
