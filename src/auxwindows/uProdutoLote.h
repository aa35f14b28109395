#pragma once
// "Pesquisa de Lote/NS" (fmProdutoLote): the balance of every lot or serial number, the movements of one
// (with the document behind each) and its reservations.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmProdutoLote; }
namespace ui { class DBGrid; }
class QComboBox;
class QCheckBox;
class QLineEdit;
class QTabWidget;

// What the balance search narrows by; empty boxes narrow nothing.
struct FiltroLote {
    QString produto{}, inicial{}, final{}, complemento{};
    QString campo{}, valor{};       // a column of the product table and the text it must contain
    bool apenasDisponivel = false;  // available rows only, and only lots with a balance above 0
};
// True when the company counts lots by quantity (UGNSPORUNIDADE "L"/"V" or UGNSESPECIFICO "A"/"3"), false when
// every row is one serial number.
bool LotePorQuantidade();
// Opens the balance per lot or number on the query: ENTRADA, SAIDA, RESERVA and DISPONIVEL of its available
// rows, grouped by number, product, expiry, description and the two complementary columns; every typed value
// bound. A product column that the product table does not have is refused.
void AbreSaldoLote(db::Query& q, const FiltroLote& f);
// The statement of that search and the values of its parameters, by name.
QString SQLSaldoLote(const FiltroLote& f, std::vector<std::pair<QString, QVariant>>* parametros);
QString SQLMovimentoLote(bool movimento, bool status, bool reservas);
// Opens the rows of a product's lot other than reservations (or only its reservations), with the customer's or
// supplier's name; movement and status narrow when given.
void AbreMovimentoLote(db::Query& q, const QString& produto, const QString& numero, const QString& movimento,
                       const QString& status, bool reservas);
// Opens the record a movement row came from (the document, sales order, purchase order, return order or
// service order), or shows "Não foi possível localizar registro referente ao movimento.".
void AbreOrigemMovimento(db::DataSet& linha);

class TfmProdutoLote final : public ui::Form {
public:
    explicit TfmProdutoLote(QWidget* parent = nullptr);
    ~TfmProdutoLote() override;

    db::Query quLote, quLoteDetalhe, quLoteReservado;
    QLineEdit& Produto();
    QLineEdit& Inicial();
    QLineEdit& Final();
    QLineEdit& Complemento();
    QLineEdit& Alternativo();
    QComboBox& Campos();
    QComboBox& Movimento();
    QComboBox& Status();
    QCheckBox& ApenasDisponivel();
    QTabWidget& Abas();
    bool ReservadoVisivel() const;

    void NSPesquisar();
    void dbgdProdutoLoteDblClick();
    void PesquisaMovimentacao();
    void dbgdProdutoLoteDetalheDblClick();
    void dbgdRerservadoDblClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void MostraSQL(db::Query& q, const QString& texto);
    std::unique_ptr<Ui::TfmProdutoLote> ui_;
    QStringList camposProduto_;
};
extern TfmProdutoLote* fmProdutoLote;

// Opens the search on the available lots of a product, modeless.
void MostrarLoteDisponivelPesquisa(const QString& produto);
