// Every prompt answered through the interaction service's double, without a window: what later subsystems'
// tests script (AnswerTexts, AnswerLogin, AnswerMaskedText, AnswerSelection..., AnswerChecks and the older
// answers), and the prompts' own checks on what the double answers.
#include "support/ApoioBusca.h"
#include "platform/ui/ScriptedInteraction.h"
#include "prompts/uAutorizacao.h"
#include <utility>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Gives the tests a scripted double in place of the screen. Answers are queued on tela first, the
// prompt functions then take them, and the test checks the returned flag, the variables passed by
// reference and the history. Making the double is all the setup needed for the prompts to reach
// it.
class PeloServico : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ADD_FAILURE does not stop the test, so a failure the double reports is recorded and the
        // later checks still run.
        tela.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        // The flag is global and one test below leaves it true, so it is reset both before and
        // after each test.
        bDesligarMensagens = false;
    }
    void TearDown() override { bDesligarMensagens = false; }
    ui::ScriptedInteraction tela;
};

TEST_F(PeloServico, ValoresUnicosPelasRespostasDoDuplo)
{
    // The answers stand in the same order as the prompt calls below. A prompt added in the middle
    // needs its answer added at the same place.
    tela.AnswerPassword("s3nha").AnswerNumber(12.5).AnswerNumber(7.9).AnswerNumber(3).AnswerDate(QDate(2025, 5, 1))
        .AnswerText("obs").AnswerTexts({"a", "b"}).AnswerTexts({"x", "y", "z"}).AnswerLogin("maria", "pw")
        .AnswerMaskedText("ABC-1234").AnswerMaskedText("08:15:00").AnswerPeriod(QDate(2025, 1, 1), QDate(2025, 1, 31));
    QString senha, texto, a, b, x, y, z, usuario, senhaLogin, placa;
    double valor = 0, inteiroComoReal = 0, comTipo = 0;
    int inteiro = 0, tipo = 1;
    QDate data, ini, fim;
    QTime hora;
    EXPECT_TRUE(SelecionaSenha("Liberação", "Senha", senha));
    EXPECT_TRUE(SelecionaValorNumerico("Desconto", "Valor", valor));
    EXPECT_TRUE(SelecionaValorInteiro("Qtde", "Quantidade", inteiro));
    EXPECT_TRUE(SelecionaValorNumericoComTipo("Desconto", "Valor", comTipo, tipo));
    EXPECT_TRUE(SelecionaData("Data", "Vencimento", data));
    EXPECT_TRUE(Seleciona1Texto("Obs", "Texto:", texto));
    EXPECT_TRUE(Seleciona2Texto("Dados", "A", "B", a, b));
    EXPECT_TRUE(Seleciona3Texto("Dados", "X", "Y", "Z", x, y, z));
    EXPECT_TRUE(SelecionaLogin("Liberação", usuario, senhaLogin));
    EXPECT_TRUE(SelecionaPlaca("Veículo", "Placa", placa));
    EXPECT_TRUE(SelecionaHora("Hora", "Informe", hora));
    EXPECT_TRUE(SelecionaPeriodo("Emissão", ini, fim));
    (void)inteiroComoReal;
    EXPECT_EQ(senha, "s3nha");
    EXPECT_DOUBLE_EQ(valor, 12.5);
    EXPECT_EQ(inteiro, 7) << "an integer prompt keeps the whole part";
    EXPECT_DOUBLE_EQ(comTipo, 3);
    EXPECT_EQ(tipo, 1) << "the double answers the value only";
    EXPECT_EQ(data, QDate(2025, 5, 1));
    EXPECT_EQ(QStringList({texto, a, b, x, y, z}), QStringList({"obs", "a", "b", "x", "y", "z"}));
    // The prompt upper-cases the user name but leaves the password as typed. The history further
    // down still shows "maria", the answer as it was queued.
    EXPECT_EQ(usuario, "MARIA");
    EXPECT_EQ(senhaLogin, "pw");
    EXPECT_EQ(placa, "ABC-1234");
    EXPECT_EQ(hora, QTime(8, 15));
    EXPECT_EQ(fim, QDate(2025, 1, 31));
    // Zero pending shows that each queued answer was used, so no prompt was skipped.
    EXPECT_EQ(tela.Pending(), 0);

    // History entries follow the calls: 0 is the password, 1 to 3 the numbers, 4 the date, 5 the
    // single text, 6 and 7 the text groups, 8 the login and 9 the plate. Adding a call shifts
    // these indexes.
    const auto& h = tela.History();
    EXPECT_EQ(h[0].answer.toString(), "***");
    EXPECT_EQ(h[6].items, (QStringList{"A", "B"}));
    EXPECT_EQ(h[8].answer.toStringList(), (QStringList{"maria", "***"})) << "no secret in the history";
    // For a masked prompt the items hold the input mask instead of field labels.
    EXPECT_EQ(h[9].items, QStringList{"AAA-9999;1;_"});
}

