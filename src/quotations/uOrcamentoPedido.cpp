// The quotation window's hand-over to sales and production: "&Gera Pedido", the production orders of a save and
// the new sales order with the quantities the stock cannot cover.
#include "quotations/uOrcamentoInterno.h"
#include "ui_uOrcamento.h"
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "fiscal/dmFiscal.h"
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QDateTime>
#include "quotations/uOrcamentoEstoque.h"
#include <QStringList>
#include <typeinfo>

using namespace orcjanela;

// Lets a quotation become one order at most, then hands the work to GeraPedido. Cancellation by
// EAbort passes through without a message; other errors are traced and shown.
void TfmOrcamento::bbGeraPedidoClick()
{
    TraceScope t("[TfmOrcamento.bbGeraPedidoClick]");
    try {
        // the header's number: a revision without items must not produce a second order of a frozen quotation
        const QString numero = NumeroOrc();
        const QString pedido = PedidoGeradoOrcamento(numero);
        if (!pedido.isEmpty()) {
            MostraAviso("Este orçamento gerou pedido nº: " + pedido + " e não pode gerar outro.");
            return;
        }
        db::Query& q = Cabecalho();
        const int revisao = q.FieldByName("NUMERO_REVISAO").AsInteger();
        // A blank number has no revisions to look up and counts as 0, so the question about older
        // revisions does not arise.
        const int ultima = numero.trimmed().isEmpty()
                               ? 0
                               : dmGlobal->MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", numero, {}, true);
        // Revision 3 of 3 goes straight on, while revision 1 of 3 needs a "Sim". Refusing skips
        // the order, but the display is still refreshed below.
        if (revisao >= ultima ||
            MostraPergunta("Esta não é a ultima revisão, deseja continuar?", {"Sim", "Não"}) == "Sim")
            O().GeraPedido(q.FieldByName("NUMERO_PEDIDO").AsString(), revisao);
        AtualizaPedidoGerado();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(ClasseExcecao(e) + ": " + QString::fromUtf8(e.what()));
        MostraErro(ClasseExcecao(e) + ": " + TratarExcecao(e));
    }
}

// Walks the items and lets the sales module create the production orders, collecting their numbers
// for the final message. The checks before the question return silently and change nothing.
void TfmOrcamento::GeraPedidoVendaOrdemProducao(const QString& numero)
{
    TraceScope t("[TfmOrcamento.GeraPedidoVendaOrdemProducao]");
    TdmVendas* v = dmVendas();
    if (!v || numero.trimmed().isEmpty())
        return;
    // With GPGERAPV at "V" a number that already has a production order is not processed again.
    if (OpcaoOrc("GPGERAPV") == "V" && NumeroOrc(Valor("select count(*) from AGPC10OP where vecodigo = ?", {numero})) > 0) {
        t("GPGERAPV=\"V\"");
        return;
    }
    const QString tipoPedido = Cabecalho().FieldByName("AUX2").AsString();
    if (tipoPedido == "1")
        return;
    if (MostraPergunta("Tem certeza que deseja gerar Ordem de Produção e Reservar produtos?", {"Sim", "Não"}) != "Sim")
        return;
    ui::BusyCursor ampulheta;
    db::Query& it = orcjanela::Itens();
    it.DisableControls();
    QStringList ordens;
    const QString generico = OpcaoOrc("GPITEMGENERICO");
    const QString series = OpcaoOrc("GPGERANS");
    {
        // one commit for the walk: the item's own after-post would commit and total every line
        orcamento::Desligado<db::DataSet::Event> semRegra(it.AfterPost);
        // Runs on an exception too, so the grid is not left frozen and shows the items as stored.
        struct Fim {
            db::Query& it;
            ~Fim()
            {
                O().CarregaOrcamentoItem();
                it.EnableControls();
            }
        } fim{it};
        O().CarregaOrcamentoItem();
        for (it.First(); !it.Eof(); it.Next()) {
            auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
            const QString produto = item("CODIGO").AsString();
            // With these option values an item is passed over when its product already has a
            // production order for this number, or when PVTotalizaPrimeiroItem marked it as part
            // of a closed collection. This lets the routine run again for the items still lacking
            // an order.
            if (generico == "X" || generico == "2" || generico == "1") {
                const double feita = NumeroOrc(Valor("select max(op.opcodigo) from AGPC10OP op join AGPC10OPIT oi on "
                                                  "oi.opcodigo = op.opcodigo where op.vecodigo = ? and oi.prcodigo = ?",
                                                  {numero, produto}));
                if (feita > 0 || item("OBS").AsString().trimmed() == "COLECAO FECHADA")
                    continue;
            }
            // Under EspecificoOrc 17 an item needs an explicit "S" to be produced; an empty field
            // counts as not released.
            if (EspecificoOrc() == 17 && item("VEITLIBERAPRODUCAO").AsString().toUpper() != "S")
                continue;
            // Needs both the general option and the product's own flag. The number is posted
            // before the order is created, so the next item's search can start from it.
            if ((series == "S" || series == "C") &&
                Texto(Valor("select PRGERANS from ACEC1101 where CODIGO = ?", {produto})).trimmed().toUpper() == "S") {
                it.Edit();
                item("VEITNUMEROSERIE").SetAsString(RetornaNumeroSerieVenda(produto));   // the quotation items' series
                it.Post();
            }
            QString ordem;
            // ordem is filled by the call and stays empty when the item needed no order. The last
            // argument names the quotation's tables and revision, which the routine is to work
            // with here.
            v->AtualizaVendaItemOrdemProducao(produto, numero, item("ORIGEM").AsString(), item("COD").AsString(),
                                              tipoPedido, item("QUANTIDADE").AsFloat(), item("VEITENTREGATOTAL").AsFloat(),
                                              item("ESTOQUE").AsFloat(), item("VEQUANTIDADEIMPRESSA").AsFloat(),
                                              item("PRCODIGOALTERNATIVO").AsString(), item("VEITENTREGA").AsString(), ordem,
                                              {"AVEC85OR", "AVEC85ORIT", Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger()});
            // Several items can share one order, so its number is listed once.
            if (!ordem.isEmpty() && !ordens.contains(ordem))
                ordens << ordem;
        }
        // Reached only when the walk ends without an exception; a failing item leaves the block
        // before this commit.
        dmGlobal->ConfirmaRetendo();
    }
    if (ordens.isEmpty())
        MostraAviso(QString::fromUtf8("Nenhuma Ordem de Produção foi necessária."));
    else
        MostraAviso(QString::fromUtf8("Operação efetuada com sucesso! OP gerada Nº ") + ordens.join(", "));
}

