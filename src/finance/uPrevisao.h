#pragma once
// The arguments of the forecast of one instalment (InserirCXPrevisao's 13, in their order; the keep-in-step
// of a saved title takes the same).
#include <QString>

struct PrevisaoTitulo {
    QString documento;            // 1
    QString emitente;             // 2  customer ("R") or supplier ("P")
    QString filial;               // 3
    QString tipo;                 // 4  "R" or "P"
    QString sequenciaPagar;       // 5
    QString contaPadrao;          // 6  fallback cash-flow account
    QString operacao;             // 7
    double sequenciaReceber = 0;  // 8
    double valor = 0;             // 9
    bool contaDaOperacao = false; // 10 the account of the operation
    QString serie;                // 11
    int contrato = 0;             // 12
    int movimento = 0;            // 13 the cash entry that produced it
};
