#pragma once
// The routines of the invoicing window that later work on this folder brings (entry invoices from returns,
// the split generation, printing and the tools). Each is filled when it lands and then called directly;
// while a member is empty the caller answers as its comment says, never silently.
#include <QString>
#include <functional>

struct TServicosNotaFiscal {
    // ---- "Rotina não disponível neste módulo: " + the name; the run's unit rolls back while it is empty
    std::function<void(bool substituicao, bool imune, bool substituicaoItem, bool servico)> EmissaoNotaFiscalComposto;
    // ---- skipped with a trace line while empty
    std::function<void()> Imprimir;
    std::function<void(const QString& operacao, const QString& pedido, const QString& documento,
                       const QString& serie, const QString& filial)> VerificarExclusaoPedido;
    std::function<void(const QString& pedido, const QString& cliente, const QString& documento, double total,
                       const QString& tabela, const QString& serie, const QString& filial,
                       const QString& operacao)> NFVerificaListaPresente;
    std::function<void(const QString& pedido, const QString& documento, const QString& serie,
                       const QString& filial, const QString& operacao, const QString& cliente)>
        NFAtualizarEstoquePorFaixa;
    // answers "no return" while empty
    std::function<bool(const QString& pedido, const QString& documento, const QString& serie,
                       const QString& filial)> NFMateriaPrimaRetornada;
    // the list keeps the last order's invoices while empty (traced)
    std::function<void(const QString& primeiro, const QString& ultimo, const QString& filial,
                       const QString& condicao)> NFSelecionaLote;
    // the placeholder, then "Geração da nota fiscal abortada" while empty
    std::function<bool(const QString& pedido, const QString& documento, const QString& serie,
                       const QString& filial)> CalcularRomaneio;
};
TServicosNotaFiscal& ServicosNotaFiscal();
