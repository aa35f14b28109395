/*
 * Turns fixed tables of field descriptions into the parts of a report dump: the column list of a
 * select, the declared fields of a dataset and a text file for outside programs. One table has to
 * feed all three steps, because the field name links the select's column, the declared field and
 * the place in the file. Fields are declared before the dataset is opened, and writing comes last.
 * A row without an SQL source stays out of the select and is declared as calculated. The other
 * functions append loose lines to such a file or shape single values as text.
 */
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

// A row gives the field name, a kind letter, a size that counts for kind 't' alone, the SQL source
// and the caption. Row order is column order in the file, so a row inserted in the middle shifts
// every later column for the reader. The query using the list must define its aliases, such as
// item, ped, cli and prod. One source may serve two rows under different names: item.numero_pedido
// fills NUMERO_PEDIDO with size 5 and NUMERO_PEDIDO1 with size 20. Documento has a null source, so
// its value does not come from the select.
const std::vector<CampoDump> legCamposAvec85 = {
    {"AUX2", 'n', 0, "item.aux2", "Auxiliar 2 - % Desconto Geral"}, {"AUX3", 'n', 0, "item.aux3", "Auxiliar 3"},
    {"BAIXA", 't', 1, "item.baixa", "Baixa do Item"}, {"CODIGO", 't', 11, "item.codigo", "Código Produto"},
    {"DATA_EMISSAO", 'd', 0, "item.data_emissao", "Data Emissão"},
    {"DESCONTO", 'n', 0, "item.desconto", "% Desconto"}, {"ICMS", 'n', 0, "item.icms", "% ICMS"},
    {"IPI", 'n', 0, "item.ipi", "% IPI"}, {"NUMERO_PEDIDO", 't', 5, "item.numero_pedido", "Nº Pedido"},
    {"OBS", 't', 25, "item.obs", "Observação"}, {"QUANTIDADE", 'n', 0, "item.quantidade", "Quantidade"},
    {"TOTAL_UNIT", 'n', 0, "item.total_unit", "Total"}, {"VALOR", 'n', 0, "item.valor", "Valor"},
    {"PEDCODCLI", 't', 5, "ped.codigo_cliente", "Código Cliente"},
    {"PEDCODOP", 't', 5, "ped.operacao", "Código Operação"},
    {"PEDCODTAB", 't', 5, "ped.tabela_vencimento", "Código Tabela de Vencimento"},
    {"PEDCODTRANS", 't', 5, "ped.codig_transportadora", "Código Transportadora"},
    {"PEDCODVEND", 't', 5, "ped.codigo_vendedor", "Código Vendedor"},
    {"PEDDESCONTOGERAL", 'n', 0, "ped.desconto_geral", "Desconto Geral"},
    {"PEDDATAENTREGA", 'd', 0, "ped.data_entrega", "Data Entrega"},
    {"PEDVALORTOTAL", 'n', 0, "ped.valor_total", "Total"},
    {"PEDICMSTOTAL", 'n', 0, "ped.valor_icms", "Valor ICMS"},
    {"PEDIPITOTAL", 'n', 0, "ped.valor_ipi", "Valor IPI"},
    {"NOMECLIENTE", 't', 60, "cli.nome", "Nome"},
    {"PRODDESCRICAO", 't', 40, "prod.descricao", "Descrição Produto"},
    {"PRODESTOQUE", 'n', 0, "prod.estoque", "Estoque"}, {"PRODVOLUME", 'n', 0, "prod.no_volumes", "Nº Volumes"},
    {"PRODCOMPL", 't', 30, "prod.complemento_desc", "Complemento Descrição"},
    {"PRODCOMISSAO", 'n', 0, "prod.comissao", "% Comissão Produto"},
    {"PRODMARGEM", 'n', 0, "prod.margem_lucro", "% Margem de Lucro"},
    {"PRODMETA", 'n', 0, "prod.meta_vendas_mes", "Meta de Vendas Mês"},
    {"VENDNOME", 't', 60, "vend.fnome", "Nome Vendedor"},
    {"VENDCOMISSAO", 'n', 0, "vend.fcomissao", "% Comissão Vendedor"},
    {"NOMETRANSP", 't', 60, "transp.fnome", "Nome Transportadora"},
    {"DESCRICAOOPERACAO", 't', 60, "op.desc_op_nf", "Descrição Operação"},
    {"DESCRICAOTABELA", 't', 40, "tab.descricao", "Descrição Tabela de Vencimento"},
    {"CIDADECLIENTE", 't', 30, "cli.cidade", "Cidade Cliente"}, {"PRODGRUPO", 't', 13, "prod.grupo", "Grupo Produto"},
    {"PRODFORNECEDOR", 't', 6, "prod.cod_fornecedor", "Código Fornecedor Produto"},
    {"DESCRICAOGRUPO", 't', 50, "grupo.descricao", "Descrição Grupo"},
    {"NOMEFORNECEDOR", 't', 60, "forn.fnome", "Nome Fornecedor"},
    {"PCO_VENDA", 'n', 0, "prod.pco_venda", "Preço Venda"},
    {"ESTOQUE_MAXIMO", 'n', 0, "prod.estoque_maximo", "Estoque Máximo"},
    {"ESTOQUE_MINIMO", 'n', 0, "prod.estoque_minimo", "Estoque Mínimo"},
    {"FONECLIENTE", 't', 13, "cli.telefone1", "Telefone Cliente"}, {"CEPCLIENTE", 't', 9, "cli.cep", "CEP Cliente"},
    {"CNPJCLIENTE", 't', 18, "cli.cgc_cnpj", "CNPJ Cliente"},
    {"VAZIO", 't', 12, "cli.inscricao_estadual", "Inscrição Estadual Cliente"},
    {"IMCLIENTE", 't', 15, "cli.inscricao_municipal", "Inscrição Municipal Cliente"},
    {"ENDERECOCLIENTE", 't', 60, "cli.endereco", "Endereço Cliente"},
    {"BAIRROCLIENTE", 't', 30, "cli.bairro", "Bairro Cliente"},
    {"ESTRUTURACLIENTE", 't', 7, "cli.estrutura", "Curva ABC Cliente"},
    {"CIDADE_ENTREGA", 't', 20, "cli.cidade_entrega", "Cidade Ent."},
    {"ENDERECO_ENTREGA", 't', 60, "cli.endereco_entrega", "Endereço Ent."},
    {"PRODUNMED", 't', 4, "prod.unidade_medida", "Unidade Medida Produto"},
    {"VALORFRETE", 'n', 0, "ped.aux1", "Valor Frete"}, {"TIPOPED", 't', 10, "ped.aux2", "Tipo Pedido"},
    {"OBSERVACAOGERAL", 't', 50, "ped.entregue", "Observações"}, {"PEDOPERADOR", 't', 20, "ped.operador", "Operador"},
    {"OC", 't', 10, "ped.numero_o_com", "Número de O.C."}, {"Documento", 't', 6, nullptr, "Documento"},
    {"BAIRRO_ENTREGA", 't', 30, "cli.bairro_entrega", "Bairro Ent."},
    {"CEP_ENTREGA", 't', 9, "cli.cep_entrega", "CEP Ent."},
    {"ESTADO_ENTREGA", 't', 2, "cli.estado_entrega", "Estado Ent."},
    {"ENDERECOREMANEIO", 't', 60, "mat.endereco", "Endereço Matriz"},
    {"BAIRROREMANEIO", 't', 30, "mat.bairro", "Bairro Matriz"}, {"CEPREMANEIO", 't', 9, "mat.cep", "CEP Matriz"},
    {"CIDADEREMANEIO", 't', 30, "mat.cidade", "Cidade Matriz"},
    {"ESTADOREMANEIO", 't', 2, "mat.estado", "Estado Matriz"},
    {"VEHORAENTREGA", 'h', 0, "ped.vehoraentrega", "Hora Entrega"},
    {"NOMEREPRESENTANTE", 't', 60, "repres.fnome", "Nome Representante"},
    {"CVALIQUOTA", 't', 1, "cv.cvaliquota", "Alíquota Comissão"},
    {"REPRESCOMISSAO", 'n', 0, "repres.fcomissao", "% Comissão Representante"},
    {"CODIGO_ENTREGA", 't', 5, "ped.codigo_entrega", "Local de Entrega (Filial Cliente)"},
    {"ENTBAIRRO", 't', 30, "ent.bairro", "Bairro Local de Entrega"},
    {"ENTCEP", 't', 9, "ent.cep", "CEP Local de Entrega"},
    {"ENTCIDADE", 't', 30, "ent.cidade", "Cidade Local de Entrega"},
    {"ENTENDERECO", 't', 60, "ent.endereco", "Endereço Local de Entrega"},
    {"ENTESTADO", 't', 2, "ent.estado", "Estado Local de Entrega"},
    {"FOCODIGOREDESPACHO", 't', 5, "ped.focodigoredespacho", "Código Transportador Redespacho"},
    {"REDESBAIRRO", 't', 40, "redes.fbairro", "Bairro Redespacho"},
    {"REDESCEP", 't', 9, "redes.fcep", "CEP Redespacho"},
    {"REDESCIDADE", 't', 25, "redes.fcidade", "Cidade Redespacho"},
    {"REDESENDERECO", 't', 50, "redes.fendereco", "Endereço Redespacho"},
    {"REDESESTADO", 't', 2, "redes.fuf", "Estado Redespacho"},
    {"ENTNOME", 't', 60, "ent.nome", "Nome Local de Entrega"}, {"VEITENTREGA", 't', 1, "item.veitentrega", "Entrega"},
    {"VEITENTREGADATA", 'd', 0, "item.veitentregadata", "Data Entrega do Item"},
    {"VEITENTREGADOCUMENTO", 't', 6, "item.veitentregadocumento", "Documento Entregue"},
    {"REDESNOME", 't', 60, "redes.fnome", "Nome Redespacho"},
    {"ENTIE", 't', 20, "ent.inscricao_estadual", "Inscrição Estadual Local de Entrega"},
    {"ENTCNPJ", 't', 18, "ent.cgc_cnpj", "CNPJ Local de Entrega"},
    {"IECLIENTE", 't', 20, "cli.inscricao_estadual", "Inscrição Estadual Cliente"},
    {"FFONE1", 't', 14, "vend.ffone1", "Telefone Vendedor"}, {"ESTADO", 't', 2, "cli.estado", "Estado Cliente"},
    {"MEDIA_DD", 't', 3, "tab.media_dd", "Media DD"}, {"DESC_RAMO", 't', 35, "ramo.desc_ramo", "Descrição Ramo"},
    {"UGMODIFICADO", 't', 20, "cast(item.ugmodificado as varchar(24))", "Última Alteração"},
    {"FRETE_FORNECEDOR", 'n', 0, "prod.frete_fornecedor", "Frete Fornecedor"},
    {"PESO_BRUTO", 'n', 0, "prod.peso_bruto", "Peso Bruto"},
    {"VEITENTREGATOTAL", 'n', 0, "item.veitentregatotal", "Quantidade Total Requisitada"},
    {"VEITENTREGAQUANTIDADE", 'n', 0, "item.veitentregaquantidade", "Quantidade Entregue"},
    {"VEITCOMISSAO", 'n', 0, "item.veitcomissao", "% Comissão"},
    {"VEQUANTIDADEIMPRESSA", 'n', 0, "item.vequantidadeimpressa", "Quantidade Impressa"},
    {"VEITUNIDADE", 't', 2, "item.veitunidade", "Unidade Medida"},
    {"QTDE_EMBALAGEM", 'n', 0, "prod.qtde_embalagem", "Qtde. Embalagem"},
    {"PRCODIGOFORNECEDOR", 't', 30, "prod.prcodigofornecedor", "Cód. no Fornecedor"},
    {"NOME_FANTASIA", 't', 40, "cli.nome_fantasia", "Nome Fantasia Cliente"},
    {"PCO_CUSTO", 'n', 0, "prod.pco_custo", "Preço Custo"},
    {"OCCODIGO", 'i', 0, "item.occodigo", "Nº Ordem de Compra"},
    {"PRPOSICIONAMENTO", 't', 20, "prod.prposicionamento", "Posicionamento"},
    {"COD_EMB_COLECAO", 't', 3, "prod.cod_emb_colecao", "Código Embalagem"},
    {"DESCRICAO", 't', 15, "emb.descricao", "Descrição Embalagem"},
    {"NUMERO_PEDIDO1", 't', 20, "item.numero_pedido", "Nº Pedido Completo"},
};

