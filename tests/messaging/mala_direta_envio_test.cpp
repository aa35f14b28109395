// The mass mailing's runs: the message of each recipient, what a sent and an unsent row leave behind (history
// memo, history table, the customer's contact history, the grid's colours), the automatic resend's back-off,
// the buttons during a run, Esc, and the memos kept between openings.
#include "BancoMensagens.h"
#include "core/uEntradasPacotes.h"
#include "messaging/Uemailauto.h"
#include "platform/ui/DBGrid.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using namespace mensagens_teste;

class EnvioMalaDireta : public BancoMensagens {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL, TIPO_CLIENTE) values ('00001', 'Ana Lima', "
                "'ana@cliente.test', '1')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL, CONTATO, TIPO_CLIENTE) values ('00002', "
                "'Bruno Reis', 'bruno@cliente.test', 'Carla', '5')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00003', 'Casa Verde Ltda', '')");
    }
    void TearDown() override
    {
        delete fmEmailAutomatico;
        BancoMensagens::TearDown();
    }
    template <class T> T* W(const char* nome) { return fmEmailAutomatico->findChild<T*>(QString::fromLatin1(nome)); }
    // The window opened from its menu item on the account of `porta`, the email page of the case filled in and
    // the three customers searched.
    TfmEmailAutomatico& Prepara(int porta, const QString& assunto = "Novidades")
    {
        GravaConta("CfgEmail.ini", porta);
        pacotes::ShowJanela("Out", "fmEmailAutomatico");
        EXPECT_NE(fmEmailAutomatico, nullptr);
        TfmEmailAutomatico& f = *fmEmailAutomatico;
        W<QRadioButton>("rbDestino0")->setChecked(true);
        W<QLineEdit>("edCodIni")->setText("'00001','00002','00003'");
        W<QLineEdit>("EdAssunto")->setText(assunto);
        W<QPlainTextEdit>("meMensagem")->setPlainText("Linha fixa");
        W<QPlainTextEdit>("meMsgVar")->setPlainText("Linha variável");
        W<QLineEdit>("edMsgAC")->setText("Prezado(a)");
        W<QCheckBox>("ckContato")->setChecked(true);
        W<QCheckBox>("ckMensagemFixaCabecalho")->setChecked(false);
        W<QAbstractButton>("btPesquisar")->click();
        return f;
    }
    void Envia()
    {
        tela->AnswerQuestion("Sim", "Tem certeza de que deseja enviar email para registros selecionados?");
        W<QAbstractButton>("btEnviar")->click();
    }
    // The lines of a text, its final line ends left out.
    static QStringList Linhas(const QString& texto)
    {
        QString t = texto;
        while (t.endsWith('\n'))
            t.chop(1);
        return t.split('\n');
    }
    static void Processa()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList Historico()
    {
        QStringList r;
        db::MemTable& h = fmEmailAutomatico->cdsHistorico;
        for (h.First(); !h.Eof(); h.Next())
            r << h.FieldByName("CODIGO").AsString() + " " + h.FieldByName("ENVIADO").AsString() + " " +
                     h.FieldByName("RecNo").AsString();
        return r;
    }
    QColor Fundo(int linha)
    {
        auto* grade = W<ui::DBGrid>("dbgdPesquisa");
        return grade->model()->data(grade->model()->index(linha, 1), Qt::BackgroundRole).value<QColor>();
    }
};

