// The split of a document's value into receivable instalments by its payment-term table: the checks before
// anything is written, then one unit from the credits to the receipt, and the closing that runs in every
// case. The instalment view and the slip question follow the unit's commit.
#include "finance/dmFinanceiroDesdobra.h"
#include "finance/uPacoteCaixa.h"
#include "finance/uRegrasReceber.h"
#include "finance/uServicosExternos.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "search/uPesquisaFinanceiro.h"
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QWidget>
#include <stdexcept>

using namespace financeiro;

// Splits a document's value into instalments. Refusals that need no clean-up come first, then the
// closing object, the checks on the table and the credit question, and last one unit that uses the
// credits and runs DesdobraCorpo. Windows and further questions are handed to AposConfirmar, so
// they wait for the commit.
void TdmFinanceiro::DesdobraContasReceber(const ArgumentosDesdobra& argumentos)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    Desdobramento d;
    d.a = argumentos;
    // A reference to the working copy, not to the caller's arguments: when the unit lowers
    // d.a.valor, a.valor shows the new figure too.
    const ArgumentosDesdobra& a = d.a;
    t("iagcodigo=" + QString::number(a.nfcTipoPagamento));
    t("rValorDocumento=" + QString::number(a.valor, 'f', 2));
    // Only an explicit "N" stops the split; an operation without a row or with the field empty
    // goes on.
    if (Valor(dm_, "select OFGERARPARCELAS from AFVC0901 where COD_OP = :O", {NumeroDocumento(a.operacao)}).toString() ==
        "N") {
        dm_.MostraAviso("Operação/Transação configurada para não gerar parcelamento!");
        return;
    }
    const int tabelas = Preenchido(a.tabela)
                            ? Valor(dm_, "select count(*) from AFVT0101 where CODIGO = :T", {a.tabela}).toInt()
                            : 0;
    if (!(tabelas > 0 && a.valor > 0 && Preenchido(a.tabela))) {
        // The detailed text is an extra for diagnosis; the plain notice follows in either case.
        if (bDetectarErroSQL)
            dm_.MostraAviso("Tabela de Vencimento não informada!\rTabela de Vencimento:" + a.tabela + "\r" +
                            "Valor do Documento:" + TextoValor(a.valor) + "\r" + "Contador Tab. Venc." +
                            QString::number(tabelas));
        dm_.MostraAviso("Tabela de vencimento não informada ou documento com valor zerado");
        // In mode "L" with credits to be used the work continues, so that the credits still get
        // settled for a document whose value is zero. The check on the number of instalments below
        // still applies.
        if (!(dm_.ParamEmpresa("CLMOSTRACREDITO") == "L" && a.usarCreditos))
            return;
    }
    Ampulheta ampulheta;
    if (const auto& localiza = ServicosPrincipal().LocalizaTabVenc)
        localiza(a.tabela);
    d.tabela = LeRegistro(dm_, "select * from AFVT0101 where CODIGO = :T", {a.tabela});
    d.vezes = int(d.N("QUANTAS_VEZES"));
    d.modo = dm_.ParamEmpresa("CRDESDOBRASEMCENTAVO");
    // the closing of the split, whatever happens from here on
    struct Fecha {
        TdmFinanceiro& f;
        ~Fecha()
        {
            // An exception that leaves a destructor ends the program, so database errors of the
            // closing are handled here.
            try {
                f.quReceber.Close();
                if (const auto& localiza = ServicosPrincipal().LocalizaTabVenc)
                    localiza({});
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TdmGlobal.DesdobraContasReceber", e);
            }
            Log("[TdmGlobal.DesdobraContasReceber]", "***FIM");
        }
    } fecha{*this};
    if (d.vezes <= 0)
        dm_.MostraAviso("Tabela de Vencimento cadastrado com 0 (Zero) número de vezes.", true);
    // The minimum is compared with the total of the document, not with the value being split, and
    // only when both are above zero. A minimum of 200 stops a total of 150 and lets a total of 200
    // through.
    if (a.totalDocumento > 0 && d.N("VALOR_MINIMO") > 0 && d.N("VALOR_MINIMO") > a.totalDocumento)
        dm_.MostraAviso("Parcelamento da venda Abortado! Valor a ser parcelado é menor que o valor mínimo estabelecido "
                        "no cadastro dessa tabela de vencimento.",
                        true);
    // a manual day list must give as many instalments as the table has
    if (d.T("TVMANUAL") == "S" && Preenchido(d.T("TVMANUALDIAS"))) {
        // Checked before anything is written: three days listed for a table of four instalments
        // would leave one without a due date.
        const int dias = regrasreceber::DiasManuais(d.T("TVMANUALDIAS")).size();
        if (dias != d.vezes)
            dm_.MostraAviso(QString("Tabela de vencimento com %1 dias manuais para %2 parcelas. Parcelamento cancelado.")
                                .arg(dias)
                                .arg(d.vezes),
                            true);
    }
    // the question of step 6 before the unit, so that no lock waits for the answer
    const bool creditos = a.usarCreditos || (a.perguntarCreditos && CRUtilizarCreditoDesdobre(a.cliente));
    // 35. the receipt of the credits used, in the receipts window once the unit is committed
    const auto reciboCredito = [this, &d] {
        if (d.recibo <= 0)
            return;
        // The number is copied into the callback, which so holds no reference to d, a local of
        // this method.
        dm_.AposConfirmar([numero = d.recibo] {
            // The active window is asked for only if the running application is a QApplication;
            // otherwise there is none to minimise.
            if (QWidget* ativa = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                                         : nullptr)
                ativa->showMinimized();
            ExecutarItemPrincipal("miPrincOutroRecibo");
            if (const auto& carrega = RotinasPrevisaoRecibo().CarregaRecibo)
                carrega(numero);
            else
                RotinaAusente("CarregaRecibo");
        });
    };
    dm_.UmaUnidade("SP_DESDOBRA_RECEBER", [&] {
        if (creditos) {
            const double resto =
                DescontarContasCredito(d.a.valor, a.documento, a.serie, a.operacao, a.cliente, a.filial, d.recibo, a.pedido);
            // In mode "L" the order's value is already net of the credit, so the rest returned is
            // ignored and the split keeps the value passed in. In other modes the instalments are
            // made from the rest: 100 less credits of 60 leaves 40 to split.
            if (dm_.ParamEmpresa("CLMOSTRACREDITO") != "L") {
                d.a.valor = resto;
                // The exact comparison works because DescontarContasCredito returns a plain 0 when
                // the credits cover the value. No instalments are made then, but the receipt of
                // the credits is still due.
                if (resto == 0) {
                    t("Valor Documento Zerado");
                    reciboCredito();
                    return;
                }
            }
        }
        DesdobraCorpo(d);
        reciboCredito();
    });
}

