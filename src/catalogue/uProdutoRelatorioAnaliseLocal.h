#pragma once
// "Relatório de Análise de Estoque Por Local": products with their stock in up to six stock locations, total
// stock, cost and last purchase, and the quantity and cost per location; the lines are a plain calculation
// that the print and the tests read.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace Ui { class TfmProdutoRelatorioAnaliseLocal; }

struct FiltroAnaliseLocal {
    QString codigoIni, codigoFim, fornecedorIni, fornecedorFim;
    QString ativo = "Sim";            // "Sim", "Não", "Ambos", "Descontinuado", "Ativo e Descontinuado"
    QString posicao;                  // ">=0", "=0", "<=0", ">0", "< 0" or ""
    bool porLocal = false;
    int campo = -1;                   // position in OpcoesCampoAnaliseLocal(); -1 none
    QString campoIni, campoFim;
    int ordem = -1, ordem2 = -1;      // positions in OpcoesCampoAnaliseLocal()
    std::array<QString, 6> locais;    // "Local Coluna 1" … "Local Coluna 6"
};

struct LinhaAnaliseLocal {
    QString codigo, descricao, codigoFornecedor, fornecedor, ultimaCompra;
    double estoqueMinimo = 0, estoque = 0, custo = 0;
    std::array<double, 6> quantidades{};
    QString Celula(int coluna) const;   // "0.####"
};

struct ResultadoAnaliseLocal {
    std::vector<LinhaAnaliseLocal> linhas;   // the lines printed
    double totalEstoque = 0, custoTotal = 0;
    std::array<double, 6> totalQuantidade{}, totalCusto{};   // every product, printed or not
};

// The labels of the product fields the free field and the orders offer, then "Código (Numérico)".
QStringList OpcoesCampoAnaliseLocal();
ResultadoAnaliseLocal GerarAnaliseLocal(const FiltroAnaliseLocal& f);
// The print (preview, or sent to the printer).
void GerarRelatorioAnaliseLocal(const FiltroAnaliseLocal& f, bool visualizar);

class TfmProdutoRelatorioAnaliseLocal final : public ui::Form {
public:
    explicit TfmProdutoRelatorioAnaliseLocal(QWidget* parent = nullptr);
    ~TfmProdutoRelatorioAnaliseLocal() override;
    FiltroAnaliseLocal Filtro() const;
    void sbProdutoClick();
    void sbFornecedorClick();
    void sbLocalClick();
    Ui::TfmProdutoRelatorioAnaliseLocal& Tela() { return *ui_; }

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmProdutoRelatorioAnaliseLocal> ui_;
};
extern TfmProdutoRelatorioAnaliseLocal* fmProdutoRelatorioAnaliseLocal;
