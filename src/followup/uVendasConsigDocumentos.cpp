// The sales order a consignment settlement turns into (methods of TfmVendasConsignacao).
#include "followup/uVendasConsig.h"
#include "followup/uVendasConsigInterno.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uNotaFiscal.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "sales/dmVendas.h"
#include "search/uPesquisaNumeroSerie.h"
#include "ui_uVendasConsig.h"
#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>

// The guard and both emitting loops get the quantity here, so what is checked is also what is
// written. With a balance of 8 and 3 typed, the answer is 3 when ckDevolParcial is checked and 8
// when it is not.
double TfmVendasConsignacao::QuantidadeAcerto(db::DataSet& linha) const
{
    return ui_->ckDevolParcial->isChecked() ? linha.FieldByName("mtacerto").AsFloat() : linha.FieldByName("saldo").AsFloat();
}

// Scans the grid's own table, so the row the user stands on has to be remembered and put back: the
// emitting methods read document, series and branch from it right afterwards.
bool TfmVendasConsignacao::HaQuantidadeParaAcerto()
{
    const int atual = JvAcerto.RecNo();
    bool ha = false;
    // Stops at the first row that qualifies, but Next still runs once before the condition is
    // tested, so the table ends up one row past the hit.
    for (JvAcerto.First(); !JvAcerto.Eof() && !ha; JvAcerto.Next())
        ha = JvAcerto.FieldByName("flag").AsString() == "1" && QuantidadeAcerto(JvAcerto) > 0;
    // An empty table has no record number to go back to.
    if (atual > 0) JvAcerto.SetRecNo(atual);
    return ha;
}

// The check comes before the cursor and the grid are touched. If it throws, the object was never
// built and its destructor does not run, so there must be nothing to undo by then.
TfmVendasConsignacao::EsperaAcerto::EsperaAcerto(TfmVendasConsignacao& f) : f_(f)
{
    // nothing to settle: refused before anything is written
    if (!f.HaQuantidadeParaAcerto())
        MostraAviso(QString::fromUtf8("Não há itens com quantidade para o acerto."), true);
    // Qt keeps override cursors on a stack, so this call needs exactly one restoreOverrideCursor,
    // which the destructor makes.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    f.JvAcerto.DisableControls();
}

// Runs however the emitting method ends, by return or by exception, so the grid cannot stay frozen
// after an error. The shared query quAux is closed here too.
TfmVendasConsignacao::EsperaAcerto::~EsperaAcerto()
{
    dmGlobal->quAux.Close();
    f_.JvAcerto.EnableControls();
    QGuiApplication::restoreOverrideCursor();
}

// Two ways lead to EmitirVendaAcerto. With ckInformarCliente the user chooses which customer the
// order is for; without it the customer of the window is used after a confirmation that names the
// quantity column.
void TfmVendasConsignacao::bbGerarSaidaClick()
{
    if (JvAcerto.Active() && !JvAcerto.IsEmpty() && JvAcerto.FieldByName("flag").AsString() == "2")
        MostraAviso(QString::fromUtf8("Não é permitido gerar saída a partir de um acerto."), true);
    QString cliente = ui_->dbcbCliente->KeyValue().toString();
    if (ui_->ckInformarCliente->isChecked()) {
        // The preset answer counts when the window has no customer: there is no current one to
        // offer, so the question is skipped and the customer search opens directly.
        QString resposta = "Novo Cliente";
        if (!ui_->dbcbCliente->currentText().trimmed().isEmpty())
            resposta = MostraPergunta("Deseja usar o Cliente Atual ou Escolher outro Cliente?",
                                      {"Cliente Atual", "Novo Cliente", "Cancelar"});
        // An empty answer is treated like "Cancelar", so leaving the question without a choice
        // creates no order.
        if (resposta == "Cancelar" || resposta.isEmpty()) MostraAviso(QString::fromUtf8("Operação Cancelada."), true);
        if (resposta == "Novo Cliente") {
            QString nome, codigo, tipo;
            if (SelecionaCliente(nome, codigo, tipo, false) && !codigo.isEmpty()) cliente = codigo;
        }
        EmitirVendaAcerto(cliente);
        return;
    }
    // Tested only after the branch above, because there a customer can be chosen even with the
    // window's field empty.
    if (ui_->dbcbCliente->currentText().trimmed().isEmpty()) MostraAviso(QString::fromUtf8("Cliente Inválido!"), true);
    const QString texto = ui_->ckDevolParcial->isChecked()
                              ? QString::fromUtf8("Tem certeza de que deseja efetuar venda sem baixa de estoque das quantidades inseridas no \"Novo Acerto\", para cliente ")
                              : QString::fromUtf8("Tem certeza de que deseja efetuar venda sem baixa de estoque das quantidades contidas na coluna \"Saldo\", para cliente ");
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("select NOME from AUGC0301 where CODIGO_CLIENTE = :C");
    q->ParamByName("C").SetAsString(cliente);
    q->Open();
    const QString nome = q->IsEmpty() ? QString() : q->Fields(0).AsString();
    if (MostraPergunta(texto + cliente + " - " + nome + "?", {"Sim", "Não"}) == "Sim") EmitirVendaAcerto(cliente);
}

