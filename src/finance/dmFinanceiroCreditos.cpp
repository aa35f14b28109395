// Customer credits (receivable rows of situation "C"): their use in a split, the overwrite of a document's
// instalments, the credit granted by hand, and the sellers' discount credits.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <algorithm>

using namespace financeiro;

namespace {

// Midnight of the current day, so the issue, due and payment dates written below carry no time of
// day.
QDateTime Hoje() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

const char* const mascaraValor = "###,###,###,###,##0.00";

} // namespace

// Takes the highest SEQUENCIA of the document for this branch and customer and adds one. With no
// row the maximum is null, toInt reads it as 0 and the answer is 1. A blank situacao or tipo
// leaves its filter out; with a filter on, the number is free only among the rows that match it.
// Callers that need the 1000 band raise the result with std::max. Nothing is reserved here, so two
// stations can get the same number until one of them inserts its row.
int TdmFinanceiro::CRProximoSequenciaCredito(const QString& documento, const QString& filial, const QString& cliente,
                                             const QString& situacao, const QString& tipo)
{
    QString sql = "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_FILIAL = :F and "
                  "CODIGO_CLIENTE = :C";
    // The values follow the order of the placeholders in the text. Each optional condition adds
    // its text and its value in the same block, which keeps the two in step.
    QVariantList valores{documento, filial, cliente};
    if (Preenchido(tipo)) {
        sql += " and TIPO_DOCUMENTO = :T";
        valores << tipo;
    }
    if (Preenchido(situacao)) {
        sql += " and SITUACAO_DOCUMENTO = :S";
        valores << situacao;
    }
    return Valor(dm_, sql, valores).toInt() + 1;
}

// Tells DesdobraContasReceber whether the customer's credits are to be used, by asking the user.
// The question comes up only when CLMOSTRACREDITO is "A" and the open credits add up to more than
// zero; otherwise the answer is false. Nothing is written here: the credits are settled later by
// DescontarContasCredito.
bool TdmFinanceiro::CRUtilizarCreditoDesdobre(const QString& cliente)
{
    TraceScope t("[TdmGlobal.CRUtilizarCreditoDesdobre]");
    if (dm_.ParamEmpresa("CLMOSTRACREDITO") != "A")
        return false;
    bool usar = false;
    const double creditos = Valor(dm_,
                                  "select sum(VALOR_DOCUMENTO - VALOR_PAGO) from ACRC5001 where SITUACAO_DOCUMENTO = 'C' "
                                  "and CODIGO_CLIENTE = :C",
                                  {cliente})
                                .toDouble();
    if (creditos > 0)
        usar = MostraPergunta("Cliente Possui crédito(s) no Valor de R$ " + TextoValor(creditos, mascaraValor) + "\r" +
                                  "Deseja utilizar créditos para esse pedido?",
                              {"Sim", "Não"}) == "Sim";
    // Returns are read from rows whose situation is blank in one of three forms: null, empty or a
    // single space. They lead to a notice only and do not change the answer given to the caller.
    const double devolucoes = Valor(dm_,
                                    "select sum(VALOR_DEVOLUCAO) from ACRC5001 where CODIGO_CLIENTE = :C and "
                                    "(SITUACAO_DOCUMENTO is null or SITUACAO_DOCUMENTO = '' or SITUACAO_DOCUMENTO = ' ')",
                                    {cliente})
                                  .toDouble();
    if (devolucoes > 0)
        dm_.MostraAviso("Cliente Possui Devoluções no Valor de R$ " + TextoValor(devolucoes, mascaraValor));
    return usar;
}

