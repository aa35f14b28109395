// The settlement of a title through a saved cash movement: a short payment becomes a discount, a glosa or a
// partial payment; an excess becomes interest, expenses, both, a credit that pays the customer's other open
// titles or a credit title; an exit linked to a receivable reverses a receipt. Each complement entry (its two
// rows, their link, the title column, the forecast and the situation) is written whole or not at all.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteCaixa.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "prompts/uPergunta.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTelaConfirmacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

using namespace financeiro;

namespace financeiro {
// The object is built on the first call and lives until the program ends. Callers share it by
// reference, so a change made through one is seen by the others.
TRotinasPagar& RotinasPagar()
{
    static TRotinasPagar r;
    return r;
}
} // namespace financeiro

namespace {

// A complement kind: its history, the movement's type letter, the kind code's letter and the title column.
struct TipoComplemento {
    const char* tipo;
    const char* historico;
    // Written to XMTIPOLANCAMENTO on both rows of the pair. "Despesas" and "Desconto" share the
    // suffix D and so the history code, for example "RD" for a receivable; this letter, P or D, is
    // what tells them apart.
    const char* letra;
    const char* sufixo;
    // Two columns are kept because payables and receivables name interest and expenses
    // differently, such as VALOR_JURO against VALOR_JUROS.
    const char* colunaPagar;
    const char* colunaReceber;
};
// The first text is the key ComplementoDe looks up, and the callers pass it as a literal, so
// renaming one here means renaming it there too.
const TipoComplemento tiposComplemento[] = {
    {"Desconto", "Lcto. Automático de Desconto", "D", "D", "VALOR_DESCONTO", "VALOR_DESCONTO"},
    {"Juros", "Lcto. Automático de Juros", "J", "J", "VALOR_JURO", "VALOR_JUROS"},
    {"Despesas", "Lcto. Automático de Despesas", "P", "D", "PGVALORDESPESA", "CRVALORDESPESA"},
    {"Glosa", "Lcto. Automático de Glosa", "G", "G", "VALOR_DEVOLUCAO", "VALOR_DEVOLUCAO"},
};

// An unknown kind is not refused: it gets empty texts and the interest columns. "Multa" on a
// receivable would leave the history blank, take the code "RM" from its first letter and write to
// VALOR_JUROS.
TipoComplemento ComplementoDe(const QString& tipo)
{
    for (const TipoComplemento& c : tiposComplemento)
        if (tipo == QString::fromUtf8(c.tipo))
            return c;
    return {"", "", "", "", "VALOR_JURO", "VALOR_JUROS"};
}

// The title column of a complement entry set to its value, on the payable or the receivable.
QString AtualizacaoDoTitulo(bool pagar, const TipoComplemento& c)
{
    // The column name cannot be a bound parameter, so it is inserted into the text, always from
    // the fixed table above. Both statements take their values in the order value, document,
    // sequence, customer or supplier, branch, which lets one argument list serve either.
    return pagar ? QString("update ACPC6001 set %1 = :V where numero_documento = :D and sequencia_documento = :S and "
                           "codigo_fornecedor = :C and pglocal = :F")
                       .arg(QString::fromLatin1(c.colunaPagar))
                 : QString("update ACRC5001 set %1 = :V where numero_documento = :D and sequencia = :S and "
                           "codigo_cliente = :C and codigo_filial = :F")
                       .arg(QString::fromLatin1(c.colunaReceber));
}

// Lists each statement AtualizacaoDoTitulo can build: for both sides the four kinds plus the
// fallback, ten in all. The fallback repeats the interest text, so eight differ. A kind added to
// the table is registered without touching this.
const RegistroInstrucoes instrucoesComplemento{"TdmFinanceiro.LancamentoCaixaJuroDesconto", [] {
    QStringList r;
    for (bool pagar : {false, true}) {
        for (const TipoComplemento& c : tiposComplemento)
            r << AtualizacaoDoTitulo(pagar, c);
        r << AtualizacaoDoTitulo(pagar, ComplementoDe({}));
    }
    return r;
}};

// The question repeated until one of its buttons is chosen.
QString Responde(const std::function<QString()>& pergunta)
{
    // An empty answer means no button was chosen, so a caller never has to handle one. The callers
    // compare the result with the button captions, so a caption and its comparisons must change
    // together.
    QString r;
    while ((r = pergunta()).isEmpty())
        ;
    return r;
}

const char* const perguntaCurta =
    "Valor de Entrada é Menor que o Valor da Conta a Receber. \rDeseja Selecionar Conta para Lançamento da Diferença como Desconto, Devolução (Glosa) \rou esta Conta deve ser Reparcelada?";
const char* const perguntaExcesso =
    "Valor de entrada é maior que o valor da conta a receber. \rDeseja selecionar conta para lançamento de "
    "diferença? \r1) Juros\r2) Crédito (abatendo contas abertas)\r3) Crédito Bruto\r4) Valor de Outras Despesas\r5) "
    "Valor de Juros e Outras Despesas";
// Asked after the fifth choice was taken but its window not confirmed; that choice is left out so
// the user has to settle on one of the others.
const char* const perguntaExcessoSemDespesa =
    "Valor de entrada é maior que o valor da conta a receber. Deseja selecionar conta para lançamento de diferença? "
    "\r1) Juros\r2) Crédito (abatendo contas abertas)\r3) Crédito Bruto\r4) Valor de Outras Despesas";

// The payable's open balance: its calculated field, or the same sum where the dataset has none.
double SaldoPagar(db::DataSet& pagar)
{
    if (const db::Field* f = pagar.FindField("CalcSaldo"))
        return f->AsFloat();
    // A column the dataset lacks counts as zero instead of raising an error.
    auto n = [&pagar](const char* c) {
        const db::Field* f = pagar.FindField(c);
        return f ? f->AsFloat() : 0.0;
    };
    // Interest and expenses raise the debt, the rest lowers it: a document of 100 with 60 paid, 5
    // discount, 3 interest and 2 expenses leaves 40.
    return Arredonda2Monetario(n("VALOR_DCTO") - n("VALOR_PAGO") - n("VALOR_DESCONTO") - n("VALOR_DEVOLUCAO") +
                               n("VALOR_JURO") + n("PGVALORDESPESA"));
}

} // namespace

