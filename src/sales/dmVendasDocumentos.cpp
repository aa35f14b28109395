// Orders built from other documents: an exit document's items imported into the open order, the return
// order and its items of the invoicing window, a new order for a customer, the service order made from an
// order, and the quoted-item switch of the product search.
#include "sales/dmVendas.h"
#include "core/uChaves.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QVariantList>
#include <exception>

using vendas::Executa;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// The width of a text column (0 when it is not text or not found).
int LarguraColunaTexto(TdmGlobal& dm, const QString& tabela, const QString& coluna)
{
    // The length belongs to the column's domain, so the query goes from the table's field through
    // RDB$FIELD_SOURCE to RDB$FIELDS. Both names are compared as data, so they must be passed in
    // upper case, the way Firebird stores unquoted identifiers. No row, or a null length, turns
    // into 0 through toInt.
    return vendas::Valor(dm,
                         "select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
                         "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = ? and rf.RDB$FIELD_NAME = ?",
                         {tabela, coluna})
        .toInt();
}

} // namespace

// ---------------------------------------------------------------- an exit document into the open order
bool TdmVendas::PVCorrenteImportarDocumento(const QString& documento, const QString& serie, const QString& operacao,
                                            const QString& cliente, const QString& filial, bool, bool somenteRestante,
                                            bool somarFrete)
{
    TraceScope t("[tdmGlobal.PVCorrenteImportarDocumento]");
    try {
        // The import writes straight to the tables by SQL and loads the order again afterwards, so
        // edits still pending in the two datasets are saved first.
        dm_.SalvarAlteracoes(quVendaItem);
        dm_.SalvarAlteracoes(quVenda);
        const QString pedido = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
        // Correlated subquery on the outer row "it": it adds up the quantities of the item rows
        // that refer back to that same line by document, series, branch, operation, customer,
        // sequence and product. With no such row the sum would be null, and null would spoil the
        // subtraction and comparison below, hence the coalesce to 0.
        const QString devolvido =
            "(select coalesce(sum(r.QUNATIDADEPRODUTO), 0) from ACEM14IT r where r.MEITREFERENCIADOCUMENTO = "
            "it.DOCUMENTO and r.MEITREFERENCIASERIE = it.SERIE and r.MEITREFERENCIALOCAL = it.MELOCAL and "
            "it.COD_OP = " + chaves::SQLOperacao("r.MEITREFERENCIAOFCODIGO") + " and r.MEITREFERENCIACLCODIGO = it.COD_CLI and "
            "r.MEITREFERENCIASEQUENCIA = it.SEQUENCIA and r.CODIGOPRODUTO = it.CODIGOPRODUTO)";
        // QUANTIDADE is either the full quantity or what is left after the rows that refer back to
        // the line: 10 sold with 3 and 2 returned gives 5. BAIXA is tested for null explicitly
        // because in SQL null <> 'C' is not true, and those lines would drop out.
        QString sql = "select it.SEQUENCIA, it.CODIGOPRODUTO, it.DATA, it.DESCONTOPRODUTO, it.ICMS_ITEM, it.IPI_ITEM, "
                      "it.LECODIGO, it.VALOR_UNITARIOPRODUTO, it.MEITCFOP, it.UNIDADE_MEDIDA, " +
                      (somenteRestante ? "it.QUNATIDADEPRODUTO - " + devolvido : QString("it.QUNATIDADEPRODUTO")) +
                      " as QUANTIDADE from ACEM14IT it where it.DOCUMENTO = ? and it.SERIE = ? and it.COD_OP = ? and "
                      "it.MELOCAL = ? and it.COD_CLI = ? and (it.BAIXA is null or it.BAIXA <> 'C')";
        // Lines with nothing left are skipped: 10 returned of 10 fails 10 < 10, while 4 of 10
        // passes and imports 6. The repeated subquery holds no placeholder, so the list of five
        // bound values stays the same in both modes.
        if (somenteRestante)
            sql += " and " + devolvido + " < it.QUNATIDADEPRODUTO";
        db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quItensImportar");
        vendas::Abre(itens, sql + " order by it.SEQUENCIA", {documento, serie, operacao, filial, cliente});
        // All rows are read before the loop starts, because the loop updates ACEM14IT, the very
        // table this cursor selects from.
        itens.FetchAll();
        dm_.UmaUnidade("SP_IMPORTAR_DOCUMENTO", [&] {
            // Key of the document's texts in AUGC70OB: branch first, then document, series,
            // operation and customer, joined without separators. Branch 01, document 123, series
            // 1, operation 500 and customer 77 give 01123150077. Changing the order or adding a
            // separator would make the lookup under OBID 'M' find nothing.
            const QString chaveObs = filial + documento + serie + operacao + cliente;
            for (itens.First(); !itens.Eof(); itens.Next()) {
                auto c = [&itens](const char* n) -> db::Field& { return itens.FieldByName(n); };
                // one row at a time, each with the next number, so the numbers are certain
                const int cod = SequenciaVendasItem(pedido);
                // q is already the remaining quantity when only the rest is imported, so the line
                // total below follows from it and not from the quantity of the document.
                const double q = c("QUANTIDADE").AsFloat(), v = c("VALOR_UNITARIOPRODUTO").AsFloat();
                const double d = c("DESCONTOPRODUTO").AsFloat();
                const int sequencia = c("SEQUENCIA").AsInteger();
                // TOTAL_UNIT receives the total of the whole line after the percentage discount: 4
                // units at 25.00 with 10 percent off give 4 * 25 * 0.9 = 90.00. ICMS and IPI are
                // copied but do not enter it. The VEITREFERENCIA columns keep the full key of the
                // source line, so the order item can be traced back to it.
                Executa(dm_,
                        "insert into AVEC85IT (COD, CODIGO, DATA_EMISSAO, DESCONTO, ICMS, IPI, LECODIGO, NUMERO_PEDIDO, "
                        "QUANTIDADE, VALOR, TOTAL_UNIT, VEITREFERENCIADOCUMENTO, VEITREFERENCIASERIE, "
                        "VEITREFERENCIASEQUENCIA, VEITREFERENCIALOCAL, VEITREFERENCIACLCODIGO, VEITREFERENCIAOFCODIGO, "
                        "VEITCFOP, VEITUNIDADE) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {cod, c("CODIGOPRODUTO").AsString(), c("DATA").AsVariant(), d, c("ICMS_ITEM").AsFloat(),
                         c("IPI_ITEM").AsFloat(), c("LECODIGO").AsString(), pedido, q, v, q * v * (1 - d / 100.00),
                         documento, serie, sequencia, filial, cliente, operacao, c("MEITCFOP").AsString(),
                         c("UNIDADE_MEDIDA").AsString()});
                // The source line keeps the number of the order it went to. It is a plain
                // assignment, so importing the line again into another order leaves only the later
                // number.
                Executa(dm_,
                        "update ACEM14IT set VECODIGOIMPORTADO = ? where DOCUMENTO = ? and SERIE = ? and COD_OP = ? and "
                        "MELOCAL = ? and COD_CLI = ? and SEQUENCIA = ?",
                        {pedido, documento, serie, operacao, filial, cliente, sequencia});
                // the document item's own text goes to the order item made from it
                Executa(dm_, "delete from AUGC70OB where OBCODIGO = ? and OBID = 'V' and OBSEQUENCIA = ?", {pedido, cod});
                // Parameters in a select list have no column to take their type from, so Firebird
                // needs the casts. A line without a text selects no row and nothing is inserted.
                // The delete just before clears a text already stored under this order and item
                // number.
                Executa(dm_,
                        "insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select cast(? as varchar(20)), 'V', "
                        "cast(? as integer), OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = ?",
                        {pedido, cod, chaveObs, sequencia});
            }
            // The document's header gets the same mark once, after the loop. Its key columns have
            // other names than those of the items: SERIE_DOC, OPERACAO_DOC and LOCAL_DOC.
            Executa(dm_,
                    "update ACEM1401 set VECODIGOIMPORTADO = ? where DOCUMENTO = ? and SERIE_DOC = ? and OPERACAO_DOC = ? "
                    "and LOCAL_DOC = ? and COD_CLI = ?",
                    {pedido, documento, serie, operacao, filial, cliente});
        });
        itens.Close();

        db::Query doc(&dm_.Database1, &dm_.IBTransaction1, "quDocumentoImportar");
        vendas::Abre(doc,
                     "select VENDEDOR_DOC, FOVENDEDORAUX, TAB_VENC, FRETE, ICMS_SUBST, TOTAL_IPI from ACEM1401 where "
                     "DOCUMENTO = ? and SERIE_DOC = ? and OPERACAO_DOC = ? and LOCAL_DOC = ? and COD_CLI = ?",
                     {documento, serie, operacao, filial, cliente});
        // The items were inserted behind the dataset's back, so the order is loaded again before
        // its header is put into edit.
        CarregaPedidoVenda(pedido);
        quVenda.Edit();
        auto cab = [this](const char* n) -> db::Field& { return quVenda.FieldByName(n); };
        // Without a header row for the document, the order keeps its own seller, auxiliary seller
        // and due-date table.
        if (!doc.IsEmpty()) {
            cab("CODIGO_VENDEDOR").SetAsString(doc.FieldByName("VENDEDOR_DOC").AsString());
            cab("FOVENDEDORAUX").SetAsString(doc.FieldByName("FOVENDEDORAUX").AsString());
            cab("TABELA_VENCIMENTO").SetAsString(doc.FieldByName("TAB_VENC").AsString());
        }
        // Replaces whatever ENTREGUE held: document 123 of series 1 leaves "Importado
        // Doc.-Série:123-1". ImportarPVendaOServico later carries this text into the service
        // order's observation.
        cab("ENTREGUE").SetAsString(QStringLiteral("Importado Doc.-Série:") + documento + "-" + serie);
        // The freight is added to what the order already has, so several documents can be gathered
        // in one order: 15.00 present plus 20.00 imported gives 35.00.
        if (somarFrete)
            cab("AUX1").SetAsFloat(cab("AUX1").AsFloat() + doc.FieldByName("FRETE").AsFloat());
        // The code is looked up by the operation of the order itself, not by the operacao
        // parameter, which belongs to the document. It is trimmed so that padding cannot defeat
        // the comparison below.
        const QString natureza = TextoDe(Valor(dm_, "select COD_NATUREZA from AFVC0901 where COD_OP = ?",
                                               {cab("OPERACAO").AsString()}))
                                     .trimmed();
        // For these two codes the substitution ICMS and the IPI of the document become the order's
        // expense value: 30.00 and 12.00 give 42.00. Unlike the freight, this replaces the former
        // value. Other codes leave the field alone.
        if (natureza == "05923" || natureza == "06923")
            cab("VEVALORDESPESA").SetAsFloat(doc.FieldByName("ICMS_SUBST").AsFloat() +
                                             doc.FieldByName("TOTAL_IPI").AsFloat());
        doc.Close();
        // The totals are refreshed once freight and expense are set, while the header is still in
        // edit; Post comes after.
        PedidoVendaAtualizarTotalizador();
        quVenda.Post();
        dm_.ConfirmaRetendo();
        return true;
    } catch (const db::EAbort&) {
        // An abort goes on to the caller as it is, without passing through TratarExcecaoBanco or
        // the warning below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("tdmGlobal.PVCorrenteImportarDocumento", e);
        MostraAviso(QStringLiteral("Falha ao importar documento") + "\n" + TratarExcecao(e), true);
    }
    return false;
}

