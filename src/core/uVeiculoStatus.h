#pragma once
// What the cargo-movement entries keep in step on their vehicle: the status by its rental contracts and the last
// verification of each check item.

// The contract preset for new cargo-movement entries (the movement view sets it while open); 0 at start.
extern int iPMCCodigoContrato;

// "L" while an active contract link (situation neither "I" nor empty, started, not ended) holds the vehicle;
// "D" again when none holds a vehicle marked "L"; commit-retained when a transaction is open.
void AtualizaStatusVeiculo(int veiculo);
// The newest of the three readings of the vehicle's check item (cash movement, service row, cargo entry)
// into EVIVULTIMAKM and EVIVULTIMADATA of its AUGC20EVIV row.
void AtualizarUltimaVerificacaoVeiculo(int veiculo, int item);
