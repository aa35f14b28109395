// Lines of business (RAMO), the further lines of customers and contacts (AUGC03RR) with their sub-lines, and
// the agenda (AUGC3301), additional notes (AUGC70OB) and pictures (AUGC70FT) of any record.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "partners/uObs.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <exception>
#include <memory>
#include <utility>

using namespace parceiros;

namespace {

// Statement quRamo gets when the active window has no entry in ramosPorJanela. It is assigned
// afresh at every open, so it also replaces what a previous window left there.
const QStringList sqlRamoPadrao{"select * from RAMO order by cod_ramo"};

// Line statements of the two customer windows; any other window opens every line in code order.
const std::pair<const char*, const char*> ramosPorJanela[] = {
    {"fmClienteFisica", "select Ram.* from RAMO Ram Where RAID is null or RAID in ('C','S','T')"},
    {"fmClienteJuridica", "select Ram.* from RAMO Ram Where RAID is null or RAID in ('C','J','T')"},
};

// "C" has no entry here: the RAID display handler starts from "C - Cliente" and replaces it only
// on a match, so an empty or unknown letter also reads as "C - Cliente".
const std::pair<const char*, const char*> textosRaid[] = {
    {"P", "P - Pessoas de Contato"}, {"F", "F - Fornecedor"}, {"T", "T - Todos"},
    {"J", "J - Cliente Pessoa Jurídica"}, {"S", "S - Cliente Pessoa Física"}};

// Carries no where clause; each user adds its own, by customer or by contact. The left join keeps
// a relation whose line is not in RAMO, with DESC_RAMO null.
const QStringList sqlRamoRel{"select rr.*, ra.DESC_RAMO from AUGC03RR rr",
                             "left outer join RAMO ra on ra.COD_RAMO = rr.RACODIGO"};
// The test on agCodigo holds for any numbered entry. What it provides is a where clause, so that
// the refresh statement and CarregaAgenda can append their filters with "and".
const QStringList sqlAgenda{"Select     Ag.*,    Cli.Nome as NomeCliente From AUGC3301 Ag Left Outer Join Augc0301 Cli    On (Ag.clCodigo = Cli.Codigo_Cliente) Where not(agCodigo is null) "};
const QStringList sqlObsGeral{"select * from AUGC70OB where OBCODIGO = :ObCodigo and OBID = :obId and OBSEQUENCIA = "
                              ":obSequencia"};
const QStringList sqlFoto{"select * from AUGC70FT where FTCODIGO = :ftCodigo and FTID = :ftId and FTSEQUENCIA = "
                          ":ftSequencia"};

// CommitRetaining makes the changes permanent but keeps the transaction context, so datasets open
// on it can go on being read. With no active transaction nothing happens.
void Comita(TdmGlobal& dm)
{
    if (dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.CommitRetaining();
}

} // namespace

namespace parceiros {

// Gives each query its statement, fields, update statements and handlers. Within each block the
// order matters: DefineCampos comes before the handlers that look fields up by name, and
// LigarTraceAbertura before the handlers that replace or wrap its own. The handlers keep
// references to p and to its TdmGlobal, so both must outlive the queries.
void LigarRegrasRamosAgenda(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    // ---- lines
    db::Query& r = p.quRamo;
    r.SQL = sqlRamoPadrao;
    DefineCampos(r, CamposRamo());
    MontaAtualizacao(p.usRamo, "RAMO", CamposRamo(), {"COD_RAMO"}, {"select * from RAMO where COD_RAMO = :COD_RAMO"});
    r.UpdateObject = &p.usRamo;
    // The statement is rebuilt from the active window at every open, so any SQL set on quRamo
    // beforehand is lost. With fmClienteJuridica active, for instance, the lines with RAID null,
    // C, J or T come back, in no stated order.
    r.BeforeOpen = [](db::DataSet& ds) {
        auto& q = static_cast<db::Query&>(ds);
        QStringList sql = sqlRamoPadrao;
        const QString janela = JanelaAtiva();
        for (const auto& [nome, texto] : ramosPorJanela)
            if (janela == nome)
                sql = QStringList{texto};
        q.SQL = sql;
        Log("[quRamoOpen]", "***INICIO");
        Log("[quRamoOpen]", GetSQLtextComParametros(q));
    };
    // The cursor runs up to seven rows ahead and returns, so an open ends on the first row.
    r.AfterOpen = [](db::DataSet& ds) {
        Log("[quRamoOpen]", "***FIM");
        ds.MoveBy(7);
        ds.First();
    };
    r.OnNewRecord = [](db::DataSet& ds) { ds.FieldByName("RAID").SetAsString("C"); };
    // Looks for a duplicate code on insert only; an edited line would find itself in the table.
    r.BeforePost = [&dm](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert) {
            QString achado;
            try {
                achado = dm.CarregaDado("cod_ramo", "ramo", " where cod_ramo = " + StrToSQL(ds.FieldByName("COD_RAMO").AsString()),
                                        &dm.quAux);
            } catch (const std::exception&) {
                // If the lookup itself fails, the new line must not be stored unchecked, so the
                // post is aborted; the original error is not passed on.
                throw db::EAbort();
            }
            if (!achado.isEmpty())
                MostraAviso("Código do ramo já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.",
                            true);
        }
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // The commit comes before the driver event, so the line is already permanent when the event
    // runs.
    r.AfterPost = [&dm](db::DataSet& ds) {
        Comita(dm);
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    r.AfterDelete = [&dm](db::DataSet&) { Comita(dm); };
    r.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    r.FieldByName("COD_RAMO").OnSetText = [](db::Field& f, const QString& texto) {
        bool ok = false;
        const int n = texto.trimmed().toInt(&ok);
        if (!ok)
            MostraErro("Código do ramo deve ser numérico.");
        // Codes are stored with leading zeros to three digits: "7" becomes "007" and " 12 "
        // becomes "012". A longer number such as 1234 is not cut.
        f.SetAsString(QString::number(n).rightJustified(3, '0'));
    };
    // Changes the displayed text only; the field keeps its single letter, which is what the window
    // statements filter on.
    r.FieldByName("RAID").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = "C - Cliente";
        for (const auto& [c, t] : textosRaid)
            if (f.AsString() == c)
                texto = QString::fromUtf8(t);
    };
    r.FieldByName("RACONSUMOREVENDA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "C" ? "Consumo" : f.AsString() == "R" ? "Revenda" : "";
    };
    // Any value other than "S", null included, is shown as "Não".
    r.FieldByName("RAPERGUNTARDESCONTO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "S" ? "Sim" : "Não";
    };

    // Sub-lines are rows of RAMO too, hence the same field list. The statement comes from
    // CarregarSubRamos, and no update object is attached here.
    db::Query& s = p.quSubRamo;
    DefineCampos(s, CamposRamo());
    s.BeforeOpen = [](db::DataSet& ds) {
        Log("[quSubRamoOpen]", "***INICIO");
        Log("[quSubRamoOpen]", GetSQLtextComParametros(static_cast<db::Query&>(ds)));
    };
    s.AfterOpen = [](db::DataSet& ds) {
        Log("[quSubRamoOpen]", "***FIM");
        ds.MoveBy(7);
        ds.First();
    };

    // ---- relations
    db::Query& rr = p.quRamoRel;
    rr.SQL = sqlRamoRel + QStringList{"where rr.CLCODIGO = :ClCodigo"};
    DefineCampos(rr, CamposRamoRel());
    MontaAtualizacao(p.usRamoRel, "AUGC03RR", CamposRamoRel(), {"ANCODIGO", "CLCODIGO", "RACODIGO"},
                     // the trigger draws the relation number: a new row is found again as the newest of its keys
                     {"select first 1 rr.*, ra.DESC_RAMO from AUGC03RR rr",
                      "left outer join RAMO ra on ra.COD_RAMO = rr.RACODIGO",
                      "where rr.ANCODIGO = :ANCODIGO and rr.CLCODIGO = :CLCODIGO and rr.RACODIGO = :RACODIGO",
                      "order by rr.RRCODIGO desc"});
    rr.UpdateObject = &p.usRamoRel;
    LigarTraceAbertura(rr);
    // Assigned after LigarTraceAbertura, so this is the handler in force, and it has to write the
    // closing trace line itself.
    rr.AfterOpen = [](db::DataSet& ds) {
        Log("[quRamoRelOpen]", "***FIM");
        ds.FieldByName("RRCODIGO").Required = false;   // set by the database on insert
    };
    // Tag tells whose relations are loaded: 1 for a contact, 0 for a customer. Closing falls back
    // to customer, so CarregaRelacaoRamos must set 1 after its Close.
    rr.AfterClose = [](db::DataSet& ds) { ds.Tag = 0; };
    // A relation needs an owner. Depending on Tag, that is a contact with a code of at least 1 or
    // a customer with a non-blank code; otherwise the insert is aborted before a row exists.
    rr.BeforeInsert = [&p](db::DataSet& ds) {
        const bool semDono =
            ds.Tag == 1 ? !(p.quAniversariante.Active() && !p.quAniversariante.IsEmpty() &&
                            p.quAniversariante.FieldByName("ANCODIGO").AsInteger() >= 1)
                        : !(p.quCliente.Active() && !p.quCliente.IsEmpty() &&
                            !p.quCliente.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty());
        if (semDono)
            throw db::EAbort();
    };
    // Both owner columns first get a neutral value, then the one chosen by Tag is overwritten.
    // Contact 12 gives "00000" and 12; customer "00345" gives "00345" and 0. Neither stays null,
    // which matters because the duplicate count in BeforePost compares both with "=".
    rr.OnNewRecord = [&p](db::DataSet& ds) {
        ds.FieldByName("CLCODIGO").SetAsString("00000");
        ds.FieldByName("ANCODIGO").SetAsInteger(0);
        ds.FieldByName("RRDATA").SetAsDate(QDate::currentDate());
        ds.FieldByName("RRCONTATO").SetAsString(IbUserName);
        if (ds.Tag == 1)
            ds.FieldByName("ANCODIGO").SetAsInteger(p.quAniversariante.FieldByName("ANCODIGO").AsInteger());
        else
            ds.FieldByName("CLCODIGO").SetAsString(p.quCliente.FieldByName("CODIGO_CLIENTE").AsString());
    };
    rr.BeforePost = [&dm](db::DataSet& ds) {
        if (Texto(ds, "RACODIGO").isEmpty())
            MostraErro("Ramo inválido");
        if (ds.Tag == 0 && Texto(ds, "CLCODIGO").isEmpty())
            MostraErro("Cliente inválido");
        if (ds.Tag == 1 && ds.FieldByName("ANCODIGO").AsInteger() < 1)
            MostraErro("Contato inválido");
        // Counts the stored rows with the same customer, line and contact. A new row is not yet
        // among them, so one match is a duplicate; an edited row with unchanged keys counts
        // itself, so it takes two. With one stored match, inserting warns and editing does not.
        const int n = dm.CarregaNumeroInteiro(
            "count(*)", "augc03rr",
            " where CLCODIGO = " + StrToSQL(ds.FieldByName("CLCODIGO").AsString()) + " and RACODIGO = " +
                StrToSQL(ds.FieldByName("RACODIGO").AsString()) + " and ANCODIGO = " +
                QString::number(ds.FieldByName("ANCODIGO").AsInteger()));
        if ((ds.State() == db::DataSetState::dsInsert && n > 0) || (ds.State() == db::DataSetState::dsEdit && n > 1))
            MostraAviso("Informação: Ramo já cadastrado para o Cliente e/ou Contato.");
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // Refresh runs the select of usRamoRel, which brings in the RRCODIGO drawn by the database and
    // the joined description before the driver event sees the row.
    rr.AfterPost = [&dm](db::DataSet& ds) {
        Comita(dm);
        ds.Refresh();
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    rr.AfterDelete = [&dm](db::DataSet&) { Comita(dm); };
    // DESC_RAMO belongs to the joined table, so it is filled by hand here to show the right text
    // before the row is posted and refreshed. An empty code returns early, without a lookup.
    rr.FieldByName("RACODIGO").OnChange = [&dm](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        const QString descricao = dm.CarregaDado("DESC_RAMO", "RAMO", " where COD_RAMO = " + StrToSQL(codigo), &dm.quTmp);
        if (descricao.isEmpty())
            MostraAviso("Ramo não cadastrado!", true);
        f.Owner().FieldByName("DESC_RAMO").SetAsString(descricao);
    };
    // The seller is optional: a blank code passes unchecked, any other must be found in AUGC0501.
    rr.FieldByName("FOCODIGO").OnChange = [&dm](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (!codigo.isEmpty() && dm.ContadorDados("fCod", "AUGC0501", codigo) == 0)
            MostraAviso("Vendedor não cadastrado", true);
    };
    rr.FieldByName("RRDATA").OnSetText = [&dm](db::Field& f, const QString& t) { dm.ValidaData(f, t); };

    // ---- agenda, notes, pictures
    db::Query& a = p.quAgenda;
    a.SQL = sqlAgenda;
    DefineCampos(a, CamposAgenda());
    a.FieldByName("AGHORA").DisplayFormat = "HH:MM";
    // The refresh statement is the list statement narrowed to one key, so a refreshed row also
    // carries NomeCliente.
    MontaAtualizacao(p.usAgenda, "AUGC3301", CamposAgenda(), {"AGCODIGO"},
                     sqlAgenda + QStringList{" and Ag.AGCODIGO = :AGCODIGO"});
    a.UpdateObject = &p.usAgenda;
    LigarTraceAbertura(a);
    // Tag decides the kind of entry: 1 gives "V", 2 gives "F", anything else "A". Only "V" also
    // gets a weekday and, if quPrestador has a row, its code as the seller, which CarregaAgenda
    // can filter on.
    a.OnNewRecord = [&p](db::DataSet& ds) {
        if (ds.Tag == 1) {
            ds.FieldByName("AGID").SetAsString("V");
            ds.FieldByName("AGDIASEMANA").SetAsString("2");
            if (p.quPrestador.Active() && !p.quPrestador.IsEmpty())
                ds.FieldByName("FOCODIGOVENDEDOR").SetAsString(p.quPrestador.FieldByName("FCOD").AsString());
        } else {
            ds.FieldByName("AGID").SetAsString(ds.Tag == 2 ? "F" : "A");
        }
    };
    // The number is one above the highest in the table, so after 41 comes 42. It is taken at the
    // post and not on the new row, so AGCODIGO must not be relied on before then; a value set
    // earlier is overwritten.
    a.BeforePost = [&dm](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("AGCODIGO").SetAsInteger(int(dm.CarregaNumero("max(agCodigo)", "AUGC3301", "")) + 1);
    };
    a.AfterPost = [&dm](db::DataSet&) { Comita(dm); };
    a.AfterDelete = [&dm](db::DataSet&) { Comita(dm); };
    a.FieldByName("AGDATA").OnSetText = [&dm](db::Field& f, const QString& t) { dm.ValidaData(f, t); };
    // "D" is displayed as blank; other values are translated through the DIASEMANA list.
    a.FieldByName("AGDIASEMANA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "D" ? QString() : RetornaSituacaoEquivalente(f.AsString(), "DIASEMANA");
    };
    // Keeps the joined customer name in step with the code while the entry is being edited.
    a.FieldByName("CLCODIGO").OnChange = [&dm](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("NOMECLIENTE").SetAsString(
                dm.CarregaDado("nome", "augc0301", " where codigo_cliente = " + StrToSQL(f.AsString())));
    };

    db::Query& o = p.quObsGeral;
    o.SQL = sqlObsGeral;
    DefineCampos(o, CamposObsGeral());
    MontaAtualizacao(p.usObsGeral, "AUGC70OB", CamposObsGeral(), {"OBCODIGO", "OBID", "OBSEQUENCIA"},
                     {"select * from AUGC70OB where OBCODIGO = :OBCODIGO and OBID = :OBID and OBSEQUENCIA = :OBSEQUENCIA"});
    o.UpdateObject = &p.usObsGeral;
    LigarTraceAbertura(o);
    // the notes are committed by whoever edits them
    o.AfterPost = [&dm](db::DataSet& ds) {
        dm.GravaLog(IbUserName, "Alterou Observação Adicional ID: " + ds.FieldByName("OBID").AsString(),
                    "Chave:" + ds.FieldByName("OBCODIGO").AsString() + " Seq " + ds.FieldByName("OBSEQUENCIA").AsString(),
                    "AUGC70OB", QDate::currentDate(), QTime::currentTime());
    };
    // The key is saved before the delete, because afterwards the cursor is no longer on that row.
    // sAuxiliarExclusao is shared with the linked customers, so it holds the last delete begun in
    // either place.
    o.BeforeDelete = [](db::DataSet& ds) {
        sAuxiliarExclusao = "ID: " + ds.FieldByName("OBID").AsString() + " Chave: " + ds.FieldByName("OBCODIGO").AsString() +
                            " Seq: " + ds.FieldByName("OBSEQUENCIA").AsString();
    };
    o.AfterDelete = [&dm](db::DataSet&) {
        dm.GravaLog(IbUserName, "Deletou Observação Adicional ", sAuxiliarExclusao, "AUGC70OB", QDate::currentDate(),
                    QTime::currentTime());
    };

    db::Query& f = p.quFoto;
    f.SQL = sqlFoto;
    DefineCampos(f, CamposFoto());
    MontaAtualizacao(p.usFoto, "AUGC70FT", CamposFoto(), {"FTCODIGO", "FTID", "FTSEQUENCIA"},
                     {"select * from AUGC70FT where FTCODIGO = :FTCODIGO and FTID = :FTID and FTSEQUENCIA = :FTSEQUENCIA"});
    f.UpdateObject = &p.usFoto;
    LigarTraceAbertura(f);
    // The trace handler is copied before being replaced and is called last, so the log shows the
    // statement that is really opened.
    const auto traceFoto = f.BeforeOpen;
    f.BeforeOpen = [traceFoto](db::DataSet& ds) {
        auto& q = static_cast<db::Query&>(ds);
        if (q.SQL != sqlFoto) {
            // the parameters' values survive the statement being set back
            const QString codigo = q.GetParams().FindParam("ftCodigo") ? q.ParamByName("ftCodigo").AsString() : QString();
            q.SQL = sqlFoto;
            q.ParamByName("ftCodigo").SetAsString(codigo);
        }
        traceFoto(ds);
    };
}

} // namespace parceiros

// Loads the further lines of one owner, with the contact taking precedence: for customer "00012"
// and contact 7 only contact 7 is used. With neither, quRamoRel stays closed. Tag is left matching
// the owner, because the insert and post rules of quRamoRel read it.
void TdmParceiros::CarregaRelacaoRamos(const QString& cliente, int contato)
{
    TraceScope t("[TdmGlobal.CarregaRelacaoRamos]");
    quRamoRel.Close();
    if (contato > 0) {
        // The statement must be assigned before its parameter is set, since the parameter name
        // differs between the contact and the customer form.
        quRamoRel.SQL = sqlRamoRel + QStringList{"where rr.ANCODIGO = :AnCodigo"};
        quRamoRel.Tag = 1;
        quRamoRel.ParamByName("AnCodigo").SetAsInteger(contato);
        quRamoRel.Open();
        quRamoRel.Tag = 1;
        return;
    }
    if (cliente.trimmed().isEmpty())
        return;
    quRamoRel.SQL = sqlRamoRel + QStringList{"where rr.CLCODIGO = :ClCodigo"};
    quRamoRel.ParamByName("ClCodigo").SetAsString(cliente);
    quRamoRel.Open();
    quRamoRel.Tag = 0;
}

// Opens the sub-lines of one parent line. For a blank parent, or after a database error, quSubRamo
// is left without an open result and the method still returns normally, so callers should test
// whether it is active.
void TdmParceiros::CarregarSubRamos(const QString& pai)
{
    TraceScope t("[TdmGlobal.CarregarSubRamos]");
    quSubRamo.Close();
    if (pai.trimmed().isEmpty())
        return;
    try {
        quSubRamo.SQL = {"Select * From ramo where RACODRAMOPAI <> '' ", " and RACODRAMOPAI = " + StrToSQL(pai)};
        quSubRamo.Open();
    } catch (const std::exception& e) {
        // An abort is not an error to report; it goes on to the caller, while other exceptions end
        // in the log and a message.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.CarregarSubRamos", e);
        MostraAviso("Não foi possível abrir os dados de SubRamos." + QString("\r") + TratarExcecao(e));
    }
}

// Seller and kind are optional and blank values add no condition. Errors on opening are not caught
// here and reach the caller.
void TdmParceiros::CarregaAgenda(const QString& vendedor, const QString& tipo, const QString& data)
{
    TraceScope t("[TdmGlobal.CarregaAgenda]");
    quAgenda.Close();
    QStringList sql = sqlAgenda;
    if (!vendedor.trimmed().isEmpty())
        sql << "and Ag.foCodigoVendedor= " + StrToSQL(vendedor);
    if (!tipo.trimmed().isEmpty())
        sql << "and ag.AGID= " + StrToSQL(tipo);
    // Unlike the two filters above, the date goes to AdicionaFiltro even when blank, and what that
    // returns is appended as it is.
    sql << dm_.AdicionaFiltro("Ag.agData", data, data, db::FieldType::ftDate, "I");
    sql << "Order by Ag.agData Desc";
    quAgenda.SQL = sql;
    quAgenda.Open();
}

// Edits one text column of the given dataset in a modal window. The changes go through
// SalvarAlteracoes however the window was closed, since the result of ShowModal is not looked at.
void TdmParceiros::InserirObservacaoMemo(db::DataSet& ds, int limite, const QString& coluna, const QString& titulo,
                                         bool fechar)
{
    TraceScope t("[TdmGlobal.InserirObservacaoMemo]");
    {
        // The inner block destroys the window, which is bound to ds, before the dataset is saved
        // and perhaps closed.
        auto d = std::make_unique<TfmObservacao>();
        if (!titulo.isEmpty())
            d->setWindowTitle(titulo);
        d->Vincula(ds, coluna, limite);
        d->ShowModal();
    }
    dm_.SalvarAlteracoes(ds);
    if (fechar)
        ds.Close();
}

// Finds the note with the given code, kind and sequence, creates it if there is none, then hands
// it to InserirObservacaoMemo. The query passed in loses its own statement and is closed at the
// end, so it should not be one whose rows the caller still needs.
void TdmParceiros::InserirObservacaoAdicional(const QString& coluna, const QString& codigo, const QString& tipo,
                                              int sequencia, db::DataSet& notas, bool oferecerUltima, int limite,
                                              const QString& titulo)
{
    TraceScope t("[TdmGlobal.InserirObservacaoAdicional]");
    // A dataset that is not a db::Query has no statement to set, so the call ends without a
    // message.
    auto* q = dynamic_cast<db::Query*>(&notas);
    if (!q)
        return;
    q->Close();
    q->SQL = sqlObsGeral;
    q->ParamByName("ObCodigo").SetAsString(codigo);
    q->ParamByName("obId").SetAsString(tipo);
    q->ParamByName("obSequencia").SetAsInteger(sequencia);
    try {
        q->Open();
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        MostraAviso("Não foi possível localizar observação.\r" + TraduzirExcecao(e));
        return;
    }
    if (q->IsEmpty()) {
        QString ultima;
        // "Last" means the highest OBCODIGO with the same kind and sequence, whichever record it
        // belongs to: of notes on "00010" and "00020", the text of "00020" is offered.
        if (oferecerUltima && MostraPergunta("Deseja carregar última observação digitada?", {"Sim", "Não"}) == "Sim")
            ultima = dm_.CarregaDado("first 1 OBTEXTO", "AUGC70OB",
                                     " where OBID = " + StrToSQL(tipo) + " and OBSEQUENCIA = " +
                                         QString::number(sequencia) + " order by OBCODIGO desc");
        q->Append();
        q->FieldByName("OBCODIGO").SetAsString(codigo);
        q->FieldByName("OBID").SetAsString(tipo);
        q->FieldByName("OBSEQUENCIA").SetAsInteger(sequencia);
        if (!ultima.isEmpty())
            q->FieldByName(coluna).SetAsString(ultima);
        // The new note is posted before the editor opens, so the editor works on an existing row
        // in both cases. This post also runs the AfterPost log of quObsGeral when that is the
        // query passed.
        q->Post();
    }
    InserirObservacaoMemo(*q, limite, coluna, titulo, true);
}
