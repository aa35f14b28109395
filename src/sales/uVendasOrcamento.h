#pragma once
// The quotation print: the order open in the sales datasets as a commercial proposal (letter header to the
// customer, item lines with an optional product photo, the closing block with the net total, the payment
// condition, the amount in words and the signature). It changes no data.
#include "platform/report/Report.h"
#include <QDate>
#include <QString>

class TfmVendasOrcamento final : public report::Report {
public:
    TfmVendasOrcamento();
    ~TfmVendasOrcamento() override;
    // Shows or hides the six company-data texts of the header.
    void AtivarDadosEmpresa(bool ativar);
    // The caption the order window gives its checker field ("Conferente").
    QString RotuloConferente = "Conferente";
    // The preview in the program's viewer (with the export name of the company option).
    void Visualiza();

private:
    void qrVendasOrcamentoBeforePrint();
    void qrbnTituloBeforePrint();
    void qrbnItensBeforePrint();
    void qrbnFotoBeforePrint(report::Band& banda, bool& imprime);
    void qrbnRodapeBeforePrint();
    void qrbnResumoBeforePrint();
    void Texto(const char* objeto, const QString& texto);
    void Mostra(const char* objeto, bool visivel);
    bool foto_ = false;
};

// The date line of the proposal: city + ", " + "dd de <mês> de yyyy".
QString LinhaDataOrcamento(const QString& cidade, const QDate& data);
// Previews the quotation of the order open in the sales datasets.
void ImprimeOrcamentoVenda();
