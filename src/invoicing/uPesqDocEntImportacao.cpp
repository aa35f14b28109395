// The commands of the entry document search that copy entry items elsewhere: into a sales order, into the
// document open in the fiscal data module, into the purchase order, into a caller's dataset; and the credit
// and return commands of an entry-for-return item.
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "products/dmCompras.h"
#include "sales/dmVendas.h"
#include "ui_uPesqDocEnt.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <exception>

using namespace pesqdoc;

namespace {

// Copies items found by the entry search to four destinations and starts the credit and return
// commands for one item. The order import works by SQL, one unit of work for each selected item,
// and then reloads the order; the other imports append rows to datasets that other modules or the
// caller keep open. The sources are the window's own queries, quAux for items and quConsulta for
// documents, so a command acts on the current or selected row. Small guard structs restore grids
// and reopen lists on every way out, including exceptions.
TdmGlobal& Dm() { return *dmGlobal; }

// What the company parameters and the order decide for one imported item, beside the code that applies it.
struct RegraImportacaoPedido {
    // This flag and the next come from the same parameter value, so at most one of them is true.
    bool exigeCredito;         // PVIMPORTAENTRADA "E": an item whose credit title is gone is not imported
    bool soNaoImportados;      // PVIMPORTAENTRADA "I": an item already imported only for a master user
    bool localDaOperacao;      // OFVERIFICA "L" or "A": the order operation's stock location when it has one
    bool semIPI;               // the order's VAL_ITEM_IPI "N"
    // It affects three things: the date in the observation line, the new item's DATA_EMISSAO and
    // its VEITCHAVEREFERENTE.
    bool emissaoDoDocumento;   // the order operation's kind "9": the entry's issue date and access key
};

// The item's date as the line shows it; for an order of kind "9" the entry document's issue date when valid.
QDate DataReferencia(const db::DataSet& it, bool doDocumento)
{
    // DATA_SAIDA is tried first as text and then as a date value, and the item's own DATA is the
    // last resort. Without the flag only DATA is used.
    if (doDocumento) {
        const QDate d = TextoParaData(it.FieldByName("DATA_SAIDA").AsString());
        if (d.isValid())
            return d;
        const QDateTime dt = it.FieldByName("DATA_SAIDA").AsDateTime();
        if (dt.isValid())
            return dt.date();
    }
    return it.FieldByName("DATA").AsDateTime().date();
}

// The owner key of a document item's observation lines: branch, number, series, operation and customer.
QString ChaveObservacaoItem(const db::DataSet& it)
{
    // The parts are joined without separators, and the result has to equal the stored OBCODIGO
    // exactly, so neither order nor formatting may change. Branch 01, number 123, series 1,
    // operation 1102 and customer 45 give 011231110245.
    return it.FieldByName("MELOCAL").AsString() + NumeroDocumento(it.FieldByName("DOCUMENTO").AsString()) +
           it.FieldByName("SERIE").AsString() + it.FieldByName("COD_OP").AsString() + it.FieldByName("COD_CLI").AsString();
}

// The reference line of the entry document in the order's observation; a failure leaves the observation as it was.
void AnotaReferencia(TdmVendas& v, const QString& pedido, const QString& documento, const QDate& data)
{
    // Opens the observation row of the order, adding one when there is none, and appends the line
    // below the text already there, for example "Ref. Documento: 123 de 05/03/24".
    db::Query& o = v.quVendaObs;
    try {
        o.Close();
        o.ParamByName("veCodigo").SetAsString(pedido);
        o.Open();
        if (o.IsEmpty()) {
            o.Append();
            o.FieldByName("VECODIGO").SetAsString(pedido);
        } else {
            o.Edit();
        }
        const QString atual = o.FieldByName("VOTEXTO").AsString();
        const QString linha = "Ref. Documento: " + documento + " de " + data.toString("dd/MM/yy");
        o.FieldByName("VOTEXTO").SetAsString(atual.isEmpty() ? linha : atual + "\n" + linha);
        o.Post();
    } catch (const db::EAbort&) {
        // An error after Append or Edit leaves the row pending; it is cancelled so that nothing
        // half written remains when the query is closed below. The import goes on without the
        // line.
        if (o.Active() && o.State() != db::DataSetState::dsBrowse)
            o.Cancel();
    } catch (const std::exception&) {
        if (o.Active() && o.State() != db::DataSetState::dsBrowse)
            o.Cancel();
    }
    o.Close();
}

} // namespace

