// The stock update of a sales order: the order's datasets and its own ways on the road of uEstoqueSaida, the
// no-deduction operation files and the order's operation replaced by the no-deduction one.
#include "sales/uVendasEstoque.h"
#include "sales/uEstoqueSaida.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace estoquevendas {

// Estoque turns an order number and a set of options into an Origem, made of table names, flags
// and callbacks, and hands it to estoquesaida::Atualiza, which runs the update and calls back for
// whatever is particular to a sales order. The options come from this table, from a caller's own
// struct or from ten separate booleans. The callbacks share the order datasets of dmVendas and the
// connection of dmGlobal, so both modules must exist first. The operation swap can also be called
// by itself; it takes its code from a file or from the user and writes it into the order.
const OpcoesEstoque opcoesChamadas[] = {
    // perguntar, fila, receber, outras, serie, descontoItem, tabela, semBaixa, conferirC, faixa
    {true, false, true, false, false, false, false, false, false, false},    // Atualizar
    {false, false, true, false, false, false, false, false, false, false},   // AtualizarOculto
    {false, false, false, false, false, false, false, false, false, false},  // CtrlDois
    {true, false, true, false, false, false, false, false, false, false},    // Pesquisa
    {true, true, true, false, false, false, false, false, false, false},     // NotaFiscal
    {true, true, true, false, true, false, false, false, false, false},      // NotaFiscalSerie
    {false, false, true, false, false, true, true, false, false, true},      // FaixaCliente47
    {false, false, true, false, false, false, false, false, false, true},    // FaixaCliente22
    {false, false, true, false, false, false, false, true, false, true},     // Faixa
};

// Dereferences the global pointer without a test, so the data module must have been created before
// anything here is called.
TdmGlobal& DmEst() { return *dmGlobal; }
QString P(const char* parametro) { return DmEst().ParamEmpresa(parametro); }

// A one-line file of the program folder holding an operation code, kept only when it names a kind-"C"
// operation; otherwise the operation search, whose kind-"C" choice is written back to the file.
QString OperacaoSemBaixa(const QString& arquivo, bool& escolhida)
{
    // Cleared first, so that a code taken from the file reports that no search was shown.
    escolhida = false;
    const QString caminho = ArquivoPrograma(arquivo);
    // A missing file, an empty first line and a code whose operation is not of kind "C" all fall
    // through to the search below; the kind is looked up on each call, so the file's content is
    // never taken at its word.
    if (QFile::exists(caminho)) {
        const QStringList linhas = LerLinhasArquivo(caminho);
        const QString codigo = linhas.isEmpty() ? QString() : linhas.first().trimmed();
        if (!codigo.isEmpty() && estoquesaida::TipoOperacao(codigo) == "C")
            return codigo;
    }
    QString codigo, tipo, r3;
    // Cancelling returns an empty code with escolhida still false.
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op"))
        return {};
    // Set before the kind is tested: a choice of the wrong kind returns an empty code with
    // escolhida true, which lets a caller tell it from a cancelled search.
    escolhida = true;
    if (estoquesaida::TipoOperacao(codigo) != "C")
        return {};
    // Reached only with a kind "C" code, so a wrong choice leaves the file as it was; the next
    // call finds this line and skips the search.
    GravarLinhasArquivo(caminho, {codigo.trimmed()});
    return codigo.trimmed();
}

} // namespace estoquevendas

using namespace estoquevendas;

// The enum value is the row index, so the table must keep the order of ChamadaEstoque and gain a
// row with each new enumerator: Pesquisa is 3 and reads the fourth row.
OpcoesEstoque OpcoesDaChamada(ChamadaEstoque chamada) { return opcoesChamadas[static_cast<int>(chamada)]; }

// The struct is filled by position, so these parameters must stay in the field order of
// OpcoesEstoque; two swapped booleans would still compile.
bool Estoque(const QString& sNumero, bool bPerguntar, bool bSemPerguntaFila, bool bGerarContasReceber,
             bool bOutrasSaidas, bool bInformarSerie, bool bDescontoPorItem, bool bEscolherTabela, bool bSemBaixa,
             bool bConferirOperacaoSemBaixa, bool bComplementoFaixa)
{
    return Estoque(sNumero, OpcoesEstoque{bPerguntar, bSemPerguntaFila, bGerarContasReceber, bOutrasSaidas,
                                          bInformarSerie, bDescontoPorItem, bEscolherTabela, bSemBaixa,
                                          bConferirOperacaoSemBaixa, bComplementoFaixa});
}

