#include "grades.h"
#include "texto_gerado.h"
#include "schema/Esquema.h"
#include <QString>
#include <QStringList>

namespace schema {

const TableDef ACEC11PXGR{"ACEC11PXGR", Grants::PublicSysdbaSystemuser, {
    {"PXGRCODIGO", "INTEGER NOT NULL", "PK - Identificador do registro"},
    {"GRCODIGO",   "VARCHAR(3) NOT NULL", "FK ACEC1201 - Cadastro da Grupo"},
    {"PXCODIGO",   "INTEGER NOT NULL", "FK ACEC11PX - Cadastro de Faixas de Preço"},
    {"PXGRFATOR",  "DOUBLE PRECISION", "Fator"},
}, Form::Full, TestColumn{"PXGRCODIGO"}, PrimaryKey{"PXGRCODIGO"},
   Indexes{{{"IDX_ACEC11PXGR_GRCODIGO", "GRCODIGO"}, {"IDX_ACEC11PXGR_PXCODIGO", "PXCODIGO"}}},
   StampTrigger::Yes};

const TableDef AUGC11CAR{"AUGC11CAR", Grants::PublicSysdbaSystemuser, {
    {"CARCODIGO",    "INTEGER NOT NULL", "PK - Identificador do registro"},
    {"CARDESCRICAO", "VARCHAR(100)", "Descrição das Caracteristicas"},
    {"CARTIPO",      "VARCHAR(10)", "Tipo da categoria ex:Cor;Tamanho;Espessura"},
}, Form::Full, TestColumn{"CARCODIGO"}, PrimaryKey{"CARCODIGO"}, StampTrigger::Yes,
   Description{"Tabela Armazena as caracteristicas que um produto pode ter."}};

const TableDef AUGC11CT{"AUGC11CT", Grants::PublicSysdbaSystemuser, {
    {"TPCODIGO",    "INTEGER NOT NULL", "PK - Identificador do registro"},
    {"TPDESCRICAO", "VARCHAR(100)", "Descrição do tipo ex:Cor;Tamanho;Espessura"},
}, Form::Full, TestColumn{"TPCODIGO"}, PrimaryKey{"TPCODIGO"}, StampTrigger::Yes,
   Description{"Tabela Armazena as caracteristicas que um produto pode ter."}};

const TableDef ACEC11CP{"ACEC11CP", Grants::PublicSysdbaSystemuser, {
    {"CPCODIGO",    "INTEGER NOT NULL", "PK - Identificador do registro"},
    {"PRCODIGO",    "VARCHAR(11)", "FK - ACEC1101 - Cadastro de Produto"},
    {"CARCODIGO",   "INTEGER", "FK - AUGC11CAR - Cadastro de Caracteristicas"},
    {"CPNIVEL",     "INTEGER", "Nivel da ramificação"},
    {"CPCODIGOPAI", "INTEGER", "FK - ACEC11CP - Cadastro da arvore de carcteristica - aponta para o nivel anterior"},
    {"CPINATIVO",   "VARCHAR(1)", "Ramificação Ativa ou Inativa (S ou N)"},
}, Form::Full, TestColumn{"CPCODIGO"}, PrimaryKey{"CPCODIGO"},
   Indexes{{{"IDX_ACEC11CP_PRCODIGO", "PRCODIGO"}, {"IDX_ACEC11CP_CARCODIGO", "CARCODIGO"},
            {"IDX_ACEC11CP_CPCODIGOPAI", "CPCODIGOPAI"}}},
   StampTrigger::Yes, Description{"Tabela Armazena a Arvore de caracteristicas de um produto."}};

static const char* const descricaoGrade =
    "Tabela para armazenamento do pre cadastro da grade (tipos de grade existentes para importancao n cadastro do produto)";

const TableDef AUGC11GR{"AUGC11GR", Grants::PublicSysdbaSystemuser, {
    {"GRCODIGO",    "INTEGER NOT NULL", "Chave primaria"},
    {"GRSIGLA",     "VARCHAR(10)", "Sigla para identificacao da grade"},
    {"GRDESCRICAO", "VARCHAR(70)", "Descricao"},
    {"GRATIVO",     "VARCHAR(1)", "Se grade está ativa ou não"},
    {"TPCODIGO",    "INTEGER", "FK AUGC11CT - codigo do tipo de caracteristica"},
}, Form::Full, TestColumn{"GRCODIGO"}, PrimaryKey{"GRCODIGO"},
   Indexes{{{"IDX_AUGC11GR_TPCODIGO", "TPCODIGO"}}}, Description{descricaoGrade}};

const TableDef AUGC11GRIT{"AUGC11GRIT", Grants::PublicSysdbaSystemuser, {
    {"GRITCODIGO", "INTEGER NOT NULL", "Chave primaria"},
    {"GRCODIGO",   "INTEGER", "FK AUGC11GR - codigo da grade"},
    {"CARCODIGO",  "INTEGER", "FK AUGC11CAR - codigo da caracteristicas"},
    {"GRITATIVO",  "VARCHAR(1)", "Se Caracteristica está ativa ou não"},
}, Form::Full, TestColumn{"GRITCODIGO"}, PrimaryKey{"GRITCODIGO"},
   Indexes{{{"IDX_AUGC11GRIT_CARCODIGO", "CARCODIGO"}, {"IDX_AUGC11GRIT_GRCODIGO", "GRCODIGO"}}},
   Description{descricaoGrade}};

const TableDef ACEC12SG{"ACEC12SG", Grants::PublicSysdbaSystemuser, {
    {"SGCODIGO", "INTEGER NOT NULL", "Chave primaria"},
    {"GRCODIGO", "VARCHAR(3)", "FK ACEC1201 - codigo do grupo"},
    {"SGNUMERO", "VARCHAR(20)", "Numero do subgrupo"},
    {"SGATIVO",  "VARCHAR(1)", "Se subgrupo está ativo ou não"},
}, Form::Full, TestColumn{"SGCODIGO"}, PrimaryKey{"SGCODIGO"}, Indexes{{{"IDX_ACEC12SG_GRCODIGO", "GRCODIGO"}}}};

const TableDef ACEC11PE{"ACEC11PE", Grants::PublicSysdbaSystemuser, {
    {"PECODIGO",        "INTEGER NOT NULL", "Chave primaria"},
    {"PEUSERNAME",      "VARCHAR(50)"},
    {"PEPRCODIGO",      "VARCHAR(11)", "FK ACEC1101 - Cadastro Produto"},
    {"PEDESCRICAO",     "VARCHAR(40)", "Descricao do produto"},
    {"PEDESCRICAOCOM",  "VARCHAR(100)", "Descricao comercial do produto"},
    {"PEOCCODIGO",      "INTEGER", "FK ACOC8001 - codigo da compra"},
    {"PEOPCODIGO",      "INTEGER", "FK AGPC10OP-AGPC10OPIT-AGPC10OPCM - codigo da producao"},
    {"PEOPITSEQUENCIA", "INTEGER", "FK AGPC10OPIT-AGPC10OPCM - Sequencia do item da producao"},
    {"PECMSEQUENCIA",   "INTEGER", "FK AGPC10OPIT-AGPC10OPCM - Sequencia do item da producao"},
    {"PEAOCODIGO",      "INTEGER", "FK AATC01AO - codigo da ordem de servico"},
    {"PENUMERO_PEDIDO", "VARCHAR(20)"},
    {"PEDATA",          "{TIMESTAMP}", "Data referente as compras, serviços, producao"},
    {"PETIPO_MOVIMENTO", "VARCHAR(1)", "0 = estoque inicial +=entrada -=sáida"},
    {"PETIPODOCUMENTO", "VARCHAR(100)", "Tipo do Documento por extenso"},
    {"PEORDEM",         "INTEGER", "Ordenacao"},
    {"PEQUANTIDADE",    "FLOAT", "Quantidade referente ao estoque, entrada ou saida"},
}, Form::Full, TestColumn{"PECODIGO"}, PrimaryKey{"PECODIGO", "PK_PECODIGO"},
   Generator{"GEN_ACEC11PE_ID", "ACEC11PE_PK"},
   Description{"Tabela para armazenamento temporario para geracao de projecao do estoque"}};

// The projection of the current user: the stock now, then what open purchase and production orders bring
// in and what production consumes. Descriptions are cut to the widths of the work table.
const ProcedureDef SPACEC11PE_INSERE{"SPACEC11PE_INSERE", nullptr, R"(
CREATE OR ALTER PROCEDURE SPACEC11PE_INSERE (PRCODIGO VARCHAR(11))
AS
BEGIN
  DELETE FROM ACEC11PE WHERE PEUSERNAME = CURRENT_USER;
  INSERT INTO ACEC11PE (PEUSERNAME, PEPRCODIGO, PEDESCRICAO, PEDESCRICAOCOM, PEOCCODIGO, PEOPCODIGO,
                        PEOPITSEQUENCIA, PECMSEQUENCIA, PEAOCODIGO, PEDATA, PETIPO_MOVIMENTO, PETIPODOCUMENTO,
                        PEORDEM, PEQUANTIDADE)
  SELECT CURRENT_USER, P.CODIGO, SUBSTRING(P.DESCRICAO FROM 1 FOR 40),
         SUBSTRING(P.PRDESCRICAOCOMERCIAL FROM 1 FOR 100), 0, 0, 0, 0, 0, CAST('NOW' AS TIMESTAMP) - 1, '0',
         'Estoque Atual', 0, COALESCE(P.ESTOQUE, 0) - COALESCE(P.QTDE_PRODUCAO, 0)
    FROM ACEC1101 P WHERE P.CODIGO = :PRCODIGO;
  INSERT INTO ACEC11PE (PEUSERNAME, PEPRCODIGO, PEDESCRICAO, PEDESCRICAOCOM, PEOCCODIGO, PEOPCODIGO,
                        PEOPITSEQUENCIA, PECMSEQUENCIA, PEAOCODIGO, PEDATA, PETIPO_MOVIMENTO, PETIPODOCUMENTO,
                        PEORDEM, PEQUANTIDADE)
  SELECT CURRENT_USER, I.CODIGO, '', '', C.NUMERO_PEDIDO, 0, 0, 0, 0, C.DATA_ENTREGA, '+',
         'Ordem de Compra:' || C.NUMERO_PEDIDO, 1, COALESCE(I.QUANTIDADE, 0) - COALESCE(I.QUANTIDADE_RECEBIDA, 0)
    FROM ACOC8001 C JOIN ACOC80IT I ON I.NUMERO_PEDIDO = C.NUMERO_PEDIDO
   WHERE I.CODIGO = :PRCODIGO AND (I.OCITBAIXADO = 'O' OR I.OCITBAIXADO IS NULL)
     AND COALESCE(I.OCITBAIXA, 'N') <> 'S';
  INSERT INTO ACEC11PE (PEUSERNAME, PEPRCODIGO, PEDESCRICAO, PEDESCRICAOCOM, PEOCCODIGO, PEOPCODIGO,
                        PEOPITSEQUENCIA, PECMSEQUENCIA, PEAOCODIGO, PEDATA, PETIPO_MOVIMENTO, PETIPODOCUMENTO,
                        PEORDEM, PEQUANTIDADE)
  SELECT CURRENT_USER, I.PRCODIGO, '', '', 0, O.OPCODIGO, I.OPITSEQUENCIA, 0, 0, O.OPDATAPRODUCAO, '+',
         'Ordem de Producao:' || O.OPCODIGO, 1,
         COALESCE(I.OPITQUANTIDADE, 0) - COALESCE(I.OPITQUANTIDADEPRODUZIDATOTAL, 0)
    FROM AGPC10OP O JOIN AGPC10OPIT I ON I.OPCODIGO = O.OPCODIGO
   WHERE I.PRCODIGO = :PRCODIGO;
  INSERT INTO ACEC11PE (PEUSERNAME, PEPRCODIGO, PEDESCRICAO, PEDESCRICAOCOM, PEOCCODIGO, PEOPCODIGO,
                        PEOPITSEQUENCIA, PECMSEQUENCIA, PEAOCODIGO, PEDATA, PETIPO_MOVIMENTO, PETIPODOCUMENTO,
                        PEORDEM, PEQUANTIDADE)
  SELECT CURRENT_USER, M.PRCODIGO, '', '', 0, O.OPCODIGO, M.OPITSEQUENCIA, M.CMSEQUENCIA, 0, O.OPDATAPRODUCAO, '-',
         'Ordem de Producao:' || O.OPCODIGO, 1, COALESCE(M.OPCMQUANTIDADE, 0)
    FROM AGPC10OP O JOIN AGPC10OPCM M ON M.OPCODIGO = O.OPCODIGO
   WHERE M.CMCODIGO = :PRCODIGO;
  SUSPEND;
END)",
    ObjectGrants{{"GRANT EXECUTE ON PROCEDURE SPACEC11PE_INSERE TO SYSDBA",
                  "GRANT EXECUTE ON PROCEDURE SPACEC11PE_INSERE TO PUBLIC",
                  "GRANT EXECUTE ON PROCEDURE SPACEC11PE_INSERE TO SYSTEMUSER"}},
    Creator{"CriarSTPACEC11PE_INSERE"}};