// ---------------------------------------------------------------- return orders (the caller commits)
void TdmVendas::InserirDevolucao(int codigo, const QDateTime& emissao, const QString& observacao,
                                 const QString& situacao, double total, const QString& parceiro,
                                 const QString& operacao, const QString& tabela, const QString& vendedor,
                                 const QString& transportadora, const QString& documento, const QString& serie,
                                 const QString& caixa, double bonus, const QString& operador, double bonusParcial,
                                 const QString& filial)
{
    // Writes the header of the return with one insert. Number, total and bonuses are stored as
    // passed and nothing is calculated here; the item rows belong to it through the same codigo
    // and filial, stored as DECODIGO and DELOCAL.
    TraceScope t("[TdmGlobal.InserirDevolucao]");
    try {
        // Values are bound by position, and some columns do not carry the parameter's name:
        // situacao goes to DEFILAIMPRESSAO, parceiro to FNCODIGO and caixa to DECAIXA. VECODIGO
        // holds the seller here, whereas in the service order tables it holds the order number.
        Executa(dm_,
                "insert into ADEC01DE (DECODIGO, DEDATAEMISSAO, DEOBSERVACAO, DEFILAIMPRESSAO, DEVALORTOTAL, FNCODIGO, "
                "OFCODIGO, TVCODIGO, VECODIGO, TRCODIGO, DEREFERENCIADOCUMENTO, DEREFERENCIASERIE, DECAIXA, "
                "DEVALORBONUS, DEOPERADOR, DEVALORBONUSPARCIAL, DELOCAL) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?)",
                {codigo, emissao, observacao, situacao, total, parceiro, operacao, tabela, vendedor, transportadora,
                 documento, serie, caixa, bonus, operador, bonusParcial, filial});
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InserirDevolucao", e);
        MostraAviso(QStringLiteral("Não foi possível inserir Devolução"), true);
    }
}

