// The routines of the receivable rules: the notary-expense title, the update of the cash movement that paid a
// title, the forecast check, the contract instalment turned into a provision, the situation after a
// write-off, the payment type of an operation and the compound daily interest.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasReceber.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cmath>
#include <functional>

using namespace financeiro;

namespace {

// Detaches a handler for the scope and puts it back whatever happens.
template <class H>
struct Desligado {
    // The handler is held by reference, so the field or dataset that owns it must outlive this
    // object.
    H& handler;
    H guardado;
    // The copy in guardado is made before the body runs, so the handler is saved first and cleared
    // afterwards. Two objects on the same handler must end in reverse order of creation, as nested
    // scopes do, or the handler would be left empty.
    explicit Desligado(H& h) : handler(h), guardado(h) { handler = nullptr; }
    ~Desligado() { handler = guardado; }
};

} // namespace

// ---------------------------------------------------------------- notary expenses
void TdmFinanceiro::CREmitirContaCobrancaCartorio()
{
    TraceScope t("[TdmGlobal.CREmitirContaCobrancaCartorio]");
    db::DataSet& r = quReceber;
    auto campo = [&r](const char* c) -> db::Field& { return r.FieldByName(c); };
    // A sequence above 0 means this title already produced an expense title. Any answer other than
    // "Sim" raises EAbort before a prompt opens or a row is written.
    if (campo("CRCARTORIOSEQUENCIA").AsFloat() > 0 &&
        MostraPergunta("Conta já emitiu despesas com cartório, tem certeza de que deseja continuar?", {"Sim", "Não"}) !=
            "Sim")
        throw db::EAbort();
    // 3. the prompts; a cancel ends the routine with nothing written
    QDate vencimento = QDate::currentDate();
    if (!SelecionaData("Vencimento", "Informe a data de vencimento", vencimento))
        return;
    const QDateTime pagamento = campo("DATA_PAGAMENTO").AsDateTime();
    // Suggests the whole days from the payment to midnight three days after the chosen due date;
    // the fraction is cut off, not rounded. Paid on 1 March at 00:00 with a due date of 10 March
    // gives 13 March minus 1 March, 12 days. The user can still change the number.
    int dias = int(std::trunc(double(pagamento.msecsTo(QDateTime(vencimento.addDays(3), QTime(0, 0)))) / 86400000.0));
    if (!SelecionaValorInteiro("Dias", "Informe o número de dias de Juros cobrado", dias))
        return;
    double taxa = 0;
    if (!SelecionaValorNumerico("Juro Mora Dia", "Informe o % de Juro Mora Dia", taxa))
        return;
    double despesas = 0;
    if (!SelecionaValorNumerico("Despesas", "Informe o valor de despesas de cobrança", despesas))
        return;
    // 2., 4. the next sequence, once more when another station took it meanwhile
    ParcelaReceber p;
    p.cliente = campo("CODIGO_CLIENTE").AsString();
    p.documento = campo("NUMERO_DOCUMENTO").AsString();
    p.filial = campo("CODIGO_FILIAL").AsString();
    p.tipoDocumento = "2";
    p.banco = campo("NUMERO_DO_BANCO").AsString();
    p.observacao = "Despesa Com Cartório";
    // The title is worth the daily interest on the original amount plus the collection expenses.
    // An amount of 1000 at 0.2% a day for 12 days with 50 of expenses gives 1000 * 0.002 * 12 + 50
    // = 74.
    p.valorDocumento = campo("VALOR_DOCUMENTO").AsFloat() * (taxa / 100) * dias + despesas;
    p.emissao = QDateTime(QDate::currentDate(), QTime(0, 0));
    p.data10 = QDate::currentDate();
    p.vencimento = QDateTime(vencimento, QTime(0, 0));
    try {
        p.sequencia = ProximoComRepeticao(
            dm_,
            "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and "
            "CODIGO_FILIAL = :F",
            {p.documento, p.cliente, p.filial}, [&](int n) {
                // The sequence goes into the record on each attempt, so a repeated insert carries
                // the new number and not the one already taken.
                p.sequencia = n;
                InsereParcela(p);
            });
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CREmitirContaCobrancaCartorio", e);
        // An aborted operation goes on to the caller without the error message; other failures are
        // reported to the user with their text.
        if (OperacaoAbortada(e))
            throw;
        dm_.MostraErro("Não foi possível inserir no Contas a Receber.\r" + TratarExcecao(e));
    }
    // A dataset already in edit or insert keeps its pending changes; Edit is called only from
    // browse.
    if (r.State() == db::DataSetState::dsBrowse)
        r.Edit();
    // The link goes into the current record's buffer only. This routine does not post it, so the
    // edit stays open for whoever saves the title.
    campo("CRCARTORIOSEQUENCIA").SetAsFloat(p.sequencia);
    dm_.MostraAviso("Operação efetuada com sucesso!\rSequência: " + QString::number(p.sequencia));
}

