#pragma once
// "Impressão de Ordem de Compra" (qrComprasImpressao): one purchase order or quotation for its supplier, with
// its items, remarks, weights and totals.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>

// The printer of this print from line 1 of "ACIPC.INI" (program folder, else the user's configuration folder),
// when Qt lists it; "" = the default printer.
QString ImpressoraOrdemCompra();

class TfmComprasImpressao final : public report::Report {
public:
    explicit TfmComprasImpressao(int pedido);
    db::Query QITEM, Qpedido, QCLI;
    QString Impressora;            // the chosen printer ("" = default)
    bool bCodigoFornecedor = false, bComplemento = false;
    double rPesoLiquido = 0, rPesoBruto = 0;

    // The printed texts of a line's code, description and unit (the field rules).
    QString TextoCodigo();
    QString TextoDescricao();
    QString TextoUnidade();

private:
    void Prepara();
    void AntesDeImprimir();
    void Linha();
    int pedido_;
};

// Previews the order (not modal).
void ImprimeOrdemCompra(int pedido);
