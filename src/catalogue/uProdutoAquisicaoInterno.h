#pragma once
// What the two calculation windows share.
#include "core/uJanelasModulo.h"
#include <QAbstractButton>

// A button disabled while a long action runs, enabled again on every path.
class BotaoOcupado {
public:
    explicit BotaoOcupado(QAbstractButton* botao) : botao_(botao) { botao_->setEnabled(false); }
    ~BotaoOcupado() { botao_->setEnabled(true); }
    BotaoOcupado(const BotaoOcupado&) = delete;
    BotaoOcupado& operator=(const BotaoOcupado&) = delete;
private:
    QAbstractButton* botao_;
};

// The entry document the user picks, or the notice while the document search is missing; false when none.
inline bool EscolheDocumentoEntrada(DocumentoEscolhido& d)
{
    if (!ServicosPrincipal().SelecionaDocumentoEntrada) {
        MostrarJanelaIndisponivel("Documento de Entrada");
        return false;
    }
    return ServicosPrincipal().SelecionaDocumentoEntrada(d);
}
