/*
 * Describes the tables behind the tax books, tax rules and tax declarations, and creates them.
 * Most creators are a single Esquema::Criar call. Two add their own GRANT, one runs for the master
 * user alone, and CriarTabelaAUGC80SPSLTR inspects the existing columns to choose between
 * resuming, replacing and creating. The ALFM20 descriptors form header and item pairs joined by an
 * integer code, with ALFM20CF as a flat row beside them. DOVALOR is not a built-in type, so it
 * must exist as a domain first.
 */
#include "fiscal_livros.h"
#include "layouts.h"
#include "schema/Esquema.h"
#include <QString>

namespace schema {

// ORCTCODIGO has no generator in this descriptor, so code that inserts a row has to bring the
// number.
const TableDef AFVC10ORCT{"AFVC10ORCT", Grants::Public, {
    {"ORCTCODIGO",    "INTEGER NOT NULL"},
    {"ORCTDESCRICAO", "VARCHAR(50)"},
}, Form::Classic, TestColumn{"ORCTCODIGO"}, PrimaryKey{"ORCTCODIGO", ""}, Creator{"CriarTabelaCondicaoTributaria"}};

// Each row pairs one operation with one state, so an operation valid in three states takes three
// rows. The descriptor has no unique rule for the pair. It names a generator but asks for no
// trigger, so the inserting code has to draw OUCodigo itself.
const TableDef AFVC09OU{"AFVC09OU", Grants::Public, {
    {"OUCodigo", "INTEGER NOT NULL"},
    {"OFCODIGO", "VARCHAR(5)"},
    {"OUUF",     "VARCHAR(2)"},
}, Form::Classic, PrimaryKey{"OUCodigo", ""}, Generator{"GEN_OUCodigo", nullptr, Generator::NoTrigger}, Creator{"CriarTabelaOperacaoEstado"}};

// EDCNPJDARF has room for the 14 characters of a CNPJ without punctuation; the written form with
// dots, slash and dash needs 18 and does not fit. As with AFVC09OU, the generator comes without a
// trigger and the key must be supplied on insert.
const TableDef ALFM22ED{"ALFM22ED", Grants::Public, {
    {"EDCODIGO",           "INTEGER NOT NULL"},
    {"EDTIPO",             "VARCHAR(3)"},
    {"EDDATA",             "TIMESTAMP"},
    {"EDSITUACAO",         "VARCHAR(1)"},
    {"EDGRUPO",            "VARCHAR(2)"},
    {"EDRECEITACODIGO",    "VARCHAR(6)"},
    {"EDPERIODO",          "VARCHAR(1)"},
    {"EDDATAAPURACAO",     "TIMESTAMP"},
    {"EDCNPJDARF",         "VARCHAR(14)"},
    {"EDNUMREFERENCIA",    "VARCHAR(17)"},
    {"EDVALOR",            "DOVALOR"},
    {"EDVALORMULTA",       "DOVALOR"},
    {"EDVALORJUROS",       "DOVALOR"},
    {"EDVALORDEBITOPAGO",  "DOVALOR"},
    {"EDPAGOMAIOR",        "VARCHAR(12)"},
    {"EDFORMALIZA",        "VARCHAR(1)"},
    {"EDPERDCOMP",         "VARCHAR(24)"},
    {"EDMEDIDAJUDICIAL",   "VARCHAR(1)"},
    {"EDCIDADE",           "VARCHAR(50)"},
    {"EDUF",               "VARCHAR(2)"},
    {"EDTIPOCREDITO",      "VARCHAR(2)"},
    {"EDVALORCOMPENSACAO", "DOVALOR"},
}, Form::Classic, TestColumn{"EDCODIGO"}, PrimaryKey{"EDCODIGO", ""}, Generator{"GEN_EDCodigo", nullptr, Generator::NoTrigger}, Creator{"CriarTabelaDCTF"}};

// A row can point to a payable through the PG columns or to a receivable through the CR columns;
// all of them are nullable and nothing here forces one choice. The two sequences differ in type,
// text for PGSEQUENCIA and numeric for CRSEQUENCIA, so they cannot be handled by one parameter
// type. Access comes from the GRANT in CriarTabelaRetencaoImpostos, not from the descriptor.
const TableDef ALFM40IC{"ALFM40IC", Grants::None, {
    {"ICCODIGO",       "INTEGER NOT NULL"},
    {"PGEMITENTE",     "VARCHAR(5)"},
    {"PGDOCUMENTO",    "VARCHAR(7)"},
    {"PGLOCAL",        "VARCHAR(2)"},
    {"PGSEQUENCIA",    "VARCHAR(2)"},
    {"CREMITENTE",     "VARCHAR(5)"},
    {"CRDOCUMENTO",    "VARCHAR(7)"},
    {"CRLOCAL",        "VARCHAR(2)"},
    {"CRSEQUENCIA",    "DOVALOR"},
    {"IMCODIGO",       "INTEGER"},
    {"ICBASECALCULO",  "DOVALOR"},
    {"ICVALOR",        "DOVALOR"},
    {"ICALIQUOTA",     "DOVALOR"},
    {"ICCONTABILIZAR", "VARCHAR(1)"},
}, Form::Classic, PrimaryKey{"ICCODIGO", ""}, Creator{"CriarTabelaRetencaoImpostos"}};

// Head of a rule: it holds the state of origin, while the destinations and their operations are
// rows of AFVC10ORIT with the same ORCODIGO. A rule from SP to RJ and MG is one row here and two
// there.
const TableDef AFVC10OR{"AFVC10OR", Grants::Public, {
    {"ORCODIGO",    "INTEGER NOT NULL"},
    {"ORDESCRICAO", "VARCHAR(100)"},
    {"ORUFORIGEM",  "VARCHAR(2)"},
    {"ORID",        "VARCHAR(1)"},
}, Form::Classic, TestColumn{"ORCODIGO"}, PrimaryKey{"ORCODIGO"}, MasterOnly{},
   Creator{"CriarTabelaRegrasEstadoOperacao"}};

// ORITSEQUENCIA is the whole key, so it must be unique across all rules and cannot start again for
// each one: if rule 1 uses 1 and 2, rule 2 has to go on from 3. The descriptor declares no foreign
// key, so removing a rule leaves its items unless they are deleted too.
const TableDef AFVC10ORIT{"AFVC10ORIT", Grants::Public, {
    {"ORITSEQUENCIA", "INTEGER NOT NULL"},
    {"ORCODIGO",      "INTEGER NOT NULL"},
    {"ORITUFDESTINO", "VARCHAR(2)"},
    {"OFCODIGO",      "VARCHAR(5)"},
}, Form::Classic, TestColumn{"ORCODIGO"}, PrimaryKey{"ORITSEQUENCIA"}, MasterOnly{},
   Creator{"CriarTabelaRegrasEstadoOperacao"}};

// The state is a column of its own, so one EACODIGO can hold a registration in several states. The
// registration is text, which keeps leading zeros and punctuation.
const TableDef EAIE{"EAIE", Grants::None, {
    {"EAIECODIGO",    "INTEGER NOT NULL"},
    {"EACODIGO",      "VARCHAR(2)"},
    {"EAIEESTADO",    "VARCHAR(2)"},
    {"EAIEINSCRICAO", "VARCHAR(20)"},
}, Form::Classic, PrimaryKey{"EAIECODIGO", ""}, Creator{"CriarTabelaEAIE"}};

// The document is known by five ME columns, but they are nullable and outside the key, so the
// table itself does not stop the same document from being entered twice. FMNFCHAVENFE fits the 44
// digits of an NF-e access key exactly; it is text because no integer type can hold that many
// digits. Totals are stored values, so a change to the items has to be carried into them by the
// writing code.
const TableDef ALFM20NF{"ALFM20NF", Grants::Public, {
    {"FMNFCODIGO",           "INTEGER NOT NULL"},
    {"MEDOCUMENTO",          "VARCHAR(6)"},
    {"MEEMITENTE",           "VARCHAR(5)"},
    {"MESERIE",              "VARCHAR(2)"},
    {"MEOPERACAO",           "VARCHAR(5)"},
    {"MELOCAL",              "VARCHAR(2)"},
    {"FMNFAPURACAO",         "VARCHAR(1)"},
    {"FMNFCODSITUACAO",      "VARCHAR(2)"},
    {"FMNFCHAVENFE",         "VARCHAR(44)"},
    {"FMNFESPECIE",          "VARCHAR(3)"},
    {"FMNFTOTALDOCUMENTO",   "DOVALOR"},
    {"FMNFTOTALDESCONTO",    "DOVALOR"},
    {"FMNFVALORMERCADORIAS", "DOVALOR"},
    {"FMNFINDPAGAMENTO",     "VARCHAR(1)"},
    {"FMNFINDFRETE",         "VARCHAR(1)"},
    {"FMNFVALORFRETE",       "DOVALOR"},
    {"FMNFVALORSEGURO",      "DOVALOR"},
    {"FMNFVALOROUTRAS",      "DOVALOR"},
    {"FMNFICMSBASE",         "DOVALOR"},
    {"FMNFICMSVALOR",        "DOVALOR"},
    {"FMNFICMSSTBASE",       "DOVALOR"},
    {"FMNFICMSSTVALOR",      "DOVALOR"},
    {"FMNFIPIVALOR",         "DOVALOR"},
    {"FMNFPISBASE",          "DOVALOR"},
    {"FMNFPISVALOR",         "DOVALOR"},
    {"FMNFPISVALORRET",      "DOVALOR"},
    {"FMNFCOFINSBASE",       "DOVALOR"},
    {"FMNFCOFINSVALOR",      "DOVALOR"},
    {"FMNFCOFINSVALORRET",   "DOVALOR"},
    {"FMNFISSVALOR",         "DOVALOR"},
    {"FMNFCANCELADO",        "VARCHAR(1)"},
    {"FMNFSERVICO",          "VARCHAR(1)"},
    {"FMNFINDEMITENTE",      "VARCHAR(1)"},
    {"FMNFINDOPERACAO",      "VARCHAR(1)"},
    {"FMNFMODELO",           "VARCHAR(2)"},
    {"FMNFDATADOCUMENTO",    "TIMESTAMP"},
    {"FMNFDATAMOVIMENTO",    "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"FMNFCODIGO", ""}, Creator{"CriarTabelaALFM20NF"}};

// FMNFCODIGO ties an item to its ALFM20NF header; it is nullable and has no foreign key here. The
// item keeps two operation codes, MEITCFOP and FMITCFOP, so changing one leaves the other as it
// was. The CST codes are text because leading zeros count: 060 stored as a number would come back
// as 60. The one for ICMS is a character longer since it starts with the digit for the origin of
// the goods.
const TableDef ALFM20IT{"ALFM20IT", Grants::Public, {
    {"FMITCODIGO",           "INTEGER NOT NULL"},
    {"FMNFCODIGO",           "INTEGER"},
    {"FMAGRUPA",             "INTEGER"},
    {"MEITSEQUENCIA",        "INTEGER"},
    {"MEITCFOP",             "VARCHAR(5)"},
    {"PRCODIGO",             "VARCHAR(11)"},
    {"FMITUNIDADE",          "VARCHAR(4)"},
    {"FMITINDMOVIMENTO",     "VARCHAR(1)"},
    {"FMITCFOP",             "VARCHAR(5)"},
    {"FMITQUANTIDADE",       "DOVALOR"},
    {"FMITVALORMERCADORIAS", "DOVALOR"},
    {"FMITVALORSERVICOS",    "DOVALOR"},
    {"FMITVALORDESCONTO",    "DOVALOR"},
    {"FMITVALORCONTABIL",    "DOVALOR"},
    {"FMITICMSBASE",         "DOVALOR"},
    {"FMITICMSALIQUOTA",     "DOVALOR"},
    {"FMITICMSVALOR",        "DOVALOR"},
    {"FMITICMSISENTO",       "DOVALOR"},
    {"FMITICMSOUTRAS",       "DOVALOR"},
    {"FMITICMSSTBASE",       "DOVALOR"},
    {"FMITICMSSTALIQUOTA",   "DOVALOR"},
    {"FMITICMSSTVALOR",      "DOVALOR"},
    {"FMITIPIBASE",          "DOVALOR"},
    {"FMITIPIALIQUOTA",      "DOVALOR"},
    {"FMITIPIVALOR",         "DOVALOR"},
    {"FMITIPIISENTO",        "DOVALOR"},
    {"FMITIPIOUTRAS",        "DOVALOR"},
    {"FMITPISBASE",          "DOVALOR"},
    {"FMITPISALIQUOTA",      "DOVALOR"},
    {"FMITPISVALOR",         "DOVALOR"},
    {"FMITCOFINSBASE",       "DOVALOR"},
    {"FMITCOFINSALIQUOTA",   "DOVALOR"},
    {"FMITCOFINSVALOR",      "DOVALOR"},
    {"FMITCSTICMS",          "VARCHAR(3)"},
    {"FMITCSTIPI",           "VARCHAR(2)"},
    {"FMITCSTPIS",           "VARCHAR(2)"},
    {"FMITCSTCOFINS",        "VARCHAR(2)"},
    {"FMITNATBCCREDITO",     "VARCHAR(2)"},
    {"FMITINDORIGCREDITO",   "VARCHAR(1)"},
}, Form::Classic, PrimaryKey{"FMITCODIGO", ""}, Creator{"CriarTabelaALFM20IT"}};

// Repeats the columns of ALFM20NF under the prefix FMCFNF and adds four at the end. Three of
// those, FMNFNFCAIXA, FMNFMENFEDOCUMENTO and FMNFNFEIDNOTAREFERENTE, begin with FMNF instead, so
// code that builds names by swapping the prefix must treat them apart. A column added to one
// header table has to be considered for the other as well.
const TableDef ALFM20CFNF{"ALFM20CFNF", Grants::Public, {
    {"FMCFNFCODIGO",           "INTEGER NOT NULL"},
    {"MEDOCUMENTO",            "VARCHAR(6)"},
    {"MEEMITENTE",             "VARCHAR(5)"},
    {"MESERIE",                "VARCHAR(2)"},
    {"MEOPERACAO",             "VARCHAR(5)"},
    {"MELOCAL",                "VARCHAR(2)"},
    {"FMCFNFAPURACAO",         "VARCHAR(1)"},
    {"FMCFNFCODSITUACAO",      "VARCHAR(2)"},
    {"FMCFNFCHAVENFE",         "VARCHAR(44)"},
    {"FMCFNFESPECIE",          "VARCHAR(3)"},
    {"FMCFNFTOTALDOCUMENTO",   "DOVALOR"},
    {"FMCFNFTOTALDESCONTO",    "DOVALOR"},
    {"FMCFNFVALORMERCADORIAS", "DOVALOR"},
    {"FMCFNFINDPAGAMENTO",     "VARCHAR(1)"},
    {"FMCFNFINDFRETE",         "VARCHAR(1)"},
    {"FMCFNFVALORFRETE",       "DOVALOR"},
    {"FMCFNFVALORSEGURO",      "DOVALOR"},
    {"FMCFNFVALOROUTRAS",      "DOVALOR"},
    {"FMCFNFICMSBASE",         "DOVALOR"},
    {"FMCFNFICMSVALOR",        "DOVALOR"},
    {"FMCFNFICMSSTBASE",       "DOVALOR"},
    {"FMCFNFICMSSTVALOR",      "DOVALOR"},
    {"FMCFNFIPIVALOR",         "DOVALOR"},
    {"FMCFNFPISBASE",          "DOVALOR"},
    {"FMCFNFPISVALOR",         "DOVALOR"},
    {"FMCFNFPISVALORRET",      "DOVALOR"},
    {"FMCFNFCOFINSBASE",       "DOVALOR"},
    {"FMCFNFCOFINSVALOR",      "DOVALOR"},
    {"FMCFNFCOFINSVALORRET",   "DOVALOR"},
    {"FMCFNFISSVALOR",         "DOVALOR"},
    {"FMCFNFCANCELADO",        "VARCHAR(1)"},
    {"FMCFNFSERVICO",          "VARCHAR(1)"},
    {"FMCFNFINDEMITENTE",      "VARCHAR(1)"},
    {"FMCFNFINDOPERACAO",      "VARCHAR(1)"},
    {"FMCFNFMODELO",           "VARCHAR(2)"},
    {"FMCFNFDATADOCUMENTO",    "TIMESTAMP"},
    {"FMCFNFDATAMOVIMENTO",    "TIMESTAMP"},
    {"FMNFNFCAIXA",            "INTEGER"},
    {"FMNFMENFEDOCUMENTO",     "VARCHAR(10)"},
    {"FMNFNFEIDNOTAREFERENTE", "VARCHAR(100)"},
    {"FMCFNFINDNATFRT",        "VARCHAR(1)"},
}, Form::Classic, PrimaryKey{"FMCFNFCODIGO", ""}, Creator{"CriarTabelaALFM20CFNF"}};

// Repeats the columns of ALFM20IT under the prefix FMCFIT, with FMCFNFCODIGO as the link to its
// header, and adds the accounting account, the IPI note value and base and value for IRRF, INSS
// and ISSQN. FMAGRUPA, MEITSEQUENCIA, MEITCFOP and PRCODIGO have the same names in both item
// tables, so a query that joins the two must qualify them.
const TableDef ALFM20CFIT{"ALFM20CFIT", Grants::Public, {
    {"FMCFITCODIGO",           "INTEGER NOT NULL"},
    {"FMCFNFCODIGO",           "INTEGER"},
    {"FMAGRUPA",               "INTEGER"},
    {"MEITSEQUENCIA",          "INTEGER"},
    {"MEITCFOP",               "VARCHAR(5)"},
    {"PRCODIGO",               "VARCHAR(11)"},
    {"FMCFITUNIDADE",          "VARCHAR(4)"},
    {"FMCFITINDMOVIMENTO",     "VARCHAR(1)"},
    {"FMCFITCFOP",             "VARCHAR(5)"},
    {"FMCFITQUANTIDADE",       "DOVALOR"},
    {"FMCFITVALORMERCADORIAS", "DOVALOR"},
    {"FMCFITVALORSERVICOS",    "DOVALOR"},
    {"FMCFITVALORDESCONTO",    "DOVALOR"},
    {"FMCFITVALORCONTABIL",    "DOVALOR"},
    {"FMCFITICMSBASE",         "DOVALOR"},
    {"FMCFITICMSALIQUOTA",     "DOVALOR"},
    {"FMCFITICMSVALOR",        "DOVALOR"},
    {"FMCFITICMSISENTO",       "DOVALOR"},
    {"FMCFITICMSOUTRAS",       "DOVALOR"},
    {"FMCFITICMSSTBASE",       "DOVALOR"},
    {"FMCFITICMSSTALIQUOTA",   "DOVALOR"},
    {"FMCFITICMSSTVALOR",      "DOVALOR"},
    {"FMCFITIPIBASE",          "DOVALOR"},
    {"FMCFITIPIALIQUOTA",      "DOVALOR"},
    {"FMCFITIPIVALOR",         "DOVALOR"},
    {"FMCFITIPIISENTO",        "DOVALOR"},
    {"FMCFITIPIOUTRAS",        "DOVALOR"},
    {"FMCFITPISBASE",          "DOVALOR"},
    {"FMCFITPISALIQUOTA",      "DOVALOR"},
    {"FMCFITPISVALOR",         "DOVALOR"},
    {"FMCFITCOFINSBASE",       "DOVALOR"},
    {"FMCFITCOFINSALIQUOTA",   "DOVALOR"},
    {"FMCFITCOFINSVALOR",      "DOVALOR"},
    {"FMCFITCSTICMS",          "VARCHAR(3)"},
    {"FMCFITCSTIPI",           "VARCHAR(2)"},
    {"FMCFITCSTPIS",           "VARCHAR(2)"},
    {"FMCFITCSTCOFINS",        "VARCHAR(2)"},
    {"FMCFITNATBCCREDITO",     "VARCHAR(2)"},
    {"FMCFITINDORIGCREDITO",   "VARCHAR(1)"},
    {"FMCFITCONTACONTABIL",    "INTEGER"},
    {"FMCFITIPIVALOROBS",      "DOUBLE PRECISION"},
    {"FMCFITBASEIRRF",         "DOVALOR"},
    {"FMCFITVALORIRRF",        "DOVALOR"},
    {"FMCFITBASEINSS",         "DOVALOR"},
    {"FMCFITVALORINSS",        "DOVALOR"},
    {"FMCFITBASEISSQN",        "DOVALOR"},
    {"FMCFITVALORISSQN",       "DOVALOR"},
}, Form::Classic, PrimaryKey{"FMCFITCODIGO", ""}, Creator{"CriarTabelaALFM20CFIT"}};

// Each row has room for one ICMS rate and one IPI rate, so a document with items at 12 and 18
// percent needs two rows; the separate key FMCFCODIGO allows that. FMCFNFCODIGO bears the name of
// the key of ALFM20CFNF and leads from the row to that header. FMCFLCSEQUENCIA becomes 0 when an
// insert omits it, but an insert that names the column and passes null stores null, so readers
// should expect both.
const TableDef ALFM20CF{"ALFM20CF", Grants::Public, {
    {"FMCFCODIGO",             "INTEGER NOT NULL"},
    {"FMCFFILIAL",             "VARCHAR(2)"},
    {"FMCFOPERACAO",           "VARCHAR(5)"},
    {"FMCFEMITENTE",           "VARCHAR(5)"},
    {"FMCFCODIGO_FISCAL",      "VARCHAR(5)"},
    {"FMCFSERIE",              "VARCHAR(2)"},
    {"FMCFNUMERO_DOCUMENTO",   "VARCHAR(6)"},
    {"FMCFDATA_MOV_ENT",       "{TIMESTAMP}"},
    {"FMCFDATA_DOC_FIS",       "{TIMESTAMP}"},
    {"FMCFTIPO_MOVIMENTO_ESC", "VARCHAR(1)"},
    {"FMCFVALOR_CONTABIL",     "DOUBLE PRECISION"},
    {"FMCFBASE_CALCULO",       "DOUBLE PRECISION"},
    {"FMCFALIQ_ICMS",          "DOUBLE PRECISION"},
    {"FMCFVL_ICMS",            "DOUBLE PRECISION"},
    {"FMCFVL_ISENTO",          "DOUBLE PRECISION"},
    {"FMCFVL_OUTRAS",          "DOUBLE PRECISION"},
    {"FMCFBASE_CALCULO_IPI",   "DOUBLE PRECISION"},
    {"FMCFALIQ_IPI",           "DOUBLE PRECISION"},
    {"FMCFVALOR_IPI",          "DOUBLE PRECISION"},
    {"FMCFISENTO_IPI",         "DOUBLE PRECISION"},
    {"FMCFOUTRAS_IPI",         "DOUBLE PRECISION"},
    {"FMCFESTADO",             "VARCHAR(2)"},
    {"FMCFA_NF",               "VARCHAR(6)"},
    {"FMCFAUX1",               "VARCHAR(5)"},
    {"FMCFAUX2",               "DOUBLE PRECISION"},
    {"FMCFRBASE_SUBSTITUICAO", "FLOAT"},
    {"FMCFRICMS_SUBSTITUICAO", "FLOAT"},
    {"FMCFRAUX1",              "FLOAT"},
    {"FMCFIAUX2",              "INTEGER"},
    {"FMCFSAUX3",              "VARCHAR(20)"},
    {"FMCFCODIGO_MSG",         "VARCHAR(3)"},
    {"FMCFCODIGO_CONTABIL",    "INTEGER"},
    {"FMCFLCSEQUENCIA",        "INTEGER DEFAULT 0"},
    {"FMCFHISTORICOISS",       "VARCHAR(200)"},
    {"FMCFHISTORICO",          "VARCHAR(400)"},
    {"FMCFHCCODIGO",           "INTEGER"},
    {"FMCFCRCODIGO",           "VARCHAR(6)"},
    {"FMCFESPECIE",            "VARCHAR(3)"},
    {"FMCFOFCODIGOITEM",       "VARCHAR(5)"},
    {"FMCFICMSDIFERENCIAL",    "DOVALOR"},
    {"FMCFOBSERVACAO",         "VARCHAR(500)"},
    {"FMCFNFEDOCUMENTO",       "VARCHAR(10)"},
    {"FMCFFRETE",              "VARCHAR(2)"},
    {"FMCFNFESERIE",           "VARCHAR(3)"},
    {"FMCFMODELO",             "VARCHAR(2)"},
    {"FMCFPISALIQ",            "DOVALOR"},
    {"FMCFPISBC",              "DOVALOR"},
    {"FMCFPISVLR",             "DOVALOR"},
    {"FMCFCOFINSALIQ",         "DOVALOR"},
    {"FMCFCOFINSBC",           "DOVALOR"},
    {"FMCFCOFINSVLR",          "DOVALOR"},
    {"FMCFINDNATFRT",          "VARCHAR(1)"},
    {"FMCFNFCODIGO",           "INTEGER"},
    {"FMCFAGRUPA",             "INTEGER"},
    {"FMCFCSTICMS",            "VARCHAR(3)"},
    {"FMCFCANCELADO",          "VARCHAR(1)"},
    {"FMCFIPIVALOROBS",        "DOUBLE PRECISION"},
}, Form::Classic, PrimaryKey{"FMCFCODIGO", ""}, Creator{"CriarTabelaALFM20CF"}};

// The balances are ordinary columns, not computed ones: whoever changes a debit, a credit or one
// of the OUTROS amounts must also write the new balance. SLTRLOCAL is the test column because the
// interim layout does not have it. Period and branch are not unique here, so the writer has to
// look for an existing row before inserting another.
const TableDef AUGC80SPSLTR{"AUGC80SPSLTR", Grants::Public, {
    {"SLTRCODIGO",         "INTEGER NOT NULL"},
    {"SLTRPERIODO",        "VARCHAR(6)"},
    {"SLTRICMSDEBITO",     "DOVALOR"},
    {"SLTRICMSCREDITO",    "DOVALOR"},
    {"SLTRICMSSALDO",      "DOVALOR"},
    {"SLTRIPIDEBITO",      "DOVALOR"},
    {"SLTRIPICREDITO",     "DOVALOR"},
    {"SLTRIPISALDO",       "DOVALOR"},
    {"SLTRLOCAL",          "VARCHAR(2)"},
    {"SLTRICMSOUTROSCRED", "DOVALOR"},
    {"SLTRICMSOUTROSDEB",  "DOVALOR"},
    {"SLTRIPIOUTROSCRED",  "DOVALOR"},
    {"SLTRIPIOUTROSDEB",   "DOVALOR"},
    {"SLTRDATAINC",        "{TIMESTAMP}"},
    {"SLTROBS",            "BLOB SUB_TYPE 1"},
    {"SLTRICMSSALDOANT",   "DOVALOR"},
    {"SLTRIPISALDOANT",    "DOVALOR"},
}, Form::Classic, TestColumn{"SLTRLOCAL"}, PrimaryKey{"SLTRCODIGO", ""},
   Creator{"CriarTabelaAUGC80SPSLTR"}};

// NCNTCODIGOSPED is mandatory but is not the key, so several rows may share one code, told apart
// by NCNTCODIGO. The NCM columns are long text, so one row can carry a list of codes; finding a
// single code then means searching within the text.
const TableDef ACEC16NCNT{"ACEC16NCNT", Grants::Public, {
    {"NCNTCODIGO",      "INTEGER NOT NULL"},
    {"NCNTCODIGOSPED",  "INTEGER NOT NULL"},
    {"NCNTDESCRICAO",   "VARCHAR(500)"},
    {"NCNTNCM",         "VARCHAR(1000)"},
    {"NCNTNCMEX",       "VARCHAR(1000)"},
    {"NCNTALQPIS",      "DOUBLE PRECISION"},
    {"NCNTALQCOFINS",   "DOUBLE PRECISION"},
    {"FLNUMEROCFISCAL", "VARCHAR(11)"},
}, Form::Classic, PrimaryKey{"NCNTCODIGO"}, Creator{"CriarTabelaACEC16NCNT"}};

void CriarTabelaCondicaoTributaria(Esquema& e) { e.Criar(AFVC10ORCT); }
void CriarTabelaOperacaoEstado(Esquema& e) { e.Criar(AFVC09OU); }
void CriarTabelaDCTF(Esquema& e) { e.Criar(ALFM22ED); }
// No ALFM20 descriptor declares a foreign key, so these five functions do not depend on each
// other's order.
void CriarTabelaALFM20NF(Esquema& e) { e.Criar(ALFM20NF); }
void CriarTabelaALFM20IT(Esquema& e) { e.Criar(ALFM20IT); }
void CriarTabelaALFM20CFNF(Esquema& e) { e.Criar(ALFM20CFNF); }
void CriarTabelaALFM20CFIT(Esquema& e) { e.Criar(ALFM20CFIT); }
void CriarTabelaALFM20CF(Esquema& e) { e.Criar(ALFM20CF); }
void CriarTabelaACEC16NCNT(Esquema& e) { e.Criar(ACEC16NCNT); }

// These two grant on every call, also when the table was there already.
void CriarTabelaRetencaoImpostos(Esquema& e)
{
    // Create first and grant second, since a GRANT on a table that does not exist fails.
    e.Criar(ALFM40IC);
    e.ExecutaScriptSQL("GRANT ALL ON ALFM40IC TO PUBLIC;");
    // CommitRetaining makes the grant permanent and keeps the transaction context open for the
    // steps that follow.
    e.CommitRetaining();
}

// Takes the same steps as CriarTabelaRetencaoImpostos, because the descriptor of EAIE also has
// Grants::None.
void CriarTabelaEAIE(Esquema& e)
{
    e.Criar(EAIE);
    e.ExecutaScriptSQL("GRANT ALL ON EAIE TO PUBLIC;");
    e.CommitRetaining();
}

void CriarTabelaRegrasEstadoOperacao(Esquema& e)
{
    // For a user who is not the master the function ends here without creating a table or showing
    // a notice. Code that uses the rule tables therefore cannot take their presence for granted
    // after this call.
    if (!e.UsuarioMestre())
        return;
    // Head and items are created in one call, because a rule without the item table would have no
    // destinations. Each table is tested on its own ORCODIGO column, which both of them have.
    e.Criar(AFVC10OR);
    e.Criar(AFVC10ORIT);
}

// The interim layout (no branch column) is known by SLTRIPISALDO; its rows come over with an empty branch.
void CriarTabelaAUGC80SPSLTR(Esquema& e)
{
    // The local object lives until the function returns, so it spans all three ways out.
    Rastro r(e, "CriarTabelaAUGC80SPSLTR");
    // This test has to come before the one on SLTRIPISALDO: the current layout has that column
    // too, and in the other order a finished table would be replaced on every call.
    if (e.VerificaExistenciaTabelaCampo("AUGC80SPSLTR", "SLTRLOCAL")) {
        RetomarLayout(e, AUGC80SPSLTR);
        return;
    }
    // Reached when the branch column is absent, so finding SLTRIPISALDO here means the interim
    // layout and not the current one.
    if (e.VerificaExistenciaTabelaCampo("AUGC80SPSLTR", "SLTRIPISALDO")) {
        // The lambda is given the name of a target column and answers with the SQL text that
        // supplies its value. Names did not change between the two layouts, so no prefix is
        // translated as for ACRC54OV.
        SubstituirLayout(e, AUGC80SPSLTR, [&](const QString& coluna) {
            // Must be handled before the general rule: the interim table has no SLTRLOCAL, and the
            // existence test would report it as having no source. The answer is a pair of quotes,
            // a text literal in SQL, and not a null QString, which stands for no source.
            if (coluna == "SLTRLOCAL")
                return QString("''");
            // A column such as SLTRICMSSALDOANT is taken from the interim table if it is found
            // there; if not, the null QString says that nothing can be copied.
            return e.VerificaExistenciaTabelaCampo("AUGC80SPSLTR", coluna) ? coluna : QString();
        });
        return;
    }
    // Left for a table with neither marker column, which includes a database that does not have it
    // yet; there are no rows to carry over on this path.
    e.Criar(AUGC80SPSLTR);
}

} // namespace schema
