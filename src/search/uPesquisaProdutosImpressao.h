#pragma once
// The print of the product search: the rows of its query as the stock-control report, letter paper, the
// title block moved 50 units to the right on a landscape page. The product search creates it, fills it from
// its query, may switch the page and the optional columns, previews or prints it and frees it.
#include "platform/report/Report.h"
#include <QHash>
#include <QString>

namespace db {
class DataSet;
}

class TqrPesquisaProdutosImpressao final : public report::Report {
public:
    explicit TqrPesquisaProdutosImpressao(db::DataSet* consulta = nullptr);
    void SetConsulta(db::DataSet* consulta);
    // Report units (pixels at 96 per inch) in millimetres.
    static double Unidades(double u) { return u * 25.4 / 96.0; }
    // The design left of an object of the title band (before the landscape shift).
    double EsquerdaProjeto(const QString& objeto) const;
private:
    void qrbnTituloBeforePrint();
    QHash<QString, double> projeto_;   // design lefts of the title band, mm
};
extern TqrPesquisaProdutosImpressao* qrPesquisaProdutosImpressao;