TEST_F(EnvioMalaDireta, CorpoComAtencaoEORegistroDoEnviado)
{
    Sink sink;
    const QString antes = QDateTime::currentDateTime().toString("dd/MM/yy HH:mm");
    Prepara(sink.Porta());
    Envia();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rTotal de emails enviados: 2");
    ASSERT_EQ(sink.Mensagens().size(), 2);
    const QJsonObject ana = LeMensagem(sink.Mensagens()[0]);
    EXPECT_EQ(ana["subject"].toString(), "Novidades");
    EXPECT_EQ(Linhas(TextoDaParte(ana, "text/plain")),
              (QStringList{"Prezado(a)", "A/C Ana Lima", "", "Linha variável", "", "Linha fixa"}));
    const QStringList bruno = Linhas(TextoDaParte(LeMensagem(sink.Mensagens()[1]), "text/plain"));
    EXPECT_EQ(bruno.mid(0, 2), (QStringList{"Prezado(a)", "A/C Carla"}));
    EXPECT_TRUE(sink.Mensagens()[0].contains("X-Sink-From: <loja@empresa.com.br>"));

    const QStringList memo = Linhas(W<QPlainTextEdit>("meHistorico")->toPlainText());
    ASSERT_EQ(memo.size(), 3);
    const QString agora = QDateTime::currentDateTime().toString("dd/MM/yy HH:mm");
    EXPECT_TRUE(memo[0] == "[" + antes + " - Historico de Envio do Email Novidades]" ||
                memo[0] == "[" + agora + " - Historico de Envio do Email Novidades]") << memo[0].toStdString();
    EXPECT_EQ(memo.mid(1), (QStringList{"00001 - ana@cliente.test", "00002 - bruno@cliente.test"}));
    EXPECT_EQ(Historico(), (QStringList{"00001 S 1", "00002 S 2"}));
    for (const char* cliente : {"00001", "00002"}) {
        const QString condicao = QString(" where COD_CLI = '%1'").arg(cliente);
        EXPECT_EQ(Valor("select RESUMIDA from CADCOM" + condicao).toString(),
                  QString::fromUtf8("ENVIADO EMAIL POR MALA DIRETA ELETRÔNICA"));
        EXPECT_EQ(Valor("select TIPO_CONTATO from CADCOM" + condicao).toString(), QString::fromUtf8("AÇÃO"));
        EXPECT_EQ(Valor("select IDORIGEM from CADCOM" + condicao).toString(), "E");
        EXPECT_EQ(Valor("select CTUSUARIO from CADCOM" + condicao).toString(), "SYSDBA");
    }
    EXPECT_EQ(Conta("CADCOM"), 2);
    EXPECT_FALSE(Fundo(0).isValid() && Fundo(0) == QColor(Qt::red));
}

TEST_F(EnvioMalaDireta, SemAssuntoASaudacaoViraOAssunto)
{
    Sink sink;
    Empresa("CLCONTATORESTRITO = 'N'");
    Prepara(sink.Porta(), "");
    Envia();
    ASSERT_EQ(sink.Mensagens().size(), 2);
    const QJsonObject ana = LeMensagem(sink.Mensagens()[0]);
    EXPECT_EQ(ana["subject"].toString(), "A/C Ana Lima");
    EXPECT_EQ(Linhas(TextoDaParte(ana, "text/plain")), (QStringList{"Prezado(a)", "Linha variável", "", "Linha fixa"}));
    EXPECT_EQ(Conta("CADCOM"), 0) << "the contact history only under CLCONTATORESTRITO \"A\"";
}

TEST_F(EnvioMalaDireta, ServidorParadoRegistraNaoEnviado)
{
    int porta = 0;
    {
        Sink parado;
        porta = parado.Porta();
    }
    Prepara(porta);
    Envia();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rTotal de emails enviados: 0");
    EXPECT_EQ(Historico(), (QStringList{"00001 N 1", "00002 N 2"}));
    EXPECT_EQ(Linhas(W<QPlainTextEdit>("meHistorico")->toPlainText()).mid(1),
              (QStringList{"00001 - ana@cliente.test  (NÃO ENVIADO)", "00002 - bruno@cliente.test  (NÃO ENVIADO)"}));
    EXPECT_EQ(Fundo(0), QColor(Qt::red));
    EXPECT_EQ(Fundo(1), QColor(Qt::red));
    EXPECT_NE(Fundo(2), QColor(Qt::red)) << "the row without an address was never tried";
    EXPECT_TRUE(W<QPlainTextEdit>("meLog")->toPlainText().contains("Exceção em "));
    EXPECT_EQ(Conta("CADCOM"), 0);
}

