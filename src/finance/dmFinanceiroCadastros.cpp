// The small finance registers: cheques, currency quotes with their monthly mean, cost centres, payment types
// with their duplication, card brands and the card control row.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/ui/Interaction.h"
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <exception>

using namespace financeiro;

namespace {

// Shared by the dataset's first definition and CarregaCheque, so both return the same columns, the
// issuer's NOME included. The left join keeps a cheque whose issuer is not in AUGC0301, with an
// empty name.
const QString selecaoCheque = QStringLiteral(
    "Select Ch.*, Cli.NOME from ARQCHE01 Ch left outer join AUGC0301 Cli on Cli.Codigo_Cliente = Ch.CODIGO_EMITENTE");

// Bank, agency and cheque number for the audit text, as in 001/1234/000567. CHSEQUENCIA is part of
// the table key but not of this text, so two cheques with the same number read alike in the audit.
QString ChaveCheque(db::DataSet& ds)
{
    return ds.FieldByName("NUMERO_BANCO").AsString() + "/" + ds.FieldByName("AGENCIA").AsString() + "/" +
           ds.FieldByName("NUMERO_CHEQUE").AsString();
}

} // namespace

void TdmFinanceiro::CriaCadastros()
{
    // ---- cheques
    MontaDataSet(dm_, quCheque, usCheque,
                 {{selecaoCheque}, CamposCheque(), "ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA"},
                  selecaoCheque, "Ch"});
    quCheque.FieldByName("NOME").ReadOnly = false;   // the issuer's name follows the issuer typed
    quCheque.OnNewRecord = [this](db::DataSet& ds) { quChequeNewRecord(ds); };
    quCheque.BeforePost = [this](db::DataSet& ds) { quChequeBeforePost(ds); };
    quCheque.AfterPost = [this](db::DataSet& ds) { quChequeAfterPost(ds); };
    quCheque.BeforeDelete = [this](db::DataSet& ds) { quChequeBeforeDelete(ds); };
    quCheque.AfterDelete = [this](db::DataSet& ds) { quChequeAfterDelete(ds); };
    // Each change of the issuer looks the name up again, so NOME follows the code and does not
    // keep the name of the previous one.
    quCheque.FieldByName("CODIGO_EMITENTE").OnChange = [this](db::Field& f) {
        f.Owner().FieldByName("NOME").SetValue(
            Valor(dm_, "select nome from AUGC0301 where codigo_cliente = :C", {f.AsString()}));
    };
    // A blank destination code skips the lookup and leaves NOMEDESTINO as it was, unlike the
    // issuer above, which is looked up even when blank.
    quCheque.FieldByName("CODIGODESTINO").OnChange = [this](db::Field& f) {
        if (Preenchido(f.AsString()))
            f.Owner().FieldByName("NOMEDESTINO").SetValue(
                Valor(dm_, "select fnome from AUGC0501 where fCod = :C", {f.AsString()}));
    };
    // The sequence runs over the whole table, not per cheque number. With no rows max is null,
    // which reads as 0 and gives 1; after 1523 comes 1524. quChequeBeforePost numbers by the same
    // rule, so the two must be changed together.
    NumeraNaChave(quCheque, "CHSEQUENCIA", [this] {
        return int(Valor(dm_, "select max(chsequencia) from ARQCHE01").toDouble()) + 1;
    });

    // ---- currency quotes
    MontaDataSet(dm_, quMoeda, usMoeda,
                 {{"select * from AGPC7601 order by ANO_MES desc"}, CamposMoeda(), "AGPC7601", {"ANO_MES", "MOEDA"}});
    quMoeda.OnNewRecord = [this](db::DataSet& ds) { quMoedaNewRecord(ds); };
    quMoeda.BeforePost = [this](db::DataSet& ds) { quMoedaBeforePost(ds); };
    quMoeda.AfterPost = [this](db::DataSet& ds) { quMoedaAfterPost(ds); };
    quMoeda.BeforeDelete = [this](db::DataSet& ds) { quMoedaBeforeDelete(ds); };
    quMoeda.AfterDelete = [this](db::DataSet& ds) { quMoedaAfterDelete(ds); };
    // Just MOEDA and the day columns have change handlers, so writing DESCRICAO or MEDIA from
    // inside them does not set off another round.
    quMoeda.FieldByName("MOEDA").OnChange = [this](db::Field& f) { quMoedaMOEDAChange(f); };
    // The columns have two digits, so the number is padded with a zero: 7 gives D07 and 31 gives
    // D31. The same padding is used in CalculaMediaMoeda.
    for (int i = 1; i <= 31; ++i)
        quMoeda.FieldByName(QString("D%1").arg(i, 2, 10, QChar('0'))).OnChange = [this](db::Field& f) {
            CalculaMediaMoeda(f);
        };

    // ---- cost centres
    MontaDataSet(dm_, quCCusto, usCCusto, {{"select * from Augc19CC"}, CamposCCusto(), "AUGC19CC", {"CCCODIGO"}});
    quCCusto.OnNewRecord = [this](db::DataSet& ds) { quCCustoNewRecord(ds); };
    quCCusto.BeforePost = [this](db::DataSet& ds) { quCCustoBeforePost(ds); };
    quCCusto.AfterPost = [this](db::DataSet& ds) { quCCustoAfterPost(ds); };
    quCCusto.BeforeDelete = [this](db::DataSet& ds) { quCCustoBeforeDelete(ds); };
    quCCusto.AfterDelete = [this](db::DataSet& ds) { quCCustoAfterDelete(ds); };

    // ---- payment types
    MontaDataSet(dm_, quTipoPagamento, usTipoPagamento,
                 {{TodosTiposPagamento()}, CamposTipoPagamento(), "AUGC72ID", {"IDCODIGO"}});
    quTipoPagamento.OnNewRecord = [this](db::DataSet& ds) { quTipoPagamentoNewRecord(ds); };
    quTipoPagamento.AfterPost = [this](db::DataSet&) { ConfirmaRetendo(dm_); };
    quTipoPagamento.AfterDelete = [this](db::DataSet&) { ConfirmaRetendo(dm_); };

    // ---- card brands and the card control
    MontaDataSet(dm_, quBandeira, usBandeira,
                 {{"select * from ACRC50BA order by banome"}, CamposBandeira(), "ACRC50BA", {"BACODIGO"}});
    quBandeira.OnNewRecord = [this](db::DataSet& ds) { quBandeiraNewRecord(ds); };
    quBandeira.AfterPost = [this](db::DataSet&) { ConfirmaRetendo(dm_); };
    quBandeira.AfterDelete = [this](db::DataSet&) { ConfirmaRetendo(dm_); };
    // An empty table gives a null maximum, which reads as 0, so the first brand is 1.
    // quBandeiraNewRecord proposes a number by the same rule when the row is opened.
    NumeraNaChave(quBandeira, "BACODIGO", [this] { return Valor(dm_, "select max(BACODIGO) from ACRC50BA").toInt() + 1; });

    // Reads one control row by its code, together with the brand, the payment type and the
    // receivable it belongs to. The joins are left outer, so a missing partner empties its columns
    // without losing the row. In TipoPagVencimento the coalesce covers a missing due date:
    // concatenating a null would make the whole text null, whereas now type 5 without a date shows
    // "5 - ". The receivable needs document, customer, branch and sequence together, because fewer
    // columns could match several instalments and repeat the row.
    quControleBandeira.SQL = QStringList{
        "select crba.*, ba.banome, cast(crba.IDCODIGO as varchar(10)) || ' - ' ||"
        " coalesce(cast(cast(crba.CRBADATAVENCIMENTO as date) as varchar(10)), '') as TipoPagVencimento,",
        " tp.idtexto as TipoPagamento, tp.sigla as TipoPagSigla, tp.cxcontacredito as ContaMov,"
        " tp.cxconta as ContaDespesa, rec.cccodigo",
        "from ACRC50CRBA crba",
        "left outer join ACRC50BA ba on ba.BACODIGO = crba.BACODIGO",
        "left outer join AUGC72ID tp on tp.IDCODIGO = crba.IDCODIGO",
        "left outer join ACRC5001 rec on rec.NUMERO_DOCUMENTO = crba.NUMERO_DOCUMENTO and"
        " rec.CODIGO_CLIENTE = crba.CODIGO_CLIENTE and rec.CODIGO_FILIAL = crba.CODIGO_FILIAL and"
        " rec.SEQUENCIA = crba.SEQUENCIA",
        "where crba.CRBACODIGO = :CRBACODIGO"};
    dm_.LigarTrace(quControleBandeira);
}

