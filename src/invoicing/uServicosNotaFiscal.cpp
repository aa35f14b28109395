/*
 * Holds the one shared table of routines, created on first use.
 */
#include "invoicing/uServicosNotaFiscal.h"

TServicosNotaFiscal& ServicosNotaFiscal()
{
    static TServicosNotaFiscal s;
    return s;
}
