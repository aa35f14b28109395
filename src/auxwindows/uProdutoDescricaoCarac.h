#pragma once
// "Cadastro Caracteristica  - Sub Caracteristica " (fmProdutoDescricoes): the characteristics of the web shop's
// products (ACEC11DC without parent) and their sub-characteristics (ACEC11DC rows under a parent).
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoDescricoes; }
class QLineEdit;

class TfmProdutoDescricoes final : public ui::Form {
public:
    explicit TfmProdutoDescricoes(QWidget* parent = nullptr);
    ~TfmProdutoDescricoes() override;

    db::Query quDescricao, quSubDescricoes;
    db::UpdateSQL usDescricao, usSubDescricoes;
    QLineEdit& SubCaracteristica();

    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesquisaClick();
    void sbCategoriaClick();
    void sbAdicionarClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void AbreSubDescricoes();
    std::unique_ptr<Ui::TfmProdutoDescricoes> ui_;
};
extern TfmProdutoDescricoes* fmProdutoDescricoes;
