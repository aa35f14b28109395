/*
 * Fills a benchmark database by plain inserts and opens a further connection to it. The grids are
 * written once, under fixed codes; parents are then added one per call, each call in a transaction
 * of its own that is committed before it returns, so a connection opened later sees the rows. The
 * caller owns the price-row counter and passes the same one to each call on a database.
 */
#pragma once
// What the variant benchmarks share: a database with a 20-colour grid and a 50-size grid, parents that carry two
// remarks, three composition lines, two phase lines and two price rows, and a second attachment with the
// worker's transaction settings.
#include "ApoioBench.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QString>
#include <memory>

// Every colour with every size gives 20 x 50 = 1000 combinations.
constexpr int kCores = 20;
constexpr int kTamanhos = 50;

inline void PreparaGradesBench(db::Database& banco)
{
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    auto exec = [&](const QString& sql) {
        q.Close();
        q.SetSQLText(sql);
        q.ExecSQL();
    };
    exec("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    exec("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
    exec("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (1, 'CORES', 'CORES', 'S', 1, 1)");
    exec("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (2, 'TAM', 'TAMANHOS', 'S', 2, 2)");
    // Runs on across both grids: colours take items 1 to 20, sizes 21 to 70, so GRITCODIGO stays
    // unique.
    int item = 0;
    auto caracteristicas = [&](int tipo, int quantos) {
        for (int i = 1; i <= quantos; ++i) {
            // The type sets the thousands, which keeps the two ranges apart while a grid has fewer
            // than 1000 entries: colour 7 is 1007, size 50 is 2050.
            const int car = tipo * 1000 + i;
            exec(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO, CARORDEM) values (%1, '%2 %3', %2, '%3', %3)")
                     .arg(car)
                     .arg(tipo)
                     .arg(i));
            ++item;
            // %1 fills both the code and the order, so the first size has GRITORDEM 21, not 1.
            exec(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values (%1, %2, %3, 'S', %1)")
                     .arg(item)
                     .arg(tipo)
                     .arg(car));
        }
    };
    caracteristicas(1, kCores);
    caracteristicas(2, kTamanhos);
    tr.Commit();
}

// A parent product with its integration code and the rows a variant copies.
inline void PaiBench(db::Database& banco, const QString& codigo, const QString& integracao, int& sequenciaPreco)
{
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    auto exec = [&](const QString& sql) {
        q.Close();
        q.SetSQLText(sql);
        q.ExecSQL();
    };
    exec(QString("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PRCODIGOINTEGRACAO, PRATIVO) values ('%1', 'PAI', 'UN', '%2', 'S')")
             .arg(codigo, integracao));
    // The remark sequences leave a gap: 0 and 2, with no 1.
    for (int s : {0, 2})
        exec(QString("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', %1, '%2', 'OBS')").arg(s).arg(codigo));
    for (int s = 1; s <= 3; ++s)
        exec(QString("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('%1', %2, 'X')").arg(codigo).arg(s));
    for (int s = 1; s <= 2; ++s)
        exec(QString("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, FSOBSERVACAO) values ('%1', %2, 'FASE')").arg(codigo).arg(s));
    // PDSEQUENCIA is numbered across parents, not within one: from a counter of 0 the first parent
    // gets 1 and 2, the second 3 and 4.
    for (int s = 1; s <= 2; ++s)
        exec(QString("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (%1, '%2', %3)").arg(++sequenciaPreco).arg(codigo).arg(s));
    tr.Commit();
}

// The worker's own attachment: its connection and its read-committed, no-wait transaction.
struct AnexoBench {
    db::Database banco;
    std::unique_ptr<db::Transaction> tr;
    explicit AnexoBench(const QString& arquivo)
    {
        AbreBench(banco, arquivo);
        tr = std::make_unique<db::Transaction>(&banco);
        // With nowait, a lock conflict fails at once instead of waiting for the other transaction.
        tr->Params = {"read_committed", "rec_version", "nowait"};
    }
    ~AnexoBench()
    {
        if (tr->InTransaction())
            tr->Commit();
        // The transaction belongs to this connection, so it is ended and destroyed before the
        // connection closes.
        tr.reset();
        banco.Close();
    }
};
