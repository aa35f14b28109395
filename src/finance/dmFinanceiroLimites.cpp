// What the sales and invoicing rules ask before a customer buys on credit: the credit left, the purchase
// limit of a payment-term table, a user's release of a sale above the limit and the days overdue; and the
// late fine of an open title.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "admin/uPermissoes.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

using namespace financeiro;

// Works out, by direct queries on the customer, title and payment-term tables, how far a customer
// may still buy on credit. RetornaLimiteCredito leaves its last result in rLimitePedido and the
// customer it belongs to in sClienteLimitePedido, so the two only make sense read together. The
// other methods keep nothing between calls, and combining their answers is left to the caller.
double rLimitePedido = -1;
QString sClienteLimitePedido;

// Subtracts the open titles and the recent exits from LIMITE_CREDITO. A limit of 1000 with 900
// open and 250 in exits gives -150, so a negative result can be a real shortfall as well as the -1
// of a customer nothing was calculated for.
double TdmFinanceiro::RetornaLimiteCredito(const QString& cliente)
{
    TraceScope t("[TdmGlobal.RetornaLimiteCredito]");
    if (!Preenchido(cliente)) {
        t("Saiu do procedimento pois o cliente está em branco");
        return -1;
    }
    const QString padrao = dm_.ParamEmpresa("CLDEFAULT");
    const double limite =
        Valor(dm_, "select LIMITE_CREDITO from AUGC0301 where CODIGO_CLIENTE = :C", {cliente}).toDouble();
    double resultado = -1;
    // A zero or null limit depends on CLDEFAULT: "B" answers 0, "1" goes on to the subtraction
    // below, so the result is 0 or less, and other settings keep -1.
    if (padrao == "B" && limite == 0)
        resultado = 0;
    if (limite > 0 || (limite == 0 && padrao == "1")) {
        double abertos = Valor(dm_,
                               "select sum(VALOR_DOCUMENTO - VALOR_PAGO - coalesce(VALOR_DESCONTO, 0) - "
                               "coalesce(VALOR_DEVOLUCAO, 0) + coalesce(VALOR_JUROS, 0)) from ACRC5001 where "
                               "CODIGO_CLIENTE = :C and (SITUACAO_DOCUMENTO is null or SITUACAO_DOCUMENTO not in "
                               "('C', '*', 'V', 'E', 'D'))",
                               {cliente})
                             .toDouble();
        // Titles paid beyond their value can turn the sum negative; held at 0, they cannot raise
        // the credit above the limit.
        if (abertos < 0)
            abertos = 0;
        // the exits of the last week that are not billed yet
        double saidas = Valor(dm_,
                              "select sum(Doc.TOTAL_DOC) from ACEM1401 Doc join AFVC0901 ope on ope.COD_OP = "
                              "Doc.OPERACAO_DOC join AFVT0101 tab on tab.CODIGO = Doc.TAB_VENC where Doc.COD_CLI = :C and "
                              "(Doc.OPERACAOP is null or Doc.OPERACAOP <> 'F') and (Doc.ORDEM_COMPRA is null or "
                              "Doc.ORDEM_COMPRA = 0) and Doc.DATA >= :D and (Doc.OPERACAOP is null or Doc.OPERACAOP <> "
                              "'CA') and ope.TIPO_OP = '2' and tab.TP_FATURAMENTO in ('D', 'S')",
                              {cliente, QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0))})
                            .toDouble();
        if (saidas < 0)
            saidas = 0;
        resultado = limite - (abertos + saidas);
    }
    // A blank customer has already returned above, so it leaves the previous pair in place.
    rLimitePedido = resultado;
    sClienteLimitePedido = cliente;
    t("Resultado:" + QString::number(resultado, 'f', 2));
    return resultado;
}