// Imports the selected entry items into the order in sNumeroPedido. The rules are decided once
// before the loop; each item then passes the credit and already-imported checks, gets its
// reference and location, and is written by SQL.
void TfmPesquisaDocumentosEntrada::ImportarItemSelecaoPedidoVenda()
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.ImportarItemSelecaoPedidoVenda]");
    if (!ModoItem())
        MostraAviso("Para utilizar essa função você deve fazer a pesquisa por item", true);
    if (!quAux.Active() || quAux.IsEmpty())
        MostraAviso("Não há itens selecionados para importar.", true);
    TdmGlobal& dm = Dm();
    TdmVendas& v = *dmVendas();
    const QString pedido = sNumeroPedido;
    // the next item code is read once, as the order window numbers its items
    int codigo = dm.MaximoDado("cod", "AVEC85IT", "numero_pedido", pedido) + 1;
    // The order module may be holding a different order; it is loaded only in that case, so an
    // order already open keeps its state until it is saved below.
    if (!pedido.isEmpty() && pedido != v.quVenda.FieldByName("NUMERO_PEDIDO").AsString())
        v.CarregaPedidoVenda(pedido);
    // The rules below are read from the AVEC8501 table and not from the open dataset, so pending
    // changes of the order are saved first.
    dm.SalvarAlteracoes(v.quVenda);
    const QString importa = ParametroEmpresa("PVIMPORTAENTRADA");
    const QString verifica = ParametroEmpresa("OFVERIFICA");
    const QString operacaoPedido = dm.CarregaDado("OPERACAO", "AVEC8501", "where NUMERO_PEDIDO = " + StrToSQL(pedido));
    // The values fill the struct by position, so they have to follow its field order.
    // PVIMPORTAENTRADA "E", OFVERIFICA "A", VAL_ITEM_IPI "S" and TIPO_OP "9" give true, false,
    // true, false, true. The two parameters are compared exactly, the table values trimmed and in
    // upper case.
    const RegraImportacaoPedido regra{
        importa == "E", importa == "I", verifica == "L" || verifica == "A",
        dm.CarregaDado("VAL_ITEM_IPI", "AVEC8501", "where NUMERO_PEDIDO = " + StrToSQL(pedido)).trimmed().toUpper() == "N",
        dm.CarregaDado("TIPO_OP", "AFVC0901", "where COD_OP = " + StrToSQL(operacaoPedido)).trimmed().toUpper() == "9"};
    // Stays empty when the rule is off, the order has no operation or the operation has no
    // location; each item then keeps its own LECODIGO.
    const QString localOperacao =
        regra.localDaOperacao && !operacaoPedido.trimmed().isEmpty()
            ? dm.CarregaDado("LECODIGO", "AFVC0901", "where COD_OP = " + StrToSQL(operacaoPedido)).trimmed()
            : QString();
    int importados = 0;
    ui::BusyCursor ampulheta;
    quAux.DisableControls();
    // Turns the grid's updates on again when the method ends, also when an item's import throws
    // out of the loop.
    struct Religa {
        db::Query& q;
        ~Religa() { q.EnableControls(); }
    } religa{quAux};
    for (quAux.First(); !quAux.Eof(); quAux.Next()) {
        // The loop visits the whole list and asks the grid about each row by its bookmark, so
        // unselected rows are passed over without any effect.
        if (!GradeItens().IsSelected(quAux.GetBookmark()))
            continue;
        const db::Query& it = quAux;
        const QString documento = NumeroDocumento(it.FieldByName("DOCUMENTO").AsString());
        // The six columns that identify one entry item. The same condition reads the import mark
        // and later sets it, so both touch the same row. It uses the raw DOCUMENTO, while
        // `documento` holds the form used in references and messages.
        const QString chaveItem = " where DOCUMENTO = " + StrToSQL(it.FieldByName("DOCUMENTO").AsString()) +
                                  " and SERIE = " + StrToSQL(it.FieldByName("SERIE").AsString()) +
                                  " and COD_OP = " + StrToSQL(it.FieldByName("COD_OP").AsString()) +
                                  " and MELOCAL = " + StrToSQL(it.FieldByName("MELOCAL").AsString()) +
                                  " and COD_CLI = " + StrToSQL(it.FieldByName("COD_CLI").AsString()) +
                                  " and SEQUENCIA = " + QString::number(it.FieldByName("SEQUENCIA").AsInteger());
        // Applies only to items that generated a credit. The title has to be found still in
        // situation 'C'; a count of 0 means it is gone, so the user is told and the item skipped.
        // An item with a blank CRCREDITODOCUMENTO passes without this check.
        if (regra.exigeCredito && !it.FieldByName("CRCREDITODOCUMENTO").AsString().trimmed().isEmpty()) {
            const int titulos = int(dm.CarregaNumero(
                "count(*)", "ACRC5001",
                "where SITUACAO_DOCUMENTO = 'C' and NUMERO_DOCUMENTO = " + StrToSQL(it.FieldByName("CRCREDITODOCUMENTO").AsString()) +
                    " and CODIGO_CLIENTE = " + StrToSQL(it.FieldByName("CRCREDITOCLIENTE").AsString()) +
                    " and CODIGO_FILIAL = " + StrToSQL(it.FieldByName("CRCREDITOLOCAL").AsString()) +
                    " and SEQUENCIA = " + QString::number(it.FieldByName("CRCREDITOSEQUENCIA").AsInteger())));
            if (titulos == 0) {
                MostraAviso("Produto \"" + it.FieldByName("CODIGOPRODUTO").AsString() + " - " +
                            it.FieldByName("DESCRICAO").AsString() + "\" do documento \"" + documento +
                            "\" gerou Crédito de devolução.\nO crédito foi utilizado e por isso o item não será importado!");
                continue;
            }
        }
        // The conditions run from left to right: the mark is read only when the rule is on, and
        // the user is checked only for an item that already carries an order number.
        if (regra.soNaoImportados && !dm.CarregaDado("VECODIGOIMPORTADO", "ACEM14IT", chaveItem).trimmed().isEmpty() &&
            !UsuarioMestre())
            continue;
        const QDate referencia = DataReferencia(it, regra.emissaoDoDocumento);
        // Has to come before the insert, which makes this count non-zero. For two items of
        // document 123, series 1, without references of their own, the first finds 0 and writes
        // the line, the second finds 1 and does not.
        if (dm.CarregaNumero("count(*)", "AVEC85IT",
                             "where NUMERO_PEDIDO = " + StrToSQL(pedido) + " and VEITREFERENCIADOCUMENTO = " +
                                 StrToSQL(documento) + " and VEITREFERENCIASERIE = " + StrToSQL(it.FieldByName("SERIE").AsString())) == 0)
            AnotaReferencia(v, pedido, documento, referencia);
        // An item that already refers to another document passes that reference on; otherwise the
        // entry item itself becomes the reference. If an item of entry 123 refers to document 77,
        // the order item gets 77, and without such a reference it gets 123.
        const bool referenciaPropria = !it.FieldByName("MEITREFERENCIADOCUMENTO").AsString().trimmed().isEmpty();
        const QString local = localOperacao.isEmpty() ? it.FieldByName("LECODIGO").AsString() : localOperacao;
        // one item is one unit: its row, its observation lines and its mark, or none of them
        dm.UmaUnidade("SP_IMPORTAENTRADAPEDIDO", [&] {
            db::Query& q = dm.quExec;
            q.Close();
            // Product, quantity, unit, prices, discount and ICMS are copied inside the database
            // from the entry row; the parameters bring only what the order or the rules decide.
            // The where clause names the full item key, so one item yields at most one row.
            q.SetSQLText(
                "insert into AVEC85IT (COD, CODIGO, DATA_EMISSAO, DESCONTO, ICMS, IPI, LECODIGO, NUMERO_PEDIDO, QUANTIDADE, "
                "TOTAL_UNIT, VALOR, VEITREFERENCIADOCUMENTO, VEITREFERENCIASERIE, VEITREFERENCIALOCAL, "
                "VEITREFERENCIASEQUENCIA, VEITREFERENCIACLCODIGO, VEITREFERENCIAOFCODIGO, VEITCHAVEREFERENTE, VEITUNIDADE) "
                "select :COD, It.CODIGOPRODUTO, :EMISSAO, It.DESCONTOPRODUTO, It.ICMS_ITEM, :IPI, :LOCAL, :PEDIDO, "
                "It.QUNATIDADEPRODUTO, It.VALOR_TOTAL_UNIT, It.VALOR_UNITARIOPRODUTO, :RDOC, :RSERIE, :RLOCAL, :RSEQ, "
                ":RCLI, :ROP, :CHAVE, It.UNIDADE_MEDIDA from ACEM14IT It where It.DOCUMENTO = :DOC and It.SERIE = :SERIE "
                "and It.COD_OP = :OP and It.MELOCAL = :FILIAL and It.COD_CLI = :CLI and It.SEQUENCIA = :SEQ");
            q.ParamByName("COD").SetAsInteger(codigo);
            q.ParamByName("EMISSAO").SetAsDate(regra.emissaoDoDocumento ? referencia : it.FieldByName("DATA").AsDateTime().date());
            q.ParamByName("IPI").SetAsFloat(regra.semIPI ? 0 : it.FieldByName("IPI_ITEM").AsFloat());
            q.ParamByName("LOCAL").SetAsString(local);
            q.ParamByName("PEDIDO").SetAsString(pedido);
            // The six reference values are taken together from one source or the other; mixing
            // them would point to an item that does not exist.
            if (referenciaPropria) {
                q.ParamByName("RDOC").SetAsString(it.FieldByName("MEITREFERENCIADOCUMENTO").AsString());
                q.ParamByName("RSERIE").SetAsString(it.FieldByName("MEITREFERENCIASERIE").AsString());
                q.ParamByName("RLOCAL").SetAsString(it.FieldByName("MEITREFERENCIALOCAL").AsString());
                q.ParamByName("RSEQ").SetAsInteger(it.FieldByName("MEITREFERENCIASEQUENCIA").AsInteger());
                q.ParamByName("RCLI").SetAsString(it.FieldByName("MEITREFERENCIACLCODIGO").AsString());
                q.ParamByName("ROP").SetAsString(it.FieldByName("MEITREFERENCIAOFCODIGO").AsString());
            } else {
                q.ParamByName("RDOC").SetAsString(documento);
                q.ParamByName("RSERIE").SetAsString(it.FieldByName("SERIE").AsString());
                q.ParamByName("RLOCAL").SetAsString(it.FieldByName("MELOCAL").AsString());
                q.ParamByName("RSEQ").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
                q.ParamByName("RCLI").SetAsString(it.FieldByName("COD_CLI").AsString());
                q.ParamByName("ROP").SetAsString(it.FieldByName("COD_OP").AsString());
            }
            q.ParamByName("CHAVE").SetAsString(regra.emissaoDoDocumento ? it.FieldByName("MENFEIDNOTA").AsString() : QString());
            q.ParamByName("DOC").SetAsInteger(it.FieldByName("DOCUMENTO").AsInteger());
            q.ParamByName("SERIE").SetAsString(it.FieldByName("SERIE").AsString());
            q.ParamByName("OP").SetAsString(it.FieldByName("COD_OP").AsString());
            q.ParamByName("FILIAL").SetAsString(it.FieldByName("MELOCAL").AsString());
            q.ParamByName("CLI").SetAsString(it.FieldByName("COD_CLI").AsString());
            q.ParamByName("SEQ").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
            t(GetSQLtextComParametros(q));
            q.ExecSQL();
            q.Close();
            // Copies the item's observation lines from owner kind 'M' to 'V', with the order
            // number as key and the new item code as sequence: lines of entry sequence 3 become
            // lines of order item 8 when `codigo` is 8. An item without lines inserts nothing.
            q.SetSQLText("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select :PEDIDO, 'V', :COD, OBTEXTO "
                         "from AUGC70OB where OBID = 'M' and OBSEQUENCIA = :SEQ and OBCODIGO = :CHAVE");
            q.ParamByName("PEDIDO").SetAsString(pedido);
            q.ParamByName("COD").SetAsInteger(codigo);
            q.ParamByName("SEQ").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
            q.ParamByName("CHAVE").SetAsString(ChaveObservacaoItem(it));
            q.ExecSQL();
            // A failed mark answers false rather than throwing, so it is turned into an exception
            // here; otherwise the unit would end normally with an item imported but not marked.
            if (!dm.UpdateCampo("ACEM14IT", "VECODIGOIMPORTADO", pedido, chaveItem))
                throw db::EAbort();
        });
        // Reached only after the unit has succeeded. Skipped items do not advance the code, so
        // with a highest code of 7 the imported ones get 8, 9 and so on without gaps.
        ++importados;
        ++codigo;
    }
    quAux.First();
    // The rows were inserted by SQL, behind the order's datasets, so the order is loaded again to
    // show them.
    v.CarregaPedidoVenda(pedido);
    MostraAviso("Operação efetuada com sucesso!\nItens Importados: " + QString::number(importados));
}

