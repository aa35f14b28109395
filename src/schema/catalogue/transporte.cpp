/*
 * Describes the transport tables as data and passes each definition to Esquema::Criar. They form
 * three groups: delivery runs with their notes, correction letters with their items, and the
 * details of a cargo manifest. Rows are linked by shared code columns. Those links appear only in
 * the column descriptions and indexes; the definitions contain no foreign-key element, so whoever
 * writes or deletes rows has to keep parents and children in step.
 */
#include "transporte.h"
#include "schema/Esquema.h"

namespace schema {

// FCOD: the carrier, a partner of kind "T".
const TableDef ACVC04RO{"ACVC04RO", Grants::PublicSysdbaSystemuser, {
    {"ROCODIGO", "INTEGER NOT NULL",    "Identificador do Registro"},
    {"FCOD",     "VARCHAR(5) NOT NULL", "FK AUGC0501 - Codigo do cadastro de Fornecedores, FTIPO = 'T'"},
    {"ASCODIGO", "INTEGER",             "FK- AATC01AS Código da Situação do Romaneio"},
    {"RODATA",   "{TIMESTAMP}",         "Data do Romaneio"},
}, Form::Full, TestColumn{"ROCODIGO"}, PrimaryKey{"ROCODIGO"},
   Indexes{{{"IDX_ACVC04RO_FCOD", "FCOD"}, {"IDX_ACVC04RO_ASCODIGO", "ASCODIGO"}}},
   Description{"Tabela de Romaneio"}};

// ROCODIGO ties the note to its run in ACVC04RO, while ROITCODIGO is the row's own key. The fiscal
// note is identified by six columns, all NOT NULL, so a row cannot carry half a link. The key does
// not cover them, so it does not stop one note from appearing in two runs, for instance after a
// failed delivery. The definition lists no Generator, so the code that inserts must supply
// ROITCODIGO.
const TableDef ACVC04ROIT{"ACVC04ROIT", Grants::PublicSysdbaSystemuser, {
    {"ROCODIGO",      "INTEGER NOT NULL",     "Identificador do Registro"},
    {"DOCUMENTO",     "VARCHAR(6) NOT NULL",  "Vinculo do Documento da nota"},
    {"COD_CLI",       "VARCHAR(5) NOT NULL",  "Vinculo do cliente da nota"},
    {"SERIE_DOC",     "VARCHAR(2) NOT NULL",  "Vinculo da série da nota"},
    {"OPERACAO_DOC",  "VARCHAR(5) NOT NULL",  "Vinculo da operação da nota"},
    {"LOCAL_DOC",     "VARCHAR(2) NOT NULL",  "Vinculo do local da nota"},
    {"DATA",          "{TIMESTAMP} NOT NULL", "Vinculo da data da nota"},
    {"ROITMOTIVO",    "VARCHAR(100)",         "Motivo da nota não entregue"},
    {"ROITCODIGO",    "INTEGER NOT NULL"},
    {"ROITORDENACAO", "INTEGER",              "Ordenação das Notas por Romaneio"},
    {"ASCODIGO",      "INTEGER",              "FK-AATC01AS Código da Situação da nota do Romaneio"},
}, Form::Full, TestColumn{"ROITCODIGO"}, PrimaryKey{"ROITCODIGO"},
   Indexes{{{"IDX_ACVC04ROIT_VINCACEM1401", "DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, DATA"},
            {"IDX_ACVC04ROIT_ROCODIGO", "ROCODIGO"}, {"IDX_ACVC04ROIT_ASCODIGO", "ASCODIGO"}}},
   Description{"Tabela de Notas do Romaneio"}};

// A correction letter is numbered within its CT-e.
const TableDef ACVC03TCCC{"ACVC03TCCC", Grants::PublicSysdbaSystemuser, {
    {"TCCODIGO",        "INTEGER NOT NULL", "FK ACVC03TC = Cadastro do CTe"},
    {"CCCODIGO",        "INTEGER NOT NULL", "Identificador do Registro"},
    {"CCDATA_EMISSAO",  "{TIMESTAMP}",      "Data que foi gerada a CCe"},
    {"CCDATA_ENVIO",    "{TIMESTAMP}",      "Data que foi enviada a CCe"},
    {"CCENVIADO",       "VARCHAR(1)",       "S - Enviado, N - Não Enviado"},
    {"CCUSUARIO",       "VARCHAR(50)",      "Usuario que cadastrou a CCe - Carta de Correção Eletrônica"},
    {"UGINSERIDOREG",   "{TIMESTAMP}",      "Data da inserção do registro"},
    {"UGMODIFICADOREG", "{TIMESTAMP}",      "Data da modificação do registro"},
}, Form::Full, TestColumn{"TCCODIGO"}, PrimaryKey{"TCCODIGO, CCCODIGO"},
   Indexes{{{"IDX_ACVC03TCCC_TCCODIGO", "TCCODIGO"}}}, StampTrigger::Yes,
   Description{"Tabela que mantém as Cartas de Correção Eletrônica do Conhecimento de Transporte Eletrônico"}};

// The key has three levels: CT-e, letter, item. Letter 1 of CT-e 12 with two corrections gives
// (12, 1, 1) and (12, 1, 2), and letter 2 can start again at (12, 2, 1). CCCODIGO repeats from one
// CT-e to the next, so a search for the items of a letter must give TCCODIGO as well. Each row
// changes one field, named by group and field, and its new value must fit in 200 characters.
const TableDef ACVC03TCCCIT{"ACVC03TCCCIT", Grants::PublicSysdbaSystemuser, {
    {"TCCODIGO",        "INTEGER NOT NULL", "FK ACVC03TC = Cadastro do CTe"},
    {"CCCODIGO",        "INTEGER NOT NULL", "FK ACVC03TCCC = Cadastro do CCe-CTe"},
    {"CCITSEQUENCIA",   "INTEGER NOT NULL", "Sequencia do Registro"},
    {"CCGRUPO",         "VARCHAR(50)",      "Identificador do Grupo onde está localizado o campo que será alterado"},
    {"CCCAMPO",         "VARCHAR(50)",      "Identificador do Campo que será alterado"},
    {"CCVALOR",         "VARCHAR(200)",     "Valor da alteração"},
    {"UGINSERIDOREG",   "{TIMESTAMP}",      "Data da inserção do registro"},
    {"UGMODIFICADOREG", "{TIMESTAMP}",      "Data da modificação do registro"},
}, Form::Full, TestColumn{"TCCODIGO"}, PrimaryKey{"TCCODIGO, CCCODIGO, CCITSEQUENCIA"},
   Indexes{{{"IDX_ACVC03TCCCIT_TCCODIGO", "TCCODIGO"}, {"IDX_ACVC03TCCCIT_CCCODIGO", "CCCODIGO"}}}, StampTrigger::Yes,
   Description{"Tabela que mantém os itens das Cartas de Correção Eletrônica do Conhecimento de Transporte Eletrônico (CCe-CTe)"}};

// Satellites of the cargo manifest ACVC03MC.
const TableDef ACVC03MCPP{"ACVC03MCPP", Grants::PublicSysdbaSystemuser, {
    {"MCPPCODIGO",           "INTEGER NOT NULL", "Chave primaria"},
    {"MCCODIGO",             "INTEGER NOT NULL", "FK ACVC03MC - Cadastro do MDFe"},
    {"MCDFCODIGO",           "INTEGER NOT NULL", "FK ACVC03MCDF - Cadastro dos documentos fiscais do MDFe"},
    {"MCPPNUMEROONU",        "VARCHAR(4)",       "numero identificador do produto na ONU"},
    {"MCPPNOME",             "VARCHAR(150)",     "Descricao do produto"},
    {"MCPPCLASSERISCO",      "VARCHAR(40)",      "Classe de risco do produto"},
    {"MCPPGRUPOEMBALAGEM",   "VARCHAR(6)",       "Grupo de embalagem"},
    {"MCPPQTDETOTALPRODUTO", "VARCHAR(20)",      "Quantidade total do produto no documento"},
    {"MCPPQTDETIPOSVOLUMES", "VARCHAR(60)",      "Quantidade de tipos de Volume"},
}, Form::Full, TestColumn{"MCPPCODIGO"}, PrimaryKey{"MCPPCODIGO"},
   Indexes{{{"IDX_ACVC03MCPP_MCCODIGO", "MCCODIGO"}, {"IDX_ACVC03MCPP_MCDFCODIGO", "MCDFCODIGO"}}},
   Description{"Tabela para armazenar Produto perigosos pertencentes ao MDFe"}};

// The row has its own key, so a manifest can have several insurance entries. CLCODIGO and
// FOSEGURADORA may be NULL, so queries that bring in the client or the insurer need an outer join
// to keep such rows. MCISRESPONSAVEL holds a character, '1' or '2' by its description, and is to
// be compared as text.
const TableDef ACVC03MCIS{"ACVC03MCIS", Grants::PublicSysdbaSystemuser, {
    {"MCISCODIGO",          "INTEGER NOT NULL", "Chave primaria"},
    {"MCCODIGO",            "INTEGER NOT NULL", "FK ACVC03MC - Cadastro do MDFe"},
    {"MCISRESPONSAVEL",     "VARCHAR(1)",       "1-Emitente;2-responsavel pela contratacao do servico"},
    {"CLCODIGO",            "VARCHAR(5)",       "FK AUGC0301 - Cadastro de clientes"},
    {"FOSEGURADORA",        "VARCHAR(5)",       "FK AUGC0501 - Cadastro de fornecedores"},
    {"MCISNUMEROAPOLICE",   "VARCHAR(20)",      "Numero da apolice"},
    {"MCISNUMEROAVERBACAO", "VARCHAR(40)",      "Numero da averbacao"},
}, Form::Full, TestColumn{"MCISCODIGO"}, PrimaryKey{"MCISCODIGO"},
   Indexes{{{"IDX_ACVC03MCIS_MCCODIGO", "MCCODIGO"}, {"IDX_ACVC03MCIS_CLCODIGO", "CLCODIGO"},
            {"IDX_ACVC03MCIS_FOSEGURADORA", "FOSEGURADORA"}}},
   Description{"Tabela para armazenar informacoes da seguradora do MDFe"}};

// Links a manifest to one contractor per row. By its description FCODCONTRATANTE refers to the
// clients in AUGC0301, unlike FCOD in ACVC04RO, which refers to the partners in AUGC0501. The key
// is the row's own number, so it does not refuse the same contractor twice on one manifest.
const TableDef ACVC03MCIC{"ACVC03MCIC", Grants::PublicSysdbaSystemuser, {
    {"MCICCODIGO",      "INTEGER NOT NULL", "Chave primaria"},
    {"MCCODIGO",        "INTEGER NOT NULL", "FK ACVC03MC - Cadastro do MDFe"},
    {"FCODCONTRATANTE", "VARCHAR(5)",       "FK AUGC0301 - Cadastro de clientes"},
}, Form::Full, TestColumn{"MCICCODIGO"}, PrimaryKey{"MCICCODIGO"},
   Indexes{{{"IDX_ACVC03MCIC_MCCODIGO", "MCCODIGO"}, {"IDX_ACVC03MCIC_FCODCONTRATANTE", "FCODCONTRATANTE"}}},
   Description{"Tabela para armazenar informacoes dos contratantes do MDFe"}};

// One row per seal: a manifest with three seals has three rows with the same MCCODIGO. The seal
// number is text, so leading zeros and letters are kept.
const TableDef ACVC03MCLC{"ACVC03MCLC", Grants::PublicSysdbaSystemuser, {
    {"MCLCCODIGO",      "INTEGER NOT NULL", "Chave primaria"},
    {"MCCODIGO",        "INTEGER NOT NULL", "FK ACVC03MC - Cadastro do MDFe"},
    {"MCLCNUMEROLACRE", "VARCHAR(20)",      "numero do lacre"},
}, Form::Full, TestColumn{"MCLCCODIGO"}, PrimaryKey{"MCLCCODIGO"},
   Indexes{{{"IDX_ACVC03MCLC_MCCODIGO", "MCCODIGO"}}},
   Description{"Tabela para armazenar os lacres do modal rodaviario do MDFe"}};

// The definitions declare no foreign keys, so they do not themselves force a run's table to be
// created before the table of its notes.
void CriarTabelaACVC04RO(Esquema& e) { e.Criar(ACVC04RO); }
void CriarTabelaACVC04ROIT(Esquema& e) { e.Criar(ACVC04ROIT); }
// CCCODIGO starts again for each CT-e, so the letter's key is the pair TCCODIGO, CCCODIGO, and the
// items table repeats both columns.
void CriarTabelaACVC03TCCC(Esquema& e) { e.Criar(ACVC03TCCC); }
void CriarTabelaACVC03TCCCIT(Esquema& e) { e.Criar(ACVC03TCCCIT); }
// A dangerous product belongs to a manifest and to one of its fiscal documents, and both codes are
// NOT NULL. The two are stored separately, so the writer must see that the document belongs to
// that manifest. Quantities and the UN number are text: '0012' keeps its zeros, but totals need a
// conversion first.
void CriarTabelaACVC03MCPP(Esquema& e) { e.Criar(ACVC03MCPP); }
void CriarTabelaACVC03MCIS(Esquema& e) { e.Criar(ACVC03MCIS); }
// Contractors, like seals and insurance entries, hang directly on the manifest through MCCODIGO;
// only dangerous products also name a fiscal document.
void CriarTabelaACVC03MCIC(Esquema& e) { e.Criar(ACVC03MCIC); }
void CriarTabelaACVC03MCLC(Esquema& e) { e.Criar(ACVC03MCLC); }

} // namespace schema
