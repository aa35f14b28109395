// The manual upgrade window from the main menu: its list, the question of the older lines, the button while a
// line runs, the index link with one or two connections, the schema version reset, and closing it.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "core/uDataModInterno.h"
#include "platform/os/Protect.h"
#include "platform/ui/Guard.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Manutencao.h"
#include "schema/upgrade/Quadros.h"
#include "schema/upgrade/uAtualizacao.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <stdexcept>
#include <map>
#include <string>
#include <vector>

namespace {

class JanelaAtualizacaoTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        registro = schema::RegistroPassos::Instancia().Salvar();
        dm->Database1.AfterConnect = [this](db::Database&) { ++reconexoes; };
    }
    void TearDown() override
    {
        delete fmAtualizacao;
        schema::RegistroPassos::Instancia().Restaurar(registro);
        PrincipalTeste::TearDown();
    }
    TfmAtualizacao& Abrir()
    {
        Executar("miAtTab");
        if (!fmAtualizacao)
            throw std::runtime_error("the window did not open");
        return *fmAtualizacao;
    }
    // "Executar" on a line, as the user does it.
    void Executa(int linha)
    {
        fmAtualizacao->cbAtualizacao->setCurrentIndex(linha);
        fmAtualizacao->btOK->click();
    }
    void Clica(QLabel* link)
    {
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(link, &solta);
    }
    // A line's routine replaced by one that counts its runs.
    void Conta(const QString& rotina)
    {
        schema::RegistroPassos::Instancia().DefinirDatado(rotina, [this, rotina](schema::Esquema&, bool force) {
            ++rodou[rotina + (force ? " forcado" : "")];
        });
    }
    QStringList Perguntas()
    {
        QStringList p;
        for (const auto& s : tela->History())
            if (s.kind == ui::PromptKind::Question)
                p << s.text;
        return p;
    }
    schema::RegistroPassos::Copia registro;
    int reconexoes = 0;
    std::map<QString, int> rodou;
};

TEST_F(JanelaAtualizacaoTeste, AbreDoMenuComOUltimoItemSelecionado)
{
    TfmAtualizacao& j = Abrir();
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.windowTitle(), "Atualização");
    EXPECT_TRUE(j.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(j.cbAtualizacao->currentIndex(), 105);
    EXPECT_TRUE(j.Pb->isHidden());
    EXPECT_EQ(j.gbAtualizacao->title(), " Selecione a atualização desejada: ");
    EXPECT_EQ(j.LbAtualizaTudo->text(), "Atualização Geral de Novos Campos na Base de Dados");
    EXPECT_EQ(j.LbIndice->text(), "Criação\\Atualização de Índices para Performance da Base de Dados");
    EXPECT_EQ(j.btOK->text(), "Executar");
    EXPECT_EQ(j.btSair->text(), "&Sair");
    ASSERT_EQ(j.cbAtualizacao->count(), 106);
    for (int i = 0; i < 106; ++i)
        EXPECT_TRUE(j.cbAtualizacao->itemText(i).startsWith(QString::number(i) + ") ")) << i;
    // captions exactly as the window shows them, trailing blanks included
    const std::vector<std::pair<int, const char*>> legendas = {
        {5, "5) 07 de Janeiro de 2003  - Criar campos Itens por NF e Tipo Val.Unit. (augc01/ea) "},
        {38, "38) 08 de outubro de 2003 - Criar Tabela de Configuração de Impressão "},
        {39, "39) 09 de outubro de 2003 - 1º Pacote de Atualizações da Assistência Técnica "},
        {49, "49) 21 de Novembro de 2003 - Criar Campos de Local no Centro de Custo "},
        {51, "51) 26 de Novembro de 2003 - Incluir Configuração de Arquivo de Movimentação "},
        {58, "58) 02 de Dezembro de 2003 - Setar banco de dados com sql dialect 1  "},
        {59, "59) 22 de Janeiro de 2004 - 4º Pacote de Atualização da Assistência "},
        {65, "65) 27 de Outubro de 2004 - Criar Triggers"},
        {77, "77) 28 de Novembro de 2005 - Tabela de Solicitação de Peças (Assistência Técnica)"},
        {86, "86) 03 de Setembro de 2009 - Criar SYSTEMUSER (Apenas para administrador do sistema)"},
        {93, "93) 12 de Maio de 2011 - Trigger para cálculo do crédito gerado pelo desconto para o vendedor (* Verificar "
             "Parametro)"},
        {99, "99) 19 de fevereiro de 2014 - Zerar Versão base de dados"},
        {105, "105) Atualização Stored Procedure e Trigger do Controle de Estoque por Local"},
    };
    for (const auto& [i, texto] : legendas)
        EXPECT_EQ(j.cbAtualizacao->itemText(i), QString::fromUtf8(texto)) << i;
    QCoreApplication::processEvents();   // the client area laid out
    EXPECT_GE(j.cbAtualizacao->width(), 400);
    j.grab().save(QDir::current().filePath("fmAtualizacao.png"));

    // closing frees it; the next click makes a new one, on the last item again
    j.cbAtualizacao->setCurrentIndex(3);
    j.btSair->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmAtualizacao, nullptr);
    EXPECT_EQ(Abrir().cbAtualizacao->currentIndex(), 105);
}

