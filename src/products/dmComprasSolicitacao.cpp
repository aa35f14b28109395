// Purchase requests: their loading, numbering, item defaults and totals, and the notice of a pending parts
// request addressed to the logged-in technician.
#include "products/dmCompras.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutosInterno.h"
#include "core/uPrincipal.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "platform/siblings/Siblings.h"
#include <QAction>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

namespace {

// Wires the request header and item queries of TdmCompras and supplies their handlers. Scrolling
// the header reloads its items. A changed product code fills the item from the product record,
// BeforePost computes its total, and posting or deleting an item sums the items again into the
// header and then commits. Handlers of the item query read the number, supplier and price base
// from quSolictCompra, so the header must be open and on the right request before items are
// edited. The notice of pending parts works apart from these queries, on table AATC07AI.
const QStringList selecaoSolicitacao{"select so.*, f.FNOME, f.FTIPO, f.FCNPJ_CIC from ACOC8001SO so",
                                     "left outer join AUGC0501 f on f.FCOD = so.CODIGO_FORNECEDOR"};

// The product is joined with an inner join, so an item whose CODIGO has no row in ACEC1101 is not
// listed. Location, collection, group and supplier are outer joins and may come back null without
// hiding the item. DISPONIVEL uses the same formula as quSolicitCompraItemCODIGOChange, so a
// reloaded item agrees with a newly typed one.
const QString selecaoItensSolicitacao = QStringLiteral(
    "select item.*, p.DESCRICAO as DESCRICAOPRODUTO, p.UNIDADE_MEDIDA, p.ESTOQUE, "
    "(p.ESTOQUE - p.QTDE_PRODUCAO) as DISPONIVEL, p.PRDESCRICAOCOMERCIAL, p.PRCODIGOFORNECEDOR, p.COD_FORNECEDOR, "
    "p.TIPO_SUB_TRIB, p.PRPOSICIONAMENTO, le.DESCRICAO as LOCALESTOQUE, col.MARCA, g.DESCRICAO as DESCRICAOGRUPO, "
    "f.FNOME as NOMEFORNECEDOR from ACOC80ITSO item "
    "join ACEC1101 p on p.CODIGO = item.CODIGO "
    "left outer join ACEC1401 le on le.CODIGO = item.LECODIGO "
    "left outer join ACEC1301 col on col.CODIGO = p.COD_EMB_COLECAO "
    "left outer join ACEC1201 g on g.CODIGO = p.GRUPO "
    "left outer join AUGC0501 f on f.FCOD = p.COD_FORNECEDOR");

// BAIXADO stores the letter and the text is for display. New requests start with "P".
const dmprod::ItemLista situacoes[] = {{"P", "Pendente"}, {"C", "Cotação de Preços"}, {"A", "Aguardando Entrega"},
                                       {"F", "Finalizado"}, {"O", "Ordem de Compra"}};

// coalesce turns the null maximum of an empty table into 0, so the first request gets 1.
int ProximaSolicitacao()
{
    return dmprod::Valor("select coalesce(max(NUMERO_PEDIDO), 0) + 1 from ACOC8001SO").toInt();
}

// Counts within one request: with items 1, 2 and 4 stored the next is 5, so a gap in the middle is
// not filled, while the number of a deleted last item is given out again.
int ProximoItemSolicitacao(int numero)
{
    return dmprod::Valor("select coalesce(max(SEQ), 0) + 1 from ACOC80ITSO where NUMERO_PEDIDO = :N", {{"N", numero}})
        .toInt();
}

} // namespace

