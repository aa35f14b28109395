// Cost of goods and sale price: work rows filled from the register or an invoice, computed, saved, loaded and
// written back into the product register.
#include "BancoEsquema.h"
#include "schema/catalogue/custo_venda.h"
#include "platform/db/Errors.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Creates the cost and price procedures in a test copy of the database, gives it three products
// and two branches, and checks what each procedure leaves in the tables. Work rows in ACEM14MCSP
// are the shared state: an insert call fills them, calculation completes them, and saving, loading
// and the register updates read or overwrite them by SPCOD. Many tests write those rows directly,
// so a procedure can be checked without the ones that normally run before it. The results are
// compared as text, with a dash for null and two decimals for amounts.
class CustoVenda : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        CriarStoredProcedureCMV(e());
        // A fatal check, because GoogleTest skips the test body after a fatal failure in SetUp;
        // the tests then never run against procedures that were not created.
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        // P1 has two bands in ACEC11PD while P2 and P3 have none, and the branches differ in UGCRT
        // (1 and 3). The expected row counts and costs below depend on both.
        for (const char* sql : {
                 "insert into ACEC1101 (CODIGO, GRUPO, MARGEM_LUCRO, DESCONTO, PRIPIENTRADA, PRICMSENTRADA, PCO_VENDA,"
                 " PCO_CUSTO) values ('P1', '01', 30, 1, 2, 3, 8, 5)",
                 "insert into ACEC1101 (CODIGO, GRUPO, MARGEM_LUCRO) values ('P2', '02', 10)",
                 "insert into ACEC1101 (CODIGO, GRUPO, MARGEM_LUCRO) values ('P3', '01', 20)",
                 "insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (1, 'P1', 1)",
                 "insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (2, 'P1', 2)",
                 "update or insert into EA (CODIGO, UGCRT) values ('01', 1)",
                 "update or insert into EA (CODIGO, UGCRT) values ('02', 3)"})
            copia->Exec(sql);
    }
    // The fixed arguments '9', '1', '01' and '00001' match DOCUMENTO, SERIE, MELOCAL and COD_CLI
    // of the invoice items inserted later, so changing one side alone leaves tipo 3 without rows.
    // The filter's placeholder has no quotes in the template, so StrToSQL has to supply them.
    void Inserir(int tipo, const QString& produto = {}, const QString& filtro = {}, const char* operacao = "5")
    {
        copia->Exec(QString("execute procedure SPACEM14MCSP_INSERE('%1', '9', '1', '01', '00001', '%2', %3, %4)")
                        .arg(produto, operacao).arg(tipo).arg(StrToSQL(filtro)));
    }
    QString Trabalho(const QString& colunas, const QString& condicao, const QString& ordem = "SPCOD")
    {
        return Linhas("select " + colunas + " from ACEM14MCSP where " + condicao + " order by " + ordem);
    }
};

TEST_P(CustoVenda, OitoObjetosNaOrdemEUmaVezSo)
{
    for (const char* p : {"SPACEM14MCSP_INSERE", "SPACEM14MCSP_CALCULA", "SPACEM14MCSP_SALVAR", "SPACEM14MCSP_CARREGAR",
                          "SPACEM14MCSP_ATUALIZAVENDA", "SPACEM14MCSP_ATUALIZACUSTO"})
        EXPECT_TRUE(e().ExisteProcedure(p)) << p;
    // the window's captions keep their accents
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'ACEM14MCSP'"
                    " and rdb$field_name = 'ITCOD_OP'"), "Cód. Operação Referente");
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEM14MCSP'"
                      " and rdb$description is not null"), 38);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'UNQ1_ACEM14MCRCSP'"), 1);
    // The whole metadata list is the reference for both later runs: a repeated run must change
    // nothing, and a procedure made again must come back identical to the dropped one.
    const QStringList tudo = Metadados();
    CriarStoredProcedureCMV(Novo());
    EXPECT_EQ(Metadados(), tudo);
    // a database that lacks one procedure gets that one and nothing else
    copia->Exec("drop procedure SPACEM14MCSP_CARREGAR");
    CriarStoredProcedureCMV(Novo());
    EXPECT_EQ(Metadados(), tudo);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
}

