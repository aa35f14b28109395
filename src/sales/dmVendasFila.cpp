// The print queue of an order (its checks, queueing and withdrawal with the reservation of stock and lots),
// the mark once its document exists, and the way back when the document is annulled.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "fiscal/dmFiscal.h"
#include "core/uJanelasModulo.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>
#include <optional>

using vendas::Valor;

namespace {

QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

void TdmVendas::GarantePedidoCarregado(const QString& numero)
{
    // Loads only when another order, or none, is in the dataset, so a header already on this order
    // is not read again and may be older than the table. An unknown number leaves the dataset
    // empty, which callers test with IsEmpty.
    if (!quVenda.Active() || quVenda.IsEmpty() || quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero)
        CarregaPedidoVenda(numero);
}

void TdmVendas::RecarregaItensFila(const QString& numero)
{
    // Common reload after queueing and withdrawal, so the item list is read with the same options
    // on both ways.
    CarregaPedidoVendaItem(numero, Opcao("PVOCULTAENTREGUE"), {}, true);
}

// ---------------------------------------------------------------- checks and the toggle
bool TdmVendas::EnviaPedidoFilaAbreNota(const QString& numero)
{
    // Returns true only when the order was sent to the queue; a withdrawal or a reported error
    // gives false. An abort is held in a flag and thrown at the end, so that the result is traced
    // first.
    TraceScope t("[TdmGlobal.EnviaPedidoFilaAbreNota]");
    bool resultado = false;
    bool abortar = false;
    try {
        GarantePedidoCarregado(numero);
        // The second argument true marks a message that must stop the operation: the code below
        // reads header fields without testing for an empty dataset again.
        if (quVenda.IsEmpty())
            MostraAviso(QStringLiteral("Pedido inválido!"), true);
        db::DataSet& v = quVenda;
        // Reads from the live dataset at each call and not from a copy, so it gives whatever row
        // quVenda is on at that moment.
        auto campo = [&v](const char* c) { return v.FieldByName(c).AsString(); };
        const double total = v.FieldByName("VALOR_TOTAL").AsFloat();
        const QString tabela = campo("TABELA_VENCIMENTO").trimmed();
        const QString tipoOp = TipoOperacao(campo("OPERACAO")).trimmed().toUpper();
        if (Opcao("PVBLOQMINMAXTABVENC").toUpper() == "S" && !tabela.isEmpty()) {
            // A limit of 0 means no limit. With a minimum of 100 and a maximum of 0, an order of
            // 80 is refused and one of 5000 passes.
            double minimo = 0, maximo = 0;
            dm_.Carrega2Numero("VALOR_MINIMO", "TVVALORMAXIMO", "AFVT0101", " where CODIGO = " + StrToSQL(tabela), nullptr,
                               minimo, maximo);
            if (minimo > 0 && total < minimo)
                MostraAviso(QStringLiteral("Envio para a fila abortado! Valor do pedido é menor que o valor mínimo estabelecido no cadastro dessa tabela de vencimento."),
                            true);
            if (maximo > 0 && total > maximo)
                MostraAviso(QStringLiteral("Envio para a fila abortado! Valor do pedido é maior que o valor máximo estabelecido no cadastro dessa tabela de vencimento."),
                            true);
        }
        if (Opcao("PVATRASOCLIENTE").toUpper() == "F")
            PVVerificaBloqueioAtraso(campo("CODIGO_CLIENTE"), true);
        VerificaDiasTivorna(campo("CODIGO_CLIENTE"));
        // Information only: the note of the header and the customer's text are shown, and the
        // checks go on without a question.
        if (Opcao("CLDEFAULT").toUpper() == "B" && Opcao("CLMOSTRAOBS").toUpper() == "T" &&
            !campo("OBSERVACAO").trimmed().isEmpty())
            MostraAviso("Observações do Cliente:\n" + campo("OBSERVACAO") + "\n" +
                        dm_.CarregaDado("CLTEXTO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(campo("CODIGO_CLIENTE"))));
        if (Opcao("NFVERESTADO").toUpper() == "C")
            PVComparaOperacaoItemCabecalho(numero, {});
        if (QStringList{"S", "I", "R", "V"}.contains(Opcao("CRSALVASIMULA").toUpper()))
            PVVerificaSimulacaoDiferenteCR(numero);
        const QString parcial = Opcao("PVPARCIALUNICO").toUpper();
        // Asks when at least one item is delivered in full: 10 of 10 counts and 9 of 10 does not.
        // The test for a total above 0 keeps items with no requested total from counting as
        // complete.
        if ((parcial == "S" || parcial == "P") &&
            Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITENTREGATOTAL > 0 and "
                       "VEITENTREGAQUANTIDADE >= VEITENTREGATOTAL",
                  {numero}).toInt() > 0 &&
            MostraPergunta("Há Produtos no pedido que já foram entregues em suas quantidades totais!\n"
                           "Tem certeza de que deseja continuar?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        if (campo("IMPRESSO_NF") == "C")
            MostraErro(QStringLiteral("Pedido Cancelado não pode gerar Nota Fiscal!"));
        // In mode "G" a balance exists when an item's requested total is above its quantity, for
        // example 10 requested and 6 on the note, which leaves 4.
        const bool saldoG = parcial == "G" &&
                            Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITENTREGATOTAL > QUANTIDADE",
                                  {numero}).toInt() > 0;
        // the refusals that follow run before the balance step writes anything, so a refused order stays whole
        const QString questaoSaldo = "Quantidade da nota menor que o Pedido.  Gerar novo pedido com o saldo?";
        // Holds the answer from here until the balance step after the last refusal. It has a value
        // exactly when saldoG is true, the same flag that guards its use there.
        std::optional<QString> respostaSaldo;
        if (saldoG)
            respostaSaldo = MostraPergunta(questaoSaldo, {"Sim", "Não"});
        PVVerificaPedidoFaturado(numero);
        // BAIXA 'N' marks an order that must not lower stock again, so only an operation of type
        // "C" gets through.
        if (campo("BAIXA") == "N" && tipoOp != "C")
            MostraErro(QStringLiteral("O pedido refere-se a um saldo de consginação, e não pode emitir pedido com operação que baixe o estoque! Operação abortada."));
        const QString verifica = Opcao("OFVERIFICA").toUpper();
        // The values "O" and "A" of OFVERIFICA switch this question off; otherwise an answer other
        // than "Sim" aborts before anything is written.
        if (tipoOp == "C" && verifica != "O" && verifica != "A" &&
            MostraPergunta("Esta trata-se de uma venda SEM BAIXA DE ESTOQUE, deseja continuar?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        if (campo("OPERACAO") == "00000")
            MostraErro(QStringLiteral("Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e "
                                      "tentar novamente"));
        if (campo("AUX2") == "1")
            MostraErro(QStringLiteral("Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de estoque e tentar novamente"));
        if (!tabela.isEmpty() && Opcao("CRGERAVISTA").toUpper() != "S" && tipoOp == "1") {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quFilaTabela");
            vendas::Abre(q, "select QUANTAS_VEZES, DIA__INICIAL from AFVT0101 where CODIGO = ?", {tabela});
            bool ok = false;
            // toInt also returns 0 for text that is not a number, so ok is needed to tell a real
            // zero apart. "00" gives ok and 0 and passes as cash; "30" or an empty text leads to
            // the question when the table has instalments.
            const int dias = q.IsEmpty() ? 0 : q.FieldByName("DIA__INICIAL").AsString().trimmed().toInt(&ok);
            // the first days as a whole number: "00" is a cash table as "0" is
            if (!q.IsEmpty() && q.FieldByName("QUANTAS_VEZES").AsString().trimmed().toInt() > 0 && !(ok && dias == 0) &&
                MostraPergunta("Operação é do tipo \"Venda à Vista\", porém tabela de vencimento possui número de parcelas! Tem certeza de que deseja continuar?",
                               {"Sim", "Não"}) != "Sim")
                throw db::EAbort();
        }
        // Past the last refusal the order may be changed. "Não" skips only the new balance order;
        // the clean-up of the items is done either way.
        if (saldoG)
            AjustaSaldoFila(numero, *respostaSaldo == "Sim");
        try {
            if (!quVenda.IsEmpty()) {
                // The stored mark is read from the table, because the loaded header may date from
                // before the order was queued.
                const QString gravado =
                    Valor(dm_, "select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {numero}).toString();
                // Withdrawal needs both a queued order and the answer "Sim". A queued order
                // answered with "Não" goes to the other branch, is sent again and gives true.
                if (gravado.toUpper() == "N" &&
                    MostraPergunta("O pedido já encontra-se na fila, deseja retirá-lo?", {"Sim", "Não"}) == "Sim") {
                    RetiraPedidoVendaReserva(numero);
                } else {
                    EnviarPedidoVendaReserva(numero);
                    resultado = true;
                }
            }
        } catch (const db::EAbort&) {
            // Only the flag is set here; the throw waits until the trace at the end has been
            // written.
            abortar = true;
        } catch (const std::exception& e) {
            // Failures of queueing or withdrawal are shown to the user here, while those of the
            // checks above reach the outer handler.
            MostraAviso("Não foi possível enviar para fila de impressão\n" + TratarExcecao(e));
            resultado = false;
        }
    } catch (const db::EAbort&) {
        abortar = true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.EnviaPedidoFilaAbreNota", e, numero);
        resultado = false;
    }
    t("Abortar: " + Bool(abortar) + " Resultado: " + Bool(resultado));
    if (abortar)
        throw db::EAbort();
    return resultado;
}

// The balance step of PVPARCIALUNICO "G": the balance order when asked, then the items without quantity go and
// the requested totals are lowered to the quantities.
void TdmVendas::AjustaSaldoFila(const QString& numero, bool gerarSaldo)
{
    // The balance order has to be made first: it depends on requested totals still being above the
    // quantities, and the loop below makes them equal.
    if (gerarSaldo)
        GerarNovoPedidoComSaldo(numero);
    quVendaItem.DisableControls();
    try {
        for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
            const QString produto = quVendaItem.FieldByName("CODIGO").AsString();
            // For every item, with or without quantity, the production lines of its product go
            // first. After that a production order of this sales order is deleted once it has no
            // lines left.
            vendas::Executa(dm_,
                            "delete from AGPC10OPIT where PRCODIGO = ? and OPCODIGO in (select OPCODIGO from AGPC10OP "
                            "where VECODIGO = ?)",
                            {produto, numero});
            vendas::Executa(dm_,
                            "delete from AGPC10OP op where op.VECODIGO = ? and not exists (select 1 from AGPC10OPIT i "
                            "where i.OPCODIGO = op.OPCODIGO)",
                            {numero});
            const double quantidade = quVendaItem.FieldByName("QUANTIDADE").AsFloat();
            // With 10 requested and 6 on the note, the requested total becomes 6, so no open
            // balance remains on this order. Items with quantity 0 are left alone here because the
            // second pass removes them.
            if (quantidade != 0 && quVendaItem.FieldByName("VEITENTREGATOTAL").AsFloat() > quantidade) {
                quVendaItem.Edit();
                quVendaItem.FieldByName("VEITENTREGATOTAL").SetAsFloat(quantidade);
                quVendaItem.Post();
            }
        }
        // then the items without quantity go
        for (bool apagou = true; apagou;) {
            // A delete moves the dataset's position, so the walk starts again from the first row
            // after each one. Two empty items take three passes, the last of which finds nothing
            // and ends the loop.
            apagou = false;
            for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next())
                if (quVendaItem.FieldByName("QUANTIDADE").AsFloat() == 0) {
                    quVendaItem.Delete();
                    apagou = true;
                    break;
                }
        }
        quVendaItem.First();
    } catch (...) {
        // The controls were disabled before the loops and must come back on this path too, or the
        // item grid would stay frozen after an error.
        quVendaItem.EnableControls();
        throw;
    }
    quVendaItem.EnableControls();
}

// ---------------------------------------------------------------- into the queue and out of it
void TdmVendas::EnviarPedidoVendaReserva(const QString& numero)
{
    // Three steps in a fixed order: the mark 'N', the lots, the stock reservation. If the last one
    // fails, the first two are written back, and the items are reloaded whatever the outcome.
    TraceScope t("[EnviarPedidoVendaReserva]");
    // Each change of the mark is saved and committed at once. A later failure can therefore not be
    // rolled back and has to be undone by calling this again with an empty value.
    const auto situacao = [this](const QString& valor) {
        // Edit is called only from browse state, so a header that is already being edited keeps
        // its pending changes and is saved along with them.
        if (quVenda.State() == db::DataSetState::dsBrowse)
            quVenda.Edit();
        quVenda.FieldByName("IMPRESSO_NF").SetAsString(valor);
        dm_.SalvarAlteracoes(quVenda);
        dm_.ConfirmaRetendo();
    };
    try {
        GarantePedidoCarregado(numero);
        try {
            situacao("N");
            t("*** Deixou o Pedido na Fila. IMPRESSO_NF = " + quVenda.FieldByName("IMPRESSO_NF").AsString());
        } catch (const db::EAbort&) {
            // An abort passes through untouched; the catch for other errors would log it and show
            // a message.
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("EnviarPedidoVendaReserva", e, "1)");
            MostraAviso("Ocorreu um problema ao trocar a situação do pedido.\n" + TratarExcecao(e), true);
        }
        // Kept in a variable because the undo below must reset the lots under the same condition
        // that reserved them.
        const bool lotes = Opcao("PRLOTERESERVA").toUpper() == "S";
        if (lotes) {
            // The value is passed with its own quotes because it goes into the statement as SQL
            // text, not as a parameter.
            if (dm_.UpdateCampoCommit("AUGC50NS", "NSMOVIMENTO", "'B'", " where VECODIGO = " + StrToSQL(numero)))
                t("*** Reservou Lotes dos Itens do Pedido");
        }
        try {
            // The test for the module is inside the try on purpose of order: its absence is
            // handled like a failed reservation, and the mark and the lots already written are
            // undone.
            TdmFiscal* fiscal = dmFiscal();
            if (!fiscal)
                RotinaNaoDisponivel("AtualizaReservaEstoque");
            // True reserves the stock of the order; RetiraPedidoVendaReserva makes the same call
            // with false.
            fiscal->AtualizaReservaEstoque(numero, true);
        } catch (const std::exception& e) {
            // An abort is not logged as a database error, but the undo below runs for it as well.
            if (!OperacaoAbortada(e))
                TratarExcecaoBanco("EnviarPedidoVendaReserva", e, "2)");
            // the order goes back to open, and so do its lots
            situacao({});
            if (lotes)
                dm_.UpdateCampoCommit("AUGC50NS", "NSMOVIMENTO", "'N'", " where VECODIGO = " + StrToSQL(numero));
            // The stopping form of the message, so the commit below is not reached and the outer
            // catch reloads the items before the error leaves.
            MostraAviso("Não foi possível Atualizar Reserva de Estoque. \n" + TratarExcecao(e), true);
        }
        dm_.ConfirmaRetendo();
    } catch (...) {
        RecarregaItensFila(numero);
        throw;
    }
    RecarregaItensFila(numero);
}

void TdmVendas::RetiraPedidoVendaReserva(const QString& numero)
{
    // Mirrors EnviarPedidoVendaReserva without asking anything; the question belongs to the
    // caller. ExcluiPedido uses it too, also for orders already marked 'S'.
    TraceScope t("[RetiraPedidoVendaReserva]");
    GarantePedidoCarregado(numero);
    if (quVenda.State() == db::DataSetState::dsBrowse)
        quVenda.Edit();
    // The empty value means open: neither queued ('N'), nor with a document ('S'), nor cancelled
    // ('C').
    quVenda.FieldByName("IMPRESSO_NF").SetAsString({});
    dm_.SalvarAlteracoes(quVenda);
    dm_.ConfirmaRetendo();
    t("Retirou da Fila de Impressão.");
    if (Opcao("PRLOTERESERVA").toUpper() == "S" &&
        dm_.UpdateCampoCommit("AUGC50NS", "NSMOVIMENTO", "'N'", " where VECODIGO = " + StrToSQL(numero)))
        t("*** Retirou da Reserva os Lotes dos Itens do Pedido");
    // The items are closed while the reservation changes and are opened again by
    // RecarregaItensFila at the end, so the list shows values read after the change.
    quVendaItem.Close();
    TdmFiscal* fiscal = dmFiscal();
    if (!fiscal)
        RotinaNaoDisponivel("AtualizaReservaEstoque");
    fiscal->AtualizaReservaEstoque(numero, false);
    dm_.ConfirmaRetendo();
    RecarregaItensFila(numero);
}

// ---------------------------------------------------------------- an order that already produced a document
void TdmVendas::PVVerificaPedidoFaturado(const QString& numero)
{
    TraceScope t("[TdmGlobal.PVVerificaPedidoFaturado]");
    GarantePedidoCarregado(numero);
    // The stored mark counts here, not the loaded one, since GarantePedidoCarregado does not
    // reread an order that is already loaded.
    const QString gravado = Valor(dm_, "select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {numero}).toString();
    const QString parcial = Opcao("PVPARCIALUNICO").toUpper();
    // A second document passes without remark in the partial modes "S" and "P", with
    // PVBAIXARIMPRIMIR at "D", or when the operation is of type "C". An order whose mark is not
    // 'S' leaves here too.
    if (gravado != "S" || parcial == "S" || parcial == "P" || Opcao("PVBAIXARIMPRIMIR").toUpper() == "D" ||
        TipoOperacao(quVenda.FieldByName("OPERACAO").AsString()).trimmed().toUpper() == "C")
        return;
    // With ATNOTAPOROS at "S" a second document is refused outright; otherwise the user is warned
    // and an answer other than "Sim" aborts. The caller runs this before its balance step, so a
    // refusal leaves the items unchanged.
    if (Opcao("ATNOTAPOROS").toUpper() == "S")
        MostraErro(QStringLiteral("Pedido de vendas já gerou uma nota fiscal!"));
    MostraAviso(QStringLiteral("Pedido já gerou nota fiscal!"));
    if (MostraPergunta("Para gerar outra nota fiscal desse pedido é recomendado que seja escolhida uma operação sem baixa de estoque, para controle correto do mesmo! Deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
}

// ---------------------------------------------------------------- the mark after the document
void TdmVendas::AtualizaPedidoImpresso(const QString& filial, const QString& numero, const QString& tipo)
{
    // The type is compared exactly: "Saida" marks a sales order, "Entrada" marks a row of
    // ADEC01DE, and other text changes nothing. The branch is used only for "Entrada".
    TraceScope t("[TdmGlobal.AtualizaPedidoImpresso]");
    t("Tipo:" + tipo);
    try {
        if (tipo == "Saida") {
            // The order normally becomes 'S'. In mode "S" for customer 34 it stays 'N', still in
            // the queue, while an item has less delivered than requested, for example 6 of 10;
            // null counts as 0 on both sides.
            QString situacao = "S";
            if (Opcao("PVPARCIALUNICO").toUpper() == "S" && NumeroCliente() == 34 &&
                Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and "
                           "coalesce(VEITENTREGAQUANTIDADE, 0) < coalesce(VEITENTREGATOTAL, 0)",
                      {numero}).toInt() > 0)
                situacao = "N";
            dm_.ExecutaSQLComita("update AVEC8501 set IMPRESSO_NF = " + StrToSQL(situacao) +
                                 " where NUMERO_PEDIDO = " + StrToSQL(numero));
            // An empty or non-numeric option gives 0 and switches the whole service-order step
            // off.
            const int situacaoOS = Opcao("ATSITUACAONF").toInt();
            if (situacaoOS > 0) {
                t("ATSITUACAONF>0");
                // An order without a service order has a null AOCODIGO, which reads as 0 and is
                // skipped.
                const int os = Valor(dm_, "select AOCODIGO from AVEC8501 where NUMERO_PEDIDO = ?", {numero}).toInt();
                if (os > 0) {
                    // With ATPECADATA at "T" the service order keeps its status while lines in
                    // either table have no VECODIGO: 2 in one and 1 in the other give 3, so it is
                    // pending. RDB$DATABASE is Firebird's one-row system table, used to get both
                    // counts as a single value.
                    const bool pendente =
                        Opcao("ATPECADATA").toUpper() == "T" &&
                        Valor(dm_, "select (select count(*) from AATC01AP where AOCODIGO = ? and VECODIGO is null) + "
                                   "(select count(*) from AATC01AA where AOCODIGO = ? and VECODIGO is null) "
                                   "from RDB$DATABASE",
                              {os, os}).toInt() > 0;
                    if (!pendente)
                        dm_.UpdateCampoCommit("AATC01AO", "ASCODIGO", QString::number(situacaoOS),
                                              " where AOCODIGO = " + QString::number(os));
                }
            }
        } else if (tipo == "Entrada") {
            dm_.UpdateCampoCommit("ADEC01DE", "DEFILAIMPRESSAO", "'S'",
                                  " where DECODIGO = " + StrToSQL(numero) + " and DELOCAL = " + StrToSQL(filial));
        }
    } catch (const std::exception& e) {
        // The error is reported and not thrown again, so the caller goes on even though the mark
        // could not be written.
        TratarExcecaoBanco("TdmGlobal.AtualizaPedidoImpresso", e, "2)");
        MostraAviso("Não foi possível atualizar pedido como \"Impresso Nota Fiscal\"\n" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- reopening after an annulled document
void TdmVendas::AbreSituacaoPedidoVenda(const QString& numero, const QString& documento, const QString& serie,
                                        const QString& cliente, const QString& operacao, const QString& filial,
                                        bool cancelarItens)
{
    TraceScope t("[TdmGlobal.AbreSituacaoPedidoVenda]");
    // The statements below change both tables directly, so the datasets are closed first and keep
    // no outdated rows. They are left closed, and callers have to load the order again.
    quVenda.Close();
    quVendaItem.Close();
    dm_.ExecutaSQLComita("update AVEC8501 set IMPRESSO_NF = null where NUMERO_PEDIDO = " + StrToSQL(numero));
    const QVariantList doPedido{numero, documento};
    // The items are found through VEITENTREGADOCUMENTO, so that link must stay until the other
    // updates are done; it is cleared near the end. cancelarItens chooses 'C' instead of the open
    // mark 'I'.
    vendas::Executa(dm_, QString("update AVEC85IT set VEITENTREGA = '%1' where NUMERO_PEDIDO = ? and "
                                 "VEITENTREGADOCUMENTO = ?").arg(cancelarItens ? "C" : "I"),
                    doPedido);
    const QString parcial = Opcao("PVPARCIALUNICO").toUpper();
    // Outside the partial modes the delivered quantity simply returns to 0 for the items of this
    // document.
    if (parcial != "S" && parcial != "P") {
        vendas::Executa(dm_, "update AVEC85IT set VEITENTREGAQUANTIDADE = 0 where NUMERO_PEDIDO = ? and "
                             "VEITENTREGADOCUMENTO = ?",
                        doPedido);
    } else {
        // The column matches what was counted at delivery: the printed quantity in mode "P", the
        // full item quantity in mode "S".
        const QString contada = parcial == "S" ? "QUNATIDADEPRODUTO" : "MEITQUANTIDADEIMPRESSA";
        db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quAbreSituacaoLinhas");
        vendas::Abre(linhas,
                     "select CODIGOPRODUTO, VEITSEQUENCIA from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                     "COD_CLI = ? and COD_OP = ? and MELOCAL = ?",
                     {documento, serie, cliente, operacao, filial});
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            const QVariant produto = linhas.FieldByName("CODIGOPRODUTO").AsVariant();
            const QVariant sequencia = linhas.FieldByName("VEITSEQUENCIA").AsVariant();
            // what the order's other documents (not cancelled) delivered of this line
            const double outros = Valor(dm_,
                                        "select sum(coalesce(it." + contada + ", 0)) from ACEM14IT it join ACEM1401 doc "
                                        "on doc.DOCUMENTO = it.DOCUMENTO and doc.COD_CLI = it.COD_CLI and "
                                        "doc.OPERACAO_DOC = it.COD_OP and doc.SERIE_DOC = it.SERIE and doc.LOCAL_DOC = "
                                        "it.MELOCAL where doc.COD_PEDIDO = ? and it.CODIGOPRODUTO = ? and "
                                        "it.VEITSEQUENCIA = ? and coalesce(doc.OPERACAOP, '') <> 'CA' and not "
                                        "(it.DOCUMENTO = ? and it.SERIE = ? and it.COD_CLI = ? and it.COD_OP = ? and "
                                        "it.MELOCAL = ?)",
                                        {numero, produto, sequencia, documento, serie, cliente, operacao, filial})
                                      .toDouble();
            // Customer 34 also gets the open remainder as quantity: 10 requested and 4 delivered
            // elsewhere give 6, with the total at 6 times the price. That form has three
            // placeholders for the same number, so the value list must be chosen by the same
            // condition as the text.
            vendas::Executa(dm_,
                            QString("update AVEC85IT set VEITENTREGAQUANTIDADE = ?%1 where NUMERO_PEDIDO = ? and "
                                    "CODIGO = ? and COD = ?")
                                .arg(NumeroCliente() == 34 ? ", QUANTIDADE = coalesce(VEITENTREGATOTAL, 0) - ?, "
                                                             "TOTAL_UNIT = (coalesce(VEITENTREGATOTAL, 0) - ?) * VALOR"
                                                           : ""),
                            NumeroCliente() == 34 ? QVariantList{outros, outros, outros, numero, produto, sequencia}
                                                  : QVariantList{outros, numero, produto, sequencia});
        }
        // Covers the items the loop did not reach, so that later comparisons with the requested
        // total find 0 and not null.
        vendas::Executa(dm_, "update AVEC85IT set VEITENTREGAQUANTIDADE = 0 where NUMERO_PEDIDO = ? and "
                             "VEITENTREGAQUANTIDADE is null",
                        {numero});
    }
    dm_.ConfirmaRetendo();
    // Last use of the link: once it is null, the updates above could no longer find the items of
    // this document.
    vendas::Executa(dm_, "update AVEC85IT set VEITENTREGADOCUMENTO = null where NUMERO_PEDIDO = ? and "
                         "VEITENTREGADOCUMENTO = ?",
                    doPedido);
    dm_.ConfirmaRetendo();
    // Only here did the item totals change along with the quantities, so the header is loaded and
    // its totals are worked out again.
    if ((parcial == "S" || parcial == "P") && NumeroCliente() == 34) {
        CarregaPedidoVenda(numero);
        // The BeforePost handler is taken off so that its rules do not run for this recalculation,
        // and it is put back on both paths; without that, later saves of the header would go
        // unchecked.
        auto antes = quVenda.BeforePost;
        quVenda.BeforePost = nullptr;
        try {
            PedidoVendaAtualizarTotalizador();
            Log("[PVVerificaItemPedidoVendaEntregue]", "Atualizou totalizado do Pedido");
            dm_.SalvarAlteracoes(quVenda);
            Log("[PVVerificaItemPedidoVendaEntregue]", "Salvou alterações do Pedido.");
        } catch (...) {
            quVenda.BeforePost = antes;
            throw;
        }
        quVenda.BeforePost = antes;
        quVenda.Close();
        quVendaItem.Close();
    }
}

void TdmVendas::VerificaVinculoRomaneioAcem14it(const QString& documento, const QString& serie, const QString& filial,
                                                const QString& cliente, const QString& operacao, const QString& marca)
{
    // Each line of the given document is looked up as a reference in other ACEM14IT rows, and
    // those rows, not the line itself, receive the mark.
    db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quVinculoRomaneio");
    vendas::Abre(linhas,
                 "select CODIGOPRODUTO, SEQUENCIA, VEITSEQUENCIA from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                 "MELOCAL = ? and COD_CLI = ? and COD_OP = ?",
                 {documento, serie, filial, cliente, operacao});
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Pega Vinculo Romaneio", GetSQLtextComParametros(linhas, true), false, "Confirmação");
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        // A null sequence reads as 0, and such a line is skipped because no row could refer to it
        // by number.
        const int sequencia = linhas.FieldByName("VEITSEQUENCIA").AsInteger();
        if (sequencia > 0) {
            // The mark "N" also clears the reference to the document, so these rows are no longer
            // found by a later call for the same document. Other marks keep the reference and can
            // be changed again.
            const QString sql = QString("update ACEM14IT set MEITROMANEIO = ?%1 where MEITREFERENCIADOCUMENTO = ? and "
                                        "MEITREFERENCIASERIE = ? and MEITREFERENCIALOCAL = ? and "
                                        "MEITREFERENCIASEQUENCIA = ?")
                                    .arg(marca == "N" ? ", MEITREFERENCIADOCUMENTO = null" : "");
            if (bDetectarErroSQL)
                MostraAvisoExtenso("Atualiza Vinculo Romaneio", sql);
            vendas::Executa(dm_, sql, {marca, documento, serie, filial, sequencia});
        }
        // Committed line by line, so the marks already written remain if a later line fails.
        dm_.ConfirmaRetendo();
    }
}
