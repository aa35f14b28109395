// Payable titles: the record's dataset with its balance and display handlers, its loader, the new row's
// defaults, the field reactions and the scroll rule that fills the supplier's bank data.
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
#include <cmath>

using namespace financeiro;

namespace {

// Builds the payable dataset quPagar, loads it and reacts to what happens in it. CriaPagar must
// come first, since LigaRegrasPagar looks the fields up by name to attach their handlers;
// CarregaParcelasPagar then swaps in its own where clause over the same select and joins. From
// there the dataset drives the code: a new row gets defaults, a change in one field fills others,
// scrolling completes bank data and each calculation refreshes balance and supplier name. Members
// of the module steer this, among them switches that silence the supplier reaction or the sequence
// proposal, the last supplier name read and the numbers of open units of work.
const QStringList juncoesPagar{
    "from ACPC6001 Pag",
    "left outer join EA emp on emp.CODIGO = Pag.PGLOCAL",
    "left outer join AFVT0101 tab on tab.CODIGO = Pag.TVCODIGO",
    "left outer join AATC01AS sit on sit.ASCODIGO = Pag.ASCODIGO"};

// Shared by CriaPagar and CarregaParcelasPagar so that both open with the same columns, which the
// dataset's fields depend on. The alias Pag has to match the one in juncoesPagar.
QString SelecaoPagar() { return "Select Pag.*, " + ColunasJuntadas(CamposPagar()).join(", "); }

// One reaction of a field of quPagar: when it changes, or when text is typed into it.
struct ReacaoCampo {
    const char* campo;
    // Null means the field has no reaction of this kind, and LigaRegrasPagar then leaves that
    // handler unset.
    void (TdmFinanceiro::*muda)(db::Field&) = nullptr;
    void (TdmFinanceiro::*texto)(db::Field&, const QString&) = nullptr;
};

// The nullptr of VALOR_PAGO only fills the place of the change reaction: a typed payment is
// adjusted but sets no other field. VALOR_DCTO has both reactions.
const ReacaoCampo reacoesPagar[] = {
    {"CODIGO_FORNECEDOR", &TdmFinanceiro::quPagarCODIGO_FORNECEDORChange},
    {"NUMERO_DOCUMENTO", &TdmFinanceiro::quPagarNUMERO_DOCUMENTOChange},
    {"PGLOCAL", &TdmFinanceiro::quPagarPGLOCALChange},
    {"VALOR_DCTO", &TdmFinanceiro::quPagarVALOR_DCTOChange, &TdmFinanceiro::quPagarValorSetText},
    {"VALOR_PAGO", nullptr, &TdmFinanceiro::quPagarValorSetText},
    {"DATA_PGTO", &TdmFinanceiro::quPagarDATA_PGTOChange},
    {"CCCODIGO", &TdmFinanceiro::quPagarCCCODIGOChange},
    {"ASCODIGO", &TdmFinanceiro::quPagarASCODIGOChange},
};

// The next sequence of a document, "00" formatted; the statement's failure leaves the field as it was.
void ProximaSequencia(TdmGlobal& dm, db::DataSet& ds, const QString& sql, const QVariantList& valores)
{
    try {
        // No earlier title gives a null maximum, read as 0, and so "01"; a maximum of 7 gives
        // "08". Two digits is a minimum width, so 99 is followed by "100". A stored sequence that
        // is not a number makes the cast in the statement fail and ends in the handler below.
        const int maior = Valor(dm, sql, valores).toInt();
        ds.FieldByName("SEQUENCIA_DOCUMENTO").SetAsString(QString("%1").arg(maior + 1, 2, 10, QChar('0')));
    } catch (const db::EAbort&) {
        // Passed on ahead of the general handler, so an abort reaches the caller instead of ending
        // as a log line.
        throw;
    } catch (const std::exception& e) {
        Log("[TdmGlobal.quPagar]", QString("Sequência não proposta: ") + e.what());
    }
}

} // namespace

// ---------------------------------------------------------------- the dataset
void TdmFinanceiro::CriaPagar()
{
    MontaDataSet(dm_, quPagar, usPagar,
                 {QStringList{SelecaoPagar()} + juncoesPagar +
                      QStringList{"where Pag.CODIGO_FORNECEDOR = :for and Pag.NUMERO_DOCUMENTO = :doc"},
                  CamposPagar(), "ACPC6001",
                  {"CODIGO_FORNECEDOR", "LOCAL", "NUMERO_DOCUMENTO", "PGLOCAL", "SEQUENCIA_DOCUMENTO"},
                  (QStringList{SelecaoPagar()} + juncoesPagar).join('\n'), "Pag"});
    // Attached here and not with the other rules, so balance and supplier name are calculated even
    // before LigaRegrasPagar has run.
    quPagar.OnCalcFields = [this](db::DataSet& ds) { quPagarCalcFields(ds); };
}

