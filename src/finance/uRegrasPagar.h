#pragma once
// The payable split's figures that need no database: the net adjustment of the payment terms, the amount of
// each instalment and the due dates, and whether an instalment is born paid.
#include <QDate>
#include <QString>
#include <vector>

namespace regraspagar {

// The columns of a payment-term table that the payable split reads.
struct TabelaPagar {
    int vezes = 0;                // QUANTAS_VEZES
    int diaInicial = 0;           // DIA__INICIAL
    int diaVariavel = 0;          // DIA_VARIAVEIL
    int dias3 = -1;               // DIAS_3_MENSALIDADE; -1 when not filled
    double entrada = 0;           // DP_DOC
    double acrescimo = 0;         // TVACRESCIMOPARCELA
    double desconto = 0;          // TVDESCONTOPARCELA
    QString campoDesconto;        // TVCAMPODESCONTO ("D": the discount is not taken from the value)
    QString quitar;               // TVQUITARPARCELA
    int diaFixo = 0;              // TVDIAFIXO
};

// The net adjustment of the value (may be negative: the split adds it only when positive).
double AjusteLiquido(const TabelaPagar& t, double valor);
// The value after the adjustment: the net adjustment added when positive.
double ValorAjustado(const TabelaPagar& t, double valor);
// The amounts of the n instalments: the first takes the rounding difference (and the entry).
std::vector<double> ValoresParcelas(const TabelaPagar& t, double valor);
// The due dates from the document date; each next one counts from the previous date before the fixed day.
// An invalid date stands where the fixed day does not exist in the due month.
std::vector<QDate> Vencimentos(const TabelaPagar& t, const QDate& dataDocumento);
// Born paid: TVQUITARPARCELA "S", or due on the issue date and TVQUITARPARCELA not "A".
bool PagaNaGeracao(const TabelaPagar& t, const QDate& vencimento, const QDate& emissao);

} // namespace regraspagar
