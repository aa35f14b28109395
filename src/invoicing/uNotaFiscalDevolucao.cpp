// The entry invoices of a queued return (one unit from its claim to the lot lines), the return's items in the
// item view, and the merge of selected returns in one transaction.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalImpostosLinha.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uImpostos.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"
#include <QDateTime>
#include <cmath>
#include <optional>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Turns a queued return (a header in ADEC01DE, items in ADEC01DEIT) into one or more entry
// invoices, and joins several returns into one. EmissaoNotaFiscalEntrada builds a GeracaoEntrada
// over the window's open queries and runs its steps inside one unit: claim, then for each item
// open an invoice if the last is full, compute, insert, move on and close, and at the end the work
// on the return as a whole. The steps pass values on through the struct's members, so their order
// is fixed. UnirDevolucao shares none of that state and works from the selected queue rows.
const char* const dnfRotina = "TfmNotaFiscal.EmissaoNotaFiscalEntrada";

// Return-item columns the entry line takes over unchanged (line column <- item column).
const std::pair<const char*, const char*> dnfColunasCopiadas[] = {
    {"MEITREFERENCIADOCUMENTO", "DEITREFERENCIADOCUMENTO"}, {"MEITREFERENCIASERIE", "DEITREFERENCIASERIE"},
    {"MEITREFERENCIALOCAL", "DEITREFERENCIALOCAL"}, {"MEITREFERENCIASEQUENCIA", "DEITREFERENCIASEQUENCIA"},
    {"MEITREFERENCIAOFCODIGO", "DEITREFERENCIAOFCODIGO"}, {"MEITREFERENCIACLCODIGO", "DEITREFERENCIACLCODIGO"},
    {"MEITGARANTIADOCUMENTO", "DEITGARANTIADOCUMENTO"}, {"MEITGARANTIASERIE", "DEITGARANTIASERIE"},
    {"MEITGARANTIALOCAL", "DEITGARANTIALOCAL"}, {"MEITGARANTIAFOCODIGO", "DEITGARANTIAFOCODIGO"},
    {"MEITGARANTIAOFCODIGO", "DEITGARANTIAOFCODIGO"}, {"MEITGARANTIASEQUENCIA", "DEITGARANTIASEQUENCIA"},
    {"MEITCHAVEREFERENTE", "DEITCHAVEREFERENTE"}, {"MEITIPIDEVOLVIDO", "DEITIPIDEVOLVIDO"},
    {"MEITPERCDEVOLVIDO", "DEITPERCDEVOLVIDO"},
};

// The left join keeps an item whose product is missing from ACEC1101, with the product columns
// null. Items with a quantity of zero or less are left out, so they never reach an invoice. The
// order by decides which items share an invoice when the return is split.
const char* const dnfItensDevolucao =
    "select DevItem.*, Prod.DESCRICAO as PRDESCRICAO, Prod.PCO_VENDA, Prod.PCO_CUSTO, Prod.SERV_ISSQN, "
    "Prod.COM_FAB_S_FS from ADEC01DEIT DevItem left outer join ACEC1101 Prod on Prod.CODIGO = DevItem.PRCODIGO "
    "where DevItem.DECODIGO = :pdeCodigo and DevItem.DEITQUANTIDADE > 0 and DevItem.DELOCAL = :pdeLocal "
    "order by DevItem.DEITSEQUENCIA";

// The return's serial rows copied to its last entry invoice, and the lot rows bound to their entry lines.
const char* const dnfCopiaSeries =
    "insert into AUGC50NS (DECODIGO, CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSSTATUS, "
    "OFCODIGO, NSNUMERO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, NSPOSICIONAMENTO, "
    "NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, DEITSEQUENCIA, NSFABRICACAO) select ?, ?, ?, ?, ?, "
    "gen_id(GEN_NSCODIGO, 1), ?, ?, NSNUMERO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, "
    "NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, DEITSEQUENCIA, NSFABRICACAO from "
    "AUGC50NS where DECODIGO = ? and NSMOVIMENTO in ('N', 'B')";
// An entry line is matched to a serial row by document, partner, series, product, operation and
// the return item's sequence, which the line keeps in VEITSEQUENCIA. The where covers the whole
// return, so a row without a matching line gets a null MEITSEQUENCIA.
const QString dnfLinhasLotes =
    "update AUGC50NS NS set NS.MEITSEQUENCIA = (select first 1 It.SEQUENCIA from ACEM14IT It where "
    "NS.MEDOCUMENTO = " + chaves::SQLTextoDocumento("It.DOCUMENTO") + " and It.COD_CLI = NS.CLCODIGO and It.SERIE = NS.MESERIE and "
    "It.CODIGOPRODUTO = NS.PRCODIGO and It.COD_OP = " + chaves::SQLOperacao("NS.OFCODIGO") + " and It.VEITSEQUENCIA = "
    "NS.DEITSEQUENCIA) where NS.DECODIGO = ?";

const RegistroInstrucoes dnfInstrucoes{"TfmNotaFiscal.EmissaoNotaFiscalEntrada", [] {
    return QStringList{QString(dnfItensDevolucao), QString(dnfCopiaSeries), QString(dnfLinhasLotes)};
}};

// A failing commission flag or document mark is logged and the generation goes on.
void dnfTolerante(const QString& passo, const std::function<void()>& corpo)
{
    try {
        // The body gets a unit name of its own, apart from the one the whole generation runs
        // under.
        dmGlobal->UmaUnidade("SP_NOTA_ENTRADA_MARCA", corpo);
    } catch (const db::EAbort&) {
        // An abort is not treated as a tolerable failure: it goes up and ends the generation. This
        // handler has to stand before the general one, which would otherwise be free to take it.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(dnfRotina, e, passo);
    }
}

} // namespace