// Copies the header alone; the items are added afterwards by EmitirVendaAcerto, which uses this
// method when the consignment document came from an order.
QString TfmVendasConsignacao::InserirPedidoConsignadoReferente(const QString& pedido)
{
    TraceScope t("[TfmVendasConsignacao.InserirPedidoConsignadoReferente]");
    try {
        const QString numero = dmVendas()->ProximoNumeroVendas(dmGlobal->ParamEmpresa("CODIGO"), "0", {});
        // CODPK and NUMERO_PEDIDO are left out because the copy may not share them with its
        // source. The same list serves for the insert and the select, so each column is filled
        // from itself.
        QStringList colunas = dmGlobal->RetornarCamposVariosExceto("AVEC8501", ",", {"CODPK", "NUMERO_PEDIDO"}).split(',');
        for (QString& c : colunas) c = c.trimmed();
        // A blank name would leave two commas in a row in the statement and make it invalid.
        colunas.removeAll(QString());
        auto q = dmGlobal->CriarIbQuery();
        // every other header column of the copied order is kept (its customer and operation too)
        q->SetSQLText("insert into AVEC8501 (" + colunas.join(", ") + ", NUMERO_PEDIDO) select " + colunas.join(", ") +
                      ", cast(:NOVO as varchar(20)) from AVEC8501 where NUMERO_PEDIDO = :ORIGEM");
        // A parameter in a select list has no type of its own in Firebird; the cast in the
        // statement supplies one.
        q->ParamByName("NOVO").SetAsString(numero);
        q->ParamByName("ORIGEM").SetAsString(pedido);
        q->ExecSQL();
        dmGlobal->ConfirmaRetendo();
        return numero;
    } catch (const db::EAbort&) {
        // An abort goes on unchanged, so that it is not covered by the general error message
        // below.
        throw;
    } catch (const std::exception&) {
        // No value is returned after this call, so the method relies on MostraErro not returning.
        // The exception also has to leave the method for the caller's unit to undo the order.
        MostraErro(QString::fromUtf8("Aviso: não foi possível gerar Pedido de Pendência!"));
    }
}

