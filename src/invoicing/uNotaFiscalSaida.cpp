// The exit invoices of one sales order: series, headers, lines with their taxes, totals, and the after-steps.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uVendasRomaneio.h"
#include "platform/siblings/Siblings.h"
#include "invoicing/uNotaFiscalImpostosLinha.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uImpostos.h"
#include "fiscal/uValorItem.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "shared/uGlobal.h"
#include "finance/dmFinanceiro.h"
#include <QDateTime>
#include <algorithm>
#include <optional>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Either mark is enough. The choice of taxes, the line counters and the change of invoice all rest
// on this one test, so they agree on what a service is.
bool Servico(const db::DataSet& item) { return T(item, "COM_FAB_S_FS") == "7" || T(item, "VEITSERVICO") == "S"; }

// An invoice's part of one of the order's charges: its lines' shares, to the cent; the invoice after which
// nothing of the order is left to invoice takes what the earlier invoices left of the whole, so that together
// they bill it once. To the cent as the header stores its charges (half away from zero once, not through the
// four-place money value first).
double ParteDaNota(double partes, double total, double& cobrado, bool ultima)
{
    // With a freight of 10.00 over three equal invoices, the shares of 3.333 give 3.33 and 3.33,
    // and the last invoice takes 10.00 - 6.66 = 3.34. The rounded part is what goes into cobrado,
    // so the cents lost earlier reach the last invoice. The lower limit of zero keeps a charge
    // from turning negative when more than the whole was already billed.
    const double parte = std::max(0.0, Trunc2Casas(ultima ? total - cobrado : partes));
    cobrado += parte;
    return parte;
}

// Order-item columns the line takes over unchanged (line column <- item column).
const std::pair<const char*, const char*> colunasCopiadas[] = {
    {"MEITTOTALIMPRESSO", "VEITTOTALIMPRESSO"}, {"MEITVALORIMPRESSO", "VEITVALORIMPRESSO"},
    {"MEITVALORMANUAL", "VEITVALORMANUAL"}, {"MEITCMV", "VEITCMV"}, {"OCCODIGO", "OCCODIGO"},
    {"MEITCOMISSAOAUX", "VEITCOMISSAOAUX"}, {"AUX2", "VEITEMBALAGEM"}, {"AOCODIGO", "AOCODIGO"},
    {"MEITREFERENCIADOCUMENTO", "VEITREFERENCIADOCUMENTO"}, {"MEITREFERENCIASERIE", "VEITREFERENCIASERIE"},
    {"MEITREFERENCIALOCAL", "VEITREFERENCIALOCAL"}, {"MEITREFERENCIASEQUENCIA", "VEITREFERENCIASEQUENCIA"},
    {"MEITREFERENCIAOFCODIGO", "VEITREFERENCIAOFCODIGO"}, {"MEITREFERENCIACLCODIGO", "VEITREFERENCIACLCODIGO"},
    {"MEITGARANTIADOCUMENTO", "VEITGARANTIADOCUMENTO"}, {"MEITGARANTIASERIE", "VEITGARANTIASERIE"},
    {"MEITGARANTIALOCAL", "VEITGARANTIALOCAL"}, {"MEITGARANTIAFOCODIGO", "VEITGARANTIAFOCODIGO"},
    {"MEITGARANTIAOFCODIGO", "VEITGARANTIAOFCODIGO"}, {"MEITGARANTIASEQUENCIA", "VEITGARANTIASEQUENCIA"},
    {"MEITVALORORIGINAL", "VEITVALORORIGINAL"}, {"MEITINFORMACAO", "VEITINFORMACAO"},
    {"MEITSEQUENCIAITEMORIGEM", "VEITSEQUENCIAITEMORIGEM"}, {"AACODIGO", "AACODIGO"},
    {"APSEQUENCIA", "APSEQUENCIA"}, {"MEITCOMPRIMENTO", "VEITCOMPRIMENTO"}, {"MEITLARGURA", "VEITLARGURA"},
    {"MGCODIGO", "MGCODIGO"}, {"MEITSERVICO", "VEITSERVICO"}, {"VECODIGOORIGEM", "VEPEDIDOORIGEM"},
    {"MEITCHAVEREFERENTE", "VEITCHAVEREFERENTE"}, {"MEITFATORPONTUACAO", "VEITFATORPONTUACAO"},
    {"MEITPONTOSUTILIZADOS", "VEITPONTOSUTILIZADOS"}, {"MEITPONTOSGERADOS", "VEITPONTOSGERADOS"},
    {"MEITNROPEDIDOCOMPRA", "VEITNROPEDIDOCOMPRA"}, {"MEITSEQPEDIDOCOMPRA", "VEITSEQPEDIDOCOMPRA"},
    {"VEITSEQPEDCOMPRATEXTO", "VEITSEQPEDCOMPRATEXT"}, {"MEITQUANTIDADETRIB", "VEITQUANTIDADETRIB"},
    {"MEITVALORUNITTRIB", "VEITVALORUNITTRIB"}, {"MEITIPIDEVOLVIDO", "VEITIPIDEVOLVIDO"},
    {"MEITVALORFCPST", "VEITVALORFCPST"}, {"MEITVALORDESCCOND", "VEITVALORDESCCOND"},
    {"MEITPERCDESCCOND", "VEITPERCDESCCOND"}, {"MEITREDUCAOBASEINSS", "VEITREDUCAOBASEINSS"},
};

} // namespace

// With other settings than "P" and "D" the issue date is today and the exit date is the order's
// delivery date. "P" takes the order's issue date and leaves the exit date as it was worked out;
// "D" puts both on today. The two can end up in the wrong order, which AbreNota refuses.
void TRegrasNotaFiscal::NFCarregaDataEmissaoSaida(QDate& emissao, QDate& saida, const QDate& emissaoPedido,
                                                  const QDate& entregaPedido)
{
    const QDate hoje = QDate::currentDate();
    emissao = hoje;
    // A delivery date up to 1 January 2001 counts as not filled in, and today takes its place.
    saida = entregaPedido.isValid() && entregaPedido > QDate(2001, 1, 1) ? entregaPedido : hoje;
    if (P("NFDATAEMISSAO") == "P")
        emissao = emissaoPedido.isValid() ? emissaoPedido : hoje;
    else if (P("NFDATAEMISSAO") == "D")
        emissao = saida = hoje;
}

