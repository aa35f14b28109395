/*
 * Supplies the schema tests with an ordered list of creator functions and with the columns those
 * creators expect to find in place. A test that runs the whole list first passes its Esquema to
 * ColunasDasEtapasAnteriores, then walks CriadoresSegundaMetade and hands the same Esquema to
 * every entry. Nothing is created by asking for the list: it holds names and function pointers,
 * and the caller decides when they run. The two parts share no state beyond the Esquema the caller
 * gives them.
 */
#include "catalogo_tabelas2_apoio.h"
#include <vector>

using namespace schema;

namespace teste {

// Builds one Criador from a function name, so the label cannot drift from the pointer:
// C(CriarTabelaEANFE) becomes {"CriarTabelaEANFE", CriarTabelaEANFE}. It is undefined again right
// after the list, because so short a macro name would otherwise replace unrelated uses of C(
// further down.
#define C(f) {#f, f}
const std::vector<Criador>& CriadoresSegundaMetade()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers need no copy. Entries run from top to bottom; place a new creator after
    // whatever it depends on.
    static const std::vector<Criador> lista{
        C(CriaTabelaARQCHE01CO), C(CriarTabelaACEM14MTIT), C(CriarTabelaAUGC03CLTV), C(CriarTabelaACEM14REF),
        C(CriarTabelaAFVC1201IBPT), C(CriarTabelaAFVC09IG), C(CriarTabelaEANFE),
        C(CriarTabelaACEC11LOG), C(CriarTabelaAUGCLOG), C(CriarTabelaACEC11CAT), C(CriarTabelaACEC11CATPR),
        C(CriarTabelaEAGNRE), C(CriarTabelaACEM14GNRE), C(CriarTabelaAFVC10GNRE), C(CriarTabelaEANFSE),
        C(CriarTabelaEANFC), C(CriarTabelaACRCAUXNFCE), C(CriarTabelaACEMAUXNFCE), C(CriarTabelaAFVT01AG),
        C(CriarTabelaACEMAUXNFCE2), C(CriarTabelaAFVC09PR), C(CriarTabelaACXM8001), C(CriarTabelaACXM80MV),
        C(CriarTabelaACEM14CE),
        C(CriarTabelaACBC01DLPA), C(CriarTabelaACBM01DLPA), C(CriarTabelaACBMITDLPA),
        C(DeletaTR_ACBC01DLPA_GENDLPASEQUENCIA), C(DeletaTR_ACBM01DLPA_GENDLSEQUENCIA),
        C(DeletaTR_ACBMITDLPA_GENDLITSEQUENCIA), C(CriarTabelaACXC90MP), C(CriarTabelaACXC90HS),
        C(CriarTabelaAUGC03VP), C(CriarTabelaAATC06ATDC), C(CriarTabelaAFVC10ORCF), C(CriarTabelaAUGC12ML),
        C(CriarTabelaACVC04RO), C(CriarTabelaACVC04ROIT), C(CriarTabelaACVC03TCCC), C(CriarTabelaACVC03TCCCIT),
        C(CriarTabelaEASAT), C(CriarTabelaACEM14DFR), C(CriarTabelaAFVC12RECGNRE), C(CriarTabelaACVC03MCPP),
        C(CriarTabelaACVC03MCIS), C(CriarTabelaACVC03MCIC), C(CriarTabelaACVC03MCLC), C(CriarTabelaALFM20AP),
        C(CriarTabelaALFM20APIT),
        C(CriarTabelaAUGC34MALOG), C(CriarTabelaACRC50BX), C(CriarTabelaAUGC20EVCO), C(CriarTabelaAUGC19CR),
        C(CriarTabelaAGPC02FSCR), C(CriarTabelaARQLOGEXCEPT),
        C(CriarViewFluxoMensal), C(CriarViewMediaAtraso),
        C(CriarTabelaEACTE), C(CriarTabelaEAMDFE), C(CriarTabelaEASPEDReinf),
        C(CriarTabelaAUGC80SP), C(CriarTabelaAUGC80SE),
        C(CriarTabelaAFPC34FE), C(CriarTabelaAFPC41FI), C(CriarTabelaAFPC46FA), C(CriarTabelaAFPC44FX),
        C(CriarTabelaAFPC43FUFI), C(CriarTabelaAFPC60FQ), C(CriarTabelaAFPC61FR), C(CriarTabelaAFPC62FMFC),
        C(CriarTabelaAFPC62FMIT), C(CriarTabelaAFPC30FU), C(CriarTabelaAFPC30FUFF), C(CriarTabelaAFPC62FM),
        C(CriarTabelaAFPC62FMFU),
        C(CriarTabelaADEC01DE), C(CriarTabelaADEC01DEIT),
        C(CriarTabelaAATC01AV), C(CriarTabelaAATC01AX), C(CriarTabelaACEC11CBQ), C(CriarTabelaACOC80XML),
        C(CriarTabelaACEM14EM),
        C(CriarTabelaAUGC21EL), C(CriarTabelaAUGC22EP), C(CriarTabelaAUGC25EI), C(CriarTabelaAUGC26ES),
        C(CriarTabelaAUGC27EC),
        C(CriarTabelaAAFC84PZ), C(CriarTabelaPesquisaConsignacao),
        C(CriarTriggerSalvaUsuarioAcem14it),
        C(CriarTabelaATCusto), C(CriarTabelaVirtualOrdemServico), C(CriarTabelaAVEC85ITRA),
    };
    return lista;
}
#undef C

