#pragma once
// "Pesquisa Balanço de Estoque" (fmPesquisaBalanco): finds the stock-balance documents (series "AC"), shows
// their items, prints them and gives the chosen one back to the caller.
#include "platform/ui/Form.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageHook.h"
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace Ui { class TfmPesquisaBalanco; }
class QLineEdit;

// What the search narrows by: document and observation patterns (by `onde`: 0 beginning, 1 containing,
// 2 ending), the period (either end may be invalid) and the order (0 document, 1 observation, 2 date).
struct FiltroBalanco {
    QString documento, observacao;
    QDate inicio, fim;
    int onde = 1, ordem = 0;
};
// The statement of the balance documents of the enabled branches; `contagem` gives the count of the same rows.
QString SQLPesquisaBalanco(const FiltroBalanco& f, bool contagem = false);
// Binds the typed values of the filter to a query holding that statement.
void ParametrosPesquisaBalanco(db::Query& q, const FiltroBalanco& f);

class TfmPesquisaBalanco final : public ui::Form {
public:
    explicit TfmPesquisaBalanco(QWidget* parent = nullptr);
    ~TfmPesquisaBalanco() override;

    db::Query quConsulta;
    QLineEdit& Documento();
    QLineEdit& DataInicial();
    QLineEdit& DataFinal();
    QLineEdit& Observacao();
    void SetOnde(int onde);
    void SetOrdem(int ordem);
    QString Painel(int n) const;
    bool ItensVisiveis() const;

    void btOKClick();
    void SelecionarDocumento();
    void VisualizarItens();
    void VisualizarDocumentos();
    void ImprimirDocumentoItens();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    FiltroBalanco Filtro() const;
    std::optional<ui::HookModeScope> gancho_;   // the search hook while shown
    std::unique_ptr<Ui::TfmPesquisaBalanco> ui_;
};
extern TfmPesquisaBalanco* fmPesquisaBalanco;

// Shows the search modally; on a chosen document writes its number (six digits) and branch and answers true,
// otherwise leaves both as they were.
bool SelecionaBalanco(QString& documento, QString& filial);
