// Cash-flow accounts: the seven-level tree's rules, the accounting-link check, the loader, the customer's
// own account; the other values of a title; an account's balance over a period; the statement-history rows.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uPrincipal.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <exception>

using namespace financeiro;

namespace {

// The table is joined to itself to bring the parent's columns under the alias Pai. The outer join
// keeps accounts that have no parent, such as those of level 1.
const QStringList juncoesContas{"from ACXC9001 Cxc", "left outer join ACXC9001 Pai on Pai.CONTA = Cxc.XCCODIGOSINTETICO"};

QString SelecaoContas() { return "Select Cxc.*, " + ColunasJuntadas(CamposCXContas()).join(", "); }

// The level of an account: SENHA read as a whole number, `outro` when it is not one.
int Nivel(const QString& senha, int outro)
{
    // Callers pick an `outro` that makes an unreadable level fail their own test.
    // quCXContasBeforePost uses 0 for the account, outside 1 to 7, and 7 for its parent, which is
    // never above a child.
    bool ok = false;
    const int n = senha.trimmed().toInt(&ok);
    return ok ? n : outro;
}

// A field's change handler switched off while `corpo` runs, whatever happens.
void SemMudanca(db::Field& f, const std::function<void()>& corpo)
{
    // The handler is held in a local copy, so calls may nest on one field: the inner call saves
    // the empty handler and puts it back, and the outer one restores the real one.
    const auto guardado = f.OnChange;
    f.OnChange = nullptr;
    try {
        corpo();
    } catch (...) {
        f.OnChange = guardado;
        throw;
    }
    f.OnChange = guardado;
}

} // namespace

