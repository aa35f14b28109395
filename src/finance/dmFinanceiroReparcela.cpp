// Partial payments of a title: the next free slot of nine takes the amount, the situation follows what is left,
// and after the ninth the balance can be reopened as a new instalment of the same document.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <utility>

using namespace financeiro;

namespace {

// Shared by receivables and payables, which have the same limit of nine slots.
const char* const recusaDecimaParcela =
    "Conta com 9 pagamentos parciais. Registre o saldo em nova parcela antes de outro pagamento.";

// The first slot whose amount is exactly 0 (an undone payment's negative slot stays taken); 0 when none.
int SlotLivre(db::DataSet& ds, const char* prefixo)
{
    // The amount is rounded to the cent before the test, so a leftover such as 0.001 does not keep
    // a slot taken.
    for (int n = 1; n <= 9; ++n)
        if (Arredonda2Monetario(ds.FieldByName(prefixo + QString::number(n)).AsFloat()) == 0)
            return n;
    return 0;
}

// Adds the nine slots with their signs, so an undone payment lowers the sum: 100, 50 and -50 give
// 100. Rounding once at the end keeps cent errors from building up.
double SomaSlots(db::DataSet& ds, const char* prefixo)
{
    double soma = 0;
    for (int n = 1; n <= 9; ++n)
        soma += ds.FieldByName(prefixo + QString::number(n)).AsFloat();
    return Arredonda2Monetario(soma);
}

// Closes the dataset whatever happens to the bookkeeping.
struct Fecha {
    // Declared right after the load, so that each later return or exception closes the dataset. It
    // must not outlive the dataset it refers to.
    db::DataSet& ds;
    ~Fecha() { ds.Close(); }
};

} // namespace

// Loads the payables through the registered routine and returns the shared quPagar dataset. The
// data module keeps ownership; the caller closes it when done.
db::DataSet& financeiro::CarregaPagar(TdmGlobal& dm, const QString& fornecedor, const QString& documento,
                                      const QString& condicao)
{
    db::DataSet* ds = dm.DataSetPorNome("quPagar");
    const auto& carrega = ServicosFinanceiro().CarregaParcelasPagar;
    // Both the dataset and the loader are needed below, so their absence is reported before either
    // is used.
    if (!ds || !carrega)
        RotinaNaoDisponivel("CarregaParcelasPagar");
    carrega(fornecedor, documento, condicao, {});
    return *ds;
}

void financeiro::PostaTituloPeloCaixa(db::DataSet& titulo)
{
    // the cash flow writes its own payment: the release password of a paid title is for a person's edit
    const int tag = std::exchange(titulo.Tag, 10);
    try {
        titulo.Post();
    } catch (...) {
        titulo.Tag = tag;
        throw;
    }
    titulo.Tag = tag;
}

void TdmFinanceiro::CaixaReparcelaConta(double valor, const QString& clienteFornecedor, const QString& documento,
                                        const QString& sequencia, const QString& tipo, const QDateTime& data,
                                        bool quitado, const QString& historico, const QString& observacao,
                                        bool dataPagamento)
{
    TraceScope t("[TdmGlobal.CaixaReparcelaConta]");
    t("Valor: " + QString::number(valor, 'f', 2) + " Tipo: " + tipo + " Doc: " + documento + "/" + sequencia);
    // "R" goes to the receivables and "P" to the payables; another type leaves just the trace. The
    // history, the note and the payment-date flag matter only to a receivable.
    if (tipo == "R")
        ReparcelaTitulo(valor, clienteFornecedor, documento, sequencia, data, quitado, historico, observacao,
                        dataPagamento);
    else if (tipo == "P")
        ReparcelaPagar(valor, clienteFornecedor, documento, sequencia, data, quitado);
}

