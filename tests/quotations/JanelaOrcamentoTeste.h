#pragma once
// The quotation window over the quotation tests' database: opened as the menu opens it, freed after each test.
#include "BancoOrcamento.h"
#include "core/uEntradasPacotes.h"
#include "quotations/uOrcamento.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>

class JanelaOrcamentoTeste : public BancoOrcamento {
public:
    void TearDown() override
    {
        delete fmOrcamento;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoOrcamento::TearDown();
    }
    // The window, with the quotation `numero` loaded when one is named.
    TfmOrcamento& Abre(const QString& numero = {})
    {
        pacotes::ShowJanela("Out", "fmOrcamento");
        EXPECT_NE(fmOrcamento, nullptr);
        if (!numero.isEmpty()) {
            O().quOrcamento.Cancel();
            O().CarregaOrcamento(numero);
        }
        return *fmOrcamento;
    }
    db::Query& C() { return O().quOrcamento; }
    db::Query& I() { return O().quOrcamentoItem; }
};
