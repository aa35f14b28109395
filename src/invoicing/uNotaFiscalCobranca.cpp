// What collects an invoice's value and tells the customer: boletos and duplicates, receivables of a listed
// invoice or of a queued order, the customer's e-mail, the receipt mark and the gift-list update.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"
#include "fiscal/dmFiscal.h"
#include "shared/uGlobal.h"
#include <QElapsedTimer>
#include <QThread>
#include <cmath>
#include <memory>
#include <optional>

using nf::P;
using nf::T;

namespace {

// The boleto and duplicate decision of DUPLICATAAUTOMATICA.
enum class CobAcao { Nada, Duplicata, Boleto };
// One row of the decision table: the letter of the mode, the conditions that can stop it and what
// it opens. VerificarImpressaoBoletoDuplicata tests the kind first, then the term, and asks last,
// so nobody is asked about a print that the conditions rule out.
struct CobModo {
    const char* modo;
    bool pergunta;      // asks first
    bool soAPrazo;      // not for a cash term
    bool soTipoBoleto;  // only kinds "2" and "BO"
    CobAcao acao;
};
// The letters are unique, so the row order carries no meaning. A mode without a row here, such as
// an empty parameter, falls through the loop and prints nothing. "E" asks unless the term is cash;
// "A" opens the boleto without asking, but only for kinds "2" and "BO".
const CobModo cobModos[] = {
    {"D", true, false, false, CobAcao::Duplicata},
    {"B", true, false, false, CobAcao::Boleto},
    {"E", true, true, false, CobAcao::Boleto},
    {"T", true, false, true, CobAcao::Boleto},
    {"A", false, false, true, CobAcao::Boleto},
};

// Receivable titles drawn from the queue: the highest all-digit number of the series under its lock row.
struct CobTravaTitulos {
    // The lock has a transaction of its own, so it lives exactly as long as this object, whatever
    // happens to the unit that writes the titles on the shared transaction.
    db::Transaction tr{&dmGlobal->Database1, "trTravaTitulos"};
    explicit CobTravaTitulos(const QString& serie)
    {
        // With nowait a row held by another station raises at once instead of blocking, which
        // leaves the waiting time to the loop below. Under read_committed the later search for the
        // highest number sees the titles other stations have committed meanwhile.
        tr.Params = {"read_committed", "rec_version", "nowait", "write"};
        QElapsedTimer relogio;
        relogio.start();
        const int espera = TRegrasNotaFiscal::EsperaTravaSerieMs();
        // Tries until the row is taken or the wait runs out. The time is checked after a failed
        // attempt, so even a wait of 0 ms gets one try. The catch takes every EIBError, not just
        // lock conflicts, so any other database error is retried in the same way until the limit.
        for (;;) {
            try {
                tr.StartTransaction();
                db::Query q(&dmGlobal->Database1, &tr, "quTravaTitulos");
                // Sets the column to its own value: nothing changes, but the write makes this
                // transaction the holder of the row until it ends.
                nf::Prepara(q, "update ACEM14TRAVA set LOCAL_DOC = LOCAL_DOC where SERIE_DOC = ? and LOCAL_DOC = 'CR'",
                            {serie});
                q.ExecSQL();
                // A series used for the first time has no row to update, so its row is written
                // here instead.
                if (q.RowsAffected() == 0) {
                    nf::Prepara(q, "insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values (?, 'CR')", {serie});
                    q.ExecSQL();
                }
                return;
            } catch (const db::EIBError&) {
                // The failed attempt must be closed first, because each turn of the loop starts
                // the transaction anew.
                if (tr.InTransaction())
                    tr.Rollback();
                // The loop counts on this call not returning: it is the only way out once the wait
                // is over.
                if (relogio.elapsed() >= espera)
                    MostraAviso("Outra estação está gerando títulos desta série. Tente novamente.", true);
                QThread::msleep(100);
            }
        }
    }
    // Giving the lock back needs no commit, since the update changed no value. When the
    // constructor gives up, this destructor does not run; the catch has already rolled back by
    // then.
    ~CobTravaTitulos()
    {
        if (tr.InTransaction())
            tr.Rollback();
    }
};

// Rounds to the nearest cent instead of cutting off: 0.29 * 100.0 is 28.999999999999996 as a
// double, which gives 29 here and would give 28 if truncated.
qint64 CobCentavos(double v) { return std::llround(v * 100.0); }

} // namespace

