#pragma once
// What the mass-mailing window's files share and the tests read: the grid's columns, the typed lists and codes.
#include <QString>
#include <vector>

class QPlainTextEdit;

namespace maladireta {

struct ColunaPesquisa {
    const char* campo;
    const char* titulo;
    int largura;
};
// The recipient grid: "Código" 75, "Nome" 185, "Email" 231, "Tipo" (its kind as a word).
const std::vector<ColunaPesquisa>& ColunasPesquisa();

// A typed list of codes ("'01','02'") taken apart at its commas, each code trimmed and stripped of its
// surrounding quotes, then written by the literal builder: "('01', '02')"; "" when it holds no code.
QString ListaSQL(const QString& texto);
// The code of a classification entry: its first non-blank character (" 1 - Bom Pagador" gives "1").
QString CodigoClassificacao(const QString& entrada);
// A memo's text as its lines, each ended by a carriage return and a line feed.
QString TextoMemo(const QPlainTextEdit* memo);

} // namespace maladireta

using maladireta::ColunasPesquisa;
