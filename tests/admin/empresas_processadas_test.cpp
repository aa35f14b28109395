// The processing companies of quEmpProc: the opening in the modes of UGEMPATIVALOCAL beside the usual ones,
// every default of a new row, the audit row of a change, and the texts of the coded columns.
#include "support/BancoAdmin.h"
#include "admin/dmAdmin.h"
#include "platform/db/Field.h"
#include <QDate>
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Seeds the company table, the mode and the station file, then reads back which company the query
// opens on. Tests write these before Conectar, so the data module starts from a finished database
// and ini file.
class EmpresasProcessadas : public BancoAdmin {
protected:
    // Rows 1 (marked active in the table), 3 and 5.
    void Linhas()
    {
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPRAZAO) values (1, 'S', 'EMPRESA UM')");
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPRAZAO) values (3, 'N', 'EMPRESA TRES')");
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPRAZAO) values (5, 'N', 'EMPRESA CINCO')");
    }
    // There is no where clause: every row of EA takes the mode, so the result does not depend on
    // the branch the test connects with.
    void Modo(const QString& modo) { Executa(QString("update EA set UGEMPATIVALOCAL = '%1'").arg(modo)); }
    void Estacao(const QString& linha2)
    {
        GravaArquivo("EmpProcA.ini", {QString::fromUtf8("[Empresa_Processada_Ativa_Estação_Local]"), linha2});
    }
    // Reopens the query and gives the PACODIGO of the row the cursor lands on, or -1 when there is
    // none; the seeded codes are positive, so the two cannot be confused. Closing first makes the
    // opening run again under the mode now stored.
    int Aberta()
    {
        dm->quEmpProc.Close();
        dm->quEmpProc.Open();
        return dm->quEmpProc.IsEmpty() ? -1 : dm->quEmpProc.FieldByName("PACODIGO").AsInteger();
    }
};

struct CasoAbertura {
    const char* nome;
    const char* modo;
    const char* linha2;       // nullptr: no station file
    int abre;
};
void PrintTo(const CasoAbertura& c, std::ostream* os) { *os << c.nome; }
class AberturaEmpProc : public EmpresasProcessadas, public ::testing::WithParamInterface<CasoAbertura> {};

TEST_P(AberturaEmpProc, AbreAEmpresaDoModo)
{
    const CasoAbertura& c = GetParam();
    Linhas();
    Modo(c.modo);
    if (c.linha2)
        Estacao(c.linha2);
    ASSERT_TRUE(Conectar());
    // In the case "X" with "5", company 5 exists in the table, so following the station file would
    // open 5; getting 1 shows that the file was ignored.
    EXPECT_EQ(Aberta(), c.abre);
}

INSTANTIATE_TEST_SUITE_P(Modos, AberturaEmpProc, ::testing::Values(
    // station mode with an empty line 2 keeps the row marked active
    CasoAbertura{"EstacaoLinhaVazia", "S", "", 1},
    // a mode outside "S" and "P" is the global mode: the station file is not read
    CasoAbertura{"OutroValorEGlobal", "X", "5", 1}));

