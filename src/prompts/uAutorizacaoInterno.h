#pragma once
// The prompt dialog TfmAutorizacao and its single-value dialogs without the service route: the prompts use
// them on the screen, and the module's interaction service shows them for what other code asks straight
// from the service.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "ui_uAutorizacao.h"
#include <QDate>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <QStringLiteral>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QResizeEvent>
#include <QWidget>

class QListWidgetItem;
namespace ui { class HookModeScope; }

namespace autorizacao {

// The module's own dialogs appear only when a person answers on the screen; the double answers otherwise.
inline bool NaTela() { return ui::interaction().ShowsWindows(); }
// "True" / "False", as the traces write a result.
inline QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<QString> DialogoSenha(const QString& caption, const QString& texto, bool destacado);
// casas: 0 shows whole numbers (",0;- ,0"); a value of 0 or below starts empty unless qualquer.
std::optional<double> DialogoNumero(const QString& caption, const QString& texto, double valor, int casas,
                                    bool qualquer = false);
// largo: the edit widened for a caller's mask (the mask prompt); the date, time and plate keep it narrow.
std::optional<QString> DialogoMascara(const QString& caption, const QString& texto, const QString& mascara,
                                      const QString& valor, const QString& rotulo = {}, bool largo = true);
std::optional<QString> DialogoData(const QString& caption, const QString& texto, const QDate& data);
std::optional<QStringList> DialogoTextos(const QString& caption, const QStringList& rotulos,
                                         const QStringList& valores);
std::optional<std::pair<QString, QString>> DialogoLogin(const QString& caption, const QString& rotulo = {});
std::optional<std::pair<QDate, QDate>> DialogoPeriodo(const QString& caption, const QString& grupo,
                                                      const QDate& inicio, const QDate& fim);

} // namespace autorizacao

// The controls are the form's (uAutorizacao.ui, one member each); the class adds the handlers.
class TfmAutorizacao final : public ui::Form, public Ui::TfmAutorizacao {
public:
    explicit TfmAutorizacao(QWidget* parent = nullptr);
    ~TfmAutorizacao() override;

    // Hides every group box, label, plain or masked edit, button and radio group whose tag is not 1.
    void EscondeTudo();
    // The simple layout (passwords, numbers, date, time, mask, plate): the prompt text on top, the field
    // label and one input beside it, OK and Cancel below.
    enum class Entrada { Senha, Numero, Mascara };
    void LayoutSimples(Entrada entrada, const QString& texto, const QString& rotulo);
    // The enlarged simple layout: 12-point bold, the caption as the field label (in red for a password).
    void LayoutDestacado(QWidget* entrada, const QString& caption, bool vermelho);
    // The group layout: the group fills the client area above GbResultado.
    void LayoutGrupo(QGroupBox* grupo, int largura, int altura);
    // Size of the window as the prompts give it.
    void Dimensiona(int largura, int altura);

    QRadioButton* rgTipoItens[2];          // the form's rgTipoItem0 and rgTipoItem1
    QLabel* lb3Label[3];                   // lb3Label1 ... lb3Label3
    QLineEdit* ed3Campo[3];                // ed3Campo1 ... ed3Campo3
    QMenu* PmCheck;
    QMenu* PmAddColum;
    db::MemTable JvMD;

    int TipoValor() const;                 // rgTipo's item index
    void SetTipoValor(int indice);
    bool UmTexto = false;                  // Seleciona1Texto: leaving the edit confirms
    QWidget* FocoInicial = nullptr;        // the control that starts with the focus

    // ---- list modes
    QPointer<QWidget> fmAnterior;
    TpTipo TipoLista = TpHabFilial;
    QString sIdReferencia;
    QString sChaveReferencia;
    ui::DBGrid* dbgdOrigem = nullptr;
    // Branch enabling and the other check lists: the mark of an item changed.
    void CklopcoesClickCheck(QListWidgetItem* item);
    void MarcarTodas(bool marcar);
    // Filter list.
    void EdFiltroEnter();
    void AjustaColunas();
    void DBGDSelecaoTitleClick();
    void AdicionarColunaClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bbOkClick();
    void Ctrle1Click();
    void CtrlQ1Click();
    void CtrlL1Click();
    void Alinha();
    QGroupBox* grupoCliente_ = nullptr;
    std::unique_ptr<ui::HookModeScope> gancho_;
};
