#pragma once
// "Mostra Desdobramento" (fmReceberMostraParcelamento): the instalments of one receivable (quReceber) or
// payable (quPagar) document as the data module loaded them, reviewed and adjusted before closing.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QString>
#include <memory>

namespace Ui { class TfmReceberMostraParcelamento; }
namespace ui { class DBGrid; struct GridColumn; }
class QLabel;

// The document of the current instalment: its total (the reference of the recalculations and of the closing
// check) and the header line.
double TotalDocumentoParcelas(bool receber, db::DataSet& parcelas);
QString CabecalhoParcelas(bool receber, db::DataSet& parcelas);
// The value column's title: the instalments after the first share what the first leaves of the total, the
// remainder of the cents on the second. Asks first; each instalment posted as it is changed.
void RecalcularParcelasComEntrada(db::DataSet& parcelas, double total);
// F5: the instalments after the current one share what the others leave, the remainder on the next one.
void RecalcularParcelasRestantes(db::DataSet& parcelas, double total);
// The closing check under UGVERVALORDESDOBRE: the instalments must add up to the total unless OCOPCAO is "G"
// (raises the difference message).
void VerificaValorDesdobre(bool receber, db::DataSet& parcelas, double total);

class TfmReceberMostraParcelamento final : public ui::Form {
public:
    explicit TfmReceberMostraParcelamento(QWidget* parent = nullptr);
    ~TfmReceberMostraParcelamento() override;

    bool Receber = true;          // set by the creator before the window is shown
    double TotalDocumento = 0;

    ui::DBGrid& Grade();
    QLabel& Cabecalho();
    db::DataSet& Parcelas() const;
    void dbgdParcelasTitleClick(ui::GridColumn& coluna);
    void dbgdParcelasEditButtonClick(ui::GridColumn& coluna);
    void AlteraOperacaoParcelas();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    QString NomeLayout() const;
    void Colunas();
    std::unique_ptr<Ui::TfmReceberMostraParcelamento> ui_;
    std::function<void(db::Field&, const QString&)> textoTipoAnterior_;
};
extern TfmReceberMostraParcelamento* fmReceberMostraParcelamento;
