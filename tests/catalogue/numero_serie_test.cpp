// The serial-number picker: numbers registered for a document, the selection counted by status, the automatic
// choice, the quoted list, the context it leaves, the rows typed in its grid, the Mor3Out70 entry and main's
// calls of it.
#include "BancoCatalogo.h"
#include "support/TestDatabase.h"
#include "catalogue/uNumeroSerie.h"
#include "core/uContextoNS.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include <QApplication>

namespace {

// Drives the serial-number picker against a test database and checks its return value, its quoted
// list, the AUGC50NS rows it leaves and the context it fills. The fixture seeds three products at
// different locations and sets the company's PRAPLICACAO to 'C'. Since the picker opens as a modal
// window, work on it is queued with NaJanelaModal before the call that opens it, and the outcome
// is checked once that call returns. Automatic choices need no queued work.
class NumeroSerie : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("PNS", "PRODUTO NS", "PRGERANS, LOCALIZACAO", "'O', '01'");
        Produto("PNS2", "PRODUTO NS 2", "PRGERANS, LOCALIZACAO", "'O', 'L2'");
        Produto("OUTRO", "OUTRO", "LOCALIZACAO", "'ZZ'");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Empresa("PRAPLICACAO = 'C'");
    }
    // Inserts a number at location 01 whatever the product's own location is. Call it with rising
    // codes, since each call also sets the key generator to its own code.
    void Linha(int codigo, const QString& produto, const QString& numero, const QString& status)
    {
        // The three texts go into one arg call, so a percent marker inside a value is not taken
        // for a placeholder. Quotes are doubled for the SQL literal: A'1 is sent as 'A''1' and
        // stored as A'1.
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO) values "
                        "(%1, '%2', '%3', '%4', '01')")
                    .arg(codigo)
                    .arg(produto, QString(numero).replace("'", "''"), status));
        // Without this, a row inserted later by the picker could draw a key already used by a row
        // written here.
        Executa(test::GeradorEm("GEN_NSCODIGO", codigo));
    }
    ParametrosNumerosSerie Param(const QString& produto, int registrar = 0, bool automatico = false)
    {
        ParametrosNumerosSerie p;
        p.produto = produto;
        p.registrar = registrar;
        p.automatico = automatico;
        return p;
    }
    // While the picker shows: the rows it lists and the first `n` selected, then closed.
    void Seleciona(int n, int* listadas = nullptr)
    {
        // Must be called before the picker opens, because the picker's call blocks until the
        // window closes. The listadas pointer is kept until then, so the variable behind it has to
        // outlive that call.
        NaJanelaModal([n, listadas](QWidget*) {
            ASSERT_NE(fmNumeroSerie, nullptr);
            db::Query& q = fmNumeroSerie->Consulta();
            if (listadas)
                *listadas = q.RecordCount();
            int i = 0;
            // Stops at the end of the rows if n is larger than the list. With n = 0 nothing is
            // selected, yet the window is still closed.
            for (q.First(); !q.Eof() && i < n; q.Next(), ++i)
                fmNumeroSerie->Grade().SelectRow(q.GetBookmark(), true);
        });
    }
};

