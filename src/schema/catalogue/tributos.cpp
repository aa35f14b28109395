/*
 * Describes the tax tables as data and creates them through Esquema::Criar. They cover approximate
 * tax rates, fiscal classifications tied to rules and agreements, GNRE guides with their revenue
 * settings, and tax assessments with their items. One function per table passes its definition on;
 * only the one for issued guides does more, because it also provides a generator. Links between
 * tables are column values and descriptions, with no foreign key in the definitions.
 */
#include "tributos.h"
#include "schema/Esquema.h"

namespace schema {

// Each row gives the tax percentages of one classification for a branch and a state. Those three
// columns may be NULL and are not part of the key, so the key does not refuse a second row for the
// same combination; the loader has to replace old rows itself. The classification is text here,
// whereas AFVC12RECGNRE and AFVC10ORCF refer to one by a DOUBLE PRECISION code, so the columns
// cannot simply be joined.
const TableDef AFVC1201IBPT{"AFVC1201IBPT", Grants::Public, {
    {"IBPTCODIGO",        "INTEGER NOT NULL", "Chave Primaria"},
    {"IBPTFILIAL",        "VARCHAR(2)",       "Filial"},
    {"IBPTUF",            "VARCHAR(2)",       "Estado"},
    {"IBPTIMPORTADO",     "DOVALOR",          "Percentual de Imposto Importacao"},
    {"IBPTNACIONAL",      "DOVALOR",          "Percentual de Imposto Nacional"},
    {"IBPTESTADUAL",      "DOVALOR",          "Percentual de Imposto Estadual"},
    {"IBPTMUNICIPAL",     "DOVALOR",          "Percentual de Imposto Municipal"},
    {"IBPTCLASSIFICACAO", "VARCHAR(11)",      "Classificacao Fiscal"},
}, Form::Full, TestColumn{"IBPTCODIGO"}, PrimaryKey{"IBPTCODIGO", "PK_IBPTCODIGO"},
   Indexes{{{"IDX_AFVC1201IBPT_FILIAL", "IBPTFILIAL"}, {"IDX_AFVC1201IBPT_UF", "IBPTUF"}}},
   Description{"Tabela de Impostos do IBPT"}, FailureNotice{}};

// Several kinds of tax code share this table and IGID tells them apart. A query for one kind must
// filter on it, which is what the index is for.
const TableDef AFVC09IG{"AFVC09IG", Grants::PublicSysdbaSystemuser, {
    {"IGCODIGO",       "INTEGER NOT NULL", "Identificador do Registro"},
    {"IGID",           "VARCHAR(10)",      "Identificador do Tipo de Registro"},
    {"IGTAGCODIGO",    "VARCHAR(100)",     "Código do enquadramento do imposto para NF-e"},
    {"IGTAGDESCRICAO", "VARCHAR(1000)",    "Descrição do enquadramento do imposto para NF-e"},
    {"IGGRUPOCST",     "VARCHAR(50)",      "Grupo do enquadramento do imposto para NF-e"},
}, Form::Full, TestColumn{"IGCODIGO"}, PrimaryKey{"IGCODIGO"},
   Indexes{{{"IDX_AFVC09IG_IGID", "IGID"}}},
   Description{"Tabela para armazenamento de descrições e configurações de impostos em geral"}, FailureNotice{}};

// The guide's number is supplied by whoever issues it, from GEN_GNRESEQUENCIA.
const TableDef ACEM14GNRE{"ACEM14GNRE", Grants::PublicSysdbaSystemuser, {
    {"GNRESEQUENCIA",         "INTEGER NOT NULL",    "Código Sequencial"},
    {"MEDOCUMENTO",           "VARCHAR(6) NOT NULL", "Documento que gerou a GNRE"},
    {"MESERIE",               "VARCHAR(2) NOT NULL", "Serie que gerou a GNRE"},
    {"MEFILIAL",              "VARCHAR(2) NOT NULL", "Filial que gerou a GNRE"},
    {"CLCODIGO",              "VARCHAR(5) NOT NULL", "Código cliente que gerou a GNRE"},
    {"OFCODIGO",              "VARCHAR(5) NOT NULL", "Código operação que gerou a GNRE"},
    {"GNRECODIGORECEITA",     "VARCHAR(20)",         "Código da Receita emitida"},
    {"GNREUFFAVORECIDA",      "VARCHAR(2)",          "UF favorecida"},
    {"GNRENUMERODOCORIGEM",   "VARCHAR(20)",         "Número documento de Origem"},
    {"GNREPERIODOREFERENCIA", "VARCHAR(20)",         "Periodo de Referencia"},
    {"GNREVALORPRINCIPAL",    "DOVALOR",             "Valor Principal"},
    {"GNREVALORJUROS",        "DOVALOR",             "Valor Juros"},
    {"GNREVALORMULTA",        "DOVALOR",             "Valor Multa"},
    {"GNREVALORTOTAL",        "DOVALOR",             "Valor Total"},
    {"GNREINFCPL",            "VARCHAR(500)",        "Informacoes Complementares"},
    {"GNREDATAVALIDADE",      "{TIMESTAMP}",         "Data de Validade"},
    {"GNREXML",               "BLOB SUB_TYPE 1",     "XML da Guia"},
    {"GNRECANCELADA",         "VARCHAR(1)",          "Cancelada"},
}, Form::Full, TestColumn{"GNRECANCELADA"}, PrimaryKey{"GNRESEQUENCIA"},
   Description{"Tabela para armazenamento das GNREs Emitidas"}, FailureNotice{}};

// REID: the kind of revenue (ST, FCP, ICMS sharing), written by the guide as "S", "F", "P".
const TableDef AFVC10GNRE{"AFVC10GNRE", Grants::PublicSysdbaSystemuser, {
    {"RECODIGO",           "INTEGER NOT NULL", "Código Sequencial"},
    {"REUFDESTINO",        "VARCHAR(2)",       "UF de Destino"},
    {"REID",               "VARCHAR(1)",       "Identificador da Receita"},
    {"RECODIGORECEITA",    "VARCHAR(20)",      "Código da Receita"},
    {"REDESCRICAORECEITA", "VARCHAR(100)",     "Descrição da Receita"},
    {"REDETALHERECEITA",   "VARCHAR(20)",      "Código do Detalhe da Receita"},
    {"REDESCRICAODETALHE", "VARCHAR(100)",     "Descrição do Detalhe da Receita"},
    {"REPRODUTORECEITA",   "VARCHAR(20)",      "Código do Produto que Gerou a Receita"},
    {"REDESCRICAOPRODUTO", "VARCHAR(100)",     "Descrição do Produto que Gerou a Receita"},
    {"UGINSERIDOREG",      "{TIMESTAMP}"},
    {"UGMODIFICADOREG",    "{TIMESTAMP}"},
}, Form::Full, TestColumn{"RECODIGO"}, PrimaryKey{"RECODIGO"},
   Description{"Tabela para configuracao das receitas da GNRE"}, FailureNotice{}};

// RECODIGO is this table's own key. AFVC10GNRE has a key of the same name that numbers other
// things, so joining the two on it would pair unrelated rows. RECODIGO_CF has the same type as
// CFCODIGO in AFVC10ORCF, since both refer to AFVC1201; keep the types equal when changing either.
const TableDef AFVC12RECGNRE{"AFVC12RECGNRE", Grants::PublicSysdbaSystemuser, {
    {"RECODIGO",    "INTEGER NOT NULL", "Chave primaria"},
    {"RECODIGO_CF", "DOUBLE PRECISION", "FK AFVC1201 - Código da Classificação fiscal"},
    {"REESTADO",    "VARCHAR(2)",       "Estado"},
    {"RECONVENIO",  "VARCHAR(30)",      "Convênio da GNRE"},
}, Form::Full, TestColumn{"RECODIGO"}, PrimaryKey{"RECODIGO"},
   Indexes{{{"IDX_AFVC12RECGNRE_RECODIGO_CF", "RECODIGO_CF"}}},
   Description{"Tabela para armazenar os vínculos da Classificação Fiscal com o Convênio da GNRE."}};

// Many-to-many link: a rule can cover many classifications and a classification can fall under
// many rules. Both codes are required. The key is ORCFCODIGO and not the pair, so linking rule 5
// to classification 10 twice is not refused by the key; the writer must check first.
const TableDef AFVC10ORCF{"AFVC10ORCF", Grants::PublicSysdbaSystemuser, {
    {"ORCFCODIGO", "INTEGER NOT NULL",          "Identificador do Registro"},
    {"ORCODIGO",   "INTEGER NOT NULL",          "FK AFVC10OR - Regra"},
    {"CFCODIGO",   "DOUBLE PRECISION NOT NULL", "FK AFVC1201 - Classificacao"},
}, Form::Full, TestColumn{"ORCFCODIGO"}, PrimaryKey{"ORCFCODIGO"},
   Indexes{{{"IDX_AFVC10ORCF_ORCODIGO", "ORCODIGO"}, {"IDX_AFVC10ORCF_CFCODIGO", "CFCODIGO"}}},
   Description{"Tabela para registrar as classificacoes fiscais vinculadas a uma regra fiscal"}, FailureNotice{}};

// One assessment of a tax for a branch and a period. The last five columns together identify the
// entry in accounts payable (ACPC6001). They may be NULL, so an assessment can exist without a
// payable. Fill or clear all five together, since a partial set does not identify an entry.
const TableDef ALFM20AP{"ALFM20AP", Grants::PublicSysdbaSystemuser, {
    {"APCODIGO",            "INTEGER NOT NULL", "Chave primária"},
    {"APDATA_INICIO",       "{TIMESTAMP}",      "Data Inicial da Apuração"},
    {"APDATA_FIM",          "{TIMESTAMP}",      "Data Final da Apuração"},
    {"APFILIAL",            "VARCHAR(2)",       "Filial"},
    {"IMCODIGO",            "INTEGER",          "FK ALFC30IM - Código do Imposto"},
    {"ASCODIGO",            "INTEGER",          "FK AATC01AS - Código da Situação"},
    {"PGLOCAL",             "VARCHAR(2)",       "FK ACPC6001 - Filial do Contas à Pagar"},
    {"LOCAL",               "VARCHAR(1)",       "FK ACPC6001 - Local do Contas à Pagar"},
    {"CODIGO_FORNECEDOR",   "VARCHAR(5)",       "FK ACPC6001 - Código do Fornecedor do Contas à Pagar"},
    {"NUMERO_DOCUMENTO",    "VARCHAR(7)",       "FK ACPC6001 - Número do Documento do Contas à Pagar"},
    {"SEQUENCIA_DOCUMENTO", "VARCHAR(2)",       "FK ACPC6001 - Sequência do Documento do Contas à Pagar"},
}, Form::Full, TestColumn{"APCODIGO"}, PrimaryKey{"APCODIGO"},
   Description{"Tabela para armazenar as Apurações dos Impostos."}};

// The key is the sequence and the assessment together, so numbering can start again for each
// assessment: (1, 8) and (1, 9) are different items. Credit and debit are separate columns and
// both may be NULL, so credit minus debit is NULL when either is missing unless it is wrapped in
// COALESCE.
const TableDef ALFM20APIT{"ALFM20APIT", Grants::PublicSysdbaSystemuser, {
    {"APITSEQUENCIA",             "INTEGER NOT NULL", "Sequência do item da Apuração"},
    {"APCODIGO",                  "INTEGER NOT NULL", "FK ALFM20AP - Código da Apuração"},
    {"APITDESCRICAO",             "VARCHAR(200)",     "Descrição do item da Apuração"},
    {"APITVALOR_CREDITO",         "DOUBLE PRECISION"},
    {"APITIMPORTACAO_MOV_FISCAL", "VARCHAR(1)",       "Verificador da Importação do Movimento Fiscal."},
    {"APITVALOR_DEBITO",          "DOUBLE PRECISION"},
}, Form::Full, TestColumn{"APCODIGO"}, PrimaryKey{"APITSEQUENCIA, APCODIGO"},
   Description{"Tabela para armazenar os Itens das Apurações dos Impostos."}};

void CriarTabelaAFVC1201IBPT(Esquema& e) { e.Criar(AFVC1201IBPT); }
void CriarTabelaAFVC09IG(Esquema& e) { e.Criar(AFVC09IG); }

// The generator is looked at on every call, also when the table is there.
void CriarTabelaACEM14GNRE(Esquema& e)
{
    Rastro r(e, "CriarTabelaACEM14GNRE");
    // Firebird refuses to create a generator that exists, hence the test. It stands outside the
    // table definition, so a database that has the table but lacks the generator gets one too.
    if (!e.ExisteGenerator("GEN_GNRESEQUENCIA")) {
        e.ExecutaScriptSQL("Create generator GEN_GNRESEQUENCIA ;");
        // Commits the generator on its own, before the table step, so it remains even if creating
        // the table fails.
        e.CommitRetaining();
    }
    // Comes after the generator, so that numbers for GNRESEQUENCIA can be drawn once the table can
    // take rows.
    e.Criar(ACEM14GNRE);
}

// Holds settings for kinds of revenue, not issued guides, and its definition names no generator,
// so RECODIGO must come from the writer.
void CriarTabelaAFVC10GNRE(Esquema& e) { e.Criar(AFVC10GNRE); }
void CriarTabelaAFVC12RECGNRE(Esquema& e) { e.Criar(AFVC12RECGNRE); }
void CriarTabelaAFVC10ORCF(Esquema& e) { e.Criar(AFVC10ORCF); }
void CriarTabelaALFM20AP(Esquema& e) { e.Criar(ALFM20AP); }
// Items refer to their assessment through APCODIGO, which is required and part of their key.
void CriarTabelaALFM20APIT(Esquema& e) { e.Criar(ALFM20APIT); }

} // namespace schema
