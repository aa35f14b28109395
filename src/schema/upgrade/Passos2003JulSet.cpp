// The dated steps of July to September 2003 that touch no table a new database takes from them: the reference
// of returns and sales orders to another document, and the suppliers' vehicle plate.
#include "PassosManuais.h"
#include "Apoio.h"
#include "platform/db/Script.h"
#include <QString>

namespace schema {

void Atualizacao07082003(Esquema& e, bool)
{
    e.CriarCampoTabela("ADEC01DE", "DEREFERENCIADOCUMENTO VARCHAR(6)");
    e.CriarCampoTabela("ADEC01DE", "DEREFERENCIASERIE VARCHAR(2)");
    e.CriarCampoTabela("AVEC8501", "VEREFERENCIADOCUMENTO VARCHAR(6)");
    e.CriarCampoTabela("AVEC8501", "VEREFERENCIASERIE VARCHAR(2)");
}

// No handler: a failure reaches the caller.
void Atualizacao02092003(Esquema& e, bool)
{
    if (passos::Existe(e, "AUGC0501", "FPLACA"))
        return;
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    s.ExecuteScript("Alter table augc0501   Add fPlaca varchar(10) ");
    e.DescartarCatalogo();
}

} // namespace schema