// Settles the customer's open credits into the document and returns what is left to be split into
// instalments, 0 when the credits cover the value. With value 100 and credits of 60 the result is
// 40; with credits of 130 it is 0 and a new credit of 30 is written. The number of an issued
// receipt comes back in recibo, which stays 0 otherwise. Credits are taken from the customer's
// rows of every branch, not just filial.
double TdmFinanceiro::DescontarContasCredito(double valor, const QString& documento, const QString& serie,
                                             const QString& operacao, const QString& cliente, const QString& filial,
                                             int& recibo, const QString& pedido)
{
    TraceScope t("[TdmGlobal.DescontarContasCredito]");
    recibo = 0;
    double usado = 0, total = 0, resultado = valor;
    QString ultimoDocumento, ultimaFilial;
    int ultimaSequencia = 0;
    try {
        // 1. the credit already entered as a discount in the order
        if (Preenchido(pedido) && dm_.ParamEmpresa("CLMOSTRACREDITO") == "L") {
            // With an order in mode "L" the credit is put back on top of valor, because the value
            // passed in is already net of it. For example, 80 to pay and 20 used in the order make
            // 100 for the credits to cover.
            usado = Valor(dm_, "select VEVALORCREDITOUTILIZADO from AVEC8501 where NUMERO_PEDIDO = :P", {pedido}).toDouble();
            valor += usado;
        }
        // The answer if an error ends the work before step 5: nothing deducted.
        resultado = valor;
        // 2. the open credits, in the order of document and sequence
        QList<QVariantList> creditos;
        try {
            // VALOR_PAGO is read along with the balance because the update in step 3 compares it
            // again to notice a change made in between.
            creditos = Todas(dm_,
                             "select coalesce(VALOR_DOCUMENTO, 0) - coalesce(VALOR_PAGO, 0) as VAL, NUMERO_DOCUMENTO, "
                             "SEQUENCIA, CODIGO_FILIAL, coalesce(VALOR_PAGO, 0) from ACRC5001 where "
                             "SITUACAO_DOCUMENTO = 'C' and CODIGO_CLIENTE = :C and coalesce(VALOR_DOCUMENTO, 0) - "
                             "coalesce(VALOR_PAGO, 0) > 0 order by NUMERO_DOCUMENTO, SEQUENCIA",
                             {cliente});
        } catch (const db::EAbort&) {
            // An abort has to pass each of these handlers untouched, so it is caught ahead of the
            // general one, which would report it as a database error.
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.DescontarContasCredito", e, "1)");
        }
        // 3. every open credit is settled into the document, at a sequence of the 1000 band
        const bool ateOValor = dm_.ParamEmpresa("CRDESDOBRASEMCENTAVO") == "A";
        // The loop has no early end: credits after the one that reaches the value are settled too,
        // and their sum comes back to the customer as one new credit in step 5. Credits of 100 and
        // 50 against a value of 100 give total 150 and a new credit of 50.
        for (const QVariantList& c : creditos) {
            const double val = c.value(0).toDouble();
            const QString numero = c.value(1).toString(), filialCredito = c.value(3).toString();
            const double sequenciaCredito = c.value(2).toDouble();
            try {
                // Counted at the credit's own branch, because the row keeps its CODIGO_FILIAL when
                // it moves to the document. The first credit gets 1000 and the next one at that
                // branch 1001, which keeps them apart from the instalments, whose queries ask for
                // sequences below 1000.
                const int sequencia = std::max(CRProximoSequenciaCredito(documento, filialCredito, cliente, {}, "CR"), 1000);
                // cut to the value, the row is paid by its new value; read by another station first, it is not ours
                const bool cortar = ateOValor && val > valor;
                // The row changes its key here: the credit leaves its old document number and
                // sequence and becomes a paid row, situation '*', of the document being split. The
                // where clause asks for situation 'C' and the VALOR_PAGO read before, so a row
                // that has changed since matches nothing and linhas is 0.
                const int linhas = Linhas(
                    dm_,
                    QString("update ACRC5001 set NUMERO_DOCUMENTO = :D, SEQUENCIA = :S, ") +
                        (cortar ? "VALOR_DOCUMENTO = :V, VALOR_PAGO = :V2, " : "VALOR_PAGO = VALOR_DOCUMENTO, ") +
                        "DATA_PAGAMENTO = :H, DATA_VENCIMENTO = :H2, SITUACAO_DOCUMENTO = '*', TIPO_DOCUMENTO = 'CR', "
                        "CRSERIE = :SE where NUMERO_DOCUMENTO = :CD and SEQUENCIA = :CS and CODIGO_FILIAL = :CF and "
                        "CODIGO_CLIENTE = :C and SITUACAO_DOCUMENTO = 'C' and coalesce(VALOR_PAGO, 0) = :P",
                    cortar ? QVariantList{documento, sequencia, valor, valor, Hoje(), Hoje(), serie, numero,
                                          sequenciaCredito, filialCredito, cliente, c.value(4)}
                           : QVariantList{documento, sequencia, Hoje(), Hoje(), serie, numero, sequenciaCredito,
                                          filialCredito, cliente, c.value(4)});
                if (linhas == 0) {
                    t("Crédito " + numero + "/" + QString::number(qint64(sequenciaCredito)) +
                      " já usado em outra estação");
                    continue;
                }
                // The full balance is added even when the row was cut. The part above the value is
                // then still in total, and step 5 can turn it into the new credit.
                total += val;
                // These three describe the last credit settled. The receipt needs its branch and
                // sequence, and the rows written below keep its old number as documentoOriginal.
                ultimoDocumento = numero;
                ultimaFilial = filialCredito;
                ultimaSequencia = sequencia;
                t("Baixa documentos de crédito.");
                ConfirmaRetendo(dm_);
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // A credit that fails is reported, and once the handlers return the loop goes on
                // with the next one.
                TratarExcecaoBanco("TdmGlobal.DescontarContasCredito", e, "2)");
                dm_.MostraAviso("Não foi possível quitar os créditos do cliente.\r" + TratarExcecao(e));
            }
        }
        // 4. the receipt of the credits used
        if (dm_.ParamEmpresa("PVABRIRRECIBO") == "C" && total > 0) {
            if (const auto& emite = RotinasPrevisaoRecibo().EmitirReciboContaReceberCredito)
                recibo = emite(documento, cliente, ultimaFilial, ultimaSequencia, total >= valor ? valor : total);
            else
                RotinaAusente("EmitirReciboContaReceberCredito");
        }
        // 5. the credits cover the value: what is left over becomes a new credit
        if (total >= valor) {
            if (total > valor) {
                ParcelaReceber p;
                p.cliente = cliente;
                p.documento = documento;
                p.serie = serie;
                p.filial = filial;
                p.tipoDocumento = "CR";
                p.situacao = "C";
                p.observacao = "Saldo de crédito";
                // No filter on type or situation here, so the credits just settled at this branch
                // are counted as well. After rows at 1000 and 1001 the new credit gets 1002; with
                // none at this branch it starts at 1001.
                p.sequencia = std::max(CRProximoSequenciaCredito(documento, filial, cliente, {}, {}), 1001);
                p.valorDocumento = Trunc2Casas(total - valor);
                p.emissao = p.vencimento = Hoje();
                p.data10 = QDate::currentDate();
                p.operacao = operacao;
                p.origem = "S";
                p.documentoOriginal = ultimoDocumento;
                // A refused insert ends the whole operation by an abort. Going on would return 0
                // with the customer's surplus recorded nowhere.
                if (!InseriParcelaReceber(p))
                    throw db::EAbort();
            }
            resultado = 0;
            dm_.MostraAviso("Contas a receber não foi gerado, pois a compra foi paga com créditos que o cliente possuía!");
        } else {
            resultado = Trunc2Casas(valor - total);
        }
        // 6. the current-account row
        if (dm_.ParamEmpresa("CRCONTACORRENTE") == "S") {
            // For an order in mode "L" the row holds the part the credits did not cover, and none
            // is written when they covered it all. In the other cases it holds the part they did
            // cover. Value 100 and credits 60 give 40 for the order and 60 otherwise.
            const bool doPedido = Preenchido(pedido) && dm_.ParamEmpresa("CLMOSTRACREDITO") == "L";
            if (!doPedido || valor > total) {
                ParcelaReceber p;
                p.cliente = cliente;
                p.documento = documento;
                p.serie = serie;
                p.filial = "01";
                p.tipoDocumento = "7";
                p.situacao = "*";
                p.observacao = "Pagamento P/ Crédito";
                // This row is kept at branch "01" whatever the document's branch, so its sequence
                // must be counted there too.
                p.sequencia = std::max(CRProximoSequenciaCredito(documento, "01", cliente, {}, {}), 1002);
                p.valorDocumento = doPedido ? Trunc2Casas(valor - total) : std::min(valor, total);
                p.emissao = p.vencimento = Hoje();
                p.data10 = QDate::currentDate();
                p.operacao = operacao;
                p.origem = "S";
                p.documentoOriginal = ultimoDocumento;
                if (!InseriParcelaReceber(p))
                    throw db::EAbort();
            }
        }
        ConfirmaRetendo(dm_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // When the handler returns, the caller gets resultado as far as it was worked out, which
        // is the full value if step 5 was not reached.
        TratarExcecaoBanco("TdmGlobal.DescontarContasCredito", e, "Geral)");
        ConfirmaRetendo(dm_);
    }
    t("Total de crédito: " + QString::number(total, 'f', 2));
    t("Crédito Utilizado no Pedido de Vendas: " + QString::number(usado, 'f', 2));
    t("Valor Documento: " + QString::number(valor, 'f', 2));
    return resultado;
}

