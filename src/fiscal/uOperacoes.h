#pragma once
// The kinds of a fiscal operation (AFVC0901.TIPO_OP): caption, stock direction and whether the kind is an
// entry. Every stock statement, check and display list reads this one table.
#include <QString>
#include <QStringList>
#include <vector>

enum class DirecaoEstoque { Nenhuma, Entrada, Saida };

struct TipoOperacaoDef {
    const char* codigo;
    const char* legenda;
    DirecaoEstoque estoque;
    bool entrada;               // an entry kind ("0", "5", "A", "D")
};

const std::vector<TipoOperacaoDef>& TiposOperacao();
// nullptr for a code outside the table
const TipoOperacaoDef* TipoOperacaoPorCodigo(const QString& codigo);
// The caption the field shows; "" for any other code.
QString LegendaTipoOperacao(const QString& codigo);
// The codes of a stock direction, each quoted, joined by commas: "'5','A','D'".
QString CodigosTipoOperacaoSQL(DirecaoEstoque direcao);
QStringList CodigosTipoOperacao(DirecaoEstoque direcao);
bool TipoOperacaoEhEntrada(const QString& codigo);
