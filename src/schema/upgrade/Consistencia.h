#pragma once
// The consistency step (AtualizacaoDEFAULT) and the routines it shares with other steps, with its data open to
// the tests, so that one listing says what the step adds.
#include "Quadros.h"
#include "schema/Esquema.h"
#include <QString>
#include <vector>
#include <utility>

namespace schema {

void AtualizacaoDEFAULT(Esquema& e, bool force);
// The run's two halves: the early table and columns before the gate, the rest behind it.
void AntesAtualizacaoDEFAULT(Esquema& e, bool force);
void CorpoAtualizacaoDEFAULT(Esquema& e, bool force);
void VerificarTriggerAUGC50NS(Esquema& e);
void VerificarTriggerModificacao(Esquema& e);
void CriarCamposUgOriginado(Esquema& e);

// A primary key rebuilt when its gate column is missing.
struct Reconstrucao {
    const char* rotina;
    const char* tabela;
    const char* portao;                    // its absence opens the rebuild
    std::vector<const char*> colunas;      // through CriarCampoTabela, in order
    const char* chave;                     // the new key
    const char* colunasChave;
    void (*sempre)(Esquema&) = nullptr;    // every run, whatever the gate
    void (*aposRemover)(Esquema&) = nullptr;      // old key dropped, before the columns
    bool (*antesChave)(Esquema&) = nullptr;       // false: the key is not attempted
    void (*aposChave)(Esquema&) = nullptr;
    const char* chavePortao = nullptr;     // a missing key of this name opens it too
};
const std::vector<Reconstrucao>& ReconstrucoesChave();

// Columns widened together when the first one is not of the target type yet.
struct Alargamento {
    std::vector<std::pair<const char*, const char*>> abre;   // table, column: a different type opens the group
    int tipo;                      // RDB$FIELD_TYPE of the target
    int tamanho;                   // bytes
    const char* caracteres;        // character length, "" for numbers
    std::vector<std::pair<const char*, const char*>> colunas;
};
const std::vector<Alargamento>& AlargamentosConsistencia();

inline constexpr const char* AVISO_ATUALIZACAO_PENDENTE =
    "Foram detectadas atualização no banco de dados pendentes. Conecte novamente no sistema com usuário administrador.";

// CADCOM, the eight AFVC0901 columns, the two change-date columns and the sentinel.
const std::vector<ColunaPasso>& ColunasConsistencia();

} // namespace schema
