// Three follow-ups of a movement linked to a title: the detailed write-off (the amount settled, interest and
// discount typed in the complement dialog), the split of a payment over the title's forecast accounts, and
// the undoing of a write-off when the movement is deleted.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteCaixa.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

using namespace financeiro;

namespace {

// The columns a cancelled write-off changes, on a receivable and on a payable.
struct ColunasTitulo {
    // Names of the table's own columns, joined into calls to FieldByName so that one routine can
    // serve both tables. The three slot members are prefixes: desfaz appends a number from 1 to 9,
    // so PAG becomes PAG1 to PAG9.
    const char* valor;
    const char* situacao;
    const char* pagamento;
    const char* juros;
    const char* slot;
    const char* dataSlot;
    const char* obsSlot;
};
// The initialisers are positional and must follow the member order of ColunasTitulo. Swapping two
// of them still compiles, but would write to the wrong column.
const ColunasTitulo colunasReceber{"VALOR_DOCUMENTO", "SITUACAO_DOCUMENTO", "DATA_PAGAMENTO", "VALOR_JUROS",
                                   "PAG",             "DATA",               "OBS"};
const ColunasTitulo colunasPagar{"VALOR_DCTO", "SITUACAO", "DATA_PGTO", "VALOR_JURO", "VALOR_PARCIAL", "DATA_PARCIAL", ""};

// The accounts (with their cost centres) already posted for a title on a date.
QString LancadasDoDia(bool receber)
{
    // Callers read the result by position: 0 is the account, 1 the cost centre. The sequence
    // column is the one part put in as text, because a column name cannot be a bound parameter;
    // the values stay bound, in the order D, F, C, S, DT.
    return QString("select CODIGO_BANCO, CCCODIGO from ACXM9201 where NUMERO_DOCUMENTO = :D and LOCAL = :F and "
                   "CLFOCODIGO = :C and %1 = :S and DATA_MVTO = :DT")
        .arg(receber ? "CRSEQUENCIA" : "CPSEQUENCIA");
}

// Registers both variants under the method's name. They come from the same function that
// VerificaCXPrevisaoMultipla calls, so the registered text cannot drift from the text that runs.
const RegistroInstrucoes instrucoesPrevisaoMultipla{"TdmFinanceiro.VerificaCXPrevisaoMultipla",
                                                    [] { return QStringList{LancadasDoDia(true), LancadasDoDia(false)}; }};

} // namespace

