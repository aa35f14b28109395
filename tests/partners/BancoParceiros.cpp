#include "BancoParceiros.h"
#include "sales/dmVendasCampos.h"
#include "partners/dmParceirosInterno.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/vendas.h"
#include "shared/uGlobal.h"
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <list>
#include <vector>
#include <memory>
#include <utility>

namespace {

QString TipoSQL(const parceiros::CampoDef& c)
{
    switch (c.tipo) {
    case db::FieldType::ftString: return QString("VARCHAR(%1)").arg(c.tamanho);
    case db::FieldType::ftInteger: return "INTEGER";
    case db::FieldType::ftSmallint: return "SMALLINT";
    case db::FieldType::ftFloat: return "DOUBLE PRECISION";
    case db::FieldType::ftDate: return "DATE";
    case db::FieldType::ftTime: return "TIME";
    case db::FieldType::ftMemo: return "BLOB SUB_TYPE 1";
    case db::FieldType::ftBlob: return "BLOB SUB_TYPE 0";
    default: return "TIMESTAMP";
    }
}

// The template lacks most customer, partner and contact columns, which this round's upgrade steps add: each
// missing one is added from the records' own field lists, with the company options these rules read.
QString Modelo()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        static std::list<QByteArray> textos;
        std::vector<test::ColunaExtra> colunas;
        auto adiciona = [&](const char* tabela, const QString& definicao) {
            textos.push_back(definicao.toLatin1());
            colunas.push_back({tabela, textos.back().constData()});
        };
        const std::pair<const char*, const std::vector<parceiros::CampoDef>*> registros[] = {
            {"AUGC0301", &parceiros::CamposCliente()}, {"AUGC0501", &parceiros::CamposPrestador()},
            {"CADCOM", &parceiros::CamposContato()}, {"AUGC3701", &parceiros::CamposAniversariante()},
            {"RAMO", &parceiros::CamposRamo()}, {"AUGC03RR", &parceiros::CamposRamoRel()},
            {"AUGC3301", &parceiros::CamposAgenda()}, {"AUGC70OB", &parceiros::CamposObsGeral()},
            {"AUGC70FT", &parceiros::CamposFoto()}, {"AUGC0301", &parceiros::CamposClientesVinculados()},
            {"AUGC03CLLC", &parceiros::CamposClienteGrupo()}, {"AUGC1601", &parceiros::CamposCidade()},
            {"AUGC16RT", &parceiros::CamposCidXTransp()}};
        for (const auto& [tabela, campos] : registros)
            for (const parceiros::CampoDef& c : *campos)
                if (!(c.opcoes & (parceiros::Calculado | parceiros::NaoGravado)))
                    adiciona(tabela, QString(c.nome) + " " + TipoSQL(c));
        // the due-date table's columns the customer links read through their join
        for (const parceiros::CampoDef& c : parceiros::CamposCliTab())
            if (c.opcoes & parceiros::NaoGravado)
                adiciona("AFVT0101", QString(c.nome) + " VARCHAR(20)");
        // the due-date list of the customer windows reads the sales record's columns of AFVT0101
        for (const vendas::CampoVenda& c : vendas::CamposTabVenc())
            if (!c.origem || !*c.origem)
                adiciona("AFVT0101", QString::fromLatin1(c.nome) + " " +
                                         (c.tipo == db::FieldType::ftString    ? QString("VARCHAR(%1)").arg(c.tamanho)
                                          : c.tipo == db::FieldType::ftFloat   ? QString("DOUBLE PRECISION")
                                          : c.tipo == db::FieldType::ftInteger ? QString("INTEGER")
                                          : c.tipo == db::FieldType::ftSmallint ? QString("SMALLINT")
                                                                               : QString("TIMESTAMP")));
        for (const char* c : {"UGCNPJOBRIGATORIO", "CLCODIGOLACUNA", "UGUNIRCLIFOR", "UGUTILIZAINTEGRA",
                              "CLCONTATORESTRITO", "PVUSUARIOVENDEDOR", "UGCLCEPAUTOMATICO", "USA_WEBSERVICECEP",
                              "UGTIRAMASCARA", "CTE", "NFE", "NFSE", "UGCIDADEFIXA", "AT_PRECO_VENDA"})
            adiciona("EA", QString(c) + " VARCHAR(1)");
        adiciona("EA", "UGESPECIFICOEMPRESA INTEGER");
        adiciona("EA", "SENHACLIENTE VARCHAR(200)");
        adiciona("EA", "SENHAEXCLUSAOCLFO VARCHAR(200)");
        adiciona("AATC05AC", "CLCODIGO VARCHAR(5)");
        adiciona("AATC01AO", "CLCODIGO VARCHAR(5)");
        adiciona("AUGC1601", "CLMANTENEDOR VARCHAR(5)");
        adiciona("AUGC0501", "UGINSERIDOREG TIMESTAMP");   // the stamps a partner's insert writes empty
        adiciona("AUGC0501", "UGMODIFICADOREG TIMESTAMP");
        adiciona("AUGC0501", "UGORIGINADO VARCHAR(20)");
        // the commission tool's columns of the documents, instalments, payables and groups
        adiciona("ACEM1401", "OPERACAOP VARCHAR(2)");
        adiciona("ACEM14IT", "MEITDEVABATERCOMISSAO VARCHAR(1)");
        adiciona("ACRC5001", "PEDIDO VARCHAR(6)");
        adiciona("ACRC5001", "FACODIGO INTEGER");
        adiciona("ACRC5001", "CODIGO_VENDEDOR VARCHAR(5)");
        adiciona("ACPC6001", "TIPO_DCTO VARCHAR(1)");
        adiciona("ACPC6001", "OBSERVACAO VARCHAR(100)");
        adiciona("ACEC1201", "COMISSAO VARCHAR(4)");
        const QString c = pastaModelo.filePath("modelo.fdb");
        // the contacts' code comes from its generator
        // the customer groups', routes' and due-date links' tables, which the chain does not create yet, come from the catalogue;
        // the supplier status table is in neither yet, so the fixture makes it as the partner record reads it
        EXPECT_TRUE(test::CopiaModeloNovo(c, {&schema::AUGC03CLLC, &schema::AUGC05FORO, &schema::AUGC03CLTV, &schema::ACRC50FAIT}, colunas,
                                          {"create generator GEN_ANCODIGO",
                                           "create table AUGC1501 (CODIGO varchar(4) not null primary key, "
                                           "DESCRICAO varchar(25), OBS varchar(30), FOCODIGO varchar(5))"}));
        return c;
    }();
    return caminho;
}

} // namespace

void BancoParceiros::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(Modelo(), caminhoBanco));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmParceiros, nullptr);
}

void BancoParceiros::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO, ' / ') from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoParceiros::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoParceiros::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoParceiros::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoParceiros::Auditoria()
{
    db::Database banco;
    banco.DatabaseName = caminhoBanco;
    banco.Params = test::EmbeddedParams();
    banco.Open();
    db::Transaction t(&banco);
    db::Query q(&banco, &t);
    q.SetSQLText("select ACAO, OBSERVACAO, TABELA, CHAVE from ARQLOG order by ID_SEQUENCIA");
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString()}
                 .join('|');
    q.Close();
    t.Commit();
    return r;
}

void BancoParceiros::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

void BancoParceiros::GravaCliente(const QString& codigo, const QString& nome, const QString& colunas, const QString& valores)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME" + (colunas.isEmpty() ? QString() : ", " + colunas) +
            ") values ('" + codigo + "', '" + nome + "'" + (valores.isEmpty() ? QString() : ", " + valores) + ")");
}
