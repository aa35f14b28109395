#pragma once
// The invoicing tests' database: a company, a customer, an exit operation, three products, a payment term and
// the queued order "00042" of three items; the receivables split for real on the payment term "01" in two
// instalments 30 days apart.
#include "sales/BancoVendas.h"
#include "invoicing/uNotaFiscalRegras.h"
#include <QString>
#include <QStringList>
#include <memory>

class BancoNotaFiscal : public BancoVendas {
public:
    void SetUp() override;
    void TearDown() override;
    // The operation, the payment term and the products P1 to P3, before the session opens.
    QStringList LinhasFixas() const override;

    // An order of the customer "00001" under operation 2, queued.
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {});
    void Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
              const QString& colunas = {}, const QString& valores = {});
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {});
    // The rules searched for the number (sales queue) and the run answered "Sim"; false when it aborted.
    bool Gera(const QString& numero);
    void Pesquisa(const QString& numero);
    int Conta(const QString& sql) { return Valor(sql).toInt(); }
    // A document's receivables as the split wrote them (see ConsultaParcelas), and how many titles there are.
    QStringList Parcelas(const QString& documento, const QStringList& colunas = {});
    int Titulos() { return Conta("select count(*) from ACRC5001"); }
    // What the customer owes in titles, in cents (of one document when given).
    qint64 Devido(const QString& documento = {});

    std::unique_ptr<TRegrasNotaFiscal> regras;
};
