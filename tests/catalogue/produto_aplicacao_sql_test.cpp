// The statement of the search by application, read as text and run on a new database: what decides the
// mode, the conditions each entry adds, the band and location columns, and typed columns that never run.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "core/uSessao.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

// The criteria go through MontaPesquisaAplicacao, which builds the text and picks the mode, and
// then through AbrePesquisaAplicacao, which runs it. Most cases check both the text and the codes
// found, since a statement can read well and still fail in the database.
class AplicacaoSQL : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (1, 1, 'FILTRO')");
        Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (1, 'GOL')");
        // The stocks 7, 2 and 0 let a condition on ESTOQUE tell the products apart, and each
        // commercial description differs from the short one, which shows which column is searched.
        Produto("P0001", "FILTRO OLEO", "PRDESCRICAOCOMERCIAL, ESTOQUE", "'FILTRO DE OLEO MOTOR', 7");
        Produto("P0002", "FILTRO AR", "PRDESCRICAOCOMERCIAL, ESTOQUE", "'FILTRO DE AR', 2");
        Produto("P0003", "ROLAMENTO", "PRDESCRICAOCOMERCIAL, ESTOQUE", "'ROLAMENTO 6205', 0");
    }
    // The codes the statement finds, in code order.
    QStringList Roda(const PesquisaAplicacao& p, int* total = nullptr)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesquisa");
        db::Transaction leitura(&dm->Database1);
        // The returned number counts all the matches, not the rows opened: with a limit of 2 over
        // three products it is 3.
        const int n = AbrePesquisaAplicacao(q, leitura, p, p.temParametro);
        if (total)
            *total = n;
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName("CODIGO").AsString();
        codigos.sort();
        // A join can give the same product on several rows. Duplicates are dropped, so sizes
        // checked by the callers count products.
        codigos.removeDuplicates();
        q.Close();
        // The query is closed first because its cursor may live in this transaction. Not every
        // search starts it, hence the test before the rollback.
        if (leitura.InTransaction())
            leitura.Rollback();
        return codigos;
    }
    // An invalid date is written as null, which stands for a period with no start or no end. Type
    // and model are 1 in every row.
    void Aplicacao(const QString& produto, int seq, const QDate& inicio, const QDate& fim)
    {
        Executa(QString("insert into ACEC11PRAP (PRCODIGO, PRAPSEQUENCIA, PNCODIGO, ENCODIGO, PRAPDATAINICIO, PRAPDATAFIM)"
                        " values ('%1', %2, 1, 1, %3, %4)")
                    .arg(produto)
                    .arg(seq)
                    .arg(inicio.isValid() ? "'" + inicio.toString("yyyy-MM-dd") + "'" : "null")
                    .arg(fim.isValid() ? "'" + fim.toString("yyyy-MM-dd") + "'" : "null"));
    }
};

TEST_F(AplicacaoSQL, NadaDigitadoPorAplicacaoSoComOsAtivos)
{
    CriteriosAplicacao c;
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_TRUE(p.porAplicacao);
    EXPECT_TRUE(p.sql.startsWith("Select First 100 DISTINCT"));
    EXPECT_TRUE(p.sql.contains("left join ACEC11PRAP Aplic on Prod.CODIGO = Aplic.PRCODIGO"));
    // Compares everything from the Where to the end of the text, so one more condition, or an
    // order by, would fail the case.
    const QString onde = p.sql.mid(p.sql.indexOf("\nWhere "));
    // Both tests let null pass. That matters for the left join: a product with no application has
    // null in PRAPATIVO, which coalesce turns into 'S', and so all three products are found
    // although no application was inserted.
    EXPECT_EQ(onde, "\nWhere  (not (Prod.PRATIVO = 'N') or Prod.PRATIVO is null)\n and coalesce(Aplic.PRAPATIVO, 'S') <> 'N'");
    for (const char* c2 : {"PRATIVO", "PRPRECOPROMOCIONAL", "PRCOR", "AIQ_IPI", "PERCENTUAL_ICMS"})
        EXPECT_TRUE(p.sql.contains(QString("prod.") + c2)) << c2;
    EXPECT_EQ(Roda(p), (QStringList{"P0001", "P0002", "P0003"}));
}

