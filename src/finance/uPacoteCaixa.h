#pragma once
// The entries of the sibling cash package "Mor3Cxa70" that the finance rules call, one typed wrapper each,
// arguments in the package's order and var parameters written back. Each answers whether the package
// answered; while it is not installed the call is traced, the var parameters stay as they were, and the
// window entries show the stand-in's notice once. What a caller does then is the caller's rule.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace pacotes {

// The entry of a sibling package; true when the package (or whoever stands in for it in a test) answered.
// While it is not installed the call is traced and the var parameters stay as they were.
bool Chama(const QString& pacote, const QString& entrada, QVariantList& a, QVariant* resultado = nullptr);

} // namespace pacotes

namespace pacotecaixa {

bool BaixarContasReceber(const QString& documento, int sequencia, const QString& cliente, double valorPago,
                         const QDateTime& data, const QString& filial, double desconto, double juros, bool modo);
bool BaixarContasPagar(const QString& documento, const QString& sequencia, const QString& fornecedor,
                       double valorPago, const QDateTime& data, const QString& filial, double desconto, double juros,
                       bool modo, const QString& detalhe);
bool GeraCarneContasReceber();
// `aceito`: the package's answer (false refuses the save).
bool InformaDespesaVeiculo(bool& aceito);
bool InformaDespesaVeiculoAutomatico(const QString& conta, const QString& contaPartida, int& veiculo,
                                     int& itemVeiculo, double& kmInicial, double& kmFinal, double& minutoInicial,
                                     double& minutoFinal, double& litros);
// `confirmado`: the package's answer (true: post the interest and expense entries returned).
bool SelecionaCXJurosDespesa(QString& contaJuros, QString& contaDespesa, double& valorJuros, double excesso,
                             double& valorDespesa, bool& confirmado);
bool SelecionaReceberEnt(const QString& documento, const QString& cliente, const QString& filial,
                         const QString& serie, const QString& pedido);

} // namespace pacotecaixa
