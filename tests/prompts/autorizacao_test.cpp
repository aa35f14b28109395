// The prompt dialog on the screen: each single-value prompt takes a good value, refuses a bad one with its
// message, and cancels leaving its arguments alone; Esc only where it cancels; the maintenance keys.
#include "support/ApoioBusca.h"
#include "platform/os/os.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "prompts/uPergunta.h"
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QCoreApplication>
#include <utility>
#include <functional>
#include <string>
#include <QDate>
#include <QIODevice>
#include <QLineEdit>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

using teste::Clica;
using teste::Digita;
using teste::Filho;
using teste::Roteiro;

// The text of a notice (the module's box or the standard one) and its OK pressed.
QString FechaAviso(QWidget* w)
{
    // The text stays empty when the window is neither a QMessageBox nor holds a lblInfo label, so
    // an unexpected window fails the caller's comparison instead of stopping the run.
    QString texto;
    if (auto* m = qobject_cast<QMessageBox*>(w))
        texto = m->text();
    else if (auto* l = w->findChild<QLabel*>("lblInfo"))
        texto = l->text();
    // The text is copied out before this click, because the window may be gone once OK has ended
    // it.
    Clica(w, "OK");
    return texto;
}

// The prompts read their settings from process-wide variables, so the fixture puts these in a
// known state before each test and switches them off again afterwards. A test may therefore turn
// on the log or the silent mode and leave it on.
class Autorizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // QTemporaryDir::path() ends without a slash, so one is added for the system path, while
        // the settings folder takes the bare path.
        sCaminhoSistema = pasta.path() + "/";
        os::SetSettingsFolder(pasta.path());
        bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
        // A common user is the default. The Ctrl+L check depends on it and changes to SYSDBA
        // halfway through.
        IbUserName = "MARIA";
    }
    void TearDown() override
    {
        bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
        IbUserName.clear();
        // A prompt that ended without clearing the global form pointer fails here, in the test
        // that opened it, rather than upsetting a later one.
        EXPECT_EQ(fmAutorizacao, nullptr);
    }
    QTemporaryDir pasta;
};

TEST_F(Autorizacao, SenhaNaoEcoaNaoVaiAoTraceECancelarNaoMexe)
{
    // The trace must be on before the prompt opens. Otherwise there would be no file to read, and
    // the absence of the password would prove nothing.
    bGravaLog = true;
    QString mostrado;
    Roteiro r;
    // Steps are queued before the prompt is called, since SelecionaSenha returns only when its
    // dialog is done. Each step receives the window it has to act on, and the locals captured by
    // reference carry what it saw back to the checks below.
    r.Depois([&](QWidget* d) {
        auto* edit = Filho<ui::MaskEdit>(d, "mdSenhaUsuario");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(Filho(d, "edValor")->isVisible());
        EXPECT_EQ(Filho<QLabel>(d, "laAviso")->text(), QString::fromUtf8("Informe a senha de liberação"));
        Digita(edit, "segredo");
        // displayText() is what the edit paints under its echo mode, whereas text() would return
        // the real password in any mode.
        mostrado = edit->displayText();
        Clica(d, "OK");
    });
    QString senha;
    EXPECT_TRUE(SelecionaSenha("Liberação", QString::fromUtf8("Informe a senha de liberação"), senha));
    EXPECT_EQ(senha, "segredo");
    EXPECT_FALSE(mostrado.contains("segredo"));
    QFile trace(ArquivoLogAtual());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(trace.readAll());
    // This line shows that the trace really recorded the prompt. Without it, an empty file would
    // satisfy the next check.
    EXPECT_TRUE(texto.contains("[SelecionaSenha]"));
    EXPECT_FALSE(texto.contains("segredo")) << "the typed password is never traced";

    r.Depois([](QWidget* d) {
        Digita(Filho(d, "mdSenhaUsuario"), "outra");
        Clica(d, "Cancelar");
    });
    // senha still holds "segredo" from the accepted call, so the "outra" typed before Cancelar
    // must not reach it.
    EXPECT_FALSE(SelecionaSenha("Liberação", "Senha", senha));
    EXPECT_EQ(senha, "segredo");
}

