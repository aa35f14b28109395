// The accounting entry of the ledger (ACBM19LC) and the settlement of a bonus title.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasCaixa.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include <QString>
#include <QStringLiteral>
#include <exception>

using namespace financeiro;

namespace {

// An empty text becomes an invalid QVariant, so an optional column is bound without a value
// instead of with ''.
QVariant TextoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Zero counts as not informed here: 0 goes in as no value and 12.5 goes in unchanged, so a reader
// of these columns cannot tell a real zero from an absent one.
QVariant NumeroOuNulo(double v) { return v == 0 ? QVariant() : QVariant(v); }
QVariant InteiroOuNulo(int v) { return v == 0 ? QVariant() : QVariant(v); }

} // namespace

// Returns the sequence of the new entry, or -1 when nothing was recorded. Ordinary failures are
// logged, shown and turned into -1, so callers must test the result; an abort still leaves as an
// exception.
int TdmFinanceiro::InserirCtbLancamento(const LancamentoCtb& l)
{
    TraceScope t("[TdmGlobal.InserirCtbLancamento]");
    int resultado = -1;
    // Only an entry with both sides at zero is refused: debit 0 with credit 50 goes on. The test
    // comes before the generator is read, so a refused entry uses up no sequence.
    if (l.debito == 0 && l.credito == 0) {
        t("Valor de débito e crédito Zerados");
        t("Result:" + QString::number(resultado));
        return resultado;
    }
    // The query shared through dm_, bound outside the try so that the handler below can still read
    // its text and values.
    db::Query& q = dm_.quExec;
    try {
        // the row's own sequence, taken before the insert: the table's highest may be another station's
        const int sequencia =
            Valor(dm_, "select gen_id(Gen_lcSequencia, 1) from rdb$database").toInt();
        // Values are matched to the placeholders by position, so a new column needs its name, its
        // placeholder and its value at the same place in all three lists. A counterpart sequence
        // of -123 means none and is bound as no value, while 0 is kept. The history is cut to 400
        // characters, and fimDoMes moves the entry date to the end of its month.
        Prepara(q,
                "insert into ACBM19LC (pccodigo, pacodigo, lcsequencia, lclote, cccodigo, lcvalordebito, lcvalorcredito,"
                " lccontrapartida, lccontrapartidaseq, lcdatainclusao, lcdatalancamento, lcdocumento, hccodigo,"
                " lchistorico, lcid, xmcodigo, xmcontrapartida, lclocal, lcemitente, pgsequencia, crsequencia,"
                " lcrecodigo, lcconciliado, bccodigo, lcfitid, FMNFCODIGO, FMNFMEITCFOP, LCTIPO, LCMOVIMENTOTIPO)\n"
                "values (:pccodigo, :pacodigo, :lcsequencia, :lclote, :cccodigo, :lcvalordebito, :lcvalorcredito,"
                " :lccontrapartida, :lccontrapartidaseq, :lcdatainclusao, :lcdatalancamento, :lcdocumento, :hccodigo,"
                " :lchistorico, :lcid, :xmcodigo, :xmcontrapartida, :lclocal, :lcemitente, :pgsequencia, :crsequencia,"
                " :lcrecodigo, :lcconciliado, :bccodigo, :lcfitid, :FMNFCODIGO, :FMNFMEITCFOP, :LCTIPO, :LCMOVIMENTOTIPO)",
                {l.conta, l.empresa, sequencia, l.lote, l.centroCusto, l.debito, l.credito, l.contraPartida,
                 l.contraSequencia == -123 ? QVariant() : QVariant(l.contraSequencia),
                 QDateTime(QDate::currentDate(), QTime(0, 0)),
                 QDateTime(l.fimDoMes ? DataFimDoMes(l.data) : l.data, QTime(0, 0)), l.documento, l.hcCodigo,
                 l.historico.left(400), TextoOuNulo(l.id), NumeroOuNulo(l.xmCodigo), InteiroOuNulo(l.xmContraPartida),
                 TextoOuNulo(l.filial), TextoOuNulo(l.emitente), TextoOuNulo(l.pgSequencia),
                 NumeroOuNulo(l.crSequencia), InteiroOuNulo(l.reCodigo), TextoOuNulo(l.conciliado),
                 TextoOuNulo(l.banco), NumeroOuNulo(l.fitId), InteiroOuNulo(l.fmNfCodigo), TextoOuNulo(l.fmNfCfop),
                 l.tipo, l.movimentoTipo});
        // texts the table stores as given are bound as given, even when empty
        q.ParamByName("LCDOCUMENTO").SetValue(l.documento);
        q.ParamByName("LCTIPO").SetValue(l.tipo);
        q.ParamByName("LCMOVIMENTOTIPO").SetValue(l.movimentoTipo);
        const QString texto = GetSQLtextComParametros(q, true);
        if (bDetectarErroSQL)
            dm_.MostraAviso(texto);
        // Traced before execution, so the statement is on record even when the insert fails.
        t(texto);
        q.ExecSQL();
        q.Close();
        ConfirmaRetendo(dm_);
        // Set only once the insert and its confirmation have both passed; a failure in either
        // leaves the result at -1.
        resultado = sequencia;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The statement's text is taken first, while the shared query still holds the values that
        // failed.
        const QString texto = TextoComValores(q);
        TratarExcecaoBanco("InserirCtbLancamento", e, texto);
        dm_.MostraAviso("Falha ao fazer lançamento contábil.\r" + TratarExcecao(e));
        resultado = -1;
    }
    t("Result:" + QString::number(resultado));
    return resultado;
}