// ---------------------------------------------------------------- the datasets
void TdmFinanceiro::CriaContas()
{
    MontaDataSet(dm_, quCXContas, usCXContas,
                 {QStringList{SelecaoContas()} + juncoesContas + QStringList{"where 1=1", "Order By Cxc.Conta "},
                  CamposCXContas(), "ACXC9001", {"CONTA"}, (QStringList{SelecaoContas()} + juncoesContas).join('\n'),
                  "Cxc"});
    // the parent's columns are filled when the parent is typed (never written)
    quCXContas.FieldByName("PAI").ReadOnly = false;
    quCXContas.FieldByName("PAIORDENACAO").ReadOnly = false;
    // The handlers capture this, so the dataset must not fire events once this object is gone.
    // Defaults come from the new-record handler, rules and numbering from BeforePost, confirmation
    // and audit from the handlers that run afterwards.
    quCXContas.OnNewRecord = [this](db::DataSet& ds) { quCXContasNewRecord(ds); };
    quCXContas.BeforePost = [this](db::DataSet& ds) { quCXContasBeforePost(ds); };
    quCXContas.AfterPost = [this](db::DataSet& ds) { quCXContasAfterPost(ds); };
    quCXContas.BeforeDelete = [this](db::DataSet& ds) { quCXContasBeforeDelete(ds); };
    quCXContas.AfterDelete = [this](db::DataSet& ds) { quCXContasAfterDelete(ds); };
    quCXContas.AfterOpen = [this](db::DataSet& ds) { quCXContasAfterOpen(ds); };
    quCXContas.OnCalcFields = [this](db::DataSet& ds) { quCXContasCalcFields(ds); };
    quCXContas.BeforeClose = [](db::DataSet& ds) {
        TraceScope t("[TdmGlobal.quCXContasBeforeClose]");
        DrvDevVerificarEvento(ds, "BEFORECLOSE");
    };
    quCXContas.AfterScroll = [](db::DataSet& ds) {
        TraceScope t("[TdmGlobal.quCXContasAfterScroll]");
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    quCXContas.FieldByName("CONTA").OnSetText = [this](db::Field& f, const QString& t) { quCXContasCONTASetText(f, t); };
    quCXContas.FieldByName("CONTA_DE_BANCO").OnChange = [this](db::Field& f) { quCXContasCONTA_DE_BANCOChange(f); };
    db::Field& pai = quCXContas.FieldByName("XCCODIGOSINTETICO");
    pai.OnValidate = [this](db::Field& f) {
        // a parent that is not a synthetic account is refused and the field keeps its value
        const QString codigo = f.AsString().trimmed();
        // Clearing the parent is accepted at this point; whether the account may go without one
        // depends on its level, which quCXContasBeforePost checks.
        if (codigo.isEmpty())
            return;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCXContaPai");
        Prepara(q, "select XCMODO, descricao, xcmascaraordenacao from ACXC9001 where conta = :C", {codigo});
        q.Open();
        if (q.IsEmpty())
            dm_.MostraAviso("Conta Sintética não encontrada.", true);
        if (q.Fields(0).AsString().trimmed().toUpper() != "S")
            dm_.MostraAviso("Conta selecionada não é uma conta sintética.", true);
    };
    pai.OnChange = [this](db::Field& f) { quCXContasXCCODIGOSINTETICOChange(f); };
    // The column name tells the shared check which accounting link was typed. The XCMODO handler
    // below passes an empty name, and with that the check acts only when the mode is analytic.
    quCXContas.FieldByName("CONTA_CONTABIL").OnChange = [this](db::Field& f) {
        CXContaVerificaLigacaoCorrente("CONTA_CONTABIL", f.Value());
    };
    quCXContas.FieldByName("PCCODIGODEBITO").OnChange = [this](db::Field& f) {
        CXContaVerificaLigacaoCorrente("PCCODIGODEBITO", f.Value());
    };
    quCXContas.FieldByName("XCMODO").OnChange = [this](db::Field& f) { CXContaVerificaLigacaoCorrente({}, f.Value()); };

    MontaDataSet(dm_, quContaVal, usContaVal, {{"Select * from ACRC54OV"}, CamposContaVal(), "ACRC54OV", {"OVCODIGO"}});
    quContaVal.OnNewRecord = [this](db::DataSet& ds) { quContaValNewRecord(ds); };
    quContaVal.BeforePost = [this](db::DataSet& ds) { quContaValBeforePost(ds); };
    quContaVal.AfterPost = [this](db::DataSet& ds) { quContaValAfterPost(ds); };
    quContaVal.BeforeDelete = [this](db::DataSet& ds) { quContaValBeforeDelete(ds); };
    quContaVal.AfterDelete = [this](db::DataSet& ds) { quContaValAfterDelete(ds); };
    // The numbering helper gets the same rule as quContaValBeforePost, as a function and not a
    // number, so the maximum is read again at each call.
    NumeraNaChave(quContaVal, "OVCODIGO", [this] { return Valor(dm_, "select max(ovCodigo) from ACRC54OV").toInt() + 1; });
}

void TdmFinanceiro::CarregaCXConta(const QString& conta)
{
    TraceScope t("[TdmGlobal.CarregaCXConta]");
    // Closed first, because the SQL is replaced below and the new text takes effect at the next
    // Open.
    quCXContas.Close();
    QStringList sql = QStringList{SelecaoContas()} + juncoesContas + QStringList{"where 1=1"};
    // Without an account the filter is left out and the list covers the whole table, subject to
    // the user restriction. The neutral "where 1=1" lets each condition start with "and",
    // whichever of them are present.
    if (Preenchido(conta))
        sql << "and Cxc.Conta = " + StrToSQL(conta.trimmed());
    sql << CXRestricaoUsuario("acxc9001", "XCUSUARIO", "Cxc") << "Order By Cxc.Conta ";
    quCXContas.SQL = sql;
    t(quCXContas.SQLText());
    quCXContas.Open();
}

// ---------------------------------------------------------------- account rules
void TdmFinanceiro::quCXContasNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXContasNewRecord]");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    ds.FieldByName("ULTIMO_CHEQUE").SetAsFloat(0);
    ds.FieldByName("XCRATEIOPERC").SetAsFloat(0);
    for (const char* c : {"CONTA_DE_BANCO", "CONTA_DE_DESPESA", "TRANSFERE_SALDO", "SEPARAR_CONTA"})
        ds.FieldByName(c).SetAsString("N");
    ds.FieldByName("XCATIVO").SetAsString("S");
    // Must follow the loop above, which sets the flag to "N". The field's change handler does
    // nothing on a record being inserted, so no movements are revised from here.
    if (dm_.ParamEmpresa("CXBANCODEFAULT") == "S")
        ds.FieldByName("CONTA_DE_BANCO").SetAsString("S");
}

void TdmFinanceiro::quCXContasCONTASetText(db::Field& f, const QString& texto)
{
    // An empty code is allowed: the field is cleared and quCXContasBeforePost assigns the next
    // free number.
    if (texto.trimmed().isEmpty()) {
        f.Clear();
        return;
    }
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        dm_.MostraAviso("O código da conta deve  ser um número inteiro.", true);
    // Typed codes take the same Codigo6 form as the generated ones. The column is text and
    // searches such as CONTA < :C compare it as text, so codes written in another form would sort
    // out of place.
    f.SetAsString(Codigo6(n));
}

