// The index catalogue as data, and its maintenance run.
#include "Indices.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/uGlobal.h"
#include "shared/uProgresso.h"
#include <QString>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <map>

namespace schema {

// Each entry gives the table, the index name, its columns, whether it is descending and whether it
// is computed; unico is not given and keeps its default. A computed entry holds an expression
// instead of column names, and the engine uses such an index only for a query written with the
// same expression, so changing the text here means changing those queries too. As an example of
// why one pads, lpad(NUMERO_PEDIDO, 20, '0') puts 99 before 100, which plain text order would not.
const std::vector<IndiceCatalogo>& IndicesDoModulo()
{
    static const std::vector<IndiceCatalogo> indices = {
    {"AVEC8501", "IDX_AVEC8501_CODIGO_CLIENTE", "CODIGO_CLIENTE", false, false},
    {"AVEC8501", "IDX_AVEC8501_IMPRESSO_NF", "IMPRESSO_NF", false, false},
    {"ACRC5001", "IDX_ACRC5001_DATA_VENCIMENTO", "DATA_VENCIMENTO", false, false},
    {"ACPC6001", "IDX_ACPC6001_DATA_VCTO", "DATA_VCTO", false, false},
    {"ACEM1401", "IDX_ACEM1401_SERIE_LOCAL_DOC", "SERIE_DOC, LOCAL_DOC, DOCUMENTO", true, false},
    {"AUGC0301", "IDX_AUGC0301_NOME_PT", "upper(NOME collate PT_PT)", false, true},
    {"AUGC0301", "IDX_AUGC0301_CODIGO_PT", "upper(CODIGO_CLIENTE collate PT_PT)", false, true},
    {"ACEC1101", "IDX_ACEC1101_CODIGO_PT", "upper(CODIGO collate PT_PT)", false, true},
    {"ACEC1101", "IDX_ACEC1101_DESCRICAO_PT", "upper(DESCRICAO collate PT_PT)", false, true},
    {"AUGC0301", "IDX_AUGC0301_CGC_CNPJ", "CGC_CNPJ", false, false},
    {"AUGC0301", "IDX_AUGC0301_CODIGO_DESC", "CODIGO_CLIENTE", true, false},
    {"AVEC8501", "IDX_AVEC8501_NUMERO_DESC", "lpad(NUMERO_PEDIDO, 20, '0')", true, true},
    {"ACRC5001", "IDX_ACRC5001_NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", false, false},
    {"ACRC5001", "IDX_ACRC5001_CLIENTE_PT", "upper(CODIGO_CLIENTE collate PT_PT)", false, true},
    {"ACEM1401", "IDX_ACEM1401_MEACERTO", "MEACERTO", false, false},
    {"AVEC8501", "IDX_AVEC8501_DATA_EMISSAO", "DATA_EMISSAO", false, false},
    };
    return indices;
}

// The whole catalogue, built once at the first call and then shared by reference by the creation,
// the login check and the maintenance run. An index added to the list is therefore created and
// checked for without any other change. Callers must treat it as constant, since they all read the
// same vector.
const std::vector<IndiceCatalogo>& CatalogoIndices()
{
    static const std::vector<IndiceCatalogo> catalogo = [] {
    std::vector<IndiceCatalogo> c = {
    {"AAFC83PI", "IDX_AAFC83PI_PACODIGO", "PACODIGO", false, false},
    {"AAFC83PI", "IDX_AAFC83PI_OFCODIGO", "OFCODIGO", false, false},
    {"AAFC83PI", "IDX_AAFC83PI_PFCODIGO", "PFCODIGO", false, false},
    {"AAFC83PI", "IDX_AAFC83PI_PICODIGO", "PICODIGO", false, false},
    {"AAFC84PZ", "IDX_AAFC84PZ_PICODIGO", "PICODIGO", false, false},
    {"AAFC84PZ", "IDX_AAFC84PZ_PZPERIODO", "PZPERIODO", false, false},
    {"AATC01AO", "IDX_AATC01AO_FOCODIGOVENDEDOR", "FOCODIGOVENDEDOR", false, false},
    {"AATC01AO", "IDX_AATC01AO_FOCODREPRES", "FOCODIGOREPRESENTANTE", false, false},
    {"AATC01AO", "IDX_AATC01AO_VECODIGO", "VECODIGO", false, false},
    {"AATC01AO", "IDX_AATC01AO_OFCODIGO", "OFCODIGO", false, false},
    {"AATC01AO", "IDX_AATC01AO_TVCODIGO", "TVCODIGO", false, false},
    {"AATC01AO", "IDX_AATC01AO_CLCODIGO", "CLCODIGO", false, false},
    {"AATC01AOIT", "IDX_AATC01AOIT_ACCODIGO", "ACCODIGO", false, false},
    {"AATC01AP", "IDX_AATC01AP_PRCODIGO", "PRCODIGO", false, false},
    {"AATC01AP", "IDX_AATC01AP_VECODIGO", "VECODIGO", false, false},
    {"AATC01AP", "IDX_AATC01AP_LECODIGO", "LECODIGO", false, false},
    {"AATC01AQ", "IDX_AATC01AQ_AOCODIGO", "AOCODIGO", false, false},
    {"AATC01AQ", "IDX_AATC01AQ_PRCODIGO", "PRCODIGO", false, false},
    {"AATC01AS", "IDX_AATC01AS_ASID", "ASID", false, false},
    {"AATC01AV", "IDX_AATC01AV_AOCODIGO", "AOCODIGO", false, false},
    {"AATC01AX", "IDX_AATC01AX_AOCODIGO", "AOCODIGO", false, false},
    {"AATC03AE", "IDX_AATC03AE_PRCODIGO", "PRCODIGO", true, false},
    {"AATC05ACDT", "IDX_AATC05ACDT_ACITCODIGO", "ACITCODIGO", false, false},
    {"AATC05ACDT", "IDX_AATC05ACDT_PRCODIGO", "PRCODIGO", false, false},
    {"AATC05ACEV", "IDX_AATC05ACEV_EVCODIGO", "EVCODIGO", false, false},
    {"AATC05ACEV", "IDX_AATC05ACEV_ACCODIGO", "ACCODIGO", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_AECODIGO", "AECODIGO", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_COCODIGO", "COCODIGO", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_CLCODIGO", "CLCODIGO", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_ACCODIGO", "ACCODIGO", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_ACITCOBERTURA", "ACITCOBERTURA", false, false},
    {"AATC05ACIT", "IDX_AATC05ACIT_PRCODIGO", "PRCODIGO", false, false},
    {"AATC05ACVI", "IDX_AATC05ACVI_ACCODIGOPRINC", "ACCODIGOPRINCIPAL", false, false},
    {"AATC05ACVI", "IDX_AATC05ACVI_ACCODIGOCOMP", "ACCODIGOCOMPLEMENTO", false, false},
    {"AATC06ATDC", "IDX_AATC06ATDC_ATCODIGOFILHO", "ATCODIGOFILHO", true, false},
    {"AATC06ATIT", "IDX_AATC06ATIT_AECODIGO", "AECODIGO", true, false},
    {"ACBC15PC", "IDX_ACBC15PC_PCORDENACAO", "PCORDENACAO", false, false},
    {"ACBC15PC", "IDX_ACBC15PC_PACODIGO", "PACODIGO", false, false},
    {"ACBC15PC", "IDX_ACBC15PC_PCDESCRICAO", "PCDESCRICAO", false, false},
    {"ACBM19LC", "IDX_LCLOTE", "LCLOTE", false, false},
    {"ACBM19LC", "IDX_ACBM19LC_LCCONTRAPARTIDASEQ", "LCCONTRAPARTIDASEQ", false, false},
    {"ACBM19LC", "IDX_ACBM19LC_LIVROFISCAL", "FMNFCODIGO,FMNFMEITCFOP", false, false},
    {"ACBM19LC", "Acbm19lcMaxSeq", "lcsequencia", true, false},
    {"ACBM19LC", "ACBM19LCCOMPOSTO1", "LCSEQUENCIA, PACODIGO", false, false},
    {"ACBM19LC", "IDX_ACBM19LC_LCDATALANC", "LCDATALANCAMENTO", false, false},
    {"ACBM19LCRE", "IDX_ACBM19LCRE_LCRECODIGO", "LCRECODIGO", false, false},
    {"ACBM19LCRE", "IDX_ACBM19LCRE_LCRECODDESC", "LCRECODIGO", true, false},
    {"ACBM19LCRE", "IDX_ACBM19LCRE_PACODIGO", "PACODIGO", false, false},
    {"ACEC1101", "IDX_ACEC1101_CLAS_FISC", "CLASSIFICACAO_FISCAL", false, false},
    {"ACEC1101", "IDX_ACEC1101_GRCODIGOSUBGRUPO", "GRCODIGOSUBGRUPO", false, false},
    {"ACEC1101", "IDX_ACEC1101_PRCEST", "PRCEST", false, false},
    {"ACEC1101", "IDX_ACEC1101_DESCRICAO", "DESCRICAO", false, false},
    {"ACEC1101", "IDX_ACEC1101_OUTRO_CODIGO", "OUTRO_CODIGO", false, false},
    {"ACEC1101", "IDX_ACEC1101_GRUPO", "GRUPO", false, false},
    {"ACEC1101", "IDX_ACEC1101_PRCODIGOFORNECEDOR", "PRCODIGOFORNECEDOR", false, false},
    {"ACEC1101", "IDX_ACEC1101_PRDESCCOMERCIAL", "PRDESCRICAOCOMERCIAL", false, false},
    {"ACEC11BL", "IDX_ACEC11BL_BLDATA", "BLDATA", false, false},
    {"ACEC11BL", "IDX_ACEC11BL_BLDATA", "BLDATA", true, false},
    {"ACEC11BL", "IDX_ACEC11BL_BLCODIGOPRODUTO", "BLCODIGOPRODUTO", false, false},
    {"ACEC11BL", "IDX_ACEC11BL_LECODIGO", "LECODIGO", false, false},
    {"ACEC11BL", "IDX_ACEC11BL_BLLOCAL", "BLLOCAL", false, false},
    {"ACEC11DC", "IDX_ACEC11DC_DCCODIGOPAI", "DCCODIGOPAI", false, false},
    {"ACEC11PD", "IDX_ACEC11PD_PXCODIGO", "PXCODIGO", true, false},
    {"ACEC11PO", "IDX_ACEC11PO_LECODIGO", "LECODIGO", false, false},
    {"ACEC11PO", "IDX_ACEC11PO_PRCODIGO", "PRCODIGO", false, false},
    {"ACEM1401", "IDX_VINCULO", "DOCUMENTO,SERIE_DOC,LOCAL_DOC,COD_CLI,OPERACAO_DOC", true, false},
    {"ACEM1401", "IDX_ACEM1401_COD_CLI", "COD_CLI", false, false},
    {"ACEM1401", "IDX_ENTRADASAIDA", "ENTRADA_SAIDA", false, false},
    {"ACEM1401", "IDX_ACEM1401_COD_PEDIDO", "COD_PEDIDO", false, false},
    {"ACEM1401", "IDX_ACEM1401_MECHAVE", "MECHAVE", true, false},
    {"ACEM1401", "IDX_ACEM1401_TAB_VENC", "TAB_VENC", true, false},
    {"ACEM1401", "IDX_ACEM1401_DATA", "DATA", false, false},
    {"ACEM1401", "IDX_ACEM1401_DATADESC", "DATA", true, false},
    {"ACEM1401", "IDX_ACEM1401_VENDEDOR_DOC", "VENDEDOR_DOC", false, false},
    {"ACEM1401", "IDX_ACEM1401_OPERACAO_DOC", "OPERACAO_DOC", false, false},
    {"ACEM1401", "IDX_ACEM1401_MENFEIDNOTA", "MENFEIDNOTA", false, false},
    {"ACEM14IT", "IDX_ACEM14IT_OCCODIGO", "OCCODIGO", false, false},
    {"ACEM14IT", "IDX_ACEM14IT_MEITCFOP", "MEITCFOP", false, false},
    {"ACEM14IT", "IDX_ACEM14IT_REF", "MEITREFERENCIADOCUMENTO,MEITREFERENCIASERIE,MEITREFERENCIALOCAL,MEITREFERENCIACLCODIGO,MEITREFERENCIAOFCODIGO", false, false},
    {"ACEM14IT", "IDX_ACEM14IT_CODIGOPRODUTO", "CODIGOPRODUTO", false, false},
    {"ACEM14IT", "IDX_ACEM14IT_DATAHORADESC", "DATA, HORAMOVIMENTO", true, false},
    {"ACEM14NE", "IDX_VINCULO_NOTA", "MEDOCUMENTO,MESERIE,MEFILIAL,CLCODIGO,OFCODIGO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_FKNOTADESC", "MEDOCUMENTO,MESERIE,MEFILIAL,CLCODIGO,OFCODIGO", true, false},
    {"ACEM14NE", "IDX_ACEM14NE_CLCODIGO", "CLCODIGO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_OFCODIGO", "OFCODIGO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_NEDATADESC", "NEDATA", true, false},
    {"ACEM14NE", "IDX_ACEM14NE_FKNOTASEQDESC", "NESEQUENCIA, MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO", true, false},
    {"ACEM14NE", "IDX_ACEM14NE_NENFECHAVEDESC", "NENFECHAVE", true, false},
    {"ACEM14NE", "IDX_ACEM14NE_NEPROTOCOLODESC", "NEPROTOCOLO", true, false},
    {"ACEM14NE", "IDX_ACEM14NE_NECODIGOMOTIVO", "NECODIGOMOTIVO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_NESITUACAO", "NESITUACAO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_MEDOCUMENTO", "MEDOCUMENTO", false, false},
    {"ACEM14NE", "IDX_ACEM14NE_NERECIBO", "NERECIBO", false, false},
    {"ACEM14REF", "IDX_ACEM14REF_CPAGAR", "REFPAGSEQUENCIA_DOCUMENTO,REFPAGNUMERO_DOCUMENTO,REFPAGCODIGO_FORNECEDOR,REFPAGLOCAL,REFPAGPGLOCAL", false, false},
    {"ACEM14REF", "IDX_ACEM14REF_VINCULO1", "REFODOCUMENTO,REFOCOD_CLI,REFOSERIE_DOC,REFOOPERACAO_DOC,REFOLOCAL_DOC,REFODATA", false, false},
    {"ACEM14REF", "IDX_ACEM14REF_VINCULO2", "REFDDOCUMENTO,REFDCOD_CLI,REFDSERIE_DOC,REFDOPERACAO_DOC,REFDLOCAL_DOC,REFDDATA", false, false},
    {"ACEM14REF", "IDX_ACEM14REF_CRECEBER", "REFRECCODIGO_CLIENTE,REFRECNUMERO_DOCUMENTO,REFRECSEQUENCIA,REFRECCODIGO_FILIAL", false, false},
    {"ACEM16CTDT", "IDX_CTCODIGO", "CTCODIGO", false, false},
    {"ACEM16CTDT", "IDX_CTDTDATA", "CTDTDATA", false, false},
    {"ACEM16CTIT", "IDX_PRCODIGO", "PRCODIGO", false, false},
    {"ACEM16CTIT", "IDX_CTDTCODIGO", "CTDTCODIGO", false, false},
    {"ACOC80IT", "IDX_CODIGO", "CODIGO", false, false},
    {"ACOC80IT", "IDX_ACOC80IT_ACOC80COIT", "CONUMEROCOTACAO,COFORNECEDOR,COITSEQ", false, false},
    {"ACOC80IT", "IDX_ACOC80IT_NUMERO_PEDIDO", "NUMERO_PEDIDO", false, false},
    {"ACPC6001", "IDX_DATA_EMISSAO", "DATA_EMISSAO", false, false},
    {"ACPC6001", "IDX_ACPC6001_ASCODIGO", "ASCODIGO", false, false},
    {"ACPC6001", "IDX_ACPC6001_BANCO", "CODIGO_BANCO", false, false},
    {"ACPC6001", "IDX_ACPC6001_NOTA", "CODIGO_FORNECEDOR,NUMERO_DOCUMENTO,PGLOCAL,SERIE_DCTO", false, false},
    {"ACPC6001", "IDX_ACPC6001_CODFORN", "CODIGO_FORNECEDOR", false, false},
    {"ACPC6001", "IDX_ACPC6001_NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", false, false},
    {"ACPC6001", "IDX_ACPC6001_SITUACAO", "SITUACAO", false, false},
    {"ACPC60LC", "IDX_ACPC60LC_FKACPC6001", "CODIGO_FORNECEDOR,NUMERO_DOCUMENTO,SEQUENCIA,LOCAL", false, false},
    {"ACPC60LC", "IDX_ACPC60LC_DATA_LANC", "CPLCDATA_LANCAMENTO", false, false},
    {"ACRC5001", "IDX_ACRC5001_DATA_EMISSAO", "DATA_EMISSAO", false, false},
    {"ACRC5001", "IDX_ACRC5001_CODIGO_CLIENTE", "CODIGO_CLIENTE", false, false},
    {"ACRC5001", "IDX_ACRC5001_FACODIGO", "FACODIGO", false, false},
    {"ACRC50FAIT", "IDX_ACRC50FAIT_ACRC5001", "FAITCRSEQUENCIA,FAITCRLOCAL,FAITCRCODIGOCLIENTE,FAITCRNUMERODOCUMENTO", false, false},
    {"ACVC03MCCD", "IDX_ACVC03MCCD_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03MCCV", "IDX_ACVC03MCCV_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03MCDF", "IDX_ACVC03MCDF_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03MCPE", "IDX_ACVC03MCPE_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03MCRV", "IDX_ACVC03MCRV_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03MCVP", "IDX_ACVC03MCVP_MCCODIGO", "MCCODIGO", false, false},
    {"ACVC03TC", "IDX_CTENUMERO", "TCNUMERO", true, false},
    {"ACVC03TC", "IDX_CTECODIGO", "TCCODIGO", true, false},
    {"ACVC03TC", "IDX_CTESERIE", "TCSERIE", false, false},
    {"ACVC03TC", "IDX_CTEFILIAL", "TCFILIAL", false, false},
    {"ACXC9001", "IDX_ACXC9001_CONTA", "CONTA", false, false},
    {"ACXC9001", "ACXC9001COMPOSTO2", "CONTA, CONTA_CONTABIL", false, false},
    {"ACXC9001", "IDX_ACXC9001_XCCODIGOORIGEM", "XCCODIGOORIGEM", false, false},
    {"ACXC9001", "IDX_ACXC9001_XCCODIGOSINTETICO", "XCCODIGOSINTETICO", false, false},
    {"ACXC94XP", "IDX_XPLOCAL", "XPLOCAL", false, false},
    {"ACXC94XP", "IDX_CLCODIGO", "CLCODIGO", false, false},
    {"ACXC94XP", "IDX_FOCODIGO", "FOCODIGO", false, false},
    {"ACXC94XP", "IDX_OFCODIGO", "OFCODIGO", false, false},
    {"ACXC94XP", "IDX_XPID", "XPID", false, false},
    {"ACXC94XP", "IDX_ACXC94XP_XCCODIGO", "XCCODIGO", false, false},
    {"ACXC94XP", "IDX_ACXC94XP_CTACONTABIL", "XCCODIGO,XPID,XPLOCAL", false, false},
    {"ACXC94XP", "IDX_ACXC94XP_CTB_OP", "XPID,XPLOCAL,OFCODIGO", false, false},
    {"ACXC94XP", "IDX_ACXC94XP_CTB_CL", "XPID,XPLOCAL,CLCODIGO", false, false},
    {"ACXC94XP", "IDX_ACXC94XP_CTB_FO", "XPID,XPLOCAL,FOCODIGO", false, false},
    {"ACXM80MV", "IDX_ACXM80MV_MVCODIGO", "MVCODIGO", true, false},
    {"ACXM9201", "IDX_ACXM9201_DATA_MVTO", "DATA_MVTO", false, false},
    {"ACXM9201", "IDX_ACXM9201_LANCAMENTO", "LANCAMENTO", true, false},
    {"ACXM9201", "IDX_ACXM9201_FK_CR", "NUMERO_DOCUMENTO,CRSEQUENCIA,LOCAL,CLFOCODIGO", true, false},
    {"ACXM9201", "IDX_ACXM9201_FK_CP", "NUMERO_DOCUMENTO,CPSEQUENCIA,LOCAL,CLFOCODIGO", true, false},
    {"ACXM9201", "ACXM9201MaxCont", "Controle", true, false},
    {"ACXM9201", "ACXM9201MaxCSeq", "lcSequencia", true, false},
    {"ACXM9201", "IDX_ACXM9201_CODIGO_BANCO", "CODIGO_BANCO", false, false},
    {"ADEC01DEIT", "IDX_ADEC01DEIT_PRCODIGO", "PRCODIGO", false, false},
    {"AFVC10OR", "IDX_AFVC10OR_FLCODIGO", "FLCODIGO", false, false},
    {"AFVC10ORIT", "IDX_AFVC10ORIT_ORCODIGO", "ORCODIGO", false, false},
    {"AFVC10ORIT", "IDX_AFVC10ORIT_ORITUFDESTINO", "ORITUFDESTINO", false, false},
    {"AFVC1201", "IDX_AFVC1201_NUMERO_CF", "NUMERO_CF", false, false},
    {"AFVC1201", "IDX_AFVC1201_FKACEC1101", "cast(cast(Codigo as integer) as varchar(10))", false, true},
    {"AFVT0101", "IDX_AFVT0101_DESCRICAO", "DESCRICAO", false, false},
    {"AGPC02FS", "IDX_AGPC02FS_EVCODIGO", "EVCODIGO", true, false},
    {"AGPC02FS", "IDX_AGPC02FS_CCCODIGO", "CCCODIGO", true, false},
    {"AGPC02FS", "IDX_AGPC02FS_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC03CM", "IDX_AGPC03CM_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC03CM", "IDX_AGPC03CM_CMCODIGO", "CMCODIGO", true, false},
    {"AGPC03CM", "IDX_AGPC03CM_REF", "PRCODIGOREFERENTE,CMSEQUENCIAREFERENTE", false, false},
    {"AGPC10OP", "IDX_AGPC10OP_VECODIGO", "VECODIGO", true, false},
    {"AGPC10OPCM", "IDX_AGPC10OPCM_OPCODSEQ", "OPCODIGO,OPITSEQUENCIA", true, false},
    {"AGPC10OPCM", "IDX_AGPC10OPCM_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC10OPCM", "IDX_AGPC10OPCM_AGPC10OPIT", "OPCODIGO,OPITSEQUENCIA,PRCODIGO", true, false},
    {"AGPC10OPFS", "IDX_AGPC10OPFS_OPCODSEQ", "OPCODIGO,OPITSEQUENCIA", true, false},
    {"AGPC10OPFS", "IDX_AGPC10OPFS_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC10OPFS", "IDX_AGPC10OPFS_ASCODIGO", "ASCODIGO", true, false},
    {"AGPC10OPFS", "IDX_AGPC10OPFS_EVCODIGO", "EVCODIGO", true, false},
    {"AGPC10OPFS", "IDX_AGPC10OPFS_CCCODIGO", "CCCODIGO", true, false},
    {"AGPC10OPFU", "IDX_AGPC10OPFU_EVCODIGO", "EVCODIGO", true, false},
    {"AGPC10OPFU", "IDX_AGPC10OPFU_CCCODIGO", "CCCODIGO", true, false},
    {"AGPC10OPFU", "IDX_AGPC10OPFU_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC10OPFU", "IDX_AGPC10OPFU_AGPC10OPIT", "OPCODIGO,OPITSEQUENCIA,PRCODIGO", true, false},
    {"AGPC10OPIT", "IDX_AGPC10OPIT_OPCODSEQ", "OPCODIGO,OPITSEQUENCIA", true, false},
    {"AGPC10OPIT", "IDX_AGPC10OPIT_PRCODIGO", "PRCODIGO", true, false},
    {"AGPC76MOIT", "IDX_AGPC76MOIT_MOMOEDA", "MOMOEDA", false, false},
    {"AGPC76MOIT", "IDX_AGPC76MOIT_MOITDATA", "MOITDATA", false, false},
    {"ALFM2001", "IDX_ALFM2001_FMNFCODIGO", "FMNFCODIGO", false, false},
    {"ALFM2001", "IDX_ALFM2001_ALFM20IT", "FMNFCODIGO,FMAGRUPA", false, false},
    {"ALFM2001", "IDX_ALFM2001_EMITENTE", "EMITENTE", false, false},
    {"ALFM2001", "IDX_FILIAL", "FILIAL", false, false},
    {"ALFM2001", "IDX_ALFM2001_DATA_MOV_ENT", "DATA_MOV_ENT", false, false},
    {"ALFM2001", "fmChaveDocumento", "numero_documento, serie, filial, operacao, emitente", false, false},
    {"ALFM2001", "fmTipoProdutoISS", "aux1", false, false},
    {"ALFM2001", "fmDataLancamento", "data_mov_ent", false, false},
    {"ALFM2001", "fmDataDocumento", "data_doc_fis", false, false},
    {"ALFM2001", "fmEspecieLancamento", "especie", false, false},
    {"ALFM20IT", "IDX_ALFM20IT_FMNFCODIGO", "FMNFCODIGO", false, false},
    {"ALFM20IT", "IDX_ALFM20IT_ALFM2001", "FMNFCODIGO,FMAGRUPA", false, false},
    {"ALFM20IT", "IDX_ALFM20IT_FMAGRUPA", "FMAGRUPA", false, false},
    {"ALFM20IT", "IDX_ALFM20IT_FMITCFOP", "FMITCFOP", false, false},
    {"ALFM20NF", "IDX_ALFM20NF_CHAVES", "MEDOCUMENTO,MEEMITENTE,MESERIE,MEOPERACAO,MELOCAL", false, false},
    {"ALFM20NF", "IDX_ALFM20NF_FMNFCODIGO", "FMNFCODIGO", false, false},
    {"ALFM20NF", "IDX_ALFM20NF_MEEMITENTE", "MEEMITENTE", false, false},
    {"ALFM20NF", "IDX_ALFM20NF_MELOCAL", "MELOCAL", false, false},
    {"ARQCHE01", "IDX_ARQCHE01_CLCODIGO", "CODIGO_EMITENTE", false, false},
    {"ARQLOGEXCEPT", "IDX_ARQLOGEXCEPT_EXCDATA", "EXCDATA", false, false},
    {"ARQLOGEXCEPT", "IDX_ARQLOGEXCEPT_EXCDATA", "EXCDATA", true, false},
    {"AUGC02HL", "IDX_AUGC02HL_HLCHAVE", "HLCHAVE", false, false},
    {"AUGC02HL", "IDX_AUGC02HL_HLID", "HLID", false, false},
    {"AUGC0301", "IDX_AUGC0301_VENDEDOR", "CODIGO_REPRESENTACAO", false, false},
    {"AUGC0301", "IDX_AUGC0301_RAMO", "RAMO", false, false},
    {"AUGC0301", "IDX_AUGC0301_NOME", "NOME", false, false},
    {"AUGC03RR", "IDX_AUGC03RR_CLCODIGO", "CLCODIGO", false, false},
    {"AUGC03VP", "IDX_AUGC03VP_VINCDOC", "DOCDOCUMENTO,DOCCODCLI,DOCSERIE,DOCOPERACAO,DOCLOCAL,DOCSEQUENCIA", false, false},
    {"AUGC03VP", "IDX_AUGC03VP_CLCODIGO", "CLCODIGO", false, false},
    {"AUGC03VP", "IDX_AUGC03VP_CRLCSEQUENCIA", "CRLCSEQUENCIA", false, false},
    {"AUGC0501", "IDX_AUGC0501_FNOME", "FNOME", false, false},
    {"AUGC1601", "IDX_AUGC1601_NOME", "NOME", false, false},
    {"AUGC1601", "IDX_AUGC1601_RCID", "RCID", false, false},
    {"AUGC20EV", "IDX_AUGC20EV_EVCODIGO", "EVCODIGO", false, false},
    {"AUGC3701", "IDX_AUGC3701_VINCULO", "ANVINCULOCODIGO,ANVINCULOCATEGORIA", false, false},
    {"AUGC50NS", "IDX_PEDIDO", "VECODIGO", false, false},
    {"AUGC50NS", "IDX_DOCUMENTO", "MEDOCUMENTO,MESERIE,OFCODIGO,CLCODIGO,MElOCAL", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_DECODIGO", "DECODIGO", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_PRCODIGO", "PRCODIGO", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_NSNUMERO", "NSNUMERO", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_OPCODIGO", "OPCODIGO", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_LECODIGO", "LECODIGO", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_PRODUCAO", "OPCODIGO,PRCODIGO,OPITSEQUENCIA", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_ITEM_PEDIDO", "VECODIGO,PRCODIGO,VEITSEQUENCIA", false, false},
    {"AUGC50NS", "IDX_AUGC50NS_ITEM_NOTA", "MEDOCUMENTO,MESERIE,OFCODIGO,CLCODIGO,MELOCAL,MEITSEQUENCIA", false, false},
    {"AUGC90CY", "IDX_AUGC90CY_CYID", "CYID", false, false},
    {"AUGC90CY", "IDX_AUGC90CY_CYNOME", "CYNOME", false, false},
    {"AUGC90CY", "IDX_AUGC90CY_CYCODIGO", "CYCODIGO", false, false},
    {"AUGC90CY", "IDX_AUGC90CY_CYNOMEFISICO", "CYNOMEFISICO", false, false},
    {"AUGM2101", "IDX_AUGM2101_FORNECEDOR", "FORNECEDOR", false, false},
    {"AUGM2101", "IDX_AUGM2101_PRODUTO", "PRODUTO", false, false},
    {"AVEC8501", "IDX_OPERACAO", "OPERACAO", false, false},
    {"AVEC8501", "IDX_TABELA_VENCIMENTO", "TABELA_VENCIMENTO", false, false},
    {"AVEC8501", "IDX_AVEC8501_NUMPEDDEC", "NUMERO_PEDIDO", true, false},
    {"AVEC8501", "IDX_AVEC8501_CODIGO_VENDEDOR", "CODIGO_VENDEDOR", false, false},
    {"AVEC8501", "IDX_AVEC8501_VECODIGODESTINO", "VECODIGODESTINO", false, false},
    {"AVEC85IT", "IDX_AVEC85IT_NUM_PEDIDO", "NUMERO_PEDIDO", false, false},
    {"AVEC85IT", "IDX_AVEC85IT_CODIGO", "CODIGO", false, false},
    {"AVEC85IT", "IDX_AVEC85IT_GRCODIGO", "GRCODIGO", false, false},
    {"CADCOM", "IDX_CADCOM_COD_CLI", "COD_CLI", false, false},
    {"CADCOM", "IDX_CADCOM_VENDEDOT", "VENDEDOT", false, false},
    {"CADCOM", "IDX_CADCOM_ANCODIGO", "ANCODIGO", false, false},
    {"CADCOM", "IDX_CADCOM_IDORIGEM", "IDORIGEM", false, false},
    {"CADCOM", "IDX_CADCOM_CONTRATO", "CONTRATO", false, false},
    };
    // The module's own indexes go at the end, so they are also the last to be created and the last
    // to be named among the missing.
    c.insert(c.end(), IndicesDoModulo().begin(), IndicesDoModulo().end());
    return c;
    }();
    return catalogo;
}

namespace {

// A stop between two statements: those done stay (each DDL commits on its own), and the clerk is told so.
const QString paradaIndices = QStringLiteral("Atualização dos índices interrompida pelo usuário.\r");

// The names of a listing statement, fetched whole on a transaction of its own.
QStringList Nomes(Esquema& e, db::Transaction& t, const QString& sql)
{
    // The list is copied to memory and the transaction ended before returning, so no cursor on the
    // system tables is open while the caller alters the indexes it names. Only the first column is
    // read, and it is trimmed because the system tables pad names with blanks, which would
    // otherwise end up in the statements and messages.
    QStringList nomes;
    db::Query q(e.Ctx().Database1, &t);
    q.SetSQLText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        nomes << q.Fields(0).AsString().trimmed();
    q.Close();
    // Leaves the caller's transaction closed, so that it can be used for another listing.
    if (t.InTransaction())
        t.Commit();
    return nomes;
}

} // namespace

// Activates every inactive index that is not the system's, one statement and one commit at a time.
// It runs by itself or as the second step of CriaIndices, and the only difference is who tells the
// user about a stop. Failures are reported here and not raised, except EAbort, so the caller
// cannot tell from the return whether all were activated.
void AtivarTodosIndices(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AtivarTodosIndices]");
    try {
        // One transaction reads the list, the other carries the ALTER statements, so a rollback
        // after a refused index touches nothing but that index. In the listing below a NULL state
        // counts as inactive, while RecalculaEstatisticas counts it as active, so such an index is
        // taken up by both. Sorting by rdb$foreign_key keeps the indexes of foreign keys apart
        // from the others, for which that column is NULL.
        db::Transaction lista(e.Ctx().Database1), execucao(e.Ctx().Database1);
        // the system tables' indexes are the server's own: it refuses to alter them
        const QStringList nomes = Nomes(e, lista,
            "select RDB$INDEX_name as indice from RDB$INDICES S where coalesce(s.RDB$INDEX_INACTIVE,1) <> 0"
            " and coalesce(s.RDB$SYSTEM_FLAG, 0) <> 1 order by s.rdb$foreign_key");
        // inside the index update a bar of its window, stopped by its stop
        AndamentoProgresso andamento(int(nomes.size()), "Aguarde. Ativando Índice...");
        for (int i = 0; i < nomes.size(); ++i) {
            // Asked before each statement and never during one, so no index is left half built. A
            // stop seen with i at 3 means that three have been tried and the fourth is not begun.
            if (andamento.Interrompido()) {
                r(QString("Ativação interrompida: %1 de %2").arg(i).arg(nomes.size()));
                // When nested, the window belongs to CriaIndices, which sees the same stop after
                // this returns and gives its own notice; speaking here too would show the user
                // two.
                if (!andamento.Aninhado())
                    e.MostraAviso(paradaIndices + QString("%1 de %2 índices ativados; os demais continuam inativos.")
                                                      .arg(i)
                                                      .arg(nomes.size()));
                return;
            }
            andamento.Passo(QString("Aguarde. Ativando Índice %1 de %2(%3)").arg(i + 1).arg(nomes.size()).arg(nomes[i]));
            const QString sql = "ALTER INDEX " + nomes[i] + " ACTIVE";
            // The query lives inside the try, so it is already destroyed when the handler below
            // rolls its transaction back.
            try {
                db::Query q(e.Ctx().Database1, &execucao);
                q.SetSQLText(sql);
                q.ExecSQL();
                // The engine leaves the real work of a DDL statement to the commit, so an index
                // that cannot be built, for example a unique one over repeated values, may fail
                // here and not at ExecSQL. That is why the commit belongs inside the try.
                execucao.Commit();
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& ex) {
                // The statement goes with the report so that the index can be identified. The loop
                // then continues with the next one.
                e.TratarExcecaoBanco("TfmAtualizacao.AtivarTodosIndices", &ex, "Ativação\r" + sql);
                // A failed statement can leave the transaction open; it is ended here so that the
                // next index starts in a new one.
                if (execucao.InTransaction())
                    execucao.Rollback();
            }
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        // Reached by failures outside a single activation, such as the listing itself. They are
        // reported under "Geral" and end this step only.
        e.TratarExcecaoBanco("TfmAtualizacao.AtivarTodosIndices", &ex, "Geral");
    }
}

// The creation step alone, without a progress window, a stop or a question, for a caller that
// needs the catalogue's indexes but neither the activation nor the statistics. It sends the same
// entries in the same order as CriaIndices.
void CriarIndicesCatalogo(Esquema& e)
{
    Rastro r(e, "CriarIndicesCatalogo");
    for (const IndiceCatalogo& d : CatalogoIndices())
        e.CriarIndexTabela(d.tabela, d.nome, d.colunas, d.descendente, d.computado, d.unico);
    // The cached picture of the schema dates from before the new indexes, so it is dropped once at
    // the end and later checks read it again.
    e.DescartarCatalogo();
}

// Gives the names of the catalogue's indexes that are missing, in upper case, in catalogue order
// and without repeats. An index whose table does not exist is not missing: it could not be created
// anyway. An empty list means there is nothing to do. It changes nothing in the database; it only
// reads, on the main transaction.
QStringList IndicesCatalogoFaltantes(Esquema& e)
{
    // Every master login asks: the indexes named by whoever made them (the engine names the keys' own "RDB$..."), among
    // them the catalogue's, not the whole catalogue's columns; the tables are read only when one of those is missing.
    // Where they fail, the snapshot's checks say why, as before.
    try {
        std::map<QString, QSet<QString>> indices;   // table: its named indexes
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        // The table is read along with the name because an index counts only when it is on the
        // table the catalogue gives; the same name on another table still counts as missing.
        q.SetSQLText("select RDB$RELATION_NAME, RDB$INDEX_NAME from RDB$INDICES where RDB$INDEX_NAME not starting with 'RDB$'");
        for (q.Open(); !q.Eof(); q.Next())
            indices[q.Fields(0).AsString().trimmed()].insert(q.Fields(1).AsString().trimmed());
        q.Close();
        // Expects the name already in upper case. The server stores names written without quotes
        // in upper case, so Acbm19lcMaxSeq in the catalogue has to be looked up as ACBM19LCMAXSEQ;
        // compared as written, it would be reported missing at every call.
        const auto tem = [&indices](const IndiceCatalogo& d, const QString& nome) {
            const auto it = indices.find(QString(d.tabela).trimmed().toUpper());
            return it != indices.end() && it->second.contains(nome);
        };
        const auto& catalogo = CatalogoIndices();
        // The usual case ends here after a single statement.
        if (std::all_of(catalogo.begin(), catalogo.end(),
                        [&tem](const IndiceCatalogo& d) { return tem(d, QString(d.nome).toUpper()); }))
            return {};
        QSet<QString> tabelas;
        // Leaves out the system's own relations; the rest is enough to tell a missing index from a
        // missing table.
        q.SetSQLText("select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0");
        for (q.Open(); !q.Eof(); q.Next())
            tabelas.insert(q.Fields(0).AsString().trimmed());
        q.Close();
        QStringList faltam;
        for (const IndiceCatalogo& d : catalogo) {
            const QString nome = QString(d.nome).toUpper();
            // Three conditions: the name is not yet in the list, its table exists, and the index
            // is not on it. The first keeps a name that more than one entry uses from being
            // returned twice.
            if (!faltam.contains(nome) && tabelas.contains(QString(d.tabela).trimmed().toUpper()) && !tem(d, nome))
                faltam << nome;
        }
        return faltam;
    } catch (const db::EAbort&) {
        // A cancelled operation must not fall into the slower check below; any other failure does.
        throw;
    } catch (const std::exception&) {
    }
    // Starts from an empty list, so nothing half-gathered by the failed attempt is mixed in. The
    // rule is the same as above, but each entry is put to the schema object, and the index is
    // asked for only when the table is there.
    QStringList faltam;
    for (const IndiceCatalogo& d : CatalogoIndices()) {
        const QString nome = QString(d.nome).toUpper();
        if (!faltam.contains(nome) && e.VerificaExistenciaTabelaCampo(d.tabela, {}) &&
            !e.VerificaExistenciaTabelaIndex(d.tabela, d.nome))
            faltam << nome;
    }
    return faltam;
}

// Names the registers whose present row count is well above the count their key was last measured
// with, which tells whether the statistics are out of date. The limit is twice the old count or
// the old count plus 1000, whichever is larger: the first rules from 1000 rows up, the second
// keeps a small table from being named after a few insertions. Errors are not caught here and
// reach the caller.
QStringList TabelasCresceram(Esquema& e)
{
    // Written in upper case, as the server stores them: the names are matched against the system
    // tables and again as keys of limites. Being constants, they can be joined into the SQL text
    // directly.
    static const char* const registros[] = {"AUGC0301", "ACEC1101", "AVEC8501", "ACEM1401", "ACRC5001"};
    QStringList nomes;
    for (const char* tabela : registros)
        nomes << QString("'%1'").arg(tabela);
    db::Transaction t(e.Ctx().Database1);
    // A read-only transaction that sees the latest committed rows and does not wait for anyone's
    // lock, so the counting does not hold up users who are writing to these tables.
    t.Params = {"read", "read_committed", "rec_version", "nowait"};
    db::Query q(e.Ctx().Database1, &t);
    // the key's selectivity is one over the rows it was measured with (0: never measured, or empty then); a
    // register without a key is not counted
    q.SetSQLText("select trim(c.RDB$RELATION_NAME), coalesce(i.RDB$STATISTICS, 0) from RDB$RELATION_CONSTRAINTS c "
                 "join RDB$INDICES i on i.RDB$INDEX_NAME = c.RDB$INDEX_NAME where c.RDB$RELATION_NAME in (" +
                 nomes.join(", ") + ") and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    std::map<QString, qint64> limites;
    for (q.Open(); !q.Eof(); q.Next()) {
        const double seletividade = q.Fields(1).AsFloat();
        // A selectivity of 0.0005 gives 2000 rows. The added 0.5 rounds to the nearest whole
        // number, because the division may come out as 1999.999 and would be cut to 1999.
        const qint64 entao = seletividade > 0 ? qint64(1 / seletividade + 0.5) : 0;
        // With 2000 rows the limit is max(4000, 3000) = 4000; with 100 it is max(200, 1100) =
        // 1100; with no measure it is max(0, 1000) = 1000, so a table never measured is named once
        // it passes a thousand rows.
        limites.emplace(q.Fields(0).AsString(), std::max(2 * entao, entao + 1000));
    }
    q.Close();
    // counted only up to the limit: a register that did not grow is read once, one that grew no further; all in
    // one statement, whose cost is the registers' own
    QStringList contagens, contadas;
    // The two lists grow together, so position i of one is position i of the other; the reading
    // loop below depends on that.
    for (const char* tabela : registros)
        if (const auto it = limites.find(tabela); it != limites.end()) {
            // One row beyond the limit is enough to know that it was passed. For a limit of 4000
            // the text is "(select count(*) from (select first 4001 1 as UM from AUGC0301))",
            // which gives 4001 for any larger table. The alias is needed because a column of a
            // derived table must have a name.
            contagens << QString("(select count(*) from (select first %1 1 as UM from %2))").arg(it->second + 1).arg(tabela);
            contadas << tabela;
        }
    QStringList cresceram;
    // With no register to count, the select would have no columns and the server would refuse it,
    // so the statement is skipped and the list stays empty.
    if (!contadas.isEmpty()) {
        // RDB$DATABASE holds exactly one row, so the counts come back as the columns of a single
        // record.
        q.SetSQLText("select " + contagens.join(", ") + " from RDB$DATABASE");
        q.Open();
        // Strictly greater: a table with exactly 4000 rows against a limit of 4000 has not grown,
        // one with 4001 has.
        for (int i = 0; i < contadas.size(); ++i)
            if (q.Fields(i).AsLargeInt() > limites[contadas[i]])
                cresceram << contadas[i];
        q.Close();
    }
    if (t.InTransaction())
        t.Commit();
    return cresceram;
}

// Measures each active index that is not the system's and returns how many succeeded. This renews
// the figure that TabelasCresceram reads: a register measured at 2000 rows and now holding 4500 is
// above its limit of 4000, and after this run its limit becomes 9000. It has no window and shows
// no message; the outcome goes to the trace.
int RecalculaEstatisticas(Esquema& e)
{
    Rastro r(e, "RecalculaEstatisticas");
    db::Transaction lista(e.Ctx().Database1), execucao(e.Ctx().Database1);
    const QStringList nomes = Nomes(e, lista, "select trim(RDB$INDEX_NAME) from RDB$INDICES where "
                                              "coalesce(RDB$SYSTEM_FLAG, 0) = 0 and coalesce(RDB$INDEX_INACTIVE, 0) = 0");
    int medidos = 0;
    for (const QString& nome : nomes) {
        // Each index has its own try and its own commit, so one that is refused costs neither
        // those already measured nor those still to come.
        try {
            db::Query q(e.Ctx().Database1, &execucao);
            q.SetSQLText("set statistics index " + nome);
            q.ExecSQL();
            execucao.Commit();
            // Counted only after the commit, so the returned number leaves out whatever failed at
            // either point.
            ++medidos;
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& ex) {
            r(nome + ": " + ex.what());
            // Ends what the failed statement left open, since the same transaction serves the next
            // index.
            if (execucao.InTransaction())
                execucao.Rollback();
        }
    }
    r(QString("Índices medidos: %1 de %2").arg(medidos).arg(nomes.size()));
    return medidos;
}

// Runs creation, activation and statistics in that order, so that indexes just created or
// activated are measured as well. The user can stop it in any step; each stop returns normally,
// with a notice saying what was kept, so the caller carries on with what it does afterwards. An
// exception raised while creating is not caught here.
void CriaIndices(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CriaIndices]");
    // the module's progress window, modal for the three steps; each index is created, activated or measured by
    // a statement that commits, so a stop between two keeps those done and leaves the rest for the next run
    AndamentoProgresso andamento(33, "Aguarde. Verificando Criação de Índices... ");
    const auto& catalogo = CatalogoIndices();
    // Spreads the catalogue over the 33 steps of the bar. A catalogue of 300 entries gives 300 /
    // 33 + 1 = 10, that is one step every 10 indexes and 30 steps in the loop. The added 1 also
    // keeps the divisor above zero when there are fewer than 33 entries.
    const size_t passo = catalogo.size() / 33 + 1;
    int incrementos = 0;
    for (size_t i = 0; i < catalogo.size(); ++i) {
        if (andamento.Interrompido()) {
            // Indexes created before the stop are not in the cached catalogue, so it is dropped on
            // this way out too.
            e.DescartarCatalogo();
            r(QString("Criação interrompida: %1 de %2").arg(i).arg(catalogo.size()));
            e.MostraAviso(paradaIndices + "Os índices já criados foram mantidos; os demais serão criados na próxima "
                                          "atualização.");
            return;
        }
        const IndiceCatalogo& d = catalogo[i];
        e.CriarIndexTabela(d.tabela, d.nome, d.colunas, d.descendente, d.computado, d.unico);
        // Uses i + 1 because the entry at i is already done: with passo at 10 the first step comes
        // after the tenth index and not before the first.
        if ((i + 1) % passo == 0 && incrementos < 33) {
            andamento.Passo();
            ++incrementos;
        }
    }
    // Brings the bar to its end when the division left steps over: 30 taken in the loop leave 3 to
    // take here.
    for (; incrementos < 33; ++incrementos)
        andamento.Passo();
    // Has to come after the last creation, so that whatever looks at the schema next finds the new
    // indexes.
    e.DescartarCatalogo();

    AtivarTodosIndices(e);
    // The activation makes its own bar inside this window and, when stopped, returns without a
    // word. The stop is read again here to give the notice and to skip the statistics.
    if (andamento.Interrompido()) {
        e.MostraAviso(paradaIndices + "Os índices já ativados foram mantidos; os demais continuam inativos e as "
                                      "estatísticas não foram recomputadas.");
        return;
    }

    // statistics: one row per index segment, so an index is measured once per column
    db::Transaction lista(e.Ctx().Database1), execucao(e.Ctx().Database1);
    try {
        // The bar and the messages count these rows, not indexes: IDX_ACEM1401_SERIE_LOCAL_DOC has
        // three columns, so it appears three times and adds three to the total.
        const QStringList nomes = Nomes(e, lista, "select RDB$INDEX_name as indice from RDB$INDEX_SEGMENTS S");
        andamento.Texto("Aguarde. Recomputando Índice...");
        // A second bar inside the window, with its own total. It goes away with this block, while
        // the outer one lasts until the function ends.
        AndamentoProgresso fase(int(nomes.size()), "Aguarde. Recomputando Índice...");
        for (int i = 0; i < nomes.size(); ++i) {
            // The stop is asked of the inner bar, and this function gives the notice itself, as it
            // owns the window. The measures already committed remain.
            if (fase.Interrompido()) {
                r(QString("Estatísticas interrompidas: %1 de %2").arg(i).arg(nomes.size()));
                e.MostraAviso(paradaIndices + QString("%1 de %2 estatísticas recomputadas; as demais continuam como "
                                                      "estavam.")
                                                  .arg(i)
                                                  .arg(nomes.size()));
                return;
            }
            fase.Passo(QString("Aguarde. Recomputando Índice %1 de %2(%3)").arg(i + 1).arg(nomes.size()).arg(nomes[i]));
            db::Query q(e.Ctx().Database1, &execucao);
            q.SetSQLText("set statistics index " + nomes[i]);
            q.ExecSQL();
            // A commit for each row keeps what was measured before a stop or a failure.
            execucao.Commit();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        // Here the try surrounds the whole loop, unlike the activation: the first statement
        // refused ends the statistics. The reason goes to the trace and not to a notice, and the
        // function returns normally, with the indexes already created and activated.
        r(QString("Estatísticas: ") + ex.what());
        if (execucao.InTransaction())
            execucao.Rollback();
    }
}

// The run as the user asks for it: a question first if others are connected, then the three steps
// of CriaIndices, then a new connection. As CriaIndices also returns normally after a stop, the
// reconnection takes place in that case too.
void AtualizarIndicesCatalogo(Esquema& e)
{
    QString usuarios;
    // The order of the two conditions matters: the first call fills usuarios, which the question
    // then shows. With a count below 2 the question is not asked and the run starts at once;
    // otherwise anything but "Sim" leaves with nothing changed.
    if (InfoUsuariosConectado(usuarios) >= 2
        && e.MostraPergunta("Atenção!\rHá mais de 1 usuário conectado na base de dados, tem certeza que deseja realizar a atualização de indices?\r" + usuarios, {"Sim", "Não"}) != "Sim")
        return;
    CriaIndices(e);
    // The callback is optional: a context that has not set one keeps its present connection.
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    // Dropped once more after the reconnection, so that nothing read over the earlier connection
    // answers a later check.
    e.DescartarCatalogo();
}

} // namespace schema
