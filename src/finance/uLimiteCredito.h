#pragma once
// The last available credit RetornaLimiteCredito computed (-1: no limit applies) and the customer it is of;
// the sales rules read both.
#include <QString>

extern double rLimitePedido;
extern QString sClienteLimitePedido;