namespace compras {

// Connects both queries to their SQL, update statements and events; it opens neither. The lambdas
// hold a reference to m, so m has to outlive the use of its queries.
void LigarSolicitacao(TdmCompras& m)
{
    db::Query& q = m.quSolictCompra;
    q.SQL = selecaoSolicitacao;
    q.SQL << "where so.NUMERO_PEDIDO = :NUMERO_PEDIDO";
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usSolictCompra, "ACOC8001SO", {"NUMERO_PEDIDO"},
                             QStringList(selecaoSolicitacao) << "where so.NUMERO_PEDIDO = :NUMERO_PEDIDO");
    q.AddField("BAIXADO", db::FieldType::ftString);
    dmprod::ListaExibicao(q.FieldByName("BAIXADO"), std::vector<dmprod::ItemLista>(std::begin(situacoes), std::end(situacoes)));
    q.OnNewRecord = [&m](db::DataSet& ds) { m.quSolictCompraNewRecord(ds); };
    q.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    // quSolictCompraNewRecord has already put a number in the record; this callback draws it again
    // from the table, since another request may have been stored while this one was being typed.
    dmprod::NumeraAoGravar(q, [](db::DataSet& ds) { ds.FieldByName("NUMERO_PEDIDO").SetAsInteger(ProximaSolicitacao()); });
    q.AfterPost = [](db::DataSet&) { dmprod::CommitRetem(); };
    // Keeps the items in step with the header: each move to another request reopens the item query
    // with that request's number.
    q.AfterScroll = [&m](db::DataSet& ds) { m.CarregaCompraItemSolicitacao(Pedido(ds)); };

    db::Query& i = m.quSolicitCompraItem;
    i.SetSQLText(selecaoItensSolicitacao + " where item.NUMERO_PEDIDO = :NUMERO_PEDIDO order by item.NUMERO_PEDIDO, item.SEQ");
    dmprod::LigarTraceAbertura(i);
    // An item is identified by request and SEQ together, because SEQ starts again at 1 in each
    // request.
    dmprod::LigarAtualizacao(i, m.usSolicitCompraItem, "ACOC80ITSO", {"NUMERO_PEDIDO", "SEQ"},
                             {selecaoItensSolicitacao, "where item.NUMERO_PEDIDO = :NUMERO_PEDIDO and item.SEQ = :SEQ"});
    i.AddField("CODIGO", db::FieldType::ftString);
    i.AddField("PRCODIGOFORNECEDOR", db::FieldType::ftString);
    i.OnNewRecord = [&m](db::DataSet& ds) { m.quSolicitCompraItemNewRecord(ds); };
    i.BeforePost = [&m](db::DataSet& ds) { m.quSolicitCompraItemBeforePost(ds); };
    dmprod::NumeraAoGravar(i, [&m](db::DataSet& ds) {
        ds.FieldByName("SEQ").SetAsInteger(ProximoItemSolicitacao(Pedido(m.quSolictCompra)));
    });
    // The totals are read from the table by SQL, so they are refreshed after the item is written
    // and before the commit, which then covers both item and header.
    i.AfterPost = [&m](db::DataSet&) {
        m.AtualizaTotalSolicitacao();
        dmprod::CommitRetem();
    };
    // A deleted item must leave the totals too, hence the same steps as after a post.
    i.AfterDelete = [&m](db::DataSet&) {
        m.AtualizaTotalSolicitacao();
        dmprod::CommitRetem();
    };
    // Typed text is turned into a product code by RetornaCodigoProduto before it is stored. The
    // request's supplier goes along to the lookup, or an empty string while the header is closed.
    i.FieldByName("CODIGO").OnSetText = [&m](db::Field& f, const QString& texto) {
        QString produto;
        double quantidade = 0;
        RetornaCodigoProduto(texto, m.quSolictCompra.Active() ? m.quSolictCompra.FieldByName("CODIGO_FORNECEDOR").AsString()
                                                              : QString(),
                             produto, quantidade);
        f.SetAsString(produto);
    };
    i.FieldByName("CODIGO").OnChange = [&m](db::Field& f) { m.quSolicitCompraItemCODIGOChange(f); };
    // Looks up by supplier code only while the item has no product yet; once CODIGO is filled, a
    // change of the supplier code leaves the product alone.
    i.FieldByName("PRCODIGOFORNECEDOR").OnChange = [](db::Field& f) {
        if (dmprod::Vazio(f.Owner().FieldByName("CODIGO")))
            dmprod::CodigoFornecedorDigitado(f);
    };
}

} // namespace compras