// Writes one line of a return whose header has the same codigo and filial. The two similar
// parameters at the end are easy to swap: filial goes to DELOCAL, local to LECODIGO. valorTotal is
// stored as passed, so the caller works out quantity, price and discount beforehand.
void TdmVendas::InserirDevolucaoItem(int codigo, int sequencia, const QString& produto, double quantidade,
                                     double desconto, double icms, double ipi, double valor, double valorTotal,
                                     double quantidadeVendida, const QString& documento, const QString& serie,
                                     const QString& filial, const QString& local)
{
    TraceScope t("[TdmGlobal.InserirDevolucaoItem]");
    try {
        Executa(dm_,
                "insert into ADEC01DEIT (DECODIGO, DEITSEQUENCIA, PRCODIGO, DEITQUANTIDADE, DEITDESCONTO, DEITICMS, "
                "DEITIPI, DEITVALOR, DEITVALORTOTAL, DEITQUANTIDADEVENDIDA, DEITREFERENCIADOCUMENTO, "
                "DEITREFERENCIASERIE, DELOCAL, LECODIGO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {codigo, sequencia, produto, quantidade, desconto, icms, ipi, valor, valorTotal, quantidadeVendida,
                 documento, serie, filial, local});
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InserirDevolucaoItem", e);
        MostraAviso(QStringLiteral("Não foi possível inserir Itens da Devolução"), true);
    }
}

