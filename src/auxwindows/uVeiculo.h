#pragma once
// "Controle de Veículos e Equipamentos": the register of vehicles and equipment with their links, check items,
// product groups, cash movements and refuellings, and the starts of the movement view and the reports.
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmVeiculo; }
namespace ui { class DBGrid; }
namespace report { class Report; }
class QTabWidget;
class QLabel;
class QComboBox;
class AoMudarRegistro;

// The first `limite` distinct non-empty values of a column of AUGC20EV, ordered by value (a column of code).
QStringList ValoresAnterioresVeiculo(const QString& coluna, int limite = 10);
// "Última KM informada pelo PMC: " + the highest arrival odometer + "  Consumo Médio: " + the consumption.
QString InformacaoVeiculo(int veiculo);
// True when a check item is due: kind "K" when the last protocol km is above the last check km plus the
// frequency, any other kind ("P") when `hoje` is after the last check date plus the frequency in days.
bool ItemVerificacaoVencido(const QString& tipo, double ultimoPMCKM, double ultimaKM, const QDate& ultimaData,
                            double frequencia, const QDate& hoje);

// The vehicle movement report: "Movimento" or "Sair", the two dates, the filter row of the report and the
// protocol entries of kind "M" of the vehicle in the period in odometer order. Nothing without "Movimento".
void RelatorioMovimentoVeiculo(int veiculo);
// The movement report over the filter row, the protocol entries and the company record.
std::unique_ptr<report::Report> RelatorioVeiculosMovimento();

class TfmVeiculo final : public ui::Form {
public:
    explicit TfmVeiculo(QWidget* parent = nullptr);
    ~TfmVeiculo() override;

    void bbNovoClick();
    void bbCancelarClick();
    void bbImprimirClick();
    void sbPesquisaClick();
    void sbFotoClick();
    void sbCentroCustoClick();
    void sbClienteClick();
    void sbProdutoClick();
    void dbgdAssociadosEditButtonClick();
    void dbgdItensEditButtonClick();
    void dbgdItensTitleClick();
    void dbgdGruposEditButtonClick();

    QTabWidget& PaginasTipo();
    QTabWidget& PaginasInferiores();
    QLabel& Informacao();
    ui::DBGrid& Itens();
    ui::DBGrid& Associados();
    ui::DBGrid& Abastecimentos();
    QComboBox& Seguradoras();
    // The pages of the type tab widget that show, by title.
    QStringList TiposVisiveis() const;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* e) override;

private:
    void FormActivate();
    void FormDeactivate();
    void RegistroMudou();
    void MostraTipo(const QString& tipo);
    void PaginaInferiorMudou();
    int Codigo() const;
    QString Tipo() const;
    std::unique_ptr<Ui::TfmVeiculo> ui_;
    std::unique_ptr<AoMudarRegistro> aoMudar_;
};
extern TfmVeiculo* fmVeiculo;
