#pragma once
// The product report centre ("Relatórios do Cadastro de Produtos"): a report picked in the tree, its options
// and filters, the rows in the grid under the report's column layout, the print through the report module or
// the print forms, and the export of the grid. The loaders are plain functions over the filter state
// (uProdutoRelatoriosCurvas.h); the window's methods of their names forward to them.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace Ui { class fmProdutosRelatorios64; }
namespace ui { class DBGrid; class ProgressWindow; }
class QKeyEvent;
class QListWidget;

// The layout of one grid column of a report under the given ticks of its options.
TColunas ColunaProdutoRelatorio(const QString& relatorio, int coluna, const std::vector<bool>& opcoes);

class __attribute__((visibility("default"))) TfmProdutosRelatorios64 final : public ui::Form {
public:
    explicit TfmProdutosRelatorios64(QWidget* parent = nullptr);
    ~TfmProdutosRelatorios64() override;

    QString RetornaRelatorioSelecionado() const;
    void tvRelatoriosChange();
    void CarregaDescricaoRelatorio(const QString& relatorio);
    void ConfiguraOpcoesRelatorio(const QString& relatorio);
    void cklsOpcoesRelClickCheck(int indice);
    void ConfiguraVisualizacaoDados(const QString& relatorio);
    TColunas RetornaConfiguracaoColunasGridDados(const QString& relatorio, int coluna) const;
    void HabilitarFiltrosRelatorio(const QString& relatorio);
    void AtivaTab(const QString& relatorio);
    void Habilita(bool ligado);
    void MontaFiltros();
    void MontarDadosRelatorio(const QDate& dataDe, const QDate& dataAte, const QString& produtoDe,
                              const QString& produtoAte, const QString& clienteDe, const QString& clienteAte,
                              const QString& tipoOperacao, const QString& serie, const QString& filial,
                              const QString& cidadeIni, const QString& cidadeFin, const QString& ramoIni,
                              const QString& ramoFin, const QString& estado, const QString& grupoEconomicoIni,
                              const QString& grupoEconomicoFin);
    void VisualizarRelatorio(const QString& relatorio, const QDate& dataDe, const QDate& dataAte,
                             const QString& tipoImpressao);
    void CarregaDadosCurvaABCPorItem(const TFiltrosProdutoRelatorio& f);
    // The filter state as the controls hold it now.
    TFiltrosProdutoRelatorio LeFiltros() const;
    std::vector<bool> Opcoes() const;
    TResultadosProdutoRelatorio Resultados();

    void btPesquisarClick();
    void btImprimirClick();
    void btVisualizarClick();
    void btExportarClick();
    void btPesqProdutoClick();
    void btPesqClienteClick();
    void btPesqGrupoClick();
    void btPesqFornClick();
    void btPesqVendClick();
    void BtPesqCompradorClick();
    void BtPesqColecaoClick();
    void bbPesqCidadeClick();
    void bbPesqRamoClick();
    void sbPesqGrupoEconomicoClick();
    void btAddTipoOperacaoClick();
    void btAddSerieClick();
    void laCodClienteDeDblClick();
    void lbGrupoDblClick();
    void laSerieClick();
    void laVendedorClick();
    void AdicionarRegistroGrafico(int serie, const QString& descricao, bool vazio, bool editar, double valor,
                                  const QDate& data);
    void MontarGraficorelatorio(const QString& titulo, bool mostrarValores);

    QString sRelatorioSelecionado;
    bool bAbortar = false;
    db::MemTable jvmdHorizontal, jvmdVertical, jvmdFiltros, mtCurvaAbcGrpEco, JvMdFatDiarioComContasReceb,
        JvMdFatDiarioComContasRecebTela, cdsGrafico;
    db::Query quExec;
    ui::DBGrid* Grade() const;
    ui::DBGrid* GradeGrupoEconomico() const;
    ui::DBGrid* GradeDiario() const;
    QListWidget* OpcoesLista() const;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void dbgdPRDRelatoriosKeyDown(QKeyEvent* event);
    void ImprimeHorizontal(const QString& relatorio, const QDate& dataDe, const QDate& dataAte,
                           const QString& tipoImpressao, const QString& filial);
    // The tables a loader fills, and the progress of one assembly over them.
    std::vector<db::MemTable*> TabelasResultado();
    void EsvaziaResultados();
    class ProgressoDaMontagem {
    public:
        explicit ProgressoDaMontagem(TfmProdutosRelatorios64& centro);
        ~ProgressoDaMontagem();
        // the clerk's stop, at a row written or at a move of a loader's phase
        bool Parado() const;

    private:
        ui::ProgressWindow& janela_;
        std::vector<db::MemTable*> tabelas_;
        std::vector<db::DataSet::Event> anteriores_;
        bool parado_ = false;
    };
    std::unique_ptr<Ui::fmProdutosRelatorios64> ui_;
    QString sqlOrigem_;   // the statement the last "Por Origem" search left in the report module
};
extern __attribute__((visibility("default"))) TfmProdutosRelatorios64* fmProdutosRelatorios64;

// Turns "1.234,56" into "1234.56".
QString VirgPonto(const QString& numero);
// When the centre exists and its abort was asked: closes the progress window and stops the action with a notice.
void AbortarProcedimento();
