#pragma once
// The grid views the sibling package Mor3Out70 offers: a vehicle's trips, maintenance or refuellings in the
// cargo-movement protocol, and the items of a vehicle model.
#include "search/uJanelaGrade.h"
#include <QString>
#include <vector>

// One answer of the movement view: the question's button, the columns after "Data", the grid layout, the entry
// kind and ordering of the load.
struct VisaoMovimentoVeiculo {
    const char* resposta;
    std::vector<TColunaJanela> colunas;
    const char* layout;
    const char* tipo;
    const char* ordem;
};
const std::vector<VisaoMovimentoVeiculo>& VisoesMovimentoVeiculo();

// Asks "Movimento", "Manutenção" or "Abastecer" and shows the vehicle's entries of that kind (of the contract,
// when above 0) modally; new rows take the vehicle and the contract. Nothing without one of the answers.
// Afterwards, on every path: layouts saved, the window freed, quPMC closed, both presets back to 0.
extern "C" void AbreMovimentoKMVeiculo(int contrato, int veiculo);
// The items of a model in an editable grid; true when closed with OK. A code of 0 or less: "Modelo inválido!".
extern "C" bool AbreItensModelo(int modelo);
