#pragma once
// The vehicle reports: the one statement the three share (vehicles with their cash movements), the
// "Completo"/"Resumido" print with a page per vehicle and its accounts, and the location line of a vehicle.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QDate>
#include <QString>
#include <QStringList>

// What the reports narrow by; an empty value narrows nothing.
struct FiltroVeiculoRelatorio {
    QString veiculoDe, veiculoAte, centroDe, centroAte, contaDe, contaAte;
    QDate inicio, fim;
    int campo = -1;         // the index of a field of quVeiculo for the free condition, -1 for none
    QString valor;          // its value (like for text: the user's wildcards are kept)
    QString status;         // one of StatusRelatorioVeiculo(); "" or "Todos" for every status
    bool somenteContasVinculadas = true;
};
// "Disponível", "Reservado", "Locado", "Sublocado", "Em Uso", "Vendido", "Exceto Vendido", "Todos".
const QStringList& StatusRelatorioVeiculo();
// The statement of the reports; every typed value quoted or converted. A free condition on a calculated field
// is refused: "Campo calculado não pode ser usado como filtro." (with abort).
QString SQLRelatorioVeiculo(const FiltroVeiculoRelatorio& f);
// Highest minus lowest XMTRAKMFINAL of the vehicle's cash movements, within the dates only when both are given.
double TotalPercorridoVeiculo(int veiculo, const QDate& inicio, const QDate& fim);

// Where a vehicle is: its open protocol entry, its open contract link, the departure date and the situation.
struct LocalizacaoVeiculo {
    int contrato = 0, pmc = 0;
    QDate saida;
    QString situacao;   // "Em Uso", "Locado", "Disponível"
};
LocalizacaoVeiculo LinhaLocalizacaoVeiculo(int veiculo);

class TqrVeiculoRelatorioImp final : public report::Report {
public:
    explicit TqrVeiculoRelatorioImp(bool resumido);
    db::Query quVeiculo;
    void Prepara(const FiltroVeiculoRelatorio& f);

private:
    void CabecalhoVeiculo();
    FiltroVeiculoRelatorio filtro_;
};
