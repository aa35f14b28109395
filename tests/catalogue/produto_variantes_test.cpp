// A parent product's variants: the codes, one variant typed by hand, the generation from grids on an
// attachment of its own (as the grid worker runs it) and the characteristic tree read back.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include "platform/db/db.h"
#include "support/TestDatabase.h"
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include "core/uExcecao.h"
#include "core/uSessao.h"

namespace {

// One row of the code table below. The name is printed when a case fails, and obtido is worked out
// while the table is built, so the loop only compares.
struct CasoCodigoVariante {
    const char* nome;
    QString obtido, esperado;
};

TEST(CodigosVariante, ComoOsModosOsFormam)
{
    // In the simple mode the base is padded with zeros or cut to six characters, then a point and
    // the number follow: AB and 1 give 0000AB.0001. The intermediate base has five characters and
    // takes a six-character number, so 00012 and 7 give 00012000007. Four digits is a minimum for
    // a variant's number and not a limit: 10000 keeps its five.
    const CasoCodigoVariante casos[] = {
        {"simples_curto", CodigoVarianteSimples("AB", 1), "0000AB.0001"},
        {"simples_1234", CodigoVarianteSimples("1234", 7), "001234.0007"},
        {"simples_longo", CodigoVarianteSimples("ABCDEFGHIJK", 12), "ABCDEF.0012"},
        {"simples_cinco_digitos", CodigoVarianteSimples("1", 10000), "000001.10000"},
        {"base_curta", BaseIntermediario("12"), "00012"},
        {"base_longa", BaseIntermediario("ABCDEFG"), "ABCDE"},
        {"intermediario", CodigoIntermediario("00012", "7"), "00012000007"},
        {"intermediario_longo", CodigoIntermediario("00012", "12345678"), "00012123456"},
        {"variante", CodigoVarianteIntermediario("00012", 12), "00012E0012"},
    };
    // The non-fatal check lets the remaining cases run after a mismatch, so one run shows each
    // wrong code.
    for (const CasoCodigoVariante& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.nome;
}

// Types COR (1) and TAMANHO (2); colours 11-13 (numbers 1-3), sizes 21-24 (numbers 1-4); grid 1 of the three
// colours, grid 2 of the four sizes; the parent P1 with integration code 77.
class Variantes : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
        // The fourth value is CARNUMERO, the text from which intermediate codes are formed, and it
        // starts again at 1 in each type. Colour 13 has number 3, so with base 00077 its
        // intermediate product is 00077000003.
        const char* cars[] = {"11, 'AZUL', 1, '1', 1",  "12, 'VERDE', 1, '2', 2", "13, 'ROXO', 1, '3', 3",
                              "21, 'P', 2, '1', 1",     "22, 'M', 2, '2', 2",     "23, 'G', 2, '3', 3",
                              "24, 'GG', 2, '4', 4"};
        for (const char* c : cars)
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO, CARORDEM) values (%1)").arg(c));
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (1, 'CORES', 'CORES BASICAS', 'S', 1, 10)");
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (2, 'TAM', 'TAMANHOS', 'S', 2, 20)");
        // The item counter runs on from one grid to the next, 1 to 3 and then 4 to 7, so no two
        // items share a code.
        int item = 0;
        for (int car : {11, 12, 13})
            Item(1, car, ++item);
        for (int car : {21, 22, 23, 24})
            Item(2, car, ++item);
        // The parent has a stock of 9, so a copy showing 0 proves that the stock is not carried
        // over.
        Produto("P1", "CAMISA", "UNIDADE_MEDIDA, PRCODIGOINTEGRACAO, PRATIVO, ESTOQUE", "'PC', '77', 'S', 9");
    }
    // Opens a second attachment to the same database after the base has prepared it. conexao only
    // holds pointers to outra and transacao, so both must live as long as it is used.
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        if (HasFatalFailure())
            return;
        outra.DatabaseName = caminhoBanco;
        outra.Params = test::EmbeddedParams();
        outra.Open();
        transacao = std::make_unique<db::Transaction>(&outra);
        // With read_committed and rec_version the attachment sees what others have committed
        // without waiting for their pending rows; nowait turns a conflict into an immediate error
        // instead of a block.
        transacao->Params = {"read_committed", "rec_version", "nowait"};
        conexao = {&outra, transacao.get(), 3};
    }
    void TearDown() override
    {
        // transacao may be null here, because SetUp can return early and one test releases it
        // itself. The transaction has to end and go before its database is closed, and the base
        // tears down last.
        if (transacao && transacao->InTransaction())
            transacao->Commit();
        transacao.reset();
        if (outra.Connected())
            outra.Close();
        BancoCatalogo::TearDown();
    }

