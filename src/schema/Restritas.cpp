// Brings the log and permission tables to the rights of Restritas.h, at each connection of the administrator.
#include "Restritas.h"
#include "Esquema.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <QRegularExpression>
#include <QStringList>
#include <QLatin1String>

namespace schema {

// Each rights string is used twice: PalavraDireito turns its letters into the words of a GRANT,
// and ProtegerTabelasRestritas searches it with position() in SQL. The names must stay in upper
// case, because that query compares them exactly with rdb$relation_name.
const std::vector<TabelaRestrita>& TabelasRestritas()
{
    static const std::vector<TabelaRestrita> tabelas{
        {"ARQLOG", "SIR"},
        {"ARQLOGEXCEPT", "SIR"},
        {"AUGC71PE", "SR"},
        {"AUGC01USER", "SR"},
    };
    return tabelas;
}

// An unknown letter gives an empty string, which ProtegerTabelasRestritas takes as a sign to skip
// the catalogue row.
static QString PalavraDireito(QChar letra)
{
    switch (letra.toLatin1()) {
    case 'S': return "SELECT";
    case 'I': return "INSERT";
    case 'U': return "UPDATE";
    case 'D': return "DELETE";
    case 'R': return "REFERENCES";
    default: return {};
    }
}

QString DireitosRestritos(const TabelaRestrita& t)
{
    QStringList palavras;
    for (QChar c : QString::fromLatin1(t.direitos))
        palavras << PalavraDireito(c);
    return palavras.join(", ");
}

// The words asked for are filtered one by one and keep their order: "SELECT, UPDATE" on AUGC71PE,
// whose letters are "SR", leaves "SELECT", while "ALL" becomes "SELECT, REFERENCES". The table
// name is matched without regard to case or outer blanks.
QString DireitosConcedidos(const QString& tabela, const QString& pedidos)
{
    for (const TabelaRestrita& t : TabelasRestritas()) {
        if (tabela.trimmed().compare(QLatin1String(t.tabela), Qt::CaseInsensitive) != 0)
            continue;
        if (pedidos.trimmed().compare("ALL", Qt::CaseInsensitive) == 0)
            return DireitosRestritos(t);
        QStringList permitidos;
        for (QChar c : QString::fromLatin1(t.direitos))
            permitidos << PalavraDireito(c);
        QStringList ficam;
        for (const QString& p : pedidos.split(',', Qt::SkipEmptyParts))
            if (permitidos.contains(p.trimmed(), Qt::CaseInsensitive))
                ficam << p.trimmed().toUpper();
        return ficam.join(", ");
    }
    return pedidos;
}

// Only replaces a value the caller already knows in clear, so it cannot be used to set anyone's password.
static const ProcedureDef SP_AUGC01USER_SENHA{"SP_AUGC01USER_SENHA", nullptr, R"(CREATE OR ALTER PROCEDURE SP_AUGC01USER_SENHA (
  USUARIO VARCHAR(70),
  ATUAL VARCHAR(200),
  RESUMO VARCHAR(200))
AS
BEGIN
  IF (COALESCE(ATUAL, '') <> '' AND COALESCE(RESUMO, '') <> '') THEN
    UPDATE AUGC01USER SET USERSENHA1 = :RESUMO
     WHERE USERNOME = :USUARIO AND USERSENHA1 = :ATUAL;
END)",
    ObjectGrants{{"GRANT SELECT, UPDATE ON AUGC01USER TO PROCEDURE SP_AUGC01USER_SENHA",
                  "GRANT EXECUTE ON PROCEDURE SP_AUGC01USER_SENHA TO PUBLIC"}},
    Creator{"ProtegerTabelasRestritas"}};

