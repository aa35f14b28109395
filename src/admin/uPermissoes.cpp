// The permission rows, the user table with the release password, and users and groups at the server.
// Every value reaches SQL as a bound parameter; identifiers (roles, users) only after the name rules and
// always quoted.
#include "admin/uPermissoes.h"
#include "admin/uPermissoesInterno.h"
#include "admin/uUsuarioPreview.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "schema/Restritas.h"
#include "shared/uGlobal.h"
#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QHash>
#include <functional>
#include <QLatin1String>

namespace {

// Turns a missing data module into an exception instead of a null dereference. Functions here with
// their own catch report it like any database failure; the others pass it to the caller.
TdmGlobal& Dm()
{
    if (!dmGlobal)
        throw db::EDatabaseError(QStringLiteral("Módulo de dados não criado."));
    return *dmGlobal;
}

} // namespace

namespace permissoes {

// Builds the query on the main transaction with its parameters bound, but neither opens nor
// executes it: that is left to the caller, who owns the result. A null QVariant binds as SQL NULL,
// which InserePermissao and GravaSenhaLiberacao rely on.
std::unique_ptr<db::Query> Consulta(const QString& sql, Parametros parametros)
{
    TdmGlobal& dm = Dm();
    auto q = std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quPermissoes");
    dm.LigarTrace(*q);
    q->SetSQLText(sql);
    for (const auto& [nome, valor] : parametros)
        q->ParamByName(nome).SetValue(valor);
    return q;
}

// The first column of the first row (null when none).
QVariant Valor(const QString& sql, Parametros parametros)
{
    auto q = Consulta(sql, parametros);
    q->Open();
    // The value is copied out before Close. No row and a NULL column both give a null QVariant, so
    // callers that use toInt() get 0 in either case.
    const QVariant v = q->IsEmpty() ? QVariant() : q->Fields(0).Value();
    q->Close();
    return v;
}

// A statement on the main transaction, commit-retained.
void Executa(const QString& sql, Parametros parametros)
{
    auto q = Consulta(sql, parametros);
    q->ExecSQL();
    // Commits whatever is pending on the main transaction, not just this statement, and keeps the
    // transaction usable for the queries that follow.
    Dm().IBTransaction1.CommitRetaining();
}

} // namespace permissoes

using namespace permissoes;

namespace {

// Quotes a name for SQL text where a parameter cannot stand, doubling inner quotes: A"B becomes
// "A""B". Quoted names are case-sensitive in Firebird, so callers pass names already upper-cased,
// or as read from the system tables.
QString Identificador(const QString& nome) { return '"' + QString(nome).replace('"', "\"\"") + '"'; }

// Upper-case, as the names compared with them are. CriticaNome refuses these for new users and
// groups, and ExcluirUsuario refuses to delete them.
const QStringList reservados{"SYSDBA", "SYSTEMUSER"};

// The name rules of users and groups, in their order; "" when the name passes.
QString CriticaNome(const QString& nome, bool grupo, int tamanho)
{
    const QString n = nome.trimmed().toUpper();
    const QString de = grupo ? QStringLiteral("grupo") : QStringLiteral("usuário");
    if (n.isEmpty() && !grupo)
        return QStringLiteral("Informe o nome do usuário");
    // Starts true, so an empty group name, which the test above lets through, is caught by the
    // digits message. This also guarantees that n[0] below has a character to read.
    bool soDigitos = true;
    for (QChar c : n)
        soDigitos = soDigitos && c.isDigit();
    if (soDigitos)
        return "Nome do " + de + QStringLiteral(" não pode conter apenas números!");
    if (n[0].isDigit())
        return "O Nome do " + de + QStringLiteral(" não pode começar com número. Operação abortada");
    if (n.contains(' '))
        return "O Nome do " + de + QStringLiteral(" não pode conter espaços. Operação abortada");
    // Compared after trimming and upper-casing, so " sysdba " is refused as well.
    if (reservados.contains(n))
        return "Este nome de " + de + QStringLiteral(" não pode ser usado. Operação abortada");
    // Plain ASCII letters and digits are what passes: "JOSÉ" and "ANA_1" are both refused here,
    // the first for its accent and the second for the underscore.
    for (QChar c : n)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return "O Nome do " + de + QStringLiteral(" não pode conter carecteres especiais. Operação abortada");
    // Checked last, so a name that breaks several rules gets the message of the earlier one. The
    // limit comes from the caller: 20 for users and 30 for groups.
    if (n.size() > tamanho)
        return QString("O Nome do %1 pode ter no máximo %2 caracteres. Operação abortada").arg(de).arg(tamanho);
    return {};
}

// ---- release password: "<hash of the text>;<hash of the case-folded text>"
QString Dobrada(const QString& senha) { return senha.toCaseFolded(); }

bool ConfereClara(const QString& senha, const QString& gravada)
{
    // The comparison time does not show how many leading characters matched. Both sides go as
    // UTF-8 bytes, so accented passwords compare exactly.
    return os::ConstantTimeEquals(senha.toUtf8(), gravada.toUtf8());
}

// A value written before the hashes (an older database) is compared once and replaced by its hashes.
void SubstituiSenhaClara(const QString& usuario, const QString& senha, const QString& gravada)
{
    // A first section that is already a hash means there is nothing to replace. Callers reach this
    // after the password has matched, which is what makes senha fit to be hashed and stored.
    if (os::IsPasswordHash(gravada.section(';', 0, 0)))
        return;
    try {
        // a common login may not write AUGC01USER: the procedure does this one replacement for it; a database
        // that no administrator has opened since still grants the write itself
        if (Valor("select count(*) from rdb$procedures where rdb$procedure_name = :NOME",
                  {{"NOME", QString(schema::kProcedureSenhaLiberacao)}}).toInt() > 0)
            Executa(QString("execute procedure ") + schema::kProcedureSenhaLiberacao + "(:USUARIO, :ATUAL, :SENHA)",
                    {{"USUARIO", usuario}, {"ATUAL", gravada}, {"SENHA", ResumoSenhaLiberacao(senha)}});
        else
            Executa("update AUGC01USER set USERSENHA1 = :SENHA where USERNOME = :USUARIO",
                    {{"SENHA", ResumoSenhaLiberacao(senha)}, {"USUARIO", usuario}});
    } catch (const std::exception& e) {
        // The password was already accepted, so a failed replacement is reported and the release
        // goes on; the old value stays and the next successful use tries again.
        TratarExcecaoBanco("SubstituiSenhaClara", e);
    }
}

// Column names cannot be bound as parameters, so the release functions join them into the SQL
// text. This check against the fixed list must run before that, and it throws for a name outside
// the list.
void ColunaLiberacaoValida(const QString& coluna)
{
    if (!ColunasLiberacaoUsuario().contains(coluna.toUpper()))
        throw db::EDatabaseError(QStringLiteral("Coluna de liberação desconhecida: ") + coluna);
}

// Keeps the two records of the membership together: the role granted in the database and the
// USERGRUPO column of the user table. An empty group clears both.
void DefinirGrupoUsuarioBanco(const QString& usuario, const QString& grupo)
{
    ConcedeGrupoUsuario(usuario, grupo);
    GaranteUsuarioTabela(usuario, grupo.trimmed().toUpper());
}

} // namespace

