#pragma once
// What a split wrote, as a test reads it back: the receivables of a document, and the payable split's arguments
// in the order their struct declares them, so that a case compares what the caller filled in one line.
#include "finance/dmFinanceiro.h"
#include "finance/uParcelasPagar.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The select of a document's receivables in sequence order, one text per instalment: "sequence:value due"
// (the due date as yyyy-mm-dd), then each column given after a "/" ("-" when null).
inline QString ConsultaParcelas(const QString& documento, const QStringList& colunas = {})
{
    QString extra;
    for (const QString& c : colunas)
        extra += " || '/' || coalesce(trim(cast(" + c + " as varchar(60))), '-')";
    return "select cast(SEQUENCIA as integer) || ':' || trim(cast(cast(VALOR_DOCUMENTO as numeric(15,2)) as "
           "varchar(20))) || ' ' || coalesce(cast(cast(DATA_VENCIMENTO as date) as varchar(10)), '-')" +
           extra + " from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' order by SEQUENCIA";
}

// A day as the select above writes it.
inline QString DiaGravado(const QDate& d) { return d.toString("yyyy-MM-dd"); }

inline QVariantList PosicoesDesdobra(const ArgumentosDesdobraPagar& a)
{
    return {a.filial, a.documento, a.fornecedor, a.tabela, a.tipoDocumento, a.dataDocumento, a.valor, a.situacao,
            a.observacao, a.emissao, a.moeda, a.centroCusto, a.serie, a.operacao, a.ordemCompra, a.acrescentar,
            a.nfeDocumento, a.itemOrdemCompra, a.fatura, a.banco};
}
