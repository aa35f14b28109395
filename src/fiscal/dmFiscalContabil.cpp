// Automatic accounting entries of document items: the product's account against the cost-of-goods account,
// tied together by a correlation record.
#include "fiscal/dmFiscal.h"
#include "fiscal/uOperacoes.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>

namespace {
// Joins the generator with the query for the highest code stored, the two sources InsereNumerado
// is given for numbering the correlation records.
const SequenciaNumeros gruposContabeis = SequenciaRegistrada(
    "TdmGlobal.CtbInserirRegistroCorrelacionado", {"GEN_LCRECODIGO", "select max(LCRECODIGO) from ACBM19LCRE", {}});
} // namespace

// Writes one correlation record for an accounting entry and returns the code it was given, which
// the caller then stores on the entry, the document and its items. If the failure path runs
// through to the end, the result is 0, which is no valid group.
int TdmFiscal::CtbInserirRegistroCorrelacionado(const QString& sEmpresa, int iSequencia, int iContrapartida)
{
    TraceScope t("TdmGlobal.CtbInserirRegistroCorrelacionado");
    const QString sql = "insert into ACBM19LCRE (LCRECODIGO, PACODIGO, LCCODIGO, LCCONTRAPARTIDASEQ)"
                        " values (:LCRECODIGO, :PACODIGO, :LCCODIGO, :LCCONTRAPARTIDASEQ)";
    // a link group of its own: two stations never join their entries under one code (the key holds the entry
    // too, so a shared code would not be refused)
    try {
        // The number arrives as an argument and everything that depends on it is set inside the
        // lambda, so the insert can be run with another number without leftovers from the previous
        // one.
        const int codigo = int(InsereNumerado(
            dm_, gruposContabeis,
            [&](qint64 n) {
                db::Query& q = dm_.quExec;
                // quExec is shared with other methods of the data module, so it is closed before
                // its text and parameters are replaced.
                q.Close();
                q.SetSQLText(sql);
                q.ParamByName("LCRECODIGO").SetAsInteger(int(n));
                q.ParamByName("PACODIGO").SetValue(sEmpresa);
                q.ParamByName("LCCODIGO").SetAsInteger(iSequencia);
                q.ParamByName("LCCONTRAPARTIDASEQ").SetAsInteger(iContrapartida);
                TraceSQL(t, q);
                q.ExecSQL();
            }));
        // Reached only once the insert has gone through; an exception skips it and goes to the
        // handlers.
        dm_.ConfirmaRetendo();
        return codigo;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CtbInserirRegistroCorrelacionado", e, sql);
        MostraErro("Falha ao Inserir Registro Correlacionado\r" + TratarExcecao(e));
    }
    return 0;
}

