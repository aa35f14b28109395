#include "catalogue/uNumeroSerieMvto.h"
#include "core/uJanelasModulo.h"

void AbreNumeroSerieMvto() { AbrirJanelaModulo("TfmNumeroSerieMvto", ModoJanela::PrimeiroUso, "Movimento por Número Série"); }
