#pragma once
// "Cálculo de Custo de Aquisição e Venda de Produtos" (fmProdutoAquisicao): the pricing clerk's work rows in an
// editable grid, the options of the calculation on five tabs, and the buttons that fill, calculate, save,
// print and write the results back. The rules are TCalculoCusto's; the window reads its controls into the
// options and forwards. Other windows create it, insert products through Calculo() and show it.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "products/uCalculoCusto.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoAquisicao; }
class TqrRelatorio;
class QMenu;

class TfmProdutoAquisicao final : public ui::Form {
public:
    explicit TfmProdutoAquisicao(QWidget* parent = nullptr);
    ~TfmProdutoAquisicao() override;

    // The rules with the window's options (read from the controls first).
    TCalculoCusto& Calculo();
    db::Query quPesqCalc;

    void LimparTabelaPesquisa();
    void AbreTabelaPesquisa(bool comDatas = true);
    // What the callers that price one product set before showing the window.
    void DefineValor(const QString& edit, double valor);     // "Frete", "Outras Despesas", "Seguro", …
    void DefineOpcao(const QString& caixa, bool marcada);    // "Fixar Valor Venda", "Fixar CMV", …
    bool Opcao(const QString& caixa) const;                  // "Utilizar Custo de Face", …
    void DefineDocumento(const QString& documento, const QString& serie, const QString& fornecedor,
                         const QString& operacao, const QString& filial);

    // ---- buttons
    void bbNovoClick();
    void bbCalcularClick();
    void bbIncluirClick();
    void bbImprimirClick();
    void bbSalvarCalculoClick();
    void bbAtualizarVendaClick();
    void bbAtualizarCustoClick();
    QMenu& Popup();
    // The print of "Imprimir": the rows, their titles and the footer of sale costs and totals.
    std::unique_ptr<TqrRelatorio> RelatorioCalculo();

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void LeOpcoes();
    void LigaGrade();
    void MontaPopup();
    void ImportaDocumentoEntrada();
    void laDocumentoClick();
    void IncluirFiltro(bool filtro);
    void AtualizarCampoCalculo(const QString& coluna, bool zerar, bool mensagem);
    void PreencheCodigoDigitado(db::Field& campo);
    QString RodapeImpressao();
    std::unique_ptr<Ui::TfmProdutoAquisicao> ui_;
    TCalculoCusto calculo_;
    QMenu* popup_ = nullptr;
    bool margemSuspensa_ = false;
};
extern TfmProdutoAquisicao* fmProdutoAquisicao;