// No company is added first, and the result of Aberta is ignored: the call is there to open the
// dataset so that Insert can fill a new row.
TEST_F(EmpresasProcessadas, EmpresaNovaComecaComOsPadroes)
{
    ASSERT_TRUE(Conectar());
    Aberta();
    dm->quEmpProc.Insert();
    // The explicit db::Field& matters: without it the lambda would return by value, and the checks
    // would work on a copy instead of the dataset's own field.
    auto campo = [this](const char* nome) -> db::Field& { return dm->quEmpProc.FieldByName(QString::fromLatin1(nome)); };
    for (const char* nome : {"PASALDOPAG", "PASALDOREC", "PASALDOCTAGERAL", "PAFOLHAPERCSAT", "PAEMPIRBASECALCULO",
                             "PAIR00CLASSE", "PAIR08ALIQUOTA", "PAINSS04IR", "PAINSSSALARIO", "PAINSSMINIMOIR",
                             "PAFOLHASALMINVALOR"}) {
        // IsNull is checked apart from the value because a null number can also read as 0; the
        // pair tells a stored default from a column left unset.
        EXPECT_FALSE(campo(nome).IsNull()) << nome << " (float: 0)";
        EXPECT_EQ(campo(nome).AsFloat(), 0.0) << nome;
    }
    EXPECT_EQ(campo("PAJUNTAUF").AsString(), "RS");
    EXPECT_EQ(campo("PAJUNTADATA").AsDate(), QDate::currentDate());
    EXPECT_EQ(campo("PADATAPROCESSO").AsDate(), QDate::currentDate());
    for (const char* nome : {"PALIVROREC", "PALIVROPAG", "PALIVROIPI", "PALIVROICMS", "PALIVROENT", "PALIVROSAI",
                             "PALIVROISSQN", "PALIVROINV", "PALIVROBAL", "PALIVRODRE", "PALIVROCXA", "PALIVROEPP",
                             "PAPAGINABAL", "PAPAGINAINV", "PAPAGINAENT", "PAPAGINASAI", "PAPAGINAISSQN",
                             "PAPAGINADRE", "PAPAGINAREC", "PAPAGINAPAG", "PAPAGINAIPI", "PAPAGINAICMS",
                             "PAPAGINAEPP", "PAPAGINACXA", "PAFOLHATIPO", "PAFOLHACATEGORIA", "PAFOLHAFGTSCONTA",
                             "PAFOLHACODREC", "PAFOLHACENTRALIZADO", "PAFOLHAAGENCIAFGTS", "PAFOLHACODSAT",
                             "PAFOLHACODGPS", "PAFOLHACODFPAS", "PAFOLHACODCNAE", "PAFOLHASEQRE"}) {
        EXPECT_FALSE(campo(nome).IsNull()) << nome << " (0)";
        EXPECT_EQ(campo(nome).AsInteger(), 0) << nome;
    }
    for (const char* nome : {"PAFOLHACODTERCEIRO", "PAFOLHACODSEFIP", "PAFOLHACODSIMPLES", "PAFOLHAINDFGTS",
                             "PAFOLHAINDINSS", "PAFOLHARESPTIPO", "PAINSSMESFGTS", "PACODIGOCTARESDRE",
                             "PACODIGOCTAPARAMETRO", "PACODIGOCTALIQDRE", "PACODIGOCTACHADRE", "PCCODIGOCREDITOCUSTO"})
        EXPECT_TRUE(campo(nome).IsNull()) << nome << " stays empty";
    EXPECT_EQ(campo("PACONTAMASCARA").AsString(), "##,##,##,#");
    dm->quEmpProc.Cancel();
}

TEST_F(EmpresasProcessadas, GravarDeixaALinhaDeAuditoriaDoUsuario)
{
    Linhas();
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME) values (1, 'ANA')");
    ASSERT_TRUE(Conectar("ANA"));
    Aberta();
    dm->quEmpProc.Insert();
    dm->quEmpProc.FieldByName("PACODIGO").SetAsInteger(7);
    dm->quEmpProc.FieldByName("PAEMPRAZAO").SetAsString("EMPRESA SETE");
    dm->quEmpProc.Post();
    dm->IBTransaction1.CommitRetaining();   // the caller's commit, as the dataset verbs do it
    EXPECT_EQ(Valor("select PAEMPRAZAO from AUGC01PA where PACODIGO = 7").toString(), "EMPRESA SETE");
    // the logged-in user and the table, beside the action "Alterou Empresa Processada " and the code
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Empresa Processada 7' and TABELA = 'AUGC01PA'"
                    " and USUARIO = 'ANA'").toInt(), 1);
}

// A name of the full 100 characters makes remarks longer than the audit table's 100 ("Razão:" and the name,
// the code, "/" and the name): the audit row may fail, the change and the deletion stay.
TEST_F(EmpresasProcessadas, AuditoriaLongaNaoDesfazAAlteracao)
{
    Linhas();
    ASSERT_TRUE(Conectar());
    Aberta();
    tela->CancelUnscripted = true;
    // With the 6 characters of "Razão:" in front, 100 letters make a remark of at least 106, past
    // the limit of 100, while the name itself still has to be stored whole.
    const QString nome = QString("R").repeated(100);
    dm->quEmpProc.Insert();
    dm->quEmpProc.FieldByName("PACODIGO").SetAsInteger(8);
    dm->quEmpProc.FieldByName("PAEMPRAZAO").SetAsString(nome);
    EXPECT_NO_THROW(dm->quEmpProc.Post());
    // A Post that does not throw may still leave the dataset in insert state. Cancelling then
    // returns it to browsing so that the Delete below can act; whether the row was really stored
    // is settled by the query after the commit.
    if (dm->quEmpProc.State() != db::DataSetState::dsBrowse)
        dm->quEmpProc.Cancel();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select PAEMPRAZAO from AUGC01PA where PACODIGO = 8").toString(), nome);

    EXPECT_NO_THROW(dm->quEmpProc.Delete());
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC01PA where PACODIGO = 8").toInt(), 0);
}