// Decides from the titles already stored whether a boleto or a duplicate is opened, so it has to
// run after the split that writes them. The kind of document comes from the payment table or, when
// none is given, from the first title.
void TRegrasNotaFiscal::VerificarImpressaoBoletoDuplicata(const QString& documento, const QString& modo,
                                                          const QString& tabela, const QString& cliente,
                                                          const QString& filial, const QString& serie)
{
    TraceScope t("TfmNotaFiscal.VerificarImpressaoBoletoDuplicata");
    // Shared tail of two queries; its four markers are filled by v in this order. A title without
    // a series counts as belonging to the series asked for.
    const QString chave = " from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? and "
                          "(coalesce(CRSERIE, '') = '' or CRSERIE = ?)";
    const QVariantList v{nf::Seis(documento.trimmed().toLongLong()), cliente, filial, serie};
    if (nf::Valor("select count(*)" + chave, v).toInt() == 0)
        return;
    const QString m = modo.trimmed();
    QString tipo;
    if (!tabela.trimmed().isEmpty())
        tipo = nf::Texto("select TVTIPODOCUMENTO from AFVT0101 where CODIGO = ?", {tabela});
    else {
        // Without a payment table the title with the lowest SEQUENCIA gives the kind. If that is
        // neither "BO" nor "2", only "D" and "B" go on. Mode "E" is therefore stopped here,
        // although with a table it does not look at the kind at all.
        tipo = nf::Texto("select first 1 TIPO_DOCUMENTO" + chave + " order by SEQUENCIA", v);
        if (tipo.trimmed() != "BO" && tipo.trimmed() != "2" && m != "D" && m != "B")
            return;
    }
    tipo = tipo.trimmed();
    for (const CobModo& c : cobModos) {
        if (m != c.modo)
            continue;
        if (c.soTipoBoleto && tipo != "2" && tipo != "BO")
            return;
        // A cash term is one instalment due after 0 days; one instalment after 30 days is still a
        // term. An empty table matches no row and so is not taken as cash.
        if (c.soAPrazo && nf::Valor("select count(*) from AFVT0101 where CODIGO = ? and QUANTAS_VEZES = 1 and "
                                    "cast(coalesce(DIA__INICIAL, 0) as integer) = 0",
                                    {tabela})
                                  .toInt() > 0)
            return;
        // Mode "A" has pergunta false and skips the question; for the others only "Sim" goes on.
        if (c.pergunta &&
            MostraPergunta(c.acao == CobAcao::Duplicata ? "Deseja imprimir duplicata?" : "Deseja imprimir boleto?",
                           {"Sim", "Não"}) != "Sim")
            return;
        if (c.acao == CobAcao::Duplicata)
            siblings::Call("Mor3Cxa70", "AbrirDuplicataImpressaoSelecionada", {documento, filial, QString()});
        else
            siblings::Call("Mor3Fat70", "AbrirFaturaBoletoDocumento", {documento, cliente, filial});
        return;
    }
}

