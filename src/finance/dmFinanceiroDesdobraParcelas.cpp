// The rows a split writes: the order's down payments, the down-payment portions, the manual due days, and
// the regular instalments posted one by one through quReceber (so that the title rules run for each).
#include "finance/dmFinanceiroDesdobra.h"
#include "finance/uPacoteCaixa.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uTraceAtivo.h"
#include "search/uPesquisaFinanceiro.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <utility>

using namespace financeiro;

namespace {

// Turns the prepared value into titles by two routes: ParcelaDoDesdobramento with
// InseriParcelaReceber for down payments, portions and manual days, and an append and post on
// quReceber for the regular instalments. DesdobraEntradas and DesdobraPercentuais lower a.valor by
// what they write, so they must run before the instalment amount is worked out from it.
// DesdobraManuais and DesdobraParcela then use d.parcelas and d.quebra. A call of DesdobraParcela
// writes one title and moves the sequence, the instalment counter and the base date on, so its
// calls must follow the order of the instalments.
QDateTime Dia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The next sequence of the document's instalments: the 1000 band belongs to credits.
int ProximaSequencia(TdmGlobal& dm, const QString& cliente, const QString& documento)
{
    // A document with no titles gives a null maximum, which reads as 0, so numbering starts at 1.
    // With sequences 1, 2, 3 and 1001 the next is 4. Series and branch are not in the filter, so
    // titles of the same customer and document number under another series or branch move the
    // number on too.
    return Valor(dm,
                 "select max(SEQUENCIA) from ACRC5001 where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D and "
                 "SEQUENCIA < 1000",
                 {cliente, documento})
               .toInt() +
           1;
}

// The instalment's balance and days worked out once, when it is posted, not on each of the forty values the split
// writes into it.
struct CalculoAoGravar {
    db::DataSet& ds;
    // The destructor turns the calculation on whatever it was before, so this suits a dataset that
    // normally has it on, and two such scopes on one dataset must not be nested.
    explicit CalculoAoGravar(db::DataSet& d) : ds(d) { ds.AutoCalcFields = false; }
    ~CalculoAoGravar() { ds.AutoCalcFields = true; }
};

// The quiet mode of the split's posts for the scope.
struct Tag10 {
    db::DataSet& ds;
    // The end of the scope sets Tag to 0, not to its earlier value, so an inner scope would end
    // the quiet mode of an outer one. DesdobraParcela therefore opens its two scopes one after the
    // other.
    explicit Tag10(db::DataSet& d) : ds(d) { ds.Tag = 10; }
    ~Tag10() { ds.Tag = 0; }
};

} // namespace

// A title of the split written through InseriParcelaReceber: the split's keys and the row's own values.
static ParcelaReceber ParcelaDoDesdobramento(const TdmFinanceiro::Desdobramento& d, const QString& tipo, int sequencia,
                                             double valor, const QDateTime& emissao, const QDate& vencimento)
{
    // The amount, dates, type and sequence come from the caller and the rest from the split's
    // state, so d.banco, d.representante and d.tipoPagamento are taken as they stand at the moment
    // of the call.
    ParcelaReceber p;
    p.cliente = d.a.cliente;
    p.documento = d.a.documento;
    p.serie = d.a.serie;
    p.filial = d.a.filial;
    p.tipoDocumento = tipo;
    // One blank, as opposed to the "*" that DesdobraParcela gives to an instalment born paid.
    p.situacao = " ";
    p.vendedor = d.representante;
    p.banco = d.banco;
    p.sequencia = sequencia;
    p.valorDocumento = valor;
    p.emissao = emissao;
    p.vencimento = Dia(vencimento);
    p.data10 = QDate::currentDate();
    // The total of the whole document, not this title's amount; DesdobraParcela fills PAG10 in the
    // same way.
    p.pag10 = d.a.totalDocumento;
    p.operacao = d.a.operacao;
    p.origem = "N";
    p.tipoPagamento = d.tipoPagamento;
    p.tabelaVencimento = d.a.tabela;
    p.observacaoTef = d.a.observacaoTef;
    return p;
}

