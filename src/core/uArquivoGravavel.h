#pragma once
#include <QString>

// A file the program writes for itself (window positions): in the program folder, found as ArquivoPrograma finds
// it, when that folder can be written; else in the user's configuration folder, which is made when missing.
QString ArquivoProgramaGravavel(const QString& nome);
