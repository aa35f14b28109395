// The cash-flow views over a small fixture of cash movements, receivables and payables.
#include "catalogo_tabelas2_apoio.h"
#include <string>
#include <QString>

using namespace schema;

namespace teste {

// Fixture with the cash-flow views in place and short helpers that insert one receivable or
// payable and read back its row in a view.
class CatalogoTabelas2Fluxo : public BancoEsquema {
protected:
    // The base set-up has to come first, since it provides the Esquema the creators use. The views
    // are made before any row exists; they are evaluated when queried, so rows inserted later
    // still show.
    void SetUp() override
    {
        BancoEsquema::SetUp();
        CriarViewFluxoMensal(e());
        CriarViewMediaAtraso(e());
    }
    // Inserts a receivable of 100.5 with sequence 1 in branch '01'. Dates are written
    // month/day/year. The document number must differ between calls, because the tests find a row
    // by it.
    void Receber(const char* cliente, const char* doc, const char* vencimento, const char* pagamento,
                 const char* situacao)
    {
        // The payment date's placeholder has no quotes in the statement, so the argument brings
        // its own: a null pointer becomes the SQL word null, while a date arrives quoted.
        copia->Exec(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL,"
                                       " VALOR_DOCUMENTO, DATA_VENCIMENTO, DATA_PAGAMENTO, SITUACAO_DOCUMENTO)"
                                       " values ('%1', '%2', 1, '01', 100.5, '%3', %4, '%5')")
                                   .arg(cliente, doc, vencimento,
                                        pagamento ? "'" + QString(pagamento) + "'" : QString("null"), situacao));
    }
    // Counterpart of Receber for a payable of 40.25, with the same treatment of a missing payment
    // date.
    void Pagar(const char* fornecedor, const char* doc, const char* vencimento, const char* pagamento,
               const char* situacao)
    {
        copia->Exec(QString("insert into ACPC6001 (PGLOCAL, LOCAL, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO,"
                                       " SEQUENCIA_DOCUMENTO, VALOR_DCTO, DATA_VCTO, DATA_PGTO, SITUACAO)"
                                       " values ('01', '1', '%1', '%2', '01', 40.25, '%3', %4, '%5')")
                                   .arg(fornecedor, doc, vencimento,
                                        pagamento ? "'" + QString(pagamento) + "'" : QString("null"), situacao));
    }
    // iMedia and the forecast's distance from the due date of one row ("" when null).
    QString Media(const char* view, const char* doc) { return Valor(QString("select iMedia from %1 where sDocumento = '%2'").arg(view, doc)); }
    // The second argument is the name of the view's due-date column, not a date, because the two
    // views name it differently. Subtracting dates gives days, and the cast makes them a whole
    // number.
    QString Distancia(const char* view, const char* vencimento, const char* doc)
    {
        return Valor(QString("select cast(dPrevisao - %2 as integer) from %1 where sDocumento = '%3'").arg(view, vencimento, doc));
    }
};

TEST_P(CatalogoTabelas2Fluxo, MovimentoMensal)
{
    // 03/05/2018 is the fifth of March, as the period "3/2018" confirms; read day first it would
    // land in May. The month carries no leading zero.
    copia->Exec("insert into ACXM9201 (CONTROLE, CONTA, CODIGO_BANCO, DATA_MVTO, VALOR_ENTRADA, VALOR_SAIDA)"
                           " values (1, '1.01', '001', '03/05/2018', 100.5, 0)");
    copia->Exec("insert into ACXM9201 (CONTROLE, CONTA, CODIGO_BANCO, DATA_MVTO, VALOR_ENTRADA, VALOR_SAIDA)"
                           " values (2, '2.02', '237', '11/30/2018', 0, 20.25)");
    EXPECT_EQ(Valor("select sPeriodo from V_CXMensal where sOrigem = '1.01'"), "3/2018");
    // Shows where the view takes its columns from: sOrigem is the account and sDestino the bank
    // code of the movement.
    EXPECT_EQ(Valor("select sPeriodo || '|' || iMes || '|' || iAno || '|' || sDestino from V_CXMensal where sOrigem = '2.02'"),
              "11/2018|11|2018|237");
    // Multiplying by 100 before the cast compares whole numbers, 100.5 as 10050, and keeps decimal
    // formatting out of the test.
    EXPECT_EQ(Valor("select cast(sum(rEntrada) * 100 as integer) from V_CXMensal where iAno = 2018 and iMes = 3"), "10050");
    EXPECT_EQ(Valor("select cast(sum(rSaida) * 100 as integer) from V_CXMensal where iMes = 11"), "2025");
    EXPECT_EQ(Inteiro("select count(*) from V_CXMensal"), 2);
}

