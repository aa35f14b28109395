// Stock availability of order items: how much is available for the current item, the per-location check,
// what happens to a shortfall on the item save (notice, release, pending order, quantity cut, refusal), and
// the whole-order checks before the stock update, before the invoicing queue and for the list of short items.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>

using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// Shows at least two and at most four decimals, so a shortage in the third or fourth place, which
// the truncated comparisons can find, is also visible in the notice.
const char* const formatoQuantidadeLocal = "###,###,###,###,##0.00##";

QString TextoQuantidadeLocal(double v) { return db::FormatFloat(formatoQuantidadeLocal, v); }

// The release password of SENHAMORREL: false when cancelled (the caller says what follows), refused when wrong.
enum class LiberacaoEstoque { Cancelada, Errada, Certa };
// Asks through SelecionaSenha and keeps a cancelled dialog apart from a wrong password:
// LocalDoItem words the two cases differently, and LiberaEstoqueNegativo reports only the wrong
// one.
LiberacaoEstoque SenhaEspecialEstoque(const QString& titulo, const QString& texto, const QString& guardada)
{
    QString senha;
    if (!SelecionaSenha(titulo, texto, senha))
        return LiberacaoEstoque::Cancelada;
    // Blanks around the typed password are dropped before the check; the stored text goes to
    // VerifyPassword as it was read.
    return os::VerifyPassword(senha.trimmed(), guardada) ? LiberacaoEstoque::Certa : LiberacaoEstoque::Errada;
}

} // namespace

