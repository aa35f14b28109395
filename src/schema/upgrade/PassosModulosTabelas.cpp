// The tables the sibling modules' steps create: the fixed assets' ten, the transport document's satellites,
// the cargo manifest's tables (their key alone; the columns come as rows) and the service contracts' tables.
#include "PassosModulosTabelas.h"
#include "schema/base/Base.h"

namespace schema::modulos {

namespace {
constexpr Grants Nenhum = Grants::None;
constexpr Grants Publico = Grants::Public;
const Creator PAT{"TfmAtualizacao.AtualizacaoDataPat"};
const Creator CTE{"TfmAtualizacao.AtualizacaoDataCTE"};
const Creator MDFE{"TfmAtualizacao.AtualizacaoDataMDFE"};
const Creator CONT{"TfmAtualizacao.AtualizacaoDataTecCont"};
} // namespace

// ---- fixed assets (every text column in ISO8859_1)
const TableDef AAFC80PF{"AAFC80PF", Nenhum, {
    {"PFCODIGO", "VARCHAR(8) CHARACTER SET ISO8859_1 NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"PUCODIGO", "SMALLINT"}, {"PFCODIGOIPC", "VARCHAR(8) CHARACTER SET ISO8859_1"},
    {"PFDESCRICAO", "VARCHAR(70) CHARACTER SET ISO8859_1"}, {"PFTIPO", "VARCHAR(1) CHARACTER SET ISO8859_1"},
    {"PFSALDO", "VARCHAR(1) CHARACTER SET ISO8859_1"}, {"PFTAXA", "DOVALOR"}, {"PFACELERADA", "DOVALOR"},
}, Form::Full, PrimaryKey{"PFCODIGO, PACODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC82PU{"AAFC82PU", Nenhum, {
    {"PUCODIGO", "SMALLINT NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"PUDESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"PUOBSERVACAO", "VARCHAR(50) CHARACTER SET ISO8859_1"},
    {"PUTIPO", "VARCHAR(1) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PUCODIGO, PACODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC83PI{"AAFC83PI", Nenhum, {
    {"PICODIGO", "INTEGER NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"PFCODIGO", "VARCHAR(8) CHARACTER SET ISO8859_1 NOT NULL"},
    {"PIPATRIMONIO", "VARCHAR(15) CHARACTER SET ISO8859_1 NOT NULL"}, {"PIINCORPORACAO", "SMALLINT NOT NULL"},
    {"PIDESCRICAO", "VARCHAR(350) CHARACTER SET ISO8859_1"}, {"PLCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1"},
    {"PECODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1"}, {"PPCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1"},
    {"POCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1"},
    {"PIDATAINICIO", "TIMESTAMP"}, {"PIDATAFIM", "TIMESTAMP"}, {"PIDATAREAVALIACAO", "TIMESTAMP"},
    {"PIDATABAIXA", "TIMESTAMP"}, {"PIDATACOMPRA", "TIMESTAMP"}, {"PIDATAAQUISICAO", "TIMESTAMP"},
    {"PIVALORAQUISICAO", "DOVALOR"}, {"PIVALORVENDA", "DOVALOR"}, {"PIQUANTIDADE", "DOVALOR"},
    {"PIQUANTIDADEMOEDA", "DOVALOR"}, {"PITAXA", "DOVALOR"}, {"PIACELERACAO", "DOVALOR"},
    {"PICORRECAO", "VARCHAR(1) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PICODIGO, PACODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC84PZ_PAT{"AAFC84PZ", Nenhum, {
    {"PICODIGO", "INTEGER NOT NULL"}, {"PACODIGO", "INTEGER NOT NULL"}, {"PZPERIODO", "TIMESTAMP NOT NULL"},
    {"MOCODIGO", "VARCHAR(2) CHARACTER SET ISO8859_1 DEFAULT '10' NOT NULL"},
    {"PZCORVALOR", "DOVALOR"}, {"PZCORMOEDA", "DOVALOR"}, {"PZCORMESVALOR", "DOVALOR"}, {"PZCORMESMOEDA", "DOVALOR"},
    {"PZCORAQUORIGINAL", "DOVALOR"}, {"PZCORAQUVALOR", "DOVALOR"}, {"PZCORAQUMOEDA", "DOVALOR"},
    {"PZCORENTORIGINAL", "DOVALOR"}, {"PZCORENTVALOR", "DOVALOR"}, {"PZCORENTMOEDA", "DOVALOR"},
    {"PZCORBXAORIGINAL", "DOVALOR"}, {"PZCORBXAVALOR", "DOVALOR"}, {"PZCORBXAMOEDA", "DOVALOR"},
    {"PZCORSAIORIGINAL", "DOVALOR"}, {"PZCORSAIVALOR", "DOVALOR"}, {"PZCORSAIMOEDA", "DOVALOR"},
    {"PZDEPVALOR", "DOVALOR"}, {"PZDEPMOEDA", "DOVALOR"}, {"PZDEPMESVALOR", "DOVALOR"}, {"PZDEPMESMOEDA", "DOVALOR"},
    {"PZDEPAQUVALOR", "DOVALOR"}, {"PZDEPAQUMOEDA", "DOVALOR"}, {"PZDEPENTVALOR", "DOVALOR"},
    {"PZDEPENTMOEDA", "DOVALOR"}, {"PZDEPBXAVALOR", "DOVALOR"}, {"PZDEPBXAMOEDA", "DOVALOR"},
    {"PZDEPSAIVALOR", "DOVALOR"}, {"PZDEPSAIMOEDA", "DOVALOR"},
}, Form::Full, PrimaryKey{"PICODIGO, PACODIGO, PZPERIODO, MOCODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC86PE{"AAFC86PE", Nenhum, {
    {"PECODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1 NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"PEDESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"PEOBSERVACAO", "VARCHAR(50) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PECODIGO, PACODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC87PL{"AAFC87PL", Nenhum, {
    {"PLCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1 NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"PLDESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"PLOBSERVACAO", "VARCHAR(50) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PLCODIGO, PACODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC89PP{"AAFC89PP", Nenhum, {
    {"PPCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1 NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"FOCODIGO", "VARCHAR(5) CHARACTER SET ISO8859_1 NOT NULL"},
    {"PPDESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"PPOBSERVACAO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PPCODIGO, PACODIGO, FOCODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC90PO{"AAFC90PO", Nenhum, {
    {"POCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1 NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"},
    {"FOCODIGO", "VARCHAR(5) CHARACTER SET ISO8859_1 NOT NULL"}, {"RACODIGO", "VARCHAR(3) CHARACTER SET ISO8859_1"},
    {"PODESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"PODATACONTRATO", "TIMESTAMP"},
    {"PODATAVENCIMENTO", "TIMESTAMP"}, {"POVALORSEGURADO", "DOVALOR"}, {"PONUMEROPARCELAS", "SMALLINT"},
    {"POVALORPARCELAS", "DOVALOR"},
}, Form::Full, PrimaryKey{"POCODIGO, PACODIGO, FOCODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC91PB{"AAFC91PB", Nenhum, {
    {"PBCODIGO", "SMALLINT NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"}, {"PICODIGO", "INTEGER NOT NULL"},
    {"PBDATA", "TIMESTAMP"}, {"PBQUANTIDADE", "DOVALOR"}, {"PBPRECOVENDA", "DOVALOR"}, {"PBVALOR", "DOVALOR"},
    {"PBHISTORICO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PBCODIGO, PACODIGO, PICODIGO", "", PrimaryKey::Inline}, PAT};
const TableDef AAFC91PT{"AAFC91PT", Nenhum, {
    {"PTCODIGO", "SMALLINT NOT NULL"}, {"PACODIGO", "SMALLINT NOT NULL"}, {"PICODIGO", "INTEGER NOT NULL"},
    {"PACODIGODESTINO", "SMALLINT"}, {"PICODIGODESTINO", "INTEGER"},
    {"PLCODIGO", "VARCHAR(10) CHARACTER SET ISO8859_1"}, {"CCCODIGO", "INTEGER"}, {"PTDATA", "TIMESTAMP"},
    {"PTDATAINCORPORACAO", "TIMESTAMP"}, {"PTDATADEPRECIACAO", "TIMESTAMP"}, {"PTTAXA", "DOVALOR"},
    {"PTVALOR", "DOVALOR"}, {"PTQUANTIDADE", "DOVALOR"}, {"PTHISTORICO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Full, PrimaryKey{"PTCODIGO, PACODIGO, PICODIGO", "", PrimaryKey::Inline}, PAT};

namespace {
// The fixed-asset register in its step's layout from the base on: a new database would otherwise hold the base's
// short one, which keeps the step from creating it, and the fixed-asset searches read its columns.
const base::Registro registroPatrimonio{{&AAFC83PI}};
} // namespace

const std::vector<const TableDef*>& TabelasPatrimonio()
{
    static const std::vector<const TableDef*> t = {&AAFC80PF, &AAFC82PU, &AAFC83PI, &AAFC84PZ_PAT, &AAFC86PE,
                                                   &AAFC87PL, &AAFC89PP, &AAFC90PO, &AAFC91PB, &AAFC91PT};
    return t;
}

// ---- transport document
const TableDef ACVC03TCUN{"ACVC03TCUN", Publico, {
    {"TCUNSEQUENCIA", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"TCUNCODIGO", "VARCHAR(2)"},
    {"TCUNDESCRICAO", "VARCHAR(20)"}, {"TCUNQUANTIDADE", "DOUBLE PRECISION"},
}, Form::Full, TestColumn{"TCUNSEQUENCIA"}, PrimaryKey{"TCUNSEQUENCIA", "PK_ACVC03TCUN", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCCE{"ACVC03TCCE", Publico, {
    {"TCCESEQUENCIA", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"TCCEPROTOCOLO", "VARCHAR(25)"},
    {"TCCEDATA", "{TIMESTAMP}"}, {"TCCECODIGOMOTIVO", "INTEGER"}, {"TCCEMOTIVO", "VARCHAR(255)"},
    {"TCCERECIBO", "VARCHAR(15)"}, {"TCCELOTE", "INTEGER"}, {"TCCEAUTORIZADO", "VARCHAR(1)"},
    {"TCCECTECHAVE", "VARCHAR(100)"},
}, Form::Full, TestColumn{"TCCESEQUENCIA"}, PrimaryKey{"TCCESEQUENCIA", ""},
   Indexes{{{"ACVC03TCCETCCODIGOX", "TCCODIGO"}}}, CTE};
const TableDef ACVC03TCOD{"ACVC03TCOD", Publico, {
    {"TCODSEQUENCIA", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"TCODCOMPONENTE", "VARCHAR(15)"},
    {"TCODVALOR", "DOUBLE PRECISION"},
}, Form::Full, TestColumn{"TCODSEQUENCIA"}, PrimaryKey{"TCODSEQUENCIA", "PK_ACVC03TCOD", PrimaryKey::Inline}, CTE};
// the key's name carries 05, as the older databases have it
const TableDef ACVC03TCTO{"ACVC03TCTO", Nenhum, {
    {"CODIGO", "INTEGER NOT NULL"}, {"SERIE", "VARCHAR(3) CHARACTER SET ISO8859_1 COLLATE PT_PT"},
    {"NUMERO", "VARCHAR(6) CHARACTER SET ISO8859_1 COLLATE PT_PT"}, {"DATA_EMISSAO", "{TIMESTAMP}"},
    {"COD_EMITENTE", "VARCHAR(5) CHARACTER SET ISO8859_1 COLLATE PT_PT"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_ACVC05TCTO", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCVP{"ACVC03TCVP", Publico, {
    {"CODIGO", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"CODFORN", "VARCHAR(5)"},
    {"COMPROVCOMPRA", "VARCHAR(20)"}, {"CODPAG", "VARCHAR(5)"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_ACVC03TCVP", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCPP{"ACVC03TCPP", Publico, {
    {"CODIGO", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"NUMONU", "VARCHAR(4)"}, {"NOMEAE", "VARCHAR(150)"},
    {"CLARISCO", "VARCHAR(40)"}, {"EMB", "VARCHAR(6)"}, {"TOTPROD", "DOVALOR"}, {"VOLTIPO", "VARCHAR(60)"},
    {"PONTOFULGOR", "VARCHAR(6)"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_ACVC03TCPP", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCSC{"ACVC03TCSC", Publico, {
    {"CODIGO", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"RESPONSAVEL", "VARCHAR(1)"},
    {"NOMESEG", "VARCHAR(40)"}, {"NUMAPOLICE", "VARCHAR(40)"}, {"NUMAVERBACAO", "VARCHAR(40)"}, {"VALOR", "DOVALOR"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_ACVC03TCSC", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCOB{"ACVC03TCOB", Publico, {
    {"CODIGO", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"ID", "VARCHAR(1)"}, {"CAMPO", "VARCHAR(20)"},
    {"TEXTO", "VARCHAR(60)"},
}, Form::Full, TestColumn{"CODIGO"}, PrimaryKey{"CODIGO", "PK_ACVC03TCOB", PrimaryKey::Inline}, CTE};
const TableDef ACVC03TCDA{"ACVC03TCDA", Publico, {
    {"TCDACODIGO", "INTEGER NOT NULL"}, {"TCCODIGO", "INTEGER"}, {"TCDACNPJ", "VARCHAR(14)"},
    {"TCDACPF", "VARCHAR(11)"}, {"TCDAIE", "VARCHAR(20)"}, {"TCDAUF", "VARCHAR(2)"}, {"TCDACHAVE", "VARCHAR(44)"},
    {"TCDANOME", "VARCHAR(60)"},
}, Form::Full, TestColumn{"TCDACODIGO"}, PrimaryKey{"TCDACODIGO", "PK_ACVC03TCDA", PrimaryKey::Inline}, CTE};

// ---- cargo manifest: the key alone and the table's description; the columns are the step's rows
#define MANIFESTO(T, CHAVE, DESCRICAO)                                                                          \
    const TableDef T{#T, Nenhum, {{CHAVE, "INTEGER NOT NULL"}}, TestColumn{CHAVE}, PrimaryKey{CHAVE},           \
                     Description{DESCRICAO}, MDFE}
MANIFESTO(ACVC03MC, "MCCODIGO", "Tabela de manifestos de carga");
MANIFESTO(ACVC03MCCD, "MCCDCODIGO", "Tabela que referencia Cargas e descarga de um manifesto");
MANIFESTO(ACVC03MCDF, "MCDFCODIGO", "Tabela que Referencia Documentos de um manifesto");
MANIFESTO(ACVC03MCCV, "MCCVCODIGO", "Tabela que Referencia os condutores de veiculos de um manifesto");
MANIFESTO(ACVC03MCPE, "MCPECODIGO", "Tabela que Referencia as UF do percurso de um manifesto");
MANIFESTO(ACVC03MCRV, "MCRVCODIGO", "Tabela que Referencia o(s) Reboque(s) do Veiculo de um manifesto");
#undef MANIFESTO
const TableDef ACVC03MCVP{"ACVC03MCVP", Nenhum, {
    {"MCVPCODIGO", "INTEGER NOT NULL", "Identificador do registro"},
    {"MCCODIGO", "INTEGER", "Chave Estrangeira (relacionamento com a tabela do MDFE->ACVC03MC)"},
    {"FCODFOR", "VARCHAR(5)", "Código do Fornecedor"},
    {"FCODPAGADOR", "VARCHAR(5)", "Código Pagador"},
    {"MCVPNUMEROCOMPROVANTE", "VARCHAR(20)", "Número do comprovante"},
}, Form::Full, TestColumn{"MCVPCODIGO"}, PrimaryKey{"MCVPCODIGO", "PK_ACVC03MCVP"},
   Description{"Tabela que Referencia os Vales Pedagios do MDFe"}, MDFE};

const std::vector<const TableDef*>& TabelasManifesto()
{
    static const std::vector<const TableDef*> t = {&ACVC03MC, &ACVC03MCCD, &ACVC03MCDF, &ACVC03MCCV, &ACVC03MCPE,
                                                   &ACVC03MCRV};
    return t;
}

// ---- service contracts
const TableDef AATC05ACEV{"AATC05ACEV", Nenhum, {
    {"ACEVCODIGO", "INTEGER NOT NULL"}, {"ACCODIGO", "INTEGER"}, {"EVCODIGO", "INTEGER"},
    {"ACEVDATAINICIO", "TIMESTAMP"}, {"ACEVDATAFIM", "TIMESTAMP"}, {"ACEVHORAINICIO", "TIMESTAMP"},
    {"ACEVHORAFIM", "TIMESTAMP"}, {"ACEVKMINICIO", "DOVALOR"}, {"ACEVKMFIM", "DOVALOR"}, {"ACEVSITUACAO", "VARCHAR(1)"},
}, Form::Full, PrimaryKey{"ACEVCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC10AB{"AATC10AB", Nenhum, {
    {"ABCODIGO", "VARCHAR(3) NOT NULL"}, {"ABDESCRICAO", "VARCHAR(30)"}, {"ABPECAS", "VARCHAR(1) DEFAULT 'S'"},
    {"ABMDO", "VARCHAR(1) DEFAULT 'S'"}, {"ABDESLOCA", "VARCHAR(1) DEFAULT 'S'"},
}, Form::Full, PrimaryKey{"ABCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC11AJ{"AATC11AJ", Nenhum, {
    {"AJCODIGO", "INTEGER NOT NULL"}, {"AJDESCRICAO", "VARCHAR(50)"}, {"AJOBJETO", "VARCHAR(300)"},
    {"AJVALOR", "DOVALOR"}, {"AJINDICE", "DOVALOR"}, {"AJMODALIDADE", "VARCHAR(1) DEFAULT 'A'"},
    {"AJPERIODO", "VARCHAR(1) DEFAULT '1'"}, {"AJTIPO", "VARCHAR(1) DEFAULT 'M'"},
    {"AJNATUREZA", "VARCHAR(1) DEFAULT 'C'"}, {"CXCODIGO", "VARCHAR(6)"}, {"HCCODIGO", "INTEGER"},
    {"AJGERAFATURA", "VARCHAR(1) DEFAULT 'S'"}, {"TVCODIGO", "VARCHAR(2)"}, {"OFCODIGO", "VARCHAR(5)"},
    {"AJPARCELANF", "VARCHAR(1) DEFAULT 'S'"}, {"AJINDICEREAJUSTE", "VARCHAR(1) DEFAULT 'S'"},
    {"AJCOMPLNF", "VARCHAR(50)"}, {"AJCOMPLHC", "VARCHAR(300)"},
}, Form::Full, PrimaryKey{"AJCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC05ACITCO{"AATC05ACITCO", Nenhum, {
    {"ACITCOCODIGO", "INTEGER NOT NULL"}, {"ACITCODIGO", "INTEGER NOT NULL"}, {"EVCODIGO", "INTEGER"},
    {"ACITCODATAFATURAMENTO", "TIMESTAMP"}, {"ACITCODATA", "TIMESTAMP"}, {"ACITCOCONTADORTOTAL", "DOVALOR"},
}, Form::Full, PrimaryKey{"ACITCOCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC05CO{"AATC05CO", Nenhum, {
    {"COCODIGO", "INTEGER NOT NULL"}, {"CODESCRICAO", "VARCHAR(50)"}, {"CODATA", "TIMESTAMP"},
    {"COCONTADOR", "DOVALOR"},
}, Form::Full, PrimaryKey{"COCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC05FG{"AATC05FG", Nenhum, {
    {"FGCODIGO", "INTEGER NOT NULL"}, {"COCODIGO", "INTEGER NOT NULL"}, {"FGFRANQUIA", "DOVALOR"},
    {"FGVALORDOEXC", "DOVALOR"},
}, Form::Full, TestColumn{"FGCODIGO"}, PrimaryKey{"FGCODIGO", "", PrimaryKey::Inline}, CONT};
const TableDef AATC05ACCM{"AATC05ACCM", Nenhum, {
    {"ACCODIGO", "INTEGER NOT NULL"}, {"ACITCODIGO", "INTEGER NOT NULL"}, {"PRCODIGO", "DOCODIGOPRODUTO NOT NULL"},
    {"CMSEQUENCIA", "INTEGER NOT NULL"}, {"CMCODIGO", "DOCODIGOPRODUTO NOT NULL"}, {"ACCMQUANTIDADE", "DOVALOR"},
    {"ACCMVALOR", "DOVALOR"}, {"ACCMVALORBASE", "DOVALOR"}, {"ACCMTOTAL", "DOVALOR"},
}, Form::Full, TestColumn{"ACCODIGO"}, PrimaryKey{"ACCODIGO, ACITCODIGO, PRCODIGO, CMSEQUENCIA", "", PrimaryKey::Inline},
   CONT};

} // namespace schema::modulos