// ---------------------------------------------------------------- the cash movement of a paid title
void TdmFinanceiro::CXMovAtualizaValorPelaContaReceber(double codigoMovimento, double valorPago)
{
    TraceScope t("[TdmGlobal.CXMovAtualizaValorPelaContaReceber]");
    const int controle = int(codigoMovimento);
    const QVariantList movimento = Linha(dm_, "select LANCAMENTO from ACXM9201 where CONTROLE = :C", {controle});
    // No movement with this key, or an answer other than "Sim", leaves the cash rows as they are.
    // The question is not asked when the movement does not exist.
    if (movimento.isEmpty() ||
        MostraPergunta("Conta possui um lançamento de caixa, deseja atualizar seu valor?", {"Sim", "Não"}) != "Sim")
        return;
    // LANCAMENTO of a movement can hold the key of its counterpart. The counterpart is accepted
    // only if its own LANCAMENTO points back: for movement 120 holding "121", row 121 is updated
    // only when it holds "120".
    const QVariant par = NumeroDocumento(movimento.value(0).toString());
    const QString proprio = QString::number(controle);
    Executa(dm_, "update ACXM9201 set VALOR_ENTRADA = :V where CONTROLE = :C", {valorPago, controle});
    // The two updates of the counterpart differ by column, and the "> 0" test lets through only
    // the side that already carries an amount. An entry stays an entry and an output stays an
    // output.
    Executa(dm_, "update ACXM9201 set VALOR_ENTRADA = :V where CONTROLE = :P and LANCAMENTO = :C and VALOR_ENTRADA > 0",
            {valorPago, par, proprio});
    Executa(dm_, "update ACXM9201 set VALOR_SAIDA = :V where CONTROLE = :P and LANCAMENTO = :C and VALOR_SAIDA > 0",
            {valorPago, par, proprio});
    // One confirmation after the three updates, so both rows of a pair are kept together.
    ConfirmaRetendo(dm_);
}

// ---------------------------------------------------------------- the forecast against the title
void TdmFinanceiro::CRValidarCXPrevCorrente()
{
    TraceScope t("[TdmGlobal.CRValidarCXPrevCorrente]");
    const auto& carrega = ServicosPesquisa().CarregaCXPrevisao;
    const auto& valida = RotinasPrevisaoRecibo().CXPrevValidaValorLancado;
    // Both routines are plugged in from elsewhere and may be empty, so they are tested before the
    // first call. The notice names the loader when it is absent, otherwise the validator.
    if (!carrega || !valida) {
        RotinaAusente(!carrega ? "CarregaCXPrevisao" : "CXPrevValidaValorLancado");
        return;
    }
    auto campo = [this](const char* c) { return quReceber.FieldByName(c).AsString(); };
    // Loads the forecast of the current title. It runs once for the check and again before the
    // window, so the window starts from a fresh load and not from what the check left behind.
    const auto abre = [&] {
        carrega(campo("NUMERO_DOCUMENTO"), campo("CODIGO_CLIENTE"), TextoSequencia(quReceber.FieldByName("SEQUENCIA").AsFloat()),
                "R", campo("CODIGO_FILIAL"), {}, {}, {});
    };
    abre();
    if (valida(false, false))
        return;
    abre();
    // A registered window takes precedence; without one the module's own forecast window is shown.
    if (const auto& janela = JanelasFinanceiro().MostraJanelaPrevisao)
        janela("R");
    else
        CXPrevMostraJanelaPrevisao("R", {});
}