// Has to be called while JvAcerto still stands on the row the item was made from, since product
// and document key are read from there. The two options are independent: customer 13 with lot
// option "2" runs both parts.
void TfmVendasConsignacao::LotesDoItem(const QString& pedido, int sequenciaItem, double quantidade)
{
    db::DataSet& g = JvAcerto;
    // An empty or non-numeric parameter gives 0 from toInt, so this part is then skipped.
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 13) {
        // the settled quantity, also in total mode where "Novo Acerto" stays 0
        InformaNSLoteAcertoConsignacao(
            g.FieldByName("prcodigo").AsString(), {}, pedido, -1, sequenciaItem, quantidade,
            " and MEDOCUMENTO = " + StrToSQL(g.FieldByName("medocumento").AsString()) +
                " and MESERIE = " + StrToSQL(g.FieldByName("meserie").AsString()) +
                " and OFCODIGO = " + StrToSQL(g.FieldByName("ofcodigo").AsString()) +
                " and CLCODIGO = " + StrToSQL(g.FieldByName("clcodigo").AsString()) +
                " and MELOCAL = " + StrToSQL(g.FieldByName("melocal").AsString()));
    }
    if (dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed() != "2") return;
    // the lot registered for this settlement line, under the row's own operation and customer (the window's
    // stay empty unless a document was picked)
    auto q = dmGlobal->CriarIbQuery();
    // User and sequence narrow the search to the lot that the logged-in user registered for this
    // very row; the document key alone could also match lots of other rows.
    q->SetSQLText("select first 1 NSNUMERO, NSQUANTIDADE from AUGC50NS where MEDOCUMENTO = :D and MESERIE = :S and "
                  "MELOCAL = :F and OFCODIGO = :O and CLCODIGO = :C and MTUSUARIO = :U and MISEQUENCIA = :SEQ and "
                  "PRCODIGO = :P");
    q->ParamByName("D").SetAsString(g.FieldByName("medocumento").AsString());
    q->ParamByName("S").SetAsString(g.FieldByName("meserie").AsString());
    q->ParamByName("F").SetAsString(g.FieldByName("melocal").AsString());
    q->ParamByName("O").SetAsString(g.FieldByName("ofcodigo").AsString());
    q->ParamByName("C").SetAsString(g.FieldByName("clcodigo").AsString());
    q->ParamByName("U").SetAsString(IbUserName);
    q->ParamByName("SEQ").SetAsInteger(g.FieldByName("misequencia").AsInteger());
    q->ParamByName("P").SetAsString(g.FieldByName("prcodigo").AsString());
    try {
        q->Open();
        const QString lote = q->IsEmpty() ? QString() : q->FieldByName("NSNUMERO").AsString();
        const double quantidadeLote = q->IsEmpty() ? 0 : q->FieldByName("NSQUANTIDADE").AsFloat();
        // One query object runs three statements in turn, so it is closed before its text is
        // replaced.
        q->Close();
        // the table's key comes from its generator, never highest + 1
        q->SetSQLText("select gen_id(GEN_NSCODIGO, 1) from rdb$database");
        q->Open();
        iAuxiliarGeral = q->Fields(0).AsInteger();
        q->Close();
        // The row is bound to the order through VECODIGO and has movement 'N' under the
        // consignment's own key. Those are the rows RegistrarNSItemDevolvido subtracts, so
        // changing the key or the movement here changes what a later return finds free.
        q->SetSQLText("insert into AUGC50NS (NSCODIGO, NSNUMERO, NSQUANTIDADE, PRCODIGO, VECODIGO, MEDOCUMENTO, MESERIE, "
                      "MELOCAL, OFCODIGO, CLCODIGO, NSSTATUS, NSMOVIMENTO) values (:COD, :NUM, :Q, :P, :V, :D, :S, :F, :O, "
                      ":C, 'I', 'N')");
        q->ParamByName("COD").SetAsInteger(iAuxiliarGeral);
        q->ParamByName("NUM").SetAsString(lote);
        q->ParamByName("Q").SetAsFloat(quantidadeLote);
        q->ParamByName("P").SetAsString(g.FieldByName("prcodigo").AsString());
        q->ParamByName("V").SetAsString(pedido);
        q->ParamByName("D").SetAsString(g.FieldByName("medocumento").AsString());
        q->ParamByName("S").SetAsString(g.FieldByName("meserie").AsString());
        q->ParamByName("F").SetAsString(g.FieldByName("melocal").AsString());
        q->ParamByName("O").SetAsString(g.FieldByName("ofcodigo").AsString());
        q->ParamByName("C").SetAsString(g.FieldByName("clcodigo").AsString());
        q->ExecSQL();
        dmGlobal->ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // the unit undoes the whole order
        MostraErro("Erro: " + QString::fromUtf8(e.what()));
    }
}

