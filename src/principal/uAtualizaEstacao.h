#pragma once
// Brings the station's programs up to date from the update server: the published date against the installed
// module's, then the base, customer and electronic-document packages, then the new installer.
#include "platform/ui/Form.h"
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
namespace Ui { class TfmAtualizaEstacao; }

class TfmAtualizaEstacao final : public ui::Form {
public:
    explicit TfmAtualizaEstacao(QWidget* parent = nullptr);
    ~TfmAtualizaEstacao() override;
    QLabel* LbStatus = nullptr;
    QProgressBar* PbPassos = nullptr;
    QPushButton* BtBaixar = nullptr;
    QListWidget* LsVersao = nullptr;
    QTimer* TmrAtualiza = nullptr;

    // The text with "..." in the label; -1 advances the bar one step, 0 or more sets it (capped).
    void Status(int passo, const QString& texto);
    // The server's version of a component: the second ":" column of the last line containing the name.
    void PegaVersaoAtual(const QString& componente, QString& versao) const;
    void BtBaixarClick();
    void TmrAtualizaTimer();

protected:
    void FormShow() override;

private:
    bool Executa();
    std::unique_ptr<Ui::TfmAtualizaEstacao> ui_;
};
extern TfmAtualizaEstacao* fmAtualizaEstacao;

// The module's library whose modification day is the installed version's date.
QString ArquivoModuloInstalado();
