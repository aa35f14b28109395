#include "shared/uReci.h"

TdmReci* dmReci = nullptr;

TdmReci::TdmReci(QObject* parent) : QObject(parent)
{
    setObjectName("dmReci");
}