// Same row layout as legCamposAvec85, but the aliases differ in meaning: item and doc here belong
// to other columns than item and ped there, so the two lists cannot share a query. The sources
// that read afvc1201 are scalar subselects limited by "first 1", which yield one value or null and
// so neither multiply nor drop item rows, as a join could. The two lpad sources bring operation
// codes to five characters, 12 becoming 00012. A numbered name such as FCNPJ_CIC1 keeps fields
// unique where several tables offer the same column; FieldByName depends on that.
const std::vector<CampoDump> legCamposAcem14 = {
    {"DOCUMENTO", 't', 11, "item.documento", "Documento"},
    {"CODIGOPRODUTO", 't', 11, "item.codigoproduto", "Código Produto"},
    {"BAIXA", 't', 1, "item.baixa", "Baixa do Item"},
    {"COD_CLI", 't', 5, "item.cod_cli", "Código Cliente/Fornecedor"},
    {"COD_OP", 't', 5, "lpad(item.cod_op, 5, '0')", "Código Operação"},
    {"COMISSAO", 'n', 0, "item.comissao", "Comissão do Item"},
    {"DESCONTOPRODUTO", 'n', 0, "item.descontoproduto", "% Desconto Item"},
    {"COD_PEDIDO", 't', 5, "doc.cod_pedido", "Nº Pedido"}, {"ENCARGO", 'n', 0, "item.encargo", "Encargo"},
    {"ICMS_ITEM", 'n', 0, "item.icms_item", "% ICMS Item"}, {"IPI_ITEM", 'n', 0, "item.ipi_item", "% IPI Item"},
    {"ISSQN_ITEM", 'n', 0, "item.issqn_item", "% ISSQN Item"},
    {"ITEMPCO_CUSTO", 'n', 0, "item.pco_custo", "Preço Custo Item"},
    {"ITEMPCO_VENDA", 'n', 0, "item.pco_venda", "Preço Venda Item"},
    {"QUNATIDADEPRODUTO", 'n', 0, "item.qunatidadeproduto", "Quantidade"},
    {"SEQUENCIA", 'i', 0, "item.sequencia", "Sequência"}, {"SERIE", 't', 2, "item.serie", "Série (Item)"},
    {"ITEMUNMED", 't', 2, "item.unidade_medida", "Unidade Medida Item"},
    {"VALOR_MOEDA", 'n', 0, "item.valor_moeda", "Valor em Moeda"},
    {"VALOR_TOTAL_UNIT", 'n', 0, "item.valor_total_unit", "Valor Total Item"},
    {"VALOR_UNITARIOPRODUTO", 'n', 0, "item.valor_unitarioproduto", "Valor Unitário"},
    {"BCI", 'n', 0, "doc.bci", "Base ICMS"},
    {"TRANSPORTADORA", 't', 5, "doc.transportadora", "Código Transportadora"},
    {"DATA", 'd', 0, "doc.data", "Data Movimento"}, {"DATA_SAIDA", 't', 10, "doc.data_saida", "Data Saída"},
    {"DESCONTO_GERAL", 'n', 0, "doc.desconto_geral", "Desconto Geral"},
    {"DESPESAS", 'n', 0, "doc.despesas", "Despesas"}, {"ENTRADA_SAIDA", 't', 1, "doc.entrada_saida", "Entrada/Saída"},
    {"ESPECIE", 't', 10, "doc.especie", "Espécie"}, {"FRETE", 'n', 0, "doc.frete", "Valor do Frete"},
    {"FRETE1_2", 't', 1, "doc.frete1_2", "Modalidade do Frete"}, {"LOCAL_DOC", 't', 2, "doc.local_doc", "Filial"},
    {"MARCA", 't', 10, "doc.marca", "Marca"},
    {"OPERACAO_DOC", 't', 5, "lpad(doc.operacao_doc, 5, '0')", "Operação do Documento"},
    {"ORDEM_COMPRA", 'n', 0, "doc.ordem_compra", "Ordem de Compra"},
    {"PESO_BRUTO", 'n', 0, "doc.peso_bruto", "Peso Bruto"}, {"PESO_LIQ", 'n', 0, "doc.peso_liq", "Peso Líquido"},
    {"RBCIIPI", 'n', 0, "doc.rbciipi", "Base IPI"}, {"SERIE_DOC", 't', 2, "doc.serie_doc", "Série"},
    {"VENDEDOR_DOC", 't', 5, "doc.vendedor_doc", "Código Vendedor"},
    {"TAB_VENC", 't', 5, "doc.tab_venc", "Código Tabela de Vencimento"},
    {"TOTAL_DOC", 'n', 0, "doc.total_doc", "Total Documento"}, {"TOTAL_ICMS", 'n', 0, "doc.total_icms", "Total ICMS"},
    {"TOTAL_IPI", 'n', 0, "doc.total_ipi", "Total IPI"},
    {"TOTAL_PRODUTOS", 'n', 0, "doc.total_produtos", "Total Produtos"},
    {"COD_NATUREZA", 't', 5, "op.cod_natureza", "CFOP"},
    {"DESC_OP_NF", 't', 35, "op.desc_op_nf", "Descrição Transação/Operação"},
    {"TipoOperacao", 't', 1, nullptr, "Tipo Operação (Relatório)"},
    {"DESCRICAOTABELA", 't', 40, "tab.descricao", "Descrição Tabela de Vencimento"},
    {"DIA__INICIAL", 't', 3, "tab.dia__inicial", "Dias para 1ª Prestação"},
    {"TP_FATURAMENTO", 't', 1, "tab.tp_faturamento", "Tipo Faturamento"},
    {"QUANTAS_VEZES", 'n', 0, "tab.quantas_vezes", "Quantas Vezes"}, {"MEDIA_DD", 't', 3, "tab.media_dd", "Media DD"},
    {"NOMEVENDEDOR", 't', 20, "vend.fnome", "Nome Vendedor"},
    {"NOMEFORNECEDOR", 't', 20, "forn.fnome", "Nome Fornecedor"},
    {"FCIDADE", 't', 25, "forn.fcidade", "Cidade Fornecedor"},
    {"FMATRIZ", 't', 5, "forn.fmatriz", "Matriz Cód. Fornecedor"}, {"NOME", 't', 40, "cli.nome", "Nome Cliente"},
    {"CIDADE", 't', 30, "cli.cidade", "Cidade Cliente"}, {"TIPO_CLIENTE", 't', 1, "cli.tipo_cliente", "Tipo Cliente"},
    {"CODIGO_MATRIZ", 't', 5, "cli.codigo_matriz", "Matriz/Agência"},
    {"ESTADO", 't', 2, "cli.estado", "Estado Cliente"},
    {"DESCRICAOGRUPO", 't', 50, "grupo.descricao", "Descrição Grupo"},
    {"COMPLEMENTO_DESC", 't', 30, "prod.complemento_desc", "Complemento Descrição"},
    {"DESCRICAO", 't', 40, "prod.descricao", "Descrição Produto"}, {"ESTOQUE", 'n', 0, "prod.estoque", "Estoque"},
    {"GRUPO", 't', 13, "prod.grupo", "Grupo Produto"},
    {"PRODPCO_CUSTO", 'n', 0, "prod.pco_custo", "Preço Custo Produto"},
    {"PRODPCO_VENDA", 'n', 0, "prod.pco_venda", "Preço Venda Produto"},
    {"PERCENTUAL_ICMS", 'n', 0, "prod.percentual_icms", "% ICMS Produto"},
    {"UNIDADE_MEDIDA", 't', 4, "prod.unidade_medida", "Unidade Medida Produto"},
    {"DESCONTO", 'n', 0, "prod.desconto", "% Desconto Produto"},
    {"MARGEM_LUCRO", 'n', 0, "prod.margem_lucro", "% Margem de Lucro"},
    {"NO_VOLUMES", 'n', 0, "prod.no_volumes", "Nº Volumes"},
    {"PESO_MERCADORIA", 'n', 0, "prod.peso_mercadoria", "Peso Mercadoria"},
    {"VENDEDOR_EMPRESA", 't', 1, "ped.vendedor_empresa", "Vendido"},
    {"OBJETIVO", 'n', 0, "vend.objetivo", "Objetivo Vendedor"},
    {"FCOMISSAO", 'n', 0, "vend.fcomissao", "% Comissão Vendedor"},
    {"FRETE_FORNECEDOR", 'n', 0, "prod.frete_fornecedor", "Frete Fornecedor"},
    {"CEP", 't', 9, "cli.cep", "CEP Cliente"},
    {"KG_POR_VOLUME_EMBALAGEM", 'n', 0, "emb.kg_por_volume_embalagem", "Kg por Volume (Embalagem)"},
    {"NOMEFORNECEDORPRODUTO", 't', 60, "fornprod.fnome", "Nome Fornecedor Produto"},
    {"TIPO_SUB_TRIB", 't', 1, "prod.tipo_sub_trib", "Tipo Tributação"},
    {"TIPO_PRODUTO", 't', 1, "grupo.tipo_produto", "Tipo Produto (Grupo)"},
    {"RAMO", 't', 4, "cli.ramo", "Código Ramo"}, {"DESC_RAMO", 't', 20, "ramo.desc_ramo", "Descrição Ramo"},
    {"MECOMISSAOPAGO", 't', 1, "doc.mecomissaopago", "Comissão Paga"},
    {"MECOMISSAOPER", 'n', 0, "doc.mecomissaoper", "% Comissão Documento"},
    {"MECOMISSAOVAL", 'n', 0, "doc.mecomissaoval", "Valor Comissão Documento"},
    {"COMISSAO1", 'n', 0, "prod.comissao", "% Comissão Produto"},
    {"NUMERO_CF", 't', 11, "(select first 1 cf.numero_cf from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)",
     "Nº Classificação Fiscal"},
    {"QTDE_ANTERIOR_BALANCO", 'n', 0, "item.qtde_anterior_balanco", "Referente à NF"},
    {"AUX1", 't', 20, "item.aux1", "Auxiliar 1"}, {"OCCODIGO", 'i', 0, "item.occodigo", "Nº Ordem de Compra"},
    {"TOTAL_IPI_ITEM", 'n', 0, "item.total_ipi_item", "Valor IPI Item"},
    {"QTDE_VOLUMES", 'n', 0, "doc.qtde_volumes", "Qtde. Volumes"},
    {"VALOR_SEGURO", 'n', 0, "doc.valor_seguro", "Valor Seguro"},
    {"MEVALOREMBALAGEM", 'n', 0, "doc.mevalorembalagem", "Valor Embalagem"},
    {"CLASSIFICACAO_FISCAL", 't', 11, "prod.classificacao_fiscal", "Classificação Fiscal"},
    {"CGC_CNPJ", 't', 18, "cli.cgc_cnpj", "CNPJ Cliente"},
    {"FCNPJ_CIC", 't', 18, "forn.fcnpj_cic", "CNPJ ou CPF Fornecedor"},
    {"OPERACAOP", 't', 2, "doc.operacaop", "Situação Documento"},
    {"DESCRICAOCOLECAO", 't', 15, "emb.descricao", "Descrição Embalagem"},
    {"AOCODIGO", 'i', 0, "item.aocodigo", "Número O.S."}, {"UltimaOC", 't', 8, nullptr, "Última O.C."},
    {"MediaConsumo", 'n', 0, nullptr, "Média Consumo"}, {"Sugestao", 'n', 0, nullptr, "Sugestão"},
    {"LOCALDESCRICAO", 't', 50, "loc.descricao", "Local de Estoque"},
    {"PRPRAZOCOMPRA", 'i', 0, "prod.prprazocompra", "Prazo Compra"},
    {"CODIGO_ENTREGA", 't', 5, "ped.codigo_entrega", "Local de Entrega (Filial Cliente)"},
    {"ENTBAIRRO", 't', 30, "ent.bairro", "Bairro Local de Entrega"},
    {"ENTCEP", 't', 9, "ent.cep", "CEP Local de Entrega"},
    {"ENTCIDADE", 't', 30, "ent.cidade", "Cidade Local de Entrega"},
    {"ENTENDERECO", 't', 60, "ent.endereco", "Endereço Local de Entrega"},
    {"ENTESTADO", 't', 2, "ent.estado", "Estado Local de Entrega"},
    {"FOCODIGOREDESPACHO", 't', 5, "ped.focodigoredespacho", "Código Transportador Redespacho"},
    {"REDESBAIRRO", 't', 40, "redes.fbairro", "Bairro Redespacho"},
    {"REDESCEP", 't', 9, "redes.fcep", "CEP Redespacho"},
    {"REDESCIDADE", 't', 25, "redes.fcidade", "Cidade Redespacho"},
    {"REDESENDERECO", 't', 50, "redes.fendereco", "Endereço Redespacho"},
    {"REDESESTADO", 't', 2, "redes.fuf", "Estado Redespacho"},
    {"HORA_SAIDA", 't', 10, "doc.hora_saida", "Hora Saída"},
    {"OBSERVACAO_NF", 't', 50, "doc.observacao_nf", "Observação NF"}, {"VOLUME", 'n', 0, "doc.volume", "Volume"},
    {"PLACA", 't', 10, "transp.fplaca", "Placa"}, {"BAIRRO_COBRANCA", 't', 20, "cli.bairro_cobranca", "Bairro Cob."},
    {"CIDADE_COBRANCA", 't', 20, "cli.cidade_cobranca", "Cidade Cob."},
    {"ESTADO_COBRANCA", 't', 2, "cli.estado_cobranca", "Estado Cob."},
    {"FRETE1_21", 't', 1, "transp.fofrete", "Tipo Frete Transportadora"},
    {"FNOME", 't', 60, "transp.fnome", "Nome Transportadora"},
    {"FENDERECO", 't', 50, "transp.fendereco", "Endereço Transportadora"},
    {"FCIDADE1", 't', 25, "transp.fcidade", "Cidade Transportadora"},
    {"FCNPJ_CIC1", 't', 18, "transp.fcnpj_cic", "CNPJ Transportadora"},
    {"FIE", 't', 15, "transp.fie", "Inscrição Estadual Transportadora"},
    {"BAIRRO", 't', 30, "cli.bairro", "Bairro Cliente"}, {"CLIE", 't', 20, "cli.clie", "Inscrição Estadual Cliente"},
    {"ENDERECO", 't', 60, "cli.endereco", "Endereço Cliente"},
    {"TELEFONE1", 't', 13, "cli.telefone1", "Telefone Cliente"},
    {"DESC_NATUREZA", 't', 38, "op.desc_natureza", "Descrição da Natureza Operação (CFOP)"},
    {"TRAFONE", 't', 14, "transp.ffone1", "Telefone Transportadora"},
    {"REDESFONE", 't', 14, "redes.ffone1", "Telefone Redespacho"},
    {"ENTNOME", 't', 60, "ent.nome", "Nome Local de Entrega"},
    {"ASSUME_ICMS_SN", 't', 1, "op.assume_icms_sn", "Assume ICMS"}, {"ICMS", 'n', 0, "op.icms", "% ICMS Operação"},
    {"FBAIRRO", 't', 40, "forn.fbairro", "Bairro Fornecedor"}, {"FCEP", 't', 9, "forn.fcep", "CEP Fornecedor"},
    {"FCIDADE2", 't', 25, "forn.fcidade", "Cidade Fornecedor"},
    {"FCNPJ_CIC2", 't', 18, "forn.fcnpj_cic", "CNPJ ou CPF Fornecedor"},
    {"FENDERECO1", 't', 50, "forn.fendereco", "Endereço Fornecedor"},
    {"FFONE1", 't', 14, "forn.ffone1", "Telefone Fornecedor"},
    {"FIE1", 't', 15, "forn.fie", "Inscrição Estadual Fornecedor"}, {"FUF", 't', 2, "forn.fuf", "Estado Fornecedor"},
    {"REDESNOME", 't', 60, "redes.fnome", "Nome Redespacho"},
    {"ENTIE", 't', 20, "ent.inscricao_estadual", "Inscrição Estadual Local de Entrega"},
    {"ENTCNPJ", 't', 18, "ent.cgc_cnpj", "CNPJ Local de Entrega"}, {"AUX2", 't', 10, "item.aux2", "Auxiliar 2"},
    {"OBSERVACAO_PRODUTO", 't', 40, "item.observacao_produto", "Observação Produto"},
    {"COD_TRIB", 't', 2, "op.cod_trib", "Código Tributário"},
    {"ENDERECO_COBRANCA", 't', 40, "cli.endereco_cobranca", "Endereço Cob."},
    {"CODIGO_REPRESENTACAO", 't', 5, "cli.codigo_representacao", "Código Vendedor do Cliente"},
    {"NOMEVENDEDORCLIENTE", 't', 60, "vendcli.fnome", "Nome Vendedor do Cliente"},
    {"OBJETIVOVENDEDORCLIENTE", 'n', 0, "vendcli.objetivo", "Objetivo Vendedor do Cliente"},
    {"COM_FAB_S_FS", 't', 1, "prod.com_fab_s_fs", "Origem do Produto"},
    {"NOMEFORNECEDORCOMPLETO", 't', 60, "forn.fnome", "Nome Completo Fornecedor"},
    {"FLCOFINS", 'n', 0, "(select first 1 cf.flcofins from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)",
     "% COFINS"},
    {"FLPIS", 'n', 0, "(select first 1 cf.flpis from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)",
     "% PIS"},
    {"MEITBASEICMS", 'n', 0, "item.meitbaseicms", "Base ICMS Item"},
    {"MEITVALORICMS", 'n', 0, "item.meitvaloricms", "Valor ICMS Item"},
    {"MEITCFOP", 't', 5, "item.meitcfop", "CFOP Item"}, {"METOTALISSQN", 'n', 0, "doc.metotalissqn", "Total ISSQN"},
    {"MEVALORSERVICO", 'n', 0, "doc.mevalorservico", "Valor Serviços"},
    {"VALUNITMULT", 'n', 0, "(item.valor_unitarioproduto * item.qunatidadeproduto)", "Valor Unitário × Quantidade"},
    {"COD_REPRES", 't', 5, "ped.cod_repres", "Código Representante"},
    {"ITEMCOMISSAO", 'n', 0, "item.meitcomissaoper", "% Comissão Item"},
    {"GRINVENTARIO", 't', 1, "grupo.grinventario", "Grupo no Inventário"},
    {"SUBST_TRIB", 'n', 0, "doc.subst_trib", "Base ICMS Substituição"},
    {"ICMS_SUBST", 'n', 0, "doc.icms_subst", "Valor ICMS Substituição"},
    {"MEITBASEIPI", 'n', 0, "item.meitbaseipi", "Base IPI Item"},
    {"NOMEFANTASIAFORNECE", 't', 20, "forn.fnome_fantasia", "Nome Fantasia Fornecedor"},
    {"PrecoCustoBalanco", 'n', 0, nullptr, "Preço Custo Balanço"}, {"CFOPITEM", 't', 5, "item.meitcfop", "CFOP Item"},
    {"DESCRICAOGRUPOPAI", 't', 50, "grupopai.descricao", "Descrição Grupo Pai"},
    {"PRCMV", 'n', 0, "prod.prcmv", "CMV Produto"}, {"TIPOFORNECEDOR", 't', 1, "forn.ftipo", "Tipo Fornecedor"},
    {"NOMEVENDEDORCOMPLETO", 't', 60, "vend.fnome", "Nome Completo Vendedor"},
    {"TIPO_OP", 't', 1, "op.tipo_op", "Tipo Operação"},
    {"VEITSEQUENCIA", 'i', 0, "item.veitsequencia", "Sequência Item do Pedido"},
    {"FCNPJ_CIC3", 't', 18, "fornprod.fcnpj_cic", "CNPJ Fornecedor Produto"},
    {"FENDERECO2", 't', 50, "fornprod.fendereco", "Endereço Fornecedor Produto"},
    {"FCIDADE3", 't', 25, "fornprod.fcidade", "Cidade Fornecedor Produto"},
    {"FCEP1", 't', 9, "fornprod.fcep", "CEP Fornecedor Produto"},
    {"PRCODIGOFORNECEDOR", 't', 30, "prod.prcodigofornecedor", "Cód. no Fornecedor"},
    {"MEVALORPIS", 'n', 0, "doc.mevalorpis", "Valor PIS"},
    {"MEVALORCOFINS", 'n', 0, "doc.mevalorcofins", "Valor COFINS"},
    {"MENUMEROIMPRESSAO", 't', 8, "doc.menumeroimpressao", "Nº Impressão"},
    {"OFTIPOOUTRO", 't', 1, "op.oftipooutro", "Tipo de Outros Movimentos"},
    {"PRPOSICIONAMENTO", 't', 20, "prod.prposicionamento", "Posicionamento"},
    {"MEITVALORSUBST", 'n', 0, "item.meitvalorsubst", "Valor ICMS ST Item"},
    {"REGIAO", 't', 4, "cli.regiao", "Região"},
    {"TELEFONE_COBRANCA", 't', 13, "cli.telefone_cobranca", "Telefone Cob."},
    {"MEITPE", 'n', 0, "item.meitpe", "Preço de Equilíbrio"},
    {"FOCODIGO", 't', 5, "cli.focodigo", "Código Fornecedor Referente"},
    {"CLCODIGO", 't', 5, "forn.clcodigo", "Cliente Referente"},
    {"MEVALORCSLL", 'n', 0, "doc.mevalorcsll", "Valor CSLL"}, {"MEVALORIR", 'n', 0, "doc.mevalorir", "Valor IR"},
    {"MEVALORINSS", 'n', 0, "doc.mevalorinss", "Valor INSS"},
    {"CIDADEIBGE", 'i', 0, "cid.rcibgecidade", "Código IBGE Cidade"},
    {"MEITCUSTOMEDIO", 'n', 0, "item.meitcustomedio", "Custo Médio Item"},
    {"COD_PEDIDO1", 't', 20, "doc.cod_pedido", "Nº Pedido Completo"},
    {"OFCALCISSQN", 't', 1, "op.ofcalcissqn", "Cálculo ISSQN"},
    {"PRCUSTOMEDIO", 'n', 0, "prod.prcustomedio", "Custo Médio Produto"},
    {"NOME_FANTASIA", 't', 40, "cli.nome_fantasia", "Nome Fantasia Cliente"},
    {"MODELO", 't', 2, "doc.memodelo", "Modelo"},
};

