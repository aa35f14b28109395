#pragma once
// The total of an order item or a document line from its quantity, unit value and discount, by the company's
// rounding and truncation rules. Sales orders and fiscal documents both compute their lines with it.
#include <QString>

// Inputs and outputs of one item total.
struct ItemTotal {
    double quantidade = 0, valor = 0, desconto = 0, quantidadeImpressa = 0, totalAtual = 0;
    QString totalAlterado;            // "S": typed by hand
    QString opcaoManual;              // VEITOPCAOMANUAL
    double valorManual = 0, quantidadeTrib = 0, percDescCond = 0;
    // what the rules read beside the item
    QString itemTotalAlterado;        // the current item's VEITTOTALALTERADO (rule "C")
    int especificoEmpresa = 0;        // UGESPECIFICOEMPRESA
    QString truncaValor, valorUnitarioNF, nfe, nfQtdeImpressa, nfPerguntaValorImp;
    // outputs
    double valorBruto = 0, valorComDesconto = 0, valorDesconto = 0, valorUnitTrib = 0, valorDescCond = 0;
    bool saidasEscritas = false;
};
// The item total, from quantity, unit value and discount; fills the outputs of `item` (unless typed by hand).
double CalculaValorTotalUnitarioPed(ItemTotal& item);
// The same with the company parameters of the session and the current item, as the rules call it.
double CalculaValorTotalUnitarioPed(double quantidade, double valor, double desconto, double quantidadeImpressa,
                                    double totalAtual, const QString& totalAlterado, double& valorBruto,
                                    double& valorComDesconto, double& valorDesconto, const QString& opcaoManual,
                                    double valorManual, double quantidadeTrib, double& valorUnitTrib,
                                    double& valorDescCond, double percDescCond);