TEST_P(CustoVenda, UmObjetoQueFalhaAvisaEOsSeguintesContinuam)
{
    // The procedures go before the table because Firebird refuses to drop a table that a procedure
    // still uses. ATUALIZACUSTO is dropped as well so that its return proves the run went on past
    // the failures.
    for (const char* sql : {"drop procedure SPACEM14MCSP_SALVAR", "drop procedure SPACEM14MCSP_CARREGAR",
                            "drop procedure SPACEM14MCSP_ATUALIZACUSTO", "drop table ACEM14MCRCSP",
                            "create table ACEM14MCRCSP (OUTRA INTEGER)"})
        copia->Exec(sql);
    QStringList erros;
    Novo().Ctx().MostraErro = [&](const QString& t) {
        erros << t.section('\r', 0, 0);
        throw db::EAbort();   // the error notice ends the action it interrupts
    };
    CriarStoredProcedureCMV(e());
    // The exact list also fixes the order: the table fails first, then the two procedures that
    // cannot compile against a table holding only OUTRA.
    EXPECT_EQ(erros, (QStringList{"Não foi possível criar ACEM14MCRCSP.", "Não foi possível criar SPACEM14MCSP_SALVAR.",
                                  "Não foi possível criar SPACEM14MCSP_CARREGAR."}));
    EXPECT_TRUE(Novo().ExisteProcedure("SPACEM14MCSP_ATUALIZACUSTO"));
}

TEST_P(CustoVenda, LinhasDoCadastroEDaNota)
{
    // Another user's row numbered 50 makes the procedure number its rows from above it, and lets
    // every later check pick out the new rows with SPCOD > 50.
    copia->Exec("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO) values (50, 'OUTRO', 'P9')");
    Inserir(2);   // every product, one row per band
    // P1 gives two rows for its two bands; P2 and P3 give one each with a null band, shown as 0.
    // Amounts missing from the register arrive as 0.00, not null, which matters because a null
    // term would later empty the cost.
    EXPECT_EQ(Trabalho("PRCODIGO, coalesce(PXCODIGO, 0), MCLUCROPERCENTUAL, DESCONTO, VALOR_IPI, VALOR_ICMS", "SPCOD > 50",
                       "PRCODIGO, PXCODIGO"),
              "P1 1 30.00 1.00 2.00 3.00, P1 2 30.00 1.00 2.00 3.00, P2 0 10.00 0.00 0.00 0.00, P3 0 20.00 0.00 0.00 0.00");
    EXPECT_EQ(Inteiro("select count(distinct SPCOD) from ACEM14MCSP where SPCOD > 50"), 4);
    EXPECT_EQ(Valor("select distinct MCUSUARIO from ACEM14MCSP where SPCOD > 50"), "SYSDBA");
    copia->Exec("delete from ACEM14MCSP where SPCOD > 50");

    Inserir(1, "P2");
    Inserir(1, "", "and PD.GRUPO = '01' and PD.CODIGO <> 'P1'");
    // Ordering by SPCOD shows P2 from the first call and P3 from the second: the filter keeps
    // group 01 and leaves out P1.
    EXPECT_EQ(Trabalho("PRCODIGO", "SPCOD > 50"), "P2, P3");
    // a filter that would end the condition inserts nothing
    for (const char* f : {"; delete from ACEC1101", "or 1=1 -- ", "/* */ and 1=1"})
        Inserir(1, "", f);
    // Still the two rows from before, so none of the three filters added one, and the register
    // count shows that the delete inside the first did not run.
    EXPECT_EQ(Inteiro("select count(*) from ACEM14MCSP where SPCOD > 50"), 2);
    EXPECT_EQ(Inteiro("select count(*) from ACEC1101"), 3);
    copia->Exec("delete from ACEM14MCSP where SPCOD > 50");

    // an incoming invoice: items of its operation kinds only; an item without quantity divides nothing
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (6, 'D')");
    const QString item = "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                         " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITFRETERATEADO) values"
                         " (9, '00001', %1, '1', %2, '01', '%3', %4, %5, %6, 1.5)";
    copia->Exec(item.arg(5).arg(1).arg("P2").arg(4).arg(12).arg(50));
    copia->Exec(item.arg(5).arg(2).arg("P3").arg(0).arg(7).arg(0));
    copia->Exec(item.arg(6).arg(3).arg("P2").arg(4).arg(12).arg(50));
    // Operation 6 does have an item, sequence 3, but its TIPO_OP is 'D', so no row is expected.
    Inserir(3, "", "", "6");
    EXPECT_EQ(Inteiro("select count(*) from ACEM14MCSP where SPCOD > 50"), 0);
    Inserir(3);
    // P2's purchase value is the item total over its quantity, 50 / 4 = 12.50, not the unit value
    // 12. P3 has quantity 0 and falls back to its unit value 7. Freight stays 1.50 as stored,
    // undivided.
    EXPECT_EQ(Trabalho("PRCODIGO, MCQUANTIDADE, MCVALORCOMPRA, VALOR_FRETE_RATEADO, ITDOCUMENTO, ITSEQUENCIA", "SPCOD > 50"),
              "P2 4.00 12.50 1.50 9 1, P3 0.00 7.00 1.50 9 2");
}

