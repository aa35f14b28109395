// Cash movement pairs on a real database: numbering, which side stores the entry, the default history,
// the retroactive lock, a pair that cannot be half written, the rewrite of the counter-row with its currency
// conversion, the deletion and the loader.
#include "BancoFinanceiro.h"
#include "support/OutraEstacao.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

namespace {

// Builds movements and reads them back by control number. Mov describes a single row and Par a
// pair, both dated 2 April 2024 in branch 01 unless the caller changes them.
class Caixa : public BancoFinanceiro {
public:
    static QDateTime Dia(int ano, int mes, int dia) { return QDateTime(QDate(ano, mes, dia), QTime(0, 0)); }
    // The sides are given as the caller sees them; the insert decides in which value column they
    // are stored, so a test must not expect entrada to end up in VALOR_ENTRADA.
    static MovimentoCaixa Mov(const QString& conta, const QString& partida, double entrada, double saida)
    {
        MovimentoCaixa m;
        m.conta = conta;
        m.contaPartida = partida;
        m.filial = "01";
        m.documento = "000777";
        m.historico = "Lançamento";
        m.data = Dia(2024, 4, 2);
        m.entrada = entrada;
        m.saida = saida;
        return m;
    }
    static LancamentoCompleto Par(const QString& conta, const QString& partida, double entrada, double saida)
    {
        LancamentoCompleto l;
        l.conta = conta;
        l.contaPartida = partida;
        l.filial = "01";
        l.documento = "000777";
        l.historico = QString::fromUtf8("Transferência");
        l.data = Dia(2024, 4, 2);
        l.entrada = entrada;
        l.saida = saida;
        return l;
    }
    // Commits before reading back, so the value comes from the stored row and not from what was
    // passed in. The column name is placed in the SQL text because an identifier cannot be a query
    // parameter.
    QVariant De(int controle, const QString& coluna)
    {
        Confirma();
        return Valor(QString("select %1 from ACXM9201 where CONTROLE = %2").arg(coluna).arg(controle));
    }
    // A null column also turns into 0 here, so an expected 0 says something only beside a check of
    // the other side.
    double Entrada(int controle) { return De(controle, "VALOR_ENTRADA").toDouble(); }
    double Saida(int controle) { return De(controle, "VALOR_SAIDA").toDouble(); }
    int Linhas() { return Valor("select count(*) from ACXM9201").toInt(); }
};

// The next number is the highest one plus 1, looking only below XMNUMMAX when the company sets it:
// with 499998 and 600000 stored the answer is 600001, and under a limit of 500000 it is 499999.
TEST_F(Caixa, NumeraPeloMaiorAbaixoDoLimiteDaEmpresa)
{
    // An empty table starts at 1.
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 1);
    Movimento("000010", 499998, "000020", "2024-04-02", 1, 0);
    Movimento("000010", 600000, "000020", "2024-04-02", 1, 0);
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 600001);
    Empresa("XMNUMMAX = 500000");
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 499999);
}

// The call returns the first row's control number n and gives the counter-row n + 1. Between two
// banks an entry of 100 is stored as an exit of 100 on the first account and as an entry of 100 on
// the second.
TEST_F(Caixa, ParEntreDoisBancosTrocaEntradaESaidaNoPrimeiro)
{
    const int n = F().InseriCXLancamentoCompleto(Par("000010", "000020", 100.00, 0));
    ASSERT_GT(n, 0);
    EXPECT_DOUBLE_EQ(Saida(n), 100.00);
    EXPECT_DOUBLE_EQ(Entrada(n), 0);
    EXPECT_DOUBLE_EQ(Entrada(n + 1), 100.00);
    EXPECT_DOUBLE_EQ(Saida(n + 1), 0);
    // LANCAMENTO is a text column holding the partner's control number. Both directions must
    // match, since later updates find the counter-row through it.
    EXPECT_EQ(De(n, "LANCAMENTO").toString().toInt(), n + 1);
    EXPECT_EQ(De(n + 1, "LANCAMENTO").toString().toInt(), n);
    EXPECT_EQ(De(n, "CONTA").toString(), "000010");
    // CODIGO_BANCO holds the other account of the pair, so it mirrors CONTA in the counter-row.
    EXPECT_EQ(De(n, "CODIGO_BANCO").toString(), "000020");
    EXPECT_EQ(De(n + 1, "CONTA").toString(), "000020");
    EXPECT_EQ(De(n + 1, "HISTORICO").toString(), QString::fromUtf8("Transferência"));
    EXPECT_EQ(De(n, "DATA_MVTO").toDateTime().date(), QDate(2024, 4, 2));
}

