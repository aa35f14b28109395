// What hangs on the partner record: the supplier status list, a supplier's product lines, a seller's
// descendant sellers and visiting routes, and the names of the seller types.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/siblings/Siblings.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <exception>
#include <utility>
#include <vector>

using namespace parceiros;

namespace {

// Keeps the small tables that belong to a partner: status codes, product lines, descendant sellers
// and visiting routes. The wiring gives each dataset its select, fields, update statements and
// handlers, and the loading methods later replace the select with one filtered by partner. New
// rows take their owner from the current partner record, so that record must be open and on the
// right row. Saved rows are committed at once. The texts of the seller types come from one table
// that serves both the display of a code and the pick list.
const std::pair<const char*, const char*> tiposVendedor[] = {{"E", "Externo"},    {"I", "Interno"}, {"A", "Ambos"},
                                                             {"S", "Supervisor"}, {"G", "Gerente"}, {"D", "Diretor"}};

// Kept without a where clause, because the loading method and the refresh statement append
// different ones. The joins are outer so that a line without type or model still appears.
const QStringList sqlLinha{" select lb.*, pn.pndescricao, en.endescricao ", " from AUGC05LB lb ",
                           " left outer join acec17pn pn on (pn.pncodigo = lb.pncodigo) ",
                           " left outer join augc23en en on (en.encodigo = lb.encodigo) "};
const QString sqlPrestIt = "SELECT it.*, Vend.Fnome FROM AUGC05VD It Left Outer Join Augc0501 Vend   On (It.FOCODIGODESCENDENTE = Vend.fCod)";
// The outer joins keep a route in the list even when its seller or customer is not found.
const QStringList sqlRotas{"Select RO.*, fo.fnome, cl.nome from AUGC05FORO RO",
                           "left outer join augc0501 fo on fo.fcod=ro.focodigo",
                           "left outer join augc0301 cl on cl.codigo_cliente=ro.clcodigo"};

const std::vector<CampoDef> camposStatus{{"CODIGO", Txt, 4, "Código", Obrigatorio},
                                         {"DESCRICAO", Txt, 25, "Descrição"},
                                         {"OBS", Txt, 30, "Observação"},
                                         {"FOCODIGO", Txt, 5, "Código do Fornecedor"}};
// The two descriptions come from the joins, so they are marked NaoGravado and stay out of the
// statements that write to AUGC05LB.
const std::vector<CampoDef> camposLinha{{"LBCODIGO", Int, 0, "Código", Obrigatorio},
                                        {"LBDESCRICAO", Txt, 100, "Descrição"},
                                        {"FOCODIGO", Txt, 5, "Código Fornecedor"},
                                        {"PNCODIGO", Int, 0, "Código Tipo"},
                                        {"ENCODIGO", Int, 0, "Código Modelo"},
                                        {"PNDESCRICAO", Txt, 100, "Não Disponível", NaoGravado},
                                        {"ENDESCRICAO", Txt, 100, "Não Disponível", NaoGravado}};
const std::vector<CampoDef> camposPrestIt{{"VDCODIGO", Int, 0, "Código", Obrigatorio},
                                          {"FOCODIGO", Txt, 5, "Código Vendedor"},
                                          {"FOCODIGODESCENDENTE", Txt, 5, "Código Vendedor Descendente"},
                                          {"FNOME", Txt, 60, "Não Disponível", NaoGravado}};
// The names of seller and customer belong to other tables and are there for display; the route
// itself stores their codes.
const std::vector<CampoDef> camposRotas{{"FOROCODIGO", Int, 0, "Código", Obrigatorio},
                                        {"CLCODIGO", Txt, 5, "Código Cliente"},
                                        {"FOCODIGO", Txt, 5, "Código Vendedor"},
                                        {"FOROHORA", Tim, 0, "Hora", 0, "!90:00;1;_"},
                                        {"FORODIASEMANA", Txt, 1, "Dia Semana"},
                                        {"FOROTIPO", Txt, 1, "Tipo"},
                                        {"FNOME", Txt, 60, "", NaoGravado},
                                        {"NOME", Txt, 60, "", NaoGravado}};

// CommitRetaining makes the change permanent while keeping the transaction context, so datasets
// open on it can go on being read. Without an active transaction there is nothing to do.
void ComitaSatelite(TdmGlobal& dm)
{
    if (dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.CommitRetaining();
}

// Gives the code of the partner the main dataset is on, or an empty string when that dataset is
// closed or has no rows. Callers use it to fill the owner of a new row.
QString PrestadorAtual(TdmParceiros& p)
{
    return p.quPrestador.Active() && !p.quPrestador.IsEmpty() ? p.quPrestador.FieldByName("FCOD").AsString() : QString();
}

} // namespace

// An unknown or empty code gives an empty string.
QString RetornaFOVENDEDORTIPO(const QString& tipo)
{
    for (const auto& [c, t] : tiposVendedor)
        if (tipo == c)
            return t;
    return {};
}

// The labels are joined by carriage returns in the order of the table: "Externo", "Interno",
// "Ambos" and so on. The codes are not part of the list.
QString RetornaFOVENDEDORTIPOLista()
{
    QStringList l;
    for (const auto& [c, t] : tiposVendedor)
        l << t;
    return l.join('\r');
}

namespace parceiros {

// For each dataset, the fields are defined before any handler is attached to them, since
// FieldByName needs them to exist. The update object gets the same base select with a condition on
// the key, so a refreshed row has the joined columns too.
void LigarRegrasPrestadorSatelites(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    db::Query& s = p.quStatusFornec;
    s.SQL = {"select stf.* ", "from augc1501 stf"};
    DefineCampos(s, camposStatus);
    MontaAtualizacao(p.usStatusFornec, "AUGC1501", camposStatus, {"CODIGO"},
                     {"select stf.* from augc1501 stf where stf.CODIGO = :CODIGO"});
    s.UpdateObject = &p.usStatusFornec;
    LigarTraceAbertura(s);
    // Codes are stored as four digits, so "7" becomes "0007". The duplicate check compares codes
    // as text and relies on this form.
    s.FieldByName("CODIGO").OnSetText = [](db::Field& f, const QString& texto) {
        bool ok = false;
        const int n = texto.trimmed().toInt(&ok);
        if (!ok)
            MostraAviso("Código deve ser um número inteiro", true);
        f.SetAsString(QString::number(n).rightJustified(4, '0'));
    };
    s.BeforePost = [&dm](db::DataSet& ds) {
        if (ds.FieldByName("DESCRICAO").DisplayText().isEmpty())
            MostraAviso("Descrição não preenchida.", true);
        if (Texto(ds, "CODIGO").isEmpty())
            MostraAviso("Código não preenchido.", true);
        // The lookup is made on insert alone, as a changed status would find itself. It borrows
        // the shared auxiliary query, which is closed right after the checks.
        if (ds.State() == db::DataSetState::dsInsert &&
            !dm.CarregaDado("codigo", "augc1501", " where codigo = " + StrToSQL(ds.FieldByName("CODIGO").AsString()),
                            &dm.quAux)
                 .isEmpty())
            MostraAviso("Status já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.",
                        true);
        dm.quAux.Close();
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    s.AfterPost = [&dm](db::DataSet& ds) {
        ComitaSatelite(dm);
        dm.GravaLog(IbUserName, "Alterou Cadastro de Status",
                    "Codigo/Nome : " + ds.FieldByName("CODIGO").AsString() + "-" + ds.FieldByName("DESCRICAO").AsString(),
                    "augc1501", QDate::currentDate(), QTime::currentTime());
    };
    // The row can no longer be read in AfterDelete, so the text for the log is kept in the shared
    // variable now.
    s.BeforeDelete = [](db::DataSet& ds) {
        sCodigoExcluido = ds.FieldByName("CODIGO").AsString() + "-" + ds.FieldByName("DESCRICAO").AsString();
    };
    s.AfterDelete = [&dm](db::DataSet&) {
        ComitaSatelite(dm);
        dm.GravaLog(IbUserName, "Deletou Staus do Cadastro", "Codigo/Nome: " + sCodigoExcluido, "AUGC1501",
                    QDate::currentDate(), QTime::currentTime());
    };

    db::Query& l = p.quPrestLinha;
    l.SQL = sqlLinha;
    DefineCampos(l, camposLinha);
    MontaAtualizacao(p.usPrestLinha, "AUGC05LB", camposLinha, {"LBCODIGO"},
                     sqlLinha + QStringList{"where lb.LBCODIGO = :LBCODIGO"});
    l.UpdateObject = &p.usPrestLinha;
    LigarTraceAbertura(l);
    l.OnNewRecord = [&p](db::DataSet& ds) { ds.FieldByName("FOCODIGO").SetAsString(PrestadorAtual(p)); };
    // The number is taken at saving, not when the row is begun, so an abandoned line uses none. If
    // the highest number is 41, the new line gets 42.
    l.BeforePost = [&dm](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("LBCODIGO").SetAsInteger(dm.MaximoDado("LBCODIGO", "AUGC05LB", "", "") + 1);
    };
    l.AfterPost = [&dm](db::DataSet& ds) {
        ComitaSatelite(dm);
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    l.BeforeDelete = [](db::DataSet& ds) { sCodigoExcluido = ds.FieldByName("LBDESCRICAO").AsString(); };
    // the deletion goes with the next commit of the main transaction
    l.AfterDelete = [&dm](db::DataSet&) {
        dm.GravaLog(IbUserName, "Deletou Linha Fornecedor", "Desc.:" + sCodigoExcluido, "AUGC05LB", QDate::currentDate(),
                    QTime::currentTime());
    };

    db::Query& it = p.quPrestIt;
    it.SQL = {sqlPrestIt};
    DefineCampos(it, camposPrestIt);
    MontaAtualizacao(p.usPrestIt, "AUGC05VD", camposPrestIt, {"VDCODIGO"},
                     {sqlPrestIt + " WHERE IT.VDCODIGO = :VDCODIGO"});
    it.UpdateObject = &p.usPrestIt;
    LigarTraceAbertura(it);
    // Key and owner are filled on insert alone; a changed row keeps the seller it was created
    // under, even if another partner is current by then.
    it.BeforePost = [&p, &dm](db::DataSet& ds) {
        if (ds.State() != db::DataSetState::dsInsert)
            return;
        ds.FieldByName("VDCODIGO").SetAsInteger(dm.CarregaNumeroInteiro("max(vdCodigo)", "augc05vd", "") + 1);
        ds.FieldByName("FOCODIGO").SetAsString(PrestadorAtual(p));
    };
    // The row is read again after the commit, so that the descendant's name comes from the join.
    it.AfterPost = [&dm](db::DataSet& ds) {
        ComitaSatelite(dm);
        ds.Refresh();
    };
    it.AfterDelete = [&dm](db::DataSet&) { ComitaSatelite(dm); };
    // Shows the descendant's name as soon as the code is chosen, before the row is saved. The name
    // is not stored in AUGC05VD. A blank code leaves the former name in place.
    it.FieldByName("FOCODIGODESCENDENTE").OnChange = [&dm](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("FNOME").SetAsString(
                dm.CarregaDado("fnome", "augc0501", "where fcod = " + StrToSQL(f.AsString())));
    };

    db::Query& r = p.quRotasVendedor;
    r.SQL = sqlRotas;
    DefineCampos(r, camposRotas);
    r.FieldByName("FOROHORA").DisplayFormat = "HH:NN";
    MontaAtualizacao(p.usRotasVendedor, "AUGC05FORO", camposRotas, {"FOROCODIGO"},
                     sqlRotas + QStringList{"where RO.FOROCODIGO = :FOROCODIGO"});
    r.UpdateObject = &p.usRotasVendedor;
    LigarTraceAbertura(r);
    // Unlike the product lines, a route gets its number when the row is begun, so the number is
    // based on what the table held at that moment.
    r.OnNewRecord = [&p, &dm](db::DataSet& ds) {
        ds.FieldByName("FOROCODIGO").SetAsInteger(dm.MaximoDado("FOROCODIGO", "AUGC05FORO", "", "") + 1);
        ds.FieldByName("FOCODIGO").SetAsString(PrestadorAtual(p));
    };
    // Fills the seller when the route was begun while no partner was current. A seller already set
    // is kept.
    r.BeforePost = [&p](db::DataSet& ds) {
        if (Texto(ds, "FOCODIGO").isEmpty() && !PrestadorAtual(p).isEmpty())
            ds.FieldByName("FOCODIGO").SetAsString(PrestadorAtual(p));
    };
    r.AfterPost = [&dm](db::DataSet&) { ComitaSatelite(dm); };
    r.AfterDelete = [&dm](db::DataSet&) { ComitaSatelite(dm); };
    // Fills the customer's name for display when the code changes; the join supplies it on later
    // reads.
    r.FieldByName("CLCODIGO").OnChange = [&dm](db::Field& f) {
        f.Owner().FieldByName("NOME").SetAsString(
            dm.CarregaDado("nome", "augc0301", "where codigo_cliente=" + StrToSQL(f.AsString())));
    };
    // The code D shows as empty text here; the others get the text of the DIASEMANA domain.
    r.FieldByName("FORODIASEMANA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "D" ? QString() : RetornaSituacaoEquivalente(f.AsString(), "DIASEMANA");
    };
    // Codes other than D and S show as empty text.
    r.FieldByName("FOROTIPO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "D" ? "D - Diária" : f.AsString() == "S" ? "S - Semanal" : "";
    };
}

} // namespace parceiros

void TdmParceiros::CarregaLinhaFornecedor(const QString& codigo, bool todosQuandoVazio)
{
    TraceScope t("[TdmGlobal.CarregaLinhaFornecedor]");
    try {
        quPrestLinha.Close();
        QStringList sql = sqlLinha;
        if (!codigo.trimmed().isEmpty())
            sql << "Where lb.foCodigo = " + StrToSQL(codigo);
        else if (!todosQuandoVazio)
            sql << "Where lb.lbCodigo is Null";
        sql << "order by lb.lbDescricao";
        // The whole statement is rebuilt from the base on each call, so conditions of earlier
        // calls do not pile up.
        quPrestLinha.SQL = sql;
        quPrestLinha.Open();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregaLinhaFornecedor", e);
        // A deliberate abort is passed on so that the caller's operation stops too. Other failures
        // end in a warning, and the caller goes on without the lines.
        if (OperacaoAbortada(e))
            throw;
        MostraAviso("Falha ao Carregar Linha do Fornecedor" + QString("\n") + TratarExcecao(e));
    }
}

// Here the condition is always present, so an empty code looks for rows with an empty seller code.
// Errors are not caught and reach the caller.
void TdmParceiros::CarregaPrestadorItem(const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaPrestadorItem]");
    quPrestIt.Close();
    quPrestIt.SQL = {sqlPrestIt + " WHERE IT.FOCODIGO = " + StrToSQL(codigo)};
    quPrestIt.Open();
}

// An empty code leaves the condition out, and the routes of all sellers are listed.
void TdmParceiros::CarregaRotaVendedor(const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaRotaVendedor]");
    try {
        quRotasVendedor.Close();
        QStringList sql = sqlRotas;
        if (!codigo.trimmed().isEmpty())
            sql << "where RO.focodigo = " + StrToSQL(codigo);
        quRotasVendedor.SQL = sql;
        quRotasVendedor.Open();
    } catch (const std::exception& e) {
        // As with the product lines, an abort goes on to the caller, while another error is shown
        // and ends here.
        if (OperacaoAbortada(e))
            throw;
        MostraAviso("Ocorreu um problema ao abrir dados." + QString("\n") + TratarExcecao(e));
    }
}