// Each rule depends on its own setting, and the customer is read once for all of them. It runs
// before the first header is written, so a refusal leaves no invoice behind.
void TRegrasNotaFiscal::NFCarregaDadosObrigatoriosCliente(const QString& cliente, const QString& pedido)
{
    db::Query c(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quClienteObrigatorio");
    nf::Abre(c, "select PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ENDERECO, CEP, TELEFONE1 from AUGC0301 where "
                "CODIGO_CLIENTE = ?",
             {cliente});
    const QString cnpj = T(c, "CGC_CNPJ");
    // Tests the form only, not the check digits. The input mask without digits is long enough to
    // pass the length test, so it's compared as a text of its own, as is the number made of zeros.
    const bool cnpjValido = cnpj.size() >= 5 && cnpj != "00.000.000/0000-00" && cnpj != "  .   .   /    -  ";
    const QString ie = P("NFIMPEDENULAIE");
    // Applies to customers marked "J"; others may go without the registration.
    if ((ie == "S" || ie == "I") && T(c, "PESSOA_FISICAOUJURIDICA") == "J" && T(c, "CLIE").size() < 4)
        MostraAviso("O sistema está configurado para impedir geração de nota fiscal sem Inscrição Estadual!", true);
    if (P("UGCNPJOBRIGATORIO") == "I" &&
        (cnpj.size() < 5 || cnpj == "  .   .   /    -  " || T(c, "ENDERECO").size() < 2))
        MostraAviso("O sistema está configurado para impedir geração de nota fiscal sem cnpj ou endereço válidos", true);
    if (ie == "I" && !cnpjValido)
        MostraAviso("O sistema está configurado para impedir geração de nota fiscal sem CNPJ válidos", true);
    // The items are counted only under setting "A". A product whose control type is null counts as
    // 'N', so it doesn't ask for the complete customer data.
    if (ie == "A" &&
        nf::Valor("select count(*) from AVEC85IT Item join ACEC1101 Prod on Prod.CODIGO = Item.CODIGO where "
                  "Item.NUMERO_PEDIDO = ? and coalesce(Prod.PRTIPOCONTROLE, 'N') <> 'N'",
                  {pedido})
                .toInt() > 0 &&
        !(cnpj.size() > 4 && cnpjValido && T(c, "CEP").size() > 4 && T(c, "ENDERECO").size() > 1 &&
          T(c, "TELEFONE1").size() > 4))
        MostraAviso(
            "O sistema está configurado para impedir geração de nota fiscal com produtos controlados para clientes sem CNPJ, Endereço, CEP e Telefone.",
            true);
}

// The operation can switch the check off with "N". Otherwise the payment table's flag replaces the
// operation's, so "S" on the operation and "N" on the table also means no check. Types "2" and "4"
// are checked unless the flag is "N"; other types need an "S".
void TRegrasNotaFiscal::NFCarregaLimiteCreditoCliente(const QString& operacao, const QString& tipo,
                                                      const QString& cliente, double valor, const QString& tabela)
{
    if (P("CLDEFAULT") == "D" || dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 25)
        return;
    QString credito = nf::Texto("select OFCREDITO from AFVC0901 where COD_OP = ?", {operacao});
    if (credito != "N")
        credito = nf::Texto("select TVCREDITO from AFVT0101 where CODIGO = ?", {tabela});
    if ((tipo == "2" || tipo == "4" || credito == "S") && credito != "N" &&
        !dmVendas()->LimiteCredito(cliente, valor, false)) {
        // An exceeded limit can still be released through ValidaLimCredPorUsuario. With
        // PVIMPEDIRVENDEDOROP at "U", or without the finance module, that question isn't asked and
        // the sale is refused.
        const bool liberado = P("PVIMPEDIRVENDEDOROP") != "U" && dmFinanceiro() && dmFinanceiro()->ValidaLimCredPorUsuario();
        if (!liberado)
            MostraAviso("O limite de crédito deste cliente está ultrapassado. Venda Abortada!", true);
    }
}

// One run of EmissaoNotaFiscalSaida inside its unit: what the preparation settles for every invoice of the run,
// the invoice being filled and the order line being billed.
struct GeracaoSaida {
    // Keeps references to the caller's strings and to the queries of the rules object, so it
    // mustn't outlive the call that created it. EmissaoNotaFiscalSaida holds it as a local inside
    // the unit.
    GeracaoSaida(TRegrasNotaFiscal& regras, TdmFiscal& fiscal_, const QString& pedido_, const QString& filtroSubst_,
                 const QString& operacao_, const QString& filtroImune_, const QString& sApenasServico_,
                 double rFreteTotal_)
        : r(regras), fiscal(fiscal_), pedido(pedido_), filtroSubst(filtroSubst_), operacao(operacao_),
          filtroImune(filtroImune_), sApenasServico(sApenasServico_), rFreteTotal(rFreteTotal_),
          quPedido(regras.quPedido), quPedidoItem(regras.quPedidoItem), quProdutoAux(regras.quProdutoAux),
          it(regras.quPedidoItem)
    {
    }

    TRegrasNotaFiscal& r;
    TdmFiscal& fiscal;
    const QString &pedido, &filtroSubst, &operacao, &filtroImune, &sApenasServico;
    const double rFreteTotal;
    db::Query &quPedido, &quPedidoItem, &quProdutoAux;
    // The same object as quPedidoItem under a read-only type. Moving or reading that query again
    // changes what every later read through it returns.
    const db::DataSet& it;

    // settled before the first invoice
    QString serie, filial, cliente, tipoOp, especie, cfopOperacao, servicoOperacao;
    // produtos and servicos count the lines of the open invoice, but a value equal to its maximum
    // also means "closed to this kind". That is how a new invoice is forced and how a kind with
    // nothing left is kept from holding one open.
    int maxProdutos = 0, maxServicos = 0, produtos = 0, servicos = 0;
    // These are amounts of the whole order; what the current invoice takes of them is gathered in
    // tot.
    double referencia = 0, frete = 0, despesas = 0, descontoPedido = 0, somaPedido = 0;
    QDate ultimaData;
    // the invoice being filled
    TotaisNotaFiscal tot;
    QString documento;
    double chave = 0;
    // Number the next line will get, starting from 0 on each invoice.
    int sequencia = 0;
    bool travada = false;
    // the order line being billed
    bool soServicos = false, soProdutos = false, ehServico = false;
    double unitario = 0, desconto = 0, totalLinha = 0, quantidadeLinha = 0, precoVenda = 0, precoCusto = 0;
    QString obs, observacao, produto, movimento, cfop;
    LinhaNotaFiscal l;
    // Empty until RateiaEncargosItem builds it for the line. CalculaIPIeICMSItem and GravaItem use
    // it without testing, so they have to come after that step.
    std::optional<ImpostosDaLinha> li;
    impostos::SaidaPercentuais sp;
    // Set by RateiaEncargosItem and read by the tax steps, so the shares that enter the taxes are
    // the ones added to the invoice.
    double valorRateio = 0, baseRateio = 0, descontoRateado = 0, freteRateado = 0, despesasRateado = 0;

    // false when the order has nothing left to invoice (the notice shown, nothing written)
    bool Prepara();
    void InsereItens();

    void ConfereClienteEOperacao();
    bool ItensPendentes();
    void GeraRomaneio();
    void CarregaLimitesEEncargos();
    void AbreNota();
    void FechaNota();
    void CarregaValoresItem();
    void CarregaProdutoItem();
    void CalculaISSQNItem();
    void RateiaEncargosItem();
    void CalculaIPIeICMSItem();
    void CalculaOutrosImpostosItem();
    void GravaItem();
    void NumerosSerieContrato();
    void AposInserirItem();
    void ProximoItem();
};

// The order matters: the first step settles series, branch, customer and operation type, which the
// packing list needs, and the item query must be filled before GeraRomaneio walks it. The limits
// come last and leave the counters full, so the first line opens an invoice.
bool GeracaoSaida::Prepara()
{
    ConfereClienteEOperacao();
    if (!ItensPendentes())
        return false;
    especie = P("NFDADOSRODAPE") == "E" ? r.NFEspeciePedido(pedido) : QString();
    GeraRomaneio();
    CarregaLimitesEEncargos();
    return true;
}

// The series and branch of the run, and the checks on the customer and the operation that refuse the run
// before anything is written.
void GeracaoSaida::ConfereClienteEOperacao()
{
    const int quantidade = nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).toInt();
    const bool bPossuiApenasServicos = r.PossuiApenasServico(pedido, quantidade);
    serie = r.SerieNotaFiscal(sApenasServico, bPossuiApenasServicos);
    // With "A" the invoice belongs to the branch in use; otherwise it belongs to the order's own
    // branch.
    filial = P("NFAVISOIMPRESSO") == "A" ? dmGlobal->FilialAtual() : T(quPedido, "VELOCAL");
    r.sSerieRun = serie;
    r.sFilialRun = filial;
    r.sOperacaoRun = operacao;
    cliente = T(quPedido, "CODIGO_CLIENTE");
    const QString mostraObs = P("CLMOSTRAOBS");
    if (mostraObs == "F" || mostraObs == "1" || mostraObs == "L")
        dmParceiros->ClienteMostraObservacao(cliente);
    r.NFCarregaDadosObrigatoriosCliente(cliente, pedido);
    tipoOp = dmVendas()->TipoOperacao(operacao).trimmed();
    // Later steps choose by this type, for example the packing list and the stock movement, so a
    // missing type or one of these three is refused here.
    if (tipoOp.isEmpty() || tipoOp == "5" || tipoOp == "A" || tipoOp == "D")
        MostraErro("Operação \"" + operacao + "\" não cadastrada ou sem tipo definido");
    r.NFCarregaLimiteCreditoCliente(operacao, tipoOp, cliente, N(quPedido, "VALOR_TOTAL"),
                                    T(quPedido, "TABELA_VENCIMENTO"));
}

