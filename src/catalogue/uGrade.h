#pragma once
// "Configurador de <tipo>": the variant grids of one characteristic type (named lists of its characteristics
// that the grid generation combines), with the grid's items beside the type's characteristics still
// available. The records and their checks are TDmUG's QuGrade and QuGradeItem.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TFmGrade; }
namespace ui { class DBGrid; }

class TFmGrade final : public ui::Form {
public:
    explicit TFmGrade(int tipo, QWidget* parent = nullptr);
    ~TFmGrade() override;

    int Tipo() const { return tipo_; }
    ui::DBGrid& Itens();
    ui::DBGrid& Disponiveis();

    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesqClick();
    void bbnovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void BtSelecionarClick();
    void BtDisponibilizarClick();
    void BtFiltraClick();
    void LbOcultarClick();
    void DBGDPredGradeItensEditButtonClick();
    // The name the item list's columns are kept under.
    QString NomeLayoutItens() const;

private:
    void Navega(const QString& direcao);
    std::unique_ptr<Ui::TFmGrade> ui_;
    int tipo_;
};
extern TFmGrade* FmGrade;

// Opens the grids of the type (only the given grid when its code is 0 or more) in the register, modally,
// and frees the window afterwards.
void CadastraGrade(int grade, int tipo);
