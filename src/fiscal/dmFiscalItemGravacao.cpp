// The save of a document item (every post of quMovItem passes here): locks, keys and defaults from the
// header, the tax run, the checks, collections, serial numbers, costs and the header's re-total marker.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "fiscal/uServicosFiscal.h"
#include "fiscal/uValorItem.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <exception>

using documento::GravaNumero;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

// Tag of the trace scope opened in quMovItemBeforePost; it also names the source of the trace
// lines the helper methods write, since they receive the same scope.
const QString tagItem = QStringLiteral("[TdmGlobal.quMovItemBeforePost]");

// The exit time typed in the header, or now when it is empty or no time ("25:99").
QTime HoraDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    // The formats are tried in turn and the first valid reading wins: "14:30" has no seconds,
    // fails the first two and is read by "HH:mm" as 14:30:00.
    for (const char* formato : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid())
            return h;
    }
    // The fallback is the moment of the call, so items saved one after another under a header
    // without a readable time can carry different times.
    return QTime::currentTime();
}

} // namespace

// Gives code outside this unit the same reading of the header's time that the item save uses, so
// both accept the same formats and the same fallback.
QTime HoraSaidaDocumento(const QString& texto) { return HoraDigitada(texto); }

// Runs in three stages: locks and header keys, then GravacaoItemDocumento under exception
// handling, then ComplementoItemDocumento without it. A refusal is an EAbort; the two plain
// returns are the item of a converted document and the apportioned re-post.
void TdmFiscal::quMovItemBeforePost(db::DataSet& ds)
{
    TraceScope t(tagItem);
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    // Read once here and handed to ComplementoItemDocumento, which uses it to decide whether the
    // values of the last entry are captured.
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;

    // ---- locks
    if (VerificaBloqueioAlteracao(quMov.FieldByName("DATA").AsDate(), "MI")) {
        t("Saiu do procedimento pois está bloqueada a alteração");
        throw db::EAbort();
    }
    // This check belongs to the fmSaida window; a post that arrives while another window is active
    // skips it.
    if (NomeJanelaAtiva() == "fmSaida")
        MovVerificaAlteracaoSerie03(Texto(quMov, "SERIE_DOC"));
    // Only a new row takes its keys from the header; an edited row keeps the keys it was stored
    // with. The seller is the exception among the copies: one already filled in on the item is
    // kept.
    if (inserindo) {
        t("MODO de Inserção....vai relacionar as chaves do item com as do cabeçalho");
        item("DOCUMENTO").SetValue(quMov.FieldByName("DOCUMENTO").Value());
        if (Texto(ds, "VENDEDOR").trimmed().isEmpty())
            item("VENDEDOR").SetAsString(Texto(quMov, "VENDEDOR_DOC"));
        item("COD_OP").SetValue(quMov.FieldByName("OPERACAO_DOC").Value());
        item("COD_CLI").SetAsString(Texto(quMov, "COD_CLI"));
        item("SERIE").SetAsString(Texto(quMov, "SERIE_DOC"));
        item("MELOCAL").SetAsString(Texto(quMov, "LOCAL_DOC"));
        item("SEQUENCIA").SetAsInteger(RetornaSequenciaDocumentoAtual());
        item("MECHAVE").SetValue(quMov.FieldByName("MECHAVE").Value());
    }
    // The arguments are read from the item, so this test has to follow the key copy above; on a
    // new row the fields would otherwise not yet hold the header's keys.
    if (VerificaBloqueioConversaoLivro(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE"), Texto(ds, "COD_OP"),
                                       Texto(ds, "MELOCAL"))) {
        t("Saiu do procedimento pois nota já foi convertida");
        // Unlike the locks above, this path drops the pending row and returns normally, so no
        // exception comes from here.
        ds.Cancel();
        return;
    }
    // The three conditions must hold together: the footer parameter at "B", the company issuing
    // NF-e, and a series that SerieNFe accepts.
    if (dm_.ParamEmpresa("NFDADOSRODAPE") == "B" && dm_.ParamEmpresa("NFE") == "S" && SerieNFe(Texto(quMov, "SERIE_DOC"))) {
        t("Saiu do procedimento pois nota já foi autorizada");
        BloquearNFeAutorizada();
    }

    // ---- derived values, taxes and checks: a failure here refuses the post quietly
    bool falhou = false;
    // There are three outcomes. An EAbort passes through untouched, as does an exception
    // OperacaoAbortada recognises; any other std::exception is reported by TratarExcecaoBanco and
    // then replaced by an EAbort after the handler, so the user sees the error once and the post
    // still stops.
    try {
        // False means the apportioned re-post: the row keeps the recalculated taxes, and the
        // return skips ComplementoItemDocumento altogether.
        if (!GravacaoItemDocumento(ds, t))
            return;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        falhou = true;
        TratarExcecaoBanco("TdmGlobal.quMovItemBeforePost", e);
    }
    if (falhou)
        throw db::EAbort();
    ComplementoItemDocumento(ds, t, inserindo);
}