namespace {

// The company's grid mode: the setting of its first branch by code, so that every station and every
// trigger reads the same row.
const char* const MODO_GRADE =
    "  GRADE = NULL;\n"
    "  SELECT FIRST 1 PRGRADE FROM EA ORDER BY CODIGO INTO :GRADE;\n"
    "  IF (COALESCE(GRADE, '') <> 'M') THEN EXIT;\n";

const char* const COLUNAS_PRODUTO[] = {
    "DESCRICAO", "COMPLEMENTO_DESC", "GRUPO", "COD_EMB_COLECAO", "COM_FAB_S_FS", "UNIDADE_MEDIDA", "LOCALIZACAO",
    "PRCODIGOALTERNATIVO", "COMISSAO", "PRINTEGRAPDV", "PRCESTA", "PRLOCAL", "META_VENDAS_MES", "COD_CURVA_ABC",
    "FRETE_FORNECEDOR", "LISTA_PRECO", "COD_LISTA_PRECO", "QTDE_EMBALAGEM", "PRINVENTARIO", "PRMULTIPLAVENDA",
    "PRMULTIPLACOMPRA", "FOFABRICANTE", "PRMAILFABRICANTE", "PRSITEFABRICANTE", "PNCODIGO", "PRVALIDADE",
    "PRQUANTIDADEREFERENTE", "PRVCTOINDETERMINADO", "GRCODIGOSUBGRUPO", "PRMAXIMOPORCLIENTE", "PRCLASSERISCO",
    "LBCODIGO", "PRFCI", "PRCODIGOANP", "PRGARANTIA", "PRGERANS", "PRNSTIPOCONTROL", "PRCOAUTOR", "PRPESADO",
    "MGCODIGO", "PRTIPOCONTROLE", "PRULTIMAEMBALAGEM", "PRNUMEROONU", "PRESPECIE", "XCCODIGO",
    "PRFATORPONTUCAOTROCA", "COD_FORNECEDOR", "PRORIGEMFISCAL", "CLASSIFICACAO_FISCAL", "TIPO_SUB_TRIB",
    "PRICMSENTRADA", "PRIPIENTRADA", "PRIPIVALORSELO", "PRISSQNENTRADA", "PREXPORTACAO", "PRCODTRIBSERVICO",
    "PRIMUNE", "PRNFECLISTSERV", "OFCODIGO", "PRCEST", "AUX2", "PERCENTUAL_ICMS", "ICMS_PARA_REDUCAO", "AIQ_IPI",
    "SERV_ISSQN", "PRIMPORTACAO", "OFCODIGOENTRADA", "PRICMSCUPOMFISCAL", "ENCODIGO"};

const char* const COLUNAS_COMPOSICAO[] = {
    "CMVALOR", "CMQUANTIDADE", "CMPESO", "CMCALCULO", "CMTOTAL", "CMCODIGOALTERNATIVO", "CMOBSERVACAO",
    "CMQUANTIDADEMATRIZ", "CMGENERICO", "CMVALORCMV", "CMTOTALCMV", "CMMEDIDAINF2", "CMMEDIDAINF1", "CFCODIGO",
    "CMACUMULADO", "CFCODIGOPESO", "CFCODIGOQUANTIDADE", "CMQUANTIDADEIMPRESSA", "CMMEDIDAINF3", "CFCODIGOVALOR",
    "LECODIGO", "CMNUMEROSERIE", "CMPLAQUANTIDADELIN", "CMPLAQUANTIDADECOL", "CMPLACODIGOLIN", "CMPLACODIGOCOL",
    "PRNUMEROSERIE", "CMCOMPFIXO", "CMPERCPERDA", "CMORDENACAO", "CMPERCQUANT", "CCCODIGO"};

const char* const COLUNAS_FASE[] = {
    "CCCODIGO", "FSTIPO", "FSTEMPOAQUECIMENTO", "FSTEMPOINDIVIDUAL", "FSTEMPOPRODUCAO", "FSQUANTIDADE", "FSCUSTO",
    "FSOBSERVACAO", "EVCODIGO", "FSCUSTOHOMEM", "FSHORAHOMEM"};

template <size_t N>
QString Atribuicoes(const char* const (&colunas)[N])
{
    QStringList a;
    for (const char* c : colunas)
        a << QString("%1 = NEW.%1").arg(c);
    return a.join(", ");
}

template <size_t N>
QStringList Lista(const char* const (&colunas)[N], const QString& prefixo = {})
{
    QStringList l;
    for (const char* c : colunas)
        l << prefixo + c;
    return l;
}

// The update of a child fires this trigger for the child in its turn, so grandchildren follow; a node that
// names the product itself is passed over, so that a product never copies onto itself.
QString TextoProduto()
{
    return QString(R"(
CREATE OR ALTER TRIGGER TR_ACEC11CP_CARACT_1 FOR ACEC1101 ACTIVE BEFORE UPDATE POSITION 0
AS
DECLARE VARIABLE GRADE VARCHAR(1);
BEGIN
  /*TR_VERSAO:1.02*/
%1  UPDATE ACEC1101 SET %2
   WHERE CODIGO IN (SELECT DISTINCT C.PRCODIGONOVO FROM ACEC11CP C
                     WHERE C.PRCODIGO = NEW.CODIGO AND C.PRCODIGONOVO <> NEW.CODIGO);
END)").arg(MODO_GRADE, Atribuicoes(COLUNAS_PRODUTO));
}

// A line of the parent is copied to every child made from it (numbered after the child's last line), and
// its copies follow its changes and its deletion; the copies fire the trigger in their turn, down the tree.
template <size_t N>
QString TextoCopia(const char* nome, const char* tabela, const char* sequencia, const char* referencia,
                   const char* marca, const char* const (&colunas)[N], const char* extra)
{
    const QString inseridas = QString("PRCODIGO, %1, %2%3, PRCODIGOREFERENTE, %4")
                                  .arg(sequencia, extra[0] ? QString(extra) + ", " : QString(),
                                       Lista(colunas).join(", "), referencia);
    const QString valores = QString(":FILHO, :SEQ, %1%2, NEW.PRCODIGO, NEW.%3")
                                .arg(extra[0] ? "NEW." + QString(extra) + ", " : QString(),
                                     Lista(colunas, "NEW.").join(", "), sequencia);
    return QString(R"(
CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE GRADE VARCHAR(1);
DECLARE VARIABLE FILHO VARCHAR(11);
DECLARE VARIABLE SEQ INTEGER;
BEGIN
  --%3
%4  IF (INSERTING) THEN
  BEGIN
    FOR SELECT DISTINCT C.PRCODIGONOVO FROM ACEC11CP C
         WHERE ((C.PRCODIGO = NEW.PRCODIGO AND COALESCE(C.PRCODIGOPAI, '') = '') OR C.PRCODIGOPAI = NEW.PRCODIGO)
           AND C.PRCODIGONOVO <> '' AND C.PRCODIGONOVO <> NEW.PRCODIGO
          INTO :FILHO DO
    BEGIN
      SEQ = NULL;
      SELECT MAX(%5) FROM %2 WHERE PRCODIGO = :FILHO INTO :SEQ;
      SEQ = COALESCE(SEQ, 0) + 1;
      INSERT INTO %2 (%6) VALUES (%7);
    END
  END
  ELSE IF (UPDATING) THEN
    UPDATE %2 SET %8 WHERE PRCODIGOREFERENTE = NEW.PRCODIGO AND %9 = NEW.%5;
  ELSE
    DELETE FROM %2 WHERE PRCODIGOREFERENTE = OLD.PRCODIGO AND %9 = OLD.%5;
END)")
        .arg(nome, tabela, marca, MODO_GRADE, sequencia, inseridas, valores, Atribuicoes(colunas))
        .arg(referencia);
}

} // namespace

