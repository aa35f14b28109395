// The operations of the receivables register on the title shown: write-off, the instalment generators, the
// corrections and the partial-payment total.
#include "treasury/uReceberTitulo.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJurosReceber.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <QStringList>
#include <exception>
#include <vector>

namespace {

// Acts on the current row of the financial module's quReceber: the small helpers read and set its
// fields by name, so the operations take no title as an argument. Changes to that row start with
// tesouraria::EmEdicao, go through titPoe and end in a post, except in the tax calculation, which
// leaves the row in edit. Where the row and newly written instalments must agree, both are done
// inside one UmaUnidade, and titReabre brings the dataset back in line if it fails. Instalments
// derived from the shown title start as a copy made by titParcelaDoTitulo.
db::Query& titR() { return ParteFinanceiro("quReceber").quReceber; }
QString titP(const char* c) { return dmGlobal->ParamEmpresa(c); }
QString titS(const char* c) { return titR().FieldByName(c).AsString(); }
double titV(const char* c) { return titR().FieldByName(c).AsFloat(); }
// Needs the row to be in edit already, which the operations see to with tesouraria::EmEdicao.
void titPoe(const char* c, const QVariant& v) { titR().FieldByName(c).SetValue(v); }
int titSequencia() { return int(titV("SEQUENCIA")); }
// Midnight of the current day, so the dates written carry no time of day.
QDateTime titHoje() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

const QString titSqlMedia = QStringLiteral("select coalesce(MEDIA, 0) from AGPC7601 where MOEDA = :MOEDA and ANO_MES = :ANO_MES");
const QString titSqlOperacao =
    QStringLiteral("select ICMS, PERC_CALC, BASE_CALC_IPI, ASSUME_ICMS_SN from AFVC0901 where COD_OP = :COD_OP");
const QString titSqlSequenciaCredito =
    QStringLiteral("select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C");
// Stands after the three statements it returns, because statics of one file are initialised in the
// order they are written.
const RegistroInstrucoes titInstrucoes{"receber::Titulo", [] {
    return QStringList{titSqlMedia, titSqlOperacao, titSqlSequenciaCredito};
}};

// The instalment with the title's own data (customer, document, series, branch, payment kind, seller, history,
// collection code, order, bank, observation), open, to which each generator adds its own values.
ParcelaReceber titParcelaDoTitulo(int sequencia, double valor)
{
    // The result is a snapshot that later changes to the row do not reach. Dates, OBS10 and
    // tipoPagamento are not copied and are left to the caller.
    ParcelaReceber p;
    p.cliente = titS("CODIGO_CLIENTE");
    p.documento = titS("NUMERO_DOCUMENTO");
    p.serie = titS("CRSERIE");
    p.filial = titS("CODIGO_FILIAL");
    p.tipoDocumento = titS("TIPO_DOCUMENTO");
    p.situacao = " ";
    p.vendedor = titS("CODIGO_VENDEDOR");
    p.historico = titS("HISTORICO");
    p.portadorBanco = titS("CODIGO_PORTADOR_BANCO");
    p.pedido = titS("PEDIDO");
    p.banco = titS("NUMERO_DO_BANCO");
    p.observacao = titS("OBSERVACAO");
    p.sequencia = sequencia;
    p.valorDocumento = valor;
    p.operacao = titS("OFCODIGO");
    p.operador = titS("CROPERADOR");
    p.caixa = titS("CRCAIXA");
    p.ordemServico = titR().FieldByName("AOCODIGO").AsInteger();
    p.documentoOriginal = titS("CRDOCUMENTOORIGINAL");
    return p;
}

// The titles read again on the row shown (after a unit undone under a posted row); a row still being typed
// keeps what the user typed.
void titReabre(db::Query& q)
{
    if (tesouraria::Editando(q) || !q.Active())
        return;
    // Taken before Close, which loses the current row; Locate then returns to the same instalment.
    const QVariant sequencia = q.FieldByName("SEQUENCIA").AsVariant();
    q.Close();
    q.Open();
    q.Locate("SEQUENCIA", sequencia);
}

// Begins with "and" because it is appended to other conditions, and it relies on the receiving
// query calling the titles table Rec.
QString titCondicaoFilial(const QString& filial) { return " and Rec.CODIGO_FILIAL = " + StrToSQL(filial); }

// The seller's commission payable of the title's order (write-off option "G").
void titComissaoVendedor()
{
    // The order number links the title to its commission. An order without commission rows sums to
    // 0 through the coalesce and is turned away below.
    const QString pedido = titS("PEDIDO");
    const double comissao = dmGlobal->CarregaNumero("coalesce(sum(vevalortotalcomissao), 0)", "AVEC8501",
                                                    "where numero_pedido = " + StrToSQL(pedido));
    if (comissao <= 0) {
        MostraAviso("Comissão não calculada!\rNenhum lançamento será efetuado", true);
        return;
    }
    QDate vencimento;
    if (!SelecionaData("Data Vencimento", "Informe a data de Vecimento:", vencimento) || !vencimento.isValid())
        MostraErro("Data informada inválida.");
    // The payable reuses the title's number, series and branch, with the seller's code as the
    // supplier. The date chosen goes in as the document date, while the issue date is today.
    ArgumentosDesdobraPagar a;
    a.filial = titS("CODIGO_FILIAL");
    a.documento = titS("NUMERO_DOCUMENTO");
    a.fornecedor = titS("CODIGO_VENDEDOR");
    a.tabela = titS("TVCODIGO");
    a.tipoDocumento = "D";
    a.dataDocumento = QDateTime(vencimento, QTime(0, 0));
    a.valor = comissao;
    a.situacao = " ";
    a.observacao = "Pagamento de comissão";
    a.emissao = titHoje();
    a.moeda = titS("MOMOEDA");
    a.serie = titS("CRSERIE");
    a.operacao = titS("OFCODIGO");
    // the payable and its audit row are kept together
    dmGlobal->UmaUnidade("SP_COMISSAO_RECEBER", [&] {
        ParteFinanceiro("DesdobraContasPagar").DesdobraContasPagar(a);
        dmGlobal->GravaLog(IbUserName, "Gerou Contas à Pagar de Comissão", "Vendedor:" + pedido, "ACPC6001",
                           QDate::currentDate(), QTime::currentTime());
    });
}

// The credit instalment of an over-payment, after the highest sequence of its document and customer in every
// branch; its sequence, or 0 when it could not be written.
int titParcelaCredito(double excesso, const ParcelaReceber& pago)
{
    // Starts from an empty instalment, so the seller, bank, order and history of the paid title
    // are not carried into the credit. Both its dates are today.
    ParcelaReceber p;
    p.cliente = pago.cliente;
    p.documento = pago.documento;
    p.serie = pago.serie;
    p.filial = pago.filial;
    p.tipoDocumento = "C";
    p.situacao = "C";
    p.valorDocumento = excesso;
    p.emissao = p.vencimento = titHoje();
    p.data10 = QDate::currentDate();
    p.operador = pago.operador;
    p.caixa = pago.caixa;
    p.documentoOriginal = pago.documentoOriginal;
    p.tipoPagamento = pago.tipoPagamento;
    // another station's credit of the same document, written a moment ago, refuses the sequence: the next one
    return ParteFinanceiro("InseriParcelaReceber")
        .InseriParcelaReceberNaSequencia(p, titSqlSequenciaCredito, {pago.documento, pago.cliente});
}

} // namespace