// Each source here is a prod column with the same name as its field, so ListaSelectDump emits
// these rows without an alias. The exception is PRCUSTOINVENTARIO, whose null source makes it a
// calculated field. The rows give no caption, so rotulo takes its default. UGMODIFICADO is a date
// here, while legCamposAvec85 casts the item's column of that name to text; the kind letter
// therefore has to be read per list, not per name.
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

// Maps a kind letter to the type used both for declaring the field and for writing its column, so
// the two cannot drift apart.
db::FieldType legTipoCampo(char tipo)
{
    switch (tipo) {
    case 'n': return db::FieldType::ftFloat;
    case 'i': return db::FieldType::ftInteger;
    // An hour is held as a full date and time. The type alone no longer tells the two apart, which
    // is why GeraTextoLegado passes a separate flag for 'h', as for VEHORAENTREGA.
    case 'd': case 'h': return db::FieldType::ftDateTime;
    // Kind 't' arrives here, and so does an unknown letter. The latter would become a string of
    // size 0, because the callers pass on the size for 't' alone.
    default: return db::FieldType::ftString;
    }
}

} // namespace

// The three accessors return references to tables that live as long as the program, so a caller
// may keep them. The tables are filled during static initialisation; a static object in another
// source file that reads them in its own initialiser may find them still empty.
const std::vector<CampoDump>& CamposAvec85() { return legCamposAvec85; }
const std::vector<CampoDump>& CamposAcem14() { return legCamposAcem14; }
const std::vector<CampoDump>& CamposAcec11() { return legCamposAcec11; }

