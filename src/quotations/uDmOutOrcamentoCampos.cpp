// The fields of the quotation datasets as rows of data (name, kind, width, label, formats, mask, options, select
// expression), the statements built from them, and the texts of the coded header fields.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>

namespace orcamento {

namespace {

using T = db::FieldType;
constexpr T S = T::ftString, I = T::ftInteger, F = T::ftFloat, D = T::ftDateTime;
const char* const moeda = "###,###,##0.00";
// In the mask, 0 is a digit that is always shown and # one shown only when needed: 1.5 keeps two
// decimals and 1.2345 keeps four. Prices and quantities of the items use it, since two decimals
// would hide part of such a value.
const char* const moeda4 = "###,###,##0.00##";
const char* const mascaraData = "!99/99/99;1;_";

// Values in a row follow the order name, kind, width, label, options, display format, edit format,
// mask, select expression, and trailing ones may be left out. No row here sets an option, so each
// counts as a stored column: it is read as Orc.NAME and listed by ColunasGravadas. A name must
// therefore be a column of AVEC85OR.
const std::vector<Campo> camposCabecalho = {
    {"NUMERO_PEDIDO", S, 20, "Número"},
    {"NUMERO_REVISAO", I, 0, "Revisão"},
    {"CODIGO_CLIENTE", S, 5, "Cliente"},
    {"CODIGO_VENDEDOR", S, 5, "Vendedor"},
    {"DATA_EMISSAO", D, 0, "Emissão", 0, "", "", mascaraData},
    {"CODIGO_ENTREGA", S, 5, "Entrega"},
    {"VENDEDOR_EMPRESA", S, 1, "Venda"},
    {"DATA_ENTREGA", D, 0, "Data Entrega", 0, "", "", mascaraData},
    {"OPERADOR", S, 20, "Operador"},
    {"NUMERO_O_COM", S, 10, "O.C."},
    {"DESCONTO_GERAL", F, 0, "Desconto Geral", 0, moeda, moeda},
    {"OPERACAO", S, 5, "Operação"},
    {"TABELA_VENCIMENTO", S, 5, "Tabela"},
    {"CODIG_TRANSPORTADORA", S, 5, "Transportadora"},
    {"COD_REPRES", S, 5, "Representante"},
    {"IMPRESSO_NF", S, 1, "Impresso"},
    {"BAIXA", S, 1, "Baixa"},
    {"ENTREGUE", S, 50, "Entregue"},
    {"FRETE", S, 2, "Frete"},
    {"AUX1", F, 0, "Valor Frete", 0, moeda},
    {"AUX2", S, 10, "Tipo"},
    {"VALOR_TOTAL", F, 0, "Valor Total", 0, moeda},
    {"VALOR_ICMS", F, 0, "Valor ICMS", 0, moeda},
    {"VALOR_IPI", F, 0, "Valor IPI", 0, moeda},
    {"VELOCAL", S, 2, "Filial"},
    {"PDNUMERO_PEDIDO", S, 20, "Pedido Gerado"},
    {"ORCTCODIGO", I, 0, "Condição Tributária"},
    {"PXCODIGO", I, 0, "Tabela de Preço"},
    {"VETIPOPAGAMENTO", S, 2, "Tipo Pagamento"},
    {"FOVENDEDORAUX", S, 5, "Vendedor Auxiliar"},
    {"VECREDITO", S, 1, "Crédito"},
    {"VECONSUMIDORFINAL", S, 1, "Consumidor Final"},
    {"VERECIBO", S, 1, "Recibo"},
    {"VEINDPRES", I, 0, "Indicador de Presença"},
    {"VEFRETEREDESPACHO", S, 1, "Frete Redespacho"},
    {"VECAMPOFILTRO", S, 50, "Filtro"},
    {"VEUSUARIO", S, 50, "Usuário"},
    {"VEVALORDESPESA", F, 0, "Despesas", 0, moeda},
    {"VEVALORSUBST", F}, {"VEBASESUBST", F}, {"VEBASEICMS", F}, {"VEBASEIPI", F},
    {"VEPIS", F}, {"VECOFINS", F}, {"VECSLL", F}, {"VEIR", F}, {"VEINSS", F},
    {"VEVALORICMSUFDEST", F}, {"VEVALORICMSUFREMET", F}, {"VEVALORFCPICMS", F},
    {"VEVALORTOTALDESCONTO", F}, {"VEVALORTOTALBRUTOITEM", F},
    {"VEVALORTOTALCMV", F}, {"VEVALORTOTALCMVPERC", F}, {"VEVALORRENTABILIDADE", F},
    {"VEVALORRENTABILIDADEPERC", F}, {"VEVALORIMPOSTO", F}, {"VEVALORIMPOSTOPERC", F},
    {"VEVALORTOTALCOMISSAO", F}, {"VEVALORTOTALCOMISSAOPERC", F}, {"VEVALORTOTALLIQUIDO", F},
    {"VEVALORCONTRIBUICAO", F}, {"VEVALORCONTRIBUICAOPERC", F}, {"VEVALORCUSTOFINANCEIRO", F},
    {"VEVALORCUSTOFINANCEIROPERC", F}, {"VEVALORCUSTOFIXO", F}, {"VEVALORCUSTOFIXOPERC", F},
    {"VEVALORFRETEPERC", F},
    {"VEPESOLIQUIDO", F}, {"VEPESOBRUTO", F},
    {"UGINSERIDO", D}, {"UGMODIFICADO", D}, {"UGORIGINADO", S, 2},
};

// Carried columns, stored and copied but set by no quotation rule: name:kind, S<width>, F, I or T.
const char* const carregadasCabecalho =
    "VEREFERENCIADOCUMENTO:S6 VEREFERENCIASERIE:S2 VEVALORENTRADA:F VEHORAENTREGA:T VEHORAPRODUCAO:T "
    "VEDATAPRODUCAO:T VEPEDIDOIMPRESSO:S1 FOCODIGOREDESPACHO:S5 OPCODIGO:I VECOMPRADOR:S30 VEPAGAMENTO:S50 "
    "VEVALORPAGO:F VEDATAENTRADA:T VECONFERENTE:S50 MGCODIGO:S20 BCCODIGO:S20 VEOBSERVACAOPAGAMENTO:S50 "
    "VEOBSERVACAOOC:S30 AOCODIGO:I ACCODIGO:I VEVALORTOTALPARCIAL:F ANCODIGO:I CRDOCUMENTO:S6 VECODIGODESTINO:S5 "
    "VEVALORDESCONTOITEM:F VEBASEISSQN:F VEVALORISSQN:F VECOMISSAOVEN:F VECOMISSAOREP:F VEVOLUMENUMERO:F "
    "VEVOLUMEQUANTIDADE:F ASCODIGO:I VEPEDIDOIMPRESSO2VIA:S1 VEPRAZODIAS:I VECODIGOPENDENCIA:S5 VEENTREGAID:S1 "
    "VEFRETEESTIMADO:F CTCODIGO:I VEREDESPACHOTIPO:S1 RCCODIGOREDESPACHO:S4 FORNECEDOR:S100 CODIGODOVURI:S20 "
    "CODFORNECEDOR:S5 MEDOCUMENTOATUALIZADO:S6 ANCODIGOENTREGA:I VEDATANEGOCIACAO:T VEINICIOVIGENCIA:T "
    "VETERMINOVIGENCIA:T VEDATAPAGAMENTO:T VEDATARA:T VEOBSDATAPAGAMENTO:S200 VEDATAPROPOSTA:T VEOBSPROPOSTA:S200 "
    "VEOBSREAJUSTE:S200 VEOBSINSTALACAO:S200 VEOBSDATARA:S200 VEOBSENTREGA:S200 VEDATAPROXREAJUSTE:T "
    "ANCODIGOCONTATO:I ANCODIGOCOBRANCA:I ANCODIGOREQUISITANTE:I ANCODIGOAPROVADOR:I ANCODIGOGERENTE:I "
    "VEENVIACONTRATO:S1 VETIPOCONTRATO:S30 VEPERIODOLOCACAO:S30 VEPROJETO:S30 VEPEDIDOCLIENTE:S30 VECONTRATO:S50 "
    "VEPROPOSTA:S5 VESUPRIMENTOS:S200 VEVALORSUPRIMENTOS:F VESEQCONTCARGA:I VEDATAVALIDADE:T "
    "VECODIGORASTREAMENTOCORREIOS:S40 VEVALORCREDITOUTILIZADO:F VEMARKUP:F VECLIENTECOBRANCA:S5 "
    "VETOTALOUTRASRETENCOES:F VEW3MOBILE:S1 IDCODIGO:I VEENVIOUEMAILSIT:S1 VETIPOENTREGA:S30 VETID:S200 "
    "VESITEIDWEBSERVICE:S50 VENSREMESSASUP:S50 VECODIGOINTEGRACAO:S100 VEPEDIDOBASE:S20 VECIDADEPRESTSERV:S4 "
    "VEINTEGRADO:S2 ACDATAREFERENCIA:T VEINFOPEDCOMPRANFE:S60";

// Joined by the header's select, never written back (the customer check fills the customer's ones).
const std::vector<Campo> juntasCabecalho = {
    {"TIPO_OP", S, 0, "", NaoGravado, "", "", "", "op.TIPO_OP"},
    {"ASSUME_ICMS_SN", S, 0, "", NaoGravado, "", "", "", "op.ASSUME_ICMS_SN"},
    {"ICMS", F, 0, "", NaoGravado, "", "", "", "op.ICMS"},
    {"VAL_ITEM_IPI", S, 0, "", NaoGravado, "", "", "", "op.VAL_ITEM_IPI"},
    {"PERC_CALC", F, 0, "", NaoGravado, "", "", "", "op.PERC_CALC"},
    {"BASE_CALC_IPI", S, 0, "", NaoGravado, "", "", "", "op.BASE_CALC_IPI"},
    {"OFMARKUPMINIMO", F, 0, "", NaoGravado, "", "", "", "op.OFMARKUPMINIMO"},
    {"OFISENTOIE", S, 0, "", NaoGravado, "", "", "", "op.OFISENTOIE"},
    {"NOME", S, 0, "Nome", NaoGravado, "", "", "", "cli.NOME"},
    {"CLDESCONTO", F, 0, "", NaoGravado, "", "", "", "cli.CLDESCONTO"},
    {"BAIRRO", S, 0, "", NaoGravado, "", "", "", "cli.BAIRRO"},
    {"BAIRRO_ENTREGA", S, 0, "", NaoGravado, "", "", "", "cli.BAIRRO_ENTREGA"},
    {"CEP", S, 0, "", NaoGravado, "", "", "", "cli.CEP"},
    {"CEP_ENTREGA", S, 0, "", NaoGravado, "", "", "", "cli.CEP_ENTREGA"},
    {"CGC_CNPJ", S, 0, "", NaoGravado, "", "", "", "cli.CGC_CNPJ"},
    {"CIDADE", S, 0, "", NaoGravado, "", "", "", "cli.CIDADE"},
    {"CIDADE_ENTREGA", S, 0, "", NaoGravado, "", "", "", "cli.CIDADE_ENTREGA"},
    {"CLIE", S, 0, "", NaoGravado, "", "", "", "cli.CLIE"},
    {"ENDERECO", S, 0, "", NaoGravado, "", "", "", "cli.ENDERECO"},
    {"ENDERECO_ENTREGA", S, 0, "", NaoGravado, "", "", "", "cli.ENDERECO_ENTREGA"},
    {"ESTADO", S, 0, "", NaoGravado, "", "", "", "cli.ESTADO"},
    {"ESTADO_ENTREGA", S, 0, "", NaoGravado, "", "", "", "cli.ESTADO_ENTREGA"},
    {"OBSERVACAO", S, 0, "", NaoGravado, "", "", "", "cli.OBSERVACAO"},
    {"TELEFONE1", S, 0, "", NaoGravado, "", "", "", "cli.TELEFONE1"},
    {"TELEFONE2", S, 0, "", NaoGravado, "", "", "", "cli.TELEFONE2"},
    {"LIMITE_CREDITO", F, 0, "", NaoGravado, "", "", "", "cli.LIMITE_CREDITO"},
    {"TIPO_PAGAMENTO", S, 0, "", NaoGravado, "", "", "", "cli.TIPO_PAGAMENTO"},
    {"CLINSCRICAOGP", S, 0, "", NaoGravado, "", "", "", "cli.CLINSCRICAOGP"},
    {"CLOCOBRIGATORIA", S, 0, "", NaoGravado, "", "", "", "cli.CLOCOBRIGATORIA"},
    {"CLVINCULO", S, 0, "", NaoGravado, "", "", "", "cli.CLVINCULO"},
    {"CONTATO", S, 0, "", NaoGravado, "", "", "", "cli.CONTATO"},
    {"ENTBAIRRO", S, 0, "", NaoGravado, "", "", "", "ent.BAIRRO"},
    {"ENTCEP", S, 0, "", NaoGravado, "", "", "", "ent.CEP"},
    {"ENTCIDADE", S, 0, "", NaoGravado, "", "", "", "ent.CIDADE"},
    {"ENTENDERECO", S, 0, "", NaoGravado, "", "", "", "ent.ENDERECO"},
    {"ENTESTADO", S, 0, "", NaoGravado, "", "", "", "ent.ESTADO"},
    {"ENTNOME", S, 0, "", NaoGravado, "", "", "", "ent.NOME"},
    {"RACOR", S, 0, "", NaoGravado, "", "", "", "ra.RACOR"},
    {"OBSERVACAO_DA_TABELA", S, 0, "", NaoGravado, "", "", "", "tv.OBSERVACAO_DA_TABELA"},
};

// Only CODIGO and COD are marked Obrigatorio, which DeclaraCampos turns into Required. ICMS is a
// stored percentage of the item here, while in the header the same name is a joined column of the
// operation, so the two lists can't be merged by name.
const std::vector<Campo> camposItem = {
    {"CODIGO", S, 11, "Código", Obrigatorio},
    {"COD", I, 0, "Seq.", Obrigatorio},
    {"NUMERO_PEDIDO", S, 20, "Número"},
    {"NUMERO_REVISAO", I, 0, "Revisão"},
    {"VALOR", F, 0, "Valor", 0, moeda4},
    {"QUANTIDADE", F, 0, "Quantidade", 0, moeda4},
    {"DESCONTO", F, 0, "% Desconto"},
    {"IPI", F, 0, "% IPI", 0, moeda},
    {"ICMS", F, 0, "% ICMS", 0, moeda},
    {"TOTAL_UNIT", F, 0, "Total", 0, moeda4},
    {"DATA_EMISSAO", D, 0, "Emissão"},
    {"OBS", S, 25, "Obs."},
    {"LECODIGO", S, 3, "Local"},
    {"FOCODIGOVENDEDOR", S, 5, "Vendedor"},
    {"VEITCOMISSAO", F, 0, "% Comissão"},
    {"VEITENTREGA", S, 1, "Entrega"},
    {"VEITENTREGATOTAL", F}, {"VEITENTREGAQUANTIDADE", F}, {"VEQUANTIDADEIMPRESSA", F},
    {"VEITTOTALALTERADO", S, 1},
    {"VEITVALORBRUTOITEM", F}, {"VEITVALORDESCONTO", F, 0, "Valor Desconto"}, {"VEITVALORCOMDESCONTO", F},
    {"VEITBASEICMS", F}, {"VEITVALORICMS", F}, {"VEITBASEIPI", F}, {"VEITVALORIPI", F}, {"VEITSUBST", F},
    {"VEITBASESUBST", F}, {"VEITVALORSUBST", F}, {"VEITICMSSUBST", F}, {"VEITBASEISSQN", F},
    {"VEITVALORISSQN", F}, {"VEITISSQN", F},
    {"VEITPIS", F}, {"VEITCOFINS", F}, {"VEITCSLL", F}, {"VEITIR", F}, {"VEITINSS", F},
    {"VEITPISSUB", F}, {"VEITCOFINSSUB", F}, {"VEITCSLLSUB", F}, {"VEITIRSUB", F}, {"VEITINSSSUB", F},
    {"VEITVALORICMSUFDEST", F}, {"VEITVALORICMSUFREMET", F}, {"VEITVALORICMSFCPDEST", F}, {"VEITVALORICMSDIF", F},
    {"VEITCMV", F, 0, "C.M.V."},
    {"VEITVALORRENTABILIDADE", F}, {"VEITVALORICMSRENTABILIDADE", F},
    {"VEITCFOP", S, 5, "Operação"},
    {"VEITUNIDADE", S, 4, "Unidade"},
    {"VEITOPCAOMANUAL", S, 1}, {"VEITVALORMANUAL", F},
    {"VEITLIBERAPRODUCAO", S, 1},
    {"VEITFOTO", S, 1}, {"VEITENCOMENDACONF", S, 1}, {"VEITENCOMENDASIT", S, 1}, {"VEITQUANTIDADEALTERADA", S, 1},
    {"VEITCAMPOFILTRO", S, 50},
    {"VEITFATORPONTUACAO", I},
    {"UGINSERIDO", D}, {"UGMODIFICADO", D}, {"UGORIGINADO", S, 2},
};

const char* const carregadasItem =
    "AUX2:F AUX3:F AUX4:F AUX5:F AUX6:F BAIXA:S1 VEITENTREGADATA:T VEITENTREGADOCUMENTO:S6 VEITCODIGOGENERICO:S11 "
    "VEITNUMEROSERIE:S30 VEITREFERENCIASERIE:S2 VEITREFERENCIADOCUMENTO:S6 AOCODIGO:I VEITREFERENCIALOCAL:S2 "
    "GRCODIGO:S3 VEITMEDIDAINF1:F VEITMEDIDAINF2:F VEITMEDIDAINF3:F VEITINFORMACAO:S100 VEITCREDOCUMENTO:S6 "
    "VEITCRELOCAL:S2 VEITCRESERIE:S2 VEITCRECLCODIGO:S5 VEITCREOFCODIGO:S5 VEITEMBALAGEM:F VEITQUEBRA:F "
    "VEITLARGURA:F VEITCOMPRIMENTO:F VEITALTURA:F VEITVOLUME:F VEITPROMOCAO:S1 VEITTOTALIMPRESSO:F "
    "VEITQUANTIDADEMEDIA:F VEITCUSTOALTERNATIVO:F VEITSEQUENCIAGENERICO:I VEITTOTALCALCULADO:F VEITVALORIMPRESSO:F "
    "VEITQUANTIDADEMATRIZ:F VEITREFERENCIASEQUENCIA:I VEITVALORMOEDA:F MOCODIGO:S2 VEITMOEDACOTACAO:F OCCODIGO:I "
    "VEITMOEDACOTACAODATA:T VEITLIBERADOSENHA:S1 VEITCOMISSAOAUX:F VEITCUSTO:F VEITVALORORIGINAL:F "
    "VEITVALORVENDALIQUIDO:F VEITGARANTIADOCUMENTO:S6 VEITGARANTIASERIE:S2 VEITGARANTIALOCAL:S2 "
    "VEITGARANTIAFOCODIGO:S5 VEITGARANTIAOFCODIGO:S5 VEITGARANTIASEQUENCIA:I VEITREFERENCIACLCODIGO:S5 "
    "VEITREFERENCIAOFCODIGO:S5 VEPEDIDOORIGEM:S5 VEITSEQUENCIAORIGEM:I DIGITA:S1500 VEITCONTROLENF:S1 "
    "VEITSEQUENCIAITEMORIGEM:I AACODIGO:I APSEQUENCIA:I VEITFESUBST:F VEITFEVALORSUBST:F VEITFEBASESUBST:F "
    "VEITFEICMSSUBST:F VEITESQUERDA:F VEITTOPO:F MGCODIGO:S20 VEITEQUIPAMENTOCFG:S1 VEITCOMPLEMENTO:S1 PXCODIGO:I "
    "VEITSERVICO:S1 VEITIMPRESSOCODIGO:S30 VEITIMPRESSODESCRICAO:S100 ACITCODIGO:I VEITNROPEDIDOCOMPRA:S15 "
    "VEITSEQPEDIDOCOMPRA:I VEITCOMP1VALORUNIT:F VEITCOMP1VALORTOTAL:F VEITCOMP2VALORUNIT:F VEITCOMP2VALORTOTAL:F "
    "VEITCOMP3VALORUNIT:F VEITCOMP3VALORTOTAL:F VEITTIPOCOMPOSTO:S20 VEITCOLORIR:S1 VEITVALOROUTRASRETENCOES:F "
    "VEITPESOTOTAL:F VEITDESCORIGINAL:F VEITFRETERATEADO:F VEITCODIGOINTEGRACAO:S100 "
    "VEITCODIGORASTREAMENTOCORREIOS:S50 VEITAPROVACAO:S1 CKCODIGO:I CMCOMPFIXO:S1 VEITICMSPERCDIF:F "
    "VEITICMSVALOROP:F VEITDESCONTORATEADO:F VEITCHAVEREFERENTE:S44 VEITPONTOSUTILIZADOS:I";

// The product's columns and the computed ones of the item select; {estoque} and {estoqueLocal} are filled
// when the select is built.
const std::vector<Campo> juntasItem = {
    {"DESCRICAO", S, 0, "Descrição", NaoGravado, "", "", "", "pr.DESCRICAO"},
    {"PCO_VENDA", F, 0, "Preço Venda", NaoGravado, moeda, "", "", "pr.PCO_VENDA"},
    {"PCO_CUSTO", F, 0, "Preço Custo", NaoGravado, moeda, "", "", "pr.PCO_CUSTO"},
    {"PRCMV", F, 0, "", NaoGravado, "", "", "", "pr.PRCMV"},
    {"UNIDADE_MEDIDA", S, 0, "Un.", NaoGravado, "", "", "", "pr.UNIDADE_MEDIDA"},
    {"OUTRO_CODIGO", S, 0, "", NaoGravado, "", "", "", "pr.OUTRO_CODIGO"},
    {"ORIGEM", S, 0, "", NaoGravado, "", "", "", "pr.COM_FAB_S_FS"},
    {"COD_EMB_COLECAO", S, 0, "", NaoGravado, "", "", "", "pr.COD_EMB_COLECAO"},
    {"COMPLEMENTO", S, 0, "", NaoGravado, "", "", "", "pr.COMPLEMENTO_DESC"},
    {"PRCODIGOALTERNATIVO", S, 0, "", NaoGravado, "", "", "", "pr.PRCODIGOALTERNATIVO"},
    {"GRUPO", S, 0, "", NaoGravado, "", "", "", "pr.GRUPO"},
    {"PRDESCRICAOCOMERCIAL", S, 0, "", NaoGravado, "", "", "", "pr.PRDESCRICAOCOMERCIAL"},
    {"ESTOQUE_MINIMO", F, 0, "", NaoGravado, "", "", "", "pr.ESTOQUE_MINIMO"},
    {"ICMS_PARA_REDUCAO", F, 0, "", NaoGravado, "", "", "", "pr.ICMS_PARA_REDUCAO"},
    {"PRPRECOEQUILIBRIO", F, 0, "", NaoGravado, "", "", "", "pr.PRPRECOEQUILIBRIO"},
    {"TIPO_SUB_TRIB", S, 0, "", NaoGravado, "", "", "", "pr.TIPO_SUB_TRIB"},
    {"PRIMUNE", S, 0, "", NaoGravado, "", "", "", "pr.PRIMUNE"},
    {"PRCOR", S, 0, "", NaoGravado, "", "", "", "pr.PRCOR"},
    {"PRTAMANHO", S, 0, "", NaoGravado, "", "", "", "pr.PRTAMANHO"},
    {"COD_LISTA_PRECO", S, 0, "", NaoGravado, "", "", "", "pr.COD_LISTA_PRECO"},
    {"PCO_VDA_ANTERIOR", F, 0, "", NaoGravado, "", "", "", "pr.PCO_VDA_ANTERIOR"},
    {"PRPRECOSUGERIDO", F, 0, "", NaoGravado, "", "", "", "pr.PRPRECOSUGERIDO"},
    {"ESTOQUE_TOTAL", F, 0, "", NaoGravado, "", "", "", "pr.ESTOQUE"},
    {"PRGARANTIA", S, 0, "", NaoGravado, "", "", "", "pr.PRGARANTIA"},
    {"PRPOSICIONAMENTO", S, 0, "", NaoGravado, "", "", "", "pr.PRPOSICIONAMENTO"},
    {"PRCODIGOFORNECEDOR", S, 0, "", NaoGravado, "", "", "", "pr.PRCODIGOFORNECEDOR"},
    {"PESO_BRUTO", F, 0, "", NaoGravado, "", "", "", "pr.PESO_BRUTO"},
    {"PRTIPOGIRO", S, 0, "", NaoGravado, "", "", "", "pr.PRTIPOGIRO"},
    {"MARCA", S, 0, "Marca", NaoGravado, "", "", "", "ma.MARCA"},
    {"DESCRICAOGRUPO", S, 0, "", NaoGravado, "", "", "", "gr.DESCRICAO"},
    {"RESERVADO", F, 0, "Reservado", NaoGravado, "", "", "", "coalesce(pr.QTDE_PRODUCAO, 0)"},
    {"ESTOQUE", F, 0, "Estoque", NaoGravado, "", "", "", "{estoque}"},
    {"ESTOQUE_LOCAL", F, 0, "Estoque Local", NaoGravado, "", "", "", "{estoqueLocal}"},
    {"VEITVALORIPICALC", F, 0, "", NaoGravado, moeda, "", "", "(it.TOTAL_UNIT * it.IPI / 100.00 + it.TOTAL_UNIT)"},
    {"VEITVALORUNITARIOIPI", F, 0, "Valor c/ IPI", NaoGravado, moeda4, "", "", "(it.VALOR * it.IPI / 100.00 + it.VALOR)"},
    {"VEITVALORCOMIPIDESCONTO", F, 0, "", NaoGravado, moeda, "", "",
     "((it.VALOR * it.IPI / 100.00 + it.VALOR) * (1 - it.DESCONTO / 100.00))"},
    {"VEITVALORIPISEMDESCONTO", F, 0, "", NaoGravado, moeda, "", "",
     "(it.VALOR * it.QUANTIDADE * it.IPI / 100.00 + it.VALOR * it.QUANTIDADE)"},
    {"DACODIGOALTERNATIVO", S, 0, "", NaoGravado, "", "", "", "it.CODIGO"},
};

// Computed rows have no select expression because Selecao leaves them out; they exist only in the
// dataset, as fkCalculated fields. ColunasGravadas leaves them out too, so none of them appears
// among the written columns.
const std::vector<Campo> calculadosItem = {
    {"veitValorLiquido", F, 0, "Valor Líquido", Calculado, moeda4},
    {"veitValorLiquidoImpresso", F, 0, "", Calculado, moeda4},
    {"veitEntregaSaldo", F, 0, "", Calculado, moeda4},
    {"veitValorCMVTotal", F, 0, "", Calculado, moeda},
    {"veitValorCMVDiferenca", F, 0, "", Calculado, moeda},
    {"veitValorCMVMarkup", F, 0, "", Calculado, moeda4},
    {"veitPrecoComIPIST", F, 0, "", Calculado, moeda4},
    {"veitValorCustoDif", F, 0, "", Calculado, moeda},
};

// Takes base by value and appends to that copy, so the table passed in stays as it was. The result
// has a fixed order: described rows, carried rows, joined rows, computed rows. The functions below
// walk this one list and pick rows by their options; a carried row is left with the default ones
// and is treated as stored.
std::vector<Campo> ComCarregadas(std::vector<Campo> base, const char* carregadas, const std::vector<Campo>& juntas,
                                 const std::vector<Campo>& calculados)
{
    // Each call adds to the same vector. When it grows, the QByteArray objects move but their
    // character buffers stay where they are, so pointers handed out earlier remain valid. The
    // field lists finish their construction after this vector, so it is also destroyed after them.
    static std::vector<QByteArray> nomes;   // the rows point at their names for the life of the program
    for (const QString& parte : QString::fromLatin1(carregadas).split(' ', Qt::SkipEmptyParts)) {
        // VEREFERENCIADOCUMENTO:S6 splits into the name and the kind S6. The kind must be present,
        // since its first character is read without a check.
        const QString nome = parte.section(':', 0, 0), tipo = parte.section(':', 1, 1);
        nomes.push_back(nome.toLatin1());
        Campo c{nullptr, F};
        // The pointer is taken from the bytes kept in the vector; one taken from the temporary
        // passed to push_back would die with that statement.
        c.nome = nomes.back().constData();
        switch (tipo.at(0).toLatin1()) {
        // The digits after the letter are the width: S100 gives 100. A bare S would give 0, since
        // toInt returns 0 for empty text.
        case 'S': c.tipo = S; c.tamanho = tipo.mid(1).toInt(); break;
        case 'I': c.tipo = I; break;
        case 'T': c.tipo = D; break;
        // F arrives here, and so does any letter not listed above, so a mistyped kind becomes a
        // float column.
        default: c.tipo = F; break;
        }
        base.push_back(c);
    }
    base.insert(base.end(), juntas.begin(), juntas.end());
    base.insert(base.end(), calculados.begin(), calculados.end());
    return base;
}

// The aliases op, cli, ent, ra and tv are the prefixes used in the select expressions of
// juntasCabecalho, so renaming one means changing both places. AUGC0301 is joined twice: as cli
// for CODIGO_CLIENTE and as ent for CODIGO_ENTREGA. Outer joins keep a quotation in the result
// even if its customer, operation or payment table has no match. ra depends on cli and has to
// follow it.
const QStringList juncoesCabecalho{
    "from AVEC85OR Orc",
    "left outer join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("Orc.OPERACAO"),
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = Orc.CODIGO_CLIENTE",
    "left outer join AUGC0301 ent on ent.CODIGO_CLIENTE = Orc.CODIGO_ENTREGA",
    "left outer join RAMO ra on ra.COD_RAMO = cli.RAMO",
    "left outer join AFVT0101 tv on tv.CODIGO = Orc.TABELA_VENCIMENTO"};

// ma is reached through the product and must come after pr, while gr uses the group code stored on
// the item itself, not the product's GRUPO. An item whose product has no match still comes back,
// with the pr columns null.
const QStringList juncoesItem{
    "from AVEC85ORIT it",
    "left outer join ACEC1101 pr on pr.CODIGO = it.CODIGO",
    "left outer join ACEC1301 ma on ma.CODIGO = pr.COD_EMB_COLECAO",
    "left outer join ACEC1201 gr on gr.CODIGO = it.GRCODIGO"};

// Turns rows into select columns under three rules: a computed row yields nothing, a stored row
// yields alias.NAME, a joined row yields its own expression. With alias Orc, OPERADOR gives
// Orc.OPERADOR, whereas ASSUME_ICMS_SN gives op.ASSUME_ICMS_SN. The entries carry no separators;
// callers join them with commas.
QStringList Selecao(const std::vector<Campo>& campos, const QString& alias)
{
    QStringList r;
    for (const Campo& c : campos) {
        if (c.opcoes & Calculado)
            continue;
        const QString nome = QString::fromLatin1(c.nome);
        if (!(c.opcoes & NaoGravado)) {
            r << alias + "." + nome;
            continue;
        }
        const QString origem = QString::fromLatin1(c.origem);
        // A new name is added only if the text after the first dot differs from the field name:
        // op.ICMS stays as it is, pr.COM_FAB_S_FS becomes pr.COM_FAB_S_FS as ORIGEM. Formulas and
        // the {estoque} placeholders differ as well and get one, without which the result column
        // would not carry the field's name.
        r << (origem.section('.', 1).compare(nome, Qt::CaseInsensitive) == 0 ? origem : origem + " as " + nome);
    }
    return r;
}

} // namespace

const std::vector<Campo>& CamposCabecalho()
{
    // Built at the first call and shared afterwards by reference. The build copies the tables
    // above, so the first call has to come after this unit's static data is initialised, not from
    // another unit's static initialiser.
    static const std::vector<Campo> c = ComCarregadas(camposCabecalho, carregadasCabecalho, juntasCabecalho, {});
    return c;
}

const std::vector<Campo>& CamposItem()
{
    static const std::vector<Campo> c = ComCarregadas(camposItem, carregadasItem, juntasItem, calculadosItem);
    return c;
}

// Filters by options alone, and Obrigatorio doesn't keep a column out: CODIGO is listed, DESCRICAO
// and veitValorLiquido are not. A new joined row without NaoGravado would end up here as a column
// of the quotation's own table.
QStringList ColunasGravadas(const std::vector<Campo>& campos)
{
    QStringList r;
    for (const Campo& c : campos)
        if (!(c.opcoes & (NaoGravado | Calculado)))
            r << QString::fromLatin1(c.nome);
    return r;
}

// Fields are created in list order, one AddField per row, and then given their display settings.
// The select and the fields come from the same list, so a column added to a table above appears in
// both.
void DeclaraCampos(db::DataSet& ds, const std::vector<Campo>& campos)
{
    for (const Campo& c : campos) {
        // Joined rows are fkData, since the select does return them; only Calculado rows are
        // fkCalculated, because no query column stands behind them.
        db::Field& f = ds.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho,
                                   (c.opcoes & Calculado) ? db::FieldKind::fkCalculated : db::FieldKind::fkData);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.opcoes & Obrigatorio;
        f.ReadOnly = c.opcoes & SoLeitura;
        f.DisplayFormat = QString::fromLatin1(c.formato);
        f.EditFormat = QString::fromLatin1(c.formatoEdicao);
        f.EditMask = QString::fromLatin1(c.mascara);
    }
}

