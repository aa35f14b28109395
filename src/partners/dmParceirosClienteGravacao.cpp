// Saving and deleting a customer: the before-post checks (every refusing step first, then the side
// effects), the repeated and required tax-number rules, the credit history and the action row, the
// after-post audit, the deletion inside one savepoint, and the code change of a column.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uEntradasParceiros.h"
#include "partners/uInscricaoEstadual.h"
#include "partners/uSPED.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/ui/Interaction.h"
#include "partners/uServicosParceiros.h"
#include "shared/uGlobal.h"
#include <QCoreApplication>
#include <algorithm>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <optional>
#include <utility>

using namespace parceiros;

namespace {

// The savepoint's name is used by the SAVEPOINT in quClienteBeforeDelete and the ROLLBACK in
// DesfazPontoExclusao, which must agree.
const char* const pontoExclusao = "SP_EXCLUSAO_CLIENTE";

// Money text for the audit rows, in Brazilian format with two decimals: 1234.5 becomes 1.234,50.
QString Valor(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// A number counts as missing when it is blank, all zeros in the CPF or CNPJ mask, or the bare CNPJ
// mask with nothing typed. The last test compares trimmed texts, so a mask that lost its outer
// blanks is recognised too.
bool NumeroVazio(const QString& n)
{
    return n.trimmed().isEmpty() || n == "000.000.000-00" || n == "00.000.000/0000-00" ||
           n == "  .   .   /    -  " || n.trimmed() == QString("  .   .   /    -  ").trimmed();
}

// Runs one statement on the shared quExec without committing, so it stays in the current
// transaction. Whatever quExec held before is closed.
void ExecutaNoPrincipal(TdmGlobal& dm, const QString& sql)
{
    dm.quExec.Close();
    dm.quExec.SetSQLText(sql);
    dm.quExec.ExecSQL();
}

// The own postal-code database must know a changed customer postal code.
void ClienteValidarAlteracaoCEP(TdmGlobal& dm, const QString& codigo, const QString& cep)
{
    // Compares the typed code with the stored one and asks the postal-code database only when they
    // differ. A new customer has no stored row yet, so a filled code is looked up. A blank
    // customer or postal code is not checked.
    TraceScope t("[TdmGlobal.ClienteValidarAlteracaoCEP]");
    if (codigo.trimmed().isEmpty() || cep.trimmed().isEmpty())
        return;
    if (dm.CarregaDado("CEP", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(codigo)) == cep)
        return;
    // The connection is supplied by a service that may not be set; an empty ConexaoCEP then takes
    // the same refusal as a failed connection. The notice must not return, because c.consulta is
    // dereferenced right after it.
    const ConexaoCEP c = ServicosParceiros().BancoCEP ? ServicosParceiros().BancoCEP() : ConexaoCEP{};
    if (!c.banco || !dm.CEPConectarBaseDadosCEP(*c.banco))
        MostraAviso("Não foi possível conectar no banco de validação do CEP! Verifique o caminho do arquivo e tente novamente.",
                    true);
    db::Query& q = *c.consulta;
    // The query is closed before it is pointed at the other database and its own transaction,
    // which keeps this lookup out of the customer's transaction.
    q.Close();
    q.SetDatabase(c.banco);
    q.SetTransaction(c.transacao);
    q.SetSQLText("select count(*) from LOGRADOUROS where CEP = :CEP");
    q.ParamByName("CEP").SetAsString(cep);
    int linhas = 0;
    try {
        q.Open();
        linhas = q.Fields(0).AsInteger();
        q.Close();
    } catch (...) {
        // The query is closed on the failing path as well, and the error goes on to the caller.
        q.Close();
        throw;
    }
    if (linhas == 0)
        MostraAviso("CEP inválido!", true);
}

} // namespace

// ---------------------------------------------------------------- saving
void TdmParceiros::quClienteBeforePost(db::DataSet& ds)
{
    // Runs before the customer row is written. Code and tax-number checks come first, then the
    // writes elsewhere, so that a refusal leaves no contract, action row or supplier behind.
    // Changes are read from OldValue, which still holds the stored values at this point.
    TraceScope t("[TdmGlobal.quClienteBeforePost]");
    try {
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        db::Field& codigo = ds.FieldByName("CODIGO_CLIENTE");
        // A blank code and a null one both draw the next available code; a typed code is kept.
        // CLCODIGOLACUNA equal to S is passed on as the last argument.
        if (codigo.AsString().trimmed().isEmpty() && !codigo.IsNull()) {
            codigo.SetAsString(dm_.CodigoCadastralDisponivel("codigo_cliente", "Augc0301", "00000", 99999, "",
                                                             Empresa("CLCODIGOLACUNA") == "S"));
        } else if (codigo.IsNull()) {
            codigo.SetAsString(dm_.CodigoCadastralDisponivel("codigo_cliente", "Augc0301", "00000", 99999, "",
                                                             Empresa("CLCODIGOLACUNA") == "S"));
        }
        // Once the record has a code the field is locked, so it cannot be changed by a later edit.
        // quClienteNewRecord unlocks it for the next customer.
        codigo.ReadOnly = codigo.ReadOnly || !codigo.IsNull();
        if (codigo.IsNull())
            MostraErro("Código do cliente inválido");
        // A missing kind becomes J before the registration check below, which applies to companies
        // alone.
        if (ds.FieldByName("PESSOA_FISICAOUJURIDICA").IsNull())
            ds.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
        // Checked on insertion only, because an edited customer would find its own row.
        if (inserindo)
            dm_.VerificaChavePrimaria("codigo_cliente", "augc0301", codigo.Text());
        // With UGSPED equal to C the SPED validation replaces the state registration check.
        // Otherwise a company's filled registration is tested, unless a word stands in its place.
        // The call passes false for messages because only the silent mode returns false for an
        // invalid number.
        if (Empresa("UGSPED") == "C") {
            if (const QString sped = SPEDValidaCadastroParticipante(ds); !sped.trimmed().isEmpty())
                MostraAvisoExtenso("Validações SPED", sped, true, "Confirmação");
        } else if (const QString ie = Texto(ds, "CLIE"); ds.FieldByName("PESSOA_FISICAOUJURIDICA").AsString() == "J" &&
                   !ie.isEmpty() && !PalavraNoLugarDaInscricao(ie) &&
                   !ValidaInscricaoEstadual(ie, Texto(ds, "ESTADO"), false)) {
            // a company's registration typed wrong is refused, not stored (the button alone used to tell)
            MostraErro("A Inscrição Estadual informada é inválida para " + Texto(ds, "ESTADO") +
                       ". Corrija-a ou deixe-a em branco.");
        }
        // Rebuilds the full address from its parts: "Rua A", "10" and "Sala 2" give "Rua A, 10 -
        // Sala 2". Starting again from CLENDERECO keeps a complement from an earlier save from
        // being added twice.
        if (!ds.FieldByName("CLENDERECO").AsString().trimmed().isEmpty())
            ds.FieldByName("ENDERECO").SetAsString(ds.FieldByName("CLENDERECO").AsString() + ", " +
                                                   ds.FieldByName("CLENDNUMERO").AsString());
        if (!ds.FieldByName("CLENDCOMPLEMENTO").AsString().trimmed().isEmpty())
            ds.FieldByName("ENDERECO").SetAsString(ds.FieldByName("ENDERECO").AsString() + " -  " +
                                                   ds.FieldByName("CLENDCOMPLEMENTO").AsString());
        // Asked again at saving, since the field handler compares the number only when it changes.
        ClienteValidaCNPJRepetido(codigo.AsString(), ds.FieldByName("CGC_CNPJ").AsString());
        ds.FieldByName("CLDATAALTERACAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // A blank country counts as Brazil, so the required-number and address rules below apply
        // to it. A foreign customer skips them all.
        const QString pais = Texto(ds, "CLPAIS");
        const bool estrangeiro = !pais.isEmpty() && pais != "BRASIL" && pais != "BR" && pais != "BRA";
        const QString regra = Empresa("UGCNPJOBRIGATORIO");
        const QString tipo = ds.FieldByName("TIPO_CLIENTE").AsString();
        if (!estrangeiro) {
            // Rule B is not in this list: it is enforced by ClienteValidaCNPJRepetido, which has
            // already run.
            if (QStringList{"S", "E", "R", "X", "2"}.contains(regra))
                VerificaCadastroCNPJ(ds.FieldByName("CGC_CNPJ").AsString(), "CGC_CNPJ", "augc0301", ds, tipo, "");
            // Rules E and 2 also demand address, telephone and postal code, except for kinds 5 and
            // 8. Masks are stripped before the test, so a telephone field holding nothing but its
            // mask counts as empty.
            if ((regra == "E" || regra == "2") && tipo != "5" && tipo != "8") {
                const QString cep = ds.FieldByName("CEP").AsString();
                if (ds.FieldByName(RetornaCampoEndereco("C")).AsString().isEmpty() ||
                    RemoveMascaraAcento(ds.FieldByName("TELEFONE1").AsString()).trimmed().isEmpty() ||
                    RemoveMascaraAcento(cep).trimmed().isEmpty() || cep == "     -    ") {
                    t("CEP: " + cep + " inválido vai abortar.");
                    MostraErro("Endereço, cep ou telefone inválidos. Gravação abortada!");
                }
            }
        }
        const QString modo = Empresa("CLDEFAULT");
        // the postal-code check can still refuse: it runs before anything is written elsewhere
        if (modo == "P" || modo == "2")
            ClienteValidarAlteracaoCEP(dm_, codigo.AsString(), ds.FieldByName("CEP").AsString());

        // An account and contract are opened for new customers alone. Mode X is tested first and
        // asks for the accounts to be shown; the contract option A does the same without showing
        // them.
        if (inserindo) {
            if (modo == "X")
                ClienteAbreContratoConta(codigo.AsString(), ds.FieldByName("NOME").AsString(), true);
            else if (Empresa("ATOPCAOCONTRATO") == "A")
                ClienteAbreContratoConta(codigo.AsString(), ds.FieldByName("NOME").AsString(), false);
        }
        // Must run before the post: for an edited customer it compares the kind with OldValue. The
        // credit history below depends on the old limit in the same way.
        ClienteRegistroAcao(ds, "C", codigo.AsString());
        if (modo == "E")
            ClienteRegistroEvolucaoCredito(codigo.AsString());
        if (Empresa("UGUNIRCLIFOR") == "S") {
            QString fornecedor;
            TransformaClienteEmFornecedor(codigo.AsString(), true, fornecedor, true);
        }
        ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    } catch (const std::exception& e) {
        // Failures and refusals caught here are traced and reported, and the last notice has to
        // leave by exception: a normal return would let the post go on.
        const QString texto = TratarExcecao(e);
        t("Exception --> " + texto);
        TratarExcecaoBanco("[TdmGlobal.quClienteBeforePost]", e);
        MostraAviso("Falha ao salvar cliente" + QString("\n") + texto, true);
    }
}

// The row is committed before it is read back, so the audit text below is built from what the
// database holds. The AFTERPOST event runs ahead of that commit, so its work on the same
// transaction is included.
void TdmParceiros::quClienteAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quClienteAfterPost]");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    ds.Refresh();
    const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
    dm_.GravaLogComChave(IbUserName, "Alterou Cliente " + codigo + " Lim.Cred.:" + ds.FieldByName("LIMITE_CREDITO").AsString(),
                         "Tipo Pgto.:" + ds.FieldByName("TIPO_PAGAMENTO").DisplayText() + " Nome: " +
                             ds.FieldByName("NOME").AsString(),
                         "AUGC0301", QDate::currentDate(), QTime::currentTime(), codigo);
    // In mode F a customer saved while a sale is being entered is put into that sale. An existing
    // sale, or one that is not open, is left alone.
    if (Empresa("CLDEFAULT") == "F")
        if (db::DataSet* venda = PedidoVendaCabecalho();
            venda && venda->Active() && venda->State() == db::DataSetState::dsInsert)
            venda->FieldByName("CODIGO_CLIENTE").SetAsString(codigo);
    // Closing the lookup query makes its next opening read the customer just saved.
    quClienteConsulta.Close();
}

