// What follows an order item: after it is stored (totals, reservation, components), before it is edited
// (the order's lock), before and after it is deleted (its dependent rows go with it, as one unit with the
// item's own delete), and the re-save of every item of the order.
#include "sales/dmVendas.h"
#include "search/uPesquisaProdutos.h"
#include "sales/dmVendasInterno.h"
#include "sales/dmVendasSomasItens.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/FieldFormat.h"
#include "products/dmCustos.h"
#include "shared/uProgresso.h"
#include <QColor>
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

using vendas::Desligado;
using vendas::EmEdicao;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// The savepoint and its rollback must use the same name, so both take it from here.
const QString pontoExclusaoItem = QStringLiteral("SP_EXCLUSAO_ITEM");

// The product's reserved quantity recomputed and written to the product.
void AtualizaReserva(const QString& produto, const QString& colecao)
{
    // Does nothing when the fiscal module is not loaded or the product code is blank.
    if (dmFiscal() && !produto.trimmed().isEmpty())
        dmFiscal()->Reservado(produto, true, colecao);
}

} // namespace

// ---------------------------------------------------------------- after an item is stored
void TdmVendas::quVendaItemAfterPost(db::DataSet& ds)
{
    TraceScope t("quVendaItemAfterPost");
    pedidoSemItens_.clear();
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    dm_.ConfirmaRetendo();
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // The changed item is reported before the totaliser runs further down; keep that order, as the
    // after-delete handler does too.
    somasItens_->ItemAlterado(item("NUMERO_PEDIDO").AsString(), item("COD").AsInteger());
    // These figures exist during ItensEmLaco. They are brought up to date in memory here, which
    // spares a query per item stored.
    if (laco_.ativo) {
        if (laco_.inserindo && item("NUMERO_PEDIDO").AsString() == laco_.pedido) {
            // The next sequence never moves back: with 5 expected, an item stored as 7 makes it 8,
            // while one stored as 3 leaves it at 5.
            laco_.proximaSequencia = std::max(laco_.proximaSequencia, item("COD").AsInteger() + 1);
            const double q = item("QUANTIDADE").AsFloat();
            if (dmFiscal())
                dmFiscal()->ItemGravadoNaReserva(item("CODIGO").AsString(), q, item("VEITENTREGA").AsString());
            if (q > 0) {
                const QString produto = item("CODIGO").AsString() + '\n';
                // Two running quantities are kept per product, one under a fixed marker and one
                // under the item's LECODIGO. A key not yet present is not created, because this
                // item's quantity alone would pass for the whole figure. A present one grows: 10
                // plus an item of 4 gives 14.
                for (const QString& chave : {produto + '\x01', produto + item("LECODIGO").AsString()}) {
                    const auto it = laco_.jaLancada.find(chave);
                    if (it != laco_.jaLancada.end())
                        it->second += q;
                }
            }
        } else {
            // an item edited (a repeated product summed into its first line): read the order again
            laco_.proximaSequencia = 0;
            laco_.jaLancada.clear();
            if (dmFiscal())
                dmFiscal()->RelerReservasDoPedido();
        }
        // The mark holds for one post. A later edit inside the loop therefore goes to the branch
        // that discards the figures, unless an insert sets it again.
        laco_.inserindo = false;
    }
    // Inside a loop the item just leaves a note that totals are due; whoever started the loop
    // computes them once at the end.
    if (totaisNoFimDoLaco_)
        totaisPendentes_ = true;
    else
        PedidoVendaAtualizarTotalizador();
    if (quVenda.FieldByName("IMPRESSO_NF").AsString() == "N")
        AtualizaReserva(item("CODIGO").AsString(), item("COD_EMB_COLECAO").AsString());
    // Modes "S" and "P" update production for any order, "X" just when AUX2 is "0". An order whose
    // IMPRESSO_NF is "C" is left out in every mode.
    const QString gera = Opcao("GPGERAPV").toUpper();
    if ((gera == "S" || gera == "P" || (gera == "X" && quVenda.FieldByName("AUX2").AsString() == "0")) &&
        quVenda.FieldByName("IMPRESSO_NF").AsString() != "C") {
        QString ordem;
        {
            // With the handler detached, a post on this dataset during the production update can't
            // re-enter this method.
            vendas::Desligado depois(ds.AfterPost);
            AtualizaVendaItemOrdemProducao(item("CODIGO").AsString(), item("NUMERO_PEDIDO").AsString(),
                                           item("ORIGEM").AsString(), item("COD").AsString(),
                                           quVenda.FieldByName("AUX2").AsString(), item("QUANTIDADE").AsFloat(),
                                           item("VEITENTREGATOTAL").AsFloat(), item("ESTOQUE").AsFloat(),
                                           item("VEQUANTIDADEIMPRESSA").AsFloat(),
                                           item("PRCODIGOALTERNATIVO").AsString(), item("VEITENTREGA").AsString(),
                                           ordem);
        }
        // Rereads the row after the production update, so the steps below work with what is now
        // stored.
        ds.Refresh();
    }
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    if (generico == "C") {
        QString componente;
        // Choosing again replaces the earlier component: lines whose AUX2 holds this item's
        // sequence are deleted, then the new one is added.
        if (MostrarComposicaoJanela(item("CODIGO").AsString(), componente)) {
            dm_.ConfirmaRetendo();
            const QString pedido = item("NUMERO_PEDIDO").AsString();
            vendas::Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and AUX2 = ?",
                            {pedido, item("COD").AsInteger()});
            dm_.ConfirmaRetendo();
            ItemNovo novo;
            novo.produto = componente;
            novo.pedido = pedido;
            novo.quantidade = item("QUANTIDADE").AsFloat();
            // This is the link the delete above searches by. Without it, the next choice would
            // leave this line behind as a duplicate.
            novo.aux2 = item("COD").AsInteger();
            novo.observacao = "COLECAO FECHADA";
            novo.local = item("LECODIGO").AsString();
            InseriProdutoPendencia(novo);
        }
    }
    if (generico == "S") {
        // the appended rows post through the item rules without coming back here
        vendas::Desligado depois(ds.AfterPost);
        const QString produto = item("CODIGO").AsString();
        if (SelecionaComposicaoGenerico(produto, "CODIGO", "QUANTIDADE", "VALOR", "ICMS", "IPI", "DESCONTO",
                                        "VEITCODIGOGENERICO", "VEITSEQUENCIAITEMORIGEM", produto,
                                        item("QUANTIDADE").AsFloat(), item("COD").AsInteger(), ds))
            MostraAviso("Operação efetuada com sucesso!");
    }
    if (generico == "I" || generico == "D") {
        // Declared outside the braces so the answer outlives the guard, and the handler is
        // attached again by the time the message appears.
        bool inseridos = false;
        {
            vendas::Desligado depois(ds.AfterPost);
            inseridos = PVItemCarregaCompostos(item("NUMERO_PEDIDO").AsString(), item("CODIGO").AsString(),
                                               item("LECODIGO").AsString(), item("VEITCFOP").AsString(),
                                               item("COD").AsInteger(), item("QUANTIDADE").AsFloat());
        }
        if (inseridos)
            MostraAviso("Compostos inseridos com sucesso!");
    }
    if (generico == "X") {
        try {
            // Lines tied to this product take its VEITENTREGATOTAL as their quantity: if that is
            // 8, each gets 8. The test on CODIGO keeps the item itself out of the update.
            vendas::Executa(dm_, "update AVEC85IT set QUANTIDADE = ? where NUMERO_PEDIDO = ? and CODIGO <> ? and "
                                 "VEITCODIGOGENERICO = ?",
                            {item("VEITENTREGATOTAL").AsFloat(), item("NUMERO_PEDIDO").AsString(), item("CODIGO").AsString(),
                             item("CODIGO").AsString()});
            dm_.ConfirmaRetendo();
        } catch (const std::exception& e) {
            // The item is already stored at this point, so a failure here is shown and not passed
            // on.
            MostraAviso("Erro ao confirmar item: " + TratarExcecao(e));
        }
    }
    // In a loop the colour waits with the totals; the loop's end calls this method itself.
    if (!totaisNoFimDoLaco_)
        CorDoLucroPedido(ds);
}