void ConcedeGrupoUsuario(const QString& usuario, const QString& grupo)
{
    const QString g = grupo.trimmed().toUpper();
    const QString u = usuario.trimmed().toUpper();
    // Checked before the first REVOKE, so an unknown group leaves the user's present roles in
    // place.
    if (!g.isEmpty() && !GrupoExiste(g))
        MostraErro(QStringLiteral("Grupo inexistente: ") + g + QStringLiteral(". Operação abortada."));
    TdmGlobal& dm = Dm();
    // a user belongs to one group at most: every other role is taken back first
    for (const QString& role : GruposBanco())
        dm.ExecutaScriptSQL("REVOKE " + Identificador(role) + " FROM " + Identificador(u) + ";");
    // Executa commits the grant together with the revokes before it. With no new group there is no
    // grant to do so, hence the separate commit in the other branch.
    if (!g.isEmpty())
        Executa("GRANT " + Identificador(g) + " TO " + Identificador(u));
    else if (dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.CommitRetaining();
    // the report viewer's database, while a users window holds it, follows the move
    if (TBancoPreview* preview = BancoPreviewAberto())
        preview->SetaRoleUsuario(u, g);
}

namespace {

// The transaction test makes this callable after scripts that may have left no transaction open.
void CommitRetem()
{
    if (Dm().IBTransaction1.InTransaction())
        Dm().IBTransaction1.CommitRetaining();
}

// Names of the first column of a statement, trimmed.
QStringList Nomes(const QString& sql, Parametros parametros = {})
{
    // Reads the whole column into memory and closes the query before returning, so callers can run
    // and commit statements while they walk the list.
    auto q = Consulta(sql, parametros);
    q->Open();
    QStringList nomes;
    for (; !q->Eof(); q->Next())
        nomes << q->Fields(0).AsString().trimmed();
    q->Close();
    return nomes;
}

// Leaves out system procedures and those inside packages, where Firebird grants EXECUTE on the
// package and not on its members. The lists of grants and revokes in this code use it, so both
// cover the same procedures.
QStringList ProcedimentosBanco()
{
    return Nomes("select rdb$procedure_name from rdb$procedures where coalesce(rdb$system_flag, 0) = 0"
                 " and rdb$package_name is null order by 1");
}

// One statement as a script of its own, so that a failing one (reported by ExecutaScriptSQL) does not keep
// the next from running.
void ScriptComita(const QString& sql)
{
    Dm().ExecutaScriptSQL(sql + ";");
    CommitRetem();
}

// Entry point for work on server accounts. The check relies on MostraErro not returning, so a
// database opened without a server does not get as far as the service. The reference belongs to
// the data module; the connection properties are set anew on each call.
db::Services& Seguranca()
{
    if (!UsuariosNoServidor())
        MostraErro(AvisoUsuariosSemServidor());
    TdmGlobal& dm = Dm();
    dm.SetaPropriedades(dm.IBSecurity);
    return dm.IBSecurity;
}

} // namespace

// ---------------------------------------------------------------- permission rows

const std::vector<TipoPermissao>& TiposPermissao()
{
    // The letters are the values stored in PEID. VerificaPermissaoUsuario reads the "M" and "P"
    // rows, SujeitoPermissaoMenu the "H" row, and AdicionaPermissao numbers "F", "V" and some "P"
    // rows by rules of their own.
    static const std::vector<TipoPermissao> tipos{
        {"M", "Item do menu principal"},          {"F", "Filial"},
        {"C", "Função do ponto de venda"},        {"P", "Item do menu personalizado"},
        {"H", "Perfil herdado"},                  {"V", "Alteração do preço unitário"}};
    return tipos;
}

// Numbers run separately for each kind. With no rows max() is null, toInt() gives 0 and the first
// number is 1; with 41 as the highest the next is 42.
int ProximoCodigoPermissao(const QString& tipo)
{
    return Valor("select max(PECODIGO) from AUGC71PE where PEID = :TIPO", {{"TIPO", tipo.toUpper()}}).toInt() + 1;
}

// The number is the branch's position in CODIGO order, not its code: with codes 01, 03 and 07,
// branch 03 gets 2. An unknown branch gives 0, which InserePermissao refuses as below its lower
// limit.
int CodigoPermissaoFilial(const QString& codigoFilial)
{
    auto q = Consulta("select CODIGO from EA order by CODIGO");
    q->Open();
    for (int posicao = 1; !q->Eof(); q->Next(), ++posicao)
        if (q->Fields(0).AsString().trimmed() == codigoFilial.trimmed())
            return posicao;
    return 0;
}

// Counts within one subject, unlike ProximoCodigoPermissao, so two subjects may both have an item
// numbered 1. The subject is folded the same way as InserePermissao stores it.
int ProximoCodigoItemPersonalizado(const QString& sujeito)
{
    return Valor("select max(PECODIGO) from AUGC71PE where PEID = 'P' and PEUSUARIO = :SUJEITO",
                 {{"SUJEITO", sujeito.trimmed().toUpper()}})
               .toInt() + 1;
}

int CodigoPermissaoPreco()
{
    const int maior = Valor("select max(PECODIGO) from AUGC71PE").toInt();
    return maior > 0 ? maior : 1;
}

// Takes a row whose number is already set; AdicionaPermissao chooses one first. Failures, the
// range check included, are reported and returned as false instead of being thrown.
bool InserePermissao(LinhaPermissao l)
{
    TraceScope t("[InserePermissao]");
    try {
        // the number is a SMALLINT: past its limit the row is not added
        if (l.PECODIGO < 1 || l.PECODIGO > 32767)
            throw db::EDatabaseError(QString("Número da permissão fora do limite (1 a 32767): %1").arg(l.PECODIGO));
        // Keeps null and empty apart: a null QString is stored as SQL NULL, an empty one as an
        // empty string. PEINDICE follows the same idea, with an unset value stored as NULL.
        auto texto = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
        Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PEPERMISSAO, PENOMECAMPO, PENOMEOBJETO, PETIPO,"
                " PEINDICE, PENOMEPAI, PENATIVO, PELINHAEXECUCAO, PELOGIN, PECAMINHOCONFIGURACAO, PECAMINHOMORREL,"
                " PECAMINHOACINF) values (:PECODIGO, :PEID, :PEUSUARIO, :PEPERMISSAO, :PENOMECAMPO, :PENOMEOBJETO,"
                " :PETIPO, :PEINDICE, :PENOMEPAI, :PENATIVO, :PELINHAEXECUCAO, :PELOGIN, :PECAMINHOCONFIGURACAO,"
                " :PECAMINHOMORREL, :PECAMINHOACINF)",
                {{"PECODIGO", l.PECODIGO}, {"PEID", l.PEID.toUpper()}, {"PEUSUARIO", l.PEUSUARIO.trimmed().toUpper()},
                 {"PEPERMISSAO", texto(l.PEPERMISSAO)}, {"PENOMECAMPO", texto(l.PENOMECAMPO)},
                 {"PENOMEOBJETO", texto(l.PENOMEOBJETO)}, {"PETIPO", texto(l.PETIPO)},
                 {"PEINDICE", l.PEINDICE ? QVariant(*l.PEINDICE) : QVariant()}, {"PENOMEPAI", texto(l.PENOMEPAI)},
                 {"PENATIVO", texto(l.PENATIVO)}, {"PELINHAEXECUCAO", texto(l.PELINHAEXECUCAO)},
                 {"PELOGIN", texto(l.PELOGIN)}, {"PECAMINHOCONFIGURACAO", texto(l.PECAMINHOCONFIGURACAO)},
                 {"PECAMINHOMORREL", texto(l.PECAMINHOMORREL)}, {"PECAMINHOACINF", texto(l.PECAMINHOACINF)}});
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InserePermissao", e, l.PEID + "/" + l.PEUSUARIO + "/" + l.PENOMEOBJETO);
        // Tests dmGlobal directly because Dm() would throw again from inside this handler when the
        // data module is what was missing. The rollback clears the failed insert from the shared
        // transaction.
        if (dmGlobal && dmGlobal->IBTransaction1.InTransaction())
            dmGlobal->IBTransaction1.RollbackRetaining();
        return false;
    }
}

