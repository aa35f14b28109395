#pragma once
// The auxiliary module's registers that other subsystems open: the small registers' grid windows, the item
// measures, a product's categories, check list and values per kind, and the hooks of the windows above it.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// ---------------------------------------------------------------- small registers
// The identifiers of a kind (every kind when empty) in the grid window; the kind is remembered for new rows.
void AbreCadastroIdentificador(const QString& tipo);
// The state registrations of a company in the grid window "IE da Empresa Código " + code.
void AbreCadastroEAIE(const QString& empresa);
// The variable quotes of a currency in a period ("yyyymm"); an empty currency: "Selecione uma moeda válida!"
// and the abort.
void AbreMoedaCotacaoVariavel(const QString& moeda, const QString& periodo);

// ---------------------------------------------------------------- quoted-but-not-sold items
// The justifications the quoted-products window offers in its pick list.
const QStringList& JustificativasVendasCotado();

// ---------------------------------------------------------------- item measures
// The modal measure windows of an order item and of a document item.
void AbreVendaItemMedida(const QString& pedido, const QString& produto, int sequencia);
void AbreNotaItemMedida(const QString& documento, const QString& operacao, const QString& cliente,
                        const QString& filial, const QString& serie, const QString& produto, int sequencia);
// The picture-sale detail window of the sales follow-up: its refresh for the current order item (created when
// asked) and whether it exists, and its closing. Its owner registers them; until then a trace line.
struct TJanelaVendaImagemDetalhe {
    std::function<void(bool criar)> MostrarVendaItemCorrente;
    std::function<bool()> Existe;
    std::function<void()> Fechar;
};
TJanelaVendaImagemDetalhe& JanelaVendaImagemDetalhe();

// ---------------------------------------------------------------- categories
// The categories window of a product, not modal; the product it shows is ProdutoCategoriasCorrente().
void CadastraCategoriaXProdutos(const QString& produto);
QString ProdutoCategoriasCorrente();

// ---------------------------------------------------------------- a product's check list and values per kind
void CarregaCheckListProduto(const QString& produto);
void CarregaPautaFiscalProduto(const QString& produto);
void CarregaDescontoProdutoPorEstado(const QString& produto);
void CarregaDescontoXProdutoXTipoVendedorXFilial(const QString& produto);
void CarregaGradeProduto(const QString& produto);
void SelecionaCheckList(const QString& produto);
void SelecionaPautaFiscal(const QString& produto);
void SelecionaDescontoPorEstado(const QString& produto);
void SelecionaDescontoXProdutoXTipoVendedorXFilial(const QString& produto);

// ---------------------------------------------------------------- commission rules
// The texts of the rules' coded columns: column, code, text; a row without code is the column's fallback.
struct CodigoTextoComissao {
    const char* coluna;
    const char* codigo;    // nullptr: any other value
    const char* texto;
};
const std::vector<CodigoTextoComissao>& TextosCodigoComissao();
// The text of a column's code; "" when the column has no such code and no fallback.
QString TextoCodigoComissao(const QString& coluna, const QString& codigo);
// The drop-down list of a column: its texts in order, the fallback's last.
QStringList ListaCodigoComissao(const QString& coluna);