// The order's total coloured by the profit of all its items (one client's layout).
void TdmVendas::CorDoLucroPedido(db::DataSet& itens)
{
    // The profit covers the whole order, so an empty item list or a missing cost module leaves the
    // colour unchanged.
    if (NumeroCliente() == 20 && !itens.IsEmpty() && dmCustos()) {
        const double lucro = dmCustos()->RetornaTotalLucro();
        if (bDetectarErroSQL)
            MostraAviso("Pegou lucro geral de: %" + db::FormatFloat("0.00", lucro));
        // CorTotalPedido is a hook and may be unset; it is tested before the call.
        if (CorTotalPedido)
            CorTotalPedido(dmCustos()->RetornaCorLucro(lucro));
    }
}

// ---------------------------------------------------------------- before an item is edited
void TdmVendas::quVendaItemBeforeEdit(db::DataSet&)
{
    TraceScope t("quVendaItemBeforeEdit");
    // Reset on each edit, and before each delete as well, since the delete handler calls this one.
    rFatorCodigoBarras = 0;
    // The lock is judged on the order's header, so it gives the same result whichever item is
    // being edited.
    ImpedirAlteracaoPedidoReservado(quVenda.FieldByName("NUMERO_PEDIDO").AsString(), Opcao("PVTRANCARESERVA"),
                                    quVenda.FieldByName("CODIGO_VENDEDOR").AsString(),
                                    quVenda.FieldByName("VEPEDIDOIMPRESSO").AsString(),
                                    quVenda.FieldByName("IMPRESSO_NF").AsString(),
                                    quVenda.FieldByName("ASCODIGO").AsInteger());
}