// Loads the items of one return into quPedidoItem, the query the generation loop later walks, and
// leaves it on the first item. The previous result is closed before the statement is replaced.
void TRegrasNotaFiscal::MostraDevolucaoProdutos(int numero, const QString& filial)
{
    TraceScope t("TfmNotaFiscal.MostraDevolucaoProdutos");
    quPedidoItem.Close();
    quPedidoItem.SetSQLText(dnfItensDevolucao);
    quPedidoItem.ParamByName("pdeCodigo").SetAsInteger(numero);
    quPedidoItem.ParamByName("pdeLocal").SetAsString(filial);
    quPedidoItem.Open();
    for (const char* c : {"DEITVALOR", "DEITVALORTOTAL", "DEITDESCONTO"})
        if (db::Field* f = quPedidoItem.FindField(c))
            f->DisplayFormat = "###,###,##0.00##";
    // Reading to the end moves the cursor, so First has to follow.
    quPedidoItem.FetchAll();
    quPedidoItem.First();
}

// One run of EmissaoNotaFiscalEntrada: the return as the queue row holds it, the invoice being filled and the
// return line being entered.
struct GeracaoEntrada {
    GeracaoEntrada(TRegrasNotaFiscal& regras, TdmFiscal& fiscal_, TraceScope& t_, const QString& devolucao_,
                   const QString& filialDevolucao);

    TRegrasNotaFiscal& r;
    TdmFiscal& fiscal;
    TraceScope& t;
    // Held by reference, like the queries below: the object must not outlive the call that created
    // it.
    const QString& devolucao;
    db::Query &quPedidoItem, &quProdutoAux;
    const db::DataSet& dev;
    // The same dataset as quPedidoItem, seen read-only. A Next on that query therefore changes
    // what this one reads.
    const db::DataSet& it;

    int numero = 0;
    QString filial, cliente, operacao;
    QDate emissao, entrega;
    QString chaveDevolvida, cfop, modo, serie;
    // The invoice opened last. The return's serial rows go to this one even when the return fills
    // several invoices, and it stays empty when no invoice was opened.
    QString ultimoDocumento;
    // Overwritten with each line, so after the loop they describe the last item; by then the item
    // query has run past its end and can't be asked.
    QString sibNumeroSerie, sibProduto, sibFilial;
    // settled once the return is claimed
    int limite = 0, servicos = 0;
    double referencia = 0, frete = 0;
    QString tipoFrete;
    // contador is the number of return lines in the open invoice, compared with limite to decide
    // when to open and close.
    int valorUnitarioNF = 0, contador = 0;
    // the invoice being filled
    TotaisNotaFiscal tot;
    QString documento, tipoOp;
    double chave = 0, totalProdutos = 0;
    int sequencia = 0;
    // the return line being entered
    QString produto, cfopItem;
    double precoVenda = 0, precoCusto = 0, quantidade = 0, valor = 0, totalLinha = 0, bruto = 0, descontoLinha = 0;
    // Empty until the first line, then rebuilt for each one, because it is made from that line's
    // values.
    std::optional<ImpostosDaLinha> li;
    impostos::SaidaPercentuais sp;
    impostos::SaidaIPI si;
    impostos::SaidaICMS sc;
    double despesaUnitaria = 0;
    LinhaNotaFiscal l;

    void ReivindicaDevolucao();
    void AbreNota();
    void CalculaImpostosItem();
    void GravaItem();
    void AposInserirItem();
    void FechaNota();
    void AposNotas();
    void Finais();
};

// Reads the return from the current row of quPedido, so the queue must already stand on the return
// named by devolucao. Nothing is written to the database here; that starts with the claim.
GeracaoEntrada::GeracaoEntrada(TRegrasNotaFiscal& regras, TdmFiscal& fiscal_, TraceScope& t_,
                               const QString& devolucao_, const QString& filialDevolucao)
    : r(regras), fiscal(fiscal_), t(t_), devolucao(devolucao_), quPedidoItem(regras.quPedidoItem),
      quProdutoAux(regras.quProdutoAux), dev(regras.quPedido), it(regras.quPedidoItem)
{
    // Text that is not a number gives 0, which the claim then looks up like any other code.
    numero = devolucao.trimmed().toInt();
    filial = filialDevolucao.isEmpty() ? T(dev, "DELOCAL") : filialDevolucao;
    cliente = T(dev, "FNCODIGO");
    operacao = T(dev, "OFCODIGO").trimmed();
    emissao = dev.FieldByName("DEDATAEMISSAO").AsDateTime().date();
    entrega = dev.FieldByName("DEDATAENTREGA").AsDateTime().date();
    chaveDevolvida = T(dev, "DECHAVENFE");
    cfop = T(dev, "COD_NATUREZA");
    // The CFOP's first character is skipped and up to four are taken after it: "1202" is looked up
    // as "202", so the digit that tells entry from exit and the state doesn't count.
    modo = CFOPDevolucao.contains(cfop.mid(1, 4)) ? "D" : "N";
    serie = P("NFE") == "S" ? "E1" : "01";
    // Both checks look at the default series chosen above, not at NFSERIE. With NFE "S" the
    // default is "E1"; otherwise it is "01", and a filled NFSERIE of "2 " becomes "2" if neither
    // check recognises "01" as electronic.
    if (!P("NFSERIE").trimmed().isEmpty() && !SerieNFe(serie) && !SerieNFSe(serie))
        serie = P("NFSERIE").trimmed();
    // The window's record of the run restarts before the claim, so a run that fails there leaves
    // no documents of an earlier one in this list.
    r.sDocumentosRun.clear();
    r.sSerieRun = serie;
    r.sFilialRun = filial;
    r.sOperacaoRun = operacao;
}

