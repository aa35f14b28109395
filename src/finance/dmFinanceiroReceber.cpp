// Receivable titles: the record's dataset with its balance and display handlers, its loader, the instalment
// insertion (and the paid variant of the sibling packages), and the down payments of a sales order.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uTraceAtivo.h"
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>
#include <exception>

using namespace financeiro;

namespace {

// Left outer joins keep a title in the result when its client, table, branch, bank or operation
// has no matching row; those joined columns then come back null. CriaReceber and
// CarregaParcelasReceber both use this list, and their conditions rely on the alias Rec.
const QStringList juncoesReceber{
    "from ACRC5001 Rec",
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = Rec.CODIGO_CLIENTE",
    "left outer join AFVT0101 tab on tab.CODIGO = Rec.TVCODIGO",
    "left outer join EA emp on emp.CODIGO = Rec.CODIGO_FILIAL",
    "left outer join AUGC0901 bco on bco.CODIGO_BANCO = Rec.NUMERO_DO_BANCO",
    "left outer join AFVC0901 ope on ope.COD_OP = Rec.OFCODIGO"};

// built once: every load of the titles starts with it
const QString& SelecaoReceber()
{
    // A local static is built at the first call, so CamposReceber() is not run while the program's
    // globals are still being initialised.
    static const QString selecao = "Select Rec.*, " + ColunasJuntadas(CamposReceber()).join(", ");
    return selecao;
}

// The columns InseriParcelaReceber names, in its statement's order, and their values from the arguments.
const QStringList colunasParcela{
    "CODIGO_CLIENTE", "NUMERO_DOCUMENTO", "SEQUENCIA", "CODIGO_FILIAL", "VALOR_DOCUMENTO", "DATA_EMISSAO",
    "DATA_VENCIMENTO", "VALOR_PAGO", "TIPO_DOCUMENTO", "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JUROS",
    "DATA_PAGAMENTO", "SITUACAO_DOCUMENTO", "CODIGO_VENDEDOR", "HISTORICO", "CODIGO_PORTADOR_BANCO", "PEDIDO",
    "BONIFICACAO", "REP", "OUTROS", "NUMERO_DO_BANCO", "OBSERVACAO",
    "DATA1", "DATA2", "DATA3", "DATA4", "DATA5", "DATA6", "DATA7", "DATA8", "DATA9", "DATA10",
    "PAG1", "PAG2", "PAG3", "PAG4", "PAG5", "PAG6", "PAG7", "PAG8", "PAG9", "PAG10",
    "OBS1", "OBS2", "OBS3", "OBS4", "OBS5", "OBS6", "OBS7", "OBS8", "OBS9", "OBS10",
    "OFCODIGO", "CROPERADOR", "CRCAIXA", "AOCODIGO", "CRVENCIMENTOORIGINAL", "CRORIGEM", "CRSERIE", "UGMODIFICADO",
    "CRDOCUMENTOORIGINAL", "IDCODIGO", "PCCODIGODEBITO", "PCCODIGOCREDITO", "TVCODIGO", "CRTEFOBSERVACAO",
    "AGCODIGO"};

// The paid variant names DATA_PAGAMENTO with its value and lacks the two accounts, the table and AGCODIGO.
QStringList ColunasParcelaPaga()
{
    // Removing names from a copy keeps the order of the remaining ones. The result must go to both
    // Insercao and ValoresParcela, since values are matched to columns by position.
    QStringList c = colunasParcela;
    for (const char* fora : {"PCCODIGODEBITO", "PCCODIGOCREDITO", "TVCODIGO", "AGCODIGO"})
        c.removeAll(QString::fromLatin1(fora));
    return c;
}

// Each column gets a parameter of its own name: {"PEDIDO", "REP"} gives "insert into ACRC5001
// (PEDIDO, REP)" and "values (:PEDIDO, :REP)". The names go into the text as they are, so they
// must come from the constant lists above.
QString Insercao(const QStringList& colunas)
{
    QStringList p;
    for (const QString& c : colunas)
        p << ":" + c;
    return "insert into ACRC5001 (" + colunas.join(", ") + ")\nvalues (" + p.join(", ") + ")";
}

// The values of one title, by column; `arredondar` rounds arguments 14 to 21 to the cent.
QVariantList ValoresParcela(const ParcelaReceber& p, const QStringList& colunas, bool arredondar,
                            const QDateTime& pagamento, int tamanhoHistorico)
{
    // With `arredondar` false the amounts pass through unchanged, which is what the paid variant
    // asks for.
    auto cent = [arredondar](double v) { return arredondar ? Arredonda2Monetario(v) : v; };
    QVariantList r;
    // Each pass appends exactly one value, with a null for a column no branch knows, so the list
    // stays as long as `colunas`. Dates that are not valid become null, and several texts are cut
    // to a fixed length, such as two characters for the series and five for the operation.
    for (const QString& c : colunas) {
        // The order of the tests matters. DATA_EMISSAO, DATA_VENCIMENTO, DATA_PAGAMENTO, DATA10,
        // OBSERVACAO, OBS10 and PAG10 must be matched by full name before the prefix tests for
        // DATA, OBS and PAG, which would otherwise write null or 0 for them. A new column starting
        // with one of these prefixes needs its own branch above those tests. CRVENCIMENTOORIGINAL
        // takes the same due date as DATA_VENCIMENTO, so both are equal on insertion.
        if (c == "CODIGO_CLIENTE") r << p.cliente;
        else if (c == "NUMERO_DOCUMENTO") r << p.documento;
        else if (c == "SEQUENCIA") r << double(p.sequencia);
        else if (c == "CODIGO_FILIAL") r << p.filial;
        else if (c == "VALOR_DOCUMENTO") r << cent(p.valorDocumento);
        else if (c == "DATA_EMISSAO") r << (p.emissao.isValid() ? QVariant(p.emissao) : QVariant());
        else if (c == "DATA_VENCIMENTO" || c == "CRVENCIMENTOORIGINAL")
            r << (p.vencimento.isValid() ? QVariant(p.vencimento) : QVariant());
        else if (c == "VALOR_PAGO") r << cent(p.valorPago);
        else if (c == "TIPO_DOCUMENTO") r << p.tipoDocumento.left(2);
        else if (c == "VALOR_DESCONTO") r << cent(p.desconto);
        else if (c == "VALOR_DEVOLUCAO") r << cent(p.devolucao);
        else if (c == "VALOR_JUROS") r << cent(p.juros);
        else if (c == "DATA_PAGAMENTO") r << (pagamento.isValid() ? QVariant(pagamento) : QVariant());
        else if (c == "SITUACAO_DOCUMENTO") r << p.situacao;
        else if (c == "CODIGO_VENDEDOR") r << p.vendedor;
        else if (c == "HISTORICO") r << p.historico.left(tamanhoHistorico);
        else if (c == "CODIGO_PORTADOR_BANCO") r << p.portadorBanco.left(3);
        else if (c == "PEDIDO") r << p.pedido;
        else if (c == "BONIFICACAO") r << cent(p.bonificacao);
        else if (c == "REP") r << cent(p.representante);
        else if (c == "OUTROS") r << cent(p.outros);
        else if (c == "NUMERO_DO_BANCO") r << p.banco;
        else if (c == "OBSERVACAO") r << p.observacao;
        else if (c == "DATA10") r << (p.data10.isValid() ? QVariant(QDateTime(p.data10, QTime(0, 0))) : QVariant());
        else if (c == "PAG10") r << p.pag10;
        else if (c == "OBS10") r << p.obs10;
        else if (c.startsWith("DATA") || c.startsWith("OBS")) r << QVariant();   // slots 1 to 9 stay empty
        else if (c.startsWith("PAG")) r << 0.0;
        else if (c == "OFCODIGO") r << p.operacao.left(5);
        else if (c == "CROPERADOR") r << p.operador.left(5);
        else if (c == "CRCAIXA") r << p.caixa.left(2);
        else if (c == "AOCODIGO") r << p.ordemServico;
        else if (c == "CRORIGEM") r << p.origem.left(1);
        else if (c == "CRSERIE") r << p.serie.left(2);
        else if (c == "UGMODIFICADO") r << QDateTime::currentDateTime();
        else if (c == "CRDOCUMENTOORIGINAL") r << p.documentoOriginal;
        else if (c == "IDCODIGO") r << p.tipoPagamento;
        else if (c == "PCCODIGODEBITO") r << p.contaDebito;
        else if (c == "PCCODIGOCREDITO") r << p.contaCredito;
        else if (c == "TVCODIGO") r << p.tabelaVencimento;
        else if (c == "CRTEFOBSERVACAO") r << p.observacaoTef;
        else if (c == "AGCODIGO") r << p.agCodigo;
        else r << QVariant();
    }
    return r;
}

// "Não foi possível inserir no Contas a Receber." with the title's key and the translated failure.
QString FalhaParcela(const ParcelaReceber& p, const std::exception& e)
{
    return "Não foi possível inserir no Contas a Receber.\r Documento: " + p.documento + "\r" + " Seq:" +
           QString::number(p.sequencia) + "\r" + " Cliente:" + p.cliente + "\r" + " Filial: " + p.filial + "\r" + "\r" +
           TratarExcecao(e);
}

} // namespace

