#pragma once
// "Categorias" (FmProdutosCategorias): the web shop's category tree (ACEC11CAT) over the auxiliary module's
// QuProdCat, with the category's picture.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TFmProdutosCategorias; }
class QTreeWidget;

// Fills the tree with every category ("code - description", children under CATCODIGOPAI), expanded.
void PreencheArvoreCategorias(QTreeWidget& arvore);
// The category code of a node's text: the text up to the first "-", trimmed.
QString CodigoDoNoCategoria(const QString& texto);

class TFmProdutosCategorias final : public ui::Form {
public:
    explicit TFmProdutosCategorias(QWidget* parent = nullptr);
    ~TFmProdutosCategorias() override;

    QTreeWidget& Arvore();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesquisaClick();
    void sbPaiClick();
    void sbFotoClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TFmProdutosCategorias> ui_;
};
extern TFmProdutosCategorias* FmProdutosCategorias;
