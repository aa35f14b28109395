/*
 * Keeps one shared table of services, created on first use.
 */
#include "products/uServicosProdutos.h"

TServicosProdutos& ServicosProdutos()
{
    static TServicosProdutos s;
    return s;
}