public:
    void Item(int grade, int car, int codigo)
    {
        // %1 appears twice, so the item's code also serves as its order within the grid.
        Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values (%1, %2, %3, 'S', %1)")
                    .arg(codigo)
                    .arg(grade)
                    .arg(car));
    }
    // Lists the codes of P1's variants, or only those with the given PRATIVO. A variant has one
    // link row per characteristic, hence the distinct; CPNIVEL > 0 leaves out the intermediate
    // products, whose link rows have -1.
    QStringList Lista(const QString& ativo = {})
    {
        return Coluna("select distinct cp.PRCODIGONOVO from ACEC11CP cp join ACEC1101 p on p.CODIGO = cp.PRCODIGONOVO "
                      "where cp.PRCODIGO = 'P1' and cp.CPNIVEL > 0" +
                      (ativo.isEmpty() ? QString() : " and p.PRATIVO = '" + ativo + "'") + " order by 1");
    }
    // Members are destroyed in reverse order, so declaring the database before the transaction
    // lets the transaction go first.
    db::Database outra;
    std::unique_ptr<db::Transaction> transacao;
    ConexaoVariantes conexao;
};

TEST_F(Variantes, GradesDeTresEQuatroDaoDozeCombinacoesNumeradasComAPrimeiraMaisLenta)
{
    int maximo = 0, ultimo = 0;
    SaidaVariantes saida;
    saida.ProgressoMaximo = [&](int m) { maximo = m; };
    saida.Progresso = [&](int p) { ultimo = p; };
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, saida);
    EXPECT_EQ(r.criadas, 12);
    EXPECT_EQ(r.falhas, 0);
    // The announced maximum is 17: the 12 combinations and 5 more. The combinations themselves
    // report up to 12.
    EXPECT_EQ(maximo, 3 * 4 + 5);
    EXPECT_EQ(ultimo, 12);
    QStringList esperadas;
    // The number is padded to four digits, giving 00077E0001 to 00077E0012.
    for (int n = 1; n <= 12; ++n)
        esperadas << QString("00077E%1").arg(n, 4, 10, QChar('0'));
    EXPECT_EQ(Lista("S"), esperadas);
    // combination 5 is the second colour with the first size
    EXPECT_EQ(Coluna("select CARCODIGO from ACEC11CP where PRCODIGONOVO = '00077E0005' order by CARCODIGO").join(","), "12,21");
    // one intermediate product per colour, shared by its four variants, with one link row each
    EXPECT_EQ(Coluna("select PRCODIGONOVO from ACEC11CP where PRCODIGO = 'P1' and CPNIVEL = -1 order by 1").join(","),
              "00077000001,00077000002,00077000003");
    // Four variants hang from the second colour's intermediate, each with a row for its colour and
    // one for its size: 4 * 2 = 8.
    EXPECT_EQ(Valor("select count(*) from ACEC11CP where PRCODIGOPAI = '00077000002'").toInt(), 8);
    EXPECT_EQ(Coluna("select GRCODIGO from ACEC11PF where PFID = 'GP' and PRCODIGO = 'P1' order by 1").join(","), "1,2");
    // a variant is the parent's copy under its own code, active, without stock, included today
    EXPECT_EQ(Valor("select DESCRICAO || '|' || OUTRO_CODIGO || '|' || PRATIVO || '|' || cast(ESTOQUE as integer) || '|' || "
                    "trim(iif(DATA_INCLUSAO = current_date, 'hoje', 'outro')) from ACEC1101 where CODIGO = '00077E0012'")
                  .toString(),
              "CAMISA|00077E0012|S|0|hoje");
}