TEST_F(Autorizacao, SenhaDestacadaEEscNoLayoutSimplesNaoFecha)
{
    bool aberta = false;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        EXPECT_EQ(d->size(), QSize(480, 150));
        EXPECT_EQ(Filho<QLabel>(d, "laSenhaUsuario")->text(), "Gerente");
        auto* edit = Filho(d, "mdSenhaUsuario");
        teste::Tecla(edit, Qt::Key_Escape);
        // Visibility is sampled straight after Esc and checked once the prompt has returned. The
        // typing and Return that follow show that the dialog still accepts input after the ignored
        // key.
        aberta = d->isVisible();
        Digita(edit, "1234");
        teste::Tecla(edit, Qt::Key_Return);   // the default button
    });
    QString senha;
    EXPECT_TRUE(SelecionaSenhaDestacado("Gerente", "Senha do gerente", senha));
    EXPECT_TRUE(aberta);
    EXPECT_EQ(senha, "1234");
}

// One row of the table behind the numeric prompts. The function member hides their different
// signatures, so a single test body can fill, refuse, accept and cancel each of them.
struct CasoNumero {
    const char* nome;
    // Returns the prompt's own result and writes the number through the first argument. The four
    // rows leave the int untouched.
    std::function<bool(double&, int&)> pergunta;
    double inicial;
    const char* mostrado;     // the edit's value when the dialog opens ("" = empty)
    const char* digitado;
    double esperado;
};
// Deriving from Autorizacao gives every row the same clean settings and the same check for a
// leftover form as the plain tests.
class Numeros : public Autorizacao, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(Numeros, PreencheAceitaERecusaOQueNaoENumero)
{
    const CasoNumero& c = GetParam();
    QString mostrado;
    Roteiro r;
    r.Depois([&](QWidget* d) {
            auto* edit = Filho<ui::NumberEdit>(d, "edValor");
            // An edit without a value gives a null QString, which compares equal to the "" in the
            // table. QString::number writes a decimal point whatever the locale, hence "3.25" here
            // although the typed texts use a comma.
            mostrado = edit->Value() ? QString::number(*edit->Value()) : QString();
            EXPECT_EQ(Filho<QLabel>(d, "laSenhaUsuario")->text(), "Valor");
            // setText puts the letters in directly instead of sending keys, so the check made on
            // OK is what has to refuse them.
            edit->setText("abc");
            Clica(d, "OK");
            // The second attempt waits for a later turn of the event loop, after this step has
            // returned. Passing d as the context drops the call if the dialog is destroyed first.
            QTimer::singleShot(0, d, [d, edit, &c] {
                EXPECT_TRUE(d->isVisible()) << "a bad value keeps the dialog open";
                // The refused "abc" is still in the edit and must go first, so that the typed
                // number stands alone.
                edit->clear();
                Digita(edit, c.digitado);
                Clica(d, "OK");
            });
        })
        .Depois([](QWidget* aviso) { EXPECT_EQ(FechaAviso(aviso), QString::fromUtf8("Valor inválido.")); });
    double valor = c.inicial;
    int tipo = 0;
    EXPECT_TRUE(c.pergunta(valor, tipo));
    EXPECT_EQ(mostrado, QString::fromUtf8(c.mostrado));
    EXPECT_DOUBLE_EQ(valor, c.esperado);

    r.Depois([](QWidget* d) { Clica(d, "Cancelar"); });
    double antes = valor;
    EXPECT_FALSE(c.pergunta(valor, tipo));
    // Compared exactly, unlike the accepted value above: a cancelled prompt must leave the number
    // as it was, without even a rounding difference.
    EXPECT_EQ(valor, antes);
}

// The last argument turns nome into the suffix of the test name, so each nome must be unique and
// made of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Prompts, Numeros,
    ::testing::Values(
        CasoNumero{"zero_mostra_vazio", [](double& v, int&) { return SelecionaValorNumerico("Desconto", "Informe", v); },
                   0, "", "12,5", 12.5},
        CasoNumero{"positivo_mostrado", [](double& v, int&) { return SelecionaValorNumerico("Desconto", "Informe", v); },
                   3.25, "3.25", "7", 7},
        CasoNumero{"qualquer_mostra_negativo",
                   [](double& v, int&) { return SelecionaValorNumericoQualquer("Ajuste", "Informe", v); }, -2, "-2",
                   "-1,5", -1.5},
        CasoNumero{"inteiro_corta", [](double& v, int&) {
                       // The integer prompt takes an int&, so the double is converted on the way
                       // in and copied back afterwards, even on cancel. The unchanged-value check
                       // after Cancelar works because 7 survives the round trip from double to int
                       // and back.
                       int i = int(v);
                       const bool ok = SelecionaValorInteiro("Quantidade", "Informe", i);
                       v = i;
                       return ok;
                   },
                   0, "", "7", 7}),
    [](const auto& i) { return std::string(i.param.nome); });

