// The item side of the pre-printed invoice: the item list, products one per line, services handed to the
// service block, and the paging of continued forms.
#include "printing/uNotaFiscalImpressao.h"
#include "core/uChaves.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "printing/uNotaFiscalMensagens.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"
#include <cmath>

using nfimp::F;
using nfimp::Vazio;

namespace {

// The text ends inside the where clause so that NFCarregarItens can append its exclusions and the
// order by. The left joins keep an item whose product or classification row is missing. The "is
// null" test is needed because in SQL a null OBSERVACAO_PRODUTO compared with <> is not true, and
// the item would drop out. ISSQNVALOR is worked out by the database: 5 percent on a
// VALOR_TOTAL_UNIT of 200.00 gives 10.00.
const char* const nfikSQLItensNF =
    "select It.CODIGOPRODUTO, It.QUNATIDADEPRODUTO, It.DOCUMENTO, It.SERIE, It.COD_CLI, It.SEQUENCIA, It.MELOCAL, "
    "It.COD_OP, It.VALOR_UNITARIOPRODUTO, It.VALOR_TOTAL_UNIT, It.OBSERVACAO_PRODUTO, It.TOTAL_IPI_ITEM, "
    "It.ICMS_ITEM, It.IPI_ITEM, It.MEITCFOP, It.AOCODIGO, It.MEITTOTALIMPRESSO, It.VEITSEQUENCIA, "
    "It.MEITNUMEROSERIE, Prod.AIQ_IPI, Prod.PRDESCRICAOCOMERCIAL, Prod.NO_VOLUMES, Prod.DESCRICAO, Prod.AUX2 as ST, "
    "It.MEITQUANTIDADEIMPRESSA, Prod.TIPO_SUB_TRIB, Prod.COM_FAB_S_FS, Prod.PRCODIGOFORNECEDOR, "
    "Prod.PERCENTUAL_ICMS, Prod.UNIDADE_MEDIDA as UNIDADEPRODUTO, It.UNIDADE_MEDIDA as UNIDADEPEDIDO, "
    "It.DESCONTOPRODUTO, Prod.ICMS_PARA_REDUCAO, Prod.COMPLEMENTO_DESC, It.ISSQN_ITEM as ISSQNPERCENTUAL, "
    "(It.ISSQN_ITEM / 100.00) * It.VALOR_TOTAL_UNIT as ISSQNVALOR, Cla.DESCRICAO_CF, Cla.CODIGO as CODIGO_CF, "
    "Prod.PRORIGEMFISCAL, Mar.MARCA, Prod.NCCODIGO, Prod.PRNUMEROONU, Prod.PRCLASSERISCO, "
    "Gru.DESCRICAO as DESCRICAOGRUPO, It.MEITVALORMANUAL, It.MEITOPCAOMANUAL, It.OCCODIGO, Cla.FLLEGENDA, "
    "Cla.FLLEGENDATEXTO, Cla.NUMERO_CF, It.MEITREFERENCIACLCODIGO, It.MEITREFERENCIADOCUMENTO, "
    "It.MEITREFERENCIALOCAL, It.MEITREFERENCIAOFCODIGO, It.MEITREFERENCIASEQUENCIA, It.MEITREFERENCIASERIE, "
    "It.MEITBASEICMS, It.MEITINFORMACAO, It.MEITVALORICMS, It.MEITSERVICO, Prod.PRNFECLISTSERV "
    "from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO "
    "left join AFVC1201 Cla on Cla.CODIGO = Prod.CLASSIFICACAO_FISCAL "
    "left join ACEC1301 Mar on Mar.CODIGO = Prod.COD_EMB_COLECAO "
    "left join ACEC1201 Gru on Gru.CODIGO = Prod.GRUPO "
    "left join ACEC1401 Loc on Loc.CODIGO = Prod.LOCALIZACAO "
    "where It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE and It.COD_CLI = :COD_CLI and It.COD_OP = :COD_OP and "
    "It.MELOCAL = :MELOCAL and (It.OBSERVACAO_PRODUTO <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null)";

// The order of the items by the company's PVLOCALIZACAO.
struct nfiOrdemItens {
    // Compared whole, case included, with the PVLOCALIZACAO setting; a setting that matches no
    // entry adds no order by.
    const char* chave;
    // Begins with a space because it is glued straight onto the end of the SQL text.
    const char* ordem;
};
// Where It.SEQUENCIA comes first, the second key decides only between rows that share a SEQUENCIA.
// The entry D leaves the sequence out and sorts by the product's description alone.
const nfiOrdemItens nfikOrdemItens[] = {
    {"S", " order by It.SEQUENCIA, Loc.DESCRICAO, Prod.DESCRICAO"},
    {"Q", " order by It.SEQUENCIA, It.SEQUENCIA"},
    {"L", " order by It.SEQUENCIA, It.LECODIGO"},
    {"A", " order by It.SEQUENCIA, Prod.DESCRICAO"},
    {"C", " order by It.SEQUENCIA, It.CODIGOPRODUTO"},
    {"D", " order by Prod.DESCRICAO"},
};

// The items counted for paging: not the closed-collection lines; services and products apart.
const char* const nfikSQLContaItens =
    "select count(*) from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO where "
    "It.DOCUMENTO = ? and It.SERIE = ? and It.COD_CLI = ? and It.COD_OP = ? and It.MELOCAL = ? and "
    "(It.OBSERVACAO_PRODUTO <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null) and ";
// The same rule as ItemServico, written in SQL. The two must change together, because the counts
// taken with this condition are reduced item by item according to ItemServico. The outer
// parentheses keep the "or" from breaking the "and" chain it is appended to.
const char* const nfikCondicaoServico = "(Prod.COM_FAB_S_FS = '7' or It.MEITSERVICO = 'S')";
// The exact complement of nfikCondicaoServico. The null tests matter: without them a product with
// an empty COM_FAB_S_FS, or an item with an empty MEITSERVICO, would be counted neither as a
// product nor as a service.
const char* const nfikCondicaoProduto =
    "(Prod.COM_FAB_S_FS <> '7' or Prod.COM_FAB_S_FS is null) and (It.MEITSERVICO <> 'S' or It.MEITSERVICO is null)";

// Ordered from the narrowest key to the widest: the invoice item, the order item, then the order
// and product alone. ImprimirTodosNS pairs each text with the value list at the same index, so the
// placeholders (seven, three and two) must keep their number and order.
const char* const nfikSQLNumeroSerie[] = {
    "select nsNumero from AUGC50NS where prCodigo = ? and MEITSEQUENCIA = ? and meDocumento = ? and meSerie = ? and "
    "ofCodigo = ? and clCodigo = ? and meLocal = ?",
    "select nsNumero from AUGC50NS where veCodigo = ? and prCodigo = ? and MEITSEQUENCIA = ?",
    "select nsNumero from AUGC50NS where veCodigo = ? and prCodigo = ?",
};

// Lists the fixed query texts of the items under one name. The two counts appear completed with
// their condition, as ItensServico and ItensProduto run them, while the item query appears without
// the exclusions and order that NFCarregarItens adds.
const RegistroInstrucoes nfikInstrucoesItensNF{"TfmNotaFiscalImpressao.Itens", [] {
    QStringList l{nfikSQLItensNF, QString(nfikSQLContaItens) + nfikCondicaoServico, QString(nfikSQLContaItens) + nfikCondicaoProduto};
    for (const char* s : nfikSQLNumeroSerie)
        l << s;
    return l;
}};

// Decides whether an item's observation text is looked up under the identifier D or V, and whether
// a generic product may take its description from the order's text.
bool nfimpEntrada(const QString& tipo) { return tipo == "5" || tipo == "A" || tipo == "D" || tipo == "0"; }

} // namespace

