#include "shared/uReci.h"
#include <QObject>

TdmReci* dmReci = nullptr;

TdmReci::TdmReci(QObject* parent) : QObject(parent)
{
    setObjectName("dmReci");
}
