#include "NovoBanco.h"
#include "Esquema.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Indices.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <unistd.h>
#include <functional>
#include <QString>
#include <QStringList>

namespace schema {

int GeracaoServidor(const QString& versao)
{
    if (versao.contains("Firebird 2.5"))
        return 25;
    if (versao.contains("Firebird 3.0"))
        return 30;
    return 15;
}

static Contexto ContextoDe(db::Database& banco)
{
    Contexto c;
    c.Database1 = &banco;
    c.iDialetoDB = banco.DBSQLDialect();
    c.iVersaoFB = GeracaoServidor(banco.ServerVersion());
    c.IbUserName = banco.ParamValue("user_name");
    return c;
}

double AtualizarConexao(db::Database& banco)
{
    QElapsedTimer relogio;
    relogio.start();
    Esquema e(ContextoDe(banco));
    AtualizarNaConexao(e);
    e.CommitRetaining();
    return relogio.nsecsElapsed() / 1e6;
}

void PrimeiraEmpresa(db::Database& banco, const std::function<void(const QString&)>& relato)
{
    db::Transaction t(&banco);
    t.StartTransaction();
    db::Query q(&banco, &t);
    q.SetSQLText("select count(*) from EA where CODIGO = '01'");
    q.Open();
    const bool tem = q.Fields(0).AsInteger() > 0;
    q.Close();
    if (!tem) {
        q.SetSQLText("insert into EA (CODIGO, NOME) values ('01', 'EMPRESA 01')");
        q.ExecSQL();
        if (relato)
            relato("Empresa inserida: EA filial 01");
    }
    // A new company sells from the first day: every product to every customer, and on terms, until it
    // turns the restrictions on (the columns' defaults keep them on for the companies of an older database).
    // Its report menus open the report windows of this module, not the legacy ones whose outside report
    // programs this platform has not ("Relatórios Compatíveis 64bits" = Sim); an older database keeps its
    // choice.
    q.SetSQLText("update EA set CLAPENASPERMITIDO = 'N', PVVENDAOPTV = 'N', UGOUTROSRELATORIOS = 'S'");
    q.ExecSQL();
    t.Commit();
}

namespace {
// Creates the database at the path, its base schema, the first connection's upgrade and the company row.
void Preenche(const QString& parcial, int dialeto, ResultadoNovoBanco& r,
              const std::function<void(const QString&)>& diz)
{
    db::Database banco;
    banco.DatabaseName = parcial;
    // Built with asynchronous writes (the file is thrown away when the build fails); the finished database gets
    // its forced writes back before it takes its name.
    banco.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1", "force_write=0"};
    banco.CreateDatabase(dialeto);
    banco.Params.removeLast();
    diz(QString("Banco criado: %1 (dialeto %2, %3)").arg(parcial).arg(dialeto).arg(banco.ServerVersion()));
    {
        Esquema e(ContextoDe(banco));
        r.tabelasBase = base::CriarBase(e);
        e.CommitRetaining();
    }
    diz(QString("Base: %1 tabelas, %2 domínios").arg(r.tabelasBase).arg(base::Dominios().size()));
    banco.Close();

    banco.Open();
    r.msAtualizacao = AtualizarConexao(banco);
    diz(QString("Primeira conexão: atualização em %1 ms").arg(r.msAtualizacao, 0, 'f', 1));
    PrimeiraEmpresa(banco, diz);
    {
        // A company is indexed from its first day: an older database gets the catalogue on request (the manual
        // upgrade window), a new one, whose tables are empty, at once.
        QElapsedTimer relogio;
        relogio.start();
        Esquema e(ContextoDe(banco));
        CriarIndicesCatalogo(e);
        e.CommitRetaining();
        diz(QString("Índices do catálogo em %1 ms").arg(relogio.elapsed()));
    }
    {
        db::Transaction t(&banco);
        t.StartTransaction();
        db::Query q(&banco, &t);
        q.SetSQLText("select count(*) from ARQLOGEXCEPT");
        q.Open();
        r.errosRegistrados = q.Fields(0).AsInteger();
        q.Close();
        t.Commit();
    }
    if (r.errosRegistrados)
        diz(QString("Atenção: %1 erro(s) registrado(s) em ARQLOGEXCEPT").arg(r.errosRegistrados));
    banco.Close();
    banco.Params << "force_write=1";
    banco.Open();
    banco.Close();
    // the pages written asynchronously reach the disk before the file is renamed into place
    QFile arquivo(parcial);
    if (!arquivo.open(QIODevice::ReadWrite) || ::fsync(arquivo.handle()) != 0)
        throw db::EDatabaseError("Não foi possível gravar no disco o banco criado " + parcial + ".");
}
} // namespace

ResultadoNovoBanco CriarNovoBanco(const QString& caminho, int dialeto, const std::function<void(const QString&)>& relato)
{
    auto diz = [&](const QString& s) {
        if (relato)
            relato(s);
    };
    if (QFileInfo::exists(caminho))
        throw db::EDatabaseError("O arquivo " + caminho + " já existe; nada foi alterado.");
    if (dialeto != 1 && dialeto != 3)
        throw db::EDatabaseError("Dialeto SQL inválido: " + QString::number(dialeto) + " (use 1 ou 3).");
    // built under a temporary name beside the target and renamed only once whole, so an interrupted run
    // leaves no target at all; the leftover of an earlier interrupted run is removed first
    const QString parcial = caminho + ".parcial";
    if (QFileInfo::exists(parcial) && !QFile::remove(parcial))
        throw db::EDatabaseError("Não foi possível remover o arquivo incompleto " + parcial + ".");
    ResultadoNovoBanco r;
    try {
        Preenche(parcial, dialeto, r, diz);
    } catch (...) {
        QFile::remove(parcial);
        throw;
    }
    if (!QFile::rename(parcial, caminho)) {
        QFile::remove(parcial);
        throw db::EDatabaseError("Não foi possível dar ao banco criado o nome " + caminho + ".");
    }
    diz("Banco pronto: " + caminho);
    return r;
}

} // namespace schema