TEST_P(CustoVenda, CalculoDoCMVEDoPrecoDeVenda)
{
    struct Caso {
        const char* filial;
        const char* valores;   // quantity, purchase, discount, IPI, ICMS, ST, profit
        const char* esperado;  // CMV, sale, break-even
    } casos[] = {
        {"01", "2, 10, 2, 4, 0, 0, 50", "11.00 16.50 16.50"},    // simplified regime
        {"02", "3, 10, 0, 0, 12, 6, 0", "12.00 12.00 12.00"},    // normal regime with ST: no ICMS, ST per unit
        {"01", "3, 10, 0, 0, 12, 6, 0", "16.00 16.00 16.00"},    // simplified: ICMS stays
        {"01", "0, 10, 2, 4, 0, 0, 10", "10.00 11.00 11.00"},    // no quantity: the purchase value
        {"99", "2, 10, 0, 0, 4, 2, null", "11.00 11.00 11.00"},  // no branch row: normal regime; no profit: none
        {"01", "2, 10, null, 4, 0, 0, 50", "- - -"},             // an empty term leaves no cost
    };
    int spcod = 0;
    for (const Caso& c : casos) {
        ++spcod;
        // The values are pasted in as SQL text, which is how a case can pass null; their order
        // must follow the column list from MCQUANTIDADE on.
        copia->Exec(QString("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, ITMELOCAL, MCQUANTIDADE, MCVALORCOMPRA,"
                            " DESCONTO, VALOR_IPI, VALOR_ICMS, VALOR_ST, MCLUCROPERCENTUAL) values (%1, 'SYSDBA', 'P1',"
                            " '%2', %3)").arg(spcod).arg(c.filial).arg(c.valores));
        copia->Exec(QString("execute procedure SPACEM14MCSP_CALCULA(%1, 0)").arg(spcod));
        EXPECT_EQ(Trabalho("MCCMV, MCVALORVENDA, VALOR_PE", QString("SPCOD = %1").arg(spcod)), c.esperado)
            << "caso " << spcod;
    }
}