// Chooses the number by kind and hands the row to InserePermissao, overwriting any PECODIGO the
// caller set. A failed lookup is reported and returns false before anything is inserted.
bool AdicionaPermissao(LinhaPermissao l)
{
    try {
        const QString tipo = l.PEID.toUpper();
        if (tipo == "F") {
            // The object name carries the branch code after its first six characters: for
            // "FILIAL03", mid(6) gives "03", which is then looked up for its position.
            l.PECODIGO = CodigoPermissaoFilial(l.PENOMEOBJETO.mid(6));
        } else if (tipo == "V") {
            l.PECODIGO = CodigoPermissaoPreco();
        } else if (tipo == "P" && l.PENATIVO == "N") {
            l.PECODIGO = ProximoCodigoItemPersonalizado(l.PEUSUARIO);
            // An unnamed item takes its name from its own number, so the fourth item of a subject
            // becomes "miPersonal4". A name that was given is kept.
            if (l.PENOMEOBJETO.trimmed().isEmpty())
                l.PENOMEOBJETO = "miPersonal" + QString::number(l.PECODIGO);
        } else {
            l.PECODIGO = ProximoCodigoPermissao(tipo);
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AdicionaPermissao", e);
        return false;
    }
    return InserePermissao(std::move(l));
}

// Decides whose rows apply to the user. In mode "G" a logged-in user with a group gets the group's
// name. Otherwise an "H" row named PERFILHERANCA may point to another profile in PENOMECAMPO, and
// without one the user's own name is the subject.
QString SujeitoPermissaoMenu(const QString& usuario)
{
    if (!IbUserGroup.trimmed().isEmpty() && Dm().ParamEmpresa("UGPERMISSAOMENU") == "G")
        return IbUserGroup.trimmed();
    const QString herdado = Valor("select PENOMECAMPO from AUGC71PE where PEUSUARIO = :USUARIO"
                                  " and PENOMEOBJETO = 'PERFILHERANCA' and PEID = 'H'",
                                  {{"USUARIO", usuario.trimmed().toUpper()}})
                                .toString()
                                .trimmed();
    // Inheritance goes one step: the profile found is returned as it is, and its own PERFILHERANCA
    // row, if there is one, is not followed.
    return herdado.isEmpty() ? usuario.trimmed().toUpper() : herdado.toUpper();
}

// Uses the group rule of SujeitoPermissaoMenu without its inherited profile. It tests dmGlobal
// itself, so without a data module it gives the user name where the other one would throw.
QString SujeitoPermissaoFilial()
{
    if (!IbUserGroup.trimmed().isEmpty() && dmGlobal && dmGlobal->ParamEmpresa("UGPERMISSAOMENU") == "G")
        return IbUserGroup.trimmed();
    return IbUserName;
}

// ---------------------------------------------------------------- the user table

const QStringList& ColunasLiberacaoUsuario()
{
    // ColunaLiberacaoValida accepts exactly these names, so a new release column of the user table
    // must be added here before UsuarioLibera or the password functions can read it.
    static const QStringList colunas{"USERLIBERADESCONTO", "USERLIBERACP", "USERLIBERACR", "USERLIBERALIMCREDITO",
                                     "USERVISUALIZADASHBORD", "NFBLOQUEIAEMISSAOCONF", "PVLIBERACLICRED",
                                     "USERLIBERANFCEPENDENTE", "USERLIBERAVALORFAIXA"};
    return colunas;
}

// Answers true just for a stored "S". A missing user, a NULL, an unknown column and a database
// failure all give false, so a problem refuses the release.
bool UsuarioLibera(const QString& usuario, const QString& coluna)
{
    try {
        ColunaLiberacaoValida(coluna);
        return Valor("select " + coluna.toUpper() + " from AUGC01USER where USERNOME = :USUARIO",
                     {{"USUARIO", usuario.trimmed().toUpper()}})
                   .toString() == "S";
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UsuarioLibera", e);
        return false;
    }
}

// Returns the user's number after making sure the row exists with the given group, or 0 when the
// work failed. An existing row has its group replaced, even by an empty one.
int GaranteUsuarioTabela(const QString& usuario, const QString& grupo)
{
    const QString nome = usuario.trimmed().toUpper();
    try {
        const QVariant codigo = Valor("select USERCODIGO from AUGC01USER where USERNOME = :USUARIO", {{"USUARIO", nome}});
        if (!codigo.isNull()) {
            Executa("update AUGC01USER set USERGRUPO = :GRUPO where USERCODIGO = :CODIGO",
                    {{"GRUPO", grupo.trimmed()}, {"CODIGO", codigo}});
            return codigo.toInt();
        }
        // The next number is one above the highest in use, so an empty table starts at 1.
        const int novo = Valor("select max(USERCODIGO) from AUGC01USER").toInt() + 1;
        Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERGRUPO) values (:CODIGO, :USUARIO, :GRUPO)",
                {{"CODIGO", novo}, {"USUARIO", nome}, {"GRUPO", grupo.trimmed()}});
        return novo;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GaranteUsuarioTabela", e, nome);
        return 0;
    }
}

