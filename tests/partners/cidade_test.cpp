// Cities and regions on a real database: the checks before a city is saved (a table of cases), the
// city-by-carrier rows, the choice of city controls and the city register window offscreen.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uCidade.h"
#include "partners/uIbgeCidade.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The fixture works on the city query of the shared module, the same one the city window edits, so
// a test can fill fields through c() and press the window's buttons on the same record. Nova
// prepares an unsaved row and Salva tries to store it. The IBGE municipality test uses only the
// base services and a query of its own window.
class Cidades : public BancoParceiros {
protected:
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that never open the window, or that have
        // already closed it, pass through here as well.
        delete fmCidade;
        BancoParceiros::TearDown();
    }

public:
    db::Query& c() { return P().quCidades; }
    // Posts the city; the refusal's message, or "" when stored.
    QString Salva()
    {
        // Cleared first, so that the message returned belongs to this post and not to an earlier
        // one.
        tela->Clear();
        try {
            c().Post();
            return {};
        } catch (const db::EAbort&) {
            // Only the abort of a refused save becomes a message; another kind of exception goes
            // on and fails the test.
            return tela->LastMessage();
        }
    }
    // Opens the city list if it is closed and starts a row without posting it. The caller can
    // still set more fields, and must then post or cancel.
    void Nova(const QString& codigo, const QString& nome, const QString& rcid = "C")
    {
        if (!c().Active())
            P().CarregaCidade({}, {});
        c().Append();
        c().FieldByName("CODIGO").SetAsString(codigo);
        c().FieldByName("NOME").SetAsString(nome);
        c().FieldByName("RCID").SetAsString(rcid);
    }
};

TEST_F(Cidades, ChecagensAntesDeGravar)
{
    // Asked before a city has been loaded: with no record the type shows as empty text.
    EXPECT_EQ(P().quCidades.FieldByName("RCID").DisplayText(), "");
    struct Caso {
        const char* empresa;
        const char* codigo;
        const char* nome;
        int pais, estado, cidade;   // 0: empty
        const char* mensagem;       // "" stored
    };
    // The order of the rows matters. 0005 must be stored before 0006 can be refused for the same
    // IBGE city, and 0001 before its repetition at the end. Each document flag that one row
    // switches on is switched off by a later one, so that one document type at a time makes the
    // IBGE data mandatory. Country 1058 goes on to require state and city, while 639 is stored
    // without them.
    const Caso casos[] = {
        {"NFE = 'N', CTE = 'N', NFSE = 'N'", "0001", "SEM IBGE", 0, 0, 0, ""},
        {"NFE = 'S'", "0002", "SEM PAIS", 0, 0, 0, "Informe o pais referente a este cadastro. Operação Abortada."},
        {"NFE = 'N', CTE = 'S'", "0003", "SEM ESTADO", 1058, 0, 0,
         "Informe o estado referente a este cadastro. Operação Abortada."},
        {"CTE = 'N', NFSE = 'S'", "0004", "SEM CIDADE", 1058, 43, 0,
         "Informe a cidade referente a este cadastro. Operação Abortada."},
        {"NFSE = 'S'", "0005", "PORTO ALEGRE", 1058, 43, 4314902, ""},
        {"NFSE = 'S'", "0006", "OUTRA PORTO ALEGRE", 1058, 43, 4314902, "Cidade do IBGE ja cadastrada. Operação Abortada."},
        {"NFSE = 'S'", "0007", "BUENOS AIRES", 639, 0, 0, ""},
        {"NFSE = 'N'", "", "SEM CODIGO", 0, 0, 0, "Código da cidade não preenchido."},
        {"NFSE = 'N'", "0008", "", 0, 0, 0, "Nome da cidade não preenchido."},
        {"NFSE = 'N'", "0001", "REPETIDA", 0, 0, 0,
         "Código do Cidade já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente."},
    };
    for (const Caso& k : casos) {
        Empresa(k.empresa);
        P().CarregaCidade({}, {});
        Nova(k.codigo, k.nome);
        // A 0 in the table leaves the field unset, which is not the same as writing the number
        // zero.
        if (k.pais)
            c().FieldByName("RCIBGEPAIS").SetAsInteger(k.pais);
        if (k.estado)
            c().FieldByName("RCIBGEESTADO").SetAsInteger(k.estado);
        if (k.cidade)
            c().FieldByName("RCIBGECIDADE").SetAsInteger(k.cidade);
        EXPECT_EQ(Salva(), QString::fromUtf8(k.mensagem)) << k.nome;
        // A non-empty expected message means the row was refused and is still pending, so it is
        // cancelled before the next case reloads the list.
        if (*k.mensagem) {
            EXPECT_EQ(c().State(), db::DataSetState::dsInsert) << k.nome;   // the row stays in edit
            c().Cancel();
        }
    }
    // Cities stored without an IBGE city get 9999999. Both 0001 and 0007 hold it, so this value is
    // exempt from the check for repeated IBGE cities that stops 0006.
    EXPECT_EQ(Valor("select RCIBGECIDADE from AUGC1601 where CODIGO = '0001'").toInt(), 9999999);
    EXPECT_EQ(Valor("select RCIBGECIDADE from AUGC1601 where CODIGO = '0007'").toInt(), 9999999);
    EXPECT_EQ(Valor("select RCIBGECIDADE from AUGC1601 where CODIGO = '0005'").toInt(), 4314902);
    // editing the stored one does not count it against itself
    P().CarregaCidade("0005", {});
    c().Edit();
    c().FieldByName("NOME").SetAsString("PORTO ALEGRE RS");
    EXPECT_EQ(Salva(), "");
    // The list's contains looks for a whole entry, so the audit text must match exactly, including
    // the new name and the closing bar.
    EXPECT_TRUE(Auditoria().contains("Alterou Cad. Cidades|Cód.0005-PORTO ALEGRE RS|AUGC1601|"))
        << Auditoria().join("\n").toStdString();
    EXPECT_EQ(c().FieldByName("RCID").DisplayText(), "Cidade");
    EXPECT_EQ(quCidadesRCIDGetText("R"), QString::fromUtf8("Região"));
}

