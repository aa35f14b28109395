// The clearing-date forecast, the production tree and the amounts settled within a period.
#include "BancoTitulos.h"
#include "schema/catalogue/valores_baixados.h"
#include <string>
#include <QString>
#include <QStringList>

namespace teste {

// Calls the stored procedures with a few prepared rows and compares their result rows as text. The
// forecast moves a date past weekends and holidays, the tree walks a product's components depth
// first, and the settled amounts add up what was paid between two dates. The last test blocks the
// creation of a procedure to check the notice that follows. Tests insert their own rows first,
// since the procedures read them from the tables.
class Procedimentos : public BancoTitulos {};

TEST_P(Procedimentos, PrevisaoDeCompensacao)
{
    // BCCOMPENSACAO is the number of days to clear: 1, 0 and 3 for the three banks.
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCOMPENSACAO) values ('001', 1)");
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCOMPENSACAO) values ('002', 0)");
    Exec("insert into AUGC0901 (CODIGO_BANCO, BCCOMPENSACAO) values ('003', 3)");
    // Two holidays, a Monday (2027-01-04) and a Friday (2027-01-15), placed next to weekends to
    // test how both rules combine.
    Exec("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2027-01-04')");
    Exec("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (2, 'F', '2027-01-15')");
    struct Caso { const char* nome; const char* data; const char* banco; const char* esperado; };
    // Weekend days do not count: Thursday 17 plus three days runs over Friday 18 and Monday 21 to
    // Tuesday 22. Friday 2027-01-01 plus one day reaches Monday 4, a holiday, and so Tuesday 5. A
    // holiday on Friday 15 moves to Saturday 16 and stays there, so the weekend is not checked
    // again after a holiday. An unknown bank still gets a date.
    const Caso casos[] = {
        {"sexta_um_dia", "2026-12-18", "001", "2026-12-21"},
        {"sabado_zero_dias", "2026-12-19", "002", "2026-12-21"},
        {"domingo_zero_dias", "2026-12-20", "002", "2026-12-21"},
        {"sexta_segunda_feriado", "2027-01-01", "001", "2027-01-05"},
        {"feriado_antes_de_sabado", "2027-01-15", "002", "2027-01-16"},
        {"conta_inexistente", "2026-12-19", "999", "2026-12-21"},
        {"tres_dias_sobre_fim_de_semana", "2026-12-17", "003", "2026-12-22"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Linhas(QString("select O_DATA from SP_PREVDATACOMP('%1', '%2')").arg(c.data, c.banco)),
                  QStringList{c.esperado});
    }
}

TEST_P(Procedimentos, ArvoreDeProducao)
{
    for (const char* p : {"P", "A", "B", "C", "X", "Y"})
        Exec(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values ('%1', 'Produto %1')").arg(p));
    // P consists of A and B, and A of C, which gives one branch two levels deep and one that ends
    // at once.
    Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('P', 1, 'A')");
    Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('P', 2, 'B')");
    Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('A', 1, 'C')");
    // The first argument decides whether the product asked for gets a row of its own ('S') or not
    // ('N'), the second is that product.
    const QString arvore = "select ONIVEL, COD_PAI, COD_FILHO, FILHO from SPARVOREPRODUCAO('%1', '%2', 0)";
    QStringList linhas = Linhas(arvore.arg("S", "P"));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], "0||P|P - Produto P");
    // depth first: each component followed by its own components
    const int a = linhas.indexOf("0|P|A|A - Produto A");
    // indexOf gives -1 for a missing row; the check stops the test before a + 1 could point at the
    // root row.
    ASSERT_GE(a, 1);
    EXPECT_EQ(linhas.value(a + 1), "1|A|C|C - Produto C");
    // The place of B among the rows is left open; just its presence is required.
    EXPECT_TRUE(linhas.contains("0|P|B|B - Produto B"));
    EXPECT_EQ(Linhas(arvore.arg("S", "C")), QStringList{"0||C|C - Produto C"});
    // C has no components, so without its own row nothing is left.
    EXPECT_EQ(Linhas(arvore.arg("N", "C")), QStringList{});

    // a composition that contains itself ends at the depth guard instead of failing
    Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('X', 1, 'Y')");
    Exec("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO) values ('Y', 1, 'X')");
    // The row for X itself plus 50 component rows, one per level as X and Y alternate.
    EXPECT_EQ(Inteiro("select count(*) from SPARVOREPRODUCAO('S', 'X', 0)"), 51);
}