bool GeracaoSaida::ItensPendentes()
{
    r.MostraVendasProdutos(pedido, filtroSubst, filtroImune, sApenasServico, false, true);
    if (quPedidoItem.IsEmpty()) {
        // This notice lacks the second argument that the refusing ones pass. The method goes on to
        // return false, and the run ends without an exception.
        MostraAviso("Pedido de venda não possui " + QString(sApenasServico == "S" ? "seviços" : "produtos") +
                    " pendentes para emissão de Nota Fiscal." + "\r" +
                    "**Caso já tenha sido emitido nota fiscal desse pedido, seleciona a opção \"Imediata\" do campo "
                    "\"Entrega\" do item à ser gerado nota novamente.");
        return false;
    }
    return true;
}

// The packing list takes the number the run's first invoice will have; the items are read again after it.
void GeracaoSaida::GeraRomaneio()
{
    if ((P("USOREMANEIO") == "S" || P("USOREMANEIO") == "P") && tipoOp != "6" && tipoOp != "C") {
        QString numero, origem;
        fiscal.RetornaProximoDocumentoAcem1401(numero, origem, serie, filial, operacao, cliente, {}, false);
        std::vector<LinhaRomaneio> linhas;
        // The lines are copied first, so the packing list is worked out apart from the query's
        // position. COD travels with each line because CalculaIPIeICMSItem later passes the same
        // number to find the line's packages.
        for (quPedidoItem.First(); !quPedidoItem.Eof(); quPedidoItem.Next())
            linhas.push_back({T(quPedidoItem, "CODIGO"), T(quPedidoItem, "DESCRICAO"), N(quPedidoItem, "QUANTIDADE"),
                              int(N(quPedidoItem, "COD"))});
        quPedidoItem.First();
        if (!CalcularRomaneio(linhas, pedido, numero, serie, T(quPedido, "VELOCAL")))
            MostraErro("Geração da nota fiscal abortada");
        r.MostraVendasProdutos(pedido, filtroSubst, filtroImune, sApenasServico, false, true);
    }
}

// How many lines of each kind an invoice takes, the order's charges and what its generation billed of them.
void GeracaoSaida::CarregaLimitesEEncargos()
{
    r.NFCarregaProdutoPorNotaFiscal(maxProdutos, maxServicos);
    // Starting with both counters at their maximum makes InsereItens open the first invoice by the
    // same test that opens the following ones.
    produtos = maxProdutos;
    servicos = maxServicos;
    r.NFCarregaDocumentoReferenciaPedido(referencia, T(quPedido, "VEREFERENCIADOCUMENTO"));
    // A service invoice series carries no freight, so its lines get no share of it and its taxes
    // count none.
    frete = SerieNFSe(serie) ? 0 : rFreteTotal;
    despesas = N(quPedido, "VEVALORDESPESA");
    descontoPedido = N(quPedido, "DESCONTO_GERAL");
    // a generation starts with none of the order's items invoiced; its later runs go on from what the
    // earlier ones billed
    if (r.encargosCobrados.pedido != pedido ||
        nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITCONTROLENF = 'S'", {pedido})
                .toInt() == 0)
        r.encargosCobrados = TRegrasNotaFiscal::EncargosCobrados{pedido};
    // Sums every line of the order, including those already invoiced. The base of the shares
    // therefore stays the same from one run to the next, and the shares of separate runs can add
    // up to the whole charge.
    somaPedido = nf::Numero("select coalesce(sum(TOTAL_UNIT), 0) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido});
    // The value "O" here keeps line totals out of the invoice's sums of products and services; the
    // taxes are still worked out.
    cfopOperacao = nf::Texto("select OFCUPOMFISCAL from AFVC0901 where COD_OP = ?", {operacao});
    servicoOperacao = nf::Texto("select SERVICO from AFVC0901 where COD_OP = ?", {operacao});
}

// Each step reads what the earlier ones left in this object. CarregaProdutoItem clears the line
// before any tax goes into it, and RateiaEncargosItem supplies the rates and shares for IPI and
// ICMS. AposInserirItem counts the line before ProximoItem decides whether the invoice is full.
void GeracaoSaida::InsereItens()
{
    while (!quPedidoItem.Eof()) {
        // a new invoice when both kinds are full
        if (produtos >= maxProdutos && servicos >= maxServicos)
            AbreNota();
        CarregaValoresItem();
        CarregaProdutoItem();
        if (ehServico)
            CalculaISSQNItem();
        RateiaEncargosItem();
        if (!ehServico)
            CalculaIPIeICMSItem();
        // Added after IPI and ICMS, which receive tot. At that point its discount covers the
        // earlier lines, and the current line's share is passed on its own.
        tot.desconto += descontoRateado;
        CalculaOutrosImpostosItem();
        GravaItem();
        AposInserirItem();
        ProximoItem();
    }
}

// The header of a new invoice of the run, numbered under the series' lock.
void GeracaoSaida::AbreNota()
{
    // the invoice's charges are the sums of its lines' shares
    tot = TotaisNotaFiscal{};
    QDate emissao, saida;
    r.NFCarregaDataEmissaoSaida(emissao, saida, quPedido.FieldByName("DATA_EMISSAO").AsDateTime().date(),
                                quPedido.FieldByName("DATA_ENTREGA").AsDateTime().date());
    // Checked before the numbering lock is taken and before a header exists.
    if (saida < emissao)
        MostraAviso("Data Movimento não pode ser menor que a Emissão!", true);
    if (!travada) {
        // Taken with the first invoice of the run and remembered, so the following invoices don't
        // ask for it again.
        TRegrasNotaFiscal::TravaNumeracao(serie, filial);
        travada = true;
    }
    // The freight given here, like the expenses further down, is the order's full amount.
    // FechaNota later puts the invoice's own part into the totals.
    DocumentoNovo d = NovoDocumento(emissao, serie, filial, "S", pedido, cliente, operacao, frete, referencia, saida);
    d.tabelaVencimento = T(quPedido, "TABELA_VENCIMENTO");
    d.tipoFrete = T(quPedido, "FRETE");
    d.transportadora = T(quPedido, "CODIG_TRANSPORTADORA");
    d.especie = especie;
    d.observacao = T(quPedido, "ENTREGUE");
    d.mensagem = T(quPedido, "CODIGOMSG");
    d.placa = T(quPedido, "PLACA");
    d.vendedor = T(quPedido, "CODIGO_VENDEDOR");
    d.despesas = despesas;
    d.operador = T(quPedido, "OPERADOR");
    d.credito = T(quPedido, "VECREDITO");
    d.banco = T(quPedido, "BCCODIGO");
    d.acerto = 0;
    documento = fiscal.InseriDocumentoAcem1401(d);
    if (documento.isEmpty())
        throw db::EDatabaseError("Não foi possível inserir documento do pedido " + pedido);
    // Padded to six digits, 1234 becoming "001234", before it serves as a key. The statements
    // below and the line inserts all use this form.
    documento = nf::Seis(documento.toLongLong());
    ultimaData = emissao;
    // The five values that together pick out one header. They stand in the order of the marks in
    // the condition below, and since marks are numbered from left to right, the values of a set
    // clause go in front of them.
    const QVariantList chaveDoc{documento, cliente, serie, operacao, filial};
    const QString onde = " where DOCUMENTO = ? and COD_CLI = ? and SERIE_DOC = ? and OPERACAO_DOC = ? and "
                         "LOCAL_DOC = ?";
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 35)
        nf::Executa("update ACEM1401 set ACDATAREFERENCIA = ?" + onde,
                    QVariantList{quPedido.FieldByName("ACDATAREFERENCIA").AsVariant()} + chaveDoc);
    nf::Executa("update ACEM1401 set MECIDADEPRESTSERV = ?, MECONSUMIDORFINAL = ?, MEINDPRES = ?" + onde,
                QVariantList{T(quPedido, "VECIDADEPRESTSERV"), T(quPedido, "VECONSUMIDORFINAL"),
                             T(quPedido, "VEINDPRES")} + chaveDoc);
    // the key of the header just written, by its own key
    chave = nf::Numero("select MECHAVE from ACEM1401" + onde, chaveDoc);
    // Zero opens the invoice to both kinds. CarregaValoresItem may close one again straight away
    // when the order has none of that kind left.
    produtos = servicos = 0;
    sequencia = 0;
    r.sListaDocumentos << nf::Aspas(documento);
    r.sDocumentosRun.push_back(documento);
    r.sUltimoDocumento = documento;
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso("Documento Gerado Número " + documento);
    // The items are read again here, which can put another row in front. This works because
    // AbreNota runs before any value of the line is taken.
    if (P("NFTRANSFERENCIA") == "C" && r.NFMateriaPrimaRetornada(chave, pedido))
        r.MostraVendasProdutos(pedido, {}, {}, {}, false, true);
}