const TriggerDef TR_ACEC11CP_CARACT_1{"TR_ACEC11CP_CARACT_1", "ACEC1101", "TR_VERSAO:1.02",
    TextoGerado(TextoProduto()), Creator{"AtualizaTriggerTR_ACEC11CP_CARACT_1"}};

const TriggerDef TR_AGPC03CM_CARACT1{"TR_AGPC03CM_CARACT1", "AGPC03CM", "TR_VERSAO:2.04",
    TextoGerado(TextoCopia("TR_AGPC03CM_CARACT1", "AGPC03CM", "CMSEQUENCIA", "CMSEQUENCIAREFERENTE", "TR_VERSAO:2.04",
                           COLUNAS_COMPOSICAO, "CMCODIGO")),
    Creator{"AtualizaTriggerTR_AGPC03CM_CARACT1"}};

const TriggerDef TR_AGPC02FS_CARACT_1{"TR_AGPC02FS_CARACT_1", "AGPC02FS", "TR_VERSAO:2.01",
    TextoGerado(TextoCopia("TR_AGPC02FS_CARACT_1", "AGPC02FS", "FSSEQUENCIA", "FSSEQUENCIAREFERENTE", "TR_VERSAO:2.01",
                           COLUNAS_FASE, "")),
    Creator{"AtualizaTriggerTR_AGPC02FS_CARACT_1"}};