// Clears Required on the columns that aren't stored, so that a missing customer name or product
// description can't count as a missing mandatory value. FindField gives null for a name the
// dataset lacks and such a row is passed over, which lets the full list be used on a dataset with
// fewer fields.
void SoltaJuntas(db::DataSet& ds, const std::vector<Campo>& campos)
{
    for (const Campo& c : campos)
        if (c.opcoes & (NaoGravado | Calculado))
            if (db::Field* f = ds.FindField(QString::fromLatin1(c.nome)))
                f->Required = false;
}

// The text ends with the joins. A condition, if one is needed, goes between it and OrdemCabecalho.
QString SelecaoCabecalho()
{
    return "select " + Selecao(CamposCabecalho(), "Orc").join(", ") + " " + juncoesCabecalho.join(" ");
}

// Revisions of one number come newest first, for example 3, 2, 1, so the first row read for a
// number is its latest revision in the result. The numbers themselves ascend.
QString OrdemCabecalho() { return "order by Orc.NUMERO_PEDIDO, Orc.NUMERO_REVISAO desc"; }

// The two arguments are pasted into the select as text, not bound as values, so each must be a
// complete SQL expression that fits a column position. An empty one would leave only "as ESTOQUE"
// and break the statement.
QString SelecaoItem(const QString& estoque, const QString& estoqueLocal)
{
    QString colunas = Selecao(CamposItem(), "it").join(", ");
    // The closing brace is part of the searched text, so {estoque} doesn't match inside
    // {estoqueLocal} and each placeholder gets its own expression.
    colunas.replace("{estoque}", estoque).replace("{estoqueLocal}", estoqueLocal);
    return "select " + colunas + " " + juncoesItem.join(" ");
}

