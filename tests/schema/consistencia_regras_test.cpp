// What the consistency step leaves on a new database of each dialect acts on rows: a serial number's movement
// follows every kind of operation, on insert and on change.
#include "BancoEsquema.h"
#include "schema/upgrade/Consistencia.h"
#include <QString>
#include <string>

namespace teste {

class ConsistenciaRegras : public BancoEsquema {};

TEST_P(ConsistenciaRegras, MovimentoDoNumeroDeSeriePelaOperacao)
{
    struct Caso {
        const char* tipo;      // the operation's kind
        const char* esperado;
    } casos[] = {
        {"A", "E"}, {"D", "E"},                                     // entries
        {"2", "S"}, {"4", "S"}, {"6", "S"}, {"9", "S"}, {"B", "S"},   // exits
    };
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        SCOPED_TRACE(c.tipo);
        const QString operacao = QString("9%1").arg(n, 3, 10, QChar('0'));
        copia->Exec(QString("insert into AFVC0901 (COD_OP, TIPO_OP) values ('%1', '%2')").arg(operacao, c.tipo));
        copia->Exec(QString("insert into AUGC50NS (NSCODIGO, OFCODIGO, MESERIE) values (%1, '%2', '1')")
                        .arg(n).arg(operacao));
        EXPECT_EQ(Valor(QString("select NSMOVIMENTO from AUGC50NS where NSCODIGO = (select max(NSCODIGO) from AUGC50NS)")),
                  c.esperado);
    }
    // a change of the operation moves it again: the last row (an exit) to the first operation (kind "A")
    copia->Exec("update AUGC50NS set OFCODIGO = '9001' where NSCODIGO = (select max(NSCODIGO) from AUGC50NS)");
    EXPECT_EQ(Valor("select NSMOVIMENTO from AUGC50NS where NSCODIGO = (select max(NSCODIGO) from AUGC50NS)"), "E");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, ConsistenciaRegras, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
