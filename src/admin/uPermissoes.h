#pragma once
// Who may use what: the permission rows of AUGC71PE (kinds, numbering, subjects), the user table
// AUGC01USER with its release flags and release password, and the system's users and groups, which are
// the server's accounts and the database's SQL roles.
#include "admin/uTabelasSistema.h"
#include "platform/db/Services.h"
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include <QStringLiteral>

// ---------------------------------------------------------------- permission rows (AUGC71PE)

struct TipoPermissao {
    const char* letra;        // PEID
    const char* descricao;
};
// "M" menu item, "F" branch, "C" point-of-sale function, "P" personalised menu item, "H" inherited
// profile, "V" unit-price editing.
const std::vector<TipoPermissao>& TiposPermissao();

struct LinhaPermissao {
    int PECODIGO = 0;
    QString PEID, PEUSUARIO, PEPERMISSAO = QStringLiteral("S"), PENOMECAMPO, PENOMEOBJETO, PETIPO, PENOMEPAI,
        PENATIVO, PELINHAEXECUCAO, PELOGIN, PECAMINHOCONFIGURACAO, PECAMINHOMORREL, PECAMINHOACINF;
    std::optional<int> PEINDICE;
};

// Numbers are counted per kind over the whole table, not per subject.
int ProximoCodigoPermissao(const QString& tipo);             // highest of the kind + 1 (1 for the first)
int CodigoPermissaoFilial(const QString& codigoFilial);      // position from 1 in code order; 0 when unknown
int ProximoCodigoItemPersonalizado(const QString& sujeito);  // highest of the subject's P rows + 1
int CodigoPermissaoPreco();                                  // highest of the whole table (1 when empty)
// Writes a row as given (subject upper-cased) on the main transaction and commit-retains; a number outside
// SMALLINT or a failure of the server is reported and answers false.
bool InserePermissao(LinhaPermissao linha);
// The same, numbered by the kind's rule (F rows by their branch, V rows by the table, P rows per subject).
bool AdicionaPermissao(LinhaPermissao linha);

// The subject of the menu rows of a user: the group in mode "G"; otherwise the user named by the user's
// H row, or the user (upper case).
QString SujeitoPermissaoMenu(const QString& usuario);
// The subject of the branch folders: the group in mode "G", the logged-in user otherwise.
QString SujeitoPermissaoFilial();

// ---------------------------------------------------------------- the user table (AUGC01USER)

// The release flags ("S" = yes; anything else, empty included, = no).
const QStringList& ColunasLiberacaoUsuario();
bool UsuarioLibera(const QString& usuario, const QString& coluna);
// The user's row (USERCODIGO highest + 1 when created, USERGRUPO kept equal to the group); its code, 0 after
// a reported failure.
int GaranteUsuarioTabela(const QString& usuario, const QString& grupo);

// The release password is kept as two salted one-way hashes: of the text as typed (checked at use) and of
// its case-folded form (for the uniqueness test, which ignores case). Never stored, traced or shown in clear.
QString ResumoSenhaLiberacao(const QString& senha);
bool ConfereSenhaLiberacao(const QString& senha, const QString& gravada);
// True when another user's release password equals this one without regard to case.
bool SenhaLiberacaoEmUso(const QString& senha, const QString& usuarioExceto);
// Stores the user's release password ("" clears it); one already used by another user is refused with
// "Esta senha não pode ser usada." (silent abort after the notice).
void GravaSenhaLiberacao(const QString& usuario, const QString& senha);
// Named release: the user holds the flag and the password matches.
bool LiberaComSenha(const QString& usuario, const QString& senha, const QString& coluna);
// Release by the password alone: the user holding the flag whose password matches; "" when none.
QString UsuarioDaSenhaLiberacao(const QString& senha, const QString& coluna);

// ---------------------------------------------------------------- users (server accounts) and groups (roles)

