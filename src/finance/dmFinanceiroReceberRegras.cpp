// The rules of a receivable title that run whoever drives quReceber: the new row's defaults, the field
// reactions (one table of field, event and reaction) and the developer hook of a scroll.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasReceber.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

using namespace financeiro;

namespace {

// One reaction of a field of quReceber: what it does when the field changes, when text is typed into it,
// or before a new value is stored (a refusal keeps the old one).
struct ReacaoCampoReceber {
    const char* campo;
    void (TdmFinanceiro::*muda)(db::Field&) = nullptr;
    void (TdmFinanceiro::*texto)(db::Field&, const QString&) = nullptr;
    void (TdmFinanceiro::*valida)(db::Field&) = nullptr;
};

const ReacaoCampoReceber reacoesReceber[] = {
    {"NUMERO_DOCUMENTO", nullptr, &TdmFinanceiro::quReceberNUMERO_DOCUMENTOSetText},
    {"CODIGO_CLIENTE", &TdmFinanceiro::quReceberCODIGO_CLIENTEChange},
    {"CODIGO_FILIAL", &TdmFinanceiro::quReceberCODIGO_FILIALChange},
    {"NUMERO_DO_BANCO", &TdmFinanceiro::quReceberNUMERO_DO_BANCOChange},
    {"OFCODIGO", &TdmFinanceiro::quReceberOFCODIGOChange},
    {"VALOR_DOCUMENTO", &TdmFinanceiro::quReceberVALOR_DOCUMENTOChange},
    // refused before the value is stored, so that a refused value never reaches the save
    {"VALOR_JUROS", nullptr, nullptr, &TdmFinanceiro::quReceberVALOR_JUROSChange},
    {"VALOR_DESCONTO", nullptr, &TdmFinanceiro::quReceberVALOR_DESCONTOSetText,
     &TdmFinanceiro::quReceberVALOR_DESCONTOChange},
    {"CRNOSSONUMERO", nullptr, &TdmFinanceiro::quReceberCRNOSSONUMEROSetText},
    {"CRDATABOLETO", nullptr, nullptr, &TdmFinanceiro::quReceberCRDATABOLETOValidate},
    {"CRDATACAIXA", &TdmFinanceiro::quReceberCRDATACAIXAChange},
};

} // namespace

void TdmFinanceiro::LigaRegrasReceber()
{
    quReceber.OnNewRecord = [this](db::DataSet& ds) { quReceberNewRecord(ds); };
    quReceber.AfterScroll = [this](db::DataSet& ds) { quReceberAfterScroll(ds); };
    quReceber.BeforePost = [this](db::DataSet& ds) { quReceberBeforePost(ds); };
    quReceber.AfterPost = [this](db::DataSet& ds) { quReceberAfterPost(ds); };
    quReceber.BeforeDelete = [this](db::DataSet& ds) { quReceberBeforeDelete(ds); };
    quReceber.AfterDelete = [this](db::DataSet& ds) { quReceberAfterDelete(ds); };
    // the store failed: the save's own writes go with it; a key another station took meanwhile is the
    // duplicate the save checks for
    quReceber.OnPostError = [this](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        if (unidadeGravacao_)
            dm_.DesfazUnidade(std::exchange(unidadeGravacao_, 0));
        if (inserindo && ChaveDuplicada(e)) {
            dm_.MostraAviso("Documento/Sequencia à Receber já cadastrado. Gravação abortada, para continuar selecione "
                            "outro Documento ou Sequencia e tente novamente.");
            acao = db::DataAction::daAbort;
        }
    };
    quReceber.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        if (unidadeExclusao_)
            dm_.DesfazUnidade(std::exchange(unidadeExclusao_, 0));
    };
    for (const ReacaoCampoReceber& r : reacoesReceber) {
        db::Field& f = quReceber.FieldByName(r.campo);
        if (r.muda)
            f.OnChange = [this, m = r.muda](db::Field& campo) { (this->*m)(campo); };
        if (r.texto)
            f.OnSetText = [this, m = r.texto](db::Field& campo, const QString& t) { (this->*m)(campo, t); };
        if (r.valida)
            f.OnValidate = [this, m = r.valida](db::Field& campo) { (this->*m)(campo); };
    }
}

