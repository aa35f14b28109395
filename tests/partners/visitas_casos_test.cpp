// The sellers' visits: the visited person kept as a personal contact, and the visit periodicity report.
#include "BancoParceiros.h"
#include "partners/uAniversariantesRelPeriodo.h"
#include "partners/uClienteContatoVisita.h"
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CasosVisita : public BancoParceiros {};

// A contact counts as the same one when customer, seller and name all match. The four saves below
// go through each outcome: insert, update, another name, another seller.
TEST_F(CasosVisita, MesmaPessoaAtualizaOContatoOutroNomeAcrescenta)
{
    DadosContatoVisita d;
    d.nome = "Maria Souza";
    d.email = "maria@x.com";
    d.telefone = "4333334444";
    GravaContatoVisita("00001", "00007", d);
    ASSERT_EQ(Conta("AUGC3701"), 1);
    // The stored link is the category C, the customer's code and the seller's code, read here as
    // one string: C + 00001 + 00007.
    EXPECT_EQ(Valor("select ANVINCULOCATEGORIA || ANVINCULOCODIGO || FOCODIGO from AUGC3701").toString(), "C0000100007");
    d.nome = "MARIA SOUZA";   // case ignored: the same person
    d.email.clear();         // a blank value leaves the stored one
    d.telefone = "4399998888";
    GravaContatoVisita("00001", "00007", d);
    ASSERT_EQ(Conta("AUGC3701"), 1);
    EXPECT_EQ(Valor("select ANEMAIL || '|' || ANTELEFONE from AUGC3701").toString(), "maria@x.com|4399998888");
    d.nome = "Maria S.";
    // A shortened name is no match, so Maria S. becomes a second row beside Maria Souza.
    GravaContatoVisita("00001", "00007", d);
    EXPECT_EQ(Conta("AUGC3701"), 2);
    d.nome = "MARIA SOUZA";
    GravaContatoVisita("00001", "00008", d);   // another seller: another contact
    EXPECT_EQ(Conta("AUGC3701"), 3);
}

class CasosPeriodicidade : public BancoParceiros {
public:
    // Both customers have a 30-day contact with seller 00007, but only customer 00001 has visits,
    // so the second one shows what the report does without a last visit.
    void LinhasDeTodoCaso() override
    {
        GravaCliente("00001", "CLIENTE VISITADO");
        GravaCliente("00002", "CLIENTE NUNCA VISITADO");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'VENDEDOR', 'V')");
        Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANPERIODO, ANVINCULOCATEGORIA, ANVINCULOCODIGO, FOCODIGO) "
                "values (1001, 'CONTATO VISITADO', 30, 'C', '00001', '00007')");
        Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANPERIODO, ANVINCULOCATEGORIA, ANVINCULOCODIGO, FOCODIGO) "
                "values (1002, 'CONTATO SEM VISITA', 30, 'C', '00002', '00007')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT, DATA_VISITA) values ('00001', 1, '00007', '02/20/2024')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT, DATA_VISITA) values ('00001', 2, '00007', '03/01/2024')");
        // The newest visit of all belongs to seller 00009. Were it counted, the next visit would
        // fall on 19/04/24 and the March test would find nothing.
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT, DATA_VISITA) values ('00001', 3, '00009', '03/20/2024')");
    }
    // Runs the window's SQL, with all four filters blank, in the report's own query and returns
    // the texts of the first page joined by "|". The query must be open and the period set before
    // Prepare lays out the page.
    QString Imprime(const QDate& de, const QDate& ate)
    {
        TfmAniversariantesRelPeriodo janela;
        auto r = std::make_unique<TqrAniversariantesRelPeriodoImp>();
        r->quRelPer.SetSQLText(janela.SQLPeriodicidade("", "", "", ""));
        r->quRelPer.Open();
        r->Periodo(de, ate, de.toString("dd/MM/yy"), ate.toString("dd/MM/yy"));
        const QString t = r->Prepare().PageTexts(0).join("|");
        r->quRelPer.Close();
        return t;
    }
};

TEST_F(CasosPeriodicidade, ProximaVisitaDentroDoPeriodoImprime)
{
    // The seller's last visit of the customer: 01/03/24 (the visit of 20/03 is another seller's); plus 30 days:
    // 31/03/24.
    const QString t = Imprime(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(t.contains("CLIENTE VISITADO")) << t.toStdString();
    EXPECT_TRUE(t.contains("01/03/24")) << t.toStdString();
    EXPECT_TRUE(t.contains("31/03/24")) << t.toStdString();
    // Without a visit there is no date to add the 30 days to, so the contact stays off the page.
    EXPECT_FALSE(t.contains("CLIENTE NUNCA VISITADO")) << t.toStdString();
}

TEST_F(CasosPeriodicidade, ProximaVisitaForaDoPeriodoNaoImprime)
{
    // One day shorter than the period above: the visit due on 31/03 now falls just outside.
    const QString t = Imprime(QDate(2024, 3, 1), QDate(2024, 3, 30));
    EXPECT_FALSE(t.contains("CLIENTE VISITADO")) << t.toStdString();
}

TEST_F(CasosPeriodicidade, FaixaDeClienteSoComOInicio)
{
    TfmAniversariantesRelPeriodo janela;
    // Runs of blanks and line breaks become single spaces, so the search does not depend on how
    // the SQL is laid out.
    const QString sql = janela.SQLPeriodicidade("00002", "", "", "").simplified();
    EXPECT_TRUE(sql.contains("Cont.anvinculocodigo >= '00002'", Qt::CaseInsensitive)) << sql.toStdString();
    // A blank end must leave its condition out altogether; comparing with an empty code would
    // exclude every customer.
    EXPECT_FALSE(sql.contains("Cont.anvinculocodigo <=", Qt::CaseInsensitive)) << sql.toStdString();
}

} // namespace
