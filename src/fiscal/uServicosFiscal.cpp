/*
 * Hands out one shared callback table, created on first use.
 */
#include "fiscal/uServicosFiscal.h"

TServicosFiscal& ServicosFiscal()
{
    static TServicosFiscal s;
    return s;
}
