#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "sales/uServicosVendas.h"
#include "finance/dmFinanceiro.h"
#include "platform/os/Settings.h"

void BancoNotaFiscal::SetUp()
{
    BancoVendas::SetUp();
    if (HasFatalFailure())
        return;
    Empresa("CODIGO = '01', ESTADO = 'SP', NFE = 'N', NFSE = 'N', NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 2, "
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
            "ATOPCAOCONTRATO = null, PVSERIE = null, ULT_NF = null, UGFILTRAFILIAL = null");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, "
            "TIPO_CLIENTE) values ('00001', 'Ana Lima', 'J', '123456789', '12.345.678/0001-95', 'SP', '1')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFICMSSUBST, OFICMSZERO, OFCUPOMFISCAL, "
            "SERVICO, OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (2, '2', 'VENDA', '00', 18, 0, null, 'N', 'N', 'S', "
            "'N', 'N')");
    for (const char* p : {"P1", "P2", "P3"})
        Produto(p);
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30/60/90', 'I')");
    Pedido("00042");
    Item("00042", 1, "P1", 3, 10.00);
    Item("00042", 2, "P2", 2, 25.50);
    Item("00042", 3, "P3", 1, 7.99);
    receber.clear();
    ServicosVendas().DesdobraContasReceber = [this](QVariantList& a) {
        receber << QVariant(a);
        return QVariant(true);
    };
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\PausaTentativaItem", 0);
    regras = std::make_unique<TRegrasNotaFiscal>();
}

void BancoNotaFiscal::TearDown()
{
    regras.reset();
    ServicosVendas().DesdobraContasReceber = nullptr;
    BancoVendas::TearDown();
}

void BancoNotaFiscal::DesdobraDeVerdade()
{
    Empresa("CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'N', "
            "CRCONTACORRENTE = 'N'");
    Executa("update AFVT0101 set QUANTAS_VEZES = 2, DIA__INICIAL = '30', DIA_VARIAVEIL = '30' where CODIGO = '01'");
    ServicosVendas().DesdobraContasReceber = [](QVariantList& a) {
        dmFinanceiro()->DesdobraContasReceber(ArgumentosDesdobra::DaLista(a));
        return QVariant();
    };
}

qint64 BancoNotaFiscal::Devido(const QString& documento)
{
    return Valor("select cast(coalesce(sum(VALOR_DOCUMENTO), 0) * 100 as bigint) from ACRC5001 where CODIGO_CLIENTE = "
                 "'00001'" + (documento.isEmpty() ? QString() : " and NUMERO_DOCUMENTO = '" + documento + "'"))
        .toLongLong();
}

void BancoNotaFiscal::Produto(const QString& codigo, const QString& colunas, const QString& valores)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, AIQ_IPI, "
            "UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA" + colunas + ") values ('" + codigo + "', 'Produto " +
            codigo + "', '1', 'T', 'N', 18, 0, 'UN', 100, 0, 10" + valores + ")");
}

void BancoNotaFiscal::Pedido(const QString& numero, const QString& colunas, const QString& valores)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, IMPRESSO_NF, "
            "AUX2, AUX1, DESCONTO_GERAL, VEVALORDESPESA, DATA_EMISSAO, DATA_ENTREGA, ENTREGUE" + colunas +
            ") values ('" + numero + "', '01', '00001', '2', '01', 'N', '0', 0, 0, 0, current_date, current_date, "
            "'ENTREGAR CEDO'" + valores + ")");
}

void BancoNotaFiscal::Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
                           const QString& colunas, const QString& valores)
{
    Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, DESCONTO, "
                    "VEITOPCAOMANUAL%1) values ('%2', %3, '%4', %5, %6, %7, 18, 0, 'N'%8)")
                .arg(colunas, numero)
                .arg(cod)
                .arg(produto)
                .arg(quantidade)
                .arg(valor)
                .arg(QString::number(quantidade * valor, 'f', 2))
                .arg(valores));
}

void BancoNotaFiscal::Pesquisa(const QString& numero)
{
    regras->rgTipo = 0;
    regras->rgCampo = 0;
    regras->edTexto = numero;
    regras->bbPesquisarClick();
}

bool BancoNotaFiscal::Gera(const QString& numero)
{
    Pesquisa(numero);
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    try {
        regras->bbGeraNotaClick();
        return true;
    } catch (const db::EAbort&) {
        return false;
    }
}
