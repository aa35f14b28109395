#pragma once
// The printed list of the entry document search ("Impressão de Documentos de Entrada"): one group per document,
// its items when asked, its totals, weight in kg/l and other expenses, a summary of all of them.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QHash>
#include <QString>
#include <memory>

class TfmPesquisaDocumentosEntrada;

class TqrPesquisaDocumentosEntradaImpressao final : public report::Report {
public:
    TqrPesquisaDocumentosEntradaImpressao();
    ~TqrPesquisaDocumentosEntradaImpressao() override;
    db::Query quConsulta, quItens;
    bool bItens = true;

private:
    void CalculaDocumento(db::DataSet& ds);
    double qtdeDocumento_ = 0, qtdeGeral_ = 0, totalGeral_ = 0, totalLitragem_ = 0;
    QHash<QString, double> linha_;     // the numbers of the document the group footer closes
};

// The form on the window's current document statement; `itens` false prints the documents only.
std::unique_ptr<TqrPesquisaDocumentosEntradaImpressao> MontaImpressaoDocumentosEntrada(
    TfmPesquisaDocumentosEntrada& janela, bool itens);
