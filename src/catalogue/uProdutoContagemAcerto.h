#pragma once
// "Gerar Acerto de Estoque": the differences of a finished count detail booked as one entry and one exit
// document of series "A" that share an adjustment number, with the product stocks moved by the same amounts.
#include <QString>
#include <functional>

struct AcertoContagem {
    int contagem = 0;          // CTCODIGO
    int detalhe = 0;           // CTDTCODIGO
    QString opEntrada, opSaida;
};

struct ResultadoAcerto {
    bool realizado = false;    // committed
    QString entrada, saida;    // the documents' numbers ("" when none)
    int acerto = 0;
    int falhas = 0;            // items reported and left out
    QString mensagem;          // the closing message shown ("" when none)
};

// The whole step from the operation checks to the closing message; questions and messages go through the
// interaction service. Each item is booked inside its own nested unit: a failing item is reported and left
// out, and when no item was booked the count stays as it was.
ResultadoAcerto AcertarContagem(const AcertoContagem& a);

// Advances the progress of a long loop of the count (set by the count window; empty: nothing shown).
extern std::function<void(int linha, const QString& texto)> fnAndamentoContagem;
