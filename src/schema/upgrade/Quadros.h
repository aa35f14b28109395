#pragma once
// The frames the older dated steps run in, and the manual upgrade window's list of lines.
#include "schema/Esquema.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace schema {

inline constexpr const char* SUCESSO_REINICIO_1 =
    "Atualização feita com sucesso!Sua conexão será reiniciada para aplicar as novas alterações.";
inline constexpr const char* SUCESSO_REINICIO_2 =
    "Atualização efetuada com sucesso! Você será desconectado para aplicar as alterações.";
inline constexpr const char* ERRO_ATUALIZACAO =
    "Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados.";

// Restart frame: the statements in order in one handler; all ran -> the notice and a restart of the
// connection; any failure -> the error notice and no restart. Commits nothing itself.
bool QuadroReinicio(Esquema& e, const QStringList& comandos, const QString& sucesso,
                    const QString& erro = ERRO_ATUALIZACAO);

// Per-object frame: one object in its own handler; a failure shows aviso + the translated message
// (nothing when aviso is empty) and the step goes on. Answers whether the object went through.
bool QuadroPorObjeto(Esquema& e, const QString& aviso, const std::function<void()>& objeto);

// Column frame: under the sentinel (a column the step adds itself), every column through CriarCampoTabela.
struct ColunaPasso {
    const char* tabela;
    const char* definicao;
    const char* descricao = "";
};
void QuadroColunas(Esquema& e, bool force, const QString& tabelaSentinela, const QString& campoSentinela,
                   const std::vector<ColunaPasso>& colunas);
// The columns of a step's list added to the tables the database has, one statement per table (every ALTER
// TABLE makes a new format of the table).
void CriarColunasPorTabela(Esquema& e, const ColunaPasso* inicio, const ColunaPasso* fim);

// ---- the manual upgrade window's list
struct LinhaAtualizacao {
    int linha;                 // position in the list (the caption carries the same number)
    const char* legenda;       // as the window shows it, trailing blanks included
    const char* rotina;        // registered dated step or routine (RegistroPassos::DefinirDatado)
};
const std::vector<LinhaAtualizacao>& ListaAtualizacoes();

inline constexpr const char* PERGUNTA_ATUALIZACAO_ANTIGA =
    "Essa atualização refere-se a procedimentos mais antigos que o recomendado para esse banco de dados!\r"
    "A execução desse procedimento sem conhecimento técnico pode ocasionar problemas no funcionamento do sistema.\r"
    "Tem certeza de que deseja efetuar essa atualização ?";

// "Executar" of the window: the question for lines 0 to 59 ("Não" ends silently: false), then the line's
// routine. Line 52 restarts the connection, runs the forced upgrade and opens quEmpresa.
bool ExecutarLinhaAtualizacao(Esquema& e, int linha);
// What the window's "Executar" runs: the line, then, when it ran, what a new database has and the line left
// behind (an old line may drop a table and make it again in its old layout): the forced run where a table was
// made again, then the comparison with a new database (Alinhamento.h), whose leftovers are shown.
bool ExecutarLinhaDaJanela(Esquema& e, int linha);
// What the window's "update everything" link runs: the forced upgrade, then the comparison with a new database
// (what the run leaves older than a new database's tables: their keys, NOT NULL, rights), then a new connection.
void AtualizarTudoDaJanela(Esquema& e);

} // namespace schema
