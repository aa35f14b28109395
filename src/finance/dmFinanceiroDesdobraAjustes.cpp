// What a split does to the value before it divides it, in the split's order: the table's increase and
// decrease, the bank and representative with the branch check, the items of operation type 6, the postage
// fee, the financial discount, the withheld taxes and the separated amounts; and the "nosso número" of an
// instalment.
#include "finance/dmFinanceiroDesdobra.h"
#include "finance/uPacoteFaturamento.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "search/uPesquisaGeral.h"
#include <QString>
#include <QStringList>

using namespace financeiro;

// Changes the running value a.valor in place, so each step works on what the one before it left
// and the order of calls decides the amounts. DesdobraAjustes applies the table's percentages and
// settles the bank and representative, DesdobraTaxas adds the postage fee and takes the financial
// discount, and DesdobraSeparados takes out taxes and freight that DesdobraParcela later records
// on the first instalment. The two CRVerifica methods know nothing of the split's state and work
// on the amount handed to them. DesdobraNossoNumero stands apart: it works on the quReceber row
// being filled, just before its post.
void TdmFinanceiro::DesdobraAjustes(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    // 9. increase and decrease (never for a consumer-invoice payment; the result may be negative)
    if (!a.PagamentoNFC()) {
        // Both percentages are taken of the value as it came in, not one on top of the other. With
        // 1000.00, 5% increase and 2% decrease the sum is 50.00 - 20.00 = 30.00, giving 1030.00;
        // applying them in turn would give 1029.00.
        double acrescimo = 0;
        if (d.N("TVACRESCIMOPARCELA") > 0)
            acrescimo = Trunc2Casas(a.valor * d.N("TVACRESCIMOPARCELA") / 100);
        // A table with TVCAMPODESCONTO "D" leaves the value alone here, because DesdobraParcela
        // writes its discount to VALOR_DESCONTO instead. Without this test the customer would get
        // the discount twice.
        if (d.N("TVDESCONTOPARCELA") > 0 && d.T("TVCAMPODESCONTO") != "D")
            acrescimo -= Trunc2Casas(a.valor * d.N("TVDESCONTOPARCELA") / 100);
        a.valor += acrescimo;
    }
    // 10. the bank in rising precedence, and the representative
    const Registro cliente = LeRegistro(
        dm_, "select COBRANCA, CODIGO_REPRESENTACAO from AUGC0301 where CODIGO_CLIENTE = :C", {a.cliente});
    // A later non-blank source overwrites an earlier one: customer, then argument, then
    // payment-term table. With customer "10", argument "20" and a blank table the bank is "20";
    // when the three are blank d.banco keeps what it held.
    if (Preenchido(cliente.Texto("COBRANCA")))
        d.banco = cliente.Texto("COBRANCA").trimmed();
    if (Preenchido(a.banco))
        d.banco = a.banco.trimmed();
    if (Preenchido(d.T("BCCODIGO")))
        d.banco = d.T("BCCODIGO").trimmed();
    // Unlike the bank, the representative is overwritten even when the customer has none, so an
    // earlier d.representante does not survive this line.
    d.representante = cliente.Texto("CODIGO_REPRESENTACAO").trimmed();
    if (Preenchido(a.representante))
        d.representante = a.representante;
    // 11. the bank of another branch
    if (d.Efeito(regrasreceber::BancoDaFilial) &&
        Valor(dm_, "select BCLOCAL from AUGC0901 where CODIGO_BANCO = :B", {d.banco}).toString() != a.filial) {
        dm_.MostraAviso("Sistema configurado para não permitir emissão de contas a receber para banco de outra filial!");
        const QString condicao = " and bcLocal = " + StrToSQL(a.filial);
        const QString legenda = "Bancos da filial " + a.filial;
        QString banco;
        bool escolheu = false;
        // A registered selection window takes the place of the general search. Both get the same
        // condition, which limits the list to banks of the document's branch.
        if (const auto& seleciona = JanelasFinanceiro().SelecionaBanco) {
            escolheu = seleciona(condicao, legenda, banco);
        } else {
            QString r2, r3;
            sPesqInfoDefault = legenda;
            escolheu = SelecionaPesquisaGeral(tpBanco, banco, r2, r3, "codigo_banco", {}, {}, condicao);
        }
        // Without a choice there is no bank the branch check would accept, so the split ends here
        // by EAbort, which this method does not catch.
        if (!escolheu) {
            t("Não selecionou Banco");
            throw db::EAbort();
        }
        d.banco = banco.trimmed();
    }
}