// ---------------------------------------------------------------- the datasets
void TdmFinanceiro::CriaReceber()
{
    // The dataset gets two forms of the select: one bound to a client and document, and one
    // without a where clause, passed with the table, its four key columns and the alias.
    MontaDataSet(dm_, quReceber, usReceber,
                 {QStringList{SelecaoReceber()} + juncoesReceber +
                      QStringList{"where Rec.CODIGO_CLIENTE = :cli and Rec.NUMERO_DOCUMENTO = :doc"},
                  CamposReceber(), "ACRC5001", {"CODIGO_CLIENTE", "NUMERO_DOCUMENTO", "SEQUENCIA", "CODIGO_FILIAL"},
                  (QStringList{SelecaoReceber()} + juncoesReceber).join('\n'), "Rec"});
    // The handler already present after MontaDataSet is kept by value and called after ours, so it
    // sees the dataset once quReceberBeforeOpen has adjusted it. Assigning BeforeOpen without this
    // copy would drop it.
    const auto trace = quReceber.BeforeOpen;
    quReceber.BeforeOpen = [this, trace](db::DataSet& ds) {
        quReceberBeforeOpen(ds);
        if (trace)
            trace(ds);
    };
    quReceber.OnCalcFields = [this](db::DataSet& ds) { quReceberCalcFields(ds); };
    // Only the displayed text changes: 5 March 2024 shows as 05/03/24, and a null or invalid date
    // shows as empty text.
    quReceber.FieldByName("CRVENCIMENTOORIGINAL").OnGetText = [](db::Field& f, QString& texto, bool) {
        const QDateTime d = f.IsNull() ? QDateTime() : f.AsDateTime();
        texto = d.isValid() ? d.toString("dd/MM/yy") : QString();
    };

    MontaDataSet(dm_, quRecEnt, usRecEnt, {{"select * from ACRC50CREN"}, CamposRecEnt(), "ACRC50CREN", {"CRENCODIGO"}});
    quRecEnt.OnNewRecord = [this](db::DataSet& ds) { quRecEntNewRecord(ds); };
    quRecEnt.BeforePost = [this](db::DataSet& ds) { quRecEntBeforePost(ds); };
    quRecEnt.AfterPost = [this](db::DataSet& ds) { quRecEntAfterPost(ds); };
    quRecEnt.AfterOpen = [this](db::DataSet& ds) { quRecEntAfterOpen(ds); };
    // On an empty table max() returns null, which toInt() reads as 0, so the first code is 1.
    NumeraNaChave(quRecEnt, "CRENCODIGO", [this] {
        return Valor(dm_, "select max(CRENCODIGO) from ACRC50CREN").toInt() + 1;
    });
}

