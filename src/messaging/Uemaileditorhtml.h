#pragma once
// The letter-paper editor of mass mailings ("Editor Mensagem Mala Direta"): an HTML page holding the
// placeholders "#NOME#" and "#TEXTO#", edited and saved under a name the user chooses. One window, modeless.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmEmailEditorHTML; }
class QTextEdit;

class TfmEmailEditorHTML final : public ui::Form {
public:
    explicit TfmEmailEditorHTML(QWidget* parent = nullptr);
    ~TfmEmailEditorHTML() override;
    // The file into the editor (UTF-8 when it is valid UTF-8, else Windows-1252); a missing file, an empty one.
    void Carregar(const QString& arquivo);
    void btSalvarClick();
    QString Arquivo() const { return arquivo_; }
    QTextEdit* Editor() const;
private:
    std::unique_ptr<Ui::TfmEmailEditorHTML> ui_;
    QString arquivo_;   // the document's own file: the one loaded or last saved
};
extern TfmEmailEditorHTML* fmEmailEditorHTML;

// Opens the letter paper of the path (trimmed) in the one editor window, created when missing and reused
// (unsaved edits are dropped); a failure shows "Erro: " and its message.
void SelecionaEmailEditorHTML(const QString& arquivo);
