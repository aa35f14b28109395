#pragma once
// "Cadastro de <tipo>": the characteristics of one characteristic type (a colour, a size) over the list of
// those already kept. The records and their checks are TDmUG's QuCaracteristicas.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmCaracteristicas; }
namespace ui { class DBGrid; }

class TfmCaracteristicas final : public ui::Form {
public:
    explicit TfmCaracteristicas(int tipo, QWidget* parent = nullptr);
    ~TfmCaracteristicas() override;

    int Tipo() const { return tipo_; }
    ui::DBGrid& Grade();
    QString NomeLayoutGrade() const;

    void btNovoClick();
    void btSalvarClick();
    void btbbcancelarClick();
    void btExcluirClick();
    void btAntClick();
    void btProxClick();
    void btPesqClick();

private:
    std::unique_ptr<Ui::TfmCaracteristicas> ui_;
    int tipo_;
};
extern TfmCaracteristicas* fmCaracteristicas;

// The type asked with one button per type when tipo is below 0 (-1 when the answer is no number); the
// window shown modally on the type's characteristics and freed afterwards. Without any type it says so and
// opens nothing.
void CadastraCaracteristica(int caracteristica, int tipo);

// The type chosen among the buttons "code - description" of every type: -1 when the answer's text before
// "-" is no number. Asks nothing and answers -1 without types; `semTipos` is told.
int PerguntaTipoCaracteristica(const QString& pergunta, bool* semTipos = nullptr, const QStringList& extras = {});
