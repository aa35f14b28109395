#pragma once
// The quoted-but-not-sold items (AVEC85LX, kind "C"): searched by period, seller, operator, order, customer
// and justification, justified in the grid, classed in an ABC curve by quantity and printed.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <QWidget>

namespace Ui { class fmVendasCotado; }

// The ABC class of each row of descending quantities by the limits A to E (percentages), as the window
// classes them; a limit of 0 takes no row of its own.
struct LinhaCurva {
    double percentual = 0, acumulado = 0;
    QString classe;
};
std::vector<LinhaCurva> CurvaABC(const std::vector<double>& quantidades, double total, const double (&limites)[5]);

class TqrVendasCotadoImp;

class TfmVendasCotado final : public ui::Form {
public:
    explicit TfmVendasCotado(QWidget* parent = nullptr);
    ~TfmVendasCotado() override;

    db::MemTable cdsProdutoCotado;
    db::Query& quVendasCotado;

    void PesquisaProdutoCotados();
    double RetornaTotCurvaSelecao();
    // The grouped lost-sale quantity of a product (order "00000", the date range, the seller and the
    // justification filter).
    double AgruparVendasPerdidas(const QString& produto);
    bool Agrupando() const;
    void bbVisualizarClick();
    void bbImprimirClick();
    void sbPesqVendedorClick();
    void sbPesqClienteClick();
    QString Subtitulo() const;
    std::unique_ptr<Ui::fmVendasCotado> ui_;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* e) override;

private:
    // The conditions of the window's fields after "where lx.LXID = 'C'", with their bound values.
    QString Condicoes(bool comJustificativa = true) const;
    void Liga(db::Query& q) const;
    void Imprime(bool visualizar);
    void AtualizaGrades();
    void MarcaAgrupamento();
    QString baseSQL_, sqlOriginal_;
};
extern TfmVendasCotado* fmVendasCotado;

// Opens the window for a seller or an operator, the last date yesterday, and runs the search.
void AbrirCotacaoJustificar(const QString& vendedor, const QString& operador);

class TqrVendasCotadoImp final : public report::Report {
public:
    explicit TqrVendasCotadoImp(TfmVendasCotado& janela);
    int registros = 0;
    double totalGeral = 0;

private:
    TfmVendasCotado& janela_;
};
