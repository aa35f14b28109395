#include "BancoRegrasProdutos.h"
#include "fiscal/ColunasImpostos.h"
#include "partners/dmParceirosInterno.h"
#include <list>
#include <QByteArray>
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "shared/uGlobal.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/grades.h"
#include "schema/catalogue/veiculos.h"
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

// Columns these rules read that no creator or upgrade step of the template makes yet, typed as the product
// registers define them (each is added only while it is missing).
const std::vector<test::ColunaExtra> colunasRegras{
    {"EA", "UGFILTRAFILIAL VARCHAR(1)"}, {"EA", "USOREMANEIO VARCHAR(1)"}, {"EA", "PRAUTOFORNEC VARCHAR(1)"},
    {"EA", "SENHAMORREL VARCHAR(200)"}, {"EA", "UGESPECIFICOEMPRESA INTEGER"}, {"EA", "PRAPLICACAO VARCHAR(1)"},
    {"EA", "PRCADASTRO VARCHAR(1)"}, {"EA", "UGSPED VARCHAR(1)"}, {"EA", "NFATUALIZAPRODFORN VARCHAR(1)"},
    {"EA", "I_ITENS_NF VARCHAR(1)"}, {"EA", "PRMULTCODBARRAS VARCHAR(1)"},
    {"ACEC1101", "PRLOCAL VARCHAR(2)"}, {"ACEC1101", "PRMULTIPLACOMPRA DOVALOR"},
    {"ACEC1101", "PRMULTIPLAVENDA DOVALOR"}, {"ACEC1101", "PRULTIMAEMBALAGEM DOVALOR"},
    {"ACEC1101", "GRUPO VARCHAR(13)"}, {"ACEC1101", "COD_FORNECEDOR VARCHAR(6)"}, {"ACEC1101", "PCO_CUSTO DOVALOR"},
    {"ACEC1101", "PCO_VENDA DOVALOR"}, {"ACEC1101", "PRCODIGOFORNECEDOR VARCHAR(30)"},
    {"ACEC1101", "DESCONTO DOVALOR"}, {"ACEC1101", "PRICMSENTRADA DOVALOR"}, {"ACEC1101", "PRISSQNENTRADA DOVALOR"},
    {"ACEC1101", "PRIPIENTRADA DOVALOR"}, {"ACEC1101", "PRDESCRICAOCOMERCIAL VARCHAR(100)"},
    {"ACEC1101", "COD_CURVA_ABC VARCHAR(1)"}, {"ACEC1101", "COMPLEMENTO_DESC VARCHAR(30)"},
    {"ACEM14IT", "AUX2 DOVALOR"}, {"AFVC0901", "OFPERMITECALCCUSTOMEDIO VARCHAR(1)"},
    {"ACEC1201", "GRCODIGOPAI VARCHAR(3)"}, {"ACEC1201", "CODFORNECEDOR VARCHAR(5)"}, {"ACEC1201", "AUX2 DOVALOR"}, {"ACEC1201", "DESCONTO VARCHAR(5)"},
    {"ACEC1201", "COMISSAO VARCHAR(4)"}, {"ACEC1201", "COTA VARCHAR(7)"}, {"ACEC1201", "META VARCHAR(7)"},
    {"ACEC1201", "GRISSQNENTRADA DOVALOR"}, {"ACEC1201", "GRIPIENTRADA DOVALOR"},
    {"ACEC1201", "GRICMSENTRADA DOVALOR"}, {"ACEC1201", "GRISSQNSAIDA DOVALOR"}, {"ACEC1201", "GRIPISAIDA DOVALOR"},
    {"ACEC1201", "GRICMSSAIDA DOVALOR"}, {"ACEC1201", "GRICMSREDUCAOSAIDA DOVALOR"},
    {"ACEC1201", "GRMARGEMLUCRO DOVALOR"}, {"ACEC1201", "GRDESCONTOCOMPRA DOVALOR"},
    {"ACEC1201", "GRINVENTARIO VARCHAR(1)"}, {"ACEC1201", "GRFORMULAERRO VARCHAR(1)"},
    {"ACEC1201", "GRATIVO VARCHAR(1)"}, {"ACEC1201", "CODCABECALHO VARCHAR(7)"},
    {"ACEC1201", "GRTIPOVENDA VARCHAR(1)"}, {"ACEC1201", "GRTRIBUTACAO VARCHAR(1)"},
    {"ACEC1201", "PULAPAGINA VARCHAR(1)"}, {"ACEC1201", "CODALFA VARCHAR(1)"}, {"ACEC1201", "GRINTERNET VARCHAR(1)"},
    {"ACEC1301", "KG_POR_VOLUME_EMBALAGEM DOVALOR"}, {"ACEC1301", "QUANTIDADE_DA_CAPA DOVALOR"},
    {"ACEC1301", "DESCONTO_NA_COLECAO DOVALOR"}, {"ACEC1301", "MULTIPLICA_OU_DIVIDE VARCHAR(1)"},
    {"UNMED", "UMFRACIONA VARCHAR(1)"}, {"UNMED", "UMVISUALIZA VARCHAR(1)"},
    {"ACEC1401", "LEDISTRIBUICAO DOVALOR"}, {"ACEC1401", "LEFILIAL VARCHAR(2)"},
    {"ACEC1401", "LESTATUSPEDIDO VARCHAR(1)"}, {"ACEC1401", "LEORIGEM VARCHAR(1)"},
    {"ACEC1401", "LEDISPONIVEL VARCHAR(1)"}, {"ACEC1401", "LEVALIDARFILIAL VARCHAR(1)"},
    {"ACEC1401", "CLCODIGO VARCHAR(5)"}, {"ACEC11PRGR", "PRGROBSERVACAO VARCHAR(100)"},
    {"AUGC0501", "FOCLASSIFICACAO VARCHAR(1)"}, {"AUGC0501", "FORELACAOPRODUTO VARCHAR(1)"},
    {"AUGC0501", "FENDERECO VARCHAR(60)"}, {"AUGC0501", "FCONTATO VARCHAR(30)"}, {"AUGC0501", "FCIDADE VARCHAR(30)"},
    {"AUGC0501", "FUF VARCHAR(2)"}, {"AUGC0501", "FFONE1 VARCHAR(20)"}, {"AUGC0501", "FFONE2 VARCHAR(20)"},
    {"AUGC0501", "FFAX VARCHAR(20)"}, {"AUGC0501", "OFCODIGO VARCHAR(5)"},
    {"AUGM2101", "FIPRODUTODESCONTO DOVALOR"}, {"AUGM2101", "FIPRODUTOICMS DOVALOR"},
    {"AUGM2101", "FIPRODUTOIPI DOVALOR"}, {"AUGM2101", "FIPRODUTOISSQN DOVALOR"},
    {"AUGM2101", "FICODIGOFORNECEDOR VARCHAR(30)"}, {"AUGM2101", "FIUSUARIO VARCHAR(30)"},
    {"AUGM2101", "FIDATAALTERACAO DATE"}, {"AUGM2101", "FICOD_OP VARCHAR(5)"},
    {"ARQLOG", "CHAVE VARCHAR(50)"}, {"ACEC1101", "OUTRO_CODIGO VARCHAR(14)"},
    {"ACEC11LP", "RACODIGOSUBRAMO VARCHAR(33)"}, {"ACEC11LP", "LPEXCETOUF VARCHAR(150)"},
    {"ACEC11LPIT", "LPITPRECOFINAL DOVALOR"}, {"AUGC0301", "RAMO VARCHAR(5)"},
    {"AUGC0301", "RACODIGOSUBRAMO VARCHAR(5)"}, {"ACEC11PX", "PXREGRA VARCHAR(1)"},
    {"ACEC11PX", "PXDESTINO VARCHAR(1)"}, {"ACEC11PX", "PXCONSUMO VARCHAR(1)"}, {"ACEC11PX", "PXSENHA VARCHAR(200)"},
    {"ACEC11PD", "PDID VARCHAR(1)"}, {"ACEC11PD", "PDFAIXAVENDA VARCHAR(20)"}, {"ACEC11PD", "PDCOMISSAO DOVALOR"},
    {"ACEC11PD", "CLCODIGO VARCHAR(5)"}, {"ACEC11PXGR", "UGINSERIDOREG TIMESTAMP"},
    {"ACEC11PXGR", "UGMODIFICADOREG TIMESTAMP"}, {"ACEC11PD", "PDDESCONTO DOVALOR"},
    {"ACEC11PD", "PDQUANTIDADEMAXIMA DOVALOR"}, {"ACEC11PD", "PDQUANTIDADEMINIMA DOVALOR"},
    {"ACEC11PD", "PDACRESCIMO DOVALOR"}, {"ACEC11PD", "PIPATRIMONIO VARCHAR(15)"}, {"ACEC11PD", "NSNUMERO VARCHAR(50)"},
    {"ACEC11PD", "PDATACONTRATO TIMESTAMP"}, {"ACEC11PD", "PDREMESSA VARCHAR(6)"}, {"ACEC11PD", "PDUF VARCHAR(2)"},
    {"ACEC11PD", "PDPE DOVALOR"}, {"ACEC11PD", "PDVALORMINIMO DOVALOR"}, {"ACEC11PD", "PDMARGEM DOVALOR"},
    {"ACEC11PD", "PDVALIDADEINICIAL TIMESTAMP"}, {"ACEC11PD", "PDVALIDADEFINAL TIMESTAMP"},
    {"ACEC11PD", "PDVALORPROMOCAO DOVALOR"}, {"ACEC1101", "UNIDADE_MEDIDA VARCHAR(4)"},
    {"ACEC1101", "PRCODIGOALTERNATIVO VARCHAR(20)"}, {"ACEC11DA", "DAIDENTIFICADOR VARCHAR(1)"},
    {"ACEC11DA", "DACODIGOEMITENTE VARCHAR(5)"}, {"ACEC11DA", "DACODIGOALTERNATIVO VARCHAR(13)"},
    {"ACEC11DA", "DADESCRICAO VARCHAR(1000)"}, {"ACEC11DA", "DAQUANTIDADE DOVALOR"}, {"ACEC11DA", "DAVALOR DOVALOR"},
    {"ACEC11DA", "DADESCONTO DOVALOR"}, {"ACEC11DA", "DACOMISSAO DOVALOR"}, {"ACEC11DA", "DAMARGEMLUCRO DOVALOR"},
    {"ACEC11DA", "DAESPECIE VARCHAR(30)"}, {"ACEC11DA", "DAUNIDADEMEDIDA VARCHAR(2)"},
    {"ACEC17PN", "PNGERALOTE VARCHAR(1)"}, {"ACEC17PN", "PNNOMENCLATURA VARCHAR(10)"},
    {"ACEC17PN", "PNULTSEQLOTE INTEGER"}, {"ACEC11PRPR", "LBCODIGO INTEGER"}, {"ACEC1101", "FOFABRICANTE VARCHAR(5)"},
    {"ACEC1101", "LOCALIZACAO VARCHAR(3)"}, {"ACEC1101", "ESTOQUE DOVALOR"},
    {"ACEC11PRAP", "ENITCODIGO INTEGER"}, {"ACEC11PRAP", "PRAPATIVO VARCHAR(1)"},
    // what the contacts' birthdays join, which a purchase order loads for its supplier
    {"AUGC0501", "FBAIRRO VARCHAR(30)"}, {"AUGC0501", "FCEP VARCHAR(9)"}, {"AUGC0301", "ENDERECO VARCHAR(50)"},
    {"AUGC0301", "BAIRRO VARCHAR(30)"}, {"AUGC0301", "CIDADE VARCHAR(30)"},
};

