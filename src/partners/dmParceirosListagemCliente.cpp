// The customer box of the receivable and quotation windows when the company hides the customer list: a caption
// bound to the same record takes the box's place, so the whole customer list is never loaded.
#include "partners/dmParceiros.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBText.h"
#include <QRect>
#include <QString>
#include <QWidget>

ui::DBText* TdmParceiros::VerificaListagemCliente(bool ocultar, ui::DBLookupComboBox* caixa, QWidget* janela,
                                                  const QString& campo)
{
    TraceScope t("[TdmGlobal.VerificaListagemCliente]");
    if (!ocultar || !caixa)
        return nullptr;
    ui::DBText* texto = nullptr;
    if (!campo.isEmpty()) {
        QWidget* pai = caixa->parentWidget() ? caixa->parentWidget() : janela;
        texto = new ui::DBText(caixa->Link().DataSet(), campo, pai);
        texto->setObjectName("dbt" + caixa->objectName());
        const QRect g = caixa->geometry();
        texto->setGeometry(g.left(), g.top() + 5, g.width(), texto->sizeHint().height());
        texto->setVisible(!caixa->isHidden());
        t("legenda em " + caixa->objectName() + " com " + campo);
    }
    caixa->hide();
    caixa->SetListSource(nullptr, {}, {});
    caixa->Link().Bind(nullptr, {});
    return texto;
}
