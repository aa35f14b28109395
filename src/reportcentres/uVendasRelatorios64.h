#pragma once
// The sales-order report centre ("Relatórios de Pedidos"): a report picked in the tree, its filters, the rows in
// the grid, the print through the report module and the export of the grid.
#include "reportcentres/dmRelUG.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmVendasRelatorios64; }
namespace ui { class DBGrid; }

// What a grid column of a report shows.
struct TColunas {
    int Largura = 0;
    bool Visivel = false;
    QString Titulo;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
};

class __attribute__((visibility("default"))) TfmVendasRelatorios64 final : public ui::Form {
public:
    explicit TfmVendasRelatorios64(QWidget* parent = nullptr);
    ~TfmVendasRelatorios64() override;

    QString RetornaRelatorioSelecionado() const;
    void tvRelatoriosChange();
    void CarregaDescricaoRelatorio(const QString& relatorio);
    void ConfiguraOpcoesRelatorio(const QString& relatorio);
    void HabilitarFiltrosRelatorio(const QString& relatorio);
    void ConfiguraVisualizacaoDados(const QString& relatorio);
    static TColunas RetornaConfiguracaoColunasGridDados(const QString& relatorio, int coluna);
    void MontarDadosRelatorio(const QDate& emissaoIni, const QDate& emissaoFin, const QDate& entregaIni,
                              const QDate& entregaFin, const QString& produtoDe, const QString& produtoAte,
                              const QString& clienteDe, const QString& clienteAte, const QString& pedidoDe,
                              const QString& pedidoAte, const QString& vendedorDe, const QString& vendedorAte,
                              const QString& filial, int tipo, int entrega);
    void VisualizarRelatorio(const QString& relatorio, const QString& tipoImpressao);
    // The situation report's statement, from the window's filters.
    QString RetornaSqlPorSituacao() const;
    void CarregaDadosPorSituacao();
    // The commission receipt's filters, as typed.
    FiltroComissao FiltrosComissao() const;

    void btPesquisarClick();
    void btImprimirClick();
    void btVisualizarClick();
    void btExportarClick();
    void btPesqProdutoClick();
    void btPesqClienteClick();
    void sbPesqVendClick();
    void sbPesqTranspClick();
    void sbPesqConTribClick();

    QString sRelatorioSelecionado;
    QString sCampoDescricaoProduto;
    db::MemTable jvmdHorizontal, jvmdVertical, mtSituacao;
    db::MemTable mtFiltroSituacao;   // the situation chosen in the lookup
    ui::DBGrid* Grade() const;
    struct Entradas;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    Entradas LeEntradas(const QDate& emissaoIni, const QDate& emissaoFin, const QDate& entregaIni,
                        const QDate& entregaFin, const QString& produtoDe, const QString& produtoAte,
                        const QString& clienteDe, const QString& clienteAte, const QString& pedidoDe,
                        const QString& pedidoAte, const QString& vendedorDe, const QString& vendedorAte,
                        const QString& filial, int tipo, int entrega) const;
    void CarregaDadosItens(const QString& relatorio, const Entradas& e);
    void MontarRelatorioItens(const QString& relatorio, db::DataSet& consulta);
    void CarregaDadosComissaoSobreVenda(const Entradas& e);
    void MontarRelatorioComissaoSobreVenda(db::DataSet& consulta);
    void InserirTotalSituacao(double total);
    void AjustaLarguraColunaPeloCaption(db::DataSet& tabela, const QString& rotulo, int largura);
    db::DataSet* TabelaLigada() const;
    std::unique_ptr<Ui::fmVendasRelatorios64> ui_;
};
extern __attribute__((visibility("default"))) TfmVendasRelatorios64* fmVendasRelatorios64;

// The print queries of the item-level reports, replaced by each search of their report.
extern std::unique_ptr<db::Query> oQueryPedidoPorNro, oQueryPedidoPorItem, oQueryPedidoPorCliente,
    oQueryPedidoPorEmissao, oQueryPedidoPorEntrega, oQueryPedidoPorVendedor;

// The save dialog and the spreadsheet of a grid ("Excel"; "Texto" writes a spreadsheet too).
void ExportarDados(ui::DBGrid* grade, const QString& tipo);
// The first field whose caption is the text; nullptr when none.
db::Field* getColumnByCaption(const QString& rotulo, db::DataSet& tabela);
