/*
 * Defines seven tables of the NFC-e point of sale as constant TableDef values and gives each a
 * function that passes it to Esquema::Criar. Three of them hold a sale while it is rung up, keyed
 * by branch (FILIAL) and till (CAIXA): payments in ACRCAUXNFCE, items in ACEMAUXNFCE and the
 * header in ACEMAUXNFCE2. AFVT01AG and AFVC09PR hold the payment choices and the operations linked
 * to products, while ACXM8001 and ACXM80MV record till openings and the cash moved under them. The
 * links between tables appear only as FK notes in the column descriptions, so the code that writes
 * the rows has to keep them valid.
 */
#include "pdv.h"
#include "schema/Esquema.h"

namespace schema {

// Work tables of the sale a till is ringing up, the till's payment groupings, product operations,
// till openings and their cash movements. Keys are supplied by the point of sale.
const TableDef ACRCAUXNFCE{"ACRCAUXNFCE", Grants::PublicSysdbaSystemuser, {
    {"FILIAL",                "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"CAIXA",                 "INTEGER NOT NULL",    "NUMERO DO CAIXA QUE ESTA ARMAZENANDO ESSE REGISTRO"},
    {"SEQ_REGISTRO",          "INTEGER NOT NULL",    "SEQUENCIA DO REGISTRO. DIFERENTE DA SEQUENCIA_PAGAMENTO, QUE REFERE AO PAGAMENTO QUE ESTA SENDO FEITO"},
    {"TIPO_REGISTRO",         "INTEGER",             "TIPO DE REGISTRO ARMAZENADO 1 - FORMA DE PAGAMENTO"},
    {"SEQUENCIA_PAGAMENTO",   "INTEGER",             "REFERENTE AO PAGAMENTO QUE ESTA SENDO FEITO. PODE SE REPETIR, CASO TENHA MAIS DE UMA PARCELA"},
    {"CODIGO_TIPO_PAGAMENTO", "INTEGER",             "VINCULADO A TABELA AFVT01AG. INFORMA QUAL O CODIGO QUE ESTA SENDO REGISTRADO COMO O PAGAMENTO."},
    {"PARCELA",               "INTEGER",             "QUANDO PAGAMENTO PARCELADO, A QUAL PARCELA REFERE"},
    {"PARCELA_TOTAL",         "INTEGER",             "TOTAL DE PARCELAS DO TIPO DE PAGAMENTO  INFORMADO"},
    {"DESCRICAO",             "VARCHAR(100)",        "DESCRICAO DA FORMA DE PAGAMENTO"},
    {"VALOR",                 "DOUBLE PRECISION",    "VALOR DA PARCELA"},
    {"VALOR_TOTAL",           "DOUBLE PRECISION",    "VALOR TOTAL INFORMADO PARA O PAGAMENTO"},
    {"VALOR_INFORMADO",       "DOUBLE PRECISION",    "VALOR QUE O USUARIO INFORMOU. ARMAZENA ESSE VALOR PARA RASTREABILIDADE E CONTROLE DE TROCO."},
}, Form::Full, TestColumn{"FILIAL"}, PrimaryKey{"FILIAL, CAIXA, SEQ_REGISTRO"},
   Description{"Tabela que armazena os dados temporarios do pagamento que esta sendo feito na NFC-e"}};

// SEQ_REGISTRO completes the key, so one till can hold many rows, and SEQUENCIA_ITEM may repeat
// among them: rows 1 and 2 of till 3 in branch 01 can both belong to item 1. Quantities and values
// here are FLOAT, which is single precision with about seven significant digits, while the payment
// values of ACRCAUXNFCE are DOUBLE PRECISION. A total of 123456.78 is held here as 123456.78125,
// so compare item and payment totals after rounding and not for exact equality.
const TableDef ACEMAUXNFCE{"ACEMAUXNFCE", Grants::PublicSysdbaSystemuser, {
    {"FILIAL",            "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"CAIXA",             "INTEGER NOT NULL",    "NUMERO DO CAIXA QUE ESTA ARMAZENANDO ESSE REGISTRO"},
    {"SEQ_REGISTRO",      "INTEGER NOT NULL",    "SEQUENCIA DO REGISTRO. DIFERENTE DA SEQUENCIA_ITEM, QUE REFERE AO ITEM VENDIDO"},
    {"TIPO_REGISTRO",     "INTEGER",             "TIPO DE REGISTRO ARMAZENADO 1 - ITEM VENDIDO 2 - CABECALHO 2 - DESCONTO NO ITEM"},
    {"CODIGO_PRODUTO",    "VARCHAR(11)",         "Código do produto DO ITEM NA VENDA"},
    {"SEQUENCIA_ITEM",    "INTEGER",             "SEQUENCIA DO ITEM NA VENDA"},
    {"QUANTIDADE",        "FLOAT",               "Quantidade"},
    {"VALOR_UNITARIO",    "FLOAT",               "Valor Unitário"},
    {"VALOR_TOTAL",       "FLOAT",               "Valor Total"},
    {"CODIGO_CLIENTE",    "VARCHAR(5)",          "Código do Cliente"},
    {"CNPJ_CPF",          "VARCHAR(20)",         "CPF_CNPJ"},
    {"DESCRICAO_PRODUTO", "VARCHAR(100)",        "Descrição do Produto"},
}, Form::Full, TestColumn{"FILIAL"}, PrimaryKey{"FILIAL, CAIXA, SEQ_REGISTRO"},
   Description{"Tabela que armazena os dados temporarios dos itens da venda que esta sendo feita na NFC-e"}};

// A row is one choice on the payment screen: the user picks AGDESCRICAOAGRUPADOR, and
// ACRCAUXNFCE.CODIGO_TIPO_PAGAMENTO keeps the AGCODIGO of that choice. The key covers AGCODIGO
// alone, so two rows may share one AGCODIGOFORMAPAGAMENTO and differ in TVCODIGO; a search by
// payment form must expect several rows.
const TableDef AFVT01AG{"AFVT01AG", Grants::PublicSysdbaSystemuser, {
    {"AGCODIGO",               "INTEGER NOT NULL", "Identificador do registro"},
    {"AGCODIGOFORMAPAGAMENTO", "VARCHAR(4)",       "Codigo da forma de pagamento existente no manual da NFC-e"},
    {"AGDESCRICAOAGRUPADOR",   "VARCHAR(100)",     "Descricao literal que aparecera na tela para escolha do usuario"},
    {"TVCODIGO",               "VARCHAR(2)",       "Codigo da tabela de vencimento"},
    {"TVDESCRICAOAMIGAVEL",    "VARCHAR(100)",     "Descricao amigavel da tabela de vencimento configurada"},
}, Form::Full, TestColumn{"AGCODIGO"}, PrimaryKey{"AGCODIGO"},
   Description{"Tabela que armazena os agrupadores das formas de pagamento do PDV da NFC-e"}};

// The key has no sequence, so a till has at most one header here. While the row of branch 01, till
// 3 exists, a second insert for that till breaks the key; the next sale has to update or delete it
// first. The customer, CPF and seller columns accept null, so the header can be stored before they
// are known.
const TableDef ACEMAUXNFCE2{"ACEMAUXNFCE2", Grants::PublicSysdbaSystemuser, {
    {"FILIAL",          "VARCHAR(2) NOT NULL", "Codigo da Filial"},
    {"CAIXA",           "INTEGER NOT NULL",    "Código do Caixa"},
    {"CPFNANOTA",       "VARCHAR(20)",         "Identificacao do CPF na NOTA (quando consumidor final)"},
    {"CODIGO_CLIENTE",  "VARCHAR(5)",          "FK AUGC0301 - Codigo do Cliente"},
    {"CODIGO_VENDEDOR", "VARCHAR(5)",          "FK AUGC0501 - Codigo do Vendedor"},
}, Form::Full, TestColumn{"FILIAL"}, PrimaryKey{"FILIAL, CAIXA"},
   Description{"Tabela que armazena os dados temporarios da venda na NFC-e"}};

// Links a product to an operation within one branch, and all three parts are mandatory. The key is
// the separate number CODIGO, so it does not reject a second row with the same FILIAL, PRCODIGO
// and OFCODIGO; the code that inserts must look for an existing link first.
const TableDef AFVC09PR{"AFVC09PR", Grants::PublicSysdbaSystemuser, {
    {"CODIGO",   "INTEGER NOT NULL",     "Identificador do Registro"},
    {"FILIAL",   "VARCHAR(2) NOT NULL",  "Código da Filial"},
    {"PRCODIGO", "VARCHAR(11) NOT NULL", "FK ACEC1101 - Codigo do produto"},
    {"OFCODIGO", "VARCHAR(5) NOT NULL",  "FK AFVC0901 - Codigo da operacao"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO"},
   Indexes{{{"IDX_AFVC09PR_FILIAL", "FILIAL"}, {"IDX_AFVC09PR_PRCODIGO", "PRCODIGO"}, {"IDX_AFVC09PR_OFCODIGO", "OFCODIGO"}}},
   Description{"Tabela que armazena a relacao do produto X Operacao para a venda na NFC-e"}};

// MCCODIGO identifies one opening, while MCCAIXA is the number of the till. If till 3 is opened on
// two days as rows 10 and 11, its movements carry 10 or 11 in ACXM80MV.MVCAIXA, not 3.
// MCDATAFECHAMENTO accepts null, which lets a row exist before the till is closed.
const TableDef ACXM8001{"ACXM8001", Grants::PublicSysdbaSystemuser, {
    {"MCCODIGO",         "INTEGER NOT NULL", "Identificador do Registro"},
    {"MCOPERADOR",       "VARCHAR(5)",       "FK AUGC0301 - Codigo do operador"},
    {"MCFILIAL",         "VARCHAR(2)",       "Código da Filial"},
    {"MCCAIXA",          "INTEGER",          "Identificador do Caixa"},
    {"MCDATAABERTURA",   "{TIMESTAMP}",      "Data hora de Abertura"},
    {"MCDATAFECHAMENTO", "{TIMESTAMP}",      "Data hora de Fechamento"},
}, Form::Full, TestColumn{"MCCODIGO"}, PrimaryKey{"MCCODIGO"},
   Indexes{{{"IDX_ACXM8001_MCFILIAL", "MCFILIAL"}, {"IDX_ACXM8001_MCOPERADOR", "MCOPERADOR"},
            {"IDX_ACXM8001_MCDATAABERTURA", "MCDATAABERTURA"}}},
   Description{"Tabela que armazena dados de abertura e fechamento de caixa"}};

// MVCAIXA points to ACXM8001.MCCODIGO; a later column of this table is the sentinel of the upgrade run.
const TableDef ACXM80MV{"ACXM80MV", Grants::PublicSysdbaSystemuser, {
    {"MVCODIGO",       "INTEGER NOT NULL",             "Identificador do Registro"},
    {"MVFILIAL",       "VARCHAR(2) NOT NULL",          "Código da Filial"},
    {"MVCAIXA",        "INTEGER NOT NULL",             "FK ACXM8001 - Código do Caixa (MCCODIGO)"},
    {"MVVALORSAIDA",   "DOVALOR",                      "Valor Débito"},
    {"MVVALORENTRADA", "DOVALOR",                      "Valor Entrada"},
    {"MVDATA",         "{TIMESTAMP}",                  "Data hora do movimento"},
    {"DOCUMENTO",      "VARCHAR(6) COLLATE ISO8859_1", "FK ACEM1401 - Número do Documento"},
    {"COD_CLI",        "VARCHAR(5) COLLATE ISO8859_1", "FK ACEM1401 - Código do Cliente do Documento"},
    {"SERIE_DOC",      "VARCHAR(2) COLLATE ISO8859_1", "FK ACEM1401 - Série do Documento"},
    {"OPERACAO_DOC",   "VARCHAR(5) COLLATE ISO8859_1", "FK ACEM1401 - Código da Operação do Documento"},
    {"LOCAL_DOC",      "VARCHAR(2) COLLATE ISO8859_1", "FK ACEM1401 - Código da Filial do Documento"},
    {"DATA",           "{TIMESTAMP}",                  "FK ACEM1401 - Data do Documento"},
    {"MVID",           "INTEGER",                      "Tipo do Registro: 1:Pagamento;2:Provisão de caixa;3:Retirada de Caixa;4:Fechamento de Caixa"},
    {"TVCODIGO",       "VARCHAR(2)",                   "FK AFVT0101 - Código da Tabela de Vencimento"},
    {"MVOBSERVACAO",   "VARCHAR(200)",                 "Observação"},
}, Form::Full, TestColumn{"MVCODIGO"}, PrimaryKey{"MVCODIGO"},
   Indexes{{{"IDX_ACXM80MV_MVFILIAL", "MVFILIAL"}, {"IDX_ACXM80MV_MVCAIXA", "MVCAIXA"}, {"IDX_ACXM80MV_MVDATA", "MVDATA"},
            {"IDX_ACXM80MV_VINCDOC", "DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC"},
            {"IDX_ACXM80MV_TVCODIGO", "TVCODIGO"}}},
   Description{"Tabela que armazena movimento do caixa - NFCe"}};

// The functions from here on hold no column details: a change to a table belongs in its TableDef
// above, and the matching function picks it up unchanged.
void CriarTabelaACRCAUXNFCE(Esquema& e) { e.Criar(ACRCAUXNFCE); }
void CriarTabelaACEMAUXNFCE(Esquema& e) { e.Criar(ACEMAUXNFCE); }
void CriarTabelaAFVT01AG(Esquema& e) { e.Criar(AFVT01AG); }
void CriarTabelaACEMAUXNFCE2(Esquema& e) { e.Criar(ACEMAUXNFCE2); }
void CriarTabelaAFVC09PR(Esquema& e) { e.Criar(AFVC09PR); }
void CriarTabelaACXM8001(Esquema& e) { e.Criar(ACXM8001); }
// The definition has no constraint towards ACXM8001, so it does not itself require that table to
// exist first. A movement finds its stock document through five columns together, in the order of
// IDX_ACXM80MV_VINCDOC. That index helps a search that starts with DOCUMENTO, but not one by
// LOCAL_DOC alone, its last column.
void CriarTabelaACXM80MV(Esquema& e) { e.Criar(ACXM80MV); }

} // namespace schema
