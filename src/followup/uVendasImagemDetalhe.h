#pragma once
// The picture-sale detail: beside the current order item, the picture of its product group with the item's
// measures placed where the group's layout puts them; one window layout per group.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmVendasImagemDetalhe; }

class TfmVendasImagemDetalhe final : public ui::Form {
public:
    explicit TfmVendasImagemDetalhe(QWidget* parent = nullptr);
    ~TfmVendasImagemDetalhe() override;
    // The group's picture (through CaminhoLocalDoBanco), shown only when the file reads as an image.
    bool CarregaImagemGrupo(const QString& grupo);
    // The group's layout ("_Grupo_" + code) applied, then the geometry the four edits carry.
    void AplicaLayoutGrupo(const QString& grupo, bool desenho);
    void GuardaGeometria();
    void MostraMedidas();
    std::unique_ptr<Ui::fmVendasImagemDetalhe> ui_;
    bool configurando = false;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
};
extern TfmVendasImagemDetalhe* fmVendasImagemDetalhe;

// Creates and shows the window for the current order item when asked; always refreshes its measures (nothing
// when the window is not open and not to be created).
void MostrarVendaItemCorrente(bool criar);
// Arranges the group's window with the layout service's design mode and saves the group's layout.
void ConfigurarJanelaImagemGrupo(const QString& grupo);