// Looks for another customer with the same number and asks what to do. A yes continues, unless the
// rule forbids repeats; any other answer ends in an abort, so the caller's change or post does not
// go through.
void TdmParceiros::ClienteValidaCNPJRepetido(const QString& codigo, const QString& cnpj)
{
    TraceScope t("[TdmGlobal.ClienteValidaCNPJRepetido]");
    if (NumeroVazio(cnpj))
        return;
    const QString outro = dm_.CarregaDado("codigo_cliente", "augc0301",
                                          "where cgc_cnpj = " + StrToSQL(cnpj) + "  and codigo_cliente <> " +
                                              StrToSQL(codigo))
                              .trimmed();
    if (outro.isEmpty())
        return;
    const QString nome = dm_.CarregaDado("nome", "augc0301", " where codigo_cliente = " + StrToSQL(outro));
    const QString regra = Empresa("UGCNPJOBRIGATORIO");
    // Under rule B the question does not offer to open the other customer.
    const QStringList botoes = regra == "B" ? QStringList{"Sim", "Não"} : QStringList{"Sim", "Não", "Abrir Cliente"};
    const QString r =
        MostraPergunta("CNPJ/CPF do Cliente já cadastrado para " + outro + "-" + nome + " . Deseja continuar?", botoes);
    if (r == "Sim") {
        // Even a yes is refused under rules R, X, 2 and B; under the remaining rules the repeated
        // number is accepted.
        if (QStringList{"R", "X", "2", "B"}.contains(regra))
            MostraErro("Não é possível salvar cliente com CNPJ já existente!");
        return;
    }
    if (r == "Abrir Cliente") {
        // the customer is loaded once the field or post handler that asked has returned
        clienteAbrir_ = outro;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                // The code is taken out and cleared in one step, so if two calls were queued the
                // second finds it empty and does not load the customer again.
                const QString c = std::exchange(clienteAbrir_, QString());
                if (!c.isEmpty() && dmParceiros == this)
                    CarregaCliente(c);
            },
            Qt::QueuedConnection);
    }
    // Reached after a no and after the choice to open the other customer, since the current entry
    // must stop in both cases.
    throw db::EAbort();
}