void TdmFinanceiro::ReparcelaTitulo(double valor, const QString& cliente, const QString& documento,
                                    const QString& sequencia, const QDateTime& data, bool quitado,
                                    const QString& historico, const QString& observacao, bool dataPagamento)
{
    // All instalments of the document are loaded and the right one is then found by its sequence.
    CarregaParcelasReceber(cliente, documento, {});
    Fecha fecha{quReceber};
    // The sequence arrives as text and is compared as a number, so " 003" finds instalment 3. If
    // it is not there, the method ends without a change.
    if (!quReceber.Locate("SEQUENCIA", sequencia.trimmed().toDouble()))
        return;
    const int n = SlotLivre(quReceber, "PAG");
    // The rest of the method needs a slot from 1 to 9, because the number becomes part of the
    // column names.
    if (n == 0)
        dm_.MostraAviso(recusaDecimaParcela, true);
    auto campo = [this](const QString& c) -> db::Field& { return quReceber.FieldByName(c); };
    const QString slot = QString::number(n);
    quReceber.Edit();
    campo("PAG" + slot).SetAsFloat(Arredonda2Monetario(valor));
    campo("DATA" + slot).SetAsDateTime(data);
    // The slot's note is the history when the company parameter is "H", otherwise a fixed text. A
    // filled observation replaces either one.
    campo("OBS" + slot).SetAsString(dm_.ParamEmpresa("CXBAIXAGRAVAOBS") == "H" ? historico
                                                                              : QStringLiteral("Reparcelado pelo Fluxo de Caixa"));
    if (Preenchido(observacao))
        campo("OBS" + slot).SetAsString(observacao);
    campo("SITUACAO_DOCUMENTO").SetAsString("P");
    // The amount paid is rebuilt from the slots and not increased by the new payment, so it agrees
    // with them even if one was corrected before.
    campo("VALOR_PAGO").SetAsFloat(SomaSlots(quReceber, "PAG"));
    if (dataPagamento)
        campo("DATA_PAGAMENTO").SetAsDateTime(data);
    // Read after VALOR_PAGO is set, so that the balance can take this payment into account. The
    // title was marked "P" above and becomes "*" when nothing is left, or when the caller declares
    // it settled despite a remaining balance.
    if (campo("CalcSaldo").AsFloat() <= 0 || quitado)
        campo("SITUACAO_DOCUMENTO").SetAsString("*");
    PostaTituloPeloCaixa(quReceber);
    // Offered only when this payment took the ninth slot and the title is still open, as a tenth
    // payment would be refused. The answer is acted on here because the reopening works on the
    // current row, which is closed when this method returns.
    if (dm_.ParamEmpresa("CXESTORNO") == "R" && campo("SITUACAO_DOCUMENTO").AsString() != "*" && n == 9 &&
        MostraPergunta("Conta a Receber está em seu 9º reparcelamento. Deseja inserir nova parcela para continuar pagamento?",
                       {"Sim", "Não"}) == "Sim")
        CRPagarReparcelaReabrir();
}

void TdmFinanceiro::ReparcelaPagar(double valor, const QString& fornecedor, const QString& documento,
                                   const QString& sequencia, const QDateTime& data, bool quitado)
{
    // Follows the same steps as the receivable on the payable's columns, with no note and no
    // separate payment date.
    db::DataSet& pagar = CarregaPagar(dm_, fornecedor, documento, {});
    Fecha fecha{pagar};
    if (!pagar.Locate("SEQUENCIA_DOCUMENTO", sequencia))
        return;
    const int n = SlotLivre(pagar, "VALOR_PARCIAL");
    if (n == 0)
        dm_.MostraAviso(recusaDecimaParcela, true);
    auto campo = [&pagar](const QString& c) -> db::Field& { return pagar.FieldByName(c); };
    const QString slot = QString::number(n);
    pagar.Edit();
    campo("VALOR_PARCIAL" + slot).SetAsFloat(Arredonda2Monetario(valor));
    campo("DATA_PARCIAL" + slot).SetAsDateTime(data);
    campo("SITUACAO").SetAsString("P");
    campo("VALOR_PAGO").SetAsFloat(SomaSlots(pagar, "VALOR_PARCIAL"));
    // Compares the net amount with the amount paid, both rounded to the cent so that a tiny binary
    // difference cannot keep a settled bill open. A bill of 500 less 20 plus 5 of interest is
    // settled at 485.
    if (Arredonda2Monetario(campo("VALOR_DCTO").AsFloat() - campo("VALOR_DESCONTO").AsFloat() -
                            campo("VALOR_DEVOLUCAO").AsFloat() + campo("VALOR_JURO").AsFloat()) <=
            Arredonda2Monetario(campo("VALOR_PAGO").AsFloat()) ||
        quitado)
        campo("SITUACAO").SetAsString("*");
    pagar.Post();
    const QString opcao = dm_.ParamEmpresa("CPOPCAO");
    // Three parameter settings can turn on the offer of a new instalment; the ninth slot and an
    // open balance are required in each case.
    if ((opcao == "R" || opcao == "1" || dm_.ParamEmpresa("CXESTORNO") == "R") &&
        campo("SITUACAO").AsString() != "*" && n == 9 &&
        MostraPergunta("Conta a Pagar está em seu 9º reparcelamento. Deseja inserir nova parcela para continuar pagamento?",
                       {"Sim", "Não"}) == "Sim")
        CPPagarReparcelaReabrir();
}