TEST_P(CatalogoTabelas2Fluxo, AtrasoMedioDoCliente)
{
    Receber("00001", "A1", "01/10/2018", "01/15/2018", "*");   // 5 days late
    Receber("00001", "A2", "02/10/2018", "02/12/2018", "*");   // 2 days late
    Receber("00001", "A3", "03/10/2018", nullptr, "");          // open
    Receber("00001", "A4", "04/10/2018", nullptr, "*");         // paid without a date: no known delay
    Receber("00002", "B1", "01/10/2018", "01/10/2018", "*");   // on the due date
    Receber("00002", "B2", "05/20/2018", nullptr, "");
    Receber("00003", "C1", "01/10/2018", nullptr, "");          // nothing paid yet
    Receber("00004", "D1", "01/10/2018", "01/07/2018", "*");   // early
    Receber("00004", "D2", "06/01/2018", nullptr, "");

    // A4 must stay out of the average: counted as zero days it would give 7 / 3, rounded to 2. The
    // average belongs to the client, so the paid row A1 shows the same 4 further down.
    EXPECT_EQ(Media("v_CXRecMedAtraso", "A3"), "4");             // (5 + 2) / 2 = 3.5, rounded
    // The forecast is the due date moved by the average: 03/10/2018 plus 4 days is 03/14/2018.
    EXPECT_EQ(Distancia("v_CXRecMedAtraso", "dVencimento", "A3"), "4");
    EXPECT_EQ(Media("v_CXRecMedAtraso", "A1"), "4");
    // Zero is a known average, from a payment made on the due date. Client 00003, with nothing
    // paid, has no average and so no forecast either.
    EXPECT_EQ(Media("v_CXRecMedAtraso", "B2"), "0");
    EXPECT_EQ(Distancia("v_CXRecMedAtraso", "dVencimento", "B2"), "0");
    EXPECT_EQ(Media("v_CXRecMedAtraso", "C1"), "");
    // The coalesce makes the null visible as a word; a plain read would not tell it from an empty
    // string.
    EXPECT_EQ(Valor("select coalesce(cast(dPrevisao as varchar(30)), 'nulo') from v_CXRecMedAtraso where sDocumento = 'C1'"), "nulo");
    // Paying on 01/07 what was due on 01/10 gives -3, so early payers pull the forecast ahead of
    // the due date.
    EXPECT_EQ(Media("v_CXRecMedAtraso", "D2"), "-3");
    EXPECT_EQ(Valor("select sCliente || '|' || sSituacao || '|' || cast(rValor * 10 as integer) from v_CXRecMedAtraso"
                    " where sDocumento = 'A4'"), "00001|*|1005");
    // 4 + 2 + 1 + 2 documents: clients without an average keep their rows, and joining the
    // averages repeats none.
    EXPECT_EQ(Inteiro("select count(*) from v_CXRecMedAtraso"), 9);
}

TEST_P(CatalogoTabelas2Fluxo, AtrasoMedioDoFornecedor)
{
    Pagar("F0001", "P1", "01/10/2018", "01/20/2018", "*");       // 10 days late
    Pagar("F0001", "P2", "02/10/2018", "02/11/2018", "*");       // 1 day late
    Pagar("F0001", "P3", "03/10/2018", nullptr, "");
    Pagar("F0002", "Q1", "03/10/2018", nullptr, "");

    // Truncation would give 5. With 6, the open document due on 03/10/2018 is forecast for
    // 03/16/2018.
    EXPECT_EQ(Media("v_CXPagMedAtraso", "P3"), "6");             // 11 / 2 = 5.5, rounded
    EXPECT_EQ(Distancia("v_CXPagMedAtraso", "dvcto", "P3"), "6");
    EXPECT_EQ(Media("v_CXPagMedAtraso", "Q1"), "");
    EXPECT_EQ(Valor("select sFornecedor || '|' || cast(rValor * 100 as integer) from v_CXPagMedAtraso where sDocumento = 'P1'"),
              "F0001|4025");
}

TEST_P(CatalogoTabelas2Fluxo, ViewsComSeusNomesEGrants)
{
    // rdb$view_blr is filled for views and null for tables, so a table of the same name would not
    // pass.
    for (const char* v : {"V_CXMENSAL", "V_CXRECMEDATRASO", "V_CXPAGMEDATRASO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'"
                                  " and rdb$view_blr is not null").arg(v)), 1) << v;
    // Here the view itself is the grantee: it holds the right on the base table, so its readers
    // need none there.
    EXPECT_GT(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'ACXM9201'"
                      " and rdb$user = 'V_CXMENSAL'"), 0);
    EXPECT_GT(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'V_CXRECMEDATRASO'"
                      " and rdb$user = 'PUBLIC'"), 0);
    // Empties the trace so that the last check sees just the two repeated creations, one on a new
    // snapshot and one on the Esquema it leaves in place. Neither may issue a GRANT again.
    rastro.clear();
    CriarViewFluxoMensal(Novo());
    CriarViewMediaAtraso(e());
    EXPECT_TRUE(rastro.filter("GRANT").isEmpty()) << rastro.join('\n').toStdString();
}

// Runs the view tests in both dialects, as date arithmetic and numeric results have to agree in
// each.
INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoTabelas2Fluxo, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
