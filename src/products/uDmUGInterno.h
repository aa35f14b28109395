#pragma once
// What the files of the second data module share (not for other folders): the rules each dataset gives
// the handler family, and the small helpers of those rules.
#include "products/uDmUG.h"
#include <QString>
#include <functional>

namespace dmug {

using Regra = std::function<void(TDmUG&, db::DataSet&)>;

// A dataset's own steps inside the shared handlers; an empty one is skipped.
struct Regras {
    Regra novo;              // OnNewRecord: after the float fields are zeroed
    Regra antesSalvar;       // BeforePost: the checks and completions; the hook follows them
    Regra antesExcluir;      // BeforeDelete: the reference checks; the kept text and the hook follow them
    Regra excluidoAntesLog;  // AfterDelete: after the commit-retain and the hook, before the audit row
    Regra salvoDepois;       // AfterPost: after the audit row
    Regra excluidoDepois;    // AfterDelete: after the audit row
    Regra rolado;            // AfterScroll: after the hook
    Regra fechado;           // AfterClose
};

// The rules of each editable dataset (uDmUGCaracteristicas.cpp, uDmUGGrades.cpp, uDmUGDiversos.cpp).
Regras RegrasTipoCaract();
Regras RegrasCaracteristicas();
Regras RegrasCaracXProd();
Regras RegrasGrade();
Regras RegrasGradeItem();
Regras RegrasSubGrupo();
Regras RegrasProdCBQ();
// Field handlers; called once the persistent fields exist.
void LigarCamposCaracteristicas(TDmUG& m);
void LigarCamposGrades(TDmUG& m);
// The datasets outside the family: referenced documents and write-off rows (their own handlers).
void LigarSaidaDocsRef(TDmUG& m);
void LigarReceberBX(TDmUG& m);
// The product mirror: its fields, update object and every rule (uDmUGProdutosCaract.cpp); Desligar drops the
// handlers before the module goes.
void LigarProdutosCaract(TDmUG& m);
void DesligarProdutosCaract(TDmUG& m);

// ---- helpers of the rules
// Shows the refusal and ends the post or delete; the row stays as it is.
[[noreturn]] void Recusa(const QString& mensagem);
bool Vazio(const db::Field& f);                       // null or blank
QString Texto(db::DataSet& ds, const char* campo);    // the field's text
QString Numero(db::DataSet& ds, const char* campo);   // the field as a whole number written out (0 when null)
bool Inserindo(db::DataSet& ds);
// The key of a new row: the next free code of the column (0 when the answer is not a number).
int ProximoCodigo(const QString& coluna, const QString& tabela, const QString& condicao);
// The highest number of a text column among the rows of one owner, plus one, as text; "" on any error.
QString ProximoNumeroTexto(const QString& coluna, const QString& tabela, const QString& colunaDono,
                           const QString& dono);
// The greatest value made only of digits, read as a number, plus 1 ("13" for "7" and "12"; "1" for none).
QString ProximoNumeroDigitos(const QString& coluna, const QString& tabela, const QString& colunaDono,
                             const QString& dono);
bool ValorMudou(const db::Field& f);                  // edited away from the value it was read with
// A dataset of the global data module's parts (quGrupo, quProdutos, quMov); nullptr while none has that name.
db::DataSet* DataSetGlobal(const QString& nome);
// The text of a field of a global dataset's current row; "" when the dataset is missing, closed or empty.
QString ValorGlobal(const QString& dataset, const QString& campo);

} // namespace dmug
