// The cash entry of a title born paid (a sale or purchase paid on the spot) and its removal with the
// receivable. Nothing here catches an error: the refusals of the cash insertion reach the caller.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include <QString>
#include <QStringLiteral>

using namespace financeiro;

namespace {

// "01/01/00" under the short date format: the oldest payment that books cash.
const QDate inicioCaixa(2000, 1, 1);

// Steps 1 to 4 of the receivable check: the company accounts, a paid value, a payment since 2000 and an
// operation that books cash.
bool ReceberGeraCaixa(TdmGlobal& dm, const QDateTime& pagamento, double valorPago, const QString& operacao)
{
    // Both accounts are needed because one becomes the entry's account and the other its
    // counterpart.
    if (!Preenchido(dm.ParamEmpresa("CXCONTAAVORIGEM")) || !Preenchido(dm.ParamEmpresa("CXCONTAAVDESTINO")))
        return false;
    // The comparison is strict, so a payment dated 01/01/2000 passes and one dated 31/12/1999 does
    // not. These tests come before the operation query, which then runs only for a payment that
    // could still book cash.
    if (valorPago <= 0 || !pagamento.isValid() || pagamento.date() < inicioCaixa)
        return false;
    // Only the exact letter "S" books cash; an empty or lowercase flag counts as no.
    return Valor(dm, "select OFGERACAIXA from AFVC0901 where COD_OP = :OP", {operacao.trimmed()}).toString() == "S";
}

// Shared by the duplicate check of the insertion and by the count and delete of the removal, so
// that all of them mean the same rows. The values must be listed as document, branch, customer,
// sequence, which is not the parameter order of the methods below.
const QString condicaoReceber = QStringLiteral(
    "where Numero_Documento = :DOC and Local = :FIL and CLFOCODIGO  = :CLI and crSequencia = :SEQ");

} // namespace

// Returns 0 when nothing was booked, otherwise whatever InseriCXLancamentoCompleto returned. Once
// the rows exist, a repeated call for the same title finds them in the count and returns 0 without
// a second entry.
int TdmFinanceiro::VerificaCXLancamentoContaReceberAVista(const QString& documento, const QString& cliente,
                                                          const QString& filial, const QDateTime& pagamento,
                                                          const QDateTime& emissao, double valorPago,
                                                          double sequencia, const QString& operacao)
{
    TraceScope t("[TdmGlobal.VerificaCXLancamentoContaReceberAVista]");
    if (!ReceberGeraCaixa(dm_, pagamento, valorPago, operacao))
        return 0;
    if (Valor(dm_, "select Count(*) from acxm9201 " + condicaoReceber, {documento, filial, cliente, sequencia}).toInt() > 0)
        return 0;
    LancamentoCompleto l;
    l.conta = dm_.ParamEmpresa("CXCONTAAVORIGEM");
    l.contaPartida = dm_.ParamEmpresa("CXCONTAAVDESTINO");
    l.filial = filial;
    l.documento = documento;
    l.historico = QStringLiteral("Lcto. Automática Pgto. À Vista");
    l.data = pagamento;
    l.entrada = valorPago;
    // The cast drops any fraction, so the entry carries a whole sequence number.
    l.crSequencia = double(qint64(sequencia));
    l.clfoCodigo = cliente;
    l.emissaoConta = emissao;
    const int r = InseriCXLancamentoCompleto(l);
    t("Result:" + QString::number(r));
    return r;
}

// The payable counterpart takes its accounts from the operation and from the supplier's record,
// not from company parameters. Its sequence is text, and 0 again means that nothing was booked.
int TdmFinanceiro::VerificaCXLancamentoContaPagarAVista(const QString& documento, const QString& fornecedor,
                                                        const QString& filial, const QString& sequencia,
                                                        const QString& operacao, const QDateTime& dataDocumento,
                                                        const QDateTime& emissao, double valor)
{
    TraceScope t("[TdmGlobal.VerificaCXLancamentoContaPagarAVista]");
    const QString conta = Valor(dm_, "select XCCODIGO from AFVC0901 where COD_OP = :OP", {operacao.trimmed()}).toString();
    const QString partida = Valor(dm_, "select FCTACTB from AUGC0501 where FCOD = :F", {fornecedor}).toString();
    if (!Preenchido(conta) || !Preenchido(partida))
        return 0;
    if (valor <= 0 || !dataDocumento.isValid() || dataDocumento.date() < inicioCaixa)
        return 0;
    if (Valor(dm_, "select OFGERACAIXA from AFVC0901 where COD_OP = :OP", {operacao.trimmed()}).toString() != "S")
        return 0;
    // Filtering on cpSequencia keeps a receivable with the same document number and code from
    // counting as this payable's entry.
    if (Valor(dm_,
              "select Count(*) from acxm9201 where Numero_Documento = :DOC and Local = :FIL and CLFOCODIGO  = :F"
              " and cpSequencia = :SEQ",
              {documento, filial, fornecedor, sequencia})
            .toInt() > 0)
        return 0;
    LancamentoCompleto l;
    l.conta = conta;
    l.contaPartida = partida;
    l.filial = filial;
    l.documento = documento;
    l.historico = QStringLiteral("Lcto. Automática C.P. À Vista");
    l.data = dataDocumento;
    // A payment leaves the cash, so the value goes to saida, where the receivable fills entrada.
    l.saida = valor;
    l.cpSequencia = sequencia;
    l.clfoCodigo = fornecedor;
    l.emissaoConta = emissao;
    const int r = InseriCXLancamentoCompleto(l);
    t("Result:" + QString::number(r));
    return r;
}

// Applies the same test as the insertion before deleting, so the caller has to pass the payment,
// value and operation of the title as it was booked. With valorPago 0, for instance, it returns
// before looking for rows. The unnamed date is ignored.
void TdmFinanceiro::ExcluirCXLancamentoContaAVista(const QString& documento, const QString& cliente,
                                                   const QString& filial, const QDateTime& pagamento,
                                                   const QDateTime&, double valorPago, double sequencia,
                                                   const QString& operacao)
{
    TraceScope t("[TdmGlobal.ExcluirCXLancamentoContaAVista]");
    if (!ReceberGeraCaixa(dm_, pagamento, valorPago, operacao))
        return;
    const QVariantList chave{documento, filial, cliente, sequencia};
    // both rows of the pair go, without the movement dataset's delete rules
    if (Valor(dm_, "select Count(*) from acxm9201 " + condicaoReceber, chave).toInt() > 0)
        Executa(dm_, "delete from acxm9201 " + condicaoReceber, chave);
    // Reached even when no row matched; only the early return above skips it.
    ConfirmaRetendo(dm_);
}
