#include "BancoPagar.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"

void BancoPagar::SetUp()
{
    BancoFinanceiro::SetUp();
    Empresa("CPSERIE = 'N', CBLOTEDIARIO = 'N', CPOPCAO = 'N', CRPREVISAOCX = 'N', CXPREVISAOCONTACAD = 'N', "
            "CXPELAORIGEM = 'N', UGVERVALORDESDOBRE = 'N', OCOPCAO = 'N', CXMOSTRAPREVISAO = 'N', "
            "CRDESDOBRASEMCENTAVO = 'P', SENHAMORREL = '" +
            os::HashPassword("segredo") + "'");
    Executa("update AUGC0501 set FJUROS = 0.5, FBCO_CRED = '001' where FCOD = '00007'");
    Tabela("T3", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Tabela("T4", 4, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Tabela("T0", 0);
    IbUserName = "ANA";
}

void BancoPagar::Pagar(const QString& fornecedor, const QString& documento, const QString& sequencia,
                       const QString& atribuicao)
{
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, "
            "VALOR_JURO) values ('" + fornecedor + "', '1', '" + documento + "', '01', '" + sequencia +
            "', ' ', 'D', '2024-01-10', '2024-03-01', 100, 0, 0, 0, 0)");
    if (!atribuicao.isEmpty())
        Executa("update ACPC6001 set " + atribuicao + " where CODIGO_FORNECEDOR = '" + fornecedor +
                "' and NUMERO_DOCUMENTO = '" + documento + "' and SEQUENCIA_DOCUMENTO = '" + sequencia + "'");
}

int BancoPagar::Pagaveis(const QString& condicao)
{
    return Valor("select count(*) from ACPC6001 where " + condicao).toInt();
}

void BancoPagar::Tabela(const QString& codigo, int vezes, const QString& atribuicao)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('" + codigo + "', 'Tabela " + codigo +
            "', " + QString::number(vezes) + ")");
    if (!atribuicao.isEmpty())
        Executa("update AFVT0101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
}
