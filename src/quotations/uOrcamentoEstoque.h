#pragma once
// The stock update of a quotation (its exit document, with no sales order in between) and the quotation's
// operation replaced by the no-deduction operation of quotations.
#include "sales/uVendasEstoque.h"
#include <QString>

namespace orcamento {
// True when the document was written (and the success shown). Of the options only bPerguntar, bDescontoPorItem,
// bEscolherTabela and bSemBaixa count. A refusal of the checks aborts the caller's action; a failure while
// writing is shown and undoes the document, its items, the quotation's marks and its titles as one unit.
bool Estoque(const QString& numero, const OpcoesEstoque& opcoes);
// Every revision of the quotation takes the kind-"C" operation of "AOSBPV.TXT" (asked and written there when the
// file holds none); anything but a kind-"C" choice ends silently.
void PVTrocarOperacaoSemBaixa(const QString& numero);
} // namespace orcamento
