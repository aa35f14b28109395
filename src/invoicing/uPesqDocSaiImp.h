#pragma once
// The printed list of the exit document search ("Impressão de Documentos de Saída"): one group per document
// with its items and totals, a summary of all of them.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <memory>

class TfmPesquisaDocumentosSaida;

class TqrPesquisaDocumentosSaidaImpressao final : public report::Report {
public:
    TqrPesquisaDocumentosSaidaImpressao();
    ~TqrPesquisaDocumentosSaidaImpressao() override;
    db::Query quConsulta, quItens;
    report::Band* qrbnItens = nullptr;
    double rTotalProdutos = 0, rTotalDocumentos = 0;
    bool bSoDocumentos = false;

private:
    double qtdeDocumento_ = 0, qtdeGeral_ = 0;
    double desconto_ = 0, total_ = 0;
    QString observacao_, ultimoDocumento_;
};

// The form filled by the search with the window's filters (the item statement in item mode); "Imprimir
// Documentos" leaves the item lines out.
std::unique_ptr<TqrPesquisaDocumentosSaidaImpressao> MontaImpressaoDocumentosSaida(TfmPesquisaDocumentosSaida& janela,
                                                                                    bool soDocumentos);