// ---------------------------------------------------------------- delete
void TdmVendas::quVendaItemBeforeDelete(db::DataSet& ds)
{
    TraceScope t("quVendaItemBeforeDelete");
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    quVendaItemBeforeEdit(ds);
    // Tag 9 marks a delete that belongs to the whole order's, so the password is not asked for
    // each item. A refusal aborts before the savepoint, with nothing touched yet.
    if (ds.Tag != 9 &&
        !VerificaValidadeSenha(Opcao("SENHAEXCLUSAOVENDAS"), QStringLiteral("Senha de Exclusão de Pedido de Venda")))
        throw db::EAbort();
    // After the delete the dataset no longer stands on this row. The after-delete handler works
    // from these saved values, so they must be taken now.
    const QString n = item("NUMERO_PEDIDO").AsString(), p = item("CODIGO").AsString();
    const int s = item("COD").AsInteger();
    codigoExcluido_ = p;
    sequenciaExcluida_ = s;
    pedidoExcluido_ = n;
    // the dependent rows and the item's own delete are one unit: a failure anywhere undoes them all
    vendas::Executa(dm_, "savepoint " + pontoExclusaoItem);
    try {
        const QString gera = Opcao("GPGERAPV").toUpper();
        const QString origem = item("ORIGEM").AsString();
        // Mode "X" counts here whatever AUX2 holds, unlike in the after-post handler. ORIGEM
        // limits the search to items of kinds "2" and "3".
        if ((gera == "S" || gera == "P" || gera == "X") && (origem == "2" || origem == "3")) {
            const QVariant op = Valor(dm_, "select first 1 OPCODIGO from AGPC10OP where VECODIGO = ?", {n});
            if (!op.isNull()) {
                // First the production row at the item's own sequence, then the rows that name
                // this item as the one they refer to. With no production order found, neither
                // runs.
                vendas::Executa(dm_, "delete from AGPC10OPIT where OPCODIGO = ? and OPITSEQUENCIA = ?", {op, s});
                vendas::Executa(dm_, "delete from AGPC10OPIT where OPITREFERENTE = ? and OPITREFERENTESEQUENCIA = ?", {p, s});
            }
        }
        vendas::Executa(dm_, "delete from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ? and PRCODIGO = ?", {n, s, p});
        if (Opcao("AT_PRECO_VENDA").toUpper() == "F")
            PVDeletaItemTabelaFlex();
        const QString generico = Opcao("GPITEMGENERICO").toUpper(), grade = Opcao("PRGRADE").toUpper();
        // Shared start of the delete; each branch adds the column that holds the parent's sequence
        // in its mode, AUX3 or VEITSEQUENCIAGENERICO. The fixed OBS text keeps other lines out.
        const QString composicao = QStringLiteral("delete from AVEC85IT where NUMERO_PEDIDO = ? and VEITCODIGOGENERICO = ? and "
                                                  "OBS = 'COLECAO FECHADA' and ");
        if (generico == "M" || generico == "A") {
            vendas::Executa(dm_, composicao + "AUX3 = ?", {n, p, s});
        } else if (generico == "V") {
            vendas::Executa(dm_, composicao + "VEITSEQUENCIAGENERICO = ?", {n, p, s});
        } else if (QStringList{"P", "2", "3", "1"}.contains(generico) || grade == "S" || grade == "M") {
            // These rows must go before the component lines: the subquery finds them through
            // AVEC85IT, and once the lines were deleted it would match nothing. Rows with a
            // MEDOCUMENTO stay.
            if (Opcao("GPLOTECOMPGENERICO").toUpper() == "S")
                vendas::Executa(dm_, "delete from AUGC50NS ns where ns.MEDOCUMENTO is null and exists (select 1 from AVEC85IT "
                                     "it where it.NUMERO_PEDIDO = ? and it.VEITCODIGOGENERICO = ? and "
                                     "it.VEITSEQUENCIAGENERICO = ? and ns.VECODIGO = it.NUMERO_PEDIDO and "
                                     "ns.VEITSEQUENCIA = it.COD and ns.PRCODIGO = it.CODIGO)",
                                {n, p, s});
            vendas::Executa(dm_, composicao + "VEITSEQUENCIAGENERICO = ?", {n, p, s});
        }
        const QString ns = Opcao("UGNSPORUNIDADE").toUpper(), especifico = Opcao("UGNSESPECIFICO").toUpper();
        // The coalesce makes a null document and an empty one count alike, so rows already tied to
        // a document are kept.
        if (QStringList{"O", "F", "S", "L"}.contains(ns) || especifico == "A" || especifico == "3")
            vendas::Executa(dm_, "delete from AUGC50NS where VECODIGO = ? and PRCODIGO = ? and coalesce(MEDOCUMENTO, '') = ''",
                            {n, p});
        vendas::Executa(dm_, "delete from AUGC70OB where OBID = 'V' and OBCODIGO = ? and OBSEQUENCIA = ?", {n, s});
        // Gives the quantity back to the item this one came from. If the origin shows 10 delivered
        // and this item has 4, it returns to 6. Both the origin's sequence and its order number
        // must be filled.
        if (Opcao("PVCONTACOMISSAO").toUpper() == "C" && item("VEITSEQUENCIAORIGEM").AsInteger() > 0 &&
            !item("VEPEDIDOORIGEM").AsString().trimmed().isEmpty())
            vendas::Executa(dm_, "update AVEC85IT set VEITENTREGAQUANTIDADE = VEITENTREGAQUANTIDADE - ? where NUMERO_PEDIDO = ? "
                                 "and CODIGO = ? and COD = ?",
                            {item("QUANTIDADE").AsFloat(), item("VEPEDIDOORIGEM").AsString(), p,
                             item("VEITSEQUENCIAORIGEM").AsInteger()});
        // The key is built while the row still exists, and recorded by the after-delete handler
        // once the delete has gone through.
        chaveItemExcluido_.clear();
        dm_.MontaChavePrimariaExcluida(chaveItemExcluido_, ds);
    } catch (...) {
        // Undoes just what was done since the savepoint, leaving earlier work of the transaction
        // in place. The rethrow then keeps the dataset from deleting the item.
        vendas::Executa(dm_, "rollback to savepoint " + pontoExclusaoItem);
        throw;
    }
}

