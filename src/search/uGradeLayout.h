#pragma once
// The grid layout files (each grid's columns as the user left them, one file per grid and user) and the
// title-click service (sorting or the column dialog) that every grid of the module uses, under the company
// column policy EA.UGALTERACOLUNA.
#include <QString>
#include <QChar>

class QAction;
class QMenu;
namespace ui {
class DBGrid;
struct GridColumn;
}

// The pause after a failed load or save, in milliseconds (tests shorten it).
extern int iPausaGradeLayout;

// The company column policy: one row per letter (any other letter: the last row).
enum class TCliqueTitulo { Dialogo, Nada, Ordenar };
struct TPoliticaColuna {
    QChar letra;                   // '\0' for the row of any other value
    const char* texto;             // as the company window offers it
    bool parteUsuario;             // the file name carries the user's name
    bool todosSalvam;              // false: only master users save
    TCliqueTitulo cliqueComum;     // a common user's title click (master users always get the dialog)
};
const TPoliticaColuna& PoliticaColuna(const QString& letra);
const TPoliticaColuna& PoliticaColunaAtual();   // of EA.UGALTERACOLUNA, "N" when blank

// The user part of a layout file name and the whole file name for a key (path separators and ".." of a
// typed target user are dropped so the file stays in the layout folder).
QString ParteUsuarioLayout();
QString ArquivoLayoutGrade(const QString& chave);

// Load (carregar true) or save the grid's columns. The answer is true when a stored layout was loaded.
bool SalvarConfiguracaoDBGrid(ui::DBGrid& grade, bool carregar);
bool SalvarConfiguracaoDBGrid_SM(ui::DBGrid& grade, bool carregar);   // a second failure reaches the caller
bool SalvarConfiguracaoDBGridComNome(ui::DBGrid& grade, bool carregar, const QString& nome);
bool SalvarConfiguracaoDBGrid_SM_ComNome(ui::DBGrid& grade, bool carregar, const QString& nome);

// The layout file's text format: every stored property of every column, in the grid's order. Reading a
// text that is not in this format raises.
QString TextoLayoutGrade(const ui::DBGrid& grade);
void AplicaTextoLayoutGrade(ui::DBGrid& grade, const QString& texto);

// A click on the title of column `coluna` (display index) of the grid. The two plain variants absorb every
// error; the named one passes its errors and the final silent abort of "Padrão" to the caller.
void dbgdGeralTitleClick(ui::DBGrid& grade, int coluna);
void dbgdGeralTitleClick(ui::DBGrid& grade, const ui::GridColumn& coluna);   // the column as the grid hands it over
void dbgdGeralTitleClick_SM(ui::DBGrid& grade, int coluna);
void dbgdGeralTitleClickArquivo(ui::DBGrid& grade, int coluna, const QString& nome);

// Registers the layout routines and the title click as the list prompts' grid services (done at start-up).
void RegistrarServicosGradeLayout();

// The screen-customisation popup of the data module and its hidden target-user item: its caption
// "Usuário = NAME" names the user whose layouts a master user loads and saves.
QMenu* puDraveControl();
QAction* miDvControlUsuario();
void miDvControlUsuarioClick();