// The handlers capture this module, so it must outlive any use of the dataset. The fields have to
// exist already, because the loop below fetches each one by name.
void TdmFinanceiro::LigaRegrasPagar()
{
    quPagar.OnNewRecord = [this](db::DataSet& ds) { quPagarNewRecord(ds); };
    quPagar.AfterScroll = [this](db::DataSet& ds) { quPagarAfterScroll(ds); };
    quPagar.BeforePost = [this](db::DataSet& ds) { quPagarBeforePost(ds); };
    quPagar.AfterPost = [this](db::DataSet& ds) { quPagarAfterPost(ds); };
    quPagar.BeforeDelete = [this](db::DataSet& ds) { quPagarBeforeDelete(ds); };
    quPagar.AfterDelete = [this](db::DataSet& ds) { quPagarAfterDelete(ds); };
    quPagar.BeforeClose = [this](db::DataSet& ds) { quPagarBeforeClose(ds); };
    // the store failed: the save's own writes go with it; a key another station took after the count is the
    // duplicate the save checks for
    quPagar.OnPostError = [this](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        // Read before the undo and the message, so that neither can influence which case is
        // recognised.
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        // The member is set to 0 before the undo starts, so the same unit cannot be undone twice;
        // 0 stands for no open unit.
        if (unidadeGravacaoPagar_)
            dm_.DesfazUnidade(std::exchange(unidadeGravacaoPagar_, 0));
        // Only a duplicate key on a new row is explained and aborted here. In the other cases acao
        // keeps the value it came with.
        if (inserindo && ChaveDuplicada(e)) {
            dm_.MostraAviso(MensagemPagarDuplicado(ds));
            acao = db::DataAction::daAbort;
        }
    };
    quPagar.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        if (unidadeExclusaoPagar_)
            dm_.DesfazUnidade(std::exchange(unidadeExclusaoPagar_, 0));
    };
    for (const ReacaoCampo& r : reacoesPagar) {
        db::Field& f = quPagar.FieldByName(r.campo);
        // The member pointer is copied into the handler and called on this module, so one loop
        // serves every row of reacoesPagar.
        if (r.muda)
            f.OnChange = [this, m = r.muda](db::Field& campo) { (this->*m)(campo); };
        if (r.texto)
            f.OnSetText = [this, m = r.texto](db::Field& campo, const QString& t) { (this->*m)(campo, t); };
    }
    // A typed "s" is stored as "S".
    quPagar.FieldByName("PGLIBERADO").OnSetText = [](db::Field& f, const QString& texto) {
        f.SetAsString(texto.toUpper());
    };
}

QString TdmFinanceiro::MensagemPagarDuplicado(db::DataSet& ds)
{
    auto campo = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    QString m = "Documento " + campo("NUMERO_DOCUMENTO") + ", Sequencia " + campo("SEQUENCIA_DOCUMENTO") +
                " do Fornecedor " + campo("CODIGO_FORNECEDOR") +
                " a Pagar já cadastrado. Gravação abortada, para continuar selecione outro Documento ou Sequencia e tente novamente." +
                "\r" + "Para permitir habilite a Opção 'F - Não Validar Vencimento de Conta Fixa' do parâmetro 'CPOPCAO'";
    // The fixed account's code is added only when the title has one, that is, above zero.
    const int fixa = ds.FieldByName("PFCODIGO").AsInteger();
    if (fixa > 0)
        m += "\rAtenção: Conta Fixa código " + QString::number(fixa);
    return m;
}

