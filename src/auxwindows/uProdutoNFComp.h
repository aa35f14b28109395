#pragma once
// "Listagem de Nº de Série por Documento": per item of a document whose product carries serial numbers or lots,
// the numbers registered for that document.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>

class TqrProdutoNSComprovante final : public report::Report {
public:
    TqrProdutoNSComprovante();
    db::Query quRelatorio;     // the document's items of serial-number products
    int iTotalNS = 0;          // the numbers listed so far
    int iItens = 0;
    // Opens the items of the document (one product when given); every key bound.
    void AbreItens(const QString& documento, const QString& serie, const QString& filial, const QString& operacao,
                   const QString& parceiro, const QString& produto);
    // The numbers line of the current item: "NS: " and the numbers joined by " / "; "" when none.
    QString NSListarProduto();
};

// Previews the list of a document's serial numbers; false (after "Item não possui número de série") when no
// item of it carries them.
bool NSDocumentoListagem(const QString& documento, const QString& serie, const QString& filial,
                         const QString& operacao, const QString& parceiro, const QString& produto);
