/*
 * Runs the company tests on a second template, kept apart from the one whose permissions are
 * emptied, and gives them short access to the company record. Edits go through the open data set,
 * while Ea reads the committed column from the table.
 */
#include "support/BancoParametros.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include "admin/uEmpresaParametros.h"
#include "core/uDataMod.h"
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace {

QString ModeloParametros()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("parametros.fdb");
        if (!test::CopiaModeloNovo(c))
            ADD_FAILURE() << "the new-database template could not be copied";
        QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
        return c;
    }();
    return caminho;
}

} // namespace

void BancoParametros::SetUp()
{
    BancoAdmin::SetUp();
    // The copy made by the base SetUp is replaced at the same path while nothing is connected yet,
    // so Conectar opens this one.
    QFile::remove(caminhoBanco);
    ASSERT_TRUE(test::CopiaBanco(ModeloParametros(), caminhoBanco));
}

void BancoParametros::ConectarEmpresa(const QString& usuario)
{
    ASSERT_TRUE(Conectar(usuario));
    ASSERT_TRUE(dm->quEmpresa.Active());
    ASSERT_EQ(dm->FilialAtual(), "01");
}

db::DataSet& BancoParametros::Empresa()
{
    // Edit is called only from browse, so a record already being edited keeps its pending changes.
    if (dm->quEmpresa.State() == db::DataSetState::dsBrowse)
        dm->quEmpresa.Edit();
    return dm->quEmpresa;
}

QString BancoParametros::Ea(const QString& coluna, const QString& filial)
{
    return Valor("select " + coluna + " from EA where CODIGO = '" + filial + "'").toString();
}
