/*
 * Asks for the interest and discount of a cash movement and the amount paid, and works out how
 * much of the account that settles. SelecionaCxMovimentoComplemento opens the window, seeds it
 * with the account value and, on OK, returns the results through its reference parameters; two
 * registrations at start-up let other modules reach it. In the window, a change of interest or
 * discount recomputes the paid amount, while typing the paid amount only refreshes the summary
 * labels. Its upper bound is checked on leaving the box and again on OK.
 */
#include "auxwindows/uCxMovimentoComplemento.h"
#include "ui_uCxMovimentoComplemento.h"
#include "auxiliary/uDataOut.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/uServicosExternos.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include <QLabel>
#include <QLineEdit>

TfmCxMovimentoComplemento* fmCxMovimentoComplemento = nullptr;

namespace {

constexpr const char* kTagComplemento = "[SelecionaCxMovimentoComplemento]";
constexpr const char* kFormatoComplemento = "###,###,##0.00";

QString TextoComplemento(double v) { return db::FormatFloat(kFormatoComplemento, v); }

const bool registradaComplemento = [] {
    RegistrarJanelaModulo("TfmCxMovimentoComplemento", fmCxMovimentoComplemento);
    RegistrarJanelaTeste("TfmCxMovimentoComplemento", fmCxMovimentoComplemento);
    AcrescentarEntradaOut({"SelecionaCxMovimentoComplemento",
                           {"contaJuros:var texto", "contaDesconto:var texto", "valor:var real", "juros:var real",
                            "desconto:var real", "quitado:var real"},
                           [](QVariantList& a) -> QVariant {
                               // A caller may pass fewer than six values; the missing ones count
                               // as empty text or 0 instead of an index error.
                               if (a.size() < 6)
                                   a.resize(6);
                               QString cj = a[0].toString(), cd = a[1].toString();
                               double v = a[2].toDouble(), j = a[3].toDouble(), d = a[4].toDouble(),
                                      q = a[5].toDouble();
                               const bool ok = SelecionaCxMovimentoComplemento(cj, cd, v, j, d, q);
                               // Written back after a cancel as well, but then with the values
                               // that came in, since the dialog function assigns only on OK.
                               a[0] = cj, a[1] = cd, a[2] = v, a[3] = j, a[4] = d, a[5] = q;
                               return ok;
                           }});
    // the cash-movement rules offer the value and take the amount paid apart from the value passed in
    ServicosExternosFinanceiro().SelecionaCxMovimentoComplemento =
        [](double valor, QString& contaJuros, QString& contaDesconto, double& valorPago, double& juros,
           double& desconto, double& valorQuitado) {
            // Works on copies: the dialog function reuses its value parameter for the amount paid,
            // while here valor is the account value and the paid amount has its own output. After
            // a cancel the caller's variables stay as they were.
            QString cj = contaJuros, cd = contaDesconto;
            double v = valor, j = juros, d = desconto, q = valorQuitado;
            if (!SelecionaCxMovimentoComplemento(cj, cd, v, j, d, q))
                return false;
            contaJuros = cj, contaDesconto = cd, valorPago = v, juros = j, desconto = d, valorQuitado = q;
            return true;
        };
    return true;
}();

} // namespace

// With an account of 100, interest 5 and discount 2 this gives 103, the amount proposed for
// payment.
double ComplementoCx::Principal() const { return Arredonda2Monetario(valorConta - desconto + juros); }
double ComplementoCx::PrincipalDigitando() const { return Arredonda2Monetario(pago - desconto + juros); }
// Highest payment accepted; the same sum as Principal, left unrounded.
double ComplementoCx::Limite() const { return juros + valorConta - desconto; }
// The way back: to 103 paid, the discount of 2 is added and the interest of 5 taken off, so 100 of
// the account is settled.
double ComplementoCx::Quitado() const { return Arredonda2Monetario(pago + desconto - juros); }