TEST_F(AplicacaoSQL, AnoEmQuatroDigitosEOSentidoDoPeriodo)
{
    // For 2005 the period has to cover 1 January. P0001 runs from 2000 to 2010 and is found; P0002
    // starts on 1 June 2005, too late; P0003 has no end date, and a comparison with null does not
    // hold, so it is left out.
    Aplicacao("P0001", 1, QDate(2000, 1, 1), QDate(2010, 12, 31));
    Aplicacao("P0002", 2, QDate(2005, 6, 1), QDate(2010, 12, 31));
    Aplicacao("P0003", 3, QDate(2000, 1, 1), QDate());
    CriteriosAplicacao c;
    c.ano = "2005";
    PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_TRUE(p.sql.contains("'01/01/2005'")) << p.sql.toStdString();
    EXPECT_TRUE(p.sql.contains("'12/31/2004'"));
    EXPECT_EQ(Roda(p), QStringList{"P0001"});
    // Two digits are completed before the dates are built: "70" becomes 1970.
    c.ano = "70";
    EXPECT_TRUE(MontaPesquisaAplicacao(c).sql.contains("'01/01/1970'"));
    // A year with a letter aborts while the text is being built, before anything reaches the
    // database.
    c.ano = "20A5";
    EXPECT_THROW(MontaPesquisaAplicacao(c), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Ano inválido: informe um ano numérico.");
}

TEST_F(AplicacaoSQL, PorCodigoDoFabricanteEDescricao)
{
    // 'XAB1' holds the text AB1 but does not begin with it, so it separates a search by prefix
    // from one anywhere in the code.
    Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P0001', 1, 'AB123')");
    Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P0002', 2, 'XAB1')");
    CriteriosAplicacao c;
    // The asterisk becomes the SQL wildcard: "AB1*" turns into like 'AB1%', which takes AB123 and
    // leaves XAB1.
    c.codigoFabricante = "AB1*";
    PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_FALSE(p.porAplicacao);
    EXPECT_TRUE(p.sql.contains("inner join ACEC11PRPR Sim on Prod.CODIGO = Sim.PRCODIGO"));
    EXPECT_TRUE(p.sql.contains("(Sim.PRPRCODIGOFABRICANTE COLLATE PT_PT) like 'AB1%'")) << p.sql.toStdString();
    EXPECT_EQ(Roda(p), QStringList{"P0001"});

    CriteriosAplicacao d;
    // The words are searched one by one. "FILTRO DE OLEO MOTOR" does not hold "FILTRO OLEO" as one
    // piece, yet has both words and is found; "FILTRO DE AR" lacks the second.
    d.descricao = "FILTRO OLEO";
    p = MontaPesquisaAplicacao(d);
    EXPECT_TRUE(p.sql.contains("(PROD.PRDESCRICAOCOMERCIAL COLLATE PT_PT) containing 'FILTRO'")) << p.sql.toStdString();
    EXPECT_EQ(Roda(p), QStringList{"P0001"});

    CriteriosAplicacao i;
    i.iniciando = true;
    i.descricao = "ROL";
    p = MontaPesquisaAplicacao(i);
    EXPECT_FALSE(p.sql.contains("PROD.CODIGO like")) << "an empty code adds nothing";
    EXPECT_EQ(Roda(p), QStringList{"P0003"});
}

TEST_F(AplicacaoSQL, FaixasLocaisEFiltrosAdicionais)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'B2')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (5, 'B5')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (7, 'B7')");
    // P0001 has 11, 14 and 20 in bands 2, 5 and 7. Asking for "2,5" has to give 14: not the sum
    // 25, and not the 20 of a band that was not asked for.
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('P0001', 1, 2, 11)");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('P0001', 2, 5, 14)");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('P0001', 3, 7, 20)");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P0001', '01', 10, 3)");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P0001', '02', 50, 0)");
    CriteriosAplicacao c;
    // Positions count from 0 and the columns from 01, so faixas[2] feeds PRECOFAIXA03 and
    // locais[0] feeds POSICAOESTOQUE01.
    c.faixas[2] = "2,5";
    c.faixas[0] = "2;x";
    c.locais[0] = "01";
    c.codigo = "P0001";
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quPesquisa");
    db::Transaction leitura(&dm->Database1);
    AbrePesquisaAplicacao(q, leitura, MontaPesquisaAplicacao(c), false);
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_NEAR(q.FieldByName("PRECOFAIXA03").AsFloat(), 14, 1e-4);
    EXPECT_NEAR(q.FieldByName("PRECOFAIXA01").AsFloat(), 0.1, 1e-4) << "not a list of numbers: as empty";
    EXPECT_NEAR(q.FieldByName("PRECOFAIXA05").AsFloat(), 0.1, 1e-4);
    // Entries less exits at location 01 alone: 10 - 3 = 7. The 50 at location 02 stays out.
    EXPECT_NEAR(q.FieldByName("POSICAOESTOQUE01").AsFloat(), 7, 1e-4);
    q.Close();
    c.codigo = "P0002";
    AbrePesquisaAplicacao(q, leitura, MontaPesquisaAplicacao(c), false);
    // A band that was asked for but has no rows gives 0, which keeps it apart from the 0.1 of a
    // band not asked for.
    EXPECT_NEAR(q.FieldByName("PRECOFAIXA03").AsFloat(), 0, 1e-4) << "a product without rows";
    q.Close();

    // only "Marca" of "Outros Filtros": by code, with the rows of the group "Por Aplicação"
    CriteriosAplicacao m;
    m.marca = "SKF";
    m.adicionaisPorAplicacao[0] = {"DESCRICAO", db::FieldType::ftString, "ROL"};
    // The by-code row has an empty value, so the 'ROL' in the statement can come from the other
    // group alone.
    m.adicionaisPorCodigo[0] = {"DESCRICAO", db::FieldType::ftString, ""};
    const PesquisaAplicacao p = MontaPesquisaAplicacao(m);
    EXPECT_FALSE(p.porAplicacao);
    EXPECT_TRUE(p.sql.contains("(Prod.DESCRICAO COLLATE PT_PT) containing 'ROL'")) << p.sql.toStdString();
}