// ---------------------------------------------------------------- the detailed write-off
void TdmFinanceiro::ExecutarLctosCxMovimentoComplemento(const QString& contaJuros, const QString& contaDesconto,
                                                       double valorAnterior, double valorPago, double juros,
                                                       double desconto, double valorQuitado)
{
    // Works on the current row of quCXMov, which has to stay on the movement throughout: s and n
    // read the fields anew at each use. The order matters, since the partial payment step reads
    // the title after the write-off has run.
    TraceScope t("[TdmGlobal.ExecutarLctosCxMovimentoComplemento]");
    db::DataSet& mov = quCXMov;
    auto s = [&mov](const char* c) { return mov.FieldByName(c).AsString(); };
    auto n = [&mov](const char* c) { return mov.FieldByName(c).AsFloat(); };
    const QString tipo = s("CODIGO_HISTORICO");
    // Movements of any other kind leave here with nothing written.
    if (tipo != "R" && tipo != "P")
        return;
    const bool receber = tipo == "R";
    // All amounts are rounded first because they are later compared with != and ==. Without it, a
    // binary remainder such as 100.00000001 against 100 would count as a difference.
    valorAnterior = Arredonda2Monetario(valorAnterior);
    valorPago = Arredonda2Monetario(valorPago);
    juros = Arredonda2Monetario(juros);
    desconto = Arredonda2Monetario(desconto);
    valorQuitado = Arredonda2Monetario(valorQuitado);
    const QDateTime data = mov.FieldByName("DATA_MVTO").AsDateTime();
    const QString coluna = receber ? "VALOR_ENTRADA" : "VALOR_SAIDA";
    // a. the row and its counter-row carry the amount settled on the title
    if (valorQuitado != Arredonda2Monetario(n(receber ? "VALOR_ENTRADA" : "VALOR_SAIDA"))) {
        // Direct SQL bypasses the dataset, so mov keeps showing the old amount until the Refresh
        // at the end.
        Executa(dm_, "update ACXM9201 set " + coluna + " = :V where CONTA = :C and CONTROLE = :N",
                {valorQuitado, s("CONTA"), n("CONTROLE")});
        // LANCAMENTO holds the CONTROLE of the counter-row, as text; it is trimmed and converted
        // because the column compared with it is numeric.
        Executa(dm_, "update ACXM9201 set " + coluna + " = :V where CONTROLE = :N and CODIGO_BANCO = :C",
                {valorQuitado, s("LANCAMENTO").trimmed().toInt(), s("CONTA")});
        ConfirmaRetendo(dm_);
    }
    // b., c. the interest and discount pairs
    auto par = [&](const QString& conta, double entrada, double saida) {
        // Each call posts one entry on the interest or discount account, with the movement's
        // account as the counterpart. It takes document, branch and date from the movement, so the
        // entry can be traced back to the same title.
        LancamentoCompleto l;
        l.conta = conta;
        l.contaPartida = s("CONTA");
        l.filial = s("LOCAL");
        l.documento = s("NUMERO_DOCUMENTO");
        l.historico = s("HISTORICO");
        l.data = data;
        l.entrada = entrada;
        l.saida = saida;
        // Just one of the two sequences is filled, depending on the side: a number for
        // receivables, text for payables. The other stays zero or empty.
        l.crSequencia = receber ? n("CRSEQUENCIA") : 0;
        l.cpSequencia = receber ? QString() : s("CPSEQUENCIA");
        l.clfoCodigo = s("CLFOCODIGO");
        l.emissaoConta = QDateTime::currentDateTime();
        l.sinal = "N";
        // A result of zero or less means that no entry was made. The abort leaves the method
        // before the title is written off.
        if (InseriCXLancamentoCompleto(l) <= 0)
            throw db::EAbort();
    };
    // Interest follows the direction of the movement and discount goes against it. On a receipt,
    // interest of 5.00 is an entry of 5.00 and a discount of 5.00 is an exit; on a payment the two
    // are reversed.
    if (Preenchido(contaJuros) && juros > 0)
        receber ? par(contaJuros, juros, 0) : par(contaJuros, 0, juros);
    if (Preenchido(contaDesconto) && desconto > 0)
        receber ? par(contaDesconto, 0, desconto) : par(contaDesconto, desconto, 0);
    // d. the write-off with the dialog's amounts
    if (receber)
        pacotecaixa::BaixarContasReceber(s("NUMERO_DOCUMENTO"), s("COD").trimmed().toInt(), s("CLFOCODIGO"), valorPago,
                                         data, s("LOCAL"), desconto, juros, true);
    else
        pacotecaixa::BaixarContasPagar(s("NUMERO_DOCUMENTO"), s("COD"), s("CLFOCODIGO"), valorPago, data, s("LOCAL"),
                                       desconto, juros, true, s("XMPAGAMENTODETALHE"));
    // e., f. what the title still owes stays as a partial payment
    if (receber) {
        // Read after the write-off, so it reflects the title as it now stands. With 100.00 owed
        // before, a payment of 60.00 is passed on as partial whatever PAG1 holds; a payment of
        // exactly 100.00 is passed on when PAG1 is above zero, and a larger one is not.
        const double pag1 =
            Valor(dm_,
                  "select PAG1 from ACRC5001 where numero_documento = :D and codigo_cliente = :C and sequencia = :S "
                  "and codigo_filial = :F",
                  {s("NUMERO_DOCUMENTO"), s("CLFOCODIGO"), n("CRSEQUENCIA"), s("LOCAL")})
                .toDouble();
        if (valorPago < valorAnterior || (valorPago == valorAnterior && pag1 > 0))
            CaixaReparcelaConta(valorPago, s("CLFOCODIGO"), s("NUMERO_DOCUMENTO"), TextoSequencia(n("CRSEQUENCIA")),
                                "R", data, false, s("HISTORICO"), "Lançamento para Acerto de Saldo", false);
    } else if (valorQuitado < valorAnterior) {
        // The payable side compares and passes the amount settled, not the amount paid: 80.00
        // settled of 100.00 goes on as a partial payment of 80.00, while 100.00 settled skips this
        // step.
        CaixaReparcelaConta(valorQuitado, s("CLFOCODIGO"), s("NUMERO_DOCUMENTO"), s("CPSEQUENCIA"), "P", data, false,
                            s("HISTORICO"), "Lançamento para Acerto de Saldo", false);
    }
    mov.Refresh();
}

