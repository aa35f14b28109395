#include "principal_fixture.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "core/uJanelasModulo.h"
#include "sales/uVendas.h"
#include "platform/os/os.h"
#include "platform/ui/Guard.h"
#include "schema/NovoBanco.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/grades.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <vector>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

namespace {

// The company parameters the main window reads, which the template lacks yet (candidates for the base schema).
const std::vector<test::ColunaExtra> colunasEmpresa = {
    {"EA", "UGESPECIFICOEMPRESA INTEGER"}, {"EA", "UGROMANEIO INTEGER"},
    {"EA", "LOGO01 BLOB SUB_TYPE 0 SEGMENT SIZE 80"}, {"EA", "TIPO_IMP VARCHAR(1)"}, {"EA", "PRMARCA VARCHAR(1)"},
    {"EA", "UGCOTACAOAUTOMATICA VARCHAR(1)"}, {"EA", "NFE VARCHAR(1)"}, {"EA", "NFSE VARCHAR(1)"},
    {"EA", "CTE VARCHAR(1)"}, {"EA", "UGMENUPRINCIPAL VARCHAR(1)"}, {"EA", "ATOPCAOCONTRATO VARCHAR(1)"},
    {"EA", "PVITEMCOTADO VARCHAR(1)"}, {"EA", "CXCNAB VARCHAR(1)"}, {"EA", "UGINTERNET VARCHAR(1)"},
    {"EA", "AV_BANDEIRA VARCHAR(1)"}, {"EA", "GNRE VARCHAR(1)"}, {"EA", "NFCE VARCHAR(1)"},
    {"EA", "PRGRADE VARCHAR(1)"}, {"EA", "ATUTILIZACONTRATOS VARCHAR(1)"}, {"EA", "UGPERMISSAOMENU VARCHAR(1)"},
    {"EA", "OPCAOLOGON VARCHAR(1)"}, {"EA", "UGOUTROSRELATORIOS VARCHAR(1)"}, {"EA", "NFOCULTASERIEF VARCHAR(1)"},
    {"EA", "UGCONTROLEORCAMENTO VARCHAR(1)"}, {"EA", "UGCALCULOCMVSP VARCHAR(1)"}, {"EA", "PRAPLICACAO VARCHAR(1)"},
    {"EA", "MDFE VARCHAR(1)"}, {"EA", "CAD_UN_PLF VARCHAR(1)"}, {"EA", "LFOPERACAOITEM VARCHAR(1)"},
    {"EA", "UGSALVASELECAO VARCHAR(1)"}, {"EA", "ATAVISASOLICITA VARCHAR(1)"}, {"EA", "UGRECUPERAPESQ VARCHAR(1)"},
    {"EA", "DRAVECONTROL VARCHAR(1)"}, {"EA", "UGREPOSITORIODADOS VARCHAR(500)"},
    {"EA", "UGHORAVERAOINI TIMESTAMP"}, {"EA", "UGHORAVERAOFIM TIMESTAMP"}, {"EA", "UGDATADRAVE TIMESTAMP"},
    // the toolbar, the web panel, the user-defined items and the day reminders
    {"EA", "ATREMANUFATURA VARCHAR(1)"}, {"EA", "UGCAMINHOQUORVO VARCHAR(200)"}, {"EA", "DBSITE VARCHAR(200)"},
    {"EA", "PGDIASAVISO INTEGER"}, {"EA", "PRCADASTRO VARCHAR(1)"}, {"AUGC01USER", "USERVISUALIZADASHBORD VARCHAR(1)"},
    {"AUGC71PE", "PELOGIN VARCHAR(1)"}, {"AUGC71PE", "PELINHAEXECUCAO VARCHAR(500)"},
    {"ACEC1101", "DESCRICAO VARCHAR(60)"}, {"ACEC1101", "ESTOQUE DOVALOR"}, {"ACEC1101", "ESTOQUE_MINIMO DOVALOR"},
    {"ACEC1101", "ESTOQUE_MAXIMO DOVALOR"}, {"ACEC1101", "PRATIVO VARCHAR(1)"}, {"ACEC1101", "DATA_INCLUSAO TIMESTAMP"},
    {"ACEC1101", "PRCODIGOFORNECEDOR VARCHAR(20)"}, {"ACEC1101", "PRINFORMACAO VARCHAR(100)"},
    {"AUGC0301", "PESSOA_FISICAOUJURIDICA VARCHAR(1)"}, {"AUGC0301", "CLDATANASCIMENTO TIMESTAMP"},
    {"AVEC8501", "OPERACAO INTEGER"},
    {"ACOC8001", "CODIGO_FORNECEDOR VARCHAR(5)"}, {"AVEC85IT", "VEITENTREGA VARCHAR(1)"},
    {"AVEC85IT", "VEITENTREGADATA TIMESTAMP"}, {"ACPC6001", "PGUSUARIO VARCHAR(200)"},
    {"AUGC0501", "FOVALIDADESEGURO TIMESTAMP"}, {"AUGC0501", "FOVALIDADECNH TIMESTAMP"},
    {"AUGC0501", "FOVALIDADEMOPP TIMESTAMP"}, {"CADCOM", "PESSOA_CONTATO VARCHAR(50)"},
    {"AUGC20IV", "IVFREQTIPO VARCHAR(1)"}, {"AUGC20IV", "IVFREQ DOVALOR"}, {"AUGC20EV", "EVPLACA VARCHAR(10)"},
    {"AUGC20EV", "EVMODELO VARCHAR(50)"}, {"ACOC81PM", "EVCODIGO INTEGER"},
};

// The vehicle check items, which the new database lacks yet.
const QStringList comandosPrincipal = {
    "create table AUGC20EVIV (EVCODIGO SMALLINT NOT NULL, IVCODIGO SMALLINT NOT NULL, EVIVULTIMAKM DOUBLE PRECISION, "
    "EVIVULTIMADATA TIMESTAMP, primary key (EVCODIGO, IVCODIGO))",
};

QString ModeloPrincipal()
{
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString c = pasta.filePath("modelo.fdb");
        if (!test::CopiaModeloNovo(c, {&schema::AUGC11CT, &schema::EALOGPARAMS}, colunasEmpresa, comandosPrincipal))
            return QString();
        return c;
    }();
    return caminho;
}

} // namespace