// With the fee account 000600 on the other side, an exit of 15 is stored in VALOR_ENTRADA, both
// for a single row and for the first row of a pair.
TEST_F(Caixa, ContaDeTarifaGuardaASaidaComoEntrada)
{
    const int n = F().InseriCXMovimento(Mov("000010", "000600", 0, 15.00));
    EXPECT_DOUBLE_EQ(Entrada(n), 15.00);
    EXPECT_DOUBLE_EQ(Saida(n), 0);
    // A single movement has no counter-row, which is stored as 0.
    EXPECT_EQ(De(n, "LANCAMENTO").toString(), "0");
    const int m = F().InseriCXLancamentoCompleto(Par("000010", "000600", 0, 15.00));
    EXPECT_DOUBLE_EQ(Entrada(m), 15.00);
    // the fee account's own row: its other account is no fee account
    EXPECT_DOUBLE_EQ(Saida(m + 1), 15.00);
    EXPECT_DOUBLE_EQ(Entrada(m + 1), 0);
}

// The account's default history replaces the caller's text, with the document number and partner
// name filled in: document 001234 and partner 00007 give "Pagto 001234 - Papelaria Sul".
TEST_F(Caixa, HistoricoPadraoDaContaComNotaENomeDoParceiro)
{
    struct Caso {
        const char* conta;
        const char* partida;
        const char* documento;
        double entrada, saida;
        const char* parceiro;
        const char* historico;
    };
    const Caso casos[] = {
        {"000300", "000010", "001234", 0, 50.00, "00007", "Pagto 001234 - Papelaria Sul"},
        // a bank account takes the other account's default
        {"000010", "000300", "001235", 80.00, 0, "00001", "Pagto 001235 - Comercial Norte Ltda"},
        // without a default the caller's history stays
        {"000010", "000020", "001237", 80.00, 0, "00001", "qualquer"},
    };
    for (const Caso& c : casos) {
        MovimentoCaixa m = Mov(c.conta, c.partida, c.entrada, c.saida);
        m.documento = c.documento;
        m.clfoCodigo = c.parceiro;
        m.historico = "qualquer";
        EXPECT_EQ(De(F().InseriCXMovimento(m), "HISTORICO").toString(), QString::fromUtf8(c.historico)) << c.documento;
    }
    // A template in lower case with just the number placeholder: the rest of its text must survive
    // as written, and no partner name is added.
    Executa("update ACXC9001 set CXHISTORICOPADRAO = 'pagto #nronota#' where CONTA = '000300'");
    MovimentoCaixa m = Mov("000300", "000010", 0, 10);
    m.documento = "001236";
    EXPECT_EQ(De(F().InseriCXMovimento(m), "HISTORICO").toString(), "pagto 001236");
}

// Text longer than its column is cut instead of being refused: nine digits of document become
// eight, 90 characters of history become 75. The reconciled mark S depends on the exact history
// text, capitals and accents included.
TEST_F(Caixa, TextosCortadosEConciliacaoSoPeloTextoExato)
{
    struct Caso {
        QString historico, documento;
        const char* coluna;
        QString esperado;
    };
    const Caso casos[] = {
        {QString::fromUtf8("Conciliação Bancária"), "1", "XMCONCILIADO", "S"},
        {QString::fromUtf8("conciliação bancária"), "2", "XMCONCILIADO", "N"},
        {"x", "123456789", "NUMERO_DOCUMENTO", "12345678"},
        {QString(90, 'h'), "3", "HISTORICO", QString(75, 'h')},
    };
    for (const Caso& c : casos) {
        MovimentoCaixa m = Mov("000010", "000020", 10, 0);
        m.historico = c.historico;
        m.documento = c.documento;
        EXPECT_EQ(De(F().InseriCXMovimento(m), c.coluna).toString(), c.esperado) << c.coluna;
    }
    LancamentoCompleto l = Par("000010", "000020", 10, 0);
    // A negative odometer reading is stored as 0, and 12.345 is rounded to two places, 12.35. The
    // first is checked on row n and the second on its counter-row.
    l.kmInicial = -5;
    l.kmFinal = 12.345;
    const int n = F().InseriCXLancamentoCompleto(l);
    EXPECT_DOUBLE_EQ(De(n, "XMTRAKMINICIAL").toDouble(), 0);
    EXPECT_DOUBLE_EQ(De(n + 1, "XMTRAKMFINAL").toDouble(), 12.35);
    // Par gives no value for this column, so it must stay null.
    EXPECT_TRUE(De(n, "XMEMISSAOCONTA").isNull());
}