// What the window gets back, also after a failure.
void GeracaoEntrada::Finais()
{
    // An abort in the new search is swallowed so that the steps below still run. On the failure
    // path it would otherwise take the place of the exception that the caller is about to rethrow.
    try {
        r.bbPesquisarClick();
    } catch (const db::EAbort&) {
    }
    if (dmParceiros)
        dmGlobal->AbreComInstrucaoPropria(dmParceiros->quTransportador);
    if (!fiscal.quMensagem.Active())
        fiscal.quMensagem.Open();
    if (r.AtualizarTela)
        r.AtualizarTela();
}

// The return is claimed first: a second station's run fails here rather than inventing a number. Then the
// series' lock, the return's items and how many lines an invoice takes.
void GeracaoEntrada::ReivindicaDevolucao()
{
    // The update writes the 'N' the row already holds. What counts is the number of rows it
    // touched and, in Firebird, the hold on the row until the transaction ends. Any count but 1
    // means that no row with this number and branch is still waiting in the queue.
    if (nf::Reivindica("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = ? and DELOCAL = ? and "
                       "DEFILAIMPRESSAO = 'N'",
                       {numero, filial}) != 1)
        MostraAviso("Devolução foi retirada da fila de impressão enquanto aguardava a emissão da nota fiscal!", true);
    TRegrasNotaFiscal::TravaNumeracao(serie, filial);
    // The items are read only after the claim, so the invoices are built from the return as it
    // stands once it is held.
    r.MostraDevolucaoProdutos(numero, filial);
    limite = 0;
    servicos = 0;
    r.NFCarregaProdutoPorNotaFiscal(limite, servicos);
    referencia = 0;
    TRegrasNotaFiscal::NFCarregaDocumentoReferenciaPedido(referencia, T(dev, "DEREFERENCIADOCUMENTO"));
    quPedidoItem.First();
    frete = N(dev, "DEVALORFRETE");
    // A blank freight type counts as "1"; the same value goes to the header and to the closing
    // totals.
    tipoFrete = T(dev, "DETIPOFRETE").trimmed().isEmpty() ? QString("1") : T(dev, "DETIPOFRETE");
    valorUnitarioNF = dmGlobal->ParamEmpresa("VALORUNITARIONF").toInt();
    // Starting full makes the first item open an invoice. With limite 3 and seven items, the
    // invoices take 3, 3 and 1 lines. With limite 0 the test is true before and after each item,
    // so each gets its own invoice.
    contador = limite;
}

// The header of a new entry invoice.
void GeracaoEntrada::AbreNota()
{
    // A delivery date is used only when it is later than 1 January 2000; an empty one, an older
    // one or that very day gives today.
    const QDate saida = entrega.isValid() && entrega > QDate(2000, 1, 1) ? entrega : QDate::currentDate();
    // frete is the full freight for the first invoice and 0 for the next ones, because FechaNota
    // clears it.
    DocumentoNovo d = NovoDocumento(emissao, serie, filial, "E", devolucao, cliente, operacao, frete, referencia,
                                    saida);
    d.tabelaVencimento = T(dev, "TVCODIGO");
    d.tipoFrete = tipoFrete;
    d.transportadora = T(dev, "TRCODIGO");
    d.observacao = T(dev, "DEOBSERVACAO");
    // The total of the whole return, even if it is split over several invoices; FechaNota sends
    // the invoice's own sums afterwards.
    d.totalDocumento = N(dev, "DEVALORTOTAL");
    d.mensagem = T(dev, "CODIGOMSG");
    d.vendedor = T(dev, "VECODIGO");
    d.credito = "N";
    documento = fiscal.InseriDocumentoAcem1401(d);
    // Without a number there is no header for the lines to belong to, so the exception leaves the
    // unit instead of going on.
    if (documento.isEmpty())
        throw db::EDatabaseError("Não foi possível inserir documento da devolução " + devolucao);
    documento = nf::Seis(documento.toLongLong());
    // the key of the header just written, by its own key
    chave = nf::Numero("select MECHAVE from ACEM1401 where DOCUMENTO = ? and COD_CLI = ? and "
                       "SERIE_DOC = ? and OPERACAO_DOC = ? and LOCAL_DOC = ?",
                       {documento, cliente, serie, operacao, filial});
    // Line numbers start at 0 in each invoice, the same start AposInserirItem gets from a coalesce
    // of -1 plus 1. The sums restart too, or an invoice would repeat the amounts of the one
    // before.
    contador = 0;
    sequencia = 0;
    totalProdutos = 0;
    tot = TotaisNotaFiscal{};
    tipoOp = dmVendas()->TipoOperacao(operacao);
    r.sListaDocumentos << nf::Aspas(documento);
    r.sDocumentosRun.push_back(documento);
    r.sUltimoDocumento = ultimoDocumento = documento;
}

