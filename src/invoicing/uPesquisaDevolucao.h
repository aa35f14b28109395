#pragma once
// "Pesquisa Pedidos de Devolução": the returns of the enabled branches filtered by number, partner, operation,
// remark, issue period and branch, or the items of one of them; a double click picks the return.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>

namespace Ui { class TfmPesquisaDevolucao; }
namespace ui { class DBGrid; class HookModeScope; class StatusPanels; }
class QLineEdit;

class TfmPesquisaDevolucao final : public ui::Form {
public:
    explicit TfmPesquisaDevolucao(QWidget* parent = nullptr);
    ~TfmPesquisaDevolucao() override;

    db::Query quDevolucao, quItens;
    // the filters as the user typed them (the date edits' texts, "  /  /  " when blank)
    QLineEdit& Filtro(const char* nome);
    void DefinePeriodo(const QString& inicial, const QString& final);
    void Ordem(int indice);
    void Onde(int indice);
    ui::DBGrid& GradeDevolucao();
    ui::StatusPanels& Status();

    void bbOKClick();
    void VisualizarProdutosClick();
    void VisualizarDevolucaoClick();
    void dbgdDevolucaoDblClick();
    // The statement of the search with the filters given (the values go in order into `valores`).
    static QString SQLPesquisa(const QString& condicoes, int ordem);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmPesquisaDevolucao> ui_;
    std::unique_ptr<ui::HookModeScope> gancho_;
};
extern TfmPesquisaDevolucao* fmPesquisaDevolucao;

// The return picker: true when a return was picked, with its number and branch.
bool SelecionaDevolucao(int& numero, QString& filial);
