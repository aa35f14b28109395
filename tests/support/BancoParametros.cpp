#include "support/BancoParametros.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include "admin/uEmpresaParametros.h"
#include "schema/catalogue/auxiliares.h"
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
        // with the audit table of the change reasons, which the chain does not make on a new database yet
        if (!test::CopiaModeloNovo(c, {&schema::EALOGPARAMS}, {}))
            ADD_FAILURE() << "the new-database template could not be copied";
        QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
        const QStringList existentes =
            test::ScalarOn(c, "select list(trim(rdb$field_name), ',') from rdb$relation_fields"
                              " where rdb$relation_name = 'EA'")
                .toString()
                .split(',');
        // EA columns the upgrade steps do not add yet, from the catalogue's types and defaults (one statement:
        // every ALTER makes a new format of the table, and a table has few)
        QStringList novas;
        for (const empresa::CampoParametro& p : empresa::CatalogoParametros())
            if (!existentes.contains(p.Nome()))
                novas << "add " + p.Nome() + " " + p.TipoSQL() +
                             (p.padrao ? QString(" default ") + QString::fromUtf8(p.padrao) : QString());
        if (!existentes.contains("DRAVEDEVELOPER"))   // the developer-tool switch, outside the catalogue
            novas << "add DRAVEDEVELOPER varchar(1)";
        if (!novas.isEmpty())
            test::ExecOn(c, "alter table EA " + novas.join(", "));
        return c;
    }();
    return caminho;
}

} // namespace

void BancoParametros::SetUp()
{
    BancoAdmin::SetUp();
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
    if (dm->quEmpresa.State() == db::DataSetState::dsBrowse)
        dm->quEmpresa.Edit();
    return dm->quEmpresa;
}

QString BancoParametros::Ea(const QString& coluna, const QString& filial)
{
    return Valor("select " + coluna + " from EA where CODIGO = '" + filial + "'").toString();
}
