#pragma once
// A station's start on a copy of the new database of one dialect, as the program does it: the main window first,
// then the data module logged in as SYSDBA through its station file, the scripted interaction answering. The
// menu walk and the first sale run on it.
#include "core/uDataMod.h"
#include "principal/uPrincipal.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QString>
#include <QTemporaryDir>
#include <memory>

struct EstacaoNova {
    // False when the copy or the connection failed.
    bool Abre(int dialeto);
    // The windows the test left open, the main window and the session, in reverse order.
    void Fecha();

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    TfmPrincipal* principal = nullptr;
};

// Texts that only a database failure or an untranslated engine message puts in front of a person.
bool TextoDeFalha(const QString& texto);
