#pragma once
// The rows of a database file as a clerk's action left them, to hold a retried action to a clean run of it: every
// user table's rows as texts, the time of day left out of time stamps, and the keys that generators hand out mapped
// from one run to the other in the order they were drawn (the stamp triggers' columns, UGINSERIDO… and
// UGMODIFICADO…, are time stamps too).
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace test {

struct RetratoBanco {
    std::map<QString, QStringList> colunas;               // by table, in column order
    std::map<QString, std::vector<QStringList>> linhas;   // by table, the rows' values in column order
};

// Read on a connection of its own (committed rows only). Tables named in `fora` are left out.
RetratoBanco Retrata(const QString& arquivo, const QStringList& fora = {});

// What differs between a retried run and a clean one of the same action on the same start, table by table and
// column by column ("" when nothing does). A column named in `chaves` holds keys a generator hands out: the values
// each run added (those the start did not have, in any table) are paired in the order drawn, the same name in every
// table, so a row under another key than its header's shows as a difference.
QString DiferencaDeRetratos(const RetratoBanco& inicio, const RetratoBanco& repetida, const RetratoBanco& limpa,
                            const QStringList& chaves);

} // namespace test
