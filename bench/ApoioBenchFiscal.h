#pragma once
// The fiscal benchmarks' data module: a session object with the fiscal part, connected straight to the
// benchmark's copy as SYSDBA with the company record open (no station file, no start-up steps).
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "support/TestDatabase.h"
#include <QString>
#include <memory>

inline TdmGlobal* DataModuleFiscalBench(const QString& caminho)
{
    auto* dm = new TdmGlobal();
    dmGlobal = dm;
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminho;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    IbUserName = "SYSDBA";
    dm->quEmpresa.Open();
    return dm;
}
