// Fixture rows cached in a template per build: a row dated by the day it is written takes the day the test runs,
// even when the template was made the day before.
#include "platform/db/Database.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QStringList linhasDatadas{
    "update EA set NOME = 'MODELO DE ONTEM' where CODIGO = '01'",
    "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA')",
    "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
    "values (1, '01', '01', '00001', 1, current_date)",
    "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
    "values (2, '01', '01', '00001', 1, '2025-01-05')",
};

TEST(ModeloComLinhasDatadas, UmModeloFeitoOntemDaADataDeHoje)
{
    const QString modelo = test::ModeloDasLinhas(linhasDatadas);
    ASSERT_FALSE(modelo.isEmpty());
    {
        // the template as a run of yesterday made it: the rows it dated by its day are a day older
        db::Database banco;
        banco.DatabaseName = modelo;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        banco.ExecuteImmediate("update ACEM1401 set DATA = DATA - 1 where DATA = current_date");
        banco.Close();
    }
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString copia = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(copia, linhasDatadas));
    EXPECT_EQ(test::ScalarOn(copia, "select DATA from ACEM1401 where DOCUMENTO = 1").toDate(), QDate::currentDate());
    EXPECT_EQ(test::ScalarOn(copia, "select DATA from ACEM1401 where DOCUMENTO = 2").toDate(), QDate(2025, 1, 5));
    EXPECT_EQ(test::ScalarOn(copia, "select count(*) from ACEM1401").toInt(), 2);
    EXPECT_EQ(test::ScalarOn(copia, "select NOME from EA where CODIGO = '01'").toString(), "MODELO DE ONTEM");
    test::FechaConexoes(copia);
}

// A process's own copy is kept for the whole run, which may cross midnight: it refuses rows of the day.
TEST(ModeloComLinhasDatadas, CopiaDoProcessoRecusaLinhasDoDia)
{
    EXPECT_THROW(test::ModeloComLinhas(linhasDatadas), std::logic_error);
    EXPECT_THROW(test::ModeloComLinhas({"update ACEM1401 set DATA = 'TODAY'"}), std::logic_error);
}

} // namespace
