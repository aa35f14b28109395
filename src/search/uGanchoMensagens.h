#pragma once
// The application's message hooks and the windows' help pages. Exactly one hook runs at a time: the general
// one, or the search one while a search or prompt window is shown (it holds
// ui::HookModeScope(ui::HookMode::Search) from its show to its close). ui::InstallMessageHook puts the
// filter on the application at start-up.
#include <QString>

class QEvent;
class QObject;

// The general hook: the mouse wheel as Up/Down in grids, F1 finds a text in the window, the idle
// disconnect after EA.TEMPOOCIOSO minutes, and Enter as Tab in ordinary windows. True: consumed.
bool ProcessaMsg(QObject* receptor, QEvent* evento);
// The search hook: the same wheel, F1 and idle handling; Enter in a grid marks the row and confirms the
// window; F12 acts as Tab outside grids.
bool ProcessaMsgPesquisa(QObject* receptor, QEvent* evento);

// F1: unless a prompt is open, asks "Trecho:" and marks the controls of the active window whose name,
// caption, data field or field label contains it; tells how many were found. Answers that number.
int MarcaTextoJanelaAtiva();

// Opens the window's page "DrvHelp/<janela>.htm" of the program folder; when the folder is missing, creates
// it and offers the download of the help package (address in the setting "Ajuda/EnderecoPacote"), which
// the system browser opens.
void VerificarHelpOnLine(const QString& janela);
// The same for the sibling packages.
extern "C" __attribute__((visibility("default"))) void VerificarHelpOnLine(const char* janela);