namespace receber {

// Picks the kind of write-off by comparing the paid value with the document value. Nothing paid
// offers a full settlement, more than the value asks what the excess is, and less asks whether the
// rest is a discount or stays open. The situation written is "*" for settled, "C" for credit and
// "P" for partly paid.
void CRBaixarTitulo()
{
    TraceScope t("TfmReceber.bbBaixarClick");
    db::Query& q = titR();
    if (titP("AV_BANDEIRA") == "S" && q.Active() && q.FieldByName("IDCODIGO").AsInteger() > 0)
        MostraAviso(
            "Não é possível baixar conta a receber vinculado a uma bandeira.\rBaixa deverá ser feita através do  controle de bandeiras",
            true);
    // CRBANCOOBRIGATORIO is one parameter with several modes: "S" demands a bank here, "O" can
    // change the amount paid below, and "G" offers the seller's commission at the end.
    if (titP("CRBANCOOBRIGATORIO") == "S" && q.Active() && titS("NUMERO_DO_BANCO").trimmed().isEmpty())
        MostraAviso("Não é possível baixar conta a receber sem banco!", true);
    if (!q.Active() || q.IsEmpty())
        return;
    tesouraria::EmEdicao(q);
    // Both values are read before any field is set, since the branches compare them and then
    // overwrite VALOR_PAGO or other fields.
    const double documento = titV("VALOR_DOCUMENTO");
    const double pago = titV("VALOR_PAGO");
    // Sets the two fields without posting, so each branch can add its own values and post once.
    const auto quita = [&] {
        titPoe("DATA_PAGAMENTO", titHoje());
        titPoe("SITUACAO_DOCUMENTO", "*");
    };
    if (pago == 0) {
        if (MostraPergunta("Deseja baixar este documento?", {"Sim", "Não"}) == "Sim") {
            const QString bordero = titS("CRBORDEROTIPO");
            // The net of the adjustments: a discount of 5, interest of 2, expenses of 1 and
            // returns of 10 give -12, so a title of 100 is settled at 88.
            const double acrescimos =
                -titV("VALOR_DESCONTO") + titV("VALOR_JUROS") + titV("CRVALORDESPESA") - titV("VALOR_DEVOLUCAO");
            double valor = documento + acrescimos;
            // For these two types the adjustments are left out and the title is settled at its
            // plain value, 100 in the same example. Otherwise, in mode "O", a PAG10 that differs
            // from the document value becomes the base: 90 with the same -12 gives 78.
            if (bordero == "S" || bordero == "D")
                valor = documento;
            else if (titP("CRBANCOOBRIGATORIO") == "O" && Trunc2Casas(titV("PAG10")) != Trunc2Casas(documento))
                valor = titV("PAG10") + acrescimos;
            titPoe("VALOR_PAGO", valor);
            quita();
            q.Post();
        }
    } else if (pago > documento) {
        const QString r = MostraPergunta("O valor Pago é crédito?", {"Sim", "Não", "Novo"});
        if (r == "Sim") {
            // The title itself becomes the credit, with its paid value left as it is.
            titPoe("SITUACAO_DOCUMENTO", "C");
            q.Post();
        } else if (r == "Não") {
            quita();
            // The excess is recorded as interest in place of what the field held: 120 paid on 100
            // gives 20.
            titPoe("VALOR_JUROS", pago - documento);
            q.Post();
        } else if (r == "Novo") {
            // With 120 paid on 100, the title is settled at 100 and a separate credit instalment
            // of 20 is written.
            const double excesso = pago - documento;
            // Copied before the row is changed and posted, so the credit is built from the title
            // as it was shown.
            ParcelaReceber titulo = titParcelaDoTitulo(titSequencia(), documento);
            titulo.tipoPagamento = q.FieldByName("IDCODIGO").AsInteger();
            quita();
            titPoe("VALOR_PAGO", documento);
            // the paid title and its credit are kept together: the excess is never lost
            int sequencia = 0;
            try {
                dmGlobal->UmaUnidade("SP_BAIXA_CREDITO", [&] {
                    q.Post();
                    sequencia = titParcelaCredito(excesso, titulo);
                    // Sequence 0 means that no credit was written; aborting leaves the unit and
                    // undoes the posted title with it.
                    if (sequencia == 0)
                        throw db::EAbort();   // the insertion has shown why
                });
            } catch (...) {
                // If the post had gone through before the unit was undone, the dataset would still
                // show a settled title that the database does not hold.
                titReabre(q);
                throw;
            }
            MostraAviso("Operação efetuada com sucesso!\rCrédito documento: " + titulo.documento + "/" +
                        QString::number(sequencia));
        }
    } else if (pago < documento) {
        if (MostraPergunta("O valor pago é menor que o valor do documento!\rDeseja lançar como desconto?",
                           {"Sim", "Não"}) == "Sim") {
            // With 80 paid on 100, the missing 20 becomes the discount and the title is settled.
            titPoe("VALOR_DESCONTO", documento - pago);
            quita();
        } else {
            // The payment date is set here as well, although the title keeps an open balance.
            titPoe("SITUACAO_DOCUMENTO", "P");
            titPoe("DATA_PAGAMENTO", titHoje());
        }
        q.Post();
    }
    // Offered after the branches above and outside their unit, whichever of them ran. A title
    // without a seller is never asked about.
    if (titP("CRBANCOOBRIGATORIO") == "G" && !titS("CODIGO_VENDEDOR").trimmed().isEmpty() &&
        MostraPergunta("Deseja gerar contas a pagar da comissão do Vendedor?", {"Sim", "Não"}) == "Sim")
        titComissaoVendedor();
}

// Adds n instalments after the highest stored sequence, each with the full value of the title and
// not a share of it: a title of 100 with n = 3 gets three more of 100. Returns the number
// generated, or 0 when the question is answered with no. The caller may pass an empty salvar when
// there is nothing to store first.
int CRGerarMultiplasParcelas(const Salvar& salvar)
{
    TraceScope t("TfmReceber.CRGerarMultiplasParcelas");
    db::Query& q = titR();
    if (titS("NUMERO_DOCUMENTO").trimmed().isEmpty())
        MostraErro("Informe o Número do Documento.");
    if (titS("CODIGO_CLIENTE").trimmed().isEmpty())
        MostraErro("Informe o Cliente.");
    if (titV("VALOR_DOCUMENTO") <= 0)
        MostraErro("Informe o Valor do Documento.");
    if (q.FieldByName("DATA_EMISSAO").IsNull())
        MostraErro("Informe a Data de Emissão do Documento.");
    if (q.FieldByName("DATA_VENCIMENTO").IsNull())
        MostraErro("Informe a Data de Vencimento do Documento.");
    if (MostraPergunta("Deseja Gerar Múltiplas Parcelas?", {"Sim", "Não"}) != "Sim")
        return 0;
    int n = 0;
    try {
        // Runs before the sequences are read from the table, so that a title stored by it is
        // counted among them.
        if (salvar)
            salvar();
        int dias = 0;
        // A cancelled prompt sets both numbers to zero, so it ends in the same refusal as an
        // interval below one day.
        if (!Seleciona2Inteiros("Geração de Múltiplas Parcelas", "Informe a quantidade de Parcelas",
                                "Informe o número de dias entre parcelas", n, dias))
            n = dias = 0;
        if (dias < 1)
            MostraAviso("Valor de dias entre as parcerlas deve ser MAIOR que ZERO.", true);
        const QString cliente = titS("CODIGO_CLIENTE"), documento = titS("NUMERO_DOCUMENTO"),
                      filial = titS("CODIGO_FILIAL");
        const QString chave = " where CODIGO_CLIENTE = " + StrToSQL(cliente) + "\n and NUMERO_DOCUMENTO = " +
                              StrToSQL(documento) + "\n and CODIGO_FILIAL = " + StrToSQL(filial);
        const int m = dmGlobal->CarregaNumeroInteiro("max(SEQUENCIA)", "ACRC5001", chave);
        // For these companies n is the total wanted, not the number to add: 5 asked for with 2
        // stored adds 3.
        if (titP("UGESPECIFICOEMPRESA").startsWith("56"))
            n -= dmGlobal->CarregaNumeroInteiro("count(SEQUENCIA)", "ACRC5001", chave);
        // Asking for 2 with 3 stored gives -1, which becomes 0, so the loop does not run and the
        // closing message says that nothing was generated.
        n = std::max(n, 0);
        const double valor = titV("VALOR_DOCUMENTO");
        // The forecast adds interest and takes off discount and returns, while the instalment
        // keeps the plain document value: 100 with 10, 5 and 2 is forecast as 103.
        const double previsto = valor + titV("VALOR_JUROS") - titV("VALOR_DESCONTO") - titV("VALOR_DEVOLUCAO");
        // The first new date is one interval after the title's own. Due on 10/01 with 30 days, the
        // next falls on 09/02; intervals are counted in days, so the day of the month can shift.
        QDateTime vencimento = q.FieldByName("DATA_VENCIMENTO").AsDateTime().addDays(dias);
        // One instalment is built and reused; only its sequence and due date change inside the
        // loop.
        ParcelaReceber p = titParcelaDoTitulo(0, valor);
        p.emissao = titHoje();
        p.obs10 = titS("OBS10");
        const bool previsao = titP("CXPREVISAOCONTACAD") == "S" || titP("CXPREVISAOCONTACAD") == "R";
        TdmFinanceiro& fin = ParteFinanceiro("InseriParcelaReceber");
        // The instalments and their forecasts share one unit, so an exception halfway does not
        // leave a partial series.
        dmGlobal->UmaUnidade("SP_MULTIPLAS_PARCELAS", [&] {
            for (int k = 1; k <= n; ++k) {
                p.sequencia = m + k;
                p.vencimento = vencimento;
                fin.InseriParcelaReceber(p);
                vencimento = vencimento.addDays(dias);
                // The forecast is written right after its instalment and refers to it by the same
                // sequence, m + k.
                if (previsao) {
                    PrevisaoTitulo prev;
                    prev.documento = documento;
                    prev.serie = p.serie;
                    prev.emitente = cliente;
                    prev.filial = filial;
                    prev.tipo = "R";
                    prev.operacao = p.operacao;
                    prev.sequenciaReceber = m + k;
                    prev.valor = previsto;
                    fin.AtualizaCXPrevCadastroConta(prev, q);
                }
            }
        });
        // The dataset was read before the inserts, so the document is loaded again for this
        // branch.
        fin.CarregaParcelasReceber(cliente, documento, titCondicaoFilial(filial));
        q.First();
        if (n < 1)
            MostraAviso("Nenhuma parcela a ser gerada.");
        else
            MostraAviso(QString::number(n) + " parcelas geradas com sucesso.");
    } catch (const db::EAbort&) {
        // An abort goes on to the caller unchanged, without the failure message used for other
        // errors.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmReceber.CRGerarMultiplasParcelas", e);
        MostraErro("Falha ao gerar parcelas.\r" + TratarExcecao(e));
    }
    return n;
}

// Divides what is left of a title after a partial payment into n equal instalments, numbered after
// the highest one stored. For 100 with 40 paid and n = 3, each is worth 20. The questions, due
// dates included, come before the unit that changes the title and inserts the instalments, and the
// settlement of the title waits for the commit.
void CRGerarParcelasSaldo()
{
    TraceScope t("TfmReceber.bbGerarSaldoClick");
    db::Query& q = titR();
    const bool comSaldo = MostraPergunta("Gerar parcela com saldo?", {"Sim", "Não"}) == "Sim";
    double pago = 0;
    if (!SelecionaValorNumerico("Pagamento Parcial", "Informe o valor pago para abater do novo parcelamento:", pago))
        return;
    // The payment must be below the title's value, because an equal one leaves no balance to
    // divide.
    if (titV("VALOR_DOCUMENTO") <= pago)
        MostraErro("Valor inválido para pagamento parcial.");
    int n = 0;
    if (!SelecionaValorInteiro("Pagamento Parcial",
                               "Informe a quantidade de vezes que será parcelado o valor restante:", n))
        return;
    // refused before the title changes: no instalment could carry the balance
    if (n < 1)
        MostraErro("Quantidade de parcelas inválida.");
    // The check on n above also keeps this division from having a zero divisor.
    const double parcela = (titV("VALOR_DOCUMENTO") - pago) / n;
    const QString documento = titS("NUMERO_DOCUMENTO"), cliente = titS("CODIGO_CLIENTE"), filial = titS("CODIGO_FILIAL");
    const int m = dmGlobal->MaximoDado("SEQUENCIA", "ACRC5001", "numero_documento", documento,
                                       " and codigo_cliente = " + StrToSQL(cliente) +
                                           " and codigo_filial = " + StrToSQL(filial));
    // the due dates are asked before anything is written
    const QDateTime vencimentoTitulo = q.FieldByName("DATA_VENCIMENTO").AsDateTime();
    std::vector<QDateTime> vencimentos;
    QDate anterior;
    for (int k = 1; k <= n; ++k) {
        const QString numero = QString::number(m + k);
        // Each prompt proposes the last date accepted. A cancelled one uses the title's own due
        // date and leaves the proposal alone. Either way one date is added, so the index k - 1 in
        // the unit below always has an entry.
        QDate data = anterior;
        if (SelecionaData("Parcela " + numero, "Informe a data de vencimento para a parcela " + numero + ":", data) &&
            data.isValid()) {
            vencimentos.push_back(QDateTime(data, QTime(0, 0)));
            anterior = data;
        } else {
            vencimentos.push_back(vencimentoTitulo);
        }
    }
    // Built before the title is changed, so the instalments start from its original data.
    ParcelaReceber p = titParcelaDoTitulo(0, parcela);
    p.emissao = q.FieldByName("DATA_EMISSAO").AsDateTime();
    // Kept in locals because the deferred settlement and the final Locate run after the row has
    // been posted and the dataset may have moved.
    const int sequencia = titSequencia();
    const QVariant chave = q.FieldByName("SEQUENCIA").AsVariant();
    // the reduced title and the instalments of its balance are kept together; the cash package settles the
    // title once they are
    try {
        dmGlobal->UmaUnidade("SP_PARCELAS_SALDO", [&] {
            tesouraria::EmEdicao(q);
            const QString obs = titS("OBS10");
            titPoe("OBS10", obs.trimmed().isEmpty() ? QString("Pagamento Parcial") : obs + " / Pagamento Parcial");
            // Answering no to the first question cuts the title to the amount paid, 40 in a title
            // of 100; answering yes leaves its value whole.
            if (!comSaldo)
                titPoe("VALOR_DOCUMENTO", pago);
            q.Post();
            for (int k = 1; k <= n; ++k) {
                p.sequencia = m + k;
                p.vencimento = vencimentos[size_t(k - 1)];
                // One refused instalment aborts the unit, so the title is not reduced without the
                // full set that carries its balance.
                if (!ParteFinanceiro("InseriParcelaReceber").InseriParcelaReceber(p))
                    throw db::EAbort();   // the insertion has shown why
            }
            // Captures by value, since it runs after the commit, when the enclosing block has
            // ended.
            dmGlobal->AposConfirmar([=] {
                siblings::Call("Mor3Cxa70", "BaixarContasReceber",
                               QVariantList{documento, sequencia, cliente, pago, QDateTime::currentDateTime(), filial, 0,
                                            0, 0, 0, 1});
            });
        });
    } catch (...) {
        titReabre(q);
        throw;
    }
    // The settlement is made outside this dataset, so the rows are read again and the title found
    // by its sequence.
    q.Close();
    q.Open();
    q.Locate("SEQUENCIA", chave);
}

// Creates a new document and its instalments from a due-date table, without using the title shown.
// A cancelled prompt returns before anything is written, and the free number is looked up only
// after the last prompt, so a cancel does not get that far.
void CRDesdobraNovoDocumento()
{
    TraceScope t("TfmReceber.F6");
    QDate emissao = QDate::currentDate();
    if (!SelecionaData("Informe a data de emissão", "Informe a data de emissão que deve assumir o novo documento:",
                       emissao) || !emissao.isValid())
        return;
    QString nome, cliente, tipo;
    if (!SelecionaCliente(nome, cliente, tipo, false))
        return;
    QString tabela, r2, r3;
    if (!SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "Codigo"))
        return;
    double valor = 0;
    if (!SelecionaValorNumerico("Informe o valor para parcelamento", "Informe o valor para parcelamento", valor))
        return;
    const QString documento =
        dmGlobal->CodigoCadastralDisponivel("NUMERO_DOCUMENTO", "ACRC5001", "000000", 999999, {}, false);
    // The new document takes the branch of the company parameters, not that of the title on
    // screen.
    const QString filial = titP("CODIGO");
    ArgumentosDesdobra a;
    a.valor = valor;
    a.tabela = tabela;
    a.documento = documento;
    a.cliente = cliente;
    a.dataDocumento = QDateTime(emissao, QTime(0, 0));
    a.perguntar = true;
    // Nothing has been paid on a new document, so the value to divide and the document total are
    // the same.
    a.totalDocumento = valor;
    a.filial = filial;
    TdmFinanceiro& fin = ParteFinanceiro("DesdobraContasReceber");
    fin.DesdobraContasReceber(a);
    fin.CarregaParcelasReceber(cliente, documento, titCondicaoFilial(filial));
    MostraAviso("Operação efetuada com sucesso!");
}

