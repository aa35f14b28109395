#pragma once
// What only the auxiliary folder shares between its files.
#include "auxiliary/uDataOut.h"
#include <vector>

// The grid windows the dispatcher builds on the fly.
void AbreProdutoVendedor();
void AbreOperacaoUF();
void AbreOperacaoProduto();
void AbreOperacaoXProdutoXFilial();
// The module's own rows of the entry table.
std::vector<EntradaOut> EntradasOutDoModulo();
