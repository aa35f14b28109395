// Cities, their carriers, the sellers of a city's customers and the IBGE municipality codes, case by case.
#include "BancoParceiros.h"
#include "partners/uCidade.h"
#include "partners/uIbgeCidade.h"
#include "platform/db/db.h"
#include <QApplication>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Fixture for the city record. The tests put rows in with Executa, set the company's options with
// Empresa, drive the record through c() and F(), and then compare what reached the table, the
// messages tela recorded and the audit lines. A refused operation surfaces as db::EAbort, which
// the helpers turn into a plain result. Other exceptions pass through and fail the test.
class CasosCidade : public BancoParceiros {
public:
    db::Query& c() { return P().quCidades; }
    db::Field& F(const char* nome) { return c().FieldByName(nome); }
    void Nova()
    {
        // The load comes before Append because the tests that start here do nothing else to
        // prepare quCidades for a new row.
        P().CarregaCidade("", "");
        c().Append();
    }
    // Turns a refusal into false, so that a test can go on to check the message and the row count.
    // The dataset is not cancelled here, so after false the row is still whatever Post left.
    bool Salva()
    {
        try {
            c().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    // Runs a window handler that may end in EAbort and drops that abort. It does not report
    // whether the action was cut short, so the caller has to judge the outcome by tables, messages
    // or audit lines.
    template <class A>
    void Faz(A acao)
    {
        try {
            acao();
        } catch (const db::EAbort&) {
        }
    }
};

TEST_F(CasosCidade, NovaCidadeComecaComOsValoresDoCadastro)
{
    Nova();
    EXPECT_EQ(F("ESTADO").AsString(), "RS");
    EXPECT_EQ(F("RCATIVO").AsString(), "S");
    // IsNull is checked apart from the value, so that a stored zero is told from an empty column
    // even where an empty one also reads as 0.
    for (const char* zero : {"ICMS", "FRETEVALOR", "RCFRETEPERC"}) {
        EXPECT_FALSE(F(zero).IsNull()) << zero;
        EXPECT_EQ(F(zero).AsFloat(), 0.0) << zero;
    }
}

// One attempt to save a city. The texts go into the fields as they stand, so "" is the way to
// leave a value out. nome becomes the suffix of the test's name, which googletest wants unique and
// made of letters, digits and underscores. mensagem must point to a text, since the test reads its
// first character.
struct CasoCidade {
    const char* nome;
    const char* nfe;
    const char* codigo;
    const char* cidade;
    const char* pais;
    const char* estadoIbge;
    const char* cidadeIbge;
    const char* mensagem;   // "" = saved
};
class GravacaoCidade : public CasosCidade, public ::testing::WithParamInterface<CasoCidade> {};

TEST_P(GravacaoCidade, RecusaOuGrava)
{
    const CasoCidade& k = GetParam();
    // This stored city is what the cases collide with: code 0001 for "codigo_repetido" and
    // municipality 4113700 for "ibge_repetido". It is also why the table is expected to hold 1 row
    // after a refusal and 2 after a save.
    Executa("insert into AUGC1601 (CODIGO, NOME, RCID, RCIBGEPAIS, RCIBGEESTADO, RCIBGECIDADE) "
            "values ('0001', 'LONDRINA', 'C', 1058, 41, 4113700)");
    // The option is set before the record is begun, so that the rule is in force when Post runs.
    Empresa(QString("NFE = '%1'").arg(k.nfe));
    Nova();
    F("RCID").SetAsString("C");
    F("CODIGO").SetAsString(k.codigo);
    F("NOME").SetAsString(k.cidade);
    F("RCIBGEPAIS").SetAsString(k.pais);
    F("RCIBGEESTADO").SetAsString(k.estadoIbge);
    F("RCIBGECIDADE").SetAsString(k.cidadeIbge);
    const bool gravou = Salva();
    if (*k.mensagem) {
        EXPECT_FALSE(gravou);
        // Only the last message is compared, and it must match in full. fromUtf8 keeps the
        // accented letters of the literals intact.
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(k.mensagem));
        EXPECT_EQ(Conta("AUGC1601"), 1);
    } else {
        EXPECT_TRUE(gravou) << tela->MessageTexts().join("\n").toStdString();
        EXPECT_EQ(Conta("AUGC1601"), 2);
    }
}
// With NFE "S" a city of country 1058 needs state and municipality, and the municipality may not
// be taken already. With "N" the same repeated 4113700 is saved. The "estrangeira" row has country
// 639 and leaves both codes blank under "S", and is still accepted. Code and name are demanded
// under "N" as well.
INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoCidade,
    ::testing::Values(
        CasoCidade{"ibge_repetido", "S", "0002", "LONDRINA 2", "1058", "41", "4113700",
                   "Cidade do IBGE ja cadastrada. Operação Abortada."},
        CasoCidade{"sem_pais", "S", "0002", "X", "", "41", "4113701",
                   "Informe o pais referente a este cadastro. Operação Abortada."},
        CasoCidade{"sem_estado", "S", "0002", "X", "1058", "", "4113701",
                   "Informe o estado referente a este cadastro. Operação Abortada."},
        CasoCidade{"sem_municipio", "S", "0002", "X", "1058", "41", "",
                   "Informe a cidade referente a este cadastro. Operação Abortada."},
        CasoCidade{"sem_nota_nao_confere_ibge", "N", "0002", "LONDRINA 2", "1058", "41", "4113700", ""},
        CasoCidade{"sem_codigo", "N", "", "X", "", "", "", "Código da cidade não preenchido."},
        CasoCidade{"sem_nome", "N", "0002", "", "", "", "", "Nome da cidade não preenchido."},
        CasoCidade{"codigo_repetido", "N", "0001", "OUTRA", "", "", "",
                   "Código do Cidade já cadastrado. Gravação abortada, para continuar selecione outro código e tente "
                   "novamente."},
        CasoCidade{"estrangeira", "S", "0002", "BUENOS AIRES", "639", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosCidade, EstrangeiraGanhaMunicipio9999999EAuditoria)
{
    Nova();
    F("CODIGO").SetAsString("0007");
    F("NOME").SetAsString("MONTEVIDEU");
    // Only the country is given. The save itself has to fill in the municipality, which is why the
    // test reads it back from the table.
    F("RCIBGEPAIS").SetAsInteger(8583);
    ASSERT_TRUE(Salva()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select RCIBGECIDADE from AUGC1601 where CODIGO = '0007'").toInt(), 9999999);
    // contains on a string list compares whole lines, so the closing "|" matters: the last part of
    // this audit line is empty.
    EXPECT_TRUE(Auditoria().contains("Alterou Cad. Cidades|Cód.0007-MONTEVIDEU|AUGC1601|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosCidade, TransportadoraDaCidadePrecisaSerTransportadora)
{
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0001', 'LONDRINA')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'FORNECE', 'F')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'TRANSPORTA', 'T')");
    // Row 5 belongs to city 0009 while the new row will be for 0001. The number 6 expected below
    // therefore shows that the sequence runs over the whole table and not per city.
    Executa("insert into AUGC16RT (RTCODIGO, RCCODIGO, FOCODIGO) values (5, '0009', '00002')");
    P().CarregaCidade("0001", "");
    P().CarregaTransportadoradaCidade("0001");
    db::Query& t = P().quCidXTransp;
    t.Append();
    EXPECT_EQ(t.FieldByName("RCCODIGO").AsString(), "0001");
    // The abort comes out of the assignment and not out of Post. The row stays in insertion, which
    // lets the next two codes be tried on the same one.
    EXPECT_THROW(t.FieldByName("FOCODIGO").SetAsString("00009"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código não encontrado.");
    EXPECT_THROW(t.FieldByName("FOCODIGO").SetAsString("00001"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Fornecedor não é do tipo Transportadora. Para continuar selecione um fornecedor com tipo válido");
    t.FieldByName("FOCODIGO").SetAsString("00002");
    // The carrier's name is there before Post, because setting the code brings it along.
    EXPECT_EQ(t.FieldByName("TRANSPORTADORA").AsString(), "TRANSPORTA");
    t.Post();
    // The highest sequence (5) plus one, not the count of rows plus one (2), which could meet a kept row.
    EXPECT_EQ(Valor("select RTCODIGO from AUGC16RT where RCCODIGO = '0001'").toInt(), 6);
}

TEST_F(CasosCidade, DestinoNaTransportadoraGravaCodigoZerado)
{
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0001', 'LONDRINA')");
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0002', 'MARINGA')");
    P().CarregaCidade("0001", "");
    P().CarregaTransportadoradaCidade("0001");
    db::Query& t = P().quCidXTransp;
    t.Append();
    // The destination has to be set first. Partner 12345 is in no table, so without a destination
    // the next line would abort as an unknown code does in the preceding test. On saving, 12345
    // gives way to 00000.
    t.FieldByName("RCCODIGODESTINO").SetAsString("0002");
    t.FieldByName("FOCODIGO").SetAsString("12345");   // with a destination the partner is not looked up
    t.Post();
    EXPECT_EQ(Valor("select FOCODIGO from AUGC16RT").toString(), "00000");
}

// Adds the city window to the fixture, for the button that hands each city's representative to its
// customers as their seller.
class VendedorDaCidade : public CasosCidade {
public:
    void LinhasDeTodoCaso() override
    {
        // Customers are tied to a city by its name in CIDADE. Both start with seller 00099, which
        // neither city has, so a changed customer and an untouched one can be told apart: LONDRINA
        // would give 00010 and MARINGA 00020.
        Executa("insert into AUGC1601 (CODIGO, NOME, REPRESENTANTE) values ('0001', 'LONDRINA', '00010')");
        Executa("insert into AUGC1601 (CODIGO, NOME, REPRESENTANTE) values ('0002', 'MARINGA', '00020')");
        GravaCliente("00001", "DE LONDRINA", "CIDADE, CODIGO_REPRESENTACAO", "'LONDRINA', '00099'");
        GravaCliente("00002", "DE MARINGA", "CIDADE, CODIGO_REPRESENTACAO", "'MARINGA', '00099'");
    }
    void SetUp() override
    {
        // The base comes first because the window works on the database and the scripted screen it
        // prepares. FormActivate is called by hand, and the queued events are run so that none of
        // them is left to interfere with the test body.
        CasosCidade::SetUp();
        janela = std::make_unique<TfmCidade>();
        janela->Show();
        janela->FormActivate();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed before the base puts away what the window uses; the reverse
        // order would leave it holding things that are gone.
        janela.reset();
        CasosCidade::TearDown();
    }
    QString Vendedor(const QString& cliente)
    {
        return Valor("select CODIGO_REPRESENTACAO from AUGC0301 where CODIGO_CLIENTE = '" + cliente + "'").toString();
    }
    std::unique_ptr<TfmCidade> janela;
};

TEST_F(VendedorDaCidade, CorrenteAtualizaSoOsClientesDaCidade)
{
    // "Corrente" acts on the row the dataset stands on, so the position has to be set before the
    // click.
    ASSERT_TRUE(c().Locate("CODIGO", "0002"));
    // Answers are used up in the order they are queued. The second argument ties an answer to the
    // question it is meant for.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja colocar representante da cidade como vendedor dos clientes")
        .AnswerQuestion("Corrente", "Deseja atualizar clientes de TODAS cidades ou apenas da cidade corrente?");
    Faz([&] { janela->bbAtualizarVendedorClick(); });
    EXPECT_EQ(Vendedor("00002"), "00020");
    EXPECT_EQ(Vendedor("00001"), "00099");
    EXPECT_TRUE(Auditoria().contains("Atualizou o vendedor do cliente pela cidade|APENAS MARINGA|AUGC0301|"))
        << Auditoria().join("\n").toStdString();
    EXPECT_TRUE(tela->MessageTexts().contains("Operação efetuada com sucesso!"));
}

TEST_F(VendedorDaCidade, TodasAtualizaCadaCidade)
{
    tela->AnswerQuestion("Sim").AnswerQuestion("Todas");
    Faz([&] { janela->bbAtualizarVendedorClick(); });
    EXPECT_EQ(Vendedor("00001"), "00010");
    EXPECT_EQ(Vendedor("00002"), "00020");
    EXPECT_TRUE(Auditoria().contains("Atualizou o vendedor do cliente pela cidade|TODAS CIDADES|AUGC0301|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(VendedorDaCidade, CancelarNaoMudaNada)
{
    // The first "Sim" is needed to reach the second question, where the cancelling is tested.
    tela->AnswerQuestion("Sim").AnswerQuestion("Cancelar");
    Faz([&] { janela->bbAtualizarVendedorClick(); });
    EXPECT_EQ(Vendedor("00001"), "00099");
    EXPECT_EQ(Vendedor("00002"), "00099");
}

// ---------------------------------------------------------------- IBGE municipality codes

class CasosIbge : public BancoParceiros {
public:
    void LinhasDeTodoCaso() override
    {
        // The abbreviation is stored in lower case on purpose: the walking test expects SIGLA to
        // read "PR".
        Executa("insert into AUGC16RCIE (RCIEID, RCIENOME, RCIESIGLA) values (41, 'Parana', 'pr')");
        Executa("insert into AUGC16RCIM (RCIMID, RCIMIDUF, RCIMNOME) values (4113700, 41, 'LONDRINA')");
        Executa("insert into AUGC16RCIM (RCIMID, RCIMIDUF, RCIMNOME) values (4115200, 41, 'MARINGA')");
    }
    void SetUp() override
    {
        BancoParceiros::SetUp();
        janela = std::make_unique<TfmIbgeCidade>();
        janela->Show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Same order as in the city window's fixture: the window goes before the base.
        janela.reset();
        BancoParceiros::TearDown();
    }
    std::unique_ptr<TfmIbgeCidade> janela;
};

TEST_F(CasosIbge, AndarDaVoltaNasPontas)
{
    db::Query& m = janela->quCidades();
    m.First();
    EXPECT_EQ(m.FieldByName("RCIMNOME").AsString(), "LONDRINA");
    EXPECT_EQ(m.FieldByName("SIGLA").AsString(), "PR");
    // false steps back and true steps forward. With two rows, stepping back from LONDRINA wraps to
    // MARINGA, and stepping forward from there wraps to LONDRINA.
    janela->sbAnteriorProximoClick(false);
    EXPECT_EQ(m.FieldByName("RCIMNOME").AsString(), "MARINGA");   // at the start: the last
    janela->sbAnteriorProximoClick(true);
    EXPECT_EQ(m.FieldByName("RCIMNOME").AsString(), "LONDRINA");  // at the end: the first
}

TEST_F(CasosIbge, CodigoRepetidoDescartaONovo)
{
    db::Query& m = janela->quCidades();
    m.Append();
    m.FieldByName("RCIMID").SetAsInteger(4113700);
    m.FieldByName("RCIMIDUF").SetAsInteger(41);
    m.FieldByName("RCIMNOME").SetAsString("OUTRA");
    // The test passes whether or not Post aborts. What it fixes is the message, the unchanged
    // count of 2 and the absence of a row named OUTRA.
    try {
        m.Post();
    } catch (const db::EAbort&) {
    }
    EXPECT_TRUE(tela->MessageTexts().contains("Código Municipio IBGE já cadastrado"))
        << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC16RCIM"), 2);
    EXPECT_EQ(Conta("AUGC16RCIM", "where RCIMNOME = 'OUTRA'"), 0);
}

TEST_F(CasosIbge, GravaEAuditaComChave)
{
    db::Query& m = janela->quCidades();
    m.Append();
    m.FieldByName("RCIMID").SetAsInteger(4106902);
    m.FieldByName("RCIMIDUF").SetAsInteger(41);
    m.FieldByName("RCIMNOME").SetAsString("CURITIBA");
    m.Post();
    // Here the last part of the audit line carries the municipality code, where the line for a
    // city leaves that part empty.
    EXPECT_TRUE(Auditoria().contains("Alterou Cidade CURITIBA|Código:4106902|AUGC16RCIM|4106902"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosIbge, SemNomeNaoGrava)
{
    db::Query& m = janela->quCidades();
    m.Append();
    m.FieldByName("RCIMID").SetAsInteger(4106902);
    m.FieldByName("RCIMIDUF").SetAsInteger(41);
    // Three spaces stand for a name that was typed but holds nothing; it has to be refused like an
    // empty one.
    m.FieldByName("RCIMNOME").SetAsString("   ");
    try {
        m.Post();
    } catch (const db::EAbort&) {
    }
    EXPECT_TRUE(tela->MessageTexts().contains("Cidade não pode ser vazio."));
    EXPECT_EQ(Conta("AUGC16RCIM"), 2);
}

} // namespace
