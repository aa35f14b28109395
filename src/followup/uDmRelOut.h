#pragma once
// The report module of the sales follow-up: the datasets its templates print (JSON resources
// ":/acompanhamento/<name>.json") and the openers of the quotation revision and the consignment settlement.
// One instance per session, created on first use and kept until the global data module goes.
#include "core/uDataMod.h"
#include "followup/uFaturamentoRelatorioCompraVendaFiguras.h"
#include <QDate>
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

    // The analysis' second rendering: the listing with its daily fields, the figures of the period and of the
    // years it spans as the template's variables, then the template viewer.
    void AbreFrCompraVenda(const FiltroCompraVenda& filtro);
    std::unique_ptr<report::Report> MontaFrCompraVenda(const FiltroCompraVenda& filtro);
    // The figure routines over ini..fim with the window's other conditions; a failure is traced and gives 0.
    double CalculaDevolucaoVenda(const QDate& ini, const QDate& fim);
    double CalculaServico(const QDate& ini, const QDate& fim);
    double CalculaProdutosInternet(const QDate& ini, const QDate& fim);
    double CalculaProdutosOficina(const QDate& ini, const QDate& fim);
    double CalculaProdutosBalcao(const QDate& ini, const QDate& fim);
    double CalculaCompraInternet(const QDate& ini, const QDate& fim);
    double CalculaCompraBruta(const QDate& ini, const QDate& fim);
    double CalculaDevolucaoCompraBruta(const QDate& ini, const QDate& fim);
    double CalculaFreteCompra(const QDate& ini, const QDate& fim);
    MotorCompraVenda* MotorCompraVendaAtual() { return motorCompraVenda_.get(); }

    // One of the built-in templates, bound to the module's links by the names the template lists.
    std::unique_ptr<report::Report> ModeloRelatorio(const QString& nome);
    static QStringList NomesModelos();
    // The count print ("frxContagemVinhos" when grouped, else "FrxContagem") on the count's datasets.
    std::unique_ptr<report::Report> RelatorioContagem(bool grupoFornecedor);
    // The quotation revision's header and items on their bound parameters.
    void AbreOrcamento(const QString& numero, int revisao);

private:
    db::DataSet* Ligacao(const QString& nome);
    double Calcula(const char* rotina, const QStringList& figuras, const QDate& ini, const QDate& fim);
    void quRelCompraVendaCalcFields(db::DataSet& ds);
    std::unique_ptr<MotorCompraVenda> motorCompraVenda_;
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