// Moves what the stock cannot cover from the quotation into a new sales order. An item of 10 with
// 4 in stock sends 6 to the order and stays with 4; with 0 in stock all 10 move and the item is
// removed; with 10 or more it is untouched.
void TfmOrcamento::PVGeraPedidoQuantidadeFaltante(const QString& numero)
{
    TraceScope t("[TfmOrcamento.PVGeraPedidoQuantidadeFaltante]");
    if (MostraPergunta("Tem certeza de que deseja emitir novo pedido de venda com os produtos sem quantidades suficiente em estoque?",
                       {"Sim", "Não"}) != "Sim")
        return;
    TdmVendas* v = dmVendas();
    TdmFiscal* fiscal = dmFiscal();
    // Both modules are needed: fiscal tells the stock, sales writes the order.
    if (!v || !fiscal || numero.trimmed().isEmpty())
        return;
    if (NumeroOrc() != numero)
        O().CarregaOrcamento(numero);
    db::Query& q = Cabecalho();
    db::Query& it = orcjanela::Itens();
    QString pedido;
    int linhas = 0;
    {
        ui::BusyCursor ampulheta;
        it.DisableControls();
        // Switches the controls on again on an exception as well. The cursor is not moved, since
        // the quotation is loaded again after the block.
        struct Religa {
            db::Query& it;
            ~Religa() { it.EnableControls(); }
        } religa{it};
        // the new order and every line it takes from the quotation are one unit: a quotation item is reduced or
        // removed only with its missing quantity written to the order
        dmGlobal->UmaUnidade("SP_PEDIDO_FALTANTE", [&] {
            PedidoNovo n;
            n.cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
            n.vendedor = q.FieldByName("CODIGO_VENDEDOR").AsString();
            n.transportadora = q.FieldByName("CODIG_TRANSPORTADORA").AsString();
            n.tabela = q.FieldByName("TABELA_VENCIMENTO").AsString();
            n.representante = q.FieldByName("COD_REPRES").AsString();
            n.operacao = "00000";
            n.baixa = "N";
            n.filial = q.FieldByName("VELOCAL").AsString();
            n.condicaoTributaria = q.FieldByName("ORCTCODIGO").AsInteger();
            n.dataEntrega = QDateTime(QDate::currentDate(), QTime(0, 0));
            // The header comes first because each line needs its number, although it is not yet
            // known whether a line will follow.
            pedido = v->InserirPedidoVenda(n);
            it.First();
            while (!it.Eof()) {
                const double quantidade = it.FieldByName("QUANTIDADE").AsFloat();
                const double posicao = fiscal->PosicaoEstoque(it.FieldByName("CODIGO").AsString());
                const double falta = quantidade - posicao;
                // Enough stock, or an item without a positive quantity: nothing to order.
                if (!(falta > 0 && quantidade > 0)) {
                    it.Next();
                    continue;
                }
                ItemNovo i;
                i.produto = it.FieldByName("CODIGO").AsString();
                i.pedido = pedido;
                i.quantidade = falta;
                i.desconto = it.FieldByName("DESCONTO").AsFloat();
                i.preco = it.FieldByName("VALOR").AsFloat();
                i.observacao = it.FieldByName("OBS").AsString();
                i.local = it.FieldByName("LECODIGO").AsString();
                i.cfop = it.FieldByName("VEITCFOP").AsString();
                v->InserirPedidoVendaItem(i);
                ++linhas;
                // Some stock is left, so the item stays with that amount. Here the cursor must be
                // moved on by hand, unlike after the deletion below.
                if (posicao > 0) {
                    it.Edit();
                    it.FieldByName("QUANTIDADE").SetAsFloat(posicao);
                    it.Post();
                    it.Next();
                } else {
                    it.Delete();   // the walk goes on with the row that follows
                }
            }
            // No line was short, so the header inserted above is taken out again within the same
            // unit.
            if (linhas == 0)
                Executa("delete from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
        });
    }
    // Outside the unit, so the order is loaded once its rows are complete, and only if it still
    // exists.
    if (linhas > 0)
        v->CarregaPedidoVendaComItens(pedido, OpcaoOrc("PVOCULTAENTREGUE"));
    O().CarregaOrcamento(numero);
    if (linhas == 0)
        MostraAviso(QString::fromUtf8("Não foi necessário gerar novo pedido!"));
    else
        MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!") + "\n" + QString::fromUtf8("Número do Pedido: ") +
                    pedido + "\n" + "Itens: " + QString::number(linhas));
}

