#pragma once
// The template the finance tests copy: the new database as a station gets it (the finance columns come with
// its upgrade step). Made once per process; copy it, never open it.
#include <QString>

namespace test {

QString ModeloFinanceiro();

} // namespace test