void TdmFinanceiro::quCXContasBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXContasBeforePost]");
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // Reads the field at the moment of the call. After the automatic numbering below, s("CONTA")
    // gives the new code while the local conta is still empty.
    auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    // A refusal must abort and not return: the parent check below reads the row's fields right
    // after refusing an empty result.
    auto recusa = [this](const QString& m) { dm_.MostraAviso(m, true); };
    const QString conta = s("CONTA").trimmed();
    const QString modo = s("XCMODO").trimmed().toUpper();
    const QString pai = s("XCCODIGOSINTETICO").trimmed();
    const int nivel = Nivel(s("SENHA"), 0);
    // The mode is compared with its value before the edit, so saving an account with movements is
    // still possible while the mode stays the same. No movement means no maximum, which reads as
    // 0.
    const QVariant modoGravado = ds.FieldByName("XCMODO").OldValue();
    if (ds.State() == db::DataSetState::dsEdit && modoGravado.toString() != s("XCMODO") && Preenchido(conta) &&
        Valor(dm_, "select max(CONTROLE) from ACXM9201 where conta = :C", {conta}).toInt() > 0)
        recusa("Não é possível alterar o modo de operação quando houver movimento. Gravação abortada");
    // 2 .. 8
    if (!Preenchido(s("DESCRICAO")))
        recusa("Descrição não informada. Gravação abortada");
    // A blank or non-numeric SENHA was read as level 0 and is refused here, so the rules below can
    // count on a level from 1 to 7.
    if (nivel < 1 || nivel > 7)
        recusa("Nível inválido. Gravação abortada");
    // Together with the next check this ties parent and level: level 1 has no parent, levels 2 to
    // 7 must have one.
    if (pai.isEmpty() && nivel > 1)
        recusa("Contas acima do nível 1 devem ter uma conta sintética vinculada. Gravação abortada");
    if (!pai.isEmpty() && nivel == 1)
        recusa("Conta de Nível 1 não pode estar vinculada a outra conta sintética. Gravação abortada");
    // Analytic accounts live only at level 7 and synthetic ones at levels 1 to 6. A mode that is
    // neither passes both tests, and the third one refuses it.
    if (modo == "A" && nivel != 7)
        recusa("Conta analítica deve ser de nível 7. Gravação abortada");
    if (modo == "S" && nivel == 7)
        recusa("Conta Sintética NÃO deve ser de nível 7. Gravação abortada");
    if (modo != "S" && modo != "A")
        recusa("Você deve informar o Modo de Operação da Conta. Gravação abortada");
    if (!pai.isEmpty()) {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCXContaPai");
        Prepara(q, "select SENHA, XCMODO from ACXC9001 where CONTA = :C", {pai});
        q.Open();
        if (q.IsEmpty())
            recusa("Conta Sintética Pai não Encontrada. Gravação abortada");
        if (q.Fields(1).AsString().trimmed().toUpper() != "S")
            recusa("Conta \"Pai\" deve ser do tipo sintética. Gravação abortada");
        // The parent's level number must be strictly lower, though not by just one: under a level
        // 4 account, parents of level 3 or 1 pass and one of level 4 is refused. A parent with an
        // unreadable level counts as 7 and fails for every child.
        if (Nivel(q.Fields(0).AsString(), 7) >= nivel)
            recusa("Conta \"Pai\" deve ser de nivel superior ao da conta \"filha\". Gravação abortada");
    }
    // Only an insert is checked, since an edited account would find its own row. An empty code is
    // skipped because it is numbered next.
    if (ds.State() == db::DataSetState::dsInsert && !conta.isEmpty() &&
        Valor(dm_, "select count(*) from ACXC9001 where CONTA = :C", {conta}).toInt() > 0)
        recusa("Código da Conta já cadastrado. Gravação abortada, para continuar selecione outra conta e tente novamente.");
    if (conta.isEmpty()) {
        try {
            // Codes are text, so the cast makes the maximum numeric: a highest code of 120 gives
            // 121, and an empty table gives 1. A code that cannot be cast raises a database error,
            // which the handler below turns into a refusal.
            const int maior = Valor(dm_, "select max(cast(conta as integer)) as Prox from acxc9001  ").toInt();
            ds.FieldByName("CONTA").SetAsString(Codigo6(maior + 1));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.quCXContasBeforePost", e);
            recusa("Não foi possível encontrar conta disponível");
        }
    }
    // The ordering must be unique among accounts when it is filled in. The account's own row is
    // left out by its code, which is why this check comes after the numbering.
    const QString ordenacao = s("XCMASCARAORDENACAO").trimmed();
    if (!ordenacao.isEmpty() &&
        Valor(dm_, "select count(*) from ACXC9001 where XCMASCARAORDENACAO = :O and CONTA <> :C",
              {s("XCMASCARAORDENACAO"), s("CONTA")})
                .toInt() > 0)
        recusa("Ordenação já existe. Gravação abortada");
    // Covers records whose flag was emptied after the defaults were set; an explicit value is left
    // alone.
    if (ds.FieldByName("XCATIVO").IsNull())
        ds.FieldByName("XCATIVO").SetAsString("S");
}

