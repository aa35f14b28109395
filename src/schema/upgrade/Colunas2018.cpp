// Columns of the 2018 layout: parameters, settings, documents, items, returns, fiscal book, sales, purchasing, products, finance, point of sale, transport documents and services.
// One row per column, {table, definition, description}, each table's rows in the order the step adds
// them; the step's list of actions says where each run of a table's rows is taken.
#include "Passos2017e2018.h"
#include <vector>

namespace schema::passos1718 {

const std::vector<ColunaPasso>& Colunas2018()
{
    static const std::vector<ColunaPasso> colunas = {
        // ACEM14MT
        {"ACEM14MT", "MTACERTO DOVALOR"},
        {"ACEM14MT", "MELOCAL VARCHAR(2)"},
        {"ACEM14MT", "MTOBS VARCHAR(1000)", "Observação"},
        {"ACEM14MT", "CLCODIGO VARCHAR(5)", "Código Cliente"},
        {"ACEM14MT", "OFCODIGO VARCHAR(5)", "Código Operação"},
        {"ACEM14MT", "MTUSUARIO VARCHAR(30) DEFAULT 'SYSDBA' NOT NULL"},
        // EANFSE
        {"EANFSE", "NFSEIMPAPOSAUT VARCHAR(1)", "Apos a autorização: N-Nada;I-imprime na impressora padrao;V-Visualiza;C-Imprime em impressora configurada"},
        {"EANFSE", "NFSEIMPRESSORA VARCHAR(100)", "Impressora para impressao automatica NFSEIMPAPOSAUT=C"},
        // EA
        {"EA", "UGDECIMALVALORPROD SMALLINT"},
        {"EA", "UGTIRAPRINT VARCHAR(1)", "Permite tirar print da tela quando gravar arqlogexcept"},
        {"EA", "USA_WEBSERVICECEP VARCHAR(1)"},
        {"EA", "UGVALORPONTOS DOUBLE PRECISION", "Valor da Pontuação (UGCONTROLEPONTUACAO)"},
        {"EA", "UGLIMITEPONTOS INTEGER", "Limite da pontuação por pedido de vendas"},
        {"EA", "UGMOSTRALISTAOPERACAO VARCHAR(1)"},
        {"EA", "UGCONTROLECOMISSAO VARCHAR(1)", "Vendedor visualiza apenas as prórpias comissões"},
        {"EA", "CXIMPEDERETROATIVO VARCHAR(1)"},
        {"EA", "CXDATAFECHAMENTO DATE"},
        {"EA", "CAE VARCHAR(50)"},
        {"EA", "GPCALCCOMPAUTOENT VARCHAR(1)"},
        {"EA", "UGCLCEPAUTOMATICO VARCHAR(1)", "CEP Automático"},
        {"EA", "NFBLOQUEIAEMISSAOCLIBLOQ VARCHAR(1)", "Bloqueia emissao NF quando cliente estiver bloqueado"},
        {"EA", "UGDESABILITARECALCULOXML VARCHAR(1)", "Desabilitar recalculo automatico na importação do XML"},
        {"EA", "ATPECANAOUTIL VARCHAR(1)", "Perguntar peças não utilizadas na finalizãção da OS"},
        {"EA", "GPLOCALESTITEM VARCHAR(3)", "Local de Estoque Default para produto produzido"},
        {"EA", "GPLOCALESTCOMP VARCHAR(3)", "Local de Estoque Default para composicao do produto produzido"},
        {"EA", "GPLOTECOMPGENERICO VARCHAR(1)", "Habilita controle de lote na composicao generica do pedido de venda"},
        {"EA", "UGVALIDALOTEXVENC VARCHAR(1)", "Habilita validacao de numero de lote e vencimento"},
        {"EA", "UGHORAVERAOINI DATE", "Data inicial do horario de verao"},
        {"EA", "UGHORAVERAOFIM DATE", "Data final do horario de verao"},
        {"EA", "UGDATADRAVE DATE", "Data de Consulta ao servidor da Dravento"},
        {"EA", "PRMULTCODBARRAS VARCHAR(1)", "Multiplos codigos de barras por produto"},
        {"EA", "SPDVERSAONFE VARCHAR(30)", "Versao componente NF-e"},
        {"EA", "SPDVERSAONFSE VARCHAR(30)", "Versao componente NFS-e"},
        {"EA", "SPDVERSAONFCE VARCHAR(30)", "Versao componente NFC-e"},
        {"EA", "SPDVERSAOCTE VARCHAR(30)", "Versao componente CT-e"},
        {"EA", "SPDVERSAOMDFE VARCHAR(30)", "Versao componente MDF-e"},
        {"EA", "SPDVERSAOGNRE VARCHAR(30)", "Versao componente GNRE"},
        {"EA", "SPDVERSAOSAT VARCHAR(30)", "Versao componente SAT"},
        {"EA", "SPDVERSAOREINF VARCHAR(30)", "Versao componente REINF"},
        {"EA", "SAT VARCHAR(1)"},
        {"EA", "REINF VARCHAR(1)"},
        // ARQLOGEXCEPT
        {"ARQLOGEXCEPT", "EXCPRINT BLOB SUB_TYPE 0 SEGMENT SIZE 8192", "Print no momento do erro."},
        // EANFC
        {"EANFC", "NFCDIGITAVALOR VARCHAR(1)", "Digitar valor do produto ao inseri-lo no cupom"},
        {"EANFC", "NFCEXIGECPF VARCHAR(1)", "Pede CPF no frente de caixa"},
        {"EANFC", "NFCEXIGEVENDEDOR VARCHAR(1)", "Pede vendedor no frente de caixa"},
        {"EANFC", "NFCUSATEF VARCHAR(1)", "Especifica se o PDV usa TEF"},
        {"EANFC", "NFCTEFPRNVIAUNICA VARCHAR(1)", "TEF imprime via única"},
        {"EANFC", "NFCTEFPRNCUPOMRED VARCHAR(1)", "TEF imprime cupom reduzido"},
        {"EANFC", "NFCTEFPRNVIACL VARCHAR(1)", "TEF imprime via cliente"},
        {"EANFC", "NFCTEFPRNVIALJ VARCHAR(1)", "TEF imprime via loja"},
        {"EANFC", "NFCTEFREQ VARCHAR(1000)", "TEF pasta requisição"},
        {"EANFC", "NFCTEFRESP VARCHAR(1000)", "TEF pasta resposta"},
        // EANFE
        {"EANFE", "NFEENVIACSTSERVICO VARCHAR(1)", "Envia CST do servico na nota conjugada"},
        // AUGC71PE
        {"AUGC71PE", "PECAMINHOACINF VARCHAR(100)", "Caminho acinf(e)"},
        // AUGC01USER
        {"AUGC01USER", "USERLIBERAVALORFAIXA VARCHAR(1)", "Liberar valor da faixa de preço"},
        // ADEC01DE
        {"ADEC01DE", "DEREFERENCIADOCUMENTO VARCHAR(6)"},
        {"ADEC01DE", "DEREFERENCIASERIE VARCHAR(2)"},
        {"ADEC01DE", "DEIPIDEVOLVIDO DOVALOR", "Valor total do IPI Devolvido"},
        // ACEM1401
        {"ACEM1401", "RCCODIGOINIPREST VARCHAR(4)", "FK AUGC1601 - Código da cidade de inicio da prestacao do servico- CTe"},
        {"ACEM1401", "RCCODIGOFIMPREST VARCHAR(4)", "FK AUGC1601 Código da cidade do final da prestacao do servico- CTe"},
        {"ACEM1401", "MEBASEFCP DOVALOR", "Valor total da Base de calculo do FCP"},
        {"ACEM1401", "MEVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        {"ACEM1401", "MEBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ACEM1401", "MEVALORFCPSTENT DOVALOR", "Valor total do FCP Retido por ST"},
        {"ACEM1401", "MEBASEFCPENT DOVALOR", "Valor total da Base de calculo do FCP Retido por ST"},
        {"ACEM1401", "MEIPIDEVOLVIDO DOVALOR", "Valor total do IPI Devolvido"},
        {"ACEM1401", "MEVALORDESCCOND DOVALOR", "Valor do Desconto Condicionado"},
        {"ACEM1401", "MECODVERIFICNFSE VARCHAR(50)", "Codigo de verificacao da NFS-e"},
        {"ACEM1401", "MELOTENFSE INTEGER", "Número Lote NFS-e"},
        // ALFM20NF
        {"ALFM20NF", "RCCODIGOINIPREST VARCHAR(4)", "FK AUGC1601 Código da cidade de inicio da prestacao do servico- CTe"},
        {"ALFM20NF", "RCCODIGOFIMPREST VARCHAR(4)", "FK AUGC1601 Código da cidade do final da prestacao do servico- CTe"},
        {"ALFM20NF", "FMNFBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ALFM20NF", "FMNFVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        // ACEM14IT
        {"ACEM14IT", "MEITPONTOSGERADOS INTEGER", "Pontuação Gerada do Item no Pedido de Vendas"},
        {"ACEM14IT", "MEITBASEFCP DOVALOR", "Valor da Base de calculo do FCP"},
        {"ACEM14IT", "MEITBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ACEM14IT", "MEITPERCFCPST DOVALOR", "Percentual do FCP Retido por ST"},
        {"ACEM14IT", "MEITVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        {"ACEM14IT", "MEITBASEFCPENT DOVALOR", "Valor da Base de calculo do FCP retido anteriormente por ST"},
        {"ACEM14IT", "MEITPERCFCPSTENT DOVALOR", "Percentual do FCP Retido anteriormente por ST"},
        {"ACEM14IT", "MEITVALORFCPSTENT DOVALOR", "Valor do FCP Retido anteriormente por ST"},
        {"ACEM14IT", "MEITPERCSTRET DOVALOR", "Percentual da ST Retida anteriormente"},
        {"ACEM14IT", "MEITIPIDEVOLVIDO DOVALOR", "Valor do IPI Devolvido"},
        {"ACEM14IT", "MEITPERCDEVOLVIDO DOVALOR", "Percentual da Mercadoria Devolvida"},
        {"ACEM14IT", "MEITPERCDESCCOND DOVALOR", "Percentual do Desconto Condicionado"},
        {"ACEM14IT", "MEITVALORDESCCOND DOVALOR", "Valor do Desconto Condicionado"},
        {"ACEM14IT", "MEITREDUCAOBASEINSS DOVALOR", "Valor de reducao da base de INSS"},
        {"ACEM14IT", "MEITBASEBCSTDEST DOVALOR", "Valor da BC do ICMS ST da UF destino"},
        {"ACEM14IT", "MEITVALORBCSTDEST DOVALOR", "Informar o valor do ICMS ST da UF destino"},
        // ADEC01DEIT
        {"ADEC01DEIT", "DEITIPIDEVOLVIDO DOVALOR", "Valor do IPI Devolvido"},
        {"ADEC01DEIT", "DEITPERCDEVOLVIDO DOVALOR", "Percentual da Mercadoria Devolvida"},
        // ACEMAUXNFCE
        {"ACEMAUXNFCE", "NFCTEFDOC VARCHAR(6)", "Tef Numero do documento"},
        // ACEM14EM
        {"ACEM14EM", "EMMAXNSU INTEGER", "Maximo NSU Consulta"},
        // ALFM20IT
        {"ALFM20IT", "FMCODIGO INTEGER"},
        {"ALFM20IT", "FMITBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ALFM20IT", "FMITPERCFCPST DOVALOR", "Percentual do FCP Retido por ST"},
        {"ALFM20IT", "FMITVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        // ACEMAUX1
        {"ACEMAUX1", "AOCODIGO INTEGER", "Código da ordem de serviço importada"},
        // ALFM2001
        {"ALFM2001", "FMBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ALFM2001", "FMVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        {"ALFM2001", "FMOBSSPED BLOB SUB_TYPE 1 SEGMENT SIZE 80", "Observacao que vai para o SPED"},
        // AVEC8501
        {"AVEC8501", "VEREFERENCIADOCUMENTO VARCHAR(6)"},
        {"AVEC8501", "VEREFERENCIASERIE VARCHAR(2)"},
        {"AVEC8501", "VEBASEFCP DOVALOR", "Valor total da Base de calculo do FCP"},
        {"AVEC8501", "VEBASEFCPST DOVALOR", "Valor total da Base de calculo do FCP Retido por ST"},
        {"AVEC8501", "VEVALORFCPST DOVALOR", "Valor total do FCP Retido por ST"},
        {"AVEC8501", "VEVALORDESCCOND DOVALOR", "Valor do Desconto Condicionado"},
        {"AVEC8501", "VEIPIDEVOLVIDO DOVALOR", "Valor total do IPI Devolvido"},
        // ACEC1101
        {"ACEC1101", "PRSITEORDENACAO INTEGER", "Ordenacao do produto no e-commerce"},
        {"ACEC1101", "PRDESCRICAOANP VARCHAR(100)", "Descrição do produto conforme a ANP"},
        {"ACEC1101", "PRINDESCALA VARCHAR(1)", "Indicador de escala relevante s\\n"},
        {"ACEC1101", "PRCNPJFAB VARCHAR(14)", "Cnpj do fabricante da mercadoria"},
        {"ACEC1101", "PRPCO_VENDAINTERNET DOVALOR", "sale price for the internet store (text below)"},
        {"ACEC1101", "PRTIPOSERVICO INTEGER", "SPED REinf - Tipo de serviço - FK AFVC09IG"},
        {"ACEC1101", "PRPERCGLP DOVALOR", "Percentual do GLP derivado do petróleo"},
        {"ACEC1101", "PRPERCGNN DOVALOR", "Percentual de Gás Natural Nacional"},
        {"ACEC1101", "PRPERCGNI DOVALOR", "Percentual de Gás Natural Importado"},
        {"ACEC1101", "PRVPART DOVALOR", "Valor de partida - Deve ser informado neste campo o valor por quilograma sem ICMS"},
        // ACEC1401
        {"ACEC1401", "LEVALIDARFILIAL VARCHAR(1)", "Validar o vinculo da filial no momento da venda"},
        // AFVC0901
        {"AFVC0901", "OFSUBCRPIS DOUBLE PRECISION", "Percentual de PIS para subtrair do contas a receber"},
        {"AFVC0901", "OFSUBCRCOFINS DOUBLE PRECISION", "Percentual de COFINS para subtrair do contas a receber"},
        {"AFVC0901", "OFPERCFCPST DOVALOR", "Aliquota do FCP retido por ST"},
        {"AFVC0901", "OFTIPOCALCISSQN INTEGER", "Tipo de calculo para ISSQN"},
        {"AFVC0901", "OFENVGRUPOREPASSEST DOVALOR", "Enviar na NF-e Grupo de Repasse de ICMS ST retido anteriormente em operações interestaduais com repasses através do Substituto Tributário"},
        {"AFVC0901", "OFOBSSPED BLOB SUB_TYPE 1 SEGMENT SIZE 80", "Observacao que vai para o SPED"},
        // AVEC85IT
        {"AVEC85IT", "VEITPONTOSGERADOS INTEGER", "Pontuação Gerada do Item"},
        {"AVEC85IT", "VEITBASEFCP DOVALOR", "Valor da Base de calculo do FCP"},
        {"AVEC85IT", "VEITBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"AVEC85IT", "VEITPERCFCPST DOVALOR", "Percentual do FCP Retido por ST"},
        {"AVEC85IT", "VEITVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        {"AVEC85IT", "VEITPERCDESCCOND DOVALOR", "Percentual do Desconto Condicionado"},
        {"AVEC85IT", "VEITVALORDESCCOND DOVALOR", "Valor do Desconto Condicionado"},
        {"AVEC85IT", "VEITREDUCAOBASEINSS DOVALOR", "Valor de reducao da base de INSS"},
        {"AVEC85IT", "VEITOBSWEB VARCHAR(200)", "Observacao utilizada na WEB"},
        {"AVEC85IT", "VEITIPIDEVOLVIDO DOVALOR", "Valor do IPI Devolvido"},
        // ACEM16CT
        {"ACEM16CT", "CTVALIDAPOSIONAMENTO VARCHAR(1)", "Validar Posicionamento do Produto"},
        // ACOC80IT
        {"ACOC80IT", "OCITBASEFCPST DOVALOR", "Valor da Base de calculo do FCP Retido por ST"},
        {"ACOC80IT", "OCITPERCFCPST DOVALOR", "Percentual do FCP Retido por ST"},
        {"ACOC80IT", "OCITVALORFCPST DOVALOR", "Valor do FCP Retido por ST"},
        {"ACOC80IT", "COITOBSERVACAO BLOB SUB_TYPE 0 SEGMENT SIZE 8192", "Observação Geral"},
        {"ACOC80IT", "OCITRECEBIDAQUANTIDADEXML DOVALOR", "Quantidade Recebida no XML"},
        // ACOC8001
        {"ACOC8001", "OCBASEFCPST DOVALOR", "Valor total da Base de calculo do FCP Retido por ST"},
        {"ACOC8001", "OCVALORFCPST DOVALOR", "Valor total do FCP Retido por ST"},
        // ACOC80XML
        {"ACOC80XML", "XMLQUANTIDADECONV DOVALOR", "Armazena a quantidade convertida qdt xml X fator de conversão do cadastro de produto"},
        {"ACOC80XML", "XMLUNIDADE VARCHAR(10)", "Armazena a unidade do item do XML"},
        // ACXM80MV
        {"ACXM80MV", "CODIGO_CLIENTE VARCHAR(5)", "FK ACRC5001 Codigo do cliente"},
        {"ACXM80MV", "NUMERO_DOCUMENTO VARCHAR(6)", "FK ACRC5001 Numero do documento"},
        {"ACXM80MV", "SEQUENCIA DOUBLE PRECISION", "FK ACRC5001 Sequencia"},
        {"ACXM80MV", "CODIGO_FILIAL VARCHAR(2)", "FK ACRC5001 Codigo da filial do documento"},
        // AUGC20EV
        {"AUGC20EV", "EVEQUIPTOCONTROLE VARCHAR(1)"},
        {"AUGC20EV", "EVQTDETOTAL DOUBLE PRECISION"},
        {"AUGC20EV", "EVQTDEBLOQUEADA DOUBLE PRECISION"},
        // AUGC20EVIT
        {"AUGC20EVIT", "EVITQUANTIDADE DOUBLE PRECISION"},
        // AATC05ACIT
        {"AATC05ACIT", "ACITQUANTIDADEDEVOLVIDA DOUBLE PRECISION"},
        // AATC05AC
        {"AATC05AC", "PRCODIGOSERVICO VARCHAR(11)", "Código do Serviço para emissão do pedido de venda"},
        {"AATC05AC", "ACVENDEDOR VARCHAR(5)", "FK AUGC0501 - Vendedor"},
        // AUGC03VP
        {"AUGC03VP", "VPMOTIVO VARCHAR(255)", "Motivo do registro"},
        // AUGC0501
        {"AUGC0501", "FOVENDOPR VARCHAR(1)", "Indica se vendedor é operador"},
        {"AUGC0501", "FOINDPRESTSERV INTEGER", "SPED REinf - Indicativo se prestador de serviço é contribuinte da contribuicao previdenciaria"},
        // ACRC5001
        {"ACRC5001", "CRTEFAUTORIZACAO VARCHAR(50)", "Código Autorização (TEF)"},
        {"ACRC5001", "CRTEFOBSERVACAO BLOB SUB_TYPE 1 SEGMENT SIZE 80", "Retorno da transação do TEF"},
        {"ACRC5001", "CRTEFCONTROLE VARCHAR(20)", "Tef Numero de controle"},
        // AUGC72ID
        {"AUGC72ID", "IDCNPJCRED VARCHAR(14)", "CNPJ da Credenciadora de cartão de crédito e/ou débito"},
        // AFVT0101
        {"AFVT0101", "TVTEF VARCHAR(1)", "Enviar Tag da TEF na NFCe e NFe"},
        // ACRC50BA
        {"ACRC50BA", "BACODSEFAZ INTEGER", "Código da bandeira no SEFAZ"},
        // ACRCAUXNFCE
        {"ACRCAUXNFCE", "TEFAUTORIZACAO VARCHAR(50)", "Código Autorização (TEF)"},
        {"ACRCAUXNFCE", "IDCODIGO INTEGER", "FK AUGC72ID - Cadastro de tipos de pagamentos"},
        {"ACRCAUXNFCE", "TEFOBSERVACAO BLOB SUB_TYPE 1 SEGMENT SIZE 80", "Retorno da transação do TEF"},
        {"ACRCAUXNFCE", "NFCPRNVUNICA VARCHAR(500)", "Impressão via única"},
        {"ACRCAUXNFCE", "NFCPRNVCUPOM VARCHAR(500)", "Impressão cupom reduzido"},
        {"ACRCAUXNFCE", "NFCPRNVLOJA VARCHAR(500)", "Impressão via loja"},
        {"ACRCAUXNFCE", "NFCPRNVCLIENTE VARCHAR(500)", "Impressão via cliente"},
        {"ACRCAUXNFCE", "NFCTEFREDE VARCHAR(50)", "Rede do TEF"},
        {"ACRCAUXNFCE", "NFCTEFNSU VARCHAR(50)", "TEF NSU"},
        {"ACRCAUXNFCE", "NFCTEFCODCONTROLE VARCHAR(50)", "Tef Codigo de controle"},
        // AUGC34MA
        {"AUGC34MA", "MANFEANEXAR VARCHAR(1)", "Ativar(S)/Desativar(N ou vazio) envio com anexo da NFe"},
        {"AUGC34MA", "MANFEDOCUMENTO VARCHAR(50)", "Número do Documento da NFe em anexo"},
        {"AUGC34MA", "MANFECLIENTE VARCHAR(50)", "Cliente da NFe em anexo"},
        {"AUGC34MA", "MANFEFILIAL VARCHAR(50)", "Filial da NFe em anexo"},
        {"AUGC34MA", "MANFESERIE VARCHAR(50)", "Série da NFe em anexo"},
        {"AUGC34MA", "MANFEOPERACAO VARCHAR(50)", "Operação da NFe em anexo"},
        // AUGC0901
        {"AUGC0901", "BCCNABTIPOPAG INTEGER", "Tipo do conteúdo do campo ValorPago"},
        {"AUGC0901", "BCCNABIDVALORDOCUMENTO VARCHAR(1)", "Valor documento: L - Liquido; B - Bruto"},
        {"AUGC0901", "BCCNABVERSAO VARCHAR(10)", "Versão Manual"},
        {"AUGC0901", "BCCNABVERSAOLOTE VARCHAR(10)", "Versão Manual lote"},
        // AATC01AX
        {"AATC01AX", "NUMERO_PEDIDO VARCHAR(20)", "FK AVEC8501 - Numero do pedido de vendas"},
        // AATC01AV
        {"AATC01AV", "NUMERO_PEDIDO VARCHAR(20)", "FK AVEC8501 - Numero do pedido de vendas"},
        // AUGC0301
        {"AUGC0301", "ASCODIGO INTEGER", "FK AATC01AS - Cadastro de Situação"},
        // ACBM19LC
        {"ACBM19LC", "LCMOVIMENTOTIPO VARCHAR(2)", "Origem Movimento (FC - Fluxo de Caixa; LF - Livro Fiscal; PR - Producao; MA - Manual; RD - Rateio de Despesas; AT - Arquivo Texto; CR - Contas a Receber; CP - Contas a Pagar; TS - Transferencia de Saldo; PT - Patrimonio)"},
        // ACVC03TCCC
        {"ACVC03TCCC", "CCTEXTO BLOB SUB_TYPE 1 SEGMENT SIZE 80", "Xml de envio da carta de correção CT-e"},
        // AUGC80SP
        {"AUGC80SP", "RECF0010IND_REC_RECEITA VARCHAR(1)"},
        {"AUGC80SP", "RECF0020IND_PAIS_A_PAIS VARCHAR(1)"},
        {"AUGC80SP", "RECF0020IND_DEREX VARCHAR(1)"},
        // ACVC03TC
        {"ACVC03TC", "TCCTEDATACANCELAMENTO TIMESTAMP", "Data de Cancelamento do CTE(Data do Evento)"},
        {"ACVC03TC", "TCINDALTERATOMA VARCHAR(1)"},
        {"ACVC03TC", "TCDESTCPAIS INTEGER"},
        {"ACVC03TC", "TCRECEBCPAIS INTEGER"},
        {"ACVC03TC", "TCDESTXPAIS VARCHAR(60)"},
        {"ACVC03TC", "TCRECEBXPAIS VARCHAR(60)"},
        // ACVC03TCUN
        {"ACVC03TCUN", "TNCODIGO INTEGER", "Código dos Dados de Informações do Cte"},
        // ACVC03MC
        {"ACVC03MC", "MCCODIGOSTATUS INTEGER", "Código do Status do MDF-e no Sefaz"},
        {"ACVC03MC", "MCTPEVENTO INTEGER", "Código do Evento do MDF-e no Sefaz"},
        // AUGC3701
        {"AUGC3701", "ANTIPOENDERECO VARCHAR(10)", "Tipode endereço do contato"},
        // ACBM19VC
        {"ACBM19VC", "DCCODIGO Integer"},
        // ACXM9201
        {"ACXM9201", "XMTIPOLANCAMENTO VARCHAR(1)", "Tipo do lancamento"},
        // AATC01AAIT
        {"AATC01AAIT", "AAITDATA date"},
        // ACBC22FC
        {"ACBC22FC", "PACODIGO SMALLINT NOT NULL"},
    };
    return colunas;
}

} // namespace schema::passos1718
