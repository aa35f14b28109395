#pragma once
// Data corrections of the manual upgrade window: rows brought over to a new column or a new form of a value.
// Each runs as one unit on the main transaction (a failure leaves nothing half-written), binds every value
// it writes, and says whether it went through.
#include "schema/Esquema.h"
#include <QString>
#include <vector>

namespace schema {

void CargaNovaDataSaidaAcem1401(Esquema& e);
void AtualizacaoCampoVECODIGOPENDENCIA(Esquema& e);
void AtualizarMascaraTelefone9Digitos(Esquema& e);
void AtualizaClassificacaoFiscalcomNCMdoProduto(Esquema& e);
// Raises when its statement fails (the yearly step that calls it tries again at the next connection).
void AtualizacaoDataDocumentoAugc50ns(Esquema& e);
void AtualizacaoDisponibilidadeLote(Esquema& e);
// Row by row: an unreadable date or a refused row is skipped and named in the closing notice.
void AjustaMEDATASAIDA(Esquema& e);
void AjustaCLDATANASCIMENTO(Esquema& e);

// The telephone columns of the three registers and their copies; the first of a table gates the copy.
struct ColunaTelefone {
    const char* tabela;
    const char* chave;    // the row's key columns, comma-separated
    const char* coluna;
    const char* copia;
};
const std::vector<ColunaTelefone>& ColunasTelefone();

inline constexpr const char* PERGUNTA_TELEFONE_9_DIGITOS =
    "Essa atualização irá alterar os campos de telefone do cadastro de cliente, fornecedor e contatos pessoais, inserindo um espaço depois do DDD. Tem certeza de que deseja executar?";

} // namespace schema
