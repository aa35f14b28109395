#pragma once
// The shared modal memo dialog "Observação Adicional": bound to a text field of a dataset (F8 appends a fiscal
// message, F9 the date and time) or, through SelecionaObservacao, over a plain text.
#include "platform/ui/Form.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <QKeyEvent>
#include <QWidget>

namespace db { class DataSet; }
namespace Ui { class fmObservacao; }

class TfmObservacao final : public ui::Form {
public:
    explicit TfmObservacao(QWidget* parent = nullptr);
    ~TfmObservacao() override;
    // Binds the memo to the field of the dataset's current row, at most `limite` characters when above 0.
    void Vincula(db::DataSet& ds, const QString& campo, int limite);
    // The picker's form: the plain memo over the whole window with the text.
    void ModoTexto(const QString& texto);
    QString TextoLivre() const;
    void InsereDataHora();                  // F9
    void MudarFonte();                      // F7: the plain memo's font offered, the choice given to both memos
    bool SomenteLeitura() const;
    QFont Fonte() const;
    // The name of the window that was active when the dialog was created ("" when none).
    QString JanelaAtiva() const { return janelaAtiva_; }
    // Off on the picker's path: closing then stores nothing.
    bool bTratarFechamento = true;
    // The font dialog (tests replace it): the chosen font and colour, nothing when cancelled.
    struct FonteEscolhida { QFont fonte; QColor cor; };
    static std::function<std::optional<FonteEscolhida>(const QFont&, const QColor&, QWidget*)> EscolheFonte;

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void PesquisaMensagem();                // F8
    std::unique_ptr<Ui::fmObservacao> ui_;
    db::DataSet* ds_ = nullptr;
    QString campo_;
    int limite_ = 0;
    QString janelaAtiva_;
    void CarregaFontes();
    void SalvaFontes();
};
extern TfmObservacao* fmObservacao;

// Edits a text in the dialog; true in every case (the close button included), the text as the memo holds it.
bool SelecionaObservacao(QString& texto);