// The colours AZUL, BRANCO and CINZA numbered 3, 15 and 7 (not in number order) and the sizes P, M, G, GG; the
// parent 000010 with integration code 12, two remarks, a production phase and a composition line.
TEST_F(Variantes, GeracaoDeTresPorQuatroComOsNumerosDasCoresEOQueCadaCopiaLeva)
{
    // Only the numbers and names change, not the order: BRANCO is still the second colour although
    // its number 15 is the highest. Combinations follow the order, intermediate codes follow the
    // number.
    Executa("update AUGC11CAR set CARDESCRICAO = 'BRANCO', CARNUMERO = '15' where CARCODIGO = 12");
    Executa("update AUGC11CAR set CARDESCRICAO = 'CINZA', CARNUMERO = '7' where CARCODIGO = 13");
    Executa("update AUGC11CAR set CARNUMERO = '3' where CARCODIGO = 11");
    // This parent's code begins with 00001 while its copies begin with 00012, so the counts by
    // prefix further down take in the copies alone.
    Produto("000010", "BLUSA", "UNIDADE_MEDIDA, PRCODIGOINTEGRACAO, PRATIVO, ESTOQUE, QTDE_PRODUCAO", "'PC', '12', 'S', 4, 2");
    Executa("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', 0, '000010', 'LAVAR A MAO')");
    Executa("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', 2, '000010', 'NAO PASSAR')");
    Executa("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, CCCODIGO) values ('000010', 1, 1)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('000010', 1, 'P1', 2)");
    // The products inserted so far may already have history rows, so the generation is measured as
    // a difference.
    const int historicoAntes = Conta("ACEC11HP");
    int maximo = 0;
    SaidaVariantes saida;
    saida.ProgressoMaximo = [&](int m) { maximo = m; };
    const ResumoGrade r = InserirGrade("000010", "12", {1, 2}, conexao, saida);
    EXPECT_EQ(r.criadas, 12);
    EXPECT_EQ(maximo, 17);
    EXPECT_EQ(Coluna("select distinct PRCODIGONOVO from ACEC11CP where PRCODIGO = '000010' and CPNIVEL > 0 order by 1").join(","),
              "00012E0001,00012E0002,00012E0003,00012E0004,00012E0005,00012E0006,00012E0007,00012E0008,00012E0009,"
              "00012E0010,00012E0011,00012E0012");
    // the sixth is the second colour with the second size, under that colour's intermediate product
    EXPECT_EQ(Coluna("select CARCODIGO || ' ' || PRCODIGOPAI from ACEC11CP where PRCODIGONOVO = '00012E0006' order by 1").join(","),
              "12 00012000015,22 00012000015");
    // The codes sort by number, 3, 7 and 15, which puts colour 13 ahead of colour 12.
    EXPECT_EQ(Coluna("select PRCODIGONOVO || ' ' || CARCODIGO from ACEC11CP where PRCODIGO = '000010' and CPNIVEL = -1 order by 1").join(","),
              "00012000003 11,00012000007 13,00012000015 12");
    // Twelve variants with two link rows each make 24, and the three intermediates add one each.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = '000010'"), 24 + 3);
    EXPECT_EQ(Conta("ACEC11PF", "where PRCODIGO = '000010' and PFID = 'GP'"), 2);
    const QString novos = "where CODIGO starting with '00012'";
    // Intermediate products are full copies as well, so 12 + 3 = 15 products are expected here and
    // in the counts of remarks, phases and composition lines.
    EXPECT_EQ(Conta("ACEC1101", novos), 15);
    EXPECT_EQ(Conta("ACEC1101", novos + " and PRATIVO = 'S' and ESTOQUE = 0 and QTDE_PRODUCAO = 0 and OUTRO_CODIGO = CODIGO"
                                        " and DATA_INCLUSAO = current_date"), 15);
    EXPECT_EQ(Conta("AUGC70OB", "where OBID = 'P' and OBCODIGO starting with '00012'"), 15 * 2);
    EXPECT_EQ(Conta("AUGC70OB", "where OBID = 'P' and OBCODIGO = '00012E0009' and OBSEQUENCIA in (0, 2)"), 2);
    EXPECT_EQ(Conta("AGPC02FS", "where PRCODIGO starting with '00012'"), 15);
    EXPECT_EQ(Conta("AGPC03CM", "where PRCODIGO starting with '00012' and CMCODIGO = 'P1'"), 15);
    EXPECT_EQ(Conta("ACEC11HP") - historicoAntes, 15 * 5) << "the price history trigger, five rows per new product";
    EXPECT_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '000010'").toInt(), 4) << "the parent untouched";
}

TEST_F(Variantes, CanceladaDepoisDaQuintaGuardaAsCincoInteirasENadaDasOutras)
{
    int feitas = 0;
    SaidaVariantes saida;
    saida.Progresso = [&](int p) { feitas = p; };   // reported as a combination starts
    // The position changes when a combination starts, so this turns true during the fifth. That
    // one is still finished, and the sixth is not begun.
    saida.Parar = [&] { return feitas >= 5; };
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, saida);
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.criadas, 5);
    EXPECT_EQ(Lista("S"), QStringList({"00077E0001", "00077E0002", "00077E0003", "00077E0004", "00077E0005"}));
    // Four sizes of the first colour and one of the second make five, so only two intermediates
    // were needed.
    EXPECT_EQ(Coluna("select PRCODIGONOVO from ACEC11CP where PRCODIGO = 'P1' and CPNIVEL = -1 order by 1").join(","),
              "00077000001,00077000002");
    // Five variants with two link rows each and two intermediates with one each: 12 rows.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 5 * 2 + 2);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '00077'"), 5 + 2);
}

TEST_F(Variantes, RegeracaoCanceladaDeixaInativasAsVariantesNaoAlcancadas)
{
    // The first run goes to the end, so the second one meets all twelve variants and has nothing
    // to create.
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    int feitas = 0;
    SaidaVariantes saida;
    saida.Progresso = [&](int p) { feitas = p; };
    saida.Parar = [&] { return feitas >= 5; };
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, saida);
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.existentes, 5);
    EXPECT_EQ(Lista("S"), QStringList({"00077E0001", "00077E0002", "00077E0003", "00077E0004", "00077E0005"}));
    // Regenerating turns the variants inactive and makes each one active again as it is reached.
    // Stopping after five therefore leaves 12 - 5 = 7 inactive.
    EXPECT_EQ(Lista("N").size(), 7);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 24 + 3) << "nothing added";
}

