#pragma once
// The full product register "Controle de Produtos & Serviços" (fmProduto): the product record of the data
// module and its satellites on one form of twenty pages, which the company parameters show or hide. The
// window drives the data module's rules; what it adds is the frame (life cycle, verbs, navigation, keys,
// pickers), the next code of the company's scheme, the copies between products, the pictures, the
// replication by unit, the satellite tabs and the characteristics and categories.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfmProduto; }
namespace db { class DataSet; class Query; class MemTable; }
class QTabWidget;

class TfmProduto final : public ui::Form {
public:
    explicit TfmProduto(QWidget* parent = nullptr);
    ~TfmProduto() override;

    // The form's controls, for the units of this folder.
    Ui::TfmProduto& Tela() { return *ui_; }
    QTabWidget& Abas();
    void PrimeiraAba();

    // ---- life cycle and the rules that follow the record
    void FormActivate();
    void FormDeactivate();
    void dsProdutosDataChange();
    void pcProdutoChange();

    // ---- record verbs, search and navigation
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbRelatorioClick();
    void sbPesquisaClick();                    // "Pesquisa de itens do estoque" (F9)
    void sbAnteriorProximoClick(bool proximo);
    void dbedCodigoExit();
    void sbObservacaoClick();
    // The contract lock of the equipment register before the observation; empty allows everything.
    std::function<void()> VerificaBloqueioContrato;

    // ---- next code
    void sbProxRegClick();                     // "Procurar Último Código"
    void ProximoCodigoItem();                  // "I" and the next item number

    // ---- copies
    void ImportarCadastroOutroProduto();       // F6
    void sbDuplicaCadastroClick();
    void bbAplicacaoImportarClick();

    // ---- pictures
    void ProdutoSelecionaFoto(bool substituir);
    void dsFotoDataChange();
    void sbFotoClick();
    void AplicaModoImagem();                   // "Redimensionar", "Centralizar", "Proporcional" on the image

    // ---- replication by unit of measure
    void laCadastroItensReferentesClick();
    db::MemTable& jvProduto();

    // ---- satellite tabs
    void sbPesqFornecClick();
    void dbgdProdutoFornecedoresEditButtonClick(const QString& campo);
    void dbgdProdutoDescAltEditButtonClick(const QString& campo);
    void dbgdGrupoSimilarEditButtonClick();
    void ProdutoAbreListaAplicacaoModelo();
    void dblcAplicModeloExit();
    void bbAplicacaoIncluirClick();
    void bbAplicacaoSalvarClick();
    void bbSimilarNovoClick();
    void bbSimilarSalvarClick();
    void dbedCodFornecExit();                  // the rename of similarity rows under UGUTILIZAINTEGRA "A"
    db::Query* ModeloAplicacao() const;        // the model list of the application tab
    db::Query* ItensModeloAplicacao() const;   // its items

    // ---- characteristics and categories
    void CarregarDescricaoPadrao(const QString& produto);
    void cblListaSubDescricoesClickCheck(QWidget* lista, int item);
    void bbNovoCaracteristicaClick();
    void bbSalvarCaracteristicaClick();
    void CarregarCategorias(const QString& produto);
    void jvdbtvArvoreCatDblClick();

    // ---- prices, price history and the international price
    void dbedMargemExit();                     // "Deseja calcular preço de venda sobre:"
    void bbCalculaClick();                     // "Calcula Custo de Aquisição do item": the cost calculation
    void HistoricoPreco(const QString& coluna);
    void laPrecosVendaClick();                 // "Preço de Venda À Vista": history or alternative prices
    void Label56Click();                       // "Preço Custo": history or cost prices by quantity
    void BtDescontoClick();                    // "Desconto Por Estado"
    void sbPesqClick();                        // the currency search of both tabs
    void bbCalcPcoIntClick();
    void CalcularPrecoInternacional();

    // ---- tax, stock and equipment
    void OperacaoPesquisa(bool entrada);       // the exit or entry operation search
    void dbedGarantiaExit();
    void laGarantiaClick();                    // "Dias Garantia" / "Anos Garantia"
    void sbFabricanteClick();
    void RecarregaImpostosWeb(const QString& tipo, db::Query& lista);   // the "pela WEB" reloads
    static void ContaContabilPesquisa();       // "Conta Contábil"
    static void LoteSeriePesquisa();           // "Pesquisar" beside "Gerar Número de Série/Lote"
    void bbBalancoClick();                     // "Efetua Balanço do Item"
    void bbPesqDetalhadaClick();               // "Deseja efetuar pesquisa de movimento por item ou análise?"
    void laProdutoEquipamentoClick();          // the product becomes an equipment
    void BloqueioContrato();                   // the contract lock of a unique-serial product

    // ---- keys
    bool FormKeyDown(QKeyEvent* event) override;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

public:
    struct Impl;
    Impl& D() { return *d; }

private:
    void Cria();
    void LigaBotoes();
    void LigaSatelites();
    void LigaImagem();
    void LigaCaracteristicas();
    void LigaPrecos();
    void LigaImpostos();
    void LigaEstoque();
    void AbaDeixada(QWidget* aba);
    std::unique_ptr<Ui::TfmProduto> ui_;
    std::unique_ptr<Impl> d;
};
extern TfmProduto* fmProduto;

// ---- the next code of the company's scheme (EA.PRGRUPOPREFIXO), for the product being inserted
// The code the button "Procurar Último Código" proposes from the product's columns; "" after a composite
// scheme's message (which the caller shows as the abort it is).
QString ProximoCodigoProduto(db::DataSet& produto);
// "I" followed by the highest item number plus one (I1 on a table without items).
QString ProximoCodigoItemProduto();
