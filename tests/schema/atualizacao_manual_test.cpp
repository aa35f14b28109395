// The manual upgrade window as a master meets it: its list of the upgrade history, the question before the
// older lines, the item that runs at once, the reconnection, and the close that lets the window go.
#include "support/BancoAdmin.h"
#include "schema/upgrade/uAtualizacao.h"
#include "platform/db/Query.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

class AtualizacaoManual : public BancoAdmin {
protected:
    void TearDown() override
    {
        delete fmAtualizacao;
        fmAtualizacao = nullptr;
        BancoAdmin::TearDown();
    }
    TfmAtualizacao& Janela() { return ui::ShowForm(fmAtualizacao); }
    // The server's number of the data module's attachment: a reconnection gives a new one.
    qint64 Conexao()
    {
        db::Query q(&dm->Database1);
        q.SetSQLText("select current_connection from RDB$DATABASE");
        q.Open();
        return q.Fields(0).AsLargeInt();
    }
    // What the database holds: every column, procedure and trigger of the user's objects.
    QString Objetos()
    {
        return Valor("select (select count(*) from RDB$RELATION_FIELDS) || '/' || (select count(*) from RDB$PROCEDURES)"
                     " || '/' || (select count(*) from RDB$TRIGGERS) from RDB$DATABASE").toString();
    }
    static constexpr const char* pergunta =
        "Essa atualização refere-se a procedimentos mais antigos que o recomendado para esse banco de dados!";
    static int Perguntas(const QList<ui::Shown>& h)
    {
        int n = 0;
        for (const ui::Shown& s : h)
            if (s.kind == ui::PromptKind::Question && s.text.contains(QString::fromUtf8(pergunta)))
                ++n;
        return n;
    }
};

TEST_F(AtualizacaoManual, JanelaComAHistoriaInteira)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    EXPECT_EQ(j.windowTitle(), QString::fromUtf8("Atualização"));
    EXPECT_TRUE(j.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(j.gbAtualizacao->title(), QString::fromUtf8(" Selecione a atualização desejada: "));
    EXPECT_EQ(j.LbAtualizaTudo->text(), QString::fromUtf8("Atualização Geral de Novos Campos na Base de Dados"));
    EXPECT_EQ(j.LbIndice->text(), QString::fromUtf8("Criação\\Atualização de Índices para Performance da Base de Dados"));
    EXPECT_EQ(j.btOK->text(), "Executar");
    EXPECT_EQ(j.btSair->text(), "&Sair");
    ASSERT_EQ(j.cbAtualizacao->count(), 106);
    const struct { int indice; const char* texto; } itens[] = {
        {0, "0) 6 de Novembro de 2002  - Criar 3 campos em ArqChe"},
        {4, "4) 05 de Janeiro de 2003  - Criar Store Procedure \"UltimoBalanco\""},
        {5, "5) 07 de Janeiro de 2003  - Criar campos Itens por NF e Tipo Val.Unit. (augc01/ea) "},
        {19, "19) 30 de Maio de2003      - Criação da tabela de Carta de Correção (Augc39ci)"},
        {58, "58) 02 de Dezembro de 2003 - Setar banco de dados com sql dialect 1  "},
        {59, "59) 22 de Janeiro de 2004 - 4º Pacote de Atualização da Assistência "},
        {60, "60) 01 de Março de 2004 - Pedido de Venda Personalização"},
        {86, "86) 03 de Setembro de 2009 - Criar SYSTEMUSER (Apenas para administrador do sistema)"},
        {100, "100) 26 de Janeiro de 2015 - Atualizar campo de Data do Documento da Tabela de Lotes/NS conforme NF "
              "(AUGC50NS.MEDATA)"},
        {105, "105) Atualização Stored Procedure e Trigger do Controle de Estoque por Local"},
    };
    for (const auto& i : itens)
        EXPECT_EQ(j.cbAtualizacao->itemText(i.indice), QString::fromUtf8(i.texto)) << i.indice;
    // every caption carries its own number, in order
    for (int n = 0; n < j.cbAtualizacao->count(); ++n)
        EXPECT_TRUE(j.cbAtualizacao->itemText(n).startsWith(QString::number(n) + ") ")) << n;
    // a fresh window stands on the last line, the bar hidden
    EXPECT_EQ(j.cbAtualizacao->currentIndex(), 105);
    EXPECT_FALSE(j.Pb->isVisible());
}

