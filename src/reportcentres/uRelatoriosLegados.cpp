#include "reportcentres/uRelatoriosLegados.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uTextoFixo.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include <QFile>
#include <QIODevice>
#include <cmath>

namespace {

const std::vector<CampoDump> legCamposAvec85 = {
    {"AUX2", 'n', 0, "item.aux2"}, {"AUX3", 'n', 0, "item.aux3"}, {"BAIXA", 't', 1, "item.baixa"},
    {"CODIGO", 't', 11, "item.codigo"}, {"DATA_EMISSAO", 'd', 0, "item.data_emissao"},
    {"DESCONTO", 'n', 0, "item.desconto"}, {"ICMS", 'n', 0, "item.icms"}, {"IPI", 'n', 0, "item.ipi"},
    {"NUMERO_PEDIDO", 't', 5, "item.numero_pedido"}, {"OBS", 't', 25, "item.obs"},
    {"QUANTIDADE", 'n', 0, "item.quantidade"}, {"TOTAL_UNIT", 'n', 0, "item.total_unit"},
    {"VALOR", 'n', 0, "item.valor"}, {"PEDCODCLI", 't', 5, "ped.codigo_cliente"},
    {"PEDCODOP", 't', 5, "ped.operacao"}, {"PEDCODTAB", 't', 5, "ped.tabela_vencimento"},
    {"PEDCODTRANS", 't', 5, "ped.codig_transportadora"}, {"PEDCODVEND", 't', 5, "ped.codigo_vendedor"},
    {"PEDDESCONTOGERAL", 'n', 0, "ped.desconto_geral"}, {"PEDDATAENTREGA", 'd', 0, "ped.data_entrega"},
    {"PEDVALORTOTAL", 'n', 0, "ped.valor_total"}, {"PEDICMSTOTAL", 'n', 0, "ped.valor_icms"},
    {"PEDIPITOTAL", 'n', 0, "ped.valor_ipi"}, {"NOMECLIENTE", 't', 60, "cli.nome"},
    {"PRODDESCRICAO", 't', 40, "prod.descricao"}, {"PRODESTOQUE", 'n', 0, "prod.estoque"},
    {"PRODVOLUME", 'n', 0, "prod.no_volumes"}, {"PRODCOMPL", 't', 30, "prod.complemento_desc"},
    {"PRODCOMISSAO", 'n', 0, "prod.comissao"}, {"PRODMARGEM", 'n', 0, "prod.margem_lucro"},
    {"PRODMETA", 'n', 0, "prod.meta_vendas_mes"}, {"VENDNOME", 't', 60, "vend.fnome"},
    {"VENDCOMISSAO", 'n', 0, "vend.fcomissao"}, {"NOMETRANSP", 't', 60, "transp.fnome"},
    {"DESCRICAOOPERACAO", 't', 60, "op.desc_op_nf"}, {"DESCRICAOTABELA", 't', 40, "tab.descricao"},
    {"CIDADECLIENTE", 't', 30, "cli.cidade"}, {"PRODGRUPO", 't', 13, "prod.grupo"},
    {"PRODFORNECEDOR", 't', 6, "prod.cod_fornecedor"}, {"DESCRICAOGRUPO", 't', 50, "grupo.descricao"},
    {"NOMEFORNECEDOR", 't', 60, "forn.fnome"}, {"PCO_VENDA", 'n', 0, "prod.pco_venda"},
    {"ESTOQUE_MAXIMO", 'n', 0, "prod.estoque_maximo"}, {"ESTOQUE_MINIMO", 'n', 0, "prod.estoque_minimo"},
    {"FONECLIENTE", 't', 13, "cli.telefone1"}, {"CEPCLIENTE", 't', 9, "cli.cep"},
    {"CNPJCLIENTE", 't', 18, "cli.cgc_cnpj"}, {"VAZIO", 't', 12, "cli.inscricao_estadual"},
    {"IMCLIENTE", 't', 15, "cli.inscricao_municipal"}, {"ENDERECOCLIENTE", 't', 60, "cli.endereco"},
    {"BAIRROCLIENTE", 't', 30, "cli.bairro"}, {"ESTRUTURACLIENTE", 't', 7, "cli.estrutura"},
    {"CIDADE_ENTREGA", 't', 20, "cli.cidade_entrega"}, {"ENDERECO_ENTREGA", 't', 60, "cli.endereco_entrega"},
    {"PRODUNMED", 't', 4, "prod.unidade_medida"}, {"VALORFRETE", 'n', 0, "ped.aux1"},
    {"TIPOPED", 't', 10, "ped.aux2"}, {"OBSERVACAOGERAL", 't', 50, "ped.entregue"},
    {"PEDOPERADOR", 't', 20, "ped.operador"}, {"OC", 't', 10, "ped.numero_o_com"},
    {"Documento", 't', 6, nullptr}, {"BAIRRO_ENTREGA", 't', 30, "cli.bairro_entrega"},
    {"CEP_ENTREGA", 't', 9, "cli.cep_entrega"}, {"ESTADO_ENTREGA", 't', 2, "cli.estado_entrega"},
    {"ENDERECOREMANEIO", 't', 60, "mat.endereco"}, {"BAIRROREMANEIO", 't', 30, "mat.bairro"},
    {"CEPREMANEIO", 't', 9, "mat.cep"}, {"CIDADEREMANEIO", 't', 30, "mat.cidade"},
    {"ESTADOREMANEIO", 't', 2, "mat.estado"}, {"VEHORAENTREGA", 'h', 0, "ped.vehoraentrega"},
    {"NOMEREPRESENTANTE", 't', 60, "repres.fnome"}, {"CVALIQUOTA", 't', 1, "cv.cvaliquota"},
    {"REPRESCOMISSAO", 'n', 0, "repres.fcomissao"}, {"CODIGO_ENTREGA", 't', 5, "ped.codigo_entrega"},
    {"ENTBAIRRO", 't', 30, "ent.bairro"}, {"ENTCEP", 't', 9, "ent.cep"}, {"ENTCIDADE", 't', 30, "ent.cidade"},
    {"ENTENDERECO", 't', 60, "ent.endereco"}, {"ENTESTADO", 't', 2, "ent.estado"},
    {"FOCODIGOREDESPACHO", 't', 5, "ped.focodigoredespacho"}, {"REDESBAIRRO", 't', 40, "redes.fbairro"},
    {"REDESCEP", 't', 9, "redes.fcep"}, {"REDESCIDADE", 't', 25, "redes.fcidade"},
    {"REDESENDERECO", 't', 50, "redes.fendereco"}, {"REDESESTADO", 't', 2, "redes.fuf"},
    {"ENTNOME", 't', 60, "ent.nome"}, {"VEITENTREGA", 't', 1, "item.veitentrega"},
    {"VEITENTREGADATA", 'd', 0, "item.veitentregadata"},
    {"VEITENTREGADOCUMENTO", 't', 6, "item.veitentregadocumento"}, {"REDESNOME", 't', 60, "redes.fnome"},
    {"ENTIE", 't', 20, "ent.inscricao_estadual"}, {"ENTCNPJ", 't', 18, "ent.cgc_cnpj"},
    {"IECLIENTE", 't', 20, "cli.inscricao_estadual"}, {"FFONE1", 't', 14, "vend.ffone1"},
    {"ESTADO", 't', 2, "cli.estado"}, {"MEDIA_DD", 't', 3, "tab.media_dd"},
    {"DESC_RAMO", 't', 35, "ramo.desc_ramo"}, {"UGMODIFICADO", 't', 20, "cast(item.ugmodificado as varchar(24))"},
    {"FRETE_FORNECEDOR", 'n', 0, "prod.frete_fornecedor"}, {"PESO_BRUTO", 'n', 0, "prod.peso_bruto"},
    {"VEITENTREGATOTAL", 'n', 0, "item.veitentregatotal"},
    {"VEITENTREGAQUANTIDADE", 'n', 0, "item.veitentregaquantidade"},
    {"VEITCOMISSAO", 'n', 0, "item.veitcomissao"}, {"VEQUANTIDADEIMPRESSA", 'n', 0, "item.vequantidadeimpressa"},
    {"VEITUNIDADE", 't', 2, "item.veitunidade"}, {"QTDE_EMBALAGEM", 'n', 0, "prod.qtde_embalagem"},
    {"PRCODIGOFORNECEDOR", 't', 30, "prod.prcodigofornecedor"}, {"NOME_FANTASIA", 't', 40, "cli.nome_fantasia"},
    {"PCO_CUSTO", 'n', 0, "prod.pco_custo"}, {"OCCODIGO", 'i', 0, "item.occodigo"},
    {"PRPOSICIONAMENTO", 't', 20, "prod.prposicionamento"}, {"COD_EMB_COLECAO", 't', 3, "prod.cod_emb_colecao"},
    {"DESCRICAO", 't', 15, "emb.descricao"}, {"NUMERO_PEDIDO1", 't', 20, "item.numero_pedido"},
};

const std::vector<CampoDump> legCamposAcem14 = {
    {"DOCUMENTO", 't', 11, "item.documento"}, {"CODIGOPRODUTO", 't', 11, "item.codigoproduto"},
    {"BAIXA", 't', 1, "item.baixa"}, {"COD_CLI", 't', 5, "item.cod_cli"},
    {"COD_OP", 't', 5, "lpad(item.cod_op, 5, '0')"}, {"COMISSAO", 'n', 0, "item.comissao"},
    {"DESCONTOPRODUTO", 'n', 0, "item.descontoproduto"}, {"COD_PEDIDO", 't', 5, "doc.cod_pedido"},
    {"ENCARGO", 'n', 0, "item.encargo"}, {"ICMS_ITEM", 'n', 0, "item.icms_item"},
    {"IPI_ITEM", 'n', 0, "item.ipi_item"}, {"ISSQN_ITEM", 'n', 0, "item.issqn_item"},
    {"ITEMPCO_CUSTO", 'n', 0, "item.pco_custo"}, {"ITEMPCO_VENDA", 'n', 0, "item.pco_venda"},
    {"QUNATIDADEPRODUTO", 'n', 0, "item.qunatidadeproduto"}, {"SEQUENCIA", 'i', 0, "item.sequencia"},
    {"SERIE", 't', 2, "item.serie"}, {"ITEMUNMED", 't', 2, "item.unidade_medida"},
    {"VALOR_MOEDA", 'n', 0, "item.valor_moeda"}, {"VALOR_TOTAL_UNIT", 'n', 0, "item.valor_total_unit"},
    {"VALOR_UNITARIOPRODUTO", 'n', 0, "item.valor_unitarioproduto"}, {"BCI", 'n', 0, "doc.bci"},
    {"TRANSPORTADORA", 't', 5, "doc.transportadora"}, {"DATA", 'd', 0, "doc.data"},
    {"DATA_SAIDA", 't', 10, "doc.data_saida"}, {"DESCONTO_GERAL", 'n', 0, "doc.desconto_geral"},
    {"DESPESAS", 'n', 0, "doc.despesas"}, {"ENTRADA_SAIDA", 't', 1, "doc.entrada_saida"},
    {"ESPECIE", 't', 10, "doc.especie"}, {"FRETE", 'n', 0, "doc.frete"}, {"FRETE1_2", 't', 1, "doc.frete1_2"},
    {"LOCAL_DOC", 't', 2, "doc.local_doc"}, {"MARCA", 't', 10, "doc.marca"},
    {"OPERACAO_DOC", 't', 5, "lpad(doc.operacao_doc, 5, '0')"}, {"ORDEM_COMPRA", 'n', 0, "doc.ordem_compra"},
    {"PESO_BRUTO", 'n', 0, "doc.peso_bruto"}, {"PESO_LIQ", 'n', 0, "doc.peso_liq"},
    {"RBCIIPI", 'n', 0, "doc.rbciipi"}, {"SERIE_DOC", 't', 2, "doc.serie_doc"},
    {"VENDEDOR_DOC", 't', 5, "doc.vendedor_doc"}, {"TAB_VENC", 't', 5, "doc.tab_venc"},
    {"TOTAL_DOC", 'n', 0, "doc.total_doc"}, {"TOTAL_ICMS", 'n', 0, "doc.total_icms"},
    {"TOTAL_IPI", 'n', 0, "doc.total_ipi"}, {"TOTAL_PRODUTOS", 'n', 0, "doc.total_produtos"},
    {"COD_NATUREZA", 't', 5, "op.cod_natureza"}, {"DESC_OP_NF", 't', 35, "op.desc_op_nf"},
    {"TipoOperacao", 't', 1, nullptr}, {"DESCRICAOTABELA", 't', 40, "tab.descricao"},
    {"DIA__INICIAL", 't', 3, "tab.dia__inicial"}, {"TP_FATURAMENTO", 't', 1, "tab.tp_faturamento"},
    {"QUANTAS_VEZES", 'n', 0, "tab.quantas_vezes"}, {"MEDIA_DD", 't', 3, "tab.media_dd"},
    {"NOMEVENDEDOR", 't', 20, "vend.fnome"}, {"NOMEFORNECEDOR", 't', 20, "forn.fnome"},
    {"FCIDADE", 't', 25, "forn.fcidade"}, {"FMATRIZ", 't', 5, "forn.fmatriz"}, {"NOME", 't', 40, "cli.nome"},
    {"CIDADE", 't', 30, "cli.cidade"}, {"TIPO_CLIENTE", 't', 1, "cli.tipo_cliente"},
    {"CODIGO_MATRIZ", 't', 5, "cli.codigo_matriz"}, {"ESTADO", 't', 2, "cli.estado"},
    {"DESCRICAOGRUPO", 't', 50, "grupo.descricao"}, {"COMPLEMENTO_DESC", 't', 30, "prod.complemento_desc"},
    {"DESCRICAO", 't', 40, "prod.descricao"}, {"ESTOQUE", 'n', 0, "prod.estoque"},
    {"GRUPO", 't', 13, "prod.grupo"}, {"PRODPCO_CUSTO", 'n', 0, "prod.pco_custo"},
    {"PRODPCO_VENDA", 'n', 0, "prod.pco_venda"}, {"PERCENTUAL_ICMS", 'n', 0, "prod.percentual_icms"},
    {"UNIDADE_MEDIDA", 't', 4, "prod.unidade_medida"}, {"DESCONTO", 'n', 0, "prod.desconto"},
    {"MARGEM_LUCRO", 'n', 0, "prod.margem_lucro"}, {"NO_VOLUMES", 'n', 0, "prod.no_volumes"},
    {"PESO_MERCADORIA", 'n', 0, "prod.peso_mercadoria"}, {"VENDEDOR_EMPRESA", 't', 1, "ped.vendedor_empresa"},
    {"OBJETIVO", 'n', 0, "vend.objetivo"}, {"FCOMISSAO", 'n', 0, "vend.fcomissao"},
    {"FRETE_FORNECEDOR", 'n', 0, "prod.frete_fornecedor"}, {"CEP", 't', 9, "cli.cep"},
    {"KG_POR_VOLUME_EMBALAGEM", 'n', 0, "emb.kg_por_volume_embalagem"},
    {"NOMEFORNECEDORPRODUTO", 't', 60, "fornprod.fnome"}, {"TIPO_SUB_TRIB", 't', 1, "prod.tipo_sub_trib"},
    {"TIPO_PRODUTO", 't', 1, "grupo.tipo_produto"}, {"RAMO", 't', 4, "cli.ramo"},
    {"DESC_RAMO", 't', 20, "ramo.desc_ramo"}, {"MECOMISSAOPAGO", 't', 1, "doc.mecomissaopago"},
    {"MECOMISSAOPER", 'n', 0, "doc.mecomissaoper"}, {"MECOMISSAOVAL", 'n', 0, "doc.mecomissaoval"},
    {"COMISSAO1", 'n', 0, "prod.comissao"},
    {"NUMERO_CF", 't', 11, "(select first 1 cf.numero_cf from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)"},
    {"QTDE_ANTERIOR_BALANCO", 'n', 0, "item.qtde_anterior_balanco"}, {"AUX1", 't', 20, "item.aux1"},
    {"OCCODIGO", 'i', 0, "item.occodigo"}, {"TOTAL_IPI_ITEM", 'n', 0, "item.total_ipi_item"},
    {"QTDE_VOLUMES", 'n', 0, "doc.qtde_volumes"}, {"VALOR_SEGURO", 'n', 0, "doc.valor_seguro"},
    {"MEVALOREMBALAGEM", 'n', 0, "doc.mevalorembalagem"},
    {"CLASSIFICACAO_FISCAL", 't', 11, "prod.classificacao_fiscal"}, {"CGC_CNPJ", 't', 18, "cli.cgc_cnpj"},
    {"FCNPJ_CIC", 't', 18, "forn.fcnpj_cic"}, {"OPERACAOP", 't', 2, "doc.operacaop"},
    {"DESCRICAOCOLECAO", 't', 15, "emb.descricao"}, {"AOCODIGO", 'i', 0, "item.aocodigo"},
    {"UltimaOC", 't', 8, nullptr}, {"MediaConsumo", 'n', 0, nullptr}, {"Sugestao", 'n', 0, nullptr},
    {"LOCALDESCRICAO", 't', 50, "loc.descricao"}, {"PRPRAZOCOMPRA", 'i', 0, "prod.prprazocompra"},
    {"CODIGO_ENTREGA", 't', 5, "ped.codigo_entrega"}, {"ENTBAIRRO", 't', 30, "ent.bairro"},
    {"ENTCEP", 't', 9, "ent.cep"}, {"ENTCIDADE", 't', 30, "ent.cidade"}, {"ENTENDERECO", 't', 60, "ent.endereco"},
    {"ENTESTADO", 't', 2, "ent.estado"}, {"FOCODIGOREDESPACHO", 't', 5, "ped.focodigoredespacho"},
    {"REDESBAIRRO", 't', 40, "redes.fbairro"}, {"REDESCEP", 't', 9, "redes.fcep"},
    {"REDESCIDADE", 't', 25, "redes.fcidade"}, {"REDESENDERECO", 't', 50, "redes.fendereco"},
    {"REDESESTADO", 't', 2, "redes.fuf"}, {"HORA_SAIDA", 't', 10, "doc.hora_saida"},
    {"OBSERVACAO_NF", 't', 50, "doc.observacao_nf"}, {"VOLUME", 'n', 0, "doc.volume"},
    {"PLACA", 't', 10, "transp.fplaca"}, {"BAIRRO_COBRANCA", 't', 20, "cli.bairro_cobranca"},
    {"CIDADE_COBRANCA", 't', 20, "cli.cidade_cobranca"}, {"ESTADO_COBRANCA", 't', 2, "cli.estado_cobranca"},
    {"FRETE1_21", 't', 1, "transp.fofrete"}, {"FNOME", 't', 60, "transp.fnome"},
    {"FENDERECO", 't', 50, "transp.fendereco"}, {"FCIDADE1", 't', 25, "transp.fcidade"},
    {"FCNPJ_CIC1", 't', 18, "transp.fcnpj_cic"}, {"FIE", 't', 15, "transp.fie"}, {"BAIRRO", 't', 30, "cli.bairro"},
    {"CLIE", 't', 20, "cli.clie"}, {"ENDERECO", 't', 60, "cli.endereco"}, {"TELEFONE1", 't', 13, "cli.telefone1"},
    {"DESC_NATUREZA", 't', 38, "op.desc_natureza"}, {"TRAFONE", 't', 14, "transp.ffone1"},
    {"REDESFONE", 't', 14, "redes.ffone1"}, {"ENTNOME", 't', 60, "ent.nome"},
    {"ASSUME_ICMS_SN", 't', 1, "op.assume_icms_sn"}, {"ICMS", 'n', 0, "op.icms"},
    {"FBAIRRO", 't', 40, "forn.fbairro"}, {"FCEP", 't', 9, "forn.fcep"}, {"FCIDADE2", 't', 25, "forn.fcidade"},
    {"FCNPJ_CIC2", 't', 18, "forn.fcnpj_cic"}, {"FENDERECO1", 't', 50, "forn.fendereco"},
    {"FFONE1", 't', 14, "forn.ffone1"}, {"FIE1", 't', 15, "forn.fie"}, {"FUF", 't', 2, "forn.fuf"},
    {"REDESNOME", 't', 60, "redes.fnome"}, {"ENTIE", 't', 20, "ent.inscricao_estadual"},
    {"ENTCNPJ", 't', 18, "ent.cgc_cnpj"}, {"AUX2", 't', 10, "item.aux2"},
    {"OBSERVACAO_PRODUTO", 't', 40, "item.observacao_produto"}, {"COD_TRIB", 't', 2, "op.cod_trib"},
    {"ENDERECO_COBRANCA", 't', 40, "cli.endereco_cobranca"},
    {"CODIGO_REPRESENTACAO", 't', 5, "cli.codigo_representacao"},
    {"NOMEVENDEDORCLIENTE", 't', 60, "vendcli.fnome"}, {"OBJETIVOVENDEDORCLIENTE", 'n', 0, "vendcli.objetivo"},
    {"COM_FAB_S_FS", 't', 1, "prod.com_fab_s_fs"}, {"NOMEFORNECEDORCOMPLETO", 't', 60, "forn.fnome"},
    {"FLCOFINS", 'n', 0, "(select first 1 cf.flcofins from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)"},
    {"FLPIS", 'n', 0, "(select first 1 cf.flpis from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)"},
    {"MEITBASEICMS", 'n', 0, "item.meitbaseicms"}, {"MEITVALORICMS", 'n', 0, "item.meitvaloricms"},
    {"MEITCFOP", 't', 5, "item.meitcfop"}, {"METOTALISSQN", 'n', 0, "doc.metotalissqn"},
    {"MEVALORSERVICO", 'n', 0, "doc.mevalorservico"},
    {"VALUNITMULT", 'n', 0, "(item.valor_unitarioproduto * item.qunatidadeproduto)"},
    {"COD_REPRES", 't', 5, "ped.cod_repres"}, {"ITEMCOMISSAO", 'n', 0, "item.meitcomissaoper"},
    {"GRINVENTARIO", 't', 1, "grupo.grinventario"}, {"SUBST_TRIB", 'n', 0, "doc.subst_trib"},
    {"ICMS_SUBST", 'n', 0, "doc.icms_subst"}, {"MEITBASEIPI", 'n', 0, "item.meitbaseipi"},
    {"NOMEFANTASIAFORNECE", 't', 20, "forn.fnome_fantasia"}, {"PrecoCustoBalanco", 'n', 0, nullptr},
    {"CFOPITEM", 't', 5, "item.meitcfop"}, {"DESCRICAOGRUPOPAI", 't', 50, "grupopai.descricao"},
    {"PRCMV", 'n', 0, "prod.prcmv"}, {"TIPOFORNECEDOR", 't', 1, "forn.ftipo"},
    {"NOMEVENDEDORCOMPLETO", 't', 60, "vend.fnome"}, {"TIPO_OP", 't', 1, "op.tipo_op"},
    {"VEITSEQUENCIA", 'i', 0, "item.veitsequencia"}, {"FCNPJ_CIC3", 't', 18, "fornprod.fcnpj_cic"},
    {"FENDERECO2", 't', 50, "fornprod.fendereco"}, {"FCIDADE3", 't', 25, "fornprod.fcidade"},
    {"FCEP1", 't', 9, "fornprod.fcep"}, {"PRCODIGOFORNECEDOR", 't', 30, "prod.prcodigofornecedor"},
    {"MEVALORPIS", 'n', 0, "doc.mevalorpis"}, {"MEVALORCOFINS", 'n', 0, "doc.mevalorcofins"},
    {"MENUMEROIMPRESSAO", 't', 8, "doc.menumeroimpressao"}, {"OFTIPOOUTRO", 't', 1, "op.oftipooutro"},
    {"PRPOSICIONAMENTO", 't', 20, "prod.prposicionamento"}, {"MEITVALORSUBST", 'n', 0, "item.meitvalorsubst"},
    {"REGIAO", 't', 4, "cli.regiao"}, {"TELEFONE_COBRANCA", 't', 13, "cli.telefone_cobranca"},
    {"MEITPE", 'n', 0, "item.meitpe"}, {"FOCODIGO", 't', 5, "cli.focodigo"}, {"CLCODIGO", 't', 5, "forn.clcodigo"},
    {"MEVALORCSLL", 'n', 0, "doc.mevalorcsll"}, {"MEVALORIR", 'n', 0, "doc.mevalorir"},
    {"MEVALORINSS", 'n', 0, "doc.mevalorinss"}, {"CIDADEIBGE", 'i', 0, "cid.rcibgecidade"},
    {"MEITCUSTOMEDIO", 'n', 0, "item.meitcustomedio"}, {"COD_PEDIDO1", 't', 20, "doc.cod_pedido"},
    {"OFCALCISSQN", 't', 1, "op.ofcalcissqn"}, {"PRCUSTOMEDIO", 'n', 0, "prod.prcustomedio"},
    {"NOME_FANTASIA", 't', 40, "cli.nome_fantasia"}, {"MODELO", 't', 2, "doc.memodelo"},
};

const std::vector<CampoDump> legCamposAcec11 = {
    {"CODIGO", 't', 11, "prod.codigo"}, {"DESCRICAO", 't', 40, "prod.descricao"},
    {"COMPLEMENTO_DESC", 't', 30, "prod.complemento_desc"}, {"GRUPO", 't', 13, "prod.grupo"},
    {"COD_EMB_COLECAO", 't', 3, "prod.cod_emb_colecao"}, {"UNIDADE_MEDIDA", 't', 4, "prod.unidade_medida"},
    {"COM_FAB_S_FS", 't', 1, "prod.com_fab_s_fs"}, {"COMISSAO", 'n', 0, "prod.comissao"},
    {"NO_VOLUMES", 'n', 0, "prod.no_volumes"}, {"AIQ_IPI", 'n', 0, "prod.aiq_ipi"},
    {"QTDE_EMBALAGEM", 'n', 0, "prod.qtde_embalagem"}, {"PESO_MERCADORIA", 'n', 0, "prod.peso_mercadoria"},
    {"COD_FORNECEDOR", 't', 6, "prod.cod_fornecedor"}, {"LOCALIZACAO", 't', 3, "prod.localizacao"},
    {"CLASSIFICACAO_FISCAL", 't', 11, "prod.classificacao_fiscal"},
    {"META_VENDAS_MES", 'n', 0, "prod.meta_vendas_mes"}, {"TIPO_SUB_TRIB", 't', 1, "prod.tipo_sub_trib"},
    {"PERCENTUAL_ICMS", 'n', 0, "prod.percentual_icms"}, {"ICMS_PARA_REDUCAO", 'n', 0, "prod.icms_para_reducao"},
    {"ESTOQUE_MINIMO", 'n', 0, "prod.estoque_minimo"}, {"ESTOQUE_MAXIMO", 'n', 0, "prod.estoque_maximo"},
    {"COD_LISTA_PRECO", 't', 20, "prod.cod_lista_preco"}, {"COD_CURVA_ABC", 't', 1, "prod.cod_curva_abc"},
    {"FRETE_FORNECEDOR", 'n', 0, "prod.frete_fornecedor"}, {"SERV_ISSQN", 'n', 0, "prod.serv_issqn"},
    {"LISTA_PRECO", 't', 1, "prod.lista_preco"}, {"MARGEM_LUCRO", 'n', 0, "prod.margem_lucro"},
    {"PCO_VENDA", 'n', 0, "prod.pco_venda"}, {"PCO_MOEDA", 'n', 0, "prod.pco_moeda"},
    {"PCO_CUSTO", 'n', 0, "prod.pco_custo"}, {"PCO_MDO", 'n', 0, "prod.pco_mdo"},
    {"PCO_VDA_ANTERIOR", 'n', 0, "prod.pco_vda_anterior"}, {"ESTOQUE", 'n', 0, "prod.estoque"},
    {"CUSTO_ADMINISTRATIVO", 'n', 0, "prod.custo_administrativo"},
    {"CUSTO_DAS_FASES", 'n', 0, "prod.custo_das_fases"}, {"TOTAL_DE_FASES", 'n', 0, "prod.total_de_fases"},
    {"QUANTIDADE_FASE", 'n', 0, "prod.quantidade_fase"}, {"DESCONTO", 'n', 0, "prod.desconto"},
    {"OUTRO_CODIGO", 't', 14, "prod.outro_codigo"}, {"OUTROS_CUSTOS", 'n', 0, "prod.outros_custos"},
    {"PESO_BRUTO", 'n', 0, "prod.peso_bruto"}, {"QTDE_PRODUCAO", 'n', 0, "prod.qtde_producao"},
    {"QTDE_CUSTO_TOTAL", 'n', 0, "prod.qtde_custo_total"},
    {"QTDE_CUSTO_UNITARIO", 'n', 0, "prod.qtde_custo_unitario"},
    {"QTDE_CUSTO_ADMINISTRATIVO", 'n', 0, "prod.qtde_custo_administrativo"},
    {"CUSTO_TOTAL_PRODUCAO", 'n', 0, "prod.custo_total_producao"},
    {"QTDE_PCO_VENDA", 'n', 0, "prod.qtde_pco_venda"},
    {"QTDE_CUSTO_COMPOSICAO", 'n', 0, "prod.qtde_custo_composicao"},
    {"QTDE_CUSTO_FASES", 'n', 0, "prod.qtde_custo_fases"},
    {"QTDE_CUSTO_UNITARIO_FASES", 'n', 0, "prod.qtde_custo_unitario_fases"}, {"CDV", 't', 3, "prod.cdv"},
    {"DATA_INCLUSAO", 'd', 0, "prod.data_inclusao"}, {"DATA_MODIFICACAO", 'd', 0, "prod.data_modificacao"},
    {"AUX1", 'n', 0, "prod.aux1"}, {"AUX2", 't', 10, "prod.aux2"}, {"MOMOEDA", 't', 2, "prod.momoeda"},
    {"PRATIVO", 't', 1, "prod.prativo"}, {"PRPESADO", 't', 1, "prod.prpesado"},
    {"FOFABRICANTE", 't', 5, "prod.fofabricante"}, {"PRPRAZOVENDA", 'i', 0, "prod.prprazovenda"},
    {"PRPRAZOCOMPRA", 'i', 0, "prod.prprazocompra"},
    {"PRGARANTIA", 'i', 0, "prod.prgarantia"},
    {"PRCUSTOANTERIOR", 'n', 0, "prod.prcustoanterior"}, {"PRCMV", 'n', 0, "prod.prcmv"},
    {"PRDATANOVOCUSTO", 'd', 0, "prod.prdatanovocusto"}, {"PRDATANOVOVENDA", 'd', 0, "prod.prdatanovovenda"},
    {"PRCOTACAODATA", 'd', 0, "prod.prcotacaodata"}, {"PRCOTACAOVALOR", 'n', 0, "prod.prcotacaovalor"},
    {"PRICMSENTRADA", 'n', 0, "prod.pricmsentrada"}, {"PRIPIENTRADA", 'n', 0, "prod.pripientrada"},
    {"PRISSQNENTRADA", 'n', 0, "prod.prissqnentrada"}, {"PRSITEFABRICANTE", 't', 150, "prod.prsitefabricante"},
    {"PRMAILFABRICANTE", 't', 100, "prod.prmailfabricante"},
    {"PRCODIGOALTERNATIVO", 't', 11, "prod.prcodigoalternativo"},
    {"PRCODIGOFORNECEDOR", 't', 30, "prod.prcodigofornecedor"},
    {"PRPOSICIONAMENTO", 't', 20, "prod.prposicionamento"}, {"UGMODIFICADO", 'd', 0, "prod.ugmodificado"},
    {"PRPRECOSUGERIDO", 'n', 0, "prod.prprecosugerido"}, {"PRCMVMOEDA", 'n', 0, "prod.prcmvmoeda"},
    {"PRTIPOGIRO", 't', 1, "prod.prtipogiro"}, {"NCCODIGO", 't', 15, "prod.nccodigo"},
    {"PRPRECOCONTRATO", 'n', 0, "prod.prprecocontrato"}, {"PRCUSTOMEDIO", 'n', 0, "prod.prcustomedio"},
    {"PREXPORTACAO", 'n', 0, "prod.prexportacao"},
    {"PRIMPORTACAO", 'n', 0, "prod.primportacao"},
    {"PRORIGEMFISCAL", 't', 1, "prod.prorigemfiscal"}, {"PRGERANS", 't', 1, "prod.prgerans"},
    {"PRLOTECOMPRA", 'n', 0, "prod.prlotecompra"}, {"PRCUSTOBRASIL", 't', 11, "prod.prcustobrasil"},
    {"PRIMUNE", 't', 1, "prod.primune"}, {"PRDESCRICAOCOMERCIAL", 't', 100, "prod.prdescricaocomercial"},
    {"PRINTERNET", 't', 1, "prod.printernet"}, {"PRCOAUTOR", 't', 50, "prod.prcoautor"},
    {"PRPRECOPROMOCIONAL", 'n', 0, "prod.prprecopromocional"}, {"PRCOR", 't', 20, "prod.prcor"},
    {"PRTAMANHO", 't', 20, "prod.prtamanho"}, {"PRQUANTIDADEREFERENTE", 'n', 0, "prod.prquantidadereferente"},
    {"MGCODIGO", 't', 3, "prod.mgcodigo"}, {"PRPRECOEQUILIBRIO", 'n', 0, "prod.prprecoequilibrio"},
    {"PRCUSTOBRASILFOB", 'n', 0, "prod.prcustobrasilfob"}, {"PRINDICEIMPORTACAO", 'n', 0, "prod.prindiceimportacao"},
    {"PRCUSTOBRASILFOBMOEDA", 'n', 0, "prod.prcustobrasilfobmoeda"},
    {"PRCUSTOBRASILMOEDA", 'n', 0, "prod.prcustobrasilmoeda"},
    {"PRCUSTOCOMPOSICAO", 'n', 0, "prod.prcustocomposicao"}, {"UGORIGINADO", 't', 2, "prod.ugoriginado"},
    {"PRTEMPOPRODUCAO", 'n', 0, "prod.prtempoproducao"}, {"PRCUSTOHOMEM", 'n', 0, "prod.prcustohomem"},
    {"PRPRECOESPECIALATIVO", 't', 1, "prod.prprecoespecialativo"}, {"PRCLASSERISCO", 't', 10, "prod.prclasserisco"},
    {"PRNUMEROONU", 't', 10, "prod.prnumeroonu"}, {"PRTIPOCONTROLE", 't', 1, "prod.prtipocontrole"},
    {"GRCODIGOSUBGRUPO", 't', 3, "prod.grcodigosubgrupo"},
    {"PRMAXIMOPORCLIENTE", 'n', 0, "prod.prmaximoporcliente"},
    {"PRULTIMAEMBALAGEM", 'n', 0, "prod.prultimaembalagem"}, {"PRCUSTOINVENTARIO", 'n', 0, nullptr},
};

db::FieldType legTipoCampo(char tipo)
{
    switch (tipo) {
    case 'n': return db::FieldType::ftFloat;
    case 'i': return db::FieldType::ftInteger;
    case 'd': case 'h': return db::FieldType::ftDateTime;
    default: return db::FieldType::ftString;
    }
}

} // namespace