TEST_F(PeloServico, CanceladosNaoMexemEDoisInteirosRepetem)
{
    // The first three cancels serve the three calls that must change nothing. The integer prompt
    // then takes {"x", "2"}, rejects it because of "x", asks again and accepts {"4", "5"}. The
    // last cancel is for its second call.
    tela.Cancel(ui::PromptKind::Password).Cancel(ui::PromptKind::Texts).Cancel(ui::PromptKind::Login)
        .AnswerTexts({"x", "2"}).AnswerTexts({"4", "5"}).Cancel(ui::PromptKind::Texts);
    // Each variable starts with its own recognisable value, so a cancelled prompt that wrote to
    // one would show in the comparison.
    QString senha = "antes", a = "a", b = "b", u = "u", s = "s";
    EXPECT_FALSE(SelecionaSenha("T", "Senha", senha));
    EXPECT_FALSE(Seleciona2Texto("T", "A", "B", a, b));
    EXPECT_FALSE(SelecionaLogin("T", u, s));
    EXPECT_EQ(QStringList({senha, a, b, u, s}), QStringList({"antes", "a", "b", "u", "s"}));
    int v1 = 9, v2 = 9;
    EXPECT_TRUE(Seleciona2Inteiros("Faixa", "De", "Até", v1, v2)) << "asked again until both are integers";
    EXPECT_EQ(v1, 4);
    EXPECT_EQ(v2, 5);
    // Cancelling the integer pair differs from the prompts above: it returns false and also sets
    // both values to 0, here from 4 and 5.
    EXPECT_FALSE(Seleciona2Inteiros("Faixa", "De", "Até", v1, v2));
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 0);
}

TEST_F(PeloServico, DataEHoraInvalidasDaoAMensagemEAbortamOuFalsoComMensagensDesligadas)
{
    // The first date and time are used with messages on, the second pair with messages off. Both
    // times are invalid in their own way: one out of range, one left blank.
    tela.AnswerDate(QDate()).AnswerMaskedText("25:61:00").AnswerDate(QDate()).AnswerMaskedText("  :  :  ");
    QDate data(2024, 2, 1);
    QTime hora(9, 0);
    // With messages on, an invalid answer shows its message and throws EAbort, so the caller gets
    // no return value at all.
    EXPECT_THROW(SelecionaData("Data", "Vencimento", data), db::EAbort);
    EXPECT_THROW(SelecionaHora("Hora", "Entrada", hora), db::EAbort);
    EXPECT_EQ(tela.MessageTexts(), (QStringList{QString::fromUtf8("Data informada inválida."),
                                                QString::fromUtf8("Hora Inválida")}));
    bDesligarMensagens = true;
    EXPECT_FALSE(SelecionaData("Data", "Vencimento", data));
    EXPECT_FALSE(SelecionaHora("Hora", "Entrada", hora));
    // After two failed attempts each, both variables still hold their starting values.
    EXPECT_EQ(data, QDate(2024, 2, 1));
    EXPECT_EQ(hora, QTime(9, 0));
}

