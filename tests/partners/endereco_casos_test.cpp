// The address a postal code fills in, case by case: the own postal-code database as the source, the three
// postal-code fields of a customer, the question for an unknown code and the check of a changed code on save.
#include "BancoParceiros.h"
#include "partners/uPesquisaCEP.h"
#include "support/TestDatabase.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Sets a small postal-code database with known streets beside the partners' database and watches
// what assigning a code does to a customer record. SetUp builds it and hands its path to dm;
// lookups go through that path, so a test can break the connection just by changing it. Company
// options decide whether an address is filled in, and tests that need them set them before opening
// the record. An unknown code leads to a question during the assignment, while validation acts in
// Post. The remaining cases check the street field's name, the text of the search statement and
// the window that changes the path.
class CasosEndereco : public BancoParceiros {
public:
    void LinhasDeTodoCaso() override
    {
        // The city table spells the name in mixed case: the city code's own handler would copy it.
        Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0040', 'Londrina', 'PR')");
    }
    void SetUp() override
    {
        // The base comes first because dm is used at the end of this method.
        BancoParceiros::SetUp();
        // The own postal-code database, a separate file of dialect 1 as the installation keeps it.
        cep = std::make_unique<test::TestDatabase>(1);
        // A street points to its district and city by number: 86010000 has district 1, CENTRO, and
        // city 10, LONDRINA.
        cep->Exec("create table LOGRADOUROS (CEP varchar(8), LOGRADOURO varchar(70), CODBAIRROINICIAL integer, "
                  "CODLOCALIDADE integer, SIGLA varchar(2))");
        cep->Exec("create table BAIRROS (CODBAIRRO integer, BAIRRO varchar(70))");
        cep->Exec("create table LOCALIDADES (CODLOCALIDADE integer, LOCALIDADE varchar(70))");
        cep->Exec("insert into BAIRROS values (1, 'CENTRO')");
        cep->Exec("insert into LOCALIDADES values (10, 'LONDRINA')");
        // This city has no row in AUGC1601, so 86020000 gives a valid address whose city code
        // cannot be found.
        cep->Exec("insert into LOCALIDADES values (11, 'CIDADE SEM CADASTRO')");
        cep->Exec("insert into LOGRADOUROS values ('86010000', 'RUA SERGIPE', 1, 10, 'PR')");
        cep->Exec("insert into LOGRADOUROS values ('86020000', 'RUA PARA', 1, 11, 'PR')");
        dm->CEPGravarCaminhoDados(cep->Path());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base is taken down while the postal-code database still
        // exists, and the database goes last.
        BancoParceiros::TearDown();
        cep.reset();
    }
    db::Query& q() { return P().quCliente; }
    db::Field& F(const char* nome) { return q().FieldByName(nome); }
    // An empty code opens the customer dataset without picking a customer, and Append then starts
    // the new one. Options set with Empresa come before this call in the tests that use both.
    void Novo()
    {
        P().CarregaCliente("");
        q().Append();
    }
    bool Salva()
    {
        try {
            q().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    std::unique_ptr<test::TestDatabase> cep;
};

TEST_F(CasosEndereco, BancoProprioAchaRuaBairroCidadeEEstado)
{
    // The starting letters differ from the expected results, so a match proves that all four were
    // written.
    QString rua = "r", bairro = "b", cidade = "c", uf = "u";
    EXPECT_TRUE(P().RetornaDadosCEP("86010000", rua, bairro, cidade, uf));
    EXPECT_EQ(QStringList({rua, bairro, cidade, uf}), (QStringList{"RUA SERGIPE", "CENTRO", "LONDRINA", "PR"}));
    EXPECT_FALSE(P().RetornaDadosCEP("86099999", rua, bairro, cidade, uf));
    // Set anew because the calls above may have changed it; the empty code must then leave exactly
    // this text.
    rua = "mantida";
    EXPECT_TRUE(P().RetornaDadosCEP("", rua, bairro, cidade, uf));   // empty code: true, results untouched
    EXPECT_EQ(rua, "mantida");
}

TEST_F(CasosEndereco, BancoInacessivelAvisaEInterrompe)
{
    // A lookup has three outcomes: true, false for a code the database lacks, and db::EAbort after
    // a message when the database cannot be reached. Callers must not take the last for an unknown
    // code.
    dm->CEPGravarCaminhoDados(Pasta() + "nao_existe.fdb");
    QString rua, bairro, cidade, uf;
    EXPECT_THROW(P().RetornaDadosCEP("86010000", rua, bairro, cidade, uf), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível conectar no banco de validação do CEP! Verifique o caminho do "
                                   "arquivo e tente novamente.");
}

TEST_F(CasosEndereco, CepPrincipalPreencheOEnderecoEOCodigoDaCidade)
{
    Empresa("CLDEFAULT = 'A'");
    Novo();
    F("CEP").SetAsString("86010000");
    EXPECT_EQ(F("ENDERECO").AsString(), "RUA SERGIPE");
    // The street goes into both columns. RetornaCampoEndereco names one or the other depending on
    // the NFE option, so both need to be filled.
    EXPECT_EQ(F("CLENDERECO").AsString(), "RUA SERGIPE");
    EXPECT_EQ(F("BAIRRO").AsString(), "CENTRO");
    EXPECT_EQ(F("ESTADO").AsString(), "PR");
    EXPECT_EQ(F("RCCODIGO").AsString(), "0040");       // found by upper-cased name and state
    EXPECT_EQ(F("CIDADE").AsString(), "LONDRINA");     // the city code's handler did not run
}

TEST_F(CasosEndereco, CidadeForaDoCadastroDeixaOCodigoVazio)
{
    // A second way to switch the filling on; this test leaves CLDEFAULT alone.
    Empresa("UGCLCEPAUTOMATICO = 'S'");
    Novo();
    // Given a value first, so that the empty code at the end proves it was cleared. Keeping 0040
    // would pair the new city name with Londrina's code.
    F("RCCODIGO").SetAsString("0040");
    F("CEP").SetAsString("86020000");
    EXPECT_EQ(F("CIDADE").AsString(), "CIDADE SEM CADASTRO");
    EXPECT_EQ(F("RCCODIGO").AsString(), "");
}

TEST_F(CasosEndereco, CepDeEntregaECobrancaPreenchemOsSeus)
{
    Empresa("CLDEFAULT = 'H'");
    Novo();
    F("CEP_ENTREGA").SetAsString("86010000");
    EXPECT_EQ(F("ENDERECO_ENTREGA").AsString(), "RUA SERGIPE");
    EXPECT_EQ(F("BAIRRO_ENTREGA").AsString(), "CENTRO");
    EXPECT_EQ(F("CIDADE_ENTREGA").AsString(), "LONDRINA");
    EXPECT_EQ(F("ESTADO_ENTREGA").AsString(), "PR");
    F("CEP_COBRANCA").SetAsString("86010-000");   // stored with its hyphen, looked up without it
    EXPECT_EQ(F("CEP_COBRANCA").AsString(), "86010-000");
    EXPECT_EQ(F("ENDERECO_COBRANCA").AsString(), "RUA SERGIPE");
    EXPECT_EQ(F("CIDADE_COBRANCA").AsString(), "LONDRINA");
    EXPECT_EQ(F("ESTADO_COBRANCA").AsString(), "PR");
    // The delivery and billing codes fill their own groups, and the main address stays as it was.
    EXPECT_EQ(F("ENDERECO").AsString(), "");
}

TEST_F(CasosEndereco, EmpresaEspecifica32PreencheSoOPrincipal)
{
    Empresa("UGESPECIFICOEMPRESA = 32");
    Novo();
    F("CEP").SetAsString("86010000");
    // This check shows that filling is on for the main address, so the empty streets below mean
    // that the other two codes are left out, not that nothing works.
    EXPECT_EQ(F("ENDERECO").AsString(), "RUA SERGIPE");
    F("CEP_ENTREGA").SetAsString("86010000");
    F("CEP_COBRANCA").SetAsString("86010-000");
    EXPECT_EQ(F("ENDERECO_ENTREGA").AsString(), "");
    EXPECT_EQ(F("ENDERECO_COBRANCA").AsString(), "");
}

TEST_F(CasosEndereco, SemPreenchimentoAutomaticoNadaMuda)
{
    Novo();   // CLDEFAULT "N", UGCLCEPAUTOMATICO empty
    // The code does exist in the postal-code database; the empty street therefore shows that
    // filling is off, not that the lookup found nothing.
    F("CEP").SetAsString("86010000");
    EXPECT_EQ(F("ENDERECO").AsString(), "");
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(CasosEndereco, CepDesconhecidoOfereceCadastrarEMantemOEndereco)
{
    Empresa("CLDEFAULT = 'A'");
    Novo();
    F("ENDERECO").SetAsString("DIGITADO");
    // The answer is queued first because the question appears inside the assignment of the code.
    tela->AnswerQuestion("Não");
    F("CEP").SetAsString("86099999");
    // An ASSERT, because the next lines index the first entry and would read past the end of an
    // empty list.
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].text, "CEP Inválido! \nDeseja cadastrar novo CEP?");
    EXPECT_EQ(tela->History()[0].buttons, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(F("ENDERECO").AsString(), "DIGITADO");
}

TEST_F(CasosEndereco, SimAbreORegistroDeRuasDoPacoteDeCep)
{
    Empresa("CLDEFAULT = 'A'");
    // Has to exist before the code is assigned, since the call to the other package goes out
    // during that assignment and is read back from here afterwards.
    siblings::Recorder r;
    r.AnswerWith("Mor3Cep70", "ShowJanelaCep", {});
    Novo();
    tela->AnswerQuestion("Sim", "Deseja cadastrar novo CEP?");
    F("CEP_ENTREGA").SetAsString("86099999");
    const auto chamadas = r.CallsOf("Mor3Cep70", "ShowJanelaCep");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "fmCepRua");
    // Answering Sim opens the registration but fills nothing by itself: the recorder returns no
    // data and the code is still unknown.
    EXPECT_EQ(F("ENDERECO_ENTREGA").AsString(), "");
}

TEST_F(CasosEndereco, ValidarCepNaGravacaoRecusaOQueOBancoNaoTem)
{
    Empresa("CLDEFAULT = 'P', USA_WEBSERVICECEP = 'V'");   // the own database decides, whatever the source
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("CEP").SetAsString("00000000");
    // The unknown code was accepted by the field; the refusal comes with Post, and the record can
    // be corrected and posted again, taking the count from 0 to 1.
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(tela->MessageTexts().contains("CEP inválido!")) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    F("CEP").SetAsString("86010000");
    EXPECT_TRUE(Salva()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0301"), 1);
}

TEST_F(CasosEndereco, CepGravadoQueNaoMudouNaoEValidado)
{
    GravaCliente("00001", "UM", "CEP", "'00000000'");
    Empresa("CLDEFAULT = '2'");
    // With no database behind the path, a lookup would end in db::EAbort and Salva would return
    // false. A successful save thus proves that the unchanged code was not looked up.
    dm->CEPGravarCaminhoDados(Pasta() + "nao_existe.fdb");   // not even connected
    P().CarregaCliente("00001");
    q().Edit();
    F("NOME").SetAsString("UM B");
    EXPECT_TRUE(Salva()) << tela->MessageTexts().join("\n").toStdString();
}

struct CasoCampoEndereco {
    const char* nome;
    const char* nfe;
    const char* tipo;
    const char* campo;
};
// Derives from the base fixture directly, as these cases read a company option and need no
// postal-code database.
class CampoEndereco : public BancoParceiros, public ::testing::WithParamInterface<CasoCampoEndereco> {};

TEST_P(CampoEndereco, NomeiaARuaQuePrecisaEstarPreenchida)
{
    Empresa(QString("NFE = '%1'").arg(GetParam().nfe));
    EXPECT_EQ(P().RetornaCampoEndereco(GetParam().tipo), GetParam().campo);
}
// NFE on and off is crossed with customer and supplier. The last case shows that another type
// gives an empty name even with NFE on, so callers must be ready for that. The names become test
// names and must be unique, with letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CampoEndereco,
                         ::testing::Values(CasoCampoEndereco{"cliente_nfe", "S", "C", "CLENDERECO"},
                                           CasoCampoEndereco{"cliente", "N", "C", "ENDERECO"},
                                           CasoCampoEndereco{"fornecedor_nfe", "S", "F", "FOENDERECO"},
                                           CasoCampoEndereco{"fornecedor", "N", "F", "FENDERECO"},
                                           CasoCampoEndereco{"outro_tipo", "S", "X", ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the postal-code search

struct CasoSQLCep {
    const char* nome;
    const char* cep;
    const char* rua;
    const char* uf;
    // Chooses the column the code is compared with: Loc.CEPINICIAL when true, Rua.CEP when false.
    bool localidade;
    int ordem, onde;
    const char* tem;       // in the statement (case ignored)
    const char* naoTem;    // not in it ("" none)
};
// Needs no database, because the statement is built as text and never run.
class SQLPesquisaDeCep : public ::testing::TestWithParam<CasoSQLCep> {};

TEST_P(SQLPesquisaDeCep, MontaOFiltro)
{
    const CasoSQLCep& c = GetParam();
    CriterioPesquisaCEP k;
    k.cep = c.cep;
    k.rua = QString::fromUtf8(c.rua);
    k.uf = c.uf;
    k.cepLocalidade = c.localidade;
    k.ordem = c.ordem;
    k.onde = c.onde;
    // Runs of blanks and line breaks shrink to one space, so the expected pieces do not depend on
    // how the statement is laid out.
    const QString sql = MontaSQLPesquisaCEP(k).simplified();
    EXPECT_TRUE(sql.contains(QString::fromUtf8(c.tem), Qt::CaseInsensitive)) << sql.toStdString();
    // An empty text is contained in every string, so without this test the cases with nothing to
    // exclude would fail.
    if (*c.naoTem) {
        EXPECT_FALSE(sql.contains(c.naoTem, Qt::CaseInsensitive)) << sql.toStdString();
    }
}
// For d'avila with onde 1 the quote is doubled and a percent sign stands on both sides:
// '%D''AVILA%'. With onde 0 rua has the sign at the end, with onde 2 at the front, and each of
// those two cases rules out the other's form.
INSTANTIATE_TEST_SUITE_P(
    Casos, SQLPesquisaDeCep,
    ::testing::Values(
        // ordem: 0 CEP, 1 Logradouro, 2 Bairro, 3 Localidade, 4 UF, 5 Nenhuma; onde: 0 start, 1 contain, 2 end
        CasoSQLCep{"aspas_dobradas", "", "d'avila", "", false, 0, 1, "like '%D''AVILA%'", ""},
        CasoSQLCep{"comecando", "", "rua", "", false, 0, 0, "'RUA%'", "'%RUA"},
        CasoSQLCep{"terminando", "", "rua", "", false, 0, 2, "'%RUA'", "'RUA%'"},
        CasoSQLCep{"cep_da_rua", "86010000", "", "", false, 0, 1, "Rua.CEP = '86010000'", "CEPINICIAL ="},
        CasoSQLCep{"cep_da_localidade", "86010000", "", "", true, 0, 1, "Loc.CEPINICIAL = '86010000'", "Rua.CEP ="},
        CasoSQLCep{"estado_maiusculo", "", "", "pr", false, 0, 1, "Rua.SIGLA = 'PR'", ""},
        CasoSQLCep{"ordem_bairro", "", "", "", false, 2, 1, "Order by bi.bairro", ""},
        CasoSQLCep{"sem_ordem", "", "", "", false, 5, 1, "from", "order by"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosEndereco, CaminhoDoBancoDeCepTrocadoPelaJanela)
{
    TfmPesquisaCEP janela;
    // No such file is created here, so the window must take over the path without one being there.
    tela->AnswerText(Pasta() + "outro_cep.fdb");
    janela.CaminhoBancoDados();
    EXPECT_EQ(dm->CEPRetornarCaminhoDados(), Pasta() + "outro_cep.fdb");
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().last().title, "Base de Dados do CEP");
    EXPECT_EQ(tela->History().last().text, "Informe o caminho do banco de dados de cep:");
}

} // namespace
