#pragma once
// The FOB price and the "Custo Brasil" values of an imported product, from its prices in the foreign
// currency, the group's purchase discount and the currency's rate. Plain numbers in, plain numbers out: the
// register's handlers ask the date, put the product in edit and post it.
#include <QString>

struct ValoresPrecoInternacional {
    double pcoMoeda = 0;              // PCO_MOEDA
    double cmvMoedaTaxa = 0;          // PRCMVMOEDATAXA (percent)
    double precoSugerido = 0;         // PRPRECOSUGERIDO
    double precoSugeridoTaxa = 0;     // PRPRECOSUGERIDOTAXA (percent)
    double indiceImportacao = 0;      // PRINDICEIMPORTACAO
};

struct ResultadoPrecoInternacional {
    double cmvMoeda = 0;              // PRCMVMOEDA
    double cmvMoedaCalc = 0;          // PRCMVMOEDACALC
    double custoBrasilFobMoeda = 0;   // PRCUSTOBRASILFOBMOEDA
    double precoSugeridoCalc = 0;     // PRPRECOSUGERIDOCALC
    double custoBrasilMoeda = 0;      // PRCUSTOBRASILMOEDA
    double custoBrasilFob = 0;        // PRCUSTOBRASILFOB
    double custoBrasilValor = 0;      // PRCUSTOBRASILVALOR
    QString resumo;                   // the summary the user is shown
};

// descontoGrupo: the group's purchase discount as a fraction (0.1 = 10 %). A rate of 0 or below gives the
// base value itself, so no figure of an earlier calculation is carried on.
ResultadoPrecoInternacional CalcularPrecoInternacional(const ValoresPrecoInternacional& v, double descontoGrupo,
                                                       double cotacao);

// The same figures as the product registers' own "Preço Internacional" tab works them out: the Brazil costs
// of the FOB price and of the special price each times the rate (PRCUSTOBRASILVALOR, PRCUSTOBRASILMOEDA),
// the special price's times the index (PRCUSTOBRASILFOB).
ResultadoPrecoInternacional CalcularCustoBrasil(const ValoresPrecoInternacional& v, double descontoGrupo,
                                                double cotacao);