// ---------------------------------------------------------------- a new order for a customer
void TdmVendas::InserirPedidoVendaCliente(const QString& cliente, bool fecharPesquisa)
{
    TraceScope t("[TdmGlobal.InserirPedidoVendaCliente]");
    try {
        // the menu item runs its permission check and opens the window; without it the window opens directly
        if (!ExecutarItemPrincipal("miPrincFaturamentoPedido"))
            AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, QStringLiteral("Pedido Vendas && Orçamento"));
        // An order still being edited is cancelled, not saved, so its unsaved header changes are
        // dropped before the new record starts.
        if (vendas::EmEdicao(quVenda))
            quVenda.Cancel();
        // A record can only be inserted into an open dataset, so the order is loaded when opening
        // the window has not already done so.
        if (!quVenda.Active())
            CarregaPedidoVenda({});
        dm_.InserirRegistro(quVenda);
        // The customer is set after the insert has begun, and no Post follows: the new order stays
        // open for the user to complete.
        quVenda.FieldByName("CODIGO_CLIENTE").SetAsString(cliente);
        // The customer search window may not exist, so its pointer is tested before closing it.
        if (fecharPesquisa && fmPesquisaCliente)
            fmPesquisaCliente->close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InserirPedidoVendaCliente", e);
    }
}