// ---------------------------------------------------------------- balance, days, open
void TdmFinanceiro::quReceberCalcFields(db::DataSet& ds)
{
    // Paid, discounted and returned amounts reduce the balance and interest raises it: 100 - 30 -
    // 5 - 0 + 2 gives 67. A CRVALORDESPESA of 10 makes it 77, unless the company parameter
    // CXESTORNO is "D", which leaves the expense out.
    auto v = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
    double saldo = v("VALOR_DOCUMENTO") - v("VALOR_PAGO") - v("VALOR_DESCONTO") - v("VALOR_DEVOLUCAO") + v("VALOR_JUROS");
    if (dm_.ParamEmpresa("CXESTORNO") != "D")
        saldo += v("CRVALORDESPESA");
    ds.FieldByName("CalcSaldo").SetAsFloat(Arredonda2Monetario(saldo));
    const db::Field& emissao = ds.FieldByName("DATA_EMISSAO");
    const db::Field& vencimento = ds.FieldByName("DATA_VENCIMENTO");
    // Without both dates there is no term to count, so Dias is cleared instead of showing 0.
    if (emissao.IsNull() || vencimento.IsNull()) {
        ds.FieldByName("Dias").Clear();
        return;
    }
    // Milliseconds are divided by those of a day and the fraction is cut toward zero: 36 hours
    // gives 1 and 12 hours gives 0. A due date before the issue date gives a negative count.
    const double dias = double(emissao.AsDateTime().msecsTo(vencimento.AsDateTime())) / 86400000.0;
    ds.FieldByName("Dias").SetAsInteger(int(std::trunc(dias)));
}