// Any value shows as typed: decimals only when the value has them (-5 reads "-5", not "-5,000000").
TEST_F(Autorizacao, ValorQualquerMostraDecimaisSoQuandoExistem)
{
    // Zero reads "0" here, while SelecionaValorNumerico opens with an empty edit for the same
    // value. The two prompts differ on purpose in these expectations, so a shared change to the
    // filling code has to keep both.
    for (const auto& [valor, texto] : {std::pair{-5.0, "-5"}, std::pair{-5.25, "-5,25"}, std::pair{0.0, "0"}}) {
        QString editado, mostrado;
        Roteiro r;
        r.Depois([&](QWidget* d) {
            auto* edit = Filho<ui::NumberEdit>(d, "edValor");
            edit->setFocus();
            // The event loop runs after each focus change, so any reformatting tied to gaining or
            // losing focus has happened before the text is read.
            QCoreApplication::processEvents();
            editado = edit->text();
            edit->clearFocus();
            QCoreApplication::processEvents();
            mostrado = edit->text();
            Clica(d, "Cancelar");
        });
        double v = valor;
        EXPECT_FALSE(SelecionaValorNumericoQualquer("Ajuste", "Informe", v));
        EXPECT_EQ(editado, QString::fromUtf8(texto)) << valor;
        EXPECT_EQ(mostrado, QString::fromUtf8(texto)) << valor;
    }
}

TEST_F(Autorizacao, ValorComTipoDevolveOTipoEscolhido)
{
    Roteiro r;
    r.Depois([](QWidget* d) {
        EXPECT_TRUE(Filho(d, "rgTipo")->isVisible());
        const auto itens = Filho(d, "rgTipo")->findChildren<QRadioButton*>();
        // This must be an ASSERT, because the lines below index the list at 0 and 1.
        ASSERT_EQ(itens.size(), 2);
        EXPECT_TRUE(itens[0]->isChecked()) << "\"%\" until a value is given";
        Digita(Filho(d, "edValor"), "15");
        itens[1]->click();
        Clica(d, "OK");
    });
    double valor = 0;
    // Starts at 0, the position of the button checked on opening, so a result of 1 can only come
    // from the click on the second button.
    int tipo = 0;
    EXPECT_TRUE(SelecionaValorNumericoComTipo("Desconto", "Valor ou percentual", valor, tipo));
    EXPECT_DOUBLE_EQ(valor, 15);
    EXPECT_EQ(tipo, 1) << "R$";
}

TEST_F(Autorizacao, DataAceitaPreencheERecusaComAMensagem)
{
    // Collects, in order, the text of the first dialog, the text of the second and the refusal
    // message, which are compared together further down.
    QStringList mostrados;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        auto* edit = Filho<ui::MaskEdit>(d, "mdData");
        mostrados << edit->Text();
        EXPECT_EQ(Filho<QLabel>(d, "laSenhaUsuario")->text(), "Data");
        EXPECT_EQ(d->focusWidget(), edit);
        // The edit opens filled with 15/03/25, so it is emptied before typing. Only digits are
        // typed, as the slashes belong to the mask: 311224 becomes 31/12/24 and is read as the
        // year 2024.
        edit->SetText({});
        Digita(edit, "311224");
        Clica(d, "OK");
    });
    QDate data(2025, 3, 15);
    EXPECT_TRUE(SelecionaData("Vencimento", "Informe a data", data));
    EXPECT_EQ(data, QDate(2024, 12, 31));

    r.Depois([&](QWidget* d) {
         auto* edit = Filho<ui::MaskEdit>(d, "mdData");
         mostrados << edit->Text();
         // 31 February has the right shape but does not exist; February 2024 ends on the 29th. The
         // mask lets it through and the date check has to catch it.
         Digita(edit, "310224");
         Clica(d, "OK");
     }).Depois([&](QWidget* aviso) { mostrados << FechaAviso(aviso); });
    // 1 January 1900 plays the part of "no date": the dialog opens with the blank mask, so nothing
    // needs clearing before typing.
    data = QDate(1900, 1, 1);
    EXPECT_THROW(SelecionaData("Vencimento", "Informe a data", data), db::EAbort) << "MostraErro ends the action";
    EXPECT_EQ(data, QDate(1900, 1, 1));
    EXPECT_EQ(mostrados, (QStringList{"15/03/25", "  /  /  ", QString::fromUtf8("Data informada inválida.")}));

    // With messages off, the refusal shows no notice, so a single step is queued. A second one
    // would wait for a window that does not come.
    bDesligarMensagens = true;
    r.Depois([](QWidget* d) {
        Digita(Filho(d, "mdData"), "999999");
        Clica(d, "OK");
    });
    EXPECT_FALSE(SelecionaData("Vencimento", "Informe a data", data)) << "messages off: false, no abort";
}