// Three numbers are registered and two selected, so the result of 2 is shown to count the
// selection and not the rows registered.
TEST_F(NumeroSerie, RegistraParaODocumentoEContaOsSelecionados)
{
    ParametrosNumerosSerie p = Param("PNS2", 3);
    p.documento = "000010";
    p.cliente = "00001";
    p.operacao = "1102";
    p.serie = "A";
    p.filial = "01";
    int listadas = 0;
    Seleciona(2, &listadas);
    const int r = SelecionaNumerosSerie(p);
    EXPECT_EQ(listadas, 3);
    // The columns are joined to check each row in one string: D, 000010, 00001, 1102, A, 01 and
    // L2. The last is the location of product PNS2.
    EXPECT_EQ(Coluna("select NSSTATUS || MEDOCUMENTO || CLCODIGO || OFCODIGO || MESERIE || MELOCAL || LECODIGO "
                     "from AUGC50NS where PRCODIGO = 'PNS2' order by NSCODIGO"),
              QStringList(3, "D000010000011102A01L2"));
    // The picker lists the highest number first, so the two rows Seleciona marks are the first two
    // in descending order.
    const QStringList numeros = Coluna("select NSNUMERO from AUGC50NS where PRCODIGO = 'PNS2' order by NSNUMERO desc");
    EXPECT_EQ(r, 2);
    EXPECT_EQ(p.lista, "'" + numeros[0] + "', '" + numeros[1] + "'");
    EXPECT_EQ(fmNumeroSerie, nullptr);
    EXPECT_EQ(ContextoNS().MEDOCUMENTO, "000010");
    EXPECT_EQ(ContextoNS().PRCODIGO, "PNS2");

    // Registers nothing new, but the three earlier rows are still listed. Closing without a
    // selection gives 0, which differs from the -1 returned when there is nothing to list.
    ParametrosNumerosSerie nenhum = Param("PNS2");
    Seleciona(0);
    EXPECT_EQ(SelecionaNumerosSerie(nenhum), 0);
    EXPECT_EQ(nenhum.lista, "");
}

// With no rows the answer depends on the mode: -1 when a person would choose, 0 when the choice is
// automatic. A product of blanks also gives 0, with a message, and no call here registers a
// number.
TEST_F(NumeroSerie, SemNumerosParaListar)
{
    ParametrosNumerosSerie p = Param("PNS2");
    EXPECT_EQ(SelecionaNumerosSerie(p), -1);
    EXPECT_EQ(p.lista, "");
    ParametrosNumerosSerie a = Param("PNS2", 0, true);
    EXPECT_EQ(SelecionaNumerosSerie(a), 0);
    ParametrosNumerosSerie branco = Param("  ");
    EXPECT_EQ(SelecionaNumerosSerie(branco), 0);
    EXPECT_EQ(tela->LastMessage(), "Código do Produto inválido!");
    EXPECT_EQ(Conta("AUGC50NS"), 0);
}

TEST_F(NumeroSerie, AutomaticoEscolheASegundaLinhaEOStatusConta)
{
    Linha(1, "PNS", "S1", "D");
    Linha(2, "PNS", "S2", "D");
    Linha(3, "PNS", "S3", "D");
    ParametrosNumerosSerie p = Param("PNS", 0, true);
    EXPECT_EQ(SelecionaNumerosSerie(p), 1);
    EXPECT_EQ(p.lista, "'S2'") << "listed S3, S2, S1: one row forward from the first";

    // The only row has status I, so it adds nothing to the count until qualquerStatus is set. With
    // a single row there is none to step forward to, and that row itself is chosen.
    Linha(4, "PNS2", "I1", "I");
    ParametrosNumerosSerie i = Param("PNS2", 0, true);
    EXPECT_EQ(SelecionaNumerosSerie(i), 0);
    i.qualquerStatus = true;
    EXPECT_EQ(SelecionaNumerosSerie(i), 1);
    EXPECT_EQ(i.lista, "'I1'");
}

// The list is made of SQL literals, so a quote inside a number comes out doubled.
TEST_F(NumeroSerie, NumeroComAspasSaiComoLiteral)
{
    Linha(1, "PNS", "A'1", "D");
    ParametrosNumerosSerie p = Param("PNS", 0, true);
    EXPECT_EQ(SelecionaNumerosSerie(p), 1);
    EXPECT_EQ(p.lista, "'A''1'");
}