// Corrects the title by the ratio of two monthly index values of its currency. An index of 100 in
// the due month and 110 in the later month turns 1000 into 1100. The new value is shown first and
// written only when confirmed.
void CalculaIGPM(const QDate& referencia)
{
    TraceScope t("TfmReceber.CalculaIGPM");
    if (MostraPergunta("Deseja calcular correção pela moeda?", {"Sim", "Não"}) != "Sim")
        return;
    db::Query& q = titR();
    try {
        dmGlobal->SalvarAlteracoes(q);
        if (titS("NUMERO_DOCUMENTO").trimmed().isEmpty() || q.FieldByName("DATA_VENCIMENTO").IsNull())
            return;
        // An invalid reference date stands for today.
        const QDate r = referencia.isValid() ? referencia : QDate::currentDate();
        const QString moeda = titS("MOMOEDA");
        // Gives 0 for a month without a row. The shared quTmp is closed before returning, so the
        // two calls can follow each other.
        const auto media = [&](const QDate& mes) {
            db::Query& m = dmGlobal->quTmp;
            m.Close();
            m.SetSQLText(titSqlMedia);
            m.ParamByName("MOEDA").SetAsString(moeda);
            m.ParamByName("ANO_MES").SetAsString(mes.toString("yyyyMM"));
            m.Open();
            const double v = m.IsEmpty() ? 0 : m.Fields(0).AsFloat();
            m.Close();
            return v;
        };
        const double m1 = media(q.FieldByName("DATA_VENCIMENTO").AsDate());
        // Goes back thirty days, not one calendar month: a reference of 15/05 uses month 04, while
        // 31/03 goes back to 01/03 and still uses month 03.
        const double m2 = media(r.addDays(-30));
        // Without an index for the due month there is no ratio to apply, and m1 is the divisor
        // below.
        if (m1 <= 0)
            return;
        // the value moved by the index: unchanged when the index did not change
        const double novo = titV("VALOR_DOCUMENTO") * m2 / m1;
        if (MostraPergunta("O valor atualizado do documento é R$ " + db::FormatFloat("###,###,###,###,##0.00", novo) +
                               "\r" + "Tem certeza de que deseja salvar?",
                           {"Sim", "Não"}) != "Sim")
            return;
        tesouraria::EmEdicao(q);
        titPoe("VALOR_DOCUMENTO", novo);
        q.Post();
    } catch (const db::EAbort&) {
        MostraErro("Não Foi Possível Calcular IGPM.");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmReceber.CalculaIGPM", e);
        MostraErro("Não Foi Possível Calcular IGPM.");
    }
}