// Moves the unpaid balance of the current receivable to a new instalment and closes the old one at
// what was paid. It needs quReceber open and placed on that title. A title already settled, or
// with nothing left to pay, is not changed.
void TdmFinanceiro::CRPagarReparcelaReabrir()
{
    TraceScope t("[TdmGlobal.CRPagarReparcelaReabrir]");
    auto campo = [this](const char* c) -> db::Field& { return quReceber.FieldByName(c); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    if (campo("SITUACAO_DOCUMENTO").AsString() == "*")
        return;
    // Interest and expenses add to the debt: 1000 + 10 + 5 less 900 paid leaves 115.
    const double saldo = Arredonda2Monetario(n("VALOR_DOCUMENTO") - n("VALOR_DESCONTO") - n("VALOR_DEVOLUCAO") +
                                             n("VALOR_JUROS") + n("CRVALORDESPESA") - n("VALOR_PAGO"));
    t("Saldo: " + QString::number(saldo, 'f', 2));
    if (saldo <= 0)
        return;
    ParcelaReceber p;
    p.cliente = campo("CODIGO_CLIENTE").AsString();
    p.documento = campo("NUMERO_DOCUMENTO").AsString();
    p.serie = campo("CRSERIE").AsString();
    p.filial = campo("CODIGO_FILIAL").AsString();
    p.tipoDocumento = campo("TIPO_DOCUMENTO").AsString();
    p.vendedor = campo("CODIGO_VENDEDOR").AsString();
    p.historico = campo("HISTORICO").AsString();
    p.portadorBanco = campo("CODIGO_PORTADOR_BANCO").AsString();
    p.pedido = campo("PEDIDO").AsString();
    p.banco = campo("NUMERO_DO_BANCO").AsString();
    p.observacao = campo("OBSERVACAO").AsString();
    p.operacao = campo("OFCODIGO").AsString();
    p.ordemServico = campo("AOCODIGO").AsInteger();
    p.obs10 = campo("OBS10").AsString();
    p.documentoOriginal = campo("CRDOCUMENTOORIGINAL").AsString();
    p.tipoPagamento = campo("IDCODIGO").AsInteger();
    p.tabelaVencimento = campo("TVCODIGO").AsString();
    p.pag10 = n("PAG10");
    p.situacao = " ";
    // The balance already includes discount, return, interest and expenses, so it becomes the
    // plain amount of the new instalment; carrying them over as well would count them twice.
    p.valorDocumento = saldo;
    // The new instalment keeps the issue and due dates of the old one, so reopening does not
    // extend the term.
    p.emissao = campo("DATA_EMISSAO").AsDateTime();
    p.vencimento = campo("DATA_VENCIMENTO").AsDateTime();
    p.data10 = QDate::currentDate();
    // the new instalment and the old title closed at what was paid, or neither
    UmaUnidade(dm_, "SP_CR_REABRIR", [&] {
        // The next sequence is searched within the document, customer and branch, the same three
        // that identify the title's instalments.
        p.sequencia = Valor(dm_,
                            "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C "
                            "and CODIGO_FILIAL = :F",
                            {p.documento, p.cliente, p.filial})
                          .toInt() +
                      1;
        // A refused insert raises EAbort to leave the unit before the old title is touched, so the
        // debt is not reduced without its new instalment.
        if (!InseriParcelaReceber(p))
            throw db::EAbort();
        quReceber.Edit();
        // In the example the old title goes from 1000 to the 900 received and is settled, while
        // the new one holds the 115 still owed. The cursor must still be on the old title here.
        campo("VALOR_DOCUMENTO").SetAsFloat(n("VALOR_PAGO"));
        campo("SITUACAO_DOCUMENTO").SetAsString("*");
        quReceber.Post();
    });
}

void TdmFinanceiro::CPPagarReparcelaReabrir()
{
    TraceScope t("[TdmGlobal.CPPagarReparcelaReabrir]");
    db::DataSet* encontrado = dm_.DataSetPorNome("quPagar");
    if (!encontrado)
        RotinaNaoDisponivel("CPPagarReparcelaReabrir");
    db::DataSet& pagar = *encontrado;
    // Checked before the balance is worked out, so a missing insert routine stops the reopening
    // with nothing written.
    if (!RotinasPagar().InseriParcelaPagar)
        RotinaNaoDisponivel("InseriParcelaPagar");
    auto campo = [&pagar](const char* c) -> db::Field& { return pagar.FieldByName(c); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    if (campo("SITUACAO").AsString() == "*")
        return;
    // rounded to the cent as the receivable's reopen is
    const double saldo = Arredonda2Monetario(n("VALOR_DCTO") - n("VALOR_DESCONTO") - n("VALOR_DEVOLUCAO") +
                                             n("VALOR_JURO") - n("VALOR_PAGO"));
    t("Saldo: " + QString::number(saldo, 'f', 2));
    if (saldo <= 0)
        return;
    const QString documento = campo("NUMERO_DOCUMENTO").AsString();
    const QString fornecedor = campo("CODIGO_FORNECEDOR").AsString();
    const QString filial = campo("PGLOCAL").AsString();
    const QString sequenciaAntiga = campo("SEQUENCIA_DOCUMENTO").AsString();
    UmaUnidade(dm_, "SP_CP_REABRIR", [&] {
        // The payable's sequence is text, so it is cast before taking the maximum: as text "9"
        // would come after "10" and the next number would be 10 again.
        const int proxima = Valor(dm_,
                                  "select max(cast(SEQUENCIA_DOCUMENTO as integer)) from ACPC6001 where "
                                  "NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR = :F and PGLOCAL = :L",
                                  {documento, fornecedor, filial})
                                .toInt() +
                            1;
        QVariantMap c;
        // the old payable's series, branches, document type, history and bank, where the record has them
        for (const char* coluna : {"SERIE_DCTO", "LOCAL", "TIPO_DCTO", "CODIGO_HISTORICO", "CODIGO_BANCO"})
            if (const db::Field* f = pagar.FindField(coluna))
                c[coluna] = f->Value();
        c["CODIGO_FORNECEDOR"] = fornecedor;
        c["NUMERO_DOCUMENTO"] = documento;
        c["PGLOCAL"] = filial;
        c["SITUACAO"] = " ";
        c["SEQUENCIA_DOCUMENTO"] = QString::number(proxima);   // unpadded, as every generated instalment
        c["VALOR_DCTO"] = saldo;
        // Payments and adjustments start at zero because the balance in VALOR_DCTO already takes
        // them into account.
        c["VALOR_PAGO"] = 0.0;
        c["VALOR_DESCONTO"] = 0.0;
        c["VALOR_DEVOLUCAO"] = 0.0;
        c["VALOR_JURO"] = 0.0;
        c["DATA_EMISSAO"] = campo("DATA_EMISSAO").Value();
        c["DATA_VCTO"] = campo("DATA_VCTO").Value();
        // The old sequence is noted on the new bill, so its origin can be traced.
        c["OBSERVACAO"] = " " + sequenciaAntiga;
        // As with the receivable, a failed insert leaves the unit before the old bill is reduced
        // to what was paid.
        if (!RotinasPagar().InseriParcelaPagar(c))
            throw db::EAbort();
        pagar.Edit();
        campo("VALOR_DCTO").SetAsFloat(n("VALOR_PAGO"));
        campo("SITUACAO").SetAsString("*");
        pagar.Post();
    });
}
