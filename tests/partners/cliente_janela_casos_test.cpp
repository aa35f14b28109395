// The customer register windows driven as a clerk drives them, case by case: new, save, step, change of kind,
// closing with pending changes, the fiscal condition, the postal-code picker, the credit limit, the points and
// the state tax register's query.
#include "BancoParceiros.h"
#include "partners/uClienteCadastro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBGrid.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Each window case follows one path: rows are seeded, Abre builds one register window,
// CarregaCliente fills the shared quCliente query, a handler is called, and the field, the stored
// row or the dialogue record is checked. The window and the test work on that same query, so an
// edit begun by the test is the pending change the handler meets. Answers for dialogues are queued
// on tela before the action, because the questions come up inside the call. The last part builds
// the customer search statement, runs it, and drives the modal picker from a timer.
class CasosJanelaCliente : public BancoParceiros {
public:
    // The window goes first because it works on the query handed out by P(). Left to the member's
    // own destructor, it would outlive BancoParceiros::TearDown.
    void TearDown() override
    {
        janela.reset();
        BancoParceiros::TearDown();
    }
    // J must be default constructible and derive from TfmClienteCadastro. The returned reference
    // is valid until the next Abre or TearDown, since both replace the owned window.
    template <class J>
    TfmClienteCadastro& Abre()
    {
        janela = std::make_unique<J>();
        janela->Show();
        // Called directly, so the activation code does not depend on the window system delivering
        // an activation event.
        janela->FormActivate();
        QApplication::processEvents();
        return *janela;
    }
    // The query the window edits too: its state and its pending values are shared, not copied.
    db::Query& q() { return P().quCliente; }
    db::Field& F(const char* nome) { return q().FieldByName(nome); }
    // Reads the row with a select of its own, so it shows what was saved; F() shows the value in
    // the query, saved or not.
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from AUGC0301 where CODIGO_CLIENTE = '" + codigo + "'").toString();
    }
    // Runs a window action; a refusal ends it quietly, as the one guard does.
    template <class A>
    void Faz(A acao)
    {
        // Only EAbort is absorbed; another exception still fails the case. The caller cannot tell
        // whether an abort happened, so cases using Faz have to check a message, a state or a
        // stored value.
        try {
            acao();
        } catch (const db::EAbort&) {
        }
    }
    std::unique_ptr<TfmClienteCadastro> janela;
};

// ---------------------------------------------------------------- new, save, steps

TEST_F(CasosJanelaCliente, NovoNaJanelaDeEmpresaTrazContaECodigoEGravaJuridica)
{
    // The third argument lists extra columns and the fourth their SQL values, so both lists must
    // agree in number and order and texts carry their own quotes.
    GravaCliente("00001", "ANTERIOR", "PESSOA_FISICAOUJURIDICA, CONTA_CONTABIL", "'J', '1.1.05'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    // The new record takes its account from the customer on display, so this load is what makes
    // 1.1.05 appear. With 00001 as the one stored code, the next is 00002.
    P().CarregaCliente("00001");
    j.bbnovoClick();
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(F("CONTA_CONTABIL").AsString(), "1.1.05");
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00002");
    F("NOME").SetAsString("NOVA EMPRESA");
    j.bbSalvarClick();
    EXPECT_EQ(Coluna("00002", "NOME"), "NOVA EMPRESA");
    // The test never sets the kind, so this J was put there by the company window.
    EXPECT_EQ(Coluna("00002", "PESSOA_FISICAOUJURIDICA"), "J");
    EXPECT_EQ(Coluna("00002", "CONTA_CONTABIL"), "1.1.05");
}

TEST_F(CasosJanelaCliente, NovoNaJanelaDePessoaGravaFisica)
{
    TfmClienteCadastro& j = Abre<TfmClienteFisica>();
    j.bbnovoClick();
    F("NOME").SetAsString("PESSOA");
    j.bbSalvarClick();
    // The table starts empty, so the first code drawn is 00001. The F comes from the person
    // window, as the case sets nothing but the name.
    EXPECT_EQ(Coluna("00001", "PESSOA_FISICAOUJURIDICA"), "F");
}

TEST_F(CasosJanelaCliente, ComLetraDaFilialONovoFicaSemCodigoAteOBotao)
{
    Empresa("UGLETRA = 'A'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    j.bbnovoClick();
    // With a branch letter set, a new record does not draw a code by itself; the field stays empty
    // until the next-code button is used.
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "");
    j.sbProxCodClick();
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "A0001");   // the letter and four digits
}

