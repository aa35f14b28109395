#pragma once
// The list of cargo-movement entries: code, date, supplier, destination, plate, weight, kind, containers,
// odometer and remarks, with the total weight and the count.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QDate>
#include <QString>

// What the list narrows by; empty values narrow nothing.
struct FiltroRelatorioPMC {
    QString placa;        // compared with like: the user's wildcards are kept
    QDate inicio, fim;
};
// The statement of the list: every ACOC81PM column and the vehicle's plate as PLACA, the typed values quoted.
QString SQLRelatorioPMC(const FiltroRelatorioPMC& f);

class TqrRelatorioPMCImp final : public report::Report {
public:
    TqrRelatorioPMCImp();
    db::Query quPMC;
    // Reopens the list on the filter.
    void Prepara(const FiltroRelatorioPMC& f);
};
