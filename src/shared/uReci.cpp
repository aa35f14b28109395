/*
 * Runs a registered callback that updates tables, once, while the data module is being
 * constructed, and readies a query on the main connection. The callback has to be registered
 * before that construction, the only place that looks it up; without a connection or a callback
 * the constructor logs the reason and returns.
 */
#include "shared/uReci.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <QObject>

TdmReci* dmReci = nullptr;

namespace {

std::function<void()>& ReciPassosTabelas()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::function<void()> passos;
    return passos;
}

} // namespace

void RegistrarTabelasReci(std::function<void()> passos) { ReciPassosTabelas() = std::move(passos); }

TdmReci::TdmReci(QObject* parent) : QObject(parent), quPlacas(nullptr, nullptr, "quPlacas")
{
    setObjectName("dmReci");
    TraceScope t("[TdmReci.DataModuleCreate]");
    if (!dmGlobal || !dmGlobal->Database1.Connected()) {
        Log("[TdmReci.DataModuleCreate]", "Banco de dados não conectado: tabelas do PMC não verificadas.");
        return;
    }
    quPlacas.SetDatabase(&dmGlobal->Database1);
    quPlacas.SetTransaction(&dmGlobal->IBTransaction1);
    quPlacas.SetSQLText("select EVPLACA, EVCODIGO from AUGC20EV");
    if (!ReciPassosTabelas()) {
        Log("[TdmReci.DataModuleCreate]", "Passos das tabelas do PMC não registrados.");
        return;
    }
    try {
        ReciPassosTabelas()();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmReci.DataModuleCreate", e);
    }
}
