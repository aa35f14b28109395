#pragma once
// Dated steps a master runs one by one from the manual upgrade window (and that other steps reach by name).
#include "schema/Esquema.h"
#include <QString>
#include <vector>

namespace schema {

// ---- November 2002 to January 2003
void Atualizacao06112002(Esquema& e, bool force);
void Atualizacao16122002(Esquema& e, bool force);
void Atualizacao26122002(Esquema& e, bool force);
void Atualizacao27122002(Esquema& e, bool force);
void Atualizacao05012003(Esquema& e, bool force);
void Atualizacao07012003(Esquema& e, bool force);
void Atualizacao14012003(Esquema& e, bool force);
void Atualizacao26012003(Esquema& e, bool force);

// ---- February to April 2003
void Atualizacao06022003(Esquema& e, bool force);
void Atualizacao19022003(Esquema& e, bool force);
void Atualizacao25022003(Esquema& e, bool force);
void Atualizacao07022003(Esquema& e, bool force);
void Atualizacao20032003(Esquema& e, bool force);
void Atualizacao16042003(Esquema& e, bool force);

// ---- the returns in their 2003 layout, and the accounting tables per company
void Atualizacao25042003(Esquema& e, bool force);
void Atualizacao21052003(Esquema& e, bool force);

// ---- May to September 2003
void Atualizacao22052003(Esquema& e, bool force);
void Atualizacao23052003(Esquema& e, bool force);
void Atualizacao30052003(Esquema& e, bool force);
void Atualizacao06062003(Esquema& e, bool force);
void Atualizacao09062003(Esquema& e, bool force);
void Atualizacao13062003(Esquema& e, bool force);
void Atualizacao14062003(Esquema& e, bool force);
void Atualizacao07072003(Esquema& e, bool force);
void Atualizacao08072003(Esquema& e, bool force);
void Atualizacao15072003(Esquema& e, bool force);
void Atualizacao23072003(Esquema& e, bool force);
void Atualizacao01072003(Esquema& e, bool force);
void Atualizacao02082003(Esquema& e, bool force);
void Atualizacao07082003(Esquema& e, bool force);
void Atualizacao12082003(Esquema& e, bool force);
void Atualizacao02092003(Esquema& e, bool force);

// ---- the default rows of the personalised print layouts (AUGC11IP)
struct LinhaSemente {
    const char* componente;
    const char* legenda;
    int tamanho = 0;
    const char* fonte = nullptr;    // "Arial"
    int tamanhoFonte = -1;          // -1: the routine's own (12, or 0 for the sales-order layouts)
    int horizontal = 0;
    int vertical = 0;
};
struct BlocoSemente {
    int layout;
    std::vector<LinhaSemente> linhas;
};
// Written while the test component is missing (in the test layout, or in any layout when it is 0).
struct GrupoSemente {
    int layoutTeste;
    const char* componenteTeste;
    std::vector<BlocoSemente> blocos;
    int copiaDe = 0, copiaPara = 0;          // every row of one layout copied into another first
    std::vector<const char*> apagar = {};    // layout-5 components taken away first
};
const std::vector<GrupoSemente>& GruposSemente(const QString& rotina);
void Atualizacao26112003(Esquema& e, bool force);
void Atualizacao01032004(Esquema& e, bool force);
void Atualizacao18012005(Esquema& e, bool force);
void Atualizacao07062004(Esquema& e, bool force);
void Atualizacao09122004(Esquema& e, bool force);
void Atualizacao25012005(Esquema& e, bool force);

// ---- 2005: the three service-order layouts (20, 21, 22) and the grant of every procedure
// The page of a service order as insert statements, each the prefix and a row's values, then ");" and a blank.
QString RetornaScriptSQLPaginaOrdemServico(const QString& prefixo);
// The head of those statements for a layout, its key the highest one or 0, plus one.
QString PrefixoPaginaOrdemServico(int layout);
void Atualizacao23032005(Esquema& e, bool force);
void Atualizacao14052005(Esquema& e, bool force);
void Atualizacao12092005(Esquema& e, bool force);
void Atualizacao13092005(Esquema& e, bool force);
void Atualizacao24032005(Esquema& e, bool force);

// ---- 10122004: the performance indexes
struct IndicePerformance {
    int numero;
    const char* nome;
    const char* tabela;
    const char* colunas;
    bool descendente;
    bool testaExistencia;   // made only when the table has no index of that name; otherwise tried every run
    const char* aviso;      // shown only after a successful creation
};
const std::vector<IndicePerformance>& IndicesPerformance();
void Atualizacao10122004(Esquema& e, bool force);

// ---- 03022010: the products' NCM code kept from their fiscal classification
void Atualizacao03022010(Esquema& e, bool force);

} // namespace schema
