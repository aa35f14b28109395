#pragma once
// A copy of the per-binary template (base schema, first connection, branch "01") for each test, in both
// dialects, with an engine on it whose trace and notices the test can read.
#include "EsquemaDeclarado.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/Esquema.h"
#include "support/TestDatabase.h"
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <QList>
#include <QString>

// Readable failures of comparisons with texts.
#include "support/TextoNoTeste.h"

namespace teste {

// The template file of a dialect, made once per binary.
QString Modelo(int dialeto);
// A database with the base alone, as an old installation had it before its first upgrade (the generators'
// grants given): built once per dialect, copied by each test.
QString BaseSo(int dialeto);
// The base alone brought through a station's first connection (the upgrade at connection, unforced), as an older
// installation that has just been upgraded has it: built once per build and dialect.
QString BaseSoAtualizada(int dialeto);
// The base alone brought through the chain's steps before `passo`, unforced, as an older installation's
// connections give them: built once per build and dialect, copied by each test that starts there.
QString BaseAntesDe(int dialeto, const QString& passo);
// The places of the chain BaseAntesDe takes, in the chain's order.
QStringList ParadasDaCadeia();
// The lines only one of two metadata listings has: "- " those of the first, "+ " those of the second.
QStringList Diferenca(const QStringList& a, const QStringList& b);

class BancoEsquema : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual int Dialeto() const { return GetParam(); }
    // Opens this test's own copy of a template file, with the session's two transactions.
    void AbrirCopia(const QString& modelo);
    // Closes this test's copy and opens a new copy of another template.
    void Reabrir(const QString& modelo);
    // This test's copy becomes one of the base alone brought through the chain's steps before `passo`.
    void CadeiaAntesDe(const QString& passo);
    // This test's copy becomes one of the database `preparar` leaves (it opens its own start and runs the steps on
    // it): made once per build and dialect under `nome`, and copied by every test that starts there.
    void FeitoUmaVez(const QString& nome, const std::function<void()>& preparar);
    // The table as a database made before the index catalogue came with every new one has it: without the
    // catalogue's indexes (which hold its columns against the drops and type changes of the older layouts).
    void SemCatalogoDeIndices(const QString& tabela);

    // A new engine on the open copy (a new snapshot), with notices and trace kept.
    schema::Esquema& Novo();
    schema::Esquema& e() { return *esquema; }

    // First column of the first row of a query, as text ("" when no row).
    QString Valor(const QString& sql);
    int Inteiro(const QString& sql) { return Valor(sql).toInt(); }
    // Every row of a query: columns joined by " ", rows by ", "; numbers with decimals shown with two
    // (so both dialects read alike), null as "-".
    QString Linhas(const QString& sql, const QString& entreLinhas = ", ");
    // The cells of every row: numbers with two decimals, dates as yyyy-MM-dd, null as given.
    QList<QStringList> Celulas(const QString& sql, const QString& nulo);
    // Everything the system tables say about the user's objects, one line per fact, sorted.
    QStringList Metadados();
    // The objects a schema has, one line each, sorted: columns (type, length, scale, NOT NULL), primary keys
    // (name, columns), indexes, triggers, procedures, generators, views and the rights on tables and procedures;
    // no descriptions, sources or domains.
    QStringList Objetos();
    // The same, with the columns already read (ColunasDoBanco) of the database as it is now.
    QStringList Objetos(const QMap<QString, ColunaBanco>& colunas);
    // The tables (and views) with their columns (type, length, scale, subtype, NOT NULL, domain, default), their
    // primary and unique keys (name, columns) and every right on them, each object by name with its form:
    // "COL|TABLE|COLUMN" -> "37|20|0|0|1|DOVALOR|0", "PK|TABLE" -> "NAME|A,B" (no name of its own: ""),
    // "UQ|TABLE|A,B" -> the name, "PRV|USER|S|TABLE|COLUMN" -> "".
    QMap<QString, QString> Catalogo();
    // What Metadados(), Objetos() and Catalogo() read of the template this copy was opened from: read once per
    // binary run on the first copy that asks, and given to every copy of that template after it. Only for a copy
    // the test has not changed yet (right after AbrirCopia or Reabrir).
    const QStringList& MetadadosDoModelo();
    const QStringList& ObjetosDoModelo();
    const QMap<QString, QString>& CatalogoDoModelo();

    std::unique_ptr<test::TestDatabase> copia;
    QString modeloAberto;     // the template this copy was made from
    db::Database* bancoPtr = nullptr;
    db::Database& banco() { return *bancoPtr; }
    std::unique_ptr<db::Transaction> principal, separada;
    std::unique_ptr<schema::Esquema> esquema;
    QStringList avisos, rastro;
    int empresasAbertas = 0;
};

} // namespace teste
