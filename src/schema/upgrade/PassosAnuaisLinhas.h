#pragma once
// The row builders of the yearly steps' lists (only the steps' data files use them).
#include "PassosAnuais.h"

namespace schema::anual {

inline Acao Carimbos(int numero, const char* tabela)
{
    return {.numero = numero, .tipo = Tipo::Carimbos, .tabela = tabela};
}
inline Acao Tamanho(int numero, const char* tabela, const char* campo, const char* tamanho)
{
    return {.numero = numero, .tipo = Tipo::Tamanho, .tabela = tabela, .campo = campo, .tamanho = tamanho};
}
inline Acao Gerador(int numero, int ate, const char* nome)
{
    return {.numero = numero, .tipo = Tipo::Gerador, .nome = nome, .ate = ate};
}
inline Acao Criador(int numero, const char* nome, void (*rotina)(Esquema&), const char* requer = "")
{
    return {.numero = numero, .tipo = Tipo::Criador, .nome = nome, .rotina = rotina, .requer = requer};
}
inline Acao Bloco(int numero, int ate, const char* nome, void (*rotina)(Esquema&), bool (*pendente)(Esquema&) = nullptr,
                  const char* tabela = "", const char* definicao = "", const char* descricao = "")
{
    return {.numero = numero, .tipo = Tipo::Bloco, .tabela = tabela, .definicao = definicao, .descricao = descricao,
            .nome = nome, .rotina = rotina, .ate = ate, .pendente = pendente};
}

} // namespace schema::anual

#define CRIADOR(numero, rotina) Criador(numero, #rotina, &rotina)
// A creator whose object reads a column an earlier step brings ("TABLE.COLUMN").
#define CRIADOR_COM(numero, rotina, requer) Criador(numero, #rotina, &rotina, requer)
// A routine other work registers by name (a dated step); passed over with a trace while it is not there.
#define DATADO(numero, rotina) Criador(numero, #rotina, nullptr)
#define BLOCO(numero, ate, rotina) Bloco(numero, ate, #rotina, &rotina)
// A block that adds a column (the row lists it) and is finished by a later connection while rotina##Pendente.
#define BLOCO_COLUNA(numero, ate, rotina, tabela, definicao, descricao) \
    Bloco(numero, ate, #rotina, &rotina, &rotina##Pendente, tabela, definicao, descricao)