// Yields just the column list, without the select keyword or a trailing comma, so the caller can
// put it directly before its from clause. A list with no sourced rows gives an empty text.
QString ListaSelectDump(const std::vector<CampoDump>& campos)
{
    QStringList itens;
    for (const CampoDump& c : campos) {
        // A calculated field has no column to select. DeclaraCamposDump tests the same null, so
        // both functions agree on which rows are calculated.
        if (!c.origem)
            continue;
        const QString origem = QString::fromLatin1(c.origem);
        const QString nome = QString::fromLatin1(c.nome);
        // The alias is left out when the part after the last dot already equals the field name,
        // ignoring case: item.aux2 serves AUX2 as it stands, while prod.estoque becomes
        // "prod.estoque as PRODESTOQUE". A source with a parenthesis gets an alias in any case,
        // because the database would not name the result of an expression after the field, even if
        // its last part happened to match. Without the right name the value would not reach the
        // declared field.
        itens << (origem.section('.', -1).compare(nome, Qt::CaseInsensitive) == 0 && !origem.contains('(')
                      ? origem
                      : origem + " as " + nome);
    }
    return itens.join(",\n  ");
}

// Adds the fields in list order without checking whether one of the same name exists, so it is
// meant to run once for a dataset, before the first opening.
void DeclaraCamposDump(db::DataSet& ds, const std::vector<CampoDump>& campos)
{
    // declared, a field keeps its caption while the selection is closed and across its reopenings; the select's
    // column of the same name fills it with its own type
    for (const CampoDump& c : campos) {
        // The size is passed on for text alone; other kinds get 0 whatever the row says. The row
        // for Documento, with kind 't', size 6 and a null source, becomes a calculated string of
        // six characters, and one with a source becomes a data field that the select must supply.
        db::Field& f = ds.AddField(c.nome, legTipoCampo(c.tipo), c.tipo == 't' ? c.tamanho : 0,
                                   c.origem ? db::FieldKind::fkData : db::FieldKind::fkCalculated);
        // Captions carry accents and are decoded as UTF-8, unlike names and sources, which are
        // plain ASCII and go through Latin-1. A row without a caption leaves the field's
        // DisplayLabel alone.
        if (c.rotulo)
            f.DisplayLabel = QString::fromUtf8(c.rotulo);
    }
}