void TdmFinanceiro::quCXContasAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXContasAfterPost]");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    ConfirmaRetendo(dm_);
    // Inserted and edited accounts get the same audit text, as this handler runs after both.
    Audita(dm_, "Alterou Cta Fluxo:" + ds.FieldByName("CONTA").AsString(), "Cta:" + ds.FieldByName("DESCRICAO").AsString(),
           "ACXC9001");
}

void TdmFinanceiro::quCXContasBeforeDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // Code and description are kept now because the row is gone when AfterDelete writes the audit.
    // The member is shared with quContaVal's deletions, so each text has to be used before another
    // deletion begins.
    textoExclusao_ = ds.FieldByName("CONTA").AsString() + "/" + ds.FieldByName("DESCRICAO").AsString();
}

void TdmFinanceiro::quCXContasAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    ConfirmaRetendo(dm_);
    Audita(dm_, "Deletou Conta do Fluxo", textoExclusao_, "ACXC9001");
}

void TdmFinanceiro::quCXContasAfterOpen(db::DataSet& ds)
{
    // The mask is read from the company parameter at every opening. When the parameter is blank,
    // the fields keep whatever mask they already have.
    const QString mascara = dm_.ParamEmpresa("CXMASCARACONTA");
    if (Preenchido(mascara))
        for (const char* c : {"XCMASCARAORDENACAO", "XCMASCARARELATORIO"})
            ds.FieldByName(c).EditMask = mascara + ";0;_";
    Log("[" + ds.Name + "Open]", "***FIM");
}

void TdmFinanceiro::quCXContasCalcFields(db::DataSet& ds)
{
    const QString conta = ds.FieldByName("CONTA").AsString().trimmed();
    if (!conta.isEmpty()) {
        bool numero = false;
        const qint64 n = conta.toLongLong(&numero);
        // Codes up to 100 show as bank accounts whatever their flag: 100 is a bank, 101 only with
        // CONTA_DE_BANCO at "S". A code that is not a number depends on the flag alone.
        const bool banco = (numero && n <= 100) || ds.FieldByName("CONTA_DE_BANCO").AsString() == "S";
        ds.FieldByName("Modalidade").SetAsString(banco ? "Conta Banco" : "Conta de Despesa/Receita");
    }
    if (ds.FieldByName("XCCODIGOSINTETICO").AsString().trimmed().isEmpty()) {
        ds.FieldByName("descOrdPai").SetAsString({});
        return;
    }
    const QString ordem = ds.FieldByName("PAIORDENACAO").AsString();
    QString formatada = ordem;
    try {
        QString mascara = dm_.ParamEmpresa("CXMASCARACONTA");
        // The parameter is written as an input mask, where 9 stands for a digit; the formatter is
        // given 0 in its place, so "9.99" becomes "0.00".
        mascara.replace(QRegularExpression("9", QRegularExpression::CaseInsensitiveOption), "0");
        if (Preenchido(mascara))
            formatada = FormatStr(mascara, ordem);
    } catch (...) {
        // A mask that cannot be applied must not stop the row from being shown, so the parent's
        // ordering appears unformatted.
        formatada = ordem;
    }
    ds.FieldByName("descOrdPai").SetAsString(ds.FieldByName("PAI").AsString() + " (" + formatada + ")");
}

void TdmFinanceiro::quCXContasXCCODIGOSINTETICOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    const QString codigo = f.AsString().trimmed();
    // Without a parent both display columns are emptied, or the previous parent's name would stay
    // on screen.
    if (codigo.isEmpty()) {
        ds.FieldByName("PAI").Clear();
        ds.FieldByName("PAIORDENACAO").Clear();
        return;
    }
    // The joined columns reflect the row as it was loaded, so the new parent's name and ordering
    // are fetched here, and quCXContasCalcFields can build descOrdPai from them. That a parent
    // exists and is synthetic is the concern of the field's OnValidate.
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCXContaPai");
    Prepara(q, "select XCMODO, descricao, xcmascaraordenacao from ACXC9001 where conta = :C", {codigo});
    q.Open();
    ds.FieldByName("PAIORDENACAO").SetValue(q.Fields(2).Value());
    ds.FieldByName("PAI").SetValue(q.Fields(1).Value());
}

