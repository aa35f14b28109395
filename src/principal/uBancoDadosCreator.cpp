// The screen designer's registry AUGC90CY from the maintenance window's optimiser tab: the cleaning script
// and the registration of the database's tables and columns. Table and column names reach the statements only
// as bound values.
#include "principal/uBancoDados.h"
#include "admin/uTabelasSistema.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QPushButton>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <exception>
#include <memory>

namespace {

// The cleaning script, in its order.
const char* const limpezaDraveCreator = R"(
delete from AUGC90CY where CYID = 'C' and (CYTABELA is null or trim(CYTABELA) = '');
delete from AUGC90CY where CYID = 'C' and (CYNOMEFISICO is null or trim(CYNOMEFISICO) = '') and CYORIGEM = 'E';
update AUGC90CY set CYGRID = 'N' where CYID = 'P' and CYGRID is null;
update AUGC90CY set CYNOMEFISICO = 'CY' || cast(CYCODIGO as integer)
 where CYID = 'C' and (CYNOMEFISICO is null or trim(CYNOMEFISICO) = '') and (CYORIGEM = 'I' or CYORIGEM is null);
delete from AUGC90CY c where c.CYID = 'C' and not exists (select 1 from rdb$relation_fields f
 where upper(trim(f.rdb$relation_name)) = upper(trim(c.CYTABELA))
 and upper(trim(f.rdb$field_name)) = upper(trim(c.CYNOMEFISICO)));
update AUGC90CY set CYTABELA = 'CY' || cast(CYCODIGO as integer)
 where CYID = 'P' and (CYTABELA is null or trim(CYTABELA) = '') and (CYORIGEM = 'I' or CYORIGEM is null);
delete from AUGC90CY p where p.CYID = 'P'
 and not exists (select 1 from rdb$relation_fields f where upper(trim(f.rdb$relation_name)) = upper(trim(p.CYTABELA)))
 and not exists (select 1 from rdb$relation_fields f where upper(trim(f.rdb$relation_name)) = upper(trim(p.CYNOMEFISICO)));
)";

// The column type codes by the catalogue's type name.
struct TipoCreator {
    const char* nome;
    int codigo;
};
const TipoCreator tiposCreator[] = {
    {"LONG", 2}, {"SHORT", 2}, {"INTEGER", 2}, {"DOUBLE", 1}, {"DOUBLE PRECISION", 1}, {"VARYING", 3},
    {"VARCHAR", 3}, {"TIMESTAMP", 4}, {"DATE", 4}, {"DATETIME", 4}, {"BLOB", 5},
};

int CodigoTipoCreator(const QString& tipo)
{
    const QString t = tipo.trimmed().toUpper();
    for (const TipoCreator& c : tiposCreator)
        if (t == QLatin1String(c.nome))
            return c.codigo;
    return 3;
}

const QStringList tabelasParametro{"EA",     "EANFE", "EANFC",  "EASAT",       "EANFSE",
                                   "EAGNRE", "EACTE", "EAMDFE", "EASPEDREINF", "EALOGPARAMS"};

std::unique_ptr<db::Query> ConsultaCreator(const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCreator");
    q->SetSQLText(sql);
    return q;
}

int Maior(const char* coluna)
{
    auto q = ConsultaCreator(QString("select max(%1) from AUGC90CY").arg(QLatin1String(coluna)));
    q->Open();
    const int v = q->Fields(0).AsInteger();
    q->Close();
    return v;
}

QString NomeExibicao(const QString& descricao, const QString& tabela)
{
    QString nome = descricao.trimmed();
    for (const char* prefixo : {"Tabela Para ", "Tabela que ", "Tabela de ", "Tabela "})
        nome.remove(QLatin1String(prefixo), Qt::CaseInsensitive);
    nome = nome.left(100);
    return nome.isEmpty() ? tabela : nome;
}

