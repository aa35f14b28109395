// Cash movements checked from a caller's side: the readings of a complete pair, the update of a row between two
// bank accounts, and the complement entries that write a title's column.
#include "BancoMovimento.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

QDateTime DiaCaixa(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class ConferenciaCaixa : public BancoMovimento {
protected:
    MovimentoCaixa MovCx(const QString& conta, const QString& partida, double entrada, double saida)
    {
        MovimentoCaixa m;
        m.conta = conta;
        m.contaPartida = partida;
        m.filial = "01";
        m.documento = "000555";
        m.historico = "teste";
        m.data = DiaCaixa(2024, 3, 5);
        m.entrada = entrada;
        m.saida = saida;
        return m;
    }
    LancamentoCompleto Completo(const QString& conta, const QString& partida, double entrada, double saida)
    {
        LancamentoCompleto l;
        l.conta = conta;
        l.contaPartida = partida;
        l.filial = "01";
        l.documento = "000556";
        l.historico = "completo";
        l.data = DiaCaixa(2024, 3, 5);
        l.entrada = entrada;
        l.saida = saida;
        return l;
    }
    QVariant Linha(const QString& coluna, int controle)
    {
        Confirma();
        return Valor(QString("select %1 from ACXM9201 where CONTROLE = %2").arg(coluna).arg(controle));
    }
};

// ---------------------------------------------------------------- the record and its insertion

TEST_F(ConferenciaCaixa, LancamentoCompletoLeiturasNegativasViramZero)
{
    // a negative reading is stored as 0 on both rows; the others to two decimals
    LancamentoCompleto v = Completo("000200", "000250", 30, 0);
    v.kmInicial = -5;
    v.kmFinal = 12.345;
    const int c = F().InseriCXLancamentoCompleto(v);
    ASSERT_GT(c, 0);
    const int d = Linha("LANCAMENTO", c).toInt();
    for (int controle : {c, d}) {
        EXPECT_NEAR(Linha("XMTRAKMINICIAL", controle).toDouble(), 0.0, 1e-9) << controle;
        EXPECT_NEAR(Linha("XMTRAKMFINAL", controle).toDouble(), 12.35, 1e-9) << controle;
    }
}

TEST_F(ConferenciaCaixa, AtualizacaoEntreDoisBancosTrocaSemArredondar)
{
    const int a = F().InseriCXMovimento(MovCx("000010", "000020", 10, 0));
    MovimentoCaixa m = MovCx("000010", "000020", 12.345, 0);   // both banks: exchanged, not rounded
    m.historico = "novo";
    F().AtualizarCXMovimento(m, a, 0);
    EXPECT_NEAR(Linha("VALOR_SAIDA", a).toDouble(), 12.345, 1e-9);
    EXPECT_NEAR(Linha("VALOR_ENTRADA", a).toDouble(), 0.0, 1e-9);
    EXPECT_EQ(Linha("HISTORICO", a).toString(), "novo");
}

// ---------------------------------------------------------------- complement entries

TEST_F(ConferenciaCaixa, ComplementoSobrescreveAColunaDoTitulo)
{
    F().LancamentoCaixaJuroDesconto(0, 4, "000700", "000010", "000100", "00001", "01", {}, 1, DiaCaixa(2024, 3, 5),
                                    "Desconto", true, "R", true);
    F().LancamentoCaixaJuroDesconto(0, 6, "000700", "000010", "000100", "00001", "01", {}, 1, DiaCaixa(2024, 3, 5),
                                    "Desconto", true, "R", true);
    EXPECT_NEAR(Tit("VALOR_DESCONTO").toDouble(), 6.0, 1e-9);
    // without the cash posting: only the column, no movement
    const int antes = Movimentos();
    EXPECT_EQ(F().LancamentoCaixaJuroDesconto(0, 7, "", "000010", "000100", "00001", "01", {}, 1,
                                              DiaCaixa(2024, 3, 5), "Glosa", false, "R", true), -1);
    EXPECT_EQ(Movimentos(), antes);
    EXPECT_NEAR(Tit("VALOR_DEVOLUCAO").toDouble(), 7.0, 1e-9);
}

// ---------------------------------------------------------------- undoing a write-off

} // namespace
