#pragma once
// The shared modal memo dialog "Observação Adicional": bound to a text field of a dataset (F8 appends a fiscal
// message, F9 the date and time) or, through SelecionaObservacao, over a plain text.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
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

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void PesquisaMensagem();                // F8
    std::unique_ptr<Ui::fmObservacao> ui_;
    db::DataSet* ds_ = nullptr;
    QString campo_;
    int limite_ = 0;
};
extern TfmObservacao* fmObservacao;

// Edits a text in the dialog; true in every case, the text as the memo holds it.
bool SelecionaObservacao(QString& texto);