// Three "*" with a condition select by that condition alone; otherwise supplier and document
// decide and the condition narrows them. In both cases condicao follows a finished where clause,
// so it has to continue it, for instance with "and". Three "*" without a condition take the second
// branch and look for a supplier "*", so they do not load the whole table.
void TdmFinanceiro::CarregaParcelasPagar(const QString& fornecedor, const QString& documento, const QString& condicao,
                                         const QString& serie)
{
    TraceScope t("[TdmGlobal.CarregaParcelasPagar]");
    // Closed before the SQL is replaced; the new text takes effect with the Open below.
    quPagar.Close();
    QStringList sql = QStringList{SelecaoPagar()} + juncoesPagar;
    if (fornecedor == "*" && documento == "*" && serie == "*" && Preenchido(condicao)) {
        sql << "Where 1=1" << condicao;
    } else {
        sql << "where Pag.CODIGO_FORNECEDOR = " + StrToSQL(fornecedor) +
                   " and Pag.NUMERO_DOCUMENTO = " + StrToSQL(documento);
        if (Preenchido(condicao))
            sql << condicao;
        // The series follows condicao in the text, so a condition ending in an "order by" does not
        // go together with a series filter.
        if (Preenchido(serie) && dm_.ParamEmpresa("CPSERIE") == "S")
            sql << " and pag.SERIE_DCTO = " + StrToSQL(serie);
    }
    quPagar.SQL = sql;
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Carrega Parcelas à Pagar", quPagar.SQLText(), false, "Confirmação");
    try {
        quPagar.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("dmGlobal.CarregaParcelasPagar", e, quPagar.SQLText());
        dm_.MostraErro("Não foi possível abrir contas à Pagar.\r" + TratarExcecao(e));
    }
}

// For code outside the dataset: it uses the same list row as the SITUACAO column, so both show the
// same text.
QString TdmFinanceiro::TextoSituacaoPagar(const QString& situacao)
{
    const ListaCodigos* l = ListaDe("quPagar", "SITUACAO");
    return l ? TextoDoCodigo(*l, situacao) : QString();
}

// ---------------------------------------------------------------- balance, new row, scroll
void TdmFinanceiro::quPagarCalcFields(db::DataSet& ds)
{
    auto v = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
    // A title of 1000 with 400 paid, 50 discount, 12.50 interest and 7.50 expenses has a balance
    // of 570. Discounts and returns lower it, interest and expenses raise it.
    ds.FieldByName("CalcSaldo").SetAsFloat(Arredonda2Monetario(v("VALOR_DCTO") - v("VALOR_PAGO") - v("VALOR_DESCONTO") -
                                                               v("VALOR_DEVOLUCAO") + v("VALOR_JURO") +
                                                               v("PGVALORDESPESA")));
    const QString fornecedor = ds.FieldByName("CODIGO_FORNECEDOR").AsString();
    // a row being typed is calculated again at every field it changes: its supplier's name is read once per code
    const db::DataSetState estado = ds.StateOutsideCalc();
    const bool digitando = estado == db::DataSetState::dsInsert || estado == db::DataSetState::dsEdit;
    // Leaves before the remembered name is touched, so clearing the supplier only empties the
    // display.
    if (!Preenchido(fornecedor)) {
        ds.FieldByName("NomeFornecedor").SetAsString(QString());
        return;
    }
    if (nomesLembrados_) {   // a generation of payables: each supplier's name once for the run
        ds.FieldByName("NomeFornecedor").SetAsString(Nome("select FNOME from AUGC0501 where FCOD = :F", fornecedor).toString());
        return;
    }
    // While browsing, each row is read again; while typing, only a different code causes a read.
    // Code and name must be stored together, or a later calculation would show one supplier's name
    // for another.
    if (!digitando || fornecedor != fornecedorCalcPagar_) {
        nomeCalcPagar_ = Valor(dm_, "select FNOME from AUGC0501 where FCOD = :F", {fornecedor}).toString();
        fornecedorCalcPagar_ = fornecedor;
    }
    ds.FieldByName("NomeFornecedor").SetAsString(nomeCalcPagar_);
}

