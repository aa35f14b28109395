#pragma once
// The yearly steps 2017 and 2018 (Atualizacao2017, Atualizacao2018) as data. Each step keeps its columns as
// rows {table, definition, description}, table by table in the order the step adds them, and its actions as
// one ordered list: a run of a table's next columns, a creator, the stamps of a table, a size change or a
// named routine. One routine expands the list against the columns and applies it in order.
#include "schema/Esquema.h"
#include "Quadros.h"
#include <cstddef>
#include <functional>
#include <vector>

namespace schema::passos1718 {

enum class Tipo {
    Colunas,     // the table's next 'quantas' rows, each through CriarCampoTabela
    Repetir,     // a row of the table already taken, asked for again (the second request finds it)
    Criador,     // a catalogue routine that tests its own object
    Carimbos,    // CriarTriggerRegInsUp (table)
    Tamanho,     // AlterarTamanhoCampo, which never shortens
    Rotina       // a named routine of the step (key rebuilds, data corrections, the notice)
};

struct Acao {
    int passo;                          // the action's number in its step
    Tipo tipo;
    const char* tabela = "";
    int quantas = 0;                    // Colunas
    int bloco = 0;                      // Colunas of 2018: the column block
    const char* campo = "";             // Tamanho, Repetir
    const char* tamanho = "";           // Tamanho
    const char* nome = "";              // Criador, Rotina
    void (*criador)(Esquema&) = nullptr;
    void (*rotina)(Esquema&, bool force) = nullptr;
};

// The columns, in the data files.
const std::vector<ColunaPasso>& Colunas2017();
const std::vector<ColunaPasso>& Colunas2018();
const std::vector<Acao>& Acoes2017();
const std::vector<Acao>& Acoes2018();

// One row of the expanded list: an action, with the column it adds when it adds one.
struct Linha {
    const Acao* acao = nullptr;
    const ColunaPasso* coluna = nullptr;
};
// Each Colunas action becomes its table's next rows, a Repetir the row it names. Raises std::logic_error when
// a table runs out of rows, a row is left over or a Repetir names a row not taken yet.
std::vector<Linha> Expandir(const std::vector<Acao>& acoes, const std::vector<ColunaPasso>& colunas);
const std::vector<Linha>& Lista2017();
const std::vector<Linha>& Lista2018();

// The rows in order. After each row depoisDaLinha (tests) gets its index; it may raise, as a dropped
// connection would.
void Aplicar(Esquema& e, const std::vector<Linha>& linhas, bool force,
             const std::function<void(std::size_t)>& depoisDaLinha = {});

inline constexpr const char* TABELA_SENTINELA_2017 = "ACXM80MV";
inline constexpr const char* CAMPO_SENTINELA_2017 = "MVTELEENTREGA";
inline constexpr const char* TABELA_SENTINELA_2018 = "EA";
inline constexpr const char* CAMPO_SENTINELA_2018 = "REINF";
inline constexpr const char* AVISO_2018 = "Atualização Realizada com sucesso";
inline constexpr const char* AVISO_CHAVE_ADEC01DEIT = "Não foi possível atualizar Chave Primária da Tabela ADEC01DEIT";

// The steps' bodies (registered under their names): the trace, the gate, the rows.
void Atualizacao2017(Esquema& e, bool force);
void Atualizacao2018(Esquema& e, bool force);
// The module's own step after 2018, run on every run like it.
void AtualizacaoModulo(Esquema& e, bool force);
inline constexpr const char* TABELA_SENTINELA_MODULO = "EA";
inline constexpr const char* CAMPO_SENTINELA_MODULO = "UGATUALIZACAOMODULO";
// The secret columns this database has narrower than their protected form, widened to it.
void AlargarSegredos(Esquema& e);

// The routines of the lists, each safe to run again.
void IndiceTipoCaracteristica(Esquema& e, bool force);   // 2017, 13
void ChaveItensDevolucao(Esquema& e, bool force);         // 2017, 34
void PrecoMedioPorLocal(Esquema& e, bool force);          // 2017, 35
void LimpezaRazaoPagar(Esquema& e, bool force);           // 2017, 38
void UsuarioSystemUser(Esquema& e, bool force);           // 2018, 4
void ItensVerificacaoRH(Esquema& e, bool force);          // 2018, 7
void SoltarChaveConsignacao(Esquema& e, bool force);      // 2018, 12 (before MTUSUARIO)
void ChaveConsignacao(Esquema& e, bool force);            // 2018, 12 (after MTUSUARIO)
void AvisoSucesso2018(Esquema& e, bool force);            // 2018, 39

// The new primary key of the consignment search table.
inline constexpr const char* CHAVE_ACEM14MT = "PK_ACEM14MT";

} // namespace schema::passos1718
