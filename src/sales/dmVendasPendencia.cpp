// Orders written by statements: one order header, its items, the additional observations, the pending
// order of the items a quotation cannot serve from stock, and the balance order of a return.
#include "sales/dmVendas.h"
#include "core/uChaves.h"
#include "sales/dmVendasInterno.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <vector>
#include <QRegularExpressionMatch>
#include <QStringLiteral>
#include <QChar>
#include <QMetaType>

using vendas::Executa;

namespace {

// Orders are written here with direct SQL statements: a numbered header goes into AVEC8501, its
// items into AVEC85IT, and each item insert ends by recomputing the header's totals from the
// stored row. The longer flows (balance of a return, balance after partial invoicing, pending
// order for missing stock) get a header first and then add items, because the item steps look up
// the order by its number. The queries here share dm_.IBTransaction1, apart from the observation
// writer, which uses the transaction handed to it. A failure already shown to the user travels on
// as db::EAbort, and inside a unit it stops the whole flow.
QVariant DataOuNulo(const QDateTime& d)
{
    // a date on or before 01/01/1901 means none
    return d.isValid() && d.date() > QDate(1901, 1, 1) ? QVariant(d) : QVariant();
}

} // namespace

// ---------------------------------------------------------------- header values written back
CabecalhoTotais TdmVendas::CabecalhoGravado(const QString& numero)
{
    // When no order has this number, the struct goes back as constructed, with numero not filled
    // in. The totals computation then receives that unfilled header.
    CabecalhoTotais c;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCabecalhoTotais");
    q.SetSQLText("select OPERACAO, FRETE, TABELA_VENCIMENTO, DESCONTO_GERAL, AUX1, VEVALORDESPESA, VEVALORSUBST, VEPIS, "
                 "VEIR, VEINSS, VECSLL, VECOFINS, VEPESOLIQUIDO, VEPESOBRUTO from AVEC8501 where NUMERO_PEDIDO = :N");
    q.ParamByName("N").SetAsString(numero);
    q.Open();
    if (!q.IsEmpty()) {
        auto num = [&q](const char* n) { return q.FieldByName(n).AsFloat(); };
        c.numero = numero;
        c.operacao = q.FieldByName("OPERACAO").AsString();
        c.frete = q.FieldByName("FRETE").AsString();
        c.tabelaVencimento = q.FieldByName("TABELA_VENCIMENTO").AsString();
        c.descontoGeral = num("DESCONTO_GERAL");
        // AUX1 is the column that holds the header's freight value; FRETE, read above, is a
        // separate text field.
        c.valorFrete = num("AUX1");
        c.valorDespesa = num("VEVALORDESPESA");
        c.valorSubst = num("VEVALORSUBST");
        c.pis = num("VEPIS");
        c.ir = num("VEIR");
        c.inss = num("VEINSS");
        c.csll = num("VECSLL");
        c.cofins = num("VECOFINS");
        c.pesoLiquido = num("VEPESOLIQUIDO");
        c.pesoBruto = num("VEPESOBRUTO");
    }
    q.Close();
    return c;
}

// Recomputes an order's totals from what is stored, not from the open dataset, and writes them
// back in one update. Call it after the order's items or header values have been changed by
// statements, otherwise the header keeps the old sums.
void TdmVendas::AtualizaTotaisGravados(const QString& numero)
{
    const ValoresPedido v = CalculaTotaisPedido(CabecalhoGravado(numero));
    // An empty list would leave "set" with no assignment, which is invalid SQL, so nothing is
    // written.
    if (v.Lista().empty())
        return;
    QStringList atribuicoes;
    QVariantList valores;
    // Column names go into the statement text and values are bound by position, so both lists must
    // grow together. Two pairs A and B give "set A = ?, B = ? where NUMERO_PEDIDO = ?" with three
    // values.
    for (const auto& [coluna, valor] : v.Lista()) {
        atribuicoes << coluna + " = ?";
        valores << valor;
    }
    // The order number is appended last because the where clause holds the last marker.
    valores << numero;
    Executa(dm_, "update AVEC8501 set " + atribuicoes.join(", ") + " where NUMERO_PEDIDO = ?", valores);
}

