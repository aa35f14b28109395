#pragma once
// The manual upgrade window: a master runs one line of the upgrade history, the whole upgrade forced, or the
// index catalogue. The routines behind it use nothing of the window.
#include "platform/ui/Form.h"
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
namespace Ui { class TfmAtualizacao; }

class TfmAtualizacao final : public ui::Form {
public:
    explicit TfmAtualizacao(QWidget* parent = nullptr);
    ~TfmAtualizacao() override;

    QGroupBox* gbAtualizacao = nullptr;
    QComboBox* cbAtualizacao = nullptr;
    QProgressBar* Pb = nullptr;
    QWidget* paAcao = nullptr;
    QLabel* LbAtualizaTudo = nullptr;
    QLabel* LbIndice = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btSair = nullptr;

    void FormCreate();
    void btOKClick();
    void LbAtualizaTudoClick();
    void LbIndiceClick();
    void btSairClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmAtualizacao> ui_;
};
extern TfmAtualizacao* fmAtualizacao;
