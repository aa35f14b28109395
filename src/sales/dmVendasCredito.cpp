// The customer's credit limit and overdue block, the release by a partner, the seller restrictions of the
// order lists, a seller's sales of one day and the last order a user saved.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <algorithm>
#include <exception>
#include <vector>
#include <QLatin1String>

// Decides whether a customer may buy on credit or while overdue, and builds the SQL conditions
// that narrow order lists to the sellers a user may see. Both credit checks can end in
// LiberacaoParceiro, which returns only when a partner with the needed right gives a valid
// password. The list conditions come from two rule tables: the PVUSUARIOVENDEDOR setting picks a
// row, CodigoRestricaoVendedor finds the user's seller code, and the row's text is filled in with
// it. The figures of the last credit check stay in members after the call.
bool bIgnorarBloqueioSituacao = false;
// When not blank, this seller code takes the place of the lookup by user in the rules marked
// filtroPreparado.
QString sSQLPesqClienteFiltro;
// Raised once the release password for an overdue customer has been taken and CLDEFAULT is "B".
bool bGerarLogLiberacao = false;

using vendas::Valor;

namespace {

QString Dec2(double v) { return db::FormatFloat("#,##0.00", v); }

// A sum over no rows is null in SQL; here it counts as 0.
double Numero(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }

} // namespace

// A parameter that is not a number gives 0, which matches none of the special numbers tested in
// these routines.
int TdmVendas::NumeroCliente() const { return dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt(); }

// Trimmed but not changed in case, because some settings hold codes or passwords; callers
// comparing option letters add toUpper themselves.
QString TdmVendas::Opcao(const QString& coluna) const { return dm_.ParamEmpresa(coluna).trimmed(); }

// ---------------------------------------------------------------- release by a partner
void TdmVendas::LiberacaoParceiro(const QString& direito, const QString& acao, const QString& cliente,
                                  const QString& rotulo)
{
    TraceScope t("[TdmGlobal.LiberacaoParceiro]");
    QString parceiro, senha;
    // the login form names the releasing partner (its code or its user) and takes its release password
    if (!SelecionaLogin(QStringLiteral("Segurança"), parceiro, senha, rotulo) || parceiro.trimmed().isEmpty() ||
        senha.isEmpty())
        throw db::EAbort();
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quLiberacaoParceiro");
    // direito is used as a column name of AUGC0501, for example "FOSEGLIMITE", so a new right
    // needs a column there. The typed text may be the partner's code or user name; if it matches
    // two partners, the lower FCOD is taken.
    vendas::Abre(q, "select first 1 FCOD, FNOME, " + direito +
                        " from AUGC0501 where FCOD = ? or upper(coalesce(FOUSUARIO, '')) = ? order by FCOD",
                 {parceiro.trimmed(), parceiro.trimmed().toUpper()});
    // IsEmpty is tested first because the other two tests read the row. An unknown partner, a
    // missing right and a wrong password all give the same message.
    if (q.IsEmpty() || q.FieldByName(direito).AsString().trimmed().toUpper() != "S" ||
        !VerificaCodigoLiberacaoPrestador(q.FieldByName("FCOD").AsString(), senha)) {
        t("Liberação recusada");
        MostraAviso(QStringLiteral("Senha inválida."), true);
    }
    // Reached only for a granted release. The log ties together the logged-in user, the name of
    // the partner who released and the customer.
    dm_.GravaLogComChaveFuncao(IbUserName, acao, "Senha do Operador: " + q.FieldByName("FNOME").AsString(), "AVEC8501",
                               QDate::currentDate(), QTime::currentTime(), cliente, {}, "S");
}

