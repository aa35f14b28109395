// The complement dialog of a detailed cash settlement: the totals it shows, the values it hands back, its
// checks, and the finance member it fills.
#include "BancoJanelas.h"
#include "auxwindows/uCxMovimentoComplemento.h"
#include "core/uSessao.h"
#include "finance/uServicosExternos.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include "support/EscolhaNaPesquisa.h"

namespace {

// The starting values are markers that an accepted dialog would overwrite: OK with no interest
// hands back 0 and "", so a remaining -1 or "antes-" proves an argument was never written. `valor`
// goes both ways: the bill of 100 goes in and the amount paid comes out.
struct Resultado {
    bool ok = false;
    QString contaJuros = "antes-j", contaDesconto = "antes-d";
    double valor = 100, juros = -1, desconto = -1, quitado = -1;
};

class CxComplemento : public BancoJanelas {
protected:
    // Opens the dialog on a bill of 100.00; `digita` fills it, then OK is clicked (the dialog closes only when
    // OK passed its checks).
    Resultado Abre(const std::function<void(TfmCxMovimentoComplemento&)>& digita, bool confirma = true)
    {
        Resultado r;
        // The action has to be registered before the entry routine is called, because that call
        // blocks until the dialog closes and the lambda runs while it is open.
        NaJanelaModal([&](QWidget* w) {
            auto* f = dynamic_cast<TfmCxMovimentoComplemento*>(w);
            ASSERT_NE(f, nullptr);
            digita(*f);
            // Both totals are copied after `digita` and before OK, so they show what the boxes
            // computed while being filled. They live in the fixture because the dialog is already
            // freed when Abre returns.
            principal = f->Principal().text();
            pago = f->ValorPago().text();
            // With `confirma` false nothing is accepted, so the callers that pass it look only at
            // `principal`, `pago` and the messages, not at the returned Resultado.
            if (confirma)
                w->findChild<QPushButton*>("buOK")->click();
        });
        r.ok = SelecionaCxMovimentoComplemento(r.contaJuros, r.contaDesconto, r.valor, r.juros, r.desconto, r.quitado);
        return r;
    }
    QString principal, pago;
};

// Nothing is typed, so paid, principal and settled amount all equal the bill of 100.00.
TEST_F(CxComplemento, SemJurosNemDescontoDevolveOValorDaConta)
{
    const Resultado r = Abre([](TfmCxMovimentoComplemento& f) {
        EXPECT_EQ(f.windowTitle(), "Baixa Movimento Detalhado - Complemento");
        EXPECT_TRUE(f.DescricaoJuros().text().isEmpty());
        EXPECT_TRUE(f.DescricaoDesconto().text().isEmpty());
        Retrato(f, "cx-movimento-complemento");
    });
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(principal, "100,00");
    EXPECT_EQ(pago, "100,00");
    EXPECT_DOUBLE_EQ(r.valor, 100.00);
    EXPECT_DOUBLE_EQ(r.quitado, 100.00);
    EXPECT_DOUBLE_EQ(r.juros, 0);
    EXPECT_DOUBLE_EQ(r.desconto, 0);
    // An empty account is still written over "antes-j": accepting the dialog fills all six
    // arguments, even those that have nothing to say.
    EXPECT_EQ(r.contaJuros, "");
    EXPECT_EQ(r.contaDesconto, "");
}

// Freed while "Valor Pago Conta" holds the focus (the entry routine frees it on every way out): the box's exit
// handler, which reads the other boxes as they are freed, never runs on what is left of the dialog.
TEST_F(CxComplemento, LiberadaComOFocoNoValorPagoNaoRodaASaida)
{
    // Built directly and shown without a modal loop, so that the test itself chooses the moment of
    // deletion. The bill is therefore set by hand through ValorConta.
    auto* f = new TfmCxMovimentoComplemento;
    f->ValorConta = 100;
    f->show();
    f->activateWindow();
    // A widget has keyboard focus only in the active window. Without this wait the hasFocus check
    // below could fail, and the deletion would not start from the state under test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->ValorPago().setFocus();
    f->ValorPago().selectAll();
    QTest::keyClicks(&f->ValorPago(), "200");   // above the bound: the exit handler would warn
    ASSERT_TRUE(f->ValorPago().hasFocus());
    // Clearing right before the delete means that any message found afterwards was raised by the
    // destruction.
    tela->Clear();
    delete f;
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
}

// OK with the paid box above the bound and never left (Enter, a shortcut): the bound holds as on leaving it.
TEST_F(CxComplemento, OkSemSairDoPagoAcimaDaContaAvisaEFica)
{
    const Resultado r = Abre([](TfmCxMovimentoComplemento& f) {
        f.activateWindow();
        // A failed ASSERT leaves only this lambda, and Abre still goes on to click OK. The click
        // comes from click(), which does not move the focus, so the paid box has not been left
        // when OK checks it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ValorPago().setFocus();
        f.ValorPago().selectAll();
        QTest::keyClicks(&f.ValorPago(), "200");
    });
    EXPECT_FALSE(r.ok) << "the dialog stays open";
    EXPECT_EQ(tela->LastMessage(),
              "Valor de pagamento da conta não pode ser maior que o valor da própria conta + Juros - Descontos!");
}

TEST_F(CxComplemento, DescontoBaixaOPagoEQuitaAContaInteira)
{
    // The discount alone drives the totals: 100 - 10 = 90.00 paid, while the amount settled adds
    // the discount back, 90 + 10 = 100.00, so the bill counts as settled in full.
    const Resultado r = Abre([](TfmCxMovimentoComplemento& f) {
        f.ValorDesconto().SetValue(10.00);
        f.ContaDesconto().setText("000210");
    });
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(pago, "90,00");
    EXPECT_EQ(principal, "90,00");
    EXPECT_DOUBLE_EQ(r.valor, 90.00);
    EXPECT_DOUBLE_EQ(r.quitado, 100.00);
    EXPECT_DOUBLE_EQ(r.desconto, 10.00);
    EXPECT_EQ(r.contaDesconto, "000210");
}

TEST_F(CxComplemento, JurosEDescontoComAsDuasContasEORastro)
{
    // The log switch is global. It is turned off straight after the call and before the first
    // ASSERT, since an early return there would leave logging on for the tests that follow.
    bGravaLog = true;
    const Resultado r = Abre([](TfmCxMovimentoComplemento& f) {
        f.ValorJuros().SetValue(5.00);
        f.ValorDesconto().SetValue(10.00);
        f.ContaJuros().setText("000110");
        f.ContaDesconto().setText("000210");
    });
    bGravaLog = false;
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(pago, "95,00");
    // Interest adds and discount subtracts: 100 + 5 - 10 = 95.00 paid. Taking both out again gives
    // the settled amount, 95 - 5 + 10 = 100.00.
    EXPECT_DOUBLE_EQ(r.valor, 95.00);
    EXPECT_DOUBLE_EQ(r.juros, 5.00);
    EXPECT_DOUBLE_EQ(r.desconto, 10.00);
    EXPECT_DOUBLE_EQ(r.quitado, 100.00);
    QFile log(ArquivoLogAtual());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    // The 100 traced here is not the 95.00 paid. On failure the last 600 characters of the log are
    // shown, where the latest entries are.
    EXPECT_TRUE(texto.contains("ValorPagoConta:100")) << texto.right(600).toStdString();
    EXPECT_TRUE(texto.contains("CtaJuros:000110"));
}

TEST_F(CxComplemento, PagoAcimaDaContaVoltaAoLimiteComOAviso)
{
    Abre([](TfmCxMovimentoComplemento& f) {
        // SetValue does not move the focus, so the exit handler is called by hand. With no
        // interest or discount the bound is 100 + 0 - 0, and 200.00 falls back to 100,00. OK is
        // not clicked, so the warning can only come from the handler.
        f.ValorPago().SetValue(200.00);
        ui::Guard([&f] { f.edValorPagoExit(); });   // as leaving the box runs it
    }, false);
    EXPECT_EQ(pago, "100,00");
    EXPECT_EQ(tela->LastMessage(),
              "Valor de pagamento da conta não pode ser maior que o valor da própria conta + Juros - Descontos!");
}

TEST_F(CxComplemento, DigitarOPagoMostraOPrincipalDaFormulaDeDigitacao)
{
    Abre([](TfmCxMovimentoComplemento& f) {
        // Interest goes in before the paid amount, because changing interest or discount
        // recomputes the paid box and would overwrite the 80,00. Typing then works backwards from
        // what was paid: 80 - 0 + 5 = 85,00, whatever the bill says.
        f.ValorJuros().SetValue(5.00);
        f.ValorPago().setText("80,00");   // paid − discount + interest
    }, false);
    EXPECT_EQ(principal, "85,00");
    EXPECT_EQ(pago, "80,00");
}

// One row per combination of amounts and accounts. An amount above zero needs its own account; an
// amount of zero needs none.
struct CasoConta {
    const char* nome;
    double juros, desconto;
    const char* contaJuros;
    const char* contaDesconto;
    const char* mensagem;   // "" when OK passes
};
class CxComplementoContas : public CxComplemento, public ::testing::WithParamInterface<CasoConta> {};

TEST_P(CxComplementoContas, OKExigeAContaDeCadaValor)
{
    const CasoConta& c = GetParam();
    const Resultado r = Abre([&](TfmCxMovimentoComplemento& f) {
        f.ValorJuros().SetValue(c.juros);
        f.ValorDesconto().SetValue(c.desconto);
        f.ContaJuros().setText(c.contaJuros);
        f.ContaDesconto().setText(c.contaDesconto);
    });
    if (QString(c.mensagem).isEmpty()) {
        EXPECT_TRUE(r.ok);
        // A passing case must also be silent, so a warning that still let the dialog close would
        // fail here.
        EXPECT_TRUE(tela->MessageTexts().isEmpty());
    } else {
        EXPECT_FALSE(r.ok);   // stays open until the test closes it
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
    }
}
// The first two rows each leave out one account that is needed, the third shows that zero amounts
// ask for none, and the last fills both. `nome` becomes part of the test name, so it must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CxComplementoContas, ::testing::Values(
    CasoConta{"juros_sem_conta", 5, 0, "", "", "Você deve informar uma conta de juros."},
    CasoConta{"desconto_sem_conta", 0, 10, "", "", "Você deve informar uma conta de Desconto."},
    CasoConta{"juros_zero_sem_conta", 0, 0, "", "", ""},
    CasoConta{"ambas_as_contas", 5, 10, "1", "2", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CxComplemento, CancelarDeixaOsSeisArgumentosComoEstavam)
{
    // Abre knows only the OK button, so this test drives the entry routine itself. The boxes are
    // changed before cancelling, so unchanged arguments prove that the edits were dropped, not
    // that there were none.
    Resultado r;
    NaJanelaModal([](QWidget* w) {
        auto& f = dynamic_cast<TfmCxMovimentoComplemento&>(*w);
        f.ValorDesconto().SetValue(10.00);
        f.ContaDesconto().setText("000210");
        w->findChild<QPushButton*>("buCancelar")->click();
    });
    EXPECT_FALSE(SelecionaCxMovimentoComplemento(r.contaJuros, r.contaDesconto, r.valor, r.juros, r.desconto,
                                                 r.quitado));
    EXPECT_EQ(r.contaJuros, "antes-j");
    EXPECT_EQ(r.contaDesconto, "antes-d");
    EXPECT_DOUBLE_EQ(r.valor, 100);
    EXPECT_DOUBLE_EQ(r.juros, -1);
    EXPECT_DOUBLE_EQ(r.desconto, -1);
    EXPECT_DOUBLE_EQ(r.quitado, -1);
    // The global pointer is null again, so the dialog is released on the cancelled way out too.
    EXPECT_EQ(fmCxMovimentoComplemento, nullptr);
}

TEST_F(CxComplemento, OMembroDoFinanceiroPassaOValorESeparaOPago)
{
    // The finance side reaches the dialog through this member, so the test stops here if nobody
    // filled it.
    ASSERT_TRUE(ServicosExternosFinanceiro().SelecionaCxMovimentoComplemento);
    NaJanelaModal([](QWidget* w) {
        auto& f = dynamic_cast<TfmCxMovimentoComplemento&>(*w);
        f.ValorDesconto().SetValue(10.00);
        f.ContaDesconto().setText("000210");
        w->findChild<QPushButton*>("buOK")->click();
    });
    QString cj, cd;
    double pago = 0, juros = 0, desconto = 0, quitado = 0;
    // Here the bill is a separate first argument and `pago` only receives, unlike the dialog's own
    // routine, where one variable does both. The bill of 100.0 gives 90.00 paid and 100.00
    // settled.
    ASSERT_TRUE(::SelecionaCxMovimentoComplemento(100.0, cj, cd, pago, juros, desconto, quitado));
    EXPECT_DOUBLE_EQ(pago, 90.00);
    EXPECT_DOUBLE_EQ(quitado, 100.00);
    EXPECT_EQ(cd, "000210");
}

TEST_F(CxComplemento, PesquisaDaContaDeJurosPreencheCodigoEDescricao)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO) values ('000110', 'JUROS PAGOS')");
    QString conta, descricao;
    NaJanelaModal([&](QWidget* w) {
        auto& f = dynamic_cast<TfmCxMovimentoComplemento&>(*w);
        // The chooser must exist before the click, because the click opens the search and does not
        // return until a row is picked.
        EscolhaNaPesquisa escolha("conta", "000110");
        w->findChild<QToolButton*>("sbPesqContaJuros")->click();
        EXPECT_TRUE(escolha.Escolhido());
        // Code and description are copied while the dialog is open, as it no longer exists once
        // the entry routine returns. The result of that call does not matter here, since OK is not
        // clicked.
        conta = f.ContaJuros().text();
        descricao = f.DescricaoJuros().text();
    });
    Resultado r;
    SelecionaCxMovimentoComplemento(r.contaJuros, r.contaDesconto, r.valor, r.juros, r.desconto, r.quitado);
    EXPECT_EQ(conta, "000110");
    EXPECT_EQ(descricao, "JUROS PAGOS");
}

} // namespace
