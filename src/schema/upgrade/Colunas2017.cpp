// Columns of the 2017 layout: parameters, users, fiscal, product, production, document, sales, transport and finance tables.
// One row per column, {table, definition, description}, each table's rows in the order the step adds
// them; the step's list of actions says where each run of a table's rows is taken.
#include "Passos2017e2018.h"
#include <vector>

namespace schema::passos1718 {

const std::vector<ColunaPasso>& Colunas2017()
{
    static const std::vector<ColunaPasso> colunas = {
        // EA
        {"EA", "UGCONTROLEORCAMENTO VARCHAR(1)"},
        {"EA", "NOMEFANTASIA VARCHAR(60)"},
        {"EA", "SERIENFSE VARCHAR(2)"},
        {"EA", "PVORCAMENTOABERTO VARCHAR(1)", "Avisa quando cliente tem um orcamento aberto"},
        {"EA", "DBSITE VARCHAR(100)", "Caminho Web para MorvantoDB"},
        {"EA", "MMVENDA DOVALOR", "Meta mensal de Venda"},
        {"EA", "MMRECEITA DOVALOR", "Meta mensal de Receita"},
        {"EA", "MMDESPESA DOVALOR", "Meta mensal de Despesa"},
        {"EA", "PVFAIXAPRECO VARCHAR(1)"},
        {"EA", "PRPROJECAO VARCHAR(1)"},
        {"EA", "PRDESCONTOPROMOCAO VARCHAR(1)"},
        {"EA", "PRESTOQUEPORFILIAL VARCHAR(1)"},
        {"EA", "ATEQUIPPRODUTO VARCHAR(1)"},
        {"EA", "UGESCOLHESERIE VARCHAR(1)"},
        {"EA", "ATBLOQVIGCONT VARCHAR(1)"},
        {"EA", "PVBLOQMINMAXTABVENC VARCHAR(1)"},
        {"EA", "UGCAMINHOBOLETO VARCHAR(200)"},
        {"EA", "NFBLOQUEIAEMISSAOCONF VARCHAR(200)"},
        {"EA", "PVLIBERACLICRED VARCHAR(200)"},
        {"EA", "UGCOMPATIBILIDADEDEV VARCHAR(1)"},
        {"EA", "PRBALANCOZERADO VARCHAR(1)"},
        {"EA", "CXOBRIGACENTROCUSTO VARCHAR(1)"},
        {"EA", "ATBAIXAPECAOSAUT VARCHAR(1)"},
        {"EA", "ATCODOPESERVICO VARCHAR(5)"},
        // AFVC0901
        {"AFVC0901", "OFISSQNACIMA DOVALOR", "Reter ISSQN apenas acima de"},
        {"AFVC0901", "OFCSLLACIMA DOVALOR", "Reter CSLL apenas acima de"},
        {"AFVC0901", "OFCOFINSACIMA DOVALOR", "Reter COFINS apenas acima de"},
        {"AFVC0901", "OFPISACIMA DOVALOR", "Reter PIS apenas acima de"},
        {"AFVC0901", "OFIRACIMA DOVALOR", "Reter IR apenas acima de"},
        {"AFVC0901", "OFINSSACIMA DOVALOR", "Reter INSS apenas acima de"},
        {"AFVC0901", "OFSRVTIPOTRIBUTACAO INTEGER", "Tipo de Tributacao para nota fiscal de serviço."},
        {"AFVC0901", "OFCALCAPROXIMP VARCHAR(1)", "Calcular valor aproximado dos impostos"},
        {"AFVC0901", "OFTRIANGULAR VARCHAR(1)", "Controle de Triangulação"},
        {"AFVC0901", "OFINCENTIVOFISCAL INTEGER"},
        {"AFVC0901", "OFBAIXAROC VARCHAR(1)", "V - ver tipo OP; S- Baixar OC; N - Não Baixar OC"},
        {"AFVC0901", "OFCODINFADICIONAL INTEGER", " Campo para preenchimento do E115"},
        // AFVC10ORCT
        {"AFVC10ORCT", "PXCODIGO INTEGER", "Código da Faixa de Preço oriundo da Tabela ACEC11PX"},
        // AFVT01AG
        {"AFVT01AG", "AGUSARTEF VARCHAR(1)", "Usar TEF: S ou N"},
        // EANFC
        {"EANFC", "NFCATIVARSAT VARCHAR(1)", "Habilita ou desabilita emissao de cupom pelo SAT-CFe"},
        {"EANFC", "NFCLECODIGOPADRAO VARCHAR(3)", "Código do local de estoque padrao no frente de caixa"},
        {"EANFC", "NFCBAIXAKIT VARCHAR(1)"},
        // AUGC01USER
        {"AUGC01USER", "USERVISUALIZADASHBORD VARCHAR(1)", "Visualizar DashBoard"},
        {"AUGC01USER", "NFBLOQUEIAEMISSAOCONF VARCHAR(200)"},
        {"AUGC01USER", "PVLIBERACLICRED VARCHAR(200)"},
        {"AUGC01USER", "USERLIBERANFCEPENDENTE VARCHAR(1)", "Libera Abertura de frente de caixa com emissao pendente do NFCe"},
        // AFVC1201
        {"AFVC1201", "FLCONVENIO VARCHAR(30)", "Convenio referente a GNRE"},
        // EANFSE
        {"EANFSE", "NFSEMETODO VARCHAR(1)", "A - Assincrono; S - Sincrono"},
        {"EANFSE", "NFSEIMPRESSAO VARCHAR(1)", "N - A4; T - Termica; M - Mostra Pergunta"},
        {"EANFSE", "NFSECODIGOUSUARIO VARCHAR(50)", "Codigo do Usuario na prefeitura"},
        {"EANFSE", "NFSECODIGOCONTRIBUINTE VARCHAR(50)", "Codigo do Contribuinte na prefeitura"},
        {"EANFSE", "NFSELOGIN VARCHAR(80)"},
        {"EANFSE", "NFSESENHA VARCHAR(200)"},   // a password: room for its protected form
        // AFVT0101
        {"AFVT0101", "TVNAOENVIANOXML VARCHAR(1)", "S - Nao Envia informacoes da fatura para o XML da NFe"},
        // ALFC30IM
        {"ALFC30IM", "IMCODIGOIMPOSTO VARCHAR(1)", "Código tipo de imposto"},
        {"ALFC30IM", "IMDIAVENCIMENTO INTEGER", "Dia do vencimento do imposto"},
        {"ALFC30IM", "IMFILIAL VARCHAR(2)", "Filial do imposto"},
        {"ALFC30IM", "IMNUMEROREF VARCHAR(50)", "Número de referência do imposto"},
        {"ALFC30IM", "IMTIPOID VARCHAR(1)", "Tipo do imposto (E - Estadual, M - Municipal e F - Federal)"},
        // EANFE
        {"EANFE", "NFEOBSCONTTEXTO1 VARCHAR(20)"},
        {"EANFE", "NFEOBSCONTCAMPO1 VARCHAR(60)"},
        // AUGC11CAR
        {"AUGC11CAR", "TPCODIGO INTEGER", "FK AUGC11CT - Código Tipo da caracteristica"},
        {"AUGC11CAR", "CARNUMERO VARCHAR(20)", "Numero de identificacao da Caracteristica"},
        {"AUGC11CAR", "CARORDEM INTEGER", "Ordenacao"},
        // AUGC11CT
        {"AUGC11CT", "TPORDEM INTEGER", "Ordem da Caracteristica na Arvore"},
        // ACEC11PRAP
        {"ACEC11PRAP", "PRAPATIVO VARCHAR(1)", "ativo S/N"},
        // AGPC03CM
        {"AGPC03CM", "CMPERCQUANT DOVALOR", "Percentual relativo a quantidade do item."},
        {"AGPC03CM", "PRCODIGOREFERENTE VARCHAR(11)", "FK-AGPC03CM Produto Referente"},
        {"AGPC03CM", "CMSEQUENCIAREFERENTE INTEGER", "FK-AGPC03CM Sequencia Referente"},
        {"AGPC03CM", "CCCODIGO INTEGER", "FK-AUGC19CC Fase da producao"},
        {"AGPC03CM", "CCCODAREA INTEGER", "FK-AUGC19CC Area de producao"},
        // ACEC11CP
        {"ACEC11CP", "PRCODIGONOVO VARCHAR(11)", "Código do produto criado para este grupo"},
        {"ACEC11CP", "PRCODIGOPAI VARCHAR(11)", "FK ACEC1101 - Código Produto pai"},
        // AGPC02FS
        {"AGPC02FS", "PRCODIGOREFERENTE VARCHAR(11)", "FK-AGPC02FS Produto Referente"},
        {"AGPC02FS", "FSSEQUENCIAREFERENTE INTEGER", "FK-AGPC02FS Sequencia Referente"},
        {"AGPC02FS", "CCAREA INTEGER", "FK-AUGC19CC Area de producao"},
        // AUGC19CC
        {"AUGC19CC", "CCCODIMPEXP VARCHAR(100)", "Codigo para integracao"},
        {"AUGC19CC", "CCNUMERO VARCHAR(20)", "Campo texto para infomar o numero identificador"},
        // AUGC11GRIT
        {"AUGC11GRIT", "GRITORDEM INTEGER", "Ordenacao"},
        // ACEC11PF
        {"ACEC11PF", "GRCODIGO INTEGER", "FK augc11gr - Grade de Produtos"},
        // ACEC12SG
        {"ACEC12SG", "SGDESCRICAO VARCHAR(80)", "Descricao do subgrupo"},
        // ACEC1101
        {"ACEC1101", "SGCODIGO INTEGER", "Codigo do subgrupo especifico"},
        {"ACEC1101", "PREANTRIB VARCHAR(14)", "Codigo EAN da unidade tributável do produto"},
        {"ACEC1101", "PRUNMEDTRIB VARCHAR(6)", "Unidade Tributável do Produto "},
        {"ACEC1101", "PRREFERENCIA VARCHAR(20)", "Referência do Produto"},
        {"ACEC1101", "PRCODIGOFABRICA VARCHAR(100)", "Codigo utilizado na fabrica"},
        {"ACEC1101", "PRCODIGOANVISA VARCHAR(13)", "Código de Produto da ANVISA"},
        {"ACEC1101", "PRCODIGOINTEGRACAO_SITE VARCHAR(100)"},
        // ACEC1201
        {"ACEC1201", "GRATIVO VARCHAR(1)", "Ativo"},
        // AUGC11GR
        {"AUGC11GR", "CARCODIGOPADRAO INTEGER", "Codigo da Cor Padrao"},
        {"AUGC11GR", "GRNUMERO INTEGER", "Numeracao"},
        // AGPC10OPIT
        {"AGPC10OPIT", "OPITOBS VARCHAR(25)", "Observacao"},
        {"AGPC10OPIT", "OPITREFPRCODIGO VARCHAR(11)", "Produto Referente"},
        {"AGPC10OPIT", "OPITREFOPITSEQUENCIA INTEGER", "Sequencia Referente"},
        // AUGM2101
        {"AUGM2101", "FICODIGO_BARRAS VARCHAR(20)", "Código de barras do produto no fornecedor."},
        {"AUGM2101", "FIQUANTIDADE DOVALOR", "Quantidade do produto cadastrado no Morvanto por embalagem do produto no Fornecedor."},
        {"AUGM2101", "FIUNIDADE DOVALOR", "Unidade de medida do produto no fornecedor."},
        {"AUGM2101", "FIUNIDADEMEDIDA VARCHAR(10)", "Unidade de medida (correta) do produto no fornecedor."},
        // AUGC19CR
        {"AUGC19CR", "CRNUMERO VARCHAR(20)", "Numeracao."},
        // AGPC02FSCR
        {"AGPC02FSCR", "FSCRPRODPORHORA DOVALOR", "Producao por hora"},
        // ACEMAUXNFCE2
        {"ACEMAUXNFCE2", "FRETE DOVALOR", "Valor do Frete"},
        {"ACEMAUXNFCE2", "TIPOFRETE VARCHAR(1)", "Tipo do Frete 1-Emitente;2-Destinatário/Remetente;3-Terceiros;4-Sem frete"},
        {"ACEMAUXNFCE2", "COD_TRANSPORTADORA VARCHAR(5)", "FK AUGC0501 - Código Transportadora"},
        {"ACEMAUXNFCE2", "TELEENTREGA VARCHAR(1)", "Tele-entrega"},
        // ACRC5001
        {"ACRC5001", "CRVLRCOMVEND DOVALOR", "Valor da Comissão para o vendedor Principal"},
        {"ACRC5001", "CRVLRCOMVENDAUX DOVALOR", "Valor da Comissão para o vendedor AUXILIAR"},
        {"ACRC5001", "CODREPRESENTANTE VARCHAR(5)", "FK AUGC0501 = Codigo do representante"},
        {"ACRC5001", "CRCHAVETEF VARCHAR(50)", "Chave de controle do TEF"},
        // ACOC80COIT
        {"ACOC80COIT", "COITPERCFRETE DOVALOR", "Percentual do Frete"},
        {"ACOC80COIT", "COITVALORFRETE DOVALOR", "Valor do Frete"},
        {"ACOC80COIT", "COITVALORORIGINAL DOVALOR", "Valor Unitártio sem comissão do fornecedor"},
        // AUGC0501
        {"AUGC0501", "FOPERCFRETE DOVALOR", "Percentual do Frete"},
        // ACXC90HS
        {"ACXC90HS", "HSCONTADESTINO VARCHAR(6)", "FK ACXC9001 = Conta de Destino do lançamento ao conciliar o histórico"},
        // AUGC09RE
        {"AUGC09RE", "POSDESPBANC SMALLINT", "Posição do campo Despesas Bancárias no retorno bancário"},
        {"AUGC09RE", "RELINHADESPBANC SMALLINT", "Linha do campo Despesas Bancárias no retorno bancário"},
        // ACXC9001
        {"ACXC9001", "CXHISTORICOPADRAO VARCHAR(78)", "Historico Padrao do lancamento do fluxo de caixa"},
        // ACVC03TCCC
        {"ACVC03TCCC", "CCSTATUS VARCHAR(300)", "Status de envio do CCe"},
        // AUGC34MA
        {"AUGC34MA", "MAFILTROSDPV BLOB SUB_TYPE 1 SEGMENT SIZE 8192 CHARACTER SET ASCII", "Filtros que serão usados no dravepreview pelo moragent."},
        {"AUGC34MA", "MABOLANEXAR VARCHAR(1)", "Ativar(S)/Desativar(N ou vazio) envio com anexo do boleto"},
        {"AUGC34MA", "MABOLDOCUMENTO VARCHAR(50)", "Número do Documento do boleto em anexo"},
        {"AUGC34MA", "MABOLCLIENTE VARCHAR(50)", "Cliente do boleto em anexo"},
        {"AUGC34MA", "MABOLFILIAL VARCHAR(50)", "Filial do boleto em anexo"},
        {"AUGC34MA", "MABOLSEQ VARCHAR(50)", "Sequência do boleto em anexo"},
        {"AUGC34MA", "MABOLBANCO VARCHAR(50)", "Código do banco do boleto em anexo"},
        {"AUGC34MA", "MABOLDATAVENC VARCHAR(50)", "Data de Vencimento do boleto em anexo"},
        // AUGC0301
        {"AUGC0301", "CLTIPOLOGRADOURO VARCHAR(20)", "Tag para NFSE TipoLogradouroTomador."},
        {"AUGC0301", "CLTIPOBAIRRO VARCHAR(20)", "Tag para NFSE TipoBairroTomador."},
        {"AUGC0301", "CLFILIALFATURAMENTO VARCHAR(2)", "Código da Filial preferencial para faturamento"},
        // ACEM14MTIT
        {"ACEM14MTIT", "COD_OP VARCHAR(5)"},
        {"ACEM14MTIT", "COD_CLI VARCHAR(5)"},
        // ACPC60LC
        {"ACPC60LC", "SEQUENCIA VARCHAR(2)", "Sequencia do docuemento"},
        // ACVC03MC
        {"ACVC03MC", "MCTIPOEMITENTE VARCHAR(1)", "Tipo do emitente do MDFe. 1 - Prestador de servico de transporte; 2 - Nao prestador de servico de transporte"},
        {"ACVC03MC", "MCTIPOTRANSPORTADOR VARCHAR(1)", "Tipo de Transportador do emitente do MDF-e"},
        {"ACVC03MC", "MCCPFGERADORCIOT VARCHAR(14)", "CPF do gerador do CIOT"},
        {"ACVC03MC", "MCCNPJGERADORCIOT VARCHAR(18)", "CNPJ do gerador do CIOT"},
        {"ACVC03MC", "MCCODIGOAGENCIAMENTO VARCHAR(16)", "Codigo de agenciamento no porto"},
        // ACVC03TC
        {"ACVC03TC", "TCDATAENTRADACONT DATE", "Data da entrada da contingencia"},
        {"ACVC03TC", "TCJUSTIFICATIVACONT VARCHAR(255)", "Justificativa da emissao em contingencia"},
        {"ACVC03TC", "TCPAPELTOMA VARCHAR(1)", "Cte Papel do Tomador"},
        // ACVC03TCCE
        {"ACVC03TCCE", "TCCECONTINGENCIA VARCHAR(1)", "Emitido em modo contingencia"},
        // ACXM80MV
        {"ACXM80MV", "MVNFCESTATUS VARCHAR(1)", "Status nfce cancelado."},
        {"ACXM80MV", "MVTELEENTREGA VARCHAR(1)", "Tele-entrega"},
        // AVEC85IT
        {"AVEC85IT", "VEITVALORSUGERIDO DOVALOR", "Valor de Venda Sugerido"},
        {"AVEC85IT", "VEITQUANTIDADETRIB DOVALOR", "Quantidade Tributável"},
        {"AVEC85IT", "VEITVALORUNITTRIB DOVALOR", "Valor Unitário Tributável"},
        {"AVEC85IT", "VEITSEQPEDCOMPRATEXT VARCHAR(20)", "Campo texto para sequencia da ordem de compra do cliente"},
        {"AVEC85IT", "VEITALIQFCPICMSUFDEST DOVALOR", "Aliquota Fundo de Combate a Pobreza de ICMS da UF de Destino."},
        {"AVEC85IT", "VEITALIQICMSUFDEST DOVALOR", "Aliquota Interna de ICMS da UF de Destino."},
        {"AVEC85IT", "VEITBASEICMSUFDEST DOVALOR", "Base do ICMS da UF de Destino."},
        {"AVEC85IT", "VEITVALORICMSDEST DOVALOR", "Valor de ICMS da UF de Destino."},
        {"AVEC85IT", "VEITDIVIDIRPEDIDO VARCHAR(1)", "Este campo assinala com 'S' os itens que serão enviados a um pedido novo."},
        {"AVEC85IT", "VEITORDEM INTEGER", "Ordenacao dos itens do pedido de venda"},
        // ACXC94XP
        {"ACXC94XP", "XPTIPO VARCHAR(1)", "+(entrada) OU -(saida)"},
        // ACOC8001
        {"ACOC8001", "OCCAMINHOXML VARCHAR(300)", "Caminho do arquivo XML da nota de entrada."},
        {"ACOC8001", "OCDOCUMENTO_RECEBIDO VARCHAR(20)", "Número da NF recebida."},
        {"ACOC8001", "ASCODIGO INTEGER", "FK AATC01AS - Cadastro de Situacao"},
        // ACOC80IT
        {"ACOC80IT", "OCITOBSXML VARCHAR(300)", "Observação dos campos não conformes provenientes do arquivo XML."},
        {"ACOC80IT", "OCITCAMPODIVERGENTE VARCHAR(80)", "Guarda qual campo do Item da OC diverge do arquivo XML."},
        // ACEM14IT
        {"ACEM14IT", "MEITQUANTIDADETRIB DOVALOR", "Quantidade Tributável"},
        {"ACEM14IT", "MEITVALORUNITTRIB DOVALOR", "Valor Unitário Tributável"},
        {"ACEM14IT", "VEITSEQPEDCOMPRATEXTO VARCHAR(20)", "Campo texto para sequencia da ordem de compra do cliente"},
        // AVEC8501
        {"AVEC8501", "VESERIENF VARCHAR(2)", "Serie para geração da nota fiscal"},
        {"AVEC8501", "VETELEENTREGA VARCHAR(1)", "Tele-entrega"},
        // CADCOM
        {"CADCOM", "AECODIGO INTEGER", "Codigo do Equipamento"},
        {"CADCOM", "EVCODIGO INTEGER", "Codigo do Veiculo"},
        // ACVC03MCDF
        {"ACVC03MCDF", "MCDFREENTREGA VARCHAR(1)", "reentrega S ou N"},
        // ACVC03MCVP
        {"ACVC03MCVP", "MCVPVALORVALEPEDAGIO DOVALOR", "Valor do vale pedagio"},
        // ACEM1401
        {"ACEM1401", "MENAOIDENTCLI VARCHAR(1)", "Não Identificar Cliente na NFSe"},
        {"ACEM1401", "METELEENTREGA VARCHAR(1)", "Tele-entrega"},
        // AATC05AC
        {"AATC05AC", "ACDATABASEANTERIOR DATE", "Data Base Anterior"},
        // AATC01AOIT
        {"AATC01AOIT", "AECLCODIGO INTEGER", "Código da relação equipamento x cliente"},
        // AATC05ACIT
        {"AATC05ACIT", "EVCODIGO INTEGER", "Codigo do equipamento"},
        {"AATC05ACIT", "ACITEQUIPAMENTOPAI INTEGER", "Codigo do equipamento pai"},
        // AUGC0901
        {"AUGC0901", "BCCNABSEGMENTOMULTA VARCHAR(1)", "se vai ou nao o segmento de multa no BB400"},
        // ACEM14REF
        {"ACEM14REF", "REFAPSEQUENCIA INTEGER", "Referencia da peça da OS"},
        {"ACEM14REF", "REFPAGPGLOCAL VARCHAR(2)", "FK-ACPC6001 contas a pagar"},
        {"ACEM14REF", "REFPAGLOCAL VARCHAR(1)", "FK-ACPC6001 contas a pagar"},
        {"ACEM14REF", "REFPAGCODIGO_FORNECEDOR VARCHAR(5)", "FK-ACPC6001 contas a pagar"},
        {"ACEM14REF", "REFPAGNUMERO_DOCUMENTO VARCHAR(7)", "FK-ACPC6001 contas a pagar"},
        {"ACEM14REF", "REFPAGSEQUENCIA_DOCUMENTO VARCHAR(2)", "FK-ACPC6001 contas a pagar"},
        {"ACEM14REF", "REFRECCODIGO_CLIENTE VARCHAR(5)", "FK-ACRC5001 contas a Receber"},
        {"ACEM14REF", "REFRECNUMERO_DOCUMENTO VARCHAR(6)", "FK-ACRC5001 contas a Receber"},
        {"ACEM14REF", "REFRECSEQUENCIA DOUBLE PRECISION", "FK-ACRC5001 contas a Receber"},
        {"ACEM14REF", "REFRECCODIGO_FILIAL VARCHAR(2)", "FK-ACRC5001 contas a Receber"},
        // ARQLOGEXCEPT
        {"ARQLOGEXCEPT", "EXCUSERMAQUINA VARCHAR(80)", "usuario logado na maquina"},
        {"ARQLOGEXCEPT", "EXCMAQUINA VARCHAR(80)", "Nome da maquina"},
        {"ARQLOGEXCEPT", "EXCVERSAOSISTEMA DATE", "Versao do sistema"},
    };
    return colunas;
}

} // namespace schema::passos1718
