// The receivable routines the sales rules call, filled from the finance part (created before this one).
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>

void TdmVendas::LigaServicosFinanceiro()
{
    TdmFinanceiro* f = dmFinanceiro();
    if (!f)
        return;
    TServicosVendas& s = ServicosVendas();
    s.DesdobraContasReceber = [f](const ArgumentosDesdobra& a) { f->DesdobraContasReceber(a); };
}

void TdmVendas::DesligaServicosFinanceiro()
{
    TServicosVendas& s = ServicosVendas();
    s.DesdobraContasReceber = nullptr;
}
