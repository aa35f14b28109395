// The payables ledger: the mirror of the receivables ledger on ACPC6001.
#include "BancoTitulos.h"
#include <string>
#include <QString>
#include <QStringList>

namespace teste {

namespace {
// Runs inserts, updates and deletes on one ACPC6001 row and checks what they post to ACPC60LC.
// Postings are read back as type|debit|credit|history in sequence order. The issue of a document
// is a credit here and its payment a debit. Because ledger rows outlive the title, a test reads
// Ultimo() just before a statement and passes it to Lancamentos(), which then shows that
// statement's postings alone.
const char* const CHAVE_CP = "CODIGO_FORNECEDOR = 'F0001' and NUMERO_DOCUMENTO = '0001234' and SEQUENCIA_DOCUMENTO = '01'"
                             " and LOCAL = '1' and PGLOCAL = '01'";
// Same instalment as seen from the ledger: the instalment number is found under SEQUENCIA, and
// LOCAL holds the title's PGLOCAL ('01'), not its LOCAL ('1').
const char* const CHAVE_LC = "CODIGO_FORNECEDOR = 'F0001' and NUMERO_DOCUMENTO = '0001234' and SEQUENCIA = '01'"
                             " and LOCAL = '01'";
}

// The helpers share one fixed key, so a test that needs a second insert deletes the first title
// beforehand.
class RazaoPagar : public BancoTitulos {
protected:
    // Returns the error text, which is "" when the insert went through. Both lists need the same
    // number of entries in the same order, with text and dates already quoted. Two empty lists
    // insert just the key and the issue date.
    QString Incluir(const QString& colunas, const QString& valores)
    {
        return Erro("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL,"
                    " DATA_EMISSAO" + (colunas.isEmpty() ? QString() : ", " + colunas) + ") values ('F0001', '0001234',"
                    " '01', '1', '01', '2026-12-01'" + (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    void Alterar(const QString& atribuicoes) { Exec("update ACPC6001 set " + atribuicoes + " where " + CHAVE_CP); }
    // The bound is exclusive: a value from Ultimo() leaves out the posting it names, and the
    // default 0 takes the ledger from its start.
    QStringList Lancamentos(int aPartirDe = 0)
    {
        return Linhas(QString("select CPLC_TIPOLANCAMENTO, CPLCVALOR_DEBITO, CPLCVALOR_CREDITO, CPLC_HISTORICO"
                              " from ACPC60LC where ") + CHAVE_LC
                      + QString(" and CPLCSEQUENCIA > %1 order by CPLCSEQUENCIA").arg(aPartirDe));
    }
    // The maximum runs over the whole ledger, not just this key; coalesce turns an empty table
    // into 0.
    int Ultimo() { return Inteiro("select coalesce(max(CPLCSEQUENCIA), 0) from ACPC60LC"); }
};

TEST_P(RazaoPagar, InclusaoComLadosEspelhados)
{
    ASSERT_EQ(Incluir("VALOR_DCTO", "100"), "");
    EXPECT_EQ(Lancamentos(), QStringList{"01|0.00|100.00|Emissao de Documento a Pagar."});
    // The issue posting is dated by DATA_EMISSAO, not by the day of the run.
    EXPECT_EQ(Linhas(QString("select CPLCDATA_LANCAMENTO, CPLCOBSREGISTRO, CPLCUSUARIOREGISTRO, SEQUENCIA_DOCUMENTO"
                             " from ACPC60LC where ") + CHAVE_LC),
              QStringList{"2026-12-01||SYSDBA|0.00"});

    // The delete posts reversals of its own, so Ultimo() is read after it and not before.
    Exec(QString("delete from ACPC6001 where ") + CHAVE_CP);
    int antes = Ultimo();
    // Paid above the document: 110 - 100 = 10 is posted as type 06, although PGVALORDESPESA is 0.
    // On insert the 02 row carries the full 110; the partial of 5 is not taken off.
    ASSERT_EQ(Incluir("VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JURO, PGVALORDESPESA, SITUACAO,"
                      " VALOR_PARCIAL2, DATA_PARCIAL2", "100, 110, 0, 0, 0, 0, '*', 5, '2026-12-02'"), "");
    EXPECT_EQ(Lancamentos(antes), (QStringList{
        "01|0.00|100.00|Emissao de Documento a Pagar.",
        "07|5.00|0.00|Pagamento Parcial de Fornecedor, informado ao incluir contas a Pagar.",
        "02|110.00|0.00|Pagamento de Fornecedor, informado ao incluir contas a Pagar.",
        "06|0.00|10.00|Despesas no Pagamento, informado ao incluir contas a Pagar."}));

    Exec(QString("delete from ACPC6001 where ") + CHAVE_CP);
    antes = Ultimo();
    // Interest and expenses are credits, discount and returns debits, so the title closes: 100 -
    // 95 + 7 + 3 - 10 - 5 = 0.
    ASSERT_EQ(Incluir("VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JURO, PGVALORDESPESA, SITUACAO",
                      "100, 95, 10, 5, 7, 3, 'A'"), "");
    EXPECT_EQ(Lancamentos(antes), (QStringList{
        "01|0.00|100.00|Emissao de Documento a Pagar.",
        "02|95.00|0.00|Pagamento de Fornecedor, informado ao incluir contas a Pagar.",
        "05|0.00|7.00|Juros no Pagamento, informado ao incluir contas a Pagar.",
        "06|0.00|3.00|Despesas no Pagamento, informado ao incluir contas a Pagar.",
        "03|10.00|0.00|Desconto no Pagamento, informado ao incluir contas a Pagar.",
        "04|5.00|0.00|Devolucoes no Pagamento, informado ao incluir contas a Pagar."}));
}

TEST_P(RazaoPagar, ParcialSemDataCancelaAInclusao)
{
    const QString erro = Incluir("VALOR_DCTO, VALOR_PARCIAL2", "100, 30");
    EXPECT_TRUE(erro.contains("Pagamento Parcial sem Data Informada. Operacao Cancelada.")) << erro.toStdString();
    // The refusal must undo everything: neither the title nor its issue posting may remain.
    EXPECT_EQ(Inteiro(QString("select count(*) from ACPC6001 where ") + CHAVE_CP), 0);
    EXPECT_EQ(Inteiro("select count(*) from ACPC60LC"), 0);
}

TEST_P(RazaoPagar, AlteracoesEspelhadas)
{
    struct Caso { const char* nome; const char* alteracao; QStringList esperado; };
    // The order matters, as each case starts from the state left by the one before. The document
    // falls from 120 to 90, giving 30, and the partial from 40 to 25, giving 15. VALOR_PAGO = 25
    // then equals the partials and posts nothing.
    const Caso casos[] = {
        {"documento_sobe", "VALOR_DCTO = 120", {"01|0.00|20.00|Alteracao de valor documento."}},
        {"documento_desce", "VALOR_DCTO = 90", {"01|30.00|0.00|Estorno de valor documento."}},
        {"parcial_novo", "VALOR_PARCIAL1 = 40, DATA_PARCIAL1 = '2026-12-05'", {"07|40.00|0.00|Pagamento Parcial."}},
        {"parcial_desce", "VALOR_PARCIAL1 = 25", {"07|0.00|15.00|Estorno de Valor de Pagamento Parcial."}},
        {"paga_menos_que_parciais", "VALOR_PAGO = 25", {}},
        {"texto", "SITUACAO = 'A'", {}},
        {"despesa_juros", "PGVALORDESPESA = 2, VALOR_JURO = 3, VALOR_DESCONTO = 1, VALOR_DEVOLUCAO = 4",
         {"05|0.00|3.00|Juros no Pagamento.", "06|0.00|2.00|Despesas no Pagamento.",
          "03|1.00|0.00|Descontos no Pagamento.", "04|4.00|0.00|Devolucoes no Pagamento."}},
    };
    // One instalment walked through the changes, each step checked on its own postings.
    ASSERT_EQ(Incluir("VALOR_DCTO", "100"), "");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = Ultimo();
        Alterar(c.alteracao);
        EXPECT_EQ(Lancamentos(antes), c.esperado);
    }
}

TEST_P(RazaoPagar, PagamentoSoAcimaDosParciais)
{
    ASSERT_EQ(Incluir("VALOR_DCTO, VALOR_PARCIAL1, DATA_PARCIAL1", "100, 40, '2026-12-02'"), "");
    int antes = Ultimo();
    // A payment equal to the partials of 40 has no rest to post.
    Alterar("VALOR_PAGO = 40, SITUACAO = '*'");
    EXPECT_EQ(Lancamentos(antes), QStringList{});
    Alterar("VALOR_PAGO = 0");
    // Read again so that whatever the return to 0 posted stays out of the next check, which
    // expects 100 - 40 = 60.
    antes = Ultimo();
    Alterar("VALOR_PAGO = 100");
    EXPECT_EQ(Lancamentos(antes), QStringList{"02|60.00|0.00|Pagamento de Fornecedor."});
    antes = Ultimo();
    // The 10 above the document is posted twice, as a payment debit and as an expense credit, so
    // the balance does not move.
    Alterar("VALOR_PAGO = 110");
    EXPECT_EQ(Lancamentos(antes), (QStringList{"02|10.00|0.00|Alteracao de valor pago.",
                                               "06|0.00|10.00|Despesas Gerais no Pagamento."}));
}

TEST_P(RazaoPagar, ExclusaoZeraCadaTipo)
{
    ASSERT_EQ(Incluir("VALOR_DCTO", "100"), "");
    Alterar("VALOR_PAGO = 60, SITUACAO = 'A'");
    const int antes = Ultimo();
    Exec(QString("delete from ACPC6001 where ") + CHAVE_CP);
    // One reversal per type, on the side opposite to the original posting.
    EXPECT_EQ(Lancamentos(antes), (QStringList{
        "01|100.00|0.00|Estorno da Emissao ao Excluir Documento a Pagar.",
        "02|0.00|60.00|Estorno de Pagamento de Fornecedor ao Excluir Contas a Pagar."}));
    // Summing old and new rows by type proves that the history stays in the ledger and nets to
    // zero.
    EXPECT_EQ(Linhas(QString("select CPLC_TIPOLANCAMENTO, sum(CPLCVALOR_CREDITO) - sum(CPLCVALOR_DEBITO) from ACPC60LC"
                             " where ") + CHAVE_LC + " group by 1 order by 1"),
              (QStringList{"01|0.00", "02|0.00"}));
}

// Runs the tests once for parameter 1 and once for 3; the lambda makes the test names end in
// dialeto1 or dialeto3.
INSTANTIATE_TEST_SUITE_P(Dialetos, RazaoPagar, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
