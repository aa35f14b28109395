/*
 * Creates the shared service table on first use and asks it for the payment tables' query.
 */
#include "partners/uServicosParceiros.h"
#include "platform/db/Query.h"

TServicosParceiros& ServicosParceiros()
{
    static TServicosParceiros s;
    return s;
}

db::Query* TabelasVencimentoVenda()
{
    const TServicosParceiros& s = ServicosParceiros();
    return s.TabelasVencimento ? &s.TabelasVencimento() : nullptr;
}
