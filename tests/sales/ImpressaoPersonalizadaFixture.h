#pragma once
// An order of the personalised print on a real database: the columns its statement reads (those the
// upgrade steps of this round do not give the template yet), a customer, products and the order's items.
#include "BancoVendas.h"
#include "sales/uVendasImpressaoPersonalizada.h"
#include <QRectF>
#include <QString>
#include <optional>

class ImpressaoPersonalizadaBase : public BancoVendas {
protected:
    void SetUp() override;
    void TearDown() override;
    // A layout row (committed).
    void Linha(int layout, const QString& componente, double tamanho, double fonte, double horizontal,
               double vertical, const QString& nome = "x", const QString& assume = "N",
               const QString& campoFisico = {}, const QString& tabela = {});
    // The bands every test layout has: title 50, column titles 5, item 8, summary 40.
    void Bandas(int layout);
    // The order 00001 of customer 00001 with items (code, description, quantity, value).
    void Pedido(const QString& numero = "00001");
    void Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor);
    // The first printed item of a component on the page (nullopt when it did not print).
    static std::optional<report::PageItem> Impresso(const report::PreparedReport& p, const QString& componente,
                                                   int pagina = 0);
    static int Vezes(const report::PreparedReport& p, const QString& componente);
};
