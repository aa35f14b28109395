#include "support/TestDatabase.h"
#include "support/SessaoTeste.h"
#include "NucleoTeste.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QVariant>

namespace {

const char* const scriptModelo = R"(
create table EA (CODIGO varchar(2) not null primary key, NOME varchar(60), CICCGC varchar(20),
  UGGERAL varchar(1), UGFILTRAFILIAL varchar(1), TEMPOOCIOSO integer, UGUTILIZAINTEGRA varchar(1),
  UGTIRAPRINT varchar(1), UGDATAVERSAO timestamp, PRABRECODIGO varchar(1), UGSETAS varchar(1),
  UGDRAVECONTROL varchar(1), UGLETRA varchar(1));
create generator Gen_ALSequencia;
create table ARQLOG (USUARIO varchar(30), ACAO varchar(500), OBSERVACAO varchar(500), TABELA varchar(15),
  DATA timestamp, HORA time, ID_SEQUENCIA integer not null, CHAVE varchar(150), ID_FUNCAO varchar(1),
  FUNCAO varchar(50), INSTRUCAOSQL varchar(150), constraint UNQ_ARQLOG_SEQ unique (ID_SEQUENCIA));
create table ARQLOGEXCEPT (EXCCODIGO integer not null, EXCPROCEDIMENTO varchar(80),
  EXCEXCECAO blob sub_type 0 segment size 80, EXCUSUARIO varchar(50), EXCDATA timestamp, EXCFILIAL varchar(2),
  EXCUSERMAQUINA varchar(80), EXCMAQUINA varchar(80), EXCVERSAOSISTEMA timestamp,
  EXCPRINT blob sub_type 0 segment size 8192);
alter table ARQLOGEXCEPT add constraint PK_ARQLOGEXCEPT primary key (EXCCODIGO);
create generator GEN_ARQLOGEXCEPT_ID;
set term ^ ;
create trigger arqlogexcept_bi for ARQLOGEXCEPT active before insert position 0 as
begin
  if (new.EXCCODIGO is null) then new.EXCCODIGO = gen_id(GEN_ARQLOGEXCEPT_ID, 1);
end^
set term ; ^
create index IDX_ARQLOGEXCEPT_EXCDATA on ARQLOGEXCEPT (EXCDATA);
create table CLIENTE_T (CODIGO varchar(5) not null primary key, NOME varchar(40), VALOR double precision,
  QTDE integer, LOCAL_EMPRESA varchar(2));
insert into EA (CODIGO, NOME, CICCGC, UGGERAL, UGFILTRAFILIAL, TEMPOOCIOSO, UGUTILIZAINTEGRA, UGTIRAPRINT)
  values ('01', 'Empresa Teste', '12.345.678/0001-90', '2', 'N', 0, 'N', 'N');
insert into CLIENTE_T values ('00001', 'ANA D''AVILA', 10.5, 3, '01');
insert into CLIENTE_T values ('00002', 'BRUNO', 20.25, 7, '01');
insert into CLIENTE_T values ('00007', 'CARLA', 0, 1, '02');
)";

QTemporaryDir& PastaModelo()
{
    static QTemporaryDir p;
    return p;
}
QString CaminhoModelo() { return PastaModelo().filePath("modelo.fdb"); }

QStringList parametrosTeste() { return {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"}; }

} // namespace

void NucleoTeste::SetUpTestSuite()
{
    if (QFile::exists(CaminhoModelo()))
        return;
    db::Database banco;
    banco.DatabaseName = CaminhoModelo();
    banco.Params = parametrosTeste();
    banco.CreateDatabase(3);
    db::Transaction t(&banco);
    db::Script s(&banco, &t);
    s.ExecuteScript(QString::fromUtf8(scriptModelo));
    if (t.InTransaction())
        t.Commit();
    banco.Close();
}

void NucleoTeste::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(QFile::copy(CaminhoModelo(), caminhoBanco));
    QFile::setPermissions(caminhoBanco, QFile::ReadOwner | QFile::WriteOwner);
    test::PreparaSessao(pasta.path());
    dDataInicializacao = QDateTime(QDate::currentDate(), QTime(8, 30, 15, 123));
    sModoLote.clear();
    sChaveModoLote.clear();
    iNivelLog = 0;
    bPrimeiroLog = false;
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });
    // the module registers its login window at load; these tests answer the login themselves
    RegistrarLogin({});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
}

void NucleoTeste::TearDown()
{
    dm.reset();
    for (int i = 0; i < int(EtapaConexao::Quantidade); ++i)
        RegistrarEtapaConexao(EtapaConexao(i), {});
    RegistrarLogin({});
    RegistrarDesprotecaoCredencial({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void NucleoTeste::GravaArqCam(const QStringList& linhas)
{
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", linhas));
}

void NucleoTeste::Conectar()
{
    GravaArqCam({caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
}

void NucleoTeste::Executa(const QString& sql)
{
    test::ExecOn(caminhoBanco, sql);
}

QVariant NucleoTeste::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

QString NucleoTeste::LerTrace() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