// ---------------------------------------------------------------- a contract instalment back to provision
void TdmFinanceiro::CRTornarProvisaoCorrente()
{
    TraceScope t("[TdmGlobal.CRTornarProvisaoCorrente]");
    db::DataSet& r = quReceber;
    const bool contrato = NomeJanelaAtiva() == "fmAssContCad";
    if (contrato)
        r.DisableControls();
    // Turns the controls back on at every exit, exceptions included. It lives until the end of the
    // method, so on the contract screen the display stays frozen through the final reload too.
    struct Religa {
        db::DataSet& r;
        bool ligar;
        ~Religa()
        {
            if (ligar)
                r.EnableControls();
        }
    } religa{r, contrato};
    // The old key is read before the edit, because the document number is about to be overwritten
    // and the linked rows are still filed under the old one.
    const QString cliente = r.FieldByName("CODIGO_CLIENTE").AsString();
    const QString filial = r.FieldByName("CODIGO_FILIAL").AsString();
    const QString antigo = r.FieldByName("NUMERO_DOCUMENTO").AsString();
    const double sequencia = r.FieldByName("SEQUENCIA").AsFloat();
    // The provision takes its due date as document number: 5 March 2024 becomes "050324".
    const QString novo = r.FieldByName("DATA_VENCIMENTO").AsDateTime().toString("ddMMyy");
    // The title and its linked ACXC94XP row are changed in one unit, since a title renamed alone
    // would lose the row that refers to it by number.
    dm_.UmaUnidade("SP_RECEBER_PROVISAO", [&] {
        {
            // With both handlers detached, the new number and the post go through without the
            // checks meant for a user's edit. They come back at the end of this inner block,
            // before the linked row is updated.
            Desligado texto(r.FieldByName("NUMERO_DOCUMENTO").OnSetText);
            Desligado antes(r.BeforePost);
            r.Edit();
            r.FieldByName("NUMERO_DOCUMENTO").SetAsString(novo);
            r.FieldByName("SITUACAO_DOCUMENTO").SetAsString("V");
            r.FieldByName("VALOR_PAGO").SetAsFloat(0);
            r.FieldByName("DATA_PAGAMENTO").Clear();
            dm_.SalvarAlteracoes(r);
        }
        // The row is searched by the old number and the full key of customer, branch and sequence,
        // so other instalments of the same document keep their link.
        Executa(dm_,
                "update ACXC94XP set XPDOCUMENTO = :N where XPDOCUMENTO = :A and XPID = 'R' and XPEMITENTE = :C and "
                "XPLOCAL = :F and CRSEQUENCIA = :S",
                {novo, antigo, cliente, filial, sequencia});
        ConfirmaRetendo(dm_);
    });
    // The reload uses the new number; the old one no longer finds this instalment.
    CarregaParcelasReceber(cliente, novo,
                           " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) + " and Rec.sequencia = " + TextoSequencia(sequencia));
}

// ---------------------------------------------------------------- the situation after a write-off
void TdmFinanceiro::AtualizaSituacaoContasReceberPagar(const QString& documento, const QString& clienteFornecedor,
                                                       const QString& filial, const QString& sequenciaPagar,
                                                       double sequenciaReceber)
{
    TraceScope t("[TdmGlobal.AtualizaSituacaoContasReceberPagar]");
    db::DataSet* ds = nullptr;
    QString coluna;
    // A filled payable sequence selects the payable, and sequenciaReceber is then ignored.
    // Otherwise the title is looked up among the receivables. The two tables keep the situation in
    // different columns, hence coluna.
    if (Preenchido(sequenciaPagar)) {
        const auto& carrega = ServicosFinanceiro().CarregaParcelasPagar;
        ds = dm_.DataSetPorNome("quPagar");
        if (!carrega || !ds) {
            RotinaAusente("CarregaParcelasPagar");
            return;
        }
        carrega(clienteFornecedor, documento,
                " and Pag.PGLOCAL = " + StrToSQL(filial) + " and Pag.SEQUENCIA_DOCUMENTO = " + StrToSQL(sequenciaPagar),
                {});
        coluna = "SITUACAO";
    } else {
        CarregaParcelasReceber(clienteFornecedor, documento,
                               " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) +
                                   " and Rec.sequencia = " + TextoSequencia(sequenciaReceber));
        ds = &quReceber;
        coluna = "SITUACAO_DOCUMENTO";
    }
    // Without a loaded row there is nothing to edit, so the method leaves quietly.
    if (!ds->Active() || ds->IsEmpty())
        return;
    const double pago = ds->FieldByName("VALOR_PAGO").AsFloat();
    const double saldo = ds->FieldByName("CalcSaldo").AsFloat();
    const QString antes = ds->FieldByName(coluna).AsString();
    // The situation is decided from the amount paid and the balance alone; the previous one is
    // read just for the trace.
    const QString depois = regrasreceber::SituacaoAposBaixa(pago, saldo);
    {
        // Only the situation changes here, so the post skips the BeforePost rules. The handler is
        // back before the trace is written.
        Desligado semRegras(ds->BeforePost);
        ds->Edit();
        ds->FieldByName(coluna).SetAsString(depois);
        ds->Post();
    }
    if (ds == &quReceber)
        t("Situação antes:" + antes + " depois:" + depois + " Pago:" + QString::number(pago) +
          " Saldo:" + QString::number(saldo));
}

// ---------------------------------------------------------------- the payment type and the interest
QString TdmFinanceiro::CRRetornaTipoPelaOperacao(const QString& operacao, const QString& tipoAtual)
{
    // The type comes from the operation's own record and is then combined with the current type by
    // the shared rule, which makes the final choice.
    const QString tipoOperacao =
        Valor(dm_, "select TIPO_OP from AFVC0901 where COD_OP = :O", {NumeroDocumento(operacao)}).toString();
    return regrasreceber::TipoPelaOperacao(tipoOperacao, tipoAtual);
}

double TdmFinanceiro::CalculaJurosCompostoDiario(double valor, double taxa, double dias)
{
    return regrasreceber::JurosCompostoDiario(valor, taxa, dias);
}
