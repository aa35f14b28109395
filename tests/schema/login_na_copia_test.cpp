// The business tests log in on copies of the new-database template without the administrator's upgrade pass
// (test::DispensaAtualizacaoNasCopias): that holds only while the pass, run on such a copy, changes nothing.
// A step that comes to write at every login shows here first, by the table it touched.
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QCryptographicHash>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every user table's rows (a digest of their text), the privileges and the generators' values.
QMap<QString, QByteArray> RetratoDaCopia(const QString& arquivo)
{
    db::Database banco;
    banco.DatabaseName = arquivo;
    banco.Params = test::EmbeddedParams();
    banco.Open();
    QMap<QString, QByteArray> r;
    const QStringList tabelas =
        test::ColunaEm(banco, "select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 and "
                              "rdb$view_blr is null order by 1");
    const auto digere = [&](const QString& nome, const QString& sql) {
        db::Transaction t(&banco);
        t.StartTransaction();
        db::Query q(&banco, &t);
        q.SetSQLText(sql);
        q.Open();
        QCryptographicHash h(QCryptographicHash::Sha1);
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            linhas << campos.join('|');
        }
        q.Close();
        t.Commit();
        linhas.sort();   // no table is read in a set order
        h.addData(linhas.join('\n').toUtf8());
        r.insert(nome, QByteArray::number(linhas.size()) + ' ' + h.result().toHex());
    };
    for (const QString& t : tabelas)
        digere(t, "select * from " + t);
    digere("<privileges>", "select rdb$user, rdb$relation_name, rdb$privilege, rdb$field_name, rdb$grant_option "
                           "from rdb$user_privileges");
    for (const QString& g :
         test::ColunaEm(banco, "select trim(rdb$generator_name) from rdb$generators where rdb$system_flag = 0"))
        digere("<generator " + g + ">", "select gen_id(" + g + ", 0) from rdb$database");
    banco.Close();
    return r;
}

TEST(LoginNaCopia, APassagemDoAdministradorNaoMudaNadaNumaCopiaDoModelo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("copia.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(arquivo));
    ASSERT_TRUE(test::CopiaAtual(arquivo)) << "a copy of the template is one the business tests log in on";
    const auto antes = RetratoDaCopia(arquivo);
    {
        std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        ASSERT_TRUE(dm->Database1.Connected());
        dm->Database1.Close();
    }
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    test::FechaConexoes();
    const auto depois = RetratoDaCopia(arquivo);
    QStringList mudaram;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (antes.value(it.key()) != it.value())
            mudaram << it.key();
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!depois.contains(it.key()))
            mudaram << it.key();
    EXPECT_EQ(mudaram.join(", ").toStdString(), "") << "what the administrator's login changed on a copy";
    EXPECT_GT(antes.size(), 100);
}

} // namespace