// Appends the current entry item to the document open in the fiscal module. The new row takes its
// key from that document's header, the remaining columns from the entry item, and points back to
// the entry through the reference columns.
void TfmPesquisaDocumentosEntrada::ImportarItemDevolucaoCorrente()
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.ImportarItemDevolucaoCorrente]");
    if (GradeDocumentos().hasFocus() || !ItensVisiveis())
        MostraAviso("Para importar para devolução corrente é necessário selecionar itens individualmente!", true);
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    TdmFiscal& f = *dmFiscal();
    db::Query& cab = f.quMov;
    db::Query& itens = f.quMovItem;
    const db::Query& it = quAux;
    // the document's own key: never the entry item's
    static const QStringList chave{"DOCUMENTO", "SERIE", "COD_OP", "COD_CLI", "MELOCAL", "SEQUENCIA"};
    itens.Append();
    // The key comes from the header, so the item belongs to the open document; its sequence is a
    // new one for that document and not the entry's.
    itens.FieldByName("DOCUMENTO").SetValue(cab.FieldByName("DOCUMENTO").AsVariant());
    itens.FieldByName("VENDEDOR").SetAsString(cab.FieldByName("VENDEDOR_DOC").AsString());
    itens.FieldByName("COD_OP").SetAsString(cab.FieldByName("OPERACAO_DOC").AsString());
    itens.FieldByName("COD_CLI").SetAsString(cab.FieldByName("COD_CLI").AsString());
    itens.FieldByName("SERIE").SetAsString(cab.FieldByName("SERIE_DOC").AsString());
    itens.FieldByName("MELOCAL").SetAsString(cab.FieldByName("LOCAL_DOC").AsString());
    itens.FieldByName("SEQUENCIA").SetAsInteger(f.RetornaSequenciaDocumentoAtual());
    itens.FieldByName("DATA").SetValue(cab.FieldByName("DATA").AsVariant());
    itens.FieldByName("CODIGOPRODUTO").SetAsString(it.FieldByName("CODIGOPRODUTO").AsString());
    itens.FieldByName("HORAMOVIMENTO").SetAsDateTime(QDateTime::currentDateTime());
    // Copies the columns both datasets have by the same name. Required columns, those that are not
    // stored data, the key and the product are left alone, so values set above survive. A column
    // added to both queries later is copied without a change here.
    for (const QString& nome : itens.FieldNames()) {
        db::Field* destino = itens.FindField(nome);
        const db::Field* origem = it.FindField(nome);
        if (!destino || !origem || destino->Required || destino->Kind != db::FieldKind::fkData ||
            chave.contains(nome.toUpper()) || nome.compare("CODIGOPRODUTO", Qt::CaseInsensitive) == 0)
            continue;
        try {
            destino->SetValue(origem->AsVariant());
        } catch (const std::exception&) {
            // a column whose copy fails is skipped
        }
    }
    // Quantity and unit price are set explicitly because the loop passes over them if they are
    // required columns.
    itens.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(it.FieldByName("QUNATIDADEPRODUTO").AsFloat());
    itens.FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(it.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat());
    // From here on the assignments have to follow the loop, which may have brought the entry's own
    // CFOP and references: the CFOP becomes the open document's operation.
    itens.FieldByName("MEITCFOP").SetAsString(cab.FieldByName("OPERACAO_DOC").AsString());
    // The reference is the entry item itself, even when that item refers to a further document,
    // unlike the order import. Sequence 2 of entry 123 gives reference 123 and sequence 2,
    // whatever sequence the new row has.
    itens.FieldByName("MEITREFERENCIADOCUMENTO").SetAsString(NumeroDocumento(it.FieldByName("DOCUMENTO").AsString()));
    itens.FieldByName("MEITREFERENCIACLCODIGO").SetAsString(it.FieldByName("COD_CLI").AsString());
    itens.FieldByName("MEITREFERENCIALOCAL").SetAsString(it.FieldByName("MELOCAL").AsString());
    itens.FieldByName("MEITREFERENCIAOFCODIGO").SetAsString(it.FieldByName("COD_OP").AsString());
    itens.FieldByName("MEITREFERENCIASEQUENCIA").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
    itens.FieldByName("MEITREFERENCIASERIE").SetAsString(it.FieldByName("SERIE").AsString());
    itens.FieldByName("MEITCHAVEREFERENTE").SetAsString(it.FieldByName("MENFEIDNOTA").AsString());
    // posted without the item rule, which is attached again whatever happens
    auto regra = std::move(itens.BeforePost);
    // A moved-from handler has no defined content, so it is emptied explicitly before the post.
    itens.BeforePost = nullptr;
    try {
        itens.Post();
    } catch (...) {
        // The rule is put back first, so it is in place even if Cancel fails; then the pending row
        // is dropped and the error goes on to the caller.
        itens.BeforePost = std::move(regra);
        if (itens.State() != db::DataSetState::dsBrowse)
            itens.Cancel();
        throw;
    }
    itens.BeforePost = std::move(regra);
    MostraAviso("Operação efetuada com sucesso!");
}