// ---------------------------------------------------------------- one complement entry
int TdmFinanceiro::LancamentoCaixaJuroDesconto(double entrada, double saida, const QString& contaComplemento,
                                               const QString& contaMovimento, const QString& documento,
                                               const QString& clienteFornecedor, const QString& filial,
                                               const QString& sequenciaPagar, double sequenciaReceber,
                                               const QDateTime& data, const QString& tipo, bool lancarCaixa,
                                               const QString& tipoConta, bool atualizarConta)
{
    // Returns the control number of the first row of the pair, or -1 when lancarCaixa is false and
    // only the title changes. Callers store the number in the movement they are settling.
    TraceScope t("[TdmGlobal.LancamentoCaixaJuroDesconto]");
    // Callers may pass a signed balance: an excess arrives as, say, -30 and is booked as 30.
    entrada = qAbs(entrada);
    saida = qAbs(saida);
    const TipoComplemento c = ComplementoDe(tipo);
    QString historico = QString::fromUtf8(c.historico);
    const QString letra = QString::fromUtf8(c.letra);
    // Account type plus kind: "R" with "Juros" gives "RJ".
    const QString codigo = tipoConta + (*c.sufixo ? QString::fromUtf8(c.sufixo) : tipo.left(1));
    // A filled payable sequence decides the side for the title update and the forecast, even when
    // a receivable sequence is passed too.
    const bool pagar = Preenchido(sequenciaPagar);
    // With this parameter at "C" the automatic text gives way to the kind, the name and the code
    // of the customer or supplier. tipoConta, not the sequence, chooses which register the name
    // comes from.
    if (dm_.ParamEmpresa("CXBAIXAGRAVAOBS") == "C" && Preenchido(clienteFornecedor)) {
        const QString nome =
            tipoConta == "P" ? Valor(dm_, "select FNOME from AUGC0501 where FCOD = :C", {clienteFornecedor}).toString()
                             : Valor(dm_, "select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {clienteFornecedor})
                                   .toString();
        historico = tipo + " - " + nome + " (" + clienteFornecedor + ")";
    }
    int primeiro = -1;
    // Everything that writes stays inside this lambda, and a failure must leave it as an exception
    // for the entry to be undone as a whole. The result comes out through primeiro, captured by
    // reference.
    UmaUnidade(dm_, "SP_CX_COMPLEMENTO", [&] {
        if (lancarCaixa) {
            MovimentoCaixa m;
            m.conta = contaMovimento;
            m.contaPartida = contaComplemento;
            m.filial = filial;
            m.documento = documento;
            m.codigoHistorico = codigo;
            m.historico = historico;
            m.data = data;
            m.entrada = entrada;
            m.saida = saida;
            m.crSequencia = sequenciaReceber;
            m.cpSequencia = sequenciaPagar;
            m.clfoCodigo = clienteFornecedor;
            const auto [a, b] = InsereParLigado(m, false);
            primeiro = a;
            // Both rows get the letter, so the kind can be read from either side of the pair.
            if (!letra.isEmpty())
                Executa(dm_, "update ACXM9201 set XMTIPOLANCAMENTO = :T where CONTROLE in (:A, :B)", {letra, a, b});
        }
        // 5. the title's column set to the exact cents
        if (atualizarConta) {
            // Callers fill one side and leave the other at zero, so the sum is simply the entry's
            // value. The title column is assigned this value, not increased by it.
            const double valor = Arredonda2Monetario(entrada + saida);
            // The two sequences have different types, text and number, so both are wrapped in
            // QVariant to let the conditional yield one type.
            Executa(dm_, AtualizacaoDoTitulo(pagar, c),
                    {valor, documento, pagar ? QVariant(sequenciaPagar) : QVariant(sequenciaReceber), clienteFornecedor,
                     filial});
            // A forecast is made only together with a cash entry of positive value, since it
            // refers to that entry through primeiro. A glosa posted without cash skips it.
            if (dm_.ParamEmpresa("CRPREVISAOCX") == "S" && lancarCaixa && entrada + saida > 0) {
                // The forecast routine is a hook that may not be set, hence the test before
                // calling it.
                if (const auto& previsao = RotinasPrevisaoRecibo().InserirCXPrevisao)
                    previsao(documento, clienteFornecedor, filial, pagar ? "P" : "R", sequenciaPagar, contaComplemento,
                             {}, sequenciaReceber, entrada + saida, false, {}, 0, primeiro);
                else
                    RotinaAusente("InserirCXPrevisao");
            }
            db::DataSet* quPagar = dm_.DataSetPorNome("quPagar");
            // Both tags hold the marker only while the situation is recalculated, and their
            // previous values are kept for restoring. quPagar is looked up by name and may not
            // exist, so each use of it is guarded.
            const int tagReceber = std::exchange(quReceber.Tag, 9876);
            const int tagPagar = quPagar ? std::exchange(quPagar->Tag, 9876) : 0;
            try {
                AtualizaSituacaoContasReceberPagar(documento, clienteFornecedor, filial, sequenciaPagar,
                                                   sequenciaReceber);
            } catch (...) {
                // Restores the tags before rethrowing; otherwise a failed update would leave the
                // datasets marked. The rethrow is what lets the surrounding unit see the failure.
                quReceber.Tag = tagReceber;
                if (quPagar)
                    quPagar->Tag = tagPagar;
                throw;
            }
            quReceber.Tag = tagReceber;
            if (quPagar)
                quPagar->Tag = tagPagar;
        }
    });
    t("Result:" + QString::number(primeiro));
    return primeiro;
}

// ---------------------------------------------------------------- a receivable
void TdmFinanceiro::VerificaCXBaixaReceberCorrente()
{
    // Settles the title of the current quCXMov row. After the reversal case, the sign of saldo
    // picks the path: positive is a short payment, negative an excess, and zero matches no branch
    // and leaves everything as it is.
    TraceScope t("[TdmGlobal.VerificaCXBaixaReceberCorrente]");
    db::DataSet& mov = quCXMov;
    // These helpers read the row at the moment of the call, so a field changed further down
    // returns its new value from then on. Amounts needed afterwards have to be copied first.
    auto campo = [&mov](const char* c) -> db::Field& { return mov.FieldByName(c); };
    auto s = [&campo](const char* c) { return campo(c).AsString(); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString cliente = s("CLFOCODIGO");
    const QString documento = s("NUMERO_DOCUMENTO");
    const QString sequencia = TextoSequencia(n("CRSEQUENCIA"));
    const QString tipo = s("CODIGO_HISTORICO");
    const QDateTime data = campo("DATA_MVTO").AsDateTime();
    const bool semBaixa = P("CXAVISABAIXA") == "N";
    // Leaves quReceber open on the title, so the values needed later must be copied before it is
    // closed.
    auto carrega = [&] {
        CarregaParcelasReceber(cliente, documento,
                               " and Rec.CODIGO_FILIAL = " + StrToSQL(s("LOCAL")) + " and Rec.sequencia = " + sequencia);
        return !quReceber.IsEmpty();
    };
    auto saldoApos = [&] {
        // With CXAVISABAIXA at "N" the entry still has to be taken off: a balance of 100 and an
        // entry of 80 give 20. With other settings the balance is used as loaded.
        return Arredonda2Monetario(quReceber.FieldByName("CalcSaldo").AsFloat() - (semBaixa ? n("VALOR_ENTRADA") : 0));
    };
    if (!carrega())
        return;
    // The amount used for a reversal or a glosa, not for judging the payment. Expenses are part of
    // it unless CXESTORNO is "D" or "E".
    double valorConta = quReceber.FieldByName("VALOR_DOCUMENTO").AsFloat();
    if (P("CXESTORNO") != "D" && P("CXESTORNO") != "E")
        valorConta += quReceber.FieldByName("CRVALORDESPESA").AsFloat();
    double saldo = saldoApos();
    const bool parcelado = quReceber.FieldByName("PAG1").AsFloat() > 0;
    quReceber.Close();
    // 2. an exit reverses a receipt
    if (P("CXESTORNO") == "S" && n("VALOR_ENTRADA") == 0 && n("VALOR_SAIDA") > 0) {
        // A title with nothing in its first slot has no recorded receipt to reverse, so its full
        // value is recorded first. For a title of 100 and an exit of 30 the calls pass 100 and
        // then -30, netting 70; when a slot is already used, only -30 is passed.
        if (!parcelado)
            CaixaReparcelaConta(valorConta, cliente, documento, sequencia, "R", data, false,
                                s("HISTORICO"), "Lançamento para Acerto de Saldo", false);
        CaixaReparcelaConta(-n("VALOR_SAIDA"), cliente, documento, sequencia, "R", data, false, s("HISTORICO"),
                            s("HISTORICO"), false);
        // -1 stands where the control number of a complement entry would go, since this branch
        // creates none.
        GravaMovimentoSemRegras([&] { campo("XMCODIGOCOMPLEMENTO").SetAsInteger(-1); });
        dm_.AposConfirmar([] { MostraAviso("Estorno Realizado com sucesso!"); });
        return;
    }
    // 3. a short payment
    QString resposta;
    if (saldo > 0) {
        // "Outras" is offered only while CRJUROSAUTOMATICO is not "O". It has no branch below, so
        // choosing it changes nothing here.
        QStringList botoes{"Desconto", "Reparcela", "Glosa"};
        if (P("CRJUROSAUTOMATICO") != "O")
            botoes << "Outras";
        resposta = Responde([&] { return MostraPergunta(perguntaCurta, botoes); });
    }
    // 4. the payment recorded in a slot; the reload cannot take it off the balance again
    if (resposta == "Reparcela") {
        CaixaReparcelaConta(n("VALOR_ENTRADA"), cliente, documento, sequencia, "R", data, false, s("HISTORICO"), {},
                            false);
        GravaMovimentoSemRegras([&] { campo("XMCODIGOCOMPLEMENTO").SetAsInteger(-1); });
        return;
    }
    // 5. nothing wrote the title since it was loaded: its values as read
    // 6., 7. an excess
    QString excesso;
    // A negative balance means the short payment question was not asked, so at most one of
    // resposta and excesso holds a choice.
    if (resposta != "Desconto" && saldo < 0) {
        excesso = Responde([&] {
            return MostraTelaConfirmacao(perguntaExcesso, {"1)Juros", "2)Crédito", "3)Bruto", "4)Despesas", "5)Juros e Despesa"});
        });
        if (excesso == "5)Juros e Despesa") {
            QString contaJuros, contaDespesa;
            double juros = 0, despesa = 0;
            bool confirmado = false;
            // The window receives the excess as a positive amount and fills the accounts and the
            // two values by reference. Both its return value and confirmado must be true before
            // anything is posted.
            if (pacotecaixa::SelecionaCXJurosDespesa(contaJuros, contaDespesa, juros, -saldo, despesa, confirmado) &&
                confirmado) {
                // That method posts both entries and updates the movement itself, so the single
                // complement below must not run as well.
                CXLancarJurosDespesa(contaJuros, contaDespesa, juros, despesa);
                return;
            }
            excesso = Responde([&] {
                return SelecionaPergunta(perguntaExcessoSemDespesa, {"1)Juros", "2)Crédito", "3)Bruto", "4)Despesas"});
            });
        }
    }
    // 8. a complement entry
    if (resposta == "Desconto" || excesso == "1)Juros" || excesso == "4)Despesas") {
        QString conta;
        bool escolhida = false;
        // A registered account window takes precedence; the general search is used when none is
        // set.
        if (const auto& seleciona = JanelasFinanceiro().SelecionaContaCaixa)
            escolhida = seleciona(conta);
        else
            escolhida = SelecionaPesquisaGeral(tpCXConta, QStringList{"conta"}, ";", conta);
        // At "O" the complement is posted even if no account was picked, using the company's
        // default account. Otherwise giving up the choice leaves the title and movement unchanged.
        const bool obriga = P("CRJUROSAUTOMATICO") == "O";
        if (escolhida || obriga) {
            // Also covers a choice that came back blank. The discount has its own default;
            // interest and expenses share the other.
            if (!Preenchido(conta))
                conta = resposta == "Desconto" ? P("CXDESCONTODEFAULT") : P("CXJUROSDEFAULT");
            if (!Preenchido(conta))
                dm_.MostraAviso("Contas não informadas! Verifique parâmetro de conta default de juros e desconto.", true);
            const QString tipoComplemento =
                excesso == "4)Despesas" ? "Despesas" : (resposta == "Desconto" ? "Desconto" : "Juros");
            GravaMovimentoSemRegras([&] {
                double parteEntrada = 0, parteSaida = 0;
                const double entrada = n("VALOR_ENTRADA");
                // The discount is saldo here just as in the next branch. What differs is that a
                // title already paid in slots also gets this receipt recorded in one, with the
                // amount as it was before the movement is changed.
                if (resposta == "Desconto" && parcelado && saldo > 0) {
                    CaixaReparcelaConta(entrada, cliente, documento, sequencia, "R", data, true, s("HISTORICO"), {},
                                        false);
                    parteSaida = saldo;
                } else if (saldo >= 0) {
                    parteSaida = saldo;
                } else {
                    // Still negative here; LancamentoCaixaJuroDesconto takes its absolute value.
                    parteEntrada = saldo;
                }
                // Brings the movement to the amount the title required, with the complement
                // carrying the difference. An entry of 80 with 20 missing becomes 100 plus an exit
                // of 20; an entry of 130 with 30 in excess becomes 100 plus an entry of 30. The
                // net cash stays at 80 and 130.
                campo("VALOR_ENTRADA").SetAsFloat(Arredonda2Monetario(entrada + saldo));
                campo("XMCODIGOCOMPLEMENTO")
                    .SetAsInteger(LancamentoCaixaJuroDesconto(parteEntrada, parteSaida, conta, s("CONTA"), documento,
                                                              cliente, s("LOCAL"), s("CPSEQUENCIA"), n("CRSEQUENCIA"),
                                                              data, tipoComplemento, true, tipo, true));
            });
            AtualizarCXMovimentoCorrente();
        }
        return;
    }
    if (resposta == "Glosa") {
        // No cash is posted, so the complement account is left empty and the returned -1 is not
        // kept. The glosa is the account value less the entry: 100 with 80 received gives 20.
        LancamentoCaixaJuroDesconto(0, valorConta - n("VALOR_ENTRADA"), {}, s("CONTA"), documento, cliente, s("LOCAL"),
                                    s("CPSEQUENCIA"), n("CRSEQUENCIA"), data, "Glosa", false, tipo, true);
        return;
    }
    // 10. a credit
    if ((excesso == "2)Crédito" || excesso == "3)Bruto") && n("VALOR_ENTRADA") > 0) {
        // Turned positive: what is left to hand out as credit.
        double resto = Arredonda2Monetario(-saldo);
        // Read before the loop because the history of each payment below quotes the sequence the
        // credit title is expected to take.
        iAuxiliarGeral =
            Valor(dm_, "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C",
                  {documento, cliente})
                .toInt() +
            1;
        if (excesso == "2)Crédito") {
            // the customer's other open titles, oldest due date first, each up to its balance
            const QList<QVariantList> abertas = Todas(
                dm_,
                "select NUMERO_DOCUMENTO, SEQUENCIA, VALOR_DOCUMENTO - coalesce(VALOR_PAGO, 0) - "
                "coalesce(VALOR_DESCONTO, 0) - coalesce(VALOR_DEVOLUCAO, 0) + coalesce(VALOR_JUROS, 0) + "
                "coalesce(CRVALORDESPESA, 0) from ACRC5001 where CODIGO_CLIENTE = :C and (SITUACAO_DOCUMENTO is null "
                "or SITUACAO_DOCUMENTO in (' ', '', 'P', '#')) and not (NUMERO_DOCUMENTO = :D and SEQUENCIA = :S and "
                "CODIGO_FILIAL = :F) order by DATA_VENCIMENTO, NUMERO_DOCUMENTO, SEQUENCIA",
                {cliente, documento, n("CRSEQUENCIA"), s("LOCAL")});
            // An excess of 150 against open balances of 100 and 80 pays 100 and then 50, and no
            // credit title follows. With only the title of 100 open, the remaining 50 goes on to
            // become one.
            for (const QVariantList& a : abertas) {
                const double saldoTitulo = Arredonda2Monetario(a.value(2).toDouble());
                if (resto <= 0)
                    break;
                // A title with nothing due is passed over; a negative balance would otherwise
                // become a negative payment and make resto grow.
                if (saldoTitulo <= 0)
                    continue;
                const double parte = qMin(resto, saldoTitulo);
                sAuxiliarGeral = a.value(0).toString();
                const QString sequenciaTitulo = TextoSequencia(a.value(1).toDouble());
                // These payments carry today's date, not the date of the cash movement.
                CaixaReparcelaConta(parte, cliente, sAuxiliarGeral, sequenciaTitulo, "R",
                                    QDateTime(QDate::currentDate(), QTime(0, 0)), false,
                                    "Crédito pelo caixa do Doc. " + documento + "/" + QString::number(iAuxiliarGeral),
                                    {}, false);
                // Rounded on each pass so that leftover fractions of a cent cannot keep the loop
                // going or create a credit title.
                resto = Arredonda2Monetario(resto - parte);
                const QString pago = sAuxiliarGeral + "/" + sequenciaTitulo;
                // The title number is captured as a copy because the next pass overwrites
                // sAuxiliarGeral; each queued action has to keep its own.
                dm_.AposConfirmar([this, cliente, titulo = sAuxiliarGeral, sequenciaTitulo, pago] {
                    CarregaParcelasReceber(cliente, titulo, " AND sequencia = " + sequenciaTitulo);
                    ExecutarItemPrincipal("miPrincCRecCadastro");
                    MostraAviso("O valor de crédito foi utilizado para pagamento do documento " + pago + "\r" +
                                "Para continuar verifique cadastro da conta a receber.");
                });
            }
        }
        // The gross credit skips the loop, so its whole excess arrives here; the other choice
        // brings only what the open titles did not absorb.
        if (resto > 0) {
            ParcelaReceber p;
            p.cliente = cliente;
            p.documento = documento;
            p.filial = s("LOCAL");
            p.tipoDocumento = "CR";
            p.situacao = "C";
            p.observacao = "Crédito Pelo Caixa";
            p.valorDocumento = resto;
            const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
            p.emissao = p.vencimento = hoje;
            p.data10 = hoje.date();
            // Slot 10 takes the whole entry while the document value is only the rest: an entry of
            // 150 with 50 left gives 150 here and 50 there.
            p.pag10 = n("VALOR_ENTRADA");
            // the sequence read above, or the one after it when another station's credit took it meanwhile
            iAuxiliarGeral = InseriParcelaReceberNaSequencia(
                p, "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C",
                {documento, cliente});
            // Zero means no title was created. Raising keeps the settlement from ending as if the
            // credit existed.
            if (iAuxiliarGeral == 0)
                throw db::EAbort();
            // Uses the sequence actually assigned, which may differ from the one estimated
            // earlier.
            const QString criado = documento + "/" + QString::number(iAuxiliarGeral);
            dm_.AposConfirmar([criado] { MostraAviso("Operação efetuada com sucesso!\rCrédito criado: " + criado); });
        }
    }
    // 11. "Outras" leaves the title as the write-off left it
}

// ---------------------------------------------------------------- a payable
void TdmFinanceiro::VerificaCXBaixaPagarCorrente()
{
    // Compares the exit of the current quCXMov row with what the title owed before it. Less leads
    // to a discount or a slot payment, more to interest, and an equal amount changes nothing.
    TraceScope t("[TdmGlobal.VerificaCXBaixaPagarCorrente]");
    db::DataSet& mov = quCXMov;
    auto campo = [&mov](const char* c) -> db::Field& { return mov.FieldByName(c); };
    auto s = [&campo](const char* c) { return campo(c).AsString(); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString fornecedor = s("CLFOCODIGO");
    const QString documento = s("NUMERO_DOCUMENTO");
    const QString sequencia = s("CPSEQUENCIA");
    const QDateTime data = campo("DATA_MVTO").AsDateTime();
    db::DataSet* pagar = &CarregaPagar(dm_, fornecedor, documento,
                                       " and Pag.PGLOCAL = " + StrToSQL(s("LOCAL")) +
                                           " and Pag.SEQUENCIA_DOCUMENTO = " + StrToSQL(sequencia));
    if (pagar->IsEmpty()) {
        pagar->Close();
        return;
    }
    // The paid slot, the balance and the discount are copied out because the dataset is closed
    // before the questions are asked.
    const bool parcelado = pagar->FieldByName("VALOR_PARCIAL1").AsFloat() > 0;
    double devido = SaldoPagar(*pagar);
    // In this case the loaded balance is taken as already reduced by the exit, so the exit is
    // added back: 20 left after paying 80 means 100 was owed.
    if (P("CXAVISABAIXA") != "N" && P("CXESTORNO") != "L")
        devido += n("VALOR_SAIDA");
    // 2. a discount the write-off recorded, no entry movement of the title
    const double descontoTitulo = pagar->FieldByName("VALOR_DESCONTO").AsFloat();
    pagar->Close();
    // A discount on the title with no entry movement behind it has yet to reach the cash. The debt
    // is rebuilt as exit plus discount: 90 paid with 10 discounted gives 100, so the 10 shows up
    // below as the difference to settle.
    if (descontoTitulo > 0 &&
        Valor(dm_,
              "select coalesce(sum(VALOR_ENTRADA), 0) from ACXM9201 where NUMERO_DOCUMENTO = :D and CPSEQUENCIA = :S "
              "and LOCAL = :F and CLFOCODIGO = :C",
              {documento, sequencia, s("LOCAL"), fornecedor})
                .toDouble() == 0)
        devido = n("VALOR_SAIDA") + descontoTitulo;
    devido = Arredonda2Monetario(devido);
    if (devido == 0)
        return;
    // Both sides are rounded to cents before being compared, so binary residue cannot make equal
    // amounts look short or excessive.
    const double saida = Arredonda2Monetario(n("VALOR_SAIDA"));
    QString resposta;
    if (saida < devido) {
        resposta = Responde([] {
            return MostraPergunta("Valor de entrada é menor que o valor da conta a pagar. Deseja selecionar conta para lançamento da diferença como desconto ou esta conta deve ser reparcelada?",
                                  {"Desconto", "Reparcela"});
        });
        if (resposta == "Reparcela") {
            t("REPARCELA");
            CaixaReparcelaConta(saida, fornecedor, documento, sequencia, "P", data, false, s("HISTORICO"), {}, false);
            GravaMovimentoSemRegras([&] { campo("XMCODIGOCOMPLEMENTO").SetAsInteger(-1); });
            return;
        }
    } else if (saida > devido) {
        // Anything but "Sim", including a dialog closed without an answer, leaves the movement as
        // it is. The short payment question, by contrast, insists on a choice.
        if (MostraPergunta("Valor de entrada é maior que o valor da conta a pagar. Deseja selecionar conta para lançamento da diferença como juros?",
                           {"Sim", "Não"}) != "Sim")
            return;
        resposta = "Juros";
    } else {
        return;
    }
    QString conta;
    const bool escolhida = JanelasFinanceiro().SelecionaContaCaixa
                               ? JanelasFinanceiro().SelecionaContaCaixa(conta)
                               : SelecionaPesquisaGeral(tpCXConta, QStringList{"conta"}, ";", conta);
    // There is no default account on this side, so without a choice nothing is posted.
    if (!escolhida)
        return;
    // At most one of the two is above zero: an exit of 110 against 100 gives interest of 10, an
    // exit of 90 gives a discount of 10.
    const double juros = saida > devido ? Arredonda2Monetario(saida - devido) : 0;
    const double desconto = devido > saida ? Arredonda2Monetario(devido - saida) : 0;
    GravaMovimentoSemRegras([&] {
        // The paid value is queried now because the dataset was closed earlier. Only a title with
        // a used first slot and something paid gets this exit recorded in a slot as well.
        if (parcelado && Valor(dm_,
                               "select VALOR_PAGO from ACPC6001 where NUMERO_DOCUMENTO = :D and SEQUENCIA_DOCUMENTO = :S "
                               "and CODIGO_FORNECEDOR = :C and PGLOCAL = :F",
                               {documento, sequencia, fornecedor, s("LOCAL")})
                                 .toDouble() > 0) {
            t("DESCONTO E REPARCELA");
            CaixaReparcelaConta(saida, fornecedor, documento, sequencia, "P", data, false, s("HISTORICO"), {}, false);
        }
        // The movement takes the amount owed and the complement the difference, on the opposite
        // sides from a receivable: a discount enters and interest leaves. With 100 owed, 90 paid
        // becomes an exit of 100 and an entry of 10; 110 paid becomes exits of 100 and 10.
        campo("VALOR_SAIDA").SetAsFloat(devido);
        campo("XMCODIGOCOMPLEMENTO")
            .SetAsInteger(LancamentoCaixaJuroDesconto(desconto, juros, conta, s("CONTA"), documento, fornecedor,
                                                      s("LOCAL"), sequencia, n("CRSEQUENCIA"), data,
                                                      resposta == "Desconto" ? "Desconto" : "Juros", true,
                                                      s("CODIGO_HISTORICO"), true));
    });
    AtualizarCXMovimentoCorrente();
}

// ---------------------------------------------------------------- interest and expenses of an excess
void TdmFinanceiro::CXLancarJurosDespesa(const QString& contaJuros, const QString& contaDespesa, double juros,
                                         double despesa)
{
    // Splits the excess of a receipt into two complement entries. The values are used as given,
    // with no check here that they add up to the excess.
    TraceScope t("[TdmGlobal.CXLancarJurosDespesa]");
    db::DataSet& mov = quCXMov;
    auto campo = [&mov](const char* c) -> db::Field& { return mov.FieldByName(c); };
    auto s = [&campo](const char* c) { return campo(c).AsString(); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    GravaMovimentoSemRegras([&] {
        const QDateTime data = campo("DATA_MVTO").AsDateTime();
        // Interest and expenses keep separate control numbers because each has its own pair of
        // rows and its own title column.
        campo("XMCODIGOJUROS")
            .SetAsInteger(LancamentoCaixaJuroDesconto(juros, 0, contaJuros, s("CONTA"), s("NUMERO_DOCUMENTO"),
                                                      s("CLFOCODIGO"), s("LOCAL"), s("CPSEQUENCIA"), n("CRSEQUENCIA"),
                                                      data, "Juros", true, s("CODIGO_HISTORICO"), true));
        campo("XMCODIGODESPESA")
            .SetAsInteger(LancamentoCaixaJuroDesconto(despesa, 0, contaDespesa, s("CONTA"), s("NUMERO_DOCUMENTO"),
                                                      s("CLFOCODIGO"), s("LOCAL"), s("CPSEQUENCIA"), n("CRSEQUENCIA"),
                                                      data, "Despesas", true, s("CODIGO_HISTORICO"), true));
        // The general complement field can hold one number and takes that of the expenses; the
        // interest pair is reached through XMCODIGOJUROS alone.
        campo("XMCODIGOCOMPLEMENTO").SetAsInteger(campo("XMCODIGODESPESA").AsInteger());
        // What remains is the title's own part: an entry of 130 with 20 interest and 10 expenses
        // becomes 100, and the three entries still total 130.
        campo("VALOR_ENTRADA").SetAsFloat(Arredonda2Monetario(n("VALOR_ENTRADA") - juros - despesa));
    });
    AtualizarCXMovimentoCorrente();
}
