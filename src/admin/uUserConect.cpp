#include "admin/uUserConect.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

// The technical names: never counted (the agent's only by UsuarioConectado).
constexpr const char* kTecnicos[] = {"SYSTEMUSER", "REPLICADOR", "MORAGENT"};
constexpr int kTecnicosSemAgente = 2;

bool Tecnico(const QString& nome, int quantos)
{
    const QString n = nome.trimmed().toUpper();
    for (int i = 0; i < quantos; ++i)
        if (n == QLatin1String(kTecnicos[i]))
            return true;
    return false;
}

// The user names of the attachments, through an attachment of its own released on every outcome.
QStringList NomesConectados()
{
    db::Database banco("UserConect");
    banco.DatabaseName = IbDatabaseName;
    banco.Params = {"user_name=" + IbUserName, "password=" + IbPassword};
    banco.Open();
    QStringList nomes;
    try {
        nomes = banco.UserNames();
    } catch (...) {
        banco.Close();
        throw;
    }
    banco.Close();
    return nomes;
}

void Falha(const std::exception& e)
{
    // the message never carries the password (the data layer masks it)
    std::fprintf(stderr, "%s\r\n", e.what());
    std::fflush(stderr);
}

} // namespace

int RetornarNumeroUsuariosConectados(QString& Lista)
{
    try {
        const QStringList nomes = NomesConectados();
        int conta = 0;
        QString lista = Lista;
        for (const QString& nome : nomes) {
            if (!Tecnico(nome, 3))
                ++conta;
            // whole lines: a listed MARIANA does not hide ANA
            if (!lista.split("\r\n").contains(nome))
                lista += "\r\n" + nome;
        }
        Lista = lista;
        return conta - 1;
    } catch (const std::exception& e) {
        Falha(e);
        return 0;
    }
}

bool UsuarioConectado(const QString& Usuario)
{
    try {
        const QString procurado = Usuario.trimmed().toUpper();
        int conta = 0;
        for (const QString& nome : NomesConectados())
            if (!Tecnico(nome, kTecnicosSemAgente) && nome.trimmed().toUpper() == procurado)
                ++conta;
        return conta > 2;
    } catch (const std::exception& e) {
        Falha(e);
        return false;
    }
}

extern "C" bool UsuarioConectado(const char* usuario)
{
    return UsuarioConectado(QString::fromUtf8(usuario ? usuario : ""));
}
