#pragma once
// The module's entries, exported with C linkage for the host program and the sibling packages.

extern "C" {
// Splash, then the main window, the global data module and the cargo data module, each only when missing.
__attribute__((visibility("default"))) void ConfiguracoesIniciais(bool compactSplash, bool showSplash);
// The global and the cargo data modules, each only when missing.
__attribute__((visibility("default"))) void CriarDataUg();
// "fmPrincipal" shows the main window (created when missing); any other name: "Janela não encontrada!".
__attribute__((visibility("default"))) void ShowJanelaUg(const char* windowName);
// true: writes today's date to "Testebpl.txt" in the program folder and ends the program;
// false: the automated test of the module's windows.
__attribute__((visibility("default"))) void DispararRotinasTesteAutomatizado(bool gravarArquivo);
// The orderly end asked by the operating system (SIGTERM, SIGINT): commit-retain, disconnect, engine shut down,
// exit code 0, no question asked.
__attribute__((visibility("default"))) void EncerrarPorSinal();
}

class QWidget;
// The start-up splash "SplashForm", created when missing and shown; the full (not compact) layout shows the
// unstable-version notice blinking every 500 ms.
QWidget* MostrarSplash(bool compacto);