// Recalculates the title from the invoice total in PAG10 and the tax rules of its operation. The
// total returned goes to VALOR_DOCUMENTO and the sum of the taxes to OUTROS. There is no post
// here: the row stays in edit, and the new values are stored only when it is posted later.
void CalcularImpostoCFOPContas()
{
    TraceScope t("TfmReceber.CalcularImpostoCFOPContas");
    db::Query& q = titR();
    const double total = titV("PAG10");
    if (total == 0)
        MostraAviso("Valor Total da N.F. não informado.", true);
    const QString operacao = titS("OFCODIGO");
    db::Query& o = dmGlobal->quTmp;
    o.Close();
    o.SetSQLText(titSqlOperacao);
    o.ParamByName("COD_OP").SetAsString(operacao);
    o.Open();
    // The rules are copied to locals and the shared quTmp closed before the fiscal module is
    // called.
    const double icms = o.FieldByName("ICMS").AsFloat(), percentual = o.FieldByName("PERC_CALC").AsFloat();
    const QString baseIPI = o.FieldByName("BASE_CALC_IPI").AsString(), assume = o.FieldByName("ASSUME_ICMS_SN").AsString();
    o.Close();
    TdmFiscal& fiscal = *dmFiscal();
    double valorICMS = 0, baseICMS = 0;
    fiscal.VerificaBCIeICMSPelaOperacao(assume, baseIPI, valorICMS, baseICMS, icms, percentual, total, 0, 0, 0, 0, 0,
                                        operacao);
    // Carries the input values into the calculation and the results out of it: the total and the
    // individual taxes are read from v after the call.
    impostos::EntradaImpostoOperacao v;
    v.v.rTotal = total;
    v.rICMS = icms;
    v.rDescontoGeral = titV("VALOR_DESCONTO");
    v.rTotalProdutos = total;
    fiscal.CalculoImpostoPelaOperacao(titS("CODIGO_FILIAL"), operacao, titS("NUMERO_DOCUMENTO"), titS("CRSERIE"),
                                      titS("CODIGO_CLIENTE"), v);
    const double outros = valorICMS + v.v.rISSQN + v.v.rCOFINS + v.v.rCSLL + v.v.rPIS + v.v.rINSS + v.v.rIRRF +
                          v.v.rFunrural + v.rValorICMS + v.rValorIPI + v.rValorSubst;
    tesouraria::EmEdicao(q);
    titPoe("VALOR_DOCUMENTO", v.v.rTotal);
    titPoe("OUTROS", outros);
    MostraAviso("Operação efetuada com sucesso!");
}