// The first hash checks the password exactly as typed; the second is of the case-folded text and
// lets SenhaLiberacaoEmUso find passwords that differ only in case. The ';' between them is what
// the section() calls split on, so the order must stay.
QString ResumoSenhaLiberacao(const QString& senha)
{
    return os::HashPassword(senha) + ';' + os::HashPassword(Dobrada(senha));
}

// An empty password or an empty record never matches, so a user without a release password cannot
// release by leaving the field blank. The first section tells a hashed record from one still in
// clear text, which is compared whole.
bool ConfereSenhaLiberacao(const QString& senha, const QString& gravada)
{
    if (senha.isEmpty() || gravada.trimmed().isEmpty())
        return false;
    const QString exata = gravada.section(';', 0, 0);
    return os::IsPasswordHash(exata) ? os::VerifyPassword(senha, exata) : ConfereClara(senha, gravada);
}

// Tells whether another user already has this password, ignoring case, because
// UsuarioDaSenhaLiberacao identifies a user by the password alone. With "Abc9" stored, "aBC9"
// counts as in use. The named user is left out so that the same password can be saved again.
bool SenhaLiberacaoEmUso(const QString& senha, const QString& usuarioExceto)
{
    auto q = Consulta("select USERSENHA1 from AUGC01USER where coalesce(USERSENHA1, '') <> ''"
                      " and upper(trim(USERNOME)) <> :EXCETO",
                      {{"EXCETO", usuarioExceto.trimmed().toUpper()}});
    q->Open();
    bool emUso = false;
    // Each stored hash has to be verified on its own, since it cannot be looked up by value, so
    // the loop ends at the first match.
    for (; !q->Eof() && !emUso; q->Next()) {
        const QString gravada = q->Fields(0).AsString();
        // An older clear-text record has no valid hash in its second section, so both sides are
        // folded and compared as text.
        const QString dobrada = gravada.section(';', 1, 1);
        emUso = os::IsPasswordHash(dobrada) ? os::VerifyPassword(Dobrada(senha), dobrada)
                                            : ConfereClara(Dobrada(senha), Dobrada(gravada));
    }
    q->Close();
    return emUso;
}

// An empty password removes the stored one by writing NULL, and skips the in-use check.
void GravaSenhaLiberacao(const QString& usuario, const QString& senha)
{
    TraceScope t("[GravaSenhaLiberacao]");
    const QString nome = usuario.trimmed().toUpper();
    // The second argument ends the operation after the message, so nothing below runs and the
    // stored password is untouched.
    if (!senha.isEmpty() && SenhaLiberacaoEmUso(senha, nome))
        MostraAviso(QStringLiteral("Esta senha não pode ser usada."), true);
    // The update below would change no row for a user missing from the table, so the row is
    // created first, with an empty group.
    if (Valor("select count(*) from AUGC01USER where USERNOME = :USUARIO", {{"USUARIO", nome}}).toInt() == 0)
        GaranteUsuarioTabela(nome, QString());
    Executa("update AUGC01USER set USERSENHA1 = :SENHA where USERNOME = :USUARIO",
            {{"SENHA", senha.isEmpty() ? QVariant() : QVariant(ResumoSenhaLiberacao(senha))}, {"USUARIO", nome}});
    t(senha.isEmpty() ? QStringLiteral("Senha de liberação removida: ") + nome
                      : QStringLiteral("Senha de liberação gravada: ") + nome);
}

// Releases when the user has "S" in the column and the password matches. The column is validated
// before it enters the SQL text, and a failure of any kind answers false.
bool LiberaComSenha(const QString& usuario, const QString& senha, const QString& coluna)
{
    try {
        ColunaLiberacaoValida(coluna);
        auto q = Consulta("select " + coluna.toUpper() + ", USERSENHA1 from AUGC01USER where USERNOME = :USUARIO",
                          {{"USUARIO", usuario.trimmed().toUpper()}});
        q->Open();
        // A missing user gives a false flag and an empty record, the same answer as a wrong
        // password. Both fields are copied before the query closes.
        const bool flag = !q->IsEmpty() && q->Fields(0).AsString() == "S";
        const QString gravada = q->IsEmpty() ? QString() : q->Fields(1).AsString();
        q->Close();
        if (!flag || !ConfereSenhaLiberacao(senha, gravada))
            return false;
        // Runs after the match and after the query is closed, since it may write and commit on the
        // same transaction.
        SubstituiSenhaClara(usuario.trimmed().toUpper(), senha, gravada);
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("LiberaComSenha", e);
        return false;
    }
}

// Finds who a password belongs to when no user name was typed, among users with "S" in the column
// and a stored password. An empty result means no match or a reported failure.
QString UsuarioDaSenhaLiberacao(const QString& senha, const QString& coluna)
{
    try {
        ColunaLiberacaoValida(coluna);
        auto q = Consulta("select USERNOME, USERSENHA1 from AUGC01USER where " + coluna.toUpper() +
                          " = 'S' and coalesce(USERSENHA1, '') <> '' order by USERCODIGO");
        q->Open();
        QString usuario, gravada;
        // Rows come in USERCODIGO order, so if two users share a password the lower number is
        // returned. The record is copied along with the name because the loop still advances once
        // after a match.
        for (; !q->Eof() && usuario.isEmpty(); q->Next())
            if (ConfereSenhaLiberacao(senha, q->Fields(1).AsString())) {
                usuario = q->Fields(0).AsString().trimmed();
                gravada = q->Fields(1).AsString();
            }
        q->Close();
        if (!usuario.isEmpty())
            SubstituiSenhaClara(usuario, senha, gravada);
        return usuario;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("UsuarioDaSenhaLiberacao", e);
        return {};
    }
}

// ---------------------------------------------------------------- users and groups

QString CriticaNomeUsuario(const QString& nome) { return CriticaNome(nome, false, 20); }
// Both wrappers return an empty string for an accepted name, and the callers show any other text
// as the error.
QString CriticaNomeGrupo(const QString& nome) { return CriticaNome(nome, true, 30); }

// RDB$ADMIN is Firebird's own administrative role; leaving it out keeps it from being listed as a
// group and from being revoked when a user changes group.
QStringList GruposBanco()
{
    auto q = Consulta("select rdb$role_name from rdb$roles where rdb$role_name <> 'RDB$ADMIN' order by 1");
    q->Open();
    QStringList grupos;
    for (; !q->Eof(); q->Next())
        grupos << q->Fields(0).AsString().trimmed();
    q->Close();
    return grupos;
}