// Deletes the document's instalments after two confirmations. It works on the shared quReceber: if
// that is already open its rows are taken as they stand, so the caller's filter decides what is
// deleted; DesdobraCorpo loads them just before. If it is closed, the rows of the branch below
// sequence 1000 are loaded here, which leaves credits out. With no rows it returns without asking.
void TdmFinanceiro::SobreEscreverContasReceber(const QString& filial, const QString& cliente, const QString& documento)
{
    TraceScope t("[TdmGlobal.SobreEscreverContasReceber]");
    db::DataSet& r = quReceber;
    if (!r.Active())
        CarregaParcelasReceber(cliente, documento,
                               " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) + " and (Rec.sequencia<1000)");
    if (!r.Active() || r.IsEmpty())
        return;
    // Both questions must be answered "Sim". Any other answer throws before the first row is
    // touched, so the split that called this stops as well and does not add instalments next to
    // the old ones.
    for (const QString& pergunta :
         {"Não é possível criar documento \"" + documento +
              "\"  no contas à receber: Já existe um financiamento com o numero do documento especificado. Deseja "
              "Sobreescrevê-lo? ",
          "Você está prestes a sobrescrever o documento \"" + documento +
              "\"  do contas à receber. Tem certeza de que deseja continuar?"})
        if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim") {
            t("Abortou o procedimento");
            throw db::EAbort();
        }
    // every row through the dataset, so that its delete rules run
    while (!r.IsEmpty()) {
        r.First();
        // A row of origin "C" has the field emptied and posted before its deletion, so the delete
        // rules see it without that origin. The BeforePost handler is taken off for this one
        // change and put back on success and on failure alike; left off, later posts on the shared
        // dataset would skip their rules.
        if (r.FieldByName("CRORIGEM").AsString() == "C") {
            const db::DataSet::Event regras = r.BeforePost;
            r.BeforePost = nullptr;
            try {
                r.Edit();
                r.FieldByName("CRORIGEM").Clear();
                r.Post();
            } catch (...) {
                r.BeforePost = regras;
                throw;
            }
            r.BeforePost = regras;
        }
        r.Delete();
    }
}

