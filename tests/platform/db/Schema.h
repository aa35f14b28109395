/*
 * Creates a client table covering many Firebird column types and an order table that refers to it,
 * then seeds both with a few rows. The alias at the end hands this builder to the template
 * fixture, so tests deriving from it can rely on the seeded keys.
 */
#pragma once
// The schema the data-layer tests share: built once per binary, copied for each test.
#include "support/TestDatabase.h"

namespace dbtest {

struct Schema {
    static constexpr int Dialect = 3;
    static void Build(test::TestDatabase& tdb)
    {
        // Order matters: PEDIDO's foreign key needs CLIENTE to exist, and orders 10, 11 and 20
        // need clients 1 and 2 in place. Client 3 starts without orders.
        static const char* ddl[] = {
            R"(create table CLIENTE (ID integer not null primary key, NOME varchar(40), SIGLA char(5),
                 OBS blob sub_type 1, FOTO blob sub_type 0, VALOR numeric(15,2), QTDE numeric(9,3),
                 PESO double precision, TAXA float, PEQUENO smallint, INTEIRO integer, GRANDE bigint, NASC date, HORA time,
                 MOMENTO timestamp, ATIVO boolean, constraint UQ_CLIENTE_SIGLA unique (SIGLA)))",
            R"(create table PEDIDO (NUMERO integer not null primary key,
                 CLIENTE integer not null references CLIENTE (ID), TOTAL numeric(15,2)))",
            "insert into CLIENTE (ID, NOME, SIGLA) values (1, 'Ana', 'ANA')",
            "insert into CLIENTE (ID, NOME, SIGLA) values (2, 'Bruno', 'BRU')",
            "insert into CLIENTE (ID, NOME, SIGLA) values (3, 'Carla', 'CAR')",
            "insert into PEDIDO values (10, 1, 100.10)",
            "insert into PEDIDO values (11, 1, 50.25)",
            "insert into PEDIDO values (20, 2, 7.00)",
        };
        for (const char* sql : ddl)
            tdb.Exec(sql);
    }
};

using DbTest = test::TemplateTest<Schema>;

} // namespace dbtest