// Copies the items of the current document of quConsulta to the open purchase order and answers
// how many were added. It borrows the fiscal module's item dataset, so whatever that held is
// replaced and the dataset is closed at the end.
int TfmPesquisaDocumentosEntrada::OCImportaDocumentoCorrente()
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.OCImportaDocumentoCorrente]");
    TdmFiscal& f = *dmFiscal();
    db::Query& itens = f.quMovItem;
    db::Query& compra = dmCompras()->quCompraItem;
    int total = 0;
    ui::BusyCursor ampulheta;
    itens.DisableControls();
    compra.DisableControls();
    // Runs on return and on exceptions alike: both datasets show their changes again and the
    // borrowed one is closed, so the loaded entry items do not stay behind in the fiscal module.
    struct Restaura {
        db::Query& itens;
        db::Query& compra;
        ~Restaura()
        {
            compra.EnableControls();
            itens.EnableControls();
            itens.Close();
        }
    } restaura{itens, compra};
    itens.Close();
    f.CarregaDocumentoItem(NumeroDocumento(quConsulta.FieldByName("DOCUMENTO").AsString()),
                           quConsulta.FieldByName("COD_CLI").AsString(), quConsulta.FieldByName("SERIE_DOC").AsString(),
                           quConsulta.FieldByName("OPERACAO_DOC").AsString(), quConsulta.FieldByName("LOCAL_DOC").AsString(),
                           false);
    // Starts from the row where the load leaves the cursor. A load that leaves the dataset closed
    // or without rows gives 0.
    for (; itens.Active() && !itens.Eof(); itens.Next()) {
        // Each item is a row of its own, posted at once; equal products are not merged. The
        // order's key is not set in this method.
        compra.Append();
        compra.FieldByName("CODIGO").SetAsString(itens.FieldByName("CODIGOPRODUTO").AsString());
        compra.FieldByName("OBSERVACAO").SetAsString(itens.FieldByName("OBSERVACAO_PRODUTO").AsString());
        compra.FieldByName("QUANTIDADE").SetAsFloat(itens.FieldByName("QUNATIDADEPRODUTO").AsFloat());
        compra.FieldByName("VALOR_UNITARIO").SetAsFloat(itens.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat());
        compra.FieldByName("DESCONTO").SetAsFloat(itens.FieldByName("DESCONTOPRODUTO").AsFloat());
        compra.FieldByName("ICMS").SetAsFloat(itens.FieldByName("ICMS_ITEM").AsFloat());
        compra.FieldByName("IPI").SetAsFloat(itens.FieldByName("IPI_ITEM").AsFloat());
        compra.FieldByName("OCITCFOP").SetAsString(itens.FieldByName("MEITCFOP").AsString());
        compra.FieldByName("LECODIGO").SetAsString(itens.FieldByName("LECODIGO").AsString());
        compra.FieldByName("OCITNUMEROSERIE").SetAsString(itens.FieldByName("MEITNUMEROSERIE").AsString());
        compra.Post();
        ++total;
    }
    return total;
}