// The single insert is tried with an empty account and the pair with an account of one space; both
// count as blank. The message names the side at fault together with the document and date, so the
// entry can be found.
TEST_F(Caixa, ContasEmBrancoRecusadas)
{
    EXPECT_THROW(F().InseriCXMovimento(Mov("", "000020", 10, 0)), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Código da Conta Conta Banco/Aplicação inválida!\rDocumento: 000777\rData: 02/04/24"));
    EXPECT_THROW(F().InseriCXLancamentoCompleto(Par("000010", " ", 10, 0)), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Código da Conta Origem/Destino inválida!\rDocumento: 000777\rData: 02/04/24"));
    // Neither call may leave a row behind, not even the first half of the pair.
    EXPECT_EQ(Linhas(), 0);
}

// The closing date itself is still closed: with 31 March as the limit, an entry of 31 March is
// refused and one of 1 April goes in.
TEST_F(Caixa, FechamentoImpedeODiaFechadoEOsAnteriores)
{
    Empresa("CXIMPEDERETROATIVO = 'S', CXDATAFECHAMENTO = '2024-03-31'");
    LancamentoCompleto l = Par("000010", "000020", 10, 0);
    l.data = Dia(2024, 3, 31);
    EXPECT_THROW(F().InseriCXLancamentoCompleto(l), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Sistema parametrizado para não permitir alterações retroativas no fluxo de caixa.\r"
                                "Data de fechamento:31/03/2024\rData deste lançamento:31/03/2024"));
    EXPECT_EQ(Linhas(), 0);
    l.data = Dia(2024, 4, 1);
    EXPECT_GT(F().InseriCXLancamentoCompleto(l), 0);
    // One accepted pair is two rows; the refused one added none.
    EXPECT_EQ(Linhas(), 2);
}

// A database error in the middle of a pair is reported by -1 and a message, not by an exception,
// and the first row is undone with it.
TEST_F(Caixa, SegundaLinhaQueFalhaLevaAPrimeiraJunto)
{
    // an account code of ten characters fits the movement's account, not the counterpart's bank column of six: the
    // first row goes in, the second is refused
    EXPECT_EQ(F().InseriCXLancamentoCompleto(Par("0000000010", "000999", 10, 0)), -1);
    // Just the fixed opening is compared; the text after it is left open.
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Falha ao inserir lançamento no movimento de caixa.\r")))
        << tela->LastMessage().toStdString();
    // Committing before the count proves that the first row was really undone. Had it just been
    // pending, this commit would have stored it.
    Confirma();
    EXPECT_EQ(Linhas(), 0);
}

// An uncommitted row is invisible to this station, so number 1 looks free although it is taken.
// The insert has to move on to 2 without bothering the user.
TEST_F(Caixa, NumeroTomadoPorOutraEstacaoPassaAoSeguinte)
{
    // a second station holds control number 1 (not committed yet) when this one reads the highest number
    db::Database outra;
    outra.DatabaseName = caminhoBanco;
    outra.Params = test::EmbeddedParams();
    outra.Open();
    db::Transaction tr(&outra);
    // With nowait, a lock conflict in this transaction raises an error at once instead of blocking
    // the test, which runs both stations in one thread.
    tr.Params = {"read_committed", "rec_version", "nowait"};
    tr.StartTransaction();
    db::Query q(&outra, &tr);
    q.SetSQLText("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, LANCAMENTO) values ('000020', 1, '000010', '0')");
    q.ExecSQL();
    // The other transaction is still open at this point; committing it earlier would make row 1
    // visible and remove the collision.
    const int n = F().InseriCXLancamentoCompleto(Par("000010", "000020", 10, 0));
    EXPECT_EQ(n, 2);
    tr.Commit();
    // The links must carry the numbers finally used, 2 and 3, and not the ones first tried.
    EXPECT_EQ(De(2, "LANCAMENTO").toString().toInt(), 3);
    EXPECT_EQ(De(3, "LANCAMENTO").toString().toInt(), 2);
    EXPECT_EQ(Linhas(), 3);
}

// Another station holds a pair not committed yet while this one inserts its own: numbered as the highest stored
// plus one (the cash package, an older station) or drawn as this program draws. Nothing is refused, nothing is
// shown, and every row keeps its pair once both commit.
struct CasoEstacao {
    const char* nome;
    const char* numeroDaOutra;   // the other station's select of each of its two numbers
};
// WithParamInterface adds GetParam to the existing Caixa fixture, so the parameterised test keeps
// its helpers.
class CaixaDuasEstacoes : public Caixa, public ::testing::WithParamInterface<CasoEstacao> {};

// Three pairs take part: one committed at the start, one the other station keeps open, and one
// inserted meanwhile. That makes six rows, six distinct numbers and three closed links.
TEST_P(CaixaDuasEstacoes, ParDeCadaEstacaoSemRecusa)
{
    ASSERT_GT(F().InseriCXLancamentoCompleto(Par("000010", "000020", 5, 0)), 0);
    Confirma();
    test::OutraEstacao outra(caminhoBanco);
    // Runs the select again on each call. With max + 1 the result changes after a row is inserted;
    // with the generator each call draws a new number.
    const auto numero = [&] { return outra.Valor(GetParam().numeroDaOutra).toInt(); };
    const int a = numero();
    outra.Executa(QString("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, LANCAMENTO) values ('000020', %1, "
                          "'000200', '0')").arg(a));
    // Asked for after row a is inserted: under max + 1, asking for both numbers first would return
    // the same one twice.
    const int b = numero();
    outra.Executa(QString("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, LANCAMENTO) values ('000200', %1, "
                          "'000020', '%2')").arg(b).arg(a));
    // Row a was inserted with 0 because b was not known yet; this closes the link.
    outra.Executa(QString("update ACXM9201 set LANCAMENTO = '%1' where CONTROLE = %2").arg(b).arg(a));
    // Drops earlier messages so that the check below concerns this insert alone.
    tela->Clear();
    const int n = F().InseriCXLancamentoCompleto(Par("000010", "000020", 10, 0));
    ASSERT_GT(n, 0) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->LastMessage(), "");
    Confirma();
    outra.Confirma();
    EXPECT_EQ(Linhas(), 6);
    EXPECT_EQ(Valor("select count(distinct CONTROLE) from ACXM9201").toInt(), 6);
    // The counter-row's number is read from the link and not assumed to be n + 1, because the
    // other station's numbers may lie in between.
    const int contra = De(n, "LANCAMENTO").toString().toInt();
    EXPECT_NE(contra, a);
    EXPECT_NE(contra, b);
    EXPECT_EQ(De(contra, "LANCAMENTO").toString().toInt(), n);
    // Counts rows whose partner does not exist or does not point back. LANCAMENTO is text and
    // CONTROLE a number, hence a cast in each direction; 0 means that the three pairs are intact.
    EXPECT_EQ(Valor("select count(*) from ACXM9201 x where not exists (select 1 from ACXM9201 y where "
                    "y.CONTROLE = cast(x.LANCAMENTO as integer) and y.LANCAMENTO = cast(x.CONTROLE as varchar(60)))")
                  .toInt(),
              0);
}
// The first case reads the highest number visible to the other station. The second uses a Firebird
// generator, which works outside transaction control, so two stations cannot draw the same value.
// The lambda turns nome into the test name, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CaixaDuasEstacoes,
                         ::testing::Values(CasoEstacao{"maior_mais_um", "select coalesce(max(CONTROLE), 0) + 1 from ACXM9201"},
                                           CasoEstacao{"mesmo_programa",
                                                       "select gen_id(GEN_XMCONTROLE, 1) from RDB$DATABASE"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The entry is inserted with receivable sequence 1. The lookup finds it as CR, but not as CP,
// whose sequence was not set, nor under branch 02.
TEST_F(Caixa, ExisteLancamentoDoTituloPelaSequenciaDoTipo)
{
    LancamentoCompleto l = Par("000010", "000200", 150, 0);
    l.documento = "000100";
    l.clfoCodigo = "00001";
    l.crSequencia = 1;
    ASSERT_GT(F().InseriCXLancamentoCompleto(l), 0);
    EXPECT_TRUE(F().VerificaCXLancamento("CR", "000100", "00001", "01", {}, "1"));
    EXPECT_FALSE(F().VerificaCXLancamento("CP", "000100", "00001", "01", {}, "1"));
    EXPECT_FALSE(F().VerificaCXLancamento("CR", "000100", "00001", "02", {}, "1"));
}

// Deleting one row leaves its counter-row in place. With integration switched on, the deleted
// row's key is kept in ARQLOG as a condition.
TEST_F(Caixa, ExclusaoDeUmaLinhaGuardaSuaChaveParaAIntegracao)
{
    Empresa("UGUTILIZAINTEGRA = 'S'");
    const int n = F().InseriCXLancamentoCompleto(Par("000010", "000020", 10, 0));
    F().ExcluirCXMovimento("000010", n);
    Confirma();
    EXPECT_EQ(Valor(QString("select count(*) from ACXM9201 where CONTROLE = %1").arg(n)).toInt(), 0);
    EXPECT_EQ(Valor(QString("select count(*) from ACXM9201 where CONTROLE = %1").arg(n + 1)).toInt(), 1);
    // The text is compared literally, so the padding after the column names is part of the
    // expectation.
    EXPECT_EQ(Valor("select INSTRUCAOSQL from ARQLOG where TABELA = 'ACXM9201'").toString(),
              QString("CONTA     = '000010' and CONTROLE  = %1").arg(n));
}

// The rewrite takes no arguments: it works on the current record of quCXMov and copies its value
// and history to the row it is linked to.
TEST_F(Caixa, LinhaCorrenteLevadaAContraPartida)
{
    const int n = F().InseriCXLancamentoCompleto(Par("000010", "000020", 100, 0));
    // Changed directly in the table, so the two rows differ before the rewrite: 120 here against
    // 100 in the counter-row.
    Executa(QString("update ACXM9201 set VALOR_SAIDA = 120, HISTORICO = 'Transf. corrigida' where CONTROLE = %1").arg(n));
    F().CarregaCXMov("000010", n, {}, {}, true, 0, -1, {}, {}, {}, {});
    // The rewrite depends on a current record, so the test stops here if the load found none.
    ASSERT_EQ(F().quCXMov.RecordCount(), 1);
    F().AtualizarCXMovimentoCorrente();
    // The exit of 120 on row n becomes an entry of 120 on the other bank; row n keeps its own
    // side.
    EXPECT_DOUBLE_EQ(Entrada(n + 1), 120.00);
    EXPECT_DOUBLE_EQ(Saida(n + 1), 0);
    EXPECT_EQ(De(n + 1, "HISTORICO").toString(), "Transf. corrigida");
    EXPECT_DOUBLE_EQ(Saida(n), 120.00);
}

// A value is converted by dividing it by the day's quote of the account's currency: 100 / 5 = 20.
// Just the current row is converted; its counter-row stays at 100.
TEST_F(Caixa, ConversaoNaMoedaDaContaSoNaLinhaCorrente)
{
    Empresa("CXCONVERTEMOEDA = 'S'");
    Conta("000700", "Conta em Peso", "MOMOEDA = '02'");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, D01) values ('202404', '02', 'Peso', 5)");
    LancamentoCompleto l = Par("000700", "000200", 100, 0);
    // The seeded month has a quote in D01 alone, so the entry must fall on day 1 and not on the
    // date Par sets.
    l.data = Dia(2024, 4, 1);
    const int n = F().InseriCXLancamentoCompleto(l);
    // a row of another pair whose counter-row number is the same as the current row's
    Movimento("000500", 90, "000200", "2024-04-01", 100, 0, "01", QString("LANCAMENTO = '%1'").arg(n + 1));
    // Loaded by account and control number with no period, leaving row n as the current record.
    F().CarregaCXMov("000700", n, {}, {}, true, 0, -1, {}, {}, {}, {});
    tela->Cancel(ui::PromptKind::Number);   // the converted value proposed stays
    F().AtualizarCXMovimentoCorrente();
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].text, "Valor do Lançamento na Moeda 02");
    EXPECT_EQ(tela->History()[0].title, "Valor do Lançamento em Moeda");
    EXPECT_DOUBLE_EQ(Entrada(n), 20.00);
    EXPECT_EQ(De(n, "XMCONVERTIDO").toString(), "S");
    EXPECT_DOUBLE_EQ(Entrada(n + 1), 100.00);
    // Row 90 shares the link n + 1 with the current row but belongs to another pair, so a rewrite
    // that looked up rows by link alone would change it.
    EXPECT_DOUBLE_EQ(Entrada(90), 100.00);
    EXPECT_NE(De(90, "XMCONVERTIDO").toString(), "S");
    // a value typed in the prompt is the one stored
    tela->AnswerNumber(21);
    // The row is already marked as converted, yet the prompt comes up again and the typed 21
    // replaces the stored 20.
    F().AtualizarCXMovimentoCorrente();
    EXPECT_DOUBLE_EQ(Entrada(n), 21.00);
}