TEST_F(Variantes, UmCodigoJaTomadoFazAsCombinacoesSeguintesFalharSemDeixarNada)
{
    // each later step takes number 5 again after its rollback and meets the same product
    Produto("00077E0005", "DE OUTRO", "UNIDADE_MEDIDA", "'UN'");
    SaidaVariantes saida;
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, saida);
    EXPECT_EQ(r.criadas, 4);
    // Numbers 1 to 4 go in. Combinations 5 to 12 each fail on the taken code, because the rollback
    // gives number 5 back to the next one.
    EXPECT_EQ(r.falhas, 8);
    EXPECT_EQ(Lista("S"), QStringList({"00077E0001", "00077E0002", "00077E0003", "00077E0004"}));
    // Combination 5 is the first of the second colour, so that colour's intermediate is created
    // within the failing step and is undone with it.
    EXPECT_EQ(Coluna("select PRCODIGONOVO from ACEC11CP where PRCODIGO = 'P1' and CPNIVEL = -1").join(","), "00077000001");
    // Four variants with two rows each and one intermediate make 9.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 4 * 2 + 1);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO in ('00077000002', '00077000003')"), 0);
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '00077E0005'").toString(), "DE OUTRO");
}

TEST_F(Variantes, RegerarSemUmItemInativaSoAsSuasVariantesENaoDuplica)
{
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    // Size 24 is the last of four, so each colour loses its fourth variant: numbers 4, 8 and 12.
    Executa("delete from AUGC11GRIT where GRCODIGO = 2 and CARCODIGO = 24");
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, {});
    EXPECT_EQ(r.criadas, 0);
    EXPECT_EQ(r.existentes, 9);
    EXPECT_EQ(Lista().size(), 12);
    EXPECT_EQ(Lista("N"), (QStringList{"00077E0004", "00077E0008", "00077E0012"}));
    EXPECT_EQ(Lista("S").size(), 9);
    // The prefix 000770 matches intermediates such as 00077000001 but not variants such as
    // 00077E0001, so this counts the three intermediates, all still active.
    EXPECT_EQ(Valor("select count(*) from ACEC1101 where CODIGO starting with '000770' and PRATIVO = 'S'").toInt(), 3);
}

TEST_F(Variantes, UmaSoGradeRegeradaReativaAsVariantesENaoOProdutoIntermediarioNoLugar)
{
    InserirGrade("P1", "77", {1}, conexao, {});
    EXPECT_EQ(Lista("S").size(), 3);
    // With a single grid, a colour's intermediate and its variant have the same lone
    // characteristic. Only the level tells them apart, and taking the intermediate for the variant
    // would leave the variant inactive.
    const ResumoGrade r = InserirGrade("P1", "77", {1}, conexao, {});
    EXPECT_EQ(r.existentes, 3);
    EXPECT_EQ(Lista("S").size(), 3);
}

TEST_F(Variantes, CaracteristicaSemNumeroNaoDeixaNadaDasSuasCombinacoes)
{
    // Without a number, no intermediate code can be formed for this colour, so its four
    // combinations fail while the other eight go on.
    Executa("update AUGC11CAR set CARNUMERO = null where CARCODIGO = 12");
    const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, conexao, {});
    EXPECT_EQ(r.criadas, 8);
    EXPECT_EQ(r.falhas, 4);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1' and CARCODIGO = 12"), 0);
    // Eight variants with two rows each and the intermediates of the two remaining colours make
    // 18.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 8 * 2 + 2);
}

TEST_F(Variantes, GradeSemItensNaoCriaNadaMasReescreveOsVinculosEInativa)
{
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (3, 'VAZIA', 'VAZIA', 'S', 2)");
    // Three colours times an empty grid give no combination. The links to grids 1 and 3 still
    // replace the old ones, and the variants of the first run are still turned inactive.
    const ResumoGrade r = InserirGrade("P1", "77", {1, 3}, conexao, {});
    EXPECT_EQ(r.criadas + r.existentes, 0);
    EXPECT_TRUE(Lista("S").isEmpty());
    EXPECT_EQ(Coluna("select GRCODIGO from ACEC11PF where PFID = 'GP' and PRCODIGO = 'P1' order by 1").join(","), "1,3");
}

TEST_F(Variantes, InsercaoManualNoModoSimplesEUmaCombinacaoExistente)
{
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    RetornoVariante r = InserirCaracteristicaThread(false, false, {11, 22}, "P1", "77", principal);
    // The enum values are compared as integers so that a failure prints readable numbers.
    EXPECT_EQ(int(r.resultado), int(ResultadoVariante::Criada));
    EXPECT_EQ(r.codigo, "0000P1.0001");
    // Both rows share level 1, which is what binds the two characteristics into one combination.
    // The simple mode has no intermediate product, so the parent column is empty or null.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGONOVO = '0000P1.0001' and CPNIVEL = 1 and coalesce(PRCODIGOPAI, '') = ''"), 2);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '0000P1.0001'"), 1);
    // The same two characteristics in the opposite order are found as the existing variant, so a
    // combination is matched as a set.
    r = InserirCaracteristicaThread(false, false, {22, 11}, "P1", "77", principal);
    EXPECT_EQ(int(r.resultado), int(ResultadoVariante::Existente));
    // This pair shares only characteristic 22 with the first variant. A partial match does not
    // count as existing, so the next number is used.
    r = InserirCaracteristicaThread(false, false, {12, 22}, "P1", "77", principal);
    EXPECT_EQ(r.codigo, "0000P1.0002");
}

