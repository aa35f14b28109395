#pragma once
// Print positions from the personalised layout table: the rows of one layout id move, size, restyle and
// rebind the controls of a pre-printed form's report just before it prints.
#include "platform/report/Report.h"

// `container` holds the controls (the report itself); `banda` receives the controls a negative size moves.
void AplicaPosicionamentoPagina(report::Report& relatorio, int idLayout, report::Report& container,
                                report::Band& banda);
