#pragma once
// The product search of the whole system ("Pesquisa Estoque") and the three pickers every window uses over
// it: one product, the codes of the marked products, or the marked products appended to a dataset.
#include "platform/ui/Form.h"
#include "products/uPesquisaProdutosSQL.h"
#include <QString>
#include <QList>
#include <QStringList>
#include <memory>

namespace Ui { class TfmPesquisaProdutos; }
namespace db { class DataSet; class MemTable; class Query; }
namespace ui { class DBGrid; struct CellStyle; class StatusPanels; }

class TfmPesquisaProdutos;
namespace pesqprod {
bool Calculos(TfmPesquisaProdutos& f, bool ligados);
struct VisoesOutros;
struct ApagaVisoes {
    void operator()(VisoesOutros* v) const;
};
} // namespace pesqprod

class TfmPesquisaProdutos final : public ui::Form {
public:
    explicit TfmPesquisaProdutos(QWidget* parent = nullptr);
    ~TfmPesquisaProdutos() override;

    // ---- the search
    QString Pesquisar(const QString& codigo, const QString& descricao, const QString& grupo,
                      const QString& complemento, const QString& barras, const QString& origem,
                      const QString& fornecedor, const QString& cor, const QString& tamanho,
                      const QString& posicaoEstoque, const QString& caracteristicas);
    QString RetornaInstrucaoSQLPesqProd() const;
    QString RetornaMultiplasCaracteristicas();
    void CkCarregaMultiplasCaracteristicas();
    TCriteriosPesquisaProdutos Criterios() const;   // the window's state (the eleven texts included)
    void bbPesquisaClick();

    // ---- preparation and the grid
    void ConfiguraVisualizacaoPesquisa(bool restaurar);
    static void MontaColunadbGrid(const QString& campo, const QString& titulo, bool ocultar, ui::DBGrid& grade,
                                  int largura);
    // The colours of one cell of the current row (the row-colour table applied in order).
    void dbgdPesquisaProdutosDrawColumnCell(ui::CellStyle& estilo);
    void quConsultaCalcFields(db::DataSet& ds);

    // ---- popup items and views
    void miSelecionarTodosClick();
    void miMostraCompClick();
    void AbrirColeo1Click();
    void MostrarProdutoAlternativo();
    void CalculaDesconto();
    void AtivarProduto();
    void QuantidadeConsignada();
    void Imprimir(bool visualizar);
    void ExportarTexto(const QString& arquivo);   // the chosen name without ".txt"
    void ExportarExcel(const QString& arquivo);
    bool ColecaoVisivel() const;                  // "Mostrar &Produtos da Coleção" for the current code
    // The picture box beside the result (250 wide) and the current product's picture in it.
    void VerificaFotoProduto(bool criar);
    void CarregaImagemProdutoCorrente();

    // ---- the side views' header and the discount simulator
    void PesquisaProdutoHistorico(const QString& codigo);
    void PesquisaOutrosSimulador(double precoVenda, double precoCusto);
    db::MemTable& Simulador();
    // The views of the inner tabs (purchase orders by code, sales orders, movements, suppliers, similar
    // products, reserved production orders between two codes).
    void pcOutrosChange();
    void PesquisaOutrosCompras(const QString& codigo);
    void PesquisaOutrosVenda(const QString& codigo);
    void PesquisaOutrosMovimento(const QString& codigo);
    void PesquisaOutrosFornecedores(const QString& codigo, db::Query& q);
    void PesquisaSimilares(const QString& codigo);
    void PesquisaReservaOrdemProducao(const QString& de, const QString& ate);
    // A row of the discount table (the base cost is the simulator's choice); the double click removes one.
    void InserirMargem(double desconto, double preco, double base);
    void ExcluirMargem();
    void dbgdOutCompraDblClick();
    void dbgdOutPedidosDblClick();
    db::Query& Visao(const QString& nome);   // quOutros, quOutMov, quOutFornecedores, quSimilares, quPesqOP

    // ---- the inserting picker's paths
    void bbInserirClick();
    void InserirProdutoCorrente(bool perguntarQuantidade);
    void miInseriItemCotadoClick();
    // The FCI files of the result's products with foreign components.
    void miGerarFCIClick();

    // The state the inserting picker hands over.
    struct Insercao {
        QString campoQuantidade, campoCodigo, campoValor, campoDesconto;
        double descontoExtra = 0;
        db::DataSet* dados = nullptr;
        QString ligacaoChamador, filtroChamador;   // the customer restriction
        bool detalhesVistos = false;
    } insercao;

    db::Query& quConsulta();
    ui::DBGrid& Grade();
    ui::StatusPanels& Rodape();
    QWidget* Controle(const QString& nome) const;   // a control of the form by name

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<pesqprod::VisoesOutros, pesqprod::ApagaVisoes> visoes_;
    void LigarVisoesOutros();
    QList<db::DataSet*> DataSetsVisoes();
    double CustoBaseSimulador();
    void LegendaOrdensCompra(const QString& codigo);
    std::unique_ptr<Ui::TfmPesquisaProdutos> ui_;
    friend struct Impl;
    friend bool pesqprod::Calculos(TfmPesquisaProdutos&, bool);
};
// The data module's insertion mode: "BARRAS" inserts a product by its barcode.
extern QString sInserirProdutoComCodigoBarras;

// Non-null while the window exists.
extern TfmPesquisaProdutos* fmPesquisaProdutos;

// One product: true when confirmed; the seven values from the confirmed row (cleared without a row, kept on
// cancel). restaurar puts the last criteria back.
bool SelecionaProduto(QString& codigo, QString& descricao, double& custo, double& venda, double& icms, double& ipi,
                      double& desconto, bool restaurar);
// The codes of the marked rows, in the order of the result.
bool SelecionaMultiplosProdutos(QStringList& codigos);
// The marked products appended to the dataset (or, kind "EDIT", quoted into the active window's text field).
bool SelecionaInseriProduto(const QString& tipo, db::DataSet* dados, const QString& campoQuantidade,
                            const QString& campoCodigo, const QString& campoValor, const QString& campoDesconto,
                            bool naoNegativo, bool mostrarInserir, const QString& naoUsado,
                            const QString& tabelaPagamento);


// ---- the FCI file of one product (origins "1", "2", "6" and "7" of the components count as foreign)
QString PastaFCI();                              // the program folder's "FCI/"
QStringList LinhasFCI(const QString& produto);   // the thirteen records; empty without foreign components
QString GerarFCI(const QString& produto);        // the file written (UTF-8, CR LF), "" when none
