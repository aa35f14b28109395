// What hangs on the customer record: linked customers of a main customer, customer groups, the consultation
// and listing datasets, and the services the sales windows call for a customer.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <utility>
#include <vector>

using namespace parceiros;

namespace {

// The customer fields the linked-customer list leaves out, and the ones it adds.
const char* const foraDosVinculados[] = {"DataUltimaCompra", "CLDATACADASTRO", "CLPROFISSAO", "CLLCCODIGO",
                                         "CLIDESTRANGEIRO", "RACODIGOSUBRAMO", "CLINDIEDEST", "CLFATORPONTUCAO",
                                         "CLLIMITEQTDCOMPRA", "CLDATANASCIMENTO", "CLDESCONTOFINANCEIRO",
                                         "CLFATORSERIEF", "CLTIPOLOGRADOURO", "CLTIPOBAIRRO", "CLFILIALFATURAMENTO",
                                         "ASCODIGO"};

} // namespace

namespace parceiros {

// Derives the linked-customer fields from CamposCliente, so a field added to the customer register
// appears here too unless it is named in foraDosVinculados. The list is built on the first call
// and the same object is returned afterwards.
const std::vector<CampoDef>& CamposClientesVinculados()
{
    static const std::vector<CampoDef> c = [] {
        std::vector<CampoDef> r;
        for (const CampoDef& f : CamposCliente()) {
            bool fora = false;
            // The comparison is case-sensitive: an entry has to be spelled exactly as in
            // CamposCliente, or the field stays in.
            for (const char* n : foraDosVinculados)
                fora = fora || QString(n) == f.nome;
            // Name, type and size are taken over, the label is emptied, and of the options only
            // Obrigatorio survives the mask.
            if (!fora)
                r.push_back({f.nome, f.tipo, f.tamanho, "", f.opcoes & Obrigatorio});
        }
        // These come after the inherited fields. CLCLIENTEPRINCIPAL is the one that ties a linked
        // customer to its main customer; OnNewRecord fills it.
        for (const CampoDef& f : std::vector<CampoDef>{{"INSCRICAO_ESTADUAL", db::FieldType::ftString, 12, ""},
                                                       {"UGORIGINADO", db::FieldType::ftString, 2, ""},
                                                       {"TELEFONE1_BACKUP", db::FieldType::ftString, 20, ""},
                                                       {"TELEFONE2_BACKUP", db::FieldType::ftString, 20, ""},
                                                       {"FAX_BACKUP", db::FieldType::ftString, 20, ""},
                                                       {"CLCLIENTEPRINCIPAL", db::FieldType::ftString, 5, ""}})
            r.push_back(f);
        return r;
    }();
    return c;
}

const std::vector<CampoDef>& CamposClienteGrupo()
{
    // The nine characters of CLLCCEP are eight digits plus the hyphen of its mask.
    static const std::vector<CampoDef> c{
        {"CLLCCODIGO", db::FieldType::ftInteger, 0, "Código", Obrigatorio},
        {"CLLCNOME", db::FieldType::ftString, 60, "Nome"},
        {"CLLCLIMITECREDITO", db::FieldType::ftFloat, 0, "Limite Crédito"},
        {"CLLCENDERECO", db::FieldType::ftString, 60, "Endereço"},
        {"CLLCENDNUMERO", db::FieldType::ftString, 10, "Número"},
        {"CLLCCOMPLEMENTO", db::FieldType::ftString, 60, "Complemento"},
        {"RCCODIGO", db::FieldType::ftString, 4, "Código da Cidade"},
        {"CLLCOBSERVACAO", db::FieldType::ftString, 100, "Observação"},
        {"CLLCCNPJ", db::FieldType::ftString, 14, "CNPJ"},
        {"CLLCCEP", db::FieldType::ftString, 9, "CEP", 0, "99999-999;1; "},
        {"CLLCBAIRRO", db::FieldType::ftString, 60, "Bairro"},
    };
    return c;
}

// Sets up the linked customers, the customer groups and the two read-only lists. The handlers
// refer to p and its TdmGlobal and consult quCliente when they run, so the rules for a linked
// customer depend on which main customer is loaded at that moment.
void LigarRegrasSatelites(TdmParceiros& p)
{
    TdmGlobal& dm = p.Dm();
    db::Query& v = p.quClientesVinculados;
    // Matches only rows without a code, so it lists no registered customer; it has to be replaced
    // by a statement for a main customer to show that customer's links.
    v.SQL = {"select Cli.* from augc0301 Cli", "where Cli.codigo_cliente is null"};
    DefineCampos(v, CamposClientesVinculados());
    MontaAtualizacao(p.usClientesVinculados, "AUGC0301", CamposClientesVinculados(), {"CODIGO_CLIENTE"},
                     {"select cl.* from augc0301 cl where cl.CODIGO_CLIENTE = :CODIGO_CLIENTE"});
    v.UpdateObject = &p.usClientesVinculados;
    LigarTraceAbertura(v);
    v.OnNewRecord = [&p](db::DataSet& ds) {
        // BeforePost locks this field after drawing a code, and the lock belongs to the field and
        // not to the row. Without unlocking it, the next new row could not take a code.
        ds.FieldByName("CODIGO_CLIENTE").ReadOnly = false;
        ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
        ds.FieldByName("DATA_CADASTRO").SetAsString(QDate::currentDate().toString("dd/MM/yy"));
        // The link to the main customer is taken from the current row of quCliente, and stays
        // empty if none is loaded.
        ds.FieldByName("CLCLIENTEPRINCIPAL").SetAsString(
            p.quCliente.Active() && !p.quCliente.IsEmpty() ? p.quCliente.FieldByName("CODIGO_CLIENTE").AsString() : QString());
        ds.FieldByName("TIPO_CLIENTE").SetAsString("5");
        for (const char* c : {"LIMITE_CREDITO", "ALUGUEL", "RENDA", "CLCOMISSAO", "CLDESCONTO"})
            ds.FieldByName(c).SetAsFloat(0);
        for (const char* c : {"CLPERIODOCONTATO", "CLPERIODOCONTATOOUT"})
            ds.FieldByName(c).SetAsInteger(0);
        ds.FieldByName("CLDIARIOAUXILIAR").SetAsString("S");
        ds.FieldByName("CLSIMPLES").SetAsString("N");
        ds.FieldByName("CLPAIS").SetAsString("BRASIL");
        // CarregarListagemCliente filters by this column when it is given a branch.
        ds.FieldByName("LOCAL_EMPRESA").SetAsString(Empresa("CODIGO"));
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    v.BeforePost = [&p, &dm](db::DataSet& ds) {
        db::Field& codigo = ds.FieldByName("CODIGO_CLIENTE");
        try {
            // A code typed by the user is kept. A blank one is replaced by a free code and then
            // locked, so that it can't be changed once drawn.
            if (codigo.AsString().trimmed().isEmpty()) {
                codigo.SetAsString(dm.CodigoCadastralDisponivel("codigo_cliente", "Augc0301", "00000", 99999, "",
                                                                Empresa("CLCODIGOLACUNA") == "S"));
                codigo.ReadOnly = true;
            }
            if (codigo.IsNull())
                MostraErro("Código do cliente inválido");
        } catch (const std::exception& e) {
            MostraAviso("Erro confirmar clientes vinculados: " + TratarExcecao(e), true);
        }
        const QString principal = p.quCliente.Active() && !p.quCliente.IsEmpty()
                                      ? p.quCliente.FieldByName("CGC_CNPJ").AsString()
                                      : QString();
        const QString numero = ds.FieldByName("CGC_CNPJ").AsString();
        // What an empty CNPJ mask leaves after trimming: the separators with the blanks between
        // them. It marks a number that was never filled in.
        const QString mascara = ".   .   /    -";
        // The first ten characters, such as "12.345.678", are the root that all branches of one
        // company share; what follows the slash tells the branches apart. A linked customer must
        // have the root of its main customer, unless either number is still the empty mask.
        if (numero.trimmed() != mascara && principal.trimmed() != mascara && numero.left(10) != principal.left(10))
            MostraAviso("O Cnpj deve iniciar com " + principal.left(10) + ". Verifique e tente novamente.", true);
        // The number is verified only when the main customer is a legal entity and something was
        // entered.
        if (p.quCliente.Active() && !p.quCliente.IsEmpty() &&
            p.quCliente.FieldByName("PESSOA_FISICAOUJURIDICA").AsString().toUpper() == "J" && !numero.trimmed().isEmpty())
            dm.VerCgc(numero);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // The driver event runs before the commit, so what it changes in this transaction is committed
    // together with the row.
    v.AfterPost = [&dm](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERPOST");
        if (dm.IBTransaction1.InTransaction())
            dm.IBTransaction1.CommitRetaining();
        // Reads the row back before logging, so the log takes its values from what the database
        // stored, including changes made by triggers.
        ds.Refresh();
        const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
        dm.GravaLogComChave(IbUserName, "Alterou Cliente " + codigo + " Lim.Cred.:" + ds.FieldByName("LIMITE_CREDITO").AsString(),
                            "Tipo Pgto.:" + RetornaSituacaoEquivalente(ds.FieldByName("TIPO_PAGAMENTO").AsString(),
                                                                        "CLIENTEPAGAMENTO") +
                                " Nome: " + ds.FieldByName("NOME").AsString(),
                            "AUGC0301", QDate::currentDate(), QTime::currentTime(), codigo);
    };
    // Collects code, name and primary key while the row still exists; AfterDelete needs them when
    // the cursor has already moved on.
    v.BeforeDelete = [&dm](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        sCodigoExcluido = ds.FieldByName("CODIGO_CLIENTE").AsString() + "/" + ds.FieldByName("NOME").AsString();
        // MontaChavePrimariaExcluida receives this shared text to fill in, so remains of an
        // earlier delete, such as that of a note, are cleared first.
        sAuxiliarExclusao.clear();
        dm.MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
    };
    // Writes two records from the values saved in BeforeDelete: a readable log entry and the
    // deleted primary key.
    v.AfterDelete = [&dm](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERDELETE");
        dm.GravaLog(IbUserName, "Deletou Cliente Vinculado", "Cód./Nome: " + sCodigoExcluido, "AUGC0301",
                    QDate::currentDate(), QTime::currentTime());
        dm.GravaChavePrimariaExcluida(sAuxiliarExclusao, "AUGC0301");
    };

    db::Query& g = p.quClienteGrupo;
    g.SQL = {"select CLLC.* from AUGC03CLLC CLLC"};
    DefineCampos(g, CamposClienteGrupo());
    MontaAtualizacao(p.UsClienteGrupo, "AUGC03CLLC", CamposClienteGrupo(), {"CLLCCODIGO"},
                     {"select CLLC.* from AUGC03CLLC CLLC where CLLC.CLLCCODIGO = :CLLCCODIGO"});
    g.UpdateObject = &p.UsClienteGrupo;
    LigarTraceAbertura(g);
    // The group number is drawn as soon as the row is created, so it is visible while editing:
    // with 41 as the highest, the new group shows 42.
    g.OnNewRecord = [&dm](db::DataSet& ds) {
        ds.FieldByName("CLLCCODIGO").SetAsInteger(dm.MaximoDado("CLLCCODIGO", "AUGC03CLLC", "", "") + 1);
    };
    // Here the commit comes first and the driver event second, the reverse of the linked
    // customers; the event finds the group already permanent.
    g.AfterPost = [&dm](db::DataSet& ds) {
        if (dm.IBTransaction1.InTransaction())
            dm.IBTransaction1.CommitRetaining();
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    g.AfterDelete = [&dm](db::DataSet&) {
        if (dm.IBTransaction1.InTransaction())
            dm.IBTransaction1.CommitRetaining();
    };

    LigarTraceAbertura(p.quClienteListagem);
    // Replaces whatever AfterOpen the two queries had. The trace tag comes from the dataset's
    // name, so one handler serves both.
    for (db::Query* q : {&p.quClienteConsulta, &p.quClienteListagem})
        q->AfterOpen = [](db::DataSet& ds) {
            Log("[" + ds.Name + "Open]", "***FIM");
            ds.MoveBy(7);
            ds.First();
        };
    // The consultation's grids name these columns in their own words, not the customer register's.
    static const std::pair<const char*, const char*> rotulosConsulta[] = {
        {"COBRANCA", "Banco Cobrança"},           {"CODIGO_REPRESENTACAO", "Código Representante"},
        {"CLIE", "Insc.Est."},                    {"LIMITE_CREDITO", "Limite de Crédito"},
        {"NATUREZA_OPERACAO", "Operação"},        {"RAMO", "Ramo"},
        {"TABELA_VENCIMENTO", "Tabela de Vencimento"}, {"TIPO_PAGAMENTO", "Tipo Pagamento"},
        {"TRANSPORTADORA", "Transportadora"}};
    // Wraps the handler set by the loop above, so it must stay below it; placed earlier, the loop
    // would overwrite it and the labels would be lost.
    p.quClienteConsulta.AfterOpen = [abertura = p.quClienteConsulta.AfterOpen](db::DataSet& ds) {
        for (const auto& [coluna, rotulo] : rotulosConsulta)
            if (db::Field* f = ds.FindField(coluna))
                f->DisplayLabel = QString::fromUtf8(rotulo);
        abertura(ds);
    };
}

} // namespace parceiros

// Opens the consultation list. condicao is inserted into the where clause as it stands, so it must
// begin with "and", carry values already quoted, and use the aliases Cli, Ram and RCli. The join
// to Augc03RR lets it filter by further lines, but also repeats a customer once per relation:
// three relations give three rows unless the condition narrows them. Errors on opening reach the
// caller.
void TdmParceiros::AbrequClienteConsulta(const QString& condicao)
{
    TraceScope t("[TdmGlobal.AbrequClienteConsulta]");
    quClienteConsulta.Close();
    quClienteConsulta.SQL = {
        "select Cli.BAIRRO, Cli.CEP, Cli.CGC_CNPJ, Cli.CIDADE, Cli.COBRANCA, Cli.CODIGO_AGENCIA, Cli.CODIGO_CLIENTE,",
        " Cli.CODIGO_MATRIZ, Cli.CODIGO_REPRESENTACAO, Cli.CONTA_CONTABIL, Cli.CONTATO, Cli.DATA_CADASTRO,",
        " Cli.DATA_NASCIMENTO, Cli.EMAIL, Cli.ENDERECO, Cli.ESTADO, Cli.FAX, Cli.HOME_PAGE, Cli.CLIE,",
        " Cli.INSCRICAO_MUNICIPAL, Cli.LIMITE_CREDITO, Cli.NATUREZA_OPERACAO, Cli.NOME, Cli.NOME_FANTASIA,",
        " Cli.OBSERVACAO, Cli.PESSOA_FISICAOUJURIDICA, Cli.RAMO, Cli.TABELA_VENCIMENTO, Cli.TELEFONE1, Cli.TELEFONE2,",
        " Cli.TIPO_CLIENTE, Cli.TIPO_PAGAMENTO, Cli.TRANSPORTADORA, Cli.CEP_ENTREGA, Cli.CIDADE_ENTREGA,",
        " Cli.ENDERECO_ENTREGA, Cli.ESTADO_ENTREGA, Cli.BAIRRO_ENTREGA, Cli.CLTELEFONEENTREGA, Cli.CLTELEFONEENTREGA2,",
        " Ram.DESC_RAMO, Cli.endereco_cobranca, Cli.bairro_cobranca, Cli.cidade_cobranca, Cli.estado_cobranca,",
        " Cli.cep_cobranca, Cli.telefone_cobranca",
        "from augc0301 Cli",
        "left outer join Ramo Ram on Cli.ramo = Ram.Cod_Ramo",
        "left outer join Augc03RR RCli on Cli.Codigo_Cliente = RCli.clCodigo",
        "where 1=1",
        dm_.SQLFiltroFilial("AUGC0301", "Cli"),
        condicao,
        " Order by   Cli.nome  "};
    quClienteConsulta.Open();
}

// Lists customers by name, narrowed by any of code, branch and seller that is not blank; with all
// three blank the whole register is read. The constant 1=1 lets each filter start with "and".
void TdmParceiros::CarregarListagemCliente(const QString& codigo, const QString& filial, const QString& vendedor)
{
    TraceScope t("[CarregarListagemCliente]");
    quClienteListagem.Close();
    QStringList sql{" Select ", " cl.codigo_cliente, cl.nome, cl.nome_fantasia, cl.bairro, ",
                    " cl.cidade, cl.estado, cl.telefone1, cl.telefone2, r.desc_ramo ", " From augc0301 cl ",
                    " left outer join ramo r on (r.cod_ramo = cl.ramo) ", " Where 1=1 "};
    if (!codigo.trimmed().isEmpty())
        sql << "  and cl.codigo_cliente = " + StrToSQL(codigo);
    if (!vendedor.trimmed().isEmpty())
        sql << "  and cl.codigo_representacao = " + StrToSQL(vendedor);
    if (!filial.trimmed().isEmpty())
        sql << "  and cl.local_empresa = " + StrToSQL(filial);
    sql << " Order by cl.nome ";
    quClienteListagem.SQL = sql;
    try {
        quClienteListagem.Open();
        // Brings all rows in at once, so later reading needs no further fetches; the cursor then
        // has to be put back on the first row.
        quClienteListagem.FetchAll();
        quClienteListagem.First();
    } catch (const std::exception& e) {
        // An abort passes to the caller. Other errors are handled together with the statement
        // text, and the list is left closed.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("CarregarListagemCliente", e, sql.join('\n'));
        quClienteListagem.Close();
    }
}

// Shows the two free texts of a customer in one message, and stays silent when both are blank. An
// unknown code is not reported separately.
void TdmParceiros::ClienteMostraObservacao(const QString& codigo)
{
    TraceScope t("[TdmGlobal.ClienteMostraObservacao]");
    const QString condicao = " WHERE CODIGO_CLIENTE = " + StrToSQL(codigo);
    const QString nome = dm_.CarregaDado("nome", "AUGC0301", condicao);
    const QString obs = "\n" + dm_.CarregaDado("OBSERVACAO", "AUGC0301", condicao) + "\n" +
                        dm_.CarregaDado("clTexto", "AUGC0301", condicao);
    // obs always contains its line breaks, so it is never empty as such; trimming removes them and
    // shows whether there is real text.
    if (!obs.trimmed().isEmpty())
        MostraAviso("Observações do Cliente \n" + codigo + " - " + nome + "\n" + obs);
}

// Registers a customer from a name alone and returns its code. A blank name gives false and leaves
// codigo untouched. Afterwards the new customer is the current row of quCliente, so a caller
// working on another one has to load it again.
bool TdmParceiros::ClienteCadastroRapido(const QString& nome, QString& codigo)
{
    TraceScope t("[TdmGlobal.ClienteCadastroRapido]");
    if (nome.trimmed().isEmpty())
        return false;
    CarregaCliente("");
    quCliente.Append();
    quCliente.FieldByName("NOME").SetAsString(nome);
    quCliente.FieldByName("TIPO_CLIENTE").SetAsString("5");
    quCliente.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
    quCliente.FieldByName("CGC_CNPJ").SetAsString("00.000.000/0000-00");
    dm_.SalvarAlteracoes(quCliente);
    // The code is not set in this method, so it is read only after the save, once the rules of
    // quCliente have run.
    codigo = quCliente.FieldByName("CODIGO_CLIENTE").AsString();
    return true;
}

// Asks which type the customer is and, for a consumer, assigns a negative code. With inserir
// false, quCliente must already be in insert or edit state, because fields are written below.
void TdmParceiros::ClienteVerificaTipoNormalConsumidor(bool inserir)
{
    TraceScope t("[TdmGlobal.ClienteVerificaTipoNormalConsumidor]");
    if (inserir)
        quCliente.Append();
    // Any other answer leaves the record as it is; if it was just appended, it remains pending
    // without a code from here.
    if (MostraPergunta("Selecione o tipo de cliente:", {"Normal", "Consumidor"}) != "Consumidor")
        return;
    // Consumer codes are recognised by their minus sign. The cast makes the minimum numeric, so
    // "-0012" counts as -12 and not as text.
    const QString menor = dm_.CarregaDado("min(CAST(codigo_cliente AS INTEGER) )", "Augc0301",
                                          "where codigo_cliente containing '-' ");
    // Counts downwards: with -12 as the lowest the next is -13, written "-0013"; with no consumer
    // yet it starts at "-0001". The sign is added apart so that the zeros go between it and the
    // digits.
    const int n = menor.trimmed().isEmpty() ? -1 : menor.toInt() - 1;
    QString codigo = (n < 0 ? "-" : "") + QString::number(qAbs(n)).rightJustified(4, '0');
    if (codigo == "0000")
        codigo = "-0001";
    quCliente.FieldByName("CODIGO_CLIENTE").SetAsString(codigo);
    quCliente.FieldByName("TIPO_CLIENTE").SetAsString("5");
}

// Returns the e-mail addresses of a customer's contacts in a sector. Addresses found at once are
// each followed by a semicolon, the last one included. dmGlobal must already exist; dmParceiros
// may be null, in which case only the linking step is left out.
QString GetEmailClienteContato(const QString& codigo, const QString& setor, bool vincular)
{
    TraceScope t("[GetEmailClienteContato]");
    TdmGlobal& dm = *dmGlobal;
    // the sector is bound, so a quote in it is matched as typed
    auto busca = [&dm, &codigo, &setor]() {
        db::Query& q = dm.QuTransSel;
        q.Close();
        q.SetSQLText(" select anemail from augc3701  where anvinculocategoria = 'C' and ansetor Like :SETOR "
                     " and anvinculocodigo = :CODIGO");
        // The sector is matched as a prefix: "FIN" also finds "FINANCEIRO", and an empty sector
        // finds any that is not null. Binding does not disable wildcards, so a % or _ in the value
        // still acts as one.
        q.ParamByName("SETOR").SetAsString(setor + "%");
        q.ParamByName("CODIGO").SetAsString(codigo);
        if (bDetectarErroSQL)
            MostraAviso(GetSQLtextComParametros(q, true));
        QStringList r;
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        q.Close();
        return r;
    };
    QString emails;
    for (const QString& e : busca())
        emails += e + ";";
    if (emails.trimmed().isEmpty() && vincular && dmParceiros) {
        // Side effect of vincular: quCliente is reloaded for this customer, whatever the caller
        // had in it.
        dmParceiros->CarregaCliente(codigo);
        siblings::Call("Mor3Out70", "VincularEmail", QVariantList{codigo, QString("C"), setor});
        // The search is repeated to see what was linked. This path returns just the first address,
        // without a semicolon.
        const QStringList r = busca();
        emails = r.isEmpty() ? QString() : r.first();
    }
    // No address gives a single space and not an empty string, so callers must trim the result
    // before testing it.
    return emails.isEmpty() ? QString(" ") : emails;
}
