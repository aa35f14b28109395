// The cash entry of a title born paid, and its removal with the receivable.
#include "BancoFinanceiro.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

class AVista : public BancoFinanceiro {
public:
    static QDateTime Dia(int ano, int mes, int dia) { return QDateTime(QDate(ano, mes, dia), QTime(0, 0)); }
    int Receber(double pago = 150.00, const QDateTime& pagamento = Dia(2024, 4, 5), const QString& operacao = "510")
    {
        return F().VerificaCXLancamentoContaReceberAVista("000100", "00001", "01", pagamento, Dia(2024, 4, 1), pago, 1,
                                                           operacao);
    }
    int Linhas()
    {
        Confirma();
        return Valor("select count(*) from ACXM9201").toInt();
    }
};

TEST_F(AVista, ReceberPagoGanhaUmParEntreAsContasDaEmpresa)
{
    const int n = Receber();
    ASSERT_GT(n, 0);
    EXPECT_EQ(Linhas(), 2);
    EXPECT_EQ(Valor(QString("select CONTA from ACXM9201 where CONTROLE = %1").arg(n)).toString(), "000010");
    EXPECT_EQ(Valor(QString("select CODIGO_BANCO from ACXM9201 where CONTROLE = %1").arg(n)).toString(), "000200");
    EXPECT_DOUBLE_EQ(Valor("select min(VALOR_ENTRADA) from ACXM9201").toDouble(), 150.00);
    EXPECT_DOUBLE_EQ(Valor("select max(VALOR_SAIDA) from ACXM9201").toDouble(), 0);
    EXPECT_EQ(Valor("select min(cast(XMEMISSAOCONTA as date)) from ACXM9201").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(Valor("select min(cast(DATA_MVTO as date)) from ACXM9201").toDate(), QDate(2024, 4, 5));
    // the same title again: one pair only
    EXPECT_EQ(Receber(), 0);
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(AVista, SemContaValorDataOuOperacaoNadaEGravado)
{
    EXPECT_EQ(Receber(0), 0);
    EXPECT_EQ(Receber(150.00, Dia(1999, 12, 31)), 0);
    EXPECT_EQ(Receber(150.00, Dia(2024, 4, 5), "520"), 0);
    Empresa("CXCONTAAVDESTINO = null");
    EXPECT_EQ(Receber(), 0);
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(AVista, PagarPagoSaiDaContaDaOperacaoContraAContaDoFornecedor)
{
    const QDateTime dia = Dia(2024, 4, 5);
    const int n = F().VerificaCXLancamentoContaPagarAVista("000555", "00007", "01", "03", "510", dia, dia, 80.00);
    ASSERT_GT(n, 0);
    struct Linha {
        int controle;
        const char* conta;
        const char* partida;
    };
    for (const Linha& l : {Linha{n, "000250", "000400"}, Linha{n + 1, "000400", "000250"}}) {
        const QString onde = QString(" from ACXM9201 where CONTROLE = %1").arg(l.controle);
        EXPECT_EQ(Valor("select CONTA" + onde).toString(), l.conta);
        EXPECT_EQ(Valor("select CODIGO_BANCO" + onde).toString(), l.partida);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_SAIDA" + onde).toDouble(), 80.00);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_ENTRADA" + onde).toDouble(), 0);
        EXPECT_EQ(Valor("select CPSEQUENCIA" + onde).toString(), "03");
        EXPECT_EQ(Valor("select HISTORICO" + onde).toString(), QString::fromUtf8("Lcto. Automática C.P. À Vista"));
    }
    EXPECT_EQ(F().VerificaCXLancamentoContaPagarAVista("000555", "00007", "01", "03", "510", dia, dia, 80.00), 0);
    // a supplier without an accounting account gets none
    EXPECT_EQ(F().VerificaCXLancamentoContaPagarAVista("000556", "00008", "01", "01", "510", dia, dia, 80.00), 0);
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(AVista, ExclusaoDoReceberLevaOParSoQuandoAOperacaoGeraCaixa)
{
    ASSERT_GT(Receber(), 0);
    F().ExcluirCXLancamentoContaAVista("000100", "00001", "01", Dia(2024, 4, 5), Dia(2024, 4, 1), 150.00, 1, "520");
    EXPECT_EQ(Linhas(), 2);
    F().ExcluirCXLancamentoContaAVista("000100", "00001", "01", Dia(2024, 4, 5), Dia(2024, 4, 1), 150.00, 1, "510");
    EXPECT_EQ(Linhas(), 0);
}

} // namespace