// The query is closed first so that the new number takes effect on opening. The items follow
// through AfterScroll.
void TdmCompras::CarregarSolicitacaoCompras(int iNumero)
{
    TraceScope t("TdmGlobal.CarregarSolicitacaoCompras");
    quSolictCompra.Close();
    quSolictCompra.ParamByName("NUMERO_PEDIDO").SetAsInteger(iNumero);
    quSolictCompra.Open();
}

void TdmCompras::CarregaCompraItemSolicitacao(int iNumero)
{
    TraceScope t("TdmGlobal.CarregaCompraItemSolicitacao");
    quSolicitCompraItem.Close();
    quSolicitCompraItem.ParamByName("NUMERO_PEDIDO").SetAsInteger(iNumero);
    TraceSQL(t, quSolicitCompraItem);
    quSolicitCompraItem.Open();
}

// Numeric fields are zeroed first, because the defaults and the number set below would otherwise
// be overwritten.
void TdmCompras::quSolictCompraNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    ds.FieldByName("LOCAL_PEDIDO").SetAsString("01");
    ds.FieldByName("BAIXADO").SetAsString("P");
    ds.FieldByName("SOAPROVADO").SetAsString("N");
    ds.FieldByName("SOCOTACAOSELECIONADA").SetAsString("N");
    ds.FieldByName("NUMERO_PEDIDO").SetAsInteger(ProximaSolicitacao());
    // I_CC chooses the price base kept in AUX2, which quSolicitCompraItemCODIGOChange reads for
    // each product. "0" gives CUSTO, "1" VENDA, "2" MOEDA; another value leaves it blank, and the
    // sale price is then used.
    const QString icc = dm_.ParamEmpresa("I_CC").trimmed();
    ds.FieldByName("AUX2").SetAsString(icc == "0" ? "CUSTO" : icc == "1" ? "VENDA" : icc == "2" ? "MOEDA" : "");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmCompras::quSolicitCompraItemNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("SEQ").SetAsInteger(ProximoItemSolicitacao(compras::Pedido(quSolictCompra)));
    ds.FieldByName("QUANTIDADE").SetAsFloat(1);
}

// Copies the product's data and prices into the item. A blank code changes nothing, and neither
// does a code without a product. The code is searched in upper case.
void TdmCompras::quSolicitCompraItemCODIGOChange(db::Field& f)
{
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    db::DataSet& ds = f.Owner();
    db::Query p(&dm_.Database1, &dm_.IBTransaction1, "quProdutoSolicitacao");
    p.SetSQLText("select p.*, g.GRDESCONTOCOMPRA, col.MARCA, f.FNOME from ACEC1101 p "
                 "left outer join ACEC1201 g on g.CODIGO = p.GRUPO "
                 "left outer join ACEC1301 col on col.CODIGO = p.COD_EMB_COLECAO "
                 "left outer join AUGC0501 f on f.FCOD = p.COD_FORNECEDOR where p.CODIGO = :C");
    p.ParamByName("C").SetAsString(codigo.toUpper());
    p.Open();
    if (!p.IsEmpty()) {
        auto v = [&p](const char* c) { return p.FieldByName(c).Value(); };
        auto n = [&p](const char* c) { return p.FieldByName(c).AsFloat(); };
        for (const char* c : {"PRDESCRICAOCOMERCIAL", "PRPOSICIONAMENTO", "ESTOQUE", "UNIDADE_MEDIDA", "TIPO_SUB_TRIB",
                              "COD_FORNECEDOR"})
            ds.FieldByName(c).SetValue(v(c));
        // This field has its own OnChange with a product lookup, so it is kept out of the loop
        // above and assigned through AtribuiSemMudanca.
        dmprod::AtribuiSemMudanca(ds.FieldByName("PRCODIGOFORNECEDOR"), v("PRCODIGOFORNECEDOR"));
        ds.FieldByName("DESCRICAOPRODUTO").SetValue(v("DESCRICAO"));
        // Starting value, which stays when AUX2 is VENDA or blank; the tests on the price base
        // below replace it for CUSTO, MOEDA and ANTERIOR.
        ds.FieldByName("VALOR_UNITARIO").SetAsFloat(n("PCO_VENDA"));
        ds.FieldByName("DISPONIVEL").SetAsFloat(n("ESTOQUE") - n("QTDE_PRODUCAO"));
        // Keeps two characters of the unit: "PCT" becomes "PC".
        ds.FieldByName("ITSOUNIDADE").SetAsString(p.FieldByName("UNIDADE_MEDIDA").AsString().left(2));
        ds.FieldByName("NOMEFORNECEDOR").SetValue(v("FNOME"));
        ds.FieldByName("MOCODIGO").SetValue(v("MOMOEDA"));
        ds.FieldByName("ITSOVALORMOEDA").SetAsFloat(n("PCO_MOEDA"));
        ds.FieldByName("DESCONTO").SetAsFloat(n("DESCONTO"));
        // The group's purchase discount replaces the product's, it is not added. With 5 on the
        // product and 8 on the group the item gets 8; with 0 on the group it stays 5.
        if (compras::Opcao("PRDESCONTOCOMPRA") == "S" && n("GRDESCONTOCOMPRA") > 0)
            ds.FieldByName("DESCONTO").SetAsFloat(n("GRDESCONTOCOMPRA"));
        ds.FieldByName("IPI").SetAsFloat(n("PRIPIENTRADA"));
        ds.FieldByName("ICMS").SetAsFloat(n("PRICMSENTRADA"));
        const QString base = quSolictCompra.FieldByName("AUX2").AsString().trimmed().toUpper();
        if (base == "CUSTO")
            ds.FieldByName("VALOR_UNITARIO").SetAsFloat(n("PCO_CUSTO"));
        else if (base == "MOEDA")
            ds.FieldByName("VALOR_UNITARIO").SetAsFloat(n("PCO_MOEDA"));
        else if (base == "ANTERIOR")
            ds.FieldByName("VALOR_UNITARIO").SetAsFloat(n("PCO_VDA_ANTERIOR"));
    }
    p.Close();
}