// Row 5 lies in May and stays out of each result. Row 3 is on account 000200 and row 4 in branch
// 02, so these two show what the flag and the branch argument let through.
TEST_F(Caixa, CarregaPorFilialContaPeriodoECampo)
{
    Movimento("000010", 1, "000020", "2024-04-02", 10, 0);
    Movimento("000010", 2, "000020", "2024-04-05", 20, 0, "01", "HISTORICO = 'Transf. corrigida'");
    Movimento("000200", 3, "000010", "2024-04-02", 30, 0);
    Movimento("000010", 4, "000020", "2024-04-03", 40, 0, "02");
    Movimento("000010", 5, "000020", "2024-05-03", 50, 0);
    // Loads April with the given filters and returns the control numbers in dataset order, so both
    // the selection and the sorting are compared.
    auto controles = [this](const QString& filial, bool todas, int campo = -1, const QString& filtro = {},
                            int controle = 0) {
        F().CarregaCXMov({}, controle, "01/04/2024", "30/04/2024", todas, 0, campo, filtro, {}, filial, {});
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // lambda that returns a string.
        EXPECT_TRUE(F().quCXMov.Active()) << tela->LastMessage().toStdString();
        QStringList r;
        for (F().quCXMov.First(); !F().quCXMov.Eof(); F().quCXMov.Next())
            r << F().quCXMov.FieldByName("CONTROLE").AsString();
        return r.join(' ');
    };
    EXPECT_EQ(controles("01", false), "1 2");
    // The flag lets in account 000200. The order follows the date, not the number: rows 1 and 3
    // are of 2 April, row 2 of 5 April.
    EXPECT_EQ(controles("01", true), "1 3 2");
    EXPECT_EQ(controles("", false), "1 4 2");
    // The filter column is passed as a field position, so it has to be taken from the dataset
    // while it is loaded.
    const int historico = F().quCXMov.FieldByName("HISTORICO").Index();
    // Part of the text is enough to match: "corrig" finds "Transf. corrigida".
    EXPECT_EQ(controles("01", true, historico, "corrig"), "2");
    EXPECT_EQ(controles("", true, -1, {}, 2), "2");
    EXPECT_EQ(F().quCXMov.FieldByName("NOMEORIGEM").AsString(), "Banco A");
    EXPECT_EQ(F().quCXMov.FieldByName("NOMEDESTINO").AsString(), "Banco B");
}

} // namespace
