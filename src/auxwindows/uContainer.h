#pragma once
// "Cadastro De Containers": the containers of the cargo-movement protocol, their type and size, and where each
// was left last.
#include "auxwindows/uCadastroOut.h"
#include <QStringList>
#include <memory>

namespace Ui { class TfmContainer; }

// The sizes a container type offers; another type keeps the list as it is (empty answer).
QStringList MetragensContainer(const QString& tipo);

class TfmContainer final : public TfmCadastroOut {
public:
    explicit TfmContainer(QWidget* parent = nullptr);
    ~TfmContainer() override;
    // The list of every container, its location column titled "Localização" for the print only.
    void bbImprimirClick();
    QStringList Metragens() const;

protected:
    QWidget* PrimeiroCampo() override;

private:
    void AtualizaMetragens();
    std::unique_ptr<Ui::TfmContainer> ui_;
    std::unique_ptr<AoMudarRegistro> aoMudar_;
};
extern TfmContainer* fmContainer;