// Lines 0 to 59 ask first; "Não" runs nothing, and the button is back once the handler ends.
TEST_F(AtualizacaoManual, LinhaAntigaPerguntaENaoNadaFaz)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    for (int indice : {0, 29, 59}) {
        tela->Clear();
        const QString antes = Objetos();
        const qint64 conexao = Conexao();
        bool okDurante = true;
        tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8(pergunta)).Meanwhile([&] {
            okDurante = j.btOK->isEnabled();
        });
        j.cbAtualizacao->setCurrentIndex(indice);
        j.btOKClick();
        EXPECT_EQ(tela->Pending(), 0) << indice << ": the question was asked";
        ASSERT_EQ(tela->History().size(), 1) << indice << ": nothing else shown";
        EXPECT_EQ(tela->History().first().buttons, (QStringList{"Sim", QString::fromUtf8("Não")}));
        EXPECT_TRUE(tela->History().first().text.contains(
            QString::fromUtf8("A execução desse procedimento sem conhecimento técnico pode ocasionar problemas no "
                              "funcionamento do sistema.")));
        EXPECT_TRUE(tela->History().first().text.contains(
            QString::fromUtf8("Tem certeza de que deseja efetuar essa atualização ?")));
        EXPECT_FALSE(okDurante) << indice << ": disabled while it runs";
        EXPECT_TRUE(j.btOK->isEnabled()) << indice;
        EXPECT_EQ(Objetos(), antes) << indice;
        EXPECT_EQ(Conexao(), conexao) << indice << ": no reconnection";
        EXPECT_EQ(j.cbAtualizacao->currentIndex(), indice) << "the choice stays";
    }
}

// From line 60 on nothing is asked by the window; the last line runs at once and reconnects.
TEST_F(AtualizacaoManual, UltimaLinhaRodaSemPerguntaEReconecta)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    tela->CancelUnscripted = true;
    tela->Clear();
    const qint64 conexao = Conexao();
    j.btOKClick();   // line 105, as the window opens
    EXPECT_EQ(Perguntas(tela->History()), 0);
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_NE(Conexao(), conexao) << "closed and opened again";
    EXPECT_TRUE(dm->quEmpresa.Active()) << "the start-up ran again";
    EXPECT_TRUE(j.btOK->isEnabled());

    tela->Clear();
    j.cbAtualizacao->setCurrentIndex(60);
    j.btOKClick();
    EXPECT_EQ(Perguntas(tela->History()), 0) << "line 60 is not asked about";
    EXPECT_TRUE(j.btOK->isEnabled());
}

// The system account's line does nothing at all for a user who is not a master.
TEST_F(AtualizacaoManual, ContaDoSistemaSoParaMestre)
{
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME) values (1, 'ANA')");
    ASSERT_TRUE(Conectar("ANA"));
    TfmAtualizacao& j = Janela();
    tela->Clear();
    const QString antes = Objetos();
    const qint64 conexao = Conexao();
    j.cbAtualizacao->setCurrentIndex(86);
    j.btOKClick();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Objetos(), antes);
    EXPECT_EQ(Conexao(), conexao);
    EXPECT_TRUE(j.btOK->isEnabled());
}

// No line chosen: nothing runs.
TEST_F(AtualizacaoManual, SemLinhaEscolhidaNadaRoda)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    tela->Clear();
    const QString antes = Objetos();
    j.cbAtualizacao->setCurrentIndex(-1);
    j.btOKClick();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Objetos(), antes);
    EXPECT_TRUE(j.btOK->isEnabled());
}

// "&Sair" closes and lets the window go: the next use makes a new one.
TEST_F(AtualizacaoManual, SairLiberaAJanela)
{
    ASSERT_TRUE(Conectar());
    Janela().btSairClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmAtualizacao, nullptr);
    TfmAtualizacao& nova = Janela();
    EXPECT_EQ(nova.cbAtualizacao->currentIndex(), 105);
}

} // namespace

namespace {

// Line 52 reconnects first, runs the whole upgrade forced, then opens the company record again; the link
// "Atualização Geral" runs the same forced upgrade and then reconnects.
TEST_F(AtualizacaoManual, AtualizacaoGeralForcadaDeixaAEmpresaAberta)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim", QString::fromUtf8(pergunta));
    const qint64 conexao = Conexao();
    j.cbAtualizacao->setCurrentIndex(52);
    j.btOKClick();
    EXPECT_EQ(Perguntas(tela->History()), 1);
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_NE(Conexao(), conexao);
    EXPECT_TRUE(dm->quEmpresa.Active()) << "the company record is open again";
    EXPECT_TRUE(j.btOK->isEnabled());

    tela->Clear();
    tela->CancelUnscripted = true;
    const qint64 antes = Conexao();
    j.LbAtualizaTudoClick();
    EXPECT_EQ(Perguntas(tela->History()), 0) << "the link asks nothing of its own";
    EXPECT_NE(Conexao(), antes) << "reconnected after the run";
    EXPECT_TRUE(dm->quEmpresa.Active());
}

} // namespace