// Gives the order's down payments the document's keys, lets the user review them, takes their sum
// off the value and writes a title for each. With 1000.00 and down payments of 200.00 and 100.00,
// two titles are written and 700.00 is left to divide.
void TdmFinanceiro::DesdobraEntradas(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    // 1. the order's down payments take the document
    if (Preenchido(a.pedido) &&
        Valor(dm_, "select count(*) from ACRC50CREN where VECODIGO = :P", {a.pedido}).toInt() > 0)
        Executa(dm_,
                "update ACRC50CREN set CRDOCUMENTO = :D, CRFILIAL = :F, CLCODIGO = :C, CRSERIE = " + StrToSQL(a.serie) +
                    " where VECODIGO = :P",
                {a.documento, a.filial, a.cliente, a.pedido});
    // 2. the user reviews them (the split goes on as stamped without the cash package)
    pacotecaixa::SelecionaReceberEnt(a.documento, a.cliente, a.filial, a.serie, a.pedido);
    // Summed after the review, since the user may have changed the rows there. The filter is by
    // the document's keys rather than by the order, so it matches what was stamped above.
    const double entradas = Valor(dm_,
                                  "select sum(CRENVALOR) from ACRC50CREN where CRDOCUMENTO = :D and CRFILIAL = :F and "
                                  "CLCODIGO = :C and CRSERIE = " +
                                      StrToSQL(a.serie),
                                  {a.documento, a.filial, a.cliente})
                                .toDouble();
    // Kept for the error message, which shows the value before the down payments came off.
    const double antes = a.valor;
    a.valor = Trunc2Casas(a.valor - entradas);
    // Down payments equal to the document are refused as well: 500.00 - 500.00 leaves 0, which is
    // not greater than 0, and nothing would remain for the instalments.
    if (!(a.valor > 0)) {
        t("Valor da Entrada deve ser menor que o valor do documento.");
        dm_.MostraErro(" Valor da Entrada deve ser menor que o valor do documento. \r Diferença: " +
                       TextoValor(a.valor, "#,##0.00") + "\r" + " Valor Documento:" + TextoValor(antes, "#,##0.00") +
                       "\r" + " Valor de Entrada Variável:" + TextoValor(entradas, "#,##0.00") + "\r" +
                       " Pedido: " + a.pedido + "\r" + " Operação abortada!");
    }
    // 4. one title per down payment
    CarregaReceberEntrada(a.documento, a.cliente, a.filial, a.serie, {});
    // Read once and counted on in the loop, which saves a query per row.
    int sequencia = ProximaSequencia(dm_, a.cliente, a.documento);
    for (quRecEnt.First(); !quRecEnt.Eof(); quRecEnt.Next()) {
        // These titles are issued today, not on the document's date as the other titles of the
        // split are, and fall due on the date held in the down payment's row.
        ParcelaReceber p = ParcelaDoDesdobramento(d, quRecEnt.FieldByName("CRENTIPO").AsString(), sequencia++,
                                                  quRecEnt.FieldByName("CRENVALOR").AsFloat(),
                                                  Dia(QDate::currentDate()),
                                                  quRecEnt.FieldByName("CRENVENCIMENTO").AsDateTime().date());
        p.tipoDocumento = quRecEnt.FieldByName("CRENTIPO").AsString();
        // The exception leaves the loop at the first title refused, so the split does not go on
        // with a down payment missing.
        if (!InseriParcelaReceber(p))
            throw db::EAbort();   // its message was shown
    }
    quRecEnt.Close();
}

