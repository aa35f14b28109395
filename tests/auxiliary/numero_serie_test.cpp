// Serial numbers and lots on a real database: the balance of a lot, the availability of a number, registering
// and deleting numbers (bound values, one unit), the next free number and the condition of a document line.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uContextoNS.h"
#include <QDateTime>

namespace {

// Seeds AUGC50NS with rows, calls the routines that work on serial numbers and reads the table
// back. Some routines are called directly and some through siblings::Call, which takes its
// arguments as a list of values by position. The next free number is asked for without arguments,
// so its test sets the product in the shared ContextoNS first. The parameterised suites below
// reuse the same helpers, with one row of values for each case.
class NumerosSerie : public BancoOut {
protected:
    // Returns the NSCODIGO of the new row, so that a test can leave that row out of a balance.
    int Linha(const QString& numero, const QString& movimento, const QString& status, double quantidade,
              const QString& local = "01")
    {
        // The quantity is written with a decimal point whatever the locale, as SQL expects. Texts
        // go in between plain quotes, so they must not contain an apostrophe.
        return NumeroSerie("PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE, LECODIGO",
                           QString("'P1', '%1', '%2', '%3', %4, '%5'").arg(numero, movimento, status).arg(quantidade).arg(local));
    }
    // One entry per row in key order, so it shows whether all rows of a number changed or just the
    // last.
    QStringList Status(const QString& produto, const QString& numero)
    {
        return Coluna("select NSSTATUS from AUGC50NS where PRCODIGO = '" + produto + "' and NSNUMERO = '" + numero +
                      "' order by NSCODIGO");
    }
};

TEST_F(NumerosSerie, SaldoDoLoteSomaEntradasDisponiveisMenosSaidasEReservas)
{
    Linha("L1", "E", "D", 10);
    const int saida = Linha("L1", "S", "D", 3);
    Linha("L1", "B", "D", 2);
    Linha("L1", "E", "I", 5);
    EXPECT_DOUBLE_EQ(RetornaLoteEmEstoque("P1", "L1"), 5);
    // The third argument is appended to the condition, hence the leading " and". Without the exit
    // the balance is 10 - 2 = 8, which is how a row can be checked without counting itself.
    EXPECT_DOUBLE_EQ(RetornaLoteEmEstoque("P1", "L1", " and NSCODIGO <> " + QString::number(saida)), 8);
    // A lot with no rows has balance zero and is not an error.
    EXPECT_DOUBLE_EQ(RetornaLoteEmEstoque("P1", "L9"), 0);
    // the sibling callers reach the same routine
    EXPECT_DOUBLE_EQ(siblings::Call("Mor3Out70", "RetornaLoteEmEstoque", {QString("P1"), QString("L1"), QString()})
                         .toDouble(),
                     5);
}

struct CasoDisponibilidade {
    const char* nome;
    const char* local;
    // Empty means no order and is stored as null, not as an empty text.
    const char* pedido;
    const char* esperado;
};
class Disponibilidade : public NumerosSerie, public ::testing::WithParamInterface<CasoDisponibilidade> {};

TEST_P(Disponibilidade, OStatusSegueAUltimaLinhaDoNumero)
{
    const CasoDisponibilidade& c = GetParam();
    // The older row sits in another location, and both rows start with X, a status that no case
    // expects. The result thus shows that each row was rewritten and that the last one decided.
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO", "'P1', 'N1', 'X', '02'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO, VECODIGO",
                QString("'P1', 'N1', 'X', '%1', %2").arg(c.local, *c.pedido ? QString("'") + c.pedido + "'" : "null"));
    AtualizaDisponibilidadeNumeroSerieProduto("P1", "N1");
    // In the first case the older row is at 02, an unavailable location, yet it becomes D too,
    // because the newest row is at 01.
    EXPECT_EQ(Status("P1", "N1"), QStringList({c.esperado, c.esperado}));
}

