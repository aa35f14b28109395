// The report viewer's database mirror. Names reach its statements only from the system tables of one of the
// two databases, always as quoted identifiers; the password never reaches a trace or a message.
#include "admin/uUsuarioPreview.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <exception>
#include <QHash>
#include <QStringList>
#include <QStringLiteral>

namespace {

// Keeps groups, table rights and user roles in step in a second database, reached over its own
// connection and transaction. Abrir connects and publishes the object through the pointer below,
// which stays null until then and is cleared by the destructor. The other operations return early
// while the database is not open, so callers need not test for it. Changes are built as SQL text
// and pass through ExecutaScriptSQLPreview, which commits or rolls back each script by itself, so
// one failed statement does not undo the earlier ones in a loop.
TBancoPreview* bancoPreviewAberto = nullptr;

// Doubles inner quotes before wrapping, so A"B becomes "A""B" and stays one identifier. Quoted
// names are case-sensitive, which is why callers upper-case role and user names first.
QString Aspas(const QString& nome) { return '"' + QString(nome).replace('"', "\"\"") + '"'; }

} // namespace

TBancoPreview* BancoPreviewAberto() { return bancoPreviewAberto; }

TBancoPreview::TBancoPreview()
    : dbPreview("dbPreview"), trPreview(&dbPreview), scPreview(&dbPreview, &trPreview),
      quRolePreview(&dbPreview, &trPreview, "quRolePreview")
{
    // Must match the semicolon that ends every statement built in this file.
    scPreview.Terminator = ";";
    dbPreview.DefaultTransaction = &trPreview;
    quRolePreview.SetSQLText("select count(*) from rdb$roles where rdb$role_name = :ROLE");
}

TBancoPreview::~TBancoPreview()
{
    // Clears the pointer only if it still refers to this object, since another instance may have
    // opened later and replaced it.
    if (bancoPreviewAberto == this)
        bancoPreviewAberto = nullptr;
    // An exception leaving a destructor would end the program, so a failed close is only reported.
    try {
        if (dbPreview.Connected())
            dbPreview.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TBancoPreview", e);
    }
}

// Returns false both when the mirror is switched off and when opening fails; only a real failure
// shows a message.
bool TBancoPreview::Abrir()
{
    TraceScope t("[TfmUsuario.AbreBancoPreview]");
    // Without dmGlobal the parameter counts as empty, so the test below gives up before any
    // connection is tried.
    const QString uso = dmGlobal ? dmGlobal->ParamEmpresa("DRAVEPREVIEW").trimmed() : QString();
    if ((uso != "S" && uso != "L") || sCaminhoDravePreview.trimmed().isEmpty())
        return false;
    try {
        dbPreview.DatabaseName = sCaminhoDravePreview.trimmed();
        dbPreview.Params = QStringList{"lc_ctype=iso8859_1", "user_name=" + IbUserName, "password=" + IbPassword};
        if (!IbUserGroup.trimmed().isEmpty())
            dbPreview.Params << "sql_role_name=" + IbUserGroup.trimmed();
        dbPreview.Open();
        trPreview.StartTransaction();
    } catch (const db::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AbreBancoPreview", e);
        MostraAviso(QStringLiteral("Falha ao abrir banco preview, motivo:") + "\n" + TraduzirExcecao(e));
        return false;
    }
    // Published last, so that no one sees an object whose connection or transaction failed to
    // start.
    bancoPreviewAberto = this;
    return true;
}

// Runs one script and commits it. An unopened database counts as success, so the main operation
// goes on where there is no mirror. Database errors are caught here and come back as false; the
// user sees a message only if falha has text.
bool TBancoPreview::ExecutaScriptSQLPreview(const QString& script, const QString& falha)
{
    if (!Aberto())
        return true;
    try {
        if (!trPreview.InTransaction())
            trPreview.StartTransaction();
        scPreview.ExecuteScript(script);
        // The retaining forms keep the transaction active after commit or rollback, ready for the
        // next script.
        trPreview.CommitRetaining();
        return true;
    } catch (const db::EAbort&) {
        if (trPreview.InTransaction())
            trPreview.RollbackRetaining();
        return false;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ExecutaScriptSQLPreview", e, script);
        if (trPreview.InTransaction())
            trPreview.RollbackRetaining();
        if (!falha.isEmpty())
            MostraAviso(falha + "\n" + TraduzirExcecao(e));
        return false;
    }
}

// Reads the first column of the whole result into a list and closes the query, so callers can run
// scripts while looping over it. Names are trimmed because system tables may pad them with blanks.
// Errors are not caught here; each caller handles them.
QStringList TBancoPreview::Nomes(const QString& sql)
{
    QStringList nomes;
    db::Query q(&dbPreview, &trPreview, "quNomesPreview");
    q.SetSQLText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        nomes << q.Fields(0).AsString().trimmed();
    q.Close();
    return nomes;
}

void TBancoPreview::SetaPermissoesBasicasPreview(const QString& role)
{
    TraceScope t("[TfmUsuario.SetaPermissoesBasicasPreview]");
    if (!Aberto())
        return;
    const QString para = Aspas(role.trimmed().toUpper());
    try {
        // the system tables are read, never written, by a group's members
        for (const QString& tabela : Nomes("select rdb$relation_name from rdb$relations"
                                           " where rdb$relation_name starting with 'RDB$' order by 1"))
            ExecutaScriptSQLPreview("REVOKE ALL ON " + Aspas(tabela) + " FROM " + para + ";\nGRANT SELECT ON " +
                                    Aspas(tabela) + " TO " + para + ";");
        // Packaged procedures are left out because execute rights on them are granted through the
        // package.
        for (const QString& proc : Nomes("select rdb$procedure_name from rdb$procedures"
                                         " where coalesce(rdb$system_flag, 0) = 0 and rdb$package_name is null"
                                         " order by 1"))
            ExecutaScriptSQLPreview("REVOKE EXECUTE ON PROCEDURE " + Aspas(proc) + " FROM " + para +
                                    ";\nGRANT EXECUTE ON PROCEDURE " + Aspas(proc) + " TO " + para + ";");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SetaPermissoesBasicasPreview", e, role);
    }
}

