// Imports into the open order: the return of an entry document, the items of an exit document and a base
// order, each copying items by one statement with the values bound.
#include "sales/uVendasImportacao.h"
#include "sales/uProdutoImportarMovimento.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "search/uPesquisaVendas.h"
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>

namespace importacaovendas {

using vendas::NumeroDe;
using vendas::TextoDe;

// Brings items, remarks and header values from other documents or orders into the order open in
// dmVendas. The import routines follow one path: the user picks a source, pending edits are saved,
// rows are copied by SQL straight into the tables, and the datasets are reloaded to show them. The
// two document imports share their copy helpers and finish in Conclui, while the base order import
// copies field by field and item by item. The order must be saved and its next sequence read
// before any row is inserted, because the statements see the tables and not the edits on screen.
TdmVendas& VImp() { return *dmVendas(); }
TdmGlobal& DmImp() { return *dmGlobal; }

// The picker's document, its number trimmed; false when cancelled or none was chosen.
bool EscolheDocumento(const std::function<bool(DocumentoSelecionado&)>& rotina, const QString& nome,
                      DocumentoSelecionado& d)
{
    if (!ChamaServicoVendas(rotina, nome, d))
        return false;
    // Trimmed before the test, so a number of blanks counts as nothing chosen; the trimmed text
    // also goes into the remarks key and the delivery text.
    d.numero = d.numero.trimmed();
    return !d.numero.isEmpty();
}

QString Numero() { return VImp().quVenda.FieldByName("NUMERO_PEDIDO").AsString(); }

// Writes pending edits to the tables, items before header. The item dataset may be closed, hence
// the extra test on it.
void SalvaPedido()
{
    TdmVendas& v = VImp();
    if (v.quVendaItem.Active() && vendas::EmEdicao(v.quVendaItem))
        DmImp().SalvarAlteracoes(v.quVendaItem);
    if (vendas::EmEdicao(v.quVenda))
        DmImp().SalvarAlteracoes(v.quVenda);
}

void EditaPedido()
{
    // Edit is called from browse state only; a dataset already in insert or edit keeps its state
    // and its pending values.
    if (VImp().quVenda.State() == db::DataSetState::dsBrowse)
        VImp().quVenda.Edit();
}

// The document's items into the order from sequence start + their own; with the printed quantity for a return.
void CopiaItensDocumento(const DocumentoSelecionado& d, const QString& pedido, int inicio, bool impressa)
{
    // This list and the select list below pair up by position, so a column added to one needs its
    // counterpart at the same place in the other; the printed quantity is appended to both at the
    // end.
    const QString colunas = "COD, CODIGO, DATA_EMISSAO, DESCONTO, ICMS, IPI, LECODIGO, NUMERO_PEDIDO, QUANTIDADE, TOTAL_UNIT, VALOR, VEITREFERENCIADOCUMENTO, VEITREFERENCIASERIE";
    // the reference keeps the document number in its six-digit text, as every reference column does
    const QString origem = "cast(? as integer) + SEQUENCIA, CODIGOPRODUTO, DATA, DESCONTOPRODUTO, ICMS_ITEM, IPI_ITEM, "
                           "LECODIGO, cast(? as varchar(20)), QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, "
                           "VALOR_UNITARIOPRODUTO, " + chaves::SQLTextoDocumento("DOCUMENTO") + ", SERIE";
    // The values follow the order of the question marks in the text: the start and the order
    // number stand in the select list and come first, then the five parts of the document key.
    vendas::Executa(DmImp(),
                    "insert into AVEC85IT (" + colunas + (impressa ? ", VEQUANTIDADEIMPRESSA" : "") + ") select " +
                        origem + (impressa ? ", MEITQUANTIDADEIMPRESSA" : "") +
                        " from ACEM14IT where DOCUMENTO = ? and SERIE = ? and MELOCAL = ? and COD_OP = ? and COD_CLI = ?",
                    {inicio, pedido, d.numero.toInt(), d.serie, d.filial, d.operacao.toInt(), d.parceiro});
}

// The document's additional remarks become the order's, kind "V", from the same start.
void CopiaObservacoesDocumento(const DocumentoSelecionado& d, const QString& pedido, int inicio)
{
    // The remarks are keyed by one joined text, with the branch ahead of the number, unlike the
    // separate key columns of the items. The parts must keep this order, or the select finds no
    // rows and nothing is copied.
    const QString codigo = d.filial + d.numero + d.serie + d.operacao + d.parceiro;
    // The casts give the two parameters of the select list a type, which the database cannot infer
    // there as it does in a comparison with a column.
    vendas::Executa(DmImp(),
                    "insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select cast(? as varchar(20)), 'V', "
                    "cast(? as integer) + OBSEQUENCIA, OBTEXTO from AUGC70OB where OBID = 'M' and OBCODIGO = ?",
                    {pedido, inicio, codigo});
}

QString DataCurta(const QDateTime& d) { return QLocale().toString(d.date(), QLocale::ShortFormat); }

// Shared ending of the two document imports. The order is reloaded first so that the totals are
// worked out after the copied rows are in the tables, and the header is posted before the commit
// so that it is part of it.
void Conclui(const QString& entregue)
{
    TdmVendas& v = VImp();
    const QString pedido = Numero();
    v.CarregaPedidoVenda(pedido);
    EditaPedido();
    v.quVenda.FieldByName("ENTREGUE").SetAsString(entregue);
    v.PedidoVendaAtualizarTotalizador();
    v.quVenda.Post();
    DmImp().ConfirmaRetendo();
    // The partners module may not exist, in which case its customer query is left alone.
    if (TdmParceiros* p = dmParceiros)
        p->AbrequClienteConsulta();
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

} // namespace importacaovendas

using namespace importacaovendas;

int InicioSequenciaImportacao(const QString& pedido)
{
    // An order without items gives null and starts at 1. With a highest COD of 5 the start is 6,
    // and a document item of SEQUENCIA 1 is stored as COD 7, above the existing ones.
    const QVariant maior = vendas::Valor(DmImp(), "select max(COD) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido});
    return maior.isNull() ? 1 : maior.toInt() + 1;
}

void sbSaldoClick()
{
    TraceScope t("[TfmVendas.sbSaldoClick]");
    // The answer comes back as the caption of the button and is compared as text, so a caption
    // changed here must change in its branch too; the order of the buttons is free. An answer
    // matching no branch does nothing.
    const QString r = MostraPergunta(
        QString::fromUtf8("Selecione a opção desejada: \r1) Calcular saldo de Consignação \r2) Selecionar Devolução "
                          "\r3) Importar itens de documento de Entrada\r4) Importar Pedido de Venda base \r5) Importar "
                          "Pedido de Arquivo Texto\r6) Importar documento de Saída\r7) Selecionar Itens Não Entregues "
                          "(Entregas Parciais)"),
        {"3)Itens", "4)Importar", "5)Texto", "6)Saída", QString::fromUtf8("7)Ñ-Entregue"), "1)Consig.",
         QString::fromUtf8("2)Devolução")});
    if (r == "1)Consig.") {
        PVImportaConsignacao();
    } else if (r == QString::fromUtf8("2)Devolução")) {
        PVImportaDevolucao();
    } else if (r == "3)Itens") {
        // The routine receives just the order number, so the header is saved before it is called.
        DmImp().SalvarAlteracoes(VImp().quVenda);
        ChamaServicoVendas(ServicosVendas().SelecionaDocumentoEntradaMultiplaItem,
                           "SelecionaDocumentoEntradaMultiplaItem", Numero());
    } else if (r == "4)Importar") {
        PVImportaPedidoBase();
    } else if (r == "5)Texto") {
        SelecionaArquivoMovimento("PEDIDOVENDA");
    } else if (r == QString::fromUtf8("6)Saída")) {
        PVImportaSaida();
    } else if (r == QString::fromUtf8("7)Ñ-Entregue")) {
        SelecionaVendaItemNaoEntregue(VImp().quVenda.FieldByName("CODIGO_CLIENTE").AsString(),
                                      VImp().quVenda.FieldByName("NOME").AsString());
    }
}

void PVImportaConsignacao()
{
    ChamaServicoVendas(ServicosVendas().TfmVendasSaldo, "TfmVendasSaldo");
}

// Turns an entry document into a return order: customer and operation are settled first, then
// items and remarks are copied, the document is marked as imported and the order's note and
// delivery text record its origin. Cancelling the picker leaves everything untouched.
void PVImportaDevolucao()
{
    TraceScope t("[TfmVendas.PVImportaDevolucao]");
    TdmVendas& v = VImp();
    TdmGlobal& dm = DmImp();
    DocumentoSelecionado d;
    if (!EscolheDocumento(ServicosVendas().SelecionaDocumentoEntrada, "SelecionaDocumentoEntrada", d))
        return;
    // The values stand in the order of the conditions below, and the item update further down
    // relies on the same order under different column names.
    const QVariantList chave{d.numero.toInt(), d.serie, d.filial, d.operacao.toInt(), d.parceiro};
    const QString ondeDocumento =
        " where DOCUMENTO = ? and SERIE_DOC = ? and LOCAL_DOC = ? and OPERACAO_DOC = ? and COD_CLI = ?";
    // A repeated import is stopped only when the setting is "I", the user is not the master user
    // and the document already carries an order number in VECODIGOIMPORTADO, which this routine
    // writes further down.
    if (dm.ParamEmpresa("PVIMPORTAENTRADA") == "I" && !UsuarioMestre() &&
        !TextoDe(vendas::Valor(dm, "select VECODIGOIMPORTADO from ACEM1401" + ondeDocumento, chave)).trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Documento já importado!"), true);
    EditaPedido();
    db::Field& cliente = v.quVenda.FieldByName("CODIGO_CLIENTE");
    if (MostraPergunta("Deseja Preencher Fornecedor?", {"Sim", QString::fromUtf8("Não")}) == "Sim") {
        vendas::Desligado<std::function<void(db::Field&)>> regra(cliente.OnValidate);
        // The supplier is matched to a customer by tax number. Without a number or a match a
        // customer is made from the supplier, and if that gives no code either, the order keeps
        // the customer it had.
        const QString cnpj =
            TextoDe(vendas::Valor(dm, "select FCNPJ_CIC from AUGC0501 where FCOD = ?", {d.parceiro})).trimmed();
        QString codigo;
        if (!cnpj.isEmpty())
            codigo = TextoDe(vendas::Valor(dm, "select first 1 CODIGO_CLIENTE from AUGC0301 where CGC_CNPJ = ?", {cnpj}));
        if (codigo.isEmpty() && dmParceiros)
            codigo = dmParceiros->TransformaFornecedorEmCliente(d.parceiro, true, false, true);
        if (!codigo.isEmpty())
            cliente.SetAsString(codigo);
    }
    // An operation already of kind "9" is kept; any other is replaced by a code of that kind from
    // the operations table.
    if (v.TipoOperacao(v.quVenda.FieldByName("OPERACAO").AsString()) != "9")
        v.quVenda.FieldByName("OPERACAO").SetAsString(
            TextoDe(vendas::Valor(dm, "select first 1 COD_OP from AFVC0901 where TIPO_OP = ?", {"9"})));
    SalvaPedido();
    const QString pedido = Numero();
    // Read once, before the items go in, and used for items and remarks alike; read again after
    // the copy it would give a higher number and the two would no longer share an offset.
    const int inicio = InicioSequenciaImportacao(pedido);
    CopiaItensDocumento(d, pedido, inicio, true);
    CopiaObservacoesDocumento(d, pedido, inicio);
    v.CarregaPedidoVenda(pedido);
    QString extra;
    const double ipi = NumeroDe(vendas::Valor(dm, "select TOTAL_IPI from ACEM1401" + ondeDocumento, chave));
    const double icms = NumeroDe(vendas::Valor(dm, "select TOTAL_ICMS from ACEM1401" + ondeDocumento, chave));
    // Each tax is mentioned in the note only when its total is above zero.
    if (ipi > 0)
        extra += " Val.IPI:" + vendas::TextoMoeda(ipi);
    if (icms > 0)
        extra += " Val.ICMS:" + vendas::TextoMoeda(icms);
    // The order number is put ahead of the key because the set clause comes before the conditions.
    vendas::Executa(dm, "update ACEM1401 set VECODIGOIMPORTADO = ?" + ondeDocumento, QVariantList{pedido} + chave);
    vendas::Executa(dm,
                    "update ACEM14IT set VECODIGOIMPORTADO = ? where DOCUMENTO = ? and SERIE = ? and MELOCAL = ? and "
                    "COD_OP = ? and COD_CLI = ?",
                    QVariantList{pedido} + chave);
    const QString texto = QString::fromUtf8("Devolução Documento: ") + d.numero + QString::fromUtf8(" Série: ") +
                          d.serie + " Data: " + DataCurta(d.data) + extra;
    db::Query& obs = v.quVendaObs;
    // Closed and reopened so that the query runs with this order's number as its parameter.
    obs.Close();
    obs.ParamByName("veCodigo").SetAsString(pedido);
    obs.Open();
    if (obs.IsEmpty()) {
        obs.Append();
        obs.FieldByName("VECODIGO").SetAsString(pedido);
        obs.FieldByName("VOTEXTO").SetAsString(texto);
    } else {
        obs.Edit();
        // An existing note is kept and the return's text goes on a new line after it; an empty one
        // is simply filled.
        const QString atual = obs.FieldByName("VOTEXTO").AsString();
        obs.FieldByName("VOTEXTO").SetAsString(atual.isEmpty() ? texto : atual + "\r" + texto);
    }
    obs.Post();
    obs.Close();
    Conclui(QString::fromUtf8("Devolução Doc.-Série-Data:") + d.numero + "-" + d.serie + "-" + DataCurta(d.data));
}

// Lighter than the return: the printed quantity is not copied, customer and operation stay as they
// are, and the source document is not marked, so it can be imported again.
void PVImportaSaida()
{
    TraceScope t("[TfmVendas.PVImportaSaida]");
    DocumentoSelecionado d;
    if (!EscolheDocumento(ServicosVendas().SelecionaDocumentoSaida, "SelecionaDocumentoSaida", d))
        return;
    SalvaPedido();
    const QString pedido = Numero();
    const int inicio = InicioSequenciaImportacao(pedido);
    CopiaItensDocumento(d, pedido, inicio, false);
    // Remarks are secondary here: a failure to copy them is logged and the import still completes
    // with its items.
    try {
        CopiaObservacoesDocumento(d, pedido, inicio);
    } catch (const std::exception& e) {
        Log(t.Tag(), QString("Observações não copiadas: ") + e.what());
    }
    Conclui(QString::fromUtf8("Importado Doc.-Série-Dt.:") + d.numero + "-" + d.serie + "-" + DataCurta(d.data));
}

void PVImportaPedidoBase()
{
    TraceScope t("[TfmVendas.PVImportaPedidoBase]");
    TdmVendas& v = VImp();
    TdmGlobal& dm = DmImp();
    QString base;
    // Cancelling and a blank number both end the import before anything is changed.
    if (!SelecionaVenda(base) || base.trimmed().isEmpty())
        return;
    // Left empty, this list means that all items of the base order are imported.
    QStringList selecionados;
    if (MostraPergunta("Deseja selecionar os produtos individualmente a importar?", {"Sim", QString::fromUtf8("Não")}) ==
        "Sim") {
        QString itens;
        RetornaItemSelecionado(base, itens);
        // The selection arrives as quoted numbers parted by commas: "'3', '7'" becomes 3 and 7.
        for (const QString& s : itens.split(',', Qt::SkipEmptyParts))
            selecionados << QString::number(s.trimmed().remove('\'').toInt());
        if (selecionados.isEmpty())
            MostraErro(QString::fromUtf8("Não foram selecionados itens!"));
    }
    const QString pedido = Numero();
    {
        db::Query origem(&dm.Database1, &dm.IBTransaction1, "quPedidoBase");
        vendas::Abre(origem, "select * from AVEC8501 where NUMERO_PEDIDO = ?", {base});
        // These columns keep the order's own values, so it does not take over the base order's
        // number, issue date or printed mark.
        const QStringList fora{"NUMERO_PEDIDO", "DATA_EMISSAO", "IMPRESSO_NF", "AUX2"};
        if (!origem.IsEmpty())
            for (int i = 0; i < origem.FieldCount(); ++i) {
                const db::Field& f = origem.Fields(i);
                db::Field* destino = v.quVenda.FindField(f.FieldName);
                // A null in the base order does not erase what the order already holds, and
                // read-only or non-data fields are passed over since they cannot be stored.
                if (!destino || f.IsNull() || fora.contains(f.FieldName.toUpper()) || destino->ReadOnly ||
                    destino->Kind != db::FieldKind::fkData)
                    continue;
                try {
                    EditaPedido();
                    // An abort is caught first and stops the whole import; any other failure costs
                    // just this column, which is logged before the loop goes on.
                    destino->SetValue(f.Value());
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    Log(t.Tag(), "Coluna " + f.FieldName + " não copiada: " + e.what());
                }
            }
    }
    EditaPedido();
    // Set after the loop because both columns may have been copied from the base order: delivery
    // becomes today at midnight and the operation "00000".
    v.quVenda.FieldByName("DATA_ENTREGA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    v.quVenda.FieldByName("OPERACAO").SetAsString("00000");
    DmImp().SalvarAlteracoes(v.quVenda);
    const QString observacao =
        TextoDe(vendas::Valor(dm, "select first 1 VOTEXTO from AVEC85VO where VECODIGO = ?", {base}));
    // An empty base note leaves the order's note alone; otherwise it replaces the existing text,
    // where the return import appends to it.
    if (!observacao.isEmpty()) {
        db::Query& obs = v.quVendaObs;
        obs.Close();
        obs.ParamByName("veCodigo").SetAsString(pedido);
        obs.Open();
        if (obs.IsEmpty()) {
            obs.Append();
            obs.FieldByName("VECODIGO").SetAsString(pedido);
        } else {
            obs.Edit();
        }
        obs.FieldByName("VOTEXTO").SetAsString(observacao);
        obs.Post();
        obs.Close();
    }
    // the base order's sequence when the order is empty, else the order's next free ones
    const QVariant maior = vendas::Valor(dm, "select max(COD) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido});
    db::Query itens(&dm.Database1, &dm.IBTransaction1, "quItensPedidoBase");
    QString condicao;
    QVariantList valores{base};
    // Builds one placeholder per selected item with the values in step: items 3 and 7 of base B
    // give "and COD in (?, ?)" with the values B, 3, 7. Without a selection the condition stays
    // empty.
    for (const QString& s : selecionados) {
        condicao += condicao.isEmpty() ? " and COD in (?" : ", ?";
        valores << s.toInt();
    }
    if (!condicao.isEmpty())
        condicao += ")";
    // Sorted by COD so that renumbered items keep the sequence they had in the base order.
    vendas::Abre(itens, "select COD from AVEC85IT where NUMERO_PEDIDO = ?" + condicao + " order by COD", valores);
    int proximo = maior.isNull() ? 0 : maior.toInt();
    for (; !itens.Eof(); itens.Next()) {
        const int cod = itens.FieldByName("COD").AsInteger();
        // An order without items takes over the base numbers, so 3 and 7 stay 3 and 7; with a
        // highest COD of 5 they become 6 and 7.
        const int novo = maior.isNull() ? cod : ++proximo;
        vendas::Executa(dm,
                        "insert into AVEC85IT (COD, CODIGO, DATA_EMISSAO, DESCONTO, ICMS, IPI, NUMERO_PEDIDO, OBS, "
                        "QUANTIDADE, TOTAL_UNIT, VALOR, MOCODIGO, VEITVALORMOEDA, VEITMOEDACOTACAO, "
                        "VEITMOEDACOTACAODATA, VEITCOMISSAO, VEITCOMISSAOAUX) select cast(? as integer), CODIGO, "
                        "DATA_EMISSAO, DESCONTO, ICMS, IPI, cast(? as varchar(20)), OBS, QUANTIDADE, TOTAL_UNIT, VALOR, "
                        "MOCODIGO, VEITVALORMOEDA, VEITMOEDACOTACAO, VEITMOEDACOTACAODATA, VEITCOMISSAO, "
                        "VEITCOMISSAOAUX from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                        {novo, pedido, base, cod});
    }
    itens.Close();
    // When single items were picked and the base order's operation is "00000", the import moves
    // them: the rows just copied are deleted from the base by the same condition and values. A
    // full import never deletes, and the delete must come after the copy that reads those rows.
    if (!selecionados.isEmpty() &&
        TextoDe(vendas::Valor(dm, "select OPERACAO from AVEC8501 where NUMERO_PEDIDO = ?", {base})).trimmed() ==
            "00000")
        vendas::Executa(dm, "delete from AVEC85IT where NUMERO_PEDIDO = ?" + condicao, valores);
    dm.ConfirmaRetendo();
    // The rows were inserted past the item dataset, so it is loaded again to show them.
    v.CarregaPedidoVendaItem(pedido, dm.ParamEmpresa("PVOCULTAENTREGUE"), {}, true);
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}
