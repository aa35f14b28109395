// The list of the invoices an order produced, and the two renumbering commands on it.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"

using nf::N;
using nf::P;
using nf::T;

namespace {


// The left join keeps an invoice whose TAB_VENC has no row in AFVT0101; its TP_FATURAMENTO is then
// null. The text stops before any condition, so whoever appends to it supplies the space and the
// "where".
const char* const sqlNotas = "select Mov.*, Tab.TP_FATURAMENTO from ACEM1401 Mov left join AFVT0101 Tab on "
                             "Tab.CODIGO = Mov.TAB_VENC";

// The rows of a document's key that follow a new number and series (table, number, series and the key columns).
struct Dependente {
    // The fields stand in the order of %1 to %6 in the update that uses them. Table and column
    // names cannot be bound as parameters, so they come only from this constant list.
    const char* tabela;
    const char* numero;
    const char* serie;
    const char* cliente;
    const char* operacao;
    const char* filial;
};
// ACEM14IT is told apart by name when the values are bound: it takes the document number as an
// integer, while the other tables take the text made by nf::Seis. A table added here gets the text
// form.
const Dependente dependentes[] = {
    {"ACEM14IT", "DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL"},
    {"AUGC50NS", "MEDOCUMENTO", "MESERIE", "CLCODIGO", "OFCODIGO", "MELOCAL"},
    {"ACEM14VL", "MEDOCUMENTO", "MESERIE", "CLCODIGO", "OFCODIGO", "MELOCAL"},
    {"ACEM14NE", "MEDOCUMENTO", "MESERIE", "CLCODIGO", "OFCODIGO", "MEFILIAL"},
};

} // namespace

