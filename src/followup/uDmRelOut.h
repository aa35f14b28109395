#pragma once
// The report module of the sales follow-up: the datasets its templates print (JSON resources
// ":/acompanhamento/<name>.json") and the openers of the quotation revision and the consignment settlement.
// One instance per session, created on first use and kept until the global data module goes.
#include "core/uDataMod.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>
#include <QStringList>
#include <memory>

class TDmRelOut final : public TdmParte {
public:
    explicit TDmRelOut(TdmGlobal& dm);
    ~TDmRelOut() override;

    db::Query quRelCompraVenda, quRelOrcamento, quRelOrcamentoItem;
    // The settlement window's memory tables, handed over before each settlement print.
    db::DataSet* JvMDFiltros = nullptr;
    db::DataSet* JvAcerto = nullptr;
    void LigaAcerto(db::DataSet* filtros, db::DataSet* acerto);

    QString sAdicionaFreteRateado;   // " + Coalesce(meitfreterateado,0) " with the freight switch, else empty
    bool bDispInternet = false;
    void RetornarDispInternet(bool valor) { bDispInternet = valor; }

    // One of the built-in templates, bound to the module's links by the names the template lists.
    std::unique_ptr<report::Report> ModeloRelatorio(const QString& nome);
    static QStringList NomesModelos();
    // The count print ("frxContagemVinhos" when grouped, else "FrxContagem") on the count's datasets.
    std::unique_ptr<report::Report> RelatorioContagem(bool grupoFornecedor);
    // The quotation revision's header and items on their bound parameters.
    void AbreOrcamento(const QString& numero, int revisao);

private:
    db::DataSet* Ligacao(const QString& nome);
};

// The session's instance, created when absent (nullptr without a global data module).
TDmRelOut* DmRelOut();
bool DmRelOutExiste();
// The creator the auxiliary module calls from CriarDataOut.
void CriarDmRelOut();

// Prints one quotation revision in the template viewer; an error is only traced.
void AbreFrOrcamentoRevisao(const QString& numero, int revisao);
// "Visualizar" shows the settlement print, "Imprimir" prints it on the default printer; any other text nothing.
void AbreFrAcerto(const QString& modo);
