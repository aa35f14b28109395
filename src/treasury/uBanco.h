#pragma once
// The bank account register ("Viz09 - Cadastro Contas de Bancos") over quBanco: the account's data, its
// accounting accounts and the slip and remittance settings of its bank, checked bank by bank, formatted as the
// user leaves each field and explained by the code-help labels.
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmBanco; }
namespace db { class DataSet; }
class QKeyEvent;

// Rewrites an account's code in every table that names it and in the account itself, as one unit; raises
// when the unit fails (nothing written then).
void TrocaCodigoBanco(const QString& antigo, const QString& novo);

class TfmBanco final : public ui::Form {
public:
    explicit TfmBanco(QWidget* parent = nullptr);
    ~TfmBanco() override;

    void bbnovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAntProxClick(bool proximo);
    void bbPesqClick();
    void sbProxNumClick();
    void Label1Click();
    void BBrELClick();
    void sbFotoClick();
    void sbDraveCreatorClick();
    void sbFormasPGTOClick();
    void sbPesquisaClick();
    void sbPesqCliClick();
    void BtPesqContaVinculadaClick();
    void pCCadastroChange();
    // Page choice and captions for the current record.
    void dsBancoDataChange();
    // The checks on the current record, marking on this window.
    void ValidaBanco();
    // What leaving a settings edit does (the edit's value already in its field).
    void CampoSaiu(QWidget* edit);
    int TagPaginaValidada() const;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormActivate();
    void AbreTodasContas();
    void LimpaMarcas();
    void PreparaListas();
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmBanco> ui_;
};
extern TfmBanco* fmBanco;
