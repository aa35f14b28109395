#pragma once
// The partner search: its own window (kind, column, match mode, sort, branch, hide inactive) or, by the
// company option UGPESQAVANCADA, the generic search over the partners.
#include <QString>

// True when confirmed: codigo and tipo receive the chosen partner's code and kind. restaurar keeps the
// last search's texts.
bool SelecionaFornecedor(QString& codigo, QString& tipo, bool restaurar = false);
// The last text the partner search looked for: `restaurar` shows it again.
extern QString sTrechoPesquisaFornecedor;