TEST_F(Variantes, AVarianteLevaAsLinhasDePrecoDoPaiComChavesNovas)
{
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (1, 'P1', 1)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (2, 'P1', 2)");
    SaidaVariantes saida;
    const ResumoGrade r = InserirGrade("P1", "77", {1}, conexao, saida);
    EXPECT_EQ(r.criadas, 3);
    EXPECT_EQ(r.falhas, 0);
    // the parent, three intermediates and three variants, two price rows each
    EXPECT_EQ(Conta("ACEC11PD"), 7 * 2);
    // The price rows keep their PXCODIGO in the copy; it is PDSEQUENCIA that is drawn anew.
    EXPECT_EQ(Coluna("select PXCODIGO from ACEC11PD where PRCODIGO = '00077E0002' order by 1").join(","), "1,2");
    EXPECT_EQ(Coluna("select PDSEQUENCIA from ACEC11PD where PRCODIGO = 'P1' order by 1").join(","), "1,2");
}

TEST_F(Variantes, CopiaQueFalhaNaoDeixaLinhasNemTocaOProdutoQueJaExistia)
{
    // another parent with the same first six characters took the code first
    Produto("0000P1.0001", "DO OUTRO PAI", "UNIDADE_MEDIDA", "'UN'");
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    // P1 has no variant yet, so its numbering starts at 1 and gives 0000P1.0001, the code already
    // in use. The step fails and does not move on to the next free number.
    const RetornoVariante r = InserirCaracteristicaThread(false, false, {11, 21}, "P1", "77", principal);
    EXPECT_EQ(int(r.resultado), int(ResultadoVariante::Falhou));
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 0);
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '0000P1.0001'").toString(), "DO OUTRO PAI");
}

TEST_F(Variantes, ArvoreDaRaizAosNiveisComOFiltroDeInativos)
{
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    // 00077E0002 is AZUL with size M, so this hides a leaf; the next statement hides ROXO, a node
    // with sizes below it.
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = '00077E0002'");
    Executa("update ACEC1101 set PRATIVO = 'D' where CODIGO = '00077000003'");
    std::vector<NoArvoreVariante> nos;
    SaidaVariantes saida;
    // Nodes are handed over one at a time through this callback, and the checks below depend on
    // the order in which they arrive.
    saida.No = [&](const NoArvoreVariante& n) { nos.push_back(n); };
    MontaArvoreCaracteristica(false, "P1", "REF-1", "S", false, conexao, saida);
    ASSERT_FALSE(nos.empty());
    EXPECT_EQ(nos[0].codigo, "P1");
    EXPECT_EQ(nos[0].texto, "P1");
    EXPECT_EQ(nos[0].pai, "");
    ASSERT_GE(nos.size(), 2u);
    EXPECT_EQ(nos[1].codigo, "00077000001");
    EXPECT_EQ(nos[1].texto, "AZUL");
    EXPECT_EQ(nos[1].pai, "P1");
    EXPECT_EQ(nos[2].texto, "G");   // a level in the order of the descriptions
    EXPECT_EQ(nos[2].pai, "00077000001");
    // the root, two colours shown (ROXO hidden, its sizes still read) and the eleven active variants
    EXPECT_EQ(nos.size(), size_t(1 + 2 + 11));
    for (const NoArvoreVariante& n : nos)
        EXPECT_NE(n.codigo, "00077E0002");

    nos.clear();
    // The first argument now asks for inactive nodes too, and the fifth makes the root show the
    // reference instead of the code.
    MontaArvoreCaracteristica(true, "P1", "REF-1", "S", true, conexao, saida);
    EXPECT_EQ(nos[0].texto, "REF-1");
    // With nothing hidden the tree has the root, three colours and twelve variants.
    EXPECT_EQ(nos.size(), size_t(1 + 3 + 12));
    bool inativo = false, descontinuado = false;
    for (const NoArvoreVariante& n : nos) {
        // Inactive and discontinued products get different suffixes on their description, so both
        // are looked for.
        inativo |= n.texto == "M(Inativo)";
        descontinuado |= n.texto == "ROXO(Descontinuado)";
    }
    EXPECT_TRUE(inativo);
    EXPECT_TRUE(descontinuado);
}

