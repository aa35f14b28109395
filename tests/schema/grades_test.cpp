// Characteristics and grids: child products, compositions and phases that follow their parent in grid mode,
// and the stock projection of one product per user.
#include "BancoEsquema.h"
#include "schema/catalogue/grades.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Installs the characteristics and grid tables and their triggers, then checks that rows written
// for a parent product reach its descendants and that one user's stock projection is built right.
// SetUp makes the tables first, the two extra tree columns next and the triggers last, since the
// installs build on each other. Tests of the tree call Arvore for the products and Grade to turn
// grid mode on or off; after that plain SQL does the work and the triggers answer it. Results are
// read back as one joined text, so a missing, extra or misnumbered row shows in the comparison.
class Grades : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        // The braced list holds plain function pointers, so a routine can join it only if its
        // signature matches the others exactly.
        for (auto criador : {CriarTabelaACEC11PXGR, CriarTabelaAUGC11CAR, CriarTabelaAUGC11CT, CriarTabelaACEC11CP,
                             CriarTabelaAUGC11GR, CriarTabelaAUGC11GRIT, CriarTabelaACEC12SG, CriarTabelaACEC11PE})
            criador(e());
        // what the 2017 step adds to the tree before it installs the triggers
        e().CriarCampoTabela("ACEC11CP", "PRCODIGONOVO VARCHAR(11)", "Código do produto criado para este grupo");
        e().CriarCampoTabela("ACEC11CP", "PRCODIGOPAI VARCHAR(11)", "Código do produto pai");
        // The catalogue snapshot is renewed here, after the tables and columns were added, so the
        // trigger routines work from the schema as it now stands.
        Novo();
        AtualizaTriggerTR_ACEC11CP_CARACT_1(e());
        AtualizaTriggerTR_AGPC03CM_CARACT1(e());
        AtualizaTriggerTR_AGPC02FS_CARACT_1(e());
        // A row in ARQLOGEXCEPT counts as a failed install. The assertion is fatal, so the test
        // body does not run on a half-made schema.
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
    }
    // Parent P with children C1 and C2; G is made from C1.
    void Arvore()
    {
        // The first two statements work whether or not the branch rows exist. X has no link in the
        // tree and must stay untouched; link 4 has an empty child code and must yield no copy.
        for (const char* sql : {
                 "update or insert into EA (CODIGO, PRGRADE) values ('01', 'M')",
                 "update or insert into EA (CODIGO, PRGRADE) values ('02', 'N')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P', 'Camisa')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('C1', 'Camisa azul')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('C2', 'Camisa verde')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('G', 'Camisa azul P')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('X', 'Outro')",
                 "insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (1, 'P', 'C1')",
                 "insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (2, 'P', 'C2')",
                 "insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (3, 'C1', 'G')",
                 "insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (4, 'P', '')"})
            copia->Exec(sql);
    }
    // Changes branch '01' alone; '02' stays at 'N'. The mode acts on later statements: rows
    // written under 'N' are not copied when it returns to 'M'.
    void Grade(const char* modo) { copia->Exec(QString("update EA set PRGRADE = '%1' where CODIGO = '01'").arg(modo)); }
    QString Composicoes()
    {
        // A '-' in the last column marks a line entered directly, while a copy carries the code of
        // the product it was copied from. The ordering keeps the joined text stable.
        return Linhas("select PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, coalesce(PRCODIGOREFERENTE, '-')"
                      " from AGPC03CM order by PRCODIGO, CMSEQUENCIA");
    }
};