TEST_F(JanelaAtualizacaoTeste, UsuarioComumNaoAbre)
{
    Janela();
    IbUserName = "JOAO";
    Executar("miAtTab");
    EXPECT_EQ(tela->LastMessage(), "Usuário sem permissão. Para acessar esse menu conecte-se com o usuário mestre.");
    EXPECT_EQ(fmAtualizacao, nullptr);
}

TEST_F(JanelaAtualizacaoTeste, ExecutarNaAberturaAtualizaOEstoquePorLocalEReconecta)
{
    Abrir();
    Executa(105);
    EXPECT_EQ(Perguntas(), QStringList{});
    EXPECT_EQ(reconexoes, 1);
    EXPECT_EQ(Valor("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_ACEC11POTOTAL'").toInt(), 1);
    EXPECT_TRUE(fmAtualizacao->btOK->isEnabled());
}

TEST_F(JanelaAtualizacaoTeste, LinhasAntigasPerguntamAntes)
{
    for (const char* r : {"Atualizacao22012004", "Atualizacao01032004", "AtualizaTriggerRateio", "Atualizacao01122003"})
        Conta(r);
    Abrir();
    // below 60 (52 too) the question; "Não" runs nothing
    for (int linha : {59, 52}) {
        tela->AnswerQuestion("Não", "Essa atualização refere-se a procedimentos mais antigos");
        Executa(linha);
        EXPECT_TRUE(fmAtualizacao->btOK->isEnabled());
    }
    EXPECT_EQ(Perguntas(), (QStringList{schema::PERGUNTA_ATUALIZACAO_ANTIGA, schema::PERGUNTA_ATUALIZACAO_ANTIGA}));
    EXPECT_EQ(rodou["Atualizacao22012004"], 0);
    EXPECT_EQ(reconexoes, 0);
    // "Sim": the shared routines, never forced
    for (int linha : {43, 54, 56, 59}) {
        tela->AnswerQuestion("Sim");
        Executa(linha);
    }
    EXPECT_EQ(rodou["Atualizacao22012004"], 4);
    EXPECT_EQ(rodou["Atualizacao22012004 forcado"], 0);
    // 60 on: no question
    tela->Clear();
    for (int linha : {60, 84, 90, 92})
        Executa(linha);
    EXPECT_EQ(Perguntas(), QStringList{});
    EXPECT_EQ(rodou["Atualizacao01032004"], 1);
    EXPECT_EQ(rodou["AtualizaTriggerRateio"], 3);
    // 86 for a common user: nothing at all
    IbUserName = "JOAO";
    Executa(86);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(fmAtualizacao->cbAtualizacao->currentIndex(), 86) << "the selection stays";
}

TEST_F(JanelaAtualizacaoTeste, BotaoDesligadoEnquantoALinhaRoda)
{
    std::vector<bool> habilitado;
    schema::RegistroPassos::Instancia().DefinirDatado("CriarTabelaNumeracaoDocumento", [&](schema::Esquema&, bool) {
        habilitado.push_back(fmAtualizacao->btOK->isEnabled());
        throw std::runtime_error("falha do passo");
    });
    QStringList tratados;
    Abrir();
    const auto anterior = ui::ApplicationExceptionHandler();
    ui::SetApplicationExceptionHandler([&](const std::exception& e) { tratados << e.what(); });
    Executa(76);
    ui::SetApplicationExceptionHandler(anterior);
    EXPECT_EQ(habilitado, std::vector<bool>{false});
    EXPECT_TRUE(fmAtualizacao->btOK->isEnabled()) << "enabled again after the step raised";
    EXPECT_EQ(tratados, QStringList{"falha do passo"}) << "the error goes on to the application's handler";
}

TEST_F(JanelaAtualizacaoTeste, AtualizacaoGeralForcadaEDepoisReconecta)
{
    auto& r = schema::RegistroPassos::Instancia();
    r.LimparCorpos();
    QStringList ordem;
    dm->Database1.AfterConnect = [&](db::Database&) { ordem << "reconexao"; };
    r.Definir("AtualizacaoModulo", [&](schema::Esquema&, bool force) { ordem << (force ? "forcada" : "normal"); });
    Clica(Abrir().LbAtualizaTudo);
    EXPECT_EQ(ordem, (QStringList{"forcada", "reconexao"}));
    // line 52: reconnects first, then the forced run, and the company record is open
    ordem.clear();
    tela->AnswerQuestion("Sim");
    Executa(52);
    EXPECT_EQ(ordem, (QStringList{"reconexao", "forcada"}));
    EXPECT_TRUE(dm->quEmpresa.Active());
}

