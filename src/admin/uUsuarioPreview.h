#pragma once
// The report viewer's own database as the users window keeps it in step: the groups, the users' group moves
// and the groups' table rights of the main database mirrored into it. Its statements never stop the window:
// failures go to the error log, and with the database closed nothing is run.
#include "admin/uPermissoes.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include <QList>
#include <QString>

class TBancoPreview {
public:
    TBancoPreview();
    ~TBancoPreview();
    // Opens sCaminhoDravePreview with the login's user, password and group when DRAVEPREVIEW is "S" or "L";
    // a failure is reported and shown ("Falha ao abrir banco preview, motivo:"). True when open.
    bool Abrir();
    bool Aberto() const { return dbPreview.Connected(); }
    // True when run and kept, or when the database is not open; false after a reported failure, which is also
    // shown as `falha`, a line break and the error when `falha` is given (never the silent abort).
    bool ExecutaScriptSQLPreview(const QString& script, const QString& falha = {});
    // The role's rights on the system tables (select) and on every procedure (execute) there.
    void SetaPermissoesBasicasPreview(const QString& role);
    // Every role of the main database that the report viewer's lacks, created with its basic rights.
    void criaRolesPreview();
    // The rows of its rights grid for a group: every user table there, flags from the group's rights.
    QList<LinhaDireitosGrupo> LinhasDireitos(const QString& grupo);
    void GravaDireitos(const QString& grupo, const QList<LinhaDireitosGrupo>& linhas);
    // The user's roles taken back there and the group ("" = none) granted; each failure is shown ("Falha ao
    // remover usuário" / "Falha ao adicionar usuário" and the error). RDB$ADMIN is neither taken back nor granted.
    void SetaRoleUsuario(const QString& usuario, const QString& grupo);

    db::Database dbPreview;
    db::Transaction trPreview;
    db::Script scPreview;
    db::Query quRolePreview;

private:
    QStringList Nomes(const QString& sql);
};

// The report viewer's database while a users window holds it open; nullptr otherwise.
TBancoPreview* BancoPreviewAberto();
