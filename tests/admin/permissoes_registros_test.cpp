// The permission and user records as every reader and writer shares them: the layouts of AUGC71PE and
// AUGC01USER, the numbering of permission rows per kind and per subject, and the release password's uniqueness.
#include "support/BancoAdmin.h"
#include "admin/uPermissoes.h"
#include "platform/db/Query.h"
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// The tests compare the database's own catalogue with the expected columns, keys and indexes, then
// check how new permission rows are numbered, when a release password counts as taken, and whose
// rows a check reads. The fixture connects first and inserts rows by plain SQL with chosen
// numbers, so that gaps and different kinds reveal which rows a numbering function looked at. The
// last group of tests uses its own fixture, because the mode and the user's group must be stored
// before the connection is made.
class RegistrosPermissao : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
    }
    void Linha(int codigo, const char* tipo, const char* usuario, const char* objeto, const char* campo = "")
    {
        // PEPERMISSAO is left out so that the column's default applies, which ChavesEIndices
        // relies on. The number goes in as given, without passing through the numbering functions.
        Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PENOMECAMPO) values "
                        "(%1, '%2', '%3', '%4', '%5')").arg(codigo).arg(tipo, usuario, objeto, campo));
    }
    void Usuario(int codigo, const char* nome, const char* flags = "")
    {
        // The one letter in flags fills both release columns: with "S" the statement gains the two
        // column names and ", 'S', 'S'". With an empty flags neither column is named.
        Executa(QString("insert into AUGC01USER (USERCODIGO, USERNOME%1) values (%2, '%3'%4)")
                    .arg(*flags ? ", USERLIBERADESCONTO, USERLIBERACP" : "").arg(codigo).arg(nome)
                    .arg(*flags ? QString(", '%1', '%1'").arg(flags) : QString()));
    }
    int Conta(const QString& onde) { return Valor("select count(*) from AUGC71PE where " + onde).toInt(); }
    // Replaces the screen's failure handler with one that does nothing, for a test that provokes a
    // server failure on purpose.
    void SemPergunta() { tela->OnFailure = [](const QString&) {}; }
};

// Column, SQL type (RDB$FIELD_TYPE: 7 smallint, 8 integer, 14 char, 37 varchar), length, not null.
struct CasoColunaPermissao {
    const char* tabela;
    const char* coluna;
    int tipo;
    // Length in characters, compared for char and varchar alone; the numeric cases carry 0.
    int tamanho;
    bool obrigatoria;
};
// GoogleTest finds this function through the namespace of the struct and uses it to show the
// parameter as table.column.
void PrintTo(const CasoColunaPermissao& c, std::ostream* os) { *os << c.tabela << "." << c.coluna; }
// WithParamInterface adds the parameter to a fixture that already is a test class, so each case
// also gets the connection made in SetUp.
class LeiauteRegistros : public RegistrosPermissao, public ::testing::WithParamInterface<CasoColunaPermissao> {};

