#pragma once
// "Movimento por Número Série": the serial-number rows of the products with their movements, reserved, released,
// made available or moved to another location.

// Creates the window on first use and shows it (modeless, on top).
void AbreNumeroSerieMvto();