// Carries out the split inside the unit of DesdobraContasReceber. The order matters: the steps
// that change a.valor come before the division, and the old instalments are removed before the
// first sequence is looked up. d carries the results from step to step, and a refers to d.a, so a
// new value is seen by the steps that follow.
void TdmFinanceiro::DesdobraCorpo(Desdobramento& d)
{
    TraceScope t("[TdmGlobal.DesdobraContasReceber]");
    LembraNomes nomes(*this);
    ArgumentosDesdobra& a = d.a;
    DesdobraDados(d);
    // 8. the document's instalments (credit rows of 1000 and above stay out)
    CarregaParcelasReceber(a.cliente, a.documento,
                           " and Rec.codigo_filial = " + StrToSQL(a.filial) + " and (Rec.sequencia<1000) " +
                               (Preenchido(a.serie) ? " and Rec.CRSERIE = " + StrToSQL(a.serie) : QString()));
    // Works on the rows loaded just above, so when a series is given only the instalments of that
    // series are overwritten.
    if (a.sobrescrever)
        SobreEscreverContasReceber(a.filial, a.cliente, a.documento);
    DesdobraAjustes(d);
    // 12. the service-order value of the items
    if (Preenchido(a.serie) && Preenchido(a.operacaoDocumento)) {
        const double os = Valor(dm_,
                                "select sum(VALOR_TOTAL_UNIT) from ACEM14IT where DOCUMENTO = :D and SERIE = :S and "
                                "COD_CLI = :C and COD_OP = :O",
                                {NumeroDocumento(a.documento), a.serie, a.cliente, a.operacaoDocumento})
                              .toDouble();
        // A sum of zero, or no items at all, leaves d.valorOS as it was.
        if (os > 0)
            d.valorOS = os;
    }
    if (d.T("TVMANUAL") == "E")
        DesdobraEntradas(d);
    if (d.Efeito(regrasreceber::ItensTipo6))
        a.valor = CRVerificarValorOperacaoPorItem(a.valor, a.documento, a.serie, a.operacaoDocumento, a.cliente, a.filial);
    // 15. a table of explicit due dates writes its own instalments
    if (Preenchido(d.T("VENCIMENTO_VAR1"))) {
        int parcela = 0, quantidade = 0;
        VerificaVencimentoVariavelConta(true, a.sobrescrever, parcela, quantidade, d.sequencia, a.totalDocumento,
                                        a.valor, a.cliente, a.documento, a.serie, a.filial, d.tipoDocumento, d.banco,
                                        a.operacao, a.dataDocumento, a.tabela);
        t("VerificaVencimentoVariavelConta");
        return;
    }
    DesdobraTaxas(d);
    if (d.T("TVMANUAL") == "A" && Preenchido(d.T("TVMANUALDIAS")))
        DesdobraPercentuais(d);
    // 19. to 23. under the conversion guard: a figure of the table or the document that is no number ends it
    try {
        CRVerificaOperacaoSubtracao(a.documento, a.cliente, a.serie, a.filial, a.operacao, a.valor);
        DesdobraSeparados(d);
        // 21., 22., 26. the even division; 23. the separated amounts into the first instalment's difference
        const regrasreceber::Divisao divisao =
            regrasreceber::DivideValor(a.valor, d.vezes, d.modo, d.N("DP_DOC"), d.T("TVMANUAL"));
        d.parcelas = divisao.parcela;
        d.quebra = divisao.quebra;
        d.quebraNaUltima = divisao.naUltima;
        // With more than one instalment, a series and this effect on the table, the separated
        // amount joins the difference instead of being spread: 0.01 of rounding and 12.50
        // separated make 12.51.
        if (d.vezes > 1 && Preenchido(a.serie) && d.Efeito(regrasreceber::SeparaNaQuebra))
            d.quebra = Trunc2Casas(d.quebra + d.imposto);
    } catch (const std::invalid_argument&) {
        dm_.MostraAviso("Quantidade de vezes da tabela de vencimento não é um número válido.", true);
    }
    t("rParcelas=" + QString::number(d.parcelas, 'f', 2) + " rQuebra=" + QString::number(d.quebra, 'f', 2));
    // 24. the first sequence (the 1000 band belongs to credits)
    const bool temPrimeira =
        Valor(dm_,
              "select count(*) from ACRC5001 where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D and CODIGO_FILIAL = :F "
              "and SEQUENCIA = 1",
              {a.cliente, a.documento, a.filial})
            .toInt() > 0;
    // New instalments go after the highest one below 1000. With rows 1 to 3 and a credit at 1000
    // the next is 4, not 1001; without the limit the instalments would run on in the credits'
    // band. An overwrite that freed sequence 1 starts at 1 again.
    if (!a.sobrescrever || temPrimeira)
        d.sequencia = Valor(dm_,
                            "select max(SEQUENCIA) from ACRC5001 where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D and "
                            "SEQUENCIA < 1000",
                            {a.cliente, a.documento})
                          .toInt() +
                      1;
    else
        d.sequencia = 1;
    if (d.T("TVMANUAL") == "S" && Preenchido(d.T("TVMANUALDIAS")))
        DesdobraManuais(d);
    // The steps below read quReceber, so it is opened again if one of the steps above closed it.
    if (!quReceber.Active())
        CarregaParcelasReceber(a.cliente, a.documento,
                               " and Rec.codigo_filial = " + StrToSQL(a.filial) + " and (Rec.sequencia<1000) ");
    d.base = regrasreceber::DeslocaBase(d.base, d.T("TVTIPOESPECIFICO"));
    // Skipped when the manual days have produced the instalments, or when there is no amount to
    // write. The loop ends only because DesdobraParcela moves d.parcela forward; a path in it that
    // left the counter alone would never finish.
    if (!d.manuais && d.quebra + d.parcelas > 0)
        while (d.parcela <= d.vezes)
            DesdobraParcela(d);
    // 29. one forecast for the whole document
    if (dm_.ParamEmpresa("CRPREVISAOCX") == "A" && quReceber.Active() && !quReceber.IsEmpty()) {
        // Placed on the first instalment for its sequence. The receipt in DesdobraFinal reads the
        // current row too, so the move matters even when no forecast is asked for.
        quReceber.First();
        if (a.previsao) {
            if (const auto& previsao = RotinasPrevisaoRecibo().InserirCXPrevisao)
                previsao(a.documento, a.cliente, a.filial, "R", {}, {}, a.operacao,
                         quReceber.FieldByName("SEQUENCIA").AsFloat(), a.totalDocumento, true, a.serie, 0, 0);
            else
                RotinaAusente("InserirCXPrevisao");
        }
    }
    DesdobraVincula(d);
    DesdobraFinal(d);
}

