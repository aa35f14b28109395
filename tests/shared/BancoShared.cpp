#include "BancoShared.h"
#include "support/SessaoTeste.h"
#include "shared/uGlobal.h"
#include "platform/os/os.h"
#include <QDir>
#include <QFile>
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace {

// The tables as the schema describes them (the error table exactly), plus the fixtures of the failures.
const char* const scriptModelo = R"(
create table EA (CODIGO varchar(2) not null primary key, NOME varchar(60), UGTIRAPRINT varchar(1),
  SPDVERSAONFE varchar(20), SPDVERSAONFSE varchar(20), SPDVERSAONFCE varchar(20), SPDVERSAOGNRE varchar(20),
  SPDVERSAOCTE varchar(20), SPDVERSAOMDFE varchar(20), SPDVERSAOSAT varchar(20), SPDVERSAOREINF varchar(20),
  UGHORAVERAOINI timestamp, UGHORAVERAOFIM timestamp);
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
create table AUGC72ID (IDCODIGO integer not null primary key, IDID varchar(1), IDCARACTER varchar(2),
  IDTEXTO varchar(100));
create table AUGC3301 (AGCODIGO integer not null primary key, AGID varchar(1), AGDATA timestamp);
create table AUGC55CF (CFCODIGO integer not null primary key, CFDESCRICAO varchar(100),
  CFFORMULA blob sub_type text segment size 80);
create table EALOGPARAMS (LPCODIGO integer not null primary key, LPFILIAL varchar(2) not null,
  LPCAMPO varchar(70) not null, LPOLDVALUE varchar(150) not null, LPNEWVALUE varchar(150) not null,
  LPMOTIVO varchar(250) not null, LPUSUARIO varchar(50) not null, LPDATAMODIFICACAO timestamp);
create table PAI (ID integer not null, NOME varchar(30), constraint PK_PAI primary key (ID));
create table FILHO (ID integer not null primary key, PAI_ID integer,
  constraint FK_FILHO_PAI foreign key (PAI_ID) references PAI (ID));
create table RESERVADA (ID integer);
create exception EX_VALOR_NEGATIVO 'Valor negativo nao permitido';
set term ^ ;
create trigger TR_PAI_BI for PAI active before insert position 0 as
begin
  if (new.ID < 0) then exception EX_VALOR_NEGATIVO;
end^
set term ; ^
insert into EA (CODIGO, NOME, UGTIRAPRINT, SPDVERSAONFE) values ('01', 'Empresa Teste', 'N', '4.00');
insert into AUGC72ID values (1, 'R', 'XX', 'XX - Cheque Especial');
insert into AUGC72ID values (2, 'P', 'W', 'W - Adiantamento Salarial');
insert into AUGC72ID values (3, 'C', 'Q', 'Q - Cliente Quadro');
insert into AUGC72ID values (4, 'F', 'Q', 'Q - Quadro');
insert into AUGC72ID values (5, 'V', 'M', 'Em Manutenção');
)";

struct EsquemaShared {
    static constexpr int Dialect = 3;
    static void Build(test::TestDatabase& t)
    {
        db::Script s(&t.Db(), &t.Tr());
        s.ExecuteScript(QString::fromUtf8(scriptModelo));
        if (t.Tr().InTransaction())
            t.Tr().Commit();
    }
};

} // namespace

bool BancoShared::CopiaModelo(const QString& destino)
{
    auto c = test::TemplateOf<EsquemaShared>().Copy();
    c->Db().Close();
    return QFile::copy(c->Path(), destino);
}

void BancoShared::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    copia = test::TemplateOf<EsquemaShared>().Copy();
    caminhoBanco = copia->Path();
    test::PreparaSessao(pasta.path());
    dDataInicializacao = QDateTime(QDate(2026, 12, 16), QTime(8, 30, 15, 123));
    iVersaoFB = 30;
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });

    auto* dm = new TdmGlobal();
    dmGlobal = dm;
    // the test connects straight to its copy: no station file, no start-up steps
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    dm->quEmpresa.Open();
}

void BancoShared::TearDown()
{
    SetFuncaoEncerramento(nullptr);
    TdmGlobal* dm = dmGlobal;
    delete dm;
    if (dmGlobal == dm)
        dmGlobal = nullptr;
    tela.reset();
    copia.reset();
}

void BancoShared::Executa(const QString& sql)
{
    copia->Exec(sql);
}

QVariant BancoShared::Valor(const QString& sql)
{
    return copia->Scalar(sql);
}