bool SelecionaCxMovimentoComplemento(QString& contaJuros, QString& contaDesconto, double& valor, double& juros,
                                     double& desconto, double& quitado)
{
    Log(kTagComplemento, "***INICIO");
    bool ok = false;
    {
        // freed on every way out, an error passing included
        std::unique_ptr<TfmCxMovimentoComplemento> janela(&ui::CreateForm(fmCxMovimentoComplemento));
        janela->ValorConta = valor;
        janela->ValorPago().SetValue(valor);
        ok = janela->ShowModal() == ui::mrOk;
        if (ok) {
            // The value came in as that of the account and goes out as the amount paid; quitado is
            // the part of the account it covers. On cancel nothing is assigned.
            const ComplementoCx c = janela->Valores();
            contaJuros = janela->ContaJuros().text();
            contaDesconto = janela->ContaDesconto().text();
            valor = Arredonda2Monetario(c.pago);
            juros = Arredonda2Monetario(c.juros);
            desconto = Arredonda2Monetario(c.desconto);
            quitado = c.Quitado();
            Log(kTagComplemento, "CtaJuros:" + contaJuros);
            Log(kTagComplemento, "CtaDesconto:" + contaDesconto);
            Log(kTagComplemento, "ValorPrincipal:" + db::FormatFloat({}, valor));
            Log(kTagComplemento, "ValorJuros:" + db::FormatFloat({}, juros));
            Log(kTagComplemento, "ValorDesconto:" + db::FormatFloat({}, desconto));
            Log(kTagComplemento, "ValorPagoConta:" + db::FormatFloat({}, quitado));
        }
    }
    Log(kTagComplemento, "***FIM");
    return ok;
}

TfmCxMovimentoComplemento::TfmCxMovimentoComplemento(QWidget* parent)
    : ui::Form("fmCxMovimentoComplemento", parent), ui_(std::make_unique<Ui::TfmCxMovimentoComplemento>())
{
    ui_->setupUi(this);
    setObjectName("fmCxMovimentoComplemento");
    SetStayOnTop(true);
    SetToolWindow(true);
    WindowPosition = ui::Position::poScreenCenter;
    for (ui::NumberEdit* e : {ui_->cuValorJuros, ui_->cuValorDesconto, ui_->edValorPago})
        e->DisplayFormat = "0.00";
    ui_->laContaJuros->clear();
    ui_->laContaDesconto->clear();
    ui_->cuValorJuros->OnChange = [this] { Totaliza(); };
    ui_->cuValorDesconto->OnChange = [this] { Totaliza(); };
    ui_->edValorPago->OnChange = [this] { edValorPagoChange(); };
    // The bound waits until the focus leaves; checked at each keystroke, it would interfere with a
    // number still being typed.
    ui::OnFocusChange(ui_->edValorPago, [this](bool entrando) {
        if (!entrando)
            edValorPagoExit();
    });
    ui::OnClick(ui_->sbPesqContaJuros, this, [this] { PesquisaConta(*ui_->edContaJuros, *ui_->laContaJuros); });
    ui::OnClick(ui_->sbPesqContaDesconto, this,
                [this] { PesquisaConta(*ui_->edContaDesconto, *ui_->laContaDesconto); });
    ui::OnClick(ui_->buOK, this, [this] { buOKClick(); });
    ui::OnClick(ui_->buCancelar, this, [this] { SetModalResult(ui::mrCancel); });
}

TfmCxMovimentoComplemento::~TfmCxMovimentoComplemento() = default;