// ---------------------------------------------------------------- available quantity
double TdmVendas::PVItemRetornaQtdeDisponivel()
{
    // The result is built in layers: it starts from ESTOQUE, and each later option that applies
    // replaces what the earlier ones gave, so the order of the blocks decides the winner.
    TraceScope t("[TdmGlobal.PVItemRetornaQtdeDisponivel]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString produto = item("CODIGO").AsString(), colecao = item("COD_EMB_COLECAO").AsString();
    const QString local = item("LECODIGO").AsString();
    const QString reserva = Opcao("UGDESABILITARESERVA").toUpper();
    TdmFiscal* fiscal = dmFiscal();
    // Both reserve readings are lambdas, so they run only in the branches that need them; without
    // the fiscal module the reserve counts as zero.
    auto reservado = [&] { return fiscal ? fiscal->Reservado(produto, false, colecao) : 0.0; };
    auto reservadoLocal = [&] { return fiscal ? fiscal->ReservadoLocalEstoque(produto, false, colecao, local) : 0.0; };
    double a = item("ESTOQUE").AsFloat();
    if (bDetectarErroSQL)
        MostraAviso("Verificou quantidade Disponível em Estoque. \rEstoque Disponível = " + QString::number(a));
    t("Estoque = " + QString::number(a));
    // Option L adds the reserve back to the stock: with ESTOQUE 10 and 3 reserved the item may use
    // 13.
    if (reserva == "L") {
        a = item("ESTOQUE").AsFloat() + reservado();
        t("UGDESABILITARESERVA L = " + QString::number(a));
    }
    // An item without an order number of its own takes the header's; LocalDoItem needs it for the
    // log line of a release.
    const QString numero = item("NUMERO_PEDIDO").AsString().isEmpty() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                                                                      : item("NUMERO_PEDIDO").AsString();
    bool aplicada = false;
    // Runs whatever the reserve option is, because the call also shows the location notice and
    // asks for the password. The quantity includes what the order already holds of the product: 4
    // on this item and 3 launched before are checked as 7.
    const double l = LocalDoItem(produto, local, numero, item("QUANTIDADE").AsFloat() + PVItemQuantidadeJaLancada(),
                                 aplicada);
    t("Local = " + QString::number(l));
    // an item the location check does not apply to is not refused
    if (Opcao("PRAVISALOCAL").toUpper() == "L" && aplicada && l == 0)
        MostraErro("Operação Cancelada! Sem quantidade disponível no local:" + local);
    // Option E takes the answer of the location check as the balance and subtracts the location's
    // reserve, so this block depends on the LocalDoItem call above.
    if (reserva == "E" && !local.trimmed().isEmpty()) {
        a = l - reservadoLocal();
        t("UGDESABILITARESERVA E = " + QString::number(a));
    }
    // Starts again from ESTOQUE instead of using a, so an earlier L or E result is dropped: stock
    // 10, reserve 3 and 2 in transit give 10 - 3 + 2 = 9.
    if (Opcao("PRSEMRESERVA").toUpper() == "R") {
        a = item("ESTOQUE").AsFloat() - reservado() + (fiscal ? fiscal->RetornaProdutoQuantidadeTransito(produto) : 0);
        t("PRSEMRESERVA R = " + QString::number(a));
    }
    // Option R comes last and therefore wins over PRSEMRESERVA. It reads the location's quantity
    // itself and does not use l, which depends on whether the location check applied.
    if (reserva == "R" && !local.trimmed().isEmpty()) {
        a = (fiscal ? fiscal->QuantidadeLocal(produto, local) : 0) - reservadoLocal();
        t("UGDESABILITARESERVA R = " + QString::number(a));
    }
    return a;
}

// ---------------------------------------------------------------- location check
double TdmVendas::VerificaVendaEstoqueLocal(const QString& produto, const QString& local, const QString& pedido,
                                            double quantidade)
{
    // The flag is dropped here, so a caller of this form cannot tell a check that did not apply
    // from a location with nothing in it; both give 0.
    bool aplicada = false;
    return LocalDoItem(produto, local, pedido, quantidade, aplicada);
}

// Compares the location's balance with the quantity. Enough stock returns the balance; a shortage
// shows a notice and, under PRAVISALOCAL S or B, still returns the short balance. Under L the
// release password decides between 1 and 0. aplicada tells the caller whether the 0 is a real
// answer or the check was skipped.
double TdmVendas::LocalDoItem(const QString& produto, const QString& local, const QString& pedido, double quantidade,
                              bool& aplicada)
{
    TraceScope t("[TdmGlobal.VerificaVendaEstoqueLocal]");
    // Cleared before the first exit, so the early returns below report a check that did not apply,
    // whatever the caller passed in.
    aplicada = false;
    const QString avisa = Opcao("PRAVISALOCAL").toUpper();
    if ((avisa != "S" && avisa != "B" && avisa != "L") || local.trimmed().isEmpty() || produto.trimmed().isEmpty() ||
        quantidade <= 0)
        return 0;
    // Products with COM_FAB_S_FS 7 have no location check; the whole-order queries further down
    // leave out the same value.
    if (TextoDe(Valor(dm_, "select COM_FAB_S_FS from ACEC1101 where CODIGO = ?", {produto})) == "7")
        return 0;
    // Accepting negative stock switches the check off, except for client number 23, for which it
    // goes on. VerificaEstoqueLocalVenda makes the same exception.
    if (Opcao("ACEITA_NEGATIVO").toUpper() == "S" && NumeroCliente() != 23)
        return 0;
    aplicada = true;
    double saldo = 0, entrada = 0, saida = 0;
    double r = dmFiscal() ? dmFiscal()->QuantidadeLocalProduto(local, produto, saldo, entrada, saida) : 0;
    t("Quantidade no local = " + QString::number(r));
    // Both sides are cut to four decimals, so differences beyond that are no shortage: a balance
    // of 2.34561 covers a request of 2.34569, since both become 2.3456.
    if (Trunc4Casas(r) >= Trunc4Casas(quantidade))
        return r;
    MostraAviso("Local de Estoque " + local + " não possui quantidade suficiente! " + "\r" + "Quantidade em Estoque: " +
                TextoQuantidadeLocal(r) + "\r" + "Quantidade Requisitada: " + TextoQuantidadeLocal(quantidade));
    // S and B only warn. The short balance goes back and the caller decides what to do with it.
    if (avisa != "L")
        return r;
    switch (SenhaEspecialEstoque(QStringLiteral("Senha Para Operações Especiais"),
                          QStringLiteral("Informe senha para liberação de Estoque Negativo"), Opcao("SENHAMORREL"))) {
    case LiberacaoEstoque::Certa:
        // the release answers 1, not the quantity asked for
        dm_.GravaLogComChaveFuncao(IbUserName, QStringLiteral("Liberação Estoque Negativo"),
                                   "Estoque: " + vendas::TextoMoeda(1), "AVEC8501", QDate::currentDate(),
                                   QTime::currentTime(), produto, pedido, "V");
        return 1;
    case LiberacaoEstoque::Errada:
        MostraAviso(QStringLiteral("Senha inválida."));
        return 0;
    case LiberacaoEstoque::Cancelada:
        MostraAviso(QStringLiteral("Operação Abortada"));
        return 0;
    }
    // The three cases above all return; this line only gives the path after the switch a value.
    return 0;
}

// ---------------------------------------------------------------- shortfall on the item save
void TdmVendas::PVVerificaEstoquePendencia(double d)
{
    // Takes d as the quantity available and settles a shortfall of the current item. It can end in
    // three ways: a plain return lets the save go on, a return after the quantity was cut saves
    // the smaller amount, and EAbort stops the save.
    TraceScope t("[PVVerificaEstoquePendencia]");
    db::Query& it = quVendaItem;
    auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
    auto pedido = [this](const char* c) -> db::Field& { return quVenda.FieldByName(c); };
    auto sai = [&t] { t("Saiu do Procedimento"); };
    const QString cfop = item("VEITCFOP").AsString();
    if (Opcao("OFVERIFICA").toUpper() == "V" && !cfop.isEmpty() &&
        TextoDe(Valor(dm_, "select OFGARANTIA from AFVC0901 where COD_OP = ?", {cfop})) == "I")
        return sai();
    // With I_PEDIDOS S, items marked F or E are skipped; the whole-order queries follow the same
    // option by keeping only those marked I.
    if (Opcao("I_PEDIDOS").toUpper() == "S" && (item("VEITENTREGA").AsString() == "F" || item("VEITENTREGA").AsString() == "E"))
        return sai();
    // q is what this item asks for and j what the order already holds of the product. With q = 4,
    // j = 3 and d = 5 the order needs 7 and is 2 short; the figures below continue this example.
    const double q = item("QUANTIDADE").AsFloat(), j = PVItemQuantidadeJaLancada();
    const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
    // what ends the check whatever the quantities
    const bool semEfeito = item("ORIGEM").AsString() == "7" || pedido("TIPO_OP").AsString() == "C" ||
                           pedido("OPERACAO").DisplayText() == "00000" || pedido("AUX2").AsString() == "1" ||
                           (negativo != "N" && negativo != "A" && negativo != "C");
    // Recorded before the comparison, so the verified quantity and availability are known also
    // when the stock is enough.
    laco_.estoqueVerificado = !semEfeito;
    laco_.quantidadeVerificada = q;
    laco_.disponivelVerificado = d;
    // Exactly enough is no shortfall: q + j equal to d passes.
    if (!(q + j > d) || semEfeito)
        return sai();
    // Set only once a shortfall is certain, which separates an item that was merely checked from
    // one this method acted on.
    laco_.estoqueAgiu = true;
    const QString reserva = Opcao("UGDESABILITARESERVA").toUpper();
    const QString produto = item("CODIGO").AsString();
    const QString inicio = "Quantidade disponível de \"" + item("DESCRICAO").DisplayText() + "\" INSUFICIENTE." + "\r" +
                           "Total Disponível deste Produto: " + db::FormatFloat("0.00", d) + "\r" +
                           "Total Lançado no Pedido: ";
    bool pendencia = false;
    // A tells the user and leaves the quantity alone. Without A, reserve option P skips the
    // pending question altogether, and answering No goes straight to the steps after the pending
    // order.
    if (negativo == "A") {
        MostraAviso(inicio + db::FormatFloat("0.00", q + j));
    } else if (reserva != "P" &&
               MostraPergunta(inicio + db::FormatFloat("0.##", q + j) + "." + "\r" + "Deseja colocar em pedido pendente?",
                              {"Sim", "Não"}) == "Sim") {
        // Under C the pending order itself needs the release password, and a refusal stops the
        // item save. The log keeps the amount released beyond the stock, 4 + 3 - 5 = 2 in the
        // example.
        if (negativo == "C") {
            if (!LiberaEstoqueNegativo())
                throw db::EAbort();
            dm_.GravaLogComChaveFuncao(IbUserName, QStringLiteral("Liberação Estoque Indisponível"),
                                       "Qtde Liberada: " + vendas::TextoMoeda(q + j - d), "AVEC8501", QDate::currentDate(),
                                       QTime::currentTime(), produto, pedido("NUMERO_PEDIDO").AsString(), "V");
        }
        // Under L a Yes means going on with the item as it stands: no pending order is opened and
        // the quantity is not cut.
        if (reserva == "L" || (reserva == "O" && pedido("AUX2").AsString() == "1"))
            return sai();
        pendencia = true;
    }
    // Must come before the steps below, which may cut, cancel or delete the item: PendenciaDoItem
    // still reads its price, discount, location and operation code from the current row.
    if (pendencia)
        PendenciaDoItem(q, j, d);
    if (Opcao("PVABREOC").toUpper() == "G" && reserva == "P" &&
        MostraPergunta(QStringLiteral("Deseja Emitir Ordem de Compra do Produto?"), {"Sim", "Não"}) == "Sim")
        InserirOrdemCompraPedidoPendente(pedido("NUMERO_PEDIDO").AsString(), produto, q - d, item("GRUPO").AsString());
    // Only N limits the quantity; under A and C the item is saved with what was asked for.
    if (negativo != "N")
        return;
    if (d > 0) {
        // The item keeps what the order's other launches leave over: d = 5 and j = 3 give 2. With
        // d = 2 and j = 3 the difference is negative and the quantity becomes 0.
        item("QUANTIDADE").SetAsFloat(d - j < 0 ? 0 : d - j);
        return;
    }
    // Nothing is available from here on. The row has to be in edit state before the quantity can
    // be written.
    if (!vendas::EmEdicao(it))
        it.Edit();
    item("QUANTIDADE").SetAsFloat(0);
    const QString integra = Opcao("PVINTEGRAPENDENCIA").toUpper();
    if (integra == "S" || integra == "E") {
        // a new item is only discarded; a stored one is deleted with its dependants
        if (it.State() == db::DataSetState::dsInsert) {
            it.Cancel();
        } else {
            // Cancel leaves the edit state and drops the unsaved changes, the zero above among
            // them, so that Delete works on the stored row.
            it.Cancel();
            it.Delete();
        }
    }
    // Ends the save even though the pending order may have been written: that order was confirmed
    // on its own, and this item has nothing left to sell.
    throw db::EAbort();
}

// Steps 7 and 8: the pending order receives the shortfall. Header, item and link are one unit on the main
// transaction, rolled back together when one of them fails.
void TdmVendas::PendenciaDoItem(double q, double j, double d)
{
    // Receives the same q, j and d the caller compared, so the amount moved to the pending order
    // fits the amount later left on the item.
    TraceScope t("[PVVerificaEstoquePendencia.Pendencia]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    auto pedido = [this](const char* c) -> db::Field& { return quVenda.FieldByName(c); };
    const QString numero = pedido("NUMERO_PEDIDO").AsString();
    // the purchase datasets commit as they save, so the purchase order comes after the unit
    QString ordemCompra;
    try {
        dm_.UmaUnidade("SP_PENDENCIA_ITEM", [&] {
            // One pending order collects the shortfalls of the whole order. The stored link is
            // trusted only after the count confirms that the order still exists; a link to a
            // deleted order leads to a new one.
            QString pendencia = pedido("VECODIGOPENDENCIA").AsString().trimmed();
            if (pendencia.isEmpty() ||
                Valor(dm_, "select count(*) from AVEC8501 where NUMERO_PEDIDO = ?", {pendencia}).toInt() == 0) {
                // The new header copies customer, seller, table and delivery data from this order.
                // Its operation 00000 is one of the values that end PVVerificaEstoquePendencia
                // early, so the pending order's items do not open a further pending order.
                PedidoNovo p;
                p.cliente = pedido("CODIGO_CLIENTE").AsString();
                p.vendedor = pedido("CODIGO_VENDEDOR").AsString();
                p.transportadora = pedido("CODIG_TRANSPORTADORA").AsString();
                p.tabela = pedido("TABELA_VENCIMENTO").AsString();
                p.representante = pedido("COD_REPRES").AsString();
                p.operacao = "00000";
                p.baixa = "S";
                p.filial = pedido("VELOCAL").AsString();
                p.operador = pedido("OPERADOR").AsString();
                p.condicaoTributaria = pedido("ORCTCODIGO").AsInteger();
                p.dataEntrega = pedido("DATA_ENTREGA").AsDateTime();
                pendencia = InserirPedidoVenda(p);
                // the header cannot be posted inside its item's save (that would post the item again): the stored
                // row gets the link now and the header being edited shows it
                vendas::Executa(dm_, "update AVEC8501 set VECODIGOPENDENCIA = ? where NUMERO_PEDIDO = ?",
                                {pendencia, numero});
                if (!vendas::EmEdicao(quVenda))
                    quVenda.Edit();
                pedido("VECODIGOPENDENCIA").SetAsString(pendencia);
            }
            // Done for a reused pending order as well as a new one, since the update stands
            // outside the block that creates the header.
            if (Opcao("PRSEMRESERVA").toUpper() == "R")
                vendas::Executa(dm_, "update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = ?", {pendencia});
            // The date comes from the stored row of the original order, not from the dataset being
            // edited, and it also refreshes a pending order that existed before.
            vendas::Executa(dm_,
                            "update AVEC8501 set DATA_ENTREGA = (select DATA_ENTREGA from AVEC8501 where "
                            "NUMERO_PEDIDO = ?) where NUMERO_PEDIDO = ?",
                            {numero, pendencia});
            // An empty ENTREGUE is not copied, so the pending order keeps its own value.
            if (!pedido("ENTREGUE").AsString().isEmpty())
                vendas::Executa(dm_, "update AVEC8501 set ENTREGUE = ? where NUMERO_PEDIDO = ?",
                                {pedido("ENTREGUE").AsString(), pendencia});
            if (bDetectarErroSQL)
                MostraAviso("Operação: " + item("VEITCFOP").AsString());
            ItemNovo i;
            i.produto = item("CODIGO").AsString();
            i.pedido = pendencia;
            // Option Q moves the item's full quantity. Otherwise only the shortfall goes, 4 + 3 -
            // 5 = 2. A negative availability is not added on top: with d = -3 the pending order
            // receives 4 + 3 = 7, not 10.
            i.quantidade =
                Opcao("UGDESABILITARESERVA").toUpper() == "Q" ? q : (Trunc2Casas(d) >= 0 ? q + j - d : q + j);
            i.desconto = item("DESCONTO").AsFloat();
            i.aviso = true;
            const QString integra = Opcao("PVINTEGRAPENDENCIA").toUpper();
            // Set under the same two values of PVINTEGRAPENDENCIA that make the caller remove an
            // item left without stock.
            i.precoProduto = integra == "S" || integra == "E";
            i.preco = item("VALOR").AsFloat();
            i.observacao = item("OBS").AsString();
            i.local = item("LECODIGO").AsString();
            i.taxasOperacao = true;
            i.cfop = item("VEITCFOP").AsString();
            InseriProdutoPendencia(i);
            const QString abreOC = Opcao("PVABREOC").toUpper();
            // P orders the purchase without asking, S asks first. Only the pending order's number
            // is kept here; an empty ordemCompra after the unit means no purchase order.
            if (abreOC == "P" ||
                (abreOC == "S" &&
                 MostraPergunta(QStringLiteral("Deseja Emitir Ordem de Compra do Produto?"), {"Sim", "Não"}) == "Sim"))
                ordemCompra = pendencia;
        });
    } catch (const std::exception& e) {
        // An abort, such as a user's cancel, passes on untouched; reporting it would show an error
        // for something the user chose.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("PVVerificaEstoquePendencia", e);
        MostraErro("Não foi possível abrir pendência do produto.\r" + TratarExcecao(e));
    }
    if (!ordemCompra.isEmpty())
        InserirOrdemCompraPedidoPendente(ordemCompra, item("CODIGO").AsString(), q - d, item("GRUPO").AsString());
    dm_.ConfirmaRetendo();
    // The product's reserve is brought up to date last, when the pending item and the purchase
    // order are already in place.
    if (Opcao("PRSEMRESERVA").toUpper() == "R" && dmFiscal())
        dmFiscal()->AtualizaReservaEstoqueProduto(item("CODIGO").AsString(), item("COD_EMB_COLECAO").AsString());
}

// ---------------------------------------------------------------- whole order before the stock update
void TdmVendas::VerificaPedidoVendaQuantidadeEstoque(const QString& numero, bool abortar, bool ignorarTipo,
                                                     bool porLocal)
{
    // The short form checks the sales tables; revision -1 leaves out the revision filter, as the
    // other form adds it only from 0 up.
    VerificaPedidoVendaQuantidadeEstoque(numero, abortar, ignorarTipo, porLocal, "AVEC8501", "AVEC85IT", -1);
}

// Compares each item's quantity with the stock and stops at the first shortage the user does not
// accept. With abortar the shortage is only announced; without it the user may continue, stop or
// remove the item. The table names become part of the SQL text, because a name cannot be bound as
// a parameter, so callers must pass fixed names.
void TdmVendas::VerificaPedidoVendaQuantidadeEstoque(const QString& numero, bool abortar, bool ignorarTipo,
                                                     bool porLocal, const QString& tabelaCabecalho,
                                                     const QString& tabelaItem, int revisao)
{
    TraceScope t("[dmGlobal.VerificaPedidoVendaQuantidadeEstoque]");
    // A blank number gives a notice and a normal return, not an exception, so the caller's work
    // goes on.
    if (numero.trimmed().isEmpty()) {
        MostraAviso(QStringLiteral("Não foi possível efetuar verificação de estoque!"));
        return;
    }
    // Operations of type C do not lower the stock and need no check; ignorarTipo forces the check
    // all the same.
    if (!ignorarTipo &&
        TipoOperacao(TextoDe(Valor(dm_, "select first 1 OPERACAO from " + tabelaCabecalho + " where NUMERO_PEDIDO = ?" +
                                            (revisao >= 0 ? " and NUMERO_REVISAO = " + QString::number(revisao) : QString()),
                                        {numero}))) == "C") {
        t("Operação sem Baixa de Estoque");
        return;
    }
    // The test for null is needed: comparing null with '7' is not true in SQL, so products without
    // a type would otherwise drop out of the check.
    QStringList sql{"select it.COD, it.CODIGO, prod.DESCRICAO, it.QUANTIDADE, prod.ESTOQUE, it.LECODIGO",
                    "from " + tabelaItem + " it join ACEC1101 prod on prod.CODIGO = it.CODIGO",
                    "where it.NUMERO_PEDIDO = :N and (prod.COM_FAB_S_FS <> '7' or prod.COM_FAB_S_FS is null)"};
    if (revisao >= 0)
        sql << "and it.NUMERO_REVISAO = " + QString::number(revisao);
    if (Opcao("I_PEDIDOS").toUpper() == "S")
        sql << "and it.VEITENTREGA = 'I'";
    if (Opcao("PVIMPORTAENTRADA").toUpper() == "M")
        sql << "and it.VEITENCOMENDASIT in ('I', 'N')";
    sql << "order by it.COD";
    db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quVerificaEstoquePedido");
    itens.SQL = sql;
    itens.ParamByName("N").SetAsString(numero);
    if (bDetectarErroSQL)
        MostraAvisoExtenso(QStringLiteral("Confirmação"), itens.SQL.join("\n"), false,
                           QStringLiteral("SQL VerificaPedidoVendaQuantidadeEstoque"));
    itens.Open();
    // The rows are read in full before the loop, because the loop may delete items and confirm the
    // transaction this query is open on.
    itens.FetchAll();
    const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
    for (; !itens.Eof(); itens.Next()) {
        const QString produto = itens.FieldByName("CODIGO").AsString(), local = itens.FieldByName("LECODIGO").AsString();
        const QString descricao = itens.FieldByName("DESCRICAO").AsString();
        const double quantidade = itens.FieldByName("QUANTIDADE").AsFloat();
        double disponivel = itens.FieldByName("ESTOQUE").AsFloat();
        // The location's balance replaces the product's total only when it was asked for, the item
        // names a location and the fiscal module is there; in the other cases ESTOQUE counts.
        if (porLocal && !local.isEmpty() && dmFiscal()) {
            double s = 0, e = 0, sa = 0;
            disponivel = dmFiscal()->QuantidadeLocalProduto(local, produto, s, e, sa);
        }
        if (!(quantidade > disponivel))
            continue;
        if (abortar) {
            // The long format keeps small differences readable: 5.001 ordered against 5 in stock
            // would look equal with two decimals.
            const QString formato = "0.00###########################";
            MostraAviso("Produto " + produto + " - " + descricao + " não possui estoque suficiente" +
                            (porLocal ? " no local " + local : QString()) + ". " + "\r" + "Quantidade do pedido: " +
                            db::FormatFloat(formato, quantidade) + "\r" + "Quantidade Disponível: " +
                            db::FormatFloat(formato, disponivel) + "\r" + "Operação Abortada!",
                        true);
        }
        const QString r = MostraPergunta("Produto " + produto + " - " + descricao +
                                             " não possui estoque suficiente. Deseja Continuar?",
                                         {"Sim", "Não", "Excluir Item"});
        if (r == "Excluir Item") {
            // The deletion is confirmed before the next item is asked about, so items are settled
            // one at a time. COD picks the single row within the order.
            vendas::Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                            {numero, itens.FieldByName("COD").AsInteger()});
            dm_.ConfirmaRetendo();
            continue;
        }
        // Whatever is not a Yes stops the whole check, an unexpected or empty answer included.
        if (r != "Sim")
            throw db::EAbort();
        // Under C a Yes is not enough: each short item needs the password, and each release is
        // logged with the missing amount.
        if (negativo == "C") {
            if (!LiberaEstoqueNegativo())
                throw db::EAbort();
            dm_.GravaLogComChaveFuncao(IbUserName, QStringLiteral("Liberação Estoque Indisponível"),
                                       "Qtde Liberada: " + vendas::TextoMoeda(quantidade - disponivel), "AVEC8501",
                                       QDate::currentDate(), QTime::currentTime(), produto, numero, "V");
        }
    }
}

// ---------------------------------------------------------------- locations before the invoicing queue
void TdmVendas::VerificaEstoqueLocalVenda(const QString& numero)
{
    TraceScope t("[TdmGlobal.VerificaEstoqueLocalVenda]");
    const QString avisa = Opcao("PRAVISALOCAL").toUpper();
    const QString tipo = quVenda.FieldByName("TIPO_OP").AsString();
    // Runs only under the two warning modes, S and B, for orders whose AUX2 is 0 and whose type is
    // not in the list. Negative stock must be refused with N, or the client number must be 23.
    if ((avisa != "S" && avisa != "B") || (Opcao("ACEITA_NEGATIVO").toUpper() != "N" && NumeroCliente() != 23) ||
        QStringList{"0", "8", "5", "C", "A"}.contains(tipo) || quVenda.FieldByName("AUX2").AsString() != "0")
        return;
    // the wait cursor and the item grid come back in every case
    struct Espera {
        db::DataSet& itens;
        explicit Espera(db::DataSet& i) : itens(i)
        {
            // Without an application object there is no cursor to set, so qApp is tested here and
            // again in the destructor; the two tests have to stay paired.
            if (qApp)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            // Keeps the screen controls from following the cursor through the loop. The destructor
            // enables them again even when a notice leaves the method by an exception.
            itens.DisableControls();
        }
        ~Espera()
        {
            itens.EnableControls();
            if (qApp)
                QApplication::restoreOverrideCursor();
        }
    } espera(quVendaItem);
    // The loop walks the loaded items, so the order asked for must be the one in memory.
    if (quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero)
        CarregaPedidoVenda(numero);
    const bool semReserva = Opcao("PRSEMRESERVA").toUpper() == "R";
    for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
        auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
        if (item("ORIGEM").AsString() == "7")
            continue;
        const QString local = item("LECODIGO").AsString(), produto = item("CODIGO").AsString();
        double s = 0, e = 0, sa = 0;
        const double noLocal = dmFiscal() ? dmFiscal()->QuantidadeLocalProduto(local, produto, s, e, sa) : 0;
        const double quantidade = item("QUANTIDADE").AsFloat();
        // Uses the same four-decimal cut as LocalDoItem, so both agree on what counts as short.
        // PRSEMRESERVA R silences the notice.
        if (Trunc4Casas(noLocal) < Trunc4Casas(quantidade) && !semReserva)
            MostraAviso("Local de Estoque " + local + " do produto " + item("DESCRICAO").AsString() +
                            " não possui quantidade suficiente! " + "\r" + "Quantidade em Estoque: " + TextoQuantidadeLocal(noLocal) +
                            "\r" + "Quantidade Requisitada: " + TextoQuantidadeLocal(quantidade),
                        true);
    }
}