// ---------------------------------------------------------------- credit limit
bool TdmVendas::LimiteCredito(const QString& cliente, double valor, bool mostrarMensagens)
{
    TraceScope t("[TdmGlobal.LimiteCredito]");
    const QString opcao = Opcao("CLMOSTRACREDITO").toUpper();
    const QString clDefault = Opcao("CLDEFAULT").toUpper();
    const int numero = NumeroCliente();
    // limiteCadastro is the limit as registered; limite is the one used in the comparison, after
    // credits are added. They stay apart because the registered one decides whether the customer
    // is under control at all.
    double limiteCadastro = 0, limite = 0, debito = 0, naoDesdobrado = 0;
    bool resultado = false;
    try {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quLimiteCredito");
        vendas::Abre(q, "select LIMITE_CREDITO, CLDATACREDITO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
        limiteCadastro = limite = q.IsEmpty() ? 0 : q.FieldByName("LIMITE_CREDITO").AsFloat();
        // The limit is still valid on its expiry day and expired from the day after. A missing
        // date counts as expired.
        if (opcao == "T" || numero == 32) {
            const QDate data = q.IsEmpty() || q.FieldByName("CLDATACREDITO").IsNull()
                                   ? QDate()
                                   : q.FieldByName("CLDATACREDITO").AsDateTime().date();
            if (!data.isValid() || QDate::currentDate() > data)
                MostraAviso("Cliente com Limite de Crédito Vencido!\nData de Vencimento: " +
                                (data.isValid() ? data.toString("dd/MM/yyyy") : QString()),
                            true);
        }
        // the customers whose receivables count: the customer, or its whole economic group
        QString clientes = "codigo_cliente = ?";
        QVariantList chave{cliente};
        // With "G" the limit and the debts are those of the whole group. The condition and its
        // parameter are replaced together, since the queries below bind chave to the single
        // placeholder in clientes.
        if (opcao == "G") {
            const QVariant grupo = Valor(dm_, "select CLLCCODIGO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
            limiteCadastro = limite =
                Numero(Valor(dm_, "select CLLCLIMITECREDITO from AUGC03CLLC where CLLCCODIGO = ?", {grupo}));
            clientes = "codigo_cliente in (select CODIGO_CLIENTE from AUGC0301 where CLLCCODIGO = ?)";
            chave = {grupo};
        }
        // (the due date compared as a value: the customers' few titles are read by their key)
        if (QStringList{"S", "V", "A", "L", "T"}.contains(opcao))
            limite += Numero(Valor(dm_,
                                   "select sum(valor_documento - valor_pago) from ACRC5001 where " + clientes +
                                       " and situacao_documento = 'C'" +
                                       (opcao == "V" ? " and data_vencimento + 0 <= current_date" : ""),
                                   chave));
        QVariantList chaveFilial = chave;
        QString filial;
        // Parameters are bound by position, so the branch is appended after the customer, in the
        // order of the placeholders. The credits above are not split by branch.
        if (opcao == "F") {
            filial = " and codigo_filial = ?";
            chaveFilial << dm_.FilialAtual();
        }
        // Each title counts for what is still owed: 800 less 300 paid and a 20 discount, plus 15
        // interest, is 495. The value of the sale being checked is then added, so 600 more makes
        // 1,095. Titles marked 'C' are left out because they were already counted as credit in the
        // limit.
        debito = Numero(Valor(dm_,
                              "select sum(valor_documento - VALOR_PAGO - coalesce(Valor_Desconto, 0) - "
                              "coalesce(Valor_Devolucao, 0) + coalesce(VALOR_JUROS, 0)) from ACRC5001 where " +
                                  clientes +
                                  " and coalesce(trim(situacao_documento), '') not in ('C', '*', 'V', 'E', 'D')" +
                                  filial,
                              chaveFilial)) +
                 valor;
        QString clientesDoc = clientes;
        // The same condition is reused on ACEM1401 by renaming its column. The replacement is
        // case-sensitive, so CODIGO_CLIENTE inside the group's subselect is left alone; changing
        // the wording or case of clientes would break it.
        clientesDoc.replace("codigo_cliente in", "doc.COD_CLI in").replace("codigo_cliente =", "doc.COD_CLI =");
        QVariantList chaveDoc = chave;
        // Order of the placeholders again: customer or group, first date, then branch. The window
        // reaches back seven days from today.
        chaveDoc << QDate::currentDate().addDays(-7);
        if (opcao == "F")
            chaveDoc << dm_.FilialAtual();
        naoDesdobrado = Numero(Valor(
            dm_,
            "select sum(doc.Total_DOc) from ACEM1401 doc "
            "join AFVC0901 ope on ope.COD_OP = doc.OPERACAO_DOC "
            "join AFVT0101 tab on tab.CODIGO = doc.TAB_VENC "
            "where " + clientesDoc + " and doc.DATA >= ? and ope.TIPO_OP = '2' and tab.TP_FATURAMENTO in ('D', 'S') "
            "and coalesce(doc.OPERACAOP, '') not in ('F', 'CA') and coalesce(doc.ORDEM_COMPRA, 0) = 0" +
                (opcao == "F" ? QString(" and doc.LOCAL_DOC = ?") : QString()),
            chaveDoc));
        // Cut to four decimals so that a floating-point tail, as in 0.30000000000000004, does not
        // push a debt equal to the limit above it.
        debito = Trunc4Casas(debito);
        naoDesdobrado = Trunc4Casas(naoDesdobrado);
        limite = Trunc4Casas(limite);
        // A zero limit has two meanings: with CLDEFAULT "1" it refuses, otherwise it means that
        // the customer is not controlled. With a limit, equality passes: 1,095 of titles plus 105
        // of recent documents fits in 1,200.
        if ((limiteCadastro == 0 || limite == 0) && clDefault == "1")
            resultado = false;
        else if (limiteCadastro == 0)
            resultado = true;
        else
            resultado = debito + naoDesdobrado <= limite;
        if (bDetectarErroSQL)
            ::MostraAviso("[rLimiteCadastro]=" + Dec2(limiteCadastro) + "\n[rDebito]=" + Dec2(debito) +
                          "\n[rDebitoNaoDesdobrado]=" + Dec2(naoDesdobrado) + "\n[rLimite]=" + Dec2(limite));
    } catch (const db::EAbort&) {
        // Keeps a refusal raised inside the block, such as the expired limit, from being reported
        // as a failure to read the credit.
        throw;
    } catch (const std::exception& e) {
        // a customer whose credit could not be read is not one within its limit
        TratarExcecaoBanco("TdmGlobal.LimiteCredito", e, cliente);
        MostraAviso("Não foi possível verificar Limite de Crédito do cliente.\n" + TratarExcecao(e), true);
        throw db::EAbort();
    }
    // Stored before the messages, so the figures can still be read when the refusal below leaves
    // the method.
    ultimoLimite_ = limite;
    ultimoDebito_ = debito;
    ultimoNaoDesdobrado_ = naoDesdobrado;
    t("Resultado: " + QString(resultado ? "True" : "False"));
    if (mostrarMensagens && (limiteCadastro > 0 || clDefault == "1") && debito + naoDesdobrado > limite) {
        // The debt is above the limit here, so the difference is negative: 1,200 less 1,300 is
        // shown as 0 available.
        const double disponivel = std::max(0.0, limite - (debito + naoDesdobrado));
        if (bDetectarErroSQL)
            ::MostraAviso("LIMITE de Crédito:\n\nrLimDisp[" + Dec2(disponivel) + "]=rLimite[" + Dec2(limite) +
                          "]-(rDebito[" + Dec2(debito) + "]+rDebitoNaoDesdobrado[" + Dec2(naoDesdobrado) + "])");
        // When a release is possible the message only informs and the flow goes on to the release;
        // otherwise the message itself refuses. The returned result stays false even after a
        // granted release.
        const bool liberavel = Opcao("PVIMPEDIRVENDEDOROP").toUpper() == "U" || NumeroCliente() == 3;
        MostraAviso("Cliente sem limite de crédito para transação. Operação Abortada!\nTotal de Limite de Crédito: " +
                        vendas::TextoMoeda(limite) + "\nValor de Limite Utilizado : " +
                        vendas::TextoMoeda(debito + naoDesdobrado) + "\nLimite Disponível : " + vendas::TextoMoeda(disponivel),
                    !liberavel);
        if (liberavel) {
            // The finance module may settle it for the current user; a partner's password is asked
            // for only when it does not, or when the module is absent.
            if (!(dmFinanceiro() && dmFinanceiro()->ValidaLimCredPorUsuario()))
                LiberacaoParceiro("FOSEGLIMITE", QStringLiteral("Liberação limite de crédito"), cliente,
                                  QStringLiteral("Informe senha para liberação de cliente com limite de crédito ultrapassado:"));
        }
    }
    return resultado;
}

// ---------------------------------------------------------------- overdue block
void TdmVendas::PVVerificaBloqueioAtraso(const QString& cliente, bool mostrarMensagens)
{
    TraceScope t("[TdmGlobal.PVVerificaBloqueioAtraso]");
    // the receivables tell the days overdue; while they are not in the module the check passes over
    TdmFinanceiro* financeiro = dmFinanceiro();
    if (!financeiro) {
        t("RetornaQtdeDiasAtraso: rotina não disponível neste módulo");
        return;
    }
    int dias = 0, quantidade = 0;
    // Fills both variables: the days overdue and the number of documents. Zero days or fewer ends
    // the check without a message.
    financeiro->RetornaQtdeDiasAtraso(cliente, dias, quantidade);
    if (dias <= 0)
        return;
    // The tolerance is inclusive: with 5, a delay of 5 days is not held up and one of 6 is. A
    // setting that is not a number counts as 0.
    const int tolerancia = Opcao("BLOQDIASATRASO").toInt();
    const QString texto = "Cliente possui " + QString::number(quantidade) + " documento(s) com atraso de até " +
                          QString::number(dias) + " dias!";
    if (Opcao("PVIMPEDIRVENDEDOROP").toUpper() == "U" && dias > tolerancia && mostrarMensagens) {
        MostraAviso(texto + " ");
        LiberacaoParceiro("FOSEGATRASO", QStringLiteral("Liberação cliente em atraso"), cliente,
                          QStringLiteral("Informe senha para liberação de cliente em atraso:"));
        return;
    }
    // Within the tolerance nothing is shown. Beyond it the notice appears, and the password is
    // asked for only when the caller wanted messages and one is set; without one the notice is all
    // that happens.
    if (tolerancia != 0 || mostrarMensagens) {
        if (dias > tolerancia) {
            MostraAviso(texto);
            const QString senha = Opcao("SENHACLIENTELIBERA");
            if (mostrarMensagens && !senha.isEmpty()) {
                VerificaValidadeSenha(senha, QStringLiteral("Senha de Liberação de Venda"));
                if (Opcao("CLDEFAULT").toUpper() == "B")
                    bGerarLogLiberacao = true;
            }
        }
        return;
    }
    // Reached only with a tolerance of 0 and a caller that did not ask for messages: it informs
    // and never blocks.
    MostraAviso(texto + " ");
}

// ---------------------------------------------------------------- seller restrictions
namespace {

// Tells how the seller code is looked up from the logged-in user. It travels as an int to
// CodigoRestricaoVendedor, which casts it back.
enum class CodigoVendedor { Usuario, UsuarioTipoV, UsuarioExterno, UsuarioNaoSupervisor, ListaTipoV };

// One row of a rule table. The first row that fits the setting and the company number is used, so
// order matters if two rows could fit.
struct RegraRestricao {
    const char* opcao;
    int clientes;              // 0: any customer number; > 0 only that one; < 0 any but -clientes
    bool filtroPreparado;      // the search windows' preset seller filter replaces the lookup
    CodigoVendedor codigo;
    // the appended text: %1 seller column, %2 code (quoted), %3 representative column
    const char* condicao;
    bool coalesceUsuario = true;
};

// Lets the user see their own rows and those of the sellers they supervise.
const char* const condicaoSupervisor =
    " and ((%1 = %2)or (%1 in (select fcod from Augc0501 where fosupervisor=%2)))";
// Also admits customers of type '5' whoever their seller is. tipo_Cliente is unqualified, so the
// query that receives this text has to provide that column.
const char* const condicaoInativos =
    " and  ( ( %1 = %2) or (%1 in (select fcod from Augc0501 where fosupervisor=%2))  or ( tipo_Cliente = '5') )";
// Needs the representative column for %3, so it belongs only in the table whose method fills that
// marker.
const char* const condicaoRepresentante = " and ( %1 = %2 or  %3 = %2) ";

const std::vector<RegraRestricao>& RegrasVendedor()
{
    // "V" has two rows that exclude each other: number 3 gets the list of all the user's codes of
    // type 'V', the others a single code. The list form uses in(%2), because its code may be
    // several values.
    static const std::vector<RegraRestricao> r{
        {"I", 0, true, CodigoVendedor::Usuario, condicaoInativos},
        {"R", 0, true, CodigoVendedor::Usuario, condicaoSupervisor},
        {"V", -3, true, CodigoVendedor::UsuarioTipoV, condicaoSupervisor},
        {"V", 3, false, CodigoVendedor::ListaTipoV,
         " and ((%1 in(%2) ) or (%1 in (select fcod from Augc0501 where fosupervisor in(%2))))"},
        {"E", 0, true, CodigoVendedor::UsuarioExterno, condicaoSupervisor},
    };
    return r;
}

const std::vector<RegraRestricao>& RegrasVendedorOuRepresentada()
{
    static const std::vector<RegraRestricao> r{
        {"S", 0, false, CodigoVendedor::Usuario, condicaoSupervisor, false},
        {"1", 0, false, CodigoVendedor::Usuario, condicaoSupervisor, false},
        {"2", 0, false, CodigoVendedor::UsuarioNaoSupervisor, condicaoRepresentante, false},
        {"E", 0, false, CodigoVendedor::UsuarioExterno, condicaoRepresentante, false},
        {"B", 0, true, CodigoVendedor::Usuario, condicaoInativos},
    };
    return r;
}

bool RegraServe(const RegraRestricao& r, const QString& opcao, int numero)
{
    if (opcao != QLatin1String(r.opcao))
        return false;
    // A sign carries the meaning: with -3 number 3 is turned away and 2 accepted; with 3 it is the
    // reverse.
    return r.clientes == 0 || (r.clientes > 0 ? numero == r.clientes : numero != -r.clientes);
}

} // namespace

QString TdmVendas::CodigoRestricaoVendedor(int tipo, bool filtroPreparado, bool coalesceUsuario)
{
    // The result is already quoted for SQL, or empty when no code was found; callers must not
    // quote it again.
    if (filtroPreparado && !sSQLPesqClienteFiltro.trimmed().isEmpty())
        return StrToSQL(sSQLPesqClienteFiltro.trimmed());
    const QString usuario = coalesceUsuario ? "coalesce(foUsuario, '') = ?" : "foUsuario = ?";
    const QVariantList nome{IbUserName.toUpper()};
    const auto primeiro = [&](const QString& sql) {
        const QVariant v = Valor(dm_, sql, nome);
        return v.isNull() || v.toString().trimmed().isEmpty() ? QString() : StrToSQL(v.toString().trimmed());
    };
    switch (static_cast<CodigoVendedor>(tipo)) {
    case CodigoVendedor::Usuario:
        return primeiro("select first 1 FCOD from AUGC0501 where " + usuario);
    case CodigoVendedor::UsuarioTipoV:
        // max returns one row even when no partner matches, with a null in it; primeiro turns that
        // into an empty code.
        return primeiro("select max(Fcod) from AUGC0501 where " + usuario + " and coalesce(ftipo, '') = 'V'");
    case CodigoVendedor::UsuarioExterno:
        return primeiro("select first 1 FCOD from AUGC0501 where " + usuario + " and FOVENDEDORTIPO = 'E'");
    case CodigoVendedor::UsuarioNaoSupervisor:
        return primeiro("select first 1 FCOD from AUGC0501 where " + usuario +
                        " and Coalesce(FOVENDEDORTIPO,'') <> 'S'");
    case CodigoVendedor::ListaTipoV: {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quRestricaoVendedor");
        vendas::Abre(q, "select FCOD from AUGC0501 where " + usuario + " and coalesce(ftipo, '') = 'V' order by FCOD",
                     nome);
        // Codes 00012 and 00015 become '00012','00015', ready to go between the parentheses of
        // in(). With no codes the text is empty, which the callers catch before an in() without
        // values is built.
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            if (!q.Fields(0).AsString().trimmed().isEmpty())
                codigos << StrToSQL(q.Fields(0).AsString().trimmed());
        return codigos.join(',');
    }
    }
    return {};
}

QString TdmVendas::RestricaoVendedor(const QString& coluna)
{
    TraceScope t("[TdmGlobal.VerificaRestricaoVendedor]");
    const QString opcao = Opcao("PVUSUARIOVENDEDOR").toUpper();
    t("PVUSUARIOVENDEDOR=" + opcao);
    for (const RegraRestricao& r : RegrasVendedor()) {
        if (!RegraServe(r, opcao, NumeroCliente()))
            continue;
        const QString codigo = CodigoRestricaoVendedor(int(r.codigo), r.filtroPreparado, r.coalesceUsuario);
        // Without a code no condition is produced, and the list is not narrowed.
        if (codigo.isEmpty())
            return {};
        QString texto = QString::fromLatin1(r.condicao);
        return texto.replace("%1", coluna).replace("%2", codigo);
    }
    return {};
}

QString TdmVendas::RestricaoVendedorOuRepresentada(const QString& colunaVendedor, const QString& colunaRepresentante)
{
    TraceScope t("[TdmGlobal.VerificaRestricaoVendedorOuRepresentada]");
    const QString opcao = Opcao("PVUSUARIOVENDEDOR").toUpper();
    const int numero = NumeroCliente();
    t("PVUSUARIOVENDEDOR=" + opcao);
    // Numbers 2 and 18 are not restricted under "S" and "1".
    if ((opcao == "S" || opcao == "1") && (numero == 2 || numero == 18))
        return {};
    // An exact text comparison: with another alias or case for the column, "B" adds no
    // restriction.
    if (opcao == "B" && colunaVendedor != "Ped.CODIGO_VENDEDOR")
        return {};
    for (const RegraRestricao& r : RegrasVendedorOuRepresentada()) {
        if (!RegraServe(r, opcao, numero))
            continue;
        const QString codigo = CodigoRestricaoVendedor(int(r.codigo), r.filtroPreparado, r.coalesceUsuario);
        if (codigo.isEmpty())
            return {};
        QString texto = QString::fromLatin1(r.condicao);
        // The code goes in last, so its text is not searched for the column markers.
        return texto.replace("%1", colunaVendedor).replace("%3", colunaRepresentante).replace("%2", codigo);
    }
    return {};
}

void TdmVendas::VerificaRestricaoVendedor(const QString& coluna, const QString&, db::Query& query)
{
    const QString texto = RestricaoVendedor(coluna);
    // Each text starts with "and", so the query must already have a where clause and not yet an
    // order by when this is called.
    if (!texto.isEmpty())
        query.SQL << texto;
}

void TdmVendas::VerificaRestricaoVendedorOuRepresentada(const QString& colunaVendedor,
                                                         const QString& colunaRepresentante, db::Query& query)
{
    const QString texto = RestricaoVendedorOuRepresentada(colunaVendedor, colunaRepresentante);
    if (!texto.isEmpty())
        query.SQL << texto;
}

// ---------------------------------------------------------------- per seller and per user
double TdmVendas::PVRetornaVendaVendedor(const QString& vendedor, const QDate& data)
{
    // Only price mode "F" uses this total; the others get 0 without a query.
    if (Opcao("AT_PRECO_VENDA").toUpper() != "F")
        return 0;
    return dm_.CarregaNumero("SUM(COALESCE(VALOR_TOTAL,0))", "AVEC8501",
                             " where CODIGO_VENDEDOR = " + StrToSQL(vendedor) + " and DATA_EMISSAO = " + DateToSQL(data));
}

void TdmVendas::CarregarUltimoPedidoUsuario(const QString& usuario)
{
    TraceScope t("[TdmGlobal.CarregarUltimoPedidoUsuario]");
    // The latest is judged by ugmodificado, so an older order the user saved again comes first.
    const QString sql = "select first 1 Numero_pedido from avec8501 where veusuario = " + StrToSQL(usuario) +
                        " order by ugmodificado Desc";
    QString numero;
    try {
        numero = Valor(dm_, sql).toString();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregarUltimoPedidoUsuario", e, sql);
        MostraAviso("Falha ao Carregar Último Pedido do Usuário.\n" + TratarExcecao(e), true);
    }
    // A user with no orders leaves the current order untouched.
    if (!numero.isEmpty())
        CarregaPedidoVenda(numero);
}
