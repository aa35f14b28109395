/*
 * Brings a vehicle's stored status into line with its contract links, and copies the newest
 * reading of a check item to that item's row. Both routines run their statements one after another
 * on the data module's shared quLacoAux, so a result must be read out before the next statement is
 * set. The status routine ends with a retained commit when a transaction is open; the reading
 * routine issues none.
 */
#include "core/uVeiculoStatus.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include <QDate>
#include <QDateTime>

int iPMCCodigoContrato = 0;

namespace {

// The left join still returns the vehicle's row when no link qualifies, with ACCODIGO null; "nulls
// last" lets a link with a contract win the single row.
const char* const veicStatusSQLContrato =
    "select first 1 acev.ACCODIGO, ev.EVSTATUS from AUGC20EV ev\n"
    "left join AATC05ACEV acev on acev.EVCODIGO = ev.EVCODIGO\n"
    "  and coalesce(acev.ACEVSITUACAO, '') not in ('I', '')\n"
    "  and acev.ACEVDATAINICIO <= :HOJE and (acev.ACEVDATAFIM >= :HOJE or acev.ACEVDATAFIM is null)\n"
    "where ev.EVCODIGO = :EVCODIGO\norder by acev.ACCODIGO nulls last";
const char* const veicStatusSQLSituacao = "update AUGC20EV set EVSTATUS = :EVSTATUS where EVCODIGO = :EVCODIGO";
const char* const veicStatusSQLUltima = "update AUGC20EVIV set EVIVULTIMAKM = :KM, EVIVULTIMADATA = :DATA\n"
                                        "where EVCODIGO = :EVCODIGO and IVCODIGO = :IVCODIGO";
// each reading: kilometres and date of the latest row of its source
const char* const veicStatusLeituras[] = {
    "select first 1 XMTRAKMFINAL, DATA_MVTO from ACXM9201 where EVCODIGO = :EVCODIGO and IVCODIGO = :IVCODIGO\n"
    "order by DATA_MVTO desc",
    "select first 1 AAKM, AADATA from AATC01AA where EVCODIGO = :EVCODIGO and IVCODIGO = :IVCODIGO\n"
    "order by AADATA desc",
    "select first 1 PMDESTINOODOMETRO, PMDATA from ACOC81PM where EVCODIGO = :EVCODIGO and IVCODIGO = :IVCODIGO\n"
    "order by PMDESTINOODOMETRO desc",
};

const RegistroInstrucoes veicStatusInstrucoes{"TdmGlobal.AtualizaStatusVeiculo", [] {
    QStringList r{veicStatusSQLContrato, veicStatusSQLSituacao, veicStatusSQLUltima};
    for (const char* l : veicStatusLeituras)
        r << l;
    return r;
}};

// Hands out the same query object on every call: a reference kept from an earlier call now holds
// the new statement, and its old rows are gone.
db::Query& VeicStatusQuery(const QString& sql)
{
    db::Query& q = dmGlobal->quLacoAux;
    q.Close();
    q.SetSQLText(sql);
    return q;
}

} // namespace

void AtualizaStatusVeiculo(int veiculo)
{
    TraceScope t("[TdmGlobal.AtualizaStatusVeiculo]");
    db::Query& q = VeicStatusQuery(veicStatusSQLContrato);
    q.ParamByName("EVCODIGO").SetAsInteger(veiculo);
    q.ParamByName("HOJE").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.Open();
    // Because of the left join, no row means that the vehicle itself does not exist.
    if (q.IsEmpty()) {
        q.Close();
        return;
    }
    const bool contrato = !q.FieldByName("ACCODIGO").IsNull();
    const QString status = q.FieldByName("EVSTATUS").AsString();
    q.Close();
    QString novo;
    // A held vehicle in "D" goes to "L", and a free one in "L" goes to "D". A free vehicle in
    // another status keeps it, and nothing is written when the status already fits.
    if (contrato && status != "L")
        novo = "L";
    else if (!contrato && status == "L")
        novo = "D";
    if (novo.isEmpty())
        return;
    db::Query& u = VeicStatusQuery(veicStatusSQLSituacao);
    u.ParamByName("EVSTATUS").SetAsString(novo);
    u.ParamByName("EVCODIGO").SetAsInteger(veiculo);
    u.ExecSQL();
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->ConfirmaRetendo();
}

void AtualizarUltimaVerificacaoVeiculo(int veiculo, int item)
{
    TraceScope t("[TdmGlobal.AtualizarUltimaVerificacaoVeiculo]");
    double km = 0;
    QDateTime data;
    for (const char* sql : veicStatusLeituras) {
        db::Query& q = VeicStatusQuery(sql);
        q.ParamByName("EVCODIGO").SetAsInteger(veiculo);
        q.ParamByName("IVCODIGO").SetAsInteger(item);
        q.Open();
        // Read by position, so each reading must select kilometres first and date second. On equal
        // dates the earlier source wins: 50400 km on 12/03 from the first stays against 50500 km
        // on 12/03 from the second.
        if (!q.IsEmpty() && !q.Fields(1).IsNull() && (!data.isValid() || q.Fields(1).AsDateTime() > data)) {
            km = q.Fields(0).AsFloat();
            data = q.Fields(1).AsDateTime();
        }
        q.Close();
    }
    if (!data.isValid())
        return;
    db::Query& u = VeicStatusQuery(veicStatusSQLUltima);
    u.ParamByName("KM").SetAsFloat(km);
    u.ParamByName("DATA").SetAsDateTime(data);
    u.ParamByName("EVCODIGO").SetAsInteger(veiculo);
    u.ParamByName("IVCODIGO").SetAsInteger(item);
    u.ExecSQL();
}