TEST_F(Variantes, ArvoreDeProdutoSemLinhasSoTemARaizEParadaAbandona)
{
    std::vector<NoArvoreVariante> nos;
    SaidaVariantes saida;
    saida.No = [&](const NoArvoreVariante& n) { nos.push_back(n); };
    MontaArvoreCaracteristica(false, "P1", "", "S", false, conexao, saida);
    // Without link rows there is no level to read, but the root is still delivered.
    EXPECT_EQ(nos.size(), 1u);
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    nos.clear();
    // A stop already asked for at the start prevents even the root from being delivered.
    saida.Parar = [] { return true; };
    MontaArvoreCaracteristica(false, "P1", "", "S", false, conexao, saida);
    EXPECT_TRUE(nos.empty());
    // asked to stop once the first colour is shown: no level below any colour is read
    nos.clear();
    saida.Parar = [&] { return nos.size() >= 2; };
    MontaArvoreCaracteristica(false, "P1", "", "S", false, conexao, saida);
    // The first level is delivered whole although the stop is asked at its first colour: the root
    // and three colours make 4.
    ASSERT_EQ(nos.size(), 4u);
    EXPECT_EQ(nos[1].texto, "AZUL");
    for (const NoArvoreVariante& n : nos)
        EXPECT_FALSE(n.codigo.startsWith("00077E")) << n.codigo.toStdString();
}

// Both sides draw CPCODIGO, PFCODIGO and PDSEQUENCIA as the highest + 1 while the other's rows are not yet
// committed: a generation on its own attachment and hand insertions for another parent on the main connection.
TEST_F(Variantes, InsercaoManualDuranteUmaGeracaoNaoPerdePassos)
{
    Produto("P2", "CALCA", "UNIDADE_MEDIDA, PRCODIGOINTEGRACAO, PRATIVO", "'PC', '88', 'S'");
    // Each parent gets one price row, its key drawn as the highest plus one, so that every copy
    // has a price row to carry and a key to compete for.
    for (const char* p : {"P1", "P2"})
        Executa(QString("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values ((select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD), '%1', 1)").arg(p));
    // The fixture's own attachment is closed first, as the worker opens one of its own. TearDown
    // copes with this because it checks for a null transaction and a closed database.
    transacao.reset();
    outra.Close();
    std::atomic<bool> fim{false};
    // Only the worker writes these totals and they are read after the join, so they need no lock.
    ResumoGrade geracao;
    std::thread trabalho([&] {
        DefinirJanelaDoTrace("fmProdutoArvoreCaracteristica");
        // Database and transaction are created, used and destroyed in this thread alone, and the
        // transaction is declared second so that it is destroyed first.
        db::Database banco;
        banco.DatabaseName = caminhoBanco;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        db::Transaction tr(&banco);
        tr.Params = {"read_committed", "rec_version", "nowait"};
        const ConexaoVariantes propria{&banco, &tr, 3};
        for (int vez = 0; vez < 2; ++vez) {   // the second regenerates: links rewritten, every variant existing
            const ResumoGrade r = InserirGrade("P1", "77", {1, 2}, propria, {});
            geracao.criadas += r.criadas;
            geracao.existentes += r.existentes;
            geracao.falhas += r.falhas;
        }
        if (tr.InTransaction())
            tr.Commit();
        banco.Close();
        fim = true;
    });
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    int feitas = 0, falhas = 0;
    for (int cor : {11, 12, 13})
        for (int tamanho : {21, 22, 23, 24}) {
            const RetornoVariante r = InserirCaracteristicaThread(false, false, {cor, tamanho}, "P2", "88", principal);
            (r.resultado == ResultadoVariante::Criada ? feitas : falhas) += 1;
            // A step that had to retry and then succeeded must not leave a message behind.
            EXPECT_EQ(r.mensagem, "") << r.codigo.toStdString();
        }
    // The join has to come before the checks: until then the totals are still changing and the
    // worker's rows may not be committed.
    trabalho.join();
    EXPECT_TRUE(fim);
    EXPECT_EQ(feitas, 12);
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(geracao.criadas, 12);
    EXPECT_EQ(geracao.existentes, 12);
    EXPECT_EQ(geracao.falhas, 0);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 24 + 3);
    // The hand insertions use the simple mode, without intermediates, so 12 variants have two rows
    // each and nothing is added.
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P2'"), 24);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '00077' or CODIGO starting with '0000P2.'"), 15 + 12);
    // The two parents' own rows, 15 copies of P1 and 12 of P2.
    EXPECT_EQ(Conta("ACEC11PD"), 2 + 15 + 12) << "one price row per copy";
    // As many distinct keys as rows means that the two sides did not end up with the same
    // CPCODIGO.
    EXPECT_EQ(Valor("select count(distinct CPCODIGO) from ACEC11CP").toInt(), Conta("ACEC11CP"));
    EXPECT_EQ(Coluna("select GRCODIGO from ACEC11PF where PFID = 'GP' and PRCODIGO = 'P1' order by 1").join(","), "1,2");
}