// ---------------------------------------------------------------- coded header fields
namespace {

// Describes how one coded header field is shown and typed. The display text comes either from a
// shared domain or from the pairs in textos; edicao says how typed text turns back into a code.
struct TextoCodigo {
    const char* campo;
    const char* dominio;   // a shared domain, or "" for the rows below
    std::vector<std::pair<const char*, const char*>> textos;
    enum Edicao { PorTexto, PrimeiroCaractere, SemEdicao, NumeroAntesDoHifen } edicao;
};

// Each field has one row, and TextoCodigoOrcamento stops at the first match on the name. Rows with
// a domain leave the pairs empty, so PorTexto would find nothing there and they use another mode.
// Every field named here must exist in the header dataset, since LigaTextosCodigo fetches it by
// name.
const std::vector<TextoCodigo> textosCodigo = {
    {"AUX2", "", {{"0", "Pedido de Venda"}, {"1", "Orçamento"}, {"2", "Fornecimento"}, {"3", "Amostras"},
                  {"4", "Lista de Presente"}}, TextoCodigo::PorTexto},
    {"VENDEDOR_EMPRESA", "", {{"E", "Pela Empresa"}, {"V", "Pelo Vendedor"}, {"I", "Pela Internet"}},
     TextoCodigo::PorTexto},
    {"FRETE", "FRETE", {}, TextoCodigo::PrimeiroCaractere},
    {"VEFRETEREDESPACHO", "FRETE", {}, TextoCodigo::PrimeiroCaractere},
    {"VECONSUMIDORFINAL", "SIMNAO", {}, TextoCodigo::SemEdicao},
    {"VERECIBO", "SIMNAO", {}, TextoCodigo::SemEdicao},
    {"VEINDPRES", "", {{"0", "0 - Não se aplica"}, {"1", "1 - Operação Presencial"},
                       {"2", "2 - Operação não Presencial, pela Internet"},
                       {"3", "3 - Operação não Presencial, Teleatendimento"},
                       {"4", "4 - NFC-e em operação com entrega em domicílio"},
                       {"9", "9 - Operação não presencial, outros"}}, TextoCodigo::NumeroAntesDoHifen},
};

// "Lista de Presente" is shown but never stored by typing it.
const char* const textoNaoGravado = "Lista de Presente";

} // namespace

} // namespace orcamento