// Runs on each open of quReceber, including the one in CarregaParcelasReceber. The masks are set
// in every case; the filter below is added only under its own conditions.
void TdmFinanceiro::quReceberBeforeOpen(db::DataSet& ds)
{
    dm_.SetaMascaraFieldSemDisplay(ds);
    try {
        // The narrowing applies only when the parameter is "S" and the active window is fmSaida;
        // from other windows the select opens as its caller built it.
        if (dm_.ParamEmpresa("NFVIOLACAOCHAVE") != "S" || NomeJanelaAtiva() != "fmSaida")
            return;
        // The tests run left to right, so the null and closed checks must come before the reads of
        // the record and of MECAIXA.
        db::DataSet* mov = dm_.DataSetPorNome("quMov");
        if (!mov || !mov->Active() || mov->IsEmpty() || !Preenchido(mov->FieldByName("MECAIXA").AsString()))
            return;
        // the exit document being typed: only its own titles of its cash box and series
        const QString documento = Codigo6(mov->FieldByName("DOCUMENTO").AsLargeInt());
        const QString condicao = "Rec.CODIGO_CLIENTE = " + StrToSQL(mov->FieldByName("COD_CLI").AsString()) +
                                 " and Rec.NUMERO_DOCUMENTO = " + StrToSQL(documento) +
                                 " and Rec.crCaixa = " + StrToSQL(mov->FieldByName("MECAIXA").AsString()) +
                                 " and Rec.crSerie = " + StrToSQL(mov->FieldByName("SERIE_DOC").AsString()) +
                                 " and Rec.CODIGO_FILIAL = " + StrToSQL(mov->FieldByName("LOCAL_DOC").AsString());
        // The old filter is cleared first, so that conditions of a previously typed document do
        // not remain beside the new ones.
        TdmGlobal::LimpaFiltro(quReceber);
        TdmGlobal::AlocaFiltro(condicao, quReceber);
    } catch (const std::exception& e) {
        TratarExcecaoBanco(ds.Name + "BeforeOpen", e);
    }
}

