/*
 * Prepares the quotation tests' database and writes quotation rows into it as plain SQL. SetUp
 * passes the seed statements to AbreBanco before a test body runs, and the row helpers then build
 * on the seeded customer, operation and company. Header and item are stored separately, with no
 * total carried from an item to its header, so a test that needs VALOR_TOTAL sets it itself.
 */
#include "BancoOrcamento.h"

namespace {

// Most company switches start empty or 'N'; a test turns on the one it needs with Empresa
// afterwards. Product P3 is not seeded, so a test that uses it inserts it first.
const QStringList linhasOrcamento{
    "update EA set ESTADO = 'RS', PVNUMERO = '', UGLETRA = '', UGLETRAPV = '', UGESPECIFICOEMPRESA = 0, "
    "CLDEFAULT = '', PVIMPOSTO = 'N', PRCADASTRO = 'R', NFPESOQUANTIDADE = '', PVLIBERATOTALITEM = '', "
    "PVTRUNCAVALOR = '', NFE = 'N', NFFRETEINTEGRAL = 'N', ACEITA_NEGATIVO = 'N', OFCODIGOPADRAO = '', "
    "CLMOSTRAOBS = '', PVATRASOCLIENTE = 'F', PVCLIENTEABERTO = 'N', PVORCAMENTOABERTO = 'N' where CODIGO = '01'",
    "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE) values ('00001', 'Cliente Um', 'RS', 'PORTO ALEGRE')",
    "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, PESO_MERCADORIA, PESO_BRUTO) "
    "values ('P1', 'Parafuso', 10, 8, 2, 2.5)",
    "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, PESO_MERCADORIA, PESO_BRUTO) "
    "values ('P2', 'Porca', 5, 4, 1, 1.2)",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFSOMARFRETE) values ('00001', '1', 'VENDA', 18, 'S')",
};

} // namespace

void BancoOrcamento::SetUp()
{
    // A fatal failure inside AbreBanco would only leave that function; the macro makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(AbreBanco(linhasOrcamento, true, dialeto));
    // O() dereferences this pointer without a check of its own.
    ASSERT_NE(dmOrcamento(), nullptr);
}

void BancoOrcamento::TearDown() { FechaBanco(); }

void BancoOrcamento::Revisao(const QString& numero, int revisao, const QString& atribuicoes)
{
    Executa(QString("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, CODIGO_CLIENTE, OPERACAO, VELOCAL, AUX2, "
                    "DESCONTO_GERAL, AUX1, VEVALORDESPESA, DATA_EMISSAO) values ('%1', %2, '00001', '00001', '01', '1', "
                    "0, 0, 0, 'TODAY')")
                .arg(numero)
                .arg(revisao));
    // The assignments run as a second statement, so they may also replace a column the insert has
    // just filled, such as AUX2 or DESCONTO_GERAL.
    if (!atribuicoes.isEmpty())
        Executa(QString("update AVEC85OR set %1 where NUMERO_PEDIDO = '%2' and NUMERO_REVISAO = %3")
                    .arg(atribuicoes, numero)
                    .arg(revisao));
}

void BancoOrcamento::Item(const QString& numero, int revisao, int cod, const QString& produto, double quantidade,
                          double valor, const QString& atribuicoes)
{
    // TOTAL_UNIT is quantity times unit value: 2 and 10 store 20. A later change of QUANTIDADE
    // leaves it as it was.
    Executa(QString("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, DESCONTO, "
                    "TOTAL_UNIT, IPI, ICMS) values ('%1', %2, %3, '%4', %5, %6, 0, %7, 0, 0)")
                .arg(numero)
                .arg(revisao)
                .arg(cod)
                .arg(produto)
                .arg(quantidade)
                .arg(valor)
                .arg(quantidade * valor));
    if (!atribuicoes.isEmpty())
        Executa(QString("update AVEC85ORIT set %1 where NUMERO_PEDIDO = '%2' and NUMERO_REVISAO = %3 and COD = %4")
                    .arg(atribuicoes, numero)
                    .arg(revisao)
                    .arg(cod));
}