const std::vector<CampoDump>& CamposAvec85() { return legCamposAvec85; }
const std::vector<CampoDump>& CamposAcem14() { return legCamposAcem14; }
const std::vector<CampoDump>& CamposAcec11() { return legCamposAcec11; }

QString ListaSelectDump(const std::vector<CampoDump>& campos)
{
    QStringList itens;
    for (const CampoDump& c : campos) {
        if (!c.origem)
            continue;
        const QString origem = QString::fromLatin1(c.origem);
        const QString nome = QString::fromLatin1(c.nome);
        itens << (origem.section('.', -1).compare(nome, Qt::CaseInsensitive) == 0 && !origem.contains('(')
                      ? origem
                      : origem + " as " + nome);
    }
    return itens.join(",\n  ");
}

void DeclaraCamposDump(db::DataSet& ds, const std::vector<CampoDump>& campos)
{
    for (const CampoDump& c : campos)
        if (!c.origem)
            ds.AddField(c.nome, legTipoCampo(c.tipo), c.tipo == 't' ? c.tamanho : 0, db::FieldKind::fkCalculated);
}

bool GeraTextoLegado(db::DataSet& ds, const std::vector<CampoDump>& campos, const QString& nome)
{
    // The outside programs read by position: the list's order, kinds and sizes, whatever the selection's own.
    if (!ds.Active())
        ds.Open();
    std::vector<ColunaTexto> colunas;
    colunas.reserve(campos.size());
    for (const CampoDump& c : campos)
        colunas.push_back({&ds.FieldByName(c.nome), legTipoCampo(c.tipo), c.tipo == 't' ? c.tamanho : 0, c.tipo == 'h'});
    const bool gravado = GeraTextoColunas(ds, colunas, ArquivoLegado(nome), 2, 3, true, false);
    ds.First();
    return gravado;
}