TEST_F(EnvioMalaDireta, CompatibilidadeVaiPelaRotinaDaBibliotecaComACopia)
{
    Sink sink;
    Prepara(sink.Porta());
    W<QCheckBox>("CkUtilizarModoCompatibilidade")->setChecked(true);
    Envia();
    ASSERT_EQ(sink.Mensagens().size(), 2);
    for (const QString& m : sink.Mensagens())
        EXPECT_TRUE(m.contains("<copia@empresa.com.br>")) << m.left(300).toStdString();
}

TEST_F(EnvioMalaDireta, SemPesquisaOuSemEmailDaEmpresaNadaSai)
{
    Sink sink;
    GravaConta("CfgEmail.ini", sink.Porta());
    pacotes::ShowJanela("Out", "fmEmailAutomatico");
    Envia();
    EXPECT_EQ(tela->LastMessage(), "A Pesquisa não retornou nenhum Dado.");
    Empresa("EMAIL = ''");
    Prepara(sink.Porta());
    Envia();
    EXPECT_EQ(tela->LastMessage(), "Email da empresa não cadastrado. Use Outros > Dados da Empresa para cadastrar.");
    EXPECT_TRUE(sink.Mensagens().isEmpty());
    EXPECT_TRUE(Historico().isEmpty());
    EXPECT_TRUE(W<QAbstractButton>("btEnviar")->isEnabled());
}

// A failed attempt waits before the next, twice as long each time, until the timer gives the row up; the row
// given up is recorded as not sent.
TEST_F(EnvioMalaDireta, ReenvioAutomaticoEsperaEDesiste)
{
    int porta = 0;
    {
        Sink parado;
        porta = parado.Porta();
    }
    TfmEmailAutomatico& f = Prepara(porta);
    W<QLineEdit>("edCodIni")->setText("'00001'");
    W<QAbstractButton>("btPesquisar")->click();
    W<QCheckBox>("ckReenvioAuto")->setChecked(true);
    f.tmReenvio.setInterval(400);
    f.iEsperaReenvio = 50;
    bGravaLog = true;
    Envia();
    const int tentativas = int(W<QPlainTextEdit>("meLog")->toPlainText().count("Exceção em "));
    EXPECT_GE(tentativas, 1);
    EXPECT_LE(tentativas, 4);
    EXPECT_EQ(Historico(), QStringList{"00001 N 1"});
    EXPECT_TRUE(W<QPlainTextEdit>("meHistorico")->toPlainText().contains("00001 - ana@cliente.test  (NÃO ENVIADO)"));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rTotal de emails enviados: 0");
    EXPECT_FALSE(f.tmReenvio.isActive());
    const QString rastro = QString::fromUtf8(LeArquivo(ArquivoLogAtual()));
    EXPECT_TRUE(rastro.contains("[TfmEmailAutomatico.tmReenvioTimer]")) << ArquivoLogAtual().toStdString();
}

TEST_F(EnvioMalaDireta, BotoesDesligadosDuranteORodadaEEscEncerraAPassada)
{
    int porta = 0;
    {
        Sink parado;
        porta = parado.Porta();
    }
    TfmEmailAutomatico& f = Prepara(porta);
    W<QLineEdit>("edCodIni")->setText("'00001','00002'");
    W<QAbstractButton>("btPesquisar")->click();
    W<QSpinBox>("EdTempoEntreDisparo")->setValue(1);
    QStringList ligados;
    QTimer::singleShot(300, &f, [&] {
        for (const char* b : {"btEnviar", "btPesquisar", "btNovo", "btSair"})
            ligados << QString("%1=%2").arg(b).arg(W<QAbstractButton>(b)->isEnabled());
        W<QCheckBox>("ckReenvioAuto")->setChecked(true);   // a second pass follows the first
    });
    // Esc once the second pass has begun
    QTimer vigia;
    vigia.setInterval(50);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (f.cdsHistorico.RecordCount() < 3)
            return;
        vigia.stop();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(W<QWidget>("dbgdPesquisa"), &esc);
    });
    vigia.start();
    Envia();
    EXPECT_EQ(ligados, (QStringList{"btEnviar=0", "btPesquisar=0", "btNovo=0", "btSair=1"}));
    EXPECT_TRUE(tela->MessageTexts().contains("Aviso: operação abortada pelo Usuário."));
    EXPECT_FALSE(W<QCheckBox>("ckReenvioAuto")->isChecked());
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rTotal de emails enviados: 0");
    EXPECT_EQ(Historico(), (QStringList{"00001 N 1", "00002 N 2", "00001 N 1", "00002 N 2"})) << "two passes";
    EXPECT_TRUE(W<QAbstractButton>("btEnviar")->isEnabled());
}

