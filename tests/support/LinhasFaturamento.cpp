/*
 * Builds the SQL texts that set up an invoice run and runs none of them, so the caller decides
 * when each is executed. Two functions give bare assignments for the company row, the others whole
 * statements. The rows are tied by fixed codes: an order names customer '00001', operation 2 and
 * term '01' from the base rows, and an item finds its order and product by the codes passed in.
 */
#include "support/LinhasFaturamento.h"

namespace test {

// No "update" or "set" and no comma at either end: the caller supplies the rest. In an update, a
// column assigned null loses whatever the row held.
QString EmpresaFaturamento()
{
    return "CODIGO = '01', ESTADO = 'SP', NFE = 'N', NFSE = 'N', NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 2, "
           "NFSERVICOPORNF = 8, NFCALCULAPORITEM = 'S', NFCALCULAPORITEMOUTROS = 'N', VALORUNITARIONF = 1, "
           "NFIMPRESSAO = 'N', CRSALVASIMULA = 'N', I_CR = 'A', CRDATAEMISSAONF = 'E', CRRELATORIOAPOSNF = 'N', "
           "CLDEFAULT = 'D', USOREMANEIO = 'N', PVLOCALIZACAO = 'Q', PVUNIRSOMAR = 'N', PRSALVARPOSICAO = 'N', "
           "NFCONFEREESTOQUE = null, NFBLOQUEIAEMISSAOCONF = null, PRLOTERESERVA = null, NFAVISOIMPRESSO = null, "
           "UGNSPORUNIDADE = null, OFCODIGOPERMITIDO = null, CLCLIENTECF = null, NFBLOQUEIAEMISSAOCLIBLOQ = null, "
           "NFTRANSACAO = null, UGESPECIFICOEMPRESA = null, NFIMUNE = null, ATSEPARARSUBST = null, "
           "NFFILIALSERVICO = null, UGUTILIZAINTEGRA = null, NFDADOSRODAPE = null, NFOPERACAOSRV = null, "
           "UGSERIENFE = null, UGESCOLHESERIE = null, SERIENFSE = null, NFSERIE = null, ATSERIECONTRATO = null, "
           "ATNOTARECIBO = null, CLMOSTRAOBS = null, NFIMPEDENULAIE = null, UGCNPJOBRIGATORIO = null, "
           "NFDATAEMISSAO = null, I_PEDIDOS = null, PVIMPORTAENTRADA = null, PVQUANTIDADE = null, "
           "NFFRETEINTEGRAL = null, PVTRUNCAVALOR = null, UGALTERAUNIDADE = null, NFPESOQUANTIDADE = null, "
           "NFQTDEIMPRESSA = null, NFDIVIDEVOLUME = null, NFGRAVAROBSPV = null, PRESTOQUEMINIMO = null, "
           "GPGERAPV = null, CBLOTEDIARIO = null, CXGERAAVISTA = null, PVPARCIALUNICO = null, "
           "PVCONTACOMISSAO = null, PVBAIXARIMPRIMIR = null, NFTRANSFERENCIA = null, NFEXCLUIRPV = 'N', "
           "ATOPCAOCONTRATO = null, PVSERIE = null, ULT_NF = null, UGFILTRAFILIAL = null";
}

QStringList LinhasFaturamento()
{
    return {
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, "
        "TIPO_CLIENTE) values ('00001', 'Ana Lima', 'J', '123456789', '12.345.678/0001-95', 'SP', '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFICMSSUBST, OFICMSZERO, OFCUPOMFISCAL, "
        "SERVICO, OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (2, '2', 'VENDA', '00', 18, 0, null, 'N', 'N', 'S', "
        "'N', 'N')",
        "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30/60/90', 'I')",
    };
}

// Shares no column with EmpresaFaturamento, so both lists fit in one "set", joined by ", ".
QString EmpresaReceber()
{
    return "CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'N', "
           "CRCONTACORRENTE = 'N'";
}

// Needs the term row from LinhasFaturamento: run before that insert, it matches no row and changes
// nothing, without an error.
QString TabelaDuasParcelas()
{
    return "update AFVT0101 set QUANTAS_VEZES = 2, DIA__INICIAL = '30', DIA_VARIAVEIL = '30' where CODIGO = '01'";
}

// `colunas` and `valores` must pair up in number and order, and name no column already listed
// here.
QString ProdutoFaturamento(const QString& codigo, const QString& colunas, const QString& valores)
{
    return "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, AIQ_IPI, "
           "UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA" + colunas + ") values ('" + codigo + "', 'Produto " + codigo +
           "', '1', 'T', 'N', 18, 0, 'UN', 100, 0, 10" + valores + ")";
}

// Because of current_date, CopiaModeloNovo runs this statement and all that follow it in each
// copy, not in the shared template; ModeloComLinhas throws on it.
QString PedidoFaturamento(const QString& numero, const QString& colunas, const QString& valores)
{
    return "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, IMPRESSO_NF, "
           "AUX2, AUX1, DESCONTO_GERAL, VEVALORDESPESA, DATA_EMISSAO, DATA_ENTREGA, ENTREGUE" + colunas +
           ") values ('" + numero + "', '01', '00001', '2', '01', 'N', '0', 0, 0, 0, current_date, current_date, "
           "'ENTREGAR CEDO'" + valores + ")";
}

QString ItemFaturamento(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
                        const QString& colunas, const QString& valores)
{
    // The first arg fills %1 and %2 together; each later one takes the lowest marker left, so the
    // calls must keep this order. The total has two decimals: 3 at 10.5 gives 31.50.
    return QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, DESCONTO, "
                   "VEITOPCAOMANUAL%1) values ('%2', %3, '%4', %5, %6, %7, 18, 0, 'N'%8)")
        .arg(colunas, numero)
        .arg(cod)
        .arg(produto)
        .arg(quantidade)
        .arg(valor)
        .arg(QString::number(quantidade * valor, 'f', 2))
        .arg(valores);
}

} // namespace test
