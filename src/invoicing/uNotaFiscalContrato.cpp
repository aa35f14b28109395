// Receivables of service contracts moved onto the invoice that bills them, and the representative's commission.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "finance/dmFinanceiro.h"
#include "search/uPesquisaFinanceiro.h"
#include "shared/uGlobal.h"
#include <algorithm>

using nf::P;

namespace {

// The contract's title now carries the invoice number in the cash forecast and its observations; the forecast opens
// on the invoice's receivables when the company uses it.
void RenumeraEPrevisao(const QString& antigo, const QString& documento, const QString& cliente, const QString& filial)
{
    // Callers rename the title in ACRC5001 first and then come here within the same unit, so
    // title, forecast and observations change number together.
    nf::Executa("update ACXC94XP set XPDOCUMENTO = ? where XPDOCUMENTO = ? and XPLOCAL = ? and XPEMITENTE = ? and "
                "XPID = 'R'",
                {documento, antigo, filial, cliente});
    // The key is document, customer and "1" run together: document 000123 of customer 00045 is
    // stored as 000123000451. Only the entry with sequence 0 is moved.
    nf::Executa("update AUGC70OB set OBCODIGO = ? where OBCODIGO = ? and OBSEQUENCIA = 0 and OBID = 'R'",
                {documento + cliente + "1", antigo + cliente + "1"});
    // Waits for the commit, so that no screen opens on a renumbering that is later undone. The
    // strings are copied since the caller has returned by then.
    dmGlobal->AposConfirmar([documento, cliente, filial] {
        TdmFinanceiro* financeiro = dmFinanceiro();
        if (!financeiro)
            return;
        // The branch is quoted with StrToSQL because this condition is passed as SQL text, not as
        // a parameter.
        financeiro->CarregaParcelasReceber(cliente, documento, " and Rec.CODIGO_FILIAL = " + StrToSQL(filial));
        const QString prev = P("CRPREVISAOCX");
        const QString cad = P("CXPREVISAOCONTACAD");
        // One of these settings is enough to open the forecast, but an invoice with no receivables
        // loaded opens nothing.
        if (!financeiro->quReceber.IsEmpty() &&
            (P("CXMOSTRAPREVISAO") == "S" || prev == "S" || prev == "A" || prev == "M" || prev == "O" || cad == "S" ||
             cad == "R"))
            SelecionaCXPrevisao("R", &financeiro->quReceber);
    });
}

} // namespace

void TRegrasNotaFiscal::NFAtualizaCReceberContrato(int contrato, const QString& pedido, const QString& documento,
                                                    const QString& cliente, const QString& filial, double valor,
                                                    const QString& operacao, const QString& serie)
{
    TraceScope t("TfmNotaFiscal.NFAtualizaCReceberContrato");
    // A contract whose ACGERAPV is not "S", or an invoice without a contract, leaves the
    // receivables as they are.
    if (contrato <= 0 || nf::Texto("select ACGERAPV from AATC05AC where ACCODIGO = ?", {contrato}) != "S")
        return;
    // one unit: the title, the header mark and the renumbering stand or fall together
    dmGlobal->UmaUnidade("NFAtualizaCReceberContrato", [&] {
        // The filter and its values are shared by the select and the first update, so chave must
        // keep the order of the question marks. The update puts valor in front of it, as SET comes
        // before WHERE.
        const QString filtro = " where PEDIDO = ? and AOCODIGO = ? and CODIGO_FILIAL = ? and CODIGO_CLIENTE = ?";
        const QVariantList chave{pedido, contrato, filial, cliente};
        const QString antigo = nf::Texto("select first 1 NUMERO_DOCUMENTO from ACRC5001" + filtro, chave);
        // No title for this order and contract means there is nothing to move; the unit ends
        // without a change.
        if (antigo.isEmpty())
            return;
        nf::Executa("update ACRC5001 set VALOR_DOCUMENTO = ?" + filtro, QVariantList{valor} + chave);
        // In this mode the title keeps its number. The invoice header is marked with the contract,
        // and the invoice number replaces the order number in CRDOCUMENTOORIGINAL; the return
        // skips both the renumbering and the forecast.
        if (P("ATNOTARECIBO") == "F") {
            nf::Executa("update ACEM1401 set OPERACAOP = 'F', ORDEM_COMPRA = ? where DOCUMENTO = ? and SERIE_DOC = ? "
                        "and LOCAL_DOC = ? and OPERACAO_DOC = ? and COD_CLI = ?",
                        {contrato, documento, serie, filial, operacao, cliente});
            nf::Executa("update ACRC5001 set CRDOCUMENTOORIGINAL = ? where AOCODIGO = ? and CRDOCUMENTOORIGINAL = ?",
                        {documento, contrato, pedido});
            return;
        }
        // Searches by the old number and not by PEDIDO, so other titles of the contract that share
        // this number, branch and customer are renamed too. antigo had to be read before this
        // point, as the old number is gone afterwards.
        nf::Executa("update ACRC5001 set NUMERO_DOCUMENTO = ? where NUMERO_DOCUMENTO = ? and AOCODIGO = ? and "
                    "CODIGO_FILIAL = ? and CODIGO_CLIENTE = ?",
                    {documento, antigo, contrato, filial, cliente});
        RenumeraEPrevisao(antigo, documento, cliente, filial);
    });
}

