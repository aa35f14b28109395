// The customer record: defaults of a new customer, the display and entry of its coded fields, the audit of
// changed fields, the city, line-of-business and inactivation handlers, the calculated last purchase and
// the open, scroll and close traces.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/os/Protect.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <utility>
#include <vector>

using namespace parceiros;

namespace {

const char* const tagCliente = "[TdmGlobal.quClienteOpen]";

// Coded fields shown through a domain of RetornaSituacaoEquivalente.
const std::pair<const char*, const char*> dominiosCliente[] = {
    {"TIPO_PAGAMENTO", "CLIENTEPAGAMENTO"}, {"TIPO_CLIENTE", "TIPOCLIENTE"},  {"CLENVIOMENSAGEM", "SIMNAO"},
    {"CLDIARIOAUXILIAR", "SIMNAO"},         {"CLLIMITARVENDA", "SIMNAO"},     {"CLCOBRARPORTE", "SIMNAO"},
    {"CLOCOBRIGATORIA", "SIMNAO"},          {"CLSIMPLES", "SIMNAO"},          {"CLSEXO", "SEXO"},
    {"CLTIPODOCUMENTO", "CRTIPO"},          {"CLDIASEMANA", "DIASEMANA"},
};

// Coded fields whose pairs are the record's own; `outro` is shown for any other code.
struct ParesCampo {
    // The field name, its code and label pairs, and the text for a code that matches none of them.
    // LigarRegrasCliente turns each entry into one display handler.
    const char* campo;
    std::vector<std::pair<const char*, const char*>> pares;
    const char* outro;
};
const ParesCampo paresCliente[] = {
    {"ESTADO_CIVIL", {{"1", "1- Solteiro"}, {"2", "2 - Casado"}, {"3", "3 - Divorciado"}, {"4", "4 - Viúvo"}}, " "},
    {"CLTIPOFRETE", {{"1", "CIF"}, {"2", "FOB"}}, ""},
    {"CLVENDIDO", {{"E", "Empresa"}, {"V", "Vendedor"}}, ""},
    {"CLVINCULO", {{"D", "Direto"}, {"I", "Indireto"}}, ""},
    {"CLNFFILIALSERVICO", {{"I", "Individual Peças/Serviços"}, {"N", "Normal"}, {"C", "Conjugada"}}, ""},
};

// Changes written to the audit at once while a stored customer is edited (not while inserting).
const char* const camposAuditados[] = {"NOME", "CGC_CNPJ", "CODIGO_REPRESENTACAO", "DATA_CADASTRO"};

// Hung on OnChange, so the row is written when the field changes and not when the record is
// posted. The former value is read from OldValue, and a null one is logged as empty text.
void AuditaAlteracao(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    if (ds.State() != db::DataSetState::dsEdit)
        return;
    const QVariant anterior = f.OldValue();
    dmGlobal->GravaLogComChave(IbUserName, "Alterou Cliente, dado: " + f.Caption(),
                               "Inf. Anterior: " + (db::IsNullValue(anterior) ? QString() : anterior.toString()),
                               "AUGC0301", QDate::currentDate(), QTime::currentTime(),
                               ds.FieldByName("CODIGO_CLIENTE").AsString());
}

// Company or person check of a tax number by the kind's edit text; true when the text may be stored.
bool NumeroAceito(db::DataSet& ds, const QString& texto)
{
    // The kind decides which check runs: J goes to VerCgc, F to VerCpf. A blank or other kind
    // gives false, so the kind has to be filled in before the number is typed.
    const QString tipo = ds.FieldByName("PESSOA_FISICAOUJURIDICA").Text().trimmed().toUpper();
    if (tipo == "J")
        return dmGlobal->VerCgc(texto);
    if (tipo == "F")
        return dmGlobal->VerCpf(texto);
    return false;
}

// Reacts to kind 5 alone. It counts the customer's receivables without a settlement status and,
// after two confirmations and a password, deletes them. Declining leaves both the receivables and
// the new kind as they are, because the handler just returns.
void quClienteTIPO_CLIENTEChange(TdmParceiros& p, db::Field& f)
{
    if (f.AsString() != "5")
        return;
    db::DataSet& ds = f.Owner();
    const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
    // The same condition counts the documents and later deletes them, so the number shown in the
    // question and the rows removed follow one rule. Null and empty status both count as open.
    const QString condicao = " Where Codigo_Cliente=" + StrToSQL(codigo) +
                             " and (situacao_documento is null or situacao_documento = '')";
    const int abertos = p.Dm().CarregaNumeroInteiro("Count(*)", "ACRC5001", condicao);
    if (abertos <= 0)
        return;
    if (MostraPergunta("O cliente \"" + ds.FieldByName("NOME").AsString() + "\"  possui " + QString::number(abertos) +
                           " documentos em aberto no contas a receber. Deseja excluir essas parcelas?",
                       {"Sim", "Não"}) != "Sim")
        return;
    if (MostraPergunta("Atenção, não será possível recuperar as contas a receber após a exclusão desses documentos. Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        return;
    // The password comes after both answers, so a user who declines is not asked for it. Its
    // result is not tested here: a refusal has to leave by exception to prevent the deletion
    // below.
    VerificaValidadeSenha(Empresa("SENHAEXCLUSAORECEBER"), "Senha de Exclusão de Contas a Receber");
    // the deletion is committed before its audit row is written, and the row only when it went through
    if (p.Dm().DeletaRegistrosCommit("ACRC5001", condicao))
        p.Dm().GravaLog(IbUserName, "Deletou Contas a Receber em Aberto", "Cliente:" + codigo + " quando inativado",
                        "ACRC5001", QDate::currentDate(), QTime::currentTime());
}

} // namespace

namespace parceiros {

// Wires quCliente to the record's handlers. The lambdas hold references to p and its TdmGlobal, so
// both must outlive the query, and the fields named here must already be defined.
void LigarRegrasCliente(TdmParceiros& p)
{
    db::Query& q = p.quCliente;
    TdmGlobal& dm = p.Dm();
    q.OnNewRecord = [&p](db::DataSet& ds) { p.quClienteNewRecord(ds); };
    q.BeforePost = [&p](db::DataSet& ds) { p.quClienteBeforePost(ds); };
    q.AfterPost = [&p](db::DataSet& ds) { p.quClienteAfterPost(ds); };
    q.BeforeDelete = [&p](db::DataSet& ds) { p.quClienteBeforeDelete(ds); };
    q.AfterDelete = [&p](db::DataSet& ds) { p.quClienteAfterDelete(ds); };
    q.OnCalcFields = [&p](db::DataSet& ds) { p.quClienteCalcFields(ds); };
    // BeforeDelete has already changed dependent rows inside a savepoint. When the database then
    // refuses the customer row itself, those changes are undone here before the deletion is
    // reported as failed.
    q.OnDeleteError = [&p](db::DataSet&, db::EDatabaseError&, db::DataAction& acao) {
        p.DesfazPontoExclusao();
        acao = db::DataAction::daFail;
    };
    q.BeforeOpen = [](db::DataSet& ds) {
        Log(tagCliente, "***INICIO");
        Log(tagCliente, GetSQLtextComParametros(static_cast<db::Query&>(ds)));
    };
    q.AfterOpen = [&p](db::DataSet& ds) {
        Log(tagCliente, "***FIM");
        // Steps up to seven rows ahead and returns to the first, so the line of business read
        // below is that of the first row. An empty result loads the sub-lines for an empty code.
        ds.MoveBy(7);
        ds.First();
        p.CarregarSubRamos(ds.IsEmpty() ? QString() : ds.FieldByName("RAMO").AsString());
    };
    q.AfterScroll = [&p](db::DataSet& ds) {
        TraceScope t("[quClienteAfterScroll]");
        // Sub-lines are reloaded on scrolling just while one of the two customer forms is the
        // active window; moving through the rows elsewhere skips that work.
        const QString janela = JanelaAtiva();
        if (janela == "fmClienteJuridica" || janela == "fmClienteFisica")
            p.CarregarSubRamos(ds.FieldByName("RAMO").AsString());
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };

    for (const auto& [campo, dominio] : dominiosCliente) {
        // The domain is copied into a QString that the lambda captures by value, so the handler
        // does not depend on the loop variable.
        const QString d = dominio;
        q.FieldByName(campo).OnGetText = [d](db::Field& f, QString& texto, bool) {
            texto = RetornaSituacaoEquivalente(f.AsString(), d);
        };
    }
    for (const ParesCampo& pc : paresCliente) {
        // The pointer leads into paresCliente, which lives as long as the program, so the handler
        // may keep it. Code 2 of ESTADO_CIVIL shows "2 - Casado", while an unlisted code 9 keeps
        // the blank put there first.
        const ParesCampo* par = &pc;
        q.FieldByName(pc.campo).OnGetText = [par](db::Field& f, QString& texto, bool) {
            texto = QString::fromUtf8(par->outro);
            for (const auto& [codigo, rotulo] : par->pares)
                if (f.AsString() == codigo)
                    texto = QString::fromUtf8(rotulo);
        };
    }

    // The typed number is stored without a check in mode V or for kind 8; otherwise it must pass
    // NumeroAceito. A rejected text is dropped and the field keeps its former value.
    q.FieldByName("CGC_CNPJ").OnSetText = [](db::Field& f, const QString& texto) {
        db::DataSet& ds = f.Owner();
        if (Empresa("CLDEFAULT") == "V" || ds.FieldByName("TIPO_CLIENTE").AsString() == "8" || NumeroAceito(ds, texto))
            f.SetAsString(texto);
    };
    q.FieldByName("CPF_CONJUGE").OnSetText = [](db::Field& f, const QString& texto) {
        if (NumeroAceito(f.Owner(), texto))
            f.SetAsString(texto);
    };
    // The reverse of the display pairs: CIF is stored as 1 and FOB as 2. Any other text leaves the
    // field unchanged.
    q.FieldByName("CLTIPOFRETE").OnSetText = [](db::Field& f, const QString& texto) {
        if (texto == "CIF")
            f.SetAsString("1");
        else if (texto == "FOB")
            f.SetAsString("2");
    };
    // A single character gets a leading zero before the lookup, so 3 is searched and stored as 03.
    // A branch that is not found clears the field after the notice, instead of keeping the former
    // one.
    q.FieldByName("CLFILIALFATURAMENTO").OnSetText = [&dm](db::Field& f, const QString& texto) {
        QString filial = texto.trimmed();
        if (filial.size() == 1)
            filial = "0" + filial;
        if (!dm.CarregaDado("CODIGO", "EA", " where codigo = " + StrToSQL(filial)).isEmpty()) {
            f.SetAsString(filial);
            return;
        }
        MostraAviso("Esta Filial não existe na base de dados.");
        f.Clear();
    };
    // the web password is kept only as its one-way hash and never shown
    q.FieldByName("CLWEBSENHA").OnSetText = [](db::Field& f, const QString& texto) {
        // Empty text clears the field rather than storing the hash of an empty password, so that
        // null keeps meaning "no password" for the display handler below.
        if (texto.isEmpty())
            f.Clear();
        else
            f.SetAsString(os::HashPassword(texto));
    };
    // The mask has eight asterisks whatever was stored, so it tells that a password exists and
    // nothing about its length.
    q.FieldByName("CLWEBSENHA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : QString("********");
    };
    q.FieldByName("CLDESCONTO").OnSetText = [&dm](db::Field& f, const QString& texto) { dm.ValidaNumeroReal(f, texto); };

    for (const char* campo : camposAuditados)
        q.FieldByName(campo).OnChange = [](db::Field& f) { AuditaAlteracao(f); };
    // CGC_CNPJ is also in camposAuditados, and this assignment replaces the handler the loop gave
    // it. It must therefore stay after the loop and call AuditaAlteracao itself, or the
    // repeated-number question or the audit would be lost.
    q.FieldByName("CGC_CNPJ").OnChange = [&p](db::Field& f) {
        AuditaAlteracao(f);
        try {
            p.ClienteValidaCNPJRepetido(f.Owner().FieldByName("CODIGO_CLIENTE").AsString(), f.AsString());
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.quClienteCGC_CNPJChange", e);
        }
    };
    // the password guards the change itself: a refusal keeps the former table
    q.FieldByName("TABELA_VENCIMENTO").OnValidate = [](db::Field&) {
        VerificaValidadeSenha(Empresa("SENHACLIENTE"), "Senha de Alteração de Tabela de Cliente");
    };
    // Runs after OnValidate has let the change through. A first table, with no former value,
    // leaves no audit row.
    q.FieldByName("TABELA_VENCIMENTO").OnChange = [&dm](db::Field& f) {
        const QVariant anterior = f.OldValue();
        if (db::IsNullValue(anterior))
            return;
        dm.GravaLog(IbUserName, "Alterou Cliente, dado: " + f.Caption(), "Inf. Anterior: " + anterior.toString(),
                    "AUGC0301", QDate::currentDate(), QTime::currentTime());
    };
    // A chosen city code fills in the city, CLMANTENEDOR and state from AUGC1601. A blank code
    // changes nothing, and the state is replaced only when the city row has one.
    q.FieldByName("RCCODIGO").OnChange = [&dm](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        db::DataSet& ds = f.Owner();
        const QString condicao = " Where CODIGO=" + StrToSQL(codigo);
        ds.FieldByName("CIDADE").SetAsString(dm.CarregaDado("NOME", "AUGC1601", condicao));
        ds.FieldByName("CLMANTENEDOR").SetAsString(dm.CarregaDado("CLMANTENEDOR", "AUGC1601", condicao));
        const QString uf = dm.CarregaDado("ESTADO", "AUGC1601", condicao).trimmed();
        if (!uf.isEmpty())
            ds.FieldByName("ESTADO").SetAsString(uf);
    };
    // The sub-line belongs to a line of business, so it is cleared when the new value differs from
    // the stored one. On a new customer the old value is null and compares as empty, so choosing a
    // first line clears it too.
    q.FieldByName("RAMO").OnChange = [&p](db::Field& f) {
        p.CarregarSubRamos(f.AsString());
        const QVariant anterior = f.OldValue();
        if (f.AsString() != (db::IsNullValue(anterior) ? QString() : anterior.toString()))
            f.Owner().FieldByName("RACODIGOSUBRAMO").Clear();
    };
    q.FieldByName("TIPO_CLIENTE").OnChange = [&p](db::Field& f) { quClienteTIPO_CLIENTEChange(p, f); };
}

} // namespace parceiros

void TdmParceiros::quClienteNewRecord(db::DataSet& ds)
{
    // Fills the defaults while the record is in insert state, so the audited DATA_CADASTRO set
    // here writes no audit row: AuditaAlteracao acts on edits alone.
    TraceScope t("[TdmGlobal.quClienteNewRecord]");
    // a code drawn for the previous customer locked the field for that record only
    ds.FieldByName("CODIGO_CLIENTE").ReadOnly = false;
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    ds.FieldByName("DATA_CADASTRO").SetAsString(QDate::currentDate().toString("dd/MM/yy"));
    for (const char* c : {"LIMITE_CREDITO", "ALUGUEL", "RENDA", "CLCOMISSAO", "CLDESCONTO", "CLPONTUACAO"})
        ds.FieldByName(c).SetAsFloat(0);
    for (const char* c : {"CLPERIODOCONTATO", "CLPERIODOCONTATOOUT"})
        ds.FieldByName(c).SetAsInteger(0);
    ds.FieldByName("CLDIARIOAUXILIAR").SetAsString("S");
    ds.FieldByName("CLSIMPLES").SetAsString("N");
    ds.FieldByName("CLPAIS").SetAsString("BRASIL");
    ds.FieldByName("LOCAL_EMPRESA").SetAsString(Empresa("CODIGO"));
    const QString modo = Empresa("CLDEFAULT");
    // In these modes three fields are copied from the customer registered last, by date and then
    // by code. This runs after the fixed defaults, so the copied CLDIARIOAUXILIAR replaces the S
    // set above.
    if (modo == "C" || modo == "2") {
        const QString ordem = " Order by DATA_CADASTRO desc, codigo_cliente desc";
        for (const char* c : {"CLDIARIOAUXILIAR", "TIPO_PAGAMENTO", "CONTA_CONTABIL"})
            ds.FieldByName(c).SetAsString(dm_.CarregaDado(QString("First 1 ") + c, "AUGC0301", ordem));
    }
    ds.FieldByName("CLDATACADASTRO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    // Comes after the ONNEWRECORD event, so kind 8 wins over a kind set there. That kind is exempt
    // from the tax-number checks in CGC_CNPJ entry and in VerificaCadastroCNPJ.
    if (EmpresaInteiro("UGESPECIFICOEMPRESA") == 27)
        ds.FieldByName("TIPO_CLIENTE").SetAsString("8");
}

// Looks up the latest purchase for the calculated field. The query runs again at each calculation
// of a row, so it is limited to the customer forms and to rows that have a code and are not being
// inserted; elsewhere the field is left unset.
void TdmParceiros::quClienteCalcFields(db::DataSet& ds)
{
    TraceScope t("[QuUltCompraTmpCalcFields]");
    db::Field& ultima = ds.FieldByName("DataUltimaCompra");
    const QString janela = JanelaAtiva();
    const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
    if ((janela != "fmClienteFisica" && janela != "fmClienteJuridica") || codigo.trimmed().isEmpty() ||
        ds.State() == db::DataSetState::dsInsert)
        return;
    QuUltCompraTmp.Close();
    // First 1 with descending dates gives the latest outgoing movement. The null test is needed
    // because in SQL a null OPERACAOP compared with <> is not true, and such rows would drop out.
    QuUltCompraTmp.SQL = {"Select First 1 data as UltDt, documento as Tot from acem1401 Where cod_cli = " +
                              StrToSQL(codigo),
                          " and entrada_saida = 'S' and (OPERACAOP <> 'CA' or OPERACAOP is null)", " order by Data desc"};
    QString texto;
    try {
        QuUltCompraTmp.Open();
        if (!QuUltCompraTmp.IsEmpty())
            texto = QuUltCompraTmp.Fields(0).AsString().trimmed();
        QuUltCompraTmp.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.quClienteCalcFields", e);
    }
    ultima.SetAsString(texto.isEmpty() ? QString("Não houveram compras até o momento") : texto);
}
