#pragma once
// The controls of the customised order print on the database-laid-out form (what only its own files use).
#include <vector>

namespace impressaofortes {

struct Controle {
    const char* nome;
    char banda;          // 'T' title, 'C' column titles, 'I' item, 'F' item picture, 'R' footer, 'P' the page
    char tipo;           // 'L' label, 'T' field text, 'M' memo, 'S' system data, 'R' total, 'I' picture,
                         // 'P' picture field, 'D' drawing, 'B' data-aware bar code
    const char* campo;   // column of the print query (system data: HORA, DATA, PAGINA)
    const char* mascara;
    const char* legenda; // a label's design caption
    bool oculto;         // hidden in the design
};
const std::vector<Controle>& Controles();

} // namespace impressaofortes
