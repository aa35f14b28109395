#include "historicos.h"
#include "texto_gerado.h"
#include "schema/Esquema.h"
#include <initializer_list>
#include <QString>

namespace schema {

const TableDef ACEC11HP{"ACEC11HP", Grants::PublicSysdbaSystemuser, {
    {"HPCODIGO",        "INTEGER NOT NULL", "Identificador do Registro"},
    {"PRCODIGO",        "VARCHAR(11)",      "FK ACEC1101 = Cadastro do Produto"},
    {"LECODIGO",        "VARCHAR(3)",       "FK ACEC1401 = Cadastro de Local de Estoque"},
    {"HPID",            "INTEGER",          "Origem do registro: 1=ACEC1101; 2=ACEC1401"},
    {"HPCAMPO",         "VARCHAR(50)",      "Campo alterado"},
    {"HPUSUARIO",       "VARCHAR(50)",      "Usuario que fez a alteracao"},
    {"HPDATA",          "{TIMESTAMP}",      "Data da alteracao"},
    {"HPVALORANTERIOR", "DOUBLE PRECISION", "Valor Anterior"},
    {"HPVALORNOVO",     "DOUBLE PRECISION", "Valor Novo"},
}, Form::Full, TestColumn{"HPCODIGO"}, PrimaryKey{"HPCODIGO"},
   Generator{"GEN_ACEC11HP_ID", "acec11hp_bi", Generator::WhenNull, nullptr, false},
   Indexes{{{"IDX_ACEC11HP_PRCODIGO", "PRCODIGO"}, {"IDX_ACEC11HP_LECODIGO", "LECODIGO"},
            {"IDX_ACEC11HP_HPDATA", "HPDATA"}}},
   StampTrigger::Yes, Description{"Tabela para registrar histórico de mudança de preços dos produtos"},
   Creator{"CriarTabelaACECE11HP"}};

const TableDef AATC01ASHS{"AATC01ASHS", Grants::PublicSysdbaSystemuser, {
    {"HSCODIGO",         "INTEGER NOT NULL", "Identificador do Registro"},
    {"HSID",             "INTEGER NOT NULL", "FK 01=Pedido de venas, 02 Orden de serviço"},
    {"ASCODIGOANTERIOR", "INTEGER",          "AATC01AS  Codigo de cadastro de situações"},
    {"ASCODIGONOVO",     "INTEGER NOT NULL", "FK AATC01AS  Codigo de cadastro de situações"},
    {"NUMERO_PEDIDO",    "VARCHAR(20)",      "vinculo de Numero de pedido"},
    {"OSCODIGO",         "INTEGER",          "vinculo de ordem de serviço"},
    {"DATASITUACAO",     "{TIMESTAMP}",      "Data da modificação da situação"},
    {"USUARIO",          "VARCHAR(50)",      "Usuario que modificou"},
}, Form::Full, TestColumn{"HSCODIGO"}, PrimaryKey{"HSCODIGO"},
   Generator{"GEN_AATC01ASHS_ID", "AATC01ASHS_BI"},
   Indexes{{{"IDX_AATC01ASHS_ASCODIGOANTERIOR", "ASCODIGOANTERIOR"},
            {"IDX_AATC01ASHS_ASCODIGONOVO", "ASCODIGONOVO"},
            {"IDX_AATC01ASHS_NUMERO_PEDIDO", "NUMERO_PEDIDO"}}},
   StampTrigger::Yes,
   Description{"Tabela para registrar o histórico de mudanças de situação dos pedidos de venda e das ordens de serviço"},
   Creator{"CriarTabelaAATC01ASHS"}};

namespace {

// One history row per tracked column that an insert or delete touches or an update changes.
const char* TextoHistoricoPreco(const char* nome, const char* tabela, const char* marca, int id,
                                const char* produto, const char* local, std::initializer_list<const char*> campos)
{
    QString corpo;
    for (const char* c : campos)
        corpo += QString(R"(
  IF (INSERTING OR DELETING OR COALESCE(NEW.%1, 0) <> COALESCE(OLD.%1, 0)) THEN
  BEGIN
    IF (INSERTING) THEN BEGIN PR = NEW.%2; LE = %3; ANTERIOR = 0; NOVO = NEW.%1; OPERACAO = 'I'; END
    ELSE IF (UPDATING) THEN BEGIN PR = NEW.%2; LE = %3; ANTERIOR = OLD.%1; NOVO = NEW.%1; OPERACAO = 'U'; END
    ELSE BEGIN PR = OLD.%2; LE = %4; ANTERIOR = OLD.%1; NOVO = 0; OPERACAO = 'D'; END
    INSERT INTO ACEC11HP (PRCODIGO, LECODIGO, HPID, HPCAMPO, HPUSUARIO, HPDATA, HPVALORANTERIOR, HPVALORNOVO,
                          HPOPERACAO)
    VALUES (:PR, :LE, %5, '%1', CURRENT_USER, CAST('NOW' AS TIMESTAMP), :ANTERIOR, :NOVO, :OPERACAO);
  END)")
                     .arg(c, produto, local ? QString("NEW.") + local : QString("NULL"),
                          local ? QString("OLD.") + local : QString("NULL"))
                     .arg(id);
    return TextoGerado(QString(R"(
CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION %3
AS
DECLARE VARIABLE PR VARCHAR(11);
DECLARE VARIABLE LE VARCHAR(3);
DECLARE VARIABLE ANTERIOR DOUBLE PRECISION;
DECLARE VARIABLE NOVO DOUBLE PRECISION;
DECLARE VARIABLE OPERACAO VARCHAR(1);
BEGIN
  /*%4 controle de mudancas de precificacao do cadastro do produto*/%5
END)")
                           .arg(nome, tabela, QString::number(local ? 0 : 10), marca, corpo));
}

} // namespace

const TriggerDef TR_ACEC1101_HP{"TR_ACEC1101_HP", "ACEC1101", "VERSAO_TR:1.01",
    TextoHistoricoPreco("TR_ACEC1101_HP", "ACEC1101", "VERSAO_TR:1.01", 1, "CODIGO", nullptr,
                        {"PRCUSTOMEDIO", "PCO_VENDA", "PCO_CUSTO", "PRCMV", "PRPRECOEQUILIBRIO"}),
    Creator{"CriarTriggerTR_ACEC1101_HP"}};

const TriggerDef TR_ACEC11PO_HP{"TR_ACEC11PO_HP", "ACEC11PO", "VERSAO_TR:1.00",
    TextoHistoricoPreco("TR_ACEC11PO_HP", "ACEC11PO", "VERSAO_TR:1.00", 2, "PRCODIGO", "LECODIGO",
                        {"POPRECOCUSTO", "POPRECOVENDA", "POPRECOMEDIO"}),
    Creator{"CriarTriggerTR_ACEC11PO_HP"}};

const TriggerDef TR_AVEC8501_SH{"TR_AVEC8501_SH", "AVEC8501", "TR_VERSAO:1.01", R"(
CREATE OR ALTER TRIGGER TR_AVEC8501_SH FOR AVEC8501 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  /* TR_VERSAO:1.01 Salva o historico de mudancas da situacao*/
  IF (INSERTING) THEN
    INSERT INTO AATC01ASHS (HSID, ASCODIGOANTERIOR, ASCODIGONOVO, NUMERO_PEDIDO, DATASITUACAO, USUARIO)
    VALUES (1, 0, COALESCE(NEW.ASCODIGO, 0), NEW.NUMERO_PEDIDO, CAST('NOW' AS TIMESTAMP), CURRENT_USER);
  ELSE IF (DELETING) THEN
    DELETE FROM AATC01ASHS WHERE NUMERO_PEDIDO = OLD.NUMERO_PEDIDO;
  ELSE IF (COALESCE(OLD.ASCODIGO, 0) <> COALESCE(NEW.ASCODIGO, 0)) THEN
    INSERT INTO AATC01ASHS (HSID, ASCODIGOANTERIOR, ASCODIGONOVO, NUMERO_PEDIDO, DATASITUACAO, USUARIO)
    VALUES (1, COALESCE(OLD.ASCODIGO, 0), COALESCE(NEW.ASCODIGO, 0), NEW.NUMERO_PEDIDO, CAST('NOW' AS TIMESTAMP),
            CURRENT_USER);
END)", Creator{"CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO"}};

void CriarTabelaACECE11HP(Esquema& e) { e.Criar(ACEC11HP); }
void CriarTabelaAATC01ASHS(Esquema& e) { e.Criar(AATC01ASHS); }
void CriarTriggerTR_ACEC1101_HP(Esquema& e) { e.Criar(TR_ACEC1101_HP); }
void CriarTriggerTR_ACEC11PO_HP(Esquema& e) { e.Criar(TR_ACEC11PO_HP); }
void CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO(Esquema& e) { e.Criar(TR_AVEC8501_SH); }

} // namespace schema
