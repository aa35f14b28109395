// The template with the sales order's columns, for the sales tests and benchmarks.
#include "support/ModeloVendas.h"
#include "support/ModeloNovoBanco.h"
#include "sales/dmVendasCampos.h"
#include "schema/Definicoes.h"
#include "schema/catalogue/financeiro.h"
#include "schema/catalogue/orcamentos.h"
#include "schema/catalogue/vendas.h"
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <list>
#include <utility>
#include <vector>

namespace {

// The column type a test adds while the upgrade steps do not give it yet: the quotation catalogue's type
// (AVEC85OR mirrors the order table) where it has the column, else the type of the dataset's field.
QString TipoColuna(const schema::TableDef* espelho, const vendas::CampoVenda& c)
{
    if (espelho)
        if (const schema::ColumnDef* d = espelho->Column(c.nome)) {
            QString t = QString::fromLatin1(d->type);
            t.replace("{TIMESTAMP}", "TIMESTAMP").replace("{NOW}", "CURRENT_TIMESTAMP");
            t.replace("DOVALOR", "DOUBLE PRECISION DEFAULT 0").replace(" NOT NULL", "");
            return t;
        }
    switch (c.tipo) {
    case db::FieldType::ftString: return QString("VARCHAR(%1)").arg(c.tamanho);
    case db::FieldType::ftFloat: return "DOUBLE PRECISION DEFAULT 0";
    case db::FieldType::ftInteger: return "INTEGER";
    case db::FieldType::ftSmallint: return "SMALLINT";
    case db::FieldType::ftDateTime: return "TIMESTAMP";
    default: return "BLOB SUB_TYPE 1";
    }
}

const QMap<QString, QString> tabelaDoAlias{{"ope", "AFVC0901"}, {"cli", "AUGC0301"}, {"ent", "AUGC0301"},
                                           {"ramo", "RAMO"},     {"tab", "AFVT0101"}, {"prod", "ACEC1101"},
                                           {"gru", "ACEC1201"},  {"mar", "ACEC1301"}};

// Columns the rules and the fixture read beside the order tables (company options included).
const char* const colunasRegras[][2] = {
    {"AUGC0301", "RAMO VARCHAR(5)"},          {"AUGC0301", "ORCTCODIGO INTEGER"},
    {"ACEM1401", "TRANSPORTADORA VARCHAR(5)"}, {"ACEM1401", "TAB_VENC VARCHAR(2)"},
    {"ACEM1401", "VENDEDOR_DOC VARCHAR(5)"},  {"ACEC1101", "PERCENTUAL_ICMS DOUBLE PRECISION DEFAULT 0"},
    {"ACEC1101", "AIQ_IPI DOUBLE PRECISION DEFAULT 0"}, {"AUGC1601", "NOME VARCHAR(30)"},
    {"EA", "NFSE VARCHAR(1)"},                {"EA", "CIDADE VARCHAR(30)"},
    {"EA", "OCIMPORTAOBSITEM VARCHAR(1)"},    {"ACEC1101", "OFCODIGO VARCHAR(5)"},
    {"AFVC0901", "ASSUME_ICMS_SN VARCHAR(1)"}, {"AFVC0901", "VAL_ITEM_IPI VARCHAR(1)"},          {"AFVC0901", "OFSOMARFRETE VARCHAR(1)"},
    {"AFVC0901", "OFICMSZERO VARCHAR(1)"},    {"AFVT0101", "TVCUSTOFINANCEIRO DOUBLE PRECISION DEFAULT 0"},
    {"ACEC1101", "PESO_MERCADORIA DOUBLE PRECISION DEFAULT 0"},
    {"ACEM1401", "COD_PEDIDO VARCHAR(20)"},   {"ACEM1401", "HORA_SAIDA TIMESTAMP"},
    {"AUGC0501", "FOVENDEDORTIPO VARCHAR(1)"}, {"AUGC0501", "FOCLASSIFICACAO VARCHAR(1)"},
    {"AVEC85ITDS", "ITDATA TIMESTAMP"},       {"AVEC85ITDS", "ITUSUARIO VARCHAR(50)"},
    {"AVEC85ITDS", "ITDSVALOR DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85ITDS", "ITDSDESCONTO DOUBLE PRECISION DEFAULT 0"},
    {"EA", "PVNUMERO VARCHAR(1)"},            {"EA", "UGLETRA VARCHAR(1)"},
    {"EA", "UGLETRAPV VARCHAR(1)"},           {"EA", "PVCONTACOMISSAO VARCHAR(1)"},
    {"EA", "GPGERANS VARCHAR(1)"},            {"EA", "UGESPECIFICOEMPRESA INTEGER"},
    {"EA", "PVIMPOSTO VARCHAR(1)"},           {"EA", "NFCALCULAPORITEMOUTROS VARCHAR(1)"},
    {"EA", "PRCADASTRO VARCHAR(1)"},          {"EA", "PVMARKUPCOLORIR DOUBLE PRECISION DEFAULT 0"},
    {"EA", "NFPESOQUANTIDADE VARCHAR(1)"},    {"EA", "PVLIBERATOTALITEM VARCHAR(1)"},
    {"EA", "NFDADOSRODAPE VARCHAR(1)"},       {"EA", "GPITEMGENERICO VARCHAR(1)"},
    {"EA", "PVTRUNCAVALOR VARCHAR(1)"},       {"EA", "VALORUNITARIONF VARCHAR(1)"},
    {"EA", "NFE VARCHAR(1)"},                 {"EA", "NFQTDEIMPRESSA VARCHAR(1)"},
    {"EA", "NFPERGUNTAVALORIMP VARCHAR(1)"},  {"EA", "MODOPROCURAOPERACAO VARCHAR(1)"},
    {"EA", "PVMOSTRACMV VARCHAR(1)"}};

} // namespace