TEST_P(CustoVenda, SalvarCarregarEAtualizarOCadastro)
{
    // %1 is both the row number and the document suffix, and %5 fills both the sale price and
    // VALOR_PE. The band is unquoted so that null can be passed.
    const QString linha = "insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, PXCODIGO, MCQUANTIDADE, MCVALORCOMPRA,"
                          " MCCMV, MCVALORVENDA, MCLUCROPERCENTUAL, VALOR_PE, ITDOCUMENTO) values (%1, 'SYSDBA', 'P1',"
                          " %2, %3, 10, %4, %5, 50, %5, 'D%1')";
    copia->Exec(linha.arg(1).arg("1").arg(2).arg(11).arg(16.5));
    copia->Exec(linha.arg(2).arg("null").arg(3).arg(12).arg(18));
    // The second pass saves quantities raised by 10, so it must overwrite the first: 2 becomes 12
    // and 3 becomes 13. Row 2 needs its own handling of null, since in SQL null = null is not true
    // and a plain comparison would insert it again.
    for (int vez = 0; vez < 2; ++vez) {
        copia->Exec("execute procedure SPACEM14MCSP_SALVAR(1)");
        copia->Exec("execute procedure SPACEM14MCSP_SALVAR(2)");   // a row without a band is saved once too
        copia->Exec("update ACEM14MCSP set MCQUANTIDADE = MCQUANTIDADE + 10");
    }
    EXPECT_EQ(Linhas("select coalesce(PXCODIGO, 0), MCQUANTIDADE, MCCMV from ACEM14MCRCSP order by PXCODIGO"),
              "0 13.00 12.00, 1 12.00 11.00");

    // loading: another work row of the same product and band takes the saved values, not its references
    copia->Exec(linha.arg(3).arg("1").arg(0).arg(0).arg(0));
    copia->Exec(linha.arg(4).arg("null").arg(0).arg(0).arg(0));
    copia->Exec("execute procedure SPACEM14MCSP_CARREGAR(3)");
    copia->Exec("execute procedure SPACEM14MCSP_CARREGAR(4)");
    // The work rows 1 and 2 now hold 22 and 23, so reading 12 and 13 proves the values came from
    // the saved table. D3 and D4 show the references were kept.
    EXPECT_EQ(Trabalho("SPCOD, MCQUANTIDADE, MCCMV, MCVALORVENDA, ITDOCUMENTO", "SPCOD > 2"),
              "3 12.00 11.00 16.50 D3, 4 13.00 12.00 18.00 D4");

    copia->Exec("execute procedure SPACEM14MCSP_ATUALIZAVENDA(1)");
    // The old price 8 moves to PCO_VDA_ANTERIOR before 16.50 replaces it, and the cost is
    // untouched.
    EXPECT_EQ(Linhas("select PCO_VDA_ANTERIOR, PCO_VENDA, PCO_CUSTO from ACEC1101 where CODIGO = 'P1'"), "8.00 16.50 5.00");
    // Only band 1, the band of work row 1, is written; band 2 stays empty.
    EXPECT_EQ(Linhas("select PXCODIGO, coalesce(PDCMV, 0), coalesce(PDVALOR, 0), coalesce(PDMARGEM, 0), coalesce(PDPE, 0)"
                     " from ACEC11PD where PRCODIGO = 'P1' order by PXCODIGO"),
              "1 11.00 16.50 50.00 16.50, 2 0.00 0.00 0.00 0.00");
    copia->Exec("execute procedure SPACEM14MCSP_ATUALIZACUSTO(2)");
    // The cost update takes 12 from row 2 and keeps 5 as the previous cost. The sale price remains
    // 16.50, not row 2's 18.
    EXPECT_EQ(Linhas("select PRCUSTOANTERIOR, PCO_CUSTO, PCO_VENDA from ACEC1101 where CODIGO = 'P1'"), "5.00 12.00 16.50");
    EXPECT_FALSE(Valor("select PRDATANOVOVENDA from ACEC1101 where CODIGO = 'P1'").isEmpty());
}

// Both Firebird SQL dialects are run because they divide exact numbers differently: dialect 1
// gives a double, dialect 3 an exact result with a fixed scale.
INSTANTIATE_TEST_SUITE_P(Dialetos, CustoVenda, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