// ---------------------------------------------------------------- cheques
void TdmFinanceiro::quChequeNewRecord(db::DataSet& ds)
{
    // The event runs before the zeroing and the defaults, so the values set below have the last
    // word over what it puts in the same fields.
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    TdmGlobal::ZerarNumericField(ds);
    TdmGlobal::ZerarFloatField(ds);
    ds.FieldByName("CHSITUACAO").SetAsString("A");
    ds.FieldByName("FILIAL").SetAsString(dm_.FilialAtual());
    ds.FieldByName("CHEMISSAPROPRIA").SetAsString("0");
    // Today at midnight: the time of day is left out, so cheques issued on one day carry equal
    // values.
    ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void TdmFinanceiro::quChequeBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quChequeBeforePost]");
    // The event runs ahead of the checks, so whatever it changes in the row is still validated
    // below.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    // Zero and negative values are both refused; since a new row starts with its numbers zeroed, a
    // value the user did not touch is caught here.
    if (ds.FieldByName("VALOR").AsFloat() <= 0)
        dm_.MostraAviso("Valor do Cheque não informado.", true);
    if (!Preenchido(s("NUMERO_BANCO")))
        dm_.MostraAviso("Nº Banco do Cheque não informado.", true);
    if (!Preenchido(s("AGENCIA")))
        dm_.MostraAviso("Agência do Cheque não informada.", true);
    if (!Preenchido(s("NUMERO_CHEQUE")))
        dm_.MostraAviso("Nº Cheque não informado.", true);
    if (!Preenchido(s("CONTA_CORRENTE")))
        dm_.MostraAviso("Nº Conta corrente não informado.", true);
    // Looked for on insert alone, because an edited cheque would find itself. The match takes in
    // the current account, which is not part of the table's key. A repeated cheque is a question
    // and not a refusal: CHSEQUENCIA completes the key, so a second row with the same bank, agency
    // and number can be stored.
    if (ds.State() == db::DataSetState::dsInsert) {
        bool continuar = true;
        try {
            const int iguais = Valor(dm_,
                                     "select count(*) from ARQCHE01 where NUMERO_BANCO = :B and AGENCIA = :A and"
                                     " NUMERO_CHEQUE = :N and CONTA_CORRENTE = :C",
                                     {s("NUMERO_BANCO"), s("AGENCIA"), s("NUMERO_CHEQUE"), s("CONTA_CORRENTE")})
                                   .toInt();
            if (iguais > 0)
                continuar = MostraPergunta("Número do cheque já cadastrado para esse banco e agência. Tem certeza de que deseja continuar?",
                                           {"Sim", "Não"}) == "Sim";
        } catch (const std::exception& e) {
            // If the search for equals fails, the cheque is not stored: not knowing whether it is
            // repeated counts the same as the user answering "Não".
            TratarExcecaoBanco("TdmGlobal.quChequeBeforePost", e);
            continuar = false;
        }
        // EAbort ends the post without a further message, as the user has already answered or the
        // error has been handled.
        if (!continuar)
            throw db::EAbort();
        // Taken after the question, so a refused cheque asks for no number.
        ds.FieldByName("CHSEQUENCIA").SetAsInteger(
            int(Valor(dm_, "select max(chsequencia) from ARQCHE01").toDouble()) + 1);
    }
    // Stamped on inserts and edits alike, after the checks, so a refused post leaves the old
    // stamp.
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
}

