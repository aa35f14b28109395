#pragma once
// "Venda Por Imagem" (fmVendasImagem): one large button per product group with its thumbnail; a touch adds an
// item of the configured product, tagged with the group, to the current sales order.
#include "platform/ui/Form.h"
#include <QList>
#include <QString>
#include <memory>

namespace Ui { class TfmVendasImagem; }
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// Where the group buttons go for a number of groups: the lefts (140 × n − 137, n from 1), the panel width
// (the last left + 143), the scroll bar (from six groups; hidden again below six) and its maximum (the width
// minus 740 from a width of 741).
struct GeometriaGrupos {
    QList<int> esquerdas;
    int largura = 0;
    bool barraVisivel = false;
    int passo = 143;
    int maximo = 0;
};
GeometriaGrupos CalculaGeometriaGrupos(int grupos);

// What a touch takes from the configuration page.
struct ConfiguracaoVendaImagem {
    QString operacao, cliente, produto, vendedor;
    bool pesquisaProduto = false, quantidadeImpressa = false;
};
// Adds one item of the configured product (or the product search's choice) with GRCODIGO = the group to the
// current order of the sales data module, a new order when none is open; the configuration's customer,
// operation and seller go only into empty fields.
void EmitirPedidoItemGrupo(const ConfiguracaoVendaImagem& c, const QString& grupo);

class TfmVendasImagem final : public ui::Form {
public:
    explicit TfmVendasImagem(QWidget* parent = nullptr);
    ~TfmVendasImagem() override;

    QLineEdit& Grupo();
    QLineEdit& Operacao();
    QLineEdit& Cliente();
    QLineEdit& Produto();
    QLineEdit& Vendedor();
    QCheckBox& PedidoParalelo();
    QCheckBox& PesquisaProduto();
    QCheckBox& QuantidadeImpressa();
    QWidget& PainelImagem();
    QScrollBar& Barra();
    QList<QPushButton*> Botoes() const { return botoes_; }
    QString NomeDe(const QString& caixa) const;   // the name label beside "Operacao", "Cliente", "Produto", "Vendedor"

    void CriarListaImagem(const QString& filtro);
    void btPesquisarClick();
    void EmitirPedidoItem(QPushButton& botao);
    void sbOperacaoClick();
    void sbClienteClick();
    void sbProdutoClick();
    void sbVendedorClick();
    void MostraNomes();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TfmVendasImagem> ui_;
    QList<QPushButton*> botoes_;
};
extern TfmVendasImagem* fmVendasImagem;