QString test::ModeloVendas()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        // the order columns come from this round's upgrade steps; until they all land the fixture adds them
        static std::list<QByteArray> textos;
        std::vector<test::ColunaExtra> colunas;
        auto adiciona = [&](const QString& tabela, const QString& definicao) {
            textos.push_back(tabela.toLatin1());
            const char* t = textos.back().constData();
            textos.push_back(definicao.toLatin1());
            colunas.push_back({t, textos.back().constData()});
        };
        const std::pair<const std::vector<vendas::CampoVenda>*, std::pair<QString, const schema::TableDef*>> tabelas[] = {
            {&vendas::CamposVenda(), {"AVEC8501", &schema::AVEC85OR}},
            {&vendas::CamposVendaItem(), {"AVEC85IT", &schema::AVEC85ORIT}}};
        for (const auto& [campos, destino] : tabelas)
            for (const vendas::CampoVenda& c : *campos) {
                if (c.opcoes & vendas::Calculado)
                    continue;
                if (!(c.opcoes & vendas::NaoGravado)) {
                    adiciona(destino.first, QString::fromLatin1(c.nome) + " " + TipoColuna(destino.second, c));
                    continue;
                }
                const QString origem = QString::fromLatin1(c.origem);
                const QString alias = origem.section('.', 0, 0);
                if (origem.contains('(') || !tabelaDoAlias.contains(alias))
                    continue;
                adiciona(tabelaDoAlias[alias], origem.section('.', 1) + " " + TipoColuna(nullptr, c));
            }
        for (const vendas::CampoVenda& c : vendas::CamposTabVenc())
            adiciona("AFVT0101", QString::fromLatin1(c.nome) + " " + TipoColuna(nullptr, c));
        for (const auto& c : colunasRegras)
            adiciona(c[0], c[1]);
        const QString destino = pastaModelo.filePath("modelo.fdb");
        const bool ok = test::CopiaModeloNovo(
            destino, {&schema::AVEC85ITDS, &schema::AFVT01TVDF}, colunas,
            {// the observation's key is as wide as the order number
             "execute block as declare c varchar(63); begin "
             "if (exists(select 1 from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
             "where rf.rdb$relation_name = 'AVEC85VO' and rf.rdb$field_name = 'VECODIGO' and f.rdb$character_length < 20)) "
             "then begin select first 1 trim(rdb$constraint_name) from rdb$relation_constraints where rdb$relation_name = "
             "'AVEC85VO' and rdb$constraint_type = 'PRIMARY KEY' into :c; "
             "if (c is not null) then execute statement 'alter table AVEC85VO drop constraint ' || c; end end",
             "alter table AVEC85VO alter VECODIGO type varchar(20)",
             "alter table AVEC85IT alter VEITUNIDADE type varchar(4)",
             // order links are as wide as the order number
             "alter table AVEC8501 alter VECODIGOPENDENCIA type varchar(20)",
             "alter table AVEC8501 alter VECODIGODESTINO type varchar(20)",
             "alter table AVEC85IT alter VEPEDIDOORIGEM type varchar(20)",
             "execute block as begin if (exists(select 1 from rdb$relations where rdb$relation_name = 'AVEC85ITRA')) "
             "then begin execute statement 'alter table AVEC85ITRA alter VECODIGOORIGEM type varchar(20)'; "
             "execute statement 'alter table AVEC85ITRA alter VECODIGODESTINO type varchar(20)'; end end",
             "execute block as begin if (not exists(select 1 from rdb$relation_constraints where rdb$relation_name = "
             "'AVEC85VO' and rdb$constraint_type = 'PRIMARY KEY')) then execute statement "
             "'alter table AVEC85VO add constraint PK_AVEC85VO primary key (VECODIGO)'; end",
             "execute block as begin if (not exists(select 1 from rdb$generators where "
             "rdb$generator_name = 'GEN_VECODIGO')) then execute statement 'create sequence GEN_VECODIGO'; end"});
        if (!ok)
            qFatal("the sales template could not be made");
        return destino;
    }();
    return caminho;
}
