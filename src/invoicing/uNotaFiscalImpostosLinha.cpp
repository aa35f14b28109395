#include "invoicing/uNotaFiscalImpostosLinha.h"
#include "invoicing/uNotaFiscalInterno.h"

using nf::N;
using nf::P;
using nf::T;

impostos::EntradaPercentuais ImpostosDaLinha::Percentuais() const
{
    impostos::EntradaPercentuais ep;
    ep.rIPIItem = ipiItem;
    ep.rICMSPedido = icmsItem;
    ep.rICMSCabecalho = N(cabecalho, "ICMSOPERACAO");
    ep.rItRedICMSItem = N(produto, "ICMS_PARA_REDUCAO");
    ep.rItRedICMSCabecalho = N(cabecalho, "PERC_CALC");
    ep.sCodigoProduto = codigoProduto;
    ep.sAssumeICMS = T(cabecalho, "ASSUMEICMS");
    ep.sTipoTributacao = T(produto, "TIPO_SUB_TRIB");
    ep.sProdutoImune = T(produto, "PRIMUNE");
    ep.sCodOpIt = cfop;
    ep.sCodOpDoc = operacao;
    ep.sCalculaPorItem = P("NFCALCULAPORITEM");
    ep.sServico = servico ? "S" : "N";
    ep.sSerie = serie;
    return ep;
}

impostos::EntradaIPI ImpostosDaLinha::IPI(const impostos::SaidaPercentuais& sp, const TotaisNotaFiscal& tot) const
{
    impostos::EntradaIPI ei;
    ei.rPercentualIPI = sp.rPercentualIPI;
    ei.rValorTotal = valor;
    ei.rTotalIPI = tot.ipi;
    ei.rTotalBCIIPI = tot.baseIPI;
    ei.rValorLiquidoItem = valor;
    ei.sCodOpIt = cfop;
    ei.sCodigoProduto = codigoProduto;
    ei.rQuantidade = quantidade;
    return ei;
}

impostos::EntradaICMS ImpostosDaLinha::ICMS(const impostos::SaidaPercentuais& sp, const impostos::SaidaIPI& si,
                                            const TotaisNotaFiscal& tot) const
{
    impostos::EntradaICMS ec;
    ec.rPercentualICMS = sp.rPercentualICMS;
    ec.rValorTotal = valor;
    ec.rItRedICMS = sp.rItRedICMS;
    ec.rTotalICMS = tot.icms;
    ec.rTotalBCIICMS = tot.baseICMS;
    ec.sSomarBaseIPI = T(cabecalho, "BASE_CALC_IPI");
    ec.rItValorIPI = si.rItValorIPI;
    ec.rPercentualSubstICMS = sp.rPercentualSubstICMS;
    ec.rItSubst = sp.rItSubst;
    ec.sCodOpDoc = operacao;
    ec.sCodOpIt = cfop;
    ec.rQuantidade = quantidade;
    ec.sCodigoProduto = codigoProduto;
    ec.sEstado = T(cabecalho, "UFCLIENTE");
    ec.sCodigoParceiro = cliente;
    ec.sFilial = filial;
    ec.dDataDocumento = data;
    return ec;
}
