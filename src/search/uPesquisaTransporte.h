#pragma once
// The transport and point-of-sale registers on the grid window.
#include <QString>

namespace db {
class Query;
}

// The vehicles of a driver, by make; true with the chosen TACODIGO. An empty code warns and aborts.
bool SelecionaVeiculoMotorista(const QString& motorista, int& veiculo);
// The carriers of the current city of quCidades.
void MontarCadastroCidadesXTransportadoras();
// The weight bands of a postal-code interval, over the caller's open query; the window's modal result.
int CadastraFaixaValorIntervaloCEP(db::Query& faixas);
// The order tickets of a fiscal document over the caller's query (document, series, branch, operation,
// customer).
void MontarCadastroComandasECF(db::Query& comandas, const QString& documento, const QString& serie,
                               const QString& local, const QString& operacao, const QString& cliente);