// The invoice's charges, its operation's taxes and its totals, once its last line is in.
void GeracaoSaida::FechaNota()
{
    // A line with a null mark counts as still to be invoiced. The count has to come after the last
    // line was inserted, or the final invoice wouldn't recognise itself as the last.
    const bool ultima = nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and "
                                  "coalesce(VEITCONTROLENF, '') <> 'S'",
                                  {pedido})
                            .toInt() == 0;
    // Until here the three amounts are unrounded sums of shares. encargosCobrados lives on the
    // rules object, so a second run of the same order goes on from it: if products took 60 of a
    // freight of 100, the run that finishes the order bills the remaining 40.
    tot.frete = ParteDaNota(tot.frete, frete, r.encargosCobrados.frete, ultima);
    tot.despesas = ParteDaNota(tot.despesas, despesas, r.encargosCobrados.despesas, ultima);
    tot.desconto = ParteDaNota(tot.desconto, descontoPedido, r.encargosCobrados.desconto, ultima);
    impostos::EntradaImpostoOperacao op = OperacaoDosTotais(tot);
    op.rValorFrete = tot.frete;
    op.rValorOutros = tot.despesas;
    op.rDescontoGeral = tot.desconto;
    op.rValorServico = tot.servicos;
    op.rTotalProdutos = tot.produtos;
    op.rBaseSubst = tot.baseSubst;
    op.rValorSubst = tot.valorSubst;
    // Filled by position: the values have to keep the field order of v. TomaImpostosDaOperacao
    // reads them back by name.
    op.v = {tot.totalItens, tot.issqn, tot.cofins, tot.csll, tot.pis, tot.inss, tot.ir, tot.funrural};
    fiscal.CalculoImpostoPelaOperacao(filial, operacao, documento, serie, cliente, op);
    // the invoice carries what the operation added (IPI and substitution in the total), so its
    // receivables are split from the amount the customer owes
    tot.TomaImpostosDaOperacao(op);
    // Copied on its own because TomaImpostosDaOperacao doesn't carry the IPI base.
    tot.baseIPI = op.rBaseIPI;
    fiscal.NFOperacaoPrincipal(operacao, tot.baseICMS, tot.icms, nullptr);
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso("Atualizou impostos pela operação.");
    // Under "M" the weights of the order replace those summed from the lines, so with several
    // invoices each one shows the order's full weight.
    if (P("NFPESOQUANTIDADE") == "M") {
        tot.pesoLiquido = N(quPedido, "VEPESOLIQUIDO");
        tot.pesoBruto = N(quPedido, "VEPESOBRUTO");
    }
    NomeiaTotais(tot, filial, documento, serie, cliente, operacao);
    tot.observacaoPagamento = T(quPedido, "VEOBSERVACAOPAGAMENTO");
    tot.vendedorAux = T(quPedido, "FOVENDEDORAUX");
    tot.comprador = T(quPedido, "VECOMPRADOR");
    tot.acCodigo = int(N(quPedido, "ACCODIGO"));
    tot.anCodigo = int(N(quPedido, "ANCODIGO"));
    tot.vendedorEmpresa = T(quPedido, "VENDEDOR_EMPRESA");
    tot.volumeNumero = N(quPedido, "VEVOLUMENUMERO");
    tot.freteEstimado = N(quPedido, "VEFRETEESTIMADO");
    tot.representante = T(quPedido, "COD_REPRES");
    tot.tipoFrete = T(quPedido, "FRETE");
    tot.redespacho = T(quPedido, "FOCODIGOREDESPACHO");
    tot.tipoRedespacho = T(quPedido, "VEREDESPACHOTIPO");
    tot.codigoEntrega = T(quPedido, "CODIGO_ENTREGA");
    tot.anCodigoEntrega = int(N(quPedido, "ANCODIGOENTREGA"));
    // The discount of the whole order, kept beside tot.desconto, which holds this invoice's part.
    tot.descontoPedido = N(quPedido, "DESCONTO_GERAL");
    tot.orctCodigo = int(N(quPedido, "ORCTCODIGO"));
    tot.freteRedespacho = T(quPedido, "VEFRETEREDESPACHO");
    tot.consignacao = false;
    r.AtualizaTotalDocumento(tot);
    r.RecalculaNotaGerada(documento, cliente, serie, operacao, filial);
}

