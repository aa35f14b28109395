#pragma once
// The entries of the postal-code package (Mor3Cep70) and of the technical-assistance and contracts package
// (Mor3Tec70) that the partner and product rules call. Nothing is read back from any of them; while a
// package is missing its stand-in answers (a window entry says once that the package is not installed).
// An exception raised by an entry reaches the calling rule.
#include <QString>

class QObject;

namespace parceiros {

// Mor3Cep70: the street register, so that the user can add a postal code that was not found ("fmCepRua").
void ShowJanelaCep(const QString& janela);

// Mor3Tec70
void ContratoNovoAutomatico(const QString& cliente, const QString& contaCaixa);   // a new customer's contract
void CtrAlteracaoPrecoProduto(const QString& produto, double novoPrecoVenda);      // before the price is stored
void AbreOrdemServicoCliente(const QString& cliente);                              // the customer's service orders
void CarregaContrato(int contrato);                                                // the contract window on it
void ShowJanelaTec(const QString& janela, QObject* sender);                        // the package's window dispatcher

} // namespace parceiros