// Trims but does not change case, so callers upper-case the name first: "vendas" is not found when
// the role is VENDAS.
bool GrupoExiste(const QString& nome) { return GruposBanco().contains(nome.trimmed()); }

void CriarGrupo(const QString& nome)
{
    TraceScope t("[CriarGrupo]");
    const QString g = nome.trimmed().toUpper();
    if (const QString critica = CriticaNomeGrupo(g); !critica.isEmpty())
        MostraErro(critica);
    if (GrupoExiste(g))
        MostraErro(QStringLiteral("Este grupo já existe. Operação abortada."));
    // The role must be created and committed before the basic rights: SetaPermissoesBasicas looks
    // the name up among the roles and would otherwise grant to a user of that name.
    Executa("CREATE ROLE " + Identificador(g));
    SetaPermissoesBasicas(g);
}

void ExcluirGrupo(const QString& nome)
{
    TraceScope t("[ExcluirGrupo]");
    const QString g = nome.trimmed().toUpper();
    // An empty name is refused before the lookup. The steps below count on MostraErro not
    // returning.
    if (g.isEmpty() || !GrupoExiste(g))
        MostraErro(QStringLiteral("Não existe grupo para excluir. Operação abortada."));
    // the members keep no group: at the server (middle name, where there is one) and in the user table
    if (UsuariosNoServidor()) {
        // Trouble with the accounts is reported and does not stop the removal: the user table is
        // still cleared and the role dropped.
        try {
            db::Services& s = Seguranca();
            // The loop variable is a copy, so changing the middle name affects what is sent to
            // ModifyUser and not the list being walked. A single space counts as no group, as
            // readers trim it.
            for (db::UserInfo u : s.ListUsers())
                if (u.MiddleName.trimmed() == g) {
                    u.MiddleName = " ";
                    s.ModifyUser(u);
                }
        } catch (const std::exception& e) {
            TratarExcecaoBanco("ExcluirGrupo", e, "Usuários do grupo " + g);
        }
    }
    // Cleared before the role is dropped, so the table does not keep naming a group that has gone.
    Executa("update AUGC01USER set USERGRUPO = '' where USERGRUPO = :GRUPO", {{"GRUPO", g}});
    Executa("DROP ROLE " + Identificador(g));
}

bool UsuariosNoServidor()
{
    // the security service is the server's: "server:path" names one, a bare path opens the file here
    return IbServerName.contains(':');
}

// One text for the places that need it: Seguranca and ExcluirUsuario show it as the error when
// there is no server.
QString AvisoUsuariosSemServidor()
{
    return QStringLiteral("Este banco de dados foi aberto sem servidor (como o banco de demonstração) e por isso não "
                          "tem cadastro de usuários: os usuários são cadastrados no servidor de banco de dados. Para "
                          "adicionar, alterar ou excluir usuários, abra o banco da empresa pelo servidor "
                          "(servidor:caminho do banco).");
}

// Gives an empty list for a database without a server, where Seguranca would raise an error;
// callers can therefore list without testing first.
QList<db::UserInfo> ListarUsuarios()
{
    if (!UsuariosNoServidor())
        return {};
    return Seguranca().ListUsers();
}

// The name and group are checked before the account is created, so a refused one leaves nothing at
// the server. The account comes first, then its role and table row, then the basic rights;
// MiddleName carries the group throughout.
void AdicionarUsuario(const db::UserInfo& usuario, const QString& senha)
{
    TraceScope t("[AdicionarUsuario]");
    if (const QString critica = CriticaNomeUsuario(usuario.UserName); !critica.isEmpty())
        MostraErro(critica);
    db::UserInfo u = usuario;
    u.UserName = u.UserName.trimmed().toUpper();
    u.MiddleName = u.MiddleName.trimmed().toUpper();
    if (!u.MiddleName.isEmpty() && !GrupoExiste(u.MiddleName))
        MostraErro(QStringLiteral("Grupo inexistente: ") + u.MiddleName + QStringLiteral(". Operação abortada."));
    Seguranca().AddUser(u, senha);
    DefinirGrupoUsuarioBanco(u.UserName, u.MiddleName);
    SetaPermissoesBasicas(u.UserName);
}

// Of the name rules only the empty case is tested, so an account with a name AdicionarUsuario
// would refuse can still be edited. The basic rights are not granted again; the group is, even
// when unchanged.
void AlterarUsuario(const db::UserInfo& usuario, const QString& senha)
{
    TraceScope t("[AlterarUsuario]");
    db::UserInfo u = usuario;
    u.UserName = u.UserName.trimmed().toUpper();
    u.MiddleName = u.MiddleName.trimmed().toUpper();
    if (u.UserName.isEmpty())
        MostraErro(QStringLiteral("Informe o nome do usuário"));
    if (!u.MiddleName.isEmpty() && !GrupoExiste(u.MiddleName))
        MostraErro(QStringLiteral("Grupo inexistente: ") + u.MiddleName + QStringLiteral(". Operação abortada."));
    Seguranca().ModifyUser(u, senha);
    DefinirGrupoUsuarioBanco(u.UserName, u.MiddleName);
}

void ExcluirUsuario(const QString& nome)
{
    TraceScope t("[ExcluirUsuario]");
    const QString n = nome.trimmed().toUpper();
    if (reservados.contains(n))
        MostraErro(QStringLiteral("Você não pode excluir este usuário"));
    // Stops before RetiraPrivilegiosUsuario, which simply returns for an empty name and would let
    // the call reach DeleteUser.
    if (n.isEmpty())
        MostraErro(QStringLiteral("Informe o nome do usuário"));
    if (!UsuariosNoServidor())
        MostraErro(AvisoUsuariosSemServidor());   // before its rights are taken back
    // Rights go before the account. If the deletion then fails, the account remains without the
    // rights revoked here.
    RetiraPrivilegiosUsuario(n);
    Seguranca().DeleteUser(n);
}

void DefinirGrupoUsuario(const QString& usuario, const QString& grupo)
{
    TraceScope t("[DefinirGrupoUsuario]");
    const QString n = usuario.trimmed().toUpper();
    const QString g = grupo.trimmed().toUpper();
    // ConcedeGrupoUsuario repeats this test, but by then the account's middle name would already
    // have been changed at the server.
    if (!g.isEmpty() && !GrupoExiste(g))
        MostraErro(QStringLiteral("Grupo inexistente: ") + g + QStringLiteral(". Operação abortada."));
    if (UsuariosNoServidor()) {   // the account's middle name, where the server keeps accounts
        db::Services& s = Seguranca();
        // Looks for the account to pass its other fields back unchanged; if the server has none by
        // that name, just the database side is updated.
        for (db::UserInfo u : s.ListUsers())
            if (u.UserName.trimmed().toUpper() == n) {
                u.MiddleName = g.isEmpty() ? QStringLiteral(" ") : g;
                s.ModifyUser(u);
            }
    }
    DefinirGrupoUsuarioBanco(n, g);
}