// Runs the import for the selected documents and adds up the answers: documents with 3 and 2 items
// report 5. A closed search or documents without items end in the message that nothing was
// imported.
void TfmPesquisaDocumentosEntrada::miImportarOrdemCompraClick()
{
    int total = 0;
    if (quConsulta.Active())
        PercorreSelecionados(GradeDocumentos(), quConsulta, [&] { total += OCImportaDocumentoCorrente(); });
    if (total == 0)
        MostraAviso("Nenhum item importado!");
    else
        MostraAviso("Operação efetuada com sucesso!\nForam importados " + QString::number(total) + " itens.");
}

// Writes the current item to the caller's dataset under the column names the caller gave. The
// names count by position: product, quantity, then document, series, branch and sequence of the
// item's own reference, not the entry's key. The dataset has to be open, and camposImportacao
// needs six names, which both callers check first.
void TfmPesquisaDocumentosEntrada::AnexaItem(db::DataSet& d)
{
    d.Append();
    d.FieldByName(camposImportacao[0]).SetAsString(quAux.FieldByName("CODIGOPRODUTO").AsString());
    d.FieldByName(camposImportacao[1]).SetAsFloat(quAux.FieldByName("QUNATIDADEPRODUTO").AsFloat());
    d.FieldByName(camposImportacao[2]).SetAsString(quAux.FieldByName("MEITREFERENCIADOCUMENTO").AsString());
    d.FieldByName(camposImportacao[3]).SetAsString(quAux.FieldByName("MEITREFERENCIASERIE").AsString());
    d.FieldByName(camposImportacao[4]).SetAsString(quAux.FieldByName("MEITREFERENCIALOCAL").AsString());
    d.FieldByName(camposImportacao[5]).SetAsInteger(quAux.FieldByName("MEITREFERENCIASEQUENCIA").AsInteger());
    d.Post();
}