// The product's prices, the line's gross value and own discount, its rates, IPI, ICMS, substitution and weights.
void GeracaoEntrada::CalculaImpostosItem()
{
    // First step for a line: it sets the values that GravaItem and AposInserirItem read, and adds
    // the line to the invoice totals. Running it twice for one item would count that item twice in
    // those totals.
    produto = T(it, "PRCODIGO");
    // Has to come before quProdutoAux is read, here and in the later steps for this line.
    r.NFCarregaDadoBaseProduto(produto);
    precoVenda = 0;
    precoCusto = 0;
    TRegrasNotaFiscal::NFCarregaPrecoVendaCusto(N(quProdutoAux, "PCO_VENDA"), N(quProdutoAux, "PCO_CUSTO"), precoVenda,
                                                precoCusto);
    quantidade = N(it, "DEITQUANTIDADE");
    valor = N(it, "DEITVALOR");
    totalLinha = N(it, "DEITVALORTOTAL");
    // DEITVALORTOTAL is taken as net. For 10 units at 5.00 with a line total of 45.00, bruto
    // becomes 50.00 and descontoLinha 5.00. DEITDESCONTO is only tested for being above zero; the
    // amount comes from the difference. With no discount, or valorUnitarioNF 5, bruto stays 45.00
    // and the discount 0.
    bruto = totalLinha;
    descontoLinha = 0;
    if (N(it, "DEITDESCONTO") > 0 && valorUnitarioNF != 5) {
        bruto = quantidade * valor;
        descontoLinha = bruto - totalLinha;
    }
    tot.brutoProdutos += bruto;
    tot.descontoPedido += descontoLinha;
    cfopItem = T(it, "OFCODIGO").trimmed();
    // The taxes work from the net line total, not from bruto.
    li.emplace(ImpostosDaLinha{dev, quProdutoAux, produto, operacao, cfopItem, serie, cliente, filial,
                               N(it, "DEITIPI"), N(it, "DEITICMS"), totalLinha, quantidade, false, emissao});
    // The order is fixed: IPI needs the rates, and ICMS needs both the rates and the IPI result.
    sp = fiscal.NFCarregaPercentualIPIeICMS(li->Percentuais());
    si = fiscal.NFCarregaBaseValorIPI(li->IPI(sp, tot));
    // The totals went into the call with tot and come back as running totals, so they are
    // assigned; adding them would count earlier lines again. The ICMS totals below work the same
    // way.
    tot.ipi = si.rTotalIPI;
    tot.baseIPI = si.rTotalBCIIPI;
    impostos::EntradaICMS ec = li->ICMS(sp, si, tot);
    // An item's own reference key wins; the key of the return's header serves only the items that
    // have none.
    ec.sChaveReferente = T(it, "DEITCHAVEREFERENTE").trimmed().isEmpty() ? chaveDevolvida
                                                                          : T(it, "DEITCHAVEREFERENTE");
    sc = fiscal.NFCarregaBaseValorICMS(ec);
    tot.icms = sc.rTotalICMS;
    tot.baseICMS = sc.rTotalBCIICMS;
    // Cleared before the substitution is stored, because both branches below and AplicaPeso write
    // into it and GravaItem only adds to it. Clearing it later would lose those values.
    l = LinhaNotaFiscal{};
    // OFICMSSUBSTFE "S" or "F": the substitution goes to the line's FE columns
    despesaUnitaria = 0;
    // In this case AplicaSubstituicao is not called, so the substitution does not enter the
    // invoice totals by that way and l.subst and l.icmsSubst keep their initial values.
    if (fiscal.NFVerificaSubstituicaoFE(operacao, cfopItem, nullptr, sc.rItValorSubst, despesaUnitaria)) {
        l.copiados.insert("MEITFEICMSSUBST", sp.rPercentualSubstICMS);
        l.copiados.insert("MEITFEBASESUBST", sc.rItBaseSubst);
        l.copiados.insert("MEITFEVALORSUBST", sc.rItValorSubst);
        l.copiados.insert("MEITFESUBST", sp.rItSubst);
    } else {
        AplicaSubstituicao(sc, tot, l);
        l.subst = sp.rItSubst;
        l.icmsSubst = sp.rPercentualSubstICMS;
    }
    // The weight call fills peso in place, and AplicaPeso then carries it to the totals and the
    // line.
    PesoItem peso = li->Peso(N(it, "DEITQUANTIDADEIMPRESSA"), tot);
    NFCarregaPesoLiquidoBruto(peso);
    AplicaPeso(peso, tot, l);
}

// The entry line from the return line, inserted.
void GeracaoEntrada::GravaItem()
{
    // Completes the line that CalculaImpostosItem began. The branch comes from the item, while the
    // header was written with the run's branch.
    l.filial = T(it, "DELOCAL");
    l.movimento = "Entrada";
    li->Posiciona(l, documento, sequencia, emissao, chave);
    l.unidade = T(quProdutoAux, "UNIDADE_MEDIDA");
    l.local = T(it, "LECODIGO");
    l.numeroSerie = T(it, "DEITNUMEROSERIE");
    l.aux1 = T(it, "DEITREFERENCIADOCUMENTO");
    l.vendedor = T(dev, "VECODIGO");
    l.quantidade = quantidade;
    l.valorUnitario = valor;
    l.precoVenda = precoVenda;
    l.precoCusto = precoCusto;
    l.icms = sp.rPercentualICMS;
    l.ipi = sp.rPercentualIPI;
    // The return's discount field as it stands, also when descontoLinha was left at 0.
    l.desconto = N(it, "DEITDESCONTO");
    l.totalLinha = totalLinha;
    l.quantidadeImpressa = N(it, "DEITQUANTIDADEIMPRESSA");
    l.issqn = N(it, "SERV_ISSQN");
    l.baseIPI = si.rItBaseIPI;
    l.valorIPI = si.rItValorIPI;
    l.baseICMS = sc.rItBaseICMS;
    l.valorICMS = sc.rItValorICMS;
    l.valorBruto = bruto;
    l.valorDesconto = descontoLinha;
    // Ties the entry line back to its return item; the lot rows are later matched by that item
    // sequence.
    l.sequenciaPedido = int(N(it, "DEITSEQUENCIA"));
    l.pedido = devolucao;
    // A column that ADEC01DEIT doesn't have is skipped, so the invoice column is then not among
    // the copied values at all.
    for (const auto& [coluna, campo] : dnfColunasCopiadas)
        if (const db::Field* f = it.FindField(campo))
            l.copiados.insert(coluna, f->AsVariant());
    l.copiados.insert("MEITICMSPERCDIF", sc.rPercDifICMS);
    l.copiados.insert("MEITICMSVALOROP", sc.rValorICMSOperacao);
    l.copiados.insert("MEITICMSVALORDIF", sc.rValorICMSDif);
    l.copiados.insert("MEITDESPESAUNITARIA", despesaUnitaria);
    l.copiados.insert("MEITSERVICO", "N");
    r.InseriItemNotaFiscal(l);
}

