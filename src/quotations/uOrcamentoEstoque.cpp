// The stock update of a quotation: its exit document (header and items) written from the quotation's shown
// revision with no sales order in between, the quotation marked, its serial numbers carried over, and its
// commission titles and receivables; and the no-deduction operation written into a quotation.
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/dmOrcamento.h"
#include "quotations/uOrcamentoInterno.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "sales/uEstoqueSaida.h"
#include "sales/uVendasEstoque.h"
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace orcestoque {

// The trimmed value keeps its case, so a comparison that must accept "s" as well as "S" has to
// upper-case it itself, as RetiraDaFila does.
QString PEst(const char* parametro) { return dmGlobal->ParamEmpresa(parametro).trimmed(); }

QVariant LerEst(const QString& sql, const QVariantList& valores = {}) { return orcjanela::Valor(sql, valores); }

void GravaEst(const QString& sql, const QVariantList& valores) { orcjanela::Executa(sql, valores); }

// The quotation leaves the print queue (the sales order of the same number is not touched); its items hold no
// stock reservation to recompute.
void RetiraDaFila(TdmOrcamento& orc, const QString& numero)
{
    TdmGlobal& dm = *dmGlobal;
    db::Query& cab = orc.quOrcamento;
    // Edit is called only from browse state. A header already being edited or inserted keeps its
    // pending changes, and they are saved together with the cleared mark below.
    if (cab.State() == db::DataSetState::dsBrowse)
        cab.Edit();
    cab.FieldByName("IMPRESSO_NF").SetAsString({});
    dm.SalvarAlteracoes(cab);
    dm.ConfirmaRetendo();
    if (PEst("PRLOTERESERVA").toUpper() == "S") {
        // Every serial row of the quotation is set to 'N' here, whatever its NSMOVIMENTO was. The
        // step after the document header touches only the rows at 'B'.
        GravaEst("update AUGC50NS set NSMOVIMENTO = 'N' where VECODIGO = ?", {numero});
        dm.ConfirmaRetendo();
    }
    orc.CarregaOrcamentoItem();
}

// Inside the unit: the quotation marked, its serial numbers carried over to the document, the partial delivery.
void MarcaOrcamento(const estoquesaida::Preparo& p, const QString& documento, int revisao)
{
    const QString& N = p.numero;
    // The document number goes to all revisions of the quotation, as there is no revision in the
    // condition. The 'S' in the next statement goes only to the revision captured when the items
    // were opened.
    GravaEst("update AVEC85OR set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?", {documento, N});
    GravaEst("update AVEC85OR set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?", {N, revisao});
    const QString ns = PEst("UGNSPORUNIDADE");
    // Serial numbers are carried over only under these four parameter values, and only when there
    // is a document number to attach them to. Otherwise the quotation's serial rows stay as they
    // are.
    if ((ns == "S" || ns == "F" || ns == "O" || ns == "L") && !documento.isEmpty()) {
        // Under "L" the copy is limited to rows at 'D' or 'E'; under "S", "F" and "O" every serial
        // row of the quotation is copied.
        const QString condicao = ns == "L" ? " and NSSTATUS in ('D', 'E')" : "";
        // Each source row gives one new row with its own NSCODIGO from the generator, tied to the
        // document, branch and series and set to 'D'. The column list leaves VECODIGO out, which
        // keeps the copies apart from the quotation's own rows.
        GravaEst("insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, "
                 "OFCODIGO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO) select ?, ?, ?, ?, gen_id(GEN_NSCODIGO, 1), "
                 "NSNUMERO, 'D', ?, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO from AUGC50NS where VECODIGO = ?" +
                     condicao,
                 {p.cliente, documento, p.filial, p.serie, p.operacao, N});
        // This must follow the copy: under "L" the copy selects by NSSTATUS, and rows already at
        // 'I' would no longer match. It covers all of the quotation's serial rows, including those
        // that "L" did not copy.
        GravaEst("update AUGC50NS set NSSTATUS = 'I' where VECODIGO = ?", {N});
    }
    // Both partial modes touch only items at 'I' with a delivery quantity above zero. "S" zeroes
    // the item's quantity and total, while "P" clears only the printed quantity; any other value
    // leaves the items alone.
    if (p.parcial == "S")
        GravaEst("update AVEC85ORIT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and "
                 "NUMERO_REVISAO = ? and VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N, p.revisao});
    else if (p.parcial == "P")
        GravaEst("update AVEC85ORIT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and "
                 "NUMERO_REVISAO = ? and VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N, p.revisao});
}

} // namespace orcestoque

using namespace orcestoque;

// Nothing is written directly here. The method describes the quotation to estoquesaida::Atualiza
// through an Origem object, made of datasets, table names, switches and callbacks, and returns
// that call's result. A blank number or an absent data module gives false before anything is
// touched.
bool orcamento::Estoque(const QString& numero, const OpcoesEstoque& opcoes)
{
    const QString N = numero.trimmed();
    TdmOrcamento* orc = dmOrcamento();
    // The callbacks below use orc and dmFiscal() without testing them again, so this check has to
    // stay ahead of them.
    if (N.isEmpty() || !orc || !dmVendas() || !dmFiscal())
        return false;
    // of the options only these count; the receivables are always weighed
    OpcoesEstoque o;
    // Members not copied here keep the defaults of OpcoesEstoque, whatever the caller passed.
    o.bPerguntar = opcoes.bPerguntar;
    o.bDescontoPorItem = opcoes.bDescontoPorItem;
    o.bEscolherTabela = opcoes.bEscolherTabela;
    o.bSemBaixa = opcoes.bSemBaixa;
    o.bGerarContasReceber = true;
    db::Query& cab = orc->quOrcamento;
    db::Query& item = orc->quOrcamentoItem;
    // abreItens fills this and marcaOrigem reads it, both through a reference capture. If the mark
    // ran before the items were opened, it would look for revision 0.
    int revisao = 0;   // the shown revision the unit marks
    estoquesaida::Origem og("TfmOrcamento.Estoque", "SP_ATUALIZA_ESTOQUE_ORC", cab, item, "AVEC85OR", "AVEC85ORIT", "Número do orçamento não numérico: ");
    // The order of these assignments has no effect, as the callbacks run only once Atualiza is
    // called at the end. They refer to locals of this method, so og must not be kept beyond it.
    og.parametrosAparados = true;
    og.conferirSimulacao = true;
    og.conferirAtraso = true;
    og.simulacaoAproveitada = {"S", "I", "V"};
    og.aproveitarAposUnidade = true;
    og.numeroPeloPVNUMERO = true;
    og.numeroSoDigitos = true;
    og.ordemProducaoDaOrigem = true;
    og.comissaoEmSeisDigitos = true;
    og.comissaoNaTabelaEscolhida = true;
    og.gravarPontuacao = true;
    og.avisoSucessoPorEmpresa = true;
    // the quotation's newest revision, the one the update takes, never the sales order of the same number
    og.revisaoConferida = [&] {
        // For a number with no quotation, max gives null, which toInt turns into 0.
        return LerEst("select max(NUMERO_REVISAO) from AVEC85OR where NUMERO_PEDIDO = ?", {N}).toInt();
    };
    og.carregaParaConferir = [&] { orc->CarregaOrcamento(N); };   // the newest revision first
    og.validaNumerosSerie = [&] {
        // The value "2" skips the serial check and the reload that follows it. The same value also
        // lets a total of zero pass in confereTotal.
        if (PEst("UGNSESPECIFICO") == "2")
            return;
        // the quotation's items, the sales datasets untouched
        dmFiscal()->PVValidaNumeroSerie(N, cab.FindField("OPERACAO") ? cab.FieldByName("OPERACAO").AsString() : QString(),
                                        item);
        orc->CarregaOrcamento(N);
    };
    og.retiraDaFila = [&] { RetiraDaFila(*orc, N); };
    // the items of the shown revision as the checks left them: loaded with the quotation, and again after the
    // serial check and the queue removal, the only steps that change them
    og.abreItens = [&] {
        // The revision is taken at this point because the checks before it may reload the header.
        // Items that are still open are not loaded again.
        revisao = cab.FieldByName("NUMERO_REVISAO").AsInteger();
        if (!item.Active())
            orc->CarregaOrcamentoItem();
    };
    og.aposCabecalho = [&] {
        if (PEst("PRLOTERESERVA") == "S")
            GravaEst("update AUGC50NS set NSMOVIMENTO = 'N' where NSMOVIMENTO = 'B' and VECODIGO = ?", {N});
    };
    og.marcaOrigem = [&](const estoquesaida::Preparo& p, const QString& documento) {
        MarcaOrcamento(p, documento, revisao);
    };
    // The negated comparison refuses zero and negative totals and also a NaN, which "<= 0" would
    // let through. The refusal is thrown as an exception of estoquesaida's own type, from inside
    // the writing of the document.
    og.confereTotal = [](double totalDocumento) {
        if (!(totalDocumento > 0) && PEst("UGNSESPECIFICO") != "2")
            throw estoquesaida::RecusaNaUnidade("Valor Inválido");
    };
    og.recarregaAoFim = [&] { orc->CarregaOrcamento(N); };
    og.trocaOperacaoSemBaixa = [](const QString& n) { orcamento::PVTrocarOperacaoSemBaixa(n); };
    return estoquesaida::Atualiza(og, N, o);
}

// OperacaoSemBaixa supplies the operation. An empty answer raises EAbort before the update, so the
// quotation keeps its operation. After the write the quotation is reloaded, because the update
// goes straight to the table and the open datasets would still show the old operation.
void orcamento::PVTrocarOperacaoSemBaixa(const QString& numero)
{
    TraceScope t("TfmOrcamento.PVTrocarOperacaoSemBaixa");
    bool escolhida = false;
    const QString operacao = estoquevendas::OperacaoSemBaixa("AOSBPV.TXT", escolhida);
    if (operacao.isEmpty())
        throw db::EAbort();
    GravaEst("update AVEC85OR set OPERACAO = ? where NUMERO_PEDIDO = ?", {operacao, numero});
    dmGlobal->ConfirmaRetendo();
    if (TdmOrcamento* o = dmOrcamento())
        o->CarregaOrcamento(numero);
}

namespace orcestoque {
// The lambda returns the statements of the stock update as a list, each one passed through
// ComParametros. The list is separate from the code that runs them, so a statement changed above
// does not change here by itself.
const RegistroInstrucoes instrucoesEstoque{"TfmOrcamento.Estoque", [] {
    QStringList l;
    for (const char* sql : {
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ?",
             "select OFCREDITO from AFVC0901 where COD_OP = ?",
             "select TVCREDITO from AFVT0101 where CODIGO = ?",
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and VEITENTREGA = 'I'",
             "select count(*) from ACEM1401 where COD_PEDIDO = ? and ENTRADA_SAIDA = 'S' and SERIE_DOC = ?",
             "select first 1 OPERACAOP from ACEM1401 where COD_PEDIDO = ?",
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and coalesce(DESCONTO, 0) <= 0",
             "select CLCODIGO from AUGC0501 where FCOD = ?",
             "select TIPO_OP from AFVC0901 where COD_OP = ?",
             "select TP_FATURAMENTO from AFVT0101 where CODIGO = ?",
             "select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
             "select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? and LOCAL_DOC = ?",
             "select max(MEDOCUMENTOATUALIZADO) from AVEC85OR where VELOCAL = ?",
             "update AUGC50NS set NSMOVIMENTO = 'N' where NSMOVIMENTO = 'B' and VECODIGO = ?",
             "select first 1 opcodigo from agpc10op where vecodigo = ?",
             "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = ?",
             "update AVEC85OR set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?",
             "update AVEC85OR set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?",
             "insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, OFCODIGO, "
             "PRCODIGO, NSQUANTIDADE, NSVENCIMENTO) select ?, ?, ?, ?, gen_id(GEN_NSCODIGO, 1), NSNUMERO, 'D', ?, "
             "PRCODIGO, NSQUANTIDADE, NSVENCIMENTO from AUGC50NS where VECODIGO = ? and NSSTATUS in ('D', 'E')",
             "update AUGC50NS set NSSTATUS = 'I' where VECODIGO = ?",
             "update AVEC85ORIT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and VEITENTREGA = 'I' and "
             "VEITENTREGAQUANTIDADE > 0",
             "update AVEC85ORIT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and VEITENTREGA = 'I' and "
             "VEITENTREGAQUANTIDADE > 0",
             "update AVEC85OR set OPERACAO = ? where NUMERO_PEDIDO = ?",
         })
        l << orcjanela::ComParametros(sql);
    return l;
}};
} // namespace orcestoque
