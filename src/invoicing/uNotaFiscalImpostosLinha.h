#pragma once
// What an invoice line gives the fiscal rules for its rates, its IPI and its ICMS, alike for an order's exit line
// and a return's entry line: the header it comes from (read for ICMSOPERACAO, PERC_CALC, ASSUMEICMS,
// BASE_CALC_IPI and UFCLIENTE), the product row (ICMS_PARA_REDUCAO, TIPO_SUB_TRIB, PRIMUNE) and its own values.
#include "fiscal/uImpostos.h"
#include "invoicing/uNotaFiscalRegras.h"
#include <QDate>
#include <QString>

namespace db { class DataSet; }

struct ImpostosDaLinha {
    const db::DataSet& cabecalho;
    const db::DataSet& produto;
    QString codigoProduto, operacao, cfop, serie, cliente, filial;
    double ipiItem = 0, icmsItem = 0;   // the line's own IPI and ICMS rates
    double valor = 0;                   // the value the taxes are reckoned on
    double quantidade = 0;
    bool servico = false;
    QDate data;

    impostos::EntradaPercentuais Percentuais() const;
    impostos::EntradaIPI IPI(const impostos::SaidaPercentuais& sp, const TotaisNotaFiscal& tot) const;
    impostos::EntradaICMS ICMS(const impostos::SaidaPercentuais& sp, const impostos::SaidaIPI& si,
                               const TotaisNotaFiscal& tot) const;
};
