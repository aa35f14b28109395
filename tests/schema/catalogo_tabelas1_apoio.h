#pragma once
// The table creators of registers, fiscal, e-commerce, finance, vehicles, purchasing, counts and auxiliary
// tables, listed once for the tests; and a copy of a database that holds the base schema only.
#include "BancoEsquema.h"
#include "schema/Definicoes.h"
#include <vector>
#include <QString>
#include <QStringList>

namespace teste {

struct CriadorTabelas {
    const char* nome;
    void (*rotina)(schema::Esquema&);
};
const std::vector<CriadorTabelas>& CriadoresTabelas1();
// Every table those creators make (a master user on an empty base).
const std::vector<const schema::TableDef*>& TabelasCriadas1();
void CriarTodasTabelas1(schema::Esquema& e);

// The base schema alone: no upgrade run has touched it.
class BaseVazia : public BancoEsquema {
protected:
    void SetUp() override;
    // Columns with their default, character length, scale and sub-type: what Metadados leaves out.
    QStringList Colunas();
    QStringList Tudo() { return Metadados() + Colunas(); }
    void Executar(const QString& sql);       // one statement, committed at once
};

// The base schema after one run of every creator above by the master user.
class BaseComTabelas1 : public BaseVazia {
protected:
    void SetUp() override;
};

} // namespace teste
