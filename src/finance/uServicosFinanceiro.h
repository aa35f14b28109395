#pragma once
// The finance routines that stock and document rules call. The finance subsystem fills these members when it
// lands; until then each wrapper traces the call and answers the neutral result (no cash movement, no entry).
#include <QDate>
#include <QString>
#include <functional>
#include <QStringLiteral>

// One cash movement as the automatic posting of a document gives it.
struct LancamentoCaixa {
    QString contaPartida;      // the partner's account
    QString conta;             // the operation's cash account (XCCODIGO)
    QString filial, documento, historico;
    QDate dataMovimento;
    double valorEntrada = 0, valorSaida = 0;
    QString cliente;
    QDate dataLancamento;
    QString conciliado = QStringLiteral("N");
};

// One accounting entry (ACBM19LC) of an item.
struct LancamentoContabil {
    QString contaDebito, contaCredito, historico, filial, documento;
    QDate data;
    double valor = 0;
    int correlacao = 0;        // LCRECODIGO of the item's correlation record
};

struct TServicosFinanceiro {
    // the movement's id; 0 when none was made
    std::function<int(const LancamentoCaixa&)> InseriCXLancamentoCompleto;
    // the entry's LCSEQUENCIA; 0 when none was made (debit and credit both empty)
    std::function<int(const LancamentoContabil&)> InserirCtbLancamento;
};
TServicosFinanceiro& ServicosFinanceiro();

int InseriCXLancamentoCompleto(const LancamentoCaixa& l);
int InserirCtbLancamento(const LancamentoContabil& l);
