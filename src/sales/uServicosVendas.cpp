// The table of routines of later subsystems the sales rules call.
#include "sales/uServicosVendas.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QString>
#include <QStringLiteral>
#include <QVariant>
#include <QVariantList>

TServicosVendas& ServicosVendas()
{
    static TServicosVendas s;
    return s;
}

QVariant ChamaServicoVendas(const TServicosVendas::Rotina& rotina, const QString& nome, QVariantList argumentos)
{
    if (!rotina)
        RotinaNaoDisponivel(nome);
    return rotina(argumentos);
}
