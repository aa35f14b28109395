/*
 * Holds the one set of finance callbacks and forwards cash and accounting postings to it. While a
 * callback is empty, its wrapper logs the document number and returns 0, which callers read as
 * nothing posted.
 */
#include "fiscal/uServicosFinanceiro.h"
#include "core/uSessao.h"
#include <QString>

TServicosFinanceiro& ServicosFinanceiro()
{
    static TServicosFinanceiro s;
    return s;
}

int InseriCXLancamentoCompleto(const LancamentoCaixa& l)
{
    if (ServicosFinanceiro().InseriCXLancamentoCompleto)
        return ServicosFinanceiro().InseriCXLancamentoCompleto(l);
    Log("[TdmGlobal.InseriCXLancamentoCompleto]", "Financeiro ausente: nenhum lançamento no caixa, documento " + l.documento);
    return 0;
}

int InserirCtbLancamento(const LancamentoContabil& l)
{
    if (ServicosFinanceiro().InserirCtbLancamento)
        return ServicosFinanceiro().InserirCtbLancamento(l);
    Log("[TdmGlobal.InserirCtbLancamento]", "Financeiro ausente: nenhum lançamento contábil, documento " + l.documento);
    return 0;
}
