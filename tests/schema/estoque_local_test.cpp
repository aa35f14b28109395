// Stock by location: positions and the product's total moved by real document items, the count procedures,
// and the install and removal routines.
#include "BancoEsquema.h"
#include "platform/os/Protect.h"
#include "schema/catalogue/balanco.h"
#include "schema/catalogue/estoque_local.h"
#include <optional>
#include <string>
#include <QSet>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

class EstoqueLocal : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        InserirSTPAtualizaEstoquePeloLocal(e());
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        for (const char* sql : {
                 "insert into ACEC1401 (CODIGO, DESCRICAO) values ('01', 'Loja')",
                 "insert into ACEC1401 (CODIGO, DESCRICAO) values ('02', 'Deposito')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'Parafuso', 0)",
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '5')",    // entry
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (2, '1')",    // exit
                 "insert into AFVC0901 (COD_OP, TIPO_OP) values (3, '0')"})   // moves nothing
            copia->Exec(sql);
    }

    // One document item of product P1; the series "AC" makes it a count.
    void Item(int seq, int op, const char* serie, const char* data, const char* hora, double qtd,
              const char* local, const char* baixa = "S")
    {
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL,"
                            " CODIGOPRODUTO, DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA, LECODIGO)"
                            " values (1, '00001', %1, '%2', %3, '01', 'P1', '%4', '1899-12-30 %5', %6, '%7', %8)")
                        .arg(op).arg(serie).arg(seq).arg(data).arg(hora).arg(qtd).arg(baixa)
                        .arg(local ? QString("'%1'").arg(local) : QString("null")));
    }
    void Alterar(int seq, const QString& atribuicao)
    {
        copia->Exec("update ACEM14IT set " + atribuicao + QString(" where SEQUENCIA = %1").arg(seq));
    }
    void Excluir(int seq) { copia->Exec(QString("delete from ACEM14IT where SEQUENCIA = %1").arg(seq)); }
    double Posicao(const char* local)
    {
        return copia->Scalar(QString("select POENTRADA - POSAIDA from ACEC11PO where PRCODIGO = 'P1'"
                                     " and LECODIGO = '%1'").arg(local)).toDouble();
    }
    double Total() { return copia->Scalar("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(); }
};

TEST_P(EstoqueLocal, EntradasSaidasTransferenciaEBalancoMovemPosicaoETotal)
{
    Item(1, 1, "1", "2026-01-10", "10:00", 10, "01");
    EXPECT_DOUBLE_EQ(Posicao("01"), 10);
    EXPECT_DOUBLE_EQ(Total(), 10);

    Item(2, 2, "1", "2026-01-11", "08:00", 3, "01");
    EXPECT_DOUBLE_EQ(Posicao("01"), 7);
    Alterar(2, "QUNATIDADEPRODUTO = 4");
    EXPECT_DOUBLE_EQ(Posicao("01"), 6);

    // a transfer: the exit at one location and the entry at the other
    Item(3, 2, "1", "2026-01-11", "09:00", 2, "01");
    Item(4, 1, "1", "2026-01-11", "09:00", 2, "02");
    EXPECT_DOUBLE_EQ(Posicao("01"), 4);
    EXPECT_DOUBLE_EQ(Posicao("02"), 2);
    EXPECT_DOUBLE_EQ(Total(), 6);

    // an item moved to the other location leaves the first and reaches the second
    Alterar(4, "LECODIGO = '01'");
    EXPECT_DOUBLE_EQ(Posicao("01"), 6);
    EXPECT_DOUBLE_EQ(Posicao("02"), 0);
    Alterar(4, "LECODIGO = '02'");

    // an operation that moves nothing, a null location and an unknown one change nothing
    Item(5, 3, "1", "2026-01-11", "10:00", 50, "01");
    Item(6, 1, "1", "2026-01-11", "10:00", 50, nullptr);
    Item(7, 1, "1", "2026-01-11", "10:00", 50, "99");
    EXPECT_DOUBLE_EQ(Posicao("01"), 4);
    EXPECT_EQ(Inteiro("select count(*) from ACEC11PO where LECODIGO = '99'"), 0);

    // a count resets the position to its moment; later exits go on from it
    Item(8, 3, "AC", "2026-01-12", "09:00", 20, "01");
    EXPECT_EQ(Valor("select cast(PODATABALANCO as date) from ACEC11PO where PRCODIGO = 'P1' and LECODIGO = '01'")
                  .left(10), "2026-01-12");
    EXPECT_DOUBLE_EQ(Posicao("01"), 20);
    Item(9, 2, "1", "2026-01-13", "08:00", 5, "01");
    EXPECT_DOUBLE_EQ(Posicao("01"), 15);
    EXPECT_DOUBLE_EQ(Total(), 17);

    // an item older than the count and an older count change nothing
    Item(10, 2, "1", "2026-01-05", "08:00", 1, "01");
    Item(11, 3, "AC", "2026-01-06", "08:00", 100, "01");
    EXPECT_DOUBLE_EQ(Posicao("01"), 15);

    // cancelling withdraws; deleting reverses
    Alterar(9, "BAIXA = 'C'");
    EXPECT_DOUBLE_EQ(Posicao("01"), 20);
    Alterar(9, "QUNATIDADEPRODUTO = 6");                  // a cancelled item stays out
    EXPECT_DOUBLE_EQ(Posicao("01"), 20);
    Alterar(9, "BAIXA = 'S', QUNATIDADEPRODUTO = 5");     // and comes back when restored
    EXPECT_DOUBLE_EQ(Posicao("01"), 15);
    Excluir(9);
    EXPECT_DOUBLE_EQ(Posicao("01"), 20);
    Item(12, 1, "1", "2026-01-14", "08:00", 7, "01");
    EXPECT_DOUBLE_EQ(Posicao("01"), 27);
    Excluir(12);
    EXPECT_DOUBLE_EQ(Posicao("01"), 20);

    // deleting the latest count rebuilds from the one before (100 on the 6th, then 10 in, 4 + 2 out)
    Excluir(8);
    EXPECT_DOUBLE_EQ(Posicao("01"), 104);
    // and without any count left, from every movement since the start (10 in; 4 + 2 + 1 out)
    Excluir(11);
    EXPECT_DOUBLE_EQ(Posicao("01"), 3);
    EXPECT_DOUBLE_EQ(Total(), 5);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

TEST_P(EstoqueLocal, ProcedimentosDeBalancoPorData)
{
    Item(1, 3, "AC", "2026-02-01", "08:00", 5, "01");
    Item(2, 3, "AC", "2026-02-01", "17:00", 6, "01");     // same day, later: the latest
    Item(3, 3, "AC", "2026-03-01", "08:00", 9, "01");
    Item(4, 3, "AC", "2026-02-15", "08:00", 40, nullptr); // an overall count
    Item(5, 1, "1", "2026-02-02", "08:00", 3, "01");
    Item(6, 2, "1", "2026-02-03", "08:00", 1, "01");
    Item(7, 3, "1", "2026-02-03", "08:00", 8, "01");      // kind "0": neither
    Item(8, 2, "1", "2026-02-20", "08:00", 2, "01", "C"); // cancelled: neither
    Item(9, 1, "1", "2026-03-05", "08:00", 4, "01");      // after the limit

    EXPECT_EQ(Valor("select QUANTIDADE from SPULTIMOBALANCOLOCAL('P1', '01')"), "9");
    EXPECT_EQ(Valor("select QUANTIDADE from SPULTIMOBALANCOLOCALPORDATA('P1', '2026-02-28', '01')"), "6");
    EXPECT_EQ(Valor("select QUANTIDADE from SPULTIMOBALANCOLOCALPORDATA('P1', '2026-01-31', '01')"), "");
    EXPECT_EQ(Valor("select QUANTIDADE from SPULTIMOBALANCOGERAL('P1')"), "40");
    EXPECT_EQ(Valor("select cast(QUANTIDADEENTRADA as integer) || '/' || cast(QUANTIDADESAIDA as integer) from SPMOVIMENTOESTOQUELOCALPORDATA("
                    "'P1', '01', '2026-02-28', '2026-02-01', '1899-12-30 17:00')"),
              "3/1");
    EXPECT_EQ(Valor("select cast(QUANTIDADEENTRADA as integer) || '/' || cast(QUANTIDADESAIDA as integer) from SPMOVIMENTOESTOQUELOCALPORDATA("
                    "'P1', '02', '2026-02-28', '2026-02-01', '1899-12-30 17:00')"),
              "0/0");
}

TEST_P(EstoqueLocal, InstalarRemoverInstalarDeixaOMesmoCatalogo)
{
    const QStringList uma = Metadados();
    avisos.clear();
    ExcluirSTPAtualizaEstoquePeloLocal(e());
    EXPECT_EQ(avisos.size(), 8) << avisos.join('\n').toStdString();
    EXPECT_EQ(avisos.value(0), "TR_ACEC11PO excluída com sucesso!");
    EXPECT_EQ(avisos.value(6), "SPATUALIZAPOSICAOLOCAL excluída com sucesso!");
    EXPECT_EQ(avisos.value(7), "Operação efetuada com sucesso!");
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name starting with 'TR_ATUALIZAPOSICAO'"), 0);
    EXPECT_EQ(Inteiro("select count(*) from rdb$procedures where rdb$procedure_name starting with 'SPATUALIZAPOSICAO'"), 0);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'ACEC11PO'"), 1);
    InserirSTPAtualizaEstoquePeloLocal(Novo());
    // every fact of the catalogue, grants included, as after the first install
    const QStringList duas = Metadados();
    const QSet<QString> emUma(uma.begin(), uma.end()), emDuas(duas.begin(), duas.end());
    for (const QString& l : uma)
        EXPECT_TRUE(emDuas.contains(l)) << "lost: " << l.toStdString();
    for (const QString& l : duas)
        EXPECT_TRUE(emUma.contains(l)) << "new: " << l.toStdString();
    // and once more on the same snapshot: nothing changes
    InserirSTPAtualizaEstoquePeloLocal(e());
    EXPECT_EQ(Metadados(), duas);
    // the rights of the stock procedures go to users and roles only, never to other procedures
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'SPULTIMOBALANCOGERAL'"
                      " and rdb$user_type not in (8, 13)"), 0);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
}