// Writes the table's DP_DOC percentage of the value as titles on the manual days and takes it off
// the running value. With 1000.00, DP_DOC 10 and three days, 100.00 is shared as 33.33 each; the
// missing 0.01 goes to the first title, which becomes 33.34, and 900.00 remains for the regular
// instalments.
void TdmFinanceiro::DesdobraPercentuais(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    const double entrada = Trunc2Casas(a.valor * d.N("DP_DOC") / 100);
    const QList<int> dias = regrasreceber::DiasManuais(d.T("TVMANUALDIAS"));
    // Without days nothing is written, so the value must stay whole. This return also keeps the
    // division by the number of days below away from zero.
    if (dias.isEmpty())
        return;
    const double parte = Trunc2Casas(entrada / dias.size());
    // The rest is what the equal parts fail to cover, so the titles add up to the down payment
    // again.
    const double primeira = Trunc2Casas(parte + (entrada - parte * dias.size()));
    int sequencia = ProximaSequencia(dm_, a.cliente, a.documento);
    for (int i = 0; i < dias.size(); ++i) {
        // The days count from the document's date, not from the previous title: days 10 and 30
        // fall due 10 and 30 days after the document.
        const ParcelaReceber p = ParcelaDoDesdobramento(d, d.tipoDocumento, sequencia++, i == 0 ? primeira : parte,
                                                        a.dataDocumento, a.dataDocumento.date().addDays(dias[i]));
        if (!InseriParcelaReceber(p))
            throw db::EAbort();
    }
    // Lowered only after the titles are written, so an abort in the loop leaves a.valor as it was.
    a.valor -= entrada;
    // Reloads the document's titles with the new ones; the limit on the sequence keeps the
    // credits' band out of the list.
    CarregaParcelasReceber(a.cliente, a.documento,
                           " and Rec.codigo_filial = " + StrToSQL(a.filial) + " and (Rec.sequencia<1000) ");
}

// Writes one title per manual day, in place of the regular instalments. The amounts are already in
// d.parcelas and d.quebra, so they must have been worked out for as many instalments as there are
// days. With 100.00 over three days, d.parcelas 33.33 and d.quebra 0.01 give 33.34, 33.33 and
// 33.33.
void TdmFinanceiro::DesdobraManuais(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    ArgumentosDesdobra& a = d.a;
    const QList<int> dias = regrasreceber::DiasManuais(d.T("TVMANUALDIAS"));
    int ultima = 0;
    for (int i = 0; i < dias.size(); ++i) {
        ParcelaReceber p = ParcelaDoDesdobramento(d, d.tipoDocumento, d.sequencia, d.parcelas + d.quebra,
                                                  a.dataDocumento, a.dataDocumento.date().addDays(dias[i]));
        p.agCodigo = a.nfcTipoPagamento;
        // Cleared after the first title so that the rounding difference is charged once;
        // d.quebraNaUltima plays no part here.
        d.quebra = 0;
        if (!InseriParcelaReceber(p))
            throw db::EAbort();
        // Keeps the sequence just written for the update below, while d.sequencia moves on to the
        // next free one.
        ultima = d.sequencia++;
    }
    // The document's available credit is recorded on the last title alone. With no days ultima
    // stays 0 and there is no row to update.
    if (dm_.ParamEmpresa("AT_PRECO_VENDA") == "R" && ultima > 0)
        Executa(dm_,
                "update ACRC5001 set CRDESCONTOCREDITO = :V where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D and "
                "SEQUENCIA = :S and CODIGO_FILIAL = :F",
                {RetornaCreditoDisponivelDocumento(a.documento, a.serie, a.filial, a.operacao, a.cliente), a.cliente,
                 a.documento, ultima, a.filial});
    CarregaParcelasReceber(a.cliente, a.documento,
                           " and Rec.codigo_filial = " + StrToSQL(a.filial) + " and (Rec.sequencia<1000) ");
    // Marks the instalments as written, so that the regular ones need not be written on top of
    // them.
    d.manuais = true;
}

