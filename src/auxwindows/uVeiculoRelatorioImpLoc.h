#pragma once
// "Localização": per row of the vehicle reports' statement, the plate, the situation, the open contract, the
// departure date and the open protocol entry.
#include "auxwindows/uVeiculoRelatorioImp.h"

class TqrVeiculoRelatorioImpLoc final : public report::Report {
public:
    TqrVeiculoRelatorioImpLoc();
    db::Query quVeiculo;
    void Prepara(const FiltroVeiculoRelatorio& f);
};
