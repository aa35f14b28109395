// The table of routines of later subsystems the sales rules call.
#include "sales/uServicosVendas.h"

TServicosVendas& ServicosVendas()
{
    static TServicosVendas s;
    return s;
}