// A key held by another station that does not commit: the writer retries a few times, gives up, and the step
// leaves nothing; once that station is gone the same combination goes in.
TEST_F(Variantes, ChaveTomadaPorQuemNaoConfirmaFazOPassoFalharInteiroDepoisDeEsperarPouco)
{
    {
        // ACEC11CP is still empty, so the writer draws key 1 as the highest plus one. That is the
        // key held here, in a row that the writer cannot see because it is not committed.
        OutraEstacao outra(caminhoBanco, "insert into ACEC11CP (CPCODIGO, PRCODIGO, CPNIVEL, CARCODIGO) values (1, 'OUTRO', 1, 11)");
        const RetornoVariante r = InserirCaracteristicaThread(false, false, {11, 21}, "P1", "77", conexao);
        EXPECT_EQ(int(r.resultado), int(ResultadoVariante::Falhou));
        // If the failed step had left anything pending, this commit would make it permanent and
        // the two counts below would show it.
        if (transacao->InTransaction())
            transacao->Commit();
        EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 0);
        EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '0000P1.0001'"), 0);
    }
    errosEsperados = 1;   // the key held past the retries
    // One error row is written for the whole step, not one for each retry.
    EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados);
    // The other station's object ended with the block, so key 1 is free again and the same call
    // succeeds.
    const RetornoVariante r = InserirCaracteristicaThread(false, false, {11, 21}, "P1", "77", conexao);
    EXPECT_EQ(int(r.resultado), int(ResultadoVariante::Criada)) << r.mensagem.toStdString();
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 2);
}

// The tree as the server's level queries give it: per node, the rows of the combinations holding every
// characteristic of the path, of a later type, only the lowest type kept. Slow, but plainly right.
std::vector<NoArvoreVariante> ArvorePorConsultas(bool mostrarInativos, const QString& pai, const ConexaoVariantes& c)
{
    std::vector<NoArvoreVariante> nos;
    // Adds a node unless it is inactive or discontinued and those are not wanted. The flag is
    // trimmed because the column may be padded with blanks; a null flag counts as active and gets
    // no suffix.
    auto inclui = [&](const QString& codigo, const QString& texto, const QString& no, const QString& ativo) {
        const QString flag = ativo.trimmed();
        if (!mostrarInativos && (flag == "N" || flag == "D"))
            return;
        nos.push_back({codigo, texto + (flag == "N" ? "(Inativo)" : flag == "D" ? "(Descontinuado)" : ""), no, ativo});
    };
    if (!c.transacao->InTransaction())
        c.transacao->StartTransaction();
    // The rows are read into memory and the query closed before returning, so the recursion below
    // does not hold one open cursor per level.
    auto linhas = [&](const QString& sql) {
        db::Query q(c.banco, c.transacao);
        q.SetSQLText(sql);
        q.Open();
        std::vector<QStringList> r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).AsString();
            r.push_back(l);
        }
        return r;
    };
    const QString S = "'" + pai + "'";
    // The lambda calls itself, which needs a named std::function, since an auto variable cannot be
    // used in its own initializer.
    std::function<void(int, const QString&, const QStringList&)> niveis = [&](int anterior, const QString& no,
                                                                               const QStringList& caminho) {
        QString condicoes;
        // Each characteristic of the path narrows the levels further. For the path 11, 21 only
        // combinations that hold both are left.
        for (const QString& car : caminho)
            condicoes += " and cp.cpnivel in (select cp1.cpnivel from ACEC11CP cp1 where cp1.carcodigo = " + car +
                         " and cp1.prcodigo=cp.prcodigo)";
        const auto r = linhas("select tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo, cp.PRCODIGONOVO, pr.prativo "
                              "from ACEC11CP cp join augc11car car on car.carcodigo=cp.carcodigo "
                              "join augc11ct tp on tp.tpcodigo=car.tpcodigo join acec1101 pr on pr.codigo=cp.PRCODIGONOVO "
                              "where cp.prcodigo=" + S + " and tp.tpordem>" + QString::number(anterior) + condicoes +
                              (mostrarInativos ? QString() : QString(" and coalesce(pr.prativo,'S')='S'")) +
                              " group by 1,2,3,4,5,6 order by 2,1,3,4,5");
        for (const QStringList& l : r) {
            // The rows come sorted by the type's order, so the first one has the lowest; rows of
            // later types are skipped here and reached through the recursion or not at all.
            if (l[1] != r.front()[1])
                continue;
            inclui(l[4], l[2], no, l[5]);
            niveis(l[1].toInt(), l[4], caminho + QStringList{l[3]});
        }
    };
    inclui(pai, pai, "", "S");
    const auto topo = linhas("select tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo from ACEC11CP cp "
                             "join augc11car car on car.carcodigo=cp.carcodigo join augc11ct tp on tp.tpcodigo=car.tpcodigo "
                             "where cp.prcodigo=" + S + " group by 1,2,3,4 order by 2,1,3,4");
    for (const QStringList& l : topo) {
        if (l[1] != topo.front()[1])
            break;
        // Finds the intermediate product of this colour. The left join keeps the link even when
        // its product is gone, and with no link at all the node is still added with an empty code.
        const auto inter = linhas("select first 1 cp.PRCODIGONOVO, pr.prativo from ACEC11CP cp left join acec1101 pr on "
                                  "pr.codigo=cp.PRCODIGONOVO where cp.prcodigo=" + S + " and cp.cpnivel=-1 and cp.CARCODIGO=" +
                                  l[3] + " order by 1");
        const QString codigo = inter.empty() ? QString() : inter[0][0];
        inclui(codigo, l[2], pai, inter.empty() ? QString() : inter[0][1]);
        // The descent goes on even when the colour itself was hidden, so active variants below a
        // discontinued colour still appear.
        niveis(l[1].toInt(), codigo, {l[3]});
    }
    return nos;
}

