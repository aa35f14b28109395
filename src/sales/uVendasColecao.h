#pragma once
// The collection window ("Itens da Coleção"): a "COL" line of the order sold closed (one item) or open (one
// item per product of the collection, some left out, the price optionally spread by cost).
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui { class TfmVendasColecao; }
namespace ui { class DBGrid; }
class QListWidget;
class QSpinBox;
class QCheckBox;
class QLabel;

class TfmVendasColecao final : public ui::Form {
public:
    explicit TfmVendasColecao(QWidget* parent = nullptr);
    ~TfmVendasColecao() override;

    db::Query quColecao;

    // Code label "COL" + code, the description, and the product list opened on the code.
    void Prepara(const QString& codigo, const QString& descricao);
    // Only to look at (a quotation's): no closed or open collection, nothing written or cancelled in the order.
    void SomenteConsulta();
    static bool PrecosDiferentes(const QString& colecao);
    static bool ColecaoCompleta(const QString& colecao);
    void sql();
    void FormActivate();
    void dbgdColecaoDblClick();
    void lbCodigoDblClick(int linha);
    void lbOutraDblClick(int linha);
    void bbFechadoClick();
    void bbAbertoClick();
    void bbSairClick();
    void ckRatearPrecoClick();

    ui::DBGrid& Grade();
    QListWidget& Codigos();
    QSpinBox& Quantidade();
    QCheckBox& RatearPreco();
    QLabel& Aviso();
    bool PodeFechar() const { return podeFechar_; }

protected:
    bool FormCloseQuery() override { return podeFechar_; }
    void FormClose(ui::CloseAction& action) override;

private:
    void Abre(const QString& colecao);
    QString Colecao() const;
    void Retira(int linha);
    bool podeFechar_ = false;
    bool somenteConsulta_ = false;
    std::unique_ptr<Ui::TfmVendasColecao> ui_;
};
extern TfmVendasColecao* fmVendasColecao;

// The collection window for the order's current "COL" line, modally.
void MostraColecao(const QString& codigo, const QString& descricao);