void TdmFinanceiro::quChequeAfterPost(db::DataSet& ds)
{
    // The row is confirmed first; the audit entry and the AFTERPOST event then speak of a stored
    // cheque.
    ConfirmaRetendo(dm_);
    Audita(dm_, "Alterou Cheque ", "Bco/Ag/Ch" + ChaveCheque(ds), "arqche01");
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmFinanceiro::quChequeBeforeDelete(db::DataSet& ds)
{
    // Text and key are collected here because the row is gone in AfterDelete. chaveExcluida_ is
    // emptied first so that nothing from an earlier deletion remains in it. textoExclusao_ is
    // shared with currencies and cost centres, each of which fills it in its own BeforeDelete.
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    textoExclusao_ = ChaveCheque(ds);
    chaveExcluida_.clear();
    dm_.MontaChavePrimariaExcluida(chaveExcluida_, ds);
}

void TdmFinanceiro::quChequeAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    ConfirmaRetendo(dm_);
    Audita(dm_, "Deletou Cheque", textoExclusao_, "ARQCHE01");
    // The key of the deleted row is recorded last, after the deletion was confirmed, from what
    // quChequeBeforeDelete gathered.
    dm_.GravaChavePrimariaExcluida(chaveExcluida_, "ARQCHE01");
}

void TdmFinanceiro::CarregaCheque(const QString& banco, const QString& agencia, const QString& numero, int sequencia)
{
    TraceScope t("[TdmGlobal.CarregaCheque]");
    // The dataset is closed before its SQL is replaced. The four conditions cover the table's
    // whole key, so the result is one cheque or none.
    quCheque.Close();
    quCheque.SQL = QStringList{selecaoCheque, "where Ch.NUMERO_BANCO = " + StrToSQL(banco) +
                                                  " and Ch.AGENCIA = " + StrToSQL(agencia) +
                                                  " and Ch.NUMERO_CHEQUE = " + StrToSQL(numero) +
                                                  " and Ch.CHSEQUENCIA = " + QString::number(sequencia)};
    t(quCheque.SQLText());
    try {
        quCheque.Open();
    } catch (const db::EAbort&) {
        // An abort passes through untouched, because it is a deliberate stop and not a database
        // failure. Any other error is handled together with the statement and shown; this message
        // goes without true, so a caller should look at whether quCheque is open before using it.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregaCheque", e, quCheque.SQLText());
        dm_.MostraAviso("Não foi possível carregar o cheque.\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- currencies
void TdmFinanceiro::quMoedaNewRecord(db::DataSet& ds) { TdmGlobal::ZerarFloatField(ds); }

void TdmFinanceiro::quMoedaBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMoedaBeforePost]");
    const QString anoMes = ds.FieldByName("ANO_MES").AsString();
    // Two tests for a blank year/month: the stored text may be empty, or the field may show
    // nothing but its edit mask, four blanks, a slash and two blanks.
    if (anoMes.trimmed().isEmpty() || ds.FieldByName("ANO_MES").DisplayText() == "    /  ")
        dm_.MostraErro("Ano/Mês inválidos");
    if (!Preenchido(ds.FieldByName("DESCRICAO").AsString()))
        dm_.MostraErro("Descrição inválida");
    const QString moeda = ds.FieldByName("MOEDA").AsString();
    if (!Preenchido(moeda))
        dm_.MostraErro("Código da Moeda Inválido");
    // One row per currency and month, which is the table's key. The same currency in another month
    // is accepted, and an edit skips the count because it would find its own row.
    if (ds.State() == db::DataSetState::dsInsert &&
        Valor(dm_, "select count(*) from AGPC7601 where MOEDA = :M and ANO_MES = :A", {moeda, anoMes}).toInt() > 0)
        dm_.MostraAviso("Moeda já cadastrada. Gravação abortada, para continuar selecione outra moeda e tente novamente.",
                        true);
}

void TdmFinanceiro::quMoedaAfterPost(db::DataSet& ds)
{
    ConfirmaRetendo(dm_);
    Audita(dm_, "Alterou Moeda: " + ds.FieldByName("MOEDA").AsString(),
           "Ano/Mes e Descrição " + ds.FieldByName("ANO_MES").AsString() + "/" + ds.FieldByName("DESCRICAO").AsString(),
           "AGpc7601");
}

void TdmFinanceiro::quMoedaBeforeDelete(db::DataSet& ds)
{
    // Kept for the audit entry written after the row has gone; the member is the one the cheque
    // handlers use as well.
    textoExclusao_ = ds.FieldByName("ANO_MES").AsString() + "/" + ds.FieldByName("MOEDA").AsString() + "/" +
                     ds.FieldByName("DESCRICAO").AsString();
}

void TdmFinanceiro::quMoedaAfterDelete(db::DataSet&)
{
    ConfirmaRetendo(dm_);
    Audita(dm_, "Deletou  Moeda", textoExclusao_, "AGpc7601");
}

void TdmFinanceiro::quMoedaMOEDAChange(db::Field& f)
{
    // Any month's row will do, hence "first 1": the description is carried over from a month
    // already registered.
    const QVariant descricao = Valor(dm_, "select first 1 DESCRICAO from AGPC7601 where MOEDA = :M", {f.AsString()});
    // The second query tells two cases apart that look the same in the first one: a currency that
    // exists with a null description, and one that does not exist. In the first case the null is
    // copied and nothing is asked; just an unknown code leads to the prompt.
    if (!db::IsNullValue(descricao) ||
        Valor(dm_, "select count(*) from AGPC7601 where MOEDA = :M", {f.AsString()}).toInt() > 0) {
        f.Owner().FieldByName("DESCRICAO").SetValue(descricao);
        return;
    }
    const std::optional<QString> nova =
        ui::interaction().PromptText("Moeda Não Encontrada", "Informe a descrição da nova moeda:");
    // A cancelled prompt leaves DESCRICAO as it was. If that is empty, quMoedaBeforePost refuses
    // the row later.
    if (nova)
        f.Owner().FieldByName("DESCRICAO").SetAsString(*nova);
}

void TdmFinanceiro::CalculaMediaMoeda(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // While a new row has no year/month yet the mean is left alone, and typing quotes first raises
    // no message.
    if (ds.FieldByName("ANO_MES").AsString().trimmed().isEmpty())
        return;
    try {
        double soma = 0;
        int dias = 0;
        // The whole month is added up again on each change instead of adjusting the old mean, so
        // corrected and cleared days need no special case. Days at 0 count as not quoted: with
        // 5.00 on day 1, 5.20 on day 2 and zeros after that, the mean is 10.20 / 2 = 5.10 and not
        // 10.20 / 31.
        for (int i = 1; i <= 31; ++i) {
            const double v = ds.FieldByName(QString("D%1").arg(i, 2, 10, QChar('0'))).AsFloat();
            soma += v;
            if (v != 0)
                ++dias;
        }
        // With no quoted day the mean is 0, which also avoids dividing by zero.
        ds.FieldByName("MEDIA").SetAsFloat(soma != 0 && dias > 0 ? soma / dias : 0);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        dm_.MostraAviso("Informe o Mês e Ano correto para calculo automático da média.", true);
    }
}

void TdmFinanceiro::CarregaMoeda(const QString& anoMes, const QString& moeda)
{
    TraceScope t("[TdmGlobal.CarregaMoeda]");
    quMoeda.Close();
    // Replaces the full list of quotes set up in CriaCadastros with a single month of one
    // currency. The two conditions are the table's key, so one row or none comes back.
    quMoeda.SQL = QStringList{"select * from AGPC7601",
                              "where Moeda = " + StrToSQL(moeda) + " and Ano_Mes = " + StrToSQL(anoMes)};
    t(quMoeda.SQLText());
    quMoeda.Open();
}

// ---------------------------------------------------------------- cost centres
void TdmFinanceiro::quCCustoNewRecord(db::DataSet& ds)
{
    // Three named amounts start at 0 here, where the other registers zero their fields by type.
    for (const char* c : {"CCVALORMAXIMO", "CCRATEIOPERCENTUAL", "CCVALORMEDIO"})
        ds.FieldByName(c).SetAsFloat(0);
}

void TdmFinanceiro::quCCustoBeforePost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // The key is checked for new rows alone, since on an edit the code is already in the table.
    if (ds.State() == db::DataSetState::dsInsert)
        dm_.VerificaChavePrimaria("cccodigo", "augc19cc", ds.FieldByName("CCCODIGO").AsString());
    if (!Preenchido(ds.FieldByName("CCDESCRICAO").AsString()))
        dm_.MostraAviso("Descrição não informada. Gravação abortada", true);
}