// ---------------------------------------------------------------- table rights

void SetaPermissoesBasicas(const QString& nome)
{
    TraceScope t("[SetaPermissoesBasicas]");
    const QString n = nome.trimmed().toUpper();
    if (n.isEmpty())
        return;
    // The same routine serves both kinds of name: one found among the roles is granted as a role,
    // any other as a user.
    const QString para = (GrupoExiste(n) ? QStringLiteral("ROLE ") : QStringLiteral("USER ")) + Identificador(n);
    // Revoke and grant go in one script, in that order; reversed, the revoke would take away what
    // was just granted. The commit after each object keeps the work done so far if a later one
    // fails.
    auto concede = [&](const QString& objeto, const QString& direitos) {
        const QString o = Identificador(objeto);
        Dm().ExecutaScriptSQL("REVOKE ALL ON " + o + " FROM " + para + ";\nGRANT " + direitos + " ON " + o +
                              " TO " + para + ";");
        CommitRetem();
    };
    // The permission and user tables are written by the administrator only; a common user reads them.
    struct Basica { const char* tabela; const char* direitos; };
    // Columns are the table and the rights exactly as they go into the GRANT. Changing a row takes
    // effect the next time the routine runs for a given user or group.
    static const Basica basicas[] = {
        {"ARQLOG", "REFERENCES, SELECT, INSERT"},   // the log is added to, never rewritten
        {"AUGC01", "REFERENCES, SELECT, UPDATE"},
        {"AUGC01USER", "REFERENCES, SELECT"},
        {"EA", "REFERENCES, SELECT, UPDATE"},
        {"EALOGPARAMS", "ALL"},
        {"AUGC71PE", "REFERENCES, SELECT"},
    };
    // a table this database lacks is passed over, not reported
    const QStringList relacoes = Nomes("select rdb$relation_name from rdb$relations");
    for (const Basica& b : basicas)
        if (relacoes.contains(b.tabela))
            concede(b.tabela, b.direitos);
    // read-only for everyone: on older servers a grant of ALL here let any user rewrite the system tables
    for (const QString& tabela : Nomes("select rdb$relation_name from rdb$relations"
                                       " where rdb$relation_name starting with 'RDB$' order by 1"))
        concede(tabela, "SELECT");
    for (const QString& procedimento : ProcedimentosBanco()) {
        const QString o = "PROCEDURE " + Identificador(procedimento);
        Dm().ExecutaScriptSQL("REVOKE EXECUTE ON " + o + " FROM " + para + ";\nGRANT EXECUTE ON " + o + " TO " + para + ";");
        CommitRetem();
    }
}

// Takes back what the database holds for the user, from two sources: the rows of
// rdb$user_privileges and a fixed list of tables and procedures. The user's account itself is left
// to ExcluirUsuario.
void RetiraPrivilegiosUsuario(const QString& nome)
{
    TraceScope t("[RetiraPrivilegiosUsuario]");
    const QString n = nome.trimmed().toUpper();
    if (n.isEmpty())
        return;
    const QString de = " FROM USER " + Identificador(n);
    // Firebird 3's system tables are read-only: each right and role the rows hold is revoked instead
    auto q = Consulta("select distinct rdb$relation_name, rdb$object_type from rdb$user_privileges"
                      " where rdb$user = :USUARIO and rdb$user_type = 8",
                      {{"USUARIO", n}});
    q->Open();
    // The statements are collected first and run after the query closes, because each one commits
    // and changes the very rows being read.
    QStringList revogacoes;
    for (; !q->Eof(); q->Next()) {
        const QString objeto = Identificador(q->Fields(0).AsString().trimmed());
        // The object type picks the syntax: 13 is a role, revoked by name without ON; 5 is a
        // procedure; 0 is a table or view. Rows of other types are passed over.
        switch (q->Fields(1).AsInteger()) {
        case 13: revogacoes << "REVOKE " + objeto + de; break;
        case 5: revogacoes << "REVOKE EXECUTE ON PROCEDURE " + objeto + de; break;
        case 0: revogacoes << "REVOKE ALL ON " + objeto + de; break;
        default: break;
        }
    }
    q->Close();
    for (const char* tabela : {"ARQLOG", "AUGC01", "EA", "AUGC71PE"})
        revogacoes << "REVOKE ALL ON " + Identificador(tabela) + de;
    for (const QString& procedimento : ProcedimentosBanco())
        revogacoes << "REVOKE EXECUTE ON PROCEDURE " + Identificador(procedimento) + de;
    // The fixed lists can repeat statements already built from the rows, such as the one for
    // ARQLOG; the texts are then identical and one is kept.
    revogacoes.removeDuplicates();
    for (const QString& r : revogacoes)
        ScriptComita(r);
}

// Turns a privilege letter into its text for display. An unknown letter comes back trimmed, and
// the match is case-sensitive, so "i" stays "i".
QString DescricaoPermissao(const QString& letra)
{
    struct Texto { const char* letra; const char* texto; };
    static const Texto textos[] = {{"I", "Inserção"}, {"U", "Alteração"}, {"D", "Exclusão"},
                                   {"S", "Visualização"}, {"R", "Referenciar"}, {"X", "Execução"}};
    const QString l = letra.trimmed();
    for (const Texto& t : textos)
        if (l == QLatin1String(t.letra))
            return QString::fromUtf8(t.texto);
    return l;
}

// ---------------------------------------------------------------- table rights by module

namespace {

// Catalogue names are upper-cased to match the names read from rdb$relations, which are compared
// with them as text.
QString NomeTabela(const char* tabela) { return QString::fromLatin1(tabela).toUpper(); }

// The tables and views of the database, read once per run.
QStringList RelacoesBanco()
{
    return Nomes("select rdb$relation_name from rdb$relations order by 1");
}

// The catalogue tables of the modules; a cheque table goes with either accounts module.
QStringList TabelasDosModulos(const QList<TSistemas>& modulos)
{
    // With CPagar alone in the list, the CCheque tables are included too. With both accounts
    // modules they still appear once, since each catalogue entry is tested a single time.
    const bool cheque = modulos.contains(TSistemas::CPagar) || modulos.contains(TSistemas::CReceber);
    QStringList tabelas;
    for (const TEstruturaBancoDados& e : sTabelas)
        if (modulos.contains(e.sistema) || (cheque && e.sistema == TSistemas::CCheque))
            tabelas << NomeTabela(e.tabela);
    return tabelas;
}

// A statement whose failure is passed over without a word (the user page's scripts).
void ExecutaIgnorando(const QString& sql)
{
    try {
        // Unlike Executa this does not commit on success; the callers do that with CommitRetem
        // after a group of statements.
        auto q = Consulta(sql);
        q->ExecSQL();
    } catch (const std::exception&) {
        if (Dm().IBTransaction1.InTransaction())
            Dm().IBTransaction1.RollbackRetaining();
    }
}

// A statement whose failure is reported to the error log; the caller goes on.
void ExecutaRelatando(const QString& rotina, const QString& sql)
{
    // Executa commits each success, so when a later statement fails the rollback does not reach
    // the earlier ones.
    try {
        Executa(sql);
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, sql);
        if (Dm().IBTransaction1.InTransaction())
            Dm().IBTransaction1.RollbackRetaining();
    }
}

} // namespace

