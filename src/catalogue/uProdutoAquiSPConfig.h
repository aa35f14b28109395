#pragma once
// "Configurações" (FmProdutoAquiSPConfig): the column actions of the procedure-based calculation — per editable
// column an action, a value and, for a proportional share, an auxiliary column — and the calculation type. "Ok"
// keeps the choices in "fmconfigSP.ini" when asked and applies them to the calculation's rows.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TFmProdutoAquiSPConfig; }
class QComboBox;

class TFmProdutoAquiSPConfig final : public ui::Form {
public:
    explicit TFmProdutoAquiSPConfig(QWidget* parent = nullptr);
    ~TFmProdutoAquiSPConfig() override;

    db::MemTable cdsCalculo;    // "Campo", "CampoBanco", "acao", "Valor", "CampoAuxiliar"
    QComboBox& CbCalculo();
    void DefineCamposAuxiliares(const QStringList& rotulos);
    void Salvar();
    void Carregar(const QString& filtro);
    void btnAcaoClick();
    void GridCalcExit();
    bool SalvarUltima() const;
    void DefineSalvarUltima(bool marcada);

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TFmProdutoAquiSPConfig> ui_;
};
extern TFmProdutoAquiSPConfig* FmProdutoAquiSPConfig;

// The action texts, recognised by their first character.
extern const QStringList kAcoesCalculoSP;