// Closing during a run stops it after the message being sent, then the window closes.
TEST_F(EnvioMalaDireta, FecharDuranteORodadaEsperaAMensagem)
{
    Sink sink;
    TfmEmailAutomatico& f = Prepara(sink.Porta());
    W<QSpinBox>("EdTempoEntreDisparo")->setValue(5);
    QTimer::singleShot(300, &f, [&] { f.Close(); });
    Envia();
    EXPECT_EQ(sink.Mensagens().size(), 1);
    Processa();
    EXPECT_EQ(fmEmailAutomatico, nullptr) << "closed once the run stopped";
}

TEST_F(EnvioMalaDireta, MemosGuardadosEntreAberturas)
{
    GravaConta("CfgEmail.ini", 2525);
    pacotes::ShowJanela("Out", "fmEmailAutomatico");
    W<QPlainTextEdit>("meHistorico")->setPlainText("[linha antiga]\n00009 - x@y.test");
    W<QPlainTextEdit>("meMensagem")->setPlainText("Mensagem fixa guardada");
    W<QLineEdit>("edCfgPapelCarta")->setText("/papel/carta.html");
    fmEmailAutomatico->Close();
    Processa();
    EXPECT_EQ(fmEmailAutomatico, nullptr);
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "HistEmail.ini"), (QStringList{"[linha antiga]", "00009 - x@y.test"}));
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "CfgEmail.ini").value(18), "/papel/carta.html");
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "CfgEmail.ini").value(24), "N");
    pacotes::ShowJanela("Out", "fmEmailAutomatico");
    EXPECT_EQ(W<QPlainTextEdit>("meHistorico")->toPlainText(), "[linha antiga]\n00009 - x@y.test");
    EXPECT_EQ(W<QPlainTextEdit>("meMensagem")->toPlainText(), "Mensagem fixa guardada");
    EXPECT_EQ(W<QLineEdit>("edCfgPapelCarta")->text(), "/papel/carta.html");
}

// Without "A/C Contato" there is no salutation; "MSG Fixa Cab." puts the fixed message first, the two joined by
// a carriage return, after the (here empty) "Mensagem A/C" line; the row without an address is neither sent nor
// recorded.
TEST_F(EnvioMalaDireta, SemAtencaoAMensagemFixaNoCabecalho)
{
    Sink sink;
    Prepara(sink.Porta());
    W<QCheckBox>("ckContato")->setChecked(false);
    W<QCheckBox>("ckMensagemFixaCabecalho")->setChecked(true);
    W<QLineEdit>("edMsgAC")->clear();
    Envia();
    ASSERT_EQ(sink.Mensagens().size(), 2);
    const QJsonObject ana = LeMensagem(sink.Mensagens()[0]);
    EXPECT_EQ(ana["subject"].toString(), "Novidades");
    EXPECT_EQ(Linhas(TextoDaParte(ana, "text/plain")), (QStringList{"", "Linha fixa", "", "Linha variável"}));
    EXPECT_EQ(Historico(), (QStringList{"00001 S 1", "00002 S 2"}));
}

} // namespace