void TdmCompras::quSolicitCompraItemBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quSolicitCompraItemBeforePost");
    const int numero = compras::Pedido(quSolictCompra);
    // Only an inserted item is renumbered; an edited one must keep its SEQ, which is part of its
    // key.
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("SEQ").SetAsInteger(ProximoItemSolicitacao(numero));
    // An item without a product is dropped by an abort, before the quantity is checked.
    if (ds.FieldByName("CODIGO").AsString().trimmed().isEmpty())
        throw db::EAbort();
    const double q = compras::Numero(ds, "QUANTIDADE"), u = compras::Numero(ds, "VALOR_UNITARIO"),
                 d = compras::Numero(ds, "DESCONTO"), ipi = compras::Numero(ds, "IPI");
    if (q <= 0)
        MostraErro("Quantidade Inválida");
    const QString modo = compras::Opcao("OCTOTALITEM");
    // OCTOTALITEM selects the formula. For quantity 2, price 50, discount 10% and IPI 5%: "S"
    // ignores IPI and gives 90.00; "L" applies IPI to the discounted value, 100 x 0.9 x 1.05 =
    // 94.50; otherwise both percentages are taken on the gross value, 100 - 10 + 5 = 95.00.
    double total = modo == "S" ? Trunc2Casas(q * u - q * u * d / 100) : Trunc2Casas(q * u - q * u * d / 100 + q * u * ipi / 100);
    if (modo == "L")
        total = Trunc2Casas(q * u * (1 - d / 100) * (1 + ipi / 100));
    ds.FieldByName("VALOR_TOTAL").SetAsFloat(total);
    ds.FieldByName("NUMERO_PEDIDO").SetAsInteger(numero);
    // which record marks a request already turned into an order is not settled: the loaded order tells
    if (quCompra.Active() && !quCompra.IsEmpty() && quCompra.FieldByName("OCCOTACAOORIGEM").AsInteger() > 0)
        MostraErro("Não é possivel alterar solicitação que já tem ordem gerada.");
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmCompras::AtualizaTotalSolicitacao()
{
    TraceScope t("TdmGlobal.AtualizaTotalSolicitacao");
    const int numero = compras::Pedido(quSolictCompra);
    try {
        // IPI is cast to two decimals per item before summing, so two items of 0.004 add up to
        // 0.00, not 0.01. ICMS and discount are summed without that cast.
        const QVariantList s = dmprod::Linha(
            "select sum(VALOR_TOTAL * ICMS / 100), sum(cast(VALOR_TOTAL * IPI / 100 as numeric(11, 2))), "
            "sum(QUANTIDADE * (VALOR_UNITARIO * DESCONTO / 100)), sum(VALOR_TOTAL) from ACOC80ITSO "
            "where NUMERO_PEDIDO = :N",
            {{"N", numero}});
        // The header may already be in edit or insert; Edit is then skipped, and the Post below
        // also saves what was pending there.
        if (!compras::Editando(quSolictCompra))
            quSolictCompra.Edit();
        quSolictCompra.FieldByName("TOTAL_ICMS").SetAsFloat(s.value(0).toDouble());
        quSolictCompra.FieldByName("TOTAL_IPI").SetAsFloat(s.value(1).toDouble());
        quSolictCompra.FieldByName("TOTAL_DESCONTO").SetAsFloat(s.value(2).toDouble());
        quSolictCompra.FieldByName("TOTAL_DOCUMENTO").SetAsFloat(s.value(3).toDouble());
        for (const char* c : {"SOVALORINSS", "SOVALORIR", "SOVALORCOFINS", "SOVALORCSLL", "SOVALORPIS", "SOVALORFUNRURAL"})
            quSolictCompra.FieldByName(c).SetAsFloat(0);
        quSolictCompra.Post();
    } catch (const std::exception& e) {
        // An abort is passed on to the caller. For other failures the header edit is cancelled, so
        // no half-filled totals stay pending, and the user is told.
        if (OperacaoAbortada(e))
            throw;
        if (compras::Editando(quSolictCompra))
            quSolictCompra.Cancel();
        TratarExcecaoBanco("TdmGlobal.AtualizaTotalSolicitacao", e);
        MostraAviso("Falha ao atualizar os totalizadores da Solitação.\r" + TratarExcecao(e));
    }
}