void TdmFinanceiro::quCXContasCONTA_DE_BANCOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    const QString conta = ds.FieldByName("CONTA").AsString();
    // Only an existing account being switched to "S" and already holding movements needs the
    // revision. Switching the flag off, or marking an account without movements, simply changes
    // the field.
    if (ds.State() == db::DataSetState::dsInsert || f.AsString() != "S" ||
        Valor(dm_, "select count(*) from acxm9201 where Conta = :C", {conta}).toInt() == 0)
        return;
    TraceScope t("[TdmGlobal.quCXContasCONTA_DE_BANCOChange]");
    // This notice only informs: without the second argument the work continues once it is closed.
    dm_.MostraAviso("Serão revisados os lançamentos do caixa nessa conta, para ajuste como conta de banco. Pressione \"OK\" para continuar.");
    // the account and every movement rewritten under the bank rules, all or nothing
    UmaUnidade(dm_, "CONTABANCO", [&] {
        // The account is posted before its movements are touched, so a refusal in
        // quCXContasBeforePost ends the unit with none of them rewritten. The handler is off
        // during the post to keep this method from starting again.
        SemMudanca(f, [&] { ds.Post(); });
        ui::BusyCursor ampulheta;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quMovimentosConta");
        Prepara(q, "Select * from acxm9201 Where Conta = :C", {conta});
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // Each row is read into a MovimentoCaixa and sent back under its own LANCAMENTO
            // number; a blank number reads as 0.
            const MovimentoCaixa m = ContraPartidaDe(q);
            AtualizarCXMovimento(m, q.FieldByName("LANCAMENTO").AsString().trimmed().toInt(), m.lancamento);
        }
    });
}

void TdmFinanceiro::CXContaVerificaLigacaoCorrente(const QString& coluna, const QVariant& valor)
{
    TraceScope t("[TdmGlobal.CXContaVerificaLigacaoCorrente]");
    const QString modoBanco = dm_.ParamEmpresa("CXBANCODEFAULT");
    // The accounting links are followed only when the company parameter is "L" or "I"; with any
    // other value, changing these fields has no further effect.
    if (modoBanco != "L" && modoBanco != "I")
        return;
    db::DataSet& ds = quCXContas;
    const QString conta = ds.FieldByName("CONTA").AsString();
    const QString modo = ds.FieldByName("XCMODO").AsString().trimmed().toUpper();
    // The column name is joined into the SQL text below, so that branch must stay limited to these
    // two fixed names.
    const bool colunaContabil = coluna == "CONTA_CONTABIL" || coluna == "PCCODIGODEBITO";
    if (modo == "S" && colunaContabil) {
        // The old link comes from the table because the dataset already holds the new one.
        // Children that still share it are the ones offered for replacement: if the parent goes
        // from 10 to 20, children at 10 move to 20 and a child at 15 stays. "is not distinct from"
        // also matches empty with empty, so children without a link follow a parent that had none.
        const QVariant antigo = Valor(dm_, "select " + coluna + " from ACXC9001 where CONTA = :C", {conta});
        const QString filhas = "from ACXC9001 where XCCODIGOSINTETICO = :C and " + coluna + " is not distinct from :V";
        const int total = Valor(dm_, "select count(*) " + filhas, {conta, antigo}).toInt();
        if (total > 0 && MostraPergunta("Deseja substituir essa conta contábil para " + QString::number(total) +
                                            " conta(s) analítica(s) do caixa relacionada(s)?",
                                        {"Sim", "Não"}) == "Sim") {
            // Only direct children change. The update is confirmed at once, separately from the
            // later post of the parent itself.
            Executa(dm_, "update ACXC9001 set " + coluna + " = :N where XCCODIGOSINTETICO = :C and " + coluna +
                             " is not distinct from :V",
                    {valor, conta, antigo});
            ConfirmaRetendo(dm_);
        }
        return;
    }
    if (modo != "A")
        return;
    // The candidate is the synthetic account with the closest lower code: with synthetic accounts
    // 000100 and 000200, account 000250 gets 000200.
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quCXContaCandidata");
    Prepara(q,
            "select first 1 CONTA, PCCODIGODEBITO, CONTA_CONTABIL from ACXC9001 WHERE CONTA < :C and XCMODO = 'S'  "
            "Order by Conta desc ",
            {conta});
    q.Open();
    const QString candidata = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    const QVariant debito = q.IsEmpty() ? QVariant() : q.Fields(1).Value();
    const QVariant contabil = q.IsEmpty() ? QVariant() : q.Fields(2).Value();
    // The question is asked only when there is something to load; no synthetic account before this
    // one ends the check silently.
    if (candidata.trimmed().isEmpty() && db::IsNullValue(debito) && !Preenchido(contabil.toString()))
        return;
    if (MostraPergunta("Deseja carregar contas contábeis da conta sintética?", {"Sim", "Não"}) != "Sim")
        return;
    // the account's links and its forecast configuration follow the synthetic account, all or nothing
    UmaUnidade(dm_, "LIGACAOCONTA", [&] {
        // The fields can only be assigned on a record being edited or inserted, so a dataset at
        // rest is put into edit first.
        if (ds.State() == db::DataSetState::dsBrowse)
            ds.Edit();
        // Both link columns call this same method when they change; with their handlers off, the
        // question is not asked again for each assignment.
        SemMudanca(ds.FieldByName("PCCODIGODEBITO"), [&] { ds.FieldByName("PCCODIGODEBITO").SetValue(debito); });
        SemMudanca(ds.FieldByName("CONTA_CONTABIL"), [&] { ds.FieldByName("CONTA_CONTABIL").SetValue(contabil); });
        // This handler stays on, unlike the two above, because it fills in the parent's name and
        // ordering.
        ds.FieldByName("XCCODIGOSINTETICO").SetAsString(candidata);
        if (candidata.trimmed().isEmpty())
            return;
        // The account's own 'F' rows go first, so the copy replaces them instead of adding to
        // them; rows with another XPID are not touched.
        Executa(dm_, "delete from ACXC94XP where xcCodigo = :C and xpid = 'F'", {conta});
        // All columns but the row's key and its account are copied from the synthetic account.
        // Each copied row takes a fresh XPCODIGO from the generator.
        const QString colunas = dm_.RetornarCamposVariosExceto("ACXC94XP", ",", {"XPCODIGO", "XCCODIGO"});
        Executa(dm_,
                "insert into ACXC94XP (XPCODIGO, XCCODIGO, " + colunas + ") select gen_id(GEN_XPCODIGO, 1), :C, " +
                    colunas + " from ACXC94XP where XCCODIGO = :P and XPID = 'F'",
                {conta, candidata});
    });
}

