#pragma once
// What the exit and entry document searches share as windows: their two lists on a read-only transaction of their
// own, the document and item grids, the status bar, the filters' pickers, the keys, the online mode and closing.
// Each search is a form of its own (uPesqDocSai, uPesqDocEnt) that fills the rest.
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui { class DBGrid; class HookModeScope; class StatusPanels; }
namespace db { class DataSet; }

// The controls both forms name alike.
struct TelaPesquisaDocumentos {
    QPushButton* bbOk;
    ui::DBGrid* dbgdConsulta;
    ui::DBGrid* dbgdItens;
    ui::StatusPanels* stbStatus;
    QCheckBox* ckPesquisarPorItem;
    QToolButton* sbOperacao;
    QToolButton* sbProduto;
    QLineEdit* edOperacao;
    QLineEdit* edProduto;
    QLineEdit* edDocumento;
    QLineEdit* edDataInicial;
    QLineEdit* edDataFinal;
    QDateEdit* dtpDataInicial;
    QDateEdit* dtpDataFinal;
};

class TfmPesquisaDocumentos : public ui::Form {
public:
    ~TfmPesquisaDocumentos() override;

    // The search of the OK button.
    virtual void bbOkClick() = 0;
    virtual void PesquisarPorItemClick() = 0;
    virtual void AtualizaMenu() = 0;     // as the popup opens
    void miExportarTextoClick();
    void miExportarExcelClick();

    bool ItensVisiveis() const;
    bool ModoItem() const;
    ui::DBGrid& GradeDocumentos();
    ui::DBGrid& GradeItens();
    ui::StatusPanels& Status();

private:
    db::Transaction trConsulta;   // first: it outlives the lists that read on it

public:
    db::Query quConsulta, quAux;

    // ---- the state the pickers set
    bool bOnLine = false;
    QStringList camposImportacao;           // product, quantity, document, series, branch, sequence
    db::DataSet* dsImportacao = nullptr;

protected:
    using Colunas = std::span<const std::pair<const char*, const char*>>;
    using Rotulo = std::pair<QAbstractButton*, const QStringList*>;

    // transacao, contagem: the names of the search's transaction and of its count query.
    TfmPesquisaDocumentos(const QString& nome, const QString& transacao, const QString& contagem, QWidget* parent);
    // After the form's setupUi: the caption, the lists, the grids' columns (field, title), their title clicks and
    // popups, the labels that cycle through their captions, the OK button, the item switch, the operation and
    // product pickers, the first two status panels; the document list shown.
    void Monta(const TelaPesquisaDocumentos& tela, const QString& titulo, Colunas documentos, Colunas itens,
               std::initializer_list<Rotulo> rotulos);

    // FormShow's first steps: the search mode of the message hook and, under PRSALVARDESCCOM "S", the commercial
    // description in the item grid.
    void IniciaMostra();
    // The period of the month: from its first day to the first of the next.
    void PeriodoDoMes(bool calendarios);
    void MostraGrade(bool itens);
    void MostraSoDocumentos();
    // OK for a modal window, else closed.
    void Confirma();
    // F3 searches and confirms the first row through `ConfirmaPelaTecla`.
    virtual void ConfirmaPelaTecla() { Confirma(); }

    // The list on the document of the current item (number, series, partner, operation, branch), not opened;
    // `criador`: with the user-defined fields of the documents.
    void DocumentoDoItem(bool entrada, bool criador);
    // The item list of the current document on `sql` (:cli, :doc, :ser, :op and, when `local`, :meLocal), with
    // the user-defined fields of the items, not opened.
    void ItensDoDocumento(const QString& sql, bool local);
    void Exporta(bool excel);
    // Runs a search: its result, or "" after a failure reported under `rotina` with the query's statement and
    // shown after `aviso`.
    QString Pesquisa(const QString& rotina, const QString& aviso, db::Query& query, const std::function<QString()>& busca);
    // The count statement of a search run: "Registros Encontrados: n".
    QString Contagem(const QString& sql);

    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // The online window keeps the fiscal data module on the current document; the exit search also keeps the
    // customer list open.
    void CarregaOnLine();
    bool clientesOnLine_ = false;

    std::unique_ptr<ui::HookModeScope> gancho_;

private:
    TelaPesquisaDocumentos tela_{};
    db::Query quContagem;
    QString documentoOnLine_;
};