// ---------------------------------------------------------------- the forecast split
void TdmFinanceiro::VerificaCXPrevisaoMultipla(double valorLancado)
{
    // Takes the share that GerarCXPrevisaoLancamento posts to the forecast accounts out of the
    // movement and its counter-row. Nothing is written to either row when it leaves early.
    TraceScope t("[TdmGlobal.VerificaCXPrevisaoMultipla]");
    db::DataSet& mov = quCXMov;
    auto s = [&mov](const char* c) { return mov.FieldByName(c).AsString(); };
    auto n = [&mov](const char* c) { return mov.FieldByName(c).AsFloat(); };
    // Unlike the detailed write-off, there is no check for other kinds: whatever is not "R" is
    // handled as a payable.
    const bool receber = s("CODIGO_HISTORICO") == "R";
    const QString documento = s("NUMERO_DOCUMENTO");
    const QString filial = s("LOCAL");
    const QString codigo = s("CLFOCODIGO");
    const QString sequencia = receber ? TextoSequencia(n("CRSEQUENCIA")) : s("CPSEQUENCIA");
    const QDateTime data = mov.FieldByName("DATA_MVTO").AsDateTime();
    const bool proporcional = dm_.ParamEmpresa("CXBANCODEFAULT") == "X";
    // Each table has its own names for the same four keys, and the receivable sequence is bound as
    // a number while the payable one is bound as text.
    const double valorConta =
        receber ? Valor(dm_,
                        "select valor_documento from acrc5001 where numero_documento = :D and CODIGO_FILIAL = :F and "
                        "CODIGO_CLIENTE = :C and SEQUENCIA = :S",
                        {documento, filial, codigo, n("CRSEQUENCIA")})
                      .toDouble()
                : Valor(dm_,
                        "select VALOR_DCTO from ACPC6001 where NUMERO_DOCUMENTO = :D and PGLOCAL = :F and "
                        "CODIGO_FORNECEDOR = :C and SEQUENCIA_DOCUMENTO = :S",
                        {documento, filial, codigo, sequencia})
                      .toDouble();
    const double valorMovimento = ArredondaCasas(receber ? n("VALOR_ENTRADA") : n("VALOR_SAIDA"), 2);
    // Without the proportional setting, the split goes ahead only when the movement covers the
    // title's full value. A movement of 60.00 on a title of 100.00 stops here; with the setting on
    // it continues.
    if (valorMovimento != ArredondaCasas(valorConta, 2) && !proporcional) {
        t("Saiu do procedimento");
        return;
    }
    // 3. the forecast accounts (with their cost centres) already posted for this title that day
    const QList<QVariantList> lancadas =
        Todas(dm_, LancadasDoDia(receber),
              {documento, filial, codigo, receber ? QVariant(n("CRSEQUENCIA")) : QVariant(sequencia), DiaSQL(data)});
    // One exclusion per posted account and cost centre, so the pair is not generated twice. A
    // missing cost centre needs "is null", because in SQL an "= null" comparison never matches.
    QStringList partes;
    for (const QVariantList& l : lancadas)
        partes << " Not (XCCODIGO = " + StrToSQL(l.value(0).toString()) + " and " +
                      (l.value(1).isNull() ? QString("CCCODIGO is null")
                                           : "CCCODIGO = " + QString::number(l.value(1).toLongLong())) +
                      ")";
    // The leading "and" means the text has to follow an existing condition. With nothing posted
    // yet it stays empty and excludes nothing.
    const QString condicao = partes.isEmpty() ? QString() : "and " + partes.join(" AND ");
    const auto& gerar = RotinasPagar().GerarCXPrevisaoLancamento;
    // The routine is reached through a table of callables and may not be set; calling an empty one
    // would fail, so this is tested first.
    if (!gerar) {
        RotinaAusente("GerarCXPrevisaoLancamento");
        return;
    }
    const double total = gerar(documento, codigo, sequencia, receber ? "R" : "P", filial, s("CONTA"), data,
                               mov.FieldByName("XMEMISSAOCONTA").AsDateTime(), condicao, valorLancado, valorConta);
    // Zero means that nothing was split off, so the movement keeps its full amount.
    if (total <= 0) {
        t("não ajustou lançamento pois rAux<=0");
        return;
    }
    // What remains after the split. In proportional mode with 100.00 posted and a total of 30.00,
    // the rows get 70.00. With the mode off, or valorLancado at zero, the subtraction starts from
    // the movement's own entry, or from its exit when the entry is not positive.
    double novo = 0;
    if (proporcional && valorLancado > 0)
        novo = valorLancado - total;
    else if (n("VALOR_ENTRADA") > 0)
        novo = n("VALOR_ENTRADA") - total;
    else
        novo = n("VALOR_SAIDA") - total;
    novo = Arredonda2Monetario(novo);
    // The movement itself and its counter-row, which LANCAMENTO points to; both must end with the
    // same amount.
    const QVariantList controles{n("CONTROLE"), s("LANCAMENTO").trimmed().toInt()};
    for (const QVariant& controle : controles) {
        // The "> 0" filter lets the pair of updates run without knowing which side a row uses: the
        // side in use is overwritten and the zero side stays zero.
        Executa(dm_, "UPDATE ACXM9201 SET VALOR_ENTRADA = :V WHERE VALOR_ENTRADA> 0 AND CONTROLE = :N", {novo, controle});
        Executa(dm_, "UPDATE ACXM9201 SET VALOR_SAIDA = :V WHERE VALOR_SAIDA> 0 AND CONTROLE = :N", {novo, controle});
        Executa(dm_, "UPDATE ACXM9201 SET XMPREVISAOCONTA = 'L' WHERE VALOR_ENTRADA> 0 AND CONTROLE = :N", {controle});
        ConfirmaRetendo(dm_);
    }
    mov.Refresh();
}