// Builds the list for a GRANT. It starts with "references" so that each right can add its own
// comma: view and change give "references, select, update", and no flag at all still gives
// "references".
QString ListaDireitosGrupo(const LinhaDireitosGrupo& l)
{
    QString d = "references";
    if (l.visualizacao) d += ", select";
    if (l.insercao) d += ", insert";
    if (l.alteracao) d += ", update";
    if (l.exclusao) d += ", delete";
    return d;
}

namespace {

void DireitosDaLinha(const QString& para, const QString& tabela, const LinhaDireitosGrupo& l)
{
    const QString t = Identificador(tabela);
    // The revoke runs for any row, so clearing all the boxes of a table removes its rights. A box
    // that is cleared would otherwise keep the right granted before.
    ExecutaRelatando("GravaDireitosGrupo", "REVOKE ALL ON " + t + " FROM " + para);
    // The schema rule may cut the list for certain tables. The empty test avoids a GRANT without
    // rights, and AlgumDireito is needed because the list holds "references" even with no flag
    // set.
    const QString direitos = schema::DireitosConcedidos(tabela, ListaDireitosGrupo(l));
    if (l.AlgumDireito() && !direitos.isEmpty())
        ExecutaRelatando("GravaDireitosGrupo", "GRANT " + direitos + " ON " + t + " TO " + para);
}

} // namespace

// Same scheme as ListaDireitosGrupo for the flags of the user page: viewing and inserting give
// "references, select, insert".
QString ListaDireitosUsuario(const DireitosAcesso& d)
{
    QString lista = "references";
    if (d.visualizar) lista += ", select";
    if (d.deletar) lista += ", delete";
    if (d.inserir) lista += ", insert";
    if (d.alterar) lista += ", update";
    return lista;
}

// A blank name answers false without a query. The name is upper-cased, so a table created with a
// quoted lower-case name is not found.
bool TabelaExiste(const QString& tabela)
{
    return !tabela.trimmed().isEmpty() &&
           Valor("select count(*) from rdb$relations where rdb$relation_name = :TABELA",
                 {{"TABELA", tabela.trimmed().toUpper()}}).toInt() > 0;
}

// Grants in stages: the log and base tables, the views and procedures, the single table if one was
// given, then the tables of the chosen modules. Names missing from the database are skipped for
// views, the single table and module tables.
void ConcedeDireitosUsuario(const QString& usuario, const DireitosAcesso& d, const QList<TSistemas>& modulos,
                            const QString& tabelaIndividual)
{
    TraceScope t("[ConcedeDireitosUsuario]");
    const QString para = " TO USER " + Identificador(usuario.trimmed().toUpper());
    const QString lista = ListaDireitosUsuario(d);
    // on the log and permission tables only what a common login may hold
    auto concede = [&](const QString& tabela, const QString& direitos) {
        const QString cabem = schema::DireitosConcedidos(tabela, direitos);
        if (!cabem.isEmpty())
            ExecutaIgnorando("GRANT " + cabem + " ON " + Identificador(tabela) + para);
    };
    // These are the rights asked for; concede passes them through schema::DireitosConcedidos, so
    // what is granted can be less than the text here.
    concede("ARQLOG", "REFERENCES, SELECT, UPDATE, INSERT, DELETE");
    for (const char* tabela : {"AUGC01", "EA", "AUGC71PE"})
        concede(tabela, "REFERENCES, SELECT, UPDATE");
    CommitRetem();
    const QStringList relacoes = RelacoesBanco();
    for (const char* visao : {"V_CXRECMEDATRASO", "V_CXPAGMEDATRASO", "V_CXMENSAL"})
        if (relacoes.contains(visao))
            ExecutaIgnorando("GRANT ALL ON " + Identificador(visao) + para);
    for (const QString& procedimento : ProcedimentosBanco())
        ExecutaIgnorando("GRANT EXECUTE ON PROCEDURE " + Identificador(procedimento) + para);
    CommitRetem();
    const QString individual = tabelaIndividual.trimmed().toUpper();
    if (!individual.isEmpty() && relacoes.contains(individual)) {
        // The single table has its rights replaced, so unticking a flag takes effect. The module
        // tables below are only added to; RetiraDireitosUsuario is what takes those back.
        ExecutaIgnorando("REVOKE ALL ON " + Identificador(individual) + " FROM USER " + Identificador(usuario.trimmed().toUpper()));
        concede(individual, lista);
        CommitRetem();
    }
    for (const QString& tabela : TabelasDosModulos(modulos))
        if (relacoes.contains(tabela)) {
            concede(tabela, lista);
            CommitRetem();
        }
}

// Counterpart of ConcedeDireitosUsuario for the module tables and the single table. Rights on
// views, procedures and the base tables are not revoked unless those tables are among the ones
// chosen.
void RetiraDireitosUsuario(const QString& usuario, const QList<TSistemas>& modulos, const QString& tabelaIndividual)
{
    TraceScope t("[RetiraDireitosUsuario]");
    const QString de = " FROM USER " + Identificador(usuario.trimmed().toUpper());
    const QStringList relacoes = RelacoesBanco();
    QStringList tabelas = TabelasDosModulos(modulos);
    if (!tabelaIndividual.trimmed().isEmpty())
        tabelas << tabelaIndividual.trimmed().toUpper();
    for (const QString& tabela : tabelas)
        if (relacoes.contains(tabela))
            ExecutaIgnorando("REVOKE ALL ON " + Identificador(tabela) + de);
    CommitRetem();
}

