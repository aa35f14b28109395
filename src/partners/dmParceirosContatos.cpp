// Business contacts (CADCOM) and personal contacts (AUGC3701): defaults by origin, the checks and numbering
// before saving, the audit rows, the customer's name and phones on a code change, the CPF check and
// duplicate question, the kind and category texts and the address of the linked party.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <utility>

using namespace parceiros;

namespace {

// Codes and display texts of the contact types. The ANTIPO handler searches this list before table
// AUGC72ID, so a row here wins over a table row with the same code. The accented texts are read
// with fromUtf8, so the source must stay in UTF-8.
const std::pair<const char*, const char*> tiposContato[] = {
    {"F", "F - Funcionário"}, {"C", "C - Comprador"},  {"P", "P - Pessoal"},         {"G", "G - Gerência"},
    {"D", "D - Direção"},     {"E", "E - Empresa"},    {"S", "S - Sócio"},           {"O", "O - Outros"},
    {"V", "V - Vendedor"},    {"N", "N - Financeiro"}, {"L", "L - Local de Entrega"}, {"W", "W - Newsletter"},
    {"1", "1 - Local de Cobrança"}, {"R", "R - Retirada de Equipamentos"},
};

// Used in both directions, code to text for display and text to code on input, so both the codes
// and the texts must stay unique.
const std::pair<const char*, const char*> categoriasVinculo[] = {
    {"F", "Fornecedor"}, {"C", "Cliente"}, {"U", "Funcionário"}, {"N", "Newsletter"}, {"O", "Outros"}};

int ProximaSequencia(TdmGlobal& dm, const QString& codigo)
{
    // Numbers run separately for each cod_cli: if the highest sequencia of a code is 7, the next
    // is 8. Deleting contact 8 makes that number available again, because only the current maximum
    // counts.
    return dm.MaximoDado("sequencia", "cadcom", "cod_cli", codigo) + 1;
}

} // namespace