// Opens the dataset if needed and leaves it open for the caller. Every name in the list must exist
// as a field, including the calculated ones, which is why the same list should have gone through
// DeclaraCamposDump first. The result of the writer is handed back, so a caller has to check it.
bool GeraTextoLegado(db::DataSet& ds, const std::vector<CampoDump>& campos, const QString& nome)
{
    // The outside programs read by position: the list's order, kinds and sizes, whatever the selection's own.
    if (!ds.Active())
        ds.Open();
    // The columns hold pointers to the dataset's fields. They are collected after the opening,
    // since opening may create or rebind fields, and are used at once; the vector must not outlive
    // this call.
    std::vector<ColunaTexto> colunas;
    colunas.reserve(campos.size());
    // Type and size come from the list and not from the field, so a select column of another width
    // does not alter the layout. The last flag marks an hour, which shares its type with dates.
    for (const CampoDump& c : campos)
        colunas.push_back({&ds.FieldByName(c.nome), legTipoCampo(c.tipo), c.tipo == 't' ? c.tamanho : 0, c.tipo == 'h'});
    // The trailing arguments are the same as in the overload without a list. A change to one call
    // alone would make the two kinds of file differ in format.
    const bool gravado = GeraTextoColunas(ds, colunas, ArquivoLegado(nome), 2, 3, true, false);
    // Runs whether or not the writer reported success, which is why the result is stored first.
    // The caller finds the dataset on its first record and not on the one it was at before.
    ds.First();
    return gravado;
}