// Builds the grid rows first and then ticks them from the rights the role holds. Advanced mode has
// one row per table; the normal mode has one per module, ticked from that module's key table
// alone.
QList<LinhaDireitosGrupo> LinhasDireitosGrupo(const QString& grupo, bool avancado)
{
    TraceScope t("[LinhasDireitosGrupo]");
    QList<LinhaDireitosGrupo> linhas;
    if (avancado) {
        const QStringList tabelas = Nomes(
            "select rdb$relation_name from rdb$relations where rdb$relation_name not in"
            " ('EA', 'EALOGPARAMS', 'ARQLOG', 'AUGC01', 'AUGC71PE') and rdb$relation_name not starting with 'RDB$'"
            " and rdb$relation_name not starting with 'MON$' and rdb$relation_name not starting with 'SEC$'"
            " order by 1");
        // The list is cut at the maximum, keeping the first names in alphabetical order. Label and
        // table are the same text here, which is how GravaDireitosGrupo recognises a row that
        // names a table.
        for (const QString& tabela : tabelas.mid(0, MaximoTabelasModoAvancado))
            linhas.append({tabela, tabela});
    } else {
        for (TSistemas s : OrdemGradeGrupo)
            linhas.append({QString::fromUtf8(InfoSistema(s).linhaGrupo), QString::fromLatin1(InfoSistema(s).tabelaChave)});
    }
    auto q = Consulta("select rdb$relation_name, rdb$privilege from rdb$user_privileges"
                      " where rdb$user = :GRUPO and rdb$user_type = 13",
                      {{"GRUPO", grupo.trimmed().toUpper()}});
    q->Open();
    QHash<QString, QString> direitos;
    for (; !q->Eof(); q->Next())
        direitos[q->Fields(0).AsString().trimmed()] += q->Fields(1).AsString().trimmed();
    q->Close();
    for (LinhaDireitosGrupo& l : linhas) {
        // A row without a database table is looked up by its label. A table the role has no rights
        // on gives an empty string, and the four flags become false.
        const QString d = direitos.value(l.tabelaBanco.isEmpty() ? l.tabela : l.tabelaBanco);
        l.insercao = d.contains('I');
        l.alteracao = d.contains('U');
        l.exclusao = d.contains('D');
        l.visualizacao = d.contains('S');
    }
    return linhas;
}

// Writes the grid back to the role: module rows spread to the catalogue tables of their module,
// and rows naming a table are written directly. Each table is revoked and granted on its own, and
// a failing statement is reported while the rest go on.
void GravaDireitosGrupo(const QString& grupo, const QList<LinhaDireitosGrupo>& linhas, const std::function<void()>& passo)
{
    TraceScope t("[GravaDireitosGrupo]");
    const QString g = grupo.trimmed().toUpper();
    // EAbort ends the operation without a message of its own. It comes before any right is
    // touched.
    if (!GrupoExiste(g))
        throw db::EAbort();
    // Runs first because it resets the basic tables; a grid row for one of them is applied
    // afterwards and therefore decides.
    SetaPermissoesBasicas(g);
    const QString para = "ROLE " + Identificador(g);
    const QStringList relacoes = RelacoesBanco();
    for (const TEstruturaBancoDados& e : sTabelas) {
        // Called once per catalogue entry, whether or not its table is written, so a progress
        // display can count on the size of sTabelas. An empty function is allowed.
        if (passo)
            passo();
        const QString linha = QString::fromUtf8(InfoSistema(e.sistema).linhaGrupo);
        const QString tabela = NomeTabela(e.tabela);
        // The first row with the module's label is used and the search ends there, even when the
        // table is absent from this database. A module without a row in the grid keeps its tables
        // as they are.
        for (const LinhaDireitosGrupo& l : linhas)
            if (l.tabela == linha) {
                if (relacoes.contains(tabela))
                    DireitosDaLinha(para, tabela, l);
                break;
            }
    }
    // rows naming a table (advanced mode and typed rows); any other text is no table and writes nothing
    for (const LinhaDireitosGrupo& l : linhas)
        if (relacoes.contains(l.tabela.trimmed().toUpper()))
            DireitosDaLinha(para, l.tabela.trimmed().toUpper(), l);
}

// ---------------------------------------------------------------- the system account

void GravaSenhaSystemUser(const QString& senha)
{
    // The password is stored protected, and an empty one as an empty setting, without calling
    // Protect. CriarUsuarioSystemUser reads the empty setting as not configured.
    os::WriteSetting(chaveSenhaSystemUser, senha.isEmpty() ? QString() : os::Protect(senha));
}

// Creates the account if the server does not have it and then grants its rights. An abort is
// passed on to the caller; other failures are reported and shown, and the call returns normally.
void CriarUsuarioSystemUser()
{
    TraceScope t("[CriarUsuarioSystemUser]");
    const QString nome = QStringLiteral("SYSTEMUSER");
    if (!UsuariosNoServidor()) {
        // a database opened without a server has no accounts (nor the machine's engine one to write to)
        t(QStringLiteral("Banco sem servidor: a conta SYSTEMUSER não é criada"));
        return;
    }
    try {
        db::Services& s = Seguranca();
        // An existing account ends the routine here, so its password and rights are not touched on
        // later runs.
        for (const db::UserInfo& u : s.ListUsers())
            if (u.UserName.trimmed().toUpper() == nome)
                return;
        try {
            const QString protegida = os::ReadSettingString(chaveSenhaSystemUser);
            // Thrown into the handler just below, so a missing password is logged and shown like a
            // failed creation, and no account is added.
            if (protegida.trimmed().isEmpty())
                throw db::EDatabaseError(QStringLiteral("A senha do usuário SYSTEMUSER não está configurada nesta instalação."));
            s.AddUser({nome, nome, QString(), QString(), false}, os::Unprotect(protegida));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("CriarUsuarioSystemUser", e);
            MostraAviso(QStringLiteral("Falha ao criar usuário SYSTEMUSER") + "\n" + TraduzirExcecao(e));
            return;   // without the account its rights would name nobody
        }
        const QString para = "USER " + Identificador(nome);
        for (const QString& relacao : Nomes("select rdb$relation_name from rdb$relations order by 1")) {
            const QString o = Identificador(relacao);
            // Starts with full rights and is narrowed if the table is in the restricted list. A
            // new restricted table added to the schema is covered without a change here.
            QString direitos = QStringLiteral("all");
            for (const schema::TabelaRestrita& r : schema::TabelasRestritas())
                if (relacao.trimmed() == QLatin1String(r.tabela))
                    direitos = schema::DireitosRestritos(r);   // the logs and permissions are the administrator's
            Dm().ExecutaScriptSQL("Revoke ALL on " + o + " from " + para + ";\ngrant " + direitos + " on " + o + " to " + para + ";");
            CommitRetem();
        }
        for (const QString& procedimento : ProcedimentosBanco()) {
            const QString o = "PROCEDURE " + Identificador(procedimento);
            Dm().ExecutaScriptSQL("REVOKE EXECUTE ON " + o + " FROM " + para + ";\nGRANT EXECUTE ON " + o + " TO " + para + ";");
            CommitRetem();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CriarUsuarioSystemUser", e);
        MostraAviso(QStringLiteral("Falha ao criar systemuser. ") + "\n" + QStringLiteral("*Operação Cancelada!") + "\n" +
                    TraduzirExcecao(e));
    }
}
