// Atualizacao2014: its columns table by table with their descriptions, each other action right after the
// column it follows (numbered 1 to 16; a column row carries the number of the action before it), the
// sentinel last. No splash text in this step.
#include "PassosAnuais.h"
#include "PassosAnuaisLinhas.h"
#include "Atualizacao.h"
#include "schema/catalogue/assistencia.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/contagens.h"
#include "schema/catalogue/ecommerce.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/rateio.h"
#include "schema/catalogue/vendas.h"
#include <vector>

namespace schema::anual {

// The table's description changes once the table also holds the discounts per state; a table that has that
// layout already keeps its own.
void BlocoDescricaoPautaFiscal2014(Esquema& e)
{
    // The empty field name asks about the table alone, so a database without ACEC11PF leaves here.
    // The second test finds the discount layout through PFPERCENTUAL. In the list below this block
    // therefore stands between the creator of ACEC11PF and the row that adds PFPERCENTUAL: placed
    // after that row, it would find the column already there and leave the old description in
    // place.
    if (!e.VerificaExistenciaTabelaCampo("ACEC11PF", {}) || e.VerificaExistenciaTabelaCampo("ACEC11PF", "PFPERCENTUAL"))
        return;
    // With no field name the text goes to the table itself, not to one of its columns. The doubled
    // backslash is one backslash in the stored text, which separates the two uses of the table.
    // BlocoPautaFiscal of the 2015 step writes a longer text with a third use while PFFILIAL is
    // missing. The PFPERCENTUAL test above keeps a forced 2014 run from putting this shorter text
    // over that one.
    e.CriarDescriptionCampoTabela("ACEC11PF", {}, "Pauta Fiscal do Produto por Estado\\Desconto do Produto por estado");
}

// The function receives no Esquema, so calling it changes nothing in a database: it only describes
// the work, and Atualizacao2014 hands the description together with the connection to
// AplicarEmGrupos. The list is built at the first call and the same object is answered afterwards,
// so a row cannot depend on the database being upgraded. A condition of that kind belongs in a
// block, as in BlocoDescricaoPautaFiscal2014, which is given the Esquema when it runs.
const std::vector<Acao>& Acoes2014()
{
    // A short name for the kind that the plain column rows carry. The rows made by Tamanho,
    // Carimbos, CRIADOR and BLOCO do not spell out a kind here, so a brace row without Coluna in
    // second place would break the pattern of the list.
    constexpr Tipo Coluna = Tipo::Coluna;
    // Shared by the eight VARCHAR(100) integration codes, one each in AUGC0501, AUGC0301,
    // ACEC1201, AVEC8501, ACEC1101, AVEC85IT, AUGC50NS and AATC01AS. A change of wording here
    // reaches all eight rows, but not a database that already holds the sentinel, because an
    // unforced run returns before the list is used.
    static const char* const INTEGRACAO = "Campo para integracao";
    // The same one-character mode is kept in two tables, as MEFRETEREDESPACHO in ACEM1401 and as
    // VEFRETEREDESPACHO in AVEC8501. One constant keeps the two descriptions equal.
    static const char* const REDESPACHO = "Modo de Frete de Redespacho";
    // Describes METIPOCTE in ACEM1401 and FMNFTIPOCTE in ALFM20NF, both VARCHAR(1), so each of the
    // codes 0 to 3 fits in the single character and a code of two digits would not. The two
    // literals are joined into one text. The space that opens the second one is needed, since
    // without it the description would read "emitidoem hipótese".
    static const char* const TIPOCTE = "Identifica tipo CTE:0-CT-e Normal;1-CT-e de Complemento de Valores;2-CT-e emitido"
                                       " em hipótese de anulação;3-CTE substituto do CT-e anulado";
    // Used for MEITDEVABATERCOMISSAO in ACEM14IT and for DEITDEVABATERCOMISSAO in ADEC01DEIT. The
    // two rows lie far apart in the list, under numbers 2 and 10, so the shared text is what shows
    // that they hold the same choice.
    static const char* const ABATER = "Abater devolucao da comissao (Sim/Nao)";
    // Describes the column ID of ACRC50FA01 and of ACRC50FAIT, where one letter, R or P, tells
    // receivables from payables. Both tables are made by creators numbered 3, and the ID rows come
    // later, under number 7, so the tables are there to be altered.
    static const char* const IDENTIFICADOR = "Identificador: R-Contas a Receber;P-Contas a Pagar";
    // The position of a row matters, not the size of its number: read from the top the numbers run
    // 0, 9, 1 to 8, 11, 13, 14, 10, 12, 15, 16. A new row goes where its needs are already met. A
    // creator stands before the rows that alter its table, as CriarTabelaAUGC02HL before HLLOCAL
    // and CriarTabelaAUGC01USER before USERGRUPO. A column row gives number, kind, table,
    // definition and description, and "" stands where a column has no description. The sentinel
    // row has to stay at the end, because its column marks the whole list as done.
    static const std::vector<Acao> acoes = {
        {0, Coluna, "AUGC72ID", "CODIGOPDV VARCHAR(2)", ""},
        {0, Coluna, "AUGC72ID", "IDATIVO VARCHAR(1)", "S = Sim N = Nao"},
        {0, Coluna, "AUGC72ID", "IDDESCONTOPERC DOVALOR", "Percentual Desconto concedido na forma de pagamento"},
        {0, Coluna, "AUGC72ID", "IDVLRMINIMO DOVALOR", "Valor minimo para desdobrar com a forma de pagamento"},
        {0, Coluna, "AUGC72ID", "GPCODIGO INTEGER", "Codigo do Gateway de Pagamento"},
        {0, Coluna, "AUGC72ID", "IDJUROSPERC DOVALOR", "Percentual de Juros sobre a Parcela"},
        {0, Coluna, "AVEC85ITDS", "ITDSDESCONTO DOVALOR", ""},
        {0, Coluna, "AVEC85ITDS", "ITDSDESCONTOPERC DOVALOR", ""},
        {0, Coluna, "ACXM9201", "IDCODIGO INTEGER", ""},
        {0, Coluna, "AUGC0901", "BCSEGUNDAINTRUCAO VARCHAR(2)", ""},
        {0, Coluna, "AUGC0901", "BCAVISOPROTESTO VARCHAR(1)", "Aviso de Dias de Protesto no Boleto"},
        {0, Coluna, "AUGC0901", "BCAVISODESCONTO VARCHAR(1)", "Aviso de Desconto no Boleto"},
        {0, Coluna, "AUGC0901", "BCLINKBOLETO VARCHAR(200)", "Link para Envio de Boleto On-Line"},
        {0, Coluna, "AUGC0901", "BCPARAMMOVIMENTO VARCHAR(10)", "Parametro de Movimento - UNICREDI"},
        {0, Coluna, "AUGC0901", "BCCNABENVIAEMAIL VARCHAR(1)", "Popular segmento de envio de e-mail pelo banco"},
        {0, Coluna, "AUGC0901", "BCTIPOVENC VARCHAR(1)",
         "Tipo de Vencimento HSBC:1-VencimentoNormal;2-avista;3-conta apresentacao;4-automatico;"},
        {0, Coluna, "RAMO", "FOCODIGO VARCHAR(5)", ""},
        {0, Coluna, "ALFM20IT", "FMITCANCELADO VARCHAR(1)", ""},
        {0, Coluna, "ACOC80COIT", "SONUMEROSOLICITACAO INTEGER", ""},
        {0, Coluna, "AUGC0501", "FOIDESTRANGEIRO VARCHAR(20)", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETETIPOCALCULO VARCHAR(1)", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETEPESOMINIMO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETEPESOMAXIMO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETEPESOVARIACAO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETECUBICOMINIMO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETECUBICOMAXIMO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITEFRETECUBICOVARIACAO DOVALOR", ""},
        {0, Coluna, "AUGC0501", "FOSITENOME VARCHAR(150)", ""},
        {0, Coluna, "AUGC0501", "FOSITETPCODCLI VARCHAR(30)", "Site - Codigo do Cliente na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPPSW VARCHAR(30)", "Site - Senha do Cliente na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPMOD VARCHAR(10)", "Site - Modalidade de Transporte na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPCCUSTO VARCHAR(10)", "Site - Centro de Custo na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPCCORRENTE VARCHAR(20)", "Site - Conta Corrente na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPSEGTIPO VARCHAR(10)", "Site - Tipo de Seguro na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPFRTID VARCHAR(10)", "Site - Id do Frete na Transportadora"},
        {0, Coluna, "AUGC0501", "FOSITETPENTTIPO VARCHAR(10)", "Site - Tipo de Entrega na Transportadora"},
        Tamanho(9, "AUGC0901", "BCCNABNUMERO", "30"),
        CRIADOR(9, CriarTabelaACEM14MEME),
        {9, Coluna, "AUGC0501", "FOSITETPIDUN VARCHAR(10)", "Site - Id da Representante na Transportadora"},
        {9, Coluna, "AUGC0501", "FOSITETIPOENVIO VARCHAR(10)", "Site - Tipo de Envio de Mercadoria pela Transportadora"},
        {9, Coluna, "AUGC0501", "FOCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {9, Coluna, "AUGC0301", "CLIDESTRANGEIRO VARCHAR(20)", ""},
        {9, Coluna, "AUGC0301", "CLTELEFONEENTREGA_BKP VARCHAR(13)", ""},
        {9, Coluna, "AUGC0301", "CLTELEFONEENTREGA2_BKP VARCHAR(13)", ""},
        {9, Coluna, "AUGC0301", "TELEFONE_COBRANCA_BKP VARCHAR(13)", ""},
        CRIADOR(1, AtualizaTriggerRateio),
        {1, Coluna, "AUGC0301", "RACODIGOSUBRAMO VARCHAR(3)", ""},
        {1, Coluna, "AUGC0301", "CLCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {1, Coluna, "ACEM1401", "MEIMPTPINTERMEDIO VARCHAR(2)", ""},
        {1, Coluna, "ACEM1401", "MEIMPTPVIATRANSP VARCHAR(2)", ""},
        {1, Coluna, "ACEM1401", "MEIMPAFRMM DOVALOR", ""},
        {1, Coluna, "ACEM1401", "MEFRETEREDESPACHO VARCHAR(1)", REDESPACHO},
        {1, Coluna, "ACEM1401", "MENOTAAVULSA VARCHAR(1)", "Identifica se a nota é avulsa ou não - Sim ou Nao"},
        {1, Coluna, "ACEM1401", "METIPOCTE VARCHAR(1)", TIPOCTE},
        {1, Coluna, "ACEM14IT", "TIPOTRIBPDV VARCHAR(1)", ""},
        CRIADOR(2, CriarTabelaAUGC02HL),
        {2, Coluna, "ACEM14IT", "MEITDEVABATERCOMISSAO VARCHAR(1)", ABATER},
        {2, Coluna, "ACEM14IT", "MEITPCOMEDIO DOVALOR", "Preco medio do Cadastro do Produto"},
        {2, Coluna, "ACEC1201", "GRORDENACAO INTEGER", ""},
        {2, Coluna, "ACEC1201", "GRCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {2, Coluna, "AVEC8501", "VETIPOENTREGA VARCHAR(30)", ""},
        {2, Coluna, "AVEC8501", "VETID VARCHAR(200)", ""},
        {2, Coluna, "AVEC8501", "VEFRETEREDESPACHO VARCHAR(1)", REDESPACHO},
        {2, Coluna, "AVEC8501", "VESITEIDWEBSERVICE VARCHAR(50)", "ID para identificação na integração com webservice"},
        {2, Coluna, "AVEC8501", "VENSREMESSASUP VARCHAR(50)", "Numero de Serie para Remessa de Suprimento"},
        {2, Coluna, "AVEC8501", "VECODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {2, Coluna, "AVEC8501", "VEPEDIDOBASE VARCHAR(20)", "Numero do Pedido de Vendas Base Importado"},
        {2, Coluna, "AVEC8501", "VECAMPOFILTRO VARCHAR(50)", "Campo para filtrar os itens com este identificador"},
        {2, Coluna, "AUGC02HL", "HLLOCAL VARCHAR(2)", ""},
        {2, Coluna, "ACEC1101", "PRSITETEXTOCOMERCIAL BLOB SUB_TYPE 1", ""},
        {2, Coluna, "ACEC1101", "PRSITEESPECIFICAOTECNICA BLOB SUB_TYPE 1", ""},
        CRIADOR(3, CriarTabelaAATC07AIENT),
        CRIADOR(3, CriarTabelaACRC50FA01),
        CRIADOR(3, CriarTabelaACRC50FAIT),
        {3, Coluna, "ACEC1101", "PRSITEESPECTECNICARTF BLOB SUB_TYPE 1", "Especificacao Tecnica em RTF "},
        {3, Coluna, "ACEC1101", "PRSITEESPECTECNICAHTML BLOB SUB_TYPE 1", "Especificacao Tecnica em HTML"},
        {3, Coluna, "ACEC1101", "PRSITEHORARESERVA INTEGER",
         "Quantidade de Horas que o Produto ficara reservado no carrinho de compras"},
        {3, Coluna, "ACEC1101", "PRSITETEXTOCOMERCIALRTF BLOB SUB_TYPE 1", "Texto Comercial em RTF "},
        {3, Coluna, "ACEC1101", "PRSITETEXTOCOMERCIALHTML BLOB SUB_TYPE 1", "Texto Comercial em HTML"},
        {3, Coluna, "ACEC1101", "PRINDORIGEM INTEGER",
         "Indicador de Origem: 0-Cadastro Normal Sistema;1-Importacao Automatica XML;2-Integração;3-Conversão"},
        {3, Coluna, "ACEC1101", "PRCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {3, Coluna, "ACEC1101", "PRSITEDESCRICAO BLOB SUB_TYPE 1", "Site - Descricao do Produto"},
        {3, Coluna, "ACEC1101", "PRCESTA VARCHAR(1)", "Identificador de Cesta - Sim ou Nao"},
        {3, Coluna, "ACEC1101", "PRINTEGRAPDV VARCHAR(1)", "Identifica se o Produto estara disponivel no PDV - Sim ou Nao"},
        {3, Coluna, "ACRC5001", "FACODIGO INTEGER", ""},
        {3, Coluna, "ACRC5001", "CRDATACOMPETENCIA DATE", ""},
        {3, Coluna, "EA", "UGCONTROLEFATURA VARCHAR(1)", ""},
        CRIADOR(4, CriarTabelaContagem),
        CRIADOR(4, CriarTabelaContagemItem),
        CRIADOR(4, CriarTabelaContagemDetalhe),
        {4, Coluna, "EA", "CXMASCARACONTA VARCHAR(30)", ""},
        {4, Coluna, "EA", "MDFE VARCHAR(1)", ""},
        {4, Coluna, "EA", "PRLOTERESERVA VARCHAR(1)", ""},
        {4, Coluna, "EA", "UGHABILITASCROLL VARCHAR(1)", ""},
        {4, Coluna, "EA", "CLDIASAVISOSERASA INTEGER", ""},
        {4, Coluna, "EA", "PRDESABILITAVALIDACAONS VARCHAR(1)", ""},
        {4, Coluna, "EA", "UGSERIENFE VARCHAR(2)", ""},
        {4, Coluna, "AATC01AP", "ATCODIGO INTEGER", ""},
        {4, Coluna, "ACEM16CT", "CTSTATUS VARCHAR(1)", ""},
        CRIADOR(5, CriarTabelaACEC11LP),
        CRIADOR(5, CriarTabelaACEC11LPIT),
        Tamanho(5, "AUGC0301", "BAIRRO_ENTREGA", "30"),
        {5, Coluna, "ACEM16CT", "CTPOSICIONAMENTO VARCHAR(30)", "Posicionamento da Contagem (exemplo: prateleira)"},
        {5, Coluna, "ACEM16CTDT", "CTDTOBS VARCHAR(300)", ""},
        CRIADOR(6, CriarTabelaCorreiosWebCommerce),
        {6, Coluna, "ACEM16CTDT", "CTDTSTATUS VARCHAR(1)", "Status: A=Aberta;F=Finalizada;G=Gerou Acerto"},
        {6, Coluna, "AUGC80ECIC", "FOCODIGO VARCHAR(5)", ""},
        {6, Coluna, "ACPC6001", "PGDATACOMPETENCIA DATE", ""},
        {6, Coluna, "ACPC6001", "FACODIGO INTEGER", "Código da Fatura"},
        {6, Coluna, "ACXC9001", "XCMASCARAORDENACAO VARCHAR(30)", ""},
        {6, Coluna, "ACXC9001", "XCMASCARARELATORIO VARCHAR(30)", ""},
        {6, Coluna, "ACXC9001", "XCCCUSTOOBRIG VARCHAR(1)", "Centro de Custo Obrigatorio"},
        {6, Coluna, "ACEC11LP", "RACODIGOSUBRAMO VARCHAR(33)", "Codigo do Sub-ramo"},
        CRIADOR(7, CriarTabelaAUGC09CL),
        {7, Coluna, "ACRC50FA01", "ID VARCHAR(1)", IDENTIFICADOR},
        {7, Coluna, "ACRC50FAIT", "ID VARCHAR(1)", IDENTIFICADOR},
        Tamanho(8, "ACRC50FAIT", "FAITCRNUMERODOCUMENTO", "7"),
        {8, Coluna, "ALFM20NF", "FMNFESERIE VARCHAR(3)", "Serie NFe"},
        {8, Coluna, "ALFM20NF", "FMNFTIPOCTE VARCHAR(1)", TIPOCTE},
        {8, Coluna, "AUGC09CL", "BCCLBASEDESCONTO VARCHAR(1)", "Desconto Baseado em: T-Total da NF;P-Total dos Produtos"},
        {8, Coluna, "ACBC15PC", "PCCODIGONATUREZA VARCHAR(2)",
         "01-Contas de ativo;02-Passivo circulante e passivo nao circulante;03-Patrimonio liquido;04-Contas de"
         " resultado;05-Contas de compensacao;09-Outras"},
        {8, Coluna, "AVEC85VEME", "VEMEMEDIDATOTAL DOVALOR", "Medida Total"},
        {8, Coluna, "AVEC85IT", "VEITDESCORIGINAL DOVALOR", "Desconto Original ao inserir o item no Pedido"},
        {8, Coluna, "AVEC85IT", "VEITFRETERATEADO DOVALOR", "Valor do Frete Rateado"},
        CRIADOR(11, AtualizaTriggerRateioFreteAVEC8501),
        {11, Coluna, "AVEC85IT", "VEITCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {11, Coluna, "AVEC85IT", "VEITCODIGORASTREAMENTOCORREIOS VARCHAR(50)", "Site - Código de Rastreamento dos Correios"},
        {11, Coluna, "AVEC85IT", "VEITCAMPOFILTRO VARCHAR(50)", "Campo para gravar identificador para filtragen de dados"},
        {11, Coluna, "AVEC85IT", "VEITAPROVACAO VARCHAR(1)", "Identificador de Aprovacao do Item de Orcamento"},
        CRIADOR(13, CriarTabelaAUGC74AM),
        CRIADOR(13, CriarTabelaAVEC85AM),
        {13, Coluna, "AVEC85IT", "VEITLIBERAPRODUCAO VARCHAR(1)", "Liberar Item para Produção (Sim/Não)"},
        CRIADOR(14, CriarTabelaACEC11CK),
        Carimbos(14, "ACEC11CK"),
        {14, Coluna, "AVEC85IT", "CKCODIGO INTEGER", "Codigo Check List do Produto"},
        {14, Coluna, "ACEC11PD", "PDVALIDADEINICIAL DATE", "Data de Validade Inicial"},
        {14, Coluna, "ACEC11PD", "PDVALIDADEFINAL DATE", "Data de Validade Final"},
        {14, Coluna, "AUGC50NS", "CMSEQUENCIA INTEGER", "Sequencia da Composicao na Producao"},
        Tamanho(10, "AUGC0901", "BCCNABMENSAGEM1", "80"),
        Tamanho(10, "AUGC0901", "BCCNABMENSAGEM2", "80"),
        {10, Coluna, "AUGC50NS", "ACITCODIGO INTEGER", "Sequencia do Item do Contrato"},
        {10, Coluna, "AUGC50NS", "NSCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        {10, Coluna, "AUGC50NS", "MEITSEQUENCIA INTEGER", "Sequencia do Item da Nota Fiscal"},
        {10, Coluna, "AGPC10OPCM", "OPCMNUMEROSERIE VARCHAR(30)", "Numero de Serie ou Lote"},
        {10, Coluna, "ADEC01DEIT", "DEITBASEICMS DOVALOR", "Base do ICMS"},
        {10, Coluna, "ADEC01DEIT", "DEITVALORICMS DOVALOR", "Valor do ICMS"},
        {10, Coluna, "ADEC01DEIT", "DEITICMSSUBST DOVALOR", "Percentual da Substituicao Tributaria"},
        {10, Coluna, "ADEC01DEIT", "DEITPERCBASESUBST DOVALOR", "Percentual da Base da Substituicao Tributaria"},
        {10, Coluna, "ADEC01DEIT", "DEITBASESUBST DOVALOR", "Base da Substituicao Tributaria"},
        {10, Coluna, "ADEC01DEIT", "DEITVALORSUBST DOVALOR", "Valor da Substituicao Tributaria"},
        {10, Coluna, "ADEC01DEIT", "DEITBASEIPI DOVALOR", "Base do IPI"},
        {10, Coluna, "ADEC01DEIT", "DEITVALORIPI DOVALOR", "Valor do IPI"},
        {10, Coluna, "ADEC01DEIT", "DEITICMSCREDITOPERC DOVALOR", "Percentual de Credito de ICMS"},
        {10, Coluna, "ADEC01DEIT", "DEITICMSCREDITOVALOR DOVALOR", "Valor de Credito de ICMS"},
        {10, Coluna, "ADEC01DEIT", "DEITVALORDESONERACAO DOVALOR", "Valor Desoneracao"},
        {10, Coluna, "ADEC01DEIT", "DEITDEVABATERCOMISSAO VARCHAR(1)", ABATER},
        {10, Coluna, "ADEC01DE", "DECALCULOAUTOMATICO VARCHAR(1)", "Calcular Operação Automaticamente"},
        {10, Coluna, "ADEC01DE", "ORCTCODIGO INTEGER", "Codigo da Condicao Tributaria"},
        {10, Coluna, "AUGC70FT", "GRCODIGO VARCHAR(3)", "Código do Grupo"},
        {10, Coluna, "AATC01AS", "ASCODIGOINTEGRACAO VARCHAR(100)", INTEGRACAO},
        Carimbos(12, "ACEC1101"),
        Carimbos(12, "AUGC0501"),
        Carimbos(12, "AUGC0301"),
        Carimbos(12, "AUGC0901"),
        Carimbos(12, "ACEC11LP"),
        Carimbos(12, "ACEC11LPIT"),
        {12, Coluna, "AFVC1201", "FLDESCRICAOCOMPLETA VARCHAR(1000)", "Descrição Completa da Classificação Fiscal"},
        {12, Coluna, "ALFC2101", "FCDESCRICAOCOMPLETA VARCHAR(1000)", "Descrição Completa da CFOP"},
        {12, Coluna, "AUGC20EV", "EVNSNUMERO VARCHAR(50)", "Numero Rastreabilidade do Equipamento"},
        CRIADOR(15, CriarTabelaACEC11PF),
        Carimbos(15, "ACEC11PF"),
        BLOCO(15, 15, BlocoDescricaoPautaFiscal2014),
        {15, Coluna, "ACEC11PF", "PFPERCENTUAL DOVALOR", "Percentual da Pauta Fiscal"},
        {15, Coluna, "ACEC11PF", "PFID varchar(2)", "Tipo de Registro: PF:Pauta Fiscal;D:Desconto"},
        {15, Coluna, "ACEC11PF", "PFDESCONTOPERC DOVALOR", "Desconto Percentual do Produto"},
        CRIADOR(16, CriarTabelaAUGC01USER),
        Carimbos(16, "AUGC01USER"),
        Tamanho(16, "AUGC0401", "NOME_NOVO", "100"),
        Tamanho(16, "AUGC0401", "NOME_ANTERIOR", "100"),
        {16, Coluna, "AUGC01USER", "USERGRUPO VARCHAR(100)", "Grupo do Usuário"},
        {16, Coluna, TABELA_SENTINELA_2014, "BCCNABSEGMENTOR VARCHAR(1)", "Popular segmento R do Banrisul 240"},
    };
    // The list is static, so the reference stays valid after the return and callers need no copy.
    // It is const because every call shares the one object.
    return acoes;
}

// With the sentinel present and no force, this step ends without looking at its rows. The 2015 and
// 2016 steps differ here: they still call AplicarPendentes in that case. So a row added to
// Acoes2014 reaches a database that has passed 2014 only through a forced run, and a column meant
// for such databases belongs in a later step.
void Atualizacao2014(Esquema& e, bool force)
{
    // Opened before the sentinel is tested, so a run that finds nothing to do is traced too. The
    // object needs its name: an unnamed one would be destroyed at the end of this statement,
    // before any of the work it is meant to cover.
    Rastro r(e, "Atualizacao2014");
    // A forced run does not even query the sentinel, because the first operand already decides.
    // Otherwise the column alone decides: absent, as in a database that never reached the end of
    // the list, the whole list is applied from the top; present, the step is over.
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2014, CAMPO_SENTINELA_2014))
        return;
    // A run that stopped early, or a forced one, passes over rows whose work is already done, so
    // each row has to cope with finding its column or table in place.
    // BlocoDescricaoPautaFiscal2014 does so with its own tests, and a new block needs the same
    // kind of guard.
    AplicarEmGrupos(e, Acoes2014());
}

// The step tests its sentinel itself, so its gate stays open.
const DefinePasso registro2014{"Atualizacao2014", &Atualizacao2014, {}, [](Esquema&) { return true; }};

} // namespace schema::anual
