#pragma once
// The developer tool's event hook: the dataset rules of the data module tell the tool (the sibling package
// Mor3Cpr70) which event of which dataset they are handling, so that it can act on it. While the package is
// missing the call does nothing.
#include <QString>

namespace db { class DataSet; }

// Event names: "ONNEWRECORD", "BEFOREPOST", "AFTERPOST", "BEFOREDELETE", "AFTERDELETE", "AFTERSCROLL",
// "BEFORECLOSE". The entry gets the dataset's name, its address (for an entry of this process) and the event;
// an exception of the entry reaches the calling rule (a before-post or before-delete rule then refuses).
void DrvDevVerificarEvento(db::DataSet& ds, const QString& evento);
