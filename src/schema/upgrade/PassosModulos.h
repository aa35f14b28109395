#pragma once
// The sibling modules' steps of the chain (transport, vehicle trade, fixed assets, transport document, cargo
// manifest, production, technical assistance, service contracts) as data: each step one ordered list of rows
// (anual::Acao) applied by the yearly routine, its tables and scripts in guarded blocks.
#include "PassosAnuais.h"
#include "Atualizacao.h"
#include "schema/Definicoes.h"
#include <vector>

namespace schema::modulos {

using anual::Acao;

const std::vector<Acao>& AcoesTRA();
const std::vector<Acao>& AcoesAuto();
const std::vector<Acao>& AcoesPat();
const std::vector<Acao>& AcoesCTE();
const std::vector<Acao>& AcoesMDFE();
const std::vector<Acao>& AcoesPRO();
const std::vector<Acao>& AcoesTec();
const std::vector<Acao>& AcoesTecCont();
// The parts of the steps with guarded parts.
const std::vector<Acao>& AcoesCTEGrupoA();
const std::vector<Acao>& AcoesCTEGrupoB();
const std::vector<Acao>& AcoesMDFEInterno();
const std::vector<Acao>& AcoesMDFEFinal();
const std::vector<Acao>& AcoesTecContBloco1();
const std::vector<Acao>& AcoesTecContBloco2();
const std::vector<Acao>& AcoesTecContCauda();

// The steps' names, in the chain's order, with their lists.
struct PassoModulo {
    const char* nome;
    const std::vector<Acao>& (*acoes)();
};
const std::vector<PassoModulo>& PassosModulos();

// A step's body, what runs before its gate, and its gate (empty: the sentinel of the chain's list).
struct EtapaModulo {
    const char* nome;
    CorpoPasso corpo;
    CorpoPasso antes;
    PortaoPasso portao;
};
const std::vector<EtapaModulo>& EtapasModulos();
void RegistrarPassosModulos();

// The guarded blocks (each tests its own object, so a second run changes nothing).
void BlocoTabelasPatrimonio(Esquema& e);     // master user only
void BlocoMDFETabelas(Esquema& e);
void BlocoMDFENomeCondutor(Esquema& e);
void BlocoMDFEValePedagio(Esquema& e);
void BlocoMDFEReboque(Esquema& e);
void BlocoDataCobranca(Esquema& e);
void BlocoQuantidadePecas(Esquema& e);
void BlocoContratosTabelas(Esquema& e);
void BlocoContratosContadores(Esquema& e);
void BlocoContratosFranquias(Esquema& e);
void BlocoContratosComponentes(Esquema& e);

// A table of a step, through the engine; a failure that escapes it nevertheless is shown and the step goes on.
void CriarTabelaDoPasso(Esquema& e, const TableDef& def);

// The gates of the technical assistance (a model field of 80 or more counts as done) and of the service
// contracts (any of its four tests with work to do).
bool PortaoTec(Esquema& e);
bool PortaoTecCont(Esquema& e);

// The notices.
inline constexpr const char* AVISO_PATRIMONIO = "Operação efetuada com sucesso! Tabelas do MorPat criadas com sucesso.";
inline constexpr const char* AVISO_ITENS_CONTRATO = "Tabela de itens de contrato criada!";

} // namespace schema::modulos
