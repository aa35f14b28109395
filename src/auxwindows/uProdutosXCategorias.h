#pragma once
// "Categorias do Produto" (FmProdutosXCategorias): the categories a product is linked to (ACEC11CATPR); a
// double click on a category of the tree links it.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TFmProdutosXCategorias; }
namespace ui { class DBGrid; }
class QTreeWidget;

// Links the product to the category of the node text; "Categoria Já Cadastrada." when it is linked already.
void VinculaCategoriaProduto(const QString& produto, const QString& textoNo);

class TFmProdutosXCategorias final : public ui::Form {
public:
    explicit TFmProdutosXCategorias(QWidget* parent = nullptr);
    ~TFmProdutosXCategorias() override;

    QTreeWidget& Arvore();
    ui::DBGrid& Selecionadas();
    QString Produto() const { return produto_; }
    void tvCategoriasDblClick(const QString& textoNo);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TFmProdutosXCategorias> ui_;
    QString produto_;
};
extern TFmProdutosXCategorias* FmProdutosXCategorias;
