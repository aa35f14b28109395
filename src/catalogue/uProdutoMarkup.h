#pragma once
// "Simulador de Preço de Venda (Markup)": a purchase price and its taxes and charges made into a cost of goods
// sold, then into a sale price per expense line (the expense percentages accumulated) and per profit margin,
// each with the discount it allows against the highest price, what is left and the profit. The expense lines,
// margins and default charges are shared by every user.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <memory>
#include <vector>

namespace Ui { class TfmProdutoMarkup; }
namespace ui { class DBGrid; class NumberEdit; }

// The calculation on its own: percentages as typed (10 = 10 %).
struct EntradaMarkup {
    double preco = 0, icms = 0, ipi = 0, frete = 0, despesas = 0, encargos = 0, outros = 0, pisCofins = 0;
    std::vector<double> despesasLinhas;   // MCMARGEMPER of each expense line, in order
    std::vector<double> margens;          // INDICE of each margin, ascending
};
struct LinhaMarkup {
    double preco = 0, descontoPerc = 0, resultado = 0, lucroPerc = 0;
};
struct ResultadoMarkup {
    double cmv = 0;
    std::vector<LinhaMarkup> despesas, margens;
};
// A division by zero (an expense total of 100 %, no margin, a zero price) gives 0 where it would divide.
ResultadoMarkup EfetuarCalculoMarkup(const EntradaMarkup& e);

class TfmProdutoMarkup final : public ui::Form {
public:
    explicit TfmProdutoMarkup(QWidget* parent = nullptr);
    ~TfmProdutoMarkup() override;

    db::Query quDespesas;     // ACEM14MC "MARKUP" rows
    db::MemTable cdsMargem;   // one row per MARGENS row of CDV "M"
    ui::NumberEdit& Caixa(const char* nome);
    ui::DBGrid& GradeMargens();
    ui::DBGrid& GradeDespesas();

    void btCalcularClick();
    void btNovoClick();
    void miNovaClick();
    void miExcluirClick();
    void Imprime(bool visualizar);
    void CodigoSaida();
    void sbPesquisarProdutoClick();
    // Loads the defaults into the four boxes (carregar) or stores them.
    void GravarMarkupDefault(bool carregar);
    void CarregaDespesaMarkup();
    void CarregaMargemDefault();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmProdutoMarkup> ui_;
};
extern TfmProdutoMarkup* fmProdutoMarkup;
