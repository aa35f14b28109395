// The accounting entry and the bonus settlement.
#include "BancoFinanceiro.h"
#include "fiscal/uServicosFinanceiro.h"
#include <QDate>
#include <QString>

namespace {

// Entries are built by Lancamento, stored through InserirCtbLancamento and read back from ACBM19LC
// by the sequence that call returned. The tests so cover both the stored columns and the returned
// number.
class Contabil : public BancoFinanceiro {
public:
    // Everything but the two amounts is fixed. Fields not set here, such as the counter-entry's
    // sequence and the links to other documents, keep their defaults, and a later test expects the
    // links to be stored as null.
    static LancamentoCtb Lancamento(double debito, double credito)
    {
        LancamentoCtb l;
        l.conta = 310;
        l.historico = "Venda";
        l.debito = debito;
        l.credito = credito;
        l.data = QDate(2024, 3, 1);
        l.documento = "000100";
        l.tipo = "C";
        l.movimentoTipo = "PR";
        return l;
    }
    QVariant De(int sequencia, const QString& coluna)
    {
        Confirma();
        return Valor(QString("select %1 from ACBM19LC where LCSEQUENCIA = %2").arg(coluna).arg(sequencia));
    }
};

TEST_F(Contabil, SemDebitoNemCreditoNadaEGravado)
{
    // With neither debit nor credit the result is -1 and no row is written, so a caller must check
    // for a positive number before using it as a sequence.
    EXPECT_EQ(F().InserirCtbLancamento(Lancamento(0, 0)), -1);
    EXPECT_EQ(Valor("select count(*) from ACBM19LC").toInt(), 0);
    // the fiscal documents' slot answers 0 for it
    LancamentoContabil c;
    c.conta = "310";
    EXPECT_EQ(InserirCtbLancamento(c), 0);
}

TEST_F(Contabil, GravaASuaPropriaSequenciaComAsRegrasDeNulos)
{
    // the table's highest entry is another station's: the result is the entry's own sequence
    Executa("insert into ACBM19LC (LCSEQUENCIA, PCCODIGO) values (900000, 1)");
    // A credit-only entry is valid: one amount other than zero is enough.
    LancamentoCtb l = Lancamento(0, 150.00);
    // The history is longer than is kept: 450 characters go in and the first check on it expects
    // 400.
    l.historico = QString(450, 'h');
    // A negative counter-entry sequence stands for none and is stored as null. The third entry
    // below passes 0, which is stored as 0.
    l.contraSequencia = -123;
    const int s = F().InserirCtbLancamento(l);
    ASSERT_GT(s, 0);
    EXPECT_NE(s, 900000);
    EXPECT_EQ(De(s, "LCVALORDEBITO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(De(s, "LCVALORCREDITO").toDouble(), 150.00);
    EXPECT_EQ(De(s, "LCHISTORICO").toString().size(), 400);
    EXPECT_TRUE(De(s, "LCCONTRAPARTIDASEQ").isNull());
    // Links that the entry leaves unset must reach the table as null, not as zero or empty text.
    for (const char* nulo : {"LCID", "XMCODIGO", "LCLOCAL", "LCEMITENTE", "CRSEQUENCIA", "FMNFCODIGO"})
        EXPECT_TRUE(De(s, nulo).isNull()) << nulo;
    EXPECT_EQ(De(s, "cast(LCDATAINCLUSAO as date)").toDate(), QDate::currentDate());
    EXPECT_EQ(De(s, "LCTIPO").toString(), "C");
    const int t = F().InserirCtbLancamento(Lancamento(10, 0));
    EXPECT_GT(t, s);
    l = Lancamento(10, 0);
    l.contraSequencia = 0;
    const int u = F().InserirCtbLancamento(l);
    EXPECT_EQ(De(u, "LCCONTRAPARTIDASEQ").toInt(), 0);
    // Checked apart from the value, because toInt() also gives 0 for a null column.
    EXPECT_FALSE(De(u, "LCCONTRAPARTIDASEQ").isNull());
}

TEST_F(Contabil, DataDeFimDoMes)
{
    struct Caso {
        QDate data, gravada;
    };
    // The dates fit one month forward, held to that month's length, and then one day back. So 1
    // March goes to 1 April and back to 31 March, while 31 January 2023 goes to 28 February and
    // back to the 27th.
    for (const Caso& c : {Caso{QDate(2024, 3, 1), QDate(2024, 3, 31)}, Caso{QDate(2023, 1, 31), QDate(2023, 2, 27)},
                          Caso{QDate(2024, 1, 31), QDate(2024, 2, 28)}}) {
        LancamentoCtb l = Lancamento(10, 0);
        l.data = c.data;
        l.fimDoMes = true;
        EXPECT_EQ(De(F().InserirCtbLancamento(l), "cast(LCDATALANCAMENTO as date)").toDate(), c.gravada) << c.data.toString().toStdString();
    }
}

// Two open bonus titles of different clients share sequence 7 and branch 01, so the sequence alone
// cannot tell them apart.
class Bonus : public BancoFinanceiro {
public:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        Titulo("00001", "000300", 7, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' '");
        Titulo("00002", "000301", 7, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' '");
    }
    QString Situacoes()
    {
        Confirma();
        // The inner select sorts by document, so the first status belongs to 000300 and the second
        // to 000301. " | " means both are open.
        return Valor("select list(SITUACAO_DOCUMENTO, '|') from (select SITUACAO_DOCUMENTO from ACRC5001 order by "
                     "NUMERO_DOCUMENTO)").toString();
    }
};

TEST_F(Bonus, SequenciaQueServeAMaisDeUmClienteERecusadaSemClienteEDocumento)
{
    EXPECT_THROW(F().LiquidaBonus("7", "obs2", "01", "0123", "000456", "001", "obs1", "002", "12345", 2.50), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Mais de um bônus com essa sequência nesta filial; informe cliente e documento."));
    // The refusal comes before any write: neither title was settled.
    EXPECT_EQ(Situacoes(), " | ");
}

TEST_F(Bonus, LiquidaSoOTituloDoClienteEDocumento)
{
    // The same call with client and document added, which narrows sequence 7 to one title.
    F().LiquidaBonus("7", "obs2", "01", "0123", "000456", "001", "obs1", "002", "12345", 2.50, "00001", "000300");
    EXPECT_EQ(Situacoes(), "*| ");
    const QString titulo = " from ACRC5001 where NUMERO_DOCUMENTO = '000300'";
    EXPECT_EQ(Valor("select cast(crVencimentoOriginal as date)" + titulo).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(Valor("select crValorDespesa" + titulo).toDouble(), 2.50);
    EXPECT_EQ(Valor("select Numero_do_Banco" + titulo).toString(), "001");
    // Four columns in one read. A null in any of them would make the whole joined text null and
    // fail the comparison.
    EXPECT_EQ(Valor("select Obs1 || '/' || Obs2 || '/' || crAgencia || '/' || crNumeroCheque" + titulo).toString(),
              "obs1/obs2/0123/000456");
    // a sequence that is not a number settles nothing
    F().LiquidaBonus("abc", "", "01", "", "", "", "", "", "", 0, "00002", "000301");
    EXPECT_EQ(Situacoes(), "*| ");
}

} // namespace
