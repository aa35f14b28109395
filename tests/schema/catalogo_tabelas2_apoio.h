#pragma once
// The creators of the second half of the table catalogue, in the order a run may call them, and the
// columns that earlier yearly steps add to base tables before these creators' triggers and rows need them.
#include "BancoEsquema.h"
#include "schema/catalogue/consignacao.h"
#include "schema/catalogue/contabil.h"
#include "schema/catalogue/devolucoes.h"
#include "schema/catalogue/dfe_config.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/erros.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/fluxo_caixa.h"
#include "schema/catalogue/folha.h"
#include "schema/catalogue/ordens_servico.h"
#include "schema/catalogue/pdv.h"
#include "schema/catalogue/pneus.h"
#include "schema/catalogue/producao_recursos.h"
#include "schema/catalogue/produtos_categorias.h"
#include "schema/catalogue/registros_alteracao.h"
#include "schema/catalogue/transporte.h"
#include "schema/catalogue/tributos.h"
#include <QTemporaryDir>
#include <vector>

namespace teste {

struct Criador {
    const char* nome;
    void (*criar)(schema::Esquema&);
};

const std::vector<Criador>& CriadoresSegundaMetade();

// Columns of base tables that the 2012-or-earlier step and the consolidated step add in a real chain.
void ColunasDasEtapasAnteriores(schema::Esquema& e);

} // namespace teste
