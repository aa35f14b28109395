#pragma once
// The report of pending orders and future deliveries: the orders not yet turned into a document, with or
// without their items, or any order's quantities still to deliver per product.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmVendasRelatorioPendencia; }

// The kinds of the report, in the order of the window's "Tipo".
enum class TipoPendencia { Completo, Resumido, Saldos };

// What the window hands the print: the ranges as typed, the chosen order column and its value.
struct FiltroPendencia {
    QString numeroIni, numeroFim, clienteIni, clienteFim, vendedorIni, vendedorFim, dataIni, dataFim, produtoIni,
        produtoFim, campo, valorCampo;
    int ordem = 0;   // "Número", "Emissão", "Cliente", "Vendedor"
    TipoPendencia tipo = TipoPendencia::Completo;
};

class TqrVendasRelatorioPendenciaImpressao final : public report::Report {
public:
    TqrVendasRelatorioPendenciaImpressao();
    db::Query quPedido, quItens;
    // Opens the orders and lays the bands out for the kind.
    void GeraRelatorio(const FiltroPendencia& filtro);
    // The statements the filter gives (the items' one per order through :NUMERO_PEDIDO).
    static QString SQLPedidos(const FiltroPendencia& filtro);
    static QString SQLItens(const FiltroPendencia& filtro);

private:
    void Layout(TipoPendencia tipo);
    TipoPendencia tipo_ = TipoPendencia::Completo;
    int pedidos_ = 0;
    double valorTotal_ = 0, quantidadeTotal_ = 0;
};

class TfmVendasRelatorioPendencia final : public ui::Form {
public:
    explicit TfmVendasRelatorioPendencia(QWidget* parent = nullptr);
    ~TfmVendasRelatorioPendencia() override;
    FiltroPendencia Filtro() const;
    void bbVisualizarClick();
    void bbImprimirClick();
    void sbPesqClienteClick();
    void sbPesqVendedorClick();
    void sbPesqProdutoClick();
    std::unique_ptr<Ui::fmVendasRelatorioPendencia> ui_;

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void Mostra(bool imprimir);
};
extern TfmVendasRelatorioPendencia* fmVendasRelatorioPendencia;
