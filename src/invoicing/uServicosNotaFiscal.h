#pragma once
// The routines of the invoicing window that later work on this folder brings (entry invoices from returns,
// the split generation, printing and the tools). Each is filled when it lands and then called directly;
// while a member is empty the caller answers as its comment says, never silently.
#include <QString>
#include <functional>

struct TServicosNotaFiscal {
    // ---- "Rotina não disponível neste módulo: " + the name, nothing written
    std::function<void(const QString& devolucao, const QString& filial)> EmissaoNotaFiscalEntrada;
    std::function<void(const QString& devolucao, const QString& filial)> CarregaItensDevolucao;
    std::function<void()> UnirDevolucao;
};
TServicosNotaFiscal& ServicosNotaFiscal();
