#pragma once
// What the return window does, without its widgets: the buttons and pickers on the data module's quDev and
// quDevItem, the checks of the items' locations and serials, the import of exit-document items, the stock entry
// without invoice, the receivables settlement and the queue. The window owns one; tests and the sales
// follow-up drive it alone.
#include <QString>
#include <functional>

namespace db { class Query; }
namespace ui { struct GridColumn; }

class TRegrasDevolucao {
public:
    db::Query& quDev() const;
    db::Query& quDevItem() const;

    // ---- buttons
    void bbNovoClick();
    void bbSalvarClick();
    void bbFilaImpressaoClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbPesquisarDevolucaoClick();   // "Pesquisar Devolução"
    void bbAtualizarClick();            // stock entry, number chosen automatically
    void ImportarClienteFornecedor();   // "Importar Cliente para Fornecedores"

    // ---- pickers (each puts quDev in edit first)
    enum class Seletor { Parceiro, Operacao, Vendedor, TabelaVencimento, Transportadora, VendedorAuxiliar,
                         CondicaoTributaria };
    void Seleciona(Seletor s);

    // ---- tax-number mode (DECLIENTECNPJ "S")
    static QString MascaraCNPJ(const QString& tipoPessoa);   // "F": the CPF mask, otherwise the CNPJ one
    void LocalizaCNPJClienteDevolucao(const QString& cnpj);

    // ---- item grid
    void ItemSelecionaProduto();                      // F2 and the code's ellipsis
    void ItemExcluirSemQuantidadePergunta();          // F3
    void ItemReticencias(const QString& coluna);      // the ellipsis of a column
    // before the shared title click; the code's column is retitled by the quick-search kind chosen
    void ItemTituloClick(const QString& coluna, ui::GridColumn* grade = nullptr);

    // ---- checks other steps run
    void DevItemVerificaLocalizacaoDocumento(int numero, const QString& filial);
    void DevItemValidaNumeroSerie(int numero, const QString& filial, int sequencia, const QString& operacao,
                                  const QString& cliente, const QString& filialDocumento, const QString& serie,
                                  const QString& documento, const QString& produto);
    void DevVerificaNSItens();
    void DevItemExcluirSemQuantidade(int numero, const QString& filial);

    // ---- import of exit-document items
    void bbImportarClick();
    void ImportarSaidaMercadoria(const QString& filial, int numero, const QString& operacao, const QString& parceiro,
                                 const QString& documento, const QString& serie, const QString& condicaoItem);
    void PVAjustaQuantidadeDevolvidaDocumento(const QString& pedido, int sequencia, double quantidade);

    // ---- stock entry, receivables and the queue
    void EntrarMercadoriaEstoque(bool perguntarNumero);
    void VerificaDevolucaoCReceber(int numero, const QString& operacao, const QString& filial, const QString& parceiro);
    void EnviarFilaImpressao();

    // What the window fills: hiding and closing it around the hand-over to the invoicing window, the grid's
    // fourth column and focus after a product is chosen.
    std::function<void()> EsconderJanela, FecharJanela, FocarQuantidade;

private:
    void EditaCabecalho();
    void Recarrega(int numero, const QString& filial);
};
