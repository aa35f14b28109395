// newdb PATH [--dialect 1|3] [--demo | --exemplos]: a new database with the base schema, a first unattended connection that
// runs the upgrade, and one company row (branch "01") so that a session can start. With --demo the rows of the
// demo data file follow, in one transaction: what a clerk needs for a first sale where the registers belong to
// sibling packages that are not installed; --exemplos adds to them, in the same transaction, the try-it customers
// and products of the examples file.
#include "schema/NovoBanco.h"
#include "platform/db/EngineFolders.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <QString>
#include <QStringList>

namespace {

// A data file built into the program, in the database's character set.
QString TextoDados(const QString& nome)
{
    QFile f(":/newdb/" + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("os dados " + nome + " não estão no programa").toStdString());
    return QString::fromLatin1(f.readAll());
}

int ErrosRegistrados(db::Database& banco)
{
    db::Transaction t(&banco);
    t.StartTransaction();
    db::Query q(&banco, &t);
    q.SetSQLText("select count(*) from ARQLOGEXCEPT");
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    t.Commit();
    return n;
}

// Applies the demo rows to the new database at `arquivo`: all of them or, on the first failure, none. The file
// holds rows only: a statement that is not an insert or an update is refused before anything runs.
int AplicaDemo(const QString& arquivo, bool exemplos)
{
    const QString texto = TextoDados("demo.sql") + (exemplos ? "\n" + TextoDados("exemplos.sql") : QString());
    static const QRegularExpression linhas(R"(^(\s*--[^\n]*\n)*\s*(insert|update)\s)",
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList comandos = db::Script::Split(texto);
    for (const QString& c : comandos)
        if (!linhas.match(c).hasMatch())
            throw std::runtime_error(("os dados de demonstração só inserem ou alteram linhas: " + c.left(80))
                                         .toStdString());
    db::Database banco;
    banco.DatabaseName = arquivo;
    banco.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1"};
    banco.Open();
    const int antes = ErrosRegistrados(banco);
    db::Transaction t(&banco);
    db::Script script(&banco, &t);
    script.ExecuteScript(texto);
    const int depois = ErrosRegistrados(banco);
    banco.Close();
    if (depois != antes)
        throw std::runtime_error("os dados de demonstração registraram erros em ARQLOGEXCEPT");
    return script.StatementsRun;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    QString caminho;
    int dialeto = 3;
    bool demo = false, exemplos = false, certo = true;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--dialect" && i + 1 < args.size())
            dialeto = args[++i].toInt();
        else if (args[i].startsWith("--dialect="))
            dialeto = args[i].mid(10).toInt();
        else if (args[i] == "--demo")
            demo = true;
        else if (args[i] == "--exemplos")
            demo = exemplos = true;
        else if (caminho.isEmpty() && !args[i].startsWith("--"))
            caminho = args[i];
        else
            certo = false;
    }
    if (!certo || caminho.isEmpty() || (dialeto != 1 && dialeto != 3)) {
        err << "Uso: newdb CAMINHO [--dialect 1|3] [--demo | --exemplos]\n";
        return 2;
    }
    // the engine's lock folder of this user, before the first attach
    if (const db::EngineFolders pastas = db::PrepareEngineFolders(); !pastas.failure.isEmpty()) {
        err << "Não foi possível criar o banco de dados: " << pastas.failure << "\n";
        return 1;
    }
    const auto diz = [&](const QString& linha) {
        out << linha << "\n";
        out.flush();
    };
    // the demo database is made under a name of its own and takes its name once its rows are in
    const QString feito = demo ? caminho + ".demo" : caminho;
    try {
        if (demo && QFileInfo::exists(caminho))
            throw std::runtime_error(("O arquivo " + caminho + " já existe; nada foi alterado.").toStdString());
        if (demo)
            QFile::remove(feito);   // left by an interrupted run
        schema::CriarNovoBanco(feito, dialeto, diz);
        if (demo) {
            diz(QString("Dados de demonstração%1: %2 comandos")
                    .arg(exemplos ? QStringLiteral(" e exemplos") : QString())
                    .arg(AplicaDemo(feito, exemplos)));
            if (!QFile::rename(feito, caminho))
                throw std::runtime_error(("Não foi possível dar ao banco criado o nome " + caminho + ".").toStdString());
            diz("Banco de demonstração pronto: " + caminho);
        }
        return 0;
    } catch (const std::exception& e) {
        if (demo)
            QFile::remove(feito);
        err << "Não foi possível criar o banco de dados: " << e.what() << "\n";
        return 1;
    }
}