TEST_P(Grades, TabelasEProcedimentoUmaVezSo)
{
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'PK_PECODIGO'"), 1);
    EXPECT_TRUE(e().ExisteTrigger("ACEC11PE_PK", "ACEC11PE"));
    EXPECT_TRUE(e().ExisteTrigger("TR_ACEC11CP_REGINSUP", "ACEC11CP"));
    EXPECT_TRUE(e().ExisteTrigger("TR_AUGC11GR_REGINSUP", "AUGC11GR"));    // the 2017 step adds that one
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'ACEC11CP'"),
              "Tabela Armazena a Arvore de caracteristicas de um produto");
    // 'X' is the execute right: one grant for each of the three names, so a repeated grant would
    // also break the count.
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'SPACEC11PE_INSERE'"
                      " and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER') and rdb$privilege = 'X'"), 3);
    // Taken before the second run, to prove that repeating all twelve routines leaves the
    // catalogue identical.
    const QStringList uma = Metadados();
    Novo();
    for (auto criador : {CriarTabelaACEC11PXGR, CriarTabelaAUGC11CAR, CriarTabelaAUGC11CT, CriarTabelaACEC11CP,
                         CriarTabelaAUGC11GR, CriarTabelaAUGC11GRIT, CriarTabelaACEC12SG, CriarTabelaACEC11PE,
                         CriarSTPACEC11PE_INSERE, AtualizaTriggerTR_ACEC11CP_CARACT_1,
                         AtualizaTriggerTR_AGPC03CM_CARACT1, AtualizaTriggerTR_AGPC02FS_CARACT_1})
        criador(e());
    EXPECT_EQ(Metadados(), uma);
}

TEST_P(Grades, FilhosSeguemOProdutoPai)
{
    Arvore();
    copia->Exec("update ACEC1101 set DESCRICAO = 'Polo', PRFCI = 'F1', COMISSAO = 3 where CODIGO = 'P'");
    // P reaches C1 and C2 directly and G through C1, so the trigger has to cascade over two
    // levels.
    EXPECT_EQ(Linhas("select CODIGO, DESCRICAO, coalesce(PRFCI, '-') from ACEC1101 order by CODIGO"),
              "C1 Polo F1, C2 Polo F1, G Polo F1, P Polo F1, X Outro -");
    // a child's own change reaches only its own children
    copia->Exec("update ACEC1101 set DESCRICAO = 'Polo azul' where CODIGO = 'C1'");
    EXPECT_EQ(Linhas("select DESCRICAO from ACEC1101 where CODIGO in ('C2', 'G') order by CODIGO"), "Polo, Polo azul");
    // outside grid mode nothing follows
    Grade("N");
    copia->Exec("update ACEC1101 set DESCRICAO = 'Regata' where CODIGO = 'P'");
    // The single row is P itself; its descendants keep their earlier descriptions.
    EXPECT_EQ(Inteiro("select count(*) from ACEC1101 where DESCRICAO = 'Regata'"), 1);
}

TEST_P(Grades, ComposicoesEFasesCopiadasAosFilhos)
{
    Arvore();
    Grade("N");
    copia->Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('C1', 1, 'K0', 1)");
    Grade("M");
    copia->Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMOBSERVACAO)"
                " values ('P', 1, 'K', 3, 'fio')");
    // numbered after each child's last line; the copy of C1 goes on to G
    EXPECT_EQ(Composicoes(), "C1 1 K0 1.00 -, C1 2 K 3.00 P, C2 1 K 3.00 P, G 1 K 3.00 C1, P 1 K 3.00 -");
    EXPECT_EQ(Valor("select count(*) from AGPC03CM where CMOBSERVACAO = 'fio'"), "4");
    // a change follows down the tree, the component code stays as it was copied
    copia->Exec("update AGPC03CM set CMQUANTIDADE = 5, CMCODIGO = 'K2' where PRCODIGO = 'P'");
    EXPECT_EQ(Composicoes(), "C1 1 K0 1.00 -, C1 2 K 5.00 P, C2 1 K 5.00 P, G 1 K 5.00 C1, P 1 K2 5.00 -");
    copia->Exec("delete from AGPC03CM where PRCODIGO = 'P'");
    // K0 survives because it has no reference to a parent line; G's copy goes although it refers
    // to C1 and not to P.
    EXPECT_EQ(Composicoes(), "C1 1 K0 1.00 -");

    copia->Exec("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, FSCUSTO, FSOBSERVACAO) values ('P', 4, 7, 'corte')");
    // The reference pair names the immediate source. P's phase 4 becomes phase 1 on C1, and G's
    // copy therefore points to C1 and 1, not to P and 4.
    EXPECT_EQ(Linhas("select PRCODIGO, FSSEQUENCIA, FSCUSTO, FSOBSERVACAO, PRCODIGOREFERENTE, FSSEQUENCIAREFERENTE"
                     " from AGPC02FS where PRCODIGO <> 'P' order by PRCODIGO"),
              "C1 1 7.00 corte P 4, C2 1 7.00 corte P 4, G 1 7.00 corte C1 1");
    copia->Exec("update AGPC02FS set FSCUSTO = 9 where PRCODIGO = 'P'");
    // The four rows are P, C1, C2 and G.
    EXPECT_EQ(Inteiro("select count(*) from AGPC02FS where FSCUSTO = 9"), 4);
    copia->Exec("delete from AGPC02FS where PRCODIGO = 'P'");
    EXPECT_EQ(Inteiro("select count(*) from AGPC02FS"), 0);

    Grade("N");
    copia->Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('P', 1, 'K')");
    // The two rows are the K0 left on C1 and the new line of P, which was not copied.
    EXPECT_EQ(Inteiro("select count(*) from AGPC03CM"), 2);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

