#pragma once
// The reminder and document window: a text (the start-up reminders, or a document read from a file) to
// read, print, save and set in another font.
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>

class QPushButton;
class QTextEdit;
namespace ui {
class StatusPanels;
}

class TfmLembrete;
extern TfmLembrete* fmLembrete;

class TfmLembrete final : public ui::Form {
public:
    explicit TfmLembrete(QWidget* parent = nullptr);
    QPushButton *bbSalvar = nullptr, *bbfonte = nullptr, *bbimp = nullptr, *bbsai = nullptr;
    QTextEdit* meLembrete = nullptr;
    ui::StatusPanels* stPosicao = nullptr;

    // Loads the file: rich text (a file beginning "{\rtf", or a ".doc") through the office conversion,
    // anything else as Latin-1 text.
    void CarregaArquivo(const QString& arquivo);
    void bbSalvarClick();
    void bbfonteClick();
    // The print job "Lembretes do Morvanto3"; a PDF (and the notice) where no printer is installed. The PDF's path.
    QString bbimpClick();
    void meLembreteSelectionChange();
};

// Shows the file modally in a new window (sizes above 0 replace the design client size); a file that does not
// exist: "Não foi possível encontrar arquivo " + path, and the caller's action ends. The window is freed after.
void CarregarDocumento(int altura, int largura, const QString& caption, const QString& arquivo, bool quebraLinha);