TEST_F(Autorizacao, HoraPlacaEMascara)
{
    Roteiro r;
    // Three steps serve two calls: the first answers the accepted hour, the other two the refused
    // hour and its notice.
    r.Depois([](QWidget* d) {
         auto* edit = Filho<ui::MaskEdit>(d, "mdData");
         edit->SetText({});
         // The typed digits are hours, minutes and seconds. 103000 gives 10:30:00, equal to
         // QTime(10, 30), whose seconds default to 0.
         Digita(edit, "103000");
         Clica(d, "OK");
     })
        .Depois([](QWidget* d) {
            auto* edit = Filho<ui::MaskEdit>(d, "mdData");
            edit->SetText({});
            Digita(edit, "250000");
            Clica(d, "OK");
        })
        .Depois([](QWidget* aviso) { EXPECT_EQ(FechaAviso(aviso), QString::fromUtf8("Hora Inválida")); });
    QTime hora(8, 0);
    EXPECT_TRUE(SelecionaHora("Hora", "Informe a hora", hora));
    EXPECT_EQ(hora, QTime(10, 30));
    // Hour 25 is refused with a notice and then an abort, so hora must keep the 10:30 of the first
    // call.
    EXPECT_THROW(SelecionaHora("Hora", "Informe a hora", hora), db::EAbort);
    EXPECT_EQ(hora, QTime(10, 30));

    r.Depois([](QWidget* d) {
         EXPECT_EQ(Filho<QLabel>(d, "laSenhaUsuario")->text(), "Placa");
         Digita(Filho(d, "mdData"), "AB");
         Clica(d, "OK");
         // Unlike the date and hour prompts, an incomplete plate keeps its dialog open. The retry
         // is therefore made on the same window, from a timer, instead of in a further step.
         QTimer::singleShot(0, d, [d] {
             Filho<ui::MaskEdit>(d, "mdData")->SetText({});
             Digita(Filho(d, "mdData"), "ABC1234");
             Clica(d, "OK");
         });
     }).Depois([](QWidget* aviso) { EXPECT_EQ(FechaAviso(aviso), QString::fromUtf8("Valor inválido.")); });
    QString placa;
    EXPECT_TRUE(SelecionaPlaca("Veículo", "Informe a placa", placa));
    // The dash comes from the mask and is part of the returned value, in contrast to the mask
    // below.
    EXPECT_EQ(placa, "ABC-1234");

    r.Depois([](QWidget* d) {
        auto* edit = Filho<ui::MaskEdit>(d, "mdData");
        EXPECT_EQ(edit->x(), 120);
        EXPECT_EQ(edit->EditText(), "12.345");
        Clica(d, "Cancelar");
    });
    // The 0 in the middle field of the mask means that literals are not stored. The edit shows
    // 12.345 while the argument goes in, and stays, as 12345.
    QString codigo = "12345";
    EXPECT_FALSE(SelecionaMascara("Código", "Informe", "99.999;0;_", codigo));
    EXPECT_EQ(codigo, "12345");
}