void TdmFinanceiro::quPagarNewRecord(db::DataSet& ds)
{
    // An empty remembered code differs from any supplier filled in later, which forces the next
    // read.
    fornecedorCalcPagar_.clear();   // a new row reads its supplier's name afresh
    TdmGlobal::ZerarFloatField(ds);
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    ds.FieldByName("DATA_DCTO").SetAsDateTime(hoje);
    // A starting value only: the supplier and document reactions propose the next free sequence
    // once those fields are filled.
    ds.FieldByName("SEQUENCIA_DOCUMENTO").SetAsString("01");
    ds.FieldByName("SITUACAO").SetAsString(" ");
    ds.FieldByName("TIPO_DCTO").SetAsString("D");
    ds.FieldByName("LOCAL").SetAsString("1");
    // PGLOCAL has a change reaction of its own, which brings the branch's name into NOMEEMPRESA.
    ds.FieldByName("PGLOCAL").SetAsString(dm_.FilialAtual());
    ds.FieldByName("DATA_EMISSAO").SetAsDateTime(hoje);
    // Comes last so that the event sees the row with its defaults in place.
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmFinanceiro::quPagarAfterScroll(db::DataSet& ds)
{
    const char* bancarios[] = {"PGCNABBCCODIGO", "PGCNABBCAGENCIA", "PGCNABBCCONTA"};
    bool falta = false;
    for (const char* c : bancarios)
        falta = falta || !Preenchido(ds.FieldByName(c).AsString());
    // One blank among the three fields is enough to look the supplier up. An empty dataset has no
    // row to fill.
    if (falta && !ds.IsEmpty()) {
        try {
            const QVariantList banco =
                LinhaLembrada("select b.BCNUMERO, f.FAGENCIA, f.FCONTA from AUGC0501 f left outer join AUGC0901 b on "
                              "b.CODIGO_BANCO = f.FBCO_CRED where f.FCOD = :F",
                              ds.FieldByName("CODIGO_FORNECEDOR").AsString());
            // All or nothing: if the supplier lacks the bank number, the agency or the account,
            // the title stays untouched. Otherwise all three are written, including those already
            // filled, so they come from the same supplier record.
            bool todos = banco.size() == 3;
            for (const QVariant& v : banco)
                todos = todos && Preenchido(v.toString());
            if (todos) {
                // the user then saves or cancels the row
                if (ds.State() == db::DataSetState::dsBrowse)
                    ds.Edit();
                for (int i = 0; i < 3; ++i)
                    ds.FieldByName(bancarios[i]).SetAsString(banco[i].toString());
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            dm_.MostraAviso("Não foi possível carregar os dados bancários do Fornecedor.\r" + TratarExcecao(e));
        }
    }
    // Runs whether or not bank data was found, and also after a lookup failure that was only
    // reported.
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

void TdmFinanceiro::quPagarBeforeClose(db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); }

// ---------------------------------------------------------------- field reactions
void TdmFinanceiro::quPagarCODIGO_FORNECEDORChange(db::Field& f)
{
    // With the switch off, a program can set the supplier without the check, the accounts, the
    // sequence, the branch or the note.
    if (!reacaoFornecedor_)
        return;
    db::DataSet& ds = f.Owner();
    const QString fornecedor = f.AsString();
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    if (!Preenchido(fornecedor))
        dm_.MostraAviso("Fornecedor Inválido", true);
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R" && inserindo) {
        const QVariantList contas = Linha(dm_,
                                          "select PCCODIGODEBITO, PCCODIGOCREDITO from ACXC94XP where XPID = 'E' and "
                                          "XPLOCAL = :F and FOCODIGO = :C",
                                          {dm_.FilialAtual(), fornecedor});
        // A supplier without a row for this branch yields an empty list, whose missing values read
        // as 0, so accounts left by a previously typed supplier are cleared.
        ds.FieldByName("PCCODIGODEBITO").SetAsInteger(contas.value(0).toInt());
        ds.FieldByName("PCCODIGOCREDITO").SetAsInteger(contas.value(1).toInt());
    }
    // Counts over all branches of this supplier and document, before PGLOCAL may be replaced
    // below.
    if (inserindo && propoeSequenciaPagar_)
        ProximaSequencia(dm_, ds,
                         "select max(cast(SEQUENCIA_DOCUMENTO as integer)) from ACPC6001 where upper(NUMERO_DOCUMENTO) "
                         "= upper(:D) and CODIGO_FORNECEDOR = :C",
                         {ds.FieldByName("NUMERO_DOCUMENTO").AsString(), fornecedor});
    // One remembered read serves both the supplier's branch and the note shown at the end.
    const QVariantList dados = LinhaLembrada("select FLOCAL, FOBS from AUGC0501 where FCOD = :C", fornecedor);
    if (dm_.ParamEmpresa("CPFILIALFORNECEDOR") == "S" && Preenchido(dados.value(0).toString()))
        ds.FieldByName("PGLOCAL").SetAsString(dados.value(0).toString());
    const QString transferencia = dm_.ParamEmpresa("NFTRANSFERENCIA");
    if ((transferencia == "F" || transferencia == "2") && Preenchido(dados.value(1).toString()))
        dm_.MostraAviso(dados.value(1).toString());
}

void TdmFinanceiro::quPagarNUMERO_DOCUMENTOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // An existing title keeps its sequence when its document number is corrected.
    if (ds.State() != db::DataSetState::dsInsert || !propoeSequenciaPagar_)
        return;
    QString sql = "select max(cast(SEQUENCIA_DOCUMENTO as integer)) from ACPC6001 where upper(NUMERO_DOCUMENTO) = "
                  "upper(:D)";
    QVariantList valores{f.AsString()};
    const QString fornecedor = ds.FieldByName("CODIGO_FORNECEDOR").AsString();
    const QString filial = ds.FieldByName("PGLOCAL").AsString();
    // Supplier and branch narrow the search only once filled. Each value must be appended in the
    // same order as its placeholder, because they are matched by position. With "01" and "02"
    // stored for the same document, supplier and branch, the proposal is "03".
    if (Preenchido(fornecedor)) {
        sql += " and CODIGO_FORNECEDOR = :C";
        valores << fornecedor;
    }
    if (Preenchido(filial)) {
        sql += " and PGLOCAL = :F";
        valores << filial;
    }
    ProximaSequencia(dm_, ds, sql, valores);
}