// Adds up slots PAG1 to PAG9 into the paid value and posts the row. PAG10 is left out because it
// is not a payment slot; the tax calculation above reads the invoice total from it. Returns false
// for a title already settled, whose row is then left untouched, and true once the row is posted,
// whether or not the user chose to settle it.
bool CRCalculaTotalPagoParcial()
{
    TraceScope t("TfmReceberParcelamento.bbOkClick");
    db::Query& q = titR();
    if (titS("SITUACAO_DOCUMENTO") == "*") {
        MostraAviso("O documento já está pago totalmente, não serão efetuados cálculos.");
        return false;
    }
    try {
        double total = 0;
        QDateTime ultima = QDateTime::currentDateTime();
        for (int n = 1; n <= 9; ++n) {
            const double v = q.FieldByName(QString("PAG%1").arg(n)).AsFloat();
            // Empty slots affect neither the total nor the date. With PAG1 = 50, PAG2 = 0 and PAG3
            // = 30 the total is 80 and the date is DATA3, so the highest filled slot decides, not
            // the latest date.
            if (v == 0)
                continue;
            total += v;
            ultima = q.FieldByName(QString("DATA%1").arg(n)).AsDateTime();
        }
        tesouraria::EmEdicao(q);
        // Without a positive total the situation, paid value and payment date keep what they had.
        if (total > 0) {
            titPoe("SITUACAO_DOCUMENTO", "P");
            titPoe("VALOR_PAGO", total);
            // A last filled slot without a valid date clears the payment date.
            q.FieldByName("DATA_PAGAMENTO").SetValue(ultima.isValid() ? QVariant(ultima) : QVariant());
        }
        // Compares the row's own paid value, which may have been there before if the slots are
        // empty. A yes replaces the "P" set above with "*".
        if (titV("VALOR_DOCUMENTO") <= titV("VALOR_PAGO") &&
            MostraPergunta("Total pago parcialmente é igual ao valor total do documento.\rDeseja quitar pagamento?",
                           {"Sim", "Não"}) == "Sim")
            titPoe("SITUACAO_DOCUMENTO", "*");
        q.Post();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Não foi possível calcular total pago. " + TratarExcecao(e));
    }
    return true;
}

// Only computes and writes nothing. The fine needs the financial module, so without it the
// estimate is the interest alone. The amount already paid is passed to the interest calculation
// but not to the fine, which is given the whole value.
double CRJurosEstimado(const QDate& referencia, const QDate& vencimento, double valor, double pago,
                       const QString& situacao)
{
    double multa = 0;
    if (TdmFinanceiro* fin = dmFinanceiro())
        multa = fin->RetornaContaReceberMulta(referencia, vencimento, valor, situacao);
    return RetornaContaReceberJuros(referencia, vencimento, valor, pago, situacao) + multa;
}

} // namespace receber
