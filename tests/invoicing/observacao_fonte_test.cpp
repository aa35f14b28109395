// The observation dialog keeps the font chosen with F7 in the program folder's settings file (not on the
// picker's path, nor when the run writes no files), and an ordinary user of customer 10 only reads the text the
// product search opened.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "partners/uObs.h"
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Replaces the dialog's static font picker with one that answers a fixed bold Liberation Mono, so
// F7 can be tested with no picker window to answer. Dialogo runs the whole life of a dialog, and a
// second call shows what the first one left in the settings file. Two tests then check cases where
// nothing is saved, and the last leaves the font aside and checks who may only read the text.
class ObservacaoFonte : public BancoDocumentos {
public:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        // A fatal assertion in the base leaves only the base's own SetUp, so this one has to ask
        // before going on.
        if (HasFatalFailure())
            return;
        anterior = TfmObservacao::EscolheFonte;
        TfmObservacao::EscolheFonte = [](const QFont&, const QColor& cor, QWidget*) {
            QFont f("Liberation Mono");
            f.setPointSize(14);
            f.setBold(true);
            return std::optional<TfmObservacao::FonteEscolhida>(TfmObservacao::FonteEscolhida{f, cor});
        };
    }
    void TearDown() override
    {
        // The picker is static and the flag is global, so both outlive the test and would change
        // the ones that follow.
        TfmObservacao::EscolheFonte = anterior;
        bNaoGravarArquivo = false;
        BancoDocumentos::TearDown();
    }
    // A dialog shown and closed, F7 pressed in between when asked; answers the font it showed.
    QFont Dialogo(bool f7)
    {
        TfmObservacao d;
        d.ModoTexto("ABC");
        d.show();
        QApplication::processEvents();
        if (f7) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
            QApplication::sendEvent(d.findChild<QPlainTextEdit*>("meObservacao"), &e);
        }
        const QFont f = d.Fonte();
        d.Close();
        return f;
    }
    decltype(TfmObservacao::EscolheFonte) anterior;
};

TEST_F(ObservacaoFonte, F7MudaAsDuasEGuardaParaAProxima)
{
    const QFont escolhida = Dialogo(true);
    EXPECT_EQ(escolhida.family(), "Liberation Mono");
    EXPECT_EQ(escolhida.pointSize(), 14);
    EXPECT_TRUE(escolhida.bold());
    EXPECT_TRUE(QFile::exists(sCaminhoSistema + "ConfigFontObs.ini"));
    // This is a new dialog with no F7 pressed, so it can show the chosen font only by having read
    // it back.
    const QFont depois = Dialogo(false);
    EXPECT_EQ(depois.family(), "Liberation Mono");
    EXPECT_TRUE(depois.bold());
}

TEST_F(ObservacaoFonte, SemGravarArquivosNadaFica)
{
    bNaoGravarArquivo = true;
    Dialogo(true);
    EXPECT_FALSE(QFile::exists(sCaminhoSistema + "ConfigFontObs.ini"));
    EXPECT_NE(Dialogo(false).family(), "Liberation Mono");
}

TEST_F(ObservacaoFonte, PeloSelecionaObservacaoAFonteNaoEGuardada)
{
    // Queued before SelecionaObservacao, which blocks in its modal loop. The steps run inside that
    // loop, and closing the window there is what lets the call return.
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QApplication::sendEvent(d, &e);
        d->close();
    });
    QString texto = "ABC";
    EXPECT_TRUE(SelecionaObservacao(texto));
    EXPECT_EQ(texto, "ABC");
    EXPECT_FALSE(QFile::exists(sCaminhoSistema + "ConfigFontObs.ini"));
}

TEST_F(ObservacaoFonte, ClienteDezLeituraParaUsuarioComumVindoDaPesquisaDeProdutos)
{
    struct Caso { const char* especifico; const char* usuario; bool leitura; };
    // Only the first case meets both conditions. SYSDBA shows that the user matters, and customer
    // 9 that the customer does.
    for (const Caso c : {Caso{"10", "JOAO", true}, Caso{"10", "SYSDBA", false}, Caso{"9", "JOAO", false}}) {
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
        QDialog pesquisa;
        pesquisa.setObjectName("fmPesquisaProdutos");
        pesquisa.show();
        // The dialog records the window that is active when it is constructed, so the search must
        // already be active by then.
        pesquisa.activateWindow();
        QApplication::setActiveWindow(&pesquisa);
        QApplication::processEvents();
        const QString anterior = IbUserName;
        // The global user name is changed only while the dialog is constructed. It is back before
        // the checks, which therefore read what the constructor settled.
        IbUserName = c.usuario;
        TfmObservacao d;
        IbUserName = anterior;
        EXPECT_EQ(d.JanelaAtiva(), "fmPesquisaProdutos");
        EXPECT_EQ(d.SomenteLeitura(), c.leitura) << c.especifico << " " << c.usuario;
    }
}

} // namespace