// ---------------------------------------------------------------- new row, scroll
void TdmFinanceiro::quReceberNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarNumericField(ds);
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    ds.FieldByName("TIPO_DOCUMENTO").SetAsString("2");
    ds.FieldByName("SITUACAO_DOCUMENTO").SetAsString(" ");
    ds.FieldByName("DATA_EMISSAO").SetAsDateTime(hoje);
    ds.FieldByName("DATA10").SetAsDateTime(hoje);
    ds.FieldByName("NUMERO_DO_BANCO").SetAsString("001");
    ds.FieldByName("CODIGO_FILIAL").SetAsString(dm_.FilialAtual());
    ds.FieldByName("CRNOSSONUMERO").SetAsString("0");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmFinanceiro::quReceberAfterScroll(db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERSCROLL"); }

// ---------------------------------------------------------------- field reactions
QVariant TdmFinanceiro::Nome(const char* sql, const QVariant& codigo)
{
    if (!nomesLembrados_)
        return Valor(dm_, sql, {codigo});
    const std::pair<const char*, QString> chave{sql, codigo.isNull() ? QString(QChar(1)) : codigo.toString()};
    const auto lembrado = nomesLembrados_->constFind(chave);
    if (lembrado != nomesLembrados_->constEnd())
        return *lembrado;
    return *nomesLembrados_->insert(chave, Valor(dm_, sql, {codigo}));
}

QVariantList TdmFinanceiro::LinhaLembrada(const char* sql, const QVariant& codigo)
{
    if (!nomesLembrados_)
        return Linha(dm_, sql, {codigo});
    const std::pair<const char*, QString> chave{sql, codigo.isNull() ? QString(QChar(1)) : codigo.toString()};
    const auto lembrado = nomesLembrados_->constFind(chave);
    if (lembrado != nomesLembrados_->constEnd())
        return lembrado->toList();
    const QVariantList linha = Linha(dm_, sql, {codigo});
    nomesLembrados_->insert(chave, QVariant(linha));
    return linha;
}

void TdmFinanceiro::quReceberNUMERO_DOCUMENTOSetText(db::Field& f, const QString& texto)
{
    if (texto.trimmed().isEmpty())
        dm_.MostraAviso("Número do Documento Obrigatório", true);
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok)
        dm_.MostraAviso("Número do Documento Inválido. Documento deve ser um número inteiro", true);
    f.SetAsString(Codigo6(numero));
}

void TdmFinanceiro::quReceberCODIGO_CLIENTEChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    const QString cliente = f.AsString();
    if (!Preenchido(cliente))
        dm_.MostraAviso("Cliente Inválido", true);
    PoeJuntada(ds, "NOME", Nome("select NOME from AUGC0301 where CODIGO_CLIENTE = :C", cliente));
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R" && ds.State() == db::DataSetState::dsInsert) {
        const QVariantList contas = Linha(dm_,
                                          "select PCCODIGODEBITO, PCCODIGOCREDITO from ACXC94XP where XPID = 'S' and "
                                          "XPLOCAL = :F and CLCODIGO = :C",
                                          {dm_.FilialAtual(), cliente});
        ds.FieldByName("PCCODIGODEBITO").SetAsInteger(contas.value(0).toInt());
        ds.FieldByName("PCCODIGOCREDITO").SetAsInteger(contas.value(1).toInt());
    }
    const QString natureza =
        Nome("select NATUREZA_OPERACAO from AUGC0301 where CODIGO_CLIENTE = :C", cliente).toString();
    if (Preenchido(natureza) && !Preenchido(ds.FieldByName("OFCODIGO").AsString()))
        ds.FieldByName("OFCODIGO").SetAsString(natureza.trimmed());
    if (!propoeSequenciaReceber_)
        return;
    const double maior = Valor(dm_,
                               "select max(SEQUENCIA) from ACRC5001 where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D",
                               {cliente, ds.FieldByName("NUMERO_DOCUMENTO").AsString()})
                             .toDouble();
    ds.FieldByName("SEQUENCIA").SetAsFloat(maior + 1);
}