void TdmVendas::quVendaItemAfterDelete(db::DataSet& ds)
{
    if (bDetectarErroSQL)
        MostraAviso(QStringLiteral("[quVendaItemAfterDelete]"));
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    // inside the whole order's delete the unit commits once at its end
    dm_.ConfirmaRetendo();
    // The log names the item from the saved values, since ds now stands elsewhere.
    dm_.GravaLog(IbUserName,
                 "Deletou item " + codigoExcluido_ + " Seq " + QString::number(sequenciaExcluida_) + " do pedido de venda " +
                     pedidoExcluido_,
                 {}, "AVEC85IT", QDate::currentDate(), QTime::currentTime());
    somasItens_->ItemAlterado(pedidoExcluido_, sequenciaExcluida_);
    if (ds.Tag != 9)   // the order itself goes next
        PedidoVendaAtualizarTotalizador();
    // The item row is gone, so the collection is read from the product's record; after a post it
    // comes from the item itself.
    if (quVenda.FieldByName("IMPRESSO_NF").AsString() == "N")
        AtualizaReserva(codigoExcluido_,
                        TextoDe(Valor(dm_, "select COD_EMB_COLECAO from ACEC1101 where CODIGO = ?", {codigoExcluido_})));
    dm_.GravaChavePrimariaExcluida(chaveItemExcluido_, "AVEC85IT");
}