double TdmFinanceiro::RetornaLimiteCompras(const QString& cliente, const QString& tabela)
{
    TraceScope t("[TdmGlobal.RetornaLimiteCompras]");
    const double fator =
        Valor(dm_, "select CLLIMITEQTDCOMPRA from AUGC0301 where CODIGO_CLIENTE = :C", {cliente}).toDouble();
    const Registro tv = LeRegistro(dm_, "select QUANTAS_VEZES, MEDIA_DD from AFVT0101 where CODIGO = :T", {tabela});
    double r = 0;
    // A factor of 1000 on a table of 3 instalments averaging 60 days gives 1000 * 3 * 60 / 30 =
    // 6000. MEDIA_DD is text, and one that is not a number counts as 0.
    if (fator > 0 && tv.Numero("QUANTAS_VEZES") > 0)
        r = fator * tv.Numero("QUANTAS_VEZES") * tv.Texto("MEDIA_DD").trimmed().toDouble() / 30;
    t("Resultado:" + TextoValor(r, "#,###0.000"));
    return r;
}

// False means the parameter does not offer a release and nothing was asked; true means a user
// released the sale. Answering anything but "Sim" leaves by EAbort, so callers must let that
// exception through.
bool TdmFinanceiro::ValidaLimCredPorUsuario()
{
    TraceScope t("[TdmGlobal.ValidaLimCredPorUsuario]");
    // the check rolls nothing back: the caller's pending writes stay as they are
    if (dm_.ParamEmpresa("PVLIBERACLICRED") != "Sim")
        return false;
    if (MostraPergunta("Cliente não possui crédito suficiente, deseja prosseguir?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    QString usuario, senha;
    if (!SelecionaLogin("Senha de Lib. do Usuário", usuario, senha))
        dm_.MostraAviso("Operação Abortada: Senha Incorreta!", true);
    if (!LiberaComSenha(usuario, senha, "PVLIBERACLICRED"))
        dm_.MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
    // The entry is made only after the release: usuario is the login typed in the dialog, while
    // the text names IbUserName.
    dm_.GravaLog(usuario, "Liberou venda abaixo do limite de crédito para: " + IbUserName, {}, "AVEC85IT",
                 QDate::currentDate(), QTime::currentTime());
    return true;
}

void TdmFinanceiro::RetornaQtdeDiasAtraso(const QString& cliente, int& dias, int& quantidade)
{
    TraceScope t("[TdmGlobal.RetornaQtdeDiasAtraso]");
    dias = 0;
    quantidade = 0;
    // Midnight of today, so a title due today is not yet overdue.
    const QVariant hoje = QDateTime(QDate::currentDate(), QTime(0, 0));
    // the due date compared as a value: the customer's few titles are read by the customer's key
    const QVariantList r =
        Linha(dm_,
              "select max(datediff(day from DATA_VENCIMENTO to cast(:H as timestamp))), count(*) from ACRC5001 where "
              "CODIGO_CLIENTE = :C and DATA_VENCIMENTO + 0 < :H2 and (SITUACAO_DOCUMENTO is null or "
              "SITUACAO_DOCUMENTO = ' ' or CRIRRECUPERAVEL = 'S') and DATA_PAGAMENTO is null and coalesce(VALOR_PAGO, 0) = 0",
              {hoje, cliente, hoje});
    // Titles 10 and 3 days late give dias 10 and quantidade 2. With no late title the maximum is
    // null, reads as 0 and both outputs stay 0.
    if (r.value(0).toInt() > 0) {
        dias = r.value(0).toInt();
        quantidade = r.value(1).toInt();
    }
    t("QtdeDias:" + QString::number(dias));
    t("QtdeContasAtrasadas:" + QString::number(quantidade));
}

// Returns UGMULTA as configured, without applying it to the title's value, which is why the third
// parameter has no name. With a tolerance of 5, a title due on the 1st has no fine on the 6th (5
// days) and has one on the 7th.
double TdmFinanceiro::RetornaContaReceberMulta(const QDate& referencia, const QDate& vencimento, double,
                                               const QString& situacao)
{
    try {
        const double multa = dm_.ParamEmpresa("UGMULTA").toDouble();
        const int tolerancia = dm_.ParamEmpresa("UGMULTADIAS").toInt();
        if (situacao.trimmed().isEmpty() && multa > 0 && vencimento.isValid() &&
            vencimento.daysTo(referencia) > tolerancia)
            return multa;
    } catch (const std::exception&) {
    }
    return 0;
}
