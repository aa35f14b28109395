#pragma once
// The split's arguments as a test records them: the fields in the order their structs declare them, so that a
// case compares what the caller filled in one line.
#include "finance/dmFinanceiro.h"
#include "finance/uParcelasPagar.h"
#include <QVariant>
#include <QVariantList>

inline QVariantList PosicoesDesdobra(const ArgumentosDesdobra& a)
{
    return {a.valor, a.tabela, a.documento, a.cliente, a.representante, a.banco, a.dataDocumento, a.perguntar,
            a.operacaoDocumento, a.totalDocumento, a.serie, a.filial, a.operacao, a.operador, a.caixa, a.usarCreditos,
            a.sobrescrever, a.previsao, a.pedido, a.ordemServico, a.transporte, a.fatura, a.nfcSequencia,
            a.nfcTipoPagamento, a.chaveTef, a.tipoPagamento, a.observacaoTef, a.controleTef};
}

inline QVariantList PosicoesDesdobra(const ArgumentosDesdobraPagar& a)
{
    return {a.filial, a.documento, a.fornecedor, a.tabela, a.tipoDocumento, a.dataDocumento, a.valor, a.situacao,
            a.observacao, a.emissao, a.moeda, a.centroCusto, a.serie, a.operacao, a.ordemCompra, a.acrescentar,
            a.nfeDocumento, a.itemOrdemCompra, a.fatura, a.banco};
}
