#pragma once
// Definitions whose text is built from a table of cases keep the text alive for the program's life.
#include <QString>
#include <deque>
#include <string>

namespace schema {

inline const char* TextoGerado(const QString& texto)
{
    static std::deque<std::string> textos;
    textos.push_back(texto.toStdString());
    return textos.back().c_str();
}

} // namespace schema