TEST_F(JanelaAtualizacaoTeste, IndicesPerguntamComOutroUsuarioConectado)
{
    auto indices = [&] { return Valor("select count(*) from rdb$indices where rdb$index_name starting with 'IDX_'").toInt(); };
    // an older database, made before the catalogue came with every new one: two of its indexes missing
    copia->Exec("drop index IDX_AVEC85IT_CODIGO");
    copia->Exec("drop index IDX_AUGC0301_NOME_PT");
    const int antes = indices();
    // the window alone on the data module's connection (the main window keeps one of its own)
    AbrirJanelaModulo("TfmAtualizacao", ModoJanela::PrimeiroUso, "Atualizar Tabelas");
    ASSERT_NE(fmAtualizacao, nullptr);
    copia->Db().Close();
    Clica(fmAtualizacao->LbIndice);
    EXPECT_EQ(Perguntas(), QStringList{}) << Perguntas().join("|").toStdString();
    EXPECT_EQ(reconexoes, 1);
    copia->Db().Open();
    const int depois = indices();
    EXPECT_EQ(depois, antes + 2);

    // this test's own connection to the file stands for a second station: asked first, "Não" runs nothing
    tela->Clear();
    tela->AnswerQuestion("Não", "Atenção!\rHá mais de 1 usuário conectado na base de dados, tem certeza que deseja "
                                "realizar a atualização de indices?\r");
    copia->Exec("drop index IDX_ACEC11BL_BLDATA");
    Clica(fmAtualizacao->LbIndice);
    ASSERT_EQ(Perguntas().size(), 1);
    EXPECT_EQ(Perguntas()[0].count("SYSDBA"), 2) << Perguntas()[0].toStdString();
    EXPECT_EQ(reconexoes, 1);
    EXPECT_EQ(indices(), depois - 1);
}

// ---- the schema version reset (line 99)

struct CasoZerar {
    const char* nome;
    const char* configurada;   // the installation's word
    const char* digitada;      // nullptr: the prompt cancelled
    bool zera;
};

TEST_F(JanelaAtualizacaoTeste, ZerarVersaoSoComAPalavraDaInstalacao)
{
    const std::vector<CasoZerar> casos = {
        {"cancelado", "Segredo-1", nullptr, false},
        {"outra palavra", "Segredo-1", "segredo-1", false},
        {"sem palavra configurada", "", "", false},
        {"a palavra", "Segredo-1", "Segredo-1", true},
    };
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Empresa("UGDATAVERSAO = '2026-03-04 10:20:00'");
        dm::GravarConfiguracao(schema::CHAVE_SENHA_ZERAR_VERSAO, QString(c.configurada));
        tela->Clear();
        if (c.digitada)
            tela->AnswerPassword(c.digitada);
        else
            tela->Cancel(ui::PromptKind::Password);
        Executa(99);
        EXPECT_EQ(tela->Messages().size(), 0) << tela->MessageTexts().join("|").toStdString();
        EXPECT_EQ(Valor("select count(*) from EA where UGDATAVERSAO is null").toInt() > 0, c.zera);
        EXPECT_EQ(Valor("select count(*) from EALOGPARAMS").toInt(), c.zera ? 1 : 0);
    }
    EXPECT_EQ(Valor("select count(*) from EA where UGDATAVERSAO is not null").toInt(), 0) << "every branch row";
    EXPECT_EQ(Valor("select first 1 trim(LPCAMPO) || ' ' || LPOLDVALUE || ' ' || LPNEWVALUE from EALOGPARAMS").toString(),
              "UGDATAVERSAO 04/03/2026 10:20 null");
    EXPECT_TRUE(Valor("select first 1 LPMOTIVO from EALOGPARAMS").toString().startsWith(
        "Zerou configuração -->PC que atualizou foi \""));
}

// ---- the stock-by-location procedures (line 75): released by the installation's hashed word

TEST_F(JanelaAtualizacaoTeste, EstoquePorLocalSoComAPalavraDaInstalacao)
{
    Abrir();
    // no word set up: even the word older installations shipped with is refused
    dm::GravarConfiguracao(schema::CHAVE_SENHA_LIBERACAO_ESTOQUE, QString());
    tela->Clear();
    tela->AnswerPassword("RIZAREV");
    Executa(75);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Senha inválida."});
    EXPECT_EQ(Perguntas(), QStringList{});

    dm::GravarConfiguracao(schema::CHAVE_SENHA_LIBERACAO_ESTOQUE, os::HashPassword("Libera#9", 1000));
    tela->Clear();
    tela->AnswerPassword("libera#9");
    Executa(75);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Senha inválida."}) << "the case counts";

    tela->Clear();
    tela->AnswerPassword("Libera#9");
    tela->AnswerQuestion("Não", "Para efetuar essa atualização");
    Executa(75);
    EXPECT_EQ(tela->MessageTexts(), QStringList{});
    ASSERT_EQ(Perguntas().size(), 1);
    EXPECT_TRUE(fmAtualizacao->btOK->isEnabled());
    for (const auto& s : tela->History())
        EXPECT_FALSE(s.text.contains("Libera#9")) << "the word is never shown";
}

} // namespace
