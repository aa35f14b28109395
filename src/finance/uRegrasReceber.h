#pragma once
// The receivable rules that need no database: the even division of a split, the due-date calendar, the
// payment type an operation proposes, the situation after a write-off, the compound daily interest and the
// part of a return that one title absorbs.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace regrasreceber {

// The even division of a split: the instalment amount (rParcelas), the rounding difference (rQuebra) and
// which instalment takes it (the first, or the last in mode "U").
struct Divisao {
    double parcela = 0;
    double quebra = 0;
    bool naUltima = false;
};
// `modo` is CRDESDOBRASEMCENTAVO, `entrada` the table's DP_DOC and `manual` its TVMANUAL.
Divisao DivideValor(double valor, int vezes, const QString& modo, double entrada, const QString& manual);

// The options of a receivable split (company parameter CRDESDOBRASEMCENTAVO): code, text and what the split
// does under it.
enum EfeitoDesdobra : unsigned {
    SemCentavos = 1,            // instalments without cents, the first takes them
    ArredondaUltima = 2,        // the last instalment takes the rounding difference
    ItensTipo6 = 4,             // the items of operation type 6 left out of the value
    TipoDaOperacao = 8,         // the title's payment type from its operation (title rules, not the split)
    CreditoAteValor = 16,       // a credit larger than the value cut to it
    BancoDaFilial = 32,         // the bank must belong to the document's branch
    SemPergunta = 64,           // no question whether to show the slip
    DescontoFinanceiro = 128,   // the customer's financial discount taken off the value (recorded only)
    SeparaNaQuebra = 256,       // the separated amount joins the first instalment's rounding difference
    SeparaNaPrimeira = 512,     // the separated amount is added to the first instalment written
};
struct ModoDesdobra {
    const char* codigo;
    const char* texto;
    unsigned efeito;
    QStringList impostos;       // document columns summed into the separated amount ("imposto")
    QStringList fretes;         // document columns summed into the separated freight ("frete")
};
const QList<ModoDesdobra>& ModosDesdobra();
// The row of the code; "N - Nenhum" (no effect) for any other.
const ModoDesdobra& ModoDesdobramento(const QString& codigo);

// The base date moved by the table's special type: "Q" a day below 15 to the 16th, 15 to 30 to the 1st of
// the next month, 31 stays; "M" the 1st of the next month; any other type leaves it.
QDate DeslocaBase(const QDate& base, const QString& tipoEspecifico);
// The same month and year on another day; raises "Dia fixo 31 não existe no mês de vencimento 04/2024."
// when the month lacks the day.
QDate DiaDoMes(const QDate& data, int dia);
// The date itself when its weekday (1 Sunday ... 7 Saturday) is the code, else the first later date that has it.
QDate ProximoDiaSemana(const QDate& data, int codigo);
// CRDATAPREVISAO: the day after the due date, a Saturday or a Sunday moved on to the Monday.
QDate DataPrevisao(const QDate& vencimento);
// A day text of the payment-term table read as a whole number; nullopt when it is not one.
bool LeDias(const QString& texto, int& dias);
// The day list of TVMANUALDIAS ("0;15;30;"): each entry before a ";" trimmed and read as a whole number.
// Raises when an entry is not one.
QList<int> DiasManuais(const QString& texto);

// The payment type that the operation's Tipo_OP gives ("4" → "4", "1" → "7", "2" → "2", "7" → "8"); any
// other keeps the current type.
QString TipoPelaOperacao(const QString& tipoOperacao, const QString& atual);
// The situation of a title after a write-off: paid with a balance "P", paid without one "*", unpaid " ".
QString SituacaoAposBaixa(double pago, double saldo);
// value × (1 + rate)^days − value, the rate a fraction per day; 0 for days not above 0.
double JurosCompostoDiario(double valor, double taxa, double dias);

// What a return does to one title: the title's open amount (document − paid − discount + interest − what
// was returned before) absorbs as much of the remaining return as it can.
struct Devolucao {
    double devolucao = 0;      // the title's VALOR_DEVOLUCAO afterwards
    double restante = 0;       // the return that is left for the next title
};
Devolucao DevolveNoTitulo(double documento, double pago, double desconto, double juros, double devolvido,
                          double restante);

} // namespace regrasreceber