// The fee goes onto the running value and the discount comes off it, but the discount is worked
// out on the document's TOTAL_PRODUTOS, so the fee does not change it. With a value and products
// of 1000.00, a fee of 3.50 and a 2% discount, the value ends at 1000.00 + 3.50 - 20.00 = 983.50.
void TdmFinanceiro::DesdobraTaxas(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    // 16. the bank's postage fee; a failure is reported and the split goes on
    try {
        // The same precedence as in DesdobraAjustes, read from the top down: table, then argument,
        // then customer, and the first non-blank one gives the fee.
        QString banco = d.T("BCCODIGO").trimmed();
        if (banco.isEmpty())
            banco = a.banco.trimmed();
        if (banco.isEmpty())
            banco = Valor(dm_, "select COBRANCA from AUGC0301 where CODIGO_CLIENTE = :C", {a.cliente}).toString().trimmed();
        // Only the first character of the parameter counts, and the customer is not queried when
        // it is not "4".
        if (dm_.ParamEmpresa("CROPCAO").left(1) == "4" &&
            Valor(dm_, "select coalesce(CLCOBRARPORTE, 'N') from AUGC0301 where CODIGO_CLIENTE = :C", {a.cliente})
                    .toString() == "S") {
            // The fee is read before the value changes, so a query that throws leaves both d.porte
            // and a.valor as they were.
            d.porte = Valor(dm_, "select BCPORTEBANCOVALOR from AUGC0901 where CODIGO_BANCO = :B", {banco}).toDouble();
            a.valor += d.porte;
        }
    } catch (const db::EAbort&) {
        // An abort has to end the split, so it is caught ahead of the general handler below, which
        // reports and carries on.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.DesdobraContasReceber", e);
    }
    t("rValorPorte=" + QString::number(d.porte, 'f', 2));
    t("rValorDocumento=" + QString::number(a.valor, 'f', 2));
    // 17. the customer's financial discount (recorded on the first instalment, never charged back)
    if (d.Efeito(regrasreceber::DescontoFinanceiro)) {
        const double percentual =
            Valor(dm_, "select CLDESCONTOFINANCEIRO from AUGC0301 where CODIGO_CLIENTE = :C", {a.cliente}).toDouble();
        d.imposto = Trunc2Casas(percentual * d.Doc("TOTAL_PRODUTOS") / 100);
        a.valor -= d.imposto;
    }
}

// Takes taxes and freight out of the value before it is divided, so the instalments do not carry a
// share of them. With 1000.00, taxes of 50.00, freight of 30.00 and four instalments, 920.00 is
// divided into 230.00 each. DesdobraParcela then makes the first one 260.00, or 310.00 when the
// mode has SeparaNaPrimeira.
void TdmFinanceiro::DesdobraSeparados(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    // With a single instalment there is no other title to keep the amounts out of.
    if (!Preenchido(a.serie) || d.vezes <= 1)
        return;
    const regrasreceber::ModoDesdobra& m = regrasreceber::ModoDesdobramento(d.modo);
    // Leaving before the assignments below matters: d.imposto may already hold the financial
    // discount from DesdobraTaxas, and a mode that names no columns must not overwrite it with 0.
    if (m.impostos.isEmpty() && m.fretes.isEmpty())
        return;
    // each column of the sum counts as 0 when null (older rows)
    double imposto = 0, frete = 0;
    // The temporary byte array lives until the end of the full expression, so the pointer is valid
    // for the whole Doc call; do not keep it in a variable.
    for (const QString& c : m.impostos)
        imposto += d.Doc(c.toLatin1().constData());
    for (const QString& c : m.fretes)
        frete += d.Doc(c.toLatin1().constData());
    d.imposto = Trunc2Casas(imposto);
    d.frete = Trunc2Casas(frete);
    a.valor -= d.imposto + d.frete;
    t("rImposto=" + QString::number(d.imposto, 'f', 2) + " rFrete=" + QString::number(d.frete, 'f', 2));
}

