#pragma once
// "Pesquisa Produto para Inclusão" (fmProdutoAquiSPPesq): conditions on product and band columns, the products
// they find (one line per band), and their insertion into the procedure-based calculation's work rows.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoAquiSPPesq; }

class TfmProdutoAquiSPPesq final : public ui::Form {
public:
    explicit TfmProdutoAquiSPPesq(QWidget* parent = nullptr);
    ~TfmProdutoAquiSPPesq() override;

    db::MemTable cdsInclusao;   // "Campo", "CampoBanco", "valor", "metodo"
    db::Query quProdutos;
    QString sFiltro;            // the last search's conditions, shared with the insertion

    void AjustaQuery();
    QString GetOrigembyField(const QString& campo) const;
    void dbgdFiltroEditButtonClick();
    void btnPesquisarClick();
    void btnIncluirClick();
    void dbgdProdutosDblClick();

private:
    void InsereDataSet(const QString& campo, const QString& campoBanco);
    std::unique_ptr<Ui::TfmProdutoAquiSPPesq> ui_;
};
extern TfmProdutoAquiSPPesq* fmProdutoAquiSPPesq;