// The kinds the order has left, and the line's unit value, discount and quantity by the company's rules.
void GeracaoSaida::CarregaValoresItem()
{
    soServicos = false;
    soProdutos = false;
    // When one kind is left, the other is declared full. With room for 10 products and 5 services
    // and only services remaining, produtos becomes 10 and the fifth service closes the invoice.
    // Without this it would wait for products that never come.
    r.RestantesSemControle(pedido, soServicos, soProdutos);
    if (soServicos)
        produtos = maxProdutos;
    if (soProdutos)
        servicos = maxServicos;
    ehServico = Servico(it);
    unitario = N(it, "VALOR");
    desconto = N(it, "DESCONTO");
    totalLinha = N(it, "TOTAL_UNIT");
    const int especifico = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt();
    const int valorUnitarioNF = dmGlobal->ParamEmpresa("VALORUNITARIONF").toInt();
    if (especifico == 3 && N(it, "AUX2") > 0)
        desconto = N(it, "AUX2");
    // Folds the discount into the price: 100 with 10 percent becomes 90, and the line then shows
    // no discount. Company 22 keeps the full price but also loses the percentage.
    if (valorUnitarioNF == 5 && N(it, "DESCONTO") != 0) {
        if (especifico != 22)
            unitario = N(it, "VALOR") * (1 - N(it, "DESCONTO") / 100);
        if (P("PVTRUNCAVALOR") == "C")
            unitario = Trunc2Casas(unitario);
        else if (P("PVTRUNCAVALOR") == "A")
            unitario = Arredonda2Monetario(unitario);
        desconto = 0;
    }
    // A negative discount is an increase. With a total of 44 for 4 units the price becomes 11 and
    // the discount 0, so the increase isn't applied twice. A zero quantity is left out because it
    // would be the divisor.
    if (N(it, "DESCONTO") < 0 && valorUnitarioNF != 5 && N(it, "QUANTIDADE") != 0) {
        // the line total already carries the increase
        unitario = totalLinha / N(it, "QUANTIDADE");
        desconto = 0;
    }
    // These two cases come after the price rules and replace their result. If both apply, the
    // manual value wins because it's tested last.
    if (T(it, "VEITOPCAOMANUAL") == "I") {
        if (T(it, "VEITENTREGA") == "I" && N(it, "VEQUANTIDADEIMPRESSA") > 0 && N(it, "VEITVALORIMPRESSO") > 0) {
            unitario = N(it, "VEITVALORIMPRESSO");
            desconto = 0;
        }
        if (N(it, "VEITVALORMANUAL") > 0 && P("NFPERGUNTAVALORIMP") == "R" && N(it, "VEQUANTIDADEIMPRESSA") > 0) {
            unitario = N(it, "VEITVALORMANUAL");
            desconto = 0;
        }
    }
    // Stands after the price rules so that none of them can bring a discount back for this
    // company.
    if (especifico == 50)
        desconto = 0;
    obs = T(it, "OBS");
    observacao = obs;
    if (P("NFDADOSRODAPE") == "Z") {
        // Takes the second value that the call wants; nothing here uses it afterwards.
        double segundo = 0;
        TRegrasNotaFiscal::NFItemZeraValorColecao(obs, unitario, segundo);
    }
    quantidadeLinha = N(it, "QUANTIDADE");
    // The line whose code equals the generic code is the collection itself and counts 0. A
    // component is multiplied by the quantity of its collection line: 2 units in a collection sold
    // 3 times give 6. The collection line is found by code and sequence, since the same code may
    // appear more than once.
    if (especifico == 40 && obs == "COLECAO FECHADA") {
        if (T(it, "VEITCODIGOGENERICO") == T(it, "CODIGO"))
            quantidadeLinha = 0;
        else
            quantidadeLinha *= nf::Numero("select QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = ? and CODIGO = ? "
                                          "and COD = ?",
                                          {pedido, T(it, "VEITCODIGOGENERICO"), N(it, "VEITSEQUENCIAGENERICO")});
    }
    // Only the printed remark may be cleared. obs keeps the original text, which the weight and
    // volume steps still receive.
    if (P("NFDADOSRODAPE") == "L" && obs == "COLECAO FECHADA") {
        if (servicoOperacao != "S")
            unitario = 0;
        else if (T(it, "COM_FAB_S_FS") == "1")
            observacao.clear();
    }
    // Uses the order line's total, not price times quantity, so the price changes above don't
    // alter the sum of the invoice's items.
    tot.totalItens += totalLinha;
}

// The product's base row and prices, the stock movement and the line's operation.
void GeracaoSaida::CarregaProdutoItem()
{
    produto = T(it, "CODIGO");
    // Has to come first: the prices below, and later the taxes, the volumes and the unit, are read
    // from quProdutoAux.
    r.NFCarregaDadoBaseProduto(produto);
    precoVenda = 0;
    precoCusto = 0;
    TRegrasNotaFiscal::NFCarregaPrecoVendaCusto(N(quProdutoAux, "PCO_VENDA"), N(quProdutoAux, "PCO_CUSTO"), precoVenda,
                                                precoCusto);
    movimento = tipoOp == "C" ? "SemBX" : "Saida";
    cfop = T(it, "VEITCFOP").trimmed();
    // Without calculation per item a missing code stays empty, and the later steps receive it that
    // way.
    if (cfop.isEmpty() && P("NFCALCULAPORITEM") == "S")
        cfop = operacao;
    // Starts from a blank line, so a product doesn't inherit the ISSQN of the service before it
    // and a service carries no IPI or ICMS base.
    l = LinhaNotaFiscal{};
}

void GeracaoSaida::CalculaISSQNItem()
{
    impostos::EntradaISSQN e;
    e.sCalculoISSQN = T(quPedido, "OFCALCISSQN");
    e.rISSQNDocumento = N(quPedido, "OFISSQN");
    e.rISSQNItem = N(quProdutoAux, "SERV_ISSQN");
    e.sCodOpIt = cfop;
    e.sCalculaPorItem = P("NFCALCULAPORITEM");
    e.sCodigoProduto = produto;
    e.rValorTotal = totalLinha;
    e.rDescontoRateado = N(it, "VEITDESCONTORATEADO");
    // An "S" on the order decides alone. Otherwise the flag of the line's operation is used if it
    // has one, and the order's flag if that is empty.
    if (e.sCalculoISSQN != "S")
        e.sCalculoISSQN = r.OpCalculoISSQNItem(cfop).isEmpty() ? e.sCalculoISSQN : r.OpCalculoISSQNItem(cfop);
    const impostos::SaidaISSQN s = fiscal.NFCarregaPercentualISSQN(e);
    l.issqn = s.rPercentualISSQN;
    l.baseISSQN = s.rBaseISSQN;
    l.valorISSQN = s.rValorISSQN;
    // The result belongs to this line alone, so it's added to the invoice.
    tot.baseISSQN += s.rBaseISSQN;
    tot.issqn += s.rValorISSQN;
    if (cfopOperacao != "O")
        tot.servicos += totalLinha;
}