// Books the automatic entry for one document item. Series "PR" makes a single entry per call,
// grouped by production order; invoices make a pair, product account credited and cost account
// debited. All checks come before the first insert, so a refusal leaves no half-made booking.
void TdmFiscal::CtbVerificarLancamentoAutomaticoItem(const QString& sDocumento, const QString& sCliente,
                                                     const QString& sSerie, const QString& sOperacao,
                                                     const QString& sFilial, const QString& sProduto,
                                                     double rQuantidade, double rValorTotal, int iOrdemProducao)
{
    TraceScope t("TdmGlobal.CtbVerificarLancamentoAutomaticoItem");
    const bool producao = sSerie == "PR";
    // Other series are left out silently, since having no entry is normal for them; the later
    // checks do warn.
    if (!producao && sSerie != "F" && !SerieNFe(sSerie))
        return;
    // only a production document needs its order (invoices never carry one)
    if (producao && iOrdemProducao <= 0) {
        MostraAviso("Ordem de Produção não Encontrada");
        return;
    }
    const QString conta = Ler("select PCCODIGO from ACEC1101 where CODIGO = :C", {sProduto}).value("PCCODIGO").toString().trimmed();
    // The account is tested as a number: a blank or a text that does not parse gives 0 and is
    // refused just like a real zero.
    if (conta.toDouble() <= 0) {
        MostraAviso("Produto (" + sProduto + ") não possui conta contábil vinculada! Nenhum lançamento será realizado.");
        return;
    }
    // The company dataset may be closed or lack the column. Either case ends as an empty text, and
    // an empty cost account is then stopped by the check below instead of reading through a null
    // pointer.
    const db::Field* fEmpresa = dm_.quEmpProc.Active() ? dm_.quEmpProc.FindField("PACODIGO") : nullptr;
    const db::Field* fCusto = dm_.quEmpProc.Active() ? dm_.quEmpProc.FindField("PCCODIGOCREDITOCUSTO") : nullptr;
    const QString empresa = fEmpresa ? fEmpresa->AsString().trimmed() : QString();
    const QString contaCusto = fCusto ? fCusto->AsString().trimmed() : QString();
    // Applies to production documents too, although only the invoice branch books on this account.
    if (contaCusto.toDouble() <= 0) {
        MostraAviso("O código da conta de custo de mercadoria não foi informado! Nenhum lançamento será realizado.");
        return;
    }

    // Writes the group code back to the entry, the document header and the items. The three
    // updates are committed one by one, with their own error handling, so they do not succeed or
    // fail as a unit.
    const auto gravaCorrelacao = [&](int correlacao, int sequencia) {
        const auto grava = [&](const QString& sql, const QVariantList& v) {
            try {
                dm_.GravaComitando("SP_CORRELACAO_CONTABIL", [&](db::Transaction& tr) {
                    db::Query q(&dm_.Database1, &tr, "quCorrelacaoContabil");
                    q.SetSQLText(sql);
                    // Parameters are bound by position, so the value lists below must keep the
                    // order in which the placeholders appear in each statement.
                    for (int i = 0; i < v.size(); ++i)
                        q.GetParams()[i].SetValue(v[i]);
                    q.ExecSQL();
                });
            } catch (const std::exception& e) {
                TratarExcecaoBanco("CtbVerificarLancamentoAutomaticoItem", e, sql);
            }
        };
        // The entry is found by company, account and sequence together, so the sequence must be
        // the one returned for this same account.
        grava("update ACBM19LC set LCRECODIGO = :R where PACODIGO = :E and PCCODIGO = :C and LCSEQUENCIA = :S",
              {correlacao, empresa, conta, sequencia});
        grava("update ACEM1401 set LCRECODIGO = :R where DOCUMENTO = :D and SERIE_DOC = :S and LOCAL_DOC = :F"
              " and COD_CLI = :C and OPERACAO_DOC = :O", {correlacao, sDocumento, sSerie, sFilial, sCliente, sOperacao});
        grava("update ACEM14IT set LCRECODIGO = :R, LCSEQUENCIA = :Q where DOCUMENTO = :D and SERIE = :S"
              " and MELOCAL = :F and COD_CLI = :C and COD_OP = :O",
              {correlacao, sequencia, sDocumento, sSerie, sFilial, sCliente, sOperacao});
    };

    // Holds what both branches share; each then adds its text, type and one side of the amount.
    // The entry is dated today, not with the document's date.
    LancamentoContabil l;
    l.conta = conta;
    l.empresa = empresa;
    l.documento = sDocumento;
    l.data = QDate::currentDate();
    if (producao) {
        l.historico = "Lançamento automático gerado pela ordem de produção " + QString::number(iOrdemProducao);
        // Looks for a group already used by this order, whose number is compared with
        // QTDE_ANTERIOR_BALANCO on the document headers. The lowest code wins if there are
        // several, and none gives 0.
        const int daOrdem = Ler("select first 1 LCRECODIGO from ACEM1401 where QTDE_ANTERIOR_BALANCO = :O"
                                " and LCRECODIGO is not null order by LCRECODIGO", {iOrdemProducao})
                                .value("LCRECODIGO").toInt();
        // An entry operation debits the product account with the amount passed in. Any other
        // credits it with the cost that MovRetornaCustoPEPS gives for the quantity, and
        // rValorTotal is not used.
        if (TipoOperacaoEntrada(sOperacao)) {
            l.valorDebito = rValorTotal;
            l.tipo = "C";
        } else {
            l.valorCredito = MovRetornaCustoPEPS(sProduto, rQuantidade);
            l.tipo = "P";
        }
        // The entry has to exist first, because its sequence goes into the correlation record.
        const int sequencia = InserirCtbLancamento(l);
        // If a header of order 77 already carries group 12, this entry joins 12; if none does, a
        // new group is opened, and writing it to the header lets later documents of the order find
        // it.
        const int correlacao = daOrdem > 0 ? daOrdem : CtbInserirRegistroCorrelacionado(empresa, sequencia, 0);
        gravaCorrelacao(correlacao, sequencia);
        return;
    }
    l.historico = "Lançamento automático gerado pela saida de mercadoria " + sDocumento;
    l.valorCredito = rValorTotal;
    l.tipo = "P";
    const int sequencia = InserirCtbLancamento(l);
    gravaCorrelacao(CtbInserirRegistroCorrelacionado(empresa, sequencia, 0), sequencia);
    // Copied from the first entry to keep company, document, date and text the same. The credit
    // must be cleared because the copy brings it along: for 150.00 the pair is a credit of 150.00
    // on the product account and a debit of 150.00 on the cost account.
    LancamentoContabil contrapartida = l;
    contrapartida.conta = contaCusto;
    contrapartida.valorCredito = 0;
    contrapartida.valorDebito = rValorTotal;
    contrapartida.tipo = "C";
    InserirCtbLancamento(contrapartida);
}