// The line's commission flag, the next line number, the volumes, a collection's components, and the item the
// sibling's movement names.
void GeracaoEntrada::AposInserirItem()
{
    // Must run before sequencia moves on below, because it finds the line just inserted by that
    // number. A blank flag leaves the line as it was inserted.
    if (T(it, "DEITDEVABATERCOMISSAO") == "N")
        dnfTolerante("MEITDEVABATERCOMISSAO", [&] {
            nf::Executa("update ACEM14IT set MEITDEVABATERCOMISSAO = 'N' where COD_CLI = ? and COD_OP = ? "
                        "and DOCUMENTO = ? and SEQUENCIA = ? and SERIE = ? and MELOCAL = ?",
                        {cliente, operacao, documento, sequencia, serie, l.filial});
        });
    ++contador;
    sequencia = int(nf::Numero("select coalesce(max(SEQUENCIA), -1) from ACEM14IT where DOCUMENTO = ? and "
                               "SERIE = ? and COD_CLI = ? and COD_OP = ? and MELOCAL = ?",
                               {documento, serie, cliente, operacao, filial})) + 1;
    totalProdutos += totalLinha;
    r.NFCarregaVolumeItem(N(quProdutoAux, "NO_VOLUMES"), quantidade, T(quProdutoAux, "MULTIPLICA_OU_DIVIDE"),
                          tot.volumes, N(it, "DEITQUANTIDADEIMPRESSA"), {}, {}, {});
    // A closed collection is recognised by its code alone: six characters starting with COL in any
    // case. Its components are entered from a copy of the line, starting at the next free number,
    // and the call returns the number to go on with. contador is not raised for them, so they
    // don't count towards limite here.
    if (produto.size() == 6 && produto.left(3).toUpper() == "COL") {
        LinhaNotaFiscal c = l;
        c.observacao = "COLECAO FECHADA";
        c.sequencia = sequencia;
        c.data = QDate::currentDate();
        sequencia = r.BaixaColecaoNotaFiscal(c, false);
    }
    // the sibling's movement names the item the list ends on
    sibNumeroSerie = T(it, "DEITNUMEROSERIE");
    sibProduto = produto;
    sibFilial = T(it, "DELOCAL");
}

// The invoice's operation taxes and totals, its discount, its mode and the returned invoice's key.
void GeracaoEntrada::FechaNota()
{
    // Works only from the return's header and the collected totals, never from the current item,
    // because the loop has already moved to the next one when it calls this.
    impostos::EntradaImpostoOperacao op = OperacaoDosTotais(tot);
    op.rValorFrete = frete;
    op.rTotalProdutos = totalProdutos;
    op.rBaseSubst = tot.baseSubst;
    op.rValorSubst = tot.valorSubst;
    op.v.rTotal = totalProdutos;
    fiscal.CalculoImpostoPelaOperacao(filial, operacao, documento, serie, cliente, op);
    NomeiaTotais(tot, filial, documento, serie, cliente, operacao);
    // The operation's taxes are taken over first; the assignments below come after it so that
    // their values are the ones that reach AtualizaTotalDocumento.
    tot.TomaImpostosDaOperacao(op);
    tot.produtos = totalProdutos;
    // The product total is already net of the line discounts, so a general discount here would
    // take them off twice.
    tot.desconto = 0;
    tot.frete = frete;
    tot.despesas = 0;
    tot.baseIPI = 0;
    tot.vendedorAux = T(dev, "FOVENDEDORAUX");
    tot.tipoFrete = tipoFrete;
    tot.consignacao = false;
    tot.orctCodigo = int(N(dev, "ORCTCODIGO"));
    r.AtualizaTotalDocumento(tot);
    // the header's total discount is the lines' own, the general discount stays 0
    nf::Executa("update ACEM1401 set MEVALORTOTALDESCONTO = ? where DOCUMENTO = ? and SERIE_DOC = ? and "
                "COD_CLI = ? and OPERACAO_DOC = ? and LOCAL_DOC = ?",
                {Trunc2Casas(tot.descontoPedido), documento, serie, cliente, operacao, filial});
    // Kept apart from the totals: if this mark fails, the invoice still stands with its sums.
    dnfTolerante("MEMODO", [&] {
        nf::Executa("update ACEM1401 set MENFEIDNOTAREFERENTE = ?, MEMODO = ? where DOCUMENTO = ? and "
                    "SERIE_DOC = ? and COD_CLI = ? and OPERACAO_DOC = ? and LOCAL_DOC = ?",
                    {chaveDevolvida, modo, documento, serie, cliente, operacao, filial});
    });
    // later documents of the return carry no freight
    frete = 0;
}