// Works in two ways. A non-blank condicao replaces every filter built from the other arguments and
// must bring its own "where", with valoresCondicao in the order of its markers. Otherwise the
// filter is put together from order, direction, date, branch, series and documents.
void TRegrasNotaFiscal::MostraNotasReferentePedido(const QString& filial, const QString& pedido,
                                                   const QString& direcao, bool bSemEntrega, const QDate& emissao,
                                                   const QString& condicao, const QStringList& documentos, int contrato,
                                                   const QVariantList& valoresCondicao)
{
    TraceScope t("TfmNotaFiscal.MostraNotasReferentePedido");
    QStringList lista = documentos;
    // With no documents given, an exit under I_PEDIDOS = 'S' is narrowed to the highest document
    // number stored on the order's items. An empty answer leaves the list empty, and then no
    // document filter is added.
    if (lista.isEmpty() && direcao == "S" && P("I_PEDIDOS") == "S" && !bSemEntrega) {
        const QString ultimo =
            nf::Texto("select max(VEITENTREGADOCUMENTO) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).trimmed();
        if (!ultimo.isEmpty())
            lista << nf::Aspas(ultimo);
    }
    QString sql;
    QVariantList valores;
    if (!condicao.trimmed().isEmpty()) {
        sql = QString(sqlNotas) + " " + condicao;
        valores = valoresCondicao;
    } else {
        // OPERACAOP goes through coalesce because null <> 'CA' is neither true nor false in SQL,
        // and the row would drop out of the list.
        QStringList c{"Mov.COD_PEDIDO = ?", "upper(Mov.ENTRADA_SAIDA) = ?", "Mov.SERIE_DOC <> 'F'",
                      "coalesce(Mov.OPERACAOP, '') <> 'CA'"};
        valores << pedido << direcao.toUpper();
        // An invalid date means no date filter. A valid one is bound as midnight of that day and
        // compared for equality.
        if (emissao.isValid()) {
            c << "Mov.DATA = ?";
            valores << QDateTime(emissao, QTime(0, 0));
        }
        // When NFFILIALSERVICO is filled in, the branch condition is left out and the order's
        // invoices of every branch are listed.
        if (P("NFFILIALSERVICO").trimmed().isEmpty()) {
            c << "Mov.LOCAL_DOC = ?";
            valores << filial;
        }
        if (!P("PVSERIE").isEmpty()) {
            c << "Mov.SERIE_DOC <> ?";
            valores << P("PVSERIE");
        }
        if (!lista.isEmpty()) {
            // One marker goes with each value, so three documents give "in (?, ?, ?)". Entries may
            // arrive quoted: "'001234'" loses its quotes and is bound as the integer 1234.
            QStringList marcas;
            for (QString d : lista) {
                marcas << "?";
                valores << d.remove('\'').trimmed().toLongLong();
            }
            c << "Mov.DOCUMENTO in (" + marcas.join(", ") + ")";
        }
        if (!P("ATSERIECONTRATO").isEmpty() && contrato > 0) {
            c << "Mov.SERIE_DOC = ?";
            valores << P("ATSERIECONTRATO");
        }
        sql = QString(sqlNotas) + " where " + c.join(" and ");
    }
    // Appended on both paths, so a condicao passed by a caller must not contain an "order by" of
    // its own.
    sql += " order by Mov.SERIE_DOC desc, Mov.DOCUMENTO";
    nf::Abre(qnota, sql, valores);
    if (AtualizarTela)
        AtualizarTela();
}

// Goes through three stages: the checks on the new number and series, the renumbering of the
// invoice with its dependent rows as one unit, and then, if the user agrees, the receivables in a
// transaction of their own.
void TRegrasNotaFiscal::AlteraNumeracaoSerieNotaFiscal(const QString& novoNumero, const QString& novaSerie,
                                                       const QString& documento, const QString& operacao,
                                                       const QString& cliente, const QString& serie,
                                                       const QString& filial)
{
    TraceScope t("TfmNotaFiscal.AlteraNumeracaoSerieNotaFiscal");
    ui::BusyCursor ampulheta;
    // The length is measured on the trimmed text and before conversion, so "0001234" is refused
    // for its seven characters although its value is 1234.
    if (novoNumero.trimmed().size() > 6)
        MostraAviso("Número Inválido", true);
    if (novaSerie.size() > 2)
        MostraAviso("Série Inválida", true);
    bool ok = false;
    const qint64 n = novoNumero.trimmed().toLongLong(&ok);
    if (!ok)
        MostraAviso("Novo Número da Nota Fiscal inválido.", true);
    const QString numero = nf::Seis(n);
    // The search takes number, series and branch, not customer or operation, so the same number
    // under another customer also counts as taken. The invoice finds itself too, which refuses a
    // change to its present number and series.
    if (nf::Valor("select count(*) from ACEM1401 where DOCUMENTO = ? and SERIE_DOC = ? and LOCAL_DOC = ?",
                  {n, novaSerie, filial})
            .toInt() > 0)
        MostraAviso("Já existe um documento com essa numeração e série informada", true);
    // Set only after the whole unit has gone through; the receivables step further down depends on
    // it.
    bool gravado = false;
    try {
        // the header and every row that names it, as one unit
        dmGlobal->UmaUnidade("SP_ALTERA_NUMERO_SERIE", [&] {
            // The header has to change first: the AVEC85IT update at the end of this unit finds
            // the order by looking up the header under its new number and series.
            nf::Executa("update ACEM1401 set DOCUMENTO = ?, SERIE_DOC = ? where DOCUMENTO = ? and OPERACAO_DOC = ? and "
                        "SERIE_DOC = ? and COD_CLI = ? and LOCAL_DOC = ?",
                        {n, novaSerie, documento, operacao, serie, cliente, filial});
            for (const Dependente& d : dependentes)
                nf::Executa(QString("update %1 set %2 = ?, %3 = ? where %2 = ? and %5 = ? and %3 = ? and %4 = ? and %6 = ?")
                                .arg(d.tabela, d.numero, d.serie, d.cliente, d.operacao, d.filial),
                            {QString(d.tabela) == "ACEM14IT" ? QVariant(n) : QVariant(numero), novaSerie,
                             QString(d.tabela) == "ACEM14IT" ? QVariant(documento.toLongLong()) : QVariant(nf::Seis(documento.toLongLong())),
                             operacao, serie, cliente, filial});
            // item observations are owned by branch + number + series + operation + customer
            const QString antigo = filial + nf::Seis(documento.toLongLong()) + serie + operacao + cliente;
            // Old and new keys must join the same parts in the same order, since OBCODIGO is
            // matched as one whole string. Only rows with OBID 'M' are moved.
            const QString novo = filial + numero + novaSerie + operacao + cliente;
            nf::Executa("update AUGC70OB set OBCODIGO = ? where OBCODIGO = ? and OBID = 'M'", {novo, antigo});
            // Entry operations skip this step. The subselect is limited to one row because it
            // stands where a single value is expected.
            if (!dmVendas()->TipoOperacaoEntrada(operacao))
                nf::Executa("update AVEC85IT set VEITENTREGADOCUMENTO = ? where VEITENTREGADOCUMENTO = ? and "
                            "NUMERO_PEDIDO = (select first 1 COD_PEDIDO from ACEM1401 where DOCUMENTO = ? and "
                            "SERIE_DOC = ? and LOCAL_DOC = ?)",
                            {numero, nf::Seis(documento.toLongLong()), n, novaSerie, filial});
        });
        gravado = true;
        MostraAviso("Operação efetuada com Sucesso!");
    } catch (const db::EAbort&) {
        // An abort passes through untouched; caught by the general handler below, it would be
        // reported as a database failure.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.AlteraNumeracaoSerieNotaFiscal", e);
        MostraAviso("Não foi possível alterar numeração da Nota Fiscal");
    }
    // After a failed renumbering the receivables must keep the old number, or they would point to
    // a document number that the invoice does not have.
    if (!gravado)
        return;
    const QString antigo = nf::Seis(documento.toLongLong());
    // Receivables are found by the old number, customer and branch; series and operation take no
    // part. The question is asked only when at least one such row exists.
    if (nf::Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ?",
                  {antigo, cliente, filial})
            .toInt() > 0 &&
        MostraPergunta("Existem documentos no contas a receber referentes a essa nota fiscal, deseja alterar numeração "
                       "desses?",
                       {"Sim", "Não"}) == "Sim") {
        try {
            // This write has its own transaction, and the handler below reports a failure without
            // throwing again. The invoice therefore keeps its new number even when the receivables
            // could not follow.
            dmGlobal->GravaComitando("TfmNotaFiscal.AlteraNumeracaoSerieNotaFiscal", [&](db::Transaction& tr) {
                db::Query q(&dmGlobal->Database1, &tr, "quReceberNumero");
                nf::Prepara(q, "update ACRC5001 set NUMERO_DOCUMENTO = ? where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? "
                               "and CODIGO_FILIAL = ?",
                            {numero, antigo, cliente, filial});
                q.ExecSQL();
            });
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmNotaFiscal.AlteraNumeracaoSerieNotaFiscal", e);
            MostraAviso("Não foi possível alterar numeração dos documentos a receber!");
        }
    }
    dmGlobal->ConfirmaRetendo();
}

