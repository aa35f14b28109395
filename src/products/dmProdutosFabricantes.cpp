// The makers and vehicle models by product type: the lists the product record's configuration shows.
#include "products/dmProdutos.h"
#include "partners/dmParceiros.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <exception>

void CarregaFabricantesTipo(int tipo)
{
    TraceScope t("TdmGlobal.CarregaFabricantesTipo");
    TdmProdutos* produtos = dmProdutos();
    // Without the products module there is no list to fill, and the call does nothing.
    if (!produtos)
        return;
    db::Query* q = &produtos->quFabricante;
    q->Close();
    QStringList sql{"select f.FCOD, f.FNOME from AUGC0501 f", "where f.FTIPO = 'B'"};
    // exists keeps one row per maker even when several AUGC05LB rows link it to the type. A type
    // of 0 or less lists all makers with FTIPO 'B'.
    if (tipo > 0)
        sql << "and exists (select 1 from AUGC05LB lb where lb.FOCODIGO = f.FCOD and lb.PNCODIGO = :TIPO)";
    sql << "order by f.FNOME";
    q->SQL = sql;
    // Same test as above: the parameter exists only when the condition was added.
    if (tipo > 0)
        q->ParamByName("TIPO").SetAsInteger(tipo);
    // Left open for the list to read; an error here goes to the caller.
    q->Open();
}

void CarregaModelosTipoFabricante(int tipo, const QString& fabricante)
{
    TraceScope t("TdmGlobal.CarregaModelosTipoFabricante");
    db::Query* q = dmParceiros ? &dmParceiros->quVeicModPesq : nullptr;
    if (!q) {
        t("quVeicModPesq não disponível");
        return;
    }
    q->Close();
    // distinct is needed because the join repeats a model for each link row. "where 1 = 1" lets
    // either filter be added with "and".
    QStringList sql{"select distinct en.* from AUGC23EN en join AUGC05LB lb on lb.ENCODIGO = en.ENCODIGO", "where 1 = 1"};
    if (tipo > 0)
        sql << "and lb.PNCODIGO = :TIPO";
    if (!fabricante.trimmed().isEmpty())
        sql << "and lb.FOCODIGO = :FABRICANTE";
    sql << "order by en.ENDESCRICAO";
    q->SQL = sql;
    if (tipo > 0)
        q->ParamByName("TIPO").SetAsInteger(tipo);
    if (!fabricante.trimmed().isEmpty())
        q->ParamByName("FABRICANTE").SetAsString(fabricante.trimmed());
    try {
        q->Open();
    } catch (const db::EAbort&) {
        // An abort passes through untouched; other failures are handled as database errors below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregaModelosTipoFabricante", e);
    }
}
