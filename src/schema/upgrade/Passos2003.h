#pragma once
// The dated steps of 2003 (assistance, accounting, transport, print layouts, the column packages).
#include "Quadros.h"
#include "schema/Esquema.h"
#include <vector>

namespace schema {

void Atualizacao09102003(Esquema& e, bool force);
// The columns step 09102003 asks for, in order (the twelfth repeats the seventh).
const std::vector<ColunaPasso>& ColunasAtualizacao09102003();

void Atualizacao24042003(Esquema& e, bool force);
// Its nine tables, in the order of creation (the history table comes between the fourth and the fifth).
const std::vector<const TableDef*>& TabelasAtualizacao24042003();

void Atualizacao03092003(Esquema& e, bool force);
const std::vector<const TableDef*>& TabelasAtualizacao03092003();
void Atualizacao04092003(Esquema& e, bool force);
void Atualizacao08092003(Esquema& e, bool force);
void Atualizacao09092003(Esquema& e, bool force);
void Atualizacao02102003(Esquema& e, bool force);

void Atualizacao08102003(Esquema& e, bool force);
struct LinhaLayout {
    int codigo;
    const char* componente;
    const char* legenda;        // UTF-8
    const char* fonte;
    int tamanhoFonte, horizontal, vertical;
};
const std::vector<LinhaLayout>& LinhasLayout2();   // 21 rows, keys 15 to 46
const std::vector<LinhaLayout>& LinhasLayout3();   // 65 rows, keys 101 to 165, in the order of insertion


// A column package of a dated step: its sentinel (empty: every row tests only itself) and rows.
struct PacoteColunas {
    const char* passo;
    const char* tabela;
    const char* campo;
    std::vector<ColunaPasso> colunas;
};
const std::vector<PacoteColunas>& PacotesColunas2003();
const PacoteColunas& Pacote2003(const char* nome);
void Atualizacao10102003(Esquema& e, bool force);
void Atualizacao21102003(Esquema& e, bool force);
void Atualizacao22102003(Esquema& e, bool force);
void Atualizacao30102003(Esquema& e, bool force);
void Atualizacao31102003(Esquema& e, bool force);
void Atualizacao13112003(Esquema& e, bool force);
void Atualizacao17112003(Esquema& e, bool force);
void Atualizacao19112003(Esquema& e, bool force);
void Atualizacao21112003(Esquema& e, bool force);
void Atualizacao25112003(Esquema& e, bool force);

} // namespace schema