void TfmPesquisaDocumentosEntrada::miImportarItemClick()
{
    if (!ItensVisiveis())
        MostraAviso("Selecione um Produto!", true);
    // Without a destination or its six names there is nothing to write to, and the command ends
    // silently. The size test protects the fixed positions 0 to 5 in AnexaItem.
    if (!quAux.Active() || quAux.IsEmpty() || !dsImportacao || camposImportacao.size() < 6)
        return;
    AnexaItem(*dsImportacao);
}

void TfmPesquisaDocumentosEntrada::miImportarTodosItensClick()
{
    if (!quAux.Active() || !dsImportacao || camposImportacao.size() < 6)
        return;
    // Any answer other than "Sim" leaves the destination untouched.
    if (MostraPergunta("Tem certeza de que deseja importar todos itens?", {"Sim", "Não"}) != "Sim")
        return;
    ui::BusyCursor ampulheta;
    quAux.DisableControls();
    struct Religa {
        db::Query& q;
        ~Religa() { q.EnableControls(); }
    } religa{quAux};
    // Takes the whole list, whatever is selected in the grid. An empty list simply adds nothing.
    // An error stops the loop, and items already posted stay in the destination.
    for (quAux.First(); !quAux.Eof(); quAux.Next())
        AnexaItem(*dsImportacao);
}

