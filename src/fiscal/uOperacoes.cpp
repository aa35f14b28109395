/*
 * Keeps the table of fiscal operation kinds and answers lookups on it by code or by stock
 * direction. The by-code helpers go through TipoOperacaoPorCodigo, and the SQL list is built from
 * the plain code list, so a new row in the table reaches both paths.
 */
#include "fiscal/uOperacoes.h"
#include <QString>
#include <QStringList>
#include <QLatin1String>
#include <vector>

const std::vector<TipoOperacaoDef>& TiposOperacao()
{
    // Built once, on the first call, and const afterwards, so the row pointers that
    // TipoOperacaoPorCodigo returns stay valid.
    static const std::vector<TipoOperacaoDef> t{
        {"0", "0 - Entrada Sem Baixa Estoque ()", DirecaoEstoque::Nenhuma, true},
        {"1", "1 - Venda à Vista (-)", DirecaoEstoque::Saida, false},
        {"2", "2 - Venda à Prazo (-)", DirecaoEstoque::Saida, false},
        {"3", "3 - Transferência Produção (-)", DirecaoEstoque::Saida, false},
        {"4", "4 - Venda com Cheque (-)", DirecaoEstoque::Saida, false},
        {"5", "5 - NF. de Entrada (+)", DirecaoEstoque::Entrada, true},
        {"6", "6 - Simples Remessa (-)", DirecaoEstoque::Saida, false},
        {"7", "7 - Venda com Cartão (-)", DirecaoEstoque::Saida, false},
        {"8", "8 - Outras Saídas (-)", DirecaoEstoque::Saida, false},
        {"9", "9 - Saída para Devolução (-)", DirecaoEstoque::Saida, false},
        {"A", "A - Entrada Consignação (+)", DirecaoEstoque::Entrada, true},
        {"B", "B - Saída Consignação (-)", DirecaoEstoque::Saida, false},
        {"C", "C - Saída Sem Baixa Estoque ()", DirecaoEstoque::Nenhuma, false},
        {"D", "D - Entrada para Devolução (+)", DirecaoEstoque::Entrada, true},
    };
    return t;
}

const TipoOperacaoDef* TipoOperacaoPorCodigo(const QString& codigo)
{
    // Blanks around the code are dropped, so "5 " finds "5", but letters must match in case: "a"
    // finds nothing.
    const QString c = codigo.trimmed();
    for (const TipoOperacaoDef& t : TiposOperacao())
        if (c == QLatin1String(t.codigo))
            return &t;
    return nullptr;
}

QString LegendaTipoOperacao(const QString& codigo)
{
    const TipoOperacaoDef* t = TipoOperacaoPorCodigo(codigo);
    return t ? QString::fromUtf8(t->legenda) : QString();
}

QStringList CodigosTipoOperacao(DirecaoEstoque direcao)
{
    QStringList r;
    for (const TipoOperacaoDef& t : TiposOperacao())
        if (t.estoque == direcao)
            r << QString::fromLatin1(t.codigo);
    return r;
}

QString CodigosTipoOperacaoSQL(DirecaoEstoque direcao)
{
    QStringList r;
    for (const QString& c : CodigosTipoOperacao(direcao))
        r << "'" + c + "'";
    return r.join(',');
}

bool TipoOperacaoEhEntrada(const QString& codigo)
{
    const TipoOperacaoDef* t = TipoOperacaoPorCodigo(codigo);
    // Entry is its own column because the direction cannot give it: "0" is an entry that moves no
    // stock.
    return t && t->entrada;
}