void TdmCompras::VerificaSolicitacaoUsuario()
{
    TraceScope t("TdmGlobal.VerificaSolicitacaoUsuario");
    if (IbCodigoTecnico <= 0)
        return;
    // Takes one pending request per call, the lowest AICODIGO; the next one is found by a later
    // call.
    const QVariant codigo = dmprod::Valor("select first 1 AICODIGO from AATC07AI where AISITUACAO = 'P' and "
                                          "ATCODIGOENTREGA = :T order by AICODIGO",
                                          {{"T", IbCodigoTecnico}});
    if (codigo.isNull())
        return;
    QStringList linhas{"Solicitação " + codigo.toString() + " de Peças Para Usuário " + IbUserName};
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quSolicitacaoPecas");
    q.SetSQLText("select ai.PRCODIGO, p.DESCRICAO from AATC07AI ai left outer join ACEC1101 p on p.CODIGO = ai.PRCODIGO "
                 "where ai.AICODIGO = :C and ai.ATCODIGOENTREGA = :T and ai.AIID = 'I'");
    q.ParamByName("C").SetValue(codigo);
    q.ParamByName("T").SetAsInteger(IbCodigoTecnico);
    for (q.Open(); !q.Eof(); q.Next())
        linhas << q.Fields(0).AsString().trimmed() + " - " + q.Fields(1).AsString().trimmed();
    q.Close();
    // Marked and committed before the question is asked, so the request no longer counts as
    // pending even if the answer is "Não".
    dmprod::Executa("update AATC07AI set AISITUACAO = 'A' where AICODIGO = :C", {{"C", codigo}});
    dmprod::CommitRetem();
    if (MostraPergunta(linhas.join("\r") + "\r" + "Deseja abrir solicitação?", {"Sim", "Não"}) != "Sim")
        return;
    // The main window's action is triggered first, then the request number is handed to Mor3Tec70
    // to load.
    DispararAcaoPrincipal("miPrincATecSolicita");
    siblings::Call("Mor3Tec70", "CarregaSolicitacao", {codigo});
}
