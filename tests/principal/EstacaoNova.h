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
    // The windows shown closed as a user closes them (what they ask on closing is cancelled), those freed on
    // closing freed.
    void FechaJanelas();
    // A statement on the copy; columns of the company row "01" ("UGCONTROLEORCAMENTO = 'S'"), the company reread.
    void Executa(const QString& sql) const;
    void Empresa(const QString& atribuicoes) const;

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    TfmPrincipal* principal = nullptr;
};

// Texts that only a database failure or an untranslated engine message puts in front of a person.
bool TextoDeFalha(const QString& texto);
