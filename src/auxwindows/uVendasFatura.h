#pragma once
// "Faturamento de Pedidos" (fmVendasFatura): open sales orders gathered into a selection and billed as one
// receivable title; the orders are then marked billed with that title's number.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmVendasFatura; }
namespace ui { class DBGrid; }
class QComboBox;
class QLabel;
class QLineEdit;

// The search's filters as typed; an empty bound leaves that side open.
struct FiltroFatura {
    QString cliente;
    QString pedidoDe, pedidoAte;
    QDate emissaoDe, emissaoAte;
    QString operacaoDe, operacaoAte;
    QString tabelaDe, tabelaAte;
    QString coluna;            // a stored column of AVEC8501 (from ColunasFatura), or empty
    QString texto;             // contained in that column
};

// The stored columns of AVEC8501 that the column list offers, in the order of the order dataset's fields.
QStringList ColunasFatura();
// Reopens the query on the open orders (neither billed, queued nor cancelled) of the filter, by number.
void PesquisarSelecao(db::Query& q, const FiltroFatura& f);
// Reopens the query on the given orders (a number given twice counts once).
void AbreSelecao(db::Query& q, const QStringList& pedidos);
double RetornaTotalSelecionado(db::DataSet& selecao);
// The next receivable title: the highest number made of digits only, plus one, in six digits.
QString ProximoNumeroTitulo();
// Bills the orders as one title of the table, bank and total: the split and the order marks are one unit.
// Refuses orders of several customers and orders no longer open; answers the title's number, or "" when the
// split stopped with its own message (nothing written then).
QString FaturarSelecao(const QStringList& pedidos, double total, const QString& tabela, const QString& banco);

class TfmVendasFatura final : public ui::Form {
public:
    explicit TfmVendasFatura(QWidget* parent = nullptr);
    ~TfmVendasFatura() override;

    db::Query quRegEnc, quSelecao;
    QStringList Selecao() const { return selecao_; }
    ui::DBGrid& GradeEncontrados();
    ui::DBGrid& GradeSelecionados();
    QLabel& Total();
    QLineEdit& Cliente();
    QComboBox& ListaColunas();
    QLineEdit& TextoColuna();

    FiltroFatura Filtro() const;
    void btPesquisarClick();
    void IncluirNaSelecao(const QString& pedido);
    void TirarDaSelecao(const QString& pedido);
    void btGerarReceberClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void MostraTotal();
    std::unique_ptr<Ui::TfmVendasFatura> ui_;
    QStringList selecao_;
};
extern TfmVendasFatura* fmVendasFatura;
