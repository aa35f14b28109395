#pragma once
// The partner register windows: the full one ("fmFornecedor") and the simplified one
// ("fmFornecedorSimplificado"), both "Controle de Fornecedores / Agentes". One form, one class; what the
// simplified window lacks is the per-window table of the form's controls.
#include "platform/ui/Form.h"
#include "partners/uJanelaDoTipo.h"
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmFornecedor; }
class QTabWidget;

enum class JanelaFornecedor { Completa, Simplificada };

class TfmFornecedorCadastro : public ui::Form {
public:
    TfmFornecedorCadastro(JanelaFornecedor tipo, QWidget* parent = nullptr);
    ~TfmFornecedorCadastro() override;
    JanelaFornecedor Tipo() const { return tipo_; }
    bool Simplificada() const { return tipo_ == JanelaFornecedor::Simplificada; }

    // ---- the verbs and header buttons
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbRelatorioClick();
    void sbAntProxClick(bool proximo);
    void sbProxCodClick();
    void dbedCodigoExit();
    void bbPesquisaClick();
    void sbTransformarClienteClick();
    // The registration kind items: 0 Contribuinte, 1 Isento, 2 Não Contribuinte, 3 Não Contribuinte Com IE.
    void TipoInscricao(int item);
    // The seller's flex account: the report of a period and the balance correction.
    void bbVerificarTabelaFlexClick();
    void laSaldoFlexDblClick();
    // Runs a picker button by its name, as a click does.
    void Pesquisar(const QString& botao);
    // The data change rule and the tab rule (the window runs them on every change).
    void dsPrestadorDataChange();
    void pcFornecedorChange();
    // The contact grids: the notes of a business contact, the pickers of a personal contact, the link a new
    // personal contact takes from the partner, and the title clicks.
    void dbgdFornecedorContatoNegocioEditButtonClick(const QString& campo);
    void dbgdFornecedorContatoPessoalEditButtonClick(const QString& campo);
    void dsContatosPessoaisDataChange();
    void PrimeiraAba();
    QTabWidget& Abas();
    void FormActivate();
    void FormDeactivate();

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
    bool Editando() const;
    void bbPesqCEPClick();
    void AbaDeixada(QWidget* aba);
    JanelaFornecedor tipo_;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmFornecedor> ui_;
};

class TfmFornecedor final : public parceiros::JanelaDoTipo<TfmFornecedorCadastro, JanelaFornecedor::Completa> {
    using JanelaDoTipo::JanelaDoTipo;
};
class TfmFornecedorSimplificado final
    : public parceiros::JanelaDoTipo<TfmFornecedorCadastro, JanelaFornecedor::Simplificada> {
    using JanelaDoTipo::JanelaDoTipo;
};
extern TfmFornecedor* fmFornecedor;
extern TfmFornecedorSimplificado* fmFornecedorSimplificado;