QString ArquivoLegado(const QString& nome)
{
    return ArquivoPrograma(nome.toLower());
}

bool GeraTextoLegado(db::DataSet& ds, const QString& nome)
{
    return dmGlobal->GeraTexto(ds, ArquivoLegado(nome), 2, 3, true, false);
}

void AcrescentaLinhasLegado(const QString& nome, const QStringList& linhas)
{
    QFile f(ArquivoLegado(nome));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + nome + ": " + f.errorString());
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
    f.close();
    if (f.error() != QFileDevice::NoError)
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + nome + ": " + f.errorString());
}

QStringList LinhasEmpresaLegado()
{
    const auto p = [](const char* campo) { return dmGlobal->ParamEmpresa(campo); };
    return {"+ Razao Soc: " + p("NOME"),     "+ Fone     : " + p("FONE"),      "+ CEP      : " + p("CEP"),
            "+ Endereço : " + p("ENDERECO"), "+ Cidade   : " + p("CIDADE"),    "+ UF       : " + p("ESTADO"),
            "+ Insc.Mun.: " + p("INSC_MUN"), "+ Insc.Est.: " + p("INSC_EST"), "+ CNPJ     : " + p("CICCGC")};
}

QString VerdadeiroFalsoLegado(bool valor)
{
    return valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString SaldoLegado(double valor)
{
    const qint64 centavos = std::llround(std::fabs(valor) * 100.0);
    const QString texto = QString::number(centavos / 100).rightJustified(11, '0') + "." +
                          QString::number(centavos % 100).rightJustified(2, '0');
    return valor < 0 && centavos != 0 ? "-" + texto : texto;
}

QString TipoRelatorioLegado(int tipo)
{
    return QString::number(tipo).rightJustified(2, '0');
}

QString ListaCodigosLegadoSQL(const QString& lista)
{
    QStringList codigos;
    for (QString c : lista.split(',')) {
        c = c.trimmed();
        if (c.size() >= 2 && c.startsWith('\'') && c.endsWith('\''))
            c = c.mid(1, c.size() - 2).replace("''", "'");
        c.remove('\'');
        if (!c.trimmed().isEmpty())
            codigos << StrToSQL(c.trimmed());
    }
    return codigos.isEmpty() ? QStringLiteral("''") : codigos.join(',');
}