TEST_F(CasosJanelaCliente, CodigoExistenteDigitadoAbreOCliente)
{
    // With this parameter at S, leaving the code field with a code already on file opens that
    // customer in place of the new record.
    Empresa("PRABRECODIGO = 'S'");
    GravaCliente("00007", "EXISTENTE", "PESSOA_FISICAOUJURIDICA", "'J'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    j.bbnovoClick();
    F("CODIGO_CLIENTE").SetAsString("00007");
    // Setting the field from code does not move the focus, so the exit handler has to be called by
    // hand.
    j.dbedCodigoExit();
    EXPECT_EQ(q().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(F("NOME").AsString(), "EXISTENTE");
    // The change from insert to browse happens without a dialogue: the known code is not reported
    // as a duplicate.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// The names are laid out so that each order gives a different answer. By name the rows run ALFA
// 00002, ANA 00004, BETA 00001, BRUNO 00005, GAMA 00003, so persons stand between companies and a
// step that ignored the kind would land on one.
class PassosJanelaCliente : public CasosJanelaCliente {
public:
    void SetUp() override
    {
        // The base runs first, so the rows go into the database it has prepared.
        CasosJanelaCliente::SetUp();
        GravaCliente("00001", "BETA", "PESSOA_FISICAOUJURIDICA", "'J'");
        GravaCliente("00002", "ALFA", "PESSOA_FISICAOUJURIDICA", "'J'");
        GravaCliente("00003", "GAMA", "PESSOA_FISICAOUJURIDICA", "'J'");
        GravaCliente("00004", "ANA", "PESSOA_FISICAOUJURIDICA", "'F'");
        GravaCliente("00005", "BRUNO", "PESSOA_FISICAOUJURIDICA", "'F'");
    }
};

TEST_F(PassosJanelaCliente, SemOrdemEscolhidaAndaPeloNomeNoTipoDaJanela)
{
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00002");   // ALFA
    // True steps forward and false steps back.
    j.sbAntProxClick(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00001");   // BETA
    j.sbAntProxClick(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00003");   // GAMA
    j.sbAntProxClick(true);                                // past the last: no customer
    EXPECT_EQ(q().RecordCount(), 0);
    // The step past the end left no current customer, so one has to be loaded again before
    // stepping back.
    P().CarregaCliente("00003");
    // Back from GAMA by name is BETA, 00001; by code it would have been 00002.
    j.sbAntProxClick(false);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00001");
}

TEST_F(PassosJanelaCliente, OrdemPorCodigoComC)
{
    Empresa("UGSETAS = 'C'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    // By code 00001 is followed by 00002; by name BETA would be followed by GAMA, 00003.
    j.sbAntProxClick(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00002");
}

TEST_F(PassosJanelaCliente, OrdemPerguntadaComS)
{
    Empresa("UGSETAS = 'S'");
    TfmClienteCadastro& j = Abre<TfmClienteFisica>();
    P().CarregaCliente("00004");
    // Queued first, because the question is raised inside the step. From ANA the next person is
    // 00005 in both orders, so what this case pins down is that the question is asked and
    // answered, shown by Pending() reaching 0.
    tela->AnswerQuestion("Código", "Deseja próximo registro por código ou nome?");
    j.sbAntProxClick(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00005");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(PassosJanelaCliente, SimplificadaAndaSoPelasEmpresas)
{
    TfmClienteCadastro& j = Abre<TfmClienteSimplificado>();
    P().CarregaCliente("00004");   // ANA, a person: the next company by name is BETA
    // A step that followed the loaded customer's own kind would reach BRUNO, 00005, instead.
    j.sbAntProxClick(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00001");
}

TEST_F(PassosJanelaCliente, PassoComAlteracaoPendentePerguntaEGrava)
{
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00002");
    // The record must be in edit before a field is set, and it is left unposted so that the step
    // finds a pending change.
    q().Edit();
    F("NOME").SetAsString("ALFA B");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja salvar alterações?");
    j.sbAntProxClick(true);
    // The step has already moved on to another customer, so the saved name is looked up in the
    // table by its code.
    EXPECT_EQ(Coluna("00002", "NOME"), "ALFA B");
}

// ---------------------------------------------------------------- kind, closing, deleting

TEST_F(CasosJanelaCliente, MudarEmpresaParaPessoaRefazODocumentoEEsvaziaAJanela)
{
    GravaCliente("00001", "VIRA PESSOA", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ", "'J', '11.222.333/0001-81'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja tornar o cliente tipo pessoa fisica?");
    // Faz lets the handler end with EAbort; the outcome is judged by the row and the message.
    Faz([&] { j.sbFisJurClick(); });
    EXPECT_EQ(Coluna("00001", "PESSOA_FISICAOUJURIDICA"), "F");
    // Digits 11222333000181: a person's number from the first eleven.
    EXPECT_EQ(Coluna("00001", "CGC_CNPJ"), "112.223.330-00");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Closed and open-but-empty both count as an empty window. Active() is tested first, so
    // RecordCount() is not asked of a closed query.
    EXPECT_TRUE(!q().Active() || q().RecordCount() == 0);
}

TEST_F(CasosJanelaCliente, FecharEmpresaComAlteracaoPendenteGravaNoSim)
{
    GravaCliente("00001", "ANTES", "PESSOA_FISICAOUJURIDICA", "'J'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    q().Edit();
    F("NOME").SetAsString("DEPOIS");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja salvar alterações?");
    // Close() raises the question about pending changes, and Sim posts them before the window lets
    // the query go.
    j.Close();
    EXPECT_EQ(Coluna("00001", "NOME"), "DEPOIS");
    // Closing the window also closes the shared query, so later use of it needs a new load.
    EXPECT_FALSE(q().Active());
}

TEST_F(CasosJanelaCliente, FecharPessoaPerguntaDuasVezesESimNaoCancela)
{
    GravaCliente("00001", "ANTES", "PESSOA_FISICAOUJURIDICA", "'F'");
    TfmClienteCadastro& j = Abre<TfmClienteFisica>();
    P().CarregaCliente("00001");
    q().Edit();
    F("NOME").SetAsString("DEPOIS");
    // The answers are given in the order the two questions appear. The first Sim alone does not
    // save: the Não to the second question cancels, and the stored name stays ANTES.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja salvar alterações?")
        .AnswerQuestion("Não", "Deseja salvar as alterações ?");
    j.Close();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("00001", "NOME"), "ANTES");
}

TEST_F(CasosJanelaCliente, FecharSemAlteracaoNaoPergunta)
{
    GravaCliente("00001", "ANTES", "PESSOA_FISICAOUJURIDICA", "'J'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    j.Close();
    // History() is empty only if no dialogue came up at all; loading a customer does not count as
    // a change.
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(CasosJanelaCliente, ExcluirPelaJanelaPedeConfirmacao)
{
    GravaCliente("00001", "SAI", "PESSOA_FISICAOUJURIDICA", "'J'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerQuestion("Não", "Tem certeza de que deseja excluir o registro?");
    // Whether a refusal returns or throws EAbort, the case goes on to count the rows. The customer
    // stays loaded, so the second attempt needs no new load.
    Faz([&] { j.bbExcluirClick(); });
    EXPECT_EQ(Conta("AUGC0301"), 1);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja excluir o registro?");
    Faz([&] { j.bbExcluirClick(); });
    EXPECT_EQ(Conta("AUGC0301"), 0);
}

// ---------------------------------------------------------------- tabs and pickers

struct CasoCondicao {
    // The index handed to CondicaoFiscal, also printed when a check fails.
    int item;
    // Expected CLIE text. It holds accented letters, so it is compared through fromUtf8.
    const char* clie;
    const char* indicador;
};

TEST_F(CasosJanelaCliente, CondicaoFiscalEscreveInscricaoEIndicador)
{
    GravaCliente("00001", "EMPRESA", "PESSOA_FISICAOUJURIDICA, CLIE", "'J', '123'");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    // The items run on one record in this order, so each must overwrite what the one before left.
    // Item 1 replaces the seeded 123 with ISENTO, and item 0, coming after item 2, has to clear
    // NÃO CONTRIBUINTE back to an empty text.
    for (const CasoCondicao& c : {CasoCondicao{1, "ISENTO", "2"}, CasoCondicao{2, "NÃO CONTRIBUINTE", "9"},
                                  CasoCondicao{0, "", "1"}, CasoCondicao{3, "", "9"}}) {
        j.CondicaoFiscal(c.item);
        EXPECT_EQ(F("CLIE").AsString(), QString::fromUtf8(c.clie)) << c.item;
        EXPECT_EQ(F("CLINDIEDEST").AsString(), c.indicador) << c.item;
    }
}

TEST_F(CasosJanelaCliente, CepEscolhidoNaoSobrescreveARuaSemSim)
{
    // Gives the picked city a code to be found: the service answers LONDRINA in capitals, the
    // table holds Londrina, and 0040 is still expected.
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0040', 'Londrina', 'PR')");
    GravaCliente("00001", "EMPRESA", "PESSOA_FISICAOUJURIDICA, ENDERECO", "'J', 'RUA DIGITADA'");
    // The service is a replaceable function shared by the whole process, so the current one is
    // kept to be put back.
    auto antes = ServicoSelecionaCEP();
    // Stands in for the postal-code window: it fills the five outputs and returns true, as when an
    // address was picked.
    ServicoSelecionaCEP() = [](QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf) {
        cep = "86010000";
        rua = "RUA SERGIPE";
        bairro = "CENTRO";
        cidade = "LONDRINA";
        uf = "PR";
        return true;
    };
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    // Não protects only the typed street; district, city, state and city code are still filled
    // from the picked address.
    tela->AnswerQuestion("Não", "Deseja sobrescrever o endereço informado?");
    Faz([&] { j.Pesquisar("sbPesqCEP"); });
    // Restored before the checks, since the replacement would otherwise answer later tests as
    // well.
    ServicoSelecionaCEP() = antes;
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(F("ENDERECO").AsString(), "RUA DIGITADA");
    EXPECT_EQ(F("BAIRRO").AsString(), "CENTRO");
    EXPECT_EQ(F("CIDADE").AsString(), "LONDRINA");   // the city code's own rule did not rewrite it
    EXPECT_EQ(F("ESTADO").AsString(), "PR");
    EXPECT_EQ(F("RCCODIGO").AsString(), "0040");
}

// ---------------------------------------------------------------- credit limit, points, state register

TEST_F(CasosJanelaCliente, LimiteSemClienteCarregadoAvisa)
{
    // No CarregaCliente follows, so the window is open without a customer.
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    Faz([&] { j.AlterarLimiteCredito(); });
    EXPECT_EQ(tela->LastMessage(), "Selecione um cliente válido.");
}

TEST_F(CasosJanelaCliente, LimiteDoMestreGravaEAuditaComoDigitado)
{
    GravaCliente("00001", "FULANO", "PESSOA_FISICAOUJURIDICA, LIMITE_CREDITO", "'J', 1000");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    // The decimal comma is the accepted form: 1500,50 is stored as 1500.50. No login is queued,
    // because this user is not asked for a release.
    tela->AnswerText("1500,50");
    Faz([&] { j.AlterarLimiteCredito(); });
    EXPECT_DOUBLE_EQ(Valor("select LIMITE_CREDITO from AUGC0301 where CODIGO_CLIENTE = '00001'").toDouble(), 1500.50);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO starting with 'Lim. Créd. Alt.: '").toString(),
              "00001-->FULANO");
    // The old limit is written formatted, 1.000,00, while the new one is kept exactly as typed,
    // 1500,50 without a thousands point.
    EXPECT_EQ(Valor("select ACAO from ARQLOG where ACAO starting with 'Lim. Créd. Alt.: '").toString(),
              "Lim. Créd. Alt.: SYSDBA(1.000,00 para 1500,50)");
}

TEST_F(CasosJanelaCliente, LimiteQueNaoENumeroFicaEmEdicao)
{
    GravaCliente("00001", "FULANO", "PESSOA_FISICAOUJURIDICA, LIMITE_CREDITO", "'J', 1000");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerText("mil");
    Faz([&] { j.AlterarLimiteCredito(); });
    // Only the beginning is compared, because more text follows the line break.
    EXPECT_TRUE(tela->LastMessage().startsWith("Valor digitado não é válido.\n")) << tela->LastMessage().toStdString();
    // A refused value leaves the record in edit, while the stored limit remains 1000.
    EXPECT_EQ(q().State(), db::DataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(Valor("select LIMITE_CREDITO from AUGC0301 where CODIGO_CLIENTE = '00001'").toDouble(), 1000.0);
}

TEST_F(CasosJanelaCliente, SaldoDePontosCreditosMenosDebitos)
{
    GravaCliente("00001", "PONTOS", "PESSOA_FISICAOUJURIDICA", "'J'");
    Executa("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO, VPPONTOSDEBITO) values (1, '00001', 10, 2.5)");
    // The null debit must count as zero. Subtracting null gives null, and a sum skips nulls, so a
    // plain sum of the differences would lose these 1000 points and give 7,50.
    Executa("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO, VPPONTOSDEBITO) values (2, '00001', 1000, null)");
    // Another customer's points; counted by mistake they would raise the balance to 1.057,50.
    Executa("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO, VPPONTOSDEBITO) values (3, '00002', 50, 0)");
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerQuestion("Saldo", "Deseja visualizar?");
    Faz([&] { j.VerPontuacao(); });
    // 10 - 2,5 + 1000 - 0 = 1007,50
    EXPECT_TRUE(tela->LastMessage().contains("1.007,50")) << tela->LastMessage().toStdString();
}

TEST_F(CasosJanelaCliente, ConsultaDoSefazCopiaOsDadosDaResposta)
{
    // The row carries the same 4113700 as the reply's cMun, and the case expects its code 0040 on
    // the customer.
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCIBGECIDADE) values ('0040', 'LONDRINA', 'PR', 4113700)");
    GravaCliente("00001", "ANTIGO", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, ESTADO, NOME_FANTASIA",
                 "'J', '11.222.333/0001-81', 'PR', 'FANTASIA'");
    siblings::Recorder r;
    // The package writes the authority's reply into its last argument.
    r.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {}, {{4, "<retConsCad><infCad><IE>1234567850</IE><xNome>EMPRESA RAZAO LTDA</xNome>"
                 "<dIniAtiv>2001-02-03</dIniAtiv><ender><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
                 "<xBairro>CENTRO</xBairro><cMun>4113700</cMun><xMun>Londrina</xMun><CEP>86010000</CEP>"
                 "</ender></infCad></retConsCad>"}});
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerQuestion("Sim", "Deseja obter os dados do cliente com base no cadastro do contribuinte no Sefaz");
    Faz([&] { j.btnConsultaCadSefazClick(); });
    // Fatal on purpose: the next statement takes element 0, which does not exist if no call was
    // recorded.
    ASSERT_EQ(r.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").size(), 1);
    const QVariantList args = r.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento")[0].args;
    EXPECT_TRUE(args.contains(QVariant("DCCE"))) << args.size();
    // These values come from the stored row, so the query itself saves the reply; no save button
    // is pressed.
    EXPECT_EQ(Coluna("00001", "CLIE"), "1234567850") << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Coluna("00001", "NOME"), "EMPRESA RAZAO LTDA");
    // The reply has no trade name, and the seeded FANTASIA is replaced by the legal name.
    EXPECT_EQ(Coluna("00001", "NOME_FANTASIA"), "EMPRESA RAZAO LTDA");
    // The cast drops the time of day so that just the date is compared. No filter is needed, as
    // the table holds one customer.
    EXPECT_EQ(Valor("select cast(CLDATANASCIMENTO as date) from AUGC0301").toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(Coluna("00001", "CLENDERECO"), "RUA DAS FLORES");
    EXPECT_EQ(Coluna("00001", "CLENDNUMERO"), "100");
    EXPECT_EQ(Coluna("00001", "BAIRRO"), "CENTRO");
    EXPECT_EQ(Coluna("00001", "CIDADE"), "LONDRINA");
    EXPECT_EQ(Coluna("00001", "RCCODIGO"), "0040");
    EXPECT_EQ(Coluna("00001", "CEP"), "86010000");
}

TEST_F(CasosJanelaCliente, ConsultaDoSefazRejeitadaMostraOMotivoENaoMuda)
{
    GravaCliente("00001", "ANTIGO", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, ESTADO", "'J', '11.222.333/0001-81', 'PR'");
    siblings::Recorder r;
    // This reply has a reason but no infCad block, so there is nothing to copy: xMotivo is shown
    // word for word and the row stays as it was.
    r.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {},
                 {{4, "<retConsCad><cStat>259</cStat><xMotivo>Rejeicao: CNPJ da consulta nao cadastrado</xMotivo>"
                      "</retConsCad>"}});
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    tela->AnswerQuestion("Sim");
    Faz([&] { j.btnConsultaCadSefazClick(); });
    EXPECT_EQ(tela->LastMessage(), "Rejeicao: CNPJ da consulta nao cadastrado");
    EXPECT_EQ(Coluna("00001", "NOME"), "ANTIGO");
}

TEST_F(CasosJanelaCliente, ConsultaDoSefazSemEstadoNaoChama)
{
    GravaCliente("00001", "ANTIGO", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ", "'J', '11.222.333/0001-81'");
    // Records without a prepared answer; the missing state must stop the action before the package
    // is called.
    siblings::Recorder r;
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    Faz([&] { j.btnConsultaCadSefazClick(); });
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o estado.");
    EXPECT_TRUE(r.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
}

// ---------------------------------------------------------------- links of the general tab

TEST_F(CasosJanelaCliente, ContratoAbreOMaiorDaFilial)
{
    GravaCliente("00001", "CONTRATOS", "PESSOA_FISICAOUJURIDICA", "'J'");
    // Contract 3 is the one expected. It is inserted before 2, so the last inserted row is not the
    // answer, while 5 belongs to branch 02 and 9 to another customer.
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (3, '00001', '01')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (2, '00001', '01')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (5, '00001', '02')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (9, '00002', '01')");
    siblings::Recorder r;
    r.AnswerWith("Mor3Tec70", "CarregaContrato", {});
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    P().CarregaCliente("00001");
    Faz([&] { j.AbrirLigacao("laAbrirContrato"); });
    const auto chamadas = r.CallsOf("Mor3Tec70", "CarregaContrato");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toInt(), 3);
}

TEST_F(CasosJanelaCliente, OutrasObservacoesSemClienteAvisa)
{
    TfmClienteCadastro& j = Abre<TfmClienteJuridica>();
    Faz([&] { j.AbrirLigacao("laIncluirObs"); });
    // This text ends without a full stop, unlike the credit limit's warning, and the comparison is
    // exact.
    EXPECT_EQ(tela->LastMessage(), "Selecione um cliente válido");
}

// ---------------------------------------------------------------- the customer search

struct CasoPesquisa {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* nome;
    int campo, onde;
    const char* texto;
    const char* trecho;   // must be in the statement
    // False when the statement carries no bound value; pcod is then not compared.
    bool comParametro;
    const char* pcod;
};
// Checks the text and the parameter only; the statement is not run here.
class SQLPesquisaDeCliente : public ::testing::TestWithParam<CasoPesquisa> {};

TEST_P(SQLPesquisaDeCliente, MontaOFiltroEOParametro)
{
    const CasoPesquisa& c = GetParam();
    CriterioPesquisaCliente k;
    k.campo = c.campo;
    k.onde = c.onde;
    k.texto = c.texto;
    const SQLPesquisaCliente r = MontaSQLPesquisaCliente(k);
    EXPECT_TRUE(r.sql.contains(c.trecho, Qt::CaseInsensitive)) << r.sql.toStdString();
    EXPECT_EQ(r.comParametro, c.comParametro);
    if (c.comParametro) {
        EXPECT_EQ(r.pcod.toString(), c.pcod);
    }
}
// A wildcard is added only while the text is shorter than the field. In the five-character code
// 123 becomes 123%, but 12345 fills it and stays as it is; PR fills the state, so even "ends with"
// adds nothing. A blank "equal" filters nothing, and the phone text goes into the statement
// itself.
INSTANTIATE_TEST_SUITE_P(
    Casos, SQLPesquisaDeCliente,
    ::testing::Values(
        // field 0 Nome, 1 Código, 5 Estado, 6 Telefone(s), 9 CPF/CNPJ; where 0 starts, 1 contains, 2 ends, 3 equal
        CasoPesquisa{"nome_contendo", 0, 1, "joao", "Containing :pcod", true, "JOAO"},
        CasoPesquisa{"codigo_comecando_curto", 1, 0, "123", "like :pcod", true, "123%"},
        CasoPesquisa{"codigo_comecando_longo", 1, 0, "12345", "like :pcod", true, "12345"},
        CasoPesquisa{"estado_sem_curinga", 5, 2, "pr", "like :pcod", true, "PR"},
        CasoPesquisa{"nome_igual", 0, 3, "Ana", "= :pcod", true, "ANA"},
        CasoPesquisa{"igual_em_branco", 0, 3, "", "where 1=1", false, ""},
        CasoPesquisa{"telefone_terminando", 6, 2, "5566", "Cli.FAX like '%5566'", false, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The customer without a type is the delicate one: comparing null with <> is not true in SQL, so a
// filter on the type alone would hide it too.
TEST_F(CasosJanelaCliente, PesquisaEscondeInativosEFornecedoresMasNaoOsSemTipo)
{
    GravaCliente("00001", "JOAO ATIVO", "TIPO_CLIENTE", "'1'");
    GravaCliente("00002", "JOAO INATIVO", "TIPO_CLIENTE", "'5'");
    GravaCliente("00003", "JOAO FORNECEDOR", "TIPO_CLIENTE", "'Z'");
    GravaCliente("00004", "JOAO SEM TIPO");
    auto achados = [&](bool ocultar) {
        CriterioPesquisaCliente k;
        k.texto = "joao";
        k.ocultarInativo = ocultar;
        const SQLPesquisaCliente r = MontaSQLPesquisaCliente(k);
        db::Query c(&dm->Database1, &dm->IBTransaction1, "quConsulta");
        c.SetSQLText(r.sql);
        // The parameters belong to the statement, so they are applied after its text is set and
        // before Open.
        r.Aplica(c);
        c.Open();
        QStringList codigos;
        for (; !c.Eof(); c.Next())
            codigos << c.FieldByName("CODIGO_CLIENTE").AsString();
        c.Close();
        return codigos;
    };
    EXPECT_EQ(achados(true), (QStringList{"00001", "00004"}));   // by name
    // By name: ATIVO, FORNECEDOR, INATIVO, SEM TIPO, hence 00003 before 00002.
    EXPECT_EQ(achados(false), (QStringList{"00001", "00003", "00002", "00004"}));
}

// Confirms the picker's window once it shows: types the text, runs the search and double-clicks the first row.
class ConfirmaPesquisaCliente {
public:
    // Must be created before SelecionaCliente, which blocks while the picker is open. The timer
    // keeps ticking inside the modal loop and looks for the window every 20 ms.
    explicit ConfirmaPesquisaCliente(const QString& texto)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, texto] {
            QWidget* janela = QApplication::activeModalWidget();
            // The name check is also what makes the static_cast below valid.
            if (!janela || janela->objectName() != "fmPesquisaCliente")
                return;
            // Stopped before anything else, so a dialogue raised by the search cannot let the
            // timer run this a second time.
            timer_.stop();
            auto* f = static_cast<TfmPesquisaCliente*>(janela);
            f->Texto().setText(texto);
            f->bbOkClick();
            // Without a double-click handler the window is closed, since a picker left open would
            // block the test for good.
            if (f->Grade().OnDblClick)
                f->Grade().OnDblClick();
            else
                janela->close();
        });
        timer_.start();
    }

private:
    // The connection dies with the timer, so the captured this is not used after the object is
    // gone.
    QTimer timer_;
};

TEST_F(CasosJanelaCliente, SeletorDevolveNomeCodigoETipoEmMaiuscula)
{
    GravaCliente("00001", "MARIA", "PESSOA_FISICAOUJURIDICA, TIPO_CLIENTE", "'f', '1'");
    QString nome, codigo, tipo;
    ConfirmaPesquisaCliente confirma("maria");
    EXPECT_TRUE(SelecionaCliente(nome, codigo, tipo, false));
    EXPECT_EQ(nome, "MARIA");
    EXPECT_EQ(codigo, "00001");
    EXPECT_EQ(tipo, "F");
}

TEST_F(CasosJanelaCliente, SeletorConfirmadoSemLinhasEsvaziaETrue)
{
    GravaCliente("00001", "MARIA");
    // Filled beforehand, so the empty result shows that a confirmed search without rows clears all
    // three texts and still returns true.
    QString nome = "n", codigo = "c", tipo = "t";
    ConfirmaPesquisaCliente confirma("ninguem");
    EXPECT_TRUE(SelecionaCliente(nome, codigo, tipo, false));
    EXPECT_EQ(nome + codigo + tipo, "");
    EXPECT_TRUE(tela->MessageTexts().contains("Nenhum registro foi encontrado."));
}

} // namespace
