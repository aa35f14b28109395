#include "core/uJurosReceber.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <exception>

RotinaJurosReceber& RotinaRetornaContaReceberJuros()
{
    static RotinaJurosReceber r;
    return r;
}

double RetornaContaReceberJuros(const QDate& referencia, const QDate& vencimento, double valor, double pago,
                                const QString& situacao)
{
    TraceScope t("TdmGlobal.RetornaContaReceberJuros");
    const RotinaJurosReceber& r = RotinaRetornaContaReceberJuros();
    if (!r) {
        t("RetornaContaReceberJuros ausente");
        return 0;
    }
    try {
        return r(referencia, vencimento, valor, pago, situacao);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaContaReceberJuros", e);
        return 0;
    }
}
