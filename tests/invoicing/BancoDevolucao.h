#pragma once
// The returns' database: the invoicing fixture with the entry operations 11 (a return CFOP) and 12 (a purchase
// CFOP), the exit operation 1, the partner "00007" of the customer "00001", a seller, a carrier, four products
// and the return 7 of two items; the receivables and the sibling are recorded instead of done.
#include "BancoNotaFiscal.h"
#include "invoicing/uDevolucaoRegras.h"
#include <QVariantList>
#include <memory>

class BancoDevolucao : public BancoNotaFiscal {
public:
    void SetUp() override;
    void TearDown() override;
    // The return's operations, its partners and the product P4, before the session opens.
    QStringList LinhasFixas() const override;

    // A return header of the partner "00007" in branch "01" (extra columns and values as SQL texts).
    void Devolucao(int numero, const QString& colunas = {}, const QString& valores = {});
    void ItemDevolucao(int numero, int sequencia, const QString& produto, double quantidade, double valor,
                       double desconto, double total, const QString& colunas = {}, const QString& valores = {});
    // The return loaded into quDev / quDevItem.
    void Carrega(int numero, const QString& filial = "01");
    // The entry invoices of a queued return generated through the invoicing rules ("Sim" answered).
    bool GeraEntrada(int numero);

    QList<QVariantList> devolucoesReceber, parcelasReceber;   // the receivables' calls, one argument list each
    QList<QVariantMap> outrasReceber;                         // the further columns of each instalment
    QList<double> respostasReceber;                            // what DevolucaoNotaFiscalContasReceber answers
    std::unique_ptr<TRegrasDevolucao> dev;
};