// Gathers what the later steps need from the operation, order, customer, table and stored
// document. It reads only and leaves its results in d.
void TdmFinanceiro::DesdobraDados(Desdobramento& d)
{
    const ArgumentosDesdobra& a = d.a;
    const QString tipoOperacao =
        Valor(dm_, "select TIPO_OP from AFVC0901 where COD_OP = :O", {NumeroDocumento(a.operacaoDocumento)}).toString();
    // The document type is settled in three steps, the later one winning: the kind of operation,
    // then the order's payment type, then the type on the payment-term table. An operation of type
    // "7" gives "8"; an order with "3" changes that to "3", and a table with "5" makes it "5".
    d.tipoDocumento = tipoOperacao == "4" ? "4" : tipoOperacao == "7" ? "8" : "2";
    Registro pedido;
    if (Preenchido(a.pedido))
        pedido = LeRegistro(dm_, "select VETIPOPAGAMENTO, ACCODIGO, FOVENDEDORAUX from AVEC8501 where NUMERO_PEDIDO = :P",
                            {a.pedido});
    if (Preenchido(pedido.Texto("VETIPOPAGAMENTO")))
        d.tipoDocumento = pedido.Texto("VETIPOPAGAMENTO").trimmed();
    if (Preenchido(d.T("TVTIPODOCUMENTO")))
        d.tipoDocumento = d.T("TVTIPODOCUMENTO").trimmed();
    if (Preenchido(a.cliente))
        d.diaSemana =
            Valor(dm_, "select CLDIASEMANA from AUGC0301 where CODIGO_CLIENTE = :C", {a.cliente}).toString().trimmed();
    d.contratoPedido = pedido.Valor("ACCODIGO").toInt();
    // A payment type given by the caller wins; zero or less falls back to the table's.
    d.tipoPagamento = a.tipoPagamento > 0 ? a.tipoPagamento : d.tabela.Valor("IDCODIGO").toInt();
    d.doc = LeRegistro(dm_,
                       "select * from ACEM1401 where DOCUMENTO = :D and COD_CLI = :C and LOCAL_DOC = :F and "
                       "SERIE_DOC = :S and OPERACAO_DOC = :O",
                       {NumeroDocumento(a.documento), a.cliente, a.filial, a.serie, a.operacaoDocumento});
    // When there is an order its second seller is taken even if blank; the stored document is
    // consulted only without an order.
    if (Preenchido(a.pedido))
        d.vendedorAux = pedido.Texto("FOVENDEDORAUX");
    else if (Preenchido(a.serie) && Preenchido(a.operacao))
        d.vendedorAux = Valor(dm_,
                              "select FOVENDEDORAUX from ACEM1401 where DOCUMENTO = :D and COD_CLI = :C and "
                              "OPERACAO_DOC = :O and LOCAL_DOC = :F and SERIE_DOC = :S",
                              {NumeroDocumento(a.documento), a.cliente, a.operacao, a.filial, a.serie})
                            .toString();
    // The due dates start from the day alone, without the time. DesdobraCorpo may shift this base
    // before the instalments are written.
    d.base = a.dataDocumento.date();
}

