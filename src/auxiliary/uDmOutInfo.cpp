// The information requests to a manufacturer: the request (ACEC11IN) and its items (ACEC11INIT), with
// their defaults, the supplier, product and customer fills, the audit rows and the items' deletion.
#include "auxiliary/uDmOut.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

struct CampoInfo {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    bool gravado;
};
const CampoInfo camposInfo[] = {
    {"INCODIGO", db::FieldType::ftInteger, 0, "Código", true},
    {"INID", db::FieldType::ftString, 1, "Identificador", true},
    {"FOCODIGO", db::FieldType::ftString, 5, "Código do Fornecedor", true},
    {"INCONTATO", db::FieldType::ftString, 50, "Contato", true},
    {"INASSUNTO", db::FieldType::ftString, 50, "Assunto", true},
    {"INEMAIL", db::FieldType::ftMemo, 0, "E-mail", true},
    {"INTEXTO", db::FieldType::ftString, 200, "Texto", true},
    {"INOBSERVACAO", db::FieldType::ftMemo, 0, "Observação", true},
    {"FORNECEDOR", db::FieldType::ftString, 60, "", false},
};
const CampoInfo camposInfoIt[] = {
    {"INCODIGO", db::FieldType::ftInteger, 0, "Código da Informação", true},
    {"INITSEQUENCIA", db::FieldType::ftSmallint, 0, "Sequência", true},
    {"PRCODIGO", db::FieldType::ftString, 11, "Código do Produto", true},
    {"INITDESCRICAO", db::FieldType::ftString, 70, "Descrição do Produto", true},
    {"CLCODIGO", db::FieldType::ftString, 5, "Código do Cliente", true},
    {"INITIDENTIFICACAO", db::FieldType::ftString, 30, "Nº Identificador", true},
    {"INITDUVIDA", db::FieldType::ftString, 200, "Dúvida", true},
    {"INITRESPOSTA", db::FieldType::ftString, 200, "Resposta", true},
    {"CLIENTE", db::FieldType::ftString, 60, "", false},
};