TEST_P(Grades, ProjecaoDeEstoquePorUsuario)
{
    for (const char* sql : {
             "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO)"
             " values ('P', 'Parafuso sextavado de aco inox com porca e arruela', 10, 2)",
             "insert into ACOC8001 (NUMERO_PEDIDO, DATA_ENTREGA) values (1, '2026-05-01')",
             "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (1, 1, 'P', 10, 4)",
             "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXA) values (1, 2, 'P', 5, 'S')",
             "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXADO) values (1, 3, 'P', 5, 'F')",
             "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (1, 4, 'Q', 5)",
             "insert into AGPC10OP (OPCODIGO, OPDATAPRODUCAO) values (7, '2026-05-02')",
             "insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITQUANTIDADEPRODUZIDATOTAL)"
             " values (7, 1, 'P', 8, 3)",
             "insert into AGPC10OPCM (OPCODIGO, OPITSEQUENCIA, PRCODIGO, CMSEQUENCIA, CMCODIGO, OPCMQUANTIDADE)"
             " values (7, 2, 'Z', 1, 'P', 2)",
             "insert into ACEC11PE (PEUSERNAME, PEPRCODIGO) values ('OUTRO', 'Q')"})
        copia->Exec(sql);
    copia->Exec("execute procedure SPACEC11PE_INSERE('P')");
    // The second call must replace the rows of the first; if it added to them, the list below
    // would hold eight rows instead of four.
    copia->Exec("execute procedure SPACEC11PE_INSERE('P')");
    // Stock gives 10 - 2 = 8, the open purchase item 10 - 4 = 6 and the production item 8 - 3 = 5.
    // P as a component of Z is an exit of 2, listed under Z. Purchase items 2 and 3 are left out
    // by their 'S' and 'F' marks, item 4 because it is for Q. Both production rows share a
    // document text, so the sign settles their order.
    EXPECT_EQ(Linhas("select PETIPODOCUMENTO, PETIPO_MOVIMENTO, PEPRCODIGO, PEQUANTIDADE, PEOCCODIGO, PEOPCODIGO,"
                     " PEOPITSEQUENCIA, PECMSEQUENCIA from ACEC11PE where PEUSERNAME = 'SYSDBA'"
                     " order by PEORDEM, PETIPODOCUMENTO, PETIPO_MOVIMENTO"),
              "Estoque Atual 0 P 8.00 0 0 0 0, Ordem de Compra:1 + P 6.00 1 0 0 0, Ordem de Producao:7 + P 5.00 0 7 1 0,"
              " Ordem de Producao:7 - Z 2.00 0 7 2 1");
    // The product's description has 50 characters and the projection keeps the first 40.
    EXPECT_EQ(Valor("select PEDESCRICAO from ACEC11PE where PETIPO_MOVIMENTO = '0'"),
              "Parafuso sextavado de aco inox com porca");
    // In dialect 1 a DATE also carries a time, so only the first ten characters are compared.
    EXPECT_EQ(Valor("select cast(PEDATA as date) from ACEC11PE where PETIPODOCUMENTO = 'Ordem de Compra:1'").left(10),
              "2026-05-01");
    // The other user's row must outlive both runs.
    EXPECT_EQ(Inteiro("select count(*) from ACEC11PE where PEUSERNAME = 'OUTRO'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Grades, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
