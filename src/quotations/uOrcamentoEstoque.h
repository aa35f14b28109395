#pragma once
// The quotation's operation replaced by the no-deduction operation of quotations.
#include <QString>

namespace orcamento {
// Every revision of the quotation takes the kind-"C" operation of "AOSBPV.TXT" (asked and written there when the
// file holds none); anything but a kind-"C" choice ends silently.
void PVTrocarOperacaoSemBaixa(const QString& numero);
} // namespace orcamento
