#include "partners/uServicosParceiros.h"
#include "core/uDataMod.h"
#include "platform/db/Query.h"

TServicosParceiros& ServicosParceiros()
{
    static TServicosParceiros s;
    return s;
}

db::Query* ConsultaPorNome(const QString& nome)
{
    return dmGlobal ? dynamic_cast<db::Query*>(dmGlobal->DataSetPorNome(nome)) : nullptr;
}

db::Query* TabelasVencimentoVenda()
{
    const TServicosParceiros& s = ServicosParceiros();
    return s.TabelasVencimento ? &s.TabelasVencimento() : nullptr;
}
