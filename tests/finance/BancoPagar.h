#pragma once
// The payable tests' company: the finance database with the parameters every payable case starts from
// (every option off, the release password "segredo"), supplier 00007 with a daily interest rate of 0.5 and
// its credit bank, the payment-term tables T3, T4 (30/30 days, kept open) and T0 (no instalment), and "ANA"
// logged in.
#include "BancoFinanceiro.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

inline QDateTime DataHora(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class BancoPagar : public BancoFinanceiro {
protected:
    void SetUp() override;
    db::Query& P() { return F().quPagar; }
    // A payable row (supplier, document, sequence, branch "01") with the columns given.
    void Pagar(const QString& fornecedor, const QString& documento, const QString& sequencia,
               const QString& atribuicao = {});
    int Pagaveis(const QString& condicao = "1 = 1");
    // A payment-term table with the columns given beside code and count.
    void Tabela(const QString& codigo, int vezes, const QString& atribuicao = {});
};
