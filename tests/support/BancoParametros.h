#pragma once
// The company subsystem's database with every parameter column of EA in place: the columns the schema does not
// make yet are added to a copy of the template from the parameter catalogue's own types and defaults.
#include "support/BancoAdmin.h"
#include <QString>

class BancoParametros : public BancoAdmin {
protected:
    void SetUp() override;
    // Connects as SYSDBA with the record of branch "01" open.
    void ConectarEmpresa(const QString& usuario = "SYSDBA");
    // The open record in edit.
    db::DataSet& Empresa();
    QString Ea(const QString& coluna, const QString& filial = "01");
};
