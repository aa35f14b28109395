#pragma once
// The title band the vehicle and cargo-movement prints share: the title, company, tax number and system on the
// left; the program's name, the date and the time from column `xDireita`.
#include "platform/report/Report.h"
#include <QString>

report::Band& BandaTituloOut(report::Report& r, double altura, const QString& titulo, double xTitulo,
                             double larguraTitulo, double xDireita, const QString& nomePrograma,
                             const QString& programa);
