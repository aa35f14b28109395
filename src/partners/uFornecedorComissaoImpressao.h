#pragma once
// The commission tool's prints: the listing of the calculated result and the commission receipt, one page
// per seller row.
#include "platform/report/Report.h"
#include <QDate>
#include <QString>
#include <memory>

namespace db { class DataSet; }
class TqrRelatorio;

// "Listagem de Comissão": code, name and commission of every row of the result.
std::unique_ptr<TqrRelatorio> RelatorioListagemComissao(db::DataSet& comissao);

// The receipt "Recibo de Pagamento de Comissão" over the result rows (sellers with 0 included).
class TqrFornecedorComissaoImp final : public report::Report {
public:
    TqrFornecedorComissaoImp(db::DataSet& comissao, const QDate& inicio, const QDate& fim);
    // Under "Variação Personalizada" the receipt pays the value less the IRRF percentage.
    QString sTotalizador;
    double rIRRF = 0;
    double rValor = 0;   // the value of the row being printed
    // The value printed for a commission.
    double ValorRecibo(double comissao) const;
    // The value in words as two lines of 60 characters, joined.
    static QString ValorPorExtenso(double valor);

private:
    void qrbnReciboBeforePrint();
    db::DataSet& comissao_;
    QDate inicio_, fim_;
};
extern TqrFornecedorComissaoImp* qrFornecedorComissaoImp;
