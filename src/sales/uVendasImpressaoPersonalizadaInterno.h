#pragma once
// The component vocabulary of the personalised order print (what only the print's own files use).
#include <QByteArray>
#include <vector>

namespace impressaopersonalizada {

enum OpcaoComponente : unsigned {
    Empresa = 1,          // the column is the company record's
    SoPrincipal = 2,      // absent from the variants M1 and M2
    ForaDaBandaM1 = 4,    // in M1 outside any band until a layout row moves it into one
    Linha = 8,            // a label drawn as a line (its bottom edge)
    Caixa = 16,           // a label drawn as an empty box
};

struct Componente {
    const char* nome;
    char banda;          // 'T' title, 'C' column titles, 'I' item, 'R' summary
    char tipo;           // 'L' label, 'T' data text, 'M' memo, 'S' system data, 'E' expression, 'I' image
    const char* campo;   // column of the item dataset (company column; expression; HORA/DATA/PAGINA)
    const char* mascara;
    unsigned opcoes;
    const char* legenda; // a label's design caption
};
const std::vector<Componente>& Componentes();

} // namespace impressaopersonalizada