// Splits the value of the invoice selected in qnota into receivables and then offers the boleto or
// duplicate. Whatever fails inside the try ends as a message on screen and does not reach the
// caller.
void TRegrasNotaFiscal::bbContasReceberClick()
{
    TraceScope t("TfmNotaFiscal.bbContasReceberClick");
    // A local object, so the memory is trimmed on every way out: the early returns, an exception
    // and the normal end.
    struct Apara {
        ~Apara() { TrimAppMemorySize(); }
    } apara;
    // Comes before the first read of qnota, so the checks and the split work on the record as
    // SalvarNF leaves it.
    SalvarNF();
    // An empty dataset has no OPERACAOP to read, so it skips this test and is stopped by the next
    // one.
    if (qnota.Active() && !qnota.IsEmpty() && T(qnota, "OPERACAOP").toUpper() == "CA")
        MostraAviso("Nota Fiscal Cancelada!", true);
    if (!qnota.Active() || qnota.IsEmpty())
        MostraAviso("Selecione uma Nota Fiscal Válida!", true);
    const QString documento = nf::D(qnota);
    if (MostraPergunta("Tem certeza de que deseja gerar contas à receber da Nota Fiscal \"" + documento + "\" ?",
                       {"Sim", "Não"}) != "Sim")
        return;
    try {
        double valor = nf::N(qnota, "TOTAL_DOC");
        // For operation type "9" the user may limit the receivables to the services. With a total
        // of 500.00 and services of 80.00, "Sim" splits 80.00, while totalDocumento below still
        // carries 500.00; "Não" keeps the whole total.
        if (dmVendas()->TipoOperacao(T(qnota, "OPERACAO_DOC")) == "9" &&
            MostraPergunta("A nota fiscal corrente refere-se a uma devolução, deseja emitir contas a receber apenas "
                           "dos serviços?",
                           {"Sim", "Não"}) == "Sim")
            valor = nf::N(qnota, "MEVALORSERVICO");
        const QString operacao = T(qnota, "OPERACAO_DOC");
        // The date loses its time of day. perguntar is false only when CRRELATORIOAPOSNF is
        // exactly "N", so an empty parameter means true.
        const ArgumentosDesdobra a{
            .valor = valor,
            .tabela = T(qnota, "TAB_VENC"),
            .documento = documento,
            .cliente = T(qnota, "COD_CLI"),
            .representante = T(qnota, "VENDEDOR_DOC"),
            .banco = T(qnota, "BCCODIGO"),
            .dataDocumento = QDateTime(qnota.FieldByName("DATA_SAIDA").AsDateTime().date(), QTime(0, 0)),
            .perguntar = P("CRRELATORIOAPOSNF") != "N",
            .operacaoDocumento = operacao,
            .totalDocumento = nf::N(qnota, "TOTAL_DOC"),
            .serie = T(qnota, "SERIE_DOC"),
            .filial = T(qnota, "LOCAL_DOC"),
            .operacao = operacao,
            .usarCreditos = T(qnota, "MECREDITO") == "S",
            .sobrescrever = true,
            .previsao = true,
            .pedido = T(qnota, "COD_PEDIDO")};
        ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(a);
        // Has to follow the split: it looks for the titles by document, customer, branch and
        // series and does nothing when it finds none.
        VerificarImpressaoBoletoDuplicata(documento, P("DUPLICATAAUTOMATICA"), T(qnota, "TAB_VENC"), T(qnota, "COD_CLI"),
                                          T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível desdobrar Contas a Receber.\r" + TratarExcecao(e));
    }
}

// Generates the receivables of a queued order ahead of its invoice and takes the order off the
// queue. The questions to the user come first, then the title number, then the unit that writes;
// the stock reservation and the new search follow once the unit is done.
void TRegrasNotaFiscal::ContasaReceber1Click()
{
    TraceScope t("TfmNotaFiscal.ContasaReceber1Click");
    if (!quPedido.Active() || quPedido.IsEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja gerar contas a receber e retirar da fila de impressão?",
                       {"Sim", "Não"}) != "Sim")
        return;
    MostraAviso("Atenção!\rÉ obrigatória a emissão da Nota fiscal após esse procedimento.");
    const QString pedido = T(quPedido, "NUMERO_PEDIDO");
    const QString cliente = T(quPedido, "CODIGO_CLIENTE");
    const QString serie = P("PVSERIE").trimmed().isEmpty() ? QString("F") : P("PVSERIE");
    const QString baixar = P("PVBAIXARIMPRIMIR");
    // the pedido's own row: the queue may not hold every column
    const QString credito = nf::Texto("select VECREDITO from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
    // the split's credit question, before the unit holds its locks
    std::optional<bool> creditos;
    // Left empty when the order already has its credit marked or there is no finance module.
    // perguntarCreditos below is then true; after an answer here it is false, so the customer's
    // credit is not asked about twice.
    if (credito != "S")
        if (TdmFinanceiro* financeiro = dmFinanceiro())
            creditos = financeiro->CRUtilizarCreditoDesdobre(cliente);
    // Stays null when the title takes the order's number; only a number drawn from the series
    // needs the lock.
    std::unique_ptr<CobTravaTitulos> trava;
    QString titulo;
    // The order's own number serves as the title unless PVBAIXARIMPRIMIR is "A" or "P" or
    // UGLETRAPV is filled. With UGLETRA filled the first character is dropped and five are kept:
    // "A12345" becomes 12345.
    if (baixar != "A" && baixar != "P" && P("UGLETRAPV").trimmed().isEmpty()) {
        const QString numero = P("UGLETRA").trimmed().isEmpty() ? pedido : pedido.mid(1, 5);
        titulo = nf::Seis(numero.trimmed().toLongLong());
    } else {
        // Taken before the highest number is read and kept until the unit has ended. Otherwise a
        // second station could read the same maximum before these titles are visible and draw the
        // same number.
        trava = std::make_unique<CobTravaTitulos>(serie);
        db::Query q(&dmGlobal->Database1, &trava->tr, "quMaiorTitulo");
        // Only numbers of one to nine digits take part, so the cast does not meet letters. With
        // "000123" and "A00999" in the series the maximum is 123.
        nf::Abre(q, "select max(cast(NUMERO_DOCUMENTO as bigint)) from ACRC5001 where CRSERIE = ? and "
                    "trim(NUMERO_DOCUMENTO) similar to '[0-9]{1,9}'",
                 {serie});
        // With 123 as the maximum the new title is 124. A series without such titles gives null,
        // read as 0, and starts at 1.
        titulo = nf::Seis(q.Fields(0).AsVariant().toLongLong() + 1);
    }
    const double total = nf::N(quPedido, "VALOR_TOTAL");
    const QString operacao = nf::Texto("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
    // The value is cut to whole cents, not rounded: 10.129 becomes 10.12. The added 1e-9 keeps a
    // value such as 0.29, which times 100 is 28.999999999999996, from losing a cent.
    // totalDocumento carries the total uncut.
    const ArgumentosDesdobra a{
        .valor = std::trunc(total * 100.0 + 1e-9) / 100.0,
        .tabela = nf::Texto("select TABELA_VENCIMENTO from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}),
        .documento = titulo,
        .cliente = cliente,
        .representante = nf::Texto("select CODIGO_VENDEDOR from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}),
        .banco = nf::Texto("select BCCODIGO from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}),
        .dataDocumento = QDateTime(QDate::currentDate(), QTime(0, 0)),
        .perguntar = true,
        .operacaoDocumento = operacao,
        .totalDocumento = total,
        .serie = serie,
        .filial = nf::Texto("select VELOCAL from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}),
        .operacao = operacao,
        .usarCreditos = credito == "S" || creditos.value_or(false),
        .sobrescrever = true,
        .previsao = true,
        .pedido = pedido,
        .perguntarCreditos = !creditos.has_value()};
    // the order leaves the queue with its titles, or neither happens: invoicing it later never adds them again
    dmGlobal->UmaUnidade("SP_CONTAS_RECEBER_FILA", [&] {
        // The condition on IMPRESSO_NF makes this a claim: if another station took the order
        // during the questions, no row changes and the count is not 1. It stands before the split,
        // and the warning must not return, so that a lost order gets no titles.
        if (nf::Reivindica("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ? and IMPRESSO_NF = 'N'",
                           {pedido}) != 1)
            MostraAviso("Pedido de venda foi retirado da fila de impressão enquanto aguardava a emissão da nota fiscal!",
                        true);
        ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(a);
    });
    // Released only now that the unit has finished, and before the slower steps, so other stations
    // do not wait for the search.
    trava.reset();
    if (TdmFiscal* fiscal = dmFiscal())
        fiscal->AtualizaReservaEstoque(pedido, false);
    // Searches the queue again, so the order just claimed no longer shows. The code above works
    // from copies of its fields, not from the row.
    bbPesquisarClick();
    if (AtualizarTela)
        AtualizarTela();
}

// Builds one text with the items and instalments and sends it to the customer, the seller, the
// partner of the customer's RAMO and that partner's supervisor. False can mean no customer
// address, a refusal at the question or a failed sending; the caller does not tell them apart.
bool TRegrasNotaFiscal::NFEnviarEmailCliente(const QString& documento, const QString& serie, const QString& cliente,
                                             const QString& operacao, const QString& filial,
                                             const QString& transportadora, const QString& redespacho,
                                             const QString& observacao, const QString& vendedor,
                                             const QString& vencimento)
{
    TraceScope t("TfmNotaFiscal.NFEnviarEmailCliente");
    Q_UNUSED(redespacho);
    const QString email = nf::Texto("select EMAIL from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}).trimmed();
    const QString emailVendedor = nf::Texto("select FOBS2 from AUGC0501 where FCOD = ?", {vendedor}).trimmed();
    const QString ramo = nf::Texto("select RAMO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}).trimmed();
    QString emailRamo, emailSupervisor;
    // A chain of lookups: RAMO gives the partner, the partner gives the supervisor. The first
    // empty link ends it and leaves the remaining addresses empty.
    if (!ramo.isEmpty()) {
        const QString parceiro = nf::Texto("select FOCODIGO from RAMO where COD_RAMO = ?", {ramo}).trimmed();
        if (!parceiro.isEmpty()) {
            emailRamo = nf::Texto("select FOBS2 from AUGC0501 where FCOD = ?", {parceiro}).trimmed();
            const QString supervisor =
                nf::Texto("select FOSUPERVISOR from AUGC0501 where FCOD = ?", {parceiro}).trimmed();
            if (!supervisor.isEmpty())
                emailSupervisor = nf::Texto("select FOBS2 from AUGC0501 where FCOD = ?", {supervisor}).trimmed();
        }
    }
    // Only the customer's address is required; the other three are merely added when found.
    if (email.isEmpty())
        return false;
    if (MostraPergunta("Deseja enviar e-mail de envio do pedido para cliente ?\rE-mail cadastrado: " + email + "\r" +
                           "E-mail do vendedor:" + emailVendedor,
                       {"Sim", "Não"}) == "Não")
        return false;
    const QString portal = os::ReadSettingString("NotaFiscal/EnderecoPortalNFe", "www.nfe.fazenda.gov.br");
    QStringList l;
    l << "Prezado Cliente, \r\rSua carga foi enviada, favor verificar a autenticidade do documento, mediante consulta "
         "eletrônica nos sites das Secretarias de Fazenda ou Portal Nacional da Nota Fiscal Eletrônica (" +
             portal +
             ") \r\rFAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA, CASO HAJA ALGUMA DIVERGENCIA OU AVARIA A MESMA DEVE SER REGISTRADA NO CONHECIMENTO DE FRETE \r\rRemetente: " +
             P("NOME");
    l << "E-Mail: " + P("EMAIL");
    l << "Destinatário: " + nf::Texto("select NOME from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
    l << "E-Mail: " + email;
    l << "Transportadora: " + nf::Texto("select FNOME from AUGC0501 where FCOD = ?", {transportadora});
    l << "Obs: " + observacao;
    l << "Data Prevista para Entrega: " + vencimento;
    l << "Documento: " + documento;
    l << "---------------------------------------- Itens ----------------------------------------";
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEmailItens");
        // The left join keeps an item whose product is missing from ACEC1101; its description is
        // then blank. The document is bound as a number here, while the instalments below are
        // searched by its nf::Seis form, as the titles are stored.
        nf::Abre(q,
                 "select It.CODIGOPRODUTO, Prod.DESCRICAO, It.QUNATIDADEPRODUTO from ACEM14IT It left join ACEC1101 Prod "
                 "on Prod.CODIGO = It.CODIGOPRODUTO where It.DOCUMENTO = ? and It.SERIE = ? and It.COD_CLI = ? and "
                 "It.COD_OP = ? and It.MELOCAL = ? order by It.SEQUENCIA",
                 {documento.toLongLong(), serie, cliente, operacao, filial});
        for (; !q.Eof(); q.Next())
            l << "Código: " + q.Fields(0).AsString().leftJustified(11, ' ') + "  Descrição: " +
                     q.Fields(1).AsString().leftJustified(40, ' ') + "    Quantidade: " +
                     QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q.Fields(2).AsFloat());
    }
    l << "---------------------------------------- Parcelas ----------------------------------------";
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEmailParcelas");
        nf::Abre(q,
                 "select NUMERO_DOCUMENTO, SEQUENCIA, DATA_VENCIMENTO, VALOR_DOCUMENTO from ACRC5001 where "
                 "NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? order by SEQUENCIA",
                 {nf::Seis(documento.toLongLong()), cliente, filial});
        for (; !q.Eof(); q.Next())
            l << "Documento: " + q.Fields(0).AsString().leftJustified(6, ' ') + "/" +
                     q.Fields(1).AsString().leftJustified(3, ' ') + "    Vencimento: " +
                     q.Fields(2).AsDateTime().date().toString("dd/MM/yy") + "   Valor: " + nf::MoedaTexto(q.Fields(3).AsFloat());
    }
    QStringList para{email};
    // Empty addresses are left out, so the list joined with ";" has no blank entries.
    for (const QString& e : {emailVendedor, emailRamo, emailSupervisor})
        if (!e.isEmpty())
            para << e;
    // A diagnostic aid: the master user sees the recipients before the sending when
    // bDetectarErroSQL is on.
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso(para.join(";"));
    const QString corpo = l.join("\r");
    const bool enviado = EnviarEmailIdentificado(P("NOME"), P("EMAIL"), "Envio de pedido", QString(), corpo, para.join(";"));
    // A copy to the company's own address. Its result is ignored; only the sending to the
    // customer's list decides the return value.
    EnviarEmailIdentificado(P("NOME"), P("EMAIL"), "Envio de pedido", QString(), corpo, P("EMAIL"));
    return enviado;
}

// The tests run from left to right, so without a current invoice no field is read and nothing is
// sent; the same message then appears as for a failed sending.
void TRegrasNotaFiscal::EnviarEmail1Click()
{
    if (!qnota.Active() || qnota.IsEmpty() ||
        !NFEnviarEmailCliente(nf::D(qnota), T(qnota, "SERIE_DOC"), T(qnota, "COD_CLI"), T(qnota, "OPERACAO_DOC"),
                              T(qnota, "LOCAL_DOC"), T(qnota, "TRANSPORTADORA"), T(qnota, "FOCODIGORED"),
                              T(qnota, "OBSERVACAO_NF"), T(qnota, "VENDEDOR_DOC"), T(qnota, "MEVENCIMENTO")))
        MostraAviso(
            "Não foi possível enviar e-mail para cliente, verifique se o endereço foi corretamente informado em seu cadastro!",
            true);
}

void TRegrasNotaFiscal::GerarRecibo1Click()
{
    if (rgTipo != 0 || !quPedido.Active() || quPedido.IsEmpty())
        return;
    const QString pedido = T(quPedido, "NUMERO_PEDIDO");
    if (MostraPergunta("Tem certeza de que deseja gerar recibo do pedido " + pedido + "?", {"Sim", "Não"}) != "Sim")
        return;
    // The condition is joined in as text rather than bound, which is why the number passes through
    // StrToSQL.
    dmGlobal->UpdateCampoCommit("AVEC8501", "VERECIBO", "S", " where NUMERO_PEDIDO = " + StrToSQL(pedido));
    // Reopened so the grid reads the new mark from the database.
    quPedido.Close();
    quPedido.Open();
}

// Links a new invoice to the gift list whose items this order delivers. If the payment table
// grants an instalment discount, it also spreads the gap between the total and the stored titles
// over them as discounts, so the titles must exist before the call.
void TRegrasNotaFiscal::NFVerificaListaPresente(const QString& pedido, const QString& documento,
                                                const QString& cliente, const QString& operacao,
                                                const QString& filial, const QString& serie, const QString& tabela,
                                                double total)
{
    TraceScope t("TfmNotaFiscal.NFVerificaListaPresente");
    Q_UNUSED(cliente);
    // Most orders deliver no list item; they end here with nothing written and no message.
    const QString lista =
        nf::Texto("select first 1 NUMERO_PEDIDO from AVEC85IT where VEITENTREGADOCUMENTO = ?", {pedido}).trimmed();
    if (lista.isEmpty())
        return;
    const qint64 numero = documento.trimmed().toLongLong();
    QString clienteLista;
    // 2. - 4. on one transaction: the references and the discounts stand or fall together
    dmGlobal->UmaUnidade("SP_LISTA_PRESENTE", [&] {
        nf::Executa("update AVEC85IT set VEITREFERENCIADOCUMENTO = ?, VEITREFERENCIASERIE = ?, VEITREFERENCIALOCAL = ? "
                    "where VEITENTREGADOCUMENTO = ?",
                    {nf::Seis(numero), serie, filial, pedido});
        // Finds the list's customer through the reference just written, so it must follow the
        // update and run on the same transaction. This customer may differ from cliente, the one
        // invoiced.
        clienteLista = nf::Texto("select first 1 Ped.CODIGO_CLIENTE from AVEC8501 Ped join AVEC85IT It on "
                                 "It.NUMERO_PEDIDO = Ped.NUMERO_PEDIDO where It.VEITREFERENCIADOCUMENTO = ? and "
                                 "It.VEITENTREGADOCUMENTO = ?",
                                 {nf::Seis(numero), pedido});
        // Leaves only the unit, not the method: the references stay, MECODIGOENTREGA is not
        // written, and the message and the receipt still follow.
        if (nf::Numero("select TVDESCONTOPARCELA from AFVT0101 where CODIGO = ?", {tabela}) <= 0)
            return;
        const int n = nf::Valor("select QUANTAS_VEZES from AFVT0101 where CODIGO = ?", {tabela}).toInt();
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quListaParcelas");
        // Only titles without a discount are taken, so a repeated call finds none of those already
        // discounted and does not change them again.
        nf::Abre(q,
                 "select SEQUENCIA, VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and "
                 "CODIGO_FILIAL = ? and CRSERIE = ? and TVCODIGO = ? and coalesce(VALOR_DESCONTO, 0) <= 0 order by "
                 "SEQUENCIA",
                 {nf::Seis(numero), cliente, filial, serie, tabela});
        // The sequence numbers are collected first, so the cursor is closed before the same rows
        // are updated.
        QList<int> sequencias;
        qint64 soma = 0;
        for (; !q.Eof(); q.Next()) {
            sequencias << q.Fields(0).AsInteger();
            soma += CobCentavos(q.Fields(1).AsFloat());
        }
        q.Close();
        // n is the divisor below, so a term of 0 instalments has to stop here.
        if (sequencias.isEmpty() || n <= 0)
            return;
        // in cents: a double difference loses one
        const qint64 diferenca = CobCentavos(total) - soma;
        // Example: a total of 100.00, titles adding up to 90.00 and n = 3 leave 1000 cents; parte
        // is 333 and resto 1. The first title gets 3.34 and the other two 3.33, together exactly
        // 10.00.
        const qint64 parte = diferenca / n;
        const qint64 resto = diferenca - n * parte;
        for (int i = 0; i < sequencias.size(); ++i)
            nf::Executa("update ACRC5001 set VALOR_DESCONTO = ? where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and "
                        "CODIGO_FILIAL = ? and CRSERIE = ? and SEQUENCIA = ?",
                        {double(i == 0 ? parte + resto : parte) / 100.0, nf::Seis(numero), cliente, filial, serie,
                         sequencias[i]});
        // Records the list's customer on the invoice, as part of the same unit as the discounts.
        nf::Executa("update ACEM1401 set MECODIGOENTREGA = ? where DOCUMENTO = ? and SERIE_DOC = ? and LOCAL_DOC = ? "
                    "and COD_CLI = ?",
                    {clienteLista, numero, serie, filial, cliente});
    });
    // Shown after the unit has ended, so an open message does not keep its rows locked.
    MostraAviso("Lista de Presente nº " + lista + " Atualizada!");
    siblings::Call("Mor3Rep70", "ShowJanelaRepComprovante", {documento, serie, filial, lista, operacao, cliente});
}
