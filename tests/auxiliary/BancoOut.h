#pragma once
// The auxiliary module's test database (test::BancoModulo) with the company options, two products, three stock
// locations and three operations every case starts from; windows run offscreen.
#include "auxiliary/uDmOut.h"
#include "support/BancoModulo.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoOut : public test::BancoModulo {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A row of AUGC50NS: its columns and SQL values; answers its NSCODIGO.
    int NumeroSerie(const QString& colunas, const QString& valores);
    TdmOut& O() { return *dmOut; }
    QList<siblings::CallRecord> Chamadas(const QString& pacote, const QString& entrada)
    {
        return gravador->CallsOf(pacote, entrada);
    }
};
