#pragma once
// Script files supplied beside the program ("uFol.txt", "uATec.txt"): their content is not part of it.
#include <QString>

namespace schema {
class Esquema;

// The path of the file of that name in the program folder, whatever the case of its letters ("uFol.txt"
// and "Ufol.txt" are one file); empty when there is none.
QString ArquivoDoPrograma(const QString& pasta, const QString& nome);

// Runs the file through the script runner in IBTransaction1, definitions committed as they run.
// Answers false, with a trace line, when the file is absent; a failing statement is reported and raised
// (the statements before it stay).
bool ExecutarArquivoScript(Esquema& e, const QString& pasta, const QString& nome);

} // namespace schema
