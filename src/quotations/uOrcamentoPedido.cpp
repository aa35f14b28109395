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
#include "sales/dmVendas.h"
#include <QStringList>
#include <typeinfo>

using namespace orcjanela;

void TfmOrcamento::bbGeraPedidoClick()
{
    TraceScope t("[TfmOrcamento.bbGeraPedidoClick]");
    try {
        // the item's number, as the header's rules read it: a quotation without items finds no order
        const QString numero = NumeroItem();
        const QString pedido = PedidoGeradoOrcamento(numero);
        if (!pedido.isEmpty()) {
            MostraAviso("Este orçamento gerou pedido nº: " + pedido + " e não pode gerar outro.");
            return;
        }
        db::Query& q = Cabecalho();
        const int revisao = q.FieldByName("NUMERO_REVISAO").AsInteger();
        const int ultima = numero.trimmed().isEmpty()
                               ? 0
                               : dmGlobal->MaximoDado("NUMERO_REVISAO", "AVEC85OR", "NUMERO_PEDIDO", numero, {}, true);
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

void TfmOrcamento::GeraPedidoVendaOrdemProducao(const QString& numero)
{
    TraceScope t("[TfmOrcamento.GeraPedidoVendaOrdemProducao]");
    TdmVendas* v = dmVendas();
    if (!v || numero.trimmed().isEmpty())
        return;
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
            if (generico == "X" || generico == "2" || generico == "1") {
                const double feita = NumeroOrc(Valor("select max(op.opcodigo) from AGPC10OP op join AGPC10OPIT oi on "
                                                  "oi.opcodigo = op.opcodigo where op.vecodigo = ? and oi.prcodigo = ?",
                                                  {numero, produto}));
                if (feita > 0 || item("OBS").AsString().trimmed() == "COLECAO FECHADA")
                    continue;
            }
            if (EspecificoOrc() == 17 && item("VEITLIBERAPRODUCAO").AsString().toUpper() != "S")
                continue;
            if ((series == "S" || series == "C") &&
                Texto(Valor("select PRGERANS from ACEC1101 where CODIGO = ?", {produto})).trimmed().toUpper() == "S") {
                it.Edit();
                item("VEITNUMEROSERIE").SetAsString(v->RetornaNumeroSerieVenda(produto));
                it.Post();
            }
            QString ordem;
            v->AtualizaVendaItemOrdemProducao(produto, numero, item("ORIGEM").AsString(), item("COD").AsString(),
                                              tipoPedido, item("QUANTIDADE").AsFloat(), item("VEITENTREGATOTAL").AsFloat(),
                                              item("ESTOQUE").AsFloat(), item("VEQUANTIDADEIMPRESSA").AsFloat(),
                                              item("PRCODIGOALTERNATIVO").AsString(), item("VEITENTREGA").AsString(), ordem);
            if (!ordem.isEmpty() && !ordens.contains(ordem))
                ordens << ordem;
        }
        dmGlobal->ConfirmaRetendo();
    }
    if (ordens.isEmpty())
        MostraAviso(QString::fromUtf8("Nenhuma Ordem de Produção foi necessária."));
    else
        MostraAviso(QString::fromUtf8("Operação efetuada com sucesso! OP gerada Nº ") + ordens.join(", "));
}

void TfmOrcamento::PVGeraPedidoQuantidadeFaltante(const QString&)
{
    if (MostraPergunta("Tem certeza de que deseja emitir novo pedido de venda com os produtos sem quantidades "
                       "suficiente em estoque?",
                       {"Sim", "Não"}) != "Sim")
        return;
    // the split order writes sales-order lines from quotation items: not in the module yet
    RotinaNaoDisponivel("PVGeraPedidoQuantidadeFaltante");
}