// Gives true only for the right password. The callers here turn false into EAbort, so a cancelled
// dialog ends the operation without a further message.
bool TdmVendas::LiberaEstoqueNegativo()
{
    const LiberacaoEstoque l = SenhaEspecialEstoque(QStringLiteral("Senha para liberação"),
                                                    QStringLiteral("Informe senha para liberação de Estoque Negativo"),
                                                    Opcao("SENHAMORREL"));
    if (l == LiberacaoEstoque::Errada)
        MostraErro(QStringLiteral("Senha inválida."));
    return l == LiberacaoEstoque::Certa;
}

// An order without a status, below 1, is validated, and so is one whose status row says anything
// but N; only an explicit N switches the stock check off.
bool TdmVendas::SituacaoValidaEstoque()
{
    const int situacao = quVenda.FieldByName("ASCODIGO").AsInteger();
    return situacao < 1 ||
           vendas::TextoDe(Valor(dm_, "select ASVALIDAESTOQUE from AATC01AS where ASCODIGO = ?", {situacao})) != "N";
}

namespace {
const char* const textoFaltaEstoque = "O(s) Produto(s) não possui(em) estoque suficiente para quantidade desejada: ";
// Under L and P the order-wide checks settle a shortage by release, notice or refusal instead of
// offering a pending order.
bool SemPendencia(const QString& reserva) { return reserva == "L" || reserva == "P"; }
} // namespace