// Once every line is in: the return marked as printed, its serial rows on the last invoice, the sibling's
// movement after the commit, and the lot rows bound to their lines.
void GeracaoEntrada::AposNotas()
{
    // Done within the generation's unit, so the mark belongs to the same work as the invoices.
    dmVendas()->AtualizaPedidoImpresso(filial, devolucao, "Entrada");
    const QString ns = P("UGNSPORUNIDADE");
    // These four settings copy the serial rows. If the return gave no invoice, there is no
    // document to copy them to and the step is skipped.
    if ((ns == "S" || ns == "F" || ns == "O" || ns == "L") && !ultimoDocumento.trimmed().isEmpty()) {
        // An operation of type D gives status E, type A gives D, and the others give I.
        const QString status = tipoOp == "D" ? "E" : tipoOp == "A" ? "D" : "I";
        const QString copia = dnfCopiaSeries;
        // The order follows the question marks of dnfCopiaSeries: seven values for the new row
        // and, last, the return to copy from. numero therefore stands twice.
        const QVariantList valores{numero, cliente, ultimoDocumento, filial, serie, status, operacao, numero};
        t(copia + " " + QVariant(valores).toStringList().join(", "));
        nf::Executa(copia, valores);
        // Matches by return number, and the copies carry that number too, so the status chosen
        // above lasts only under L.
        if (ns != "L")
            nf::Executa("update AUGC50NS set NSSTATUS = 'I' where DECODIGO = ?", {numero});
    }
    if (P("PRAPLICACAO") == "C") {
        const QString local = nf::Texto("select CODIGO from ACEC1401 where coalesce(LEORIGEM, 'N') = 'S'");
        QVariantList registro{sibNumeroSerie, sibProduto, "D", sibFilial, serie, operacao, cliente, ultimoDocumento,
                              "Movimento de Entrada", local, QString(), QString(), QString(), QString(), QString(),
                              QString()};
        // The record is captured by value because the call runs later, when this object and its
        // strings may be gone.
        dmGlobal->AposConfirmar(
            [registro]() mutable { siblings::Call("Mor3Out70", "InserirRegistroNumerosSerieProduto", registro); });
    }
    // Has to follow the copy: the lines are found through the document, partner and series that
    // the copied rows bring with them.
    if (ns == "L") {
        const QString linhas = dnfLinhasLotes;
        t(linhas + " " + QString::number(numero));
        nf::Executa(linhas, {numero});
    }
}

// Issues the entry invoices for one queued return, with quPedido standing on it. The database work
// sits in the unit; listing, logging and refreshing the window come after it, so a failed run
// writes no log entry.
void TRegrasNotaFiscal::EmissaoNotaFiscalEntrada(const QString& devolucao, const QString& filialDevolucao)
{
    TraceScope t(dnfRotina);
    TdmFiscal& fiscal = *dmFiscal();
    // Settles what was pending before the unit starts, so that it is not mixed with the
    // generation's work.
    dmGlobal->ConfirmaRetendo();
    // The lookup may give no dataset, so the pointer is checked first.
    if (db::DataSet* produtos = dmGlobal->DataSetPorNome("quProdutos"))
        produtos->Close();
    GeracaoEntrada g(*this, fiscal, t, devolucao, filialDevolucao);
    try {
        dmGlobal->UmaUnidade("SP_NOTA_FISCAL_ENTRADA", [&] {
            g.ReivindicaDevolucao();
            // Each pass handles one item. The invoice is opened before its first line and closed
            // once it is full or the items have run out, so no invoice is left without its totals.
            while (!quPedidoItem.Eof()) {
                if (g.contador >= g.limite)
                    g.AbreNota();
                g.CalculaImpostosItem();
                g.GravaItem();
                g.AposInserirItem();
                // Moves on before the closing test, because only then does Eof tell whether the
                // line just entered was the last.
                quPedidoItem.Next();
                if (g.contador >= g.limite || quPedidoItem.Eof())
                    g.FechaNota();
            }
            g.AposNotas();
        });
    } catch (...) {
        // Reached by any exception, aborts included. The window is brought back to a usable state
        // and the same exception goes on to the caller.
        quPedidoItem.Close();
        g.Finais();
        throw;
    }
    // Loads qnota with the invoices of this return, which the log loop below walks. It must
    // therefore come before the loop.
    MostraNotasReferentePedido(g.filial, devolucao, "E", false, g.emissao, {}, {}, 0);
    quPedidoItem.Close();
    if (qnota.Active()) {
        for (qnota.First(); !qnota.Eof(); qnota.Next())
            dmGlobal->GravaLog(IbUserName, "Inseriu Nota Fiscal nº " + nf::Seis(qnota.FieldByName("DOCUMENTO").AsLargeInt()),
                               {}, "acem1401", QDate::currentDate(), QTime::currentTime());
        qnota.First();
    }
    // Left to the end because the new search may move or refill quPedido, which the run reads its
    // header from.
    g.Finais();
}

// ---------------------------------------------------------------- merge

