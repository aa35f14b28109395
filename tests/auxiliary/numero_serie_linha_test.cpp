// The serial numbers and lots of one document line on a real database: the keys a typed row takes, the checks
// before it is stored, ranges, the settlement lot picker and the serial-number window.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uContextoNS.h"
#include "search/uPesquisa.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include <QDateTime>

namespace {

// Builds one document line with Linha, hands it to Abre, which fills the shared ContextoNS and
// opens quNumSer on it, and then stores rows through Grava. The rows are read back from AUGC50NS,
// so the tests see what was stored and not just what the dataset holds. The window tests go in by
// the sibling entry instead and look at the window while it is open. Company settings are set with
// Empresa before the line is opened, and a refused row stays pending until it is corrected or
// cancelled.
class LinhaNumeroSerie : public BancoOut {
protected:
    // The line the tests type into: P1 on entry document 000010 of operation 00007, item 1.
    LinhaNS Linha(const QString& produto = "P1", const QString& operacao = "00007", const QString& documento = "000010")
    {
        // Only these fields are set; the order, contract and order item keep the defaults of
        // LinhaNS, so they put no limit on the line.
        LinhaNS l;
        l.produto = produto, l.documento = documento, l.serie = "1", l.operacao = operacao, l.cliente = "00001";
        l.filial = "01", l.itemDocumento = 1;
        return l;
    }
    // Opens quNumSer on the line and makes it the context new rows take their keys from.
    db::Query& Abre(const LinhaNS& l)
    {
        TContextoNS& c = ContextoNS();
        // The context is shared and outlives one call, so it is emptied first: otherwise a key
        // left by an earlier line would end up in the rows of this one.
        c = {};
        c.PRCODIGO = l.produto, c.MEDOCUMENTO = l.documento, c.MESERIE = l.serie, c.OFCODIGO = l.operacao;
        c.CLCODIGO = l.cliente, c.MELOCAL = l.filial, c.MEITSEQUENCIA = l.itemDocumento;
        O().CarregaNumeroSerie(l);
        EXPECT_TRUE(O().quNumSer.Active());
        return O().quNumSer;
    }
    // A new row of the line: its number, quantity and expiry; posted.
    void Grava(db::Query& ns, const QString& numero, double quantidade = 1, const QDate& vencimento = {})
    {
        // When Post is refused the exception leaves the new row in insert state. A test that goes
        // on with the same dataset then either corrects the fields and posts again or calls
        // Cancel.
        ns.Append();
        // An empty number leaves the field untouched, which is how a test asks for the number to
        // be filled in on saving.
        if (!numero.isEmpty())
            ns.FieldByName("NSNUMERO").SetAsString(numero);
        ns.FieldByName("NSQUANTIDADE").SetAsFloat(quantidade);
        // The default QDate is invalid, so without a date the field stays unset. The tests of a
        // missing expiry and of an expiry taken from the lot depend on that.
        if (vencimento.isValid())
            ns.FieldByName("NSVENCIMENTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
        ns.Post();
    }
    // Ordered by key, so the list also shows the order in which the rows were numbered.
    QStringList Numeros() { return Coluna("select NSNUMERO from AUGC50NS order by NSCODIGO"); }
};

// ---------------------------------------------------------------- ranges

struct CasoFaixa {
    // Becomes the suffix of the test name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* nome;
    // Goes into UGNSESPECIFICO: empty for a prefix and counter, "D" for a number with check digit,
    // "S" for plain counting.
    const char* especifico;
    const char* inicial;
    const char* final;
    // Empty for a refused range, but also for a sequential range that runs backwards, which makes
    // no rows and gives no message.
    QStringList gerados;
    const char* mensagem;   // "" when none
};
class Faixa : public LinhaNumeroSerie, public ::testing::WithParamInterface<CasoFaixa> {};

TEST_P(Faixa, GeraUmaLinhaPorNumero)
{
    const CasoFaixa& c = GetParam();
    Empresa(QString("UGNSESPECIFICO = '%1'").arg(c.especifico));
    db::Query& ns = Abre(Linha());
    // Tests the first character, so "" selects the branch where the range must finish without any
    // message.
    if (*c.mensagem) {
        EXPECT_THROW(NSGerarNumeroPorFaixaCorrente(c.inicial, c.final), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    } else {
        NSGerarNumeroPorFaixaCorrente(c.inicial, c.final);
        EXPECT_EQ(tela->LastMessage(), "");
    }
    // Checked in both branches: a refused range must leave no rows behind, not even the first
    // ones.
    EXPECT_EQ(Numeros(), c.gerados);
    // the rows take the line's keys and are committed at once
    EXPECT_EQ(Conta("AUGC50NS", "where MEDOCUMENTO = '000010' and OFCODIGO = '00007' and MEITSEQUENCIA = 1"),
              c.gerados.size());
    // Only the cases without a message pin the state: the dataset must be back in browse, even
    // after a range that made no rows.
    EXPECT_EQ(ns.State(), *c.mensagem ? ns.State() : db::DataSetState::dsBrowse);
}

// Numbers are padded to the length of the final one: A9 to A10 starts at A09, while L10 to L9 is
// refused because three characters do not fit in two. With "D" the number is padded to seven
// digits, but the digit after the dash is that of the unpadded number: 1 gives 1 * 2 = 2, where
// 0000001 would give 1 * 8 = 8.
INSTANTIATE_TEST_SUITE_P(
    Casos, Faixa,
    ::testing::Values(
        CasoFaixa{"prefixo_e_zeros", "", "L0001", "L0010",
                  {"L0001", "L0002", "L0003", "L0004", "L0005", "L0006", "L0007", "L0008", "L0009", "L0010"}, ""},
        CasoFaixa{"um_digito", "", "AB1", "AB9", {"AB1", "AB2", "AB3", "AB4", "AB5", "AB6", "AB7", "AB8", "AB9"}, ""},
        CasoFaixa{"so_zeros", "", "00", "09", {}, "Não foi possível localiza sequência do número de série!"},
        CasoFaixa{"final_mais_curto", "", "L10", "L9", {},
                  "Número de série Inicial não pode possuir mais caracteres do que o número Final!"},
        CasoFaixa{"um_numero", "", "L0005", "L0005", {"L0005"}, ""},
        CasoFaixa{"a9_a10", "", "A9", "A10", {"A09", "A10"}, ""},
        CasoFaixa{"digito_verificador", "D", "1", "3", {"0000001-2", "0000002-4", "0000003-6"}, ""},
        CasoFaixa{"sequencial", "S", "1", "3", {"1", "2", "3"}, ""},
        CasoFaixa{"sequencial_ao_contrario", "S", "5", "3", {}, ""},
        CasoFaixa{"sequencial_nao_numerico", "S", "1A", "30", {}, "Número de série inválido: 1A"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(DigitoVerificador, PesosDeDoisAOitoDaEsquerda)
{
    // Weights run 2, 3, 4 up to 8 from the left and then start again at 2. For 45 the sum is 4 * 2
    // + 5 * 3 = 23, and 23 mod 11 = 1; weighted from the right it would be 22 and give 0. A
    // remainder of 10 becomes 0, as with 5 * 2 = 10. The eight-digit case is the one that reaches
    // the restart: its last 8 weighs 2 again.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "2"}, {"5", "0"}, {"45", "1"}, {"123", "9"}, {"12345678", "8"}};   // 184 mod 11 = 8
    for (const auto& [numero, digito] : casos)
        EXPECT_EQ(DigitoVerificadorNS(numero), digito) << numero;
}

// ---------------------------------------------------------------- the checks before a row is stored

TEST_F(LinhaNumeroSerie, ValidadeNumeraPeloProduto)
{
    // With "V" the number is made from the product code and a sequence, and the expiry becomes
    // mandatory.
    Empresa("UGNSPORUNIDADE = 'V'");
    db::Query& ns = Abre(Linha("12345", ""));
    ns.Append();
    EXPECT_THROW(ns.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Campo Validade/Vencimento deve ser informado.");
    EXPECT_EQ(ns.State(), db::DataSetState::dsInsert);
    // The refused row is still pending, so it is dropped before Grava appends the next one.
    ns.Cancel();
    // No number is given: the product 12345 followed by the sequence in six digits makes
    // 12345000001.
    Grava(ns, "", 1, QDate(2025, 12, 31));
    EXPECT_EQ(Coluna("select NSNUMERO || '/' || NSSEQUENCIA from AUGC50NS"), QStringList({"12345000001/1"}));
    // Moves the stored sequence away from both the row count and the number's own text. The next
    // number ending in 000008 therefore shows that it comes from NSSEQUENCIA, 7 + 1.
    Executa("update AUGC50NS set NSSEQUENCIA = 7");
    Grava(ns, "", 1, QDate(2025, 12, 31));
    EXPECT_EQ(Valor("select first 1 NSNUMERO from AUGC50NS order by NSCODIGO desc").toString(), "12345000008");
}

TEST_F(LinhaNumeroSerie, SaidaAlemDoSaldoDoLoteERecusada)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    // Three units enter the lot, so an exit of 4 is refused and one of exactly 3 must pass.
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE", "'P1', 'L1', 'E', 'D', 3");
    db::Query& ns = Abre(Linha("P1", "1"));   // the operation as documents write it
    EXPECT_THROW(Grava(ns, "L1", 4), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Lote insuficiente em estoque!\nQuantidade Disponível: 3,00"));
    EXPECT_EQ(ns.State(), db::DataSetState::dsInsert);
    // The refused row kept its lot and keys, so changing the quantity is enough to post it again.
    ns.FieldByName("NSQUANTIDADE").SetAsFloat(3);
    ns.Post();
    // 3 - 3 = 0: the posted row counts as an exit although the test never sets its movement.
    EXPECT_DOUBLE_EQ(RetornaLoteEmEstoque("P1", "L1"), 0);
}

TEST_F(LinhaNumeroSerie, EntradaNumLoteComSaldoPergunta)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE", "'P1', 'L1', 'E', 'D', 10");
    db::Query& ns = Abre(Linha());
    // The answer is queued before the post that asks for it. "Não" must abort the entry.
    tela->AnswerQuestion("Não", "Lote já possui quantidade registrada no estoque!\nDeseja continuar com a entrada");
    EXPECT_THROW(Grava(ns, "L1", 5), db::EAbort);
    // Declining is the user's own choice, so the row is aborted without a further message.
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Conta("AUGC50NS"), 1);
    ns.Cancel();
    // a count document skips the balance and enters the lot
    LinhaNS balanco = Linha("P1", "00001");
    // The series makes the difference: operation 00001 with series 1 is an exit, while with series
    // AC it is a count, and the row is stored with movement E.
    balanco.serie = "AC";
    db::Query& b = Abre(balanco);
    Grava(b, "L2", 4);
    EXPECT_EQ(Valor("select NSMOVIMENTO from AUGC50NS where NSNUMERO = 'L2'").toString(), "E");
}

TEST_F(LinhaNumeroSerie, LoteRepetidoNaMesmaLinha)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    db::Query& ns = Abre(Linha("P1", ""));
    Grava(ns, "L1");
    // Same product, document and item as the row just stored, which is what makes the lot a
    // repeated one.
    EXPECT_THROW(Grava(ns, "L1"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Lote já cadastrado!"));
    ns.Cancel();
    // another line of another document may hold it
    db::Query& outra = Abre(Linha("P1", "", "000011"));
    Grava(outra, "L1");
    // and the company that allows repeated lots takes it twice on one line
    Empresa("UGNSESPECIFICO = 'R'");
    Grava(Abre(Linha("P1", "")), "L1");
    // One row from the first line, one from document 000011 and one from the repeat on the first
    // line.
    EXPECT_EQ(Conta("AUGC50NS", "where NSNUMERO = 'L1'"), 3);
}

TEST_F(LinhaNumeroSerie, UmaValidadePorLote)
{
    Empresa("UGNSPORUNIDADE = 'L', UGVALIDALOTEXVENC = 'S'");
    // This lot carries the expiry that the first row below inherits and the second one repeats.
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE, NSVENCIMENTO",
                "'P1', 'L1', 'E', 'D', 1, '2025-12-31'");
    db::Query& ns = Abre(Linha("P1", ""));
    // a row of the lot without expiry takes the lot's
    Grava(ns, "L1");
    EXPECT_EQ(Valor("select first 1 NSVENCIMENTO from AUGC50NS order by NSCODIGO desc").toDateTime().date(),
              QDate(2025, 12, 31));
    // another product's lot of the same number with another expiry stops the row
    NumeroSerie("PRCODIGO, NSNUMERO, NSVENCIMENTO", "'12345', 'L1', '2026-06-30'");
    // The date agrees with P1's own lot, so only the row of product 12345 can stop it: the check
    // goes by lot number across products. Document 000012 keeps the repeated-lot check of document
    // 000010 out of the way.
    EXPECT_THROW(Grava(Abre(Linha("P1", "", "000012")), "L1", 1, QDate(2025, 12, 31)), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Número de Lote já cadastrado anteriormente com outra data de validade"));
}

TEST_F(LinhaNumeroSerie, LoteDeValidadeIndeterminada)
{
    // This mark on the product is what brings up the question when a lot is saved.
    Executa("update ACEC1101 set PRVCTOINDETERMINADO = 'V' where CODIGO = 'P1'");
    db::Query& ns = Abre(Linha("P1", ""));
    tela->AnswerQuestion("Sim", "Este lote possui validade INDETERMINADA?");
    // A date is passed on purpose: after "Sim" the field shows "Indeterminado" instead of that
    // date.
    Grava(ns, "L1", 1, QDate(2025, 12, 31));
    EXPECT_EQ(Valor("select NSVCTOINDETERMINADO from AUGC50NS").toString(), "S");
    EXPECT_EQ(ns.FieldByName("NSVENCIMENTO").DisplayText(), "Indeterminado");
    // the codes show their texts; "Reserva" typed is stored as "B"
    EXPECT_EQ(ns.FieldByName("NSSTATUS").DisplayText(), QString::fromUtf8("Disponível"));
    ns.Edit();
    // SetText takes the text as a user types it and turns it into the stored code, whereas
    // SetAsString would store what it is given.
    ns.FieldByName("NSMOVIMENTO").SetText("Reserva");
    EXPECT_EQ(ns.FieldByName("NSMOVIMENTO").AsString(), "B");
    ns.Cancel();
    // a date typed that no calendar has is refused and the field keeps its value
    ns.Edit();
    EXPECT_THROW(ns.FieldByName("NSFABRICACAO").SetText("31/02/25"), db::EAbort);
    // The field was empty before the attempt, so keeping its value means staying null, with no
    // date rolled over into March.
    EXPECT_TRUE(ns.FieldByName("NSFABRICACAO").IsNull());
    ns.Cancel();
}

TEST_F(LinhaNumeroSerie, SaldoLivreDoLote)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE", "'P1', 'L1', 'E', 'D', 10");
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE", "'P1', 'L1', 'S', 'D', 3");
    // With only the product set the line covers all rows of P1, so both the entry and the exit are
    // listed.
    LinhaNS l;
    l.produto = "P1";
    db::Query& ns = Abre(l);
    ASSERT_EQ(ns.RecordCount(), 2);
    // 10 entered - 3 taken out = 7, the balance of the lot and not the quantity of the current
    // row.
    EXPECT_DOUBLE_EQ(ns.FieldByName("CALCNSDISPONIVEL").AsFloat(), 7);
}

TEST_F(LinhaNumeroSerie, LotesDoAcertoDeConsignacao)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSQUANTIDADE, MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, CLCODIGO",
                "'P1', 'L1', 10, '000010', '1', '01', '00001', '00001'");
    // Four units of this consignment are already in the settlement, so 10 - 4 = 6 are left to
    // settle.
    Executa("insert into ACEM14MT (MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, CLCODIGO, PRCODIGO, MISEQUENCIA, "
            "MTUSUARIO, MTACERTO) values ('000010', '1', '01', '00001', '00001', 'P1', 1, 'SYSDBA', 4)");
    QString titulo, coluna;
    // Registered before the call, because the window opens inside CarregaNumeroSerieAcerto. The
    // texts are copied out so that they can be compared once the window is gone.
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        // A failed ASSERT leaves only this lambda; the test itself goes on and fails again on the
        // empty texts.
        ASSERT_NE(f, nullptr);
        titulo = f->windowTitle();
        coluna = f->dbgdPesquisa->Columns(0).Title;
    });
    QString numero;
    // The result is the quantity still to settle, and the chosen lot comes back through the last
    // argument.
    EXPECT_DOUBLE_EQ(O().CarregaNumeroSerieAcerto("P1", "000010", "1", "00001", "00001", "01", "SYSDBA", 1, numero), 6);
    EXPECT_EQ(numero, "L1");
    EXPECT_EQ(titulo, "Número Série - Parafuso");
    EXPECT_EQ(coluna, "Lote");
}

// ---------------------------------------------------------------- the serial-number window

// The 21 values of the window's entry: the line's texts, then production item, contract, composite sequence,
// contract item, document item, order item, date, return item, component sequence, composite.
QVariantList Argumentos(const QString& produto, const QString& operacao = {}, const QString& serie = {},
                        int contrato = 0, int itemContrato = 0, const QString& documento = {})
{
    // The entry reads its values by position, so neither their order nor their count may change. A
    // document brings branch 01 and item 1 with it. Without one the item is -1 and not 0, because
    // 0 would select the rows of item zero.
    return {produto,   QString(), QString(), QString(),    documento, serie, operacao, QString(),
            documento.isEmpty() ? QString() : QString("01"),
            QString(), QString(), 0,         contrato,     0,         itemContrato, documento.isEmpty() ? -1 : 1, 0,
            QDateTime(), 0,       0,         QString()};
}

// Filled while the window is open, since its grid and dataset cannot be read afterwards.
struct JanelaVista {
    QString titulo, painel;
    QStringList colunas;   // the visible ones
    // Stays at -1 if the window never opened, which an empty list, 0, could not show.
    int linhas = -1;
    // Stays at -1 when the dataset is empty or lacks the CALCNSDISPONIVEL field.
    double disponivel = -1;
};

// Abre here hides the inherited one, so tests of this class open the line through the window and
// leave ContextoNS to the entry.
class JanelaNumeroSerie : public LinhaNumeroSerie {
protected:
    // Opens the window through the sibling entry; `durante` runs while it is open.
    double Abre(const QVariantList& a, JanelaVista& v, std::function<void(TfmPesquisa&)> durante = {})
    {
        NaJanelaModal([&](QWidget* w) {
            auto* f = dynamic_cast<TfmPesquisa*>(w);
            ASSERT_NE(f, nullptr);
            v.titulo = f->windowTitle();
            v.painel = f->stInformacao->Panels(0).Text();
            for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
                if (f->dbgdPesquisa->Columns(i).Visible)
                    v.colunas << f->dbgdPesquisa->Columns(i).Title;
            v.linhas = O().quNumSer.RecordCount();
            if (O().quNumSer.FindField("CALCNSDISPONIVEL") && !O().quNumSer.IsEmpty())
                v.disponivel = O().quNumSer.FieldByName("CALCNSDISPONIVEL").AsFloat();
            // Runs after the snapshot, so rows added by the callback are not in v.linhas, only in
            // the result.
            if (durante)
                durante(*f);
        });
        QVariantList args = a;
        return siblings::Call("Mor3Out70", "AbreNumeroSerie", args).toDouble();
    }
};

TEST_F(JanelaNumeroSerie, ProdutoSozinhoEmLoteMostraOEstoqueLivre)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE", "'P1', 'L1', 'E', 'D', 10");
    NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE, MEDOCUMENTO",
                "'P1', 'L1', 'S', 'D', 3, '000010'");
    JanelaVista v;
    // The stored exit of 3 is not listed; it only lowers the free balance to 7. The result stays
    // at 10, the quantity of the one row shown.
    EXPECT_DOUBLE_EQ(Abre(Argumentos("P1"), v), 10);
    EXPECT_EQ(v.linhas, 1);
    EXPECT_EQ(v.colunas, QStringList({"Lote", "Quantidade ", "Movimento", "Disponível"}));
    EXPECT_DOUBLE_EQ(v.disponivel, 7);
    EXPECT_EQ(v.titulo, "(Saída) Lote: P1 - Parafuso");
    // The window must close the shared dataset behind it, or the next caller would find it open on
    // this line.
    EXPECT_FALSE(O().quNumSer.Active());
}

