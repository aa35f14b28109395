#include "BancoOut.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

const QStringList linhasOut{
    "update EA set UGNSPORUNIDADE = 'S', UGNSESPECIFICO = '', UGVALIDALOTEXVENC = 'N', UGESPECIFICOEMPRESA = 0, "
    "NFBLOQUEARUFOPERACAO = 'N', NFTRANSACAO = 'N', OFCODIGOPADRAO = '', ESTADO = 'SP', PRAPLICACAO = 'S', "
    "PRCONTAGEM = 'S', PVDESCONTOPRCL = '' where CODIGO = '01'",
    "insert into ACEC1101 (CODIGO, DESCRICAO, LOCALIZACAO, ESTOQUE) values ('P1', 'Parafuso', '01', 2)",
    "insert into ACEC1101 (CODIGO, DESCRICAO) values ('12345', 'Produto 12345')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('01', 'LOJA', 'S')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('02', 'AVARIA', 'N')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL, LESTATUSPEDIDO) values ('03', 'PEDIDOS', 'S', '2')",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFICMSSUBST, OFICMSSUBSTBASE) "
    "values ('00001', '1', 'VENDA', 18, 0, 0)",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00007', '5', 'COMPRA')",
};

} // namespace

void BancoOut::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhasOut));
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& texto) { ADD_FAILURE() << texto.toStdString(); };
    gravador = std::make_unique<siblings::Recorder>();
    dm = test::AbreSessaoSysdba(pasta.path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmOut, nullptr);
}

void BancoOut::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 300), ' / ') "
                     "from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    gravador.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
    test::FechaConexoes();
}

void BancoOut::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }
QVariant BancoOut::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoOut::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoOut::Coluna(const QString& sql)
{
    const QString lista = Valor("select list(x, '|') from (" + sql + ") as t(x)").toString();
    return lista.isEmpty() ? QStringList() : lista.split('|');
}

void BancoOut::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao + " where CODIGO = '01'");
    dm->quEmpresa.Open();
}

int BancoOut::NumeroSerie(const QString& colunas, const QString& valores)
{
    const int codigo = Valor("select gen_id(GEN_NSCODIGO, 1) from RDB$DATABASE").toInt();
    Executa("insert into AUGC50NS (NSCODIGO, " + colunas + ") values (" + QString::number(codigo) + ", " + valores + ")");
    return codigo;
}

void BancoOut::NaJanelaModal(std::function<void(QWidget*)> ve)
{
    QTimer::singleShot(0, [ve] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        ve(w);
        w->close();
    });
}
