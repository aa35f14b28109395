/*
 * Chooses the figures, history text and date of a cash row from the arguments alone, with no
 * database and no state kept between calls, so the functions can be called in any order.
 */
#include "finance/uRegrasCaixa.h"
#include "core/uSessao.h"
#include <utility>

namespace financeiro {

ValoresCaixa ValoresInsercao(bool contaBanco, bool partidaBanco, const QString& despesaPartida, double entrada,
                             double saida)
{
    ValoresCaixa v{Arredonda2Monetario(entrada), Arredonda2Monetario(saida)};
    if (DuasContasBanco(contaBanco, partidaBanco) || despesaPartida.trimmed().toUpper() == "T")
        std::swap(v.entrada, v.saida);
    return v;
}

ValoresCaixa ValoresAtualizacao(bool contaBanco, bool partidaBanco, double entrada, double saida)
{
    if (DuasContasBanco(contaBanco, partidaBanco))
        return {saida, entrada};
    return {entrada, saida};
}

QString HistoricoComPadrao(const QString& padrao, const QString& historico, const QString& documento,
                           const QString& nome)
{
    if (padrao.trimmed().isEmpty())
        return historico;
    QString r = padrao.trimmed();
    // The document goes in before the name: the default "NF #NRONOTA#" with document 123 stores
    // "NF 123".
    r.replace("#NRONOTA#", documento, Qt::CaseInsensitive);
    r.replace("#NOMECLIENTE/FORNECEDOR#", nome, Qt::CaseInsensitive);
    return r;
}

QDate DataFimDoMes(const QDate& data)
{
    // 1 March goes to 1 April and back to 31 March; 15 March gives 14 April.
    return data.addMonths(1).addDays(-1);
}

} // namespace financeiro