// ---------------------------------------------------------------- re-save every item
void TdmVendas::RevisaItensDoPedido()
{
    // An inactive or empty item list has nothing to revise.
    if (quVendaItem.Active() && !quVendaItem.IsEmpty())
        PVLacoGravacaoItem();
}

bool TdmVendas::FigurasDoLacoValem() const
{
    // compositions and production write items or stock of their own; a kit's availability reads its components'
    const QString generico = Opcao("GPITEMGENERICO").toUpper(), gera = Opcao("GPGERAPV").toUpper();
    // Says whether the in-memory figures can be trusted for this configuration. One excluded
    // option is enough: mode "1" passes, but not together with GPGERAPV "S".
    return !QStringList{"C", "S", "I", "D", "X", "M", "A", "E", "V"}.contains(generico) &&
           !QStringList{"S", "P", "X"}.contains(gera) && Opcao("GPPESQPRODCALCULO").toUpper() != "M";
}

QVariant TdmVendas::LidoNoLaco(const QString& chave, const std::function<QVariant()>& ler)
{
    // Outside an active loop nothing is remembered and each call reads again, so later changes are
    // seen.
    if (!laco_.ativo)
        return ler();
    const auto it = laco_.lidos.find(chave);
    if (it != laco_.lidos.end())
        return it->second;
    // The key must identify the query and its parameters completely, or two different reads would
    // share one answer. Null results are remembered too. If ler throws, no entry is made and the
    // next call tries again.
    return laco_.lidos[chave] = ler();
}

