#pragma once
// What an invoice line gives the fiscal rules for its rates, its IPI and its ICMS, and the parts of a line and of
// its document that an order's exit line and a return's entry line fill alike: the header it comes from (read for ICMSOPERACAO, PERC_CALC, ASSUMEICMS,
// BASE_CALC_IPI and UFCLIENTE), the product row (ICMS_PARA_REDUCAO, TIPO_SUB_TRIB, PRIMUNE) and its own values.
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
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
    // The weights' inputs: the product's, the line's quantity and `impressa`, the invoice's running totals.
    PesoItem Peso(double impressa, const TotaisNotaFiscal& tot) const;
    // The line's document (number, partner, series, operation, header key), its sequence, day, product and CFOP.
    void Posiciona(LinhaNotaFiscal& l, const QString& documento, int sequencia, const QDate& dia, double chave) const;
};

// A new header of the run: day, series, branch, direction ("E", "S") and the time, the order, the partner,
// the operation, the freight, the referred document and the day the goods leave.
DocumentoNovo NovoDocumento(const QDate& emissao, const QString& serie, const QString& filial, const QString& direcao,
                            const QString& pedido, const QString& cliente, const QString& operacao, double frete,
                            double referencia, const QDate& saida);
// The weights reckoned into the invoice's totals and the line.
void AplicaPeso(const PesoItem& peso, TotaisNotaFiscal& tot, LinhaNotaFiscal& l);
// The substitution base and value into the line and the invoice's totals.
void AplicaSubstituicao(const impostos::SaidaICMS& sc, TotaisNotaFiscal& tot, LinhaNotaFiscal& l);
// The invoice's document and the tax totals its operation's own taxes are reckoned from.
void NomeiaTotais(TotaisNotaFiscal& tot, const QString& filial, const QString& documento, const QString& serie,
                  const QString& cliente, const QString& operacao);
impostos::EntradaImpostoOperacao OperacaoDosTotais(const TotaisNotaFiscal& tot);
