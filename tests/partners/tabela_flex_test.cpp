// The seller's flex account from the partner window on a real database: the balance brought forward from
// the last adjustment, the report of a period with its sums, and the password-guarded balance correction.
#include "BancoParceiros.h"
#include "partners/uFornecedorImpressao.h"
#include "platform/db/Errors.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "reports/uRelatorio.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Follows a seller's flex account through its three operations: the balance brought forward, the
// period report and the password-guarded correction. Movements are rows of AVEC85ITDS, written by
// Lancamento, while the current balance is kept on seller 00007's own row and read back by Saldo.
// A correction changes that balance and normally adds a row of type "A", which later serves as the
// starting point for the balance brought forward. Tests that pass Q() load the seller first, since
// the functions work on its current record.
class TabelaFlex : public BancoParceiros {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FJUR_FIS, FOSALDOTABELAFLEX) values "
                "('00007', 'V', 'VERA VENDEDORA', 'J', 0)");
    }
    // The base set-up must run first, because Empresa writes to the database it prepares. The
    // password is stored as a hash, and the tests type the plain "segredo".
    void SetUp() override
    {
        BancoParceiros::SetUp();
        Empresa("SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    }

public:
    // Gives each movement its own ITDSCODIGO. It goes on counting when a loop empties the table
    // between cases.
    int n = 0;
    void Lancamento(const char* tipo, const char* produto, double debito, double credito, double valor, const char* data)
    {
        // Each arg call fills the lowest marker left, and the call with two texts fills %2 and %3
        // together, so the calls must stay in the order of the markers.
        Executa(QString("insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, "
                        "ITDSVALORDEBITO, ITDSVALORCREDITO, ITDSVALOR, ITDATA, ITDSDESCONTO, ITUSUARIO) values "
                        "(%1, '%2', '00000', 1, '00007', '%3', %4, %5, %6, '%7', 0, 'SYSDBA')")
                    .arg(++n)
                    .arg(tipo, produto)
                    .arg(debito)
                    .arg(credito)
                    .arg(valor)
                    .arg(data));
    }
    db::Query& Q() { return P().quPrestador; }
    // Reads the stored row instead of the open dataset, so it shows what was really saved.
    double Saldo() { return Valor("select FOSALDOTABELAFLEX from AUGC0501 where FCOD = '00007'").toDouble(); }
};

TEST_F(TabelaFlex, SaldoAnteriorDesdeOUltimoAcerto)
{
    struct Lanc {
        const char* tipo;
        const char* produto;
        // On an adjustment, valor is the balance it sets; sales leave it at 0 and use debito or
        // credito.
        double debito, credito, valor;
        const char* data;
    };
    struct Caso {
        const char* nome;
        std::vector<Lanc> lancamentos;
        double esperado;
    };
    // In the last case the adjustment sets 100, then 5 is debited and 20 credited: 115. The 50 of
    // 5 March falls after the cut-off. Without an earlier adjustment the result is 0, and after an
    // adjustment to 0 it stays 0 despite the credit of 30.
    const Caso casos[] = {
        {"sem_lancamentos", {}, 0},
        {"sem_acerto_antes", {{"V", "P1", 5, 0, 0, "2024-03-02"}}, 0},
        {"acerto_zero_mantem_zero", {{"A", "ACERTO", 0, 0, 0, "2024-02-01"}, {"V", "P1", 0, 30, 0, "2024-02-10"}}, 0},
        {"acerto_e_movimento",
         {{"A", "ACERTO", 0, 0, 100, "2024-02-01"}, {"V", "P1", 5, 0, 0, "2024-02-10"},
          {"V", "P2", 0, 20, 0, "2024-02-11"}, {"V", "P3", 50, 0, 0, "2024-03-05"}},
         115},
    };
    for (const Caso& c : casos) {
        // The cases share one seller, so rows left from the previous one would enter this balance.
        Executa("delete from AVEC85ITDS");
        for (const Lanc& l : c.lancamentos)
            Lancamento(l.tipo, l.produto, l.debito, l.credito, l.valor, l.data);
        EXPECT_DOUBLE_EQ(SaldoAnteriorTabelaFlex("00007", QDateTime(QDate(2024, 3, 1), QTime(0, 0))), c.esperado)
            << c.nome;
    }
}

TEST_F(TabelaFlex, RelatorioDoPeriodoSomaAoCentavo)
{
    TdmVendas* v = dmVendas();
    ASSERT_NE(v, nullptr);
    db::Query& flex = v->quVendaItemDS;
    P().CarregaPrestador("00007");
    // Closing first makes the next Open read the rows added since. The end time of 23:59:59 keeps
    // the last day of the period whole.
    auto abre = [&flex] {
        flex.Close();
        flex.ParamByName("dDataIni").SetAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        flex.ParamByName("dDataFim").SetAsDateTime(QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)));
        flex.ParamByName("Vendedor").SetAsString("00007");
        flex.Open();
    };
    abre();
    std::unique_ptr<TqrRelatorio> vazio = RelatorioVendasFlex(flex, Q(), 0);
    QString texto = vazio->Prepare().PageTexts(0).join('\n');
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Relatório de Vendas Flex"))) << texto.toStdString();
    // With no movements the title and previous balance are still printed, but not the seller.
    EXPECT_FALSE(texto.contains("VERA VENDEDORA"));
    EXPECT_TRUE(texto.contains("Saldo Anterior: 0,00"));

    // The debits add up to 10.10 + 20.25 + 0.01 = 30.36, printed without a rounding remainder.
    Lancamento("V", "P1", 10.10, 0, 0, "2024-03-02");
    Lancamento("V", "P2", 20.25, 0, 0, "2024-03-03");
    Lancamento("V", "P3", 0.01, 1.5, 0, "2024-03-04");
    Lancamento("V", "P4", 99, 0, 0, "2024-04-04");     // after the period
    abre();
    // The previous balance is handed in by the caller and printed as given, 12,50 here.
    std::unique_ptr<TqrRelatorio> r = RelatorioVendasFlex(flex, Q(), 12.5);
    texto = r->Prepare().PageTexts(0).join('\n');
    for (const char* t : {"Saldo Anterior: 12,50", "Pedido", "Débito", "Crédito", "30,36", "1,50", "Saldo em "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("99,00"));
}