// "" when the name may be used; otherwise the refusal to show.
QString CriticaNomeUsuario(const QString& nome);
QString CriticaNomeGrupo(const QString& nome);
// Every role of the database but "RDB$ADMIN", by name.
QStringList GruposBanco();
bool GrupoExiste(const QString& nome);
// Both raise on a refused name ("Este grupo já existe. Operação abortada.", "Não existe grupo para excluir.
// Operação abortada.") and on a failure of the server; a new group gets the basic rights, deleting clears
// the members' group.
void CriarGrupo(const QString& nome);
void ExcluirGrupo(const QString& nome);
// Server accounts through the data module's security service; the middle name holds the group, which is
// also granted as the role and copied into USERGRUPO; a new user gets the basic rights. A blank password
// keeps the old one when changing. Deleting takes the user's rights back first.
QList<db::UserInfo> ListarUsuarios();   // none on a database opened without a server
// The accounts live at the database server: a database opened without one (embedded, as the demonstration
// database) has no security service, and adding, changing or deleting users there is refused with
// AvisoUsuariosSemServidor.
bool UsuariosNoServidor();
QString AvisoUsuariosSemServidor();
void AdicionarUsuario(const db::UserInfo& usuario, const QString& senha);
void AlterarUsuario(const db::UserInfo& usuario, const QString& senha);
void ExcluirUsuario(const QString& nome);   // "SYSDBA" and "SYSTEMUSER" are refused
// The database half of a group move: every role taken back from the user, then the group ("" = none)
// granted; an unknown group is refused before anything changes.
void ConcedeGrupoUsuario(const QString& usuario, const QString& grupo);
// Moves a user into a group ("" = none) in the three places at once.
void DefinirGrupoUsuario(const QString& usuario, const QString& grupo);

// ---------------------------------------------------------------- table rights

// The rights every user and group needs to run the module at all (a role when a group of that name exists):
// one revoke and grant script per object, each commit-retained; a failing one is reported and the rest go on.
void SetaPermissoesBasicas(const QString& nome);
// Takes back from a user every right and role its rows of RDB$USER_PRIVILEGES hold, and every right on the
// module's own tables and procedures; failures are reported and passed over.
void RetiraPrivilegiosUsuario(const QString& nome);
// The rights of a user page's "Tipo de Acesso".
struct DireitosAcesso {
    bool visualizar = false, deletar = false, inserir = false, alterar = false;
};
// "references" followed by ", select", ", delete", ", insert" and ", update" for the ticked ones.
QString ListaDireitosUsuario(const DireitosAcesso& d);
// True for a table or view of the database (names of the catalogue are upper-cased first).
bool TabelaExiste(const QString& tabela);
// A user page's "Confirmar": the basic tables, the views and procedures, the individual table (revoked first)
// and every catalogue table of the ticked modules (the cheque tables with either accounts module) get the
// right list; failures are passed over. Rights are only added.
void ConcedeDireitosUsuario(const QString& usuario, const DireitosAcesso& d, const QList<TSistemas>& modulos,
                            const QString& tabelaIndividual);
// "Retirar Permissões": every right on the same tables taken back from the user.
void RetiraDireitosUsuario(const QString& usuario, const QList<TSistemas>& modulos, const QString& tabelaIndividual);

// A row of a group's rights grid: a module row (tabela = its caption, tabelaBanco = its key table), a table
// of the advanced mode, or a row the user typed (no tabelaBanco).
struct LinhaDireitosGrupo {
    QString tabela, tabelaBanco;
    bool insercao = false, alteracao = false, exclusao = false, visualizacao = false;
    bool AlgumDireito() const { return insercao || alteracao || exclusao || visualizacao; }
};
// "references" followed by ", select", ", insert", ", update" and ", delete" for the row's flags.
QString ListaDireitosGrupo(const LinhaDireitosGrupo& l);
constexpr int MaximoTabelasModoAvancado = 551;
// The rows of the grid, flags from the group's current rights on tabelaBanco.
QList<LinhaDireitosGrupo> LinhasDireitosGrupo(const QString& grupo, bool avancado);
// "OK": the basic rights, then for every catalogue entry the rights of its module's row, then every row naming
// an existing table; each revoke and grant commit-retained, failures reported and passed over. passo runs once
// per catalogue entry.
void GravaDireitosGrupo(const QString& grupo, const QList<LinhaDireitosGrupo>& linhas,
                        const std::function<void()>& passo = {});

// ---------------------------------------------------------------- the system account

// The installation setting that keeps the system account's password, protected (os::Protect). There is no
// built-in value: without one the account is not created.
inline constexpr const char* chaveSenhaSystemUser = "Software/Drave/Mor3/Instalacao\\SenhaSystemUser";
void GravaSenhaSystemUser(const QString& senha);
// Creates the server account SYSTEMUSER when the server has none, then gives it every right on every
// relation and procedure; an existing account is left as it is. Failures are reported and shown, and the
// caller goes on. A database opened without a server has no accounts: nothing is done there.
void CriarUsuarioSystemUser();

// The text of a right letter of RDB$USER_PRIVILEGES ("S" "Visualização", ...; any other letter as itself).
QString DescricaoPermissao(const QString& letra);