void TBancoPreview::criaRolesPreview()
{
    TraceScope t("[TfmUsuario.criaRolesPreview]");
    if (!Aberto())
        return;
    try {
        // Roles that already exist are skipped with their rights untouched; basic permissions go
        // only to a role created just now.
        for (const QString& role : GruposBanco()) {
            const QString nome = role.trimmed().toUpper();
            quRolePreview.Close();
            quRolePreview.ParamByName("ROLE").SetAsString(nome);
            quRolePreview.Open();
            const bool existe = quRolePreview.Fields(0).AsInteger() > 0;
            quRolePreview.Close();
            if (existe)
                continue;
            if (ExecutaScriptSQLPreview("CREATE ROLE " + Aspas(nome) + ";"))
                SetaPermissoesBasicasPreview(nome);
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("criaRolesPreview", e);
    }
}

// Builds one row per listed table, including those on which the group has no rights. On an error
// it returns the rows gathered so far, possibly with no rights marked.
QList<LinhaDireitosGrupo> TBancoPreview::LinhasDireitos(const QString& grupo)
{
    QList<LinhaDireitosGrupo> linhas;
    if (!Aberto())
        return linhas;
    try {
        for (const QString& tabela : Nomes(
                 "select rdb$relation_name from rdb$relations where rdb$relation_name not in"
                 " ('EA', 'EALOGPARAMS', 'ARQLOG', 'AUGC01', 'AUGC71PE') and rdb$relation_name not starting with 'RDB$'"
                 " and rdb$relation_name not starting with 'MON$' and rdb$relation_name not starting with 'SEC$'"
                 " order by 1"))
            linhas.append({tabela, tabela});
        db::Query q(&dbPreview, &trPreview, "quDireitosPreview");
        q.SetSQLText("select rdb$relation_name, rdb$privilege from rdb$user_privileges"
                     " where rdb$user = :GRUPO and rdb$user_type = 13");
        q.ParamByName("GRUPO").SetAsString(grupo.trimmed().toUpper());
        q.Open();
        QHash<QString, QString> direitos;
        for (; !q.Eof(); q.Next())
            direitos[q.Fields(0).AsString().trimmed()] += q.Fields(1).AsString().trimmed();
        q.Close();
        for (LinhaDireitosGrupo& l : linhas) {
            const QString d = direitos.value(l.tabelaBanco);
            l.insercao = d.contains('I');
            l.alteracao = d.contains('U');
            l.exclusao = d.contains('D');
            l.visualizacao = d.contains('S');
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("LinhasDireitosPreview", e, grupo);
    }
    return linhas;
}

void TBancoPreview::GravaDireitos(const QString& grupo, const QList<LinhaDireitosGrupo>& linhas)
{
    TraceScope t("[TfmUsuario.GravaDireitosPreview]");
    if (!Aberto())
        return;
    const QString para = "ROLE " + Aspas(grupo.trimmed().toUpper());
    QStringList existentes;
    try {
        // Read once before the loop; if this fails, nothing has been changed yet.
        existentes = Nomes("select rdb$relation_name from rdb$relations");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GravaDireitosPreview", e, grupo);
        return;
    }
    for (const LinhaDireitosGrupo& l : linhas) {
        // only tables the report viewer's database has
        if (!existentes.contains(l.tabelaBanco))
            continue;
        const QString tabela = Aspas(l.tabelaBanco);
        // Revoking first makes the saved row replace the old rights instead of adding to them. A
        // row with no rights ends here, with the table closed to the group.
        ExecutaScriptSQLPreview("REVOKE ALL ON " + tabela + " FROM " + para + ";");
        if (l.AlgumDireito())
            ExecutaScriptSQLPreview("GRANT " + ListaDireitosGrupo(l) + " ON " + tabela + " TO " + para + ";");
    }
}

// Leaves the user with at most the given group: the listed roles are revoked, then the one is
// granted. An empty grupo only removes.
void TBancoPreview::SetaRoleUsuario(const QString& usuario, const QString& grupo)
{
    if (!Aberto())
        return;
    const QString u = Aspas(usuario.trimmed().toUpper());
    // the engine's administrator role is never granted or taken back by the module
    QStringList roles;
    try {
        roles = Nomes("select rdb$role_name from rdb$roles where rdb$role_name <> 'RDB$ADMIN'");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SetaRoleUsuarioPreview", e, usuario);
    }
    // Covers every listed role, so the previous group need not be known. It must come before the
    // grant, since the new group is normally in this list too and would be taken away again. If
    // the list could not be read, the loop does nothing and the grant is still tried.
    for (const QString& role : roles)
        ExecutaScriptSQLPreview("REVOKE " + Aspas(role) + " FROM " + u + ";", QStringLiteral("Falha ao remover usuário"));
    if (!grupo.trimmed().isEmpty())
        ExecutaScriptSQLPreview("GRANT " + Aspas(grupo.trimmed().toUpper()) + " TO " + u + ";",
                                QStringLiteral("Falha ao adicionar usuário"));
}
