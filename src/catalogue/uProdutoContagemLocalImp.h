#pragma once
// "Detalhes das Contagens": count details found by date, code and position, their items and totals printed.

// Creates the window on first use and shows it (non-modal, on top); freed on close.
void AbreDetalhesContagem();
