#include "core/uJanelaAtalhos.h"
#include "core/uExcecao.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <exception>

void ExecutaItemMenu(const QString& tag, const QString& item)
{
    if (JanelaPrincipal())
        ExecutarItemPrincipal(item);
    else
        Log(tag, "menu ausente: " + item);
}

void AbreListaAvisando(const std::function<void()>& abre)
{
    try {
        abre();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Ocorreu um problema ao abrir os dados.\n" + TratarExcecao(e));
    }
}
