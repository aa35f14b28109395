/*
 * Builds one flat list of SQL inserts, in order, and runs none of them: the caller executes them
 * on its own database.
 */
#include "support/RegrasFiscais.h"
#include <QString>

namespace test {

QStringList ComandosRegrasFiscais()
{
    // Each ORIT line hangs on its rule by ORCODIGO. Rule 1 reaches the product through
    // classification 5 (FLCODIGO), while rules 2 and 3 leave FLCODIGO out and name P1 in an
    // AFVC09OU row, so a change of a rule's number has to be made in two or three inserts.
    QStringList c{
        "insert into AFVC1201 (CODIGO, NUMERO_CF) values (5, '84713012')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, CLASSIFICACAO_FISCAL) values ('P1', 'PRODUTO P1', '5')",
        "insert into RAMO (COD_RAMO, RACONSUMOREVENDA) values ('R', 'R')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, PESSOA_FISICAOUJURIDICA, RAMO) values"
        " ('C1', 'CLIENTE C1', 'RJ', 'J', 'R')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, PESSOA_FISICAOUJURIDICA) values ('C2', 'CLIENTE C2', 'RJ', 'F')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('F1', 'F', 'FORNECEDOR F1', 'RJ')",
        "insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (1, 'C', 5, 'SP')",
        "insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, OFCODIGOFISICA, OFCODIGOENTRADA,"
        " OFCODIGOCT03, OFCODIGOCT07, MGCODIGO) values (1, 1, 'RJ', '101', '102', '103', '104', '', '007')",
        "insert into AFVC10OR (ORCODIGO, ORID, ORUFORIGEM) values (2, 'E', 'SP')",
        "insert into AFVC09OU (OUCODIGO, OUID, PRCODIGO, ORCODIGO) values (1, 'P', 'P1', 2)",
        "insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, OFCODIGOFISICA, MGCODIGO) values"
        " (2, 2, 'RJ', '105', '106', '008')",
        "insert into AFVC10OR (ORCODIGO, ORID, ORUFORIGEM) values (3, 'R', 'SP')",
        "insert into AFVC09OU (OUCODIGO, OUID, PRCODIGO, ORCODIGO) values (2, 'P', 'P1', 3)",
        "insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) values"
        " (3, 3, 'RJ', '107', '009')",
    };
    // QString::arg replaces both %1 marks with the one value: 103 gives code 103 and 'OPERACAO
    // 103'. The range has to keep covering the codes the rule lines name, 101 to 107.
    for (int op = 100; op <= 108; ++op)
        c << QString("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (%1, '1', 'OPERACAO %1')").arg(op);
    return c;
}

} // namespace test