// ---------------------------------------------------------------- a service order from an order
QString TdmVendas::ImportarPVendaOServico(const QString& pedido)
{
    // Builds the service order in numbered steps: header (1), freight as an expense (2), equipment
    // line (3), parts (4) and services (5). Each is confirmed separately, so what succeeded stays
    // when a later step fails or the user stops halfway. The number of the service order is
    // returned as text.
    TraceScope t("[TdmGlobal.ImportarPVendaOServico]");
    // The question appears only when the order already has a service order. Any answer other than
    // "Sim" aborts before anything is written.
    if (Valor(dm_, "select count(*) from AATC01AO where VECODIGO = ?", {pedido}).toInt() > 0 &&
        MostraPergunta(QStringLiteral("Pedido de vendas já possui uma ordem de serviço, tem certeza de que deseja continuar?"),
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Code of a status of type 'I'. When none is registered the value is null, and the header
    // insert stores 0 in its place.
    const QVariant situacao = Valor(dm_, "select first 1 ASCODIGO from AATC01AS where ASTIPO = 'I'");
    // the order's texts: ENTREGUE and the observation, whichever of them exists
    const QString observacao =
        TextoDe(Valor(dm_, "select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = ?", {pedido})) +
        TextoDe(Valor(dm_, "select substring(VOTEXTO from 1 for 999) from AVEC85VO where VECODIGO = ?", {pedido}));
    // Runs and confirms one statement. On failure it reports the statement with its step number in
    // front, such as "4)insert into...", shows the message and returns false; the calls below do
    // not read that result, so the following steps still run. Only an abort ends the whole method.
    auto passo = [&](int n, const QString& falha, const QString& sql, const QVariantList& valores) {
        try {
            Executa(dm_, sql, valores);
            dm_.ConfirmaRetendo();
            return true;
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.ImportarPVendaOServico", e, QString("%1)").arg(n) + sql);
            MostraAviso(falha + "\n" + TratarExcecao(e));
            return false;
        }
    };
    // the number after the highest, or after the one another station took meanwhile; what follows hangs from the
    // number stored here, never from the highest read afterwards (another station's order); without the header
    // there is nothing to hang it from
    const QString cabecalho =
        "insert into AATC01AO (AOCODIGO, CLCODIGO, AODATAENTRADA, VECODIGO, TVCODIGO, ASCODIGO, OFCODIGO, "
        "FOCODIGOVENDEDOR, AOLOCAL, AOVALORTOTAL, AOBAIXA, FOCODIGOTRANSPORTE, AOOBSERVACAO, AODESPDIVERSAS) select "
        "cast(? as integer), CODIGO_CLIENTE, DATA_EMISSAO, NUMERO_PEDIDO, TABELA_VENCIMENTO, cast(? as integer), "
        "OPERACAO, CODIGO_VENDEDOR, VELOCAL, VALOR_TOTAL, 'a', CODIG_TRANSPORTADORA, cast(? as varchar(2000)), AUX1 "
        "from AVEC8501 where NUMERO_PEDIDO = ?";
    int numero = 0;
    try {
        // The insert runs inside the callback because the number may have to be tried more than
        // once: if the highest is 120, it tries 121, and if another station takes that one, a
        // later number. The callback therefore does nothing but the insert, and numero receives
        // the number that was really stored.
        numero = int(InsereAposMaior(dm_, "select max(AOCODIGO) from AATC01AO", {}, [&](qint64 n) {
            Executa(dm_, cabecalho, {int(n), situacao.isNull() ? QVariant(0) : situacao, observacao, pedido});
        }));
        // The header is confirmed before the other steps, so their failures cannot take it away.
        dm_.ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.ImportarPVendaOServico", e, "1)" + cabecalho);
        MostraAviso(QStringLiteral("Não foi possível inserir Ordem de Serviço.") + "\n" + TratarExcecao(e), true);
    }
    // the expense row's remark is shorter than the service order's: cut to it, never refused by it
    const int largura = LarguraColunaTexto(dm_, "AATC01AX", "AXOBSERVACAO");
    // With a column of 255 characters, a text of 400 keeps its first 255. A width of 0 means the
    // length could not be read, and the text then goes whole.
    const QString observacaoDespesa = largura > 0 ? observacao.left(largura) : observacao;
    // Only a null freight skips the expense; a freight of 0 is not null and still creates a row.
    // AXCODIGO counts within the service order, starting at 1, which is why numero is bound twice:
    // once to find the highest, once as the owner.
    if (!Valor(dm_, "select AUX1 from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}).isNull())
        passo(2,
              QStringLiteral("Não foi possível inserir o Valor do Frete do Pedido de Venda nas Despesas Extras da Ordem de Serviço."),
              "insert into AATC01AX (AXCODIGO, AOCODIGO, AXDATA, AXVALOR, FOCODIGOTRANSPORTADOR, AXOBSERVACAO) select "
              "(select coalesce(max(AXCODIGO), 0) + 1 from AATC01AX where AOCODIGO = ?), cast(? as integer), "
              "DATA_EMISSAO, AUX1, CODIG_TRANSPORTADORA, cast(? as varchar(2000)) from AVEC8501 where NUMERO_PEDIDO = ?",
              {numero, numero, observacaoDespesa, pedido});
    QString placa, marca, modelo, descricao;
    // The plate is asked for only when this option is "A". Otherwise, or when the user gives no
    // plate, the four texts stay unset and step 3 still inserts the equipment line, since parts
    // and services refer to it.
    if (Opcao("ATINSERIPADRAO").toUpper() == "A") {
        QString digitada;
        if (Seleciona1Texto("Placa", QStringLiteral("Informe a placa para abertura de Ordem de Serviço (Exemplo: AAA9999)"),
                            digitada)) {
            // Puts the hyphen after the third character: "AAA9999" becomes "AAA-9999", and
            // anything past the seventh character is dropped. The same form is searched for and
            // stored, so a later service order finds the plate again.
            placa = digitada.left(3) + "-" + digitada.mid(3, 4);
            db::Query conhecido(&dm_.Database1, &dm_.IBTransaction1, "quPlacaConhecida");
            // The most recent equipment line with this plate, by highest AOITCODIGO, supplies make
            // and model, so a known vehicle needs no further questions.
            vendas::Abre(conhecido,
                         "select first 1 AOITMARCA, AOITMODELO from AATC01AOIT where AOITPLACA = ? order by AOITCODIGO "
                         "desc",
                         {placa});
            if (!conhecido.IsEmpty()) {
                marca = conhecido.FieldByName("AOITMARCA").AsString();
                modelo = conhecido.FieldByName("AOITMODELO").AsString();
            } else {
                QString codigoModelo, r3;
                // For an unknown plate the user picks the model, which fills both its code and its
                // description. Giving up here ends the method with the header, and any expense
                // already inserted, in place.
                if (!SelecionaPesquisaGeral(tpVeicModelo, codigoModelo, modelo, r3, "ENCODIGO", "ENDESCRICAO"))
                    return QString::number(numero);   // the header stays; no half-made equipment line
                // The make is not asked for: it follows from the chosen model through its
                // ERCODIGO.
                marca = TextoDe(Valor(dm_,
                                      "select er.ERDESCRICAO from AUGC23EN en join AUGC24ER er on er.ERCODIGO = "
                                      "en.ERCODIGO where en.ENCODIGO = ?",
                                      {codigoModelo}));
            }
            conhecido.Close();
            descricao = QStringLiteral("Veículo ") + marca + " " + modelo;
        }
    }
    // AOITCODIGO comes from a generator, so stations do not collide on it. AOITEQUIPCODIGO is the
    // next number over the whole table, not within this service order.
    passo(3, QStringLiteral("Não foi possível inserir Item da Ordem de Serviço. "),
          "insert into AATC01AOIT (AOITCODIGO, AOCODIGO, AOITEQUIPCODIGO, AOITEQUIPDESCRICAO, AOITMARCA, AOITMODELO, "
          "AOITPLACA, AOITQUANTIDADE) values (gen_id(Gen_aoitCodigo, 1), ?, (select coalesce(max(AOITEQUIPCODIGO), 0) + 1 "
          "from AATC01AOIT), ?, ?, ?, ?, 1)",
          {numero, descricao, marca, modelo, placa});
    // The generator's value is not handed back by the insert, so it is read again. Filtering by
    // numero keeps another station's equipment line out.
    const QVariant equipamento = Valor(dm_, "select max(AOITCODIGO) from AATC01AOIT where AOCODIGO = ?", {numero});
    // Shared tail of steps 4 and 5, so both read the same items: those of the order that are not
    // marked 'C', null included. It ends in "and", so each step must append its own condition. The
    // left join keeps items whose product has no row in ACEC1101.
    const QString itens = "from AVEC85IT it left join ACEC1101 prod on prod.CODIGO = it.CODIGO where it.NUMERO_PEDIDO = ? "
                          "and (it.VEITENTREGA is null or it.VEITENTREGA <> 'C') and ";
    // Takes every item not classed '7', including those with a null class or no product row. The
    // casts come first in the statement, so numero and equipamento are bound before pedido.
    passo(4, QStringLiteral("Não foi possível inserir Peças da Ordem de Serviço. "),
          "insert into AATC01AP (APSEQUENCIA, AOCODIGO, AOITCODIGO, APVALUNITARIO, APVALTOTAL, APOBSERVACAO, "
          "APAUTORIZADO, VECODIGO, OFCODIGO, APQUANTIDADE, PRCODIGO, APTIPO, APDESCONTO) select it.COD, "
          "cast(? as integer), cast(? as integer), it.VALOR, it.TOTAL_UNIT, it.OBS, 'S', it.NUMERO_PEDIDO, it.VEITCFOP, "
          "it.QUANTIDADE, it.CODIGO, '3', it.DESCONTO " + itens + "(prod.COM_FAB_S_FS is null or prod.COM_FAB_S_FS <> '7')",
          {numero, equipamento, pedido});
    // The exact complement of the condition in step 4, so no item lands in both tables or in
    // neither: class '7' comes here, and null or another class became a part. The two conditions
    // must be changed together.
    passo(5, QStringLiteral("Não foi possível inserir Serviços da Ordem de Serviço. "),
          "insert into AATC01AA (AACODIGO, AOCODIGO, AOITCODIGO, AAVALOR, AAVALORTOTAL, AAOBSERVACAO, AAAUTORIZADO, "
          "VECODIGO, OFCODIGO, AAQUANTIDADE, PRCODIGO, AATIPO, AADESCONTO) select it.COD, cast(? as integer), "
          "cast(? as integer), it.VALOR, it.TOTAL_UNIT, it.OBS, 'S', it.NUMERO_PEDIDO, it.VEITCFOP, it.QUANTIDADE, "
          "it.CODIGO, '3', it.DESCONTO " + itens + "prod.COM_FAB_S_FS = '7'",
          {numero, equipamento, pedido});
    // Called once per table, parts with 0 and services with 1, and only after both steps have put
    // their rows in place.
    vendas::ChamaEntrada("AtualizarOSCorrentePecas", QVariantList{numero, "AATC01AP", 0});
    vendas::ChamaEntrada("AtualizarOSCorrentePecas", QVariantList{numero, "AATC01AA", 1});
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!") + "\n" + "Ordem Serviço: " + QString::number(numero));
    t("Resultado: " + QString::number(numero));
    return QString::number(numero);
}

// ---------------------------------------------------------------- quoted items
bool TdmVendas::PVJustificaItemCotado() const
{
    // The option is compared in upper case, so "s" and "p" count too. An empty or different value
    // means no justification is asked for.
    const QString cotado = Opcao("PVITEMCOTADO").toUpper();
    return cotado == "S" || cotado == "P";
}