// The line's IPI and ICMS rates, and its shares of the order's discount, freight and expenses.
void GeracaoSaida::RateiaEncargosItem()
{
    // Built anew for each line, since it takes the line's rates, quantity and product. ultimaData
    // is set by AbreNota, so an invoice must already be open.
    li.emplace(ImpostosDaLinha{quPedido, quProdutoAux, produto, operacao, cfop, serie, cliente, filial, N(it, "IPI"),
                               N(it, "ICMS"), 0, quantidadeLinha, ehServico, ultimaData});
    impostos::EntradaPercentuais ep = li->Percentuais();
    ep.sClienteInscricaoGP = T(quPedido, "CLINSCRICAOGP");
    ep.sInscricaoEstadual = T(quPedido, "CLIE");
    // The line's own operation counts only when taxes are calculated per item; otherwise an empty
    // code is passed.
    ep.sCodOpIt = P("NFCALCULAPORITEM") == "S" ? cfop : QString();
    sp = fiscal.NFCarregaPercentualIPIeICMS(ep);
    l.icms = sp.rPercentualICMS;
    l.ipi = sp.rPercentualIPI;
    l.subst = sp.rItSubst;
    l.icmsSubst = sp.rPercentualSubstICMS;
    const double quantidadeFatura = r.RetornaQuantidadeNormalImpressaPV();
    valorRateio = 0;
    baseRateio = somaPedido;
    // With "S" the charges fall on lines that bear ICMS. In an order with a taxed line of 60 and
    // an untaxed one of 40 the base is 60, not 100, and the untaxed line weighs 0. It then gets no
    // share of the discount or the expenses either.
    if (P("NFFRETEINTEGRAL") == "S") {
        baseRateio = nf::Numero("select coalesce(sum(TOTAL_UNIT), 0) from AVEC85IT where NUMERO_PEDIDO = ? and "
                                "ICMS > 0",
                                {pedido});
        if (sp.rPercentualICMS > 0)
            valorRateio = N(it, "VALOR") * quantidadeFatura * (1 - N(it, "DESCONTO") / 100);
    } else {
        // Uses the price and discount as CarregaValoresItem left them: a price of 50 for 2 units
        // with 10 percent off weighs 90. A discount already folded into the price is 0 here, so it
        // isn't taken off twice.
        valorRateio = unitario * quantidadeFatura * (1 - desconto / 100);
    }
    if (P("PVTRUNCAVALOR") == "S")
        valorRateio = Trunc2Casas(valorRateio);
    descontoRateado = TdmFiscal::RetornaRateio(valorRateio, descontoPedido, baseRateio);
    freteRateado = TdmFiscal::RetornaRateio(valorRateio, frete, baseRateio);
    despesasRateado = TdmFiscal::RetornaRateio(valorRateio, despesas, baseRateio);
    // Added unrounded; FechaNota brings the sum to the cent once, so the lines don't each add a
    // rounding error. The discount's share is added in InsereItens instead.
    tot.frete += freteRateado;
    tot.despesas += despesasRateado;
}

// A product's IPI and ICMS (with its substitution and DIFAL), its weights and its volumes.
void GeracaoSaida::CalculaIPIeICMSItem()
{
    if (cfopOperacao != "O")
        tot.produtos += totalLinha;
    // Has to be set before IPI() and ICMS(), which build their input from this object.
    li->valor = valorRateio;
    impostos::EntradaIPI ei = li->IPI(sp, tot);
    // The calculation gets both views: the whole charges with the order's total, and the shares
    // already worked out for this line.
    ei.rValorFrete = frete;
    ei.rValorDesconto = N(quPedido, "DESCONTO_GERAL");
    ei.rValorOutros = despesas;
    ei.rTotalDocumento = somaPedido;
    ei.rItValorFreteRateado = freteRateado;
    ei.rItValorDescontoRateado = descontoRateado;
    const impostos::SaidaIPI si = fiscal.NFCarregaBaseValorIPI(ei);
    // Assigned and not added: tot went in with the input, and what comes back is the invoice's
    // running total. The it-values below are this line's part.
    tot.ipi = si.rTotalIPI;
    tot.baseIPI = si.rTotalBCIIPI;
    l.baseIPI = si.rItBaseIPI;
    l.valorIPI = si.rItValorIPI;
    // Needs the IPI result, so the IPI has to be calculated first.
    impostos::EntradaICMS ec = li->ICMS(sp, si, tot);
    ec.rValorFrete = frete;
    ec.rValorOutros = despesas;
    ec.rValorDescontoGeral = descontoPedido;
    // the shares of the freight, the expenses and the discount are reckoned over the order's value,
    // and a reduced base is built from the line's own value
    ec.rValorTotalNFBruto = baseRateio;
    ec.rValorTotalITBruto = valorRateio;
    ec.bConsumidorFinal = T(quPedido, "VECONSUMIDORFINAL") == "S";
    ec.rItValorDescontoRateado = descontoRateado;
    ec.rItValorFreteRateado = freteRateado;
    const impostos::SaidaICMS sc = fiscal.NFCarregaBaseValorICMS(ec);
    tot.icms = sc.rTotalICMS;
    tot.baseICMS = sc.rTotalBCIICMS;
    l.baseICMS = sc.rItBaseICMS;
    l.valorICMS = sc.rItValorICMS;
    // the line carries its DIFAL itself, so every invoice of a split declares its own
    l.icmsUFDest = sc.rValorICMSDestino;
    l.icmsUFRemet = sc.rValorICMSOrigem;
    l.baseUFDest = sc.rBaseICMSUFDest;
    l.aliqUFDest = sc.rAliqICMSUFDest;
    l.aliqFCPUFDest = sc.rAliqFCPUFDest;
    // Replaces the substitution rate that RateiaEncargosItem stored, and does so before
    // AplicaSubstituicao receives the line.
    if (sc.bSubstituicaoMovida)
        l.icmsSubst = sc.rAliqICMSUFDest;
    AplicaSubstituicao(sc, tot, l);
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso("Calculou Impostos: " + produto);
    PesoItem peso = li->Peso(N(it, "VEQUANTIDADEIMPRESSA"), tot);
    // the packages of the line are found by the order line the packing list wrote
    peso.sSequencia = QString::number(int(N(it, "COD")));
    peso.sSerie = serie;
    peso.sFilial = filial;
    peso.sDocumento = documento;
    peso.sOperacao = operacao;
    peso.sObservacao = obs;
    peso.sOpcaoManual = T(it, "VEITOPCAOMANUAL");
    // Works on the peso object filled above. AplicaPeso then carries its result into the invoice's
    // totals and the line, so the fields must be complete before this call.
    NFCarregaPesoLiquidoBruto(peso);
    AplicaPeso(peso, tot, l);
    r.NFCarregaVolumeItem(N(quProdutoAux, "NO_VOLUMES"), quantidadeLinha, T(quProdutoAux, "MULTIPLICA_OU_DIVIDE"),
                          tot.volumes, N(it, "VEQUANTIDADEIMPRESSA"), obs, cfopOperacao, T(it, "VEITOPCAOMANUAL"),
                          peso.sSequencia, serie, filial, documento);
}