TEST_F(PeloServico, SelecoesPorTextoOuLinhaEFiltro)
{
    db::MemTable t("mt");
    t.AddField("CODIGO", db::FieldType::ftString, 5);
    t.AddField("NOME", db::FieldType::ftString, 20);
    t.CreateDataSet();
    for (const auto& [c, n] : {std::pair{"10", "PRIMEIRO"}, {"20", "SEGUNDO"}, {"30", "TERCEIRO"}}) {
        t.Append();
        t.FieldByName("CODIGO").SetAsString(c);
        t.FieldByName("NOME").SetAsString(n);
        t.Post();
    }
    // A selection can be scripted by text or by row number. The row number counts from zero, so
    // {1} picks "SEGUNDO".
    tela.AnswerSelectionTexts({"30", "10"}).AnswerSelection({1}).AnswerSelectionTexts({"Vendedor"});
    QStringList lista;
    // Each result line joins the fields of the third argument with ";". The lines follow the
    // table's order, not the answer's: "30" is answered first but "10;PRIMEIRO" comes first.
    EXPECT_TRUE(SelecionaMultiplaSelecao("Itens", "Escolha", {"CODIGO", "NOME"}, {"CODIGO", "NOME"}, t, lista));
    EXPECT_EQ(lista, (QStringList{"10;PRIMEIRO", "30;TERCEIRO"}));
    EXPECT_EQ(tela.History()[0].items, (QStringList{"10", "20", "30"}));
    EXPECT_TRUE(SelecionaMultiplaSelecao("Itens", "Escolha", {"NOME"}, {"CODIGO"}, t, lista));
    // The list is replaced, not appended to: the two lines of the previous call are gone.
    EXPECT_EQ(lista, QStringList{"SEGUNDO"});
    QString escolhido;
    EXPECT_TRUE(SelecionaFitraLista("Tipo", "Tipos", {"Cliente", "Vendedor"}, escolhido));
    EXPECT_EQ(escolhido, "Vendedor");
}

TEST_F(PeloServico, ListaManualPeloServicoMostraOsFeitos)
{
    tela.AnswerChecks({"Item A"});
    // The steps come as one string split at ";". The final ";" adds no empty item, and the
    // "**Fase" entry is kept in the items with its asterisks.
    EXPECT_EQ(SelecionaListaCheck(tpCheckListManual, "Implantação", "Etapas", "**Fase;Item A;Item B;", {"Item A;"}), "");
    ASSERT_EQ(tela.History().size(), 1);
    EXPECT_EQ(tela.History()[0].items, (QStringList{"**Fase", "Item A", "Item B"}));
}

class PeloServicoBanco : public teste::SessaoBusca {};

TEST_F(PeloServicoBanco, HabilitacaoPeloDuploGravaSoAsMarcasQueMudam)
{
    ui::ScriptedInteraction tela;
    // Branch 03 starts out enabled for this key, so the answer below has one mark to remove and
    // two to add.
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (1, 'C', '00042', '03')");
    // The query is opened with the same "C" and "00042" that the prompt receives, before the
    // prompt runs.
    dm->QuHabFilial.ParamByName("hlid").SetAsString("C");
    dm->QuHabFilial.ParamByName("hlchave").SetAsString("00042");
    dm->QuHabFilial.Open();
    tela.AnswerChecks({"01 - MATRIZ", "02 - FILIAL CENTRO"});
    EXPECT_EQ(SelecionaListaCheck(TpHabFilial, "Filiais Habilitadas", " Filial X Cliente ",
                                  "select CODIGO || ' - ' || NOME from EA order by CODIGO", {"03 - FILIAL NORTE"}, "C",
                                  "00042"),
              "");
    // Row 1 is gone because 03 is missing from the answer. Branches 01 and 02 get new rows, with
    // codes 2 and 3 following the 1 that existed.
    EXPECT_EQ(Linhas("select HLCODIGO, HLLOCAL from AUGC02HL order by HLLOCAL"), (QStringList{"2|01", "3|02"}));
    // This double has no OnFailure handler, so its failures must be checked explicitly.
    EXPECT_TRUE(tela.Failures().isEmpty());
}

TEST_F(PeloServicoBanco, FiltroDeFiliaisPeloDuplo)
{
    ui::ScriptedInteraction tela;
    tela.AnswerChecks({"01 - MATRIZ", "03 - FILIAL NORTE"});
    EXPECT_EQ(SelecionaListaCheck(TpPesqFilial, "Filiais", "Filtrar",
                                  "select CODIGO || ' - ' || NOME from EA order by CODIGO", {}),
              "01', '03");
}

} // namespace
