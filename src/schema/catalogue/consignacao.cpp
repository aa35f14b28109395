/*
 * Describes three consignment tables as constant data and hands each description to
 * Esquema::Criar. The creators hold no logic of their own, so a change to a table is made in its
 * definition and not in its function. Including consignacao.h does more than supply prototypes: a
 * const object at namespace scope is local to its .cpp unless an extern declaration comes first,
 * so without it other sources could not link to these tables.
 */
#include "consignacao.h"
#include "schema/Esquema.h"

namespace schema {

// Domains kept as written: a full CREATE TABLE gets no dialect replacement.
const TableDef ACEM14MTIT{"ACEM14MTIT", Grants::Public, {
    {"MTITCODIGO",     "INTEGER NOT NULL"},
    {"MEDOCUMENTO",    "VARCHAR(6) NOT NULL"},
    {"MESERIE",        "VARCHAR(2) NOT NULL"},
    {"PRCODIGO",       "DOCODIGOPRODUTO"},
    {"MISEQUENCIA",    "INTEGER NOT NULL"},
    {"MTUSUARIO",      "VARCHAR(30) NOT NULL"},
    {"MELOCAL",        "VARCHAR(02) NOT NULL"},
    {"MTITQUANTIDADE", "DOVALOR"},
}, Form::Full, TestColumn{"MTITCODIGO"}, PrimaryKey{"MTITCODIGO", "PK_MTITCODIGO"},
   Indexes{{{"IDX_ACEM14MTIT_DOCUMENTO", "MEDOCUMENTO"}, {"IDX_ACEM14MTIT_USUARIO", "MTUSUARIO"},
            {"IDX_ACEM14MTIT_SERIE", "MESERIE"}, {"IDX_ACEM14MTIT_PRODUTO", "PRCODIGO"},
            {"IDX_ACEM14MTIT_SEQUENCIA", "MISEQUENCIA"}}},
   Description{"Tabela Temporaria para registro de Documentos em Consignacao"}, FailureNotice{},
   After{"GRANT ALL ON ACEM14MTIT TO SYSDBA;"}};

// Work table of the consignment settlement search; the yearly step later replaces its key.
const TableDef ACEM14MT{"ACEM14MT", Grants::Public, {
    {"meDocumento",           "varchar(6) not null"},
    {"meSerie",               "varchar(2) not null"},
    {"prCodigo",              "varchar(11) not null"},
    {"miSequencia",           "integer not null"},
    {"miQuantidade",          "doValor"},
    {"miValorUnitario",       "doValor"},
    {"miDesconto",            "doValor"},
    {"mtDocumento1",          "varchar(6)"},
    {"mtQuantidade1",         "doValor"},
    {"mtDocumento2",          "varchar(6)"},
    {"mtQuantidade2",         "doValor"},
    {"mtDocumento3",          "varchar(6)"},
    {"mtQuantidade3",         "doValor"},
    {"mtDocumento4",          "varchar(6)"},
    {"mtQuantidade4",         "doValor"},
    {"mtDocumento5",          "varchar(6)"},
    {"mtQuantidade5",         "doValor"},
    {"mtDocumento6",          "varchar(6)"},
    {"mtQuantidade6",         "doValor"},
    {"mtDocumento7",          "varchar(6)"},
    {"mtQuantidade7",         "doValor"},
    {"mtDocumento8",          "varchar(6)"},
    {"mtQuantidade8",         "doValor"},
    {"mtDocumento9",          "varchar(6)"},
    {"mtQuantidade9",         "doValor"},
    {"mtDocumento10",         "varchar(6)"},
    {"mtQuantidade10",        "doValor"},
    {"mtDocumento11",         "varchar(6)"},
    {"mtQuantidade11",        "doValor"},
    {"mtDocumento12",         "varchar(6)"},
    {"mtQuantidade12",        "doValor"},
    {"mtDocumentoDevolucao",  "varchar(6)"},
    {"mtQuantidadeDevolucao", "doValor"},
}, Form::Full, TestColumn{"meDocumento"},
   PrimaryKey{"medocumento, prcodigo, misequencia", "", PrimaryKey::Inline},
   Indexes{{{"Acem14mtDocSeq", "meDocumento, misequencia"}, {"Acem14mtDoc", "meDocumento"},
            {"Acem14mtProd", "prCodigo"}}},
   Creator{"CriarTabelaPesquisaConsignacao"}};

// Columns other than COCODIGO may be null, so a consignment can be stored before its document is
// known. The FK texts are column descriptions; the definition lists no foreign key, so keeping the
// document columns consistent with ACEM1401 falls to whoever writes the row. IDX_AUGC20EVCO_NOTA
// serves searches that start from its first column: COLOCAL_DOC with COOPERACAO_DOC can use it,
// CODOCUMENTO alone cannot.
const TableDef AUGC20EVCO{"AUGC20EVCO", Grants::PublicSysdbaSystemuser, {
    {"COCODIGO",           "INTEGER NOT NULL", "Chave primaria"},
    {"CODATA",             "{TIMESTAMP}",      "Data da Consignação"},
    {"COCODIGO_CLIENTE",   "VARCHAR(5)",       "Cód. Cliente da Consignação"},
    {"COCODIGO_VEICULO",   "INTEGER",          "Cód. Veículo da Consignação"},
    {"COCODIGO_VENDEDOR",  "VARCHAR(5)",       "Cód. Vendedor da Consignação"},
    {"COVALORMINIMOVENDA", "DOUBLE PRECISION", "Valor Mín. de venda da Consignação"},
    {"CODOCUMENTO",        "VARCHAR(6)",       "FK ACEM1401 - Documento"},
    {"COCOD_CLI_DOC",      "VARCHAR(5)",       "FK ACEM1401 - Cód. Cliente"},
    {"COSERIE_DOC",        "VARCHAR(2)",       "FK ACEM1401 - Série Documento"},
    {"COOPERACAO_DOC",     "VARCHAR(5)",       "FK ACEM1401 - Operação Documento"},
    {"COLOCAL_DOC",        "VARCHAR(2)",       "FK ACEM1401 - Local Documento"},
    {"CODATA_DOC",         "{TIMESTAMP}",      "FK ACEM1401 - Data Documento"},
}, Form::Full, TestColumn{"COCODIGO"}, PrimaryKey{"COCODIGO"},
   Indexes{{{"IDX_AUGC20EVCO_NOTA", "COLOCAL_DOC, COOPERACAO_DOC, COSERIE_DOC, COCOD_CLI_DOC, CODOCUMENTO"},
            {"IDX_AUGC20EVCO_COCODCLIENTE", "COCODIGO_CLIENTE"}, {"IDX_AUGC20EVCO_COCODVEICULO", "COCODIGO_VEICULO"},
            {"IDX_AUGC20EVCO_COCODVENDEDOR", "COCODIGO_VENDEDOR"}}},
   Description{"Tabela para armazenamento de Consignação do Veículo"}};

// The sole index made with a name of its own choosing for the key is PK_MTITCODIGO, set in the
// definition; the generic call here needs no knowledge of it.
void CriarTabelaACEM14MTIT(Esquema& e) { e.Criar(ACEM14MTIT); }
// This name does not follow the CriarTabela plus table name pattern of its neighbours, so the
// definition repeats it in its Creator entry. Rename the two together.
void CriarTabelaPesquisaConsignacao(Esquema& e) { e.Criar(ACEM14MT); }
// No Creator entry is given for this table: the function's name is already CriarTabela followed by
// the table name.
void CriarTabelaAUGC20EVCO(Esquema& e) { e.Criar(AUGC20EVCO); }

} // namespace schema