// Lowers valor in place by two percentages of the operation and by the document's taxes flagged
// "R". With products 1000.00, services 200.00, OFSUBCRCOFINS 3, OFSUBCRPIS 1 and a flagged
// MEVALORIR of 15.00, a value of 1200.00 loses 36.00, 12.00 and 15.00 and becomes 1137.00. A blank
// operation, or one with nothing to subtract, leaves valor untouched.
void TdmFinanceiro::CRVerificaOperacaoSubtracao(const QString& documento, const QString& cliente, const QString& serie,
                                                const QString& filial, const QString& operacao, double& valor)
{
    TraceScope t("[TdmGlobal.CRVerificaOperacaoSubtracao]");
    t("Valor Documento Antes:" + QString::number(valor, 'f', 2));
    if (!Preenchido(operacao))
        return;
    const Registro op = LeRegistro(
        dm_,
        "select OFCALCIRRF, OFCALCINSS, OFCALCCOFINS, OFCALCCSLL, OFCALCPIS, OFCALCISSQN, coalesce(OFSUBCRCOFINS, 0) as "
        "OFSUBCRCOFINS, coalesce(OFSUBCRPIS, 0) as OFSUBCRPIS from AFVC0901 where COD_OP = :O",
        {NumeroDocumento(operacao)});
    // Pairs an operation's flag with the document column holding the amount. The check and the
    // subtraction both run over this list, so a further tax needs one row here and its flag in the
    // select above.
    struct Retido {
        const char* flag;
        const char* coluna;
    };
    static const Retido retidos[] = {{"OFCALCIRRF", "MEVALORIR"},     {"OFCALCINSS", "MEVALORINSS"},
                                     {"OFCALCCOFINS", "MEVALORCOFINS"}, {"OFCALCCSLL", "MEVALORCSLL"},
                                     {"OFCALCPIS", "MEVALORPIS"},       {"OFCALCISSQN", "METOTALISSQN"}};
    // Worked out first so that the document row is read only when there is something to subtract.
    bool algum = op.Numero("OFSUBCRCOFINS") > 0 || op.Numero("OFSUBCRPIS") > 0;
    for (const Retido& r : retidos)
        algum = algum || op.Texto(r.flag) == "R";
    if (op.Vazio() || !algum)
        return;
    const Registro doc = LeRegistro(dm_,
                                    "select * from ACEM1401 where DOCUMENTO = :D and COD_CLI = :C and LOCAL_DOC = :F and "
                                    "SERIE_DOC = :S and OPERACAO_DOC = :O",
                                    {NumeroDocumento(documento), cliente, filial, serie, operacao});
    // The percentages apply to products plus services, not to valor, which may already differ from
    // them. When no document row matches, the amounts read as 0 and nothing is subtracted.
    const double base = doc.Numero("TOTAL_PRODUTOS") + doc.Numero("MEVALORSERVICO");
    if (op.Numero("OFSUBCRCOFINS") > 0)
        valor -= Trunc2Casas(op.Numero("OFSUBCRCOFINS") * base / 100);
    if (op.Numero("OFSUBCRPIS") > 0)
        valor -= Trunc2Casas(op.Numero("OFSUBCRPIS") * base / 100);
    for (const Retido& r : retidos)
        if (op.Texto(r.flag) == "R")
            valor -= doc.Numero(r.coluna);
    valor = Trunc2Casas(valor);
    t("Valor Documento Depois:" + QString::number(valor, 'f', 2));
}