bool Estoque(const QString& sNumero, const OpcoesEstoque& o)
{
    // The trimmed number is the one used in the comparison, the statements and the reloads below.
    const QString N = sNumero.trimmed();
    TdmVendas& v = *dmVendas();
    TdmGlobal& dm = DmEst();
    db::Query& venda = v.quVenda;
    const QString ocultaEntregue = P("PVOCULTAENTREGUE");
    estoquesaida::Origem og("TfmVendas.Estoque", "SP_ATUALIZA_ESTOQUE", venda, v.quVendaItem, "AVEC8501", "AVEC85IT", "Número do pedido não numérico: ");
    og.totalAntesDaUnidade = true;
    og.simulacaoAproveitada = {"S", "I"};
    og.referenciaDoItem = true;
    og.cfopDaOperacao = true;
    og.ipiNaColunaExtra = true;
    og.comissaoCreditoDoCabecalho = true;
    // When the header dataset already holds this order just the items are read again; a closed
    // dataset or another order's header means loading both.
    og.carregaParaConferir = [&] {
        if (!venda.Active() || venda.FieldByName("NUMERO_PEDIDO").AsString() != N)
            v.CarregaPedidoVendaComItens(N, ocultaEntregue);
        else
            v.CarregaPedidoVendaItem(N, ocultaEntregue, {}, true);
    };
    // Either outcome ends in a reload: after a failure the header is read again and the same
    // exception goes on to the caller, after success both header and items are read again.
    og.validaNumerosSerie = [&] {
        try {
            dmFiscal()->PVValidaNumeroSerie(N);
        } catch (...) {
            v.CarregaPedidoVenda(N);
            throw;
        }
        v.CarregaPedidoVendaComItens(N, ocultaEntregue);
    };
    og.retiraDaFila = [&] { v.RetiraPedidoVendaReserva(N); };
    // With bOutrasSaidas the order receives the document number but its IMPRESSO_NF stays
    // untouched. Both statements take their values in the same order, so one list serves them.
    og.marcaOrigem = [&](const estoquesaida::Preparo&, const QString& documento) {
        vendas::Executa(dm,
                        o.bOutrasSaidas
                            ? "update AVEC8501 set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?"
                            : "update AVEC8501 set MEDOCUMENTOATUALIZADO = ?, IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ?",
                        {documento, N});
    };
    // Written as a negated comparison so that zero, a negative total and NaN are all caught.
    og.confereTotal = [](double totalDocumento) {
        if (!(totalDocumento > 0))
            MostraAviso("Valor Inválido", true);
    };
    // the delivered marks and the partial and band follow-ups, in the unit: they read the items it wrote
    og.marcaItens = [&](const estoquesaida::Preparo& p, const QString& documento,
                        const std::vector<ItemPedidoEntregue>& entregues) {
        v.PVVerificaItensPedidoVendaEntregues(N, documento, entregues, QDateTime::currentDateTime(), false, false);
        // Both updates touch just the lines marked 'I' with a delivered quantity above zero: "S"
        // clears their quantity and total, "P" clears only the printed quantity, and any other
        // value changes neither.
        if (p.parcial == "S")
            vendas::Executa(dm, "update AVEC85IT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and "
                                "VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N});
        else if (p.parcial == "P")
            vendas::Executa(dm, "update AVEC85IT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and "
                                "VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N});
        // A line counts as complete once its delivered quantity reaches the total: 10 of 10
        // becomes 'E', 6 of 10 keeps its mark.
        if (o.bComplementoFaixa)
            vendas::Executa(dm, "update AVEC85IT set VEITENTREGA = 'E' where NUMERO_PEDIDO = ? and "
                                "VEITENTREGAQUANTIDADE >= VEITENTREGATOTAL", {N});
        dm.ConfirmaRetendo();
    };
    og.recarregaAoFim = [&] { v.CarregaPedidoVendaComItens(N, ocultaEntregue); };
    og.trocaOperacaoSemBaixa = [](const QString& numero) { PVTrocarOperacaoSemBaixa(numero); };
    // the series asked: the new document offered; receivables settled at once where the company wants it
    og.aposAtualizar = [&](const estoquesaida::Preparo& p, const QString& documento) {
        if (o.bInformarSerie &&
            MostraPergunta("Deseja abrir documento de saída de mercadoria?", {"Sim", "Não"}) == "Sim") {
            // Without a main window the menu item is skipped, but the document is still loaded.
            if (JanelaPrincipal())
                ExecutarItemPrincipal("miPrincFaturamentoSaida");
            dmFiscal()->CarregarDocumento(documento, p.cliente, p.serie, p.operacao, p.filial);
        }
        if (p.gerarReceber && P("PVBAIXARIMPRIMIR") == "R") {
            // The settlement routine is a hook that may be unset; that case is logged and does not
            // stop the update.
            if (ServicosVendas().TfmReceberAcerto) {
                ServicosVendas().TfmReceberAcerto(documento, p.cliente, p.filial);
            } else {
                Log("TfmVendas.Estoque", "TfmReceberAcerto: rotina não disponível");
            }
        }
    };
    // The callbacks hold references to locals of this function, so they are valid only until this
    // call returns and must not be kept beyond it.
    return estoquesaida::Atualiza(og, N, o);
}

void PVTrocarOperacaoSemBaixa(const QString& sNumero)
{
    TraceScope t("TfmVendas.PVTrocarOperacaoSemBaixa");
    bool escolhida = false;
    const QString operacao = OperacaoSemBaixa("AOSBPV.TXT", escolhida);
    // Covers both a cancelled search and a choice of the wrong kind; leaving here keeps the
    // order's operation unchanged.
    if (operacao.isEmpty())
        throw db::EAbort();
    TdmGlobal& dm = DmEst();
    vendas::Executa(dm, "update AVEC8501 set OPERACAO = ? where NUMERO_PEDIDO = ?", {operacao, sNumero});
    dm.ConfirmaRetendo();
    // The statement above bypasses the dataset, so the header is read again to show the new
    // operation.
    dmVendas()->CarregaPedidoVenda(sNumero);
}
