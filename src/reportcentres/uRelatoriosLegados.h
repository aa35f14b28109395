#pragma once
// The fixed-width files the suite's outside report programs read by position: the field lists of the
// sales-order and billing selections and of the product register, and the parameter blocks after the rows.
#include <QString>
#include <QStringList>
#include <vector>

namespace db { class DataSet; }

// One field of a dump, in file order. tipo: 't' text of `tamanho` characters, 'n' number (written ×100),
// 'i' integer, 'd' date-time ("ddmmyy"), 'h' date-time shown "hh:mm". origem: the select's expression;
// nullptr for a calculated field. rotulo: the caption a grid showing the selection gives it (the lists the
// report windows show have one for every field).
struct CampoDump {
    const char* nome;
    char tipo;
    int tamanho;
    const char* origem;
    const char* rotulo = nullptr;
};

const std::vector<CampoDump>& CamposAvec85();   // "avec85.txt", the sales-order items
const std::vector<CampoDump>& CamposAcem14();   // "acem14.txt", the fiscal-document items
const std::vector<CampoDump>& CamposAcec11();   // "ACEC11.txt", the product register

// "expr as NOME" of every data field, joined with ",\n"; an expression already ending in the name stays bare.
QString ListaSelectDump(const std::vector<CampoDump>& campos);
// Declares every field of a list on its dataset, in the list's order, each with its caption: the calculated ones
// and those the select fills.
void DeclaraCamposDump(db::DataSet& ds, const std::vector<CampoDump>& campos);
// The rows in the list's order, each field with the list's kind and size whatever the column's type and width.
bool GeraTextoLegado(db::DataSet& ds, const std::vector<CampoDump>& campos, const QString& nome);

// The file of the program folder: an existing file of any case, else the lower-case name.
QString ArquivoLegado(const QString& nome);
// The rows through the toolbox's dump (two decimals, four-digit integers, a new file, no "000").
bool GeraTextoLegado(db::DataSet& ds, const QString& nome);
// Appends lines (ISO 8859-1, CR LF) to a file of the program folder; raises when it cannot be written.
void AcrescentaLinhasLegado(const QString& nome, const QStringList& linhas);
// The nine company lines of both parameter blocks.
QStringList LinhasEmpresaLegado();
// "+ Resumido : TRUE" / "FALSE" and the like.
QString VerdadeiroFalsoLegado(bool valor);
// A balance with the mask "00000000000.00" (a decimal point, "-" first when negative).
QString SaldoLegado(double valor);

// A typed list of codes ("'1','2'" or "1, 2") re-quoted one by one, for an "in (...)".
QString ListaCodigosLegadoSQL(const QString& lista);

// The two-digit kind as the outside programs receive it.
QString TipoRelatorioLegado(int tipo);
