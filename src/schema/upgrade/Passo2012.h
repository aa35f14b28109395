#pragma once
// The step that brings a database of 2012 or older to the 2012 layout (Atualizacao2012ouMenos): its 1,350
// column additions and its other actions are rows of one list, applied in order by one routine.
//
// Columns are numbered by their place in the step (1 to 1350, the sentinel last); each other action names
// the column it follows. Several actions after one column run in the order of their rows.
#include "schema/Esquema.h"
#include <cstddef>
#include <functional>
#include <vector>

namespace schema::passo2012 {

inline constexpr const char* TABELA_SENTINELA = "AFVC0901";
inline constexpr const char* CAMPO_SENTINELA = "OFICMSSUBSTREDTIPO";
inline constexpr const char* TEXTO_ANDAMENTO = "Atualizando Banco de Dados. Aguarde um momento...";

struct Coluna {
    int numero;                 // place in the step's order
    const char* tabela;
    const char* definicao;      // column name and type, as CriarCampoTabela takes it
};

// The columns by area, each list in its own file.
const std::vector<Coluna>& ColunasEmpresa();
const std::vector<Coluna>& ColunasProdutos();
const std::vector<Coluna>& ColunasDocumentos();
const std::vector<Coluna>& ColunasVendas();
const std::vector<Coluna>& ColunasFinanceiro();
const std::vector<Coluna>& ColunasParceiros();
const std::vector<Coluna>& ColunasCompras();

enum class Tipo {
    Tamanho,                // AlterarTamanhoCampo (it never shortens a column)
    TamanhoSeDiferente,     // the same, only after VerificaTamanhoCampo found another length
    TipoDouble,             // AlteraTipoCampo to DOUBLE PRECISION (type 27, length 8)
    Gatilho,                // CriarTrigger, when ExisteTrigger finds none of that name on the table
    SeTabelaExiste,         // the columns after this row up to 'ate' run only when the table exists
    Criador                 // a creator routine; it tests its own table
};

struct Acao {
    int depois;                         // the column it follows; 0: before the first
    Tipo tipo;
    const char* tabela = "";
    const char* campo = "";             // column, or trigger name
    const char* valor = "";             // length, or trigger event
    const char* nome = "";              // creator's name
    void (*criador)(Esquema&) = nullptr;
    int ate = 0;                        // SeTabelaExiste: the block's last column
};
const std::vector<Acao>& Acoes();

// One row of the merged list: a column or an action.
struct Linha {
    const Coluna* coluna = nullptr;
    const Acao* acao = nullptr;
};
// Every column by its number, every action after the column it follows. Raises std::logic_error when the
// numbers are not 1 to 1350 without a gap or a repeat, or an action follows a column that does not exist.
const std::vector<Linha>& Lista();

// One action. Answers the last column to pass over (a block whose table is missing), else 0.
int AplicarAcao(Esquema& e, const Acao& a);

// The step's body (registered under its name): the sentinel test, the splash text, the rows in order.
void Atualizacao2012ouMenos(Esquema& e, bool force);

// The rows alone, from the first. After each row depoisDaLinha (tests) gets its index; it may raise, as a
// dropped connection would.
void Aplicar(Esquema& e, const std::function<void(std::size_t)>& depoisDaLinha = {});

} // namespace schema::passo2012
