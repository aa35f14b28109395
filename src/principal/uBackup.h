#pragma once
// The archive copy of the database file: the connection closed, the file packed by the configured archiver
// (started without a shell, each path one argument), the connection open again on every path.
#include "platform/ui/Form.h"
#include <memory>

class QLineEdit;
class QProgressBar;
namespace Ui { class TfmBackup; }

class TfmBackup final : public ui::Form {
public:
    explicit TfmBackup(QWidget* parent = nullptr);
    ~TfmBackup() override;
    QLineEdit* cam = nullptr;
    QLineEdit* edArquivo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void bbSalvarClick();
    void sbdestinoClick();
    void sbLocalClick();
    void bbSairClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmBackup> ui_;
};
extern TfmBackup* fmBackup;