TEST_F(TabelaFlex, DataCanceladaNaoImprime)
{
    P().CarregaPrestador("00007");
    // The cancelled date prompt is queued beforehand; the report must then abort instead of
    // falling back on some date.
    tela->Cancel(ui::PromptKind::Date);
    EXPECT_THROW(RelatorioTabelaFlex(Q()), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Data informada inválida."));
}

TEST_F(TabelaFlex, AcertoDoSaldo)
{
    struct Caso {
        const char* nome;
        double atual, novo;
        const char* flagAcerto;   // nullptr: no product "ACERTO"
        int lancamentos;
        double debito, credito;
    };
    // Lowering 80 to 0 is a debit of 80, and raising 30 to 100 a credit of 70. Equal balances
    // still leave an entry with both at 0. A product flagged "N" stops the entry but not the new
    // balance, whereas a product that does not exist stops neither.
    const Caso casos[] = {
        {"mesmo_valor", 50, 50, nullptr, 1, 0, 0},
        {"zera_saldo", 80, 0, nullptr, 1, 80, 0},
        {"aumenta", 30, 100, "S", 1, 0, 70},
        {"produto_sem_flex", 40, 10, "N", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        Executa("delete from AVEC85ITDS");
        Executa("delete from ACEC1101 where CODIGO = 'ACERTO'");
        if (c.flagAcerto)
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRTABELAFLEX) values ('ACERTO', 'ACERTO', '%1')")
                        .arg(c.flagAcerto));
        Executa(QString("update AUGC0501 set FOSALDOTABELAFLEX = %1 where FCOD = '00007'").arg(c.atual));
        // Loading after the update puts the case's balance in the record that the correction
        // starts from.
        P().CarregaPrestador("00007");
        // The answers are queued in the order in which the prompts come: password, then new
        // balance.
        tela->AnswerPassword("segredo").AnswerNumber(c.novo);
        AcertaSaldoTabelaFlex(Q());
        EXPECT_EQ(Conta("AVEC85ITDS"), c.lancamentos) << c.nome;
        EXPECT_DOUBLE_EQ(Saldo(), c.novo) << c.nome << ": the row takes the new balance";
        if (c.lancamentos) {
            EXPECT_EQ(Valor("select ITDSTIPO || '|' || VECODIGO || '|' || ITSEQUENCIA || '|' || PRCODIGO from AVEC85ITDS")
                          .toString(),
                      "A|00000|1|ACERTO");
            EXPECT_DOUBLE_EQ(Valor("select ITDSVALORDEBITO from AVEC85ITDS").toDouble(), c.debito) << c.nome;
            EXPECT_DOUBLE_EQ(Valor("select ITDSVALORCREDITO from AVEC85ITDS").toDouble(), c.credito) << c.nome;
            // The entry stores the resulting balance, not the difference; this is the figure that
            // SaldoAnteriorTabelaFlex builds on.
            EXPECT_DOUBLE_EQ(Valor("select ITDSVALOR from AVEC85ITDS").toDouble(), c.novo) << c.nome;
        }
    }
}

TEST_F(TabelaFlex, SenhaErradaOuSaldoNegativoNaoLancam)
{
    Executa("update AUGC0501 set FOSALDOTABELAFLEX = 25 where FCOD = '00007'");
    P().CarregaPrestador("00007");
    // No number is queued, because a wrong password aborts before the balance is asked for.
    tela->AnswerPassword("errada");
    EXPECT_THROW(AcertaSaldoTabelaFlex(Q()), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: Operação Abortada.\rA Senha Informada não é Válida!"));
    tela->AnswerPassword("segredo").AnswerNumber(-1);
    // A negative balance is turned down without an exception, so the entry count and the balance
    // have to be checked as well.
    AcertaSaldoTabelaFlex(Q());
    EXPECT_EQ(Conta("AVEC85ITDS"), 0);
    EXPECT_DOUBLE_EQ(Saldo(), 25);
    // The record must not be left in edit, or a later save could carry a half-made change.
    EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse);
}

} // namespace

namespace {

// The correction goes through the order items' flex rule: the entry keeps the change it made to the balance.
TEST_F(TabelaFlex, AcertoGuardaAAlteracaoDoSaldo)
{
    Executa("update AUGC0501 set FOSALDOTABELAFLEX = 80 where FCOD = '00007'");
    P().CarregaPrestador("00007");
    tela->AnswerPassword("segredo").AnswerNumber(30);
    AcertaSaldoTabelaFlex(Q());
    EXPECT_DOUBLE_EQ(Saldo(), 30);
    // The applied value is new minus old, 30 - 80 = -50, with its sign kept.
    EXPECT_DOUBLE_EQ(Valor("select ITDSVALORAPLICADO from AVEC85ITDS").toDouble(), -50);
}

} // namespace
