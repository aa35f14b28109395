/*
 * Copies an invoice line's values, its header and product rows and the document's running totals
 * into the input records of the fiscal rules, and copies results back into the line and the
 * totals. The order is fixed by the parameters: the rates computed from Percentuais feed IPI, and
 * those rates plus the IPI result feed ICMS. No tax is calculated here. TotaisNotaFiscal is the
 * state shared from line to line, so each line's results must be stored before the next line's
 * inputs are built.
 */
#include "invoicing/uNotaFiscalImpostosLinha.h"
#include "invoicing/uNotaFiscalInterno.h"
#include <QTime>

using nf::N;
using nf::P;
using nf::T;

// Needs no earlier result, so it starts the chain. Item and header rates go in side by side, and
// the choice between them is left to the rule that takes the record.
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

// The running totals go in by value and tot is const here, so the caller has to store the updated
// ones itself.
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

// Call it once the rates and the IPI of the same line are known: rItValorIPI travels with
// BASE_CALC_IPI, and results from another line would mix two items.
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

PesoItem ImpostosDaLinha::Peso(double impressa, const TotaisNotaFiscal& tot) const
{
    PesoItem peso;
    peso.rPesoBrutoProduto = N(produto, "PESO_BRUTO");
    peso.rPesoLiquidoProduto = N(produto, "PESO_MERCADORIA");
    peso.rQuantidade = quantidade;
    peso.rQuantidadeImpressa = impressa;
    peso.rTotalPesoBruto = tot.pesoBruto;
    peso.rTotalPesoLiquido = tot.pesoLiquido;
    return peso;
}

void ImpostosDaLinha::Posiciona(LinhaNotaFiscal& l, const QString& documento, int sequencia, const QDate& dia,
                                double chave) const
{
    l.documento = documento;
    l.cliente = cliente;
    l.serie = serie;
    l.operacao = operacao;
    l.sequencia = sequencia;
    l.data = dia;
    l.chave = chave;
    l.produto = codigoProduto;
    l.cfop = cfop;
}

DocumentoNovo NovoDocumento(const QDate& emissao, const QString& serie, const QString& filial, const QString& direcao,
                            const QString& pedido, const QString& cliente, const QString& operacao, double frete,
                            double referencia, const QDate& saida)
{
    DocumentoNovo d;
    d.data = emissao;
    d.serie = serie;
    d.filial = filial;
    d.entradaSaida = direcao;
    // Read from the station's clock at the moment of the call, so it is independent of the emissao
    // and saida passed in.
    d.horaSaida = QTime::currentTime().toString("HH:mm");
    d.pedido = pedido;
    d.cliente = cliente;
    d.operacao = operacao;
    d.frete = frete;
    d.documentoReferente = referencia;
    d.dataSaida = saida;
    return d;
}

// The totals are assigned, not added, because Peso already handed the previous totals in. The
// record must come from this same tot, or the weights of other lines are overwritten.
void AplicaPeso(const PesoItem& peso, TotaisNotaFiscal& tot, LinhaNotaFiscal& l)
{
    tot.pesoBruto = peso.rTotalPesoBruto;
    tot.pesoLiquido = peso.rTotalPesoLiquido;
    l.pesoBruto = peso.rItemPesoBruto;
    l.pesoLiquido = peso.rItemPesoLiquido;
}

// Here the totals are added to, since ICMS passes no substitution totals in: bases of 100 and 50
// on two lines leave baseSubst at 150. Call it once per line, as a second call counts the line
// twice.
void AplicaSubstituicao(const impostos::SaidaICMS& sc, TotaisNotaFiscal& tot, LinhaNotaFiscal& l)
{
    l.baseSubst = sc.rItBaseSubst;
    l.valorSubst = sc.rItValorSubst;
    tot.baseSubst += sc.rItBaseSubst;
    tot.valorSubst += sc.rItValorSubst;
}

void NomeiaTotais(TotaisNotaFiscal& tot, const QString& filial, const QString& documento, const QString& serie,
                  const QString& cliente, const QString& operacao)
{
    tot.filial = filial;
    tot.documento = documento;
    tot.serie = serie;
    tot.cliente = cliente;
    tot.operacao = operacao;
}

// Takes a snapshot, so call it after the last line has been added. Substitution and weights are
// not passed on.
impostos::EntradaImpostoOperacao OperacaoDosTotais(const TotaisNotaFiscal& tot)
{
    impostos::EntradaImpostoOperacao op;
    op.rBaseICMS = tot.baseICMS;
    op.rValorICMS = tot.icms;
    op.rBaseIPI = tot.baseIPI;
    op.rValorIPI = tot.ipi;
    return op;
}
