#pragma once
// The quotation tests' database (test::BancoModulo, without the recorder of the sibling packages) with the company
// record "01" of state RS, customer 00001 of RS, products P1 and P2 and the plain operation 00001.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "quotations/dmOrcamento.h"
#include "support/BancoModulo.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "support/TextoNoTeste.h"

class BancoOrcamento : public test::BancoModulo {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A stored quotation revision ("00042", 1) with the columns given ("DESCONTO_GERAL = 10, AUX1 = 20").
    void Revisao(const QString& numero, int revisao, const QString& atribuicoes = {});
    // A stored item of a revision: product, quantity, unit value, then further "COLUNA = valor" assignments.
    void Item(const QString& numero, int revisao, int cod, const QString& produto, double quantidade, double valor,
              const QString& atribuicoes = {});
    TdmOrcamento& O() { return *dmOrcamento(); }

protected:
    int dialeto = 3;   // of the new database the test copies; set before SetUp
};