// Guards a change of the order's type. After the exits for orders that need no check,
// ValidaQuantidadePedido fills lista, and an empty list means that the change may go on.
void TdmVendas::EstoqueNaTrocaDeTipo(const QString& numero)
{
    const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
    db::DataSet& v = quVenda;
    if ((negativo != "N" && negativo != "C") || !quVendaItem.Active() || quVendaItem.IsEmpty() ||
        v.FieldByName("OPERACAO").AsString() == "00000" ||
        TipoOperacao(v.FieldByName("OPERACAO").AsString()).trimmed() == "C" || !SituacaoValidaEstoque())
        return;
    QString lista;
    ValidaQuantidadePedido(numero, lista);
    if (lista.isEmpty())
        return;
    const QString texto = QString::fromUtf8(textoFaltaEstoque) + lista + "\r";
    if (SemPendencia(Opcao("UGDESABILITARESERVA").toUpper())) {
        if (MostraPergunta(texto + "Deseja Continuar?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        // C lets the order through with the password, while N ends in the notice that such sales
        // are not accepted.
        if (negativo == "C") {
            if (!LiberaEstoqueNegativo())
                throw db::EAbort();
        } else {
            MostraAviso(QStringLiteral("Sistema configurado para não aceitar venda de produtos sem estoque suficiente."), true);
        }
        return;
    }
    if (MostraPergunta(texto + "Deseja colocar esse(s) produto(s) em pendência?", {"Sim", "Não"}) == "Sim") {
        InserirOrcamentoPendencia(numero);
        throw db::EAbort();   // the order stays a quotation
    }
}

// Guards a change of the operation. Unlike the change of type it also covers ACEITA_NEGATIVO A,
// which ends with the notice alone and leaves the new operation in place.
void TdmVendas::EstoqueNaTrocaDeOperacao(db::Field& operacao)
{
    db::DataSet& v = quVenda;
    const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
    if (v.FieldByName("TIPO_OP").AsString().trimmed() == "C" || operacao.AsString() == "00000" ||
        !quVendaItem.Active() || quVendaItem.IsEmpty() || negativo == "S" ||
        TipoOperacao(operacao.AsString()).trimmed() == "C" || v.FieldByName("AUX2").AsString() != "0" ||
        !SituacaoValidaEstoque())
        return;
    QString lista;
    ValidaQuantidadePedido(v.FieldByName("NUMERO_PEDIDO").AsString(), lista);
    if (lista.isEmpty())
        return;
    // Written before the notice and the password, since either may leave the method. 00000 is also
    // one of the values that end this method at the top, so a repeated call for the new value
    // returns at once.
    if (!SemPendencia(Opcao("UGDESABILITARESERVA").toUpper()) && negativo != "A")
        operacao.SetAsString("00000");   // the order becomes pending
    const QString texto = QString::fromUtf8(textoFaltaEstoque) + lista;
    if (negativo != "C")
        MostraAviso(texto, true);
    // Reached for C: the list is shown first, so that the user knows what the password releases.
    MostraAviso(texto);
    if (!LiberaEstoqueNegativo())
        throw db::EAbort();
}

void TdmVendas::quVendaASCODIGOChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quVendaASCODIGOChange]");
    t("Situação: " + campo.AsString());
    db::DataSet& v = quVenda;
    const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
    if (campo.AsInteger() < 1 || v.FieldByName("TIPO_OP").AsString().trimmed() == "C" ||
        v.FieldByName("OPERACAO").AsString() == "00000" || !quVendaItem.Active() || quVendaItem.IsEmpty() ||
        negativo == "S" || v.FieldByName("AUX2").AsString() != "0" ||
        TipoOperacao(v.FieldByName("OPERACAO").AsString()).trimmed() == "C" || !SituacaoValidaEstoque())
        return;
    // Taken before the items are worked on, as volta needs the earlier status to put back.
    const QVariant antes = campo.OldValue();
    // 1. every item's stock and pending check; an item that fails is reported and the others go on
    for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
        try {
            // The check may change the quantity or cancel the row, so the item is put in edit
            // state first. The availability is worked out before the check starts, because it is
            // the argument.
            quVendaItem.Edit();
            PVVerificaEstoquePendencia(PVItemRetornaQtdeDisponivel());
        } catch (const db::EAbort&) {
            t("Item " + quVendaItem.FieldByName("COD").AsString() + ": verificação interrompida");
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.quVendaASCODIGOChange", e, quVendaItem.FieldByName("COD").AsString());
        }
    }
    const QString numero = v.FieldByName("NUMERO_PEDIDO").AsString();
    QString lista;
    // The list is made after the loop and from the stored rows, so it names what is still short
    // once the items were handled one by one.
    ValidaQuantidadePedido(numero, lista);
    if (lista.isEmpty())
        return;
    const QString texto = QString::fromUtf8(textoFaltaEstoque) + lista;
    const auto volta = [&] { campo.SetValue(antes); };
    if (SemPendencia(Opcao("UGDESABILITARESERVA").toUpper())) {
        if (negativo == "C") {
            MostraAviso(texto);
            bool liberada = false;
            // LiberaEstoqueNegativo may throw as well as return false; in both cases the old
            // status comes back before the exception goes on.
            try {
                liberada = LiberaEstoqueNegativo();
            } catch (...) {
                volta();
                throw;
            }
            if (!liberada) {
                volta();
                throw db::EAbort();
            }
        } else if (negativo == "A") {
            MostraAviso(texto);
        } else if (negativo == "N") {
            // The status is restored before the notice, so it is back however the notice ends.
            volta();
            MostraAviso(texto, true);
        }
        return;
    }
    if (MostraPergunta(texto + "\r" + "Deseja colocar esse(s) produto(s) em pendência?", {"Sim", "Não"}) == "Sim") {
        InserirOrcamentoPendencia(numero);
        throw db::EAbort();
    }
}

