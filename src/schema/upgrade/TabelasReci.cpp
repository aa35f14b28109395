// The cargo data module's steps at start-up: ACOC81PM created or completed, and ACOC81PMIT created on a test of
// its own (a database with the later columns but no container table would otherwise never get one).
#include "Atualizacao.h"
#include "Passo2006.h"
#include "core/uDataMod.h"
#include "shared/uReci.h"

namespace schema {
namespace {

void ReciTabelas()
{
    Esquema e(ContextoDmGlobal(*dmGlobal));
    if (!e.VerificaExistenciaTabelaCampo("ACOC81PM", {}))
        e.Criar(passo2006::TabelaPMC());
    if (!e.VerificaExistenciaTabelaCampo("ACOC81PM", "EVCODIGO"))
        e.CriarCampoTabela("ACOC81PM", "EVCODIGO INTEGER ");
    if (!e.VerificaExistenciaTabelaCampo("ACOC81PM", "OCCODIGO")) {
        e.CriarCampoTabela("ACOC81PM", "OCCODIGO INTEGER ");
        e.CriarCampoTabela("ACOC81PM", "PMDESTINOTIPO VARCHAR(1) ");
        e.CriarCampoTabela("ACOC81PM", e.Dialeto("PMDESTINOSAIDA TIMESTAMP DEFAULT {NOW}"));
        e.CriarCampoTabela("ACOC81PM", "PMDESTINOODOMETRO DOVALOR");
    }
    if (!e.VerificaExistenciaTabelaCampo("ACOC81PMIT", {}))
        e.Criar(passo2006::TabelaPMCContainer());
}

const bool reciRegistrado = [] {
    RegistrarTabelasReci(ReciTabelas);
    return true;
}();

} // namespace
} // namespace schema