TEST_F(Cidades, TransportadorasDaCidade)
{
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0001', 'TUPA')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'TRANSPORTES', 'T')");
    // A supplier of another type, to be refused as carrier although its code exists.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00011', 'VENDEDOR', 'V')");
    Executa("insert into AUGC16RT (RTCODIGO, FOCODIGO, RCCODIGO) values (1, '00010', '0001')");
    Executa("insert into AUGC16RT (RTCODIGO, FOCODIGO, RCCODIGO) values (2, '00000', '0003')");
    Executa("insert into AUGC16RT (RTCODIGO, FOCODIGO, RCCODIGO) values (3, '00000', '0002')");
    // Two rows are left and the highest number is 3, so counting rows and taking the highest
    // number give different next codes: 3 and 4.
    Executa("delete from AUGC16RT where RTCODIGO = 1");
    P().CarregaCidade("0001", {});
    P().CarregaTransportadoradaCidade("0001");
    db::Query& t = P().quCidXTransp;
    t.Append();
    // The new row takes its city from the list just loaded; the test does not set it.
    EXPECT_EQ(t.FieldByName("RCCODIGO").AsString(), "0001");
    // The carrier is checked when the field is assigned, not at Post. The refusal leaves the row
    // in insert, so the test can go on and assign another code to it.
    EXPECT_THROW(t.FieldByName("FOCODIGO").SetAsString("99999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código não encontrado.");
    EXPECT_THROW(t.FieldByName("FOCODIGO").SetAsString("00011"), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Fornecedor não é do tipo Transportadora."));
    t.FieldByName("FOCODIGO").SetAsString("00010");
    EXPECT_EQ(t.FieldByName("TRANSPORTADORA").AsString(), "TRANSPORTES");
    t.Post();
    // a count plus one would give 3 again, which another row holds
    EXPECT_EQ(Conta("AUGC16RT", "where RTCODIGO = 4 and FOCODIGO = '00010'"), 1);
    t.Append();
    // The destination has to be set before the carrier: without it, 00011 would be refused as it
    // was above. With it, the code is accepted but the row is stored with 00000.
    t.FieldByName("RCCODIGODESTINO").SetAsString("0002");
    t.FieldByName("FOCODIGO").SetAsString("00011");   // a destination row skips the carrier check
    t.Post();
    EXPECT_EQ(Conta("AUGC16RT", "where RTCODIGO = 5 and FOCODIGO = '00000' and RCCODIGODESTINO = '0002'"), 1);
}

TEST_F(Cidades, TipoDeCadastroDaCidade)
{
    // One city, one region and one row without a type. Setting "2" lists all 3, while "C" lists 2,
    // as many as are not marked "R".
    Executa("insert into AUGC1601 (CODIGO, NOME, RCID) values ('0001', 'TUPA', 'C')");
    Executa("insert into AUGC1601 (CODIGO, NOME, RCID) values ('R001', 'OESTE', 'R')");
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0002', 'MARILIA')");
    P().CarregaCliente("");
    ui::DBLookupComboBox caixa, regiao;
    ui::DBEdit edit;
    struct Caso {
        const char* fixa;
        bool caixaVisivel;
        int cidades;       // rows of the city list afterwards (-1: not reloaded)
    };
    for (const Caso& k : {Caso{"2", false, 3}, Caso{"C", true, 2}, Caso{"S", true, -1}, Caso{"N", false, -1}}) {
        Empresa(QString("UGCIDADEFIXA = '%1'").arg(k.fixa));
        // Closed before each case, so that a row count afterwards can only come from the call
        // under test.
        P().quCidades.Close();
        P().VerificaTipoCadastroCidade("CIDADE", P().quCliente, &caixa, &edit, &regiao);
        // The lookup box and the plain edit are alternatives: for each setting exactly one of them
        // is left not hidden.
        EXPECT_EQ(!caixa.isHidden(), k.caixaVisivel) << k.fixa;
        EXPECT_EQ(!edit.isHidden(), !k.caixaVisivel) << k.fixa;
        if (k.cidades >= 0) {
            EXPECT_EQ(P().quCidades.RecordCount(), k.cidades) << k.fixa;
            EXPECT_EQ(P().quRegiao.RecordCount(), 1);
        }
    }
}

TEST_F(Cidades, JanelaNovaCidadeEVendedorDosClientes)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'REPRESENTANTE', 'R')");
    // The doubled apostrophe is SQL quoting; the stored name has a single one. Customers refer to
    // their city by name, so the seller update has to cope with a name that contains a quote.
    Executa("insert into AUGC1601 (CODIGO, NOME, REPRESENTANTE) values ('0001', 'SANTA BARBARA D''OESTE', '00020')");
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0002', 'TUPA')");
    // Both customers start with seller 00099, a value no city has, so any change made by the
    // update is visible.
    GravaCliente("00001", "CLIENTE SB", "CIDADE, CODIGO_REPRESENTACAO", "'SANTA BARBARA D''OESTE', '00099'");
    GravaCliente("00002", "CLIENTE TUPA", "CIDADE, CODIGO_REPRESENTACAO", "'TUPA', '00099'");
    ASSERT_TRUE(JanelaModuloRegistrada("TfmCidade"));
    AbrirJanelaModulo("TfmCidade", ModoJanela::PrimeiroUso, "C&idades");
    ASSERT_NE(fmCidade, nullptr);
    TfmCidade& f = *fmCidade;
    EXPECT_EQ(f.windowTitle(), "Cadastro de Cidades");
    EXPECT_FALSE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());
    // The code field is locked until a new city is started. This button starts one with the next
    // free code, 0003 after 0001 and 0002, and with RS as state; saving locks the field again.
    f.findChild<QPushButton*>("sbProxCod")->click();
    EXPECT_TRUE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());
    EXPECT_EQ(c().FieldByName("CODIGO").AsString(), "0003");
    EXPECT_EQ(c().FieldByName("ESTADO").AsString(), "RS");
    c().FieldByName("NOME").SetAsString("MARILIA");
    f.findChild<QPushButton*>("bbSalvar")->click();
    EXPECT_EQ(Conta("AUGC1601", "where CODIGO = '0003' and NOME = 'MARILIA'"), 1);
    EXPECT_FALSE(f.findChild<QWidget*>("dbedCodigo")->isEnabled());

    // The update works from the current city, and the save above left the new one current.
    c().Locate("CODIGO", "0001", {});
    // Answers are queued in the order the questions will come: first the confirmation, then the
    // scope. "Corrente" limits the update to customers of the current city, so the customer in
    // TUPA keeps 00099.
    tela->AnswerQuestion("Sim", "representante da cidade").AnswerQuestion("Corrente", "TODAS");
    f.bbAtualizarVendedorClick();
    EXPECT_EQ(Valor("select CODIGO_REPRESENTACAO from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(), "00020");
    EXPECT_EQ(Valor("select CODIGO_REPRESENTACAO from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "00099");
    EXPECT_TRUE(Auditoria().contains("Atualizou o vendedor do cliente pela cidade|APENAS SANTA BARBARA D'OESTE|AUGC0301|"))
        << Auditoria().join("\n").toStdString();
    // The same button with "Todas" covers the customers of all cities, including TUPA, which has
    // no representative.
    tela->AnswerQuestion("Sim").AnswerQuestion("Todas");
    f.bbAtualizarVendedorClick();
    // a city without representative writes an empty seller
    EXPECT_EQ(Valor("select coalesce(CODIGO_REPRESENTACAO, '') from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");

    tela->Clear();
    c().Edit();
    c().FieldByName("NOME").SetAsString("MARILIA SP");
    // Leaving with an edit pending asks whether to save; "Não" drops the new name, as the count at
    // the end confirms.
    tela->AnswerQuestion("Não", "Salvar registro atual?");
    f.findChild<QPushButton*>("bbSair")->click();
    // The closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. Sending it by hand makes the null check possible. From here on f refers to a destroyed
    // window and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmCidade, nullptr);
    EXPECT_EQ(Conta("AUGC1601", "where NOME = 'MARILIA SP'"), 0);
}

} // namespace

namespace {

// The IBGE municipality window: checks that keep the row in edit, the locked code of a stored row, wrapping.
TEST_F(Cidades, MunicipiosDoIBGE)
{
    // The state's abbreviation is stored in lower case on purpose for the check below, which
    // expects it in capitals.
    Executa("insert into AUGC16RCIE (RCIEID, RCIENOME, RCIESIGLA) values (43, 'Rio Grande do Sul', 'rs')");
    Executa("insert into AUGC16RCIM (RCIMID, RCIMIDUF, RCIMNOME) values (4314902, 43, 'PORTO ALEGRE')");
    Executa("insert into AUGC16RCIM (RCIMID, RCIMIDUF, RCIMNOME) values (4304606, 43, 'CANOAS')");
    // This window is a local object, so it goes away with the test and needs nothing from
    // TearDown.
    TfmIbgeCidade f;
    EXPECT_EQ(f.windowTitle(), "Cidades");
    db::Query& q = f.quCidades();
    q.Open();
    f.show();
    EXPECT_EQ(q.FieldByName("SIGLA").AsString(), "RS");
    // CANOAS comes first although it was inserted last: the list is sorted, and name and code give
    // the same order here.
    EXPECT_EQ(q.FieldByName("RCIMNOME").AsString(), "CANOAS");
    f.sbAnteriorProximoClick(false);                     // before the first: the last
    EXPECT_EQ(q.FieldByName("RCIMNOME").AsString(), "PORTO ALEGRE");
    f.sbAnteriorProximoClick(true);                      // past the last: the first
    EXPECT_EQ(q.FieldByName("RCIMNOME").AsString(), "CANOAS");
    EXPECT_TRUE(f.findChild<ui::DBEdit*>("dbedCodigo")->isReadOnly());

    struct Caso {
        int codigo, uf;
        const char* nome;
        const char* mensagem;
    };
    // Each row breaks one rule and fills in the rest. The name made of two blanks shows that
    // blanks alone count as empty, and 4314902 is already taken by the PORTO ALEGRE row inserted
    // above.
    const Caso casos[] = {
        {0, 43, "SEM CODIGO", "Código Municipio IBGE não pode ser vazio."},
        {4300000, 0, "SEM ESTADO", "Estado não pode ser vazio."},
        {4300000, 43, "  ", "Cidade não pode ser vazio."},
        {4314902, 43, "PORTO ALEGRE DE NOVO", "Código Municipio IBGE já cadastrado"},
    };
    for (const Caso& k : casos) {
        f.findChild<QPushButton*>("bbNovo")->click();
        // The code can be typed only in a new row; for a stored one it was read-only above.
        EXPECT_FALSE(f.findChild<ui::DBEdit*>("dbedCodigo")->isReadOnly());
        if (k.codigo)
            q.FieldByName("RCIMID").SetAsInteger(k.codigo);
        if (k.uf)
            q.FieldByName("RCIMIDUF").SetAsInteger(k.uf);
        q.FieldByName("RCIMNOME").SetAsString(k.nome);
        tela->Clear();
        f.findChild<QPushButton*>("bbSalvar")->click();
        EXPECT_TRUE(tela->MessageTexts().join("\n").contains(QString::fromUtf8(k.mensagem))) << k.nome;
        EXPECT_EQ(q.State(), db::DataSetState::dsInsert) << k.nome;   // kept, with what was typed
        EXPECT_EQ(q.FieldByName("RCIMNOME").AsString(), k.nome);
        // The refused row is still pending after the failed save, so it is dropped before the next
        // case presses bbNovo.
        q.Cancel();
    }
    // After four refusals a complete row goes through the same buttons, which shows that the
    // earlier failures left nothing behind that blocks a save.
    f.findChild<QPushButton*>("bbNovo")->click();
    q.FieldByName("RCIMID").SetAsInteger(4305108);
    q.FieldByName("RCIMIDUF").SetAsInteger(43);
    q.FieldByName("RCIMNOME").SetAsString("CAXIAS DO SUL");
    f.findChild<QPushButton*>("bbSalvar")->click();
    EXPECT_EQ(Conta("AUGC16RCIM", "where RCIMID = 4305108"), 1);
    // The entries are joined first, so this looks for a piece of text within the audit and not for
    // a whole entry.
    EXPECT_TRUE(Auditoria().join("\n").contains("Alterou Cidade CAXIAS DO SUL|Código:4305108|AUGC16RCIM"))
        << Auditoria().join("\n").toStdString();
}

} // namespace