TEST_P(Procedimentos, ValoresBaixadosNoPeriodo)
{
    // Partials of 100 and 50 leave a rest of 200 - 150 = 50, which counts on the payment date, the
    // 25th.
    Exec("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO,"
         " PAG1, DATA1, PAG2, DATA2, VALOR_PAGO, DATA_PAGAMENTO) values ('C0001', '000001', 1, '01', 200,"
         " 100, '2026-12-05', 50, '2026-12-20', 200, '2026-12-25')");
    Exec("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO,"
         " PAG10, DATA10, VALOR_PAGO, DATA_PAGAMENTO) values ('C0001', '000002', 1, '01', 80, 80, '2026-12-05',"
         " 80, '2026-12-25')");
    // Same amounts and dates as the first receivable, but with the second partial in slot 9, so
    // that the last slot counted is covered as well.
    Exec("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, VALOR_DCTO,"
         " VALOR_PARCIAL1, DATA_PARCIAL1, VALOR_PARCIAL9, DATA_PARCIAL9, VALOR_PAGO, DATA_PGTO) values ('F0001',"
         " '0000001', '01', '1', '01', 200, 100, '2026-12-05', 50, '2026-12-20', 200, '2026-12-25')");
    struct Caso { const char* nome; const char* inicio; const char* fim; const char* receber; const char* pagar;
                  const char* decimo; };
    // Both limits belong to the period: the 5th alone finds the partial of 100, and the 20th to
    // the 25th finds 50 + 50. A start later than the end gives 0, not an error.
    const Caso casos[] = {
        {"primeiro_parcial", "2026-12-01", "2026-12-10", "100", "100", "0"},
        {"segundo_e_resto", "2026-12-15", "2026-12-31", "100", "100", "80"},
        {"mes_inteiro", "2026-12-01", "2026-12-31", "200", "200", "80"},
        {"limite_inicial_fechado", "2026-12-05", "2026-12-05", "100", "100", "0"},
        {"limite_final_fechado", "2026-12-20", "2026-12-25", "100", "100", "80"},
        {"logo_depois", "2026-12-26", "2026-12-31", "0", "0", "0"},
        {"ordem_trocada", "2026-12-31", "2026-12-01", "0", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The procedures take the end of the period first and the start second; swapping them here
        // would turn the ordinary cases into the reversed one.
        EXPECT_EQ(Valor(QString("select VALOR from SP_ACRC5001_DATABASE('C0001', '000001', 1, '01', '%1', '%2')")
                            .arg(c.fim, c.inicio)), c.receber);
        EXPECT_EQ(Valor(QString("select VALOR from SP_ACPC6001_DATABASE('F0001', '0000001', '01', '1', '01', '%1',"
                                " '%2')").arg(c.fim, c.inicio)), c.pagar);
        // the tenth slot counts only through the rest on the payment date
        EXPECT_EQ(Valor(QString("select VALOR from SP_ACRC5001_DATABASE('C0001', '000002', 1, '01', '%1', '%2')")
                            .arg(c.fim, c.inicio)), c.decimo);
    }
    // A title that does not exist gives 0.
    EXPECT_EQ(Valor("select VALOR from SP_ACRC5001_DATABASE('C9999', '000001', 1, '01', '2026-12-31', '2026-12-01')"),
              "0");
}

// The payables procedure that the server refuses shows the script that was run and the server's cause; the
// receivables procedure reports its failure only in the trace.
TEST_P(Procedimentos, ValoresBaixadosRecusadoMostraOScriptEACausa)
{
    // A table now holds the procedure's name, which makes the server refuse to create it. The
    // procedure has to be dropped first to free the name.
    Exec("drop procedure SP_ACPC6001_DATABASE");
    Exec("create table SP_ACPC6001_DATABASE (A integer)");
    Novo();
    // Emptied right before the call, so that the count of one covers the notices of CriaSPDataBase
    // alone.
    avisos.clear();
    CriaSPDataBase(e());
    ASSERT_EQ(avisos.size(), 1) << avisos.join('\n').toStdString();
    const QString aviso = avisos[0];
    EXPECT_TRUE(aviso.startsWith("SET TERM ^ ;\nCREATE OR ALTER PROCEDURE SP_ACPC6001_DATABASE")) << aviso.toStdString();
    // Takes the text after the script's closing line, where the server's message must follow.
    const QString causa = aviso.section("SET TERM ; ^\r", 1);
    EXPECT_FALSE(causa.trimmed().isEmpty()) << aviso.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Procedimentos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
