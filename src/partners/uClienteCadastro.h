#pragma once
// The customer register windows: person ("fmClienteFisica"), company ("fmClienteJuridica") and the
// simplified one ("fmClienteSimplificado"). One form, one class; what differs among the three is the kind
// below and the per-window table of the form's controls.
#include "platform/ui/Form.h"
#include "partners/uJanelaDoTipo.h"
#include <QString>
#include <memory>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmClienteCadastro; }
class QTabWidget;

enum class JanelaCliente { Fisica, Juridica, Simplificado };

class TfmClienteCadastro : public ui::Form {
public:
    TfmClienteCadastro(JanelaCliente tipo, QWidget* parent = nullptr);
    ~TfmClienteCadastro() override;
    JanelaCliente Tipo() const { return tipo_; }
    // "F" for the person window, "J" for the other two: the kind its arrows step through.
    QString PessoaNavegacao() const { return tipo_ == JanelaCliente::Fisica ? "F" : "J"; }

    // ---- the verbs and header buttons
    void bbnovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAntProxClick(bool proximo);
    void sbProxCodClick();
    void dbedCodigoExit();
    void bbPesquisaClick();
    void sbFisJurClick();
    void sbTransfClick();
    // The fiscal condition items: 0 Contribuinte, 1 Isento, 2 Não Contribuinte, 3 Não Contribuinte Com IE.
    void CondicaoFiscal(int item);
    // "Alterar Limite de Crédito": the releases, the new limit typed with the decimal comma, the audit rows.
    void AlterarLimiteCredito();
    // "Ver Pontuação": the points movements or the balance.
    void VerPontuacao();
    // "Obter dados do Sefaz" (company window): the state tax register's data of the CNPJ into the customer.
    void btnConsultaCadSefazClick();
    // Runs a link of the general tab by its caption's name ("laAbrirContrato"), as a click does.
    void AbrirLigacao(const QString& legenda);
    // "Data Nascimento" (person window): the customer as a personal contact.
    void laDataNascimentoClick();
    // "Capturar": the page shown into the customer's credit-consultation history.
    void btCapturarClick();
    // The ellipsis button of a list grid's column, as a click does.
    void BotaoGrade(const QString& grade, const QString& campo);
    // The tab the verbs return to.
    void PrimeiraAba();
    QTabWidget& Abas();
    // Runs a picker button of the tabs by its name, as a click does.
    void Pesquisar(const QString& botao);
    // The activation and deactivation steps (the window also runs them as it gains and loses focus).
    void FormActivate();
    void FormDeactivate();
    // "Tabela Vencimento": the due-date tables allowed to the customer (CLDEFAULT "G") or the table register.
    void laTabVencClick();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void Configura();
    void LigaBotoes();
    void LigaLigacoes();      // the general tab's links and the list grids' rules
    void AbreListaDaAba(QWidget* aba, const QString& codigo);
    void DadosMudaram();
    void AbaMudou(int indice);
    bool Editando() const;
    bool PerguntaSalvar();          // the closing/stepping question; true on "Sim"
    void CarregaNaJanela(const QString& codigo, const QString& pessoa);
    void PesquisarCEP(const QString& botao);
    JanelaCliente tipo_;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmClienteCadastro> ui_;
};

class TfmClienteFisica final : public parceiros::JanelaDoTipo<TfmClienteCadastro, JanelaCliente::Fisica> {
    using JanelaDoTipo::JanelaDoTipo;
};
class TfmClienteJuridica final : public parceiros::JanelaDoTipo<TfmClienteCadastro, JanelaCliente::Juridica> {
    using JanelaDoTipo::JanelaDoTipo;
};
class TfmClienteSimplificado final
    : public parceiros::JanelaDoTipo<TfmClienteCadastro, JanelaCliente::Simplificado> {
    using JanelaDoTipo::JanelaDoTipo;
};
extern TfmClienteFisica* fmClienteFisica;
extern TfmClienteJuridica* fmClienteJuridica;
extern TfmClienteSimplificado* fmClienteSimplificado;

namespace ui { class WebView; }
// A picture of the page the view shows, saved as the JPEG file the user names ("<nome>_<seq>.Jpg" offered)
// and kept as a row of the customer's credit-consultation history (AUGC70FT kind "S"). The short form lays
// the whole page out at 1024 by at least 768 and ends the action on an existing file or no path; the long
// form draws it at the size given and ends quietly without a path. True when the row was written.
bool SalvarImagemWebBrowser(ui::WebView& navegador, const QString& nome);
bool SalvarImagemWebBrowser(ui::WebView& navegador, const QString& nome, int altura, int largura);

// The site list of the credit-bureau tab (program folder), one address a line.
QString ArquivoSitesSerasa();
