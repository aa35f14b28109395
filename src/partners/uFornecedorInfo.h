#pragma once
// The information request to a manufacturer ("Requisição de Informação ao Fabricante"): one request and its
// items edited at a time, the option dialog that writes the usual questions, and the letter that prints it.
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QEvent>
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmFornecedorInfo; class fmFornecedorInfoOpcao; }
namespace db { class DataSet; }

class TfmFornecedorInfoOpcao final : public ui::Form {
public:
    explicit TfmFornecedorInfoOpcao(QWidget* parent = nullptr);
    ~TfmFornecedorInfoOpcao() override;
    // " (X) " + caption + " ;" for each ticked box, in the boxes' creation order.
    QString TextoOpcoes() const;
    std::unique_ptr<Ui::fmFornecedorInfoOpcao> ui_;
};
extern TfmFornecedorInfoOpcao* fmFornecedorInfoOpcao;

// The letter of the request: Letter, portrait, Arial 10; the head, one block per item and the closing.
class TqrFornecedorInfoImp final : public report::Report {
public:
    TqrFornecedorInfoImp(db::DataSet& info, db::DataSet& itens);
};

class TfmFornecedorInfo final : public ui::Form {
public:
    explicit TfmFornecedorInfo(QWidget* parent = nullptr);
    ~TfmFornecedorInfo() override;
    void bbNovoClick();
    void bbRelatorioClick();
    void bbPesquisarClick();
    void bbPesquisarFornecedorClick();
    // The grid's ellipsis on a column: product, options or customer.
    void dbgdFornecedorInfoEditButtonClick(const QString& coluna);
    void FormActivate();
    void FormDeactivate();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::fmFornecedorInfo> ui_;
    bool ativo_ = false;
};
extern TfmFornecedorInfo* fmFornecedorInfo;