// Lowers the case before the path is built, so that different spellings of one name reach the same
// file even where the file system tells cases apart. The writers here all go through this
// function; a path built in another way could miss the file.
QString ArquivoLegado(const QString& nome)
{
    return ArquivoPrograma(nome.toLower());
}

// Without a list, the columns are those of the dataset itself, so a change to its select changes
// the file. Use the other overload where the reader depends on fixed positions. This one neither
// opens nor rewinds the dataset itself, and dmGlobal must already exist.
bool GeraTextoLegado(db::DataSet& ds, const QString& nome)
{
    return dmGlobal->GeraTexto(ds, ArquivoLegado(nome), 2, 3, true, false);
}

// Adds lines after whatever the file holds and creates the file if it is absent. The order of
// calls is thus the order in the file, and a repeated call repeats its lines. An empty list still
// opens the file, so the file exists afterwards. Failure is reported by exception, unlike the bool
// of GeraTextoLegado.
void AcrescentaLinhasLegado(const QString& nome, const QStringList& linhas)
{
    QFile f(ArquivoLegado(nome));
    // The message shows the name as the caller gave it, while the file on disk has the lowered
    // name from ArquivoLegado.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + nome + ": " + f.errorString());
    // Latin-1 gives one byte for each character, so an accented letter such as ç does not push
    // later text out of its position as two UTF-8 bytes would. The file is opened without text
    // mode, so the carriage return has to be written here. Characters outside Latin-1 are lost.
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
    // Writes are buffered, so a full disk may show up first when closing flushes them. The error
    // is therefore read after the close and not before it. Lines that already reached the disk
    // stay there when the exception is thrown.
    f.close();
    if (f.error() != QFileDevice::NoError)
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + nome + ": " + f.errorString());
}