// Grants a credit by hand: customer, confirmation, password and amount are checked in turn, then
// one receivable row of situation "C" is inserted, which DescontarContasCredito will find as open.
// The checks that call MostraAviso with true have no return after them, so the method depends on
// that call not coming back.
void TdmFinanceiro::GeraCreditoCliente(const QString& cliente)
{
    TraceScope t("[TdmGlobal.GeraCreditoCliente]");
    if (!Preenchido(cliente))
        dm_.MostraAviso("Selecione um cliente", true);
    if (MostraPergunta("Deseja informar crédito para este cliente?", {"Sim", "Não"}) != "Sim")
        return;
    // 2. the release password, compared by its hash
    QString senha;
    // Cancelling the window or leaving the password empty aborts without a message; only a wrong
    // password gets the notice below.
    if (!SelecionaSenha("Segurança", "Informe senha para gerar crédito:", senha) || senha.isEmpty())
        throw db::EAbort();
    if (!SenhaLiberacaoConfere(senha))
        dm_.MostraAviso("Sem permissão para esta função", true);
    double valor = 0;
    // Written as !(valor > 0) so that zero, negative amounts and a value that is not a number are
    // all refused.
    if (!SelecionaValorNumerico("Informe o Valor do Crédito", "Crédito concedido:", valor) || !(valor > 0))
        dm_.MostraAviso("Valor do Crédito não informado", true);
    // 4., 5. a number another station takes meanwhile: the next free one, once more
    const QString filial = dm_.FilialAtual();
    ParcelaReceber p;
    p.cliente = cliente;
    p.filial = filial;
    p.tipoDocumento = "CR";
    p.situacao = "C";
    p.observacao = "Crédito";
    p.valorDocumento = valor;
    p.emissao = p.vencimento = Hoje();
    p.data10 = QDate::currentDate();
    p.origem = "S";
    // Document number and sequence are set together because the sequence is counted within the
    // number. The lambda works on p by reference, so a second call replaces both and leaves the
    // other fields alone.
    const auto numera = [&] {
        p.documento = dm_.CodigoCadastralDisponivel("NUMERO_DOCUMENTO", "ACRC5001", "000000", 999999,
                                                    " WHERE CODIGO_FILIAL = " + StrToSQL(filial),
                                                    dm_.ParamEmpresa("CLCODIGOLACUNA") == "S");
        p.sequencia = CRProximoSequenciaCredito(p.documento, filial, cliente, {}, {});
    };
    numera();
    try {
        try {
            InsereParcela(p);
        } catch (const std::exception& e) {
            // Only a duplicate key earns another try, with a fresh number. Other errors, and a
            // second failure, go to the outer handlers.
            if (!ChaveDuplicada(e))
                throw;
            numera();
            InsereParcela(p);
        }
        ConfirmaRetendo(dm_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.GeraCreditoCliente", e);
        dm_.MostraErro("Não foi possível inserir no Contas a Receber.\r" + TratarExcecao(e));
    }
    dm_.MostraAviso("Crédito gerado com sucesso");
}

// ---------------------------------------------------------------- the sellers' discount credits
double TdmFinanceiro::RetornaCreditoDisponivelDocumento(const QString& documento, const QString& serie,
                                                        const QString& filial, const QString& operacao,
                                                        const QString& cliente)
{
    return Valor(dm_,
                 "select sum(coalesce(it.MEITDESCONTOCREDITO, 0)) from ACEM14IT it where it.DOCUMENTO = :D and "
                 "it.SERIE = :S and it.COD_CLI = :C and it.COD_OP = :O and it.MELOCAL = :F",
                 {NumeroDocumento(documento), serie, cliente, operacao, filial})
        .toDouble();
}

// Works out a seller's discount credit from the source that AT_PRECO_VENDA selects: "V" the items
// sold, "R" the receivables, "F" a balance kept on the seller's record. Other modes and a blank
// seller give 0. Where the seller has FOCREDITODESCONTOACUMULADO "N", modes "V" and "R" count only
// the month of data; any other content, null included, counts everything.
double TdmFinanceiro::RetornaCreditoDisponivelVendedor(const QString& vendedor, const QDate& data)
{
    TraceScope t("[TdmGlobal.RetornaCreditoDisponivelVendedor]");
    if (!Preenchido(vendedor))
        return 0;
    const QString modo = dm_.ParamEmpresa("AT_PRECO_VENDA");
    const bool porMes =
        Valor(dm_, "select FOCREDITODESCONTOACUMULADO from AUGC0501 where FCOD = :V", {vendedor}).toString() == "N";
    const QDate inicio(data.year(), data.month(), 1);
    // The period includes its start and excludes its end. For a day in February it runs from 1
    // February up to but not including 1 March, so rows with a time on the last day still count.
    const QVariant de = QDateTime(inicio, QTime(0, 0)), ate = QDateTime(inicio.addMonths(1), QTime(0, 0));
    double r = 0;
    if (modo == "V") {
        r = porMes ? Valor(dm_,
                           "select sum(coalesce(it.MEITDESCONTOCREDITO, 0)) from ACEM14IT it where it.VENDEDOR = :V and "
                           "it.DATA >= :I and it.DATA < :F",
                           {vendedor, de, ate})
                         .toDouble()
                   : Valor(dm_, "select sum(coalesce(it.MEITDESCONTOCREDITO, 0)) from ACEM14IT it where it.VENDEDOR = :V",
                           {vendedor})
                         .toDouble();
    } else if (modo == "R") {
        // Gains count only once the row has situation '*', and by month they are placed by payment
        // date. Both texts end in their where clause so that the month condition can be appended.
        const QString ganhos = "select sum(coalesce(rec.CRDESCONTOCREDITO, 0)) from ACRC5001 rec where "
                               "rec.SITUACAO_DOCUMENTO = '*' and coalesce(rec.CRDESCONTOCREDITO, 0) > 0 and "
                               "rec.CODIGO_VENDEDOR = :V";
        // Spent credit is stored as a negative figure, counts whatever the row's situation and is
        // placed by issue date. Adding the two sums therefore subtracts: gains of 80 and spending
        // of -30 leave 50.
        const QString gastos = "select sum(coalesce(rec.CRDESCONTOCREDITO, 0)) from ACRC5001 rec where "
                               "coalesce(rec.CRDESCONTOCREDITO, 0) < 0 and rec.CODIGO_VENDEDOR = :V";
        r = porMes ? Valor(dm_, ganhos + " and rec.DATA_PAGAMENTO >= :I and rec.DATA_PAGAMENTO < :F", {vendedor, de, ate})
                             .toDouble() +
                         Valor(dm_, gastos + " and rec.DATA_EMISSAO >= :I and rec.DATA_EMISSAO < :F", {vendedor, de, ate})
                             .toDouble()
                   : Valor(dm_, ganhos, {vendedor}).toDouble() + Valor(dm_, gastos, {vendedor}).toDouble();
    } else if (modo == "F") {
        // The month setting has no effect here, as the balance is a single stored figure.
        r = Valor(dm_, "select FOSALDOTABELAFLEX from AUGC0501 where FCOD = :V", {vendedor}).toDouble();
    }
    t("Resultado:" + QString::number(r, 'f', 2));
    return r;
}

// Adds up the discount credit of an order's items, measured by the gap between each item's
// discount and the one of its PXCODIGO row. With excluirItemAtual set and the item dataset open,
// the current item is left out of the stored sum and added from the values on screen, so an
// unsaved change counts and the item is not counted twice.
double TdmFinanceiro::RetornaCreditoDescontoUtilizado(const QString& pedido, bool excluirItemAtual)
{
    TraceScope t("[TdmGlobal.RetornaCreditoDescontoUtilizado]");
    db::DataSet* item = excluirItemAtual ? PedidoVendaItens() : nullptr;
    QString sql = " select sum(case when px.pxdesconto < itped.desconto \r"
                  "   then ((itped.valor * itPed.quantidade) * ((itped.desconto - px.pxdesconto)/100.00))/ 2 \r"
                  "   else ((itped.valor * itPed.quantidade) * ((itped.desconto - px.pxdesconto)/100.00)) end) as "
                  "Total_Credito from avec85it itPed \r"
                  " left outer join avec8501 ped on (itPed.numero_pedido = ped.numero_pedido) \r"
                  " left outer join acec11px px on (itPed.pxcodigo = px.pxcodigo) \r"
                  " where itPed.numero_pedido = :P";
    QVariantList valores{pedido};
    // The same condition guards the addition further down. The two must stay alike, or the current
    // item would be missing or counted twice.
    if (item && item->Active()) {
        sql += " and itPed.cod <> :I";
        valores << item->FieldByName("COD").AsInteger();
    }
    double total = Valor(dm_, sql, valores).toDouble();
    if (item && item->Active()) {
        // the item being edited by its unsaved values
        const double referencia =
            Valor(dm_, "select PXDESCONTO from ACEC11PX where PXCODIGO = :X", {item->FieldByName("PXCODIGO").AsInteger()})
                .toDouble();
        const double desconto = item->FieldByName("DESCONTO").AsFloat();
        const double parte = item->FieldByName("VALOR").AsFloat() * item->FieldByName("QUANTIDADE").AsFloat() *
                             (desconto - referencia) / 100;
        if (desconto < referencia)
            total += parte / 2;
        else if (desconto > referencia)
            total += parte;
    }
    t("Resultado:" + QString::number(total, 'f', 2));
    return total;
}

void TdmFinanceiro::ValidaCreditoDesconto(const QString&, const QString&, const QDate&, bool)
{
    // the discount-table mode is read; no check is made
    Log("[TdmGlobal.ValidaCreditoDesconto]", "AT_PRECO_VENDA=" + dm_.ParamEmpresa("AT_PRECO_VENDA"));
}