// The data-module dataset the catalogue names for a table ("" when none).
QString DataSetDoCatalogo(const QString& tabela)
{
    for (const TEstruturaBancoDados& e : sTabelas)
        if (tabela.compare(QLatin1String(e.tabela), Qt::CaseInsensitive) == 0 && *e.dataset)
            return QString::fromLatin1(e.dataset);
    return {};
}

void ComitaCreator() { dmGlobal->IBTransaction1.CommitRetaining(); }

void RegistraColunas(const QString& tabela, const QString& dataset)
{
    db::DataSet* ds = dataset.isEmpty() ? nullptr : dmGlobal->DataSetPorNome(dataset);
    auto colunas = ConsultaCreator(
        "select trim(rf.rdb$field_name), rf.rdb$description, trim(t.rdb$type_name), f.rdb$field_length"
        " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
        " left join rdb$types t on t.rdb$field_name = 'RDB$FIELD_TYPE' and t.rdb$type = f.rdb$field_type"
        " where rf.rdb$relation_name = :TABELA order by rf.rdb$field_position");
    colunas->ParamByName("TABELA").SetAsString(tabela);
    colunas->Open();
    QString coluna;
    try {
        for (; !colunas->Eof(); colunas->Next()) {
            coluna = colunas->Fields(0).AsString();
            if (ds && ds->FindField(coluna))
                continue;   // the known table's dataset already carries it
            auto existe = ConsultaCreator("select count(*) from AUGC90CY where CYID = 'C'"
                                          " and upper(trim(CYNOMEFISICO)) = :COLUNA and upper(trim(CYTABELA)) = :TABELA");
            existe->ParamByName("COLUNA").SetAsString(coluna.toUpper());
            existe->ParamByName("TABELA").SetAsString(tabela);
            existe->Open();
            const bool registrada = existe->Fields(0).AsInteger() > 0;
            existe->Close();
            if (registrada)
                continue;
            const QString descricao = colunas->Fields(1).AsString().trimmed().left(100);
            const int tamanho = colunas->Fields(3).AsInteger();
            auto insere = ConsultaCreator(
                "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYTIPO, CYTAMANHO, CYMASCARA, CYORDEM,"
                " CYPREDEF, CYPREDEFFIXO, CYLIGACAOTABELA, CYLIGACAOCAMPO, CYLIGACAOAMOSTRA, CYDEFAULT, CYORIGEM,"
                " CYNOMEFISICO) values (:CODIGO, 'C', :NOME, :TABELA, :TIPO, :TAMANHO, null, :ORDEM, '', 'N', null,"
                " null, null, null, 'E', :COLUNA)");
            insere->ParamByName("CODIGO").SetAsInteger(Maior("CYCODIGO") + 1);
            insere->ParamByName("NOME").SetAsString(descricao.isEmpty() ? coluna : descricao);
            insere->ParamByName("TABELA").SetAsString(tabela);
            insere->ParamByName("TIPO").SetAsInteger(CodigoTipoCreator(colunas->Fields(2).AsString()));
            insere->ParamByName("TAMANHO").SetAsInteger(tamanho > 0 ? tamanho : 1);
            insere->ParamByName("ORDEM").SetAsInteger(Maior("CYORDEM") + 1);
            insere->ParamByName("COLUNA").SetAsString(coluna);
            insere->ExecSQL();
            ComitaCreator();
        }
    } catch (const std::exception& e) {
        // the table's remaining columns are passed over; the run goes on with the next table
        dmGlobal->IBTransaction1.RollbackRetaining();
        TratarExcecaoBanco("TfmBancoDados.btnAdicionaCreatorClick", e, "Tabela:" + tabela);
        MostraAviso("Falha ao adicionar campo " + coluna + " da tabela " + tabela + " no DraveCreator\n" +
                    TraduzirExcecao(e));
    }
    colunas->Close();
}

} // namespace