// Returns the value without the items whose own operation (MEITCFOP) is of type 6; the document's
// operation serves only to find the items. With 500.00 and such items adding up to 120.00 the
// result is 380.00. When no item matches, the null sum counts as 0 and the value comes back
// unchanged. The result is not checked for zero or below.
double TdmFinanceiro::CRVerificarValorOperacaoPorItem(double valor, const QString& documento, const QString& serie,
                                                      const QString& operacao, const QString& cliente,
                                                      const QString& filial)
{
    TraceScope t("[TdmGlobal.CRVerificarValorOperacaoPorItem]");
    const double itens = Valor(dm_,
                               "select sum(it.VALOR_TOTAL_UNIT) from ACEM14IT it join AFVC0901 ope on ope.COD_OP = "
                               "it.MEITCFOP where it.DOCUMENTO = :D and it.SERIE = :S and it.COD_CLI = :C and "
                               "it.COD_OP = :O and it.MELOCAL = :F and ope.TIPO_OP = '6'",
                               {NumeroDocumento(documento), serie, cliente, operacao, filial})
                             .toDouble();
    const double r = valor - itens;
    t("Resultado:" + QString::number(r, 'f', 2));
    return r;
}

// Reads the bank and the due date from the current quReceber row, so DesdobraParcela must have set
// both before the call, and must post after it for the number to be saved.
void TdmFinanceiro::DesdobraNossoNumero(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 5 || d.a.fatura <= 0)
        return;
    db::DataSet& r = quReceber;
    const QString banco = r.FieldByName("NUMERO_DO_BANCO").AsString();
    // a failure is reported and the instalment is saved without the number
    try {
        // BCNUMERO, account and agency are read here because the update further down finds the
        // accounts to move by these three values, not by the bank code.
        const Registro conta = LeRegistro(
            dm_, "select BCBOLETOAUTORIZADO, BCNUMERO, NUMERO_CONTA_CORRENTE, COD_AGENCIA from AUGC0901 where CODIGO_BANCO = :B",
            {banco});
        QString ultimo, numero;
        if (!pacotefaturamento::IncrementaNossoNumero(banco, ultimo, conta.Texto("BCBOLETOAUTORIZADO") == "S",
                                                      r.FieldByName("DATA_VENCIMENTO").AsDateTime().date(), numero) ||
            numero.trimmed().isEmpty())
            return;
        if (bDetectarErroSQL)
            dm_.MostraAviso("Nosso Número gerado para esse faturamento é " + numero);
        // The instalment in hand is not posted yet, so it does not count itself as a repeat.
        const bool repetido =
            Valor(dm_,
                  "select count(*) from ACRC5001 where CRNOSSONUMERO = :N and NUMERO_DO_BANCO = :B and CRNOSSONUMERO "
                  "is not null and CRNOSSONUMERO <> '0' and CRNOSSONUMERO <> ''",
                  {numero, banco})
                .toInt() > 0;
        if (repetido) {
            t("Nosso número " + numero + " já usado pelo banco " + banco + ": descartado");
            // Leaves the instalment without a number, and the update of BCULTIMONN below is not
            // reached.
            return;
        }
        // every account of the same bank, account number and agency moves on
        Executa(dm_,
                "update AUGC0901 set BCULTIMONN = :U where BCNUMERO = :N and coalesce(NUMERO_CONTA_CORRENTE, '') = "
                "coalesce(cast(:C as varchar(60)), '') and coalesce(COD_AGENCIA, '') = coalesce(cast(:A as varchar(60)), '')",
                {ultimo, conta.Valor("BCNUMERO"), conta.Texto("NUMERO_CONTA_CORRENTE"), conta.Texto("COD_AGENCIA")});
        // Written last, so a failure in the update leaves the row without a number instead of with
        // one whose counter did not move.
        r.FieldByName("CRNOSSONUMERO").SetAsString(numero);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.DesdobraContasReceber", e);
    }
}