// ---------------------------------------------------------------- one header
QString TdmVendas::InserirPedidoVenda(const PedidoNovo& p)
{
    // Numbers and inserts one header with zero totals and returns the number it finally got, which
    // may differ from the first one proposed. Failures are shown here and leave as EAbort, so a
    // caller that gets a number back can go on to insert items under it.
    TraceScope t("[TdmGlobal.InserirPedidoVenda]");
    try {
        // the seller is given so that the seller scheme can number the order
        QString numero = ProximoNumeroVendas(p.filial, "0", p.vendedor);
        // Stays a null QVariant, and so NULL in the column, unless NFSE is "S" and the branch's
        // city name is found in AUGC1601. The names are compared in upper case on both sides.
        QVariant cidade;
        if (dm_.ParamEmpresa("NFSE").trimmed().toUpper() == "S") {
            const QString nome = dm_.CarregaDado("CIDADE", "EA", "where CODIGO = " + StrToSQL(p.filial));
            const QString codigo = dm_.CarregaDado("CODIGO", "AUGC1601", "where upper(NOME) = upper(" + StrToSQL(nome) + ")");
            if (!codigo.isEmpty())
                cidade = codigo;
        }
        // Zero means the caller gave no tax condition; the one in the customer's record is used
        // instead.
        int condicao = p.condicaoTributaria;
        if (condicao == 0)
            condicao = dm_.CarregaNumeroInteiro("ORCTCODIGO", "AUGC0301", "where CODIGO_CLIENTE = " + StrToSQL(p.cliente));
        // a number another station's order holds, not committed yet and so unseen by the numbering: the next
        // number of the same scheme, as the order window's save does
        for (int tentativa = 1;; ++tentativa) {
            try {
                // Sixteen markers are matched by position with the sixteen values below. The
                // discount, AUX1, AUX2 and the three totals are literals, so a column added here
                // needs its value inserted at the same position.
                Executa(dm_,
                        "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_VENDEDOR, DATA_EMISSAO, "
                        "DESCONTO_GERAL, OPERACAO, TABELA_VENCIMENTO, CODIG_TRANSPORTADORA, COD_REPRES, AUX1, AUX2, "
                        "VALOR_TOTAL, VALOR_ICMS, VALOR_IPI, BAIXA, VEREFERENCIADOCUMENTO, VEREFERENCIASERIE, VELOCAL, "
                        "DATA_ENTREGA, OPERADOR, VECIDADEPRESTSERV, ORCTCODIGO) values (?, ?, ?, ?, 0, ?, ?, ?, ?, 0, "
                        "'0', 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {numero, p.cliente, p.vendedor, QDate::currentDate(), p.operacao, p.tabela, p.transportadora,
                         p.representante, p.baixa.left(1), p.documento, p.serie, p.filial, DataOuNulo(p.dataEntrega),
                         p.operador, cidade, condicao});
                break;
            } catch (const std::exception& e) {
                const QString seguinte = NumeroSeguinte(numero);
                // Another attempt is made just for a duplicate key that has a next number. The
                // count starts at 1, so with a limit of 3 the third failure is rethrown and no
                // fourth insert runs. The rethrown error reaches the outer handler, which reports
                // it.
                if (!ChaveJaUsada(e) || seguinte.isEmpty() || tentativa >= tentativasNumeracao)
                    throw;
                t("Número " + numero + " já usado: " + seguinte);
                numero = seguinte;
            }
        }
        dm_.ConfirmaRetendo();
        t("Resultado: " + numero);
        return numero;
    } catch (const db::EAbort&) {
        // EAbort passes unchanged, ahead of the general handler, so no second message is shown for
        // it.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InserirPedidoVenda", e);
        MostraAviso(QStringLiteral("Não foi possível inserir Pedido.") + "\n" + TraduzirExcecao(e), true);
        throw db::EAbort();
    }
}

