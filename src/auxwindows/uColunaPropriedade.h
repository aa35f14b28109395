#pragma once
// "Propriedades da Coluna" (fmColunaPropriedade): one column of a grid edited at run time (title, field, colours,
// fonts, alignment, read-only and visible state, option list, ellipsis button) and the grid's sort order. The
// grids' title-click service reaches it as the auxiliary package's entry of the same name.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmColunaPropriedade; }
namespace db { class Field; }
namespace ui { class DBGrid; }

// True when confirmed with "OK", the column then changed in the grid's memory. With `novaColuna` a column is
// appended to the grid and edited (`coluna` is then ignored), and it stays when the dialog is cancelled; otherwise
// the column at display index `coluna`.
extern "C" __attribute__((visibility("default"))) bool SelecionarPropriedadesColuna(bool novaColuna, int coluna,
                                                                                   ui::DBGrid* grade);

class TfmColunaPropriedade final : public ui::Form {
public:
    explicit TfmColunaPropriedade(QWidget* parent = nullptr);
    ~TfmColunaPropriedade() override;

    // The dialog from the column at display index `coluna` of the grid.
    void Carrega(ui::DBGrid& grade, int coluna);
    // "OK": the column takes what the dialog holds, then the grid's sort order.
    void Aplica();

    void cbCampoDadoChange();
    void laCampoDadoClick();
    void laListaOpcoesClick();
    void sbIncluirItemClick();
    void sbLimparListaClick();

private:
    void AplicaOrdenacao(db::Field* campo);
    std::unique_ptr<Ui::TfmColunaPropriedade> ui_;
    ui::DBGrid* grade_ = nullptr;
    int coluna_ = -1;
    bool carregando_ = false;
    QString fontesCarregadas_[2];   // the font lists' entries as loaded: the title's, the cells'
};
extern TfmColunaPropriedade* fmColunaPropriedade;
