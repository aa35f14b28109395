// The partners' part of the data module: its datasets with their statements and fields, the loaders and
// the helpers the record files share.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uServicosPesquisa.h"
#include "platform/db/Errors.h"
#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// Builds, wires and reloads the partner datasets, which share one connection and one transaction.
// A factory registered at program start creates TdmParceiros. DataModuleCreate then gives datasets
// their statements, fields and update statements, binds the rules, and finally publishes loaders
// and dataset pointers to the rest of the system. The loaders replace a dataset's SQL and reopen
// it, so the statement left by one load is the one the next starts from. The pointer below names
// the first live instance; that instance alone publishes the services, and its destructor
// withdraws them.
TdmParceiros* dmParceiros = nullptr;

namespace parceiros {

namespace {

// A column that keeps a date as text under a date mask ("!99/99/99;1;_", "!99/99/9999;1;_").
bool DataComoTexto(const QString& mascara)
{
    // Only the part before the first semicolon is the mask proper, so "!99/99/99;1;_" is compared
    // as "99/99/99".
    const QString m = mascara.section(';', 0, 0).remove('!');
    return m == "99/99/99" || m == "99/99/9999";
}

// The typed text must be a day of the calendar ("11/22/23" is refused, the old value kept); empty or the bare
// mask means no date. Two-digit years as the rest of the system reads them.
void ValidaDataTexto(db::Field& campo)
{
    const QString texto = campo.AsString().trimmed();
    // An untouched mask such as "  /  /  " is blank once the slashes are gone, so clearing the
    // date passes without an error.
    if (QString(texto).remove('/').trimmed().isEmpty())
        return;
    // Exactly three parts are needed: with any other count okAno stays false and the text is
    // refused below.
    const QStringList p = texto.split('/');
    bool okDia = false, okMes = false, okAno = false;
    int ano = p.size() == 3 ? p[2].trimmed().toInt(&okAno) : 0;
    // The pivot is 50: "49" becomes 2049 and "50" becomes 1950, while a four-digit year is kept as
    // typed.
    if (okAno && p[2].trimmed().size() <= 2)
        ano += ano < 50 ? 2000 : 1900;
    // value() gives an empty string for a part that is not there, so a short text fails the
    // conversion instead of reading past the list.
    const int dia = p.value(0).trimmed().toInt(&okDia), mes = p.value(1).trimmed().toInt(&okMes);
    // QDate checks the month's length and leap years too: "29/02/23" is refused, "29/02/24"
    // accepted. Throwing from the validation handler is what stops the new value.
    if (!okDia || !okMes || !okAno || !QDate(ano, mes, dia).isValid())
        throw db::EDatabaseError(QString::fromUtf8("'%1' não é uma data válida para o campo '%2'. Informe dia, mês e ano.")
                                     .arg(texto, campo.DisplayLabel));
}

} // namespace

// Creates one field per definition, in list order. The same list normally goes to MontaAtualizacao
// as well, so a change to a definition affects both the fields and the written columns.
void DefineCampos(db::DataSet& ds, const std::vector<CampoDef>& campos)
{
    for (const CampoDef& c : campos) {
        // A calculated field is created as such because no column of the statement supplies its
        // value.
        db::Field& f = ds.AddField(c.nome, c.tipo, c.tamanho,
                                   (c.opcoes & Calculado) ? db::FieldKind::fkCalculated : db::FieldKind::fkData);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.opcoes & Obrigatorio;
        f.EditMask = QString::fromUtf8(c.mascara);
        f.DisplayFormat = QString::fromUtf8(c.formato);
        // Runs after the definition's own format was applied, so dates and times take these fixed
        // formats whatever the definition says. Text fields get the date check only when their
        // mask is a date mask.
        if (f.DataType == db::FieldType::ftDate)
            f.DisplayFormat = "dd/mm/yy";
        else if (f.DataType == db::FieldType::ftTime)
            f.DisplayFormat = "hh:mm";
        else if (f.DataType == db::FieldType::ftString && DataComoTexto(f.EditMask))
            f.OnValidate = ValidaDataTexto;
    }
}

// Builds the statements that write a row back. With table T, stored fields A and B and key A, it
// yields "insert into T (A, B) values (:A, :B)", "update T set A = :A, B = :B where A = :OLD_A"
// and "delete from T where A = :OLD_A". The refresh statement is taken as given.
void MontaAtualizacao(db::UpdateSQL& u, const QString& tabela, const std::vector<CampoDef>& campos,
                      const QStringList& chave, const QStringList& refresh, const QStringList& extrasInsercao)
{
    QStringList colunas, valores, atribuicoes, chaveAntiga;
    for (const CampoDef& c : campos) {
        // Calculated fields and those that come from joined tables or are otherwise marked
        // NaoGravado must stay out, since the table written here would have no such column to
        // receive them.
        if (c.opcoes & (Calculado | NaoGravado))
            continue;
        colunas << c.nome;
        valores << QString(":") + c.nome;
        atribuicoes << QString("%1 = :%1").arg(c.nome);
    }
    // These names go into the insert only, not the update. A name that is also a stored field in
    // campos would appear twice in the column list.
    for (const QString& e : extrasInsercao) {
        colunas << e;
        valores << ":" + e;
    }
    // The where clause compares the key as it was read, while the set clause carries the new one,
    // so an edit that changes the key still finds its row.
    for (const QString& k : chave)
        chaveAntiga << QString("%1 = :OLD_%1").arg(k);
    u.InsertSQL = {"insert into " + tabela + " (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    u.ModifySQL = {"update " + tabela + " set " + atribuicoes.join(", "), "where " + chaveAntiga.join(" and ")};
    u.DeleteSQL = {"delete from " + tabela, "where " + chaveAntiga.join(" and ")};
    u.RefreshSQL = refresh;
}

// Gives an empty string both when the parameter is blank and when the global data module does not
// exist, so callers cannot tell the two apart.
QString Empresa(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// An empty or non-numeric parameter gives 0, because toInt returns 0 when it cannot convert.
int EmpresaInteiro(const QString& campo) { return Empresa(campo).trimmed().toInt(); }

QString Texto(db::DataSet& ds, const QString& campo) { return ds.FieldByName(campo).AsString().trimmed(); }

QString JanelaAtiva()
{
    // There is no active window while another application has the focus; the name is then empty.
    const QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
}

// The three handlers are assigned, not chained: whatever the dataset had in BeforeOpen, AfterOpen
// or BeforeClose is replaced. Call it before binding rules that use those events.
void LigarTraceAbertura(db::Query& q)
{
    q.BeforeOpen = [](db::DataSet& ds) {
        const QString tag = "[" + ds.Name + "Open]";
        Log(tag, "***INICIO");
        if (auto* query = dynamic_cast<db::Query*>(&ds))
            Log(tag, GetSQLtextComParametros(*query));
    };
    q.AfterOpen = [](db::DataSet& ds) { Log("[" + ds.Name + "Open]", "***FIM"); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
}

} // namespace parceiros

using namespace parceiros;

// This accessor and the three after it each hold one service as a function-local static, created
// on first use and so usable during static initialization. The returned reference lets one module
// assign the function and another call it. It starts empty, and calling an empty std::function
// throws std::bad_function_call, so test it first.
std::function<void(const QString& cliente)>& ServicoGeraCreditoCliente()
{
    static std::function<void(const QString& cliente)> f;
    return f;
}

std::function<void(const QString&, const QString&, bool)>& ServicoContaCaixaCliente()
{
    static std::function<void(const QString&, const QString&, bool)> f;
    return f;
}

// The five strings are passed by non-const reference, so the service can hand values back through
// them as well as read them.
std::function<bool(QString&, QString&, QString&, QString&, QString&)>& ServicoSelecionaCEP()
{
    static std::function<bool(QString&, QString&, QString&, QString&, QString&)> f;
    return f;
}

std::function<void(const QString&, const QString&)>& ServicoNotaFiscalParceiro()
{
    static std::function<void(const QString&, const QString&)> f;
    return f;
}

namespace {

// The initializer runs during static initialization, for its side effect of registering the
// factory; the value true itself carries nothing.
const bool parteRegistrada = [] {
    RegistrarParteDataModule("Parceiros", [](TdmGlobal& dm) { return std::make_unique<TdmParceiros>(dm); });
    return true;
}();

// For statements without parameters to fill: the open follows at once, leaving no place to set
// one. The loaders that need parameters do the same steps by hand.
void Reabre(db::Query& q, const QStringList& sql)
{
    q.Close();
    q.SQL = sql;
    q.Open();
}

} // namespace

TdmParceiros::TdmParceiros(TdmGlobal& dm)
    : quCliente(&dm.Database1, &dm.IBTransaction1, "quCliente"),
      QuUltCompraTmp(&dm.Database1, &dm.IBTransaction1, "QuUltCompraTmp"),
      quClienteConsulta(&dm.Database1, &dm.IBTransaction1, "quClienteConsulta"),
      quClienteListagem(&dm.Database1, &dm.IBTransaction1, "quClienteListagem"),
      quClientesVinculados(&dm.Database1, &dm.IBTransaction1, "quClientesVinculados"),
      quClienteGrupo(&dm.Database1, &dm.IBTransaction1, "quClienteGrupo"),
      QuCliTab(&dm.Database1, &dm.IBTransaction1, "QuCliTab"),
      quPrestador(&dm.Database1, &dm.IBTransaction1, "quPrestador"),
      quVendedor(&dm.Database1, &dm.IBTransaction1, "quVendedor"),
      quTransportador(&dm.Database1, &dm.IBTransaction1, "quTransportador"),
      quRepresentante(&dm.Database1, &dm.IBTransaction1, "quRepresentante"),
      quFornecedor(&dm.Database1, &dm.IBTransaction1, "quFornecedor"),
      quMotorista(&dm.Database1, &dm.IBTransaction1, "quMotorista"),
      quStatusFornec(&dm.Database1, &dm.IBTransaction1, "quStatusFornec"),
      quPrestLinha(&dm.Database1, &dm.IBTransaction1, "quPrestLinha"),
      quPrestIt(&dm.Database1, &dm.IBTransaction1, "quPrestIt"),
      quRotasVendedor(&dm.Database1, &dm.IBTransaction1, "quRotasVendedor"),
      tbSituacaoPV(&dm.Database1, &dm.IBTransaction1, "tbSituacaoPV"),
      quVeicModPesq(&dm.Database1, &dm.IBTransaction1, "quVeicModPesq"),
      quContato(&dm.Database1, &dm.IBTransaction1, "quContato"),
      quAniversariante(&dm.Database1, &dm.IBTransaction1, "quAniversariante"),
      quRamo(&dm.Database1, &dm.IBTransaction1, "quRamo"),
      quRamoRel(&dm.Database1, &dm.IBTransaction1, "quRamoRel"),
      quSubRamo(&dm.Database1, &dm.IBTransaction1, "quSubRamo"),
      quAgenda(&dm.Database1, &dm.IBTransaction1, "quAgenda"),
      quObsGeral(&dm.Database1, &dm.IBTransaction1, "quObsGeral"),
      quFoto(&dm.Database1, &dm.IBTransaction1, "quFoto"),
      quCidades(&dm.Database1, &dm.IBTransaction1, "quCidades"),
      quRegiao(&dm.Database1, &dm.IBTransaction1, "quRegiao"),
      quRegiaoPesq(&dm.Database1, &dm.IBTransaction1, "quRegiaoPesq"),
      quCidXTransp(&dm.Database1, &dm.IBTransaction1, "quCidXTransp"),
      quComissaoPesq(&dm.Database1, &dm.IBTransaction1, "quComissaoPesq"),
      dm_(dm)
{
    (void)parteRegistrada;
    // The first instance becomes the global one; a later instance leaves the pointer alone and
    // works without publishing services.
    if (!dmParceiros)
        dmParceiros = this;
}

// Detaches the listed datasets from the data module and the search registry, then drops their
// handlers and those of their fields, before the members are destroyed.
TdmParceiros::~TdmParceiros()
{
    // the rules of one dataset reach others: none may run while the part goes
    for (db::Query* q : {&quCliente, &QuUltCompraTmp, &quClienteConsulta, &quClienteListagem, &quClientesVinculados, &quClienteGrupo, &quPrestador, &quVendedor, &quTransportador,
                         &quRepresentante, &quFornecedor, &quMotorista, &quContato, &quAniversariante, &quRamo, &quRamoRel,
                         &quSubRamo, &quAgenda, &quObsGeral, &quFoto, &quStatusFornec, &quPrestLinha, &quPrestIt,
                         &quRotasVendedor, &tbSituacaoPV, &quVeicModPesq, &QuCliTab, &quCidades, &quRegiao,
                         &quRegiaoPesq, &quCidXTransp}) {
        dm_.RemoverDataSet(*q);
        DataSetsPesquisa().Solta(*q);
        q->BeforeOpen = q->AfterOpen = q->BeforeClose = q->AfterClose = q->AfterScroll = nullptr;
        q->OnNewRecord = q->BeforePost = q->AfterPost = q->BeforeDelete = q->AfterDelete = q->OnCalcFields = nullptr;
        q->OnDeleteError = nullptr;
        q->BeforeInsert = nullptr;
        q->OnFilterRecord = nullptr;
        // Field handlers are separate from the dataset's own and need their own pass; a rule bound
        // to one field may touch another dataset that is already gone.
        for (int i = 0; i < q->FieldCount(); ++i) {
            q->Fields(i).OnChange = nullptr;
            q->Fields(i).OnSetText = nullptr;
            q->Fields(i).OnGetText = nullptr;
        }
    }
    // The services hold lambdas that capture this. They must be emptied here, or a later call
    // would reach a destroyed object. An instance that did not publish them must leave those of
    // the global one in place.
    if (dmParceiros == this) {
        dmParceiros = nullptr;
        ServicosPesquisa().CarregaCliente = nullptr;
        ServicosPesquisa().CarregaAgenda = nullptr;
        ServicosPesquisa().CarregaContatoEmpresa = nullptr;
        ServicosPesquisa().CarregaContato = nullptr;
        ServicosPesquisa().ClienteListaFaixaCadastrada = nullptr;
        ServicosPesquisa().CarregaClientesTabelasVencimento = nullptr;
        ServicosPesquisa().CarregaRelacaoRamos = nullptr;
        ServicosPesquisa().CarregaTransportadoradaCidade = nullptr;
        ServicosPesquisa().InserirObservacaoAdicional = nullptr;
    }
}

void TdmParceiros::quComissaoPesqAfterOpen(db::DataSet& ds) { Log("[" + ds.Name + "Open]", "***FIM"); }

// Order matters here: fields come before the update statements' use and the rules, trace handlers
// before the rules, and publication last, when the datasets are ready to be loaded.
void TdmParceiros::DataModuleCreate(TdmGlobal& dm)
{
    quComissaoPesq.SQL = {"select cvcodigo, cvdescricao from augc05cv", "where cvsequencia=0"};
    LigarTraceAbertura(quComissaoPesq);
    quComissaoPesq.AfterOpen = &TdmParceiros::quComissaoPesqAfterOpen;
    dm.RegistrarDataSet(quComissaoPesq);
    // The null test on the key selects no customer, so the dataset can be opened with its columns
    // but without rows until CarregaCliente sets a real code.
    quCliente.SQL = {"select Cli.* from augc0301 Cli", "where Cli.codigo_cliente is null"};
    DefineCampos(quCliente, CamposCliente());
    MontaAtualizacao(usCliente, "AUGC0301", CamposCliente(), {"CODIGO_CLIENTE"},
                     {"select cl.* from augc0301 cl where cl.CODIGO_CLIENTE = :CODIGO_CLIENTE"});
    quCliente.UpdateObject = &usCliente;

    quClienteConsulta.SQL = {"select cli.codigo_cliente, cli.nome from augc0301 cli", "order by cli.nome"};

    // Without a where clause this covers the whole table; CarregaPrestador narrows it to one code.
    quPrestador.SQL = {"select Prest.* from augc0501 Prest"};
    DefineCampos(quPrestador, CamposPrestador());
    MontaAtualizacao(usPrestador, "AUGC0501", CamposPrestador(), {"FCOD"},
                     {"select * from augc0501 where FCOD = :FCOD"},
                     {"UGCU", "UGINSERIDOREG", "UGMODIFICADOREG", "UGORIGINADO"});
    // the stamps of the insert exist only in databases whose upgrade made them
    quPrestador.UpdateObject = &usPrestador;

    quVendedor.SQL = {"select * from augc0501", "where upper(ftipo) = 'V' "};
    // Classification '5' is the inactive mark, the same one AbrequFornecedor filters out. Coalesce
    // keeps rows whose classification is null, which a plain "<>" would drop.
    quTransportador.SQL = {"select * from augc0501", "where ftipo = 'T' ", "and Coalesce(FOCLASSIFICACAO,'') <>'5'",
                           "Order by fNome"};
    quRepresentante.SQL = {"select * from augc0501",
                           "where (upper(ftipo) = 'R' or  upper(ftipo) = 'V' or  upper(ftipo) = 'C' )"};
    for (db::Query* q : {&quVendedor, &quTransportador, &quRepresentante}) {
        q->AddField("FCOD", db::FieldType::ftString, 5).DisplayLabel = "Código";
        q->FieldByName("FCOD").Required = true;
        q->AddField("FNOME", db::FieldType::ftString, 60).DisplayLabel = "Nome";
        q->AddField("FNOME_FANTASIA", db::FieldType::ftString, 40).DisplayLabel = "Nome Fantasia";
        q->AddField("FTIPO", db::FieldType::ftString, 1).DisplayLabel = "Tipo Fornecedor";
    }
    quFornecedor.SQL = {"select fcod, fnome from augc0501 fo"};
    quFornecedor.AddField("FCOD", db::FieldType::ftString, 5).Required = true;
    quFornecedor.AddField("FNOME", db::FieldType::ftString, 60);
    quMotorista.SQL = {"select FCOD, FNOME from AUGC0501 where FTIPO = :FTIPO order by FNOME"};
    quMotorista.AddField("FCOD", db::FieldType::ftString, 5);
    quMotorista.AddField("FNOME", db::FieldType::ftString, 60);
    // Preset so that the list can be opened without the caller filling the parameter.
    quMotorista.ParamByName("FTIPO").SetAsString("M");

    // The outer join keeps contacts whose code has no customer row, as can happen with contacts of
    // another origin. The refresh statement below repeats the same columns so that a refreshed row
    // fills the same fields.
    quContato.SQL = {"select ct.*, cl.NOME, cl.TELEFONE1, cl.TELEFONE2", "from CADCOM ct",
                     "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = ct.COD_CLI",
                     "where ct.COD_CLI = :CodigoCliente", "order by ct.SEQUENCIA"};
    DefineCampos(quContato, CamposContato());
    MontaAtualizacao(usContato, "CADCOM", CamposContato(), {"COD_CLI", "SEQUENCIA"},
                     {"select ct.*, cl.NOME, cl.TELEFONE1, cl.TELEFONE2", "from CADCOM ct",
                      "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = ct.COD_CLI",
                      "where ct.COD_CLI = :COD_CLI and ct.SEQUENCIA = :SEQUENCIA"});
    quContato.UpdateObject = &usContato;

    // The link code is joined to both the supplier and the customer table, so a code present in
    // both fills both groups of columns; ANVINCULOCATEGORIA tells which one applies.
    // CarregaAniversariantesDoMes and CarregaContatoEmpresa find the line "from AUGC3701 an" by
    // its exact text and keep it with the three joins after it. Changing that line or the number
    // of joins means changing both loaders.
    const QStringList selecaoAniversariante{
        "select an.*, ven.FNOME,",
        " forn.FNOME as FORNNOME, forn.FENDERECO as FORNENDERECO, forn.FBAIRRO as FORNBAIRRO,",
        " forn.FUF as FORNESTADO, forn.FCIDADE as FORNCIDADE, forn.FCEP as FORNCEP,",
        " cli.NOME as CLINOME, cli.ENDERECO as CLIENDERECO, cli.BAIRRO as CLIBAIRRO,",
        " cli.ESTADO as CLIESTADO, cli.CIDADE as CLICIDADE, cli.CEP as CLICEP",
        "from AUGC3701 an",
        "left outer join AUGC0501 ven on ven.FCOD = an.FOCODIGO",
        "left outer join AUGC0501 forn on forn.FCOD = an.ANVINCULOCODIGO",
        "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = an.ANVINCULOCODIGO"};
    quAniversariante.SQL = selecaoAniversariante + QStringList{"order by an.ANDATA, an.ANNOME"};
    DefineCampos(quAniversariante, CamposAniversariante());
    MontaAtualizacao(usAniversariante, "AUGC3701", CamposAniversariante(), {"ANCODIGO"},
                     selecaoAniversariante + QStringList{"where an.ANCODIGO = :ANCODIGO"});
    quAniversariante.UpdateObject = &usAniversariante;

    for (db::Query* q : {&quClienteConsulta, &quVendedor, &quTransportador, &quFornecedor, &quMotorista, &quContato,
                         &quAniversariante})
        LigarTraceAbertura(*q);
    // The rules come after the trace handlers on purpose of order: a later LigarTraceAbertura on
    // the same dataset would overwrite any opening or closing handler set by a rule.
    LigarRegrasCliente(*this);
    LigarRegrasPrestador(*this);
    LigarRegrasContatos(*this);
    LigarRegrasCEP(*this);
    LigarRegrasRamosAgenda(*this);
    LigarRegrasSatelites(*this);
    LigarRegrasPrestadorSatelites(*this);
    LigarListas(*this);
    LigarRegrasCliTab(*this);
    LigarRegrasCidades(*this);

    for (db::Query* q : {&quCliente, &quClienteConsulta, &quClienteListagem, &quClientesVinculados, &quClienteGrupo, &quPrestador, &quVendedor, &quTransportador,
                         &quRepresentante, &quFornecedor, &quMotorista, &quContato, &quAniversariante, &quRamo, &quRamoRel,
                         &quSubRamo, &quAgenda, &quObsGeral, &quFoto, &quStatusFornec, &quPrestLinha, &quPrestIt,
                         &quRotasVendedor, &tbSituacaoPV, &quVeicModPesq, &QuCliTab, &quCidades, &quRegiao,
                         &quRegiaoPesq, &quCidXTransp})
        dm.RegistrarDataSet(*q);
    // Limited to the global instance so that a second one does not redirect the services to
    // itself.
    if (dmParceiros == this) {
        ServicosPesquisa().CarregaCliente = [this](const QString& c) { CarregaCliente(c); };
        ServicosPesquisa().CarregaContatoEmpresa = [this](const QString& c, const QString& k) { CarregaContatoEmpresa(c, k); };
        ServicosPesquisa().CarregaContato = [this](const QString& c, const QString& o) { CarregaContato(c, o); };
        ServicosPesquisa().ClienteListaFaixaCadastrada = [this] { return ClienteListaFaixaCadastrada(); };
        ServicosPesquisa().CarregaAgenda = [this](const QString& v, const QString& t, const QString& d) {
            CarregaAgenda(v, t, d);
        };
        ServicosPesquisa().CarregaClientesTabelasVencimento = [this](const QString& i, const QString& c, const QString& t) {
            CarregaClientesTabelasVencimento(i, c, t);
        };
        ServicosPesquisa().CarregaRelacaoRamos = [this](const QString& c, int contato) { CarregaRelacaoRamos(c, contato); };
        ServicosPesquisa().CarregaTransportadoradaCidade = [this](const QString& c) { CarregaTransportadoradaCidade(c); };
        // The service's signature has no dataset; the lambda supplies quObsGeral as the one to
        // work on.
        ServicosPesquisa().InserirObservacaoAdicional = [this](const QString& campo, const QString& chave,
                                                               const QString& origem, int numero, bool ultima,
                                                               int limite, const QString& titulo) {
            InserirObservacaoAdicional(campo, chave, origem, numero, quObsGeral, ultima, limite, titulo);
        };
        dm.RegistrarCarregador("AUGC0301", [this](const QString& c) { CarregaCliente(c); });
        dm.RegistrarCarregador("AUGC0501", [this](const QString& c) { CarregaPrestador(c); });
        // These are pointers to members of this object, valid only while it lives; the destructor
        // passes each of these datasets to Solta.
        TDataSetsPesquisa& p = DataSetsPesquisa();
        p.quRamo = &quRamo;
        p.quRamoRel = &quRamoRel;
        p.quAniversariante = &quAniversariante;
        p.quContato = &quContato;
        p.QuCliTab = &QuCliTab;
        p.quAgenda = &quAgenda;
        p.quPrestador = &quPrestador;
        p.quCidades = &quCidades;
        p.quCidXTransp = &quCidXTransp;
    }
}

// ---------------------------------------------------------------- loaders
void TdmParceiros::CarregaCliente(const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaCliente]");
    quCliente.Close();
    QStringList sql;
    // An empty code or "00000" means no customer: the dataset still opens, with no rows, so that
    // its fields can be used.
    if (codigo.trimmed().isEmpty() || codigo == "00000")
        sql = QStringList{"select Cli.* from augc0301 Cli", "where Cli.codigo_cliente is null"};
    else
        sql = QStringList{"Select Cli.* from  Augc0301 Cli Where Cli.codigo_cliente  = " + StrToSQL(codigo)};
    // The service is optional, hence the test. Its text is appended after the where clause, which
    // both branches above provide, so it has to continue that clause.
    if (ServicosPesquisa().VerificaRestricaoVendedor)
        sql += ServicosPesquisa().VerificaRestricaoVendedor("cli.CODIGO_REPRESENTACAO", "cli.tipo_Cliente");
    Reabre(quCliente, sql);
}

// An empty code opens the whole table, unlike CarregaCliente, where it gives no rows.
void TdmParceiros::CarregaPrestador(const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaPrestador]");
    try {
        QStringList sql{"select * from augc0501 "};
        if (!codigo.trimmed().isEmpty())
            sql << "where FCod = " + StrToSQL(codigo);
        Reabre(quPrestador, sql);
    } catch (const std::exception& e) {
        // An aborted operation goes on to the caller. Other errors are shown and end here, so the
        // method then returns normally although the dataset may not be open.
        if (OperacaoAbortada(e))
            throw;
        MostraAviso("Ocorreu um problema ao abrir dados." + QString("\n") + TratarExcecao(e));
    }
}

void TdmParceiros::CarregaContato(const QString& codigo, const QString& origem)
{
    TraceScope t("[TdmGlobal.CarregaContato]");
    // The origin is normalised once, so " f " filters and tags like "F". An empty origin adds no
    // filter and brings the contacts of every origin under that code.
    const QString o = origem.trimmed().toUpper();
    try {
        quContato.Close();
        QStringList sql{"select ct.*, cl.NOME, cl.TELEFONE1, cl.TELEFONE2", "from CADCOM ct",
                        "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = ct.COD_CLI",
                        "where ct.COD_CLI = :CodigoCliente"};
        // a customer's contacts include the older rows without origin
        if (o == "C")
            sql << " and coalesce(ct.IDORIGEM, '') in ('C', '')";
        else if (!o.isEmpty())
            sql << " and ct.IDORIGEM = " + StrToSQL(o);
        sql << "order by ct.SEQUENCIA";
        quContato.SQL = sql;
        // Leaves the kind of the loaded list on the dataset: 1 for "F", 2 for "O", and 0 for "C",
        // an empty origin or another one.
        quContato.Tag = o == "F" ? 1 : o == "O" ? 2 : 0;
        // The parameter belongs to the statement just assigned, so it is filled after the SQL and
        // before the open.
        quContato.ParamByName("CodigoCliente").SetAsString(codigo);
        quContato.Open();
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        MostraAviso("Não foi possível encontrar contato." + QString("\n") + TratarExcecao(e));
    }
}

void TdmParceiros::CarregaAniversariantesDoMes(int mes, const QString& condicao)
{
    TraceScope t("[TdmGlobal.CarregaAniversariantesDoMes]");
    // Keeps the five column lines, the from line and its three joins, nine lines in all, and drops
    // the old where and order. As the new statement starts with the same nine, the cut can be
    // repeated on each call.
    QStringList sql = quAniversariante.SQL.mid(0, quAniversariante.SQL.indexOf("from AUGC3701 an") + 4);
    // The always-true test lets each optional condition begin with "and"; condicao must be written
    // that way too.
    sql << "where 1=1";
    // A month outside 1 to 12, such as 0, adds no filter and lists the whole year. The year of the
    // date is ignored.
    if (mes >= 1 && mes <= 12)
        sql << " and extract(month from an.ANDATA) = " + QString::number(mes);
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    sql << "order by an.andata, an.annome";
    Reabre(quAniversariante, sql);
}

void TdmParceiros::CarregaContatoEmpresa(const QString& codigo, const QString& categoria)
{
    TraceScope t("[TdmGlobal.CarregaContatoEmpresa]");
    QStringList sql = quAniversariante.SQL.mid(0, quAniversariante.SQL.indexOf("from AUGC3701 an") + 4);
    sql << "where an.ANVINCULOCATEGORIA = :CATEGORIA and an.ANVINCULOCODIGO = :CODIGO";
    const QString aplicacao = dm_.ParamEmpresa("PRAPLICACAO").trimmed();
    // Only these two values of the parameter sort by name; otherwise the database is free to
    // return the rows in its own order.
    if (aplicacao == "C" || aplicacao == "E")
        sql << "order by an.ANNOME";
    quAniversariante.Close();
    quAniversariante.SQL = sql;
    quAniversariante.ParamByName("CATEGORIA").SetAsString(categoria);
    quAniversariante.ParamByName("CODIGO").SetAsString(codigo);
    quAniversariante.Open();
}

// condicao must start with "and" and may use the alias fo; ordem holds just the columns, without
// "order by". Inactive rows are left out.
void TdmParceiros::CarregaVendedores(const QString& codigo, const QString& condicao, const QString& ordem)
{
    TraceScope t("[TdmGlobal.CarregaVendedores]");
    QStringList sql{"select * from augc0501 fo", "where upper(fo.ftipo) = 'V' ",
                    " and coalesce(fo.FOCLASSIFICACAO, '') <> '5'"};
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    sql << dm_.SQLFiltroFilial("AUGC0501", "fo");
    sql << (ordem.trimmed().isEmpty() ? QString(" order by fo.fnome") : " order by " + ordem);
    Reabre(quVendedor, sql);
    // The code does not filter the list; it only moves the cursor to that seller.
    if (!codigo.trimmed().isEmpty())
        quVendedor.Locate("FCOD", codigo);
}

// No type is filtered, so the list spans the kinds of record kept in the table. condicao follows
// the where clause and must begin with "and".
void TdmParceiros::AbrequFornecedor(const QString& condicao, bool incluirInativos)
{
    TraceScope t("[TdmGlobal.AbrequFornecedor]");
    quFornecedor.Close();
    QString sql = " select fcod, fnome from augc0501 fo\n where 1=1 \n";
    if (!incluirInativos)
        sql += " and Coalesce(fo.FOCLASSIFICACAO,'') <>'5'\n";
    sql += dm_.SQLFiltroFilial("AUGC0501", "fo") + "\n" + condicao + "\n order by fo.fnome";
    quFornecedor.SetSQLText(sql);
    quFornecedor.Open();
    quFornecedor.MoveBy(7);
    quFornecedor.First();
}


// The current statement is kept; closing first makes the open read the rows again.
void TdmParceiros::AbrequRamo()
{
    quRamo.Close();
    quRamo.Open();
}

// Names the address column for type "F" or "C". With NFE set to "S", "C" gives CLENDERECO,
// otherwise ENDERECO. The type is case-sensitive, and any other value gives an empty name, which
// the caller must check before building a statement with it.
QString TdmParceiros::RetornaCampoEndereco(const QString& tipo)
{
    const bool nfe = Empresa("NFE").trimmed().toUpper() == "S";
    if (tipo == "F")
        return nfe ? "FOENDERECO" : "FENDERECO";
    if (tipo == "C")
        return nfe ? "CLENDERECO" : "ENDERECO";
    return {};
}