void TdmFinanceiro::quCCustoAfterPost(db::DataSet& ds)
{
    Audita(dm_, "Alterou Centro de Custo " + ds.FieldByName("CCCODIGO").AsString(),
           "Descrição :" + ds.FieldByName("CCDESCRICAO").AsString(), "AUGC19CC");
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmFinanceiro::quCCustoBeforeDelete(db::DataSet& ds)
{
    // Code and description are kept for the audit entry, as the row can no longer be read in
    // AfterDelete.
    textoExclusao_ = ds.FieldByName("CCCODIGO").AsString() + "/" + ds.FieldByName("CCDESCRICAO").AsString();
}

void TdmFinanceiro::quCCustoAfterDelete(db::DataSet&)
{
    Audita(dm_, "Deletou Centro de Custo ", "Cód./Desc.:" + textoExclusao_, "AUGC19CC");
}

// ---------------------------------------------------------------- payment types and card brands
void TdmFinanceiro::quTipoPagamentoNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("IDATIVO").SetAsString("S");
}

int TdmFinanceiro::DuplicaCadastroTipoPagamento(int codigo)
{
    TraceScope t("[TdmGlobal.DuplicaCadastroTipoPagamento]");
    // Codes start at 1, so 0 or a negative number can't name a type to copy.
    if (codigo <= 0)
        dm_.MostraAviso("Aviso: operação abortada.\rCódigo do Tipo de Pagamento é inválido!", true);
    try {
        // The columns are read from the table, so a column added to AUGC72ID later is copied
        // without touching this method. IDCODIGO is left out because the copy gets its own code.
        const QString colunas = dm_.RetornarCamposVariosExceto("AUGC72ID", ",", {"IDCODIGO"});
        // The maximum is taken over codes cast to integer, so that 10 ranks above 9, which a
        // comparison as text would turn round. The insert is passed as a function of the number,
        // so it can be run again with another one. The copy itself happens in the database, from
        // row codigo to row n.
        const int novo = ProximoComRepeticao(
            dm_, "select coalesce(MAX(CAST(idcodigo AS INTEGER)),0) from AUGC72ID", {}, [&](int n) {
                Executa(dm_, "insert into AUGC72ID (IDCODIGO, " + colunas + ") select :N, " + colunas +
                                 " from AUGC72ID where IDCODIGO = :S",
                        {n, codigo});
            });
        // Confirmed after the numbering has succeeded, so an insert that failed is not confirmed
        // by this method.
        ConfirmaRetendo(dm_);
        t("Result:" + QString::number(novo));
        return novo;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.DuplicaCadastroTipoPagamento", e);
        dm_.MostraAviso("Falha ao duplicar cadastro de Tipo de Pagamento.\r" + TratarExcecao(e), true);
    }
    // Reached when the failure message above returns instead of raising; -1 can't be mistaken for
    // a code.
    return -1;
}

void TdmFinanceiro::quBandeiraNewRecord(db::DataSet& ds)
{
    // The number is proposed as soon as the row is opened, so the user sees it. Another station
    // may store the same one first, and for that CriaCadastros also registers the numbering at the
    // key.
    ds.FieldByName("BACODIGO").SetAsInteger(dm_.MaximoDado("BACODIGO", "ACRC50BA", {}, {}) + 1);
}