// Trims and upper-cases the option so that callers can compare it with literals such as "S". A
// value whose case matters, such as a password or a code to be stored, has to be read from
// ParamEmpresa directly.
QString orcamento::Opcao(const char* nome) { return dmGlobal->ParamEmpresa(nome).trimmed().toUpper(); }

QString TextoCodigoOrcamento(const QString& campo, const QString& codigo)
{
    for (const orcamento::TextoCodigo& t : orcamento::textosCodigo) {
        if (campo.compare(QLatin1String(t.campo), Qt::CaseInsensitive) != 0)
            continue;
        if (*t.dominio)
            return codigo.isEmpty() ? QString() : RetornaSituacaoEquivalente(codigo, QString::fromLatin1(t.dominio));
        for (const auto& [c, texto] : t.textos)
            if (codigo == QLatin1String(c))
                return QString::fromUtf8(texto);
        return {};
    }
    return codigo;
}

// Reverses the texts of VEINDPRES: "9 - Operação não presencial, outros" gives 9. Anything without
// a number before a hyphen gives 0, which is also the code of "0 - Não se aplica".
int IndicadorPresencaDoTexto(const QString& texto)
{
    // Only the first hyphen counts, so the one in NFC-e does no harm: the text of code 4 is cut to
    // "4 ", trimmed and read as 4.
    const int hifen = texto.indexOf('-');
    if (hifen < 0)
        return 0;
    bool ok = false;
    const int n = texto.left(hifen).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Installs the display and typing handlers on a header dataset whose fields are already declared,
// so it has to run after DeclaraCampos. The stored value stays the code; only what is shown and
// typed changes.
void orcamento::LigaTextosCodigo(db::DataSet& ds)
{
    for (const TextoCodigo& t : textosCodigo) {
        db::Field& f = ds.FieldByName(QString::fromLatin1(t.campo));
        const QString campo = QString::fromLatin1(t.campo);
        f.OnGetText = [campo](db::Field& fld, QString& texto, bool) {
            texto = fld.IsNull() ? QString() : TextoCodigoOrcamento(campo, fld.AsString());
        };
        switch (t.edicao) {
        case TextoCodigo::SemEdicao:
            break;
        case TextoCodigo::PrimeiroCaractere:
            f.OnSetText = [](db::Field& fld, const QString& texto) { fld.SetAsString(texto.left(1)); };
            break;
        case TextoCodigo::NumeroAntesDoHifen:
            f.OnSetText = [](db::Field& fld, const QString& texto) { fld.SetAsInteger(IndicadorPresencaDoTexto(texto)); };
            break;
        case TextoCodigo::PorTexto: {
            // The handler keeps its own copy of the pairs, as the display handler does with the
            // field name, so neither depends on this loop once it has ended.
            const auto textos = t.textos;
            f.OnSetText = [textos](db::Field& fld, const QString& texto) {
                // Leaves the field as it was; without this test the text would match the pair of
                // code 4 in the loop below and be stored.
                if (texto == QString::fromUtf8(textoNaoGravado))
                    return;
                // The comparison is exact, including case and accents. Typed text that matches no
                // pair changes nothing.
                for (const auto& [c, tx] : textos)
                    if (texto == QString::fromUtf8(tx)) {
                        fld.SetAsString(QString::fromLatin1(c));
                        return;
                    }
            };
            break;
        }
        }
    }
}