void TdmFinanceiro::quPagarPGLOCALChange(db::Field& f)
{
    // NOMEEMPRESA comes from a join read at opening, so it has to be set by hand to follow the new
    // code. A blank branch leaves the old name.
    if (Preenchido(f.AsString()))
        PoeJuntada(f.Owner(), "NOMEEMPRESA", Nome("select NOME from EA where CODIGO = :F", f.AsString()));
}

void TdmFinanceiro::quPagarVALOR_DCTOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // Only while inserting: later changes to VALOR_DCTO leave PGVALORORIGINAL at the value first
    // entered.
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R" && ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("PGVALORORIGINAL").SetAsFloat(f.AsFloat());
}

void TdmFinanceiro::quPagarValorSetText(db::Field& f, const QString& texto)
{
    // Only typed text passes here; amounts assigned by code are stored without this cut.
    f.SetAsFloat(Trunc2Casas(ValorDigitado(texto)));
}

void TdmFinanceiro::quPagarDATA_PGTOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    if (f.IsNull())
        return;
    // Suppliers of FTIPO 'V' are left out, so their rate reads as 0 and no interest is offered.
    const double taxa = Valor(dm_, "select FJUROS from AUGC0501 where FCOD = :C and FTIPO <> 'V'",
                              {ds.FieldByName("CODIGO_FORNECEDOR").AsString()})
                            .toDouble();
    const db::Field& vencimento = ds.FieldByName("DATA_VCTO");
    // Goes on only with a due date strictly before the payment and a rate above zero, so the
    // question is not asked for titles paid on time.
    if (vencimento.IsNull() || !(vencimento.AsDateTime() < f.AsDateTime()) || !(taxa > 0))
        return;
    if (MostraPergunta("Deseja calcular juros baseado na taxa informada no cadastro do fornecedor?", {"Sim", "Não"}) !=
        "Sim")
        return;
    // Whole days only: 36 hours late counts as 1 day.
    const double dias = std::trunc(double(vencimento.AsDateTime().msecsTo(f.AsDateTime())) / 86400000.0);
    // rounded to the cent: an unrounded product would be stored with its tail
    ds.FieldByName("VALOR_JURO").SetAsFloat(
        Arredonda2Monetario(ds.FieldByName("VALOR_DCTO").AsFloat() * (dias * taxa / 100)));
}

void TdmFinanceiro::quPagarCCCODIGOChange(db::Field& f)
{
    const int centro = f.AsInteger();
    // Zero or blank means no cost centre and is accepted. A centre with an empty description is
    // refused like one that does not exist.
    if (centro > 0 &&
        !Preenchido(Valor(dm_, "select CCDESCRICAO from AUGC19CC where CCCODIGO = :C", {centro}).toString()))
        dm_.MostraAviso("Centro de custo inválido!", true);
}

void TdmFinanceiro::quPagarASCODIGOChange(db::Field& f)
{
    // Like NOMEEMPRESA, this joined text does not follow the code by itself. An unknown code gives
    // an empty description, which clears the previous one.
    PoeJuntada(f.Owner(), "ASDESCRICAO",
               Valor(dm_, "select ASDESCRICAO from AATC01AS where ASCODIGO = :C", {f.AsInteger()}).toString());
}