void TdmVendas::ItensEmLaco(const std::function<void()>& corpo)
{
    // A nested call just runs its body; the outermost one does the totals for both.
    if (totaisNoFimDoLaco_) {
        corpo();
        return;
    }
    // each item's after-post would sum the whole order again: a file of thousands of lines grew with its square
    totaisNoFimDoLaco_ = true;
    totaisPendentes_ = false;
    // Starts from empty figures, so nothing read for another order or an earlier loop carries
    // over.
    laco_ = FigurasDoLaco{};
    laco_.ativo = FigurasDoLacoValem();
    laco_.pedido = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    IniciaRepeticaoDoLaco();
    // Kept in a variable because laco_ is cleared before the end needs to know whether
    // reservations were started.
    const bool reservas = laco_.ativo && dmFiscal();
    if (reservas)
        dmFiscal()->IniciaReservasDoPedido(laco_.pedido);
    // each item's re-read after its insert: the items are read once, after the last
    const bool refresca = quVendaItem.ForcedRefresh;
    // The earlier setting is held in refresca and put back at the end, on success and on failure.
    if (laco_.ativo)
        quVendaItem.ForcedRefresh = false;
    const auto fim = [this, reservas, refresca] {
        // lines stored from an item already made are not in the dataset: it is read again
        const bool repetidos = ConcluiRepeticaoDoLaco();
        // Must be worked out before the flag is restored on the next line, since it compares the
        // current setting with the saved one.
        const bool relidos = (!quVendaItem.ForcedRefresh && refresca) || repetidos;
        quVendaItem.ForcedRefresh = refresca;
        laco_ = FigurasDoLaco{};
        // the products' reservations the items stored make, written once
        if (reservas && dmFiscal())
            dmFiscal()->ConcluiReservasDoPedido();
        if (relidos && quVendaItem.Active()) {
            // Reopening reads all items in one go, and it comes before the profit colour, which
            // looks at this dataset.
            quVendaItem.Close();
            quVendaItem.Open();
        }
        // The note is copied before both flags are cleared. The flags go down first because later
        // posts must update their totals directly again. A body that stored no item ends here
        // without a sum.
        const bool pendentes = totaisPendentes_;
        totaisNoFimDoLaco_ = totaisPendentes_ = false;
        if (!pendentes)
            return;
        PedidoVendaAtualizarTotalizador();
        CorDoLucroPedido(quVendaItem);
    };
    try {
        corpo();
    } catch (...) {
        // the items saved before the failure keep the totals they make; the failure is the one that reaches the caller
        try {
            fim();
        } catch (const std::exception& e) {
            // A second failure while finishing is handled here, so it can't replace the first one.
            TratarExcecaoBanco("[TdmVendas.ItensEmLaco]", e);
        }
        throw;
    }
    fim();
}

void TdmVendas::PVLacoGravacaoItem() { PVLacoGravacaoItem(quVenda, quVendaItem); }

