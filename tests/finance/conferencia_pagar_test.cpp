// Payables checked from what a clerk and a caller see: no interest asked for an early payment, one instalment written directly inside its caller's unit, the split of a document (the third
// instalment's days, instalments born paid with their cash entry, the fixed day) and the check of an entry
// document naming a purchase order.
#include "BancoPagar.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace {

// Runs payables routines against the fixture's database and compares what they stored in ACPC6001,
// and in ACXM9201 for the cash side, with dates and amounts worked out by hand. Args builds the
// input of a split, Desdobra runs it, and Parcelas or Col reads the rows back through SQL after
// calling Confirma. Payment tables and company options are shared state, so a test writes them
// before the call that depends on them. Questions and messages pass through tela, where an
// expected answer has to be queued before the routine asks.
class ConferenciaPagar : public BancoPagar {
protected:
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    // The filter names neither supplier nor branch, so a test must use a document number that no
    // other title shares. The three-argument arg() fills the placeholders in one pass, so a
    // percent sign inside a value is not substituted again.
    QVariant Col(const QString& coluna, const QString& documento, const QString& sequencia)
    {
        Confirma();
        return Valor(QString("select %1 from ACPC6001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA_DOCUMENTO = '%3'")
                         .arg(coluna, documento, sequencia));
    }
    // Holds one stored instalment. The due date loses its time part so that it compares directly
    // with a QDate.
    struct Linha {
        QString sequencia;
        double valor;
        QDate vencimento;
        QString situacao;
    };
    std::vector<Linha> Parcelas(const QString& documento)
    {
        Confirma();
        std::vector<Linha> r;
        const int n = Pagaveis("NUMERO_DOCUMENTO = '" + documento + "'");
        for (int i = 1; i <= n; ++i) {
            // Firebird's "rows n to n" counts from 1 and picks one row. The cast makes the order
            // numeric, since as text "10" would come before "2". The four queries below share this
            // tail and so land on the same row, provided the sequences of a document do not
            // repeat.
            const QString c = QString(" from ACPC6001 where NUMERO_DOCUMENTO = '%1' order by "
                                      "cast(SEQUENCIA_DOCUMENTO as integer) rows %2 to %2")
                                  .arg(documento)
                                  .arg(i);
            r.push_back({Valor("select SEQUENCIA_DOCUMENTO" + c).toString(), Valor("select VALOR_DCTO" + c).toDouble(),
                         Valor("select DATA_VCTO" + c).toDateTime().date(), Valor("select SITUACAO" + c).toString()});
        }
        return r;
    }
    // The document date and the issue date are both 10/01/2024, the base for the expected due
    // dates unless a test replaces one. No operation is set, so a test that expects cash entries
    // has to fill in operacao itself.
    ArgumentosDesdobraPagar Args(double valor, const QString& tabela, const QString& documento = "NF900")
    {
        ArgumentosDesdobraPagar a;
        a.filial = "01";
        a.documento = documento;
        a.fornecedor = "00007";
        a.tabela = tabela;
        a.tipoDocumento = "D";
        a.dataDocumento = DataHora(2024, 1, 10);
        a.valor = valor;
        a.situacao = " ";
        a.emissao = DataHora(2024, 1, 10);
        return a;
    }
    // True means that the split was aborted, so EXPECT_FALSE(Desdobra(...)) asserts that it ran to
    // the end. Exceptions other than EAbort pass through and fail the test.
    bool Desdobra(const ArgumentosDesdobraPagar& a)
    {
        try {
            F().DesdobraContasPagar(a);
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }
    // A new payable typed in quPagar up to the save.
    void NovoPagar(const QString& documento, double valor, const QDate& vencimento = QDate(2024, 3, 1))
    {
        F().CarregaParcelasPagar("00007", documento, {}, {});
        P().Insert();
        P().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
        P().FieldByName("NUMERO_DOCUMENTO").SetAsString(documento);
        P().FieldByName("VALOR_DCTO").SetAsFloat(valor);
        // An invalid QDate leaves DATA_VCTO as the insertion set it.
        if (vencimento.isValid())
            P().FieldByName("DATA_VCTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
    }
    bool Grava()
    {
        try {
            P().Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
};

// ---------------------------------------------------------------- the record

TEST_F(ConferenciaPagar, PagamentoAntesDoVencimentoNaoPerguntaJuros)
{
    NovoPagar("NF5", 1000.00);
    P().FieldByName("DATA_PGTO").SetAsDateTime(DataHora(2024, 2, 20));   // due 01/03
    // Setting the payment date ten days before the due date is the whole trigger. The row is still
    // unsaved here, so the check covers the field's reaction and not the rules of Post.
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(P().FieldByName("VALOR_JURO").AsFloat(), 0.0);
    P().Cancel();
}

// ---------------------------------------------------------------- one instalment and the split

TEST_F(ConferenciaPagar, InsereParcelaDiretaCortaENaoConfirma)
{
    // The texts whose expected value stands beside them are one character too long for what is
    // stored, and the surplus is cut from the right: "0011" becomes "001", not "011".
    ParcelaPagar p;
    p.fornecedor = "00007";
    p.documento = "ABCDEFGH";        // "ABCDEFG"
    p.filial = "012";                // "01"
    p.tipoDocumento = "DX";          // "D"
    p.situacao = " ";
    p.codigoHistorico = "RX";        // "R"
    p.documentoOriginal = "12345678901";   // "1234567890"
    p.banco = "0011";                // "001"
    p.observacao = "obs";
    p.sequencia = 3;                 // "3"
    p.valorDocumento = 25.5;
    p.emissao = DataHora(2024, 1, 10);
    p.vencimento = DataHora(2024, 2, 10);
    p.serie = "ABC";                 // "AB"
    // The routine writes inside its caller's transaction, so one has to be open. The test
    // tolerates one that is already active.
    if (!dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.StartTransaction();
    EXPECT_TRUE(F().InseriParcelaPagar(p));
    // This count must come before the Commit: a 0 here shows that the routine did not commit by
    // itself.
    EXPECT_EQ(Pagaveis(), 0);   // the caller's transaction holds it
    dm->IBTransaction1.Commit();
    const char* cols[][2] = {{"NUMERO_DOCUMENTO", "ABCDEFG"}, {"PGLOCAL", "01"}, {"TIPO_DCTO", "D"},
                             {"CODIGO_HISTORICO", "R"}, {"DOCUMENTO_ORIGINAL", "1234567890"},
                             {"CODIGO_BANCO", "001"}, {"SERIE_DCTO", "AB"}, {"LOCAL", "1"},
                             {"SEQUENCIA_DOCUMENTO", "3"}};
    // The select needs no filter because the table holds just this row. Trimming lets a padded
    // fixed-width column equal its short text.
    for (const auto& c : cols)
        EXPECT_EQ(Valor(QString("select %1 from ACPC6001").arg(c[0])).toString().trimmed(), c[1]) << c[0];
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 25.5, 1e-9);
}

// The third interval comes from DIAS_3_MENSALIDADE. Repeating the variable interval of 20 days
// would give 29/02 instead of 14/02.
TEST_F(ConferenciaPagar, DesdobraPagarTerceiraParcelaPelosDiasDaTerceira)
{
    // 10/01 + 10 = 20/01, + 20 = 09/02, + 5 = 14/02
    Tabela("D3", 3, "DIA__INICIAL = '10', DIA_VARIAVEIL = '20', DIAS_3_MENSALIDADE = '5', TVQUITARPARCELA = 'A'");
    EXPECT_FALSE(Desdobra(Args(30.00, "D3", "NFS6")));
    const auto p = Parcelas("NFS6");
    // A fatal check, because the loop indexes esperado by the number of rows read and that array
    // has three entries.
    ASSERT_EQ(p.size(), 3u);
    const QDate esperado[] = {QDate(2024, 1, 20), QDate(2024, 2, 9), QDate(2024, 2, 14)};
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].vencimento, esperado[i]) << i;
        EXPECT_NEAR(p[i].valor, 10.00, 1e-9) << i;
    }
}

// With 0 initial days the first instalment falls due on the issue date. Under table Q0 it is
// stored as paid; under QA, which adds TVQUITARPARCELA = 'A', the same instalment stays open.
TEST_F(ConferenciaPagar, DesdobraPagarQuitaNaEmissaoEDiaFixo)
{
    Tabela("Q0", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30'");
    Tabela("QA", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Tabela("FX", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIAFIXO = 10");
    ArgumentosDesdobraPagar a = Args(100.00, "Q0", "NFQ1");
    a.operacao = "510";   // books cash: 000250 against the supplier's 000400
    EXPECT_FALSE(Desdobra(a));
    auto q = Parcelas("NFQ1");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].situacao, "*");
    EXPECT_EQ(Col("DATA_PGTO", "NFQ1", "1").toDateTime().date(), QDate(2024, 1, 10));
    // 100.00 over two instalments gives 50.00, and the first is paid in full.
    EXPECT_NEAR(Col("VALOR_PAGO", "NFQ1", "1").toDouble(), 50.00, 1e-9);
    EXPECT_GT(Col("XMCODIGO", "NFQ1", "1").toInt(), 0);
    // The one cash entry is stored as two movement rows, one for each account of the pair.
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = 'NFQ1' and CPSEQUENCIA = '1'").toInt(), 2);
    EXPECT_EQ(q[1].situacao, " ");
    // the split's own link of the entry asks no release either when paid titles need a user's
    Empresa("CPOPCAO = 'P'");
    ArgumentosDesdobraPagar u = Args(100.00, "Q0", "NFQ4");
    u.operacao = "510";
    EXPECT_FALSE(Desdobra(u));
    EXPECT_GT(Col("XMCODIGO", "NFQ4", "1").toInt(), 0);
    EXPECT_TRUE(tela->History().isEmpty());
    // Puts the option back so that the remaining splits run under the same setting as the first.
    Empresa("CPOPCAO = 'N'");
    EXPECT_FALSE(Desdobra(Args(100.00, "QA", "NFQ2")));
    for (const auto& l : Parcelas("NFQ2"))
        EXPECT_EQ(l.situacao, " ");
    // 16/02 + 30 = 17/03 → 10/03; the next from 17/03: 16/04 → 10/04
    ArgumentosDesdobraPagar f = Args(100.00, "FX", "NFQ3");
    // Only the document date moves; the issue date stays 10/01. The expected dates follow from
    // 16/02, so the intervals are counted from the document date. 2024 is a leap year, hence 16/02
    // + 30 = 17/03.
    f.dataDocumento = DataHora(2024, 2, 16);
    EXPECT_FALSE(Desdobra(f));
    auto x = Parcelas("NFQ3");
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].vencimento, QDate(2024, 3, 10));
    EXPECT_EQ(x[1].vencimento, QDate(2024, 4, 10));
}

