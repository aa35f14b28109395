#pragma once
// The packing list of an invoice being generated: which received packages (entry items) go out with each order
// line, by package size in sequence or by quantity; the window "Romaneio de Nota Fiscal" over it.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace Ui { class TfmVendasRomaneio; }

// One order line being invoiced.
struct LinhaRomaneio {
    QString codigo, descricao;
    double quantidade = 0;
    int cod = 0;   // the order line's number
};

// The two tables and every rule of the packing list, driven by the window or by tests without it.
class TRomaneioCalculo {
public:
    TRomaneioCalculo();
    db::MemTable cdsSaida;     // invoice lines with their packing quantity
    db::MemTable cdsEntrada;   // the packages chosen, each tied to its invoice line (moitCod)
    bool bPronto = false;      // the tables are filled: hand changes apply
    QString sPedido;           // the order being invoiced

    // The lines in their order; line i gets number N + i / P (P the invoice builder's product limit).
    void Calcular(const std::vector<LinhaRomaneio>& linhas, const QString& documento, const QString& serie,
                  const QString& filial, bool recalcular);
    // The packing quantity of one line, its packages appended to cdsEntrada.
    double CalcularProdutoRomaneio(const QString& produto, const QString& documento, double quantidade, int cod = 0);
    // The package size typed into the current package row.
    void AlteraEmbalagem(double embalagem);
    // The order lines and the package marks written (on the run's unit when one is open).
    void Confirmar();
    // Again with the number, series and branch of the call.
    void Recalcular();
    static int ProdutosPorNota();

private:
    double PosicaoEstoque(const QString& produto);
    bool PacoteTomado(const QVariantList& chave) const;
    std::vector<LinhaRomaneio> linhas_;
    QString documento_, serie_, filial_;
    std::vector<QVariantList> tomados_;   // entry items taken by this calculation
};

class TfmVendasRomaneio final : public ui::Form {
public:
    explicit TfmVendasRomaneio(QWidget* parent = nullptr);
    ~TfmVendasRomaneio() override;
    TRomaneioCalculo Calculo;
    Ui::TfmVendasRomaneio& Tela() { return *ui_; }

    void bbConfirmarClick();
    void bbSairClick();
    void bbCancelarClick();
    void bbImprimirClick(bool visualizar);
    void bbRecalcularClick();
    void dbgdSaidaDblClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmVendasRomaneio> ui_;
};
extern TfmVendasRomaneio* fmVendasRomaneio;

// Creates the window, computes the lines, shows it modally (unless `mostrar` is false, for a caller that
// drives it) and answers whether it closed with OK; the window is freed in every case.
bool CalcularRomaneio(const std::vector<LinhaRomaneio>& linhas, const QString& pedido, const QString& documento,
                      const QString& serie, const QString& filial);
// Tests and callers that answer the window themselves: runs with the window created and not shown.
extern std::function<bool(TfmVendasRomaneio&)> ResponderRomaneio;
