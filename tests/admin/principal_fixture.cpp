/*
 * Prepares the ground on which tests drive the main window. A schema template is built by
 * replacing the database file with the new-database model and adding the company columns and
 * tables it lacks; SetUp takes a copy of it and opens the global data module straight on that
 * copy. The window, the data module and the session flags are globals, so TearDown has to take
 * them down in order: windows, then the data module, then the copy. Between the two, tests change
 * company parameters with Empresa and reach the window through Janela and Executar.
 */
#include "principal_fixture.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "admin/uJanelasModulo.h"
#include "platform/os/os.h"
#include "platform/ui/Guard.h"
#include "schema/NovoBanco.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <QString>

namespace {

// The company parameters the main window reads, as the forced upgrade declares them.
const char* const colunasEmpresa[] = {
    "UGESPECIFICOEMPRESA INTEGER", "UGROMANEIO INTEGER", "LOGO01 BLOB SUB_TYPE 0 SEGMENT SIZE 80",
    "TIPO_IMP VARCHAR(1)", "PRMARCA VARCHAR(1)", "UGCOTACAOAUTOMATICA VARCHAR(1)", "NFE VARCHAR(1)",
    "NFSE VARCHAR(1)", "CTE VARCHAR(1)", "UGMENUPRINCIPAL VARCHAR(1)", "ATOPCAOCONTRATO VARCHAR(1)",
    "PVITEMCOTADO VARCHAR(1)", "CXCNAB VARCHAR(1)", "UGINTERNET VARCHAR(1)", "AV_BANDEIRA VARCHAR(1)",
    "GNRE VARCHAR(1)", "NFCE VARCHAR(1)", "PRGRADE VARCHAR(1)", "ATUTILIZACONTRATOS VARCHAR(1)",
    "UGPERMISSAOMENU VARCHAR(1)", "OPCAOLOGON VARCHAR(1)", "UGOUTROSRELATORIOS VARCHAR(1)",
    "NFOCULTASERIEF VARCHAR(1)", "UGCONTROLEORCAMENTO VARCHAR(1)", "UGCALCULOCMVSP VARCHAR(1)",
    "PRAPLICACAO VARCHAR(1)", "MDFE VARCHAR(1)", "CAD_UN_PLF VARCHAR(1)", "LFOPERACAOITEM VARCHAR(1)",
    "UGSALVASELECAO VARCHAR(1)", "ATAVISASOLICITA VARCHAR(1)", "UGRECUPERAPESQ VARCHAR(1)",
    "DRAVECONTROL VARCHAR(1)", "UGREPOSITORIODADOS VARCHAR(500)", "UGHORAVERAOINI TIMESTAMP",
    "UGHORAVERAOFIM TIMESTAMP", "UGDATADRAVE TIMESTAMP",
};

struct EsquemaPrincipal {
    static constexpr int Dialect = 3;
    static void Build(test::TestDatabase& t)
    {
        // The model is copied beside the target first; the connection is then closed so the file
        // can be swapped, and reopened under the same path, which keeps t.Path() valid for the
        // caller.
        const QString arquivo = t.Path() + ".novo";
        QFile::copy(test::ModeloNovoBanco(3).arquivo, arquivo);
        t.Db().Close();
        QFile::remove(t.Path());
        QFile::rename(arquivo, t.Path());
        t.Db().Open();
        // the base already declares some of them
        for (const char* c : colunasEmpresa) {
            // The first word of a declaration is the column name: "TIPO_IMP VARCHAR(1)" gives
            // TIPO_IMP. The alter runs only on a zero count, because adding a column that exists
            // is an error.
            const QString nome = QString(c).section(' ', 0, 0);
            if (t.Scalar("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'EA' and "
                         "RDB$FIELD_NAME = '" + nome + "'").toInt() == 0)
                t.Exec(QString("alter table EA add ") + c);
        }
        t.Exec("create table AUGC11CT (TPCODIGO integer not null primary key, TPDESCRICAO varchar(60))");
        t.Exec("create table EALOGPARAMS (LPCODIGO integer not null primary key, LPFILIAL varchar(2) not null,"
               " LPCAMPO varchar(70) not null, LPOLDVALUE varchar(150) not null, LPNEWVALUE varchar(150) not null,"
               " LPMOTIVO varchar(250) not null, LPUSUARIO varchar(50) not null, LPDATAMODIFICACAO timestamp)");
    }
};

} // namespace

void PrincipalTeste::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    copia = test::TemplateOf<EsquemaPrincipal>().Copy();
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
    // The windows go while the data module, the scripted answers and the database copy still
    // exist.
    delete fmPrincipal;
    delete fmJanelaIndisponivel;
    ServicosPrincipal() = TServicosPrincipal();
    // The handler set in SetUp captures this, so it must not outlive the fixture.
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
    // The query is closed and reopened around the update, so the next read of quEmpresa sees the
    // new values.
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
    // The result leaves the lambda by reference and starts as false, so true means that the menu
    // call itself returned true.
    ui::Guard([&] { executou = Janela().Menu.Executar(item); });
    return executou;
}