// ---------------------------------------------------------------- fixed accounts

// ---------------------------------------------------------------- purchase orders

TEST_F(ConferenciaPagar, VerificaPrevisaoDaOrdem)
{
    // no payable of the order: nothing asked
    QString resposta;
    // The answer is passed by reference and both read and written: empty lets the routine ask, and
    // a filled one is reused.
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_TRUE(resposta.isEmpty());
    // "Excluir": the order's payables by OCCODIGO and the supplier's provisions by the order's document
    Pagar("00007", "NFX", "1", "OCCODIGO = 55");
    // Order 55 appears as document "1000055". Status "V" marks a provision, which is what makes
    // this row eligible for removal.
    Pagar("00007", "1000055", "1", "SITUACAO = 'V'");
    Pagar("00007", "1000055", "2", "SITUACAO = ' '");     // not a provision: stays
    Pagar("00007", "NFY", "1");                           // another document of the supplier: stays
    tela->AnswerQuestion("Excluir", "Ordem de Compra possui previsão no contas a pagar.");
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_EQ(resposta, "Excluir");
    Confirma();
    // Four payables were written. The one linked by OCCODIGO and the provision are gone, which
    // leaves two.
    EXPECT_EQ(Pagaveis(), 2);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NFY'"), 1);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '1000055' and SEQUENCIA_DOCUMENTO = '2'"), 1);
    // the answer kept: no second question
    Pagar("00007", "NFZ", "1", "OCCODIGO = 55");
    // resposta still holds "Excluir" from the previous call, so NFZ is removed without a new
    // answer being queued.
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NFZ'"), 0);
}

// ---------------------------------------------------------------- withheld taxes

} // namespace