// ---------------------------------------------------------------- the customer's own account
void TdmFinanceiro::ClienteAbreContratoConta(const QString& codigo, const QString& nome, bool mostrarContas)
{
    TraceScope t("[TdmGlobal.ClienteAbreContratoConta]");
    // The call serves to have the dataset open for the Append below.
    CarregaCXConta("0");
    // Numbered here instead of leaving it to quCXContasBeforePost, because the code is already
    // needed to find the parent and, later, to open the contract.
    const QString conta = Codigo6(Valor(dm_, "select max(cast(conta as integer)) from ACXC9001").toLongLong() + 1);
    // an analytic account of level 7 under the synthetic account before it: the account rules refuse one
    // without level and mode
    const QString pai =
        Valor(dm_, "select first 1 CONTA from ACXC9001 where CONTA < :C and XCMODO = 'S' order by CONTA desc", {conta})
            .toString();
    try {
        quCXContas.Append();
        quCXContas.FieldByName("DESCRICAO").SetAsString(nome);
        quCXContas.FieldByName("CLCODIGO").SetAsString(codigo);
        // CONTA has to be set before XCMODO: setting the mode runs CXContaVerificaLigacaoCorrente,
        // which reads the code to look for the synthetic account before it.
        quCXContas.FieldByName("CONTA").SetAsString(conta);
        quCXContas.FieldByName("SENHA").SetAsString("7");
        quCXContas.FieldByName("XCMODO").SetAsString("A");
        if (!pai.isEmpty())
            quCXContas.FieldByName("XCCODIGOSINTETICO").SetAsString(pai);
        quCXContas.Post();
    } catch (const std::exception& e) {
        // The half-filled record is dropped, so the dataset does not stay in insert mode for its
        // next user.
        if (quCXContas.State() != db::DataSetState::dsBrowse)
            quCXContas.Cancel();
        // Only an aborted operation is accepted, leaving the customer without an account and
        // ending the method before any contract is opened. Other errors go on to the caller.
        if (!OperacaoAbortada(e))
            throw;
        t("conta caixa do cliente não criada; cliente gravado sem conta");
        return;
    }
    // Showing the accounts and opening the contract exclude each other: with mostrarContas the
    // method ends here even when there is no main window.
    if (mostrarContas) {
        if (JanelaPrincipal())
            ExecutarItemPrincipal("miPrincFCaixaContas");
        else
            t("janela principal ausente: cadastro de contas não aberto");
        return;
    }
    // The contract module receives the code generated above, so this call must come after the
    // account has been posted.
    siblings::Call("Mor3Tec70", "ContratoNovoAutomatico", {codigo, conta});
}

