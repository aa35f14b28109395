#pragma once
// The companion print of an order: the stored picture of each product of its items, one landscape page each.
// Offered to the suite's other packages; nothing in the module starts it.
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>

class TfmVendasImpressaoDesenho final : public ui::Form {
public:
    explicit TfmVendasImpressaoDesenho(QWidget* parent = nullptr);
    ~TfmVendasImpressaoDesenho() override;

    report::Report rlqrDesenhoProduto;   // landscape, nothing printed when empty
    db::Query quAux;                     // CODIGO, DESCRICAO, FTCODIGO, FTFOTO

    // The pictures of the order's products into quAux; true when at least one was found.
    bool CarregaFotoProduto(const QString& pedido);
};
extern TfmVendasImpressaoDesenho* fmVendasImpressaoDesenho;