void TdmParceiros::VerificaCadastroCNPJ(const QString& cnpj, const QString& coluna, const QString& tabela,
                                        db::DataSet& ds, const QString& tipo, const QString& condicao)
{
    // Kinds 8 and 5 need no number. Rule X lets a missing number pass but still refuses a repeated
    // one; under the other rules a blank number is an error.
    TraceScope t("[TdmGlobal.VerificaCadastroCNPJ]");
    if (tipo == "8" || tipo == "5")
        return;
    const QString regra = Empresa("UGCNPJOBRIGATORIO");
    if (regra == "X" && (NumeroVazio(cnpj) || cnpj == "   .   .   -  "))
        return;
    if (cnpj.trimmed().isEmpty())
        MostraErro("CNPJ/CPF não informado! Não é possível prosseguir.");
    // On insertion a single match is already a repeat. In an edit one match is taken as the
    // record's own row, so it takes two: a count of 1 stops a new customer but not an edited one.
    const int n = dm_.ContadorDados(coluna, tabela, cnpj, condicao);
    const bool repetido = (ds.State() == db::DataSetState::dsInsert && n > 0) ||
                          (ds.State() == db::DataSetState::dsEdit && n > 1);
    if (!repetido)
        return;
    if (MostraPergunta("CNPJ/CPF já cadastrado! Tem certeza de que deseja prosseguir?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Under these rules a yes is not enough. Other rules accept the repeat once it has been
    // confirmed.
    if (regra == "R" || regra == "X" || regra == "2")
        MostraErro("O sistema está configurado para não aceitar CNPJ repetido.");
}

bool TdmParceiros::ValidaInscricaoEstadual(const QString& inscricao, const QString& uf, bool mensagens)
{
    // Works in two ways. Silent, it returns whether the registration is valid for the state. With
    // messages it tells the user the outcome and returns true even for an invalid number, so a
    // caller that needs the verdict must pass false.
    TraceScope t("[TdmGlobal.ValidaInscricaoEstadual]");
    if (mensagens && (inscricao.trimmed().isEmpty() || uf.trimmed().isEmpty()))
        MostraAviso("UF ou Inscrição Estadual inválidos!", true);
    const int r = ConsisteInscricaoEstadual(TiraPontoBarra(inscricao), uf);
    // Shows the error through the interface without throwing, and stays quiet while messages are
    // switched off.
    auto erro = [](const QString& texto) {
        if (!bDesligarMensagens)
            ui::interaction().Message(ui::MessageKind::Error, texto);
    };
    if (r == 0) {
        if (mensagens)
            MostraAviso("Inscrição válida para " + uf);
        return true;
    }
    if (!mensagens)
        return false;
    // A result of 1 is an invalid registration; the other nonzero results are reported as bad
    // parameters.
    erro(r == 1 ? "Inscrição inválida para " + uf : QString("Parâmetros inválidos"));
    return true;
}

// Records the credit limit from quCliente itself; the code passed in is not used. A new customer
// gets one row with the initial limit, an edited one a row only when the limit really changed.
void TdmParceiros::ClienteRegistroEvolucaoCredito(const QString&)
{
    TraceScope t("[TdmGlobal.ClienteRegistroEvolucaoCredito]");
    db::DataSet& ds = quCliente;
    db::Field& limite = ds.FieldByName("LIMITE_CREDITO");
    const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
    if (ds.State() == db::DataSetState::dsInsert) {
        dm_.GravaLogComChaveFuncao(IbUserName, "Limite de Crédito Inicial: R$ " + Valor(limite.AsFloat()), "",
                                   "AUGC0301", QDate::currentDate(), QTime::currentTime(), codigo, "Novo Cliente", "L");
        return;
    }
    // OldValue holds the stored limit until the post. With no former limit, or the same one, the
    // user is not asked for a remark.
    const QVariant anterior = limite.OldValue();
    if (db::IsNullValue(anterior) || anterior.toDouble() == limite.AsFloat())
        return;
    // Cancelling the prompt does not cancel the change: the remark is saved empty. A raise from
    // 1000 to 2500 is logged as "De R$ 1.000,00 Para R$ 2.500,00".
    const std::optional<QString> obs = ui::interaction().PromptText(
        "Alteração de limite de crédito", "Informe uma observação sobre a alteração de crédito realizada:");
    dm_.GravaLogComChaveFuncao(IbUserName, "De R$ " + Valor(anterior.toDouble()) + " Para R$ " + Valor(limite.AsFloat()),
                               obs.value_or(QString()), "AUGC0301", QDate::currentDate(), QTime::currentTime(), codigo,
                               "Limite de Crédito Alterado", "L");
}

// Writes a CADCOM contact row for a mailing, an insertion or a change of customer kind, and does
// nothing unless CLCONTATORESTRITO is A. An edit that keeps the kind leaves no row.
void TdmParceiros::ClienteRegistroAcao(db::DataSet& ds, const QString& tipo, const QString& codigo)
{
    if (Empresa("CLCONTATORESTRITO") != "A")
        return;
    TraceScope t("[TdmGlobal.ClienteRegistroAcao]");
    QString assunto;
    // FindField gives null for a missing column, which lets rows without TIPO_CLIENTE reach the
    // mailing case; that case is tested before the kind is used.
    const db::Field* tipoCliente = ds.FindField("TIPO_CLIENTE");
    if (tipo == "E") {
        assunto = QStringLiteral("ENVIADO EMAIL POR MALA DIRETA ELETRÔNICA");
    } else if (!tipoCliente) {
        return;   // a row that carries no customer kind (the invoice list): neither an insertion nor a change of kind
    } else if (const QString kind = tipoCliente->AsString(); ds.State() == db::DataSetState::dsInsert) {
        assunto = "CLIENTE INSERIDO NO CADASTRO TIPO " + kind;
    } else {
        const QVariant anterior = tipoCliente->OldValue();
        if ((db::IsNullValue(anterior) ? QString() : anterior.toString()) == kind)
            return;
        assunto = "ALTERADO TIPO DO CLIENTE NO CADASTRO PARA " + kind;
    }
    const QString sql = "insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, HORA_VISITA, TIPO_CONTATO, RESUMIDA, "
                        "IDORIGEM, CTUSUARIO, CTUSUARIOINSERCAO) values (:COD_CLI, :SEQUENCIA, :DATA_VISITA, "
                        ":HORA_VISITA, :TIPO_CONTATO, :RESUMIDA, :IDORIGEM, :CTUSUARIO, :CTUSUARIOINSERCAO)";
    // the customer's next sequence; another station's row written a moment ago refuses it: the one after
    int ultima = 0;
    try {
        InsereNumerado(
            [&]() -> qint64 {
                // A retry must go beyond the number just refused even if the other row is not
                // visible yet. With a highest sequence of 7 the first try is 8; if that is refused
                // and 7 is still read, the next is 9.
                ultima = std::max(ultima + 1, dm_.MaximoDado("sequencia", "cadcom", "cod_cli", codigo) + 1);
                return ultima;
            },
            [&](qint64 sequencia) {
                db::Query& q = dm_.quExec;
                q.Close();
                q.SetSQLText(sql);
                // The values are bound by position, so their order must match the column list of
                // the insert above. IbUserName fills both user columns.
                const QVariantList valores{codigo, sequencia, QDate::currentDate(), QTime::currentTime(),
                                           QStringLiteral("AÇÃO"), assunto, tipo, IbUserName, IbUserName};
                for (int i = 0; i < valores.size(); ++i)
                    q.GetParams()[i].SetValue(valores[i]);
                q.ExecSQL();
                q.Close();
            });
    } catch (const std::exception& e) {
        // inside a unit the row is part of the action it records
        if (dm_.EmUnidade())
            throw;
        TratarExcecaoBanco("InsertTable", e, sql);
    }
}

void TdmParceiros::ClienteAbreContratoConta(const QString& codigo, const QString& nome, bool mostrarContas)
{
    TraceScope t("[TdmGlobal.ClienteAbreContratoConta]");
    // The service is optional: when none is registered, the customer is still saved and the trace
    // notes that no account or contract was made.
    if (auto& f = ServicoContaCaixaCliente())
        f(codigo, nome, mostrarContas);
    else
        t("cadastro de contas caixa não disponível: conta e contrato não criados");
}

// ---------------------------------------------------------------- deletion
void TdmParceiros::quClienteBeforeDelete(db::DataSet& ds)
{
    // Asks and refuses first, then opens a savepoint and clears what depends on the customer. It
    // ends in one of three ways: AfterDelete commits, the delete-error handler undoes the work, or
    // a failure in here undoes it and passes the error on.
    TraceScope t("[TdmGlobal.quClienteBeforeDelete]");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    VerificaValidadeSenha(Empresa("SENHAEXCLUSAOCLFO"), "Senha de Exclusão de Cliente");
    const QString codigo = ds.FieldByName("CODIGO_CLIENTE").AsString();
    // Assistance contracts block the deletion outright, while the records counted below can go
    // along with the customer if the user agrees. The answer is only noted here, because the
    // savepoint is not open yet.
    if (dm_.ContadorDados("clcodigo", "aatc05AC", codigo) > 0)
        MostraAviso("Cliente possui contratos de assistência cadastrados! Operação Abortada.", true);
    bool excluirAssistencia = false;
    if (dm_.ContadorDados("clcodigo", "aatc01ao", codigo) > 0) {
        if (MostraPergunta("Existem registros nos cadastros de Assistência Técnica associados a este cliente. Se o cliente for excluído estes registros também serão excluídos. Deseja continuar?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        excluirAssistencia = true;
    }
    // what hangs on the customer changes inside one savepoint, kept only when the row itself goes (the fiscal
    // documents the user chose to delete too)
    ExecutaNoPrincipal(dm_, QString("SAVEPOINT ") + pontoExclusao);
    // Raised only once the savepoint exists. While it is up Comita does not commit; a commit in
    // between would end the savepoint and make the partial deletion permanent.
    pontoSalvamento_ = true;
    try {
        if (auto& f = ServicoNotaFiscalParceiro())
            f("C", codigo);
        if (excluirAssistencia) {
            try {
                ExecutaNoPrincipal(dm_, "delete from aatc01ao  where clcodigo   =    " + StrToSQL(codigo));
                ExecutaNoPrincipal(dm_, "delete from aatc05ac  where clcodigo   =    " + StrToSQL(codigo));
            } catch (const std::exception& e) {
                t(QString("aatc01ao: ") + e.what());
            }
        }
        // Transport rows are kept and merely lose their link. Each column is cleared by its own
        // update, since a row may name the customer as sender in one column and another party as
        // recipient.
        static const std::pair<const char*, const char*> transporte[] = {
            {"acvc03tc", "clcodigoremetente"}, {"acvc03tc", "clcodigodestinatario"}, {"acvc03tc", "clcodigoconsignacao"},
            {"acvc03tc", "clcodigo"},          {"acvc02tt", "clcodigoremetente"},    {"acvc02tt", "clcodigodestinatario"},
            {"acvc02tt", "clcodigo"},          {"acvc04tn", "clcodigoremetente"},    {"acvc04tn", "clcodigodestinatario"},
            {"acvc05to", "clcodigoremetente"}};
        for (const auto& [tabela, coluna] : transporte)
            dm_.UpdateCampo(tabela, coluna, "null", QString(" where ") + coluna + " = " + StrToSQL(codigo));
        // Each of these asks before deleting, and a no keeps the linked rows without stopping the
        // customer's deletion. Business contacts are asked about twice, for origins C and O.
        VerificaExclusaoContatosPessoais("C", codigo);
        VerificaExclusaoRamos(codigo);
        VerificaExclusaoContatosNegocios(codigo, "C");
        VerificaExclusaoContatosNegocios(codigo, "O");
    } catch (...) {
        // Catches everything, so any exception, including a user's abort, undoes the savepoint;
        // the original exception is then thrown again to stop the deletion.
        DesfazPontoExclusao();
        throw;
    }
    // After the deletion the row can no longer be read, so the linked supplier, the key and the
    // name are put aside here for quClienteAfterDelete.
    sAuxiliarGeral2 = ds.FieldByName("FOCODIGO").AsString();
    sAuxiliarExclusao.clear();
    dm_.MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
    sCodigoExcluido = codigo + "/" + ds.FieldByName("NOME").AsString();
}

// Undoes the dependent changes back to the savepoint. It may be called when nothing is pending:
// the flag is cleared before the rollback, so a second call does nothing.
void TdmParceiros::DesfazPontoExclusao()
{
    if (!pontoSalvamento_)
        return;
    pontoSalvamento_ = false;
    try {
        ExecutaNoPrincipal(dm_, QString("ROLLBACK TO SAVEPOINT ") + pontoExclusao);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.quClienteBeforeDelete", e, "ROLLBACK TO SAVEPOINT");
    }
}

void TdmParceiros::quClienteAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quClienteAfterDelete]");
    // The flag goes down first, so that Comita commits normally again in whatever follows. The
    // commit then makes the customer's deletion and its dependent changes final together.
    pontoSalvamento_ = false;
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName, "Deletou Cliente", "Cód./Nome: " + sCodigoExcluido, "AUGC0301", QDate::currentDate(),
                 QTime::currentTime());
    dm_.GravaChavePrimariaExcluida(sAuxiliarExclusao, "AUGC0301");
    // The supplier is offered for deletion only after the customer's own deletion is committed, so
    // a no or a failure here does not bring the customer back. It is loaded by the code saved
    // before the deletion.
    if (Empresa("UGUNIRCLIFOR") == "S" && !sAuxiliarGeral2.trimmed().isEmpty()) {
        CarregaPrestador(sAuxiliarGeral2);
        if (quPrestador.Active() && !quPrestador.IsEmpty() &&
            MostraPergunta("Esse cliente tem um fornecedor vinculado. Deseja excluir o cadastro do fornecedor também?",
                           {"Sim", "Não"}) == "Sim")
            quPrestador.Delete();
    }
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    quClienteConsulta.Close();
}

void TdmParceiros::Comita()
{
    // inside a customer's deletion the savepoint keeps the work until the row itself is gone
    if (!pontoSalvamento_ && dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
}

// One condition serves the count and the deletion, so the question is asked exactly when there are
// rows to remove. During a customer's deletion the final Comita leaves the commit to AfterDelete.
void TdmParceiros::VerificaExclusaoContatosPessoais(const QString& categoria, const QString& codigo)
{
    TraceScope t("[TdmGlobal.VerificaExclusaoContatosPessoais]");
    const QString condicao = " where  ANVINCULOCATEGORIA = " + StrToSQL(categoria) + " and ANVINCULOCODIGO = " +
                             StrToSQL(codigo);
    if (dm_.CarregaNumeroInteiro("count(*)", "AUGC3701", condicao) <= 0)
        return;
    if (MostraPergunta("Esse registro possui vínculo com cadastro de contatos pessoais. Deseja excluir contatos pessoais vinculados?",
                       {"Sim", "Não"}) != "Sim")
        return;
    dm_.DeletaRegistros("AUGC3701", condicao);
    Comita();
}

// Works like the personal contacts check, on the lines of business linked to the customer: no
// rows, no question.
void TdmParceiros::VerificaExclusaoRamos(const QString& codigo)
{
    TraceScope t("[TdmGlobal.VerificaExclusaoRamos]");
    const QString condicao = " where clCodigo = " + StrToSQL(codigo);
    if (dm_.CarregaNumeroInteiro("count(*)", "AUGC03RR", condicao) <= 0)
        return;
    if (MostraPergunta("Esse registro possui vínculo com a relação de ramos. Deseja excluir relação de ramos vinculados?",
                       {"Sim", "Não"}) != "Sim")
        return;
    dm_.DeletaRegistros("AUGC03RR", condicao);
    Comita();
}

// Takes the code first and the origin second, the reverse of VerificaExclusaoContatosPessoais.
// Rows written by ClienteRegistroAcao with type C fall under origin C. Coalesce turns a null
// origin into empty text, so such rows match neither C nor O.
void TdmParceiros::VerificaExclusaoContatosNegocios(const QString& codigo, const QString& origem)
{
    TraceScope t("[TdmGlobal.VerificaExclusaoContatosNegocios]");
    const QString condicao = " where cod_Cli = " + StrToSQL(codigo) + " and coalesce(idorigem,'') = " + StrToSQL(origem);
    if (dm_.CarregaNumeroInteiro("count(*)", "CADCOM", condicao) <= 0)
        return;
    if (MostraPergunta("Esse registro possui vínculo com a relação de " + QString(origem == "O" ? "outros " : "") +
                           "contatos de negócios. Deseja excluir essa relação?",
                       {"Sim", "Não"}) != "Sim")
        return;
    dm_.DeletaRegistros("CADCOM", condicao);
    Comita();
}

// ---------------------------------------------------------------- code change
bool TrocaCodigo(const QString& tabela, const QString& coluna, const QString& atual, const QString& novo,
                 const QString& condicao, bool abortar)
{
    // Replaces one code by another in a column. It returns false when the table or column does not
    // exist, true once the update has run, even if no row matched, and throws on failure. It does
    // not commit; that is left to the caller.
    TraceScope t("[TrocaCodigo]");
    TdmGlobal& dm = *dmGlobal;
    if (!dm.VerificaExistenciaTabelaCampo(tabela, coluna))
        return false;
    // both sides upper-cased, so that a code stored in lower case is found as well
    const QString sql = " update " + tabela + "\n set   " + coluna + "  = :Novo  \n where upper(" + coluna +
                        " collate PT_PT)  = :Atual \n" + condicao + " ";
    db::Query& q = dm.quExec;
    try {
        q.Close();
        q.SetSQLText(sql);
        q.ParamByName("Novo").SetAsString(novo);
        q.ParamByName("Atual").SetAsString(atual.toUpper());
        if (bDetectarErroSQL)
            MostraAviso("[TROCA de CÓDIGO]\n" + sql + "\n[Parametros]\nNovo=" + novo + "\natual=" + atual);
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        // An abort passes through without a message. Other errors are reported with the statement
        // and both codes, then leave as a silent abort or as the original exception, depending on
        // abortar.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TrocaCodigo", e, sql + " Novo=" + novo + " Atual=" + atual);
        MostraAviso("Falha ao alterar código da tabela " + tabela + "\n" + TratarExcecao(e));
        if (abortar)
            throw db::EAbort();
        throw;
    }
}
