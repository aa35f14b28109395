#pragma once
// What the portrait and landscape run-time reports share: the grid and query builders.
#include "uRelatorio.h"
#include <QString>
#include <vector>

namespace relatorio {

// A summary expression a totalled grid report enables.
struct Soma {
    const char* objeto;
    QString texto;
    double esquerda, largura;   // mm
};

struct OpcoesGrade {
    const QString* titulo = nullptr;       // nullptr: the active window's caption
    const QString* subtitulo = nullptr;    // nullptr: the unit's once-only subtitle
    const QString* rodape = nullptr;
    const QString* observacao = nullptr;
    QString* subtituloUnico = nullptr;     // the unit's sGridToRelSubTitulo
    bool subtitulo6 = true;                // the once-only subtitle at 6 pt
    int limite = 730;                      // pixels before wrapping
    bool comoColunas = false;              // data texts aligned like their columns, transparent
    std::vector<Soma> somas;
};

// Fills and shows (or prints) the report; the dataset's controls and `global` are given back whatever happens.
void Grade(TqrRelatorio& r, TqrRelatorio*& global, ui::DBGrid& grade, bool visualizar, const OpcoesGrade& o);
void Consulta(TqrRelatorio& r, TqrRelatorio*& global, db::DataSet& query, bool visualizar, const QString& id,
              bool nomear, bool aplicarLayout);
void Mostrar(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool liberar);

// The folder the viewers' save and open dialogs start in: the setting, else the user's documents, else home;
// always one that exists (a missing folder would be proposed as the file's name).
QString PastaSalvar();

} // namespace relatorio
