/*
 * Holds two cash-flow tables and three views as constant data, with small functions that pass them
 * to Esquema::Criar. Nothing reaches the database until one of those functions is called. The
 * views read ACXM9201, Acrc5001 and Acpc6001, which are not created here and must exist first. The
 * header must stay included, because its extern declarations give these constants external
 * linkage.
 */
#include "fluxo_caixa.h"
#include "schema/Esquema.h"

namespace schema {

// The key is MPCODIGO alone, so it does not stop two targets for the same account, branch and
// month. MPMESANO sorts in time order as text but differs from the period text of V_CXMensal:
// March 2018 is 201803 here and 3/2018 there.
const TableDef ACXC90MP{"ACXC90MP", Grants::PublicSysdbaSystemuser, {
    {"MPCODIGO", "INTEGER NOT NULL", "Identificador do Registro"},
    {"MPFILIAL", "VARCHAR(2)",       "Codigo da Filial"},
    {"CONTA",    "VARCHAR(6)",       "FK ACXC9001 - Contas do fluxo de caixa"},
    {"MPVALOR",  "INTEGER",          "Valor da meta\\previsionado"},
    {"MPMESANO", "VARCHAR(6)",       "Mes e Ano da vigencia da meta\\previsao formato:yyyymm"},
}, Form::Full, TestColumn{"MPCODIGO"}, PrimaryKey{"MPCODIGO"},
   Indexes{{{"IDX_ACXC90MP_CONTA", "CONTA"}, {"IDX_ACXC90MP_FILIAL", "MPFILIAL"}, {"IDX_ACXC90MP_MPMESANO", "MPMESANO"}}},
   Description{"Tabela para registrar as metas\\previsao das contas do fluxo por período"}};

// HSHISTFLUXO takes 78 characters against 500 for the reconciliation text, so a long text cannot
// be carried over whole.
const TableDef ACXC90HS{"ACXC90HS", Grants::PublicSysdbaSystemuser, {
    {"HSCODIGO",          "INTEGER NOT NULL",    "PK - Identificador do registro"},
    {"CONTA",             "VARCHAR(6) NOT NULL", "FK ACXC9001 = Cadastro da conta do fluxo de caixa"},
    {"LOCAL",             "VARCHAR(2) NOT NULL", "Filial"},
    {"HSHISTCONCILIACAO", "VARCHAR(500)",        "Historico que vem da conciliação bancaria"},
    {"HSHISTFLUXO",       "VARCHAR(78)",         "Historico que ira para o fluxo"},
}, Form::Full, TestColumn{"HSCODIGO"}, PrimaryKey{"HSCODIGO"},
   Indexes{{{"IDX_ACXC90HS_CONTA", "CONTA"}, {"IDX_ACXC90HS_LOCAL", "LOCAL"}}}, StampTrigger::Yes,
   Description{"Tabela Armazena os histórico da conciliação bancaria X históricos do fluxo."}};

// Cash and bank movements with their month and year ("3/2018": month without a leading zero).
const ViewDef V_CXMENSAL{"V_CXMensal", R"(
CREATE VIEW V_CXMensal (sOrigem, sDestino, sPeriodo, iMes, iAno, rEntrada, rSaida) AS
SELECT Conta, codigo_banco,
       EXTRACT(MONTH FROM Data_mvto) || '/' || EXTRACT(YEAR FROM Data_mvto),
       EXTRACT(MONTH FROM Data_mvto), EXTRACT(YEAR FROM Data_mvto),
       valor_entrada, valor_saida
  FROM ACXM9201)", {"ACXM9201"}, "CriarViewFluxoMensal"};

// The average delay of a customer is taken over the paid titles that carry a payment date: a title
// without one has no known delay and must not pull the average towards zero.
const ViewDef V_CXRECMEDATRASO{"v_CXRecMedAtraso", R"(
CREATE VIEW v_CXRecMedAtraso (rValor, sDocumento, sCliente, dVencimento, dPrevisao, iMedia, sSituacao) AS
SELECT R.Valor_documento, R.numero_documento, R.codigo_cliente, R.data_vencimento,
       R.data_vencimento + (SELECT CAST(AVG(Med.data_pagamento - Med.data_vencimento) AS INTEGER)
                              FROM Acrc5001 Med
                             WHERE Med.situacao_documento = '*' AND Med.codigo_cliente = R.codigo_cliente),
       (SELECT CAST(AVG(Med.data_pagamento - Med.data_vencimento) AS INTEGER)
          FROM Acrc5001 Med
         WHERE Med.situacao_documento = '*' AND Med.codigo_cliente = R.codigo_cliente),
       R.situacao_documento
  FROM Acrc5001 R)", {"Acrc5001"}, "CriarViewMediaAtraso"};

// AVG skips rows whose data_pgto is null, so the subqueries need no test for it: delays of 2, 4
// and null days give 3, and a title due on the 10th is forecast for the 13th. Payments before the
// due date count as negative delays. A supplier with no paid title gets null in both iMedia and
// dPrevisao.
const ViewDef V_CXPAGMEDATRASO{"v_CXPagMedAtraso", R"(
CREATE VIEW v_CXPagMedAtraso (rValor, sDocumento, sFornecedor, dvcto, dPrevisao, iMedia, sSituacao) AS
SELECT P.valor_Dcto, P.numero_documento, P.codigo_fornecedor, P.data_vcto,
       P.data_vcto + (SELECT CAST(AVG(Med.data_pgto - Med.data_vcto) AS INTEGER)
                        FROM Acpc6001 Med
                       WHERE Med.Situacao = '*' AND Med.codigo_Fornecedor = P.codigo_fornecedor),
       (SELECT CAST(AVG(Med.data_pgto - Med.data_vcto) AS INTEGER)
          FROM Acpc6001 Med
         WHERE Med.Situacao = '*' AND Med.codigo_Fornecedor = P.codigo_fornecedor),
       P.situacao
  FROM Acpc6001 P)", {"Acpc6001"}, "CriarViewMediaAtraso"};

void CriarTabelaACXC90MP(Esquema& e) { e.Criar(ACXC90MP); }
void CriarTabelaACXC90HS(Esquema& e) { e.Criar(ACXC90HS); }
void CriarViewFluxoMensal(Esquema& e) { e.Criar(V_CXMENSAL); }

// Both view definitions carry this function's name as their last field, so rename them together.
// Neither view reads the other, so their order is free.
void CriarViewMediaAtraso(Esquema& e)
{
    e.Criar(V_CXRECMEDATRASO);
    e.Criar(V_CXPAGMEDATRASO);
}

} // namespace schema