// ---------------------------------------------------------------- items
int TdmVendas::InserirItem(const ItemNovo& i, bool pendencia)
{
    // Common path for order items and pending items; the flag decides which columns, defaults and
    // text lengths apply. It reads the product's rates, optionally overrides them by the
    // operation, inserts the row, then refreshes the order's totals. The return value is the
    // item's COD within the order.
    TraceScope t(pendencia ? "[TdmGlobal.InseriProdutoPendencia]" : "[TdmGlobal.InserirPedidoVendaItem]");
    const QString condicaoProduto = "where CODIGO = " + StrToSQL(i.produto);
    const QString unidade = dm_.CarregaDado("UNIDADE_MEDIDA", "ACEC1101", condicaoProduto);
    // COD together with the order number identifies the row; the extra columns and the item's
    // observations are attached through that pair.
    const int cod = SequenciaVendasItem(i.pedido);
    try {
        db::Query prod(&dm_.Database1, &dm_.IBTransaction1, "quProdutoItem");
        prod.SetSQLText("select PCO_VENDA, AIQ_IPI, PERCENTUAL_ICMS, PRCMV, OFCODIGO from ACEC1101 where CODIGO = :P");
        prod.ParamByName("P").SetAsString(i.produto);
        prod.Open();
        // Either the product's current sale price or the price the caller supplies, as
        // precoProduto says.
        const double valor = i.precoProduto ? prod.FieldByName("PCO_VENDA").AsFloat() : i.preco;
        double icms = prod.FieldByName("PERCENTUAL_ICMS").AsFloat(), ipi = prod.FieldByName("AIQ_IPI").AsFloat();
        const double cmv = prod.FieldByName("PRCMV").AsFloat();
        QString cfop = i.cfop;
        // An order item without a CFOP takes the product's. A pending item keeps what the caller
        // sent, even when it is empty.
        if (!pendencia && cfop.trimmed().isEmpty())
            cfop = prod.FieldByName("OFCODIGO").AsString();
        prod.Close();
        // The operation of the order's header can override the product's tax rates, so the header
        // must already exist. If the join finds no operation, the product's rates stay.
        if (i.taxasOperacao) {
            // read in the caller's transaction: the header may be part of the same unit
            db::Query op(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoItem");
            op.SetSQLText("select op.ASSUME_ICMS_SN, op.VAL_ITEM_IPI, op.ICMS from AVEC8501 ped "
                          "join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("ped.OPERACAO") + " where ped.NUMERO_PEDIDO = :N");
            op.ParamByName("N").SetAsString(i.pedido);
            op.Open();
            if (!op.IsEmpty()) {
                // "S" keeps the product's ICMS; otherwise the operation's rate replaces it. With
                // 18 on the product and 12 on the operation, "N" stores 12 and "S" stores 18.
                if (op.FieldByName("ASSUME_ICMS_SN").AsString() != "S")
                    icms = op.FieldByName("ICMS").AsFloat();
                // The product's IPI rate survives just when the operation says "S"; with any other
                // value the item is stored with 0.
                if (op.FieldByName("VAL_ITEM_IPI").AsString() != "S")
                    ipi = 0;
            }
            op.Close();
        }
        ItemTotal total;
        // Plain total for a pending item: 3 units at 10 with 10% discount give 3 * 10 * 0.9 = 27.
        // An order item replaces this value with the shared calculation below.
        double totalUnit = valor * i.quantidade * (1 - i.desconto / 100);
        if (!pendencia) {
            double bruto = 0, comDesconto = 0, valorDesconto = 0, trib = 0, cond = 0;
            // Besides returning the total, the call fills bruto, comDesconto and valorDesconto,
            // which go into the three value columns that order items have and pending items do not
            // write.
            totalUnit = ::CalculaValorTotalUnitarioPed(i.quantidade, valor, i.desconto, 0, 0, "N", bruto, comDesconto,
                                                       valorDesconto, "N", 0, 0, trib, cond, 0);
            total.valorBruto = bruto;
            total.valorComDesconto = comDesconto;
            total.valorDesconto = valorDesconto;
        }
        // Names and values are parallel lists: position k of one belongs to position k of the
        // other. Keep them aligned when adding a column, including in the two branches below.
        QStringList colunas{"CODIGO", "COD", "NUMERO_PEDIDO", "AOCODIGO", "LECODIGO", "QUANTIDADE", "OBS", "DESCONTO",
                            "DATA_EMISSAO", "BAIXA", "AUX2", "AUX3", "VEITCFOP", "VEITUNIDADE", "VEITCMV", "VALOR",
                            "TOTAL_UNIT", "ICMS", "IPI"};
        // A pending item has its observation cut to 25 characters and its unit to 2; an order item
        // stores both whole. BAIXA is the null QVariant after the date.
        QVariantList valores{i.produto, cod, i.pedido, i.ordemServico, i.local, i.quantidade,
                             pendencia ? i.observacao.left(25) : i.observacao, i.desconto, QDate::currentDate(), QVariant(),
                             i.aux2, i.aux3, cfop, pendencia ? unidade.left(2) : unidade, cmv, valor, totalUnit, icms, ipi};
        if (pendencia) {
            colunas << "VEITREFERENCIADOCUMENTO" << "VEITREFERENCIASERIE" << "VEITREFERENCIALOCAL"
                    << "VEITREFERENCIAOFCODIGO" << "VEITREFERENCIACLCODIGO" << "VEITREFERENCIASEQUENCIA";
            // The reference fields tie the pending item to a source document. A negative sequence
            // means none and is stored as NULL, while 0 is kept as a real sequence.
            valores << i.refDocumento << i.refSerie << i.refLocal << i.refOperacao << i.refCliente
                    << (i.refSequencia < 0 ? QVariant() : QVariant(i.refSequencia));
        } else {
            colunas << "VEITVALORBRUTOITEM" << "VEITVALORDESCONTO" << "VEITVALORCOMDESCONTO";
            valores << total.valorBruto << total.valorDesconto << total.valorComDesconto;
        }
        // One marker per listed column: 25 for a pending item, 22 for an order item. UGMODIFICADO
        // stays out of the lists because the database supplies its value.
        QStringList marcas(colunas.size(), "?");
        Executa(dm_,
                "insert into AVEC85IT (" + colunas.join(", ") + ", UGMODIFICADO) values (" + marcas.join(", ") +
                    ", current_timestamp)",
                valores);
        dm_.ConfirmaRetendo();
        // The extra columns are written by an update on order number and COD, so the row has to be
        // inserted first.
        if (!pendencia && !i.colunasExtras.isEmpty())
            ColunasExtrasItem(i, cod);
        if (!pendencia) {
            // With "P" or "A" the product's additional observations (type "P", sequence 0) are
            // copied to the new item (type "V", its COD as sequence).
            const QString obs = dm_.ParamEmpresa("OCIMPORTAOBSITEM").trimmed().toUpper();
            if (obs == "P" || obs == "A")
                ImportaObservacaoAdicional(i.produto, "0", "P", i.pedido, QString::number(cod), "V");
        }
        // the whole header, freight and taxes included, not only the items' sum
        AtualizaTotaisGravados(i.pedido);
        dm_.ConfirmaRetendo();
        if (i.aviso)
            MostraAviso("Produto código \"" + i.produto + "\"" +
                        (pendencia ? " enviado para Pendência nº " : " inserido no pedido nº ") + i.pedido + ". \n" +
                        "Quantidade Inserida :" + QString::number(i.quantidade) + ". ");
    } catch (const db::EAbort&) {
        // Also carries the abort raised by ColunasExtrasItem, which has shown its own message by
        // then.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(pendencia ? "InseriProdutoPendencia" : "InserirPedidoVendaItem", e);
        MostraAviso("Não foi possível inserir produto código " + i.produto + "\n" + TraduzirExcecao(e));
        // Outside a unit the error is just shown and the method returns normally, so a caller
        // looping over several items goes on to the next one.
        if (dm_.EmUnidade())
            throw db::EAbort();   // inside one unit nothing may stay half written
    }
    t("Resultado: " + QString::number(cod));
    return cod;
}

// The caller's extra columns of a new order item (names written by the calling code, values bound).
void TdmVendas::ColunasExtrasItem(const ItemNovo& i, int cod)
{
    // Pairs names and values by index up to the shorter list and writes them in a single update on
    // the row that InserirItem has just inserted.
    QStringList atribuicoes;
    QVariantList valores;
    for (int k = 0; k < i.colunasExtras.size() && k < i.valoresExtras.size(); ++k) {
        const QString coluna = i.colunasExtras[k].trimmed();
        // The first blank name, or a name equal to the one before it, ends the list; nothing after
        // it is written. Names A, B, B, C set A and B, and C is not reached. A column assigned
        // twice in one update would be rejected by the database.
        if (coluna.isEmpty() || (k > 0 && coluna == i.colunasExtras[k - 1].trimmed()))
            break;
        atribuicoes << coluna + " = ?";
        valores << i.valoresExtras[k];
    }
    // Without a usable name there is nothing to set, and the statement would be invalid.
    if (atribuicoes.isEmpty())
        return;
    valores << i.pedido << cod;
    try {
        Executa(dm_, "update AVEC85IT set " + atribuicoes.join(", ") + " where NUMERO_PEDIDO = ? and COD = ?", valores);
        dm_.ConfirmaRetendo();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InserirPedidoVendaItem", e);
        MostraAviso("Não foi possível atualizar produto código " + i.produto + "\n" + TraduzirExcecao(e));
        // Follows the same rule as the item insert: within a unit, a failure here must also undo
        // the item and whatever came before it.
        if (dm_.EmUnidade())
            throw db::EAbort();
    }
}

// Keeps the COD result for callers that need the new item's sequence; the order item variant below
// discards it.
int TdmVendas::InseriProdutoPendencia(const ItemNovo& item) { return InserirItem(item, true); }

void TdmVendas::InserirPedidoVendaItem(const ItemNovo& item) { InserirItem(item, false); }

// ---------------------------------------------------------------- additional observations
void TdmVendas::ImportaObservacaoAdicional(const QString& codigoOrigem, const QString& sequenciaOrigem,
                                           const QString& tipoOrigem, const QString& codigoDestino,
                                           const QString& sequenciaDestino, const QString& tipoDestino)
{
    // Replaces the destination's observations with copies of the source's. The delete runs first,
    // so source and destination must be different keys, and a source without rows leaves the
    // destination with none. Sequences arrive as text; toInt turns text that is not a number into
    // 0.
    Executa(dm_, "delete from AUGC70OB where OBCODIGO = ? and OBSEQUENCIA = ? and OBID = ?",
            {codigoDestino, sequenciaDestino.toInt(), tipoDestino});
    Executa(dm_,
            "insert into AUGC70OB (OBCODIGO, OBSEQUENCIA, OBID, OBTEXTO) select ?, ?, ?, OBTEXTO from AUGC70OB "
            "where OBCODIGO = ? and OBSEQUENCIA = ? and OBID = ?",
            {codigoDestino, sequenciaDestino.toInt(), tipoDestino, codigoOrigem, sequenciaOrigem.toInt(), tipoOrigem});
    dm_.ConfirmaRetendo();
}

void TdmVendas::InserirObservacaoAdicionalTabela(const QString& codigo, const QString& sequencia, const QString& tipo,
                                                 const QString& texto)
{
    // the old text goes only with the new one in its place
    try {
        // Both statements run in the transaction passed to the lambda, not in IBTransaction1, so
        // the query is built on tr.
        dm_.GravaComitando("SP_OBSERVACAO_ADICIONAL", [&](db::Transaction& tr) {
            db::Query q(&dm_.Database1, &tr, "quObservacaoAdicional");
            q.SetSQLText("delete from AUGC70OB where OBCODIGO = :C and OBSEQUENCIA = :S and OBID = :I");
            q.ParamByName("C").SetAsString(codigo);
            q.ParamByName("S").SetAsInteger(sequencia.toInt());
            q.ParamByName("I").SetAsString(tipo);
            q.ExecSQL();
            q.SetSQLText("insert into AUGC70OB (OBCODIGO, OBSEQUENCIA, OBID, OBTEXTO) values (:C, :S, :I, :T)");
            // The statement text was replaced, so the key parameters are bound again along with
            // the new text.
            q.ParamByName("C").SetAsString(codigo);
            q.ParamByName("S").SetAsInteger(sequencia.toInt());
            q.ParamByName("I").SetAsString(tipo);
            q.ParamByName("T").SetAsMemo(texto);
            q.ExecSQL();
        });
    } catch (const std::exception& e) {
        // inside a unit the note is part of the action that writes it: its failure undoes the action
        if (dm_.EmUnidade())
            throw;
        // Outside a unit the note is secondary: the error is handed to the handler and the caller
        // carries on.
        TratarExcecaoBanco("InserirObservacaoAdicionalTabela", e);
    }
}

// ---------------------------------------------------------------- balance order of a return
QStringList TdmVendas::DocumentosDoTexto(const QString& texto)
{
    // Turns the typed text into document numbers and returns an empty list for anything that does
    // not fit. "000123" gives one number. "123" is too short and gives none, as does "'1234'",
    // whose six characters include the quotes. The numbers stay text, so leading zeros are kept.
    const QString t = texto.trimmed();
    if (t.size() < 6)
        return {};
    if (t.size() == 6)
        return QRegularExpression("^[0-9]{1,6}$").match(t).hasMatch() ? QStringList{t} : QStringList{};
    // the typed list form '000001','000002': each element a number of at most 6 digits, nothing else
    QStringList r;
    for (const QString& parte : t.split(',')) {
        const QRegularExpressionMatch m = QRegularExpression("^\\s*'([0-9]{1,6})'\\s*$").match(parte);
        // One bad element rejects the whole list: "'000001',5" returns nothing, not just the first
        // number, so no order is built from part of what was typed.
        if (!m.hasMatch())
            return {};
        r << m.captured(1);
    }
    return r;
}

QString TdmVendas::InserirPedidoSaldo(const QString& documentoDevolvido, const QString& serie, const QString& cliente,
                                      const QString& operacao)
{
    // Builds an order for what left on the typed exit documents and did not come back on the
    // returned one. It asks for the documents, takes the header data from one of them, then adds
    // one item per exit line that still has a balance. Cancelling the question returns an empty
    // number before anything is written.
    TraceScope t("[TdmGlobal.InserirPedidoSaldo]");
    QString texto;
    if (!Seleciona1Texto(QStringLiteral("Pedido de Vendas Saldo"),
                        QStringLiteral("Informe o número da nota fiscal de saída refente a essa devolução. Se tratar-se de mais de um documento, digitar com aspas e separado por vírgula (Exemplo: "
                                       "'000001','000002' )"),
                        texto))
        return {};
    const QStringList documentos = DocumentosDoTexto(texto);
    if (documentos.isEmpty())
        MostraAviso(QStringLiteral("Documento Inválido"), true);
    QStringList marcas;
    // The typed text does not enter the SQL; just the generated names do. Two documents give
    // "(:D1, :D2)".
    for (int i = 0; i < documentos.size(); ++i)
        marcas << QString(":D%1").arg(i + 1);
    const QString lista = "(" + marcas.join(", ") + ")";
    // Both queries contain the same list, and each needs its values bound after its own
    // SetSQLText.
    auto ligaDocumentos = [&documentos](db::Query& q) {
        for (int i = 0; i < documentos.size(); ++i)
            q.ParamByName(QString("D%1").arg(i + 1)).SetAsString(documentos[i]);
    };
    db::Query doc(&dm_.Database1, &dm_.IBTransaction1, "quDocumentoSaldo");
    PedidoNovo p;
    try {
        // One of the documents supplies the header data for the whole order, even when several
        // were typed. The customer is taken from that document too; the cliente parameter serves
        // to find the return's items.
        doc.SetSQLText("select first 1 TRANSPORTADORA, TAB_VENC, OPERACAO_DOC, LOCAL_DOC, VENDEDOR_DOC, COD_CLI "
                       "from ACEM1401 where SERIE_DOC = '01' and DOCUMENTO in " + lista);
        ligaDocumentos(doc);
        doc.Open();
        p.transportadora = doc.FieldByName("TRANSPORTADORA").AsString();
        p.tabela = doc.FieldByName("TAB_VENC").AsString();
        p.operacao = doc.FieldByName("OPERACAO_DOC").AsString();
        p.filial = doc.FieldByName("LOCAL_DOC").AsString();
        p.vendedor = doc.FieldByName("VENDEDOR_DOC").AsString();
        p.cliente = doc.FieldByName("COD_CLI").AsString();
        doc.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InserirPedidoSaldo", e);
        MostraAviso(QStringLiteral("Documentos informados não são válidos!"), true);
    }
    p.representante = "00000";
    p.baixa = "S";
    // InserirPedidoVenda throws when it fails, so the items below start with a stored header.
    const QString numero = InserirPedidoVenda(p);
    // exit items against the returned document's items of the same product
    doc.SetSQLText("select it.CODIGOPRODUTO, it.QUNATIDADEPRODUTO, it.DESCONTOPRODUTO, it.VALOR_UNITARIOPRODUTO, "
                   "(select sum(dv.QUNATIDADEPRODUTO) from ACEM14IT dv where dv.DOCUMENTO = :DEVOLVIDO and dv.SERIE = "
                   ":SERIE and dv.COD_CLI = :CLIENTE and dv.COD_OP = :OPERACAO and upper(dv.CODIGOPRODUTO) = upper(it.CODIGOPRODUTO)) as DEVOLVIDO "
                   "from ACEM14IT it where it.SERIE = '01' and it.DOCUMENTO in " + lista +
                   " and (upper(it.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or it.OBSERVACAO_PRODUTO is null)");
    // The returned document is identified by number, series, customer and operation together; the
    // subquery sums its quantity for the same product, ignoring letter case.
    doc.ParamByName("DEVOLVIDO").SetAsString(documentoDevolvido);
    doc.ParamByName("SERIE").SetAsString(serie);
    doc.ParamByName("CLIENTE").SetAsString(cliente);
    doc.ParamByName("OPERACAO").SetAsString(operacao);
    ligaDocumentos(doc);
    doc.Open();
    for (; !doc.Eof(); doc.Next()) {
        const double saida = doc.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        const double devolvido = doc.FieldByName("DEVOLVIDO").AsFloat();
        // Just the part not returned goes into the order. An exit of 10 with 4 returned gives an
        // item of 6; with 10 returned the line is skipped.
        if (!(devolvido < saida))
            continue;
        ItemNovo i;
        i.produto = doc.FieldByName("CODIGOPRODUTO").AsString();
        i.pedido = numero;
        i.quantidade = saida - devolvido;
        i.desconto = doc.FieldByName("DESCONTOPRODUTO").AsFloat();
        i.preco = doc.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat();   // the exit item's own price
        // Goes through the pending path, so the CFOP is not filled in from the product and the
        // total is quantity times price less discount.
        InseriProdutoPendencia(i);
    }
    doc.Close();
    MostraAviso("Operação efetuada com sucesso! Pedido de venda nº " + numero);
    return numero;
}

// ---------------------------------------------------------------- copy of a header
QString TdmVendas::PVRetornaPedidoCopia(const QString& numero)
{
    // Copies a header under a new number and returns that number; the items are left to the
    // caller. Errors are shown here and leave as EAbort.
    TraceScope t("[TdmGlobal.PVRetornaPedidoCopia]");
    try {
        const QString filial = dm_.CarregaDado("VELOCAL", "AVEC8501", "where NUMERO_PEDIDO = " + StrToSQL(numero));
        // the source's seller numbers the copy, so that the seller scheme works
        const QString vendedor =
            dm_.CarregaDado("CODIGO_VENDEDOR", "AVEC8501", "where NUMERO_PEDIDO = " + StrToSQL(numero));
        const QString novo = ProximoNumeroVendas(filial, "0", vendedor);
        // The same column list is used on both sides of the insert, which keeps each value in its
        // own column. NUMERO_PEDIDO has to stay out of it because the statement names that column
        // itself.
        const QString colunas = dm_.RetornarCampos("AVEC8501", ", ", "NUMERO_PEDIDO");
        // The cast gives the parameter a type; a bare marker in a select list has no column from
        // which the database could take one.
        Executa(dm_, "insert into AVEC8501 (NUMERO_PEDIDO, " + colunas + ") select cast(? as varchar(20)), " + colunas +
                         " from AVEC8501 where NUMERO_PEDIDO = ?",
                {novo, numero});
        dm_.ConfirmaRetendo();
        t("Resultado: " + novo);
        return novo;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.PVRetornaPedidoCopia", e);
        MostraAviso(QStringLiteral("Não foi possível gerar novo pedido.") + "\n" + TraduzirExcecao(e), true);
        throw db::EAbort();
    }
}

// ---------------------------------------------------------------- balance order after partial invoicing
QString TdmVendas::GerarNovoPedidoComSaldo(const QString& numero)
{
    // Copies the header and then the items whose VEITENTREGATOTAL is above QUANTIDADE, each with
    // the difference. The source order is read and not changed. The totals copied with the header
    // belong to the source, so they are recomputed once the new items are in place.
    TraceScope t("[TdmGlobal.GerarNovoPedidoComSaldo]");
    const QString novo = PVRetornaPedidoCopia(numero);
    QString colunas = dm_.RetornarCampos("AVEC85IT", ", ", "NUMERO_PEDIDO");
    // The separator must be the one given to RetornarCampos, so that the expressions built below
    // match the columns one for one.
    QStringList lista = colunas.split(", ");
    QStringList origem;
    // Builds the select side: each column is copied as it is, apart from three. Both quantity
    // columns receive the difference, so 10 against 7 gives 3 in each and the new order starts
    // with the balance as its full quantity. VEPEDIDOORIGEM receives the source's number.
    for (const QString& c : lista) {
        const QString n = c.trimmed().toUpper();
        if (n == "QUANTIDADE" || n == "VEITENTREGATOTAL")
            origem << "VEITENTREGATOTAL - QUANTIDADE";
        else if (n == "VEPEDIDOORIGEM")
            origem << "NUMERO_PEDIDO";
        else
            origem << c.trimmed();
    }
    Executa(dm_, "insert into AVEC85IT (NUMERO_PEDIDO, " + colunas + ") select cast(? as varchar(20)), " + origem.join(", ") +
                     " from AVEC85IT where NUMERO_PEDIDO = ? and VEITENTREGATOTAL > QUANTIDADE",
            {novo, numero});
    AtualizaTotaisGravados(novo);
    dm_.ConfirmaRetendo();
    OrdensProducaoSaldo(novo);
    t("Resultado: " + novo);
    return novo;
}

// The balance order's production orders, item by item, when the user wants them.
void TdmVendas::OrdensProducaoSaldo(const QString& novo)
{
    // The type comes from the order open in quVenda, not from the new one, and is empty when none
    // is open. It is read once here, used for the early exit, and passed on with each item.
    const QString tipoAberto = quVenda.Active() ? quVenda.FieldByName("AUX2").AsString() : QString();
    // With this option at "V", an order that already has production orders gets no further ones.
    if (Opcao("GPGERAPV").toUpper() == "V" &&
        vendas::Valor(dm_, "select count(*) from AGPC10OP where VECODIGO = ?", {novo}).toInt() > 0)
        return;
    if (tipoAberto == "1")
        return;
    // Any answer other than "Sim" leaves without touching the item dataset.
    if (MostraPergunta(QStringLiteral("Tem certeza que deseja gerar Ordem de Produção e Reservar produtos?"),
                       {"Sim", "Não"}) != "Sim")
        return;
    // Remembered because quVendaItem is about to be loaded with the new order's items; restaura
    // uses it to bring back the items shown before.
    const QString aberto = quVenda.Active() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    const QString ns = Opcao("GPGERANS").toUpper();
    QStringList ordens;
    quVendaItem.DisableControls();
    // Must run on success and on failure alike, otherwise the screen would keep the new order's
    // items with its controls disabled.
    auto restaura = [&] {
        CarregaPedidoVendaItem(aberto, Opcao("PVOCULTAENTREGUE").toUpper(), {}, true);
        quVendaItem.EnableControls();
    };
    try {
        CarregaPedidoVendaItem(novo, "S", {}, false);
        // Lives in the try block, so it is destroyed before restaura runs on either path.
        vendas::Desligado<db::DataSet::Event> semRegra(quVendaItem.AfterPost);
        for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
            auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
            const QString produto = item("CODIGO").AsString();
            // In these three modes an item is passed over when it is marked "COLECAO FECHADA" or
            // when its product is already in a production order of this sales order.
            if ((generico == "X" || generico == "2" || generico == "3") &&
                (item("OBS").AsString().trimmed() == "COLECAO FECHADA" ||
                 vendas::Valor(dm_,
                               "select count(*) from AGPC10OPIT it join AGPC10OP op on op.OPCODIGO = it.OPCODIGO where "
                               "op.VECODIGO = ? and it.PRCODIGO = ?",
                               {novo, produto})
                         .toInt() > 0))
                continue;
            // The serial number is posted to the item before the production order step, and just
            // for products whose PRGERANS is "S".
            if ((ns == "S" || ns == "C") &&
                vendas::TextoDe(vendas::Valor(dm_, "select PRGERANS from ACEC1101 where CODIGO = ?", {produto}))
                        .trimmed()
                        .toUpper() == "S") {
                const QString serie = RetornaNumeroSerieVenda(produto);
                quVendaItem.Edit();
                item("VEITNUMEROSERIE").SetAsString(serie);
                quVendaItem.Post();
            }
            QString ordem;
            AtualizaVendaItemOrdemProducao(produto, novo, item("ORIGEM").AsString(), item("COD").AsString(), tipoAberto,
                                           item("QUANTIDADE").AsFloat(), item("VEITENTREGATOTAL").AsFloat(),
                                           item("ESTOQUE").AsFloat(), item("VEQUANTIDADEIMPRESSA").AsFloat(),
                                           item("PRCODIGOALTERNATIVO").AsString(), item("VEITENTREGA").AsString(), ordem);
            // An empty ordem means the item produced no order number. Several items may share one
            // production order, so its number is listed once.
            if (!ordem.isEmpty() && !ordens.contains(ordem))
                ordens << ordem;
        }
        MostraAviso(ordens.isEmpty() ? QStringLiteral("Nenhuma Ordem de Produção foi necessária.")
                                     : QStringLiteral("Operação efetuada com sucesso! OP gerada Nº ") + ordens.join(","));
    } catch (...) {
        restaura();
        // Rethrown after the restore, so the caller still sees the failure.
        throw;
    }
    restaura();
}

// ---------------------------------------------------------------- pending order of the missing stock
QString TdmVendas::InserirOrcamentoPendencia(const QString& numero)
{
    // Moves what stock cannot serve from an order to its pending order, creating that order if
    // needed. Each source line is reduced or deleted by the amount moved, then both orders' totals
    // are recomputed. It returns the pending order's number, or an empty string when the query
    // finds no item to examine.
    TraceScope t("[TdmGlobal.InserirOrcamentoPendencia]");
    db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quItensPendencia");
    // RESERVADO counts against stock in FALTA: 10 wanted with 8 in stock and 3 reserved leaves 5
    // available and 5 missing.
    QStringList sql{"select it.COD, it.CODIGO, prod.DESCRICAO, it.QUANTIDADE, coalesce(prod.ESTOQUE, 0) as ESTOQUE,",
                    "  coalesce(prod.QTDE_PRODUCAO, 0) as RESERVADO,",
                    "  it.QUANTIDADE - (coalesce(prod.ESTOQUE, 0) - coalesce(prod.QTDE_PRODUCAO, 0)) as FALTA,",
                    "  it.VEITCFOP, it.VALOR, it.DESCONTO, it.LECODIGO, prod.COD_EMB_COLECAO",
                    "from AVEC85IT it join ACEC1101 prod on prod.CODIGO = it.CODIGO",
                    "where it.NUMERO_PEDIDO = :N and (prod.COM_FAB_S_FS is null or prod.COM_FAB_S_FS <> '7')"};
    // With "E" the general stock does not decide, so the filter is left out and the loop tests
    // each item against its location's stock.
    if (dm_.ParamEmpresa("UGDESABILITARESERVA").trimmed().toUpper() != "E")
        sql << "and (it.QUANTIDADE > coalesce(prod.ESTOQUE, 0) - coalesce(prod.QTDE_PRODUCAO, 0)"
            << "     or it.QUANTIDADE > coalesce(prod.ESTOQUE, 0))";
    sql << "order by it.COD";
    itens.SQL = sql;
    itens.ParamByName("N").SetAsString(numero);
    itens.Open();
    if (itens.IsEmpty())
        return {};
    // The rows are fetched before the loop starts, since the loop updates and deletes the AVEC85IT
    // rows they came from.
    itens.FetchAll();

    // the whole flow is one unit: a failure leaves the source order and every pending item as they were
    QString pendencia;
    dm_.UmaUnidade("SP_ORCAMENTO_PENDENCIA", [&] {
            db::Query cab(&dm_.Database1, &dm_.IBTransaction1, "quOrigemPendencia");
            cab.SetSQLText("select * from AVEC8501 where NUMERO_PEDIDO = :N");
            cab.ParamByName("N").SetAsString(numero);
            cab.Open();
            pendencia = cab.FieldByName("VECODIGOPENDENCIA").AsString().trimmed();
            // A pending order linked by an earlier run is reused as long as its header still
            // exists; a missing link or a deleted header leads to a new one.
            if (pendencia.isEmpty() ||
                dm_.CarregaNumeroInteiro("count(*)", "AVEC8501", "where NUMERO_PEDIDO = " + StrToSQL(pendencia)) == 0) {
                PedidoNovo p;
                p.cliente = cab.FieldByName("CODIGO_CLIENTE").AsString();
                p.vendedor = cab.FieldByName("CODIGO_VENDEDOR").AsString();
                p.transportadora = cab.FieldByName("CODIG_TRANSPORTADORA").AsString();
                p.tabela = cab.FieldByName("TABELA_VENCIMENTO").AsString();
                p.filial = cab.FieldByName("VELOCAL").AsString();
                p.operador = cab.FieldByName("OPERADOR").AsString();
                // A zero here makes InserirPedidoVenda look up the customer's own tax condition.
                p.condicaoTributaria = cab.FieldByName("ORCTCODIGO").AsInteger();
                p.dataEntrega = cab.FieldByName("DATA_ENTREGA").AsDateTime();
                p.operacao = "00000";
                pendencia = InserirPedidoVenda(p);
            }
            // Taken as a raw value before the query closes, so that a null date stays null when it
            // is written to the pending order at the end.
            const QVariant entrega = cab.FieldByName("DATA_ENTREGA").Value();
            cab.Close();
            if (dm_.ParamEmpresa("PRSEMRESERVA").trimmed().toUpper() == "R")
                Executa(dm_, "update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = ?", {pendencia});
            const bool porLocal = dm_.ParamEmpresa("UGDESABILITARESERVA").trimmed().toUpper() == "E";
            const bool reservar = dm_.ParamEmpresa("PRSEMRESERVA").trimmed().toUpper() == "R";
            TdmFiscal* fiscal = dmFiscal();
            for (itens.First(); !itens.Eof(); itens.Next()) {
                const double quantidade = itens.FieldByName("QUANTIDADE").AsFloat();
                double estoque = itens.FieldByName("ESTOQUE").AsFloat();
                double falta = itens.FieldByName("FALTA").AsFloat();
                const QString produto = itens.FieldByName("CODIGO").AsString();
                const QString marca = itens.FieldByName("COD_EMB_COLECAO").AsString();
                if (porLocal) {
                    const QString local = itens.FieldByName("LECODIGO").AsString().trimmed();
                    // Without a location on the item, or without the fiscal module, the general
                    // stock figures from the query remain in use.
                    if (!local.isEmpty() && fiscal) {
                        double saldo = 0, entrada = 0, saida = 0;
                        estoque = fiscal->QuantidadeLocalProduto(local, produto, saldo, entrada, saida);
                        // The location's stock replaces both figures: 10 wanted with 4 there gives
                        // a shortage of 6.
                        falta = quantidade - estoque;
                    }
                    if (quantidade <= estoque)
                        continue;   // the location (or the stock) serves it whole
                }
                // Comes after the location step and overrides its result when both options are on.
                // Stock 5 plus 2 in transit less 4 reserved gives 3, so 10 wanted leaves 7
                // missing.
                if (reservar && fiscal) {
                    estoque = itens.FieldByName("ESTOQUE").AsFloat() + fiscal->RetornaProdutoQuantidadeTransito(produto) -
                              fiscal->Reservado(produto, false, marca);
                    falta = quantidade - estoque;
                }
                ItemNovo i;
                i.produto = produto;
                i.pedido = pendencia;
                // A negative stock would make the shortage larger than the order: 10 wanted with
                // -2 gives 12. In that case the ordered quantity, 10, is moved instead.
                i.quantidade = estoque >= 0 ? falta : quantidade;
                i.desconto = itens.FieldByName("DESCONTO").AsFloat();
                i.preco = itens.FieldByName("VALOR").AsFloat();
                i.local = itens.FieldByName("LECODIGO").AsString();
                i.cfop = itens.FieldByName("VEITCFOP").AsString();
                i.taxasOperacao = true;
                InseriProdutoPendencia(i);
                // The product's reservation is refreshed after its pending item has been inserted.
                if (reservar && fiscal)
                    fiscal->AtualizaReservaEstoqueProduto(produto, marca);
                // each source line by its own sequence: other lines of the same product keep their quantities
                const int cod = itens.FieldByName("COD").AsInteger();
                // The source keeps what can be served. With 10 ordered and 6 pending it keeps 4,
                // and at a price of 50 with 10% discount TOTAL_UNIT becomes 4 * 45 = 180. When the
                // full quantity was moved, the line is deleted.
                if (quantidade > i.quantidade)
                    Executa(dm_,
                            "update AVEC85IT set QUANTIDADE = ?, TOTAL_UNIT = cast(? as double precision) * (VALOR - VALOR * coalesce(DESCONTO, 0) / "
                            "100) where NUMERO_PEDIDO = ? and COD = ?",
                            {quantidade - i.quantidade, quantidade - i.quantidade, numero, cod});
                else
                    Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?", {numero, cod});
            }
            // Storing the pending order's number on the source is what lets the next run find it
            // and add to it.
            Executa(dm_, "update AVEC8501 set AUX2 = '0', VECODIGOPENDENCIA = ? where NUMERO_PEDIDO = ?", {pendencia, numero});
            // Applied to a reused pending order as well, whose date then follows the source's.
            Executa(dm_, "update AVEC8501 set DATA_ENTREGA = ? where NUMERO_PEDIDO = ?", {entrega, pendencia});
            // both orders' totals by the one computation (freight, IPI and expenses included)
            AtualizaTotaisGravados(pendencia);
            AtualizaTotaisGravados(numero);
    });
    itens.Close();
    // The source order was changed by statements, so it is loaded again before the message is
    // shown.
    CarregaPedidoVenda(numero);
    MostraAviso("Operação efetuada com sucesso! Gerado Pedido de Pendência Nº: " + pendencia);
    return pendencia;
}

// Entry point for callers without the data module at hand; it returns an empty number when the
// module does not exist, the same result as a cancelled question.
QString InserirPedidoSaldo(const QString& documentoDevolvido, const QString& serie, const QString& cliente,
                           const QString& operacao)
{
    TdmVendas* v = dmVendas();
    return v ? v->InserirPedidoSaldo(documentoDevolvido, serie, cliente, operacao) : QString();
}