void ColunasDasEtapasAnteriores(Esquema& e)
{
    // Pairs of table and column definition. The definition starts with the column name, followed
    // by its type or domain and any default or NOT NULL, in the form the SQL column clause takes.
    static const char* const colunas[][2] = {
        {"ACEM14IT", "MEITUSUARIO VARCHAR(50)"},
        {"AVEC85IT", "VEPEDIDOORIGEM VARCHAR(5)"},
        {"AVEC85IT", "VEITSEQUENCIAITEMORIGEM INTEGER"},
        {"AUGC90CY", "CYID CHAR(1) DEFAULT 'C' NOT NULL"},
        {"AUGC90CY", "CYNOME VARCHAR(100) NOT NULL"},
        {"AUGC90CY", "CYTABELA VARCHAR(20)"},
        {"AUGC90CY", "CYTIPO SMALLINT"},
        {"AUGC90CY", "CYTAMANHO SMALLINT"},
        {"AUGC90CY", "CYMASCARA VARCHAR(30)"},
        {"AUGC90CY", "CYORDEM SMALLINT DEFAULT 0"},
        {"AUGC90CY", "CYPREDEFFIXO VARCHAR(1) DEFAULT 'N'"},
        {"AUGC90CY", "CYLIGACAOTABELA VARCHAR(20)"},
        {"AUGC90CY", "CYLIGACAOCAMPO VARCHAR(40)"},
        {"AUGC90CY", "CYLIGACAOAMOSTRA VARCHAR(40)"},
        {"AUGC90CY", "CYDEFAULT VARCHAR(50)"},
        {"AUGC90CY", "CYCOMPRIMENTO DOVALOR"},
        {"AUGC90CY", "CYLARGURA DOVALOR"},
        {"AUGC90CY", "CYCOLUNA SMALLINT DEFAULT 1"},
        {"AUGC90CY", "CYSISTEMA VARCHAR(50)"},
        {"AUGC90CY", "CYORIGEM VARCHAR(1) DEFAULT 'I'"},
        {"AUGC90CY", "CYNOMEFISICO VARCHAR(50)"},
        {"AUGC90CY", "CYGRID VARCHAR(1) DEFAULT 'N'"},
    };
    // The reference keeps c a two-element array: c[0] is the table, c[1] the definition. Columns
    // are requested in list order, CYID before the other AUGC90CY ones.
    for (const auto& c : colunas)
        e.CriarCampoTabela(c[0], c[1]);
}

} // namespace teste