void CriarTabelaACEC11PXGR(Esquema& e) { e.Criar(ACEC11PXGR); }
void CriarTabelaAUGC11CAR(Esquema& e) { e.Criar(AUGC11CAR); }
void CriarTabelaAUGC11CT(Esquema& e) { e.Criar(AUGC11CT); }
void CriarTabelaACEC11CP(Esquema& e) { e.Criar(ACEC11CP); }
void CriarTabelaAUGC11GR(Esquema& e) { e.Criar(AUGC11GR); }
void CriarTabelaAUGC11GRIT(Esquema& e) { e.Criar(AUGC11GRIT); }
void CriarTabelaACEC12SG(Esquema& e) { e.Criar(ACEC12SG); }

void CriarTabelaACEC11PE(Esquema& e)
{
    if (e.VerificaExistenciaTabelaCampo("ACEC11PE", "PECODIGO"))
        return;
    e.Criar(ACEC11PE);
    CriarSTPACEC11PE_INSERE(e);
}

void CriarSTPACEC11PE_INSERE(Esquema& e) { e.Criar(SPACEC11PE_INSERE); }

void AtualizaTriggerTR_ACEC11CP_CARACT_1(Esquema& e)
{
    e.Criar(TR_ACEC11CP_CARACT_1);
    e.CommitRetaining();
}
void AtualizaTriggerTR_AGPC03CM_CARACT1(Esquema& e)
{
    e.Criar(TR_AGPC03CM_CARACT1);
    e.CommitRetaining();
}
void AtualizaTriggerTR_AGPC02FS_CARACT_1(Esquema& e)
{
    e.Criar(TR_AGPC02FS_CARACT_1);
    e.CommitRetaining();
}

} // namespace schema
