#pragma once
// The document and stock tests' database: the fiscal fixture with the document records created, the stock
// procedures a later upgrade step installs (made here while the template lacks them), and helpers that write
// documents, items and counts the way the windows leave them.
#include "BancoFiscal.h"
#include <QDate>
#include <QString>
#include <QTime>

class BancoDocumentos : public BancoFiscal {
protected:
    void SetUp() override;

public:
    // An item row of a document (the header is not needed by the stock statements).
    void Item(const QString& produto, int operacao, const QString& serie, double quantidade, const QDate& data,
              const QTime& hora, const QString& extra = {});
    // A general count (series "AC", no location) or a location count.
    void Balanco(const QString& produto, double quantidade, const QDate& data, const QTime& hora,
                 const QString& local = {});
    int sequencia = 0;
};
