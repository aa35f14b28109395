/*
 * Creates the accounting tables, by three different routes. A DLPA table is made once, together
 * with the generator its keys are drawn from, and separate functions drop one named trigger from
 * each of those tables. AUGC80SP is created and then offered a long list of columns on every call,
 * so older databases gain the newer ones. AAFC84PZ goes through CriarCompletando, which does that
 * completing from the definition itself, and AUGC80SE takes the plain creation call.
 */
#include "contabil.h"
#include "completar.h"
#include "schema/Esquema.h"
#include <vector>
#include <QString>

namespace schema {

// DLPA and DMPL statements: whoever writes a row supplies its key from the table's generator.
const TableDef ACBC01DLPA{"ACBC01DLPA", Grants::Public, {
    {"DLPASEQUENCIA",   "INTEGER NOT NULL", "Código sequencial da tabela"},
    {"DLPACODHISTFATO", "VARCHAR(20)",      "Código do Histórico do Fato Contábil"},
    {"DLPADESCFATO",    "VARCHAR(60)",      "Descrição do Fato Contábil"},
}, Form::Full, TestColumn{"DLPASEQUENCIA"}, PrimaryKey{"DLPASEQUENCIA"},
   Indexes{{{"IDX_ACBC01DLPA_DLPACODHISTFATO", "DLPACODHISTFATO"}, {"IDX_ACBC01DLPA_DLPADESCFATO", "DLPADESCFATO"}}},
   Description{"Tabela de Histórico de Fatos Contábeis que modificam a conta Lucros Acumulados ou a conta Prejuízos Acumulados ou todo o Patrimônio Líquido (DLPA)"},
   FailureNotice{}};

// Each balance is split over two columns, an amount and a letter that gives its side: 500 in
// DLVALORSALDOFINAL with C in DLINDCTAFIN is a credit balance of 500. Code that sums or compares
// balances has to read both. The definition sets no check on the letters, so a writer must keep to
// D and C itself.
const TableDef ACBM01DLPA{"ACBM01DLPA", Grants::Public, {
    {"DLSEQUENCIA",         "INTEGER NOT NULL", "Código sequencial da tabela"},
    {"PCCODIGO",            "INTEGER",          "Código Reduzido da Conta Contábil"},
    {"DLVALORSALDOFINAL",   "DOVALOR",          "Saldo final na demonstração do período informado"},
    {"DLINDCTAFIN",         "VARCHAR(1)",       "Indicador da situação do saldo final informado no campo anterior: D - Devedor; C - Credor"},
    {"DLVALORSALDOINICIAL", "DOVALOR",          "Saldo inicial na demonstração do período informado"},
    {"DLINDCTAINI",         "VARCHAR(1)",       "Indicador da situação do saldo inicial informado no campo anterior: D - Devedor; C - Credor"},
}, Form::Full, TestColumn{"DLSEQUENCIA"}, PrimaryKey{"DLSEQUENCIA"},
   Indexes{{{"IDX_ACBM01DLPA_PCCODIGO", "PCCODIGO"}}},
   Description{"DLPA - Demonstração de Lucros ou Prejuízos Acumulados/DMPL - Demostração de Mutações do Patrimônio Líquido"},
   FailureNotice{}};

// DLPASEQUENCIA here holds the key of a row in ACBC01DLPA, while this table's own key is
// DLITSEQUENCIA. The link is an indexed integer without a declared foreign key. The indicator has
// two more letters than the one in ACBM01DLPA: P and N mark a positive or negative subtotal or
// total, so code that tests for D and treats the rest as credit would misread them.
const TableDef ACBMITDLPA{"ACBMITDLPA", Grants::Public, {
    {"DLITSEQUENCIA", "INTEGER NOT NULL", "Código sequencial da tabela"},
    {"DLPASEQUENCIA", "INTEGER",          "Código do Fato Contábil"},
    {"DLITVALORFATO", "DOVALOR",          "Valor do Fato Contábil"},
    {"DLITINDDCFATO", "VARCHAR(1)",       "Indicador de situação do saldo informado no campo anterior: D - Devedor; C - Credor; P - Subtotal ou total positivo; N - Subtotal ou total negativo"},
}, Form::Full, TestColumn{"DLITSEQUENCIA"}, PrimaryKey{"DLITSEQUENCIA"},
   Indexes{{{"IDX_ACBMITDLPA_DLPASEQUENCIA", "DLPASEQUENCIA"}}},
   Description{"Fato Contábil que altera a conta Lucros Acumulados ou a conta Prejuízos Acumulados ou todo o Patrimônio Líquido (DLPA)"},
   FailureNotice{}};

// SPED profiles: R<record><field> for the ECD, RECF<record><field> for the ECF, ...GER switches.
const TableDef AUGC80SP{"AUGC80SP", Grants::PublicSysdbaSystemuser, {
    {"SPCODIGO",         "INTEGER NOT NULL"},
    {"FILIAL",           "VARCHAR(2)"},
    {"EMPRESA",          "SMALLINT"},
    {"R0000DT_INI",      "{TIMESTAMP}"},
    {"R0000DT_FIN",      "{TIMESTAMP}"},
    {"R0000NOME",        "VARCHAR(255)"},
    {"R0000CNPJ",        "VARCHAR(18)"},
    {"R0000UF",          "VARCHAR(2)"},
    {"R0000IE",          "VARCHAR(30)"},
    {"R0000COD_MUN",     "VARCHAR(7)"},
    {"R0000IM",          "VARCHAR(30)"},
    {"R0000IND_SIT_ESP", "VARCHAR(1)"},
    {"R0000COD_VER",     "VARCHAR(3)"},
    {"R0000COD_FIN",     "INTEGER"},
    {"R0000SUFRAMA",     "VARCHAR(9)"},
    {"R0000IND_PERFIL",  "VARCHAR(1)"},
    {"R0000IND_ATIV",    "INTEGER"},
    {"R0000CPF",         "VARCHAR(14)"},
    {"R0005FANTASIA",    "VARCHAR(255)"},
    {"R0005CEP",         "VARCHAR(9)"},
    {"R0005END",         "VARCHAR(255)"},
    {"R0005NUM",         "VARCHAR(30)"},
    {"R0005COMPL",       "VARCHAR(30)"},
    {"R0005BAIRRO",      "VARCHAR(120)"},
    {"R0005FONE",        "VARCHAR(10)"},
    {"R0005FAX",         "VARCHAR(10)"},
    {"R0005EMAIL",       "VARCHAR(255)"},
    {"R0100NOME",        "VARCHAR(255)"},
    {"R0100CPF",         "VARCHAR(14)"},
    {"R0100CRC",         "VARCHAR(11)"},
    {"R0100CNPJ",        "VARCHAR(18)"},
    {"R0100CEP",         "VARCHAR(8)"},
    {"R0100END",         "VARCHAR(255)"},
    {"R0100NUM",         "VARCHAR(30)"},
    {"R0100COMPL",       "VARCHAR(30)"},
    {"R0100BAIRRO",      "VARCHAR(120)"},
    {"R0100FONE",        "VARCHAR(10)"},
    {"R0100FAX",         "VARCHAR(10)"},
    {"R0100EMAIL",       "VARCHAR(255)"},
    {"R0100COD_MUN",     "VARCHAR(7)"},
    {"RI010IND_ESC",     "VARCHAR(1)"},
    {"RI030NUM_ORD",     "INTEGER"},
    {"RI030NAT_LIVR",    "VARCHAR(80)"},
    {"RI030QTD_LIN",     "INTEGER"},
    {"RI030NOME",        "VARCHAR(255)"},
    {"RI030NIRE",        "VARCHAR(11)"},
    {"RI030CNPJ",        "VARCHAR(18)"},
    {"RI030DT_ARQ",      "{TIMESTAMP}"},
    {"RI030DT_ARQ_CONV", "{TIMESTAMP}"},
    {"RI030DESC_MUN",    "VARCHAR(255)"},
    {"RI051COD_ENT_REF", "VARCHAR(2)"},
    {"RI150DT_INI",      "{TIMESTAMP}"},
    {"RI150DT_FIN",      "{TIMESTAMP}"},
    {"RJ005DT_INI",      "{TIMESTAMP}"},
    {"RJ005DT_FIN",      "{TIMESTAMP}"},
    {"RJ005ID_DEM",      "VARCHAR(1)"},
    {"RJ005CAB_DEM",     "VARCHAR(255)"},
    {"RJ900NUM_ORD",     "INTEGER"},
    {"RJ900NAT_LIVRO",   "VARCHAR(80)"},
    {"RJ900NOME",        "VARCHAR(255)"},
    {"RJ900QTD_LIN",     "INTEGER"},
    {"RJ900DT_INI_ESCR", "{TIMESTAMP}"},
    {"RJ900DT_FIN_ESCR", "{TIMESTAMP}"},
}, Form::Full, PrimaryKey{"SPCODIGO", "", PrimaryKey::Inline}};

// Added at every call, when missing (the list run also begins with R0000COD_VER .. R0100COD_MUN).
const std::vector<ColumnDef> AUGC80SP_CAMPOS{
    {"RI200CTALCTCLI",            "INTEGER"},
    {"RI200CTAJURCLI",            "INTEGER"},
    {"RI200CTADESCLI",            "INTEGER"},
    {"RI200CTADEVCLI",            "INTEGER"},
    {"RI200CTALCTFOR",            "INTEGER"},
    {"RI200CTAJURFOR",            "INTEGER"},
    {"RI200CTADESFOR",            "INTEGER"},
    {"RI200CTADEVFOR",            "INTEGER"},
    {"RI200LCTPGCR",              "INTEGER"},
    {"R0020GER",                  "INTEGER"},
    {"R0150GER",                  "INTEGER"},
    {"R0180GER",                  "INTEGER"},
    {"RI012GER",                  "INTEGER"},
    {"RI015GER",                  "INTEGER"},
    {"RI020GER",                  "INTEGER"},
    {"RI050GER",                  "INTEGER"},
    {"RI051GER",                  "INTEGER"},
    {"RI052GER",                  "INTEGER"},
    {"RI075GER",                  "INTEGER"},
    {"RI100GER",                  "INTEGER"},
    {"RI150GER",                  "INTEGER"},
    {"RI155GER",                  "INTEGER"},
    {"RI350GER",                  "INTEGER"},
    {"RI355GER",                  "INTEGER"},
    {"RI555GER",                  "INTEGER"},
    {"RJ005GER",                  "INTEGER"},
    {"RJ100GER",                  "INTEGER"},
    {"RJ150GER",                  "INTEGER"},
    {"RJ800GER",                  "INTEGER"},
    {"RI050I051CTAGER",           "INTEGER"},
    {"RI050I051CTAASS",           "INTEGER"},
    {"RI200SELLCTPGCR",           "VARCHAR(1)"},
    {"SPNOME",                    "VARCHAR(60)"},
    {"SPMASCARA",                 "VARCHAR(30)"},
    {"RI200LCTLOTE",              "INTEGER"},
    {"RI200LCTNUMPK",             "INTEGER"},
    {"RI200LCORRELACIONADOS",     "INTEGER"},
    {"R0000CONSOLIDAR",           "INTEGER"},
    {"R0000IND_SIT_INI_PER",      "VARCHAR(1)"},
    {"R0000IND_NIRE",             "VARCHAR(1)"},
    {"R0000IND_FIN_ESC",          "VARCHAR(1)"},
    {"R0000COD_HASH_SUB",         "VARCHAR(40)"},
    {"R0000NIRE_SUBST",           "VARCHAR(11)"},
    {"R0000IND_EMP_GRD_PRT",      "VARCHAR(1)"},
    {"R0000TIP_ECD",              "VARCHAR(1)"},
    {"R0000COD_SCP",              "VARCHAR(14)"},
    {"RECFSPED",                  "VARCHAR(1)"},
    {"RECFCOD_VER",               "VARCHAR(4)"},
    {"RECFIND_SIT_INI_PER",       "VARCHAR(1)"},
    {"RECFSIT_ESPECIAL",          "VARCHAR(1)"},
    {"RECFPAT_REMAN_CIS",         "INTEGER"},
    {"RECFDATA_SIT_ESPECIAL",     "DATE"},
    {"RECFRETIFICADORA",          "VARCHAR(1)"},
    {"RECFNUM_REC",               "VARCHAR(41)"},
    {"RECFTIP_ECF",               "VARCHAR(1)"},
    {"RECFCOD_SCP",               "VARCHAR(14)"},
    {"RECF0010HASH_ECF_ANTERIOR", "VARCHAR(40)"},
    {"RECF0010OPT_REFIS",         "VARCHAR(1)"},
    {"RECF0010OPT_PAES",          "VARCHAR(1)"},
    {"RECF0010FORMA_TRIB",        "VARCHAR(1)"},
    {"RECF0010FORMA_APUR",        "VARCHAR(1)"},
    {"RECF0010COD_QUALIF_PJ",     "VARCHAR(2)"},
    {"RECF0010FORMA_TRIB_PER",    "VARCHAR(4)"},
    {"RECF0010MES_BAL_RED",       "VARCHAR(12)"},
    {"RECF0010TIP_ESC_PRE",       "VARCHAR(1)"},
    {"RECF0010TIP_ENT",           "VARCHAR(2)"},
    {"RECF0010FORMA_APUR_I",      "VARCHAR(1)"},
    {"RECF0010FORMA_APUR_CSLL",   "VARCHAR(1)"},
    {"RECF0010OPT_EXT_RTT",       "VARCHAR(1)"},
    {"RECF0010DIF_FCONT",         "VARCHAR(1)"},
    {"RECF0020IND_ALIQ_CSLL",     "VARCHAR(1)"},
    {"RECF0020IND_QTE_SCP",       "INTEGER"},
    {"RECF0020IND_ADM_FUN_CLU",   "VARCHAR(1)"},
    {"RECF0020IND_PART_CONS",     "VARCHAR(1)"},
    {"RECF0020IND_OP_EXT",        "VARCHAR(1)"},
    {"RECF0020IND_OP_VINC",       "VARCHAR(1)"},
    {"RECF0020IND_PJ_ENQUAD",     "VARCHAR(1)"},
    {"RECF0020IND_PART_EXT",      "VARCHAR(1)"},
    {"RECF0020IND_ATIV_RURAL",    "VARCHAR(1)"},
    {"RECF0020IND_LUC_EXP",       "VARCHAR(1)"},
    {"RECF0020IND_RED_ISEN",      "VARCHAR(1)"},
    {"RECF0020IND_FIN",           "VARCHAR(1)"},
    {"RECF0020IND_DOA_ELEIT",     "VARCHAR(1)"},
    {"RECF0020IND_PART_COLIG",    "VARCHAR(1)"},
    {"RECF0020IND_VEND_EXP",      "VARCHAR(1)"},
    {"RECF0020IND_REC_EXT",       "VARCHAR(1)"},
    {"RECF0020IND_ATIV_EXT",      "VARCHAR(1)"},
    {"RECF0020IND_COM_EXP",       "VARCHAR(1)"},
    {"RECF0020IND_PAGTO_EXT",     "VARCHAR(1)"},
    {"RECF0020IND_E_COM_TI",      "VARCHAR(1)"},
    {"RECF0020IND_ROY_REC",       "VARCHAR(1)"},
    {"RECF0020IND_ROY_PAG",       "VARCHAR(1)"},
    {"RECF0020IND_REND_SERV",     "VARCHAR(1)"},
    {"RECF0020IND_PAGTO_REM",     "VARCHAR(1)"},
    {"RECF0020IND_INOV_TEC",      "VARCHAR(1)"},
    {"RECF0020IND_CAP_INF",       "VARCHAR(1)"},
    {"RECF0020IND_PJ_HAB",        "VARCHAR(1)"},
    {"RECF0020IND_POLO_AM",       "VARCHAR(1)"},
    {"RECF0020IND_ZON_EXP",       "VARCHAR(1)"},
    {"RECF0020IND_AREA_COM",      "VARCHAR(1)"},
    {"RECF0030COD_NAT",           "VARCHAR(4)"},
    {"RECF0030CNAE_FISCAL",       "VARCHAR(7)"},
    {"RECF0030ENDERECO",          "VARCHAR(255)"},
    {"RECF0030NUM",               "VARCHAR(6)"},
    {"RECF0030COMPL",             "VARCHAR(50)"},
    {"RECF0030BAIRRO",            "VARCHAR(50)"},
    {"RECF0030UF",                "VARCHAR(2)"},
    {"RECF0030COD_MUN",           "VARCHAR(7)"},
    {"RECF0030CEP",               "VARCHAR(8)"},
    {"RECF0030NUM_TEL",           "VARCHAR(15)"},
    {"RECF0030EMAIL",             "VARCHAR(115)"},
    {"RECF0030DESC_MUNICIPIO",    "VARCHAR(100)"},
    {"RECF0030DESC_CNAE_FISCAL",  "VARCHAR(100)"},
    {"RI200CTADESPCLI",           "INTEGER"},
    {"RICLASSIFICACAOTRIB",       "VARCHAR(2)",  "Reinf - Código Classificação Tributária"},
    {"RIINDESCRITURACAO",         "DOVALOR",     "Reinf - Indicativo Obrigatoriedade ECD"},
    {"RIINDDESONERACAO",          "DOVALOR",     "Reinf - Indicativo Desoneração da Folha"},
    {"RIINDACORDOMULTA",          "DOVALOR",     "Reinf - Indicativo Acordo Isenção da Multa"},
    {"REIINSITPJ",                "DOVALOR",     "Reinf - Indicativo da Situação da PJ"},
    {"R0030DT_EX_SOCIAL",         "DATE"},
    {"R0000IND_ESC_CONS",         "VARCHAR(1)"},
    {"R0000IDENT_MF",             "VARCHAR(1)"},
};

// An event must name its profile: SPCODIGO is NOT NULL and indexed, though no foreign key is
// declared. The two text blobs fix their character set to ISO8859_1 in the type itself, so text
// for SEOCORRENCIA and SEXML has to fit Latin-1. SEMENSAGEM holds 100 characters, and Firebird
// rejects a longer string instead of cutting it, so a long reply belongs in SEOCORRENCIA.
const TableDef AUGC80SE{"AUGC80SE", Grants::PublicSysdbaSystemuser, {
    {"SECODIGO",     "INTEGER NOT NULL",                                           "Chave primaria"},
    {"SPCODIGO",     "INTEGER NOT NULL",                                           "FK AUGC80SP - Código da Configuração"},
    {"SETIPOEVENTO", "VARCHAR(10)",                                                "Tipo do Evento"},
    {"SEDATAEVENTO", "{TIMESTAMP}",                                                "Data do Evento"},
    {"SEID",         "VARCHAR(1)",                                                 "Identificador do SPED"},
    {"SEDATAINICIO", "{TIMESTAMP}",                                                "Data Inicial do SPED"},
    {"SEDATAFIM",    "{TIMESTAMP}",                                                "Data Final do SPED"},
    {"SELOTE",       "VARCHAR(50)",                                                "Número do Lote"},
    {"SEMENSAGEM",   "VARCHAR(100)",                                               "Mensagem"},
    {"SEOCORRENCIA", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80 CHARACTER SET ISO8859_1", "Ocorrencias do lote"},
    {"SERECIBO",     "VARCHAR(50)",                                                "Número de recibo do lote"},
    {"SEPROTOCOLO",  "VARCHAR(50)",                                                "Número de Protocolo do lote"},
    {"SEXML",        "BLOB SUB_TYPE TEXT SEGMENT SIZE 80 CHARACTER SET ISO8859_1", "XML do Evento"},
}, Form::Full, TestColumn{"SECODIGO"}, PrimaryKey{"SECODIGO"},
   Indexes{{{"IDX_AUGC80SE_SPCODIGO", "SPCODIGO"}, {"IDX_AUGC80SE_SEID", "SEID"}}}, StampTrigger::Yes,
   Description{"Tabela para armazenamento de eventos do SPED"}};

// Fixed-asset ledger by asset, company, period and currency: COR correction, DEP depreciation; MES, AQU,
// ENT, BXA, SAI, INI the part of the period; VALOR in money, MOEDA in the currency.
const TableDef AAFC84PZ{"AAFC84PZ", Grants::PublicSysdbaSystemuser, {
    {"PICODIGO",         "INTEGER NOT NULL"},
    {"PACODIGO",         "INTEGER NOT NULL"},
    {"PZPERIODO",        "TIMESTAMP NOT NULL"},
    {"MOCODIGO",         "VARCHAR(2) NOT NULL"},
    {"pzcorvalor",       "double precision"},
    {"pzcormoeda",       "double precision"},
    {"pzcormesvalor",    "double precision"},
    {"pzcormesmoeda",    "double precision"},
    {"pzcoraquoriginal", "double precision"},
    {"pzcoraquvalor",    "double precision"},
    {"pzcoraqumoeda",    "double precision"},
    {"pzcorentoriginal", "double precision"},
    {"pzcorentvalor",    "double precision"},
    {"pzcorentmoeda",    "double precision"},
    {"pzcorbxaoriginal", "double precision"},
    {"pzcorbxavalor",    "double precision"},
    {"pzcorbxamoeda",    "double precision"},
    {"pzcorsaioriginal", "double precision"},
    {"pzcorsaivalor",    "double precision"},
    {"pzcorsaimoeda",    "double precision"},
    {"pzdepvalor",       "double precision"},
    {"pzdepmoeda",       "double precision"},
    {"pzdepmesvalor",    "double precision"},
    {"pzdepmesmoeda",    "double precision"},
    {"pzdepaquvalor",    "double precision"},
    {"pzdepaqumoeda",    "double precision"},
    {"pzdepentvalor",    "double precision"},
    {"pzdepentmoeda",    "double precision"},
    {"pzdepbxavalor",    "double precision"},
    {"pzdepbxamoeda",    "double precision"},
    {"pzdepsaivalor",    "double precision"},
    {"pzdepsaimoeda",    "double precision"},
    {"pzinicororiginal", "double precision"},
    {"pzinicorvalor",    "double precision"},
    {"pzinicormoeda",    "double precision"},
    {"pzinidepvalor",    "double precision"},
    {"pzinidepmoeda",    "double precision"},
}, PrimaryKey{"PICODIGO, PACODIGO, PZPERIODO, MOCODIGO", ""}, StampTrigger::Yes};

// Shared path of the three DLPA creators. An existing table ends the call at once, which makes
// repeated calls harmless but also means the generator is looked at just on the run that makes the
// table. Both def.name and gerador go into SQL or labels as plain text, so they have to be valid
// unquoted identifiers.
static void CriarTabelaDLPA(Esquema& e, const TableDef& def, const char* gerador)
{
    // The label is built from the table name: ACBC01DLPA gives CriarTabelaACBC01DLPA, the name of
    // the public function that called. The explicit QString is what makes the + a text
    // concatenation.
    Rastro r(e, QString("CriarTabela") + def.name);
    // The question is put with the definition's test column, the same column that serves as key in
    // these three tables, so a table is recognised by name and key column together.
    if (e.VerificaExistenciaTabelaCampo(def.name, def.testColumn))
        return;
    // The table comes before the generator: if creation throws, the call ends here and no
    // generator is left behind without its table.
    e.Criar(def);
    // A generator can outlive its table. Firebird refuses to create a second one under the same
    // name, so one that is already there is kept along with its current value, and numbering
    // continues from it.
    if (!e.ExisteGenerator(gerador)) {
        e.ExecutaScriptSQL(QString("CREATE GENERATOR ") + gerador + ";");
        // Firebird makes a new generator available to others when the creating transaction
        // commits. The retaining form commits while keeping the transaction context open for the
        // work that follows.
        e.CommitRetaining();
    }
}

// The generator's name is GEN followed by the key column: DLPASEQUENCIA gives GENDLPASEQUENCIA.
// Code that inserts rows has to ask for exactly this name, since the table does not fill its key
// by itself.
void CriarTabelaACBC01DLPA(Esquema& e) { CriarTabelaDLPA(e, ACBC01DLPA, "GENDLPASEQUENCIA"); }
// GENDLSEQUENCIA differs from the previous generator by two letters only. Exchanging them would
// compile and run, yet leave this table's writers asking for a generator that this call did not
// make.
void CriarTabelaACBM01DLPA(Esquema& e) { CriarTabelaDLPA(e, ACBM01DLPA, "GENDLSEQUENCIA"); }
// This table also has a DLPASEQUENCIA column, but that one is a reference. The generator belongs
// to the key, DLITSEQUENCIA.
void CriarTabelaACBMITDLPA(Esquema& e) { CriarTabelaDLPA(e, ACBMITDLPA, "GENDLITSEQUENCIA"); }

// Drops one trigger if the given table has it, and does nothing otherwise, so it can run at every
// update. The trigger's generator is left in place, because inserting code still draws keys from
// it.
static void DeletaTrigger(Esquema& e, const QString& trigger, const QString& tabela)
{
    // As with the creators, the label comes out as the public function's name: Deleta followed by
    // TR_ACBC01DLPA_GENDLPASEQUENCIA.
    Rastro r(e, "Deleta" + trigger);
    // The order of the two tests matters: the drop is sent after the existence check has passed,
    // since dropping a missing trigger is an error in Firebird. The commit follows just when the
    // script call reports success.
    if (e.ExisteTrigger(trigger, tabela) && e.ExecutaScriptSQL("DROP TRIGGER " + trigger + ";"))
        e.CommitRetaining();
}

// The trigger names join TR_, the table and its generator with underscores, so each of these three
// functions repeats the pair used by the matching creator. They are not called by the creators;
// the caller decides when they run.
void DeletaTR_ACBC01DLPA_GENDLPASEQUENCIA(Esquema& e)
{
    DeletaTrigger(e, "TR_ACBC01DLPA_GENDLPASEQUENCIA", "ACBC01DLPA");
}
// Here the generator part is GENDLSEQUENCIA, without the PA of the ACBC01DLPA trigger. The
// existence check takes trigger and table together, so a mismatched pair would find nothing and
// quietly drop nothing.
void DeletaTR_ACBM01DLPA_GENDLSEQUENCIA(Esquema& e)
{
    DeletaTrigger(e, "TR_ACBM01DLPA_GENDLSEQUENCIA", "ACBM01DLPA");
}
// The name follows this table's key, DLITSEQUENCIA, and not the DLPASEQUENCIA column it also
// holds.
void DeletaTR_ACBMITDLPA_GENDLITSEQUENCIA(Esquema& e)
{
    DeletaTrigger(e, "TR_ACBMITDLPA_GENDLITSEQUENCIA", "ACBMITDLPA");
}

// Works in three steps: create the table, offer again a run of columns from the definition, then
// offer the separate list AUGC80SP_CAMPOS. The loops reach a table that already exists, so a
// column wanted in older databases belongs in AUGC80SP_CAMPOS. One put in AUGC80SP outside the run
// is not offered by these loops.
void CriarTabelaAUGC80SP(Esquema& e)
{
    Rastro r(e, "CriarTabelaAUGC80SP");
    e.Criar(AUGC80SP);
    // Marks whether the walk has reached the start of the run. Once true it stays true, and the 12
    // columns from SPCODIGO to R0000IND_SIT_ESP pass while it is still false.
    bool naLista = false;
    // The run is defined by position, so the order of AUGC80SP.columns carries meaning: moving a
    // column across either end takes it into the run or out of it. As it stands, 28 columns are
    // offered, from R0000COD_VER to R0100COD_MUN inclusive.
    for (const auto& c : AUGC80SP.columns) {
        // The flag is updated before it is tested, so R0000COD_VER itself is offered. The QString
        // is needed because comparing two C strings with == would compare addresses. If the column
        // were renamed in the definition and not here, the run would never start.
        naLista = naLista || QString(c.name) == "R0000COD_VER";
        // Name and type are joined into one column clause, for example R0000COD_VER VARCHAR(3),
        // with the description passed separately.
        if (naLista)
            e.CriarCampoTabela("AUGC80SP", QString(c.name) + " " + c.type, c.description);
        // Tested after the column has been offered, so R0100COD_MUN is still included and
        // RI010IND_ESC is the first one left out. Without a match the loop would carry on to the
        // last column of the definition.
        if (QString(c.name) == "R0100COD_MUN")
            break;
    }
    // These columns are absent from the definition, so on a newly created table too they come from
    // this loop. New entries go at the end of the list, which keeps the column order alike between
    // databases completed at different times.
    for (const auto& c : AUGC80SP_CAMPOS)
        e.CriarCampoTabela("AUGC80SP", QString(c.name) + " " + c.type, c.description);
}

// No completing loop here: this table relies on Esquema::Criar alone, unlike AUGC80SP.
void CriarTabelaAUGC80SE(Esquema& e) { e.Criar(AUGC80SE); }
// The completing form works from the definition, so a balance column added to AAFC84PZ also
// reaches tables that already exist, with no second list to maintain. The four key columns are
// another matter: the completing form makes the key along with a missing table, so changing them
// needs a step of its own.
void CriarTabelaAAFC84PZ(Esquema& e) { CriarCompletando(e, AAFC84PZ); }

} // namespace schema