QString ModeloRegras()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("modelo.fdb");
        // the catalogue's tables the template lacks (those it has are left as the chain made them)
        std::vector<const schema::TableDef*> tabelas;
        const QString consulta = pastaModelo.filePath("consulta.fdb");
        QFile::remove(consulta);
        if (!test::CopiaModeloNovo(consulta, {}, {}))
            throw std::runtime_error("could not copy the template");
        for (const schema::TableDef* t : {&schema::ACEC11PO, &schema::ACEC11LP, &schema::ACEC11LPIT, &schema::ACEC11PX,
                                          &schema::ACEC11PXGR, &schema::ACEC17PN, &schema::ACEC11PRPR, &schema::ACEC11DCMA,
                                          &schema::ACEC11PRAP, &schema::AUGC23EN, &schema::AUGC24ER})
            if (test::ScalarOn(consulta, QString("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = '%1'")
                                             .arg(t->name))
                    .toInt() == 0)
                tabelas.push_back(t);
        QFile::remove(consulta);
        QFile::remove(c);
        if (!test::CopiaModeloNovo(c, tabelas, {}))
            throw std::runtime_error("could not copy the template");
        // the missing columns of each table in one statement, all in one transaction (one by one is slow)
        db::Database banco;
        banco.DatabaseName = c;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        db::Transaction t(&banco);
        t.StartTransaction();
        QSet<QString> existentes;
        {
            db::Query q(&banco, &t);
            q.SetSQLText("select trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS");
            for (q.Open(); !q.Eof(); q.Next())
                existentes.insert(q.Fields(0).AsString());
        }
        QSet<QString> tabelasExistentes;
        for (const QString& c : existentes)
            tabelasExistentes.insert(c.section('.', 0, 0));
        QMap<QString, QStringList> porTabela;
        // the document records' tax columns too, which the cost rules load documents with
        std::vector<test::ColunaExtra> colunas = colunasRegras;
        colunas.insert(colunas.end(), test::ColunasImpostos().begin(), test::ColunasImpostos().end());
        // the contacts a purchase order loads for its supplier, as the contacts record defines them
        static std::list<QByteArray> textos;
        for (const parceiros::CampoDef& cd : parceiros::CamposAniversariante()) {
            if (cd.opcoes & (parceiros::Calculado | parceiros::NaoGravado))
                continue;
            const QString tipo = cd.tipo == db::FieldType::ftString    ? QString("VARCHAR(%1)").arg(cd.tamanho)
                                 : cd.tipo == db::FieldType::ftInteger ? QString("INTEGER")
                                 : cd.tipo == db::FieldType::ftFloat   ? QString("DOUBLE PRECISION")
                                 : cd.tipo == db::FieldType::ftMemo    ? QString("BLOB SUB_TYPE 1")
                                                                       : QString("TIMESTAMP");
            textos.push_back((QString(cd.nome) + " " + tipo).toLatin1());
            colunas.push_back({"AUGC3701", textos.back().constData()});
        }
        for (const test::ColunaExtra& e : colunas) {
            const QString definicao = QString::fromUtf8(e.definicao);
            const QString nome = QString(e.tabela) + "." + definicao.section(' ', 0, 0).toUpper();
            if (!existentes.contains(nome) && tabelasExistentes.contains(e.tabela)) {
                porTabela[e.tabela] << "add " + definicao;
                existentes.insert(nome);
            }
        }
        for (auto it = porTabela.cbegin(); it != porTabela.cend(); ++it)
            banco.ExecuteImmediate("alter table " + it.key() + " " + it.value().join(", "), &t);
        // the copy helper's two transactions make the stamp columns of a new ACEC11PXGR conflict with its
        // creation (added above instead); those reports are the helper's, not the rules'
        if (!tabelas.empty())
            banco.ExecuteImmediate("delete from ARQLOGEXCEPT", &t);
        t.Commit();
        banco.Close();
        return c;
    }();
    return caminho;
}

} // namespace

void BancoRegrasProdutos::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(ModeloRegras(), caminhoBanco));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    gravador = std::make_unique<siblings::Recorder>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/ArqCam.ini",
                                    {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmProdutos(), nullptr);
}

void BancoRegrasProdutos::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 300), ' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    gravador.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoRegrasProdutos::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoRegrasProdutos::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoRegrasProdutos::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoRegrasProdutos::Auditoria()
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

void BancoRegrasProdutos::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

QStringList BancoRegrasProdutos::Eventos(const QString& dataset) const
{
    QStringList r;
    for (const siblings::CallRecord& c : gravador->CallsOf("Mor3Cpr70", "DrvDevVerificarEvento"))
        if (c.args.value(0).toString() == dataset)
            r << c.args.value(2).toString();
    return r;
}