// Closes the dataset, rebuilds its select for one client plus a document or an order, binds the
// values and opens it. `condicao` is appended as SQL text after the where clause, so it must bring
// its own leading "and".
void TdmFinanceiro::CarregaParcelasReceber(const QString& cliente, const QString& documento, const QString& condicao,
                                           const QString& pedido)
{
    TraceScope t("[TdmGlobal.CarregaParcelasReceber]");
    quReceber.Close();
    QStringList sql = QStringList{SelecaoReceber()} + juncoesReceber;
    // bound, so that one shape of the load is prepared once
    sql << "where Rec.codigo_cliente  = :CLI";
    // The order replaces the document number only when it is filled and CROPCAO is "C"; otherwise
    // `pedido` is ignored.
    const bool porPedido = Preenchido(pedido) && dm_.ParamEmpresa("CROPCAO") == "C";
    sql << (porPedido ? " and Rec.pedido = :PED" : " and Rec.numero_documento = :DOC");
    if (Preenchido(condicao))
        sql << condicao;
    // The text must be set before the values are bound, because it decides which parameters exist:
    // PED or DOC, not both.
    quReceber.SQL = sql;
    quReceber.ParamByName("CLI").SetValue(cliente);
    if (porPedido)
        quReceber.ParamByName("PED").SetValue(pedido);
    else
        quReceber.ParamByName("DOC").SetValue(documento);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Carregar Parcelas Receber", quReceber.SQLText(), false, "Confirmação");
    // The text with its values is built only while tracing is active.
    if (TraceAtivo())
        t(TextoComValores(quReceber));
    try {
        // EAbort is caught ahead of std::exception and passed on to the caller without a message.
        // Other failures are logged with the statement and shown to the user.
        quReceber.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("dmGlobal.CarregaParcelasReceber", e, quReceber.SQLText());
        dm_.MostraErro("Não foi possível abrir contas à receber.\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- instalment insertion
void TdmFinanceiro::InsereParcela(const ParcelaReceber& p)
{
    // Works on the shared dm_.quExec and neither commits nor catches; both callers do that. The
    // empty payment date leaves DATA_PAGAMENTO null, and the history is cut to one character.
    db::Query& q = dm_.quExec;
    Prepara(q, Insercao(colunasParcela), ValoresParcela(p, colunasParcela, true, {}, 1));
    // Logged before execution, so a statement that fails is in the log as well.
    Log("[TdmGlobal.InseriParcelaReceber]", TextoComValores(q));
    q.ExecSQL();
    q.Close();
}

// Inserts with the sequence given in `p`, commits, then makes the cash entry for a title born
// paid. The result speaks of the title alone: it is still true when LancaParcelaPaga catches a
// failure.
bool TdmFinanceiro::InseriParcelaReceber(const ParcelaReceber& p)
{
    TraceScope t("[TdmGlobal.InseriParcelaReceber]");
    bool inserido = false;
    db::Query& q = dm_.quExec;
    try {
        InsereParcela(p);
        // Committed before the cash entry, so a later failure there does not undo the title.
        ConfirmaRetendo(dm_);
        inserido = true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InseriParcelaReceber", e, TextoComValores(q));
        if (!OperacaoAbortada(e))
            dm_.MostraAviso(FalhaParcela(p, e));
        t("Result:false");
        return false;
    }
    LancaParcelaPaga(p);
    t("Result:true");
    return inserido;
}

// Like InseriParcelaReceber, but the sequence comes from the query in `maximo` with its `valores`.
// Returns the sequence used, or 0 on failure. `p` is taken by value because the number is written
// into it.
int TdmFinanceiro::InseriParcelaReceberNaSequencia(ParcelaReceber p, const QString& maximo, const QVariantList& valores)
{
    TraceScope t("[TdmGlobal.InseriParcelaReceber]");
    try {
        // The number must be stored in `p` before InsereParcela, which reads it from there. On
        // failure the message therefore shows the last number tried.
        p.sequencia = ProximoComRepeticao(dm_, maximo, valores, [&](int n) {
            p.sequencia = n;
            InsereParcela(p);
        });
        ConfirmaRetendo(dm_);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InseriParcelaReceber", e, TextoComValores(dm_.quExec));
        if (!OperacaoAbortada(e))
            dm_.MostraAviso(FalhaParcela(p, e));
        t("Result:false");
        return 0;
    }
    LancaParcelaPaga(p);
    t("Result:" + QString::number(p.sequencia));
    return p.sequencia;
}

void TdmFinanceiro::LancaParcelaPaga(const ParcelaReceber& p)
{
    // a title born paid: its cash entry (which shows its own refusals), and the entry's code on the title;
    // DATA_PAGAMENTO stays empty, as the title was written
    if (p.situacao == "*") {
        // The title is already committed here, so exceptions are handled locally and do not reach
        // the caller that inserted it.
        try {
            const int codigo = VerificaCXLancamentoContaReceberAVista(
                p.documento, p.cliente, p.filial, QDateTime(QDate::currentDate(), QTime(0, 0)), p.emissao, p.valorPago,
                p.sequencia, p.operacao.left(5));
            // A code of zero or less leaves XMCODIGO untouched. The update names all four key
            // columns, so only this instalment receives the code and not its siblings of the same
            // document.
            if (codigo > 0)
                Executa(dm_,
                        "update ACRC5001 set XMCODIGO = :XMCODIGO where NUMERO_DOCUMENTO = :DOC and CODIGO_CLIENTE = :CLI"
                        " and CODIGO_FILIAL = :FIL and SEQUENCIA = :SEQ",
                        {double(codigo), p.documento, p.cliente, p.filial, double(p.sequencia)});
            // Runs with or without a returned code, so whatever the cash call wrote is committed
            // too.
            ConfirmaRetendo(dm_);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.InseriParcelaReceber", e);
            if (!OperacaoAbortada(e))
                dm_.MostraAviso(FalhaParcela(p, e));
        }
    }
}

// Writes the payment date and the amounts as given, without rounding. Unlike InseriParcelaReceber
// it neither commits nor calls LancaParcelaPaga, and it returns no result: a failure is logged and
// shown here.
void TdmFinanceiro::InseriParcelaReceberPaga(const ParcelaReceberPaga& p)
{
    TraceScope t("[TdmGlobal.InseriParcelaReceberPaga]");
    db::Query& q = dm_.quExec;
    const QStringList colunas = ColunasParcelaPaga();
    try {
        // the history column holds one character: a longer history is cut as the main variant cuts it
        Prepara(q, Insercao(colunas), ValoresParcela(p.p, colunas, false, p.dataPagamento, 1));
        t(TextoComValores(q));
        q.ExecSQL();
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InseriParcelaReceberPaga", e, TextoComValores(q));
        if (!OperacaoAbortada(e))
            dm_.MostraAviso("Não foi possível inserir no Contas a Receber.\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- down payments
void TdmFinanceiro::quRecEntNewRecord(db::DataSet& ds)
{
    // Zeroing comes first, so the defaults set after it are not overwritten.
    TdmGlobal::ZerarFloatField(ds);
    ds.FieldByName("CRENVENCIMENTO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ds.FieldByName("CRENTIPO").SetAsString("2");
}

void TdmFinanceiro::quRecEntBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quRecEntBeforePost]");
    // Only a new record is numbered; an edited one keeps its code. This must precede the sum
    // below, which uses the code to leave this record out.
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("CRENCODIGO").SetAsInteger(Valor(dm_, "select max(crenCodigo) from acrc50cren").toInt() + 1);
    const double valor = ds.FieldByName("CRENVALOR").AsFloat();
    const QString pedido = ds.FieldByName("VECODIGO").AsString();
    if (Preenchido(pedido)) {
        // The record's own stored value is excluded, otherwise editing a down payment would count
        // it twice.
        const double outros = Valor(dm_, "select sum(CRENVALOR) from ACRC50CREN where veCodigo = :PED and CRENCODIGO <> :COD",
                                    {pedido, ds.FieldByName("CRENCODIGO").AsInteger()})
                                  .toDouble();
        const double total = Valor(dm_, "select VALOR_TOTAL from avec8501 where numero_pedido = :PED", {pedido}).toDouble();
        // Both sides are rounded so that binary fractions do not cause a false excess. With an
        // order of 1000 and 700 in other down payments, 300 passes and 300.01 brings the notice.
        // An order that is not found counts as a total of 0.
        if (Arredonda2Monetario(outros + valor) > Arredonda2Monetario(total))
            dm_.MostraAviso("Valor informado é maior do que o valor do pedido de vendas!", true);
    }
    // Checked with or without an order, so zero and negative values are reported for down payments
    // tied to a document as well.
    if (valor <= 0)
        dm_.MostraErro(QString("Valor %1 inválido.").arg(TextoValor(valor)));
}

// Each posted down payment is committed at once, without waiting for the rest of the sale.
void TdmFinanceiro::quRecEntAfterPost(db::DataSet&) { ConfirmaRetendo(dm_); }

void TdmFinanceiro::quRecEntAfterOpen(db::DataSet& ds) { Log("[" + ds.Name + "Open]", "***FIM"); }

// A filled order alone selects the down payments and the other four arguments are ignored; without
// it, document, branch, client and series must all match. Nothing is caught here, so a failure to
// open reaches the caller.
void TdmFinanceiro::CarregaReceberEntrada(const QString& documento, const QString& cliente, const QString& filial,
                                          const QString& serie, const QString& pedido)
{
    TraceScope t("[TdmGlobal.CarregaReceberEntrada]");
    quRecEnt.Close();
    QStringList sql{"select * from ACRC50CREN ent "};
    if (Preenchido(pedido))
        sql << "where ent.veCodigo = " + StrToSQL(pedido);
    else
        sql << "where ent.crDocumento = " + StrToSQL(documento) << "and ent.crFilial = " + StrToSQL(filial)
            << "and ent.clCodigo = " + StrToSQL(cliente) << "and ent.crSerie = " + StrToSQL(serie);
    quRecEnt.SQL = sql;
    // Traced before opening, so the text is recorded even if the open fails.
    t(quRecEnt.SQLText());
    quRecEnt.Open();
}
