#pragma once
// Pieces of the invoice's fiscal messages that read nothing but their arguments.
#include <QString>
#include <QList>
#include <QStringList>

// The classification-code legend: a text adds a line unless a line already holds exactly it. In the legend
// modes "2 Caracteres" and "3 Caracteres" (emLegenda) a text already anywhere in the memo is left out and the
// entries go five to a line, counted by `contador` (0 at the start of each print run).
void AdicionaCasoNaoConste(const QString& texto, QStringList& memo, bool emLegenda, int& contador);

// One group of the totals by CFOP: the items' total and IPI of a CFOP (and its description in "Descritivo").
struct TotalCFOP {
    QString cfop;
    QString descricao;
    double valor = 0;
    double ipi = 0;
};
// The totals-by-CFOP text (layout line 213 "Sim", "Individual" or "Descritivo"): one line per group, only when
// there are two groups or more (else empty); values in the Brazilian form.
QString TextoTotaisPorCFOP(const QList<TotalCFOP>& grupos, const QString& modo, const QString& cfopDocumento,
                           double frete);

// The differential-ICMS line of a sum above 0 ("" otherwise), with the highest differential rate.
QString TextoICMSDiferencial(double soma, double aliquota);
// The deferral line of a sum above 0 ("" otherwise): "parcial" unless the percentage is 100.
QString TextoDiferimentoICMS(double soma, double percentual);
