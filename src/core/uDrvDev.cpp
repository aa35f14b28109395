#include "core/uDrvDev.h"
#include "platform/db/DataSet.h"
#include "platform/siblings/Siblings.h"
#include <QVariant>
#include <QVariantList>
#include <QString>

void DrvDevVerificarEvento(db::DataSet& ds, const QString& evento)
{
    siblings::Call("Mor3Cpr70", "DrvDevVerificarEvento",
                   QVariantList{ds.Name, QVariant::fromValue(static_cast<void*>(&ds)), evento});
}
