#include "core/uDrvDev.h"
#include "platform/db/DataSet.h"
#include "platform/siblings/Siblings.h"
#include <QVariant>
#include <QVariantList>
#include <QString>

void DrvDevVerificarEvento(db::DataSet& ds, const QString& evento)
{
    // every new row and every save passes here: the names are made once
    static const QString pacote = QStringLiteral("Mor3Cpr70"), entrada = QStringLiteral("DrvDevVerificarEvento");
    siblings::Call(pacote, entrada, QVariantList{ds.Name, QVariant::fromValue(static_cast<void*>(&ds)), evento});
}
