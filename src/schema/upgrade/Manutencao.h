#pragma once
// Routines of the manual upgrade window's later lines: tables and a trigger made when missing, and the reset
// of the schema version stamp.
#include "schema/Definicoes.h"
#include "schema/Esquema.h"

namespace schema {

extern const TableDef ACEM14NU, AATC07AI, AUGC30FUIV, AGPC10OPME_MEDIDAS;
extern const TriggerDef TRAVEC8501_EMAILSTATUSPEDIDO;

void CriarTabelaNumeracaoDocumento(Esquema& e);
void CriarTabelaSolicitacaoPecas(Esquema& e);
void CriarTabelaItensVerificacaoRH(Esquema& e);
void CriarTabelaMedidasProducao(Esquema& e);
void CriarCamposIntegracaoEcommerce(Esquema& e);

// The installation setting holding the reset word; the program carries no value.
inline constexpr const char* CHAVE_SENHA_ZERAR_VERSAO = "Atualizacao/SenhaZerarVersao";
// The word that releases the stock-by-location procedures, kept as a salted hash; no built-in value.
inline constexpr const char* CHAVE_SENHA_LIBERACAO_ESTOQUE = "Atualizacao/SenhaLiberacaoEstoque";
void ZerarVersaoBase(Esquema& e);

} // namespace schema
