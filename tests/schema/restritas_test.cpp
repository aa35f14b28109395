// The log and permission tables at the server: what a common login may still do there after the
// administrator's connection, and that the administrator keeps every right.
#include "BancoEsquema.h"
#include "platform/db/Errors.h"
#include "schema/Restritas.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <exception>
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace {

// Runs against a real server: a template database is copied there, the administrator connects and
// creates two throwaway logins, and rights on the restricted tables are widened so that the
// protection has something to take away. Proteger then applies schema::Esquema on the
// administrator's connection and returns its log, after which the test tries statements as each
// login and reads the outcome back as the administrator. Every helper statement commits its own
// transaction, so one connection's write is there for the next one's read. The constant is the
// error code that Permitido accepts as a refusal.
constexpr qint64 kSemPermissao = 335544352;

class TabelasRestritas : public ::testing::Test {
protected:
    void SetUp() override
    {
        servidor = QString::fromLatin1(qgetenv("MOR3_FB_SERVER"));
        // Without a server named in the environment the test is skipped, not failed. A skip in
        // SetUp still leads to TearDown, which therefore checks the same variable before it
        // touches anything.
        if (servidor.isEmpty())
            GTEST_SKIP() << "MOR3_FB_SERVER not set";
        senhaSysdba = QString::fromLatin1(qgetenv("MOR3_FB_PASSWORD"));
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.path() + "/restritas.fdb";
        ASSERT_TRUE(QFile::copy(teste::Modelo(3), arquivo));
        // The server process opens this file, possibly under another account than the one that
        // copied it, so others need to read and write it too.
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        const QString pid = QString::number(QCoreApplication::applicationPid());
        // Logins belong to the server, not to this database copy, so the process number keeps two
        // runs on one server from dropping each other's users.
        comum = "MOR3C" + pid;
        mestre = "MOR3M" + pid;
        admin = Conexao("SYSDBA", senhaSysdba);
        for (const QString& u : {comum, mestre}) {
            // A run that was cut short may have left the login behind. The drop clears it, and
            // Tentar swallows the error of the usual case in which there is none; without it the
            // create would fail.
            Tentar(*admin, "drop user " + u);
            Executa(*admin, "create user " + u + " password 'c0mum9'");
        }
        // an older database: everything granted to everyone, no procedure
        for (const schema::TabelaRestrita& t : schema::TabelasRestritas())
            Executa(*admin, QString("grant all on %1 to PUBLIC").arg(t.tabela));
        Tentar(*admin, QString("drop procedure ") + schema::kProcedureSenhaLiberacao);
        Executa(*admin, "insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1) values (901, 'ANA', 'clara')");
        Executa(*admin, "insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PEPERMISSAO) values (901, 'M', 'ANA', 'N')");
    }
    void TearDown() override
    {
        if (servidor.isEmpty())
            return;
        // Stays null when SetUp stopped at an assertion before connecting; then no login was
        // created either, so there is nothing to drop.
        if (admin) {
            for (const QString& u : {comum, mestre})
                Tentar(*admin, "drop user " + u);
            admin->Close();
        }
    }
    std::unique_ptr<db::Database> Conexao(const QString& usuario, const QString& senha)
    {
        auto d = std::make_unique<db::Database>();
        d->DatabaseName = servidor + ":" + arquivo;
        d->Params = {"user_name=" + usuario, "password=" + senha, "lc_ctype=UTF8"};
        d->Open();
        return d;
    }
    // Throws when the statement fails, and then the commit is not reached. Callers that expect a
    // failure go through Permitido or Tentar.
    static void Executa(db::Database& d, const QString& sql)
    {
        db::Transaction t(&d);
        t.StartTransaction();
        db::Query q(&d, &t);
        q.SetSQLText(sql);
        q.ExecSQL();
        t.Commit();
    }
    // true when the statement ran; false when the server refused it for want of the right
    static bool Permitido(db::Database& d, const QString& sql)
    {
        try {
            Executa(d, sql);
            return true;
        } catch (const db::EIBError& e) {
            // A misspelt column or a broken key would raise the same exception type. Checking the
            // code makes such an error fail the test instead of passing for the refusal that the
            // case expects.
            EXPECT_TRUE(e.HasCode(kSemPermissao)) << sql.toStdString() << ": " << e.Message().toStdString();
            return false;
        }
    }
    static void Tentar(db::Database& d, const QString& sql)
    {
        try {
            Executa(d, sql);
        } catch (const std::exception&) {
        }
    }
    static QString Valor(db::Database& d, const QString& sql)
    {
        db::Transaction t(&d);
        t.StartTransaction();
        db::Query q(&d, &t);
        q.SetSQLText(sql);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
        q.Close();
        t.Commit();
        return v;
    }
    // the administrator's connection, as the upgrade run makes it
    QStringList Proteger()
    {
        QStringList rastro;
        // The schema object works with two transactions on one connection, so both are built here
        // and must outlive it; they are declared first and so destroyed after it.
        db::Transaction principal(admin.get(), "IBTransaction1"), separada(admin.get(), "Trans_up");
        schema::Contexto c;
        c.Database1 = admin.get();
        c.IBTransaction1 = &principal;
        c.Trans_up = &separada;
        c.IbUserName = "SYSDBA";
        c.UsuarioPrivilegiado = mestre;
        c.Log = [&](const QString& tag, const QString& texto) { rastro << tag + " " + texto; };
        schema::Esquema e(c);
        e.ProtegerTabelasRestritas();
        // The run may leave its main transaction open. It is committed here, since the grants and
        // revokes have to be in force before the other logins connect.
        if (principal.InTransaction())
            principal.Commit();
        return rastro;
    }
    QString servidor, senhaSysdba, arquivo, comum, mestre;
    QTemporaryDir pasta;
    // Declared after the temporary folder, so it is destroyed first and the connection is gone
    // before the folder with the database file is removed.
    std::unique_ptr<db::Database> admin;
};

TEST_F(TabelasRestritas, UsuarioComumSoLeEAcrescentaAosLogs)
{
    EXPECT_TRUE(Proteger().join('\n').contains("REVOKE UPDATE ON AUGC71PE FROM PUBLIC"));
    auto u = Conexao(comum, "c0mum9");
    struct Caso { const char* sql; bool permitido; };
    const Caso casos[] = {
        {"insert into ARQLOGEXCEPT (EXCPROCEDIMENTO, EXCFILIAL) values ('teste', '01')", true},
        {"insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO) values (90001, 'ANA', 'teste')", true},
        {"select count(*) from ARQLOGEXCEPT", true},
        {"select count(*) from AUGC71PE", true},
        {"select count(*) from AUGC01USER", true},
        {"update ARQLOGEXCEPT set EXCFILIAL = '99'", false},
        {"delete from ARQLOGEXCEPT", false},
        {"update ARQLOG set ACAO = 'forjada'", false},
        {"delete from ARQLOG", false},
        {"insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PEPERMISSAO) values (902, 'M', 'ANA', 'S')", false},
        {"update AUGC71PE set PEPERMISSAO = 'S'", false},
        {"delete from AUGC71PE", false},
        {"insert into AUGC01USER (USERCODIGO, USERNOME) values (902, 'BRUNO')", false},
        {"update AUGC01USER set USERLIBERADESCONTO = 'S'", false},
        {"delete from AUGC01USER", false},
    };
    for (const Caso& c : casos) {
        const QString sql = QString::fromLatin1(c.sql);
        // A select goes through Valor, which opens a result and reads it; the other statements go
        // through Permitido, which turns a refusal into false.
        if (sql.startsWith("select"))
            EXPECT_NO_THROW(Valor(*u, sql)) << c.sql;
        else
            EXPECT_EQ(Permitido(*u, sql), c.permitido) << c.sql;
    }
    EXPECT_EQ(Valor(*admin, "select PEPERMISSAO from AUGC71PE where PECODIGO = 901"), "N");

    // the one write of its own flow: a clear release password replaced, only by who knows it
    const QString proc = QString("execute procedure ") + schema::kProcedureSenhaLiberacao;
    // A wrong password is no error to the caller: the call runs and the stored text stays 'clara'.
    // With the right one the same call replaces it by 'resumo', although this login was refused a
    // direct update above.
    EXPECT_TRUE(Permitido(*u, proc + "('ANA', 'errada', 'resumo')"));
    EXPECT_EQ(Valor(*admin, "select USERSENHA1 from AUGC01USER where USERCODIGO = 901"), "clara");
    EXPECT_TRUE(Permitido(*u, proc + "('ANA', 'clara', 'resumo')"));
    EXPECT_EQ(Valor(*admin, "select USERSENHA1 from AUGC01USER where USERCODIGO = 901"), "resumo");
    u->Close();

    // the privileged user of the installation keeps writing the permissions
    auto m = Conexao(mestre, "c0mum9");
    EXPECT_TRUE(Permitido(*m, "update AUGC71PE set PEPERMISSAO = 'S' where PECODIGO = 901"));
    EXPECT_TRUE(Permitido(*m, "delete from ARQLOG where ID_SEQUENCIA = 90001"));
    m->Close();

    // in place: the next connection changes nothing
    EXPECT_FALSE(Proteger().join('\n').contains("REVOKE"));
}

} // namespace