bool TfmOrcamento::Estoque(const QString& numero, const OpcoesEstoque& opcoes) { return orcamento::Estoque(numero, opcoes); }

// Turns the total of the item discounts into receivable entries, split by a due-date table the
// user picks. With PVBAIXARIMPRIMIR at "D" the stock routine takes over instead, and the rest is
// not reached.
void TfmOrcamento::DesdobraDescontoVendaItemCorrente()
{
    // Saved first, so that the header values read below include the user's latest entries.
    salvar();
    if (OpcaoOrc("PVBAIXARIMPRIMIR") == "D") {
        OpcoesEstoque o;
        o.bPerguntar = o.bDescontoPorItem = o.bEscolherTabela = o.bSemBaixa = true;
        Estoque(NumeroOrc(), o);
        return;
    }
    QString tabela, r2, r3;
    // Leaving the search without a choice ends the operation before any entry is made.
    if (!SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "Codigo"))
        return;
    TdmFinanceiro* f = dmFinanceiro();
    if (!f)
        RotinaNaoDisponivel("DesdobraContasReceber");
    db::Query& q = Cabecalho();
    ArgumentosDesdobra a;
    // VEVALORDESCONTOITEM is the amount VendaItemDescontoPercentualGeral stores in the header. It
    // serves as both the value to split and the document's total, so the instalments refer to the
    // discount, not to the quotation's total.
    a.valor = Trunc2Casas(q.FieldByName("VEVALORDESCONTOITEM").AsFloat());
    a.tabela = tabela;
    // The prefix sets the discount's document apart from one that carries the plain number.
    a.documento = "D" + TdmVendas::PVRetornaNumeroSimulacao(NumeroOrc());
    a.cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    a.representante = q.FieldByName("CODIGO_VENDEDOR").AsString();
    a.banco = q.FieldByName("BCCODIGO").AsString();
    a.dataDocumento = QDateTime(QDate::currentDate(), QTime(0, 0));
    a.operacaoDocumento = a.operacao = q.FieldByName("OPERACAO").AsString();
    a.totalDocumento = a.valor;
    a.filial = q.FieldByName("VELOCAL").AsString();
    a.operador = q.FieldByName("OPERADOR").AsString();
    a.usarCreditos = q.FieldByName("VECREDITO").AsString() == "S";
    a.pedido = NumeroOrc();
    f->DesdobraContasReceber(a);
}