// Finds the title of one contract item by its due date, which is rebuilt from the contract's day
// and the month of referencia, then gives it the invoice's number and value.
void TRegrasNotaFiscal::NFAtualizaCReceberContratoFaturamentoItem(int contrato, int item, const QString& documento,
                                                                   const QString& cliente, const QString& filial,
                                                                   double valor, const QString&, const QString&,
                                                                   const QDate& referencia)
{
    TraceScope t("TfmNotaFiscal.NFAtualizaCReceberContratoFaturamentoItem");
    if (contrato <= 0)
        return;
    const int dia = int(nf::Numero("select coalesce(ACVENCIMENTO, 1) from AATC05AC where ACCODIGO = ?", {contrato}));
    // a day past the month's end falls on its last day
    const QDate inicio(referencia.year(), referencia.month(), 1);
    // With day 31 and a reference in February 2025, the clamp gives 28 and 27 days are added to
    // the 1st: 28 February. A day of 0 becomes the 1st.
    const QDate vencimento = inicio.addDays(std::clamp(dia, 1, inicio.daysInMonth()) - 1);
    dmGlobal->UmaUnidade("NFAtualizaCReceberContratoFaturamentoItem", [&] {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContratoItem");
        // The cast drops any time of day from DATA_VENCIMENTO, which would otherwise make the
        // comparison with a plain date fail.
        nf::Abre(q, "select first 1 NUMERO_DOCUMENTO, SEQUENCIA from ACRC5001 where ACITCODIGO = ? and AOCODIGO = ? "
                    "and CODIGO_FILIAL = ? and CODIGO_CLIENTE = ? and cast(DATA_VENCIMENTO as date) = ?",
                 {item, contrato, filial, cliente, vencimento});
        if (q.IsEmpty())
            return;
        // Both values are taken out before Close, as the fields belong to the open row. SEQUENCIA
        // then keeps the update away from the document's other instalments.
        const QString antigo = q.Fields(0).AsString();
        const QVariant sequencia = q.Fields(1).AsVariant();
        q.Close();
        nf::Executa("update ACRC5001 set VALOR_DOCUMENTO = ?, SITUACAO_DOCUMENTO = '', NUMERO_DOCUMENTO = ? where "
                    "NUMERO_DOCUMENTO = ? and SEQUENCIA = ? and CODIGO_FILIAL = ? and CODIGO_CLIENTE = ?",
                    {valor, documento, antigo, sequencia, filial, cliente});
        RenumeraEPrevisao(antigo, documento, cliente, filial);
    });
}