namespace {

// The selected queue rows in queue order.
QList<db::Bookmark> dnfEmOrdem(db::Query& fila, const QList<db::Bookmark>& selecionados)
{
    // Walks the whole queue and keeps the rows that are selected. The result decides which return
    // is the first one in the merge, whatever order the user clicked them in. The cursor is left
    // at the end, so callers have to go to a bookmark before reading.
    QList<db::Bookmark> ordem;
    for (fila.First(); !fila.Eof(); fila.Next())
        if (selecionados.contains(fila.GetBookmark()))
            ordem << fila.GetBookmark();
    return ordem;
}

// ADEC01DEIT's columns, from the system tables.
QStringList dnfColunasItem()
{
    // Read from the database so that a column added to the table is copied along without a change
    // here. Firebird pads these names with blanks, hence the trim.
    QStringList colunas;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColunasDevolucaoItem");
    nf::Abre(q, "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ADEC01DEIT' "
                "order by RDB$FIELD_POSITION");
    for (; !q.Eof(); q.Next())
        colunas << q.Fields(0).AsString().trimmed();
    return colunas;
}

// A new return's copy of one item of a merged return, every column but its key.
void dnfCopiaItem(const QStringList& colunas, int alvo, int nova, const QString& filial, int numero,
                  const QString& filialOrigem, int sequencia)
{
    // Builds an insert from select in which only the three key columns become question marks. For
    // DECODIGO, DELOCAL, PRCODIGO, DEITSEQUENCIA it reads "select ?, ?, PRCODIGO, ?".
    QStringList valores;
    for (const QString& c : colunas)
        valores << (c == "DECODIGO" || c == "DEITSEQUENCIA" || c == "DELOCAL" ? QString("?") : c);
    nf::Executa("insert into ADEC01DEIT (" + colunas.join(", ") + ") select " + valores.join(", ") +
                    " from ADEC01DEIT where DECODIGO = ? and DELOCAL = ? and DEITSEQUENCIA = ?",
                [&] {
                    // The values must follow the column order of the select, so the list is walked
                    // again, and the three values of the where come last. In the example above
                    // that is alvo, filial, nova, then numero, filialOrigem, sequencia.
                    QVariantList v;
                    for (const QString& c : colunas)
                        if (c == "DECODIGO")
                            v << alvo;
                        else if (c == "DEITSEQUENCIA")
                            v << nova;
                        else if (c == "DELOCAL")
                            v << filial;
                    return v + QVariantList{numero, filialOrigem, sequencia};
                }());
}

} // namespace

