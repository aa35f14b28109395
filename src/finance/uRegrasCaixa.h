#pragma once
// The rules of a cash movement pair that depend on nothing but their inputs: which side of a row stores the
// entry and which the exit, the account's default history with its placeholders, and the month-end date of
// an accounting entry.
#include <QDate>
#include <QString>

namespace financeiro {

struct ValoresCaixa {
    double entrada = 0;
    double saida = 0;
};

// An insertion: both values rounded to the cent, then swapped when both accounts are bank accounts or when the
// other account is a bank-fee account (CONTA_DE_DESPESA "T").
ValoresCaixa ValoresInsercao(bool contaBanco, bool partidaBanco, const QString& despesaPartida, double entrada,
                             double saida);
// An update: swapped only when both accounts are bank accounts; the values as given.
ValoresCaixa ValoresAtualizacao(bool contaBanco, bool partidaBanco, double entrada, double saida);
// True when both accounts are bank accounts (the trace notes the swap).
inline bool DuasContasBanco(bool contaBanco, bool partidaBanco) { return contaBanco && partidaBanco; }

// The history a row stores: the default (trimmed, when not empty) with "#NRONOTA#" and
// "#NOMECLIENTE/FORNECEDOR#" replaced whatever their letter case; else the caller's history.
QString HistoricoComPadrao(const QString& padrao, const QString& historico, const QString& documento,
                           const QString& nome);

// The default that applies at insertion: the other account's when the account is a bank account, else the
// account's own.
inline const QString& PadraoInsercao(bool contaBanco, const QString& padraoConta, const QString& padraoPartida)
{
    return contaBanco ? padraoPartida : padraoConta;
}

// The entry date advanced one calendar month (to that month's last day when shorter), less one day.
QDate DataFimDoMes(const QDate& data);

} // namespace financeiro
