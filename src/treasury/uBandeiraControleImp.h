#pragma once
// The card control's report: the rows of its search summed by brand and, within a brand, by payment type
// and due date (the rows themselves are not printed).
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include <QString>

class TqrBandeiraControleImp final : public report::Report {
public:
    // dados: the window's result, read from its first row; it is left on its first row.
    TqrBandeiraControleImp(db::DataSet& dados, const QString& subtitulo);

private:
    struct Soma {
        double movimentado = 0, credito = 0, despesa = 0;
        void Mais(const Soma& s)
        {
            movimentado += s.movimentado;
            credito += s.credito;
            despesa += s.despesa;
        }
    };
    Soma grupo_, bandeira_, geral_;
    QString tipo_, tipoPagamento_, vencimento_, pagamento_;
};