namespace parceiros {

// Attaches the event handlers of both datasets and of the fields that need their own. The lambdas
// hold p and its TdmGlobal by reference, so both must outlive the handlers.
void LigarRegrasContatos(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    db::Query& c = p.quContato;
    c.OnNewRecord = [&p](db::DataSet& ds) { p.quContatoNewRecord(ds); };
    c.BeforePost = [&p](db::DataSet& ds) { p.quContatoBeforePost(ds); };
    c.AfterPost = [&p](db::DataSet& ds) { p.quContatoAfterPost(ds); };
    c.BeforeDelete = [&p](db::DataSet& ds) { p.quContatoBeforeDelete(ds); };
    c.AfterDelete = [&p](db::DataSet& ds) { p.quContatoAfterDelete(ds); };
    c.AfterScroll = [](db::DataSet& ds) {
        TraceScope t("[quContatoAfterScroll]");
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    // The handlers capture only dm. The loop variable is used just to find the field, so both
    // dates share the same rule.
    for (const char* d : {"DATA_SOLICITADA", "DATA_VISITA"})
        c.FieldByName(d).OnSetText = [&dm](db::Field& f, const QString& t) { dm.ValidaData(f, t); };
    for (const char* h : {"HORA_SOLICITADA", "HORA_VISITA"})
        c.FieldByName(h).OnSetText = [&dm](db::Field& f, const QString& t) { dm.ValidaHora(f, t); };
    c.FieldByName("COD_CLI").OnChange = [&dm](db::Field& f) {
        TraceScope t("[quContatoCOD_CLIChange]");
        db::DataSet& ds = f.Owner();
        const QString codigo = f.AsString().trimmed();
        // A saved contact moved to another code takes the next number of that code: contact 3
        // moved to a customer whose highest is 7 becomes 8. A record being inserted is not
        // numbered here; quContatoBeforePost does that.
        if (ds.State() == db::DataSetState::dsEdit)
            ds.FieldByName("SEQUENCIA").SetAsInteger(ProximaSequencia(dm, f.AsString()));
        // An emptied code leaves the name and phones already in the record as they were.
        if (codigo.isEmpty())
            return;
        // The lookup uses the code exactly as typed; the trimmed copy serves only the emptiness
        // test.
        const QString condicao = " where codigo_cliente = " + StrToSQL(f.AsString());
        ds.FieldByName("NOME").SetAsString(dm.CarregaDado("nome", "augc0301", condicao));
        ds.FieldByName("TELEFONE1").SetAsString(dm.CarregaDado("TELEFONE1", "augc0301", condicao));
        ds.FieldByName("TELEFONE2").SetAsString(dm.CarregaDado("TELEFONE2", "augc0301", condicao));
    };

    db::Query& a = p.quAniversariante;
    a.OnNewRecord = [&p](db::DataSet& ds) { p.quAniversarianteNewRecord(ds); };
    a.BeforePost = [&p](db::DataSet& ds) { p.quAniversarianteBeforePost(ds); };
    a.AfterPost = [&p](db::DataSet& ds) { p.quAniversarianteAfterPost(ds); };
    a.BeforeDelete = [&p](db::DataSet& ds) { p.quAniversarianteBeforeDelete(ds); };
    a.AfterDelete = [&p](db::DataSet& ds) { p.quAniversarianteAfterDelete(ds); };
    a.OnCalcFields = [&p](db::DataSet& ds) { p.quAniversarianteCalcFields(ds); };
    a.FieldByName("ANDATA").OnSetText = [&dm](db::Field& f, const QString& t) { dm.ValidaData(f, t); };
    // Changes only the displayed text; the field keeps the code. "F" shows as "F - Funcionário",
    // an empty code shows nothing, and a code outside the fixed list is looked up in AUGC72ID
    // among the rows with IDID 'T'.
    a.FieldByName("ANTIPO").OnGetText = [&dm](db::Field& f, QString& texto, bool) {
        const QString codigo = f.AsString();
        texto.clear();
        if (codigo.isEmpty())
            return;
        for (const auto& [c, t] : tiposContato)
            if (codigo == c) {
                texto = QString::fromUtf8(t);
                return;
            }
        texto = dm.CarregaDado("IDTEXTO", "AUGC72ID", " where IDID = 'T' and IDCARACTER = " + StrToSQL(codigo));
    };
    // Clearing the text first makes an unknown or empty code show as blank.
    a.FieldByName("ANVINCULOCATEGORIA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto.clear();
        for (const auto& [c, t] : categoriasVinculo)
            if (f.AsString() == c)
                texto = QString::fromUtf8(t);
    };
    // Accepts either the text or the code, so "Fornecedor" and "F" both store F. Input that
    // matches neither leaves the stored value unchanged.
    a.FieldByName("ANVINCULOCATEGORIA").OnSetText = [](db::Field& f, const QString& texto) {
        for (const auto& [c, t] : categoriasVinculo)
            if (texto == QString::fromUtf8(t) || texto == c)
                f.SetAsString(c);
    };
    // A number that VerCpf rejects is not stored, and the field keeps its previous value.
    a.FieldByName("ANCPF").OnSetText = [&dm](db::Field& f, const QString& texto) {
        if (dm.VerCpf(texto))
            f.SetAsString(texto);
    };
    a.FieldByName("FOCODIGO").OnChange = [&dm](db::Field& f) {
        f.Owner().FieldByName("FNOME").SetAsString(
            dm.CarregaDado("fnome", "augc0501", "Where fcod = " + StrToSQL(f.AsString())));
    };
}

} // namespace parceiros

// ---------------------------------------------------------------- business contacts
void TdmParceiros::quContatoNewRecord(db::DataSet& ds)
{
    TraceScope t("[quContatoNewRecord]");
    // The clock is read once, so the request and visit fields start with identical values.
    const QDate hoje = QDate::currentDate();
    const QTime agora = QTime::currentTime();
    ds.FieldByName("DATA_SOLICITADA").SetAsDate(hoje);
    ds.FieldByName("DATA_VISITA").SetAsDate(hoje);
    ds.FieldByName("HORA_SOLICITADA").SetValue(agora);
    ds.FieldByName("HORA_VISITA").SetValue(agora);
    ds.FieldByName("CTUSUARIOINSERCAO").SetAsString(IbUserName);
    t("quContato.tag=" + QString::number(ds.Tag));
    // Tag tells which kind of party the dataset serves: 1 takes the code from quPrestador, any
    // other value from quCliente. quContatoBeforePost derives IDORIGEM from the same Tag.
    if (ds.Tag == 1) {
        if (quPrestador.Active() && !quPrestador.IsEmpty())
            ds.FieldByName("COD_CLI").SetAsString(quPrestador.FieldByName("FCOD").AsString());
        return;
    }
    if (quCliente.Active() && !quCliente.IsEmpty())
        ds.FieldByName("COD_CLI").SetAsString(quCliente.FieldByName("CODIGO_CLIENTE").AsString());
    // Undoes the default set above, so only records of Tag 1 start with a request date.
    ds.FieldByName("DATA_SOLICITADA").Clear();
}

void TdmParceiros::quContatoBeforePost(db::DataSet& ds)
{
    TraceScope t("[quContatoBeforePost]");
    ds.FieldByName("CTUSUARIO").SetAsString(IbUserName);
    // With this parameter at "S" contacts can be added but not changed: any state other than
    // insert brings up the message.
    if (Empresa("CLCONTATORESTRITO") == "S" && ds.State() != db::DataSetState::dsInsert)
        MostraAviso("Não é possível alterar registro", true);
    // Tag 1 gives F, 2 gives O, and any other value, 0 included, gives C. It is set again at each
    // save, so the origin follows the dataset's current Tag.
    ds.FieldByName("IDORIGEM").SetAsString(ds.Tag == 1 ? "F" : ds.Tag == 2 ? "O" : "C");
    if (Texto(ds, "COD_CLI").isEmpty())
        MostraAviso("Cliente/Fornecedor não informada. Gravação abortada!", true);
    // Covers both a null field and one holding a date that is not valid. DATA_SOLICITADA is not
    // checked, since quContatoNewRecord leaves it empty for customers.
    if (ds.FieldByName("DATA_VISITA").IsNull() || !ds.FieldByName("DATA_VISITA").AsDate().isValid())
        MostraAviso("Data do Contato não informada. Gravação abortada!", true);
    // Only a missing number is filled in, so an existing contact keeps its own. This comes after
    // the COD_CLI check because the numbering is counted per code.
    if (ds.FieldByName("SEQUENCIA").IsNull())
        ds.FieldByName("SEQUENCIA").SetAsInteger(ProximaSequencia(dm_, ds.FieldByName("COD_CLI").AsString()));
    // With "R" the seller is the AUGC0501 record whose FOUSUARIO is the logged-in user in upper
    // case, and it replaces any seller typed in. If no record matches, the typed seller stays.
    if (Empresa("PVUSUARIOVENDEDOR") == "R") {
        const QString vendedor = dm_.CarregaDado("FCOD", "AUGC0501", " where FOUSUARIO = " + StrToSQL(IbUserName.toUpper()));
        if (!vendedor.isEmpty())
            ds.FieldByName("VENDEDOT").SetAsString(vendedor);
    }
    // Checked after the steps above, so that values filled in by this method, such as SEQUENCIA
    // and VENDEDOT, count as present.
    dm_.AvisaCamposObrigatorio(ds, true);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmParceiros::quContatoAfterPost(db::DataSet& ds)
{
    // The commit comes before the audit call, so a failure while logging cannot undo the saved
    // contact. CommitRetaining keeps the transaction context open for the datasets that use it.
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName,
                 "Alterou Contato nº " + ds.FieldByName("SEQUENCIA").DisplayText() + " Cliente " +
                     ds.FieldByName("COD_CLI").DisplayText(),
                 "Vendedor " + ds.FieldByName("VENDEDOT").AsString(), "CADCOM", QDate::currentDate(),
                 QTime::currentTime());
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmParceiros::quContatoBeforeDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // Kept now because the row is gone when quContatoAfterDelete writes the audit entry. Code,
    // sequence and seller are joined as in "00012/3/00045". The personal contacts use the same
    // member, so it is valid only until the next delete in either dataset.
    sCodigoExcluido = ds.FieldByName("COD_CLI").AsString() + "/" + ds.FieldByName("SEQUENCIA").AsString() + "/" +
                      ds.FieldByName("VENDEDOT").AsString();
}

void TdmParceiros::quContatoAfterDelete(db::DataSet& ds)
{
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName, "Deletou Contato ", sCodigoExcluido, "CADCOM", QDate::currentDate(), QTime::currentTime());
    DrvDevVerificarEvento(ds, "AFTERDELETE");
}