struct CasoCodificado {
    const char* coluna;
    const char* valor;        // as stored (numbers as digits)
    const char* mostra;
};
void PrintTo(const CasoCodificado& c, std::ostream* os) { *os << c.coluna << "=" << c.valor; }
class TextosEmpProcesso : public EmpresasProcessadas, public ::testing::WithParamInterface<CasoCodificado> {};

TEST_P(TextosEmpProcesso, CodigoMostraOTexto)
{
    const CasoCodificado& c = GetParam();
    Linhas();
    ASSERT_TRUE(Conectar());
    Aberta();
    dm->quEmpProc.Edit();
    db::Field& f = dm->quEmpProc.FieldByName(QString::fromLatin1(c.coluna));
    // The column's type picks the setter, so one table of cases serves both kinds. Sending a
    // letter code such as "N" through toInt would turn it into 0.
    if (f.IsNumeric())
        f.SetAsInteger(QString(c.valor).toInt());
    else
        f.SetAsString(QString::fromUtf8(c.valor));
    // The text is read before Cancel, because Cancel gives up the edited value. Nothing is posted,
    // so the company row stays as seeded.
    const QString mostrado = f.DisplayText();
    dm->quEmpProc.Cancel();
    EXPECT_EQ(mostrado, QString::fromUtf8(c.mostra));
}

// Codes outside a column's table show an empty text, not the raw code: PAFOLHACLASSE 4,
// PACENTROCUSTO "X" and PADCTFPJQUALIFICA 9, which lies just past its eight texts.
INSTANTIATE_TEST_SUITE_P(Colunas, TextosEmpProcesso, ::testing::Values(
    CasoCodificado{"PAFOLHACENTRALIZADO", "3", "Est.Cent."},
    CasoCodificado{"PAFOLHARESPTIPO", "3", "CPF"},
    CasoCodificado{"PAFOLHACLASSE", "2", "Matriz/Filial"},
    CasoCodificado{"PAFOLHACLASSE", "4", ""},
    CasoCodificado{"PAFOLHACODSIMPLES", "3", "EPP"},
    CasoCodificado{"PAFOLHAINDFGTS", "2", "Atraso"},
    CasoCodificado{"PAFOLHAINDINSS", "1", "Prazo"},
    CasoCodificado{"PACENTROCUSTO", "N", "Não"},
    CasoCodificado{"PACENTROCUSTO", "X", ""},
    CasoCodificado{"PADCTFPJQUALIFICA", "9", ""},
    CasoCodificado{"PADCTFPJOBRIGATORIO", "0", "0 - Não"}));

// A text picked by the user and the code it must leave behind. In the cases below antes differs
// from guarda, so a SetText that did nothing would fail.
struct CasoEscolha {
    const char* coluna;
    const char* antes;
    const char* escolhido;
    const char* guarda;
};
void PrintTo(const CasoEscolha& c, std::ostream* os) { *os << c.coluna << " <- " << c.escolhido; }
class EscolhaEmpProc : public EmpresasProcessadas, public ::testing::WithParamInterface<CasoEscolha> {};

TEST_P(EscolhaEmpProc, TextoEscolhidoGuardaOCodigo)
{
    const CasoEscolha& c = GetParam();
    Linhas();
    ASSERT_TRUE(Conectar());
    Aberta();
    dm->quEmpProc.Edit();
    db::Field& f = dm->quEmpProc.FieldByName(QString::fromLatin1(c.coluna));
    f.SetAsString(QString::fromUtf8(c.antes));
    // SetAsString above puts the code in directly, while SetText takes the text as chosen and has
    // to turn it into a code, the reverse of DisplayText.
    f.SetText(QString::fromUtf8(c.escolhido));
    const QString guardado = f.AsString();
    dm->quEmpProc.Cancel();
    EXPECT_EQ(guardado, QString::fromUtf8(c.guarda));
}

// Texts without a number can store their position counted from 1: "Não" is second in Sim, Não,
// Est.Cent. and stores 2; "Real" is third for PALIVROEPP and stores 3. "1 - Sim" carries its own
// code, and PACENTROCUSTO stores a letter.
INSTANTIATE_TEST_SUITE_P(Colunas, EscolhaEmpProc, ::testing::Values(
    CasoEscolha{"PADCTFPJBALANCOSUSP", "0", "1 - Sim", "1"},
    CasoEscolha{"PAFOLHACENTRALIZADO", "1", "Não", "2"},
    CasoEscolha{"PAFOLHATIPO", "1", "CPF", "3"},
    CasoEscolha{"PAFOLHACLASSE", "1", "Multinacional", "3"},
    CasoEscolha{"PALIVROEPP", "1", "Real", "3"},
    CasoEscolha{"PAFOLHAINDFGTS", "1", "Atraso", "2"},
    CasoEscolha{"PACENTROCUSTO", "S", "Não", "N"}));

