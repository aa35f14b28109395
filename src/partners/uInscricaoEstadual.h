#pragma once
// The state-registration check of the 27 states, from each state's published rule (length, fixed prefixes,
// weights and check digits). The registration goes without dots, slashes and hyphens.
#include <QString>

// 0 valid, 1 invalid, 2 for an empty registration or state, or a state that does not exist.
int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf);