// PIS, COFINS, IRRF, CSLL, INSS and FUNRURAL of the line, and its share of the immune value.
void GeracaoSaida::CalculaOutrosImpostosItem()
{
    // Runs for products and services alike. For a service the IPI and ICMS amounts are the zeros
    // of the blank line.
    impostos::EntradaOutros eo;
    eo.sCodigoProduto = produto;
    eo.sCalculaPorItem = P("NFCALCULAPORITEM");
    eo.sCodOpIt = cfop;
    // the product's origin, as the line's later re-posts pass it: "7" is a service
    eo.sOrigemItem = T(it, "COM_FAB_S_FS").trimmed();
    // Already includes this line, because CarregaValoresItem has added it.
    eo.rTotalDocumento = tot.totalItens;
    eo.rValorTotalItem = totalLinha;
    eo.rItValorIPI = l.valorIPI;
    eo.rFreteRateado = freteRateado;
    eo.sCodigoCliente = cliente;
    eo.rChaveDocumento = chave;
    eo.iSequencia = sequencia;
    eo.rDescontoRateado = descontoRateado;
    eo.rItValorICMS = l.valorICMS;
    eo.rReducaoBaseINSS = N(it, "VEITREDUCAOBASEINSS");
    const impostos::SaidaOutros so = fiscal.NFCarregaOutrosImpostosItem(eo);
    l.pis = so.rValorPIS;
    l.cofins = so.rValorCOFINS;
    l.ir = so.rValorIRRF;
    l.csll = so.rValorCSLL;
    l.inss = so.rValorINSS;
    l.basePIS = so.rBasePIS;
    l.baseCOFINS = so.rBaseCOFINS;
    l.pisAliq = so.rItPISPerc;
    l.cofinsAliq = so.rItCOFINSPerc;
    // Unlike IPI and ICMS, these results are amounts of the single line, so they are summed here.
    tot.pis += so.rValorPIS;
    tot.cofins += so.rValorCOFINS;
    tot.ir += so.rValorIRRF;
    tot.csll += so.rValorCSLL;
    tot.inss += so.rValorINSS;
    tot.funrural += so.rValorFunrural;
    // Both conditions have to hold: the product is marked and the customer has CLINSCRICAOGP
    // filled in.
    if (T(quProdutoAux, "PRIMUNE") == "S" && !T(quPedido, "CLINSCRICAOGP").trimmed().isEmpty())
        tot.imune += totalLinha;
}

// The invoice line from the order line, its serial numbers and its approximate tax burden, inserted.
void GeracaoSaida::GravaItem()
{
    const QString unidade = P("UGALTERAUNIDADE") == "S" ? T(it, "VEITUNIDADE") : T(quProdutoAux, "UNIDADE_MEDIDA");
    l.filial = filial;
    l.movimento = movimento;
    // Places the line under the header's key with the number that AposInserirItem worked out after
    // the previous one.
    li->Posiciona(l, documento, sequencia, QDate::currentDate(), chave);
    l.unidade = unidade;
    l.observacao = observacao;
    l.local = T(it, "LECODIGO");
    l.numeroSerie = T(it, "VEITNUMEROSERIE");
    // Has to follow the assignment of the serial number, since it tests that value and may replace
    // it.
    NumerosSerieContrato();
    // the approximate tax burden the consumer's invoice declares, per line and summed on the header
    const ValorImpostosItem aproximado =
        fiscal.NFVerificaValorTotalImpostos(produto, T(it, "CLASSIFICACAO_FISCAL"), T(it, "PRORIGEMFISCAL"), tipoOp,
                                            operacao, totalLinha, filial);
    l.totalImpostos = aproximado.total;
    l.ibptFed = aproximado.federal;
    l.ibptEst = aproximado.estadual;
    l.ibptMun = aproximado.municipal;
    tot.impostosAproximados += aproximado.total;
    tot.ibptFed += aproximado.federal;
    tot.ibptEst += aproximado.estadual;
    tot.ibptMun += aproximado.municipal;
    l.opcaoManual = T(it, "VEITOPCAOMANUAL");
    // The fraction is dropped and the number padded: 123 is stored as "000123".
    l.aux1 = nf::Seis(qint64(N(it, "AUX3")));
    l.vendedor = T(quPedido, "CODIGO_VENDEDOR");
    l.quantidade = quantidadeLinha;
    l.valorUnitario = unitario;
    l.precoVenda = precoVenda;
    l.precoCusto = precoCusto;
    l.desconto = desconto;
    l.totalLinha = totalLinha;
    l.quantidadeImpressa = N(it, "VEQUANTIDADEIMPRESSA");
    l.valorManual = N(it, "VEITVALORMANUAL");
    l.quantidadeTrib = N(it, "VEITQUANTIDADETRIB");
    l.percDescCond = N(it, "VEITPERCDESCCOND");
    l.comissao = N(it, "VEITCOMISSAO");
    // the line's own discount; its share of the order's is in the invoice's DESCONTO_GERAL
    l.valorDesconto = desconto > 0 ? unitario * quantidadeLinha - totalLinha : 0;
    // For 2 units at 100 with a line total of 180 the discount is 20. Each line is rounded before
    // it's added, so the header's sum is made of rounded amounts. A discount folded into the price
    // counts 0 here.
    tot.descontoItens += Arredonda2Monetario(l.valorDesconto);
    l.sequenciaPedido = int(N(it, "COD"));
    l.pedido = pedido;
    // A column that the item query doesn't bring is left out of the map instead of being stored as
    // null.
    for (const auto& [coluna, campo] : colunasCopiadas)
        if (const db::Field* f = it.FindField(campo))
            l.copiados.insert(coluna, f->AsVariant());
    r.InseriItemNotaFiscal(l);
}