template <size_t N>
void DeclaraCamposInfo(db::Query& q, db::UpdateSQL& us, const char* tabela, const CampoInfo (&campos)[N],
                       const QStringList& chave, const QString& refresh)
{
    QStringList colunas, params, sets;
    for (const CampoInfo& c : campos) {
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = chave.contains(c.nome);
        if (!c.gravado)
            continue;
        colunas << c.nome;
        params << QString(":") + c.nome;
        sets << QString(c.nome) + " = :" + c.nome;
    }
    QStringList onde;
    for (const QString& k : chave)
        onde << k + " = :OLD_" + k;
    us.InsertSQL = {QString("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(", "), params.join(", "))};
    us.ModifySQL = {QString("update %1 set %2 where %3").arg(tabela, sets.join(", "), onde.join(" and "))};
    us.DeleteSQL = {QString("delete from %1 where %2").arg(tabela, onde.join(" and "))};
    us.RefreshSQL = {refresh};
    q.UpdateObject = &us;
}

} // namespace

void TdmOut::LigaRequisicaoInformacao(TdmGlobal&)
{
    quInfo.SetSQLText("select inf.*, fo.FNOME as FORNECEDOR from ACEC11IN inf "
                      "left outer join AUGC0501 fo on fo.FCOD = inf.FOCODIGO where inf.INCODIGO = :inCodigo");
    DeclaraCamposInfo(quInfo, usInfo, "ACEC11IN", camposInfo, {"INCODIGO"},
                      "select inf.*, fo.FNOME as FORNECEDOR from ACEC11IN inf left outer join AUGC0501 fo on "
                      "fo.FCOD = inf.FOCODIGO where inf.INCODIGO = :INCODIGO");
    quInfo.FieldByName("INCODIGO").DisplayFormat = "0000000000";
    DeclararQuery(quInfo, {.porNome = true,
                           .aposGravar =
                               [this](db::DataSet& ds) {
                                   ds.Refresh();
                                   dm_.GravaLog(IbUserName,
                                                "Alterou Requisição de Informação Código:" +
                                                    ds.FieldByName("INCODIGO").AsString(),
                                                "Assunto:" + ds.FieldByName("INASSUNTO").AsString(), "ACEC11IN",
                                                QDate::currentDate(), QTime::currentTime());
                               },
                           .aposExcluir =
                               [this](db::DataSet&) {
                                   dm_.GravaLog(IbUserName, "Deletou Requisição de Informação",
                                                "Código/Assunto:" + textoExclusaoInfo_, "ACEC11IN",
                                                QDate::currentDate(), QTime::currentTime());
                               },
                           .antesFechar = [this](db::DataSet&) { quInfoIt.Close(); }});
    quInfo.OnNewRecord = [this](db::DataSet& ds) { quInfoNewRecord(ds); };
    quInfo.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    quInfo.AfterScroll = [this](db::DataSet& ds) {
        quInfoIt.Close();
        quInfoIt.ParamByName("inCodigo").SetAsInteger(ds.IsEmpty() ? 0 : ds.FieldByName("INCODIGO").AsInteger());
        quInfoIt.Open();
    };
    quInfo.FieldByName("FOCODIGO").OnValidate = [this](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quInfoFornecedor");
        q.SetSQLText("select FCONTATO, FOBS2 from AUGC0501 where FCOD = :FCOD");
        q.ParamByName("FCOD").SetAsString(codigo);
        q.Open();
        if (q.IsEmpty())
            MostraAviso("Código não encontrado.", true);
        f.Owner().FieldByName("INCONTATO").SetAsString(q.FieldByName("FCONTATO").AsString());
        f.Owner().FieldByName("INEMAIL").SetAsString(q.FieldByName("FOBS2").AsString());
    };
    quInfo.BeforeDelete = [this](db::DataSet& ds) {
        dm_.DeletaRegistros("ACEC11INIT", "where INCODIGO = " + QString::number(ds.FieldByName("INCODIGO").AsInteger()));
        dm_.ConfirmaRetendo();
        textoExclusaoInfo_ = ds.FieldByName("INCODIGO").AsString() + "/" + ds.FieldByName("FOCODIGO").AsString() + "/" +
                             ds.FieldByName("INASSUNTO").AsString();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };

    quInfoIt.SetSQLText("select it.*, cl.NOME as CLIENTE from ACEC11INIT it "
                        "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = it.CLCODIGO "
                        "where it.INCODIGO = :inCodigo order by it.PRCODIGO");
    DeclaraCamposInfo(quInfoIt, usInfoIt, "ACEC11INIT", camposInfoIt, {"INCODIGO", "INITSEQUENCIA"},
                      "select it.*, cl.NOME as CLIENTE from ACEC11INIT it "
                      "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = it.CLCODIGO "
                      "where it.INCODIGO = :INCODIGO and it.INITSEQUENCIA = :INITSEQUENCIA");
    DeclararQuery(quInfoIt, {.porNome = true,
                             .aposGravar =
                                 [this](db::DataSet& ds) {
                                     ds.Refresh();
                                     dm_.GravaLog(IbUserName,
                                                  "Alterou Itens da Requisição de Informação Cliente:" +
                                                      ds.FieldByName("CLCODIGO").AsString(),
                                                  QString::fromUtf8("Dúvida:") + ds.FieldByName("INITDUVIDA").AsString(),
                                                  "ACEC11INIT", QDate::currentDate(), QTime::currentTime());
                                 },
                             .aposExcluir =
                                 [this](db::DataSet&) {
                                     dm_.GravaLog(IbUserName, "Deletou Itens da Requisição de Informação",
                                                  QString::fromUtf8("Cliente/Dúvida:") + textoExclusaoInfoIt_,
                                                  "ACEC11INIT", QDate::currentDate(), QTime::currentTime());
                                 }});
    quInfoIt.BeforeInsert = [this](db::DataSet&) {
        if (quInfo.Active() && quInfo.State() == db::DataSetState::dsInsert)
            dm_.SalvarAlteracoes(quInfo);
    };
    quInfoIt.OnNewRecord = [this](db::DataSet& ds) { quInfoItNewRecord(ds); };
    quInfoIt.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    quInfoIt.FieldByName("PRCODIGO").OnValidate = [this](db::Field& f) {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quInfoProduto");
        q.SetSQLText("select DESCRICAO from ACEC1101 where CODIGO = :CODIGO");
        q.ParamByName("CODIGO").SetAsString(f.AsString().trimmed());
        q.Open();
        if (q.IsEmpty())
            throw db::EAbort();   // an unknown product is refused without a word
        f.Owner().FieldByName("INITDESCRICAO").SetAsString(q.FieldByName("DESCRICAO").AsString());
    };
    quInfoIt.FieldByName("CLCODIGO").OnValidate = [this](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quInfoCliente");
        q.SetSQLText("select NOME from AUGC0301 where CODIGO_CLIENTE = :CODIGO");
        q.ParamByName("CODIGO").SetAsString(codigo);
        q.Open();
        if (q.IsEmpty())
            MostraAviso("Código não encontrado.", true);
        f.Owner().FieldByName("CLIENTE").SetAsString(q.FieldByName("NOME").AsString());
    };
    quInfoIt.BeforeDelete = [this](db::DataSet& ds) {
        textoExclusaoInfoIt_ = ds.FieldByName("CLCODIGO").AsString() + "/" + ds.FieldByName("INITDUVIDA").AsString() +
                               "/" + ds.FieldByName("INITRESPOSTA").AsString();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
}

void TdmOut::CarregaRequisicaoInformacao(int codigo)
{
    quInfo.Close();
    quInfo.ParamByName("inCodigo").SetAsInteger(codigo);
    quInfo.Open();
    if (quInfo.IsEmpty())
        quInfo.AfterScroll(quInfo);
}

void TdmOut::quInfoNewRecord(db::DataSet& ds)
{
    ds.FieldByName("INID").SetAsString("P");
    ds.FieldByName("INCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(INCODIGO)", "ACEC11IN", "") + 1);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmOut::quInfoItNewRecord(db::DataSet& ds)
{
    const int codigo = quInfo.Active() && !quInfo.IsEmpty() ? quInfo.FieldByName("INCODIGO").AsInteger() : 0;
    ds.FieldByName("INCODIGO").SetAsInteger(codigo);
    ds.FieldByName("INITSEQUENCIA")
        .SetAsInteger(dm_.CarregaNumeroInteiro("max(INITSEQUENCIA)", "ACEC11INIT",
                                               "where INCODIGO = " + QString::number(codigo)) + 1);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}
