// The upgrade run as the data module's after-connect hook: the engine's context taken from dmGlobal.
// The data module closes quEmpresa before the hook, opens it after, and reports what escapes.
#include "Atualizacao.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "shared/uGlobal.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QApplication>
#include <exception>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <utility>

namespace schema {

Contexto ContextoDmGlobal(TdmGlobal& dm)
{
    Contexto c;
    c.Database1 = &dm.Database1;
    c.IBTransaction1 = &dm.IBTransaction1;
    c.Trans_up = &dm.Trans_up;
    c.iDialetoDB = iDialetoDB;
    c.iVersaoFB = iVersaoFB;
    c.IbUserName = IbUserName;
    c.UsuarioPrivilegiado = NomeUsuarioMestre();
    c.dDataInicializacao = dDataInicializacao;
    c.Log = [](const QString& tag, const QString& texto) { ::Log(tag, texto); };
    c.TratarExcecaoBanco = [](const QString& rotina, const std::exception* e, const QString& extra) {
        ::TratarExcecaoBanco(rotina, e, extra);
    };
    c.TratarExcecao = [](const std::exception& e) { return ::TratarExcecao(e); };
    c.MostraAviso = [](const QString& texto) { ::MostraAviso(texto); };
    // with messages off the error notice returns at once instead of aborting
    c.MostraErro = [](const QString& texto) {
        if (!bDesligarMensagens)
            ::MostraErro(texto);
    };
    c.MostraPergunta = [](const QString& p, const QStringList& r) { return ::MostraPergunta(p, r); };
    c.MostraSQLDetectado = [](const QString& rotulo, const QString& sql) {
        if (bDetectarErroSQL)
            ::MostraAvisoExtenso(rotulo, sql, false, "Confirmação");
    };
    c.AbrirEmpresa = [&dm] {
        if (!dm.quEmpresa.Active())
            dm.quEmpresa.Open();
    };
    c.EmpresaProcessada = [&dm](bool abrir) {
        if (!abrir)
            dm.quEmpProc.Close();
        else if (!dm.quEmpProc.Active())
            dm.quEmpProc.Open();
    };
    c.Cursor = [](bool espera) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        if (espera)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    c.Reconectar = [&dm] {
        dm.Database1.Close();
        dm.Database1.Open();
    };
    c.Andamento = [&dm](const QString& texto) { dm.PreparaSplashForm(0, texto, "paAndamento"); };
    c.LogWeb = [&dm](const QString& origem, const QString& mensagem, int codigo) { dm.LogWeb(origem, mensagem, codigo); };
    return c;
}

namespace {

// The suite's base tables are there (or the system tables could not be read, and the upgrade decides as before).
bool TemTabelasDoSistema(TdmGlobal& dm)
{
    try {
        db::Transaction t(&dm.Database1);
        t.Params = {"read", "read_committed", "rec_version", "nowait"};
        t.StartTransaction();
        db::Query q(&dm.Database1, &t);
        q.SetSQLText("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME in ('EA', 'ACEM1401')");
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        t.Commit();
        return n > 0;
    } catch (const std::exception& e) {
        ::TratarExcecaoBanco("Database1AfterConnect", e, "Tabelas do sistema");
        return true;
    }
}

// A database without the suite's base tables belongs to another program: the connection gives it the schema
// only when a user asks for it here (a new company then, as a new database has), otherwise the start ends.
// True when the tables were created now.
bool ConfirmaBancoDoSistema(TdmGlobal& dm)
{
    if (TemTabelasDoSistema(dm))
        return false;
    const QString arquivo = dm.Database1.DatabaseName;
    Log("[TdmGlobal.Database1AfterConnect]", "Banco sem as tabelas do sistema: " + arquivo);
    if (ExecucaoDesassistida()) {
        ::MostraAviso(QString("O banco de dados \"%1\" não contém as tabelas do sistema e não foi alterado.").arg(arquivo) +
                      "\r" + QStringLiteral("Verifique a linha 1 do arquivo \"ArqCam.ini\"."));
    } else if (::MostraPergunta(QString("O banco de dados \"%1\" não contém as tabelas do sistema. Criar o banco de "
                                        "dados nesse arquivo?").arg(arquivo),
                                {"Não", "Sim"}) == "Sim") {
        Esquema e(ContextoDmGlobal(dm));
        base::CriarBase(e);
        e.CommitRetaining();
        return true;
    }
    EncerrarPrograma(SaidaConexao);
    throw db::EAbort();
}

const bool registradoConexao = [] {
    RegistrarEtapaConexao(EtapaConexao::Atualizacao, [](TdmGlobal& dm) {
        const bool criado = ConfirmaBancoDoSistema(dm);
        Contexto c = ContextoDmGlobal(dm);
        // a database made now has no company yet: the data module opens it once the step wrote it
        if (criado)
            c.AbrirEmpresa = nullptr;
        Esquema e(std::move(c));
        Atualizacao01122003(e, false);
        if (criado)
            PrimeiraEmpresa(dm.Database1);
    });
    return true;
}();
} // namespace

} // namespace schema
