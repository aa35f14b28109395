#pragma once
// The permission checks of the main window: the menu permission rows applied to its menu model (reset,
// refused items hidden, the toolbar buttons of refused items disabled, the user-defined items built), and
// the refusal of exports and prints to common users.
#include "admin/uMenuModelo.h"
#include <QString>
#include <functional>
#include <vector>

// The toolbar buttons that follow the permissions: a button is disabled when a refused row names one of
// its items (compared upper-cased). The first item is the one the button runs.
struct BotaoPermissao {
    const char* nome;
    const char* caption;
    std::vector<const char*> itens;
};
const std::vector<BotaoPermissao>& BotoesBarraPermissao();
// The grade item, shown by the reset exactly when PRGRADE is "M".
inline constexpr const char* ItemMenuGrade = "MiGrade";

// Applies the subject's rows of the kind ("M", "P", or "" for the reset alone) to the main window's model.
// A refused item is hidden and marked refused (no route runs it) until the next reset, which shows again
// every item that has a caption. Failures are reported and never stop the caller.
void VerificaPermissaoUsuario(const QString& usuario, const QString& tipo, TMenuModelo& janela, bool resetar);
// The pass of the company's permission mode for the logged-in user, without the reset ("S"/"G": "M",
// "P": "P", anything else: none); the main window's FormShow calls it.
void AplicarPermissaoMenu(TMenuModelo& janela);
// The after-connect step: the reset, then the mode's pass, on MenuPrincipal() (skipped when none).
void AplicarPermissoesConexao();

// Refuses the caller's export, print or preview to a common user when CLDEFAULT is "U" ("Operação
// permitida apenas usuário Mestre.", then a silent abort); returns otherwise.
void BloquearPermissaoUsuarioComum();

// User-defined items with a command line run the main window's miClickItemPersonalizado with the item's
// name (its Tag and LinhaExecucao are in the model); the main window registers it.
using ClickItemPersonalizadoFn = std::function<void(const QString& nomeItem)>;
void RegistrarClickItemPersonalizado(ClickItemPersonalizadoFn fn);