// Gathers location, operation and the data of the consignment document first, then writes header,
// items and lots in one unit. Print flag, serial number check and invoice follow only once the
// unit has ended, when the order number is known to stand.
QString TfmVendasConsignacao::EmitirVendaAcerto(const QString& cliente)
{
    TraceScope t("[TfmVendasConsignacao.EmitirVendaAcerto]");
    // Comes first so that an empty settlement is refused before any lookup, and lives to the end
    // of the method, keeping the grid frozen during the loop.
    const EsperaAcerto espera(*this);
    using consignacao::Consulta;
    QString local;
    // Found once and used for all the items. Without NFOBRIGARLOCAL "S" the location stays empty.
    if (dmGlobal->ParamEmpresa("NFOBRIGARLOCAL") == "S") {
        auto q = Consulta("select first 1 CODIGO from ACEC1401 where LEFILIAL = :F", {{"F", dmGlobal->ParamEmpresa("CODIGO")}});
        if (q->IsEmpty())
            MostraErro(QString::fromUtf8("Local de estoque obrigatório, verificar parâmetro nos dados da empresa."));
        local = q->Fields(0).AsString();
    }
    QString operacao;
    {
        auto q = Consulta("select first 1 COD_OP from AFVC0901 where COD_OP <> 0 and TIPO_OP = 'C'", {});
        if (q->IsEmpty())
            MostraErro(QString::fromUtf8("Não há operações do tipo \"C-Saída sem baixa estoque\" cadastrada. Operação Abortada!"));
        // Pads to five characters, so "7" becomes "00007".
        operacao = QString("%1").arg(q->Fields(0).AsString(), 5, QChar('0'));
    }
    // Taken from the current row before the loop moves it. That one document supplies seller,
    // price table and branch for the whole order, even if other rows come from other documents.
    const QString documento = JvAcerto.FieldByName("medocumento").AsString();
    const QString serie = JvAcerto.FieldByName("meserie").AsString();
    auto doc = Consulta("select VENDEDOR_DOC, TAB_VENC, LOCAL_DOC, COD_PEDIDO from ACEM1401 where DOCUMENTO = :D and "
                        "SERIE_DOC = :S",
                        {{"D", documento.toInt()}, {"S", serie}});
    const QString vendedor = doc->IsEmpty() ? QString() : doc->FieldByName("VENDEDOR_DOC").AsString();
    QString tabela = doc->IsEmpty() ? QString() : doc->FieldByName("TAB_VENC").AsString();
    // If the document is not found, the branch comes from the grid row. The same value later finds
    // the source document of each row and fills the item's refLocal.
    const QString filial = doc->IsEmpty() ? JvAcerto.FieldByName("melocal").AsString() : doc->FieldByName("LOCAL_DOC").AsString();
    // What is typed in the window replaces the document's table and the operation found above;
    // blanks alone count as nothing typed.
    if (!ui_->edTabelaVencimentoPedido->text().trimmed().isEmpty()) tabela = ui_->edTabelaVencimentoPedido->text().trimmed();
    if (!ui_->edOperacaoPedido->text().trimmed().isEmpty()) operacao = ui_->edOperacaoPedido->text().trimmed();

    QString numero;
    // the header and its items are one unit: a failing item leaves no order behind
    dmGlobal->UmaUnidade("EmitirVendaAcerto", [&] {
        PedidoNovo p;
        p.cliente = cliente;
        p.vendedor = vendedor;
        p.tabela = tabela;
        p.operacao = operacao;
        p.baixa = "C";
        p.documento = documento;
        p.serie = serie;
        p.filial = filial;
        p.dataEntrega = QDateTime(QDate::currentDate(), QTime(0, 0));
        const QString ns = dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed();
        const QString pedidoOrigem = doc->IsEmpty() ? QString() : doc->FieldByName("COD_PEDIDO").AsString().trimmed();
        // A copied header is used only if three things hold: the customer is not 13, the lot
        // option is "C", "2" or "3", and the document names its order. Otherwise the header is
        // built from p. With option "2" but no source order, for example, a new header is made.
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 13 && (ns == "C" || ns == "2" || ns == "3") &&
            !pedidoOrigem.isEmpty())
            numero = InserirPedidoConsignadoReferente(pedidoOrigem);
        else
            numero = dmVendas()->InserirPedidoVenda(p);
        t("sNumeroPedidos=" + numero);
        // Filters like HaQuantidadeParaAcerto, so the order gets at least one item. Rows with
        // another flag or nothing to settle are passed over.
        for (JvAcerto.First(); !JvAcerto.Eof(); JvAcerto.Next()) {
            const double quantidade = QuantidadeAcerto(JvAcerto);
            if (JvAcerto.FieldByName("flag").AsString() != "1" || quantidade <= 0) continue;
            // Looked up again per row because the rows may belong to different documents, each
            // with its own customer and operation.
            auto origem = Consulta("select COD_CLI, OPERACAO_DOC from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S "
                                   "and LOCAL_DOC = :L",
                                   {{"D", JvAcerto.FieldByName("medocumento").AsInteger()},
                                    {"S", JvAcerto.FieldByName("meserie").AsString()}, {"L", filial}});
            ItemNovo it;
            it.produto = JvAcerto.FieldByName("prcodigo").AsString();
            it.pedido = numero;
            it.quantidade = quantidade;
            it.desconto = JvAcerto.FieldByName("midesconto").AsFloat();
            it.preco = JvAcerto.FieldByName("mivalorunitario").AsFloat();
            it.aux2 = 0;
            it.aux3 = JvAcerto.FieldByName("medocumento").AsFloat();
            it.observacao = QString::fromUtf8("Acerto Consignação");
            it.local = local;
            it.refDocumento = JvAcerto.FieldByName("medocumento").AsString();
            it.refSerie = JvAcerto.FieldByName("meserie").AsString();
            it.refLocal = filial;
            // The reference names the customer of the consignment, which can differ from the
            // order's customer when another one was chosen. The order's customer stands in only if
            // the document is not found.
            it.refCliente = origem->IsEmpty() ? cliente : origem->FieldByName("COD_CLI").AsString();
            it.refOperacao = origem->IsEmpty() ? JvAcerto.FieldByName("ofcodigo").AsString()
                                               : QString("%1").arg(origem->FieldByName("OPERACAO_DOC").AsString(), 5, QChar('0'));
            it.refSequencia = JvAcerto.FieldByName("misequencia").AsInteger();
            // The answered sequence ties the lots to this item, so the item has to be written
            // before LotesDoItem is called, and both before the grid moves on.
            const int sequenciaItem = dmVendas()->InseriProdutoPendencia(it);
            LotesDoItem(numero, sequenciaItem, quantidade);
        }
    });
    // PVLacoGravacaoItem takes no order number, so the new order has to be loaded first.
    dmVendas()->CarregaPedidoVenda(numero);
    dmVendas()->PVLacoGravacaoItem();
    // Opening the order ends the method here: the print flag, the serial number check and the
    // invoice question below are not reached. The order is loaded again after the menu item has
    // run, so that it is the one in the dataset.
    if (ui_->ckAbrePV->isChecked()) {
        ExecutarItemPrincipal("miPrincFaturamentoPedido");
        dmVendas()->CarregaPedidoVenda(numero);
        return numero;
    }
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = :N");
    q->ParamByName("N").SetAsString(numero);
    q->ExecSQL();
    dmGlobal->ConfirmaRetendo();
    const QString ns = dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed();
    // Only options "C" and "3" are checked here; for "2" the lots were already written item by
    // item in LotesDoItem.
    if (ns == "C" || ns == "3") dmFiscal()->PVValidaNumeroSerie(numero);
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!. Número do pedido inserido ") + numero);
    // The && asks about the invoice only when none of the three lot options is set. With "2" the
    // method ends after the message; with an empty option the question appears, and "Sim" opens
    // the invoice and closes this window.
    if (ns != "C" && ns != "3" && ns != "2" &&
        MostraPergunta(QString::fromUtf8("Pedido foi enviando para fila de impressão, deseja emitir nota fiscal?"),
                       {"Sim", QString::fromUtf8("Não")}) == "Sim") {
        // the queue row of this very order is located by its number before the invoice is generated
        AbreNotaFiscal(0, numero);
        Close();
    }
    return numero;
}
