#pragma once
// "Projeção de Estoques": the sale lines of fiscal documents for a selection of products and a period, ranked
// into an ABC curve (classes written back to the products on request) or summed into periods and projected by
// least squares.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace Ui { class TfmProdutoProjecao; }
namespace ui { class DBGrid; }

// ---- the class rule of the ABC curve, per block (PERC in, ACUMULADO and CURVA out)
struct LinhaCurvaABC {
    double perc = 0;
    double acumulado = 0;
    QString curva;
};
// Limits as typed (70 = 70 %).
void ClassificaCurvaABC(std::vector<LinhaCurvaABC>& bloco, double la, double lb, double lc, double ld, double le);

// ---- the least-squares projection
enum class Periodicidade { Diario, Semanal, Mensal, Bimestral, Trimestral, Semestral };
struct LinhaMinimoQuadrado {
    QDate periodo;
    int x = 0;
    double y = 0, xy = 0, x2 = 0, yc = 0, yyc = 0, projetado = 0;
    bool ehProjetado = false;
};
// The day sums in date order make the periods (a month is its year and month); n periods fitted, `projetar`
// more appended. With fewer than two periods the slope is 0; a Yc of 0 gives Y/Yc 0.
std::vector<LinhaMinimoQuadrado> MinimoQuadrado(const std::vector<std::pair<QDate, double>>& diarios, Periodicidade p,
                                                int projetar);

class TfmProdutoProjecao final : public ui::Form {
public:
    explicit TfmProdutoProjecao(QWidget* parent = nullptr);
    ~TfmProdutoProjecao() override;

    db::MemTable cdsABC, cdsMinQuad;
    db::Query quCampos;   // the product table's fields, for the field boxes
    ui::DBGrid& GradeABC();
    ui::DBGrid& GradeMinQuad();
    QWidget* Campo(const char* nome);

    void btPesquisarClick();
    void PesquisarCurvaABC();
    void PesquisarMinimoQuadrado();
    void btOKClick();
    void Imprime(bool visualizar);

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    QString CondicoesComuns(bool& valida);
    std::unique_ptr<Ui::TfmProdutoProjecao> ui_;
};
extern TfmProdutoProjecao* fmProdutoProjecao;