void Esquema::ProtegerTabelasRestritas()
{
    if (!UsuarioMestre())
        return;    // a common login could change none of it
    // Names read from the catalogue are joined into REVOKE and GRANT text, where parameters cannot
    // stand for identifiers. Only names that can be written without quotes pass; rows with others
    // are skipped.
    static const QRegularExpression identificador("^[A-Z][A-Z0-9_$]*$");
    const QString mestre = ctx_.UsuarioPrivilegiado.trimmed().toUpper();
    QStringList nomes, excessos;
    // Builds one condition per table, true for a privilege letter outside its string. For ARQLOG
    // with 'SIR', 'I' is at position 2 and is left alone, while 'U' gives 0 and the row is
    // selected.
    for (const TabelaRestrita& t : TabelasRestritas()) {
        nomes << QString("'%1'").arg(t.tabela);
        excessos << QString("(p.rdb$relation_name = '%1' and position(trim(p.rdb$privilege) in '%2') = 0)")
                        .arg(t.tabela, t.direitos);
    }
    db::Transaction t(ctx_.Database1);
    // With nowait, a lock held by another connection raises an error at once instead of stalling
    // this login; the catch below deals with it.
    t.Params = QStringList{"read_committed", "rec_version", "nowait"};
    // Statements are collected while the cursor is open and run only after it closes, since the
    // same query object executes them.
    QStringList revogar, conceder;
    bool criarProcedure = false;
    try {
        t.StartTransaction();
        db::Query q(ctx_.Database1, &t);
        // rights beyond a common login's held by users, roles or PUBLIC (procedures and triggers keep theirs)
        q.SetSQLText("select trim(p.rdb$relation_name), trim(p.rdb$user), p.rdb$user_type, trim(p.rdb$privilege),"
                     " trim(p.rdb$grantor) from rdb$user_privileges p"
                     " where p.rdb$object_type = 0 and p.rdb$user_type in (8, 13)"
                     " and p.rdb$user <> 'SYSDBA' and p.rdb$user <> :MESTRE and (" + excessos.join(" or ") + ")");
        q.ParamByName("MESTRE").SetValue(mestre);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString tabela = q.Fields(0).AsString(), quem = q.Fields(1).AsString();
            const QString direito = PalavraDireito(q.Fields(3).AsString().at(0));
            const QString concedente = q.Fields(4).AsString();
            if (direito.isEmpty() || !identificador.match(quem).hasMatch()
                || !identificador.match(concedente).hasMatch())
                continue;
            // User type 13 is a role and 8 a user, and PUBLIC takes neither word. GRANTED BY is
            // needed because a REVOKE withdraws only the named grantor's grant. A row may give
            // "REVOKE DELETE ON ARQLOG FROM ROLE VENDAS GRANTED BY SYSDBA".
            const QString de = quem == "PUBLIC" ? QString("PUBLIC")
                                                : (q.Fields(2).AsInteger() == 13 ? "ROLE " : "USER ") + quem;
            revogar << "REVOKE " + direito + " ON " + tabela + " FROM " + de + " GRANTED BY " + concedente;
        }
        q.Close();
        // Only tables that exist return a row, so no GRANT names a missing one. The 'U' right held
        // directly by the privileged user stands for the whole set: a count of 0 leads to GRANT
        // ALL.
        q.SetSQLText("select trim(r.rdb$relation_name),"
                     " (select count(*) from rdb$user_privileges p where p.rdb$relation_name = r.rdb$relation_name"
                     "   and p.rdb$user = :MESTRE and p.rdb$user_type = 8 and p.rdb$privilege = 'U'),"
                     " (select count(*) from rdb$procedures where rdb$procedure_name = 'SP_AUGC01USER_SENHA')"
                     " from rdb$relations r where r.rdb$relation_name in (" + nomes.join(", ") + ")");
        q.ParamByName("MESTRE").SetValue(mestre);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString tabela = q.Fields(0).AsString();
            // SYSDBA needs no grants of its own, so only another privileged user gets them.
            if (mestre != "SYSDBA" && identificador.match(mestre).hasMatch() && q.Fields(1).AsInteger() == 0)
                conceder << "GRANT ALL ON " + tabela + " TO USER " + mestre;
            if (tabela == "AUGC01USER" && q.Fields(2).AsInteger() == 0)
                criarProcedure = true;
        }
        q.Close();
        if (revogar.isEmpty() && conceder.isEmpty()) {
            t.Commit();
        } else {
            Rastro r(*this, "ProtegerTabelasRestritas");
            // the administrator's rights first, so that revoking PUBLIC's never leaves the tables unwritable
            for (const QString& s : conceder + revogar) {
                Log("ProtegerTabelasRestritas", s);
                q.SetSQLText(s);
                q.ExecSQL();
            }
            t.Commit();
        }
    } catch (const std::exception& e) {
        // A failing rollback is swallowed here so that the first error is the one reported.
        try {
            if (t.InTransaction())
                t.Rollback();
        } catch (...) {
        }
        // another station may be doing the same; what is still missing is done at the next connection
        TratarExcecaoBanco("ProtegerTabelasRestritas", &e);
        return;
    }
    // Reached only after a commit, as the catch returns; the procedure is created outside the
    // transaction above.
    if (criarProcedure)
        Criar(SP_AUGC01USER_SENHA);
}

} // namespace schema
