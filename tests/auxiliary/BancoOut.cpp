/*
 * Gives each case its own opened database and takes it down afterwards. SetUp runs the seed
 * statements through AbreBanco and then insists on dmOut, because O() dereferences that pointer
 * without a check. NumeroSerie adds rows on top of the seed.
 */
#include "BancoOut.h"

namespace {

// Adjacent literals join until a comma, so the first three lines are one update.
const QStringList linhasOut{
    "update EA set UGNSPORUNIDADE = 'S', UGNSESPECIFICO = '', UGVALIDALOTEXVENC = 'N', UGESPECIFICOEMPRESA = 0, "
    "NFBLOQUEARUFOPERACAO = 'N', NFTRANSACAO = 'N', OFCODIGOPADRAO = '', ESTADO = 'SP', PRAPLICACAO = 'S', "
    "PRCONTAGEM = 'S', PVDESCONTOPRCL = '' where CODIGO = '01'",
    "insert into ACEC1101 (CODIGO, DESCRICAO, LOCALIZACAO, ESTOQUE) values ('P1', 'Parafuso', '01', 2)",
    "insert into ACEC1101 (CODIGO, DESCRICAO) values ('12345', 'Produto 12345')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('01', 'LOJA', 'S')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('02', 'AVARIA', 'N')",
    "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL, LESTATUSPEDIDO) values ('03', 'PEDIDOS', 'S', '2')",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFICMSSUBST, OFICMSSUBSTBASE) "
    "values ('00001', '1', 'VENDA', 18, 0, 0)",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00007', '5', 'COMPRA')",
};

} // namespace

void BancoOut::SetUp()
{
    // A fatal failure inside AbreBanco would leave only that call; the wrapper ends SetUp too.
    ASSERT_NO_FATAL_FAILURE(AbreBanco(linhasOut));
    ASSERT_NE(dmOut, nullptr);
}

void BancoOut::TearDown() { FechaBanco(); }

int BancoOut::NumeroSerie(const QString& colunas, const QString& valores)
{
    const int codigo = Valor("select gen_id(GEN_NSCODIGO, 1) from RDB$DATABASE").toInt();
    // Both arguments are pasted as SQL, so text values bring their own quotes.
    Executa("insert into AUGC50NS (NSCODIGO, " + colunas + ") values (" + QString::number(codigo) + ", " + valores + ")");
    return codigo;
}