struct CasoTitulo {
    const char* nome;
    // A list of assignments for the company row, so one case can set several columns at once.
    const char* empresa;
    const char* operacao;
    const char* serie;
    const char* titulo;
    // Empty when the window offers no key, as on exits and counts.
    const char* painel;
};
class TituloJanela : public JanelaNumeroSerie, public ::testing::WithParamInterface<CasoTitulo> {};

TEST_P(TituloJanela, DirecaoPalavraEDica)
{
    const CasoTitulo& c = GetParam();
    Empresa(c.empresa);
    JanelaVista v;
    Abre(Argumentos("P1", c.operacao, c.serie, 0, 0, "000010"), v);
    EXPECT_EQ(v.titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(v.painel, QString::fromUtf8(c.painel));
}

// Operation 00007 is an entry and 00001 an exit, unless series AC makes it a count. "L" changes
// the word to Lote. The F6 hint appears on entries only, in the plural when the company numbers
// sequentially.
INSTANTIATE_TEST_SUITE_P(
    Casos, TituloJanela,
    ::testing::Values(
        CasoTitulo{"entrada_por_numero", "UGNSPORUNIDADE = 'S'", "00007", "1", "(Entrada) Número de Série: P1 - Parafuso",
                   "F6 - Gerar Número de Série"},
        CasoTitulo{"entrada_sequencial", "UGNSPORUNIDADE = 'S', UGNSESPECIFICO = 'S'", "00007", "1",
                   "(Entrada) Número de Série: P1 - Parafuso", "F6 - Gerar Números de Série"},
        CasoTitulo{"balanco_em_lote", "UGNSPORUNIDADE = 'L'", "00001", "AC", "(Balanço) Lote: P1 - Parafuso", ""},
        CasoTitulo{"saida", "UGNSPORUNIDADE = 'S'", "00001", "1", "(Saída) Número de Série: P1 - Parafuso", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaNumeroSerie, F6GeraAFaixaEONumeroDigitadoTomaAsChavesDaLinha)
{
    Empresa("UGNSPORUNIDADE = 'S', UGNSESPECIFICO = 'S'");
    JanelaVista v;
    // Both answers are queued before the window opens and are used in this order as the first and
    // last number of the range.
    tela->AnswerText("1").AnswerText("3");
    const double n = Abre(Argumentos("P1", "00007", "1", 0, 0, "000010"), v, [](TfmPesquisa& f) {
        f.ExecutaTecla(Qt::Key_F6, Qt::NoModifier);
        // The row is typed into the window's own dataset with nothing but its number, so its
        // document keys can only come from the line.
        db::DataSet& ns = *f.DataSet();
        ns.Append();
        ns.FieldByName("NSNUMERO").SetAsString("X1");
        ns.Post();
    });
    // Three numbers from the range 1 to 3 plus the typed X1.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Coluna("select NSNUMERO || '/' || MEDOCUMENTO || '/' || OFCODIGO || '/' || MELOCAL || '/' || MEITSEQUENCIA "
                     "from AUGC50NS order by NSCODIGO"),
              QStringList({"1/000010/00007/01/1", "2/000010/00007/01/1", "3/000010/00007/01/1", "X1/000010/00007/01/1"}));
}

TEST_F(JanelaNumeroSerie, ContratoObrigatorioContaAsLinhasDoItem)
{
    Empresa("UGNSPORUNIDADE = 'O'");
    NumeroSerie("PRCODIGO, NSNUMERO, ACCODIGO, ACITCODIGO", "'P1', 'N1', 12, 3");
    NumeroSerie("PRCODIGO, NSNUMERO, ACCODIGO, ACITCODIGO", "'P1', 'N2', 12, 3");
    NumeroSerie("PRCODIGO, NSNUMERO, ACCODIGO, ACITCODIGO", "'P1', 'N3', 12, 4");
    JanelaVista v;
    // N1 and N2 belong to item 3 of contract 12; N3 is on item 4 and is not counted.
    EXPECT_DOUBLE_EQ(Abre(Argumentos("P1", "", "", 12, 3), v), 2);
    EXPECT_EQ(v.painel, "F7 - Mostrar NS Contrato Disponível");
}

} // namespace