void TfmBancoDados::BtLimparDraveCreatorClick()
{
    TraceScope t("[TfmBancoDados.BtLimparDraveCreatorClick]");
    if (MostraPergunta(QStringLiteral("Você realmente deseja executar script de limpeza do DraveCreator?"),
                       {QStringLiteral("Não"), "Sim"}) != "Sim")
        return;
    if (!dmGlobal->ExecutaScriptSQL(QString::fromLatin1(limpezaDraveCreator)))
        return;   // the failure is reported by the script runner
    ComitaCreator();
    MostraAviso(QStringLiteral("Operação Efetuada com sucesso!"));
}

void TfmBancoDados::btnAdicionaCreatorClick()
{
    TraceScope t("[TfmBancoDados.btnAdicionaCreatorClick]");
    ui_->btnAdicionaCreator->setEnabled(false);
    const auto reabilita = qScopeGuard([this] { ui_->btnAdicionaCreator->setEnabled(true); });
    const bool manual = MostraPergunta(QStringLiteral("Forma de inserção"),
                                       {QStringLiteral("Automática"), "Manual"}) == "Manual";
    QString tabelaManual;
    if (manual && !Seleciona1Texto("Informe a Tabela", "Tabela:", tabelaManual))
        return;
    QString sql = "select trim(rdb$relation_name), rdb$description from rdb$relations"
                  " where rdb$relation_name not containing '$'";
    sql += manual ? " and rdb$relation_name = :TABELA" : " and rdb$description is not null";
    sql += " order by rdb$relation_name";
    auto tabelas = ConsultaCreator(sql);
    if (manual)
        tabelas->ParamByName("TABELA").SetAsString(tabelaManual.trimmed().toUpper());
    tabelas->Open();
    QList<QPair<QString, QString>> lista;
    for (; !tabelas->Eof(); tabelas->Next()) {
        const QString nome = tabelas->Fields(0).AsString().trimmed().toUpper();
        if (!tabelasParametro.contains(nome))
            lista.append({nome, tabelas->Fields(1).AsString()});
    }
    tabelas->Close();
    if (lista.isEmpty()) {
        MostraAviso(QStringLiteral("Nenhuma tabela encontrada para inserção."));
        return;
    }
    for (const auto& [tabela, descricao] : lista) {
        try {
            const QString dataset = DataSetDoCatalogo(tabela);
            if (dataset.isEmpty()) {
                auto existe = ConsultaCreator("select count(*) from AUGC90CY where CYID = 'P' and CYTABELA = :TABELA");
                existe->ParamByName("TABELA").SetAsString(tabela);
                existe->Open();
                const bool registrada = existe->Fields(0).AsInteger() > 0;
                existe->Close();
                if (!registrada) {
                    auto insere = ConsultaCreator(
                        "insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYCOMPRIMENTO, CYLARGURA, CYCOLUNA,"
                        " CYSISTEMA, CYGRID, CYCONFIRMACAOSALVAR) values (:CODIGO, 'P', :NOME, :TABELA, 0, 0, 0, '',"
                        " null, null)");
                    insere->ParamByName("CODIGO").SetAsInteger(Maior("CYCODIGO") + 1);
                    insere->ParamByName("NOME").SetAsString(NomeExibicao(descricao, tabela));
                    insere->ParamByName("TABELA").SetAsString(tabela);
                    insere->ExecSQL();
                    ComitaCreator();
                }
            }
            RegistraColunas(tabela, dataset);
        } catch (const std::exception& e) {
            dmGlobal->IBTransaction1.RollbackRetaining();
            TratarExcecaoBanco("TfmBancoDados.btnAdicionaCreatorClick", e, "Tabela:" + tabela);
            MostraAviso("Falha ao adicionar tabela " + tabela + " no DraveCreator\n" + TraduzirExcecao(e));
        }
    }
    MostraAviso(QStringLiteral("Processo concluído com sucesso."));
}