TEST_F(AplicacaoSQL, ParesECondicaoLivre)
{
    CriteriosAplicacao c;
    // The quote inside the value has to be doubled, or it would end the SQL text after the O.
    c.outrosPorCodigo[0] = {"Prod.DESCRICAO", "O'RING"};
    EXPECT_TRUE(MontaPesquisaAplicacao(c).sql.contains("Prod.DESCRICAO containing 'O''RING'"));
    c.tipoFiltro = "Exato";
    EXPECT_TRUE(MontaPesquisaAplicacao(c).sql.contains("Prod.DESCRICAO = 'O''RING'"));
    // The field name goes into the statement as text, so one that is more than a column name makes
    // the pair drop out. The statement still runs, and the product table keeps its three rows.
    c.outrosPorCodigo[0] = {"Prod.DESCRICAO; delete from ACEC1101", "X"};
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_FALSE(p.sql.contains("delete"));
    Roda(p);
    EXPECT_EQ(Conta("ACEC1101"), 3);

    // a free condition with its parameter, on a transaction that cannot write
    CriteriosAplicacao l;
    // The value takes the place of :PARAM when the query runs. Of the stocks 7, 2 and 0 only the
    // first is above 5.
    l.livrePorCodigo = {"Prod.ESTOQUE > :PARAM", "5"};
    l.abaPorCodigoAtiva = true;
    int total = 0;
    EXPECT_EQ(Roda(MontaPesquisaAplicacao(l), &total), QStringList{"P0001"});
    EXPECT_EQ(total, 1);
    // This condition has to end in an error, not in a result.
    l.livrePorCodigo = {"1=1 union select * from ACEC1101", "5"};
    EXPECT_ANY_THROW(Roda(MontaPesquisaAplicacao(l)));
}

TEST_F(AplicacaoSQL, LimiteEContagemELocaisDaFilial)
{
    CriteriosAplicacao c;
    c.registros = 2;
    int total = 0;
    EXPECT_EQ(Roda(MontaPesquisaAplicacao(c), &total).size(), 2);
    EXPECT_EQ(total, 3);
    // Locations 01 and 03 belong to branch 01 and 02 to another, so the marker in the condition
    // has to become '01','03'. The same list stays in sEstCodigoLocaisFilial.
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('01', 'LOJA', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('03', 'DEPOSITO', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('02', 'OUTRA', '02')");
    c.livrePorAplicacao = {"Prod.CODIGO not in (select PRCODIGO from ACEC11PO where LECODIGO in (#LECODIGOFILIAL#)) and 1 = :PARAM", "1"};
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    EXPECT_TRUE(p.sql.contains("in ('01','03')")) << p.sql.toStdString();
    EXPECT_EQ(sEstCodigoLocaisFilial, "'01','03'");
    // ACEC11PO is empty in this case, so "not in" excludes nobody and all three products qualify;
    // the 2 comes from the limit set earlier.
    EXPECT_EQ(Roda(p).size(), 2);
}

} // namespace