// ---------------------------------------------------------------- personal contacts
void TdmParceiros::quAniversarianteNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarFloatField(ds);
    ds.FieldByName("ANTIPOENDERECO").SetAsString("Rua");
    // RDB$DATABASE holds exactly one row, so the generator advances once per new record.
    // Generators work outside transactions, so the number of a cancelled record is not given out
    // again.
    ds.FieldByName("ANCODIGO").SetAsInteger(
        dm_.CarregaNumeroInteiro("gen_id(GEN_ANCODIGO, 1)", "RDB$DATABASE", "", &dm_.quAux));
}

void TdmParceiros::ContatoPessoalValidaCPFCadastrado()
{
    TraceScope t("[TdmGlobal.ContatoPessoalValidaCPFCadastrado]");
    db::DataSet& ds = quAniversariante;
    const QString cpf = ds.FieldByName("ANCPF").AsString();
    // The second test catches a field that holds only the empty CPF mask, which trimming does not
    // reduce to nothing.
    if (cpf.trimmed().isEmpty() || cpf == "   .   .   -  ")
        return;
    // Excludes the record being saved, which would otherwise be reported as its own duplicate.
    // This relies on ANCODIGO being set as soon as the record is created.
    const QString condicao = " where ANCPF = " + StrToSQL(cpf) + " and ANCODIGO <> " +
                             QString::number(ds.FieldByName("ANCODIGO").AsInteger());
    if (dm_.CarregaNumeroInteiro("count(*)", "AUGC3701", condicao) <= 0)
        return;
    // The coalesce calls matter because joining a null in SQL makes the whole result null, and a
    // contact without name or customer would vanish from the list.
    sAuxiliarGeral = dm_.CarregaVariosDados("ANCODIGO || '  -  ' || coalesce(ANNOME,'') || ' - Código Cliente:' || "
                                            "coalesce(ANVINCULOCODIGO,'')",
                                            "AUGC3701", condicao + " order by ANCODIGO", nullptr, "\r");
    // Duplicates are allowed once confirmed. Any answer other than "Sim" throws inside BeforePost,
    // so the record is not written.
    if (MostraPergunta("Contato Pessoal já cadastrado. Tem certeza de que deseja continuar?\rCadastros:\r" + sAuxiliarGeral,
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
}

void TdmParceiros::quAniversarianteBeforePost(db::DataSet& ds)
{
    // The duplicate question comes first, so the BEFOREPOST event is not reached when the user
    // declines.
    ContatoPessoalValidaCPFCadastrado();
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmParceiros::quAniversarianteAfterPost(db::DataSet& ds)
{
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName, "Alterou Aniversariante " + ds.FieldByName("ANNOME").AsString(),
                 "Data Nasc.:" + ds.FieldByName("ANDATA").AsString(), "AUGC3701", QDate::currentDate(),
                 QTime::currentTime());
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmParceiros::quAniversarianteBeforeDelete(db::DataSet& ds)
{
    // Kept for the audit row written after the delete, when the fields no longer show this record.
    sCodigoExcluido = ds.FieldByName("ANCODIGO").AsString() + "/" + ds.FieldByName("ANNOME").AsString();
}

void TdmParceiros::quAniversarianteAfterDelete(db::DataSet&)
{
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName, "Deletou Aniversariante", "Cód./Nome:" + sCodigoExcluido, "AUGC3701", QDate::currentDate(),
                 QTime::currentTime());
}

void TdmParceiros::quAniversarianteCalcFields(db::DataSet& ds)
{
    // The three lists match by position: index 3 fills VIUF from CLIESTADO or FORNESTADO. A new
    // column must go into all three at the same place, and the loop limit must grow with them.
    static const char* const destino[] = {"VIENDERECO", "VIBAIRRO", "VICIDADE", "VIUF", "VICEP"};
    static const char* const cliente[] = {"CLIENDERECO", "CLIBAIRRO", "CLICIDADE", "CLIESTADO", "CLICEP"};
    static const char* const fornecedor[] = {"FORNENDERECO", "FORNBAIRRO", "FORNCIDADE", "FORNESTADO", "FORNCEP"};
    const QString categoria = ds.FieldByName("ANVINCULOCATEGORIA").AsString();
    // Only customers (C) and suppliers (F) have an address to show; for other categories the
    // method ends without setting the address fields.
    const char* const* origem = categoria == "C" ? cliente : categoria == "F" ? fornecedor : nullptr;
    if (!origem)
        return;
    for (int i = 0; i < 5; ++i)
        ds.FieldByName(destino[i]).SetAsString(ds.FieldByName(origem[i]).AsString());
}
