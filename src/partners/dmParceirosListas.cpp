// Small lists and routines of the partners' part: the situation list, the vehicle models, the customers'
// discount bands and the holidays added for a period.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uSQL.h"
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

using namespace parceiros;

namespace parceiros {

// Wires two small lists for the partner windows and holds routines that read or write tables
// outside the partner record. The situation list is read whole and narrowed by a filter on one
// code, which AbreSituacao changes before reopening the list. The two agenda routines differ just
// in the test of a day they hand to InsereFeriados, which does the inserts and the commit.
void LigarListas(TdmParceiros& p)
{
    p.tbSituacaoPV.SQL = {"select * from AATC01AS"};
    // the design filter: the sales-order situations
    p.filtroSituacao_ = "F";
    p.tbSituacaoPV.OnFilterRecord = [&p](db::DataSet& ds) {
        return ds.FieldByName("ASID").AsString() == p.filtroSituacao_;
    };
    p.tbSituacaoPV.SetFiltered(true);
    LigarTraceAbertura(p.tbSituacaoPV);
    p.tbSituacaoPV.AfterOpen = [](db::DataSet& ds) {
        Log("[" + ds.Name + "Open]", "***FIM");
        ds.MoveBy(7);
        ds.First();
    };
    p.quVeicModPesq.SQL = {"select * from AUGC23EN order by ENDESCRICAO"};
    LigarTraceAbertura(p.quVeicModPesq);
}

} // namespace parceiros

// The code is stored before the reopening because the filter compares rows with filtroSituacao_
// while the list is read.
void TdmParceiros::AbreSituacao(const QString& tipo)
{
    TraceScope t("[AbreSituacao]");
    t("ID:" + tipo);
    filtroSituacao_ = tipo;
    tbSituacaoPV.Close();
    tbSituacaoPV.SetFiltered(true);
    tbSituacaoPV.Open();
}

QStringList TdmParceiros::ClienteListaFaixaCadastrada()
{
    TraceScope t("[TdmGlobal.ClienteListaFaixaCadastrada]");
    QStringList faixas;
    db::Query& q = dm_.quAux;
    q.Close();
    q.SetSQLText("select first 50 distinct CLFAIXAVENDA from AUGC0301 where coalesce(CLFAIXAVENDA, '') <> '' "
                 "order by CLFAIXAVENDA");
    q.Open();
    for (; !q.Eof(); q.Next())
        faixas << q.Fields(0).AsString();
    q.Close();
    return faixas;
}

int TdmParceiros::AgendaInserirSabadoDomingo(const QDate& de, const QDate& ate, bool sabado, bool domingo)
{
    return InsereFeriados(de, ate, [sabado, domingo](const QDate& d) {
        return (sabado && d.dayOfWeek() == Qt::Saturday) || (domingo && d.dayOfWeek() == Qt::Sunday);
    });
}

int TdmParceiros::AgendaInserirDias(const QDate& de, const QDate& ate)
{
    return InsereFeriados(de, ate, [](const QDate&) { return true; });
}

// Both ends of the period are included. An invalid date, or a start after the end, adds nothing
// and gives 0; otherwise the result counts the inserts that succeeded.
int TdmParceiros::InsereFeriados(const QDate& de, const QDate& ate, const std::function<bool(const QDate&)>& dia)
{
    TraceScope t("[TdmGlobal.AgendaInserirDias]");
    if (!de.isValid() || !ate.isValid())
        return 0;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    int n = 0;
    // The highest code is read once and then counted up in memory, so a failed insert leaves a gap
    // in the numbers.
    int codigo = int(dm_.CarregaNumero("max(agCodigo)", "AUGC3301", ""));
    for (QDate d = de; d <= ate; d = d.addDays(1)) {
        // a day already held as a holiday is not added twice
        if (!dia(d) || dm_.CarregaNumeroInteiro("count(*)", "AUGC3301", " where AGID = 'F' and AGDATA = " + DateToSQL(d)) > 0)
            continue;
        // Qt counts Monday as 1 and Sunday as 7, while the table starts the week on Sunday: 7 % 7
        // + 1 gives 1 for Sunday, and 6 % 7 + 1 gives 7 for Saturday.
        if (dm_.InsertTable("AUGC3301", {"AGCODIGO", "AGID", "AGDATA", "AGDIASEMANA", "COMPROMISSO"},
                            {++codigo, QString("F"), d, QString::number(d.dayOfWeek() % 7 + 1), br.dayName(d.dayOfWeek())}))
            ++n;
    }
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    return n;
}
