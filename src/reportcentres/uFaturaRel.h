#pragma once
// The older billing and stock report window: the selected fiscal-document items and a parameter block go to
// text files for the suite's outside report programs, which are run and whose listing is printed or viewed.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class fmFaturaRelatorios; }

// The billing selection without conditions (it begins "select  item.documento,"), shared by this window, the
// sales-order window's kind 18 and the invoice quick print.
QString TextoBaseRelFat();

class __attribute__((visibility("default"))) TfmFaturaRelatorios final : public ui::Form {
public:
    explicit TfmFaturaRelatorios(QWidget* parent = nullptr);
    ~TfmFaturaRelatorios() override;

    void bbpesqClick();
    void GerarRelatorioFat(bool imprimir, const QString& programa, bool bSomenteExecutaPrograma,
                           bool limparTextos);
    void bbVisualizaClick();
    void bbimprimeClick();
    void bbLimparClick();
    void cbRelatorioChange();
    // The date and quantity of the newest purchase order of the product not fully received; "30/12/99" and
    // 0 when none; "" for an empty code (the quantity left as it was).
    QString RetornarUltimaOrdemCompra(const QString& codigo, double& quantidade);
    int TipoRelatorio() const;
    // The group list or range, for the stock-levels file.
    QString CondicaoGrupoEstoque() const;

    void sbOperacaoClick();
    void sbClienteClick();
    void sbVendedorClick();
    void sbGrupoClick();
    void sbProdutoClick();
    void sbFornecedorClick();
    void sbCFOPClick();

    db::Query quRelFat, quCadProdTXT;

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void quRelFatCalcFields(db::DataSet& ds);
    void quCadProdTXTCalcFields(db::DataSet& ds);
    QStringList BlocoParametros(const QString& observacao) const;
    void AlternaRotulo(int qual);
    std::unique_ptr<Ui::fmFaturaRelatorios> ui_;
};
extern __attribute__((visibility("default"))) TfmFaturaRelatorios* fmFaturaRelatorios;

// The invoice quick print: the document's items to "acem14.txt", then "ruv52".
__attribute__((visibility("default"))) void ImprimirFaturamentoRapido(const QString& documento,
                                                                      const QString& serie,
                                                                      const QString& operacao);