// Fills and posts one instalment, then adds its cash entry and forecast. The order of the
// assignments matters, since later steps read back fields set earlier: the paid amount needs the
// final value, and the bank's number needs the final due date. d.frete and d.imposto are used up
// by the first call that finds them above zero.
void TdmFinanceiro::DesdobraParcela(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    const ArgumentosDesdobra& a = d.a;
    db::DataSet& r = quReceber;
    auto campo = [&r](const char* c) -> db::Field& { return r.FieldByName(c); };
    // A copy, because d.sequencia is moved on before the post and the error message must still
    // name the instalment that failed.
    const int sequencia = d.sequencia;
    // Filled by the first instalment and reused by the later ones of the same split, so a
    // parameter changed halfway does not give instalments under different rules.
    if (!d.parametros)
        d.parametros = Desdobramento::Parametros{dm_.ParamEmpresa("AT_PRECO_VENDA"),  dm_.ParamEmpresa("CRGERAVISTA"),
                                                 dm_.ParamEmpresa("PVCONTACOMISSAO"), dm_.ParamEmpresa("CRPREVISAOCX"),
                                                 dm_.ParamEmpresa("CXPELAORIGEM"),    dm_.ParamEmpresa("CXMOSTRAPREVISAO")};
    const Desdobramento::Parametros& parametros = *d.parametros;
    try {
        // 1., 2. the values in their order (a later one wins over what a field rule set before)
        if (TraceAtivo())   // the line's text is made only for a trace that reads it
            t(" vai fazer inserção da parcela nº " + QString::number(sequencia) + " documento " + a.documento +
              " cliente " + a.cliente);
        // Held in an optional so that it can be ended right after the post. When something throws
        // earlier, leaving the try block restores the calculation before the handler cancels the
        // row.
        std::optional<CalculoAoGravar> calculo(std::in_place, r);
        r.Append();
        // References that are not above zero are left out, so their columns stay as the append
        // made them instead of receiving a 0.
        if (a.transporte > 0)
            campo("TCCODIGO").SetAsInteger(a.transporte);
        if (a.fatura > 0)
            campo("FACODIGO").SetAsInteger(a.fatura);
        if (a.nfcSequencia > 0)
            campo("NFCSEQUENCIAPAGAMENTO").SetAsInteger(a.nfcSequencia);
        if (a.nfcTipoPagamento > 0)
            campo("AGCODIGO").SetAsInteger(a.nfcTipoPagamento);
        campo("CRCHAVETEF").SetAsString(a.chaveTef);
        campo("CRTEFAUTORIZACAO").SetAsString(a.chaveTef);
        campo("CRTEFCONTROLE").SetAsString(a.controleTef);
        campo("NUMERO_DOCUMENTO").SetAsString(a.documento);
        campo("CRSERIE").SetAsString(a.serie);
        {
            // the split numbers its titles itself: the customer's reaction reads no proposal for each one
            struct Volta {
                // The flag is switched off while volta is built and put back when its block ends,
                // also when setting the customer throws. It returns to its earlier value, so the
                // block also works when the flag was already off.
                bool& propoe;
                bool antes;
                ~Volta() { propoe = antes; }
            } volta{propoeSequenciaReceber_, std::exchange(propoeSequenciaReceber_, false)};
            campo("CODIGO_CLIENTE").SetText(a.cliente);
        }
        campo("SEQUENCIA").SetAsFloat(d.sequencia++);
        campo("TIPO_DOCUMENTO").SetAsString(d.tipoDocumento);
        campo("DATA_EMISSAO").SetAsDateTime(a.dataDocumento);
        campo("CRVALOROS").SetAsFloat(d.valorOS);
        campo("CODIGO_FILIAL").SetAsString(a.filial);
        campo("OFCODIGO").SetAsString(a.operacao);
        campo("CROPERADOR").SetAsString(a.operador);
        campo("CRCAIXA").SetAsString(a.caixa);
        campo("PEDIDO").SetAsString(a.pedido);
        campo("AOCODIGO").SetAsFloat(a.ordemServico);
        campo("IDCODIGO").SetAsInteger(d.tipoPagamento);
        campo("CRTEFOBSERVACAO").SetAsString(a.observacaoTef);
        // Must follow the assignment of the service order above: the order's contract shares the
        // AOCODIGO column and wins over it.
        if (d.contratoPedido > 0) {
            campo("AOCODIGO").SetAsFloat(d.contratoPedido);
            campo("CRORIGEM").SetAsString("C");
        }
        campo("TVCODIGO").SetAsString(a.tabela);
        campo("NUMERO_DO_BANCO").SetAsString(d.banco);
        campo("CODIGO_VENDEDOR").SetAsString(d.representante);
        campo("FOVENDEDORAUX").SetAsString(d.vendedorAux);
        campo("PAG10").SetAsFloat(a.totalDocumento);
        // 3. the rounding difference on the first instalment (the last in mode "U")
        const bool comQuebra = d.quebraNaUltima ? d.parcela == d.vezes : d.parcela == 1;
        // With 1000.00 in three, d.parcelas 333.33 and d.quebra 0.01, the first instalment is
        // 333.34, or the third when d.quebraNaUltima is set. Freight and taxes are added on top of
        // this amount next, so it has to be set first.
        campo("VALOR_DOCUMENTO").SetAsFloat(comQuebra ? d.parcelas + d.quebra : d.parcelas);
        // 4. the separated amounts on the first instalment written
        if (d.frete > 0) {
            campo("VALOR_DOCUMENTO").SetAsFloat(campo("VALOR_DOCUMENTO").AsFloat() + d.frete);
            // Clearing the amount is what keeps it off the following instalments, as no test of
            // the instalment number guards it; the same goes for d.imposto below.
            d.frete = 0;
        }
        if (d.imposto > 0) {
            // The amount is recorded whatever the mode, but it enters the value only when the mode
            // has SeparaNaPrimeira. A financial discount also arrives through d.imposto.
            campo("CRIMPOSTOS").SetAsFloat(d.imposto);
            if (d.Efeito(regrasreceber::SeparaNaPrimeira))
                campo("VALOR_DOCUMENTO").SetAsFloat(campo("VALOR_DOCUMENTO").AsFloat() + d.imposto);
            d.imposto = 0;
        }
        // 5. the offset from the unadjusted due date before
        const char* colunaDias = d.parcela == 1 ? "DIA__INICIAL"
                                 : d.parcela == 2 || d.tabela.Nulo("DIAS_3_MENSALIDADE") ? "DIA_VARIAVEIL"
                                                                                        : "DIAS_3_MENSALIDADE";
        // The first instalment uses DIA__INICIAL, the second DIA_VARIAVEIL, and from the third on
        // DIAS_3_MENSALIDADE, or DIA_VARIAVEIL again when that column is null. With a base of 10
        // January and offsets of 10, 20 and 30 days, the dates in a common year are 20 January, 9
        // February and 11 March.
        int dias = 0;
        if (!regrasreceber::LeDias(d.T(colunaDias), dias))
            dm_.MostraAviso(QString(colunaDias) == "DIA__INICIAL"    ? "Dia Inicial da Tabela de Vencimento Inválido"
                            : QString(colunaDias) == "DIA_VARIAVEIL" ? "Dia Variável da Tabela de Vencimento Inválido"
                                                                     : "Dia 3º Prestação da Tabela de Vencimento Inválido",
                            true);
        // The base moves by the plain offsets alone. DesdobraVencimento adjusts a copy, so an
        // instalment pushed to a later weekday does not push the ones after it.
        d.base = d.base.addDays(dias);
        // The first instalment of a "P" table with a down-payment percentage gets type "7" in
        // place of the split's document type set above.
        if (d.parcela == 1 && d.T("TVTIPOESPECIFICO") == "P" && d.N("DP_DOC") > 0)
            campo("TIPO_DOCUMENTO").SetAsString("7");
        if (parametros.precoVenda == "R" && d.parcela == d.vezes)
            campo("CRDESCONTOCREDITO")
                .SetAsFloat(RetornaCreditoDisponivelDocumento(a.documento, a.serie, a.filial, a.operacao, a.cliente));
        // Tests on the instalment's number belong above this line; below it d.parcela already
        // names the next one.
        ++d.parcela;
        // 7. fixed day and weekday
        DesdobraVencimento(d);
        // 8. born paid
        const QString quitar = d.T("TVQUITARPARCELA");
        const QString& aVista = parametros.geraVista;
        // A snapshot taken after the fixed day and weekday rules. The test for an instalment born
        // paid, the original due date and the forecast use it, even when the days table changes
        // DATA_VENCIMENTO further down.
        const QDate vencimento = campo("DATA_VENCIMENTO").AsDateTime().date();
        // "S" in the table settles the instalment at once and "A" prevents it. Otherwise it is
        // settled when it falls due on the document's own date and CRGERAVISTA is neither blank
        // nor "D". So a zero-day first instalment with no adjustment is born paid when the table
        // is blank and the parameter is "S".
        if (quitar != "A" && (quitar == "S" || (vencimento == a.dataDocumento.date() && aVista != "D" &&
                                                 !aVista.trimmed().isEmpty()))) {
            campo("SITUACAO_DOCUMENTO").SetAsString("*");
            campo("DATA_PAGAMENTO").SetAsDateTime(Dia(QDate::currentDate()));
            // Copied after the rounding difference, freight and taxes went in, so the instalment
            // is paid in full.
            campo("VALOR_PAGO").SetAsFloat(campo("VALOR_DOCUMENTO").AsFloat());
        }
        campo("CRVENCIMENTOORIGINAL").SetAsDateTime(Dia(vencimento));
        // 10. the order's delivery note (the column holds 20 characters)
        if (parametros.contaComissao == "O" && Preenchido(a.pedido))
            campo("OBSERVACAO")
                .SetAsString(Valor(dm_, "select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = :P", {a.pedido})
                                 .toString()
                                 .left(20));
        // The discount is taken of the instalment's final amount and kept in its own column,
        // without lowering the value: 310.00 at 2% records 6.20. This is the counterpart of the
        // "D" test in DesdobraAjustes.
        if (d.N("TVDESCONTOPARCELA") > 0 && d.T("TVCAMPODESCONTO") == "D")
            campo("VALOR_DESCONTO")
                .SetAsFloat(Trunc2Casas(campo("VALOR_DOCUMENTO").AsFloat() * d.N("TVDESCONTOPARCELA") / 100));
        // 12. the forecast date, then the days table (which leaves the original due date and the forecast)
        campo("CRDATAPREVISAO").SetAsDateTime(Dia(regrasreceber::DataPrevisao(vencimento)));
        if (d.T("TVTIPOESPECIFICO") == "F")
            campo("DATA_VENCIMENTO").SetAsDateTime(Dia(TVRetornarDiaFixoVencimento(a.tabela, vencimento)));
        // Placed after the last change to DATA_VENCIMENTO, which it reads, and before the post, so
        // that the number is saved with the row.
        DesdobraNossoNumero(d);
        {
            Tag10 quieto(r);
            if (TraceAtivo())
                t("Vai executar quReceber.post");
            r.Post();
            // The calculation is needed again from here on, because the fields are read back below
            // and the row may be edited once more.
            calculo.reset();
            if (TraceAtivo())
                t("Executou quReceber.post");
        }
        // 15. the cash entry of an instalment born paid
        if (campo("SITUACAO_DOCUMENTO").AsString() == "*" && !a.PagamentoNFC()) {
            // Called once the title is posted, with the values read back from the row and not from
            // the arguments, so the cash entry matches what was saved.
            const int movimento = VerificaCXLancamentoContaReceberAVista(
                campo("NUMERO_DOCUMENTO").AsString(), campo("CODIGO_CLIENTE").AsString(),
                campo("CODIGO_FILIAL").AsString(), campo("DATA_PAGAMENTO").AsDateTime(),
                campo("DATA_EMISSAO").AsDateTime(), campo("VALOR_PAGO").AsFloat(), campo("SEQUENCIA").AsFloat(),
                campo("OFCODIGO").AsString());
            // A result of 0 or less means there is no cash movement to link, and the title stays
            // as first posted.
            if (movimento > 0) {
                r.Edit();
                campo("XMCODIGO").SetAsFloat(movimento);
                // The first quiet scope has ended by now, so this second post needs its own.
                Tag10 quieto(r);
                r.Post();
            }
        }
        // 16. the instalment's forecast
        if (parametros.previsaoCaixa == "S" && parametros.caixaPelaOrigem != "P" && a.previsao) {
            // The forecast is a routine registered from elsewhere; when it is absent,
            // RotinaAusente is called in its place.
            if (const auto& previsao = RotinasPrevisaoRecibo().InserirCXPrevisao)
                previsao(a.documento, a.cliente, a.filial, "R", {}, {}, a.operacao, campo("SEQUENCIA").AsFloat(),
                         campo("VALOR_DOCUMENTO").AsFloat(), true, a.serie, 0, 0);
            else
                RotinaAusente("InserirCXPrevisao");
        }
        if (parametros.mostraPrevisao == "S")
            SelecionaCXPrevisao("R", &r);
    } catch (const std::exception& e) {
        // Drops a row still being inserted or edited, so the dataset is not left halfway. After a
        // completed post the row is back in browse state and there is nothing to cancel.
        if (r.State() != db::DataSetState::dsBrowse && r.Active())
            r.Cancel();
        // An abort goes on to the caller and ends the split without a second message; other
        // failures are reported below with the instalment's number, document and customer.
        if (OperacaoAbortada(e))
            throw;   // a rule refused the instalment and said why
        TratarExcecaoBanco("TdmGlobal.DesdobraContasReceber", e, ValoresDaLinha(r));
        dm_.MostraErro("Falha na inserção da parcela nº \"" + QString::number(sequencia) + "\" do documento \"" +
                       a.documento + "\" cliente código \"" + a.cliente + "\"" + "\r" + TratarExcecao(e));
    }
}

// Works out the due date from d.base without changing it: first the fixed day of the month, then
// the weekday rule on that result, so the weekday has the last word and may move the date off the
// fixed day.
void TdmFinanceiro::DesdobraVencimento(Desdobramento& d)
{
    QDate vencimento = d.base;
    // The column is read as a number and cut to a whole day; 0 or less means the table has no
    // fixed day.
    const int diaFixo = int(d.N("TVDIAFIXO"));
    if (diaFixo > 0)
        vencimento = regrasreceber::DiaDoMes(vencimento, diaFixo);
    // the customer's weekday rules over the table's
    const QString diaSemana = Preenchido(d.diaSemana) ? d.diaSemana : d.T("TVDIASEMANA").trimmed();
    // "D" asks for the next working day, and other non-blank text is handed on as a weekday. When
    // both customer and table are blank the date stays as it is.
    if (diaSemana == "D")
        vencimento = ProximoDiaUtil(vencimento);
    else if (Preenchido(diaSemana))
        vencimento = TVRetornarProximoDiaSemana(vencimento, diaSemana);
    // DesdobraParcela may still replace this date for a table of type "F", after taking its
    // snapshot.
    quReceber.FieldByName("DATA_VENCIMENTO").SetAsDateTime(Dia(vencimento));
}
