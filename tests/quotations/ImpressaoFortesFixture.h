#pragma once
// Orders of the customised print on the database-laid-out form: layout rows, the order 00001 of customer 00001
// and its items, and where a control printed.
#include "BancoOrcamento.h"
#include "platform/report/Prepared.h"
#include "quotations/uVendasImpressaoPersonalizadaFortes.h"
#include <QString>
#include <memory>
#include <optional>

class ImpressaoFortesBase : public BancoOrcamento {
protected:
    void SetUp() override;
    void TearDown() override;
    // A layout row (committed): size, font size, left and top in millimetres, then further "COLUNA = valor".
    void Linha(int layout, const QString& componente, double tamanho, double fonte, double horizontal,
               double vertical, const QString& atribuicoes = {});
    // The page 210 x 297 and the bands of a layout: title 50, column titles 5, item 8, footer 40.
    void Bandas(int layout);
    // Order `numero` of customer 00001 (CEP 91350000, phone 5133334444) with VALOR_TOTAL 100.
    void Pedido(const QString& numero = "00001");
    void ItemPedido(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
                    const QString& atribuicoes = {});
    std::unique_ptr<TfmVendasImpressaoPersonalizadaFortes> Gera(const QString& pedido = "00001",
                                                              const QString& segundo = {}, const QString& tipo = "PV");
    // The first printed item of a control on a page (nullopt when it did not print), and how often it printed.
    static std::optional<report::PageItem> Impresso(const report::PreparedReport& p, const QString& controle,
                                                   int pagina = 0);
    static int Vezes(const report::PreparedReport& p, const QString& controle);
    static QStringList Textos(const report::PreparedReport& p, const QString& controle);
};