// Steps 6 to 28; false for the apportioned re-post, which ends there.
bool TdmFiscal::GravacaoItemDocumento(db::DataSet& ds, TraceScope& t)
{
    // The lambda returns a reference to the field of the row being posted, so each setter below
    // changes that row directly and later reads see the new value.
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };

    // 1899-12-30 is day zero of the TDateTime calendar, so the field holds a pure time of day with
    // no date part.
    item("HORAMOVIMENTO").SetAsDateTime(QDateTime(QDate(1899, 12, 30), HoraDigitada(Texto(quMov, "HORA_SAIDA"))));
    item("DATA").SetValue(quMov.FieldByName("DATA").Value());
    // The string serves as a set of one-letter operation types. The test for an empty type is
    // needed because QString::contains returns true for an empty argument.
    if (P("UGESPECIFICOEMPRESA").toInt() == 7 && QString("51247").contains(Texto(quMov, "TIPO_OP")) &&
        !Texto(quMov, "TIPO_OP").isEmpty()) {
        if (Numero(ds, "MEITQUANTIDADEIMPRESSA") <= 0)
            GravaNumero(ds, "MEITQUANTIDADEIMPRESSA", 1);
        // The measure check is an optional hook: when nothing is assigned, the step is skipped.
        if (NFVerificaMedidaItem)
            NFVerificaMedidaItem(inserindo);
    }
    if (Numero(ds, "VALOR_UNITARIOPRODUTO") < 0)
        item("VALOR_UNITARIOPRODUTO").SetAsFloat(0);
    // Rounding for NF-e takes precedence over truncation: a total of 10.129 becomes 10.13 with NFE
    // at "S", and 10.12 only when NFE is not "S" and PVTRUNCAVALOR is. With neither, the total
    // keeps its decimals.
    if (P("NFE") == "S")
        item("VALOR_TOTAL_UNIT").SetAsFloat(Arredonda2Monetario(Numero(ds, "VALOR_TOTAL_UNIT")));
    else if (P("PVTRUNCAVALOR") == "S")
        item("VALOR_TOTAL_UNIT").SetAsFloat(Trunc2Casas(Numero(ds, "VALOR_TOTAL_UNIT")));
    // Replaces the total just adjusted with one built from the printed quantity. The truncation
    // comes before the discount, so the result can have more than two decimals: 1.333 x 2 = 2.666,
    // cut to 2.66, less 5% gives 2.527.
    if (P("NFDIVIDEVOLUME") == "S" && Numero(ds, "MEITQUANTIDADEIMPRESSA") > 0 && Numero(ds, "NO_VOLUMES") > 0)
        item("VALOR_TOTAL_UNIT").SetAsFloat(Trunc2Casas(Numero(ds, "VALOR_UNITARIOPRODUTO") * Numero(ds, "MEITQUANTIDADEIMPRESSA")) *
                                            (1 - Numero(ds, "DESCONTOPRODUTO") / 100));
    // Derives the quantity from the printed one less both losses: 100 printed with a 5% loss and a
    // further 2 units gives 100 x 0.95 - 2 = 93. It must come before the weights and the taxes,
    // which read this quantity.
    if (P("NFTRANSFERENCIA") == "C" && Texto(quMov, "TIPO_OP") == "5" && Numero(ds, "MEITQUANTIDADEIMPRESSA") > 0)
        item("QUNATIDADEPRODUTO").SetAsFloat(Numero(ds, "MEITQUANTIDADEIMPRESSA") * (1 - Numero(ds, "MEITQUEBRAPERC") / 100) -
                                             Numero(ds, "MEITQUEBRAQTDE"));
    t("Setou valor total unitário");
    // With "M" the two weight columns are left as they stand. Otherwise they are recalculated on
    // each post, from the quantity settled above.
    if (P("NFPESOQUANTIDADE") != "M") {
        t("NFPESOQUANTIDADE<>\"M\"");
        PesoItem p;
        p.rPesoBrutoProduto = Numero(ds, "PESO_BRUTO");
        p.rPesoLiquidoProduto = Numero(ds, "PESO_MERCADORIA");
        p.rQuantidade = Numero(ds, "QUNATIDADEPRODUTO");
        p.rQuantidadeImpressa = Numero(ds, "MEITQUANTIDADEIMPRESSA");
        p.sSequencia = Texto(ds, "SEQUENCIA");
        p.sSerie = Texto(ds, "SERIE");
        p.sFilial = Texto(ds, "MELOCAL");
        p.sDocumento = Texto(ds, "DOCUMENTO");
        p.sOperacao = Texto(ds, "COD_OP");
        p.sObservacao = Texto(ds, "OBSERVACAO_PRODUTO");
        p.sOpcaoManual = Texto(ds, "MEITOPCAOMANUAL");
        // The structure is input and output at once: the call fills rItemPesoBruto and
        // rItemPesoLiquido, which are read from the same object afterwards.
        NFCarregaPesoLiquidoBruto(p);
        GravaNumero(ds, "MEITPESOBRUTO", p.rItemPesoBruto);
        GravaNumero(ds, "MEITPESOLIQUIDO", p.rItemPesoLiquido);
    }
    // With "N" on the header the tax run is skipped, so IPI, ICMS and the other amounts already on
    // the row stay as they are.
    if (Texto(quMov, "MECALCULOAUTOMATICO") != "N") {
        t("quMovMECALCULOAUTOMATICO<>\"N\"");
        CalculaImpostosItemDocumento(ds, t);
    }
    // This block stands outside the automatic calculation switch, so a service item gets its ISSQN
    // rewritten even when the header has that switch at "N".
    if (Texto(ds, "COM_FAB_S_FS") == "7" || Texto(ds, "MEITSERVICO") == "S") {
        t("(quMovItemCOM_FAB_S_FS=\"7\") or (quMovItemMEITSERVICO = \"S\")");
        impostos::EntradaISSQN e;
        e.sCalculoISSQN = Texto(quMov, "OFCALCISSQN");
        e.rISSQNDocumento = Numero(quMov, "OFISSQN");
        e.rISSQNItem = Numero(ds, "SERV_ISSQN");
        e.sCodOpIt = Texto(ds, "MEITCFOP");
        e.sCalculaPorItem = P("NFCALCULAPORITEM");
        e.sCodigoProduto = Texto(ds, "CODIGOPRODUTO");
        e.rValorTotal = Numero(ds, "VALOR_TOTAL_UNIT");
        e.rValorDeducao = Numero(ds, "MEITVALORDEDUCAO");
        e.rDescontoRateado = Numero(ds, "MEITDESCONTORATEADO");
        const impostos::SaidaISSQN s = NFCarregaPercentualISSQN(e);
        // The rate is truncated while base and value are rounded: 2.509 is stored as 2.50 in the
        // rate column but would be 2.51 in the other two.
        GravaNumero(ds, "ISSQN_ITEM", Trunc2Casas(s.rPercentualISSQN));
        GravaNumero(ds, "MEITBASEISSQN", Arredonda2Monetario(s.rBaseISSQN));
        GravaNumero(ds, "MEITVALORISSQN", Arredonda2Monetario(s.rValorISSQN));
    }

    // ---- defaults and validation
    if (item("SEQUENCIA").IsNull())
        item("SEQUENCIA").SetAsInteger(RetornaSequenciaDocumentoAtual());
    // Zero or less is normalised to exactly 0, and the same is done to the quantity below, so the
    // later checks need only compare with zero.
    if (Numero(ds, "MEITQUANTIDADEIMPRESSA") <= 0)
        GravaNumero(ds, "MEITQUANTIDADEIMPRESSA", 0);
    if (item("QUNATIDADEPRODUTO").IsNull() || Numero(ds, "QUNATIDADEPRODUTO") < 0)
        item("QUNATIDADEPRODUTO").SetAsFloat(0);
    if (Texto(quMov, "LOCAL_DOC").trimmed().isEmpty())
        MostraErro(QString("Campo '%1' não informado.").arg("Local"));
    if (Texto(ds, "DOCUMENTO").isEmpty())
        item("DOCUMENTO").SetValue(quMov.FieldByName("DOCUMENTO").Value());
    if (Texto(ds, "SERIE").isEmpty())
        item("SERIE").SetAsString(Texto(quMov, "SERIE_DOC"));
    if (Texto(ds, "COD_OP").isEmpty())
        item("COD_OP").SetValue(quMov.FieldByName("OPERACAO_DOC").Value());
    if (Texto(ds, "COD_CLI").isEmpty())
        item("COD_CLI").SetAsString(Texto(quMov, "COD_CLI"));
    // An item without a product ends here silently: the caller rethrows the EAbort and
    // TratarExcecaoBanco is not reached.
    if (Texto(ds, "CODIGOPRODUTO").trimmed().isEmpty())
        throw db::EAbort();
    // While the taxes are being apportioned, stored items are posted again just to take the new
    // amounts. They stop here, before the checks, the supplier relation, the collection question
    // and the stock flag. A new row continues even when the flag is set.
    if (bMovItemImpostoRatear && !(ds.State() == db::DataSetState::dsInsert)) {
        t("(bMovItemImpostoRatear) and (not in [dsInsert])");
        return false;
    }
    // Trimmed and upper-cased once, so " ac" counts as "AC", the series that most of the checks
    // below exempt.
    const QString serie = Texto(ds, "SERIE").trimmed().toUpper();
    if (P("NFOBRIGARLOCAL") == "S" && serie != "AC" && serie != "CN" && Texto(ds, "LECODIGO").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Informe uma localização de estoque válida!"), true);
    const QString bloqueio = P("NFBLOQUEARUFOPERACAO");
    // Outside "R" and "V", or for series "AC", a blank operation on the item takes the header's.
    // With "V" it must be filled in and registered. With "R" this block neither fills nor checks
    // it.
    if ((bloqueio != "R" && bloqueio != "V") || serie == "AC") {
        if (Texto(ds, "MEITCFOP").trimmed().isEmpty())
            item("MEITCFOP").SetAsString(Texto(quMov, "OPERACAO_DOC"));
    } else if (bloqueio == "V") {
        if (Texto(ds, "MEITCFOP").trimmed().isEmpty())
            MostraAviso(QStringLiteral("Não foi informada operação no Item.\rOperação Abortada."), true);
        // The query is used only for existence: an empty result means that no operation has this
        // code.
        if (Ler("select COD_OP from AFVC0901 where COD_OP = :COD_OP", {documento::Codigo(Texto(ds, "MEITCFOP"))}).isEmpty())
            MostraAviso(QStringLiteral("Operação informada não cadastrada.\rOperação Abortada."), true);
    }
    // the operation's average-cost switch matters only to the "Tabela" relation of a "P" cost company
    auto custoMedio = [this] {
        return TextoM(Ler("select OFPERMITECALCCUSTOMEDIO from AFVC0901 where COD_OP = :COD_OP",
                          {documento::Codigo(Texto(quMov, "OPERACAO_DOC"))}),
                      "OFPERMITECALCCUSTOMEDIO");
    };
    const double quantidade = Numero(ds, "QUNATIDADEPRODUTO");
    // The quantity must be above zero because it is the divisor just below; an item without
    // quantity keeps its former cost.
    if (Texto(quMov, "TIPO_OP") == "5" && serie != "AC" && quantidade > 0) {
        // Unit cost with both rates applied one on top of the other: a total of 200.00 for 10
        // units, with 10% IPI and 18% ICMS, gives 20.00 x 1.10 x 1.18 = 25.96. The rates are those
        // on the row after the tax run.
        GravaNumero(ds, "PCO_CUSTO", (Numero(ds, "VALOR_TOTAL_UNIT") / quantidade) * (1 + Numero(ds, "IPI_ITEM") / 100) *
                                   (1 + Numero(ds, "ICMS_ITEM") / 100));
        const QString relacao = P("NFATUALIZAPRODFORN");
        // "S" and "E" update the relation unconditionally; "T" does so unless I_CE is "P" and the
        // header's operation has its switch at "B". The service is optional, so it is tested
        // before the call.
        if ((relacao == "S" || relacao == "E" || (relacao == "T" && !(P("I_CE") == "P" && custoMedio() == "B"))) &&
            ServicosFiscal().VerificaRelacaoProdutoFornecedor)
            ServicosFiscal().VerificaRelacaoProdutoFornecedor(Texto(ds, "CODIGOPRODUTO"), Texto(quMov, "COD_CLI"),
                                                              Numero(ds, "VALOR_UNITARIOPRODUTO"),
                                                              Numero(ds, "ICMS_ITEM"), Numero(ds, "IPI_ITEM"),
                                                              Numero(ds, "DESCONTOPRODUTO"));
    }
    const QString modo = Texto(quMov, "MEMODO");
    // Either quantity is enough to pass: an item with 0 units but 3 printed is accepted. Header
    // modes "C" and "R" and series "AC" may have neither.
    if (serie != "AC" && quantidade <= 0 && Numero(ds, "MEITQUANTIDADEIMPRESSA") <= 0 && modo != "C" && modo != "R")
        MostraAviso(QStringLiteral("Quantidade inválida"), true);
    // Cleared for each item that gets this far, so the answer given for an earlier collection does
    // not carry over to this one.
    bMovItemColecaoAberta = false;
    const QString produto = Texto(ds, "CODIGOPRODUTO");
    // A collection is recognised by its code alone: six characters starting with COL in either
    // case, so "col123" qualifies and "COL1234" does not. The question is asked on insertion only,
    // so editing the item does not move the collection's stock again.
    if (ds.State() == db::DataSetState::dsInsert && serie != "AC" && quantidade > 0 && produto.size() == 6 &&
        produto.left(3).toUpper() == "COL") {
        // The answer does not decide whether BaixaEstoqueColecao runs, as it is called either way.
        // It selects the text passed along ("COLECAO FECHADA" or none) and whether the flag is
        // raised after the call.
        const bool abrir = MostraPergunta(QStringLiteral("Deseja abrir coleção?"), {"Sim", "Não"}) == "Sim";
        BaixaEstoqueColecao(produto, Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"),
                            Texto(quMov, "OPERACAO_DOC"), quMov.FieldByName("DATA").AsDate(), quantidade,
                            ds.FieldByName("SEQUENCIA").AsInteger(), Numero(ds, "VALOR_UNITARIOPRODUTO"),
                            Texto(quMov, "VENDEDOR_DOC"), bMovItemColecaoAberta,
                            abrir ? QString() : QStringLiteral("COLECAO FECHADA"), true, Texto(ds, "AUX1"),
                            Texto(quMov, "LOCAL_DOC"));
        if (abrir)
            bMovItemColecaoAberta = true;
    }
    // Set only once every step above has let the item through; the apportioned re-post returns
    // earlier and leaves the flag as it was.
    bAtualizarEstoque = true;
    return true;
}