INSTANTIATE_TEST_SUITE_P(Casos, Disponibilidade,
                         ::testing::Values(CasoDisponibilidade{"local_disponivel", "01", "", "D"},
                                           CasoDisponibilidade{"local_indisponivel", "02", "", "I"},
                                           CasoDisponibilidade{"com_pedido", "01", "00012", "I"},
                                           CasoDisponibilidade{"local_de_pedidos_pendentes", "03", "", "I"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NumerosSerie, UmComponenteSegueOLocalDoSeuComposto)
{
    // The composite K1 is at 02, which is unavailable. Its component N1 is at 01 and would be D by
    // its own location.
    NumeroSerie("PRCODIGO, NSNUMERO, LECODIGO", "'K1', 'C1', '02'");
    NumeroSerie("PRCODIGO, NSNUMERO, LECODIGO, CMCODIGO", "'P1', 'N1', '01', 'K1'");
    AtualizaDisponibilidadeNumeroSerieProduto("P1", "N1");
    EXPECT_EQ(Status("P1", "N1"), QStringList({"I"}));
    // registering a number of the composite marks the components built into it
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO, CMCODIGO", "'P2', 'N2', 'D', '01', 'K1'");
    // C2 itself is registered as available at 01, and N2, built into K1, still becomes
    // unavailable.
    InserirRegistroNumerosSerieProduto("C2", "K1", "D", "", "", "", "", "", "", "01", "", "", "", "", "", "");
    EXPECT_EQ(Status("P2", "N2"), QStringList({"I"}));
}

TEST_F(NumerosSerie, RegistraCadaNumeroDaListaComOsValoresComoDigitados)
{
    // The list may come with its numbers quoted, as here, or bare, as in the later calls; the
    // quotes do not become part of the number.
    InserirRegistroNumerosSerieProduto("'A1', 'A2'", "P1", "D", "00012", "", "", "", "", "", "01", "d'Entrada",
                                       "000010", "O'BRI", "00007", "1", "01");
    EXPECT_EQ(Coluna("select NSNUMERO || '/' || VESTATUS || '/' || CLCODIGO || '/' || MEDOCUMENTO from AUGC50NS "
                     "order by NSCODIGO"),
              QStringList({"A1/d'Entrada/O'BRI/000010", "A2/d'Entrada/O'BRI/000010"}));
    // Each number got a key of its own and carries the order and the operation.
    EXPECT_EQ(Conta("AUGC50NS", "where NSCODIGO > 0 and VECODIGO = '00012' and OFCODIGO = '00007'"), 2);
    // an empty list does nothing; an empty location takes the number's latest one
    InserirRegistroNumerosSerieProduto("", "P1", "D", "", "", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_EQ(Conta("AUGC50NS"), 2);
    InserirRegistroNumerosSerieProduto("A1", "P1", "D", "", "", "", "", "", "", "", "", "", "", "", "", "");
    // A1 was last at 01, and the new row takes that location over.
    EXPECT_EQ(Valor("select first 1 LECODIGO from AUGC50NS order by NSCODIGO desc").toString(), "01");
    // through the sibling entry with its sixteen texts, a hostile text stored as typed
    QVariantList a{QString("A3"), QString("P1"), QString("D")};
    // Three texts are already in the list, so 13 more make the sixteen the entry takes.
    for (int i = 0; i < 13; ++i)
        a << QString();
    // Position 10 is the text stored in VESTATUS, the same place where the first call passes
    // d'Entrada.
    a[10] = QString("'); delete from AUGC50NS --");
    siblings::Call("Mor3Out70", "InserirRegistroNumerosSerieProduto", a);
    // Two rows from the list, one repeated A1 and A3: nothing was deleted, so the text travelled
    // as a value and not as part of the statement.
    EXPECT_EQ(Conta("AUGC50NS"), 4);
    EXPECT_EQ(Valor("select VESTATUS from AUGC50NS where NSNUMERO = 'A3'").toString(), "'); delete from AUGC50NS --");
}

TEST_F(NumerosSerie, UmaFalhaNoMeioDaListaNaoDeixaNenhumNumero)
{
    errosEsperados = 1;
    const QString longo(60, 'X');   // longer than the column
    // B1 and B2 are valid and come first, so they are already inserted when the third number
    // fails.
    EXPECT_THROW(InserirRegistroNumerosSerieProduto("B1, B2, " + longo, "P1", "D", "", "", "", "", "", "", "01", "", "",
                                                    "", "", "", ""),
                 db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao inserir numero de série\n")) << tela->LastMessage().toStdString();
    // The whole list is one unit: the two good numbers are undone with the bad one.
    EXPECT_EQ(Conta("AUGC50NS"), 0);
}

TEST_F(NumerosSerie, ExcluiAsLinhasDaCondicaoERecalculaONumero)
{
    InserirRegistroNumerosSerieProduto("A1, A2", "P1", "D", "", "", "", "", "", "", "01", "", "", "", "", "", "");
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO", "'P1', 'A1', 'D', '02'");
    // An empty condition must delete nothing; taken as a missing filter it would empty the table.
    // Two rows for A1 and one for A2 remain.
    ExcluirRegistroNumerosSerieProduto("");
    EXPECT_EQ(Conta("AUGC50NS"), 3);
    ExcluirRegistroNumerosSerieProduto("where NSNUMERO = 'A1' and LECODIGO = '02'");
    // Only the row at 01 is left, and the number is available by that location.
    EXPECT_EQ(Status("P1", "A1"), QStringList({"D"}));
    Executa("update AUGC50NS set NSSTATUS = 'X'");
    // Removes the last row of A1, so nothing is left to recalculate; A2 must survive.
    ExcluirRegistroNumerosSerieProduto("where NSNUMERO = 'A1'");
    EXPECT_EQ(Coluna("select NSNUMERO from AUGC50NS"), QStringList({"A2"}));
}

TEST_F(NumerosSerie, CarregaAUltimaLinhaDeCadaNumero)
{
    // A1 has an older row at 02 and a newer one at 01, so the checks below can tell which of the
    // two is loaded.
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO", "'P1', 'A1', 'D', '02'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO", "'P1', 'A1', 'D', '01'");
    NumeroSerie("PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO", "'P1', 'A2', 'I', '01'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quCarga");
    // Three rows but two numbers: each number comes back once.
    EXPECT_EQ(CarregaNumerosSerieProduto("P1", "", "", q), 2);
    EXPECT_EQ(q.FieldByName("NSNUMERO").AsString(), "A2");
    q.Next();
    // LOJA is the description of location 01, so A1 is shown by its newer row.
    EXPECT_EQ(q.FieldByName("DESCRICAOLOCAL").AsString(), "LOJA");
    EXPECT_EQ(CarregaNumerosSerieProduto("P1", "D", "", q), 1);
    // A1 was once at 02, but the extra condition is applied to the latest rows only, so nothing is
    // found. It has to use the alias ns.
    EXPECT_EQ(CarregaNumerosSerieProduto("P1", "", " and ns.LECODIGO = '02'", q), 0);
}

TEST_F(NumerosSerie, ProximoNumeroLivre)
{
    ContextoNS().PRCODIGO = "P1";
    EXPECT_EQ(RetornaProxNSDisponivel(), "1");
    ContextoNS().PRCODIGO = "I123";
    EXPECT_EQ(RetornaProxNSDisponivel(), "I0000001");
    NumeroSerie("PRCODIGO, NSNUMERO", "'I123', 'I0000041'");
    NumeroSerie("PRCODIGO, NSNUMERO", "'I123', 'i0000007'");
    // 41 + 1 = 42: the highest number counts, not the last one stored, which is the lower-case 7.
    EXPECT_EQ(RetornaProxNSDisponivel(), "I0000042");
    // 15 and 7 tell the two orders apart: compared as texts 7 would be the highest, compared as
    // numbers 15 is, and the next one is 16.
    for (const char* n : {"L0001", "15", "7"})
        NumeroSerie("PRCODIGO, NSNUMERO", QString("'P1', '%1'").arg(n));
    ContextoNS().PRCODIGO = "P1";
    EXPECT_EQ(siblings::Call("Mor3Out70", "RetornaProxNSDisponivel", {}).toString(), "16")
        << "a lot-style number does not stop the numbering";
}

TEST_F(NumerosSerie, RegrasDeValidacao)
{
    // The rules receive a dataset as well; an empty one with a single field is enough for the
    // location and status rules tested here.
    db::MemTable t("t");
    t.AddField("X", db::FieldType::ftString, 1);
    t.CreateDataSet();
    EXPECT_EQ(RetornaRegrasValidacaoNumeroSerie("", "D", &t), "Local não informado!");
    EXPECT_EQ(RetornaRegrasValidacaoNumeroSerie("01", "I", &t),
              "Número de Série com Status \"Indisponível\" não pode ser alterado!");
    EXPECT_EQ(RetornaRegrasValidacaoNumeroSerie("01", "D", &t), "");
}

// ---------------------------------------------------------------- the condition of a document line

struct Linhas {
    const char* nome;
    // Receives a fresh LinhaNS and sets only the fields the case is about; the others keep their
    // defaults.
    std::function<void(LinhaNS&)> linha;
    QStringList selecionadas;
};
class CondicaoLinha : public NumerosSerie, public ::testing::WithParamInterface<Linhas> {};

TEST_P(CondicaoLinha, SelecionaAsLinhasDoItem)
{
    // The P1 rows differ in the document item, the P2 rows in the order item and movement, and the
    // P3 rows in the client, so each case works on a group of its own.
    NumeroSerie("PRCODIGO, NSNUMERO, MEITSEQUENCIA", "'P1', 'M-1', -1");
    NumeroSerie("PRCODIGO, NSNUMERO, MEITSEQUENCIA", "'P1', 'Mnull', null");
    NumeroSerie("PRCODIGO, NSNUMERO, MEITSEQUENCIA", "'P1', 'M0', 0");
    NumeroSerie("PRCODIGO, NSNUMERO, MEITSEQUENCIA", "'P1', 'M2', 2");
    NumeroSerie("PRCODIGO, NSNUMERO, VECODIGO, NSMOVIMENTO, VEITSEQUENCIA", "'P2', 'VN0', '00012', 'N', 0");
    NumeroSerie("PRCODIGO, NSNUMERO, VECODIGO, NSMOVIMENTO, VEITSEQUENCIA", "'P2', 'VB2', '00012', 'B', 2");
    NumeroSerie("PRCODIGO, NSNUMERO, VECODIGO, NSMOVIMENTO, VEITSEQUENCIA", "'P2', 'VN3', '00012', 'N', 3");
    NumeroSerie("PRCODIGO, NSNUMERO, VECODIGO, NSMOVIMENTO, VEITSEQUENCIA", "'P2', 'VE2', '00012', 'E', 2");
    // The doubled apostrophe is how SQL writes one, so the stored client is O'BRI.
    NumeroSerie("PRCODIGO, NSNUMERO, CLCODIGO", "'P3', 'C1', 'O''BRI'");
    NumeroSerie("PRCODIGO, NSNUMERO, CLCODIGO", "'P3', 'C2', 'OBRI'");
    LinhaNS l;
    GetParam().linha(l);
    QVariantList a = l.Lista();
    const QString condicao = siblings::Call("Mor3Out70", "NSRetornaCondicaoSQL", a).toString();
    // The condition starts with its own "and", so 1 = 1 gives it something to attach to. It refers
    // to the table as ns.
    EXPECT_EQ(Coluna("select ns.NSNUMERO from AUGC50NS ns where 1 = 1" + condicao + " order by ns.NSCODIGO"),
              GetParam().selecionadas)
        << condicao.toStdString();
}

// Item 0 also takes the rows with -1 and with null, while a line without an item takes M2 as well.
// For order item 2 the row of item 0 is accepted too, so VN0 and VB2 match; VN3 belongs to another
// item, and VE2 has the right item but movement E.
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicaoLinha,
    ::testing::Values(Linhas{"item_zero",
                             [](LinhaNS& l) {
                                 // The item is set explicitly because the default of LinhaNS does
                                 // not mean zero, as the next case shows.
                                 l.produto = "P1";
                                 l.itemDocumento = 0;
                             },
                             {"M-1", "Mnull", "M0"}},
                      Linhas{"sem_item", [](LinhaNS& l) { l.produto = "P1"; }, {"M-1", "Mnull", "M0", "M2"}},
                      Linhas{"pedido_e_item",
                             [](LinhaNS& l) {
                                 l.pedido = "00012";
                                 l.itemPedido = 2;
                             },
                             {"VN0", "VB2"}},
                      Linhas{"cliente_com_apostrofo", [](LinhaNS& l) { l.cliente = "O'BRI"; }, {"C1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
