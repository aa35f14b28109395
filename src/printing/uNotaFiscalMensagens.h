#pragma once
// Pieces of the invoice's fiscal messages that read nothing but their arguments.
#include <QString>
#include <QStringList>

// The classification-code legend: a text adds a line unless a line already holds exactly it. In the legend
// modes "2 Caracteres" and "3 Caracteres" (emLegenda) a text already anywhere in the memo is left out and the
// entries go five to a line, counted by `contador` (0 at the start of each print run).
void AdicionaCasoNaoConste(const QString& texto, QStringList& memo, bool emLegenda, int& contador);