// ---------------------------------------------------------------- other values of a title
void TdmFinanceiro::quContaValNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quContaValNewRecord]");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    // Numeric fields are zeroed first; the assignments below then replace the ones that have a
    // value of their own.
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("OVTIPO").SetAsString("I");
    ds.FieldByName("OVDATA").SetAsDateTime(QDateTime::currentDateTime());
    // The dataset's Tag tells which kind of title the value belongs to: 0 is a receivable ("R"),
    // anything else a payable ("P"). It must be set before a record is added.
    if (ds.Tag == 0) {
        db::DataSet& r = quReceber;
        ds.FieldByName("OVID").SetAsString("R");
        // With no receivable loaded, the record still opens, only without the title's document,
        // customer, branch and sequence.
        if (r.Active() && !r.IsEmpty()) {
            ds.FieldByName("OVDOCUMENTO").SetAsString(r.FieldByName("NUMERO_DOCUMENTO").AsString());
            ds.FieldByName("OVEMITENTE").SetAsString(r.FieldByName("CODIGO_CLIENTE").AsString());
            ds.FieldByName("OVLOCAL").SetAsString(r.FieldByName("CODIGO_FILIAL").AsString());
            ds.FieldByName("CRSEQUENCIA").SetAsFloat(r.FieldByName("SEQUENCIA").AsFloat());
        }
        ds.FieldByName("CPSEQUENCIA").SetAsString("00");
        return;
    }
    ds.FieldByName("OVID").SetAsString("P");
    ds.FieldByName("CRSEQUENCIA").SetAsFloat(0);
    // The payables dataset is looked up by name and may be missing, closed or empty. In each case
    // the record keeps its type and defaults, and the title's fields are left blank.
    db::DataSet* p = dm_.DataSetPorNome("quPagar");
    if (!p || !p->Active() || p->IsEmpty()) {
        t("quPagar não disponível: campos do título a pagar em branco");
        return;
    }
    ds.FieldByName("OVDOCUMENTO").SetAsString(p->FieldByName("NUMERO_DOCUMENTO").AsString());
    ds.FieldByName("OVEMITENTE").SetAsString(p->FieldByName("CODIGO_FORNECEDOR").AsString());
    ds.FieldByName("OVLOCAL").SetAsString(p->FieldByName("PGLOCAL").AsString());
    ds.FieldByName("CPSEQUENCIA").SetAsString(p->FieldByName("SEQUENCIA_DOCUMENTO").AsString());
}

void TdmFinanceiro::quContaValBeforePost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // Only a new record is numbered, replacing any key already in the field; an edited one keeps
    // its key. In an empty table the maximum reads as 0 and the first record gets 1.
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("OVCODIGO").SetAsInteger(Valor(dm_, "select max(ovCodigo) from ACRC54OV").toInt() + 1);
}

void TdmFinanceiro::quContaValAfterPost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERPOST");
    ConfirmaRetendo(dm_);
    Audita(dm_, "Alterou Outro Valor Conta:" + ds.FieldByName("OVDOCUMENTO").AsString(),
           "Valor:" + TextoValor(ds.FieldByName("OVVALOR").AsFloat(), "0.00"), "ACRC54OV");
}

void TdmFinanceiro::quContaValBeforeDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // The document is kept for the audit written after deletion, when the row can no longer be
    // read.
    textoExclusao_ = "Documento: " + ds.FieldByName("OVDOCUMENTO").AsString();
}

void TdmFinanceiro::quContaValAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    ConfirmaRetendo(dm_);
    Audita(dm_, "Deletou Outro Valor Conta:", textoExclusao_, "ACRC54OV");
}

void TdmFinanceiro::CarregaContaVal(const QString& documento, const QString& emitente, const QString& filial,
                                    const QString& sequencia, const QString& tipo)
{
    TraceScope t("[TdmGlobal.CarregaContaVal]");
    quContaVal.Close();
    QStringList sql{"Select * from ACRC54OV Where ovLocal     = " + StrToSQL(filial),
                    "  and ovID        = " + StrToSQL(tipo), "  and ovDocumento = " + StrToSQL(documento),
                    "  and ovEmitente  = " + StrToSQL(emitente)};
    // Receivables and payables keep their sequence in different columns, so the type picks the
    // filter. With any other type no sequence is tested, and the values of every sequence of that
    // document come back.
    if (tipo == "R")
        sql << " and crSequencia = " + StrToSQL(sequencia);
    else if (tipo == "P")
        sql << " and cpSequencia = " + StrToSQL(sequencia);
    quContaVal.SQL = sql;
    t(quContaVal.SQLText());
    quContaVal.Open();
}

