#pragma once
// A grid window described as data (kind, caption, width, options, columns, status panels, saved layout)
// and the one routine that sets the shared grid window up from it; the openers of every folder use it.
#include "search/uPesquisaTipos.h"
#include <QString>
#include <QStringList>
#include <vector>

class TfmPesquisa;
namespace db {
class DataSet;
}

enum TOpcaoColuna : unsigned {
    colOculta = 1,
    colSomenteLeitura = 2,
    colBotao = 4,          // the ellipsis button of the column rules
};

struct TColunaJanela {
    const char* campo;      // "" for a column without field
    const char* titulo;
    int largura = -1;
    unsigned opcoes = 0;
    QStringList lista = {};   // pick list (the field keeps the first character)
};

struct TPainelJanela {
    int largura;   // -1 keeps the panel's
    const char* texto;
};

enum TOpcaoJanela : unsigned {
    janSomenteLeitura = 1,    // no editing, whole rows, as the read-only pickers have it
    janMultiSelecao = 2,
    janPopupGeral = 4,        // the data module's general popup (new, save, cancel, delete)
    janPopupSeleciona = 8,    // the window's own "Selecionar"
};

struct TJanelaGrade {
    TTipoPesquisaDinamica tipo;
    QString titulo;
    int largura = 0;                      // client width; 0 keeps the window's
    unsigned opcoes = 0;
    std::vector<TColunaJanela> colunas = {};
    std::vector<TPainelJanela> paineis = {};   // panel 0 first; more are added
    const char* layout = nullptr;         // grid layout loaded before the window shows
};

// Adds the described columns to a grid (the window's or a caller's own).
namespace ui {
class DBGrid;
}
void AcrescentaColunasGrade(ui::DBGrid& g, const std::vector<TColunaJanela>& colunas);

// Sets the window up as described, over the dataset (nullptr: the window's memory table).
void MontaJanelaGrade(TfmPesquisa& f, const TJanelaGrade& d, db::DataSet* ds);
