#pragma once
// The yearly steps 2013 to 2016 (Atualizacao2013 ... Atualizacao2016) as data: each step is one ordered list of
// rows (a column, the insert/update stamps of a table, a creator, a size change, a generator, a guarded block),
// applied in order by one routine. The rows carry the step's own action numbers: 2015 groups its rows in 46
// numbered actions, 2016 numbers every action from 1 to 334.
#include "schema/Esquema.h"
#include <cstddef>
#include <functional>
#include <vector>

namespace schema::anual {

enum class Tipo {
    Coluna,      // CriarCampoTabela (table, definition, description)
    Carimbos,    // CriarTriggerRegInsUp (table)
    Criador,     // a catalogue routine that tests its own object
    Tamanho,     // AlterarTamanhoCampo, which never shortens
    Gerador,     // a numbering generator made at 0 when missing
    Bloco        // a guarded block; when it adds a column, that column is in the row
};

struct Acao {
    int numero;                      // the action's number in its step
    Tipo tipo;
    const char* tabela = "";
    const char* definicao = "";      // column name and type
    const char* descricao = "";      // "" passes no description
    const char* campo = "";          // Tamanho: the column
    const char* tamanho = "";        // Tamanho: the new size
    const char* nome = "";           // routine or generator
    void (*rotina)(Esquema&) = nullptr;
    int ate = 0;                     // the last number the row stands for (a block, a generator's two lines)
    bool (*pendente)(Esquema&) = nullptr;   // Bloco: work left that a later connection must finish
    const char* requer = "";         // Criador: "TABLE.COLUMN ..." earlier steps bring; passed over without one
};

const std::vector<Acao>& Acoes2013();
const std::vector<Acao>& Acoes2014();
const std::vector<Acao>& Acoes2015();
const std::vector<Acao>& Acoes2016();

// A column of a table the database does not have (one a step still to be written brings) is passed over with
// a trace, as the stamps of such a table are, instead of leaving an error row at every run.
// The rows of a step in order; depoisDaLinha (tests) gets each row's index after it ran and may raise, as a
// dropped connection would.
void Aplicar(Esquema& e, const std::vector<Acao>& acoes, const std::function<void(std::size_t)>& depoisDaLinha = {});

// As Aplicar, but each run of consecutive column rows adds the missing columns of each of its tables in one
// statement (passos::AplicarColunas).
void AplicarEmGrupos(Esquema& e, const std::vector<Acao>& acoes,
                     const std::function<void(std::size_t)>& depoisDaLinha = {});

// The card-brand triggers read the cash forecast's type, which a later step brings, and the company's card-brand
// switch; until both are there they are passed over (a forced run or a new database makes them then).
inline constexpr const char* COLUNA_PREVISAO_BANDEIRA = "ACXC94XP.XPTIPO EA.AV_BANDEIRA";
inline constexpr const char* TABELA_SENTINELA_2013 = "AVEC8501";
inline constexpr const char* CAMPO_SENTINELA_2013 = "VEENVIOUEMAILSIT";
inline constexpr const char* TABELA_SENTINELA_2014 = "AUGC0901";
inline constexpr const char* CAMPO_SENTINELA_2014 = "BCCNABSEGMENTOR";
inline constexpr const char* TABELA_SENTINELA_2015 = "EANFE";
inline constexpr const char* CAMPO_SENTINELA_2015 = "NFEFILIAL";
inline constexpr const char* TABELA_SENTINELA_2016 = "AATC01AS";
inline constexpr const char* CAMPO_SENTINELA_2016 = "ASBLOQUEAREDICAO";

// The steps' bodies (registered under their names): the trace, the gate, the rows; with the sentinel in
// place and no force, only the guarded blocks that still have work.
void Atualizacao2013(Esquema& e, bool force);
void Atualizacao2014(Esquema& e, bool force);
void Atualizacao2015(Esquema& e, bool force);
void Atualizacao2016(Esquema& e, bool force);

// The guarded blocks, each safe to run again; those with a Pendente test are finished by a later connection
// when a run was cut short inside them or the server refused their work.
void BlocoCustoMedio2013(Esquema& e);
void BlocoValidadeProduto2013(Esquema& e);
void BlocoInseridoAUGC3701(Esquema& e);
void BlocoIndiceUnidade(Esquema& e);
void BlocoFormaEmissaoNFe(Esquema& e);      // master user only
void BlocoCarimbosAUGC19CC(Esquema& e);     // its row and the next list the two columns it adds
void BlocoDescricaoPautaFiscal2014(Esquema& e);
void BlocoDataBaseRecebimentos(Esquema& e);
void BlocoPautaFiscal(Esquema& e);
void BlocoDataDocumentoNS(Esquema& e);
bool BlocoDataDocumentoNSPendente(Esquema& e);
void BlocoChaveLocalEstoque(Esquema& e);
bool BlocoChaveLocalEstoquePendente(Esquema& e);
void BlocoDataNascimento(Esquema& e);
bool BlocoDataNascimentoPendente(Esquema& e);
void BlocoClientePontuacao(Esquema& e);
bool BlocoClientePontuacaoPendente(Esquema& e);
void CriarGeneratorsLFConversao(Esquema& e);

// A step's guarded blocks that still have work (their rows' Pendente tests); ran alone when the step's
// sentinel exists and the run is not forced.
bool Pendente(Esquema& e, const std::vector<Acao>& acoes);
void AplicarPendentes(Esquema& e, const std::vector<Acao>& acoes);

// The fills of other work, by name (registered dated steps); each done at most once per database.
inline constexpr const char* FILL_MEDATA = "AtualizacaoDataDocumentoAugc50ns";
inline constexpr const char* FILL_NASCIMENTO = "AjustaCLDATANASCIMENTO";
// The work column that carries the loyalty rows' customers while CLCODIGO changes type.
inline constexpr const char* CAMPO_TRABALHO_PONTUACAO = "CLCODIGOTEXTO";

// The installation is the maker's own (its tax number, or a database on one of its servers): both are
// settings with no default, so without them nothing counts as the maker's.
bool InstalacaoDoFabricante(Esquema& e);
inline constexpr const char* CONFIG_CNPJ_FABRICANTE = "Atualizacao/CNPJFabricante";
inline constexpr const char* CONFIG_SERVIDORES_FABRICANTE = "Atualizacao/ServidoresFabricante";

} // namespace schema::anual