void TdmFinanceiro::LiquidaBonus(const QString& sequencia, const QString& obs2, const QString& filial,
                                 const QString& agencia, const QString& cheque, const QString& banco, const QString& obs1,
                                 const QString& portador, const QString& contaCheque, double despesa,
                                 const QString& cliente, const QString& documento)
{
    TraceScope t("[TdmGlobal.LiquidaBonus]");
    bool numero = false;
    double seq = sequencia.trimmed().toDouble(&numero);
    // A sequence that is not a number becomes 0: " 12 " gives 12, "12A" gives 0.
    if (!numero)
        seq = 0;
    // This condition serves both the count and the update, so the two see the same titles. Each
    // optional clause adds its placeholder and its value together, which keeps chave in
    // placeholder order: with a customer and no document it holds sequence, branch, customer.
    QString condicao = "where Tipo_Documento = 'O' and Sequencia = :SEQ and Codigo_Filial = :FIL";
    QVariantList chave{seq, filial};
    if (!cliente.trimmed().isEmpty()) {
        condicao += " and Codigo_Cliente = :CLI";
        chave << cliente;
    }
    if (!documento.trimmed().isEmpty()) {
        condicao += " and Numero_Documento = :DOC";
        chave << documento;
    }
    try {
        // a sequence and branch name bonus titles of any customer: without customer and document only one may go
        if (cliente.trimmed().isEmpty() && documento.trimmed().isEmpty() &&
            Valor(dm_, "select count(*) from Acrc5001 " + condicao, chave).toInt() > 1)
            dm_.MostraAviso(QStringLiteral(
                                "Mais de um bônus com essa sequência nesta filial; informe cliente e documento."),
                            true);
        // Nine values fill the SET part in the order of its placeholders, which is not the order
        // of the method's parameters; those of the condition follow. crVencimentoOriginal receives
        // today's date at midnight as the settlement date.
        Prepara(dm_.quExec,
                " Update Acrc5001 set Situacao_Documento = '*', crAgencia = :AGE, Codigo_Portador_Banco = :POR,"
                " crContaCorrente = :CC, Obs1 = :OBS1, Numero_do_Banco = :BCO, crNumeroCheque = :CHQ, Obs2 = :OBS2,"
                " crVencimentoOriginal = :DataLiq, crValorDespesa = :ValorCF\n" +
                    condicao,
                QVariantList{agencia, portador, contaCheque, obs1, banco, cheque, obs2,
                             QDateTime(QDate::currentDate(), QTime(0, 0)), despesa} +
                    chave);
        TraceSQL(t, dm_.quExec);
        dm_.quExec.ExecSQL();
        dm_.quExec.Close();
    } catch (const db::EAbort&) {
        // The refusal of an ambiguous sequence leaves through here, so it is not reported a second
        // time as a settlement error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("LiquidaBonus", e);
        dm_.MostraErro("Erro na Liquidação do Bônus: " + TratarExcecao(e));
    }
}