// Declares the calculated fields and the handlers of quProdutos. The handlers read the settings
// when they run, so a changed setting takes effect at the next calculation without preparing the
// query again.
void TfmNotaFiscalImpressao::PrepararProdutos()
{
    quProdutos.AddField("MEITVALORLIQUIDOIMPRESSO", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quProdutos.AddField("VEITQUANTIDADEREGRA", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quProdutos.AddField("VEITVALORUNITARIOREGRA", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    // For a generic product the text shown is the observation typed on the item. The stored value
    // is untouched, so code that asks the field for AsString still gets the product's description.
    quProdutos.AddField("DESCRICAO", db::FieldType::ftString, 40).OnGetText = [this](db::Field& f, QString& t, bool) {
        t = ProdutoGenerico(P("CODIGOPRODUTO")) ? P("OBSERVACAO_PRODUTO") : f.AsString();
    };
    // Up to four decimals, and none for a whole quantity: 12.5 shows one decimal and 12 shows
    // none.
    quProdutos.AddField("QUNATIDADEPRODUTO", db::FieldType::ftFloat).DisplayFormat = "###,###,##0.####";
    // Two decimals are the starting point; NFCarregarItens and CarregarConfiguracao replace this
    // format with sMascaraValorUnitario.
    quProdutos.AddField("VALOR_UNITARIOPRODUTO", db::FieldType::ftFloat).DisplayFormat = "###,###,##0.00";
    // Works out the net price per printed unit and, when the setting asks for it, the quantity and
    // price to show. With a VALOR_TOTAL_UNIT of 150.00 and 12 units printed, the net price is
    // 12.50.
    quProdutos.OnCalcFields = [this](db::DataSet& ds) {
        const double qi = ds.FieldByName("MEITQUANTIDADEIMPRESSA").AsFloat();
        // A printed quantity of zero gives a net price of zero instead of a division by zero.
        const double liquido = qi > 0 ? ds.FieldByName("VALOR_TOTAL_UNIT").AsFloat() / qi : 0;
        ds.FieldByName("MEITVALORLIQUIDOIMPRESSO").SetAsFloat(liquido);
        // Under another setting the two REGRA fields are left without a value; the net price above
        // is filled in either way.
        if (EA("NFPERGUNTAVALORIMP") != "R")
            return;
        const QString opcao = ds.FieldByName("MEITOPCAOMANUAL").AsString();
        if (opcao == "I")
            ds.FieldByName("VEITQUANTIDADEREGRA").SetAsFloat(qi);
        else if (opcao == "N")
            ds.FieldByName("VEITQUANTIDADEREGRA").SetAsFloat(ds.FieldByName("QUNATIDADEPRODUTO").AsFloat());
        // A price typed by hand wins over the option. With option I, 12 printed units and a total
        // of 150.00, the price is 12.50; if 13.00 was typed in MEITVALORMANUAL, it is 13.00.
        const double manual = ds.FieldByName("MEITVALORMANUAL").AsFloat();
        if (manual > 0)
            ds.FieldByName("VEITVALORUNITARIOREGRA").SetAsFloat(manual);
        else if (opcao == "N")
            ds.FieldByName("VEITVALORUNITARIOREGRA").SetAsFloat(ds.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat());
        else if (opcao == "I")
            ds.FieldByName("VEITVALORUNITARIOREGRA").SetAsFloat(liquido);
    };
    quProdutos.BeforeOpen = [](db::DataSet& ds) { Log("TfmNotaFiscalImpressao.quProdutosBeforeOpen", ds.Name); };
    quProdutos.BeforeScroll = [this](db::DataSet&) { quProdutosBeforeScroll(); };
}

// Collects facts about the whole invoice while the cursor walks through the items. The flags are
// raised here and not lowered, so a single matching item is enough to leave its flag set for the
// code that reads it afterwards.
void TfmNotaFiscalImpressao::quProdutosBeforeScroll()
{
    // The event can come while the query is closed or has no rows, when there is no item to read.
    if (!quProdutos.Active() || quProdutos.IsEmpty())
        return;
    if (PN("ICMS_PARA_REDUCAO") > 0)
        bReducaoICMS = true;
    if (P("TIPO_SUB_TRIB").toUpper() == "F")
        bSubstituicao = true;
    if (P("TIPO_SUB_TRIB").toUpper() == "I")
        bIsento = true;
    // Set as soon as one item has no IPI rate; it does not mean that the whole invoice is without
    // IPI.
    if (!(PN("IPI_ITEM") > 0))
        bSemIPI = true;
}

// Either mark makes the item a service: the product's type 7 or the item's own MEITSERVICO. Keep
// it equal to nfikCondicaoServico, or the remaining counts will not reach zero when the last item
// is done.
bool TfmNotaFiscalImpressao::ItemServico() const { return P("COM_FAB_S_FS") == "7" || P("MEITSERVICO") == "S"; }

// Starts a printing from nothing and must run before the first item line. The marks and counters
// are reset before the load, and the load takes the full list because nothing is printed yet.
void TfmNotaFiscalImpressao::NFInicializaImpressaoItens()
{
    TraceScope t("TfmNotaFiscalImpressao.NFInicializaImpressaoItens");
    // the printed marks live in this window, never in MEITROMANEIO (the packing list's states)
    impressos_.clear();
    // These two count what is on the current form and start again at each new one; the Restantes
    // counters below cover the whole document and only go down as items are registered.
    iProdutosForm = iServicosForm = 0;
    iServicosRestantes = ItensServico();
    iProdutosRestantes = ItensProduto();
    NFCarregarItens(false);
}

// Chave() has to supply five values in the order of the placeholders: document, series, client,
// operation and place. The count covers the whole document, including items already printed, so it
// serves for the start and not for a running total.
int TfmNotaFiscalImpressao::ItensServico()
{
    return int(nfimp::Numero(QString(nfikSQLContaItens) + nfikCondicaoServico, Chave()));
}

// Works as ItensServico does, with the complementary condition, so the two counts add up to the
// rows that NFCarregarItens(false) loads.
int TfmNotaFiscalImpressao::ItensProduto()
{
    return int(nfimp::Numero(QString(nfikSQLContaItens) + nfikCondicaoProduto, Chave()));
}

// Rebuilds and reopens the item query, leaving the cursor on the first row. With
// apenasNaoImpressos the items in impressos_ are left out, which is how a continued form resumes.
// If 3 and 1 are printed, the text gains "It.SEQUENCIA <> :IMP0 and It.SEQUENCIA <> :IMP1", bound
// to 1 and 3.
void TfmNotaFiscalImpressao::NFCarregarItens(bool apenasNaoImpressos)
{
    quProdutos.Close();
    QString sql = nfikSQLItensNF;
    QList<int> fora;
    if (apenasNaoImpressos) {
        // A set has no fixed order, so the list is sorted once and the same list serves both the
        // text and the binding further down; parameter IMPn then belongs to entry n.
        fora = impressos_.values();
        std::sort(fora.begin(), fora.end());
        for (int i = 0; i < fora.size(); ++i)
            sql += QString(" and It.SEQUENCIA <> :IMP%1").arg(i);
    }
    const QString chave = EA("PVLOCALIZACAO");
    for (const nfiOrdemItens& o : nfikOrdemItens)
        if (chave == o.chave)
            sql += o.ordem;
    // The text goes in before the values, since the parameters are found by the names it contains.
    quProdutos.SetSQLText(sql);
    // Passing through a number gives the plain digits: "00123" is bound as "123", and a text that
    // is no number as "0".
    quProdutos.ParamByName("DOCUMENTO").SetAsString(QString::number(T("DOCUMENTO").toLongLong()));
    quProdutos.ParamByName("SERIE").SetAsString(T("SERIE_DOC"));
    quProdutos.ParamByName("COD_CLI").SetAsString(T("COD_CLI"));
    quProdutos.ParamByName("COD_OP").SetAsString(QString::number(T("OPERACAO_DOC").toLongLong()));
    quProdutos.ParamByName("MELOCAL").SetAsString(T("LOCAL_DOC"));
    for (int i = 0; i < fora.size(); ++i)
        quProdutos.ParamByName(QString("IMP%1").arg(i)).SetValue(fora[i]);
    quProdutos.Open();
    // The whole result is fetched before printing starts because the tests for the last item
    // compare RecNo with RecordCount. After a reload both refer to the items still unprinted, not
    // to the whole invoice.
    quProdutos.FetchAll();
    quProdutos.First();
    // The mask may have been chosen before this query was opened. CarregarConfiguracao sets it on
    // the field when the query is already open, so the two can run in either order.
    if (!sMascaraValorUnitario.isEmpty())
        if (db::Field* f = quProdutos.FindField("VALOR_UNITARIOPRODUTO")) {
            f->DisplayFormat = sMascaraValorUnitario;
            f->EditFormat = sMascaraValorUnitario;
        }
}

// Must be called once per item and while the cursor is still on it. The set keeps the item off the
// next form, and the counters decide when the form is full and when the document is finished; a
// second call would move the counters but not the set.
void TfmNotaFiscalImpressao::NFRegistraImpressaItemCorrente()
{
    impressos_.insert(P("SEQUENCIA").toInt());
    if (ItemServico()) {
        ++iServicosForm;
        --iServicosRestantes;
    } else {
        ++iProdutosForm;
        --iProdutosRestantes;
    }
}

// Prepares one item line and tells the report through imprimir whether to print it. A product
// fills the band; a service goes to the service block and prints no line here. The item is
// registered before the limits are checked, so the counts already include it.
void TfmNotaFiscalImpressao::qrbnProdutoBeforePrint(bool& imprimir)
{
    TraceScope t("TfmNotaFiscalImpressao.qrbnProdutoBeforePrint");
    report::Band& banda = *relatorio_->FindBand("qrbnProduto");
    // The early exits below then leave the band unprinted when there is no current item.
    imprimir = false;
    if (!quProdutos.Active() || quProdutos.IsEmpty() || quProdutos.Eof())
        return;
    // The memo is emptied for each item because the steps below add to what it already holds;
    // otherwise the texts of the previous product would be carried along.
    Linhas("qrmeObsItem", {});
    if (Ligado("qrmeDescCF")) {
        const QString op = OpcaoLayout(142);
        QString texto = P("DESCRICAO_CF");
        if (op == QString::fromUtf8("Número no Rodapé"))
            texto = P("CODIGO_CF");
        else if (op == "Legenda" || op == QString::fromUtf8("Legenda + Origem Fiscal (Produto) + ST (Operação)"))
            texto = P("FLLEGENDATEXTO");
        QStringList memo = Memo("qrmeDescCF");
        AdicionaCasoNaoConste(texto, memo, op == "2 Caracteres" || op == "3 Caracteres", iContadorLegenda);
        Linhas("qrmeDescCF", memo);
    }
    const bool servico = ItemServico();
    // When the form has no more room for products, the item is neither printed nor registered. It
    // therefore still counts as remaining and comes back when the next form reloads the unprinted
    // items.
    if (!servico && bImprimirProdutos) {
        NFImprimirProdutoCorrente();
        NFRegistraImpressaItemCorrente();
        imprimir = true;
    } else if (servico && bImprimirServicos) {
        // Registered like a product, but imprimir stays false, since the text belongs to the
        // service block.
        NFImprimirServicoCorrente();
        NFRegistraImpressaItemCorrente();
    }
    const QString l227 = OpcaoLayout(227);
    if (l227 == QString::fromUtf8("Dados Devolução") && !Vazio(P("MEITREFERENCIADOCUMENTO")))
        AdicionaLinha("qrdbInfoComplementares", QString::fromUtf8("Ref. Devolução S/NF: ") + P("MEITREFERENCIADOCUMENTO"));
    // The three settings are needed together. PossuiICMSSTRetFaseAnterior returns the base and
    // gives the tax through valor; the line is added when both are above zero.
    if (EA("NFCALCULAPORITEM") == "S" && EA("NFE") == "S" &&
        (l227 == "Mensagem de ICMS-ST Fase Anterior" || l227 == "Sim + ICMS-ST Fase Anterior")) {
        double valor = 0;
        const double base = PossuiICMSSTRetFaseAnterior(P("SEQUENCIA").toInt(), valor);
        if (base > 0 && valor > 0)
            AdicionaLinha("qrmeObsItem", "BCR-ST FASE ANTERIOR: R$ " + F(base) + " e ICMS-ST FASE ANTERIOR: R$" + F(valor));
    }
    if (l227 == QString::fromUtf8("Dados ICMS Quando Necessário") && T("COD_TRIB") == "60" && PN("ICMS_ITEM") > 0) {
        // The added line needs room of its own, so the band grows by 30 pixels converted to
        // millimetres.
        AdicionaLinha("qrmeObsItem", "BC: " + F(PN("MEITBASEICMS")) + "   ICMS: " + F(PN("MEITVALORICMS")));
        banda.Height += report::PxToMm(30);
    }
    // printed as the header's CFOP is
    Texto("qrlaCFOPProd", nfimp::TextoCFOP(Vazio(P("MEITCFOP"))
                                               ? T("COD_NATUREZA")
                                               : nfimp::Texto("select COD_NATUREZA from AFVC0901 where COD_OP = ?",
                                                              {chaves::ValorOperacao(P("MEITCFOP"))})));
    Texto("qrlaCFOPDescItem", nfimp::Texto("select DESC_NATUREZA from AFVC0901 where COD_OP = ?", {chaves::ValorOperacao(P("MEITCFOP"))}));
    // The closing observations go below the last loaded row when it is a product. On a continued
    // form, "last" means the last of the rows reloaded for it.
    if (quProdutos.RecNo() == quProdutos.RecordCount() && !servico) {
        QStringList memo = Memo("qrmeObsItem");
        QString totais;
        NFImprimirUltimoItemObservacao(memo, false, totais);
        Linhas("qrmeObsItem", memo);
    }
    // An item under a different operation from the document's gets its own CFOP text. Both codes
    // pass through ValorOperacao first, so they are compared in the same form.
    if (OpcaoLayout(213) == "Individual" && !Vazio(P("MEITCFOP")) &&
        chaves::ValorOperacao(P("MEITCFOP")) != chaves::ValorOperacao(T("OPERACAO_DOC"))) {
        Liga("qrmeObsItem");
        const QString cfop = nfimp::Texto("select COD_NATUREZA || ' - ' || DESC_NATUREZA from AFVC0901 where COD_OP = ?",
                                          {chaves::ValorOperacao(P("MEITCFOP"))});
        Linhas("qrmeObsItem", {(Memo("qrmeObsItem").join('\n') + cfop).trimmed()});
        // With a single line of text the band is fitted to the memo plus 15 pixels; longer texts
        // keep the height found so far.
        if (Memo("qrmeObsItem").join('\n').split('\n').size() == 1)
            banda.Height = El("qrmeObsItem").Height + report::PxToMm(15);
    }
    if (EA("NFE") == "S" || EA("NFSE") == "S") {
        // Runs after the steps that fill the memo, so the saved text is the complete one. The
        // sequence is shifted by 1000: item 3 goes under 1003, apart from the text under 3 that
        // NFImprimirProdutoCorrente looks up with the same key and the same identifier M.
        if (dmVendas())
            dmVendas()->InserirObservacaoAdicionalTabela(ChaveObservacao(), QString::number(P("SEQUENCIA").toInt() + 1000),
                                                         "M", NFRetornaMedidaItemCorrente() + Memo("qrmeObsItem").join('\n'));
    }
    // One memo entry may itself hold line breaks, so the text is joined and split again to count
    // real lines. A blank last line gives back 20 pixels of height, though not below zero.
    const QStringList obsItem = Memo("qrmeObsItem").join('\n').split('\n');
    if (OpcaoLayout(288) == "Sim" && obsItem.size() > 1 && Vazio(obsItem.last()))
        banda.Height = std::max(0.0, El("qrmeObsItem").Height - report::PxToMm(20));
    // A fixed item height from the layout overrides whatever the steps above worked out, so it has
    // to come after them.
    if (rAlturaItem > 0)
        banda.Height = rAlturaItem;
    // Closes a kind when its limit per form is reached, when none of it remains, or at the last
    // loaded row. With PRODUTOSPORNOTAFISCAL at 10, the tenth product closes the products. The
    // last row closes both, so that items skipped because their kind was full can go to another
    // form.
    if (bContinua) {
        const bool fim = quProdutos.RecNo() >= quProdutos.RecordCount();
        if (iServicosForm >= EA("NFSERVICOPORNF").toInt() || iServicosRestantes < 1 || fim)
            bImprimirServicos = false;
        if (iProdutosForm >= EA("PRODUTOSPORNOTAFISCAL").toInt() || iProdutosRestantes < 1 || fim)
            bImprimirProdutos = false;
    }
    if (servico)
        imprimir = false;
}

// Advances to the next item and, on continued forms, starts a new page once both kinds are closed
// and something remains. With 14 products, no services and a limit of 10, the tenth leaves 4
// remaining: a page is started and the query is reloaded with those 4.
void TfmNotaFiscalImpressao::qrbnProdutoAfterPrint()
{
    quProdutos.Next();
    if (bContinua && pagina_ > 0 && !bImprimirProdutos && !bImprimirServicos &&
        (iServicosRestantes > 0 || iProdutosRestantes > 0)) {
        // The gates and form counters are reset before the new page is started, so its first item
        // already finds them open.
        bImprimirProdutos = bImprimirServicos = true;
        iProdutosForm = iServicosForm = 0;
        relatorio_->NewPage();
        LimparServico();
        // Also brings back items that were passed over on this form because their kind was full,
        // wherever they stood in the list.
        NFCarregarItens(true);
    }
}

// Fills the observation memo of a product and adjusts the band height; the columns themselves get
// their text from the handlers in LigaEventosItens. The order matters, because the serial numbers
// replace the memo and the later texts are added to it.
void TfmNotaFiscalImpressao::NFImprimirProdutoCorrente()
{
    TraceScope t("TfmNotaFiscalImpressao.NFImprimirProdutoCorrente");
    report::Band& banda = *relatorio_->FindBand("qrbnProduto");
    const QString compl_ = EA("IMPRIMIRCOMPLPRODNF"), obs = EA("NFIMPRIMIROBS");
    // Counts lines that hold text; blank lines in the memo do not make the band taller.
    auto linhasComTexto = [this] {
        int n = 0;
        for (const QString& l : Memo("qrmeObsItem"))
            n += !Vazio(l);
        return n;
    };
    report::ReportObject& qtde = El("qrdbQtde");
    // A long quantity needs a wider column. CarregarConfiguracao sets the width to 53 pixels, so
    // going to 103 while moving 50 to the left keeps the right edge in place. The width test stops
    // the next long quantity from shifting it again, and its tolerance allows for the rounding of
    // millimetres.
    if (P("QUNATIDADEPRODUTO").size() > 6 && std::abs(qtde.Width - report::PxToMm(103)) > 0.01) {
        qtde.Width = report::PxToMm(103);
        qtde.Left -= report::PxToMm(50);
    }
    if (OpcaoLayout(288) == "Sim") {
        Liga("qrmeObsItem");
        Linhas("qrmeObsItem", ImprimirTodosNS());
        if (Memo("qrmeObsItem").size() == 1)
            banda.Height = report::PxToMm(80);
    }
    // The description moves to the memo, and the handler of qrdbDescricao clears the column under
    // the same setting.
    if (compl_ == "D") {
        Liga("qrmeObsItem");
        AdicionaLinha("qrmeObsItem", P("DESCRICAO"));
    }
    if (obs == "S" || obs == "C" || obs == "1" || compl_ == "P" || (obs == "A" && T("TIPO_OP") == "9")) {
        Liga("qrmeObsItem");
        // Starts with the text kept under the sales or purchase order, with the order item's
        // sequence.
        QString codigo = T("COD_PEDIDO"), tipo = nfimpEntrada(T("TIPO_OP")) ? "D" : "V";
        QVariant sequencia = P("VEITSEQUENCIA");
        // The text is taken from the invoice itself when the setting says so, or for an entry that
        // has no order to look under.
        if (EA("NFGRAVAROBSPV") == "S" || (Vazio(T("COD_PEDIDO")) && nfimpEntrada(T("TIPO_OP")))) {
            codigo = ChaveObservacao();
            tipo = "M";
            sequencia = P("SEQUENCIA");
        }
        // The product's own text takes precedence over both keys above; it is kept under sequence
        // 0, not under an item.
        if (obs == "C" || obs == "1") {
            codigo = P("CODIGOPRODUTO");
            tipo = "P";
            sequencia = 0;
        }
        const char* sqlObs = "select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = ? and OBSEQUENCIA = ?";
        const QString texto = nfimp::Texto(sqlObs, {codigo, tipo, sequencia});
        const QString atual = Memo("qrmeObsItem").join('\n');
        // In an NF-e series this branch is passed over, because the handler of qrdbDescricao then
        // prints the commercial description in the column.
        if (compl_ == "P" && !Vazio(P("PRDESCRICAOCOMERCIAL") + " " + texto) && !SerieNFe(T("SERIE_DOC"))) {
            Linhas("qrmeObsItem", {(atual + P("PRDESCRICAOCOMERCIAL") + " " + texto).trimmed()});
        } else if (texto.trimmed().size() > 1) {
            Linhas("qrmeObsItem", {atual + texto});
            // The option 1 adds the invoice item's own text after the product's text.
            if (obs == "1")
                Linhas("qrmeObsItem", {Memo("qrmeObsItem").join('\n') +
                                       nfimp::Texto(sqlObs, {ChaveObservacao(), "M", P("SEQUENCIA")})});
        }
        banda.Height = report::PxToMm(linhasComTexto() > 0 && compl_ != "P" && compl_ != "I" && Ligado("qrdbDescricao") ? 80 : 40);
        // The small height is a starting value: the last step of this method raises the band to
        // the bottom of the memo, so the line ends exactly there.
        if (OpcaoLayout(332) == "True" && Memo("qrmeObsItem").join('\n').split('\n').size() > 1)
            banda.Height = report::PxToMm(4);
    }
    // The discount is the gross value less the net total: 3 units at 10.00 with a VALOR_TOTAL_UNIT
    // of 27.00 show 3.00.
    if (EA("VALORUNITARIONF") == "3" && PN("DESCONTOPRODUTO") > 0) {
        Liga("qrmeObsItem");
        AdicionaLinha("qrmeObsItem", "Desconto do Item: R$ " +
                                         F(PN("VALOR_UNITARIOPRODUTO") * PN("QUNATIDADEPRODUTO") - PN("VALOR_TOTAL_UNIT")));
        banda.Height = report::PxToMm(linhasComTexto() == 1 && Ligado("qrdbDescricao") ? 80 : 40);
    }
    // the memo grows the line only when it holds something
    if (Ligado("qrmeObsItem") && !Memo("qrmeObsItem").isEmpty())
        banda.Height = std::max(banda.Height, El("qrmeObsItem").Top + El("qrmeObsItem").Height);
}

// Returns the memo's new content rather than writing it, so the caller decides where it goes. The
// text already in the memo is kept, unless the setting S and a filled COMPLEMENTO_DESC replace it.
QStringList TfmNotaFiscalImpressao::ImprimirTodosNS()
{
    TraceScope t("TfmNotaFiscalImpressao.ImprimirTodosNS");
    QString memo = Memo("qrmeObsItem").join('\n');
    if (EA("IMPRIMIRCOMPLPRODNF") == "S") {
        Liga("qrlaVolumes", false);
        if (!Vazio(P("COMPLEMENTO_DESC")))
            memo = P("COMPLEMENTO_DESC").trimmed();
    }
    const QString produto = P("CODIGOPRODUTO"), sequencia = P("SEQUENCIA"), pedido = T("COD_PEDIDO");
    // One list for each text in nfikSQLNumeroSerie, in the same order and with the values in the
    // order of its placeholders.
    const QVariantList valores[] = {
        {produto, sequencia, T("DOCUMENTO"), T("SERIE_DOC"), T("OPERACAO_DOC"), T("COD_CLI"), T("LOCAL_DOC")},
        {pedido, produto, P("VEITSEQUENCIA")},
        {pedido, produto},
    };
    // The first query that finds something ends the search, so a wider key cannot add the numbers
    // of other items. The numbers 101 and 102 give "NS: 101 / 102".
    for (int i = 0; i < 3; ++i) {
        const QStringList ns = nfimp::Lista(nfikSQLNumeroSerie[i], valores[i]);
        if (!ns.isEmpty()) {
            memo = (memo + "NS: " + ns.join(" / ")).trimmed();
            break;
        }
    }
    // Splitting an empty text would give a list with one empty line, and the caller treats a size
    // of one as text to make room for.
    return memo.isEmpty() ? QStringList() : memo.split('\n');
}

// Gives the group, the serial number and the measures of the item, or an empty text unless the
// setting is M, so callers can join it to other text without a test. Two rows, "10 X 20" and "30 X
// 40", become "10 X 20 X 30 X 40".
QString TfmNotaFiscalImpressao::NFRetornaMedidaItemCorrente()
{
    if (EA("IMPRIMIRCOMPLPRODNF") != "M")
        return {};
    const QStringList medidas = nfimp::Lista(
        "select cast(VEMEMEDIDA1 as varchar(20)) || ' X ' || cast(VEMEMEDIDA2 as varchar(20)) from AVEC85VEME "
        "where VECODIGO = ? and VEITCODIGO = ? and PRCODIGO = ?",
        {T("COD_PEDIDO"), P("VEITSEQUENCIA"), P("CODIGOPRODUTO")});
    return RetornaGrupoVendaItem(T("COD_PEDIDO"), P("CODIGOPRODUTO"), P("VEITSEQUENCIA"), P("DESCRICAOGRUPO")) + " " +
           P("MEITNUMEROSERIE") + " " + "\r" + (medidas.isEmpty() ? QString() : medidas.join(" X ") + "   ");
}

// Wraps nfimp::GrupoVendaItem so that a failed lookup shows a notice and the line still prints
// with the default group.
QString TfmNotaFiscalImpressao::RetornaGrupoVendaItem(const QString& pedido, const QString& produto,
                                                      const QString& sequencia, const QString& padrao)
{
    try {
        return nfimp::GrupoVendaItem(pedido, produto, sequencia, padrao);
    } catch (const std::exception& e) {
        MostraAviso(TratarExcecao(e));
    }
    return padrao;
}

// Lets errors through to its caller. The default is returned when the order item has no group of
// its own.
QString nfimp::GrupoVendaItem(const QString& pedido, const QString& produto, const QString& sequencia, const QString& padrao)
{
    // In this table COD is matched with the item's sequence and CODIGO with the product, hence the
    // order of the values.
    const QString grupo = nfimp::Texto("select GRCODIGO from AVEC85IT where NUMERO_PEDIDO = ? and COD = ? and CODIGO = ?",
                                       {pedido, sequencia, produto});
    if (!Vazio(grupo))
        return nfimp::Texto("select DESCRICAO from ACEC1201 where CODIGO = ?", {grupo});
    return padrao;
}

// Reads one column whose name comes from the layout. The item flag, not tabela, picks the table
// that is read, so the two must agree: true goes with ACEM14IT and false with ACEC1101. A blank or
// unknown name gives an empty text.
QString TfmNotaFiscalImpressao::ColunaLivre(const QString& tabela, const QString& coluna, bool item)
{
    // A quoted identifier is case-sensitive and the database keeps ordinary names in capitals, so
    // the name is raised before the check and before the quoting.
    const QString nome = coluna.trimmed().toUpper();
    if (nome.isEmpty())
        return {};
    // only a column of the table, as a quoted identifier
    const bool existe = nfimp::Numero("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? and "
                                      "trim(RDB$FIELD_NAME) = ?",
                                      {tabela, nome}) > 0;
    if (!existe)
        return {};
    const QString id = "\"" + nome + "\"";
    if (!item)
        return nfimp::Texto("select " + id + " from ACEC1101 where CODIGO = ?", {P("CODIGOPRODUTO")});
    // A column of the item needs the full document key plus the sequence, since SEQUENCIA alone
    // repeats from one invoice to another.
    return nfimp::Texto("select " + id + " from ACEM14IT where DOCUMENTO = ? and SERIE = ? and COD_CLI = ? and COD_OP = ? "
                        "and MELOCAL = ? and SEQUENCIA = ?",
                        {T("DOCUMENTO").toLongLong(), T("SERIE_DOC"), T("COD_CLI"), T("OPERACAO_DOC").toLongLong(),
                         T("LOCAL_DOC"), P("SEQUENCIA").toInt()});
}

// ---------------------------------------------------------------- the item columns

void TfmNotaFiscalImpressao::LigaEventosItens()
{
    // The text is built in steps, and later ones replace or extend the earlier: the setting's
    // variant, the service's observation, the partner's alternative description, the serial
    // number, the NCM form and the CFOP. Moving a step changes what survives.
    impressao_["qrdbdescricao"] = [this](QString& v) {
        const QString c = EA("IMPRIMIRCOMPLPRODNF");
        v = quProdutos.FieldByName("DESCRICAO").AsString();
        if (c == "M") {
            v += " " + NFRetornaMedidaItemCorrente();
            El("qrdbDescricao").WordWrap = true;
        } else if (c == "I") {
            if (!Vazio(P("MEITINFORMACAO")))
                v = P("MEITINFORMACAO").trimmed();
            El("qrdbDescricao").WordWrap = true;
        }
        // A generic product has no useful name of its own, so this test comes before the variants
        // chosen by the setting. On an entry, a filled text from the order replaces the
        // observation.
        if (ProdutoGenerico(P("CODIGOPRODUTO"))) {
            v = P("OBSERVACAO_PRODUTO");
            if (nfimpEntrada(T("TIPO_OP"))) {
                const QString o = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'D' and OBSEQUENCIA = ?",
                                               {T("COD_PEDIDO"), P("VEITSEQUENCIA")});
                if (!Vazio(o))
                    v = o;
            }
        } else if (OpcaoLayout(278) == QString::fromUtf8("Equipamento + Descrição")) {
            v = Vazio(P("PRDESCRICAOCOMERCIAL")) ? P("DESCRICAO") : P("PRDESCRICAOCOMERCIAL");
        } else if (c == "A") {
            v = P("DESCRICAO") + " " + P("COMPLEMENTO_DESC");
        } else if (c == "O") {
            v = P("DESCRICAO") + " " + P("OBSERVACAO_PRODUTO");
        } else if (c == "C") {
            if (!Vazio(P("COMPLEMENTO_DESC")))
                v = P("COMPLEMENTO_DESC");
        } else if (c == "P" && SerieNFe(T("SERIE_DOC"))) {
            v = P("PRDESCRICAOCOMERCIAL");
        }
        if (ItemServico())
            v += P("OBSERVACAO_PRODUTO");
        // The partner's description is looked up by client for exits and by supplier for entries.
        // When found, it replaces the whole text so far, which is why the serial number is added
        // after it.
        if (EA("NFDESCRICAOALT") == "S" && (T("ENTRADA_SAIDA") == "S" || T("ENTRADA_SAIDA") == "E")) {
            const QString d = nfimp::Texto("select DADESCRICAO from ACEC11DA where DACODIGOEMITENTE = ? and "
                                           "DAIDENTIFICADOR = ? and upper(PRCODIGO) = upper(?)",
                                           {T("COD_CLI"), T("ENTRADA_SAIDA") == "S" ? "C" : "F", P("CODIGOPRODUTO")});
            if (!d.isEmpty())
                v = d;
        }
        if (EA("GPGERANS") == "S" && !P("MEITNUMEROSERIE").isEmpty())
            v += " NS:" + P("MEITNUMEROSERIE");
        if (OpcaoLayout(289) == "Sim")
            v += nfimp::Texto("select p.DESCRICAO from AVEC85IT i join ACEC1101 p on p.CODIGO = i.CODIGO where "
                              "i.NUMERO_PEDIDO = ? and i.AUX2 = ?",
                              {T("COD_PEDIDO"), P("VEITSEQUENCIA")});
        // Replaces the text built so far with the NCM description and the product's name; a failed
        // lookup leaves the plain name.
        if (OpcaoLayout(216) == "Sim") {
            try {
                const QString ncm = nfimp::Texto("select NCDESCRICAO from ACEC15NC where NCCODIGO = ?", {P("NCCODIGO")});
                if (!Vazio(ncm))
                    v = "NCM " + ncm + " - " + P("DESCRICAO");
            } catch (const std::exception&) {
                v = P("DESCRICAO");
            }
        }
        // The description was already put in the observation memo by NFImprimirProdutoCorrente.
        // The CFOP is added after the clearing and so still appears in the column.
        if (c == "D")
            v.clear();
        if (OpcaoLayout(213) == "Descritivo")
            v += " - CFOP: " + nfimp::Texto("select COD_NATUREZA from AFVC0901 where COD_OP = ?", {chaves::ValorOperacao(P("MEITCFOP"))});
    };
    impressao_["qrdbcodigo"] = [this](QString& v) {
        // A lookup that finds nothing leaves the product code already in v.
        auto troca = [&v](const QString& t) {
            if (!Vazio(t))
                v = t;
        };
        const QString es = T("ENTRADA_SAIDA");
        const char* sqlForn = "select FICODIGOFORNECEDOR from AUGM2101 where PRODUTO = ? and FORNECEDOR = ?";
        if (EA("NFDADOSRODAPE") == "C" && es == "E") {
            // The return ends the choice here even when no supplier code is found, so the
            // alternative code below is not tried.
            troca(nfimp::Texto(sqlForn, {P("CODIGOPRODUTO"), T("COD_CLI")}));
            return;
        }
        if (EA("NFDADOSRODAPE") == "C" && es == "S" && !T("CODIGOCLIENTEFORNECEDOR").isEmpty()) {
            troca(nfimp::Texto(sqlForn, {P("CODIGOPRODUTO"), T("CODIGOCLIENTEFORNECEDOR")}));
            return;
        }
        if (EA("NFDESCRICAOALT") == "S" && (es == "S" || es == "E"))
            troca(nfimp::Texto("select DACODIGOALTERNATIVO from ACEC11DA where DACODIGOEMITENTE = ? and "
                               "DAIDENTIFICADOR = ? and PRCODIGO = ?",
                               {T("COD_CLI"), es == "S" ? "C" : "F", P("CODIGOPRODUTO")}));
    };
    impressao_["qrdbqtde"] = [this](QString& v) {
        const QString mascara = !OpcaoLayout(232).isEmpty() && PN("QUNATIDADEPRODUTO") != std::floor(PN("QUNATIDADEPRODUTO"))
                                    ? OpcaoLayout(232) : QString("###,###,##0.####");
        v = nfimp::Mascara(mascara, PN("QUNATIDADEPRODUTO"));
        if (EA("NFQTDEIMPRESSA") == "S" && OpcaoLayout(279) != QString::fromUtf8("Não") && PN("MEITQUANTIDADEIMPRESSA") > 0)
            v = nfimp::Mascara(mascara, PN("MEITQUANTIDADEIMPRESSA"));
    };
    impressao_["qrdbunmed"] = [this](QString& v) {
        if (EA("UGALTERAUNIDADE") == "E")
            v = P("UNIDADEPRODUTO");
    };
    impressao_["qrdbvalunit"] = [this](QString& v) {
        const QString m = sMascaraValorUnitario.isEmpty() ? QString("###,###,##0.00") : sMascaraValorUnitario;
        const double q = PN("QUNATIDADEPRODUTO");
        // The setting 2 prints the net price: a total of 90.00 over 4 units gives 22.50. A
        // quantity of zero falls back to the stored price and avoids the division.
        v = nfimp::Mascara(m, EA("VALORUNITARIONF") == "2" && q > 0 ? PN("VALOR_TOTAL_UNIT") / q : PN("VALOR_UNITARIOPRODUTO"));
        // Uses the same test as the quantity column, so both change together and quantity times
        // price still gives the total: 90.00 over 12 printed units gives 7.50.
        if (EA("NFQTDEIMPRESSA") == "S" && OpcaoLayout(279) != QString::fromUtf8("Não") && PN("MEITQUANTIDADEIMPRESSA") > 0)
            v = nfimp::Mascara(m, PN("VALOR_TOTAL_UNIT") / PN("MEITQUANTIDADEIMPRESSA"));
    };
    impressao_["qrdbsittrib"] = [this](QString& v) {
        const QString op = OpcaoLayout(142);
        const QString o = Vazio(P("MEITCFOP")) ? P("COD_OP") : P("MEITCFOP").trimmed();
        const QString tribO = nfimp::Texto("select COD_TRIB from AFVC0901 where COD_OP = ?", {chaves::ValorOperacao(o)});
        v = !Vazio(T("COD_TRIB")) ? T("OFORIGEM") + T("COD_TRIB") : P("PRORIGEMFISCAL") + P("ST");
        const QString cf = P("DESCRICAO_CF");
        const bool legenda = op == "Legenda" || op == QString::fromUtf8("Legenda + Origem Fiscal (Produto) + ST (Operação)");
        // When qrdbDescCF prints the classification in its own field, it is not repeated here.
        if (!cf.isEmpty() && !Ligado("qrdbDescCF")) {
            // With the description "AB1" and a situation "060", the option "2 Caracteres" gives
            // "AB   060". A description too short for its option ends in the last branch, which
            // takes the first character.
            if ((op == "2 Caracteres" || op == "2 Caracteres Sem Legenda") && cf.size() > 1)
                v = cf.left(2) + "   " + v;
            else if ((op == "3 Caracteres" || op == QString::fromUtf8("3 Caracteres e Rodapé")) && cf.size() > 2 && !Vazio(cf))
                v = cf.left(3) + "   " + v;
            else if (legenda)
                v = P("FLLEGENDA") + "   " + v;
            else
                v = cf.left(1) + "   " + v;
        }
        if (op == QString::fromUtf8("CF + ST (Sem Espaço)") && P("NUMERO_CF").size() > 1)
            v = P("NUMERO_CF") + " " + T("OFORIGEM") + T("COD_TRIB");
        if (EA("UGCRT") == "1")
            v = nfimp::Texto("select OFCSOSN from AFVC0901 where COD_OP = ?", {o});
        // The code is padded or cut to exactly 12 characters so that what follows lines up from
        // one item to the next.
        if (op == QString::fromUtf8("Nº CF + Origem Fiscal (Produto) + ST (Operação)"))
            v = P("NUMERO_CF").leftJustified(12, ' ', true) + "  " + P("PRORIGEMFISCAL") + tribO;
        else if (op == QString::fromUtf8("Legenda + Origem Fiscal (Produto) + ST (Operação)"))
            v = P("FLLEGENDA").leftJustified(4, ' ', true) + " " + P("PRORIGEMFISCAL") + tribO;
    };
    // Shared by the qrdbIPI and qrdbVolumeProduto elements. The tax amount is added when the
    // second character of COD_NATUREZA is 3, and VAL_ITEM_IPI at N replaces the result with 0. An
    // error leaves the text reached so far.
    auto ipi = [this](QString& v) {
        try {
            v = db::FormatFloat("", PN("IPI_ITEM"));
            const QString cfop = T("COD_NATUREZA");
            if (cfop.size() > 2 && cfop[1] == '3')
                v += "  " + F(PN("TOTAL_IPI_ITEM"));
            if (T("VAL_ITEM_IPI") == "N")
                v = "0";
        } catch (const std::exception&) {
        }
    };
    impressao_["qrdbipi"] = ipi;
    impressao_["qrdbvolumeproduto"] = ipi;
    // The column names are read at printing time from the options that the layout stored, so these
    // handlers can be set up before a layout is applied.
    impressao_["qrlacampo1prod"] = [this](QString& v) { v = ColunaLivre("ACEC1101", OpcaoLayout(309), false); };
    impressao_["qrlacampo2prod"] = [this](QString& v) { v = ColunaLivre("ACEC1101", OpcaoLayout(311), false); };
    impressao_["qrlacampo1it"] = [this](QString& v) { v = ColunaLivre("ACEM14IT", OpcaoLayout(329), true); };
    impressao_["qrlacampo2it"] = [this](QString& v) { v = ColunaLivre("ACEM14IT", OpcaoLayout(331), true); };
    // Prints the number of volumes and the price of a closed collection. The product code must
    // begin with COL, and the next three characters name the collection: "COL012" looks up "012".
    // Other products leave the field blank.
    impressao_["qrlavolumes"] = [this](QString& v) {
        v.clear();
        try {
            const QString codigo = P("CODIGOPRODUTO");
            if (quProdutos.IsEmpty() || codigo.left(3).toUpper() != "COL")
                return;
            const QString colecao = codigo.mid(3, 3);
            // Stays empty when the order cannot be read, and the price then comes from PCO_VENDA;
            // this inner failure does not cost the whole text.
            QString baixa;
            try {
                baixa = nfimp::Texto("select BAIXA from AVEC8501 where NUMERO_PEDIDO = ?", {T("COD_PEDIDO")});
            } catch (const std::exception&) {
            }
            const double n = nfimp::Numero("select count(*) from ACEC1101 where COD_EMB_COLECAO = ?", {colecao});
            const double preco = nfimp::Numero(baixa == "T" ? "select max(PCO_VDA_ANTERIOR) from ACEC1101 where COD_EMB_COLECAO = ?"
                                                            : "select max(PCO_VENDA) from ACEC1101 where COD_EMB_COLECAO = ?",
                                               {colecao});
            v = QString::number(int(n)) + " Vol. X " + F(preco);
            if (EA("IMPRIMIRCOMPLPRODNF") == "S")
                v = P("COMPLEMENTO_DESC");
        } catch (const std::exception&) {
        }
    };
}
