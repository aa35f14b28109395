#pragma once
// The editors of a fiscal document's satellite rows on the grid window: its transport volumes and the
// documents the current exit document refers to.
#include <QString>

namespace db {
class DataSet;
}

// The volumes of a document in its dataset (opened by the registered volume loader), with a new row holding
// the document keys; a new row left untouched is not stored. True when closed with OK.
bool SelecionaVolumesNF(db::DataSet& volumes, const QString& documento, const QString& filial, const QString& serie,
                        const QString& operacao, const QString& cliente);
// The referenced documents of the current exit document; the window's modal result.
int MostrarDocumentosReferenciados();
