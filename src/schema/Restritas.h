#pragma once
// The log and permission tables. Every other table keeps the grants its definition gives; on these a login
// other than the administrator (SYSDBA or the installation's privileged user) may only read, and add rows
// to the logs. The one write a common user's own flow needs on AUGC01USER (replacing a release password
// still stored in clear by its hash) goes through SP_AUGC01USER_SENHA, granted to PUBLIC.
#include <QString>
#include <vector>

namespace schema {

struct TabelaRestrita {
    const char* tabela;
    const char* direitos;   // letters of RDB$USER_PRIVILEGES a common login may hold: S I R
};

const std::vector<TabelaRestrita>& TabelasRestritas();
// "SELECT, INSERT, REFERENCES" for "SIR".
QString DireitosRestritos(const TabelaRestrita& t);

// The rights of a GRANT ("ALL" or words such as "SELECT, UPDATE") cut to what a common login may hold on the
// table; other tables get them as asked. Empty when nothing of them is allowed.
QString DireitosConcedidos(const QString& tabela, const QString& pedidos);

inline constexpr const char* kProcedureSenhaLiberacao = "SP_AUGC01USER_SENHA";

} // namespace schema