TEST_F(NumeroSerie, AEntradaDoPacoteEscreveAListaEOContexto)
{
    Linha(1, "PNS", "S1", "D");
    // The arguments are positional. Index 9 is the output that receives the list, 7 and 8 are the
    // numbers found later in AOCODIGO and in the second extra value, and the last one asks for the
    // automatic choice.
    QVariantList a{QString(), "PNS", QString(), "PED1", "OC1", "OP1", "X", 7, 9, QString(), false, 0,
                   "DOC", "CLI", "OP", "SE", "FI", true};
    EXPECT_EQ(siblings::Call("Mor3Out70", "SelecionaNumerosSerie", a).toInt(), 1);
    EXPECT_EQ(a.value(9).toString(), "'S1'");
    // Compared before the calls below, which pass empty values for these same fields.
    const TContextoNS& c = ContextoNS();
    EXPECT_EQ(QStringList({c.VECODIGO, c.OCCODIGO, c.OPCODIGO, c.AOCODIGO, c.MEDOCUMENTO, c.CLCODIGO, c.OFCODIGO,
                           c.MESERIE, c.MELOCAL}),
              QStringList({"PED1", "OC1", "OP1", "7", "DOC", "CLI", "OP", "SE", "FI"}));
    EXPECT_EQ(ContextoNSExtra().second, "9");

    // The list 'S1' takes four characters with its quotes, plus a terminator, so five bytes are
    // needed and four are too few. The count of 1 is returned all the same, and precisa tells the
    // caller what size to use.
    char buffer[4] = "xy";
    int precisa = 0;
    EXPECT_EQ(::SelecionaNumerosSerie("", "PNS", "", "", "", "", "", 0, 0, buffer, sizeof buffer, false, 0, "", "",
                                      "", "", "", true, &precisa),
              1);
    EXPECT_EQ(precisa, 5);
    EXPECT_STREQ(buffer, "xy") << "too small: left as it was";
    char grande[16] = "";
    ::SelecionaNumerosSerie("", "PNS", "", "", "", "", "", 0, 0, grande, sizeof grande, false, 0, "", "", "", "", "",
                            true, &precisa);
    EXPECT_STREQ(grande, "'S1'");
}

TEST_F(NumeroSerie, OLocalDosNovosNumerosEODoProdutoEscolhido)
{
    // Leaves another product, at location ZZ, loaded in the product module. The new number must
    // take L2 from the product asked for, not from the one loaded.
    P().CarregarProduto("OUTRO");
    ParametrosNumerosSerie p = Param("PNS2", 1, true);
    SelecionaNumerosSerie(p);
    EXPECT_EQ(Valor("select LECODIGO from AUGC50NS where PRCODIGO = 'PNS2'").toString(), "L2");
}