TEST_F(Autorizacao, UmTextoConfirmaAoSairDoCampoEscECancelarCancelam)
{
    Roteiro r;
    r.Depois([](QWidget* d) {
        EXPECT_EQ(d->size(), QSize(273, 110));
        EXPECT_FALSE(Filho(d, "EdCampo2")->isVisible());
        auto* edit = Filho<QLineEdit>(d, "EdCampo1");
        EXPECT_EQ(edit->text(), "antigo");
        edit->clear();
        Digita(edit, "novo");
        // No OK is pressed in this step: leaving the field with Tab is itself what confirms the
        // dialog.
        teste::Tecla(edit, Qt::Key_Tab);
    });
    QString valor = "antigo";
    EXPECT_TRUE(Seleciona1Texto("Observação", "Texto:", valor));
    EXPECT_EQ(valor, "novo");

    r.Depois([](QWidget* d) {
         Digita(Filho(d, "EdCampo1"), "x");
         teste::Tecla(Filho(d, "EdCampo1"), Qt::Key_Escape);
     }).Depois([](QWidget* d) {
        Digita(Filho(d, "EdCampo1"), "y");
        // Mouse events are sent to the button because pressing it may take the focus from the
        // edit, and leaving the edit is what confirms elsewhere. Cancelar has to win over that.
        QTest::mouseClick(Filho(d, "BtCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(Seleciona1Texto("Observação", "Texto:", valor)) << "Esc in the edit presses Cancelar";
    EXPECT_FALSE(Seleciona1Texto("Observação", "Texto:", valor)) << "leaving the edit for Cancelar does not confirm";
    EXPECT_EQ(valor, "novo");
}

// A question longer than the dialog ("Qual o motivo da alteração do campo ...?" of the company editor, asked
// through the interaction service) widens the dialog: the question reads whole and its box keeps its width
// inside the dialog; a short one keeps the form's size.
TEST_F(Autorizacao, PerguntaLongaAlargaODialogoParaElaESuaCaixa)
{
    const QString longa = QString::fromUtf8("Qual o motivo da alteração do campo Permitir Alteração de Usuário Comum "
                                            "em Cadastros do Tipo Listagem?");
    const QStringList perguntas{QString::fromUtf8("Qual o motivo da alteração do campo Telefone?"), longa};
    for (const QString& pergunta : perguntas) {
        Roteiro r;
        QStringList cortadas;
        int caixa = 0, direita = 0, largura = 0;
        r.Depois([&](QWidget* d) {
            // The measurements are taken while the dialog is on screen and kept in locals, as the
            // window is no longer available when the checks run.
            cortadas = ui::ClippedCaptions(d);
            auto* edit = Filho<QLineEdit>(d, "EdCampo1");
            caixa = edit->width();
            // mapTo gives the right edge of the box in dialog coordinates, which stays correct
            // even if the edit sits inside another container.
            direita = edit->mapTo(d, QPoint(edit->width(), 0)).x();
            largura = d->width();
            Digita(edit, "telefone novo da empresa");
            Clica(d, "OK");
        });
        const auto resposta = ui::interaction().PromptText(QString::fromUtf8("Alteração nos dados da empresa"), pergunta);
        ASSERT_TRUE(resposta.has_value()) << pergunta.toStdString();
        EXPECT_EQ(*resposta, "telefone novo da empresa");
        EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join("\n").toStdString();
        EXPECT_EQ(caixa, 164) << pergunta.toStdString();
        // At least 6 pixels must remain to the right of the box; in a dialog 273 wide the edge may
        // reach 267 at most.
        EXPECT_LE(direita, largura - 6) << pergunta.toStdString();
        if (pergunta == longa) {
            EXPECT_GT(largura, 273);
        }
    }
}

TEST_F(Autorizacao, DoisETresTextosCadaValorNoSeuCampo)
{
    Roteiro r;
    r.Depois([](QWidget* d) {
         EXPECT_EQ(Filho<QLineEdit>(d, "EdCampo1")->text(), "um");
         EXPECT_EQ(Filho<QLineEdit>(d, "EdCampo2")->text(), "");
         EXPECT_EQ(Filho<QLabel>(d, "LbCampo2")->text(), "Segundo");
         Digita(Filho(d, "EdCampo2"), "dois");
         // Return in the last field accepts the dialog, so this step needs no click on OK.
         teste::Tecla(Filho(d, "EdCampo2"), Qt::Key_Return);
     })
        .Depois([](QWidget* d) {
            EXPECT_EQ(d->size(), QSize(313, 160));
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(Filho<QLineEdit>(d, QString("ed3Campo%1").arg(i))->text(), QString("v%1").arg(i));
            // Only the third field changes. With three different starting values, a mix-up in
            // reading or writing the fields would show in the final list.
            Filho<QLineEdit>(d, "ed3Campo3")->setText("w3");
            Clica(d, "OK");
        });
    // The second value is two blanks, and the dialog is expected to show it as an empty field.
    QString a = "um", b = "  ";
    EXPECT_TRUE(Seleciona2Texto("Dados", "Primeiro", "Segundo", a, b));
    EXPECT_EQ(b, "dois");
    QString x = "v1", y = "v2", z = "v3";
    EXPECT_TRUE(Seleciona3Texto("Dados", "A", "B", "C", x, y, z));
    EXPECT_EQ(QStringList({x, y, z}), QStringList({"v1", "v2", "w3"}));
}

TEST_F(Autorizacao, DoisInteirosVoltaComOQueFoiDigitadoAteSeremNumeros)
{
    QString reaberto;
    Roteiro r;
    r.Depois([](QWidget* d) {
         // The fields open with 0 although the arguments hold 1 and 2: this prompt does not show
         // the values it is given.
         EXPECT_EQ(Filho<QLineEdit>(d, "EdCampo1")->text(), "0");
         Filho<QLineEdit>(d, "EdCampo1")->setText("x");
         Clica(d, "OK");
     })
        .Depois([&](QWidget* d) {
            reaberto = Filho<QLineEdit>(d, "EdCampo1")->text();
            Filho<QLineEdit>(d, "EdCampo1")->setText("5");
            Filho<QLineEdit>(d, "EdCampo2")->setText("6");
            Clica(d, "OK");
        })
        .Depois([](QWidget* d) { Clica(d, "Cancelar"); });
    int a = 1, b = 2;
    EXPECT_TRUE(Seleciona2Inteiros("Faixa", "De", "Até", a, b));
    EXPECT_EQ(reaberto, "x") << "shown again as typed, without a message";
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    // This prompt departs from the others, since cancelling overwrites the 5 and 6 just accepted.
    // A caller has to look at the returned bool, as 0 is also a number that can be typed.
    EXPECT_FALSE(Seleciona2Inteiros("Faixa", "De", "Até", a, b));
    EXPECT_EQ(a, 0) << "cancelled: both 0";
    EXPECT_EQ(b, 0);
}

TEST_F(Autorizacao, LoginEmMaiusculasEEscCancela)
{
    Roteiro r;
    r.Depois([](QWidget* d) {
         Digita(Filho(d, "EdLoginUser"), "maria");
         auto* senha = Filho<QLineEdit>(d, "EdLoginSenha");
         EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
         Digita(senha, "abc");
         Clica(d, "OK");
     }).Depois([](QWidget* d) {
        // Focus goes to the password first, so that Esc is tested from inside an edit and not from
        // the dialog itself.
        teste::Foca(Filho(d, "EdLoginSenha"));
        teste::Tecla(Filho(d, "EdLoginSenha"), Qt::Key_Escape);
    });
    QString usuario, senha;
    EXPECT_TRUE(SelecionaLogin("Liberação", usuario, senha));
    // The user name typed in small letters comes back in capitals, while the password keeps its
    // case.
    EXPECT_EQ(usuario, "MARIA");
    EXPECT_EQ(senha, "abc");
    EXPECT_FALSE(SelecionaLogin("Liberação", usuario, senha));
}

TEST_F(Autorizacao, PeriodoSemCancelarERecusaFimAntesDoInicio)
{
    Roteiro r;
    r.Depois([](QWidget* d) {
         EXPECT_FALSE(Filho(d, "BtCancel")->isVisible());
         EXPECT_EQ(Filho<QGroupBox>(d, "GbPeriodo")->title(), "Emissão");
         auto* ini = Filho<ui::DateEdit>(d, "DeDataIni");
         EXPECT_EQ(ini->Date(), QDate(2025, 1, 1));
         // The start, 1 February, now falls one day after the end, 31 January, which is the
         // smallest step that must be refused.
         ini->SetDate(QDate(2025, 2, 1));
         Filho<ui::DateEdit>(d, "DeDataFim")->SetDate(QDate(2025, 1, 31));
         Clica(d, "OK");
     })
        .Depois([](QWidget* aviso) { EXPECT_EQ(FechaAviso(aviso), "Data inicial maior que a data final."); })
        .Depois([](QWidget* d) {
            // Only the end is corrected. The start has to survive the refusal as 1 February, or
            // the check on ini after the call fails.
            Filho<ui::DateEdit>(d, "DeDataFim")->SetDate(QDate(2025, 2, 28));
            Clica(d, "OK");
        });
    QDate ini(2025, 1, 1), fim(2025, 1, 31);
    EXPECT_TRUE(SelecionaPeriodo("Emissão", ini, fim));
    EXPECT_EQ(ini, QDate(2025, 2, 1));
    EXPECT_EQ(fim, QDate(2025, 2, 28));
}

TEST_F(Autorizacao, CtrlEAlternaOLogDeSQLECtrlLSoParaUsuarioMestre)
{
    siblings::Recorder irmaos;
    // The same keys are sent for both users, so the different outcome of Ctrl+L comes from
    // IbUserName alone. Cancelar is clicked from a timer, after the shortcuts have been handled.
    const auto ctrlEeL = [](QWidget* d) {
        QWidget* edit = Filho(d, "mdSenhaUsuario");
        teste::Foca(edit);
        QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_L, Qt::ControlModifier);
        QTimer::singleShot(0, d, [d] { Clica(d, "Cancelar"); });
    };
    Roteiro r;
    r.Depois(ctrlEeL).Depois([](QWidget* aviso) { EXPECT_EQ(FechaAviso(aviso), "Log de SQL ativado!"); });
    QString s;
    SelecionaSenha("T", "Senha", s);
    EXPECT_TRUE(bDetectarErroSQL);
    EXPECT_TRUE(irmaos.Calls().isEmpty()) << "Ctrl+L by a common user does nothing";

    IbUserName = "SYSDBA";
    r.Depois(ctrlEeL).Depois([](QWidget* aviso) {
        EXPECT_EQ(FechaAviso(aviso), QString::fromUtf8("Log de SQL desativado."));
    });
    // The answer is registered before the prompt opens, because the call to the sibling is made
    // while the dialog is still running.
    irmaos.AnswerWith("Mor3Out70", "ShowJanelaOut", {});
    SelecionaSenha("T", "Senha", s);
    // The switch was left on by the first prompt, so the same Ctrl+E now turns it off: the
    // shortcut toggles and does not merely set.
    EXPECT_FALSE(bDetectarErroSQL);
    ASSERT_EQ(irmaos.Calls().size(), 1);
    EXPECT_EQ(irmaos.Calls()[0].args.value(0).toString(), "fmPrincipalLog");
}

TEST_F(Autorizacao, CtrlQLigaOTraceEPerguntaAntesDeApagarODeHoje)
{
    const auto ctrlQ = [](QWidget* d) {
        QWidget* edit = Filho(d, "mdSenhaUsuario");
        teste::Foca(edit);
        QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
    };
    QStringList avisos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
         ctrlQ(d);
         QTimer::singleShot(0, d, [d] { Clica(d, "Cancelar"); });
     }).Depois([&](QWidget* a) { avisos << FechaAviso(a); });
    QString s;
    SelecionaSenha("T", "Senha", s);
    ASSERT_TRUE(bGravaLog);
    const QString arquivo = ArquivoLogAtual();
    ASSERT_TRUE(QFile::exists(arquivo)) << "the prompt's own lines went to today's trace";

    QString pergunta;
    // Two presses bring up three windows in turn: the notice that the log is off, the question
    // about the existing file, and the notice that it is on. The steps must be queued in that
    // order.
    r.Depois([&](QWidget* d) {
         ctrlQ(d);   // off
         ctrlQ(d);   // on again: today's file exists
         QTimer::singleShot(0, d, [d] { Clica(d, "Cancelar"); });
     })
        .Depois([&](QWidget* a) { avisos << FechaAviso(a); })
        .Depois([&](QWidget* p) {
            pergunta = Filho<QLabel>(p, "laMsg")->text();
            Clica(p, QString::fromUtf8("Não"));
        })
        .Depois([&](QWidget* a) { avisos << FechaAviso(a); });
    SelecionaSenha("T", "Senha", s);
    EXPECT_EQ(avisos, (QStringList{"Log de ARQUIVO ativado!", QString::fromUtf8("Log de ARQUIVO desativado."),
                                   "Log de ARQUIVO ativado!"}));
    EXPECT_TRUE(pergunta.startsWith(QString::fromUtf8("Já existe um arquivo de Log criado.")));
    // Answering "Não" refuses the deletion and nothing else: tracing is still switched on again.
    EXPECT_TRUE(bGravaLog);
    EXPECT_TRUE(QFile::exists(arquivo)) << "\"Não\" keeps the file";
}

} // namespace
