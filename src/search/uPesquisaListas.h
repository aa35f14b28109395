#pragma once
// The grid window set up for general lists: a register's whole table to browse or edit in place, the
// result of any SQL text, the branch picker, and one column added to a grid.
#include <QString>

namespace db {
class Query;
}
namespace ui {
class DBGrid;
}

// The register's own dataset listed in the grid window (EA.UGALTERALISTA: empty refuses common users,
// "N" lets them only browse); the dataset gets its own SQL text back afterwards.
void AbreCadastroListagem(const QString& titulo, const QString& tabela, const QString& sql, db::Query& dado);
// The variant of the dynamic registration window: a prepared dataset is used as it stands, a double click
// confirms, and the dataset is left as the window left it.
void AbreCadastroListagemPesquisa(const QString& titulo, const QString& tabela, const QString& sql, bool preparado,
                                  db::Query& dado);
// The rows of an SQL text (empty: what quLacoAux already holds) in a grid of every field.
void MostrarSQLGenerico(const QString& titulo, const QString& sql);
// The branch picker over EA; true with the chosen code.
bool SelecionaFilial(QString& filial);
void CriaColunaDBGrid(ui::DBGrid& grade, int largura, const QString& titulo, const QString& campo);