// ---------------------------------------------------------------- list of short items
void TdmVendas::ValidaQuantidadePedido(const QString& numero, QString& texto)
{
    // Fills texto with the short items, one per line, and leaves it empty when there are none; the
    // callers test just that. The query does a first selection by product stock, and the loop
    // refines it by location for options E and R.
    TraceScope t("[TdmGlobal.ValidaQuantidadePedido]");
    const QString reserva = Opcao("UGDESABILITARESERVA").toUpper();
    QStringList sql{"select it.CODIGO, prod.DESCRICAO, it.QUANTIDADE, it.LECODIGO",
                    "from AVEC85IT it join ACEC1101 prod on prod.CODIGO = it.CODIGO",
                    "where it.NUMERO_PEDIDO = :N and (prod.COM_FAB_S_FS <> '7' or prod.COM_FAB_S_FS is null)"};
    if (Opcao("I_PEDIDOS").toUpper() == "S")
        sql << "and it.VEITENTREGA = 'I'";
    if (Opcao("PVIMPORTAENTRADA").toUpper() == "M")
        sql << "and it.VEITENCOMENDASIT in ('I', 'N')";
    // Under E the location alone decides, so the query returns all items of the order and the loop
    // filters them.
    if (reserva != "E") {
        // The two conditions amount to the lower of both limits: stock 10 with QTDE_PRODUCAO 4
        // allows 6, with -4 it allows 10. Under M a product in unit CJ with type 2 or 3 is limited
        // by its scarcest component: 10 free at 2 per unit allow 5, 9 free at 3 allow 3, so 3 is
        // the limit. A zero or null component quantity divides by 1.
        if (Opcao("GPPESQPRODCALCULO").toUpper() != "M")
            sql << "and (it.QUANTIDADE > prod.ESTOQUE - coalesce(prod.QTDE_PRODUCAO, 0) or it.QUANTIDADE > prod.ESTOQUE)";
        else
            sql << "and it.QUANTIDADE > case when prod.UNIDADE_MEDIDA = 'CJ' and prod.COM_FAB_S_FS in ('2', '3') then"
                << "  (select min((comp.ESTOQUE - coalesce(comp.QTDE_PRODUCAO, 0)) / coalesce(nullif(cm.CMQUANTIDADE, 0), 1))"
                << "     from AGPC03CM cm join ACEC1101 comp on comp.CODIGO = cm.CMCODIGO where cm.PRCODIGO = prod.CODIGO)"
                << "  else prod.ESTOQUE - coalesce(prod.QTDE_PRODUCAO, 0) end";
    }
    sql << "order by it.COD";
    db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quValidaQuantidadePedido");
    itens.SQL = sql;
    itens.ParamByName("N").SetAsString(numero);
    itens.Open();
    // Cleared before the exit, so an order without short items gives an empty text even if the
    // caller's string held something.
    texto.clear();
    if (itens.IsEmpty())
        return;
    texto = "\r";
    TdmFiscal* fiscal = dmFiscal();
    for (; !itens.Eof(); itens.Next()) {
        const QString produto = itens.FieldByName("CODIGO").AsString(), local = itens.FieldByName("LECODIGO").AsString();
        const double quantidade = itens.FieldByName("QUANTIDADE").AsFloat();
        // Rows of the other options are already known to be short from the query; only E and R can
        // take this back. Under E a balance of 8 with 3 reserved leaves 5, which is short for 6.
        bool curto = true;
        if (reserva == "E" && fiscal) {
            double s = 0, e = 0, sa = 0;
            curto = fiscal->QuantidadeLocalProduto(local, produto, s, e, sa) -
                        fiscal->ReservadoLocalEstoque(produto, false, {}, local) <
                    quantidade;
        } else if (reserva == "R" && !local.trimmed().isEmpty() && fiscal) {
            curto = fiscal->QuantidadeLocal(produto, local) - fiscal->ReservadoLocalEstoque(produto, false, {}, local) <
                    quantidade;
        }
        if (curto)
            texto += produto + " - " + itens.FieldByName("DESCRICAO").AsString() + "\r";
    }
    // The text starts with a line break, so it is not empty even if the loop rejected every row.
    // Trimming makes it empty again for E and R, the two options that reject rows; without this
    // the callers would see a shortage.
    if (reserva == "E" || reserva == "R") {
        while (!texto.isEmpty() && texto.back().isSpace())
            texto.chop(1);
    }
}
