#include "catalogue/uProdutoContagemLocalImp.h"
#include "core/uJanelasModulo.h"

void AbreDetalhesContagem() { AbrirJanelaModulo("TfmProdutoContagemLocalImp", ModoJanela::PrimeiroUso, "Detalhes das Contagens"); }