void TfmPesquisaDocumentosEntrada::miGerarCreditoClick()
{
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    const db::Query& it = quAux;
    // Reads the items again once the credit call has ended, whether it returned or threw. It is
    // declared after the empty check, so a command without a current item does not reopen
    // anything.
    struct Reabre {
        TfmPesquisaDocumentosEntrada& j;
        ~Reabre() { j.ReabreItens(); }
    } reabre{*this};
    // The values are taken from the current row before the call starts, and the guard reopens the
    // list only after it, so the row cannot change in between.
    dmFiscal()->NFGerarCreditoItem(NumeroDocumento(it.FieldByName("DOCUMENTO").AsString()),
                                   it.FieldByName("SERIE").AsString(), it.FieldByName("MELOCAL").AsString(),
                                   it.FieldByName("COD_OP").AsString(), it.FieldByName("COD_CLI").AsString(),
                                   it.FieldByName("SEQUENCIA").AsInteger(), it.FieldByName("VALOR_TOTAL_UNIT").AsFloat());
}

void TfmPesquisaDocumentosEntrada::miGerarDevolucaoClick()
{
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    const db::Query& it = quAux;
    // The same guard as in the credit command: the items are read again after the return call, on
    // success or error.
    struct Reabre {
        TfmPesquisaDocumentosEntrada& j;
        ~Reabre() { j.ReabreItens(); }
    } reabre{*this};
    // The last seven values are all plain numbers, so a swap would compile unnoticed: quantity,
    // unit price, discount, total, IPI, ICMS and cost, in that order. Unlike the credit call, the
    // product comes first and the unit of measure follows the customer.
    dmFiscal()->NFGerarDevolucaoItem(
        it.FieldByName("CODIGOPRODUTO").AsString(), NumeroDocumento(it.FieldByName("DOCUMENTO").AsString()),
        it.FieldByName("SERIE").AsString(), it.FieldByName("MELOCAL").AsString(), it.FieldByName("COD_OP").AsString(),
        it.FieldByName("COD_CLI").AsString(), it.FieldByName("UNIDADE_MEDIDA").AsString(),
        it.FieldByName("SEQUENCIA").AsInteger(), it.FieldByName("QUNATIDADEPRODUTO").AsFloat(),
        it.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat(), it.FieldByName("DESCONTOPRODUTO").AsFloat(),
        it.FieldByName("VALOR_TOTAL_UNIT").AsFloat(), it.FieldByName("IPI_ITEM").AsFloat(),
        it.FieldByName("ICMS_ITEM").AsFloat(), it.FieldByName("PCO_CUSTO").AsFloat());
}