// T1 to T5 of the tax run; every result is written before the next step reads it.
void TdmFiscal::CalculaImpostosItemDocumento(db::DataSet& ds, TraceScope& t)
{
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    // Each step fills an input structure, calls one calculation and writes its result to the row.
    // The order is rates, freight bases, IPI, ICMS with ST and DIFAL, then the remaining taxes;
    // each later step takes figures from the earlier ones.
    const QString calculaPorItem = P("NFCALCULAPORITEM");
    const QString produto = Texto(ds, "CODIGOPRODUTO");

    impostos::EntradaPercentuais p;
    // The item's own rates go in as inputs and are overwritten with the resolved ones below, so a
    // later post of the same item starts from the rates this run settled.
    p.rIPIItem = Numero(ds, "IPI_ITEM");
    p.rICMSPedido = Numero(ds, "ICMS_ITEM");
    p.rICMSCabecalho = Numero(quMov, "ICMSOPERACAO");
    p.rItRedICMSItem = Numero(ds, "ICMS_PARA_REDUCAO");
    p.rItRedICMSCabecalho = Numero(quMov, "PERC_CALC");
    p.sCodigoProduto = produto;
    p.sAssumeICMS = Texto(quMov, "ASSUMEICMSOPERACAO");
    p.sTipoTributacao = Texto(ds, "TIPO_SUB_TRIB");
    p.sProdutoImune = Texto(ds, "PRIMUNE");
    p.sClienteInscricaoGP = Texto(quMov, "CLINSCRICAOGP");
    p.sInscricaoEstadual = Texto(quMov, "CLIE");
    p.sCodOpIt = Texto(ds, "MEITCFOP");
    p.sCodOpDoc = Texto(quMov, "OPERACAO_DOC");
    p.sCalculaPorItem = calculaPorItem;
    // a service product is a service item, as the totals and the invoicing run count it: no IPI, ICMS, ST or
    // DIFAL (the run writes none; a re-post of the invoice must not add them)
    const bool servico = Texto(ds, "COM_FAB_S_FS") == "7" || Texto(ds, "MEITSERVICO") == "S";
    p.sServico = servico ? QStringLiteral("S") : Texto(ds, "MEITSERVICO");
    p.sSerie = Texto(ds, "SERIE");
    const impostos::SaidaPercentuais r = NFCarregaPercentualIPIeICMS(p);
    GravaNumero(ds, "IPI_ITEM", r.rPercentualIPI);
    GravaNumero(ds, "ICMS_ITEM", r.rPercentualICMS);
    // Only the stored copies are cut to two decimals; the ICMS step further down receives the
    // values from r with all their decimals.
    GravaNumero(ds, "MEITSUBST", Trunc2Casas(r.rItSubst));
    GravaNumero(ds, "MEITICMSSUBST", Trunc2Casas(r.rPercentualSubstICMS));

    // freight apportionment bases
    double frete = Numero(quMov, "FRETE");
    if (P("NFFRETEINTEGRAL") == "C")
        frete += Numero(quMov, "MEFRETECN");
    // Net value of the item: 10.00 x 5 with a 10% discount gives 45.00. The variant below uses the
    // quantity returned by RetornaQuantidadeNormalImpressa and serves the apportionment.
    const double liquido = Numero(ds, "VALOR_UNITARIOPRODUTO") * Numero(ds, "QUNATIDADEPRODUTO") *
                           (1 - Numero(ds, "DESCONTOPRODUTO") / 100);
    const double liquidoNormal = Numero(ds, "VALOR_UNITARIOPRODUTO") * RetornaQuantidadeNormalImpressa("NF") *
                                 (1 - Numero(ds, "DESCONTOPRODUTO") / 100);
    // rTotal is the document's side of the apportionment and rParte the item's side. Both stay at
    // 0 when no branch below applies, which is the normal state of a first post unless freight is
    // apportioned by weight.
    double rTotal = 0, rParte = 0;
    QString formula;
    // Apportionment by weight needs no second pass, so unlike the other two branches it does not
    // depend on bMovItemImpostoRatear.
    if (P("NFFRETEINTEGRAL") == "P") {
        t("NFFRETEINTEGRAL=\"P\"");
        rTotal = Numero(quMov, "PESO_BRUTO");
        rParte = Numero(ds, "MEITPESOBRUTO");
        formula = "PESO_BRUTO do documento / MEITPESOBRUTO do item";
    } else if (P("NFFRETEINTEGRAL") == "S" && bMovItemImpostoRatear) {
        t("NFFRETEINTEGRAL=\"S\" and bMovItemImpostoRatear");
        // Only items with an ICMS rate share the freight in this mode, and the sum in the query
        // has the same filter, so that part and total cover the same set. An item at 0% keeps both
        // at 0.
        if (Numero(ds, "ICMS_ITEM") > 0) {
            rTotal = NumeroM(Ler(QString("select sum(It.VALOR_TOTAL_UNIT) as TOTAL from ACEM14IT It where") +
                                 documento::CondicaoItens() + " and It.ICMS_ITEM > 0",
                             documento::ChaveItens(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"),
                                                   Texto(quMov, "OPERACAO_DOC"), Texto(quMov, "LOCAL_DOC"))),
                         "TOTAL");
            rParte = liquidoNormal;
        }
        formula = "soma dos itens com ICMS / Valor Unitário x Quantidade x (1 - Desconto / 100)";
    } else if (bMovItemImpostoRatear) {
        t("bMovItemImpostoRatear");
        rTotal = Numero(quMov, "TOTAL_PRODUTOS") + Numero(quMov, "MEVALORSERVICO");
        rParte = liquidoNormal;
        formula = "TOTAL_PRODUTOS + MEVALORSERVICO / Valor Unitário x Quantidade x (1 - Desconto / 100)";
    }
    // Only the item's part is adjusted, never the document's total: 45.678 becomes 45.67 with "S",
    // 45.68 with "A", and keeps its decimals with any other setting.
    if (P("PVTRUNCAVALOR") == "S")
        rParte = Trunc2Casas(rParte);
    else if (P("PVTRUNCAVALOR") == "A")
        rParte = Arredonda2Monetario(rParte);
    // A diagnostic message, shown only with bDetectarErroSQL on and only if one of the branches
    // above set a formula.
    if (bDetectarErroSQL && !formula.isEmpty())
        MostraAviso("Rateio Total:" + QString::number(rTotal, 'f', 2) + "\rRateio Item:" +
                    QString::number(rParte, 'f', 2) + "\r" + formula);
    // without an apportionment basis (the first post) a reduced base still needs the item's own value
    const double rParteICMS = rParte == 0 ? liquido : rParte;

    // The header's freight, discount, insurance and other expenses go in together with the shares
    // already apportioned to this item, which are 0 or old until the apportionment has written
    // them.
    impostos::EntradaIPI i;
    i.rPercentualIPI = r.rPercentualIPI;
    i.rValorTotal = Numero(ds, "VALOR_TOTAL_UNIT");
    i.rValorFrete = frete;
    i.rValorDesconto = Numero(quMov, "DESCONTO_GERAL");
    i.rValorSeguro = Numero(quMov, "VALOR_SEGURO");
    i.rValorOutros = Numero(quMov, "DESPESAS");
    i.rTotalDocumento = Numero(quMov, "TOTAL_PRODUTOS") + Numero(quMov, "MEVALORSERVICO");
    i.rValorLiquidoItem = liquido;
    i.sCodOpIt = Texto(ds, "MEITCFOP");
    i.sCodigoProduto = produto;
    i.rQuantidade = Numero(ds, "QUNATIDADEPRODUTO");
    i.rItValorFreteRateado = Numero(ds, "MEITFRETERATEADO");
    i.rItValorOutrosRateado = Numero(ds, "MEITDESPESASRATEADO");
    i.rItValorSeguroRateado = Numero(ds, "MEITSEGURORATEADO");
    i.rItValorDescontoRateado = Numero(ds, "MEITDESCONTORATEADO");
    const impostos::SaidaIPI ipi = NFCarregaBaseValorIPI(i);
    // The IPI is stored truncated, but the next steps use the value in ipi: 3.339 is kept as 3.33
    // on the row and enters the ICMS and the other taxes as 3.339.
    GravaNumero(ds, "TOTAL_IPI_ITEM", Trunc2Casas(ipi.rItValorIPI));
    GravaNumero(ds, "MEITBASEIPI", Trunc2Casas(ipi.rItBaseIPI));

    impostos::EntradaICMS c;
    c.rPercentualICMS = r.rPercentualICMS;
    c.rValorTotal = i.rValorTotal;
    c.rItRedICMS = r.rItRedICMS;
    c.sSomarBaseIPI = Texto(quMov, "BASE_CALC_IPI");
    c.rItValorIPI = ipi.rItValorIPI;
    c.rPercentualSubstICMS = r.rPercentualSubstICMS;
    c.rItSubst = r.rItSubst;
    c.sCodOpDoc = Texto(ds, "COD_OP");
    c.sCodOpIt = Texto(ds, "MEITCFOP");
    c.rValorFrete = frete;
    c.rValorTotalNFBruto = rTotal;
    c.rValorTotalITBruto = rParteICMS;
    c.rValorOutros = i.rValorOutros;
    c.rValorDescontoGeral = i.rValorDesconto;
    c.rQuantidade = i.rQuantidade;
    c.sCodigoProduto = produto;
    c.sEstado = Texto(quMov, "ESTADO");
    c.bConsumidorFinal = Texto(quMov, "MECONSUMIDORFINAL") == "S";
    c.sCodigoParceiro = Texto(quMov, "COD_CLI");
    c.sFilial = Texto(quMov, "LOCAL_DOC");
    c.rItValorDescontoRateado = i.rItValorDescontoRateado;
    c.rItValorFreteRateado = i.rItValorFreteRateado;
    c.rItValorSeguroRateado = i.rItValorSeguroRateado;
    // A reference typed on the item wins over the one on the header; the header's is used only
    // when the item's is blank.
    c.sChaveReferente = Texto(ds, "MEITCHAVEREFERENTE").trimmed().isEmpty() ? Texto(quMov, "MENFEIDNOTAREFERENTE")
                                                                          : Texto(ds, "MEITCHAVEREFERENTE");
    c.dDataDocumento = quMov.FieldByName("DATA").AsDate();
    // For a service item the calculation is not called, but all the writes below still run with
    // the default result, replacing amounts left by an earlier save.
    const impostos::SaidaICMS s = servico ? impostos::SaidaICMS{} : NFCarregaBaseValorICMS(c);
    // Overwrites the ST rate written by the rates step, so it has to stay after that step.
    if (s.bSubstituicaoMovida)
        GravaNumero(ds, "MEITICMSSUBST", s.rAliqICMSUFDest);
    GravaNumero(ds, "MEITBASEICMS", Arredonda2Monetario(s.rItBaseICMS));
    GravaNumero(ds, "MEITVALORICMS", Arredonda2Monetario(s.rItValorICMS));
    GravaNumero(ds, "MEITBASESUBST", Arredonda2Monetario(s.rItBaseSubst));
    GravaNumero(ds, "MEITVALORSUBST", Arredonda2Monetario(s.rItValorSubst));
    GravaNumero(ds, "MEITICMSCREDITOPERC", Arredonda2Monetario(s.rCreditoICMSPerc));
    GravaNumero(ds, "MEITICMSCREDITOVALOR", Arredonda2Monetario(s.rCreditoICMSValor));
    GravaNumero(ds, "MEITVALORDESONERACAO", Arredonda2Monetario(s.rValorDesoneracao));
    GravaNumero(ds, "MEITICMSPERCDIF", s.rPercDifICMS);
    GravaNumero(ds, "MEITICMSVALOROP", Arredonda2Monetario(s.rValorICMSOperacao));
    GravaNumero(ds, "MEITICMSVALORDIF", Arredonda2Monetario(s.rValorICMSDif));
    GravaNumero(ds, "MEITBASEICMSUFDEST", Arredonda2Monetario(s.rBaseICMSUFDest));
    GravaNumero(ds, "MEITALIQICMSUFDEST", s.rAliqICMSUFDest);
    GravaNumero(ds, "MEITALIQFCPICMSUFDEST", s.rAliqFCPUFDest);
    GravaNumero(ds, "MEITVALORICMSUFDEST", Arredonda2Monetario(s.rValorICMSDestino));
    GravaNumero(ds, "MEITVALORICMSUFREMET", Arredonda2Monetario(s.rValorICMSOrigem));
    // The two raw parts are added before rounding, so this can differ by a cent from the sum of
    // the two columns above: 1.004 + 1.004 gives 2.01, though each is stored as 1.00.
    GravaNumero(ds, "MEITVALORICMSDIF", Arredonda2Monetario(s.rValorICMSDestino + s.rValorICMSOrigem));
    // Full tax at the destination rate, before any split: a base of 1000.00 at 18% gives 180.00.
    GravaNumero(ds, "MEITVALORICMSDEST", Arredonda2Monetario(s.rBaseICMSUFDest * s.rAliqICMSUFDest / 100));
    GravaNumero(ds, "MEITVALORICMSFCPDEST", Arredonda2Monetario(s.rValorFCP));
    GravaNumero(ds, "MEITBASEFCP", Arredonda2Monetario(s.rBaseFCP));
    GravaNumero(ds, "MEITBASEFCPST", Arredonda2Monetario(s.rBaseFCPST));
    GravaNumero(ds, "MEITPERCFCPST", s.rPercFCPST);
    GravaNumero(ds, "MEITVALORFCPST", Arredonda2Monetario(s.rValorFCPST));

    double naoUsado = 0;
    // Gets the dataset itself, so it runs after the ST columns are written; the value that comes
    // back in naoUsado is not read.
    NFVerificaSubstituicaoFE(Texto(ds, "COD_OP"), Texto(ds, "MEITCFOP"), &ds, s.rItValorSubst, naoUsado);

    impostos::EntradaOutros o;
    o.sCodigoProduto = produto;
    o.sCalculaPorItem = calculaPorItem;
    o.sCodOpIt = Texto(ds, "MEITCFOP");
    o.sOrigemItem = Texto(ds, "COM_FAB_S_FS");
    o.rTotalDocumento = Numero(quMov, "TOTAL_DOC");
    o.rValorTotalItem = i.rValorTotal;
    o.rItValorIPI = ipi.rItValorIPI;
    o.rFreteRateado = Numero(ds, "MEITFRETERATEADO");
    o.sCodigoCliente = Texto(quMov, "COD_CLI");
    o.rChaveDocumento = Numero(ds, "MECHAVE");
    o.iSequencia = ds.FieldByName("SEQUENCIA").AsInteger();
    o.rDescontoRateado = Numero(ds, "MEITDESCONTORATEADO");
    o.rValorDeducao = Numero(ds, "MEITVALORDEDUCAO");
    o.rSeguroRateado = Numero(ds, "MEITSEGURORATEADO");
    o.rOutrosRateado = Numero(ds, "MEITDESPESASRATEADO");
    // Read back from the row, so this is the rounded ICMS written above; the step therefore cannot
    // move ahead of the ICMS block.
    o.rItValorICMS = Numero(ds, "MEITVALORICMS");
    o.rReducaoBaseINSS = Numero(ds, "MEITREDUCAOBASEINSS");
    const impostos::SaidaOutros x = NFCarregaOutrosImpostosItem(o);
    // In this block most amounts and bases are rounded to two decimals, whereas the rates, the SUB
    // columns and the Funrural value are stored just as the calculation returned them.
    GravaNumero(ds, "MEITCOFINS", Arredonda2Monetario(x.rValorCOFINS));
    GravaNumero(ds, "MEITIR", Arredonda2Monetario(x.rValorIRRF));
    GravaNumero(ds, "MEITINSS", Arredonda2Monetario(x.rValorINSS));
    GravaNumero(ds, "MEITCSLL", Arredonda2Monetario(x.rValorCSLL));
    GravaNumero(ds, "MEITPIS", Arredonda2Monetario(x.rValorPIS));
    GravaNumero(ds, "MEITCOFINSSUB", x.rCOFINSSub);
    GravaNumero(ds, "MEITIRSUB", x.rIRRFSub);
    GravaNumero(ds, "MEITINSSSUB", x.rINSSSub);
    GravaNumero(ds, "MEITCSLLSUB", x.rCSLLSub);
    GravaNumero(ds, "MEITPISSUB", x.rPISSub);
    GravaNumero(ds, "MEITFUNRURAL", x.rValorFunrural);
    GravaNumero(ds, "MEITBASECOFINS", Arredonda2Monetario(x.rBaseCOFINS));
    GravaNumero(ds, "MEITBASEPIS", Arredonda2Monetario(x.rBasePIS));
    GravaNumero(ds, "MEITBASEIRRF", Arredonda2Monetario(x.rItIRRFBase));
    GravaNumero(ds, "MEITBASEINSS", Arredonda2Monetario(x.rItINSSBase));
    GravaNumero(ds, "MEITPISALIQ", x.rItPISPerc);
    GravaNumero(ds, "MEITCOFINSALIQ", x.rItCOFINSPerc);
    GravaNumero(ds, "MEITPERCPISNC", x.rPercPISNC);
    GravaNumero(ds, "MEITPERCCOFINSNC", x.rPercCOFINSNC);
    GravaNumero(ds, "MEITVALORPISNC", Arredonda2Monetario(x.rValorPISNC));
    GravaNumero(ds, "MEITVALORCOFINSNC", Arredonda2Monetario(x.rValorCOFINSNC));
}

