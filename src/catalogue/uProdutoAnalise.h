#pragma once
// "Análise Detalhada da Movimentação" (fmProdutoAnalise): one product's stock, open orders, consumption and
// movements before a reorder, with a month-by-month table of this year against the years before, for sales
// and purchases, and a chart of the monthly sales. Non-modal, freed on close.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmProdutoAnalise; }
class QChart;

class TfmProdutoAnalise final : public ui::Form {
public:
    explicit TfmProdutoAnalise(QWidget* parent = nullptr);
    ~TfmProdutoAnalise() override;

    Ui::TfmProdutoAnalise& Tela() { return *ui_; }

    db::MemTable cdsSintetico{"cdsSintetico"};
    db::MemTable cdsSinteticoCompra{"cdsSinteticoCompra"};

    void PesquisarAnaliseProduto(const QString& codigo, const QString& de, const QString& ate);
    void VerificaPesquisaAnalitica(const QString& codigo, const QString& de, const QString& ate,
                                   const QString& filtroAdicional);
    QString VerificaFiltroAdicional();
    void bbPesquisarClick();
    void edCodProdExit();
    void bbPesqProdClick();
    void sbPesqOpClick();
    void laSerieClick();
    void edSerieExit(QWidget* campo);
    void sbFotoClick();
    void sbAntProxClick(bool proximo);
    void ckOcultarGraficoClick();
    void ckCompraClick();
    void pcDetalheChange();
    // Prints the chart (a PDF and a notice where no printer exists); the file written, "" on a printer.
    QString bbRelClick();
    void bbVisualizaClick();

    // The texts each point of the chart's series shows (percent of the series' total), series by series.
    QList<QStringList> RotulosGrafico() const;
    QChart* Grafico() const;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    struct Impl;
    std::unique_ptr<Ui::TfmProdutoAnalise> ui_;
    std::unique_ptr<Impl> d;
    void MontaGrafico();
    void AtualizaGrafico();
    void PosicionaRotulos();
    void PosicionaMesAtual();
};
extern TfmProdutoAnalise* fmProdutoAnalise;

// Opens (or reuses) the analysis on the product and the period and searches at once; an empty code shows
// "Selecione um produto válido!" and aborts.
void SelecionaAnaliseProduto(const QString& codigo, const QString& de, const QString& ate);

// A list typed as 'A','B' read as its values (doubled quotes read as one, empty values skipped); false when
// the quotes do not balance.
bool LeListaAspas(const QString& texto, QStringList& valores);

// The statement of one cell of the monthly tables (measure 0 to 3 as "Cálculo" lists them; tipos the operation
// condition, filtro the further conditions); parameters PRODUTO, DE and ATE and those the conditions name.
QString InstrucaoMensalAnalise(int medida, bool devolucao, const QString& tipos, const QString& filtro = {});
