// The rules of a forecast row on quCXPrev: the defaults of each kind, the proposed value, the checks of a
// save (account, value, cost centre and, for the configuration kinds, the accounting accounts and duplicates,
// as one table of data), the field events, the audit of a deletion, the check on closing and the budget
// figures of kind "O".
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

using namespace financeiro;

namespace {

// One accounting account of a configuration row and its three messages (empty: the test does not run).
struct ContaConfiguracao {
    // Column of ACXC94XP that holds the account; it is used as a field name on the dataset being
    // saved.
    const char* campo;
    // Shown when a filled account is absent from the chart of accounts of the row's branch.
    const char* naoEncontrada;
    // Shown when the account still holds zero, which makes filling it in compulsory.
    const char* semConta;
    // Shown when the account is of type "S" in the chart.
    const char* sintetica;
};
// The save checks of a configuration kind: the columns of its duplicate test and its message, its accounts.
struct RegraConfiguracao {
    // Matched against XPID by RegraDe; a kind without an entry here has no configuration checks.
    const char* tipo;
    // Each name serves three times in the duplicate test, as column, as parameter and as dataset
    // field, so it must be valid for all of them.
    QStringList duplicado;
    const char* mensagemDuplicado;
    // Tested in this order, so the first faulty account in the list is the one reported within
    // each test.
    std::vector<ContaConfiguracao> contas;
};

// Shared by the kinds whose wording is the same. A kind with different text spells out its own
// entry in the table.
const ContaConfiguracao credito{"PCCODIGOCREDITO", "Conta Crédito não Encontrada.", "Você deve Configurar uma Conta de Crédito",
                                "Conta Crédito não pode ser Sintética."};
const ContaConfiguracao debito{"PCCODIGODEBITO", "Conta Débito não Encontrada.", "Você deve Configurar uma Conta de Débito",
                               "Conta Débito não pode ser Sintética."};
// The stock accounts shared here carry no "not found" text, so kind "E" does not test whether they
// exist in the chart. Kind "T" writes its own entries, which do.
const ContaConfiguracao creditoEstoque{"PCCODIGOCREDITOESTOQUE", "", "Você deve Configurar uma Conta de Crédito de Estoque",
                                       "Conta Crédito de Estoque não pode ser Sintética."};
const ContaConfiguracao debitoEstoque{"PCCODIGODEBITOESTOQUE", "", "Você deve Configurar uma Conta de Débito de Estoque",
                                      "Conta Débito de Estoque não pode ser Sintética."};

const std::vector<RegraConfiguracao>& RegrasConfiguracao()
{
    // Built on the first call and kept until the program ends. Kind "O" lists no accounts and gets
    // the duplicate test alone. Kind "I" uses the stock columns for purchases and checks its
    // return accounts just for being synthetic, so they may stay empty. Kind "F" checks existence
    // and nothing else.
    static const std::vector<RegraConfiguracao> r{
        {"O", {"XPLOCAL", "XCCODIGO", "XPDATA"}, "Orçamento já cadastrado para essa filial/conta/período", {}},
        {"I",
         {"XPOBSERVACAO", "XPLOCAL"},
         "Já existe configuração desse imposto para essa empresa.",
         {{"PCCODIGOCREDITO", "Conta Crédito de Venda não Encontrada.", "Você deve Configurar uma Conta de Crédito de Venda",
           "Conta Crédito de Venda não pode ser Sintética."},
          {"PCCODIGODEBITO", "Conta Débito de Venda não Encontrada.", "Você deve Configurar uma Conta Débito de Venda",
           "Conta Débito de Venda não pode ser Sintética."},
          {"PCCODIGOCREDITOESTOQUE", "Conta Crédito de Compra não Encontrada.",
           "Você deve Configurar uma Conta de Crédito de Compra.", "Conta Crédito de compra não pode ser Sintética."},
          {"PCCODIGODEBITOESTOQUE", "Conta Débito de compra não Encontrada.",
           "Você deve Configurar uma Conta de Débito de Compra.", "Conta Débito de compra não pode ser Sintética."},
          {"PCCODIGOCREDITODEVOLUCAO", "", "", "Conta Crédito de devolução não pode ser Sintética."},
          {"PCCODIGODEBITODEVOLUCAO", "", "", "Conta Débito de devolução não pode ser Sintética."}}},
        {"S", {"CLCODIGO", "XPLOCAL"}, "Já existe configuração dessa filial para esse cliente.", {credito, debito}},
        {"E",
         {"FOCODIGO", "XPLOCAL"},
         "Já existe configuração dessa filial para esse fornecedor.",
         {credito, debito, creditoEstoque, debitoEstoque}},
        {"T",
         {"OFCODIGO", "XPLOCAL"},
         "Já existe configuração dessa operação para essa empresa.",
         {{"PCCODIGOCREDITO", "Conta Crédito não Encontrada.", "Você deve Configurar uma Conta de Crédito.",
           "Conta Crédito não pode ser Sintética."},
          debito,
          {"PCCODIGOCREDITOESTOQUE", "Conta Crédito de Estoque não Encontrada.",
           "Você deve Configurar uma Conta de Crédito de Estoque", "Conta Crédito de Estoque não pode ser Sintética."},
          {"PCCODIGODEBITOESTOQUE", "Conta Débito de Estoque não Encontrada.",
           "Você deve Configurar uma Conta de Débito de Estoque", "Conta Débito de Estoque não pode ser Sintética."}}},
        {"F", {"XCCODIGO", "XPLOCAL"}, "Já existe configuração dessa filial para essa conta.",
         {{"PCCODIGOCREDITO", "Conta Crédito não Encontrada.", "", ""},
          {"PCCODIGODEBITO", "Conta Débito não Encontrada.", "", ""}}},
    };
    return r;
}

// The pointer refers to the static table, so it stays valid and must not be freed. A null result
// is the normal answer for titles and contracts, and quCXPrevBeforePost ends its checks on it.
const RegraConfiguracao* RegraDe(const QString& tipo)
{
    for (const RegraConfiguracao& r : RegrasConfiguracao())
        if (tipo == r.tipo)
            return &r;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- the dataset
QStringList TdmFinanceiro::SelecaoCXPrev()
{
    // Returned without a where clause so that each caller can append its own. The aliases xp and
    // cx are part of the agreement, since the conditions added in CarregaCXPrevisao refer to them.
    return {"select xp.*, " + ColunasJuntadas(CamposCXPrev()).join(", "),
            "from ACXC94XP xp left outer join ACXC9001 cx on cx.CONTA = xp.XCCODIGO"};
}

void TdmFinanceiro::CriaCXPrev()
{
    // Begins with a condition on rows without a kind; CarregaCXPrevisao replaces the SQL when a
    // real kind is asked for. The key pairs XPCODIGO with XPID.
    MontaDataSet(dm_, quCXPrev, usCXPrev,
                 {SelecaoCXPrev() + QStringList{"where xp.XPID is null"}, CamposCXPrev(), "ACXC94XP",
                  {"XPCODIGO", "XPID"}, SelecaoCXPrev().join('\n'), "xp"});
    // CarregaCXPrevisao and CXPrevValidaValorLancado detach BeforeClose for a moment, and
    // SemeiaImpostos does so with BeforePost. Each puts back the handler it found, so these
    // assignments need to run once.
    quCXPrev.OnNewRecord = [this](db::DataSet& ds) { quCXPrevNewRecord(ds); };
    quCXPrev.OnCalcFields = [this](db::DataSet& ds) { quCXPrevCalcFields(ds); };
    quCXPrev.BeforePost = [this](db::DataSet& ds) { quCXPrevBeforePost(ds); };
    quCXPrev.AfterPost = [this](db::DataSet& ds) { quCXPrevAfterPost(ds); };
    quCXPrev.BeforeDelete = [this](db::DataSet& ds) { quCXPrevBeforeDelete(ds); };
    quCXPrev.AfterDelete = [this](db::DataSet& ds) { quCXPrevAfterDelete(ds); };
    quCXPrev.BeforeClose = [this](db::DataSet& ds) { quCXPrevBeforeClose(ds); };
    // The fields must exist by now, so these handlers are attached after MontaDataSet.
    db::Field& conta = quCXPrev.FieldByName("XCCODIGO");
    conta.OnChange = [this](db::Field& f) { quCXPrevXCCODIGOChange(f); };
    // Typed text is brought to the stored format here, while the rules about the account itself
    // sit in the change handler.
    conta.OnSetText = [this](db::Field& f, const QString& t) { quCXPrevXCCODIGOSetText(f, t); };
    quCXPrev.FieldByName("HCCODIGO").OnChange = [this](db::Field& f) { quCXPrevHCCODIGOChange(f); };
    quCXPrev.FieldByName("XPVALOR").OnSetText = [this](db::Field& f, const QString& t) { quCXPrevXPVALORSetText(f, t); };
}

// ---------------------------------------------------------------- new row
void TdmFinanceiro::quCXPrevNewRecord(db::DataSet& ds)
{
    // Comes first, because running it later would wipe the amounts and accounts filled in below.
    // It also leaves untouched accounting accounts at zero, which the save check looks for.
    TdmGlobal::ZerarNumericField(ds);
    auto c = [&ds](const char* n) -> db::Field& { return ds.FieldByName(n); };
    const QString empresa = dm_.FilialAtual();
    // Proposes the accounting accounts from the issuer's configuration row for the branch. A
    // missing row gives zeros.
    const auto contasDe = [&](const char* tipo, const char* coluna, const QString& emitente, const QString& filial) {
        const QVariantList v = Linha(dm_,
                                     QString("select first 1 PCCODIGOCREDITO, PCCODIGODEBITO from ACXC94XP where XPID = "
                                             "'%1' and XPLOCAL = :F and %2 = :C")
                                         .arg(tipo, coluna),
                                     {filial, emitente});
        c("PCCODIGOCREDITO").SetAsInteger(v.value(0).toInt());
        c("PCCODIGODEBITO").SetAsInteger(v.value(1).toInt());
    };
    // The configuration kinds belong to the current company's branch by default, whereas titles
    // take the branch of the document.
    const auto configuracao = [&](const char* tipo) {
        c("XPID").SetAsString(tipo);
        c("XPLOCAL").SetAsString(empresa);
    };
    // Reads a field from another dataset found by name. One that does not exist, is closed or is
    // empty gives an empty text, so a new row can be started without that screen open.
    const auto corrente = [this](const char* dataset, const char* campo) {
        db::DataSet* d = dm_.DataSetPorNome(dataset);
        return d && d->Active() && !d->IsEmpty() ? d->FieldByName(campo).AsString() : QString();
    };
    // The tag was set when the rows were loaded, so a new row gets the same kind as the rows
    // around it.
    switch (ds.Tag) {
    case 0: {
        auto rc = [this](const char* n) -> db::Field& { return quReceber.FieldByName(n); };
        c("XPID").SetAsString("R");
        // With no receivable open the row keeps its kind and the fixed sequence below, and the
        // title's key stays unfilled.
        if (quReceber.Active() && !quReceber.IsEmpty()) {
            c("XPDOCUMENTO").SetAsString(rc("NUMERO_DOCUMENTO").AsString());
            c("XPEMITENTE").SetAsString(rc("CODIGO_CLIENTE").AsString());
            c("XPLOCAL").SetAsString(rc("CODIGO_FILIAL").AsString());
            c("CRSEQUENCIA").SetAsFloat(rc("SEQUENCIA").AsFloat());
            c("XPDATA").SetValue(rc("DATA_VENCIMENTO").Value());
            contasDe("S", "CLCODIGO", rc("CODIGO_CLIENTE").AsString(), rc("CODIGO_FILIAL").AsString());
        }
        // A receivable has no payable sequence of its own, so the column gets a fixed "00". The
        // sums for kind "R" go by CRSEQUENCIA and do not look at it.
        c("CPSEQUENCIA").SetAsString("00");
        break;
    }
    case 3:
        c("XPID").SetAsString("X");
        // Kind "X" is placed under branch "01" whatever the current company is.
        c("XPLOCAL").SetAsString("01");
        if (quFixo.Active() && !quFixo.IsEmpty()) {
            c("XPEMITENTE").SetAsString(quFixo.FieldByName("CODIGO_FORNECEDOR").AsString());
            c("CPSEQUENCIA").SetAsString(quFixo.FieldByName("SEQUENCIA").AsString());
        }
        break;
    case 4:
        configuracao("F");
        // Proposes the account selected in quCXContas.
        c("XCCODIGO").SetAsString(corrente("quCXContas", "CONTA"));
        break;
    case 5:
        configuracao("O");
        break;
    case 6:
        configuracao("T");
        c("OFCODIGO").SetAsString(corrente("quOperacao", "COD_OP"));
        break;
    case 7:
        configuracao("S");
        c("CLCODIGO").SetAsString(corrente("quCliente", "CODIGO_CLIENTE"));
        break;
    case 8:
        configuracao("E");
        c("FOCODIGO").SetAsString(corrente("quFornecedor", "FCOD"));
        break;
    case 9: configuracao("I"); break;
    default: {
        auto pc = [this](const char* n) -> db::Field& { return quPagar.FieldByName(n); };
        c("XPID").SetAsString("P");
        if (quPagar.Active() && !quPagar.IsEmpty()) {
            c("XPDOCUMENTO").SetAsString(pc("NUMERO_DOCUMENTO").AsString());
            c("XPEMITENTE").SetAsString(pc("CODIGO_FORNECEDOR").AsString());
            c("XPLOCAL").SetAsString(pc("PGLOCAL").AsString());
            c("CPSEQUENCIA").SetAsString(pc("SEQUENCIA_DOCUMENTO").AsString());
            c("XPDATA").SetValue(pc("DATA_VCTO").Value());
            contasDe("E", "FOCODIGO", pc("CODIGO_FORNECEDOR").AsString(), pc("PGLOCAL").AsString());
        }
        break;
    }
    }
    // The number is taken when the row is started, not when it is saved, so a row that is
    // cancelled leaves a gap. The duplicate test at the save depends on the key being present.
    c("XPCODIGO").SetAsInteger(Valor(dm_, "select gen_id(GEN_XPCODIGO, 1) from rdb$database").toInt());
    // the value still to forecast
    const double guardado = RetornaAcumuladoPrevisaoCorrente();
    // The proposal is what the title still lacks. A receivable of 1000.00 with 30.00 discount,
    // 20.00 interest and 400.00 already forecast proposes 590.00. The stored sum is read after the
    // key fields were filled, as it searches by them.
    double valor = 0;
    // Requires tag 0 as well as an open receivable, because quReceber may be open while a row of
    // another kind is being added.
    const bool receber = quReceber.Active() && !quReceber.IsEmpty() &&
                         quReceber.FieldByName("VALOR_DOCUMENTO").AsFloat() > 0 && ds.Tag == 0;
    auto rv = [this](const char* n) { return quReceber.FieldByName(n).AsFloat(); };
    auto pv = [this](const char* n) { return quPagar.FieldByName(n).AsFloat(); };
    if (receber)
        valor = rv("VALOR_DOCUMENTO") - rv("VALOR_DESCONTO") + rv("VALOR_JUROS") - guardado;
    else if (quPagar.Active() && !quPagar.IsEmpty() && pv("VALOR_DCTO") > 0 && ds.Tag == 1)
        valor = pv("VALOR_DCTO") - pv("VALOR_DESCONTO") + pv("VALOR_JURO") - guardado;
    // With CRPREVISAOCX "A" the receivable proposes PAG10 less what is stored, replacing the
    // amount just worked out.
    if (dm_.ParamEmpresa("CRPREVISAOCX") == "A" && receber)
        valor = rv("PAG10") - guardado;
    // Kinds without a title get zero. A title already covered in full also proposes zero or less,
    // which the save refuses until the user types a value.
    c("XPVALOR").SetAsFloat(valor);
}

// ---------------------------------------------------------------- budget figures
void TdmFinanceiro::quCXPrevCalcFields(db::DataSet& ds)
{
    // Works out, for a budget row, how much of it payable forecasts have taken up and what is
    // left.
    auto c = [&ds](const char* n) -> db::Field& { return ds.FieldByName(n); };
    const QString conta = c("XCCODIGO").AsString(), filial = c("XPLOCAL").AsString();
    // Other kinds and incomplete budget rows get zeros without touching the database, which
    // matters because calculated fields are worked out row by row.
    if (c("XPID").AsString() != "O" || !Preenchido(conta) || !Preenchido(filial) || c("XPDATA").IsNull()) {
        c("XPCOMPROMETIDO").SetAsFloat(0);
        c("XPSALDOORCADO").SetAsFloat(0);
        return;
    }
    try {
        // A synthetic account stands for itself plus the accounts that name it in
        // XCCODIGOSINTETICO. The search goes one level down and does not follow the children of
        // those children.
        QStringList contas{conta};
        if (c("XCMODO").AsString() == "S")
            for (const QVariantList& filha :
                 Todas(dm_, "select CONTA from ACXC9001 where XCCODIGOSINTETICO = :C", {conta}))
                contas << filha.value(0).toString();
        // One marker is made for each account, such as ":C0, :C1". The values are collected in the
        // order the statement uses them: branch, accounts, then the two dates.
        QStringList marcas;
        QVariantList valores{filial};
        for (int i = 0; i < contas.size(); ++i) {
            marcas << ":C" + QString::number(i);
            valores << contas[i];
        }
        // the month bounds bound as dates
        const QDate inicio = c("XPDATA").AsDateTime().date();
        // The period starts on the day in XPDATA and ends before the same day a month later, so 1
        // March covers up to 31 March. The open upper bound also takes in documents with a time on
        // the last day.
        valores << QDateTime(inicio, QTime(0, 0)) << QDateTime(inicio.addMonths(1), QTime(0, 0));
        // CPOPCAO "O" counts a payable by its document date; any other setting counts it by its
        // due date.
        const QString data = dm_.ParamEmpresa("CPOPCAO") == "O" ? "pg.DATA_DCTO" : "pg.DATA_VCTO";
        // The join uses the title's whole key of supplier, document, branch and sequence; with
        // less, the forecast of one instalment would be counted again for each of its sister
        // instalments.
        const double comprometido =
            Valor(dm_,
                  "select coalesce(sum(xp.XPVALOR), 0) from ACXC94XP xp join ACPC6001 pg on pg.CODIGO_FORNECEDOR = "
                  "xp.XPEMITENTE and pg.NUMERO_DOCUMENTO = xp.XPDOCUMENTO and pg.PGLOCAL = xp.XPLOCAL and "
                  "pg.SEQUENCIA_DOCUMENTO = xp.CPSEQUENCIA where xp.XPID = 'P' and xp.XPLOCAL = :F and xp.XCCODIGO in (" +
                      marcas.join(", ") + ") and " + data + " >= :I and " + data + " < :L",
                  valores)
                .toDouble();
        c("XPCOMPROMETIDO").SetAsFloat(comprometido);
        const double manual = c("XPCOMPROMETIDOMANUAL").AsFloat();
        // A manual commitment above zero takes the place of the calculated one and is not added to
        // it. With a budget of 1000.00 and 300.00 calculated the balance is 700.00; a manual
        // 450.00 makes it 550.00.
        c("XPSALDOORCADO").SetAsFloat(Trunc2Casas(manual) > 0 ? c("XPVALOR").AsFloat() - manual
                                                              : c("XPVALOR").AsFloat() - comprometido);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure is reported without being thrown further from here.
        TratarExcecaoBanco(ds.Name + "CalcFields", e);
    }
}

// ---------------------------------------------------------------- save
void TdmFinanceiro::quCXPrevBeforePost(db::DataSet& ds)
{
    // The checks run from the plain fields to the configuration table, and the first one that
    // aborts ends the save. Warnings called with true are the ones meant to stop it.
    TraceScope t("[TdmGlobal.quCXPrevBeforePost]");
    auto c = [&ds](const char* n) -> db::Field& { return ds.FieldByName(n); };
    try {
        // Cut to cents before the tests, so that the amount checked is the amount stored: 0.004
        // becomes zero and is refused as a title's value.
        c("XPVALOR").SetAsFloat(Trunc2Casas(c("XPVALOR").AsFloat()));
        const QString tipo = c("XPID").AsString();
        // Titles must point to a registered cash-flow account. The change handler tests this too,
        // but a value set while that event does not run would otherwise get through.
        if ((tipo == "R" || tipo == "P") &&
            Valor(dm_, "select count(*) from ACXC9001 where CONTA = :C", {c("XCCODIGO").AsString()}).toInt() == 0)
            dm_.MostraAviso("Conta do fluxo de caixa não cadastrada!", true);
        // Goes by the tag, not by the kind letter. The exempt range 4 to 9 covers the
        // configuration and budget rows, where the amount may be zero.
        if (!(c("XPVALOR").AsFloat() > 0) && !(ds.Tag >= 4 && ds.Tag <= 9))
            dm_.MostraAviso("Valor da previsão é inválido.", true);
        // Either account can demand a cost centre, so both are looked up. An empty second account
        // matches no registered one and demands nothing.
        for (const char* coluna : {"XCCODIGO", "XCCODIGOBANCO"})
            if (Valor(dm_, "select XCCCUSTOOBRIG from ACXC9001 where CONTA = :C", {c(coluna).AsString()}).toString() ==
                    "S" &&
                c("CCCODIGO").AsInteger() < 1)
                dm_.MostraErro("Centro de Custo é Obrigatório para essa Conta!");
        // 5., 6. the configuration kinds
        const RegraConfiguracao* regra = RegraDe(tipo);
        // Kinds "R", "P", "C" and "X" are done at this point.
        if (!regra)
            return;
        // The tax name is kept in the note column, and it has to be one of the names that
        // SemeiaImpostos seeds.
        if (tipo == "I" && !Impostos.contains(c("XPOBSERVACAO").AsString()))
            dm_.MostraAviso("Imposto inválido", true);
        // The row's own key is left out of the search, otherwise saving an edited row would report
        // it as a duplicate of itself.
        QString onde = "XPID = :I and XPCODIGO <> :K";
        QVariantList valores{tipo, c("XPCODIGO").AsInteger()};
        // For kind "S" this adds "and CLCODIGO = :CLCODIGO and XPLOCAL = :XPLOCAL". The values are
        // appended in the same pass, which keeps them in step with the parameters.
        for (const QString& coluna : regra->duplicado) {
            onde += " and " + coluna + " = :" + coluna;
            valores << c(coluna.toLatin1().constData()).Value();
        }
        if (Valor(dm_, "select count(*) from ACXC94XP where " + onde, valores).toInt() > 0)
            dm_.MostraAviso(QString::fromUtf8(regra->mensagemDuplicado), true);
        // Finds the chart of accounts of the row's branch. Without a branch it stays null, and as
        // a comparison with null matches nothing in SQL, any filled account is then reported as
        // not found.
        const QVariant plano = Preenchido(c("XPLOCAL").AsString())
                                   ? Valor(dm_, "select first 1 PACODIGO from AUGC01PA where PAEMPLOCAL = :F",
                                           {c("XPLOCAL").AsString()})
                                   : QVariant();
        // The three tests are separate passes over the accounts, so an account that does not exist
        // is reported before one that is missing, and a synthetic one comes last.
        for (const ContaConfiguracao& k : regra->contas)
            if (*k.naoEncontrada && !c(k.campo).IsNull() && c(k.campo).AsInteger() > 0 &&
                Valor(dm_, "select count(*) from ACBC15PC where PCCODIGO = :P and PACODIGO = :C",
                      {c(k.campo).AsInteger(), plano})
                        .toInt() == 0)
                dm_.MostraAviso(QString::fromUtf8(k.naoEncontrada), true);
        // Compares with the text "0", the state in which quCXPrevNewRecord leaves an account
        // nobody filled in.
        for (const ContaConfiguracao& k : regra->contas)
            if (*k.semConta && c(k.campo).AsString() == "0")
                dm_.MostraAviso(QString::fromUtf8(k.semConta), true);
        // The type of the account is read in the chart named by quEmpProc. With that dataset
        // closed or without the column the value is null, and the lookup below matches no account.
        const QVariant planoEmpresa = dm_.quEmpProc.Active() && dm_.quEmpProc.FindField("PACODIGO")
                                          ? dm_.quEmpProc.FieldByName("PACODIGO").Value()
                                          : QVariant();
        for (const ContaConfiguracao& k : regra->contas)
            if (*k.sintetica && !c(k.campo).IsNull() && c(k.campo).AsInteger() > 0 &&
                Valor(dm_, "select PCTIPO from ACBC15PC where PCCODIGO = :P and PACODIGO = :C",
                      {c(k.campo).AsInteger(), planoEmpresa})
                        .toString() == "S")
                dm_.MostraAviso(QString::fromUtf8(k.sintetica), true);
    } catch (const std::exception& e) {
        // a failing lookup ends the save too: an unchecked row is never stored
        TratarExcecaoBanco("TdmGlobal.quCXPrevBeforePost", e);
        // An abort just adds a line to the trace. The exception is thrown again either way, since
        // that is what keeps the row from being posted.
        if (OperacaoAbortada(e))
            t("Abortou Procedimento");
        throw;
    }
}

void TdmFinanceiro::quCXPrevAfterPost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // Rereads the saved row, which brings in the columns joined from the account table.
    ds.Refresh();
    ConfirmaRetendo(dm_);
}

void TdmFinanceiro::quCXPrevBeforeDelete(db::DataSet& ds)
{
    auto c = [&ds](const char* n) { return ds.FieldByName(n).AsString(); };
    // The text is gathered while the row still exists and kept in a member, because after the
    // deletion the dataset already stands on another row or on none.
    textoExcluidoPrevisao_ = "Doc: " + c("XPDOCUMENTO") + " Emitente: " + c("XPEMITENTE") + " Id:" + c("XPID") +
                             " Val:" + c("XPVALOR");
}

void TdmFinanceiro::quCXPrevAfterDelete(db::DataSet&)
{
    // Uses the text prepared by quCXPrevBeforeDelete. ConfirmaRetendo comes last, after both the
    // deletion and its log entry.
    dm_.GravaLog(IbUserName, "Deletou Previsão do Caixa", textoExcluidoPrevisao_, "ACXC94XP", QDate::currentDate(),
                 QTime::currentTime());
    ConfirmaRetendo(dm_);
}

void TdmFinanceiro::quCXPrevBeforeClose(db::DataSet& ds)
{
    // A Close on a dataset that is not open must not trigger a save or a check.
    if (!ds.Active())
        return;
    // Pending edits are saved first because the check adds up what is in the table, and a row
    // still being edited would be missing from the sum.
    dm_.SalvarAlteracoes(ds);
    // Asks for an abort on a difference, which keeps the dataset open for correction. The second
    // argument is false because a close is already under way.
    CXPrevValidaValorLancado(true, false);
    DrvDevVerificarEvento(ds, "BEFORECLOSE");
}

// ---------------------------------------------------------------- field events
void TdmFinanceiro::quCXPrevXCCODIGOSetText(db::Field& f, const QString& texto)
{
    // An account code is a number padded to six digits, so "123" is stored as "000123" and longer
    // codes stay as typed. Text that is not a whole number is refused, and so is an empty one.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        dm_.MostraAviso("Conta inválida!", true);
    f.SetAsString(QString("%1").arg(n, 6, 10, QChar('0')));
}

void TdmFinanceiro::quCXPrevXCCODIGOChange(db::Field& f)
{
    // An empty account needs no checks. This also ends the call quietly when the Clear at the
    // bottom of this handler changes the field again.
    if (!Preenchido(f.AsString()))
        return;
    db::DataSet& ds = f.Owner();
    const QVariantList conta =
        Linha(dm_, "select XCMODO, DESCRICAO, LOCAL from ACXC9001 where CONTA = :C", {f.AsString()});
    // An empty list means that no account was found, which is different from an account with empty
    // columns.
    if (conta.isEmpty())
        dm_.MostraAviso("Conta não cadastrada.", true);
    // Amounts are forecast on accounts of mode "A"; a synthetic account that groups others is
    // refused.
    if (conta.value(0).toString() != "A")
        dm_.MostraAviso("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" ", true);
    // Fills the joined description on the row being edited, so the new name shows before the save
    // rereads it.
    PoeJuntada(ds, "DESCRICAO", conta.value(1));
    const QString local = conta.value(2).toString().trimmed();
    // An account tied to another branch is allowed after a confirmation. Answering "Não" clears
    // the field; an account without a branch fits all of them and raises no question.
    if (!local.isEmpty() && local != ds.FieldByName("XPLOCAL").AsString() &&
        MostraPergunta("Conta do Fluxo de Caixa cadastrada para Filial " + local +
                           ". Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) == "Não")
        f.Clear();
}

void TdmFinanceiro::quCXPrevHCCODIGOChange(db::Field& f)
{
    // Copies the text of the chosen standard history over the note. Zero leaves the note as it is.
    // GerarCXPrevisaoLancamento later uses this note as the history of the cash entry.
    if (f.AsInteger() > 0)
        f.Owner().FieldByName("XPOBSERVACAO").SetAsString(
            Valor(dm_, "select HCDESCRICAO from ACBC16HC where HCCODIGO = :H", {f.AsInteger()}).toString());
}

void TdmFinanceiro::quCXPrevXPVALORSetText(db::Field& f, const QString& texto)
{
    // The typed text is converted and rounded to cents on entry, so the user sees the value that
    // the save will work with.
    f.SetAsFloat(Arredonda2Monetario(ValorDigitado(texto)));
}
