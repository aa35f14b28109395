#pragma once
// The bank-statement reader: an OFX file of version 1.x (SGML) or 2.x (XML), read whole through libofx into
// the account, the statement period, the balance and a memory table of its transactions.
#include "platform/db/MemTable.h"
#include <QDate>
#include <QString>

class TOFXReader {
public:
    explicit TOFXReader(QString arquivo = {});
    QString OFXFile;

    // Reads the file. False, with ErrorText in Portuguese and nothing of the file kept, when it is missing,
    // is not an OFX statement or is damaged (cut short, a transaction the library could not read).
    bool Process();
    QString ErrorText;

    // the account (BANKID, BRANCHID, ACCTID, ACCTTYPE) and the statement's currency
    QString BankID, BranchID, AccountID, AccountType, Currency;
    QDate DateStart, DateEnd;                // DTSTART / DTEND of the transaction list
    bool HasBalance = false;
    double Balance = 0;                      // LEDGERBAL
    QDate BalanceDate;
    // one row per transaction, in file order: DATA (date), VALOR (signed amount), FITID, MEMO, NOME,
    // NUMERO_CHEQUE, TIPO ("C" credit, "D" debit)
    db::MemTable Transacoes;
    int Count() const { return Transacoes.Active() ? Transacoes.RecordCount() : 0; }

private:
    void Limpa();
};
