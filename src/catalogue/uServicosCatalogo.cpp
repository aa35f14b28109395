#include "catalogue/uServicosCatalogo.h"

TServicosCatalogo& ServicosCatalogo()
{
    static TServicosCatalogo servicos;
    return servicos;
}