// ---------------------------------------------------------------- balance of a period, statement histories
SaldoPeriodo TdmFinanceiro::RetornaSaldoPeriodo(const QString& conta, const QDate& data, const QString& filial)
{
    TraceScope t("[TdmGlobal.RetornaSaldoPeriodo]");
    SaldoPeriodo r;
    double saldo = 0;
    try {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quSaldoPeriodo");
        // The day starts at midnight and both queries use "<", so the result is the balance before
        // `data`: movements of that day are not counted.
        const QDateTime dia(data, QTime(0, 0));
        Prepara(q,
                "select first 1 Data as DataSaldoAnterior, Valor as ValorSaldoAnterior, Livro, Pagina from ACXC9301"
                " where conta = :C and data < :D order by data desc",
                {conta, dia});
        if (bDetectarErroSQL)
            MostraAvisoExtenso("Retorna Saldo no Periodo", GetSQLtextComParametros(q, true), false, "Confirmação");
        q.Open();
        // Lower limit for an account with no earlier closing: the balance starts at 0 and every
        // movement after this date and before `data` is summed.
        QDateTime anterior(QDate(1899, 12, 30), QTime(0, 0));
        if (!q.IsEmpty()) {
            anterior = q.FieldByName("DataSaldoAnterior").AsDateTime();
            saldo = q.FieldByName("ValorSaldoAnterior").AsFloat();
            r.dataSaldoAnterior = anterior.date();
            r.livro = q.FieldByName("Livro").AsInteger();
            r.pagina = q.FieldByName("Pagina").AsInteger();
        }
        QString movimentos = "select sum(Valor_Saida), sum(Valor_Entrada), count(controle) from ACXM9201"
                             " where conta = :C and data_mvto  >  :ANT and data_mvto  <  :D";
        QVariantList valores{conta, anterior, dia};
        // The condition and its value are added together at the end, so the list keeps the order
        // of the placeholders.
        if (Preenchido(filial)) {
            movimentos += " and Local = :F";
            valores << filial;
        }
        Prepara(q, movimentos, valores);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("Retorna Saldo no Periodo", GetSQLtextComParametros(q, true), false, "Confirmação");
        q.Open();
        const double saidas = q.Fields(0).AsFloat(), entradas = q.Fields(1).AsFloat();
        // Built before saldo is recalculated, because its first part is the opening balance. The
        // parts are opening, entries, withdrawals and number of movements, separated by
        // semicolons.
        r.resumo = TextoValor(saldo, "#,##0.00") + ";" + TextoValor(entradas, "#,##0.00") + ";" +
                   TextoValor(saidas, "#,##0.00") + ";" + QString::number(q.Fields(2).AsInteger());
        // An opening balance of 1000 with 200 out and 500 in gives 1300.
        saldo = saldo - saidas + entradas;
        saldo = Trunc2Casas(saldo);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaSaldoPeriodo", e);
        // The method still returns after this notice, with the balance reached so far: 0 if the
        // first query failed, or the opening balance if the second one did.
        dm_.MostraAviso("Falha ao carregar saldo do período\r" + TratarExcecao(e));
    }
    r.saldo = saldo;
    t("Resultado:" + QString::number(saldo, 'f', 2));
    return r;
}

void TdmFinanceiro::InsereACXC90HS(const QString& conta, const QString& filial, const QString& historicoConciliacao,
                                   const QString& historicoFluxo, const QString& banco, const QString& contaDestino)
{
    TraceScope t("[TdmGlobal.InsereACXC90HS]");
    db::Query& q = dm_.quExec;
    try {
        // Prepare and execute both sit inside the callback, so each code the helper proposes gets
        // a complete insert of its own.
        ProximoComRepeticao(dm_, "select max(HSCODIGO) from ACXC90HS", {}, [&](int codigo) {
            Prepara(q,
                    "insert into ACXC90HS (HSCODIGO, CONTA, LOCAL, HSHISTCONCILIACAO, HSHISTFLUXO, CODIGO_BANCO,"
                    " HSCONTADESTINO) values (:HSCODIGO, :CONTA, :LOCAL, :HSHISTCONCILIACAO, :HSHISTFLUXO,"
                    " :CODIGO_BANCO, :HSCONTADESTINO)",
                    {codigo, conta, filial, historicoConciliacao, historicoFluxo, banco, contaDestino});
            TraceSQL(t, q);
            q.ExecSQL();
        });
        q.Close();
        // Confirmed only after the helper has returned, when a row has been inserted under its
        // final code.
        ConfirmaRetendo(dm_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The text is read before the error is handled, while the shared query still holds the
        // statement that failed.
        const QString texto = TextoComValores(q);
        TratarExcecaoBanco("InsereACXC90HS", e, texto);
        dm_.MostraAviso("Falha ao inserir configuração da conciliação bancária\r" + TratarExcecao(e));
    }
}