// Captions of the dataset's fields, their edit masks and how numbers are shown.
TEST_F(EmpresasProcessadas, LegendasMascarasEFormatos)
{
    Linhas();
    ASSERT_TRUE(Conectar());
    Aberta();
    auto campo = [this](const char* nome) -> db::Field& { return dm->quEmpProc.FieldByName(QString::fromLatin1(nome)); };
    // Blanks at the end of a caption, one in "Nível " and two after "DCTF - Email Representante",
    // are part of the expected text; the comparison is exact.
    const struct { const char* coluna; const char* legenda; } legendas[] = {
        {"PAEMPRESAPROCESSADORA", "Empresa Processadora"}, {"PANIVEL", "Nível "}, {"PAJUNTAUF", "UF da Junta"},
        {"PATITCPF", "CPF Titular"}, {"PALIVROEPP", "Tipo de Empresa"}, {"PAPAGINAEPP", "Linhas Por Página"},
        {"PASALDOEPP", "% Sobre Imposto Simples"}, {"PASALDOCXA", "% IR"}, {"PAFOLHACODFPAS", "Código FAS"},
        {"PAFOLHAPERCRECINSS", "% Recisão INSS"}, {"PADCTFREPCPF", "DCTF - CPF Representante "},
        {"PADCTFREPEMAIL", "DCTF - Email Representante  "}, {"PAEMPLOCAL", "Código Filial"},
        {"PCCODIGOCREDITOCUSTO", "Conta Crédito Custo"}, {"PAEMPINSCESTADUAL", "I.E."},
    };
    for (const auto& l : legendas)
        EXPECT_EQ(campo(l.coluna).DisplayLabel, QString::fromUtf8(l.legenda)) << l.coluna;
    EXPECT_EQ(campo("PAFOLHARESPCEP").EditMask, "99999-999;1;_");
    EXPECT_EQ(campo("PACONFAX").EditMask, "(99)9999-9999;1;_");
    EXPECT_EQ(campo("PAEMPCNPJ").EditMask, "99.999.999/9999-99");
    EXPECT_EQ(campo("PADATAPROCESSO").EditMask, "!99/99/99;1;_");

    dm->quEmpProc.Edit();
    // "###,###,##0.00": 1234567.5 shows "1.234.567,50"; "0.00": 2.5 shows "2,50"; the book and page numbers "0"
    const struct { const char* coluna; double valor; const char* mostra; } numeros[] = {
        {"PAFOLHASALMINVALOR", 1234567.5, "1.234.567,50"}, {"PASALDOREC", 0.0, "0,00"},
        {"PAFOLHASALMINQTDE", 2.0, "2,00"}, {"PAFOLHAPERCSAT", 2.5, "2,50"}, {"PAFOLHAPERCSATSEFIP", 0.125, "0,13"},
        {"PAEMPIRBASECALCULO", 32.0, "32,00"}, {"PALIVROREC", 12.0, "12"}, {"PAPAGINADRE", 0.0, "0"},
    };
    // 0.125 is exact in binary and so a true tie: expecting "0,13" fixes rounding away from zero,
    // where rounding to even would give "0,12".
    for (const auto& n : numeros) {
        campo(n.coluna).SetAsFloat(n.valor);
        EXPECT_EQ(campo(n.coluna).DisplayText(), QString::fromUtf8(n.mostra)) << n.coluna;
    }
    dm->quEmpProc.Cancel();
}

TEST(TextosEmpProcListas, OrdemDasListas)
{
    EXPECT_EQ(TextosEmpProc("PAFOLHATIPO"), (QStringList{"CNPJ", "CEI", "CPF"}));
    EXPECT_EQ(TextosEmpProc("PAFOLHACENTRALIZADO"), (QStringList{"Sim", QString::fromUtf8("Não"), "Est.Cent."}));
    EXPECT_EQ(TextosEmpProc("PALIVROEPP"), (QStringList{"Simples", "Presumido", "Real", "Imune"}));
    EXPECT_EQ(TextosEmpProc("PADCTFPJ8972"), (QStringList{QString::fromUtf8("0 - Não"), "1 - Sim"}));
    const QStringList q = TextosEmpProc("PADCTFPJQUALIFICA");
    // This is an ASSERT because q[6] would be out of range in a shorter list. Index 6 holds code
    // 7, so this list starts at 1, unlike PADCTFPJ8972, which starts at 0.
    ASSERT_EQ(q.size(), 8);
    EXPECT_EQ(q[6], "7 - PJ em Geral");
    EXPECT_TRUE(TextosEmpProc("PAEMPRAZAO").isEmpty());
}

} // namespace