// Returns nine lines in a fixed order, one element per line and without line endings, the form
// that AcrescentaLinhasLegado takes. A value that ParamEmpresa returns empty still leaves its
// label in place, so the number of lines does not vary.
QStringList LinhasEmpresaLegado()
{
    const auto p = [](const char* campo) { return dmGlobal->ParamEmpresa(campo); };
    // Every label is padded to 13 characters, so the values start in column 14. The count holds in
    // characters, or in bytes once the text is Latin-1, because "Endereço" takes an extra byte in
    // UTF-8. New labels need the same width.
    return {"+ Razao Soc: " + p("NOME"),     "+ Fone     : " + p("FONE"),      "+ CEP      : " + p("CEP"),
            "+ Endereço : " + p("ENDERECO"), "+ Cidade   : " + p("CIDADE"),    "+ UF       : " + p("ESTADO"),
            "+ Insc.Mun.: " + p("INSC_MUN"), "+ Insc.Est.: " + p("INSC_EST"), "+ CNPJ     : " + p("CICCGC")};
}

// The words are fixed and do not follow the language of the user interface.
QString VerdadeiroFalsoLegado(bool valor)
{
    return valor ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Writes an amount as eleven digits, a point and two decimals, padded with zeros: 1234.5 gives
// 00000001234.50. A negative amount gets a minus in front and is one character longer. Padding
// does not cut, so an amount of a hundred billion or more also widens the text. The value must be
// finite, since llround has no useful result for infinity or NaN.
QString SaldoLegado(double valor)
{
    // Rounds once, to whole cents, before splitting, so 1.999 becomes 200 cents and then 2.00;
    // rounding the decimals apart could yield 100 cents. Taking the absolute value keeps the
    // remainder below from being negative.
    const qint64 centavos = std::llround(std::fabs(valor) * 100.0);
    // Cents are padded as well: 105 splits into 1 and 5, and the 5 has to appear as 05. The point
    // is written literally and does not depend on the locale.
    const QString texto = QString::number(centavos / 100).rightJustified(11, '0') + "." +
                          QString::number(centavos % 100).rightJustified(2, '0');
    // Testing the cents keeps a minus off a zero: -0.004 rounds to 0 cents and comes out without a
    // sign.
    return valor < 0 && centavos != 0 ? "-" + texto : texto;
}

// Pads to at least two characters: 3 gives 03 and 12 stays 12. A longer number such as 123 is not
// cut.
QString TipoRelatorioLegado(int tipo)
{
    return QString::number(tipo).rightJustified(2, '0');
}

// Accepts codes separated by commas, with or without quotes, and rebuilds them as a list for an
// SQL in clause. From the input 'A1', B2,, 'C''3' the codes A1, B2 and C3 go to StrToSQL in that
// order. Repeated codes are kept, and codes stay text, so leading zeros survive.
QString ListaCodigosLegadoSQL(const QString& lista)
{
    QStringList codigos;
    // The split comes before the quotes are looked at, so a comma inside quotes also separates:
    // 'A,1' yields the codes A and 1.
    for (QString c : lista.split(',')) {
        c = c.trimmed();
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one. Such an entry falls through to the next step, which leaves it empty.
        if (c.size() >= 2 && c.startsWith('\'') && c.endsWith('\''))
            c = c.mid(1, c.size() - 2).replace("''", "'");
        // Removes the quotes still left, from an unbalanced pair or from inside the code, so no
        // quote reaches StrToSQL.
        c.remove('\'');
        // Trims a second time because removing the quotes can expose inner spaces: ' 7 ' becomes
        // 7. Entries that end up empty, as between two commas, are dropped.
        if (!c.trimmed().isEmpty())
            codigos << StrToSQL(c.trimmed());
    }
    // With no code left, a single empty literal is returned, because an in clause with nothing
    // between its parentheses is a syntax error. The query then runs and matches no code other
    // than an empty one; it does not fall back to every record.
    return codigos.isEmpty() ? QStringLiteral("''") : codigos.join(',');
}