// Steps 29 to 42: outside the protected block, a failure reaches the poster.
void TdmFiscal::ComplementoItemDocumento(db::DataSet& ds, TraceScope& t, bool inserindo)
{
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString produto = Texto(ds, "CODIGOPRODUTO");
    const QString serie = Texto(ds, "SERIE").trimmed().toUpper();
    const QString estado = Texto(quMov, "OPERACAOP");
    // A header in state "CA" or "CO" cancels the item, and an item already at "C" stays cancelled
    // whatever the header says; any other value is cleared. The multiple-quantity step below
    // depends on this result.
    item("BAIXA").SetAsString(estado == "CA" || estado == "CO" || Texto(ds, "BAIXA") == "C" ? "C" : "");
    if (P("PRMULTIPLA") == "S" && Texto(ds, "BAIXA") != "C" && serie != "AC" &&
        ServicosFiscal().VerificaQuantidadeMultiplaProduto) {
        // sAuxiliarGeral is a member used as scratch space: here it holds the type of the item's
        // own operation, and the serial number step below overwrites it with the header's type.
        sAuxiliarGeral = TextoM(Ler("select TIPO_OP from AFVC0901 where COD_OP = :COD_OP",
                                 {documento::Codigo(Texto(ds, "MEITCFOP"))}), "TIPO_OP");
        // The test for an empty type is again needed because contains would accept it; without it,
        // an item whose operation is not found would count as a purchase.
        const bool compra = QString("5AD0").contains(sAuxiliarGeral) && !sAuxiliarGeral.isEmpty();
        // The returned quantity replaces the typed one, so the average weight, serial numbers and
        // total below all work with the adjusted figure.
        item("QUNATIDADEPRODUTO").SetAsFloat(ServicosFiscal().VerificaQuantidadeMultiplaProduto(
            produto, Numero(ds, "QUNATIDADEPRODUTO"), compra, !compra, true));
    }
    // Average per referenced unit, truncated to four decimals: 25 / 3 is stored as 8.3333. If
    // either quantity is not above zero, there is no division and the referenced quantity itself
    // is stored.
    const double referente = Numero(ds, "MEITQUANTIDADEREFERENTE");
    if (Numero(ds, "QUNATIDADEPRODUTO") > 0 && referente > 0)
        GravaNumero(ds, "MEITPESOMEDIO", Trunc4Casas(Numero(ds, "QUNATIDADEPRODUTO") / referente));
    else
        GravaNumero(ds, "MEITPESOMEDIO", referente);
    if (ServicosFiscal().ProdutoVerificaFilialPermitida)
        ServicosFiscal().ProdutoVerificaFilialPermitida(produto, P("CODIGO"), P("UGFILTRAFILIAL"));
    const QString nsPorUnidade = P("UGNSPORUNIDADE");
    // The serial number modes exclude one another: application "C" has its own routine and ignores
    // UGNSPORUNIDADE; otherwise that parameter chooses between the mandatory check, the automatic
    // assignment and nothing.
    if (P("PRAPLICACAO") == "C") {
        MovItemNSMovimento();
    } else if (nsPorUnidade == "O" || nsPorUnidade == "F" || nsPorUnidade == "L" || nsPorUnidade == "V") {
        sAuxiliarGeral = Texto(quMov, "TIPO_OP");
        const QString especifico = P("UGNSESPECIFICO");
        // Header types "C" and "0" are exempt from the serial numbers when UGNSESPECIFICO is "O"
        // or "1"; any other combination goes through the check.
        if (!((sAuxiliarGeral == "C" || sAuxiliarGeral == "0") && (especifico == "O" || especifico == "1"))) {
            LinhaNumeroSerie l;
            l.documento = Texto(quMov, "DOCUMENTO");
            l.serie = Texto(quMov, "SERIE_DOC");
            l.operacao = Texto(quMov, "OPERACAO_DOC");
            l.cliente = Texto(quMov, "COD_CLI");
            l.filial = Texto(quMov, "LOCAL_DOC");
            // The header's key plus the item's sequence identifies the line the serial numbers
            // belong to, so the sequence must already be set by this point.
            l.sequencia = ds.FieldByName("SEQUENCIA").AsInteger();
            l.data = quMov.FieldByName("DATA").AsDate();
            NumeroSerieProdutoObrigatorio(produto, l, Numero(ds, "QUNATIDADEPRODUTO"), false);
        }
    } else if (nsPorUnidade == "A") {
        LinhaNumeroSerie l;
        // Unlike the mandatory check, the automatic mode also passes the sales order and, in the
        // call, whether the document is an entry or an exit.
        l.pedidoVenda = Texto(quMov, "COD_PEDIDO");
        l.documento = Texto(quMov, "DOCUMENTO");
        l.cliente = Texto(quMov, "COD_CLI");
        l.serie = Texto(quMov, "SERIE_DOC");
        l.operacao = Texto(quMov, "OPERACAO_DOC");
        l.filial = Texto(quMov, "LOCAL_DOC");
        l.sequencia = ds.FieldByName("SEQUENCIA").AsInteger();
        NumeroSerieAutomatico(produto, Texto(quMov, "ENTRADA_SAIDA"), l, Numero(ds, "QUNATIDADEPRODUTO"));
    }
    if (P("ATREMANUFATURA") == "I") {
        t("ATREMANUFATURA=\"I\"");
        GravaNumero(ds, "AOCODIGO", OSAtualizaItemCorrentePelaEntrada());
    }
    double descCond = 0;
    // The total is worked out again because the quantity may have changed above; this value, as
    // MovItemTratarValorBruto leaves it, feeds the tax estimate that follows. The figure returned
    // in descCond is not used here.
    item("VALOR_TOTAL_UNIT").SetAsFloat(TotalItemCorrente(ds, descCond));
    MovItemTratarValorBruto();
    // With automatic calculation off, or for series "AC", the four estimate columns keep what they
    // had.
    if (Texto(quMov, "MECALCULOAUTOMATICO") != "N" && serie != "AC") {
        const ValorImpostosItem v = NFVerificaValorTotalImpostos(produto, Texto(ds, "CLASSIFICACAO_FISCAL"),
                                                                 Texto(ds, "PRORIGEMFISCAL"), Texto(quMov, "TIPO_OP"),
                                                                 Texto(quMov, "OPERACAO_DOC"), Numero(ds, "VALOR_TOTAL_UNIT"),
                                                                 Texto(ds, "MELOCAL"));
        GravaNumero(ds, "MEITVALORTOTALIMPOSTOS", v.total);
        GravaNumero(ds, "MEITVALORIBPTFED", v.federal);
        GravaNumero(ds, "MEITVALORIBPTEST", v.estadual);
        GravaNumero(ds, "MEITVALORIBPTMUN", v.municipal);
    }
    // For header type "D" the cost considered is the average cost stored on the item this one
    // refers to, found by the six MEITREFERENCIA columns that make up its key.
    if (Texto(quMov, "TIPO_OP") == "D")
        GravaNumero(ds, "MEITCUSTOCONSIDERADO",
              NumeroM(Ler("select MEITCUSTOMEDIO from ACEM14IT where MELOCAL = :MELOCAL and DOCUMENTO = :DOCUMENTO"
                      " and COD_CLI = :COD_CLI and SERIE = :SERIE and COD_OP = :COD_OP and SEQUENCIA = :SEQUENCIA",
                      {Texto(ds, "MEITREFERENCIALOCAL"), documento::Codigo(Texto(ds, "MEITREFERENCIADOCUMENTO")),
                       Texto(ds, "MEITREFERENCIACLCODIGO"), Texto(ds, "MEITREFERENCIASERIE"),
                       documento::Codigo(Texto(ds, "MEITREFERENCIAOFCODIGO")),
                       documento::Codigo(Texto(ds, "MEITREFERENCIASEQUENCIA"))}),
                  "MEITCUSTOMEDIO"));
    const QString tipo = Texto(quMov, "TIPO_OP");
    // Taken on insertion only, so a later edit does not replace the figures with those of a more
    // recent entry. The price of that is that changing the quantity afterwards does not rescale
    // them.
    if (inserindo && tipo != "5" && tipo != "D" && tipo != "0") {
        const UltimaEntradaST u = NFItemUltimaEntradaSTICMS(Texto(ds, "COD_OP"), Texto(ds, "MEITCFOP"), produto,
                                                            ds.FieldByName("DATA").AsDate());
        const double q = Numero(ds, "QUNATIDADEPRODUTO");
        // The entry supplies values per unit, so they are multiplied by the quantity: 1.20 per
        // unit for 10 units stores 12.00. The two rates are not multiplied.
        GravaNumero(ds, "MEITBASESUBSTENT", u.baseST * q);
        GravaNumero(ds, "MEITVALORSUBSTENT", u.valorST * q);
        GravaNumero(ds, "MEITBASEFCPENT", u.baseFCP * q);
        GravaNumero(ds, "MEITPERCFCPSTENT", u.percFCPST);   // a rate: as the entry stored it
        GravaNumero(ds, "MEITVALORFCPSTENT", u.valorFCPST * q);
        GravaNumero(ds, "MEITPERCSTRET", u.percSTRetido);
    }
    const QString local = Texto(ds, "LECODIGO").trimmed();
    if (!local.isEmpty()) {
        const QVariantMap l = Ler("select LEVALIDARFILIAL, LEFILIAL from ACEC1401 where CODIGO = :CODIGO", {local});
        // A null switch counts as "S", and so does a location that is not found, because a missing
        // key in the map also gives a null variant.
        const QString validar = l.value("LEVALIDARFILIAL").isNull() ? QStringLiteral("S") : TextoM(l, "LEVALIDARFILIAL");
        // The question appears only when the branch check is on and the location's branch differs
        // from the header's; answering "Não" stops the post.
        if (validar != "N" && TextoM(l, "LEFILIAL") != Texto(quMov, "LOCAL_DOC").trimmed() &&
            MostraPergunta(QStringLiteral("Local de estoque informado não pertence a filial informada. Deseja continuar?"),
                           {"Sim", "Não"}) == "Não")
            throw db::EAbort();
        // Looked up per location and product, and written to both average columns. An item without
        // a location skips this and keeps the values it had.
        const double medio = NumeroM(Ler("select POPRECOMEDIO from ACEC11PO where LECODIGO = :LECODIGO and PRCODIGO = :PRCODIGO",
                                     {local, produto}),
                                 "POPRECOMEDIO");
        GravaNumero(ds, "MEITPCOMEDIO", medio);
        GravaNumero(ds, "MEITCUSTOMEDIO", medio);
    }
    // Placed after every derived field and before the comparison of totals, so a total changed
    // during this event is still noticed.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // The stored total is compared with the new one, so an edit that leaves the value alone does
    // not mark the header. The marker is only raised here, never lowered.
    if (ds.FieldByName("VALOR_TOTAL_UNIT").OldValue() != ds.FieldByName("VALOR_TOTAL_UNIT").Value())
        quMov.Tag = 1;
    if (bGravaLog)   // the text of every field is long: built only for the trace
        t(GetSQLtextComFields(ds));
}
