// newdb PATH [--dialect 1|3]: a new database with the base schema, a first unattended connection that runs
// the upgrade, and one company row (branch "01") so that a session can start.
#include "schema/NovoBanco.h"
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <QString>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    QString caminho;
    int dialeto = 3;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--dialect" && i + 1 < args.size()) {
            dialeto = args[++i].toInt();
        } else if (args[i].startsWith("--dialect=")) {
            dialeto = args[i].mid(10).toInt();
        } else if (caminho.isEmpty() && !args[i].startsWith("--")) {
            caminho = args[i];
        } else {
            caminho.clear();
            break;
        }
    }
    if (caminho.isEmpty() || (dialeto != 1 && dialeto != 3)) {
        err << "Uso: newdb CAMINHO [--dialect 1|3]\n";
        return 2;
    }
    try {
        const auto r = schema::CriarNovoBanco(caminho, dialeto, [&](const QString& linha) {
            out << linha << "\n";
            out.flush();
        });
        (void)r;
        return 0;
    } catch (const std::exception& e) {
        err << "Não foi possível criar o banco de dados: " << e.what() << "\n";
        return 1;
    }
}