TEST_F(NumeroSerie, BalancoInicialDeProdutoUnicoRegistraUmNumeroSemJanela)
{
    // Switches PNS2 from 'O' to 'Ú', the setting under which the opening balance registers one
    // number by itself.
    Executa("update ACEC1101 set PRGERANS = 'Ú' where CODIGO = 'PNS2'");
    dmFiscal()->VerificaBalancoInicialProduto("PNS2");
    EXPECT_EQ(Coluna("select NSSTATUS from AUGC50NS where PRCODIGO = 'PNS2'"), QStringList({"D"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The rows are listed S2, S1, so one step forward from the first gives S1.
TEST_F(NumeroSerie, FormaTipadaDoFiscalSegueOContrato)
{
    Linha(1, "PNS", "S1", "D");
    Linha(2, "PNS", "S2", "D");
    QString lista;
    EXPECT_EQ(SelecionaNumerosSerie("D", "PNS", "", "", "", "", "", 0, 0, lista, false, 0, "", "", "", "", "", true), 1);
    EXPECT_EQ(lista, "'S1'");
}

TEST_F(NumeroSerie, LinhasDigitadasNaGradeGravamComSuasRegras)
{
    Linha(1, "PNS", "S1", "D");
    Linha(2, "PNS", "S2", "I");
    Linha(3, "PNS", "S3", "D");
    const int antes = Conta("AUGC50NS");
    // A failed ASSERT inside the lambda leaves only the lambda. This flag is set on its last line,
    // so the test can tell whether every step was reached.
    bool viu = false;
    NaJanelaModal([&](QWidget*) {
        db::Query& q = fmNumeroSerie->Consulta();
        // a new row: the context's product, the next free number, available, at the product's location
        q.Append();
        EXPECT_EQ(q.FieldByName("PRCODIGO").AsString(), "PNS");
        EXPECT_FALSE(q.FieldByName("NSNUMERO").AsString().trimmed().isEmpty());
        EXPECT_EQ(q.FieldByName("NSSTATUS").AsString(), "D");
        EXPECT_EQ(q.FieldByName("LECODIGO").AsString(), "01");
        // refused posts: the message, the row still in edit, nothing written
        const struct {
            const char* numero;
            const char* local;
            const char* mensagem;
        } recusas[] = {
            {"  ", "01", "Número de Série é inválido!"},
            {"N1", "", "Aviso: operação abortada.\rLocal não informado!"},
        };
        // Each pass sets both fields, so just one of them is wrong. A refused post leaves the row
        // in insert state, which lets the next pass reuse it without another Append.
        for (const auto& r : recusas) {
            q.FieldByName("NSNUMERO").SetAsString(r.numero);
            q.FieldByName("LECODIGO").SetAsString(r.local);
            EXPECT_THROW(q.Post(), db::EAbort) << r.mensagem;
            EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(r.mensagem));
            EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
            EXPECT_EQ(Conta("AUGC50NS"), antes);
        }
        // posted: its own key from the generator and committed at once
        q.FieldByName("NSNUMERO").SetAsString("N1");
        q.FieldByName("LECODIGO").SetAsString("01");
        q.FieldByName("NSNUMEROFABRICANTE").SetAsString("FAB-1");
        q.Post();
        EXPECT_EQ(Valor("select NSSTATUS || LECODIGO || NSNUMEROFABRICANTE || PRCODIGO from AUGC50NS where NSNUMERO = 'N1'")
                      .toString(),
                  "D01FAB-1PNS");
        // Linha left the generator at 3, so a key drawn from it must be higher.
        EXPECT_GT(Valor("select NSCODIGO from AUGC50NS where NSNUMERO = 'N1'").toInt(), 3);
        // an unavailable number is not changed
        ASSERT_TRUE(q.Locate("NSNUMERO", "S2"));
        // S2 has status I. Opening the edit is allowed; the refusal comes at the post.
        q.Edit();
        q.FieldByName("NSPOSICIONAMENTO").SetAsString("PRATELEIRA");
        EXPECT_THROW(q.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(),
                  "Aviso: operação abortada.\rNúmero de Série com Status \"Indisponível\" não pode ser alterado!");
        EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
        // Drops the change still pending after the refused post, before moving on to another row.
        q.Cancel();
        // an edit and a delete, each committed
        ASSERT_TRUE(q.Locate("NSNUMERO", "S1"));
        q.Edit();
        q.FieldByName("NSPOSICIONAMENTO").SetAsString("GAVETA 2");
        q.Post();
        EXPECT_EQ(Valor("select NSPOSICIONAMENTO from AUGC50NS where NSCODIGO = 1").toString(), "GAVETA 2");
        ASSERT_TRUE(q.Locate("NSNUMERO", "S3"));
        q.Delete();
        EXPECT_EQ(Conta("AUGC50NS", "where NSCODIGO = 3"), 0);
        viu = true;
    });
    ParametrosNumerosSerie p = Param("PNS");
    // No row was selected, so the result is 0 although the grid added, changed and deleted rows.
    EXPECT_EQ(SelecionaNumerosSerie(p), 0);
    EXPECT_TRUE(viu);
    EXPECT_EQ(Coluna("select NSNUMERO from AUGC50NS where PRCODIGO = 'PNS' order by NSNUMERO"),
              QStringList({"N1", "S1", "S2"}))
        << "the rows typed stay whatever is selected";

    // without the configurable serial rules only the blank number is refused
    Empresa("PRAPLICACAO = 'N'");
    // Repeats the edit of S2 that was refused above; with PRAPLICACAO 'N' it is posted.
    NaJanelaModal([&](QWidget*) {
        db::Query& q = fmNumeroSerie->Consulta();
        ASSERT_TRUE(q.Locate("NSNUMERO", "S2"));
        q.Edit();
        q.FieldByName("NSPOSICIONAMENTO").SetAsString("PRATELEIRA");
        q.Post();
    });
    ParametrosNumerosSerie n = Param("PNS");
    SelecionaNumerosSerie(n);
    EXPECT_EQ(Valor("select NSPOSICIONAMENTO from AUGC50NS where NSCODIGO = 2").toString(), "PRATELEIRA");
}

} // namespace