void TdmVendas::PVLacoGravacaoItem(db::DataSet& cabecalho, db::Query& itens)
{
    TraceScope t("[TdmGlobal.PVLacoGravacaoItem]");
    if (!itens.Active()) {
        t("QuVendaItem não está ativo");
        return;
    }
    // The header's handlers stay detached during the revision and return when the method ends,
    // also by an exception.
    Desligado<db::DataSet::Event> depois(cabecalho.AfterPost);
    Desligado<db::DataSet::Event> antes(cabecalho.BeforePost);
    Desligado<db::DataSet::Event> calculo(cabecalho.OnCalcFields);
    // Puts the two flags back to their values on entry and turns the controls on again at every
    // exit. Called from within ItensEmLaco, the outer loop thus finds its own flags as it left
    // them.
    struct Restaura {
        TdmVendas& s;
        db::DataSet& itens;
        bool noFim, pendentes;
        ~Restaura()
        {
            s.totaisNoFimDoLaco_ = noFim;
            s.totaisPendentes_ = pendentes;
            itens.EnableControls();
        }
    } restaura{*this, itens, totaisNoFimDoLaco_, totaisPendentes_};
    // each item's after-post would sum the whole order again; the totals after the last item are the same
    const bool itensDoPedido = &itens == &quVendaItem;
    // The deferral concerns the current order's items; for another document's dataset the flags
    // are not touched.
    if (itensDoPedido) {
        totaisNoFimDoLaco_ = true;
        totaisPendentes_ = false;
    }
    auto totaisDoLaco = [&] {
        // Without a post that left its note there is nothing to sum. Otherwise the flags are
        // cleared first and the totals run once.
        if (!itensDoPedido || !totaisPendentes_)
            return;
        totaisNoFimDoLaco_ = totaisPendentes_ = false;
        PedidoVendaAtualizarTotalizador();
        CorDoLucroPedido(itens);
    };
    itens.DisableControls();
    itens.First();
    // All rows are fetched before counting, so the progress window and the final comparison work
    // with the full number.
    itens.FetchAll();
    const int total = itens.RecordCount();
    // the module's progress window; its stop keeps the items revised (each stored whole) and leaves the others
    std::optional<FaseProgresso> fase(std::in_place, total, QStringLiteral("Iniciando a revisão dos itens."));
    int revisados = 0;
    const QString regra = Opcao("NFBLOQUEARUFOPERACAO").toUpper();
    auto item = [&itens](const char* c) -> db::Field& { return itens.FieldByName(c); };
    vendas::Comandos comandos(dm_);   // the product's read prepared once for every item
    try {
        while (!itens.Eof()) {
            // The stop is looked at between items, so an item already started is finished first.
            if (fase->Interrompida())
                break;
            const QString registro = QString::number(itens.RecNo());
            t("***INICIO DO ITEM: " + registro);
            fase->Passo("Revisando item " + registro + " de " + QString::number(total));
            try {
                itens.Edit();
                // "C" checks the operation against customer, branch and state; "R" and "V" apply
                // the operation as on item entry. Any other setting just leaves a trace line.
                if (regra == "C") {
                    PVVerificaOperacaoClienteFilialUF(cabecalho, itens);
                } else if (regra == "R" || regra == "V") {
                    if (bDetectarErroSQL)
                        MostraAviso(QStringLiteral("[Verificando Condição Tributária]"));
                    OperacaoItemNaEntrada(cabecalho, itens);
                } else {
                    t("NÃO Verificou Condição Tributária.");
                }
                db::Query& produto =
                    comandos.Abre("select PERCENTUAL_ICMS, AIQ_IPI from ACEC1101 where CODIGO = ?", {item("CODIGO").AsString()});
                const double icmsProduto = produto.IsEmpty() ? 0 : produto.Fields(0).AsFloat();
                // The product's rate applies unless ASSUME_ICMS_SN is "N". With 18 on the product
                // and 12 on the header, "N" gives 12 and any other value 18. An "ISENTO" customer
                // with OFISENTOIE "C" gets 18 even with "N". A product not found counts as 0.
                if ((cabecalho.FieldByName("OFISENTOIE").AsString() == "C" &&
                     cabecalho.FieldByName("CLIE").AsString().toUpper() == "ISENTO") ||
                    cabecalho.FieldByName("ASSUME_ICMS_SN").AsString().toUpper() != "N")
                    item("ICMS").SetAsFloat(icmsProduto);
                else
                    item("ICMS").SetAsFloat(cabecalho.FieldByName("ICMS").AsFloat());
                // With "N" in the header the item keeps the IPI it has; otherwise it takes the
                // product's, or 0 when the product is not found.
                if (cabecalho.FieldByName("VAL_ITEM_IPI").AsString() != "N")
                    item("IPI").SetAsFloat(produto.IsEmpty() ? 0 : produto.Fields(1).AsFloat());
                // The item's own post handlers remain attached, so each stored item goes through
                // the item rules; for the current order it also leaves the note that totals are
                // due.
                itens.Post();
            } catch (const std::exception& e) {
                // One item's failure is reported and the loop moves to the next. Exceptions not
                // derived from std::exception pass to the outer handler and end the revision.
                TratarExcecaoBanco("TdmGlobal.PVLacoGravacaoItem", e);
                MostraAviso("Não foi possivel efetuar revisão do item de sequência " + item("COD").AsString() + " (" +
                            item("CODIGO").AsString() + " - " + item("DESCRICAO").AsString() + ")." + "\r" + TratarExcecao(e));
                // the failed item's pending changes go, so the next one starts clean
                dm_.CancelarAlteracoes(itens);
            }
            t("***CONCLUIU O ITEM: " + registro);
            ++revisados;
            itens.Next();
        }
    } catch (...) {
        // the items stored before the failure keep their totals
        try {
            // An error from the totals is dropped here so that the original failure is the one
            // rethrown.
            totaisDoLaco();
        } catch (...) {
        }
        throw;
    }
    totaisDoLaco();
    // Both tests are needed: a stop pressed during the last item leaves nothing unrevised, so with
    // 10 of 10 done no message appears.
    if (revisados < total && fase->Interrompida()) {
        // Closes the progress window before the message is shown. The test above needed it, so it
        // can't be released earlier.
        fase.reset();
        t("Revisão interrompida pelo usuário: " + QString::number(revisados) + " de " + QString::number(total));
        MostraAviso("Revisão dos itens interrompida pelo usuário: " + QString::number(revisados) + " de " +
                    QString::number(total) + " itens revisados.\rOs demais itens mantêm os valores anteriores.");
    }
}