void TRegrasNotaFiscal::miAltNumeroClick()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    QString novo;
    if (!Seleciona1Texto("Alteração de Númeração da Nota Fiscal", "Informe o novo número da Nota Fiscal:", novo))
        return;
    // The row's values are copied before the change, because qnota is closed further down and the
    // list is then rebuilt from these copies.
    const QString documento = nf::Seis(qnota.FieldByName("DOCUMENTO").AsLargeInt());
    const QString serie = qnota.FieldByName("SERIE_DOC").AsString();
    const QString filial = qnota.FieldByName("LOCAL_DOC").AsString();
    const QString pedido = qnota.FieldByName("COD_PEDIDO").AsString();
    const QString operacao = qnota.FieldByName("OPERACAO_DOC").AsString();
    const QDate data = qnota.FieldByName("DATA").AsDateTime().date();
    const QString k = dmVendas()->TipoOperacao(operacao);
    // The row's series is passed twice, as this command changes the number and leaves the series
    // as it was.
    dmFiscal()->AlteraNumeracaoNotaFiscal(novo, documento, operacao, qnota.FieldByName("COD_CLI").AsString(), serie,
                                          serie, filial);
    qnota.Close();
    bool ok = false;
    // The typed text is parsed again for the reload. Text that is not a number turns into -1
    // there, so the reload does not look for document 0.
    const qint64 n = novo.trimmed().toLongLong(&ok);
    // the typed number is checked as an integer and the series bound
    MostraNotasReferentePedido(filial, pedido, (k == "5" || k == "A" || k == "D" || k == "0") ? "E" : "S", false, data,
                               "where Mov.DOCUMENTO = ? and Mov.SERIE_DOC = ?", {}, 0, {ok ? n : -1, serie});
}

// Cancelling either of the two prompts leaves the invoice untouched, since nothing is written
// until both answers are in.
void TRegrasNotaFiscal::miAltNumeroSerieClick()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    QString novo, novaSerie;
    if (!Seleciona1Texto("Alteração de Númeração da Nota Fiscal", "Informe o novo número da Nota Fiscal:", novo))
        return;
    if (!Seleciona1Texto("Alteração de Série ", "Informe a nova Série do documento (máx.:2 caracteres):", novaSerie))
        return;
    // The key is read while the row is still open: the renumbering needs the old values, and the
    // reload after qnota.Close() needs branch, order and date.
    const QString documento = nf::Seis(qnota.FieldByName("DOCUMENTO").AsLargeInt());
    const QString filial = qnota.FieldByName("LOCAL_DOC").AsString();
    const QString pedido = qnota.FieldByName("COD_PEDIDO").AsString();
    const QString operacao = qnota.FieldByName("OPERACAO_DOC").AsString();
    const QDate data = qnota.FieldByName("DATA").AsDateTime().date();
    AlteraNumeracaoSerieNotaFiscal(novo, novaSerie, documento, operacao, qnota.FieldByName("COD_CLI").AsString(),
                                   qnota.FieldByName("SERIE_DOC").AsString(), filial);
    const QString k = dmVendas()->TipoOperacao(operacao);
    qnota.Close();
    if (novaSerie != "01")
        MostraAviso(
            "A série do documento foi alterada para outra diferente de \"01\""
            " (nota fiscal impressa), portanto não é possível imprimi-lo através deste, porém é possível carregá-lo através da Entrada de Mercadorias (Menu > Faturamento).",
            true);
    // The list is reloaded by the new number and series, because a search under the old ones would
    // no longer find this invoice.
    MostraNotasReferentePedido(filial, pedido, (k == "5" || k == "A" || k == "D" || k == "0") ? "E" : "S", false, data,
                               "where Mov.DOCUMENTO = ? and Mov.SERIE_DOC = ?", {}, 0,
                               {novo.trimmed().toLongLong(), novaSerie});
}
