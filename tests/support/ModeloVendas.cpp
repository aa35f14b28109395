// The template with the sales order's columns, for the sales tests and benchmarks.
#include "support/ModeloVendas.h"
#include "support/ModeloNovoBanco.h"
#include "support/ColunasImpressao.h"
#include "sales/dmVendasCampos.h"
#include "schema/Definicoes.h"
#include "schema/catalogue/financeiro.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/devolucoes.h"
#include "schema/catalogue/orcamentos.h"
#include "schema/catalogue/ordens_servico.h"
#include "schema/catalogue/vendas.h"
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <list>
#include <utility>
#include <vector>

namespace {

// The column type a test adds while the upgrade steps do not give it yet: the quotation catalogue's type
// (AVEC85OR mirrors the order table) where it has the column, else the type of the dataset's field.
QString TipoColuna(const schema::TableDef* espelho, const vendas::CampoVenda& c)
{
    // A null espelho, which ModeloVendas passes for columns outside the two order tables, goes
    // straight to the switch below. So does a mirror that lacks the column, as Column then answers
    // null. Only a column found in the mirror returns early, so the field's own type and size are
    // not looked at for it.
    if (espelho)
        if (const schema::ColumnDef* d = espelho->Column(c.nome)) {
            // The catalogue's text is copied first because the replacements below work in place
            // and the definition is shared with the schema.
            QString t = QString::fromLatin1(d->type);
            // The catalogue writes types with placeholders in braces, which are not SQL, so they
            // have to be turned into Firebird's words before the text can go into a column
            // definition. As a worked case, "{TIMESTAMP} DEFAULT {NOW} NOT NULL" becomes
            // "TIMESTAMP DEFAULT CURRENT_TIMESTAMP" after this line and the next. A new
            // placeholder in the catalogue needs its own replacement here.
            t.replace("{TIMESTAMP}", "TIMESTAMP").replace("{NOW}", "CURRENT_TIMESTAMP");
            // DOVALOR is written out as a plain number type with its default, so "DOVALOR NOT
            // NULL" ends as "DOUBLE PRECISION DEFAULT 0". NOT NULL is taken off so that an insert
            // written without the added column is still accepted, also where the column has no
            // default. Both replacements match anywhere in the text and are case-sensitive.
            t.replace("DOVALOR", "DOUBLE PRECISION DEFAULT 0").replace(" NOT NULL", "");
            return t;
        }
    // This point is reached for a column without a catalogue type. The field type says less than a
    // catalogue entry: there is no precision, no default except for floats and no constraint, so
    // the column is only as exact as the dataset needs to read and write it.
    switch (c.tipo) {
    // The width is the field's own size, so a size of 20 gives VARCHAR(20). The size has to be
    // above zero, since Firebird does not take VARCHAR(0).
    case db::FieldType::ftString: return QString("VARCHAR(%1)").arg(c.tamanho);
    // The default makes an insert that leaves the column out store 0, so sums over it do not turn
    // null. The integer and date types below have no default and stay null in the same case.
    case db::FieldType::ftFloat: return "DOUBLE PRECISION DEFAULT 0";
    case db::FieldType::ftInteger: return "INTEGER";
    case db::FieldType::ftSmallint: return "SMALLINT";
    case db::FieldType::ftDateTime: return "TIMESTAMP";
    // Any type not named above becomes a text blob without an error. A field type that needs a
    // real column type of its own must get its case here, or its values will be kept as text.
    default: return "BLOB SUB_TYPE 1";
    }
}

// Leads from the alias that starts a joined field's origin to the table the alias stands for.
// "cli" and "ent" both give AUGC0301, as the same table is joined under two names. Keys are
// matched exactly, case included, and ModeloVendas passes over an alias that is not here, so a new
// join in the sales queries needs an entry before its columns are added. The map is filled during
// static initialisation, so ModeloVendas is to be called once main has started.
const QMap<QString, QString> tabelaDoAlias{{"ope", "AFVC0901"}, {"cli", "AUGC0301"}, {"ent", "AUGC0301"},
                                           {"ramo", "RAMO"},     {"tab", "AFVT0101"}, {"prod", "ACEC1101"},
                                           {"gru", "ACEC1201"},  {"mar", "ACEC1301"}};

// Columns the rules and the fixture read beside the order tables (company options included).
const char* const colunasRegras[][2] = {
    {"AUGC0301", "RAMO VARCHAR(5)"},          {"AUGC0301", "ORCTCODIGO INTEGER"},
    {"ACEM1401", "TRANSPORTADORA VARCHAR(5)"}, {"ACEM1401", "TAB_VENC VARCHAR(2)"},
    {"ACEM1401", "VENDEDOR_DOC VARCHAR(5)"},  {"ACEC1101", "PERCENTUAL_ICMS DOUBLE PRECISION DEFAULT 0"},
    {"ACEC1101", "AIQ_IPI DOUBLE PRECISION DEFAULT 0"}, {"AUGC1601", "NOME VARCHAR(30)"},
    {"EA", "NFSE VARCHAR(1)"},                {"EA", "CIDADE VARCHAR(30)"},
    {"EA", "OCIMPORTAOBSITEM VARCHAR(1)"},    {"ACEC1101", "OFCODIGO VARCHAR(5)"},
    {"AFVC0901", "ASSUME_ICMS_SN VARCHAR(1)"}, {"AFVC0901", "VAL_ITEM_IPI VARCHAR(1)"},          {"AFVC0901", "OFSOMARFRETE VARCHAR(1)"},
    {"AFVC0901", "OFICMSZERO VARCHAR(1)"},    {"AFVT0101", "TVCUSTOFINANCEIRO DOUBLE PRECISION DEFAULT 0"},
    {"ACEC1101", "PESO_MERCADORIA DOUBLE PRECISION DEFAULT 0"},
    {"ACEM1401", "COD_PEDIDO VARCHAR(20)"},   {"ACEM1401", "HORA_SAIDA TIMESTAMP"},
    {"AUGC0501", "FOVENDEDORTIPO VARCHAR(1)"}, {"AUGC0501", "FOCLASSIFICACAO VARCHAR(1)"},
    {"AVEC85ITDS", "ITDATA TIMESTAMP"},       {"AVEC85ITDS", "ITUSUARIO VARCHAR(50)"},
    {"AVEC85ITDS", "ITDSVALOR DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85ITDS", "ITDSDESCONTO DOUBLE PRECISION DEFAULT 0"},
    {"EA", "PVNUMERO VARCHAR(1)"},            {"EA", "UGLETRA VARCHAR(1)"},
    {"EA", "UGLETRAPV VARCHAR(1)"},           {"EA", "PVCONTACOMISSAO VARCHAR(1)"},
    {"EA", "GPGERANS VARCHAR(1)"},            {"EA", "UGESPECIFICOEMPRESA INTEGER"},
    {"EA", "PVIMPOSTO VARCHAR(1)"},           {"EA", "NFCALCULAPORITEMOUTROS VARCHAR(1)"},
    {"EA", "PRCADASTRO VARCHAR(1)"},          {"EA", "PVMARKUPCOLORIR DOUBLE PRECISION DEFAULT 0"},
    {"EA", "NFPESOQUANTIDADE VARCHAR(1)"},    {"EA", "PVLIBERATOTALITEM VARCHAR(1)"},
    {"EA", "NFDADOSRODAPE VARCHAR(1)"},       {"EA", "GPITEMGENERICO VARCHAR(1)"},
    {"EA", "PVTRUNCAVALOR VARCHAR(1)"},       {"EA", "VALORUNITARIONF VARCHAR(1)"},
    {"EA", "NFE VARCHAR(1)"},                 {"EA", "NFQTDEIMPRESSA VARCHAR(1)"},
    {"EA", "NFPERGUNTAVALORIMP VARCHAR(1)"},  {"EA", "MODOPROCURAOPERACAO VARCHAR(1)"},
    {"EA", "PVMOSTRACMV VARCHAR(1)"},
    // the header rules: customer, credit, releases, queue, points, e-mail
    {"AUGC0301", "LIMITE_CREDITO DOUBLE PRECISION DEFAULT 0"}, {"AUGC0301", "CLDATACREDITO TIMESTAMP"},
    {"AUGC0301", "CLLCCODIGO INTEGER"},       {"AUGC0301", "TIPO_CLIENTE VARCHAR(1)"},
    {"AUGC0301", "TIPO_PAGAMENTO VARCHAR(1)"}, {"AUGC0301", "NATUREZA_OPERACAO VARCHAR(5)"},
    {"AUGC0301", "PXCODIGO VARCHAR(5)"},      {"AUGC0301", "CLDESCONTO DOUBLE PRECISION DEFAULT 0"},
    {"AUGC0301", "EMAIL VARCHAR(200)"},       {"AUGC0301", "CLENVIOMENSAGEM VARCHAR(1)"},
    {"AUGC0301", "CLPONTUACAO DOUBLE PRECISION DEFAULT 0"}, {"AUGC0301", "ESTADO VARCHAR(2)"},
    {"ACRC5001", "SITUACAO_DOCUMENTO VARCHAR(1)"}, {"ACRC5001", "TIPO_DOCUMENTO VARCHAR(2)"},
    {"ACRC5001", "TVCODIGO VARCHAR(2)"},      {"ACRC5001", "CRSERIE VARCHAR(2)"},
    {"ACRC5001", "OFCODIGO VARCHAR(5)"},
    {"ACEM1401", "TOTAL_DOC DOUBLE PRECISION DEFAULT 0"}, {"ACEM1401", "OPERACAOP VARCHAR(2)"},
    {"ACEM1401", "ORDEM_COMPRA INTEGER"},     {"AFVT0101", "TP_FATURAMENTO VARCHAR(1)"},
    {"AFVC0901", "TIPO_OP VARCHAR(1)"},       {"ACEM14IT", "AUX1 VARCHAR(20)"},
    {"AUGC0501", "FOSEGLIMITE VARCHAR(1)"},   {"AUGC0501", "FOSEGATRASO VARCHAR(1)"},
    {"AUGC0501", "FOSEGBLOQUEADO VARCHAR(1)"}, {"AUGC0501", "FOVENDEDORREGISTRO VARCHAR(200)"},
    {"AUGC0501", "FOUSUARIO VARCHAR(50)"},    {"AUGC0501", "FOSUPERVISOR VARCHAR(5)"},
    {"AATC01AS", "ASEMAIL VARCHAR(1)"},       {"AATC01AS", "ASENVIAFILA VARCHAR(1)"},
    {"AATC01AS", "ASBLOQUEAREDICAO VARCHAR(1)"}, {"AATC01AS", "ASSENHA VARCHAR(200)"},
    {"AATC01AS", "ASVALIDAESTOQUE VARCHAR(1)"},
    {"AUGC50NS", "VECODIGO VARCHAR(20)"},     {"AUGC50NS", "NSMOVIMENTO VARCHAR(1)"},
    {"EA", "CLDEFAULT VARCHAR(1)"},           {"EA", "CLMOSTRACREDITO VARCHAR(1)"},
    {"EA", "PVIMPEDIRVENDEDOROP VARCHAR(1)"}, {"EA", "BLOQDIASATRASO INTEGER"},
    {"EA", "SENHACLIENTELIBERA VARCHAR(200)"}, {"EA", "PVUSUARIOVENDEDOR VARCHAR(1)"},
    {"EA", "AT_PRECO_VENDA VARCHAR(1)"},      {"EA", "PVVENDAOPTV VARCHAR(1)"},
    {"EA", "PVDESCACRESCTV VARCHAR(1)"},      {"EA", "PVDESCONTOPRCL VARCHAR(1)"},
    {"EA", "PVPCOANTERIOR VARCHAR(1)"},       {"EA", "PVOPERACAOTABELA VARCHAR(1)"},
    {"EA", "PRGRUPODESCONTO VARCHAR(1)"},     {"EA", "CRSALVASIMULA VARCHAR(1)"},
    {"EA", "NFOBSPGTO VARCHAR(1)"},           {"EA", "PVBLOQMINMAXTABVENC VARCHAR(1)"},
    {"EA", "PVATRASOCLIENTE VARCHAR(1)"},     {"EA", "CLMOSTRAOBS VARCHAR(1)"},
    {"EA", "NFVERESTADO VARCHAR(1)"},         {"EA", "PVPARCIALUNICO VARCHAR(1)"},
    {"EA", "PVBAIXARIMPRIMIR VARCHAR(1)"},    {"EA", "ATNOTAPOROS VARCHAR(1)"},
    {"EA", "OFVERIFICA VARCHAR(1)"},          {"EA", "CRGERAVISTA VARCHAR(1)"},
    {"EA", "PRLOTERESERVA VARCHAR(1)"},       {"EA", "ATSITUACAONF INTEGER"},
    {"EA", "ATPECADATA VARCHAR(1)"},          {"EA", "SENHAEXCLUSAOVENDAS VARCHAR(200)"},
    {"EA", "SENHACONSIGNACAO VARCHAR(200)"},  {"EA", "SENHAMORREL VARCHAR(200)"},
    {"EA", "PVIMPORTAENTRADA VARCHAR(1)"},    {"EA", "PVOCULTAENTREGUE VARCHAR(1)"},
    {"EA", "EMAIL VARCHAR(100)"},             {"EA", "HTTP VARCHAR(100)"},
    {"EA", "PVTRANCARESERVA VARCHAR(1)"},     {"EA", "PVOPERAOBRIGATORIO VARCHAR(1)"},
    {"EA", "PVABERTURA VARCHAR(1)"},          {"EA", "PVCLIENTEPADRAO VARCHAR(5)"},
    {"EA", "UGFRETE VARCHAR(1)"},             {"EA", "PVITEMCOTADO VARCHAR(1)"},
    {"EA", "PVDATAENTREGA VARCHAR(1)"},       {"EA", "CLCODIGOZERO VARCHAR(1)"},
    {"ACEC1101", "PRDESCONTOMAXIMO DOUBLE PRECISION DEFAULT 0"},
    {"EA", "MARGEMMINIMA DOUBLE PRECISION DEFAULT 0"},
    {"AUGC0301", "CODIGO_REPRESENTACAO VARCHAR(5)"},
    {"AUGC0301", "OFCODIGOFORAESTADO VARCHAR(5)"},
    {"AUGC0301", "TABELA_VENCIMENTO VARCHAR(2)"},
    {"AUGC0301", "TRANSPORTADORA VARCHAR(5)"},
    {"AUGC0301", "BAIRRO VARCHAR(30)"},
    {"AUGC0301", "BAIRRO_ENTREGA VARCHAR(30)"},
    {"AUGC0301", "CEP VARCHAR(10)"},
    {"AUGC0301", "CEP_ENTREGA VARCHAR(10)"},
    {"AUGC0301", "CGC_CNPJ VARCHAR(18)"},
    {"AUGC0301", "CIDADE VARCHAR(30)"},
    {"AUGC0301", "CIDADE_ENTREGA VARCHAR(30)"},
    {"AUGC0301", "CLIE VARCHAR(20)"},
    {"AUGC0301", "ENDERECO VARCHAR(60)"},
    {"AUGC0301", "ENDERECO_ENTREGA VARCHAR(60)"},
    {"AUGC0301", "ESTADO_ENTREGA VARCHAR(2)"},
    {"AUGC0301", "OBSERVACAO VARCHAR(200)"},
    {"AUGC0301", "TELEFONE1 VARCHAR(20)"},
    {"AUGC0301", "TELEFONE2 VARCHAR(20)"},
    {"AUGC0301", "FOCODIGOOUTRO VARCHAR(5)"},
    {"AUGC0301", "CLTIPOFRETE VARCHAR(1)"},
    {"AUGC0301", "CLVENDIDO VARCHAR(1)"},
    {"AUGC0301", "CLTEXTO BLOB SUB_TYPE 1"},
    {"AUGC0301", "FOCODIGOOPERADOR VARCHAR(20)"},
    {"AUGC0301", "CLCODIGOENTREGA VARCHAR(5)"},
    {"AUGC0301", "CLOCOBRIGATORIA VARCHAR(1)"},
    {"AUGC0301", "CLINSCRICAOGP VARCHAR(20)"},
    {"AUGC0301", "CLVINCULO VARCHAR(5)"},
    {"AUGC0301", "CLTIPODOCUMENTO VARCHAR(2)"},
    {"AUGC0301", "FOREPRESENTADA VARCHAR(5)"},
    {"AUGC0301", "CONTATO VARCHAR(40)"},
    {"AUGC0301", "CLFATORSERIEF DOUBLE PRECISION DEFAULT 0"},
    {"AUGC0301", "CLCLIENTEPRINCIPAL VARCHAR(5)"},
    {"AUGC1601", "FRETEVALOR DOUBLE PRECISION DEFAULT 0"},
    {"RAMO", "RACOR VARCHAR(20)"},
    {"AATC01AO", "AODATASAIDA TIMESTAMP"},
    {"AATC01AO", "AOHORASAIDA TIMESTAMP"},
    {"AATC01AO", "AOBAIXA VARCHAR(1)"},
    {"AATC01AO", "VECODIGO VARCHAR(20)"},
    {"AATC01AO", "ASCODIGO INTEGER"},
    {"AATC01AP", "VECODIGO VARCHAR(20)"},
    {"AATC01AA", "VECODIGO VARCHAR(20)"},
    {"AATC01AV", "NUMERO_PEDIDO VARCHAR(20)"},
    {"AATC01AX", "NUMERO_PEDIDO VARCHAR(20)"},
    {"AGPC10OP", "VECODIGO VARCHAR(20)"},
    {"AGPC10OPIT", "PRCODIGO VARCHAR(20)"},
    // production and service orders made from an order
    {"AGPC10OP", "OPDATAENTREGA TIMESTAMP"},  {"AGPC10OP", "OPHORAENTREGA TIMESTAMP"},
    {"AGPC10OP", "OPHORAPRODUCAO TIMESTAMP"}, {"AGPC10OP", "OPOBSERVACAO BLOB SUB_TYPE 1"},
    {"AGPC10OPIT", "OPITOBSERVACAO VARCHAR(200)"},
    {"AATC01AO", "CLCODIGO VARCHAR(5)"},      {"AATC01AO", "AODATAENTRADA TIMESTAMP"},
    {"AATC01AO", "AOVALORTOTAL DOUBLE PRECISION DEFAULT 0"}, {"AATC01AO", "AOOBSERVACAO BLOB SUB_TYPE 1"},
    {"AATC01AO", "AODESPDIVERSAS DOUBLE PRECISION DEFAULT 0"},
    {"AATC01AOIT", "AOITEQUIPCODIGO INTEGER"}, {"AATC01AOIT", "AOITEQUIPDESCRICAO VARCHAR(100)"},
    {"AATC01AOIT", "AOITMARCA VARCHAR(50)"},  {"AATC01AOIT", "AOITPLACA VARCHAR(10)"},
    {"AATC01AOIT", "AOITQUANTIDADE DOUBLE PRECISION DEFAULT 0"},
    {"AATC01AP", "APVALUNITARIO DOUBLE PRECISION DEFAULT 0"}, {"AATC01AP", "APVALTOTAL DOUBLE PRECISION DEFAULT 0"},
    {"AATC01AP", "APOBSERVACAO VARCHAR(200)"}, {"AATC01AP", "APAUTORIZADO VARCHAR(1)"},
    {"AATC01AA", "AAAUTORIZADO VARCHAR(1)"},
    {"AFVC0901", "SERVICO VARCHAR(1)"},
    {"AFVC0901", "OFCREDITO VARCHAR(1)"},
    {"AFVC0901", "OFCUPOMFISCAL VARCHAR(1)"},
    {"AFVC0901", "OFREGRAFILTRO VARCHAR(1)"},
    {"AFVC0901", "LECODIGO VARCHAR(3)"},
    {"ACEC1401", "CLCODIGO VARCHAR(5)"},
    {"AFVT0101", "TVCREDITO VARCHAR(1)"},
    {"AUGC0501", "FCOMISSAO DOUBLE PRECISION DEFAULT 0"},
    {"ACEC1101", "COM_FAB_S_FS VARCHAR(1)"},
    {"ACEM14IT", "VALOR_TOTAL_UNIT DOUBLE PRECISION DEFAULT 0"},
    {"ACEM14IT", "MEITROMANEIO VARCHAR(1)"},
    {"ACEM14IT", "MEITREFERENCIADOCUMENTO VARCHAR(6)"},
    {"ACEM14IT", "MEITREFERENCIASERIE VARCHAR(3)"},
    {"ACEM14IT", "MEITREFERENCIALOCAL VARCHAR(2)"},
    {"ACEM14IT", "MEITREFERENCIASEQUENCIA INTEGER"},
    {"ACEM14IT", "MEITQUANTIDADEIMPRESSA DOUBLE PRECISION DEFAULT 0"},
    {"ACEM14IT", "VEITSEQUENCIA INTEGER"},
    {"ACEM14IT", "MECHAVE INTEGER"},
    {"AVEC85LX", "OPERADOR VARCHAR(20)"},
    {"AVEC85LX", "FOCODIGOVENDEDOR VARCHAR(5)"},
    {"AVEC85LX", "AUX2 DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "AUX3 DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "BAIXA VARCHAR(1)"},
    {"AVEC85LX", "COD INTEGER"},
    {"AVEC85LX", "CODIGO VARCHAR(20)"},
    {"AVEC85LX", "DATA_EMISSAO TIMESTAMP"},
    {"AVEC85LX", "DESCONTO DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "ICMS DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "IPI DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "NUMERO_PEDIDO VARCHAR(20)"},
    {"AVEC85LX", "OBS VARCHAR(200)"},
    {"AVEC85LX", "QUANTIDADE DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "TOTAL_UNIT DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "VALOR DOUBLE PRECISION DEFAULT 0"},
    {"AVEC85LX", "ASCODIGO INTEGER"},
    {"AUGC3701", "ANTIPO VARCHAR(1)"},
    {"AUGC3701", "ANVINCULOCATEGORIA VARCHAR(1)"},
    {"AUGC3701", "ANVINCULOCODIGO VARCHAR(5)"},
    {"AUGC3701", "ANEMAIL VARCHAR(100)"},
    {"ARQCHE01", "CODIGO_EMITENTE VARCHAR(5)"}, {"ARQCHE01", "TIPO_LANCAMENTO VARCHAR(1)"},
    {"EA", "PVCLIENTEABERTO VARCHAR(1)"},
    {"EA", "I_CR VARCHAR(1)"},
    // the customer consultation reopened after an import
    {"AUGC0301", "COBRANCA VARCHAR(3)"},      {"AUGC0301", "CODIGO_AGENCIA VARCHAR(5)"},
    {"AUGC0301", "CODIGO_MATRIZ VARCHAR(5)"}, {"AUGC0301", "DATA_CADASTRO TIMESTAMP"},
    {"AUGC0301", "FAX VARCHAR(20)"},          {"AUGC0301", "HOME_PAGE VARCHAR(60)"},
    {"AUGC0301", "INSCRICAO_MUNICIPAL VARCHAR(20)"}, {"AUGC0301", "NOME_FANTASIA VARCHAR(60)"},
    {"AUGC0301", "PESSOA_FISICAOUJURIDICA VARCHAR(1)"}, {"AUGC0301", "BAIRRO_COBRANCA VARCHAR(30)"},
    {"AUGC0301", "ESTADO_COBRANCA VARCHAR(2)"}, {"AUGC0301", "CEP_COBRANCA VARCHAR(9)"},
    {"EA", "PVORCAMENTOABERTO VARCHAR(1)"},
    {"EA", "PVAVISAPENDENCIA VARCHAR(1)"},
    {"EA", "CLDIASAVISOSERASA INTEGER"},
    {"EA", "I_PEDIDOS VARCHAR(1)"}, {"EA", "ACEITA_NEGATIVO VARCHAR(1)"}, {"AFVC0901", "CON_REV VARCHAR(1)"},
    {"EA", "VLR_MVTO VARCHAR(1)"},
    {"EA", "NFBLOQUEARUFOPERACAO VARCHAR(1)"},
    {"EA", "ATOPCAOCONTRATO VARCHAR(1)"},
    {"EA", "OFCODIGOPADRAO VARCHAR(5)"},
    {"EA", "GPGERAPV VARCHAR(1)"},
    {"EA", "UGNSESPECIFICO VARCHAR(1)"},
    {"EA", "CROPCAO VARCHAR(1)"},
    {"EA", "PVCOMPLETO VARCHAR(1)"},
    {"EA", "ESTADO VARCHAR(2)"},
    // the item rules: product entry, prices, discounts, checks and dependants
    {"ACEC1101", "PCO_MOEDA DOUBLE PRECISION DEFAULT 0"}, {"ACEC1201", "DESCONTO DOUBLE PRECISION"},
    {"ACEC1201", "COMISSAO DOUBLE PRECISION DEFAULT 0"}, {"ACEC1201", "TIPO_PRODUTO VARCHAR(1)"},
    {"ACEC1301", "DESCONTO_NA_COLECAO DOUBLE PRECISION DEFAULT 0"}, {"ACEC11PD", "PDVALIDADEINICIAL TIMESTAMP"},
    {"ACEC11PD", "PDVALIDADEFINAL TIMESTAMP"}, {"ACEC11PD", "PDCOMISSAO DOUBLE PRECISION DEFAULT 0"},
    {"ACEC11DA", "DAIDENTIFICADOR VARCHAR(1)"}, {"ACEC11DA", "DACODIGOEMITENTE VARCHAR(5)"},
    {"ACEC11DA", "DACODIGOALTERNATIVO VARCHAR(20)"}, {"AUGC0301", "RACODIGOSUBRAMO VARCHAR(5)"},
    {"AFVT0101", "ACRESCIMO DOUBLE PRECISION DEFAULT 0"}, {"AFVT0101", "DESCONTO DOUBLE PRECISION DEFAULT 0"},
    {"AFVT0101", "QUANTAS_VEZES INTEGER"},  {"AFVT0101", "DIA__INICIAL INTEGER"},
    {"AGPC10OPIT", "OPITREFERENTESEQUENCIA INTEGER"},
    {"AFVC0901", "ICMS DOUBLE PRECISION DEFAULT 0"}, {"AFVC0901", "OFISENTOIE VARCHAR(1)"},
    {"EA", "CASASVALORUNITARIO VARCHAR(1)"}, {"EA", "PRESTOQUEPORFILIAL VARCHAR(1)"},
    {"EA", "ACEITA_NEGATIVO VARCHAR(1)"},   {"EA", "I_ITENS_NF VARCHAR(1)"},
    {"EA", "REPOUSO VARCHAR(1)"},            {"EA", "MARGEMMINIMASENHA VARCHAR(200)"},
    {"EA", "PRDESABILITAVALIDACAONS VARCHAR(1)"},
    // the order prints: company header, print options, customer billing address, packing and instalments
    {"EA", "ENDERECO VARCHAR(60)"},        {"EA", "FONE VARCHAR(15)"},           {"EA", "FAX VARCHAR(15)"},
    {"EA", "CEP VARCHAR(9)"},              {"EA", "CABECALHO VARCHAR(1)"},       {"EA", "IMPRIMIRCOMPLPRODNF VARCHAR(1)"},
    {"EA", "LOGO01 BLOB SUB_TYPE 0"},      {"AUGC0301", "FAX VARCHAR(20)"},      {"AUGC0301", "BAIRRO_COBRANCA VARCHAR(30)"},
    {"AUGC0301", "ESTADO_COBRANCA VARCHAR(2)"}, {"AUGC0301", "CEP_COBRANCA VARCHAR(10)"},
    {"ACEC1201", "CODCABECALHO VARCHAR(1)"}, {"ACEC1301", "MULTIPLICA_OU_DIVIDE VARCHAR(1)"},
    {"ACRC5001", "PEDIDO VARCHAR(20)"},
};

} // namespace

// The first call builds the database and later calls in the same process answer the same path at
// once. Each process builds its own file, since the folder is a temporary one and not the build's.
// Callers receive the path and not a copy of the file, so whatever is written to it is seen by the
// later callers of that process.
QString test::ModeloVendas()
{
    // The folder is static because the path handed out has to stay good after the function
    // returns: a QTemporaryDir removes its folder and the files in it when it is destroyed, which
    // here happens as the process ends. It is declared before caminho because the initialiser
    // below already asks it for a file name.
    static QTemporaryDir pastaModelo;
    // The lambda is called on the spot to initialise the static, so the language runs it once and
    // makes other threads that arrive meanwhile wait for the result. It can use pastaModelo
    // without capturing it because that is static too.
    static const QString caminho = [] {
        // the order columns come from this round's upgrade steps; until they all land the fixture adds them
        static std::list<QByteArray> textos;
        // Columns gather here in this order: the order's and its items' fields with the ones they
        // read through joins, the payment terms, the rules' list, the print columns. Nothing here
        // removes repeats, and some columns do come twice, such as EA.ACEITA_NEGATIVO in
        // colunasRegras, so the code that takes this list has to cope with a column it has already
        // met.
        std::vector<test::ColunaExtra> colunas;
        // A ColunaExtra is filled with bare character pointers, so somebody has to own the text.
        // Both strings are stored in textos and the pointers are taken from there. A std::list
        // leaves its elements in place as it grows, so pointers taken earlier stay valid, and
        // because the list is static they also outlive the lambda.
        auto adiciona = [&](const QString& tabela, const QString& definicao) {
            textos.push_back(tabela.toLatin1());
            // The pointer is taken before the second push, because after it back() is the
            // definition and no longer the table's name.
            const char* t = textos.back().constData();
            textos.push_back(definicao.toLatin1());
            colunas.push_back({t, textos.back().constData()});
        };
        // Each entry joins a dataset's field list to the table that stores it and to the quotation
        // table that mirrors it: AVEC8501 takes types from AVEC85OR, and AVEC85IT from AVEC85ORIT.
        // A swapped mirror would still compile, but most likely give columns of another type.
        const std::pair<const std::vector<vendas::CampoVenda>*, std::pair<QString, const schema::TableDef*>> tabelas[] = {
            {&vendas::CamposVenda(), {"AVEC8501", &schema::AVEC85OR}},
            {&vendas::CamposVendaItem(), {"AVEC85IT", &schema::AVEC85ORIT}}};
        // Each field goes one of three ways: left out, added to the order's own table, or added to
        // the table it is joined from. The tests below must keep their order, since the last part
        // relies on the first two having dealt with calculated and stored fields.
        for (const auto& [campos, destino] : tabelas)
            for (const vendas::CampoVenda& c : *campos) {
                // A calculated field has its value worked out in the dataset, so no column stands
                // behind it. The flags are bits that may be combined, and testing this one first
                // leaves out a field that carries both flags.
                if (c.opcoes & vendas::Calculado)
                    continue;
                // Without the NaoGravado flag the field is saved with the order, so the column
                // goes under the field's own name into the order or item table. A string field of
                // size 20 that the mirror does not have is added as its name followed by
                // VARCHAR(20).
                if (!(c.opcoes & vendas::NaoGravado)) {
                    adiciona(destino.first, QString::fromLatin1(c.nome) + " " + TipoColuna(destino.second, c));
                    continue;
                }
                // A field that is read but not saved names its source as alias.COLUMN. For
                // "cli.EMAIL" the part before the first dot gives "cli", and tabelaDoAlias turns
                // that into AUGC0301.
                const QString origem = QString::fromLatin1(c.origem);
                const QString alias = origem.section('.', 0, 0);
                // An origin with a parenthesis is an expression, such as a function call or a
                // subquery, and names no single column to add. An empty origin or an alias outside
                // the map is passed over as well, in silence, so a column that a query misses
                // later may have been dropped here.
                if (origem.contains('(') || !tabelaDoAlias.contains(alias))
                    continue;
                // The column takes its name from the origin and not from the field, because a
                // query may rename what it reads: a field X from "cli.Y" needs Y in AUGC0301. All
                // text after the first dot goes into the definition as it stands, so it must be a
                // plain column name. There is no mirror for these tables, hence the null.
                adiciona(tabelaDoAlias[alias], origem.section('.', 1) + " " + TipoColuna(nullptr, c));
            }
        // These fields are added without a look at their flags, so each one listed in
        // CamposTabVenc has to stand for a real column of AFVT0101.
        for (const vendas::CampoVenda& c : vendas::CamposTabVenc())
            adiciona("AFVT0101", QString::fromLatin1(c.nome) + " " + TipoColuna(nullptr, c));
        // The entries already hold name and type as one text and go in unchanged. A column that a
        // rule reads but no dataset field names belongs in colunasRegras.
        for (const auto& c : colunasRegras)
            adiciona(c[0], c[1]);
        // Passing through adiciona copies the texts, so the pointers in colunas do not depend on
        // how long this list lives.
        for (const test::ColunaExtra& c : test::ColunasImpressaoPersonalizada())
            adiciona(c.tabela, c.definicao);
        const QString destino = pastaModelo.filePath("modelo.fdb");
        // The statements run on tables and columns that must already exist, and their order
        // matters. AVEC85VO loses its primary key only while VECODIGO is under 20 characters, is
        // then widened, and gets a key again only if none is left. Firebird refuses to shorten a
        // varchar this way, so the plain alters need columns no wider than the size given. The
        // blocks test the system tables first, so a base that already has the sequence or width is
        // left alone, and they use execute statement because PSQL takes no DDL directly.
        const bool ok = test::CopiaModeloNovo(
            destino, {&schema::AVEC85ITDS, &schema::AFVT01TVDF, &schema::AUGC03CLLC, &schema::AUGC74AM,
                      &schema::AVEC85AMVE, &schema::AUGC03VP, &schema::AATC01AV, &schema::AATC01AX,
                      &schema::ADEC01DE, &test::TabelaMensagens()}, colunas,
            {// the observation's key is as wide as the order number
             "execute block as declare c varchar(63); begin "
             "if (exists(select 1 from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
             "where rf.rdb$relation_name = 'AVEC85VO' and rf.rdb$field_name = 'VECODIGO' and f.rdb$character_length < 20)) "
             "then begin select first 1 trim(rdb$constraint_name) from rdb$relation_constraints where rdb$relation_name = "
             "'AVEC85VO' and rdb$constraint_type = 'PRIMARY KEY' into :c; "
             "if (c is not null) then execute statement 'alter table AVEC85VO drop constraint ' || c; end end",
             "alter table AVEC85VO alter VECODIGO type varchar(20)",
             "alter table AVEC85IT alter VEITUNIDADE type varchar(4)",
             // order links are as wide as the order number
             "alter table AVEC8501 alter VECODIGOPENDENCIA type varchar(20)",
             "alter table AVEC8501 alter VECODIGODESTINO type varchar(20)",
             "alter table AVEC85IT alter VEPEDIDOORIGEM type varchar(20)",
             "alter table ACOC8001 alter VECODIGO type varchar(20)",
             "alter table AGPC10OP alter VECODIGO type varchar(20)",
             "alter table AGPC10OPIT alter OPITVECODIGO type varchar(20)",
             "alter table AUGC50NS alter VECODIGO type varchar(20)",
             "alter table ACEM1401 alter VECODIGOIMPORTADO type varchar(20)",
             "alter table ACEM14IT alter VECODIGOIMPORTADO type varchar(20)",
             // the service-order rows the 2004 step links to an order at its older width
             "alter table AATC01AP alter VECODIGO type varchar(20)",
             "alter table AATC01AA alter VECODIGO type varchar(20)",
             "execute block as begin if (exists(select 1 from rdb$relations where rdb$relation_name = 'AVEC85ITRA')) "
             "then begin execute statement 'alter table AVEC85ITRA alter VECODIGOORIGEM type varchar(20)'; "
             "execute statement 'alter table AVEC85ITRA alter VECODIGODESTINO type varchar(20)'; end end",
             "execute block as begin if (not exists(select 1 from rdb$relation_constraints where rdb$relation_name = "
             "'AVEC85VO' and rdb$constraint_type = 'PRIMARY KEY')) then execute statement "
             "'alter table AVEC85VO add constraint PK_AVEC85VO primary key (VECODIGO)'; end",
             "execute block as begin if (not exists(select 1 from rdb$generators where "
             "rdb$generator_name = 'GEN_VECODIGO')) then execute statement 'create sequence GEN_VECODIGO'; end",
             "execute block as begin if (not exists(select 1 from rdb$generators where "
             "rdb$generator_name = 'GEN_AOITCODIGO')) then execute statement 'create sequence GEN_AOITCODIGO'; end",
             // the trash and lost-quotation rows are told apart by a letter, as the upgrade steps give LXID
             "execute block as declare c varchar(63); begin if (exists(select 1 from rdb$relation_fields rf join "
             "rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'AVEC85LX' and "
             "rf.rdb$field_name = 'LXID' and f.rdb$field_type = 8)) then begin for select trim(rdb$constraint_name) "
             "from rdb$relation_constraints where rdb$relation_name = 'AVEC85LX' and rdb$constraint_type = 'PRIMARY KEY' "
             "into :c do execute statement 'alter table AVEC85LX drop constraint ' || c; execute statement 'alter table "
             "AVEC85LX drop LXID'; execute statement 'alter table AVEC85LX add LXID VARCHAR(1) DEFAULT ''X'''; end end",
             // release passwords are kept as hashes, wide enough for their protected form
             "execute block as declare c varchar(63); begin for select trim(rf.rdb$field_name) from "
             "rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where "
             "rf.rdb$relation_name = 'EA' and rf.rdb$field_name in ('SENHACLIENTELIBERA', 'SENHAEXCLUSAOVENDAS', "
             "'SENHACONSIGNACAO', 'SENHAMORREL') and f.rdb$character_length < 200 into :c do "
             "execute statement 'alter table EA alter ' || c || ' type varchar(200)'; end"});
        // qFatal ends the whole process, so no test or benchmark goes on with a half-made database
        // and fails later for a reason that hides this one.
        if (!ok)
            qFatal("the sales template could not be made");
        return destino;
    }();
    return caminho;
}
