#pragma once
// "Cadastro de Regras Fiscais" (fmOperacaoRegra): one fiscal rule with its items per destination state and
// the operation of each tax condition, over the auxiliary module's rule datasets; "Duplicar Cadastro" copies
// a whole rule and "Replicar Coluna" copies one condition's operations onto another.
#include "platform/ui/Form.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmOperacaoRegra; }
namespace ui { class DBGrid; struct GridColumn; }
class QLabel;

// The item columns a copied rule takes over from its original, as one list.
const QStringList& ColunasCopiaRegraItem();

// Copies a rule as one unit with its validations and audit rows off: the next code, the description followed
// by " Cópia", the same origin state, kind, branch and classification, and every item with the next sequence;
// the classification links stay with the original. Answers the new rule's code; a failure undoes the whole
// copy, the datasets' handlers are back in every case.
int DuplicarRegraFiscal(int regra);

class TfmOperacaoRegra final : public ui::Form {
public:
    explicit TfmOperacaoRegra(QWidget* parent = nullptr);
    ~TfmOperacaoRegra() override;

    ui::DBGrid& Grade();
    QLabel& RotuloClassificacao();
    // Red when the current rule has a classification link, the window-text colour otherwise.
    void VerificaQtdClassRegra();

    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesqClick();
    void sbPesqCFClick();
    void sbEstadosClick();
    void Label5Click();
    void sbCadastroCTClick();
    void btnDuplicaCadastroClick();
    void btnReplicarColunaClick();
    void dbgdOperacaoRegraEditButtonClick(ui::GridColumn& coluna);
    // Ctrl+O: the operation register on the code of the current operation column.
    void AbreOperacaoDaColuna();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void AdicionaColunasCondicao();
    void SalvaItemPendente();
    void Navega(const QString& direcao);
    bool Bloqueado() const;
    std::unique_ptr<Ui::TfmOperacaoRegra> ui_;
};
extern TfmOperacaoRegra* fmOperacaoRegra;