// Writes the receivable's number on the stored document. All five key parts must be filled, since
// a blank one could not identify a single document; without them it returns quietly. An abort
// still goes up to the caller, while other errors are only logged.
void TdmFinanceiro::DesdobraVincula(Desdobramento& d)
{
    const ArgumentosDesdobra& a = d.a;
    if (!(Preenchido(a.documento) && Preenchido(a.filial) && Preenchido(a.operacao) && Preenchido(a.serie) &&
          Preenchido(a.cliente)))
        return;
    try {
        dm_.UmaUnidade("SP_DESDOBRA_VINCULO", [&] {
            // The number is stored as the text used in the receivables, while the row is found by
            // the form NumeroDocumento gives it.
            Executa(dm_,
                    "update ACEM1401 set CRDOCUMENTO = :R where DOCUMENTO = :D and SERIE_DOC = :S and COD_CLI = :C and "
                    "OPERACAO_DOC = :O and LOCAL_DOC = :F",
                    {a.documento, NumeroDocumento(a.documento), a.serie, a.cliente, a.operacao, a.filial});
        });
        ConfirmaRetendo(dm_);
        db::DataSet* mov = dm_.DataSetPorNome("quMov");
        // Refreshed only while the dataset is browsing, so that a row being edited or inserted on
        // screen is not disturbed.
        if (mov && mov->Active() && mov->State() == db::DataSetState::dsBrowse && !mov->IsEmpty())
            mov->Refresh();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // the link is a convenience: the instalments stand without it
        Log("[TdmGlobal.DesdobraContasReceber]", "Vínculo do documento não gravado: " + TratarExcecao(e));
    }
}