void TdmFinanceiro::quReceberCODIGO_FILIALChange(db::Field& f)
{
    PoeJuntada(f.Owner(), "FILIALNOME", Nome("select NOME from EA where CODIGO = :F", f.AsString()));
}

void TdmFinanceiro::quReceberNUMERO_DO_BANCOChange(db::Field& f)
{
    // the title's code may be longer than the register's three characters: such a code names no bank
    if (Preenchido(f.AsString()))
        PoeJuntada(f.Owner(), "NOME_BANCO",
                   Nome("select NOME_BANCO from AUGC0901 where CODIGO_BANCO = cast(:B as varchar(10))", f.AsString()));
}

void TdmFinanceiro::quReceberOFCODIGOChange(db::Field& f)
{
    const QString operacao = f.AsString().trimmed();
    if (operacao.isEmpty())
        return;
    db::DataSet& ds = f.Owner();
    PoeJuntada(ds, "DESC_OP_NF", Nome("select DESC_OP_NF from AFVC0901 where COD_OP = :O", NumeroDocumento(operacao)));
    if (dm_.ParamEmpresa("CRDESDOBRASEMCENTAVO") == "T") {
        db::Field& tipo = ds.FieldByName("TIPO_DOCUMENTO");
        tipo.SetAsString(CRRetornaTipoPelaOperacao(operacao, tipo.AsString()));
    }
}

void TdmFinanceiro::quReceberVALOR_DOCUMENTOChange(db::Field& f)
{
    // the save's own roundings and withheld taxes change the value, never the gross amount
    if (gravandoReceber_)
        return;
    db::DataSet& ds = f.Owner();
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R" && ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("PAG10").SetAsFloat(Trunc2Casas(f.AsFloat()));
}

namespace {

void RecusaContaCorrente(TdmGlobal& dm, db::Field& f)
{
    if (f.AsFloat() > 0 && dm.ParamEmpresa("CRCONTACORRENTE") == "S")
        dm.MostraAviso("O sistema esta configurado para utilizar controle de conta corrente por cliente!\rNão é "
                       "permitido alterar o campo " +
                           f.Caption() + ", para isso utilize fluxo de caixa > Conta de Cliente",
                       true);
}

} // namespace

// OnValidate: the field holds the new value, the refusal keeps the old one.
void TdmFinanceiro::quReceberVALOR_JUROSChange(db::Field& f) { RecusaContaCorrente(dm_, f); }

void TdmFinanceiro::quReceberVALOR_DESCONTOChange(db::Field& f) { RecusaContaCorrente(dm_, f); }

void TdmFinanceiro::quReceberVALOR_DESCONTOSetText(db::Field& f, const QString& texto)
{
    VerificaValidadeSenha(dm_.ParamEmpresa("SENHAALTERACAOCR"), "Senha de Desconto no Contas a Receber");
    if (texto.trimmed().isEmpty()) {
        f.SetAsFloat(0);
        return;
    }
    const auto numero = TextoParaNumero(texto.trimmed());
    if (!numero)
        dm_.MostraAviso("Valor informado não trata-se de um número real.", true);
    f.SetAsFloat(*numero);
}

void TdmFinanceiro::quReceberCRNOSSONUMEROSetText(db::Field& f, const QString& texto)
{
    if (texto.trimmed().isEmpty()) {
        f.Clear();
        return;
    }
    if (!TextoParaNumero(texto.trimmed()))
        dm_.MostraAviso("Valor informado para nosso númeor não trata-se de um número.", true);
    f.SetAsString(texto);
}

void TdmFinanceiro::quReceberCRDATABOLETOValidate(db::Field& f)
{
    if (dm_.ParamEmpresa("PRAPLICACAO") == "C" && !f.IsNull() && QDate::currentDate() > f.AsDateTime().date())
        dm_.MostraAviso("Aviso: operação abortada.\rData de Emissão Boletos anterior a Data Atual!", true);
}

void TdmFinanceiro::quReceberCRDATACAIXAChange(db::Field& f)
{
    Log("[TdmGlobal.quReceberCRDATACAIXAChange]", "Data:" + f.AsDateTime().toString("dd/MM/yyyy"));
}