// Writes two entries for one order: a receivable in the name of the customer linked to the
// representative, and a payable to the representative. Their amounts differ in origin: the
// receivable uses PVCOMISSAO of the due-date table, the payable VECOMISSAOREP of the order.
void TRegrasNotaFiscal::NFComissaoRepresentante(const QString& pedido, const QString& operacao, const QString& serie)
{
    TraceScope t("TfmNotaFiscal.EmissaoNotaFiscalSaida");
    const double total = nf::N(quPedido, "VALOR_TOTAL");
    // VECOMISSAOREP is a percentage: a total of 1000.00 at 5 gives 50.00.
    const double comissaoRep = Trunc2Casas(total * nf::N(quPedido, "VECOMISSAOREP") / 100);
    const QString representante = nf::T(quPedido, "COD_REPRES");
    const QString cliente = representante.trimmed().isEmpty()
                                ? QString()
                                : nf::Texto("select first 1 CLCODIGO from AUGC0501 where FCOD = ? and "
                                            "coalesce(CLCODIGO, '') <> ''",
                                            {representante})
                                      .trimmed();
    // Without a representative, or with one that has no customer code in AUGC0501, neither the
    // receivable nor the payable is written.
    if (cliente.isEmpty())
        return;
    TdmFinanceiro* financeiro = dmFinanceiro();
    if (!financeiro) {
        t("InseriParcelaReceber não disponível");
        return;
    }
    // One zero is put in front and the last six characters are kept: 12345 becomes 012345, 123456
    // stays as it is, and a longer number loses its leading digits.
    const QString documento = ("0" + pedido).right(6);
    const QString filial = nf::T(quPedido, "VELOCAL");
    const QString tabela = nf::T(quPedido, "TABELA_VENCIMENTO");
    // the receivable and the payable of one commission are written together
    dmGlobal->UmaUnidade("NFComissaoRepresentante", [&] {
        ParcelaReceber p;
        p.cliente = cliente;
        p.documento = documento;
        p.serie = serie;
        p.filial = filial;
        p.tipoDocumento = "CR";
        p.situacao = "C";
        p.historico = "Crédito";
        p.pedido = pedido;
        double percentual = 0;
        // A failed lookup of the percentage counts as 0 and the receivable is still written with
        // value 0. EAbort is caught first and passed on, so that a cancelled run is not taken for
        // a missing percentage.
        try {
            percentual = nf::Numero("select coalesce(PVCOMISSAO, 0) from AFVT0101 where CODIGO = ?", {tabela});
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
            percentual = 0;
        }
        p.valorDocumento = total * percentual / 100;
        // Issue and due date are both today at midnight, so this credit is due at once.
        p.emissao = p.vencimento = QDateTime(QDate::currentDate(), QTime(0, 0));
        p.operacao = operacao;
        p.tabelaVencimento = tabela;
        // after the highest sequence of the document, customer and branch, or after one another station's
        // credit took meanwhile
        p.sequencia = financeiro->InseriParcelaReceberNaSequencia(
            p, "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and "
               "CODIGO_FILIAL = :F",
            {documento, cliente, filial});
        // Sequence 0 aborts the unit before the payable is reached, so the payable is not written
        // without its receivable.
        if (p.sequencia == 0)
            throw db::EAbort();
        // Uses the document number, series, branch and operation of the receivable above, which
        // ties the two entries together. The initialisers must stay in the order the struct
        // declares its fields, as C++ requires.
        financeiro->DesdobraContasPagar(ArgumentosDesdobraPagar{
            .filial = filial,
            .documento = documento,
            .fornecedor = representante,
            .tabela = tabela,
            .tipoDocumento = "D",
            .dataDocumento = quPedido.FieldByName("DATA_EMISSAO").AsDateTime(),
            .valor = comissaoRep,
            .situacao = " ",
            .observacao = "Gerado pela NF",
            .emissao = QDateTime::currentDateTime(),
            .serie = serie,
            .operacao = operacao});
    });
}
