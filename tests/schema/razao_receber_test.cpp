// The receivables ledger: what the triggers on ACRC5001 post for inserts, updates and deletes.
#include "BancoTitulos.h"
#include <string>
#include <QDate>
#include <QString>
#include <QStringList>

namespace teste {

namespace {
// Changes one ACRC5001 row through inserts, updates and deletes and checks the rows its triggers
// write to ACRC50LC. Debits raise the open amount (issue, interest, expenses) and credits lower it
// (receipts, partials, discount, returns); a reversal goes on the opposite side. The helpers share
// this key, which fits both tables. Ledger rows stay when the title is deleted, so tests take
// Ultimo() before the statement under test and read the postings after that number.
const char* const CHAVE = "CODIGO_CLIENTE = 'C0001' and NUMERO_DOCUMENTO = '000123' and SEQUENCIA = 1"
                          " and CODIGO_FILIAL = '01'";
}

// Holds no state of its own: the title and its postings live in the database, and a test that
// inserts again must delete the title first.
class RazaoReceber : public BancoTitulos {
protected:
    // Inserts the instalment C0001/000123/1/01 with the columns given ("VALOR_DOCUMENTO, VALOR_PAGO" ...).
    QString Incluir(const QString& colunas, const QString& valores)
    {
        // Gives back the error text, "" on success, so that a test can expect a refusal. Values go
        // into the statement as written, so text and dates must bring their own quotes.
        return Erro("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO"
                    + (colunas.isEmpty() ? QString() : ", " + colunas) + ") values ('C0001', '000123', 1, '01',"
                    " '2026-12-01'" + (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    void Alterar(const QString& atribuicoes) { Exec("update ACRC5001 set " + atribuicoes + " where " + CHAVE); }
    // kind|debit|credit|history in posting order, from the posting number given on.
    QStringList Lancamentos(int aPartirDe = 0)
    {
        // CRLCSEQUENCIA > %1 excludes the number given, so the result of Ultimo() can be passed on
        // unchanged.
        return Linhas(QString("select CRLC_TIPOLANCAMENTO, CRLCVALOR_DEBITO, CRLCVALOR_CREDITO, CRLC_HISTORICO"
                              " from ACRC50LC where ") + CHAVE + QString(" and CRLCSEQUENCIA > %1 order by CRLCSEQUENCIA").arg(aPartirDe));
    }
    // Looks at the whole ledger and gives 0 when it is empty, a start that Lancamentos() accepts
    // as well.
    int Ultimo() { return Inteiro("select coalesce(max(CRLCSEQUENCIA), 0) from ACRC50LC"); }
    // Open amount of the instalment by its ledger: debits - credits.
    QString Aberto()
    {
        // Comes back as text with two decimals, so tests compare it with strings such as "61.00".
        return Linhas(QString("select sum(CRLCVALOR_DEBITO) - sum(CRLCVALOR_CREDITO) from ACRC50LC where ") + CHAVE)
            .value(0);
    }
};

// colunas and valores run in parallel, and esperado lists the postings in the order in which the
// triggers write them.
struct CasoInclusao {
    const char* nome;
    const char* colunas;
    const char* valores;
    QStringList esperado;
};

TEST_P(RazaoReceber, InclusaoLancaCadaTipo)
{
    // An issue posting appears even without a value, as a row of 0. A receipt needs a status on
    // insert: with none, or with 'P', it is not posted. Paying 110 on 100 adds the excess of 10 as
    // type 06, although CRVALORDESPESA is 0. In the last case the sides cancel out: 100 - 95 + 7 +
    // 3 - 10 - 5 = 0.
    const CasoInclusao casos[] = {
        {"so_emissao", "VALOR_DOCUMENTO", "100", {"01|100.00|0.00|Emissao de Documento a Receber."}},
        {"emissao_zero", "", "", {"01|0.00|0.00|Emissao de Documento a Receber."}},
        {"parciais_1_e_3", "VALOR_DOCUMENTO, PAG1, DATA1, PAG3, DATA3", "100, 30, '2026-12-02', 20, '2026-12-03'",
         {"01|100.00|0.00|Emissao de Documento a Receber.",
          "07|0.00|30.00|Recebimento Parcial de Cliente, informado ao incluir contas a receber.",
          "07|0.00|20.00|Recebimento Parcial de Cliente, informado ao incluir contas a receber."}},
        {"pago_a_mais", "VALOR_DOCUMENTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JUROS, CRVALORDESPESA,"
                        " SITUACAO_DOCUMENTO", "100, 110, 0, 0, 0, 0, '*'",
         {"01|100.00|0.00|Emissao de Documento a Receber.",
          "02|0.00|110.00|Recebimento de Cliente, informado ao incluir contas a receber.",
          "06|10.00|0.00|Despesas no Recebimento, informado ao incluir contas a receber."}},
        {"pago_sem_situacao", "VALOR_DOCUMENTO, VALOR_PAGO", "100, 110",
         {"01|100.00|0.00|Emissao de Documento a Receber."}},
        {"pendente_P", "VALOR_DOCUMENTO, VALOR_PAGO, SITUACAO_DOCUMENTO", "100, 100, 'P'",
         {"01|100.00|0.00|Emissao de Documento a Receber."}},
        {"juros_despesas_desconto_devolucao",
         "VALOR_DOCUMENTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JUROS, CRVALORDESPESA, SITUACAO_DOCUMENTO",
         "100, 95, 10, 5, 7, 3, '*'",
         {"01|100.00|0.00|Emissao de Documento a Receber.",
          "02|0.00|95.00|Recebimento de Cliente, informado ao incluir contas a receber.",
          "05|7.00|0.00|Juros no Recebimento, informado ao incluir contas a receber.",
          "06|3.00|0.00|Despesas no Recebimento, informado ao incluir contas a receber.",
          "03|0.00|10.00|Desconto no Recebimento, informado ao incluir contas a receber.",
          "04|0.00|5.00|Devolucoes no Recebimento, informado ao incluir contas a receber."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from ACRC50LC");
        Exec(QString("delete from ACRC5001 where ") + CHAVE);
        // Read after both deletes, so that anything they leave in the ledger stays out of the
        // comparison.
        const int antes = Ultimo();
        ASSERT_EQ(Incluir(c.colunas, c.valores), "");
        EXPECT_EQ(Lancamentos(antes), c.esperado);
    }
}

TEST_P(RazaoReceber, EmissaoDatadaPelaEmissaoEParciaisPeloMomento)
{
    // DATA1 differs from the issue date on purpose: the partial's posting must carry neither of
    // them but the current date.
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO, PAG1, DATA1", "100, 30, '2026-11-02'"), "");
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(Linhas(QString("select CRLC_TIPOLANCAMENTO, CRLCDATA_LANCAMENTO, CRLCUSUARIOREGISTRO from ACRC50LC"
                             " where ") + CHAVE + " order by CRLCSEQUENCIA"),
              (QStringList{"01|2026-12-01|SYSDBA", "07|" + hoje + "|SYSDBA"}));
}

TEST_P(RazaoReceber, ParcialSemDataCancelaAInclusao)
{
    const QString erro = Incluir("VALOR_DOCUMENTO, PAG2", "100, 30");
    EXPECT_TRUE(erro.contains("Pagamento Parcial sem Data Informada. Operacao Cancelada.")) << erro.toStdString();
    // The exception takes back the whole statement, so the issue posting disappears together with
    // the title.
    EXPECT_EQ(Inteiro(QString("select count(*) from ACRC5001 where ") + CHAVE), 0);
    EXPECT_EQ(Inteiro("select count(*) from ACRC50LC"), 0);
}

TEST_P(RazaoReceber, RecebimentoPeloBancoDatadoPeloCaixa)
{
    // Kept as a template: arg() returns a new string, so the same text serves for both inserts
    // with different starting numbers.
    const QString recebimento = QString("select CRLCDATA_LANCAMENTO from ACRC50LC where CRLC_TIPOLANCAMENTO = '02'"
                                        " and CRLCSEQUENCIA > %1 and ") + CHAVE;
    // With a bank number the receipt posting takes CRDATACAIXA as its date.
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO, VALOR_PAGO, SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, NUMERO_DO_BANCO, CRDATACAIXA",
                      "100, 100, '*', '2', '001', '2026-12-10'"), "");
    EXPECT_EQ(Linhas(recebimento.arg(0)), QStringList{"2026-12-10"});
    Exec(QString("delete from ACRC5001 where ") + CHAVE);
    const int antes = Ultimo();
    // Same title without NUMERO_DO_BANCO: the cash date is still given, but the posting falls back
    // to the current date.
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO, VALOR_PAGO, SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, CRDATACAIXA",
                      "100, 100, '*', '2', '2026-12-10'"), "");
    EXPECT_EQ(Linhas(recebimento.arg(antes)), QStringList{QDate::currentDate().toString("yyyy-MM-dd")});
}

// Cases build on a title of 100; inicial adds what must exist before the update, and an empty one
// adds nothing.
struct CasoAlteracao {
    const char* nome;
    const char* inicial;        // columns of the insert and their values, "col=val;col=val"
    const char* alteracao;      // SET list of the update
    QStringList esperado;       // postings of the update alone
};

TEST_P(RazaoReceber, AlteracaoLancaADiferenca)
{
    // Updates post the difference, not the new value: a partial going from 40 to 25 gives 15 on
    // the debit side. A receipt posts what exceeds the partials: 100 - 40 = 60, a row of 0 when
    // equal, nothing when below. Unlike on insert, a receipt is posted here without a status,
    // while 'P' still holds it back. The tenth partial and a change to NULL post nothing.
    // Histories are compared letter by letter, including the double blank after "Estorno de".
    const CasoAlteracao casos[] = {
        {"documento_sobe", "", "VALOR_DOCUMENTO = 120", {"01|20.00|0.00|Alteracao de valor documento."}},
        {"documento_desce", "", "VALOR_DOCUMENTO = 70", {"01|0.00|30.00|Estorno de valor documento."}},
        {"parcial_novo", "", "PAG1 = 40, DATA1 = '2026-12-05'", {"07|0.00|40.00|Pagamento Parcial."}},
        {"parcial_nono", "", "PAG9 = 5, DATA9 = '2026-12-05'", {"07|0.00|5.00|Pagamento Parcial."}},
        {"parcial_desce", "PAG1=40;DATA1='2026-12-05'", "PAG1 = 25", {"07|15.00|0.00|Estorno de Valor de Pagamento Parcial."}},
        {"parcial_sobe", "PAG1=40;DATA1='2026-12-05'", "PAG1 = 45", {"07|0.00|5.00|Alteracao de Valor de Pagamento Parcial."}},
        {"recebe_com_parciais", "PAG1=40;DATA1='2026-12-05'", "VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*'",
         {"02|0.00|60.00|Recebimento de Cliente."}},
        {"recebe_igual_parciais", "PAG1=40;DATA1='2026-12-05'", "VALOR_PAGO = 40", {"02|0.00|0.00|Recebimento de Cliente."}},
        {"recebe_menos_que_parciais", "PAG1=40;DATA1='2026-12-05'", "VALOR_PAGO = 30", {}},
        {"recebe_pendente", "", "VALOR_PAGO = 100, SITUACAO_DOCUMENTO = 'P'", {}},
        {"pago_a_mais", "", "VALOR_PAGO = 110", {"02|0.00|110.00|Recebimento de Cliente.",
                                                 "06|10.00|0.00|Despesas Gerais no Recebimento."}},
        {"devolucao_desce", "VALOR_DEVOLUCAO=30", "VALOR_DEVOLUCAO = 10",
         {"04|20.00|0.00|Estorno de  Devolucoes no Recebimento."}},
        {"quatro_valores", "", "VALOR_JUROS = 4, CRVALORDESPESA = 3, VALOR_DESCONTO = 2, VALOR_DEVOLUCAO = 1",
         {"05|4.00|0.00|Juros no Recebimento.", "06|3.00|0.00|Despesas no Recebimento.",
          "03|0.00|2.00|Descontos no Recebimento.", "04|0.00|1.00|Devolucoes no Recebimento."}},
        {"quatro_sobem", "VALOR_JUROS=4;CRVALORDESPESA=3;VALOR_DESCONTO=2;VALOR_DEVOLUCAO=1",
         "VALOR_JUROS = 5, CRVALORDESPESA = 4, VALOR_DESCONTO = 3, VALOR_DEVOLUCAO = 2",
         {"05|1.00|0.00|Alteracao de Juros no Recebimento.", "06|1.00|0.00|Alteracao de Depesas no Recebimento.",
          "03|0.00|1.00|Alteracao de Descontos no Recebimento.", "04|0.00|1.00|Alteracao de Devolucoes no Recebimento."}},
        {"quatro_descem", "VALOR_JUROS=4;CRVALORDESPESA=3;VALOR_DESCONTO=2;VALOR_DEVOLUCAO=1",
         "VALOR_JUROS = 3, CRVALORDESPESA = 2, VALOR_DESCONTO = 1, VALOR_DEVOLUCAO = 0",
         {"05|0.00|1.00|Estorno de  Juros no Recebimento.", "06|0.00|1.00|Estorno de  Depesas no Recebimento.",
          "03|1.00|0.00|Estorno de  Descontos no Recebimento.", "04|1.00|0.00|Estorno de  Devolucoes no Recebimento."}},
        {"so_texto", "", "TIPO_DOCUMENTO = '1', SITUACAO_DOCUMENTO = 'A'", {}},
        {"so_decimo_parcial", "", "PAG10 = 50, DATA10 = '2026-12-05'", {}},
        {"nulo_para_zero", "", "VALOR_JUROS = NULL", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The ledger is not emptied here, so postings of earlier cases pile up and the starting
        // number has to keep them out.
        Exec(QString("delete from ACRC5001 where ") + CHAVE);
        QStringList colunas{"VALOR_DOCUMENTO"}, valores{"100"};
        // Skipping empty parts matters for an empty inicial, which would otherwise add a column
        // without a name. A value must not contain a semicolon.
        for (const QString& par : QString(c.inicial).split(';', Qt::SkipEmptyParts)) {
            // "PAG1=40" gives the column PAG1 and the value 40; the value is everything after the
            // first equals sign, quotes included.
            colunas << par.section('=', 0, 0);
            valores << par.section('=', 1);
        }
        ASSERT_EQ(Incluir(colunas.join(", "), valores.join(", ")), "");
        // Taken between insert and update, so that the insert's own postings are not counted as
        // the update's.
        const int antes = Ultimo();
        Alterar(c.alteracao);
        EXPECT_EQ(Lancamentos(antes), c.esperado);
    }
}

TEST_P(RazaoReceber, DespesaGeralDoPagoAMaisVoltaQuandoOPagoVolta)
{
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO", "100"), "");
    Alterar("VALOR_PAGO = 110, SITUACAO_DOCUMENTO = '*'");
    const int antes = Ultimo();
    // Going from 110 back to 100 removes the excess too: 10 is reversed on type 02 and 10 on type
    // 06, in opposite directions.
    Alterar("VALOR_PAGO = 100");
    EXPECT_EQ(Lancamentos(antes), (QStringList{"02|10.00|0.00|Estorno de valor pago.",
                                               "06|0.00|10.00|Estorno de Despesas Gerais no Recebimento."}));
    // 100 - 110 + 10 from the first payment, then + 10 - 10 from the correction, leaves nothing
    // open.
    EXPECT_EQ(Aberto(), "0.00");
}

TEST_P(RazaoReceber, DuasAlteracoesDeixamORazaoIgualAoTitulo)
{
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO, PAG1, DATA1", "100, 20, '2026-12-03'"), "");
    Alterar("VALOR_DOCUMENTO = 150, VALOR_JUROS = 5, PAG1 = 30, PAG2 = 10, DATA2 = '2026-12-04'");
    // PAG2 and VALOR_PAGO change in the same update, and the rest of the receipt is worked out
    // with the new partials: 80 - 30 = 50, not 80 - 40.
    Alterar("VALOR_DOCUMENTO = 140, VALOR_DESCONTO = 4, PAG2 = 0, VALOR_PAGO = 80, SITUACAO_DOCUMENTO = 'A'");
    // open = 140 + 5 - 30 (partial) - (80 - 30) (rest of the receipt) - 4 (discount)
    EXPECT_EQ(Aberto(), "61.00");
    // Types are checked one by one because a wrong split between them could still add up to 61.
    // Type 01 shows 100 + 50 - 10 = 140, type 07 shows 20 + 10 + 10 - 10 = 30 on the credit side.
    EXPECT_EQ(Linhas(QString("select CRLC_TIPOLANCAMENTO, sum(CRLCVALOR_DEBITO) - sum(CRLCVALOR_CREDITO) from ACRC50LC"
                             " where ") + CHAVE + " group by 1 order by 1"),
              (QStringList{"01|140.00", "02|-50.00", "03|-4.00", "05|5.00", "07|-30.00"}));
}

TEST_P(RazaoReceber, ExclusaoZeraCadaTipoEGuardaOsLancamentos)
{
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO", "100"), "");
    Alterar("PAG1 = 60, DATA1 = '2026-12-05'");
    Alterar("VALOR_PAGO = 60, SITUACAO_DOCUMENTO = '*'");    // equal to the partials: a "02" row of 0
    Alterar("VALOR_JUROS = 2");
    const int antes = Ultimo();
    Exec(QString("delete from ACRC5001 where ") + CHAVE);
    // No reversal for type 02, whose postings add up to 0; the other types get one each, for their
    // full balance.
    EXPECT_EQ(Lancamentos(antes), (QStringList{
        "01|0.00|100.00|Estorno da Emissao ao Excluir Documento a Receber.",
        "05|0.00|2.00|Estorno de Juros ao Excluir Contas a Receber.",
        "07|60.00|0.00|Estorno de Pagamentos Parciais ao Excluir Contas a Receber."}));
    // The "02" line is still listed with 0.00, which shows that the old rows were kept and not
    // deleted with the title.
    EXPECT_EQ(Linhas(QString("select CRLC_TIPOLANCAMENTO, sum(CRLCVALOR_DEBITO) - sum(CRLCVALOR_CREDITO) from ACRC50LC"
                             " where ") + CHAVE + " group by 1 order by 1"),
              (QStringList{"01|0.00", "02|0.00", "05|0.00", "07|0.00"}));
}

TEST_P(RazaoReceber, ExclusaoEstornaORecebimento)
{
    ASSERT_EQ(Incluir("VALOR_DOCUMENTO", "100"), "");
    // Here there are no partials, so the whole 60 is posted as a receipt and type 02 has a balance
    // to reverse.
    Alterar("VALOR_PAGO = 60, SITUACAO_DOCUMENTO = 'A'");
    const int antes = Ultimo();
    Exec(QString("delete from ACRC5001 where ") + CHAVE);
    // The receipt was a credit, so its reversal is a debit of 60, written after the reversal of
    // the issue.
    EXPECT_EQ(Lancamentos(antes), (QStringList{
        "01|0.00|100.00|Estorno da Emissao ao Excluir Documento a Receber.",
        "02|60.00|0.00|Estorno de Recebimento de Cliente ao Excluir Contas a Receber."}));
}

// The triggers must post the same rows under parameters 1 and 3, so the expected lists make no
// distinction between them.
INSTANTIATE_TEST_SUITE_P(Dialetos, RazaoReceber, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
