#pragma once
// "Pesquisa de Romaneio" (fmPesquisaRomaneio): the manifests by code, carrier, date, carrier code or document;
// a double click opens the manifest in the register.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmPesquisaRomaneio; }
namespace ui { class DBGrid; }
class QComboBox;
class QLineEdit;

// The statement of the search: the field's column compared as text by "Onde" with the typed text bound;
// "Documento" lists a manifest once per matching note. The values by name.
QString SQLPesquisaRomaneio(const QString& campo, const QString& onde, const QString& texto, const QString& ordem,
                            std::vector<std::pair<QString, QVariant>>* valores);

class TfmPesquisaRomaneio final : public ui::Form {
public:
    explicit TfmPesquisaRomaneio(QWidget* parent = nullptr);
    ~TfmPesquisaRomaneio() override;

    db::Query quConsulta;
    QLineEdit& Texto();
    QComboBox& Campo();
    QComboBox& Onde();
    QComboBox& Ordenar();
    ui::DBGrid& Grade();
    void bbOKClick();
    void dbgdConsultaDblClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfmPesquisaRomaneio> ui_;
};
extern TfmPesquisaRomaneio* fmPesquisaRomaneio;
