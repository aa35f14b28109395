#pragma once
// The help window of "Ajuda > Conteúdo e Índice": the clerk's guide (the HTML the build makes from the guide's
// Markdown, pictures beside it) shown by the program itself, so that help opens on a machine without a browser.
// Links between the guides stay in the window; a web address goes to the desktop, and a failure says so.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

class QTextBrowser;
namespace Ui { class TfmAjuda; }

class TfmAjuda final : public ui::Form {
public:
    explicit TfmAjuda(QWidget* parent = nullptr);
    ~TfmAjuda() override;
    // Shows the guide at `arquivo`; false (and a notice naming where the guide should be) when it cannot be read.
    bool MostraGuia(const QString& arquivo);
    QTextBrowser* tbGuia = nullptr;

private:
    void LinkClicado(const QUrl& endereco);
    std::unique_ptr<Ui::TfmAjuda> ui_;
    QString guia_;
};
extern TfmAjuda* fmAjuda;