TEST_P(LeiauteRegistros, ColunaComOTipoDoLeiaute)
{
    const CasoColunaPermissao& c = GetParam();
    db::Query q(&dm->Database1);
    // The type and length belong to the domain in RDB$FIELDS, reached through RDB$FIELD_SOURCE.
    // The not-null flag can sit on the column or on its domain and is null when absent, hence the
    // coalesce over both that ends in 0.
    q.SetSQLText(QString("select f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, 0),"
                         " coalesce(r.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) from RDB$RELATION_FIELDS r"
                         " join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                         " where r.RDB$RELATION_NAME = '%1' and r.RDB$FIELD_NAME = '%2'").arg(c.tabela, c.coluna));
    q.Open();
    // This must stop the test, since the field reads below need a row.
    ASSERT_FALSE(q.IsEmpty()) << "missing column";
    EXPECT_EQ(q.Fields(0).AsInteger(), c.tipo);
    if (c.tipo == 37 || c.tipo == 14) {
        EXPECT_EQ(q.Fields(1).AsInteger(), c.tamanho);
    }
    EXPECT_EQ(q.Fields(2).AsInteger() == 1, c.obrigatoria);
}

// Each case checks one named column, so a column added to either table goes unnoticed until it has
// an entry here.
INSTANTIATE_TEST_SUITE_P(Tabelas, LeiauteRegistros, ::testing::Values(
    CasoColunaPermissao{"AUGC71PE", "PECODIGO", 7, 0, true},
    CasoColunaPermissao{"AUGC71PE", "PEID", 14, 1, true},
    CasoColunaPermissao{"AUGC71PE", "PEUSUARIO", 37, 50, true},
    CasoColunaPermissao{"AUGC71PE", "PEPERMISSAO", 14, 1, false},
    CasoColunaPermissao{"AUGC71PE", "PENOMECAMPO", 37, 50, false},
    CasoColunaPermissao{"AUGC71PE", "PENOMEOBJETO", 37, 50, false},
    CasoColunaPermissao{"AUGC71PE", "PETIPO", 37, 1, false},
    CasoColunaPermissao{"AUGC71PE", "PEINDICE", 7, 0, false},
    CasoColunaPermissao{"AUGC71PE", "PENOMEPAI", 37, 50, false},
    CasoColunaPermissao{"AUGC71PE", "PENATIVO", 37, 1, false},
    CasoColunaPermissao{"AUGC71PE", "PELINHAEXECUCAO", 37, 100, false},
    CasoColunaPermissao{"AUGC71PE", "PELOGIN", 37, 1, false},
    CasoColunaPermissao{"AUGC71PE", "PECAMINHOCONFIGURACAO", 37, 100, false},
    CasoColunaPermissao{"AUGC71PE", "PECAMINHOMORREL", 37, 100, false},
    CasoColunaPermissao{"AUGC71PE", "PECAMINHOACINF", 37, 100, false},
    CasoColunaPermissao{"AUGC01USER", "USERCODIGO", 8, 0, true},
    CasoColunaPermissao{"AUGC01USER", "USERNOME", 37, 70, false},
    CasoColunaPermissao{"AUGC01USER", "USERGRUPO", 37, 100, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERADESCONTO", 37, 1, false},
    // wider than the layout's 50: the column keeps the protected form of the password
    CasoColunaPermissao{"AUGC01USER", "USERSENHA1", 37, 200, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERACP", 37, 1, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERACR", 37, 1, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERALIMCREDITO", 37, 1, false},
    CasoColunaPermissao{"AUGC01USER", "USERNIVEL", 8, 0, false},
    CasoColunaPermissao{"AUGC01USER", "USERVISUALIZADASHBORD", 37, 1, false},
    CasoColunaPermissao{"AUGC01USER", "NFBLOQUEIAEMISSAOCONF", 37, 200, false},
    CasoColunaPermissao{"AUGC01USER", "PVLIBERACLICRED", 37, 200, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERANFCEPENDENTE", 37, 1, false},
    CasoColunaPermissao{"AUGC01USER", "USERLIBERAVALORFAIXA", 37, 1, false}));

TEST_F(RegistrosPermissao, ChavesEIndices)
{
    // primary keys: the columns of each table's key, in order
    auto chave = [this](const char* tabela) {
        // The inner select sorts by position before list() joins the names, which is what makes
        // the order of the key visible. The names are trimmed because the catalogue may pad them
        // with blanks.
        return Valor(QString("select list(trim(s.RDB$FIELD_NAME), ',') from (select s.RDB$FIELD_NAME from"
                             " RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
                             " where c.RDB$RELATION_NAME = '%1' and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                             " order by s.RDB$FIELD_POSITION) s").arg(tabela)).toString();
    };
    // The kind and the subject are part of the key, so the same number may appear once for each
    // pair of them.
    EXPECT_EQ(chave("AUGC71PE"), "PECODIGO,PEID,PEUSUARIO");
    EXPECT_EQ(chave("AUGC01USER"), "USERCODIGO");
    // index, its column, descending
    const struct { const char* indice; const char* tabela; const char* coluna; int descendente; } indices[] = {
        {"AUGC71PEPECODIGODESCX", "AUGC71PE", "PECODIGO", 1},
        {"AUGC71PEPEUSUARIOX", "AUGC71PE", "PEUSUARIO", 0},
        {"AUGC71PEIDX", "AUGC71PE", "PEID", 0},
        {"IDX_AUGC01USER_USERNOME", "AUGC01USER", "USERNOME", 0},
    };
    // Each index is reduced to one string of table, column and direction, for example
    // AUGC71PE:PECODIGO:1. RDB$INDEX_TYPE is 1 for a descending index and 0 or null for an
    // ascending one.
    for (const auto& i : indices) {
        EXPECT_EQ(Valor(QString("select trim(i.RDB$RELATION_NAME) || ':' || trim(s.RDB$FIELD_NAME) || ':' ||"
                                " coalesce(i.RDB$INDEX_TYPE, 0) from RDB$INDICES i join RDB$INDEX_SEGMENTS s"
                                " on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME where i.RDB$INDEX_NAME = '%1'").arg(i.indice))
                      .toString(),
                  QString("%1:%2:%3").arg(i.tabela, i.coluna).arg(i.descendente))
            << i.indice;
    }
    // PEPERMISSAO starts as "S"
    Linha(1, "M", "ANA", "miPrincProdutos");
    EXPECT_EQ(Valor("select PEPERMISSAO from AUGC71PE where PEUSUARIO = 'ANA'").toString(), "S");
}

TEST_F(RegistrosPermissao, NumeracaoPorTipoSobreTodosOsSujeitos)
{
    // The numbers are chosen to tell the rules apart: for kind M the answer 10 comes from BIA's 9,
    // whereas counting ANA alone would give 4 and counting the whole table 51.
    Linha(3, "M", "ANA", "miA");
    Linha(9, "M", "BIA", "miB");
    Linha(50, "C", "ANA", "miCFAbre");
    Linha(2, "P", "ANA", "miPersonal2");
    Linha(4, "P", "ANA", "miPersonal4");
    Linha(10, "P", "BIA", "miPersonal10");
    // per kind, over every subject: highest + 1; a kind without rows starts at 1
    EXPECT_EQ(ProximoCodigoPermissao("M"), 10);
    EXPECT_EQ(ProximoCodigoPermissao("C"), 51);
    EXPECT_EQ(ProximoCodigoPermissao("H"), 1);
    // personalised items: per subject
    EXPECT_EQ(ProximoCodigoItemPersonalizado("ANA"), 5);
    // BIA's highest P row is 10, so 11 follows, while ANA's own highest of 4 gives 5. The two
    // subjects do not affect each other.
    EXPECT_EQ(ProximoCodigoItemPersonalizado("BIA"), 11);
    EXPECT_EQ(ProximoCodigoItemPersonalizado("CARLOS"), 1);
    // price rows: the highest of the whole table
    EXPECT_EQ(CodigoPermissaoPreco(), 50);
    // branch rows: the position of the branch in code order
    Filiais({"01", "02", "05"}, false);
    EXPECT_EQ(CodigoPermissaoFilial("01"), 1);
    // Branch 05 is third among 01, 02 and 05, so its number is 3 and not 5. An unknown branch
    // gives 0.
    EXPECT_EQ(CodigoPermissaoFilial("05"), 3);
    EXPECT_EQ(CodigoPermissaoFilial("09"), 0);

    QStringList letras;
    for (const TipoPermissao& t : TiposPermissao())
        letras << QString::fromLatin1(t.letra);
    // The comparison covers the order of the kinds as well as their letters.
    EXPECT_EQ(letras, (QStringList{"M", "F", "C", "P", "H", "V"}));
}

TEST_F(RegistrosPermissao, NumeroAlemDoSmallintNaoGravaEAvisa)
{
    // 32767 is the largest SMALLINT, so the next number of kind M would be 32768, which PECODIGO
    // cannot hold.
    Linha(32767, "M", "ANA", "miA");
    tela->Clear();
    SemPergunta();
    LinhaPermissao m;
    m.PEID = "M";
    m.PEUSUARIO = "BIA";
    m.PENOMEOBJETO = "miB";
    // The failure comes back as false and not as an exception. The number is left for
    // AdicionaPermissao to choose, and the error is logged under InserePermissao.
    EXPECT_FALSE(AdicionaPermissao(m));
    EXPECT_EQ(Conta("PEUSUARIO = 'BIA'"), 0);
    // reported in the error table, as every failure of the server is
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'InserePermissao'").toInt(), 1);
}

// The uniqueness test ignores case and leaves out the user's own password; the password alone names only a user
// who holds the flag.
TEST_F(RegistrosPermissao, SenhaDeLiberacaoEmUsoSemCaixa)
{
    Usuario(1, "ANA", "S");
    Usuario(2, "BIA", "S");
    Usuario(3, "CARLOS", "N");
    // The password is stored once in mixed case; the checks below need it to be found in another
    // case when testing for uniqueness, yet refused in another case at use.
    GravaSenhaLiberacao("ANA", "Segredo1");
    EXPECT_TRUE(SenhaLiberacaoEmUso("segredo1", "BIA"));
    // With an empty user name nobody's password is left out of the search.
    EXPECT_TRUE(SenhaLiberacaoEmUso("SEGREDO1", ""));
    EXPECT_FALSE(SenhaLiberacaoEmUso("segredo1", "ANA")) << "the user's own password";
    EXPECT_FALSE(SenhaLiberacaoEmUso("segredo2", "BIA"));

    // CARLOS has the flag N, so his password is stored but does not identify him as someone who
    // may release.
    GravaSenhaLiberacao("CARLOS", "Outra9");
    EXPECT_EQ(UsuarioDaSenhaLiberacao("Outra9", "USERLIBERADESCONTO"), "") << "a holder without the flag";
    EXPECT_EQ(UsuarioDaSenhaLiberacao("SEGREDO1", "USERLIBERADESCONTO"), "") << "exact at use";
}

} // namespace

namespace {

// The subject of the checks: the group in mode "G" when the user has one, the user otherwise.
struct CasoSujeito {
    const char* modo;
    const char* grupo;
    // Expected subject for the menu rows.
    const char* menu;
    // Expected subject for the branch rows.
    const char* filial;
};
void PrintTo(const CasoSujeito& c, std::ostream* os) { *os << c.modo << "/" << c.grupo; }
// Derives from BancoAdmin directly, because RegistrosPermissao would connect in SetUp, before the
// mode and the group of the case are written.
class SujeitoDaVerificacao : public BancoAdmin, public ::testing::WithParamInterface<CasoSujeito> {};

TEST_P(SujeitoDaVerificacao, GrupoSoNoModoG)
{
    const CasoSujeito& c = GetParam();
    Executa(QString("update EA set UGPERMISSAOMENU = '%1'").arg(c.modo));
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERGRUPO) values (1, 'ANA', '" + QString(c.grupo) + "')");
    ASSERT_TRUE(Conectar("ANA", c.grupo));
    // The name is passed in lower case while the expected subject is in upper case.
    EXPECT_EQ(SujeitoPermissaoMenu("ana"), c.menu);
    EXPECT_EQ(SujeitoPermissaoFilial(), c.filial);
}

// The second case covers a user without a group in mode G, who falls back to the own name. The
// last two show that a group is ignored in modes S and P.
INSTANTIATE_TEST_SUITE_P(Modos, SujeitoDaVerificacao, ::testing::Values(
    CasoSujeito{"G", "VENDAS", "VENDAS", "VENDAS"},
    CasoSujeito{"G", "", "ANA", "ANA"},
    CasoSujeito{"S", "VENDAS", "ANA", "ANA"},
    CasoSujeito{"P", "VENDAS", "ANA", "ANA"}));

} // namespace
