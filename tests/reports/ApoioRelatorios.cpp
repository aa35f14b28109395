/*
 * Gives each test a data module session on its own database copy, and builds the small report the
 * viewers are tried on. The template is made once per process; SetUp copies it, writes the station
 * file, registers a login and only then creates the data module. TearDown drops the module before
 * the database copy, then resets the hooks.
 */
#include "ApoioRelatorios.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/os/Station.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QString>
#include <memory>

namespace teste {

namespace {

// The template with the company's name.
QString ModeloRelatorios()
{
    static QTemporaryDir pasta;
    // Runs once. A failed copy leaves an empty path that is kept, so every later SetUp stops at
    // its first assertion.
    static const QString caminho = [] {
        const QString p = pasta.filePath("modelo.fdb");
        if (!test::CopiaModeloNovo(p, {"update EA set NOME = 'MATRIZ', UGGERAL = '2'"}))
            return QString();
        return p;
    }();
    return caminho;
}

} // namespace

void SessaoRelatorio::SetUp()
{
    ASSERT_FALSE(ModeloRelatorios().isEmpty());
    banco = test::TestDatabase::CopyOf(ModeloRelatorios(), 3);
    test::PreparaSessao(banco->Folder());
    SetFuncaoEncerramento([](int) {});
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {banco->Path(), "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    ui.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
}

void SessaoRelatorio::TearDown()
{
    dm.reset();
    banco.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
}

void SessaoRelatorio::Parametro(const QString& campo, const QString& valor)
{
    // The query is reopened after the update so that dm sees the new value. The field name goes
    // into the SQL as it stands; only the value is quoted.
    dm->quEmpresa.Close();
    dm->ExecutaSQLComita("update EA set " + campo + " = " + StrToSQL(valor));
    dm->quEmpresa.Open();
}

std::unique_ptr<report::Report> SessaoRelatorio::Relatorio(int linhas, int porPagina)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= linhas; ++i) rows << QVariantList{QString("Linha %1").arg(i), i * 1.5};
    tabela = apoio::Tabela("quLinhas", {"NOME:S", "VALOR:F"}, rows);
    auto r = std::make_unique<report::Report>("qrLinhas");
    r->Page.TopMargin = r->Page.BottomMargin = 10;
    // With 40 rows a page, 277 / 40 - 0.01 is 6.915 mm, so 40 rows take 276.6 of the 277 mm; the
    // 0.01 keeps rounding from pushing the last one over.
    report::Band& d = r->AddBand(report::BandKind::Detail, "bnLinha", 277.0 / porPagina - 0.01);
    // The band holds a bare pointer to the fixture's table, which another call replaces: print
    // only the latest report.
    d.DataSet = tabela.get();
    d.AddDataText("dtNome", 10, 0, 60, "", "NOME");
    d.AddDataText("dtValor", 80, 0, 30, "", "VALOR").Mask = "###,##0.00";
    r->Prepare();
    return r;
}

} // namespace teste
