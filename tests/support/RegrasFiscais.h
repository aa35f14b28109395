#pragma once
// The fiscal rules several test binaries look up: product P1 of classification 5 (NCM "84713012"); customers
// C1 (RJ, a company of a reselling line of business) and C2 (RJ, a natural person); supplier F1 (RJ); the
// operations 100 (the default of a header) and 101 to 108; rule 1 of classification 5 from SP, rule 2 (an
// exception of P1) and rule 3 (a rule of P1), each with a line to RJ:
//   rule 1: exit 101, natural person 102, entry 103, tax condition 3 104, message 007
//   rule 2: exit 105, natural person 106, message 008
//   rule 3: exit 107, message 009
#include <QStringList>

namespace test {

QStringList ComandosRegrasFiscais();

} // namespace test