// ---------------------------------------------------------------- the write-off undone
void TdmFinanceiro::CancelarBaixaContasCXMov(double entrada, double saida, const QString& sequencia,
                                             const QString& documento, const QString& cliente,
                                             const QString& fornecedor, const QDateTime& data, const QString& filial,
                                             const QString& tipoLancamento)
{
    TraceScope t("[TdmGlobal.CancelarBaixaContasCXMov]");
    // A movement has its amount on one side; the entry is taken when positive, otherwise the exit.
    // This rounded value is also what the payment slots are compared with.
    const double valor = Arredonda2Monetario(entrada > 0 ? entrada : saida);
    // the paid total lowered, the first slot of the movement's date and value emptied (the paid total from the
    // slots when they are used), and the situation that follows
    auto desfaz = [&](db::DataSet& ds, const ColunasTitulo& c) {
        // The field is returned by reference, so the Set calls below write into the dataset's
        // current row. The caller must have put it in edit mode and must post it afterwards.
        auto campo = [&ds](const QString& nome) -> db::Field& { return ds.FieldByName(nome); };
        const double pago = campo("VALOR_PAGO").AsFloat();
        // The paid total is floored at zero: 100.00 paid less 30.00 leaves 70.00, while 30.00 less
        // 50.00 leaves 0.
        campo("VALOR_PAGO").SetAsFloat(pago > valor ? Arredonda2Monetario(pago - valor) : 0);
        // Has to be worked out before a slot is emptied. If the cancelled payment was the sole
        // one, a later test would find all slots at zero and take the title for one that does not
        // use them.
        bool usaSlots = false;
        for (int i = 1; i <= 9; ++i)
            usaSlots = usaSlots || Arredonda2Monetario(campo(c.slot + QString::number(i)).AsFloat()) != 0;
        for (int i = 1; i <= 9; ++i) {
            const QString k = QString::number(i);
            db::Field& d = campo(c.dataSlot + k);
            // Just the day is compared, so a time of day in either value does not prevent a match.
            if (!d.IsNull() && d.AsDateTime().date() == data.date() &&
                Arredonda2Monetario(campo(c.slot + k).AsFloat()) == valor) {
                campo(c.slot + k).SetAsFloat(0);
                d.Clear();
                if (*c.obsSlot)
                    campo(c.obsSlot + k).SetAsString({});
                // Two payments of the same amount on the same day fill two slots; stopping at the
                // first match undoes one of them and keeps the other.
                break;
            }
        }
        // The slots overrule the subtraction above. With slots of 30.00 and 50.00, cancelling
        // 30.00 leaves a paid total of 50.00, whatever VALOR_PAGO held before.
        if (usaSlots) {
            double soma = 0;
            for (int i = 1; i <= 9; ++i)
                soma += campo(c.slot + QString::number(i)).AsFloat();
            campo("VALOR_PAGO").SetAsFloat(Arredonda2Monetario(soma));
        }
        // The title stays partly paid when its value exceeds the cancelled amount and something is
        // still paid: a title of 100.00 with 30.00 cancelled and 50.00 left gets "P".
        if (campo(c.valor).AsFloat() > valor && campo("VALOR_PAGO").AsFloat() > 0) {
            campo(c.situacao).SetAsString("P");
        } else {
            // With nothing left paid, or an amount that covers the whole title, it returns to
            // open, and the payment date, interest and discount of the write-off go with it.
            campo(c.situacao).SetAsString(" ");
            campo(c.pagamento).Clear();
            campo(c.juros).SetAsFloat(0);
            campo("VALOR_DESCONTO").SetAsFloat(0);
        }
    };
    try {
        // The customer takes precedence; the supplier is looked at when the customer is blank, and
        // with both blank nothing is done.
        if (Preenchido(cliente)) {
            CarregaParcelasReceber(cliente, documento, " and CODIGO_FILIAL = " + StrToSQL(filial));
            // The receivable sequence is located as a number, the payable one below as text. A
            // title that is not found is not a failure: the method returns normally.
            if (!quReceber.Locate("SEQUENCIA", sequencia.trimmed().toDouble())) {
                quReceber.Close();
                return;
            }
            auto campo = [this](const char* c) -> db::Field& { return quReceber.FieldByName(c); };
            quReceber.Edit();
            // an expense complement takes its value off the expenses
            if (tipoLancamento == "P")
                campo("CRVALORDESPESA").SetAsFloat(qMax(0.0, Arredonda2Monetario(campo("CRVALORDESPESA").AsFloat() - valor)));
            desfaz(quReceber, colunasReceber);
            PostaTituloPeloCaixa(quReceber);
            quReceber.Close();
            // The same list is bound to the count and to the delete, so both see the same rows. It
            // holds no sequence, so the question covers every credit of this kind for the
            // document, customer and branch. The title is already posted by then; answering "Não"
            // just keeps the credit.
            const QVariantList chave{documento, cliente, filial};
            if (Valor(dm_,
                      "select count(*) from ACRC5001 where numero_documento = :D and codigo_cliente = :C and "
                      "CODIGO_FILIAL = :F and SITUACAO_DOCUMENTO = 'C' and OBSERVACAO = 'Crédito Pelo Caixa'",
                      chave)
                        .toInt() > 0 &&
                MostraPergunta("Deseja excluir o Crédito gerado por esse lançamento no contas a receber?",
                               {"Sim", "Não"}) == "Sim")
                Executa(dm_,
                        "delete from ACRC5001 where numero_documento = :D and codigo_cliente = :C and CODIGO_FILIAL = :F "
                        "and SITUACAO_DOCUMENTO = 'C' and OBSERVACAO = 'Crédito Pelo Caixa'",
                        chave);
        } else if (Preenchido(fornecedor)) {
            db::DataSet* pagar = &CarregaPagar(dm_, fornecedor, documento, " and Pag.PGLOCAL = " + StrToSQL(filial));
            // Sets the marker on the dataset while it is edited and posted, keeping the previous
            // value. It is restored on both ways out, normal and exception, so the marker does not
            // outlive this block.
            const int tag = std::exchange(pagar->Tag, 9876);
            try {
                if (pagar->Locate("SEQUENCIA_DOCUMENTO", sequencia)) {
                    pagar->Edit();
                    desfaz(*pagar, colunasPagar);
                    pagar->Post();
                }
            } catch (...) {
                pagar->Tag = tag;
                throw;
            }
            pagar->Tag = tag;
        }
    } catch (const std::exception& e) {
        // 4. every failure stops the deletion of the movement
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("TdmGlobal.CancelarBaixaContasCXMov", e);
        t("Abortou Procedimento");
        // Drops an edit left pending on the receivables, so that the dataset is not left in edit
        // mode for its next user.
        if (quReceber.State() != db::DataSetState::dsBrowse && quReceber.Active())
            quReceber.Cancel();
        // Whatever the cause, the caller receives an EAbort; errors that were not already an abort
        // have been passed to TratarExcecaoBanco before this.
        throw db::EAbort();
    }
}