// Arranges what the user sees after the split. A carnet takes the place of the receipt and of the
// slip question; the instalment view does not depend on it.
void TdmFinanceiro::DesdobraFinal(Desdobramento& d)
{
    const ArgumentosDesdobra& a = d.a;
    // Copies for the callbacks below, which capture them by value. They run after the commit and
    // must not rely on d, which belongs to the caller.
    const QString documento = a.documento, cliente = a.cliente, filial = a.filial, serie = a.serie;
    // 31. the instalment view, once the instalments are committed
    if (d.T("MOSTRAR_DESDOBRAMENTO") == "S" && !a.PagamentoNFC())
        dm_.AposConfirmar([this, documento, cliente, filial, serie] {
            MostraDesdobramento(documento, cliente, filial, serie, false, true);
        });
    // 32. the carnet; with the cash package missing the split goes on as without one
    bool carne = false;
    if (dm_.ParamEmpresa("CRCARNEBARRAS") == "S" &&
        Valor(dm_, "select OFCARNE from AFVC0901 where COD_OP = :O", {NumeroDocumento(a.operacaoDocumento)}).toString() ==
            "S")
        carne = pacotecaixa::GeraCarneContasReceber();
    if (!carne) {
        // 33. the receipt of the current instalment
        if (d.T("TVRECIBO") == "S" && quReceber.Active() && !quReceber.IsEmpty()) {
            // The receipt is for whichever row quReceber is on, so steps that move its cursor
            // before this point change what is printed.
            if (const auto& recibo = RotinasPrevisaoRecibo().EmitirReciboContaReceberCorrente)
                recibo(quReceber.FieldByName("NUMERO_DOCUMENTO").AsString(),
                       quReceber.FieldByName("VALOR_DOCUMENTO").AsFloat(), false);
            else
                RotinaAusente("EmitirReciboContaReceberCorrente");
        }
        // 34. the slip, after the commit
        if (a.perguntar && !d.Efeito(regrasreceber::SemPergunta))
            dm_.AposConfirmar([this, documento, cliente, filial, serie] {
                if (MostraPergunta("Desdobramento efetuado com Sucesso! Deseja visualizar parcelamento?", {"Sim", "Não"}) !=
                    "Sim")
                    return;
                // Loads the rows itself because quReceber is shared and may have been closed or
                // refilled by the time the answer comes. The limit of 1000 keeps the credits off
                // the slip.
                CarregaParcelasReceber(cliente, documento,
                                       " and Rec.codigo_filial = " + StrToSQL(filial) + " and (Rec.sequencia<1000) " +
                                           (Preenchido(serie) ? " and Rec.CRSERIE = " + StrToSQL(serie) : QString()));
                ImprimeParcelamento();
            });
    }
}

// Opens the instalment window for a payable or a receivable document. Only pagar decides which
// side is loaded; receber is just handed on to MostraParcelamento.
void TdmFinanceiro::MostraDesdobramento(const QString& documento, const QString& parceiro, const QString& filial,
                                        const QString& serie, bool pagar, bool receber)
{
    TraceScope t("[TdmGlobal.MostraDesdobramento]");
    if (pagar) {
        db::DataSet* pagamentos = dm_.DataSetPorNome("quPagar");
        // Payables already loaded for this supplier, document and branch are shown as they are,
        // without another load; the current row stands for the whole set.
        const bool carregado = pagamentos && pagamentos->Active() && !pagamentos->IsEmpty() &&
                               pagamentos->FieldByName("CODIGO_FORNECEDOR").AsString() == parceiro &&
                               pagamentos->FieldByName("NUMERO_DOCUMENTO").AsString() == documento &&
                               pagamentos->FieldByName("PGLOCAL").AsString() == filial;
        if (!carregado) {
            if (const auto& carrega = ServicosFinanceiro().CarregaParcelasPagar)
                carrega(parceiro, documento, " and pgLocal = " + StrToSQL(filial), serie);
            else
                RotinaAusente("CarregaParcelasPagar");
        }
    } else {
        // Always loaded anew, and without the limit of 1000, so credits settled into the document
        // appear next to its instalments.
        CarregaParcelasReceber(parceiro, documento,
                               " and Rec.codigo_filial = " + StrToSQL(filial) +
                                   (Preenchido(serie) ? " and Rec.CRSERIE = " + StrToSQL(serie) : QString()));
    }
    MostraParcelamento(receber);
}