TEST_P(EstoqueLocal, PerguntaComSenha)
{
    ExcluirSTPAtualizaEstoquePeloLocal(e());
    Novo();
    QStringList erros;
    e().Ctx().MostraErro = [&](const QString& t) { erros << t; };
    LiberacaoEstoque lib;
    QString digitada;
    lib.senha = [&](const QString&, const QString&) { return std::optional<QString>(digitada); };
    // no word set up: nothing opens it, not even an empty answer or the word of older installations
    for (const char* d : {"", "RIZAREV"}) {
        digitada = d;
        CriarSTPSalvaEstoqueLocal(e(), true, lib);
    }
    EXPECT_EQ(erros, QStringList({"Senha inválida.", "Senha inválida."}));
    EXPECT_FALSE(e().ExisteProcedure("SPATUALIZAPOSICAOLOCAL"));
    // the installation keeps a salted hash of its word; the comparison minds the case
    lib.senhaLiberacao = os::HashPassword("Libera#9", 1000);
    erros.clear();
    for (const char* d : {"ERRADA", "libera#9", ""}) {
        digitada = d;
        CriarSTPSalvaEstoqueLocal(e(), true, lib);
    }
    EXPECT_EQ(erros.size(), 3);
    e().DescartarCatalogo();
    EXPECT_FALSE(e().ExisteProcedure("SPATUALIZAPOSICAOLOCAL"));
    digitada = "Libera#9";
    CriarSTPSalvaEstoqueLocal(e(), true, lib);   // the question's first answer is "Sim"
    e().DescartarCatalogo();
    EXPECT_TRUE(e().ExisteProcedure("SPATUALIZAPOSICAOLOCAL"));
}

TEST_P(EstoqueLocal, CopiaSoParaOUsuarioMestre)
{
    CriarSTPSalvaEstoqueLocalCopia(e());
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'ACEC11POCO'"),
              e().UsuarioMestre() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, EstoqueLocal, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