// Generated and hand-typed combinations mixed: three types, a combination skipping a type, a row whose product
// is gone, a product without PRATIVO, a row repeating another combination's product, a link row of a later type.
TEST_F(Variantes, ArvoreLidaDeUmaVezDaOsMesmosNosQueAsConsultasPorNivel)
{
    InserirGrade("P1", "77", {1, 2}, conexao, {});
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (3, 'GOLA', 3)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO, CARORDEM) values (31, 'V', 3, '1', 1)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO, CARORDEM) values (32, 'POLO', 3, '2', 2)");
    // Each entry is a level, a characteristic and a product, and rows of one level form one
    // combination: level 100 is AZUL, P and V together, while 102 has a size and a collar but no
    // colour.
    const char* linhas[] = {"100, 11, 'P1X100'", "100, 21, 'P1X100'", "100, 31, 'P1X100'", "101, 12, 'P1X101'",
                            "101, 32, 'P1X101'", "102, 22, 'P1X102'", "102, 31, 'P1X102'", "103, 13, 'SEMPRODUTO'",
                            "103, 23, 'SEMPRODUTO'", "104, 11, 'P1X104'", "104, 24, 'P1X104'", "105, 11, '00077E0001'",
                            "105, 21, '00077E0001'", "-1, 22, 'P1X102'"};
    // The generation has used keys 1 to 27, so starting at 1001 keeps these rows clear of them.
    int chave = 1000;
    for (const char* l : linhas)
        Executa(QString("insert into ACEC11CP (CPCODIGO, PRCODIGO, CPNIVEL, CARCODIGO, PRCODIGONOVO) values (%1, 'P1', %2)")
                    .arg(++chave)
                    .arg(l));
    // SEMPRODUTO gets no product row, so the joins find nothing for level 103.
    for (const char* p : {"P1X100", "P1X101", "P1X102", "P1X104"})
        Produto(p, p, "UNIDADE_MEDIDA, PRATIVO", "'PC', 'S'");
    Executa("update ACEC1101 set PRATIVO = null where CODIGO = 'P1X104'");
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO in ('00077E0002', 'P1X100')");
    Executa("update ACEC1101 set PRATIVO = 'D' where CODIGO = '00077000003'");
    // Nodes are turned into text so that a mismatch prints readable lines, and comparing the lists
    // also compares the order.
    auto texto = [](const std::vector<NoArvoreVariante>& nos) {
        QStringList r;
        for (const NoArvoreVariante& n : nos)
            r << n.codigo + "|" + n.texto + "|" + n.pai + "|" + n.inativo.trimmed();
        return r;
    };
    for (bool inativos : {false, true}) {
        std::vector<NoArvoreVariante> nos;
        SaidaVariantes saida;
        saida.No = [&](const NoArvoreVariante& n) { nos.push_back(n); };
        MontaArvoreCaracteristica(inativos, "P1", "", "S", false, conexao, saida);
        const QStringList esperado = texto(ArvorePorConsultas(inativos, "P1", conexao));
        // The generation alone gives at most 16 nodes: the root, three colours and twelve
        // variants. More than that shows that the rows typed by hand are part of the comparison.
        EXPECT_GT(esperado.size(), 16) << inativos;
        EXPECT_EQ(texto(nos), esperado) << "inactive shown: " << inativos;
    }
}

// What a worker's thread meets of the session's services: no message box, and its error rows through its own writer.
TEST_F(Variantes, AvisosEErrosDeUmTrabalhoNaoAbremCaixaNemUsamASessao)
{
    QStringList rotinas;
    bool abortou = false;
    std::thread trabalho([&] {
        DefinirJanelaDoTrace("fmProdutoArvoreCaracteristica");
        // The writer is set for this thread only and refers to a local list, so it is removed
        // again before the thread ends.
        DefinirGravadorExcecaoDaThread([&](const LinhaExcecao& l) { rotinas << l.rotina; });
        try {
            // The second argument asks for an abort after the notice. The exception has to be
            // caught in here, because one that leaves a thread's function ends the program.
            MostraAviso("Um aviso do trabalho", true);
        } catch (const db::EAbort&) {
            abortou = true;
        }
        TratarExcecaoBanco("RotinaDoTrabalho", std::runtime_error("falhou"));
        DefinirGravadorExcecaoDaThread({});
    });
    trabalho.join();
    EXPECT_TRUE(abortou) << "the abort a notice asks for still happens";
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    // The list holds exactly one name, so the failure reached the thread's writer once and the
    // notice before it was not recorded as an error.
    EXPECT_EQ(rotinas, QStringList{"RotinaDoTrabalho"});
    EXPECT_EQ(Conta("ARQLOGEXCEPT"), 0) << "never through the session's transaction";
}

} // namespace
