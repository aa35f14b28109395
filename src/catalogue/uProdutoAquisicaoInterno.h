#pragma once
// What the two calculation windows share.
#include "invoicing/uPesqDocEnt.h"
#include <QAbstractButton>
#include <QDateTime>
#include <QString>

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

// The keys of the entry document the user picks and its total; false when none.
struct DocumentoEntradaEscolhido {
    QString documento, serie, operacao, parceiro, filial;
    double total = 0;
};
inline bool EscolheDocumentoEntrada(DocumentoEntradaEscolhido& d)
{
    QString situacao;
    QDateTime data;
    return SelecionaDocumentoEntrada(d.documento, d.serie, d.operacao, d.parceiro, d.filial, situacao, d.total, data);
}