// Merges the selected returns either into the first one, moving the items and deleting the emptied
// headers, or into a new one, copying the items and keeping the old headers. The questions come
// before the unit, so refusing one leaves the data as it was.
void TRegrasNotaFiscal::UnirDevolucao()
{
    TraceScope t("TfmNotaFiscal.UnirDevolucao");
    const QString falha = "Não foi possível unir devoluções. Operação Abortada!";
    const QString filial = P("CODIGO");
    const QList<db::Bookmark> selecionados =
        dnfEmOrdem(quPedido, LinhasSelecionadas ? LinhasSelecionadas() : QList<db::Bookmark>{});
    if (selecionados.isEmpty()) {
        MostraAviso(falha);
        return;
    }
    // The values are copied out of the queue row because quPedido moves to another bookmark for
    // each return.
    struct Origem {
        int numero = 0;
        QString filial, observacao, tipo;
    };
    std::vector<Origem> origens;
    QSet<QString> tipos;
    for (const db::Bookmark& b : selecionados) {
        quPedido.GotoBookmark(b);
        Origem o{quPedido.FieldByName("DECODIGO").AsInteger(), T(quPedido, "DELOCAL"), T(quPedido, "DEOBSERVACAO"),
                 nf::Texto("select TIPO_OP from AFVC0901 where DESC_OP_NF = ?", {T(quPedido, "OFDESCRICAO")})};
        tipos.insert(o.tipo);
        origens.push_back(o);
    }
    // only the connected branch's returns are merged
    for (const Origem& o : origens)
        if (o.filial != filial)
            MostraAviso("Selecione apenas devoluções da filial conectada.", true);
    // Only an explicit "Sim" goes on; closing the question counts as a refusal.
    if (tipos.size() > 1 &&
        MostraPergunta("As devoluções selecionadas possuem tipo de operações diferentes. Deseja continuar?",
                       {"Não", "Sim"}) != "Sim")
        throw db::EAbort();
    const QString opcao = MostraPergunta(
        "Para unir as Devoluções selecione a opção desejada:\r1)Unir na 1ª Devolução\r2)Unir em Nova Devolução\r3)Cancelar",
        {"1)Unir na 1º", "2)Unir Nova", "3)Cancelar"});
    if (opcao != "1)Unir na 1º" && opcao != "2)Unir Nova") {
        MostraAviso(falha);
        throw db::EAbort();
    }
    const bool naPrimeira = opcao == "1)Unir na 1º";
    int alvo = 0;
    QStringList unidas;
    try {
        dmGlobal->UmaUnidade("SP_UNIR_DEVOLUCAO", [&] {
            if (naPrimeira) {
                // The first in queue order keeps its number and header and takes in the others.
                alvo = origens.front().numero;
            } else {
                // Firebird generators stand outside the transaction, so a merge that fails leaves
                // a gap in the numbers.
                alvo = nf::Valor("select gen_id(GEN_DECODIGO, 1) from RDB$DATABASE").toInt();
                db::Query p(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDevolucaoPrimeira");
                nf::Abre(p, "select FNCODIGO, OFCODIGO, VECODIGO, DECAIXA, DEOPERADOR from ADEC01DE where DECODIGO = ? "
                            "and DELOCAL = ?",
                         {origens.front().numero, origens.front().filial});
                // The new header takes partner, operation, seller, cash desk and operator from the
                // first return only, also where the others differ. Its total is filled in after
                // the items are in.
                dmVendas()->InserirDevolucao(alvo, QDateTime(QDate::currentDate(), QTime(0, 0)), {}, "N", 0,
                                             T(p, "FNCODIGO"), T(p, "OFCODIGO"), T(p, "VECODIGO"), {}, {}, {}, "DE",
                                             T(p, "DECAIXA"), 0, T(p, "DEOPERADOR"), 0, filial);
            }
            const QStringList colunas = naPrimeira ? QStringList{} : dnfColunasItem();
            QString observacao;
            for (const Origem& o : origens) {
                // Collected before the test below, so the target's own remark is kept as well.
                if (naPrimeira)
                    observacao += " " + o.observacao;
                // The target's items already stand under the right number.
                if (naPrimeira && o.numero == alvo)
                    continue;
                if (naPrimeira)
                    unidas << QString::number(o.numero);
                db::Query itens(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItensUnir");
                nf::Abre(itens, "select DEITSEQUENCIA from ADEC01DEIT where DECODIGO = ? and DELOCAL = ? order by "
                                "DEITSEQUENCIA",
                         {o.numero, naPrimeira ? filial : o.filial});
                // The numbers are gathered and the query closed before anything changes, because
                // moving items alters the very rows it reads.
                QList<int> sequencias;
                for (; !itens.Eof(); itens.Next())
                    sequencias << itens.Fields(0).AsInteger();
                itens.Close();
                for (int s : sequencias) {
                    // Asked again for each item, since the one before has just taken a number. If
                    // the target holds 1 to 3 and the next return has 1 and 2, they become 4 and
                    // 5; an empty new return starts at 1.
                    const int nova =
                        int(nf::Numero(naPrimeira ? "select coalesce(max(DEITSEQUENCIA), 0) from ADEC01DEIT where "
                                                    "DECODIGO = ?"
                                                  : "select coalesce(max(DEITSEQUENCIA), 0) from ADEC01DEIT where "
                                                    "DECODIGO = ? and DELOCAL = ?",
                                       naPrimeira ? QVariantList{alvo} : QVariantList{alvo, filial})) + 1;
                    if (naPrimeira) {
                        // Here the row itself changes owner. In the other case a copy is inserted
                        // and the old return keeps its item, but the serial rows and remarks below
                        // are moved either way.
                        nf::Executa("update ADEC01DEIT set DECODIGO = ?, DEITSEQUENCIA = ? where DECODIGO = ? and "
                                    "DELOCAL = ? and DEITSEQUENCIA = ?",
                                    {alvo, nova, o.numero, filial, s});
                    } else {
                        dnfCopiaItem(colunas, alvo, nova, filial, o.numero, o.filial, s);
                    }
                    // the item's serial rows and remarks follow it
                    nf::Executa("update AUGC50NS set DECODIGO = ?, DEITSEQUENCIA = ? where DECODIGO = ? and "
                                "DEITSEQUENCIA = ?",
                                {alvo, nova, o.numero, s});
                    // OBCODIGO is compared as text, so both numbers are converted.
                    nf::Executa("update AUGC70OB set OBCODIGO = ?, OBSEQUENCIA = ? where OBID = 'D' and OBCODIGO = ? "
                                "and OBSEQUENCIA = ?",
                                {QString::number(alvo), nova, QString::number(o.numero), s});
                }
                // The header goes only after its items have been moved. A copied return stays on
                // record with 'U', which takes it out of the queue, as the claim accepts only 'N'.
                if (naPrimeira)
                    nf::Executa("delete from ADEC01DE where DECODIGO = ? and DELOCAL = ?", {o.numero, filial});
                else
                    nf::Executa("update ADEC01DE set DEFILAIMPRESSAO = 'U', DEOBSERVACAO = ? where DECODIGO = ? and "
                                "DELOCAL = ?",
                                {"Unida na Devolução Nº " + QString::number(alvo), o.numero, o.filial});
            }
            // Summed again from the items now under the target, not added up from the old headers.
            const double total = nf::Numero("select coalesce(sum(DEITVALORTOTAL), 0) from ADEC01DEIT where DECODIGO = ? "
                                            "and DELOCAL = ?",
                                            {alvo, filial});
            // The joined remarks are cut at 200 characters, so the last returns' remarks may be
            // lost.
            if (naPrimeira)
                nf::Executa("update ADEC01DE set DEOBSERVACAO = ?, DEVALORTOTAL = ?, DEVALORBONUS = ? where DECODIGO = ? "
                            "and DELOCAL = ?",
                            {observacao.left(200), total, total, alvo, filial});
            else
                nf::Executa("update ADEC01DE set DEVALORTOTAL = ? where DECODIGO = ? and DELOCAL = ?",
                            {total, alvo, filial});
        });
    } catch (const db::EAbort&) {
        MostraAviso(falha);
        throw;
    } catch (const std::exception& e) {
        // A database error is reported here and then turned into an abort, so the caller sees the
        // same outcome as after a refusal.
        TratarExcecaoBanco("TfmNotaFiscal.UnirDevolucao", e);
        MostraAviso(falha);
        throw db::EAbort();
    }
    // Asked after the merge is done: refusing or cancelling the choice leaves the merged return
    // with the partner it has.
    if (MostraPergunta("Deseja selecionar fornecedor (cliente) para o pedido de devolução?", {"Sim", "Não"}) == "Sim") {
        QString nome, codigo, tipo;
        if (SelecionaCliente(nome, codigo, tipo, false) && !codigo.trimmed().isEmpty()) {
            QString parceiro;
            // FNCODIGO takes a supplier's code, so the chosen customer is turned into one first;
            // without a resulting code the header is not touched.
            dmParceiros->TransformaClienteEmFornecedor(codigo, true, parceiro, false);
            if (!parceiro.trimmed().isEmpty())
                dmGlobal->GravaComitando("TfmNotaFiscal.UnirDevolucao", [&](db::Transaction& tr) {
                    // The query runs on the transaction handed in, not on the shared
                    // IBTransaction1, so this change is committed by itself.
                    db::Query u(&dmGlobal->Database1, &tr, "quParceiroUnida");
                    nf::Prepara(u, "update ADEC01DE set FNCODIGO = ? where DECODIGO = ? and DELOCAL = ?",
                                {parceiro, alvo, filial});
                    u.ExecSQL();
                });
        }
    }
    dmGlobal->GravaLog(IbUserName, "Uniu Devoluções " + QString::number(alvo), "Números:" + unidas.join(","), "Adec01de",
                       QDate::currentDate(), QTime::currentTime());
    MostraAviso("Operação efetuada com sucesso!");
}