// A contract's serial numbers leave through the sibling package once the run is committed.
void GeracaoSaida::NumerosSerieContrato()
{
    const int contratoSerie = int(N(quPedido, "AOCODIGO"));
    // For an order with a contract the contract's serial number replaces the one on the order
    // line, even if the look-up finds none and leaves it empty.
    if (P("PRAPLICACAO") == "C" && contratoSerie > 0)
        l.numeroSerie = nf::Texto("select ACITNUMEROSERIE from AATC05ACIT where ACCODIGO = ? and ACITCODIGO = ?",
                                  {contratoSerie, int(N(it, "ACITCODIGOITEM"))});
    if (!l.numeroSerie.trimmed().isEmpty()) {
        db::Query ns(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNumerosSerieContrato");
        nf::Abre(ns, "select NSNUMERO from AUGC50NS where PRCODIGO = ? and ACCODIGO = ? order by NSCODIGO",
                 {produto, contratoSerie});
        QStringList numeros;
        for (; !ns.Eof(); ns.Next()) {
            numeros << ns.Fields(0).AsString().trimmed();
            // The text "<selecionado>" collects every number of the product in the contract; any
            // other text stops after the first one by NSCODIGO.
            if (l.numeroSerie.trimmed() != "<selecionado>")
                break;
        }
        if (!numeros.isEmpty()) {
            QVariantList registro{numeros.join(","), produto, "I", pedido, QString(), QString(), QString(),
                                  QString::number(contratoSerie), QString(), T(it, "LECODIGO"), "Movimento de Saída",
                                  documento, cliente, operacao, serie, filial};
            // The list is captured by value because the call runs after the unit is confirmed,
            // when this object no longer exists. The lambda is mutable so that the call can
            // receive its own copy as a changeable list.
            dmGlobal->AposConfirmar([registro]() mutable {
                siblings::Call("Mor3Out70", "InserirRegistroNumerosSerieProduto", registro);
            });
        }
    }
}

// What the inserted line moves: lots and serial numbers, the order line's delivery, the next line number, a
// collection's components and the contract's title.
void GeracaoSaida::AposInserirItem()
{
    if (P("UGNSPORUNIDADE") == "V")
        fiscal.InserirItensNfPorLoteValidade(quantidadeLinha, produto, filial, documento, operacao, serie, cliente);
    const QString ns = P("UGNSPORUNIDADE");
    // Covers serial numbers tied to the order line. UGNSESPECIFICO at "A" or "3" leaves the table
    // untouched here.
    if (P("UGNSESPECIFICO") != "A" && P("UGNSESPECIFICO") != "3" &&
        (ns == "S" || ns == "F" || ns == "O" || ns == "L") && !documento.isEmpty()) {
        const QString status = ns == "L" ? QString() : " and NSSTATUS in ('D', 'E', 'R')";
        // Copies the order's numbers into rows that belong to the invoice, with status 'D'. This
        // has to come before the update below, which sets the originals to 'I', a status the
        // filter no longer accepts. Under "L" there's no status filter and the originals keep
        // their status.
        nf::Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, "
                    "NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, NSFABRICACAO, CLCODIGO, "
                    "MEDOCUMENTO, MELOCAL, MESERIE, NSSTATUS, OFCODIGO) select gen_id(GEN_NSCODIGO, 1), NSNUMERO, "
                    "PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, "
                    "NSVCTOINDETERMINADO, NSFABRICACAO, ?, ?, ?, ?, 'D', ? from AUGC50NS where VECODIGO = ? and "
                    "VEITSEQUENCIA = ? and NSMOVIMENTO in ('N', 'B')" + status,
                    {cliente, documento, filial, serie, operacao, pedido, int(N(it, "COD"))});
        if (ns != "L")
            nf::Executa("update AUGC50NS set NSSTATUS = 'I' where VECODIGO = ? and VEITSEQUENCIA = ? and "
                        "MEDOCUMENTO is null and NSMOVIMENTO in ('N', 'B')" + status,
                        {pedido, int(N(it, "COD"))});
    }
    // If the item query has no delivery date column, an empty date is passed.
    dmVendas()->PVVerificaItemPedidoVendaEntregue(pedido, produto, documento, int(N(it, "COD")),
                                                 it.FindField("VEITENTREGADATA")
                                                     ? it.FindField("VEITENTREGADATA")->AsDateTime()
                                                     : QDateTime(),
                                                 QDateTime::currentDateTime(), false, false);
    if (ehServico)
        ++servicos;
    else
        ++produtos;
    // Read back from the table, so any lines stored along with this one are counted too. With no
    // line stored the result is -1 + 1 = 0, the first number of an invoice.
    sequencia = int(nf::Numero("select coalesce(max(SEQUENCIA), -1) from ACEM14IT where DOCUMENTO = ? and "
                               "SERIE = ? and COD_CLI = ? and COD_OP = ? and MELOCAL = ?",
                               {documento, serie, cliente, operacao, filial})) + 1;
    // A six-character code starting with COL, such as "COL123", is a collection. Its components
    // start from a copy of the line just inserted, numbered from the next free position, and the
    // call returns the number to go on with.
    if (produto.size() == 6 && produto.left(3).toUpper() == "COL") {
        LinhaNotaFiscal c = l;
        c.movimento = "Saida";
        c.observacao = "COLECAO FECHADA";
        c.sequencia = sequencia;
        sequencia = r.BaixaColecaoNotaFiscal(c, false);
    }
    // the contract's title of the line follows the commit, in line order
    if (P("ATOPCAOCONTRATO") == "T")
        r.linhasContrato.push_back({int(N(it, "AOCODIGO")), int(N(it, "ACITCODIGOITEM")), totalLinha, documento});
}

// The next order line; the invoice closes when both kinds are full or no line is left, and the items are read
// again, services first when the invoice still takes them.
void GeracaoSaida::ProximoItem()
{
    quPedidoItem.Next();
    const bool proximo = !quPedidoItem.Eof();
    // Works on a copy, so soServicos keeps what CarregaValoresItem found for the line just billed.
    bool apenasServicos = soServicos;
    if (produtos < maxProdutos && servicos >= maxServicos && proximo && Servico(quPedidoItem))
        apenasServicos = false;
    // One kind is full, the other still has room and the order holds both. The rows are read again
    // so that a line of the kind with room comes next. The last argument asks for services first
    // while they still fit.
    if (proximo && !apenasServicos && !soProdutos &&
        ((produtos < maxProdutos && servicos >= maxServicos) || (produtos >= maxProdutos && servicos < maxServicos))) {
        r.MostraVendasProdutos(pedido, filtroSubst, filtroImune, sApenasServico, true, servicos < maxServicos);
        // Services are full and yet a service comes first, so no product is next. Declaring the
        // products full closes the invoice below.
        if (produtos < maxProdutos && servicos >= maxServicos && !quPedidoItem.Eof() && Servico(quPedidoItem))
            produtos = maxProdutos;
    }
    // The end of the rows also closes an invoice that isn't full, so InsereItens never leaves one
    // without its totals.
    if ((produtos >= maxProdutos && servicos >= maxServicos) || quPedidoItem.Eof()) {
        FechaNota();
        // Starts again with what the order still has. The loop in InsereItens goes on if this
        // reading brings rows and ends if it's empty, so it depends on invoiced lines dropping out
        // of the selection.
        r.MostraVendasProdutos(pedido, filtroSubst, filtroImune, sApenasServico, true, true);
        // Both counters at the maximum make the next line open a new invoice.
        produtos = maxProdutos;
        servicos = maxServicos;
    }
}

// Generates as many invoices as the limits per invoice call for. The run's lists are emptied
// first, so the later steps don't see documents or contract lines of an earlier run.
void TRegrasNotaFiscal::EmissaoNotaFiscalSaida(const QString& pedido, const QString& filtroSubst,
                                               const QString& operacao, const QString& filtroImune,
                                               const QString& sApenasServico, bool bParcelas, double rFreteTotal,
                                               bool /*bProgresso*/)
{
    TraceScope t("TfmNotaFiscal.EmissaoNotaFiscalSaida");
    TdmFiscal& fiscal = *dmFiscal();
    sDocumentosRun.clear();
    linhasContrato.clear();
    // Headers, lines, totals and after-steps share one unit, so the invoices of a split order
    // belong together. Work that must wait for the confirmation is registered with AposConfirmar.
    dmGlobal->UmaUnidade("SP_NOTA_FISCAL_SAIDA", [&] {
        GeracaoSaida g(*this, fiscal, pedido, filtroSubst, operacao, filtroImune, sApenasServico, rFreteTotal);
        // Nothing is left to invoice, so the after-steps are skipped too.
        if (!g.Prepara())
            return;
        t("Iniciou inserção dos itens...");
        g.InsereItens();
        t("Terminou de inserir a nota");
        // Needs the invoices complete: the last one was closed inside InsereItens when the rows
        // ran out.
        AposGeracao(pedido, bParcelas, sApenasServico);
    });
}

// Replaces the sums of the lines with what the operation's calculation returned, where adding
// would count the lines twice. Freight, expenses and discount stay as FechaNota set them.
void TotaisNotaFiscal::TomaImpostosDaOperacao(const impostos::EntradaImpostoOperacao& op)
{
    totalItens = op.v.rTotal;
    baseICMS = op.rBaseICMS;
    icms = op.rValorICMS;
    ipi = op.rValorIPI;
    baseSubst = op.rBaseSubst;
    valorSubst = op.rValorSubst;
    issqn = op.v.rISSQN;
    cofins = op.v.rCOFINS;
    csll = op.v.rCSLL;
    pis = op.v.rPIS;
    inss = op.v.rINSS;
    ir = op.v.rIRRF;
    funrural = op.v.rFunrural;
}