void PrincipalTeste::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    ASSERT_FALSE(ModeloPrincipal().isEmpty());
    copia = test::TestDatabase::CopyOf(ModeloPrincipal(), 3);
    test::PreparaSessao(pasta.path());
    IbUserName = "SYSDBA";
    IbPassword = "masterkey";
    tela = std::make_unique<ui::ScriptedInteraction>();
    gravador = std::make_unique<siblings::Recorder>();
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });

    dm = new TdmGlobal();
    dmGlobal = dm;
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // straight to the copy: no station file, no start-up steps
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = copia->Path();
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    dm->quEmpresa.Open();
}

void PrincipalTeste::TearDown()
{
    delete fmPrincipal;
    delete fmJanelaIndisponivel;
    delete fmVendas;
    ServicosPrincipal() = TServicosPrincipal();
    SetFuncaoEncerramento(nullptr);
    delete dm;
    dmGlobal = nullptr;
    gravador.reset();
    tela.reset();
    copia.reset();
    bGravaLog = bDetectarErroSQL = bAutoExecucaoExterna = bGerarDicionarioDados = false;
}

void PrincipalTeste::Empresa(const QString& atribuicoes)
{
    dm->quEmpresa.Close();
    copia->Exec("update EA set " + atribuicoes + " where CODIGO = '01'");
    dm->quEmpresa.Open();
}

TfmPrincipal& PrincipalTeste::Janela()
{
    TfmPrincipal* j = CriarFmPrincipal();
    if (!j->isVisible())
        j->show();
    return *j;
}

bool PrincipalTeste::Executar(const QString& item)
{
    bool executou = false;
    ui::Guard([&] { executou = Janela().Menu.Executar(item); });
    return executou;
}