QLineEdit& TfmCxMovimentoComplemento::ContaJuros() { return *ui_->edContaJuros; }
QLineEdit& TfmCxMovimentoComplemento::ContaDesconto() { return *ui_->edContaDesconto; }
QLabel& TfmCxMovimentoComplemento::DescricaoJuros() { return *ui_->laContaJuros; }
QLabel& TfmCxMovimentoComplemento::DescricaoDesconto() { return *ui_->laContaDesconto; }
ui::NumberEdit& TfmCxMovimentoComplemento::ValorJuros() { return *ui_->cuValorJuros; }
ui::NumberEdit& TfmCxMovimentoComplemento::ValorDesconto() { return *ui_->cuValorDesconto; }
ui::NumberEdit& TfmCxMovimentoComplemento::ValorPago() { return *ui_->edValorPago; }
QLabel& TfmCxMovimentoComplemento::Principal() { return *ui_->laDescVlrPrincipal; }
QLabel& TfmCxMovimentoComplemento::Desconto() { return *ui_->laDescVlrDesconto; }
QLabel& TfmCxMovimentoComplemento::Juros() { return *ui_->laDescVlrJuros; }

ComplementoCx TfmCxMovimentoComplemento::Valores() const
{
    // Positional, so the order must follow the members of ComplementoCx: account value, interest,
    // discount, paid.
    return {ValorConta, ui_->cuValorJuros->AsFloat(), ui_->cuValorDesconto->AsFloat(), ui_->edValorPago->AsFloat()};
}

// Puts the opening proposal in the paid box, in place of the raw account value set by the caller.
void TfmCxMovimentoComplemento::FormShow() { Totaliza(); }

void TfmCxMovimentoComplemento::MostraLancamentos(double principal)
{
    const ComplementoCx c = Valores();
    ui_->laDescVlrPrincipal->setText(TextoComplemento(principal));
    ui_->laDescVlrDesconto->setText(TextoComplemento(Arredonda2Monetario(c.desconto)));
    ui_->laDescVlrJuros->setText(TextoComplemento(Arredonda2Monetario(c.juros)));
}

void TfmCxMovimentoComplemento::Totaliza()
{
    const double principal = Valores().Principal();
    // written with its handler off, so that the typing rule does not run
    auto handler = std::move(ui_->edValorPago->OnChange);
    // A moved-from function object is left in an unspecified state, so it is cleared explicitly
    // before the box is written.
    ui_->edValorPago->OnChange = nullptr;
    ui_->edValorPago->setText(TextoComplemento(principal));
    ui_->edValorPago->OnChange = std::move(handler);
    MostraLancamentos(principal);
}

void TfmCxMovimentoComplemento::edValorPagoChange() { MostraLancamentos(Valores().PrincipalDigitando()); }

void TfmCxMovimentoComplemento::edValorPagoExit()
{
    // Account 100, interest 5, discount 2: a payment of 110 is cut to 103 and the user is told;
    // lower amounts are left alone, so paying part of the account is possible.
    const ComplementoCx c = Valores();
    if (c.pago > c.Limite()) {
        ui_->edValorPago->SetValue(c.Limite());
        MostraAviso("Valor de pagamento da conta não pode ser maior que o valor da própria conta + Juros - Descontos!",
                    true);
    }
}

// Shared by interest and discount. Box and description change together and only after a choice; a
// cancelled search leaves both.
void TfmCxMovimentoComplemento::PesquisaConta(QLineEdit& conta, QLabel& descricao)
{
    QString codigo, texto, banco;
    if (SelecionaPesquisaGeral(tpCXConta, codigo, texto, banco, "conta", "descricao", "CONTA_DE_BANCO")) {
        conta.setText(codigo.trimmed());
        descricao.setText(texto.trimmed());
    }
}

void TfmCxMovimentoComplemento::buOKClick()
{
    // An account is asked for just when its amount is above zero, so a movement without interest
    // or discount passes with both boxes empty.
    const ComplementoCx c = Valores();
    if (c.juros > 0 && ui_->edContaJuros->text().trimmed().isEmpty())
        MostraErro("Você deve informar uma conta de juros.");
    if (c.desconto > 0 && ui_->edContaDesconto->text().trimmed().isEmpty())
        MostraErro("Você deve informar uma conta de Desconto.");
    // OK reached without leaving the paid box (Enter, a shortcut) meets its bound too
    edValorPagoExit();
    // A payment above the bound does not keep the window open: it has been cut by now, and the cut
    // value is returned.
    SetModalResult(ui::mrOk);
}
