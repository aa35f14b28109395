#pragma once
// The bank-statement reader: an OFX file of version 1.x (SGML) or 2.x (XML), read in one pass into the account,
// the statement period, the balance and a memory table of its transactions. Its limits are settings:
// "Importacao/OFXTamanhoMaximoKB" (20480) and "Importacao/OFXProfundidadeMaxima" (32 nested elements).
#include "platform/db/MemTable.h"
#include <QDate>
#include <QString>

class TOFXReader {
public:
    explicit TOFXReader(QString arquivo = {});
    QString OFXFile;

    // Reads the file. False, with ErrorText in Portuguese and nothing of the file kept, when it is missing, larger
    // or nested deeper than the limits, in another encoding than it declares (or UTF-16), not an OFX statement,
    // damaged (cut short, a tag left open), or when an amount or a day is out of form (nan, infinities, more
    // than 13 digits, "31/02"): ErrorText then gives how many values and the line of the first. An amount takes
    // "." or "," as its decimal separator and the other as thousands ("-1.234,56" is -1234.56).
    bool Process();
    QString ErrorText;
    qint64 CaracteresLidos = 0;              // characters the last reading examined: at most the text's length
    static qint64 TamanhoMaximoKB();
    static int ProfundidadeMaxima();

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
