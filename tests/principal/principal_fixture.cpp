/*
 * Gives each test its own copy of a template database, a data module opened on that copy, a
 * scripted screen and a recorder of the sibling calls. The template is built once per process and
 * then copied, so a test may write to its data freely. Tests set company columns through Empresa
 * and then take the window from Janela, because the window reads those columns as it is created
 * and shown. Several globals are touched on the way, so TearDown has to restore or clear them.
 */
#include "principal_fixture.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "core/uJanelasModulo.h"
#include "sales/uVendas.h"
#include "platform/os/os.h"
#include "platform/ui/Guard.h"
#include "schema/NovoBanco.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <vector>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

namespace {

QString ModeloPrincipal()
{
    // The folder is declared first because building the path uses it, and it is static so the
    // template lasts for the whole run. A failed build leaves an empty path, which each SetUp then
    // reports.
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString c = pasta.filePath("modelo.fdb");
        if (!test::CopiaModeloNovo(c))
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
    // The windows go before the data module whose datasets they use, and the module goes before
    // copia, since its connection is open on that file.
    delete fmPrincipal;
    delete fmJanelaIndisponivel;
    delete fmVendas;
    ServicosPrincipal() = servicosAntes;   // what the module registered comes back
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
    // Shown only when hidden, so calling Janela again does not run FormShow a second time.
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
